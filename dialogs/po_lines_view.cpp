// The shared part of the catalog source and result views.
#include "dialogs/po_lines_view.h"

#include "controls/zel_grid.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace zelGrid;
using namespace Graphics;

namespace {
constexpr TColor Keyword_Color = 0x800000;  // navy
constexpr TColor Grey = 0x808080;
constexpr TColor Header_Color = 0xFF0000;  // blue
constexpr TColor Index_Grey = 0x808080;
// The columns' widths as designed: line number, keyword, text, index.
const std::vector<int> Design_Widths = {50, 100, 750, 64};

// The line-number title is a row header, drawn right-aligned between 2-pixel margins; the index title
// is centred between 2-pixel margins. Either column widens from its designed width to show its title
// whole in the interface language ("Line No." read "e No." in the design's 50 pixels), and the
// keyword column to show the longest keyword whole in the grid's bold font, between the margins
// Draw_Cell leaves. Measured from the designed widths, a column narrows again for a shorter title
// or a smaller font.
void Fit_Col_Widths(TZelGrid *G)
{
    // The designed width is a floor: a title 70 pixels wide makes the column 76, while a 30-pixel
    // title keeps 50.
    G->SetColWidths(0, std::max(Design_Widths[0],
                                QFontMetrics(G->RowHeaderFont()).horizontalAdvance(G->Cells(0, 0)) + 6));
    G->SetColWidths(3, std::max(Design_Widths[3],
                                QFontMetrics(G->ColHeaderFont()).horizontalAdvance(G->Cells(3, 0)) + 6));
    QFont Bold = G->font();
    Bold.setBold(true);
    // The 15 covers Draw_Cell's 2-pixel insets on both sides and the 10 pixels it takes off the
    // right, 14 in all, with one to spare.
    G->SetColWidths(1, std::max(Design_Widths[1],
                                QFontMetrics(Bold).horizontalAdvance(QStringLiteral("msgid_plural")) + 15));
}
}  // namespace

TPo_Lines_View::TPo_Lines_View(bool Result, QWidget *Owner) : QDialog(Owner), FResult(Result)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    // The result view opens slightly larger than the source view.
    resize(Result ? QSize(1024, 499) : QSize(1005, 483));

    pnl_Tool = new QWidget(this);
    pnl_Tool->setFixedHeight(29);
    chk_Sync = new QCheckBox(pnl_Tool);
    chk_Sync->setObjectName(QStringLiteral("chk_Sync"));
    chk_Sync->setChecked(true);
    chk_Show_In_RtoL = new QCheckBox(pnl_Tool);
    chk_Show_In_RtoL->setObjectName(QStringLiteral("chk_Show_In_RtoL"));
    lbl_Find = new QLabel(pnl_Tool);
    txt_Find = new QLineEdit(pnl_Tool);
    txt_Find->setObjectName(QStringLiteral("txt_Find"));
    txt_Find->setLayoutDirection(Qt::LeftToRight);
    lbl_Find->setBuddy(txt_Find);
    bt_Find = new QPushButton(pnl_Tool);
    bt_Find->setObjectName(QStringLiteral("bt_Find"));
    bt_Find->setAutoDefault(false);
    auto *Tool = new QHBoxLayout(pnl_Tool);
    Tool->setContentsMargins(8, 2, 8, 2);
    Tool->addWidget(chk_Sync);
    Tool->addWidget(chk_Show_In_RtoL);
    Tool->addStretch(1);
    Tool->addWidget(lbl_Find);
    Tool->addWidget(txt_Find);
    Tool->addWidget(bt_Find);

    // Column 0 is the fixed line-number column and row 0 the title row; Fill writes only columns 1
    // to 3 of the other rows.
    g = new TZelGrid(this);
    g->setObjectName(QStringLiteral("g"));
    g->SetColCount(4);
    g->SetRowCount(2);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetAllowEdit(false);
    g->SetAllowSorting(false);
    g->SetAllowPaste(false);
    g->SetAllowRowInsert(false);
    g->SetAllowRowDelete(true);
    // Column 0 is left to the grid's automatic row numbering.
    g->SetAutoRowNumber(true);
    g->SetOptions(g->Options() | goRowSizing | goColSizing | goRowSelect);
    g->SetSelectColor(0xFDBEA6);
    if (Result)
        g->SetAlternatingBackColor(0xF3F3F3);
    QFont Font(QStringLiteral("Courier New"));
    Font.setPixelSize(15);
    g->setFont(Font);
    // The grid stays left-to-right in any interface language so the columns keep their order;
    // Localize sets this again after it turns the dialog's direction.
    g->setLayoutDirection(Qt::LeftToRight);
    g->Set_Col_Widths(Design_Widths);
    Fit_Col_Widths(g);

    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(0);
    L->addWidget(pnl_Tool);
    L->addWidget(g, 1);

    g->OnSelectCell = [this](QObject *, int, int ARow, bool &) { Select_Row(ARow); };
    g->OnDrawCell = [this](QObject *, int ACol, int ARow, const QRect &Rect, TGridDrawState) {
        Draw_Cell(ACol, ARow, Rect);
    };
    g->OnMouseWheelDown = [this](QObject *, Qt::KeyboardModifiers Shift, QPoint, bool &Handled) {
        Wheel(true, Shift, Handled);
    };
    g->OnMouseWheelUp = [this](QObject *, Qt::KeyboardModifiers Shift, QPoint, bool &Handled) {
        Wheel(false, Shift, Handled);
    };
    // Removing the row's slot keeps FRow_Entry indexed by grid row; every later row has moved up
    // one, so FFirst_Row no longer points at the right rows and is marked for rebuilding by
    // Sync_To_Index.
    g->AfterRowDelete = [this](QObject *, int ARow) {
        if (ARow >= 1 && size_t(ARow) < FRow_Entry.size())
            FRow_Entry.erase(FRow_Entry.begin() + ARow);
        FFirst_Row_Stale = true;
    };
    // A zoomed font widens the keyword column to keep the longest keyword whole.
    g->installEventFilter(this);
    connect(chk_Show_In_RtoL, &QCheckBox::toggled, this, [this] { g->viewport()->update(); });
    connect(bt_Find, &QPushButton::clicked, this, [this] { bt_FindClick(); });
    connect(txt_Find, &QLineEdit::returnPressed, this, [this] { bt_FindClick(); });

    // Entry indexes of another catalog mean nothing here; moved ones are numbered again.
    connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, this, [this] { Clear_Lines(); });
    connect(&Catalog_Events(), &TCatalog_Events::Entries_Changed, this, [this] { Entries_Moved(); });
}

