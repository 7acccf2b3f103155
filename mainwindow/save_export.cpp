// Saving and exporting the open catalog: in place, Save As in five forms, the MO, CSV, text and
// template exports, with their dialogs and messages.
#include "mainwindow/save_export.h"

#include "catalog/po_writer.h"
#include "catalog/validate.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/file_monitor.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_state.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/open_catalog.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/long_lived_windows.h"
#include "workspace/write_door.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

namespace {

QString Upper_Suffix(const QString &FileName)
{
    const QString Suffix = QFileInfo(FileName).suffix();
    return Suffix.isEmpty() ? QString() : u'.' + Suffix.toUpper();
}

QString With_Extension(const QString &FileName, const QString &Extension)
{
    const QFileInfo Info(FileName);
    const QString Base = Info.completeBaseName();
    const QString Folder = Info.path();
    return (Folder.isEmpty() || Folder == QLatin1String(".") ? QString() : Folder + u'/') + Base + Extension;
}

QString Folder_Of(const QString &FileName)
{
    return FileName.isEmpty() ? QString() : QFileInfo(FileName).absolutePath();
}

bool Has_Translations()
{
    Po_List->Compute_Statistics();
    return Po_List->Stat.Translated > 0;
}

void Say_No_Translations()
{
    Show_Info_Bidi(Local_Text(QStringLiteral("Catalog has no translations")) + u'.', Localization.Is_Rtl);
}

// Written_Hash: the hash of the bytes the save just wrote; empty reads the file for it.
void Reset_Monitor(const QByteArray &Written_Hash = {})
{
    if (frm_main && frm_main->File_Monitor)
        frm_main->File_Monitor->Reset(Written_Hash);
}

// Before a write over the catalog's own file: when another program changed it since the load or the
// last save (a pull, a script), the user overwrites it, reloads it (nothing is saved) or cancels.
bool Outside_Change_Allows_Save(const QString &FileName)
{
    if (!frm_main || !frm_main->File_Monitor)
        return true;
    TFileMonitor &Monitor = *frm_main->File_Monitor;
    if (!uWrite_Door::Same_File(Monitor.FileName(), FileName) || !Monitor.Changed_Since_Reset())
        return true;
    // A file another program deleted or moved away has nothing to reload: the save writes it again.
    if (!QFileInfo::exists(FileName)) {
        Monitor.Mark_Seen();
        frm_main->File_Changed_Pending = false;
        return true;
    }
    QApplication::beep();
    const QString Text = Ltr_Isolate(FileName) + QStringLiteral("\r\n\r\n") +
                         Local_Text(QStringLiteral("The catalog file has been modified by another program")) +
                         QStringLiteral(".|") + Local_Text(QStringLiteral("Do you want to reload it?"));
    const int Answer = uMsgBox::Warn_Outside_Yes_No_Cancel_Buttons(
        Text, Local_Text(QStringLiteral("Reload file")), Local_Text(QStringLiteral("&Reload, &Overwrite, &Cancel")),
        Localization.Is_Rtl);
    // This answers the monitor's own question: the one it keeps for the next activation, and the
    // one its poll would raise when it sees this change only now.
    Monitor.Mark_Seen();
    frm_main->File_Changed_Pending = false;
    if (Answer == uMsgBox::IDNO) {
        // Overwrite: the file as it is now is what the user chose to replace.
        if (Po_List && uWrite_Door::Same_File(Po_List->FileName, FileName))
            Po_List->Accept_File_As_Is();
        return true;
    }
    if (Answer == uMsgBox::IDYES)
        frm_main->Reload_Catalog();
    return false;
}

// The save glyph shows the picture of saving for about half a second, without blocking the window.
void Show_Save_Glyph()
{
    if (!frm_main || !frm_main->bt_Save)
        return;
    QToolButton *Button = frm_main->bt_Save;
    if (!Button->property("Saving").toBool()) {
        Button->setProperty("Saving", true);
        Button->setProperty("Idle_Icon", QVariant::fromValue(Button->icon()));
        if (frm_main->Image2) {
            const QPixmap Picture = frm_main->Image2->pixmap();
            if (!Picture.isNull())
                Button->setIcon(QIcon(Picture));
        }
    }
    QTimer::singleShot(501, Button, [Button] {
        Button->setIcon(Button->property("Idle_Icon").value<QIcon>());
        Button->setProperty("Saving", false);
    });
}

void Compile_Mo_Beside(TPoList &Saved)
{
    if (!Options.Create_Mo_On_Save)
        return;
    QString Message;
    if (!Compile_Mo_File(Saved, With_Extension(Saved.FileName, QStringLiteral(".mo")), &Message) &&
        !Message.isEmpty())
        Show_Error(Message);
}

// After the catalog was written: its MO file when the options ask for one, and msgfmt's verdicts on
// the file now. msgfmt runs while the user goes on working: what is typed meanwhile marks the catalog
// modified again, and nothing here assumes the row, the editors or even the catalog are still those
// of the save.
void Check_Saved_Catalog(TPoList *Saved)
{
    if (frm_main)
        frm_main->g->viewport()->update();
    Compile_Mo_Beside(*Saved);
    if (Po_List.get() != Saved)
        return;
    // The verdicts shown were about the file before this save.
    if (Verify_Open_Catalog()) {
        Po_List->Compute_Statistics();
        Update_Status_Bar();
    }
}

// The export dialog with the export's own filter and extension; the dialog's own settings come back
// afterwards. Empty when cancelled.
QString Ask_Export_Name(const QString &Filter, const QString &Extension, const QString &Suggested)
{
    TFile_Dialog &Dialog = frm_main->dlgExport;
    const QString Old_Filter = Dialog.Filter;
    const QString Old_Ext = Dialog.DefaultExt;
    Dialog.Filter = Filter;
    Dialog.DefaultExt = Extension;
    Dialog.InitialDir = Folder_Of(Suggested);
    Dialog.FilterIndex = 0;
    Dialog.FileName = QFileInfo(Suggested).completeBaseName() + Extension;
    const bool Chosen = Dialog.Execute(frm_main);
    Dialog.Filter = Old_Filter;
    Dialog.DefaultExt = Old_Ext;
    return Chosen ? Dialog.FileName : QString();
}

// A template of the open catalog written from a copy, so the open catalog keeps its translations
// whether the write succeeds or not. It replaces the open catalog's file only when that file is a
// template itself (the writer's door refuses it otherwise).
bool Write_Template(const QString &FileName)
{
    if (!Outside_Change_Allows_Save(FileName))
        return false;
    TPoList Copy;
    Copy.Append_Entries_From(*Po_List);
    Copy.Header = Po_List->Header;
    Copy.LineBreak = Po_List->LineBreak;
    Copy.Props = Po_List->Props;
    QString Error;
    if (!Copy.Save_As_Template(FileName, &Error)) {
        Show_Error(Error);
        return false;
    }
    Write_Door_Written(FileName, Copy.File_Hash);
    // Written over the open catalog's own file, the template holds none of its translations,
    // comments or obsolete messages: the window's copy is the only one left of them. The file is
    // the program's own write: the catalog's next save replaces it without a question.
    if (uWrite_Door::Same_File(FileName, Po_List->FileName)) {
        Po_List->File_Hash = Copy.File_Hash;
        Po_List->File_Hash_Of = Po_List->FileName;
        Po_List->Compute_Statistics();
        if (Po_List->Stat.Translated + Po_List->Stat.Fuzzy + Po_List->Stat.Obsolete > 0)
            Po_List->Set_Modified(true);
    }
    return true;
}

bool Save_As_Po(const QString &Name)
{
    const QString FileName = QFileInfo(Name).absoluteFilePath();
    if (!Outside_Change_Allows_Save(FileName))
        return false;
    const QString Old_Name = Po_List->FileName;
    const QString Old_Current = Current_File;
    Current_File = FileName;
    Po_List->Set_FileName(FileName);
    QString Error;
    if (!Po_List->Save(nullptr, true, &Error)) {
        // Nothing was written: the catalog keeps its name and stays modified.
        Po_List->Set_FileName(Old_Name);
        Current_File = Old_Current;
        Show_Error(Error);
        return false;
    }
    // The file written is what the window holds: the window goes on under the new name as it was,
    // its message, caret and focus, and what is typed from now on goes where it always went. A
    // reload would have put the first row in their place, and asked about what was typed while
    // the MO file was made.
    Rename_Open_Catalog(FileName);
    Check_Saved_Catalog(Po_List.get());
    return true;
}

// Save As under a template's name: the template becomes the open catalog, so its translations
// are gone from the window (the file they came from keeps them).
bool Save_As_Pot(const QString &FileName)
{
    if (Has_Translations() &&
        Warn_Yes_No_Bidi(
            Local_Text(QStringLiteral("By saving catalog as a template file (POT); all translations will be lost")) +
                QStringLiteral(".|") + Local_Text(QStringLiteral("Do you want to proceed?")),
            Local_Text(QStringLiteral("Save As Template")), Localization.Is_Rtl) != uMsgBox::IDYES)
        return false;
    if (!Write_Template(FileName))
        return false;
    Open_File(FileName);
    return true;
}

}  // namespace

