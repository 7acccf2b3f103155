// The ISO language picker shared by the header pages, the options, the new-catalog wizard and the
// new translation memory: a searchable tree of the languages of list/iso_langs.sml.
#pragma once
#include "foundation/languages.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Callers run Load_Languages and Set_Language(current code), show it modally
// (uDialogs::Exec_Modal), then read Selected, Selection and Use_Older_Code.
class Tfrm_Language_List : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Language_List(QWidget *Owner = nullptr);

    QWidget *pnl_Tool = nullptr;
    QLabel *lbl_Find = nullptr;
    QLineEdit *txt_Find = nullptr;
    QTreeWidget *trv = nullptr;
    QWidget *pnl_Butt = nullptr;
    QLabel *lbl_Language_Name = nullptr;
    QLabel *lbl_Iso_1 = nullptr;
    QLabel *lbl_Iso_2 = nullptr;
    QLabel *lbl_Plural_Forms = nullptr;
    QLineEdit *txt_Lang_Name = nullptr;
    QLineEdit *txt_Code1 = nullptr;
    QLineEdit *txt_Code2 = nullptr;
    QPlainTextEdit *txt_Plural = nullptr;
    QCheckBox *chk_Use_Older_Code = nullptr;
    QLabel *lbl_Default = nullptr;
    QPushButton *bt_Select = nullptr;
    QPushButton *bt_Close = nullptr;

    QString Language_Text;
    // True only when the dialog was closed with "Select and close".
    bool Selected = false;
    bool Loaded = false;
    TLanguag_Iso Selection;
    bool Use_Older_Code = false;

    // (Re)fills the tree from the list file; a missing file is reported and keeps the tree.
    void Load_Languages();
    // Selects the first node whose text is Text exactly; a blank Text changes nothing.
    void Set_Language(const QString &Text);
    void Show();
    int ShowModal();
    void Localize();

    void FormShow();
    void trvChange(QTreeWidgetItem *Node);
    void txt_FindChange();
    void Find_Language_Node(const QString &Text, bool From_Next);
    void bt_SelectClick();
    void bt_CloseClick();
    void chk_Use_Older_CodeClick();

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QList<QTreeWidgetItem *> Nodes_In_Order() const;
};
