// TFileMonitor: a one-second poll of the watched file's modification time.
#include "mainwindow/file_monitor.h"

#include <QFile>
#include <QTimer>

#include <sys/stat.h>

TFileMonitor::TFileMonitor(QObject *Owner) : QObject(Owner), FTimer(new QTimer(this))
{
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, &TFileMonitor::TimerTick);
    FTimer->start();
}

TFileMonitor::~TFileMonitor() = default;

void TFileMonitor::SetFileName(const QString &FileName)
{
    FFileName = FileName;
    FFileTime = GetFileTime();
}

void TFileMonitor::Reset() { FFileTime = GetFileTime(); }

qint64 TFileMonitor::GetFileTime() const
{
    if (FFileName.trimmed().isEmpty())
        return 0;
    // A plain stat: the file is never opened, so a writer holding it is not disturbed, and the
    // full resolution tells apart two writes within the same second.
    struct stat Info;
    if (::stat(QFile::encodeName(FFileName).constData(), &Info) != 0)
        return 0;
    return qint64(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec;
}

void TFileMonitor::TimerTick()
{
    const qint64 Time = GetFileTime();
    if (Time == FFileTime)
        return;
    FFileTime = Time;
    if (FOnChange)
        FOnChange(this);
}
