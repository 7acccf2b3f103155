// Message text: accessors over stored PO strings, the display/store pair and the splitter
// that wraps a stored text into a keyword line and continuation lines.
#include "catalog/message_text.h"

#include "catalog/text_arena.h"

#include "catalog/utf16_search.h"
#include "foundation/text_utils.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

const QString Crlf = QStringLiteral("\r\n");
const QString Empty_Quoted = QStringLiteral("\"\"");

// The character after a backslash that makes a PO (C) escape.
bool Is_Escape_Char(QChar C)
{
    switch (C.unicode()) {
    case 'n':
    case 't':
    case 'r':
    case 'a':
    case 'b':
    case 'f':
    case 'v':
    case '\\':
    case '"':
    case '\'':
    case '?':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
        return true;
    default:
        return false;
    }
}

bool Is_Valid_Escape(const QString &S, qsizetype Backslash)
{
    if (Backslash + 1 >= S.size())
        return false;
    const QChar C = S.at(Backslash + 1);
    if (C == u'x')
        return Backslash + 2 < S.size() && QStringLiteral("0123456789abcdefABCDEF").contains(S.at(Backslash + 2));
    return Is_Escape_Char(C);
}

// Length of the line break that starts at I (CR LF, LF or CR), 0 when none.
qsizetype Line_Break_At(const QString &S, qsizetype I)
{
    if (I >= S.size())
        return 0;
    if (S.at(I) == u'\r')
        return (I + 1 < S.size() && S.at(I + 1) == u'\n') ? 2 : 1;
    return S.at(I) == u'\n' ? 1 : 0;
}

// Blank in the sense of trimming: no character above code 32. Runs for every string read, so
// it allocates nothing.
bool Is_Blank_Text(const QString &S)
{
    for (const QChar C : S)
        if (C.unicode() > 32)
            return false;
    return true;
}

QString Remove_Trailing_Crlf(QString S)
{
    if (S.endsWith(Crlf))
        S.chop(2);
    return S;
}

qint64 Unquoted_Length(const TPoMessage &Msg)
{
    qint64 Length = Unquote_Po_View(Msg.Value).size();
    for (const QString &Line : Msg.Lines)
        Length += Unquote_Po_View(Line).size();
    return Length;
}

// Counts the words of MsgId_Plain_Text straight from the stored strings, without building the
// unquoted and unescaped copies. It gives what QelUtil::Word_Count(MsgId_Plain_Text(E)) gives.
class TWord_Counter {
public:
    void Feed(QStringView S)
    {
        for (const QChar Ch : S) {
            const char16_t C = Ch.unicode();
            if (Escape) {
                Escape = false;
                if (C == u'n' || C == u'r' || C == u't') {
                    Put(false);  // a line break or tab once unescaped
                    continue;
                }
                Put(true);  // the escaped character, or a backslash that stays
                if (C == u'0' || C == u'\\' || C == u'"' || C == u'\'')
                    continue;
            }
            if (C == u'\\')
                Escape = true;
            else
                Put(!(C == u'\t' || C == u'\n' || C == u'\r' || C == u' ' || C == u'-' || C == 0x0096));
        }
    }
    qint64 Finish()
    {
        if (Escape)
            Put(true);
        return Count;
    }

private:
    void Put(bool Word_Char)
    {
        if (Word_Char && !In_Word)
            ++Count;
        In_Word = Word_Char;
    }
    qint64 Count = 0;
    bool In_Word = false;
    bool Escape = false;
};

}  // namespace

QStringView Unquote_Po_View(const QString &S)
{
    QStringView V(S);
    if (Is_Blank_Text(S))
        return V;
    if (V.startsWith(u'"'))
        V = V.sliced(1);
    if (!V.isEmpty() && V.endsWith(u'"'))
        V.chop(1);
    return V;
}

QString Stored_To_Display(const QString &Stored)
{
    const qsizetype N = Stored.size();
    const QChar *In = Stored.constData();
    // Made at its size: a \n gains a line break and a \" loses its backslash, so a long text is
    // neither copied while it grows nor appended a character at a time.
    qsizetype Size = N;
    for (qsizetype i = 0; i + 1 < N; ++i) {
        if (In[i] != u'\\')
            continue;
        const QChar Next = In[++i];
        Size += Next == u'n' ? 2 : Next == u'"' ? -1 : 0;
    }
    QString Result(Size, Qt::Uninitialized);
    QChar *Out = Result.data();
    for (qsizetype i = 0; i < N; ++i) {
        const QChar C = In[i];
        if (C != u'\\' || i + 1 >= N) {
            *Out++ = C;
            continue;
        }
        const QChar Next = In[++i];
        if (Next != u'"')
            *Out++ = C;
        *Out++ = Next;
        if (Next == u'n') {
            *Out++ = u'\r';
            *Out++ = u'\n';
        }
    }
    return Result;
}

