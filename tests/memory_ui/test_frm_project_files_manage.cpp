// The project manager opened through the main window's command: projects listed and loaded, files
// added by folder, dialog and drop, counts against msgfmt, removals, backups, the default project,
// and opening a file from the grid.
#include "memory_window.h"

#include "common/small_disk.h"

#include "dialogs/chart_stat.h"
#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/sml_document.h"
#include "foundation/ui/file_dialog.h"
#include "mainwindow/app_local.h"
#include "mainwindow/main_state.h"
#include "memory/ui/frm_project_files_manage.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <system_error>

inline void PrintTo(const QString &S, std::ostream *Out) { *Out << '"' << S.toStdString() << '"'; }

namespace {
QByteArray Catalog(int Translated, int Fuzzy, int Untranslated)
{
    QByteArray T = "msgid \"\"\nmsgstr \"\"\n\"Language-Team: French\\n\"\n\"Language: fr\\n\"\n"
                   "\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                   "\"Content-Transfer-Encoding: 8bit\\n\"\n\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n\n";
    int N = 0;
    for (int I = 0; I < Translated; ++I, ++N)
        T += "msgid \"m" + QByteArray::number(N) + "\"\nmsgstr \"t\"\n\n";
    for (int I = 0; I < Fuzzy; ++I, ++N)
        T += "#, fuzzy\nmsgid \"m" + QByteArray::number(N) + "\"\nmsgstr \"t\"\n\n";
    for (int I = 0; I < Untranslated; ++I, ++N)
        T += "msgid \"m" + QByteArray::number(N) + "\"\nmsgstr \"\"\n\n";
    return T;
}

struct Project_Window : Memory_Window {
    QString Projects;
    void SetUp() override
    {
        Memory_Window::SetUp();
        Projects = Foundation::Get_App_Path() + "projects";
        QDir(Projects).removeRecursively();
        QDir().mkpath(Projects);
        frm_Project_Files_Manage = new Tfrm_Project_Files_Manage();
    }
    void TearDown() override
    {
        delete frm_Project_Files_Manage;
        frm_Project_Files_Manage = nullptr;
        QDir(Projects).removeRecursively();
        Memory_Window::TearDown();
    }
    static Tfrm_Project_Files_Manage *W() { return frm_Project_Files_Manage; }
    void Open_Window()
    {
        Form->mnu_Project_Manager->trigger();
        ASSERT_TRUE(W()->isVisible());
    }
    QString Write(const QString &Name, const QByteArray &Bytes)
    {
        const QString Path = Dir.filePath(Name);
        EXPECT_TRUE(TestSupport::Write_Bytes(Path, Bytes));
        return Path;
    }
    // The cell of a data column by its title, wherever the column stands.
    static QString Cell(const char *Title, int Row) { return W()->g->Cells(W()->Col_Of(Title), Row); }
    static QStringList Files_Shown()
    {
        QStringList Out;
        for (int R = 1; R < W()->g->RowCount(); ++R)
            Out << Cell("Folder", R);
        return Out;
    }
    static void Key(int K, Qt::KeyboardModifiers M = Qt::NoModifier)
    {
        QTest::keyClick(W()->windowHandle(), Qt::Key(K), M);
    }
};

qint64 Msgfmt_Total(const QString &File, qint64 *Translated)
{
    QProcess P;
    P.start("msgfmt", {"--statistics", "-o", "/dev/null", File});
    P.waitForFinished();
    const QString Out = QString::fromUtf8(P.readAllStandardError());
    qint64 Sum = 0;
    for (const char *W : {"translated", "fuzzy", "untranslated"}) {
        const auto M = QRegularExpression(QStringLiteral("(\\d+) %1").arg(QLatin1String(W))).match(Out);
        const qint64 N = M.hasMatch() ? M.captured(1).toLongLong() : 0;
        if (QLatin1String(W) == QLatin1String("translated"))
            *Translated = N;
        Sum += N;
    }
    return Sum;
}
}  // namespace

