// The PO writer and saving: the written layout, header preparation, safe saving and its
// failures, the copy and template variants, plain-text export and re-wrapping.
#include "catalog/po_dump_support.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "catalog/po_list.h"
#include "catalog/po_writer.h"
#include "common/test_support.h"
#include "foundation/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <system_error>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Value holds the first written line of the message with its quotes, as in "\"%d file\""; Lines
// holds the quoted continuation lines that follow it.
TPoMessage Msg(const QString &Value, const QStringList &Lines = {})
{
    TPoMessage m;
    m.Value = Value;
    m.Lines = Lines;
    return m;
}

// A catalog read from text, named Name in a fresh folder (the file itself is not written).
void Read(TPoList &Catalog, const QByteArray &Text, const QString &Name = QStringLiteral("t.po"))
{
    PoTest::Load(Catalog, PoTest::Temp_File(Name, Text));
}

// The written lines of entries from index 1 on.
QStringList Body(TPoList &Catalog)
{
    // Header lines carry entry index 0 and the blank separator before an entry carries -1, so
    // collecting starts at the first line of entry 1 and leaves out the blank line before it; once
    // started, every later line is taken, separators included.
    TPoLines lines;
    Catalog.Write_Po_Lines(lines);
    QStringList out;
    bool body = false;
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        // The flag only ever turns on, so a later -1 separator inside the body is still collected.
        body = body || lines.Entry_Index[i] >= 1;
        if (body)
            out.append(lines.Lines[i]);
    }
    return out;
}

// A header with a language and a two-form plural rule, ending in a blank line so the entries read
// after it start a new block.
const QByteArray Header_Text =
    "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";

TEST(Writer, Live_Entry_Layout)
{
    TPoList catalog;
    Read(catalog, Header_Text);
    TPoEntry e;
    // The whitespace-only second comment is expected back as a bare "#", not "# " followed by a
    // blank.
    e.Comments = QStringList{QStringLiteral("note"), QStringLiteral(" ")};
    e.Extracted = QStringList{QStringLiteral("for translators")};
    // An empty reference is expected as a bare "#:" line after the filled one.
    e.References = QStringList{QStringLiteral("a.c:1 b.c:2"), QString()};
    e.Flags = QStringList{QStringLiteral("fuzzy"), QStringLiteral("c-format")};
    e.Extras.Edit().Previous = QStringList{QStringLiteral("msgid \"old\"")};
    e.Extras.Edit().Other_Flags.append(TOtherFlag{QStringLiteral("#%"), QStringLiteral("custom")});
    e.Extras.Edit().Domain = QStringLiteral("\"dom\"");
    // An empty first line with continuation lines is written as msgctxt "" followed by each
    // continuation line on its own.
    e.Msgctxt = Msg(QStringLiteral("\"\""), {QStringLiteral("\"ctx \""), QStringLiteral("\"two\"")});
    e.Msgid = Msg(QStringLiteral("\"%d file\""));
    e.Msgid_Plural = Msg(QStringLiteral("\"%d files\""));
    // The second form has no first line at all, yet it is still written as msgstr[1] "" before its
    // continuation lines.
    e.Msgstr_Forms = {Msg(QStringLiteral("\"%d Datei\"")),
                      Msg(QString(), {QStringLiteral("\"%d \""), QStringLiteral("\"Dateien\"")})};
    // The index is set by hand because Append_Raw is given the entry as built.
    e.Index = 1;
    catalog.Append_Raw(e);
    // The expected order is translator comments, extracted, references, flags joined by ", ",
    // previous, other flags, domain, then the strings.
    EXPECT_EQ(Body(catalog),
              QStringList({"# note", "#", "#. for translators", "#: a.c:1 b.c:2", "#:", "#, fuzzy, c-format",
                           "#| msgid \"old\"", "#% custom", "domain \"dom\"", "msgctxt \"\"", "\"ctx \"", "\"two\"",
                           "msgid \"%d file\"", "msgid_plural \"%d files\"", "msgstr[0] \"%d Datei\"", "msgstr[1] \"\"",
                           "\"%d \"", "\"Dateien\""}));
}

