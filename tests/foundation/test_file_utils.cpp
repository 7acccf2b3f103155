// File and system routines: finding files, parent folders, read-only files, writing a file whole
// or not at all, time zones, the build date and ending the program's own children.
#include "foundation/file_utils.h"

#include "common/pipe_watch.h"
#include "common/small_disk.h"
#include "common/test_support.h"
#include "foundation/console.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <system_error>

#include <sys/resource.h>
#include <unistd.h>

namespace {
class FileUtils : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + u'/';
        for (const char *name :
             {"a.po", "b.PO", "c.txt", "README", ".hidden.po", "sub/d.po", "sub/deeper/e.po", "sub2/f.txt"})
            ASSERT_TRUE(TestSupport::Write_Bytes(root + QString::fromLatin1(name), "x"));
        // A link back to the top must not make the search run in circles.
        ASSERT_TRUE(QFile::link(dir.path(), root + QStringLiteral("sub/loop")));
    }

    QStringList relative(const QStringList &paths) const
    {
        QStringList names;
        for (const QString &path : paths)
            names.append(path.startsWith(root) ? path.mid(root.size()) : QStringLiteral("!") + path);
        return names;
    }

    QTemporaryDir dir;
    QString root;
};

TEST_F(FileUtils, FindFilesByMask)
{
    const struct {
        const char *name;
        const char *mask;
        bool recursive;
        QStringList expected;
    } cases[] = {
        {"top folder only, any letter case", "*.po", false, {".hidden.po", "a.po", "b.PO"}},
        {"subfolders after the folder's own files",
         "*.po",
         true,
         {".hidden.po", "a.po", "b.PO", "sub/d.po", "sub/deeper/e.po"}},
        {"*.* means every file", "*.*", false, {".hidden.po", "README", "a.po", "b.PO", "c.txt"}},
        {"no match", "*.mo", true, {}},
    };
    for (const auto &c : cases) {
        QStringList list{root + "kept"};
        EXPECT_EQ(uCommon::Find_Files(list, root, QString::fromLatin1(c.mask), c.recursive), c.expected.size())
            << c.name;
        EXPECT_EQ(relative(list), QStringList{"kept"} + c.expected) << c.name;
    }
}

