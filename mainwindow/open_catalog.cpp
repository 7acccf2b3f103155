// Opening files in the main window: save questions, conversions to temporary catalogs, loading the
// catalog into Po_List and showing it, the caption and the recent-files list.
#include "mainwindow/open_catalog.h"

#include "catalog/checks.h"
#include "catalog/document_text.h"
#include "catalog/po_header.h"
#include "catalog/po_reader.h"
#include "catalog/recent_files.h"
#include "catalog/temp_files.h"
#include "catalog/text_to_po.h"
#include "dialogs/frm_message_editor.h"
#include "foundation/app_path.h"
#include "foundation/console.h"
#include "foundation/file_utils.h"
#include "foundation/launcher.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/command_door.h"
#include "workspace/catalog_events.h"
#include "mainwindow/file_monitor.h"
#include "mainwindow/find_in_grid.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_state.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/translation_edit.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <functional>

#include <exception>
#include <utility>

namespace {

bool Is_Catalog_Extension(const QString &Ext) { return Ext == QLatin1String(".PO") || Ext == QLatin1String(".POT"); }

// Files that are documents (or a compiled catalog) by their extension, whatever they hold.
bool Is_Document_Extension(const QString &Ext)
{
    for (const char *Document : {".MO", ".TXT", ".RTF", ".DOC", ".DOCX"})
        if (Ext == QLatin1String(Document))
            return true;
    return false;
}

// A catalog by its name, or under any other name by what it holds (a Save As to c.po.bak).
bool Is_Catalog_File(const QString &FileName, const QString &Ext)
{
    if (Is_Catalog_Extension(Ext))
        return true;
    return !Is_Document_Extension(Ext) && File_Starts_As_Catalog(FileName);
}

// A compiled catalog under another name (an export to c.bin) is known by its magic number.
bool Starts_As_Mo(const QString &FileName)
{
    QFile File(FileName);
    if (!uCommon::Open_Regular_File(File))
        return false;
    const QByteArray Magic = File.read(4);
    return Magic == QByteArray("\xDE\x12\x04\x95", 4) || Magic == QByteArray("\x95\x04\x12\xDE", 4);
}

QString Upper_Extension(const QString &FileName)
{
    const QString Suffix = QFileInfo(FileName).suffix();
    return Suffix.isEmpty() ? QString() : uCommon::Upper_Text(QStringLiteral(".") + Suffix);
}

// A long phase of an open gives way every so often between its pieces: the window's close given
// meanwhile stops it as the program's end does.
std::function<TStep()> Giving_Way_Step()
{
    return [Step = std::make_shared<TLong_Step>()] { return Step->Give_Way(); };
}

// The open gives way between two phases; true when it is to stop there.
bool Open_Stopped() { return Give_Way() == TStep::Stop; }

// Saves a converted catalog under the temporary name Out; the modified marks are cleared. A save
// stopped by the program's end or the window's close writes nothing and tells nothing.
bool Save_Converted(TPoList &Catalog, const QString &Source, const QString &Out, QString *Error)
{
    Catalog.Source_Text_File = Source;
    Catalog.Set_FileName(Out);
    QString Why;
    if (Catalog.Save(nullptr, true, &Why, Giving_Way_Step()))
        return true;
    QFile::remove(Out);
    if (Error)
        *Error = Why;
    return false;
}

QString Fail(QString *Error, const QString &Message)
{
    if (Error)
        *Error = Message;
    return QString();
}

QStringList Text_Lines(const QString &Text)
{
    QStringList Lines;
    uConsole::Append_Output_Lines(Lines, Text);
    return Lines;
}

// A missing file opens nothing, silently. A name whose bytes are not UTF-8 reaches the program with
// replacement characters and names no file at all: the user learns which file could not be opened.
void Report_Undecodable_Name(const QString &FileName)
{
    if (FileName.contains(QChar::ReplacementCharacter))
        Show_Error(Local_Text(QStringLiteral("Can not open file.")) + u'|' + Ltr_Isolate(FileName) + u'\n' +
                   Local_Text(QStringLiteral("The file name is not valid UTF-8; rename the file to open it")) + u'.');
}

enum class TLoad_Result { Missing, Kept, Failed, Loaded };

// The message for a name where something other than a file stands (a folder, a pipe, a device):
// it is never opened, since a pipe would wait for a writer. Empty for a file, or for nothing there.
QString Not_A_File_Message(const QString &FileName)
{
    const QString Why = Not_A_Regular_File(FileName);
    return Why.isEmpty()
               ? QString()
               : Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + Ltr_Isolate(FileName) + u'\n' + Why;
}

// Loads Current_File into a new catalog. The catalog that was open stays, untouched, when the file
// cannot be read; the message then goes to Error. Present shows the loaded catalog (its row, the
// focus) before msgfmt checks it: the user works while the check runs, and nothing after the check
// moves the row or the focus.
TLoad_Result Load_Catalog_Checked(QString &Error, const std::function<void()> &Present)
{
    if (Error = Not_A_File_Message(Current_File); !Error.isEmpty())
        return TLoad_Result::Failed;
    if (!QFileInfo(Current_File).isFile())
        return TLoad_Result::Missing;
    std::unique_ptr<TPoList> New_List = std::make_unique<TPoList>();
    New_List->Props.Accelerator = u'&';
    New_List->Props.Line_Width = -1;
    New_List->OnChange = [](TPoList *Sender) {
        if (frm_main)
            frm_main->Catalog_Change(Sender);
    };
    New_List->OnEntryInserted = [](TPoList *, qint64 Index) {
        Fill_Grid();
        Goto_Entry(Index);
    };
    New_List->Set_FileName(Current_File);
    // Held open from the read on: no other kind of write replaces its file meanwhile.
    New_List->Hold_Open(uWrite_Door::TKind::Catalog);
    // The file as read is what a later save compares with before it writes over the file.
    TFileMonitor::TStamp As_Read = TFileMonitor::Stamp_Of(Current_File);
    {
        TBusy_Guard Busy;
        const bool Read = New_List->Load(&Error, Giving_Way_Step());
        // The program is ending, or the window closing: the catalog that was open stays, and nothing
        // is shown, checked or told.
        if (TTermination_Watch::End_Asked() || Open_Stopped()) {
            Error.clear();
            return TLoad_Result::Failed;
        }
        if (!Read)
            return TLoad_Result::Failed;
        As_Read.Hash = New_List->File_Hash;
        if (frm_main && frm_main->File_Monitor) {
            frm_main->File_Monitor->SetFileName(Current_File, As_Read);
            // A change of the catalog that was open is no question about this one.
            frm_main->File_Changed_Pending = false;
        }

        Clear_Bookmarks();
        for (QWidget *Window : std::initializer_list<QWidget *>{frm_Pretty_Text, frm_MT, frm_View_Result})
            if (Window)
                Window->hide();
        Reset_View_Option(View_Option);
        Clear_Main_View();
        Loaded_Flag = false;
        // Po_List points to the new catalog before the old one goes. Freeing a large catalog takes a
        // while, so it waits until the new one is on screen.
        std::unique_ptr<TPoList> Old_List = std::exchange(Po_List, std::move(New_List));
        emit Catalog_Events().Catalog_Replaced();
        if (Old_List) {
            // No longer open, it holds no file from now on: a file it sealed is the new catalog's to judge.
            Old_List->Held.reset();
            QTimer::singleShot(0, [Old = std::shared_ptr<TPoList>(std::move(Old_List))] {});
        }
        // Stopped before it is shown (the program ending, the window closing), the catalog read goes,
        // as one that failed: the open never happened.
        const auto Drop_Unshown = [] {
            Loaded_Flag = false;
            Po_List.reset();
            emit Catalog_Events().Catalog_Replaced();
            Clear_Main_View();
            return TLoad_Result::Failed;
        };
        try {
            Po_List->Build_Reference_Index();
            Po_List->Build_Domain_Index();
            const QString Marker = Po_List->Header.Items[Hdr_Accelerator_Marker].Value.trimmed();
            if (!Marker.isEmpty())
                Po_List->Props.Accelerator = Marker.at(0);
            Po_List->Detect_Language();
            Loaded_Flag = true;
            if (Open_Stopped())
                return Drop_Unshown();

            Po_List->Compute_Statistics();
            Update_Status_Bar();
            if (frm_main)
                frm_main->StatusBar1->repaint();
            Fill_Grid();
            if (!Po_List)
                return TLoad_Result::Failed;
            if (Open_Stopped())
                return Drop_Unshown();
            Po_List->Set_Modified(false);
            Apply_Catalog_Charset();
            // The catalog is shown under its name while msgfmt's verdict is awaited; a converted
            // document is named once it is open.
            if (!Current_File.startsWith(Temp_Folder()))
                Update_Caption();
            if (Present)
                Present();

            if (!Verify_Open_Catalog())
                return TLoad_Result::Failed;
            if (Po_List)
                Po_List->Compute_Statistics();
        } catch (const std::exception &E) {
            // Nothing half-built is kept.
            Loaded_Flag = false;
            Po_List.reset();
            emit Catalog_Events().Catalog_Replaced();
            Clear_Main_View();
            Error = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + Current_File + u'\n' +
                    QString::fromLocal8Bit(E.what());
            return TLoad_Result::Failed;
        }
    }
    if (Po_List)
        Offer_Tifinagh_Font();
    return Po_List ? TLoad_Result::Loaded : TLoad_Result::Failed;
}

// The load with its messages: a failure is shown, and Current_File names the catalog still open.
TLoad_Result Load_Catalog_Reported(const std::function<void()> &Present)
{
    // The load, its two checks and what it tells are one run for the commands given meanwhile.
    const TDoor_Run Load;
    QString Error;
    const TLoad_Result Result = Load_Catalog_Checked(Error, Present);
    // The window as loaded, under the message that may follow.
    if (frm_main)
        frm_main->repaint();
    if (Result == TLoad_Result::Failed) {
        Current_File = Po_List ? Po_List->FileName : QString();
        if (!Error.isEmpty())
            Show_Error(Error);
    } else if (Result == TLoad_Result::Loaded && Po_List && Po_List->Invalid_Line > 0) {
        // The catalog's Save refuses to write over this file; the user learns why before editing.
        Show_Warning(
            Local_Text_Fmt(
                QStringLiteral("Line %* holds bytes that are not valid in the file's encoding; they are shown as "
                               "replacement characters. The file can only be saved under another name (Save As)."),
                {QString::number(Po_List->Invalid_Line)}) +
            u'\n' + Po_List->FileName);
    } else if (Result == TLoad_Result::Loaded && Po_List && (Po_List->Unterminated_Line > 0 || Po_List->Cut_Line > 0)) {
        // Saved over, a file cut short would read as whole, and the rest of it be gone for good.
        const qint64 Line = Po_List->Cut_Line > 0 ? Po_List->Cut_Line : Po_List->Unterminated_Line;
        QString Text =
            Line == Po_List->Unterminated_Line
                ? Local_Text_Fmt(QStringLiteral("Line %* holds a string without its closing quote: the file may be "
                                                "cut short. A translation there is kept as a \"# Line:\" comment of "
                                                "its message."),
                                 {QString::number(Line)})
                : Local_Text_Fmt(QStringLiteral("Line %* is where the file stops reading as a catalog: it may be cut "
                                                "short there (a message without its translation or between its "
                                                "plural forms, a keyword without its string), or the line is no "
                                                "part of a catalog."),
                                 {QString::number(Line)});
        if (Po_List->Cut_Line > 0)
            Text += u' ' + Local_Text(QStringLiteral("The file can only be saved under another name (Save As)."));
        Show_Warning(Text + u'\n' + Po_List->FileName);
    }
    Update_Status_Bar();
    return Result;
}

TLoad_Result Load_Current_File_Result()
{
    // Every way of opening a catalog comes here, and the open one goes only on the user's word.
    // When nothing is loaded, Current_File names the catalog still open again.
    if (const QString Refused = Not_A_File_Message(Current_File); !Refused.isEmpty()) {
        Current_File = Po_List ? Po_List->FileName : QString();
        Show_Error(Refused);
        return TLoad_Result::Failed;
    }
    if (!QFileInfo(Current_File).isFile()) {
        Current_File = Po_List ? Po_List->FileName : Current_File;
        return TLoad_Result::Missing;
    }
    const QString Wanted = Current_File;
    // The open catalog is not replaced under a program run on it (a check, a save's MO): the open
    // waits for the run, whichever window asked for it.
    const TDoor_Pass Pass =
        Enter_Command_Door(TCommand_Reach::Request_Open, Ltr_Isolate(QFileInfo(Wanted).absoluteFilePath()), [Wanted] {
            Current_File = Wanted;
            Load_Current_File_Result();
        });
    if (!Pass) {
        Current_File = Po_List ? Po_List->FileName : QString();
        return TLoad_Result::Kept;
    }
    const TReplace_Question Asked;
    if (!Asked) {
        Current_File = Po_List ? Po_List->FileName : QString();
        return TLoad_Result::Kept;
    }
    // A Save As in the question opens the file it saved; the file asked for is opened all the same.
    Current_File = Wanted;
    View_Option.Hide_Obsolete = true;
    const TLoad_Result Result = Load_Catalog_Reported([] {
        if (!frm_main || !Po_List)
            return;
        // The grid's cursor goes to the first row with the entry it shows.
        frm_main->g->SetRow(1);
        frm_main->g->SetTopRow(1);
        Select_Grid_Row(1);
        const bool Rtl = Po_List->Props.Rtl;
        frm_main->g_Sug->setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
        Set_Editors_BiDi(Rtl);
        frm_main->g->setFocus();
    });
    Update_Caption();
    if (Result != TLoad_Result::Loaded)
        return Result;
    Add_Recent_File(Current_File);
    return Result;
}

// The temporary catalog for a file that is not one, or empty with the reason in Error.
QString Convert_To_Catalog(const QString &FileName, const QString &Ext, QString &Error)
{
    TBusy_Guard Busy;
    if (Ext == QLatin1String(".MO"))
        return Mo_To_Po(FileName, &Error);
    if (Ext == QLatin1String(".RTF"))
        return Rtf_File_To_Po(FileName, &Error);
    if (Ext == QLatin1String(".DOC") || Ext == QLatin1String(".DOCX"))
        return Word_File_To_Po(FileName, &Error);
    return Text_File_To_Po(FileName, &Error);
}

}  // namespace

