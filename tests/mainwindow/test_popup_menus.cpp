// The editors' and plural tabs' pop-up menus, the grid pop-up's own commands and the font commands.
#include "menu_window.h"

#include "catalog/recent_files.h"
#include "mainwindow/frm_goto.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/navigation.h"
#include "mainwindow/popup_menus.h"
#include "foundation/local_text.h"

#include <QContextMenuEvent>
#include <QTabBar>
#include <QTest>

// Samples of 30 or more characters are cut to their first 30 and get " ..." appended, while 29
// stay whole: the 45-character line and the 30 x's both end in " ...", and the 29 x's do not.
// Surrounding spaces are trimmed, and an empty cell gives an empty sample.
TEST(Grid_Font_Sample, trimmed_and_cut_to_thirty_characters)
{
    const QString Forty_Five = QStringLiteral("The quick brown fox jumps over the lazy dog!!");
    ASSERT_EQ(Forty_Five.size(), 45);
    const struct {
        QString Cell, Sample;
    } Cases[] = {
        {Forty_Five, Forty_Five.left(30) + QStringLiteral(" ...")},
        {QStringLiteral("  Open file  "), QStringLiteral("Open file")},
        {QString(30, u'x'), QString(30, u'x') + QStringLiteral(" ...")},
        {QString(29, u'x'), QString(29, u'x')},
        {QString(), QString()},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(Grid_Font_Sample(C.Cell), C.Sample) << C.Cell.toStdString();
}

namespace {
using Popup_Menus = Menu_Window;

// Collects the items of Menu whose "Hint" property is "|". These tests read that mark as the one
// carried by items built from the entry's text, such as source tokens and bookmark quick items, so
// fixed items of the same menu are not counted.
QList<QAction *> Token_Items(QMenu *Menu)
{
    QList<QAction *> Items;
    for (QAction *A : Menu->actions())
        if (A->property("Hint").toString() == QLatin1String("|"))
            Items.append(A);
    return Items;
}
}

TEST_F(Popup_Menus, editor_popup_states_on_each_editor)
{
    // Before any catalog is loaded, the fuzzy and message-editor items stay disabled even on the
    // translation editor.
    Prepare_Editor_Popup(Form->txtMsgStr);
    EXPECT_FALSE(Form->mnu_Fuzzy->isEnabled()) << "no catalog";
    EXPECT_FALSE(Form->mnu_Message_Editor_Str->isEnabled());

    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    // The Insert Tag submenu is disabled here because entry 2's source holds no token to offer.
    Select(2);  // fuzzy, translated
    Prepare_Editor_Popup(Form->txtMsgStr);
    EXPECT_TRUE(Form->mnu_Fuzzy->isEnabled());
    EXPECT_TRUE(Form->mnu_Fuzzy->isChecked());
    EXPECT_FALSE(Form->mnu_Approved->isChecked());
    EXPECT_TRUE(Form->mnu_Paste->isEnabled());
    EXPECT_FALSE(Form->mnu_Insert_Tag->menuAction()->isEnabled()) << "\"Close\" has no token";

    Select(1);  // "Open %s"
    // On the source editor, Paste is disabled and Insert Tag is hidden, not merely disabled.
    // Preparing the menu for the translation editor then shows it again with one item per token,
    // here only "%s".
    Prepare_Editor_Popup(Form->txtMsgId);
    EXPECT_EQ(Editor_Popup_Component(), Form->txtMsgId);
    EXPECT_FALSE(Form->mnu_Paste->isEnabled()) << "the source editor takes no changes";
    EXPECT_FALSE(Form->mnu_Insert_Tag->menuAction()->isVisible());
    Prepare_Editor_Popup(Form->txtMsgStr);
    EXPECT_TRUE(Form->mnu_Insert_Tag->menuAction()->isVisible());
    EXPECT_TRUE(Form->mnu_Insert_Tag->menuAction()->isEnabled());
    const QList<QAction *> Tokens = Token_Items(Form->mnu_Insert_Tag);
    ASSERT_EQ(Tokens.size(), 1);
    EXPECT_EQ(Tokens[0]->text(), QStringLiteral("%s"));
    // Made anew at every opening, never piling up.
    Prepare_Editor_Popup(Form->txtMsgStr);
    // Still one after a second preparation, so the token items are rebuilt on each opening and not
    // appended to the earlier ones.
    EXPECT_EQ(Token_Items(Form->mnu_Insert_Tag).size(), 1);
}

TEST_F(Popup_Menus, a_token_item_inserts_at_the_caret_and_stores_the_entry)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(1);
    Prepare_Editor_Popup(Form->txtMsgStr);
    QTextCursor C = Form->txtMsgStr->textCursor();
    // With the caret at 0, the token "%s" goes in front of "Ouvrir %s". The caret then stands at
    // 2, just past the two inserted characters, and the change is stored into entry 1 and marks
    // the catalog modified.
    C.setPosition(0);
    Form->txtMsgStr->setTextCursor(C);
    Token_Items(Form->mnu_Insert_Tag).first()->trigger();
    EXPECT_EQ(Form->txtMsgStr->Text(), QStringLiteral("%sOuvrir %s"));
    EXPECT_EQ(Form->txtMsgStr->textCursor().position(), 2);
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_TRUE(Po_List->Entry(1).Msgstr.Value.contains(QLatin1String("%sOuvrir")));
}

