// The update window's lists, details and manual pairing over the two catalogs.
#include "production/merge_mapping.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "production/catalog_compare.h"

#include <vector>

namespace {

// Builds the rows and detail texts that the update window shows for a reference catalog and a base
// catalog, and performs manual pairing between the two. Entries are counted from 1, and index 0 is
// never valid here. Each entry's merge block holds Mapped, Merge_Partner (the partner's index in
// the other list) and the diff marks. Pairing works on one mark per list: the toggles set marks,
// Map_Marked or Unmap_Marked pair or unpair the marked entries, clear both lists' marks and
// recount the reference's statuses. Follow_Base_Changes and Add_To_Base keep the partner indexes
// right when the base list changes.
const QString Crlf = QStringLiteral("\r\n");

// Index 0 falls outside this range, so the first entry of either list is never paired or changed
// by these functions.
bool Valid(const TPoList &L, qint64 Index) { return Index >= 1 && Index < L.Count(); }

// The lines of a stored string without their quote marks.
QStringList Unquoted_Lines(const TPoMessage &Msg)
{
    QStringList Lines;
    // A message with no stored lines is read from its single Value.
    if (Msg.Lines.isEmpty()) {
        Lines += Unquote_Po_String(Msg.Value);
        return Lines;
    }
    for (const QString &L : Msg.Lines)
        Lines += Unquote_Po_String(L);
    return Lines;
}

QString Translation_Cell(const TPoEntry &E)
{
    // Without plural forms the cell is the msgstr's lines. With plural forms, each form's lines
    // are joined and the forms follow one another, with CRLF between every line.
    if (E.Msgstr_Forms.isEmpty())
        return Unquoted_Lines(E.Msgstr).join(Crlf);
    QStringList Forms;
    for (const TPoMessage &F : E.Msgstr_Forms)
        Forms += Unquoted_Lines(F).join(Crlf);
    return Forms.join(Crlf);
}

// Zero or less gives an empty cell, as for a reference entry with no partner.
QString Number_Or_Empty(qint64 N) { return N >= 1 ? QString::number(N) : QString(); }

}  // namespace

QList<QStringList> Reference_Rows(const TPoList &Reference, bool DiffOnly)
{
    QList<QStringList> Rows;
    for (qint64 i = 1; i < Reference.Count(); ++i) {
        const TPoEntry &E = Reference.Entry(i);
        if (E.Obsolete)
            continue;
        const TPoMerge_Block &M = E.Merge;
        // With DiffOnly, a paired entry with no case, punctuation or wording mark is left out;
        // unpaired entries are always listed.
        if (DiffOnly && M.Merge_Partner >= 1 && !M.Case_Diff_Mark && !M.Punctuation_Diff_Mark && !M.Wording_Diff_Mark)
            continue;
        QString Text = Message_Text(E.Msgid);
        const QString Plural = Message_Text(E.Msgid_Plural);
        if (QelUtil::Not_Blank(Plural))
            Text += Crlf + Plural;
        // Six cells: an empty first cell, the entry's index, source text, translation, partner
        // index and status number.
        Rows.append({QString(), QString::number(i), Text, Translation_Cell(E), Number_Or_Empty(M.Merge_Partner),
                     Number_Or_Empty(M.Merge_Status)});
    }
    return Rows;
}

QList<QStringList> Base_Rows(const TPoList &Base)
{
    QList<QStringList> Rows;
    for (qint64 j = 1; j < Base.Count(); ++j) {
        const TPoEntry &E = Base.Entry(j);
        // Only base entries not paired with any reference entry are listed.
        if (!E.Merge->Mapped)
            Rows.append({QString(), QString::number(j), MsgId_Text(E), MsgStr_Text(E)});
    }
    return Rows;
}

TEntry_Details Entry_Details(const TPoEntry &E)
{
    TEntry_Details D;
    D.References = E.References.join(Crlf);
    const QString Flags = Flags_Text(E);
    if (QelUtil::Not_Blank(Flags))
        D.Attributes += QStringLiteral("Flags:") + Crlf + QStringLiteral("  ") + Flags + Crlf + Crlf;
    if (!E.Extracted->isEmpty()) {
        D.Attributes += Local_Text(QStringLiteral("Extracted Comments")) + u':' + Crlf;
        for (const QString &C : E.Extracted)
            D.Attributes += QStringLiteral("  ") + C + Crlf;
        D.Attributes += Crlf;
    }
    // A context is shown when its value has non-blank text or it has stored lines.
    if (QelUtil::Not_Blank(Unquote_Po_String(E.Msgctxt->Value)) || !E.Msgctxt->Lines.isEmpty()) {
        D.Attributes += Local_Text(QStringLiteral("Context")) + u':' + Crlf;
        for (const QString &L : Unquoted_Lines(E.Msgctxt))
            D.Attributes += QStringLiteral("  ") + L + Crlf;
        D.Attributes += Crlf;
    }
    const TPoMerge_Block &M = E.Merge;
    if (M.Case_Diff_Mark)
        D.Diff += Local_Text(QStringLiteral("Character cases are different")) + Crlf;
    if (M.Punctuation_Diff_Mark)
        D.Diff += Local_Text(QStringLiteral("Punctuation are different")) + Crlf;
    // An unpaired entry reads "New" when its status is Merge_New and "obsolete" otherwise.
    if (!M.Mapped)
        D.Diff +=
            (M.Merge_Status == Merge_New ? Local_Text(QStringLiteral("New")) : Local_Text(QStringLiteral("obsolete"))) +
            Crlf;
    if (M.Wording_Diff_Mark)
        D.Diff += Local_Text(QStringLiteral("Wordings are different")) + Crlf;
    if (M.Identical_Mark)
        D.Diff += Local_Text(QStringLiteral("Message identical")) + Crlf;
    return D;
}

