// Showing the option dialogs modally through one seam, so tests answer a dialog by driving its
// controls instead of waiting on a modal window.
#pragma once
#include <functional>

class QDialog;

namespace uDialogs {
// Gets the dialog shown (not modal) and clicks or sets its controls; the dialog is hidden after it.
using TModal_Answerer = std::function<void(QDialog *Form)>;
// An empty answerer restores modal showing.
void Set_Modal_Answerer(TModal_Answerer Answerer);

// Sets an answerer for one scope and restores the previous one.
class TModal_Answer_Scope {
public:
    explicit TModal_Answer_Scope(TModal_Answerer Answerer);
    ~TModal_Answer_Scope();
    TModal_Answer_Scope(const TModal_Answer_Scope &) = delete;
    TModal_Answer_Scope &operator=(const TModal_Answer_Scope &) = delete;

private:
    TModal_Answerer FPrevious;
};

// Runs the dialog modally, or through the answerer when one is set; the dialog's result.
int Exec_Modal(QDialog *Form);
}
