// Reader and writer judge each other: every fixture saved and read back gives the same model, the
// GNU tools accept every saved fixture with unchanged counts, and a catalog in the GNU tools' own
// layout is written back byte for byte.
#include "catalog/po_dump_support.h"
#include "catalog/catalog_ends.h"

#include "catalog/message_text.h"

#include "catalog/po_list.h"
#include "common/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Every readable fixture: the valid ones and the broken ones the reader repairs.
QStringList Fixtures()
{
    QStringList files;
    const QString root = TestSupport::Data_Path(QStringLiteral("po/"));
    for (const QString &folder : {QString(), QStringLiteral("broken/")}) {
        for (const QString &name : QDir(root + folder).entryList({QStringLiteral("*.po")}, QDir::Files, QDir::Name)) {
            if (name == QLatin1String("binary.po") || name == QLatin1String("utf16_odd.po"))
                continue;  // not text: refused by the reader
            files.append(folder + name);
        }
    }
    return files;
}

// Saves a fixture as loaded to a fresh temporary file of the same name.
QString Save_Fixture(const QString &Fixture, TPoList &Catalog)
{
    PoTest::Load(Catalog, TestSupport::Data_Path(QStringLiteral("po/") + Fixture));
    const QString saved = PoTest::Temp_Folder() + QFileInfo(Fixture).fileName();
    QString error;
    EXPECT_TRUE(Catalog.Save_Copy_As(saved, &error)) << error.toStdString();
    return saved;
}

bool Have_Tool(const char *Name)
{
    return PoTest::Run_Tool(QLatin1String(Name), {QStringLiteral("--version")}).Started;
}

bool Keeps_Lines(const TPoList &Catalog)
{
    for (qint64 i = 0; i < Catalog.Count(); ++i)
        if (!Catalog.Entry(i).Extras->Unparsed_Lines.isEmpty())
            return true;
    // Words after the last message are kept among the catalog's closing lines.
    return Catalog.Closing_Lines.contains(QLatin1String("# Line: "));
}

QString Msgfmt_Check(const QString &File)
{
    const PoTest::TTool_Result run = PoTest::Run_Tool(
        QStringLiteral("msgfmt"), {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), File});
    return QString::number(run.Exit_Code) + u' ' + QString(run.Output).replace(File, QStringLiteral("<file>"));
}

// Catalog saved as a copy to Saved: msgfmt takes the copy; its bytes in Bytes.
void Save_Copy_For_Msgfmt(TPoList &Catalog, const QString &Saved, QByteArray &Bytes)
{
    ASSERT_TRUE(Catalog.Save_Copy_As(Saved));
    Bytes = TestSupport::Read_Bytes(Saved);
    const QString Check = Msgfmt_Check(Saved);
    EXPECT_TRUE(Check.startsWith(QStringLiteral("0 "))) << Check.toStdString() << '\n' << Bytes.toStdString();
}

// A header and the message "First", translated "Erste": the files cut short below go on from it.
const QByteArray Cut_Head = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                            "msgid \"First\"\nmsgstr \"Erste\"\n\n";

// The counts line of "msgfmt --statistics".
QString Statistics(const QString &File)
{
    const PoTest::TTool_Result run =
        PoTest::Run_Tool(QStringLiteral("msgfmt"),
                         {QStringLiteral("--statistics"), QStringLiteral("-o"), QStringLiteral("/dev/null"), File});
    static const QRegularExpression counts(QStringLiteral("^\\d+ translated message.*$"),
                                           QRegularExpression::MultilineOption);
    return counts.match(run.Output).captured(0);
}

// The model as a dump, without the lines kept unplaced and the comments a save makes of them.
QString Placed_Model(const TPoList &Catalog)
{
    QStringList lines = PoTest::Dump(Catalog, false).split(u'\n');
    lines.removeIf([](const QString &Line) {
        return Line.startsWith(QLatin1String("  unparsed ")) || Line.startsWith(QLatin1String("  marks ")) ||
               Line.startsWith(QLatin1String("  # Line: "));
    });
    return lines.join(u'\n');
}

// The texts of the lines a catalog keeps unplaced, or of the "Line: " comments a save made of them,
// sorted.
QStringList Kept_Texts(const TPoList &Catalog)
{
    QStringList texts;
    static const QRegularExpression comment(QStringLiteral("^Line: \\d+  (.*)$"));
    for (qint64 i = 0; i < Catalog.Count(); ++i) {
        const TPoEntry &e = Catalog.Entry(i);
        for (const TKept_Lines &kept : e.Extras->Unparsed_Lines)
            texts += kept.Lines();
        const QStringList &comments = i == 0 ? Catalog.Header.Comments : QStringList(e.Comments);
        for (const QString &c : comments)
            if (const QRegularExpressionMatch m = comment.match(c); m.hasMatch())
                texts += m.captured(1);
    }
    texts.sort();
    return texts;
}

