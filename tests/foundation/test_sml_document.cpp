// sml documents: the writer's exact layout, reading it back, the column rules and the lookups.
#include "foundation/sml_document.h"

#include "common/pipe_watch.h"
#include "common/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using uParser::TNode;

// Readable failure messages for texts.
void PrintTo(const QString &Text, std::ostream *Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace {

// One line per node, two blanks per level, so a failed comparison shows the whole tree.
QString Dump(const TNode &Node, int Level = 0)
{
    // CR LF in a value is shown as <CRLF>, so a value of several lines keeps the one-line-per-node
    // layout of the dump.
    QString value = Node.Value;
    value.replace(QStringLiteral("\r\n"), QStringLiteral("<CRLF>"));
    QString text =
        QString(Level * 2, u' ') + u'[' + Node.Name + QStringLiteral("] = [") + value + QStringLiteral("]\n");
    // Children follow their parent one level deeper, so the dump shows the whole tree in order.
    for (const TNode &child : Node.Nodes)
        text += Dump(child, Level + 1);
    return text;
}

// Builds a TNode in one expression. The children are moved into it.
TNode Node(const QString &Name, const QString &Value = QString(), std::vector<TNode> Children = {})
{
    return TNode{Name, Value, std::move(Children)};
}

// Parses text as if it had been read from a file.
TNode Read_Text(const QString &Text)
{
    // A fresh document parses the text. Its unnamed root holds the top-level nodes.
    TDataTree doc;
    doc.Parse_Text(Text);
    return doc.Root;
}

// The tree the golden file holds.
TNode Golden_Tree()
{
    // The tree that the golden file holds. Each value below stands for one writing rule the golden
    // file fixes.
    TNode settings = Node(QStringLiteral("Settings"));
    TNode grid = Node(QStringLiteral("Main Grid"));
    grid.Add_Bool(QStringLiteral("Auto Row Height"), true);
    TNode font = Node(QStringLiteral("Font"));
    font.Add_Text(QStringLiteral("Face"), QStringLiteral("Tahoma"));
    font.Add_Int(QStringLiteral("Size"), 10);
    grid.Add_Node(font);
    settings.Add_Node(grid);
    // A value of several lines, one of them empty, written as continuation lines.
    TDataTree::Add_Value(settings, QStringLiteral("Notes"), QStringLiteral("first line\r\nsecond line\r\n\r\nfourth"));
    settings.Add_Text(QStringLiteral("A"), QStringLiteral("x\r\ny"));
    // Names that look like continuation markers, so the writer must protect them.
    settings.Add_Text(QStringLiteral(">"), QStringLiteral("quoted"));
    settings.Add_Text(QStringLiteral(">|"), QStringLiteral("also quoted"));
    // A value that starts with a tilde must not be read back as a comment.
    settings.Add_Text(QStringLiteral("Path"), QStringLiteral("~temp/cat.po"));
    settings.Add_Text(QStringLiteral("Padded"), QStringLiteral("  lead and trail  "));
    // A value of blanks only is dropped by the writer. The read-back test clears it in its
    // expected tree for that reason.
    settings.Add_Text(QStringLiteral("Blank"), QStringLiteral("   "));
    // A name that starts with a tilde, with no value.
    settings.Add_Text(QStringLiteral("~odd name"), QString());
    // A list written as child nodes under Columns.
    TDataTree::Add_List(settings, QStringLiteral("Columns"), {QStringLiteral("Reference"), QStringLiteral("Context")});
    return settings;
}

// Each test gets its own temporary folder, which is removed with the fixture.
class Sml_Files : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Path(const QString &Name) const { return Dir.filePath(Name); }
};

}  // namespace

TEST_F(Sml_Files, WriterLaysOutTheGoldenFileByteForByte)
{
    TNode tree = Golden_Tree();
    // A node with an empty name is left out entirely, its value and its child included, so the
    // file still equals the golden one.
    TNode unnamed = Node(QString(), QStringLiteral("never written"), {Node(QStringLiteral("Inner"))});
    tree.Add_Node(unnamed);

    TDataTree doc;
    doc.Root = tree;
    doc.FileName = Path(QStringLiteral("out.sml"));
    ASSERT_TRUE(doc.Save_To_File(uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User)));
    EXPECT_EQ(TestSupport::Read_Bytes(doc.FileName).toStdString(),
              TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("sml/golden.sml"))).toStdString());
}

TEST_F(Sml_Files, GoldenFileReadsBackIntoTheSameTree)
{
    TDataTree doc;
    ASSERT_TRUE(doc.Load_From_File(TestSupport::Data_Path(QStringLiteral("sml/golden.sml"))));
    // The read root is unnamed, and Settings is its only child.
    EXPECT_TRUE(doc.Root.Name.isEmpty());
    ASSERT_EQ(doc.Root.Nodes.size(), 1u);

    TNode expected = Golden_Tree();
    for (TNode &child : expected.Nodes)
        if (child.Name == u"Blank")
            child.Value.clear();  // a value of blanks only is not written
    EXPECT_EQ(Dump(doc.Root.Nodes[0]), Dump(expected));

    // A tree as read (unnamed root) writes its top-level nodes in column 1: the same file again.
    doc.FileName = Path(QStringLiteral("again.sml"));
    ASSERT_TRUE(doc.Save_To_File(uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User)));
    EXPECT_EQ(TestSupport::Read_Bytes(doc.FileName),
              TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("sml/golden.sml"))));
}

