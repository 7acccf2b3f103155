// The find and translate dialog: finds the entries whose whole source text equals a text and gives
// them one translation, the shown hit at a time or all at once.
#pragma once
#include "dialogs/frm_find_dialog.h"

class Tfrm_FindAndTranslate : public TFind_Dialog {
    Q_OBJECT
public:
    explicit Tfrm_FindAndTranslate(QWidget *Owner = nullptr);

    TZelEdit *&txt_Translate = txt_Second;
    QPushButton *&bt_Translate = bt_Act;
    QPushButton *&bt_TranslateAll = bt_Act_All;
    QCheckBox *chk_Untranslated = nullptr;

    // The buttons' work with the dialog's texts and options now.
    void bt_TranslateClick();
    void bt_TranslateAllClick();
    // Translates the hit shown, then steps to the next one.
    void Translate(const TFind_Args &Args);
    void Translate_All(const TFind_Args &Args);
    void Localize() override;

protected:
    void FormShow() override;
    quint8 Options_Shown() const override;
    QStringList Result_Titles() const override;
    void Fill_Result_Row(int Row, qint64 Index) override;
    void Set_Result_Col_Widths() override;
    QString Found_Text(qint64 Count) const override;

private:
    void Show_Translated(qint64 Index, qint64 Row);
    // A box with the number of plural messages a text did not translate.
    void Say_Plurals_Left(qint64 Count);
};
