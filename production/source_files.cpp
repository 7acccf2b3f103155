// Finding, filtering and marking the source files of an extraction.
#include "production/source_files.h"

#include "foundation/text_utils.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
// Linked folders wait in Links until the real tree is done, so a file is listed under its own
// folder rather than under a link that happens to sort first.
void Find_In(const QString &Folder, TFound_Files &Found, QSet<QString> &Visited, QStringList &Links,
             TPump Pump, int &Count)
{
    // Gives way once per folder before any work. A Stop is stored in Found.Stopped, so every
    // pending call and the link loop in Find_Source_Files end without giving way again.
    if (Found.Stopped || (Found.Stopped = Give_Way(Pump) == TStep::Stop))
        return;
    const QFileInfo Info(Folder);
    // The canonical path resolves links, so a folder and each link to it share one key. It is
    // empty for a path that no longer exists.
    const QString Canonical = Info.canonicalFilePath();
    if (Canonical.isEmpty() || Visited.contains(Canonical))
        return;
    // Marked before the folder is read, so a link from below back to this folder, or to an
    // unreadable one, returns at the check above.
    Visited.insert(Canonical);
    QDir Dir(Folder);
    if (!Info.isReadable() || !Info.isExecutable() || !Dir.isReadable()) {
        Found.Skipped.append(Folder);
        return;
    }
    // Hidden and system entries are included, sorted by name, so this folder's files land in Found
    // before any subfolder's.
    const QFileInfoList Entries =
        Dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    QStringList Subfolders;
    for (const QFileInfo &Entry : Entries) {
        // A linked folder is only queued: Links is shared through the whole recursion and read by
        // Find_Source_Files after the real tree. QFileInfo::isFile follows links, so a link to a
        // file is listed as a file.
        if (Entry.isDir() && Entry.isSymLink())
            Links.append(Entry.filePath());
        else if (Entry.isDir())
            Subfolders.append(Entry.filePath());
        else if (Entry.isFile())
            Found.Files.append(Entry.filePath());
        // Count runs across all folders, so the scan gives way every 500 entries in total. For
        // example, a folder of 1200 entries scanned first gives way at 500 and 1000. A Stop drops
        // the rest of this folder and all its subfolders.
        if (++Count % 500 == 0 && Give_Way(Pump) == TStep::Stop) {
            Found.Stopped = true;
            return;
        }
    }
    // Subfolders only after all of this folder's entries: depth first, in name order.
    for (const QString &Sub : Subfolders)
        Find_In(Sub, Found, Visited, Links, Pump, Count);
}

// Trims, drops one leading dot and upper-cases, so " .c", ".C" and "c" all become "C". The
// filter's set and Matches both use it.
QString Upper_No_Dot(const QString &Extension)
{
    return uCommon::Upper_Text(Strip_Leading_Dot(uCommon::Trim_Text(Extension)));
}

QString Folder_Part(const QString &Entry)
{
    // "src/ui/a.c" gives "src/ui"; a name without a slash gives empty.
    const qsizetype Slash = Entry.lastIndexOf(u'/');
    return Slash < 0 ? QString() : Entry.left(Slash);
}
}

TFound_Files Find_Source_Files(const QString &Folder, TPump Pump)
{
    TFound_Files Found;
    QSet<QString> Visited;
    QStringList Links;
    int Count = 0;
    // A Folder that is not a directory gives an empty result, with nothing in Skipped. cleanPath
    // drops a trailing slash, so entry paths start with the same base that Listed_Files cuts off.
    if (QFileInfo(Folder).isDir())
        Find_In(QDir::cleanPath(Folder), Found, Visited, Links, Pump, Count);
    // Indexed, with the size reread each pass, because links found inside linked folders are
    // appended during the loop. Links into the real tree return at once through Visited.
    for (qsizetype i = 0; i < Links.size() && !Found.Stopped; ++i)
        Find_In(Links[i], Found, Visited, Links, Pump, Count);
    return Found;
}

