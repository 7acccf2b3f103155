// The translation memory manager driven through the main window's command and its own menus:
// opening, creating a memory through the new-memory dialog and the language list, adding files
// and folders with Esc and close part-way, removing items, and saving as PO, CSV and text.
#include "memory_window.h"

#include "common/small_disk.h"
#include "common/waiting_program.h"

#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/sml_local.h"
#include "foundation/termination_watch.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>

#include <csignal>
#include <functional>

namespace {
// Builds a catalog from Tag and Count: a header that declares UTF-8, then Count translated
// entries, then one untranslated entry. Each entry i gets the reference src.c:i, the msgid
// "Message Tag-i" and the msgstr "Traduction Tag-i". For example, Tag "2" with Count 2 gives
// "Message 2-1" and "Message 2-2", followed by "Untranslated 2".
QByteArray Catalog_Text(const QString &Tag, int Count)
{
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    // The first arg fills %1 with i and the second fills %2 with Tag, so the Tag comes first in
    // the text.
    for (int i = 1; i <= Count; ++i)
        Text += QStringLiteral("#: src.c:%1\nmsgid \"Message %2-%1\"\nmsgstr \"Traduction %2-%1\"\n\n")
                    .arg(i)
                    .arg(Tag)
                    .toUtf8();
    // The tests count exactly Entries pairs per added file, for example 3 + 2 for one file of two
    // entries. So this empty msgstr is expected to stay out of a memory.
    Text += "msgid \"Untranslated " + Tag.toUtf8() + "\"\nmsgstr \"\"\n";
    return Text;
}

// The pairs of a memory file as read back from disk.
QList<QStringList> Saved_Pairs(const QString &File)
{
    // Reads File back as a catalog and returns each entry's source and translation text. Entry 0
    // is skipped, so the result holds data pairs only. The three-pair memory copied by the fixture
    // therefore counts as 3.
    TPoList M;
    M.Raw = true;
    M.Set_FileName(File);
    EXPECT_TRUE(M.Load());
    QList<QStringList> Pairs;
    // Counting starts at 1 so that the header entry never appears among the pairs.
    for (qint64 i = 1; i < M.Count(); ++i)
        Pairs.append({MsgId_Text(M.Entry(i)), MsgStr_Text(M.Entry(i))});
    return Pairs;
}

// Each test gets its own copy of memory_ui/suggest_tm.po as tm.po, so saves never touch the shared
// data file. Memory_File holds the path of that copy.
struct Memory_Manager : Memory_Window {
    QString Memory_File;
    void SetUp() override
    {
        Memory_Window::SetUp();
        Memory_File = Copy(QStringLiteral("memory_ui/suggest_tm.po"), QStringLiteral("tm.po"));
    }
    // Returns the manager window the main window's command shows.
    static Tfrm_TM_Manager *M() { return frm_TM_Manager; }
    // The manager shown by the main window's command with Memory_File chosen.
    void Open_Manager()
    {
        // The next open dialog answers with Memory_File. An ASSERT failing here only returns from
        // this helper, so the calling test still runs on.
        Open_Answers = {Memory_File};
        Form->mnu_TM_Manager_Show->trigger();
        ASSERT_TRUE(M()->isVisible());
        ASSERT_TRUE(M()->TM);
    }
    QStringList Make_Catalogs(const QString &Folder, int Count, int Entries)
    {
        QStringList Files;
        for (int f = 1; f <= Count; ++f) {
            // The files spread over four subfolders, sub0 to sub3. For example, in "in" file 1 is
            // in/sub1/cat001.po and file 4 is in/sub0/cat004.po. This means a folder add has to
            // look below the top folder.
            const QString Name = QStringLiteral("%1/sub%2/cat%3.po").arg(Folder).arg(f % 4).arg(f, 3, 10, QChar(u'0'));
            EXPECT_TRUE(TestSupport::Write_Bytes(Name, Catalog_Text(QString::number(f), Entries)));
            Files.append(Name);
        }
        return Files;
    }
    // Esc through the manager's window when the progress reaches file Number.
    void Esc_At(int Number)
    {
        // The hook fires on the status text "Number of …". For example, Esc_At(2) sends Esc on "2
        // of 3", while file 2 is announced. The connection stays in place for the rest of the
        // test.
        QObject::connect(M()->statusBar(), &QStatusBar::messageChanged, M(), [Number](const QString &Text) {
            if (Text.startsWith(QString::number(Number) + QStringLiteral(" of ")))
                QTest::keyClick(frm_TM_Manager->windowHandle(), Qt::Key_Escape);
        });
    }
};
}  // namespace