QString Display_To_Stored(const QString &Display)
{
    // Room for the text with every quote, backslash and tab as two characters, so a long text is
    // never copied while it grows.
    const qsizetype N = Display.size();
    qsizetype Doubled = 0;
    for (const QChar C : Display)
        Doubled += C == u'"' || C == u'\\' || C == u'\t';
    QString S;
    S.reserve(N + Doubled + 8);
    for (qsizetype i = 0; i < N; ++i) {
        const QChar C = Display.at(i);
        if (C == u'"') {
            S += QLatin1String("\\\"");
        } else if (C == u'\t') {
            // A typed tab is kept as what the translator saw: the escape, never a blank.
            S += QLatin1String("\\t");
        } else if (C != u'\\') {
            S += C;
        } else if (Is_Valid_Escape(Display, i)) {
            const QChar Next = Display.at(++i);
            S += C;
            S += Next;
            // The line break shown after a \n escape is display only.
            if (Next == u'n')
                i += Line_Break_At(Display, i + 1);
        } else {
            S += QLatin1String("\\\\");
        }
    }
    if (S.endsWith(Crlf))
        S.chop(2);
    if (S.endsWith(u'\r'))
        S.chop(1);
    if (S.endsWith(u'\n'))
        S.chop(1);
    S.replace(QLatin1String(" \r\n"), QLatin1String(" "));
    S.replace(Crlf, QLatin1String(" "));
    S.replace(u'\r', u' ');
    S.replace(u'\n', u' ');
    return S;
}

namespace {

// Whether the backslash at I starts an escape as Display_To_Stored reads D from its start. Two
// backslashes are always one escape, so it does when an even number of backslashes stands before it.
bool Is_Escape_Start(const QString &D, qsizetype I)
{
    qsizetype Run = 0;
    while (I - Run - 1 >= 0 && D.at(I - Run - 1) == u'\\')
        ++Run;
    return Run % 2 == 0;
}

// The characters that the escape starting at I takes as the editors show it (the first hex digit of
// \x, the line break shown after \n); 1 for any other character.
qsizetype Escape_Length(const QString &D, qsizetype I)
{
    if (D.at(I) != u'\\' || !Is_Valid_Escape(D, I))
        return 1;
    const QChar Letter = D.at(I + 1);
    if (Letter == u'x' || (Letter == u'n' && I + 2 < D.size() && D.at(I + 2) == u'\n'))
        return 3;
    return 2;
}

// The last real \n escape that ends at or before End within the line that holds End; -1 when none.
qsizetype Newline_Escape_Before(const QString &D, qsizetype End)
{
    for (qsizetype I = End - 2; I >= 0; --I) {
        if (D.at(I) == u'\n' || (I + 1 < D.size() && D.at(I + 1) == u'\n'))
            return -1;
        if (D.at(I) == u'\\' && D.at(I + 1) == u'n' && Is_Escape_Start(D, I))
            return I;
    }
    return -1;
}

// The display form of D as Display_To_Stored and Stored_To_Display make it, with Caret carried to
// the same place. A \n that ends the text shows its line break only with Open_Last_Line.
QString Canonical_Display(const QString &D, qsizetype &Caret, bool Open_Last_Line)
{
    const qsizetype N = D.size();
    QString R;
    R.reserve(N + 8);
    qsizetype Out = -1;
    bool Blank_Before = false;  // the last character storing writes is a blank
    bool Break_Owed = false;    // R ends with a \n whose line break is still to come
    bool Break_At_End = false;  // typed line breaks end the text
    for (qsizetype I = 0; I < N;) {
        const QChar C = D.at(I);
        if (Break_Owed) {
            Break_Owed = false;
            if (C == u'\n') {  // the \n's own line break
                if (Caret == I)
                    Out = R.size();
                R += u'\n';
                ++I;
                continue;
            }
            // A line break given to the \n: the caret there goes on to the new line.
            R += u'\n';
        }
        if (Caret == I)
            Out = R.size();
        if (C == u'\n') {
            ++I;
            // Line breaks at the very end: storing cuts the last one, so it shows as the break it
            // is; the word typed next turns it into the blank below, never glued on.
            if (std::all_of(D.begin() + I, D.end(), [](QChar B) { return B == u'\n'; })) {
                Break_At_End = true;
                I = N;
                continue;
            }
            // Any other typed line break is the blank it is stored as (none after a blank).
            if (!Blank_Before)
                R += u' ';
            Blank_Before = false;
            continue;
        }
        Blank_Before = C == u' ';
        if (C == u'\t') {
            R += QLatin1String("\\t");
        } else if (C != u'\\') {
            R += C;
        } else if (!Is_Valid_Escape(D, I)) {
            R += QLatin1String("\\\\");
        } else {
            const QChar Next = D.at(I + 1);
            if (Next == u'"') {
                R += Next;
            } else {
                R += C;
                R += Next;
            }
            // Between a backslash and its letter: there still, so a letter typed there changes the escape.
            if (Caret == I + 1)
                Out = Next == u'"' ? R.size() : R.size() - 1;
            Break_Owed = Next == u'n';
            I += 2;
            continue;
        }
        ++I;
    }
    if (Break_Owed && Open_Last_Line)
        R += u'\n';
    if (R.endsWith(u'\n') && !Open_Last_Line)
        R.chop(1);
    // After a \n its own line break is the one shown.
    if (Break_At_End && !R.endsWith(u'\n') &&
        !(R.endsWith(QLatin1String("\\n")) && Is_Escape_Start(R, R.size() - 2)))
        R += u'\n';
    if (Out < 0)
        Out = R.size();
    Caret = qMin(Out, R.size());
    return R;
}

}  // namespace

