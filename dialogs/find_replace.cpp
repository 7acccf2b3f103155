// Searching and changing translations for the find dialogs. Searches run on the display form of a
// message (its lines joined), made a window at a time from the stored lines, and changes are spliced
// into the stored form, so the parts of a message outside the hits keep their exact escapes and a
// message of megabytes costs a window and the lines it changes.
#include "dialogs/find_replace.h"

#include "catalog/checks.h"
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "controls/text_in_part.h"
#include "foundation/file_utils.h"
#include "foundation/text_utils.h"

#include <vector>

namespace uFind {
namespace {

const QString Keyword = QStringLiteral("msgstr");

// The stored text of a message a piece at a time, as Message_Text joins them: its unquoted Value,
// then each unquoted continuation line. A search never joins them: a message of megabytes costs a
// window of its text, however long it is.
class TPieces {
public:
    explicit TPieces(const TPoMessage &Msg) : FMsg(Msg) {}
    qsizetype Count() const { return 1 + FMsg.Lines->size(); }
    QStringView operator[](qsizetype I) const
    {
        return Unquote_Po_View(I == 0 ? FMsg.Value : FMsg.Lines->at(I - 1));
    }
    qsizetype Size() const
    {
        qsizetype Size = 0;
        for (qsizetype I = 0; I < Count(); ++I)
            Size += (*this)[I].size();
        return Size;
    }

private:
    const TPoMessage &FMsg;
};

// A place in the stored text: a character of a piece, or (Piece == Count) the end.
struct TAt {
    qsizetype Piece = 0;
    qsizetype Offset = 0;
};

// Reads the stored text a character at a time across its pieces; empty pieces are stepped over.
class TReader {
public:
    TReader(const TPieces &Pieces, TAt At) : FPieces(Pieces), FCount(Pieces.Count()), FAt(At) { Settle(); }
    bool At_End() const { return FAt.Piece >= FCount; }
    TAt At() const { return FAt; }
    QChar Take()
    {
        const QChar C = FPiece[FAt.Offset++];
        if (FAt.Offset >= FPiece.size()) {
            ++FAt.Piece;
            FAt.Offset = 0;
            Settle();
        }
        return C;
    }

private:
    void Settle()
    {
        for (; FAt.Piece < FCount; ++FAt.Piece, FAt.Offset = 0) {
            FPiece = FPieces[FAt.Piece];
            if (FAt.Offset < FPiece.size())
                return;
        }
    }
    const TPieces &FPieces;
    const qsizetype FCount;
    TAt FAt;
    QStringView FPiece;
};

// Calls On_Hit (stored start, stored end) for each hit of Find (display form) in the message's
// display text from the left, without overlaps, until it returns false. The display text is made a
// window at a time, each character with the place of the stored unit it shows (a character or an
// escape: \" shows as ", \n gains CR LF); a hit starts and ends only where a unit's display does.
// Between runs after each window: Stop ends the search there. False when it stopped.
template <typename F>
bool For_Each_Hit(const TPieces &Pieces, const QString &Find, quint8 Options, const TBetween &Between, F &&On_Hit)
{
    if (Find.isEmpty())
        return true;
    const Qt::CaseSensitivity Cs = (Options & Match_Case) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool Words = Options & Whole_Word;
    const qsizetype Len = Find.size();
    const auto Delimits = [](QChar C) { return C.isNull() || QelUtil::Is_Word_Delimiter(C); };
    // A window ends at a unit's end once it holds this much, so each searches well past the find
    // text and the next begins inside it.
    const qsizetype Window_Size = std::max<qsizetype>(64 * 1024, 2 * Len + 16);
    // Most messages are one short string without an escape: shown as stored, searched at once.
    if (Pieces.Count() == 1 && Pieces[0].size() < Window_Size && !Pieces[0].contains(u'\\')) {
        const QStringView Text = Pieces[0];
        for (qsizetype From = 0;;) {
            const qsizetype P = Text.indexOf(Find, From, Cs);
            if (P < 0)
                return true;
            const qsizetype E = P + Len;
            if (Words && !(Delimits(P == 0 ? QChar() : Text[P - 1]) && (E >= Text.size() || Delimits(Text[E])))) {
                From = P + 1;
                continue;
            }
            if (!On_Hit(TAt{0, P}, E < Text.size() ? TAt{0, E} : TAt{1, 0}))
                return true;
            From = E;
        }
    }
    // A short message is one window: it shows as twice its stored length at most.
    const qsizetype Window = std::min(Window_Size, 2 * Pieces.Size() + 1);
    // Made once at the window's size (a unit shows as four characters at most), written in place.
    QString Shown(Window + 4, Qt::Uninitialized);
    std::vector<TAt> Unit_At(size_t(Window) + 5);  // per shown character: the unit it shows
    std::vector<char> Edge(size_t(Window) + 5);     // the character is the first one of its unit's display
    QChar *const Out = Shown.data();
    QChar Before;  // the shown character before the window; null at the start
    TAt Start;
    qsizetype From = 0;  // where the search in the window goes on
    for (;;) {
        TReader In(Pieces, Start);
        qsizetype Size = 0;
        const auto Put = [&](QChar C, TAt At, bool First) {
            Out[Size] = C;
            Unit_At[size_t(Size)] = At;
            Edge[size_t(Size++)] = First;
        };
        while (!In.At_End() && Size < Window) {
            const TAt At = In.At();
            const QChar C = In.Take();
            if (C != u'\\' || In.At_End()) {
                Put(C, At, true);
                continue;
            }
            const QChar Next = In.Take();
            if (Next == u'"') {
                Put(Next, At, true);
                continue;
            }
            Put(C, At, true);
            Put(Next, At, false);
            if (Next == u'n') {
                Put(u'\r', At, false);
                Put(u'\n', At, false);
            }
        }
        const bool Last = In.At_End();
        Unit_At[size_t(Size)] = In.At();
        Edge[size_t(Size)] = true;
        const QStringView Text(Out, Size);
        for (;;) {
            const qsizetype P = Text.indexOf(Find, From, Cs);
            const qsizetype E = P + Len;
            // A hit at the window's end may go on (a whole word) in the next window: it is looked
            // at there.
            if (P < 0 || (!Last && E >= Size))
                break;
            bool Counts = Edge[size_t(P)] && Edge[size_t(E)];
            if (Counts && Words)
                Counts = Delimits(P == 0 ? Before : Text[P - 1]) && (E >= Size || Delimits(Text[E]));
            if (!Counts) {
                From = P + 1;
                continue;
            }
            if (!On_Hit(Unit_At[size_t(P)], Unit_At[size_t(E)]))
                return true;
            From = E;
        }
        if (Last)
            return true;
        if (Between && Between() == TStep::Stop)
            return false;
        // The next window starts at the unit of the first place a hit may still start.
        qsizetype Next = std::max(From, Size - Len);
        while (Next > 0 && !Edge[size_t(Next)])
            --Next;
        Before = Next > 0 ? Text[Next - 1] : Before;
        Start = Unit_At[size_t(Next)];
        From = std::max<qsizetype>(0, From - Next);
    }
}

// The text of a message with its hits replaced, a piece at a time: a piece a hit starts in takes
// the replacement there, the rest of the hit leaves the pieces it spans, and a piece without a hit
// is never copied. A piece is written anew once, quoted, at about its size.
class TSplice {
public:
    explicit TSplice(const TPieces &Pieces) : FPieces(Pieces) {}
    void Hit(TAt Start, TAt End, QStringView Replace)
    {
        Copy_To(Start.Piece);
        if (FCur != Start.Piece) {
            Open(Start.Piece, Replace.size());
            FText += FPieces[FCur].first(Start.Offset);
        } else {
            FText += FPieces[FCur].sliced(FDone.Offset, Start.Offset - FDone.Offset);
        }
        FText += Replace;
        if (End.Piece != Start.Piece) {
            Close();
            for (qsizetype K = Start.Piece + 1; K < End.Piece && K < FPieces.Count(); ++K)
                if (!FPieces[K].isEmpty())
                    Changed.push_back({K, QStringLiteral("\"\"")});
            if (End.Piece < FPieces.Count())
                Open(End.Piece, 0);
        }
        FDone = End;
    }
    // The rest of the text after the last hit.
    void Finish() { Copy_To(FPieces.Count()); }
    // The pieces changed, in order, each with its new text quoted.
    std::vector<std::pair<qsizetype, QString>> Changed;

private:
    void Open(qsizetype Piece, qsizetype More)
    {
        FCur = Piece;
        FText.reserve(FPieces[Piece].size() + More + 2);
        FText += u'"';
    }
    // Everything before piece Piece is dealt with.
    void Copy_To(qsizetype Piece)
    {
        if (FDone.Piece >= Piece)
            return;
        if (FCur == FDone.Piece) {
            FText += FPieces[FCur].sliced(FDone.Offset);
            Close();
        }
        FDone = {Piece, 0};
    }
    void Close()
    {
        if (FCur >= 0) {
            FText += u'"';
            Changed.push_back({FCur, std::exchange(FText, QString())});
        }
        FCur = -1;
    }
    const TPieces &FPieces;
    TAt FDone;
    qsizetype FCur = -1;  // the piece being rewritten, up to FDone
    QString FText;
};

// A typed text in the display form the catalog shows: a typed \" is the same as ", and a \n escape
// is followed by its line break, as in every message's display form.
QString Normal_Display(const QString &Typed) { return Stored_To_Display(Display_To_Stored(Typed)); }

// A message too long to edit in place: it shows, and a change keeps, its lines as they are.
bool Is_Long(const TPieces &Pieces) { return Pieces.Size() > Editable_Size; }

// Whether Msg holds the text (false as well when Between stopped the search first).
bool Has_Normal_Text(const TPoMessage &Msg, const QString &Find, quint8 Options, const TBetween &Between = {})
{
    bool Found = false;
    For_Each_Hit(TPieces(Msg), Find, Options, Between, [&](TAt, TAt) { return !(Found = true); });
    return Found;
}

bool Has_Normal_Translation(const TPoEntry &Entry, const QString &Find, quint8 Options, const TBetween &Between = {})
{
    if (Has_Normal_Text(Entry.Msgstr, Find, Options, Between))
        return true;
    for (const TPoMessage &Form : Entry.Msgstr_Forms)
        if (Has_Normal_Text(Form, Find, Options, Between))
            return true;
    return false;
}

// Wrapping of a stored translation, as the editors store one.
void Wrap_Settings(const TPoList &List, const TPoEntry &Entry, bool &NoWrap, qint64 &Width)
{
    NoWrap = false;
    Width = 80;
    const qint64 Line_Width = List.Props.Line_Width;
    if (Line_Width < 0)
        NoWrap = Entry.Msgid.Lines.isEmpty();
    else if (Line_Width == 0)
        NoWrap = true;
    else
        Width = Line_Width;
}

// Replaces the hits in Msg; true when there was one. Stopped, the hits replaced so far stay.
bool Replace_In_Message(TPoMessage &Msg, const QString &Find, const QString &Stored_Replace, quint8 Options,
                        bool NoWrap, qint64 Width, const TBetween &Between, bool &Stopped)
{
    const TPieces Pieces(Msg);
    TSplice Splice(Pieces);
    bool Any = false;
    Stopped = !For_Each_Hit(Pieces, Find, Options, Between, [&](TAt Start, TAt End) {
        Splice.Hit(Start, End, Stored_Replace);
        return Any = true;
    });
    if (!Any)
        return false;
    Splice.Finish();
    if (!Is_Long(Pieces)) {
        // Wrapped again as the editors store a translation.
        QString Out;
        auto Change = Splice.Changed.cbegin();
        for (qsizetype K = 0; K < Pieces.Count(); ++K) {
            const bool Changed = Change != Splice.Changed.cend() && Change->first == K;
            Out += Changed ? QStringView((Change++)->second).sliced(1).chopped(1) : Pieces[K];
        }
        Split_Stored_Text(Out, Msg, NoWrap, Width, Keyword);
        return true;
    }
    // A long message keeps its lines: only those with a hit are written anew, so the change costs
    // what it changes.
    for (auto &[Piece, Quoted] : Splice.Changed) {
        if (Piece == 0)
            Msg.Value = std::move(Quoted);
        else
            Msg.Lines.Edit()[Piece - 1] = std::move(Quoted);
    }
    if (TPieces(Msg).Size() == 0) {
        Msg.Value = QStringLiteral("\"\"");
        Msg.Lines.clear();
    }
    return true;
}

// Between, remembered once it said Stop: a step over many messages ends in the one it stopped in.
class TPause {
public:
    explicit TPause(const TBetween &Between) : FBetween(Between) {}
    TStep operator()()
    {
        if (!FStopped && FBetween && FBetween() == TStep::Stop)
            FStopped = true;
        return FStopped ? TStep::Stop : TStep::Go_On;
    }
    bool Stopped() const { return FStopped; }
    // As a TBetween for the steps within a message.
    TBetween Within()
    {
        return [this] { return (*this)(); };
    }

private:
    const TBetween &FBetween;
    bool FStopped = false;
};

void Tell_Stopped(bool *Stopped, const TPause &Pause)
{
    if (Stopped)
        *Stopped = Pause.Stopped();
}

// The text a result row shows of a message: the beginning of one too long to edit in place.
QString Hit_Display(const TPoMessage &Msg)
{
    return Is_Long(TPieces(Msg)) ? Message_Display_Beginning(Msg, Editable_Size) : Message_Display_Text(Msg);
}

bool Is_Plural_Entry(const TPoEntry &Entry)
{
    return !Entry.Msgstr_Forms.isEmpty() || QelUtil::Not_Blank(Entry.Msgid_Plural->Value) ||
           !Entry.Msgid_Plural->Lines.isEmpty();
}

}  // namespace

bool Message_Has_Text(const TPoMessage &Msg, const QString &Find, quint8 Options)
{
    return Has_Normal_Text(Msg, Normal_Display(Find), Options);
}

bool Translation_Has_Text(const TPoEntry &Entry, const QString &Find, quint8 Options)
{
    return Has_Normal_Translation(Entry, Normal_Display(Find), Options);
}

qint64 Find_All_In_Translations(const TPoList &List, const QString &Find, quint8 Options, QStringList &Results,
                                const TBetween &Between, bool *Stopped)
{
    TPause Pause(Between);
    const TBetween Within = Pause.Within();
    const QString Wanted = Normal_Display(Find);
    qint64 Found = 0;
    for (qint64 i = 1; !Wanted.isEmpty() && i < List.Count() && Pause() == TStep::Go_On; ++i) {
        if (Has_Normal_Translation(List.Entry(i), Wanted, Options, Within) && !Pause.Stopped()) {
            Results += QString::number(i);
            ++Found;
        }
    }
    Tell_Stopped(Stopped, Pause);
    return Found;
}

qint64 Find_All_In_Sources(const TPoList &List, const QString &Find, quint8 Options, QStringList &Results,
                           const TBetween &Between, bool *Stopped)
{
    TPause Pause(Between);
    const bool Case = Options & Match_Case;
    const QString Stored = Display_To_Stored(Find);
    const QString Wanted = Case ? Stored : QelUtil::Upper_Text(Stored);
    qint64 Found = 0;
    for (qint64 i = 1; i < List.Count() && Pause() == TStep::Go_On; ++i) {
        const TPoEntry &E = List.Entry(i);
        if ((Options & Untranslated_Only) && Is_Translated(E))
            continue;
        const QString Id = Message_Text(E.Msgid);
        // A cheap length test first: only whole source texts count.
        if (Id.size() != Stored.size())
            continue;
        if ((Case ? Id : QelUtil::Upper_Text(Id)) == Wanted) {
            Results += QString::number(i);
            ++Found;
        }
    }
    Tell_Stopped(Stopped, Pause);
    return Found;
}

QString Translation_Hit_Text(const TPoEntry &Entry, const QString &Find, quint8 Options)
{
    const QString Wanted = Normal_Display(Find);
    if (Has_Normal_Text(Entry.Msgstr, Wanted, Options))
        return Hit_Display(Entry.Msgstr);
    for (const TPoMessage &Form : Entry.Msgstr_Forms)
        if (Has_Normal_Text(Form, Wanted, Options))
            return Hit_Display(Form);
    return QString();
}

namespace {

bool Replace_Normal(TPoList &List, qint64 Index, const QString &Wanted, const QString &Stored_Replace, quint8 Options,
                    TPause &Pause)
{
    if (Index < 1 || Index >= List.Count() || Wanted.isEmpty())
        return false;
    TPoEntry &E = List.Entry(Index);
    bool NoWrap = false;
    qint64 Width = 80;
    Wrap_Settings(List, E, NoWrap, Width);
    const TBetween Within = Pause.Within();
    bool Stopped = false;
    bool Changed = Replace_In_Message(E.Msgstr, Wanted, Stored_Replace, Options, NoWrap, Width, Within, Stopped);
    for (qsizetype F = 0; F < E.Msgstr_Forms.size() && !Stopped; ++F)
        Changed = Replace_In_Message(E.Msgstr_Forms[F], Wanted, Stored_Replace, Options, NoWrap, Width, Within,
                                     Stopped) ||
                  Changed;
    if (!Changed)
        return false;
    E.Modified = true;
    E.Edited = true;
    Translation_Length(E);
    E.Translated = Is_Translated(E);
    // The warnings shown for the entry describe the text as it is now.
    Recheck_Entry(List, Index);
    return true;
}

}  // namespace

bool Replace_In_Entry(TPoList &List, qint64 Index, const QString &Find, const QString &Replace, quint8 Options,
                      const TBetween &Between, bool *Stopped)
{
    TPause Pause(Between);
    const bool Changed = Replace_Normal(List, Index, Normal_Display(Find), Display_To_Stored(Replace), Options, Pause);
    Tell_Stopped(Stopped, Pause);
    return Changed;
}

qint64 Replace_All(TPoList &List, const QStringList &Hits, const QString &Find, const QString &Replace, quint8 Options,
                   const TBetween &Between, bool *Stopped)
{
    TPause Pause(Between);
    const QString Wanted = Normal_Display(Find);
    const QString Stored_Replace = Display_To_Stored(Replace);
    qint64 Changed = 0;
    for (qsizetype H = 0; H < Hits.size() && Pause() == TStep::Go_On; ++H)
        if (Replace_Normal(List, QelUtil::Str_To_Int_Def(Hits[H]), Wanted, Stored_Replace, Options, Pause))
            ++Changed;
    Tell_Stopped(Stopped, Pause);
    return Changed;
}

TStore_Result Store_Found_Translation(TPoList &List, qint64 Index, const QString &Text)
{
    if (Index < 1 || Index >= List.Count())
        return TStore_Result::No_Entry;
    TPoEntry &E = List.Entry(Index);
    // Bare quotes and stray backslashes are escaped, so the catalog stays readable.
    const QString Value = u'"' + Display_To_Stored(Text) + u'"';
    TPoMessage *Target = &E.Msgstr;
    if (Is_Plural_Entry(E)) {
        // The singular's text in every form would be a wrong translation counted as done, and only
        // the first form filled is a message msgfmt rejects.
        if (std::max<qint64>(E.Msgstr_Forms.size(), Header_NPlurals(List)) > 1)
            return TStore_Result::Plural;
        if (E.Msgstr_Forms.isEmpty())
            E.Msgstr_Forms.append(TPoMessage{QStringLiteral("\"\""), {}, false});
        Target = &E.Msgstr_Forms.first();
    }
    Target->Value = Value;
    Target->Lines.clear();
    E.Translated = Is_Translated(E);
    E.Modified = true;
    E.Edited = true;
    Translation_Length(E);
    Recheck_Entry(List, Index);
    return TStore_Result::Stored;
}

}  // namespace uFind

