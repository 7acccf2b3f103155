// Catalog indexes and lookups: reference and domain indexes, searches over the entries, selection,
// plural-form counts and the hashed lookup used by whole-catalog loops.
#include "catalog/catalog_index.h"
#include "catalog/po_header.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/references.h"
#include "foundation/text_utils.h"

namespace {

// UpperText must already be upper-cased by the caller, since only Piece is upper-cased here;
// Find_Text_In_Translation upper-cases its search text once and passes it to every call.
bool Contains_Ignoring_Case(const QString &Piece, const QString &UpperText)
{
    return QelUtil::Upper_Text(Piece).contains(UpperText);
}

// The positions Find_Text fills are thrown away; only whether it reports a find counts.
bool Translation_Has(const QString &Translation, const QString &Text, quint8 Options)
{
    QelUtil::TIntegerArray Positions;
    return QelUtil::Find_Text(Text, Translation, Options, Positions, false);
}

}  // namespace

// Entries are added in rising index from 1, so Keep_First leaves every key at its lowest index,
// the one a forward scan of the list would return.
TCatalog_Lookup::TCatalog_Lookup(const TPoList &List)
{
    FMsgId.reserve(List.Count());
    FText.reserve(List.Count());
    FPair.reserve(List.Count());
    for (qint64 i = 1; i < List.Count(); ++i)
        Add(List.Entry(i), i);
}

namespace {

// The first entry of a text wins, as a scan from index 1 would find it.
template <typename TKey>
void Keep_First(QHash<TKey, qint64> &Hash, const TKey &Key, qint64 Index)
{
    if (!Hash.contains(Key))
        Hash.insert(Key, Index);
}

}  // namespace

void TCatalog_Lookup::Add(const TPoEntry &Entry, qint64 Index)
{
    Keep_First(FMsgId, Entry.Msgid.Value, Index);
    // Id is trimmed once and shared by the text and pair keys, matching Find_MsgId_Text and
    // Find_Pair, which trim their arguments the same way before the lookup.
    const QString Id = uCommon::Trim_Text(MsgId_Text(Entry));
    Keep_First(FText, Id, Index);
    Keep_First(FPair, std::make_pair(Id, uCommon::Trim_Text(MsgStr_Text(Entry))), Index);
}

qint64 TCatalog_Lookup::Find_MsgId(const QString &MsgId) const { return FMsgId.value(MsgId, -1); }

qint64 TCatalog_Lookup::Find_MsgId_Text(const QString &Text) const { return FText.value(uCommon::Trim_Text(Text), -1); }

qint64 TCatalog_Lookup::Find_Pair(const QString &MsgId, const QString &MsgStr) const
{
    return FPair.value(std::make_pair(uCommon::Trim_Text(MsgId), uCommon::Trim_Text(MsgStr)), -1);
}

// References keeps files in the order they are first seen, while Position maps each file to its
// slot so a repeat is counted without searching the list. For example, two references into one
// file and one into another give two records, with counts 2 and 1.
void TPoList::Build_Reference_Index()
{
    References.clear();
    QHash<QString, qsizetype> Position;
    QStringList Refs;
    for (qint64 i = 1; i < Count(); ++i) {
        const TPoEntry &E = Entry(i);
        if (E.References.isEmpty())
            continue;
        // Refs is cleared rather than recreated, so its buffer is reused from entry to entry.
        Refs.clear();
        Split_References(E, Refs);
        for (const QString &Ref : std::as_const(Refs)) {
            const QString File = Reference_File(Ref);
            const auto Found = Position.constFind(File);
            if (Found != Position.cend()) {
                ++References[*Found].Count;
            } else {
                Position.insert(File, References.size());
                References.append(TReference{File, 1});
            }
        }
    }
}

// Domains are keyed by their trimmed, quoted form, so two domains that differ only in surrounding
// blanks count as one; blank domains are skipped.
void TPoList::Build_Domain_Index()
{
    Domains.clear();
    QHash<QString, qsizetype> Position;
    for (qint64 i = 1; i < Count(); ++i) {
        if (uCommon::Is_Blank(Entry(i).Extras->Domain))
            continue;
        const QString Domain = Quote_Po_String(uCommon::Trim_Text(Entry(i).Extras->Domain));
        const auto Found = Position.constFind(Domain);
        if (Found != Position.cend()) {
            ++Domains[*Found].Count;
        } else {
            Position.insert(Domain, Domains.size());
            Domains.append(TDomain{Domain, 1});
        }
    }
}

// Every entry of Source is copied into a new entry owned by this list, the one at index 0
// included, so later changes to either list do not reach the other.
void TPoList::Append_Entries_From(const TPoList &Source)
{
    Entries.reserve(Entries.size() + Source.Entries.size());
    for (const auto &E : Source.Entries)
        Entries.push_back(std::make_unique<TPoEntry>(*E));
}