QString Settle_Edited_Display(const QString &Before, const QString &After, qsizetype &Caret)
{
    const qsizetype NB = Before.size(), NA = After.size();
    if (Caret < 0 || Caret > NA)
        Caret = NA;
    // The edit: After[Prefix, NA - Suffix) took the place of Before[Prefix, NB - Suffix); of the
    // places it could have been, the one that ends at the caret, as typing leaves it.
    qsizetype Suffix = 0;
    while (Suffix < NB && Suffix < NA && Before.at(NB - 1 - Suffix) == After.at(NA - 1 - Suffix))
        ++Suffix;
    Suffix = qMin(Suffix, NA - Caret);
    qsizetype Prefix = 0;
    while (Prefix < NB - Suffix && Prefix < NA - Suffix && Before.at(Prefix) == After.at(Prefix))
        ++Prefix;
    const QStringView Added = QStringView(After).sliced(Prefix, NA - Suffix - Prefix);
    const QStringView Removed = QStringView(Before).sliced(Prefix, NB - Suffix - Prefix);

    QString D = After;
    bool Open_Last_Line = false;
    if (Added.isEmpty() && !Removed.isEmpty()) {
        // A deletion never leaves half an escape: one it cut into goes whole (a \n with its line
        // break), so no lone backslash is left for storing to double.
        qsizetype From = Prefix, To = NB - Suffix;
        for (qsizetype I = 0; I < To;) {
            const qsizetype Length = Escape_Length(Before, I);
            if (Length > 1 && I < From && From < I + Length)
                From = I;
            if (Length > 1 && I < To && To < I + Length)
                To = I + Length;
            I += Length;
        }
        if (From != Prefix || To != NB - Suffix) {
            D = Before.left(From) + Before.mid(To);
            // The caret where the deletion was, or as far from the end as it was.
            Caret = Caret <= Prefix ? qMin(Caret, From) : qMax(From, D.size() - (NA - Caret));
        }
    } else if (!Added.isEmpty() && !Added.contains(u'\n') && !Removed.contains(u'\n')) {
        // A backslash just typed starts an escape: the text stays as it is until its letter comes.
        const qsizetype Typed_End = NA - Suffix;
        if (Caret == Typed_End && After.at(Caret - 1) == u'\\' && Is_Escape_Start(After, Caret - 1) &&
            !Is_Valid_Escape(After, Caret - 1))
            return After;
        const qsizetype Escape = Newline_Escape_Before(After, Prefix);
        qsizetype Line_End = Escape < 0 ? -1 : After.indexOf(u'\n', Typed_End);
        // The last line of a text that ends in \n ends there too.
        if (Escape >= 0 && Line_End < 0)
            Line_End = NA;
        if (Line_End >= 0) {
            // Typed where a line ends in \n: it stays on that line, before the \n.
            const QString Tail = After.mid(Escape + 2, Line_End - Escape - 2);
            D = After.left(Escape) + Tail + QStringLiteral("\\n") + After.mid(Line_End);
            if (Caret >= Escape + 2 && Caret <= Line_End)
                Caret -= 2;
        }
        // A \n just typed at the end opens the line after it, where the typing goes on.
        Open_Last_Line = Typed_End == NA && NA - 1 >= Prefix && After.endsWith(QLatin1String("\\n")) &&
                         Is_Escape_Start(After, NA - 2);
    }
    return Canonical_Display(D, Caret, Open_Last_Line);
}

bool Has_Newline_Escape(const QString &Stored)
{
    const qsizetype N = Stored.size();
    for (qsizetype i = 0; i + 1 < N; ++i) {
        if (Stored.at(i) != u'\\')
            continue;
        if (Stored.at(i + 1) == u'n')
            return true;
        ++i;  // the escaped character is no escape start of its own
    }
    return false;
}

QString Unquote_Po_String(const QString &S)
{
    const QStringView Unquoted = Unquote_Po_View(S);
    return Unquoted.size() == S.size() ? S : Unquoted.toString();
}

QString Quote_Po_String(const QString &S)
{
    const QStringView Text = !Is_Blank_Text(S) && S.startsWith(u'"') && S.endsWith(u'"') ? Unquote_Po_View(S) : S;
    // Made at its size at once: a long string is not copied a second time.
    QString Quoted;
    Quoted.reserve(Text.size() + 2);
    Quoted.append(u'"').append(Text).append(u'"');
    return Quoted;
}

QString Message_Text(const TPoMessage &Msg)
{
    if (Msg.Lines.isEmpty())
        return Unquote_Po_String(Msg.Value);
    // Made at its size at once from views of the lines: a message of a million lines is neither
    // copied while it grows nor a million strings.
    QString Result;
    Result.reserve(Unquoted_Length(Msg));
    Result += Unquote_Po_View(Msg.Value);
    for (const QString &Line : Msg.Lines)
        Result += Unquote_Po_View(Line);
    return Result;
}

QString Message_Display_Text(const TPoMessage &Msg)
{
    return Remove_Trailing_Crlf(Stored_To_Display(Message_Text(Msg)));
}

