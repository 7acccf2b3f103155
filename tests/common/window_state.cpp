/*
 * Sets each window test up and guards it while it runs. Before each test, a gtest listener clears
 * every override cursor and synchronously tells Qt the application went inactive. TModal_Watch
 * polls on a timer for the active pop-up or modal window and starts a clock whenever that window
 * or the running test changes. Once the same window has waited past the limit within one test, it
 * fails the test, closes the window and starts over. Describe_Window builds the text of that
 * failure.
 */
#include "common/window_state.h"

#include "foundation/ui/frm_msg.h"
#include "foundation/ui/input_hold.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <gtest/gtest.h>

// Qt's window system interface is not among its installed headers; its one call used here is
// declared as Qt exports it.
class QWindowSystemInterface {
public:
    // Only declared: it is the template argument that asks Qt to handle the state change before
    // the call returns.
    struct SynchronousDelivery;
    template <typename Delivery>
    static void handleApplicationStateChanged(Qt::ApplicationState State, bool Force_Propagate);
};

namespace TestSupport {
namespace {
class TWindow_State_Reset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        // Each restore pops one level of the cursor stack, and a test may have pushed several.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        QWindowSystemInterface::handleApplicationStateChanged<QWindowSystemInterface::SynchronousDelivery>(
            Qt::ApplicationInactive, false);
        // No key typed and no window held by the test before: the input rules start afresh.
        uCommon::Reset_Input_State();
    }
};
}

void Reset_Window_State_For_Each_Test()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TWindow_State_Reset);
}

TModal_Watch::TModal_Watch(std::chrono::milliseconds Limit) : FLimit(Limit)
{
    // Modal loops run the timers of the main thread too.
    connect(&FTimer, &QTimer::timeout, this, &TModal_Watch::Look);
    // The interval is a quarter of the limit, at most 250 ms. A 15 s limit polls every 250 ms; a
    // 400 ms limit polls every 100 ms.
    FTimer.start(std::min<std::chrono::milliseconds>(Limit / 4, std::chrono::milliseconds(250)));
}

void TModal_Watch::Look()
{
    // A pop-up is looked at before a modal window, so a menu opened over a dialog is the one held
    // to account.
    QWidget *Top = QApplication::activePopupWidget();
    if (!Top)
        Top = QApplication::activeModalWidget();
    const void *Test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The clock runs only while the same window stays on top during the same test. A window
    // carried into the next test starts afresh there.
    if (Top != FWaiting || Test != FTest) {
        FWaiting = Top;
        FTest = Test;
        FSince.start();
        return;
    }
    if (!Top || FSince.elapsed() < FLimit.count())
        return;
    ADD_FAILURE() << "nobody answered " << Describe_Window(Top).toStdString() << " within " << FLimit.count()
                  << " ms; it was closed";
    // Closed the way its kind ends: a TfrmMsg is cancelled and a QDialog rejected, so a waiting
    // exec loop returns.
    if (auto *Box = qobject_cast<TfrmMsg *>(Top))
        Box->Cancel();
    else if (auto *Dialog = qobject_cast<QDialog *>(Top))
        Dialog->reject();
    else
        Top->close();
    // A window that refused its close stays shown, and hiding it still releases the test.
    if (Top->isVisible())
        Top->hide();
    // The next tick then starts a new clock for whatever is on top.
    FWaiting = nullptr;
}

QString Describe_Window(QWidget *W)
{
    QStringList Texts;
    if (auto *Box = qobject_cast<TfrmMsg *>(W))
        Texts << Box->Msg_Text;
    else if (auto *Box = qobject_cast<QMessageBox *>(W))
        Texts << Box->text() << Box->informativeText();
    else if (auto *Menu = qobject_cast<QMenu *>(W)) {
        for (const QAction *A : Menu->actions())
            Texts << A->text();
    } else {
        for (const QLabel *L : W->findChildren<QLabel *>())
            if (L->isVisible())
                Texts << L->text();
    }
    // Empty texts are dropped so the join shows no empty pieces between bars.
    Texts.removeAll(QString());
    return QStringLiteral("the %1 \"%2\" (%3)")
        .arg(QString::fromLatin1(W->metaObject()->className()), W->windowTitle(), Texts.join(QStringLiteral(" | ")));
}
}
