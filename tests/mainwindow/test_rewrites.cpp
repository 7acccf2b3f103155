// Every writer that rewrites a file it read, with that file changed by another program between the
// reading and the save: the other program's bytes stay at every save (the save is refused and says
// why, or reads the file again and keeps them beside its own change). A document the user edits in
// a window asks at every save, and a refusal is never followed by a write over their change.
#include "common/test_support.h"

#include "catalog/po_list.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "memory/project.h"
#include "memory/translation_memory.h"
#include "memory/ui/frm_tm_manager.h"
#include "production/array_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace {

QByteArray Catalog_Bytes(const char *Msgstr)
{
    return QByteArray(
               "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgid \"Open\"\nmsgstr \"") +
           Msgstr + "\"\n";
}

struct TRewriter {
    const char *Name;
    QString File;
    QByteArray Original;  // what the writer reads
    QByteArray Theirs;    // what another program writes meanwhile; holds "THEIRS"
    std::function<void()> Read;
    // Changes the writer's copy and saves it; Error gets the message of a refusal.
    std::function<bool(QString &Error)> Change_And_Save;
    // A document the user edits: every save asks about the change and, cancelled, writes nothing.
    bool Asks = false;
    // Kept beside theirs by a save that reads the file again.
    QByteArray Mine = {};
};