qint64 Unpaired_Base_Count(const TPoList &Base, const TPoList &Reference)
{
    // The four reference status counts are summed as the paired base entries, and 1 is taken off
    // for index 0. Example: 11 base entries, with 4 identical and 3 differing pairs, give 11 − 7 −
    // 1 = 3.
    return Base.Count() -
           (Reference.Identical_Count + Reference.Case_Diff_Count + Reference.Punctuation_Diff_Count +
            Reference.Wording_Diff_Count) -
           1;
}

void Toggle_Reference_Map_Mark(TPoList &Reference, qint64 Index)
{
    if (!Valid(Reference, Index))
        return;
    TPoEntry &E = Reference.Entry(Index);
    // A marked entry loses its mark. An unmarked entry is marked only when it is not identical,
    // and the list's other marks are cleared first.
    if (E.Merge->Map_Mark) {
        E.Merge.Edit().Map_Mark = false;
    } else if (!E.Merge->Identical_Mark) {
        Reference.Clear_Map_Marks();
        E.Merge.Edit().Map_Mark = true;
    }
}

void Toggle_Base_Map_Mark(TPoList &Base, qint64 Index)
{
    if (!Valid(Base, Index))
        return;
    TPoEntry &E = Base.Entry(Index);
    if (E.Merge->Map_Mark) {
        E.Merge.Edit().Map_Mark = false;
    } else if (E.Translated) {
        Base.Clear_Map_Marks();
        E.Merge.Edit().Map_Mark = true;
    }
}

bool Can_Map(const TPoList &Base, const TPoList &Reference)
{
    return Base.First_Map_Mark() >= 0 && Reference.First_Map_Mark() >= 0;
}

bool Can_Unmap(const TPoList &Reference)
{
    const qint64 R = Reference.First_Map_Mark();
    // A reference entry with status New has no pairing to undo.
    return R >= 0 && Reference.Entry(R).Merge->Merge_Status != Merge_New;
}

bool Map_Marked(TPoList &Base, TPoList &Reference)
{
    const qint64 r = Reference.First_Map_Mark();
    const qint64 b = Base.First_Map_Mark();
    if (!Valid(Reference, r) || !Valid(Base, b))
        return false;
    TPoEntry &R = Reference.Entry(r);
    TPoEntry &B = Base.Entry(b);
    // Refused when the reference entry is identical, or the base entry is already paired or
    // untranslated.
    if (R.Merge->Identical_Mark || B.Merge->Mapped || !B.Translated)
        return false;
    // The old partner returns to the unpaired messages.
    const qint64 Old = R.Merge->Merge_Partner;
    if (Valid(Base, Old))
        Base.Entry(Old).Merge.Edit().Mapped = false;
    const qint64 Status = Classify_Pair(Message_Text(R.Msgid), Message_Text(B.Msgid));
    TPoMerge_Block &M = R.Merge.Edit();
    M.Merge_Status = Status;
    // Marks are only added here, never cleared, so a mark from an earlier pairing stays beside the
    // new status.
    M.Identical_Mark = M.Identical_Mark || Status == Merge_Identical;
    M.Case_Diff_Mark = M.Case_Diff_Mark || Status == Merge_Case_Diff;
    M.Punctuation_Diff_Mark = M.Punctuation_Diff_Mark || Status == Merge_Punctuation_Diff;
    M.Wording_Diff_Mark = M.Wording_Diff_Mark || Status == Merge_Wording_Diff;
    M.Merge_Partner = b;
    M.Mapped = true;
    TPoMerge_Block &N = B.Merge.Edit();
    N.Mapped = true;
    N.Merge_Partner = r;
    // Marks are cleared only after the pairing is stored, since First_Map_Mark supplied r and b
    // above.
    Reference.Clear_Map_Marks();
    Base.Clear_Map_Marks();
    Recount_Merge_Statuses(Reference);
    return true;
}

bool Unmap_Marked(TPoList &Base, TPoList &Reference)
{
    const qint64 r = Reference.First_Map_Mark();
    if (!Valid(Reference, r))
        return false;
    TPoEntry &R = Reference.Entry(r);
    const qint64 b = R.Merge->Merge_Partner;
    if (b < 1)
        return false;
    // Reset clears the whole block, marks included; the status is then set to New so the entry is
    // listed as new.
    R.Merge.Reset();
    R.Merge.Edit().Merge_Status = Merge_New;
    if (Valid(Base, b))
        Base.Entry(b).Merge.Reset();
    Reference.Clear_Map_Marks();
    Base.Clear_Map_Marks();
    Recount_Merge_Statuses(Reference);
    return true;
}

