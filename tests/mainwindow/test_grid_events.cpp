// The main grid's events: the check warning when an edited row is left (after the selection), bookmarks
// by Ctrl+click on the row header, drops of cells onto translations, the go-to double-click, the zoom
// limit and the comment tips.
#include "catalog/recent_files.h"
#include "mainwindow/frm_goto.h"
#include "mainwindow/frm_tip_window.h"
#include "mainwindow/grid_events.h"
#include "mainwindow/navigation.h"
#include "mainwindow/translation_edit.h"
#include "loaded_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {
// The go-to and tip forms belong to the fixture and are installed in the globals the grid handlers
// use. TearDown clears those globals before the members are destroyed.
struct Grid_Events : Loaded_Window {
    Tfrm_GoTo GoTo;
    Tfrm_TipWindow Tip;
    void SetUp() override
    {
        Loaded_Window::SetUp();
        frm_GoTo = &GoTo;
        frm_TipWindow = &Tip;
        Connect_Entry_Editing(Form.get());
        Connect_Grid_Events(Form.get());
        Clear_Bookmarks();
        Form->show();
        // Waiting until the window is exposed gives the cells real rectangles for the mouse
        // positions below.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Load(QStringLiteral("mainwindow/nav/nav.po"));
        // Each test starts with entry 1 selected.
        Select_Grid_Row(1);
    }
    void TearDown() override
    {
        frm_GoTo = nullptr;
        frm_TipWindow = nullptr;
        Loaded_Window::TearDown();
    }
    // Returns the centre of a cell, or, when Dx is 0 or more, the point Dx pixels from its left
    // edge at the same height. The tip tests use Dx 8 to land on the comment picture.
    static QPoint Cell_Point(qint64 Col, qint64 Entry, int Dx = -1)
    {
        const QRect R = G()->CellRect(int(Col), int(Grid_Row_Of_Entry(Entry)));
        EXPECT_FALSE(R.isEmpty());
        return {Dx < 0 ? R.center().x() : R.left() + Dx, R.center().y()};
    }
};
}  // namespace

TEST_F(Grid_Events, leaving_an_edited_row_warns_once_after_the_selection_has_finished)
{
    Options.Text_Formatting_Check = true;
    Options.Double_Space_Check = true;
    Options.Show_Error_Message = true;
    ASSERT_EQ(Current_Index, 1);
    // The double space makes the Double_Space_Check fail, and setting the text marks entry 1 as
    // edited.
    Form->txtMsgStr->SetText(QStringLiteral("Ouvrir  le fichier"));
    ASSERT_TRUE(Po_List->Entry(1).Edited);
    // Warn_Pending is set as the editing path would set it, so leaving the row is what triggers
    // the warning.
    Warn_Pending = true;
    G()->SetRow(2);

    EXPECT_EQ(Current_Index, 2);
    // The warning is expected to wait until events are processed, after the row change has
    // finished, not to appear inside it.
    EXPECT_TRUE(Asked.isEmpty()) << "no box inside the selection";
    QCoreApplication::processEvents();
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_FALSE(Warn_Pending);

    // Going back and leaving again without editing must not warn a second time.
    G()->SetRow(1);
    G()->SetRow(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Asked.size(), 1) << "left again without editing: nothing";
}

TEST_F(Grid_Events, ctrl_click_on_a_row_header_sets_and_clears_a_bookmark_and_a_full_set_takes_no_more)
{
    // Column 0 is the row header.
    const QPoint Header = Cell_Point(0, 3);
    gMouseDown(G(), Qt::LeftButton, Qt::ControlModifier, Header.x(), Header.y());
    EXPECT_EQ(Bookmark_Slot_Of(3), 0);
    gMouseDown(G(), Qt::LeftButton, Qt::ControlModifier, Header.x(), Header.y());
    // A second Ctrl+click clears the bookmark, and -2 means the entry has no slot.
    EXPECT_EQ(Bookmark_Slot_Of(3), -2);

    // Every slot is filled with entry indexes from 100 upward, so no slot is free and the
    // Ctrl+click must not add entry 3.
    for (qsizetype k = 0; k < Bookmarks.size(); ++k)
        Bookmarks[k].Index = 100 + k;
    gMouseDown(G(), Qt::LeftButton, Qt::ControlModifier, Header.x(), Header.y());
    EXPECT_EQ(Bookmark_Slot_Of(3), -2);

    // A plain click on the header toggles the selection mark.
    gMouseDown(G(), Qt::LeftButton, Qt::NoModifier, Header.x(), Header.y());
    EXPECT_TRUE(Po_List->Entry(3).Selected);
}

