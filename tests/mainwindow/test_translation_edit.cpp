// Translation editing in the real main window: typing stores exactly what was typed (round trip of
// escapes, quotes, line breaks and no-break spaces), plural tabs, wrapping, the grid's in-place
// editor, comments, review marks, copying the source, plural forms, the token menu and joins.
#include "edit_window.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "controls/grid_editor.h"
#include "dialogs/modal_seam.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/main_procs.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTest>

namespace {

struct Translation_Edit : Edit_Window {
    static TZelRichEdit *Str() { return frm_main->txtMsgStr; }

    // Types a character at the start of the translation and deletes it again.
    static void Type_And_Undo_By_Hand()
    {
        Str()->setFocus();
        Str()->SetSelStart(0);
        QTest::keyClicks(Str(), QStringLiteral("x"));
        QTest::keyClick(Str(), Qt::Key_Backspace);
    }

    static QStringList Forms(qint64 Index)
    {
        QStringList Result;
        for (const TPoMessage &M : Po_List->Entry(Index).Msgstr_Forms)
            Result.append(Message_Display_Text(M));
        return Result;
    }
};

}  // namespace

TEST_F(Translation_Edit, typing_and_deleting_a_character_in_every_form_saves_every_byte_unchanged)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/roundtrip.po"));
    const QByteArray Before = TestSupport::Read_Bytes(Path);
    for (qint64 i = 1; i < Po_List->Count(); ++i) {
        SCOPED_TRACE(i);
        Select(i);
        Type_And_Undo_By_Hand();
        if (frm_main->tab_MsgStr->count() > 1) {
            frm_main->tab_MsgStr->setCurrentIndex(1);
            Type_And_Undo_By_Hand();
        }
        EXPECT_TRUE(Po_List->Entry(i).Edited);
    }
    EXPECT_TRUE(Po_List->Modified);
    ASSERT_TRUE(Save_Catalog());
    EXPECT_EQ(QString::fromUtf8(Masked(TestSupport::Read_Bytes(Path))), QString::fromUtf8(Masked(Before)));
}

