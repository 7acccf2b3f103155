// Windows as a keyboard user and a screen reader walk them, in English and in Arabic, each opened
// through its command. Tab, pressed through the shown window until the focus comes back, goes round
// in reading order: a window with pages goes from its page tabs into the shown page and then to its
// buttons, and comes to its page tabs on the shown page's; a dialog reaches its choices before the
// file and the buttons that act on them. A control is heard by what it does, without a key.
#include "common/arabic_switch.h"
#include "common/test_support.h"
#include "controls/page_button.h"
#include "dialogs/frm_find_translate.h"
#include "dialogs/frm_message_remove.h"
#include "dialogs/frm_options.h"
#include "dialogs/frm_obsolet_save.h"
#include "dialogs/frm_property.h"
#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/catalog_commands.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_state.h"
#include "mainwindow/program_run.h"
#include "production/frm_gettext_manager.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

// What a focus stop is, for the order a window's table gives: the stops of one part share a name.
using TPart_Of = std::function<QString(QWidget *Window, QWidget *Stop)>;

struct TOrder_Row {
    const char *Name;
    // Opens the window; a modal one comes to the modal seam.
    std::function<void()> Open;
    // The window that shows; null for a modal dialog.
    std::function<QWidget *()> Shown;
    // Where Tab starts.
    std::function<QWidget *(QWidget *Window)> Start;
    TPart_Of Part_Of;
    // The parts Tab comes to from the start, round to the start's part again.
    QStringList Order;
};

// The part of a window with page tabs: the tabs, the page, or the stop's own name.
QString Page_Window_Part(QWidget *Window, QWidget *Stop)
{
    if (qobject_cast<TPage_Button *>(Stop))
        return QStringLiteral("page tabs");
    if (Window->findChild<QStackedWidget *>(QStringLiteral("pnl_Host"))->isAncestorOf(Stop))
        return QStringLiteral("page");
    return Stop->objectName();
}

QWidget *Shown_Page_Tab(QWidget *Window)
{
    for (TPage_Button *B : Window->findChildren<TPage_Button *>())
        if (B->isChecked())
            return B;
    return nullptr;
}

