// The main menu and the pop-ups on a real window: the menu bar is its table, every item has its name
// and one handler, the states the menus take when they open, a shortcut through the shown window,
// the recent files, the default project and help.
#include "menu_window.h"

#include "mainwindow/menu_table.h"

#include "catalog/recent_files.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace {
// Reads the protected receiver count of a signal.
struct Peek : QObject {
    static int Receivers(const QObject *O, const char *Signal) { return (O->*(&Peek::receivers))(Signal); }
};

const char *const Popup_Names[] = {
    // pop_Str
    "mnu_Copy", "mnu_Paste", "mnu_Undo", "mnu_Cut", "mnu_Delete", "mnu_SelectAll", "mnu_Rtl", "mnu_WordWrap",
    "mnu_Fuzzy", "mnu_Approved", "mnu_Rejected", "mnu_MsgStr_Font", "mnu_Reset_Zoom", "mnu_Message_Editor_Str",
    "mnu_Tagged_Text_Editor", "mnu_Show_Pretty_Text", "mnu_Tag",
    // pop_g
    "mnu_Grid_Copy", "mnu_Goto_Next_Translated", "mnu_Goto_Next_Untranslated", "mnu_Goto_Next_Fuzzy",
    "mnu_Goto_Next_Approved", "mnu_Goto_Next_Rejected", "mnu_Next_Plural", "mnu_Next_Commented", "mnu_Next_Accelerator",
    "mnu_Next_Error", "mnu_Next_Warning", "mnu_Next_Modified", "mnu_Next_Selected", "mnu_Copy_to_Translation",
    "mnu_Fuzzy_G", "mnu_Approved_G", "mnu_Rejected_G", "mnu_Edit_Message", "mnu_Bu_Segment", "mnu_Show_Pretty_Text_G",
    "mnu_Join_With_Previous", "mnu_Join_With_Next", "mnu_View_Item_in_Po_Source", "mnu_Locat_In_Editor",
    "mnu_Add_to_TM", "mnu_G_Font", "mnu_Bokkmark_Clear",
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

namespace {
// One entry of the menu bar as built, read depth first as a user opens it.
struct TBuilt {
    QString Name, Parent, Text, Shortcut;
    bool Is_Menu = false, Checkable = false, Radio = false, Checked = false, Separator_Before = false;
    QAction *Action = nullptr;
};

void Walk(const QWidget *Owner, const QString &Parent, QList<TBuilt> &Out)
{
    bool Separator = false;
    for (QAction *A : Owner->actions()) {
        if (A->isSeparator()) {
            Separator = true;
            continue;
        }
        if (A->property("Hint").toString() == QLatin1String("|"))  // a recent file, made at run time
            continue;
        TBuilt B;
        B.Name = A->menu() ? A->menu()->objectName() : A->objectName();
        B.Parent = Parent;
        B.Text = A->text();
        B.Shortcut = A->shortcut().toString(QKeySequence::PortableText);
        B.Is_Menu = A->menu() != nullptr;
        B.Checkable = A->isCheckable();
        B.Radio = A->actionGroup() && A->actionGroup()->isExclusive();
        B.Checked = A->isChecked();
        B.Separator_Before = std::exchange(Separator, false);
        B.Action = A;
        Out.append(B);
        if (A->menu())
            Walk(A->menu(), B.Name, Out);
    }
}
}

TEST_F(Main_Menu, the_menu_bar_is_its_table_in_order)
{
    QList<TBuilt> Built;
    Walk(Form->MainMenu1, QString(), Built);
    const std::span<const TMenu_Row> Rows = Main_Menu_Table();
    ASSERT_EQ(Built.size(), qsizetype(Rows.size()));
    for (qsizetype i = 0; i < Built.size(); ++i) {
        const TMenu_Row &Row = Rows[i];
        const TBuilt &B = Built[i];
        SCOPED_TRACE(Row.Name);
        EXPECT_EQ(B.Name, QLatin1String(Row.Name));
        EXPECT_EQ(B.Parent, QLatin1String(Row.Parent));
        EXPECT_EQ(B.Is_Menu, Row.Kind == TMenu_Kind::Menu);
        EXPECT_EQ(B.Text, QString::fromUtf8(Row.Caption) + QLatin1String(Row.Added));
        EXPECT_EQ(B.Text, Menu_Row_Text(Row)) << "no localization loaded: the English source and its addition";
        EXPECT_EQ(B.Shortcut, QLatin1String(Row.Shortcut));
        EXPECT_EQ(B.Checkable, Row.Kind == TMenu_Kind::Check || Row.Kind == TMenu_Kind::Radio);
        EXPECT_EQ(B.Radio, Row.Kind == TMenu_Kind::Radio);
        EXPECT_EQ(B.Checked, Row.Ticked);
        EXPECT_EQ(B.Separator_Before, Row.Separator_Before);
        // The window's member of that name holds the item other code reaches it by.
        EXPECT_EQ(B.Action, Menu_Row_Action(*Form, Row));
        EXPECT_EQ(Find_Menu_Row(B.Name), &Row);
        if (Row.Kind != TMenu_Kind::Menu) {
            EXPECT_NE(Row.Run, nullptr) << "a command without a handler";
        }
    }
    // Six menus on the bar, eight submenus in them and sixty-seven commands.
    const auto Count = [&](auto Test) { return std::count_if(Built.cbegin(), Built.cend(), Test); };
    EXPECT_EQ(Count([](const TBuilt &B) { return B.Is_Menu && B.Parent.isEmpty(); }), 6);
    EXPECT_EQ(Count([](const TBuilt &B) { return B.Is_Menu && !B.Parent.isEmpty(); }), 8);
    EXPECT_EQ(Count([](const TBuilt &B) { return !B.Is_Menu; }), 67);
    QStringList Tops;
    for (QAction *Top : Form->MainMenu1->actions())
        Tops.append(Top->text());
    EXPECT_EQ(Tops, (QStringList{"File", "Edit", "View", "Catalog", "Tools", "&Help"}));
    // The ten filter items are one radio group, the default view ticked.
    EXPECT_EQ(Form->mnu_view_Hide_Obsolete->actionGroup()->actions().size(), 10);
    EXPECT_TRUE(Form->mnu_view_Hide_Obsolete->isChecked());
}

TEST_F(Main_Menu, every_item_has_its_name_and_a_handler)
{
    QList<QAction *> Menu_Items;
    for (const TMenu_Row &Row : Main_Menu_Table())
        if (Row.Kind != TMenu_Kind::Menu)
            Menu_Items.append(Menu_Row_Action(*Form, Row));
    EXPECT_EQ(Main_Menu_Leaves(), Menu_Items);
    const QList<QAction *> Popup_Items = Popup_Leaves();
    EXPECT_EQ(Names_Of(Popup_Items), Names_Of(Popup_Names));
    for (const QAction *A : Menu_Items + Popup_Items)
        EXPECT_GE(Peek::Receivers(A, SIGNAL(triggered(bool))), 1) << A->objectName().toStdString();
    // Connecting twice adds nothing.
    QMap<QString, int> Before;
    for (const QAction *A : Menu_Items + Popup_Items)
        Before.insert(A->objectName(), Peek::Receivers(A, SIGNAL(triggered(bool))));
    Connect_Menu_Commands(Form.get());
    Connect_Main_Menu(Form.get());
    for (const QAction *A : Menu_Items + Popup_Items)
        EXPECT_EQ(Peek::Receivers(A, SIGNAL(triggered(bool))), Before.value(A->objectName()))
            << A->objectName().toStdString();
    // The main menu has one wiring, from its table: the window's own connections are exactly one.
    for (QAction *A : Menu_Items) {
        QObject::disconnect(A, &QAction::triggered, Form.get(), nullptr);
        EXPECT_EQ(Peek::Receivers(A, SIGNAL(triggered(bool))), Before.value(A->objectName()) - 1)
            << A->objectName().toStdString();
    }
}

// Each menu of the bar, opened, gives every row inside it the state of the row's rule; closed, its
// items take their shortcuts again and each command checks the rules itself.
TEST_F(Main_Menu, every_row_takes_its_rule_when_its_menu_opens)
{
    const auto Check = [&](const char *State) {
        SCOPED_TRACE(State);
        const TMenu_Facts Facts = Menu_Facts(Po_List.get());
        for (const TMenu_Row &Row : Main_Menu_Table()) {
            if (*Row.Parent)
                continue;
            QMenu *Menu = Menu_Row_Menu(*Form, Row);
            Open(Menu);
            for (const TMenu_Row &Inner : Main_Menu_Table()) {
                if (&Inner == &Row || Top_Menu_Of(Inner) != QLatin1String(Row.Name))
                    continue;
                SCOPED_TRACE(Inner.Name);
                QAction *A = Menu_Row_Action(*Form, Inner);
                EXPECT_EQ(A->isEnabled(), !Inner.Enabled || Inner.Enabled(Facts));
                if (Inner.Checked) {
                    EXPECT_EQ(A->isChecked(), Inner.Checked(View_Option));
                }
            }
            Close(Menu);
            for (const TMenu_Row &Inner : Main_Menu_Table()) {
                if (&Inner == &Row || Top_Menu_Of(Inner) != QLatin1String(Row.Name))
                    continue;
                SCOPED_TRACE(Inner.Name);
                QAction *A = Menu_Row_Action(*Form, Inner);
                EXPECT_TRUE(A->isEnabled());
                EXPECT_EQ(Command_Enabled(A), Menu_Row_Enabled(Inner, Facts));
            }
        }
    };
    Check("without a catalog");
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Check("with a catalog");
    Select(2);
    Form->mnu_View_Fuzzy->trigger();
    Check("with the fuzzy messages shown");
}

// A shortcut of the table typed into the shown window runs its row's command, and only while the
// row's rule allows it.
TEST_F(Main_Menu, a_shortcut_typed_into_the_window_runs_its_row)
{
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Form->g->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->g->hasFocus(); }, 60000));
    QTest::keyClick(Form->windowHandle(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(Form->g->hasFocus()) << "Find needs a catalog";
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Form->g->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->g->hasFocus(); }, 60000));
    QTest::keyClick(Form->windowHandle(), Qt::Key_F, Qt::ControlModifier);
    // (QTRY_VERIFY would only return from the test on failure: gtest must see the result.)
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Form->txtFind->hasFocus() || Form->txtFind->lineEdit()->hasFocus(); }, 60000));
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
        int Catalog;  // 0 none, 1 loaded, 2 loaded with entry 2 (fuzzy) current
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
    Form->mnu_Properties->trigger();  // no catalog: the rule holds it back
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_TRUE(Modal_Shown.isEmpty());
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Form->mnu_Properties->trigger();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(Modal_Shown, QStringList{QStringLiteral("frm_Property")});
    frm_Property = nullptr;  // the main window frees it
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
        EXPECT_EQ(Made[i]->data().toLongLong(), i);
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

