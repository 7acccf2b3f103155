// SIGTERM and SIGHUP (a logout, a kill) reach the program as a Qt signal in the main loop, so the
// program can end the way its own Exit command ends it instead of dying where it stands. A program
// whose main loop does not get there in time (a long layout) still ends: when the loop has not
// answered Grace_Seconds after the first request, the program dies where it stands after all, and
// its children with it.
#pragma once
#include <QObject>

#include <memory>

class QSocketNotifier;

class TTermination_Watch : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned Grace_Seconds = 4;
    // Takes over SIGTERM and SIGHUP (and SIGALRM, for the grace) for its lifetime; the previous
    // handlers come back after it.
    explicit TTermination_Watch(QObject *Parent = nullptr);
    ~TTermination_Watch() override;

signals:
    // One of the signals arrived; emitted in the main loop, once per arrival.
    void Requested(int Signal_Number);

private:
    void Read_Pending();
    std::unique_ptr<QSocketNotifier> FNotifier;
};