// Each case writes one value under Top and reads it back. Line breaks come back as CR LF, blanks
// are kept, a value of blanks only is dropped, tildes survive, and control characters are dropped.
TEST(Sml_Document, ValuesSurviveAWriteAndARead)
{
    struct Case {
        const char *Fault;
        QString Written;
        QString Read;
    };
    const Case cases[] = {
        {"CR LF breaks kept", QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb")},
        {"LF breaks come back as CR LF", QStringLiteral("a\nb\nc"), QStringLiteral("a\r\nb\r\nc")},
        {"CR breaks come back as CR LF", QStringLiteral("a\rb"), QStringLiteral("a\r\nb")},
        {"empty line inside kept", QStringLiteral("a\n\nb"), QStringLiteral("a\r\n\r\nb")},
        {"final line break lost", QStringLiteral("a\r\n"), QStringLiteral("a")},
        {"empty first line kept", QStringLiteral("\r\nb"), QStringLiteral("\r\nb")},
        {"leading and trailing blanks kept", QStringLiteral("   x  "), QStringLiteral("   x  ")},
        {"blanks only not written", QStringLiteral("  "), QString()},
        {"tilde in the value kept", QStringLiteral("a ~ b ~ c"), QStringLiteral("a ~ b ~ c")},
        {"leading tilde kept", QStringLiteral("~temp/x"), QStringLiteral("~temp/x")},
        {"escaped tilde kept with its backslash", QStringLiteral("a\\~b"), QStringLiteral("a\\~b")},
        {"tilde on a continuation line kept", QStringLiteral("one\r\n~two"), QStringLiteral("one\r\n~two")},
        {"equals signs kept", QStringLiteral("a = b"), QStringLiteral("a = b")},
        {"control characters are not written",
         QStringLiteral("a\x01"
                        "b\r\nc\x7F"),
         QStringLiteral("ab\r\nc")},
    };
    for (const Case &c : cases) {
        TDataTree doc;
        // With Top named, the key sits one level down. The read tree is unnamed root, then Top,
        // then Key, which is why the indexes below go two levels deep.
        doc.Root.Name = QStringLiteral("Top");
        doc.Root.Add_Text(QStringLiteral("Key"), c.Written);
        const TNode read = Read_Text(doc.To_Text());
        ASSERT_EQ(read.Nodes.size(), 1u) << c.Fault;
        ASSERT_EQ(read.Nodes[0].Nodes.size(), 1u) << c.Fault;
        EXPECT_EQ(read.Nodes[0].Nodes[0].Value, c.Read) << c.Fault;
    }
}

// A continuation marker is padded to the width of its setting's name, but only up to a limit. For
// Notes (5 characters), the marker is ">|" plus 3 blanks. For a name of 200 characters, it is ">|"
// plus 40 blanks, not 198.
TEST(Sml_Document, ContinuationLinesLineUpUnderTheNamesOfSettingsOnly)
{
    TDataTree doc;
    doc.Root.Name = QStringLiteral("Top");
    doc.Root.Add_Text(QStringLiteral("Notes"), QStringLiteral("one\ntwo"));
    const QString long_name(200, u'n');
    doc.Root.Add_Text(long_name, QStringLiteral("one\ntwo"));
    EXPECT_EQ(doc.To_Text(), QStringLiteral("Top\n  Notes = one\n  >|    = two\n  ") + long_name +
                                 QStringLiteral(" = one\n  >|") + QString(40, u' ') + QStringLiteral(" = two\n"));
    const TNode read = Read_Text(doc.To_Text());
    EXPECT_EQ(read.Nodes[0].Nodes[1].Value, QStringLiteral("one\r\ntwo"));
}

// Names that clash with the syntax: markers, tildes, '=', leading blanks, tabs and quotes.
// Siblings before and after each name make a misread that swallows or splits a line show up as a
// count other than 3.
TEST(Sml_Document, NamesSurviveAWriteAndARead)
{
    const QString names[] = {QStringLiteral(">"),
                             QStringLiteral(">|"),
                             QStringLiteral("~temp"),
                             QStringLiteral("a~b"),
                             QStringLiteral("Ärger \\~x"),
                             QStringLiteral("a=b"),
                             QStringLiteral("=start"),
                             QStringLiteral(" lead"),
                             QStringLiteral("\t tab"),
                             QStringLiteral("\"q\""),
                             QStringLiteral("\"x"),
                             QStringLiteral("x\"y"),
                             QStringLiteral("\"a\" = \"b\""),
                             QStringLiteral(" ~")};
    for (const QString &name : names) {
        TDataTree doc;
        doc.Root.Name = QStringLiteral("Top");
        doc.Root.Add_Text(QStringLiteral("Before"), QStringLiteral("v"));
        doc.Root.Add_Text(name, QString());
        doc.Root.Add_Text(QStringLiteral("After") + name, QStringLiteral("value"));
        const TNode read = Read_Text(doc.To_Text());
        ASSERT_EQ(read.Nodes.size(), 1u) << name.toStdString();
        const TNode &top = read.Nodes[0];
        ASSERT_EQ(top.Nodes.size(), 3u) << name.toStdString() << "\n" << Dump(top).toStdString();
        EXPECT_EQ(top.Nodes[0].Value, u"v") << name.toStdString();
        EXPECT_EQ(top.Nodes[1].Name, name);
        EXPECT_EQ(top.Nodes[2].Name, QStringLiteral("After") + name);
    }
}

// Names with "=", a leading blank or quotes are written in quotes; the file reads back the same.
TEST_F(Sml_Files, QuotedNamesFile)
{
    TDataTree doc;
    doc.Root.Name = QStringLiteral("Top");
    doc.Root.Add_Text(QStringLiteral("a=b"), QStringLiteral("1"));
    // A name with leading blanks that has a child, so the quoting must not upset the child's
    // indent.
    TNode lead{QStringLiteral("  lead"), QString(), {}};
    lead.Add_Text(QStringLiteral("child"), QStringLiteral("2"));
    doc.Root.Add_Node(lead);
    doc.Root.Add_Text(QStringLiteral("say \"hi\""), QStringLiteral("3"));
    doc.Root.Add_Text(QStringLiteral("\"quoted\""), QString());
    const QByteArray fixture = TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("sml/quoted_names.sml")));
    // The writer's text must equal the data file, and reading that file must give the same tree.
    EXPECT_EQ(doc.To_Text().toUtf8(), fixture);
    EXPECT_EQ(Dump(Read_Text(QString::fromUtf8(fixture)).Nodes.at(0)), Dump(doc.Root));
}

