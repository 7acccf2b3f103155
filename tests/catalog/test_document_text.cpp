// Documents to text: the RTF reader over a fixture and small cases, and Word documents made by
// LibreOffice from a known text, converted back.
#include "catalog/document_text.h"
#include "catalog/po_dump_support.h"
#include "common/test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the life of the guard.
class TEnv_Guard {
public:
    // Reads the old value before writing the new one, so the destructor can put back what the
    // variable held when the guard was made.
    TEnv_Guard(const char *Name, const QByteArray &Value) : FName(Name), FOld(qgetenv(Name)) { qputenv(Name, Value); }
    ~TEnv_Guard() { qputenv(FName, FOld); }

private:
    // Keeps the caller's pointer, not a copy of the name, so the name must live as long as the
    // guard; the string literals passed here do.
    const char *FName;
    QByteArray FOld;
};

// Makes line breaks and tabs visible in a failed comparison: each CR LF becomes a "<CRLF>" marker
// followed by a newline, so both texts print line by line and a bare LF, which gets no marker,
// stands out against a CR LF.
std::string Shown(const QString &Text)
{
    QString S = Text;
    S.replace(QStringLiteral("\r\n"), QStringLiteral("<CRLF>\n"));
    S.replace(u'\t', QStringLiteral("<TAB>"));
    return S.toStdString();
}

}  // namespace

TEST(DocumentText, RtfFixtureGivesItsTextWithCrLfBetweenParagraphs)
{
    QString Text, Error;
    ASSERT_TRUE(Rtf_File_To_Text(Text, TestSupport::Data_Path(QStringLiteral("document_text/sample.rtf")), &Error))
        << Error.toStdString();
    // Every paragraph but the last ends in CR LF; the reader puts no break after the final one, as
    // the trailing-breaks case of the next test also checks.
    const QString Expected =
        QString::fromUtf8("Plain bold and italic text.\r\n"
                          "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 mixed\r\n"  // \'hh in code page 1251
                          "Unicode: \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 done\r\n"  // \uN, fallback skipped
                          "two\xE2\x82\xAC fallback\r\n"                                // \uc2
                          "\xCE\xB1\xCE\xB2\r\nsecond line\ttabbed\r\n"                 // a Greek font, \line, \tab
                          "Cell one\r\nCell two\r\n"                                    // table cells
                          "After picture\r\n"
                          "Link text\r\n"
                          "Escaped {braces} and \\backslash\xC2\xA0nbsp");
    EXPECT_EQ(Shown(Text), Shown(Expected));
}

TEST(DocumentText, RtfReaderCases)
{
    // Each case is RTF bytes held in memory and run through Rtf_To_Text; in the binary case the
    // space ends the control word and the next three bytes, two braces and a backslash, are data,
    // so the b after them is plain text and the result is "ab".
    struct TCase {
        const char *Name;
        QByteArray Rtf;
        QString Expected;
    } Cases[] = {
        {"paragraphs", "{\\rtf1 a\\par b}", "a\r\nb"},
        {"trailing breaks dropped", "{\\rtf1 end\\par\\par}", "end"},
        {"default code page", "{\\rtf1 caf\\'e9}", QString::fromUtf8("caf\xC3\xA9")},
        {"double-byte code page", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0!}", QString::fromUtf8("\xE3\x81\x82!")},
        {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?.}", QString::fromUtf8("\xF0\x9F\x98\x80.")},
        {"no fallback with uc0", "{\\rtf1\\uc0\\u233 e}",
         QString::fromUtf8("\xC3\xA9"
                           "e")},
        {"fallback ends with the group", "{\\rtf1 {\\uc3\\u233}xyz}", QString::fromUtf8("\xC3\xA9xyz")},
        {"unknown destination", "{\\rtf1 x{\\*\\unknown secret}y}", "xy"},
        {"binary data skipped", QByteArray("{\\rtf1 a\\bin3 {}\\b}"), "ab"},
        {"quotes and dashes", "{\\rtf1 \\ldblquote x\\rdblquote \\emdash y}",
         QString::fromUtf8("\xE2\x80\x9Cx\xE2\x80\x9D\xE2\x80\x94y")},
        {"control word ends at its blank", "{\\rtf1 \\b bold\\b0  text}", "bold text"},
    };
    for (const TCase &C : Cases)
        EXPECT_EQ(Shown(Rtf_To_Text(C.Rtf)), Shown(C.Expected)) << C.Name;
}

