// The catalog file types in the desktop's MIME defaults.
#include "dialogs/file_association.h"

#include "foundation/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

namespace uRegister {
namespace {

// Group headers are compared with the whole line trimmed, so a header followed by a comment on the
// same line is not found.
const QByteArray Default_Group = "[Default Applications]";
const QByteArray Added_Group = "[Added Associations]";
// The desktop entry key prefix for a replaced default. The file type's Key follows the prefix,
// then "=" and the old value.
const QString Previous_Prefix = QStringLiteral("X-Tarnelo-Previous-");

struct TLine {
    QByteArray Text;  // without its line end
    QByteArray End;   // "\n", "\r\n" or "" for a last line without one
};

// Each line keeps its own ending, so Join_Lines gives back the same bytes. For example, "a\r\nb"
// becomes {"a","\r\n"} and {"b",""}. A CR without an LF stays in the text, and an empty file gives
// no lines.
QList<TLine> Split_Lines(const QByteArray &File)
{
    QList<TLine> Lines;
    qsizetype Start = 0;
    while (Start < File.size()) {
        const qsizetype Nl = File.indexOf('\n', Start);
        if (Nl < 0) {
            Lines.append({File.mid(Start), QByteArray()});
            break;
        }
        qsizetype End = Nl;
        if (End > Start && File.at(End - 1) == '\r')
            --End;
        Lines.append({File.mid(Start, End - Start), File.mid(End, Nl + 1 - End)});
        Start = Nl + 1;
    }
    return Lines;
}

QByteArray Join_Lines(const QList<TLine> &Lines)
{
    QByteArray R;
    for (const TLine &L : Lines)
        R += L.Text + L.End;
    return R;
}

// Any line starting with "[" ends a group, whatever follows.
bool Is_Group(const TLine &L) { return L.Text.trimmed().startsWith('['); }

qsizetype Find_Group(const QList<TLine> &Lines, const QByteArray &Group)
{
    // Only the first group of that name is seen.
    for (qsizetype i = 0; i < Lines.size(); ++i)
        if (Lines.at(i).Text.trimmed() == Group)
            return i;
    return -1;
}

// The line of Key inside the group that starts at Group; -1 when none.
qsizetype Find_Key(const QList<TLine> &Lines, qsizetype Group, const QString &Key)
{
    for (qsizetype i = Group + 1; i < Lines.size() && !Is_Group(Lines.at(i)); ++i) {
        const QByteArray &T = Lines.at(i).Text;
        const qsizetype Eq = T.indexOf('=');
        // Eq > 0 skips lines without "=" and lines starting with it. Keys compare exactly, with
        // case.
        if (Eq > 0 && QString::fromUtf8(T.left(Eq).trimmed()) == Key)
            return i;
    }
    return -1;
}

QString Value_Of(const TLine &L) { return QString::fromUtf8(L.Text.mid(L.Text.indexOf('=') + 1).trimmed()); }

// Takes the first non-blank id of a ";" list, so "; ;b.desktop;a.desktop" gives "b.desktop".
QString First_Id(const QString &Value)
{
    for (const QString &Id : Value.split(u';', Qt::SkipEmptyParts))
        if (!Id.trimmed().isEmpty())
            return Id.trimmed();
    return QString();
}

// Defaults lists and desktop entries are a few kilobytes; a larger file is none the program edits.
constexpr qint64 Max_File_Bytes = 4 << 20;

// The file's bytes; empty when it is missing, unreadable or larger than the bound (Too_Large set).
QByteArray Read_File(const QString &Name, bool *Too_Large = nullptr)
{
    QFile F(Name);
    if (!F.open(QIODevice::ReadOnly))
        return QByteArray();
    if (F.size() > Max_File_Bytes) {
        if (Too_Large)
            *Too_Large = true;
        return QByteArray();
    }
    // The read is bounded again, since the file can grow after its size was checked.
    return F.read(Max_File_Bytes);
}

// The user's defaults list, or False with the reason when it is too large to be edited safely.
bool Read_Mimeapps(QByteArray &Bytes, QString *Error)
{
    bool Too_Large = false;
    Bytes = Read_File(Mimeapps_File(), &Too_Large);
    if (Too_Large && Error)
        *Error = Mimeapps_File() + QStringLiteral(": the file is too large.");
    return !Too_Large;
}

bool Write_File(const QString &Name, const QByteArray &Bytes, QString *Error)
{
    // The folder is made first. A failure there shows up as the write's error.
    QDir().mkpath(QFileInfo(Name).absolutePath());
    QString Reason;
    if (uCommon::Write_File(Name, Bytes, &Reason))
        return true;
    if (Error)
        *Error = Name + QStringLiteral(": ") + Reason;
    return false;
}

QStringList Env_Dirs(const char *Name, const QString &Fallback)
{
    QString V = qEnvironmentVariable(Name);
    if (V.isEmpty())
        V = Fallback;
    // Colon-separated lists; empty parts are dropped.
    return V.split(u':', Qt::SkipEmptyParts);
}

// Every mimeapps.list that names defaults, the user's own first.
QStringList Mimeapps_Files()
{
    // The search order is the user's config, the config dirs, the user's data, then the data dirs.
    // Get_Associated_Command stops at the first file giving a value.
    QStringList Files{Mimeapps_File()};
    for (const QString &D : Env_Dirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        Files += D + QStringLiteral("/mimeapps.list");
    Files += Data_Home() + QStringLiteral("/applications/mimeapps.list");
    for (const QString &D : Env_Dirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        Files += D + QStringLiteral("/applications/mimeapps.list");
    return Files;
}

QStringList Application_Dirs()
{
    QStringList Dirs{Data_Home() + QStringLiteral("/applications")};
    for (const QString &D : Env_Dirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        Dirs += D + QStringLiteral("/applications");
    return Dirs;
}

// The defaults Tarnelo replaced, by type key, as kept in its desktop entry.
QMap<QString, QString> Read_Previous()
{
    QMap<QString, QString> Previous;
    for (const TLine &L : Split_Lines(Read_File(Desktop_File()))) {
        const QString T = QString::fromUtf8(L.Text);
        if (!T.startsWith(Previous_Prefix))
            continue;
        const qsizetype Eq = T.indexOf(u'=');
        // The key is the text between the prefix and the first "=", and the value is the rest,
        // untrimmed. A missing desktop entry gives an empty map.
        if (Eq > 0)
            Previous.insert(T.mid(Previous_Prefix.size(), Eq - Previous_Prefix.size()), T.mid(Eq + 1));
    }
    return Previous;
}

QString Escape_Value(const QString &S)
{
    QString R;
    for (QChar C : S) {
        if (C == u'\\')
            R += QLatin1String("\\\\");
        else if (C == u'\n')
            R += QLatin1String("\\n");
        else if (C == u'\r')
            R += QLatin1String("\\r");
        else
            R += C;
    }
    return R;
}

QByteArray Desktop_Entry(const QString &ExePath, const QString &IconFile, const QMap<QString, QString> &Previous)
{
    QStringList Mimes;
    for (const TFile_Type &T : File_Types())
        Mimes += T.Mime;
    QString E = QStringLiteral("[Desktop Entry]\nType=Application\nName=Tarnelo\n"
                               "Comment=Editor of GNU gettext catalogs\n");
    // The path is quoted for Exec first, then string-escaped, so a backslash ends up doubled
    // twice. For example, a\b becomes "a\\b", then "a\\\\b". %f is the field code that gets one
    // file.
    E += QStringLiteral("Exec=") + Escape_Value(Quote_Exec_Argument(ExePath)) + QStringLiteral(" %f\n");
    if (!IconFile.trimmed().isEmpty())
        E += QStringLiteral("Icon=") + Escape_Value(IconFile) + u'\n';
    E += QStringLiteral("Terminal=false\nCategories=Development;Translation;\nMimeType=") + Mimes.join(u';') +
         QStringLiteral(";\n");
    for (auto It = Previous.cbegin(); It != Previous.cend(); ++It)
        E += Previous_Prefix + It.key() + u'=' + It.value() + u'\n';
    return E.toUtf8();
}

bool Is_Own(const QString &Program) { return Program == Desktop_Id || Program == QLatin1String("Tarnelo"); }

}  // namespace

const QList<TFile_Type> &File_Types()
{
    // Built once on first call. Key names the type in the remembered-default keys.
    static const QList<TFile_Type> Types{
        {QStringLiteral(".pot"), QStringLiteral("text/x-gettext-translation-template"), QStringLiteral("Pot"),
         QStringLiteral("GNU Gettext Catalog Template"), QStringLiteral("pot.svg")},
        {QStringLiteral(".po"), QStringLiteral("text/x-gettext-translation"), QStringLiteral("Po"),
         QStringLiteral("GNU Gettext Message Catalog"), QStringLiteral("po.svg")},
        {QStringLiteral(".mo"), QStringLiteral("application/x-gettext-translation"), QStringLiteral("Mo"),
         QStringLiteral("GNU Gettext Compiled Catalog"), QStringLiteral("mo.svg")},
    };
    return Types;
}

const TFile_Type *File_Type_Of(const QString &Ext)
{
    for (const TFile_Type &T : File_Types())
        if (T.Ext.compare(Ext, Qt::CaseInsensitive) == 0)
            return &T;
    return nullptr;
}

QString Data_Home()
{
    const QString V = qEnvironmentVariable("XDG_DATA_HOME");
    return V.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : V;
}

QString Config_Home()
{
    const QString V = qEnvironmentVariable("XDG_CONFIG_HOME");
    return V.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : V;
}

QString Desktop_File() { return Data_Home() + QStringLiteral("/applications/") + Desktop_Id; }
QString Mimeapps_File() { return Config_Home() + QStringLiteral("/mimeapps.list"); }

QString Quote_Exec_Argument(const QString &Path)
{
    static const QString Reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString Arg = Path;
    // A percent sign is doubled even when no quoting follows. For example, /a/b% becomes /a/b%%.
    Arg.replace(u'%', QLatin1String("%%"));
    bool Needs = false;
    for (QChar C : Arg)
        Needs = Needs || Reserved.contains(C);
    if (!Needs)
        return Arg;
    QString Q = QStringLiteral("\"");
    for (QChar C : Arg) {
        // Inside double quotes only these four characters take a backslash.
        if (C == u'"' || C == u'`' || C == u'$' || C == u'\\')
            Q += u'\\';
        Q += C;
    }
    return Q + u'"';
}

QString Default_Of(const QByteArray &File, const QString &Mime)
{
    const QList<TLine> Lines = Split_Lines(File);
    const qsizetype G = Find_Group(Lines, Default_Group);
    const qsizetype K = G < 0 ? -1 : Find_Key(Lines, G, Mime);
    // Empty when the group or the key is missing, as well as for an empty value.
    return K < 0 ? QString() : Value_Of(Lines.at(K));
}

QByteArray Set_Default(const QByteArray &File, const QString &Mime, const QString &Value)
{
    QList<TLine> Lines = Split_Lines(File);
    const QByteArray Text = (Mime + u'=' + Value).toUtf8();
    const qsizetype G = Find_Group(Lines, Default_Group);
    if (G >= 0) {
        const qsizetype K = Find_Key(Lines, G, Mime);
        if (K >= 0) {
            // The replaced line keeps its old ending.
            Lines[K].Text = Text;
            return Join_Lines(Lines);
        }
        // After the group's last line that is not blank.
        qsizetype Last = G;
        for (qsizetype i = G + 1; i < Lines.size() && !Is_Group(Lines.at(i)); ++i)
            if (!Lines.at(i).Text.trimmed().isEmpty())
                Last = i;
        // The new line takes the group header's ending, so a CRLF file stays CRLF. A header with
        // no ending falls back to LF.
        const QByteArray End = Lines.at(G).End.isEmpty() ? QByteArray("\n") : Lines.at(G).End;
        // A last line of the file without an ending gets one, so the inserted line starts on its
        // own line.
        if (Lines[Last].End.isEmpty())
            Lines[Last].End = End;
        Lines.insert(Last + 1, TLine{Text, End});
        return Join_Lines(Lines);
    }
    // With no group, both the group and the line are appended at the end with LF endings.
    if (!Lines.isEmpty() && Lines.last().End.isEmpty())
        Lines.last().End = "\n";
    Lines.append(TLine{Default_Group, "\n"});
    Lines.append(TLine{Text, "\n"});
    return Join_Lines(Lines);
}

QByteArray Remove_Default(const QByteArray &File, const QString &Mime)
{
    QList<TLine> Lines = Split_Lines(File);
    const qsizetype G = Find_Group(Lines, Default_Group);
    const qsizetype K = G < 0 ? -1 : Find_Key(Lines, G, Mime);
    // No key gives back the very bytes passed in, which lets Unregister_File_Type see that nothing
    // changed.
    if (K < 0)
        return File;
    Lines.removeAt(K);
    // A group left empty at the end of the file is the one added with the line.
    if (G == Lines.size() - 1)
        Lines.removeAt(G);
    return Join_Lines(Lines);
}

QString Get_Associated_Command(const QString &Ext)
{
    const TFile_Type *T = File_Type_Of(Ext);
    if (!T)
        return QString();
    for (const QString &File : Mimeapps_Files()) {
        const QString Id = First_Id(Default_Of(Read_File(File), T->Mime));
        if (!Id.isEmpty())
            return Id;
    }
    return QString();
}

void Get_Open_With_Commands(const QString &Ext, QStringList &List)
{
    List.clear();
    const TFile_Type *T = File_Type_Of(Ext);
    if (!T)
        return;
    // Ids are trimmed and kept once each. The order is the current default, the remembered one,
    // the user's added associations, then desktop files by folder and then by name.
    auto Add = [&List](const QString &Id) {
        if (!Id.trimmed().isEmpty() && !List.contains(Id.trimmed()))
            List.append(Id.trimmed());
    };
    Add(Get_Associated_Command(Ext));
    Add(First_Id(Read_Previous().value(T->Key)));
    const QList<TLine> Lines = Split_Lines(Read_File(Mimeapps_File()));
    const qsizetype G = Find_Group(Lines, Added_Group);
    const qsizetype K = G < 0 ? -1 : Find_Key(Lines, G, T->Mime);
    if (K >= 0)
        for (const QString &Id : Value_Of(Lines.at(K)).split(u';', Qt::SkipEmptyParts))
            Add(Id);
    for (const QString &Dir : Application_Dirs()) {
        const QStringList Entries = QDir(Dir).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString &Entry : Entries) {
            for (const TLine &L : Split_Lines(Read_File(Dir + u'/' + Entry))) {
                // "MimeType=" is 9 bytes, and the type must match a list item exactly. The first
                // matching line ends that file's scan.
                if (L.Text.startsWith("MimeType=") &&
                    QString::fromUtf8(L.Text.mid(9)).split(u';', Qt::SkipEmptyParts).contains(T->Mime)) {
                    Add(Entry);
                    break;
                }
            }
        }
    }
}

// The desktop entry is written before the defaults list, so a failed entry write leaves the list
// untouched. An unknown extension gives false with no error text.
bool Register_File_Type(const QString &Ext, const QString &ExePath, const QString &IconFile, QString *Error)
{
    const TFile_Type *T = File_Type_Of(Ext);
    if (!T)
        return false;
    QByteArray Mimeapps;
    if (!Read_Mimeapps(Mimeapps, Error))
        return false;
    QMap<QString, QString> Previous = Read_Previous();
    const QList<TLine> Lines = Split_Lines(Mimeapps);
    const qsizetype G = Find_Group(Lines, Default_Group);
    const qsizetype K = G < 0 ? -1 : Find_Key(Lines, G, T->Mime);
    // The default replaced now is the one to give back later; an own default replaces nothing.
    if (K >= 0 && !Previous.contains(T->Key) && First_Id(Value_Of(Lines.at(K))) != Desktop_Id)
        Previous.insert(T->Key, Value_Of(Lines.at(K)));
    return Write_File(Desktop_File(), Desktop_Entry(ExePath, IconFile, Previous), Error) &&
           Write_File(Mimeapps_File(), Set_Default(Mimeapps, T->Mime, Desktop_Id), Error);
}

bool Unregister_File_Type(const QString &Program, const QString &Ext, QString *Error)
{
    const TFile_Type *T = File_Type_Of(Ext);
    if (!T)
        return false;
    QByteArray Mimeapps;
    if (!Read_Mimeapps(Mimeapps, Error))
        return false;
    QMap<QString, QString> Previous = Read_Previous();
    const bool Had_Previous = Previous.contains(T->Key);
    const QString Old = Previous.take(T->Key);
    QByteArray New;
    // A named, foreign program that is not the remembered default becomes the default. Otherwise
    // the remembered value is put back, or the key is removed. take() drops the type from the map
    // rewritten below.
    if (!Program.trimmed().isEmpty() && !Is_Own(Program) && !(Had_Previous && First_Id(Old) == Program))
        New = Set_Default(Mimeapps, T->Mime, Program);
    else if (Had_Previous)
        New = Set_Default(Mimeapps, T->Mime, Old);
    else
        New = Remove_Default(Mimeapps, T->Mime);
    if (New != Mimeapps) {
        // Emptied, the file goes: it was made with the line that is now taken out.
        if (New.isEmpty()) {
            // On failure the error is only the file's name.
            if (!QFile::remove(Mimeapps_File())) {
                if (Error)
                    *Error = Mimeapps_File();
                return false;
            }
        } else if (!Write_File(Mimeapps_File(), New, Error)) {
            return false;
        }
    }
    // The desktop entry stays while any type still opens with it.
    bool Still_Used = false;
    for (const TFile_Type &Other : File_Types())
        Still_Used = Still_Used || First_Id(Default_Of(New, Other.Mime)) == Desktop_Id;
    if (!Still_Used)
        return !QFile::exists(Desktop_File()) || QFile::remove(Desktop_File());
    // Keep the entry's own lines and rewrite the remembered defaults.
    QByteArray Entry;
    // The entry is read again. Its lines without the prefix are kept and the remaining remembered
    // defaults are appended with LF.
    for (const TLine &L : Split_Lines(Read_File(Desktop_File())))
        if (!QString::fromUtf8(L.Text).startsWith(Previous_Prefix))
            Entry += L.Text + L.End;
    for (auto It = Previous.cbegin(); It != Previous.cend(); ++It)
        Entry += (Previous_Prefix + It.key() + u'=' + It.value() + u'\n').toUtf8();
    return Write_File(Desktop_File(), Entry, Error);
}

void Notify_Association_Changed()
{
    const QString Tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (Tool.isEmpty())
        return;
    QProcess P;
    P.start(Tool, {Data_Home() + QStringLiteral("/applications")});
    // Waits up to ten seconds; the outcome is not checked. Without the tool nothing is run.
    P.waitForFinished(10000);
}

}  // namespace uRegister
