// The editors' and panes' events: moving the accelerator mark by Alt+click, the wheel zoom limits,
// jumping from a check message, and the pane arrangement buttons.
#include "mainwindow/editor_events.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/translation_edit.h"
#include "loaded_window.h"

#include <QSplitter>
#include <QTest>

// Move_Accelerator removes the old mark, puts a new one before the character right of the caret,
// and leaves the caret just after it. For example, "&Fichier" with the caret at 2 loses the mark
// at 0 and becomes "F&ichier" with the caret at 2, right after the new mark.
TEST(Editor_Events, the_accelerator_mark_moves_to_the_click_and_several_marks_stay)
{
    // One row per case: the text, the accelerator character to move, the caret before the call,
    // and the text and caret expected after it.
    struct Case {
        const char *Name;
        QString Text;
        QChar Marker;
        int Caret;
        QString Expected;
        int Expected_Caret;
    };
    // The last four rows check that only the given marker counts, and that a text with more than
    // one marker is returned with its caret untouched.
    const Case Cases[] = {
        {"mark before the first letter, click after it", QStringLiteral("&Fichier"), u'&', 2,
         QStringLiteral("F&ichier"), 2},
        {"no mark yet", QStringLiteral("Open"), u'&', 2, QStringLiteral("Op&en"), 3},
        {"a mark after the click", QStringLiteral("Ope&n"), u'&', 0, QStringLiteral("&Open"), 1},
        {"three marks: nothing changes", QStringLiteral("a&b&c&"), u'&', 1, QStringLiteral("a&b&c&"), 1},
        {"an underscore marker leaves '&' alone", QStringLiteral("Save & _quit"), u'_', 0,
         QStringLiteral("_Save & quit"), 1},
        {"an '&' marker leaves underscores alone", QStringLiteral("%(file_name)s &Open"), u'&', 0,
         QStringLiteral("&%(file_name)s Open"), 1},
        {"two underscore markers: nothing changes", QStringLiteral("_Open %(file_name)s"), u'_', 3,
         QStringLiteral("_Open %(file_name)s"), 3},
    };
    // The caret is copied for each row because the call updates it in place, and the constant row
    // must keep its input.
    for (const Case &C : Cases) {
        int Caret = C.Caret;
        EXPECT_EQ(Move_Accelerator(C.Text, C.Marker, Caret), C.Expected) << C.Name;
        EXPECT_EQ(Caret, C.Expected_Caret) << C.Name;
    }
    // The check counts '&' characters: two give true and one gives false.
    EXPECT_TRUE(Has_Several_Ampersands(QStringLiteral("a&b&")));
    EXPECT_FALSE(Has_Several_Ampersands(QStringLiteral("a&b")));
}

// The entry number is the digits after "message:" with the periods taken out, so "1.234." gives
// 1234. Spaces around the number are allowed, and a line without a number gives 0.
TEST(Editor_Events, a_check_message_names_its_entry_after_message_with_periods_dropped)
{
    EXPECT_EQ(Check_Message_Entry(QStringLiteral("duplicate of message: 1.234.")), 1234);
    EXPECT_EQ(Check_Message_Entry(QStringLiteral("  see message:  7  ")), 7);
    EXPECT_EQ(Check_Message_Entry(QStringLiteral("a line without a number")), 0);
    EXPECT_EQ(Check_Message_Entry(QStringLiteral("message: none")), 0);
}

// The second argument gives the direction, with true zooming in. When the third argument is true,
// the zoom stops at 0.4 going out and does not rise from 3.2 going in. When it is false, zooming
// out goes below 0.4.
TEST(Editor_Events, wheel_zoom_stops_at_its_limits_except_in_the_attributes_pane)
{
    TZelRichEdit E;
    E.SetZoom(0.4f);
    Wheel_Zoom(&E, false, true);
    EXPECT_NEAR(E.Zoom(), 0.4f, 0.01f);
    E.SetZoom(0.6f);
    Wheel_Zoom(&E, false, true);
    EXPECT_NEAR(E.Zoom(), 0.4f, 0.01f);
    Wheel_Zoom(&E, false, false);
    EXPECT_LT(E.Zoom(), 0.4f);
    E.SetZoom(3.2f);
    Wheel_Zoom(&E, true, true);
    EXPECT_NEAR(E.Zoom(), 3.2f, 0.01f);
}

namespace {
// The window is shown and exposed before the tests run, so the mouse clicks reach the editors'
// viewports. The handlers are connected before the catalog is loaded.
struct Editor_Window : Loaded_Window {
    void SetUp() override
    {
        Loaded_Window::SetUp();
        Connect_Entry_Editing(Form.get());
        Connect_Window_Events(Form.get());
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Load(QStringLiteral("mainwindow/nav/nav.po"));
    }
};
}  // namespace