// The folder scan gives way before each folder: asked to end there, it reads no further folder and
// keeps what it found; a scan that pumps nothing still stops.
TEST_F(FileUtils, FindFilesStopsOnceTheProgramIsToEnd)
{
    const struct {
        const char *name;
        TPump pump;
        int ask_at;  // the pump that asks the end; 0: asked before the scan, -1: never
        QStringList expected;
    } cases[] = {
        {"asked before the scan", TPump::Nothing, 0, {}},
        {"asked before the second folder", TPump::Paint, 2, {".hidden.po", "a.po", "b.PO"}},
        {"not asked", TPump::Paint, -1, {".hidden.po", "a.po", "b.PO", "sub/d.po", "sub/deeper/e.po"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TTermination_Watch watch;
        if (c.ask_at == 0)
            std::raise(SIGTERM);
        else if (c.ask_at > 0)
            TestSupport::Raise_At_Pump(c.ask_at, SIGTERM);
        QStringList list;
        EXPECT_EQ(uCommon::Find_Files(list, root, QStringLiteral("*.po"), true, c.pump), c.expected.size());
        EXPECT_EQ(relative(list), c.expected);
    }
}

TEST_F(FileUtils, FindFilesFolderForms)
{
    QStringList list;
    // A folder without its final separator is still searched as that folder.
    EXPECT_EQ(QelUtil::Find_Files(list, dir.path(), QStringLiteral("*.txt"), true), 2);
    EXPECT_EQ(relative(list), (QStringList{"c.txt", "sub2/f.txt"}));
    list.clear();
    EXPECT_EQ(QelUtil::Find_Files(list, root + QStringLiteral("missing/"), QStringLiteral("*.*"), true), 0);
    EXPECT_EQ(QelUtil::Find_Files(list, QString(), QStringLiteral("*.*"), true), 0);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(FileUtils, ParentFolder)
{
    const struct {
        const char *path;
        int levels;
        const char *expected;
    } cases[] = {
        {"/a/b/c", 1, "/a/b"}, {"/a/b/c/", 1, "/a/b"}, {"/a/b/c", 2, "/a"}, {"a\\b\\c\\", 1, "a\\b"},
        {"x/y", 1, "x"},       {"abc", 1, ""},         {"/a/b", 3, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QelUtil::Parent_Folder(QString::fromLatin1(c.path), c.levels), c.expected) << c.path;

    // An existing file counts from its own folder, and comes back to it when levels run out.
    const QString file = root + QStringLiteral("sub/deeper/e.po");
    EXPECT_EQ(QelUtil::Parent_Folder(file, 1), root + QStringLiteral("sub"));
    EXPECT_EQ(QelUtil::Parent_Folder(file, 99), root + QStringLiteral("sub/deeper"));
}

TEST_F(FileUtils, ReadOnlyFiles)
{
    const QString file = root + QStringLiteral("a.po");
    EXPECT_FALSE(uCommon::Is_File_Read_Only(file));
    EXPECT_TRUE(uCommon::Is_File_Read_Only(root + QStringLiteral("missing.po")));
    // Read-only by its permissions, even for a user (root) who could still write it.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_TRUE(QelUtil::Is_File_Read_Only(file));
}

TEST(SystemUtils, TimeZoneTextUsesStandardWholeHours)
{
    const struct {
        const char *zone;
        const char *text;
    } cases[] = {
        {"UTC", "GMT 0"},
        {"Asia/Kolkata", "GMT 5"},
        {"Asia/Kathmandu", "GMT 5"},
        {"America/New_York", "GMT -5"},  // daylight saving is never applied
        {"America/St_Johns", "GMT -3"},  // truncated toward zero
    };
    for (const auto &c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        EXPECT_EQ(uCommon::Time_Zone_Text(zone), c.text) << c.zone;
    }
    EXPECT_TRUE(uCommon::Time_Zone_Text().startsWith(QStringLiteral("GMT ")));
}

TEST(SystemUtils, BuildDateIsAPlausibleDay)
{
    const QDateTime built = uCommon::From_Date_Time(QelUtil::Get_Build_Date());
    EXPECT_EQ(built.time(), QTime(0, 0));
    EXPECT_GE(built.date(), QDate(2024, 1, 1));
    EXPECT_LE(built.date(), QDate::currentDate().addDays(1));
}

TEST(SystemUtils, KillProcessEndsOnlyOwnRunningChildren)
{
    // A process of the same name that the runner did not start.
    qint64 bystander = 0;
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral("sleep"), {"30"}, QString(), &bystander));

    EXPECT_FALSE(uCommon::Kill_Process(QStringLiteral("sleep")));
    bool ended = false;
    // Runs from the event loop that Run_Console keeps going once its child has started.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&ended] {
            EXPECT_FALSE(uCommon::Kill_Process(QStringLiteral("no-such-program")));
            ended = uCommon::Kill_Process(QStringLiteral("Sleep.exe"));
        },
        Qt::QueuedConnection);
    uConsole::TConsole_Options options;
    options.Time_Limit_Ms = 20000;
    uConsole::TConsole_Result result;
    ASSERT_TRUE(uConsole::Run_Console(QStringLiteral("sleep"), {"30"}, nullptr, options, &result));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(result.Timed_Out);
    EXPECT_EQ(result.Exit_Code, -1);

    EXPECT_EQ(::kill(pid_t(bystander), 0), 0) << "the bystander must survive";
    ::kill(pid_t(bystander), SIGKILL);
}

