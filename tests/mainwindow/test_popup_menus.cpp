// The editors' and plural tabs' pop-up menus, the grid pop-up's own commands and the font commands.
#include "menu_window.h"

#include "mainwindow/popup_menus.h"

#include <QTabBar>
#include <QTest>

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
    Prepare_Editor_Popup(Form->txtMsgStr);
    EXPECT_FALSE(Form->mnu_Fuzzy->isEnabled()) << "no catalog";
    EXPECT_FALSE(Form->mnu_Message_Editor_Str->isEnabled());

    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(2); // fuzzy, translated
    Prepare_Editor_Popup(Form->txtMsgStr);
    EXPECT_TRUE(Form->mnu_Fuzzy->isEnabled());
    EXPECT_TRUE(Form->mnu_Fuzzy->isChecked());
    EXPECT_FALSE(Form->mnu_Approved->isChecked());
    EXPECT_TRUE(Form->mnu_Paste->isEnabled());
    EXPECT_FALSE(Form->mnu_Insert_Tag->menuAction()->isEnabled()) << "\"Close\" has no token";

    Select(1); // "Open %s"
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
    EXPECT_EQ(Token_Items(Form->mnu_Insert_Tag).size(), 1);
}

TEST_F(Popup_Menus, a_token_item_inserts_at_the_caret_and_stores_the_entry)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(1);
    Prepare_Editor_Popup(Form->txtMsgStr);
    QTextCursor C = Form->txtMsgStr->textCursor();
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
    Select(4); // two forms, nplurals=2
    QAction *Remove = Item("mnu_Delete_Msg_Index");
    ASSERT_TRUE(Remove);
    ASSERT_TRUE(Item("mnu_Add_Plural"));
    ASSERT_GE(Form->tab_MsgStr->count(), 2);
    Prepare_Header_Popup(1);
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
    Tfrm_Font_Dialog::Set_Execute_Hook([&](Tfrm_Font_Dialog &D) {
        Sample = D.Sample_Text;
        D.Font = TChosen_Font{QStringLiteral("DejaVu Sans"), 0, 20};
        return true;
    });
    Form->mnu_G_Font->trigger();
    EXPECT_EQ(Sample, QStringLiteral("Open %s"));
    EXPECT_EQ(Form->g->font().pointSize(), 20);
    EXPECT_EQ(Form->g->DefaultRowHeight(), QFontMetrics(Form->g->font()).height() + 6);
    EXPECT_FALSE(Updating_Editors);
}

TEST_F(Popup_Menus, editor_font_keeps_the_text_and_changes_nothing_in_the_catalog)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(1);
    Tfrm_Font_Dialog::Set_Execute_Hook([](Tfrm_Font_Dialog &D) {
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
    frm_Message_Editor = nullptr; // the main window owns it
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
        emit Editor->customContextMenuRequested(QPoint(5, 5));
        EXPECT_EQ(Editor_Popup_Component(), Editor);
        EXPECT_TRUE(Form->pop_Str->isVisible());
        Form->pop_Str->hide();
    }
    const QRect Second = Form->tab_MsgStr->tabRect(1);
    emit Form->tab_MsgStr->customContextMenuRequested(Second.center());
    EXPECT_EQ(Form->tab_MsgStr->currentIndex(), 1);
    EXPECT_TRUE(Form->pop_Header->isVisible());
    Form->pop_Header->hide();
}
