// The own translation checks over the display texts of an entry (escapes kept), their catalog-wide
// run, and the format tokens that the editors highlight and offer in their token menu.
#include "catalog/checks.h"

#include "catalog/entry_operations.h"
#include "catalog/html_text.h"
#include "catalog/message_text.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString Escaped_Quote = QStringLiteral("\\\"");

bool Is_Format_Letter(QChar C)
{
    static const QString letters = QStringLiteral("0DEFGMNPSUX");
    return letters.contains(uCommon::Ascii_Upper(C));
}

// The tag tokens of Text written one after the other into Tokens. Tokens are "%" + one letter or
// a single "/", "<", ">", so the joined string tells two token lists apart exactly as the lists do.
void Joined_Tag_Tokens(const QString &Text, QString &tokens)
{
    tokens.resize(0);  // keeps the buffer for the next text
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == u'%' && i + 1 < Text.size() && Text[i + 1] != u' ' && Is_Format_Letter(Text[i + 1])) {
            tokens += c;
            tokens += Text[i + 1];
        } else if (c == u'/' || c == u'<' || c == u'>') {
            tokens += c;
        }
    }
}

bool Is_Punctuation_Mark(QChar C)
{
    switch (C.unicode()) {
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'!':
    case u'?':
    case u'@':
    case u'^':
    case u'*':
    case u'(':
    case u')':
    case u'+':
    case u'=':
    case u'"':
    case u'[':
    case u']':
    case u'/':
    case u'\\':
    case u'|':
    case 0x060C:
    case 0x201E:
    case 0x201D:
    case 0x061F:
    case 0x061B:
        return true;
    default:
        return false;
    }
}

bool Is_Quote_Like(QChar C)
{
    switch (C.unicode()) {
    case 0x201E:
    case 0x201D:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case u'<':
    case u'>':
    case 0x00AB:
    case 0x00BB:
        return true;
    default:
        return false;
    }
}

// The punctuation marks of Normalize_Quotes(Text) in order, written into Marks, with the Arabic
// comma, semicolon and question mark as Latin ones. Quotes are normalized on the way.
void Joined_Marks(const QString &Text, QString &marks)
{
    marks.resize(0);
    for (QChar c : Text) {
        if (Is_Quote_Like(c)) {
            marks += Escaped_Quote;
            continue;
        }
        if (!Is_Punctuation_Mark(c))
            continue;
        if (c == QChar(0x061B))
            c = u';';
        else if (c == QChar(0x060C))
            c = u',';
        else if (c == QChar(0x061F))
            c = u'?';
        marks += c;
    }
}

void Digits_Into(const QString &Text, QString &Digits)
{
    Digits.resize(0);
    for (const QChar c : Text)
        if (c >= u'0' && c <= u'9')
            Digits += c;
}

// Buffers the checks of one run reuse from entry to entry.
struct TScratch {
    QString A;
    QString B;
};

// A source with a context prefix "_:" keeps only what follows its first \n escape.
QString Without_Context(const QString &Src)
{
    if (!Src.startsWith(QLatin1String("_:")))
        return Src;
    const qsizetype p = Src.indexOf(QLatin1String("\\n"));
    return p < 0 ? Src : Src.mid(p + 2);
}

// The texts one entry's checks compare.
struct TCheck_Texts {
    QString Full_Src;  // the msgid as it is
    QString Src;       // without a context prefix
    QString Trn;
    bool Trn_Blank;

    explicit TCheck_Texts(const TPoEntry &Entry)
        : Full_Src(MsgId_Text(Entry)), Src(Without_Context(Full_Src)), Trn(MsgStr_Text(Entry)),
          Trn_Blank(std::none_of(Trn.cbegin(), Trn.cend(), [](QChar c) { return c.unicode() > 32; }))
    {}
};

bool Tags_Differ(const TCheck_Texts &T, TScratch &S)
{
    if (T.Trn_Blank)
        return false;
    Joined_Tag_Tokens(T.Src, S.A);
    Joined_Tag_Tokens(T.Trn, S.B);
    return S.A != S.B;
}

bool Punctuation_Differs(const TCheck_Texts &T, TScratch &S)
{
    if (T.Trn_Blank)
        return false;
    Joined_Marks(T.Src, S.A);
    Joined_Marks(T.Trn, S.B);
    return S.A != S.B;
}

