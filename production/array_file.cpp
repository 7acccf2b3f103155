// Export templates: the .tml reader and writer, and the generator.
#include "production/array_file.h"

#include "catalog/message_text.h"
#include "catalog/references.h"
#include "controls/grid_delimited.h"
#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

TExpressions Expressions;
TExpressTemplate Current_Template;

namespace {

const QString Crlf = QStringLiteral("\r\n");

struct TPlaceholder_Row {
    const char *Caption;
    const char *Placeholder;
};
constexpr TPlaceholder_Row Placeholder_Rows[12] = {{"File", "%file%"},
                                                   {"Counter", "%counter%"},
                                                   {"Domain", "%domain%"},
                                                   {"Source", "%source%"},
                                                   {"Context", "%context%"},
                                                   {"Translation", "%translation%"},
                                                   {"Dev Comment", "%devcomment%"},
                                                   {"Comment", "%comment%"},
                                                   {"Language", "%language%"},
                                                   {"Approved", "%approved%"},
                                                   {"Location", "%location%"},
                                                   {"Line", "%line%"}};
enum {
    V_File,
    V_Counter,
    V_Domain,
    V_Source,
    V_Context,
    V_Translation,
    V_Dev_Comment,
    V_Comment,
    V_Language,
    V_Approved,
    V_Location,
    V_Line
};

// A template file is a few kilobytes; anything far larger is no template.
constexpr qint64 Max_Template_Size = 16ll * 1024 * 1024;

bool Holds(const QString &Line, const QString &Key) { return Line.toUpper().contains(Key.toUpper()); }

qsizetype Find_Key(const QStringList &Lines, qsizetype From, const QString &Key)
{
    for (qsizetype I = std::max<qsizetype>(From, 0); I < Lines.size(); ++I)
        if (Holds(Lines[I], Key))
            return I;
    return -1;
}

// The block between the line holding Open (from P on) and the next line holding Close.
void Read_Block(const QStringList &Lines, qsizetype &P, const QString &Open, const QString &Close, QString &Block)
{
    const qsizetype Start = Find_Key(Lines, P, Open);
    if (Start < 0)
        return;
    const qsizetype End = Find_Key(Lines, Start + 1, Close);
    if (End < 0) {
        P = Lines.size();
        return;
    }
    Block = Lines.mid(Start + 1, End - Start - 1).join(Crlf);
    P = End;
}

QString Escape_Replacement(const QString &Escape)
{
    if (Escape == QLatin1String("#9"))
        return QStringLiteral("\t");
    if (Escape == QLatin1String("#10"))
        return QStringLiteral("\n");
    if (Escape == QLatin1String("#13"))
        return QStringLiteral("\r");
    if (Escape == QLatin1String("#13#10"))
        return Crlf;
    return Escape;
}

QString Language_Value(const TPoList &Catalog)
{
    const QString Text = Catalog.Header_Language_Name();
    const TLanguag_Iso Language = Lang_List.Find_Language(Text);
    if (!Language.Code2.isEmpty())
        return Language.Code2;
    if (!Language.Code1.isEmpty())
        return Language.Code1;
    return Text;
}

}  // namespace

void Init_Expressions()
{
    Expressions.clear();
    for (const TPlaceholder_Row &Row : Placeholder_Rows)
        Expressions.append({QString::fromLatin1(Row.Caption), QString::fromLatin1(Row.Placeholder)});
}

QString Templates_Folder() { return Foundation::Get_App_Path() + QStringLiteral("templates/"); }

void List_Templates(QStringList &List)
{
    const QDir Folder(Templates_Folder());
    if (!Folder.exists())
        return;
    for (const QFileInfo &Info : Folder.entryInfoList({QStringLiteral("*.tml")}, QDir::Files, QDir::Name))
        List.append(Info.absoluteFilePath());
}

bool Read_Template_Lines(const QString &FileName, QStringList &Lines, QString *Error)
{
    const auto Fail = [&](const QString &Heading) {
        if (Error)
            *Error = Heading + FileName;
        return false;
    };
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return Fail(Local_Text(QStringLiteral("Can not open file. ")) + u'|');
    if (File.size() > Max_Template_Size)
        return Fail(Local_Text(QStringLiteral("The file is not a text file:|")));
    QByteArray Data = File.readAll();
    if (File.error() != QFileDevice::NoError)
        return Fail(Local_Text(QStringLiteral("Can not open file. ")) + u'|');
    if (Data.startsWith("\xEF\xBB\xBF"))
        Data.remove(0, 3);
    QStringDecoder Utf8(QStringConverter::Utf8);
    const QString Text = Utf8(Data);
    if (Utf8.hasError() || Text.contains(QChar(0)))
        return Fail(Local_Text(QStringLiteral("The file is not a text file:|")));
    Lines = zelGrid::Split_Lines(Text);
    return true;
}

