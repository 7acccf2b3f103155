// The main grid's and the suggestion grid's event handlers.
#include "mainwindow/grid_events.h"

#include "catalog/checks.h"
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "controls/grid_editor.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/catalog_commands.h"
#include "mainwindow/cell_style.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/frm_tip_window.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_state.h"
#include "mainwindow/navigation.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/suggestions.h"
#include "mainwindow/translation_edit.h"
#include "mainwindow/view_filter.h"
#include "workspace/catalog_events.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Graphics;
using zelGrid::TGridDrawState;

namespace {
// Also sets the hover zone in gMouseMove, so changing it moves the drawn pictures and the area
// that shows their tips together.
constexpr int Picture_Place = 20;  // pixels reserved before a text for its note picture
// gDragDrop recounts the catalog's statistics after a drop only when the catalog has fewer entries
// than this.
constexpr qint64 Recount_Limit = 50000;

// Null until the main form and its grid exist; every handler below checks the result before use.
TZelGrid *Grid() { return frm_main ? frm_main->g : nullptr; }

// The live message of a grid row, or null.
TPoEntry *Row_Entry(qint64 Row)
{
    // Row 0 is the header row, so it never maps to a message.
    if (!Po_List || Row < 1)
        return nullptr;
    const qint64 Index = Entry_Index_Of_Row(Row);
    // Index 0 is never returned, matching the handlers that treat a catalog with Count() below 2
    // as having no messages.
    return Index >= 1 && Index < Po_List->Count() ? &Po_List->Entry(Index) : nullptr;
}

// Runs on every cell selection, so an editor never stays open on the row being left; gSelectCell
// turns editing back on per column afterwards.
void Editing_Off(TZelGrid *G)
{
    G->SetOptions(G->Options() & ~unsigned(zelGrid::goEditing));
    G->SetEditorMode(false);
    G->SetAllowEdit(false);
    if (G->Editor() && G->Editor()->isVisible())
        G->Editor()->hide();
}

// The picture drawn at (X, Y) in a 16-pixel square.
void Draw_Picture(TCanvas &Canvas, TCell_Picture Picture, int X, int Y)
{
    // Brush and pen are restored at the end, so the caller gets the canvas back as it was.
    const TBrush Keep_Brush = Canvas.Brush;
    const TPen Keep_Pen = Canvas.Pen;
    // Draws a note sheet with corners (X+2, Y+1) and (X+14, Y+15), ruled by three lines at Y+5,
    // Y+8 and Y+11 running from X+4 to X+12.
    auto Note = [&](TColor Paper, TColor Edge) {
        Canvas.Brush = {Paper, bsSolid};
        Canvas.Pen = {Edge, 1, psSolid};
        Canvas.Rectangle(Graphics::Rect(X + 2, Y + 1, X + 14, Y + 15));
        for (int Line = Y + 5; Line <= Y + 11; Line += 3) {
            Canvas.Move_To(X + 4, Line);
            Canvas.Line_To(X + 12, Line);
        }
    };
    switch (Picture) {
    case Pic_Note_Yellow:
        Note(0x80FFFF, 0x0080C0);
        break;
    case Pic_Note_Blue:
        Note(0xFFC080, 0x800000);
        break;
    case Pic_Note_Blue_Light:
        Note(0xFFF0E0, 0xC08080);
        break;
    // Drawn with the same colors as Pic_Note_Blue; only the flag that asks for it differs.
    case Pic_Context_Note:
        Note(0xFFC080, 0x800000);
        break;
    // A two-pixel tick from (X+1, Y+7) down to (X+4, Y+11), then up to (X+9, Y+2).
    case Pic_Approved:
        Canvas.Pen = {0x008000, 2, psSolid};
        Canvas.Move_To(X + 1, Y + 7);
        Canvas.Line_To(X + 4, Y + 11);
        Canvas.Line_To(X + 9, Y + 2);
        break;
    // A cross of two strokes in the box from (X+1, Y+2) to (X+8, Y+10).
    case Pic_Rejected:
        Canvas.Pen = {0x0000FF, 2, psSolid};
        Canvas.Move_To(X + 1, Y + 2);
        Canvas.Line_To(X + 8, Y + 10);
        Canvas.Move_To(X + 8, Y + 2);
        Canvas.Line_To(X + 1, Y + 10);
        break;
    // Any other picture value draws nothing.
    default:
        break;
    }
    Canvas.Brush = Keep_Brush;
    Canvas.Pen = Keep_Pen;
}

// Checked in this order, so column 0 is always the row header and the Index column wins over any
// later match; gDrawCell paints nothing for Other.
TCell_Column Column_Kind(int ACol, qint64 Index_Col)
{
    if (ACol == 0)
        return TCell_Column::Row_Header;
    if (ACol == Index_Col)
        return TCell_Column::Index;
    if (ACol == Grid_Col_Source())
        return TCell_Column::Source;
    if (ACol == Grid_Col_Translation())
        return TCell_Column::Translation;
    return TCell_Column::Other;
}

// The two marks are independent: the selected mark fills a white box inset 2 pixels with the row
// number right-aligned and framed, and the bookmark slot number is then written over its top-left
// corner.
void Paint_Row_Header(TZelGrid *G, TCanvas &Canvas, int ARow, const QRect &Rect, const TCell_Style &S, qint64 Slot)
{
    const int L = Rect.left(), T = Rect.top(), R = Rect_Right(Rect), B = Rect_Bottom(Rect);
    if (S.Selected_Mark) {
        const QRect Inner = Graphics::Rect(L + 2, T + 2, R - 2, B - 2);
        Canvas.Brush = {clWhite, bsSolid};
        Canvas.Fill_Rect(Inner);
        Canvas.Font = G->RowHeaderFont();
        Canvas.Font.setBold(false);
        QRect Text_Rect = Graphics::Rect(L + 3, T + 1, R - 3, B);
        Canvas.Brush.Style = bsClear;
        Canvas.Draw_Text(QString::number(ARow), Text_Rect, DT_RIGHT | DT_NOPREFIX);
        Canvas.Pen = {Cell_Colors::Selected_Frame, 1, psSolid};
        Canvas.Frame_Rect(Inner);
    }
    if (S.Bookmark_Mark) {
        Canvas.Font.setBold(true);
        Canvas.Font.Color = clWhite;
        Canvas.Brush = {Cell_Colors::Bookmark_Back, bsSolid};
        Canvas.Text_Out(L + 1, T, QString::number(Slot));
    }
}

// Example: with Rect.left() 0, S.Margin 1 and S.Text_Left 20, the fill starts at 1, the text inset
// at 3 and the text itself at 23; the text rectangle is also shifted down 1 pixel.
void Paint_Text_Cell(TCanvas &Canvas, const QString &Text, const QRect &Rect, const TCell_Style &S, bool Rtl,
                     bool Translation)
{
    if (S.Bold)
        Canvas.Font.setBold(true);
    else
        Canvas.Font.setBold(false);
    if (S.Set_Font_Color)
        Canvas.Font.Color = S.Font_Color;
    QRect Fill = Rect.adjusted(S.Margin, S.Margin, -S.Margin, -S.Margin);
    Canvas.Brush = {S.Back, bsSolid};
    Canvas.Fill_Rect(Fill);
    QRect Text_Rect = Fill.adjusted(2, 2, -2, -2).translated(0, 1);
    Text_Rect.setLeft(Text_Rect.left() + S.Text_Left);
    Text_Rect.setRight(Text_Rect.right() - S.Text_Right);
    // Kept before Draw_Text because Draw_Text takes the rectangle as an in-out argument
    // (DT_CALCRECT writes back into it); the pictures are placed from the rectangle as laid out.
    const QRect Placed = Text_Rect;
    Canvas.Brush.Style = bsClear;
    Canvas.Draw_Text(Text, Text_Rect, S.Text_Flags);
    if (Translation) {
        if (S.Pictures & Pic_Note_Yellow)
            Draw_Picture(Canvas, Pic_Note_Yellow,
                         Rtl ? Rect_Right(Placed) + 10 - Picture_Place / 2 : Placed.left() - Picture_Place,
                         Placed.top());
        return;
    }
    // Source pictures stack leftwards in the fixed order of the list, each one 20 pixels further
    // left: with Blue and Context notes set and text at 43, Blue is drawn at 23 and Context at 3.
    int X = Placed.left();
    for (const TCell_Picture P : {Pic_Note_Blue, Pic_Note_Blue_Light, Pic_Context_Note}) {
        if (S.Pictures & P) {
            X -= Picture_Place;
            Draw_Picture(Canvas, P, X, Placed.top());
        }
    }
}

void Show_Deferred_Warning(const QString &Text)
{
    // Never modal inside the selection: the row change finishes first.
    QTimer::singleShot(0, [Text] { Show_Warning(Text); });
}

// Each of the two viewer windows follows the entry only if it exists.
void Sync_Views(qint64 Index)
{
    if (frm_View_Result)
        frm_View_Result->Follow_Entry(Index);
    if (frm_View_Source)
        frm_View_Source->Follow_Entry(Index);
}

void Zoom_Grid(TZelGrid *G, int Step)
{
    QFont F = G->font();
    const int Size = F.pointSize();
    // Shrinking stops once the size is below 7 and growing stops at 18: 7 - 1 gives 6, which then
    // refuses to shrink; 17 + 1 gives 18, which then refuses to grow.
    if ((Step < 0 && Size < 7) || (Step > 0 && Size >= 18))
        return;
    F.setPointSize(Size + Step);
    G->setFont(F);
    // The default row height follows the new font: the height of one line of text plus 10 pixels.
    G->SetDefaultRowHeight(G->Canvas().Text_Height(QStringLiteral("|")) + 10);
}

// gDblClick receives no coordinates, so it reads the column from here.
QPoint Last_Press;  // where the last press in the main grid was, for the double-click
}

