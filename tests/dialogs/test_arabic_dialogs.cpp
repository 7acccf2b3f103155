// The catalog dialogs read in Arabic as the user opens them: the program started, the interface
// switched to Arabic from the tool bar, each window opened through its command. What the window
// gallery's rules do not look at: accelerator marks that would break the joining of Arabic letters,
// window titles, the close mark of the borderless dialogs and empty bands inside them.
#include "common/arabic_switch.h"
#include "common/test_support.h"
#include "controls/zel_dialog.h"
#include "dialogs/frm_options.h"
#include "dialogs/frm_property.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/catalog_commands.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/program_run.h"
#include "foundation/ui/save_file_seam.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/opening_windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

struct TWindow {
    const char *Name;
    std::function<void()> Open;
    // The window that shows; null for a modal dialog, which comes to the seam.
    std::function<QWidget *()> Shown = {};
};

// Runs the window's command and hands the window it opens to Inspect once: a modal dialog through
// Slot, which the test's modal seam calls, any other window once it shows, closed after.
void Inspect_Window(const TWindow &W, std::function<void(QWidget *)> &Slot,
                    const std::function<void(QWidget *)> &Inspect)
{
    bool Seen = false;
    Slot = [&](QWidget *Window) {
        if (!Seen) {
            Seen = true;
            Inspect(Window);
        }
    };
    W.Open();
    QWidget *Window = W.Shown ? W.Shown() : nullptr;
    if (W.Shown && Window && QTest::qWaitFor([Window] { return Window->isVisible(); }, 60000)) {
        Slot(Window);
        Window->close();
    }
    Slot = {};
    EXPECT_TRUE(Seen) << "the window did not show";
}

using Opening::Trigger;

#define MENU(Item) [] { Trigger(frm_main->Item); }
#define FORM(Global) [] { return static_cast<QWidget *>(Global); }

using TestSupport::Switch_To_Arabic;

using Opening::Select_Messages;

const std::vector<TWindow> &Windows()
{
    static const std::vector<TWindow> Rows = {
        {"keyword filter", MENU(mnu_View_Keyword), FORM(frm_Keyword_Filter)},
        {"go to", MENU(mnu_GoTo), FORM(frm_GoTo)},
        {"page width", MENU(mnu_Set_String_Wrapping)},
        {"save selected",
         [] {
             Select_Messages();
             Trigger(frm_main->mnu_Save_Selecte);
         }},
        {"remove selected",
         [] {
             Select_Messages();
             Remove_Selected_Messages();
         }},
        {"save obsolete", MENU(mnu_Copy_Obsolet_To_File), FORM(frm_Obsolet_Save)},
        {"batch copy", MENU(mnu_Copy_All_to_Translations)},
        {"text export options",
         [] {
             const TSave_File_Hook_Scope Name([](const QString &, const QString &, const QString &) {
                 return QDir::temp().filePath(QStringLiteral("arabic-dialogs.txt"));
             });
             Trigger(frm_main->mnu_Save_As_Text);
         }},
        {"plural action",
         [] {
             Goto_Entry(5);
             Trigger(frm_main->findChild<QAction *>(QStringLiteral("mnu_Add_Plural")));
         }},
        {"columns",
         [] {
             Trigger(frm_main->mnu_Show_Colomns);
             // It closes when it loses activation, which the offscreen platform hands out late.
             frmColumns_To_Show->Ready = false;
         },
         FORM(frmColumns_To_Show)},
        {"find and replace", MENU(mnu_Find_And_Replace), FORM(frm_FindAndReplace)},
        {"find and translate", MENU(mnu_Find_And_Translate), FORM(frm_FindAndTranslate)},
        {"message editor", MENU(mnu_Message_Editor), FORM(frm_Message_Editor)},
        {"source view", MENU(mnu_View_Po_Source), FORM(frm_View_Source)},
        {"result view", MENU(mnu_View_Result), FORM(frm_View_Result)},
        {"options", MENU(mnu_Options)},
        {"properties", MENU(mnu_Properties)},
    };
    return Rows;
}

bool Arabic_Letter(QChar C) { return C.script() == QChar::Script_Arabic && C.isLetter(); }

