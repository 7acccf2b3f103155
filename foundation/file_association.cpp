// The catalog file types in the desktop's MIME defaults.
#include "foundation/file_association.h"

#include "foundation/console.h"
#include "foundation/file_utils.h"
#include "foundation/state_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <QStandardPaths>

#include <functional>
#include <optional>

namespace uRegister {
namespace {
// How long update-desktop-database may take before it is ended.
constexpr int Association_Tool_Limit_Ms = 10000;

const QByteArray Default_Group = "[Default Applications]";
const QByteArray Added_Group = "[Added Associations]";
const QByteArray Entry_Group = "[Desktop Entry]";
const QString Previous_Prefix = QStringLiteral("X-Tarnelo-Previous-");

// One line of a file, as positions in its bytes: the file is never copied line by line, so a file
// of a great many short lines costs nothing for each.
struct TLine {
    qsizetype Start = 0;
    qsizetype Text_End = 0;  // before its line end ("\n", "\r\n", or none for a last line without one)
    qsizetype End = 0;       // after its line end
    QByteArrayView Text(const QByteArray &File) const { return QByteArrayView(File).sliced(Start, Text_End - Start); }
    bool Valid() const { return End > Start; }
};

// The line that starts at Start; an invalid one at the end of the file.
TLine Line_At(const QByteArray &File, qsizetype Start)
{
    TLine L;
    L.Start = Start;
    if (Start >= File.size()) {
        L.Text_End = L.End = Start;
        return L;
    }
    const qsizetype Nl = File.indexOf('\n', Start);
    L.End = Nl < 0 ? File.size() : Nl + 1;
    L.Text_End = Nl < 0 ? File.size() : Nl;
    if (Nl >= 0 && L.Text_End > Start && File.at(L.Text_End - 1) == '\r')
        --L.Text_End;
    return L;
}

// Every line of File in order, until Visit returns false.
template <class TVisit>
void For_Each_Line(const QByteArray &File, TVisit &&Visit)
{
    for (TLine L = Line_At(File, 0); L.Valid(); L = Line_At(File, L.End))
        if (!Visit(L))
            return;
}

bool Is_Group(QByteArrayView Text) { return Text.trimmed().startsWith('['); }

TLine Find_Group(const QByteArray &File, const QByteArray &Group)
{
    TLine Found;
    For_Each_Line(File, [&](const TLine &L) {
        if (L.Text(File).trimmed() != Group)
            return true;
        Found = L;
        return false;
    });
    return Found;
}

// The line of Key inside the group whose header is Group; invalid when none.
TLine Find_Key(const QByteArray &File, const TLine &Group, const QString &Key)
{
    const QByteArray Wanted = Key.toUtf8();
    for (TLine L = Line_At(File, Group.End); L.Valid() && !Is_Group(L.Text(File)); L = Line_At(File, L.End)) {
        const QByteArrayView T = L.Text(File);
        const qsizetype Eq = T.indexOf('=');
        if (Eq > 0 && T.first(Eq).trimmed() == Wanted)
            return L;
    }
    return TLine();
}

QString Value_Of(const QByteArray &File, const TLine &L)
{
    const QByteArrayView T = L.Text(File);
    return QString::fromUtf8(T.sliced(T.indexOf('=') + 1).trimmed());
}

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
    // A pipe in the file's place is not waited on; the merge that writes it says why.
    if (!uCommon::Open_Regular_File(F))
        return QByteArray();
    if (F.size() > Max_File_Bytes) {
        if (Too_Large)
            *Too_Large = true;
        return QByteArray();
    }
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

// The desktop's files are shared with every other program: a change is made over the file as it is
// when written (Foundation::Merge_Into_File), the folder made first. Edit gets the file's bytes,
// empty when there is none, and gives the new ones, or none for a file that goes.
bool Edit_Desktop_File(const QString &Name, const std::function<std::optional<QByteArray>(const QByteArray &)> &Edit,
                       QString *Error)
{
    QDir().mkpath(QFileInfo(Name).absolutePath());
    return Foundation::Merge_Into_File(
        Name, Max_File_Bytes,
        [&](const Foundation::TState_Bytes &Now) -> Foundation::TSettings_Merged {
            if (Now.Over)
                return {{}, Name + QStringLiteral(": the file is too large."), {}};
            return {Edit(Now.Bytes), {}, {}};
        },
        Error);
}

QStringList Env_Dirs(const char *Name, const QString &Fallback)
{
    QString V = qEnvironmentVariable(Name);
    if (V.isEmpty())
        V = Fallback;
    return V.split(u':', Qt::SkipEmptyParts);
}

// Every mimeapps.list that names defaults, the user's own first.
QStringList Mimeapps_Files()
{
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
    const QByteArray File = Read_File(Desktop_File());
    const QByteArray Prefix = Previous_Prefix.toUtf8();
    For_Each_Line(File, [&](const TLine &L) {
        if (!L.Text(File).startsWith(Prefix))
            return true;
        const QString T = QString::fromUtf8(L.Text(File));
        const qsizetype Eq = T.indexOf(u'=');
        if (Eq > 0)
            Previous.insert(T.mid(Previous_Prefix.size(), Eq - Previous_Prefix.size()), T.mid(Eq + 1));
        return true;
    });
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

// The keys of the program's desktop entry, in the order a new entry has them.
QList<std::pair<QString, QString>> Desktop_Keys(const QString &ExePath, const QString &IconFile)
{
    QStringList Mimes;
    for (const TFile_Type &T : File_Types())
        Mimes += T.Mime;
    QList<std::pair<QString, QString>> Keys{
        {QStringLiteral("Type"), QStringLiteral("Application")},
        {QStringLiteral("Name"), QStringLiteral("Tarnelo")},
        {QStringLiteral("Comment"), QStringLiteral("Editor of GNU gettext catalogs")},
        {QStringLiteral("Exec"), Escape_Value(Quote_Exec_Argument(ExePath)) + QStringLiteral(" %f")},
    };
    if (!IconFile.trimmed().isEmpty())
        Keys.append({QStringLiteral("Icon"), Escape_Value(IconFile)});
    Keys.append({QStringLiteral("Terminal"), QStringLiteral("false")});
    Keys.append({QStringLiteral("Categories"), QStringLiteral("Development;Translation;")});
    Keys.append({QStringLiteral("MimeType"), Mimes.join(u';') + u';'});
    return Keys;
}

bool Is_Own(const QString &Program) { return Program == Desktop_Id || Program == QLatin1String("Tarnelo"); }

}  // namespace

const QList<TFile_Type> &File_Types()
{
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
    Arg.replace(u'%', QLatin1String("%%"));
    bool Needs = false;
    for (QChar C : Arg)
        Needs = Needs || Reserved.contains(C);
    if (!Needs)
        return Arg;
    QString Q = QStringLiteral("\"");
    for (QChar C : Arg) {
        if (C == u'"' || C == u'`' || C == u'$' || C == u'\\')
            Q += u'\\';
        Q += C;
    }
    return Q + u'"';
}

QString Default_Of(const QByteArray &File, const QString &Mime)
{
    return Key_Of(File, Default_Group, Mime).value_or(QString());
}

std::optional<QString> Key_Of(const QByteArray &File, const QByteArray &Group, const QString &Key)
{
    const TLine G = Find_Group(File, Group);
    const TLine K = G.Valid() ? Find_Key(File, G, Key) : TLine();
    if (!K.Valid())
        return std::nullopt;
    return Value_Of(File, K);
}

QByteArray Set_Key(const QByteArray &File, const QByteArray &Group, const QString &Key, const QString &Value)
{
    const QByteArray Text = (Key + u'=' + Value).toUtf8();
    const TLine G = Find_Group(File, Group);
    if (G.Valid()) {
        const TLine K = Find_Key(File, G, Key);
        if (K.Valid())
            return QByteArray(File).replace(K.Start, K.Text_End - K.Start, Text);
        // After the group's last line that is not blank.
        TLine Last = G;
        for (TLine L = Line_At(File, G.End); L.Valid() && !Is_Group(L.Text(File)); L = Line_At(File, L.End))
            if (!L.Text(File).trimmed().isEmpty())
                Last = L;
        const QByteArray End = G.End == G.Text_End ? QByteArray("\n") : File.sliced(G.Text_End, G.End - G.Text_End);
        QByteArray Result;
        Result.reserve(File.size() + Text.size() + 2 * End.size());
        Result.append(QByteArrayView(File).first(Last.End));
        if (Last.End == Last.Text_End)
            Result.append(End);
        Result.append(Text).append(End).append(QByteArrayView(File).sliced(Last.End));
        return Result;
    }
    QByteArray Result = File;
    if (!Result.isEmpty() && !Result.endsWith('\n'))
        Result += '\n';
    return Result + Group + '\n' + Text + '\n';
}

QByteArray Remove_Key(const QByteArray &File, const QByteArray &Group, const QString &Key)
{
    const TLine G = Find_Group(File, Group);
    const TLine K = G.Valid() ? Find_Key(File, G, Key) : TLine();
    if (!K.Valid())
        return File;
    QByteArray Result = QByteArray(File).remove(K.Start, K.End - K.Start);
    // A group left empty at the end of the file is the one added with the line.
    if (G.End >= Result.size())
        Result.truncate(G.Start);
    return Result;
}

QByteArray Set_Default(const QByteArray &File, const QString &Mime, const QString &Value)
{
    return Set_Key(File, Default_Group, Mime, Value);
}

QByteArray Remove_Default(const QByteArray &File, const QString &Mime) { return Remove_Key(File, Default_Group, Mime); }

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
    auto Add = [&List](const QString &Id) {
        if (!Id.trimmed().isEmpty() && !List.contains(Id.trimmed()))
            List.append(Id.trimmed());
    };
    Add(Get_Associated_Command(Ext));
    Add(First_Id(Read_Previous().value(T->Key)));
    const QByteArray Mimeapps = Read_File(Mimeapps_File());
    const TLine G = Find_Group(Mimeapps, Added_Group);
    const TLine K = G.Valid() ? Find_Key(Mimeapps, G, T->Mime) : TLine();
    if (K.Valid())
        for (const QString &Id : Value_Of(Mimeapps, K).split(u';', Qt::SkipEmptyParts))
            Add(Id);
    for (const QString &Dir : Application_Dirs()) {
        const QStringList Entries = QDir(Dir).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString &Entry : Entries) {
            const QByteArray Desktop = Read_File(Dir + u'/' + Entry);
            For_Each_Line(Desktop, [&](const TLine &L) {
                const QByteArrayView Text = L.Text(Desktop);
                if (!Text.startsWith("MimeType=") ||
                    !QString::fromUtf8(Text.sliced(9)).split(u';', Qt::SkipEmptyParts).contains(T->Mime))
                    return true;
                Add(Entry);
                return false;
            });
        }
    }
}

