// Temporary files of this process under "~temp/<pid>/" beside the program.
#include "catalog/temp_files.h"

#include "foundation/app_path.h"
#include "foundation/text_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>

QStringList Temp_Files;

namespace {

QString Temp_Root() { return Foundation::Get_App_Path() + QStringLiteral("~temp/"); }

QString Own_Folder() { return Temp_Root() + QString::number(QCoreApplication::applicationPid()) + u'/'; }

}  // namespace

QString Temp_Folder()
{
    const QString Folder = Own_Folder();
    QDir().mkpath(Folder);
    return Folder;
}

void Add_Temp_File(const QString &Name)
{
    if (uCommon::Not_Blank(Name))
        Temp_Files += Name;
}

void Delete_Temp_Files()
{
    for (const QString &Name : std::as_const(Temp_Files))
        if (uCommon::Not_Blank(Name))
            QFile::remove(Name);
    QDir(Own_Folder()).removeRecursively();
    // Succeeds only when no other running copy keeps a folder there.
    QDir().rmdir(Temp_Root());
}

void Remove_Stale_Temp_Folders()
{
    const QDir Root(Temp_Root());
    const qint64 Own = QCoreApplication::applicationPid();
    for (const QString &Name : Root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool Number = false;
        const qint64 Pid = Name.toLongLong(&Number);
        if (!Number || Pid <= 0 || Pid == Own)
            continue;
        // Signal 0 only asks whether the process exists.
        if (::kill(pid_t(Pid), 0) == 0 || errno != ESRCH)
            continue;
        QDir(Root.filePath(Name)).removeRecursively();
    }
}
