// A folder on a disk with little room, for tests of writing onto a full disk: a small tmpfs mounted
// for the test (the tests run as root). Where mounting is refused, this process's file-size limit
// stands in for the room left, so the tests still run (TARNELO_TEST_NO_MOUNT=1 forces that way).
#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <climits>
#include <csignal>
#include <cstring>
#include <system_error>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

namespace TestSupport {

class TSmall_Disk {
public:
    explicit TSmall_Disk(qint64 Size = 1 << 20)
    {
        if (!Dir.isValid() || qEnvironmentVariable("TARNELO_TEST_NO_MOUNT") == QLatin1String("1"))
            return;
        const QByteArray Path = QFile::encodeName(Dir.path());
        const QByteArray Data = "size=" + QByteArray::number(Size);
        if (Path.size() >= PATH_MAX || ::mount("tmpfs", Path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, Data.data()) != 0)
            return;
        std::strcpy(Mounted_At(), Path.constData());
        // A test that dies takes its mount with it.
        for (const int Signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGINT, SIGTERM})
            std::signal(Signal, &Unmount_And_Die);
    }

    ~TSmall_Disk()
    {
        Make_Room();
        if (Mounted())
            ::umount2(Mounted_At(), MNT_DETACH);
        Mounted_At()[0] = '\0';
    }

    TSmall_Disk(const TSmall_Disk &) = delete;
    TSmall_Disk &operator=(const TSmall_Disk &) = delete;

    bool Valid() const { return Dir.isValid(); }
    bool Mounted() const { return Mounted_At()[0] != '\0'; }
    // The folder on the small disk, ending with "/".
    QString Folder() const { return Dir.path() + u'/'; }

    // Leaves Bytes (whole pages) of room for the next file written: a filler file takes the rest of
    // the tmpfs, or the file-size limit becomes Bytes.
    bool Leave_Room(qint64 Bytes)
    {
        Make_Room();
        if (!Mounted()) {
            std::signal(SIGXFSZ, SIG_IGN);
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

    static char *Mounted_At()
    {
        static char Path[PATH_MAX] = {};
        return Path;
    }
    static void Unmount_And_Die(int Signal)
    {
        if (Mounted_At()[0] != '\0')
            ::umount2(Mounted_At(), MNT_DETACH);
        std::signal(Signal, SIG_DFL);
        std::raise(Signal);
    }

    QTemporaryDir Dir;
    rlimit Kept_Limit{};
    bool Limited = false;
};

}  // namespace TestSupport
