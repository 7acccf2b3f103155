// Entry operations: review marks, translation copies and replacements, plural-form counts and
// the bulk commands of a catalog. Callers mark the catalog modified and recompute statistics.
#include "catalog/entry_operations.h"
#include "catalog/po_header.h"

#include "catalog/message_text.h"
#include "foundation/text_utils.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// The flag words kept in Entry.Flags alongside the Fuzzy, Approved and Rejected booleans.
const QString Fuzzy_Flag = QStringLiteral("fuzzy");
const QString Approved_Flag = QStringLiteral("approved");
const QString Rejected_Flag = QStringLiteral("rejected");
// An empty stored string with its quotes, the value a cleared or newly added translation form
// holds.
const QString Empty_Quoted = QStringLiteral("\"\"");

void Set_Review_Flag(TPoEntry &Entry, const QString &Flag, bool Value)
{
    // Removing first and then adding leaves at most one copy of the flag.
    Remove_Flag(Entry, Flag);
    if (Value)
        Add_Flag(Entry, Flag);
}

// Positions of S that hold the second character of an escape pair.
std::vector<bool> Escape_Continuations(const QString &S)
{
    // There is one slot more than the length, so the position one past a hit that ends the text
    // can still be looked up. For S = a\"b, slot 2 is true.
    std::vector<bool> Inside(size_t(S.size()) + 1, false);
    for (qsizetype i = 0; i + 1 < S.size(); ++i) {
        if (S.at(i) == u'\\') {
            Inside[size_t(i + 1)] = true;
            ++i;
        }
    }
    return Inside;
}

// Replaces every hit of Find in one stored string, inside its enclosing quotes only.
bool Replace_In_Stored(QString &Stored, const QString &Find, const QString &Replace, quint8 Options)
{
    // Only the body between the quotes is searched, so a replacement never removes a quote.
    const bool Quoted = Stored.size() >= 2 && Stored.startsWith(u'"') && Stored.endsWith(u'"');
    const QString Body = Quoted ? Stored.mid(1, Stored.size() - 2) : Stored;
    QelUtil::TIntegerArray Hits;
    QelUtil::Find_Text(Find, Body, Options, Hits, true);
    if (Hits.isEmpty())
        return false;
    const std::vector<bool> Inside = Escape_Continuations(Body);
    QString Result;
    qsizetype Done = 0;
    for (int Hit : Hits) {
        // Hits from Find_Text are taken as one-based start positions.
        const qsizetype Start = Hit - 1;
        const qsizetype End = Start + Find.size();
        if (Start < Done || Inside[size_t(Start)] || Inside[size_t(End)])
            continue;
        Result += Body.mid(Done, Start - Done) + Replace;
        Done = End;
    }
    // Done stays 0 only when every hit was skipped. Find is never empty here, so any replaced hit
    // moves Done past 0. Stored is then left as it was.
    if (Done == 0)
        return false;
    Result += Body.mid(Done);
    Stored = Quoted ? u'"' + Result + u'"' : Result;
    return true;
}

void Copy_Message(const TPoMessage &Src, TPoMessage &Dst)
{
    // Only the value and its continuation lines are copied.
    Dst.Value = Src.Value;
    Dst.Lines = Src.Lines;
}

}  // namespace

void Add_Flag(TPoEntry &Entry, const QString &Flag)
{
    if (Entry.Flags.contains(Flag))
        return;
    // The fuzzy flag goes first in the list, every other flag last, and a flag already present is
    // ignored.
    if (Flag == Fuzzy_Flag)
        Entry.Flags.prepend(Flag);
    else
        Entry.Flags.append(Flag);
}

void Remove_Flag(TPoEntry &Entry, const QString &Flag) { Entry.Flags.removeOne(Flag); }

void Set_Fuzzy(TPoEntry &Entry, bool Value)
{
    Entry.Fuzzy = Value;
    Set_Review_Flag(Entry, Fuzzy_Flag, Value);
}

QStringList Translation_Texts(const TPoEntry &Entry)
{
    // A singular entry always gives exactly one text, even an empty one.
    if (Entry.Msgstr_Forms.isEmpty())
        return {Message_Text(Entry.Msgstr)};
    QStringList Texts;
    for (const TPoMessage &Form : Entry.Msgstr_Forms)
        Texts.append(Message_Text(Form));
    // Trailing empty plural forms are dropped, so {"a", "", ""} gives {"a"}.
    while (!Texts.isEmpty() && Texts.last().isEmpty())
        Texts.removeLast();
    return Texts;
}