bool TPo_Lines_View::eventFilter(QObject *Watched, QEvent *Event)
{
    // Fires after Wheel changes the grid's font, among other font changes; the event still goes on
    // to the base filter.
    if (Watched == g && Event->type() == QEvent::FontChange)
        Fit_Col_Widths(g);
    return QDialog::eventFilter(Watched, Event);
}

void TPo_Lines_View::Show()
{
    // raise brings a view that is already open to the front.
    show();
    raise();
}

void TPo_Lines_View::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Checked on every show, since the loaded catalog may have changed while the view was hidden;
    // without a Po_List the box stays hidden.
    chk_Show_In_RtoL->setVisible(Po_List && Po_List->Props.Rtl);
    Localize();
}

void TPo_Lines_View::hideEvent(QHideEvent *Event)
{
    QDialog::hideEvent(Event);
    QelUtil::Trim_Working_Set();
}

void TPo_Lines_View::Localize()
{
    // Only the dialog follows the target language's direction; the grid is put back to
    // left-to-right at once.
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    g->setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(Caption());
    g->setAccessibleName(Caption());
    lbl_Find->setText(Local_Text(QStringLiteral("Find")) + u':');
    chk_Sync->setText(Local_Text(QStringLiteral("Synchronize with the main window")));
    chk_Show_In_RtoL->setText(Local_Text(QStringLiteral("Show translation in Right to Left")));
    bt_Find->setText(Local_Text(QStringLiteral("Find")));
    // Titles differ in width from language to language, hence the refit at the end.
    g->SetCells(0, 0, Local_Text(QStringLiteral("Line No.")));
    g->SetCells(3, 0, Local_Text(QStringLiteral("Index")));
    Fit_Col_Widths(g);
}

