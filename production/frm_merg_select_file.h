// The update-and-merge dialog: the user names a base catalog and a reference catalog; the main
// window then opens the base and shows the update window with the reference.
#pragma once
#include "controls/zel_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Tfrm_Merg_Select_File : public TZelDialog {
    Q_OBJECT
public:
    explicit Tfrm_Merg_Select_File(QWidget *Owner = nullptr);

    QLabel *lbl_Desc = nullptr;
    QLabel *lbl_Base = nullptr;
    QLineEdit *txt_Base_File = nullptr;
    QPushButton *bt_Browes_Base_File = nullptr;
    QLabel *lbl_Ref = nullptr;
    QLineEdit *txt_Ref_File = nullptr;
    QPushButton *bt_Browes_Ref_File = nullptr;
    QPushButton *bt_Ok = nullptr;
    // True only after a successful OK; the two names stay in their edits between showings.
    bool Accepted = false;

    int ShowModal();
    // The names as typed, without the spaces around them.
    QString Base_File() const;
    QString Ref_File() const;
    void FormShow() override;
    void Localize();
    void txt_Base_FileChange();
    void bt_OkClick();

private:
    void Browse(QLineEdit *Edit, const QString &Title);
};

extern Tfrm_Merg_Select_File *frm_Merg_Select_File;
