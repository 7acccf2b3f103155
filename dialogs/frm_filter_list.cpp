// The grid, buttons and choosing of the reference and domain lists.
#include "dialogs/frm_filter_list.h"

#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Both lists share this grid, button panel and choosing; the subclass gives the captions and what
// filtering means.
TFilter_List_Form::TFilter_List_Form(QWidget *Owner, const char *Name) : QDialog(Owner)
{
    setObjectName(QLatin1String(Name));
    resize(535, 345);
    g = new TZelGrid(this);
    g->setObjectName(QStringLiteral("g"));
    g->SetOptions(g->Options() | zelGrid::goRowSelect);
    g->SetAutoRowNumber(true);
    g->SetAllowEdit(false);
    g->SetReadonly(true);
    g->SetAllowSorting(true);
    // A reference is a path and a domain a catalog keyword: they read left to right in any interface.
    g->Cell_Direction = [](int ACol, int) { return ACol == Col_Text ? Qt::LeftToRight : Qt::LayoutDirectionAuto; };
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPointSize(10);
    g->setFont(Font);
    g->SetDefaultRowHeight(20);
    // Four columns: the row number, then Order, Text and Count (the Col_ constants); two rows with
    // the title row fixed, so there is always one data row.
    g->SetColCount(4);
    g->SetRowCount(2);
    g->SetFixedRows(1);

    pnl_Butt = new QWidget(this);
    pnl_Butt->setObjectName(QStringLiteral("pnl_Butt"));
    auto *Buttons = new QHBoxLayout(pnl_Butt);
    bt_Ok = new QPushButton(pnl_Butt);
    bt_Ok->setObjectName(QStringLiteral("bt_Ok"));
    // As the default button, OK is what Enter presses in the grid.
    bt_Ok->setDefault(true);
    bt_Cancel = new QPushButton(pnl_Butt);
    bt_Cancel->setObjectName(QStringLiteral("bt_Cancel"));
    Buttons->addStretch(1);
    Buttons->addWidget(bt_Ok);
    Buttons->addWidget(bt_Cancel);
    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->addWidget(g, 1);
    L->addWidget(pnl_Butt);

    connect(bt_Ok, &QPushButton::clicked, this, [this] { bt_OkClick(); });
    connect(bt_Cancel, &QPushButton::clicked, this, [this] { bt_CancelClick(); });
    // A double-click filters at once without closing, unlike OK, which only records the choice for
    // the caller.
    g->OnDblClick = [this](QObject *) { gDblClick(); };
}

int TFilter_List_Form::ShowModal()
{
    // Cleared first, so an OK from an earlier showing is not read as this one's choice.
    Selected = false;
    return uDialogs::Exec_Modal(this);
}

void TFilter_List_Form::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Localizing on every show makes the direction and captions follow an interface language
    // loaded since the last showing.
    Localize();
}

void TFilter_List_Form::Localize()
{
    setLayoutDirection(Localization.Target_Language.Orientation == QLatin1String("rtl") ? Qt::RightToLeft
                                                                                        : Qt::LeftToRight);
    Set_Captions();
    g->setAccessibleName(windowTitle());
}

void TFilter_List_Form::Load_Rows(const QList<TFilter_List_Row> &Rows)
{
    Loaded_File = Catalog ? Catalog->FileName : QString();
    g->SetColCount(4);
    g->Clear_Cells();
    // Row count is the rows plus the title row, never under 2: 0 rows give 2 (one blank data row),
    // 5 give 6.
    g->SetRowCount(int(Rows.size()) + 1 < 2 ? 2 : int(Rows.size()) + 1);
    g->SetFixedRows(1);
    for (int i = 0; i < Rows.size(); ++i) {
        g->SetCells(Col_Order, i + 1, Rows[i].Order);
        g->SetCells(Col_Text, i + 1, Rows[i].Text);
        g->SetCells(Col_Count, i + 1, Rows[i].Count);
    }
    // Titles are set before the widths are measured, since each column starts from the width of
    // its title in row 0.
    Set_Captions();
    // Each column as wide as its widest text.
    for (int C = Col_Order; C <= Col_Count; ++C) {
        int Width = g->Canvas().Text_Width(g->Cells(C, 0));
        for (int R = 1; R < g->RowCount(); ++R)
            Width = qMax(Width, Drawn_Text_Width(C, R));
        // Width gets a 24-pixel margin: the widest text at 100 gives a column of 124.
        g->SetColWidths(C, Width + 24);
    }
    // The first data row is made current, so OK without a click chooses it.
    g->SetRow(1);
}

int TFilter_List_Form::Drawn_Text_Width(int ACol, int ARow) const
{
    return g->Canvas().Text_Width(g->Cells(ACol, ARow));
}

QString TFilter_List_Form::Current_Text() const
{
    const int Row = g->Row();
    // Row 0 holds the titles; any row outside 1 to RowCount - 1 gives empty text, which OK and a
    // double-click take as nothing chosen.
    return Row >= 1 && Row < g->RowCount() ? g->Cells(Col_Text, Row) : QString();
}

void TFilter_List_Form::bt_OkClick()
{
    Selected_Text = Current_Text();
    // An empty list chooses nothing: filtering by an empty name would hide every entry.
    Selected = !Selected_Text.isEmpty();
    accept();
}

void TFilter_List_Form::bt_CancelClick()
{
    Selected = false;
    reject();
}

void TFilter_List_Form::gDblClick()
{
    const QString Text = Current_Text();
    // The blank row of an empty list filters nothing.
    if (!Text.isEmpty())
        Filter(Text);
}