TEST_F(Popup_Menus, editor_items_act_on_the_editor_the_menu_opened_on)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(1);
    // Prepare_Editor_Popup decides which editor the shared items act on, so each check below reads
    // txtMsgStr. Right-to-left flips from whatever it was, and zoom returns from 1.6 to 1.0.
    Prepare_Editor_Popup(Form->txtMsgStr);
    const bool Rtl = Form->txtMsgStr->GetRightToLeft();
    Form->mnu_Rtl->trigger();
    EXPECT_EQ(Form->txtMsgStr->GetRightToLeft(), !Rtl);
    Form->txtMsgStr->SetZoom(1.6f);
    Form->mnu_Reset_Zoom->trigger();
    EXPECT_FLOAT_EQ(Form->txtMsgStr->Zoom(), 1.0f);
    Form->mnu_SelectAll->trigger();
    EXPECT_EQ(Form->txtMsgStr->SelText(), QStringLiteral("Ouvrir %s"));
    // The fuzzy item toggles the entry's mark.
    Form->mnu_Fuzzy->trigger();
    EXPECT_TRUE(Po_List->Entry(1).Fuzzy);
}

TEST_F(Popup_Menus, remove_translation_shows_on_tabs_beyond_the_plural_count)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    // Entry 4 has two forms under nplurals=2, so tab 1 is within the plural count and Remove stays
    // hidden. A third tab added by hand has index 2, beyond the count, and there Remove becomes
    // visible.
    Select(4);  // two forms, nplurals=2
    QAction *Remove = Item("mnu_Delete_Msg_Index");
    ASSERT_TRUE(Remove);
    ASSERT_TRUE(Item("mnu_Add_Plural"));
    ASSERT_GE(Form->tab_MsgStr->count(), 2);
    Prepare_Header_Popup(1);
    // Preparing the header menu for a tab also makes that tab the current one.
    EXPECT_EQ(Form->tab_MsgStr->currentIndex(), 1);
    EXPECT_FALSE(Remove->isVisible());
    Form->tab_MsgStr->addTab(QStringLiteral("3"));
    Prepare_Header_Popup(2);
    EXPECT_TRUE(Remove->isVisible());
}

