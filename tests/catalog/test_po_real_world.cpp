// Catalogs as found in real projects and hostile ones: what a load makes of them and what a save
// writes back. Each fixture holds one shape that once changed or broke on save.
#include "catalog/po_dump_support.h"

#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "catalog/po_list.h"
#include "catalog/validate.h"
#include "common/test_support.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <ctime>

namespace {

QString Fixture(const char *Name)
{
    return TestSupport::Data_Path(QStringLiteral("po/real_world/") + QLatin1String(Name));
}

// Loads a fixture and saves it under its own name in a fresh folder; returns the saved bytes.
QByteArray Save_Fixture(const char *Name, TPoList &Catalog, QString *Saved = nullptr)
{
    PoTest::Load(Catalog, Fixture(Name));
    const QString file = PoTest::Temp_Folder() + QLatin1String(Name);
    QString error;
    EXPECT_TRUE(Catalog.Save_Copy_As(file, &error)) << error.toStdString();
    if (Saved)
        *Saved = file;
    return TestSupport::Read_Bytes(file);
}

PoTest::TTool_Result Check_With_Msgfmt(const QString &File)
{
    return PoTest::Run_Tool(QStringLiteral("msgfmt"),
                            {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), File});
}

}  // namespace

TEST(Real_World, An_Obsolete_Line_Right_After_The_Strings_Begins_A_New_Entry)
{
    TPoList catalog;
    QString saved;
    const QByteArray bytes = Save_Fixture("obsolete_after_strings.po", catalog, &saved);
    ASSERT_EQ(catalog.Count(), 4);
    EXPECT_FALSE(catalog.Entry(0).Obsolete);  // the header
    EXPECT_EQ(MsgId_Text(catalog.Entry(1)), QStringLiteral("Live"));
    EXPECT_FALSE(catalog.Entry(1).Obsolete);
    EXPECT_TRUE(catalog.Entry(2).Obsolete);
    EXPECT_TRUE(catalog.Entry(3).Obsolete);
    EXPECT_TRUE(bytes.contains("msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: demo 1.0\\n\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("msgid \"Live\"\nmsgstr \"Lebt\"\n")) << bytes.toStdString();
    const PoTest::TTool_Result run = Check_With_Msgfmt(saved);
    if (run.Started) {
        EXPECT_EQ(run.Exit_Code, 0) << run.Output.toStdString();
    }
}

TEST(Real_World, Bytes_Invalid_In_The_Named_Utf8_Are_Shown_And_The_File_Is_Never_Saved_Over)
{
    const QByteArray original = TestSupport::Read_Bytes(Fixture("invalid_utf8.po"));
    const QString file = PoTest::Temp_File(QStringLiteral("invalid_utf8.po"), original);
    TPoList catalog;
    PoTest::Load(catalog, file);
    EXPECT_EQ(catalog.Invalid_Line, 14);
    ASSERT_EQ(catalog.Count(), 3);
    // Never re-read as Windows-1252 (which would show "Café" and save it double-encoded).
    EXPECT_EQ(MsgStr_Text(catalog.Entry(2)), QStringLiteral("Caf\ufffd"));
    EXPECT_EQ(MsgStr_Text(catalog.Entry(1)), QStringLiteral("Gut"));

    QString error;
    EXPECT_FALSE(catalog.Save(nullptr, true, &error));
    EXPECT_TRUE(error.contains(file)) << error.toStdString();
    EXPECT_EQ(TestSupport::Read_Bytes(file), original);
    // Save As to another file is allowed.
    const QString other = PoTest::Temp_Folder() + QStringLiteral("repaired.po");
    EXPECT_TRUE(catalog.Save_Copy_As(other, &error)) << error.toStdString();
    EXPECT_TRUE(TestSupport::Read_Bytes(other).contains("msgstr \"Caf\xEF\xBF\xBD\""));

    // A valid file read into the same catalog may be saved over again.
    const QString good =
        PoTest::Temp_File(QStringLiteral("good.po"), TestSupport::Read_Bytes(Fixture("no_final_break.po")));
    catalog.Set_FileName(good);
    ASSERT_TRUE(catalog.Load(&error)) << error.toStdString();
    EXPECT_EQ(catalog.Invalid_Line, 0);
    EXPECT_TRUE(catalog.Save(nullptr, true, &error)) << error.toStdString();
}

TEST(Real_World, A_Plural_Count_Out_Of_Range_Is_Reported_And_The_Forms_Kept)
{
    for (const char *name : {"nplurals_huge.po", "nplurals_million.po"}) {
        SCOPED_TRACE(name);
        TPoList catalog;
        // Processor time, which a busy machine does not stretch as it does the clock's.
        const std::clock_t start = std::clock();
        const QByteArray bytes = Save_Fixture(name, catalog);
        EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 5.0);
        EXPECT_EQ(Header_NPlurals(catalog), 0);
        ASSERT_EQ(catalog.Count(), 3);
        EXPECT_EQ(catalog.Entry(1).Msgstr_Forms.size(), 2);
        // A stray msgstr[99] makes no hundred forms; its line is kept.
        EXPECT_LE(catalog.Entry(2).Msgstr_Forms.size(), 1);
        EXPECT_LE(catalog.Max_Form_Index, 2);
        EXPECT_TRUE(bytes.contains("msgstr[99] \"x\"")) << bytes.toStdString();
        EXPECT_EQ(bytes.count("msgstr["), 3) << bytes.toStdString();
        Collect_Header_Problems(catalog);
        EXPECT_TRUE(catalog.Header.Problems.join(u'\n').contains(QStringLiteral("nplurals=")))
            << catalog.Header.Problems.join(u'\n').toStdString();
    }
    // A count in range reports nothing.
    TPoList fine;
    PoTest::Load(fine, Fixture("fewer_forms.po"));
    Collect_Header_Problems(fine);
    EXPECT_TRUE(fine.Header.Problems.isEmpty()) << fine.Header.Problems.join(u'\n').toStdString();
    EXPECT_EQ(Header_NPlurals(fine), 3);
}

