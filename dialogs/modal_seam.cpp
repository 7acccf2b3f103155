// The modal seam of the option dialogs.
#include "dialogs/modal_seam.h"

#include <QDialog>

namespace uDialogs {

namespace {
// Empty by default, so Exec_Modal runs the dialog's own exec.
TModal_Answerer Answerer_Now;
}

void Set_Modal_Answerer(TModal_Answerer Answerer) { Answerer_Now = std::move(Answerer); }

// The current answerer is copied before it is replaced. Nested scopes therefore restore the
// previous answerers in reverse order.
TModal_Answer_Scope::TModal_Answer_Scope(TModal_Answerer Answerer) : FPrevious(Answerer_Now)
{
    Answerer_Now = std::move(Answerer);
}

TModal_Answer_Scope::~TModal_Answer_Scope() { Answerer_Now = std::move(FPrevious); }

int Exec_Modal(QDialog *Form)
{
    if (!Answerer_Now)
        return Form->exec();
    // The result is set to Rejected first, so an answerer that neither accepts nor rejects the
    // dialog yields Rejected.
    Form->setResult(QDialog::Rejected);
    Form->show();
    // A copy: the answerer may replace itself.
    const TModal_Answerer Answerer = Answerer_Now;
    Answerer(Form);
    // Accepting or rejecting already hides the dialog. This hides one the answerer left showing.
    if (Form->isVisible())
        Form->hide();
    return Form->result();
}

}
