// The xgettext command manager as a user drives it: opened by the main window's command, a source
// folder scanned, files excluded, keywords and extensions picked, xgettext run for real, files
// dropped on it, and its settings saved and opened again as a command file.
#include "common/fake_desktop.h"
#include "common/test_support.h"
#include "controls/clipboard_seam.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/launcher.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/app_local.h"
#include "foundation/ui/file_dialog.h"
#include "foundation/ui/save_file_seam.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/window_fixture.h"
#include "memory/translation_memory.h"
#include "production/frm_extension_select.h"
#include "production/frm_gettext_manager.h"
#include "production/frm_keywords_select.h"
#include "production/parser_files.h"
#include "catalog/temp_files.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <functional>
#include <unistd.h>

namespace {
// Fixture giving each test a freshly built manager and both pickers, the parser list copied beside
// the program, and a source folder holding main.c, sub/util.c and notes.txt. Every launch request
// goes into Launched through a hook instead of starting a program.
struct Manager_Window : Window_Fixture_Base {
    // Each request the launch hook received, in order. Tests count these to tell whether a
    // produced template was opened, and how many times.
    QList<Foundation::TLaunch_Request> Launched;
    // Held by pointer so TearDown can end the hook's scope before the base fixture's own teardown
    // runs.
    std::unique_ptr<Foundation::TLaunch_Hook_Scope> Launches;
    // The copied sample folder inside the test's temporary Dir. Tests type it as the base folder
    // or have a folder dialog answer with it.
    QString Source;

    void SetUp() override
    {
        Window_Fixture_Base::SetUp();
        // Clears the program's user folder so nothing an earlier test left there is read when the
        // manager first shows.
        QDir(Foundation::Get_App_Path() + QStringLiteral("user")).removeRecursively();
        QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("list"));
        // QFile::copy refuses to overwrite an existing file, so the old parser list is removed
        // before the shipped parsers.sml is copied over it.
        QFile::remove(Parser_List_File());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARNELO_TEST_DATA "/../../list/parsers.sml"), Parser_List_File()));
        // Empties Parsers so nothing an earlier test put in it carries over into this one.
        Parsers.clear();
        // The global form pointers get fresh instances. Open reaches the manager through
        // frm_GetText_Manager after the main window's command has shown it.
        frm_Keywords_Select = new Tfrm_Keywords_Select;
        frm_Extension_Select = new Tfrm_Extension_Select;
        frm_GetText_Manager = new Tfrm_GetText_Manager;
        // Records each request and answers true, so no program actually starts.
        Launches = std::make_unique<Foundation::TLaunch_Hook_Scope>([this](const Foundation::TLaunch_Request &R) {
            Launched.append(R);
            return true;
        });
        // The three sample files keep their relative layout. The folder is made first because
        // QFile::copy does not create missing folders.
        Source = Dir.filePath(QStringLiteral("src"));
        for (const char *File : {"main.c", "sub/util.c", "notes.txt"}) {
            const QString To = Source + u'/' + QString::fromLatin1(File);
            QDir().mkpath(QFileInfo(To).absolutePath());
            ASSERT_TRUE(
                QFile::copy(TestSupport::Data_Path(QStringLiteral("gettext/c/") + QString::fromLatin1(File)), To));
        }
    }
    // Writes a C++ file with a tr call. Tests add it only after the first scan, so that scan finds
    // C files alone.
    void Add_Widget_Source()
    {
        TestSupport::Write_Bytes(Source + QStringLiteral("/widget.cpp"), "const char *w = tr(\"Widget\");\n");
    }
    void TearDown() override
    {
        // Deletes the manager before the pickers, then nulls each pointer so no later code reaches
        // a deleted form. The launch hook ends before the base teardown.
        delete frm_GetText_Manager;
        delete frm_Keywords_Select;
        delete frm_Extension_Select;
        frm_GetText_Manager = nullptr;
        frm_Keywords_Select = nullptr;
        frm_Extension_Select = nullptr;
        Launches.reset();
        Window_Fixture_Base::TearDown();
    }

    // Shows the manager the way a user does, through the main window's menu command. It waits
    // until the window is exposed so later key and mouse events reach a mapped window.
    Tfrm_GetText_Manager *Open()
    {
        Form->mnu_New_From_Source->trigger();
        Tfrm_GetText_Manager *M = frm_GetText_Manager;
        EXPECT_TRUE(M->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(M));
        return M;
    }

    // Typing into a control of the shown window, as the window system delivers keys.
    static void Type(QWidget *Box, const QString &Text, bool Replace = true)
    {
        Box->setFocus();
        QWindow *Window = Box->window()->windowHandle();
        // Ctrl+A followed by Delete empties the control first, so the typed text replaces what was
        // there.
        if (Replace) {
            QTest::keyClick(Window, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Window, Qt::Key_Delete);
        }
        // Each character is sent as one key click of its Latin-1 value. A character outside
        // Latin-1 becomes 0 and is not typed as itself.
        for (const QChar C : Text)
            QTest::keyClick(Window, C.toLatin1());
    }
    // Focus is set first so the key sent to the window goes to W.
    static void Key(QWidget *W, Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier)
    {
        W->setFocus();
        QTest::keyClick(W->window()->windowHandle(), K, M);
    }
    // A click on a check box or radio button where its box is drawn.
    static void Click(QWidget *W) { QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(6, W->height() / 2)); }
    // Item texts in row order, for comparing a whole list at once.
    static QStringList Rows(const QListWidget *L)
    {
        QStringList Texts;
        for (int i = 0; i < L->count(); ++i)
            Texts.append(L->item(i)->text());
        return Texts;
    }
    // Press and release on the row's centre make that row current, as a real right click would.
    // The menu itself comes from the context menu event sent afterwards at the same point, in
    // viewport and global coordinates.
    static void Right_Click(QListWidget *L, int Row)
    {
        const QPoint At = L->visualItemRect(L->item(Row)).center();
        QTest::mousePress(L->viewport(), Qt::RightButton, {}, At);
        QTest::mouseRelease(L->viewport(), Qt::RightButton, {}, At);
        // The same point is given twice: At in viewport coordinates and its screen position in
        // global coordinates.
        QContextMenuEvent Menu(QContextMenuEvent::Mouse, At, L->viewport()->mapToGlobal(At));
        QApplication::sendEvent(L->viewport(), &Menu);
    }
    // Walks every item depth first and returns the first whose column 0 is Text and whose parent's
    // column 0 is Language. Top-level items have no parent, so they never match. Returns nullptr
    // when nothing matches.
    static QTreeWidgetItem *Leaf(QTreeWidget *T, const QString &Language, const QString &Text)
    {
        for (QTreeWidgetItemIterator It(T); *It; ++It)
            if ((*It)->text(0) == Text && (*It)->parent() && (*It)->parent()->text(0) == Language)
                return *It;
        return nullptr;
    }
    // The extension picker, opened from the manager, adds C++'s first extension with Return; Look
    // sees its tree first.
    static void Pick_Cpp_Extension(Tfrm_GetText_Manager *M, const std::function<void(QTreeWidget *)> &Look = {})
    {
        // Runs when the picker is shown modally. It selects .cpp under C++, adds it with Return,
        // then closes the picker with its Close button so the modal call returns.
        uDialogs::TModal_Answer_Scope Answer([&](QDialog *D) {
            auto *E = static_cast<Tfrm_Extension_Select *>(D);
            if (Look)
                Look(E->trv);
            QTreeWidgetItem *Cpp = Leaf(E->trv, QStringLiteral("C++"), QStringLiteral(".cpp"));
            ASSERT_TRUE(Cpp);
            E->trv->setCurrentItem(Cpp);
            Key(E->trv, Qt::Key_Return);
            E->bt_Close->click();
        });
        QTest::mouseClick(M->bt_Select_Extension, Qt::LeftButton);
    }
    // Builds file URLs from the paths. The drop is sent only when the drag enter was accepted, as
    // a real drag would behave, and both events use the point (10, 10).
    static void Drop(QWidget *Target, const QStringList &Files)
    {
        QMimeData Data;
        QList<QUrl> Urls;
        for (const QString &F : Files)
            Urls.append(QUrl::fromLocalFile(F));
        Data.setUrls(Urls);
        QDragEnterEvent Enter(QPoint(10, 10), Qt::CopyAction, &Data, Qt::LeftButton, {});
        QApplication::sendEvent(Target, &Enter);
        // A target that refuses the drag gets no drop event at all.
        if (!Enter.isAccepted())
            return;
        QDropEvent Dropped(QPointF(10, 10), Qt::CopyAction, &Data, Qt::LeftButton, {});
        QApplication::sendEvent(Target, &Dropped);
    }
};
}

