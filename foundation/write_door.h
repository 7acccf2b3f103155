// The door every file write passes (uCommon::Write_File and its kin call it): the target is
// resolved to the file it reaches, and a file the program holds open as something else (the open
// catalog, an open translation memory) is no place for another kind of file. Whoever holds a file
// open registers it here for as long as it holds it (THold); this layer sees no catalog.
#pragma once
#include <QList>
#include <QString>

namespace uWrite_Door {

// What a write puts in a file, and what a held file holds.
enum class TKind {
    Catalog,   // the open catalog's own saves: Save, Save As
    Template,  // a template: Create POT, Save As .pot; a held template is an open catalog that is one
    Memory,    // a translation memory's own saves
    Project,   // a project's own saves; a held project is the one the project manager shows
    Other,     // everything else: exports, side files, projects, lists, settings, xgettext's output
};

struct TGuarded {
    QString File;
    TKind Holds = TKind::Other;
    // Not empty: no write of any kind may replace this file (a catalog read incompletely or with
    // invalid bytes), and this is the heading that says why.
    QString Sealed;
};

// True when A and B reach the same file: symbolic links are followed, and two names of one file
// (a hard link) are the same file. A name whose file does not exist yet is compared by its
// resolved folder and its name. False when either is blank.
bool Same_File(const QString &A, const QString &B);

// A registration of files held open, withdrawn when it goes. Set replaces what it registers;
// any thread may write while another sets.
class THold {
public:
    THold();
    ~THold();
    THold(const THold &) = delete;
    THold &operator=(const THold &) = delete;
    void Set(const QList<TGuarded> &Files);
    QList<TGuarded> Files() const;

private:
    friend QList<TGuarded> Held_Files();
    QList<TGuarded> FFiles;  // read and set under the registry's lock
};

// Every file held open now.
QList<TGuarded> Held_Files();

// The guarded file a write of kind Writes to Target would replace while it holds something else;
// null when the write may go ahead. A write may replace a file of its own kind; the open catalog
// saved in place may replace its file whatever else holds it; a catalog save may replace a held
// template (the catalog is one).
const TGuarded *Refused_By(const QString &Target, TKind Writes, const QList<TGuarded> &Guarded);

// Empty when a write of kind Writes may replace Target now; otherwise the whole message of the
// refusal, a heading, "|" and the file (uCommon::Write_Failure_Text shows it as it is).
QString Refusal(const QString &Target, TKind Writes);

}  // namespace uWrite_Door
