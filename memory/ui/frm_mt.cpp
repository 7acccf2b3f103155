// The suggestion window.
#include "memory/ui/frm_mt.h"

#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "controls/canvas.h"
#include "controls/zel_grid.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/catalog_change.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"

#include <QPointer>
#include "workspace/workspace_state.h"
#include "memory/translation_memory.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Graphics;
using zelGrid::TZelGrid;

namespace {
// Column 0 holds the grid's automatic row numbers; the mark column holds "1" when ticked, and "0"
// or an empty string when not.
enum { MT_Col_Index = 1, MT_Col_Message = 2, MT_Col_Translation = 3, MT_Col_Selected = 4 };

// True when the target language's orientation is "rtl"; Localize then mirrors the window.
bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

// A ticked or empty check box centred in the cell, as the style draws one.
void Draw_Mark(TZelGrid *G, const QRect &Rect, bool Checked)
{
    QPainter *P = G->Canvas().Painter();
    // Without a painter, outside a paint, nothing is drawn.
    if (!P)
        return;
    QStyleOptionButton Box;
    Box.state = QStyle::State_Enabled | (Checked ? QStyle::State_On : QStyle::State_Off);
    const QSize Size(13, 14);
    // The 13 by 14 box is centred on the cell: a cell (0, 0, 83, 20) has centre (41, 9), so the
    // box starts at (35, 2).
    Box.rect = QRect(Rect.center() - QPoint(Size.width() / 2, Size.height() / 2), Size);
    G->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &Box, P, G);
}

// What tells two Applies of different suggestions apart, and the messages they write over.
QString Chosen_Key(const QList<TChosen_Suggestion> &Chosen)
{
    // Each suggestion gives its index, translation and forms joined by \x1f, and suggestions are
    // joined by \x1e; order counts, so the same suggestions in another order make another key.
    QStringList Key;
    for (const TChosen_Suggestion &C : Chosen)
        Key << QString::number(C.Index) + u'\x1f' + C.Text + u'\x1f' + C.Forms.join(u'\x1f');
    return Key.join(u'\x1e');
}

QList<qint64> Chosen_Messages(const QList<TChosen_Suggestion> &Chosen)
{
    QList<qint64> Messages;
    // One index for each suggestion, in the same order; the same index chosen twice appears twice.
    for (const TChosen_Suggestion &C : Chosen)
        Messages.append(C.Index);
    return Messages;
}
}