TEST_F(Project_Window, add_folder_counts_like_msgfmt_saves_and_refreshes_changed_files)
{
    // An empty project named through the new-project command.
    Save_Answer.emplace([this](const QString &, const QString &, const QString &) { return Projects + "/demo"; });
    Open_Window();
    EXPECT_EQ(W()->lst_Projects->count(), 0);
    W()->mnu_New_Project->trigger();
    EXPECT_EQ(W()->Project.FileName, Projects + "/demo.sml");
    ASSERT_EQ(W()->lst_Projects->count(), 1);

    Write("src/b/x.pot", Catalog(0, 0, 4));
    Write("src/a.po", Catalog(5, 1, 2));
    Write("src/b/c.po", Catalog(3, 0, 0));
    Write("src/b/d.po", Catalog(0, 2, 7));
    Write("src/y.pot", Catalog(0, 0, 1));
    Folder_Answer = Dir.filePath("src");
    W()->mnu_Add_Folder->trigger();
    EXPECT_EQ(Files_Shown(),
              QStringList({Dir.filePath("src/a.po"), Dir.filePath("src/b/c.po"), Dir.filePath("src/b/d.po"),
                           Dir.filePath("src/y.pot"), Dir.filePath("src/b/x.pot")}))
        << "catalogs first, then templates";
    qint64 Sum = 0, Sum_Translated = 0;
    for (int R = 1; R <= 5; ++R) {
        qint64 Translated = 0;
        const qint64 Total = Msgfmt_Total(Cell("Folder", R), &Translated);
        EXPECT_EQ(Cell("Total", R), QString::number(Total)) << R;
        EXPECT_EQ(Cell("Translated", R), QString::number(Translated)) << R;
        Sum += Total, Sum_Translated += Translated;
    }
    EXPECT_EQ(W()->lbl_Files_Count->text(), "5");
    EXPECT_EQ(W()->lbl_Msg_Total->text(), QString::number(Sum));
    EXPECT_EQ(Chart_Stats[Chart_Total].Count, Sum) << "the chart shows the totals";
    EXPECT_EQ(Chart_Stats[Chart_Translated].Count, Sum_Translated);
    EXPECT_EQ(TProject::CreateFromFile(W()->Project.FileName).Files.size(), 5) << "saved at once";

    // A file changed on disk is counted again by the update, totals and chart too, with the
    // progress shown meanwhile and gone afterwards.
    Write("src/a.po", Catalog(40, 0, 0));
    QSignalSpy Progress(W()->prg_Stats, &QProgressBar::valueChanged);
    W()->mnu_Update->trigger();
    ASSERT_FALSE(Progress.isEmpty());
    EXPECT_EQ(Progress.last().at(0).toInt(), 5);
    EXPECT_FALSE(W()->prg_Stats->isVisible());
    EXPECT_EQ(Cell("Total", 1), "40");
    EXPECT_EQ(Chart_Stats[Chart_Total].Count, Sum - 8 + 40);

    // Reopening the window reads the saved project again.
    W()->close();
    Open_Window();
    EXPECT_EQ(W()->txt_Project_Path->text(), Projects + "/demo.sml");
    EXPECT_EQ(Cell("Total", 1), "40");
}

TEST_F(Project_Window, removing_a_file_keeps_the_other_indexes_and_saves_without_it)
{
    const QString A = Write("a.po", Catalog(1, 0, 9)), B = Write("b.po", Catalog(2, 0, 0)), C = Dir.filePath("gone.po");
    TProject P;
    P.FileName = Projects + "/p.sml";
    for (const QString &F : {A, B, C}) {
        TFileStat S;
        Compute_File_Stat(F, S);
        P.Files.append(S);
    }
    ASSERT_TRUE(P.Save());
    Open_Window();
    ASSERT_EQ(Files_Shown(), QStringList({A, B, C}));
    EXPECT_TRUE(W()->mnu_Remove_Non_existent_Files->isEnabled());

    // The user moves the "Folder" column: rows still name their own file.
    W()->g->MoveColumn(W()->Col_Of("Folder"), 1);
    EXPECT_EQ(Cell("Folder", 2), B);

    Click_Cell(W()->g, 2, 1);
    Answer = uMsgBox::IDNO;
    Key(Qt::Key_Delete);
    EXPECT_EQ(Files_Shown().size(), 3) << "No keeps the file";
    Answer = uMsgBox::IDYES;
    Key(Qt::Key_Delete);
    EXPECT_EQ(Files_Shown(), QStringList({B, C}));
    EXPECT_EQ(W()->g->Cells(0, 1), "1") << "the index of a record does not move";
    EXPECT_EQ(W()->lbl_Files_Count->text(), "2");
    QStringList Saved;
    TProject::CreateFromFile(P.FileName).ListFiles(Saved);
    EXPECT_EQ(Saved, QStringList({B, C}));

    W()->mnu_Remove_Non_existent_Files->trigger();
    EXPECT_EQ(Files_Shown(), QStringList({B}));
    EXPECT_FALSE(W()->mnu_Remove_Non_existent_Files->isEnabled());
    Saved.clear();
    TProject::CreateFromFile(P.FileName).ListFiles(Saved);
    EXPECT_EQ(Saved, QStringList({B}));
}

TEST_F(Project_Window, a_vanished_project_shows_empty_and_is_never_filled_with_the_previous_one)
{
    const QString A = Write("a.po", Catalog(1, 0, 0));
    TProject P;
    P.FileName = Projects + "/a.sml";
    P.Files.append(TFileStat());
    Compute_File_Stat(A, P.Files[0]);
    ASSERT_TRUE(P.Save());
    P.FileName = Projects + "/b.sml";
    ASSERT_TRUE(P.Save());
    Open_Window();
    ASSERT_EQ(Files_Shown(), QStringList({A}));
    QFile::remove(Projects + "/b.sml");
    Asked.clear();
    const QRect Item = W()->lst_Projects->visualItemRect(W()->lst_Projects->item(1));
    QTest::mouseClick(W()->lst_Projects->viewport(), Qt::LeftButton, {}, Item.center());
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked.value(0).contains("b.sml"));
    EXPECT_EQ(Files_Shown(), QStringList({QString()}));
    EXPECT_EQ(W()->lbl_Files_Count->text(), "0");
    W()->mnu_Remove_Non_existent_Files->trigger();  // any saving command
    EXPECT_TRUE(TProject::CreateFromFile(Projects + "/b.sml").Files.isEmpty());
}

