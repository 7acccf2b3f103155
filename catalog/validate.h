// msgfmt's verdict on a catalog (the file as saved, or the catalog as loaded in memory) linked to
// the entries it concerns, and compilation of a catalog to an MO file.
#pragma once
#include "catalog/po_list.h"
#include "foundation/seam_scope.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// What the window does around a msgfmt run and with the messages meant for the user. The catalog
// library never shows anything itself; without hooks the runs are silent. The hooks are called for
// runs on the interface thread only.
struct TMsgfmt_Hooks {
    // True before msgfmt starts, false after it ended, on every path. The window blocks user
    // input meanwhile (it stays painted) and shows the busy cursor.
    std::function<void(bool Busy)> Busy;
    // A message for the information box: "heading|body".
    std::function<void(const QString &Message)> Notice;
};
// Returns the hooks it replaced.
TMsgfmt_Hooks Set_Msgfmt_Hooks(TMsgfmt_Hooks Hooks);
class TMsgfmt_Hooks_Scope : public Foundation::TSeam_Scope<TMsgfmt_Hooks> {
public:
    explicit TMsgfmt_Hooks_Scope(TMsgfmt_Hooks Hooks) : TSeam_Scope(&Set_Msgfmt_Hooks, std::move(Hooks)) {}
};
// True while msgfmt runs for the interface thread. Opening, closing and reloading a catalog wait
// until it is false; a second verification asked for meanwhile on that thread is refused.
bool Msgfmt_Busy();

// Runs "msgfmt -v -c" on the catalog's file (UseSavedFile) or on a temporary copy of the catalog as
// loaded, and records the messages on the entries, in the loaded-check or source-check list with its
// output lines, and in the header's problem lines; then the own checks when the options ask for them.
// True when msgfmt ran, whatever it found. False, with Message set, when msgfmt was not found or the
// copy could not be written; the Notice hook shows that message unless Silent. False without a
// message, the lists as they were, when msgfmt was ended unfinished (the program closes) or the
// program was asked to end (TTermination_Watch::End_Asked): then no pass starts, no copy is written
// and what a run said is not read. The catalog's file name and modified state are the same
// afterwards. Runs for different catalogs may go on several threads at once; each has its own
// temporary files.
bool Validate_Catalog(TPoList *Catalog, QString &Message, bool Silent, bool UseSavedFile);

// Links msgfmt's output lines to entries through the written Lines and fills the lists. FileName is
// the file as msgfmt was given it. For the saved file, Lines are its header's lines: a line past
// them is a message's, listed unlinked and never as a problem of the header.
void Parse_Msgfmt_Output(TPoList &Catalog, const TPoLines &Lines, const QStringList &Output, const QString &FileName,
                         bool UseSavedFile);

// True for an item of a msgfmt list that msgfmt gave as a warning ("warning:"), which does not make
// it reject the catalog; every other item is an error.
bool Is_Msgfmt_Warning(const TPoItemError &Item);
// The items of a msgfmt list that are errors.
qsizetype Msgfmt_Error_Count(const QList<TPoItemError> &List);
// True when an entry's check record holds a msgfmt error, not only msgfmt's warnings.
bool Has_Msgfmt_Error(const TPoItemError &Record);

// The line number of a "file:line:" output line about FileName; 0 when it names none.
qint64 Get_Msgfmt_Line_No(const QString &Line, const QString &FileName);
// The message after "N:" (and after a column number), trimmed; empty when "N:" does not occur.
QString Strip_Msgfmt_Prefix(const QString &Line, qint64 N);
// The message of a line that names no entry; empty for msgfmt's summary lines.
QString Get_Msgfmt_Text(const QString &Line, const QString &FileName);

// The number of lines the header entry takes at the start of a PO file (its comments, msgid "" and
// msgstr lines); 0 when the first message is not a header. Reads a bounded part of File.
qint64 Header_Line_Count(QIODevice &File);

// Refills the header's problem lines from the header entry's references, flags, previous strings,
// context and unparsed lines.
void Collect_Header_Problems(TPoList &Catalog);

// Compiles the catalog with "msgfmt -c" in the temporary folder and puts the result in place of
// MoFile only when msgfmt succeeded; with domains, the default domain becomes MoFile and the other
// domains' MO files go beside it. On failure the old MO files stay as they were and the message
// (with msgfmt's output) goes to Message, or to the Notice hook when Message is null. Once the program
// is asked to end it makes nothing and says nothing.
bool Compile_Mo_File(TPoList &Catalog, const QString &MoFile, QString *Message = nullptr);
