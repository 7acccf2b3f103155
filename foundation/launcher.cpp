// Detached launches and document opening, with the test seam.
#include "foundation/launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace Foundation {
namespace {
TLaunch_Hook &launch_hook()
{
    static TLaunch_Hook hook;
    return hook;
}

// A bare path (absolute, relative or with a drive-less name) is a local file; "scheme:" is a URL.
QUrl document_url(const QString &path_or_url)
{
    if (QFileInfo(path_or_url).isAbsolute() || QFileInfo::exists(path_or_url))
        return QUrl::fromLocalFile(QFileInfo(path_or_url).absoluteFilePath());
    const QUrl url(path_or_url);
    if (url.isValid() && !url.scheme().isEmpty())
        return url;
    return QUrl::fromLocalFile(QFileInfo(path_or_url).absoluteFilePath());
}
}

bool Launch_Detached(const QString &program, const QStringList &arguments, const QString &working_folder)
{
    if (const TLaunch_Hook &hook = launch_hook())
        return hook({TLaunch_Request::Launch_Program, program, arguments, working_folder});
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, working_folder);
}

bool Open_Document(const QString &path_or_url)
{
    const QUrl url = document_url(path_or_url);
    if (const TLaunch_Hook &hook = launch_hook())
        return hook({TLaunch_Request::Open_Url, url.toString(), {}, {}});
    if (path_or_url.isEmpty() || !url.isValid())
        return false;
    // The freedesktop opener, which is what the desktop services use on this platform.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

TLaunch_Hook Set_Launch_Hook(TLaunch_Hook hook) { return std::exchange(launch_hook(), std::move(hook)); }
}
