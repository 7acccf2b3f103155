// A named pipe put where the program looks for a file, and a watch that sets free whoever opens it
// and is left waiting for a writer: a test asserts that nobody had to be set free, where a reader
// that waits on the pipe would otherwise hang the test for good.
#pragma once
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

class TPipe_Watch {
public:
    // Makes the pipe at Path (whatever stood there goes); after Patience, every reader waiting on it
    // gets an end of file.
    explicit TPipe_Watch(const QString &Path, std::chrono::seconds Patience = std::chrono::seconds(15))
        : FPath(QFile::encodeName(Path))
    {
        QFile::remove(Path);
        FMade = ::mkfifo(FPath.constData(), 0600) == 0;
        FWatch = std::thread([this, Patience] {
            std::unique_lock Lock(FMutex);
            if (FStop_Asked.wait_for(Lock, Patience, [this] { return FStop; }))
                return;
            // A writer opened without waiting succeeds only while a reader waits; closed at once, it
            // ends that reader's read.
            while (!FStop) {
                const int Writer = ::open(FPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (Writer >= 0) {
                    FFreed = true;
                    ::close(Writer);
                }
                FStop_Asked.wait_for(Lock, std::chrono::milliseconds(50), [this] { return FStop; });
            }
        });
    }
    ~TPipe_Watch()
    {
        {
            std::lock_guard Lock(FMutex);
            FStop = true;
        }
        FStop_Asked.notify_all();
        FWatch.join();
        ::unlink(FPath.constData());
    }
    TPipe_Watch(const TPipe_Watch &) = delete;
    TPipe_Watch &operator=(const TPipe_Watch &) = delete;

    bool Made() const { return FMade; }
    // Whether a reader had to be set free: the code under test waited on the pipe.
    bool Freed_A_Reader() const { return FFreed; }

private:
    QByteArray FPath;
    bool FMade = false;
    std::atomic<bool> FFreed = false;
    std::mutex FMutex;
    std::condition_variable FStop_Asked;
    bool FStop = false;
    std::thread FWatch;
};

}  // namespace TestSupport
