// The localization file reader: its line rules, and loading .local files into Localization.
#include "common/test_support.h"
#include "foundation/local_error_scope.h"
#include "foundation/local_text.h"
#include "foundation/sml_local.h"

#include <QFile>
#include <gtest/gtest.h>

using uSML::TNode;
using uSML::TSML;

namespace {
// A tree written compactly: name=value{children}; the value is shown between brackets.
QString dump(const TNode &node)
{
    // Builds the name, then the value in brackets only if it is non-empty, then the children in
    // braces, comma-separated and dumped recursively. For example, a node top with one child a of
    // value 1 gives "top{a[1]}". A node with no name, value or children gives "", which the last
    // line-rule case expects.
    QString text = node.Name;
    if (!node.Value.isEmpty())
        text += u'[' + node.Value + u']';
    if (!node.Nodes.isEmpty()) {
        QStringList children;
        for (const TNode &child : node.Nodes)
            children << dump(child);
        text += u'{' + children.join(u',') + u'}';
    }
    return text;
}

// A fresh TSML per call keeps one case's tree from leaking into the next. The expected trees begin
// with the first top-level name, so Root is that node itself and not a wrapper around it.
TNode parse(const QStringList &lines)
{
    TSML sml;
    sml.Parse_Lines(lines);
    return sml.Root;
}

// Collects what the loader reports instead of showing it.
struct Reports {
    QStringList texts;
    // texts is declared before scope, so the list exists before the reporter starts writing into
    // it and outlives the scope when both are destroyed. While a Reports object lives, every
    // report goes into texts. The second argument of the reporter is ignored.
    uLocal::TLocal_Error_Reporter_Scope scope{[this](const QString &text, const QString &) { texts << text; }};
};

// Every fixture sits under local/ in the test data folder.
QString fixture(const QString &name) { return TestSupport::Data_Path(QStringLiteral("local/") + name); }
}

TEST(SmlLocal, LineRules)
{
    struct Case {
        const char *what;
        QStringList lines;
        QString tree;
    };
    // Each tree is in the dump format. In the > case, "> = y" appends a blank and y to a, giving
    // "x y". Then ">| = \"z\"" appends CR LF and z, with its quotes removed. In the wrong-parity
    // case, column 3 is odd against base column 0, so parsing stops there. Only top{a} survives,
    // and top2 is never reached.
    const QList<Case> cases = {
        {"levels two columns apart; only the first top-level node is kept",
         {"top", "  a = 1", "    b = 2", "  c", "other", "  d"},
         "top{a[1]{b[2]},c}"},
        {"the base column is that of the first line with text", {"", "   top", "     a = 1", "   next"}, "top{a[1]}"},
        {"blank lines never end a level", {"top", "  a", "", "    b", "   ", "    c"}, "top{a{b,c}}"},
        {"a (* line opens and the next closes a comment block, also inside a value",
         {"top", "  a = x", "  (* comment", "  hidden = 1", "  v = closes (* here", "  b"},
         "top{a[x],b}"},
        {"~ cuts names and values; a backslash does not escape it",
         {"top", "  a = value ~ note", "  b = x\\~y", "  ~ whole line", "  c~d = 1"},
         "top{a[value ],b[x\\],c}"},
        {"one pair of quotes goes; inner blanks stay",
         {"top", "  a = \"  x  \"", "  b = \"one\" \"two\"", "  c = \"q\""},
         "top{a[  x  ],b[one\" \"two],c[q]}"},
        {"a quoted name is bare and may hold =", {"top", "  \"a = b\"", "  \"c\" = d"}, "top{a = b,\"c\" = d}"},
        {"the first = from the second character splits", {"top", "  =x = y"}, "top{=x[y]}"},
        {"continuation lines join without a separator and take no children",
         {"top", "  t = one ", "      two", "       \"three \"", "  next"},
         "top{t[one twothree ],next}"},
        {"> appends a blank and >| a line break to the last sibling",
         {"top", "  a = x", "  > = y", "  >| = \"z\"", "  b"},
         "top{a[x y\r\nz],b}"},
        {"a continuation with no sibling before it is dropped", {"top", "  > = lost", "  a"}, "top{a}"},
        {"a nameless line passes its deeper lines to the sibling before it",
         {"top", "  a", "  ~ note", "    child"},
         "top{a{child}}"},
        {"a nameless first line drops its deeper lines", {"top", "  ~ note", "    child", "  a"}, "top{a}"},
        {"a line in a column of the wrong parity ends every level up to the base column",
         {"top", "  a", "   odd", "  lost", "    lost too", "top2", "  b"},
         "top{a}"},
        {"a line more than one level deeper ends every level", {"top", "  a", "      deep", "  lost"}, "top{a}"},
        {"no lines give an empty root", {}, ""},
    };
    // The case's description travels with each failure so a broken rule can be found without
    // counting entries.
    for (const Case &c : cases)
        EXPECT_EQ(dump(parse(c.lines)), c.tree) << c.what;
}