TEST_F(Grid_Events, a_cell_dropped_on_a_translation_stores_it_with_the_statistics_and_asks_before_overwriting)
{
    // The drag starts from the source cell of entry 1.
    G()->SetCol(int(Grid_Col_Source()));
    G()->SetRow(int(Grid_Row_Of_Entry(1)));
    const qint64 Translated = Po_List->Stat.Translated;
    QPoint Target = Cell_Point(Grid_Col_Translation(), 2);
    bool Accept = false;
    // Accept is passed by reference; the drop over an untranslated entry's translation must be
    // accepted.
    gDragOver(G(), G(), Target.x(), Target.y(), zelGrid::dsDragMove, Accept);
    EXPECT_TRUE(Accept);
    gDragDrop(G(), G(), Target.x(), Target.y());
    EXPECT_TRUE(Asked.isEmpty());
    // The stored value keeps the PO quotes.
    EXPECT_EQ(Po_List->Entry(2).Msgstr.Value, QStringLiteral("\"Open\""));
    EXPECT_TRUE(Po_List->Entry(2).Modified);
    EXPECT_TRUE(Po_List->Modified);
    // Entry 2 was untranslated, so the translated count goes up by one.
    EXPECT_EQ(Po_List->Stat.Translated, Translated + 1);

    // Entry 4 already has a translation: the drop asks first, and the answer No keeps the old
    // text.
    Answer = uMsgBox::IDNO;
    Target = Cell_Point(Grid_Col_Translation(), 4);
    gDragDrop(G(), G(), Target.x(), Target.y());
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked.first().startsWith(QStringLiteral("Message already translated.|")));
    EXPECT_EQ(Po_List->Entry(4).Msgstr.Value, QStringLiteral("\"Imprimer\""));

    // Show_All brings the obsolete entry 7 into the grid, so it can be the target of a drop.
    View_Option = TView_Option();
    View_Option.Show_All = true;
    Apply_View_Filter();
    G()->SetCol(int(Grid_Col_Source()));
    Target = Cell_Point(Grid_Col_Translation(), 7);
    gDragOver(G(), G(), Target.x(), Target.y(), zelGrid::dsDragMove, Accept);
    EXPECT_FALSE(Accept) << "an obsolete entry takes no drop";
    gDragDrop(G(), G(), Target.x(), Target.y());
    EXPECT_EQ(Po_List->Entry(7).Msgstr.Value, QStringLiteral("\"Vieux\""));
}

TEST_F(Grid_Events, double_clicks_on_the_index_and_line_columns_open_go_to_in_their_mode)
{
    // The line-number column is switched on and the grid rebuilt and refilled, so that column
    // exists.
    Options.Grid.Line_Number = true;
    Build_Grid_Columns();
    Fill_Grid();
    ASSERT_GT(Grid_Col_Line(), 0);
    G()->SetCol(int(Grid_Col_Line()));  // brings the column on screen
    QPoint P = Cell_Point(Grid_Col_Line(), 2);
    // The mouse-down picks the cell, and the double-click then opens go-to in the mode matching
    // that cell's column.
    gMouseDown(G(), Qt::LeftButton, Qt::NoModifier, P.x(), P.y());
    gDblClick(G());
    EXPECT_TRUE(GoTo.isVisible());
    EXPECT_TRUE(GoTo.rb_Line->isChecked());
    G()->SetCol(int(Grid_Col_Index()));
    P = Cell_Point(Grid_Col_Index(), 2);
    gMouseDown(G(), Qt::LeftButton, Qt::NoModifier, P.x(), P.y());
    gDblClick(G());
    EXPECT_TRUE(GoTo.rb_Index->isChecked());
}

TEST_F(Grid_Events, the_wheel_zoom_stays_within_its_sizes_and_is_consumed)
{
    // The test expects 18 to be the largest size the zoom allows. Ctrl with the wheel up is
    // consumed without growing the font, Alt with the wheel down shrinks it by one, and the wheel
    // with no modifier is not consumed.
    QFont F = G()->font();
    F.setPointSize(18);
    G()->setFont(F);
    bool Handled = false;
    gMouseWheelUp(G(), Qt::ControlModifier, {}, Handled);
    EXPECT_TRUE(Handled);
    EXPECT_EQ(G()->font().pointSize(), 18);
    Handled = false;
    gMouseWheelDown(G(), Qt::AltModifier, {}, Handled);
    EXPECT_TRUE(Handled);
    EXPECT_EQ(G()->font().pointSize(), 17);
    Handled = false;
    gMouseWheelDown(G(), Qt::NoModifier, {}, Handled);
    EXPECT_FALSE(Handled);
    EXPECT_EQ(G()->font().pointSize(), 17);
}