QString Temp_Catalog_Name(const QString &FileName)
{
    const QString Name = Temp_Folder() + QFileInfo(FileName).completeBaseName() + QStringLiteral(".po");
    Add_Temp_File(Name);
    return Name;
}

QString Mo_To_Po(const QString &FileName, QString *Error)
{
    const QString Out = Temp_Catalog_Name(FileName);
    // A catalog left by an earlier conversion must never pass for this one's.
    QFile::remove(Out);
    const QString Tool = uConsole::Find_Gettext_Tool(QStringLiteral("msgunfmt"));
    if (Tool.isEmpty())
        return Fail(Error, Local_Text(QStringLiteral("File not found.|")) + Foundation::Get_App_Path() +
                               QStringLiteral("gettext/msgunfmt"));
    uConsole::TConsole_Options Run;
    Run.Environment = uConsole::Gettext_Environment();
    uConsole::TConsole_Result Result;
    QStringList Output;
    const bool Started = uConsole::Run_Console(
        Tool, {QFileInfo(FileName).absoluteFilePath(), QStringLiteral("-o"), Out}, &Output, Run, &Result);
    if (Result.Ended) {
        // Given up by the user (a window closed meanwhile) or the program closing: nothing to tell.
        QFile::remove(Out);
        return Fail(Error, QString());
    }
    if (!Started || Result.Timed_Out || Result.Exit_Code != 0 || !QFileInfo(Out).isFile()) {
        QFile::remove(Out);
        return Fail(Error, Local_Text(QStringLiteral("Can not convert the document:")) + u'\n' + FileName + u'\n' +
                               Output.join(u'\n').trimmed());
    }
    return Out;
}