TEST_F(Memory_Manager, the_command_opens_the_chosen_memory_and_lists_its_messages)
{
    Open_Manager();
    // One title row plus the three pairs of the copied memory.
    EXPECT_EQ(M()->g->RowCount(), 4);
    // The titles are compared from column 1 on.
    EXPECT_EQ(M()->g->Rows(0).mid(1), QStringList({"Id", "Source", "Target"}));
    EXPECT_EQ(M()->g->Rows(3).mid(1), QStringList({"3", "%d file", "%d fichier"}));
    EXPECT_TRUE(M()->windowTitle().endsWith(Memory_File));
    EXPECT_FALSE(M()->TM->Modified);

    // A memory with only its header: one empty data row.
    TestSupport::Write_Bytes(Dir.filePath("empty.po"), "msgid \"\"\nmsgstr \"\"\n\"Language: fr\\n\"\n");
    // A memory with no messages still shows one data row, so RowCount is the title row plus 1.
    Open_Answers = {Dir.filePath("empty.po")};
    M()->mnu_Open->trigger();
    EXPECT_EQ(M()->g->RowCount(), 2);
    EXPECT_TRUE(M()->g->Cells(2, 1).isEmpty());

    // A file that cannot be read says so and leaves no memory open.
    TestSupport::Write_Bytes(Dir.filePath("bad.po"), QByteArray("msgid \"\"\nmsgstr \"\"\n\0\xff\xfe binary", 26));
    // All permissions are cleared, so the open has to fail on top of the binary content written
    // above.
    QFile::setPermissions(Dir.filePath("bad.po"), QFileDevice::Permissions());
    Open_Answers = {Dir.filePath("bad.po")};
    M()->mnu_Open->trigger();
    EXPECT_FALSE(M()->TM);
    // The failure is reported by exactly one message.
    EXPECT_EQ(Asked.size(), 1);
    M()->close();
    // After the close the grid keeps no data from any memory.
    EXPECT_EQ(M()->g->Cells(2, 1), QString());
}

TEST_F(Memory_Manager, a_new_memory_takes_the_language_from_the_list_and_is_written_with_its_header)
{
    // Open_Answers is empty, so the manager opens with no memory.
    Form->mnu_TM_Manager_Show->trigger();  // no file chosen
    ASSERT_FALSE(M()->TM);
    QString Shown_Code;
    // The callback runs for each modal dialog shown. The new-memory dialog comes first, and its
    // Browse button opens the language list inside it. That is why the list's branch is checked
    // first and returns early.
    uDialogs::TModal_Answer_Scope Answers([&](QDialog *D) {
        if (D == frm_Language_List) {
            Shown_Code = frm_Language_List->Language_Text;
            frm_Language_List->Selected = true;
            frm_Language_List->Selection = {QStringLiteral("German"), QStringLiteral("de"), QStringLiteral("ger"),
                                            QStringLiteral("nplurals=2; plural=(n != 1);"), false};
            return;
        }
        // On its first showing, with no name and no code typed, Ok is disabled.
        EXPECT_FALSE(frm_TM_New->bt_Ok->isEnabled());
        frm_TM_New->txt_TM_Name->setText(QStringLiteral("demo"));
        frm_TM_New->txt_Lang_Code->setText(QStringLiteral("xx"));
        // The typed code "xx" goes to the language list, which the callback records as Shown_Code.
        // The German selection then replaces the typed code in the saved header.
        QTest::mouseClick(frm_TM_New->bt_Brows_Langs, Qt::LeftButton);
        QTest::mouseClick(frm_TM_New->bt_Ok, Qt::LeftButton);
    });
    M()->mnu_New->trigger();
    EXPECT_EQ(Shown_Code, "xx");
    // The memory is written under the program's own tm/ folder, named after the name typed.
    const QString File = Foundation::Get_App_Path() + QStringLiteral("tm/demo.po");
    ASSERT_TRUE(M()->TM);
    EXPECT_EQ(M()->TM->FileName, File);
    TPoList Saved;
    Saved.Set_FileName(File);
    ASSERT_TRUE(Saved.Load());
    // Only the header entry is present: a new memory has no messages.
    EXPECT_EQ(Saved.Count(), 1);
    // Project-Id-Version is the chosen language's name followed by " Translation Memory". Team and
    // code come from the same selection.
    EXPECT_EQ(Saved.Header.Items[Hdr_Project_Id_Version].Value, "German Translation Memory");
    EXPECT_EQ(Saved.Header.Items[Hdr_Language].Value, "de");
    EXPECT_EQ(Saved.Header.Items[Hdr_Language_Team].Value, "German");
    EXPECT_EQ(Saved.Header.Items[Hdr_Plural_Forms].Value, "nplurals=2; plural=(n != 1);");
    // msgfmt -c checks the header and its format. The output goes to /dev/null, and the wait is up
    // to 60 s.
    QProcess Msgfmt;
    Msgfmt.start(QStringLiteral("msgfmt"), {"-c", "-o", "/dev/null", File});
    ASSERT_TRUE(Msgfmt.waitForFinished(60000));
    EXPECT_EQ(Msgfmt.exitCode(), 0) << Msgfmt.readAllStandardError().toStdString();
    QFile::remove(File);
}

TEST_F(Memory_Manager, a_name_outside_the_folder_is_refused_and_an_existing_one_asks_first)
{
    Form->mnu_TM_Manager_Show->trigger();
    // This memory already exists, so the third case meets an existing name.
    const QString Existing = Foundation::Get_App_Path() + QStringLiteral("tm/kept.po");
    ASSERT_TRUE(TestSupport::Write_Bytes(Existing, "msgid \"\"\nmsgstr \"\"\n\nmsgid \"a\"\nmsgstr \"b\"\n"));
    // "../escape" would leave the tm/ folder and "a/b" holds a folder separator. Both are refused
    // even with Yes as the answer. "kept" exists and is kept by answering No.
    struct {
        QString Name;
        int Answer;
    } const Cases[] = {{"../escape", uMsgBox::IDYES}, {"a/b", uMsgBox::IDYES}, {"kept", uMsgBox::IDNO}};
    for (const auto &Case : Cases) {
        Asked.clear();
        Answer = Case.Answer;
        bool Still_Open = false;
        uDialogs::TModal_Answer_Scope Answers([&](QDialog *) {
            frm_TM_New->txt_TM_Name->setText(Case.Name);
            frm_TM_New->txt_Lang_Code->setText(QStringLiteral("fr"));
            QTest::mouseClick(frm_TM_New->bt_Ok, Qt::LeftButton);
            Still_Open = frm_TM_New->isVisible();
        });
        M()->mnu_New->trigger();
        EXPECT_TRUE(Still_Open) << Case.Name.toStdString();
        EXPECT_EQ(Asked.size(), 1) << Case.Name.toStdString();
        EXPECT_FALSE(M()->TM) << Case.Name.toStdString();
    }
    // The refused "../escape" must not have created a file one folder above tm/.
    EXPECT_FALSE(QFile::exists(Foundation::Get_App_Path() + QStringLiteral("escape.po")));
    // Answering No left the existing memory with its single pair.
    EXPECT_EQ(Saved_Pairs(Existing).size(), 1) << "No keeps the memory that was there";
    QFile::remove(Existing);
}

