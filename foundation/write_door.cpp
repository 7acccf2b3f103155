// Resolving a target to its file, the registry of files held open, and the refusal.
#include "foundation/write_door.h"

#include "foundation/local_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <sys/stat.h>

namespace uWrite_Door {

namespace {

// The name with every symbolic link resolved; for a file not there yet, its folder's.
QString Resolved(const QString &Name)
{
    // canonicalFilePath is empty when the name reaches no existing file, so an existing file
    // returns its fully resolved name here and only a missing one goes on to the cases below.
    const QFileInfo Info(Name);
    const QString Whole = Info.canonicalFilePath();
    if (!Whole.isEmpty())
        return Whole;
    // A dangling link writes where it points.
    if (Info.isSymLink())
        return QFileInfo(Info.symLinkTarget()).absoluteFilePath();
    // For a file not there yet, the folder is resolved when it exists, else its absolute path is
    // used as it stands; cleanPath then drops "." parts and doubled separators, so "out/./new.po"
    // and "out/new.po" come out equal.
    const QString Folder = QFileInfo(Info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((Folder.isEmpty() ? Info.absolutePath() : Folder) + u'/' + Info.fileName());
}

// The holds alive now. Holds come and go on the interface thread; writes may come from any.
struct TRegistry {
    // One lock guards both the list of holds and every hold's files; THold::Set and THold::Files
    // take this same lock.
    QMutex Lock;
    QList<THold *> Holds;
};

TRegistry &Registry()
{
    // A function-local static, built on first use, so every THold, whenever it is made, registers
    // in the one registry.
    static TRegistry R;
    return R;
}

// A held template accepts a catalog save because an open catalog may be a template; all other
// pairs must match exactly.
bool Accepts(TKind Holds, TKind Writes) { return Holds == Writes || (Holds == TKind::Template && Writes == TKind::Catalog); }

QString Refusal_Text(TKind Writes, TKind Holds)
{
    // A held project always gets the project text; a held Catalog, Template or Other reaches the
    // last branch, which is worded for the open catalog.
    if (Holds == TKind::Project)
        return Local_Text(QStringLiteral("The file is the project the Project Manager shows; only the project "
                                         "itself is saved there."));
    if (Holds == TKind::Memory)
        return Writes == TKind::Catalog
                   ? Local_Text(QStringLiteral("A catalog can not replace the open translation memory's file."))
                   : Local_Text(QStringLiteral("An export can not replace the open translation memory's file."));
    return Writes == TKind::Memory
               ? Local_Text(QStringLiteral("A translation memory can not replace the open catalog's file."))
               : Local_Text(QStringLiteral("An export can not replace the open catalog's file."));
}

}  // namespace

bool Same_File(const QString &A, const QString &B)
{
    if (A.trimmed().isEmpty() || B.trimmed().isEmpty())
        return false;
    // stat follows symbolic links, so equal device and inode numbers mean one file, hard links
    // included; only when either stat fails does the comparison fall back to resolved names.
    struct stat Sa, Sb;
    if (::stat(QFile::encodeName(A).constData(), &Sa) == 0 && ::stat(QFile::encodeName(B).constData(), &Sb) == 0)
        return Sa.st_dev == Sb.st_dev && Sa.st_ino == Sb.st_ino;
    return Resolved(A) == Resolved(B);
}

THold::THold()
{
    TRegistry &R = Registry();
    const QMutexLocker Locked(&R.Lock);
    R.Holds.append(this);
}

THold::~THold()
{
    TRegistry &R = Registry();
    const QMutexLocker Locked(&R.Lock);
    R.Holds.removeOne(this);
}

void THold::Set(const QList<TGuarded> &Files)
{
    // The registry's lock, not one of the hold's own, so Held_Files never reads FFiles halfway
    // through a Set from another thread.
    const QMutexLocker Locked(&Registry().Lock);
    FFiles = Files;
}

QList<TGuarded> THold::Files() const
{
    const QMutexLocker Locked(&Registry().Lock);
    return FFiles;
}

QList<TGuarded> Held_Files()
{
    TRegistry &R = Registry();
    const QMutexLocker Locked(&R.Lock);
    QList<TGuarded> All;
    // Blank names are skipped; Same_File would never match them anyway.
    for (const THold *H : std::as_const(R.Holds))
        for (const TGuarded &G : H->FFiles)
            if (!G.File.trimmed().isEmpty())
                All.append(G);
    return All;
}

const TGuarded *Refused_By(const QString &Target, TKind Writes, const QList<TGuarded> &Guarded)
{
    // Every guarded entry on the target is gathered first, so the three passes below can rank
    // them: a seal, then the catalog's exemption, then the kinds.
    QList<const TGuarded *> Same;
    for (const TGuarded &G : Guarded)
        if (Same_File(Target, G.File))
            Same.append(&G);
    // A seal refuses every kind of write, the catalog's own save included, so it is tested before
    // the exemption.
    for (const TGuarded *G : std::as_const(Same))
        if (!G->Sealed.isEmpty())
            return G;
    // The catalog saved in place is allowed whatever else holds that file.
    if (Writes == TKind::Catalog)
        for (const TGuarded *G : std::as_const(Same))
            if (G->Holds == TKind::Catalog || G->Holds == TKind::Template)
                return nullptr;
    // For example, a Memory write onto a file held as Catalog: Accepts(Catalog, Memory) is false,
    // so that entry is returned.
    for (const TGuarded *G : std::as_const(Same))
        if (!Accepts(G->Holds, Writes))
            return G;
    return nullptr;
}

QString Refusal(const QString &Target, TKind Writes)
{
    // Refused points into this local snapshot, so it is read only before the function returns.
    const QList<TGuarded> Guarded = Held_Files();
    const TGuarded *Refused = Refused_By(Target, Writes, Guarded);
    if (!Refused)
        return {};
    // A sealed file's heading is followed by a newline before the name; every other refusal puts
    // "|" between heading and file.
    if (!Refused->Sealed.isEmpty())
        return Refused->Sealed + u'\n' + Ltr_Isolate(Target);
    return Refusal_Text(Writes, Refused->Holds) + u'|' + Ltr_Isolate(Target);
}

}  // namespace uWrite_Door
