// The main grid's view filter and the lookup of an entry's row, as plain functions over entries and
// the texts of the grid's Index column, so they work the same with or without a window.
#pragma once
#include "catalog/entry_operations.h"
#include "catalog/po_list.h"
#include "mainwindow/main_state.h"

#include <QList>
#include <QString>

#include <functional>

// True when the grid lists the entry under Option (the header entry is never asked about).
bool Entry_Passes_View_Filter(const TPoEntry &Entry, const TView_Option &Option);
// The same test prepared once for a pass over the whole catalog.
class TView_Filter {
public:
    explicit TView_Filter(const TView_Option &Option) : FOption(Option), FKeyword(Option.Keyword.Text) {}
    bool Passes(const TPoEntry &Entry) const;

private:
    TView_Option FOption;
    TEntry_Text_Match FKeyword;
};
// The indexes, from 1, of the entries the grid lists under Option, in catalog order.
QList<qint64> Filtered_Entry_Indexes(const TPoList &Catalog, const TView_Option &Option);
// The "Filtered" label shows: the view is neither the default one nor everything.
bool Is_Filtered_View(const TView_Option &Option);

// An Index cell's text as an entry index; an empty cell or one that is not a number reads 0.
qint64 Index_Cell_Value(const QString &Cell);

// Where the grid stands: its current row, the first row on screen, how many rows are wholly on
// screen, and its row count (title row included).
struct TGrid_Rows_View {
    qint64 Current_Row = 1;
    qint64 Top_Row = 1;
    qint64 Visible_Rows = 0;
    qint64 Row_Count = 2;
};
// The entry index shown in a data row.
using TRow_Entry_Reader = std::function<qint64(qint64 Row)>;

// The first row on screen that shows Index; -1 when none.
qint64 Find_Visible_Entry_Row(qint64 Index, const TGrid_Rows_View &View, const TRow_Entry_Reader &Entry_Of_Row);
// The row that shows Index: the current row, else a row on screen, else the first data row that does;
// -1 when none. The order keeps the common cases cheap on large catalogs.
qint64 Find_Entry_Row(qint64 Index, const TGrid_Rows_View &View, const TRow_Entry_Reader &Entry_Of_Row);