namespace {
struct TFile_Kind {
    const char *Kind;
    const char *Extension;
    const char *Name;  // the file type's name, looked up in the interface language
};
// In the order of the Save As dialog's filters.
constexpr TFile_Kind File_Kinds[] = {
    {"PO", ".po", Local_Text_Noop("GNU Gettext Catalog Files")},
    {"CSV", ".csv", Local_Text_Noop("CSV (Comma delimited)")},
    {"TXT", ".txt", Local_Text_Noop("Text Files")},
    {"POT", ".pot", Local_Text_Noop("GNU Gettext Catalog Template Files")},
    {"MO", ".mo", Local_Text_Noop("Machine Object File")},
};

QString Kind_Filter(const TFile_Kind &K)
{
    const QString Pattern = u'*' + QLatin1String(K.Extension);
    // The file dialog gives the name in the interface language.
    return QLatin1String(K.Name) + QStringLiteral(" (") + Pattern + QStringLiteral(")|") + Pattern;
}

// The export dialog's one filter for a kind of file.
QString Export_Filter(const char *Kind)
{
    for (const TFile_Kind &K : File_Kinds)
        if (qstrcmp(K.Kind, Kind) == 0)
            return Kind_Filter(K);
    return {};
}
}

TSave_Kind Save_Kind(const QString &Kind)
{
    TSave_Kind Result;
    const QString Wanted = Kind.toUpper();
    QStringList Others;
    for (int i = 0; i < int(std::size(File_Kinds)); ++i) {
        if (Wanted == QLatin1String(File_Kinds[i].Kind)) {
            Result.Filter_Index = i + 1;
            Result.Extension = QLatin1String(File_Kinds[i].Extension);
            Result.Filter = Kind_Filter(File_Kinds[i]);
        } else {
            Others.append(Kind_Filter(File_Kinds[i]));
        }
    }
    if (Result.Filter_Index == 0)
        return {};
    Result.Filter += u'|' + Others.join(u'|');
    return Result;
}