QString Text_File_To_Po(const QString &FileName, QString *Error)
{
    const QString Out = Temp_Catalog_Name(FileName);
    QFile::remove(Out);
    TPoList Catalog;
    Catalog.Set_FileName(FileName);
    QString Why;
    if (!Catalog.Load_Text_File(true, &Why))
        return Fail(Error, Why);
    if (!Save_Converted(Catalog, FileName, Out, Error))
        return QString();
    return Out;
}

QString Rtf_File_To_Po(const QString &FileName, QString *Error)
{
    const QString Out = Temp_Catalog_Name(FileName);
    QFile::remove(Out);
    QString Text, Why;
    if (!Rtf_File_To_Text(Text, FileName, &Why))
        return Fail(Error, Why);
    TPoList Catalog;
    Catalog.Source_Text_File = FileName;
    QStringList Lines = Text_Lines(Text);
    // The program is ending: nothing to tell.
    if (Catalog.Convert_Text(Lines, true, true) == TStep::Stop)
        return Fail(Error, QString());
    if (!Save_Converted(Catalog, FileName, Out, Error))
        return QString();
    return Out;
}

QString Word_File_To_Po(const QString &FileName, QString *Error)
{
    const QString Out = Temp_Catalog_Name(FileName);
    QFile::remove(Out);
    QString Text, Why;
    {
        TBusy_Guard Busy;
        if (!Word_Document_To_Text(Text, FileName, &Why))
            return Fail(Error, Why);
    }
    TPoList Catalog;
    Catalog.Source_Text_File = FileName;
    QStringList Lines = Text_Lines(Text);
    // The program is ending: nothing to tell.
    if (Catalog.Convert_Text(Lines, false, true) == TStep::Stop)
        return Fail(Error, QString());
    Fill_Header_Defaults(Catalog, true);
    Fill_Header_From_Profile(Catalog, false);
    Set_Revision_Date(Catalog);
    TPoHeader &Header = Catalog.Header;
    Header.Items[Hdr_Pot_Creation_Date].Value = Header.Items[Hdr_Po_Revision_Date].Value;
    Header.Items[Hdr_Pot_Creation_Date].State = 2;
    Header.Items[Hdr_Project_Id_Version].Value = QFileInfo(FileName).fileName();
    Header.Items[Hdr_Project_Id_Version].State = 2;
    if (!Save_Converted(Catalog, FileName, Out, Error))
        return QString();
    return Out;
}