void Review_Edited_Translation(TPoList &List, TPoEntry &Entry, const QStringList &Before)
{
    // Editing a fuzzy entry clears its mark and stores the text from before the edit. If a later
    // edit brings back exactly that text, as an undo would, the fuzzy mark returns and the record
    // goes.
    auto &Taken = List.Taken_Marks;
    const auto Kept = std::find_if(Taken.begin(), Taken.end(), [&Entry](const TPoList::TTaken_Mark &M) {
        // The msgid must match too, so a record kept for an entry whose source has since changed
        // is not used.
        return M.Entry == &Entry && M.Msgid == Entry.Msgid.Value;
    });
    if (Entry.Fuzzy) {
        TPoList::TTaken_Mark Mark{&Entry, Entry.Msgid.Value, Before};
        // A fuzzy entry that already has a record gets it replaced with the current Before.
        if (Kept != Taken.end())
            *Kept = std::move(Mark);
        else
            Taken.push_back(std::move(Mark));
        Set_Fuzzy(Entry, false);
        return;
    }
    if (Kept != Taken.end() && Kept->Translation == Translation_Texts(Entry)) {
        Set_Fuzzy(Entry, true);
        Taken.erase(Kept);
    }
}

void Forget_Taken_Mark(TPoList &List, const TPoEntry &Entry)
{
    // Records are matched by entry address alone, whatever their msgid.
    std::erase_if(List.Taken_Marks, [&Entry](const TPoList::TTaken_Mark &M) { return M.Entry == &Entry; });
}

void Set_Approved(TPoEntry &Entry, bool Value)
{
    Entry.Approved = Value;
    Set_Review_Flag(Entry, Approved_Flag, Value);
}

void Set_Rejected(TPoEntry &Entry, bool Value)
{
    Entry.Rejected = Value;
    Set_Review_Flag(Entry, Rejected_Flag, Value);
}

void Refresh_Review_Flags(TPoEntry &Entry)
{
    // Rebuilds the booleans from the flag list, for flags that were set directly.
    Entry.Fuzzy = Entry.Flags.contains(Fuzzy_Flag);
    Entry.Approved = Entry.Flags.contains(Approved_Flag);
    Entry.Rejected = Entry.Flags.contains(Rejected_Flag);
}

bool Is_Translated(const TPoEntry &Entry)
{
    // Only the first plural form decides, so forms {"", "x"} count as untranslated. Continuation
    // lines count as text even when the value is empty.
    if (!Unquote_Po_View(Entry.Msgstr.Value).isEmpty() || !Entry.Msgstr.Lines.isEmpty())
        return true;
    if (Entry.Msgstr_Forms.isEmpty())
        return false;
    const TPoMessage &Form = Entry.Msgstr_Forms.first();
    return !Unquote_Po_View(Form.Value).isEmpty() || !Form.Lines.isEmpty();
}

void Clear_Translation(TPoEntry &Entry)
{
    // The translation keeps its quotes and its number of plural forms.
    Entry.Msgstr.Value = Empty_Quoted;
    Entry.Msgstr.Lines.clear();
    for (TPoMessage &Form : Entry.Msgstr_Forms) {
        Form.Value = Empty_Quoted;
        Form.Lines.clear();
    }
    Set_Fuzzy(Entry, false);
    Entry.Translated = false;
    Entry.Translation_Length = 0;
    Entry.Modified = true;
}

void Replace_In_Translation(TPoEntry &Entry, const QString &Find, const QString &Replace, quint8 Options)
{
    // Both texts are typed in display form; the strings they act on are stored and escaped.
    const QString Stored_Find = Display_To_Stored(Find);
    // An empty search changes nothing, not even the Modified mark.
    if (Stored_Find.isEmpty())
        return;
    const QString Stored_Replace = Display_To_Stored(Replace);
    auto Replace_In = [&](TPoMessage &Msg) {
        Replace_In_Stored(Msg.Value, Stored_Find, Stored_Replace, Options);
        for (QString &Line : Msg.Lines)
            Replace_In_Stored(Line, Stored_Find, Stored_Replace, Options);
    };
    Replace_In(Entry.Msgstr);
    for (TPoMessage &Form : Entry.Msgstr_Forms)
        Replace_In(Form);
    // The entry is marked modified even when no hit was replaced.
    Entry.Modified = true;
}