TEST(SmlLocal, ChildTakesTheLastMatchIgnoringCase)
{
    // Name and NAME match the same lookup, and the later one wins. other is looked up as OTHER to
    // show that Child_Value ignores case too.
    const TNode root = parse({"top", "  Name = first", "  NAME = second", "  other = x"});
    EXPECT_EQ(root.Child("name").Value, "second");
    EXPECT_EQ(root.Child_Value("OTHER"), "x");
    // A missing child comes back as an empty node rather than a failure, so chained lookups like
    // the one in the next test stay valid.
    EXPECT_TRUE(root.Child("missing").Name.isEmpty());
    EXPECT_EQ(root.Child_Value("missing"), "");
}

TEST(SmlLocal, LoadReadsTheFileAndReportsMissingOnes)
{
    TSML sml;
    sml.FileName = fixture("windows_1252.local");
    ASSERT_TRUE(sml.Load());
    // The fixture is named for the Windows-1252 encoding. The ç in the expected value shows that
    // the loader decodes that file's accented letter as the intended character.
    EXPECT_EQ(sml.Root.Child("localization").Child("header").Child_Value("target_lang"), "Français");

    TSML missing;
    missing.FileName = fixture("no_such.local");
    // A name is set before the failing load to prove that a failed Load leaves Root as it was and
    // only fills Error.
    missing.Root.Name = "kept";
    EXPECT_FALSE(missing.Load());
    EXPECT_EQ(missing.Error, "File not found");
    EXPECT_EQ(missing.Root.Name, "kept");

    TSML blank;
    // A file name made only of blanks is treated as nothing to load, and Load reports success.
    blank.FileName = "  ";
    EXPECT_TRUE(blank.Load());
}

TEST(SmlLocal, LoadLocalFileFillsTheRecord)
{
    Reports reports;
    ASSERT_TRUE(Load_Local_File(fixture("full.local")));
    // Any report during a successful load would land in texts, so an empty list means the loader
    // reported nothing.
    EXPECT_TRUE(reports.texts.isEmpty());
    const uLocal::TLocal &l = Localization;
    EXPECT_EQ(l.File_Name, fixture("full.local"));
    EXPECT_EQ(l.Author_Note, "Fixture of every header field");
    // Trailing and leading blanks in values are kept as written, as this value and the email below
    // show.
    EXPECT_EQ(l.Source_Lang, "English ");
    EXPECT_EQ(l.Target_Language.Target_Lang, "Arabic");
    EXPECT_EQ(l.Target_Language.Native_Name, "العربية");
    EXPECT_EQ(l.Target_Language.Orientation, "rtl");
    EXPECT_EQ(l.Target_Language.Keyboard_Layout, "Arabic");
    // Both the language's own flag and the record-wide flag are derived from the orientation
    // "rtl".
    EXPECT_TRUE(l.Target_Language.Rtl);
    EXPECT_TRUE(l.Is_Rtl);
    ASSERT_EQ(l.Target_Language.Translators.size(), 2);
    EXPECT_EQ(l.Target_Language.Translators[0].Name, "First Translator");
    EXPECT_EQ(l.Target_Language.Translators[0].Email, " first@example.com ");
    EXPECT_EQ(l.Target_Language.Translators[1].Name, "Second");
    // A translator given without an email gets an empty string rather than being dropped.
    EXPECT_EQ(l.Target_Language.Translators[1].Email, "");

    ASSERT_EQ(l.Units.size(), 3);
    const uLocal::TTransUnit &u = l.Units[0];
    EXPECT_EQ(u.Number, 1);
    EXPECT_EQ(u.Source, "&Help");
    EXPECT_EQ(u.Target, "&تعليمات ");
    EXPECT_EQ(u.Target_P, "p ");
    EXPECT_EQ(u.Target_F, "f");
    EXPECT_EQ(u.Target_PF, "pf");
    EXPECT_EQ(u.Context, "Menu");
    EXPECT_EQ(u.Author_Note, "a");
    EXPECT_EQ(u.Translator_Note, "t");
    EXPECT_EQ(u.Orientation, "rtl");
    // A node written "Unit" keeps its slot empty.
    EXPECT_EQ(l.Units[1].Number, 0);
    EXPECT_TRUE(l.Units[1].Source.isEmpty());
    EXPECT_EQ(l.Units[2].Number, 3);
    EXPECT_EQ(l.Units[2].Target, "ثالث");
}

