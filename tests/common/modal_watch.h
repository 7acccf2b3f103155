// A modal window or a pop-up menu that nobody answers would hold its test until the test's time
// runs out. The watch fails the running test instead, naming the window by its title and text, and
// closes the window so the test goes on.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

class QWidget;

namespace TestSupport {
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
