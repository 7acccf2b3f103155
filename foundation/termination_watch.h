// SIGTERM and SIGHUP (a logout, a kill) reach the program as a Qt signal in the main loop, so the
// program can end the way its own Exit command ends it instead of dying where it stands. With a
// grace, a program that does not get there in time (its main loop held by a long layout) still
// ends: unless End_Grace was called Grace_Seconds after the first request, it dies where it stands
// after all, and the system ends its children with it.
#pragma once
#include <QObject>

#include <memory>

class QSocketNotifier;

class TTermination_Watch : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned Grace_Seconds = 4;
    // Takes over SIGTERM and SIGHUP (and SIGALRM, with a grace) for its lifetime; the previous
    // handlers come back after it.
    explicit TTermination_Watch(bool End_After_Grace = false, QObject *Parent = nullptr);
    ~TTermination_Watch() override;
    // The program has reached its own end: what it still does runs to its end.
    void End_Grace();
    // One of the signals arrived while a watch was there: the program is ending. True from the
    // signal's own moment, before the main loop hears of it, so a long step that holds the loop
    // (a layout, a check, a read) sees it and gives way; any thread may ask.
    static bool End_Asked();

signals:
    // One of the signals arrived; emitted in the main loop, once per arrival.
    void Requested(int Signal_Number);

private:
    void Read_Pending();
    std::unique_ptr<QSocketNotifier> FNotifier;
};
