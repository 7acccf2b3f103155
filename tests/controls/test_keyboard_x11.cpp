// The XKB keyboard service on a private Xvfb server with the layouts "us,ar": listing the groups,
// switching them, and hearing a switch made by another client. Skipped without Xvfb or setxkbmap.
#include "controls/keyboard_layout.h"
#include "controls/keyboard_service.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

#include <signal.h>

// Xlib's macros clash with Qt and GoogleTest names, so it comes last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {

// One Xvfb for the whole program; it stays up between clients (-noreset) so the layouts stay set.
class Xvfb_Server
{
public:
    ~Xvfb_Server()
    {
        Stop();
    }

    // Empty on success, else why the server could not be used.
    QString Start()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            return "Xvfb is not installed";
        if (QStandardPaths::findExecutable("setxkbmap").isEmpty())
            return "setxkbmap is not installed";
        for (int n = 90 + QCoreApplication::applicationPid() % 50; n < 200; ++n) {
            // A lock left by a server that died is taken over by Xvfb itself.
            const qint64 holder = Lock_Holder(n);
            if (holder > 0 && ::kill(pid_t(holder), 0) == 0)
                continue;
            Name = QString(":%1").arg(n).toLatin1();
            Process.start("Xvfb", {QString::fromLatin1(Name), "-nolisten", "tcp", "-noreset"});
            if (!Process.waitForStarted(3000))
                return "Xvfb does not start";
            if (Wait_Ready(n))
                return Set_Layouts();
            Stop();
        }
        return "no free display for Xvfb";
    }

    QByteArray Name;

private:
    static qint64 Lock_Holder(int n)
    {
        QFile lock(QString("/tmp/.X%1-lock").arg(n));
        if (!lock.open(QIODevice::ReadOnly))
            return 0;
        return lock.readAll().trimmed().toLongLong();
    }

    // Ends our server with SIGTERM, so it removes its lock and socket.
    void Stop()
    {
        if (Process.state() == QProcess::NotRunning)
            return;
        Process.terminate();
        if (!Process.waitForFinished(5000)) {
            Process.kill();
            Process.waitForFinished(3000);
        }
    }

    // Ready once the display answers and its lock names our server, never another one.
    bool Wait_Ready(int n)
    {
        for (int i = 0; i < 100 && Process.state() == QProcess::Running; ++i) {
            if (Lock_Holder(n) != Process.processId()) {
                QThread::msleep(50);
                continue;
            }
            if (Display *probe = XOpenDisplay(Name.constData())) {
                XCloseDisplay(probe);
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }

    QString Set_Layouts()
    {
        const int code = QProcess::execute("setxkbmap", {"-display", QString::fromLatin1(Name), "-layout", "us,ar"});
        return code == 0 ? QString() : QString("setxkbmap failed (%1)").arg(code);
    }

    QProcess Process;
};

// An independent client of the same server, to read and change the group as the desktop would.
class X_Client
{
public:
    explicit X_Client(const QByteArray &name) : X(XOpenDisplay(name.constData())) {}
    ~X_Client()
    {
        if (X)
            XCloseDisplay(X);
    }
    int Group() const
    {
        XkbStateRec state{};
        XkbGetState(X, XkbUseCoreKbd, &state);
        return state.group;
    }
    void Lock_Group(int group) const
    {
        XkbLockGroup(X, XkbUseCoreKbd, unsigned(group));
        XSync(X, False);
    }
    Display *X;
};

class KeyboardX11Test : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Server = new Xvfb_Server;
        Skip_Reason = new QString(Server->Start());
    }
    static void TearDownTestSuite()
    {
        delete Server;
        delete Skip_Reason;
        Server = nullptr;
        Skip_Reason = nullptr;
    }
    void SetUp() override
    {
        if (!Skip_Reason->isEmpty())
            GTEST_SKIP() << Skip_Reason->toStdString();
        X_Client(Server->Name).Lock_Group(0);
    }
    void TearDown() override { Set_Keyboard_Service(nullptr); }

    static Xvfb_Server *Server;
    static QString *Skip_Reason;
};
Xvfb_Server *KeyboardX11Test::Server = nullptr;
QString *KeyboardX11Test::Skip_Reason = nullptr;

TEST_F(KeyboardX11Test, ListsTheConfiguredGroupsAndSwitchesThem)
{
    auto service = TXkb_Keyboard_Service::Open(Server->Name);
    ASSERT_TRUE(service);
    EXPECT_EQ(service->Layouts(), TKeyboard_Layout_List({{"us", "en_US"}, {"ar", "ar_SA"}}));
    EXPECT_EQ(service->Active_Index(), 0);
    EXPECT_FALSE(service->Activate(2));

    X_Client desktop(Server->Name);
    Set_Keyboard_Service(service.release());
    TKeyboardLayout kb;
    EXPECT_EQ(kb.EnglishName(), "English");
    EXPECT_EQ(QStringList({"English", "Arabic"}), [&] {
        QStringList list;
        kb.List_Layouts_By(list, "EnglishName");
        return list;
    }());

    kb.SetEnglishName("arabic");
    EXPECT_EQ(desktop.Group(), 1) << "the server's group changed";
    EXPECT_EQ(kb.EnglishName(), "Arabic");

    kb.Next_Layout();
    EXPECT_EQ(desktop.Group(), 0);
    EXPECT_EQ(kb.EnglishName(), "English");
}

TEST_F(KeyboardX11Test, HearsASwitchMadeByAnotherClientButNotItsOwn)
{
    auto owned = TXkb_Keyboard_Service::Open(Server->Name);
    ASSERT_TRUE(owned);
    TXkb_Keyboard_Service *service = owned.get();
    Set_Keyboard_Service(owned.release());
    TKeyboardLayout kb;
    int changes = 0;
    kb.OnChange = [&](TKeyboardLayout *) { ++changes; };
    QSignalSpy spy(service, &TKeyboard_Service::Layout_Changed);

    X_Client(Server->Name).Lock_Group(1);
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(kb.EnglishName(), "Arabic");

    spy.clear();
    ASSERT_TRUE(service->Activate(0));
    EXPECT_FALSE(spy.wait(300)) << "the program's own switch is not announced as news";
}
}