// Cases for splitting a line. One blank after '=' is removed and any more are kept. A tilde after
// a blank, or at the start of the value, begins a comment. A tilde inside a word is kept. A
// backslash-tilde gives a tilde. Quotes around a name are removed.
TEST(Sml_Document, SplitsLinesIntoNameAndValue)
{
    struct Case {
        const char *Line;
        QString Name;
        QString Value;
    };
    const Case cases[] = {
        {"Key = value", QStringLiteral("Key"), QStringLiteral("value")},
        {"Key=value", QStringLiteral("Key"), QStringLiteral("value")},
        {"Key =  two", QStringLiteral("Key"), QStringLiteral(" two")},
        {"Size = 12 ~ comment", QStringLiteral("Size"), QStringLiteral("12 ")},
        {"Key = a\\~b~c", QStringLiteral("Key"), QStringLiteral("a~b~c")},
        {"Key = ~all comment", QStringLiteral("Key"), QString()},
        {"Name~tilde = v", QStringLiteral("Name~tilde"), QStringLiteral("v")},
        {"=x = y", QStringLiteral("=x"), QStringLiteral("y")},
        {"Bare name  ", QStringLiteral("Bare name"), QString()},
        {"Bare ~ comment", QStringLiteral("Bare"), QString()},
        {"Bare \\~kept", QStringLiteral("Bare ~kept"), QString()},
        {"~ a comment line", QString(), QString()},
        {"\"quoted\" = v", QStringLiteral("quoted"), QStringLiteral("v")},
    };
    for (const Case &c : cases) {
        const TNode read = Read_Text(QString::fromUtf8(c.Line));
        ASSERT_EQ(read.Nodes.size(), 1u) << c.Line;
        EXPECT_EQ(read.Nodes[0].Name, c.Name) << c.Line;
        EXPECT_EQ(read.Nodes[0].Value, c.Value) << c.Line;
    }
}

TEST(Sml_Document, ContinuationLinesJoinTheSiblingBefore)
{
    // ">" joins its text to the previous value with a blank, and ">|" joins it with CR LF. One,
    // two, three and four therefore become "one two", CR LF, "three four".
    const TNode read = Read_Text(QStringLiteral("Top\n  A = one\n  > = two\n  >| = three\n  > = four\n"));
    ASSERT_EQ(read.Nodes.size(), 1u);
    ASSERT_EQ(read.Nodes[0].Nodes.size(), 1u);
    EXPECT_EQ(read.Nodes[0].Nodes[0].Value, QStringLiteral("one two\r\nthree four"));

    // Nothing to continue: the line is dropped and the rest still reads.
    const TNode orphan = Read_Text(QStringLiteral(">| = lost\nTop = kept\n"));
    EXPECT_EQ(Dump(orphan), Dump(Node(QString(), QString(), {Node(QStringLiteral("Top"), QStringLiteral("kept"))})));
}

TEST(Sml_Document, LinesOutsideTheColumnRulesAreLost)
{
    TDataTree doc;
    // In the bad-indent file, lines off the column rules are dropped and the rest is read as the
    // expected tree below.
    ASSERT_TRUE(doc.Load_From_File(TestSupport::Data_Path(QStringLiteral("sml/broken/bad_indent.sml"))));
    const TNode expected =
        Node(QString(), QString(),
             {
                 Node(QStringLiteral("Top"), QString(), {Node(QStringLiteral("Child"), QStringLiteral("1"))}),
                 Node(QStringLiteral("Deep")),
                 // A node of several lines keeps the children after its last line.
                 Node(QStringLiteral("Wrapped"), QStringLiteral("one\r\ntwo"),
                      {Node(QStringLiteral("Under"), QStringLiteral("kept after a continuation"))}),
                 Node(QStringLiteral("Blanks"), QString(), {Node(QStringLiteral("Kept"), QStringLiteral("yes"))}),
                 Node(QStringLiteral("Next"), QString(),
                      {Node(QStringLiteral("Kept"), QStringLiteral("yes")),
                       Node(QStringLiteral("Empty lines"), QStringLiteral("are passed over"))}),
             });
    EXPECT_EQ(Dump(doc.Root), Dump(expected));
}

// Child looks only at direct children, ignores case and takes the last match, so "key" gives
// "second". Find_Node searches the whole tree depth first and takes the first match, so the deep
// Alternate Language, which comes earlier, wins.
TEST(Sml_Document, ChildTakesTheLastMatchAndFindNodeTheFirst)
{
    const TNode root = Read_Text(QStringLiteral("Options\n"
                                                "  Main Grid\n"
                                                "    Columns\n"
                                                "      Alternate Language = deep\n"
                                                "  Alternate language = shallow\n"
                                                "  Key = first\n"
                                                "  KEY = second\n"));
    TDataTree doc;
    doc.Root = root;

    const TNode options = doc.Find_Node(QStringLiteral("options"));
    EXPECT_EQ(options.Child(QStringLiteral("key")).Value, u"second");
    EXPECT_EQ(options.Child(QStringLiteral("Alternate Language")).Value, u"shallow");
    EXPECT_TRUE(options.Child(QStringLiteral("Columns")).Name.isEmpty()) << "Child looks at direct children only";

    EXPECT_EQ(doc.Find_Node(QStringLiteral("Alternate language")).Value, u"deep");
    EXPECT_EQ(doc.Find_Node(QStringLiteral("key")).Value, u"first");
    // An empty name or a name that is not there gives an empty node, not a failure.
    EXPECT_TRUE(doc.Find_Node(QString()).Name.isEmpty());
    EXPECT_TRUE(doc.Find_Node(QStringLiteral("Missing")).Name.isEmpty());

    // Lookups hand out copies.
    TNode copy = doc.Find_Node(QStringLiteral("Columns"));
    copy.Add_Text(QStringLiteral("Extra"), QString());
    EXPECT_EQ(doc.Find_Node(QStringLiteral("Columns")).Nodes.size(), 1u);
}

// As_Boolean accepts only "true" in any letter case; " true" with a blank is false. As_Integer
// accepts only an exact decimal in the signed 32-bit range. So 2147483648 (2^31) and "12 " give 0,
// while -2147483648 is read.
TEST(Sml_Document, ReadsBooleansAndIntegersStrictly)
{
    struct Case {
        QString Value;
        bool Boolean;
        qint64 Integer;
    };
    const Case cases[] = {
        {QStringLiteral("true"), true, 0},
        {QStringLiteral("TRUE"), true, 0},
        {QStringLiteral(" true"), false, 0},
        {QString(), false, 0},
        {QStringLiteral("12"), false, 12},
        {QStringLiteral("-7"), false, -7},
        {QStringLiteral("12 "), false, 0},
        {QStringLiteral("2147483648"), false, 0},
        {QStringLiteral("-2147483648"), false, -2147483648LL},
    };
    for (const Case &c : cases) {
        const TNode node{QStringLiteral("N"), c.Value, {}};
        EXPECT_EQ(node.As_Boolean(), c.Boolean) << c.Value.toStdString();
        EXPECT_EQ(node.As_Integer(), c.Integer) << c.Value.toStdString();
    }
}

