// Recent files and search history written at shut-down and read at start-up, bookmarks, and the
// process's temporary folder.
#include "catalog/recent_files.h"
#include "catalog/temp_files.h"
#include "common/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString User_File(const QString &Name) { return TestSupport::App_Folder() + QStringLiteral("user/") + Name; }

class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(TestSupport::App_Folder() + QStringLiteral("user")).removeRecursively();
        QDir().mkpath(TestSupport::App_Folder() + QStringLiteral("user"));
    }
};

}  // namespace

TEST_F(RecentFiles, AtMostTwoHundredFiftyFilesSurviveARestart)
{
    Load_Recent_Lists();
    for (int i = 0; i < 300; ++i)
        Recent_Files += QStringLiteral("/data/file%1.po").arg(i);
    Search_History = {QStringLiteral("needle"), QString::fromUtf8("\xC3\xA9t\xC3\xA9")};
    EXPECT_TRUE(Close_Recent_Lists().isEmpty());
    EXPECT_TRUE(Recent_Files.isEmpty());
    const QByteArray Bytes = TestSupport::Read_Bytes(User_File(QStringLiteral("recent_files.txt")));
    EXPECT_TRUE(Bytes.startsWith("\xEF\xBB\xBF/data/file0.po\r\n"));
    EXPECT_TRUE(Bytes.endsWith("/data/file249.po\r\n"));

    Load_Recent_Lists();
    ASSERT_EQ(Recent_Files.size(), 250);
    EXPECT_EQ(Recent_Files.first(), QStringLiteral("/data/file0.po"));
    EXPECT_EQ(Search_History, QStringList({QStringLiteral("needle"), QString::fromUtf8("\xC3\xA9t\xC3\xA9")}));
}

TEST_F(RecentFiles, AnEmptyHistoryIsAByteOrderMarkOnly)
{
    Load_Recent_Lists();
    EXPECT_TRUE(Search_History.isEmpty());  // no files yet
    EXPECT_TRUE(Close_Recent_Lists().isEmpty());
    EXPECT_EQ(TestSupport::Read_Bytes(User_File(QStringLiteral("search_history.txt"))), QByteArray("\xEF\xBB\xBF"));
}

TEST_F(RecentFiles, AMissingUserFolderIsReportedAndShutDownGoesOn)
{
    Load_Recent_Lists();
    Recent_Files = {QStringLiteral("/a.po")};
    QDir(TestSupport::App_Folder() + QStringLiteral("user")).removeRecursively();
    const QStringList Errors = Close_Recent_Lists();
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_EQ(Errors.at(0), QStringLiteral("Access Denied. Can not save file : \r") + User_File("recent_files.txt"));
    EXPECT_TRUE(Errors.at(1).endsWith(User_File(QStringLiteral("search_history.txt"))));
    EXPECT_TRUE(Bookmarks.isEmpty());
}

TEST_F(RecentFiles, BookmarksStartFreeWithDigitCaptions)
{
    Load_Recent_Lists();
    ASSERT_EQ(Bookmarks.size(), 10);
    for (int Slot = 0; Slot < 10; ++Slot) {
        EXPECT_EQ(Bookmarks[Slot].Index, -1);
        EXPECT_EQ(Bookmarks[Slot].Slot, Slot);
        EXPECT_EQ(Bookmarks[Slot].Caption, QString::number(Slot));
    }
}

TEST_F(RecentFiles, RecentFileLookupIgnoresCaseAndTheTextAfterATab)
{
    Recent_Files = {QStringLiteral("/a/One.po\tnote"), QStringLiteral("/a/two.po")};
    EXPECT_EQ(Recent_File_Index(QStringLiteral("/a/one.PO")), 0);
    EXPECT_EQ(Recent_File_Index(QStringLiteral("/a/TWO.po")), 1);
    EXPECT_EQ(Recent_File_Index(QStringLiteral("/a/One.po\tnote")), -1);
    Recent_Files.clear();
}

TEST(TempFiles, FolderIsThisProcesssOwnAndIsRemovedWithItsFiles)
{
    const QString Root = TestSupport::App_Folder() + QStringLiteral("~temp/");
    const QString Folder = Temp_Folder();
    EXPECT_EQ(Folder, Root + QString::number(QCoreApplication::applicationPid()) + u'/');
    EXPECT_TRUE(QDir(Folder).exists());

    const qsizetype Before = Temp_Files.size();
    Add_Temp_File(QString());
    Add_Temp_File(QStringLiteral("   "));
    EXPECT_EQ(Temp_Files.size(), Before);

    // A registered file outside the folder, one already gone, and one left in the folder.
    const QString Outside = TestSupport::App_Folder() + QStringLiteral("catalog.po~");
    ASSERT_TRUE(TestSupport::Write_Bytes(Outside, "x"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Folder + QStringLiteral("m.mo"), "x"));
    Add_Temp_File(Outside);
    Add_Temp_File(Folder + QStringLiteral("gone.po"));
    Delete_Temp_Files();
    EXPECT_FALSE(QFile::exists(Outside));
    EXPECT_FALSE(QDir(Root).exists());
    EXPECT_EQ(Temp_Files.size(), Before + 2);  // the list keeps its names

    // Another running copy's folder survives, and so does "~temp" that holds it.
    ASSERT_TRUE(TestSupport::Write_Bytes(Root + QStringLiteral("1/keep.po"), "x"));
    Temp_Folder();
    Delete_Temp_Files();
    EXPECT_TRUE(QFile::exists(Root + QStringLiteral("1/keep.po")));
    EXPECT_FALSE(QDir(Folder).exists());
    EXPECT_FALSE(Temp_Folder().isEmpty());  // made again on demand
    QDir(Root).removeRecursively();
}
