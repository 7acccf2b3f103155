// The new-memory dialog: the name of the memory file and its language, chosen in the language list.
#pragma once
#include "controls/zel_dialog.h"
#include "foundation/languages.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Tfrm_TM_New : public TZelDialog {
    Q_OBJECT
public:
    explicit Tfrm_TM_New(QWidget *Owner = nullptr);

    QLabel *lbl_Name = nullptr;
    QLineEdit *txt_TM_Name = nullptr;
    QLabel *lbl_Language = nullptr;
    QLineEdit *txt_Lang_Code = nullptr;
    QPushButton *bt_Brows_Langs = nullptr;
    QPushButton *bt_Ok = nullptr;
    // The language picked in the list (empty Name when the code was typed).
    TLanguag_Iso Language;
    // True only when closed with Ok.
    bool Confirmed = false;

    int ShowModal();
    void FormShow() override;
    void Localize();
    // The memory file the typed name gives.
    QString TM_File() const;
    // The name and the language code as typed.
    QString TM_Name() const;
    QString Lang_Code() const;
    void txt_TM_NameChange();
    void bt_Brows_LangsClick();
    void bt_OkClick();

private:
    bool FMirrored = false;
};
