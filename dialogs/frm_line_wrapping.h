// The page width of the catalog file: one line per string, or strings split at a width of 40 to 320
// characters; OK rewraps the open catalog at once.
#pragma once
#include "controls/zel_dialog.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class Tfrm_Line_Wrapping : public TZelDialog {
    Q_OBJECT
public:
    explicit Tfrm_Line_Wrapping(QWidget *Owner = nullptr);

    QLabel *lbl_Help = nullptr;
    QRadioButton *rb_One_Line = nullptr;
    QRadioButton *rb_Multi_Line = nullptr;
    QLabel *lbl_Line_Width = nullptr;
    // The width with its up-down arrows.
    QSpinBox *txt_Line_Width = nullptr;
    QCheckBox *chk_Translation_Only = nullptr;
    QPushButton *bt_Ok = nullptr;

    // The Catalog menu's command (the dialog, modally, when a catalog is open).
    void Show();
    int ShowModal();
    void FormShow() override;
    void Localize();
    void rb_One_LineClick();
    void bt_OkClick();
};
