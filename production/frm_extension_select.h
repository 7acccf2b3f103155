// The extension picker: file extensions of the parser list by parser and language, added to the
// command manager's extension box. Shown modally; the manager rescans when the text changed.
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class Tfrm_Extension_Select : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Extension_Select(QWidget *Owner = nullptr);

    QTreeWidget *trv = nullptr;
    QLabel *lbl_Ext = nullptr;
    QPushButton *bt_Close = nullptr;
    // The manager's extension box, set just before showing.
    QLineEdit *Target_Memo = nullptr;

    // Shown modally through the modal seam; the dialog's result.
    int ShowModal();
    void Fill_Tree();
    void Add_Selected();
    void Localize();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};