TReplace_Question::TReplace_Question()
{
    TPoList *Open = Po_List.get();
    // A question answered further out covers this one, unless the catalog changed since (the user
    // typed while a conversion ran): then it is asked again.
    if (Open && frm_main && frm_main->Replace_Agreed == Open && frm_main->Replace_Agreed_Changes == Open->Changes) {
        FAgreed = true;
        return;
    }
    FAgreed = Confirm_Save_Changes();
    if (FAgreed && Open && Po_List.get() == Open && frm_main) {
        FRecorded = true;
        FPrevious = std::exchange(frm_main->Replace_Agreed, Open);
        FPrevious_Changes = std::exchange(frm_main->Replace_Agreed_Changes, Open->Changes);
    }
}

TReplace_Question::~TReplace_Question()
{
    if (FRecorded && frm_main) {
        frm_main->Replace_Agreed = FPrevious;
        frm_main->Replace_Agreed_Changes = FPrevious_Changes;
    }
}

bool Confirm_Save_Changes()
{
    // Text typed in an editor and not yet stored is a change of the catalog too.
    if (!Settle_Editors())
        return false;
    if (!Po_List || !Po_List->Modified)
        return true;
    if (frm_main) {
        frm_main->raise();
        frm_main->activateWindow();
    }
    QApplication::beep();
    // The open catalog's own name: a caller replacing it may already have set Current_File to the
    // file it is about to open.
    const QString Open_Name = Po_List->FileName;
    const QString Text =
        uCommon::Is_Blank(Open_Name)
            ? Local_Text(QStringLiteral("Do you want to save the catalog?"))
            : Local_Text_Fmt(QStringLiteral("Do you want to save the changes to:|%*"), {Ltr_Isolate(Open_Name)});
    const int Answer =
        Warn_Yes_No_Cancel_Buttons(Text, Local_Text(QStringLiteral("Save File")),
                                   Local_Text(QStringLiteral("&Save, &Don't save, &Cancel")), Localization.Is_Rtl);
    if (Answer == uMsgBox::IDYES) {
        TPoList *Saved = Po_List.get();
        const quint64 Changes = Saved->Changes;
        // A cancelled Save As or a failed save is a Cancel: the catalog stays open and modified.
        if (!Save_Catalog())
            return false;
        // What was typed while the save's check ran is asked about as well, never lost unasked.
        if (Po_List.get() == Saved && Saved->Changes != Changes && Saved->Modified)
            return Confirm_Save_Changes();
        if (Po_List)
            Po_List->Set_Modified(false);
        return true;
    }
    return Answer == uMsgBox::IDNO;
}

