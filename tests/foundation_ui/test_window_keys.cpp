// Keys every window answers alike. Enter presses the button that has the focus, as Space does: in a
// window that is no dialog, and in a dialog where the focused button is not the one Enter presses
// elsewhere. Shift+F10 opens the focused control's menu, as the menu key does. The keys go through
// the shown window.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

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
