// Removing the selected messages from the open catalog, optionally saving them into another PO
// file first.
#pragma once
#include "dialogs/frm_message_file.h"

class QCheckBox;
class QLabel;

class Tfrm_Message_Remove : public TMessage_File_Form {
    Q_OBJECT
public:
    explicit Tfrm_Message_Remove(QWidget *Owner = nullptr);

    QLabel *Label2 = nullptr;
    QCheckBox *chk_Save_Removed = nullptr;
    // Holds the file name, browse button and merge box; usable only when saving the removed messages.
    QWidget *pnl = nullptr;
    // True once the messages were removed; false at each showing.
    bool Removed = false;
    // What the last save of the removed messages did in the existing file.
    TMerge_Counts Merge_Counts;

    // The Catalog menu's command (the dialog, modally, when messages are selected).
    void Show();
    void FormShow() override;
    void Localize();
    void chk_Save_RemovedClick();
    void bt_SaveClick();
};