TEST_F(Project_Window, files_added_to_an_unnamed_project_are_kept_or_let_go_on_a_question)
{
    const QString A = Write("a.po", Catalog(1, 0, 0));
    Open_Window();
    for (const int Reply : {uMsgBox::IDYES, uMsgBox::IDNO}) {
        SCOPED_TRACE(Reply);
        W()->Project = TProject();
        W()->Fill_Grid();
        const QString Name = Projects + (Reply == uMsgBox::IDYES ? "/kept.sml" : "/dropped.sml");
        Save_Answer.emplace([&](const QString &, const QString &, const QString &) { return Name; });
        File_Answers = {A};
        Answer = Reply;
        Asked.clear();
        W()->mnu_Add_Files->trigger();
        EXPECT_EQ(Asked.size(), 1) << "never silently";
        EXPECT_EQ(W()->Project.FileName, Name);
        EXPECT_EQ(TProject::CreateFromFile(Name).Files.size(), Reply == uMsgBox::IDYES ? 1 : 0);
    }
}

// A file the reader takes for no project (its first line damaged) is copied aside as ".bad" when it
// is shown, so the next change, which writes a project in its place, loses none of its records.
TEST_F(Project_Window, a_file_that_is_no_project_is_kept_aside_before_a_change_writes_over_it)
{
    const QString A = Write("a.po", Catalog(1, 0, 0)), B = Write("b.po", Catalog(0, 1, 0));
    TProject P;
    P.FileName = Projects + "/damaged.sml";
    P.Files.append(TFileStat());
    Compute_File_Stat(A, P.Files[0]);
    ASSERT_TRUE(P.Save());
    QByteArray Damaged = TestSupport::Read_Bytes(P.FileName);
    Damaged.replace(Damaged.indexOf("Project"), 7, "Projekt");
    ASSERT_TRUE(TestSupport::Write_Bytes(P.FileName, Damaged));

    Open_Window();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_EQ(Asked[0], "The file is not a project file:|" + P.FileName +
                            "\n\nThe file as it was is kept as damaged.sml.bad.");
    EXPECT_EQ(TestSupport::Read_Bytes(P.FileName + ".bad"), Damaged);
    File_Answers = {B};
    W()->mnu_Add_Files->trigger();
    QStringList Saved;
    TProject::CreateFromFile(P.FileName).ListFiles(Saved);
    EXPECT_EQ(Saved, QStringList({B}));
    EXPECT_EQ(TestSupport::Read_Bytes(P.FileName + ".bad"), Damaged);
    EXPECT_EQ(W()->lst_Projects->count(), 1) << "the copy is no project of the list";
}

// A project file that can not be written: one message in the program's box, however many saves the
// command would make, and the window goes on showing the project it had, not one without a file.
TEST_F(Project_Window, a_project_that_can_not_be_written_is_told_once_and_never_shown_as_saved)
{
    uParser::Set_Error_Report(
        [](const QString &Text, const QString &Caption) { uMsgBox::Show_System_Error(Text, Caption); });
    const QString A = Write("a.po", Catalog(1, 0, 0));
    // A file where the project's folder should be.
    Write("blocker", "a file, not a folder");
    const QString Name = Dir.filePath("blocker/new.sml");
    Open_Window();
    Save_Answer.emplace([&](const QString &, const QString &, const QString &) { return Name; });
    File_Answers = {A};
    Answer = uMsgBox::IDYES;  // keep the added file in the new project
    Asked.clear();
    W()->mnu_Add_Files->trigger();
    uParser::Set_Error_Report(nullptr);
    ASSERT_EQ(Asked.size(), 2) << Asked.join("\n").toStdString();
    EXPECT_TRUE(Asked[0].startsWith("Keep the added files in the project?"));
    EXPECT_TRUE(Asked[1].startsWith("Can not save the file:\n" + Name + "\n")) << Asked[1].toStdString();
    EXPECT_TRUE(W()->Project.FileName.isEmpty());
    EXPECT_TRUE(W()->txt_Project_Path->text().isEmpty());
    EXPECT_EQ(Files_Shown(), QStringList({A}));
    EXPECT_EQ(W()->lst_Projects->count(), 0);
    EXPECT_FALSE(QFileInfo::exists(Name));
}

// A project write that fails (here on a full disk) leaves the window showing the project as it is on
// disk, whichever command wrote: no file listed or counted that the project lacks, none gone that
// it keeps, and the counts of the file as saved.
TEST_F(Project_Window, after_a_failed_write_the_window_shows_the_project_on_disk)
{
    TestSupport::TSmall_Disk Disk;
    ASSERT_TRUE(Disk.Valid());
    const QString A = Write("a.po", Catalog(1, 0, 0)), B = Write("b.po", Catalog(2, 0, 1));
    const QString C = Write("c.po", Catalog(0, 0, 3));
    Write("more/d.po", Catalog(4, 0, 0));
    // The projects folder lies on the small disk.
    QDir(Projects).removeRecursively();
    ASSERT_TRUE(QFile::link(Disk.Folder(), Projects));
    const struct {
        const char *Name;
        std::function<void()> Command;
    } Cases[] = {
        {"Add Files",
         [&] {
             File_Answers = {C};
             W()->mnu_Add_Files->trigger();
         }},
        {"Add Folder",
         [&] {
             Folder_Answer = Dir.filePath("more");
             W()->mnu_Add_Folder->trigger();
         }},
        {"Remove File",
         [&] {
             Click_Cell(W()->g, 2, 1);
             Answer = uMsgBox::IDYES;
             W()->mnu_Remove_File->trigger();
         }},
        {"Remove All",
         [&] {
             Answer = uMsgBox::IDOK;
             W()->mnu_Remove_All->trigger();
         }},
        {"Update",
         [&] {
             Write("a.po", Catalog(7, 0, 0));
             W()->mnu_Update->trigger();
         }},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Write("a.po", Catalog(1, 0, 0));
        TProject P;
        P.FileName = Projects + "/p.sml";
        for (const QString &F : {A, B}) {
            TFileStat S;
            Compute_File_Stat(F, S);
            P.Files.append(S);
        }
        // Made anew: a project never read writes over no file.
        QFile::remove(P.FileName);
        ASSERT_TRUE(P.Save());
        Open_Window();
        ASSERT_EQ(Files_Shown(), QStringList({A, B}));
        ASSERT_TRUE(Disk.Leave_Room(0));
        Asked.clear();
        Case.Command();
        Disk.Make_Room();
        EXPECT_FALSE(Asked.isEmpty()) << "the failed write is told";
        const TProject On_Disk = TProject::CreateFromFile(P.FileName);
        QStringList Saved;
        On_Disk.ListFiles(Saved);
        EXPECT_EQ(Saved, QStringList({A, B}));
        EXPECT_EQ(Files_Shown(), Saved);
        EXPECT_EQ(W()->lbl_Files_Count->text(), "2");
        EXPECT_EQ(W()->lbl_Msg_Total->text(), "4");
        EXPECT_EQ(Cell("Total", 1), "1");
        W()->close();
    }
}

