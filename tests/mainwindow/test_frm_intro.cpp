// The start window: its recent-file entries, the "don't show" choice saved on closing, the mirrored
// layout of a right-to-left interface, and the actions of the Enter key.
#include "catalog/recent_files.h"
#include "common/test_support.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/frm_intro.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

// gtest looks for a PrintTo overload matching the argument's type, so failed QString comparisons
// print the text in quotes instead of as raw bytes.
inline void PrintTo(const QString &S, std::ostream *Out) { *Out << '"' << S.toStdString() << '"'; }

namespace {
// Each test gets a new start window built after the shared state is reset: default options with no
// saved options file, an empty recent-files list and the built-in local texts. The temporary
// folder holds the catalog files that the recent-file entries point at.
struct Intro : ::testing::Test {
    QTemporaryDir Dir;
    std::unique_ptr<Tfrm_Intro> Form;

    void SetUp() override
    {
        // The local texts are reset before the form is built, so its captions start in the
        // built-in English that the caption checks compare against.
        uLocal::Reset_Local();
        Set_Default_Options(Options);
        // With no options file left on disk, a test can tell whether closing the window wrote one.
        QFile::remove(uOptions::Options_File_Name());
        QDir().mkpath(TestSupport::App_Folder() + QStringLiteral("user"));
        Recent_Files.clear();
        Form = std::make_unique<Tfrm_Intro>();
    }
    void TearDown() override
    {
        // The form is destroyed first, while the global lists it reads are still as the test left
        // them. The shared state is then cleared for the next test.
        Form.reset();
        Recent_Files.clear();
        uLocal::Reset_Local();
    }

    // Writes a minimal catalog (an empty header entry), so an entry pointing here names a file
    // that exists. EXPECT is used instead of ASSERT because gtest's ASSERT macros can only be used
    // in functions returning void.
    QString File(const QString &Name)
    {
        const QString Path = Dir.filePath(Name);
        EXPECT_TRUE(TestSupport::Write_Bytes(Path, "msgid \"\"\nmsgstr \"\"\n"));
        return Path;
    }

    // Making the form the active window and processing events lets its show handling run, and key
    // clicks then reach it as they would a user's window.
    void Show()
    {
        Form->show();
        QApplication::setActiveWindow(Form.get());
        QApplication::processEvents();
    }