bool Open_File_Dialog()
{
    if (App_Busy() || !frm_main)
        return false;
    const TReplace_Question Asked;
    if (!Asked)
        return false;
    TFile_Dialog &Dialog = frm_main->dlgOpen;
    if (!Last_Folder.isEmpty())
        Dialog.InitialDir = Last_Folder;
    if (!Dialog.Execute(frm_main))
        return false;
    Open_File(Dialog.FileName);
    return true;
}

namespace {
void Open_Any_File(const QString &Name)
{
    if (uCommon::Is_Blank(Name))
        return;
    // Another load, fill, verification or conversion is pumping events: open once it has finished.
    const TDoor_Pass Pass =
        Enter_Command_Door(TCommand_Reach::Request_Open, Ltr_Isolate(QFileInfo(Name).absoluteFilePath()),
                           [Name] { Open_Any_File(Name); });
    if (!Pass)
        return;
    const QString FileName = QFileInfo(Name).absoluteFilePath();
    // A folder, a pipe or a device is refused with its reason; the open catalog stays.
    if (const QString Refused = Not_A_File_Message(FileName); !Refused.isEmpty()) {
        Show_Error(Refused);
        return;
    }
    // A file that is not there changes nothing: the open catalog, Current_File and the monitor stay.
    if (!QFileInfo(FileName).isFile()) {
        Report_Undecodable_Name(FileName);
        return;
    }
    // Asked before a document is converted; the load below asks nothing more.
    const TReplace_Question Asked;
    if (!Asked)
        return;
    // Looked at again: another program may have put a pipe there while the question was up.
    if (const QString Refused = Not_A_File_Message(FileName); !Refused.isEmpty()) {
        Show_Error(Refused);
        return;
    }
    const bool Is_Catalog = Is_Catalog_File(FileName, Upper_Extension(FileName));
    const QString Ext = !Is_Catalog && !Is_Document_Extension(Upper_Extension(FileName)) && Starts_As_Mo(FileName)
                            ? QStringLiteral(".MO")
                            : Upper_Extension(FileName);

    QString New_File = FileName;
    if (!Is_Catalog) {
        QString Error;
        New_File = Convert_To_Catalog(FileName, Ext, Error);
        if (New_File.isEmpty()) {
            Delete_Temp_Files();
            if (!Error.isEmpty())
                Show_Error(Error);
            return;
        }
    }
    Last_Folder = QFileInfo(FileName).absolutePath() + u'/';

    Current_File = New_File;
    if (Load_Current_File_Result() == TLoad_Result::Loaded && Po_List) {
        Options.Application.Last_Opened_File = Current_File;
        Save_Options(Options);
        // The load left it unmodified before its check ran; what the user typed meanwhile stays so.
        if (!Is_Catalog) {
            // The catalog has no name of its own; its next save asks for one.
            Po_List->Set_Modified(true);
            Remove_Recent_File(Current_File);
            Po_List->Set_FileName(QString());
            Current_File.clear();
            Po_List->Source_Text_File = FileName;
            Po_List->Converted = true;
            Update_Caption();
            Add_Recent_File(FileName);
        }
        // The load watches the catalog it read; a temporary catalog has no file to watch.
        if (!Is_Catalog && frm_main && frm_main->File_Monitor)
            frm_main->File_Monitor->SetFileName(QString());
    }
    Delete_Temp_Files();
}
}  // namespace