bool Register_File_Type(const QString &Ext, const QString &ExePath, const QString &IconFile, QString *Error)
{
    const TFile_Type *T = File_Type_Of(Ext);
    if (!T)
        return false;
    QByteArray Mimeapps;
    if (!Read_Mimeapps(Mimeapps, Error))
        return false;
    // The default replaced now is the one to give back later; an own default replaces nothing.
    const std::optional<QString> Replaced = Key_Of(Mimeapps, Default_Group, T->Mime);
    const bool Remember = Replaced && First_Id(*Replaced) != Desktop_Id;
    const QString Previous_Key = Previous_Prefix + T->Key;
    return Edit_Desktop_File(
               Desktop_File(),
               [&](const QByteArray &Entry) {
                   QByteArray New = Entry;
                   for (const auto &[Key, Value] : Desktop_Keys(ExePath, IconFile))
                       New = Set_Key(New, Entry_Group, Key, Value);
                   // A default remembered before (by this program or another copy of it) stays.
                   if (Remember && !Key_Of(New, Entry_Group, Previous_Key))
                       New = Set_Key(New, Entry_Group, Previous_Key, *Replaced);
                   return std::optional<QByteArray>(New);
               },
               Error) &&
           Edit_Desktop_File(
               Mimeapps_File(),
               [&](const QByteArray &List) {
                   return std::optional<QByteArray>(Set_Default(List, T->Mime, Desktop_Id));
               },
               Error);
}