void Set_Plural_Form_Count(TPoEntry &Entry, qint64 N)
{
    // A count below 1 is taken as 1.
    if (N <= 0)
        N = 1;
    if (N > Entry.Msgstr_Forms.size()) {
        // Growing gives the new forms, and any existing form with an empty value, the empty quoted
        // string.
        Entry.Msgstr_Forms.resize(N);
        for (TPoMessage &Form : Entry.Msgstr_Forms)
            if (Form.Value.isEmpty())
                Form.Value = Empty_Quoted;
        return;
    }
    // Shrinking stops at the first trailing form with trimmed text, so a filled form is never
    // dropped. For example, {"a", "b", ""} with N = 1 ends with two forms.
    while (Entry.Msgstr_Forms.size() > N &&
           uCommon::Trim_Text(Plural_Text(Entry, Entry.Msgstr_Forms.size() - 1)).isEmpty())
        Entry.Msgstr_Forms.removeLast();
}

void Fit_Plural_Forms(TPoEntry &Entry, qint64 Wanted)
{
    // Obsolete entries, entries without forms and counts below 1 are left as they are.
    if (Wanted < 1 || Entry.Obsolete || Entry.Msgstr_Forms.isEmpty())
        return;
    const QList<TPoMessage> &Forms = *Entry.Msgstr_Forms;
    const bool Filled =
        std::any_of(Forms.cbegin(), Forms.cend(), [](const TPoMessage &F) { return !Message_Text(F).isEmpty(); });
    // An untranslated one gets its empty forms counted too, so that every form can be filled.
    if (!Filled) {
        // Resizing down drops forms here too, since none of them holds text.
        Entry.Msgstr_Forms.resize(Wanted);
        for (TPoMessage &Form : Entry.Msgstr_Forms)
            if (Form.Value.isEmpty())
                Form.Value = Empty_Quoted;
        return;
    }
    // This is tested before resizing. Afterwards, a size above Wanted means filled forms could not
    // be dropped. Two filled forms with Wanted 3 grow to 3, four forms with the last filled and
    // Wanted 2 stay at 4; both become fuzzy. An exact count changes nothing.
    const bool Lacks = Entry.Msgstr_Forms.size() < Wanted;
    Set_Plural_Form_Count(Entry, Wanted);
    if (Lacks || Entry.Msgstr_Forms.size() > Wanted) {
        Set_Fuzzy(Entry, true);
        Entry.Translated = Is_Translated(Entry);
    }
}

void Clear_Entry(TPoEntry &Entry)
{
    Entry.Comments.clear();
    Entry.Extracted.Reset();
    Entry.References.clear();
    Entry.Flags.clear();
    // Extras is only cleared when it already exists; otherwise it is left alone.
    if (TPoEntry_Extras *Extras = Entry.Extras.Existing())
        Extras->Previous.clear();
    Entry.Msgctxt.Reset();
    Entry.Msgid_Plural.Reset();
    for (TPoMessage *Msg : {&Entry.Msgid, &Entry.Msgstr}) {
        Msg->Value.clear();
        Msg->Lines.clear();
    }
    for (TPoMessage &Form : Entry.Msgstr_Forms) {
        Form.Value.clear();
        Form.Lines.clear();
    }
    if (TPoEntry_Extras *Extras = Entry.Extras.Existing())
        Extras->Unparsed_Lines.clear();
}

void Renumber_Entries(TPoList &List)
{
    // Each entry's Index is set to its position in the list.
    for (qint64 i = 0; i < List.Count(); ++i)
        List.Entry(i).Index = i;
}

void Clear_Edit_Marks(TPoList &List)
{
    for (auto &Entry : List.Entries) {
        Entry->Modified = false;
        Entry->Added = false;
    }
    // The file holds the marks as they are now: an undo after the save changes the text only.
    List.Taken_Marks.clear();
}

