// The main menu and the pop-ups on a real window: every item has its name and a handler, the states
// the menus take when they open, the recent files, the default project and help.
#include "menu_window.h"

#include "catalog/recent_files.h"
#include "foundation/app_path.h"

#include <QDir>
#include <QSet>

namespace {
// Reads the protected receiver count of a signal.
struct Peek : QObject {
    static int Receivers(const QObject *O, const char *Signal) { return (O->*(&Peek::receivers))(Signal); }
};

const char *const Main_Menu_Names[] = {
    "mnu_New_From_Template", "mnu_New_From_Source", "mnu_Open", "mnu_Revert", "mnu_Save", "mnu_Save_As",
    "mnu_Save_As_Mo", "mnu_Sava_As_Pot", "mnu_Save_As_CSV", "mnu_Save_As_Text", "mnu_Array_File",
    "mnu_Import_Delimited_Text", "mnu_Open_in_Editor", "mnu_View_Po_Source", "mnu_View_Result", "mnu_Properties",
    "mnu_Manage_Recent", "mnu_Exit", "mnu_Find", "mnu_Find_In_files", "mnu_Find_And_Replace",
    "mnu_Find_And_Translate", "mnu_GoTo", "mnu_Clear_Selected", "mnu_view_Hide_Obsolete", "mnu_view_Show_All",
    "mnu_View_Translated", "mnu_View_Untranslated", "mnu_View_Plural", "mnu_View_Fuzzy", "mnu_View_Error",
    "mnu_View_Warning", "mnu_View_Modified", "mnu_View_Selected", "mnu_View_Domain", "mnu_View_Reference",
    "mnu_View_Keyword", "mnu_Show_Colomns", "mnu_Message_Editor", "mnu_Message_Segments", "mnu_Prity_Text_View",
    "mnu_Show_Intro", "mnu_Compile", "mnu_Translation_Suggest", "mnu_Compare", "mnu_Copy_All_to_Translations",
    "mnu_Remove_Comments", "mnu_Remove_Previous", "mnu_Unset_All_Fuzzy", "mnu_Clear_All_Fuzzy_Translation",
    "mnu_Remove_All_Obsole", "mnu_Copy_Obsolet_To_File", "mnu_Set_All_As_Approved", "mnu_Set_All_As_UnApproved",
    "mnu_Clear_Review_Flags", "mnu_Remove_Message", "mnu_Save_Selecte", "mnu_Set_String_Wrapping", "mnu_Create_Pot",
    "mnu_Create_Mo", "mnu_TM_Load", "mnu_TM_Manager_Show", "mnu_Project_Manager", "mnu_Template_Editor",
    "mnu_Options", "mnu_Help_Show", "mnu_About"};

const char *const Popup_Names[] = {
    // pop_Str
    "mnu_Copy", "mnu_Paste", "mnu_Undo", "mnu_Cut", "mnu_Delete", "mnu_SelectAll", "mnu_Rtl", "mnu_WordWrap",
    "mnu_Fuzzy", "mnu_Approved", "mnu_Rejected", "mnu_MsgStr_Font", "mnu_Reset_Zoom", "mnu_Message_Editor_Str",
    "mnu_Tagged_Text_Editor", "mnu_Show_Pretty_Text", "mnu_Tag",
    // pop_g
    "mnu_Grid_Copy", "mnu_Goto_Next_Translated", "mnu_Goto_Next_Untranslated", "mnu_Goto_Next_Fuzzy",
    "mnu_Goto_Next_Approved", "mnu_Goto_Next_Rejected", "mnu_Next_Plural", "mnu_Next_Commented",
    "mnu_Next_Accelerator", "mnu_Next_Error", "mnu_Next_Warning", "mnu_Next_Modified", "mnu_Next_Selected",
    "mnu_Copy_to_Translation", "mnu_Fuzzy_G", "mnu_Approved_G", "mnu_Rejected_G", "mnu_Edit_Message",
    "mnu_Bu_Segment", "mnu_Show_Pretty_Text_G", "mnu_Join_With_Previous", "mnu_Join_With_Next",
    "mnu_View_Item_in_Po_Source", "mnu_Locat_In_Editor", "mnu_Add_to_TM", "mnu_G_Font", "mnu_Bokkmark_Clear",
    // pop_Header, pop_Segment, pop_Find_in_Files
    "mnu_Delete_Msg_Index", "mnu_Add_Plural", "mnu_Segment_Split", "mnu_Segment_Join_with_Prev",
    "mnu_Segment_Join_with_Next", "mnu_Find_in_Recent", "mnu_Find_in_Project"};

QSet<QString> Names_Of(const QList<QAction *> &Items)
{
    QSet<QString> Names;
    for (const QAction *A : Items)
        Names.insert(A->objectName());
    return Names;
}

template <size_t N>
QSet<QString> Names_Of(const char *const (&List)[N])
{
    QSet<QString> Names;
    for (const char *Name : List)
        Names.insert(QString::fromLatin1(Name));
    return Names;
}

using Main_Menu = Menu_Window;
}

