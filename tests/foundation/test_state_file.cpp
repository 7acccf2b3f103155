// State files: decoding what can be read of damaged bytes within a bound, copying a damaged file
// aside once per version, and the message that names the file, the line and why.
#include "foundation/state_file.h"

#include "common/test_support.h"
#include "foundation/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Foundation::TDamage_Kind;

// Gives gtest a printable form for QString, so a failed EXPECT_EQ on a text shows that text in
// quotes rather than a dump of the object's bytes.
void PrintTo(const QString &Text, std::ostream *Out) { *Out << '"' << Text.toStdString() << '"'; }

TEST(State_Text, DamagedBytesKeepTheReadableTextAndNameTheFirstBadLine)
{
    const struct {
        const char *Fault;
        QByteArray Bytes;
        // Whether the bytes stand for a file that went past its bound; in those cases the text
        // stops after the last whole line.
        bool Over;
        QString Text;
        TDamage_Kind Kind;
        // Expected line of the damage; in "past the bound" it is 3, the line the bound cut
        // through, one past the last line kept.
        qint64 Line;
    } Cases[] = {
        {"sound UTF-8 with a byte-order mark", "\xEF\xBB\xBFone\r\ntwo\n", false, "one\r\ntwo\n", TDamage_Kind::None,
         0},
        {"no mark and not UTF-8 is Windows-1252", "caf\xE9 \x80\n", false, QString::fromUtf8("caf\u00e9 \u20ac\n"),
         TDamage_Kind::None, 0},
        {"an invalid byte where the mark says UTF-8", "\xEF\xBB\xBFone\ntw\xFFo\nthree\n", false,
         QString::fromUtf8("one\ntw\uFFFDo\nthree\n"), TDamage_Kind::Encoding, 2},
        {"a cut UTF-16 text", QByteArrayLiteral("\xFF\xFEo\0n\0e\0\n\0t\0"), false, "one\nt", TDamage_Kind::Cut_Short,
         2},
        {"a file cut in its last line", "one\ntwo\nthr", false, "one\ntwo\nthr", TDamage_Kind::Cut_Short, 3},
        {"zeros left by a crash", QByteArrayLiteral("one\ntwo = 2\0\0\0\n\0\0\0\0\nfour\n"), false,
         "one\ntwo = 2\n\nfour\n", TDamage_Kind::Binary, 2},
        {"the undefined Windows-1252 bytes are binary", "one\ntwo\x81\n", false, "one\ntwo\n", TDamage_Kind::Binary, 2},
        {"past the bound the last whole line ends the text", "one\ntwo\nthr", true, "one\ntwo\n",
         TDamage_Kind::Too_Large, 3},
        {"an earlier bad line is named before the bound", "o\x01ne\ntwo\nthr", true, "one\ntwo\n", TDamage_Kind::Binary,
         1},
        {"a bounded UTF-16 text cut inside a character", QByteArrayLiteral("\xFF\xFEo\0\n\0t\0w"), true, "o\n",
         TDamage_Kind::Too_Large, 2},
        {"tabs are text", "a\tb\n", false, "a\tb\n", TDamage_Kind::None, 0},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Fault);
        const Foundation::TState_Text Out = Foundation::Decode_State_Bytes(C.Bytes, C.Over, C.Bytes.size());
        EXPECT_EQ(Out.Text, C.Text);
        // Kinds are compared as int so a mismatch prints as a plain number.
        EXPECT_EQ(int(Out.Damage.Kind), int(C.Kind));
        EXPECT_EQ(Out.Damage.Line, C.Line);
    }
}

// Reads a real 3,000,000-byte file through Read_State_File with a 1 MB bound, then with a bound
// equal to the file size, then a file that does not exist.
TEST(State_Text, AFileIsReadOnlyUpToItsBound)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath("big.txt");
    QByteArray Line(99, 'x');
    // Each line is 100 bytes, 99 'x' plus the newline, so every line boundary falls on a multiple
    // of 100.
    Line += '\n';
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, Line.repeated(30000)));  // 3 MB

    Foundation::TState_Text Out;
    ASSERT_TRUE(Foundation::Read_State_File(Name, 1 << 20, Out));
    // The reading a write over the file passes is of the whole file, the bytes past the bound too.
    EXPECT_EQ(Out.Hash, uCommon::Content_Hash(Line.repeated(30000)));
    EXPECT_EQ(Out.Text.size(), (1 << 20) / 100 * 100);
    EXPECT_EQ(int(Out.Damage.Kind), int(TDamage_Kind::Too_Large));
    EXPECT_EQ(Out.Damage.Line, (1 << 20) / 100 + 1);
    EXPECT_EQ(Out.Damage.Detail, QStringLiteral("1 MB"));

    // Exactly at the bound is not past it.
    ASSERT_TRUE(Foundation::Read_State_File(Name, 3000000, Out));
    // With the bound at the file's exact size nothing is cut, and the damage tests false.
    EXPECT_FALSE(Out.Damage);

    QString Error;
    // A missing file makes the read fail and fills the optional error text.
    EXPECT_FALSE(Foundation::Read_State_File(Dir.filePath("missing.txt"), 1 << 20, Out, &Error));
    EXPECT_FALSE(Error.isEmpty());
}

