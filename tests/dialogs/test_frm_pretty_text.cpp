// The pretty-text window opened by the main window's commands: it shows the current entry rendered,
// follows the selection, renders again when its boxes change, and reads the catalog's direction.
#include "controls/text_in_part.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/frm_pretty_text.h"
#include "mainwindow/edit_window.h"
#include "mainwindow/main_menu.h"

#include "foundation/text_utils.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>

namespace {
// Pretty_Window builds on Edit_Window. SetUp wires the menu commands to the form and creates the
// pretty-text window. Only then does it show the form and load the tagged catalog, so the window
// exists before any entry is selected. TearDown deletes the window and clears the shared pointer
// before the base fixture tears the main window down.
struct Pretty_Window : Edit_Window {
    void SetUp() override
    {
        Edit_Window::SetUp();
        Connect_Menu_Commands(Form.get());
        frm_Pretty_Text = new Tfrm_Pretty_Text();
        Form->show();
        Load(QStringLiteral("dialogs/tagged.po"));
    }
    void TearDown() override
    {
        delete frm_Pretty_Text;
        frm_Pretty_Text = nullptr;
        Edit_Window::TearDown();
    }
    // Source and Translation read the two panes as plain text. Checks therefore see what was
    // rendered, without formatting; markup such as tags does not appear, which is what the '<'
    // check below relies on.
    static QString Source() { return frm_Pretty_Text->txt_Id->document()->toPlainText(); }
    static QString Translation() { return frm_Pretty_Text->txt_Str->document()->toPlainText(); }
};
}  // namespace

TEST_F(Pretty_Window, each_command_opens_it_on_the_current_entry_and_it_follows_the_selection)
{
    // Each of the three commands is tried in turn. The window is hidden and entry 2 reselected
    // first, so it is the command that makes it visible and fills it from the current entry.
    for (QAction *Command : {Form->mnu_Prity_Text_View, Form->mnu_Show_Pretty_Text_G, Form->mnu_Show_Pretty_Text}) {
        frm_Pretty_Text->hide();
        Select(2);
        Command->trigger();
        ASSERT_TRUE(frm_Pretty_Text->isVisible()) << Command->objectName().toStdString();
        EXPECT_TRUE(Asked.isEmpty());
        EXPECT_TRUE(Source().contains(QStringLiteral("Nested text"))) << Source().toStdString();
        EXPECT_TRUE(Translation().contains(QString::fromUtf8("Imbriqué texte")));
        EXPECT_FALSE(Source().contains(u'<'));
    }
    // Moving in the main window moves the view.
    Select(4);
    // Selecting another row re-renders the open window with no command triggered again; entry 1
    // has no translation, so its pane is blank.
    EXPECT_TRUE(Source().startsWith(QStringLiteral("Fish & chips <hot>")));
    Select(1);
    EXPECT_TRUE(Source().startsWith(QStringLiteral("Hello world")));
    EXPECT_TRUE(QelUtil::Is_Blank(Translation()));
}

