// The Arabic interface as a translator meets it, started in Arabic and switched to from the tool bar:
// no English word left in the plural tabs' pop-up, its question and the Import window; English
// source texts, comments and contexts that keep their full stop at their end; a report that starts
// with its first finding; and keys that show after their captions' words, each reached by Alt and
// its letter, in the windows and the questions of the template and message editors too.
#include "common/arabic_switch.h"
#include "common/test_support.h"
#include "common/window_input.h"
#include "controls/zel_grid.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/frm_find_replace.h"
#include "dialogs/frm_html_segments.h"
#include "controls/grid_editor.h"
#include "dialogs/frm_message_editor.h"
#include "dialogs/frm_show_verify.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/frm_msg.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/long_lived_windows.h"
#include "opening_windows.h"
#include "production/frm_array_generate.h"
#include "production/frm_import_text.h"
#include "production/frm_new_catalog.h"
#include "dialogs/modal_seam.h"
#include "program_run.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <functional>

namespace {

enum class TStart { English, Arabic_Start, Live_Switch };

std::string Start_Name(TStart S)
{
    return S == TStart::English ? "english" : S == TStart::Arabic_Start ? "arabic_start" : "live_switch";
}

bool Has_Latin(const QString &Text)
{
    return std::any_of(Text.cbegin(), Text.cend(), [](QChar C) { return C.script() == QChar::Script_Latin; });
}

using TestSupport::Has_Arabic;

// The letter Alt reaches a caption's control with; none without a mark.
QChar Key_Of(const QString &Caption)
{
    const QKeySequence Key = QKeySequence::mnemonic(Caption);
    return Key.isEmpty() ? QChar() : QChar(char16_t(Key[0].key()));
}

// A mark on an Arabic letter that stands anywhere but on the letter in parentheses after the
// caption's words, where no underline shows it.
bool Key_Unseen(const QString &Caption)
{
    for (qsizetype I = 0; I + 1 < Caption.size(); ++I) {
        if (Caption.at(I) != u'&')
            continue;
        if (Caption.at(I + 1) == u'&') {
            ++I;
            continue;
        }
        const bool Shown = I > 0 && Caption.at(I - 1) == u'(' && I + 2 < Caption.size() && Caption.at(I + 2) == u')';
        if (Caption.at(I + 1).script() == QChar::Script_Arabic && !Shown)
            return true;
    }
    return false;
}

// Alt and Letter typed into Window, as an Arabic keyboard gives them.
void Alt_And(QWidget *Window, QChar Letter)
{
    const Qt::Key Key = Qt::Key(Letter.toUpper().unicode());
    QTest::keyPress(Window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    for (const auto Action : {QTest::Press, QTest::Release})
        QTest::sendKeyEvent(Action, Window->windowHandle(), Key, QString(Letter), Qt::AltModifier);
    QTest::keyRelease(Window->windowHandle(), Qt::Key_Alt);
}

using Window_Input::Activate;

struct Arabic_Reading : ::testing::TestWithParam<TStart> {
    QTemporaryDir Dir;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;
    // The questions asked, and the answer and work for the next one.
    QList<uMsgBox::TMsg_Request> Asked;
    int Answer = uMsgBox::IDCANCEL;
    std::function<int(const uMsgBox::TMsg_Request &)> On_Box;

    void SetUp() override
    {
        uLocal::Reset_Local();
        ASSERT_TRUE(TestSupport::Save_Fresh_Options());
        ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
        ASSERT_TRUE(TestSupport::Install_Language_List());
        Options.Punctuations_Check = true;
        if (GetParam() == TStart::Arabic_Start)
            Options.Language_File = Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local");
        ASSERT_TRUE(Save_Options(Options));
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Asked << R;
            return On_Box ? On_Box(R) : Answer;
        });
    }
    void TearDown() override
    {
        Boxes.reset();
        uLocal::Reset_Local();
    }
    // Runs Script in the program started with a copy of the catalog Name.
    void Run(const QString &Name, const std::function<void()> &Script)
    {
        const QString Po = Dir.filePath(Name);
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("arabic_reading/") + Name), Po));
        QFile::setPermissions(Po, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        int Result = -1;
        ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
            ASSERT_TRUE(Po_List);
            ASSERT_EQ(Localization.Is_Rtl, GetParam() == TStart::Arabic_Start);
            Asked.clear();
            Script();
            for (QWidget *W : QApplication::topLevelWidgets())
                if (W != frm_main && W->isVisible())
                    W->hide();
        }));
    }
    // The interface in the language of the test: switched to Arabic now for a live switch.
    void Interface_Language()
    {
        if (GetParam() == TStart::Live_Switch) {
            ASSERT_NO_FATAL_FAILURE(TestSupport::Switch_To_Arabic());
        }
        ASSERT_EQ(Localization.Is_Rtl, GetParam() != TStart::English);
    }
};