// A project another program changed since the window read it is never written over unseen: every
// save asks whether to reload it, overwrite it or cancel. Cancel keeps the window's list and the
// file's, and the next change asks again; Overwrite writes the window's; Reload shows the file's.
TEST_F(Project_Window, every_save_over_a_project_changed_since_it_was_read_asks_first)
{
    const QString A = Write("a.po", Catalog(1, 0, 0)), B = Write("b.po", Catalog(2, 0, 0));
    const QString C = Write("c.po", Catalog(3, 0, 0)), D = Write("d.po", Catalog(4, 0, 0));
    TProject P;
    P.FileName = Projects + "/p.sml";
    P.Files = {TFileStat()};
    Compute_File_Stat(A, P.Files[0]);
    ASSERT_TRUE(P.Save());
    Open_Window();
    ASSERT_EQ(Files_Shown(), QStringList({A}));
    const auto Theirs_Adds = [&](const QString &File) {
        TProject Other = TProject::CreateFromFile(P.FileName);
        Other.Files.append(TFileStat());
        Compute_File_Stat(File, Other.Files.last());
        EXPECT_TRUE(Other.Save());
        return TestSupport::Read_Bytes(P.FileName);
    };
    const auto Asked_About_The_Change = [&] {
        return !Asked.isEmpty() && Asked.last().contains("changed by another program since it was read") &&
               Asked.last().contains("Do you want to reload it?") && Asked.last().contains(P.FileName);
    };
    const QByteArray Theirs = Theirs_Adds(B);
    for (const QString &Added : {C, D}) {
        SCOPED_TRACE(Added.toStdString());
        Asked.clear();
        Answers = {uMsgBox::IDCANCEL};
        File_Answers = {Added};
        W()->mnu_Add_Files->trigger();
        EXPECT_TRUE(Asked_About_The_Change()) << Asked.join("\n").toStdString();
        EXPECT_EQ(TestSupport::Read_Bytes(P.FileName), Theirs);
        EXPECT_EQ(Files_Shown().last(), Added);
    }
    EXPECT_EQ(Files_Shown(), QStringList({A, C, D}));
    // Overwrite: the window's list is written.
    Asked.clear();
    Answers = {uMsgBox::IDNO};
    File_Answers = {B};
    W()->mnu_Add_Files->trigger();
    EXPECT_TRUE(Asked_About_The_Change());
    QStringList Saved;
    TProject::CreateFromFile(P.FileName).ListFiles(Saved);
    EXPECT_EQ(Saved, QStringList({A, C, D, B}));

    // Reload: the window shows what the other program wrote, and writes nothing.
    const QByteArray Again = Theirs_Adds(Write("e.po", Catalog(1, 0, 0)));
    Answers = {uMsgBox::IDYES, uMsgBox::IDYES};  // remove the file, then Reload
    Asked.clear();
    Click_Cell(W()->g, 2, 1);
    W()->mnu_Remove_File->trigger();
    EXPECT_TRUE(Asked_About_The_Change());
    EXPECT_EQ(TestSupport::Read_Bytes(P.FileName), Again);
    EXPECT_EQ(Files_Shown(), QStringList({A, C, D, B, Dir.filePath("e.po")}));
}

