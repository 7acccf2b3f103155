// The X tools the window test programs on a real X server call (xdotool, xprop, xwininfo), each run
// while the program goes on handling what the server sends it, as its window must answer the tool.
#pragma once
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace X_Tools {
// The tool's output; empty when it did not end within the bound. For a look whose caller judges what
// it finds.
inline QByteArray Tool_Output(const QString &Tool, const QStringList &Args, int Bound_Ms = 60000)
{
    QProcess P;
    P.start(Tool, Args);
    if (!QTest::qWaitFor([&] { return P.state() == QProcess::NotRunning; }, Bound_Ms))
        return {};
    return P.readAllStandardOutput();
}

// The tool's output, and a failure unless it ended within a minute with status 0.
inline QByteArray Run_Tool(const QString &Tool, const QStringList &Args)
{
    QProcess P;
    P.start(Tool, Args);
    if (!QTest::qWaitFor([&] { return P.state() == QProcess::NotRunning; }, 60000)) {
        ADD_FAILURE() << Tool.toStdString() << " did not end";
        return {};
    }
    EXPECT_EQ(P.exitCode(), 0) << Tool.toStdString() << ": " << P.readAllStandardError().toStdString();
    return P.readAllStandardOutput();
}

inline void Xdotool(const QStringList &Args) { Run_Tool(QStringLiteral("xdotool"), Args); }

// Keys pressed one after another, Delay_Ms apart, the modifiers held meanwhile let go of first.
inline void Keys(const QStringList &Names, int Delay_Ms)
{
    Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                        QString::number(Delay_Ms)} +
            Names);
}

// Text typed a character every Delay_Ms.
inline void Type(const QString &Text, int Delay_Ms)
{
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(Delay_Ms), Text});
}

// The window shown at the screen's corner, holding the keyboard focus: with no window manager to
// give it, it takes the focus itself.
inline void Show_Focused(QWidget *Window)
{
    Window->move(0, 0);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window, 60000));
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(Window->winId())});
    ASSERT_TRUE(QTest::qWaitFor([Window] { return QGuiApplication::focusWindow() == Window->windowHandle(); }, 60000));
}
}  // namespace X_Tools