TExtension_Filter::TExtension_Filter(const QString &Text)
{
    // ".*" anywhere in the text lets everything through, e.g. ".c .*". The extensions below are
    // still collected but not consulted.
    FAll = Text.contains(QStringLiteral(".*")) || uCommon::Is_Blank(Text);
    QStringList Pieces;
    uCommon::Split_By_Chars(Pieces, Text, Extension_Separators);
    for (const QString &Piece : Pieces)
        if (uCommon::Not_Blank(Piece))
            FExtensions.insert(Upper_No_Dot(Piece));
}

bool TExtension_Filter::Matches(const QString &File_Name) const
{
    if (FAll)
        return true;
    // A name without an extension never matches a typed list; "a.tar.gz" is checked as ".gz".
    const QString Extension = File_Extension(File_Name);
    return !Extension.isEmpty() && FExtensions.contains(Upper_No_Dot(Extension));
}

QString File_Extension(const QString &File_Name)
{
    // Only the part after the last slash is searched, so "v1.2/readme" has no extension. A name
    // like ".profile" is all extension.
    const QString Name = File_Name.mid(File_Name.lastIndexOf(u'/') + 1);
    const qsizetype Dot = Name.lastIndexOf(u'.');
    return Dot < 0 ? QString() : Name.mid(Dot);
}

QString Strip_Leading_Dot(const QString &Text)
{
    return uCommon::Not_Blank(Text) && Text.startsWith(u'.') ? Text.mid(1) : Text;
}

QString Language_For_Extension(const TParsers &List, const QString &Ext, QStringList &Keywords)
{
    if (Ext.isEmpty())
        return {};
    const QString Wanted = uCommon::Upper_Text(Ext);
    for (const TParser &Parser : List)
        for (const TLanguage &Language : Parser.Languages) {
            // Only a language's first extension is compared. An extension listed second under some
            // language is not found through it.
            if (Language.Extensions.isEmpty() || uCommon::Upper_Text(Language.Extensions.first()) != Wanted)
                continue;
            for (const QString &Keyword : Language.Keywords)
                if (!Keywords.contains(Keyword))
                    Keywords.append(Keyword);
            // The trailing blank lets results be concatenated: a language with ".c" and ".h" gives
            // ".c .h ".
            return Language.Extensions.join(u' ') + u' ';
        }
    return {};
}

QString Detect_From_Files(const TParsers &List, const QStringList &Files, QStringList &Keywords)
{
    QString Text;
    QSet<QString> Seen;
    for (const QString &File : Files) {
        const QString Extension = uCommon::Upper_Text(File_Extension(File));
        // Seen is keyed on the upper-case extension, so "a.C" and "b.c" cost one lookup. Files
        // without an extension share the empty key, which finds nothing.
        if (Seen.contains(Extension))
            continue;  // one lookup per extension: the answer would be the same
        Seen.insert(Extension);
        const QString Found = Language_For_Extension(List, File_Extension(File), Keywords);
        // The contains check keeps a language's text from being appended twice.
        if (uCommon::Not_Blank(Found) && !Text.contains(Found))
            Text += Found;
    }
    return Text;
}

QStringList Keywords_For_Extensions(const TParsers &List, const QString &Extension_Text)
{
    QStringList Pieces, Keywords;
    uCommon::Split_Collapsed(Pieces, Extension_Text, Extension_Separators);
    for (const QString &Piece : Pieces)
        Language_For_Extension(List, File_Extension(Piece), Keywords);
    return Keywords;
}