// Parameters beyond 32 bits, and byte counts beyond the data, stop at what the file holds.
TEST(DocumentText, HugeParametersStayInsideTheData)
{
    QString Text, Error;
    ASSERT_TRUE(
        Rtf_File_To_Text(Text, TestSupport::Data_Path(QStringLiteral("document_text/bin_overflow.rtf")), &Error));
    EXPECT_EQ(Text, QStringLiteral("a"));
    const struct {
        QByteArray Rtf;
        QString Expected;
    } Cases[] = {
        {"{\\rtf1 a\\bin99999999999999999999999999 b}", "a"},
        {"{\\rtf1 a\\bin4294967297 b}", "a"},
        {"{\\rtf1\\ansicpg99999999999999999999 x\\u99999999999999999999?\\uc-99999999999999 y}",
         QStringLiteral("x") + QChar(0xFFFF) + u'y'},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(Shown(Rtf_To_Text(C.Rtf)), Shown(C.Expected)) << C.Rtf.constData();
}

TEST(DocumentText, RtfFileThatIsNoRtfOrNoText)
{
    QString Text = QStringLiteral("untouched"), Error;
    const QString Plain = PoTest::Temp_File(QStringLiteral("plain.rtf"), "line one\nline two\n");
    ASSERT_TRUE(Rtf_File_To_Text(Text, Plain, &Error));
    EXPECT_EQ(Text, QStringLiteral("line one\r\nline two"));

    // Text is reset here and checked only after both failing calls, so neither failure may write
    // to it.
    Text = QStringLiteral("untouched");
    // The length is passed because the bytes start with a NUL; taken as a C string they would make
    // an empty array.
    const QString Binary = PoTest::Temp_File(QStringLiteral("binary.rtf"), QByteArray("\x00\x01\x02zz", 5));
    EXPECT_FALSE(Rtf_File_To_Text(Text, Binary, &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_FALSE(Rtf_File_To_Text(Text, PoTest::Temp_Folder() + QStringLiteral("missing.rtf"), &Error));
    EXPECT_TRUE(Error.contains(QStringLiteral("missing.rtf")));
    EXPECT_EQ(Text, QStringLiteral("untouched"));
}

TEST(DocumentText, MissingLibreOfficeIsAnError)
{
    const QString Document = PoTest::Temp_File(QStringLiteral("letter.docx"), "PK not really");
    QTemporaryDir Empty;
    // PATH names only an empty temporary folder, so Office_Program finds no program; the guard
    // restores PATH when the test returns.
    const TEnv_Guard Path("PATH", Empty.path().toLocal8Bit());
    EXPECT_TRUE(Office_Program().isEmpty());
    QString Text = QStringLiteral("untouched"), Error;
    EXPECT_FALSE(Word_Document_To_Text(Text, Document, &Error));
    EXPECT_TRUE(Error.contains(QStringLiteral("LibreOffice is not installed."))) << Error.toStdString();
    EXPECT_TRUE(Error.contains(Document));
    EXPECT_EQ(Text, QStringLiteral("untouched"));
}

TEST(DocumentText, WordDocumentsComeBackAsTheirText)
{
    const QString Office = Office_Program();
    if (Office.isEmpty()) {
        // FAIL() returns from the test, so the skip below is reached only when the run does not
        // demand the tools.
        if (TestSupport::Tools_Required())
            FAIL() << "LibreOffice is missing although this run installs it";
        GTEST_SKIP() << "LibreOffice is not installed";
    }
    const QString Known = QString::fromUtf8("First paragraph of the letter.\r\n"
                                            "Second one with \xC3\xBCmlauts and \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A.\r\n"
                                            "Third.");
    // Made once from that text by LibreOffice ("--convert-to docx" and "doc:MS Word 97").
    for (const char *Format : {"docx", "doc"}) {
        const QString Document = TestSupport::Data_Path(QStringLiteral("document_text/letter.") + QString::fromLatin1(Format));
        QString Text, Error;
        ASSERT_TRUE(Word_Document_To_Text(Text, Document, &Error)) << Error.toStdString();
        EXPECT_EQ(Shown(Text), Shown(Known)) << Format;
    }
}
