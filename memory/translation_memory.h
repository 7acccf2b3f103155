// Translation memories: the active memory TM_Catalog, loading and saving memory files, adding
// confirmed translations and whole catalog files, and finding translations of equal or similar
// texts. A memory is an ordinary catalog read raw; this unit shows no window and no message.
#pragma once
#include "catalog/po_list.h"
#include "memory/tm_suggestions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The active translation memory of the main window; none until the first Load_TM.
extern std::unique_ptr<TPoList> TM_Catalog;

// What this program last read or wrote of a memory file, and the additions and removals made
// since. Before anything is added and before the memory is saved, a file that another window or
// program saved meanwhile is read again and the changes not yet saved are made once more, so no
// save wipes another: the main window's memory, which only takes the translations the user
// confirms as they come. A memory the user edits as a document (Asks) reads again only what the
// main window's memory wrote there; another program's change refuses its save, and its editor asks.
struct TTM_File_State {
    struct TPending {
        TPoMessage Msgid;
        TPoMessage Msgstr;
        QString Reference;
        TPoMessage Msgid_Plural;
        QList<TPoMessage> Forms;
    };
    QString FileName;
    QByteArray Stamp;  // empty: unknown
    QList<TPending> Pending;
    QList<std::pair<QString, QString>> Removed;  // source and translation texts, as Find_Pair takes them
    bool Asks = false;                           // kept by Load_TM_File
};
// The state of TM_Catalog, used by the functions below whenever they are given TM_Catalog.
extern TTM_File_State TM_Catalog_State;

// The largest memory file read: a memory is a catalog, and a large one is a few hundred MB.
inline constexpr qint64 Max_TM_File_Size = qint64(512) << 20;

// Reads FileName raw into TM and records it in State; TM is held open as a memory from then on
// (uWrite_Door), so nothing but a memory's save replaces its file. A missing file is not read: TM keeps what
// it held under the new name. False with a message when the file cannot be read or is larger than
// Max_TM_File_Size (TM is then left as it was), or holds text but no PO message (TM is then empty).
bool Load_TM_File(TPoList &TM, const QString &FileName, TTM_File_State *State = nullptr, QString *Error = nullptr);
// What to tell when a memory was read with bytes invalid in its encoding, or cut short: nothing can
// be added to its file, and the way to keep the additions; empty for a memory read whole.
QString Sealed_Memory_Notice(const TPoList &TM);
// The memory file the options name, a relative name taken from the program's folder, as a full path;
// empty when that names no file: blank, missing, or a folder (the default names the memory folder).
QString Options_TM_File();
// Load_TM_File into TM_Catalog, created on first use. A file that cannot be read frees
// TM_Catalog (it becomes none); the error goes to Error only.
bool Load_TM(const QString &FileName, QString *Error = nullptr);
// Saves TM to its file (clearing its edit marks); a failed save leaves the file as it was. Save a
// memory through this, not TPoList::Save, so its state knows the file is its own. A file saved by
// someone else since State recorded it is read again first and the changes of State made once
// more (Read_Again says so); when it no longer reads as a memory nothing is written. A State that
// Asks reads again only the main window's memory's save; over another program's change nothing
// is written and Error says why.
bool Save_TM(TPoList &TM, TTM_File_State *State = nullptr, QString *Error = nullptr, bool *Read_Again = nullptr);
// True when TM's file holds other bytes than TM read or last wrote there, and they are not the main
// window's memory's own save: another program's change, which a document's save asks about.
bool TM_Changed_Elsewhere(const TPoList &TM);
// The user chose to replace TM's file as it was when asked (As_Asked, taken before the question):
// the next save writes over that and over nothing newer.
void Overwrite_TM(TPoList &TM, const uCommon::TBase &As_Asked);
// Removes entry Index from TM (it is marked for deletion; a save disposes of it), and remembers
// the removal in State so a read of a newer file leaves the entry out again.
void Remove_From_TM(TPoList &TM, qint64 Index, TTM_File_State *State = nullptr);

// Adds a translated, not fuzzy, live entry to TM, or Reference ("file:line") to the memory entry
// that holds the same message and translation. A plural message keeps its plural source and every
// translation form; a memory entry of the same message with fewer forms takes them. An empty TM gets
// its header entry first. Neither saves nor changes TM's modified flag. True when TM took the entry
// or its reference.
bool Add_Entry_To_TM(TPoList &TM, const TPoEntry &Entry, const QString &Reference, TTM_File_State *State = nullptr);
// Adds every qualifying entry of the catalog file FileName to TM and marks TM modified, also when
// nothing was added. Nothing happens without a TM. Returns the number of entries added.
qint64 Add_File_To_TM(TPoList *TM, const QString &FileName, TTM_File_State *State = nullptr);

// Add_File_To_TM for each file in turn, with one duplicate index kept over all of them. Before_Each
// runs before file i and gives way there (it may process window events, but nothing else may change
// TM meanwhile); Stop stops there, and the files read until then stay added. TM is marked modified.
// Returns the number of files read.
qsizetype Add_Files_To_TM(TPoList *TM, const QStringList &Files, TTM_File_State *State,
                          const std::function<TStep(qsizetype)> &Before_Each);

// Suggestions of TM (or of any catalog) for the display text Text: equal texts into Exact_List
// (the very same text at the top), one-word sources found in Text into Similar_List, and with
// Use_Words also sources sharing most words; each item is the entry's whole source and translation.
// Appends; clears nothing. Nothing without a TM.
// Keeps a lookup index per catalog that follows the catalog's changes by itself.
void Find_Similar_Translations(const TPoList *TM, const QString &Text, TTM_Suggestion_List &Exact_List,
                               TTM_Suggestion_List &Similar_List, bool Use_Words);
// Frees the indexes kept per catalog by Find_Similar_Translations and the adding functions (they
// are built again on demand).
void Release_TM_Indexes();