// Shows a page after the first, as a program's command may show it (its tab pressed, not focused),
// and starts on the page's first stop: round the window, Tab must come to that page's tab, not to
// the tab that had the focus before or to the first page's.
QWidget *On_A_Later_Page(QWidget *Window)
{
    QList<TPage_Button *> Tabs;
    for (TPage_Button *B : Window->findChildren<TPage_Button *>())
        if (B->isVisible() && B->isEnabled())
            Tabs << B;
    if (Tabs.size() < 3)
        return nullptr;
    // The user was on the shown page's tab.
    if (QWidget *Shown = Shown_Page_Tab(Window))
        Shown->setFocus(Qt::TabFocusReason);
    Tabs[2]->click();
    auto *Pages = Window->findChild<QStackedWidget *>(QStringLiteral("pnl_Host"));
    for (QWidget *W = Window->nextInFocusChain(); W != Window; W = W->nextInFocusChain())
        if ((W->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && Pages->currentWidget()->isAncestorOf(W) &&
            W->isVisible() && W->isEnabled() && !W->focusProxy())
            return W;
    return nullptr;
}

const std::vector<TOrder_Row> &Rows()
{
    static const std::vector<TOrder_Row> Rows = {
        {"properties", [] { frm_main->mnu_Properties->trigger(); }, {}, On_A_Later_Page, Page_Window_Part,
         {QStringLiteral("page"), QStringLiteral("btOk"), QStringLiteral("bt_Cancel"), QStringLiteral("page tabs")}},
        {"xgettext manager", [] { frm_main->mnu_New_From_Source->trigger(); },
         [] { return static_cast<QWidget *>(frm_GetText_Manager); }, On_A_Later_Page, Page_Window_Part,
         {QStringLiteral("page"), QStringLiteral("bt_Close"), QStringLiteral("page tabs")}},
        {"save obsolete messages", [] { frm_main->mnu_Copy_Obsolet_To_File->trigger(); },
         [] { return static_cast<QWidget *>(frm_Obsolet_Save); },
         [](QWidget *) { return static_cast<QWidget *>(frm_Obsolet_Save->rb_As_Non_Obsolete); },
         [](QWidget *, QWidget *Stop) {
             if (qobject_cast<QRadioButton *>(Stop))
                 return QStringLiteral("choices");
             return Stop == frm_Obsolet_Save->bt_Save     ? QStringLiteral("save")
                    : Stop == frm_Obsolet_Save->bt_Cancel ? QStringLiteral("cancel")
                                                          : QStringLiteral("file");
         },
         {QStringLiteral("choices"), QStringLiteral("file"), QStringLiteral("save"), QStringLiteral("cancel")}},
        {"remove selected messages",
         [] {
             for (qint64 I = 1; I < Po_List->Count(); I += 2)
                 Po_List->Entry(I).Selected = true;
             Remove_Selected_Messages();
         },
         {},
         [](QWidget *Window) {
             auto *Keep = static_cast<Tfrm_Message_Remove *>(Window)->chk_Save_Removed;
             // The file the removed messages are kept in is asked for only when they are kept.
             if (!Keep->isChecked())
                 Keep->click();
             return static_cast<QWidget *>(Keep);
         },
         [](QWidget *Window, QWidget *Stop) {
             auto *F = static_cast<Tfrm_Message_Remove *>(Window);
             return Stop == F->chk_Save_Removed ? QStringLiteral("keep removed")
                    : Stop == F->bt_Save        ? QStringLiteral("save")
                    : Stop == F->bt_Cancel      ? QStringLiteral("cancel")
                                                : QStringLiteral("file");
         },
         {QStringLiteral("keep removed"), QStringLiteral("file"), QStringLiteral("save"), QStringLiteral("cancel")}},
        {"find and translate", [] { frm_main->mnu_Find_And_Translate->trigger(); },
         [] { return static_cast<QWidget *>(frm_FindAndTranslate); },
         [](QWidget *) { return static_cast<QWidget *>(frm_FindAndTranslate->txt_Find); },
         [](QWidget *, QWidget *Stop) {
             Tfrm_FindAndTranslate *F = frm_FindAndTranslate;
             if (Stop == F->chk_Untranslated)
                 return QStringLiteral("untranslated only");
             if (qobject_cast<QCheckBox *>(Stop))
                 return QStringLiteral("boxes");
             if (Stop == F->bt_Close)
                 return QStringLiteral("close");
             return qobject_cast<QAbstractButton *>(Stop) ? QStringLiteral("buttons") : QStringLiteral("fields");
         },
         {QStringLiteral("fields"), QStringLiteral("boxes"), QStringLiteral("untranslated only"),
          QStringLiteral("buttons"), QStringLiteral("close")}},
    };
    return Rows;
}

// The parts Tab comes to from Start until the focus is back on it, each part once for its stops in a
// row; a page tab Tab stops on is named apart when it is not the shown page's: a row of page tabs is
// one stop, as a tab bar is.
QStringList Tab_Round(QWidget *Window, QWidget *Start, const TPart_Of &Part_Of)
{
    Start->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([Start] { return Start->hasFocus(); }, 10000))
        return {QStringLiteral("the start takes no focus")};
    QStringList Parts{Part_Of(Window, Start)};
    for (int Step = 0; Step < 200; ++Step) {
        QTest::keyClick(Window->windowHandle(), Qt::Key_Tab);
        QWidget *Now = QApplication::focusWidget();
        if (!Now || Now->window() != Window)
            return Parts << QStringLiteral("out of the window");
        if (Now == Start)
            return Parts;
        QString Part = Part_Of(Window, Now);
        if (qobject_cast<TPage_Button *>(Now) && Now != Shown_Page_Tab(Window))
            Part = QStringLiteral("a page tab not shown: ") + Now->objectName();
        if (Parts.last() != Part)
            Parts << Part;
    }
    return Parts << QStringLiteral("never back");
}

struct Walked_Windows : ::testing::Test {
    QTemporaryDir Dir;
    // Given each modal dialog as it shows, while set.
    std::function<void(QWidget *)> Modal_Shown;
    void SetUp() override { ASSERT_TRUE(TestSupport::Save_Fresh_Options()); }
    QString Catalog() { return TestSupport::Copy_Gallery_Catalog(Dir.path(), QStringLiteral("orders.po")); }