QString Insert_Suggestion(const QString &Text, int Caret, const QString &Suggestion, int &New_Caret)
{
    // The caret is clamped into the text: -3 becomes 0, and 99 in a ten-character text becomes 10.
    const int At = qBound(0, Caret, int(Text.size()));
    const QString Before = uCommon::Trim_Text(Text.left(At));
    const QString After = uCommon::Trim_Text(Text.mid(At));
    // The caret is set to the length of the trimmed text before it plus the suggestion, so it
    // lands just after the inserted suggestion.
    New_Caret = int(uCommon::Trim_Text(Before + u' ' + Suggestion).size());
    return uCommon::Trim_Text(Before + u' ' + Suggestion + u' ' + After);
}

QString Current_Suggestion()
{
    if (!frm_main || !frm_main->g_Sug)
        return {};
    const TZelGrid *S = frm_main->g_Sug;
    // Empty when there is no suggestion grid, fewer than two columns, or a current row outside 1
    // to RowCount() - 1; otherwise column 1 of the current row.
    return S->ColCount() > 1 && S->Row() >= 1 && S->Row() < S->RowCount() ? S->Cells(1, S->Row()) : QString();
}

QString Source_Note_Text(const TPoEntry &Entry)
{
    // Extracted comments win: each line is followed by CR LF.
    if (!Entry.Extracted->isEmpty()) {
        QString Text;
        for (const QString &Line : Entry.Extracted)
            Text += Line + QStringLiteral("\r\n");
        return Text;
    }
    // Otherwise the msgid from its fourth character, cut before the first backslash-n pair of
    // characters as stored in the escaped value (not a line break), then ended with CR.
    QString Value = Entry.Msgid.Value.mid(3);
    const qsizetype Cut = Value.indexOf(QLatin1String("\\n"));
    if (Cut >= 0)
        Value.truncate(Cut);
    return Value + u'\r';
}