struct Arabic_Reading_In_Arabic : Arabic_Reading {};
struct Arabic_Reading_Keys : Arabic_Reading {};

qint64 Plural_Entry()
{
    for (qint64 I = 1; I < Po_List->Count(); ++I)
        if (Po_List->Entry(I).Plural)
            return I;
    return -1;
}

}  // namespace

// The only way to the plural action: a right-click on a plural tab. Its items and the question of
// its remove command read Arabic, the question mirrored.
TEST_P(Arabic_Reading_In_Arabic, the_plural_tabs_pop_up_and_its_question_show_no_english)
{
    Run(QStringLiteral("reading.po"), [this] {
        ASSERT_NO_FATAL_FAILURE(Interface_Language());
        Goto_Entry(Plural_Entry());
        QTabBar *Tabs = frm_main->tab_MsgStr;
        ASSERT_EQ(Tabs->count(), 3);
        ASSERT_NE(Tabs->currentIndex(), 2);
        // The third form, beyond the header's two, is right-clicked where it is not current.
        QTest::mouseClick(frm_main->windowHandle(), Qt::RightButton, {},
                          Tabs->mapTo(frm_main, Tabs->tabRect(2).center()));
        ASSERT_TRUE(QTest::qWaitFor([] { return frm_main->pop_Header->isVisible(); }, 60000));
        EXPECT_EQ(Tabs->currentIndex(), 2);
        for (QAction *Item : frm_main->pop_Header->actions()) {
            ASSERT_TRUE(Item->isVisible()) << Item->text().toStdString();
            EXPECT_TRUE(Has_Arabic(Item->text()) && !Has_Latin(Item->text())) << Item->text().toStdString();
        }
        auto *Remove = frm_main->findChild<QAction *>(QStringLiteral("mnu_Delete_Msg_Index"));
        ASSERT_TRUE(Remove);
        frm_main->pop_Header->hide();
        Answer = uMsgBox::IDCANCEL;
        Remove->trigger();
        ASSERT_EQ(Asked.size(), 1) << "the removal was not asked";
        const uMsgBox::TMsg_Request &Q = Asked.first();
        EXPECT_TRUE(Has_Arabic(Q.Text) && !Has_Latin(Q.Text)) << Q.Text.toStdString();
        EXPECT_TRUE(Q.Text.contains(u'3')) << "the form is named: " << Q.Text.toStdString();
        EXPECT_TRUE(Has_Arabic(Q.Caption) && !Has_Latin(Q.Caption)) << Q.Caption.toStdString();
        EXPECT_EQ(Q.Flags & uMsgBox::MB_RTL, uMsgBox::MB_RTL) << "the question reads right to left";
        EXPECT_EQ(Tabs->count(), 3) << "cancelled, the form stays";
        Answer = uMsgBox::IDOK;
        Remove->trigger();
        EXPECT_EQ(Tabs->count(), 2);
        EXPECT_EQ(Po_List->Entry(Plural_Entry()).Msgstr_Forms.size(), 2);
    });
}