namespace {

// ASCII, most of what a catalog holds, without a call into the Unicode tables.
inline QChar Upper_Char(QChar C)
{
    const char16_t U = C.unicode();
    // Only a to z change in the ASCII range; other characters go through QChar::toUpper.
    if (U < 0x80)
        return U >= u'a' && U <= u'z' ? QChar(char16_t(U - 0x20)) : C;
    return C.toUpper();
}

// Text holds Upper (upper-cased already) when its characters are upper-cased one at a time. Only for
// an Upper without surrogates: those never meet a surrogate of Text, so no pair needs mapping.
bool Contains_Upper(QStringView Text, QStringView Upper)
{
    const qsizetype N = Upper.size();
    // An empty key is found in any text.
    if (N == 0)
        return true;
    const QChar First = Upper[0];
    for (qsizetype i = 0; i + N <= Text.size(); ++i) {
        // A plain scan: each position whose first character matches is compared character by
        // character.
        if (Upper_Char(Text[i]) != First)
            continue;
        qsizetype k = 1;
        while (k < N && Upper_Char(Text[i + k]) == Upper[k])
            ++k;
        if (k == N)
            return true;
    }
    return false;
}

}  // namespace

TEntry_Text_Match::TEntry_Text_Match(const QString &Text)
    : FUpper(QelUtil::Upper_Text(Text)),
      FPlain_Key(std::none_of(FUpper.cbegin(), FUpper.cend(), [](QChar C) { return C.isSurrogate(); }))
{}

bool TEntry_Text_Match::operator()(const TPoEntry &Entry) const
{
    // Called for every entry while the grid filters: a one-line message is searched in place.
    const auto Holds = [&](const TPoMessage &Msg) {
        if (!FPlain_Key)
            return QelUtil::Upper_Text(Message_Text(Msg)).contains(FUpper);
        // A value without continuation lines is searched in its unquoted view of the stored value.
        if (Msg.Lines.isEmpty())
            return Contains_Upper(Unquote_Po_View(Msg.Value), FUpper);
        return Contains_Upper(Message_Text(Msg), FUpper);
    };
    // Only msgid and the singular msgstr are searched.
    return Holds(Entry.Msgid) || Holds(Entry.Msgstr);
}

bool Entry_Contains(const TPoEntry &Entry, const QString &Text) { return TEntry_Text_Match(Text)(Entry); }

bool Is_Not_Po_File(const QString &Name)
{
    const QString Trimmed = uCommon::Trim_Text(Name);
    // A blank name gives false. "a.po" and "a.PO" give false; "a" and "a.txt" give true.
    if (Trimmed.isEmpty())
        return false;
    const QString Suffix = QFileInfo(Trimmed).suffix();
    return Suffix.isEmpty() || uCommon::Upper_Text(Suffix) != QLatin1String("PO");
}

// Bulk commands. Removals take every doomed entry out in one pass, then renumber.

namespace {

template <typename Pred>
void Remove_Entries(TPoList &List, Pred Doomed)
{
    auto &E = List.Entries;
    // remove_if keeps the survivors in their order before the indexes are renumbered.
    E.erase(std::remove_if(E.begin(), E.end(), [&](const auto &Entry) { return Doomed(*Entry); }), E.end());
    Renumber_Entries(List);
}

}  // namespace

void TPoList::Clear_Fuzzy_All()
{
    for (auto &Entry : Entries) {
        if (!Entry->Obsolete && Entry->Fuzzy) {
            Set_Fuzzy(*Entry, false);
            Entry->Modified = true;
        }
    }
}

void TPoList::Delete_Fuzzy_Translations()
{
    for (auto &Entry : Entries) {
        if (!Entry->Obsolete && Entry->Fuzzy)
            Clear_Translation(*Entry);  // also clears the mark and sets Modified
    }
}

// Review marks belong to live messages: the header and obsolete messages keep theirs.
void TPoList::Set_Approved_All(bool Value)
{
    for (qint64 i = 1; i < Count(); ++i) {
        TPoEntry &E = Entry(i);
        // Only translated entries that are neither fuzzy nor rejected change their approval.
        if (!E.Obsolete && E.Translated && !E.Fuzzy && !E.Rejected)
            Set_Approved(E, Value);
    }
}

void TPoList::Reset_Approval()
{
    for (qint64 i = 1; i < Count(); ++i) {
        TPoEntry &E = Entry(i);
        if (E.Obsolete)
            continue;
        if (E.Rejected)
            Set_Rejected(E, false);
        if (E.Approved)
            Set_Approved(E, false);
    }
}