// Qt's save file writes a small file from its buffer only at commit and never notices that the
// write failed there; a large one it writes at once, but a short write left "Unknown error".
TEST(WriteFile, OntoAFullDiskKeepsTheOldFileWholeAndSaysWhy)
{
    TestSupport::TSmall_Disk Disk;
    ASSERT_TRUE(Disk.Valid());
    const QByteArray Old(844, 'o');
    const QString Source = TestSupport::App_Folder() + QStringLiteral("source.bin");
    const struct {
        const char *What;
        qint64 Size;
        qint64 Room;
        bool Old_File;
    } Cases[] = {
        {"smaller than the buffer, larger than the room", 13926, 8192, true},
        {"no room at all", 900, 0, true},
        {"larger than the buffer", 100000, 8192, true},
        {"a new file", 13926, 8192, false},
    };
    for (const auto &C : Cases) {
        for (const bool Copy : {false, true}) {
            SCOPED_TRACE(std::string(C.What) + (Copy ? ", copied" : ", written"));
            const QString Name = Disk.Folder() + QStringLiteral("file.po");
            QFile::remove(Name);
            if (C.Old_File) {
                ASSERT_TRUE(TestSupport::Write_Bytes(Name, Old));
            }
            QByteArray New(C.Size, Qt::Uninitialized);
            for (qint64 I = 0; I < C.Size; ++I)
                New[I] = char('a' + I % 26);
            ASSERT_TRUE(TestSupport::Write_Bytes(Source, New));
            const auto Write = [&](QString *Reason) {
                return Copy
                           ? uCommon::Copy_File(Source, Name, uWrite_Door::TKind::Other,
                                                uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), Reason)
                           : uCommon::Write_File(Name, uWrite_Door::TKind::Other,
                                                 uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), New,
                                                 Reason);
            };

            ASSERT_TRUE(Disk.Leave_Room(C.Room));
            QString Reason;
            EXPECT_FALSE(Write(&Reason));
            Disk.Make_Room();
            EXPECT_EQ(Reason, Disk.Full_Reason());
            EXPECT_EQ(Disk.Names(), C.Old_File ? QStringList{"file.po"} : QStringList{}) << "no temporary file";
            if (C.Old_File) {
                EXPECT_EQ(TestSupport::Read_Bytes(Name), Old);
            }

            // With room made, the same write goes through.
            EXPECT_TRUE(Write(&Reason));
            EXPECT_EQ(TestSupport::Read_Bytes(Name), New);
            EXPECT_EQ(Disk.Names(), QStringList{"file.po"});
        }
    }
}

// A file with a second name (a hard link) is written through its names: on a disk without room for
// the new bytes, the old bytes stay under both names, no temporary file is left, and the reason is
// the system's own however much room there was (a short write gave "Unknown error").
TEST(WriteFile, AFileOfTwoNamesOntoAFullDiskKeepsItsBytesAndSaysWhy)
{
    TestSupport::TSmall_Disk Disk;
    ASSERT_TRUE(Disk.Valid());
    const QByteArray Old(20000, 'o');
    const QString Name = Disk.Folder() + QStringLiteral("file.po");
    const QString Other_Name = Disk.Folder() + QStringLiteral("other.po");
    for (const qint64 Room : {qint64(0), qint64(4096), qint64(8192)}) {
        SCOPED_TRACE(Room);
        QFile::remove(Name);
        QFile::remove(Other_Name);
        ASSERT_TRUE(TestSupport::Write_Bytes(Name, Old));
        ASSERT_EQ(::link(QFile::encodeName(Name).constData(), QFile::encodeName(Other_Name).constData()), 0);
        const QByteArray New(5000, 'n');
        ASSERT_TRUE(Disk.Leave_Room(Room));
        QString Reason;
        EXPECT_FALSE(uCommon::Write_File(Name, uWrite_Door::TKind::Other,
                                         uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), New,
                                         &Reason));
        Disk.Make_Room();
        EXPECT_EQ(Reason, Disk.Full_Reason());
        EXPECT_EQ(TestSupport::Read_Bytes(Other_Name), Old);
        EXPECT_EQ(Disk.Names(), (QStringList{"file.po", "other.po"}));
    }
    EXPECT_TRUE(uCommon::Write_File(Name, uWrite_Door::TKind::Other,
                                    uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), "new", nullptr));
    EXPECT_EQ(TestSupport::Read_Bytes(Other_Name), QByteArray("new"));
}