// New under the name of a memory there: the memory keeps its messages and takes the new header. Either
// way the header is one gettext writes: a real creation date, a Plural-Forms ended by ";" (the language
// list and the profile leave it off), and a translator or team without a name and an address leaves its
// field as it was instead of a bare "<>".
TEST_F(Memory_Manager, a_new_memory_keeps_the_messages_of_one_of_that_name_and_gets_a_header_msgfmt_accepts)
{
    TARNELO_NEED_TOOL("msgfmt");
    ASSERT_TRUE(TestSupport::Install_Language_List());
    Form->mnu_TM_Manager_Show->trigger();
    // kept.po and the case named "fresh" are both written here. Each file is removed at the end of
    // its case.
    const QString Folder = Foundation::Get_App_Path() + QStringLiteral("tm/");
    // The existing memory carries a creation date, a named translator and two messages. The "kept"
    // case checks all of these after New.
    ASSERT_TRUE(TestSupport::Write_Bytes(
        Folder + QStringLiteral("kept.po"),
        "msgid \"\"\nmsgstr \"\"\n\"POT-Creation-Date: 2020-01-02 03:04+0000\\n\"\n"
        "\"Last-Translator: Old Hand <old@example.org>\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "msgctxt \"a.po:3\"\nmsgid \"Open\"\nmsgstr \"Ouvrir\"\n\nmsgctxt \"a.po:6\"\nmsgid \"Close\"\nmsgstr "
        "\"Fermer\"\n"));
    // Matches gettext's date form. For example, "2020-01-02 03:04+0000" passes, while a date
    // without its zone offset does not.
    const QRegularExpression Date(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d[+-]\\d{4}$"));
    // "kept" picks German from the list and must keep its messages, date and translator. "fresh"
    // only types "de", so it gets a current date and gettext's placeholder translator and team.
    const struct {
        const char *Name;
        bool From_List;  // the language chosen in the list, else only its code typed
        QList<QStringList> Pairs;
        const char *Created;  // nullptr: now
        const char *Translator;
        const char *Team;
    } Cases[] = {
        {"kept",
         true,
         {{"Open", "Ouvrir"}, {"Close", "Fermer"}},
         "2020-01-02 03:04+0000",
         "Old Hand <old@example.org>",
         "German"},
        {"fresh", false, {}, nullptr, "FULL NAME <EMAIL@ADDRESS>", "LANGUAGE <LL@li.org>"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        Asked.clear();
        Answer = uMsgBox::IDYES;
        // The list hands over Plural-Forms without its closing ";". The header is then expected to
        // end it with ";", as checked below.
        uDialogs::TModal_Answer_Scope Answers([&](QDialog *D) {
            if (D == frm_Language_List) {
                frm_Language_List->Selected = true;
                frm_Language_List->Selection = {QStringLiteral("German"), QStringLiteral("de"), QStringLiteral("ger"),
                                                QStringLiteral("nplurals=2; plural=(n != 1)"), false};
                return;
            }
            frm_TM_New->txt_TM_Name->setText(QString::fromUtf8(C.Name));
            frm_TM_New->txt_Lang_Code->setText(QStringLiteral("de"));
            if (C.From_List)
                QTest::mouseClick(frm_TM_New->bt_Brows_Langs, Qt::LeftButton);
            QTest::mouseClick(frm_TM_New->bt_Ok, Qt::LeftButton);
        });
        M()->mnu_New->trigger();
        const QString File = Folder + QString::fromUtf8(C.Name) + QStringLiteral(".po");
        ASSERT_TRUE(M()->TM);
        // Only an existing memory, the case with pairs, asks a question. Yes to that question
        // keeps its messages.
        EXPECT_EQ(Asked.size(), C.Pairs.isEmpty() ? 0 : 1) << Asked.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(Saved_Pairs(File), C.Pairs);
        // The grid lists the file just written: "Open" for the kept memory, or an empty first row
        // for the fresh one.
        EXPECT_EQ(M()->g->Cells(2, 1), C.Pairs.isEmpty() ? QString() : C.Pairs[0][0]);
        TPoList Saved;
        Saved.Set_FileName(File);
        ASSERT_TRUE(Saved.Load());
        const auto Value = [&](int Item) { return Saved.Header.Items[size_t(Item)].Value; };
        // Without the list, the typed code takes the place of the language name: "de Translation
        // Memory".
        EXPECT_EQ(Value(Hdr_Project_Id_Version), C.From_List ? "German Translation Memory" : "de Translation Memory");
        if (C.Created) {
            EXPECT_EQ(Value(Hdr_Pot_Creation_Date), QString::fromUtf8(C.Created));
        } else {
            EXPECT_TRUE(Date.match(Value(Hdr_Pot_Creation_Date)).hasMatch())
                << Value(Hdr_Pot_Creation_Date).toStdString();
        }
        EXPECT_EQ(Value(Hdr_Plural_Forms), "nplurals=2; plural=(n != 1);");
        EXPECT_EQ(Value(Hdr_Last_Translator), QString::fromUtf8(C.Translator));
        EXPECT_EQ(Value(Hdr_Language_Team), QString::fromUtf8(C.Team));
        EXPECT_EQ(Value(Hdr_Language), "de");
        QProcess Msgfmt;
        Msgfmt.start(QStringLiteral("msgfmt"), {"-c", "-o", "/dev/null", File});
        ASSERT_TRUE(Msgfmt.waitForFinished(60000));
        EXPECT_EQ(Msgfmt.exitCode(), 0) << Msgfmt.readAllStandardError().toStdString();
        QFile::remove(File);
    }
}

TEST_F(Memory_Manager, esc_during_add_files_stops_before_the_next_file_and_saves_what_was_added)
{
    Open_Manager();
    // Three files of two translated entries each.
    File_Answers = Make_Catalogs(Dir.filePath("in"), 3, 2);
    // Esc arrives while file 2 is announced, so only file 1 goes in.
    Esc_At(2);
    M()->mnu_Add_Files->trigger();
    EXPECT_FALSE(M()->Adding());
    const QList<QStringList> Pairs = Saved_Pairs(Memory_File);
    // The 3 original pairs plus the 2 pairs of file 1.
    ASSERT_EQ(Pairs.size(), 3 + 2);
    EXPECT_EQ(Pairs[3], QStringList({"Message 1-1", "Traduction 1-1"}));
    EXPECT_EQ(M()->g->RowCount(), 6);
    EXPECT_EQ(M()->TM->Entry(4).References.join(' ').toStdString(), (File_Answers[0] + ":6").toStdString());
    EXPECT_TRUE(M()->statusBar()->currentMessage().isEmpty());
}

// SIGTERM or SIGHUP during an add stops it before the next file, as Esc does: what was added until
// then is saved.
TEST_F(Memory_Manager, an_end_asked_during_add_files_stops_before_the_next_file_and_saves_what_was_added)
{
    Open_Manager();
    File_Answers = Make_Catalogs(Dir.filePath("in"), 3, 2);
    QStringList Shown;
    {
        // The watch exists only inside this block. The signal is raised while it exists, and the
        // checks on the saved file run after it is gone.
        const TTermination_Watch Watch;
        QObject::connect(M()->statusBar(), &QStatusBar::messageChanged, M(), [&Shown](const QString &Text) {
            if (!Text.isEmpty())
                Shown += Text.section(u' ', 0, 0);
            // SIGTERM comes as file 2 is announced. Shown then records that no third announcement
            // follows.
            if (Text.startsWith(QStringLiteral("2 of ")))
                std::raise(SIGTERM);
        });
        M()->mnu_Add_Files->trigger();
        EXPECT_FALSE(M()->Adding());
    }
    // Shown holds the first word of each non-empty status text, which is the file number.
    EXPECT_EQ(Shown, QStringList({"1", "2"})) << "no file is taken after the end was asked";
    const QList<QStringList> Pairs = Saved_Pairs(Memory_File);
    ASSERT_EQ(Pairs.size(), 3 + 2);
    EXPECT_EQ(Pairs[3], QStringList({"Message 1-1", "Traduction 1-1"}));
    EXPECT_FALSE(M()->TM->Modified);
}

// The main window's close during an add stops it before the next file, as the end of the program
// does: the add is not left running on behind the closed window.
TEST_F(Memory_Manager, the_main_windows_close_during_add_files_stops_it_and_saves_what_was_added)
{
    Form->show();
    // The main window has to be on screen for a close from the window system to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Open_Manager();
    File_Answers = Make_Catalogs(Dir.filePath("in"), 3, 2);
    QStringList Shown;
    // The close is posted with a zero timer, not called directly. It therefore arrives only when
    // the add lets the event loop run.
    QObject::connect(M()->statusBar(), &QStatusBar::messageChanged, M(), [&Shown, this](const QString &Text) {
        if (!Text.isEmpty())
            Shown += Text.section(u' ', 0, 0);
        // As the window manager's close comes: through the event queue, while the add pumps it.
        if (Text.startsWith(QStringLiteral("2 of ")))
            QTimer::singleShot(0, Form.get(), [this] { TestSupport::Close_From_Window_System(Form->windowHandle()); });
    });
    M()->mnu_Add_Files->trigger();
    EXPECT_FALSE(M()->Adding());
    // File 2 is announced but not added: 3 + 2 pairs are saved.
    EXPECT_EQ(Shown, QStringList({"1", "2"})) << "no file is taken after the main window's close";
    EXPECT_EQ(Saved_Pairs(Memory_File).size(), 3 + 2);
    // The close goes on once the add has returned.
    QTRY_VERIFY_WITH_TIMEOUT(!Form->isVisible(), 10000);
}

// Add Files through Qt's own dialog: two files chosen at once, as the name box lists them, both go
// into the memory.
TEST_F(Memory_Manager, add_files_adds_every_file_chosen_at_once_in_the_real_dialog)
{
    Open_Manager();
    const QStringList Files = Make_Catalogs(Dir.filePath("in"), 2, 1);
    Choices.reset();
    // Both names are typed quoted and separated by a blank, the way the file dialog's name box
    // lists several files. Sent is set once the text has been typed.
    const auto Sent = Type_In_Next_File_Dialog(u'"' + Files[0] + QStringLiteral("\" \"") + Files[1] + u'"');
    M()->mnu_Add_Files->trigger();
    // If the dialog never took the typed names, the checks below would test nothing.
    ASSERT_TRUE(*Sent);
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
    const QList<QStringList> Pairs = Saved_Pairs(Memory_File);
    EXPECT_TRUE(Pairs.contains(QStringList({"Message 1-1", "Traduction 1-1"})));
    EXPECT_TRUE(Pairs.contains(QStringList({"Message 2-1", "Traduction 2-1"})));
}

TEST_F(Memory_Manager, add_folder_adds_every_catalog_below_it_and_saves_once_at_the_end)
{
    Open_Manager();
    Make_Catalogs(Dir.filePath("folder"), 200, 3);
    Folder_Answer = Dir.filePath("folder");
    // This counts the status messages seen while the file already differs from its content before
    // the add. Any count above zero means a save happened part-way.
    int Saves_During = 0;
    const QByteArray Before = TestSupport::Read_Bytes(Memory_File);
    // The file is read again on every status message, which is once per file added.
    QObject::connect(M()->statusBar(), &QStatusBar::messageChanged, M(), [&](const QString &Text) {
        Saves_During += !Text.isEmpty() && TestSupport::Read_Bytes(Memory_File) != Before;
    });
    M()->mnu_Add_Folder_Pop->trigger();
    // During the 200 files the memory file never changed: it is written once, after the last one.
    EXPECT_EQ(Saves_During, 0);
    EXPECT_EQ(Saved_Pairs(Memory_File).size(), 3 + 200 * 3);
    // The title row plus 3 + 200 × 3 = 603 data rows.
    EXPECT_EQ(M()->g->RowCount(), 1 + 3 + 600);
    EXPECT_FALSE(M()->TM->Modified);
}

TEST_F(Memory_Manager, esc_part_way_through_a_folder_keeps_the_files_added_before_it)
{
    Open_Manager();
    Make_Catalogs(Dir.filePath("folder"), 200, 2);
    Folder_Answer = Dir.filePath("folder");
    // Esc comes as file 121 is announced, so 120 files of two pairs each are kept.
    Esc_At(121);
    M()->mnu_Add_Folder->trigger();
    // 3 + 120 × 2 = 243 pairs.
    EXPECT_EQ(Saved_Pairs(Memory_File).size(), 3 + 120 * 2);
}

TEST_F(Memory_Manager, closing_the_manager_during_an_add_stops_it_saves_and_lets_the_memory_go)
{
    Open_Manager();
    File_Answers = Make_Catalogs(Dir.filePath("in"), 3, 2);
    // At "2 of" the main window's command is triggered again. At "3 of" the manager is closed, so
    // only files 1 and 2 are added.
    QObject::connect(M()->statusBar(), &QStatusBar::messageChanged, M(), [this](const QString &Text) {
        if (Text.startsWith(QStringLiteral("2 of "))) {
            // The main window's command meanwhile leaves the memory being filled alone.
            Open_Answers = {Dir.filePath("other.po")};
            Form->mnu_TM_Manager_Show->trigger();
        }
        if (Text.startsWith(QStringLiteral("3 of ")))
            frm_TM_Manager->close();
    });
    M()->mnu_Add_Files->trigger();
    EXPECT_EQ(Open_Answers.size(), 1) << "no open dialog during the add";
    EXPECT_FALSE(M()->isVisible());
    EXPECT_FALSE(M()->TM);
    // Two files of two pairs each went in before the close, and they were saved.
    EXPECT_EQ(Saved_Pairs(Memory_File).size(), 3 + 4);
}

// Entries added while the memory can not be written stay in the window: closing it asks before
// they are lost, and once there is room Save writes them.
TEST_F(Memory_Manager, closing_after_a_failed_save_asks_before_the_added_entries_are_lost)
{
    // A disk of limited room: Leave_Room(0) fills it, so the save after the add fails. Make_Room
    // frees space again.
    TestSupport::TSmall_Disk Disk;
    ASSERT_TRUE(Disk.Valid());
    Memory_File = Disk.Folder() + QStringLiteral("tm.po");
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("memory_ui/suggest_tm.po")), Memory_File));
    Open_Manager();
    File_Answers = Make_Catalogs(Dir.filePath("in"), 1, 50);
    const QByteArray Before = TestSupport::Read_Bytes(Memory_File);
    // From here on no write can succeed.
    ASSERT_TRUE(Disk.Leave_Room(0));
    Asked.clear();
    M()->mnu_Add_Files->trigger();
    // Room is given back only after the add has finished. The failed save then has to be retried
    // by hand.
    Disk.Make_Room();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].startsWith("Can not save the file:\n" + Memory_File)) << Asked[0].toStdString();
    EXPECT_EQ(TestSupport::Read_Bytes(Memory_File), Before);

    // No to the question on close keeps the window and its unsaved entries.
    Answer = uMsgBox::IDNO;
    M()->close();
    ASSERT_EQ(Asked.size(), 2);
    EXPECT_TRUE(Asked[1].startsWith("The translation memory holds entries that could not be saved.|"));
    // The 50 added entries are still there, ready for Save.
    EXPECT_TRUE(M()->isVisible());
    ASSERT_TRUE(M()->TM);
    M()->mnu_Save->trigger();
    EXPECT_EQ(Saved_Pairs(Memory_File).size(), 3 + 50);
    M()->close();
    EXPECT_EQ(Asked.size(), 2);
    EXPECT_FALSE(M()->isVisible());
}

