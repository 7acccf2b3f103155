// A desktop of the test's own, so nothing real opens: a private session bus with no file manager on
// it, and an xdg-open first on PATH that writes each argument it gets to a file and exits with the
// code asked for. Set it up before anything in the process uses the session bus (Qt connects once).
#pragma once
#include "common/test_support.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class TFake_Desktop {
public:
    TFake_Desktop()
    {
        Saved_Path = qgetenv("PATH");
        Saved_Bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        const QString Opener = Dir.filePath(QStringLiteral("bin/xdg-open"));
        TestSupport::Write_Bytes(Opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >>\"$TARNELO_FAKE_OPENED\"\n"
                                         "exit \"${TARNELO_FAKE_OPENER_EXIT:-0}\"\n");
        QFile::setPermissions(Opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TARNELO_FAKE_OPENED", QFile::encodeName(Dir.filePath(QStringLiteral("opened.txt"))));
        Set_Opener_Exit(0);
        Put_Opener_On_Path(true);
        Bus.setProgram(QStringLiteral("dbus-daemon"));
        Bus.setArguments(
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        Bus.start();
        if (Bus.waitForStarted() && Bus.waitForReadyRead(30000))
            Address = QString::fromUtf8(Bus.readLine()).trimmed();
        if (!Address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", Address.toUtf8());
    }
    ~TFake_Desktop()
    {
        qputenv("PATH", Saved_Path);
        if (Saved_Bus.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", Saved_Bus.toUtf8());
        qunsetenv("TARNELO_FAKE_OPENED");
        qunsetenv("TARNELO_FAKE_OPENER_EXIT");
        Bus.terminate();
        Bus.waitForFinished(5000);
    }
    TFake_Desktop(const TFake_Desktop &) = delete;
    TFake_Desktop &operator=(const TFake_Desktop &) = delete;

    QString Bus_Address() const { return Address; }
    // The opener's exit code: 0 opened, 3 "no method available" (no browser, no file manager).
    static void Set_Opener_Exit(int Code) { qputenv("TARNELO_FAKE_OPENER_EXIT", QByteArray::number(Code)); }
    // Off: PATH holds no program at all, so no opener can be started.
    void Put_Opener_On_Path(bool On)
    {
        qputenv("PATH", On ? QFile::encodeName(Dir.filePath(QStringLiteral("bin"))) + ':' + Saved_Path
                           : QFile::encodeName(Dir.filePath(QStringLiteral("nothing"))));
    }
    // What the opener was given, in order.
    QStringList Opened() const
    {
        return QString::fromUtf8(TestSupport::Read_Bytes(Dir.filePath(QStringLiteral("opened.txt"))))
            .split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir Dir;
    QProcess Bus;
    QString Address;
    QByteArray Saved_Path;
    QString Saved_Bus;
};
