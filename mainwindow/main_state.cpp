// The shared state of the main window's procedures and the start-up work of its first activation.
#include "mainwindow/main_state.h"

#include "catalog/recent_files.h"
#include "controls/frm_font_dialog.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/catalog_events.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/long_lived_windows.h"
#include "memory/translation_memory.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <vector>

// The main window's flags for detail display, a pending warning, the grid rebuild and a load;
// Reset_Main_State sets each back to the value given here.
bool Show_Details = false;
bool Warn_Pending = false;
QString Last_Folder;
bool Loaded_Flag = false;
bool Grid_Rebuilding = false;
TView_Option View_Option;
QList<TGrid_Col> Grid_Cols;
// The grid's column titles start as these texts. Build_Grid_Columns copies whichever titles are
// current into Grid_Cols, and Reset_Main_State restores exactly these.
QString Col_Index = QStringLiteral("Index");
QString Col_Message = QStringLiteral("Message text");
QString Col_Translation = QStringLiteral("Translated text");
QString Col_Line_No = QStringLiteral("Line No.");
QString Col_Reference = QStringLiteral("Reference");
QString Col_Text_Length = QStringLiteral("Text length");
QString Col_Context = QStringLiteral("Msg Context");

namespace {
// The program's arguments, kept by Set_Command_Line. Init_Main_Window opens the first as a file
// and takes the second as a line number to go to.
QStringList Args;

// An option's font, with the editors' fallbacks: Tahoma, 8 points.
QFont Option_Font(const QFont &Base, const TFontOption &Option)
{
    // Only the family and point size change; every other property of Base is kept. A blank face
    // with size 0 gives Tahoma at 8 points.
    QFont Font = Base;
    Font.setFamily(Option.Face.trimmed().isEmpty() ? QStringLiteral("Tahoma") : Option.Face);
    Font.setPointSize(Option.Size == 0 ? 8 : int(Option.Size));
    // The script's character set is kept in the options only; fonts here carry no charset.
    return Font;
}
}

void Reset_View_Option(TView_Option &Option)
{
    // Every field returns to its default, then obsolete entries are hidden, so a fresh view starts
    // without them.
    Option = TView_Option();
    Option.Hide_Obsolete = true;
}

void Set_Command_Line(const QStringList &Arguments) { Args = Arguments; }
QStringList Command_Line() { return Args; }

void Prepare_User_Folder()
{
    // Creating a folder that already exists is no error, so this runs at every start.
    QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
    if (frm_Options)
        frm_Options->Save_File_Icons();
}

void Init_Options()
{
    // Defaults are set first, so an option the stored file lacks keeps its default. The read error
    // text is collected here and then dropped.
    Set_Default_Options(Options);
    QString Told_At_Start;  // Initialize_App has shown a read error
    Load_Options(Options, &Told_At_Start);
}

void Build_Grid_Columns()
{
    using enum TGrid_Col_Id;
    // Index, message and translation always come first, 60, 200 and 200 wide; the optional columns
    // follow in a fixed order. With only Reference and Context on, the grid has five columns
    // ending Reference, Context.
    Grid_Cols = {{Col_Index, 60, Index}, {Col_Message, 200, Source}, {Col_Translation, 200, Translation}};
    if (Options.Grid.Line_Number)
        Grid_Cols.append({Col_Line_No, 100, Line});
    if (Options.Grid.Reference)
        Grid_Cols.append({Col_Reference, 200, Reference});
    if (Options.Grid.Text_Length)
        Grid_Cols.append({Col_Text_Length, 100, Length});
    if (Options.Grid.Context)
        Grid_Cols.append({Col_Context, 200, Context});
}

void Setup_Keyboard_Layouts()
{
    TKeyboardLayout *Layout = frm_main->KeyboardLayout;
    // The layout active before any change is remembered first.
    frm_main->Start_Layout = Layout->EnglishName();
    QString Told_At_Start;  // Initialize_App has shown a read error
    // The options are read again before Default_Keyboard_Language is consulted.
    Load_Options(Options, &Told_At_Start);
    if (!Options.Default_Keyboard_Language.isEmpty()) {
        Layout->SetEnglishName(Options.Default_Keyboard_Language);
    } else {
        QStringList Names;
        Layout->List_Layouts_By(Names, QStringLiteral("EnglishName"));
        // Without a configured language, the first listed layout that is neither empty nor
        // "English" is chosen. When there is none, the layout stays as it was.
        for (const QString &Name : Names) {
            if (Name.isEmpty() || Name == QLatin1String("English"))
                continue;
            Layout->SetEnglishName(Name);
            break;
        }
    }
}