QString Message_Display_Beginning(const TPoMessage &Msg, qsizetype Chars)
{
    Chars = qMax<qsizetype>(0, Chars);
    // Stored characters enough for Chars + 1 shown ones: an escaped quote, shown as one character,
    // is the only pair that shows shorter.
    const qsizetype Wanted = 2 * (Chars + 1) + 8;
    QString Stored;
    bool Cut = false;
    const auto Take = [&](const QString &Piece) {
        const QStringView Text = Unquote_Po_View(Piece);
        const qsizetype Room = Wanted - Stored.size();
        Cut = Text.size() > Room;
        Stored += Cut ? Text.first(Room) : Text;
    };
    Take(Msg.Value);
    for (qsizetype I = 0; !Cut && I < Msg.Lines->size(); ++I)
        Take(Msg.Lines->at(I));
    // Cut, the last few characters may come from an escape the cut split; they are left out.
    QString Shown = Stored_To_Display(Stored);
    if (!Cut)
        Shown = Remove_Trailing_Crlf(std::move(Shown));
    if (Shown.size() > Chars)
        Shown.truncate(Chars + 1);
    return Shown;
}

QString Message_Trimmed_Beginning(const TPoMessage &Msg, qsizetype Chars)
{
    Chars = qMax<qsizetype>(0, Chars);
    const auto Blank = [](QChar C) { return C.unicode() <= 32; };
    const qsizetype Pieces = 1 + Msg.Lines->size();
    const auto Piece = [&](qsizetype I) { return Unquote_Po_View(I == 0 ? Msg.Value : Msg.Lines->at(I - 1)); };
    QString Text;
    qsizetype I = 0;
    QStringView Rest;
    for (; I < Pieces && Text.size() <= Chars; ++I) {
        QStringView View = Piece(I);
        if (Text.isEmpty())
            while (!View.isEmpty() && Blank(View.front()))
                View = View.sliced(1);
        const qsizetype Room = Chars + 1 - Text.size();
        Text += View.first(qMin(Room, View.size()));
        Rest = View.sliced(qMin(Room, View.size()));
    }
    // Blanks at the end of the beginning go when nothing but blanks follows them.
    if (!Text.isEmpty() && Blank(Text.back())) {
        bool Only_Blanks = std::all_of(Rest.begin(), Rest.end(), Blank);
        for (; Only_Blanks && I < Pieces; ++I) {
            const QStringView View = Piece(I);
            Only_Blanks = std::all_of(View.begin(), View.end(), Blank);
        }
        if (Only_Blanks)
            while (!Text.isEmpty() && Blank(Text.back()))
                Text.chop(1);
    }
    return Text;
}

QString MsgId_Text(const TPoEntry &Entry)
{
    const TPoMessage &Msg = Entry.Msgid;
    if (Msg.Lines.isEmpty())
        return QelUtil::Remove_Quotes(Msg.Value);
    QStringList Parts;
    Parts.reserve(Msg.Lines.size());
    for (const QString &Line : Msg.Lines)
        Parts += QelUtil::Remove_Quotes(Line);
    return Unquote_Po_String(Msg.Value) + Parts.join(Crlf);
}

QString MsgCtxt_Text(const TPoEntry &Entry)
{
    const TPoMessage &Msg = Entry.Msgctxt;
    if (Msg.Lines.isEmpty())
        return QelUtil::Remove_Quotes(Msg.Value);
    QStringList Parts;
    Parts.reserve(Msg.Lines.size());
    for (const QString &Line : Msg.Lines)
        Parts += QelUtil::Remove_Quotes(Line);
    return Parts.join(Crlf);
}

QString MsgId_Plain_Text(const TPoEntry &Entry)
{
    const TPoMessage &Msg = Entry.Msgid;
    QString Text;
    if (Msg.Lines.isEmpty()) {
        Text = Unquote_Po_String(Msg.Value);
    } else {
        for (const QString &Line : Msg.Lines)
            Text += Unquote_Po_String(Line);
    }
    // Most texts hold no escape at all.
    return Text.contains(u'\\') ? QelUtil::Unescape_Text(Text) : Text;
}

QString MsgId_Raw_Text(const TPoEntry &Entry)
{
    auto Raw = [](const TPoMessage &Msg) { return Msg.Lines.isEmpty() ? Msg.Value : Msg.Lines.join(QString()); };
    return Raw(Entry.Msgid) + Raw(Entry.Msgid_Plural);
}

QString MsgStr_Text(const TPoEntry &Entry)
{
    if (!Entry.Msgstr_Forms.isEmpty())
        return Message_Text(Entry.Msgstr_Forms.first());
    return Message_Text(Entry.Msgstr);
}

QString Plural_Text(const TPoEntry &Entry, qint64 N)
{
    if (N < 0 || N >= Entry.Msgstr_Forms.size())
        return QString();
    return Message_Display_Text(Entry.Msgstr_Forms.at(N));
}

QString All_Plural_Text(const TPoEntry &Entry)
{
    QString Result = Plural_Text(Entry, 0);
    for (qint64 i = 1; i < Entry.Msgstr_Forms.size(); ++i) {
        const QString Form = Plural_Text(Entry, i);
        if (!Form.isEmpty())
            Result += Crlf + Crlf + Form;
    }
    return Result;
}

QString Comments_Text(const TPoEntry &Entry)
{
    QString Result;
    for (const QString &Line : Entry.Comments)
        Result += Line + Crlf;
    return Result;
}

QString Extracted_Comments_Text(const TPoEntry &Entry)
{
    QString Result;
    for (const QString &Line : Entry.Extracted)
        Result += Line + Crlf;
    return Result;
}

QString Flags_Text(const TPoEntry &Entry) { return Entry.Flags.join(QLatin1String(", ")); }

