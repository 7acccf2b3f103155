// A named pipe in place of a file, and a watch that keeps a test from hanging on it. Held around the
// steps that meet the pipe: whatever still waits on it after the bound (an open for reading waits
// for a writer, one for writing for a reader) is let go by opening both ends for a moment, and the
// watch says it had to.
#pragma once
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

// Makes a named pipe at Path; false when it could not be made.
inline bool Make_Pipe(const QString &Path) { return ::mkfifo(QFile::encodeName(Path).constData(), 0600) == 0; }

class TPipe_Watch {
public:
    explicit TPipe_Watch(const QString &Path, std::chrono::milliseconds Bound = std::chrono::seconds(15))
        : FPath(QFile::encodeName(Path)), FBound(Bound)
    {
        // A writer let go finds no reader: the write fails instead of ending the test program.
        std::signal(SIGPIPE, SIG_IGN);
        FWatcher = std::thread([this] { Watch(); });
    }
    ~TPipe_Watch()
    {
        {
            const std::lock_guard Lock(FMutex);
            FDone = true;
        }
        FWake.notify_all();
        if (FWatcher.joinable())
            FWatcher.join();
    }
    TPipe_Watch(const TPipe_Watch &) = delete;
    TPipe_Watch &operator=(const TPipe_Watch &) = delete;

    // Something waited on the pipe past the bound and was let go.
    bool Waited() const { return FWaited; }

private:
    void Watch()
    {
        std::unique_lock Lock(FMutex);
        if (FWake.wait_for(Lock, FBound, [this] { return FDone; }))
            return;
        // Both ends, without waiting: a reader waiting for a writer and a writer waiting for a reader
        // both go on, and find the pipe closed at once.
        while (!FDone) {
            const int Handle = ::open(FPath.constData(), O_RDWR | O_NONBLOCK);
            if (Handle >= 0) {
                FWaited = true;
                char Drain[4096];
                while (::read(Handle, Drain, sizeof Drain) > 0) {}
                ::close(Handle);
            }
            FWake.wait_for(Lock, std::chrono::milliseconds(50), [this] { return FDone; });
        }
    }

    QByteArray FPath;
    std::chrono::milliseconds FBound;
    std::atomic<bool> FWaited{false};
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FDone = false;
    std::thread FWatcher;
};

// A named pipe made where the program looks for a file (whatever stood there goes), watched as
// above, and taken away again at the end.
class TPipe_In_Place {
public:
    explicit TPipe_In_Place(const QString &Path, std::chrono::milliseconds Bound = std::chrono::seconds(15))
        : FPath(Path), FMade((QFile::remove(Path), Make_Pipe(Path))), FWatch(Path, Bound)
    {
    }
    ~TPipe_In_Place() { QFile::remove(FPath); }
    TPipe_In_Place(const TPipe_In_Place &) = delete;
    TPipe_In_Place &operator=(const TPipe_In_Place &) = delete;

    bool Made() const { return FMade; }
    // Whether whoever opened the pipe had to be set free: the code under test waited on it.
    bool Freed_A_Reader() const { return FWatch.Waited(); }

private:
    QString FPath;
    bool FMade;
    TPipe_Watch FWatch;
};

}  // namespace TestSupport