void gSelectCell(QObject *, int ACol, int ARow, bool &)
{
    TZelGrid *G = Grid();
    // Selections made while the grid is being refilled are ignored.
    if (Grid_Rebuilding || !G)
        return;
    Editing_Off(G);
    if (!Po_List || Po_List->Count() < 2 || ARow == 0)
        return;
    Tfrm_main *F = frm_main;
    // Only leaving another row validates: Current_Index still names the entry being left, because
    // Select_Grid_Row has not run yet.
    if (ARow != G->Row()) {
        if (Current_Index > 0 && Current_Index < Po_List->Count()) {
            TPoEntry &Left = Po_List->Entry(Current_Index);
            if (Left.Edited && Options.Text_Formatting_Check) {
                Validate_Entry(Left);
                if (Options.Show_Error_Message && Warn_Pending) {
                    const QString Warning = uCommon::Trim_Text(Left.Error->Warning_Text);
                    if (!Warning.isEmpty())
                        Show_Deferred_Warning(Warning);
                }
                // Cleared after each validation of an edited entry, whether or not a warning was
                // shown, so one warning is shown at most once.
                Warn_Pending = false;
            }
        }
        Select_Grid_Row(ARow);
        // After Select_Grid_Row the viewers follow Current_Index, checked again against the
        // catalog's range.
        if (Po_List && Current_Index > 0 && Current_Index < Po_List->Count())
            Sync_Views(Current_Index);
        // Memory suggestions are looked up only when the candidates panel is not collapsed, the
        // suggestion panel is visible and enabled, and the enable box is checked; the same four
        // conditions apply after a catalog is replaced.
        if (!F->clpCandidates->Collapse() && F->pnl_Suggestions->isVisible() && F->pnl_Suggestions->isEnabled() &&
            F->chk_Enable_Sugg->isChecked())
            Lookup_TM_Suggestions();
    } else if (Entry_Index_Of_Row(ARow) != Current_Index) {
        // The same row after a refill shows another entry (or none yet): show it.
        Select_Grid_Row(ARow);
    }
    // With no current entry, or an obsolete one, editing stays off as Editing_Off left it.
    if (!Po_List || Current_Index < 1 || Current_Index >= Po_List->Count() || Po_List->Entry(Current_Index).Obsolete)
        return;
    // The translation cell gets a writable editor in the catalog's direction and no popup menu.
    if (ACol == Grid_Col_Translation()) {
        G->Editor()->SetPopupMenu(nullptr);
        G->Editor()->setReadOnly(false);
        G->SetAllowEdit(true);
        G->Editor()->setLayoutDirection(Po_List->Props.Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    } else if (ACol == Grid_Col_Source()) {
        // The source cell opens read-only with the segment menu only when a document name is known
        // (Source_Text_File, else the X-Original header) and Is_Not_Po_File accepts it; otherwise
        // it gets no editor.
        QString Document = Po_List->Source_Text_File;
        if (uCommon::Is_Blank(Document))
            Document = Po_List->Header_Extra_Value(QStringLiteral("X-Original"));
        if (!uCommon::Is_Blank(Document) && Is_Not_Po_File(Document)) {
            G->Editor()->SetPopupMenu(F->pop_Segment);
            G->Editor()->setReadOnly(true);
            G->SetAllowEdit(true);
        } else {
            G->SetAllowEdit(false);
        }
    }
}

void gDrawCell(QObject *, int ACol, int ARow, const QRect &Rect, TGridDrawState State)
{
    TZelGrid *G = Grid();
    // The header row and catalogs without messages are not painted here.
    if (ARow == 0 || Grid_Rebuilding || !G || !Po_List || Po_List->Count() < 2)
        return;
    const qint64 Index_Col = Grid_Col_Index();
    if (Index_Col < 0)
        return;
    // The row's key, not its Index cell's text: painting must not parse a cell per row.
    const qint64 Index = Entry_Index_Of_Row(ARow);
    if (Index < 1 || Index >= Po_List->Count())
        return;
    const TPoEntry &Entry = Po_List->Entry(Index);
    TCanvas &Canvas = G->Canvas();
    // The cell's state is gathered so that Cell_Style turns it and the entry into colors, margins,
    // text flags and picture bits; when S.Paint is false nothing is drawn.
    TCell_Input In;
    In.Column = Column_Kind(ACol, Index_Col);
    In.Focused = State & zelGrid::gdFocused;
    In.Selected = State & zelGrid::gdSelected;
    In.Rtl = Po_List->Props.Rtl;
    In.Loaded = Loaded_Flag;
    In.Bookmark_Slot = Bookmark_Slot_Of(Index);
    // Taken from the canvas before any painting here changes the brush.
    In.Base_Back = Canvas.Brush.Color;
    In.Select_Color = G->SelectColor();
    const TCell_Style S = Cell_Style(Entry, In);
    if (!S.Paint)
        return;
    // What the cell can show of its text, never a long text whole.
    const QString Text = G->Shown_Cell(ACol, ARow, Rect.size());
    switch (In.Column) {
    case TCell_Column::Row_Header:
        Paint_Row_Header(G, Canvas, ARow, Rect, S, In.Bookmark_Slot);
        return;  // the grid draws no focus on the row header
    case TCell_Column::Index: {
        Canvas.Font.setBold(false);
        // Inset 2 pixels, then moved 2 right and 1 down; both review pictures go 10 pixels left of
        // the cell's right edge, in the same place.
        QRect R = Rect.adjusted(2, 2, -2, -2).translated(2, 1);
        Canvas.Brush = {S.Back, bsSolid};
        Canvas.Fill_Rect(R);
        Canvas.Brush.Style = bsClear;
        QRect Text_Rect = R;
        Canvas.Draw_Text(Text, Text_Rect, S.Text_Flags);
        if (S.Pictures & Pic_Approved)
            Draw_Picture(Canvas, Pic_Approved, Rect_Right(Rect) - 10, R.top());
        if (S.Pictures & Pic_Rejected)
            Draw_Picture(Canvas, Pic_Rejected, Rect_Right(Rect) - 10, R.top());
        break;
    }
    case TCell_Column::Source:
        Paint_Text_Cell(Canvas, Text, Rect, S, false, false);
        break;
    case TCell_Column::Translation:
        Paint_Text_Cell(Canvas, Text, Rect, S, In.Rtl, true);
        break;
    case TCell_Column::Other:
        return;
    }
    // Drawn after the content so the frame sits on top, and left out while the editor covers the
    // cell.
    if ((State & zelGrid::gdFocused) && !(G->Editor() && G->Editor()->isVisible()))
        G->Draw_Focus_Frame(ACol, ARow);
}

// A tip shows only while the mouse is over a note picture's zone; every other position hides it,
// since Shown stays false.
void gMouseMove(QObject *, Qt::KeyboardModifiers, int X, int Y)
{
    TZelGrid *G = Grid();
    if (Grid_Rebuilding || !G)
        return;
    bool Shown = false;
    const int Col = G->Col_At_Pos(X, Y);
    const int Row = G->Row_At_Pos(X, Y);
    const TPoEntry *Entry = Po_List && Po_List->Count() > 1 && Col >= 1 && Row >= 1 ? Row_Entry(Row) : nullptr;
    if (Entry) {
        const QRect Cell = G->CellRect(Col, Row);
        const bool Rtl = Po_List->Props.Rtl;
        const QPoint Screen = G->mapToGlobal(QPoint(X, Y));
        // Strict comparisons leave out the cell's top and bottom border pixels.
        const bool Inside_Rows = Y > Cell.top() && Y < Rect_Bottom(Cell);
        const QString Comments = uCommon::Trim_Text(Entry->Comments.join(QStringLiteral("\r\n")));
        if (Col == Grid_Col_Translation() && !Comments.isEmpty()) {
            // With Cell.left() at 100, left to right shows the tip for X from 101 to 119; right to
            // left, the zone is the last 20 pixels before the right edge.
            const bool In_Zone = Rtl ? X > Rect_Right(Cell) - Picture_Place && X < Rect_Right(Cell)
                                     : X > Cell.left() && X < Cell.left() + Picture_Place;
            if (In_Zone && Inside_Rows) {
                Show_Tip_Window(Comments, Screen.x(), Screen.y(), Rtl);
                Shown = true;
            }
        } else if (Col == Grid_Col_Source() &&
                   (!Entry->Extracted->isEmpty() || Message_Text(Entry->Msgid).contains(QLatin1String("_:")))) {
            if (X > Cell.left() && X < Cell.left() + Picture_Place && Inside_Rows) {
                Show_Tip_Window(Source_Note_Text(*Entry), Screen.x(), Screen.y(),
                                Source_Direction() == Qt::RightToLeft);
                Shown = true;
            }
        }
    }
    if (!Shown)
        Hide_Tip_Window();
}

void gMouseDown(QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    TZelGrid *G = Grid();
    if (!G || !Po_List)
        return;
    // Recorded for every press once a grid and catalog exist, before any early return below.
    Last_Press = QPoint(X, Y);
    // Any press closes an open editor first.
    if (G->EditorMode() || (G->Editor() && G->Editor()->isVisible())) {
        G->SetOptions(G->Options() & ~unsigned(zelGrid::goEditing));
        G->SetEditorMode(false);
        if (G->Editor())
            G->Editor()->hide();
    }
    const int Col = G->Col_At_Pos(X, Y);
    const int Row = G->Row_At_Pos(X, Y);
    const qint64 Index = Row >= 1 ? Entry_Index_Of_Row(Row) : -1;
    // On the row header, Ctrl toggles a bookmark: the entry's own slot if it has one, else a free
    // slot, and nothing when no slot is free. A plain left click toggles the selection mark and
    // repaints the row.
    if (Col == 0 && Row >= 1 && Index >= 1) {
        if (Shift & Qt::ControlModifier) {
            const qint64 Slot = Bookmark_Slot_Of(Index);
            if (Slot >= 0) {
                Toggle_Bookmark(Slot, Index);
            } else {
                const qint64 Free = Free_Bookmark_Slot();
                if (Free >= 0)
                    Toggle_Bookmark(Free, Index);
            }
            return;
        }
        if (Button == Qt::LeftButton) {
            Toggle_Selected(Index);
            G->Refresh_Row(Row);
            return;
        }
    }
    // Alt wins over Ctrl: Alt toggles fuzzy, Ctrl alone starts a drag.
    if (Shift & Qt::AltModifier)
        Toggle_Fuzzy();
    else if (Shift & Qt::ControlModifier)
        G->BeginDrag(true, 0);
}

void gMouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers Shift, int, int)
{
    // The drag ends only if Ctrl is still held when the button is released.
    if (TZelGrid *G = Grid(); G && (Shift & Qt::ControlModifier))
        G->EndDrag(true);
}

