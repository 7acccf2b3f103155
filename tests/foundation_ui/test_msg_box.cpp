// The message box: wrapper flags and captions, keys, mouse, button row, sizes and the test seam.
#include "foundation/ui/frm_msg.h"
#include "foundation/ui/input_hold.h"
#include "foundation/ui/msg_box.h"
#include "foundation/local_text.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace uMsgBox;

namespace {
// Captions of the visible push buttons, left to right as shown.
QStringList row_captions(const TfrmMsg &form)
{
    // Counts the buttons that would show once the form is shown, so the row can be checked
    // straight after Prepare without showing the box.
    QList<QPushButton *> shown;
    for (QPushButton *button : form.findChildren<QPushButton *>())
        if (button->isVisibleTo(&form))
            shown << button;
    // The order findChildren gives need not match the buttons' places, so they are sorted by x; a
    // mirrored box then reads right to left as its captions are listed.
    std::sort(shown.begin(), shown.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    QStringList captions;
    for (QPushButton *button : shown)
        captions << button->text();
    return captions;
}

// What an answer hook last saw and how often it ran. Tests expect exactly one call per wrapper.
struct Answer {
    TMsg_Request request;
    int calls = 0;
};
}

// Each wrapper must make exactly one request, with exact flags, caption, custom button captions
// and text. Flags are compared whole, so a bit added or dropped fails the case.
TEST(MsgBox, WrappersPassTheirFlagsAndCaptions)
{
    // Wrappers that take no caption are expected to use the application's display name.
    const QString title = QGuiApplication::applicationDisplayName();
    struct Case {
        const char *name;
        std::function<void()> call;
        quint32 flags;
        QString caption;
        QString buttons;
    };
    const QList<Case> cases = {
        {"Show_Info", [] { Show_Info("t"); }, 0x40, title, {}},
        {"Show_Info_Rtl", [] { Show_Info_Rtl("t"); }, 0x180040, title, {}},
        {"Show_Info_Bidi rtl", [] { Show_Info_Bidi("t", true); }, 0x180040, title, {}},
        {"Show_Info_Bidi ltr", [] { Show_Info_Bidi("t", false); }, 0x40, title, {}},
        {"Show_Error", [] { Show_Error("t"); }, 0x10, "Error", {}},
        {"Show_Warning", [] { Show_Warning("t"); }, 0x30, "Warning", {}},
        {"Show_Warning_Bidi", [] { Show_Warning_Bidi("t", true); }, 0x180030, title, {}},
        {"Ask_Ok_Cancel", [] { Ask_Ok_Cancel("t", "C"); }, 0x21, "C", {}},
        {"Ask_Ok_Cancel_Buttons", [] { Ask_Ok_Cancel_Buttons("t", "C", "a,b", true); }, 0x180021, "C", "a,b"},
        {"Ask_Yes_No", [] { Ask_Yes_No("t", "C"); }, 0x24, "C", {}},
        {"Ask_Yes_No_Bidi", [] { Ask_Yes_No_Bidi("t", "C", true); }, 0x180024, "C", {}},
        {"Warn_Yes_No", [] { Warn_Yes_No("t", "C"); }, 0x34, "C", {}},
        {"Warn_Yes_No_Bidi", [] { Warn_Yes_No_Bidi("t", "C", false); }, 0x34, "C", {}},
        {"Ask_Yes_No_Cancel_Buttons", [] { Ask_Yes_No_Cancel_Buttons("t", "C", "x,y,z", false); }, 0x23, "C", "x,y,z"},
        {"Warn_Yes_No_Cancel_Buttons", [] { Warn_Yes_No_Cancel_Buttons("t", "C", "x", true); }, 0x180033, "C", "x"},
    };
    // Each case installs its own answer scope. The hook answers 0 and never shows the form, so no
    // case waits on a window.
    for (const Case &c : cases) {
        Answer answer;
        TMsg_Box_Answer_Scope scope([&](const TMsg_Request &r) {
            answer.request = r;
            ++answer.calls;
            return 0;
        });
        c.call();
        EXPECT_EQ(answer.calls, 1) << c.name;
        EXPECT_EQ(answer.request.Flags, c.flags) << c.name;
        EXPECT_EQ(answer.request.Caption, c.caption) << c.name;
        EXPECT_EQ(answer.request.Buttons, c.buttons) << c.name;
        EXPECT_EQ(answer.request.Text, "t") << c.name;
        // A box of the program's own always carries its form to the hook; a system error carries
        // none (see SystemErrorsGoToTheAnswerer).
        EXPECT_NE(answer.request.Form, nullptr) << c.name;
    }
}

// The close box and each button give the code the wrapper returns. The close box gives Cancel even
// on a lone OK box such as Show_Info, while Esc there gives OK (see
// EscOnTheShownWindowAnswersCancelNoOrOk).
TEST(MsgBox, CloseBoxAndButtonsReturnTheWrappersCodes)
{
    // A report takes no click before it could be read.
    uCommon::TTest_Input_Clock clock(uCommon::TInput_Timing{});
    // Builds an answer hook from a button picker. The hook shows the form, lets the test clock run
    // past the program's own hold so the click is taken, clicks, and returns the form's result.
    auto click = [&clock](auto pick) {
        return [&clock, pick](const TMsg_Request &r) {
            r.Form->show();
            // Without this advance a report's click would fall inside the hold and answer nothing,
            // leaving result() unchanged.
            clock.Advance(uCommon::Input_Timing().Hold_Ms);
            QTest::mouseClick(pick(*r.Form), Qt::LeftButton);
            return r.Form->result();
        };
    };
    // On a Yes/No box the close box answers No. On every other set it answers Cancel, including
    // the Abort/Retry/Ignore set, where Esc does nothing.
    auto close_box = click([](TfrmMsg &f) -> QWidget * { return f.btClose; });
    {
        TMsg_Box_Answer_Scope scope(close_box);
        EXPECT_EQ(Ask_Yes_No("q", "c"), IDNO);
        EXPECT_EQ(Warn_Yes_No_Bidi("q", "c", true), IDNO);
        EXPECT_EQ(Ask_Ok_Cancel("q", "c"), IDCANCEL);
        EXPECT_EQ(Ask_Yes_No_Cancel_Buttons("q", "c", "", false), IDCANCEL);
        EXPECT_EQ(Warn_Yes_No_Cancel_Buttons("q", "c", "", true), IDCANCEL);
        EXPECT_EQ(Show_Info("q"), IDCANCEL);
        EXPECT_EQ(Show_Warning("q"), IDCANCEL);
        EXPECT_EQ(Msg_Box("q", "c", MB_RETRYCANCEL), IDCANCEL);
        EXPECT_EQ(Msg_Box("q", "c", MB_ABORTRETRYIGNORE), IDCANCEL);
    }
    // A pointer to a member button lets one table pick any button of whichever form the hook
    // receives.
    struct Case {
        quint32 flags;
        QPushButton *TfrmMsg::*button;
        int code;
    };
    const Case cases[] = {
        {MB_OK, &TfrmMsg::btOk, IDOK},
        {MB_OKCANCEL, &TfrmMsg::btCancel, IDCANCEL},
        {MB_ABORTRETRYIGNORE, &TfrmMsg::btAbort, IDABORT},
        {MB_ABORTRETRYIGNORE, &TfrmMsg::btRetry, IDRETRY},
        {MB_ABORTRETRYIGNORE, &TfrmMsg::btIgnore, IDIGNORE},
        {MB_YESNO | MB_RTL, &TfrmMsg::btYes, IDYES},
        {MB_YESNOCANCEL, &TfrmMsg::btNo, IDNO},
    };
    // Each case gets its own scope, so the hook sees only that case's box.
    for (const Case &c : cases) {
        TMsg_Box_Answer_Scope scope(click([&c](TfrmMsg &f) -> QWidget * { return f.*c.button; }));
        EXPECT_EQ(Msg_Box("q", "c", c.flags), c.code) << c.flags;
    }
}

// Clicks the named button of each box as soon as the box is shown, from the box's own modal loop.
struct Click_When_Shown : QObject {
    // Holds the button to click as a member pointer; the form is only known when its Show event
    // arrives.
    explicit Click_When_Shown(QPushButton *TfrmMsg::*button) : button(button) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The click is queued so that it runs from the box's modal loop after showing has
        // finished. Clicking inside the Show event itself would come before the loop is running.
        if (auto *form = qobject_cast<TfrmMsg *>(watched); form && event->type() == QEvent::Show)
            QMetaObject::invokeMethod(
                form, [form, b = button] { QTest::mouseClick(form->*b, Qt::LeftButton); }, Qt::QueuedConnection);
        // Returning false lets the Show event go on to the form.
        return false;
    }
    QPushButton *TfrmMsg::*button;
};