TEST_F(Translation_Edit, the_editor_shows_the_display_form_and_stores_typed_quotes_and_line_breaks)
{
    Load(QStringLiteral("mainwindow/edit/roundtrip.po"));
    Select(3);
    EXPECT_EQ(Str()->Text(), QStringLiteral("Dites \"salut\""));
    Select(4);
    EXPECT_EQ(Str()->Text(), QStringLiteral("Première ligne\\n\r\nDeuxième ligne\\n"));
    // A typed quote and a typed \n escape are stored as PO escapes; the shown break is display only.
    Select(1);
    Str()->setFocus();
    QTest::keyClick(Str(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Str(), QStringLiteral("a \"b\" c\\nd"));
    EXPECT_EQ(Message_Text(Po_List->Entry(1).Msgstr), QStringLiteral("a \\\"b\\\" c\\nd"));
    EXPECT_EQ(frm_main->g->Cells(int(Grid_Col_Translation()), int(Grid_Row_Of_Entry(1))),
              QStringLiteral("a \"b\" c\\n\r\nd"));
}

TEST_F(Translation_Edit, a_plural_tab_stores_its_own_form_only)
{
    Load(QStringLiteral("mainwindow/edit/plural.po"));
    Select(1);
    frm_main->tab_MsgStr->setCurrentIndex(2);
    QTest::keyClick(Str(), Qt::Key_End);
    QTest::keyClicks(Str(), QStringLiteral("!"));
    EXPECT_EQ(Forms(1),
              (QStringList{QStringLiteral("%d plik"), QStringLiteral("%d pliki"), QStringLiteral("%d plików!")}));
    EXPECT_TRUE(Po_List->Modified);
}

TEST_F(Translation_Edit, wrapping_follows_the_catalog_width_and_the_msgid_layout)
{
    Load(QStringLiteral("mainwindow/edit/roundtrip.po"));
    const QString Long = QString(30, u'w').append(u' ').repeated(4);  // 124 characters
    const struct {
        const char *Name;
        qint64 Line_Width;
        qint64 Entry;  // 1: one-line msgid, 4: msgid over several lines
        bool Wrapped;
    } Cases[] = {
        {"not set, one-line msgid: one line however long", -1, 1, false},
        {"not set, wrapped msgid: wrapped at 80", -1, 4, true},
        {"no wrapping", 0, 4, false},
        {"own width", 60, 1, true},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        Po_List->Props.Line_Width = C.Line_Width;
        Set_Translation(C.Entry, -1, Long);
        const TPoMessage &M = Po_List->Entry(C.Entry).Msgstr;
        EXPECT_EQ(!M.Lines.isEmpty(), C.Wrapped);
        for (const QString &Line : M.Lines)
            EXPECT_LE(Line.size(), C.Line_Width > 0 ? C.Line_Width : 80);
        EXPECT_EQ(Message_Display_Text(M), Long);
    }
}

TEST_F(Translation_Edit, deleting_the_whole_translation_untranslates_and_clears_fuzzy_and_warnings)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    TPoEntry &E = Po_List->Entry(2);
    E.Error.Edit().Has_Warning = true;
    E.Error.Edit().Warnings = {QStringLiteral("length")};
    E.Error.Edit().Warning_Text = QStringLiteral("Too long");
    Select(2);
    Str()->setFocus();
    QTest::keyClick(Str(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Str(), Qt::Key_Delete);
    EXPECT_FALSE(E.Translated);
    EXPECT_FALSE(E.Fuzzy);
    EXPECT_FALSE(E.Flags.contains(QStringLiteral("fuzzy")));
    EXPECT_TRUE(E.Error->Warnings.isEmpty());
    EXPECT_TRUE(E.Error->Warning_Text.isEmpty());
    EXPECT_EQ(Po_List->Stat.Untranslated, 2);  // recounted at the keystroke
}

// The warning box under the translation tells of the text as typed: a warning comes with the
// keystroke that causes it and goes with the one that mends it, also after the row was left.
TEST_F(Translation_Edit, the_warning_box_follows_the_typed_translation)
{
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // After the first activation, which reads the options.
    Options.Text_Formatting_Check = true;
    Options.Punctuations_Check = true;
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    TZelMemo *Box = frm_main->txtItemError;
    const auto Type_At_End = [](Qt::Key Key) {
        Str()->setFocus();
        Str()->moveCursor(QTextCursor::End);
        QTest::keyClick(frm_main->windowHandle(), Key);
    };
    Select(1);
    ASSERT_TRUE(Box->isHidden());
    Type_At_End(Qt::Key_Period);
    EXPECT_EQ(Message_Display_Text(Po_List->Entry(1).Msgstr), QStringLiteral("Ouvrir."));
    EXPECT_FALSE(Box->isHidden()) << "the new punctuation mark is not warned about";
    EXPECT_FALSE(Box->Text().isEmpty());

    Select(2);
    Select(1);
    ASSERT_FALSE(Box->isHidden());
    Type_At_End(Qt::Key_Backspace);
    EXPECT_EQ(Message_Display_Text(Po_List->Entry(1).Msgstr), QStringLiteral("Ouvrir"));
    EXPECT_TRUE(Box->isHidden()) << "the mended text still shows: " << Box->Text().toStdString();
    EXPECT_TRUE(Po_List->Entry(1).Error->Warnings.isEmpty());
}

TEST_F(Translation_Edit, browsing_rows_changes_nothing_and_the_header_is_never_written_from_the_editor)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    for (qint64 i : {1, 2, 3, 2, 1})
        Select(i);
    EXPECT_FALSE(Po_List->Modified);
    for (qint64 i = 1; i < Po_List->Count(); ++i)
        EXPECT_FALSE(Po_List->Entry(i).Modified) << i;

    const QString Header = Po_List->Entry(0).Msgstr.Value + Po_List->Entry(0).Msgstr.Lines.join(QString());
    Str()->setProperty("Tag", 0);
    Store_Editor_Translation();
    EXPECT_EQ(Po_List->Entry(0).Msgstr.Value + Po_List->Entry(0).Msgstr.Lines.join(QString()), Header);
    EXPECT_FALSE(Po_List->Modified);
}

TEST_F(Translation_Edit, the_grid_editor_stores_form_0_marks_the_catalog_and_refreshes_the_editor)
{
    Load(QStringLiteral("mainwindow/edit/plural.po"));
    Select(1);
    TZelGrid *G = frm_main->g;
    G->SetCol(int(Grid_Col_Translation()));
    G->SetAllowEdit(true);
    G->Editor()->ShowAt(G->Col(), G->Row(), false);
    G->Editor()->SetText(QStringLiteral("%d plik\u00A0nowy"));
    G->Editor()->Leave();
    EXPECT_EQ(Forms(1), (QStringList{QStringLiteral("%d plik\u00A0nowy"), QStringLiteral("%d pliki"),
                                     QStringLiteral("%d plików")}));
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_TRUE(Po_List->Entry(1).Modified);
    // The editor shows the stored text: a keystroke now cannot write the old one back.
    EXPECT_EQ(Str()->Text(), QStringLiteral("%d plik\u00A0nowy"));
}

