// Recent files and search history written at shut-down and read at start-up, bookmarks, and the
// process's temporary folder.
#include "catalog/recent_files.h"
#include "catalog/temp_files.h"
#include "common/heap_counter.h"
#include "common/pipe_watch.h"
#include "common/test_support.h"
#include "foundation/state_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// Full path of a list file in the user folder under the program's folder.
QString User_File(const QString &Name) { return TestSupport::App_Folder() + QStringLiteral("user/") + Name; }

class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts with an empty user folder, so no list is read from an earlier test.
        QDir(TestSupport::App_Folder() + QStringLiteral("user")).removeRecursively();
        QDir().mkpath(TestSupport::App_Folder() + QStringLiteral("user"));
    }
};

}  // namespace

TEST_F(RecentFiles, AtMostTwoHundredFiftyFilesSurviveARestart)
{
    // Loading first starts the lists from the empty folder before the test fills them.
    Load_Recent_Lists();
    for (int i = 0; i < 300; ++i)
        Recent_Files += QStringLiteral("/data/file%1.po").arg(i);
    Search_History = {QStringLiteral("needle"), QString::fromUtf8("\xC3\xA9t\xC3\xA9")};
    // Closing returns the error messages, none here, and empties the in-memory list.
    EXPECT_TRUE(Close_Recent_Lists().isEmpty());
    EXPECT_TRUE(Recent_Files.isEmpty());
    const QByteArray Bytes = TestSupport::Read_Bytes(User_File(QStringLiteral("recent_files.txt")));
    // The file starts with the UTF-8 byte order mark and the first name added; every line ends in
    // CR LF.
    EXPECT_TRUE(Bytes.startsWith("\xEF\xBB\xBF/data/file0.po\r\n"));
    // Of the 300 names, file0 to file249 are kept, so the earliest ones survive.
    EXPECT_TRUE(Bytes.endsWith("/data/file249.po\r\n"));

    Load_Recent_Lists();
    ASSERT_EQ(Recent_Files.size(), 250);
    EXPECT_EQ(Recent_Files.first(), QStringLiteral("/data/file0.po"));
    // Non-ASCII search text comes back as written.
    EXPECT_EQ(Search_History, QStringList({QStringLiteral("needle"), QString::fromUtf8("\xC3\xA9t\xC3\xA9")}));
}

TEST_F(RecentFiles, AnEmptyHistoryIsAByteOrderMarkOnly)
{
    Load_Recent_Lists();
    EXPECT_TRUE(Search_History.isEmpty());  // no files yet
    EXPECT_TRUE(Close_Recent_Lists().isEmpty());
    // An empty history still gets a file, holding only the three-byte UTF-8 byte order mark.
    EXPECT_EQ(TestSupport::Read_Bytes(User_File(QStringLiteral("search_history.txt"))), QByteArray("\xEF\xBB\xBF"));
}

// A pipe or a folder in the place of a list: the start reads nothing from it and does not wait on
// it, and the end says why it cannot write the list there and writes the other.
TEST_F(RecentFiles, APipeOrAFolderInPlaceOfAListIsRefusedWithItsReason)
{
    for (const bool Pipe : {true, false})
        for (const QString &Name : {QStringLiteral("recent_files.txt"), QStringLiteral("search_history.txt")}) {
            SCOPED_TRACE(Name.toStdString() + (Pipe ? " a pipe" : " a folder"));
            const QString File = User_File(Name);
            // Each case makes a fresh user folder so only one list path is blocked at a time.
            QDir(TestSupport::App_Folder() + QStringLiteral("user")).removeRecursively();
            QDir().mkpath(TestSupport::App_Folder() + QStringLiteral("user"));
            ASSERT_TRUE(Pipe ? TestSupport::Make_Pipe(File) : QDir().mkpath(File));
            // The watch records whether anything opened the pipe and waited on it.
            const TestSupport::TPipe_Watch Watch(File);
            Load_Recent_Lists();
            EXPECT_TRUE(Recent_Files.isEmpty());
            EXPECT_TRUE(Search_History.isEmpty());
            Recent_Files = {QStringLiteral("/a.po")};
            Search_History = {QStringLiteral("text")};
            const QStringList Errors = Close_Recent_Lists();
            // Only the blocked list fails; the other list is written without error.
            ASSERT_EQ(Errors.size(), 1);
            EXPECT_TRUE(Errors[0].contains(File)) << Errors[0].toStdString();
            // The message ends with the same reason Not_Regular_File_Reason gives for that path.
            EXPECT_TRUE(Errors[0].endsWith(uCommon::Not_Regular_File_Reason(File))) << Errors[0].toStdString();
            EXPECT_FALSE(Watch.Waited()) << "the lists waited on the pipe";
            // The pipe or folder is left in place; no regular file replaces it.
            EXPECT_FALSE(QFileInfo(File).isFile());
        }
}

