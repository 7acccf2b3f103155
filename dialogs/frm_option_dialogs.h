// The small option dialogs of catalog-wide commands: the plural action, the text export options and
// the batch copy. Each collects the choices; the main window's command runs the operation.
#pragma once
#include "catalog/po_list.h"
#include "controls/zel_dialog.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// Asked when one more translation form would exceed the header's nplurals.
class Tfrm_Plural_Action_Option : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Plural_Action_Option(QWidget *Owner = nullptr);

    QRadioButton *rb_Cancel = nullptr;
    QRadioButton *rb_Add = nullptr;
    QCheckBox *chk_Modify_Plural_count = nullptr;
    QCheckBox *chk_Adjust_Plural_Entries = nullptr;
    QPushButton *bt_Ok = nullptr;
    QPushButton *bt_Cancel = nullptr;
    // True only after OK.
    bool Accepted = false;
    // What OK chose: add the form or not, and whether the header's count and the other plural
    // entries follow.
    struct TChoice {
        bool Add = false;
        bool Modify_Plural_Count = false;
        bool Adjust_Plural_Entries = false;
    };
    TChoice Choice() const;

    int ShowModal();
    void FormShow();
    void Localize();
    void rb_AddClick();
    void chk_Modify_Plural_countClick();
    void bt_OkClick();
    void bt_CancelClick();

protected:
    void showEvent(QShowEvent *Event) override;
};

// The options of the plain-text export.
class Tfrm_Save_Option : public TZelDialog {
    Q_OBJECT
public:
    explicit Tfrm_Save_Option(QWidget *Owner = nullptr);

    QGroupBox *gr_File_Type = nullptr;
    QRadioButton *rb_File_Type_Text = nullptr;
    QGroupBox *gr_Text_Include = nullptr;
    QRadioButton *rb_Original = nullptr;
    QRadioButton *rb_Translated = nullptr;
    QRadioButton *rb_Both = nullptr;
    QWidget *pnl_Layout_Host = nullptr;
    QRadioButton *rb_Ordered = nullptr;
    QRadioButton *rb_Tabed = nullptr;
    QPushButton *bt_Ok = nullptr;
    // The record the caller presets and reads back.
    TSave_Text_Option Options;
    bool Accepted = false;

    int ShowModal();
    void FormShow() override;
    void Localize();
    // The layout choice counts only with both texts.
    void rb_BothClick();
    void bt_OkClick();

private:
    bool FMirrored = false;
};

// The options of copying every source text into its translation.
class Tfrm_Batch_Copy_Option : public TZelDialog {
    Q_OBJECT
public:
    explicit Tfrm_Batch_Copy_Option(QWidget *Owner = nullptr);

    QLabel *lbl_Help = nullptr;
    QLabel *lbl_Copy_Options = nullptr;
    QRadioButton *rb_Untranslated_Only = nullptr;
    QRadioButton *rb_All = nullptr;
    QCheckBox *chk_Fuzzy = nullptr;
    QPushButton *bt_Ok = nullptr;
    bool Accepted = false;
    // What OK chose.
    struct TChoice {
        bool Untranslated_Only = true;
        bool Mark_Fuzzy = false;
    };
    TChoice Choice() const;

    int ShowModal();
    void FormShow() override;
    void Localize();
    void bt_OkClick();
};
