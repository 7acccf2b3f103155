// What the windows get while the interface thread waits on a console program: the close of the window
// the run belongs to (or of a window that owns it) ends the wait and no other run of that window
// starts until the thread is idle; any other window's close leaves the run alone; keys reach their
// window; and a question opened meanwhile answers its keys.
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

// A run of Owner that would take half a minute unless something ends it.
TConsole_Result long_run(QObject *owner, qint64 &elapsed_ms)
{
    TConsole_Result result;
    QElapsedTimer clock;
    clock.start();
    uConsole::TConsole_Options options;
    options.Owner = owner;
    Run_Console(QStringLiteral("sleep"), {QStringLiteral("30")}, nullptr, options, &result);
    elapsed_ms = clock.elapsed();
    return result;
}

TConsole_Result short_run(QObject *owner)
{
    TConsole_Result result;
    uConsole::TConsole_Options options;
    options.Owner = owner;
    Run_Console(QStringLiteral("true"), {}, nullptr, options, &result);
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

TEST(Run_Wait, the_close_of_the_runs_window_ends_it_and_no_other_of_that_window_starts_until_idle)
{
    // The run may belong to the window itself or to something the window owns (a runner object).
    for (const bool by_child : {false, true}) {
        SCOPED_TRACE(by_child ? "owned by an object of the window" : "owned by the window");
        Shown_Field shown;
        QObject child(&shown.window);
        QObject *owner = by_child ? &child : static_cast<QObject *>(&shown.window);
        QTimer::singleShot(300, [&] { TestSupport::Close_From_Window_System(shown.window.windowHandle()); });
        qint64 elapsed = 0;
        const TConsole_Result first = long_run(owner, elapsed);
        EXPECT_TRUE(first.Ended);
        EXPECT_LT(elapsed, 10000) << "the run went on after the window's close";

        // The step that ran it goes on to its next run: none of that window starts before the window
        // is dealt with; another window's (or no window's) does.
        const TConsole_Result next = short_run(owner);
        EXPECT_TRUE(next.Ended);
        EXPECT_FALSE(next.Started);
        EXPECT_EQ(short_run(nullptr).Exit_Code, 0);

        EXPECT_FALSE(shown.window.isVisible()) << "the close did not reach the window";
        idle_once();
        const TConsole_Result later = short_run(owner);
        EXPECT_FALSE(later.Ended);
        EXPECT_EQ(later.Exit_Code, 0);
    }
}

TEST(Run_Wait, the_close_of_another_window_leaves_the_run_alone)
{
    Shown_Field runs_for, other;
    QTimer::singleShot(200, [&] { TestSupport::Close_From_Window_System(other.window.windowHandle()); });
    TConsole_Result result;
    uConsole::TConsole_Options options;
    options.Owner = &runs_for.window;
    ASSERT_TRUE(Run_Console(QStringLiteral("sleep"), {QStringLiteral("1")}, nullptr, options, &result));
    EXPECT_FALSE(result.Ended);
    EXPECT_EQ(result.Exit_Code, 0);
    EXPECT_FALSE(other.window.isVisible()) << "the other window's close did not reach it";
    EXPECT_TRUE(runs_for.window.isVisible());
}

TEST(Run_Wait, keys_typed_during_a_run_reach_their_window_at_once)
{
    Shown_Field shown;
    QString during;
    QTimer::singleShot(200, [&] {
        type(shown.window.windowHandle(), "abc");
        during = shown.field->text();
    });
    TConsole_Result result;
    ASSERT_TRUE(Run_Console(QStringLiteral("sleep"), {QStringLiteral("1")}, nullptr, {}, &result));
    EXPECT_FALSE(result.Ended);
    EXPECT_EQ(during, QStringLiteral("abc"));
    type(shown.window.windowHandle(), "d");
    EXPECT_EQ(shown.field->text(), QStringLiteral("abcd"));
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