TEST_F(RecentFiles, AMissingUserFolderIsReportedAndShutDownGoesOn)
{
    Load_Recent_Lists();
    Recent_Files = {QStringLiteral("/a.po")};
    // The folder is removed after loading, so both lists fail on writing.
    QDir(TestSupport::App_Folder() + QStringLiteral("user")).removeRecursively();
    const QStringList Errors = Close_Recent_Lists();
    // Both failures are reported and closing still returns normally.
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_EQ(Errors.at(0), QStringLiteral("Can not save the file:\n") + User_File("recent_files.txt") +
                                QStringLiteral("\nNo such file or directory"));
    EXPECT_EQ(Errors.at(1), QStringLiteral("Can not save the file:\n") + User_File("search_history.txt") +
                                QStringLiteral("\nNo such file or directory"));
    EXPECT_TRUE(Bookmarks.isEmpty());
}

TEST_F(RecentFiles, DamagedListsKeepTheirReadableLinesAndAreCopiedAsideOnce)
{
    using TList = QStringList *;
    const QByteArray Bom("\xEF\xBB\xBF");
    const struct {
        const char *Fault;
        QByteArray Bytes;
        // Length is 250 for recent files and 100 for the search history.
        QStringList Kept;  // one line only: the list is that line, as long as it can be
        const char *Why;   // empty: trimmed quietly
    } Cases[] = {
        {"an invalid UTF-8 byte",
         Bom + "/a.po\r\n/b\xFF.po\r\n/c.po\r\n",
         {"/a.po", QString::fromUtf8("/b\uFFFD.po"), "/c.po"},
         "Line 2: bytes that are not valid UTF-8"},
        {"cut short", Bom + "/a.po\r\n/b.po\r\n/c.p", {"/a.po", "/b.po", "/c.p"}, "Line 3: the file ends inside"},
        {"binary garbage",
         Bom + QByteArrayLiteral("/a.po\r\n\0\0\x02/b.po\r\n"),
         {"/a.po", "/b.po"},
         "Line 2: binary data"},
        {"far past its length", Bom + QByteArray("/a.po\r\n").repeated(300), QStringList(QStringLiteral("/a.po")), ""},
        {"larger than the bound", Bom + QByteArray(1023, 'x').append("\r\n").repeated(2048),
         QStringList(QString(1023, u'x')), "the file is larger than 1 MB"},
    };
    for (const auto &[Name, List, Length] :
         {std::tuple<const char *, TList, qsizetype>{"recent_files.txt", &Recent_Files, 250},
          {"search_history.txt", &Search_History, 100}}) {
        for (const auto &C : Cases) {
            SCOPED_TRACE(std::string(Name) + ": " + C.Fault);
            QStringList Reports;
            // Damage reports are collected here while the scope lives, instead of going to the
            // user.
            const Foundation::TDamage_Report_Scope Scope([&](const QString &Text) { Reports << Text; });
            const QString File = User_File(QString::fromLatin1(Name));
            // The copy aside is removed first, so each case shows whether it makes its own.
            QFile::remove(File + QStringLiteral(".bad"));
            ASSERT_TRUE(TestSupport::Write_Bytes(File, C.Bytes));

            Load_Recent_Lists();
            // A single kept line stands for a list made of that line repeated to the list's
            // length.
            const QStringList Expected = C.Kept.size() == 1 ? QStringList(Length, C.Kept.first()) : C.Kept;
            EXPECT_EQ(*List, Expected);
            if (*C.Why) {
                ASSERT_EQ(Reports.size(), 1);
                EXPECT_TRUE(Reports[0].contains(File));
                EXPECT_TRUE(Reports[0].contains(QString::fromLatin1(C.Why))) << Reports[0].toStdString();
                // The copy aside holds the damaged file byte for byte.
                EXPECT_EQ(TestSupport::Read_Bytes(File + QStringLiteral(".bad")), C.Bytes);
            } else {
                EXPECT_TRUE(Reports.isEmpty());
                EXPECT_FALSE(QFile::exists(File + QStringLiteral(".bad")));
            }
            // Written back at its length; the copy aside stays as it was.
            EXPECT_TRUE(Close_Recent_Lists().isEmpty());
            // The list written back has one line break per kept line.
            EXPECT_EQ(TestSupport::Read_Bytes(File).count('\n'), Expected.size());
            if (*C.Why) {
                EXPECT_EQ(TestSupport::Read_Bytes(File + QStringLiteral(".bad")), C.Bytes);
            }
            Load_Recent_Lists();
            EXPECT_EQ(*List, Expected);
            // Reading the rewritten file reports nothing new, so the damage is reported and copied
            // aside once only.
            EXPECT_EQ(Reports.size(), *C.Why ? 1 : 0);
        }
    }
}