bool Double_Spaces_Differ(const TCheck_Texts &T)
{
    return Count_Double_Spaces(T.Full_Src) != Count_Double_Spaces(T.Trn);
}

bool Numbers_Differ(const TCheck_Texts &T, TScratch &S)
{
    if (T.Trn_Blank)
        return false;
    Digits_Into(T.Src, S.A);
    Digits_Into(T.Trn, S.B);
    return !(S.A.isEmpty() && S.B.isEmpty()) && S.A != S.B;
}

bool Length_Differs(const TCheck_Texts &T)
{
    const double a = double(T.Src.size());
    double b = double(T.Trn.size());
    if (b == 0)
        return false;
    // CJK scripts say in one character what others need about three for.
    if (Has_CJK_Text(T.Trn))
        b *= 3;
    if (std::fabs(a - b) / std::max(a, b) <= 0.6)
        return false;
    // Equal term counts excuse any length; counted last because it is the costly part.
    return QelUtil::Count_Terms(T.Trn) != QelUtil::Count_Terms(T.Src);
}

// The switches and the localized messages of one run; the messages are looked up once, when a
// check first fires, so a run over a whole catalog does not look them up per entry.
bool Has_Empty_Form(const TPoEntry &Entry)
{
    if (Entry.Msgstr_Forms.size() < 2)
        return false;
    return std::any_of(Entry.Msgstr_Forms.begin(), Entry.Msgstr_Forms.end(), [](const TPoMessage &Form) {
        return Form.Lines.isEmpty() && Unquote_Po_View(Form.Value).isEmpty();
    });
}

class TCheck_Run {
public:
    TCheck_Run()
        : Tags(Options.Tags_Check), Punctuation(Options.Punctuations_Check), Double_Space(Options.Double_Space_Check),
          Length(Options.Translation_Length_Check), Numbers(Options.Numbers_Check)
    {}

    bool Validate(TPoEntry &Entry)
    {
        if (!Is_Translated(Entry))
            return false;
        Clear_Warnings(Entry);
        // A translated plural message with an empty form is one msgfmt may reject, whatever the options.
        const bool empty_form = Has_Empty_Form(Entry);
        if (!(Tags || Punctuation || Double_Space || Length || Numbers || empty_form))
            return false;

        const TCheck_Texts texts(Entry);
        TPoItemError *record = nullptr;
        const auto fire = [&](int Kind) {
            if (!record)
                record = &Entry.Error.Edit();
            record->Warnings.append(Message(Kind));
            record->Index = Entry.Index;
            record->Has_Warning = true;
            record->Own_Check = true;
            record->Other_Definition = 0;
        };
        // Each check reads the whole text: one of a huge message gives way to the program's end
        // before the next begins.
        const auto ending = [] { return TTermination_Watch::End_Asked(); };
        if (Tags && Tags_Differ(texts, FScratch))
            fire(0);
        if (Punctuation && !ending() && Punctuation_Differs(texts, FScratch))
            fire(1);
        if (Double_Space && !ending() && Double_Spaces_Differ(texts))
            fire(2);
        if (Length && !ending() && Length_Differs(texts))
            fire(3);
        if (Numbers && !ending() && Numbers_Differ(texts, FScratch))
            fire(4);
        if (empty_form)
            fire(5);
        if (!record)
            return false;
        TPoItemError &error = *record;
        QString summary;
        for (qsizetype k = 0; k < error.Warnings.size(); ++k)
            summary += u'(' + QString::number(k + 1) + QStringLiteral(") ") + error.Warnings[k] + QStringLiteral(". ");
        error.Warning_Text = uCommon::Trim_Text(summary);
        return true;
    }

private:
    const QString &Message(int Kind)
    {
        if (FMessages.isEmpty()) {
            FMessages << Local_Text(QStringLiteral("Could be a wrong tag format"))
                      << Local_Text(QStringLiteral("Could have different punctuation marks"))
                      << Local_Text(QStringLiteral("Double space"))
                      << Local_Text(QStringLiteral("Different text length")) + u' '
                      << Local_Text(QStringLiteral("Different number sets")) + u' '
                      << Local_Text(QStringLiteral("Empty plural form"));
        }
        return FMessages[Kind];
    }

    bool Tags;
    bool Punctuation;
    bool Double_Space;
    bool Length;
    bool Numbers;
    QStringList FMessages;
    TScratch FScratch;
};