// The manager's memory is a document: while another program's change is in its file every save
// asks whether to reload it, overwrite it or cancel, and says what a reload lets go. Cancel writes
// nothing and keeps the additions for the next save, which asks again; Overwrite writes the
// manager's memory; Reload lists the file as it is. The main window's own memory, which takes the
// translations the user confirms, saves into the same file without a question and nothing is lost.
TEST_F(Memory_Manager, every_save_over_a_memory_changed_since_it_was_read_asks_first)
{
    Open_Manager();
    // Appends one message to the file, as another program would, and returns the new content.
    // Later checks compare the file against those bytes.
    const auto Theirs_Adds = [&](const char *Id) {
        const QByteArray Bytes =
            TestSupport::Read_Bytes(Memory_File) + "\nmsgid \"" + Id + "\"\nmsgstr \"" + Id + " theirs\"\n";
        EXPECT_TRUE(TestSupport::Write_Bytes(Memory_File, Bytes));
        return Bytes;
    };
    // True when the last message asked about the outside change, names the file and warns that
    // unsaved additions and removals are lost by a reload.
    const auto Asked_About_The_Change = [&] {
        return !Asked.isEmpty() && Asked.last().contains("changed by another program since it was read") &&
               Asked.last().contains("Do you want to reload it?") &&
               Asked.last().contains("Reloading drops the additions and removals not saved yet.") &&
               Asked.last().contains(Memory_File);
    };
    const QStringList In = Make_Catalogs(Dir.filePath("in"), 2, 2);
    const QByteArray Theirs = Theirs_Adds("Print");
    struct TSave {
        const char *How;
        std::function<void()> Save;
    };
    // Both a save done by Add Files and a plain Save must ask. Cancel leaves the addition in the
    // memory, so the second pass meets the same changed file again.
    const TSave Saves[] = {
        {"Add Files",
         [&] {
             File_Answers = {In[0]};
             M()->mnu_Add_Files->trigger();
         }},
        {"Save", [&] { M()->mnu_Save->trigger(); }},
    };
    for (const TSave &S : Saves) {
        SCOPED_TRACE(S.How);
        Asked.clear();
        Answers = {uMsgBox::IDCANCEL};
        S.Save();
        EXPECT_TRUE(Answers.empty());
        EXPECT_TRUE(Asked_About_The_Change()) << Asked.join("\n").toStdString();
        EXPECT_EQ(TestSupport::Read_Bytes(Memory_File), Theirs);
        EXPECT_TRUE(M()->TM->Modified);
        // The grid still shows the first added source in data row 4, after the three original
        // ones.
        EXPECT_EQ(M()->g->Cells(2, 4), "Message 1-1");
    }
    // Overwrite: the manager's memory is written.
    Asked.clear();
    // No means Overwrite: the other program's "Print" is dropped, and the 3 + 2 pairs of the
    // manager are written.
    Answers = {uMsgBox::IDNO};
    M()->mnu_Save->trigger();
    EXPECT_TRUE(Asked_About_The_Change());
    EXPECT_FALSE(M()->TM->Modified);
    QList<QStringList> Pairs = Saved_Pairs(Memory_File);
    // After the overwrite: the 3 original pairs plus file 1's two pairs.
    ASSERT_EQ(Pairs.size(), 3 + 2);
    EXPECT_EQ(Pairs[3], QStringList({"Message 1-1", "Traduction 1-1"}));

    // Reload: the removal is let go, and the list shows what the other program wrote.
    const QByteArray Again = Theirs_Adds("Undo");
    Asked.clear();
    // The first Yes confirms removing row 1, "Save". The second answers the change question with
    // Reload.
    Answers = {uMsgBox::IDYES, uMsgBox::IDYES};  // remove the item, then Reload
    M()->g->SetRow(1);
    M()->mnu_Remove_Item->trigger();
    EXPECT_TRUE(Answers.empty());
    EXPECT_TRUE(Asked_About_The_Change());
    EXPECT_EQ(TestSupport::Read_Bytes(Memory_File), Again);
    EXPECT_FALSE(M()->TM->Modified);
    // After the reload: the title row, the 5 pairs written by Overwrite, and the appended "Undo".
    ASSERT_EQ(M()->g->RowCount(), 7);
    // The removed "Save" comes back, because Reload let the removal go.
    EXPECT_EQ(M()->g->Cells(2, 1), "Save");
    EXPECT_EQ(M()->g->Cells(2, 6), "Undo");

    // The main window's memory saves a confirmed translation into the same file: the manager's next
    // save takes it in without a question, and writes its own addition beside it.
    ASSERT_TRUE(Load_TM(Memory_File));
    TPoEntry Confirmed;
    // The message texts are given in their quoted PO form.
    Confirmed.Msgid.Value = QStringLiteral("\"Quit\"");
    Confirmed.Msgstr.Value = QStringLiteral("\"Quitter\"");
    ASSERT_TRUE(Add_Entry_To_TM(*TM_Catalog, Confirmed, QStringLiteral("main.po:1")));
    ASSERT_TRUE(Save_TM(*TM_Catalog));
    Asked.clear();
    File_Answers = {In[1]};
    M()->mnu_Add_Files->trigger();
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join("\n").toStdString();
    EXPECT_FALSE(M()->TM->Modified);
    Pairs = Saved_Pairs(Memory_File);
    // The 6 pairs on disk, then "Quit" from the main window's memory, then the 2 pairs of the
    // second file.
    ASSERT_EQ(Pairs.size(), 6 + 1 + 2);
    EXPECT_EQ(Pairs[6], QStringList({"Quit", "Quitter"}));
    EXPECT_EQ(Pairs[8], QStringList({"Message 2-2", "Traduction 2-2"}));
    EXPECT_EQ(M()->g->Cells(2, 7), "Quit");
}