bool Follow_Base_Changes(TPoList &Base, TPoList &Reference)
{
    // Each base message still knows its reference partner; the reference's indexes are rebuilt
    // from that.
    std::vector<qint64> Claimed(size_t(std::max<qint64>(Reference.Count(), 0)), 0);
    // Claimed[r] records the first base entry that claims reference r. A later claimer, an
    // out-of-range partner, or a reference no longer mapped loses its pairing. Example: if base 3
    // and base 5 both name reference 2, then 3 keeps it and 5 is unpaired.
    for (qint64 j = 1; j < Base.Count(); ++j) {
        TPoMerge_Block *M = Base.Entry(j).Merge.Existing();
        if (!M || !M->Mapped)
            continue;
        const qint64 r = M->Merge_Partner;
        if (Valid(Reference, r) && Claimed[size_t(r)] == 0 && Reference.Entry(r).Merge->Mapped) {
            Claimed[size_t(r)] = j;
        } else {
            M->Mapped = false;
            M->Merge_Partner = 0;
        }
    }
    bool Changed = false;
    for (qint64 i = 1; i < Reference.Count(); ++i) {
        TPoMerge_Block *M = Reference.Entry(i).Merge.Existing();
        // Reference entries that already agree with Claimed are skipped. The others take the
        // claiming base index, or become New when nothing claims them.
        if (!M || !M->Mapped || M->Merge_Partner == Claimed[size_t(i)])
            continue;
        Changed = true;
        if (Claimed[size_t(i)] > 0) {
            M->Merge_Partner = Claimed[size_t(i)];
        } else {
            *M = TPoMerge_Block();
            M->Merge_Status = Merge_New;
        }
    }
    // Statuses are recounted only when some partner changed.
    if (Changed)
        Recount_Merge_Statuses(Reference);
    return Changed;
}

qint64 Add_To_Base(TPoList &Base, TPoList &Reference, qint64 Index)
{
    if (!Valid(Reference, Index) || Reference.Entry(Index).Merge->Mapped)
        return -1;
    qint64 Pos = -1;
    // The copy goes right after the base partner of the nearest mapped reference entry above
    // Index; if there is none, -1 is returned. Example: reference 6 is paired with base 4, so
    // unmapped reference 7 is inserted at 5.
    for (qint64 k = Index - 1; k >= 0; --k) {
        const TPoMerge_Block &M = Reference.Entry(k).Merge;
        if (M.Mapped) {
            Pos = M.Merge_Partner + 1;
            break;
        }
    }
    if (Pos < 1 || Pos > Base.Count())
        return -1;
    // The copy's merge block is reset and then pairs it with Index.
    TPoEntry Copy = Reference.Entry(Index);
    Copy.Merge.Reset();
    Copy.Merge.Edit().Mapped = true;
    Copy.Merge.Edit().Merge_Partner = Index;
    // Partners at or after the insertion point move down with their base messages.
    for (qint64 k = 1; k < Reference.Count(); ++k) {
        TPoMerge_Block *M = Reference.Entry(k).Merge.Existing();
        // The shift also reaches the entry at Index, but its partner is set to Pos afterwards.
        if (M && M->Merge_Partner >= Pos)
            ++M->Merge_Partner;
    }
    Base.Insert_Entry(Pos, Copy);
    TPoMerge_Block &M = Reference.Entry(Index).Merge.Edit();
    M.Mapped = true;
    M.Merge_Partner = Pos;
    return Pos;
}

bool Update_Base_Source(TPoList &Base, TPoList &Reference, qint64 Index, qint64 Base_Index)
{
    if (!Valid(Reference, Index) || !Valid(Base, Base_Index))
        return false;
    TPoEntry &B = Base.Entry(Base_Index);
    // After the source is copied the pair counts as identical, so the diff marks are cleared and
    // the identical mark is set.
    Base.Copy_Source_Parts(Reference.Entry(Index), B);
    TPoMerge_Block &M = Reference.Entry(Index).Merge.Edit();
    M.Identical_Mark = true;
    M.Case_Diff_Mark = false;
    M.Punctuation_Diff_Mark = false;
    M.Wording_Diff_Mark = false;
    // The base entry is flagged as both added and modified, and the base list as modified.
    B.Added = true;
    B.Modified = true;
    Base.Set_Modified(true);
    return true;
}

bool Update_Base_Translation(TPoList &Base, const TPoList &Reference, qint64 Index, qint64 Base_Index)
{
    if (!Valid(Reference, Index) || !Valid(Base, Base_Index))
        return false;
    TPoEntry &B = Base.Entry(Base_Index);
    // Only the translation is copied; the reference's merge block is left as it was.
    Base.Copy_Translation(Reference.Entry(Index), B);
    B.Modified = true;
    Base.Set_Modified(true);
    return true;
}
