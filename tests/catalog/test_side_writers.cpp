// Obsolete and selected messages written into separate PO files, merged or not.
#include "catalog/message_text.h"
#include "catalog/po_dump_support.h"
#include "catalog/po_header.h"
#include "catalog/side_writers.h"
#include "common/test_support.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

void Load_Source(TPoList &Source)
{
    // A copy, so that the catalog's own file lies in a temporary folder.
    Source.FileName =
        PoTest::Temp_File(QStringLiteral("source.po"),
                          TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("side_writers/source.po"))));
    PoTest::Load(Source, Source.FileName);
}

QString Target_Copy()
{
    return PoTest::Temp_File(QStringLiteral("target.po"),
                             TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("side_writers/target.po"))));
}

// "msgid=msgstr" of every message, obsolete ones marked with "~".
QStringList Messages(const QString &FileName)
{
    TPoList List;
    PoTest::Load(List, FileName);
    QStringList Result;
    for (qint64 i = 1; i < List.Count(); ++i) {
        const TPoEntry &E = List.Entry(i);
        Result += (E.Obsolete ? QStringLiteral("~") : QString()) + MsgId_Text(E) + u'=' + MsgStr_Text(E);
    }
    return Result;
}

QString Header_Value(const QString &FileName, THeader_Item_Index Item)
{
    TPoList List;
    PoTest::Load(List, FileName);
    return List.Header.Items[Item].Value;
}

}  // namespace

TEST(SideWriters, SaveObsoleteWritesObsoleteOrLiveMessages)
{
    TPoList Source;
    Load_Source(Source);
    const QString Today = Header_Date_Now().left(10);
    struct TCase {
        bool AsObsolete;
        QStringList Expected;
    } Cases[] = {{true, {"~Old one=Ancien", "~Old two=Ancien deux"}},
                 {false, {"Old one=Ancien", "Old two=Ancien deux"}}};
    for (const TCase &C : Cases) {
        const QString File = PoTest::Temp_Folder() + QStringLiteral("obsolete.po");
        QString Error;
        ASSERT_TRUE(Save_Obsolete(Source, File, C.AsObsolete, false, &Error)) << Error.toStdString();
        EXPECT_EQ(Messages(File), C.Expected);
        EXPECT_EQ(Header_Value(File, Hdr_Project_Id_Version), QStringLiteral("demo 1.0"));
        EXPECT_TRUE(Header_Value(File, Hdr_Po_Revision_Date).startsWith(Today));
        TestSupport::Expect_Msgfmt_Accepts(File);
    }
    EXPECT_FALSE(Source.Modified);
}

TEST(SideWriters, SaveObsoleteWithoutObsoleteMessagesWritesTheHeaderOnly)
{
    TPoList Source;
    Load_Source(Source);
    Source.Remove_Obsolete();
    const QString File = PoTest::Temp_Folder() + QStringLiteral("none.po");
    ASSERT_TRUE(Save_Obsolete(Source, File, true, false));
    EXPECT_TRUE(Messages(File).isEmpty());
    EXPECT_TRUE(Header_Value(File, Hdr_Po_Revision_Date).startsWith(Header_Date_Now().left(10)));
    TestSupport::Expect_Msgfmt_Accepts(File);
}

TEST(SideWriters, MergeKeepsTheTargetAndAddsOnlyNewPairs)
{
    TPoList Source;
    Load_Source(Source);
    const QString File = Target_Copy();
    ASSERT_TRUE(Save_Obsolete(Source, File, true, true));
    // "Old one" stands in the target already, apart from blanks at the ends.
    EXPECT_EQ(Messages(File), QStringList({"Old one = Ancien", "Kept=Garde", "~Old two=Ancien deux"}));
    EXPECT_EQ(Header_Value(File, Hdr_Project_Id_Version), QStringLiteral("kept 2.0"));
    TestSupport::Expect_Msgfmt_Accepts(File);
}