TEST_F(Memory_Manager, remove_item_from_the_popup_asks_with_the_source_and_saves_without_it)
{
    Open_Manager();
    M()->g->SetRow(1);
    // The right click on row 2 makes that row current, so the popup's Remove acts on "Close" and
    // not on row 1.
    Click_Cell(M()->g, 2, 2, Qt::RightButton);
    EXPECT_EQ(M()->g->Row(), 2) << "the row under the pointer becomes current";
    M()->pop_TM->hide();
    Answer = uMsgBox::IDNO;
    M()->mnu_Remove_Item_Pop->trigger();
    ASSERT_EQ(Asked.size(), 1);
    // The question names the source of the current row.
    EXPECT_EQ(Asked[0], "Remove Item:|\"Close\"");
    EXPECT_EQ(Saved_Pairs(Memory_File).size(), 3);

    Answer = uMsgBox::IDYES;
    M()->mnu_Remove_Item->trigger();
    const QList<QStringList> Pairs = Saved_Pairs(Memory_File);
    // After "Close" is removed, the file holds the other two pairs.
    EXPECT_EQ(Pairs, QList<QStringList>({{"Save", "Enregistrer"}, {"%d file", "%d fichier"}}));
    EXPECT_EQ(M()->g->RowCount(), 3);
    EXPECT_EQ(M()->g->Cells(2, 2), "%d file");
}