// The Import window, open before a switch or opened after an Arabic start: its grid is named in
// Arabic, and so are the delimiters, which still split the file at their characters; a delimiter
// typed in stays what it was.
TEST_P(Arabic_Reading_In_Arabic, the_import_window_names_its_grid_and_delimiters_in_arabic)
{
    Run(QStringLiteral("reading.po"), [this] {
        const QString File = TestSupport::Data_Path(QStringLiteral("arabic_reading/semicolons.txt"));
        {
            const uCommon::TOpen_File_Hook_Scope Choose(
                [File](const QString &, const QString &, const QString &) { return File; });
            frm_main->mnu_Import_Delimited_Text->trigger();
        }
        Tfrm_Import_Text *W = frm_Import_Text;
        ASSERT_TRUE(W && W->g) << "the file was not loaded";
        ASSERT_NO_FATAL_FAILURE(Interface_Language());
        ASSERT_NO_FATAL_FAILURE(Activate(W));
        EXPECT_EQ(W->g->accessibleName(), Local_Text(QStringLiteral("Text Import")));
        EXPECT_TRUE(Has_Arabic(W->g->accessibleName())) << W->g->accessibleName().toStdString();
        QComboBox *Box = W->cmb_Delimiter;
        for (int I = 0; I < 3; ++I)
            EXPECT_TRUE(Has_Arabic(Box->itemText(I)) && !Has_Latin(Box->itemText(I)))
                << Box->itemText(I).toStdString();
        EXPECT_EQ(Box->currentText(), Box->itemText(0)) << "the tab stays chosen";
        EXPECT_EQ(W->g->ColCount(), 2) << "split at tabs, the lines are one field each";

        // The next delimiter, the semicolon, chosen by keys: the file is split at it.
        Box->setFocus();
        QTest::keyClick(W->windowHandle(), Qt::Key_Down);
        EXPECT_EQ(Box->currentText(), Box->itemText(1));
        EXPECT_EQ(W->g->ColCount(), 3);
        EXPECT_EQ(W->g->Cells(2, 2), QStringLiteral("Enregistrer"));

        // A delimiter typed in: the tab's English name is read as the tab still.
        QTest::keyClick(W->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        for (const char Ch : {'T', 'a', 'b'})
            QTest::keyClick(W->windowHandle(), Ch);
        QTest::keyClick(W->windowHandle(), Qt::Key_Return);
        EXPECT_EQ(W->g->ColCount(), 2);
        QTest::keyClick(W->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(W->windowHandle(), ';');
        QTest::keyClick(W->windowHandle(), Qt::Key_Return);
        EXPECT_EQ(W->g->ColCount(), 3);
        W->close();
    });
}

// English sources in an Arabic window: the comment extracted with a message, the previous source
// and the context keep their full stop at their end; the words of the interface around them read
// right to left.
TEST_P(Arabic_Reading_In_Arabic, english_comments_previous_texts_and_contexts_read_left_to_right)
{
    Run(QStringLiteral("reading.po"), [this] {
        ASSERT_NO_FATAL_FAILURE(Interface_Language());
        // Where each text's paragraph lays it out: its full stop at its end, or at its start.
        const auto Direction_Of = [](TZelRichEdit *Pane, const QString &Text) {
            for (QTextBlock B = Pane->document()->begin(); B.isValid(); B = B.next())
                if (B.text().contains(Text))
                    return B.textDirection();
            ADD_FAILURE() << "\"" << Text.toStdString() << "\" is not shown";
            return Qt::LayoutDirectionAuto;
        };
        Goto_Entry(1);
        EXPECT_EQ(Direction_Of(frm_main->txt_Comments_Auto, QStringLiteral("Shown on the button, around commas.")),
                  Qt::LeftToRight);
        EXPECT_EQ(Direction_Of(frm_main->txtFlag, QStringLiteral("Toolbar, top.")), Qt::LeftToRight);
        EXPECT_EQ(Direction_Of(frm_main->txtFlag, Local_Text(QStringLiteral("Context"))), Qt::RightToLeft);
        Goto_Entry(2);
        EXPECT_EQ(Direction_Of(frm_main->txtFlag, QStringLiteral("Close the page.")), Qt::LeftToRight);
        EXPECT_EQ(Direction_Of(frm_main->txtFlag, Local_Text(QStringLiteral("Previous"))), Qt::RightToLeft);
    });
}

// A catalog that msgfmt accepts, with a warning of the program's own checks: the report starts with
// that warning, no empty row above it.
TEST_P(Arabic_Reading_In_Arabic, the_validate_window_starts_with_its_first_finding)
{
    Run(QStringLiteral("warnings.po"), [this] {
        ASSERT_NO_FATAL_FAILURE(Interface_Language());
        frm_main->mnu_Compile->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return frmShow_Verify && frmShow_Verify->isVisible(); }, 60000));
        const TZelGrid *G = frmShow_Verify->gErrors;
        ASSERT_EQ(G->RowCount(), 2) << "one warning, one row under the titles";
        EXPECT_EQ(G->Cells(1, 1), QStringLiteral("1"));
        EXPECT_EQ(G->Cells(2, 1), QStringLiteral("2"));
        EXPECT_FALSE(G->Cells(3, 1).isEmpty());
        frmShow_Verify->close();
    });
}