// Lines and Indexes are parallel; lines beyond the end of Indexes get -1. Index 0 is shown only
// with Header_Index_Shown, negatives never: Indexes {-1, 0, 1, 1} without it show "", "", "1",
// "1".
void TPo_Lines_View::Fill(const QList<TPo_View_Line> &Lines, const QList<qint64> &Indexes, bool Header_Index_Shown)
{
    // The previous value is saved and restored, so a Fill during a sync does not end that sync
    // early.
    const bool Keep = Syncing;
    Syncing = true;     // filling moves the current row; the main window stays where it is
    g->SetRowCount(1);  // drops every old cell at once
    // One grid row per line plus the title row.
    g->SetRowCount(int(Lines.size()) + 1);
    g->SetDefaultRowHeight(22);
    // Slot 0 stands for the title row and keeps -1.
    FRow_Entry.assign(size_t(Lines.size()) + 1, -1);
    FFirst_Row.clear();
    FFirst_Row.reserve(Lines.size() / 4);
    // An entry's lines share one index text.
    qint64 Shown_Index = -1;
    QString Index_Text;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        const int Row = int(i) + 1;
        const qint64 Index = i < Indexes.size() ? Indexes[i] : -1;
        FRow_Entry[size_t(Row)] = Index;
        // Consecutive lines of one entry share the same index string rather than formatting it
        // again.
        if (Index != Shown_Index) {
            Shown_Index = Index;
            Index_Text = Index > 0 || (Index == 0 && Header_Index_Shown) ? QString::number(Index) : QString();
        }
        // The last column first: the row's cells are made once at their full count.
        g->SetCells(3, Row, Index_Text);
        g->SetCells(1, Row, Lines[i].Keyword);
        g->SetCells(2, Row, Lines[i].Text);
        // Rows run upward from the top, so the first row seen for an index is kept.
        if (Index >= 0 && !FFirst_Row.contains(Index))
            FFirst_Row.insert(Index, Row);
    }
    FFirst_Row_Stale = false;
    Localize();
    // Widths go back to the design before refitting, so a column that grew for a longer title can
    // narrow again.
    g->Set_Col_Widths(Design_Widths);
    Fit_Col_Widths(g);
    Syncing = Keep;
    QelUtil::Trim_Working_Set();
}

void TPo_Lines_View::Clear_Lines() { Fill({}, {}, false); }

void TPo_Lines_View::Entries_Moved()
{
    // A hidden view drops its lines instead of reloading them; its next fill comes from elsewhere.
    if (!isVisible()) {
        Clear_Lines();
        return;
    }
    // Bulk changes come in runs: one reload after the last of them.
    if (FReload_Posted)
        return;
    FReload_Posted = true;
    // The zero-delay timer runs after the current burst of signals; visibility and Po_List are
    // checked again because either may have changed by then.
    QTimer::singleShot(0, this, [this] {
        FReload_Posted = false;
        if (isVisible() && Po_List)
            Reload();
    });
}

qint64 TPo_Lines_View::Row_Entry(int Row) const
{
    // Out-of-range rows, negative ones included, give -1 instead of reading outside FRow_Entry.
    return Row >= 0 && size_t(Row) < FRow_Entry.size() ? FRow_Entry[size_t(Row)] : -1;
}

void TPo_Lines_View::Sync_To_Index(qint64 I)
{
    if (I < 1 || Row_Entry(g->Row()) == I)
        return;
    if (FFirst_Row_Stale) {
        FFirst_Row.clear();
        // Walking from the last row up makes the lowest row of each index the last one inserted,
        // so it wins: rows 3, 4 and 5 of entry 7 leave 7 at row 3.
        for (size_t R = FRow_Entry.size(); R-- > 1;)
            if (FRow_Entry[R] >= 0)
                FFirst_Row.insert(FRow_Entry[R], int(R));
        FFirst_Row_Stale = false;
    }
    const auto It = FFirst_Row.constFind(I);
    if (It == FFirst_Row.constEnd())
        return;
    if (g->Row() != It.value())
        g->SetRow(It.value());
    // The result view puts the entry's first line at the top; the source view is scrolled by
    // Follow_Entry through Scroll_To_Selected instead.
    if (FResult)
        g->SetTopRow(It.value());
}

void TPo_Lines_View::Follow_Entry(qint64 Index)
{
    // Nothing happens while a sync is already running, so a move that started here does not come
    // back.
    if (!isVisible() || Syncing || !chk_Sync->isChecked() || Row_Entry(g->Row()) == Index)
        return;
    // Syncing stays set while the row changes, so the selection callback does not call Main_Window
    // back.
    Syncing = true;
    Sync_To_Index(Index);
    if (!FResult)
        Scroll_To_Selected();
    Syncing = false;
}

void TPo_Lines_View::Scroll_To_Selected()
{
    // Row 10 gives top row 8, leaving the selected row third from the top; rows 1 to 3 leave the
    // scroll position alone.
    if (g->Row() > 3)
        g->SetTopRow(g->Row() - 2);
}

void TPo_Lines_View::Select_Row(int ARow)
{
    // Row 0 is the title row; a row equal to the current one is no move.
    if (ARow < 1 || !chk_Sync->isChecked() || ARow == g->Row())
        return;
    const qint64 I = Row_Entry(ARow);
    if (!Syncing && Po_List && I > 0 && I < Po_List->Count() && I != Current_Index) {
        Syncing = true;
        Main_Window().Goto_Entry(I);
        Syncing = false;
    }
}

