// The tip window's placement and its one-at-a-time showing, and the column chooser: ticked from the
// grid's columns, Ok rebuilding the columns and options, Cancel and losing activation closing it.
#include "mainwindow/frm_columns_to_show.h"
#include "mainwindow/frm_tip_window.h"
#include "loaded_window.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QPushButton>

TEST(Tip_Window, it_opens_below_the_point_and_stays_on_the_screen)
{
    const QSize Screen(1000, 800);
    const QSize Tip(200, 50);
    struct Case {
        const char *Name;
        QPoint P;
        bool Rtl;
        QRect Expected;
    };
    // Each case traces Tip_Placement on a 1000x800 screen with a 200x50 tip. The top sits 12
    // pixels below the point, so 100 gives 112. Right to left puts the right edge at the point:
    // 500-200=300. At y 760 a tip below would end at 822, past 800, so it goes above with its top
    // at 712. At x 900 it would end at 1100, so it is pulled in to 1000-200-10=790.
    const Case Cases[] = {
        {"below and right of the point", {100, 100}, false, {100, 112, 200, 50}},
        {"right to left: left of the point", {500, 100}, true, {300, 112, 200, 50}},
        {"near the bottom: above the point", {100, 760}, false, {100, 712, 200, 50}},
        {"near the right edge: 10 pixels inside", {900, 100}, false, {790, 112, 200, 50}},
    };
    for (const Case &C : Cases)
        EXPECT_EQ(Tip_Placement(Tip, C.P, C.Rtl, Screen), C.Expected) << C.Name;
}

TEST(Tip_Window, a_visible_tip_keeps_its_text_and_the_mouse_on_its_text_hides_it)
{
    Tfrm_TipWindow Tip;
    // Show_Tip_Window and Hide_Tip_Window work on the global frm_TipWindow, so it points at this
    // local window and is cleared at the end, before the window is destroyed.
    frm_TipWindow = &Tip;
    Show_Tip_Window(QStringLiteral("First note"), 50, 50, false);
    ASSERT_TRUE(Tip.isVisible());
    EXPECT_EQ(Tip.lbl->Caption(), QStringLiteral("First note"));
    EXPECT_LE(Tip.lbl->Text_Rect().width(), 300);
    // A second Show while the tip is visible leaves the first text in place, so only one tip shows
    // at a time.
    Show_Tip_Window(QStringLiteral("Second note"), 60, 60, false);
    EXPECT_EQ(Tip.lbl->Caption(), QStringLiteral("First note"));

    // The mouse entering the label hides the tip, after which a new Show takes the new text; 200
    // 'w' plus " long" is far wider than 300 pixels, so the text must wrap within that bound.
    QEnterEvent Enter(QPointF(1, 1), QPointF(1, 1), QPointF(51, 63));
    QCoreApplication::sendEvent(Tip.lbl, &Enter);
    EXPECT_FALSE(Tip.isVisible());
    Show_Tip_Window(QString(200, u'w') + QStringLiteral(" long"), 60, 60, false);
    EXPECT_EQ(Tip.lbl->Caption().right(4), QStringLiteral("long"));
    EXPECT_LE(Tip.lbl->Text_Rect().width(), 300) << "at most 300 pixels of text";
    Hide_Tip_Window();
    EXPECT_FALSE(Tip.isVisible());
    frm_TipWindow = nullptr;
}

