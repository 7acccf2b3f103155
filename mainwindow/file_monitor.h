// TFileMonitor: watches the open catalog file for changes made by other programs by polling its
// modification time once a second on the main thread.
#pragma once
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

class TFileMonitor : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TFileMonitor *Sender)>;

    explicit TFileMonitor(QObject *Owner = nullptr);
    ~TFileMonitor() override;

    // Stores the name and takes the file's present time as the known one (no event).
    void SetFileName(const QString &FileName);
    QString FileName() const { return FFileName; }
    // Takes the file's present time as the known one (no event); after the program's own writes.
    void Reset();
    void SetOnChange(TNotifyEvent Event) { FOnChange = std::move(Event); }
    // The modification time in nanoseconds since the epoch, read without opening the file;
    // 0 with no name, for a missing file, or when it cannot be read.
    qint64 GetFileTime() const;
    qint64 FileTime() const { return FFileTime; }
    // One poll: fires OnChange when the time differs from the known one.
    void TimerTick();
    QTimer *Timer() const { return FTimer; }

private:
    QTimer *FTimer = nullptr;  // owned through the parent link
    QString FFileName;
    qint64 FFileTime = 0;
    TNotifyEvent FOnChange;
};