// An Arabic letter joined to the letter after it (alef, dal, ra, waw... join none after them).
bool Joins_The_Next(QChar C)
{
    return Arabic_Letter(C) && (C.joiningType() == QChar::Joining_Dual || C.joiningType() == QChar::Joining_Causing);
}

// The shown texts of a window whose accelerator mark stands between two joined letters of an Arabic word.
QStringList Split_Words(QWidget *Window)
{
    QStringList Texts;
    for (QAbstractButton *B : Window->findChildren<QAbstractButton *>())
        Texts << B->text();
    for (QLabel *L : Window->findChildren<QLabel *>())
        if (L->textFormat() != Qt::RichText)
            Texts << L->text();
    for (QGroupBox *G : Window->findChildren<QGroupBox *>())
        Texts << G->title();
    QStringList Split;
    for (const QString &T : std::as_const(Texts))
        for (qsizetype I = 1; I + 1 < T.size(); ++I)
            if (T.at(I) == u'&' && T.at(I - 1) != u'&' && T.at(I + 1) != u'&' && Joins_The_Next(T.at(I - 1)) &&
                Arabic_Letter(T.at(I + 1))) {
                Split << T;
                break;
            }
    return Split;
}

// The tallest strip across the dialog, under its title, that holds no control: the layout left
// room for nothing.
int Widest_Empty_Band(TZelDialog *D)
{
    QList<QRect> Controls;
    for (QWidget *C : D->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (C != D->lbl_Title && C->isVisible())
            Controls << C->geometry();
    std::sort(Controls.begin(), Controls.end(), [](const QRect &A, const QRect &B) { return A.top() < B.top(); });
    int Reached = D->lbl_Title->geometry().bottom(), Band = 0;
    for (const QRect &R : std::as_const(Controls)) {
        Band = std::max(Band, R.top() - Reached - 1);
        Reached = std::max(Reached, R.bottom());
    }
    return Band;
}

struct Arabic_Dialogs : ::testing::Test {
    QTemporaryDir Dir;

    void SetUp() override
    {
        uLocal::Reset_Local();
        ASSERT_TRUE(TestSupport::Save_Fresh_Options());
    }
    void TearDown() override { uLocal::Reset_Local(); }

    QString Catalog() { return TestSupport::Copy_Gallery_Catalog(Dir.path(), QStringLiteral("arabic.po")); }
};

TEST_F(Arabic_Dialogs, captions_keep_arabic_words_whole_and_the_borderless_dialogs_their_close_mark)
{
    std::function<void(QWidget *)> Inspect;
    uMsgBox::TMsg_Box_Answer_Scope Boxes([](const uMsgBox::TMsg_Request &) { return uMsgBox::IDCANCEL; });
    uDialogs::TModal_Answer_Scope Modals([&](QDialog *D) {
        if (Inspect) {
            D->show();
            Inspect(D);
        }
    });
    uCommon::TOpen_File_Hook_Scope Files([](const QString &, const QString &, const QString &) { return QString(); });

    int Result = -1;
    const bool Ran = Run_Program_Script({Catalog()}, Result, [&] {
        ASSERT_TRUE(Po_List);
        ASSERT_NO_FATAL_FAILURE(Switch_To_Arabic());
        for (const TWindow &W : Windows()) {
            SCOPED_TRACE(W.Name);
            Inspect_Window(W, Inspect, [&](QWidget *Window) {
                EXPECT_FALSE(Window->windowTitle().contains(u'&')) << Window->windowTitle().toStdString();
                const QStringList Split = Split_Words(Window);
                EXPECT_TRUE(Split.isEmpty()) << Split.join(QStringLiteral(" | ")).toStdString();
                if (auto *D = qobject_cast<TZelDialog *>(Window)) {
                    // The close mark stands at the title strip's end edge, the left one in Arabic.
                    const QRect Close = D->lbl_Close_Icon->geometry();
                    EXPECT_LT(Close.center().x(), D->lbl_Title->width() / 2);
                    const int Text_Left = D->lbl_Title->Text_Rect().right() -
                                          D->lbl_Title->fontMetrics().horizontalAdvance(D->lbl_Title->Caption());
                    EXPECT_LT(Close.right(), Text_Left) << "the close mark covers the title";
                    EXPECT_LT(Widest_Empty_Band(D), 40);
                }
            });
        }
        Po_List->Set_Modified(false);
    });
    ASSERT_TRUE(Ran);
}

// The borderless dialogs show their title in their own strip; the window system, the task switcher
// and a screen reader read it from the window's title, in the interface language.
TEST_F(Arabic_Dialogs, go_to_keyword_filter_and_copy_options_are_named_in_both_languages)
{
    const struct {
        TWindow Window;
        const char *Title;
    } Cases[] = {
        {{"go to", MENU(mnu_GoTo), FORM(frm_GoTo)}, "Go to"},
        {{"keyword filter", MENU(mnu_View_Keyword), FORM(frm_Keyword_Filter)}, "Filter by Keyword"},
        {{"copy options", MENU(mnu_Copy_All_to_Translations)}, "Copy Options"},
    };
    std::function<void(QWidget *)> Inspect;
    uMsgBox::TMsg_Box_Answer_Scope Boxes([](const uMsgBox::TMsg_Request &) { return uMsgBox::IDCANCEL; });
    uDialogs::TModal_Answer_Scope Modals([&](QDialog *D) {
        if (Inspect)
            Inspect(D);
    });
    int Result = -1;
    const bool Ran = Run_Program_Script({Catalog()}, Result, [&] {
        ASSERT_TRUE(Po_List);
        for (const bool Arabic : {false, true}) {
            if (Arabic) {
                ASSERT_NO_FATAL_FAILURE(Switch_To_Arabic());
            }
            for (const auto &C : Cases) {
                SCOPED_TRACE(std::string(C.Window.Name) + (Arabic ? ", Arabic" : ", English"));
                const QString Title = Local_Text(QString::fromLatin1(C.Title));
                Inspect_Window(C.Window, Inspect, [&](QWidget *Window) {
                    EXPECT_EQ(Window->windowTitle().toStdString(), Title.toStdString());
                    QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(Window);
                    ASSERT_TRUE(Reader);
                    EXPECT_EQ(Reader->text(QAccessible::Name).toStdString(), Title.toStdString());
                });
            }
        }
        Po_List->Set_Modified(false);
    });
    ASSERT_TRUE(Ran);
}

// An Arabic key shows after its caption's words, underlined on the letter in parentheses, and Alt
// with that letter reaches its control.
TEST_F(Arabic_Dialogs, alt_and_the_letter_shown_after_the_words_reach_its_control)
{
    uMsgBox::TMsg_Box_Answer_Scope Boxes([](const uMsgBox::TMsg_Request &) { return uMsgBox::IDCANCEL; });
    int Result = -1;
    const bool Ran = Run_Program_Script({Catalog()}, Result, [&] {
        ASSERT_TRUE(Po_List);
        ASSERT_NO_FATAL_FAILURE(Switch_To_Arabic());
        Trigger(frm_main->mnu_Find_And_Replace);
        QWidget *Window = frm_FindAndReplace;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
        struct TCase {
            QAbstractButton *Button;
            char16_t Letter;
        } Cases[] = {
            {frm_FindAndReplace->chk_MatchCase, u'ح'},
            {frm_FindAndReplace->chk_WholeWord, u'ك'},
            {frm_FindAndReplace->bt_FindAll, u'ع'},
        };
        for (const TCase &C : Cases) {
            SCOPED_TRACE(C.Button->text().toStdString());
            ASSERT_TRUE(C.Button->text().endsWith(QStringLiteral(" (&") + QChar(C.Letter) + u')'));
            EXPECT_TRUE(C.Button->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, C.Button));
            QSignalSpy Clicked(C.Button, &QAbstractButton::clicked);
            // An Arabic letter's key is its character, which QTest's own key names do not reach.
            QTest::keyPress(Window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
            for (const auto Action : {QTest::Press, QTest::Release})
                QTest::sendKeyEvent(Action, Window->windowHandle(), Qt::Key(C.Letter), QString(QChar(C.Letter)),
                                    Qt::AltModifier);
            QTest::keyRelease(Window->windowHandle(), Qt::Key_Alt);
            // A mnemonic clicks a moment later.
            EXPECT_TRUE(Clicked.count() > 0 || Clicked.wait(60000));
        }
        Window->close();
        Po_List->Set_Modified(false);
    });
    ASSERT_TRUE(Ran);
}

}  // namespace