void gDblClick(QObject *)
{
    TZelGrid *G = Grid();
    if (!G)
        return;
    const int Col = G->Col_At_Pos(Last_Press.x(), Last_Press.y());
    if (Col <= 0)
        return;
    // The Index column opens the go-to dialog with false, the Line column with true.
    if (Col == Grid_Col_Index()) {
        Show_GoTo_Dialog(false);
    } else if (Col == Grid_Col_Line()) {
        Show_GoTo_Dialog(true);
    } else {
        const int Row = G->Row();
        // Other columns toggle the current row: at or below the default height it grows to fit its
        // text, otherwise it goes back to the default height.
        if (G->RowHeights(Row) <= G->DefaultRowHeight())
            G->Adjust_Row_Height(Row, true);
        else
            G->SetRowHeights(Row, G->DefaultRowHeight());
    }
}

void gDragOver(QObject *, QObject *Source, int X, int Y, zelGrid::TDragState, bool &Accept)
{
    TZelGrid *G = Grid();
    // Cleared first, so every early return refuses the drop.
    Accept = false;
    if (!G || !Po_List || !qobject_cast<TZelGrid *>(Source))
        return;
    const int Col = G->Col_At_Pos(X, Y);
    const int Row = G->Row_At_Pos(X, Y);
    // Only a translation cell of a non-obsolete message accepts a drag coming from a grid.
    if (Col < 1 || Row < 1 || Col != Grid_Col_Translation())
        return;
    const TPoEntry *Target = Row_Entry(Row);
    Accept = Target && !Target->Obsolete;
}

