// The verification report's rows and the entries its rows and output lines lead to.
#include "dialogs/verify_report.h"

#include "foundation/text_utils.h"

namespace {

void Add_Rows(QList<TVerify_Row> &Rows, const QList<TPoItemError> &Items, bool Warnings, const QString &Header_Text)
{
    qint64 Order = 0;
    for (const TPoItemError &Item : Items)
        Rows.append({QString::number(++Order), Item.Index == 0 ? Header_Text : QString::number(Item.Index),
                     Warnings ? Item.Warning_Text : Item.Error_Text, !Warnings});
}

}  // namespace

QList<TVerify_Row> Verify_Report_Rows(const TPoList &Catalog, const QString &Header_Text)
{
    QList<TVerify_Row> Rows;
    Add_Rows(Rows, Catalog.Loaded_Errors, false, Header_Text);
    // An empty row parts the two lists; with no msgfmt error the warnings start at the top.
    if (!Rows.isEmpty() && !Catalog.Check_Warnings.isEmpty())
        Rows.append(TVerify_Row());
    Add_Rows(Rows, Catalog.Check_Warnings, true, Header_Text);
    return Rows;
}

qint64 Report_Cell_Entry(const QString &Cell)
{
    const QString Text = Cell.trimmed();
    if (Text.isEmpty())
        return -1;
    return qMax<qint64>(0, QelUtil::Str_To_Int_Def(Text));
}

qint64 Loaded_Output_Entry(const TPoLines &Output, qint64 Line)
{
    if (Line < 0 || Line >= Output.Count() || Line >= Output.Entry_Index.size())
        return -1;
    return Output.Entry_Index[Line];
}
