// Resolves the program folder, with one override used by tests.
#include "foundation/app_path.h"
#include "foundation/app_path_scope.h"

#include <QCoreApplication>
#include <QDir>

namespace Foundation {
namespace {
QString &overridden_path()
{
    // Built on first call, so the override exists before any use whatever the order of static
    // setup; an empty string means no override.
    static QString path;
    return path;
}
}

QString Get_App_Path()
{
    // Tried in order: the override, the program file's folder, then the current directory.
    QString dir = overridden_path();
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        dir = QDir::currentPath();
    dir = QDir::fromNativeSeparators(dir);
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

QString Get_App_Dir()
{
    QString path = Get_App_Path();
    // A lone "/" is kept so the root folder does not become empty.
    if (path.size() > 1)
        path.chop(1);
    return path;
}

void Set_App_Path_Override(const QString &folder)
{
    // A relative folder is made absolute against the current directory at the time of the call.
    overridden_path() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString Exchange_App_Path_Override(QString folder)
{
    // Returns the previous override so a caller can put it back afterwards.
    return std::exchange(overridden_path(), folder.isEmpty() ? QString() : QDir(folder).absolutePath());
}
}