bool Save_Catalog()
{
    if (!Po_List)
        return false;
    if (Po_List->FileName.trimmed().isEmpty() || Po_List->Converted) {
        const bool Saved = Save_As(QStringLiteral("po"));
        Reset_Monitor();
        return Saved;
    }
    if (!Outside_Change_Allows_Save(Po_List->FileName))
        return false;
    Show_Save_Glyph();
    if (frm_main)
        frm_main->bt_Save->repaint();
    QString Error;
    if (!Po_List->Save(nullptr, true, &Error)) {
        // The file was not written: the catalog stays modified and no MO is made from it.
        Show_Error(Error);
        return false;
    }
    // The save cleared the modified mark.
    Reset_Monitor(Po_List->File_Hash);
    Check_Saved_Catalog(Po_List.get());
    return true;
}

bool Save_As(const QString &Kind)
{
    if (!Po_List || !frm_main)
        return false;
    const TSave_Kind K = Save_Kind(Kind);
    if (K.Filter_Index == 0)
        return false;
    if (K.Extension == QLatin1String(".mo") && !Has_Translations()) {
        Say_No_Translations();
        return false;
    }
    // The open catalog's own name is the starting point, a converted document's is the document's.
    // Current_File may already name a file about to replace the catalog.
    const QString Start = Po_List->Converted ? Po_List->Source_Text_File : Po_List->FileName;
    TFile_Dialog &Dialog = frm_main->dlgSave;
    const QString Kept_Filter = Dialog.Filter;
    const QString Kept_Ext = Dialog.DefaultExt;
    Dialog.InitialDir = Folder_Of(Start);
    const QString Base = QFileInfo(Start).completeBaseName();
    Dialog.FileName = Base.isEmpty() ? QString() : Base + K.Extension;
    Dialog.FilterIndex = K.Filter_Index;
    Dialog.Filter = K.Filter;
    Dialog.DefaultExt = K.Extension;
    const bool Chosen = Dialog.Execute(frm_main);
    Dialog.Filter = Kept_Filter;
    Dialog.DefaultExt = Kept_Ext;
    if (!Chosen)
        return false;
    const QString Name = Dialog.FileName;
    // The typed extension chooses among the five forms; any other name (c.po.bak) is written in the
    // form the command writes.
    QString Ext = Upper_Suffix(Name);
    if (Save_Kind(Ext.mid(1)).Filter_Index == 0)
        Ext = K.Extension.toUpper();
    const bool Was_Converted = Po_List->Converted;
    bool Done = false;
    if (Ext == QLatin1String(".PO")) {
        Po_List->Converted = false;
        Done = Save_As_Po(Name);
    } else if (Ext == QLatin1String(".POT") && K.Extension != QLatin1String(".pot")) {
        Done = Save_As_Pot(Name);
    } else if (Ext == QLatin1String(".POT")) {
        // The other forms are exports, the template of File > Export too: the open catalog keeps its
        // name and its translations, so there is nothing to warn about.
        Done = Write_Template(Name);
    } else if (Ext == QLatin1String(".CSV")) {
        Done = Save_As_Csv(Name);
    } else if (Ext == QLatin1String(".TXT")) {
        Done = Save_As_Text(Name);
    } else if (Ext == QLatin1String(".MO")) {
        Done = Save_As_Mo(Name);
    }
    if (!Done && Po_List)
        Po_List->Converted = Was_Converted;
    return Done;
}

