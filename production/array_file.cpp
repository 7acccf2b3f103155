// Export templates: the .tml reader and writer, and the generator.
#include "production/array_file.h"

#include "catalog/message_text.h"
#include "catalog/references.h"
#include "catalog/text_arena.h"
#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// One line of a text: where it starts, where its text ends and where the next line starts. Lines
// end at CR LF, LF or CR; a line break at the very end starts no line.
struct TText_Line {
    qsizetype Start = -1;
    qsizetype End = -1;
    qsizetype Next = -1;
    bool Valid() const { return Start >= 0; }
};

TText_Line Line_At(QStringView Text, qsizetype Start)
{
    if (Start < 0 || Start >= Text.size())
        return TText_Line();
    TText_Line Line;
    Line.Start = Start;
    Line.End = Start;
    while (Line.End < Text.size() && Text[Line.End] != u'\r' && Text[Line.End] != u'\n')
        ++Line.End;
    Line.Next = Line.End;
    if (Line.Next < Text.size())
        Line.Next += Text[Line.Next] == u'\r' && Line.Next + 1 < Text.size() && Text[Line.Next + 1] == u'\n' ? 2 : 1;
    return Line;
}

QStringView Line_Text(QStringView Text, const TText_Line &Line) { return Text.sliced(Line.Start, Line.End - Line.Start); }

// The start of the line after the one at Start; the end of the text past the last line.
qsizetype After(QStringView Text, qsizetype Start)
{
    const TText_Line Line = Line_At(Text, Start);
    return Line.Valid() ? Line.Next : Text.size();
}

// The keys of a template file, upper-cased.
constexpr QLatin1StringView Name_Key("NAME:");
constexpr QLatin1StringView Extension_Key("EXTENSION:");
constexpr QLatin1StringView Escapes_Key("ESCAPE_CHARACTERS");
constexpr QLatin1StringView Start_Key("START_BLOCK");
constexpr QLatin1StringView Loop_Key("LOOP_BLOCK");
constexpr QLatin1StringView End_Key("END_BLOCK");

// One UTF-16 unit upper-cased as Upper_Text does it.
char16_t Upper_Unit(char16_t C)
{
    if (C < 0x80)
        return C >= u'a' && C <= u'z' ? char16_t(C - 32) : C;
    return QChar::toUpper(C);
}

// Whether Line upper-cased holds Key (upper case), compared in place: a file of many lines is
// searched for each key without a copy of any line.
bool Holds(QStringView Line, QLatin1StringView Key)
{
    const qsizetype Size = Key.size();
    for (qsizetype I = 0; I + Size <= Line.size(); ++I) {
        qsizetype J = 0;
        while (J < Size && Upper_Unit(Line[I + J].unicode()) == char16_t(Key[J].unicode()))
            ++J;
        if (J == Size)
            return true;
    }
    return false;
}

// The first line from From on that holds Key, letter case ignored.
TText_Line Find_Key(QStringView Text, qsizetype From, QLatin1StringView Key)
{
    for (TText_Line Line = Line_At(Text, From); Line.Valid(); Line = Line_At(Text, Line.Next))
        if (Holds(Line_Text(Text, Line), Key))
            return Line;
    return TText_Line();
}

// The lines that start from From up to To, each ending with CR LF.
void Append_Lines(QString &Out, QStringView Text, qsizetype From, qsizetype To)
{
    qsizetype Breaks = 0;
    for (qsizetype I = From; I < To; ++I)
        Breaks += Text[I] == u'\r' || Text[I] == u'\n' ? 1 : 0;
    Out.reserve(Out.size() + (To - From) + Breaks + 2);
    for (TText_Line Line = Line_At(Text, From); Line.Valid() && Line.Start < To; Line = Line_At(Text, Line.Next))
        Out.append(Line_Text(Text, Line)).append(Crlf);
}

// The lines that start from From up to To, joined with CR LF.
QString Joined_Lines(QStringView Text, qsizetype From, qsizetype To)
{
    QString Block;
    Append_Lines(Block, Text, From, To);
    Block.chop(2);
    return Block;
}

// The block between the line holding Open (from P on) and the next line holding Close.
void Read_Block(QStringView Text, qsizetype &P, QLatin1StringView Open, QLatin1StringView Close, QString &Block)
{
    const TText_Line Start = Find_Key(Text, P, Open);
    if (!Start.Valid())
        return;
    const TText_Line End = Find_Key(Text, Start.Next, Close);
    if (!End.Valid()) {
        P = Text.size();
        return;
    }
    Block = Joined_Lines(Text, Start.Next, End.Start);
    P = End.Start;
}