// No unbidden scope and no answer hook here, so the box runs as the program runs it and takes the
// click at once.
TEST(MsgBox, AShownBoxReturnsTheButtonItClosedWith)
{
    const struct Case {
        QPushButton *TfrmMsg::*button;
        int code;
    } cases[] = {{&TfrmMsg::btNo, IDNO}, {&TfrmMsg::btYes, IDYES}};
    for (const Case &c : cases) {
        Click_When_Shown clicker(c.button);
        // Installed on the application, the filter sees the Show of every object. It is removed
        // before the stack object dies at the end of the pass.
        qApp->installEventFilter(&clicker);
        EXPECT_EQ(Ask_Yes_No("q", "c"), c.code);
        qApp->removeEventFilter(&clicker);
    }
}

// Runs Work on every box (the program's and the system's) as soon as it is shown, from the box's own
// modal loop. A box that Work leaves open is closed after a while, so a failure never hangs the test.
struct When_Shown : QObject {
    // Installs itself on the application for as long as it lives; the destructor removes it, so
    // leaving the scope ends its effect.
    explicit When_Shown(std::function<void(QDialog *)> work) : work(std::move(work)) { qApp->installEventFilter(this); }
    ~When_Shown() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Casting to QDialog catches both the program's own box and the system box, such as a
        // start-up error.
        auto *box = qobject_cast<QDialog *>(watched);
        if (!box || event->type() != QEvent::Show)
            return false;
        // Counts the dialogs shown, so a test can check that each call showed exactly one box, or
        // none.
        ++shown;
        QMetaObject::invokeMethod(
            box, [this, box] { work(box); }, Qt::QueuedConnection);
        // The timer has the box as its context, so it dies with the box; a box still open after
        // 5000 ms is closed with -1 rather than hanging the run.
        QTimer::singleShot(5000, box, [box] { box->done(-1); });
        return false;
    }
    std::function<void(QDialog *)> work;
    int shown = 0;
};