// A message the file holds with another translation keeps it: an old obsolete copy brings nothing
// the file lacks, and a second copy of its source text, obsolete or not, is a duplicate msgfmt
// rejects.
TEST(SideWriters, MergeKeepsAMessageTheFileHoldsWithAnotherTranslation)
{
    TPoList Source;
    Load_Source(Source);
    struct TCase {
        const char *Old_Two;
        QStringList Expected;
    } Cases[] = {
        {"# note\nmsgid \"Old two\"\nmsgstr \"Autre\"\n",
         {"Old one = Ancien", "Kept=Garde", "Old two=Autre", "Last=Dernier"}},
        // Obsolete messages are written after the others.
        {"# note\n#~ msgid \"Old two\"\n#~ msgstr \"Autre\"\n",
         {"Old one = Ancien", "Kept=Garde", "Last=Dernier", "~Old two=Autre"}},
    };
    for (const TCase &C : Cases) {
        const QString File = PoTest::Temp_File(QStringLiteral("earlier.po"),
                                               TestSupport::Read_Bytes(Target_Copy()) + "\n" + QByteArray(C.Old_Two) +
                                                   "\nmsgid \"Last\"\nmsgstr \"Dernier\"\n");
        for (int Run = 0; Run < 2; ++Run) {
            QString Error;
            ASSERT_TRUE(Save_Obsolete(Source, File, true, true, &Error)) << Error.toStdString();
            EXPECT_EQ(Messages(File), C.Expected);
            TPoList Written;
            PoTest::Load(Written, File);
            for (qint64 i = 1; i < Written.Count(); ++i)
                if (MsgId_Text(Written.Entry(i)) == QLatin1String("Old two")) {
                    EXPECT_EQ(Written.Entry(i).Comments->join(u'|'), QStringLiteral("note")) << "its comment stays";
                }
            TestSupport::Expect_Msgfmt_Accepts(File);
        }
    }
}

TEST(SideWriters, ExportSelectedReplacesOrAddsToTheFile)
{
    TPoList Source;
    Load_Source(Source);
    Source.Entry(1).Selected = true;
    Source.Entry(3).Selected = true;
    const QString File = Target_Copy();
    ASSERT_TRUE(Export_Selected_Messages(Source, File, false));
    EXPECT_EQ(Messages(File), QStringList({"Open=Ouvrir", "One file=Un fichier"}));
    EXPECT_EQ(Header_Value(File, Hdr_Project_Id_Version), QStringLiteral("demo 1.0"));
    EXPECT_TRUE(Header_Value(File, Hdr_Po_Revision_Date).startsWith(Header_Date_Now().left(10)));
    TestSupport::Expect_Msgfmt_Accepts(File);

    const QString Existing = Target_Copy();
    ASSERT_TRUE(Export_Selected_Messages(Source, Existing, true));
    EXPECT_EQ(Messages(Existing),
              QStringList({"Old one = Ancien", "Kept=Garde", "Open=Ouvrir", "One file=Un fichier"}));
    // The target named no plural forms: it takes the source's with the plural message.
    EXPECT_EQ(Header_Value(Existing, Hdr_Plural_Forms), QStringLiteral("nplurals=2; plural=(n > 1);"));
    TestSupport::Expect_Msgfmt_Accepts(Existing);
    ASSERT_TRUE(Export_Selected_Messages(Source, Existing, true));  // a second export adds nothing
    EXPECT_EQ(Messages(Existing).size(), 4);
}

// Kept counts the file's own messages that stayed though a copy differed, not a second copy of the
// catalog's that gave way to its first.
TEST(SideWriters, KeptCountsTheMessagesTheFileKeptOverADifferingCopy)
{
    TPoList Source;
    Source.FileName = PoTest::Temp_File(QStringLiteral("twice.po"),
                                        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                        "msgid \"Kept\"\nmsgstr \"\"\n\nmsgid \"Dup\"\nmsgstr \"Un\"\n\n"
                                        "#~ msgid \"Dup\"\n#~ msgstr \"Deux\"\n");
    PoTest::Load(Source, Source.FileName);
    ASSERT_EQ(Source.Count(), 4);
    for (qint64 i = 1; i < Source.Count(); ++i)
        Source.Entry(i).Selected = true;
    const QString File = Target_Copy();
    qint64 Kept = -1;
    ASSERT_TRUE(Export_Selected_Messages(Source, File, true, nullptr, &Kept));
    EXPECT_EQ(Messages(File), QStringList({"Old one = Ancien", "Kept=Garde", "Dup=Un"}));
    EXPECT_EQ(Kept, 1);
    TestSupport::Expect_Msgfmt_Accepts(File);
}

TEST(SideWriters, TheOpenCatalogsOwnFileIsRefused)
{
    TPoList Source;
    Load_Source(Source);
    Source.Entry(1).Selected = true;
    const QByteArray Before = TestSupport::Read_Bytes(Source.FileName);
    QString Error;
    EXPECT_FALSE(Save_Obsolete(Source, Source.FileName, true, true, &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_FALSE(Export_Selected_Messages(Source, Source.FileName, false, &Error));
    EXPECT_EQ(TestSupport::Read_Bytes(Source.FileName), Before);
}

TEST(SideWriters, AFailedWriteLeavesTheOldFile)
{
    TPoList Source;
    Load_Source(Source);
    const QString Folder = PoTest::Temp_Folder() + QStringLiteral("locked/");
    const QString File = Folder + QStringLiteral("old.po");
    ASSERT_TRUE(TestSupport::Write_Bytes(File, "old content"));
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner);
    QString Error;
    EXPECT_FALSE(Save_Obsolete(Source, File, true, false, &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_EQ(TestSupport::Read_Bytes(File), QByteArray("old content"));
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