TEST_F(Main_Menu, every_item_has_its_name_and_a_handler)
{
    const QList<QAction *> Menu_Items = Main_Menu_Leaves();
    const QList<QAction *> Popup_Items = Popup_Leaves();
    EXPECT_EQ(Names_Of(Menu_Items), Names_Of(Main_Menu_Names));
    EXPECT_EQ(Names_Of(Popup_Items), Names_Of(Popup_Names));
    for (const QAction *A : Menu_Items + Popup_Items)
        EXPECT_GE(Peek::Receivers(A, SIGNAL(triggered(bool))), 1) << A->objectName().toStdString();
    // Connecting twice adds nothing.
    QMap<QString, int> Before;
    for (const QAction *A : Menu_Items + Popup_Items)
        Before.insert(A->objectName(), Peek::Receivers(A, SIGNAL(triggered(bool))));
    Connect_Menu_Commands(Form.get());
    for (const QAction *A : Menu_Items + Popup_Items)
        EXPECT_EQ(Peek::Receivers(A, SIGNAL(triggered(bool))), Before.value(A->objectName())) << A->objectName().toStdString();
}

// Every item run in turn, without and with a catalog: none crashes, none gives more than one message,
// and a window that is not built yet says so by its name.
TEST_F(Main_Menu, every_item_runs_once_and_names_a_missing_window)
{
    QSet<QString> Missing;
    const auto Walk = [&](const char *State) {
        for (QAction *A : Main_Menu_Leaves() + Popup_Leaves()) {
            if (A == Form->mnu_Exit)
                continue;
            SCOPED_TRACE(std::string(State) + " " + A->objectName().toStdString());
            // Each command starts from the default view with the first message current.
            if (Po_List) {
                Reset_View_Option(View_Option);
                Apply_View_Filter();
                Select(1);
            }
            Asked.clear();
            A->trigger();
            EXPECT_LE(Asked.size(), 1) << Asked.join(QStringLiteral(" / ")).toStdString();
            for (const QString &Text : std::as_const(Asked))
                if (Text.contains(QLatin1String("not available")))
                    Missing.insert(Text.section(u'"', 1, 1));
        }
    };
    Walk("without a catalog");
    EXPECT_TRUE(Missing.isEmpty() || !Missing.contains(QStringLiteral("Catalog Properties")))
        << "a command that needs a catalog does nothing without one";
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(1);
    Walk("with a catalog");
    EXPECT_TRUE(Launched.size() >= 1) << "the external editor is started through the launcher";
    std::cout << "Windows not available yet:";
    for (const QString &Name : std::as_const(Missing))
        std::cout << " [" << Name.toStdString() << "]";
    std::cout << std::endl;
}

