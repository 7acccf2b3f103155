// The dialog that saves the selected messages.
#include "dialogs/frm_message_save.h"

#include "catalog/side_writers.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"

#include <QCheckBox>
#include <QPushButton>

// "_Messages" is what the proposed target name adds to the catalog's base name. The file block
// goes straight into Body, with no other controls above it.
Tfrm_Message_Save::Tfrm_Message_Save(QWidget *Owner)
    : TMessage_File_Form(Owner, "frm_Message_Save", QStringLiteral("_Messages"))
{
    Add_File_Block(Body);
    Add_Buttons();
    connect(bt_Save, &QPushButton::clicked, this, [this] { bt_SaveClick(); });
    Localize();
}

// Hands the menu command to the main window's Save_Selected_Messages instead of showing this
// dialog directly.
void Tfrm_Message_Save::Show() { Main_Window().Save_Selected_Messages(); }

void Tfrm_Message_Save::FormShow()
{
    Localize();
    TMessage_File_Form::FormShow();
}

void Tfrm_Message_Save::Localize()
{
    Localize_Common();
    lbl_Title->SetCaption(QStringLiteral("   ") + Local_Text(QStringLiteral("Save selected messages in file")));
    chk_Merg->setText(Local_Text(QStringLiteral("Add to existing file")));
    bt_Save->setText(Local_Text(QStringLiteral("&Save")));
    Fit();
}

void Tfrm_Message_Save::bt_SaveClick()
{
    // No open catalog, or a target the checks reject, keeps the dialog open with nothing written.
    // With the merge box on, replacing an existing file is not asked about.
    if (!Po_List || !Target_Accepted(chk_Merg->isChecked()))
        return;
    QString Error;
    TMerge_Counts Counts;
    if (!Export_Selected_Messages(*Po_List, File_Name, chk_Merg->isChecked(), &Error, &Counts,
                                  &Ask_Replace_Different)) {
        Show_Error(Error);
        return;
    }
    // The dialog is accepted before the report, so the merge summary appears after it is hidden. A
    // failed export shows Error instead and keeps the dialog open.
    accept();
    Report_Merge(Counts);
}