qint64 Source_Words(const TPoEntry &Entry)
{
    // Hashing the msgid is several times faster than counting its words; a 64-bit hash that still
    // matches means an unchanged msgid.
    const TPoMessage &Id = Entry.Msgid;
    size_t Key = qHash(QStringView(Id.Value), size_t(Id.Lines.size()));
    for (const QString &Line : Id.Lines)
        Key = qHash(QStringView(Line), Key);
    if (Entry.Words_Count >= 0 && Entry.Words_Key == Key)
        return Entry.Words_Count;
    TWord_Counter Counter;
    if (Id.Lines.isEmpty())
        Counter.Feed(Unquote_Po_View(Id.Value));
    for (const QString &Line : Id.Lines)
        Counter.Feed(Unquote_Po_View(Line));
    const qint64 Words = Counter.Finish();
    Entry.Words_Key = Key;
    Entry.Words_Count = qint32(qMin<qint64>(Words, std::numeric_limits<qint32>::max()));
    return Words;
}

qint64 Source_Length(TPoEntry &Entry)
{
    const qint64 Length = Unquoted_Length(Entry.Msgid);
    Entry.Source_Length = qint32(qMin<qint64>(Length, std::numeric_limits<qint32>::max()));
    return Length;
}

qint64 Translation_Length(TPoEntry &Entry)
{
    const qint64 Length = Unquoted_Length(Entry.Msgstr);
    Entry.Translation_Length = qint32(qMin<qint64>(Length, std::numeric_limits<qint32>::max()));
    return Length;
}

qint64 Update_Lengths(TPoEntry &Entry)
{
    Source_Length(Entry);
    return Translation_Length(Entry);
}

void Split_Stored_Text(const QString &Stored, TPoMessage &Msg, bool NoWrap, qint64 Width, const QString &Keyword)
{
    qint64 W = NoWrap ? 8000 : (Width < 20 ? 80 : Width);
    W -= 3;
    const qint64 K = Keyword.size() + 1;
    Msg.Value = Empty_Quoted;
    Msg.Lines.clear();
    const bool Forced = Has_Newline_Escape(Stored);
    if (Forced)
        NoWrap = false;
    const bool Fits = Stored.size() <= W - K;
    if (NoWrap || (Fits && !Forced)) {
        Msg.Value = Quote_Po_String(Stored);
        return;
    }
    // Each part is let go once it is quoted: a long text is never held twice over.
    QStringList Parts = QelUtil::Wrap_Text(Stored, int(qMin<qint64>(W, 1 << 30)));
    if (Parts.size() == 1) {
        Parts.clear();
        if (!Fits && QelUtil::Has_Special_Chars(Stored))
            Msg.Lines = {Quote_Po_String(Stored)};
        else
            Msg.Value = Quote_Po_String(Stored);
        return;
    }
    QStringList &Lines = Msg.Lines.Edit();
    Lines.reserve(Parts.size());
    for (QString &Part : Parts)
        Lines += Quote_Po_String(std::exchange(Part, QString()));
}

void Text_To_Message(const QString &Text, TPoMessage &Msg, bool NoWrap, qint64 Width, const QString &Keyword)
{
    if (Is_Blank_Text(Text)) {
        Msg.Value = Empty_Quoted;
        Msg.Lines.clear();
        return;
    }
    Split_Stored_Text(Display_To_Stored(Text), Msg, NoWrap, Width, Keyword);
}

void Split_Po_Text(const QString &Text, TPoMessage &Msg, bool NoWrap)
{
    Text_To_Message(Text, Msg, NoWrap, 80, QStringLiteral("msgstr"));
}

namespace {

QChar Upper_Char(QChar C)
{
    const char16_t U = C.unicode();
    if (U < 0x80)
        return U >= u'a' && U <= u'z' ? QChar(char16_t(U - 32)) : C;
    return C.toUpper();
}

// Whether Line starts with Keyword (upper case ASCII), each character compared in upper case.
bool Starts_Upper(QStringView Line, QLatin1String Keyword)
{
    if (Line.size() < Keyword.size())
        return false;
    for (qsizetype i = 0; i < Keyword.size(); ++i)
        if (Upper_Char(Line[i]) != QLatin1Char(Keyword[i]))
            return false;
    return true;
}

}  // namespace

TLine_Views TLine_Views::From_Utf8(QByteArrayView Bytes)
{
    TLine_Views Views;
    Views.Utf8 = Bytes;
    return Views;
}

TLine_Views TLine_Views::From_Utf8_Device(QIODevice &Source, uCommon::TContent_Hash *Hash)
{
    TLine_Views Views;
    Views.Source = &Source;
    Views.Hash = Hash;
    return Views;
}

TLine_Views TLine_Views::From_List(const QStringList &List)
{
    // Each line is a part of its own: the list holds no text of them all in one piece.
    TLine_Views Views;
    for (qsizetype i = 0; i < List.size(); ++i) {
        Views.Parts.push_back(TPart{QString(), List.at(i), i});
        Views.Add_Line(0, List.at(i).size());
    }
    if (!Views.Parts.empty()) {
        Views.Cut = Views.Parts.size() - 1;
        Views.Pos = Views.Parts.back().Text.size();
        Views.Hold_Cut();
    }
    return Views;
}

void TLine_Views::Hold_Cut()
{
    const TPart &part = Parts[Cut];
    Cut_Data = part.Text.utf16();
    Cut_Size = part.Text.size();
    Cut_First = part.First_Line;
}

