// The font dialog: search-as-you-type over the faces, size list, scripts and sample.
#include "controls/frm_font_dialog.h"

#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "foundation/ui/form_utils.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

Tfrm_Font_Dialog *frm_Font_Dialog = nullptr;

namespace {
// One row height shared by the delegate and by the page size in Font_Find_Key; the two must agree
// for PageUp and PageDown to move one visible page.
constexpr int Font_Item_Height = 22;

Tfrm_Font_Dialog::TExecute_Hook &Execute_Hook()
{
    // Function-local static: it is empty until Set_Execute_Hook fills it, and every dialog shares
    // it.
    static Tfrm_Font_Dialog::TExecute_Hook hook;
    return hook;
}

// Draws each face name in its own face, at a fixed row height.
class TFont_Name_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *Option, const QModelIndex &Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        // Each row's font families are set to its own display text, so every face name is drawn in
        // that face.
        Option->font.setFamilies({Index.data(Qt::DisplayRole).toString()});
    }
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        // Every row is the same height, which setUniformItemSizes lets the list rely on.
        return {QStyledItemDelegate::sizeHint(Option, Index).width(), Font_Item_Height};
    }
};

// Keys the dialog itself needs wherever the focus is: moving the focus, OK and Cancel.
bool Is_Dialog_Key(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || key == Qt::Key_Return ||
           key == Qt::Key_Enter;
}

bool Is_Key_Event(const QEvent *event)
{
    // Releases count too, so the filters swallow a key's release along with its press.
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}
}