Tfrm_MT::Tfrm_MT(QWidget *Owner) : QWidget(Owner, Qt::Window)
{
    setObjectName(QStringLiteral("frm_MT"));
    resize(658, 380);
    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(0);

    pnl_Top = new QWidget(this);
    pnl_Top->setObjectName(QStringLiteral("pnl_Top"));
    pnl_Top->setFixedHeight(49);
    auto *TL = new QHBoxLayout(pnl_Top);
    btRefresh = new QPushButton(pnl_Top);
    btRefresh->setObjectName(QStringLiteral("btRefresh"));
    bt_Apply = new QPushButton(pnl_Top);
    bt_Apply->setObjectName(QStringLiteral("bt_Apply"));
    chk_Select_All = new QCheckBox(pnl_Top);
    chk_Select_All->setObjectName(QStringLiteral("chk_Select_All"));
    TL->addWidget(btRefresh);
    TL->addWidget(bt_Apply);
    TL->addSpacing(16);
    TL->addWidget(chk_Select_All);
    TL->addStretch(1);
    L->addWidget(pnl_Top);

    g = new TZelGrid(this);
    g->setObjectName(QStringLiteral("g"));
    // Five columns: the row-number column and the four listed above. Two rows: the title row and
    // one empty data row, the smallest grid, which Clear_List and Refresh also leave.
    g->SetColCount(5);
    g->SetRowCount(2);
    g->SetAutoRowNumber(true);
    g->SetAllowSorting(true);
    g->SetAllowEdit(false);
    g->SetAllowPaste(false);
    g->Set_Col_Widths({35, 64, 217, 212, 83});
    g->SetDefaultRowHeight(20);
    // A suggestion is read before it is applied: rows grow to the whole texts, measured as the
    // translations are drawn (inset and indented).
    g->SetAutoRowHeight(true);
    g->MeasureMargin = 26;
    L->addWidget(g, 1);

    pnl_Help = new QLabel(this);
    pnl_Help->setObjectName(QStringLiteral("pnl_Help"));
    pnl_Help->setFixedHeight(24);
    QPalette Grey = pnl_Help->palette();
    Grey.setColor(QPalette::WindowText, Qt::gray);
    pnl_Help->setPalette(Grey);
    L->addWidget(pnl_Help);

    pop = new QMenu(this);
    pop->setObjectName(QStringLiteral("pop"));
    mnu_Locate = pop->addAction(QString());
    mnu_Locate->setObjectName(QStringLiteral("mnu_Locate"));
    mnu_Apply = pop->addAction(QString());
    mnu_Apply->setObjectName(QStringLiteral("mnu_Apply"));

    connect(btRefresh, &QPushButton::clicked, this, [this] { Refresh(); });
    // Applying stores translations in the open catalog: the suggestions chosen at the click, into
    // their messages as they were then; the pop-up's Apply is kept by the message it applies to.
    Connect_Catalog_Change(bt_Apply, [Self = QPointer<Tfrm_MT>(this)] {
        // This runs at the click, while the window exists; the action closure holds only a
        // QPointer, so it does nothing if the window is destroyed before it runs.
        const QList<TChosen_Suggestion> Chosen = Self->Chosen(Self->Selected_Rows());
        return TCatalog_Change{[Self, Chosen] {
                                   if (Self)
                                       Self->Apply_Chosen(Chosen);
                               },
                               {},
                               Chosen_Key(Chosen),
                               Chosen_Messages(Chosen)};
    });
    connect(chk_Select_All, &QCheckBox::clicked, this, [this](bool On) { Select_All(On); });
    connect(mnu_Locate, &QAction::triggered, this, [this] { Locate_Row(Pop_Row); });
    Connect_Catalog_Change(mnu_Apply, [this] {
        // Pop_Row is the row last right-clicked; when it no longer names its message, Chosen is
        // empty and an empty change is returned.
        const QList<TChosen_Suggestion> Chosen = this->Chosen({Pop_Row});
        if (Chosen.isEmpty())
            return TCatalog_Change{};
        return TCatalog_Change{[Self = QPointer<Tfrm_MT>(this), One = Chosen.first()] {
                                   if (Self)
                                       Self->Apply_One(One);
                               },
                               QString::number(Chosen.first().Index), Chosen_Key(Chosen), Chosen_Messages(Chosen)};
    });
    g->OnMouseDown = [this](QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
        gMouseDown(Button, X, Y);
    };
    g->OnDblClick = [this](QObject *) {
        // Row_Entry gives 0 for a row whose message has moved or gone, and then the double-click
        // does nothing.
        if (const qint64 Index = Row_Entry(g->Row()); Index > 0)
            Main_Window().Goto_Entry(Index);
    };
    // Source texts read left to right, as in the editors; translations are drawn below in the
    // catalog's direction.
    g->Cell_Direction = [](int ACol, int) {
        // Other columns keep the grid's automatic direction.
        return ACol == MT_Col_Message       ? Qt::LeftToRight
               : ACol == MT_Col_Translation ? Translation_Direction()
                                            : Qt::LayoutDirectionAuto;
    };
    g->OnDrawCell = [this](QObject *, int ACol, int ARow, const QRect &Rect, zelGrid::TGridDrawState) {
        // Row 0 is the title row; only the mark and translation cells are drawn here, and the
        // others are left to the grid.
        if (ARow < 1)
            return;
        TCanvas &Canvas = g->Canvas();
        if (ACol == MT_Col_Selected) {
            Canvas.Brush = {clWhite, bsSolid};
            Canvas.Fill_Rect(Rect);
            Draw_Mark(g, Rect, g->Cells(ACol, ARow) == QLatin1String("1"));
        } else if (ACol == MT_Col_Translation) {
            // The translation goes on white, inset 2 pixels on each side, in navy, drawn right to
            // left when the catalog's direction is right to left.
            const QRect R = Rect.adjusted(2, 2, -2, -2);
            Canvas.Brush = {clWhite, bsSolid};
            Canvas.Fill_Rect(R);
            Canvas.Brush.Style = bsClear;
            Canvas.Font.Color = clNavy;
            Canvas.Draw_Cell_Text(g->Cells(ACol, ARow), R, Translation_Direction() == Qt::RightToLeft, 20);
        }
    };
    // The rows hold entry indexes of the catalog they were computed for.
    connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, this, [this] { Clear_List(); });
    // Titles and an empty grid are in place before the first show.
    Localize();
    Clear_List();
}

