// The desktop's viewers and file manager, reached through the launcher's seam and the session bus.
#include "foundation/ui/desktop.h"

#include "foundation/editor_launch.h"
#include "foundation/launcher.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace uDesktop {
namespace {
// A file manager that is started for the call may take a while; one that hangs is given up.
constexpr int File_Manager_Timeout_Ms = 15000;

QString Shown_Name(const QString &path_or_url)
{
    const QUrl url(path_or_url);
    return url.isLocalFile() ? url.toLocalFile() : path_or_url;
}
}  // namespace

void Open_Document(const QString &path_or_url)
{
    Foundation::Open_Document(path_or_url, [name = Shown_Name(path_or_url)] {
        Show_Error(Local_Text_Fmt(QStringLiteral("%* could not be opened."), {Ltr_Isolate(name)}) + u'|' +
                   Local_Text(QStringLiteral("No program of the desktop could open it")) + u'.');
    });
}

void Show_In_Folder(const QString &path)
{
    const QFileInfo info(path);
    const QString file = info.absoluteFilePath();
    const QString folder = info.absolutePath();
    if (const Foundation::TLaunch_Hook &hook = Foundation::Launch_Hook()) {
        if (!hook({Foundation::TLaunch_Request::Show_Item, file, {}, {}}))
            Open_Document(folder);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        Open_Document(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
    // Only the reply tells whether a file manager showed the file; sending the call proves nothing.
    auto *watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, File_Manager_Timeout_Ms), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [folder](QDBusPendingCallWatcher *reply) {
        reply->deleteLater();
        if (reply->isError())
            Open_Document(folder);
    });
}
}  // namespace uDesktop

void Open_In_External_Editor(const QString &FileName, qint64 Line)
{
    const TEditor_Launch Launch = Editor_Launch(Options.Editor.Path, Options.Editor.Parameters, FileName, Line);
    if (Launch.Use_Desktop)
        uDesktop::Open_Document(Launch.Program);
    else
        Foundation::Launch_Detached(Launch.Program, Launch.Arguments);
}