TEST_F(Popup_Menus, grid_font_command_shows_the_cell_and_applies_the_choice)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(1);
    Form->g->SetCol(int(Grid_Col_Source()));
    QString Sample;
    // The font dialog is answered in place: the sample it was given is recorded and 20 pt is
    // chosen. Because the current column is the source column, the sample is the source text "Open
    // %s".
    Font_Answer.emplace([&](Tfrm_Font_Dialog &D) {
        Sample = D.Sample_Text;
        D.Font = TChosen_Font{QStringLiteral("DejaVu Sans"), 0, 20};
        return true;
    });
    Form->mnu_G_Font->trigger();
    EXPECT_EQ(Sample, QStringLiteral("Open %s"));
    EXPECT_EQ(Form->g->font().pointSize(), 20);
    // After the font change, the default row height is the new font's line height plus 6 pixels,
    // and Updating_Editors is back to false.
    EXPECT_EQ(Form->g->DefaultRowHeight(), QFontMetrics(Form->g->font()).height() + 6);
    EXPECT_FALSE(Updating_Editors);
}

TEST_F(Popup_Menus, editor_font_keeps_the_text_and_changes_nothing_in_the_catalog)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(1);
    // The same item, mnu_MsgStr_Font, sets the font of whichever editor the menu was last prepared
    // on: first the translation editor, then the source editor. Text and the catalog's modified
    // flag stay untouched.
    Font_Answer.emplace([](Tfrm_Font_Dialog &D) {
        D.Font = TChosen_Font{QStringLiteral("DejaVu Sans"), 0, 17};
        return true;
    });
    Prepare_Editor_Popup(Form->txtMsgStr);
    Form->mnu_MsgStr_Font->trigger();
    EXPECT_EQ(Form->txtMsgStr->font().pointSize(), 17);
    EXPECT_EQ(Form->txtMsgStr->Text(), QStringLiteral("Ouvrir %s"));
    EXPECT_FALSE(Po_List->Modified);
    Prepare_Editor_Popup(Form->txtMsgId);
    Form->mnu_MsgStr_Font->trigger();
    EXPECT_EQ(Form->txtMsgId->font().pointSize(), 17);
    EXPECT_EQ(Form->txtMsgId->Text(), QStringLiteral("Open %s"));
}

TEST_F(Popup_Menus, grid_commands_with_a_catalog)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(1);
    // Translated already: the copy asks first, and No keeps the translation.
    Form->mnu_Copy_to_Translation->trigger();
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_EQ(Po_List->Entry(1).Msgstr.Value, QStringLiteral("\"Ouvrir %s\""));
    Asked.clear();
    // Ctrl+D and the grid's item are one command: the message editor opens on the entry.
    frm_Message_Editor = new Tfrm_Message_Editor(Form.get());
    Form->mnu_Edit_Message->trigger();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_TRUE(frm_Message_Editor->isVisible());
    EXPECT_EQ(frm_Message_Editor->Index, 1);
    frm_Message_Editor = nullptr;  // the main window owns it
    // Locate in Editor is expected to launch one external program whose command line names the
    // loaded catalog file.
    Form->mnu_Locat_In_Editor->trigger();
    ASSERT_EQ(Launched.size(), 1);
    EXPECT_TRUE((Launched[0].Program + u' ' + Launched[0].Arguments.join(u' ')).contains(QLatin1String("catalog.po")));
}

TEST_F(Popup_Menus, right_clicks_open_the_menus_on_the_editors_and_the_plural_tabs)
{
    Form->show();
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(4);
    for (TZelRichEdit *Editor : {Form->txtMsgId, Form->txtMsgStr}) {
        // The signals are emitted directly, not sent as real mouse clicks. For both editors the
        // same pop_Str menu appears, and the menu records which editor it opened on.
        emit Editor->customContextMenuRequested(QPoint(5, 5));
        EXPECT_EQ(Editor_Popup_Component(), Editor);
        EXPECT_TRUE(Form->pop_Str->isVisible());
        Form->pop_Str->hide();
    }
    const QRect Second = Form->tab_MsgStr->tabRect(1);
    // A request at the centre of tab 1 makes that tab current before pop_Header shows.
    emit Form->tab_MsgStr->customContextMenuRequested(Second.center());
    EXPECT_EQ(Form->tab_MsgStr->currentIndex(), 1);
    EXPECT_TRUE(Form->pop_Header->isVisible());
    Form->pop_Header->hide();
}

