// TFileMonitor: watches the open catalog file for changes made by other programs by polling its
// modification time once a second on the main thread. A new time is a change only when the bytes
// changed too (a touch, a checkout of the same bytes, is none). Before a save the program also
// compares the bytes: a copy that keeps the file's size and time changes nothing else.
#pragma once
#include <QByteArray>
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

    // The modification time (as GetFileTime) and size of a file; -1 for the size of one not there.
    // Hash: uCommon::Content_Hash of its bytes, empty when not known.
    struct TStamp {
        qint64 Time = 0;
        qint64 Size = -1;
        QByteArray Hash;
        bool operator==(const TStamp &) const = default;
    };
    // The time and size, without the hash (the file is not opened).
    static TStamp Stamp_Of(const QString &FileName);

    // Stores the name and takes the file's present state as the known one (no event).
    void SetFileName(const QString &FileName);
    // The same with the file's state as it was read: time and size taken before the read (so a
    // write during a long load still counts as a change), the hash of the bytes read.
    void SetFileName(const QString &FileName, const TStamp &Known);
    QString FileName() const { return FFileName; }
    // Takes the file's present state as the known one (no event); after the program's own writes.
    // Written_Hash: the hash of the bytes just written; empty reads the file for it.
    void Reset(const QByteArray &Written_Hash = {});
    // True when the watched file is no longer what it was at the last SetFileName or Reset (the
    // load, the last save or reload): its size differs, or its bytes do (read and hashed now when
    // the size agrees, so this costs a read of the file). The poll does not change what this
    // compares with, so a change it reported still counts until the next Reset.
    bool Changed_Since_Reset() const;
    // The poll takes the file as it is now as seen without reporting it: the user has just been
    // asked about this change. What Changed_Since_Reset compares with stays.
    void Mark_Seen();
    void SetOnChange(TNotifyEvent Event) { FOnChange = std::move(Event); }
    // The modification time in nanoseconds since the epoch, read without opening the file;
    // 0 with no name, for a missing file, or when it cannot be read.
    qint64 GetFileTime() const;
    qint64 FileTime() const { return FFileTime; }
    // One poll: fires OnChange when the time differs from the known one and the bytes differ from
    // those last seen.
    void TimerTick();
    QTimer *Timer() const { return FTimer; }

private:
    QTimer *FTimer = nullptr;  // owned through the parent link
    QString FFileName;
    qint64 FFileTime = 0;
    TStamp FKnown;        // as loaded or last saved
    QByteArray FSeen_Hash;  // the bytes the poll last took as seen; empty when not known
    TNotifyEvent FOnChange;
};