// Under a file-size limit (ulimit -f) a write past it fails with the system's reason and the
// program goes on; the programs it starts still get the signal's default, as from a shell.
TEST(WriteFile, TheFileSizeLimitFailsTheWriteAndLeavesChildrenTheDefault)
{
    uCommon::Survive_File_Size_Limit();
    QTemporaryDir Dir;
    const QString Name = Dir.path() + QStringLiteral("/file.po");
    rlimit Kept{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Kept), 0);
    rlimit Limit = Kept;
    Limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Limit), 0);
    QString Reason;
    const bool Written = uCommon::Write_File(Name, uWrite_Door::TKind::Other,
                                             uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User),
                                             QByteArray(8192, 'x'), &Reason);
    ::setrlimit(RLIMIT_FSIZE, &Kept);
    EXPECT_FALSE(Written);
    EXPECT_EQ(Reason, QString::fromLocal8Bit(std::generic_category().message(EFBIG)));
    EXPECT_FALSE(QFile::exists(Name));

    QStringList Output;
    ASSERT_TRUE(uConsole::Run_Console(QStringLiteral("sh"),
                                      {QStringLiteral("-c"), QStringLiteral("exec grep '^SigIgn:' /proc/self/status")},
                                      &Output));
    ASSERT_EQ(Output.size(), 1);
    bool Hex = false;
    const qulonglong Ignored = Output.first().section(u'\t', 1).trimmed().toULongLong(&Hex, 16);
    ASSERT_TRUE(Hex) << Output.first().toStdString();
    EXPECT_EQ(Ignored & (1ULL << (SIGXFSZ - 1)), 0U) << "a child starts with SIGXFSZ ignored";
}

TEST(WriteFile, OtherFailuresGiveTheSystemsReason)
{
    QTemporaryDir Dir;
    const QString Folder = Dir.path() + u'/';
    QString Reason;
    EXPECT_FALSE(uCommon::Write_File(Folder + QStringLiteral("missing/file.po"), uWrite_Door::TKind::Other,
                                     uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), "x", &Reason));
    EXPECT_EQ(Reason, QString::fromLocal8Bit(std::generic_category().message(ENOENT)));
    EXPECT_FALSE(uCommon::Copy_File(Folder + QStringLiteral("none.po"), Folder + QStringLiteral("file.po"),
                                    uWrite_Door::TKind::Other,
                                    uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), &Reason));
    EXPECT_FALSE(Reason.isEmpty());
    EXPECT_FALSE(QFile::exists(Folder + QStringLiteral("file.po")));
}
}

