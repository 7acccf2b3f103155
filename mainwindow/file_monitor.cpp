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

void TFileMonitor::SetFileName(const QString &FileName) { SetFileName(FileName, Stamp_Of(FileName)); }

void TFileMonitor::SetFileName(const QString &FileName, const TStamp &Known)
{
    FFileName = FileName;
    FKnown = Known;
    FFileTime = GetFileTime();
}

void TFileMonitor::Reset()
{
    FKnown = Stamp_Of(FFileName);
    FFileTime = FKnown.Time;
}

bool TFileMonitor::Changed_Since_Reset() const
{
    return !FFileName.trimmed().isEmpty() && Stamp_Of(FFileName) != FKnown;
}

TFileMonitor::TStamp TFileMonitor::Stamp_Of(const QString &FileName)
{
    if (FileName.trimmed().isEmpty())
        return {};
    // A plain stat: the file is never opened, so a writer holding it is not disturbed, and the
    // full resolution tells apart two writes within the same second.
    struct stat Info;
    if (::stat(QFile::encodeName(FileName).constData(), &Info) != 0)
        return {};
    return {qint64(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec, qint64(Info.st_size)};
}

qint64 TFileMonitor::GetFileTime() const { return Stamp_Of(FFileName).Time; }

void TFileMonitor::TimerTick()
{
    const qint64 Time = GetFileTime();
    if (Time == FFileTime)
        return;
    FFileTime = Time;
    if (FOnChange)
        FOnChange(this);
}