// Cancel at the question about another program's change keeps the window's change: the title says
// it is not saved, and closing the window or showing another project asks first. No keeps the
// window and the change; Yes lets it go.
TEST_F(Project_Window, a_change_kept_at_the_outside_change_question_is_asked_about_before_it_is_let_go)
{
    const QString A = Write("a.po", Catalog(1, 0, 0)), B = Write("b.po", Catalog(2, 0, 0));
    const QString C = Write("c.po", Catalog(3, 0, 0));
    TProject P, Q;
    P.FileName = Projects + "/p.sml";
    P.Files = {TFileStat()};
    Compute_File_Stat(A, P.Files[0]);
    ASSERT_TRUE(P.Save());
    Q.FileName = Projects + "/q.sml";
    ASSERT_TRUE(Q.Save());
    Open_Window();
    ASSERT_EQ(W()->Project.FileName, P.FileName);
    EXPECT_EQ(W()->windowTitle(), QStringLiteral("Project Manager"));
    // Another program adds B; the window's Add Files of C meets it, and the user cancels.
    TProject Other = TProject::CreateFromFile(P.FileName);
    Other.Files.append(TFileStat());
    Compute_File_Stat(B, Other.Files.last());
    ASSERT_TRUE(Other.Save());
    const QByteArray Theirs = TestSupport::Read_Bytes(P.FileName);
    Answers = {uMsgBox::IDCANCEL};
    File_Answers = {C};
    W()->mnu_Add_Files->trigger();
    ASSERT_FALSE(Asked.isEmpty());
    ASSERT_TRUE(Asked.last().contains("changed by another program since it was read")) << Asked.last().toStdString();
    EXPECT_EQ(Files_Shown(), QStringList({A, C}));
    EXPECT_EQ(W()->windowTitle(), QStringLiteral("Project Manager - Modified"));

    const auto Asked_To_Let_Go = [&] {
        return !Asked.isEmpty() && Asked.last().startsWith("The project holds changes that are not saved.") &&
               Asked.last().contains(P.FileName);
    };
    // Another project, clicked in the list: No stays on this one.
    Asked.clear();
    Answers = {uMsgBox::IDNO};
    QListWidget *L = W()->lst_Projects;
    QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, L->visualItemRect(L->item(1)).center());
    EXPECT_TRUE(Asked_To_Let_Go()) << Asked.join("\n").toStdString();
    EXPECT_EQ(W()->Project.FileName, P.FileName);
    EXPECT_EQ(L->currentRow(), 0);
    EXPECT_EQ(Files_Shown(), QStringList({A, C}));
    // Close: No keeps the window and the change.
    Asked.clear();
    Answers = {uMsgBox::IDNO};
    QTest::mouseClick(W()->bt_Close, Qt::LeftButton);
    EXPECT_TRUE(Asked_To_Let_Go()) << Asked.join("\n").toStdString();
    EXPECT_TRUE(W()->isVisible());
    EXPECT_EQ(Files_Shown(), QStringList({A, C}));
    // Yes lets it go: the file keeps the other program's project.
    Asked.clear();
    Answers = {uMsgBox::IDYES};
    QTest::mouseClick(W()->bt_Close, Qt::LeftButton);
    EXPECT_TRUE(Asked_To_Let_Go()) << Asked.join("\n").toStdString();
    EXPECT_FALSE(W()->isVisible());
    EXPECT_EQ(TestSupport::Read_Bytes(P.FileName), Theirs);
    // Shown again, the window has nothing left to ask about.
    Open_Window();
    EXPECT_EQ(W()->windowTitle(), QStringLiteral("Project Manager"));
    Asked.clear();
    QTest::mouseClick(W()->bt_Close, Qt::LeftButton);
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join("\n").toStdString();
}