// The menu key on the plural tabs opens their pop-up on the form the keyboard chose, at its tab,
// whichever tab stands in the middle of the bar. The X server's menu key reaches the focused
// control as the keyboard's context-menu event at its middle, which Qt's window sends here.
TEST_F(Popup_Menus, the_menu_key_on_the_plural_tabs_keeps_the_current_form)
{
    Form->show();
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(4);
    QTabBar *Tabs = Form->tab_MsgStr;
    ASSERT_EQ(Tabs->count(), 2);
    // With two tabs, the middle of the bar may fall on either of them. Each form in turn is made
    // current, and the keyboard event must keep that form and place the menu inside its tab,
    // whichever tab the middle point hits.
    for (const int Form_Shown : {0, 1}) {
        Tabs->setCurrentIndex(Form_Shown);
        const QPoint Middle = Tabs->rect().center();
        QContextMenuEvent Menu_Key(QContextMenuEvent::Keyboard, Middle, Tabs->mapToGlobal(Middle));
        QApplication::sendEvent(Tabs, &Menu_Key);
        // The menu may show only after queued events, hence the wait rather than a direct check.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form->pop_Header->isVisible(); }, 60000)) << Form_Shown;
        EXPECT_EQ(Tabs->currentIndex(), Form_Shown);
        EXPECT_TRUE(Tabs->tabRect(Form_Shown).contains(Tabs->mapFromGlobal(Form->pop_Header->pos())))
            << Form_Shown << " the menu opens at the tab";
        Form->pop_Header->hide();
    }
}

namespace {
// The window is shown and exposed so that clicks through its window handle reach the grid.
// Bookmarks are cleared so each case starts with all ten slots free.
struct Grid_Popup : Menu_Window {
    void SetUp() override
    {
        Menu_Window::SetUp();
        Connect_Window_Events(Form.get());
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Load(QStringLiteral("mainwindow/menus/catalog.po"));
        Clear_Bookmarks();
    }
    void TearDown() override
    {
        // Hides the grid menu in case an assertion returned while it was still open, before the
        // window is torn down.
        Form->pop_g->hide();
        Menu_Window::TearDown();
    }
    // A right-click on the grid row of Index, through the window as the mouse gives it.
    void Right_Click(qint64 Index)
    {
        const int Row = int(Grid_Row_Of_Entry(Index));
        // Column 1 of the entry's grid row is used. Its centre is mapped to window coordinates,
        // because QTest::mouseClick on windowHandle() takes points in the window's frame.
        const QRect Cell = Form->g->CellRect(1, Row);
        const QPoint At = Form->g->mapTo(Form.get(), Cell.center());
        QTest::mouseClick(Form->windowHandle(), Qt::RightButton, {}, At);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form->pop_g->isVisible(); }, 60000));
    }
};
}  // namespace

TEST_F(Grid_Popup, the_commands_act_on_the_row_right_clicked_and_on_no_other)
{
    struct Case {
        const char *Name;
        // A pointer to a member action, so one loop can trigger either command on the form under
        // test.
        QAction *Tfrm_main::*Item;
        qint64 Clicked;
        std::function<bool(qint64)> Changed;
    };
    const Case Cases[] = {
        {"Toggle fuzzy", &Tfrm_main::mnu_Fuzzy_G, 1, [](qint64 I) { return Po_List->Entry(I).Fuzzy; }},
        {"Copy Original", &Tfrm_main::mnu_Copy_to_Translation, 3,
         [](qint64 I) { return Po_List->Entry(I).Msgstr.Value == QStringLiteral("\"Quit\""); }},
    };
    for (const Case &C : Cases) {
        // Entry 4 is made current before another row is right-clicked. The click must move the
        // current entry to the clicked row, the command must change only that row, and entry 4's
        // fuzzy mark and translation must stay as they were.
        Select(4);
        const bool Fourth_Fuzzy = Po_List->Entry(4).Fuzzy;
        const QString Fourth_Text = Po_List->Entry(4).Msgstr.Value;
        Right_Click(C.Clicked);
        EXPECT_EQ(Current_Index, C.Clicked) << C.Name;
        (Form.get()->*C.Item)->trigger();
        Form->pop_g->hide();
        EXPECT_TRUE(C.Changed(C.Clicked)) << C.Name;
        EXPECT_EQ(Po_List->Entry(4).Fuzzy, Fourth_Fuzzy) << C.Name;
        EXPECT_EQ(Po_List->Entry(4).Msgstr.Value, Fourth_Text) << C.Name;
    }
}

