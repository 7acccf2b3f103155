// The entry display in the real main window: the editors and side panes filled from an entry, the
// plural tabs, the colour marks on tokens, blanks, punctuation and context prefixes, the check box,
// and the display form that editing stores back unchanged.
#include "edit_window.h"
#include "ink.h"

#include "catalog/message_text.h"
#include "foundation/app_path.h"
#include "controls/zel_rich_edit.h"
#include "mainwindow/app_local.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/status_bar.h"

#include <QTabBar>
#include <QTest>
#include <QTextBlock>

namespace {

struct Entry_Display : Edit_Window {
    void SetUp() override
    {
        Edit_Window::SetUp();
        Load(QStringLiteral("mainwindow/edit/display.po"));
    }

    // The texts an editor shows on the background colour, in document order.
    static QStringList On_Back(TZelRichEdit *Editor, Graphics::TColor Color)
    {
        QStringList Result;
        for (const QTextEdit::ExtraSelection &S : Editor->Highlights())
            if (S.format.hasProperty(QTextFormat::BackgroundBrush) &&
                S.format.background().color() == Graphics::fromTColor(Color))
                Result.append(S.cursor.selectedText());
        return Result;
    }

    // The text colour of a pane's line.
    static QColor Line_Color(TZelRichEdit *Pane, int Line)
    {
        const QTextBlock B = Pane->document()->findBlockByNumber(Line);
        return B.begin().fragment().charFormat().foreground().color();
    }

    static QStringList Tab_Captions()
    {
        QStringList Result;
        for (int i = 0; i < frm_main->tab_MsgStr->count(); ++i)
            Result.append(frm_main->tab_MsgStr->tabText(i));
        return Result;
    }
};

}  // namespace

TEST_F(Entry_Display, a_full_entry_fills_every_pane_in_its_layout_and_colours)
{
    Select(1);
    EXPECT_EQ(frm_main->txtMsgId->Text(), QStringLiteral("Close %s"));
    EXPECT_EQ(frm_main->txtMsgStr->Text(), QStringLiteral("Fermer %s"));
    EXPECT_TRUE(frm_main->tab_MsgStr->isHidden());
    EXPECT_TRUE(frm_main->tab_MsgId->isHidden());

    // References: an empty line, then each reference in blue after three blanks.
    EXPECT_EQ(frm_main->txtReference->Text(), QStringLiteral("\r\n   src/main.c:20\r\n   src/menu.c:7"));
    EXPECT_EQ(Line_Color(frm_main->txtReference, 1), Graphics::fromTColor(Entry_Colors::Reference_Text));
    EXPECT_EQ(frm_main->txtComments->Text(), QStringLiteral("Checked by Ann\r\ntwice"));
    EXPECT_EQ(frm_main->txt_Comments_Auto->Text(), QStringLiteral("  Shown on the close button"));
    EXPECT_EQ(Line_Color(frm_main->txt_Comments_Auto, 0), Graphics::fromTColor(Entry_Colors::Navy_Text));

    // Attributes: previous text (navy, as the entry is fuzzy), context, flags; each section ends blank.
    EXPECT_EQ(frm_main->txtFlag->Text(), QStringLiteral("Previous:\r\n  msgid \"Close %s\"\r\n\r\n"
                                                        "Context:\r\n  window\r\n\r\n"
                                                        "Flags:\r\n  fuzzy\r\n  c-format\r\n"));
    EXPECT_EQ(Line_Color(frm_main->txtFlag, 1), Graphics::fromTColor(Entry_Colors::Navy_Text));
    EXPECT_EQ(Line_Color(frm_main->txtFlag, 4), Graphics::fromTColor(Entry_Colors::Navy_Text));

    EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Fuzzy"));
    EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->FontColor(), Entry_Colors::Fuzzy_Text);
    // The format token is marked in both editors.
    EXPECT_EQ(On_Back(frm_main->txtMsgId, Entry_Colors::Token_Back), QStringList{QStringLiteral("%s")});
    EXPECT_EQ(On_Back(frm_main->txtMsgStr, Entry_Colors::Token_Back), QStringList{QStringLiteral("%s")});
    // Showing an entry is no edit.
    EXPECT_FALSE(Po_List->Modified);
    EXPECT_FALSE(frm_main->txtMsgStr->document()->isUndoAvailable());
}