void gDragDrop(QObject *, QObject *Source, int X, int Y)
{
    TZelGrid *G = Grid();
    auto *From = qobject_cast<TZelGrid *>(Source);
    if (!G || !From || !Po_List)
        return;
    const int Col = G->Col_At_Pos(X, Y);
    const int Row = G->Row_At_Pos(X, Y);
    // Dropping a cell onto itself does nothing.
    if (Col < 1 || Row < 1 || Col != Grid_Col_Translation() || (From == G && Col == G->Col() && Row == G->Row()))
        return;
    const qint64 Index = Entry_Index_Of_Row(Row);
    const TPoEntry *Target = Row_Entry(Row);
    if (!Target || Target->Obsolete)
        return;
    const QString Text = From->Cells(From->Col(), From->Row());
    // A translation that is already there is replaced only after a yes.
    if (uCommon::Not_Blank(G->Cells(Col, Row)) &&
        Ask_Yes_No(Local_Text(QStringLiteral("Message already translated")) + QStringLiteral(".|") +
                       Local_Text(QStringLiteral("Are you sure you want to override it?")),
                   Local_Text(QStringLiteral("Copy to translation"))) != uMsgBox::IDYES)
        return;
    // Held true while the cell and entry change, and cleared before the status bar is updated.
    Updating_Editors = true;
    G->SetCells(Col, Row, Text);
    Set_Translation(Index, 0, Text);
    Po_List->Entry(Index).Modified = true;
    Po_List->Set_Modified(true);
    // As copying to the translation does: the counts and the status bar follow the new translation.
    if (Po_List->Count() < Recount_Limit)
        Po_List->Compute_Statistics();
    Updating_Editors = false;
    Update_Status_Bar();
    // The current entry is shown again so it carries the dropped text.
    if (Index == Current_Index)
        Reshow_Current_Entry();
}

