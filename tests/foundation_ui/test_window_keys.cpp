// Keys every window answers alike. Enter presses the button that has the focus, as Space does: in a
// window that is no dialog, and in a dialog where the focused button is not the one Enter presses
// elsewhere. Shift+F10 opens the focused control's menu, as the menu key does. The keys go through
// the shown window. The page keys switch the pages of a window with pages from any control on them.
#include "foundation/ui/window_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct TPressed {
    QStringList Names;
    void Watch(QAbstractButton *B)
    {
        QObject::connect(B, &QAbstractButton::clicked, [this, B] { Names << B->objectName(); });
    }
};

void Show(QWidget &Window)
{
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
}

}  // namespace

TEST(WindowKeys, EnterPressesTheFocusedButtonAndInAFieldTheDialogsDefault)
{
    QWidget Plain;
    QDialog Dialog;
    TPressed Pressed;
    const auto Button = [&Pressed](QWidget *Window, const char *Name, bool Auto_Default) {
        auto *B = new QPushButton(QString::fromLatin1(Name), Window);
        B->setObjectName(QString::fromLatin1(Name));
        B->setAutoDefault(Auto_Default);
        Window->layout()->addWidget(B);
        Pressed.Watch(B);
        return B;
    };
    new QVBoxLayout(&Plain);
    new QVBoxLayout(&Dialog);
    QPushButton *Close = Button(&Plain, "close", false);
    auto *Tool = new QToolButton(&Plain);
    Tool->setObjectName(QStringLiteral("tool"));
    Tool->setFocusPolicy(Qt::StrongFocus);
    Plain.layout()->addWidget(Tool);
    Pressed.Watch(Tool);
    auto *Field = new QLineEdit(&Dialog);
    Dialog.layout()->addWidget(Field);
    QPushButton *Find = Button(&Dialog, "find", false);
    Find->setDefault(true);
    QPushButton *Replace = Button(&Dialog, "replace", false);
    QPushButton *Own = Button(&Dialog, "own", true);

    struct TCase {
        QWidget *Window, *Focus;
        Qt::Key Key;
        const char *Pressed;
    } Cases[] = {
        {&Plain, Close, Qt::Key_Return, "close"},
        {&Plain, Close, Qt::Key_Enter, "close"},
        {&Plain, Tool, Qt::Key_Return, "tool"},
        // The focused button, not the dialog's default.
        {&Dialog, Replace, Qt::Key_Return, "replace"},
        // Qt's own ways stay: a field's Enter goes to the default, a button that takes Enter takes it.
        {&Dialog, Field, Qt::Key_Return, "find"},
        {&Dialog, Own, Qt::Key_Return, "own"},
    };
    for (const TCase &Case : Cases) {
        if (!Case.Window->isVisible()) {
            (Case.Window == &Plain ? static_cast<QWidget &>(Dialog) : Plain).hide();
            ASSERT_NO_FATAL_FAILURE(Show(*Case.Window));
        }
        Case.Focus->setFocus();
        Pressed.Names.clear();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Case.Focus->hasFocus(); }, 5000))
            << Case.Focus->objectName().toStdString();
        QTest::keyClick(Case.Window->windowHandle(), Case.Key);
        EXPECT_EQ(Pressed.Names.join(u' ').toStdString(), Case.Pressed)
            << Case.Focus->objectName().toStdString() << " " << Case.Key;
    }
}

TEST(WindowKeys, ShiftF10OpensTheMenuOfTheFocusedControlAtItsCurrentItem)
{
    QWidget Window;
    auto *Layout = new QVBoxLayout(&Window);
    auto *List = new QListWidget(&Window);
    auto *Other = new QLineEdit(&Window);
    Layout->addWidget(Other);
    Layout->addWidget(List);
    List->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    QList<QPoint> Asked;
    QObject::connect(List, &QWidget::customContextMenuRequested, [&Asked](const QPoint &At) { Asked << At; });
    ASSERT_NO_FATAL_FAILURE(Show(Window));
    List->setCurrentRow(2);
    List->setFocus();
    QTest::keyClick(Window.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(Asked.size(), 1) << "Shift+F10 asked for no menu";
    EXPECT_TRUE(List->visualItemRect(List->item(2)).contains(List->viewport()->mapFrom(List, Asked.first())))
        << "the menu is asked away from the current item";
    QTest::keyClick(Window.windowHandle(), Qt::Key_F10);
    EXPECT_EQ(Asked.size(), 1) << "F10 alone is no menu key";
}

// A menu opened by Shift+F10 or by the menu key (which the window system sends as a context menu
// event for the window) stands on its first item, as Down would put it there, past a disabled item
// and a separator, and a first item with a submenu is not opened; one opened by the mouse stands on
// none.
TEST(WindowKeys, AMenuOpenedByTheKeysStandsOnItsFirstItem)
{
    QWidget Window;
    auto *Layout = new QVBoxLayout(&Window);
    auto *List = new QListWidget(&Window);
    Layout->addWidget(List);
    List->addItems({QStringLiteral("one"), QStringLiteral("two")});
    QMenu Plain(&Window), With_Sub(&Window);
    Plain.addAction(QStringLiteral("Unavailable"))->setEnabled(false);
    Plain.addSeparator();
    QAction *Copy = Plain.addAction(QStringLiteral("Copy"));
    Plain.addAction(QStringLiteral("Paste"));
    QMenu *Sub = With_Sub.addMenu(QStringLiteral("Go to next"));
    Sub->addAction(QStringLiteral("Fuzzy"));
    With_Sub.addAction(QStringLiteral("Copy"));
    QMenu *Shown_Menu = &Plain;
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(List, &QWidget::customContextMenuRequested,
                     [&](const QPoint &At) { Shown_Menu->popup(List->viewport()->mapToGlobal(At)); });
    ASSERT_NO_FATAL_FAILURE(Show(Window));
    List->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([List] { return List->hasFocus(); }, 5000));

    const auto By_Shift_F10 = [&] {
        QTest::keyPress(Window.windowHandle(), Qt::Key_Shift);
        QTest::keyClick(Window.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QTest::keyRelease(Window.windowHandle(), Qt::Key_Shift);
    };
    const auto By_Menu_Key = [&] {
        const QPoint At = Window.mapFromGlobal(QCursor::pos());
        QContextMenuEvent Key(QContextMenuEvent::Keyboard, At, QCursor::pos());
        QApplication::sendEvent(Window.windowHandle(), &Key);
    };
    const auto By_Mouse = [&] {
        const QPoint At = List->viewport()->mapTo(&Window, List->visualItemRect(List->item(0)).center());
        QTest::mouseClick(Window.windowHandle(), Qt::RightButton, {}, At);
    };
    const struct {
        const char *Way;
        std::function<void()> Open;
        QMenu *Menu;
        QAction *Standing;
    } Cases[] = {{"Shift+F10", By_Shift_F10, &Plain, Copy},
                 {"the menu key", By_Menu_Key, &Plain, Copy},
                 {"Shift+F10 on a submenu", By_Shift_F10, &With_Sub, Sub->menuAction()},
                 {"the mouse", By_Mouse, &Plain, nullptr}};
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Way);
        Shown_Menu = C.Menu;
        C.Open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return C.Menu->isVisible(); }, 5000)) << "no menu opened";
        EXPECT_EQ(C.Menu->activeAction(), C.Standing);
        EXPECT_FALSE(Sub->isVisible()) << "the first item's submenu opened";
        C.Menu->hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !C.Menu->isVisible(); }, 5000));
        List->setFocus();
    }
}

