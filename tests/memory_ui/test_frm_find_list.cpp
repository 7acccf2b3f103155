// Find in files driven through the main window's commands: the recent files and the default
// project searched, the questions when there is no project, and a hit opened in the main window
// or in a new copy of the program.
#include "memory_window.h"

#include "catalog/message_text.h"
#include "catalog/recent_files.h"
#include "foundation/launcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Each test starts from copies of two fixture catalogs, a.po and b.po, with no project in the
// options and no default project. The recent list holds B first, then A followed by a tab and more
// text, then a file that does not exist. The first test still finds a hit in A through that second
// entry.
struct Find_Window : Memory_Window {
    QString A, B;
    void SetUp() override
    {
        Memory_Window::SetUp();
        A = Copy(QStringLiteral("memory_ui/find_a.po"), QStringLiteral("a.po"));
        B = Copy(QStringLiteral("memory_ui/find_b.po"), QStringLiteral("b.po"));
        Recent_Files = {B, A + QStringLiteral("\tmore"), Dir.filePath(QStringLiteral("gone.po"))};
        Options.Project.Project_File.clear();
        Default_Project.clear();
    }
    void TearDown() override
    {
        Recent_Files.clear();
        Default_Project.clear();
        Memory_Window::TearDown();
    }
    // The program's own find window, made by Memory_Window::SetUp from the program's table of
    // long-lived windows.
    static Tfrm_Find_List *W() { return frm_Find_List; }
    // Each row becomes its text, '@' and the number kept under Qt::UserRole, as in A + "@8". The
    // new-window test shows a kept 5 passed on as the argument "6".
    static QStringList Listed()
    {
        QStringList Items;
        for (int i = 0; i < W()->lst->count(); ++i)
            Items << W()->lst->item(i)->text() + u'@' + W()->lst->item(i)->data(Qt::UserRole).toString();
        return Items;
    }
    // Writes a small project file at projects/demo.sml in the temporary folder, with one File
    // entry named x for each path, and returns that file's path.
    QString Project_With(const QStringList &Paths)
    {
        QByteArray Text = "Project\n  Last Update\n  Files\n";
        for (const QString &P : Paths)
            Text += "    File = x\n      Path = " + P.toUtf8() + "\n";
        const QString File = Dir.filePath(QStringLiteral("projects/demo.sml"));
        EXPECT_TRUE(TestSupport::Write_Bytes(File, Text));
        return File;
    }
};
}  // namespace

TEST_F(Find_Window, find_in_recent_files_searches_the_find_box_text_and_enter_opens_a_hit_in_the_main_window)
{
    // The main window's find box text is carried into the find window when the command opens it.
    Form->txtFind->setCurrentText(QStringLiteral("fichier"));
    Form->mnu_Find_in_Recent->trigger();
    ASSERT_TRUE(W()->isVisible());
    EXPECT_TRUE(W()->chk_Find_In_Recent->isChecked());
    EXPECT_EQ(Listed().join(" ").toStdString(), QStringList({A + "@8"}).join(" ").toStdString());

    // Enter on the found file opens it, as a double-click and the Open button do.
    W()->activateWindow();
    // Keys go to the active window, so the Return below only reaches the list once the find window
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    W()->lst->setFocus();
    W()->lst->setCurrentRow(0);
    QTest::keyClick(W()->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(Po_List->FileName, A);
    ASSERT_GT(Current_Index, 0);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(Current_Index)), "Enregistrer le FICHIER") << "the main window finds the text";
}