namespace {
// The content hash of a file is the same whether the bytes come whole, from the file or in pieces
// of any size (the reader, the writer and the watch on outside changes each cut them their own
// way), and a changed byte or length changes it.
TEST(ContentHash, TheSameBytesGiveTheSameHashHoweverTheyAreCut)
{
    QByteArray Bytes(3 * 4096 + 123, Qt::Uninitialized);
    for (qsizetype I = 0; I < Bytes.size(); ++I)
        Bytes[I] = char(I * 7 % 251);
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("file.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, Bytes));
    const QByteArray Whole = uCommon::Content_Hash(Bytes);
    EXPECT_EQ(uCommon::File_Content_Hash(Name), Whole);
    for (const qsizetype Piece : {1, 7, 4095, 4096, 4097, 10000}) {
        SCOPED_TRACE(Piece);
        uCommon::TContent_Hash Hash;
        for (qsizetype At = 0; At < Bytes.size(); At += Piece)
            Hash.Add(QByteArrayView(Bytes).sliced(At, qMin(Piece, Bytes.size() - At)));
        EXPECT_EQ(Hash.Result(), Whole);
    }
    QByteArray Changed = Bytes;
    Changed[5000] = char(Changed[5000] + 1);
    EXPECT_NE(uCommon::Content_Hash(Changed), Whole);
    EXPECT_NE(uCommon::Content_Hash(Bytes + '\0'), Whole);
    EXPECT_NE(uCommon::Content_Hash(QByteArray()), uCommon::Content_Hash(QByteArray(1, '\0')));
}
}

namespace {
// Every way of writing a file, each writing New (Move_File a file made in Dir beside the target,
// Copy_File the file Source).
struct TWriter {
    const char *Name;
    std::function<bool(const QString &Target, uWrite_Door::TKind Kind, const uCommon::TBase &Base, QString *Reason)>
        Write;
    bool Write_Unread(const QString &Target, uWrite_Door::TKind Kind, QString *Reason) const
    {
        return Write(Target, Kind, uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), Reason);
    }
};
QList<TWriter> Every_Writer(const QTemporaryDir &Dir, const QString &Source, const QByteArray &New)
{
    using uWrite_Door::TKind;
    return {
        {"Write_File", [New](const QString &T, TKind K, const uCommon::TBase &B,
                             QString *R) { return uCommon::Write_File(T, K, B, New, R); }},
        {"Write_File_In_Pieces",
         [New](const QString &T, TKind K, const uCommon::TBase &B, QString *R) {
             return uCommon::Write_File_In_Pieces(
                 T, K, B, [&](const auto &Put) { Put(New); }, R);
         }},
        {"Copy_File", [Source](const QString &T, TKind K, const uCommon::TBase &B,
                               QString *R) { return uCommon::Copy_File(Source, T, K, B, R); }},
        {"Move_File",
         [Made = Dir.filePath(QStringLiteral("made.po")), New](const QString &T, TKind K, const uCommon::TBase &B,
                                                               QString *R) {
             return TestSupport::Write_Bytes(Made, New) && uCommon::Move_File(Made, T, K, B, R);
         }},
    };
}

// Every way of writing a file passes the door: with a file held open as a memory (a registration of
// the test's own), each writer refuses every name that reaches it unless it writes a memory, says
// why in the door's words, and leaves the bytes; a sealed file takes no write at all. A hard link
// written through stays one file; a symbolic link stays a link.
TEST(WriteFile, EveryWriterPassesTheDoor)
{
    using uWrite_Door::TKind;
    QTemporaryDir Dir;
    const QString Held = Dir.filePath(QStringLiteral("memory.po"));
    const QString Symbolic = Dir.filePath(QStringLiteral("link.po"));
    const QString Hard = Dir.filePath(QStringLiteral("hard.po"));
    const QString Source = Dir.filePath(QStringLiteral("source.po"));
    const QByteArray Old("old\n"), New("new\n");
    ASSERT_TRUE(TestSupport::Write_Bytes(Source, New));
    const QList<TWriter> Writers = Every_Writer(Dir, Source, New);
    uWrite_Door::THold Hold;
    for (const bool Sealed : {false, true}) {
        Hold.Set({{Held, TKind::Memory, Sealed ? QStringLiteral("Sealed.|Can not save the file:") : QString()}});
        for (const TWriter &W : Writers) {
            for (const QString &Target : {Held, Symbolic, Hard}) {
                for (const TKind Kind : {TKind::Catalog, TKind::Template, TKind::Other, TKind::Memory}) {
                    SCOPED_TRACE(std::string(W.Name) + " over " + QFileInfo(Target).fileName().toStdString() +
                                 " as kind " + std::to_string(int(Kind)) + (Sealed ? ", sealed" : ""));
                    for (const QString &Name : {Held, Symbolic, Hard})
                        QFile::remove(Name);
                    ASSERT_TRUE(TestSupport::Write_Bytes(Held, Old));
                    ASSERT_TRUE(QFile::link(Held, Symbolic));
                    ASSERT_EQ(::link(QFile::encodeName(Held).constData(), QFile::encodeName(Hard).constData()), 0);
                    QString Reason;
                    const bool Allowed = Kind == TKind::Memory && !Sealed;
                    EXPECT_EQ(W.Write_Unread(Target, Kind, &Reason), Allowed) << Reason.toStdString();
                    EXPECT_EQ(TestSupport::Read_Bytes(Held), Allowed ? New : Old);
                    EXPECT_EQ(TestSupport::Read_Bytes(Hard), TestSupport::Read_Bytes(Held)) << "one file";
                    EXPECT_TRUE(QFileInfo(Symbolic).isSymLink());
                    if (!Allowed) {
                        const QString Said = uCommon::Write_Failure_Text(Target, Reason);
                        EXPECT_TRUE(Sealed ? Said.startsWith(QStringLiteral("Sealed.|"))
                                           : Said.contains(QStringLiteral("can not replace the open translation memory")))
                            << Said.toStdString();
                    }
                }
            }
        }
    }
    // Gone with its registration: the file takes any write again.
    Hold.Set({});
    QString Reason;
    EXPECT_TRUE(uCommon::Write_File(Held, TKind::Other, uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User),
                                    New, &Reason))
        << Reason.toStdString();
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tarnelo")), QStringList());
}

