// Going to the next message of a kind (wrapping, the last rows, the repeat), going to a file line
// or entry index, and the ten bookmarks: set, moved, cleared, captions, and a jump to a bookmark
// that the view filter hides.
#include "catalog/recent_files.h"
#include "mainwindow/frm_goto.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/navigation.h"
#include "loaded_window.h"

#include <QPushButton>
#include <QTest>

#include <functional>

namespace {
// Drives the main window's navigation commands over a loaded seven-entry catalog and tests the
// pure helpers behind them on their own. Navigation extends Loaded_Window, and its SetUp clears
// the repeat key and all bookmarks before loading, so each test starts with no remembered kind and
// free slots. Next_Row_Passing and the slot functions on a plain bookmark list run without a
// window. The fixture tests call the window's commands and read back G()->Row() and Current_Index,
// which must agree with Row_Entry() after each jump.
struct Navigation : Loaded_Window {
    void SetUp() override
    {
        Loaded_Window::SetUp();
        // Goto_Key and the bookmarks are cleared before Load, so no earlier test's repeat kind or
        // bookmark survives into this one.
        Goto_Key.clear();
        Clear_Bookmarks();
        Load(QStringLiteral("mainwindow/nav/nav.po"));
        // Entries 1 Open, 2 Close (untranslated), 3 Save (fuzzy), 4 Print (commented), 5 &File, 6 Quit
        // (untranslated), 7 Old (obsolete, hidden by the default view).
        ASSERT_EQ(G()->RowCount(), 7);
    }
};
}  // namespace

TEST(Navigation_Rows, the_search_wraps_and_starts_at_the_top_from_the_last_row)
{
    // Rows 1..6 of a 7-row grid; Match lists the passing rows.
    struct Case {
        const char *Name;
        qint64 Current;
        QList<qint64> Match;
        qint64 Expected;
    };
    // The scan goes down from Current and wraps to row 1, returning Current only when no other row
    // passes and -1 when none does. From row 5 with {2,6} it finds 6 before wrapping, and from row
    // 6 it wraps to 2.
    const Case Cases[] = {
        {"next one below", 1, {2, 6}, 2},
        {"skips the current row", 2, {2, 6}, 6},
        {"wraps to the top", 4, {2}, 2},
        {"from the second-to-last row the last row comes first", 5, {2, 6}, 6},
        {"from the last row the top comes first", 6, {2, 6}, 2},
        {"the only match is the current row", 3, {3}, 3},
        {"nothing matches", 1, {}, -1},
    };
    for (const Case &C : Cases)
        EXPECT_EQ(Next_Row_Passing(C.Current, 7, [&](qint64 R) { return C.Match.contains(R); }), C.Expected) << C.Name;
}

TEST_F(Navigation, each_kind_selects_the_next_row_of_its_kind_and_shows_its_entry)
{
    // These edits give the error and warning cases their targets: entry 6 for Goto_Next_Error, and
    // entry 2 for Goto_Next_Warning, which is reached from row 3 by wrapping.
    Po_List->Entry(6).Error.Edit().Has_Error = true;
    Po_List->Entry(2).Error.Edit().Warning_Text = QStringLiteral("Double space");
    struct Case {
        const char *Name;
        int Start;
        void (*Command)();
        int Expected;
    };
    // Each case gives a start row, a command and the expected row. Fuzzy counts as translated, so
    // from row 2 the next translated row is 3. A kind with no match, like approved, leaves the row
    // where it was.
    const Case Cases[] = {
        {"untranslated", 1, Goto_Next_Untranslated, 2},
        {"untranslated from the second-to-last row", 5, Goto_Next_Untranslated, 6},
        {"translated (fuzzy counts)", 2, Goto_Next_Translated, 3},
        {"fuzzy, only the current row", 3, Goto_Next_Fuzzy, 3},
        {"commented", 1, Goto_Next_Commented, 4},
        {"accelerator", 1, Goto_Next_Accelerator, 5},
        {"error", 1, Goto_Next_Error, 6},
        {"warning", 3, Goto_Next_Warning, 2},
        {"approved: none, the row stays", 4, Goto_Next_Approved, 4},
    };
    for (const Case &C : Cases) {
        Select_Row(C.Start);
        C.Command();
        EXPECT_EQ(G()->Row(), C.Expected) << C.Name;
        // Each jump must also move Current_Index to the selected row's entry, so the shown entry
        // follows the grid.
        EXPECT_EQ(Current_Index, Row_Entry()) << C.Name;
    }
}