TEST_F(Translation_Edit, a_typed_comment_becomes_wrapped_comment_lines)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(1);
    frm_main->txtComments->SetText(QStringLiteral("first\r\nsecond\\n\r\nthird"));
    // Lines break after a \n escape.
    EXPECT_EQ(Po_List->Entry(1).Comments, (QStringList{QStringLiteral("first second\\n"), QStringLiteral("third")}));
    EXPECT_TRUE(Po_List->Modified);

    const QString Long = QStringLiteral("word ").repeated(30);
    Set_Entry_Comment(1, Long);
    ASSERT_GT(Po_List->Entry(1).Comments.size(), 1);
    for (const QString &Line : Po_List->Entry(1).Comments)
        EXPECT_LE(Line.size(), 78);
    EXPECT_EQ(Po_List->Entry(1).Comments.join(QString()), Long);
}

TEST_F(Translation_Edit, review_marks_exclude_each_other_and_need_a_translation)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    TPoEntry &Fuzzy = Po_List->Entry(2);
    Select(2);
    Toggle_Approved();
    EXPECT_TRUE(Fuzzy.Approved);
    EXPECT_FALSE(Fuzzy.Fuzzy);
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Ready"));
    Toggle_Rejected();
    EXPECT_TRUE(Fuzzy.Rejected);
    EXPECT_FALSE(Fuzzy.Approved);
    Toggle_Fuzzy();
    EXPECT_TRUE(Fuzzy.Fuzzy);
    EXPECT_EQ(Fuzzy.Flags.first(), QStringLiteral("fuzzy"));
    EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Fuzzy"));

    // An untranslated entry takes no review mark.
    Select(3);
    Toggle_Approved();
    Toggle_Fuzzy();
    EXPECT_FALSE(Po_List->Entry(3).Approved);
    EXPECT_FALSE(Po_List->Entry(3).Fuzzy);
}

TEST_F(Translation_Edit, copying_the_source_asks_before_replacing_a_translation)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(1);
    Answer = uMsgBox::IDNO;
    Copy_Source_To_Translation();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Ouvrir"));
    Answer = uMsgBox::IDYES;
    Copy_Source_To_Translation();
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Open"));
    EXPECT_EQ(Str()->Text(), QStringLiteral("Open"));
    EXPECT_TRUE(Po_List->Modified);
    // An untranslated entry is copied without a question.
    Select(3);
    Copy_Source_To_Translation();
    EXPECT_EQ(Asked.size(), 2);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(3)), QStringLiteral("Quit"));
}

TEST_F(Translation_Edit, only_a_form_beyond_the_header_count_can_be_removed)
{
    Load(QStringLiteral("mainwindow/edit/display.po"));  // nplurals=2, entry 2 has three forms
    Select(2);
    frm_main->tab_MsgStr->setCurrentIndex(1);
    Remove_Translation();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(Po_List->Entry(2).Msgstr_Forms.size(), 3);

    frm_main->tab_MsgStr->setCurrentIndex(2);
    Answer = uMsgBox::IDOK;
    Remove_Translation();
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Remove Translation 3 ?")});
    EXPECT_EQ(Po_List->Entry(2).Msgstr_Forms.size(), 2);
    EXPECT_EQ(frm_main->tab_MsgStr->count(), 2);
    EXPECT_TRUE(Po_List->Modified);
}

TEST_F(Translation_Edit, a_form_within_the_header_count_is_added_without_a_question_and_stored_when_typed)
{
    Load(QStringLiteral("mainwindow/edit/plural.po"));  // nplurals=3
    Po_List->Entry(2).Msgstr_Forms.resize(2);
    Select(2);
    Add_Plural_Form();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(frm_main->tab_MsgStr->tabText(frm_main->tab_MsgStr->count() - 1), QStringLiteral("Text 3"));
    EXPECT_EQ(Plural_Tab, 2);
    EXPECT_TRUE(Str()->Text().isEmpty());
    QTest::keyClicks(Str(), QStringLiteral("%d dni!"));
    EXPECT_EQ(Forms(2), (QStringList{QStringLiteral("%d dzień"), QStringLiteral("%d dni"), QStringLiteral("%d dni!")}));
}

TEST_F(Translation_Edit, the_token_menu_shows_ampersands_and_never_repeats_old_tokens)
{
    QMenu Popup;
    Popup.addAction(QStringLiteral("Copy"));
    QStringList Clicked;
    auto On_Click = [&Clicked](QAction *A) { Clicked.append(A->text()); };
    Show_Token_Menu(QStringLiteral("Save %s &amp; %d"), nullptr, &Popup, On_Click);
    QStringList Captions;
    for (QAction *A : Popup.actions())
        Captions.append(A->text());
    EXPECT_TRUE(Captions.contains(QStringLiteral("&&amp;")));
    EXPECT_TRUE(Captions.contains(QStringLiteral("%s")));
    const qsizetype First = Popup.actions().size();

    Show_Token_Menu(QStringLiteral("Save %s &amp; %d"), nullptr, &Popup, On_Click);
    EXPECT_EQ(Popup.actions().size(), First);
    EXPECT_EQ(Popup.actions().first()->text(), QStringLiteral("Copy"));
    Popup.actions().last()->trigger();
    EXPECT_EQ(Clicked.size(), 1);
    // Text without tokens leaves only the menu's own items.
    Show_Token_Menu(QStringLiteral("plain"), nullptr, &Popup, On_Click);
    EXPECT_EQ(Popup.actions().size(), 1);
}