void gMouseWheelDown(QObject *Sender, Qt::KeyboardModifiers Shift, QPoint, bool &Handled)
{
    auto *G = qobject_cast<TZelGrid *>(Sender);
    if (!G || !(Shift & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    // Only with Ctrl or Alt is the wheel taken over; without them Handled stays untouched. Down
    // shrinks the font, up grows it.
    Handled = true;
    Zoom_Grid(G, -1);
}

void gMouseWheelUp(QObject *Sender, Qt::KeyboardModifiers Shift, QPoint, bool &Handled)
{
    auto *G = qobject_cast<TZelGrid *>(Sender);
    if (!G || !(Shift & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    Handled = true;
    Zoom_Grid(G, 1);
}

namespace {
// The suggestion column takes the width the grid gains or loses.
class TSuggestion_Resize : public QObject {
public:
    // Parented to the grid, so it is deleted along with it.
    explicit TSuggestion_Resize(TZelGrid *Grid) : QObject(Grid), FGrid(Grid) {}

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched == FGrid && Event->type() == QEvent::Resize && FGrid->ColCount() > 1)
            FGrid->SetColWidths(1, std::max(0, FGrid->width() - FGrid->ColWidths(0) - 20));
        return false;
    }

private:
    TZelGrid *FGrid;
};
}

namespace {
// Over a comment's picture the comment tip speaks: a shortened cell's own tip waits until it went.
class TCell_Tip_Gate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        // Swallows tooltip events only while the tip window is visible; every other event passes
        // through.
        return Event->type() == QEvent::ToolTip && frm_TipWindow && frm_TipWindow->isVisible();
    }
};
}

