// The tagged-text editor window.
#include "dialogs/frm_html_segments.h"

#include "catalog/message_text.h"
#include "controls/grid_editor.h"
#include "controls/text_in_part.h"
#include "controls/zel_grid.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/html_segments.h"
#include "dialogs/message_text_editing.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/catalog_change.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace zelGrid;
using namespace Graphics;

namespace {

constexpr TColor Source_Back = 0xFFF0F0;  // red 240, green 240, blue 255
constexpr TColor Tag_Text = 0xFF0000;     // blue
constexpr TColor Selection_Back = 0xFFDDDD;

// Two entries count as the same message only when both the msgid text and its split into lines
// match. The Entries_Changed handler uses this to tell whether the remembered index still names
// the loaded message.
bool Same_Source(const TPoEntry &A, const TPoEntry &B)
{
    return A.Msgid.Value == B.Msgid.Value && A.Msgid.Lines == B.Msgid.Lines;
}

}  // namespace

// Builds, from top to bottom, a strip with the entry index, the part-shown note, the grid with the
// column of move buttons beside it, and the button row. It then wires the grid's events and the
// catalog notifications.
Tfrm_HTML_Segments::Tfrm_HTML_Segments(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_HTML_Segments"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    resize(584, 319);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(26);
    lbl_Index = new QLabel(Panel1);
    lbl_Index->setObjectName(QStringLiteral("lbl_Index"));
    auto *Top = new QHBoxLayout(Panel1);
    Top->setContentsMargins(8, 0, 8, 0);
    Top->addWidget(lbl_Index);
    Top->addStretch(1);
    lbl_In_Part = Make_Part_Shown_Note(this);

    g = new TZelGrid(this);
    g->setObjectName(QStringLiteral("g"));
    // Column 0 is a narrow fixed marker column, 1 is Source and 2 is Translation. Row 0 is the
    // fixed header, so two rows leave one body row.
    g->SetColCount(3);
    g->SetRowCount(2);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetColWidths(0, 35);
    g->SetColWidths(1, 253);
    g->SetColWidths(2, 264);
    g->SetDefaultRowHeight(21);
    g->SetAllowSorting(false);
    g->SetAllowRowInsert(false);
    g->SetAllowRowDelete(false);
    g->SetAllowPaste(true);
    // Editing stays off here; Select_Cell turns it on only for a translation cell of a loaded
    // entry.
    g->SetAllowEdit(false);
    g->SetAutoRowHeight(true);
    g->SetOptions(g->Options() | goRowSizing | goColSizing);
    g->SetSelectColor(0xFFDDDD);
    QFont Grid_Font(QStringLiteral("Tahoma"));
    Grid_Font.setPixelSize(13);
    g->setFont(Grid_Font);

    pnl_Tool = new QWidget(this);
    pnl_Tool->setFixedWidth(27);
    btUp = new QToolButton(pnl_Tool);
    btUp->setObjectName(QStringLiteral("btUp"));
    btUp->setArrowType(Qt::UpArrow);
    btUp->setAutoRaise(true);
    btDown = new QToolButton(pnl_Tool);
    btDown->setObjectName(QStringLiteral("btDown"));
    btDown->setArrowType(Qt::DownArrow);
    btDown->setAutoRaise(true);
    auto *Tool = new QVBoxLayout(pnl_Tool);
    Tool->setContentsMargins(1, 1, 1, 1);
    Tool->addWidget(btUp);
    Tool->addWidget(btDown);
    Tool->addStretch(1);

    pnl_Butt = new QWidget(this);
    pnl_Butt->setFixedHeight(47);
    bt_Revert = new QPushButton(pnl_Butt);
    bt_Revert->setObjectName(QStringLiteral("bt_Revert"));
    bt_Apply = new QPushButton(pnl_Butt);
    bt_Apply->setObjectName(QStringLiteral("bt_Apply"));
    bt_Close = new QPushButton(pnl_Butt);
    bt_Close->setObjectName(QStringLiteral("bt_Close"));
    // With autoDefault off, none of these buttons becomes the default. Enter pressed in the grid
    // then does not trigger Revert, Apply or Close.
    for (QPushButton *B : {bt_Revert, bt_Apply, bt_Close})
        B->setAutoDefault(false);
    auto *Butt = new QHBoxLayout(pnl_Butt);
    Butt->setContentsMargins(8, 8, 8, 8);
    Butt->addStretch(1);
    Butt->addWidget(bt_Revert);
    Butt->addWidget(bt_Apply);
    Butt->addWidget(bt_Close);

    auto *Middle = new QHBoxLayout();
    Middle->setSpacing(0);
    Middle->addWidget(g, 1);
    Middle->addWidget(pnl_Tool);
    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(0);
    L->addWidget(Panel1);
    L->addWidget(lbl_In_Part);
    L->addLayout(Middle, 1);
    L->addWidget(pnl_Butt);

    // Apply stores a translation in the open catalog: it passes the main window's door.
    Connect_Catalog_Change(bt_Apply, [this] { return Apply_Change(); });
    // Revert rebuilds the grid from Entry, which holds the last loaded or applied text. This drops
    // every move, drop and edit since then, and does nothing before the first load.
    connect(bt_Revert, &QPushButton::clicked, this, [this] {
        if (Has_Entry)
            Show_Message_Segments(TPoEntry(Entry));
    });
    connect(bt_Close, &QPushButton::clicked, this, [this] { close(); });
    connect(btUp, &QToolButton::clicked, this, [this] { btUpClick(); });
    connect(btDown, &QToolButton::clicked, this, [this] { btDownClick(); });

    // A cell shows its part of the translation as every editor of a translation does.
    Edit_As_Stored(g->Editor(), [this] { return Has_Entry && g->Editor()->Showing(); },
                   {[this] { return Settle_Changes(); }, [this] { return Has_Unapplied_Text(); }});
    // The selected column decides whether cell editing and the move buttons are on.
    g->OnSelectCell = [this](QObject *, int ACol, int, bool &) { Select_Cell(ACol); };
    g->AfterEdit = [this](QObject *, int, int, const QString &) {
        // Leaving the editor unchanged keeps earlier moves and drops pending.
        Set_Segments_Modified(Modified || g->Editor()->Modified);
    };
    // A paste into the Source column is cancelled, and any paste enables Apply and Revert.
    g->BeforePaste = [this](QObject *, int ACol, int, const QString &, bool &Cancel) {
        if (ACol == Source_Col())
            Cancel = true;
        Set_Segments_Modified(true);
    };
    // Ctrl+click starts a drag. A drop is handled only when it comes from this same grid, and it
    // goes to Drop_Cell.
    g->OnMouseDown = [this](QObject *, Qt::MouseButton, Qt::KeyboardModifiers Shift, int, int) {
        if (Shift & Qt::ControlModifier)
            g->BeginDrag(true);
    };
    g->OnDragOver = [](QObject *, QObject *, int, int, TDragState, bool &Accept) { Accept = true; };
    g->OnDragDrop = [this](QObject *, QObject *Source, int X, int Y) {
        if (Source == g)
            Drop_Cell(X, Y);
    };
    g->OnDrawCell = [this](QObject *, int ACol, int ARow, const QRect &Rect, TGridDrawState State) {
        Draw_Cell(ACol, ARow, Rect, State);
    };
    // Widening or narrowing a column hands the remaining width to the Translation column.
    g->OnColumnResize = [this](QObject *) { Fit_Translation_Col(); };

    // Entry indexes of a catalog that is gone mean nothing; moved ones may name another message.
    connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, this, [this] { Forget_Entry(); });
    // The loaded entry is dropped when its index now falls beyond the catalog or the entry there
    // has another source. Otherwise it stays loaded at the same index.
    connect(&Catalog_Events(), &TCatalog_Events::Entries_Changed, this, [this] {
        if (Has_Entry &&
            (!Po_List || Entry.Index >= Po_List->Count() || !Same_Source(Po_List->Entry(Entry.Index), Entry)))
            Forget_Entry();
    });

    // Nothing is loaded yet, so Apply and Revert start disabled.
    Set_Segments_Modified(false);
    Localize();
}

