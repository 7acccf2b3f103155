// The find and replace dialog: finds a text in the translations of the open catalog, steps through
// the hits in the main window and replaces the text in the shown hit or in all hits.
#pragma once
#include "dialogs/frm_find_dialog.h"

class Tfrm_FindAndReplace : public TFind_Dialog {
    Q_OBJECT
public:
    explicit Tfrm_FindAndReplace(QWidget *Owner = nullptr);

    TZelEdit *&txt_Replace = txt_Second;
    QPushButton *&bt_Replace = bt_Act;
    QPushButton *&bt_ReplaceAll = bt_Act_All;

    // The buttons' work with the dialog's texts and options now.
    void bt_ReplaceClick();
    void bt_ReplaceAllClick();
    // Replaces in the hit shown, then steps to the next one.
    void Replace(const TFind_Args &Args);
    void Replace_All(const TFind_Args &Args);
    void Localize() override;

protected:
    void FormShow() override;
    QStringList Result_Titles() const override;
    void Fill_Result_Row(int Row, qint64 Index) override;
    void Set_Result_Col_Widths() override;

private:
    void Show_Replaced(qint64 Index, const QString &Replace);
};