// One document loads three files in turn, and each load adds to the root. The files are UTF-16
// with a byte-order mark, 8-bit text in which 0xE9 and 0x80 come back as é and €, and UTF-8 with
// no mark. FileName ends up as the last file loaded.
TEST_F(Sml_Files, ReadsEveryEncodingAndAppendsToRoot)
{
    const QString utf16 = Path(QStringLiteral("utf16.sml"));
    QByteArray bytes("\xFF\xFE");
    // Each UTF-16 code unit is written low byte first, to match the FF FE mark.
    for (QChar c : QStringLiteral("One = caf\u00e9\r\n"))
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    ASSERT_TRUE(TestSupport::Write_Bytes(utf16, bytes));
    const QString ansi = Path(QStringLiteral("ansi.sml"));
    ASSERT_TRUE(TestSupport::Write_Bytes(ansi, QByteArray("Two = caf\xE9 \x80")));
    const QString plain = Path(QStringLiteral("plain.sml"));
    ASSERT_TRUE(TestSupport::Write_Bytes(plain, QByteArray("Three = caf\xC3\xA9")));

    TDataTree doc;
    EXPECT_TRUE(doc.Load_From_File(utf16));
    EXPECT_TRUE(doc.Load_From_File(ansi));
    EXPECT_TRUE(doc.Load_From_File(plain));
    EXPECT_EQ(doc.FileName, plain);
    EXPECT_EQ(Dump(doc.Root), Dump(Node(QString(), QString(),
                                        {
                                            Node(QStringLiteral("One"), QStringLiteral("caf\u00e9")),
                                            Node(QStringLiteral("Two"), QStringLiteral("caf\u00e9 \u20ac")),
                                            Node(QStringLiteral("Three"), QStringLiteral("caf\u00e9")),
                                        })));
}

// A failed load leaves the tree as it was. Only a file that exists but cannot be read, or is not a
// regular file, produces a message.
TEST_F(Sml_Files, LoadFailuresLeaveTheTreeUnchanged)
{
    QStringList reports;
    uParser::Set_Error_Report([&](const QString &Text, const QString &) { reports << Text; });

    TDataTree doc;
    doc.Root.Add_Text(QStringLiteral("Kept"), QStringLiteral("yes"));
    const TNode before = doc.Root;

    // Blank and missing names: quietly nothing.
    EXPECT_FALSE(doc.Load_From_File(QStringLiteral("  ")));
    EXPECT_FALSE(doc.Load_From_File(Path(QStringLiteral("missing.sml"))));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(doc.Error.isEmpty());

    // A file that exists but cannot be read (this one fails at its first byte) is reported with
    // the system's reason, or only described when the caller reports it itself.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    EXPECT_FALSE(doc.Load_From_File(unreadable));
    EXPECT_EQ(Dump(doc.Root), Dump(before));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(doc.Error, reports[0]);
    EXPECT_TRUE(reports[0].contains(unreadable));
    EXPECT_FALSE(doc.Error_Reason.isEmpty());
    EXPECT_TRUE(reports[0].endsWith(doc.Error_Reason));
    // With Report_Errors false, the message is still set in Error, but the hook is not called.
    doc.Report_Errors = false;
    EXPECT_FALSE(doc.Load_From_File(unreadable));
    EXPECT_EQ(reports.size(), 1);
    EXPECT_FALSE(doc.Error.isEmpty());

    // A pipe or a folder in the file's place is refused at once with its reason.
    const QString Pipe = Path(QStringLiteral("pipe.sml")), Folder = Path(QStringLiteral("folder.sml"));
    ASSERT_TRUE(TestSupport::Make_Pipe(Pipe));
    ASSERT_TRUE(QDir().mkpath(Folder));
    doc.Report_Errors = true;
    // Set up before the loop, so it sees any load that opens the pipe.
    const TestSupport::TPipe_Watch Watch(Pipe);
    for (const QString &Name : {Pipe, Folder}) {
        SCOPED_TRACE(Name.toStdString());
        reports.clear();
        EXPECT_FALSE(doc.Load_From_File(Name));
        EXPECT_EQ(Dump(doc.Root), Dump(before));
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains(Name));
        EXPECT_TRUE(reports[0].endsWith(uCommon::Not_Regular_File_Reason(Name))) << reports[0].toStdString();
    }
    EXPECT_FALSE(Watch.Waited()) << "the load waited on the pipe";

    uParser::Set_Error_Report(nullptr);
}