// A symbolic link whose file is not there yet (an output kept in a build folder) is followed by
// every writer: the file is made where the link points and the link stays. Move_File put the file
// in the link's place, the link gone and nothing where it pointed.
TEST(WriteFile, EveryWriterFollowsALinkToAFileNotThereYet)
{
    QTemporaryDir Dir;
    const QString Source = Dir.filePath(QStringLiteral("source.po"));
    const QByteArray New("new\n");
    ASSERT_TRUE(TestSupport::Write_Bytes(Source, New));
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("build")));
    const QString Link = Dir.filePath(QStringLiteral("out.pot"));
    const QString Pointed = Dir.filePath(QStringLiteral("build/out.pot"));
    ASSERT_TRUE(QFile::link(QStringLiteral("build/out.pot"), Link));
    for (const TWriter &W : Every_Writer(Dir, Source, New)) {
        SCOPED_TRACE(W.Name);
        QFile::remove(Pointed);
        QString Reason;
        EXPECT_TRUE(W.Write_Unread(Link, uWrite_Door::TKind::Other, &Reason)) << Reason.toStdString();
        EXPECT_TRUE(QFileInfo(Link).isSymLink());
        EXPECT_EQ(TestSupport::Read_Bytes(Pointed), New);
    }
}

// Every writer checks what its bytes were made from: a file another program changed since the
// reading (or made where the reader found none) keeps that program's bytes, under any name that
// reaches it, and the refusal says so; a file as read, one gone since, and a writer that read
// nothing are written; a sealed reading takes no write at all.
TEST(WriteFile, EveryWriterKeepsAChangeMadeSinceTheReading)
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath(QStringLiteral("read.po"));
    const QString Link = Dir.filePath(QStringLiteral("link.po"));
    const QString Source = Dir.filePath(QStringLiteral("source.po"));
    const QByteArray Read("as read\n"), Theirs("another program's\n"), New("new\n");
    ASSERT_TRUE(TestSupport::Write_Bytes(Source, New));
    ASSERT_TRUE(QFile::link(File, Link));
    const uCommon::TBase As_Read = uCommon::TBase::Read(File, uCommon::Content_Hash(Read));
    struct TCase {
        const char *Name;
        std::optional<QByteArray> Meanwhile;  // what the file holds when written; none: gone
        uCommon::TBase Base;
        const char *Said;  // in the refusal; null: written
    };
    const TCase Cases[] = {
        {"unchanged", Read, As_Read, nullptr},
        {"changed by another program", Theirs, As_Read, "changed by another program since it was read"},
        {"deleted since", std::nullopt, As_Read, nullptr},
        {"written without a reading", Theirs, uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), nullptr},
        {"a reading of another file", Theirs, uCommon::TBase::Read(Source, uCommon::Content_Hash(Read)), nullptr},
        {"sealed", Read, uCommon::TBase::Read(File, {}, QStringLiteral("Sealed.|Can not save the file:")), "Sealed.|"},
        // An empty hash is no "unread": the reader found no file there, and one there now is another's.
        {"read as no file, made since", Theirs, uCommon::TBase::Read(File, {}), "changed by another program since"},
        {"read as no file, still none", std::nullopt, uCommon::TBase::Read(File, {}), nullptr},
    };
    for (const TWriter &W : Every_Writer(Dir, Source, New))
        for (const TCase &C : Cases)
            for (const QString &Target : {File, Link}) {
                SCOPED_TRACE(std::string(W.Name) + ", " + C.Name + ", through " +
                             QFileInfo(Target).fileName().toStdString());
                QFile::remove(File);
                if (C.Meanwhile) {
                    ASSERT_TRUE(TestSupport::Write_Bytes(File, *C.Meanwhile));
                }
                QString Reason;
                EXPECT_EQ(W.Write(Target, uWrite_Door::TKind::Other, C.Base, &Reason), !C.Said) << Reason.toStdString();
                EXPECT_EQ(TestSupport::Read_Bytes(File), C.Said ? *C.Meanwhile : New);
                if (C.Said) {
                    EXPECT_TRUE(uCommon::Write_Failure_Text(Target, Reason).contains(QString::fromUtf8(C.Said)))
                        << Reason.toStdString();
                }
                EXPECT_TRUE(QFileInfo(Link).isSymLink());
            }
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tarnelo")), QStringList());
}
}