// Help > Help, chosen with the mouse on the shown window, opens the user guide that the build wrote
// beside the program; without a guide there it opens nothing; when nothing could open it (no
// browser), the user is told which page.
TEST_F(Main_Menu, help_opens_the_built_guide_beside_the_program)
{
    const QString Built =
        QFileInfo(QStringLiteral(TARNELO_PROGRAM)).absolutePath() + QStringLiteral("/docs/index.html");
    ASSERT_TRUE(QFileInfo(Built).isFile()) << "the build writes the guide beside the program";
    const QString Page = Foundation::Get_App_Path() + QStringLiteral("docs/index.html");
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    const auto Choose_Help = [this] {
        QMenuBar *Bar = Form->MainMenu1;
        QMenu *Help = Form->mnu_Help;
        const QPoint Title = Bar->mapTo(Form.get(), Bar->actionGeometry(Help->menuAction()).center());
        QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, Title);
        ASSERT_TRUE(QTest::qWaitFor([Help] { return Help->isVisible() && Help->windowHandle(); }, 60000));
        QTest::mouseClick(Help->windowHandle(), Qt::LeftButton, {}, Help->actionGeometry(Form->mnu_Help_Show).center());
        ASSERT_TRUE(QTest::qWaitFor([Help] { return !Help->isVisible(); }, 60000));
    };

    QFile::remove(Page);
    Choose_Help();
    EXPECT_TRUE(Launched.isEmpty());

    ASSERT_TRUE(TestSupport::Write_Bytes(Page, TestSupport::Read_Bytes(Built)));
    Choose_Help();
    ASSERT_EQ(Launched.size(), 1);
    EXPECT_EQ(Launched[0].Kind_Of, Foundation::TLaunch_Request::Open_Url);
    const QString Opened = QUrl(Launched[0].Program).toLocalFile();
    EXPECT_EQ(QFileInfo(Opened).canonicalFilePath(), QFileInfo(Page).canonicalFilePath());
    EXPECT_EQ(TestSupport::Read_Bytes(Opened), TestSupport::Read_Bytes(Built));
    EXPECT_TRUE(Asked.isEmpty());

    Launches.emplace([](const Foundation::TLaunch_Request &) { return false; });
    Choose_Help();
    EXPECT_EQ(Asked, QStringList{Ltr_Isolate(Page) + QStringLiteral(" could not be opened.|No program of the "
                                                                    "desktop could open it.")});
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
    Answer = uMsgBox::IDYES;  // the translations are not saved in a template
    Form->mnu_Sava_As_Pot->trigger();
    EXPECT_TRUE(Filter.startsWith(QLatin1String("GNU Gettext Catalog Template Files"))) << Filter.toStdString();
    const QByteArray Written = TestSupport::Read_Bytes(Dir.filePath(QStringLiteral("out.pot")));
    EXPECT_TRUE(Written.contains("msgid \"Quit\""));
    EXPECT_FALSE(Written.contains("Ouvrir"));
}