TEST_F(Sml_Files, DamagedFilesGiveWhatIsReadableAndTheFirstBadLine)
{
    using Foundation::TDamage_Kind;
    const QByteArray sound("\xEF\xBB\xBFOptions\n  Name = Ann\n  Font\n    Size = 12\n  Path = tm/ar.po\n");
    const struct {
        const char *Fault;
        QByteArray Bytes;
        qint64 Max_Bytes;
        const char *Tree;
        TDamage_Kind Kind;
        qint64 Line;
    } cases[] = {
        {"sound", sound, 1 << 20, "Name=Ann Font Size=12 Path=tm/ar.po", TDamage_Kind::None, 0},
        {"an invalid UTF-8 byte", QByteArray(sound).replace("Ann", "A\xFFn"), 1 << 20,
         "Name=A\xEF\xBF\xBDn Font Size=12 Path=tm/ar.po", TDamage_Kind::Encoding, 2},
        {"cut in its last line", sound.left(sound.size() - 4), 1 << 20, "Name=Ann Font Size=12 Path=tm/ar",
         TDamage_Kind::Cut_Short, 5},
        {"zeros in a line", QByteArray(sound).replace("Size", QByteArrayLiteral("\0\0Size\0")), 1 << 20,
         "Name=Ann Font Size=12 Path=tm/ar.po", TDamage_Kind::Binary, 4},
        {"a line of garbage", QByteArray(sound).replace("  Font\n", "\x01\x02\x03\n  Font\n"), 1 << 20,
         "Name=Ann Font Size=12 Path=tm/ar.po", TDamage_Kind::Binary, 3},
        {"larger than the bound", sound + QByteArray(100, '#'), sound.size() + 50,
         "Name=Ann Font Size=12 Path=tm/ar.po", TDamage_Kind::Too_Large, 6},
        {"a line out of its column", QByteArray(sound).replace("  Font", "   Font"), 1 << 20, "Name=Ann",
         TDamage_Kind::Layout, 3},
        {"emptied", "\xEF\xBB\xBF", 1 << 20, "", TDamage_Kind::Empty, 0},
        // Read as the column rules have it, the line at the top level, and said.
        {"a tab for an indent", QByteArray(sound).replace("    Size", "\tSize"), 1 << 20, "Name=Ann Font",
         TDamage_Kind::Tab_Indent, 4},
    };
    // The tree under Options, one name=value (or name) per node.
    const auto flat = [](const TNode &Root) {
        QStringList items;
        const std::function<void(const TNode &)> walk = [&](const TNode &Node) {
            for (const TNode &child : Node.Nodes) {
                items << (child.Value.isEmpty() ? child.Name : child.Name + u'=' + child.Value);
                walk(child);
            }
        };
        // An empty root, as in the "emptied" case, gives an empty string.
        if (!Root.Nodes.empty())
            walk(Root.Nodes.front());
        return items.join(u' ');
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Fault);
        const QString file = Path(QStringLiteral("options.sml"));
        ASSERT_TRUE(TestSupport::Write_Bytes(file, c.Bytes));
        TDataTree doc;
        // Damage is not a failure, so the load returns true in every case.
        EXPECT_TRUE(doc.Load_From_File(file, c.Max_Bytes));
        EXPECT_EQ(flat(doc.Root), QString::fromUtf8(c.Tree));
        EXPECT_EQ(int(doc.Damage.Kind), int(c.Kind));
        EXPECT_EQ(doc.Damage.Line, c.Line);
    }
}

TEST(Sml_Document, WhatATextCanMakeTheReaderKeepIsBounded)
{
    using Foundation::TDamage_Kind;
    // Two characters make a node that costs some hundred bytes: the nodes stop at one per twelve
    // characters of text.
    TDataTree tiny;
    // 100000 lines of "a\n" make 200000 characters. The node limit is 1024 + 200000/12 = 17690,
    // and the line named is the next one, 17691.
    tiny.Parse_Text(QStringLiteral("a\n").repeated(100000));
    EXPECT_EQ(tiny.Root.Nodes.size(), size_t(1024 + 200000 / 12));
    EXPECT_EQ(int(tiny.Damage.Kind), int(TDamage_Kind::Too_Many_Lines));
    EXPECT_EQ(tiny.Damage.Line, qint64(tiny.Root.Nodes.size()) + 1);

    // A thousand levels deep and no deeper, so a file cannot exhaust the stack.
    QString deep;
    // Line number level+1 is indented 2·level blanks, so each line is the child of the one before,
    // down to 1002 levels.
    for (int level = 0; level < 1002; ++level)
        deep += QString(2 * level, u' ') + QStringLiteral("n\n");
    TDataTree nested;
    nested.Parse_Text(deep);
    int levels = 0;
    for (const TNode *node = &nested.Root; !node->Nodes.empty(); node = &node->Nodes.front())
        ++levels;
    EXPECT_EQ(levels, 1001);
    EXPECT_EQ(int(nested.Damage.Kind), int(TDamage_Kind::Layout));
    EXPECT_EQ(nested.Damage.Line, 1002);
}

TEST_F(Sml_Files, SaveFailuresAreReportedAndReturnFalse)
{
    QStringList reports;
    uParser::Set_Error_Report([&](const QString &Text, const QString &Caption) { reports << Caption + u'|' + Text; });

    TDataTree doc;
    doc.Root.Name = QStringLiteral("Top");
    // A name of blanks only is refused with no message.
    doc.FileName = QStringLiteral("   ");
    EXPECT_FALSE(doc.Save_To_File(uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User)));
    EXPECT_TRUE(reports.isEmpty()) << "a blank name is refused quietly";

    doc.FileName = Path(QStringLiteral("no such folder/out.sml"));
    EXPECT_FALSE(doc.Save_To_File(uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User)));
    ASSERT_EQ(reports.size(), 1);
    // The file's name and the system's reason; a file not there yet is no read-only one.
    EXPECT_EQ(reports[0], QStringLiteral("Save Failed|Can not save the file:\n") + doc.FileName +
                              QStringLiteral("\nNo such file or directory"));

    // A save over an existing file replaces it whole.
    doc.FileName = Path(QStringLiteral("out.sml"));
    // The old content is longer than the new, so any of its tail left after the write would show.
    // The file must hold only the new bytes.
    ASSERT_TRUE(TestSupport::Write_Bytes(doc.FileName, QByteArray("Old = content that is longer than the new one\n")));
    EXPECT_TRUE(doc.Save_To_File(uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User)));
    // The writer puts a UTF-8 byte-order mark before the text.
    EXPECT_EQ(TestSupport::Read_Bytes(doc.FileName), QByteArray("\xEF\xBB\xBFTop\n"));

    uParser::Set_Error_Report(nullptr);
}

