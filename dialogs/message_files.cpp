// Target names of the message-copying dialogs.
#include "dialogs/message_files.h"

#include "foundation/write_door.h"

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

bool Is_Same_File(const QString &A, const QString &B) { return uWrite_Door::Same_File(A, B); }