    // Writes the built-in Arabic local text to the langs folder of the application folder, so
    // Apply_Localization loads it from disk like any installed language.
    static QString Arabic_File()
    {
        const QString Path = TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local");
        EXPECT_TRUE(
            TestSupport::Write_Bytes(Path, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
        return Path;
    }
};

// The first entry names a file that was never written. The test expects that panel to be emptied,
// not skipped: the following files stay in panels 2 and 3, not shifted up.
TEST_F(Intro, MissingRecentFileLeavesItsEntryEmptyAndTheOthersInPlace)
{
    const QString Second = File(QStringLiteral("second.po"));
    const QString Third = File(QStringLiteral("third.po"));
    // A recent-files line may carry more after a TAB.
    Recent_Files = {Dir.filePath(QStringLiteral("gone.po")), Second + QStringLiteral("\t12"), Third,
                    File(QStringLiteral("fourth.po")), File(QStringLiteral("fifth.po"))};
    Show();
    EXPECT_EQ(Form->pnl_File_1->Caption(), QString());
    EXPECT_EQ(Form->pnl_File_1->toolTip(), QString());
    // The text after the TAB is dropped, so both the caption and the tip show only the path.
    EXPECT_EQ(Form->pnl_File_2->Caption(), Second);
    EXPECT_EQ(Form->pnl_File_2->toolTip(), Second);
    EXPECT_EQ(Form->pnl_File_3->Caption(), Third);

    // The next showing reads the list again: a file that came back shows, one that went is emptied.
    Form->hide();
    // The list now has one entry, so the second panel, which showed a file before, must be cleared
    // on this showing.
    Recent_Files = {Third};
    Show();
    EXPECT_EQ(Form->pnl_File_1->Caption(), Third);
    EXPECT_EQ(Form->pnl_File_2->Caption(), QString());
}

TEST_F(Intro, TickingDontShowAndClosingWithEscSavesTheOptionOnce)
{
    Options.Show_Intro = true;
    Show();
    EXPECT_FALSE(Form->chk_Show_Not->isChecked());
    EXPECT_EQ(Form->chk_Show_Not->text(), QStringLiteral("Don't show this window next time"));
    // Ticking the box and then closing with Esc is expected to clear Show_Intro and write the
    // options file.
    Form->chk_Show_Not->setChecked(true);
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(Options.Show_Intro);
    // A fresh TOptions loaded from disk checks what was saved, not only the in-memory Options.
    TOptions Saved;
    ASSERT_TRUE(Load_Options(Saved));
    EXPECT_FALSE(Saved.Show_Intro);
    EXPECT_TRUE(QFile::exists(uOptions::Options_File_Name()));

    // Shown again: the box is ticked, and closing without a change writes nothing.
    QFile::remove(uOptions::Options_File_Name());
    Show();
    // Removing the file first lets the check below show that an unchanged close wrote nothing.
    EXPECT_TRUE(Form->chk_Show_Not->isChecked());
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_FALSE(QFile::exists(uOptions::Options_File_Name()));

    // Unticking turns the start window back on.
    Show();
    Form->chk_Show_Not->setChecked(false);
    // close() is used here instead of Esc, so both ways of closing are expected to save a changed
    // choice.
    Form->close();
    EXPECT_TRUE(Options.Show_Intro);
    EXPECT_TRUE(QFile::exists(uOptions::Options_File_Name()));
}

TEST_F(Intro, ArabicInterfaceMirrorsTheWindowOnceAndEnglishMirrorsItBack)
{
    Recent_Files = {File(QStringLiteral("a.po"))};
    ASSERT_TRUE(Apply_Localization(Arabic_File()));
    Show();
    EXPECT_EQ(Form->layoutDirection(), Qt::RightToLeft);
    // The product strip moves to the right of the actions; file names stay left to right.
    EXPECT_GT(Form->ZelPanel1->x(), Form->pnl_Host->x());
    // The file panels keep left-to-right so that paths read in their own order.
    EXPECT_EQ(Form->pnl_File_1->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Form->lbl_Close->font().family(), QStringLiteral("Tahoma"));
    EXPECT_NE(Form->lbl_Open->Caption(), QStringLiteral("Open a catalog file"));
    EXPECT_FALSE(Form->lbl_bt2->Caption().isEmpty());
    // The strip's geometry is kept so a second showing can be compared with it. Mirroring an
    // already mirrored window would move the strip.
    const QRect Strip = Form->ZelPanel1->geometry();

    Form->hide();
    Show();
    EXPECT_EQ(Form->ZelPanel1->geometry(), Strip) << "a second showing mirrored the window again";

    Form->hide();
    // Resetting the local texts returns to built-in English. The next showing is expected to undo
    // the mirroring and restore the English captions and font.
    uLocal::Reset_Local();
    Show();
    EXPECT_EQ(Form->layoutDirection(), Qt::LeftToRight);
    EXPECT_LT(Form->ZelPanel1->x(), Form->pnl_Host->x());
    EXPECT_EQ(Form->lbl_Close->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(Form->lbl_Open->Caption(), QStringLiteral("Open a catalog file"));
    EXPECT_EQ(Form->lbl_Recent->Caption(), QStringLiteral("Recently opened files:"));
    // The built-in caption is compared exactly, including its padding spaces and the & mnemonic
    // marker.
    EXPECT_EQ(Form->bt_Close->Caption(), QStringLiteral("  &Close   "));
    EXPECT_EQ(Form->lbl_bt1->Caption(),
              QStringLiteral("Extract translateble strings from a source code files and generate .pot files."));
}

// Each action is one control to a listener, in either language: a push button named by its link and
// described by the text below it, holding no second button of that name.
TEST_F(Intro, EachActionIsOneControlToAListener)
{
    // The same checks run in English and then in Arabic. The Arabic localization stays applied
    // until the fixture's TearDown resets it.
    for (const bool Arabic : {false, true}) {
        SCOPED_TRACE(Arabic ? "Arabic" : "English");
        if (Arabic) {
            ASSERT_TRUE(Apply_Localization(Arabic_File()));
        }
        Show();
        // Each triple is an action panel, the label that names it and the label that describes it.
        const std::tuple<TZelPanel *, TZelLabel *, TZelLabel *> Actions[] = {
            {Form->bt_Gettext, Form->lbl_Gettext, Form->lbl_bt1},
            {Form->bt_Open, Form->lbl_Open, Form->lbl_bt2},
            {Form->bt_Diff, Form->lbl_Update, Form->lbl_bt3},
            {Form->bt_New, Form->lbl_New, Form->lbl_bt4}};
        for (const auto &[Panel, Link, Description] : Actions) {
            SCOPED_TRACE(Panel->objectName().toStdString());
            // A null interface would leave nothing to check, so this is an ASSERT.
            QAccessibleInterface *Action = QAccessible::queryAccessibleInterface(Panel);
            ASSERT_TRUE(Action);
            EXPECT_EQ(Action->role(), QAccessible::Button);
            EXPECT_EQ(Action->text(QAccessible::Name), Link->Caption());
            // simplified() collapses line breaks and repeated spaces in the description label's
            // caption. The accessible description must equal that one-line form.
            EXPECT_EQ(Action->text(QAccessible::Description), Description->Caption().simplified());
            // No child may be a button or a link, so a listener meets each action once, as the
            // panel itself.
            for (int I = 0; I < Action->childCount(); ++I) {
                const QAccessible::Role Role = Action->child(I)->role();
                EXPECT_NE(Role, QAccessible::Button) << Action->child(I)->text(QAccessible::Name).toStdString();
                EXPECT_NE(Role, QAccessible::Link);
            }
        }
        Form->hide();
    }
}

TEST_F(Intro, HighlightFollowsTheLastPanelAndTheFocusedOneKeepsItsBackground)
{
    Show();
    // bt_Open keeps the focus while the highlight moves from it to bt_Diff, so the two states can
    // be told apart.
    Form->bt_Open->setFocus();
    Form->Highlight_Panel(Form->bt_Open);
    Form->Highlight_Panel(Form->bt_Diff);
    EXPECT_EQ(Form->bt_Diff->FontColor(), 0x4596EF);
    EXPECT_EQ(Form->bt_Diff->Color(), 0xE4FCF2);
    // The focused panel is no longer highlighted but keeps its focus background.
    EXPECT_EQ(Form->bt_Open->Color(), 0xE7F7FE);
    // bt_Gettext was neither focused nor highlighted, so it keeps its parent's colour and the
    // plain font colour.
    EXPECT_TRUE(Form->bt_Gettext->ParentColor());
    EXPECT_EQ(Form->bt_Gettext->FontColor(), 0x232323);
}

// Enter on a recent-file entry, with a modified catalog open in the main window.
struct Intro_Open : Intro {
    std::unique_ptr<Tfrm_main> Main;
    QStringList Asked;
    // Cancel is the default answer, so a question a test did not expect keeps the open catalog.
    int Answer = uMsgBox::IDCANCEL;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;
    QString Open_Path;

    void SetUp() override
    {
        Intro::SetUp();
        Reset_Main_State();
        // The answer scope replaces the message box for as long as it lives.
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Asked.append(R.Text);
            return Answer;
        });
        Main = std::make_unique<Tfrm_main>();
        Build_Grid_Columns();
        Setup_Main_Grid();
        Open_Path = Dir.filePath(QStringLiteral("open.po"));
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/local/intro.po")), Open_Path));
        // Gives the copy owner read and write permission, whatever the permissions of the data
        // file it came from.
        QFile::setPermissions(Open_Path, QFile::ReadOwner | QFile::WriteOwner);
        Current_File = Open_Path;
        Load_Catalog();
        ASSERT_TRUE(Po_List);
        // Marking the catalog modified is what makes each later open ask the save question.
        Po_List->Set_Modified(true);
    }
    void TearDown() override
    {
        // The intro form and the catalog go before the main window. The box scope is dropped only
        // after them, so any question raised while they are torn down still gets an answer.
        Form.reset();
        Po_List.reset();
        Main.reset();
        Reset_Main_State();
        Boxes.reset();
        Intro::TearDown();
    }
    void Enter_On(QWidget *W)
    {
        // Focusing first makes the Return key arrive at the focused control, as a user's key press
        // would.
        W->setFocus();
        QTest::keyClick(W, Qt::Key_Return);
    }
};

TEST_F(Intro_Open, RecentFileOpensOnlyAfterTheSaveQuestion)
{
    const QString Other = Dir.filePath(QStringLiteral("other.po"));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/local/intro.po")), Other));
    Recent_Files = {Other};
    Show();

    // Cancel must ask exactly once and leave both the open catalog and the start window as they
    // were.
    Answer = uMsgBox::IDCANCEL;
    Enter_On(Form->pnl_File_1);
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_EQ(Current_File, Open_Path) << "Cancel must keep the open catalog";
    EXPECT_TRUE(Form->isVisible());

    // With No, nothing is saved, the recent file is opened and the start window closes.
    Answer = uMsgBox::IDNO;
    Enter_On(Form->pnl_File_1);
    EXPECT_EQ(Current_File, Other);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(Intro_Open, OpenPanelRunsFromItsDescriptionAndItsLink)
{
    const QString Other = Dir.filePath(QStringLiteral("chosen.po"));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/local/intro.po")), Other));
    int Dialogs = 0;
    QString Choice;
    // Replaces the open-file dialog: it counts the calls and returns Choice. An empty Choice acts
    // as a cancelled dialog.
    const uCommon::TOpen_File_Hook_Scope Open_Answer([&](const QString &, const QString &, const QString &) {
        ++Dialogs;
        return Choice;
    });
    Show();
    Answer = uMsgBox::IDNO;
    // A double-click on the description text runs the Open action. Answer is No, so any save
    // question lets the action continue without saving.
    QTest::mouseDClick(Form->lbl_bt2, Qt::LeftButton);
    EXPECT_EQ(Dialogs, 1);
    EXPECT_TRUE(Form->isVisible()) << "a cancelled open dialog keeps the start window";
    // After a cancelled dialog, the focus is expected back on the Open panel.
    EXPECT_EQ(Form->focusWidget(), Form->bt_Open);

    Choice = Other;
    // A single click on the link label is expected to run the same action and, with a file chosen,
    // open it.
    QTest::mouseClick(Form->lbl_Open, Qt::LeftButton);
    EXPECT_EQ(Dialogs, 2);
    EXPECT_EQ(Current_File, Other);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(Intro_Open, EmptyEntryAndUnknownTagsDoNothing)
{
    Recent_Files.clear();
    Show();
    // The second panel is empty because the list is empty, and the check box has no Enter action.
    // Neither may ask a question or open anything.
    Enter_On(Form->pnl_File_2);
    Enter_On(Form->chk_Show_Not);
    EXPECT_TRUE(Asked.isEmpty()) << "an empty entry must not ask to save";
    EXPECT_EQ(Current_File, Open_Path);
    EXPECT_TRUE(Form->isVisible());
    // Enter on the Close panel hides the window.
    Enter_On(Form->bt_Close);
    EXPECT_FALSE(Form->isVisible());
}
}

// The expected point keeps the whole window inside the work area, with a 5-pixel margin. For
// example, y 700 with height 534 in an area 1080 high gives 1080 − 534 − 5 = 541, and x 1500 with
// width 692 in an area 1920 wide gives 1920 − 692 − 5 = 1223. In a 600×400 area those sums are
// negative, and the case expects 0.
TEST(Intro_Placement, WindowStaysInsideTheWorkArea)
{
    const struct {
        QRect Form;
        QSize Area;
        QPoint Expected;
    } Cases[] = {
        {{100, 100, 692, 534}, {1920, 1080}, {100, 100}},    // fits: stays
        {{100, 700, 692, 534}, {1920, 1080}, {100, 541}},    // too low: moves up, 5 inside
        {{1500, 100, 692, 534}, {1920, 1080}, {1223, 100}},  // too far right
        {{50, 50, 692, 534}, {600, 400}, {0, 0}},            // larger than the area: never above or left of 0
    };
    // The stream after the check names the failing case by its starting corner.
    for (const auto &C : Cases)
        EXPECT_EQ(Intro_Keep_On_Area(C.Form, C.Area).topLeft(), C.Expected) << C.Form.x() << "," << C.Form.y();
}