// Add Files through Qt's own dialog, answered with the keyboard: two files chosen at once (the name
// box lists them quoted, as selecting two rows does) are both added; a file whose name holds a
// double quote, typed alone, is added whole.
TEST_F(Project_Window, add_files_adds_every_file_chosen_at_once_in_the_real_dialog)
{
    const QString A = Write("a.po", Catalog(1, 0, 0));
    const QString B = Write("b.po", Catalog(0, 1, 0));
    const QString Quoted = Write("c\"d.po", Catalog(0, 0, 1));
    Save_Answer.emplace([this](const QString &, const QString &, const QString &) { return Projects + "/p.sml"; });
    Open_Window();
    W()->mnu_New_Project->trigger();
    Choices.reset();
    const struct Case {
        const char *What;
        QString Typed;
        QStringList Added;
    } Cases[] = {
        {"two files at once", u'"' + A + QStringLiteral("\" \"") + B + u'"', {A, B}},
        {"one name holding a double quote", Quoted, {Quoted}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        W()->Project.Files.clear();
        W()->Fill_Grid();
        Asked.clear();
        const auto Sent = Type_In_Next_File_Dialog(C.Typed);
        W()->mnu_Add_Files->trigger();
        ASSERT_TRUE(*Sent);
        EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
        EXPECT_EQ(Files_Shown().join(u'|').toStdString(), C.Added.join(u'|').toStdString());
        EXPECT_EQ(TProject::CreateFromFile(Projects + "/p.sml").Files.size(), C.Added.size()) << "saved";
    }
}

TEST_F(Project_Window, backup_drop_default_project_and_opening_a_file_by_menu_and_by_enter)
{
    const QString A = Write("po/fr/a.po", Catalog(3, 0, 1)), B = Write("po/de/b.po", Catalog(2, 0, 0));
    TProject P;
    P.FileName = Projects + "/p.sml";
    ASSERT_TRUE(P.Save());
    Open_Window();

    // Dropping a folder and a missing name adds nothing; two catalogs fill rows 1 and 2.
    const auto Drop = [](const QStringList &Names) {
        QMimeData Data;
        QList<QUrl> Urls;
        for (const QString &N : Names)
            Urls << QUrl::fromLocalFile(N);
        Data.setUrls(Urls);
        QWidget *Target = W()->g->viewport();
        QDragEnterEvent Enter(QPoint(20, 20), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Target, &Enter);
        ASSERT_TRUE(Enter.isAccepted());
        QDropEvent Event(QPointF(20, 20), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Target, &Event);
    };
    Drop({Dir.filePath("po"), Dir.filePath("none.po")});
    EXPECT_EQ(Files_Shown(), QStringList({QString()}));
    Drop({A, B});
    EXPECT_EQ(Files_Shown(), QStringList({A, B}));
    EXPECT_EQ(W()->g->Row(), 1);
    EXPECT_EQ(TProject::CreateFromFile(P.FileName).Files.size(), 2);

    // A backup keeps the tree; a second one replaces the first.
    QTemporaryDir Backup;
    Folder_Answer = Backup.path();
    W()->mnu_Backup->trigger();
    const QString Copy = QDir::cleanPath(Backup.path() + "/" + A);
    EXPECT_EQ(TestSupport::Read_Bytes(Copy), TestSupport::Read_Bytes(A));
    Write("po/fr/a.po", "changed");
    W()->mnu_Backup->trigger();
    EXPECT_EQ(TestSupport::Read_Bytes(Copy), "changed");
    Write("po/fr/a.po", Catalog(3, 0, 1));

    W()->mnu_Set_As_Current->trigger();
    EXPECT_EQ(Default_Project, P.FileName);
    EXPECT_EQ(Options.Project.Project_File, P.FileName);
    EXPECT_TRUE(W()->lst_Projects->item(0)->font().bold());

    // Right-click row 2 (not current), then open it here and in a new copy of the program.
    Click_Cell(W()->g, 3, 2, Qt::RightButton);
    W()->pop_g->close();
    EXPECT_EQ(W()->g->Row(), 2);
    EXPECT_EQ(W()->txt_Path->text(), B);
    W()->mnu_Open->trigger();
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(Po_List->FileName, B);
    EXPECT_TRUE(W()->isVisible());
    Launched.clear();
    W()->mnu_Open_in_Window->trigger();
    ASSERT_EQ(Launched.size(), 1);
    EXPECT_EQ(Launched[0].Arguments, QStringList({B}));
    // Enter on a row opens its file in a new copy of the program, as a double-click does.
    W()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    W()->g->setFocus();
    W()->g->SetRow(1);
    Launched.clear();
    QTest::keyClick(W()->windowHandle(), Qt::Key_Return);
    ASSERT_EQ(Launched.size(), 1) << "Enter on the first file opened nothing";
    EXPECT_EQ(Launched[0].Arguments.value(0), A);
    EXPECT_EQ(Po_List->FileName, B) << "the main window keeps its catalog";
}

// The project shown is held as the open catalog is: an export can not replace it while it shows,
// and can once the window is closed. A backup into a folder that can not take the files says how
// many it copied and why each other was not.
TEST_F(Project_Window, the_project_shown_is_held_and_a_backup_says_what_it_could_not_copy)
{
    const QString A = Write("po/fr/a.po", Catalog(3, 0, 1));
    TProject P;
    P.FileName = Projects + "/p.sml";
    TFileStat Stat;
    Stat.Path = A;
    P.Files = {Stat};
    ASSERT_TRUE(P.Save());
    const QByteArray Saved = TestSupport::Read_Bytes(P.FileName);
    Open_Window();
    ASSERT_EQ(W()->txt_Project_Path->text(), P.FileName);

    QString Reason;
    EXPECT_FALSE(uCommon::Write_File(P.FileName, uWrite_Door::TKind::Other,
                                     uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), "export",
                                     &Reason));
    EXPECT_TRUE(Reason.contains("the Project Manager shows")) << Reason.toStdString();
    EXPECT_EQ(TestSupport::Read_Bytes(P.FileName), Saved);

    QTemporaryDir Backup;
    const QString Top = QDir::cleanPath(A).section(u'/', 1, 1);
    ASSERT_TRUE(TestSupport::Write_Bytes(Backup.filePath(Top), "a file where a folder goes"));
    Folder_Answer = Backup.path();
    Asked.clear();
    W()->mnu_Backup->trigger();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked.first().startsWith("0 files copied to:|")) << Asked.first().toStdString();
    EXPECT_TRUE(Asked.first().contains(A)) << Asked.first().toStdString();
    EXPECT_TRUE(Asked.first().contains(QString::fromLocal8Bit(std::generic_category().message(ENOTDIR))))
        << Asked.first().toStdString();

    W()->close();
    EXPECT_TRUE(uCommon::Write_File(P.FileName, uWrite_Door::TKind::Other,
                                    uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), "export", &Reason))
        << Reason.toStdString();
}