void Tfrm_HTML_Segments::Show()
{
    show();
    raise();
}

void Tfrm_HTML_Segments::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void Tfrm_HTML_Segments::resizeEvent(QResizeEvent *Event)
{
    QDialog::resizeEvent(Event);
    Fit_Translation_Col();
}

void Tfrm_HTML_Segments::FormShow()
{
    btUp->setEnabled(false);
    btDown->setEnabled(false);
    Localize();
    Select_Cell(g->Col());
}

void Tfrm_HTML_Segments::Localize()
{
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // The grid mirrors with the window; each cell lays its text out in the text's own direction.
    g->setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Tagged Text Editor")));
    btUp->setToolTip(Local_Text(QStringLiteral("Move segment up")));
    btDown->setToolTip(Local_Text(QStringLiteral("Move segment down")));
    bt_Revert->setText(Local_Text(QStringLiteral("Revert")));
    bt_Apply->setText(Local_Text(QStringLiteral("Apply")));
    bt_Close->setText(Local_Text(QStringLiteral("&Close")));
    lbl_In_Part->setText(Part_Shown_Note());
    g->SetCells(1, 0, Local_Text(QStringLiteral("Source")));
    g->SetCells(2, 0, Local_Text(QStringLiteral("Translation")));
    g->setAccessibleName(windowTitle());
}