TEST(MsgBox, EscOnTheShownWindowAnswersCancelNoOrOk)
{
    // Esc once the box could be read: a report takes no key before.
    uCommon::TTest_Input_Clock clock(uCommon::TInput_Timing{});
    When_Shown escape([&clock](QDialog *box) {
        clock.Advance(uCommon::Input_Timing().Hold_Ms);
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    });
    EXPECT_EQ(Ask_Yes_No("q", "c"), IDNO);
    EXPECT_EQ(Warn_Yes_No_Bidi("q", "c", true), IDNO);
    EXPECT_EQ(Ask_Ok_Cancel("q", "c"), IDCANCEL);
    EXPECT_EQ(Warn_Yes_No_Cancel_Buttons("q", "c", "&Save, &Don't save, &Cancel", false), IDCANCEL);
    EXPECT_EQ(Show_Info("q"), IDOK);
    EXPECT_EQ(Show_Error("q"), IDOK);
    // Six calls above, six shows: no wrapper skipped its box and none showed two.
    EXPECT_EQ(escape.shown, 6);
}

// A question nobody just asked for (a kept command's, another program's change) comes while the user
// may still be typing: what is typed as it appears, and while the typing goes on, answers nothing;
// once the keyboard has rested, the box takes its keys. A click in its first moment is no answer.
// The box runs modally here, as the program shows it; time goes by on a test clock of the test's
// own figures (a hold of 300 ms, keys 100 ms apart).
TEST(MsgBox, AnUnbiddenBoxTakesNoInputGivenBeforeItCouldBeRead)
{
    // Each box's expected answer to Return once the keyboard has rested, which is its first
    // button.
    const struct {
        const char *name;
        std::function<int()> ask;
        int first;
    } boxes[] = {
        {"Ask_Yes_No", [] { return Ask_Yes_No("q", "c"); }, IDYES},
        {"Warn_Yes_No_Cancel_Buttons",
         [] { return Warn_Yes_No_Cancel_Buttons("q", "c", "&Save, &Don't save, &Cancel", false); }, IDYES},
        {"Ask_Ok_Cancel", [] { return Ask_Ok_Cancel("q", "c"); }, IDOK},
        {"Show_Info", [] { return Show_Info("q"); }, IDOK},
    };
    const struct {
        const char *name;
        std::function<void(QDialog *)> give;
    } early[] = {
        {"Space", [](QDialog *box) { QTest::keyClick(box->windowHandle(), Qt::Key_Space); }},
        {"Return", [](QDialog *box) { QTest::keyClick(box->windowHandle(), Qt::Key_Return); }},
        {"Enter", [](QDialog *box) { QTest::keyClick(box->windowHandle(), Qt::Key_Enter); }},
        {"Esc", [](QDialog *box) { QTest::keyClick(box->windowHandle(), Qt::Key_Escape); }},
        {"Alt+N", [](QDialog *box) { QTest::keyClick(box->windowHandle(), Qt::Key_N, Qt::AltModifier); }},
        {"Alt+Y", [](QDialog *box) { QTest::keyClick(box->windowHandle(), Qt::Key_Y, Qt::AltModifier); }},
        {"a click on the current button",
         [](QDialog *box) {
             // value(0) gives null when the set has no buttons, hence the assert before the click.
             QWidget *button = static_cast<TfrmMsg *>(box)->Set_Buttons().value(0);
             ASSERT_TRUE(button);
             // A click sent to the window handle takes window coordinates, so the button's centre
             // is mapped into the box.
             QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, button->mapTo(box, button->rect().center()));
         }},
    };
    // The window the user types in as the box comes: what the box does not take goes back there.
    QWidget behind;
    auto *editor = new QLineEdit(&behind);
    behind.show();
    behind.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&behind));
    editor->setFocus();
    // Each way of answering on a box of another button set.
    for (size_t k = 0; k < std::size(early); ++k) {
        const auto &e = early[k];
        const auto &b = boxes[k % std::size(boxes)];
        SCOPED_TRACE(std::string(b.name) + ", " + e.name);
        bool answered_early = false;
        // A fresh clock for each case, so no time left from the last case shortens this one's 300
        // ms hold.
        uCommon::TTest_Input_Clock clock(uCommon::TInput_Timing{300, 400});
        When_Shown typing([&](QDialog *box) {
            e.give(box);
            // The word goes on a little, a key every 100 ms.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(box->windowHandle(), Qt::Key_A);
                clock.Advance(100);
            }
            QTest::keyClick(box->windowHandle(), Qt::Key_Space);
            // Timeline: the early input at 0, keys at 0, 100 and 200, Space at 300. Advancing 299
            // gives 599, one millisecond short of 300 ms after the last key, so the box must still
            // be open.
            clock.Advance(299);
            answered_early = !box->isVisible();
            // Read, then answered once the keyboard has rested.
            clock.Advance(1);
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        // The scope covers the whole call, so every box asked for in this pass is shown as
        // unbidden.
        const uCommon::TUnbidden_Scope unbidden;
        EXPECT_EQ(b.ask(), b.first);
        EXPECT_FALSE(answered_early);
    }
}