void g_SugDrawCell(QObject *Sender, int ACol, int ARow, const QRect &Rect, TGridDrawState)
{
    auto *S = qobject_cast<TZelGrid *>(Sender);
    if (!S || ARow < 1)
        return;
    TCanvas &Canvas = S->Canvas();
    // Row 1 gets its own background and a bold column 0; column 0 is black and the other columns
    // navy.
    Canvas.Brush = {ARow == 1 ? TColor(0xD9FFEC) : clWhite, bsSolid};
    Canvas.Font.setBold(ARow == 1 && ACol == 0);
    Canvas.Font.Color = ACol == 0 ? clBlack : clNavy;
    const QRect R = Rect.adjusted(2, 2, -2, -2).translated(0, 1);
    Canvas.Fill_Rect(R);
    Canvas.Brush.Style = bsClear;
    const QString Text = S->Cells(ACol, ARow);
    // Each text is drawn in the direction detected from the text itself.
    Canvas.Draw_Cell_Text(Text, R, uCommon::Is_Rtl_Text(Text), 5);
}

void g_SugDblClick(QObject *)
{
    // A double click uses a candidate only when a suggestion is current.
    if (!Po_List || Current_Suggestion().isEmpty())
        return;
    Use_Candidate(false);
}

void g_SugMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers Shift, int, int)
{
    if (!Po_List || !(Shift & Qt::AltModifier))
        return;
    Use_Candidate(true);
}