TEST_F(Memory_Manager, save_as_writes_po_that_msgfmt_accepts_and_csv_and_text_that_read_back_to_the_pairs)
{
    Open_Manager();
    File_Answers = Make_Catalogs(Dir.filePath("in"), 2, 3);
    M()->mnu_Add_Files->trigger();
    // Texts that need quoting in delimited files.
    TPoEntry Hard;
    // Embedded quotes and a tab, in escaped PO form, so the CSV and text exports have to quote
    // them.
    Hard.Msgid.Value = QStringLiteral("\"Say \\\"yes\\\", then\\tgo\"");
    Hard.Msgstr.Value = QStringLiteral("\"Dis \\\"oui\\\", puis\\tva\"");
    Hard.Translated = true;
    Add_Entry_To_TM(*M()->TM, Hard, QStringLiteral("x.po:1"));
    M()->Fill_Grid();
    QList<QStringList> Expected;
    for (qint64 i = 1; i < M()->TM->Count(); ++i)
        Expected.append({QString::number(i), MsgId_Text(M()->TM->Entry(i)), MsgStr_Text(M()->TM->Entry(i))});

    // Upper-case extensions are used to show the file kind is chosen without regard to case. A
    // ".doc" name is refused with one message.
    for (const QString Name : {"copy.PO", "pairs.CSV", "pairs.txt", "pairs.doc"}) {
        const QString Path = Dir.filePath(Name);
        // At the first Save As the memory is still tm.po. After the PO copy, the test expects a
        // suggested name ending in lowercase "copy.po".
        Save_Answer.emplace([&](const QString &, const QString &Suggested, const QString &) {
            EXPECT_TRUE(Suggested.endsWith(M()->TM->FileName.endsWith("tm.po") ? "tm.po" : "copy.po"))
                << Suggested.toStdString();
            return Path;
        });
        Asked.clear();
        M()->mnu_SaveAs->trigger();
    }
    // A document's name gets no memory, and is told so.
    EXPECT_FALSE(QFile::exists(Dir.filePath("pairs.doc")));
    EXPECT_EQ(Asked, QStringList{QStringLiteral("A translation memory can not be saved as this kind of file.|") +
                                 Dir.filePath("pairs.doc")});
    // Only the PO copy changes the memory's file. The CSV and text exports leave it on copy.PO.
    EXPECT_EQ(M()->TM->FileName, Dir.filePath("copy.PO"));
    QProcess Msgfmt;
    Msgfmt.start(QStringLiteral("msgfmt"), {"-c", "-o", "/dev/null", Dir.filePath("copy.PO")});
    ASSERT_TRUE(Msgfmt.waitForFinished(60000));
    EXPECT_EQ(Msgfmt.exitCode(), 0) << Msgfmt.readAllStandardError().toStdString();
    EXPECT_EQ(Saved_Pairs(Dir.filePath("copy.PO")).size(), Expected.size());

    // The CSV starts with a title row and uses commas. The text file has no titles and uses tabs.
    for (const auto &[Name, Delimiter, Titles] :
         {std::tuple{"pairs.CSV", ",", true}, std::tuple{"pairs.txt", "\t", false}}) {
        QProcess Python;
        // Python's csv reader checks the quoting independently. utf-8-sig also accepts a leading
        // byte order mark.
        Python.start(QStringLiteral("python3"), {"-c",
                                                 "import csv,json,sys\n"
                                                 "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                                 "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))",
                                                 Dir.filePath(Name), Delimiter});
        ASSERT_TRUE(Python.waitForFinished(60000));
        QList<QStringList> Rows;
        for (const QJsonValue &Row : QJsonDocument::fromJson(Python.readAllStandardOutput()).array())
            Rows.append(Row.toVariant().toStringList());
        // The title row is taken off, so the remaining rows compare one-for-one with Expected, Id
        // column included.
        if (Titles) {
            ASSERT_FALSE(Rows.isEmpty());
            EXPECT_EQ(Rows.takeFirst(), QStringList({"Id", "Source", "Target"}));
        }
        EXPECT_EQ(Rows, Expected) << Name;
    }
}

