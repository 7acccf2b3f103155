// Saving the selected messages of the open catalog into another PO file.
#pragma once
#include "dialogs/frm_message_file.h"

class Tfrm_Message_Save : public TMessage_File_Form {
    Q_OBJECT
public:
    explicit Tfrm_Message_Save(QWidget *Owner = nullptr);

    // The Catalog menu's command (the dialog, modally, when messages are selected).
    void Show();
    void FormShow() override;
    void Localize();
    void bt_SaveClick();
};