bool Load_Template(const QString &Name)
{
    const QString Path = Templates_Folder() + Name;
    QStringList Lines;
    if (!QFileInfo(Path).isFile() || !Read_Template_Lines(Path, Lines))
        return false;
    Parse_Template(Lines);
    Current_Template.FileName = Path;
    return true;
}

void Parse_Template(const QStringList &Lines)
{
    TExpressTemplate &T = Current_Template;
    T = TExpressTemplate();
    qsizetype P = 0;
    qsizetype I = Find_Key(Lines, 0, QStringLiteral("Name:"));
    if (I >= 0) {
        T.Name = Lines[I].mid(5).trimmed();
        P = I;
    }
    I = Find_Key(Lines, P + 1, QStringLiteral("Extension:"));
    if (I >= 0) {
        T.Extension = Lines[I].mid(10).trimmed();
        P = I;
    } else {
        P = P + 1;
    }
    I = Find_Key(Lines, P + 1, QStringLiteral("Escape_Characters"));
    if (I < 0) {
        P = P + 1;
    } else {
        qsizetype K = I + 1;
        for (; K < Lines.size() && !Holds(Lines[K], QStringLiteral("Start_Block")); ++K) {
            if (Lines[K].trimmed().isEmpty())
                continue;
            TEscape_Character Pair;
            Split_Escape_Pair(Lines[K], Pair.Characters, Pair.Escape);
            T.Escapes.append(Pair);
        }
        P = K;
    }
    Read_Block(Lines, P, QStringLiteral("Start_Block"), QStringLiteral("Loop_Block"), T.Start_Block);
    Read_Block(Lines, P, QStringLiteral("Loop_Block"), QStringLiteral("End_Block"), T.Loop_Block);
    I = Find_Key(Lines, P, QStringLiteral("End_Block"));
    if (I >= 0) {
        T.End_Block = Lines.mid(I + 1).join(Crlf);
        if (T.End_Block.endsWith(Crlf))
            T.End_Block.chop(2);
    }
}

void Split_Escape_Pair(const QString &Line, QString &Characters, QString &Escape)
{
    Characters.clear();
    Escape.clear();
    const QString Text = Line.trimmed();
    qsizetype Sep = Text.indexOf(u'=', 1);
    if (Sep < 0)
        Sep = Text.indexOf(u':', 1);
    if (Sep < 0)
        return;
    Characters = Text.left(Sep).trimmed();
    qsizetype From = Sep + 1;
    if (From < Text.size() && Text[From] == u' ')
        ++From;
    Escape = Text.mid(From);
}

QStringList Template_Lines(const TExpressTemplate &Template)
{
    QStringList Lines{QStringLiteral("Name: ") + Template.Name, QStringLiteral("Extension: ") + Template.Extension,
                      QStringLiteral("Escape_Characters")};
    for (const TEscape_Character &Pair : Template.Escapes)
        Lines.append(Pair.Characters + QStringLiteral(": ") + Pair.Escape);
    Lines.append(QStringLiteral("Start_Block"));
    Lines += zelGrid::Split_Lines(Template.Start_Block);
    Lines.append(QStringLiteral("Loop_Block"));
    Lines += zelGrid::Split_Lines(Template.Loop_Block);
    Lines.append(QStringLiteral("End_Block"));
    Lines += zelGrid::Split_Lines(Template.End_Block);
    return Lines;
}

bool Save_Template(QString *Error)
{
    if (Current_Template.FileName.isEmpty())
        return true;
    const QString Name = Current_Template.FileName;
    QDir().mkpath(QFileInfo(Name).path());
    QByteArray Data("\xEF\xBB\xBF");
    for (const QString &Line : Template_Lines(Current_Template))
        Data += (Line + Crlf).toUtf8();
    QSaveFile File(Name);
    if (!File.open(QIODevice::WriteOnly) || File.write(Data) != Data.size() || !File.commit()) {
        if (Error)
            *Error = Local_Text(QStringLiteral("Can not save file.")) + u'|' + Name;
        return false;
    }
    Current_Template.Modified = false;
    return true;
}

bool Valid_Template_Name(const QString &Name)
{
    return !Name.trimmed().isEmpty() && !Name.contains(u'/') && !Name.contains(u'\\') &&
           !Name.contains(QLatin1String("..")) && !Name.contains(QChar(0));
}

QString Apply_Escapes(const TEscape_Characters &Escapes, const QString &Value)
{
    QString Result = Value;
    for (const TEscape_Character &Pair : Escapes)
        if (Pair.Enabled && !Pair.Characters.isEmpty())
            Result.replace(Pair.Characters, Escape_Replacement(Pair.Escape));
    return Result;
}