// Each test gets its own temporary folder holding options.sml, and a report scope whose handler
// appends each report's text to Reports.
class Damaged_File : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    // Members are built in declaration order, so Dir exists before Name asks it for a path, and
    // Reports exists before the scope's handler can append to it.
    QString Name = Dir.filePath("options.sml");
    QStringList Reports;
    Foundation::TDamage_Report_Scope Scope{[this](const QString &Text) { Reports << Text; }};
    const Foundation::TFile_Damage Bad_Byte{TDamage_Kind::Encoding, 7, QStringLiteral("UTF-8")};
};

TEST_F(Damaged_File, IsCopiedAsideAndToldOncePerVersion)
{
    const QByteArray First("Options\n  Translator = Ann\xFF\n");
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, First));
    // First report of this content: one message, and a byte-for-byte copy under the name with
    // ".bad" appended.
    Foundation::Report_Damaged_File(Name, Bad_Byte);
    ASSERT_EQ(Reports.size(), 1);
    // The message is a title, a bar, the path, then the reason and what was done, parted by blank
    // lines.
    EXPECT_EQ(Reports[0],
              QStringLiteral("The file could not be read whole:|") + Name +
                  QStringLiteral("\n\nLine 7: bytes that are not valid UTF-8\n\nWhat could be read is used. "
                                 "The file as it was is kept as options.sml.bad."));
    EXPECT_EQ(TestSupport::Read_Bytes(Name + ".bad"), First);
    EXPECT_EQ(TestSupport::Read_Bytes(Name), First) << "the file itself stays as it was";

    // The program reads its options several times: the same version is not told about again.
    Foundation::Report_Damaged_File(Name, Bad_Byte);
    // The same bytes reported again add no message.
    EXPECT_EQ(Reports.size(), 1);

    // Another damaged version gets a copy of its own; the first copy stays.
    const QByteArray Second("Options\n  Translator = Bob\xFF\xFF\n");
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, Second));
    // Different bytes count as a new version, so they are reported and copied again.
    Foundation::Report_Damaged_File(Name, Bad_Byte);
    ASSERT_EQ(Reports.size(), 2);
    // ".bad" is taken, so this copy takes ".bad2"; numbering after the first copy starts at 2.
    EXPECT_TRUE(Reports[1].endsWith(QStringLiteral("kept as options.sml.bad2.")));
    EXPECT_EQ(TestSupport::Read_Bytes(Name + ".bad"), First);
    EXPECT_EQ(TestSupport::Read_Bytes(Name + ".bad2"), Second);
}

TEST_F(Damaged_File, IsToldAlsoWhenNoCopyCanBeMadeOrNoneIsWanted)
{
    const struct {
        const char *Case;
        // Third argument of Report_Damaged_File; false asks for no copy, and the message then ends
        // at "What could be read is used."
        bool Keep_Copy;
        const char *Ending;
    } Cases[] = {
        {"data that is never written back", false, "What could be read is used."},
        {"a folder that takes no copy", true, "What could be read is used. The file could not be copied aside."},
    };
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, "Options\n  A = \xFF\n"));
    // A folder in the copy's place stands for a folder that takes no new file (the tests run as root).
    for (int I = 1; I <= 9; ++I)
        ASSERT_TRUE(QDir().mkpath(Name + QStringLiteral(".bad") + (I > 1 ? QString::number(I) : QString())));
    // The names ".bad" and ".bad2" to ".bad9" are all folders here, so the case that asks for a
    // copy expects the ending that says none was made.
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Case);
        Reports.clear();
        Foundation::Report_Damaged_File(Name, {TDamage_Kind::Too_Large, 0, QStringLiteral("1 MB")}, C.Keep_Copy);
        ASSERT_EQ(Reports.size(), 1);
        EXPECT_TRUE(Reports[0].contains(QStringLiteral("\n\nThe file is larger than 1 MB: the rest was not read\n\n")))
            << Reports[0].toStdString();
        EXPECT_TRUE(Reports[0].endsWith(QString::fromLatin1(C.Ending))) << Reports[0].toStdString();
    }
    Reports.clear();
    // A default TFile_Damage means no damage.
    Foundation::Report_Damaged_File(Name, Foundation::TFile_Damage());
    EXPECT_TRUE(Reports.isEmpty()) << "a sound file is not told about";
}