TEST_F(RecentFiles, TheSearchHistoryIsTrimmedToItsLengthWhenWritten)
{
    Load_Recent_Lists();
    for (int i = 0; i < 150; ++i)
        Search_History += QStringLiteral("text %1").arg(i);
    EXPECT_TRUE(Close_Recent_Lists().isEmpty());
    const QByteArray Bytes = TestSupport::Read_Bytes(User_File(QStringLiteral("search_history.txt")));
    EXPECT_EQ(Bytes.count('\n'), Max_Search_History);
    // 150 searches are written as their first Max_Search_History, ending with "text 99".
    EXPECT_TRUE(Bytes.endsWith("text 99\r\n"));
}

TEST_F(RecentFiles, AHugeHistoryCostsNoMoreThanItsBoundAtStart)
{
    const QString File = User_File(QStringLiteral("search_history.txt"));
    // 20 << 16 is 1,310,720 lines of 15 bytes, some 19.7 MB.
    ASSERT_TRUE(TestSupport::Write_Bytes(File, QByteArray("a search text\r\n").repeated(20 << 16)));  // 20 MB
    // The oversized file would be reported; this scope drops the report.
    const Foundation::TDamage_Report_Scope Quiet([](const QString &) {});
    long long Peak = 0;
    {
        const TestHeap::TScope Heap;
        Load_Recent_Lists();
        Peak = Heap.Peak_Bytes();
    }
    EXPECT_EQ(Search_History.size(), Max_Search_History);
    // 8 << 20 is 8 MB of peak heap use while loading.
    EXPECT_LT(Peak, 8 << 20) << "a 20 MB file is read no further than its 1 MB bound";
    // Closing writes the lists back and empties them for the tests that follow.
    Close_Recent_Lists();
}

