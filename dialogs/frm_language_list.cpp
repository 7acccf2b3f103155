// The language picker window.
#include "dialogs/frm_language_list.h"

#include "dialogs/language_list.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"

#include <QDir>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {
// Each code and plural node remembers its key, so the details are read by name.
constexpr int Key_Role = Qt::UserRole + 1;
// The root and each language node keep their English name: the node shows it in the interface
// language, and callers get and give the English one.
constexpr int English_Role = Qt::UserRole + 2;

// A code or plural node stores no English_Role data, so for such a node this yields an empty
// string.
QString English_Of(const QTreeWidgetItem *Node) { return Node->data(0, English_Role).toString(); }

// A node's text in the interface language. The root is the list file's top node, which is named
// "languages" in some letter case.
QString Shown_Text(const QTreeWidgetItem *Node)
{
    // The root has no parent, so it always shows the localized "languages" and ignores the
    // Root_Name stored on it. Each language node is named through Lang_List from its English name.
    // Calling this again after a language switch renames the node in place.
    return Node->parent() ? Lang_List.Local_Name(English_Of(Node)) : Local_Text(QStringLiteral("languages"));
}

// Rows tall enough for the ink of their text: Arabic letters come from another face, whose line is
// lower than the view's and whose marks rise above it.
class TInk_Row_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only the height is raised. The width stays as the base delegate computes it.
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
        // Never lower than the view's own line, and with 2 pixels above and below the ink.
        const QFontMetrics FM(Option.font);
        // tightBoundingRect measures the drawn glyphs rather than the font's line. That is how
        // marks rising above the line are counted.
        const int Ink = FM.tightBoundingRect(Index.data(Qt::DisplayRole).toString()).height();
        // For example, with a base hint of 16, a view line of 17 and ink 18 pixels tall, the row
        // becomes max(16, 17, 22) = 22.
        Size.setHeight(std::max({Size.height(), FM.height(), Ink + 4}));
        return Size;
    }
};

// Looks only at the direct children of Language and takes the one tagged with Key under Key_Role.
// A field missing from the list file has no child, so the result is then an empty string.
QString Key_Text(QTreeWidgetItem *Language, const QString &Key)
{
    for (int I = 0; I < Language->childCount(); ++I)
        if (Language->child(I)->data(0, Key_Role).toString() == Key)
            return Language->child(I)->text(0);
    return QString();
}

}  // namespace