// Columns are found by their localized header text. Every place that writes the header cells must
// therefore use these same Local_Text strings, or this lookup fails.
int Tfrm_HTML_Segments::Source_Col() const { return g->Find_Col(Local_Text(QStringLiteral("Source"))); }

int Tfrm_HTML_Segments::Translation_Col() const { return g->Find_Col(Local_Text(QStringLiteral("Translation"))); }

// While only part of the entry is shown, Modified can never become true. Apply and Revert then
// stay disabled, because the part is read-only.
void Tfrm_HTML_Segments::Set_Segments_Modified(bool Value)
{
    Modified = Value && !In_Part;
    bt_Apply->setEnabled(Modified);
    bt_Revert->setEnabled(Modified);
}

// Works on its own copy, so the caller's entry, even Entry itself, is read before any state
// changes. The new state is assigned only after both texts are split.
void Tfrm_HTML_Segments::Show_Message_Segments(const TPoEntry &E)
{
    TPoEntry Copy = E;
    // Closes any open cell editor and clears Modified before the grid is refilled.
    g->SetEditorMode(false);
    Set_Segments_Modified(false);
    // A message too long to edit in place shows the segments of its beginning, read-only, as the
    // other editors show it; no more of it is converted than that beginning.
    bool Part = false;
    // Sets Part as soon as either the source or the translation is longer than Editable_Size. That
    // text is cut to its beginning, so In_Part covers both columns.
    const auto Cell_Form = [&Part](const TPoMessage &Msg) {
        QString Display = Message_Display_Beginning(Msg, Editable_Size);
        if (Display.size() > Editable_Size) {
            Part = true;
            Display = Beginning_Of(Display);
        }
        return Segment_Cell_Form(std::move(Display));
    };
    THTML_Element_List Source, Translation;
    Split_Html(Source, Cell_Form(Copy.Msgid), false);
    Split_Html(Translation, Cell_Form(Segment_Translation_Message(Copy)), false);
    In_Part = Part;
    lbl_In_Part->setVisible(In_Part);
    Entry = std::move(Copy);
    Has_Entry = true;
    lbl_Index->setText(QString::number(Entry.Index));
    Source_Segments = std::move(Source);
    Translation_Segments = std::move(Translation);
    Fill_Segment_Grid();
}

// Build_Segment_Rows pairs the segments into rows; the grid gets one row per pair plus the header
// row. The cursor ends on row 1, Source column, so Select_Cell leaves editing off until the user
// picks a translation cell.
void Tfrm_HTML_Segments::Fill_Segment_Grid()
{
    const TSegment_Rows Rows = Build_Segment_Rows(Source_Segments, Translation_Segments);
    g->Clear_Cells();
    g->SetRowCount(int(Rows.Count()) + 1);
    for (qsizetype i = 0; i < Rows.Count(); ++i) {
        g->SetCells(1, int(i) + 1, Rows.Source[i]);
        g->SetCells(2, int(i) + 1, Rows.Translation[i]);
    }
    // Clear_Cells also wiped the headers. They are written again because Source_Col and
    // Translation_Col find their columns by these texts.
    g->SetCells(1, 0, Local_Text(QStringLiteral("Source")));
    g->SetCells(2, 0, Local_Text(QStringLiteral("Translation")));
    g->SetRow(1);
    g->SetCol(1);
    Select_Cell(g->Col());
}

