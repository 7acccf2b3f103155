// The PO reader: fixture files against a dump of the model, decoding, failures and the reader's
// own rules (line splitting, flags, progress announcements, raw loading).
#include "catalog/catalog_ends.h"
#include "catalog/po_dump_support.h"

#include "catalog/message_text.h"
#include "catalog/po_list.h"
#include "catalog/po_reader.h"
#include "catalog/text_decoding.h"
#include "common/test_support.h"
#include "foundation/termination_watch.h"

#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <ctime>
#include <system_error>

#include <sys/stat.h>

namespace {

struct TFixture_Case {
    const char *File;
    const char *Guards;  // the fault the case would show
};

class Fixture_Dump : public testing::TestWithParam<TFixture_Case> {};

TEST_P(Fixture_Dump, Model_Matches_Expected_Dump)
{
    const QString file = TestSupport::Data_Path(QStringLiteral("po/") + QLatin1String(GetParam().File));
    TPoList catalog;
    PoTest::Load(catalog, file);
    const QString expected = QString::fromUtf8(TestSupport::Read_Bytes(file + QStringLiteral(".dump")));
    EXPECT_EQ(PoTest::Dump(catalog).toStdString(), expected.toStdString()) << GetParam().Guards;
}

INSTANTIATE_TEST_SUITE_P(
    Reader, Fixture_Dump,
    testing::Values(TFixture_Case{"bom.po", "a byte-order mark read as text"},
                    TFixture_Case{"no_header.po", "a catalog without header gets none, or loses its first entry"},
                    TFixture_Case{"obsolete_among_live.po", "obsolete entries left among live ones, comments lost"},
                    TFixture_Case{"previous_strings.po", "#~| and #| previous strings lost or taken as live"},
                    TFixture_Case{"latin1.po", "a Latin-1 catalog decoded as broken UTF-8"},
                    TFixture_Case{"nplurals1.po", "one-form languages forced to two forms"},
                    TFixture_Case{"crlf.po", "CR LF line ends kept in the text or not remembered"},
                    TFixture_Case{"cr.po", "CR line ends not split"},
                    TFixture_Case{"two_flag_lines.po", "flags of a second #, line lost"},
                    TFixture_Case{"keyword_case.po", "upper-case keywords not recognised"},
                    TFixture_Case{"broken/plain_msgstr_plural.po", "plain msgstr of a plural entry lost"},
                    TFixture_Case{"broken/forms_out_of_order.po", "a lower form index shortening the forms read"},
                    TFixture_Case{"broken/bad_form_index.po", "negative or huge form index used as an array size"},
                    TFixture_Case{"broken/unparsed.po", "unrecognised lines dropped"},
                    TFixture_Case{"broken/second_msgid.po", "a second msgid, msgctxt or msgstr[n] replacing the first"},
                    TFixture_Case{"broken/inner_quotes.po", "bare inner quotes kept, or escaped ones doubled"}),
    [](const testing::TestParamInfo<TFixture_Case> &info) {
        std::string name = info.param.File;
        for (char &c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(Reader, Missing_File_Leaves_The_Catalog_As_It_Was)
{
    TPoList catalog;
    PoTest::Load(catalog, TestSupport::Data_Path(QStringLiteral("po/nplurals1.po")));
    const qint64 count = catalog.Count();
    catalog.FileName = PoTest::Temp_Folder() + QStringLiteral("missing.po");
    QString error;
    EXPECT_TRUE(catalog.Load(&error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(catalog.Count(), count);
}

TEST(Reader, Unreadable_Files_Fail_With_A_Message_And_Change_Nothing)
{
    const QString folder = PoTest::Temp_Folder();
    for (const char *name : {"broken/binary.po", "broken/utf16_odd.po"}) {
        SCOPED_TRACE(name);
        TPoList catalog;
        PoTest::Load(catalog, TestSupport::Data_Path(QStringLiteral("po/nplurals1.po")));
        const QString before = PoTest::Dump(catalog);
        catalog.FileName = TestSupport::Data_Path(QLatin1String("po/") + QLatin1String(name));
        QString error;
        EXPECT_FALSE(catalog.Load(&error));
        EXPECT_TRUE(error.contains(catalog.FileName)) << error.toStdString();
        EXPECT_EQ(PoTest::Dump(catalog), before);
    }
    // A folder or a pipe in place of a file is no catalog to read either: refused with its reason,
    // at once (a pipe opened would wait for a writer), the catalog as it was.
    const QString pipe = folder + QStringLiteral("pipe.po");
    QFile::remove(pipe);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QString Name;
        QString Reason;
    } others[] = {
        {folder, QString::fromLocal8Bit(std::generic_category().message(EISDIR))},
        {pipe, QStringLiteral("It is a pipe, a socket or a device, not a file.")},
    };
    for (const auto &other : others) {
        SCOPED_TRACE(other.Name.toStdString());
        TPoList catalog;
        PoTest::Load(catalog, TestSupport::Data_Path(QStringLiteral("po/nplurals1.po")));
        const QString before = PoTest::Dump(catalog);
        catalog.FileName = other.Name;
        QString error;
        EXPECT_FALSE(catalog.Load(&error));
        EXPECT_TRUE(error.contains(other.Name) && error.endsWith(other.Reason)) << error.toStdString();
        EXPECT_EQ(PoTest::Dump(catalog), before);
    }
    QFile::remove(pipe);
}

// Asked to end (SIGTERM), or stopped by what runs between its lines (the window's close heard
// there), the program reads no further line: the load fails as one cut short does, and nothing the
// catalog holds passes for the file. Without the end, the same file reads whole.
TEST(Reader, A_Load_Gives_Way_To_The_Programs_End)
{
    QByteArray bytes = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (int i = 0; i < 1000; ++i)
        bytes += "\nmsgid \"a" + QByteArray::number(i) + "\"\nmsgstr \"b\"\n";
    const QString file = PoTest::Temp_File(QStringLiteral("ending.po"), bytes);
    {
        const TTermination_Watch watch;
        std::raise(SIGTERM);
        TPoList catalog;
        catalog.FileName = file;
        QString error;
        EXPECT_FALSE(catalog.Load(&error));
        EXPECT_TRUE(error.startsWith(QLatin1String("Can not read the file:"))) << error.toStdString();
        EXPECT_FALSE(catalog.Incomplete_Source.isEmpty());
        EXPECT_LT(catalog.Count(), 1001);
    }
    {
        TPoList catalog;
        catalog.FileName = file;
        QString error;
        int Asked = 0;
        EXPECT_FALSE(catalog.Load(&error, [&Asked] { return ++Asked < 2 ? TStep::Go_On : TStep::Stop; }));
        EXPECT_EQ(Asked, 2) << "asked again after its Stop";
        EXPECT_TRUE(error.startsWith(QLatin1String("Can not read the file:"))) << error.toStdString();
        EXPECT_FALSE(catalog.Incomplete_Source.isEmpty());
        EXPECT_LT(catalog.Count(), 1001);
    }
    TPoList catalog;
    PoTest::Load(catalog, file);
    EXPECT_EQ(catalog.Count(), 1001);
}

TEST(Reader, As_Text_Reads_Only_Txt_Files)
{
    for (const char *name : {"notes.txt", "notes.TXT", "notes.po"}) {
        TPoList catalog;
        catalog.FileName = PoTest::Temp_File(QLatin1String(name), "First paragraph.\n\nSecond one.\n");
        EXPECT_TRUE(catalog.Load_From_File(false, true));
        EXPECT_EQ(catalog.Count() > 1, QLatin1String(name) == QLatin1String("notes.txt")) << name;
    }
}

// A file under another name (c.po.bak) opens as a catalog when it begins as one: its first line
// past comments and blank lines names a message with its string.
TEST(Reader, A_Catalog_Is_Known_By_How_It_Begins)
{
    const struct {
        const char *Bytes;
        bool Catalog;
    } Cases[] = {
        {"msgid \"\"\nmsgstr \"\"\n", true},
        {"\xEF\xBB\xBF# Title\r\n#, fuzzy\r\n\r\nmsgid \"\"\r\n", true},
        {"#. note\n#: a.c:1\nmsgctxt \"menu\"\nmsgid \"Open\"\n", true},
        {"domain \"app\"\nmsgid \"a\"\n", true},
        {"# only obsolete\n#~ msgid \"Old\"\n#~ msgstr \"Vieux\"\n", true},
        {"msgid\t\"x\"\n", true},
        {"", false},
        {"# a comment and nothing else\n", false},
        {"msgid is the source text of a message.\n", false},
        {"msgidx \"a\"\n", false},
        {"Open,Ouvrir\nmsgid \"a\"\n", false},
        {"1\tOpen\tOuvrir\n", false},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(Starts_As_Catalog(QByteArrayView(C.Bytes)), C.Catalog) << C.Bytes;
    // Only the start is looked at.
    const QByteArray Late = QByteArray(Catalog_Sniff_Bytes, '\n') + "msgid \"\"\n";
    EXPECT_FALSE(Starts_As_Catalog(Late));
}

TEST(Reader, Empty_And_Blank_Files_Give_No_Entries)
{
    for (const QByteArray &bytes : {QByteArray(), QByteArray("\n\n  \r\n\t\n"), QByteArray("\xEF\xBB\xBF")}) {
        TPoList catalog;
        PoTest::Load(catalog, PoTest::Temp_File(QStringLiteral("empty.po"), bytes));
        EXPECT_EQ(catalog.Count(), 0) << bytes.toHex().toStdString();
    }
}

// A UTF-8 catalog is decoded a part of about a megabyte at a time; one of several megabytes, with
// multi-byte characters and every kind of line break, must read as the same lines decoded whole.
TEST(Reader, A_Large_Utf8_Catalog_Reads_As_Its_Lines_Decoded_Whole)
{
    QByteArray bytes = "\xEF\xBB\xBFmsgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    const char *breaks[] = {"\n", "\r\n", "\r"};
    for (int i = 0; i < 30000; ++i) {
        const QByteArray n = QByteArray::number(i);
        const char *br = breaks[i % 3];
        bytes += QByteArray(br) + "#. Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC " + n + br;
        bytes += "msgid \"\"" + QByteArray(br) + "\"\xF0\x9F\x98\x80 line " + n + " \"" + br;
        bytes += "\"second \xC3\xBC\"" + QByteArray(br) + "msgstr \"\xC3\xA9t\xC3\xA9 " + n + "\"" + br;
    }
    ASSERT_GT(bytes.size(), 2 << 20);
    const QString file = PoTest::Temp_File(QStringLiteral("large.po"), bytes);
    TPoList loaded;
    PoTest::Load(loaded, file);

    QStringList lines = Split_Text_Lines(Decode_Text_Bytes(bytes).Text);
    TPoList parsed;
    parsed.Parse_Po_Lines(lines);
    parsed.LineBreak = loaded.LineBreak;  // taken from the file, which the parsed lines have not
    EXPECT_EQ(loaded.Count(), 30001);
    // Where the dumps part, not the megabytes of both.
    const QString a = PoTest::Dump(loaded), b = PoTest::Dump(parsed);
    qsizetype same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same])
        ++same;
    EXPECT_TRUE(a == b) << a.mid(same, 200).toStdString() << "\n--- whole:\n" << b.mid(same, 200).toStdString();
}

// Small files whose start the two ways of reading could treat differently: only a file's first
// byte-order mark is a mark; a second one is a zero-width no-break space of the text.
TEST(Reader, Both_Readers_Give_The_Same_Lines)
{
    const QByteArray zwnbsp = "\xEF\xBB\xBF";
    const QByteArray body = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                            "msgid \"Caf\xC3\xA9\"\nmsgstr \"x\"\n";
    const QByteArray cases[] = {
        zwnbsp + body,
        zwnbsp + zwnbsp + body,
        zwnbsp + zwnbsp + "# comment\n" + body,
        zwnbsp +
            "# \xEF\xBB\xBF"
            "comment\n" +
            body,
        "# comment\n" + zwnbsp + body,
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.left(20).toHex().toStdString());
        const QString file = PoTest::Temp_File(QStringLiteral("marks.po"), bytes);
        QStringList read;
        ASSERT_TRUE(Read_Utf8_Lines(file, read));
        const QStringList whole = Split_Text_Lines(Decode_Text_Bytes(bytes).Text);
        EXPECT_EQ(read, whole);
        TPoList loaded;
        PoTest::Load(loaded, file);
        QStringList lines = whole;
        TPoList parsed;
        parsed.Parse_Po_Lines(lines);
        parsed.LineBreak = loaded.LineBreak;
        EXPECT_EQ(PoTest::Dump(loaded).toStdString(), PoTest::Dump(parsed).toStdString());
        // A save writes back every character the text held.
        loaded.FileName = PoTest::Temp_Folder() + QStringLiteral("marks_saved.po");
        ASSERT_TRUE(loaded.Save(nullptr, false));
        EXPECT_EQ(TestSupport::Read_Bytes(loaded.FileName).count(zwnbsp),
                  bytes.count(zwnbsp) - (bytes.startsWith(zwnbsp) ? 1 : 0));
    }
}

// A UTF-8 catalog is checked and hashed as its lines are cut, in one read: what is found late in a
// large file, or across the end of one read, decides as it would for the bytes decoded whole, and the
// hash is that of the bytes the catalog was made from.
TEST(Reader, What_Lies_Late_In_A_Large_File_Decides_Its_Decoding_As_For_The_Whole)
{
    QByteArray body = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (int i = 0; body.size() < 600000; ++i)
        body += "\nmsgid \"Caf\xC3\xA9 " + QByteArray::number(i) + "\"\nmsgstr \"x\"\n";
    struct TCase {
        const char *Name;
        QByteArray Bytes;
    };
    QByteArray straddling = body;
    // A character whose bytes the first read cuts in two, in a line without a break for 300 KB.
    straddling.insert((1 << 18) - 1, "\xE6\x97\xA5");
    straddling.insert((1 << 18) - 40, "\n# " + QByteArray(300000, 'l'));
    const TCase cases[] = {
        {"invalid byte", body + "\nmsgid \"late\"\nmsgstr \"caf\xE9\"\n"},
        {"null byte", body + "\nmsgid \"late\"\nmsgstr \"a\0b\"\n"},
        {"character across two reads", straddling},
        {"valid to the end", body},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = PoTest::Temp_File(QStringLiteral("late.po"), c.Bytes);
        TPoList loaded;
        loaded.FileName = file;
        QString error;
        const bool ok = loaded.Load(&error);

        const TDecoded_Text decoded = Decode_Text_Bytes(c.Bytes, true);
        ASSERT_EQ(ok, decoded.Ok) << error.toStdString();
        if (!ok)
            continue;
        QStringList lines = Split_Text_Lines(decoded.Text);
        TPoList parsed;
        parsed.Parse_Po_Lines(lines);
        parsed.LineBreak = loaded.LineBreak;
        EXPECT_GT(loaded.Count(), 10000);
        EXPECT_TRUE(PoTest::Dump(loaded) == PoTest::Dump(parsed));
        EXPECT_EQ(loaded.Invalid_Line, decoded.Invalid_Line);
        EXPECT_EQ(loaded.File_Hash, uCommon::Content_Hash(c.Bytes));
    }
}

TEST(Reader, A_Header_With_Empty_Strings_Only_Is_Replaced_By_A_Default_One)
{
    TPoList catalog;
    PoTest::Load(catalog,
                 PoTest::Temp_File(QStringLiteral("h.po"), "msgid \"\"\nmsgstr \"\"\n\nmsgid \"a\"\nmsgstr \"b\"\n"));
    ASSERT_EQ(catalog.Count(), 2);
    EXPECT_EQ(catalog.Entry(0).Msgid.Value, QStringLiteral("\"\""));
    EXPECT_EQ(catalog.Header.Comments.size(), 4);
    EXPECT_EQ(catalog.Header.Items[Hdr_Content_Type].Value, QStringLiteral("text/plain; charset=UTF-8"));
    EXPECT_TRUE(catalog.Header.Items[Hdr_Project_Id_Version].Value.isEmpty());
}

TEST(Reader, Raw_Loading_Keeps_Entries_As_Read)
{
    const QString file = TestSupport::Data_Path(QStringLiteral("po/broken/plain_msgstr_plural.po"));
    TPoList catalog;
    catalog.Raw = true;
    PoTest::Load(catalog, file);
    ASSERT_GE(catalog.Count(), 2);
    const TPoEntry &e = catalog.Entry(1);
    EXPECT_TRUE(e.Msgstr_Forms.isEmpty());  // no forms made up
    EXPECT_EQ(e.Msgstr.Value, QStringLiteral("\"Eine Datei\""));
    EXPECT_TRUE(e.Translated);  // computed in every case
}

TEST(Reader, More_Than_50000_Lines_Are_Announced_And_The_Text_Cleared)
{
    QStringList shown;
    Set_Progress_Text_Handler([&shown](const QString &Text) { shown.append(Text); });
    for (const int lines : {50000, 50001}) {
        shown.clear();
        QByteArray bytes = "msgid \"a\"\nmsgstr \"b\"\n";
        bytes += QByteArray("\n").repeated(lines - 2);
        TPoList catalog;
        PoTest::Load(catalog, PoTest::Temp_File(QStringLiteral("large.po"), bytes));
        if (lines == 50000)
            EXPECT_TRUE(shown.isEmpty());
        else
            EXPECT_EQ(shown, QStringList({QStringLiteral("Loading large file..."), QString()}));
    }
    Set_Progress_Text_Handler(nullptr);
}

TEST(Reader, Keyword_Line_Strings_And_Continuation_Lines)
{
    TPoList catalog;
    PoTest::Load(
        catalog,
        PoTest::Temp_File(
            QStringLiteral("k.po"),
            "msgid \"Head \"\n\"tail\"\nmsgid_plural \"\"\n\"p1\"\n\"p2\"\nmsgstr[0] \"x\"\nmsgstr[1] \"y\"\n\n"
            "msgctxt \"c\"\n\"d\"\nmsgid \"k\"\nmsgstr \"First \"\nunquoted rest\n\"quoted again\"\n"));
    ASSERT_EQ(catalog.Count(), 3);
    const TPoEntry &plural = catalog.Entry(1);
    EXPECT_EQ(plural.Msgid.Value, QStringLiteral("\"Head \""));
    EXPECT_EQ(plural.Msgid.Lines, QStringList{QStringLiteral("\"tail\"")});
    EXPECT_EQ(plural.Msgid_Plural->Lines.size(), 2);
    const TPoEntry &e = catalog.Entry(2);
    EXPECT_EQ(e.Msgctxt->Value, QStringLiteral("\"\""));
    EXPECT_EQ(e.Msgctxt->Lines, QStringList({QStringLiteral("\"c\""), QStringLiteral("\"d\"")}));
    // Words that are no string never join the translation: they stay with the entry as they stood.
    EXPECT_EQ(e.Msgstr.Value, QStringLiteral("\"First \""));
    EXPECT_TRUE(e.Msgstr.Lines.isEmpty());
    ASSERT_EQ(e.Extras->Unparsed_Lines.size(), 1);
    EXPECT_EQ(e.Extras->Unparsed_Lines.first().Text, QStringLiteral("unquoted rest\n\"quoted again\""));
}

TEST(Reader, A_Comment_Only_Entry_At_The_End_Is_Dropped)
{
    TPoList catalog;
    PoTest::Load(catalog, PoTest::Temp_File(QStringLiteral("c.po"),
                                            "msgid \"a\"\nmsgstr \"b\"\n\n# just a note\n#: file.c:1\n"));
    EXPECT_EQ(catalog.Count(), 2);
}

TEST(Reader, Fuzzy_Untranslated_Entries_Lose_The_Mark)
{
    TPoList catalog;
    PoTest::Load(catalog, PoTest::Temp_File(QStringLiteral("f.po"), "#, fuzzy, c-format\nmsgid \"a\"\nmsgstr \"\"\n"));
    ASSERT_EQ(catalog.Count(), 2);
    EXPECT_FALSE(catalog.Entry(1).Fuzzy);
    EXPECT_EQ(catalog.Entry(1).Flags, QStringList{QStringLiteral("c-format")});
}

double Thread_Cpu_Seconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A message may carry thousands of flag lines and a header thousands of fields: each flag and field
// is looked up once, so a megabyte of them reads in well under a second (a loose bound, for a loaded
// machine). Every flag and field is kept once, "fuzzy" first, the review marks follow the flags, and
// a field given twice keeps its first value and its second line as written.
TEST(Reader, Many_Flags_And_Header_Fields_Read_In_One_Pass)
{
    const int count = 90000;
    QByteArray flags = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    QByteArray fields = "msgid \"\"\nmsgstr \"\"\n\"X-Twice: first\\n\"\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        flags += "#, f" + n + (i == count / 2 ? ", approved, fuzzy, f0" : "") + "\n";
        fields += "\"X-F" + n + ": " + n + "\\n\"\n";
    }
    flags += "msgid \"a\"\nmsgstr \"b\"\n";
    fields += "\"X-Twice: second\\n\"\n\nmsgid \"a\"\nmsgstr \"b\"\n";

    TPoList flagged;
    double start = Thread_Cpu_Seconds();
    PoTest::Load(flagged, PoTest::Temp_File(QStringLiteral("flags.po"), flags));
    EXPECT_LT(Thread_Cpu_Seconds() - start, 3.0) << "flags read in one pass";
    ASSERT_EQ(flagged.Count(), 2);
    const TPoEntry &e = flagged.Entry(1);
    ASSERT_EQ(e.Flags.size(), count + 2);
    EXPECT_EQ(e.Flags.first(), QStringLiteral("fuzzy"));
    EXPECT_EQ(e.Flags.at(1), QStringLiteral("f0"));
    EXPECT_EQ(e.Flags.last(), QStringLiteral("f%1").arg(count - 1));
    EXPECT_TRUE(e.Fuzzy);
    EXPECT_TRUE(e.Approved);
    EXPECT_FALSE(e.Rejected);

    TPoList headed;
    start = Thread_Cpu_Seconds();
    PoTest::Load(headed, PoTest::Temp_File(QStringLiteral("fields.po"), fields));
    EXPECT_LT(Thread_Cpu_Seconds() - start, 3.0) << "header fields read in one pass";
    const QList<THeaderItem> &extra = headed.Header.Extra;
    ASSERT_EQ(extra.size(), count + 2);
    EXPECT_EQ(extra.first().Name + u'=' + extra.first().Value, QStringLiteral("X-Twice=first"));
    EXPECT_EQ(extra.at(count).Name + u'=' + extra.at(count).Value, QStringLiteral("X-F%1=%1").arg(count - 1));
    EXPECT_TRUE(extra.last().Raw);
    EXPECT_EQ(extra.last().Name, QStringLiteral("X-Twice: second"));
}

TEST(Reader, Split_At_Commas)
{
    struct TCase {
        const char *Text;
        QStringList Items;
    };
    const TCase cases[] = {
        {"fuzzy, c-format", {"fuzzy", "c-format"}},
        {"a,,b", {"a", "", "b"}},  // an empty item between two commas stays
        {"a, b, ", {"a", "b"}},    // an empty last item does not
        {"", {}},
        {" Lines_Before:2 ", {"Lines_Before:2"}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Split_At_Commas(QString::fromUtf8(c.Text)), c.Items) << c.Text;
}

TEST(Decoding, Chain_Of_Encodings)
{
    struct TCase {
        QByteArray Bytes;
        const char *Encoding;
        QString Text;
    };
    const TCase cases[] = {
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         "UTF-8", QStringLiteral("caf\u00e9")},
        {"caf\xC3\xA9", "UTF-8", QStringLiteral("caf\u00e9")},
        {QByteArray("\xFF\xFE"
                    "c\0a\0f\0\xE9\0",
                    10),
         "UTF-16LE", QStringLiteral("caf\u00e9")},
        {QByteArray("\xFE\xFF\0c\0a\0f\0\xE9", 10), "UTF-16BE", QStringLiteral("caf\u00e9")},
        // Not UTF-8: the header's charset decides.
        {"\"Content-Type: text/plain; charset=ISO-8859-2\\n\"\n\xB1", "ISO-8859-2",
         QStringLiteral("\"Content-Type: text/plain; charset=ISO-8859-2\\n\"\n\u0105")},
        // The placeholder and unknown charsets fall through to Windows-1252.
        {"charset=CHARSET \x80\x81\x9F", "Windows-1252", QStringLiteral("charset=CHARSET \u20ac\u0081\u0178")},
        {"charset=NO-SUCH-CODE \xE9", "Windows-1252", QStringLiteral("charset=NO-SUCH-CODE \u00e9")},
        // A file that says UTF-8 is never re-read in a guessed charset: the bad byte shows as U+FFFD.
        {"charset=UTF-8 \xC3", "UTF-8", QStringLiteral("charset=UTF-8 \ufffd")},
        {"\xEF\xBB\xBF"
         "caf\xE9",
         "UTF-8", QStringLiteral("caf\ufffd")},
    };
    for (const TCase &c : cases) {
        const TDecoded_Text decoded = Decode_Text_Bytes(c.Bytes);
        EXPECT_TRUE(decoded.Ok) << c.Bytes.toHex().toStdString();
        EXPECT_EQ(decoded.Encoding, QByteArray(c.Encoding)) << c.Bytes.toHex().toStdString();
        EXPECT_EQ(decoded.Text, c.Text) << c.Bytes.toHex().toStdString();
    }
    EXPECT_FALSE(Decode_Text_Bytes(QByteArray("ab\0cd", 5)).Ok);
    // Plain text skips the header step.
    EXPECT_EQ(Decode_Text_Bytes("charset=ISO-8859-2 \xB1", false).Encoding, QByteArray("Windows-1252"));
}

TEST(Decoding, Bytes_Invalid_In_The_Named_Charset_Become_Replacement_Characters_With_Their_Line)
{
    struct TCase {
        QByteArray Bytes;
        const char *Encoding;
        QString Text;
        qint64 Line;
    };
    const TCase cases[] = {
        {"charset=UTF-8\nok\r\nbad \xC3(", "UTF-8", QStringLiteral("charset=UTF-8\nok\r\nbad \ufffd("), 3},
        {"\xEF\xBB\xBF"
         "a\rb\xFF",
         "UTF-8", QStringLiteral("a\rb\ufffd"), 2},
        {"charset=US-ASCII\nok \xE9 \xE8", "US-ASCII", QStringLiteral("charset=US-ASCII\nok \ufffd \ufffd"), 2},
        // Valid files report no line.
        {"charset=UTF-8 caf\xC3\xA9", "UTF-8", QStringLiteral("charset=UTF-8 caf\u00e9"), 0},
        {"charset=US-ASCII ok", "UTF-8", QStringLiteral("charset=US-ASCII ok"), 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Bytes.toHex().toStdString());
        const TDecoded_Text decoded = Decode_Text_Bytes(c.Bytes);
        EXPECT_TRUE(decoded.Ok);
        EXPECT_EQ(decoded.Encoding, QByteArray(c.Encoding));
        EXPECT_EQ(decoded.Text, c.Text);
        EXPECT_EQ(decoded.Invalid_Line, c.Line);
    }
}

TEST(Decoding, Lines_Split_At_Every_Line_Break)
{
    struct TCase {
        const char *Text;
        QStringList Lines;
    };
    const TCase cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n", {"a"}},  // a final break adds no empty line
        {"a\n\n", {"a", ""}},
        {"\r\n", {""}},
        {"", {}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\r", {"a"}},  // a final CR is a final break too
        {"\n", {""}},
        {"a\r\n\rb\r\r", {"a", "", "b", ""}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Split_Text_Lines(QString::fromUtf8(c.Text)), c.Lines) << c.Text;
}

// Every way a catalog is read gives one verdict on where it stops reading as a catalog: comments,
// blank lines, no final line break and CRLF after the last message are a sound end (a comment there
// is no line the reader could not place); a string cut, a message cut before its translation line or
// between its forms, a translation keyword without its string, a line no keyword starts are named
// by their line, and all but the last say where the file was cut short.
TEST(Reader_Damage, A_Sound_End_Reads_Whole_And_A_Cut_End_Names_Its_Line)
{
    QList<Catalog_Ends::TEnd> Ends = Catalog_Ends::Sound() + Catalog_Ends::Cut();
    // The count of forms a plural needs: the header's, two when it names none.
    const QByteArray No_Count = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                "msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"x\"\n";
    const QByteArray One_Form = "msgid \"\"\nmsgstr \"\"\n\"Plural-Forms: nplurals=1; plural=0;\\n\"\n\n"
                                "msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"x\"\n";
    Ends += {{"one form where the header names no count", No_Count, 7, {}},
             {"two forms where the header names no count", No_Count + "msgstr[1] \"y\"\n", 0, {}},
             {"one form where the header names one", One_Form, 0, {}}};
    const struct {
        const char *Name;
        std::function<void(TPoList &, const QByteArray &)> Read;
    } Readers[] = {
        {"a UTF-8 file", [](TPoList &C, const QByteArray &T) { PoTest::Load(C, PoTest::Temp_File(QStringLiteral("e.po"), T)); }},
        {"a UTF-16 file",
         [](TPoList &C, const QByteArray &T) {
             QStringEncoder To_Utf16(QStringConverter::Utf16LE);
             PoTest::Load(C, PoTest::Temp_File(QStringLiteral("e.po"), "\xFF\xFE" + QByteArray(To_Utf16(QString::fromUtf8(T)))));
         }},
        {"a raw read",
         [](TPoList &C, const QByteArray &T) {
             C.Raw = true;
             PoTest::Load(C, PoTest::Temp_File(QStringLiteral("e.po"), T));
         }},
        {"lines in memory",
         [](TPoList &C, const QByteArray &T) {
             QStringList Lines = Split_Text_Lines(QString::fromUtf8(T));
             C.Parse_Po_Lines(Lines);
         }},
    };
    for (const auto &R : Readers)
        for (const Catalog_Ends::TEnd &E : Ends) {
            SCOPED_TRACE(std::string(R.Name) + ", " + E.Name);
            TPoList Catalog;
            R.Read(Catalog, E.Text);
            EXPECT_EQ(Catalog.Damaged_Line(), E.Line);
            // A cut in the last message is where the file was cut short.
            EXPECT_EQ(Catalog.Cut_Line, E.Cut_Short() ? E.Line : 0);
            // A sound end keeps the messages before it.
            if (E.Line == 0 && E.Text.startsWith(Catalog_Ends::Head)) {
                ASSERT_GE(Catalog.Count(), 2);
                EXPECT_EQ(MsgStr_Text(Catalog.Entry(1)), QString::fromUtf8("Otw\xc3\xb3rz"));
                // Its closing lines are written back as the file had them.
                TPoLines Written;
                Catalog.Write_Po_Lines(Written);
                const QString Text = Written.Lines.join(u'\n').trimmed();
                EXPECT_TRUE(Text.endsWith(QString::fromUtf8(QByteArray(E.Kept).replace("\r\n", "\n")))) << Text.toStdString();
            }
        }
}

}  // namespace