void TPoList::Remove_Obsolete()
{
    Remove_Entries(*this, [](const TPoEntry &E) { return E.Obsolete; });
}

void TPoList::Remove_Previous()
{
    for (auto &Entry : Entries)
        if (TPoEntry_Extras *Extras = Entry->Extras.Existing())
            Extras->Previous.clear();
}

void TPoList::Remove_Comments()
{
    for (auto &Entry : Entries)
        Entry->Comments.clear();
}

void TPoList::Delete_Marked()
{
    Remove_Entries(*this, [](const TPoEntry &E) { return E.Delete_Mark; });
}

void TPoList::Delete_Selected()
{
    Remove_Entries(*this, [](const TPoEntry &E) { return E.Selected; });
}

void TPoList::Delete_Entry(qint64 Index)
{
    if (Index < 0 || Index >= Count())
        return;
    Entries.erase(Entries.begin() + Index);
    Renumber_Entries(*this);
}

void TPoList::Remove_All_Entries()
{
    // The first entry stays and every other entry goes.
    if (Count() > 1)
        Entries.resize(1);
}

void TPoList::Clear_Map_Marks()
{
    for (auto &Entry : Entries)
        if (Entry->Merge->Map_Mark)
            Entry->Merge.Edit().Map_Mark = false;
}

qint64 TPoList::First_Map_Mark() const
{
    for (qint64 i = 0; i < Count(); ++i)
        if (Entry(i).Merge->Map_Mark)
            return i;
    return -1;
}

void TPoList::Move_Obsolete_To_End()
{
    qint64 Last_Live = -1;
    // The search for the last live entry stops at 1, so the header never counts. With no live
    // entry, there is nothing to move.
    for (qint64 i = Count() - 1; i >= 1; --i) {
        if (!Entry(i).Obsolete) {
            Last_Live = i;
            break;
        }
    }
    if (Last_Live < 1)
        return;
    // Nothing to move unless an obsolete entry stands among the live ones.
    bool Mixed = false;
    for (qint64 i = 1; i < Last_Live && !Mixed; ++i)
        Mixed = Entry(i).Obsolete;
    // The obsolete entries already stand at the end; the indexes are still renumbered.
    if (!Mixed) {
        Renumber_Entries(*this);
        return;
    }
    // The obsolete entries among the live ones go after everything else, in their order;
    // entries are moved, not copied, so nothing is completed a second time.
    std::vector<std::unique_ptr<TPoEntry>> Moved;
    std::vector<std::unique_ptr<TPoEntry>> Kept;
    Kept.reserve(Entries.size());
    for (qint64 i = 0; i < Count(); ++i) {
        auto &Entry = Entries[size_t(i)];
        // For [H, L, O1, L, O2], Last_Live is 3 and only O1 moves, giving [H, L, L, O2, O1]. The
        // moved entries go even after the trailing obsolete ones.
        if (i >= 1 && i <= Last_Live && Entry->Obsolete)
            Moved.push_back(std::move(Entry));
        else
            Kept.push_back(std::move(Entry));
    }
    for (auto &Entry : Moved)
        Kept.push_back(std::move(Entry));
    Entries = std::move(Kept);
    Renumber_Entries(*this);
}

void TPoList::Dispose_All_Entries() { Entries.clear(); }

void TPoList::Copy_Source_Parts(const TPoEntry &Src, TPoEntry &Dst) const
{
    // The review state is saved before Src's flags replace Dst's.
    const bool Fuzzy = Dst.Fuzzy;
    const bool Approved = Dst.Approved;
    const bool Rejected = Dst.Rejected;
    Dst.Extracted = Src.Extracted;
    Dst.References = Src.References;
    Dst.Flags = Src.Flags;
    // Dst keeps its own review state, and its flags must say the same.
    Set_Fuzzy(Dst, Fuzzy);
    Set_Approved(Dst, Approved);
    Set_Rejected(Dst, Rejected);
    // Msgctxt is copied only when either side has one, since Edit() on Dst would create it.
    if (Src.Msgctxt.Existing() || Dst.Msgctxt.Existing())
        Copy_Message(Src.Msgctxt, Dst.Msgctxt.Edit());
    Copy_Message(Src.Msgid, Dst.Msgid);
    if (Src.Msgid_Plural.Existing() || Dst.Msgid_Plural.Existing())
        Copy_Message(Src.Msgid_Plural, Dst.Msgid_Plural.Edit());
}

