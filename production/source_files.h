// The source files page without its widgets: finding the files of a folder, the extension filter,
// the language and keywords that extensions point to, and the list of files with their marks.
#pragma once
#include "foundation/termination_watch.h"
#include "production/gettext_settings.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

struct TFound_Files {
    QStringList Files;    // full names: each folder's files by name, then its subfolders, depth first
    QStringList Skipped;  // folders that could not be read
    bool Stopped = false;  // the program is to end: the scan stopped where it was
};
// Every file in Folder and below. A linked folder is entered once, so links never loop. The scan
// gives way (Pump) before each folder and every few hundred entries.
TFound_Files Find_Source_Files(const QString &Folder, TPump Pump = TPump::Nothing);

// The cut between extensions in typed text: ";", CR, LF, apostrophe and blank.
inline const QString Extension_Separators = QStringLiteral(";\r\n' ");

// The typed extensions as a filter. Blank text or ".*" lets every file through; an extension
// matches with or without its dot and whatever its letter case.
class TExtension_Filter {
public:
    explicit TExtension_Filter(const QString &Text);
    bool All() const { return FAll; }
    bool Matches(const QString &File_Name) const;

private:
    bool FAll = false;
    QSet<QString> FExtensions;  // upper case, no dot
};

// ".c" for "dir/a.c", empty for a name without extension.
QString File_Extension(const QString &File_Name);
// Without its first character when that is a dot and the text is not blank.
QString Strip_Leading_Dot(const QString &Text);

// The extensions of the first language (parsers and languages in order) whose first extension is
// Ext (with its dot, letter case ignored), each followed by a blank; its keywords not yet in
// Keywords are added. Empty, and Keywords unchanged, when no language has it.
QString Language_For_Extension(const TParsers &List, const QString &Ext, QStringList &Keywords);
// The extension text of the languages of the files (each language once), and their keywords.
QString Detect_From_Files(const TParsers &List, const QStringList &Files, QStringList &Keywords);
// The keywords of the languages of typed extensions.
QStringList Keywords_For_Extensions(const TParsers &List, const QString &Extension_Text);
// Typed extensions cut, sorted without regard to case, each once, joined by single blanks.
QString Tidy_Extension_Text(const QString &Text);

// The files of Found that pass the filter, relative to Folder.
QStringList Listed_Files(const QStringList &Found, const QString &Folder, const TExtension_Filter &Filter);

// One row of the file list: a path relative to the source folder, and whether it is scanned.
struct TSource_Entry {
    QString Text;
    bool Included = true;
    bool operator==(const TSource_Entry &) const = default;
};
using TSource_Entries = QList<TSource_Entry>;

// What the settings get: each included entry, an empty entry for each excluded one.
QStringList Input_Files_Of(const TSource_Entries &Entries);
QStringList Included_Files_Of(const TSource_Entries &Entries);

enum class TMark_Mode { Remove, Include, Exclude };
// Applies Mode to the rows (any order, out-of-range rows ignored).
void Mark_Rows(TSource_Entries &Entries, QList<int> Rows, TMark_Mode Mode);
// The rows in the same folder as row Current (none for a file directly in the source folder).
QList<int> Rows_In_Folder(const TSource_Entries &Entries, int Current);
// The rows with the same extension as row Current (letter case counts).
QList<int> Rows_With_Extension(const TSource_Entries &Entries, int Current);

// Names dropped on the window as new entries: a file is taken whatever its extension, a folder
// gives its files that pass the typed extensions (none when they are blank). Paths under Base are
// relative to it. Names already in Entries, or dropped twice, are added once.
QStringList Dropped_Entries(const QStringList &Names, const QString &Base, const QString &Extension_Text,
                            const TSource_Entries &Entries);
