// Resolving a chosen name to its file and comparing it with the files the program holds open.
#include "foundation/write_door.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace uWrite_Door {

namespace {

// The name with every symbolic link resolved; for a file not there yet, its folder's.
QString Resolved(const QString &Name)
{
    const QFileInfo Info(Name);
    const QString Whole = Info.canonicalFilePath();
    if (!Whole.isEmpty())
        return Whole;
    // A dangling link writes where it points.
    if (Info.isSymLink())
        return QFileInfo(Info.symLinkTarget()).absoluteFilePath();
    const QString Folder = QFileInfo(Info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((Folder.isEmpty() ? Info.absolutePath() : Folder) + u'/' + Info.fileName());
}

}  // namespace

bool Same_File(const QString &A, const QString &B)
{
    if (A.trimmed().isEmpty() || B.trimmed().isEmpty())
        return false;
    struct stat Sa, Sb;
    if (::stat(QFile::encodeName(A).constData(), &Sa) == 0 && ::stat(QFile::encodeName(B).constData(), &Sb) == 0)
        return Sa.st_dev == Sb.st_dev && Sa.st_ino == Sb.st_ino;
    return Resolved(A) == Resolved(B);
}

const TGuarded *Refused_By(const QString &Target, TKind Writes, const QList<TGuarded> &Guarded)
{
    // The catalog saved in place is allowed whatever else holds that file.
    if (Writes == TKind::Catalog)
        for (const TGuarded &G : Guarded)
            if (G.Holds == TKind::Catalog && Same_File(Target, G.File))
                return nullptr;
    for (const TGuarded &G : Guarded)
        if (G.Holds != Writes && Same_File(Target, G.File))
            return &G;
    return nullptr;
}

}  // namespace uWrite_Door