// Shift+F10 in the grid opens the current row's menu, wherever the mouse is: the keyboard's menu
// stands at the current cell, given in the cells' own coordinates.
TEST_F(Grid_Popup, shift_f10_opens_the_menu_of_the_current_row)
{
    for (const qint64 Index : {1, 3, 4}) {
        Select(Index);
        Form->g->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form->g->hasFocus(); }, 5000));
        // Shift is pressed and released around the click as a key of its own, so the window sees
        // the modifier as it would from the keyboard.
        QTest::keyPress(Form->windowHandle(), Qt::Key_Shift);
        QTest::keyClick(Form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QTest::keyRelease(Form->windowHandle(), Qt::Key_Shift);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form->pop_g->isVisible(); }, 60000)) << Index;
        EXPECT_EQ(Current_Index, Index) << "the menu moved the current row";
        const int Row = int(Grid_Row_Of_Entry(Index));
        // Popup_Point is given in the cells' coordinates. Mapped back through Row_At_Pos, it must
        // land on the current entry's row whatever the mouse position is.
        EXPECT_EQ(Form->g->Row_At_Pos(Form->g->Popup_Point().x(), Form->g->Popup_Point().y()), Row) << Index;
        Form->pop_g->hide();
    }
}

TEST_F(Grid_Popup, several_selected_rows_leave_only_copy_and_the_quick_bookmarks_enabled)
{
    // Bookmark slot 2 is set on entry 1 so that its quick item exists. The selection spans several
    // rows, and right-clicking row 2 inside it must leave the current entry at 1.
    Toggle_Bookmark(2, 1);
    Select(1);
    Form->g->SetSelection({1, 1, Form->g->ColCount() - 1, 3});
    Right_Click(2);
    QList<QAction *> Enabled;
    for (QAction *A : Form->pop_g->actions())
        if (A->isEnabled() && !A->isSeparator() && A->isVisible())
            Enabled.append(A);
    // Exactly two enabled, visible non-separator items remain: Copy and the quick item of slot 2,
    // in that order.
    ASSERT_EQ(Enabled.size(), 2);
    EXPECT_EQ(Enabled[0], Form->mnu_Grid_Copy);
    EXPECT_EQ(Enabled[1]->property("Hint").toString(), QStringLiteral("|")) << "the quick item of bookmark 2";
    EXPECT_EQ(Current_Index, 1) << "the selection stays";
}