// A settings file shared by two programs: what this program changed since its reading goes over the
// file as the other left it, and every other node stays as the file has it.
TEST(Sml_Document, MergingTakesOwnChangesOverTheFileAndKeepsTheRest)
{
    // The tree both sides read. Each case below changes it on one side, the other, or both.
    const QString Read = QStringLiteral("Options\n  Translator = Me\n    Email = me@a.org\n  Check = true\n"
                                        "  Columns\n    Reference\n    Context\n");
    struct TCase {
        const char *Name;
        QString Theirs;  // the file as the other program left it
        QString Mine;    // this program's tree now
        QString Base;    // the tree this program read; empty: it read nothing
        QString Merged;  // the file written
    };
    const TCase Cases[] = {
        {"each changed another key", QString(Read).replace("me@a.org", "them@a.org"),
         QString(Read).replace("Check = true", "Check = false"), Read,
         QString(Read).replace("me@a.org", "them@a.org").replace("Check = true", "Check = false")},
        {"a key changed by both is this program's", QString(Read).replace("= Me", "= Them"),
         QString(Read).replace("= Me", "= Mine"), Read, QString(Read).replace("= Me", "= Mine")},
        {"nothing changed here keeps the file whole", QString(Read).replace("= Me", "= Them") + "Extra = kept\n", Read,
         Read, QString(Read).replace("= Me", "= Them") + "Extra = kept\n"},
        {"a key the other took out stays out", QString(Read).remove("  Check = true\n"),
         QString(Read).replace("me@a.org", "new@a.org"), Read,
         QString(Read).remove("  Check = true\n").replace("me@a.org", "new@a.org")},
        {"a key this program took out goes", QString(Read).replace("= Me", "= Them"),
         QString(Read).remove("    Email = me@a.org\n"), Read,
         QString(Read).replace("= Me", "= Them").remove("    Email = me@a.org\n")},
        {"list items each added go in beside each other",
         QString(Read).replace("    Context\n", "    Context\n    Domain\n"),
         QString(Read).replace("    Context\n", "    Context\n    Line\n"), Read,
         QString(Read).replace("    Context\n", "    Context\n    Line\n    Domain\n")},
        {"read nothing: every key is this program's, the file's others stay",
         QString(Read).replace("= Me", "= Them") + "Extra = kept\n", QString(Read).replace("= Me", "= Mine"), QString(),
         QString(Read).replace("= Me", "= Mine") + "Extra = kept\n"},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Name);
        // An empty Base text parses to an unnamed root with no children. That stands for "this
        // program read nothing".
        const TNode Theirs = Read_Text(C.Theirs), Mine = Read_Text(C.Mine), Base = Read_Text(C.Base);
        TDataTree Merged;
        // Merge_Nodes returns an optional. value_or turns a missing result into an empty tree, so
        // it shows up as a mismatch in the dump rather than a crash.
        Merged.Root = uParser::Merge_Nodes(&Theirs, &Mine, &Base).value_or(TNode());
        EXPECT_EQ(Dump(Merged.Root), Dump(Read_Text(C.Merged)));
    }
    // A document whose writer writes every setting: what the file never had (an older file) is
    // written with this program's value, in this program's order.
    const TNode Older = Read_Text(QString(Read).remove("  Check = true\n").replace("= Me", "= Them"));
    const TNode Mine = Read_Text(Read), Base = Read_Text(Read);
    // Never_Written treats the Check key, which the older file lacks, as never written, so this
    // program's value goes in. In the default mode, as in the "taken out" case above, it would
    // stay out.
    EXPECT_EQ(Dump(uParser::Merge_Nodes(&Older, &Mine, &Base, uParser::TMissing_Node::Never_Written).value()),
              Dump(Read_Text(QString(Read).replace("= Me", "= Them"))));
}

// The merge made on the file itself: another program's change between this program's reading and
// its save stays, and a file gone or emptied is written with this program's tree.
TEST_F(Sml_Files, MergingIntoTheFileKeepsAnotherProgramsChange)
{
    const QString File = Path(QStringLiteral("shared.sml"));
    TDataTree Doc;
    Doc.FileName = File;
    Doc.Root = Read_Text(QStringLiteral("Top\n  A = 1\n  B = 1\n"));
    const TNode Base = Doc.Root;
    QString Message;
    // With an empty base and no file yet, the merge simply writes this program's tree, with the
    // byte-order mark.
    ASSERT_TRUE(Doc.Merge_To_File(TNode(), Message)) << Message.toStdString();
    EXPECT_EQ(TestSupport::Read_Bytes(File), QByteArray("\xEF\xBB\xBFTop\n  A = 1\n  B = 1\n"));

    // Another program changes A and adds C after this program's reading.
    ASSERT_TRUE(TestSupport::Write_Bytes(File, "\xEF\xBB\xBFTop\n  A = 2\n  B = 1\n  C = theirs\n"));
    Doc.Root = Read_Text(QStringLiteral("Top\n  A = 1\n  B = mine\n"));
    ASSERT_TRUE(Doc.Merge_To_File(Base, Message)) << Message.toStdString();
    // A is theirs, because this program left it unchanged. B is this program's, and C is kept.
    EXPECT_EQ(TestSupport::Read_Bytes(File), QByteArray("\xEF\xBB\xBFTop\n  A = 2\n  B = mine\n  C = theirs\n"));

    // A null array means the file is removed. A byte-order mark alone means the file is emptied.
    for (const QByteArray &Gone : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        QFile::remove(File);
        // QByteArray() is null, while the array holding just the mark is not, so only the second
        // pass writes a file.
        if (!Gone.isNull()) {
            ASSERT_TRUE(TestSupport::Write_Bytes(File, Gone));
        }
        ASSERT_TRUE(Doc.Merge_To_File(Base, Message)) << Message.toStdString();
        // Gone or emptied, the file is written with this program's tree alone.
        EXPECT_EQ(TestSupport::Read_Bytes(File), QByteArray("\xEF\xBB\xBFTop\n  A = 1\n  B = mine\n"));
    }
}

namespace {
// The tree as the file written from it reads back.
TNode Written(const TNode &Tree)
{
    // Writes the tree to text and reads it back, so the comparisons below see a tree as a file
    // holds it.
    TDataTree Doc;
    Doc.Root = Tree;
    return Read_Text(Doc.To_Text());
}
}  // namespace