bool Save_As_Mo(const QString &FileName)
{
    if (!Po_List || !frm_main)
        return false;
    if (!Has_Translations()) {
        Say_No_Translations();
        return false;
    }
    QString Name = FileName;
    if (Name.isEmpty()) {
        Name = Ask_Export_Name(Export_Filter("MO"), QStringLiteral(".mo"), Current_File);
        if (Name.isEmpty())
            return false;
    }
    QString Message;
    if (!Compile_Mo_File(*Po_List, Name, &Message)) {
        if (!Message.isEmpty())
            Show_Error(Message);
        return false;
    }
    return true;
}

bool Save_As_Csv(const QString &FileName)
{
    if (!Po_List || !frm_main)
        return false;
    QString Name = FileName;
    if (Name.isEmpty()) {
        Name = Ask_Export_Name(Export_Filter("CSV"), QStringLiteral(".csv"), Current_File);
        if (Name.isEmpty())
            return false;
    }
    TZelGrid *G = frm_main->g;
    // The export switches the grid to commas; the grid keeps its own delimiter for the clipboard.
    const QString Kept_Delimiter = G->FieldDelimiter();
    QString Error;
    // The rows as the grid shows them (the view filter applies), without the title row.
    const bool Saved = G->Export_Delimited_File(Name, 1, true, &Error);
    G->SetFieldDelimiter(Kept_Delimiter);
    if (!Saved)
        Show_Error(Error);
    return Saved;
}

bool Save_As_Text(const QString &FileName)
{
    if (!Po_List || !frm_main || !frm_Save_Option)
        return false;
    QString Name = FileName;
    if (Name.isEmpty()) {
        Name = Ask_Export_Name(Export_Filter("TXT"), QStringLiteral(".txt"), Current_File);
        if (Name.isEmpty())
            return false;
    }
    frm_Save_Option->Options = TSave_Text_Option{2, 1, 1};
    frm_Save_Option->ShowModal();
    if (!frm_Save_Option->Accepted)
        return false;
    QString Error;
    if (!Po_List->Export_To_Text(Name, frm_Save_Option->Options, &Error)) {
        Show_Error(Error);
        return false;
    }
    return true;
}

bool Create_Pot()
{
    if (!Po_List || !frm_main)
        return false;
    const QString Suggested = With_Extension(Po_List->FileName, QStringLiteral(".pot"));
    const QString Name = Ask_Export_Name(Export_Filter("POT"), QStringLiteral(".pot"), Suggested);
    if (Name.isEmpty())
        return false;
    return Write_Template(Name);
}