void Open_File(const QString &FileName) { Open_Any_File(FileName); }

void Rename_Open_Catalog(const QString &FileName)
{
    if (!Po_List)
        return;
    // What the old file was: a converted document, or a file read with damage at a line. The
    // damaged file stays sealed while the catalog is open (Sealed_Files); the file written is whole.
    Po_List->Converted = false;
    Po_List->Source_Text_File.clear();
    Po_List->Invalid_Line = 0;
    Po_List->Unterminated_Line = 0;
    Po_List->Unread_Line = 0;
    Po_List->Cut_Line = 0;
    Current_File = FileName;
    Last_Folder = QFileInfo(FileName).absolutePath() + u'/';
    if (frm_main && frm_main->File_Monitor) {
        TFileMonitor::TStamp Written = TFileMonitor::Stamp_Of(FileName);
        Written.Hash = Po_List->File_Hash;
        frm_main->File_Monitor->SetFileName(FileName, Written);
        // A change of the file the catalog had is no question about this one.
        frm_main->File_Changed_Pending = false;
    }
    Options.Application.Last_Opened_File = FileName;
    Save_Options(Options);
    Update_Caption();
    Add_Recent_File(FileName);
    Update_Status_Bar();
    // A converted document's temporary catalog is no longer needed.
    Delete_Temp_Files();
}

