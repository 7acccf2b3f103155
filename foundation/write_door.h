// The one check before a command writes a file under a name the user chose: the name is resolved
// to the file it reaches, and a file that the program holds open as something else (the open
// catalog, the open translation memory) is no place for another kind of file.
#pragma once
#include <QList>
#include <QString>

namespace uWrite_Door {

// What a command writes, and what a guarded file holds.
enum class TKind {
    Catalog,  // the open catalog itself: Save, Save As
    Memory,   // a translation memory: the memory manager's Save and Save As
    Other,    // everything else: exports, templates, side files, projects, xgettext's output
};

struct TGuarded {
    QString File;
    TKind Holds;
};

// True when A and B reach the same file: symbolic links are followed, and two names of one file
// (a hard link) are the same file. A name whose file does not exist yet is compared by its
// resolved folder and its name.
bool Same_File(const QString &A, const QString &B);

// The guarded file a write of kind Writes to Target would replace while it holds something else;
// null when the write may go ahead. A command may write over the file of its own kind.
const TGuarded *Refused_By(const QString &Target, TKind Writes, const QList<TGuarded> &Guarded);

}  // namespace uWrite_Door