void Add_Token(QStringList &Tokens, const QString &Token)
{
    if (!Tokens.contains(Token))
        Tokens.append(Token);
}

}  // namespace

bool Validate_Entry(TPoEntry &Entry)
{
    TCheck_Run run;
    return run.Validate(Entry);
}

void Check_All_Translations(TPoList *Catalog)
{
    if (!Catalog)
        return;
    Catalog->Check_Warnings.clear();
    QSet<qint64> with_error;
    with_error.reserve(Catalog->Loaded_Errors.size());
    for (const TPoItemError &error : std::as_const(Catalog->Loaded_Errors))
        with_error.insert(error.Index);

    TCheck_Run run;
    std::vector<qint64> warned;
    // The program's end does not wait for the rest of a long run.
    for (qint64 i = 1; i < Catalog->Count() && !TTermination_Watch::End_Asked(); ++i) {
        TPoEntry &entry = Catalog->Entry(i);
        // Validate leaves untranslated entries alone.
        if (!entry.Obsolete && !with_error.contains(entry.Index) && run.Validate(entry))
            warned.push_back(i);
    }
    Catalog->Check_Warnings.reserve(qsizetype(warned.size()));
    for (const qint64 i : warned)
        Catalog->Check_Warnings.append(*Catalog->Entry(i).Error);
    // The first definition of a duplicate is kept out of msgfmt's list; its record still shows why.
    for (qint64 i = 1; i < Catalog->Count(); ++i) {
        const TPoItemError &error = *Catalog->Entry(i).Error;
        if (error.Has_Error && error.Error_Text.contains(QLatin1String("First duplicate")))
            Catalog->Entry(i).Error.Edit().Messages_Text = error.Error_Text;
    }
    Catalog->Stat.Warning_Count = Catalog->Check_Warnings.size();
}

void Relocalize_Warnings(TPoList &Catalog)
{
    TCheck_Run run;
    QHash<qint64, qint64> position;
    for (qint64 i = 1; i < Catalog.Count(); ++i) {
        TPoEntry &entry = Catalog.Entry(i);
        if (entry.Error->Warnings.isEmpty())
            continue;
        // The same checks over the same texts give the same findings, in the language now loaded.
        if (!run.Validate(entry))
            Clear_Warnings(entry);
        position.insert(entry.Index, i);
    }
    QList<TPoItemError> &list = Catalog.Check_Warnings;
    for (TPoItemError &item : list)
        if (const auto at = position.constFind(item.Index); at != position.cend())
            item = *Catalog.Entry(*at).Error;
    list.erase(std::remove_if(list.begin(), list.end(), [](const TPoItemError &item) { return item.Warnings.isEmpty(); }),
               list.end());
    Catalog.Stat.Warning_Count = list.size();
}

void Recheck_Entry(TPoList &Catalog, qint64 Index)
{
    if (Index < 1 || Index >= Catalog.Count())
        return;
    TPoEntry &entry = Catalog.Entry(Index);
    const bool warned = Is_Translated(entry) && Options.Text_Formatting_Check && Validate_Entry(entry);
    if (!warned)
        Clear_Warnings(entry);
    QList<TPoItemError> &list = Catalog.Check_Warnings;
    const auto same = [&entry](const TPoItemError &item) { return item.Index == entry.Index; };
    list.erase(std::remove_if(list.begin(), list.end(), same), list.end());
    // As the catalog-wide run: an entry msgfmt rejected is listed with msgfmt's verdict only.
    if (warned && !entry.Obsolete && !Catalog.Has_Error_At(entry.Index)) {
        const auto at = std::find_if(list.begin(), list.end(),
                                     [&entry](const TPoItemError &item) { return item.Index > entry.Index; });
        list.insert(at, *entry.Error);
    }
    Catalog.Stat.Warning_Count = list.size();
}

void Clear_Warnings(TPoEntry &Entry)
{
    const TPoItemError &error = *Entry.Error;
    if (!error.Has_Warning && error.Warnings.isEmpty() && error.Warning_Text.isEmpty())
        return;
    TPoItemError &record = Entry.Error.Edit();
    record.Warnings.clear();
    record.Warning_Text.clear();
    record.Has_Warning = false;
}

bool Check_Tags(const TPoEntry &Entry)
{
    TScratch scratch;
    return Is_Translated(Entry) && Tags_Differ(TCheck_Texts(Entry), scratch);
}

