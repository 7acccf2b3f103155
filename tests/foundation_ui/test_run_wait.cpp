// What the windows get while the interface thread waits on a console program: a close from the window
// system ends the wait, input is dropped, and a question opened meanwhile still answers its keys.
#include "foundation/console.h"

#include "common/waiting_program.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
using uConsole::Run_Console;
using uConsole::TConsole_Result;

// A run that would take half a minute unless something ends it.
TConsole_Result long_run(qint64 &elapsed_ms)
{
    TConsole_Result result;
    QElapsedTimer clock;
    clock.start();
    Run_Console(QStringLiteral("sleep"), {QStringLiteral("30")}, nullptr, {}, &result);
    elapsed_ms = clock.elapsed();
    return result;
}

// Letters typed through the window, as the window system delivers them.
void type(QWindow *window, const char *letters)
{
    for (const char *c = letters; *c; ++c)
        QTest::keyClick(window, *c);
}

// The thread's event loop blocks once: it is idle.
void idle_once()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Shown_Field {
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    Shown_Field()
    {
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
    }
};

TEST(Run_Wait, a_close_from_the_window_system_ends_the_run_and_no_other_starts_until_idle)
{
    Shown_Field shown;
    QTimer::singleShot(300, [&] { TestSupport::Close_From_Window_System(shown.window.windowHandle()); });
    qint64 elapsed = 0;
    const TConsole_Result first = long_run(elapsed);
    EXPECT_TRUE(first.Ended);
    EXPECT_LT(elapsed, 10000) << "the run went on after the window's close";

    // The step that ran it goes on to its next run: none starts before the window is dealt with.
    TConsole_Result next;
    EXPECT_FALSE(Run_Console(QStringLiteral("true"), {}, nullptr, {}, &next));
    EXPECT_TRUE(next.Ended);
    EXPECT_FALSE(next.Started);

    EXPECT_FALSE(shown.window.isVisible()) << "the close did not reach the window";
    idle_once();
    TConsole_Result later;
    ASSERT_TRUE(Run_Console(QStringLiteral("true"), {}, nullptr, {}, &later));
    EXPECT_FALSE(later.Ended);
    EXPECT_EQ(later.Exit_Code, 0);
}

TEST(Run_Wait, keys_typed_during_a_run_are_dropped)
{
    Shown_Field shown;
    QTimer::singleShot(200, [&] { type(shown.window.windowHandle(), "abc"); });
    TConsole_Result result;
    ASSERT_TRUE(Run_Console(QStringLiteral("sleep"), {QStringLiteral("1")}, nullptr, {}, &result));
    EXPECT_FALSE(result.Ended);
    idle_once();
    EXPECT_EQ(shown.field->text(), QString());
    // The field types again once the run is over.
    type(shown.window.windowHandle(), "d");
    EXPECT_EQ(shown.field->text(), QStringLiteral("d"));
}

TEST(Run_Wait, a_question_opened_during_a_run_gets_its_keys)
{
    QString answered;
    QTimer::singleShot(200, [&] {
        QDialog question;
        auto *field = new QLineEdit(&question);
        (new QVBoxLayout(&question))->addWidget(field);
        QTimer::singleShot(0, &question, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&question));
            field->setFocus();
            type(question.windowHandle(), "yes");
            question.accept();
        });
        question.exec();
        answered = field->text();
    });
    TConsole_Result result;
    ASSERT_TRUE(Run_Console(QStringLiteral("sleep"), {QStringLiteral("1")}, nullptr, {}, &result));
    EXPECT_EQ(answered, QStringLiteral("yes"));
}
}  // namespace