// The page keys of a window with pages come before the focused control: a combo box, a spin box, a
// list, a check box or a field on a page keeps its value, and the next or the previous page shows,
// in a window that took the page keys and in a tab widget alike.
TEST(WindowKeys, PageKeysSwitchThePageBeforeAnyControlOfItUsesThem)
{
    QWidget Window;
    auto *Layout = new QVBoxLayout(&Window);
    // A button beside the pages, as a window's command above its pages.
    auto *Beside = new QToolButton(&Window);
    Beside->setText(QStringLiteral("Check"));
    Layout->addWidget(Beside);
    auto *Tabs = new QTabWidget(&Window);
    Layout->addWidget(Tabs);
    auto *Page = new QWidget;
    auto *Page_Layout = new QVBoxLayout(Page);
    auto *Box = new QComboBox(Page);
    Box->addItems({QStringLiteral("UTF-8"), QStringLiteral("ISO-8859-1"), QStringLiteral("ISO-8859-2")});
    auto *Spin = new QSpinBox(Page);
    Spin->setValue(5);
    auto *List = new QListWidget(Page);
    List->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    List->setCurrentRow(1);
    auto *Check = new QCheckBox(QStringLiteral("Tick"), Page);
    auto *Field = new QLineEdit(Page);
    for (QWidget *W : std::initializer_list<QWidget *>{Box, Spin, List, Check, Field})
        Page_Layout->addWidget(W);
    Tabs->addTab(Page, QStringLiteral("First"));
    Tabs->addTab(new QWidget, QStringLiteral("Second"));
    Tabs->addTab(new QWidget, QStringLiteral("Third"));
    const auto Values = [&] {
        return QStringList{Box->currentText(), QString::number(Spin->value()), QString::number(List->currentRow()),
                           QString::number(Check->checkState()), Field->text()};
    };
    ASSERT_NO_FATAL_FAILURE(Show(Window));
    const QStringList Before = Values();

    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        int Page;
    } Steps[] = {{Qt::Key_PageDown, Qt::ControlModifier, 1},
                 {Qt::Key_PageUp, Qt::ControlModifier, 2},
                 {Qt::Key_Tab, Qt::ControlModifier, 1},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2}};
    // By a tab widget, then by the pages the window gave.
    int Stepped = 0;
    for (const bool Given : {false, true}) {
        if (Given)
            uCommon::Take_Page_Keys(&Window, [&Stepped, Tabs](int Step) {
                ++Stepped;
                Tabs->setCurrentIndex((Tabs->currentIndex() + Step + Tabs->count()) % Tabs->count());
            });
        for (QWidget *Control : std::initializer_list<QWidget *>{Box, Spin, List, Check, Field, Beside})
            for (const auto &S : Steps) {
                Tabs->setCurrentIndex(0);
                Control->setFocus();
                ASSERT_TRUE(QTest::qWaitFor([Control] { return Control->hasFocus(); }, 5000));
                QTest::keyClick(Window.windowHandle(), S.Key, S.Mods);
                EXPECT_EQ(Tabs->currentIndex(), S.Page)
                    << Control->metaObject()->className() << " " << S.Key << (Given ? " given" : " tabs");
                EXPECT_EQ(Values(), Before) << Control->metaObject()->className() << " " << S.Key;
            }
    }
    EXPECT_EQ(Stepped, 6 * int(std::size(Steps))) << "the pages the window gave were not the ones stepped";
}