void TLine_Views::Too_Long() { throw std::length_error("line too long"); }

const TLine_Views::TPart &TLine_Views::Part_Of(qsizetype I) const
{
    // Most lines asked for are in the part being cut.
    if (Cut_First <= I)
        return Parts[Cut];
    const auto after = std::upper_bound(Parts.begin(), Parts.begin() + qsizetype(Cut), I,
                                        [](qsizetype Line, const TPart &Part) { return Line < Part.First_Line; });
    return *std::prev(after);
}

QStringView TLine_Views::Line_Elsewhere(qsizetype I, TLine Line) const
{
    if (Line.Size & Owned_Bit)
        return Owned[size_t(quint32(Line.Start - Owned_Base))].Text;
    return Part_Of(I).Text.sliced(Line.Start, Line.Size);
}

void TLine_Views::Set(qsizetype I, QStringView Line)
{
    TLine &line = Lines[size_t(I - Base)];
    if (!(line.Size & Owned_Bit)) {
        const QStringView text = Part_Of(I).Text;
        if (Line.data() >= text.data() && Line.data() + Line.size() <= text.data() + text.size()) {
            line = TLine{quint32(Line.data() - text.data()), quint32(Line.size())};
            return;
        }
    }
    // A part of a rewritten line: held on its own.
    Set(I, Line.toString());
}

void TLine_Views::Set(qsizetype I, QString Line)
{
    if (Line.size() >= qsizetype(Owned_Bit))
        throw std::length_error("line too long");
    Owned.push_back(TOwned{I, std::move(Line)});
    Lines[size_t(I - Base)] = TLine{quint32(Owned_Base + Owned.size() - 1), Owned_Bit};
}

void TLine_Views::Fill(qsizetype Want)
{
    if (!Source || Utf8.size() >= Want)
        return;
    // The bytes still to decode move to the front of the buffer, the device's next ones follow.
    // No more than the device holds, so a small file never takes a buffer of a large one.
    const qsizetype Read_Size = qsizetype(qBound(qint64(1024), Source->bytesAvailable() + 1, qint64(1) << 16));
    const qsizetype Kept = Utf8.size();
    if (Kept > 0 && Utf8.data() != Pending.constData())
        std::memmove(Pending.data(), Utf8.data(), size_t(Kept));
    Pending.resize(Kept);
    // Reads up to Want bytes, into room made at once at its size.
    if (Pending.capacity() < qMin(Want, Kept + Read_Size))
        Pending.reserve(qMin(Want, Kept + Read_Size));
    while (Pending.size() < Want) {
        const qsizetype Old = Pending.size();
        const qsizetype Ask = qMin(Read_Size, Want - Old);
        Pending.resize(Old + Ask);
        const qint64 Got = Source->read(Pending.data() + Old, Ask);
        Pending.resize(Old + qMax<qint64>(Got, 0));
        if (Got > 0) {
            if (Hash)
                Hash->Add(QByteArrayView(Pending.constData() + Old, Got));
            Last_Byte = Pending.at(Old + Got - 1);
        }
        if (Got <= 0) {
            Failed = Got < 0;
            Source = nullptr;
            break;
        }
    }
    Utf8 = QByteArrayView(Pending);
}

void TLine_Views::Forget_Lines_Before(qsizetype I)
{
    while (Base < I && !Lines.empty()) {
        Lines.pop_front();
        ++Base;
    }
    while (!Owned.empty() && Owned.front().Line < Base) {
        Owned.pop_front();
        ++Owned_Base;
    }
    // A part whose successor starts at or before the first line kept holds no line still asked for.
    while (Cut > 0 && Parts[1].First_Line <= Base) {
        if (Parts.front().Storage.capacity() > Spare.capacity())
            Spare = std::move(Parts.front().Storage);
        Parts.pop_front();
        --Cut;
    }
}

namespace {

// Most catalog text is ASCII, which widens several times faster than UTF-8 decodes.
bool Is_Ascii(QByteArrayView Bytes)
{
    unsigned char Bits = 0;
    for (const char Byte : Bytes)
        Bits |= static_cast<unsigned char>(Byte);
    return Bits < 0x80;
}

}  // namespace

