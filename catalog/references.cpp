// Source references: splitting "#:" lines into single references, parsing "file:line", and the
// search for the referenced file on disk.
#include "catalog/references.h"

#include "foundation/file_utils.h"
#include "foundation/text_utils.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A piece counts as a reference of its own only when it has a ":" with text before its last one:
// "a.c:12" does, while "a.c" and ":12" do not.
bool Has_File_Part(const QString &Ref)
{
    TFileLocation Loc;
    Parse_Reference(Loc, Ref);
    return !Loc.File.isEmpty();
}

// Tries blanks, then commas, then semicolons, and takes the first that cuts the line at all.
// Pieces without a dot are carried forward and chain: "My Doc File.c:3" gives "My Doc File.c:3".
// The last piece is never carried.
QStringList Split_Line(const QString &Line)
{
    QStringList Pieces = Line.split(u' ');
    if (Pieces.size() == 1)
        Pieces = Line.split(u',');
    if (Pieces.size() == 1)
        Pieces = Line.split(u';');
    // A piece without a dot is no file name of its own: it is the start of a name with blanks.
    for (qsizetype i = 0; i + 1 < Pieces.size(); ++i) {
        if (!Pieces.at(i).contains(u'.')) {
            Pieces[i + 1] = Pieces.at(i) + u' ' + Pieces.at(i + 1);
            Pieces[i].clear();
        }
    }
    QStringList Result;
    for (QString Piece : Pieces) {
        if (uCommon::Is_Blank(Piece))
            continue;
        // Only one trailing separator is removed, so "a.c:1,," keeps "a.c:1,".
        if (Piece.endsWith(u',') || Piece.endsWith(u';'))
            Piece.chop(1);
        Result += uCommon::Trim_Text(Piece);
    }
    return Result;
}

bool Is_File(const QString &Path) { return QFileInfo(Path).isFile(); }

QString Absolute(const QString &Path) { return QFileInfo(Path).absoluteFilePath(); }

}  // namespace

void Parse_Reference(TFileLocation &Loc, const QString &Ref)
{
    const qsizetype Colon = Ref.lastIndexOf(u':');
    if (Colon < 0)
        return;
    Loc.Line = QelUtil::Str_To_Int_Def(Ref.mid(Colon + 1));
    Loc.File = Ref.left(Colon);
}

void First_Reference(const TPoEntry &Entry, TFileLocation &Loc)
{
    Loc = TFileLocation();
    if (!Entry.References.isEmpty())
        Parse_Reference(Loc, Entry.References.first());
}

bool Has_Reference(const TPoEntry &Entry, const QString &Text)
{
    for (const QString &Line : Entry.References)
        if (Line.contains(Text))
            return true;
    return false;
}

void Split_References(const TPoEntry &Entry, QStringList &Refs)
{
    QStringList Pieces;
    for (const QString &Line : Entry.References)
        Pieces += Split_Line(Line);
    // Pieces without a line number belong to the next reference that has one.
    QStringList Taken;
    // The pieces of all lines are walked together, so a name can span two lines. For example,
    // "my.dir/a" and "b.c:5" become "my.dir/a b.c:5".
    for (qsizetype i = 0; i < Pieces.size(); ++i) {
        if (Has_File_Part(Pieces.at(i))) {
            Taken += Pieces.at(i);
            continue;
        }
        qsizetype j = i + 1;
        while (j < Pieces.size() && !Has_File_Part(Pieces.at(j)))
            ++j;
        // No later piece has a file part, so the pieces from here on are dropped.
        if (j == Pieces.size())
            break;
        Taken += Pieces.mid(i, j - i + 1).join(u' ');
        i = j;
    }
    // When no piece has a file part at all, the pieces go out as they were split.
    Refs += Taken.isEmpty() ? Pieces : Taken;
}

QString Reference_File(const QString &Ref)
{
    const qsizetype P = Ref.indexOf(u':');
    if (P < 0)
        return Ref;
    // A ":" followed by a slash or backslash is taken for a drive. "C:\src\a.c:12" gives
    // "C:\src\a.c", and "C:\src\a.c" with no second ":" is returned whole.
    const bool Drive = P + 1 < Ref.size() && (Ref.at(P + 1) == u'\\' || Ref.at(P + 1) == u'/');
    if (!Drive)
        return Ref.left(P);
    const qsizetype Q = Ref.indexOf(u':', P + 1);
    return Q < 0 ? Ref : Ref.left(Q);
}

QString Resolve_Reference_Path(const QString &Ref, const QString &CatalogFile)
{
    QString G = Reference_File(Ref);
    G.replace(u'\\', u'/');
    // Text shorter than two characters also counts as absolute, so it is only tested as it stands.
    const bool Absolute_Path = G.size() < 2 || G.startsWith(u'/') || G.at(1) == u':';
    if (Absolute_Path)
        return Is_File(G) ? Absolute(G) : QString();
    // Written keeps its "../" steps for the last search. G drops every "../" and any leading
    // slashes, so "../../src/a.c" is tried here as "src/a.c".
    const QString Written = G;
    G.remove(QLatin1String("../"));
    while (G.startsWith(u'/'))
        G.remove(0, 1);
    if (Is_File(G))
        return Absolute(G);
    if (!CatalogFile.isEmpty()) {
        // Upward from the catalog's folder; the root itself is never searched.
        QString D = QFileInfo(CatalogFile).absolutePath();
        while (!uCommon::Is_Blank(D) && D != QLatin1String("/")) {
            const QString Candidate = D + u'/' + G;
            if (Is_File(Candidate))
                return Absolute(Candidate);
            D = QelUtil::Parent_Folder(D, 1);
        }
    }
    QString Prefix;
    // Seven tries: Written as it stands, then with one to six "../" before it, each from the
    // current folder.
    for (int Level = 0; Level <= 6; ++Level) {
        if (Is_File(Prefix + Written))
            return Absolute(Prefix + Written);
        Prefix += QLatin1String("../");
    }
    return QString();
}