TEST_F(Grid_Events, the_comment_picture_of_a_translation_shows_its_tip_and_elsewhere_it_goes)
{
    // 8 pixels in from the left edge of entry 4's translation cell is over its comment picture.
    QPoint P = Cell_Point(Grid_Col_Translation(), 4, 8);
    gMouseMove(G(), Qt::NoModifier, P.x(), P.y());
    ASSERT_TRUE(Tip.isVisible());
    EXPECT_EQ(Tip.lbl->Caption(), QStringLiteral("Keep it short."));
    P = Cell_Point(Grid_Col_Translation(), 4);
    // 40 pixels right of the cell centre is off the picture, so the tip must go.
    gMouseMove(G(), Qt::NoModifier, P.x() + 40, P.y());
    EXPECT_FALSE(Tip.isVisible());
    P = Cell_Point(Grid_Col_Translation(), 1, 8);
    gMouseMove(G(), Qt::NoModifier, P.x(), P.y());
    EXPECT_FALSE(Tip.isVisible()) << "no comment, no tip";
}

// A translation too long for its cell has the whole text in a tip, but not over the comment's
// picture, where the comment's own tip shows.
TEST_F(Grid_Events, a_shortened_cell_tips_its_text_except_where_the_comment_tip_shows)
{
    // The other columns take the view: the translation keeps a few letters.
    const int Source = int(Grid_Col_Source()), Translation = int(Grid_Col_Translation());
    // The translation must be the last column, so widening the source column narrows the
    // translation.
    ASSERT_EQ(Translation, G()->ColCount() - 1);
    // The source column takes the translation's width except 30 pixels.
    G()->SetColWidths(Source, G()->ColWidths(Source) + G()->ColWidths(Translation) - 30);
    ASSERT_LT(G()->ColWidths(Translation), QFontMetrics(G()->font()).horizontalAdvance(QStringLiteral("Imprimer")));
    // Rendering the grid once before asking for tips.
    G()->grab();
    // Sends a tooltip help event to the viewport at the point mapped from grid coordinates. It
    // returns the visible tooltip's text, or an empty string, and hides the tooltip so the next
    // call starts clean.
    const auto Cell_Tip = [](QPoint P) {
        QWidget *V = G()->viewport();
        const QPoint At = V->mapFrom(G(), P);
        QHelpEvent Help(QEvent::ToolTip, At, V->mapToGlobal(At));
        QApplication::sendEvent(V, &Help);
        const QString Text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return Text;
    };
    QPoint P = Cell_Point(Grid_Col_Translation(), 4, 8);
    gMouseMove(G(), Qt::NoModifier, P.x(), P.y());
    ASSERT_TRUE(Tip.isVisible());
    // Over the comment picture, the comment tip is shown and the cell gives no tip of its own.
    EXPECT_EQ(Cell_Tip(P).toStdString(), "");
    P = Cell_Point(Grid_Col_Translation(), 4);
    gMouseMove(G(), Qt::NoModifier, P.x() + 15, P.y());
    ASSERT_FALSE(Tip.isVisible());
    EXPECT_EQ(Cell_Tip(QPoint(P.x() + 15, P.y())).toStdString(), "Imprimer");
}

TEST_F(Grid_Events, the_suggestion_column_follows_the_width_of_its_grid)
{
    // The candidates pane is expanded and the side panes shown if hidden. The wait allows up to a
    // minute for the grid to appear.
    Form->clpCandidates->SetCollapse(false);
    if (!Form->scrl_Collaps->isVisible())
        Form->bt_Show_Collaps_Host->click();  // the side panes
    TZelGrid *S = Form->g_Sug;
    ASSERT_TRUE(QTest::qWaitFor([&] { return S->isVisible(); }, 60000));
    QList<int> Seen;
    for (int Width : {400, 650, 300}) {
        S->resize(Width, S->height());
        Seen.append(S->width());
        // Column 1 is expected to fill what is left after column 0 and 20 pixels. For example, a
        // width of 400 with column 0 at 100 gives 280.
        EXPECT_EQ(S->ColWidths(1), S->width() - S->ColWidths(0) - 20) << Width;
    }
    EXPECT_GT(S->ColWidths(1), 0);
}

TEST_F(Grid_Events, a_sort_shows_the_busy_cursor_until_it_ends_and_keeps_the_entry)
{
    Goto_Entry(4);
    int Shape_During = -1;
    // The original AfterSort handler is wrapped to record the cursor shape during the sort, and
    // then put back.
    const auto After = G()->AfterSort;
    G()->AfterSort = [&](QObject *Sender, int Col, bool Ascending, bool &Cancel) {
        Shape_During = QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
        After(Sender, Col, Ascending, Cancel);
    };
    G()->SortByColumn(int(Grid_Col_Translation()));
    G()->AfterSort = After;
    EXPECT_EQ(Shape_During, int(Qt::WaitCursor));
    // Once the sort is over, no override cursor remains.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Current_Index, 4);
}
