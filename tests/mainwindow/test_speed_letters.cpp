// The speed letters, their hover zone, and the tool bar's find box with its Find and Filter modes.
#include "menu_window.h"

#include "catalog/recent_files.h"
#include "mainwindow/tool_bar.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QTest>

TEST(Speed_Zone, from_twenty_pixels_left_of_the_letters_between_5_and_30_down)
{
    // Each case is a point and whether In_Speed_Zone counts it inside when the letters start at x
    // 500. x 480 (500 − 20) is the first column in and 479 is out. y 5 and 30 are the edges that
    // count, while 4 and 31 fall outside. x 900 is still inside.
    const struct {
        int X, Y;
        bool Inside;
    } Cases[] = {{480, 5, true}, {480, 4, false}, {479, 10, false}, {900, 30, true}, {900, 31, false}, {500, 17, true}};
    for (const auto &C : Cases)
        EXPECT_EQ(In_Speed_Zone(QPoint(C.X, C.Y), 500), C.Inside) << C.X << "," << C.Y;
}

namespace {
// Every test starts with the form shown, catalog.po loaded and entry 1 selected, so the expected
// entry numbers below count from entry 1.
struct Speed_Letters : Menu_Window {
    // A press on a letter, with or without Ctrl.
    static void Press(TZelLabel *Letter, Qt::KeyboardModifiers Mods = {})
    {
        // The press and the release carry the same modifiers, so the letter sees one whole click
        // with Ctrl held, or without it.
        QTest::mousePress(Letter, Qt::LeftButton, Mods, QPoint(5, 5));
        QTest::mouseRelease(Letter, Qt::LeftButton, Mods, QPoint(5, 5));
    }
    void SetUp() override
    {
        Menu_Window::SetUp();
        // The form must be shown before anything else, because isVisible stays false for widgets
        // inside a hidden window and several tests check it.
        Form->show();
        Load(QStringLiteral("mainwindow/menus/catalog.po"));
        Select(1);
    }
};
}

TEST_F(Speed_Letters, ctrl_click_presses_the_letter_and_filters_and_again_resets_the_view)
{
    // This is taken before any letter filters, so the end of the test can check that the row count
    // comes back.
    const qint64 Default_Rows = Form->g->RowCount();
    Press(Form->lbl_Fuzzy, Qt::ControlModifier);
    EXPECT_TRUE(Form->lbl_Fuzzy->Selected());
    EXPECT_TRUE(View_Option.Fuzzy);
    EXPECT_EQ(Form->g->RowCount(), 2) << "the fuzzy message and the title row";
    // Another letter takes over.
    Press(Form->lbl_Untaranslated, Qt::ControlModifier);
    EXPECT_TRUE(Form->lbl_Untaranslated->Selected());
    EXPECT_FALSE(Form->lbl_Fuzzy->Selected());
    // Selecting another letter also clears the fuzzy flag, so two letters never filter at once.
    EXPECT_FALSE(View_Option.Fuzzy);
    // A second Ctrl-press on the selected letter unselects it and brings back the default view:
    // obsolete hidden and no letter filter.
    Press(Form->lbl_Untaranslated, Qt::ControlModifier);
    EXPECT_FALSE(Form->lbl_Untaranslated->Selected());
    TView_Option Default;
    Reset_View_Option(Default);
    EXPECT_TRUE(View_Option.Hide_Obsolete);
    EXPECT_FALSE(View_Option.Untranslated);
    EXPECT_EQ(Form->g->RowCount(), Default_Rows);
}

TEST_F(Speed_Letters, a_click_goes_to_the_next_entry_of_the_kind)
{
    // A plain click moves to the next entry of the kind and leaves no letter selected: from entry
    // 1 the next untranslated is 3, then the next plural after 3 is 4.
    Press(Form->lbl_Untaranslated);
    EXPECT_EQ(Current_Index, 3);
    EXPECT_FALSE(Form->lbl_Untaranslated->Selected());
    Press(Form->lbl_Plural);
    EXPECT_EQ(Current_Index, 4);
}

TEST_F(Speed_Letters, letters_without_a_filter_leave_the_view_alone)
{
    // A fuzzy view with obsolete messages shown is applied first, so the test can see that the
    // Ctrl-presses below do not replace it.
    View_Option.Fuzzy = true;
    View_Option.Hide_Obsolete = false;
    Apply_View_Filter();
    Press(Form->lbl_Accelerated, Qt::ControlModifier);
    EXPECT_FALSE(Form->lbl_Accelerated->Selected());
    EXPECT_TRUE(View_Option.Fuzzy);
    // O goes to the obsolete message, showing every message first.
    Press(Form->lbl_Obsolete, Qt::ControlModifier);
    EXPECT_FALSE(Form->lbl_Obsolete->Selected());
    EXPECT_EQ(Current_Index, 5);
}