// Shapes a file written by hand can hold, merged by key as the document's readers look the keys up:
// what the merge writes reads back as written, and a second merge of the same change, or one after
// this program took its own write as read, changes nothing.
TEST(Sml_Document, MergingIsStableOnTheShapesOfAHandWrittenFile)
{
    using uParser::TKey_Case;
    using uParser::TMissing_Node;
    // Cases use exact key case and treat a key missing from the file as taken out, unless they say
    // otherwise.
    struct TCase {
        const char *Name;
        QString Theirs, Mine, Base;
        QString Merged;  // the tree written, as read back
        TKey_Case Case = TKey_Case::Exact;
        TMissing_Node Missing = TMissing_Node::Taken_Out;
    };
    // Two holds two sections named Sec. One holds just the first.
    const QString Two = QStringLiteral("Top\n  X = 1\nSec\n  A = 1\nSec\n  A = 2\n");
    const QString One = QStringLiteral("Top\n  X = 1\nSec\n  A = 1\n");
    const TCase Cases[] = {
        {"two sections of one name, another key changed: both stay", Two, QString(One).replace("X = 1", "X = 2"), One,
         QString(Two).replace("X = 1", "X = 2")},
        {"two sections of one name, the section taken out: both go", Two, QStringLiteral("Top\n  X = 1\n"), One,
         QStringLiteral("Top\n  X = 1\n")},
        {"two sections of one name, the section changed: one is left, this program's", Two,
         QString(One).replace("A = 1", "A = 3"), One, QString(One).replace("A = 1", "A = 3")},
        // The group this program changed is its own: the file's taking out of the one it read does
        // not shift the place its added one is known by.
        {"two sections of one name, one added here where the file took out the one read: both stay",
         QStringLiteral("Top\n  X = 1\n"), Two, One, Two},
        {"a value of two lines with children, and a sibling after it",
         QStringLiteral("Top = one\n>| = two\n  Child = kept\nNext = kept\n"),
         QStringLiteral("Top = one\n>| = two\nOther = mine\n"), QStringLiteral("Top = one\n>| = two\n"),
         QStringLiteral("Top = one\n>| = two\n  Child = kept\nOther = mine\nNext = kept\n")},
        {"a value of two lines with children changed here",
         QStringLiteral("Top = one\n>| = two\n  Child = kept\nNext = kept\n"),
         QStringLiteral("Top = one\n>| = three\n"), QStringLiteral("Top = one\n>| = two\n"),
         QStringLiteral("Top = one\n>| = three\n  Child = kept\nNext = kept\n")},
        {"a key another program wrote in another letter case is the same key",
         QStringLiteral("Options\n  Validation\n    check tags = false\n"),
         QStringLiteral("Options\n  Validation\n    Check tags = true\n"),
         QStringLiteral("Options\n  Validation\n    Check tags = false\n"),
         QStringLiteral("Options\n  Validation\n    Check tags = true\n"), TKey_Case::Ignored,
         TMissing_Node::Never_Written},
        {"a key in another letter case this program left as it read it stays as the other wrote it",
         QStringLiteral("Options\n  Validation\n    check tags = true\n  Show = no\n"),
         QStringLiteral("Options\n  Validation\n    Check tags = true\n  Show = yes\n"),
         QStringLiteral("Options\n  Validation\n    Check tags = true\n  Show = no\n"),
         QStringLiteral("Options\n  Validation\n    check tags = true\n  Show = yes\n"), TKey_Case::Ignored,
         TMissing_Node::Never_Written},
        {"two keys of one name in a section, a setting taken out here: both go",
         QStringLiteral("Command\n  Indented = True\n  Debug = True\n  Indented = True\n"),
         QStringLiteral("Command\n  Debug = True\n"), QStringLiteral("Command\n  Indented = True\n  Debug = True\n"),
         QStringLiteral("Command\n  Debug = True\n")},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Name);
        const TNode Theirs = Read_Text(C.Theirs), Mine = Read_Text(C.Mine), Base = Read_Text(C.Base);
        const TNode Merged = Written(uParser::Merge_Nodes(&Theirs, &Mine, &Base, C.Missing, C.Case).value_or(TNode()));
        EXPECT_EQ(Dump(Merged), Dump(Read_Text(C.Merged)));
        // The merge's result must read back exactly as written.
        EXPECT_EQ(Dump(Written(Merged)), Dump(Merged)) << "reads back as written";
        // Merging the same change into the result again must change nothing.
        EXPECT_EQ(Dump(Written(uParser::Merge_Nodes(&Merged, &Mine, &Base, C.Missing, C.Case).value_or(TNode()))),
                  Dump(Merged))
            << "the same change merged again";
        // With Mine as its own base, as if this program had taken its write as its reading, the
        // merge must change nothing.
        EXPECT_EQ(Dump(Written(uParser::Merge_Nodes(&Merged, &Mine, &Mine, C.Missing, C.Case).value_or(TNode()))),
                  Dump(Merged))
            << "merged again after this program took its write as read";
    }
}