TEST_F(Manager_Window, a_whole_extraction_from_the_folder_to_the_opened_template)
{
    Tfrm_GetText_Manager *M = Open();
    EXPECT_EQ(M->Current_Page, QStringLiteral("Source"));
    // The two entries come from the copied parsers.sml. xgettext is selected when the window first
    // shows.
    EXPECT_EQ(M->cmb_Parsers->count(), 2);
    EXPECT_EQ(M->cmb_Parsers->currentText(), QStringLiteral("xgettext"));

    // A folder typed, Return in the blank extension box: the languages are found from the files.
    Type(M->txt_Base_Folder, Source);
    // Return in the empty extension box scans the folder and fills in the extensions of the
    // languages whose files are found. notes.txt is not listed because .txt belongs to neither.
    Key(M->txt_Extension, Qt::Key_Return);
    EXPECT_EQ(M->txt_Extension->text(), QStringLiteral(".c .h"));
    // Rows are paths relative to the base folder. Files directly in the folder come before those
    // of its subfolder.
    EXPECT_EQ(Rows(M->lst_Files_Included), (QStringList{"main.c", "sub/util.c"}));
    EXPECT_TRUE(M->txt_Keywords->toPlainText().contains(QStringLiteral("ngettext:1,2")));

    // The extension picker adds C++'s first extension; the folder is scanned again.
    Add_Widget_Source();
    // widget.cpp is written before the pick so the rescan that follows the pick finds it. It is
    // listed among the top folder's files, ahead of sub/util.c.
    Pick_Cpp_Extension(M);
    EXPECT_EQ(M->txt_Extension->text(), QStringLiteral(".c .h .cpp"));
    EXPECT_EQ(Rows(M->lst_Files_Included), (QStringList{"main.c", "widget.cpp", "sub/util.c"}));
    // tr reaches the keywords from the C++ language whose extension was just added.
    EXPECT_TRUE(M->Settings.Keywords.Values.contains(QStringLiteral("tr")));

    // A keyword of another language from the keyword picker, which stays open beside the window.
    QTest::mousePress(M->bt_Parser, Qt::LeftButton);
    EXPECT_EQ(M->Current_Page, QStringLiteral("Parser"));
    QTest::mouseClick(M->bt_Select_Keyword, Qt::LeftButton);
    // The keyword picker is not modal. It stays visible beside the manager, and Return on a leaf
    // sends that keyword straight into the manager's command.
    ASSERT_TRUE(frm_Keywords_Select->isVisible());
    QTreeWidgetItem *Pick = Leaf(frm_Keywords_Select->trv, QStringLiteral("Python"), QStringLiteral("ugettext"));
    ASSERT_TRUE(Pick);
    frm_Keywords_Select->trv->setCurrentItem(Pick);
    Key(frm_Keywords_Select->trv, Qt::Key_Return);
    EXPECT_TRUE(M->txt_Command->toPlainText().contains(QStringLiteral("--keyword=ugettext")));

    // One file excluded from the list's own menu, on a row that was not current.
    QTest::mousePress(M->bt_Source, Qt::LeftButton);
    // Row 0 is made current first, so the check below proves the right click moved the current row
    // to the clicked one.
    M->lst_Files_Included->setCurrentRow(0);
    Right_Click(M->lst_Files_Included, 2);
    ASSERT_TRUE(M->mnu_Files->isVisible());
    EXPECT_EQ(M->lst_Files_Included->currentRow(), 2);
    // Include is disabled because the clicked row is already included.
    EXPECT_FALSE(M->mnu_Include_Files->isEnabled());
    M->mnu_Exclude_Files->trigger();
    // Triggering an action does not close the popup here, so it is hidden before the next step.
    M->mnu_Files->hide();
    // The excluded file keeps its slot in Settings as an empty string at its place. The count and
    // the command leave it out.
    EXPECT_EQ(M->Settings.InputFiles.Files, (QStringList{"main.c", "widget.cpp", ""}));
    EXPECT_EQ(M->lbl_File_Count->text(), QStringLiteral("2 files"));
    EXPECT_FALSE(M->txt_Command->toPlainText().contains(QStringLiteral("util.c")));

    // Ctrl+Up moves the current file up, and the command follows at once.
    M->lst_Files_Included->setCurrentRow(1);
    // Ctrl+Up swaps the current row with the one above it. The empty slot of the excluded file
    // stays last.
    Key(M->lst_Files_Included, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(M->Settings.InputFiles.Files, (QStringList{"widget.cpp", "main.c", ""}));

    // The output named on the build page, and the run.
    QTest::mousePress(M->bt_Build, Qt::LeftButton);
    const QString Pot = Dir.filePath(QStringLiteral("app.pot"));
    Type(M->txt_Output, Pot);
    // Runs the real xgettext with the built command. util.c is excluded, so its "Utility" string
    // must not appear in the template.
    QTest::mouseClick(M->bt_Command_Run, Qt::LeftButton);
    const QString Text = QString::fromUtf8(TestSupport::Read_Bytes(Pot));
    EXPECT_TRUE(Text.contains(QStringLiteral("#: main.c:8\nmsgid \"Hello, world\"")))
        << M->txtOutput->toPlainText().toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("msgid \"Widget\"")));
    EXPECT_FALSE(Text.contains(QStringLiteral("Utility")));
    EXPECT_TRUE(M->txtOutput->toPlainText().contains(QStringLiteral("Exit code: 0")));
    // A successful run opens the template by launching this same program with the template's path
    // as its only argument. The hook captures that request.
    EXPECT_EQ(M->Output_To_Open, Pot);
    ASSERT_EQ(Launched.size(), 1);
    EXPECT_EQ(Launched[0].Program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(Launched[0].Arguments, QStringList{Pot});
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();

    // A source folder without strings: said so, nothing opened, the template kept.
    const QByteArray Before = TestSupport::Read_Bytes(Pot);
    QDir(Source).removeRecursively();
    QDir().mkpath(Source);
    TestSupport::Write_Bytes(Source + QStringLiteral("/none.c"), "int x;\n");
    QTest::mousePress(M->bt_Source, Qt::LeftButton);
    // Space on the refresh button rescans the base folder, so the list names only none.c.
    Key(M->bt_Refresh, Qt::Key_Space);
    QTest::mousePress(M->bt_Build, Qt::LeftButton);
    QTest::mouseClick(M->bt_Command_Run, Qt::LeftButton);
    EXPECT_EQ(TestSupport::Read_Bytes(Pot), Before);
    ASSERT_FALSE(Asked.isEmpty());
    EXPECT_TRUE(Asked.last().contains(QStringLiteral("No translatable strings")));
    // Still one launch: nothing was opened after the empty run.
    EXPECT_EQ(Launched.size(), 1);
}

TEST_F(Manager_Window, dropped_files_and_folders_are_added_once_and_only_on_the_source_page)
{
    Tfrm_GetText_Manager *M = Open();
    Type(M->txt_Base_Folder, Source);
    Type(M->txt_Extension, QStringLiteral("c"));
    // The same file dropped twice in one drop is listed once. The typed extension "c" has no dot.
    Drop(M, {Source + QStringLiteral("/notes.txt"), Source + QStringLiteral("/notes.txt")});
    EXPECT_EQ(Rows(M->lst_Files_Included), QStringList{"notes.txt"});
    // Dropping the folder adds its files that match the extension. notes.txt, dropped earlier,
    // stays first.
    Drop(M, {Source});
    EXPECT_EQ(Rows(M->lst_Files_Included), (QStringList{"notes.txt", "main.c", "sub/util.c"}));
    // The last file added becomes the current row.
    EXPECT_EQ(M->lst_Files_Included->currentRow(), 2);
    EXPECT_TRUE(M->txt_Command->toPlainText().contains(QStringLiteral("\nsub/util.c")));

    // On the Options page a drop changes nothing, even for a file that exists.
    QTest::mousePress(M->bt_Options, Qt::LeftButton);
    Add_Widget_Source();
    Drop(M, {Source + QStringLiteral("/widget.cpp")});
    EXPECT_EQ(M->lst_Files_Included->count(), 3);

    // A row moved in the list's model, as a drag moves it, reorders the command's files.
    ASSERT_TRUE(M->lst_Files_Included->model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    EXPECT_EQ(M->Settings.InputFiles.Files, (QStringList{"main.c", "sub/util.c", "notes.txt"}));
    // Moves notes.txt back to the top, so the rows read notes.txt, main.c, sub/util.c again.
    M->lst_Files_Included->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0);

    // Shift+Delete removes the current file.
    QTest::mousePress(M->bt_Source, Qt::LeftButton);
    // The current row is still the third one, sub/util.c, so that file is the one removed.
    Key(M->lst_Files_Included, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Rows(M->lst_Files_Included), (QStringList{"notes.txt", "main.c"}));
}