// Read back, every saved fixture gives the same model, but for the lines the reader could not
// place: those read back as the comments the save made of them.
TEST(Round_Trip, Reading_The_Saved_File_Gives_The_Same_Model)
{
    const QStringList fixtures = Fixtures();
    ASSERT_GE(fixtures.size(), 15);
    for (const QString &fixture : fixtures) {
        SCOPED_TRACE(fixture.toStdString());
        TPoList original;
        const QString saved = Save_Fixture(fixture, original);
        TPoList again;
        PoTest::Load(again, saved);
        EXPECT_EQ(Placed_Model(again).toStdString(), Placed_Model(original).toStdString());
        EXPECT_EQ(Kept_Texts(again), Kept_Texts(original));
        // Nothing is left unplaced: the comments are the messages' own, or the catalog's closing lines.
        for (qint64 i = 0; i < again.Count(); ++i)
            EXPECT_TRUE(again.Entry(i).Extras->Unparsed_Lines.isEmpty()) << i;
        EXPECT_EQ(again.Closing_Lines.toStdString(), original.Closing_Lines.toStdString());
        // A second save changes nothing but the revision date.
        const QString twice = PoTest::Temp_Folder() + QFileInfo(saved).fileName();
        ASSERT_TRUE(again.Save_Copy_As(twice));
        static const QRegularExpression date(QStringLiteral("PO-Revision-Date: [^\\\\]*"));
        EXPECT_EQ(QString::fromUtf8(TestSupport::Read_Bytes(twice)).remove(date),
                  QString::fromUtf8(TestSupport::Read_Bytes(saved)).remove(date));
    }
}

TEST(Round_Trip, The_GNU_Tools_Accept_Every_Saved_Fixture_With_The_Same_Counts)
{
    TARNELO_NEED_TOOL("msgfmt");
    for (const QString &fixture : Fixtures()) {
        // The GNU tools cannot read CR-only line ends at all; the writer keeps the file's own style.
        if (fixture == QLatin1String("cr.po"))
            continue;
        SCOPED_TRACE(fixture.toStdString());
        TPoList catalog;
        const QString saved = Save_Fixture(fixture, catalog);
        const PoTest::TTool_Result check = PoTest::Run_Tool(
            QStringLiteral("msgfmt"), {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), saved});
        const QString original = TestSupport::Data_Path(QStringLiteral("po/") + fixture);
        const PoTest::TTool_Result before =
            PoTest::Run_Tool(QStringLiteral("msgfmt"),
                             {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), original});
        // The reader repairs every file; lines it could not place are comments in the saved one.
        EXPECT_EQ(check.Exit_Code, 0) << check.Output.toStdString();
        // Where the tools accept the original too, they count the same messages in both.
        // Flag lines go back as read, so a file whose two flag lines hide a mark from the tools
        // means to them after a save what it meant before.
        if (before.Exit_Code == 0) {
            EXPECT_EQ(Statistics(saved).toStdString(), Statistics(original).toStdString());
        }
    }
}

