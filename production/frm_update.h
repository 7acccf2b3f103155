// The update options dialog: the result file name and what becomes of differing translations and
// of base messages without a partner. Its choices stay from one showing to the next.
#pragma once
#include "catalog/po_list.h"
#include "controls/zel_dialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class Tfrm_Update : public TZelDialog {
    Q_OBJECT
public:
    explicit Tfrm_Update(QWidget *Owner = nullptr);

    QLabel *lbl_New_Updated = nullptr;
    QLineEdit *txt_FileName = nullptr;
    QCheckBox *chk_Update_Translation = nullptr;
    QGroupBox *grp_Translation = nullptr;
    QRadioButton *rb_Keep_Updated = nullptr;
    QRadioButton *rb_Keep_Original = nullptr;
    QCheckBox *chk_Mark_Fuzzy = nullptr;
    QWidget *lbl_Add_Other = nullptr;
    QLabel *lbl_Add_Other_Caption = nullptr;
    QRadioButton *rb_Add_to_Comment = nullptr;
    QRadioButton *rb_NoAdd = nullptr;
    QRadioButton *rb_Add_to_Previous = nullptr;  // never shown
    QGroupBox *grp_Absoloute = nullptr;
    QRadioButton *rb_Keep = nullptr;
    QRadioButton *rb_Ignore = nullptr;
    QRadioButton *rb_Delete = nullptr;
    QCheckBox *chk_Merge_New_Message_Translation = nullptr;  // never shown
    QPushButton *bt_Update = nullptr;

    // True only after Update; Options then holds the choices.
    bool Accepted = false;
    TPoUpdat_Option Options;

    // The result file name the dialog starts with.
    void Set_File_Name(const QString &Name);
    int ShowModal();
    void FormShow() override;
    void Localize();
    void chk_Update_TranslationClick();
    void bt_UpdateClick();

private:
};

extern Tfrm_Update *frm_Update;
