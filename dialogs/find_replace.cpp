// Searching and changing translations for the find dialogs. Searches run on the display form of a
// whole message (its lines joined), and changes are spliced into the stored form, so the parts of a
// message outside the hits keep their exact escapes.
#include "dialogs/find_replace.h"

#include "catalog/checks.h"
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "foundation/file_utils.h"
#include "foundation/text_utils.h"

#include <vector>

namespace uFind {
namespace {

const QString Keyword = QStringLiteral("msgstr");

// A stored text in display form, with the display positions at which a hit may start or end (not
// inside an escape or inside the line break shown after \n) and, for a change, the stored position
// of each. A search builds the display form once; the stored positions, eight bytes a character,
// only a change asks for.
struct TDisplay_Map {
    QString Stored;
    QString Display;
    bool Plain = false;  // no escapes: display and stored positions are the same
    std::vector<bool> Edge;
    std::vector<qsizetype> Stored_At;

    TDisplay_Map(QString Text, bool With_Stored_Places) : Stored(std::move(Text))
    {
        Plain = !Stored.contains(u'\\');
        if (Plain) {
            Display = Stored;  // shared, not copied
            return;
        }
        Display = Stored_To_Display(Stored);
        Edge.assign(size_t(Display.size()) + 1, false);
        if (With_Stored_Places)
            Stored_At.assign(size_t(Display.size()) + 1, -1);
        const qsizetype N = Stored.size();
        qsizetype D = 0;
        for (qsizetype i = 0; i < N && D <= Display.size();) {
            Edge[size_t(D)] = true;
            if (With_Stored_Places)
                Stored_At[size_t(D)] = i;
            if (Stored.at(i) == u'\\' && i + 1 < N) {
                const QChar Next = Stored.at(i + 1);
                D += Next == u'"' ? 1 : Next == u'n' ? 4 : 2;  // \" shows as ", \n gains CR LF
                i += 2;
            } else {
                ++D;
                ++i;
            }
        }
        if (D == Display.size()) {
            Edge[size_t(D)] = true;
            if (With_Stored_Places)
                Stored_At[size_t(D)] = N;
        } else {
            // Never find or splice by a map that does not fit.
            Edge.assign(Edge.size(), false);
        }
    }
    bool Is_Edge(qsizetype D) const { return Plain || Edge[size_t(D)]; }
    qsizetype At(qsizetype D) const { return Plain ? D : Stored_At[size_t(D)]; }
};

// Calls On_Hit (display start, display end) for each hit from the left, without overlaps, until it
// returns false.
template <typename F>
void For_Each_Hit(const TDisplay_Map &M, const QString &Find, quint8 Options, F &&On_Hit)
{
    if (Find.isEmpty())
        return;
    const QString &T = M.Display;
    const Qt::CaseSensitivity Cs = (Options & Match_Case) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype From = 0;
    for (;;) {
        const qsizetype P = T.indexOf(Find, From, Cs);
        if (P < 0)
            return;
        const qsizetype E = P + Find.size();
        bool Counts = M.Is_Edge(P) && M.Is_Edge(E);
        if (Counts && (Options & Whole_Word))
            Counts = (P == 0 || QelUtil::Is_Word_Delimiter(T.at(P - 1))) &&
                     (E >= T.size() || QelUtil::Is_Word_Delimiter(T.at(E)));
        if (!Counts) {
            From = P + 1;
            continue;
        }
        if (!On_Hit(P, E))
            return;
        From = E;
    }
}

// A typed text in the display form the catalog shows: a typed \" is the same as ", and a \n escape
// is followed by its line break, as in every message's display form.
QString Normal_Display(const QString &Typed) { return Stored_To_Display(Display_To_Stored(Typed)); }

// Whether Msg holds the text; Display, when given, gets the message's display form (as
// Message_Display_Text makes it) when it does.
bool Has_Normal_Text(const TPoMessage &Msg, const QString &Find, quint8 Options, QString *Display = nullptr)
{
    const TDisplay_Map M(Message_Text(Msg), false);
    bool Found = false;
    For_Each_Hit(M, Find, Options, [&](qsizetype, qsizetype) { return !(Found = true); });
    if (Found && Display) {
        *Display = M.Display;
        if (Display->endsWith(QLatin1String("\r\n")))
            Display->chop(2);
    }
    return Found;
}

bool Has_Normal_Translation(const TPoEntry &Entry, const QString &Find, quint8 Options)
{
    if (Has_Normal_Text(Entry.Msgstr, Find, Options))
        return true;
    for (const TPoMessage &Form : Entry.Msgstr_Forms)
        if (Has_Normal_Text(Form, Find, Options))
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

bool Replace_In_Message(TPoMessage &Msg, const QString &Find, const QString &Stored_Replace, quint8 Options,
                        bool NoWrap, qint64 Width)
{
    const TDisplay_Map M(Message_Text(Msg), true);
    QString Out;
    qsizetype Done = 0;
    bool Any = false;
    For_Each_Hit(M, Find, Options, [&](qsizetype P, qsizetype E) {
        const qsizetype S = M.At(P);
        Out += QStringView(M.Stored).mid(Done, S - Done);
        Out += Stored_Replace;
        Done = M.At(E);
        Any = true;
        return true;
    });
    if (!Any)
        return false;
    Out += QStringView(M.Stored).mid(Done);
    Split_Stored_Text(Out, Msg, NoWrap, Width, Keyword);
    return true;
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

qint64 Find_All_In_Translations(const TPoList &List, const QString &Find, quint8 Options, QStringList &Results)
{
    const QString Wanted = Normal_Display(Find);
    if (Wanted.isEmpty())
        return 0;
    qint64 Found = 0;
    for (qint64 i = 1; i < List.Count(); ++i) {
        if (Has_Normal_Translation(List.Entry(i), Wanted, Options)) {
            Results += QString::number(i);
            ++Found;
        }
    }
    return Found;
}

qint64 Find_All_In_Sources(const TPoList &List, const QString &Find, quint8 Options, QStringList &Results)
{
    const bool Case = Options & Match_Case;
    const QString Stored = Display_To_Stored(Find);
    const QString Wanted = Case ? Stored : QelUtil::Upper_Text(Stored);
    qint64 Found = 0;
    for (qint64 i = 1; i < List.Count(); ++i) {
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
    return Found;
}

QString Translation_Hit_Text(const TPoEntry &Entry, const QString &Find, quint8 Options)
{
    const QString Wanted = Normal_Display(Find);
    QString Display;
    if (Has_Normal_Text(Entry.Msgstr, Wanted, Options, &Display))
        return Display;
    for (const TPoMessage &Form : Entry.Msgstr_Forms)
        if (Has_Normal_Text(Form, Wanted, Options, &Display))
            return Display;
    return QString();
}

namespace {

bool Replace_Normal(TPoList &List, qint64 Index, const QString &Wanted, const QString &Stored_Replace, quint8 Options)
{
    if (Index < 1 || Index >= List.Count() || Wanted.isEmpty())
        return false;
    TPoEntry &E = List.Entry(Index);
    bool NoWrap = false;
    qint64 Width = 80;
    Wrap_Settings(List, E, NoWrap, Width);
    bool Changed = Replace_In_Message(E.Msgstr, Wanted, Stored_Replace, Options, NoWrap, Width);
    for (TPoMessage &Form : E.Msgstr_Forms)
        Changed = Replace_In_Message(Form, Wanted, Stored_Replace, Options, NoWrap, Width) || Changed;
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

bool Replace_In_Entry(TPoList &List, qint64 Index, const QString &Find, const QString &Replace, quint8 Options)
{
    return Replace_Normal(List, Index, Normal_Display(Find), Display_To_Stored(Replace), Options);
}

qint64 Replace_All(TPoList &List, const QStringList &Hits, const QString &Find, const QString &Replace, quint8 Options)
{
    const QString Wanted = Normal_Display(Find);
    const QString Stored_Replace = Display_To_Stored(Replace);
    qint64 Changed = 0;
    for (const QString &Hit : Hits)
        if (Replace_Normal(List, QelUtil::Str_To_Int_Def(Hit), Wanted, Stored_Replace, Options))
            ++Changed;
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
    if (List) {
        if (Target == Sources)
            uFind::Find_All_In_Sources(*List, Text, Options, Results);
        else
            uFind::Find_All_In_Translations(*List, Text, Options, Results);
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
