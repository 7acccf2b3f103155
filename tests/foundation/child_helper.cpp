// A program for the process tests, under the termination watch as the real program is: "run PROGRAM
// ARGS" runs a child through the process runner; "busy" keeps its main thread from the main loop.
#include "foundation/console.h"
#include "foundation/termination_watch.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    const QStringList Args = QCoreApplication::arguments().mid(1);
    TTermination_Watch Watch(true);
    QObject::connect(&Watch, &TTermination_Watch::Requested, [] {
        uConsole::End_Runs_For_Exit();
        QCoreApplication::exit(0);
    });
    if (Args.value(0) == QLatin1String("busy")) {
        std::fputs("watching\n", stdout);
        std::fflush(stdout);
        for (;;)
            QThread::msleep(100);
    }
    if (Args.value(0) == QLatin1String("run") && Args.size() >= 2) {
        uConsole::TConsole_Options Options;
        Options.Time_Limit_Ms = 600000;
        return uConsole::Run_Console(Args.value(1), Args.mid(2), nullptr, Options) ? 0 : 1;
    }
    return 2;
}
