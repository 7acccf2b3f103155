// The rows of the verification report (msgfmt's errors on the loaded catalog, then the warnings of
// the program's own checks) and the entry that a row or a line of msgfmt's output leads to.
#pragma once
#include "catalog/po_list.h"

#include <QList>
#include <QString>

// One grid row: order number, entry index ("Header" for the header entry) and the message. An empty
// row separates the two lists.
struct TVerify_Row {
    QString Order;
    QString Index;
    QString Text;
    bool Tool_Output = false;  // msgfmt's own words, which read left to right in any interface
};

// The data rows in grid order, from grid row 1; with both lists, an empty row between them. Both
// lists empty: no rows. Header_Text names the header entry.
QList<TVerify_Row> Verify_Report_Rows(const TPoList &Catalog, const QString &Header_Text);

// The entry an Index cell leads to: its first run of digits, 0 for the header entry (a cell without
// digits); -1 for an empty cell.
qint64 Report_Cell_Entry(const QString &Cell);

// The entry that line Line (from 0) of the loaded check's output belongs to; -1 when the line lies
// outside the output or belongs to no entry.
qint64 Loaded_Output_Entry(const TPoLines &Output, qint64 Line);