TEST_F(Speed_Letters, the_letters_show_while_the_mouse_is_near_them)
{
    // The panel is hidden first, so only the mouse move can show it again.
    Form->pnl_Speed->setVisible(false);
    const QPoint Speed = Form->pnl_Speed->mapTo(Form->centralWidget(), QPoint(0, 0));
    // Speed.x() + 5 at height 10 lies inside the zone, which starts 20 px left of the letters and
    // runs from 5 to 30 down.
    Speed_Zone_Mouse_Move(QPoint(Speed.x() + 5, 10));
    EXPECT_TRUE(Form->pnl_Speed->isVisible());
    EXPECT_FALSE(Form->lbl_Error->isVisible()) << "no msgfmt errors";
    EXPECT_TRUE(Form->lbl_Fuzzy->isVisible());
    // 30 px left of the letters is outside the 20 px margin, so the panel hides.
    Speed_Zone_Mouse_Move(QPoint(Speed.x() - 30, 10));
    EXPECT_FALSE(Form->pnl_Speed->isVisible());
    // With no catalog loaded, a move inside the zone must not show the letters.
    Po_List.reset();
    Speed_Zone_Mouse_Move(QPoint(Speed.x() + 5, 10));
    EXPECT_FALSE(Form->pnl_Speed->isVisible()) << "hidden without a catalog";
}

TEST_F(Speed_Letters, find_box_modes)
{
    EXPECT_EQ(Find_Mode(), TFind_Mode::Find);
    // A click on the label switches to Filter mode.
    QTest::mouseClick(Form->lbl_Find, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Find_Mode(), TFind_Mode::Filter);
    EXPECT_EQ(Form->lbl_Find->Caption(), QStringLiteral("Filter:"));
    // Filter mode disables the Find button, and switching back turns it on again.
    EXPECT_FALSE(Form->btFind->isEnabled());
    QTest::keyClicks(Form->txtFind->lineEdit(), QStringLiteral("Quit"));
    EXPECT_TRUE(View_Option.Keyword.Active);
    EXPECT_EQ(Form->g->RowCount(), 2);
    QTest::mouseClick(Form->lbl_Find, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Find_Mode(), TFind_Mode::Find);
    EXPECT_TRUE(Form->btFind->isEnabled());
    // Find mode: typing goes to the next row that holds the text.
    Clear_View_Filter();
    Select(1);
    Form->txtFind->lineEdit()->clear();
    QTest::keyClicks(Form->txtFind->lineEdit(), QStringLiteral("Clo"));
    EXPECT_EQ(Current_Index, 2);
}

TEST_F(Speed_Letters, a_history_item_searches_once_and_enter_finds_next)
{
    // "%" stands in messages 1 and 4: one search from message 1 lands on 4, a second would wrap to 1.
    Search_History = {QStringLiteral("Clo"), QStringLiteral("%")};
    Form->txtFind->clear();
    Form->txtFind->addItems(Search_History);
    Form->txtFind->setCurrentIndex(1);
    // Emitting textActivated acts like picking the history item: it runs one search and moves "%"
    // to the front of Search_History.
    emit Form->txtFind->textActivated(QStringLiteral("%"));
    EXPECT_EQ(Current_Index, 4);
    EXPECT_EQ(Search_History.first(), QStringLiteral("%"));
    Form->txtFind->lineEdit()->setFocus();
    // Return repeats the search from entry 4, and the next entry that holds "%" is entry 1.
    QTest::keyClick(Form->txtFind->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Current_Index, 1);
}

TEST_F(Speed_Letters, filtered_label_double_click_clears_the_filter)
{
    Press(Form->lbl_Fuzzy, Qt::ControlModifier);
    ASSERT_TRUE(View_Option.Fuzzy);
    // The double-click clears the letter filter and brings back the default of hiding obsolete
    // messages.
    QTest::mouseDClick(Form->lbl_Filtered, Qt::LeftButton);
    EXPECT_FALSE(View_Option.Fuzzy);
    EXPECT_TRUE(View_Option.Hide_Obsolete);
}