    // The program on a catalog, Walk run in English and then in Arabic; every box answered No.
    void In_Both_Languages(const std::function<void(bool Arabic)> &Walk)
    {
        uMsgBox::TMsg_Box_Answer_Scope Boxes([](const uMsgBox::TMsg_Request &) { return uMsgBox::IDNO; });
        uDialogs::TModal_Answer_Scope Modals([this](QDialog *D) {
            if (Modal_Shown)
                Modal_Shown(D);
        });
        int Result = -1;
        const bool Ran = Run_Program_Script({Catalog()}, Result, [&] {
            ASSERT_TRUE(Po_List);
            for (const bool Arabic : {false, true}) {
                if (Arabic) {
                    ASSERT_NO_FATAL_FAILURE(TestSupport::Switch_To_Arabic());
                }
                Walk(Arabic);
                if (HasFatalFailure())
                    return;
            }
            Po_List->Set_Modified(false);
        });
        ASSERT_TRUE(Ran);
    }
};

}  // namespace

TEST_F(Walked_Windows, tab_goes_round_each_window_in_its_reading_order)
{
    In_Both_Languages([&](bool Arabic) {
        for (const TOrder_Row &Row : Rows()) {
            SCOPED_TRACE(std::string(Row.Name) + (Arabic ? ", Arabic" : ", English"));
            bool Seen = false;
            const auto Walk = [&](QWidget *Window) {
                Seen = true;
                Window->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
                QWidget *Start = Row.Start(Window);
                ASSERT_TRUE(Start) << "no stop to start from";
                EXPECT_EQ(Tab_Round(Window, Start, Row.Part_Of).join(QStringLiteral(" > ")).toStdString(),
                          Row.Order.join(QStringLiteral(" > ")).toStdString());
            };
            Modal_Shown = Walk;
            Row.Open();
            Modal_Shown = {};
            if (Row.Shown) {
                // A window beside the main window: seen once it shows, closed after.
                QWidget *Window = Row.Shown();
                ASSERT_TRUE(Window && QTest::qWaitFor([Window] { return Window->isVisible(); }, 60000));
                Walk(Window);
                Window->close();
                ASSERT_TRUE(QTest::qWaitFor([Window] { return !Window->isVisible(); }, 60000));
            }
            EXPECT_TRUE(Seen) << "the window did not show";
        }
    });
}

// The options' "..." beside the external editor's parameters is heard by what it offers, not as the
// field it fills; the xgettext manager's arrows by the words of their hints, without the keys.
TEST_F(Walked_Windows, a_control_is_heard_by_what_it_does_without_a_key)
{
    const auto Name = [](QWidget *W) { return QAccessible::queryAccessibleInterface(W)->text(QAccessible::Name); };
    In_Both_Languages([&](bool Arabic) {
        SCOPED_TRACE(Arabic ? "Arabic" : "English");
        bool Seen = false;
        Modal_Shown = [&](QWidget *Window) {
            auto *Options = qobject_cast<Tfrm_Options *>(Window);
            if (!Options)
                return;
            Seen = true;
            EXPECT_EQ(Name(Options->lbl_Show_Editors_Params).toStdString(),
                      Local_Text(QStringLiteral("Parameters of known editors")).toStdString());
            EXPECT_NE(Name(Options->lbl_Show_Editors_Params), Name(Options->txt_Editor_Params));
        };
        frm_main->mnu_Options->trigger();
        Modal_Shown = {};
        EXPECT_TRUE(Seen) << "the options did not show";
        frm_main->mnu_New_From_Source->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return frm_GetText_Manager && frm_GetText_Manager->isVisible(); }, 60000));
        EXPECT_EQ(Name(frm_GetText_Manager->bt_Move_Up).toStdString(),
                  Local_Text(QStringLiteral("Move up")).toStdString());
        EXPECT_EQ(Name(frm_GetText_Manager->bt_Move_Down).toStdString(),
                  Local_Text(QStringLiteral("Move down")).toStdString());
        EXPECT_TRUE(frm_GetText_Manager->bt_Move_Up->toolTip().contains(QStringLiteral("Ctrl+Up")))
            << "the hint lost its key";
        frm_GetText_Manager->close();
        ASSERT_TRUE(QTest::qWaitFor([] { return !frm_GetText_Manager->isVisible(); }, 60000));
    });
}