// A signal's quit waits for no answer: the open questions are cancelled and no later one waits.
TEST(MsgBox, CancellingEveryBoxClosesTheOpenOnesAndAnswersTheNextWithoutShowing)
{
    {
        // Cancelling from inside the shown box closes it: the three-button warning comes back as
        // Cancel after showing once.
        When_Shown cancel([](QDialog *) { Set_Boxes_Cancelled(true); });
        EXPECT_EQ(Warn_Yes_No_Cancel_Buttons("Save?", "c", "&Save, &Don't save, &Cancel", false), IDCANCEL);
        EXPECT_EQ(cancel.shown, 1);
        // Reset after each so the next box shows normally.
        Set_Boxes_Cancelled(false);
        // The system box of a start-up error too.
        Show_System_Error("Broken options", "Error");
        EXPECT_EQ(cancel.shown, 2);
        Set_Boxes_Cancelled(false);
    }
    // With cancelling set before any box, nothing reaches the answer hook and no dialog shows.
    // Each wrapper returns its own code: No for Yes/No, Cancel for Yes/No/Cancel, OK for a report.
    Set_Boxes_Cancelled(true);
    int asked = 0;
    {
        TMsg_Box_Answer_Scope scope([&](const TMsg_Request &) { return ++asked, IDYES; });
        // Closes any box that shows anyway, so a failure here cannot hang; none.shown records
        // whether one did.
        When_Shown none([](QDialog *box) { box->done(-1); });
        EXPECT_EQ(Ask_Yes_No("Reload?", "c"), IDNO);
        EXPECT_EQ(Ask_Yes_No_Cancel_Buttons("Save?", "c", "", false), IDCANCEL);
        EXPECT_EQ(Show_Info("Done"), IDOK);
        Show_System_Error("Broken", "Error");
        EXPECT_EQ(none.shown, 0);
    }
    EXPECT_EQ(asked, 0);
    Set_Boxes_Cancelled(false);
    // Clearing the flag must read back as cleared, so later tests get shown boxes.
    EXPECT_FALSE(Boxes_Cancelled());
}

TEST(MsgBox, KeysChooseTheCodesOfTheButtonSet)
{
    struct Key {
        int key;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
    };
    struct Case {
        const char *what;
        quint32 flags;
        QList<Key> keys;
        int result;
        bool closed;
    };
    const QList<Case> cases = {
        {"Esc cancels OK/Cancel", MB_OKCANCEL, {{Qt::Key_Escape}}, 2, true},
        {"Esc cancels Yes/No/Cancel", MB_YESNOCANCEL, {{Qt::Key_Escape}}, 2, true},
        {"Esc answers OK in a lone OK", MB_OK, {{Qt::Key_Escape}}, 1, true},
        {"Esc answers No in Yes/No", MB_YESNO, {{Qt::Key_Escape}}, 7, true},
        {"Esc cancels Retry/Cancel", MB_RETRYCANCEL, {{Qt::Key_Escape}}, 2, true},
        {"Esc does nothing in Abort/Retry/Ignore", MB_ABORTRETRYIGNORE, {{Qt::Key_Escape}}, 0, false},
        {"Enter on the first button", MB_YESNO, {{Qt::Key_Return}}, 6, true},
        {"Right then Enter", MB_YESNO, {{Qt::Key_Right}, {Qt::Key_Return}}, 7, true},
        {"Left wraps to the last", MB_YESNOCANCEL, {{Qt::Key_Left}, {Qt::Key_Space}}, 2, true},
        {"Down past the last wraps to the first",
         MB_RETRYCANCEL,
         {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}},
         4,
         true},
        {"Tab moves on", MB_ABORTRETRYIGNORE, {{Qt::Key_Tab}, {Qt::Key_Tab}, {Qt::Key_Return}}, 5, true},
        {"Second default button", MB_YESNOCANCEL | MB_DEFBUTTON2, {{Qt::Key_Return}}, 7, true},
        {"Third default button", MB_YESNOCANCEL | MB_DEFBUTTON3, {{Qt::Key_Space}}, 2, true},
        {"Default past the row is Help: stored, box stays", MB_OKCANCEL | MB_DEFBUTTON3, {{Qt::Key_Return}}, 9, false},
        {"Default with no entry closes unchanged", MB_OK | MB_DEFBUTTON4, {{Qt::Key_Return}}, 0, true},
        {"Alt+K is Yes on any caption", MB_YESNO, {{Qt::Key_K, Qt::AltModifier}}, 6, true},
        {"Alt+Y is Yes", MB_YESNOCANCEL | MB_RTL, {{Qt::Key_Y, Qt::AltModifier}}, 6, true},
        {"Alt+G is No", MB_YESNO | MB_RTL, {{Qt::Key_G, Qt::AltModifier}}, 7, true},
        {"Alt+A does nothing in Yes/No/Cancel", MB_YESNOCANCEL, {{Qt::Key_A, Qt::AltModifier}}, 0, false},
        {"Alt+S aborts", MB_ABORTRETRYIGNORE, {{Qt::Key_S, Qt::AltModifier}}, 3, true},
        {"Alt+O ignores", MB_ABORTRETRYIGNORE, {{Qt::Key_O, Qt::AltModifier}}, 5, true},
        {"Alt+U retries", MB_RETRYCANCEL, {{Qt::Key_U, Qt::AltModifier}}, 4, true},
        {"Alt+R does nothing in Yes/No", MB_YESNO, {{Qt::Key_R, Qt::AltModifier}}, 0, false},
        {"Alt+J with help stores Help", MB_OK | MB_HELP, {{Qt::Key_J, Qt::AltModifier}}, 9, false},
        {"Alt+H without help does nothing", MB_OK, {{Qt::Key_H, Qt::AltModifier}}, 0, false},
    };
    for (const Case &c : cases) {
        // The form is prepared and shown directly, without a modal loop; keys are judged by
        // Msg_Result and by whether finished was emitted.
        TfrmMsg form;
        form.Prepare("Text", "Caption", c.flags);
        form.show();
        // The spy is attached after show, so it counts only closings caused by the keys.
        QSignalSpy finished(&form, &QDialog::finished);
        // Keys reach the focused button first; the box must see them before it does.
        for (const Key &k : c.keys) {
            // Keys go to the focused widget, falling back to the form when nothing has focus.
            QWidget *target = form.focusWidget() ? form.focusWidget() : &form;
            QTest::keyClick(target, static_cast<Qt::Key>(k.key), k.mods);
        }
        // A result of 0 together with closed false means the key did nothing. The Help cases store
        // a result but leave the box open.
        EXPECT_EQ(form.Msg_Result, c.result) << c.what;
        EXPECT_EQ(finished.count() == 1, c.closed) << c.what;
    }
    // Prepare alone, before any show, already puts the focus on the first button of the set.
    TfrmMsg form;
    form.Prepare("Text", "Caption", MB_YESNOCANCEL);
    EXPECT_EQ(form.focusWidget(), form.btYes);
}