bool Load_Current_File()
{
    const TLoad_Result Result = Load_Current_File_Result();
    return Result != TLoad_Result::Missing && Result != TLoad_Result::Kept;
}

void Load_Catalog(qint64 Shown)
{
    Load_Catalog_Reported([Shown] {
        if (!frm_main || !Po_List || Shown < 1 || Shown >= Po_List->Count())
            return;
        Goto_Entry(Shown);
        Select_Grid_Row(frm_main->g->Row());
        // Typing that goes on after a reload lands after the text, never before it.
        frm_main->txtMsgStr->moveCursor(QTextCursor::End);
    });
}

void Clear_Main_View()
{
    Updating_Editors = true;
    if (!frm_main)
        return;
    TZelGrid *G = frm_main->g;
    G->Clear_Cells();
    G->SetRowCount(2);
    G->SetFixedRows(1);
    G->SetCol(2);
    frm_main->txtMsgId->SetText(QString());
    frm_main->txtMsgStr->SetText(QString());
    Clear_Find_Note();
    Update_Status_Bar();
}

void Apply_Catalog_Charset()
{
    if (!Po_List)
        return;
    const QString First = Po_List->First_Translation().trimmed();
    if (!First.isEmpty())
        Po_List->Props.Charset = Is_CJK_Char(First.at(0)) ? 130 : 1;
    // Qt fonts carry no character set: the value stays with the catalog for its dialogs.
}