TEST(Writer, Obsolete_Entries_Come_Last_Without_Source_Comments)
{
    TPoList catalog;
    Read(catalog, Header_Text + "msgid \"live\"\nmsgstr \"x\"\n");
    TPoEntry e;
    e.Obsolete = true;
    e.Comments = QStringList{QStringLiteral("kept")};
    e.Extracted = QStringList{QStringLiteral("dropped")};
    e.References = QStringList{QStringLiteral("dropped.c:1")};
    e.Extras.Edit().Domain = QStringLiteral("\"dropped\"");
    e.Flags = QStringList{QStringLiteral("fuzzy"), QStringLiteral("c-format")};
    e.Extras.Edit().Previous = QStringList{QStringLiteral("msgid \"older\"")};
    e.Msgctxt = Msg(QStringLiteral("\"c\""));
    // Extracted comments, references and the domain are set only to check that none of them
    // reaches the output.
    e.Msgid = Msg(QStringLiteral("\"\""), {QStringLiteral("\"old \""), QStringLiteral("\"text\"")});
    e.Msgstr = Msg(QStringLiteral("alt"));  // not quoted yet
    // The obsolete entry is put in front of the live one, yet it is expected after it;
    // Renumber_Entries is needed because Entries was changed directly.
    catalog.Entries.insert(catalog.Entries.begin() + 1, std::make_unique<TPoEntry>(e));
    Renumber_Entries(catalog);
    // Translator comments and flags keep their plain marks, the previous string becomes "#~|",
    // every string line gets "#~ ", and the unquoted "alt" comes out quoted.
    EXPECT_EQ(Body(catalog),
              QStringList({"msgid \"live\"", "msgstr \"x\"", "", "# kept", "#, fuzzy, c-format", "#~| msgid \"older\"",
                           "#~ msgctxt \"c\"", "#~ msgid \"\"", "#~ \"old \"", "#~ \"text\"", "#~ msgstr \"alt\""}));
}

TEST(Writer, Plural_Entries_Always_Get_A_Translation_Line)
{
    TPoList catalog;
    Read(catalog, Header_Text);
    TPoEntry e;
    e.Msgid = Msg(QStringLiteral("\"one\""));
    e.Msgid_Plural = Msg(QStringLiteral("\"many\""));
    // No Msgstr_Forms are set, so the one msgstr[0] "" line is produced by the writer alone.
    catalog.Append_Raw(e);
    EXPECT_EQ(Body(catalog), QStringList({"msgid \"one\"", "msgid_plural \"many\"", "msgstr[0] \"\""}));
}

TEST(Writer, Header_Fuzzy_Mark_Follows_The_Extension)
{
    struct TCase {
        const char *Name;
        bool Fuzzy_Written;
    };
    // ".po" drops the header's fuzzy mark on writing; ".POT" keeps it although written in upper
    // case, and so does an extension that is neither.
    for (const TCase &c : {TCase{"a.po", false}, TCase{"a.POT", true}, TCase{"a.txt", true}}) {
        TPoList catalog;
        Read(catalog, "#, fuzzy\n" + Header_Text + "msgid \"a\"\nmsgstr \"b\"\n", QLatin1String(c.Name));
        ASSERT_TRUE(catalog.Entry(0).Fuzzy);
        TPoLines lines;
        catalog.Write_Po_Lines(lines);
        EXPECT_EQ(lines.Lines.contains(QStringLiteral("#, fuzzy")), c.Fuzzy_Written) << c.Name;
        EXPECT_TRUE(catalog.Entry(0).Fuzzy) << c.Name;  // the catalog's own header keeps its mark
    }
    // A template read without a fuzzy header still gets the mark when written.
    TPoList pot;
    Read(pot, Header_Text + "msgid \"a\"\nmsgstr \"\"\n", QStringLiteral("a.pot"));
    TPoLines lines;
    pot.Write_Po_Lines(lines);
    EXPECT_TRUE(lines.Lines.contains(QStringLiteral("#, fuzzy")));
}