// Every key on an Arabic letter shows after its caption's words, on buttons, labels, check boxes and
// the menus; the keys of a window differ, and Alt with a letter reaches its control.
TEST_P(Arabic_Reading_In_Arabic, every_key_shows_after_its_words_and_alt_with_its_letter_reaches_it)
{
    Run(QStringLiteral("reading.po"), [this] {
        ASSERT_NO_FATAL_FAILURE(Interface_Language());
        QStringList Unseen;
        const auto Look_At = [&](const QString &Where, const QString &Caption) {
            if (Key_Unseen(Caption))
                Unseen << Where + QStringLiteral(": ") + Caption;
        };
        for (QAction *Item : frm_main->MainMenu1->findChildren<QAction *>())
            Look_At(QStringLiteral("menu"), Item->text());
        for (QMenu *Menu : frm_main->findChildren<QMenu *>())
            for (QAction *Item : Menu->actions())
                Look_At(Menu->objectName(), Item->text());

        frm_main->mnu_Find_And_Replace->trigger();
        QWidget *Window = frm_FindAndReplace;
        ASSERT_NO_FATAL_FAILURE(Activate(Window));
        QStringList Keys;
        for (QAbstractButton *B : Window->findChildren<QAbstractButton *>()) {
            Look_At(B->objectName(), B->text());
            if (B->isVisible() && !Key_Of(B->text()).isNull())
                Keys << Key_Of(B->text()).toUpper();
        }
        for (QLabel *L : Window->findChildren<QLabel *>()) {
            Look_At(L->objectName(), L->text());
            if (L->buddy() && L->isVisible() && !Key_Of(L->text()).isNull())
                Keys << Key_Of(L->text()).toUpper();
        }
        EXPECT_TRUE(Unseen.isEmpty()) << Unseen.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(QSet<QString>(Keys.cbegin(), Keys.cend()).size(), Keys.size()) << Keys.join(u' ').toStdString();

        // Its underline is drawn, and Alt with the letter in parentheses reaches the control.
        QAbstractButton *Whole_Word = frm_FindAndReplace->chk_WholeWord;
        const QChar Letter = Key_Of(Whole_Word->text());
        ASSERT_TRUE(Whole_Word->text().endsWith(QStringLiteral(" (&") + Letter + u')')) << Whole_Word->text().toStdString();
        EXPECT_TRUE(Whole_Word->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, Whole_Word));
        const bool Was = Whole_Word->isChecked();
        Alt_And(Window, Letter);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Whole_Word->isChecked() != Was; }, 60000));
        Whole_Word->setChecked(Was);
        Window->close();

        // A question's buttons: the save question of the catalog.
        On_Box = [](const uMsgBox::TMsg_Request &R) {
            for (QPushButton *B : R.Form->findChildren<QPushButton *>()) {
                if (B->isVisibleTo(R.Form)) {
                    EXPECT_FALSE(Key_Unseen(B->text())) << B->text().toStdString();
                }
            }
            return uMsgBox::IDCANCEL;
        };
        Po_List->Set_Modified(true);
        frm_main->mnu_Open->trigger();
        EXPECT_FALSE(Asked.isEmpty()) << "the save question was not asked";
        Po_List->Set_Modified(false);
    });
}