// The details are cleared and Localize runs only after every widget exists. Both calls touch the
// labels, fields and buttons built here.
Tfrm_Language_List::Tfrm_Language_List(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Language_List"));
    // Qt::Tool makes this a tool window.
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    resize(420, 520);

    pnl_Tool = Named(new QWidget(this), "pnl_Tool");
    lbl_Find = Named(new QLabel(pnl_Tool), "lbl_Find");
    txt_Find = Named(new QLineEdit(pnl_Tool), "txt_Find");
    lbl_Find->setBuddy(txt_Find);
    auto *Tool = new QHBoxLayout(pnl_Tool);
    Tool->setContentsMargins(6, 6, 6, 6);
    Tool->addWidget(lbl_Find);
    Tool->addWidget(txt_Find, 1);

    trv = Named(new QTreeWidget(this), "trv");
    trv->setHeaderHidden(true);
    trv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trv->setIndentation(19);
    // Mouse tracking lets the tree follow the pointer as it moves, not only on clicks.
    trv->setMouseTracking(true);  // hot tracking
    trv->setItemDelegate(new TInk_Row_Delegate(trv));

    pnl_Butt = Named(new QWidget(this), "pnl_Butt");
    pnl_Butt->setAutoFillBackground(true);
    QPalette White = pnl_Butt->palette();
    White.setColor(QPalette::Window, Qt::white);
    pnl_Butt->setPalette(White);
    lbl_Language_Name = Named(new QLabel(pnl_Butt), "lbl_Language_Name");
    lbl_Iso_1 = Named(new QLabel(pnl_Butt), "lbl_Iso_1");
    lbl_Iso_2 = Named(new QLabel(pnl_Butt), "lbl_Iso_2");
    lbl_Plural_Forms = Named(new QLabel(pnl_Butt), "lbl_Plural_Forms");
    txt_Lang_Name = Named(new QLineEdit(pnl_Butt), "txt_Lang_Name");
    txt_Code1 = Named(new QLineEdit(pnl_Butt), "txt_Code1");
    txt_Code2 = Named(new QLineEdit(pnl_Butt), "txt_Code2");
    txt_Plural = Named(new QPlainTextEdit(pnl_Butt), "txt_Plural");
    for (QLineEdit *E : {txt_Lang_Name, txt_Code1, txt_Code2})
        E->setReadOnly(true);
    txt_Plural->setReadOnly(true);
    txt_Plural->setFixedHeight(48);
    lbl_Language_Name->setBuddy(txt_Lang_Name);
    lbl_Iso_1->setBuddy(txt_Code1);
    lbl_Iso_2->setBuddy(txt_Code2);
    lbl_Plural_Forms->setBuddy(txt_Plural);
    // Codes and plural expressions read left to right in any interface.
    for (QWidget *W : std::initializer_list<QWidget *>{txt_Code1, txt_Code2, txt_Plural})
        W->setLayoutDirection(Qt::LeftToRight);
    chk_Use_Older_Code = Named(new QCheckBox(pnl_Butt), "chk_Use_Older_Code");
    lbl_Default = Named(new QLabel(pnl_Butt), "lbl_Default");
    bt_Select = Named(new QPushButton(pnl_Butt), "bt_Select");
    bt_Close = Named(new QPushButton(pnl_Butt), "bt_Close");
    bt_Select->setDefault(true);

    auto *Details = new QGridLayout(pnl_Butt);
    Details->addWidget(lbl_Language_Name, 0, 0);
    Details->addWidget(txt_Lang_Name, 0, 1, 1, 3);
    Details->addWidget(lbl_Iso_1, 1, 0);
    Details->addWidget(txt_Code1, 1, 1);
    auto *Older = new QHBoxLayout();
    Older->addWidget(chk_Use_Older_Code);
    Older->addWidget(lbl_Default);
    Older->addStretch(1);
    Details->addLayout(Older, 1, 2, 1, 2);
    Details->addWidget(lbl_Iso_2, 2, 0);
    Details->addWidget(txt_Code2, 2, 1);
    Details->addWidget(lbl_Plural_Forms, 3, 0);
    Details->addWidget(txt_Plural, 3, 1, 1, 3);
    auto *Buttons = new QHBoxLayout();
    Buttons->addStretch(1);
    Buttons->addWidget(bt_Select);
    Buttons->addWidget(bt_Close);
    Details->addLayout(Buttons, 4, 0, 1, 4);

    auto *Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);
    Main->addWidget(pnl_Tool);
    Main->addWidget(trv, 1);
    Main->addWidget(pnl_Butt);

    // Only the new current item is passed on. The previous one is not needed, because trvChange
    // rebuilds Selection from scratch.
    connect(trv, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *Node) { trvChange(Node); });
    connect(txt_Find, &QLineEdit::textEdited, this, [this] { txt_FindChange(); });
    // bt_Select is the default button, so without this filter Enter in the find box would select
    // and close the dialog.
    txt_Find->installEventFilter(this);
    connect(bt_Select, &QPushButton::clicked, this, [this] { bt_SelectClick(); });
    connect(bt_Close, &QPushButton::clicked, this, [this] { bt_CloseClick(); });
    connect(chk_Use_Older_Code, &QCheckBox::clicked, this, [this] { chk_Use_Older_CodeClick(); });
    // With no node, the detail fields start empty and Select and the older-code box start
    // disabled.
    trvChange(nullptr);
    Localize();
}

// Show opens the window without blocking. ShowModal below runs it through uDialogs::Exec_Modal
// instead.
void Tfrm_Language_List::Show() { show(); }

int Tfrm_Language_List::ShowModal() { return uDialogs::Exec_Modal(this); }

void Tfrm_Language_List::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // FormShow runs on every showing, not only the first.
    FormShow();
}

void Tfrm_Language_List::FormShow()
{
    Localize();
    // Cleared on each showing, so a selection made in an earlier session is not read as a new one.
    Selected = false;
    // The list is read on the first showing, unless a caller has already loaded it.
    if (!Loaded)
        Load_Languages();
    trv->setFocus();
}