TEST_F(Manager_Window, settings_saved_as_a_command_file_come_back_and_the_default_opens_first)
{
    Tfrm_GetText_Manager *M = Open();
    Type(M->txt_Base_Folder, Source);
    Key(M->txt_Extension, Qt::Key_Return);
    QTest::mousePress(M->bt_Options, Qt::LeftButton);
    // Properties output excludes a forced PO output, so that box is greyed out.
    Click(M->rb_Properties_Output);
    EXPECT_FALSE(M->chk_Force_Po_Output->isEnabled());
    Click(M->rb_Sort_By_File);
    Click(M->chk_Prefix);
    Type(M->txt_Msgstr_Prefix, QStringLiteral("[ "));
    Click(M->chk_No_Wrap);
    // With no wrapping, a page width has no meaning, so its box is disabled.
    EXPECT_FALSE(M->chk_Set_Page_Width->isEnabled());
    QTest::mousePress(M->bt_Parser, Qt::LeftButton);
    Click(M->chk_Omit_Header);
    // Omitting the header leaves no place for a package name, so its field is disabled.
    EXPECT_FALSE(M->txt_Package_Name->isEnabled());
    QTest::mousePress(M->bt_Build, Qt::LeftButton);
    // A folder given as the output becomes --output-dir rather than an output file.
    Type(M->txt_Output, Dir.path());
    EXPECT_TRUE(M->txt_Command->toPlainText().contains(QStringLiteral("--output-dir=") + Dir.path()));
    const QString Command = M->txt_Command->toPlainText();
    for (const char *Expected :
         {"--properties-output", "--sort-by-file", "--msgstr-prefix=\"[ \"", "--no-wrap", "--omit-header"})
        EXPECT_TRUE(Command.contains(QString::fromUtf8(Expected))) << Expected;
    // A copy taken before any save, to compare against after reopening.
    const TGetText Saved = M->Settings;

    const QString File = Dir.filePath(QStringLiteral("mine.parser"));
    {
        // The save dialog's answer is File whatever title, folder or filter it is asked with. Set
        // as default then writes the default file as well.
        const TSave_File_Hook_Scope Save_Answer(
            [&](const QString &, const QString &, const QString &) { return File; });
        M->mnu_Save_Command->trigger();
        M->mnu_Set_Default->trigger();
    }
    ASSERT_TRUE(QFileInfo::exists(File));

    // Changed through the controls, then opened again.
    QTest::mousePress(M->bt_Options, Qt::LeftButton);
    Click(M->rb_Default_Output);
    Click(M->rb_Sort_Default);
    Click(M->chk_Prefix);
    QTest::mousePress(M->bt_Source, Qt::LeftButton);
    M->lst_Files_Included->setCurrentRow(0);
    Key(M->lst_Files_Included, Qt::Key_Delete, Qt::ShiftModifier);
    // Kept as a variable so one hook can answer with a different file at each open.
    QString Open_Answer = File;
    const uCommon::TOpen_File_Hook_Scope Open_Hook(
        [&](const QString &, const QString &, const QString &) { return Open_Answer; });
    M->mnu_Open_Command->trigger();
    // Opening brings back every setting, the checked controls, the file removed just before and
    // the exact command text.
    EXPECT_EQ(M->Settings, Saved);
    EXPECT_TRUE(M->rb_Properties_Output->isChecked());
    EXPECT_TRUE(M->rb_Sort_By_File->isChecked());
    EXPECT_EQ(M->txt_Msgstr_Prefix->text(), QStringLiteral("[ "));
    // Both files are back, including the one deleted with Shift+Delete before the open.
    EXPECT_EQ(Rows(M->lst_Files_Included), (QStringList{"main.c", "sub/util.c"}));
    EXPECT_EQ(M->txt_Command->toPlainText(), Command);

    // A file that is not a parser command document is refused with a message and changes nothing.
    const QString Binary = Dir.filePath(QStringLiteral("picture.parser"));
    // Sixteen bytes with the length given explicitly, because the literal holds NUL bytes that
    // would otherwise end it early. The content does not begin as a parser command file.
    TestSupport::Write_Bytes(Binary, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    Open_Answer = Binary;
    M->mnu_Open_Command->trigger();
    EXPECT_EQ(M->Settings, Saved);
    ASSERT_FALSE(Asked.isEmpty());
    EXPECT_EQ(Asked.last(), QStringLiteral("This is not a parser command file:\n") + Binary);

    // A new window's first showing starts from the default saved above.
    delete frm_GetText_Manager;
    frm_GetText_Manager = new Tfrm_GetText_Manager;
    Tfrm_GetText_Manager *N = Open();
    EXPECT_EQ(N->Settings, Saved);
    EXPECT_TRUE(N->chk_Omit_Header->isChecked());
}

// The default settings are shared with a second copy of the program: Set as default and Save
// command.. over the default write this window's changes over the file as the other left it.
TEST_F(Manager_Window, the_default_settings_keep_another_copys_change_at_every_save)
{
    Tfrm_GetText_Manager *M = Open();  // reads the default: none yet
    QDir().mkpath(QFileInfo(Default_Parser_File()).absolutePath());
    // Acts as a second copy of the program: it reads the default, or starts from the built-in
    // defaults when there is none, switches one option on, and saves while passing the state it
    // read. Option is a pointer to a member of TGetText.
    const auto Other_Copy_Sets = [](TKeyValueBool TGetText::*Option) {
        TGetText Other;
        if (!Load_Parser_Command(Other, Default_Parser_File()))
            Init_GetText_Defaults(Other);
        const TGetText Read = Other;
        (Other.*Option).On = true;
        // Read holds the default exactly as this copy found it, before its own change.
        ASSERT_TRUE(Save_Parser_Command(Other, Default_Parser_File(), nullptr, &Read));
    };
    Other_Copy_Sets(&TGetText::Kde);
    QTest::mousePress(M->bt_Options, Qt::LeftButton);
    Click(M->chk_No_Wrap);
    M->mnu_Set_Default->trigger();
    // After Set as default, the file holds both the other copy's Kde and this window's No_Wrap.
    QByteArray Saved = TestSupport::Read_Bytes(Default_Parser_File());
    EXPECT_TRUE(Saved.contains("\n  Recognize_Kde = True\n")) << Saved.toStdString();
    EXPECT_TRUE(Saved.contains("\n  Do not Wrap Lines = True\n")) << Saved.toStdString();

    // The other copy now adds Indent, while this window changes the sort order and saves a command
    // over the default file.
    Other_Copy_Sets(&TGetText::Indent);
    Click(M->rb_Sort_By_File);
    {
        const TSave_File_Hook_Scope Save_Answer(
            [&](const QString &, const QString &, const QString &) { return Default_Parser_File(); });
        // The save dialog answers with the default file's own path, so Save command writes over
        // the default just as Set as default does.
        M->mnu_Save_Command->trigger();
    }
    Saved = TestSupport::Read_Bytes(Default_Parser_File());
    for (const char *Line : {"\n  Recognize_Kde = True\n", "\n  Indented = True\n", "\n  Do not Wrap Lines = True\n",
                             "\n  Sort_By_File = True\n"})
        EXPECT_TRUE(Saved.contains(Line)) << Line << " is not in\n" << Saved.toStdString();
    // The command text is that of the settings written.
    EXPECT_TRUE(Saved.contains("--kde")) << Saved.toStdString();

    // Settings opened from another document and set as default are merged by key over the default
    // as the other copy left it, too.
    const QString File = Dir.filePath(QStringLiteral("other.parser"));
    // A document holding this window's settings with Qt on and No_Wrap off, saved without any read
    // state. Opening it puts those values into the window.
    TGetText Document = M->Settings;
    Document.Qt.On = true;
    Document.No_Wrap.On = false;
    ASSERT_TRUE(Save_Parser_Command(Document, File));
    {
        const uCommon::TOpen_File_Hook_Scope Open_Answer(
            [&](const QString &, const QString &, const QString &) { return File; });
        M->mnu_Open_Command->trigger();
    }
    ASSERT_TRUE(M->Settings.Qt.On);
    // Boost switched on by the other copy must survive this window's next Set as default alongside
    // Qt and Kde.
    Other_Copy_Sets(&TGetText::Boost);
    M->mnu_Set_Default->trigger();
    Saved = TestSupport::Read_Bytes(Default_Parser_File());
    for (const char *Line : {"\n  Recognize_Boost = True\n", "\n  Recognize_Qt = True\n", "\n  Recognize_Kde = True\n"})
        EXPECT_TRUE(Saved.contains(Line)) << Line << " is not in\n" << Saved.toStdString();
    // This window's own option, off in the document, goes off in the default.
    EXPECT_FALSE(Saved.contains("Do not Wrap Lines")) << Saved.toStdString();
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
}

TEST_F(Manager_Window, a_command_file_opened_over_other_settings_shows_exactly_its_own)
{
    Tfrm_GetText_Manager *M = Open();
    Type(M->txt_Base_Folder, Source);
    Key(M->txt_Extension, Qt::Key_Return);
    ASSERT_EQ(M->lst_Files_Included->count(), 2);

    // Every option a file can switch on, switched on through the controls, page by page.
    const struct {
        // Each row pairs the step page that shows a control, the control itself and the argument
        // it adds to the command. The rows cover both check boxes and radio buttons.
        QPushButton *Page;
        QAbstractButton *Control;
        const char *Option;
    } Options[] = {{M->bt_Parser, M->chk_Comment_Tag, "--add-comments"},
                   {M->bt_Parser, M->chk_Omit_Header, "--omit-header"},
                   {M->bt_Options, M->chk_Join_Existing, "--join-existing"},
                   {M->bt_Options, M->chk_Extract_All, "--extract-all"},
                   {M->bt_Options, M->chk_No_Location, "--no-location"},
                   {M->bt_Options, M->chk_Indented, "--indent"},
                   {M->bt_Options, M->chk_Trigraph, "--trigraphs"},
                   {M->bt_Options, M->chk_Debug, "--debug"},
                   {M->bt_Options, M->chk_Escape, "--escape"},
                   {M->bt_Options, M->chk_Prefix, "--msgstr-prefix"},
                   {M->bt_Options, M->chk_Suffix, "--msgstr-suffix"},
                   {M->bt_Options, M->rb_Sorted_Ouput, "--sort-output"},
                   {M->bt_Options, M->rb_Properties_Output, "--properties-output"},
                   {M->bt_Options, M->rb_Qt, "--qt"},
                   {M->bt_Options, M->chk_No_Wrap, "--no-wrap"}};
    // A width typed first: "Do not wrap lines" then greys it out, still ticked with 79 in its box.
    QTest::mousePress(M->bt_Options, Qt::LeftButton);
    // The page width is ticked and given 79 before No_Wrap. Once wrapping is off, the width stays
    // ticked but never reaches the command.
    Click(M->chk_Set_Page_Width);
    Type(M->txt_Page_Width, QStringLiteral("79"));
    // Only unticked controls are clicked, since a click on a ticked check box would untick it
    // again.
    for (const auto &O : Options) {
        QTest::mousePress(O.Page, Qt::LeftButton);
        if (!O.Control->isChecked())
            Click(O.Control);
    }
    // When On is true, every listed control is checked and its argument is in the command, KDE is
    // not chosen and both files are counted. When On is false, all of that is reversed.
    const auto Shown_As = [&](bool On) {
        const QString Command = M->txt_Command->toPlainText();
        for (const auto &O : Options) {
            EXPECT_EQ(O.Control->isChecked(), On) << O.Option;
            EXPECT_EQ(Command.contains(QString::fromLatin1(O.Option)), On) << O.Option;
        }
        EXPECT_FALSE(Command.contains(QStringLiteral("--width=")));
        // rb_Qt and rb_KDE are radio buttons, so choosing Qt leaves KDE unchecked and the reverse.
        EXPECT_EQ(M->rb_KDE->isChecked(), !On);
        EXPECT_EQ(Command.contains(QStringLiteral("--kde")), !On);
        // Only the number before the first space of the count label is compared.
        EXPECT_EQ(M->lbl_File_Count->text().section(u' ', 0, 0), On ? QStringLiteral("2") : QStringLiteral("0"));
    };
    ASSERT_TRUE(M->chk_Set_Page_Width->isChecked());
    QTest::mousePress(M->bt_Build, Qt::LeftButton);
    Type(M->txt_Output, Dir.filePath(QStringLiteral("app.pot")));
    Shown_As(true);
    const QString All_On = Dir.filePath(QStringLiteral("all-on.parser"));
    {
        const TSave_File_Hook_Scope Save_Answer(
            [&](const QString &, const QString &, const QString &) { return All_On; });
        // All_On keeps every option on, for opening over other settings later in this test.
        M->mnu_Save_Command->trigger();
    }

    // A KDE command of someone else's: only what it names.
    const QString Kde = Dir.filePath(QStringLiteral("kde.parser"));
    // A minimal command that names only the program, KDE and one keyword. Every option it leaves
    // out must read as off once opened.
    TestSupport::Write_Bytes(Kde,
                             "Parser Command\n  AppName = xgettext\n  Recognize_Kde = True\n  Keywords\n    i18n\n");
    QString Open_Answer = Kde;
    const uCommon::TOpen_File_Hook_Scope Open_Hook(
        [&](const QString &, const QString &, const QString &) { return Open_Answer; });
    M->mnu_Open_Command->trigger();
    Shown_As(false);
    EXPECT_FALSE(M->chk_Set_Page_Width->isChecked());
    // The keyword list is replaced outright, not merged with the keywords already shown.
    EXPECT_EQ(M->Settings.Keywords.Values, QStringList{"i18n"});
    EXPECT_TRUE(M->txt_Base_Folder->text().isEmpty());
    EXPECT_TRUE(M->txt_Output->text().isEmpty());

    // The KDE command as the default; the first file opened over it, and the default restored.
    M->mnu_Set_Default->trigger();
    Open_Answer = All_On;
    M->mnu_Open_Command->trigger();
    Shown_As(true);
    EXPECT_EQ(M->txt_Msgstr_Prefix->isEnabled(), true);
    M->mnu_Restore_Default->trigger();
    Shown_As(false);
    // With the prefix off, its text field is disabled; with the header kept, the package name
    // field is enabled again.
    EXPECT_FALSE(M->txt_Msgstr_Prefix->isEnabled());
    EXPECT_TRUE(M->txt_Package_Name->isEnabled());

    // A hand-written file naming two libraries and two sort orders, opened while Qt and sorted
    // output are chosen: the command holds what the window shows, never both.
    Open_Answer = All_On;
    // All_On is opened first so Qt and sorted output are the current choices when Both is read.
    M->mnu_Open_Command->trigger();
    const QString Both = Dir.filePath(QStringLiteral("both.parser"));
    TestSupport::Write_Bytes(Both,
                             "Parser Command\n  AppName = xgettext\n  Recognize_Qt = True\n  Recognize_Kde = True\n"
                             "  Sorted_Output = True\n  Sort_By_File = True\n");
    Open_Answer = Both;
    M->mnu_Open_Command->trigger();
    // The file names two libraries and two sort orders. The radio buttons still show one of each:
    // Qt and sorted output.
    EXPECT_TRUE(M->rb_Qt->isChecked() && M->rb_Sorted_Ouput->isChecked());
    // The arguments built from the settings match what the window shows: exactly these two, in
    // this order.
    EXPECT_EQ(GetText_Arguments(M->Settings), (QStringList{"--sort-output", "--qt"}));
}

TEST_F(Manager_Window, a_command_too_long_to_start_runs_once_from_a_file_list_and_the_settings_keep_their_files)
{
    TARNELO_NEED_TOOL("xgettext");
    // More names than the system takes on one command line: paths of some 3,400 characters each.
    const long Limit = sysconf(_SC_ARG_MAX);
    // Skipped when the limit is unknown, or so large that passing it would take too many files.
    if (Limit <= 0 || Limit > 64L * 1024 * 1024)
        GTEST_SKIP() << "no command-line limit to pass";
    const QString Big = Dir.filePath(QStringLiteral("big"));
    QString Deep = Big;
    // Fourteen levels of 240 letters each, about 3,374 characters with their slashes. Added to
    // Big's path, every file name comes to roughly 3,400 characters.
    for (char Letter = 'a'; Letter < 'a' + 14; ++Letter)
        Deep += u'/' + QString(240, QLatin1Char(Letter));
    ASSERT_TRUE(QDir().mkpath(Deep));
    // main.c at the top of Big supplies the one string the template must hold.
    ASSERT_TRUE(QFile::copy(Source + QStringLiteral("/main.c"), Big + QStringLiteral("/main.c")));
    // For a limit of 2,097,152 this gives 616 + 50 = 666 files, about 2.26 million characters of
    // names, more than one command line takes.
    const int Count = int(Limit / 3400) + 50;
    for (int i = 0; i < Count; ++i)
        ASSERT_TRUE(TestSupport::Write_Bytes(Deep + QStringLiteral("/f%1.c").arg(i), "int x;\n"));

    Tfrm_GetText_Manager *M = Open();
    {
        // The folder dialog answers with Big, so the button's scan lists main.c and every deep
        // file.
        const TFolder_Dialog_Hook_Scope Folder([&](const QString &, const QString &) { return Big; });
        QTest::mouseClick(M->bt_Add_Base_Folder, Qt::LeftButton);
    }
    // Count generated files plus main.c.
    ASSERT_EQ(M->lst_Files_Included->count(), Count + 1);
    QTest::mousePress(M->bt_Build, Qt::LeftButton);
    // With no output typed, the template goes into the base folder as messages.pot.
    EXPECT_EQ(M->txt_Output->text(), Big + QStringLiteral("/messages.pot"));
    QTest::mouseClick(M->bt_Command_Run, Qt::LeftButton);
    EXPECT_TRUE(QString::fromUtf8(TestSupport::Read_Bytes(Big + QStringLiteral("/messages.pot")))
                    .contains(QStringLiteral("msgid \"Hello, world\"")))
        << M->txtOutput->toPlainText().right(2000).toStdString();
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
    EXPECT_EQ(Launched.size(), 1);

    // The list served that run: the settings, the command and the saved default still name the files.
    EXPECT_TRUE(M->Settings.FilesFrom.FileName.isEmpty());
    // After the run, no list file name shows in the window, the command never names --files-from,
    // and the temporary folder holds no files.
    EXPECT_TRUE(M->txt_List_FileName->text().isEmpty());
    EXPECT_EQ(M->Settings.InputFiles.Files.size(), Count + 1);
    EXPECT_FALSE(M->txt_Command->toPlainText().contains(QStringLiteral("--files-from")));
    EXPECT_TRUE(QDir(Temp_Folder()).entryList(QDir::Files).isEmpty());
    M->mnu_Set_Default->trigger();
    // The saved default names no input file list either.
    EXPECT_FALSE(TestSupport::Read_Bytes(Default_Parser_File()).contains("InputFileList"));

    // A run on another folder reads that folder's files only.
    QTest::mousePress(M->bt_Source, Qt::LeftButton);
    {
        // A second folder scan replaces the file list with Source's files.
        const TFolder_Dialog_Hook_Scope Folder([&](const QString &, const QString &) { return Source; });
        QTest::mouseClick(M->bt_Add_Base_Folder, Qt::LeftButton);
    }
    QTest::mousePress(M->bt_Build, Qt::LeftButton);
    QTest::mouseClick(M->bt_Command_Run, Qt::LeftButton);
    const QString Pot = QString::fromUtf8(TestSupport::Read_Bytes(Source + QStringLiteral("/messages.pot")));
    // "Utility" comes from sub/util.c, so the run read Source's own files.
    EXPECT_TRUE(Pot.contains(QStringLiteral("msgid \"Utility\""))) << M->txtOutput->toPlainText().toStdString();
    EXPECT_FALSE(M->txtOutput->toPlainText().contains(QStringLiteral("--files-from")));
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
    // Two runs, two templates opened.
    EXPECT_EQ(Launched.size(), 2);
}

TEST_F(Manager_Window, an_empty_package_name_stays_empty_through_runs_and_the_saved_default)
{
    TARNELO_NEED_TOOL("xgettext");
    Tfrm_GetText_Manager *M = Open();
    Type(M->txt_Base_Folder, Source);
    Key(M->txt_Extension, Qt::Key_Return);
    QTest::mousePress(M->bt_Build, Qt::LeftButton);
    const QString Pot = Dir.filePath(QStringLiteral("app.pot"));
    Type(M->txt_Output, Pot);
    // Run twice, so a package name left empty by the first run would show in the second.
    for (int Run = 1; Run <= 2; ++Run) {
        QTest::mouseClick(M->bt_Command_Run, Qt::LeftButton);
        // Without a package name, xgettext writes this placeholder into the header.
        EXPECT_TRUE(TestSupport::Read_Bytes(Pot).contains("\"Project-Id-Version: PACKAGE VERSION\\n\""))
            << Run << M->txtOutput->toPlainText().toStdString();
        EXPECT_TRUE(M->txt_Package_Name->text().isEmpty()) << Run;
        EXPECT_TRUE(M->Settings.Package_Name.Value.isEmpty()) << Run;
        EXPECT_FALSE(M->txt_Command->toPlainText().contains(QStringLiteral("--package-name"))) << Run;
    }
    M->mnu_Set_Default->trigger();
    // An empty package name is not written into the default at all.
    EXPECT_FALSE(TestSupport::Read_Bytes(Default_Parser_File()).contains("Package Name"));
}

// The template never takes the place of the open catalog or the open memory, whatever name reaches
// them: nothing runs, the files keep their bytes and the refusal is said. Another name is written.
TEST_F(Manager_Window, the_template_never_replaces_the_open_catalog_or_memory)
{
    TARNELO_NEED_TOOL("xgettext");
    // Load opens a catalog in the main window. The memory is loaded from a small PO file of its
    // own.
    const QString Catalog = Load(QStringLiteral("mainwindow/edit/basic.po"));
    const QString Memory = Dir.filePath(QStringLiteral("memory.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Memory, "msgid \"\"\nmsgstr \"\"\n\nmsgid \"Save\"\nmsgstr \"Enregistrer\"\n"));
    ASSERT_TRUE(Load_TM(Memory));
    // Resets the loaded memory when the test ends, including when an assertion leaves it early.
    const struct Forget_Memory {
        ~Forget_Memory() { TM_Catalog.reset(); }
    } Forget;
    // A symbolic link and a hard link both reach the catalog under other names.
    const QString Link = Dir.filePath(QStringLiteral("link.pot"));
    const QString Hard = Dir.filePath(QStringLiteral("hard.pot"));
    ASSERT_TRUE(QFile::link(Catalog, Link));
    // POSIX link returns 0 when the hard link is made.
    ASSERT_EQ(::link(QFile::encodeName(Catalog).constData(), QFile::encodeName(Hard).constData()), 0);
    const QByteArray Catalog_Bytes = TestSupport::Read_Bytes(Catalog);
    const QByteArray Memory_Bytes = TestSupport::Read_Bytes(Memory);

    Tfrm_GetText_Manager *M = Open();
    Type(M->txt_Base_Folder, Source);
    Key(M->txt_Extension, Qt::Key_Return);
    QTest::mousePress(M->bt_Build, Qt::LeftButton);
    // Each name that reaches the catalog or the memory, directly or through a link, is tried in
    // turn.
    for (const QString &Output : {Catalog, Link, Hard, Memory}) {
        SCOPED_TRACE(Output.toStdString());
        // Cleared on each pass, so the count below is for that one run.
        Asked.clear();
        Type(M->txt_Output, Output);
        QTest::mouseClick(M->bt_Command_Run, Qt::LeftButton);
        EXPECT_EQ(TestSupport::Read_Bytes(Catalog), Catalog_Bytes);
        EXPECT_EQ(TestSupport::Read_Bytes(Memory), Memory_Bytes);
        // Exactly one message per refused run, and nothing is launched.
        EXPECT_EQ(Asked.size(), 1) << Asked.join(u'\n').toStdString();
        EXPECT_TRUE(Asked.join(u'\n').contains(QStringLiteral("can not replace the open")))
            << Asked.join(u'\n').toStdString();
        EXPECT_TRUE(Launched.isEmpty());
    }
    // A name that reaches neither open file is written normally.
    const QString Pot = Dir.filePath(QStringLiteral("app.pot.new"));
    Type(M->txt_Output, Pot);
    QTest::mouseClick(M->bt_Command_Run, Qt::LeftButton);
    EXPECT_TRUE(TestSupport::Read_Bytes(Pot).contains("msgid \"Hello, world\""))
        << M->txtOutput->toPlainText().toStdString();
}

TEST_F(Manager_Window, a_source_file_with_a_line_break_in_its_name_is_named_and_the_rest_is_read)
{
    TARNELO_NEED_TOOL("xgettext");
    // The file name holds a real line break.
    const QString Odd = Source + QStringLiteral("/odd\nname.c");
    ASSERT_TRUE(TestSupport::Write_Bytes(Odd, "#define _(s) gettext(s)\nconst char *s = _(\"Odd one\");\n"));
    Tfrm_GetText_Manager *M = Open();
    Type(M->txt_Base_Folder, Source);
    Key(M->txt_Extension, Qt::Key_Return);
    // The list shows the name with its line break unchanged.
    ASSERT_TRUE(Rows(M->lst_Files_Included).contains(QStringLiteral("odd\nname.c")));
    QTest::mousePress(M->bt_Build, Qt::LeftButton);
    const QString Pot = Dir.filePath(QStringLiteral("app.pot"));
    Type(M->txt_Output, Pot);
    QTest::mouseClick(M->bt_Command_Run, Qt::LeftButton);
    const QString Output = M->txtOutput->toPlainText();
    const QString Text = QString::fromUtf8(TestSupport::Read_Bytes(Pot));
    EXPECT_TRUE(Text.contains(QStringLiteral("msgid \"Hello, world\""))) << Output.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("msgid \"Utility\""))) << Output.toStdString();
    // In the output pane the line break appears as the U+21B5 arrow, and the run still succeeds.
    EXPECT_TRUE(Output.contains(QStringLiteral("odd\u21B5name.c"))) << Output.toStdString();
    EXPECT_TRUE(Output.contains(QStringLiteral("Exit code: 0"))) << Output.toStdString();
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
}

