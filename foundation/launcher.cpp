// Detached launches and document opening, with the test seam.
#include "foundation/launcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Foundation {
namespace {
TLaunch_Hook &launch_hook()
{
    static TLaunch_Hook hook;
    return hook;
}

// An opener that fails says so at once. One that waits for the viewer it started (the generic
// xdg-open does) passes on the viewer's exit status when the user closes it, much later: that is
// no answer about the opening.
constexpr qint64 Opener_Answer_Ms = 15000;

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

bool Open_Document(const QString &path_or_url, std::function<void()> failed)
{
    const auto fail = [&failed] {
        if (failed)
            failed();
        return false;
    };
    const QUrl url = document_url(path_or_url);
    if (const TLaunch_Hook &hook = launch_hook())
        return hook({TLaunch_Request::Open_Url, url.toString(), {}, {}}) || fail();
    if (path_or_url.isEmpty() || !url.isValid())
        return fail();
    // The freedesktop opener, which is what the desktop services use on this platform.
    const QString opener = QStringLiteral("xdg-open");
    const QStringList arguments{url.toString(QUrl::FullyEncoded)};
    QCoreApplication *app = QCoreApplication::instance();
    if (!failed || !app)
        return QProcess::startDetached(opener, arguments) || fail();
    if (QStandardPaths::findExecutable(opener).isEmpty())
        return fail();
    // Watched until it answers: its exit status says whether anything could open the document.
    auto *process = new QProcess(app);
    process->setProgram(opener);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer running;
    running.start();
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed, running](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || code != 0) && running.elapsed() < Opener_Answer_Ms)
                             failed();
                     });
    // Its start is not waited for either: one that cannot start says so from the event loop.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        failed();
    });
    process->start();
    return true;
}

TLaunch_Hook Set_Launch_Hook(TLaunch_Hook hook) { return std::exchange(launch_hook(), std::move(hook)); }

const TLaunch_Hook &Launch_Hook() { return launch_hook(); }
}