TEST_F(Main_Menu, states_with_and_without_a_catalog_and_an_entry)
{
    struct Case {
        const char *Name;
        int Catalog; // 0 none, 1 loaded, 2 loaded with entry 2 (fuzzy) current
        QMenu *Tfrm_main::*Menu;
        const char *Item;
        bool Enabled;
        std::optional<bool> Checked;
    };
    const Case Cases[] = {
        {"save without catalog", 0, &Tfrm_main::mnu_File, "mnu_Save", false, {}},
        {"save with catalog", 1, &Tfrm_main::mnu_File, "mnu_Save", true, {}},
        {"export submenu", 0, &Tfrm_main::mnu_File, "mnu_Export", false, {}},
        {"open always", 0, &Tfrm_main::mnu_File, "mnu_Open", true, {}},
        {"go to", 0, &Tfrm_main::mnu_Edit, "mnu_GoTo", false, {}},
        {"find in files always", 0, &Tfrm_main::mnu_Edit, "mnu_Find_In_files", true, {}},
        {"default view ticked", 1, &Tfrm_main::mnu_View, "mnu_view_Hide_Obsolete", true, true},
        {"errors need msgfmt errors", 1, &Tfrm_main::mnu_View, "mnu_View_Error", false, false},
        {"fuzzy present", 1, &Tfrm_main::mnu_View, "mnu_View_Fuzzy", true, false},
        {"modified needs a change", 1, &Tfrm_main::mnu_View, "mnu_View_Modified", false, false},
        {"intro off without catalog", 0, &Tfrm_main::mnu_View, "mnu_Show_Intro", false, {}},
        {"fuzzy management", 2, &Tfrm_main::mnu_Catalog, "mnu_Edit_Fuzzy", true, {}},
        {"obsolete management", 2, &Tfrm_main::mnu_Catalog, "mnu_Edit_Obsolete", true, {}},
        {"removal only for templates", 2, &Tfrm_main::mnu_Catalog, "mnu_Remove_Message", false, {}},
        {"validate", 0, &Tfrm_main::mnu_Catalog, "mnu_Compile", false, {}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Po_List.reset();
        if (C.Catalog >= 1)
            Load(QStringLiteral("mainwindow/menus/catalog.po"));
        if (C.Catalog == 2)
            Select(2);
        QMenu *M = Form.get()->*C.Menu;
        Open(M);
        QAction *A = Item(C.Item);
        if (!A) {
            A = Form->findChild<QMenu *>(QString::fromLatin1(C.Item))->menuAction();
        }
        EXPECT_EQ(A->isEnabled(), C.Enabled);
        if (C.Checked) {
            EXPECT_EQ(A->isChecked(), *C.Checked);
        }
        // Closed, the item takes its shortcut again; the command checks the rule itself.
        Close(M);
        EXPECT_TRUE(A->isEnabled());
        EXPECT_EQ(Command_Enabled(A), C.Enabled);
    }
}

TEST_F(Main_Menu, a_shortcut_of_a_ruled_out_command_does_nothing)
{
    frm_Property = new Tfrm_Property(Form.get());
    Asked.clear();
    Form->mnu_Properties->trigger(); // no catalog: the rule holds it back
    Form->mnu_Show_Intro->trigger();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_TRUE(Modal_Shown.isEmpty());
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Form->mnu_Properties->trigger();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(Modal_Shown, QStringList{QStringLiteral("frm_Property")});
    frm_Property = nullptr; // the main window frees it
}

TEST_F(Main_Menu, recent_files_five_items_missing_ones_disabled)
{
    QStringList Names;
    for (int i = 0; i < 7; ++i) {
        const QString Name = Dir.filePath(QStringLiteral("r%1.po").arg(i));
        // Files 1 and 3 are gone.
        if (i != 1 && i != 3) {
            EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/menus/catalog.po")), Name));
        }
        Names.append(Name);
    }
    Recent_Files = Names;
    Form->Recent_Menu_Dirty = true;
    const auto Items = [this] {
        QList<QAction *> R;
        for (QAction *A : Form->mnu_File->actions())
            if (A->property("Hint").toString() == QLatin1String("|"))
                R.append(A);
        return R;
    };
    Open(Form->mnu_File);
    QList<QAction *> Made = Items();
    ASSERT_EQ(Made.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Made[i]->text(), Names[i]);
        EXPECT_EQ(Made[i]->property("Tag").toLongLong(), i);
        EXPECT_EQ(Made[i]->isEnabled(), i != 1 && i != 3);
    }
    // Above Exit.
    EXPECT_LT(Form->mnu_File->actions().indexOf(Made.last()), Form->mnu_File->actions().indexOf(Form->mnu_Exit));
    Made[2]->trigger();
    EXPECT_EQ(QFileInfo(Current_File), QFileInfo(Names[2]));
    ASSERT_TRUE(Po_List);
    // Opening put the file first; the items are made again, once, the next time the menu opens.
    Open(Form->mnu_File);
    Made = Items();
    ASSERT_EQ(Made.size(), 5);
    EXPECT_EQ(QFileInfo(Made[0]->text()), QFileInfo(Names[2]));
    // A file that went away after the menu was made is ignored.
    QFile::remove(Names[4]);
    const QString Before = Current_File;
    Open_Recent_File(Recent_Files.indexOf(Names[4]));
    EXPECT_EQ(Current_File, Before);
}

