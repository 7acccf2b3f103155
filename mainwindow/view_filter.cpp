// The main grid's view filter and the row lookups behind the grid's row<->entry mapping.
#include "mainwindow/view_filter.h"

#include "catalog/entry_operations.h"
#include "catalog/references.h"
#include "catalog/validate.h"
#include "foundation/text_utils.h"

// Builds a new TView_Filter on each call, so a pass over many entries should keep one
// TView_Filter, as Filtered_Entry_Indexes does.
bool Entry_Passes_View_Filter(const TPoEntry &Entry, const TView_Option &Option)
{
    return TView_Filter(Option).Passes(Entry);
}

bool TView_Filter::Passes(const TPoEntry &Entry) const
{
    const TView_Option &Option = FOption;
    // With Show_All set, none of the flag tests below run, but the Selected test after this block
    // still applies.
    if (!Option.Show_All) {
        // Every set flag must pass; the first that fails skips the entry.
        if (Option.Reference.Active && !Has_Reference(Entry, Option.Reference.Text))
            return false;
        // The domain must equal the option's text exactly; there is no partial or case-blind
        // match.
        if (Option.Domain.Active && Entry.Extras->Domain != Option.Domain.Text)
            return false;
        if (Option.Keyword.Active && !FKeyword(Entry))
            return false;
        if (Option.Fuzzy && !Entry.Fuzzy)
            return false;
        if (Option.Plural && !Entry.Plural)
            return false;
        if (Option.Error && !Has_Msgfmt_Error(*Entry.Error))
            return false;
        if (Option.Warning && !Entry.Error->Has_Warning)
            return false;
        if (Option.Modified && !Entry.Modified)
            return false;
        // A fuzzy entry counts as translated in the catalog; this view leaves it out.
        if (Option.Translated && (!Entry.Translated || Entry.Fuzzy))
            return false;
        // A fuzzy entry that is translated fails both this test and the Translated one, so it
        // shows in neither view.
        if (Option.Untranslated && Entry.Translated)
            return false;
    }
    // This test is outside the Show_All block, so under Show_All only selected entries pass when
    // Selected is set.
    if (Option.Selected && !Entry.Selected)
        return false;
    // Obsolete entries are listed only under Show_All, or when they carry the selection mark.
    if (!Option.Show_All && Entry.Obsolete && !Entry.Selected)
        return false;
    return true;
}

QList<qint64> Filtered_Entry_Indexes(const TPoList &Catalog, const TView_Option &Option)
{
    const TView_Filter Filter(Option);
    QList<qint64> Result;
    // The loop starts at 1 because the header entry at index 0 is never listed.
    for (qint64 i = 1; i < Catalog.Count(); ++i)
        if (Filter.Passes(Catalog.Entry(i)))
            Result.append(i);
    return Result;
}

// True only when both Show_All and Hide_Obsolete are off.
bool Is_Filtered_View(const TView_Option &Option) { return !Option.Show_All && !Option.Hide_Obsolete; }

qint64 Index_Cell_Value(const QString &Cell) { return uCommon::Str_To_Int(Cell); }

qint64 Find_Visible_Entry_Row(qint64 Index, const TGrid_Rows_View &View, const TRow_Entry_Reader &Entry_Of_Row)
{
    // The scan is clamped to the last data row and starts no higher than row 1, which skips the
    // title row: Top_Row 5, Visible_Rows 10 and Row_Count 12 give rows 5 to min(14, 11) = 11.
    const qint64 Last = std::min(View.Top_Row + View.Visible_Rows - 1, View.Row_Count - 1);
    for (qint64 Row = std::max<qint64>(View.Top_Row, 1); Row <= Last; ++Row)
        if (Entry_Of_Row(Row) == Index)
            return Row;
    return -1;
}

qint64 Find_Entry_Row(qint64 Index, const TGrid_Rows_View &View, const TRow_Entry_Reader &Entry_Of_Row)
{
    // The current row is read only when it is a data row, from 1 to Row_Count - 1.
    if (View.Current_Row >= 1 && View.Current_Row < View.Row_Count && Entry_Of_Row(View.Current_Row) == Index)
        return View.Current_Row;
    const qint64 Visible = Find_Visible_Entry_Row(Index, View, Entry_Of_Row);
    if (Visible >= 0)
        return Visible;
    // The fallback reads every data row again, on-screen rows included, so its cost grows with the
    // row count.
    for (qint64 Row = 1; Row < View.Row_Count; ++Row)
        if (Entry_Of_Row(Row) == Index)
            return Row;
    return -1;
}