// Has_Entry is cleared before Fill_Segment_Grid, so its Select_Cell call disables editing and the
// move buttons. Revert and Apply then have nothing to act on.
void Tfrm_HTML_Segments::Forget_Entry()
{
    g->SetEditorMode(false);
    Has_Entry = false;
    In_Part = false;
    lbl_In_Part->hide();
    Entry = TPoEntry();
    Source_Segments.clear();
    Translation_Segments.clear();
    lbl_Index->clear();
    Fill_Segment_Grid();
    Set_Segments_Modified(false);
}

// Joins the Translation cells of all body rows in their current row order. Up, Down and drops
// therefore change the stored text.
QString Tfrm_HTML_Segments::Translation_Text() const
{
    const int Col = Translation_Col();
    QStringList Cells;
    for (int R = 1; R < g->RowCount(); ++R)
        Cells.append(g->Cells(Col, R));
    return Join_Segments(Cells);
}

// Stores right away rather than through the catalog-change path. Settle_Changes uses it when
// another command needs the editors settled first. Indexes below 1 or beyond the catalog store
// nothing.
void Tfrm_HTML_Segments::Apply_Segments()
{
    g->SetEditorMode(false);
    if (!Has_Entry || !Po_List || Entry.Index < 1 || Entry.Index >= Po_List->Count())
        return;
    Store_Translation(Entry.Index, Translation_Text());
}

// The text is taken now, when Apply is pressed, and kept in Given_Applies for this index. The
// returned change stores it whenever it runs, so later grid edits do not alter this Apply. The
// QPointer turns that action into nothing if the window is gone by then.
TCatalog_Change Tfrm_HTML_Segments::Apply_Change()
{
    g->SetEditorMode(false);
    if (!Has_Entry || !Po_List || Entry.Index < 1 || Entry.Index >= Po_List->Count())
        return {};
    const qint64 Index = Entry.Index;
    return {[Self = QPointer<Tfrm_HTML_Segments>(this), Index,
             Token = Give_Apply(Given_Applies, Index, Translation_Text())] {
                if (Self)
                    Self->Apply_Given(Index);
            },
            QString::number(Index),
            {},
            {Index}};
}

// Stores only if an Apply for this index is still pending; taking it also removes it from
// Given_Applies.
void Tfrm_HTML_Segments::Apply_Given(qint64 Index)
{
    if (const std::optional<QString> Text = Take_Given_Apply(Given_Applies, Index))
        Store_Translation(Index, *Text);
}

// When the index is the main window's current entry and no plural tab above 0 is shown, a text
// whose stored form equals the translation already shown is not stored again.
void Tfrm_HTML_Segments::Store_Translation(qint64 Index, const QString &S)
{
    const bool Current = Index == Current_Index && Main_Window().Exists();
    if (Current && Plural_Tab <= 0 && Display_To_Stored(S) == Display_To_Stored(Main_Window().Translation_Text()))
        return;
    // Writes the translation as plural form 0, marks the catalog modified, and refreshes that grid
    // cell.
    Main_Window().Set_Translation(Index, 0, S);
    Po_List->Set_Modified(true);
    Main_Window().Refresh_Grid_Translation_Cell(Index);
    // The store cleared the fuzzy mark and counted the message again: the counts show it at once.
    Main_Window().Update_Status_Bar();
    // For the current entry, the main window shows it again so its editors hold the new text. The
    // plural tab that was open is then restored.
    if (Current) {
        const qint64 Keep_Tab = Plural_Tab;
        Main_Window().Show_Entry(Index);
        Updating_Editors = false;
        Main_Window().Show_Plural_Tab(Keep_Tab);
    }
    // What is applied is what Revert goes back to. A window that has gone on to another message,
    // or whose grid was changed again after the Apply was given, keeps what it shows.
    if (Has_Entry && Entry.Index == Index) {
        // Reloads Entry from the catalog and splits its translation again, so Revert goes back to
        // what was just stored. Modified is cleared only if the grid still joins to that same
        // text.
        Entry = Po_List->Entry(Index);
        Translation_Segments.clear();
        Split_Html(Translation_Segments, Segment_Message_Text(Segment_Translation_Message(Entry)), false);
        if (Display_To_Stored(Translation_Text()) == Display_To_Stored(S))
            Set_Segments_Modified(false);
    }
    // Listeners are told only after the catalog, the main window and this window are all updated.
    emit Catalog_Events().Entry_Changed(Index);
}