TEST(Writer, Plural_Forms_Placeholder_Becomes_A_Rule_Except_In_Templates)
{
    for (const char *name : {"a.po", "a.pot"}) {
        TPoList catalog;
        Read(catalog,
             "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n\nmsgid \"a\"\nmsgstr "
             "\"\"\n",
             QLatin1String(name));
        TPoLines lines;
        catalog.Write_Po_Lines(lines);
        const bool pot = QLatin1String(name) == QLatin1String("a.pot");
        // In a .po the placeholder line is replaced by a real rule, here "nplurals=2; plural=(n >
        // 1)"; in a .pot the placeholder line is written unchanged.
        EXPECT_EQ(lines.Lines.contains(pot ? QStringLiteral("\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"")
                                           : QStringLiteral("\"Plural-Forms: nplurals=2; plural=(n > 1)\\n\"")),
                  true)
            << name;
    }
}

TEST(Writer, Saved_File_Shape)
{
    TPoList catalog;
    Read(catalog, Header_Text + "msgid \"a\"\nmsgstr \"b\"\n\ngarbage here\nmsgid \"c\"\nmsgstr \"d\"\n\n#~ msgid "
                                "\"o\"\n#~ msgstr \"p\"\n");
    // CR LF as read stays CR LF; a catalog without a style is written with LF.
    for (const QString &style : {QStringLiteral("\r\n"), QString()}) {
        // Each pass sets the style on the same catalog, so the second pass checks that an empty
        // style falls back to LF.
        catalog.LineBreak = style;
        const QString file = PoTest::Temp_Folder() + QStringLiteral("s.po");
        ASSERT_TRUE(catalog.Save_Copy_As(file));
        const QByteArray bytes = TestSupport::Read_Bytes(file);
        // The three bytes are the UTF-8 byte order mark; a saved catalog must not begin with it.
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        // A line the reader could not place stays with its entry, as a comment naming the entry's
        // line; the file read ended with a line break, so the saved one does too.
        const QByteArray lb = style.isEmpty() ? QByteArray("\n") : style.toUtf8();
        EXPECT_TRUE(bytes.contains(lb + lb + "# Line: 10  garbage here" + lb + "msgid \"c\"" + lb))
            << bytes.toStdString();
        EXPECT_TRUE(bytes.endsWith("#~ msgstr \"p\"" + lb)) << bytes.toStdString();
        if (style.isEmpty())
            EXPECT_FALSE(bytes.contains('\r'));
        else
            EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    }
    // Without a trailer the file ends with the last string line.
    TPoList plain;
    // This text ends with a blank line, which the saved file is not expected to keep.
    Read(plain, Header_Text + "msgid \"a\"\nmsgstr \"\"\n\"b\"\n\n");
    const QString file = PoTest::Temp_Folder() + QStringLiteral("p.po");
    ASSERT_TRUE(plain.Save_Copy_As(file));
    EXPECT_TRUE(TestSupport::Read_Bytes(file).endsWith("msgstr \"\"\n\"b\"\n"));
}

TEST(Writer, Comments_Are_Written_As_Read)
{
    // A header without comments gets none; indented comments keep their indent, an empty extracted
    // comment stays the bare mark. A file without a header gets one made from the template,
    // comments included.
    const struct {
        // Read is the text loaded, Starts what the saved file must begin with, and Holds a part it
        // must contain.
        QByteArray Read, Starts, Holds;
    } Cases[] = {
        {Header_Text + "msgid \"a\"\nmsgstr \"b\"\n", "msgid \"\"\n", "msgid \"a\""},
        {"#  Indented title\n#\n" + Header_Text + "#    indented note\n#.   - indented item\n#.\nmsgid \"a\"\nmsgstr \"b\"\n",
         "#  Indented title\n#\nmsgid \"\"\n", "#    indented note\n#.   - indented item\n#.\nmsgid \"a\""},
        {"msgid \"a\"\nmsgstr \"b\"\n", "# SOME DESCRIPTIVE TITLE.\n", "msgid \"a\""},
    };
    for (const auto &c : Cases) {
        TPoList catalog;
        Read(catalog, c.Read);
        const QString file = PoTest::Temp_Folder() + QStringLiteral("w.po");
        ASSERT_TRUE(catalog.Save_Copy_As(file));
        const QByteArray bytes = TestSupport::Read_Bytes(file);
        EXPECT_TRUE(bytes.startsWith(c.Starts)) << bytes.toStdString();
        EXPECT_TRUE(bytes.contains(c.Holds)) << bytes.toStdString();
    }
}

TEST(Writer, Trailing_Comments_Survive_Repeated_Saves)
{
    TPoList catalog;
    Read(catalog, Header_Text + "msgid \"a\"\nmsgstr \"b\"\n\n# closing words\n");
    for (int round = 0; round < 3; ++round) {
        const QString file = PoTest::Temp_Folder() + QStringLiteral("c.po");
        ASSERT_TRUE(catalog.Save_Copy_As(file));
        EXPECT_TRUE(TestSupport::Read_Bytes(file).endsWith("# closing words\n")) << round;
        TPoList again;
        PoTest::Load(again, file);
        // Only the entries are swapped in, so each round saves what the previous round wrote while
        // the catalog keeps its own file name and properties.
        catalog.Entries.swap(again.Entries);
    }
}

TEST(Writer, Line_Objects_Name_Their_Entry)
{
    TPoList catalog;
    Read(catalog, Header_Text + "msgid \"a\"\nmsgstr \"b\"\n");
    TPoLines lines;
    catalog.Write_Po_Lines(lines);
    // Lines and Entry_Index are parallel lists, one index per written line.
    ASSERT_EQ(lines.Lines.size(), lines.Entry_Index.size());
    const qsizetype a = lines.Lines.indexOf(QStringLiteral("msgid \"a\""));
    EXPECT_EQ(lines.Entry_Index[0], 0);
    EXPECT_EQ(lines.Entry_Index[a], 1);
    EXPECT_EQ(lines.Lines[a - 1], QString());
    EXPECT_EQ(lines.Entry_Index[a - 1], -1);
}

TEST(Writer, Empty_Catalog_Saves_An_Empty_File)
{
    TPoList catalog;
    // The file starts out holding "old", so an empty result shows the save really replaced it.
    catalog.FileName = PoTest::Temp_File(QStringLiteral("e.po"), "old");
    ASSERT_TRUE(catalog.Save(nullptr, true));
    EXPECT_TRUE(TestSupport::Read_Bytes(catalog.FileName).isEmpty());
}

class Saving : public testing::Test {
protected:
    TPoList Catalog;
    // Counts OnChange calls made for the catalog.
    int Changes = 0;

    void SetUp() override
    {
        Read(Catalog, Header_Text + "msgid \"a\"\nmsgstr \"b\"\n");
        Catalog.OnChange = [this](TPoList *) { ++Changes; };
        Catalog.Set_Modified(true);
        Catalog.Entry(1).Modified = true;
        // Reset after marking the catalog and entry 1 modified, so the tests count only the
        // notifications their own saves cause.
        Changes = 0;
    }
};

TEST_F(Saving, Success_Clears_The_Modified_State_When_Asked)
{
    TPoLines lines;
    // Filling a line list without clearing the state leaves the catalog modified.
    ASSERT_TRUE(Catalog.Save(&lines, false));
    EXPECT_TRUE(Catalog.Modified);
    EXPECT_GT(lines.Count(), 0);
    ASSERT_TRUE(Catalog.Save(nullptr, true));
    EXPECT_FALSE(Catalog.Modified);
    EXPECT_FALSE(Catalog.Entry(1).Modified);
    // Over both saves, exactly one change notification is counted.
    EXPECT_EQ(Changes, 1);
}

TEST_F(Saving, Read_Only_File_Or_Folder_Is_Refused_And_Nothing_Changes)
{
    // The old bytes stay, the catalog stays modified, and the message names the file.
    const QByteArray original = TestSupport::Read_Bytes(Catalog.FileName);
    const QString folder = QFileInfo(Catalog.FileName).absolutePath();
    struct TCase {
        const char *What;
        QFileDevice::Permissions File;
        QFileDevice::Permissions Folder;
    };
    // rw is read and write for the owner; dir_rw adds the execute bit a folder needs before the
    // files in it can be reached.
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto dir_rw = rw | QFileDevice::ExeOwner;
    for (const TCase &c : {TCase{"read-only file", QFileDevice::ReadOwner, dir_rw},
                           TCase{"read-only folder", rw, QFileDevice::ReadOwner | QFileDevice::ExeOwner}}) {
        SCOPED_TRACE(c.What);
        QFile::setPermissions(Catalog.FileName, c.File);
        QFile::setPermissions(folder, c.Folder);
        QString error;
        // Both cases must fail with the same error, whether the file itself or only its folder
        // forbids writing.
        EXPECT_FALSE(Catalog.Save(nullptr, true, &error));
        // Worded as every failed write: the file's name and the system's reason, under the heading.
        EXPECT_EQ(error, QStringLiteral("Folder or file is Read-only.|Can not save the file:\n") + Catalog.FileName +
                             u'\n' + QString::fromLocal8Bit(std::generic_category().message(EACCES)));
        EXPECT_TRUE(Catalog.Modified);
        EXPECT_TRUE(Catalog.Entry(1).Modified);
        EXPECT_EQ(Changes, 0);
        // Permissions are restored before the checks below so the file can be read and the next
        // case starts from a writable folder.
        QFile::setPermissions(folder, dir_rw);
        QFile::setPermissions(Catalog.FileName, rw);
        EXPECT_EQ(TestSupport::Read_Bytes(Catalog.FileName), original);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);  // no temporary file left behind
    }
    // A new file in a read-only folder is refused the same way.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    // A file that does not exist yet is refused because the folder cannot take a new entry.
    EXPECT_FALSE(Catalog.Save_Copy_As(folder + QStringLiteral("/new.po"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Folder or file is Read-only.")));
    QFile::setPermissions(folder, dir_rw);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/new.po")));
}

TEST_F(Saving, Keeps_The_Permissions_Of_The_File_It_Replaces)
{
    // 0x6040 in Qt's flags: read and write for the owner, read for the group, nothing for others.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(Catalog.FileName, mode);
    ASSERT_TRUE(Catalog.Save(nullptr, true));
    // Owner, group and others; the "user" bits only mirror the owner's for the running user.
    EXPECT_EQ(QFile::permissions(Catalog.FileName) & 0x7077, mode);
}

// The file is written piece by piece, never held whole beside the entries: messages that share one
// string take little memory and make a file far larger than the room the save is given.
TEST_F(Saving, A_Large_Catalog_Is_Written_Without_Holding_Its_File)
{
    // Every entry shares this one 512 K character string, so the entries stay small in memory
    // while each adds half a megabyte to the file.
    const QString Big = u'"' + QString(512 * 1024, u'x') + u'"';
    constexpr int Count = 80;
    for (int i = 0; i < Count; ++i) {
        TPoEntry e;
        // A distinct context per entry keeps the 80 messages from being the same message.
        e.Msgctxt.Edit().Value = QStringLiteral("\"%1\"").arg(i);
        e.Msgid.Value = Big;
        e.Msgstr.Value = QStringLiteral("\"\"");
        Catalog.Append_Raw(e);
    }
    // The limited save runs in a child process so the lowered address-space limit cannot reach the
    // rest of the test run.
    EXPECT_EXIT(
        {
            // 16 MB of address space beyond what is in use now; the file is some 40 MB.
            const long Page = ::sysconf(_SC_PAGESIZE);
            unsigned long In_Use = 0;
            if (FILE *Statm = std::fopen("/proc/self/statm", "r")) {
                // The first field of statm is the process's total size in pages; it is multiplied
                // by the page size below.
                if (std::fscanf(Statm, "%lu", &In_Use) != 1)
                    In_Use = 0;
                std::fclose(Statm);
            }
            rlimit Limit{};
            ::getrlimit(RLIMIT_AS, &Limit);
            Limit.rlim_cur = rlim_t(In_Use * Page + (16 << 20));
            bool Saved = false;
            if (In_Use > 0 && ::setrlimit(RLIMIT_AS, &Limit) == 0) {
                try {
                    // An allocation failure under the limit is caught so the child reports it
                    // through its exit code.
                    Saved = Catalog.Save(nullptr, true);
                } catch (const std::bad_alloc &) {
                }
            }
            std::_Exit(Saved ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // Saved here too: the whole file, and the hash of what was written as a later save compares it.
    // The child's file is another process's write: this save replaces it as the user would, having
    // seen it.
    Catalog.Overwrite(uCommon::TBase::Of_File(Catalog.FileName));
    ASSERT_TRUE(Catalog.Save(nullptr, true));
    // 80 × 512 × 1024 is 41,943,040 bytes, the size of the repeated string alone.
    EXPECT_GT(QFileInfo(Catalog.FileName).size(), qint64(Count) * 512 * 1024);
    // File_Hash is set by the save, and it must match a hash taken afresh from the file on disk.
    EXPECT_EQ(Catalog.File_Hash, uCommon::File_Content_Hash(Catalog.FileName));
    TPoList Again;
    PoTest::Load(Again, Catalog.FileName);
    ASSERT_EQ(Again.Count(), Catalog.Count());
    // The header is entry 0 and "a" entry 1, so the appended entries fill 2 to 81 and Entry(80) is
    // one of them.
    EXPECT_EQ(Again.Entry(Count).Msgid.Value, Big);
}

TEST_F(Saving, A_Half_Read_Catalog_Never_Replaces_Its_File)
{
    const QByteArray original = TestSupport::Read_Bytes(Catalog.FileName);
    // Marking the catalog as only partly read from its own file makes Save refuse to overwrite
    // that file.
    Catalog.Incomplete_Source = Catalog.FileName;
    QString error;
    EXPECT_FALSE(Catalog.Save(nullptr, true, &error));
    // Unlike a stopped save, a refusal comes with a message.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TestSupport::Read_Bytes(Catalog.FileName), original);
    // What was read can still be saved elsewhere.
    EXPECT_TRUE(Catalog.Save_Copy_As(PoTest::Temp_Folder() + QStringLiteral("rescue.po")));
}

// A save stopped between its entries (the program ending, the window closing meanwhile) writes
// nothing, tells nothing and leaves the catalog modified; one that goes on writes the whole file.
TEST_F(Saving, A_Stopped_Save_Writes_Nothing)
{
    for (int i = 0; i < 1000; ++i) {
        TPoEntry e;
        e.Msgid.Value = QStringLiteral("\"Message %1\"").arg(i);
        e.Msgstr.Value = QStringLiteral("\"\"");
        Catalog.Append_Raw(e);
    }
    const QByteArray original = TestSupport::Read_Bytes(Catalog.FileName);
    const QString folder = QFileInfo(Catalog.FileName).absolutePath();
    // The test runs once with no line list and once with one; unique_ptr deletes the allocated
    // list, and deleting the null one does nothing.
    for (TPoLines *Lines : {static_cast<TPoLines *>(nullptr), new TPoLines}) {
        const std::unique_ptr<TPoLines> Owned(Lines);
        int Asked = 0;
        QString error;
        // The step callback returns Go_On on its first two calls and Stop on its third.
        EXPECT_FALSE(Catalog.Save(Lines, true, &error, [&Asked] { return ++Asked < 3 ? TStep::Go_On : TStep::Stop; }));
        // Exactly three calls show the save did not call the callback again once told to stop.
        EXPECT_EQ(Asked, 3) << "asked again after its Stop";
        // A stop is not reported as an error.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(Catalog.Modified);
        EXPECT_EQ(Changes, 0);
        EXPECT_EQ(TestSupport::Read_Bytes(Catalog.FileName), original);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);  // no temporary file left behind
    }
    int Asked = 0;
    // The comma expression counts the call and then always returns Go_On.
    ASSERT_TRUE(Catalog.Save(nullptr, true, nullptr, [&Asked] { return ++Asked, TStep::Go_On; }));
    // More than three calls shows a save that goes on asks again beyond the point where the
    // earlier save was stopped.
    EXPECT_GT(Asked, 3);
    TPoList Again;
    PoTest::Load(Again, Catalog.FileName);
    EXPECT_EQ(Again.Count(), Catalog.Count());
}

TEST_F(Saving, Save_Copy_As_Keeps_The_Name_And_The_Modified_State)
{
    const QString name = Catalog.FileName;
    // The copy's name ends in "~" rather than ".po".
    const QString copy = PoTest::Temp_Folder() + QStringLiteral("copy.po~");
    ASSERT_TRUE(Catalog.Save_Copy_As(copy));
    EXPECT_EQ(Catalog.FileName, name);
    EXPECT_TRUE(Catalog.Modified);
    EXPECT_TRUE(Catalog.Entry(1).Modified);
    EXPECT_TRUE(QFile::exists(copy));
    // Saving into a folder that does not exist fails, and the catalog's name stays as it was
    // either way.
    EXPECT_FALSE(Catalog.Save_Copy_As(PoTest::Temp_Folder() + QStringLiteral("no/such/folder/x.po")));
    EXPECT_EQ(Catalog.FileName, name);
}

// A save that rebuilds a short header moves every message down; the catalog's line numbers follow the
// file as written, as a fresh read of it finds them. Copies leave them alone.
TEST(Writer, A_Save_Leaves_The_Line_Numbers_Of_The_File_As_Written)
{
    TPoList catalog;
    // The header holds only a language line, so it is expected to be rebuilt on saving, which
    // lengthens it.
    Read(catalog, "msgid \"\"\nmsgstr \"Language: de\\n\"\n\n"
                  "#: a.c:1\nmsgid \"One\"\nmsgstr \"Eins\"\n\n"
                  "#~ msgid \"Gone\"\n#~ msgstr \"Weg\"\n\n"
                  "msgctxt \"menu\"\nmsgid \"\"\n\"Two \"\n\"lines\"\nmsgstr \"Zwei\"\n\n"
                  "msgid \"Three\"\nmsgstr \"Drei\"\n");
    // The header, "One", the obsolete "Gone", the two-line "menu" entry and "Three".
    ASSERT_EQ(catalog.Count(), 5);
    // Each entry becomes "context|msgid=line", sorted so the comparison checks line numbers per
    // message regardless of entry order.
    const auto lines = [](const TPoList &c) {
        QStringList out;
        for (qint64 i = 0; i < c.Count(); ++i)
            out.append(MsgCtxt_Text(c.Entry(i)) + u'|' + MsgId_Text(c.Entry(i)) + u'=' +
                       QString::number(c.Entry(i).Source_Line));
        out.sort();
        return out;
    };
    const QStringList as_read = lines(catalog);

    TPoLines copy_lines;
    ASSERT_TRUE(catalog.Save_Copy_As(PoTest::Temp_Folder() + QStringLiteral("copy.po")));
    // Filling lines without clearing the modified state is also treated as not writing the
    // catalog's file.
    ASSERT_TRUE(catalog.Save(&copy_lines, false));
    EXPECT_EQ(lines(catalog), as_read) << "a copy is not the catalog's file";

    ASSERT_TRUE(catalog.Save(nullptr, true));
    TPoList again;
    PoTest::Load(again, catalog.FileName);
    // After a real save the catalog's own line numbers equal those a fresh read of the saved file
    // finds.
    EXPECT_EQ(lines(catalog), lines(again));
    EXPECT_NE(lines(catalog), as_read) << "the rebuilt header moved the messages";
    // The obsolete entry is last in the catalog as in the file.
    EXPECT_EQ(catalog.Entry_At_Line(again.Entry(3).Source_Line), 3);
    EXPECT_EQ(MsgId_Text(catalog.Entry(3)), QStringLiteral("Three"));
}

TEST(Writer, Save_As_Template)
{
    TPoList catalog;
    Read(catalog,
         "# mine\n" + Header_Text +
             "# translator\n#. dev\nmsgid \"a\"\nmsgstr \"b\"\n\n"
             "msgid \"n\"\nmsgid_plural \"ns\"\nmsgstr[0] \"x\"\nmsgstr[1] \"y\"\n\n#~ msgid \"o\"\n#~ msgstr \"p\"\n");
    const QString pot = PoTest::Temp_Folder() + QStringLiteral("t.pot");
    // Saving as a template renames the catalog to the .pot and clears its modified state.
    ASSERT_TRUE(catalog.Save_As_Template(pot));
    EXPECT_EQ(catalog.FileName, pot);
    EXPECT_FALSE(catalog.Modified);
    // The header, "a" and the plural "n" remain.
    ASSERT_EQ(catalog.Count(), 3);  // the obsolete entry is gone
    EXPECT_TRUE(catalog.Entry(0).Fuzzy);
    // Translator comments are removed while extracted comments stay.
    EXPECT_TRUE(catalog.Entry(1).Comments.isEmpty());
    EXPECT_EQ(catalog.Entry(1).Extracted, QStringList{QStringLiteral("dev")});
    EXPECT_FALSE(catalog.Entry(1).Translated);
    // The plural entry keeps its two forms, now empty.
    EXPECT_EQ(catalog.Entry(2).Msgstr_Forms.size(), 2);
    EXPECT_EQ(MsgStr_Text(catalog.Entry(2)), QString());
    // The header's own "# mine" comment is replaced by the template's comments.
    EXPECT_EQ(catalog.Header.Comments, Header_Template().Comments);
    const QByteArray bytes = TestSupport::Read_Bytes(pot);
    EXPECT_TRUE(bytes.startsWith("# SOME DESCRIPTIVE TITLE.\n"));
    EXPECT_TRUE(bytes.contains("\"Project-Id-Version: PACKAGE VERSION\\n\""));
}

TEST(Writer, Export_To_Text_Layouts)
{
    TPoList catalog;
    // The Lines_Before:1 flag on the first message is what puts an empty line at the start of
    // every expected export.
    Read(catalog, Header_Text + "#, Lines_Before:1\nmsgid \"Tab\\there\"\nmsgstr \"Tab\\tda\"\n\n"
                                "msgid \"\"\n\"Long \"\n\"one\"\nmsgstr \"\"\n\"Lang \"\n\"es\"\n\n"
                                "msgid \"%d x\"\nmsgid_plural \"%d xs\"\nmsgstr[0] \"ein x\"\nmsgstr[1] \"xe\"\n");
    struct TCase {
        quint8 Content;
        quint8 Layout;
        const char *Text;
    };
    const TCase cases[] = {
        {0, 1, "\r\nTab\there\r\nLong \r\none\r\n%d x\r\n"},
        {1, 1, "\r\nTab\tda\r\n\r\nLang \r\nes\r\n\r\nein x\r\n\r\n"},
        {2, 1, "\r\nTab\there\r\nTab\tda\r\n\r\nLong \r\none\r\nLang \r\nes\r\n\r\n%d x\r\nein x\r\n\r\n"},
        // Side by side: one record per message; a tab or line break of a text stays its escape.
        {2, 0, "\r\nTab\\there\tTab\\tda\r\nLong one\tLang es\r\n%d x\tein x\r\n"},
    };
    for (const TCase &c : cases) {
        const QString file = PoTest::Temp_Folder() + QStringLiteral("x.txt");
        TSave_Text_Option options;
        options.Content = c.Content;
        options.Layout = c.Layout;
        ASSERT_TRUE(catalog.Export_To_Text(file, options));
        // Every export starts with the UTF-8 byte order mark and uses CR LF.
        EXPECT_EQ(TestSupport::Read_Bytes(file).toStdString(), ("\xEF\xBB\xBF" + QByteArray(c.Text)).toStdString())
            << int(c.Content) << "/" << int(c.Layout);
    }
}

// After a page-width change the strings are stored over several lines; the side-by-side export
// still writes each message as one record of two fields.
TEST(Writer, Tab_Separated_Export_Keeps_One_Record_Per_Message_After_Rewrapping)
{
    TPoList catalog;
    // Neither message has a Lines_Before flag, so the expected export has no leading empty line.
    Read(catalog, Header_Text + "msgid \"%(items)s were deleted successfully. Press Undo to get them back.\"\n"
                                "msgstr \"%(items)s wurden erfolgreich gel\xC3\xB6scht. Mit R\xC3\xBC"
                                "ckg\xC3\xA4ngig "
                                "holen Sie sie zur\xC3\xBC"
                                "ck.\"\n\n"
                                "msgid \"First line\\nsecond line, long enough to be wrapped at forty\"\n"
                                "msgstr \"Erste Zeile\\nzweite Zeile, lang genug zum Umbrechen bei vierzig\"\n");
    const QString file = PoTest::Temp_Folder() + QStringLiteral("wrapped.txt");
    TSave_Text_Option options;
    options.Content = 2;
    options.Layout = 0;
    ASSERT_TRUE(catalog.Export_To_Text(file, options));
    // The export before rewrapping is the reference both later exports must match byte for byte.
    const QByteArray before = TestSupport::Read_Bytes(file);
    for (const bool translation_only : {true, false}) {
        // The first pass rewraps translations only, the second both strings, at a width of 40.
        catalog.Rewrap_Messages(false, 40, translation_only);
        // This check makes sure the rewrap did split the translation, so the later match is not
        // trivial.
        ASSERT_GT(catalog.Entry(1).Msgstr.Lines.size(), 1);
        ASSERT_TRUE(catalog.Export_To_Text(file, options));
        EXPECT_EQ(TestSupport::Read_Bytes(file).toStdString(), before.toStdString()) << translation_only;
    }
    // The line break inside the second message stays the two characters backslash and n, and the
    // UTF-8 letters come through unchanged.
    EXPECT_EQ(QString::fromUtf8(before).toStdString(),
              QString::fromUtf8("\xEF\xBB\xBF%(items)s were deleted successfully. Press Undo to get them back.\t"
                                "%(items)s wurden erfolgreich gel\xC3\xB6scht. Mit R\xC3\xBC"
                                "ckg\xC3\xA4ngig holen Sie "
                                "sie zur\xC3\xBC"
                                "ck.\r\n"
                                "First line\\nsecond line, long enough to be wrapped at forty\t"
                                "Erste Zeile\\nzweite Zeile, lang genug zum Umbrechen bei vierzig\r\n")
                  .toStdString());
}

TEST(Writer, Export_Joins_Segments_Into_Paragraphs)
{
    TPoList catalog;
    Read(catalog, Header_Text +
                      "msgid \"First.\"\nmsgstr \"Erst.\"\n\n#, Segment\nmsgid \"Second.\"\nmsgstr \"Zweit.\"\n\n"
                      "msgid \"Next para.\"\nmsgstr \"\"\n");
    ASSERT_TRUE(catalog.Segmented);
    const QString file = PoTest::Temp_Folder() + QStringLiteral("p.txt");
    TSave_Text_Option options;
    options.Content = 2;
    options.Layout = 0;
    ASSERT_TRUE(catalog.Export_To_Text(file, options));
    // The third message starts a new record, and its empty translation leaves an empty field after
    // the tab.
    EXPECT_EQ(TestSupport::Read_Bytes(file), QByteArray("\xEF\xBB\xBF"
                                                        "First. Second.\tErst. Zweit.\r\nNext para.\t\r\n"));
}

TEST(Writer, Rewrap_Keeps_Every_Escape_And_Blank)
{
    TPoList catalog;
    // The text has two leading and two trailing blanks, escaped backslashes, escaped quotes, a tab
    // escape and a line break escape, all of which must come back unchanged.
    const QString text = QStringLiteral(
        "  Path C:\\\\new\\\\dir, a \\\"quote\\\", a tab\\t, and a line\\nthat goes on and on until it must wrap  ");
    Read(catalog, Header_Text + ("msgid \"" + text + "\"\nmsgstr \"" + text + "\"\n").toUtf8());
    // The last argument true limits the rewrap to translations, as the untouched msgid below
    // shows.
    catalog.Rewrap_Messages(false, 30, true);
    const TPoEntry &e = catalog.Entry(1);
    // The width given is stored in the catalog's properties.
    EXPECT_EQ(catalog.Props.Line_Width, 30);
    EXPECT_EQ(e.Msgid.Lines.size(), 0);  // translation only
    EXPECT_GT(e.Msgstr.Lines.size(), 2);
    // Joining the wrapped lines must give back exactly the text as read.
    EXPECT_EQ(Message_Text(e.Msgstr), text);
    // With the first argument true and width 0, the width stored becomes 0, and both strings must
    // still join to the same text.
    catalog.Rewrap_Messages(true, 0, false);
    EXPECT_EQ(catalog.Props.Line_Width, 0);
    EXPECT_EQ(Message_Text(e.Msgid), text);
    EXPECT_EQ(Message_Text(e.Msgstr), text);
}

TEST(Writer, Lines_Before_Count)
{
    TPoEntry e;
    EXPECT_EQ(Lines_Before_Count(e), 0);
    // The flag name matches regardless of case, with or without a blank after the colon; with the
    // two values 3 and 5, 3 is expected.
    e.Flags =
        QStringList{QStringLiteral("c-format"), QStringLiteral("lines_before: 3"), QStringLiteral("Lines_Before:5")};
    EXPECT_EQ(Lines_Before_Count(e), 3);
}

}  // namespace