// Ctrl+Alt+N through the shown window from the second-to-last row selects the last row, which is
// untranslated; from there it starts again at the top.
TEST_F(Navigation, the_key_for_the_next_untranslated_message_reaches_the_last_row)
{
    // The window is connected, shown and active before loading, because the key click below goes
    // through the window handle.
    Connect_Window_Events(Form.get());
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Load(QStringLiteral("mainwindow/nav/nav.po"));
    Select_Row(5);
    ASSERT_EQ(Current_Index, 5);
    G()->setFocus();
    // From row 5, Ctrl+Alt+N reaches row 6, the last row; the second press wraps to entry 2, the
    // first untranslated row from the top.
    QTest::keyClick(Form->windowHandle(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(G()->Row(), 6);
    EXPECT_EQ(Current_Index, 6);
    QTest::keyClick(Form->windowHandle(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Current_Index, 2);
}

TEST_F(Navigation, the_accelerator_jump_selects_the_marker_in_the_source_and_translation_editors)
{
    Select_Row(1);
    // From row 1 the next accelerator is entry 5, &File, and both editors then select its '&'
    // marker, which starts at position 0 in the translation.
    Goto_Next_Accelerator();
    ASSERT_EQ(Current_Index, 5);
    EXPECT_EQ(Form->txtMsgId->SelText(), QStringLiteral("&"));
    EXPECT_EQ(Form->txtMsgStr->SelText(), QStringLiteral("&"));
    EXPECT_EQ(Form->txtMsgStr->SelStart(), 0);
}

TEST_F(Navigation, the_repeat_follows_the_last_kind_but_not_approved_or_obsolete)
{
    Select_Row(1);
    // The jump lands on row 2 and records its kind in Goto_Key, and Goto_Next_Of_Kind repeats it
    // from there to row 6.
    Goto_Next_Untranslated();
    EXPECT_EQ(Goto_Key, QStringLiteral("UnTranslated"));
    Goto_Next_Of_Kind();
    EXPECT_EQ(G()->Row(), 6);

    Select_Row(1);
    // After an approved jump, which finds nothing, the repeat does not move from row 1.
    Goto_Next_Approved();
    Goto_Next_Of_Kind();
    EXPECT_EQ(G()->Row(), 1);
}

TEST_F(Navigation, going_to_the_next_obsolete_message_first_shows_every_message)
{
    Select_Row(1);
    // Entry 7 is obsolete and hidden by the default view, so the jump first turns Show_All on,
    // then selects it.
    Goto_Next_Obsolete();
    EXPECT_TRUE(View_Option.Show_All);
    EXPECT_EQ(Current_Index, 7);
}

TEST_F(Navigation, going_to_a_file_line_or_an_entry_index)
{
    Goto_File_Line(Po_List->Entry(4).Source_Line);
    EXPECT_EQ(Current_Index, 4);
    // A line inside an entry belongs to it.
    Goto_File_Line(Po_List->Entry(5).Source_Line + 1);
    EXPECT_EQ(Current_Index, 5);
    Goto_Entry(2);
    EXPECT_EQ(Current_Index, 2);
    // Outside the catalog nothing changes.
    Goto_Entry(99);
    Goto_File_Line(0);
    EXPECT_EQ(Current_Index, 2);
}

TEST(Bookmark_Slots, toggling_sets_moves_and_clears_and_a_slot_has_one_entry)
{
    // Ten free slots (Index -1), each captioned with its number. Bookmark_Slot_Of answers -2 for
    // an entry no slot holds. Free_Bookmark_Slot gives the first free slot, or -1 once all are
    // taken.
    QList<TBookMark> S(10);
    for (qsizetype k = 0; k < 10; ++k)
        S[k] = TBookMark{-1, k, QString::number(k)};
    EXPECT_EQ(Bookmark_Slot_Of(S, 4), -2);
    EXPECT_EQ(Free_Bookmark_Slot(S), 0);

    Toggle_Bookmark(S, 3, 4, QStringLiteral("Print"));
    EXPECT_EQ(Bookmark_Slot_Of(S, 4), 3);
    EXPECT_EQ(S[3].Caption, QStringLiteral("3 Print"));
    // Toggling the same entry into another slot moves it, and the old slot goes back to free with
    // its bare number as caption.
    Toggle_Bookmark(S, 5, 4, QStringLiteral("Print"));
    EXPECT_EQ(S[3].Index, -1) << "moved away from 3";
    EXPECT_EQ(S[3].Caption, QStringLiteral("3"));
    EXPECT_EQ(Bookmark_Slot_Of(S, 4), 5);
    Toggle_Bookmark(S, 5, 4, QStringLiteral("Print"));
    EXPECT_EQ(Bookmark_Slot_Of(S, 4), -2) << "the same slot again clears it";

    Toggle_Bookmark(S, 2, 4, QStringLiteral("Print"));
    // A different entry toggled into an occupied slot replaces the holder, which is then left with
    // no slot.
    Toggle_Bookmark(S, 2, 6, QStringLiteral("Quit"));
    EXPECT_EQ(Bookmark_Slot_Of(S, 4), -2) << "another entry took slot 2";
    EXPECT_EQ(S[2].Index, 6);

    for (qsizetype k = 0; k < 10; ++k)
        S[k].Index = k + 1;
    EXPECT_EQ(Free_Bookmark_Slot(S), -1);
    // Slots 10 and -1 lie outside 0..9, so entry 1 stays in slot 0.
    Toggle_Bookmark(S, 10, 1, QString());
    Toggle_Bookmark(S, -1, 1, QString());
    EXPECT_EQ(S[0].Index, 1) << "slots outside 0..9 change nothing";

    // A caption is the slot number, a space and the text. Text over 40 characters is cut to 40 and
    // given "...", so 45 x's become 40 plus "...", while exactly 40 stay whole.
    EXPECT_EQ(Bookmark_Caption(7, QString(45, u'x')), QStringLiteral("7 ") + QString(40, u'x') + QStringLiteral("..."));
    EXPECT_EQ(Bookmark_Caption(7, QString(40, u'x')), QStringLiteral("7 ") + QString(40, u'x'));
}

TEST_F(Navigation, a_bookmark_takes_the_text_of_the_current_column_and_its_jump_shows_a_hidden_entry)
{
    // The caption takes the text of the grid's current column: the translation column gives entry
    // 3's translation, and the source column gives entry 2's msgid.
    G()->SetCol(int(Grid_Col_Translation()));
    Toggle_Bookmark(3, 3);
    EXPECT_EQ(Bookmarks[3].Caption, QStringLiteral("3 Enregistrer"));
    G()->SetCol(int(Grid_Col_Source()));
    Toggle_Bookmark(4, 2);
    EXPECT_EQ(Bookmarks[4].Caption, QStringLiteral("4 Close"));

    // Only translated messages listed: entry 2 has no row until everything is shown.
    View_Option = TView_Option();
    View_Option.Translated = true;
    Apply_View_Filter();
    ASSERT_EQ(Grid_Row_Of_Entry(2), -1);
    // Entry 2 has no row, so the jump turns Show_All on to give it one, then selects it.
    Goto_Bookmark(4);
    EXPECT_TRUE(View_Option.Show_All);
    EXPECT_EQ(Current_Index, 2);

    Goto_Bookmark(9);  // free: nothing
    EXPECT_EQ(Current_Index, 2);
    // Clearing frees every slot and resets each caption to its bare number.
    Clear_Bookmarks();
    EXPECT_EQ(Bookmark_Slot_Of(3), -2);
    EXPECT_EQ(Bookmarks[3].Caption, QStringLiteral("3"));

    // With the catalog released, toggling a bookmark records nothing.
    Po_List.reset();
    Toggle_Bookmark(1, 1);
    EXPECT_EQ(Bookmarks[1].Index, -1) << "nothing without a catalog";
}

TEST_F(Navigation, the_go_to_window_jumps_by_line_or_by_message_number_and_stays_open)
{
    // The dialog is assigned to frm_GoTo so Show_GoTo_Dialog uses this instance. The pointer is
    // reset at the end because Dialog is destroyed when the test returns.
    Tfrm_GoTo Dialog;
    frm_GoTo = &Dialog;
    // true opens the dialog in line mode and false in index mode, as the radio-button checks show.
    Show_GoTo_Dialog(true);
    ASSERT_TRUE(Dialog.isVisible());
    EXPECT_TRUE(Dialog.rb_Line->isChecked());
    Dialog.txt_Number->SetText(QString::number(Po_List->Entry(4).Source_Line));
    // Ok jumps but keeps the dialog visible, so several jumps can be made from one opening.
    Dialog.bt_Ok->click();
    EXPECT_EQ(Current_Index, 4);
    EXPECT_TRUE(Dialog.isVisible());

    // I and L switch the mode from the number box and never reach it.
    QTest::keyClick(Dialog.txt_Number, Qt::Key_I);
    EXPECT_TRUE(Dialog.rb_Index->isChecked());
    // The number box still holds its text after I, since the key only switched the mode.
    EXPECT_EQ(Dialog.txt_Number->Text(), QString::number(Po_List->Entry(4).Source_Line));
    Dialog.txt_Number->SetText(QStringLiteral("6"));
    Dialog.bt_Ok->click();
    EXPECT_EQ(Current_Index, 6);
    QTest::keyClick(Dialog.txt_Number, Qt::Key_L);
    EXPECT_TRUE(Dialog.rb_Line->isChecked());

    // Index 99 is beyond the catalog's entries, so Ok changes nothing, and Cancel then hides the
    // dialog.
    Show_GoTo_Dialog(false);
    EXPECT_TRUE(Dialog.rb_Index->isChecked());
    Dialog.txt_Number->SetText(QStringLiteral("99"));
    Dialog.bt_Ok->click();
    EXPECT_EQ(Current_Index, 6) << "an index outside the catalog changes nothing";
    Dialog.bt_Cancel->click();
    EXPECT_FALSE(Dialog.isVisible());
    frm_GoTo = nullptr;
}

TEST_F(Loaded_Window, after_ctrl_end_on_tall_rows_the_current_row_is_fully_on_screen)
{
    // Three lines of source text in every message make every row taller than one line.
    QByteArray Text = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    // The header plus 400 messages of three source lines each give 401 rows, each taller than one
    // line.
    for (int i = 1; i <= 400; ++i)
        Text += QStringLiteral("\nmsgid \"Line one of %1\\n\"\n\"line two\\n\"\n\"line three\"\nmsgstr \"\"\n")
                    .arg(i)
                    .toUtf8();
    const QString Path = Dir.filePath(QStringLiteral("tall.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, Text));
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Current_File = Path;
    Load_Catalog();
    ASSERT_TRUE(Po_List);
    ASSERT_EQ(G()->RowCount(), 401);
    G()->setFocus();
    QWindow *Window = Form->windowHandle();
    // The keys run End, Home, End: Ctrl+End must land on the last row and Ctrl+Home on row 1, each
    // time with that row's cell wholly inside the viewport.
    for (const Qt::Key Key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End}) {
        SCOPED_TRACE(int(Key));
        // Control is pressed and released as its own key around the End or Home press, in the
        // order a keyboard sends them.
        QTest::keyPress(Window, Qt::Key_Control, Qt::NoModifier);
        QTest::keyPress(Window, Key, Qt::ControlModifier);
        QTest::keyRelease(Window, Key, Qt::ControlModifier);
        QTest::keyRelease(Window, Qt::Key_Control, Qt::ControlModifier);
        const int Row = Key == Qt::Key_End ? G()->RowCount() - 1 : 1;
        // Grid rows count from 1 while the model index is Row - 1, and the wait allows up to 60 s
        // for the row to change.
        ASSERT_TRUE(QTest::qWaitFor([&] { return G()->Row() == Row; }, 60000));
        G()->viewport()->repaint();
        const QRect Cell = G()->visualRect(G()->model()->index(Row - 1, 0));
        EXPECT_TRUE(G()->viewport()->rect().contains(Cell)) << Cell.y() << "+" << Cell.height();
        // The height check confirms the rows are really tall, so one-line rows cannot pass the fit
        // test.
        EXPECT_GT(Cell.height(), G()->fontMetrics().height() * 2);
    }
}
