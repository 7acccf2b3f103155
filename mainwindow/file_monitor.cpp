// TFileMonitor: a one-second poll of the watched file's modification time.
#include "mainwindow/file_monitor.h"

#include "foundation/file_utils.h"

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
    Reset();
}

void TFileMonitor::SetFileName(const QString &FileName, const TStamp &Known)
{
    FFileName = FileName;
    FKnown = Known;
    FSeen_Hash = Known.Hash;
    FFileTime = GetFileTime();
}

void TFileMonitor::Reset(const QByteArray &Written_Hash)
{
    FKnown = Stamp_Of(FFileName);
    if (FKnown.Size >= 0)
        FKnown.Hash = Written_Hash.isEmpty() ? uCommon::File_Content_Hash(FFileName) : Written_Hash;
    FSeen_Hash = FKnown.Hash;
    FFileTime = FKnown.Time;
}

void TFileMonitor::Mark_Seen()
{
    FFileTime = GetFileTime();
    FSeen_Hash = FFileTime != 0 ? uCommon::File_Content_Hash(FFileName) : QByteArray();
}

bool TFileMonitor::Changed_Since_Reset() const
{
    if (FFileName.trimmed().isEmpty())
        return false;
    const TStamp Now = Stamp_Of(FFileName);
    if (Now.Size != FKnown.Size)
        return true;
    if (Now.Size < 0)
        return false;
    if (FKnown.Hash.isEmpty())
        return Now.Time != FKnown.Time;
    // A copy that kept the size and time (cp -p, a sync tool) shows only in the bytes, and a new
    // time over the same bytes (touch, a checkout) is no change. A file that cannot be read now
    // has only its time to tell.
    const QByteArray Hash = uCommon::File_Content_Hash(FFileName);
    return Hash.isEmpty() ? Now.Time != FKnown.Time : Hash != FKnown.Hash;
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
    return {qint64(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec, qint64(Info.st_size), {}};
}

qint64 TFileMonitor::GetFileTime() const { return Stamp_Of(FFileName).Time; }

void TFileMonitor::TimerTick()
{
    const qint64 Time = GetFileTime();
    if (Time == FFileTime)
        return;
    FFileTime = Time;
    // Only a new time is read for its bytes: the poll stays a stat while nothing happens.
    const QByteArray Hash = Time != 0 ? uCommon::File_Content_Hash(FFileName) : QByteArray();
    if (!Hash.isEmpty() && Hash == FSeen_Hash)
        return;
    FSeen_Hash = Hash;
    if (FOnChange)
        FOnChange(this);
}
