// The dialog that removes the selected messages.
#include "dialogs/frm_message_remove.h"

#include "catalog/side_writers.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/main_window_services.h"
#include "workspace/catalog_events.h"
#include "workspace/workspace_state.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The suffix "_Deleted" is what the proposed target name adds to the catalog's base name. The
// constructor then stacks the text, the check box and the file panel under Body before it adds the
// buttons.
Tfrm_Message_Remove::Tfrm_Message_Remove(QWidget *Owner)
    : TMessage_File_Form(Owner, "frm_Message_Remove", QStringLiteral("_Deleted"))
{
    Label2 = Named(new QLabel(this), "Label2");
    Label2->setWordWrap(true);
    chk_Save_Removed = Named(new QCheckBox(this), "chk_Save_Removed");
    pnl = Named(new QWidget(this), "pnl");
    // The file block gets its own zero-margin layout inside pnl. Disabling pnl then greys the
    // name, the browse button and the merge box together, while the check box above it stays
    // usable.
    auto *File = new QVBoxLayout(pnl);
    File->setContentsMargins(0, 0, 0, 0);
    Add_File_Block(File);
    Body->addWidget(Label2);
    Body->addSpacing(6);
    Body->addWidget(chk_Save_Removed);
    Body->addWidget(pnl);
    Add_Buttons();
    connect(chk_Save_Removed, &QCheckBox::toggled, this, [this] { chk_Save_RemovedClick(); });
    connect(bt_Save, &QPushButton::clicked, this, [this] { bt_SaveClick(); });
    Localize();
    chk_Save_RemovedClick();
}

// Hands the menu command to the main window's Remove_Selected_Messages instead of showing this
// dialog directly.
void Tfrm_Message_Remove::Show() { Main_Window().Remove_Selected_Messages(); }

void Tfrm_Message_Remove::FormShow()
{
    Localize();
    TMessage_File_Form::FormShow();
    // Removed and Merge_Counts are reset at each showing, so a caller reading them after the
    // dialog closes sees what this showing did and nothing from an earlier one.
    Removed = false;
    Merge_Counts = TMerge_Counts();
    chk_Save_RemovedClick();
}

void Tfrm_Message_Remove::Localize()
{
    Localize_Common();
    lbl_Title->SetCaption(QStringLiteral("   ") + Local_Text(QStringLiteral("Remove selected messages")));
    Label2->setText(Local_Text(QStringLiteral("This will remove selected message(s) from the current catalog. "
                                              "You can choose to save removed message(s) in a separate file.")));
    chk_Save_Removed->setText(Local_Text(QStringLiteral("Save removed messages")));
    chk_Merg->setText(Local_Text(QStringLiteral("Add to existing file")));
    chk_Save_RemovedClick();
    Fit();
}

void Tfrm_Message_Remove::chk_Save_RemovedClick()
{
    const bool Save = chk_Save_Removed->isChecked();
    pnl->setEnabled(Save);
    // "&&" shows a single ampersand in the caption, and the "&" before a letter makes that letter
    // the button's shortcut.
    bt_Save->setText(Save ? Local_Text(QStringLiteral("Save && &Remove")) : Local_Text(QStringLiteral("&Remove")));
}

void Tfrm_Message_Remove::bt_SaveClick()
{
    if (!Po_List)
        return;
    // Cleared at each click, so a save that is refused or fails leaves no counts from an earlier
    // attempt.
    Merge_Counts = TMerge_Counts();
    if (chk_Save_Removed->isChecked()) {
        // The merge box is passed as Skip_Replace_Question. Adding to an existing file replaces
        // nothing, so only a whole replacement asks first.
        if (!Target_Accepted(chk_Merg->isChecked()))
            return;
        // Nothing is removed unless the removed messages are safely in their file.
        QString Error;
        // Ask_Replace_Different is handed over as the question the export may ask about differing
        // translations in the existing file. On failure, Error carries the message shown below and
        // the dialog stays open with nothing removed.
        if (!Export_Selected_Messages(*Po_List, File_Name, chk_Merg->isChecked(), &Error, &Merge_Counts,
                                      &Ask_Replace_Different)) {
            Show_Error(Error);
            return;
        }
    }
    // Reached after a successful save or when saving is off. Entries_Changed is emitted after the
    // deletion, so listeners read the catalog without the removed entries.
    Po_List->Delete_Selected();
    Removed = true;
    emit Catalog_Events().Entries_Changed();
    // Unlike the save dialogs, no merge report is shown here; the counts stay in Merge_Counts for
    // whoever reads the dialog after it closes.
    accept();
}
