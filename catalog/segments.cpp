// Segment join, split and move over stored msgid texts.
#include "catalog/segments.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "foundation/text_utils.h"

namespace {

// The stored form of an empty message: two quote characters with nothing between them.
const QString Empty_Quoted = QStringLiteral("\"\"");

// The text is already in stored form: it is wrapped again but never escaped a second time.
void Store(const QString &Stored, TPoMessage &Msg)
{
    // A blank text becomes an empty message with no continuation lines instead of being split.
    if (uCommon::Is_Blank(Stored)) {
        Msg.Value = Empty_Quoted;
        Msg.Lines.clear();
        return;
    }
    Split_Stored_Text(Stored, Msg, false, 80, QStringLiteral("msgstr"));
}

// Split_Entry and Move_Text change msgids only through here, so Source_Length runs after each of
// their changes.
void Store_Msgid(TPoEntry &E, const QString &Stored)
{
    Store(Stored, E.Msgid);
    Source_Length(E);
}

bool Is_Blank_Char(QChar C) { return C.unicode() <= 32; }

// Two pieces of one text with a blank between them unless one already has it or is empty.
QString Join_Pieces(const QString &First, const QString &Second)
{
    // "Hello" and "world" give "Hello world"; "Hello " and "world" give the same, with no second
    // blank.
    if (First.isEmpty() || Second.isEmpty() || Is_Blank_Char(First.back()) || Is_Blank_Char(Second.front()))
        return First + Second;
    return First + u' ' + Second;
}

QString Join_Texts(const QString &First, const QString &Second, bool Empty_When_Blank)
{
    if (Empty_When_Blank && uCommon::Is_Blank(First) && uCommon::Is_Blank(Second))
        return QString();
    // Unlike Join_Pieces, a blank always goes between the texts, even next to an empty one: "a"
    // and "" give "a ".
    return First + u' ' + Second;
}

}  // namespace

// Counts shown characters until Display_Position is reached, and never cuts an escape. For stored
// a\nb at position 3, "a" counts 1 and "\n" brings the count to 5, so the result is 3, just after
// the escape. A position past the end gives the text's length.
qsizetype Stored_Position(const QString &Stored, qint64 Display_Position)
{
    const qsizetype N = Stored.size();
    qint64 Shown = 0;
    qsizetype i = 0;
    while (i < N && Shown < Display_Position) {
        if (Stored.at(i) == u'\\' && i + 1 < N) {
            const QChar Next = Stored.at(i + 1);
            // \" shows as one quote; \n shows with the line break after it.
            Shown += Next == u'"' ? 1 : (Next == u'n' ? 4 : 2);
            i += 2;
        } else {
            ++Shown;
            ++i;
        }
    }
    return i;
}

bool Join_Entries(TPoEntry &A, TPoEntry &B, bool Append)
{
    const QString Ia = QelUtil::Remove_Quotes(Message_Text(A.Msgid));
    const QString Ib = QelUtil::Remove_Quotes(Message_Text(B.Msgid));
    const QString Sa = QelUtil::Remove_Quotes(Message_Text(A.Msgstr));
    const QString Sb = QelUtil::Remove_Quotes(Message_Text(B.Msgstr));
    // Append puts B's texts after A's; otherwise B's come first. The result goes into A, and B
    // stays in the list with empty values.
    const QString Msgid = Append ? Join_Texts(Ia, Ib, true) : Join_Texts(Ib, Ia, false);
    const QString Msgstr = Append ? Join_Texts(Sa, Sb, true) : Join_Texts(Sb, Sa, false);
    Store_Msgid(A, Msgid);
    Store(Msgstr, A.Msgstr);
    Translation_Length(A);
    A.Translated = Is_Translated(A);
    B.Msgid.Value = Empty_Quoted;
    B.Msgstr.Value = Empty_Quoted;
    return true;
}

void TPoList::Split_Entry(qint64 Index, qint64 Position)
{
    TPoEntry &E = Entry(Index);
    const QString S = Message_Text(E.Msgid);
    // E keeps the text before P and its msgstr, and the new entry gets the rest with an empty
    // msgstr. For example, "Hello world" at 6 gives "Hello " and "world".
    const qsizetype P = Stored_Position(S, Position);
    auto Tail = std::make_unique<TPoEntry>();
    Store_Msgid(*Tail, S.mid(P));
    Tail->Msgstr.Value = Empty_Quoted;
    Store_Msgid(E, S.left(P));
    Entries.insert(Entries.begin() + Index + 1, std::move(Tail));
    Renumber_Entries(*this);
}

bool TPoList::Move_Text(qint64 Index, qint64 Position, qint64 Forward)
{
    if (Index < 1 || Index >= Count() || (Forward != 0 && Forward != 1))
        return false;
    // Entry 0 is never changed, and no text moves into the last entry. With Count 5, forward works
    // for Index 1 and 2, and backward for 2 to 4.
    if (Forward == 0 && Index < 2)
        return false;
    if (Forward == 1 && Index + 1 >= Count() - 1)
        return false;
    TPoEntry &E = Entry(Index);
    const QString S = Message_Text(E.Msgid);
    const qsizetype P = Stored_Position(S, Position);
    if (Forward == 1) {
        TPoEntry &Next = Entry(Index + 1);
        Store_Msgid(Next, Join_Pieces(S.mid(P), Message_Text(Next.Msgid)));
        Store_Msgid(E, S.left(P));
    } else {
        TPoEntry &Previous = Entry(Index - 1);
        Store_Msgid(Previous, Join_Pieces(Message_Text(Previous.Msgid), S.left(P)));
        Store_Msgid(E, S.mid(P));
    }
    return true;
}