// The first six sets keep the order they are named in. Each right-to-left set mirrors that order,
// and Button_Count matches the buttons actually shown.
TEST(MsgBox, ButtonRowOrderAndMirroring)
{
    struct Case {
        quint32 flags;
        QStringList captions;
    };
    const QList<Case> cases = {
        {MB_OK, {"Ok"}},
        {MB_OKCANCEL, {"Ok", "Cancel"}},
        {MB_ABORTRETRYIGNORE, {"&Abort", "&Retry", "&Ignore"}},
        {MB_YESNOCANCEL, {"&Yes", "&No", "Cancel"}},
        {MB_YESNO, {"&Yes", "&No"}},
        {MB_RETRYCANCEL, {"&Retry", "Cancel"}},
        // The Arabic keys show after the words, where their underline does not cut a word.
        {MB_YESNO | MB_RTL, {"لا (&ل)", "نعم (&ن)"}},
        {MB_YESNOCANCEL | MB_RIGHT, {"إلغاء الأمر", "لا (&ل)", "نعم (&ن)"}},
        {MB_ABORTRETRYIGNORE | MB_RTL, {"تخطّي (&خ)", "إعادة (&ع)", "انسحاب (&س)"}},
        {MB_OKCANCEL | MB_RTL, {"إلغاء الأمر", "موافق"}},
    };
    for (const Case &c : cases) {
        TfrmMsg form;
        form.Prepare("Text", "Caption", c.flags);
        EXPECT_EQ(row_captions(form), c.captions) << c.flags;
        EXPECT_EQ(form.Button_Count, c.captions.size()) << c.flags;
    }
}

// Custom captions replace the defaults in order. The split is on commas (the Arabic comma too) and
// each part is trimmed. Parts past the row are dropped, a missing part keeps the default, and an
// empty part gives an empty caption: "A,," on Yes/No gives "A" and "". Abort/Retry/Ignore ignores
// them.
TEST(MsgBox, CustomCaptionsReplaceInOrderAndKeepTheCodes)
{
    struct Case {
        quint32 flags;
        QString buttons;
        QStringList captions;
    };
    const QList<Case> cases = {
        {MB_YESNOCANCEL, "&Save, &Don't save, &Cancel", {"&Save", "&Don't save", "&Cancel"}},
        {MB_YESNOCANCEL, "&Save, &Don't save", {"&Save", "&Don't save", "Cancel"}},
        {MB_YESNO, "A, B,", {"A", "B"}},
        {MB_YESNO, "A,,", {"A", ""}},
        {MB_OKCANCEL, " Go ، Stop , extra", {"Go", "Stop"}},
        {MB_ABORTRETRYIGNORE, "x,y,z", {"&Abort", "&Retry", "&Ignore"}},
        {MB_YESNO | MB_RTL, "أجل، كلا", {"كلا", "أجل"}},
    };
    for (const Case &c : cases) {
        TfrmMsg form;
        form.Prepare("Text", "Caption", c.flags, c.buttons);
        EXPECT_EQ(row_captions(form), c.captions) << c.buttons.toStdString();
    }
    // Renamed buttons keep their codes: "&Save" still answers Yes, "&Don't save" No.
    const QList<std::pair<QPushButton * TfrmMsg::*, int>> presses = {
        {&TfrmMsg::btYes, IDYES}, {&TfrmMsg::btNo, IDNO}, {&TfrmMsg::btCancel, IDCANCEL}};
    for (const auto &[button, code] : presses) {
        TMsg_Box_Answer_Scope scope([button](const TMsg_Request &r) {
            // Returns Msg_Result, which the click sets, rather than the dialog's result().
            QTest::mouseClick(r.Form->*button, Qt::LeftButton);
            return r.Form->Msg_Result;
        });
        EXPECT_EQ(Ask_Yes_No_Cancel_Buttons("Save?", "c", "&Save, &Don't save, &Cancel", false), code);
    }
}

