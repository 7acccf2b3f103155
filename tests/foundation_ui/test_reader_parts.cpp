// What a screen reader is told has the focus: only the control that has it. A tab bar's current tab
// is focused only while the bar has the focus (selected all the same), as the main window's plural
// tabs, and then the bar is not.
#include "foundation/ui/reader_parts.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
QAccessible::State State_Of(QObject *Object) { return QAccessible::queryAccessibleInterface(Object)->state(); }
}  // namespace

TEST(ReaderParts, OnlyTheFocusedControlIsHeardFocused)
{
    uCommon::Install_Reader_Parts();
    QWidget Window;
    auto *Layout = new QVBoxLayout(&Window);
    auto *Memo = new QPlainTextEdit(&Window);
    auto *Tabs = new uCommon::TTab_Bar(&Window);
    Tabs->addTab(QStringLiteral("Single"));
    Tabs->addTab(QStringLiteral("جمع (&ج)"));
    auto *Field = new QLineEdit(&Window);
    Layout->addWidget(Memo);
    Layout->addWidget(Tabs);
    Layout->addWidget(Field);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    QAccessibleInterface *Bar = QAccessible::queryAccessibleInterface(Tabs);
    ASSERT_EQ(Bar->childCount(), 2);
    QAccessibleInterface *Single = Bar->child(0);
    EXPECT_EQ(Single->text(QAccessible::Name), QStringLiteral("Single"));
    EXPECT_EQ(Single->role(), QAccessible::PageTab);
    EXPECT_EQ(Bar->indexOfChild(Bar->child(1)), 1);
    EXPECT_EQ(Bar->child(1)->text(QAccessible::Name), QStringLiteral("جمع")) << "named with the key it shows";

    const struct {
        QWidget *Focus;
        bool Memo, Tab;
    } Cases[] = {{Memo, true, false}, {Field, false, false}, {Tabs, false, true}};
    for (const auto &C : Cases) {
        C.Focus->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return C.Focus->hasFocus(); }, 5000));
        SCOPED_TRACE(C.Focus->metaObject()->className());
        EXPECT_EQ(bool(State_Of(Memo).focused), C.Memo);
        EXPECT_EQ(bool(Single->state().focused), C.Tab) << "the current tab";
        EXPECT_FALSE(Bar->state().focused) << "the bar beside its current tab";
        EXPECT_TRUE(Single->state().selected);
        EXPECT_FALSE(Bar->child(1)->state().selected);
    }
}
