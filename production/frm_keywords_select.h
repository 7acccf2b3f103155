// The keyword picker: keywords of the parser list by parser and language, added to the command
// manager's keyword box by a double click or Return. Shown beside the manager, not modal.
#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The picks not yet in Text (pieces cut at the extension separators, letter case ignored), in order;
// a pick given twice counts once.
QStringList Picks_Not_Present(const QString &Text, const QStringList &Picks);
// The picked leaves (third level) of the tree's selection, in tree order.
QStringList Selected_Leaves(const QTreeWidget *Tree);
// Parsers, their languages and under each language Keywords (or its extensions).
void Fill_Parser_Tree(QTreeWidget *Tree, bool Keywords);
// The pickers' tree: several picks at once, nothing edited in place, each text read left to right.
QTreeWidget *Make_Picker_Tree(QWidget *Owner);
// Text direction of the pickers: the tree mirrors with its window.
void Localize_Picker(QDialog *Form);

class Tfrm_Keywords_Select : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Keywords_Select(QWidget *Owner = nullptr);

    QTreeWidget *trv = nullptr;
    QLabel *pnl_Keywords = nullptr;
    QLabel *lbl_Doubl = nullptr;
    QPushButton *bt_Close = nullptr;
    // The manager's keyword box, set just before showing.
    QPlainTextEdit *Target_Memo = nullptr;

    void Show();
    void Fill_Tree();
    void Add_Selected();
    void Localize();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};