QString Tidy_Extension_Text(const QString &Text)
{
    QStringList Pieces, Kept;
    uCommon::Split_By_Chars(Pieces, Text, Extension_Separators);
    // Sorting first makes the case-insensitive duplicate check keep one spelling of each. For
    // example, ".h;.c .C" comes out as two pieces, ".c" or ".C" then ".h".
    std::sort(Pieces.begin(), Pieces.end(),
              [](const QString &A, const QString &B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    for (const QString &Piece : Pieces)
        if (uCommon::Not_Blank(Piece) && !Kept.contains(Piece, Qt::CaseInsensitive))
            Kept.append(Piece);
    return Kept.join(u' ');
}

QStringList Listed_Files(const QStringList &Found, const QString &Folder, const TExtension_Filter &Filter)
{
    QString Base = QDir::cleanPath(Folder);
    // The trailing slash keeps base "/src" from being cut off "/src2/a.c". Files outside the base
    // stay full paths.
    if (!Base.endsWith(u'/'))
        Base += u'/';
    QStringList Listed;
    for (const QString &File : Found)
        if (Filter.Matches(File))
            Listed.append(File.startsWith(Base) ? File.mid(Base.size()) : File);
    return Listed;
}

QStringList Input_Files_Of(const TSource_Entries &Entries)
{
    QStringList Files;
    // One string per entry, excluded ones empty, so position i in the settings is row i of the
    // list.
    Files.reserve(Entries.size());
    for (const TSource_Entry &Entry : Entries)
        Files.append(Entry.Included ? Entry.Text : QString());
    return Files;
}

QStringList Included_Files_Of(const TSource_Entries &Entries)
{
    QStringList Files;
    for (const TSource_Entry &Entry : Entries)
        if (Entry.Included)
            Files.append(Entry.Text);
    return Files;
}

void Mark_Rows(TSource_Entries &Entries, QList<int> Rows, TMark_Mode Mode)
{
    // Descending and without duplicates, so removing a row never shifts a row still to come. For
    // example, rows {1, 3, 3} remove 3, then 1.
    std::sort(Rows.begin(), Rows.end(), std::greater<int>());
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    for (const int Row : Rows) {
        if (Row < 0 || Row >= Entries.size())
            continue;
        if (Mode == TMark_Mode::Remove)
            Entries.removeAt(Row);
        else
            Entries[Row].Included = Mode == TMark_Mode::Include;
    }
}

QList<int> Rows_In_Folder(const TSource_Entries &Entries, int Current)
{
    QList<int> Rows;
    if (Current < 0 || Current >= Entries.size())
        return Rows;
    // The text comparison is exact, and the result includes Current itself.
    const QString Folder = Folder_Part(Entries[Current].Text);
    if (Folder.isEmpty())
        return Rows;
    for (int i = 0; i < Entries.size(); ++i)
        if (Folder_Part(Entries[i].Text) == Folder)
            Rows.append(i);
    return Rows;
}

QList<int> Rows_With_Extension(const TSource_Entries &Entries, int Current)
{
    QList<int> Rows;
    if (Current < 0 || Current >= Entries.size())
        return Rows;
    // The extension keeps its dot and letter case: "a.C" and "b.c" differ. When Current has no
    // extension, every row without one matches.
    const QString Extension = File_Extension(Entries[Current].Text);
    for (int i = 0; i < Entries.size(); ++i)
        if (File_Extension(Entries[i].Text) == Extension)
            Rows.append(i);
    return Rows;
}

QStringList Dropped_Entries(const QStringList &Names, const QString &Base, const QString &Extension_Text,
                            const TSource_Entries &Entries)
{
    // With a blank Base, Folder stays empty and every added path stays absolute.
    QString Folder = QDir::cleanPath(uCommon::Trim_Text(Base));
    if (!Folder.isEmpty() && !Folder.endsWith(u'/'))
        Folder += u'/';
    // Known also grows with each addition, so a name dropped twice, or already listed, is added
    // once.
    QSet<QString> Known;
    for (const TSource_Entry &Entry : Entries)
        Known.insert(Entry.Text);
    QStringList Added;
    const auto Add = [&](const QString &Path) {
        const QString Clean = QDir::cleanPath(Path);
        // The prefix is compared exactly, letter case included, against the cleaned absolute path.
        const QString Text = !Folder.isEmpty() && Clean.startsWith(Folder) ? Clean.mid(Folder.size()) : Clean;
        if (!Known.contains(Text)) {
            Known.insert(Text);
            Added.append(Text);
        }
    };
    // With blank extension text, a dropped folder adds nothing, even though the filter would let
    // every file through.
    const bool Any_Extension = uCommon::Not_Blank(Extension_Text);
    const TExtension_Filter Filter(Extension_Text);
    for (const QString &Name : Names) {
        const QFileInfo Info(Name);
        if (Info.isFile())
            Add(Info.absoluteFilePath());
        else if (Info.isDir() && Any_Extension)
            for (const QString &File : Find_Source_Files(Info.absoluteFilePath()).Files)
                if (Filter.Matches(File))
                    Add(File);
    }
    return Added;
}