void TPo_Lines_View::bt_FindClick()
{
    const QString T = txt_Find->text();
    if (T.isEmpty())
        return;
    int Start = g->Row() + 1;
    // With the last row selected, Start runs past the end and becomes 1, e.g. 10 rows and row 9
    // selected give Start 1; otherwise the loop does not wrap, and no match leaves the selection
    // where it was.
    if (Start >= g->RowCount() - 1)
        Start = 1;
    for (int R = Start; R < g->RowCount(); ++R) {
        // Keyword, text and index are searched; the line-number column is not.
        for (int C = 1; C <= 3; ++C) {
            if (g->Cells(C, R).contains(T, Qt::CaseInsensitive)) {
                g->SetRow(R);
                return;
            }
        }
    }
}

QString TPo_Lines_View::Keyword_Above(int Row) const
{
    // Continuation lines have an empty keyword, so the nearest keyword at or above the row decides
    // how the text is drawn.
    for (int R = Row; R >= 1; --R) {
        const QString K = g->Cells(1, R).trimmed();
        if (!K.isEmpty())
            return K;
    }
    return QString();
}

void TPo_Lines_View::Draw_Cell(int ACol, int ARow, const QRect &Rect)
{
    // The title row and the line-number column are left to the grid's own drawing.
    if (ARow < 1 || ACol < 1)
        return;
    TCanvas &Canvas = g->Canvas();
    Canvas.Font = g->font();
    Canvas.Font.Color = g->FontColor();
    // Rows before the first entry (-1) count as entry 0, so their text is drawn in the header
    // colour like the header entry's.
    const qint64 I = qMax<qint64>(0, Row_Entry(ARow));
    int Flags = DT_NOPREFIX;
    QRect R = Rect;
    const QString Text = g->Cells(ACol, ARow);
    if (ACol == 1 || ACol == 3) {
        Canvas.Font.setBold(ACol == 1);
        Canvas.Font.Color = ACol == 1 ? Keyword_Color : Index_Grey;
        // Keyword and index cells are inset 2 by 3 pixels, then lose 10 more pixels on the right
        // so right-aligned text stands clear of the edge.
        R.adjust(2, 3, -2, -3);
        Canvas.Fill_Rect(R);
        R.adjust(0, 0, -10, 0);
        Flags |= DT_RIGHT;
    } else {
        const QString K = Keyword_Above(ARow);
        // Order matters: in the result view obsolete lines are grey even in the header; then
        // header lines, then msgstr text in bold (right-to-left only when the catalog is and the
        // box is ticked); other text not under a msgid keyword is grey.
        if (FResult && K.contains(QLatin1String("#~"))) {
            Canvas.Font.Color = Grey;
        } else if (I == 0) {
            Canvas.Font.Color = Header_Color;
        } else if (K.contains(QLatin1String("msgstr"), Qt::CaseInsensitive)) {
            Canvas.Font.setBold(true);
            if (Po_List && Po_List->Props.Rtl && chk_Show_In_RtoL->isChecked())
                Flags |= DT_RIGHT | DT_RTLREADING;
        } else if (!K.contains(QLatin1String("msgid"), Qt::CaseInsensitive)) {
            Canvas.Font.Color = Grey;
        }
        R.adjust(2, 2, -2, -2);
        Canvas.Fill_Rect(R);
        Flags |= DT_WORDBREAK;
    }
    // A clear brush keeps Draw_Text from painting over the background Fill_Rect just drew.
    Canvas.Brush.Style = bsClear;
    Canvas.Draw_Text(Text, R, Flags);
}

void TPo_Lines_View::Wheel(bool Down, Qt::KeyboardModifiers Shift, bool &Handled)
{
    // Without Ctrl or Alt, Handled is left untouched and the wheel scrolls as usual.
    if (!(Shift & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    Handled = true;
    QFont Font = g->font();
    // pointSize is -1 for a font set in pixels, as the constructor does, so the size actually used
    // is read from QFontInfo.
    const int Points = Font.pointSize() > 0 ? Font.pointSize() : QFontInfo(Font).pointSize();
    // Zooming out stops at 6 points and zooming in at 18; setFont then raises the font change that
    // refits the columns.
    if (Down && Points >= 7)
        Font.setPointSize(Points - 1);
    else if (!Down && Points < 18)
        Font.setPointSize(Points + 1);
    g->setFont(Font);
    g->SetDefaultRowHeight(QFontMetrics(Font).height() + 10);
}