// Unlike the const searches, this one clears Read_Mark on the entry it finds. The stored value is
// compared exactly, and the first match wins.
qint64 TPoList::Find_MsgId(const QString &MsgId)
{
    for (qint64 i = 1; i < Count(); ++i) {
        if (Entry(i).Msgid.Value == MsgId) {
            Entry(i).Msgid.Read_Mark = false;
            return i;
        }
    }
    return -1;
}

qint64 TPoList::Find_All_In_MsgId(const QString &Text, QStringList &List, quint8 Options) const
{
    const bool Match_Case = Options & QelUtil::Find_Match_Case;
    // Option bit 8 skips translated entries. The whole msgid text must equal Text; a part of it
    // does not match.
    const bool Untranslated_Only = Options & 8;
    const QString Wanted = Match_Case ? Text : QelUtil::Upper_Text(Text);
    qint64 Found = 0;
    for (qint64 i = 1; i < Count(); ++i) {
        const TPoEntry &E = Entry(i);
        if (Untranslated_Only && Is_Translated(E))
            continue;
        const QString Id = MsgId_Text(E);
        if ((Match_Case ? Id : QelUtil::Upper_Text(Id)) == Wanted) {
            List += QString::number(i);
            ++Found;
        }
    }
    return Found;
}

qint64 TPoList::Find_All_In_MsgStr(const QString &Text, QStringList &List, quint8 Options) const
{
    qint64 Found = 0;
    for (qint64 i = 1; i < Count(); ++i) {
        const TPoEntry &E = Entry(i);
        // An entry is listed once even when both its translation and its plural forms hold the
        // text. List is appended to, not cleared, and Found counts only this call's additions.
        if (Translation_Has(MsgStr_Text(E), Text, Options) || Translation_Has(All_Plural_Text(E), Text, Options)) {
            List += QString::number(i);
            ++Found;
        }
    }
    return Found;
}

// The whole translation value is tried first, then its lines, and the first hit is returned. An
// index out of range or no hit at all gives an empty string.
QString TPoList::Find_Text_In_Translation(qint64 Index, const QString &Text) const
{
    if (Index < 0 || Index >= Count())
        return QString();
    const TPoEntry &E = Entry(Index);
    const QString Upper = QelUtil::Upper_Text(Text);
    auto Hit = [&](const QString &Piece) { return Contains_Ignoring_Case(QelUtil::Remove_Quotes(Piece), Upper); };
    if (Hit(E.Msgstr.Value))
        return QelUtil::Remove_Quotes(E.Msgstr.Value);
    for (const QString &Line : E.Msgstr.Lines)
        if (Hit(Line))
            return QelUtil::Remove_Quotes(Line);
    // Over the plural forms the last piece that holds the text counts.
    QString Result;
    for (const TPoMessage &Form : E.Msgstr_Forms) {
        if (Hit(Form.Value))
            Result = QelUtil::Remove_Quotes(Form.Value);
        for (const QString &Line : Form.Lines)
            if (Hit(Line))
                Result = QelUtil::Remove_Quotes(Line);
    }
    return Result;
}

QString TPoList::First_Translation() const
{
    for (qint64 i = 1; i < Count(); ++i) {
        const QString Text = MsgStr_Text(Entry(i));
        if (!Text.isEmpty())
            return Text;
    }
    return QString();
}

qint64 TPoList::Entry_At_Line(qint64 Line) const
{
    for (qint64 i = 1; i < Count(); ++i) {
        const qint64 Start = Entry(i).Source_Line;
        if (Start == Line)
            return i;
        if (Start > Line)
            return i - 1;
    }
    return -1;
}

// This walks every entry, index 0 included, unlike the index loops that start at 1.
bool TPoList::Has_Selected() const
{
    for (const auto &E : Entries)
        if (E->Selected)
            return true;
    return false;
}

void TPoList::Clear_Selection()
{
    for (auto &E : Entries)
        E->Selected = false;
}

// When the header gives no count above zero, no entry is changed.
void TPoList::Apply_Plural_Count()
{
    const qint64 N = Header_NPlurals(*this);
    for (qint64 i = 1; i < Count(); ++i)
        if (Entry(i).Plural && N > 0)
            Set_Plural_Form_Count(Entry(i), N);
}

void TPoList::Delete_Plural_Translation(qint64 Index, qint64 Form)
{
    if (Index < 0 || Index >= Count())
        return;
    auto &Forms = Entry(Index).Msgstr_Forms;
    // A form that does not exist is no error: there is nothing to remove.
    if (Form >= 0 && Form < Forms.size())
        Forms.removeAt(Form);
}

// This is a linear scan that compares the stored entry Index of each loaded error, not its
// position in the list.
bool TPoList::Has_Error_At(qint64 Index) const
{
    for (const TPoItemError &Error : Loaded_Errors)
        if (Error.Index == Index)
            return true;
    return false;
}