// A backup says how many files it copied in words that agree with the number: one file has words
// of its own, and Arabic words every other count so that it agrees with it.
TEST_F(Project_Window, a_backup_counts_its_files_in_words_that_agree_with_the_number)
{
    const struct {
        int Files;
        const char *English, *Arabic;
    } Cases[] = {
        {1, "1 file copied to:", "\u0646\u064f\u0633\u062e \u0645\u0644\u0641 \u0648\u0627\u062d\u062f \u0625\u0644\u0649:"},
        {2, "2 files copied to:", "\u0639\u062f\u062f \u0627\u0644\u0645\u0644\u0641\u0627\u062a \u0627\u0644\u0645\u0646\u0633\u0648\u062e\u0629: 2\u060c \u0625\u0644\u0649:"},
        {5, "5 files copied to:", "\u0639\u062f\u062f \u0627\u0644\u0645\u0644\u0641\u0627\u062a \u0627\u0644\u0645\u0646\u0633\u0648\u062e\u0629: 5\u060c \u0625\u0644\u0649:"},
    };
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    for (const bool Arabic : {false, true}) {
        ASSERT_TRUE(Apply_Localization(
            Arabic ? Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local") : QString()) || !Arabic);
        for (const auto &C : Cases) {
            SCOPED_TRACE(std::to_string(C.Files) + (Arabic ? " in Arabic" : ""));
            TProject P;
            P.FileName = Projects + "/count.sml";
            for (int I = 0; I < C.Files; ++I) {
                TFileStat S;
                S.Path = Write(QStringLiteral("count/%1.po").arg(I), Catalog(1, 0, 0));
                P.Files.append(S);
            }
            // Made anew: a project never read writes over no file.
            QFile::remove(P.FileName);
            ASSERT_TRUE(P.Save());
            Open_Window();
            QTemporaryDir Backup;
            Folder_Answer = Backup.path();
            Asked.clear();
            W()->mnu_Backup->trigger();
            ASSERT_EQ(Asked.size(), 1);
            const QString Words = QString::fromUtf8(Arabic ? C.Arabic : C.English);
            EXPECT_TRUE(Asked.first().startsWith(Words + u'|')) << Asked.first().toStdString();
            W()->close();
        }
    }
    Apply_Localization(QString());
}

TEST_F(Project_Window, deleting_projects_loads_a_neighbour_and_remove_all_asks_first)
{
    const QString A = Write("a.po", Catalog(1, 0, 0));
    for (const char *N : {"p1", "p2", "p3"}) {
        TProject P;
        P.FileName = Projects + "/" + N + ".sml";
        P.Files.append(TFileStat());
        P.Files[0].Path = A;
        ASSERT_TRUE(P.Save());
    }
    Open_Window();
    ASSERT_EQ(W()->lst_Projects->count(), 3);

    // Remove all: Cancel keeps every file; the confirmed one empties the project on disk.
    Answer = uMsgBox::IDCANCEL;
    W()->mnu_Remove_All->trigger();
    EXPECT_EQ(Files_Shown(), QStringList({A}));
    Answer = uMsgBox::IDOK;
    W()->mnu_Remove_All->trigger();
    EXPECT_EQ(Files_Shown(), QStringList({QString()}));
    EXPECT_TRUE(TProject::CreateFromFile(Projects + "/p1.sml").Files.isEmpty());

    Answer = uMsgBox::IDYES;
    W()->mnu_Delete_Project->trigger();
    EXPECT_FALSE(QFileInfo::exists(Projects + "/p1.sml"));
    ASSERT_EQ(W()->lst_Projects->count(), 2);
    EXPECT_EQ(W()->lst_Projects->currentRow(), 0);
    EXPECT_EQ(W()->Project.FileName, Projects + "/p2.sml") << "the project now first is loaded";
    EXPECT_EQ(Files_Shown(), QStringList({A}));
    W()->mnu_Delete_Project->trigger();
    W()->mnu_Delete_Project->trigger();
    EXPECT_EQ(W()->lst_Projects->count(), 0);
    EXPECT_TRUE(W()->Project.FileName.isEmpty());
    EXPECT_EQ(Files_Shown(), QStringList({QString()}));
    EXPECT_TRUE(QDir(Projects).entryList(QDir::Files).isEmpty());
}

TEST_F(Project_Window, the_project_reached_with_the_arrow_keys_is_the_one_shown_made_default_and_deleted)
{
    const QString A = Write("a.po", Catalog(1, 0, 0));
    const QString B = Write("b.po", Catalog(0, 0, 2));
    const std::pair<const char *, QString> Made[] = {{"p1", A}, {"p2", B}, {"p3", A}};
    for (const auto &[Name, File] : Made) {
        TProject P;
        P.FileName = Projects + "/" + Name + ".sml";
        P.Files.append(TFileStat());
        P.Files[0].Path = File;
        ASSERT_TRUE(P.Save());
    }
    Open_Window();
    ASSERT_EQ(W()->lst_Projects->count(), 3);
    ASSERT_EQ(W()->Project.FileName.toStdString(), (Projects + "/p1.sml").toStdString());
    const auto Bold = [] {
        QStringList Names;
        for (int I = 0; I < W()->lst_Projects->count(); ++I)
            if (W()->lst_Projects->item(I)->font().bold())
                Names << W()->lst_Projects->item(I)->text();
        return Names.join(u' ').toStdString();
    };

    W()->lst_Projects->setFocus();
    Key(Qt::Key_Down);
    ASSERT_EQ(W()->lst_Projects->currentRow(), 1);
    EXPECT_EQ(W()->Project.FileName.toStdString(), (Projects + "/p2.sml").toStdString());
    EXPECT_EQ(W()->txt_Project_Path->text().toStdString(), (Projects + "/p2.sml").toStdString());
    EXPECT_EQ(Files_Shown().join(u' ').toStdString(), B.toStdString());
    W()->mnu_Set_As_Current->trigger();
    EXPECT_EQ(Options.Project.Project_File.toStdString(), (Projects + "/p2.sml").toStdString());
    EXPECT_EQ(Bold(), "p2.sml");
    EXPECT_EQ(W()->lst_Projects->currentRow(), 1);

    // A right click on another project makes it the one shown before its menu opens.
    const QRect First = W()->lst_Projects->visualItemRect(W()->lst_Projects->item(0));
    QTest::mouseClick(W()->lst_Projects->viewport(), Qt::RightButton, {}, First.center());
    QContextMenuEvent Menu_Event(QContextMenuEvent::Mouse, First.center(),
                                 W()->lst_Projects->viewport()->mapToGlobal(First.center()));
    QApplication::sendEvent(W()->lst_Projects->viewport(), &Menu_Event);
    EXPECT_TRUE(W()->pop_List->isVisible());
    W()->pop_List->hide();
    EXPECT_EQ(W()->lst_Projects->currentRow(), 0);
    EXPECT_EQ(W()->Project.FileName.toStdString(), (Projects + "/p1.sml").toStdString());

    W()->lst_Projects->setFocus();
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    ASSERT_EQ(W()->lst_Projects->currentRow(), 2);
    Answer = uMsgBox::IDYES;
    Asked.clear();
    W()->mnu_Delete_Project->trigger();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].endsWith("|p3.sml")) << Asked[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(Projects + "/p3.sml"));
    EXPECT_TRUE(QFileInfo::exists(Projects + "/p1.sml"));
    EXPECT_TRUE(QFileInfo::exists(Projects + "/p2.sml"));
    EXPECT_EQ(W()->Project.FileName.toStdString(), (Projects + "/p2.sml").toStdString())
        << "the neighbour above is shown";
    EXPECT_EQ(W()->lst_Projects->currentRow(), 1);

    // The next showing lists what is on disk: the deleted project does not come back.
    W()->close();
    Open_Window();
    QStringList Listed;
    for (int I = 0; I < W()->lst_Projects->count(); ++I)
        Listed << W()->lst_Projects->item(I)->text();
    EXPECT_EQ(Listed.join(u' ').toStdString(), "p1.sml p2.sml");
    EXPECT_EQ(Bold(), "p2.sml");
}

