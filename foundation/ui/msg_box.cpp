// The message box calls: one modal TfrmMsg per call, or the test answerer when one is set.
#include "foundation/ui/msg_box.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/frm_msg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>

#include <memory>

namespace uMsgBox {
namespace {
TMsg_Answerer &answerer()
{
    static TMsg_Answerer current;
    return current;
}

// The boxes shown at this moment (nested when a box's answer opens another) and whether a quit
// has cancelled every question.
struct TOpen_Boxes {
    QList<QPointer<QDialog>> Shown;
    bool Cancelled = false;
};

TOpen_Boxes &open_boxes()
{
    static TOpen_Boxes boxes;
    return boxes;
}

// Shows the box modally for as long as it lives; a cancelling quit closes it.
int exec_tracked(QDialog &box)
{
    open_boxes().Shown.append(&box);
    const QPointer<QDialog> guard(&box);
    const int result = box.exec();
    open_boxes().Shown.removeAll(guard);
    open_boxes().Shown.removeAll(nullptr);
    return result;
}

QString app_title()
{
    const QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? QStringLiteral("Tarnelo") : title;
}

// Kind: Asked for a question, Outside for one about another program's doing; a box of one Ok button
// is a report whatever the caller says.
int run_box(const QString &text, const QString &caption, quint32 flags, const QString &buttons, bool to_front,
            QWidget *owner = nullptr, uCommon::TWindow_Kind kind = uCommon::TWindow_Kind::Asked)
{
    if (open_boxes().Cancelled)
        return TfrmMsg::Escape_Code(flags);
    // In a right-to-left interface every box is the mirrored one, whichever call made it.
    if (Localization.Is_Rtl)
        flags |= MB_RTL;
    if (owner && !owner->isVisible())
        owner = nullptr;
    try {
        // Owned by the window it is about, and placed over it as every window is, already here for
        // an answerer that looks at it.
        auto form = std::make_unique<TfrmMsg>(owner ? owner->window() : uCommon::Working_Window());
        form->Prepare(text, caption, flags, buttons);
        // Held from the start, as it would be when it shows, also for an answerer that drives it.
        if (TfrmMsg::Button_Set(flags) == TfrmMsg::TButton_Set::Ok)
            kind = uCommon::TWindow_Kind::Report;
        if (uCommon::Comes_Unbidden(kind))
            uCommon::Hold_Window(form.get());
        uCommon::Place_Window(form.get());
        if (answerer())
            return answerer()(TMsg_Request{text, caption, flags, buttons, form.get()});
        if (to_front) {
            if (QWidget *popup = form->parentWidget();
                popup && popup->isVisible() && popup->isEnabled())
                popup->raise();
            form->raise();
            form->activateWindow();
        }
        // The parent window may close while the box is open and take the box with it.
        QPointer<TfrmMsg> guard(form.get());
        const int result = exec_tracked(*form);
        if (!guard) {
            (void)form.release();
            return 0;
        }
        return result;
    } catch (...) {
        return 0;
    }
}

quint32 with_rtl(quint32 flags, bool rtl) { return rtl ? flags | MB_RTL : flags; }
}

int Msg_Box(const QString &Text, const QString &Caption, quint32 Flags)
{
    return run_box(Text, Caption, Flags, {}, true);
}

int Msg_Box_Buttons(const QString &Text, const QString &Caption, quint32 Flags, const QString &Buttons)
{
    return run_box(Text, Caption, Flags, Buttons, true);
}

int Show_Info(const QString &Text) { return run_box(Text, app_title(), MB_ICONINFORMATION, {}, false); }

int Show_Info_Rtl(const QString &Text) { return run_box(Text, app_title(), MB_ICONINFORMATION | MB_RTL, {}, false); }

void Show_Info_Bidi(const QString &Text, bool Rtl)
{
    if (Rtl)
        Show_Info_Rtl(Text);
    else
        Show_Info(Text);
}

int Show_Error(const QString &Text) { return Msg_Box(Text, Local_Text(QStringLiteral("Error")), MB_ICONSTOP); }

int Show_Warning(const QString &Text)
{
    QApplication::beep();
    return Msg_Box(Text, Local_Text(QStringLiteral("Warning")), MB_ICONWARNING);
}

int Show_Warning_Bidi(const QString &Text, bool Rtl)
{
    QApplication::beep();
    return Msg_Box(Text, app_title(), with_rtl(MB_ICONWARNING, Rtl));
}

int Ask_Ok_Cancel(const QString &Text, const QString &Caption)
{
    return Msg_Box(Text, Caption, MB_ICONQUESTION | MB_OKCANCEL);
}

int Ask_Ok_Cancel_Buttons(const QString &Text, const QString &Caption, const QString &Buttons, bool Rtl)
{
    return Msg_Box_Buttons(Text, Caption, with_rtl(MB_ICONQUESTION | MB_OKCANCEL, Rtl), Buttons);
}

int Ask_Yes_No(const QString &Text, const QString &Caption)
{
    return Msg_Box(Text, Caption, MB_ICONQUESTION | MB_YESNO);
}

int Ask_Yes_No_Bidi(const QString &Text, const QString &Caption, bool Rtl)
{
    return Msg_Box(Text, Caption, with_rtl(MB_ICONQUESTION | MB_YESNO, Rtl));
}

int Ask_Yes_No_Over(QWidget *Owner, const QString &Text, const QString &Caption, bool Rtl)
{
    return run_box(Text, Caption, with_rtl(MB_ICONQUESTION | MB_YESNO, Rtl), {}, true, Owner);
}

int Warn_Yes_No(const QString &Text, const QString &Caption)
{
    return Msg_Box(Text, Caption, MB_ICONWARNING | MB_YESNO);
}

int Warn_Yes_No_Bidi(const QString &Text, const QString &Caption, bool Rtl)
{
    return Msg_Box(Text, Caption, with_rtl(MB_ICONWARNING | MB_YESNO, Rtl));
}

int Ask_Yes_No_Cancel_Buttons(const QString &Text, const QString &Caption, const QString &Buttons, bool Rtl)
{
    return Msg_Box_Buttons(Text, Caption, with_rtl(MB_ICONQUESTION | MB_YESNOCANCEL, Rtl), Buttons);
}

int Warn_Yes_No_Cancel_Buttons(const QString &Text, const QString &Caption, const QString &Buttons, bool Rtl,
                               quint32 Default_Button)
{
    return Msg_Box_Buttons(Text, Caption, with_rtl(MB_ICONWARNING | MB_YESNOCANCEL | Default_Button, Rtl), Buttons);
}

int Ask_Outside_Yes_No_Bidi(const QString &Text, const QString &Caption, bool Rtl)
{
    return run_box(Text, Caption, with_rtl(MB_ICONQUESTION | MB_YESNO, Rtl), {}, true, nullptr,
                   uCommon::TWindow_Kind::Outside);
}

int Warn_Outside_Yes_No_Cancel_Buttons(const QString &Text, const QString &Caption, const QString &Buttons, bool Rtl,
                                       quint32 Default_Button)
{
    return run_box(Text, Caption, with_rtl(MB_ICONWARNING | MB_YESNOCANCEL | Default_Button, Rtl), Buttons, true, nullptr,
                   uCommon::TWindow_Kind::Outside);
}

QString Ok_Text() { return Local_Text(QStringLiteral("&Ok")); }
QString Cancel_Text() { return Local_Text(QStringLiteral("&Cancel")); }

void Show_System_Error(const QString &Text, const QString &Caption)
{
    if (open_boxes().Cancelled)
        return;
    // "heading|body" as the program's own box lays it out: the heading, then the body below it.
    // The body stays in the plain text: a box's informative text would read markup.
    QString Shown = Text;
    if (const qsizetype Bar = Shown.indexOf(u'|'); Bar >= 0)
        Shown.replace(Bar, 1, QStringLiteral("\n\n"));
    QMessageBox box(QMessageBox::Critical, Caption, Shown, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(Ok_Text());
    // A file name or a reader's message is never markup.
    box.setTextFormat(Qt::PlainText);
    // An error report: the user could not expect it.
    if (uCommon::Comes_Unbidden(uCommon::TWindow_Kind::Report))
        uCommon::Hold_Window(&box);
    if (answerer()) {
        answerer()(TMsg_Request{Text, Caption, MB_ICONSTOP, {}, nullptr, &box});
        return;
    }
    exec_tracked(box);
}

void Set_Boxes_Cancelled(bool Cancelled)
{
    open_boxes().Cancelled = Cancelled;
    if (!Cancelled)
        return;
    // A box whose answer opened another is open too: both close.
    const QList<QPointer<QDialog>> shown = open_boxes().Shown;
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        if (auto *form = qobject_cast<TfrmMsg *>(it->data()))
            form->Cancel();
        else if (*it)
            (*it)->reject();
    }
}

bool Boxes_Cancelled() { return open_boxes().Cancelled; }

void Install_Local_Error_Reporter() { uLocal::Set_Local_Error_Reporter(&Show_System_Error); }

void Set_Msg_Box_Answerer(TMsg_Answerer Answerer) { answerer() = std::move(Answerer); }

TMsg_Box_Answer_Scope::TMsg_Box_Answer_Scope(TMsg_Answerer Answerer) : previous_(answerer())
{
    answerer() = std::move(Answerer);
}

TMsg_Box_Answer_Scope::~TMsg_Box_Answer_Scope() { answerer() = std::move(previous_); }
}