void TPoList::Copy_Translation(const TPoEntry &Src, TPoEntry &Dst) const
{
    Dst.Comments = Src.Comments;
    // Dst keeps its own flags; only the fuzzy mark follows the source.
    Set_Fuzzy(Dst, Src.Fuzzy);
    Copy_Message(Src.Msgstr, Dst.Msgstr);
    // Dst takes the source's number of plural forms.
    Dst.Msgstr_Forms.resize(Src.Msgstr_Forms.size());
    for (qsizetype i = 0; i < Src.Msgstr_Forms.size(); ++i)
        Copy_Message(Src.Msgstr_Forms.at(i), Dst.Msgstr_Forms[i]);
    Dst.Translated = Src.Translated;
    Translation_Length(Dst);
}

void TPoList::Copy_Source_To_Translation(qint64 Index)
{
    TPoEntry &E = Entry(Index);
    Copy_Message(E.Msgid, E.Msgstr);
    // The entry counts as plural when msgid_plural has unquoted text or continuation lines. The
    // forms then become two: the singular source and the plural source.
    if (!Unquote_Po_String(E.Msgid_Plural->Value).isEmpty() || !E.Msgid_Plural->Lines.isEmpty()) {
        // A plural entry carries its translation in the forms only.
        E.Msgstr.Value = Empty_Quoted;
        E.Msgstr.Lines.clear();
        E.Msgstr_Forms.resize(2);
        Copy_Message(E.Msgid, E.Msgstr_Forms[0]);
        Copy_Message(E.Msgid_Plural, E.Msgstr_Forms[1]);
    }
    E.Modified = true;
    E.Translated = true;
}

void TPoList::Copy_Source_To_Translation_All(bool UntranslatedOnly, bool MarkFuzzy)
{
    // With an NPlurals of 3, the forms are {msgid, msgid_plural, msgid_plural}. With a value below
    // 1, two forms are used.
    const int N = int(Header_NPlurals(*this));
    for (qint64 i = 1; i < Count(); ++i) {
        TPoEntry &E = Entry(i);
        // Obsolete entries are skipped, as are already translated ones when UntranslatedOnly is
        // set.
        if (E.Obsolete || (UntranslatedOnly && Is_Translated(E)))
            continue;
        if (E.Msgid_Plural->Value.isEmpty() && E.Msgid_Plural->Lines.isEmpty()) {
            Copy_Message(E.Msgid, E.Msgstr);
        } else {
            E.Msgstr.Value.clear();
            E.Msgstr.Lines.clear();
            if (N >= 1)
                E.Msgstr_Forms = QList<TPoMessage>(N);
            else
                E.Msgstr_Forms.resize(2);
            Copy_Message(E.Msgid, E.Msgstr_Forms[0]);
            for (qsizetype f = 1; f < E.Msgstr_Forms.size(); ++f)
                Copy_Message(E.Msgid_Plural, E.Msgstr_Forms[f]);
        }
        E.Modified = true;
        E.Translated = true;
        Set_Fuzzy(E, MarkFuzzy);
    }
}

qint64 TPoList::Find_Pair(const QString &MsgId, const QString &MsgStr) const
{
    const QString Id = uCommon::Trim_Text(MsgId);
    const QString Str = uCommon::Trim_Text(MsgStr);
    // The first entry after the header whose trimmed msgid and msgstr texts both equal the trimmed
    // arguments wins; -1 means none.
    for (qint64 i = 1; i < Count(); ++i)
        if (uCommon::Trim_Text(MsgId_Text(Entry(i))) == Id && uCommon::Trim_Text(MsgStr_Text(Entry(i))) == Str)
            return i;
    return -1;
}

qint64 TPoList::Find_MsgId_Text(const QString &Text) const
{
    const QString Id = uCommon::Trim_Text(Text);
    // Only the trimmed msgid text is compared; the result is the first match after the header, or
    // -1.
    for (qint64 i = 1; i < Count(); ++i)
        if (uCommon::Trim_Text(MsgId_Text(Entry(i))) == Id)
            return i;
    return -1;
}
