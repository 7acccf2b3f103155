// Find in the main grid: searches the texts the grid shows (so rows the view filter hides are never
// found), current column first, then source and translation.
#include "mainwindow/find_in_grid.h"

#include "catalog/recent_files.h"
#include "controls/zel_rich_edit.h"
#include "foundation/text_utils.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"

#include <QSignalBlocker>

namespace {
constexpr Graphics::TColor Find_Mark_Color = 0x00FFFF;  // yellow

TZelGrid *Grid() { return frm_main ? frm_main->g : nullptr; }
}

void Remember_Search(QStringList &History, const QString &Text)
{
    History.removeAll(Text);
    History.insert(0, Text);
}

bool Find_Cell_Matches(const QString &Cell, const QString &Text)
{
    QString S = Cell;
    // Accelerator marks must not break a match, unless the user searches for one.
    if (uCommon::Not_Blank(Text) && !Text.contains(u'&'))
        S.remove(u'&');
    return uCommon::Search_Text(S, Text) > 0;
}

void Show_Grid_Row(qint64 R)
{
    TZelGrid *G = Grid();
    if (!G || R < 1 || R >= G->RowCount())
        return;
    G->SetRow(int(R));
    const qint64 Top = G->TopRow();
    if (!(R > Top && R < Top + G->VisibleRowCount() - 1))
        G->SetTopRow(R <= 1 ? 1 : int(R - 1));
}

bool Find_In_Rows(qint64 Start, qint64 Col, qint64 &Last, const QString &Text)
{
    TZelGrid *G = Grid();
    if (!G)
        return false;
    const qint64 Cols[] = {Col, Grid_Col_Source(), Grid_Col_Translation()};
    for (const qint64 C : Cols) {
        if (C < 0 || C >= G->ColCount())
            continue;
        for (qint64 r = Start; r <= G->RowCount() - 1; ++r) {
            Last = r;
            if (Find_Cell_Matches(G->Cells(int(C), int(r)), Text)) {
                Show_Grid_Row(r);
                return true;
            }
        }
    }
    return false;
}

void Find_Next_In_Grid(const QString &Text)
{
    TZelGrid *G = Grid();
    if (!G)
        return;
    const qint64 Col = G->Col();
    const qint64 Rows = G->RowCount();
    qint64 Start = G->Row() + 1;
    if (Start >= Rows - 1)
        Start = 1;  // from the last two rows the search starts over at the top
    qint64 Last = -1;
    const bool Found = Find_In_Rows(Start, Col, Last, Text);
    if (Last >= Rows - 1)
        Start = 1;
    if (!Found && Start >= 1)
        Find_In_Rows(Start, Col, Last, Text);
}

void Highlight_Find_Text(TZelRichEdit *Editor, const QString &Text)
{
    if (!Editor)
        return;
    Updating_Editors = true;
    Editor->Highlight_All(Text, Find_Mark_Color);
    Updating_Editors = false;
}

void Find_And_Remember(const QString &Text)
{
    if (!frm_main)
        return;
    Remember_Search(Search_History, Text);
    {
        // Rebuilding the list must not count as typing in the find box.
        QComboBox *Box = frm_main->txtFind;
        const QSignalBlocker Quiet(Box);
        Box->clear();
        for (const QString &Item : std::as_const(Search_History))
            if (!Item.isEmpty())
                Box->addItem(Item);
        Box->setCurrentIndex(0);
    }
    Find_Next_In_Grid(Text);
    Select_Grid_Row(frm_main->g->Row());
    Highlight_Find_Text(frm_main->txtMsgId, Text);
    Highlight_Find_Text(frm_main->txtMsgStr, Text);
}