const QString *Tfrm_HTML_Segments::Given_Text(qint64 Index) const
{
    return Given_Apply_Text(Given_Applies, Index);
}

// Nothing counts as unapplied while the window is hidden, nothing is loaded, or the index is out
// of range.
bool Tfrm_HTML_Segments::Has_Unapplied_Text() const
{
    if (!isVisible() || !Has_Entry || !Po_List || Entry.Index < 1 || Entry.Index >= Po_List->Count())
        return false;
    const TGridEditor *Editor = g->Editor();
    const int Col = Translation_Col();
    // Text typed in an open, writable editor in the Translation column counts even before it is
    // committed to its cell. The loop below reads the editor's text for the current row instead of
    // the cell.
    const bool Typing = Editor->Has_Typed_Text() && !Editor->isReadOnly() && g->Col() == Col;
    if (!Modified && !Typing)
        return false;
    // What Apply would store, the text in an open cell editor included; changes that come back to
    // the stored text leave nothing to apply.
    QStringList Cells;
    for (int R = 1; R < g->RowCount(); ++R)
        Cells.append(Typing && R == g->Row() ? Editor->Text() : g->Cells(Col, R));
    const QString Would_Store = Display_To_Stored(Join_Segments(Cells));
    // Compares stored forms, so edits or moves that lead back to the catalog's current translation
    // count as nothing to apply.
    if (Would_Store == Message_Text(Segment_Translation_Message(Po_List->Entry(Entry.Index))))
        return false;
    // An Apply given for this text is on its way.
    const QString *Given = Given_Text(Entry.Index);
    // An Apply already given with this same text counts as applied, so the user is not asked about
    // it twice while it waits to run.
    return !Given || Would_Store != Display_To_Stored(*Given);
}

// Yes applies at once, and No returns true leaving the grid as it is. Any other answer, such as
// Cancel, returns false so the caller stops.
bool Tfrm_HTML_Segments::Settle_Changes()
{
    if (!Has_Unapplied_Text())
        return true;
    const int Answer = Ask_Apply_Changes();
    if (Answer == uMsgBox::IDYES)
        Apply_Segments();
    return Answer == uMsgBox::IDYES || Answer == uMsgBox::IDNO;
}

void Tfrm_HTML_Segments::reject()
{
    // Close, Esc and the title bar's close all end here: typed text is never dropped unasked. The
    // answer Apply is given as the button gives it, through the door.
    if (Has_Unapplied_Text()) {
        const int Answer = Ask_Apply_Changes();
        if (Answer != uMsgBox::IDYES && Answer != uMsgBox::IDNO)
            return;
        // Modified is forced true first so that bt_Apply is enabled, because click() on a disabled
        // button does nothing. The Apply then goes through the same path as a real click.
        if (Answer == uMsgBox::IDYES) {
            g->SetEditorMode(false);
            Set_Segments_Modified(true);
            bt_Apply->click();
        }
    }
    QDialog::reject();
}

// Cell editing and the move buttons are on only in the Translation column, for a loaded entry that
// is shown whole.
void Tfrm_HTML_Segments::Select_Cell(int ACol)
{
    const bool Editable = ACol == Translation_Col() && Has_Entry && !In_Part;
    g->SetAllowEdit(Editable);
    pnl_Tool->setEnabled(Editable);
    btUp->setEnabled(Editable);
    btDown->setEnabled(Editable);
}

// Swaps the current translation cell with the one above, and the cursor follows it. For example,
// from row 3 it swaps with row 2 and lands on 2, so repeated clicks keep moving the same segment.
// Row 1 is the first body row, so nothing moves from there.
void Tfrm_HTML_Segments::btUpClick()
{
    const int Col = g->Col(), Row = g->Row();
    if (Col != Translation_Col() || Row <= 1)
        return;
    g->SetEditorMode(false);
    g->Swap_Cells({Col, Row}, {Col, Row - 1});
    g->SetRow(Row - 1);
    Set_Segments_Modified(true);
}