// The two texts of a pair line (Split_Escape_Pair), as parts of the line; both null without a
// separator.
struct TPair_Views {
    QStringView Characters;
    QStringView Escape;
};

TPair_Views Escape_Pair_Views(QStringView Line)
{
    const QStringView Text = Line.trimmed();
    qsizetype Sep = Text.indexOf(u'=', 1);
    if (Sep < 0)
        Sep = Text.indexOf(u':', 1);
    if (Sep < 0)
        return {};
    qsizetype From = Sep + 1;
    if (From < Text.size() && Text[From] == u' ')
        ++From;
    return {Text.first(Sep).trimmed(), Text.sliced(From)};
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

// Every value reaches the escape table in one form, that of a PO string: backslash escapes as the
// catalog writes them and no raw control character. A format's table then only maps the escapes
// the format lacks, and no value can end a quoted string or a record early.
void Append_Escaped(QString &Out, char16_t C)
{
    switch (C) {
    case u'\\':
        Out += u"\\\\";
        return;
    case u'"':
        Out += u"\\\"";
        return;
    case u'\n':
        Out += u"\\n";
        return;
    case u'\t':
        Out += u"\\t";
        return;
    case u'\r':
        Out += u"\\r";
        return;
    case u'\a':
        Out += u"\\a";
        return;
    case u'\b':
        Out += u"\\b";
        return;
    case u'\f':
        Out += u"\\f";
        return;
    case u'\v':
        Out += u"\\v";
        return;
    }
    if (C < 0x20) {
        // Three octal digits: a digit after it never counts as part of the escape.
        Out += u'\\';
        for (const int Shift : {6, 3, 0})
            Out += QChar(u'0' + ((C >> Shift) & 7));
        return;
    }
    Out += QChar(C);
}

QString Escaped_Value(QStringView Text)
{
    QString Out;
    Out.reserve(Text.size() + 8);
    for (const QChar C : Text)
        Append_Escaped(Out, C.unicode());
    return Out;
}

// The byte a numeric escape at Text[I] (just after its backslash) stands for, as the compiler reads
// it: up to three octal digits, or "x" and hex digits. -1 when there is none; I moves past it.
int Numeric_Escape(QStringView Text, qsizetype &I)
{
    const auto digit = [&](qsizetype K, int Base) {
        if (K >= Text.size())
            return -1;
        const int V = QChar(Text[K]).digitValue();
        if (V >= 0 && V < Base && Text[K].unicode() < 0x80)
            return V;
        const char16_t C = Text[K].unicode() | 0x20;
        return Base == 16 && C >= u'a' && C <= u'f' ? int(C - u'a' + 10) : -1;
    };
    qsizetype K = I;
    int Value = 0;
    if (digit(K, 8) >= 0) {
        for (int N = 0; N < 3 && digit(K, 8) >= 0; ++N)
            Value = Value * 8 + digit(K++, 8);
    } else if (K < Text.size() && Text[K] == u'x' && digit(K + 1, 16) >= 0) {
        for (++K; digit(K, 16) >= 0; ++K)
            Value = (Value * 16 + digit(K, 16)) & 0xFFF;
    } else {
        return -1;
    }
    I = K;
    return Value & 0xFF;
}

// A stored string's text in the form above: its escapes read as the compiler reads them and
// written back the one way. Bytes given as numeric escapes that make UTF-8 become their characters.
QString Canonical_Value(QStringView Stored)
{
    QString Out;
    Out.reserve(Stored.size() + 8);
    QByteArray Bytes;  // a run of numeric escapes
    const auto flush = [&] {
        if (Bytes.isEmpty())
            return;
        if (QByteArrayView(Bytes).isValidUtf8()) {
            for (const QChar C : QString::fromUtf8(Bytes))
                Append_Escaped(Out, C.unicode());
        } else {
            // Bytes that make no text stay the escapes they were.
            for (const char B : std::as_const(Bytes)) {
                const auto V = static_cast<unsigned char>(B);
                if (V < 0x80) {
                    Append_Escaped(Out, V);
                    continue;
                }
                Out += u'\\';
                for (const int Shift : {6, 3, 0})
                    Out += QChar(u'0' + ((V >> Shift) & 7));
            }
        }
        Bytes.clear();
    };
    for (qsizetype I = 0; I < Stored.size(); ++I) {
        const char16_t C = Stored[I].unicode();
        if (C == u'\\' && I + 1 < Stored.size()) {
            qsizetype K = I + 1;
            const int Byte = Numeric_Escape(Stored, K);
            if (Byte >= 0) {
                Bytes += char(Byte);
                I = K - 1;
                continue;
            }
        }
        flush();
        if (C != u'\\' || I + 1 == Stored.size()) {
            Append_Escaped(Out, C);
            continue;
        }
        static constexpr char16_t Letters[] = u"ntrabfv\\\"";
        static constexpr char16_t Chars[] = u"\n\t\r\a\b\f\v\\\"";
        const char16_t E = Stored[I + 1].unicode();
        const qsizetype At = QStringView(Letters).indexOf(QChar(E));
        if (At < 0) {
            // No escape the compiler knows: the backslash is text of its own.
            Append_Escaped(Out, C);
            continue;
        }
        Append_Escaped(Out, Chars[At]);
        ++I;
    }
    flush();
    return Out;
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

bool Read_Template_Text(const QString &FileName, QString &Text, QString *Error, QByteArray *Hash)
{
    const auto Fail = [&](const QString &Heading) {
        if (Error)
            *Error = Heading + FileName;
        return false;
    };
    QFile File(FileName);
    // A pipe or a device is never opened (it would wait for a writer): refused with its reason.
    if (QString Why; !uCommon::Open_Regular_File(File, &Why)) {
        if (Error)
            *Error = Local_Text(QStringLiteral("Can not open file. ")) + u'|' + FileName + u'\n' + Why;
        return false;
    }
    if (File.size() > Max_Template_Size)
        return Fail(Local_Text(QStringLiteral("The file is not a text file:|")));
    QByteArray Data = File.readAll();
    if (File.error() != QFileDevice::NoError)
        return Fail(Local_Text(QStringLiteral("Can not open file. ")) + u'|');
    if (Hash)
        *Hash = uCommon::Content_Hash(Data);
    if (Data.startsWith("\xEF\xBB\xBF"))
        Data.remove(0, 3);
    QStringDecoder Utf8(QStringConverter::Utf8);
    Text = Utf8(Data);
    if (Utf8.hasError() || Text.contains(QChar(0))) {
        Text.clear();
        return Fail(Local_Text(QStringLiteral("The file is not a text file:|")));
    }
    return true;
}

bool Load_Template(const QString &Name)
{
    const QString Path = Templates_Folder() + Name;
    QString Text;
    QByteArray Hash;
    if (!QFileInfo(Path).isFile() || !Read_Template_Text(Path, Text, nullptr, &Hash))
        return false;
    Parse_Template(Text);
    Current_Template.FileName = Path;
    Current_Template.File_Hash = Hash;
    return true;
}

void Parse_Template(QStringView Text)
{
    TExpressTemplate &T = Current_Template;
    T = TExpressTemplate();
    const auto After_Key = [&](const TText_Line &Line, qsizetype Length) {
        const QStringView Rest = Line_Text(Text, Line);
        return Rest.size() > Length ? Rest.sliced(Length).trimmed().toString() : QString();
    };
    qsizetype P = 0;
    TText_Line I = Find_Key(Text, 0, Name_Key);
    if (I.Valid()) {
        T.Name = After_Key(I, 5);
        P = I.Start;
    }
    I = Find_Key(Text, After(Text, P), Extension_Key);
    if (I.Valid()) {
        T.Extension = After_Key(I, 10);
        P = I.Start;
    } else {
        P = After(Text, P);
    }
    I = Find_Key(Text, After(Text, P), Escapes_Key);
    if (!I.Valid()) {
        P = After(Text, P);
    } else {
        // The pair lines are counted first, so the list of pairs is made once at its size.
        const auto For_Each_Pair_Line = [&](auto &&Take) {
            TText_Line K = Line_At(Text, I.Next);
            for (; K.Valid() && !Holds(Line_Text(Text, K), Start_Key); K = Line_At(Text, K.Next))
                if (!Line_Text(Text, K).trimmed().isEmpty())
                    Take(Line_Text(Text, K));
            return K;
        };
        qsizetype Count = 0;
        For_Each_Pair_Line([&](QStringView) { ++Count; });
        T.Escapes.reserve(Count);
        // The pairs' texts share blocks: a pair of short texts is not two allocations.
        TText_Arena Arena;
        const TText_Line K = For_Each_Pair_Line([&](QStringView Line) {
            const TPair_Views Views = Escape_Pair_Views(Line);
            TEscape_Character &Pair = T.Escapes.emplace_back();
            Pair.Characters = Arena.Make(Views.Characters);
            Pair.Escape = Arena.Make(Views.Escape);
        });
        P = K.Valid() ? K.Start : Text.size();
    }
    Read_Block(Text, P, Start_Key, Loop_Key, T.Start_Block);
    Read_Block(Text, P, Loop_Key, End_Key, T.Loop_Block);
    I = Find_Key(Text, P, End_Key);
    if (I.Valid()) {
        T.End_Block = Joined_Lines(Text, I.Next, Text.size());
        if (T.End_Block.endsWith(Crlf))
            T.End_Block.chop(2);
    }
}

void Split_Escape_Pair(QStringView Line, QString &Characters, QString &Escape)
{
    const TPair_Views Pair = Escape_Pair_Views(Line);
    Characters = Pair.Characters.toString();
    Escape = Pair.Escape.toString();
}

QString Template_Text(const TExpressTemplate &Template)
{
    QString Text = QStringLiteral("Name: ") + Template.Name + Crlf + QStringLiteral("Extension: ") +
                   Template.Extension + Crlf + QStringLiteral("Escape_Characters") + Crlf;
    for (const TEscape_Character &Pair : Template.Escapes)
        Text += Pair.Characters + QStringLiteral(": ") + Pair.Escape + Crlf;
    Text += QStringLiteral("Start_Block") + Crlf;
    Append_Lines(Text, Template.Start_Block, 0, Template.Start_Block.size());
    Text += QStringLiteral("Loop_Block") + Crlf;
    Append_Lines(Text, Template.Loop_Block, 0, Template.Loop_Block.size());
    Text += QStringLiteral("End_Block") + Crlf;
    Append_Lines(Text, Template.End_Block, 0, Template.End_Block.size());
    return Text;
}

bool Save_Template(QString *Error)
{
    if (Current_Template.FileName.isEmpty())
        return true;
    const QString Name = Current_Template.FileName;
    QDir().mkpath(QFileInfo(Name).path());
    QByteArray Data("\xEF\xBB\xBF");
    Data += Template_Text(Current_Template).toUtf8();
    QString Reason;
    if (!uCommon::Write_File(Name, uWrite_Door::TKind::Other, uCommon::TBase::Read(Name, Current_Template.File_Hash),
                             Data, &Reason)) {
        if (Error)
            *Error = uCommon::Write_Failure_Text(Name, Reason);
        return false;
    }
    Current_Template.File_Hash = uCommon::Content_Hash(Data);
    Current_Template.Modified = false;
    return true;
}

bool Template_Changed_Elsewhere()
{
    const QString &Name = Current_Template.FileName;
    return !Name.isEmpty() && uCommon::TBase::Read(Name, Current_Template.File_Hash).Changed(Name);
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
    // Every value goes through the template's table, so none can break the format's quoting.
    const auto Table = [&](const QString &Value) { return Apply_Escapes(Template.Escapes, Value); };
    const auto Text = [&](QStringView Value) { return Table(Escaped_Value(Value)); };
    const auto Stored = [&](const TPoMessage &Msg) { return Table(Canonical_Value(Message_Text(Msg))); };
    TPlaceholder_Values V;
    V[V_Language] = Text(Language_Value(*Catalog));
    V[V_File] = Text(QFileInfo(Catalog->FileName).fileName());
    Out.append(Replace_Placeholders(Template.Start_Block, V));
    const qint64 Last = Catalog->Count() - 1;
    if (Limit < 1 || Limit > Last)
        Limit = Last;
    qint64 Counter = 1;
    for (qint64 I = 1; I <= Limit; ++I) {
        const TPoEntry &E = Catalog->Entry(I);
        if (E.Obsolete)
            continue;
        V[V_Counter] = Table(QString::number(Counter));
        V[V_Source] = Stored(E.Msgid);
        V[V_Translation] = Stored(E.Msgstr);
        V[V_Domain] =
            Table(E.Extras->Domain.isEmpty() ? QString() : Canonical_Value(Unquote_Po_String(E.Extras->Domain)));
        V[V_Context] = Stored(E.Msgctxt);
        TFileLocation Location;
        QStringList References;
        Split_References(E, References);
        if (!References.isEmpty())
            Parse_Reference(Location, References.first());
        V[V_Location] = Text(Location.File);
        V[V_Line] = Table(QString::number(Location.Line));
        V[V_Dev_Comment] = Text(Extracted_Comments_Text(E));
        V[V_Comment] = Text(Comments_Text(E));
        V[V_Approved] = Table(E.Fuzzy || !E.Translated ? QStringLiteral("no") : QStringLiteral("yes"));
        if (Values)
            *Values << V[V_Source] << V[V_Translation] << V[V_Context] << V[V_Location] << V[V_Dev_Comment]
                    << V[V_Comment] << V[V_Approved];
        Out.append(Replace_Placeholders(Template.Loop_Block, V));
        ++Counter;
    }
    V[V_Counter] = Table(QString::number(Counter));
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
    QString Reason;
    if (!uCommon::Write_File(FileName, uWrite_Door::TKind::Other,
                             uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), Data, &Reason)) {
        if (Error)
            *Error = uCommon::Write_Failure_Text(FileName, Reason);
        return false;
    }
    return true;
}