TEST(Real_World, Forms_On_An_Entry_Without_A_Plural_Source_Are_Written_Back)
{
    TPoList catalog;
    const QByteArray bytes = Save_Fixture("forms_without_plural.po", catalog);
    EXPECT_TRUE(bytes.contains("msgid \"Alone\"\nmsgstr[0] \"Allein\"\nmsgstr[1] \"Allein zwei\"\n"))
        << bytes.toStdString();
}

TEST(Real_World, Header_Lines_Without_A_Colon_And_Repeated_Fields_Stay_As_They_Were)
{
    TPoList catalog;
    const QByteArray bytes = Save_Fixture("header_repeated_lines.po", catalog);
    // The first value is the field's value, as for the compiler.
    EXPECT_EQ(catalog.Header.Items[Hdr_Project_Id_Version].Value, QStringLiteral("first 1.0"));
    EXPECT_EQ(Header_NPlurals(catalog), 2);
    EXPECT_EQ(catalog.Header_Extra_Value(QStringLiteral("X-Team")), QStringLiteral("a"));
    for (const char *line :
         {"\"Project-Id-Version: first 1.0\\n\"", "\"<<<<<<< HEAD\\n\"", "\"Project-Id-Version: second 2.0\\n\"",
          "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"", "\"Plural-Forms: nplurals=3; plural=0;\\n\"",
          "\"X-Team: a\\n\"", "\"X-Team: b\\n\""})
        EXPECT_EQ(bytes.count(line), 1) << line << "\n" << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("HEAD: ")) << bytes.toStdString();
    // A second load and save neither loses nor doubles those lines.
    TPoList again;
    const QString file = PoTest::Temp_File(QStringLiteral("again.po"), bytes);
    PoTest::Load(again, file);
    ASSERT_TRUE(again.Save(nullptr, true));
    const QByteArray twice = TestSupport::Read_Bytes(file);
    EXPECT_EQ(twice.count("<<<<<<< HEAD"), 1);
    EXPECT_EQ(twice.count("Project-Id-Version: second 2.0"), 1);
    EXPECT_EQ(again.Header.Items[Hdr_Project_Id_Version].Value, QStringLiteral("first 1.0"));
}

TEST(Real_World, A_Plural_Entry_Is_Saved_With_The_Forms_It_Has)
{
    TPoList catalog;
    QString saved;
    const QByteArray bytes = Save_Fixture("fewer_forms.po", catalog, &saved);
    EXPECT_EQ(catalog.Entry(1).Msgstr_Forms.size(), 2);
    EXPECT_TRUE(bytes.contains("msgstr[1] \"%d dni\"\n")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("msgstr[2]")) << bytes.toStdString();
    // The compiler still sees the missing form, as in the file read.
    const PoTest::TTool_Result run = Check_With_Msgfmt(saved);
    if (run.Started) {
        EXPECT_NE(run.Exit_Code, 0) << run.Output.toStdString();
    }
}

TEST(Real_World, The_Final_Line_Break_Is_Kept_As_The_File_Had_It)
{
    struct TCase {
        const char *End;
        const char *Saved_End;
    };
    const TCase cases[] = {
        {"msgstr \"Ende\"", "msgstr \"Ende\""},
        {"msgstr \"Ende\"\n", "msgstr \"Ende\"\n"},
        {"msgstr \"Ende\"\r\n", "msgstr \"Ende\"\r\n"},
        {"msgstr \"Ende\"\n\n\n", "msgstr \"Ende\"\n"},
    };
    const QByteArray base = TestSupport::Read_Bytes(Fixture("no_final_break.po"));
    ASSERT_FALSE(base.endsWith('\n'));
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.End);
        QByteArray text = base.chopped(QByteArray("msgstr \"Ende\"").size()) + c.End;
        if (QByteArray(c.End).contains('\r'))
            text.replace("\n", "\r\n").replace("\r\r\n", "\r\n");
        const QString file = PoTest::Temp_File(QStringLiteral("end.po"), text);
        TPoList catalog;
        PoTest::Load(catalog, file);
        ASSERT_TRUE(catalog.Save(nullptr, true));
        EXPECT_TRUE(TestSupport::Read_Bytes(file).endsWith(c.Saved_End)) << TestSupport::Read_Bytes(file).toStdString();
        // The line list a save hands back joins to the same text.
        TPoLines lines;
        ASSERT_TRUE(catalog.Save(&lines, true));
        EXPECT_TRUE(TestSupport::Read_Bytes(file).endsWith(c.Saved_End));
    }
}