TEST_F(Translation_Edit, joining_with_the_next_entry_keeps_the_index_on_the_joined_entry)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    const qint64 Count = Po_List->Count();
    Select(1);
    Join_With_Next();
    EXPECT_EQ(Po_List->Count(), Count - 1);
    EXPECT_EQ(Current_Index, 1);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(1)), QStringLiteral("Open Close"));
    EXPECT_TRUE(Po_List->Entry(1).Added);
    EXPECT_TRUE(Po_List->Modified);
    // The panes show the joined entry.
    EXPECT_EQ(frm_main->txtMsgId->Text(), QStringLiteral("Open Close"));

    Select(2);
    Join_With_Previous();
    EXPECT_EQ(Current_Index, 1);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(1)), QStringLiteral("Open Close Quit"));
}

TEST_F(Translation_Edit, a_segment_move_marks_the_catalog_modified_and_a_refused_one_changes_nothing)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(1);
    // Entry 1 cannot move its text backward.
    Join_Segment_With_Previous(1, 2);
    EXPECT_FALSE(Po_List->Modified);
    EXPECT_FALSE(Updating_Editors);
    Split_Segment(1, 2);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(1)), QStringLiteral("Op"));
    EXPECT_EQ(MsgId_Text(Po_List->Entry(2)), QStringLiteral("en"));
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_FALSE(Updating_Editors);
    EXPECT_EQ(frm_main->txtMsgId->Text(), QStringLiteral("Op"));
}

TEST_F(Translation_Edit, a_form_beyond_the_header_count_asks_the_plural_action_question)
{
    Load(QStringLiteral("mainwindow/edit/plural.po"));  // nplurals=3, entry 1 has three forms
    Select(1);
    int Asked_Dialog = 0;
    {
        // Cancel, Do not add new form: nothing changes.
        uDialogs::TModal_Answer_Scope Answer([&](QDialog *) {
            ++Asked_Dialog;
            frm_Plural_Action_Option->bt_Ok->click();
        });
        Add_Plural_Form();
    }
    EXPECT_EQ(Asked_Dialog, 1);
    EXPECT_EQ(frm_main->tab_MsgStr->count(), 3);
    EXPECT_FALSE(Po_List->Modified);

    // Add it and raise the header's count.
    uDialogs::TModal_Answer_Scope Answer([&](QDialog *) {
        ++Asked_Dialog;
        frm_Plural_Action_Option->rb_Add->click();
        frm_Plural_Action_Option->chk_Modify_Plural_count->click();
        frm_Plural_Action_Option->bt_Ok->click();
    });
    Add_Plural_Form();
    EXPECT_EQ(Asked_Dialog, 2);
    EXPECT_EQ(frm_main->tab_MsgStr->tabText(3), QStringLiteral("Text 4"));
    EXPECT_EQ(Plural_Tab, 3);
    EXPECT_EQ(Header_NPlurals(*Po_List), 4);
    QTest::keyClicks(Str(), QStringLiteral("%d plikow"));
    EXPECT_EQ(Forms(1).value(3), QStringLiteral("%d plikow"));
    EXPECT_EQ(Forms(1).value(2), QStringLiteral("%d plików"));
}

TEST_F(Translation_Edit, copying_every_source_shows_the_current_entry_again)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(3);
    {
        uDialogs::TModal_Answer_Scope Cancel([](QDialog *) { frm_Batch_Copy_Option->bt_Cancel->click(); });
        Copy_All_To_Translations();
    }
    EXPECT_FALSE(Po_List->Modified);
    EXPECT_TRUE(Str()->Text().isEmpty());

    uDialogs::TModal_Answer_Scope Ok([](QDialog *) { frm_Batch_Copy_Option->bt_Ok->click(); });
    Copy_All_To_Translations();
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(3)), QStringLiteral("Quit"));
    EXPECT_TRUE(Po_List->Entry(3).Fuzzy);
    // Translated entries were left alone (untranslated only is the default choice).
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Ouvrir"));
    // The editor shows the copy, so the next keystroke cannot write the old empty text back.
    EXPECT_EQ(Current_Index, 3);
    EXPECT_EQ(Str()->Text(), QStringLiteral("Quit"));
    QTest::keyClick(Str(), Qt::Key_End);
    QTest::keyClicks(Str(), QStringLiteral("!"));
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(3)), QStringLiteral("Quit!"));
}
