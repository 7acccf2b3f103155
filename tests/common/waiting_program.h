// A program that waits until it is ended, put where the program under test looks for a tool, and
// the window system's close of a window once that program runs: how a user gives up a long step.
#pragma once
#include <QByteArray>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace TestSupport {
// Writes an executable at Path that appends its process id to the file Started and sleeps a minute.
inline bool Write_Waiting_Program(const QString &Path, const QString &Started)
{
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    File.write("#!/bin/sh\necho $$ >>'" + Started.toUtf8() + "'\nexec sleep 60\n");
    File.close();
    return File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The process ids the waiting programs wrote into Started.
inline QList<QByteArray> Started_Ids(const QString &Started)
{
    QFile File(Started);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    return File.readAll().trimmed().split('\n');
}

// The process is gone within the bound (or a zombie: its command line reads empty then).
inline bool Ends_Within(const QByteArray &Id, int Ms)
{
    return QTest::qWaitFor([&] { return QFile("/proc/" + Id + "/cmdline").size() == 0; }, Ms);
}

// A close as the window manager's arrives: spontaneous, through the application (a sent event never
// is spontaneous).
inline void Close_From_Window_System(QWindow *Window)
{
    QCloseEvent Event;
    QSpontaneKeyEvent::setSpontaneous(&Event);
    QCoreApplication::instance()->notify(Window, &Event);
}

// While it lives: the window Window() names is closed by the window system as soon as a waiting
// program has written into Started.
class TClose_When_Started {
public:
    TClose_When_Started(const QString &Started, std::function<QWindow *()> Window)
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this, Started, Window] {
            if (QFileInfo(Started).size() == 0)
                return;
            FTimer.stop();
            Close_From_Window_System(Window());
        });
        FTimer.start(20);
    }

private:
    QTimer FTimer;
};
}  // namespace TestSupport
