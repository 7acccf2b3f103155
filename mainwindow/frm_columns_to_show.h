// TfrmColumns_To_Show: the drop-down chooser of the main grid's optional columns (reference, context,
// line number, text length); it closes when it loses activation, and Ok rebuilds the grid's columns.
#pragma once
#include "controls/zel_panel.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>

class QPushButton;

class TfrmColumns_To_Show : public QDialog {
    Q_OBJECT
public:
    explicit TfrmColumns_To_Show(QWidget *Owner = nullptr);

    TZelPanel *KPanel1 = nullptr;
    QLabel *lbl_Columns_To_Show = nullptr;
    QCheckBox *chk_Ref = nullptr;
    QCheckBox *cke_Ctx = nullptr;
    QCheckBox *chk_LN = nullptr;
    QCheckBox *chk_Len = nullptr;
    QCheckBox *chk_Alter_Lang = nullptr;  // never shown
    QPushButton *bt_Ok = nullptr;
    QPushButton *bt_Cancel = nullptr;
    // True after Ok.
    bool Result = false;
    // While set, losing activation closes the window.
    bool Ready = false;

    void Show();
    void FormShow();
    // Captions and direction of the interface language, and the size they need.
    void Localize();
    void FormDeactivate();
    void bt_OkClick();
    void bt_CancelClick();

protected:
    void showEvent(QShowEvent *Event) override;
    void changeEvent(QEvent *Event) override;
};

// Ticks the chooser's boxes from the grid's columns, places it below the main window's top edge and
// shows it.
void Show_Columns_Dialog();
// Rebuilds the grid's columns and the column options from the chooser's boxes, keeping the entry.
void Apply_Columns_To_Show();

// The one column chooser (created by the program block).
extern TfrmColumns_To_Show *frmColumns_To_Show;
