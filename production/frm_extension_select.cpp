// The extension picker.
#include "production/frm_extension_select.h"

#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "foundation/ui/form_utils.h"
#include "production/frm_keywords_select.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The dialog owns its widgets through Qt parenting. A double-click on the tree adds the selected
// leaves, and so does Return or Enter through the event filter installed on the tree. Close
// accepts the dialog.
Tfrm_Extension_Select::Tfrm_Extension_Select(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Extension_Select"));
    resize(300, 420);
    auto *Layout = new QVBoxLayout(this);
    lbl_Ext = new QLabel(this);
    trv = Make_Picker_Tree(this);
    bt_Close = new QPushButton(this);
    bt_Close->setAutoDefault(false);
    Layout->addWidget(lbl_Ext);
    Layout->addWidget(trv, 1);
    Layout->addWidget(bt_Close, 0, Qt::AlignRight);
    connect(trv, &QTreeWidget::itemDoubleClicked, this, [this] { Add_Selected(); });
    connect(bt_Close, &QPushButton::clicked, this, &QDialog::accept);
    // The filter is needed because a key press on the tree would otherwise go to the tree and the
    // dialog, and would never add the picks.
    trv->installEventFilter(this);
}

// The tree is filled again and localized on each showing, so a changed parser list or interface
// language shows up before the modal loop starts.
int Tfrm_Extension_Select::ShowModal()
{
    Fill_Tree();
    Localize();
    return uDialogs::Exec_Modal(this);
}

void Tfrm_Extension_Select::Fill_Tree() { Fill_Parser_Tree(trv, false); }

void Tfrm_Extension_Select::Add_Selected()
{
    // No target box has been set, so there is nothing to add to.
    if (!Target_Memo)
        return;
    // All picks go in together; the same extension of two languages is only checked against the box.
    QStringList Picks;
    for (const QString &Pick : Selected_Leaves(trv))
        if (!Picks_Not_Present(Target_Memo->text(), {Pick}).isEmpty())
            Picks.append(Pick);
    if (Picks.isEmpty())
        return;
    // The trimmed old text and the new picks are joined by single blanks. For example, "cpp h "
    // plus the picks hpp and cc becomes "cpp h hpp cc".
    Target_Memo->setText(uCommon::Trim_Text(Target_Memo->text()) + u' ' + Picks.join(u' '));
}

void Tfrm_Extension_Select::Localize()
{
    Localize_Picker(this);
    setWindowTitle(Local_Text(QStringLiteral("Select source file extension")));
    trv->setAccessibleName(windowTitle());
    lbl_Ext->setText(u' ' + Local_Text(QStringLiteral("Extensions by Language")) + u':');
    bt_Close->setText(Local_Text(QStringLiteral("Close")));
}

bool Tfrm_Extension_Select::eventFilter(QObject *Watched, QEvent *Event)
{
    // Return or Enter on the tree is consumed by returning true. Every other event goes on to the
    // default filter.
    if (Watched == trv && Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent *>(Event)->key();
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Add_Selected();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