bool Unregister_File_Type(const QString &Program, const QString &Ext, QString *Error)
{
    const TFile_Type *T = File_Type_Of(Ext);
    if (!T)
        return false;
    QByteArray Mimeapps;
    if (!Read_Mimeapps(Mimeapps, Error))
        return false;
    const QString Previous_Key = Previous_Prefix + T->Key;
    const std::optional<QString> Remembered = Key_Of(Read_File(Desktop_File()), Entry_Group, Previous_Key);
    const bool Had_Previous = bool(Remembered);
    const QString Old = Remembered.value_or(QString());
    // The type's line as this program changes it, made over the list as it is when written.
    bool Still_Used = false;
    const auto Give_Back = [&](const QByteArray &List) {
        QByteArray New;
        if (!Program.trimmed().isEmpty() && !Is_Own(Program) && !(Had_Previous && First_Id(Old) == Program))
            New = Set_Default(List, T->Mime, Program);
        else if (Had_Previous)
            New = Set_Default(List, T->Mime, Old);
        else
            New = Remove_Default(List, T->Mime);
        Still_Used = false;
        for (const TFile_Type &Other : File_Types())
            Still_Used = Still_Used || First_Id(Default_Of(New, Other.Mime)) == Desktop_Id;
        // Emptied, the file goes: it was made with the line that is now taken out.
        return New.isEmpty() ? std::nullopt : std::optional<QByteArray>(New);
    };
    if (!Edit_Desktop_File(Mimeapps_File(), Give_Back, Error))
        return false;
    // The desktop entry stays while any type still opens with it, without the default given back.
    return Edit_Desktop_File(
        Desktop_File(),
        [&](const QByteArray &Entry) {
            return Still_Used ? std::optional<QByteArray>(Remove_Key(Entry, Entry_Group, Previous_Key)) : std::nullopt;
        },
        Error);
}

void Notify_Association_Changed()
{
    const QString Tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (Tool.isEmpty())
        return;
    QCoreApplication *App = QCoreApplication::instance();
    if (!App)
        return;
    // Nothing waits for it: the desktop's cache catches up while the user goes on; one that hangs
    // is ended.
    auto *P = new QProcess(App);
    uConsole::Tie_To_Program(*P);
    QObject::connect(P, &QProcess::finished, P, &QObject::deleteLater);
    QObject::connect(P, &QProcess::errorOccurred, P, [P](QProcess::ProcessError Error) {
        if (Error == QProcess::FailedToStart)
            P->deleteLater();
    });
    QTimer::singleShot(Association_Tool_Limit_Ms, P, [P] { P->kill(); });
    P->start(Tool, {Data_Home() + QStringLiteral("/applications")});
}

}  // namespace uRegister