TEST_F(Grid_Popup, bookmark_items_assign_go_to_reset_and_clear_after_asking)
{
    // Slot n is action 2 + n, because the first two actions of the bookmark menu are Clear and a
    // separator, as the count of 12 below confirms.
    auto Slot_Menu = [this](int Slot) -> QAction * { return Form->mnu_BookMarks->actions().value(2 + Slot); };
    Right_Click(3);
    ASSERT_EQ(Form->mnu_BookMarks->actions().size(), 12) << "Clear, a line and the ten slots";
    // Slot 5 is free, so its item assigns the right-clicked entry 3 directly. Once set, the slot
    // becomes a submenu of Go to, Assign and Reset.
    Slot_Menu(5)->trigger();  // a free slot takes the entry clicked
    Form->pop_g->hide();
    EXPECT_EQ(Bookmarks[5].Index, 3);

    Right_Click(1);
    ASSERT_TRUE(Slot_Menu(5)->menu());
    const QList<QAction *> Sub = Slot_Menu(5)->menu()->actions();
    ASSERT_EQ(Sub.size(), 3);
    Sub[0]->trigger();  // Go to
    Form->pop_g->hide();
    EXPECT_EQ(Current_Index, 3);

    Right_Click(2);
    Slot_Menu(5)->menu()->actions()[1]->trigger();  // Assign to the entry clicked
    Form->pop_g->hide();
    EXPECT_EQ(Bookmarks[5].Index, 2);
    Right_Click(2);
    Slot_Menu(5)->menu()->actions()[2]->trigger();  // Reset
    Form->pop_g->hide();
    // Reset empties the slot (index -1) and restores its caption to the bare slot number.
    EXPECT_EQ(Bookmarks[5].Index, -1);
    EXPECT_EQ(Bookmarks[5].Caption, QStringLiteral("5"));

    Toggle_Bookmark(7, 2);
    Asked.clear();
    // Clearing asks "Clear all bookmarks?". No leaves slot 7 on entry 2, and Yes empties it.
    Answer = uMsgBox::IDNO;
    Form->mnu_Bokkmark_Clear->trigger();
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Clear all bookmarks?")});
    EXPECT_EQ(Bookmarks[7].Index, 2) << "No keeps them";
    Answer = uMsgBox::IDYES;
    Form->mnu_Bokkmark_Clear->trigger();
    EXPECT_EQ(Bookmarks[7].Index, -1);
}

TEST_F(Grid_Popup, copy_original_over_a_translation_asks_under_its_own_caption_and_no_keeps_it)
{
    QStringList Captions;
    // This scope's answer replaces the fixture's for this test. It records each caption and
    // answers No.
    uMsgBox::TMsg_Box_Answer_Scope Boxes([&Captions](const uMsgBox::TMsg_Request &R) {
        Captions.append(R.Caption);
        return uMsgBox::IDNO;
    });
    Select(4);
    // The current entry is 4, but the copy must act on the right-clicked entry 1, which is already
    // translated. That is why it asks under the caption "Translation Found", and No keeps "Ouvrir
    // %s".
    Right_Click(1);
    Form->mnu_Copy_to_Translation->trigger();
    Form->pop_g->hide();
    EXPECT_EQ(Captions, QStringList{QStringLiteral("Translation Found")});
    EXPECT_EQ(Po_List->Entry(1).Msgstr.Value, QStringLiteral("\"Ouvrir %s\""));
}

