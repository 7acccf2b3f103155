// The keyword picker and what both pickers share: the tree of the parser list and the picks.
#include "production/frm_keywords_select.h"

#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "production/gettext_settings.h"
#include "production/source_files.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

// Picks already in Text are dropped, matched ignoring case. Text is split at Extension_Separators,
// and blank pieces are skipped. Inserting each kept pick also drops repeats among the picks. For
// example, Text "_\nN_" with picks "n_", "gettext" and "GETTEXT" gives only "gettext".
QStringList Picks_Not_Present(const QString &Text, const QStringList &Picks)
{
    QStringList Pieces;
    uCommon::Split_By_Chars(Pieces, Text, Extension_Separators);
    QSet<QString> Present;
    for (const QString &Piece : Pieces)
        if (uCommon::Not_Blank(Piece))
            Present.insert(uCommon::Upper_Text(Piece));
    QStringList Missing;
    for (const QString &Pick : Picks) {
        const QString Upper = uCommon::Upper_Text(Pick);
        if (!Present.contains(Upper)) {
            Present.insert(Upper);
            Missing.append(Pick);
        }
    }
    return Missing;
}

QStringList Selected_Leaves(const QTreeWidget *Tree)
{
    QStringList Leaves;
    // The cast is there only because the iterator takes a non-const tree; nothing is changed.
    for (QTreeWidgetItemIterator It(const_cast<QTreeWidget *>(Tree), QTreeWidgetItemIterator::Selected); *It; ++It) {
        const QTreeWidgetItem *Item = *It;
        // Only items on the third level, below a parser and a language, count; a selected parser
        // or language adds nothing.
        if (Item->childCount() == 0 && Item->parent() && Item->parent()->parent())
            Leaves.append(Item->text(0));
    }
    return Leaves;
}

void Fill_Parser_Tree(QTreeWidget *Tree, bool Keywords)
{
    Tree->clear();
    // The tree has three levels: parser, language, then keywords or extensions, as Keywords
    // chooses.
    for (const TParser &Parser : Parsers) {
        auto *Top = new QTreeWidgetItem(Tree, {Parser.Name});
        for (const TLanguage &Language : Parser.Languages) {
            auto *Node = new QTreeWidgetItem(Top, {Language.Name});
            for (const QString &Leaf : Keywords ? Language.Keywords : Language.Extensions)
                new QTreeWidgetItem(Node, {Leaf});
        }
    }
    // The first parser is expanded so its languages show at once.
    if (Tree->topLevelItemCount() > 0)
        Tree->topLevelItem(0)->setExpanded(true);
}

namespace {
// Keywords, extensions and language names are code: each reads left to right on its own, while
// the tree mirrors with its window (expanders at the start edge).
class TCode_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &Value, const QLocale &Locale) const override
    {
        return Ltr_Isolate(QStyledItemDelegate::displayText(Value, Locale));
    }
};
}

void Localize_Picker(QDialog *Form)
{
    Form->setLayoutDirection(Localization.Is_Rtl ? Qt::RightToLeft : Qt::LeftToRight);
}

QTreeWidget *Make_Picker_Tree(QWidget *Owner)
{
    auto *Tree = new QTreeWidget(Owner);
    Tree->setObjectName(QStringLiteral("trv"));
    Tree->setHeaderHidden(true);
    // Extended selection lets several leaves, across languages, be added at once.
    Tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree->setItemDelegate(new TCode_Delegate(Tree));
    return Tree;
}

Tfrm_Keywords_Select::Tfrm_Keywords_Select(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Keywords_Select"));
    resize(320, 460);
    auto *Layout = new QVBoxLayout(this);
    pnl_Keywords = new QLabel(this);
    trv = Make_Picker_Tree(this);
    lbl_Doubl = new QLabel(this);
    bt_Close = new QPushButton(this);
    bt_Close->setAutoDefault(false);
    Layout->addWidget(pnl_Keywords);
    Layout->addWidget(trv, 1);
    Layout->addWidget(lbl_Doubl);
    Layout->addWidget(bt_Close, 0, Qt::AlignRight);
    // A double click adds every selected leaf, not only the one clicked.
    connect(trv, &QTreeWidget::itemDoubleClicked, this, [this] { Add_Selected(); });
    connect(bt_Close, &QPushButton::clicked, this, &QDialog::close);
    trv->installEventFilter(this);
}

void Tfrm_Keywords_Select::Show()
{
    // The tree is filled again on each showing, so it follows the current parser list.
    Fill_Tree();
    Localize();
    show();
    raise();
    // Opened by a command, the picker takes the keyboard, and a screen reader says it.
    activateWindow();
}

void Tfrm_Keywords_Select::Fill_Tree() { Fill_Parser_Tree(trv, true); }

void Tfrm_Keywords_Select::Add_Selected()
{
    // Without a target box there is nowhere to add, and the selection is ignored.
    if (!Target_Memo)
        return;
    // Each pick goes in at once, so a second selected node sees the first one already there.
    for (const QString &Pick : Picks_Not_Present(Target_Memo->toPlainText(), Selected_Leaves(trv))) {
        // The text is read again for each pick. A line break is added only when the text is not
        // empty and has none at its end, so "a" with picks "b" and "c" becomes "a\nb\nc".
        QString Text = Target_Memo->toPlainText();
        if (!Text.isEmpty() && !Text.endsWith(u'\n'))
            Text += u'\n';
        Target_Memo->setPlainText(Text + Pick);
    }
}

void Tfrm_Keywords_Select::Localize()
{
    Localize_Picker(this);
    setWindowTitle(Local_Text(QStringLiteral("Select Source Keywords")));
    trv->setAccessibleName(windowTitle());
    pnl_Keywords->setText(u' ' + Local_Text(QStringLiteral("Keywords by language")) + u':');
    lbl_Doubl->setText(u' ' + Local_Text(QStringLiteral("Double click selected keywords to add")));
    bt_Close->setText(Local_Text(QStringLiteral("Close")));
}

bool Tfrm_Keywords_Select::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == trv && Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent *>(Event)->key();
        // Enter in the tree adds the selection; consuming the key keeps the dialog from handling
        // it as well.
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Add_Selected();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