// Decodes the next part of the UTF-8 bytes: about 32 KB, ending after a line feed, which is
// never inside a multi-byte character.
bool TLine_Views::Decode_Next_Part()
{
    constexpr qsizetype Part_Size = 1 << 15;  // small, so little decoded text waits at any time
    Fill(Part_Size + 1);                      // more than a part, or all there is
    if (Utf8.isEmpty())
        return false;
    qsizetype End = Utf8.size();
    if (End > Part_Size) {
        qsizetype Lf = Utf8.first(Part_Size).lastIndexOf('\n');
        // A line longer than a part is read on to its end.
        for (qsizetype Searched = Part_Size; Lf < 0;) {
            Lf = Utf8.sliced(Searched).indexOf('\n');
            if (Lf >= 0) {
                Lf += Searched;
                break;
            }
            if (!Source)
                break;
            Searched = Utf8.size();
            Fill(Utf8.size() + Part_Size);
        }
        End = Lf >= 0 ? Lf + 1 : Utf8.size();
    }
    const QByteArrayView Bytes = Utf8.first(End);
    const bool Ascii = Is_Ascii(Bytes);
    // A part ends after a line feed, which is never inside a multi-byte character: it is checked
    // whole. The text ends before bytes that are no UTF-8; the caller reads the file otherwise.
    if (Hash && (Bytes.contains('\0') || (!Ascii && !Bytes.isValidUtf8()))) {
        Stopped_At_Non_Utf8 = true;
        Source = nullptr;
        Utf8 = QByteArrayView();
        return false;
    }
    QString Decoded = std::move(Spare);
    Spare = QString();
    // UTF-8 never takes fewer bytes than UTF-16 units. A new buffer is made at its size: resizing
    // an empty string would round it up to half as much again.
    if (Decoded.capacity() < Bytes.size())
        Decoded = QString(Bytes.size(), Qt::Uninitialized);
    else
        Decoded.resize(Bytes.size());
    char16_t *Out = reinterpret_cast<char16_t *>(Decoded.data());
    if (Ascii) {
        for (qsizetype i = 0; i < Bytes.size(); ++i)
            Out[i] = char16_t(static_cast<unsigned char>(Bytes[i]));
    } else {
        // As QString::fromUtf8: a byte-order mark inside the text stays a character.
        QStringDecoder Decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QChar *End_Of_Text = Decoder.appendToBuffer(Decoded.data(), Bytes);
        Decoded.truncate(End_Of_Text - Decoded.constData());
    }
    // Its first line is known once the lines are cut up to it.
    Parts.push_back(TPart{std::move(Decoded), QStringView(), std::numeric_limits<qsizetype>::max()});
    Parts.back().Text = Parts.back().Storage;
    Utf8 = Utf8.sliced(End);
    return true;
}

// The next line of the text at every CR LF, LF or CR; a break at the very end adds no line.
// A part ends after an LF, so no line and no CR LF spans two parts.
bool TLine_Views::Cut_Line()
{
    while (Cut >= Parts.size() || Pos >= Cut_Size) {
        // The next part: decoded already by a look ahead, or now.
        const size_t next = Parts.empty() ? 0 : Cut + 1;
        if (next >= Parts.size() && !Decode_Next_Part())
            return false;
        Cut = next;
        Pos = 0;
        Parts[Cut].First_Line = Base + qsizetype(Lines.size());
        Hold_Cut();
    }
    // The caller's text is taken in parts of under 2 G characters, so a line's place in its part
    // fits; a decoded part is far smaller.
    if (Pos >= qsizetype(Owned_Bit) && Parts[Cut].Storage.isNull()) {
        const QStringView rest = Parts[Cut].Text.sliced(Pos);
        Parts.insert(Parts.begin() + qsizetype(++Cut), TPart{QString(), rest, Base + qsizetype(Lines.size())});
        Pos = 0;
        Hold_Cut();
    }
    const char16_t *Data = Cut_Data;
    const qsizetype Size = Cut_Size;
    const qsizetype End = Utf16_Search::Find_Line_Break(Data, Pos, Size);
    Add_Line(Pos, End - Pos);
    Pos = End + 1;
    if (End < Size && Data[End] == u'\r' && Pos < Size && Data[Pos] == u'\n')
        ++Pos;
    return true;
}

void TLine_Views::Peek_From(qsizetype I, const std::function<bool(QStringView)> &Visit)
{
    for (; I < Base + qsizetype(Lines.size()); ++I)
        if (!Visit((*this)[I]))
            return;
    // Then the text not cut yet, as Cut_Line would cut it.
    size_t part = Cut;
    qsizetype pos = Pos;
    for (;;) {
        if (part >= Parts.size() || pos >= Parts[part].Text.size()) {
            const size_t next = Parts.empty() ? 0 : part + 1;
            if (next >= Parts.size() && !Decode_Next_Part())
                return;
            part = next;
            pos = 0;
            continue;
        }
        const QStringView Text = Parts[part].Text;
        const char16_t *Data = Text.utf16();
        const qsizetype End = Utf16_Search::Find_Line_Break(Data, pos, Text.size());
        if (!Visit(Text.sliced(pos, End - pos)))
            return;
        pos = End + 1;
        if (End < Text.size() && Data[End] == u'\r' && pos < Text.size() && Data[pos] == u'\n')
            ++pos;
    }
}