TEST(Round_Trip, A_Catalog_In_GNU_Layout_Is_Written_Back_Unchanged_After_The_Header)
{
    const QString fixture = TestSupport::Data_Path(QStringLiteral("po/gnu_layout.po"));
    TPoList catalog;
    const QString saved = Save_Fixture(QStringLiteral("gnu_layout.po"), catalog);
    const QByteArray before = TestSupport::Read_Bytes(fixture);
    const QByteArray after = TestSupport::Read_Bytes(saved);
    // The header ends at the first empty line.
    const qsizetype body_before = before.indexOf("\n\n");
    const qsizetype body_after = after.indexOf("\n\n");
    ASSERT_GT(body_before, 0);
    ASSERT_GT(body_after, 0);
    ASSERT_TRUE(before.endsWith('\n'));
    EXPECT_EQ(after.mid(body_after).toStdString(), before.mid(body_before).toStdString());
    // The header keeps every field it had, the accelerator marker included.
    for (const char *line :
         {"\"Language-Team: German <de@example.org>\\n\"", "\"X-Accelerator-Marker: &\\n\"",
          "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"", "# Ana Lima <ana@example.org>, 2026."})
        EXPECT_TRUE(after.left(body_after).contains(line)) << line;
}

// The writer's own header entry with its comment "# Title" and the blank line after it, as a save of
// a file lays it out.
QByteArray Written_Header()
{
    TPoList blank;
    PoTest::Load(blank,
                 PoTest::Temp_File(QStringLiteral("h.po"),
                                   "# Title\n#, fuzzy\nmsgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: demo 1.0\\n\"\n"
                                   "\"PO-Revision-Date: 2026-01-01 10:00+0000\\n\"\n\"Last-Translator: Ana <a@x.org>\\n\"\n"
                                   "\"Language-Team: German <de@x.org>\\n\"\n\"MIME-Version: 1.0\\n\"\n\"Language: de\\n\"\n"
                                   "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\nmsgid \"a\"\nmsgstr \"b\"\n"));
    const QString header_file = PoTest::Temp_Folder() + QStringLiteral("h.po");
    EXPECT_TRUE(blank.Save_Copy_As(header_file));
    QByteArray header = TestSupport::Read_Bytes(header_file);
    header.truncate(header.indexOf("\n\n") + 2);
    return header;
}

std::string Without_Date(const QByteArray &Bytes)
{
    static const QRegularExpression date(QStringLiteral("PO-Revision-Date: [^\\\\]*"));
    return QString::fromUtf8(Bytes).remove(date).toStdString();
}

// Lines the reader keeps without placing them (a second byte-order mark in front of a line, a string
// given twice, words that are no PO) are written back as comments of their entry, "# Line: ", the
// entry's line and the text: where they stood when that was among the translator comments, else
// right after them, since a comment among the strings would end the entry. Words never join a
// string, not even right after a translation. Nothing else moves, msgfmt accepts the saved file, the
// comments stay through msgcat, and the file read again, or saved again, is saved the same.
TEST(Round_Trip, Lines_Kept_Unplaced_Stay_Where_They_Stood)
{
    const QByteArray header = Written_Header();
    const QByteArray mark = "\xEF\xBB\xBF";
    const QByteArray entry = "# note\n#: a.c:1\nmsgid \"a\"\nmsgstr \"b\"\n";
    const QByteArray plural = "msgid \"one\"\nmsgid_plural \"many\"\nmsgstr[0] \"eins\"\n";
    // The comment of a kept line: Line is the line of the first Anchor in Text (the entry's msgid
    // line, or the kept line's own when the entry has no msgid).
    const auto kept = [](const QByteArray &Text, const char *Anchor, const QByteArray &Line) {
        const QByteArray number = QByteArray::number(Text.left(Text.indexOf(Anchor)).count('\n') + 1);
        return "# Line: " + number + "  " + Line + "\n";
    };
    struct TCase {
        const char *Name;
        QByteArray Text;
        QByteArray Saved;
    };
    std::vector<TCase> cases;
    const auto add = [&](const char *Name, const QByteArray &Text,
                         const std::function<QByteArray(const QByteArray &)> &Saved) {
        cases.push_back({Name, Text, Saved(Text)});
    };
    add("a second mark before the header's comment", mark + mark + header + entry,
        [&](const QByteArray &T) { return kept(T, "msgid", mark) + header + entry; });
    add("a mark where two files were joined", header + entry + "\n" + mark + "# other\nmsgid \"c\"\nmsgstr \"d\"\n",
        [&](const QByteArray &T) {
            return header + entry + "\n" + kept(T, "msgid \"c\"", mark) + "# other\nmsgid \"c\"\nmsgstr \"d\"\n";
        });
    add("a mark before a keyword line", header + "# note\n" + mark + "msgid \"c\"\nmsgstr \"d\"\n",
        [&](const QByteArray &T) {
            return header + "# note\n" + kept(T, "msgid \"c\"", mark) + "msgid \"c\"\nmsgstr \"d\"\n";
        });
    add("a form given twice", header + plural + "msgstr[1] \"first\"\n\"more\"\nmsgstr[1] \"second\"\n\n" + entry,
        [&](const QByteArray &T) {
            return header + kept(T, "msgid \"one\"", "msgstr[1] \"first\"") + kept(T, "msgid \"one\"", "\"more\"") +
                   plural + "msgstr[1] \"second\"\n\n" + entry;
        });
    add("a context given twice", header + "msgctxt \"x\"\nmsgctxt \"y\"\nmsgid \"c\"\nmsgstr \"d\"\n\n" + entry,
        [&](const QByteArray &T) {
            return header + kept(T, "msgid \"c\"", "msgctxt \"x\"") + "msgctxt \"y\"\nmsgid \"c\"\nmsgstr \"d\"\n\n" +
                   entry;
        });
    add("a form past the forms", header + plural + "msgstr[1] \"zwei\"\nmsgstr[7] \"sieben\"\n\n" + entry,
        [&](const QByteArray &T) {
            return header + kept(T, "msgid \"one\"", "msgstr[7] \"sieben\"") + plural + "msgstr[1] \"zwei\"\n\n" +
                   entry;
        });
    add("words between comments", header + "# one\nno comment\n# two\nmsgid \"c\"\nmsgstr \"d\"\n",
        [&](const QByteArray &T) {
            return header + "# one\n" + kept(T, "msgid \"c\"", "no comment") + "# two\nmsgid \"c\"\nmsgstr \"d\"\n";
        });
    add("words after the flags", header + "#, c-format\nstray words\nmsgid \"c\"\nmsgstr \"d\"\n\n" + entry,
        [&](const QByteArray &T) {
            return header + kept(T, "msgid \"c\"", "stray words") + "#, c-format\nmsgid \"c\"\nmsgstr \"d\"\n\n" +
                   entry;
        });
    add("words in an obsolete entry", header + entry + "\n#, fuzzy\n#~ odd words\n#~ msgid \"o\"\n#~ msgstr \"p\"\n",
        [&](const QByteArray &T) {
            return header + entry + "\n" + kept(T, "#~ msgid", "#~ odd words") +
                   "#, fuzzy\n#~ msgid \"o\"\n#~ msgstr \"p\"\n";
        });
    add("words and comments after the last entry", header + entry + "\n# closing\nlast words\n",
        [&](const QByteArray &T) { return header + entry + "\n# closing\n" + kept(T, "last words", "last words"); });
    add("words after a translation", header + "msgid \"h\"\nmsgstr \"Hallo\"\nthis is a stray line\n\n" + entry,
        [&](const QByteArray &T) {
            return header + kept(T, "msgid \"h\"", "this is a stray line") + "msgid \"h\"\nmsgstr \"Hallo\"\n\n" +
                   entry;
        });
    add("words and a string after a translation",
        header + "msgid \"h\"\nmsgstr \"\"\n\"Hal\"\n\"lo\"\nwords\n\"more\"\n\n" + entry, [&](const QByteArray &T) {
            return header + kept(T, "msgid \"h\"", "words") + kept(T, "msgid \"h\"", "\"more\"") +
                   "msgid \"h\"\nmsgstr \"\"\n\"Hal\"\n\"lo\"\n\n" + entry;
        });
    add("words between two forms", header + plural + "stray\nmsgstr[1] \"zwei\"\n\n" + entry,
        [&](const QByteArray &T) {
            return header + kept(T, "msgid \"one\"", "stray") + plural + "msgstr[1] \"zwei\"\n\n" + entry;
        });
    add("words after a msgid", header + "msgid \"c\"\nloose words\nmsgstr \"d\"\n\n" + entry,
        [&](const QByteArray &T) {
            return header + kept(T, "msgid \"c\"", "loose words") + "msgid \"c\"\nmsgstr \"d\"\n\n" + entry;
        });
    add("words after an obsolete translation", header + entry + "\n#~ msgid \"o\"\n#~ msgstr \"p\"\n#~ more words\n",
        [&](const QByteArray &T) {
            return header + entry + "\n" + kept(T, "#~ msgid", "#~ more words") + "#~ msgid \"o\"\n#~ msgstr \"p\"\n";
        });
    add("words after the header's fields", header.chopped(1) + "header words\n\n" + entry, [&](const QByteArray &T) {
        return QByteArray(header).replace("# Title\n", "# Title\n" + kept(T, "msgid \"\"", "header words")) + entry;
    });

    const auto text = Without_Date;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = PoTest::Temp_File(QStringLiteral("kept.po"), c.Text);
        TPoList catalog;
        PoTest::Load(catalog, file);
        ASSERT_TRUE(Keeps_Lines(catalog));
        const QString saved = PoTest::Temp_Folder() + QStringLiteral("kept.po");
        ASSERT_TRUE(catalog.Save_Copy_As(saved));
        const QByteArray bytes = TestSupport::Read_Bytes(saved);
        EXPECT_EQ(text(bytes), text(c.Saved));
        if (Have_Tool("msgfmt")) {
            EXPECT_EQ(Msgfmt_Check(saved).toStdString(), "0 ");
        }
        // msgcat keeps every comment that stands before a message; it drops what follows the last.
        if (Have_Tool("msgcat") && !QByteArray(c.Name).contains("after the last entry")) {
            const PoTest::TTool_Result run = PoTest::Run_Tool(QStringLiteral("msgcat"), {saved});
            ASSERT_EQ(run.Exit_Code, 0) << run.Output.toStdString();
            for (const QByteArray &line : bytes.split('\n'))
                if (line.startsWith("# Line: ")) {
                    EXPECT_TRUE(run.Output.contains(QString::fromUtf8(line))) << line.toStdString();
                }
        }
        // Read again, the comments are comments of their entries, and a save writes the same file.
        TPoList again;
        PoTest::Load(again, saved);
        const QString twice = PoTest::Temp_Folder() + QStringLiteral("kept.po");
        ASSERT_TRUE(again.Save_Copy_As(twice));
        EXPECT_EQ(text(TestSupport::Read_Bytes(twice)), text(bytes));
        // Saved over its own file twice, as the program saves, the catalog writes the same comments,
        // though the first save moved its messages.
        ASSERT_TRUE(catalog.Save(nullptr, true));
        ASSERT_TRUE(catalog.Save(nullptr, true));
        EXPECT_EQ(text(TestSupport::Read_Bytes(file)), text(bytes));
    }
}

// A string line without its closing quote (a file that ends inside a string above all) is kept as the
// other lines the reader cannot place, a "# Line: " comment: the message reads without it and gains
// no quote, the catalog names the line, and the saved file, a memory's too, passes msgfmt.
TEST(Round_Trip, A_String_Without_Its_Closing_Quote_Is_Kept_As_A_Line)
{
    // The header's fields in one string, so the lines keep their numbers.
    const QByteArray head = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\nPlural-Forms: nplurals=2; "
                            "plural=(n != 1);\\n\"\n\nmsgid \"First\"\nmsgstr \"Erste\"\n\n";
    // Line is the line without its quote; Kept, that line as the saved file keeps it.
    const Catalog_Ends::TEnd cases[] = {
        {"the file ends on the translation", head + "msgid \"Second\"\nmsgstr \"Sec", 9, "msgstr \"Sec"},
        {"the file ends on a continuation line", head + "msgid \"Second\"\nmsgstr \"\"\n\"Sec", 10, "\"Sec"},
        {"an escaped quote at the end", head + "msgid \"Second\"\nmsgstr \"Sec\\\"\n\nmsgid \"Third\"\nmsgstr \"\"\n",
         9, "msgstr \"Sec\\\""},
        {"a plural form", head + "msgid \"Second\"\nmsgid_plural \"Seconds\"\nmsgstr[0] \"x\"\nmsgstr[1] \"Sec", 11,
         "msgstr[1] \"Sec"},
        // The next message cut in its context: no message is left of it, only the line.
        {"the file ends on a context", head + "msgid \"Second\"\nmsgstr \"Zweite\"\n\n#: a.c:3\nmsgctxt \"men", 12,
         "msgctxt \"men"},
    };
    for (const auto &c : cases) {
        for (const bool raw : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (raw ? ", a memory" : ""));
            const QString file = PoTest::Temp_File(QStringLiteral("q.po"), c.Text);
            TPoList catalog;
            catalog.Raw = raw;
            PoTest::Load(catalog, file);
            EXPECT_EQ(catalog.Unterminated_Line, c.Line);
            bool found = false;
            for (qint64 i = 0; i < catalog.Count(); ++i) {
                const TPoEntry &e = catalog.Entry(i);
                if (MsgId_Text(e) != QLatin1String("Second"))
                    continue;
                found = true;
                EXPECT_FALSE(MsgStr_Text(e).contains(u'"')) << MsgStr_Text(e).toStdString();
                for (qsizetype n = 0; n < e.Msgstr_Forms.size(); ++n)
                    EXPECT_FALSE(Message_Text(e.Msgstr_Forms[n]).contains(u'"')) << n;
            }
            EXPECT_TRUE(found);
            const QString saved = PoTest::Temp_Folder() + QStringLiteral("q_saved.po");
            QByteArray bytes;
            ASSERT_NO_FATAL_FAILURE(Save_Copy_For_Msgfmt(catalog, saved, bytes));
            // The comment names the line that was cut.
            EXPECT_TRUE(
                QRegularExpression(QStringLiteral("\\n# Line: ") + QString::number(c.Line) + QStringLiteral("  ") +
                                   QRegularExpression::escape(QString::fromUtf8(c.Kept)) + QStringLiteral("(\\n|$)"))
                    .match(QString::fromUtf8(bytes))
                    .hasMatch())
                << bytes.toStdString();
            // Read again, nothing is cut short any more.
            TPoList again;
            PoTest::Load(again, saved);
            EXPECT_EQ(again.Unterminated_Line, 0);
        }
    }
}

