// The program's message box calls: Windows-style flags in, Windows button codes out.
// Callers use the wrappers; texts come already localized, "heading|body" shows a heading.
#pragma once
#include "foundation/ui/input_hold.h"

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;
class TfrmMsg;

namespace uMsgBox {
// Flags (the values of the Windows MessageBox flags).
constexpr quint32 MB_OK = 0x0;
constexpr quint32 MB_OKCANCEL = 0x1;
constexpr quint32 MB_ABORTRETRYIGNORE = 0x2;
constexpr quint32 MB_YESNOCANCEL = 0x3;
constexpr quint32 MB_YESNO = 0x4;
constexpr quint32 MB_RETRYCANCEL = 0x5;
constexpr quint32 MB_ICONSTOP = 0x10;
constexpr quint32 MB_ICONQUESTION = 0x20;
constexpr quint32 MB_ICONWARNING = 0x30;
constexpr quint32 MB_ICONINFORMATION = 0x40;
constexpr quint32 MB_DEFBUTTON2 = 0x100;
constexpr quint32 MB_DEFBUTTON3 = 0x200;
constexpr quint32 MB_DEFBUTTON4 = 0x300;
constexpr quint32 MB_HELP = 0x4000;
constexpr quint32 MB_RIGHT = 0x80000;        // Arabic captions, mirrored button row, texts aligned right
constexpr quint32 MB_RTLREADING = 0x100000;  // texts read right to left
constexpr quint32 MB_RTL = MB_RIGHT | MB_RTLREADING;

// Result codes (the Windows IDOK .. IDNO values); 0 when the box closed without a choice or failed.
constexpr int ID_NONE = 0;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDHELP = 9;

// Core calls; only the wrappers use them.
int Msg_Box(const QString &Text, const QString &Caption, quint32 Flags);
// Buttons: custom captions separated by "," or the Arabic comma.
int Msg_Box_Buttons(const QString &Text, const QString &Caption, quint32 Flags, const QString &Buttons);

int Show_Info(const QString &Text);
int Show_Info_Rtl(const QString &Text);
void Show_Info_Bidi(const QString &Text, bool Rtl);
int Show_Error(const QString &Text);
int Show_Warning(const QString &Text);
int Show_Warning_Bidi(const QString &Text, bool Rtl);
int Ask_Ok_Cancel(const QString &Text, const QString &Caption);
int Ask_Ok_Cancel_Buttons(const QString &Text, const QString &Caption, const QString &Buttons, bool Rtl);
int Ask_Yes_No(const QString &Text, const QString &Caption);
int Ask_Yes_No_Bidi(const QString &Text, const QString &Caption, bool Rtl);
// As Ask_Yes_No_Bidi, the box owned by Owner's window and centred over it (on the screen when
// Owner is not shown).
int Ask_Yes_No_Over(QWidget *Owner, const QString &Text, const QString &Caption, bool Rtl);
int Warn_Yes_No(const QString &Text, const QString &Caption);
int Warn_Yes_No_Bidi(const QString &Text, const QString &Caption, bool Rtl);
int Ask_Yes_No_Cancel_Buttons(const QString &Text, const QString &Caption, const QString &Buttons, bool Rtl);
// Default_Button: MB_DEFBUTTON2 or MB_DEFBUTTON3 for a default other than the first button.
int Warn_Yes_No_Cancel_Buttons(const QString &Text, const QString &Caption, const QString &Buttons, bool Rtl,
                               quint32 Default_Button = 0);
// The questions about what another program did to a file (changed it, deleted or moved it), as
// Ask_Yes_No_Bidi and Warn_Yes_No_Cancel_Buttons ask them: the user did nothing that could make them
// expect one, so no key typed before it could be read answers it, whatever command brought it. A box
// of one Ok button (an error, a warning, a notice) is held the same way by its kind.
int Ask_Outside_Yes_No_Bidi(const QString &Text, const QString &Caption, bool Rtl);
int Warn_Outside_Yes_No_Cancel_Buttons(const QString &Text, const QString &Caption, const QString &Buttons, bool Rtl,
                                       quint32 Default_Button = 0);

// The words of OK and Cancel with their keys, as the program's own boxes and dialogs show them, for
// Qt's own boxes (an input box): "&Ok", "&Cancel" through the interface language.
QString Ok_Text();
QString Cancel_Text();

// The plain system box for the few messages that must not depend on the program's own box
// (the file loaders' format and save errors): stop icon, one OK button.
void Show_System_Error(const QString &Text, const QString &Caption);
// Sends the localization loader's messages to Show_System_Error.
void Install_Local_Error_Reporter();

// A quit that waits for no answer (a signal): every open box, the system boxes too, closes at once
// with the answer of Esc (Cancel, No, or Ok for a lone Ok), and while this stays set every later
// box returns that answer without showing.
void Set_Boxes_Cancelled(bool Cancelled);
bool Boxes_Cancelled();

// Test seam. While an answerer is set, a box is built and laid out but never shown modally:
// the answerer gets the call and the laid-out form (it may drive the form with clicks and keys)
// and its return value is the box's result. System boxes go to it too, with Form null and the
// laid-out System_Box.
struct TMsg_Request {
    QString Text;
    QString Caption;
    quint32 Flags = 0;
    QString Buttons;
    TfrmMsg *Form = nullptr;
    QMessageBox *System_Box = nullptr;
};
using TMsg_Answerer = std::function<int(const TMsg_Request &Request)>;
void Set_Msg_Box_Answerer(TMsg_Answerer Answerer);

// Sets an answerer for one scope and restores the previous one.
class TMsg_Box_Answer_Scope {
public:
    explicit TMsg_Box_Answer_Scope(TMsg_Answerer Answerer);
    ~TMsg_Box_Answer_Scope();
    TMsg_Box_Answer_Scope(const TMsg_Box_Answer_Scope &) = delete;
    TMsg_Box_Answer_Scope &operator=(const TMsg_Box_Answer_Scope &) = delete;

private:
    TMsg_Answerer previous_;
};
}

using uMsgBox::Ask_Ok_Cancel;
using uMsgBox::Ask_Ok_Cancel_Buttons;
using uMsgBox::Ask_Yes_No;
using uMsgBox::Ask_Yes_No_Bidi;
using uMsgBox::Ask_Yes_No_Over;
using uMsgBox::Ask_Yes_No_Cancel_Buttons;
using uMsgBox::Show_Error;
using uMsgBox::Show_Info;
using uMsgBox::Show_Info_Bidi;
using uMsgBox::Show_Info_Rtl;
using uMsgBox::Show_Warning;
using uMsgBox::Show_Warning_Bidi;
using uMsgBox::Warn_Yes_No;
using uMsgBox::Warn_Yes_No_Bidi;
using uMsgBox::Warn_Yes_No_Cancel_Buttons;