void g_SugKeyDown(QObject *, int &Key, Qt::KeyboardModifiers Shift)
{
    if (!Po_List || (Key != Qt::Key_Return && Key != Qt::Key_Enter))
        return;
    // Return or Enter uses the candidate, passing whether Ctrl is held.
    Use_Candidate(Shift & Qt::ControlModifier);
}

namespace {
// Source texts, references and contexts read in the source's direction, as in the editors;
// translations in the catalog's direction.
Qt::LayoutDirection Main_Grid_Cell_Direction(int ACol, int)
{
    // Column 0 and unlisted columns take their direction from their text.
    if (ACol < 1)
        return Qt::LayoutDirectionAuto;
    if (ACol == Grid_Col_Translation())
        return Translation_Direction();
    if (ACol == Grid_Col_Source() || ACol == Grid_Col_Reference() || ACol == Grid_Col_Context())
        return Source_Direction();
    return Qt::LayoutDirectionAuto;
}
}

void Connect_Grid_Events(Tfrm_main *Form)
{
    TZelGrid *G = Form->g;
    // The direction callback, the handlers and the filters are set once per form; the wheel
    // handlers are shared, and since they act on Sender, each grid zooms itself.
    G->Cell_Direction = Main_Grid_Cell_Direction;
    G->SetFitLastCol(true);
    // The filter goes on the viewport and is parented to the grid.
    G->viewport()->installEventFilter(new TCell_Tip_Gate(G));
    G->OnSelectCell = gSelectCell;
    G->OnDrawCell = gDrawCell;
    G->OnMouseMove = gMouseMove;
    G->OnMouseDown = gMouseDown;
    G->OnMouseUp = gMouseUp;
    G->OnDblClick = gDblClick;
    G->OnDragOver = gDragOver;
    G->OnDragDrop = gDragDrop;
    G->OnMouseWheelDown = gMouseWheelDown;
    G->OnMouseWheelUp = gMouseWheelUp;
    TZelGrid *S = Form->g_Sug;
    S->OnDrawCell = g_SugDrawCell;
    S->OnDblClick = g_SugDblClick;
    S->OnMouseDown = g_SugMouseDown;
    S->OnKeyDown = g_SugKeyDown;
    S->OnMouseWheelDown = gMouseWheelDown;
    S->OnMouseWheelUp = gMouseWheelUp;
    S->installEventFilter(new TSuggestion_Resize(S));
    // Another catalog in the window (opened, saved under another name and read back, or updated):
    // the candidates shown belong to an entry of the catalog before. They go at once, and those of
    // the entry the new catalog opens on come once that entry is current, whatever its row.
    const auto Replaced = std::make_shared<bool>(false);
    QObject::connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, Form, [Replaced] {
        *Replaced = true;
        Clear_Suggestions();
    });
    QObject::connect(&Catalog_Events(), &TCatalog_Events::Current_Entry_Changed, Form, [Form, Replaced](qint64 Index) {
        // Only the first current entry with an index of 1 or more after a replacement clears the
        // flag and looks up; later row changes go through gSelectCell.
        if (!*Replaced || Index < 1)
            return;
        *Replaced = false;
        if (!Form->clpCandidates->Collapse() && Form->pnl_Suggestions->isVisible() &&
            Form->pnl_Suggestions->isEnabled() && Form->chk_Enable_Sugg->isChecked())
            Lookup_TM_Suggestions();
    });
}
