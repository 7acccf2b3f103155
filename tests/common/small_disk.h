// A folder on a disk with little room, for tests of writing onto a full disk: a small tmpfs mounted
// for the test (the tests run as root). Where mounting is refused, this process's file-size limit
// stands in for the room left, so the tests still run (TARNELO_TEST_NO_MOUNT=1 forces that way).
// The mount goes however the test ends: a watchdog process of its own unmounts it when this
// process is gone, killed included.
#pragma once
#include "foundation/file_utils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <system_error>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace TestSupport {

class TSmall_Disk {
public:
    explicit TSmall_Disk(qint64 Size = 1 << 20)
    {
        if (!Dir.isValid() || qEnvironmentVariable("TARNELO_TEST_NO_MOUNT") == QLatin1String("1"))
            return;
        Path = QFile::encodeName(Dir.path());
        const QByteArray Data = "size=" + QByteArray::number(Size);
        if (::mount("tmpfs", Path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, Data.data()) != 0)
            return;
        Is_Mounted = true;
        // The programs the test starts do not hold the pipe open.
        int Pipe[2];
        if (::pipe2(Pipe, O_CLOEXEC) != 0)
            return;
        Watchdog = ::fork();
        if (Watchdog == 0) {
            // Out of the test's process group, so what ends the test leaves it, and holding none of
            // its files; the pipe closes when the test ends in any way, and only then it unmounts.
            ::setsid();
            ::dup2(Pipe[0], STDIN_FILENO);
            ::close_range(STDIN_FILENO + 1, ~0U, 0);
            char Byte;
            while (::read(STDIN_FILENO, &Byte, 1) > 0) {
            }
            ::umount2(Path.constData(), MNT_DETACH);
            ::rmdir(Path.constData());
            ::_exit(0);
        }
        ::close(Pipe[0]);
        Watchdog_Pipe = Pipe[1];
    }

    ~TSmall_Disk()
    {
        Make_Room();
        if (Is_Mounted)
            ::umount2(Path.constData(), MNT_DETACH);
        if (Watchdog_Pipe >= 0)
            ::close(Watchdog_Pipe);
        if (Watchdog > 0)
            ::waitpid(Watchdog, nullptr, 0);
    }

    TSmall_Disk(const TSmall_Disk &) = delete;
    TSmall_Disk &operator=(const TSmall_Disk &) = delete;

    bool Valid() const { return Dir.isValid(); }
    bool Mounted() const { return Is_Mounted; }
    // The folder on the small disk, ending with "/".
    QString Folder() const { return Dir.path() + u'/'; }

    // Leaves Bytes (whole pages) of room for the next file written: a filler file takes the rest of
    // the tmpfs, or the file-size limit becomes Bytes.
    bool Leave_Room(qint64 Bytes)
    {
        Make_Room();
        if (!Mounted()) {
            // As the program itself: a write past the limit fails instead of ending the process.
            uCommon::Survive_File_Size_Limit();
            if (::getrlimit(RLIMIT_FSIZE, &Kept_Limit) != 0)
                return false;
            rlimit Limit = Kept_Limit;
            Limit.rlim_cur = rlim_t(Bytes);
            Limited = ::setrlimit(RLIMIT_FSIZE, &Limit) == 0;
            return Limited;
        }
        QFile Filler(Filler_Name());
        if (!Filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray Page(4096, 'x');
        for (qint64 Free = Room(); Free > Bytes; Free = Room())
            if (Filler.write(Page) != Page.size() || !Filler.flush())
                return false;
        return Room() == Bytes;
    }

    void Make_Room()
    {
        QFile::remove(Filler_Name());
        if (Limited)
            ::setrlimit(RLIMIT_FSIZE, &Kept_Limit);
        Limited = false;
    }

    // What the system says when a write finds no room.
    QString Full_Reason() const
    {
        return QString::fromLocal8Bit(std::generic_category().message(Mounted() ? ENOSPC : EFBIG));
    }

    // The folder's names, the filler left out.
    QStringList Names(const QString &Sub = QString()) const
    {
        QStringList List = QDir(Folder() + Sub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        List.removeOne(QStringLiteral(".filler"));
        return List;
    }

private:
    qint64 Room() const
    {
        struct statvfs S {};
        if (::statvfs(QFile::encodeName(Dir.path()).constData(), &S) != 0)
            return -1;
        return qint64(S.f_bavail) * qint64(S.f_frsize);
    }
    QString Filler_Name() const { return Folder() + QStringLiteral(".filler"); }

    QTemporaryDir Dir;
    QByteArray Path;
    bool Is_Mounted = false;
    pid_t Watchdog = -1;
    int Watchdog_Pipe = -1;
    rlimit Kept_Limit{};
    bool Limited = false;
};

}  // namespace TestSupport