TEST_F(Pretty_Window, the_boxes_render_both_panes_again_and_the_translation_reads_in_the_catalog_direction)
{
    // Entry 8 starts unwrapped. The Paragraphed box switches the source pane to widget-width
    // wrapping and turns off the translation pane's horizontal scroll bar.
    Select(8);
    Form->mnu_Prity_Text_View->trigger();
    EXPECT_EQ(frm_Pretty_Text->txt_Id->lineWrapMode(), QTextEdit::NoWrap);
    frm_Pretty_Text->chk_Paragraphed->click();
    EXPECT_EQ(frm_Pretty_Text->txt_Id->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(frm_Pretty_Text->txt_Str->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The Fixed Font box renders the translation again; the character found at "deux" carries
    // Courier New as its only font family, and backslash and quote show literally.
    frm_Pretty_Text->chk_Fixed_Font->click();
    const QTextDocument *Doc = frm_Pretty_Text->txt_Str->document();
    const QTextCursor At = Doc->find(QStringLiteral("deux"));
    ASSERT_FALSE(At.isNull());
    EXPECT_EQ(At.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    EXPECT_TRUE(Translation().contains(QStringLiteral("Un \\ deux \"cit")));

    // Direction is read from the catalog's properties when an entry is shown: after Props.Rtl is
    // set, the next selection makes only the translation pane right-to-left.
    EXPECT_FALSE(frm_Pretty_Text->txt_Str->GetRightToLeft());
    Po_List->Props.Rtl = true;
    Select(2);
    EXPECT_TRUE(frm_Pretty_Text->txt_Str->GetRightToLeft());
    EXPECT_FALSE(frm_Pretty_Text->txt_Id->GetRightToLeft());

    // Esc closes it, through the shown window.
    frm_Pretty_Text->txt_Id->setFocus();
    // The key goes to the window handle, so Escape travels the way a real key press would.
    QTest::keyClick(frm_Pretty_Text->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(frm_Pretty_Text->isVisible());
}

TEST_F(Pretty_Window, the_catalog_accelerator_is_underlined_and_another_catalog_closes_the_view)
{
    // With '&' as the catalog accelerator, "&Open" shows as "Open" and its first fragment, the O,
    // is underlined.
    Po_List->Props.Accelerator = u'&';
    frm_Pretty_Text->Show_Source(QStringLiteral("&Open"));
    EXPECT_EQ(Source(), QStringLiteral("Open\n"));
    EXPECT_TRUE(frm_Pretty_Text->txt_Id->document()->begin().begin().fragment().charFormat().fontUnderline());

    Select(1);
    Form->mnu_Prity_Text_View->trigger();
    ASSERT_TRUE(frm_Pretty_Text->isVisible());
    // Loading a file under another name closes the open window.
    Load(QStringLiteral("dialogs/tagged.po"), QStringLiteral("other.po"));
    EXPECT_FALSE(frm_Pretty_Text->isVisible());
}

// A message too long to edit in place (megabytes of lines) shows its beginning, with the word why, as
// the editors show it: rendered whole it took minutes, and the window never came up. The next
// message shows whole, without the word.
TEST_F(Pretty_Window, a_message_too_long_to_edit_in_place_shows_its_beginning_with_the_word_why)
{
    // A catalog of 40000 tagged lines: only a beginning no longer than Part_Shown_Size is laid
    // out, and lbl_In_Part shows Part_Shown_Note.
    const QByteArray Text = TestSupport::Catalog_Of_Lines("Long", 40000, "<b>line</b> ");
    Load_Text(Text, QStringLiteral("long.po"));
    ASSERT_TRUE(Po_List);
    Select(2);
    Form->mnu_Prity_Text_View->trigger();
    ASSERT_TRUE(frm_Pretty_Text->isVisible());
    EXPECT_TRUE(Translation().startsWith(QStringLiteral("line 0")));
    EXPECT_LE(frm_Pretty_Text->txt_Str->document()->characterCount(), Part_Shown_Size)
        << "only the beginning is laid out";
    EXPECT_TRUE(frm_Pretty_Text->lbl_In_Part->isVisibleTo(frm_Pretty_Text));
    EXPECT_EQ(frm_Pretty_Text->lbl_In_Part->text(), Part_Shown_Note());
    // Rendering again through the Paragraphed box keeps the same limit.
    frm_Pretty_Text->chk_Paragraphed->click();
    EXPECT_LE(frm_Pretty_Text->txt_Str->document()->characterCount(), Part_Shown_Size);

    // The short next entry shows whole as "Court", and the label is hidden.
    Select(1);
    EXPECT_EQ(Translation().trimmed(), QStringLiteral("Court"));
    EXPECT_FALSE(frm_Pretty_Text->lbl_In_Part->isVisibleTo(frm_Pretty_Text));
}