Tfrm_Font_Dialog::Tfrm_Font_Dialog(QWidget *Owner) : QDialog(Owner)
{
    setWindowTitle(QStringLiteral("Font"));
    setSizeGripEnabled(true);
    setMinimumSize(450, 363);
    resize(547, 397);

    auto *left = new QWidget;
    left->setMinimumWidth(200);
    left->setMaximumWidth(400);
    lbl_Font = new QLabel(QStringLiteral("Font:"));
    txt_Font_Find = new QLineEdit;
    lst_Font_Name = new QListWidget;
    lbl_Font->setBuddy(txt_Font_Find);
    QFont list_font = lst_Font_Name->font();
    list_font.setPixelSize(13);
    lst_Font_Name->setFont(list_font);
    lst_Font_Name->setItemDelegate(new TFont_Name_Delegate(lst_Font_Name));
    lst_Font_Name->setUniformItemSizes(true);
    auto *left_layout = new QVBoxLayout(left);
    left_layout->setContentsMargins(0, 0, 0, 0);
    left_layout->addWidget(lbl_Font);
    left_layout->addWidget(txt_Font_Find);
    left_layout->addWidget(lst_Font_Name, 1);

    lbl_Size = new QLabel(QStringLiteral("Size:"));
    txt_Size = new QLineEdit;
    // Digits only, and the empty text is accepted too, so the size box may be blank while the user
    // retypes it.
    txt_Size->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txt_Size));
    lst_Size = new QListWidget;
    lbl_Size->setBuddy(txt_Size);
    lst_Size->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"});
    auto *size_column = new QVBoxLayout;
    size_column->addWidget(lbl_Size);
    size_column->addWidget(txt_Size);
    size_column->addWidget(lst_Size, 1);
    auto *size_box = new QWidget;
    size_box->setLayout(size_column);
    size_box->setFixedWidth(70);
    size_column->setContentsMargins(0, 0, 0, 0);

    grb_Sample = new QGroupBox(QStringLiteral("Sample:"));
    txt_Sample = new TZelRichEdit;
    txt_Sample->setToolTip(QStringLiteral("Type test as a sample"));
    auto *sample_layout = new QVBoxLayout(grb_Sample);
    sample_layout->addWidget(txt_Sample);

    lbl_Script = new QLabel(QStringLiteral("Script:"));
    cmb_Charset = new QComboBox;
    lbl_Script->setBuddy(cmb_Charset);
    cmb_Charset->setMinimumWidth(150);

    bt_Ok = new QPushButton(QStringLiteral("&Ok"));
    bt_Ok->setDefault(true);
    bt_Cancel = new QPushButton(QStringLiteral("&Cancel"));
    bt_Apply = new QPushButton(QStringLiteral("&Apply"));

    auto *right = new QWidget;
    auto *right_layout = new QVBoxLayout(right);
    right_layout->setContentsMargins(0, 0, 0, 0);
    auto *upper = new QHBoxLayout;
    upper->addWidget(size_box);
    upper->addWidget(grb_Sample, 1);
    right_layout->addLayout(upper, 1);
    auto *script_row = new QHBoxLayout;
    script_row->addWidget(lbl_Script);
    script_row->addWidget(cmb_Charset);
    script_row->addStretch(1);
    right_layout->addLayout(script_row);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_Ok);
    buttons->addWidget(bt_Cancel);
    buttons->addWidget(bt_Apply);
    right_layout->addLayout(buttons);

    spl_Main = new QSplitter(Qt::Horizontal);
    spl_Main->addWidget(left);
    spl_Main->addWidget(right);
    spl_Main->setStretchFactor(1, 1);
    // 250 and 297 add up to the dialog's initial width of 547; stretch factor 1 gives any later
    // extra width to the right side.
    spl_Main->setSizes({250, 297});
    spl_Main->setChildrenCollapsible(false);
    auto *form_layout = new QVBoxLayout(this);
    form_layout->addWidget(spl_Main);

    connect(lst_Font_Name, &QListWidget::clicked, this, [this] { lst_Font_NameClick(); });
    connect(txt_Font_Find, &QLineEdit::textChanged, this, [this] { txt_Font_FindChange(); });
    connect(lst_Size, &QListWidget::clicked, this, [this] { lst_SizeClick(); });
    connect(txt_Size, &QLineEdit::textChanged, this, [this] { txt_SizeChange(); });
    connect(cmb_Charset, &QComboBox::activated, this, [this] { cmb_CharsetClick(); });
    connect(bt_Ok, &QPushButton::clicked, this, [this] { bt_OkClick(); });
    connect(bt_Cancel, &QPushButton::clicked, this, [this] { bt_CancelClick(); });
    connect(bt_Apply, &QPushButton::clicked, this, [this] { bt_ApplyClick(); });
    // Key events of these three widgets are routed through eventFilter before the widgets see
    // them.
    txt_Font_Find->installEventFilter(this);
    lst_Font_Name->installEventFilter(this);
    cmb_Charset->installEventFilter(this);
}

Tfrm_Font_Dialog::TExecute_Hook Tfrm_Font_Dialog::Set_Execute_Hook(TExecute_Hook Hook)
{
    // Returns the previous hook so the caller can put it back later.
    return std::exchange(Execute_Hook(), std::move(Hook));
}

bool Tfrm_Font_Dialog::Execute()
{
    txt_Sample->SetText(Sample_Text.isEmpty() ? QStringLiteral("AaBbZzXx 01239") : Sample_Text);
    // FResult is reset so that only OK sets it. With a hook installed, no window is shown and the
    // hook's answer is the result.
    FResult = false;
    if (Execute_Hook())
        return Execute_Hook()(*this);
    exec();
    return FResult;
}

