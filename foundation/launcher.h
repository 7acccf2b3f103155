// Starting other programs detached and opening documents with the desktop's viewer, behind one
// replaceable seam so tests can capture what would be launched.
#pragma once
#include "foundation/seam_scope.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace Foundation {
struct TLaunch_Request {
    enum Kind { Launch_Program, Open_Url, Show_Item };
    Kind Kind_Of = Launch_Program;
    // Launch_Program: the program and its arguments. Open_Url: the URL in Program, no arguments.
    // Show_Item: the file's absolute path in Program, for the desktop's file manager to select.
    QString Program;
    QStringList Arguments;
    QString Working_Folder;
};

// Starts program with arguments, detached from this process (never through a shell).
bool Launch_Detached(const QString &program, const QStringList &arguments, const QString &working_folder = {});
// Opens a local file (path) or a URL with the desktop's preferred application. False when there is
// no opener; failed then runs at once. When the opener cannot start, or starts but reports soon after
// that nothing could open the document (no browser, no viewer for its type), failed runs then, from
// the event loop: nothing waits for the opener.
bool Open_Document(const QString &path_or_url, std::function<void()> failed = {});

// Test seam: the hook receives every launch instead of the system; its result is the launch's.
using TLaunch_Hook = std::function<bool(const TLaunch_Request &request)>;
// An empty hook restores real launches; the hook it replaced is returned.
TLaunch_Hook Set_Launch_Hook(TLaunch_Hook hook);
// The hook in place, empty for real launches.
const TLaunch_Hook &Launch_Hook();

class TLaunch_Hook_Scope : public TSeam_Scope<TLaunch_Hook> {
public:
    explicit TLaunch_Hook_Scope(TLaunch_Hook hook) : TSeam_Scope(&Set_Launch_Hook, std::move(hook)) {}
};
}