void Init_Main_Window()
{
    Tfrm_main *F = frm_main;
    Prepare_User_Folder();
    Init_Options();
    Reset_View_Option(View_Option);
    // The options are loaded before the columns are built, because Build_Grid_Columns reads
    // Options.Grid.
    Build_Grid_Columns();
    Setup_Main_Grid();
    // -1 means that no entry is selected yet.
    Current_Index = -1;

    F->g_Sug->SetColCount(2);
    F->g_Sug->SetFixedCols(0);
    F->g_Sug->SetColWidths(0, 100);
    // The text column takes the grid's width less the first column's 100 and 20 more: a grid 500
    // wide gives 380.
    F->g_Sug->SetColWidths(1, F->g_Sug->width() - 100 - 20);

    F->txtMsgId->setFont(Option_Font(F->txtMsgId->font(), Options.Source_Font));
    F->txtMsgStr->setFont(Option_Font(F->txtMsgStr->font(), Options.Translation_Font));

    // The program switches layouts itself.
    for (TZelRichEdit *Edit : {F->txtMsgStr, F->txtComments, F->txtMsgId, F->txtMsgId_Plural})
        Edit->SetAutoKeyboardLayout(false);

    // The stored memory path is relative to the program folder.
    const TActive_TM &Tm = Options.TM.Active_TM;
    // A stored absolute path is kept as it is; only a relative one is joined to the program
    // folder.
    const QString Tm_Path = QDir(Foundation::Get_App_Path()).absoluteFilePath(Tm.Path);
    // The default path names the memory folder: a folder is no memory, and loads nothing.
    if (Tm.Load_On_Start && !Tm.Path.isEmpty() && QFileInfo(Tm_Path).isFile())
        Activate_TM(Tm_Path);

    const QString Last = Options.Application.Last_Opened_File;
    if (!Last.trimmed().isEmpty())
        F->dlgOpen.InitialDir = QFileInfo(Last).absolutePath();

    const QString First = Args.value(0).trimmed();
    if (!First.isEmpty()) {
        // A relative name is taken from the folder the program was started in. Open_File sets
        // Current_File once the file is found, so a missing file leaves it as it was.
        Open_File(QFileInfo(First).absoluteFilePath());
    } else if (Options.Show_Intro) {
        F->setFocus();
        if (frm_Intro)
            frm_Intro->ShowModal();
    }

    F->txtFind->clear();
    F->txtFind->addItems(Search_History);

    const QString Second = Args.value(1).trimmed();
    if (!Second.isEmpty()) {
        const qint64 Line = uCommon::Str_To_Int(Second);
        // Only a line above 0 moves the selection, so "0" leaves it where it is.
        if (Line > 0)
            Goto_File_Line(Line);
    }
}

void Offer_Tifinagh_Font()
{
    if (!Po_List || !frm_main)
        return;
    // The language header is compared without regard to case: "zgh" matches.
    const QString Language = Po_List->Header.Items[Hdr_Language].Value;
    if (uCommon::Upper_Text(Language) != QLatin1String("ZGH"))
        return;
    TZelRichEdit *Edit = frm_main->txtMsgStr;
    // Only the translation editor is offered the font, and only while it uses another family and
    // the answer is Yes.
    if (Edit->font().family() == QLatin1String("Ebrima"))
        return;
    if (Ask_Yes_No_Bidi(Local_Text(QStringLiteral("Change font to \"Ebrima\"?")),
                        Local_Text(QStringLiteral("Change Font")), Localization.Is_Rtl) != uMsgBox::IDYES)
        return;
    QFont Font = Edit->font();
    Font.setFamily(QStringLiteral("Ebrima"));
    Edit->setFont(Font);
}

void Reset_Main_State()
{
    Po_List.reset();
    TM_Catalog.reset();
    TM_Catalog_State = TTM_File_State();
    // The catalog and the memory are released before this signal, so its handlers see no catalog.
    emit Catalog_Events().Catalog_Replaced();
    Current_File.clear();
    Current_Index = -1;
    Plural_Tab = -1;
    Updating_Editors = false;
    Show_Details = false;
    Warn_Pending = false;
    Last_Folder.clear();
    Loaded_Flag = false;
    Grid_Rebuilding = false;
    Reset_View_Option(View_Option);
    // Unlike the start-up, the columns are emptied here and the titles go back to their English
    // defaults.
    Grid_Cols.clear();
    Col_Index = QStringLiteral("Index");
    Col_Message = QStringLiteral("Message text");
    Col_Translation = QStringLiteral("Translated text");
    Col_Line_No = QStringLiteral("Line No.");
    Col_Reference = QStringLiteral("Reference");
    Col_Text_Length = QStringLiteral("Text length");
    Col_Context = QStringLiteral("Msg Context");
}
