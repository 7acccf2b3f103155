// Saving the obsolete messages of the open catalog into another PO file, still obsolete or as live
// messages. Not modal.
#pragma once
#include "dialogs/frm_message_file.h"

class QLabel;
class QRadioButton;

class Tfrm_Obsolet_Save : public TMessage_File_Form {
    Q_OBJECT
public:
    explicit Tfrm_Obsolet_Save(QWidget *Owner = nullptr);

    QRadioButton *rb_As_Obsolete = nullptr;
    QRadioButton *rb_As_Non_Obsolete = nullptr;

    // Shown without being modal and brought to the front.
    void Show();
    void FormShow() override;
    void Localize();
    void bt_SaveClick();
};