namespace {
// A pipe, a folder and a link to a pipe in the place of a file: every writer refuses each with its
// reason at once and leaves it as it was; the reader's open and the content hash refuse it too, and
// nothing waits for the other end of the pipe.
TEST(WriteFile, WhatIsNoRegularFileIsRefusedWithItsReasonWithoutWaiting)
{
    QTemporaryDir Dir;
    const QString Pipe = Dir.filePath(QStringLiteral("pipe.po")), Folder = Dir.filePath(QStringLiteral("folder.po")),
                  Link = Dir.filePath(QStringLiteral("link.po")), Source = Dir.filePath(QStringLiteral("source.po"));
    const QByteArray New("new\n");
    ASSERT_TRUE(TestSupport::Write_Bytes(Source, New));
    ASSERT_TRUE(TestSupport::Make_Pipe(Pipe));
    ASSERT_TRUE(QDir().mkpath(Folder));
    ASSERT_TRUE(QFile::link(Pipe, Link));
    const QString Pipe_Reason = QStringLiteral("It is a pipe, a socket or a device, not a file.");
    const QString Folder_Reason = QString::fromLocal8Bit(std::generic_category().message(EISDIR));
    const struct {
        QString Name;
        QString Reason;
    } Names[] = {{Pipe, Pipe_Reason}, {Link, Pipe_Reason}, {Folder, Folder_Reason}};
    const TestSupport::TPipe_Watch Watch(Pipe);
    for (const auto &N : Names) {
        SCOPED_TRACE(N.Name.toStdString());
        EXPECT_EQ(uCommon::Not_Regular_File_Reason(N.Name).toStdString(), N.Reason.toStdString());
        QFile In(N.Name);
        QString Reason;
        EXPECT_FALSE(uCommon::Open_Regular_File(In, &Reason));
        EXPECT_EQ(Reason.toStdString(), N.Reason.toStdString());
        EXPECT_FALSE(In.isOpen());
        EXPECT_TRUE(uCommon::File_Content_Hash(N.Name).isEmpty());
        for (const TWriter &W : Every_Writer(Dir, Source, New)) {
            SCOPED_TRACE(W.Name);
            const uCommon::TBase Bases[] = {uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User),
                                            uCommon::TBase::Read(N.Name, uCommon::Content_Hash("old\n"))};
            for (const uCommon::TBase &Base : Bases) {
                Reason.clear();
                EXPECT_FALSE(W.Write(N.Name, uWrite_Door::TKind::Other, Base, &Reason));
                EXPECT_EQ(Reason.toStdString(), N.Reason.toStdString());
            }
        }
        // Copied from: the source is refused the same way.
        Reason.clear();
        EXPECT_FALSE(uCommon::Copy_File(N.Name, Dir.filePath(QStringLiteral("copy.po")), uWrite_Door::TKind::Other,
                                        uCommon::TBase::Unread(uCommon::TBase::TUnread::Copy_Of_Another_File),
                                        &Reason));
        EXPECT_EQ(Reason.toStdString(), N.Reason.toStdString());
    }
    EXPECT_FALSE(Watch.Waited()) << "something waited on the pipe";
    struct stat Info;
    EXPECT_TRUE(::stat(QFile::encodeName(Pipe).constData(), &Info) == 0 && S_ISFIFO(Info.st_mode));
    EXPECT_TRUE(QFileInfo(Link).isSymLink());
    EXPECT_TRUE(QFileInfo(Folder).isDir());
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("copy.po"))));
    // A regular file opens for reading as ever.
    QFile In(Source);
    ASSERT_TRUE(uCommon::Open_Regular_File(In));
    EXPECT_EQ(In.readAll(), New);
}
}