// Only the first bar splits: "One|two|three" gives heading "One" and body "two|three". A text
// without a bar is all body and has an empty heading.
TEST(MsgBox, TextSplitsIntoHeadingAndBodyAtTheFirstBar)
{
    struct Case {
        QString text, title, body;
    };
    const QList<Case> cases = {
        {"Heading|Body", "Heading", "Body"},
        {"|Body only", "", "Body only"},
        {"One|two|three", "One", "two|three"},
        {"No bar", "", "No bar"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        TfrmMsg form;
        form.Prepare(c.text, "c", MB_OK);
        EXPECT_EQ(form.Msg_Title, c.title);
        EXPECT_EQ(form.Msg_Body, c.body);
    }
}

// Empty texts show the fixed sizes: width grows by 100 per button (95, 195, 295), an icon adds 20
// to the height (120 to 140), and mirroring changes neither.
TEST(MsgBox, SizesOfEmptyAndLongTexts)
{
    struct Case {
        quint32 flags;
        QSize size;
    };
    const QList<Case> cases = {
        {MB_OK, {95, 120}},
        {MB_OK | MB_ICONINFORMATION, {95, 140}},
        {MB_YESNO, {195, 120}},
        {MB_OKCANCEL | MB_ICONQUESTION, {195, 140}},
        {MB_YESNOCANCEL | MB_ICONWARNING, {295, 140}},
        {MB_ABORTRETRYIGNORE | MB_RTL, {295, 120}},
    };
    for (const Case &c : cases) {
        TfrmMsg form;
        form.Prepare("", "", c.flags);
        EXPECT_EQ(form.size(), c.size) << c.flags;
    }

    // Long, but within what the screen allows: such a line widens the box and never wraps.
    const QString line = QString("A long line of body text that is never wrapped ").repeated(1);
    TfrmMsg one_line;
    one_line.Prepare("short", "", MB_OK);
    TfrmMsg long_line;
    long_line.Prepare(line, "", MB_OK);
    // Measured as the test assumes the body is drawn, bold 10 pt Arial. The box must be at least
    // the line's advance plus 160 wide.
    QFont arial("Arial");
    arial.setBold(true);
    arial.setPointSize(10);
    EXPECT_GE(long_line.width(), QFontMetrics(arial).horizontalAdvance(line) + 160);
    // A wrapped line would add height, so equal heights show the line stayed whole.
    EXPECT_EQ(long_line.height(), one_line.height()) << "a long line must not wrap";
    TfrmMsg two_lines;
    // A CR LF in the text starts a second line, which must add height.
    two_lines.Prepare("first\r\nsecond", "", MB_OK);
    EXPECT_GT(two_lines.height(), one_line.height());
}

TEST(MsgBox, HeadingFitsInTheFontItIsDrawnIn)
{
    const QString heading = QString("A heading drawn larger than the body ").repeated(1);
    for (quint32 flags : {MB_OK, MB_OK | MB_RTL}) {
        TfrmMsg form;
        form.Prepare(heading + "|body", "", flags);
        QFont drawn("Calibri");
        // The test measures in 14 pt when the flags carry MB_RIGHT, otherwise in 12 pt.
        drawn.setPointSize(flags & MB_RIGHT ? 14 : 12);
        // The text area runs from 55 to the width less 20 (mirrored: from 20 to the width less 55).
        EXPECT_GE(form.width() - 20 - 55, QFontMetrics(drawn).horizontalAdvance(heading)) << flags;
    }
}

// A system error reaches the answer hook without a form, with its own flags and caption.
TEST(MsgBox, SystemErrorsGoToTheAnswerer)
{
    Answer answer;
    TMsg_Box_Answer_Scope scope([&](const TMsg_Request &r) {
        answer.request = r;
        ++answer.calls;
        return 0;
    });
    Show_System_Error("Broken file", "Error");
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.request.Form, nullptr);
    EXPECT_EQ(answer.request.Flags, MB_ICONSTOP);
    EXPECT_EQ(answer.request.Caption, "Error");
}