TEST_F(Entry_Display, plural_forms_get_one_tab_each_and_forms_beyond_the_header_count_are_marked)
{
    Select(2);
    EXPECT_EQ(Tab_Captions(),
              (QStringList{QStringLiteral("Plural1"), QStringLiteral("Plural2"), QStringLiteral(":Plural3:")}));
    EXPECT_FALSE(frm_main->tab_MsgStr->isHidden());
    EXPECT_FALSE(frm_main->tab_MsgId->isHidden());
    EXPECT_EQ(frm_main->txtMsgId_Plural->Text(), QStringLiteral("%d files"));
    EXPECT_EQ(frm_main->txtMsgStr->Text(), QStringLiteral("%d fichier"));
    EXPECT_EQ(Plural_Tab, 0);

    frm_main->tab_MsgStr->setCurrentIndex(2);
    EXPECT_EQ(Plural_Tab, 2);
    EXPECT_EQ(frm_main->txtMsgStr->Text(), QStringLiteral("%d fichiers!"));
    EXPECT_FALSE(Updating_Editors);

    // The next non-plural entry drops the tabs again.
    Select(3);
    EXPECT_EQ(frm_main->tab_MsgStr->count(), 0);
    EXPECT_TRUE(frm_main->tab_MsgStr->isHidden());
}

TEST_F(Entry_Display, blanks_context_prefixes_and_punctuation_are_marked)
{
    // A context written into the source text is greyed up to its \n.
    Select(3);
    EXPECT_EQ(On_Back(frm_main->txtMsgId, Entry_Colors::Context_Prefix_Back), QStringList{QStringLiteral("_:file\\n")});

    // A trailing blank; a text of one blank is marked once from each side of the same character.
    Select(4);
    EXPECT_EQ(On_Back(frm_main->txtMsgStr, Entry_Colors::Blank_Back), QStringList{QStringLiteral(" ")});
    Select(7);
    EXPECT_EQ(On_Back(frm_main->txtMsgStr, Entry_Colors::Blank_Back),
              (QStringList{QStringLiteral(" "), QStringLiteral(" ")}));

    // Punctuation differences only with a punctuation warning; the equal last characters are left out.
    Po_List->Entry(5).Error.Reset();
    Select(5);
    EXPECT_TRUE(On_Back(frm_main->txtMsgStr, Entry_Colors::Punctuation_Back).isEmpty());
    Po_List->Entry(5).Error.Edit().Has_Warning = true;
    Po_List->Entry(5).Error.Edit().Warnings = {QStringLiteral("punctuation")};
    Po_List->Entry(5).Error.Edit().Warning_Text = QStringLiteral("Different punctuation");
    Show_Entry(5);
    Updating_Editors = false;
    EXPECT_EQ(On_Back(frm_main->txtMsgId, Entry_Colors::Punctuation_Back), QStringList{QStringLiteral(",")});
    EXPECT_EQ(On_Back(frm_main->txtMsgStr, Entry_Colors::Punctuation_Back), QStringList{QStringLiteral(";")});
    // The warning fills the check box on its colour.
    EXPECT_FALSE(frm_main->txtItemError->isHidden());
    EXPECT_EQ(frm_main->txtItemError->Text(), QStringLiteral("Different punctuation"));
    EXPECT_EQ(frm_main->txtItemError->palette().color(QPalette::Base),
              Graphics::fromTColor(Entry_Colors::Warning_Back));

    // An untranslated entry without checks hides the box.
    Select(6);
    EXPECT_TRUE(frm_main->txtItemError->isHidden());
    EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Ready"));
}

TEST_F(Entry_Display, an_msgfmt_error_wins_over_warnings)
{
    TPoItemError &Error = Po_List->Entry(4).Error.Edit();
    Error.Has_Error = true;
    Error.Messages = {QStringLiteral("first message"), QStringLiteral("second")};
    Error.Warnings = {QStringLiteral("w")};
    Error.Warning_Text = QStringLiteral("a warning");
    Select(4);
    EXPECT_EQ(frm_main->txtItemError->Text(), QStringLiteral("first message"));
    EXPECT_EQ(frm_main->txtItemError->palette().color(QPalette::Base), Graphics::fromTColor(Entry_Colors::Error_Back));
}

TEST_F(Entry_Display, clearing_empties_every_editor_and_hides_the_tabs)
{
    Select(2);
    Clear_Editors();
    EXPECT_TRUE(Updating_Editors);
    for (TZelRichEdit *E : {frm_main->txtMsgId, frm_main->txtMsgStr, frm_main->txtMsgId_Plural, frm_main->txtReference,
                            frm_main->txtFlag, frm_main->txtComments})
        EXPECT_TRUE(E->Text().isEmpty()) << E->objectName().toStdString();
    EXPECT_TRUE(frm_main->tab_MsgStr->isHidden());
    EXPECT_TRUE(frm_main->txtMsgId_Plural->isHidden());
    // Out of range shows nothing.
    Show_Entry(Po_List->Count());
    EXPECT_TRUE(frm_main->txtMsgId->Text().isEmpty());
}