void Update_Caption()
{
    if (!frm_main)
        return;
    QString Caption = QStringLiteral("Tarnelo");
    if (!uCommon::Is_Blank(Current_File))
        Caption = QStringLiteral("Tarnelo - ") + Ltr_Isolate(Current_File);
    else if (Po_List && !Po_List->Source_Text_File.isEmpty())
        Caption = QStringLiteral("Tarnelo - Extracted From: ") + Ltr_Isolate(Po_List->Source_Text_File);
    frm_main->setWindowTitle(Caption);
}

void Add_Recent_File(const QString &Name)
{
    Recent_Files.removeAll(Name);
    Recent_Files.prepend(Name);
    if (frm_main)
        frm_main->Recent_Menu_Dirty = true;
}

void Remove_Recent_File(const QString &Name) { Recent_Files.removeAll(Name); }

void Free_Catalog()
{
    Po_List.reset();
    emit Catalog_Events().Catalog_Replaced();
}

bool Confirm_Save_On_Close(bool Ask)
{
    // The editors were settled at the close's door, before its runs ended.
    if (!Po_List)
        return true;
    if (Po_List->Modified && Ask) {
        QApplication::beep();
        const bool Named = !uCommon::Is_Blank(Po_List->FileName);
        // The file asked about is named, as Open's question names it: another copy of the program may
        // hold another catalog.
        const QString Text = Named ? Local_Text(QStringLiteral("Save file?")) + u'|' + Ltr_Isolate(Po_List->FileName)
                                   : Local_Text(QStringLiteral("Save catalog to file?"));
        const int Answer =
            Warn_Yes_No_Cancel_Buttons(Text, Local_Text(QStringLiteral("File Changed")),
                                       Local_Text(QStringLiteral("&Save, &Don't save, &Cancel")), Localization.Is_Rtl);
        if (Answer == uMsgBox::IDYES) {
            TPoList *Saved = Po_List.get();
            const quint64 Changes = Saved->Changes;
            // The window stays open when the catalog could not be saved.
            if (!(Named ? Save_Catalog() : Save_As(QStringLiteral("PO"))))
                return false;
            // What was typed while the save's check ran is asked about too, never closed away unasked.
            if (Po_List.get() == Saved && Saved->Changes != Changes && Saved->Modified)
                return Confirm_Save_On_Close(Ask);
        } else if (Answer != uMsgBox::IDNO) {
            return false;
        }
    }
    if (Po_List && !uCommon::Is_Blank(Po_List->FileName))
        Options.Application.Last_Opened_File = Po_List->FileName;
    Save_Options(Options);
    Free_Catalog();
    return true;
}

void Open_Catalog_At_Line(const QString &FileName, qint64 Line, bool NewWindow)
{
    if (NewWindow) {
        if (!uCommon::Is_Blank(FileName))
            Foundation::Launch_Detached(QCoreApplication::applicationFilePath(),
                                        {QFileInfo(FileName).absoluteFilePath(), QString::number(Line)});
        return;
    }
    const TDoor_Pass Pass =
        Enter_Command_Door(TCommand_Reach::Request_Open, Ltr_Isolate(QFileInfo(FileName).absoluteFilePath()),
                           [FileName, Line] { Open_Catalog_At_Line(FileName, Line, false); });
    if (!Pass)
        return;
    if (const QString Refused = Not_A_File_Message(FileName); !Refused.isEmpty()) {
        Show_Error(Refused);
        return;
    }
    if (!QFileInfo(FileName).isFile()) {
        Report_Undecodable_Name(FileName);
        return;
    }
    Current_File = QFileInfo(FileName).absoluteFilePath();
    if (Load_Current_File_Result() == TLoad_Result::Loaded)
        Goto_Entry(Line);
}
