// SIGTERM and SIGHUP (a logout, a kill) reach the program as a Qt signal in the main loop, so the
// program can end the way its own Exit command ends it instead of dying where it stands.
#pragma once
#include <QObject>

#include <memory>

class QSocketNotifier;

class TTermination_Watch : public QObject {
    Q_OBJECT
public:
    // Takes over SIGTERM and SIGHUP for its lifetime; the previous handlers come back after it.
    explicit TTermination_Watch(QObject *Parent = nullptr);
    ~TTermination_Watch() override;

signals:
    // One of the signals arrived; emitted in the main loop, once per arrival.
    void Requested(int Signal_Number);

private:
    void Read_Pending();
    std::unique_ptr<QSocketNotifier> FNotifier;
};