// A mark that differs many times over is looked for once: its hits, side by side, are one mark.
TEST(Punctuation_Differences, a_mark_differing_many_times_is_one_mark)
{
    TZelRichEdit Source, Translation;
    Source.SetText(QStringLiteral(".").repeated(300) + QStringLiteral("a"));
    Translation.SetText(QStringLiteral(",").repeated(300) + QStringLiteral("b"));
    Highlight_Punctuation_Differences(&Source, &Translation);
    ASSERT_EQ(Source.Highlights().size(), 1);
    EXPECT_EQ(Source.Highlights()[0].cursor.selectedText(), QStringLiteral(".").repeated(300));
    ASSERT_EQ(Translation.Highlights().size(), 1);
    EXPECT_EQ(Translation.Highlights()[0].cursor.selectedText(), QStringLiteral(",").repeated(300));
}

TEST(Unescape_Po_Text, quote_pairs_go_and_escaped_quotes_before_backslash_pairs)
{
    const struct {
        const char *In, *Out;
    } Cases[] = {
        {R"(\\")", R"(\")"},  // backslash-quote is replaced first
        {R"(a""b)", "ab"},    // every pair of quotes is removed
        {R"(C:\\dir)", R"(C:\dir)"},
        {R"(line\nnext\t)", R"(line\nnext\t)"},  // other escapes stay
    };
    for (const auto &C : Cases)
        EXPECT_EQ(Unescape_Po_Text(QString::fromUtf8(C.In)), QString::fromUtf8(C.Out)) << C.In;
}

// In an Arabic interface msgfmt's English words read left to right, their end punctuation and the
// list's numbers in place, while the program's own Arabic warning reads right to left.
TEST_F(Entry_Display, the_problem_box_takes_the_direction_of_its_text)
{
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    Localize_Open_Forms();
    TPoItemError &Error = Po_List->Entry(4).Error.Edit();
    Error.Has_Error = true;
    Error.Messages = {QStringLiteral("'msgid' and 'msgstr' entries do not both end with '\\n'")};
    Error.Messages_Text = QStringLiteral("(1) ") + Error.Messages.first() + QStringLiteral(". ");
    Select(4);
    EXPECT_FALSE(frm_main->txtItemError->RightToLeft());
    Select(1);
    TPoItemError &Warning = Po_List->Entry(1).Error.Edit();
    Warning.Warnings = {Local_Text(QStringLiteral("Empty plural form"))};
    Warning.Warning_Text = Warning.Warnings.first();
    Select(4);
    Select(1);
    EXPECT_EQ(frm_main->txtItemError->Text(), Warning.Warning_Text);
    EXPECT_TRUE(frm_main->txtItemError->RightToLeft());
    uLocal::Reset_Local();
}

TEST_F(Entry_Display, the_caret_position_goes_to_status_panel_1)
{
    Select(1);
    frm_main->txtMsgStr->SetSelStart(3);
    Show_Caret_Position(frm_main->txtMsgStr);
    EXPECT_EQ(frm_main->StatusBar1->Panel_Text(1), QStringLiteral(" Line 1, Col 4"));
}

TEST_F(Entry_Display, direction_and_wrapping_switches_keep_the_text_its_marks_and_the_catalog_unmodified)
{
    Select(1);
    const qsizetype Marks = frm_main->txtMsgStr->Highlights().size();
    Set_Editors_BiDi(true);
    // The text is marked anew, never a second time over the marks it had.
    EXPECT_EQ(frm_main->txtMsgStr->Highlights().size(), Marks);
    EXPECT_TRUE(frm_main->txtMsgStr->GetRightToLeft());
    EXPECT_TRUE(frm_main->txtComments->GetRightToLeft());
    EXPECT_TRUE(frm_main->bt_ToggleBidi->isChecked());
    Set_Editor_Word_Wrap(frm_main->txtMsgStr, false);
    EXPECT_EQ(frm_main->txtMsgStr->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(frm_main->txtMsgStr->Text(), QStringLiteral("Fermer %s"));
    EXPECT_EQ(On_Back(frm_main->txtMsgStr, Entry_Colors::Token_Back), QStringList{QStringLiteral("%s")});
    EXPECT_FALSE(Updating_Editors);
    EXPECT_FALSE(Po_List->Modified);
    EXPECT_FALSE(Po_List->Entry(1).Modified);
}

// A format token is drawn blue as the user sees it: its white mark does not paint over the blue.
TEST_F(Entry_Display, format_tokens_are_drawn_blue_in_both_editors)
{
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Select(1);  // Close %s, Fermer %s
    for (TZelRichEdit *Editor : {frm_main->txtMsgId, frm_main->txtMsgStr}) {
        SCOPED_TRACE(Editor->objectName().toStdString());
        const int At = int(Editor->toPlainText().indexOf(QLatin1String("%s")));
        const TInk Token = Ink_Of(Editor, At, 2);
        ASSERT_GT(Token.Inked, 10);
        EXPECT_GT(Token.Blue, Token.Inked / 2);
        EXPECT_EQ(Ink_Of(Editor, 0, 5).Blue, 0) << "the words around it keep their colour";
    }
}
