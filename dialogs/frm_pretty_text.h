// The pretty-text window: the current entry's source text and translation shown the way their
// markup means them. A read-only view that follows the main window's selection.
#pragma once
#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QSplitter;
class QWidget;
class TZelRichEdit;

class Tfrm_Pretty_Text : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Pretty_Text(QWidget *Owner = nullptr);

    QWidget *pnl_Top = nullptr;
    QCheckBox *chk_Paragraphed = nullptr;
    QCheckBox *chk_Fixed_Font = nullptr;
    QLabel *lbl_In_Part = nullptr;  // shown while a pane shows only the beginning of its message
    QSplitter *Splitter1 = nullptr;
    TZelRichEdit *txt_Id = nullptr;
    TZelRichEdit *txt_Str = nullptr;
    QWidget *pnl_Butt = nullptr;
    QPushButton *bt_Close = nullptr;

    // The texts last shown, rendered again when a check box changes.
    QString Source_Text;
    QString Translation_Text;

    void Show();
    void Show_Source(const QString &Text);
    void Show_Translation(const QString &Text);
    void Render_Pretty_Pane(TZelRichEdit *Pane, const QString &Text, bool Paragraphed, bool FixedFont);
    void Localize();
    void FormShow();

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Render_Both();
    void Show_In_Part_Note();
    void Pane_Wheel(TZelRichEdit *Pane, Qt::KeyboardModifiers Shift, bool Down, bool *Handled);
};