TEST(Rewrites, every_writer_of_a_file_it_read_keeps_another_programs_change_since)
{
    QTemporaryDir Dir;
    QList<TRewriter> Rows;

    QDir().mkpath(Templates_Folder());
    const QByteArray Template =
        "Name: mine\r\nExtension: txt\r\nEscape_Characters\r\nStart_Block\r\nLoop_Block\r\n%source%\r\nEnd_Block\r\n";
    Rows.append({"the Template Editor", Templates_Folder() + QStringLiteral("list.tml"), Template,
                 QByteArray(Template).replace("Name: mine", "Name: THEIRS"),
                 [] { ASSERT_TRUE(Load_Template("list.tml")); },
                 [](QString &Error) {
                     Current_Template.Start_Block = QStringLiteral("header");
                     Current_Template.Modified = true;
                     return Save_Template(&Error);
                 }});

    auto Catalog = std::make_shared<TPoList>();
    Rows.append({"a catalog", Dir.filePath(QStringLiteral("fr.po")), Catalog_Bytes("Ouvrir"), Catalog_Bytes("THEIRS"),
                 [Catalog, File = Dir.filePath(QStringLiteral("fr.po"))] {
                     Catalog->Set_FileName(File);
                     ASSERT_TRUE(Catalog->Load());
                 },
                 [Catalog](QString &Error) {
                     Catalog->Entry(1).Msgstr.Value = QStringLiteral("\"Mine\"");
                     return Catalog->Save(nullptr, true, &Error);
                 }});

    // The main window's memory takes each translation the user confirms, in the background: read
    // again and merged, nothing of either side is lost.
    auto Memory = std::make_shared<TPoList>();
    auto Memory_State = std::make_shared<TTM_File_State>();
    Rows.append({"the main window's translation memory", Dir.filePath(QStringLiteral("memory.po")),
                 Catalog_Bytes("Ouvrir"), Catalog_Bytes("THEIRS"),
                 [Memory, Memory_State, File = Dir.filePath(QStringLiteral("memory.po"))] {
                     ASSERT_TRUE(Load_TM_File(*Memory, File, Memory_State.get()));
                 },
                 [Memory, Memory_State](QString &Error) {
                     TPoEntry Entry;
                     Entry.Msgid.Value = QStringLiteral("\"Close\"");
                     Entry.Msgstr.Value = QStringLiteral("\"Fermer\"");
                     Add_Entry_To_TM(*Memory, Entry, QStringLiteral("fr.po:3"), Memory_State.get());
                     return Save_TM(*Memory, Memory_State.get(), &Error);
                 },
                 false, "Fermer"});

    // The memory manager's memory is a document: Remove Item and Add Files save it at once, and
    // each asks (here answered Cancel) while another program's change is in the file.
    QStringList Asked;
    std::deque<int> Answers;
    uMsgBox::TMsg_Box_Answer_Scope Boxes([&](const uMsgBox::TMsg_Request &R) {
        Asked.append(R.Text);
        if (Answers.empty())
            return int(uMsgBox::IDCANCEL);
        const int Given = Answers.front();
        Answers.pop_front();
        return Given;
    });
    auto Manager = std::make_shared<Tfrm_TM_Manager>();
    const auto Memory_Bytes = [](const char *Theirs) {
        return Catalog_Bytes("Ouvrir") + "\nmsgid \"Close\"\nmsgstr \"Fermer\"\n\nmsgid \"Quit\"\nmsgstr \"" + Theirs +
               "\"\n";
    };
    const auto Asked_Last = [&Asked](QString &Error) {
        Error = Asked.isEmpty() ? QString() : Asked.last();
        Asked.clear();
        return false;
    };
    const QString Managed = Dir.filePath(QStringLiteral("managed.po"));
    Rows.append({"the memory manager's Remove Item", Managed, Memory_Bytes("Quitter"), Memory_Bytes("THEIRS"),
                 [Manager, Managed] {
                     Manager->Open_TM(Managed);
                     ASSERT_TRUE(Manager->TM);
                 },
                 [&, Manager](QString &Error) {
                     Answers = {uMsgBox::IDYES};  // remove it; the question about the change is cancelled
                     Manager->Remove_Item(1);
                     return Manager->TM->Modified ? Asked_Last(Error) : true;
                 },
                 true});
    const QString Added = Dir.filePath(QStringLiteral("added.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Added, Catalog_Bytes("Ouvrir").replace("\"Open\"", "\"Print\"")));
    Rows.append({"the memory manager's Add Files", Managed, Memory_Bytes("Quitter"), Memory_Bytes("THEIRS"),
                 [Manager, Managed] {
                     Manager->Open_TM(Managed);
                     ASSERT_TRUE(Manager->TM);
                 },
                 [&, Manager, Added](QString &Error) {
                     Manager->Add_File_List({Added});
                     return Manager->TM->Modified ? Asked_Last(Error) : true;
                 },
                 true});

    const auto Project_Bytes = [&Dir](const QString &Listed) {
        TProject Made;
        Made.FileName = Dir.filePath(QStringLiteral("made.sml"));
        QFile::remove(Made.FileName);
        TFileStat Stat;
        Stat.Path = Listed;
        Made.Files = {Stat};
        EXPECT_TRUE(Made.Save());
        return TestSupport::Read_Bytes(Made.FileName);
    };
    auto Project = std::make_shared<TProject>();
    Rows.append(
        {"the Project Manager's project", Dir.filePath(QStringLiteral("shared.sml")),
         Project_Bytes(QStringLiteral("/po/fr.po")), Project_Bytes(QStringLiteral("/po/THEIRS.po")),
         [Project, File = Dir.filePath(QStringLiteral("shared.sml"))] { *Project = TProject::CreateFromFile(File); },
         [Project](QString &Error) {
             TFileStat Stat;
             Stat.Path = QStringLiteral("/po/de.po");
             Project->Files.append(Stat);
             return Project->Save(&Error);
         }});

    auto Settings = std::make_shared<uOptions::TOptions>();
    const QString Options_File = uOptions::Options_File_Name();
    QDir().mkpath(QFileInfo(Options_File).absolutePath());
    const auto Options_Bytes = [&Options_File](const QString &Name) {
        uOptions::TOptions Made;
        Made.FileName = Options_File;
        Made.Translator.Name = Name;
        QFile::remove(Options_File);
        EXPECT_TRUE(uOptions::Save_Options(Made));
        return TestSupport::Read_Bytes(Options_File);
    };
    Rows.append({"the options", Options_File, Options_Bytes(QStringLiteral("Me")),
                 Options_Bytes(QStringLiteral("THEIRS")),
                 [Settings] { ASSERT_TRUE(uOptions::Load_Options(*Settings)); },
                 [Settings](QString &) {
                     Settings->Developer_Email = QStringLiteral("me@example.org");
                     return uOptions::Save_Options(*Settings);
                 }});

    // Saved twice in a row: a refusal is never followed by a write over the other program's bytes.
    for (const TRewriter &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        ASSERT_TRUE(TestSupport::Write_Bytes(Row.File, Row.Original));
        Row.Read();
        ASSERT_TRUE(TestSupport::Write_Bytes(Row.File, Row.Theirs));
        for (const int Save : {1, 2}) {
            SCOPED_TRACE(Save);
            QString Error;
            const bool Saved = Row.Change_And_Save(Error);
            const QByteArray Now = TestSupport::Read_Bytes(Row.File);
            EXPECT_TRUE(Now.contains("THEIRS")) << Now.toStdString();
            if (Row.Asks) {
                EXPECT_FALSE(Saved) << "a document's save over another program's change asks first";
                EXPECT_TRUE(Error.contains(QStringLiteral("changed by another program since it was read")) &&
                            Error.contains(QStringLiteral("Do you want to reload it?")))
                    << Error.toStdString();
            }
            if (Saved && !Row.Mine.isEmpty()) {
                EXPECT_TRUE(Now.contains(Row.Mine)) << Now.toStdString();
            }
            if (!Saved) {
                EXPECT_EQ(Now, Row.Theirs) << "a refused save writes nothing";
                if (!Error.isEmpty()) {
                    EXPECT_TRUE(Error.contains(QStringLiteral("changed by another program"))) << Error.toStdString();
                }
            }
        }
    }
}

// The options file is saved at every open and at the end: a file another window of the program (a
// second instance) or another program wrote is never refused nor told, and keeps what it holds
// beside this window's own changes, at every later save.
TEST(Rewrites, the_options_keep_another_programs_file_beside_their_own_changes)
{
    const QString File = uOptions::Options_File_Name();
    QDir().mkpath(QFileInfo(File).absolutePath());
    uOptions::TOptions Mine;
    Mine.FileName = File;
    QFile::remove(File);
    ASSERT_TRUE(uOptions::Save_Options(Mine));
    ASSERT_TRUE(uOptions::Load_Options(Mine));
    ASSERT_TRUE(TestSupport::Write_Bytes(File, "\xEF\xBB\xBF"
                                               "changed elsewhere\n"));
    EXPECT_TRUE(uOptions::Save_Options(Mine));
    EXPECT_TRUE(TestSupport::Read_Bytes(File).contains("\nchanged elsewhere\n"));
    Mine.Translator.Name = QStringLiteral("Me");
    ASSERT_TRUE(uOptions::Save_Options(Mine));
    EXPECT_TRUE(TestSupport::Read_Bytes(File).contains("Me"));
    EXPECT_TRUE(TestSupport::Read_Bytes(File).contains("changed elsewhere"));
}

}  // namespace