TEST_F(Popup_Menus, go_to_waits_for_a_catalog)
{
    Tfrm_GoTo GoTo;
    frm_GoTo = &GoTo;
    // Resets the global pointer on every exit, assertion returns included, so it never outlives
    // the local dialog it points to.
    struct TForget {
        ~TForget() { frm_GoTo = nullptr; }
    } Forget;
    Connect_Window_Events(Form.get());
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->g->setFocus();
    // With no catalog loaded, Ctrl+G in the grid must not show the Go To dialog, even after
    // pending events are processed.
    QTest::keyClick(Form->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(GoTo.isVisible());
}

// A set bookmark's quick item reads "slot text"; in Arabic the message text keeps its own order
// ("5 %s Open" would show as "s Open% 5").
TEST_F(Grid_Popup, a_bookmark_item_keeps_its_message_text_in_order_in_either_direction)
{
    // The built-in Arabic local file is written into the program's langs folder, so
    // Apply_Localization can load it from disk.
    const QString Arabic = TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local");
    ASSERT_TRUE(
        TestSupport::Write_Bytes(Arabic, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    const struct {
        bool Rtl;
        QString Shown;
    } Cases[] = {
        {false, QStringLiteral("5 Open %s")},
        {true, QStringLiteral("5 ") + QChar(0x2066) + QStringLiteral("Open %s") + QChar(0x2069)},
    };
    for (const auto &C : Cases) {
        // The localization is reset at the start of each case so the left-to-right case runs
        // without Arabic. It is reset again after the loop so later tests get the default.
        uLocal::Reset_Local();
        if (C.Rtl) {
            ASSERT_TRUE(Apply_Localization(Arabic));
            Form->Localize();
        }
        Clear_Bookmarks();
        // Slot 5 is set on entry 1, "Open %s". Its quick item is then read from the grid menu
        // opened on row 2.
        Toggle_Bookmark(5, 1);
        Right_Click(2);
        QStringList Quick;
        for (QAction *A : Form->pop_g->actions())
            if (A->property("Hint").toString() == QLatin1String("|"))
                Quick << A->text();
        Form->pop_g->hide();
        EXPECT_EQ(Quick, QStringList{C.Shown}) << C.Rtl;
    }
    uLocal::Reset_Local();
}

// Every item of the window and of its menus has a row in the command tables, the items made as their
// menu opens included (a free and a set bookmark, the source's tokens, a recent file): the row says
// how far its command reaches while a console program runs, where an item without one would guess.
TEST_F(Grid_Popup, every_item_of_the_window_and_its_menus_has_a_row_in_the_command_tables)
{
    Toggle_Bookmark(2, 1);
    Right_Click(3);
    Form->pop_g->hide();
    Select(1);  // "Open %s": one token
    Prepare_Editor_Popup(Form->txtMsgStr);
    Form->txtMsgStr->setFocus();
    QTest::keyClick(Form->windowHandle(), Qt::Key_I, Qt::ControlModifier);
    Form->pop_Str_Insert->hide();
    Recent_Files = {Po_List->FileName};
    Form->Recent_Menu_Dirty = true;
    Rebuild_Recent_Menu();

    // Items are gathered from the window and from every child widget, so the actions of menus and
    // pop-ups are walked too.
    QList<QAction *> Items = Form->actions();
    for (QWidget *W : Form->findChildren<QWidget *>())
        Items += W->actions();
    QStringList Seen, Without_Row;
    for (QAction *A : std::as_const(Items)) {
        // A submenu's own item only opens it; Qt's own items (a line edit's clear button) are no commands.
        if (A->isSeparator() || A->menu() || A->objectName().startsWith(QLatin1String("_q_")))
            continue;
        Seen << A->objectName();
        if (!Command_Row_Reach(A->objectName()))
            Without_Row << A->objectName() + QStringLiteral(" \"") + A->text() + u'"';
    }
    // Guards the walk itself: if an item built on demand were missing from Seen, a missing
    // command-table row for it would go unnoticed.
    for (const char *Made : {"mnu_Bookmark_Set", "mnu_Bookmark_Go_To", "mnu_Bookmark_Quick", "mnu_Tag_Token",
                             "mnu_Recent_File", "mnu_Add_Plural", "mnu_Goto_Next_Fuzzy", "act_Show_Message_Editor"})
        EXPECT_TRUE(Seen.contains(QString::fromLatin1(Made))) << Made << " was not among the items walked";
    EXPECT_TRUE(Without_Row.isEmpty()) << Without_Row.join(u'\n').toStdString();
    // A row of the pop-up table names an item there is, and no item twice.
    QStringList Rows;
    for (const TCommand_Row &Row : Popup_Command_Table()) {
        EXPECT_TRUE(Seen.contains(QString::fromLatin1(Row.Name))) << Row.Name << " names no item";
        EXPECT_FALSE(Rows.contains(QString::fromLatin1(Row.Name))) << Row.Name << " has two rows";
        // A pop-up row must name an item that was walked and must appear only once. Find_Menu_Row
        // must return null for it, so no command is in both the pop-up table and the main menu's
        // table.
        EXPECT_EQ(Find_Menu_Row(QString::fromLatin1(Row.Name)), nullptr) << Row.Name << " is a row of the main menu";
        Rows << QString::fromLatin1(Row.Name);
    }
}
