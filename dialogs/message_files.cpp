// Target names of the message-copying dialogs.
#include "dialogs/message_files.h"

#include "foundation/write_door.h"

#include <QDir>
#include <QFileInfo>

QString Default_Message_File(const QString &Catalog_File, const QString &Suffix)
{
    // A blank catalog name gives the bare suffix.
    if (Catalog_File.trimmed().isEmpty())
        return Suffix;
    const QFileInfo Info(Catalog_File);
    // A file without an extension gets no trailing dot. completeBaseName keeps every suffix but
    // the last, so "x.tar.po" gives "x.tar_Messages.po".
    const QString Extension = Info.suffix().isEmpty() ? QString() : u'.' + Info.suffix();
    return Info.dir().filePath(Info.completeBaseName() + Suffix + Extension);
}

QString Message_File_Path(const QString &Catalog_File, const QString &Typed)
{
    if (Typed.isEmpty() || QFileInfo(Typed).isAbsolute() || Catalog_File.trimmed().isEmpty())
        return Typed;
    // A relative name resolves against the catalog's absolute folder, and cleanPath folds "..":
    // "../y.po" beside "/a/b/de.po" gives "/a/y.po".
    return QDir::cleanPath(QFileInfo(Catalog_File).absoluteDir().filePath(Typed));
}

bool Is_Same_File(const QString &A, const QString &B) { return uWrite_Door::Same_File(A, B); }