void Tfrm_Language_List::Localize()
{
    // The window follows the target language's orientation. The code and plural fields stay left
    // to right, as set in the constructor.
    setLayoutDirection(Localization.Target_Language.Orientation == QLatin1String("rtl") ? Qt::RightToLeft
                                                                                        : Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Language List")));
    trv->setAccessibleName(windowTitle());
    lbl_Find->setText(Local_Text(QStringLiteral("Find")) + u':');
    txt_Find->setToolTip(Local_Text(QStringLiteral("Type text to find")));
    lbl_Language_Name->setText(Local_Text(QStringLiteral("Language name")) + u':');
    lbl_Iso_1->setText(u' ' + Local_Text(QStringLiteral("ISO 639-1 code")) + u':');
    lbl_Iso_2->setText(u' ' + Local_Text(QStringLiteral("ISO 639-2 code")) + u':');
    lbl_Plural_Forms->setText(Local_Text(QStringLiteral("Plural forms")) + u':');
    lbl_Default->setText(Local_Text(QStringLiteral("Default")));
    const QString Older_Hint = Local_Text(QStringLiteral("Use ISO 639-1 code (older) when select"));
    chk_Use_Older_Code->setToolTip(Older_Hint);
    chk_Use_Older_Code->setAccessibleName(Older_Hint);
    lbl_Default->setToolTip(Older_Hint);
    bt_Select->setText(Local_Text(QStringLiteral("Select and close")));
    bt_Close->setText(Local_Text(QStringLiteral("&Cancel")));
    // The root exists only after a successful load. The tree's signals are blocked while every
    // node is renamed. trvChange is then called directly, because the language name field is
    // localized too.
    if (QTreeWidgetItem *Root = trv->topLevelItem(0)) {
        const QSignalBlocker Quiet(trv);
        Root->setText(0, Shown_Text(Root));
        for (int I = 0; I < Root->childCount(); ++I)
            Root->child(I)->setText(0, Shown_Text(Root->child(I)));
        trvChange(trv->currentItem());
    }
}

void Tfrm_Language_List::Load_Languages()
{
    // Cleared first: if the read fails, the early returns leave Loaded false, so the next showing
    // tries to read the file again.
    Loaded = false;
    const QString Path = Foundation::Get_App_Path() + QStringLiteral("list/iso_langs.sml");
    uLanguage_List::TLanguage_File File;
    // Missing is reported with its path isolated left to right. Not_A_List returns without a
    // message. In both cases the tree keeps what it had.
    switch (uLanguage_List::Read_Language_File(Path, File)) {
    case uLanguage_List::TRead_Result::Missing:
        Show_Info_Bidi(Local_Text(QStringLiteral("File not found")) + u'|' +
                           Ltr_Isolate(QDir::toNativeSeparators(Path)),
                       Localization.Is_Rtl);
        return;
    case uLanguage_List::TRead_Result::Not_A_List:
        return;
    case uLanguage_List::TRead_Result::Read:
        break;
    }
    // The blocker keeps clear() and setCurrentItem from reaching trvChange while the tree is only
    // half built. trvChange runs once, explicitly, at the end.
    const QSignalBlocker Quiet(trv);
    trv->clear();
    auto *Root = new QTreeWidgetItem(trv);
    Root->setData(0, English_Role, File.Root_Name);
    Root->setText(0, Shown_Text(Root));
    // Member pointers into TLanguage_Entry, paired with the keys that Key_Text and trvChange look
    // up. Their order fixes the order of the children under each language: Code 2, Code 1, Plural.
    const std::pair<std::optional<QString> uLanguage_List::TLanguage_Entry::*, const char *> Keys[] = {
        {&uLanguage_List::TLanguage_Entry::Code2, "Code 2"},
        {&uLanguage_List::TLanguage_Entry::Code1, "Code 1"},
        {&uLanguage_List::TLanguage_Entry::Plural, "Plural"}};
    for (const uLanguage_List::TLanguage_Entry &Language : File.Languages) {
        auto *Node = new QTreeWidgetItem(Root);
        Node->setData(0, English_Role, Language.Name);
        Node->setText(0, Shown_Text(Node));
        for (const auto &[Field, Key] : Keys) {
            // An absent optional field gets no child node.
            if (!(Language.*Field))
                continue;
            auto *Child = new QTreeWidgetItem(Node, {*(Language.*Field)});
            Child->setData(0, Key_Role, QLatin1String(Key));
        }
    }
    Root->setExpanded(true);
    // If the file lists no languages, the root becomes current. trvChange then leaves Selection
    // empty and Select disabled.
    QTreeWidgetItem *First = Root->childCount() > 0 ? Root->child(0) : Root;
    trv->setCurrentItem(First);
    trvChange(First);
    Loaded = true;
}

// A pre-order walk over every node, collapsed or not: root, first language, its code and plural
// nodes, next language, and so on.
QList<QTreeWidgetItem *> Tfrm_Language_List::Nodes_In_Order() const
{
    QList<QTreeWidgetItem *> Nodes;
    for (QTreeWidgetItemIterator It(trv); *It; ++It)
        Nodes.append(*It);
    return Nodes;
}

// Language_Text is kept even when it is blank.
void Tfrm_Language_List::Set_Language(const QString &Text)
{
    Language_Text = Text;
    if (Text.trimmed().isEmpty())
        return;
    for (QTreeWidgetItem *Node : Nodes_In_Order()) {
        // A code node can match by its text. For example, Text "fr" selects a code node reading
        // "fr", and trvChange then fills Selection from that node's language. The isValid test
        // keeps code nodes out of the English-name comparison.
        if (Node->text(0) == Text || (Node->data(0, English_Role).isValid() && English_Of(Node) == Text)) {
            trv->setCurrentItem(Node);
            // The hit is scrolled to the top so that its code and plural children can show below
            // it.
            trv->scrollToItem(Node, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void Tfrm_Language_List::trvChange(QTreeWidgetItem *Node)
{
    // Reset first, so a null node or the root leaves every field empty.
    Selection = TLanguag_Iso();
    if (Node && Node != trv->topLevelItem(0)) {
        // A code or plural node stands for its language.
        QTreeWidgetItem *Language = Node->data(0, Key_Role).isValid() ? Node->parent() : Node;
        Selection.Name = English_Of(Language);
        Selection.Code2 = Key_Text(Language, QStringLiteral("Code 2"));
        Selection.Code1 = Key_Text(Language, QStringLiteral("Code 1"));
        Selection.Plural = Key_Text(Language, QStringLiteral("Plural"));
    }
    txt_Lang_Name->setText(Node && !Selection.Name.isEmpty() ? Lang_List.Local_Name(Selection.Name) : QString());
    txt_Code2->setText(Selection.Code2);
    txt_Code1->setText(Selection.Code1);
    txt_Plural->setPlainText(Selection.Plural);
    // The older code can be chosen only when the language has a non-blank Code 1. Select works
    // only once some language is current.
    chk_Use_Older_Code->setEnabled(!Selection.Code1.trimmed().isEmpty());
    bt_Select->setEnabled(!Selection.Name.isEmpty());
}

// Texts runs parallel to Nodes, so a hit index from Find_Node is also an index into Nodes.
void Tfrm_Language_List::Find_Language_Node(const QString &Text, bool From_Next)
{
    const QList<QTreeWidgetItem *> Nodes = Nodes_In_Order();
    QStringList Texts;
    Texts.reserve(Nodes.size());
    // A language is found by the name it shows and by its English name.
    for (const QTreeWidgetItem *Node : Nodes)
        Texts.append(Node->parent() && !Node->data(0, Key_Role).isValid() && English_Of(Node) != Node->text(0)
                         ? Node->text(0) + u'\n' + English_Of(Node)
                         : Node->text(0));
    // Now is -1 when no node is current.
    const qint64 Now = Nodes.indexOf(trv->currentItem());
    const qint64 Hit = uLanguage_List::Find_Node(Texts, Now, Text, From_Next);
    // A negative Hit means nothing matched, and the current node is then left where it is.
    if (Hit >= 0 && Hit != Now)
        trv->setCurrentItem(Nodes.at(Hit));
}

// textEdited fires only on the user's edits, not on a programmatic setText.
void Tfrm_Language_List::txt_FindChange() { Find_Language_Node(txt_Find->text(), false); }

bool Tfrm_Language_List::eventFilter(QObject *Watched, QEvent *Event)
{
    // Enter in the find box moves on to the next hit and never closes the dialog.
    if (Watched == txt_Find && Event->type() == QEvent::KeyPress) {
        // This catches both Return on the main keyboard and Enter on the keypad.
        const int Key = static_cast<QKeyEvent *>(Event)->key();
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Find_Language_Node(txt_Find->text(), true);
            // Returning true swallows the key, so the default button never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void Tfrm_Language_List::bt_SelectClick()
{
    // Set before accept(), so the caller reads true once the modal run returns.
    Selected = true;
    accept();
}

void Tfrm_Language_List::bt_CloseClick()
{
    Selected = false;
    reject();
}

// Mirrors the box on each click. Neither the flag nor the box is reset when the window is shown
// again.
void Tfrm_Language_List::chk_Use_Older_CodeClick() { Use_Older_Code = chk_Use_Older_Code->isChecked(); }
