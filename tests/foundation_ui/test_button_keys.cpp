// Enter presses the button that has the focus, in every window of the program, as Space does: in a
// window that is no dialog, and in a dialog where the focused button is not the one Enter presses
// elsewhere. The keys go through the shown window.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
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

TEST(ButtonKeys, EnterPressesTheFocusedButtonAndInAFieldTheDialogsDefault)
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return Case.Focus->hasFocus(); }, 5000)) << Case.Focus->objectName().toStdString();
        QTest::keyClick(Case.Window->windowHandle(), Case.Key);
        EXPECT_EQ(Pressed.Names.join(u' ').toStdString(), Case.Pressed)
            << Case.Focus->objectName().toStdString() << " " << Case.Key;
    }
}