TEST(SmlLocal, BrokenFilesAreReported)
{
    struct Case {
        QString file;
        QString message;
        bool header_loaded;
    };
    const QList<Case> cases = {
        {"no_such.local", "File not found", false},
        {"broken/no_localization.local", "The tag \"localization\" not found in localization file.", false},
        {"broken/only_localization.local", "The tag \"localization\" not found in localization file.", false},
        {"broken/translations_capital.local", "The tag \"translations\" not found in localization file.", true},
    };
    for (const Case &c : cases) {
        Reports reports;
        // Reset_Local restores the defaults, and the extra blank unit acts as a marker. If the
        // load fails before the header is applied, the marker and "Default" remain. If the header
        // was applied, Units is emptied.
        uLocal::Reset_Local();
        Localization.Units.append(uLocal::TTransUnit{});
        EXPECT_FALSE(Load_Local_File(fixture(c.file))) << c.file.toStdString();
        ASSERT_EQ(reports.texts.size(), 1) << c.file.toStdString();
        // Only the start of the message is compared because the report may carry more text after
        // it.
        EXPECT_TRUE(reports.texts[0].startsWith(c.message)) << reports.texts[0].toStdString();
        if (c.header_loaded) {
            EXPECT_EQ(Localization.Target_Language.Target_Lang, "Capital");
            // Capitals are kept as written and do not turn the direction.
            EXPECT_EQ(Localization.Target_Language.Orientation, "RTL");
            EXPECT_FALSE(Localization.Is_Rtl);
            EXPECT_TRUE(Localization.Units.isEmpty());
        } else {
            EXPECT_EQ(Localization.Target_Language.Target_Lang, "Default") << c.file.toStdString();
            EXPECT_EQ(Localization.Units.size(), 1);
        }
    }
}

TEST(SmlLocal, UnreadableFileLeavesTheRecord)
{
    const QString path = TestSupport::App_Folder() + "unreadable.local";
    // The copy is made in the application folder so that its permissions can be taken away without
    // touching the fixture.
    ASSERT_TRUE(TestSupport::Write_Bytes(path, TestSupport::Read_Bytes(fixture("full.local"))));
    QFile::setPermissions(path, QFileDevice::Permissions());
    // A process that can still open a file with no permissions, such as one running as superuser,
    // would load it successfully, so the test is skipped.
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    Reports reports;
    uLocal::Reset_Local();
    EXPECT_FALSE(Load_Local_File(path));
    EXPECT_EQ(reports.texts.size(), 1);
    // "Default" is the language set by Reset_Local, so this shows the record was not touched by
    // the failed load.
    EXPECT_EQ(Localization.Target_Language.Target_Lang, "Default");
}

TEST(SmlLocal, BuiltInFilesLoadEveryUnit)
{
    for (const QString name : {"tarnelo.english.local", "tarnelo.arabic.local"}) {
        const QByteArray bytes = u_Localize::Built_In_Local_File(name);
        // Each built-in file must begin with the UTF-8 byte order mark.
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << name.toStdString();
        // Equal counts of LF and CR LF mean that no line ends in a bare LF.
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << "CR LF only";
        const QString path = TestSupport::App_Folder() + name;
        ASSERT_TRUE(TestSupport::Write_Bytes(path, bytes));
        Reports reports;
        ASSERT_TRUE(Load_Local_File(path));
        // Units are counted as lines holding only "unit", indented six spaces between CR LF pairs.
        // Each such line must yield one loaded unit with a positive number.
        const qsizetype written = QString::fromUtf8(bytes).count(QStringLiteral("\r\n      unit\r\n"));
        EXPECT_EQ(Localization.Units.size(), written) << name.toStdString();
        for (const uLocal::TTransUnit &unit : std::as_const(Localization.Units))
            EXPECT_GT(unit.Number, 0) << name.toStdString();
        // Only the Arabic file may switch the record to right-to-left.
        EXPECT_EQ(Localization.Is_Rtl, name.contains("arabic"));
    }
}