TEST_F(Memory_Manager, items_that_need_a_memory_are_disabled_without_one_and_save_writes_the_memory)
{
    Form->mnu_TM_Manager_Show->trigger();
    // The menus set their items' state when they are about to show, so the signal is emitted
    // before each check.
    emit M()->mnu_Edit->aboutToShow();
    EXPECT_FALSE(M()->mnu_Add_Files->isEnabled());
    EXPECT_FALSE(M()->mnu_Remove_Item->isEnabled());
    M()->Open_TM(Memory_File);
    emit M()->mnu_File->aboutToShow();
    EXPECT_TRUE(M()->mnu_Save->isEnabled());

    // The text is in quoted PO form. Set_Modified marks the change so that Save writes it.
    M()->TM->Entry(1).Msgstr.Value = QStringLiteral("\"Sauvegarder\"");
    M()->TM->Set_Modified(true);
    M()->mnu_Save->trigger();
    EXPECT_FALSE(M()->TM->Modified);
    EXPECT_EQ(Saved_Pairs(Memory_File)[0], QStringList({"Save", "Sauvegarder"}));
}

// The file types of the open and save dialogs read in the interface language, each pattern once.
TEST_F(Memory_Manager, the_file_dialogs_name_their_types_in_the_interface_language)
{
    Open_Manager();
    const QString Arabic = TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local");
    ASSERT_TRUE(
        TestSupport::Write_Bytes(Arabic, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    ASSERT_TRUE(Load_Local_File(Arabic));
    QStringList Filters;
    // Returning an empty name acts as Cancel. This records each dialog's filter without opening or
    // writing anything.
    const auto Keep = [&](const QString &, const QString &, const QString &Filter) {
        Filters << Filter;
        return QString();
    };
    Open_Answer.emplace(Keep);
    Save_Answer.emplace(Keep);
    M()->mnu_Open->trigger();
    M()->mnu_SaveAs->trigger();
    uLocal::Reset_Local();
    ASSERT_EQ(Filters.size(), 2);
    // The open dialog lists PO catalogs alone, with the pattern written once.
    EXPECT_EQ(Filters[0], QStringLiteral("فهارس GNU GetText (*.po)"));
    EXPECT_TRUE(Filters[1].startsWith(QStringLiteral("فهارس GNU GetText (*.po);;"))) << Filters[1].toStdString();
    for (const QString &F : Filters)
        EXPECT_FALSE(F.contains(QStringLiteral("Catalogs")) || F.contains(QStringLiteral("(*.po) (*.po)")))
            << F.toStdString();
}

// Before a memory is listed, the columns carry placeholder titles, in the interface language too.
TEST_F(Memory_Manager, the_placeholder_titles_read_in_the_interface_language)
{
    const auto Titles = [this] {
        // With no answer queued, the manager shows no memory, and the title row holds only the
        // placeholders.
        Open_Answers = {};
        Form->mnu_TM_Manager_Show->trigger();
        EXPECT_TRUE(M()->isVisible() && !M()->TM);
        // The titles are read from column 1 on.
        const QStringList Shown = M()->g->Rows(0).mid(1);
        M()->close();
        return Shown;
    };
    const QStringList English = Titles();
    // These are the placeholder titles before any memory is listed.
    EXPECT_EQ(English, QStringList({"Id", "Lang1", "Lang2"}));
    const QString Arabic = TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local");
    ASSERT_TRUE(
        TestSupport::Write_Bytes(Arabic, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    ASSERT_TRUE(Load_Local_File(Arabic));
    const QStringList Shown = Titles();
    uLocal::Reset_Local();
    ASSERT_EQ(Shown.size(), English.size());
    for (qsizetype I = 0; I < English.size(); ++I)
        EXPECT_NE(Shown.at(I), English.at(I)) << English.at(I).toStdString() << " is left in English";
}

// In Arabic the new-memory dialog mirrors its own controls; its title strip stays in its place across
// the top and its close mark at the strip's left end, clear of the title that reads from the right.
TEST_F(Memory_Manager, in_arabic_the_new_memory_dialog_keeps_its_title_clear_of_the_close_mark)
{
    const QString Arabic = TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local");
    ASSERT_TRUE(
        TestSupport::Write_Bytes(Arabic, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    ASSERT_TRUE(Load_Local_File(Arabic));
    Form->mnu_TM_Manager_Show->trigger();
    // The dialog is shown twice, so its layout is checked the first time and again when it is
    // shown anew.
    for (int Showing = 0; Showing < 2; ++Showing) {
        QRect Title, Close;
        int Text_Left = 0;
        uDialogs::TModal_Answer_Scope Answers([&](QDialog *) {
            Title = frm_TM_New->lbl_Title->geometry();
            Close = frm_TM_New->lbl_Close_Icon->geometry();
            const QString Shown = frm_TM_New->lbl_Title->Shown_Caption();
            // In right-to-left text the caption ends at the right edge of its text rectangle. Its
            // left edge is therefore that right edge minus the caption's width.
            Text_Left = frm_TM_New->lbl_Title->Text_Rect().right() -
                        frm_TM_New->lbl_Title->fontMetrics().horizontalAdvance(Shown);
            QTest::mouseClick(frm_TM_New->bt_Cancel, Qt::LeftButton);
        });
        M()->mnu_New->trigger();
        // The strip spans the dialog one pixel in from its left and top and is 29 pixels high, in
        // both showings.
        EXPECT_EQ(Title, QRect(1, 1, frm_TM_New->width() - 3, 29)) << Showing;
        EXPECT_EQ(Close.left(), 6) << Showing;
        EXPECT_LT(Close.right(), Text_Left) << Showing;
    }
    uLocal::Reset_Local();
}
