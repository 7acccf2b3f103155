// The XKB keyboard service on a private Xvfb server with the layouts "us,ar": listing the groups,
// switching them, and hearing a switch made by another client. Skipped without Xvfb or setxkbmap.
#include "common/test_support.h"
#include "controls/keyboard_layout.h"
#include "controls/keyboard_service.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

// Xlib's macros clash with Qt and GoogleTest names, so it comes last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {

// One Xvfb for the whole program; it stays up between clients (-noreset) so the layouts stay set.
class Xvfb_Server {
public:
    ~Xvfb_Server() { Stop(); }

    // Empty on success, else why the server could not be used.
    QString Start()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            return "Xvfb is not installed";
        if (QStandardPaths::findExecutable("setxkbmap").isEmpty())
            return "setxkbmap is not installed";
        // Xvfb takes a free display itself and writes its number once it accepts clients.
        Process.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset"});
        if (!Process.waitForStarted(30000))
            return "Xvfb does not start";
        QByteArray number;
        while (!number.endsWith('\n') && Process.waitForReadyRead(60000))
            number += Process.readAllStandardOutput();
        if (!number.endsWith('\n')) {
            Stop();
            return "Xvfb names no display";
        }
        Name = ':' + number.trimmed();
        return Set_Layouts();
    }

    QByteArray Name;

private:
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

    QString Set_Layouts()
    {
        const int code = QProcess::execute("setxkbmap", {"-display", QString::fromLatin1(Name), "-layout", "us,ar"});
        return code == 0 ? QString() : QString("setxkbmap failed (%1)").arg(code);
    }

    QProcess Process;
};

// An independent client of the same server, to read and change the group as the desktop would.
class X_Client {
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

class KeyboardX11Test : public ::testing::Test {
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
        if (!Skip_Reason->isEmpty()) {
            if (TestSupport::Tools_Required())
                FAIL() << Skip_Reason->toStdString();
            GTEST_SKIP() << Skip_Reason->toStdString();
        }
        X_Client(Server->Name).Lock_Group(0);
    }
    std::optional<TKeyboard_Service_Scope> Installed;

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
    Installed.emplace(service.release());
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
    Installed.emplace(owned.release());
    TKeyboardLayout kb;
    int changes = 0;
    kb.OnChange = [&](TKeyboardLayout *) { ++changes; };
    QSignalSpy spy(service, &TKeyboard_Service::Layout_Changed);

    X_Client(Server->Name).Lock_Group(1);
    ASSERT_TRUE(spy.wait(60000));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(kb.EnglishName(), "Arabic");

    spy.clear();
    ASSERT_TRUE(service->Activate(0));
    EXPECT_FALSE(spy.wait(300)) << "the program's own switch is not announced as news";
}
}