// Two copies of the program each keep their lists and write them at their end: the lines a copy
// opened go to the top of the file as the other left it, and neither loses what the other opened or
// took out.
TEST(RecentLists, AListIsMergedWithTheFileAsAnotherCopyLeftIt)
{
    // What this copy read at its start; Theirs is the file as the other copy left it, Mine this
    // copy's list at its end.
    const QStringList Read{"/a.po", "/b.po", "/c.po"};
    const struct {
        const char *Name;
        QStringList Theirs, Mine, Merged;
    } Cases[] = {
        {"each opened a file",
         {"/t.po", "/a.po", "/b.po", "/c.po"},
         {"/m.po", "/a.po", "/b.po", "/c.po"},
         {"/m.po", "/t.po", "/a.po", "/b.po", "/c.po"}},
        {"this copy opened one it had again",
         {"/t.po", "/a.po", "/b.po", "/c.po"},
         {"/c.po", "/a.po", "/b.po"},
         {"/c.po", "/t.po", "/a.po", "/b.po"}},
        {"the other took one out",
         {"/a.po", "/c.po"},
         {"/m.po", "/a.po", "/b.po", "/c.po"},
         {"/m.po", "/a.po", "/c.po"}},
        {"this copy took one out",
         {"/t.po", "/a.po", "/b.po", "/c.po"},
         {"/a.po", "/c.po"},
         {"/t.po", "/a.po", "/c.po"}},
        {"this copy changed nothing", {"/t.po", "/c.po"}, Read, {"/t.po", "/c.po"}},
        {"a line with a note is the line of its file",
         {"/t.po", "/a.po\tnote", "/b.po", "/c.po"},
         {"/b.po", "/a.po", "/c.po"},
         {"/b.po", "/t.po", "/a.po\tnote", "/c.po"}},
        {"the same name twice stays twice",
         {"/a.po", "/a.po", "/b.po", "/c.po"},
         Read,
         {"/a.po", "/a.po", "/b.po", "/c.po"}},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Merge_Lists(C.Theirs, C.Mine, Read), C.Merged);
    }
    // With nothing read, the other list adds nothing that Mine does not already hold.
    EXPECT_EQ(Merge_Lists({"/t.po"}, {"/m.po", "/t.po"}, {}), QStringList({"/m.po", "/t.po"}))
        << "a list read from no file is all this copy's";
}

TEST_F(RecentFiles, BookmarksStartFreeWithDigitCaptions)
{
    Load_Recent_Lists();
    // Ten bookmark slots exist after loading.
    ASSERT_EQ(Bookmarks.size(), 10);
    for (int Slot = 0; Slot < 10; ++Slot) {
        // Index -1 marks a free slot; each caption is its slot's digit, "0" to "9".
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
    // The text after a tab is not compared, so a name given with its note does not match.
    EXPECT_EQ(Recent_File_Index(QStringLiteral("/a/One.po\tnote")), -1);
    // Emptied again so later tests do not see these names.
    Recent_Files.clear();
}

TEST(TempFiles, FolderIsThisProcesssOwnAndIsRemovedWithItsFiles)
{
    const QString Root = TestSupport::App_Folder() + QStringLiteral("~temp/");
    const QString Folder = Temp_Folder();
    // The folder is ~temp in the program's folder, then this process's id, ending in "/".
    EXPECT_EQ(Folder, Root + QString::number(QCoreApplication::applicationPid()) + u'/');
    EXPECT_TRUE(QDir(Folder).exists());

    const qsizetype Before = Temp_Files.size();
    // An empty name and one of only blanks are not added.
    Add_Temp_File(QString());
    Add_Temp_File(QStringLiteral("   "));
    EXPECT_EQ(Temp_Files.size(), Before);

    // A registered file outside the folder, one already gone, and one left in the folder.
    const QString Outside = TestSupport::App_Folder() + QStringLiteral("catalog.po~");
    ASSERT_TRUE(TestSupport::Write_Bytes(Outside, "x"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Folder + QStringLiteral("m.mo"), "x"));
    // A file outside the temporary folder is removed too once registered.
    Add_Temp_File(Outside);
    // A registered name whose file does not exist is no obstacle to the rest.
    Add_Temp_File(Folder + QStringLiteral("gone.po"));
    Delete_Temp_Files();
    EXPECT_FALSE(QFile::exists(Outside));
    // With only this process's folder inside, ~temp itself is removed.
    EXPECT_FALSE(QDir(Root).exists());
    EXPECT_EQ(Temp_Files.size(), Before + 2);  // the list keeps its names

    // Another running copy's folder survives, and so does "~temp" that holds it.
    ASSERT_TRUE(TestSupport::Write_Bytes(Root + QStringLiteral("1/keep.po"), "x"));
    // Calling Temp_Folder makes this process's folder again before the second cleanup.
    Temp_Folder();
    Delete_Temp_Files();
    EXPECT_TRUE(QFile::exists(Root + QStringLiteral("1/keep.po")));
    EXPECT_FALSE(QDir(Folder).exists());
    EXPECT_FALSE(Temp_Folder().isEmpty());  // made again on demand
    // Removes what the test left, the other copy's folder included.
    QDir(Root).removeRecursively();
}