TEST_F(Manager_Window, a_program_that_cannot_be_started_is_reported_with_the_reason)
{
    // A plain text file with the owner's execute bit set. The system refuses to start it with
    // ENOEXEC.
    const QString Program = Dir.filePath(QStringLiteral("not-a-program"));
    TestSupport::Write_Bytes(Program, "just text, no program\n");
    QFile::setPermissions(Program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Tfrm_GetText_Manager *M = Open();
    Type(M->txt_Base_Folder, Source);
    Key(M->txt_Extension, Qt::Key_Return);
    QTest::mousePress(M->bt_Parser, Qt::LeftButton);
    // The program path is typed into the parser box in place of xgettext.
    Type(M->cmb_Parsers, Program);
    QTest::mousePress(M->bt_Build, Qt::LeftButton);
    Type(M->txt_Output, Dir.filePath(QStringLiteral("app.pot")));
    QTest::mouseClick(M->bt_Command_Run, Qt::LeftButton);
    ASSERT_EQ(Asked.size(), 1);
    // The message begins with the program's path and the words before the | separator, then gives
    // the system's reason.
    EXPECT_TRUE(Asked[0].startsWith(Program + QStringLiteral(" could not be started.|"))) << Asked[0].toStdString();
    // strerror gives the reason text in the current locale, the same text the manager shows.
    EXPECT_TRUE(Asked[0].contains(QString::fromLocal8Bit(strerror(ENOEXEC)))) << Asked[0].toStdString();
    EXPECT_TRUE(M->txtOutput->toPlainText().contains(QString::fromLocal8Bit(strerror(ENOEXEC))));
    EXPECT_TRUE(M->Settings.FilesFrom.FileName.isEmpty());
    EXPECT_TRUE(Launched.isEmpty());
}

TEST_F(Manager_Window, another_interface_language_keeps_the_comment_tag_and_the_command)
{
    Tfrm_GetText_Manager *M = Open();
    const QString Command = M->txt_Command->toPlainText();
    // The default comment tag appears in the command before the language changes.
    ASSERT_TRUE(Command.contains(QStringLiteral("--add-comments=TRANSLATORS:")));
    const QString English_Help = M->rtf_Help->toPlainText();
    // The interface language files are extracted beside the program, the Arabic one is applied,
    // and the forms already open are translated.
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    Localize_Open_Forms();
    // The help page follows at once, not only at the next showing.
    EXPECT_EQ(M->rtf_Help->toPlainText(),
              Local_Text(QStringLiteral("[gettext_help]")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The help page's text changes at once, line ends compared as plain \n.
    EXPECT_NE(M->rtf_Help->toPlainText(), English_Help);
    EXPECT_EQ(M->layoutDirection(), Qt::RightToLeft);
    // The window mirrors to right-to-left, but the command text keeps left-to-right.
    EXPECT_EQ(M->txt_Command->layoutDirection(), Qt::LeftToRight);
    EXPECT_NE(M->bt_Build->text(), QStringLiteral("Build"));
    EXPECT_EQ(M->Settings.Add_Comments.Value, QStringLiteral("TRANSLATORS:"));
    // Translating captions leaves the comment tag and the command text exactly as they were.
    EXPECT_EQ(M->txt_Command->toPlainText(), Command);
    // Showing the window again after the change keeps the help page filled.
    M->Show();
    EXPECT_FALSE(M->rtf_Help->toPlainText().isEmpty());
    uLocal::Reset_Local();
}

// In Arabic both pickers mirror with their windows: a language stands indented from the right,
// its expander at the right, under its parser; a pick still goes into the manager as it reads.
TEST_F(Manager_Window, in_arabic_the_pickers_trees_mirror_and_picks_still_go_in)
{
    Tfrm_GetText_Manager *M = Open();
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    Localize_Open_Forms();
    // In a mirrored tree, a child's right edge lies left of its parent's right edge, and its left
    // edge is at most one pixel right of the parent's left edge.
    const auto Expect_Mirrored = [](QTreeWidget *T) {
        ASSERT_TRUE(T->isRightToLeft());
        QTreeWidgetItem *Top = T->topLevelItem(0);
        ASSERT_TRUE(Top && Top->isExpanded() && Top->childCount() > 0);
        const QRect Parser = T->visualItemRect(Top), Language = T->visualItemRect(Top->child(0));
        EXPECT_LT(Language.right(), Parser.right()) << "a language is not indented from the right";
        EXPECT_LE(Language.left(), Parser.left() + 1);
    };

    QTest::mousePress(M->bt_Parser, Qt::LeftButton);
    QTest::mouseClick(M->bt_Select_Keyword, Qt::LeftButton);
    // The keyword picker is waited for, so its items are laid out before their rectangles are
    // read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_Keywords_Select));
    Expect_Mirrored(frm_Keywords_Select->trv);
    QTreeWidgetItem *Pick = Leaf(frm_Keywords_Select->trv, QStringLiteral("Python"), QStringLiteral("ugettext"));
    ASSERT_TRUE(Pick);
    frm_Keywords_Select->trv->setCurrentItem(Pick);
    Key(frm_Keywords_Select->trv, Qt::Key_Return);
    EXPECT_TRUE(M->txt_Command->toPlainText().contains(QStringLiteral("--keyword=ugettext")));
    // Closed so the extension picker below is the only picker shown.
    frm_Keywords_Select->close();

    QTest::mousePress(M->bt_Source, Qt::LeftButton);
    // The box is emptied so the result shows .cpp alone.
    M->txt_Extension->clear();
    Pick_Cpp_Extension(M, Expect_Mirrored);
    // A space may come before the picked extension, so the text is trimmed.
    EXPECT_EQ(M->txt_Extension->text().trimmed(), QStringLiteral(".cpp"));
    uLocal::Reset_Local();
}

TEST_F(Manager_Window, each_showing_fits_the_screen_and_starts_on_the_numbered_source_step)
{
    // The main window is placed low and to the right. The manager must still open inside the
    // screen's available area.
    Form->move(700, 397);
    Tfrm_GetText_Manager *M = Open();
    const QRect Area = Form->screen()->availableGeometry();
    EXPECT_TRUE(Area.contains(M->frameGeometry())) << M->frameGeometry().bottom() << " below " << Area.bottom();
    // The three steps carry their numbers at the start of their captions.
    int Number = 0;
    for (QPushButton *B : {M->bt_Source, M->bt_Parser, M->bt_Build}) {
        // Each numbered step button holds a label child with its number.
        auto *Label = B->findChild<QLabel *>();
        ASSERT_TRUE(Label) << B->objectName().toStdString();
        EXPECT_EQ(Label->text(), QString::number(++Number));
        EXPECT_TRUE(Label->isVisible());
        // The label sits within the width of the four leading spaces of the caption, plus 8
        // pixels.
        EXPECT_LT(Label->geometry().right(), B->fontMetrics().horizontalAdvance(QStringLiteral("    ")) + 8);
        EXPECT_TRUE(B->text().startsWith(QStringLiteral("    ")));
    }
    // Options is not a numbered step, so it has no number label.
    EXPECT_FALSE(M->bt_Options->findChild<QLabel *>());

    QTest::mousePress(M->bt_Help, Qt::LeftButton);
    EXPECT_EQ(M->Current_Page, QStringLiteral("Help"));
    // A screen reader hears the steps as page tabs, the shown one selected, and opens one by pressing it.
    for (QPushButton *B : {M->bt_Source, M->bt_Parser, M->bt_Build, M->bt_Options, M->bt_Help}) {
        const QAccessibleInterface *Tab = QAccessible::queryAccessibleInterface(B);
        ASSERT_TRUE(Tab);
        EXPECT_EQ(Tab->role(), QAccessible::PageTab) << B->objectName().toStdString();
        // Screen readers get each step as a page tab. Only the shown page, Help here, is selected.
        EXPECT_EQ(Tab->state().selected, B == M->bt_Help) << B->objectName().toStdString();
    }
    QAccessibleInterface *Parser = QAccessible::queryAccessibleInterface(M->bt_Parser);
    ASSERT_TRUE(Parser && Parser->actionInterface());
    // The press action of a tab shows its page, just as a click does.
    Parser->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(M->pnl_Host->currentWidget(), M->pnl_Parser_Host);
    // Yes to the close question hides the window.
    Answer = uMsgBox::IDYES;
    QTest::mouseClick(M->bt_Close, Qt::LeftButton);
    ASSERT_FALSE(M->isVisible());
    // Reopening starts on the Source step, whichever page was shown when the window closed.
    Open();
    EXPECT_EQ(M->Current_Page, QStringLiteral("Source"));
    EXPECT_TRUE(M->bt_Source->isChecked());
    EXPECT_EQ(M->pnl_Host->currentWidget(), M->pnl_Source_Host);
}

// The manager by the keyboard alone: the arrows go from step to step, and the lists of keywords and
// flags and the command, where a tab means nothing, are left by Tab and keep no tab.
TEST_F(Manager_Window, the_keyboard_goes_from_page_to_page_and_tab_leaves_the_lists_and_the_command)
{
    Tfrm_GetText_Manager *M = Open();
    // The window is made active so window-level key clicks reach it.
    M->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(M));
    // Down on a step button moves to the next step.
    Key(M->bt_Source, Qt::Key_Down);
    EXPECT_EQ(M->Current_Page, QStringLiteral("Parser"));
    struct TCase {
        QPushButton *Page;
        QPlainTextEdit *Field;
    } Cases[] = {{M->bt_Parser, M->txt_Keywords}, {M->bt_Options, M->txt_Flags}, {M->bt_Build, M->txt_Command}};
    for (const TCase &Case : Cases) {
        // Return on a step button shows its page.
        Key(Case.Page, Qt::Key_Return);
        ASSERT_TRUE(Case.Field->isVisible()) << Case.Page->objectName().toStdString();
        const QString Before = Case.Field->toPlainText();
        // Tab leaves these plain text fields instead of typing a tab into them.
        Key(Case.Field, Qt::Key_Tab);
        EXPECT_FALSE(Case.Field->hasFocus()) << Case.Page->objectName().toStdString() << ": Tab stayed in the field";
        EXPECT_EQ(Case.Field->toPlainText(), Before) << "a tab was typed";
    }
    // From a field of the Build page, Ctrl+Tab shows the next step and Ctrl+Shift+Tab the one before.
    M->txt_Command->setFocus();
    // The page order is Source, Parser, Build, Options, Help. Ctrl+Tab goes to the next page and
    // Ctrl+Shift+Tab to the one before.
    QTest::keyClick(M->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(M->Current_Page, QStringLiteral("Options"));
    QTest::keyClick(M->windowHandle(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(M->Current_Page, QStringLiteral("Build"));
    // Ctrl+PageUp also moves back one page, here from Build to Parser.
    QTest::keyClick(M->windowHandle(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(M->Current_Page, QStringLiteral("Parser"));

    // On a box of the Parser page the page keys are the window's: the step changes, the box's value stays.
    for (QComboBox *Box : {M->cmb_Language, M->cmb_Parsers}) {
        SCOPED_TRACE(Box->objectName().toStdString());
        Key(M->bt_Parser, Qt::Key_Return);
        Box->setFocus();
        const QString Value = Box->currentText();
        ASSERT_TRUE(Box->isVisible());
        // Ctrl+PageDown on a combo box changes the step, not the box's value.
        QTest::keyClick(M->windowHandle(), Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_NE(M->Current_Page, QStringLiteral("Parser"));
        EXPECT_EQ(Box->currentText(), Value);
    }
}

TEST_F(Manager_Window, the_file_count_has_one_translated_form_with_its_plural)
{
    Tfrm_GetText_Manager *M = Open();
    Type(M->txt_Base_Folder, Source);
    Key(M->txt_Extension, Qt::Key_Return);  // scans: main.c and sub/util.c
    EXPECT_EQ(M->lbl_File_Count->text(), QStringLiteral("2 files"));
    // Excluding row 1 leaves one file, and the label takes the singular form.
    Right_Click(M->lst_Files_Included, 1);
    M->mnu_Exclude_Files->trigger();
    M->mnu_Files->hide();
    EXPECT_EQ(M->lbl_File_Count->text(), QStringLiteral("1 file"));

    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    Localize_Open_Forms();
    // After Arabic is applied, the label is rebuilt in that language's form for one file.
    EXPECT_EQ(M->lbl_File_Count->text(), QStringLiteral("1 ملف"));
    Right_Click(M->lst_Files_Included, 1);
    M->mnu_Include_Files->trigger();
    M->mnu_Files->hide();
    // Including the file again gives Arabic's form for two files.
    EXPECT_EQ(M->lbl_File_Count->text(), QStringLiteral("2 ملفات"));
    uLocal::Reset_Local();
}

// Pixels of a list row near a colour.
int Pixels_Near(const QImage &Image, const QRect &Row, const QColor &Colour)
{
    // Counts the pixels inside Row whose summed red, green and blue differences from Colour are
    // under 12. For Colour (40, 40, 40), a pixel (45, 40, 40) is off by 5 and counts; (50, 46, 40)
    // is off by 16 and does not.
    int Count = 0;
    for (int Y = Row.top(); Y <= Row.bottom(); ++Y)
        for (int X = Row.left(); X <= Row.right(); ++X) {
            const QColor C = Image.pixelColor(X, Y);
            // The comparison is 0 or 1, added straight to the count.
            Count += std::abs(C.red() - Colour.red()) + std::abs(C.green() - Colour.green()) +
                         std::abs(C.blue() - Colour.blue()) <
                     12;
        }
    return Count;
}

TEST_F(Manager_Window, listed_files_show_folder_and_name_in_two_tones_and_locate_selects_the_file)
{
    // The fake desktop serves the session bus, so it is made before anything connects to that bus.
    TARNELO_NEED_TOOL("dbus-daemon");
    TFake_Desktop Desktop;  // before anything uses the session bus
    Tfrm_GetText_Manager *M = Open();
    Type(M->txt_Base_Folder, Source);
    Key(M->txt_Extension, Qt::Key_Return);
    QListWidget *L = M->lst_Files_Included;
    ASSERT_EQ(Rows(L), (QStringList{"main.c", "sub/util.c"}));
    // Row 0 is made current, so row 1, the row grabbed, is not the current row.
    L->setCurrentRow(0);
    const QImage Image = L->viewport()->grab().toImage();
    const QRect Row = L->visualItemRect(L->item(1));
    // The grab is in device pixels, so the row's rectangle is scaled by the image's ratio.
    const qreal Scale = Image.devicePixelRatio();
    const QRect Pixels(Row.topLeft() * Scale, Row.size() * Scale);
    // "sub/" in black, "util.c" in dark grey over its light shadow.
    EXPECT_GT(Pixels_Near(Image, Pixels, Qt::black), 5);
    EXPECT_GT(Pixels_Near(Image, Pixels, QColor(40, 40, 40)), 5);
    EXPECT_GT(Pixels_Near(Image, Pixels, QColor(191, 191, 255)), 5);

    // Locate asks the launch hook to show the file itself. The request carries the file's absolute
    // path.
    Right_Click(L, 1);
    ASSERT_TRUE(M->mnu_Files->isVisible());
    M->mnu_Locate->trigger();
    M->mnu_Files->hide();
    ASSERT_FALSE(Launched.isEmpty());
    const Foundation::TLaunch_Request &R = Launched.last();
    EXPECT_EQ(R.Kind_Of, Foundation::TLaunch_Request::Show_Item);
    EXPECT_EQ(R.Program.toStdString(),
              QFileInfo(Source + QStringLiteral("/sub/util.c")).absoluteFilePath().toStdString());
    {
        // Really: with no file manager on the session bus, the folder opens instead.
        Foundation::TLaunch_Hook_Scope Real{Foundation::TLaunch_Hook()};
        // With the default hook and no file manager on the bus, locating opens the file's folder
        // instead. The fake desktop records that folder as a fully encoded URL.
        Right_Click(L, 1);
        M->mnu_Locate->trigger();
        M->mnu_Files->hide();
        const QString Folder = QUrl::fromLocalFile(QFileInfo(Source + QStringLiteral("/sub")).absoluteFilePath())
                                   .toString(QUrl::FullyEncoded);
        // Waits up to 60 seconds for the desktop to record the folder.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Desktop.Opened().contains(Folder); }, 60000))
            << Desktop.Opened().join(u' ').toStdString();
    }

    // An excluded file shows wholly in the excluded colour.
    M->mnu_Exclude_Files->trigger();
    // Row 0 is current again, so the grab shows the excluded row 1 unselected.
    L->setCurrentRow(0);
    const QImage After = L->viewport()->grab().toImage();
    // The excluded row shows its colour and no black at all.
    EXPECT_GT(Pixels_Near(After, Pixels, QColor(128, 128, 255)), 5);
    EXPECT_EQ(Pixels_Near(After, Pixels, Qt::black), 0);
}

TEST_F(Manager_Window, the_help_document_beside_the_program_is_read_as_rich_text)
{
    // The help document is placed in the docs folder beside the program, replacing any earlier
    // copy.
    const QString Docs = Foundation::Get_App_Path() + QStringLiteral("docs/");
    QDir().mkpath(Docs);
    QFile::remove(Docs + QStringLiteral("xgettext_help.rtf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARNELO_TEST_DATA "/../../docs/xgettext_help.rtf"),
                            Docs + QStringLiteral("xgettext_help.rtf")));
    Tfrm_GetText_Manager *M = Open();
    QTest::mousePress(M->bt_Help, Qt::LeftButton);
    EXPECT_EQ(M->Current_Page, QStringLiteral("Help"));
    const QString Help = M->rtf_Help->toPlainText();
    // Read as rich text, the help shows plain words. No RTF braces or backslashes reach the page.
    EXPECT_TRUE(Help.startsWith(QStringLiteral("xgettext Command Manager\n\nThe command manager extracts")));
    EXPECT_TRUE(Help.contains(QStringLiteral("\n4. Build\n")));
    EXPECT_FALSE(Help.contains(u'{') || Help.contains(u'\\'));
    QFile::remove(Docs + QStringLiteral("xgettext_help.rtf"));
}

TEST_F(Manager_Window, closing_asks_and_only_hides)
{
    Tfrm_GetText_Manager *M = Open();
    // No keeps the window shown.
    Answer = uMsgBox::IDNO;
    QTest::mouseClick(M->bt_Close, Qt::LeftButton);
    EXPECT_TRUE(M->isVisible());
    Answer = uMsgBox::IDYES;
    // Return on Close, answered Yes, hides the window. Each close asks once, two questions in all.
    Key(M->bt_Close, Qt::Key_Return);
    EXPECT_FALSE(M->isVisible());
    ASSERT_EQ(Asked.size(), 2);
    EXPECT_EQ(Asked[0], QStringLiteral("Close xgetetext Command Manager?"));
}

TEST(Pickers, picks_are_added_once_and_only_from_the_third_level)
{
    // A parser list built by hand: one parser with C and C++, and C++ has one keyword.
    Parsers = {TParser{
        "xgettext",
        {TLanguage{"C", {}, {".c", ".h"}, {"_", "gettext", "N_"}}, TLanguage{"C++", {}, {".cpp", ".h"}, {"tr"}}},
        {"C", "C++"}}};
    Tfrm_Keywords_Select K;
    // "_" and "GETTEXT" are already in the keyword box.
    QPlainTextEdit Keywords(QStringLiteral("_\nGETTEXT"));
    K.Target_Memo = &Keywords;
    K.Show();
    ASSERT_EQ(K.trv->topLevelItemCount(), 1);
    EXPECT_TRUE(K.trv->topLevelItem(0)->isExpanded());
    QTreeWidgetItem *C = K.trv->topLevelItem(0)->child(0);
    C->setSelected(true);
    // A double click on a language, the tree's second level, adds nothing.
    emit K.trv->itemDoubleClicked(C, 0);
    EXPECT_EQ(Keywords.toPlainText(), QStringLiteral("_\nGETTEXT"));
    for (int i = 0; i < 3; ++i)
        C->child(i)->setSelected(true);
    K.trv->setFocus();
    // Return on C's three keywords adds only N_. "_" is already there, and gettext matches the
    // existing GETTEXT with case ignored.
    QTest::keyClick(K.trv, Qt::Key_Return);
    EXPECT_EQ(Keywords.toPlainText(), QStringLiteral("_\nGETTEXT\nN_"));
    // Space on the same selection adds nothing more, since every pick is already in the box.
    QTest::keyClick(K.trv, Qt::Key_Space);
    EXPECT_EQ(Keywords.toPlainText(), QStringLiteral("_\nGETTEXT\nN_"));

    Tfrm_Extension_Select E;
    QLineEdit Extensions(QStringLiteral(".cpp"));
    E.Target_Memo = &Extensions;
    // Runs at each modal showing of the extension picker. It selects C's .c and .h and C++'s .cpp,
    // then adds them.
    uDialogs::TModal_Answer_Scope Answer([&](QDialog *) {
        QTreeWidgetItem *Top = E.trv->topLevelItem(0);
        Top->child(0)->child(0)->setSelected(true);
        Top->child(0)->child(1)->setSelected(true);
        Top->child(1)->child(0)->setSelected(true);  // .cpp, already there
        E.Add_Selected();
    });
    // .cpp is already there, so only .c and .h are appended, each after a space.
    E.ShowModal();
    EXPECT_EQ(Extensions.text(), QStringLiteral(".cpp .c .h"));
    Extensions.clear();
    E.ShowModal();
    // From an empty box, every pick is appended after a space, so the text starts with one.
    EXPECT_EQ(Extensions.text(), QStringLiteral(" .c .h .cpp"));

    // With no parsers, the keyword tree shows nothing when opened again.
    Parsers.clear();
    K.Show();
    EXPECT_EQ(K.trv->topLevelItemCount(), 0);
    K.close();
}