TEST_F(Speed_Letters, the_filtered_label_has_a_place_kept_so_nothing_on_the_tool_bar_moves)
{
    // These are the geometries of six tool bar widgets, compared before the filtered label appears
    // and after it goes again.
    const auto Places = [this] {
        QList<QRect> Rects;
        for (QWidget *W : std::initializer_list<QWidget *>{Form->bt_Save, Form->bt_Validate, Form->lbl_Find,
                                                           Form->txtFind, Form->btFind, Form->bt_Find_Menu})
            Rects.append(W->geometry());
        return Rects;
    };
    const QList<QRect> Unfiltered = Places();
    Press(Form->lbl_Fuzzy, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->lbl_Filtered->isVisible(); }, 60000));
    // The pending events are handled so the tool bar layout settles before it is measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(Places(), Unfiltered) << "a second click must land on the same button";
    QTest::mouseDClick(Form->lbl_Filtered, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Form->lbl_Filtered->isVisible(); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Places(), Unfiltered);
}

TEST_F(Speed_Letters, the_columns_button_shows_a_frame_while_the_mouse_is_over_it)
{
    // The frame is read from bnl_ShowCol, while the enter and leave events go to bt_Columns.
    const auto Framed = [this] { return Form->bnl_ShowCol->BorderStyle() == bsSingle; };
    EXPECT_FALSE(Framed());
    QEnterEvent Enter(QPointF(2, 2), QPointF(2, 2), Form->bt_Columns->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(Form->bt_Columns, &Enter);
    EXPECT_TRUE(Framed());
    QEvent Leave(QEvent::Leave);
    QCoreApplication::sendEvent(Form->bt_Columns, &Leave);
    EXPECT_FALSE(Framed());
}

TEST_F(Speed_Letters, ctrl_shift_press_on_the_tool_bar_opens_the_localization_test_form)
{
    std::unique_ptr<Tfrm_Local_Test> Local_Test(new Tfrm_Local_Test(Form.get()));
    // The global frm_Local_Test points at this form so a tool bar press can open it. It is set
    // back to nullptr before the unique_ptr deletes the form, so no pointer is left to a deleted
    // form.
    frm_Local_Test = Local_Test.get();
    // Ctrl alone is not enough; only Ctrl+Shift opens the form.
    QTest::mousePress(Form->pnl_ToolBar, Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
    EXPECT_FALSE(Local_Test->isVisible());
    QTest::mousePress(Form->pnl_ToolBar, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(2, 2));
    EXPECT_TRUE(Local_Test->isVisible());
    Local_Test->hide();
    frm_Local_Test = nullptr;
}

// msgfmt accepts a file it only warns about: the E letter, View > Errors and the next-error command
// have nothing to show for its warnings. An error among them brings all three back.
TEST_F(Speed_Letters, msgfmt_s_warnings_alone_give_no_error_letter_view_or_next_error)
{
    TARNELO_NEED_TOOL("msgfmt");
    // Verify_On_Open makes each Load run msgfmt, which fills Source_Errors and Loaded_Errors.
    Options.Verify_On_Open = true;
    const struct {
        const char *File;
        qint64 Error_Entry;  // 0: none
    } Cases[] = {{"header_warnings.po", 0}, {"warnings_and_error.po", 1}};
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.File);
        Load(QStringLiteral("mainwindow/status_bar/") + QLatin1String(C.File));
        ASSERT_FALSE(Po_List->Source_Errors.isEmpty()) << "msgfmt warned";
        ASSERT_FALSE(Po_List->Loaded_Errors.isEmpty()) << "msgfmt warned";
        const bool Errors = C.Error_Entry > 0;
        const QPoint Speed = Form->pnl_Speed->mapTo(Form->centralWidget(), QPoint(0, 0));
        Speed_Zone_Mouse_Move(QPoint(Speed.x() + 5, 10));
        EXPECT_EQ(Form->lbl_Error->isVisible(), Errors);
        Open(Form->mnu_View);
        EXPECT_EQ(Item("mnu_View_Error")->isEnabled(), Errors);
        Close(Form->mnu_View);

        Select(2);
        Form->g->setFocus();
        // Ctrl+Alt+E goes to the next error. With an error present it lands on entry 1; with
        // warnings alone the selection stays on entry 2.
        QTest::keyClick(Form->windowHandle(), Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(Current_Index, Errors ? C.Error_Entry : 2);
        View_Option.Error = true;
        View_Option.Show_All = false;
        Apply_View_Filter();
        // Grid_Row_Of_Entry above 0 means the error view lists that entry.
        EXPECT_EQ(Grid_Row_Of_Entry(1) > 0, Errors) << "the view lists the message msgfmt rejects";
        EXPECT_EQ(Grid_Row_Of_Entry(2) > 0, false);
        // The filter is cleared so the next case loads into an unfiltered view.
        Clear_View_Filter();
    }
}