// The last body row is RowCount - 1, so nothing moves down from there. Row 0, the header, never
// moves.
void Tfrm_HTML_Segments::btDownClick()
{
    const int Col = g->Col(), Row = g->Row();
    if (Col != Translation_Col() || Row < 1 || Row >= g->RowCount() - 1)
        return;
    g->SetEditorMode(false);
    g->Swap_Cells({Col, Row}, {Col, Row + 1});
    g->SetRow(Row + 1);
    Set_Segments_Modified(true);
}

// Only body rows of the Translation column accept a drop, and a drop on the starting cell does
// nothing. A translation cell moves: its old place is emptied. A source cell is copied: dragging
// Source row 2 onto Translation row 4 puts that source text in row 4 and keeps it in the source.
void Tfrm_HTML_Segments::Drop_Cell(int X, int Y)
{
    const TGridCoord To = g->MouseCoord(X, Y);
    const int From_Col = g->Col(), From_Row = g->Row();
    if (To.Y < 1 || (To.X == From_Col && To.Y == From_Row))
        return;
    const int Col = Translation_Col();
    if (To.X != Col)
        return;
    g->SetCells(Col, To.Y, g->Cells(From_Col, From_Row));
    if (From_Col == Col)
        g->SetCells(Col, From_Row, QString());
    Set_Segments_Modified(true);
}

// Gives the Translation column the grid width minus the first two columns and 30 pixels. With the
// starting widths in a 600-pixel grid, that is 600 - 35 - 253 - 30 = 282. Widths of 20 or less are
// not set, and an unchanged width is not set again.
void Tfrm_HTML_Segments::Fit_Translation_Col()
{
    const int Width = g->width() - g->ColWidths(0) - g->ColWidths(1) - 30;
    if (Width > 20 && g->ColWidths(2) != Width)
        g->SetColWidths(2, Width);
}

// The header row is drawn by the grid. Row R shows segment R - 1, so Source_Segments is indexed by
// ARow - 1.
void Tfrm_HTML_Segments::Draw_Cell(int ACol, int ARow, const QRect &Rect, unsigned State)
{
    if (ARow < 1)
        return;
    TCanvas &Canvas = g->Canvas();
    const qsizetype Segment = ARow - 1;
    const bool Source_Tag = Segment < Source_Segments.size() && !Source_Segments[Segment].IsText;
    const QString Translation = g->Cells(2, ARow);
    QString Text;
    bool Tag_Look = false;
    bool Rtl = false;
    // The marker column draws a "?" only on rows where Tag_Missing reports a tag missing; other
    // marker cells are left as the grid drew them.
    if (ACol == 0) {
        if (!Tag_Missing(Source_Tag, g->Cells(1, ARow), Translation))
            return;
        Text = QStringLiteral("?");
        Tag_Look = true;
        Canvas.Brush.Color = g->FixedColor();
    } else if (ACol == 1) {
        Canvas.Brush.Color = Source_Back;
        Text = g->Cells(1, ARow);
        Tag_Look = Source_Tag;
    } else {
        Canvas.Brush.Color = clWhite;
        Text = Translation;
        Tag_Look = Is_Tag_Cell(Text, Translation_Segments);
        // Only translation text cells take the catalog's right-to-left setting. Tag cells and
        // source cells keep the default alignment.
        Rtl = !Tag_Look && Po_List && Po_List->Props.Rtl;
    }
    // A selected cell keeps its own look while the grid has focus and gets the selection colour
    // when it does not.
    if ((State & gdSelected) && !g->hasFocus())
        Canvas.Brush.Color = Selection_Back;
    Canvas.Brush.Style = bsSolid;
    QRect R = Rect.adjusted(2, 2, -2, -2);
    Canvas.Fill_Rect(R);
    Canvas.Brush.Style = bsClear;
    Canvas.Font = g->font();
    Canvas.Font.setBold(Tag_Look);
    Canvas.Font.Color = Tag_Look ? Tag_Text : g->FontColor();
    // The text keeps the grid's own margins, which its rows are tall enough for: a line then shows
    // its descenders whole.
    QRect Text_Rect(R.left() + 3, Rect.top() + 2, R.width() - 3, Rect.height() - 3);
    // Text wraps at word breaks, and DT_NOPREFIX shows "&" as written instead of as a mnemonic
    // marker.
    int Flags = DT_WORDBREAK | DT_NOPREFIX;
    if (Rtl)
        Flags |= DT_RIGHT | DT_RTLREADING;
    Canvas.Draw_Text(Text, Text_Rect, Flags);
}
