// Catalog statistics, and the language detection and word count they include.
#include "catalog/po_list.h"

#include "catalog/message_text.h"
#include "foundation/languages.h"
#include "foundation/text_utils.h"

namespace {

// Percent of Total, computed in double precision and kept as a float.
float Percent(qint64 Count, qint64 Total) { return float(double(Count) / double(Total) * 100.0); }

// The percentages from the counts.
void Set_Percentages(TPoStat &S)
{
    S.Translated_Percent = S.Fuzzy_Percent = S.Untranslated_Percent = 0;
    if (S.Total <= 0)
        return;
    if (S.Translated > 0)
        S.Translated_Percent = Percent(S.Translated - S.Fuzzy, S.Total);
    S.Fuzzy_Percent = Percent(S.Fuzzy, S.Total);
    S.Untranslated_Percent = Percent(S.Untranslated, S.Total);
}

void Add_Share(TPoStat &S, const TPoList::TStat_Share &Share, int Sign)
{
    if (!Share.Counted)
        return;
    S.Total += Sign;
    S.Translated += Sign * Share.Translated;
    S.Fuzzy += Sign * Share.Fuzzy;
    S.Approved += Sign * Share.Approved;
    S.Rejected += Sign * Share.Rejected;
    S.Plural += Sign * Share.Plural;
    S.Source_Chars += Sign * Share.Source_Length;
    if (Share.Translated)
        S.Translated_Source_Chars += Sign * Share.Source_Length;
}

}  // namespace

TPoList::TStat_Share TPoList::Stat_Share(const TPoEntry &E)
{
    TStat_Share Share;
    Share.Counted = !E.Obsolete && !E.Msgid.Value.isEmpty();
    Share.Translated = E.Translated;
    Share.Fuzzy = E.Fuzzy;
    Share.Approved = E.Approved;
    Share.Rejected = E.Rejected;
    Share.Plural = E.Plural;
    Share.Source_Length = E.Source_Length;
    return Share;
}

void TPoList::Restate_Entry(const TStat_Share &Before, qint64 Index)
{
    if (Index < 1 || Index >= Count())
        return;
    // Counts never made are made whole once.
    if (Stat.Total == 0 && Stat.Obsolete == 0) {
        Compute_Statistics();
        return;
    }
    const bool First_Translation = Stat.Translated == 0;
    Add_Share(Stat, Before, -1);
    Add_Share(Stat, Stat_Share(Entry(Index)), +1);
    Stat.Untranslated = Stat.Total - Stat.Translated;
    Set_Percentages(Stat);
    Stat.Warning_Count = Check_Warnings.size();
    // Without a language named, the first translation tells the direction.
    if (First_Translation && Stat.Translated > 0)
        Detect_Language();
}

void TPoList::Compute_Statistics(TPoList *Catalog)
{
    if (!Catalog || Catalog->Count() < 2)
        return;
    TPoStat S;
    // One pass over the stored marks and lengths; the word count is kept per entry while its
    // msgid stays the same (Source_Words). Count_Source_Words gives the same figure.
    const qint64 Count = Catalog->Count();
    for (qint64 i = 1; i < Count; ++i) {
        const TPoEntry &E = Catalog->Entry(i);
        if (!E.Obsolete)
            S.Words += Source_Words(E);
        if (E.Msgid.Value.isEmpty())
            continue;
        if (E.Obsolete) {
            ++S.Obsolete;
            continue;
        }
        ++S.Total;
        S.Translated += E.Translated;
        S.Fuzzy += E.Fuzzy;
        S.Approved += E.Approved;
        S.Rejected += E.Rejected;
        S.Plural += E.Plural;
        S.Source_Chars += E.Source_Length;
        if (E.Translated)
            S.Translated_Source_Chars += E.Source_Length;
    }
    if (S.Total > 0)
        S.Untranslated = S.Total - S.Translated;
    Set_Percentages(S);
    Catalog->Detect_Language();
    S.Language = Catalog->Language_Name;
    S.Loaded_Error_Count = Catalog->Loaded_Errors.size();
    S.Source_Error_Count = Catalog->Source_Errors.size();
    S.Warning_Count = Catalog->Check_Warnings.size();
    const auto &Items = Catalog->Header.Items;
    S.Revision_Date = Items[Hdr_Po_Revision_Date].Value;
    S.Creation_Date = Items[Hdr_Pot_Creation_Date].Value;
    S.Last_Translator = Items[Hdr_Last_Translator].Value;
    Catalog->Stat = S;
}

qint64 TPoList::Count_Source_Words() const
{
    qint64 Words = 0;
    for (qint64 i = 1; i < Count(); ++i)
        if (!Entry(i).Obsolete)
            Words += Source_Words(Entry(i));
    return Words;
}

void TPoList::Detect_Language()
{
    auto Take = [this](const QString &Text) {
        if (Text.isEmpty())
            return false;
        const TLanguag_Iso Language = Lang_List.Find_Language(Text);
        if (Language == TLanguag_Iso())
            return false;
        Language_Name = Language.Name;
        Props.Rtl = Language.RTL;
        return true;
    };
    if (Take(uCommon::Upper_Text(Header.Items[Hdr_Language].Value)))
        return;
    QString Team = uCommon::Upper_Text(Header.Items[Hdr_Language_Team].Value);
    const qsizetype Bracket = Team.indexOf(u'<');
    if (Bracket >= 0)
        Team.truncate(Bracket);
    Take(Team);
    // Without a right-to-left language named, the first translation decides.
    if (Props.Rtl)
        return;
    for (qint64 i = 1; i < Count(); ++i) {
        // Its first hundred characters decide: no more of a long one is read.
        const QString Text = Message_Trimmed_Beginning(Entry(i).Msgstr, 100);
        if (!Text.isEmpty()) {
            Props.Rtl = uCommon::Is_Rtl_Text(Text);
            return;
        }
    }
}

QString TPoList::Header_Language_Name() const
{
    const QString Code = Header.Items[Hdr_Language].Value;
    if (uCommon::Is_Blank(Code))
        return Code;
    return Lang_List.Get_Language_Name(Code);
}