void TFindReult::Init()
{
    Results.clear();
    Position = 0;
}

void TFindReult::Done() { Results.clear(); }

void TFindReult::Set_Text(const TPoList *List, const QString &Value)
{
    Text = Value;
    Search(List);
}

void TFindReult::Search(const TPoList *List)
{
    Results.clear();
    Stopped = false;
    if (List) {
        TLong_Step Step;
        const uFind::TBetween Between = [&Step] { return Step.Give_Way(); };
        if (Target == Sources)
            uFind::Find_All_In_Sources(*List, Text, Options, Results, Between, &Stopped);
        else
            uFind::Find_All_In_Translations(*List, Text, Options, Results, Between, &Stopped);
        // The hits of a search cut short are not all the hits: none are kept, and the next step
        // searches again.
        if (Stopped)
            Results.clear();
    }
    Position = 0;
    QelUtil::Trim_Working_Set();
}

void TFindReult::Seek(qint64 Index)
{
    Position = 0;
    for (qsizetype i = 0; i < Results.size(); ++i) {
        if (QelUtil::Str_To_Int_Def(Results.at(i)) >= Index) {
            Position = i;
            return;
        }
    }
}

qint64 TFindReult::Hit_Index() const
{
    if (Position < 0 || Position >= Results.size())
        return 0;
    return QelUtil::Str_To_Int_Def(Results.at(Position));
}

void TFindReult::Clear()
{
    Results.clear();
    Position = 0;
}