// A settings file another program left damaged is read for the merge as its load reads it: before
// the merged tree replaces it, the file as it was is kept aside and the user is told once, as the
// load tells it; a later merge over the sound file tells nothing. When no copy can be made, nothing
// is written and the merge says so.
TEST_F(Sml_Files, MergingOverADamagedFileKeepsItAsideAndTellsItOnce)
{
    // The sound file. Each case damages one of its lines.
    const QByteArray Sound("\xEF\xBB\xBFOptions\n  Translator = Ann\n  Grid\n    Context = true\n  Last = x\n");
    const struct {
        const char *Fault;
        QByteArray Bytes;
        const char *Said;
    } Cases[] = {
        {"a line indented by three blanks", QByteArray(Sound).replace("  Grid", "   Grid"),
         "Line 3: the line is indented wrongly"},
        {"a tab for its indent", QByteArray(Sound).replace("    Context", "\tContext"),
         "Line 4: a tab in the line's indent counts as one column"},
        {"an ISO-8859-1 byte in the UTF-8 file", QByteArray(Sound).replace("Ann", "Ren\xE9"),
         "Line 2: bytes that are not valid UTF-8"},
        {"control characters", QByteArray(Sound).replace("Ann", "A\x01nn"), "Line 2: binary data"},
        {"cut in its last line", Sound.chopped(2), "Line 5: the file ends inside this line"},
    };
    // The tree this program read from the sound file, used as the base in every case.
    const TNode Base = Read_Text(QString::fromUtf8(Sound));
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Fault);
        QStringList Told;
        const Foundation::TDamage_Report_Scope Scope([&](const QString &Text) { Told << Text; });
        const QString File = Path(QStringLiteral("options.sml"));
        // Removes options.sml and every copy made beside it, so the .bad checked below comes from
        // this case.
        for (const QString &Old : QDir(Dir.path()).entryList({QStringLiteral("options.sml*")}, QDir::Files))
            QFile::remove(Dir.filePath(Old));
        ASSERT_TRUE(TestSupport::Write_Bytes(File, C.Bytes));
        TDataTree Doc;
        Doc.FileName = File;
        // This program changed only Last.
        Doc.Root = Read_Text(QString::fromUtf8(Sound).replace("Last = x", "Last = mine"));
        QString Message;
        // Damage does not stop the merge: it returns true and writes the file.
        ASSERT_TRUE(Doc.Merge_To_File(Base, Message)) << Message.toStdString();
        EXPECT_EQ(TestSupport::Read_Bytes(File + QStringLiteral(".bad")), C.Bytes) << "the file as it was";
        ASSERT_EQ(Told.size(), 1);
        EXPECT_TRUE(Told[0].contains(File)) << Told[0].toStdString();
        EXPECT_TRUE(Told[0].contains(QString::fromLatin1(C.Said))) << Told[0].toStdString();
        EXPECT_TRUE(Told[0].contains(QStringLiteral("kept as options.sml.bad"))) << Told[0].toStdString();
        const QString Written = QString::fromUtf8(TestSupport::Read_Bytes(File));
        EXPECT_TRUE(Written.contains(QStringLiteral("Last = mine\n"))) << Written.toStdString();
        // What stood on the lines that could not be read keeps the value this program read.
        EXPECT_TRUE(Written.contains(QStringLiteral("\n  Grid\n"))) << Written.toStdString();
        // Over the sound file the merge has written: nothing more to tell or keep.
        Doc.Root = Read_Text(QString::fromUtf8(Sound).replace("Last = x", "Last = again"));
        // This merge runs over the file the previous merge wrote, which is sound.
        ASSERT_TRUE(Doc.Merge_To_File(Base, Message)) << Message.toStdString();
        EXPECT_EQ(Told.size(), 1);
        // No second copy is made.
        EXPECT_FALSE(QFile::exists(File + QStringLiteral(".bad2")));
    }

    // No copy can be made (every name of one is taken by a folder): nothing is written, and the
    // merge says why.
    QStringList Told;
    const Foundation::TDamage_Report_Scope Scope([&](const QString &Text) { Told << Text; });
    const QString File = Path(QStringLiteral("kept.sml"));
    const QByteArray Damaged = QByteArray(Sound).replace("  Grid", "   Grid");
    ASSERT_TRUE(TestSupport::Write_Bytes(File, Damaged));
    // Folders take .bad and .bad2 through .bad9, nine names, so the merge has nowhere to keep the
    // copy.
    for (int I = 1; I <= 9; ++I)
        ASSERT_TRUE(QDir().mkpath(File + QStringLiteral(".bad") + (I > 1 ? QString::number(I) : QString())));
    TDataTree Doc;
    Doc.FileName = File;
    Doc.Root = Read_Text(QString::fromUtf8(Sound).replace("Last = x", "Last = mine"));
    QString Message;
    // Without a copy the merge writes nothing and returns false. The reason goes only into
    // Message, and the damage hook is not called.
    EXPECT_FALSE(Doc.Merge_To_File(Base, Message));
    EXPECT_EQ(TestSupport::Read_Bytes(File), Damaged);
    EXPECT_TRUE(Message.contains(QStringLiteral("Line 3: the line is indented wrongly"))) << Message.toStdString();
    EXPECT_TRUE(Message.contains(QStringLiteral("nothing was written"))) << Message.toStdString();
    EXPECT_TRUE(Told.isEmpty());
}

// A pipe or a folder in the file's place: the merge refuses it with its reason at once.
TEST_F(Sml_Files, MergingIntoAPipeOrAFolderIsRefusedWithItsReason)
{
    // Neither a pipe nor a folder may be opened for the merge. Each is refused with its reason,
    // and neither is replaced by a file.
    const QString Pipe = Path(QStringLiteral("pipe.sml")), Folder = Path(QStringLiteral("folder.sml"));
    ASSERT_TRUE(TestSupport::Make_Pipe(Pipe));
    ASSERT_TRUE(QDir().mkpath(Folder));
    const TestSupport::TPipe_Watch Watch(Pipe);
    for (const QString &Name : {Pipe, Folder}) {
        SCOPED_TRACE(Name.toStdString());
        TDataTree Doc;
        Doc.FileName = Name;
        Doc.Root = Read_Text(QStringLiteral("Top\n  A = 1\n"));
        QString Message;
        EXPECT_FALSE(Doc.Merge_To_File(TNode(), Message));
        EXPECT_TRUE(Message.contains(Name)) << Message.toStdString();
        EXPECT_TRUE(Message.endsWith(uCommon::Not_Regular_File_Reason(Name))) << Message.toStdString();
    }
    EXPECT_FALSE(Watch.Waited()) << "the merge waited on the pipe";
    EXPECT_FALSE(QFileInfo(Pipe).isFile());
    EXPECT_TRUE(QFileInfo(Folder).isDir());
}

// Another program writes the file between the merge's reading and its write: the write is refused
// and the file read and merged again, so that program's change stays beside this program's.
TEST_F(Sml_Files, AFileWrittenBetweenTheReadingAndTheWriteIsMergedAgain)
{
    const QString File = Path(QStringLiteral("shared.sml"));
    ASSERT_TRUE(TestSupport::Write_Bytes(File, "\xEF\xBB\xBFTop\n  A = 1\n  B = 1\n"));
    const TNode Base = Read_Text(QStringLiteral("Top\n  A = 1\n  B = 1\n"));
    TDataTree Doc;
    Doc.FileName = File;
    Doc.Root = Read_Text(QStringLiteral("Top\n  A = 1\n  B = mine\n"));
    int Merges = 0;
    QString Message;
    // The last argument runs on the merged tree before each write, so the test can change the file
    // in between.
    ASSERT_TRUE(Doc.Merge_To_File(Base, Message, TDataTree::Default_Max_Bytes, [&](TNode &) {
        // The other program's write, once, while this merge is made.
        if (Merges++ == 0) {
            ASSERT_TRUE(TestSupport::Write_Bytes(File, "\xEF\xBB\xBFTop\n  A = theirs\n  B = 1\n"));
        }
    })) << Message.toStdString();
    // Two runs: the first write was refused because the file had changed, and the file was read
    // and merged again.
    EXPECT_EQ(Merges, 2);
    // The other program's A and this program's B both end up in the file.
    EXPECT_EQ(TestSupport::Read_Bytes(File), QByteArray("\xEF\xBB\xBFTop\n  A = theirs\n  B = mine\n"));
}