TEST(MsgBox, SystemErrorsShowAFileNameWithMarkupAsItIs)
{
    const QString text = QStringLiteral("Can not read the file:\n/tmp/<b>bold</b><img src=x>.sml");
    int calls = 0;
    TMsg_Box_Answer_Scope scope([&](const TMsg_Request &r) {
        ++calls;
        // The answer hook sees the system box itself; the check stops there if it is missing,
        // rather than dereferencing null.
        EXPECT_NE(r.System_Box, nullptr);
        if (!r.System_Box)
            return 0;
        // Plain text format makes the tags in the file name show as typed rather than being
        // rendered.
        EXPECT_EQ(r.System_Box->textFormat(), Qt::PlainText);
        EXPECT_EQ(r.System_Box->text(), text);
        return 0;
    });
    Show_System_Error(text, "Error");
    EXPECT_EQ(calls, 1);
}

// A message with a heading ("heading|body", as every failed write words it) shows the heading above
// its body, never the bar itself.
TEST(MsgBox, SystemErrorsShowAHeadingAboveItsBody)
{
    QString Shown;
    TMsg_Box_Answer_Scope scope([&](const TMsg_Request &r) {
        if (r.System_Box)
            Shown = r.System_Box->text();
        return 0;
    });
    Show_System_Error(QStringLiteral("Folder or file is Read-only.|Can not save the file:\n/a/options.sml"),
                      QStringLiteral("Save Failed"));
    // The bar becomes a blank line: the heading, two newlines, then the body.
    EXPECT_EQ(Shown, QStringLiteral("Folder or file is Read-only.\n\nCan not save the file:\n/a/options.sml"));
}

TEST(MsgBox, RightToLeftBoxDrawsItsTextsAtTheRight)
{
    // The heading is drawn in its own blue; find where its pixels lie.
    auto heading_span = [](quint32 flags) {
        // Each call builds and grabs its own form, so the left-to-right and mirrored spans come
        // from separate boxes.
        TfrmMsg form;
        form.Prepare("عنوان الرسالة|نص", "c", MB_OK | flags);
        const QImage image = form.grab().toImage();
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Keeps only clearly blue pixels, well above red, so black body text and grey or
                // white parts do not widen the span.
                if (c.blue() > 120 && c.red() < 120 && c.blue() - c.red() > 60) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return std::make_tuple(left, right, form.width());
    };
    const auto [ltr_left, ltr_right, ltr_width] = heading_span(0);
    ASSERT_GE(ltr_right, 0);
    // Within 4 px of the left text margin at 55.
    EXPECT_LE(std::abs(ltr_left - 55), 4) << "left-aligned from the text margin";
    const auto [rtl_left, rtl_right, rtl_width] = heading_span(MB_RTL);
    ASSERT_GE(rtl_right, 0);
    // Mirrored, the heading's right edge lies within 4 px of the width less 55, and its left edge
    // stays clear of the 20 px margin.
    EXPECT_LE(std::abs(rtl_right - (rtl_width - 55)), 4) << "right-aligned to the text margin beside the icon";
    EXPECT_GT(rtl_left, 20 + 4);
}