// Entry 5's translation is "&Fichier". An Alt+click at position 2 moves the mark there and writes
// the text back to the catalog.
TEST_F(Editor_Window, alt_click_moves_the_mark_and_stores_the_entry)
{
    Goto_Entry(5);
    ASSERT_EQ(Current_Index, 5);
    TZelRichEdit *E = Form->txtMsgStr;
    ASSERT_EQ(E->toPlainText(), QStringLiteral("&Fichier"));
    QTextCursor C = E->textCursor();
    C.setPosition(2);
    const QRect R = E->cursorRect(C);
    // One pixel right of the caret rectangle's left edge, so the click falls at position 2,
    // between 'F' and 'i'.
    QTest::mouseClick(E->viewport(), Qt::LeftButton, Qt::AltModifier, QPoint(R.left() + 1, R.center().y()));
    EXPECT_EQ(E->toPlainText(), QStringLiteral("F&ichier"));
    // The catalog stores the value with its surrounding quotes.
    EXPECT_EQ(Po_List->Entry(5).Msgstr.Value, QStringLiteral("\"F&ichier\""));
    EXPECT_TRUE(Po_List->Modified);
}

// Only the last line of the check box names an entry, so the double-click goes on that line.
TEST_F(Editor_Window, double_clicking_a_check_message_goes_to_the_entry_it_names)
{
    Goto_Entry(1);
    Form->txtItemError->setPlainText(QStringLiteral("first line\nduplicate of message: 4."));
    QTextCursor C = Form->txtItemError->textCursor();
    C.movePosition(QTextCursor::End);
    const QRect R = Form->txtItemError->cursorRect(C);
    // A few pixels left of the line's end, so the click lands inside the text of the last line and
    // not past it.
    QTest::mouseDClick(Form->txtItemError->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(R.left() - 4, R.center().y()));
    // This lets the work queued by the double-click run before the entry is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Current_Index, 4);
}

// The first click only sets a known arrangement. From there, each click of the horizontal button
// moves the message pane, and a second click restores it.
TEST_F(Editor_Window, each_swap_button_exchanges_the_panes_and_two_clicks_restore_them)
{
    QSplitter *S = Form->splt;
    bt_Swap_HorzClick();
    const Qt::Orientation First_Orientation = S->orientation();
    const int First_Index = S->indexOf(Form->pnl_Msg);
    bt_Swap_HorzClick();
    EXPECT_NE(S->indexOf(Form->pnl_Msg), First_Index);
    bt_Swap_HorzClick();
    EXPECT_EQ(S->orientation(), First_Orientation);
    EXPECT_EQ(S->indexOf(Form->pnl_Msg), First_Index);

    // Starting from the restored side-by-side arrangement, the vertical button puts the source
    // pane above, at index 0, and clicking it again moves it to index 1.
    bt_Swap_VerClick();
    EXPECT_EQ(S->orientation(), Qt::Vertical);
    EXPECT_EQ(S->indexOf(Form->pnl_Msg), 0) << "from side by side the source goes above";
    bt_Swap_VerClick();
    EXPECT_EQ(S->indexOf(Form->pnl_Msg), 1);

    // Visibility is checked relative to the form, so the result depends only on the button's
    // toggle.
    const bool Shown = Form->scrl_Collaps->isVisibleTo(Form.get());
    bt_Show_Collaps_HostClick();
    EXPECT_NE(Form->scrl_Collaps->isVisibleTo(Form.get()), Shown);
    bt_Show_Collaps_HostClick();
    EXPECT_EQ(Form->scrl_Collaps->isVisibleTo(Form.get()), Shown);
}

// Each double-click flips the entry's fuzzy flag, and the label's caption follows it: "Fuzzy" when
// set, "Ready" when cleared.
TEST_F(Editor_Window, double_clicking_the_ready_label_toggles_fuzzy_and_its_caption)
{
    Goto_Entry(4);
    ASSERT_FALSE(Po_List->Entry(4).Fuzzy);
    TZelLabel *L = Form->lbl_Trig_Fuzzy;
    ASSERT_EQ(Current_Index, 4);
    QTest::mouseDClick(L, Qt::LeftButton, Qt::NoModifier, L->rect().center());
    EXPECT_TRUE(Po_List->Entry(4).Fuzzy);
    EXPECT_EQ(L->Caption(), QStringLiteral("Fuzzy"));
    QTest::mouseDClick(L, Qt::LeftButton, Qt::NoModifier, L->rect().center());
    EXPECT_FALSE(Po_List->Entry(4).Fuzzy);
    EXPECT_EQ(L->Caption(), QStringLiteral("Ready"));
}
