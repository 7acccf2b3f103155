// The dialog that saves the obsolete messages.
#include "dialogs/frm_obsolet_save.h"

#include "catalog/side_writers.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/workspace_state.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The window is not modal, so it can stay open while the user works in the catalog. "_Obsolete" is
// the proposed name's suffix. Both radio buttons have this as parent, so Qt keeps them mutually
// exclusive, with "non-obsolete" chosen at the start.
Tfrm_Obsolet_Save::Tfrm_Obsolet_Save(QWidget *Owner)
    : TMessage_File_Form(Owner, "frm_Obsolet_Save", QStringLiteral("_Obsolete"))
{
    setModal(false);
    rb_As_Obsolete = Named(new QRadioButton(this), "rb_As_Obsolete");
    rb_As_Non_Obsolete = Named(new QRadioButton(this), "rb_As_Non_Obsolete");
    rb_As_Non_Obsolete->setChecked(true);
    Body->addWidget(rb_As_Obsolete);
    Body->addWidget(rb_As_Non_Obsolete);
    Body->addSpacing(12);
    Add_File_Block(Body);
    Add_Buttons();
    connect(bt_Save, &QPushButton::clicked, this, [this] { bt_SaveClick(); });
    Localize();
}

void Tfrm_Obsolet_Save::Show()
{
    // Calling Show on a window that is already open brings it to the front and gives it focus,
    // rather than opening a second one.
    show();
    raise();
    activateWindow();
}

void Tfrm_Obsolet_Save::FormShow()
{
    Localize();
    TMessage_File_Form::FormShow();
}

void Tfrm_Obsolet_Save::Localize()
{
    Localize_Common();
    lbl_Title->SetCaption(QStringLiteral("   ") + Local_Text(QStringLiteral("Save Obsolete Messages")));
    chk_Merg->setText(Local_Text(QStringLiteral("Merge with existing file")));
    bt_Save->setText(Local_Text(QStringLiteral("&Save")));
    rb_As_Obsolete->setText(Local_Text(QStringLiteral("Mark as Obsolete Messages")));
    rb_As_Non_Obsolete->setText(Local_Text(QStringLiteral("Mark as non-Obsolete Messages")));
    Fit();
}

void Tfrm_Obsolet_Save::bt_SaveClick()
{
    // The catalog may have been closed while this window stayed open.
    if (!Po_List) {
        // There is nothing to save from, so the window closes itself instead of showing an error.
        close();
        return;
    }
    // A merge replaces no file: only a whole replacement is asked about.
    if (!Target_Accepted(Name_From_Browse || chk_Merg->isChecked()))
        return;
    // Reached once the target is accepted. A name picked through the browse dialog skipped the
    // replace question, because that dialog already asked it.
    QString Error;
    TMerge_Counts Counts;
    // The third argument is true when "non-obsolete" is unchosen, which with these two exclusive
    // buttons means "as obsolete". The merge box and the differing-translation question work as in
    // the other message dialogs.
    if (!Save_Obsolete(*Po_List, File_Name, !rb_As_Non_Obsolete->isChecked(), chk_Merg->isChecked(), &Error, &Counts,
                       &Ask_Replace_Different)) {
        Show_Error(Error);
        return;
    }
    // Accepted before the report, so the summary appears once the window is hidden. After a
    // failure the window stays open with the error shown.
    accept();
    Report_Merge(Counts);
}
