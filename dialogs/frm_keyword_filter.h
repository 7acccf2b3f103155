// The keyword filter: narrows the main grid to the entries that contain a keyword, by default while
// the user types.
#pragma once
#include "controls/zel_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Tfrm_Keyword_Filter : public TZelDialog {
    Q_OBJECT
public:
    explicit Tfrm_Keyword_Filter(QWidget *Owner = nullptr);

    QLabel *lbl_Keyword = nullptr;
    QLineEdit *txt_Keyword = nullptr;
    QCheckBox *chk_Life = nullptr;
    QPushButton *bt_Filter = nullptr;
    QPushButton *bt_Reset = nullptr;

    // Shown without being modal, so the grid can be read while filtering.
    void Show();
    void FormShow() override;
    void Localize();
    void txt_KeywordChange();
    void bt_FilterClick();
    void bt_ResetClick();
    void chk_LifeClick();

private:
    // Filters by Text; an empty text clears the filter and, unless the user chose another entry
    // meanwhile, makes the entry current again that was current before the filter hid it.
    void Filter(const QString &Text);

    qint64 FEntry_Before = -1;    // current when the filter started; -1 while none is active
    qint64 FEntry_Filtered = -1;  // current after the last filtering
};