TEST(Tip_Window, its_width_follows_the_widest_line_up_to_300_and_every_line_shows_whole)
{
    Tfrm_TipWindow Tip;
    frm_TipWindow = &Tip;
    const QFontMetrics FM(Tip.lbl->font());
    struct Case {
        const char *Name;
        QString Text;
        // Zero leaves the line count unchecked, as in the wrapping case.
        int Lines;  // lines the text is shown in
    };
    const Case Cases[] = {
        {"one line keeps to one line", QStringLiteral("Shown in the title bar of the main window"), 1},
        {"two short lines: as wide as the wider", QStringLiteral("A short note\r\nwith a second line a bit longer"), 2},
        {"past 300 pixels it wraps", QStringList(12, QStringLiteral("wrapping")).join(u' '), 0},
    };
    for (const Case &C : Cases) {
        // The tip is hidden first so that each Show takes its case's text instead of keeping the
        // one before.
        Hide_Tip_Window();
        Show_Tip_Window(C.Text, 50, 50, false);
        ASSERT_TRUE(Tip.isVisible()) << C.Name;
        const QRect Inner = Tip.lbl->Text_Rect();
        int Widest = 0;
        for (const QString &Line : QString(C.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
            Widest = qMax(Widest, FM.horizontalAdvance(Line));
        // The expected width is the widest line, with "\r\n" read as one break, capped at 300
        // pixels.
        EXPECT_EQ(Inner.width(), qMin(300, Widest)) << C.Name;
        const QRect Shown = FM.boundingRect(QRect(0, 0, Inner.width(), 1000), Qt::TextWordWrap,
                                            QString(C.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_LE(Shown.height(), Inner.height()) << C.Name << ": a line is cut";
        if (C.Lines) {
            EXPECT_EQ(Shown.height(), C.Lines * FM.height()) << C.Name << ": wrapped before 300 pixels";
        }
        // The window extends 3 pixels past the label on the left and top, 8 on the right and 7
        // below.
        EXPECT_TRUE(Tip.lbl->geometry().adjusted(-3, -3, 8, 7) == Tip.rect()) << C.Name;
    }
    Hide_Tip_Window();
    frm_TipWindow = nullptr;
}

namespace {
struct Column_Chooser : Loaded_Window {
    std::unique_ptr<TfrmColumns_To_Show> Chooser;
    void SetUp() override
    {
        Loaded_Window::SetUp();
        Chooser = std::make_unique<TfrmColumns_To_Show>();
        // The chooser is reached through the global frmColumns_To_Show, which is set before the
        // catalog loads; TearDown clears it before the chooser is destroyed, so the global never
        // points at a freed window.
        frmColumns_To_Show = Chooser.get();
        Load(QStringLiteral("mainwindow/nav/nav.po"));
    }
    void TearDown() override
    {
        frmColumns_To_Show = nullptr;
        Chooser.reset();
        Loaded_Window::TearDown();
    }
};
}  // namespace

TEST_F(Column_Chooser, it_shows_the_present_columns_and_ok_rebuilds_the_grid_keeping_the_entry)
{
    Options.Grid.Line_Number = true;
    Options.Grid.Reference = true;
    // The grid columns are built from the options before the dialog is shown, because the dialog
    // ticks its boxes from the present columns.
    Build_Grid_Columns();
    Setup_Main_Grid();
    Apply_View_Filter();
    Goto_Entry(4);
    Show_Columns_Dialog();
    EXPECT_TRUE(Chooser->isVisible());
    EXPECT_TRUE(Chooser->chk_Ref->isChecked());
    EXPECT_TRUE(Chooser->chk_LN->isChecked());
    EXPECT_FALSE(Chooser->cke_Ctx->isChecked());
    EXPECT_FALSE(Chooser->chk_Len->isChecked());
    EXPECT_TRUE(Chooser->Ready);

    Chooser->chk_Ref->setChecked(false);
    Chooser->chk_LN->setChecked(false);
    Chooser->chk_Len->setChecked(true);
    Chooser->bt_Ok->click();
    EXPECT_TRUE(Chooser->Result);
    EXPECT_FALSE(Chooser->isVisible());
    EXPECT_FALSE(Options.Grid.Reference);
    EXPECT_FALSE(Options.Grid.Line_Number);
    EXPECT_TRUE(Options.Grid.Text_Length);
    // Unticking Reference removes its column (-1), while unticking Line Number keeps that column
    // with a negative width, hidden; the current entry stays 4 across the rebuild.
    EXPECT_EQ(Grid_Col_Reference(), -1);
    ASSERT_GE(Grid_Col_Line(), 0) << "the line column stays, hidden";
    EXPECT_LT(G()->ColWidths(int(Grid_Col_Line())), 0);
    EXPECT_GE(Grid_Col_Length(), 0);
    EXPECT_EQ(Current_Index, 4);

    // The next showing ticks from the new columns.
    Show_Columns_Dialog();
    EXPECT_FALSE(Chooser->chk_LN->isChecked());
    EXPECT_TRUE(Chooser->chk_Len->isChecked());
    // Result is reset at each showing, so the Ok of the first showing does not carry over.
    EXPECT_FALSE(Chooser->Result);
    Chooser->bt_Cancel->click();
    EXPECT_FALSE(Chooser->isVisible());
    EXPECT_TRUE(Options.Grid.Text_Length);
}

TEST_F(Column_Chooser, losing_activation_closes_it_only_once_it_is_ready)
{
    Show_Columns_Dialog();
    // With Ready false, losing activation leaves the dialog open; once Ready is true it closes,
    // with Result false.
    Chooser->Ready = false;
    Chooser->FormDeactivate();
    EXPECT_TRUE(Chooser->isVisible());
    Chooser->Ready = true;
    Chooser->FormDeactivate();
    EXPECT_FALSE(Chooser->isVisible());
    EXPECT_FALSE(Chooser->Result);
}
