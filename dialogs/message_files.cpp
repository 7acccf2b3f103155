// Target names of the message-copying dialogs.
#include "dialogs/message_files.h"

#include <QDir>
#include <QFileInfo>

QString Default_Message_File(const QString &Catalog_File, const QString &Suffix)
{
    if (Catalog_File.trimmed().isEmpty())
        return Suffix;
    const QFileInfo Info(Catalog_File);
    const QString Extension = Info.suffix().isEmpty() ? QString() : u'.' + Info.suffix();
    return Info.dir().filePath(Info.completeBaseName() + Suffix + Extension);
}

bool Is_Same_File(const QString &A, const QString &B)
{
    if (A.trimmed().isEmpty() || B.trimmed().isEmpty())
        return false;
    const QFileInfo Fa(A), Fb(B);
    if (Fa.exists() && Fb.exists())
        return Fa.canonicalFilePath() == Fb.canonicalFilePath();
    return Fa.absoluteFilePath() == Fb.absoluteFilePath();
}