qint64 Collect_Continuation_Lines(TLine_Views &Lines, qint64 Start, QStringList &Dest, TPoEntry &Entry,
                                  TText_Arena *Arena, const QString *Front)
{
    // Found first and then taken, so Dest grows once to its size instead of once per line. The few
    // lines that follow most keyword lines are taken as found.
    QVarLengthArray<QStringView, 8> Found;
    qint64 End = Start + 1;
    for (; Lines.Has(End); ++End) {
        QStringView S = uCommon::Trim_View(Lines[End]);
        if (S.isEmpty())
            break;
        if (S[0] == u'#') {  // the quoted lines that follow most keyword lines are none
            if (S.startsWith(QLatin1String("#~ |")) || S.startsWith(QLatin1String("#~|")))
                break;
            if (S.startsWith(QLatin1String("#~"))) {
                // A "#~" keyword line begins the next (obsolete) entry; only a "#~" string line
                // continues this one and makes it obsolete.
                const QStringView Rest = uCommon::Trim_View(S.sliced(2));
                if (Rest.isEmpty()) {
                    // A bare marker ends the strings like an empty line.
                    Lines.Set(End, Rest);
                    break;
                }
                if (Rest[0] != u'"')
                    break;
                Entry.Obsolete = true;
                Lines.Set(End, S.sliced(2));
                S = Rest;
            }
        }
        // Only a quoted string continues the one above; any other line (a keyword, a comment, stray
        // words) ends it: words that are no string never join a translation.
        if (S[0] != u'"' || Is_Unterminated_String(S))
            break;
        if (End - Start <= Found.capacity())
            Found.append(S);
    }
    const qint64 Count = End - Start - 1;
    if (Count == 0)
        return 0;
    Dest.reserve(Dest.size() + Count + (Front ? 1 : 0));
    if (Front)
        Dest.append(*Front);
    for (qint64 i = Start + 1; i < End; ++i) {
        const QStringView S = i - Start <= Found.size() ? Found[i - Start - 1] : uCommon::Trim_View(Lines[i]);
        // Add_Quotes(Remove_Quotes(S)): a line that is one quoted string is taken as it stands.
        const bool Quoted = S.size() >= 2 && S.front() == u'"' && S.back() == u'"';
        if (Arena)
            Dest.append(Quoted ? Arena->Make(S) : Arena->Make_Quoted(S));
        else
            Dest.append(Quoted ? S.toString() : QelUtil::Add_Quotes(S.toString()));
    }
    return Count;
}

void Collect_Continuation_Lines(QStringList &Lines, qint64 Start, QStringList &Dest, TPoEntry &Entry)
{
    TLine_Views Views = TLine_Views::From_List(Lines);
    Collect_Continuation_Lines(Views, Start, Dest, Entry);
    for (qsizetype i = 0; i < Lines.size(); ++i)
        if (Views[i].data() != Lines.at(i).constData() || Views[i].size() != Lines.at(i).size())
            Lines[i] = Views[i].toString();
}

bool Is_Unterminated_String(QStringView Line)
{
    if (Line.isEmpty() || Line.front() != u'"')
        return false;
    if (Line.size() < 2 || Line.back() != u'"')
        return true;
    qsizetype backslashes = 0;
    for (qsizetype i = Line.size() - 2; i >= 1 && Line[i] == u'\\'; --i)
        ++backslashes;
    return backslashes % 2 == 1;
}

bool Is_Keyword_Line(QStringView Line)
{
    if (Line.isEmpty())
        return false;
    const QChar First = Upper_Char(Line[0]);
    if (First == u'"')
        return false;
    if (First == u'#' || First == u'|')
        return true;
    // Every keyword begins with one of these; most lines asked about begin with neither.
    if (First != u'D' && First != u'M')
        return false;
    static constexpr QLatin1String Keywords[] = {QLatin1String("DOMAIN"), QLatin1String("MSGCTXT"),
                                                 QLatin1String("MSGID"), QLatin1String("MSGSTR")};
    for (const QLatin1String Keyword : Keywords)
        if (Starts_Upper(Line, Keyword))
            return true;
    return false;
}

namespace {

constexpr qsizetype Line_Break_Window = 250;

template <typename View>
QString First_Line_Break(View Head)
{
    Head = Head.first(qMin(Head.size(), Line_Break_Window));
    for (qsizetype i = 0; i < Head.size(); ++i) {
        if (Head[i] == '\n')
            return QStringLiteral("\n");
        if (Head[i] == '\r')
            return (i + 1 < Head.size() && Head[i + 1] == '\n') ? Crlf : QStringLiteral("\r");
    }
    return {};
}

}  // namespace

QString Line_Break_Of(QStringView Text) { return First_Line_Break(Text); }

QString Line_Break_Of(QByteArrayView Head)
{
    Head = Head.first(qMin(Head.size(), Line_Break_Window));
    // In UTF-16 a CR is followed by a zero byte, not by the LF: the bytes are looked at as the text
    // they are.
    if (const auto Encoding = QStringConverter::encodingForData(Head);
        Encoding && *Encoding != QStringConverter::Utf8) {
        QStringDecoder Decode(*Encoding);
        return Line_Break_Of(QStringView(QString(Decode(Head))));
    }
    return First_Line_Break(Head);
}

bool Detect_Line_Break(const QString &FileName, QString &Result)
{
    QFile File(FileName);
    if (!uCommon::Open_Regular_File(File))
        return false;
    if (const QString Found = Line_Break_Of(QByteArrayView(File.read(Line_Break_Window))); !Found.isEmpty())
        Result = Found;
    return true;
}

namespace {

bool Is_Punctuation(char16_t C)
{
    return C == 9 || C == 10 || C == 13 || (C >= 33 && C <= 47) || C == 58 || (C >= 60 && C <= 64) || C == 92 ||
           C == 94 || C == 95 || (C >= 123 && C <= 126) || C == 0x061F;
}

QString Strip_If(const QString &S, bool Spaces)
{
    QString Result;
    Result.reserve(S.size());
    for (const QChar C : S)
        if (!Is_Punctuation(C.unicode()) && !(Spaces && C == u' '))
            Result += C;
    return Result;
}

}  // namespace

QString Strip_Punctuation(const QString &S) { return Strip_If(S, false); }

QString Strip_Punctuation_And_Spaces(const QString &S)
{
    QString Text = S;
    Text.remove(QLatin1String("%s"), Qt::CaseInsensitive);
    return Strip_If(Text, true);
}