TEST_F(Find_Window, a_new_window_gets_the_file_and_the_line_as_two_arguments)
{
    Form->txtFind->setCurrentText(QStringLiteral("Fermer"));
    Form->mnu_Find_in_Recent->trigger();
    ASSERT_EQ(Listed().join(" ").toStdString(), QStringList({B + "@5"}).join(" ").toStdString());
    W()->chk_Open_in_New_Window->setChecked(true);
    W()->lst->setCurrentRow(0);
    QTest::mouseClick(W()->bt_Open, Qt::LeftButton);
    // Launched records each start the open asked for, so no program actually runs.
    ASSERT_EQ(Launched.size(), 1);
    EXPECT_EQ(Launched[0].Program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(Launched[0].Arguments, QStringList({B, "6"}));
    EXPECT_FALSE(Po_List) << "nothing opened here";
}

TEST_F(Find_Window, cancel_in_the_save_question_opens_nothing)
{
    Load(QStringLiteral("memory_ui/suggest.po"));
    Po_List->Set_Modified(true);
    const QString Open_Now = Po_List->FileName;
    Form->txtFind->setCurrentText(QStringLiteral("Fermer"));
    Form->mnu_Find_in_Recent->trigger();
    W()->lst->setCurrentRow(0);
    // The catalog is marked modified, so opening a hit first asks whether to save; Cancel must
    // leave the current file open.
    Answer = uMsgBox::IDCANCEL;
    QTest::mouseClick(W()->bt_Open, Qt::LeftButton);
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_EQ(Po_List->FileName, Open_Now);
}

TEST_F(Find_Window, enter_in_the_search_box_finds_and_nothing_found_says_so)
{
    Form->mnu_Find_In_files->trigger();
    ASSERT_TRUE(W()->isVisible());
    W()->chk_Find_In_Recent->setChecked(false);
    W()->chk_Find_In_Project->setChecked(false);
    W()->txtFind->setFocus();
    for (const QChar C : QStringLiteral("nowhere"))
        QTest::keyClick(W()->windowHandle(), C.toLatin1());
    EXPECT_EQ(W()->txtFind->text(), "nowhere");
    // Find stays disabled while neither the recent box nor the project box is ticked.
    EXPECT_FALSE(W()->bt_Find->isEnabled()) << "no list ticked";
    W()->chk_Find_In_Recent->setChecked(true);
    EXPECT_TRUE(W()->bt_Find->isEnabled());
    QTest::keyClick(W()->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(W()->lst->count(), 0);
    EXPECT_TRUE(W()->lst->Not_Found);

    W()->txtFind->setText(QStringLiteral("&Close"));
    QTest::keyClick(W()->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(Listed().join(" ").toStdString(), QStringList({B + "@4"}).join(" ").toStdString());
    EXPECT_FALSE(W()->lst->Not_Found);
}

TEST_F(Find_Window, without_a_default_project_no_ends_and_yes_picks_one_to_search)
{
    Form->mnu_Find_In_files->trigger();
    W()->txtFind->setText(QStringLiteral("Ouvrir"));
    W()->chk_Find_In_Recent->setChecked(false);
    W()->chk_Find_In_Project->setChecked(true);
    // A leftover item shows whether the search ran: answering No must leave the list as it was.
    W()->lst->addItem(QStringLiteral("earlier"));
    Answer = uMsgBox::IDNO;
    QTest::mouseClick(W()->bt_Find, Qt::LeftButton);
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_EQ(Asked[0], "There is no default project.|Select a default project?");
    EXPECT_EQ(W()->lst->count(), 1) << "No ends the search";

    // Yes: the project chosen lists its files, a relative one inside the project's folder.
    const QString Project = Project_With({A, QStringLiteral("../b.po"), Dir.filePath("gone.po")});
    Answer = uMsgBox::IDYES;
    // Open_Answers gives the file the open dialog returns when Yes asks the user to pick a
    // project.
    Open_Answers = {Project};
    QTest::mouseClick(W()->bt_Find, Qt::LeftButton);
    EXPECT_EQ(Default_Project, Project);
    // Only A matches "Ouvrir"; the missing gone.po adds no row.
    EXPECT_EQ(Listed().join(" ").toStdString(), QStringList({A + "@5"}).join(" ").toStdString());

    // A project file that is gone: the other question.
    Asked.clear();
    // The project is now the default, so its file being gone leads to a different question than
    // having no project.
    QFile::remove(Project);
    Answer = uMsgBox::IDNO;
    QTest::mouseClick(W()->bt_Find, Qt::LeftButton);
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].startsWith("Project file not found '" + Project + "'|")) << Asked[0].toStdString();
}

TEST_F(Find_Window, a_file_in_the_project_and_the_recent_list_is_listed_twice)
{
    Options.Project.Project_File = Project_With({B});
    Form->txtFind->setCurrentText(QStringLiteral("Close"));
    Form->mnu_Find_in_Project->trigger();
    EXPECT_TRUE(W()->chk_Find_In_Project->isChecked());
    W()->chk_Find_In_Recent->setChecked(true);
    QTest::mouseClick(W()->bt_Find, Qt::LeftButton);
    // The list keeps duplicates: B appears once from the project and once from the recent list,
    // both at 4. A's recent entry has no "Close".
    EXPECT_EQ(Listed().join(" ").toStdString(), QStringList({B + "@4", B + "@4"}).join(" ").toStdString());
    EXPECT_TRUE(Asked.isEmpty());
}

TEST_F(Find_Window, the_default_project_is_found_after_a_start_from_another_folder)
{
    // Chosen in the projects folder; the options keep it relative to the program folder.
    const QString Project = TestSupport::App_Folder() + QStringLiteral("projects/demo.sml");
    ASSERT_TRUE(
        TestSupport::Write_Bytes(Project, "Project\n  Files\n    File = b.po\n      Path = " + B.toUtf8() + "\n"));
    Options.Project.Project_File = Project;
    ASSERT_TRUE(QDir().mkpath(TestSupport::App_Folder() + QStringLiteral("user")));
    // Save_Options writes under the program folder's user folder, which the line above creates.
    ASSERT_TRUE(Save_Options(Options));
    // The next start reads them back, run from another folder.
    Set_Default_Options(Options);
    ASSERT_TRUE(Load_Options(Options));
    // The saved path is kept relative to the program folder, so the reload gives back only
    // "projects/demo.sml".
    ASSERT_EQ(Options.Project.Project_File.toStdString(), "projects/demo.sml");
    const QString Was = QDir::currentPath();
    // With the working folder moved to the temporary folder, the relative project path is only
    // found if the code resolves it from the program folder.
    ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    Form->txtFind->setCurrentText(QStringLiteral("Close"));
    Form->mnu_Find_in_Project->trigger();
    // The working folder is restored before the checks, so a failing check cannot leave the tests
    // running from the temporary folder.
    QDir::setCurrent(Was);
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
    EXPECT_EQ(Listed().join(" ").toStdString(), (B + "@4").toStdString());
    // The project was written into the program folder, outside the temporary folder, so it has to
    // be removed here.
    QFile::remove(Project);
}