// A file cut right after a whole msgid line, with or without its line end: the last message is read
// with an empty translation, nothing is kept as a cut line, and the saved file passes msgfmt and keeps
// every source text.
TEST(Round_Trip, A_File_Cut_After_A_Whole_Msgid_Line_Keeps_Its_Last_Message)
{
    const struct {
        const char *Name;
        QByteArray Text;
    } cases[] = {
        {"with its line end", Cut_Head + "msgid \"Second\"\n"},
        {"without its line end", Cut_Head + "msgid \"Second\""},
        {"after a plural source", Cut_Head + "msgid \"Second\"\nmsgid_plural \"Seconds\"\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = PoTest::Temp_File(QStringLiteral("m.po"), c.Text);
        TPoList catalog;
        PoTest::Load(catalog, file);
        EXPECT_EQ(catalog.Unterminated_Line, 0);
        qint64 found = -1;
        for (qint64 i = 0; i < catalog.Count(); ++i)
            if (MsgId_Text(catalog.Entry(i)) == QLatin1String("Second"))
                found = i;
        ASSERT_GE(found, 0);
        EXPECT_TRUE(MsgStr_Text(catalog.Entry(found)).isEmpty());
        EXPECT_EQ(MsgStr_Text(catalog.Entry(found - 1)), QStringLiteral("Erste"));
        QByteArray bytes;
        ASSERT_NO_FATAL_FAILURE(
            Save_Copy_For_Msgfmt(catalog, PoTest::Temp_Folder() + QStringLiteral("m_saved.po"), bytes));
        EXPECT_TRUE(bytes.contains("msgid \"Second\"\n")) << bytes.toStdString();
    }
}

// A source string cut inside an escape ends in a lone backslash: closed, that backslash stands for
// itself, so the saved string is closed too and msgfmt reads the file.
TEST(Round_Trip, A_Source_String_Cut_Inside_An_Escape_Is_Closed)
{
    const struct {
        const char *Name;
        QByteArray Text;
    } cases[] = {
        {"a msgid", Cut_Head + "msgid \"Sec\\"},
        {"a continuation line of a msgid", Cut_Head + "msgid \"\"\n\"Sec\\"},
        {"a msgid_plural", Cut_Head + "msgid \"Second\"\nmsgid_plural \"Sec\\"},
        {"an escaped backslash, then the cut", Cut_Head + "msgid \"Sec\\\\"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = PoTest::Temp_File(QStringLiteral("e.po"), c.Text);
        TPoList catalog;
        PoTest::Load(catalog, file);
        const QString saved = PoTest::Temp_Folder() + QStringLiteral("e_saved.po");
        QByteArray bytes;
        ASSERT_NO_FATAL_FAILURE(Save_Copy_For_Msgfmt(catalog, saved, bytes));
        TPoList again;
        PoTest::Load(again, saved);
        EXPECT_EQ(again.Unterminated_Line, 0) << bytes.toStdString();
    }
}

// Comments are written back as the file has them, quotes at either end included, also above the
// header and also those a save made of lines it could not place, and a header without comments gets
// none: saved again, in the same session or after opening the file again, a catalog in the writer's
// layout keeps every byte but the date.
TEST(Round_Trip, Comments_Are_Written_Back_As_Read)
{
    const QByteArray header = Written_Header();
    const QByteArray quoted = "# Translation of \"Foo\"\n# \"\"\n# \"\n";
    const QByteArray extracted = "#. \"extracted\"\n";
    const QByteArray line = "# Line: 3  msgstr \"x\"\n";
    const struct {
        const char *Name;
        QByteArray Text;
    } cases[] = {
        {"quoted header comments",
         QByteArray(header).replace("# Title\n", quoted + extracted) + "msgid \"a\"\nmsgstr \"b\"\n"},
        {"a line comment above the header", line + header + "msgid \"a\"\nmsgstr \"b\"\n"},
        {"a header without comments", QByteArray(header).remove(0, 8) + "msgid \"a\"\nmsgstr \"b\"\n"},
        {"comments of entries", header + quoted + line + extracted + "msgid \"a\"\nmsgstr \"b\"\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = PoTest::Temp_File(QStringLiteral("c.po"), c.Text);
        for (int round = 0; round < 3; ++round) {
            TPoList catalog;
            PoTest::Load(catalog, file);
            ASSERT_TRUE(catalog.Save(nullptr, true));
            EXPECT_EQ(Without_Date(TestSupport::Read_Bytes(file)), Without_Date(c.Text)) << round;
            ASSERT_TRUE(catalog.Save(nullptr, true));
            EXPECT_EQ(Without_Date(TestSupport::Read_Bytes(file)), Without_Date(c.Text)) << round;
        }
    }
}

// A header is written back in the order the file has, each field's strings as the file had them:
// a save changes the revision date and the generator, and adds only the fields a save sets after the
// header's own lines, nothing else. An entry's flag lines stay as they were. Read again, the saved
// header is saved the same.
TEST(Round_Trip, A_Header_Keeps_Its_Lines_In_Their_Order)
{
    const QByteArray body = "\nmsgid \"a\"\nmsgstr \"b\"\n";
    const QByteArray other_order =
        "# German translation.\nmsgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: demo\\n\"\n"
        "\"Report-Msgid-Bugs-To: \\n\"\n\"POT-Creation-Date: 2026-01-01 10:00+0000\\n\"\n"
        "\"PO-Revision-Date: 2026-01-02 10:00+0000\\n\"\n\"Last-Translator: Ana <ana@example.org>\\n\"\n"
        "\"Language-Team: German <de@li.org>\\n\"\n\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n"
        "\"Plural-Forms: nplurals=2; plural=n != 1;\\n\"\n\"X-Export-Date: 2026-01-03 10:00+0000\\n\"\n"
        "\"X-Generator: Other 1.0\\n\"\n\"Language: de\\n\"\n";
    const QByteArray few_fields = "# Title\nmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                  "\"X-Own: 1\\n\"\n\"Language: de\\n\"\n";
    // As the GNU tools wrap them: a long team over two strings, a plural expression cut inside an
    // operator, a field with no blank after its colon; entries with their flags on two lines.
    const QByteArray wrapped =
        "# Ukrainian translation.\n#\nmsgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: demo 1.0\\n\"\n"
        "\"PO-Revision-Date: 2026-01-02 10:00+0000\\n\"\n\"Last-Translator: Ana <ana@example.org>\\n\"\n"
        "\"Language-Team: Ukrainian <translation-team-uk@lists.sourceforge.net>, and a long tail of "
        "words\"\n\" <uk@example.org>\\n\"\n\"Language:uk\\n\"\n\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n"
        "\"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n\"\n"
        "\"%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\\n\"\n";
    // A field a save sets only when the file lacks it keeps the value it was read with.
    const QByteArray eight_bit = "# Title\nmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                 "\"Content-Transfer-Encoding: 8-bit\\n\"\n\"Language: de\\n\"\n";
    const QByteArray two_flag_lines = "\n#, fuzzy\n#, c-format\nmsgid \"%d file\"\nmsgstr \"%d fichier\"\n"
                                      "\n#, c-format, no-wrap\n#, range: 0..10\nmsgid \"%d b\"\nmsgstr \"%d c\"\n";
    const struct {
        const char *Name;
        QByteArray Text;
        QByteArray Saved;
    } cases[] = {
        {"fields in another order", other_order + body, other_order + body},
        // Only the fields a save sets are added; none is added empty.
        {"few fields", few_fields + body,
         few_fields + "\"PO-Revision-Date: \\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n\"X-Generator: \\n\"\n" +
             body},
        {"fields over several strings", wrapped + body, wrapped + "\"X-Generator: \\n\"\n" + body},
        {"flags on two lines", other_order + body + two_flag_lines, other_order + body + two_flag_lines},
        {"a transfer encoding spelt otherwise", eight_bit + body,
         eight_bit + "\"PO-Revision-Date: \\n\"\n\"X-Generator: \\n\"\n" + body},
    };
    static const QRegularExpression generator(QStringLiteral("X-Generator: [^\\\\]*"));
    const auto text = [](const QByteArray &Bytes) {
        return QString::fromStdString(Without_Date(Bytes)).replace(generator, QStringLiteral("X-Generator: ")).toStdString();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = PoTest::Temp_File(QStringLiteral("h.po"), c.Text);
        for (int round = 0; round < 2; ++round) {
            TPoList catalog;
            PoTest::Load(catalog, file);
            ASSERT_TRUE(catalog.Save(nullptr, true));
            EXPECT_EQ(text(TestSupport::Read_Bytes(file)), text(c.Saved)) << round;
        }
    }
}

TEST(Round_Trip, The_GNU_Tools_Read_Our_Output_Like_Their_Own)
{
    TARNELO_NEED_TOOL("msgcat");
    // msgcat rewrites a file in its own layout; on our output it must change nothing after the header.
    TPoList catalog;
    const QString saved = Save_Fixture(QStringLiteral("gnu_layout.po"), catalog);
    const QString normalised = PoTest::Temp_Folder() + QStringLiteral("msgcat.po");
    const PoTest::TTool_Result run =
        PoTest::Run_Tool(QStringLiteral("msgcat"), {saved, QStringLiteral("-o"), normalised});
    ASSERT_EQ(run.Exit_Code, 0) << run.Output.toStdString();
    const QByteArray ours = TestSupport::Read_Bytes(saved);
    const QByteArray theirs = TestSupport::Read_Bytes(normalised);
    EXPECT_EQ(theirs.mid(theirs.indexOf("\n\n")).toStdString(), ours.mid(ours.indexOf("\n\n")).toStdString());
}

// Lines that close a file belong to the catalog, not to its last message: removing messages (the
// obsolete ones, the marked ones, the selected ones, one alone), the file's last message among them,
// leaves every sound end's closing lines at the end, byte for byte, and its line ends. A template
// made from the catalog keeps them too, but for translator comments (a commented-out translation
// above all) and obsolete lines, as its messages lose theirs.
TEST(Round_Trip, Closing_Lines_Stay_Whatever_Messages_Are_Removed)
{
    // After the head's message: a live message and an obsolete one, the file's last message.
    const QByteArray body = "msgid \"Close\"\nmsgstr \"Zamknij\"\n\n#~ msgid \"Old\"\n#~ msgstr \"Stary\"\n\n";
    const auto from = [](qint64 First, const std::function<void(TPoEntry &)> &Mark) {
        return [First, Mark](TPoList &C) {
            for (qint64 i = First; i < C.Count(); ++i)
                Mark(C.Entry(i));
        };
    };
    const struct {
        const char *Name;
        std::function<void(TPoList &)> Remove;
    } removals[] = {
        {"obsolete messages", [](TPoList &C) { C.Remove_Obsolete(); }},
        {"marked messages",
         [&](TPoList &C) {
             from(2, [](TPoEntry &E) { E.Delete_Mark = true; })(C);
             C.Delete_Marked();
         }},
        {"selected messages",
         [&](TPoList &C) {
             from(2, [](TPoEntry &E) { E.Selected = true; })(C);
             C.Delete_Selected();
         }},
        {"the last message alone", [](TPoList &C) { C.Delete_Entry(C.Count() - 1); }},
    };
    static const QRegularExpression message(QStringLiteral("(^|\n)(#~ )?msg(id|ctxt)"));
    int ends = 0;
    for (const Catalog_Ends::TEnd &E : Catalog_Ends::Sound()) {
        const QByteArray end = QByteArray(E.Text).replace("\r\n", "\n").mid(Catalog_Ends::Head.size());
        // An end that holds messages of its own loses them with the messages.
        if (E.Kept.isEmpty() || message.match(QString::fromUtf8(end)).hasMatch())
            continue;
        ++ends;
        QByteArray text = Catalog_Ends::Head + body + end;
        if (E.Crlf())
            text = Catalog_Ends::Crlf(text);
        for (const auto &removal : removals) {
            SCOPED_TRACE(std::string(E.Name) + ", " + removal.Name);
            TPoList catalog;
            PoTest::Load(catalog, PoTest::Temp_File(QStringLiteral("closing.po"), text));
            ASSERT_EQ(catalog.Count(), 4);
            removal.Remove(catalog);
            const QString saved = PoTest::Temp_Folder() + QStringLiteral("closing_saved.po");
            ASSERT_TRUE(catalog.Save_Copy_As(saved));
            const QByteArray bytes = TestSupport::Read_Bytes(saved);
            EXPECT_FALSE(bytes.contains("Stary")) << bytes.toStdString();
            EXPECT_TRUE(bytes.trimmed().endsWith(E.Kept)) << bytes.toStdString();
            EXPECT_EQ(bytes.endsWith('\n'), E.Final_Break());
            EXPECT_EQ(QByteArray(bytes).replace("\r\n", "").contains('\n'), !E.Crlf());
            if (E.Msgfmt)
                TestSupport::Expect_Msgfmt_Accepts(saved);
            if (E.Msgfmt && Have_Tool("msgcat")) {
                const PoTest::TTool_Result run = PoTest::Run_Tool(QStringLiteral("msgcat"), {saved});
                EXPECT_EQ(run.Exit_Code, 0) << run.Output.toStdString();
            }
        }
        SCOPED_TRACE(std::string(E.Name) + ", a template");
        TPoList catalog;
        PoTest::Load(catalog, PoTest::Temp_File(QStringLiteral("closing.po"), text));
        const QString pot = PoTest::Temp_Folder() + QStringLiteral("closing.pot");
        ASSERT_TRUE(catalog.Save_As_Template(pot));
        const QByteArray bytes = TestSupport::Read_Bytes(pot);
        EXPECT_FALSE(bytes.contains("msgstr \"Weg\"")) << bytes.toStdString();
        EXPECT_FALSE(bytes.contains("Stary")) << bytes.toStdString();
        for (const QByteArray &line : QByteArray(E.Kept).replace("\r\n", "\n").split('\n'))
            if (line.startsWith("#.") || line.startsWith("#:") || line.startsWith("#,") || line.startsWith("#|")) {
                EXPECT_TRUE(bytes.contains(line)) << line.toStdString() << '\n' << bytes.toStdString();
            }
        if (E.Msgfmt && Have_Tool("msgcat")) {
            const PoTest::TTool_Result run = PoTest::Run_Tool(QStringLiteral("msgcat"), {pot});
            EXPECT_EQ(run.Exit_Code, 0) << run.Output.toStdString();
        }
    }
    EXPECT_GE(ends, 8);
}

// A UTF-16 catalog with CR LF line ends is saved with CR LF, in either byte order: its line ends are
// told from its text, where a CR is followed by its LF, not by a zero byte.
TEST(Round_Trip, A_UTF16_Catalog_Keeps_Its_CRLF_Line_Ends)
{
    const QString text =
        QStringLiteral("msgid \"\"\r\nmsgstr \"\"\r\n\"Content-Type: text/plain; charset=UTF-16\\n\"\r\n"
                       "\r\nmsgid \"Open\"\r\nmsgstr \"\u00d6ffnen\"\r\n\r\n"
                       "msgid \"Close\"\r\nmsgstr \"Schlie\u00dfen\"\r\n");
    for (const QStringConverter::Encoding encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(int(encoding));
        QStringEncoder to_utf16(encoding, QStringEncoder::Flag::WriteBom);
        TPoList catalog;
        PoTest::Load(catalog, PoTest::Temp_File(QStringLiteral("utf16.po"), QByteArray(to_utf16(text))));
        ASSERT_EQ(catalog.Count(), 3);
        EXPECT_EQ(catalog.LineBreak, QStringLiteral("\r\n"));
        const QString saved = PoTest::Temp_Folder() + QStringLiteral("utf16_saved.po");
        ASSERT_TRUE(catalog.Save_Copy_As(saved));
        const QByteArray bytes = TestSupport::Read_Bytes(saved);
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << bytes.toStdString();
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r')) << bytes.toStdString();
        EXPECT_TRUE(bytes.endsWith(QStringLiteral("msgstr \"Schlie\u00dfen\"\r\n").toUtf8())) << bytes.toStdString();
        TestSupport::Expect_Msgfmt_Accepts(saved);
    }
}

}  // namespace