bool Check_Punctuation(const TPoEntry &Entry)
{
    TScratch scratch;
    return Is_Translated(Entry) && Punctuation_Differs(TCheck_Texts(Entry), scratch);
}

bool Check_Double_Space(const TPoEntry &Entry) { return Double_Spaces_Differ(TCheck_Texts(Entry)); }

bool Check_Numbers(const TPoEntry &Entry)
{
    TScratch scratch;
    return Numbers_Differ(TCheck_Texts(Entry), scratch);
}

bool Check_Length(const TPoEntry &Entry) { return Length_Differs(TCheck_Texts(Entry)); }

qint64 Tag_Tokens(const QString &Text, QStringList &List)
{
    QString tokens;
    Joined_Tag_Tokens(Text, tokens);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == u'%') {
            List.append(tokens.mid(i, 2));
            ++i;
        } else {
            List.append(QString(tokens[i]));
        }
    }
    return List.size();
}

qint64 Punctuation_Marks(const QString &Text, QStringList &List)
{
    for (const QChar c : Text)
        if (Is_Punctuation_Mark(c))
            List.append(QString(c));
    return List.size();
}

QString Normalize_Quotes(const QString &Text)
{
    QString result;
    result.reserve(Text.size());
    for (const QChar c : Text) {
        if (Is_Quote_Like(c))
            result += Escaped_Quote;
        else
            result += c;
    }
    return result;
}

qint64 Count_Double_Spaces(const QString &Text)
{
    qint64 count = 0;
    qsizetype run = 0;
    for (const QChar c : Text) {
        if (c == u' ') {
            ++run;
            continue;
        }
        if (run >= 2)
            ++count;
        run = 0;
    }
    return count;
}

QString Digits_Of(const QString &Text)
{
    QString digits;
    Digits_Into(Text, digits);
    return digits;
}

bool Is_CJK_Char(QChar C)
{
    const char16_t u = C.unicode();
    return (u >= 0x3040 && u <= 0x309F) || (u >= 0x3131 && u <= 0x318E) || (u >= 0x3200 && u <= 0x321C) ||
           (u >= 0x3260 && u <= 0x327B) || u == 0x327F || (u >= 0x3400 && u <= 0x9FFF) ||
           (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF);
}

bool Has_CJK_Text(const QString &Text)
{
    for (const QChar c : Text)
        if (Is_CJK_Char(c))
            return true;
    return false;
}

void Format_Tokens(const QString &Text, QStringList &Tokens)
{
    const qsizetype n = Text.size();
    qsizetype tag_start = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text[i];
        if (c == u'<') {
            tag_start = i;
        } else if (c == u'>' && tag_start >= 0) {
            Add_Token(Tokens, Text.mid(tag_start, i - tag_start + 1));
            tag_start = -1;
        } else if (tag_start < 0) {
            if (c == u'%' && i + 1 < n && QStringLiteral("dDsS").contains(Text[i + 1]))
                Add_Token(Tokens, Text.mid(i, 2));
            else if (c == u'$' && i >= 2 && i + 1 < n && (Text[i + 1] == u's' || Text[i + 1] == u'S') &&
                     Text[i - 2] == u'%')
                Add_Token(Tokens, Text.mid(i - 2, 4));
        }
        // The named entities come in table order right after what the first position gave.
        if (i == 0 && Text.contains(u'&')) {
            for (const THtml_Entity &row : Html_Entities())
                if (!row.Named.isEmpty() && Text.contains(row.Named))
                    Add_Token(Tokens, row.Named);
        }
    }

    const QString quoted_placeholder = QStringLiteral("\\\"%s\\\"");
    for (const QString &escape : {quoted_placeholder, Escaped_Quote, QStringLiteral("\\t"), QStringLiteral("\\n")})
        if (Text.contains(escape))
            Add_Token(Tokens, escape);
    for (qsizetype p = Text.indexOf(QLatin1String(":s")); p >= 0; p = Text.indexOf(QLatin1String(":s"), p + 1))
        if (p >= 2 && Text[p - 2] == u'%')
            Add_Token(Tokens, Text.mid(p - 2, 4));
    for (qsizetype p = Text.indexOf(u'%'); p >= 0; p = Text.indexOf(u'%', p + 1))
        if (p + 1 < n && Text[p + 1] >= u'0' && Text[p + 1] <= u'9')
            Add_Token(Tokens, Text.mid(p, 2));
}