// The questions of the template editor (leaving a changed template) and of the message editor
// (moving on from an unapplied translation) and of the Tagged Text Editor (closing with a segment
// not applied) give each of their buttons a key, as the catalog's save
// question does: the keys differ, and Alt with each answers with its button.
TEST_P(Arabic_Reading_Keys, the_template_and_message_editor_questions_answer_alt_and_their_keys)
{
    const QString Templates = Foundation::Get_App_Path() + QStringLiteral("templates/");
    QDir().mkpath(Templates);
    QFile::remove(Templates + QStringLiteral("json.tml"));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("templates/json.tml")), Templates + QStringLiteral("json.tml")));
    QFile::setPermissions(Templates + QStringLiteral("json.tml"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Each button's key, typed into the shown question, answers with that button.
    QStringList Checked;
    On_Box = [&Checked](const uMsgBox::TMsg_Request &R) {
        TfrmMsg *Box = R.Form;
        const std::pair<QPushButton *, int> Buttons[] = {
            {Box->btYes, uMsgBox::IDYES}, {Box->btNo, uMsgBox::IDNO}, {Box->btCancel, uMsgBox::IDCANCEL}};
        QStringList Keys;
        for (const auto &[Button, Code] : Buttons) {
            const QChar Letter = Key_Of(Button->text());
            EXPECT_FALSE(Letter.isNull()) << R.Caption.toStdString() << ": no key on " << Button->text().toStdString();
            EXPECT_FALSE(Key_Unseen(Button->text())) << Button->text().toStdString();
            if (Letter.isNull())
                continue;
            Keys << Letter.toUpper();
            Box->Msg_Result = 0;
            Activate(Box);
            Alt_And(Box, Letter);
            EXPECT_TRUE(QTest::qWaitFor([&] { return Box->Msg_Result != 0; }, 60000))
                << R.Caption.toStdString() << ": Alt+" << QString(Letter).toStdString() << " did nothing";
            EXPECT_EQ(Box->Msg_Result, Code) << Button->text().toStdString();
        }
        EXPECT_EQ(QSet<QString>(Keys.cbegin(), Keys.cend()).size(), Keys.size()) << Keys.join(u' ').toStdString();
        Checked << R.Caption;
        Box->hide();
        // No: the editors go on without storing.
        return uMsgBox::IDNO;
    };
    QStringList Captions;
    Run(QStringLiteral("reading.po"), [&] {
        ASSERT_NO_FATAL_FAILURE(Interface_Language());
        Captions = QStringList{Local_Text(QStringLiteral("Save Template")),
                               Local_Text(QStringLiteral("Translation changed"))};

        Opening::Open(*Long_Lived_Window("template_editor"));
        Tfrm_Array_Generate *T = frm_Array_Generate;
        ASSERT_TRUE(T && T->isVisible());
        ASSERT_GE(T->lst_Templates->count(), 1);
        QTest::mouseClick(T->lst_Templates->viewport(), Qt::LeftButton, {},
                          T->lst_Templates->visualItemRect(T->lst_Templates->item(0)).center());
        ASSERT_NO_FATAL_FAILURE(Activate(T));
        T->txt_Loop_Block->setFocus();
        QTest::keyClick(T->windowHandle(), Qt::Key_X);
        T->close();
        EXPECT_FALSE(T->isVisible()) << "No lets the editor close";

        Goto_Entry(1);
        frm_main->mnu_Message_Editor->trigger();
        Tfrm_Message_Editor *M = frm_Message_Editor;
        ASSERT_NO_FATAL_FAILURE(Activate(M));
        M->txt_Msg->setFocus();
        QTest::keyClick(M->windowHandle(), Qt::Key_X);
        QTest::keyClick(M->windowHandle(), Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(M->Index, 2) << "No moves on to the next message";
        M->close();

        // The Tagged Text Editor's question about a segment typed and not applied.
        frm_main->mnu_Message_Segments->trigger();
        Tfrm_HTML_Segments *S = frm_HTML_Segments;
        ASSERT_NO_FATAL_FAILURE(Activate(S));
        S->g->setFocus();
        S->g->SetCol(S->g->Find_Col(Local_Text(QStringLiteral("Translation"))));
        S->g->SetRow(1);
        QTest::keyClick(S->windowHandle(), Qt::Key_X);
        ASSERT_TRUE(S->g->Editor()->Showing());
        S->close();
        EXPECT_FALSE(S->isVisible()) << "No lets the editor close";
    });
    Captions << Local_Text(QStringLiteral("Translation changed"));
    EXPECT_EQ(Checked, Captions);
}

// The New from File wizard goes back and on by Alt and its keys, as wizards do: Back, Next, Finish and
// Cancel each show a key, the keys differ, and Alt with Next's and Back's moves between the pages.
TEST_P(Arabic_Reading_Keys, the_wizards_back_next_finish_and_cancel_answer_alt_and_their_keys)
{
    const QString Source = TestSupport::Data_Path(QStringLiteral("arabic_reading/reading.po"));
    const uCommon::TOpen_File_Hook_Scope Files(
        [&Source](const QString &, const QString &, const QString &) { return Source; });
    QStringList Pages;
    const uDialogs::TModal_Answer_Scope Wizard([&Pages](QDialog *D) {
        auto *W = qobject_cast<Tfrm_New_Catalog *>(D);
        ASSERT_TRUE(W);
        ASSERT_NO_FATAL_FAILURE(Activate(W));
        QStringList Keys;
        for (QPushButton *B : {W->bt_Previous, W->bt_Next, W->bt_Finish, W->bt_Cancel}) {
            const QChar Letter = Key_Of(B->text());
            EXPECT_FALSE(Letter.isNull()) << "no key on " << B->text().toStdString();
            EXPECT_FALSE(Key_Unseen(B->text())) << B->text().toStdString();
            Keys << QString(Letter.toUpper());
        }
        EXPECT_EQ(QSet<QString>(Keys.cbegin(), Keys.cend()).size(), Keys.size()) << Keys.join(u' ').toStdString();
        W->bt_Brows->click();
        const QChar Next = Key_Of(W->bt_Next->text()), Back = Key_Of(W->bt_Previous->text());
        for (const QChar Letter : {Next, Back, Next, Next}) {
            if (Letter.isNull())
                return;
            const QString Before = W->Page;
            Alt_And(W, Letter);
            // A key presses its button as a click that shows.
            EXPECT_TRUE(QTest::qWaitFor([&] { return W->Page != Before; }, 5000))
                << "Alt+" << QString(Letter).toStdString() << " left the page " << Before.toStdString();
            Pages << W->Page;
        }
    });
    Run(QStringLiteral("reading.po"), [&] {
        ASSERT_NO_FATAL_FAILURE(Interface_Language());
        frm_main->mnu_New_From_Template->trigger();
    });
    EXPECT_EQ(Pages, (QStringList{"Property", "Source", "Property", "Save"}));
}

INSTANTIATE_TEST_SUITE_P(Starts, Arabic_Reading_In_Arabic, ::testing::Values(TStart::Arabic_Start, TStart::Live_Switch),
                         [](const ::testing::TestParamInfo<TStart> &Info) { return Start_Name(Info.param); });
INSTANTIATE_TEST_SUITE_P(Starts, Arabic_Reading_Keys,
                         ::testing::Values(TStart::English, TStart::Arabic_Start, TStart::Live_Switch),
                         [](const ::testing::TestParamInfo<TStart> &Info) { return Start_Name(Info.param); });