TEST_F(Main_Menu, default_project_is_chosen_in_the_projects_folder)
{
    const QString Keep_Dir = QDir::currentPath();
    const QString Project = Foundation::Get_App_Path() + QStringLiteral("projects/p.sml");
    Default_Project.clear();
    Options.Project.Project_File.clear();
    QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
    Open_Answers = {QString()};
    Select_Default_Project();
    EXPECT_TRUE(Default_Project.isEmpty()) << "cancelled: nothing changes";
    EXPECT_TRUE(QDir(Foundation::Get_App_Path() + QStringLiteral("projects")).exists());
    Open_Answers = {Project};
    Select_Default_Project();
    EXPECT_EQ(Default_Project, Project);
    EXPECT_EQ(Options.Project.Project_File, Project);
    EXPECT_EQ(QDir::currentPath(), QDir(Foundation::Get_App_Path() + QStringLiteral("projects")).absolutePath());
    EXPECT_EQ(Form->dlgOpen_Project.InitialDir, Foundation::Get_App_Path() + QStringLiteral("projects"));
    TOptions Read;
    Read.FileName = Options.FileName;
    ASSERT_TRUE(Load_Options(Read));
    // Kept relative to the program folder in the file.
    EXPECT_EQ(QDir(Foundation::Get_App_Path()).absoluteFilePath(Read.Project.Project_File), Project);
    QDir::setCurrent(Keep_Dir);
}

TEST_F(Main_Menu, help_opens_the_page_beside_the_program_when_there)
{
    const QString Page = Foundation::Get_App_Path() + QStringLiteral("docs/index.html");
    QFile::remove(Page);
    Form->mnu_Help_Show->trigger();
    EXPECT_TRUE(Launched.isEmpty());
    ASSERT_TRUE(TestSupport::Write_Bytes(Page, "<html></html>"));
    Form->mnu_Help_Show->trigger();
    ASSERT_EQ(Launched.size(), 1);
    EXPECT_TRUE(Launched[0].Program.endsWith(QLatin1String("docs/index.html")));
    QFile::remove(Page);
}

TEST_F(Main_Menu, view_filter_items_set_one_field)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Form->mnu_View_Fuzzy->trigger();
    EXPECT_TRUE(View_Option.Fuzzy);
    EXPECT_FALSE(View_Option.Hide_Obsolete);
    EXPECT_EQ(Form->g->RowCount(), 2) << "one fuzzy message and the title row";
    Form->mnu_view_Show_All->trigger();
    EXPECT_TRUE(View_Option.Show_All);
    EXPECT_FALSE(View_Option.Fuzzy);
    Open(Form->mnu_View);
    EXPECT_TRUE(Form->mnu_view_Show_All->isChecked());
    EXPECT_FALSE(Form->mnu_View_Fuzzy->isChecked());
}

TEST_F(Main_Menu, export_as_template_saves_a_pot)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    QString Filter;
    Save_Answer.emplace([&](const QString &, const QString &, const QString &Qt_Filter) {
        Filter = Qt_Filter;
        return Dir.filePath(QStringLiteral("out.pot"));
    });
    Answer = uMsgBox::IDYES; // the translations are not saved in a template
    Form->mnu_Sava_As_Pot->trigger();
    EXPECT_TRUE(Filter.startsWith(QLatin1String("GNU Gettext Catalog Template Files"))) << Filter.toStdString();
    const QByteArray Written = TestSupport::Read_Bytes(Dir.filePath(QStringLiteral("out.pot")));
    EXPECT_TRUE(Written.contains("msgid \"Quit\""));
    EXPECT_FALSE(Written.contains("Ouvrir"));
}