QString Replace_Placeholders(const QString &Text, const TPlaceholder_Values &Values)
{
    QString Result;
    qsizetype Room = Text.size();
    for (const QString &Value : Values)
        Room += Value.size();
    Result.reserve(Room);
    const QStringView View(Text);
    qsizetype I = 0;
    while (I < View.size()) {
        const qsizetype P = View.indexOf(u'%', I);
        if (P < 0) {
            Result += View.sliced(I);
            break;
        }
        Result += View.sliced(I, P - I);
        bool Matched = false;
        for (size_t K = 0; K < std::size(Placeholder_Rows); ++K) {
            const QLatin1StringView Placeholder(Placeholder_Rows[K].Placeholder);
            if (View.sliced(P).startsWith(Placeholder)) {
                Result += Values[K];
                I = P + Placeholder.size();
                Matched = true;
                break;
            }
        }
        if (!Matched) {
            Result += u'%';
            I = P + 1;
        }
    }
    return Result;
}

void Generate_Array_File(const TPoList *Catalog, QStringList &Out, const TExpressTemplate &Template, qint64 Limit,
                         QStringList *Values)
{
    if (!Catalog)
        return;
    TPlaceholder_Values V;
    V[V_Language] = Language_Value(*Catalog);
    V[V_File] = QFileInfo(Catalog->FileName).fileName();
    Out.append(Replace_Placeholders(Template.Start_Block, V));
    const qint64 Last = Catalog->Count() - 1;
    if (Limit < 1 || Limit > Last)
        Limit = Last;
    qint64 Counter = 1;
    const auto Escaped = [&](const QString &Value) { return Apply_Escapes(Template.Escapes, Value); };
    for (qint64 I = 1; I <= Limit; ++I) {
        const TPoEntry &E = Catalog->Entry(I);
        if (E.Obsolete)
            continue;
        V[V_Counter] = QString::number(Counter);
        V[V_Source] = Escaped(Message_Text(E.Msgid));
        V[V_Translation] = Escaped(Message_Text(E.Msgstr));
        V[V_Domain] = Escaped(E.Extras->Domain.isEmpty() ? QString() : Unquote_Po_String(E.Extras->Domain));
        V[V_Context] = Escaped(Message_Text(E.Msgctxt));
        TFileLocation Location;
        QStringList References;
        Split_References(E, References);
        if (!References.isEmpty())
            Parse_Reference(Location, References.first());
        V[V_Location] = Escaped(Location.File);
        V[V_Line] = QString::number(Location.Line);
        V[V_Dev_Comment] = Escaped(Extracted_Comments_Text(E));
        V[V_Comment] = Escaped(Comments_Text(E));
        V[V_Approved] = E.Fuzzy || !E.Translated ? QStringLiteral("no") : QStringLiteral("yes");
        if (Values)
            *Values << V[V_Source] << V[V_Translation] << V[V_Context] << V[V_Location] << V[V_Dev_Comment]
                    << V[V_Comment] << V[V_Approved];
        Out.append(Replace_Placeholders(Template.Loop_Block, V));
        ++Counter;
    }
    V[V_Counter] = QString::number(Counter);
    Out.append(Replace_Placeholders(Template.End_Block, V));
    QelUtil::Trim_Working_Set();
}

QString Generated_Line_Break(const TExpressTemplate &Template)
{
    bool Lf_Only = false;
    for (const QString *Block : {&Template.Start_Block, &Template.Loop_Block, &Template.End_Block}) {
        if (Block->contains(Crlf))
            return Crlf;
        Lf_Only = Lf_Only || Block->contains(u'\n');
    }
    return Lf_Only ? QStringLiteral("\n") : Crlf;
}

bool Write_Generated_File(const QString &FileName, const QStringList &Out, const TExpressTemplate &Template,
                          QString *Error)
{
    const QString Break = Generated_Line_Break(Template);
    // Encoded straight into one buffer: a UTF-16 unit never takes more than three UTF-8 bytes.
    qsizetype Room = 0;
    for (const QString &Item : Out)
        Room += (Item.size() + Break.size()) * 3;
    QByteArray Data(Room, Qt::Uninitialized);
    QStringEncoder Utf8(QStringConverter::Utf8);
    char *End = Data.data();
    for (const QString &Item : Out) {
        End = Utf8.appendToBuffer(End, Item);
        End = Utf8.appendToBuffer(End, Break);
    }
    Data.truncate(End - Data.data());
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly) || File.write(Data) != Data.size() || !File.commit()) {
        if (Error)
            *Error = Local_Text(QStringLiteral("Can not save file.")) + u'|' + FileName;
        return false;
    }
    return true;
}