void Tfrm_Font_Dialog::Localize()
{
    // The language's orientation is compared trimmed and upper-cased, so " rtl " also mirrors the
    // dialog.
    const bool rtl =
        QelUtil::Upper_Text(QelUtil::Trim_Text(Localization.Target_Language.Orientation)) == QLatin1String("RTL");
    setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    QelUtil::Keep_Splitters_Inside(this);
    setWindowTitle(Local_Text(QStringLiteral("Font")));
    lbl_Font->setText(Local_Text(QStringLiteral("Font:")));
    lbl_Size->setText(Local_Text(QStringLiteral("Size:")));
    // Each list is named by the label over its search field, in the interface language.
    for (auto [List, Label] : {std::pair{lst_Font_Name, lbl_Font}, std::pair{lst_Size, lbl_Size}}) {
        // The accessible name is the label's localized text without its trailing colon: "Font:"
        // gives "Font".
        QString Name = Label->text().trimmed();
        if (Name.endsWith(u':'))
            Name.chop(1);
        List->setAccessibleName(Name);
    }
    grb_Sample->setTitle(Local_Text(QStringLiteral("Sample:")));
    txt_Sample->setToolTip(Local_Text(QStringLiteral("Type test as a sample")));
    lbl_Script->setText(Local_Text(QStringLiteral("Script:")));
    bt_Ok->setText(Local_Text(QStringLiteral("&Ok")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    bt_Apply->setText(Local_Text(QStringLiteral("&Apply")));
}

void Tfrm_Font_Dialog::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Spontaneous shows, such as the window system restoring the window, do not reload the lists
    // or discard the user's edits.
    if (!Event->spontaneous())
        FormShow();
}

void Tfrm_Font_Dialog::FormShow()
{
    Localize();
    // The faces are reloaded on each show. Row 0 and its scripts are chosen first, so the script
    // box is filled even when Font.Name is not found.
    lst_Font_Name->clear();
    lst_Font_Name->addItems(Font_Catalog().Families());
    if (lst_Font_Name->count() > 0) {
        lst_Font_Name->setCurrentRow(0);
        Load_Scripts();
    }

    int row = -1;
    for (int i = 0; i < lst_Font_Name->count() && row < 0; ++i)
        if (lst_Font_Name->item(i)->text().compare(Font.Name, Qt::CaseInsensitive) == 0)
            row = i;
    // If Font.Name is not installed, row -1 leaves the list with no current face.
    lst_Font_Name->setCurrentRow(row);
    if (row >= 0)
        lst_Font_Name->scrollToItem(lst_Font_Name->item(row), QAbstractItemView::PositionAtCenter);
    // FUpdating makes txt_Font_FindChange ignore the text set below, so no search or completion
    // runs. It stays set until a key clears it.
    FUpdating = true;
    txt_Font_Find->setText(Font.Name);
    txt_Font_Find->selectAll();
    txt_Size->setText(QString::number(Font.Size));
    // A face that is not installed has no scripts to offer.
    if (row < 0)
        cmb_Charset->clear();
    // With no current row Load_Scripts returns at once, so after the clear above a face that is
    // not installed shows no scripts.
    Load_Scripts();
    const int script = cmb_Charset->findData(Font.Charset);
    if (script >= 0)
        cmb_Charset->setCurrentIndex(script);
    // The sample starts from Font, then Update_Sample overwrites each part the controls have a
    // value for.
    FSample = Font;
    Update_Sample();
}

void Tfrm_Font_Dialog::Load_Scripts()
{
    QListWidgetItem *item = lst_Font_Name->currentItem();
    // Nothing is selected, so the script box keeps its current contents.
    if (!item || lst_Font_Name->currentRow() < 0)
        return;
    cmb_Charset->clear();
    for (const TCharset_Item &script : Fill_Charsets(item->text()))
        cmb_Charset->addItem(script.Display, script.Charset);
    if (cmb_Charset->count() > 0)
        cmb_Charset->setCurrentIndex(0);
}

void Tfrm_Font_Dialog::Update_Sample()
{
    // Each part is taken only when its control has a value, so a missing face, a blank size or no
    // script leaves the previous one.
    if (lst_Font_Name->currentRow() >= 0)
        FSample.Name = lst_Font_Name->currentItem()->text();
    if (!QelUtil::Is_Blank(txt_Size->text())) {
        // A size of 0 would fall back to the default size; the previous one stays instead.
        const int size = QelUtil::Str_To_Int_Def(txt_Size->text());
        if (size > 0)
            FSample.Size = size;
    }
    if (cmb_Charset->currentIndex() >= 0)
        FSample.Charset = cmb_Charset->currentData().toInt();
    txt_Sample->setFont(FSample.To_QFont(font()));
}

void Tfrm_Font_Dialog::lst_Font_NameClick()
{
    Load_Scripts();
    Update_Sample();
    QListWidgetItem *item = lst_Font_Name->currentItem();
    if (!item)
        return;
    // The face name is copied into the search box without setting off a search, then selected
    // whole so the next letter typed replaces it.
    FUpdating = true;
    txt_Font_Find->setText(item->text());
    txt_Font_Find->end(false);
    txt_Font_Find->selectAll();
}

void Tfrm_Font_Dialog::Select_Font_Row(int Row)
{
    // Rows out of range are ignored. In an empty list a Down key asks for min(row + 1, -1) = -1,
    // and nothing happens.
    if (Row < 0 || Row >= lst_Font_Name->count())
        return;
    lst_Font_Name->setCurrentRow(Row);
    lst_Font_NameClick();
}

void Tfrm_Font_Dialog::txt_Font_FindChange()
{
    if (FUpdating)
        return;
    QString typed = txt_Font_Find->text();
    // The completed tail is selected, so only the text before the selection counts as typed. With
    // "Arial" shown and "ial" selected, the key is "AR".
    if (txt_Font_Find->hasSelectedText())
        typed = typed.left(txt_Font_Find->selectionStart());
    const QString key = QelUtil::Upper_Text(typed);
    int found = -1;
    // The first face in list order whose upper-cased name starts with the key is taken.
    for (int i = 0; i < lst_Font_Name->count() && found < 0; ++i)
        if (QelUtil::Upper_Text(lst_Font_Name->item(i)->text()).startsWith(key))
            found = i;
    // With no match, the list and the box stay as they are.
    if (found < 0)
        return;

    lst_Font_Name->setCurrentRow(found);
    lst_Font_Name->scrollToItem(lst_Font_Name->item(found));
    // The scripts and the sample follow the face found, as after a click.
    Load_Scripts();
    Update_Sample();
    // Set before the early return below as well: after Backspace or Delete, later edits are
    // ignored until a key other than those clears the flag in Font_Find_Key.
    FUpdating = true;
    if (FDeleting)
        return;  // the box stays as typed until a key other than Backspace or Delete
    const QString name = lst_Font_Name->item(found)->text();
    txt_Font_Find->setText(name);
    // From "Ar" typed and "Arial" found, the selection starts at 2 and covers 3 letters ("ial"),
    // so the next letter replaces the tail.
    txt_Font_Find->setSelection(int(typed.size()), int(name.size() - typed.size()));
    FUpdating = false;
}

bool Tfrm_Font_Dialog::Font_Find_Key(int Key)
{
    const int count = lst_Font_Name->count();
    const int row = lst_Font_Name->currentRow();
    // A page is the number of 22-pixel rows that fit in the viewport, and at least 1: a viewport
    // 220 high gives 10.
    const int page = qMax(1, lst_Font_Name->viewport()->height() / Font_Item_Height);
    switch (Key) {
    // Arrow and page keys are consumed here and move the face list instead of the caret. Up from
    // row -1 selects row 0.
    case Qt::Key_Down:
        Select_Font_Row(qMin(row + 1, count - 1));
        return true;
    case Qt::Key_Up:
        Select_Font_Row(qMax(row - 1, 0));
        return true;
    case Qt::Key_PageDown:
        Select_Font_Row(qMin(row + page, count - 1));
        return true;
    case Qt::Key_PageUp:
        Select_Font_Row(qMax(row - page, 0));
        return true;
    // The key still reaches the box and deletes there; the search that follows selects a face but
    // does not complete the text.
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        FDeleting = true;
        return false;
    default:
        // Any other key clears both flags, so the text change it causes is searched and completed.
        FDeleting = false;
        FUpdating = false;
        return false;
    }
}

bool Tfrm_Font_Dialog::Font_List_Key(QKeyEvent *Event)
{
    // Tab, Escape, Return and Enter pass on so the focus can move and OK or Cancel still work.
    if (Is_Dialog_Key(Event->key()))
        return false;
    // Only printable text goes to the search box: an arrow or a function key adds nothing.
    if (Event->type() == QEvent::KeyPress && !Event->text().isEmpty() && Event->text().at(0).isPrint()) {
        // A printable key moves the focus to the search box and starts a new search from that one
        // letter. Every other key event, arrows included, is swallowed, so the list does not move
        // by itself.
        txt_Font_Find->setFocus();
        FDeleting = false;
        FUpdating = false;
        txt_Font_Find->setText(Event->text());
    }
    return true;
}

bool Tfrm_Font_Dialog::eventFilter(QObject *Watched, QEvent *Event)
{
    // Only presses are filtered here; a true result keeps the key from the line edit.
    if (Watched == txt_Font_Find && Event->type() == QEvent::KeyPress)
        return Font_Find_Key(static_cast<QKeyEvent *>(Event)->key());
    if (Watched == lst_Font_Name && Is_Key_Event(Event))
        return Font_List_Key(static_cast<QKeyEvent *>(Event));
    // The script is chosen with the mouse.
    if (Watched == cmb_Charset && Is_Key_Event(Event))
        return !Is_Dialog_Key(static_cast<QKeyEvent *>(Event)->key());
    return QDialog::eventFilter(Watched, Event);
}

void Tfrm_Font_Dialog::lst_SizeClick()
{
    QListWidgetItem *item = lst_Size->currentItem();
    if (!item)
        return;
    // Setting the text also fires txt_SizeChange, which selects the matching row and refreshes the
    // sample before the call below.
    txt_Size->setText(item->text());
    txt_Size->end(false);
    txt_Size->selectAll();
    Update_Sample();
}

void Tfrm_Font_Dialog::txt_SizeChange()
{
    // An exact match selects its row: "14" selects 14, while "15" leaves the list with no current
    // row.
    const QList<QListWidgetItem *> same = lst_Size->findItems(txt_Size->text(), Qt::MatchExactly);
    if (same.isEmpty()) {
        lst_Size->clearSelection();
        lst_Size->setCurrentRow(-1);
    } else {
        lst_Size->setCurrentItem(same.first());
    }
    Update_Sample();
}

void Tfrm_Font_Dialog::cmb_CharsetClick() { Update_Sample(); }

void Tfrm_Font_Dialog::Take_Choice()
{
    // Without a selected face or script the old one stays.
    if (lst_Font_Name->currentRow() >= 0)
        Font.Name = lst_Font_Name->currentItem()->text();
    if (cmb_Charset->currentIndex() >= 0)
        Font.Charset = cmb_Charset->currentData().toInt();
    // A size that does not read as above 0 leaves Font.Size unchanged.
    const int size = QelUtil::Str_To_Int_Def(txt_Size->text());
    if (size > 0)
        Font.Size = size;
}

void Tfrm_Font_Dialog::bt_OkClick()
{
    Take_Choice();
    // Set before accept, so Execute returns true only after OK.
    FResult = true;
    accept();
}

void Tfrm_Font_Dialog::bt_ApplyClick()
{
    // Without an On_Apply handler, Apply does nothing, and Font keeps its value.
    if (!On_Apply)
        return;
    Take_Choice();
    // Font keeps the applied choice, so even after a later Cancel the caller reads it from Font.
    On_Apply(Font);
}

void Tfrm_Font_Dialog::bt_CancelClick()
{
    // Cancel does not roll Font back; it only makes Execute return false.
    FResult = false;
    reject();
}