void Tfrm_MT::Show()
{
    show();
    raise();
}

void Tfrm_MT::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    // Only a show the program asks for clears the list, so restoring a minimized window keeps it;
    // after such a show the user must Refresh.
    if (!Event->spontaneous())
        Form_Show();
}

void Tfrm_MT::Form_Show()
{
    Localize();
    Clear_List();
}

void Tfrm_MT::Localize()
{
    setLayoutDirection(Rtl_Interface() ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Translation Suggestion")));
    // The grid's accessible name copies the title, so it is set after the title.
    g->setAccessibleName(windowTitle());
    bt_Apply->setText(Local_Text(QStringLiteral("Apply selected")));
    btRefresh->setText(Local_Text(QStringLiteral("Refresh")));
    chk_Select_All->setText(Local_Text(QStringLiteral("Select all")));
    pnl_Help->setText(QStringLiteral("  ") +
                      Local_Text(QStringLiteral("Double-click to locate, Right-click for pop-up menu")));
    mnu_Apply->setText(Local_Text(QStringLiteral("Apply")));
    mnu_Locate->setText(Local_Text(QStringLiteral("Locate")));
    // The first title is empty because column 0 holds only row numbers.
    g->Set_Titles({QString(), Local_Text(QStringLiteral("Index")), Local_Text(QStringLiteral("Message")),
                   Local_Text(QStringLiteral("Translation")), Local_Text(QStringLiteral("Selected"))});
}

void Tfrm_MT::Clear_List()
{
    // With Suggestion_List empty, Row_Entry and Chosen treat every row as gone.
    Suggestion_List.clear();
    g->Clear_Cells();
    g->SetRowCount(2);
}

void Tfrm_MT::Refresh()
{
    g->Clear_Cells();
    g->SetRowCount(2);
    // Only when no memory is loaded but the options name one: a file that Options_TM_File finds is
    // activated without a question; otherwise the user is asked.
    if (!TM_Catalog && !Options.TM.Active_TM.Path.isEmpty()) {
        if (const QString File = Options_TM_File(); !File.isEmpty()) {
            Main_Window().Activate_TM(File);
        } else {
            const int Answer = Ask_Yes_No_Over(
                this,
                Local_Text(QStringLiteral(
                    "No active translation memory loaded.|Do you want to load a translation memory now?")),
                Local_Text(QStringLiteral("Translation memory")), Localization.Is_Rtl);
            if (Answer != uMsgBox::IDYES) {
                // The question was this window's: the user goes on here.
                raise();
                activateWindow();
                return;
            }
            // After the dialog the suggestions are computed whether or not a memory got loaded.
            Main_Window().Load_TM_From_Dialog();
        }
    }
    {
        // The busy cursor lasts only for the computation, so the message that follows appears with
        // the normal cursor.
        const TBusy_Cursor Wait;
        // Without an open catalog the list is empty, and the user is told that no suggestions were
        // found.
        if (Po_List)
            Suggestion_List = Compute_Suggestions(*Po_List, TM_Catalog.get());
        else
            Suggestion_List.clear();
    }
    if (Suggestion_List.isEmpty()) {
        Show_Info(Local_Text(QStringLiteral("No suggestions found")) + u'.');
        return;
    }
    // One row for each suggestion plus the title row: 3 suggestions give rows 0 to 3. The mark
    // cells start empty, which counts as unticked.
    g->SetRowCount(int(Suggestion_List.size()) + 1);
    for (qsizetype k = 0; k < Suggestion_List.size(); ++k) {
        const TSuggestion &S = Suggestion_List[k];
        const int Row = int(k) + 1;
        g->SetCells(MT_Col_Index, Row, QString::number(S.Index));
        g->SetCells(MT_Col_Message, Row, S.MsgId);
        g->SetCells(MT_Col_Translation, Row, S.MsgStr);
        g->SetCells(MT_Col_Selected, Row, QString());
    }
    // No row is marked after a refresh, so Select all is unticked too.
    chk_Select_All->setChecked(false);
}

qint64 Tfrm_MT::Row_Entry(int Row) const
{
    if (Row < 1 || Row >= g->RowCount() || !Po_List || Suggestion_List.isEmpty())
        return 0;
    // Only indexes from 1 to Count() - 1 are accepted.
    const qint64 Index = QelUtil::Str_To_Int_Def(g->Cells(MT_Col_Index, Row));
    if (Index < 1 || Index >= Po_List->Count())
        return 0;
    // Entries removed or inserted since the refresh move the others: the row must still name
    // the message it was computed for.
    if (MsgId_Text(Po_List->Entry(Index)) != g->Cells(MT_Col_Message, Row))
        return 0;
    return Index;
}

QList<int> Tfrm_MT::Selected_Rows() const
{
    QList<int> Rows;
    // Rows are read top to bottom in the grid's current order, which sorting may have changed.
    for (int Row = 1; Row < g->RowCount(); ++Row)
        if (g->Cells(MT_Col_Selected, Row) == QLatin1String("1"))
            Rows.append(Row);
    return Rows;
}

QList<TChosen_Suggestion> Tfrm_MT::Chosen(const QList<int> &Rows) const
{
    QList<TChosen_Suggestion> Chosen;
    if (Suggestion_List.isEmpty())
        return Chosen;
    for (const int Row : Rows) {
        const qint64 Index = Row_Entry(Row);
        if (Index < 1)
            continue;
        const QString Text = g->Cells(MT_Col_Translation, Row);
        // The list is in entry order, one suggestion an entry; the grid may be sorted otherwise.
        const auto Found = std::lower_bound(Suggestion_List.cbegin(), Suggestion_List.cend(), Index,
                                            [](const TSuggestion &S, qint64 I) { return S.Index < I; });
        const QStringList Forms = Found != Suggestion_List.cend() && Found->Index == Index && Found->MsgStr == Text
                                      ? Found->Forms
                                      : QStringList();
        Chosen.append({Index, g->Cells(MT_Col_Message, Row), Text, Forms});
    }
    return Chosen;
}

bool Tfrm_MT::Store(const TChosen_Suggestion &C)
{
    // Entries removed or inserted since the click move the others: the suggestion goes only to the
    // message it was chosen for.
    if (!Po_List || C.Index < 1 || C.Index >= Po_List->Count() || MsgId_Text(Po_List->Entry(C.Index)) != C.MsgId)
        return false;
    // The number of plural forms comes from the catalog's header.
    Apply_Suggestion(Po_List->Entry(C.Index), C.Text, C.Forms, Header_NPlurals(*Po_List));
    // The main grid redraws only that entry's translation cell.
    Main_Window().Refresh_Grid_Translation_Cell(C.Index);
    return true;
}

void Tfrm_MT::Apply_Row(int Row)
{
    if (const QList<TChosen_Suggestion> One = Chosen({Row}); !One.isEmpty())
        Apply_One(One.first());
}

void Tfrm_MT::Apply_One(const TChosen_Suggestion &C)
{
    // The main grid row is looked up before the store; 0 or less means the entry has no row there.
    const qint64 Main_Row = Main_Window().Grid_Row_Of_Entry(C.Index);
    if (!Store(C))
        return;
    // Unlike Apply_Chosen, this refreshes the catalog state for one suggestion and reports the
    // single changed entry.
    Po_List->Set_Modified(true);
    Po_List->Compute_Statistics();
    Main_Window().Update_Status_Bar();
    emit Catalog_Events().Entry_Changed(C.Index);
    // If the entry's row is the main grid's current one, the entry is shown again; otherwise the
    // main grid moves to that row.
    if (Main_Window().Exists() && Main_Row > 0 && Main_Row == Main_Window().Grid_Row())
        Main_Window().Show_Entry(C.Index);
    else if (Main_Row > 0)
        Main_Window().Select_Grid_Row(Main_Row);
}

int Tfrm_MT::Apply_Selected() { return Apply_Chosen(Chosen(Selected_Rows())); }

int Tfrm_MT::Apply_Chosen(const QList<TChosen_Suggestion> &Chosen)
{
    if (!Po_List)
        return 0;
    int Applied = 0;
    // Records whether the main window's current entry got a translation, so that it is shown again
    // once, after the whole batch.
    bool Current_Changed = false;
    for (const TChosen_Suggestion &C : Chosen)
        if (Store(C)) {
            ++Applied;
            Current_Changed = Current_Changed || C.Index == Current_Index;
        }
    // When nothing was stored, the catalog is not marked modified and no event is sent.
    if (Applied == 0)
        return 0;
    // One refresh of the caption, the statistics and the windows for the whole batch.
    Po_List->Set_Modified(true);
    Po_List->Compute_Statistics();
    Main_Window().Update_Status_Bar();
    emit Catalog_Events().Entries_Changed();
    if (Current_Changed)
        Main_Window().Show_Entry(Current_Index);
    return Applied;
}

void Tfrm_MT::Locate_Row(int Row)
{
    const qint64 Index = Row_Entry(Row);
    // A row whose message moved or disappeared locates nothing.
    if (Index < 1)
        return;
    const qint64 Main_Row = Main_Window().Grid_Row_Of_Entry(Index);
    if (Main_Row > 0)
        Main_Window().Select_Grid_Row(Main_Row);
}

void Tfrm_MT::Select_All(bool Value)
{
    // The box is set here as well, so a direct call shows the same state as a click.
    chk_Select_All->setChecked(Value);
    for (int Row = 1; Row < g->RowCount(); ++Row)
        g->SetCells(MT_Col_Selected, Row, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void Tfrm_MT::Toggle_Mark(int Row)
{
    // The title row and rows past the end are ignored.
    if (Row < 1 || Row >= g->RowCount())
        return;
    // Any value other than "1", including an empty cell, becomes "1".
    g->SetCells(MT_Col_Selected, Row,
                g->Cells(MT_Col_Selected, Row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

void Tfrm_MT::gMouseDown(Qt::MouseButton Button, int X, int Y)
{
    const zelGrid::TGridCoord Cell = g->MouseCoord(X, Y);
    // A left click in the mark column of a data row toggles its mark; a right click on any data
    // row remembers the row and opens the pop-up at the cursor.
    if (Button == Qt::LeftButton && Cell.Y >= 1 && Cell.X == MT_Col_Selected) {
        Toggle_Mark(Cell.Y);
    } else if (Button == Qt::RightButton && Cell.Y >= 1) {
        Pop_Row = Cell.Y;
        pop->popup(QCursor::pos());
    }
}