// In a right-to-left interface every box, whichever wrapper made it, is the mirrored one with its
// caption and buttons translated; a line too long for the screen wraps inside it.
TEST(MsgBox, ARightToLeftInterfaceMirrorsEveryBoxAndKeepsItOnTheScreen)
{
    // The built-in Arabic translation is written to a temporary file and applied, so every wrapper
    // below runs under a right-to-left interface.
    const QString file = QDir::temp().filePath(QStringLiteral("msg_box_arabic.local"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local")));
    out.close();
    ASSERT_TRUE(Apply_Localization(file));
    ASSERT_TRUE(Localization.Is_Rtl);
    // Forty "folder" parts joined by slashes give a 285-character path with "/x.po", too long to
    // fit a line on most screens.
    const QString long_path = u'/' + QStringList(40, QStringLiteral("folder")).join(u'/') + QStringLiteral("/x.po");
    struct Case {
        const char *name;
        std::function<void()> call;
        QString caption;
    };
    const Case cases[] = {
        {"warning", [] { Show_Warning(QStringLiteral("تحذير")); }, Local_Text(QStringLiteral("Warning"))},
        {"error with a long path", [&] { Show_Error(QStringLiteral("File name too long:\n") + long_path); },
         Local_Text(QStringLiteral("Error"))},
    };
    // The available area of the primary screen, against which the box's width is checked.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case &c : cases) {
        TMsg_Request seen;
        {
            TMsg_Box_Answer_Scope scope([&](const TMsg_Request &r) {
                seen = r;
                EXPECT_LE(r.Form->width(), screen.width()) << c.name;
                // Mirrored, the icon sits in the right half and the close box in the left half.
                EXPECT_GT(r.Form->imgIcon->x(), r.Form->width() / 2) << c.name << ": the icon stands at the right";
                EXPECT_LT(r.Form->btClose->x(), r.Form->width() / 2) << c.name << ": the close box at the left";
                EXPECT_EQ(row_captions(*r.Form), QStringList{QStringLiteral("موافق")}) << c.name;
                return IDOK;
            });
            c.call();
        }
        // Wrappers with no right-to-left argument still get MB_RTL, and their English captions are
        // replaced by the translated ones.
        EXPECT_EQ(seen.Flags & MB_RTL, MB_RTL) << c.name;
        EXPECT_EQ(seen.Caption, c.caption) << c.name;
        EXPECT_NE(seen.Caption, QStringLiteral("Warning")) << c.name;
        EXPECT_NE(seen.Caption, QStringLiteral("Error")) << c.name;
    }
    // Restores the default texts so later tests see English captions again.
    uLocal::Reset_Local();
}

// A screen reader hears the box as an alert named by its caption that says its text, and is offered
// the buttons the box shows, not the ones it keeps hidden.
TEST(MsgBox, AScreenReaderHearsTheTextAndTheShownButtons)
{
    const struct {
        const char *name;
        std::function<void()> call;
        QString caption, text;
        QStringList buttons;
    } cases[] = {
        {"error", [] { Show_Error(QStringLiteral("Can not save the file:|/tmp/x.po")); }, QStringLiteral("Error"),
         QStringLiteral("Can not save the file:\n/tmp/x.po"), {QStringLiteral("Ok")}},
        {"question", [] { Ask_Yes_No(QStringLiteral("Remove all comments?"), QStringLiteral("Comments")); },
         QStringLiteral("Comments"), QStringLiteral("Remove all comments?"), {QStringLiteral("Yes"), QStringLiteral("No")}},
    };
    for (const auto &c : cases) {
        bool seen = false;
        TMsg_Box_Answer_Scope scope([&](const TMsg_Request &r) {
            seen = true;
            r.Form->show();
            // Asked for once the form is shown; a missing interface fails the case and answers at
            // once instead of dereferencing null.
            QAccessibleInterface *box = QAccessible::queryAccessibleInterface(r.Form);
            EXPECT_TRUE(box && box->role() == QAccessible::AlertMessage) << c.name;
            if (!box)
                return IDOK;
            EXPECT_EQ(box->text(QAccessible::Name).toStdString(), c.caption.toStdString()) << c.name;
            // The error's bar is read out as a line break, as SystemErrorsShowAHeadingAboveItsBody
            // shows it.
            EXPECT_EQ(box->text(QAccessible::Description).toStdString(), c.text.toStdString()) << c.name;
            QStringList offered;
            for (int i = 0; i < box->childCount(); ++i)
                offered << box->child(i)->text(QAccessible::Name).remove(u'&');
            // Joined, the list is compared as one string, so a hidden button offered, or one out
            // of order, fails with a readable message.
            EXPECT_EQ(offered.join(u'|').toStdString(), c.buttons.join(u'|').toStdString()) << c.name;
            r.Form->hide();
            return IDOK;
        });
        c.call();
        EXPECT_TRUE(seen) << c.name;
    }
}

// A right-to-left box sets every path it shows apart as left to right, whoever wrote the text: a
// line that is a path whole, a path in a sentence without its punctuation; a left-to-right box and
// a path already set apart stay as they are.
TEST(MsgBox, ARightToLeftBoxSetsItsPathsApart)
{
    // The standard Unicode left-to-right isolate and pop-directional-isolate marks that set a path
    // apart.
    const QString I = QStringLiteral("\u2066"), P = QStringLiteral("\u2069");
    const struct {
        const char *name;
        QString text;
        bool rtl;
        QString title, body;
    } cases[] = {
        {"a file under a question", QStringLiteral("الملف موجود. أتريد استبداله؟|/x/c.mrg.po"), true,
         QStringLiteral("الملف موجود. أتريد استبداله؟"), I + QStringLiteral("/x/c.mrg.po") + P},
        {"a folder with blanks", QStringLiteral("|  /home/my files/a.po"), true, {},
         QStringLiteral("  ") + I + QStringLiteral("/home/my files/a.po") + P},
        {"a path in a sentence", QStringLiteral("تعذر حفظ (/tmp/x/a.po). حاول"), true, {},
         QStringLiteral("تعذر حفظ (") + I + QStringLiteral("/tmp/x/a.po") + P + QStringLiteral("). حاول")},
        {"a reference in the heading", QStringLiteral("src/ui/main.c:12|نص"), true,
         I + QStringLiteral("src/ui/main.c:12") + P, QStringLiteral("نص")},
        {"words with one slash", QStringLiteral("نعم/لا"), true, {}, QStringLiteral("نعم/لا")},
        {"set apart already", QStringLiteral("|") + I + QStringLiteral("/x/y.po") + P, true, {},
         I + QStringLiteral("/x/y.po") + P},
        {"left to right", QStringLiteral("Can not save|/x/c.po"), false, QStringLiteral("Can not save"),
         QStringLiteral("/x/c.po")},
    };
    // Each case's hook checks the split and marked heading and body on the form as it is asked.
    for (const auto &c : cases) {
        TMsg_Box_Answer_Scope scope([&](const TMsg_Request &r) {
            // Compared as std::string so a failure prints the texts, marks included.
            EXPECT_EQ(r.Form->Msg_Title.toStdString(), c.title.toStdString()) << c.name;
            EXPECT_EQ(r.Form->Msg_Body.toStdString(), c.body.toStdString()) << c.name;
            return IDOK;
        });
        Show_Warning_Bidi(c.text, c.rtl);
    }
}
