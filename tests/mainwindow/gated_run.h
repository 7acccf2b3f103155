// A gettext tool that runs as long as a test holds it: put in the program folder's gettext/, it
// notes its start and waits at a gate before it runs the real tool, so a test gives its input while
// the window waits on the run, as a user types on while msgfmt works.
#pragma once
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/console.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace Gated_Run {
// The file whose making lets the tools go on.
inline QString Gate_Of(const QString &Started) { return Started + QStringLiteral(".gate"); }
inline void Open_Gate(const QString &Started) { EXPECT_TRUE(TestSupport::Write_Bytes(Gate_Of(Started), "go")); }

// The tool Name in the program folder's gettext/: it appends its process id to Started, waits while
// the gate is shut (a minute at most), then runs the real tool. The gate starts open.
inline void Install_Tool(const QString &Name, const QString &Started)
{
    const QString Real = QStandardPaths::findExecutable(Name);
    ASSERT_FALSE(Real.isEmpty()) << Name.toStdString();
    const QString Folder = Foundation::Get_App_Path() + QStringLiteral("gettext/");
    QDir().mkpath(Folder);
    const QString Path = Folder + Name;
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, "#!/bin/sh\necho $$ >>'" + Started.toUtf8() + "'\ni=0\nwhile [ ! -e '" +
                                                   Gate_Of(Started).toUtf8() +
                                                   "' ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done\nexec '" +
                                                   Real.toUtf8() + "' \"$@\"\n"));
    QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Open_Gate(Started);
}

inline void Remove_Tool(const QString &Name)
{
    QFile::remove(Foundation::Get_App_Path() + QStringLiteral("gettext/") + Name);
}

// Waits with the thread idle between looks, as the program's own loop waits for the user: commands
// kept for a run go on only then. False when Done did not come within Ms.
inline bool Idle_Until(const std::function<bool()> &Done, int Ms)
{
    QElapsedTimer Clock;
    Clock.start();
    while (!Done()) {
        if (Clock.elapsed() > Ms)
            return false;
        QEventLoop Loop;
        QTimer::singleShot(20, &Loop, &QEventLoop::quit);
        Loop.exec();
    }
    return true;
}

// Shuts the gate; Input runs once a tool started after this was made and the window waits on it,
// then the gate opens.
class TDuring_Run {
public:
    TDuring_Run(const QString &Started, std::function<void()> Input) : FStarted(Started)
    {
        QFile::remove(Gate_Of(Started));
        const qint64 Before = QFileInfo(Started).size();
        QObject::connect(&FTimer, &QTimer::timeout, [this, Before, Input = std::move(Input)] {
            if (QFileInfo(FStarted).size() <= Before || uConsole::Runs_Waited() == 0)
                return;
            FTimer.stop();
            FFired = true;
            Input();
            Open_Gate(FStarted);
        });
        FTimer.start(10);
    }
    ~TDuring_Run()
    {
        if (!FFired)
            Open_Gate(FStarted);
    }
    bool Fired() const { return FFired; }

private:
    QString FStarted;
    QTimer FTimer;
    bool FFired = false;
};
}  // namespace Gated_Run
