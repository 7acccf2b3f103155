// Searching files as bytes: UTF-8 keeps every ASCII byte for itself, so folding ASCII letters in
// place gives the case-blind comparison without decoding the file.
#include "memory/find_in_files.h"

#include "foundation/file_utils.h"
#include "memory/project.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {
// Only A to Z are folded; every byte of a multibyte UTF-8 sequence is 0x80 or above and passes
// unchanged, so letters outside ASCII compare case-sensitively.
char Fold(char C) { return C >= 'A' && C <= 'Z' ? char(C + ('a' - 'A')) : C; }

// A relative name with no base folder gives an empty path, and the caller skips that file.
QString Resolve(const QString &Name, const QString &Base_Folder)
{
    if (QDir::isAbsolutePath(Name))
        return Name;
    if (Base_Folder.isEmpty())
        return {};
    return QDir::cleanPath(QDir(Base_Folder).absoluteFilePath(Name));
}
}

QByteArray Folded_Search_Text(const QString &Text)
{
    QString S = Text;
    // Only the first '&' is dropped, and only from a text that is not blank: "E&xit" folds to
    // "exit", while "a&&b" keeps one '&'.
    if (!uCommon::Is_Blank(S))
        if (const qsizetype Amp = S.indexOf(u'&'); Amp >= 0)
            S.remove(Amp, 1);
    QByteArray Bytes = S.toUtf8();
    std::transform(Bytes.begin(), Bytes.end(), Bytes.begin(), Fold);
    return Bytes;
}

// Gives the line of the first match, counted from 0, or -1 when there is none.
qint64 First_Line_Holding(QByteArrayView Bytes, const QByteArray &Folded)
{
    // A text holding a line break can lie inside no line.
    if (Folded.isEmpty() || Folded.contains('\n') || Folded.contains('\r'))
        return -1;
    // The hash must agree with the comparison: it hashes the folded character.
    struct THash {
        size_t operator()(char C) const { return std::hash<char>()(Fold(C)); }
    };
    // The Horspool searcher needs its hash and its equality to agree; both apply Fold, so bytes
    // that differ only in case land in the same bucket.
    const std::boyer_moore_horspool_searcher Folding_Searcher(Folded.cbegin(), Folded.cend(), THash(),
                                                              [](char A, char B) { return Fold(A) == Fold(B); });
    const auto Hit = std::search(Bytes.cbegin(), Bytes.cend(), Folding_Searcher);
    if (Hit == Bytes.cend())
        return -1;
    qint64 Line = 0;
    for (auto It = Bytes.cbegin(); It != Hit; ++It) {
        if (*It == '\n')
            ++Line;
        else if (*It == '\r' && (It + 1 == Bytes.cend() || *(It + 1) != '\n'))
            ++Line;
    }
    return Line;
}

QList<TFile_Hit> Find_In_Files(const QString &Text, const QStringList &Files, const QString &Base_Folder,
                               const std::function<bool()> &Before_File)
{
    QList<TFile_Hit> Hits;
    const QByteArray Folded = Folded_Search_Text(Text);
    // An empty search text returns no hits, and no file is opened.
    if (Folded.isEmpty())
        return Hits;
    for (const QString &Line : Files) {
        // The program's end (asked, say, while Before_File kept the window painted) does not wait
        // for the rest of the files.
        if ((Before_File && !Before_File()) || Give_Way(TPump::Nothing) == TStep::Stop)
            break;
        // Only the text before the first tab, trimmed, names the file.
        const QString Name = uCommon::Trim_Text(Line.section(u'\t', 0, 0));
        if (Name.isEmpty())
            continue;
        const QString Path = Resolve(Name, Base_Folder);
        if (Path.isEmpty())
            continue;
        QFile File(Path);
        // Files that are not regular, are larger than Max_Searched_File_Size, or fail to open are
        // skipped silently.
        if (!QFileInfo(Path).isFile() || File.size() > Max_Searched_File_Size || !uCommon::Open_Regular_File(File))
            continue;
        const QByteArray Bytes = File.readAll();
        if (File.error() != QFileDevice::NoError)
            continue;
        // Each file gives at most one hit, at the first line that holds the text.
        if (const qint64 Found = First_Line_Holding(Bytes, Folded); Found >= 0)
            Hits.append({Path, Found});
    }
    return Hits;
}

QStringList Project_File_List(const QString &Project_File, QString *Error)
{
    QStringList Paths;
    TProject::TLoad_Result Result = TProject::TLoad_Result::Loaded;
    // Result starts as Loaded, so Error stays empty unless CreateFromFile reports Not_A_Project;
    // the file list is read either way.
    const TProject Project = TProject::CreateFromFile(Project_File, &Result);
    Project.ListFiles(Paths);
    if (Error)
        *Error = Result == TProject::TLoad_Result::Not_A_Project
                     ? Not_A_Project_Message(Project_File, Project.Kept_As)
                     : QString();
    // Empty paths are dropped, so callers get only names they can resolve.
    Paths.removeAll(QString());
    return Paths;
}
