// Documents and folders handed to the desktop: an opener that fails or is missing is reported by
// the name of what could not be opened, and "show in folder" asks the file manager on the session
// bus and opens the folder only when the reply says no file manager showed the file.
#include "common/fake_desktop.h"
#include "foundation/local_text.h"
#include "foundation/ui/desktop.h"
#include "foundation/ui/msg_box.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVirtualObject>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// The file manager's side of ShowItems: each call's first argument kept, answered with Reply.
class TFake_File_Manager : public QDBusVirtualObject {
public:
    // The first argument of each ShowItems call, a list of file URLs, kept in the order the calls
    // came.
    QList<QStringList> Shown;
    bool Refuse = false;  // answers with an error, as a file manager that cannot show the file
    // Any other member is left unhandled by returning false; ShowItems is always answered before
    // returning, so the caller's pending call finishes either way.
    bool handleMessage(const QDBusMessage &Message, const QDBusConnection &Connection) override
    {
        if (Message.member() != QLatin1String("ShowItems"))
            return false;
        // A call without arguments records an empty list rather than failing.
        Shown.append(Message.arguments().value(0).toStringList());
        Connection.send(Refuse ? Message.createErrorReply(QDBusError::Failed, QStringLiteral("cannot show"))
                               : Message.createReply());
        return true;
    }
    QString introspect(const QString &) const override { return {}; }
};

struct Desktop : ::testing::Test {
    TFake_Desktop Fake;
    QTemporaryDir Dir;
    QStringList Asked;
    // Each message box requested is recorded by its text and answered IDOK at once, so no box
    // waits for a user.
    uMsgBox::TMsg_Box_Answer_Scope Boxes{[this](const uMsgBox::TMsg_Request &R) {
        Asked.append(R.Text);
        return uMsgBox::IDOK;
    }};

    // Every call to the file manager has its reply, and every opener started has answered.
    static bool Settled()
    {
        // Settled only when no QDBusPendingCallWatcher and no QProcess is left as a child of the
        // application object.
        const QObject *App = QCoreApplication::instance();
        return App->findChildren<QDBusPendingCallWatcher *>().isEmpty() && App->findChildren<QProcess *>().isEmpty();
    }
};
}  // namespace

TEST_F(Desktop, a_document_nothing_could_open_is_reported_by_its_name)
{
    TARNELO_NEED_TOOL("dbus-daemon");
    // A space in the folder name makes the URL the opener gets differ from the path, e.g. "help
    // dir" becomes "help%20dir" in the FullyEncoded form.
    const QString Page = Dir.filePath(QStringLiteral("help dir/index.html"));
    const QString Said =
        QStringLiteral("%1 could not be opened.|No program of the desktop could open it.").arg(Ltr_Isolate(Page));
    // Exit 0 counts as opened; exits 3 and 4, or no opener on the path at all, are reported with
    // the same text.
    const struct Case {
        const char *What;
        bool On_Path;
        int Exit;
        bool Reported;
    } Cases[] = {
        {"opened", true, 0, false},
        {"no viewer for it", true, 3, true},
        {"the viewer failed", true, 4, true},
        {"no opener installed", false, 0, true},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Asked.clear();
        Fake.Put_Opener_On_Path(C.On_Path);
        TFake_Desktop::Set_Opener_Exit(C.Exit);
        // Only the opener's records after this index belong to this case, as earlier cases leave
        // theirs behind.
        const qsizetype Before = Fake.Opened().size();
        uDesktop::Open_Document(Page);
        ASSERT_TRUE(QTest::qWaitFor([] { return Settled(); }, 60000));
        // One more pass of the event loop before Asked is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(Asked, C.Reported ? QStringList{Said} : QStringList());
        // Without an opener on the path nothing is recorded, so the URL is checked only when one
        // is there.
        if (C.On_Path) {
            EXPECT_EQ(Fake.Opened().value(Before), QUrl::fromLocalFile(Page).toString(QUrl::FullyEncoded));
        }
    }
}

TEST_F(Desktop, show_in_folder_selects_the_file_in_the_file_manager_and_else_opens_the_folder)
{
    TARNELO_NEED_TOOL("dbus-daemon");
    ASSERT_FALSE(Fake.Bus_Address().isEmpty());
    TFake_File_Manager Manager;
    // A second connection to the same bus plays the file manager, so the request leaves the
    // program and comes back through the bus.
    QDBusConnection Service = QDBusConnection::connectToBus(Fake.Bus_Address(), QStringLiteral("file_manager"));
    ASSERT_TRUE(Service.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &Manager));
    QDir(Dir.path()).mkpath(QStringLiteral("a"));
    // Quotes and a space in the file name test that the name reaches the file manager intact.
    const QString File = Dir.filePath(QStringLiteral("a/one \"1\".po"));
    const QString Folder = QFileInfo(File).absolutePath();
    const QString Folder_Url = QUrl::fromLocalFile(Folder).toString(QUrl::FullyEncoded);

    const struct Case {
        const char *What;
        bool Registered, Refuse;
        int Opener_Exit;
        bool Shown, Folder_Opened, Reported;
    } Cases[] = {
        {"a file manager shows it", true, false, 0, true, false, false},
        {"the file manager refuses", true, true, 0, true, true, false},
        {"no file manager", false, false, 0, false, true, false},
        {"no file manager, nothing opens folders", false, false, 3, false, true, true},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Asked.clear();
        Manager.Shown.clear();
        Manager.Refuse = C.Refuse;
        TFake_Desktop::Set_Opener_Exit(C.Opener_Exit);
        // The bus name is taken or given up per case, so the same object serves the cases with and
        // without a file manager.
        if (C.Registered)
            ASSERT_TRUE(Service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        else
            Service.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        const qsizetype Before = Fake.Opened().size();
        uDesktop::Show_In_Folder(File);
        ASSERT_TRUE(QTest::qWaitFor([] { return Settled(); }, 60000));
        // int(C.Shown) turns the flag into the expected call count, 1 or 0.
        EXPECT_EQ(Manager.Shown.size(), int(C.Shown));
        if (C.Shown) {
            // The file manager gets the file's URL in QUrl's default form, while the opener's
            // records are compared in the FullyEncoded form.
            EXPECT_EQ(Manager.Shown.value(0), QStringList{QUrl::fromLocalFile(File).toString()});
        }
        EXPECT_EQ(Fake.Opened().mid(Before), C.Folder_Opened ? QStringList{Folder_Url} : QStringList());
        EXPECT_EQ(Asked, C.Reported ? QStringList{Ltr_Isolate(Folder) + QStringLiteral(" could not be opened.|No "
                                                                                       "program of the desktop "
                                                                                       "could open it.")}
                                    : QStringList());
    }
}
