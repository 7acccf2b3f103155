// What the window tests share beyond the program folder and home: each test starts with the
// application as a program that has shown no window yet, and a modal window or a pop-up menu that
// nobody answers fails its test instead of holding it until the test's time runs out.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

class QWidget;

namespace TestSupport {
// Before each test: no window active and the application inactive, as before the first window of
// a process showed (Qt keeps the application active once a window was, which would skip the
// program's first activation in every test but the first), no wait cursor left, and the keyboard
// as before its first key, no window held.
void Reset_Window_State_For_Each_Test();

// Fails the running test when a modal window or a pop-up menu waits for an answer nobody gives,
// naming the window by its title and text, and closes the window so the test goes on.
class TModal_Watch : public QObject {
public:
    // A window still waiting after Limit fails the test.
    explicit TModal_Watch(std::chrono::milliseconds Limit);

private:
    void Look();

    std::chrono::milliseconds FLimit;
    QTimer FTimer;
    QPointer<QWidget> FWaiting;
    const void *FTest = nullptr;  // the test during which FWaiting was first seen
    QElapsedTimer FSince;
};

// The window's kind, title and the texts it shows, for a failure message.
QString Describe_Window(QWidget *W);
}