// msgfmt accepts a file it only warns about: the project counts those warnings as warnings, and only
// what msgfmt rejects as errors.
TEST_F(Project_Window, msgfmt_s_warnings_are_counted_as_warnings_not_errors)
{
    TARNELO_NEED_TOOL("msgfmt");
    Save_Answer.emplace([this](const QString &, const QString &, const QString &) { return Projects + "/checks"; });
    Open_Window();
    W()->mnu_New_Project->trigger();
    for (const char *Name : {"header_warnings.po", "warnings_and_error.po"})
        Write(QStringLiteral("src/") + QLatin1String(Name),
              TestSupport::Read_Bytes(
                  TestSupport::Data_Path(QStringLiteral("mainwindow/status_bar/") + QLatin1String(Name))));
    Folder_Answer = Dir.filePath("src");
    W()->mnu_Add_Folder->trigger();
    ASSERT_EQ(Files_Shown(),
              QStringList({Dir.filePath("src/header_warnings.po"), Dir.filePath("src/warnings_and_error.po")}));
    // Three header warnings in both; the second also has a format msgfmt rejects, which the tag check
    // warns about too.
    EXPECT_EQ(Cell("Errors", 1), "0");
    EXPECT_EQ(Cell("Warnings", 1), "3");
    EXPECT_EQ(Cell("Errors", 2), "1");
    EXPECT_EQ(Cell("Warnings", 2), "4");
}

// The language column names each catalog's language in the interface language, also after the
// language changes while the window is open; the project keeps the English names it detects.
TEST_F(Project_Window, an_arabic_interface_shows_the_languages_by_their_arabic_names)
{
    ASSERT_TRUE(Lang_List.Load_From_File(TestSupport::Data_Path(QStringLiteral("../../list/iso_langs.sml"))));
    struct TRestore {
        ~TRestore()
        {
            Apply_Localization(QString());
            Lang_List.Load();
        }
    } Restore;
    const auto Language = [](const char *Code) {
        return Catalog(1, 0, 1).replace("Language: fr", QByteArray("Language: ") + Code);
    };
    TProject P;
    P.FileName = Projects + "/p.sml";
    for (const char *Code : {"fr", "pt_BR"}) {
        TFileStat S;
        Compute_File_Stat(Write(QLatin1String(Code) + QStringLiteral(".po"), Language(Code)), S);
        P.Files.append(S);
    }
    ASSERT_TRUE(P.Save());
    const auto Languages_Shown = [] {
        QStringList Out;
        for (int R = 1; R < W()->g->RowCount(); ++R)
            Out << Cell("Language", R);
        return Out;
    };
    Open_Window();
    EXPECT_EQ(Languages_Shown(), QStringList({"French", "Portuguese (Brazil)"}));

    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    Localize_Open_Forms();
    EXPECT_EQ(Languages_Shown(), QStringList({"الفرنسية", "البرتغالية (البرازيل)"}));
    // A file added in Arabic too; what the project keeps is English.
    File_Answers = {Write("de.po", Language("de"))};
    W()->mnu_Add_Files->trigger();
    EXPECT_EQ(Languages_Shown(), QStringList({"الفرنسية", "البرتغالية (البرازيل)", "الألمانية"}));
    QStringList Kept;
    for (const TFileStat &S : TProject::CreateFromFile(P.FileName).Files)
        Kept << S.Language;
    EXPECT_EQ(Kept, QStringList({"French", "Portuguese (Brazil)", "German"}));
    W()->close();
    Open_Window();
    EXPECT_EQ(Languages_Shown(), QStringList({"الفرنسية", "البرتغالية (البرازيل)", "الألمانية"}));

    Apply_Localization(QString());
    Localize_Open_Forms();
    EXPECT_EQ(Languages_Shown(), QStringList({"French", "Portuguese (Brazil)", "German"}));
}
