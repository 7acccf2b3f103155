// The recent-files manager.
#include "memory/ui/frm_recent_files_manage.h"

#include "catalog/recent_files.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/main_window_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// True when the loaded target language gives its orientation as "rtl"; Localize turns the window
// right to left on it, while the list stays left to right.
bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }

// isFile is false for a name that does not exist and for a folder, so a folder path counts as
// missing for the grey text, the Open state, the missing-file check and the removal of nonexistent
// entries.
bool File_Exists(const QString &Name) { return QFileInfo(Name).isFile(); }

// Folder first, then the file name raised by a light shadow; a missing file in grey.
class TRecent_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The stored line is cut down to its file name by File_Of and split at the last slash; the
    // folder is drawn first and the name is drawn right after it, at the folder's measured width.
    void paint(QPainter *P, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        const bool Selected = Option.state & QStyle::State_Selected;
        const bool Hot = Option.state & QStyle::State_MouseOver;
        P->fillRect(Option.rect, Selected ? QColor(0xCB, 0xE8, 0xF6) : Hot ? QColor(0xE5, 0xF3, 0xFB) : Qt::white);
        const QString Name = TRecent_Files_Edit::File_Of(Index.data().toString());
        const bool Exists = File_Exists(Name);
        // For "C:/po/app.po", Slash is 5, so Folder is "C:/po/" and File is "app.po"; a name with
        // no slash gives -1, an empty Folder and the whole name as File.
        const qsizetype Slash = Name.lastIndexOf(u'/');
        const QString Folder = Name.left(Slash + 1);
        const QString File = Name.mid(Slash + 1);
        // The text sits 3 pixels in from the row's left and top edges; the right and bottom edges
        // stay as they are.
        QRect R = Option.rect.adjusted(3, 3, 0, 0);
        // The painter starts in the program's direction, which Qt's own Arabic texts turn right to
        // left; the entries read left to right, the name after its folder.
        P->save();
        P->setLayoutDirection(Qt::LeftToRight);
        P->setFont(Option.font);
        P->setPen(Exists ? QColor(0x28, 0x28, 0x28) : QColor(0x80, 0x80, 0x80));
        P->drawText(R, Qt::AlignLeft | Qt::AlignTop, Folder);
        // The name starts where the folder text ends, measured with the font just set on the
        // painter, so the two parts join without a gap.
        R.setLeft(R.left() + P->fontMetrics().horizontalAdvance(Folder));
        // Only an existing file gets the shadow: a light copy one pixel down and right, then the
        // dark name over it; a missing file keeps the grey pen set above and has no shadow.
        if (Exists) {
            P->setPen(QColor(0xBF, 0xBF, 0xFF));
            P->drawText(R.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, File);
            P->setPen(QColor(0x28, 0x28, 0x28));
        }
        P->drawText(R, Qt::AlignLeft | Qt::AlignTop, File);
        // A selected row also gets a one-pixel frame; the -1 adjustments keep its right and bottom
        // edges inside the row.
        if (Selected) {
            P->setPen(QColor(0x26, 0xA0, 0xDA));
            P->setBrush(Qt::NoBrush);
            P->drawRect(Option.rect.adjusted(0, 0, -1, -1));
        }
        // Restoring gives the next item back the painter's direction, font, pen and brush as they
        // were before this row.
        P->restore();
    }
    // Every row is 22 pixels high whatever the font is; only the width comes from the base
    // delegate.
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        return {QStyledItemDelegate::sizeHint(Option, Index).width(), 22};
    }
};

// Only the icons use this order; Move_Selected takes plain numbers instead: 0 up, 1 down, 2 top, 3
// bottom.
enum class TMove { Top, Up, Down, Bottom };

// Each move has its own glyph: an arrow up or down, with a bar at the end it goes to for the
// moves to the top and to the bottom.
QIcon Move_Icon(TMove Move, const QColor &Colour)
{
    QPixmap Glyph(16, 16);
    Glyph.fill(Qt::transparent);
    QPainter P(&Glyph);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    P.setBrush(Colour);
    const bool Up = Move == TMove::Top || Move == TMove::Up;
    // Up: the tip is at y 3, the base at 9, and the stem runs from 9 to 14. Down: the tip is at
    // 13, the base at 7, and the stem runs from 2 to 7. The stem is always on the side away from
    // the tip.
    const int Tip = Up ? 3 : 13, Base = Up ? 9 : 7;
    P.drawPolygon(QPolygon({QPoint(8, Tip), QPoint(2, Base), QPoint(14, Base)}));
    P.drawRect(Up ? QRect(6, Base, 4, 5) : QRect(6, 2, 4, 5));
    // The bar lies along the top edge (y 0 to 2) for Top and along the bottom edge (y 14 to 16)
    // for Bottom; Up and Down have none.
    if (Move == TMove::Top)
        P.drawRect(2, 0, 12, 2);
    else if (Move == TMove::Bottom)
        P.drawRect(2, 14, 12, 2);
    // Painting is ended before the pixmap is turned into an icon, so the icon gets the finished
    // glyph.
    P.end();
    return QIcon(Glyph);
}

// All four move buttons share this setup: the object name, the flat auto-raise look, a fixed size
// and a green glyph.
QToolButton *Move_Button(QWidget *Parent, const char *Name, TMove Move)
{
    auto *B = new QToolButton(Parent);
    B->setObjectName(QLatin1String(Name));
    B->setAutoRaise(true);
    B->setFixedSize(23, 22);
    B->setIcon(Move_Icon(Move, QColor(0x2E, 0x7D, 0x32)));
    return B;
}
}

void TRecent_List::dragMoveEvent(QDragMoveEvent *Event)
{
    // Drags from other widgets are refused, and so is every drag while Can_Drop says no (the list
    // is sorted), so no drop place is shown; an unset Can_Drop allows the drag.
    if (Event->source() != this || (Can_Drop && !Can_Drop())) {
        Event->ignore();
        return;
    }
    QListWidget::dragMoveEvent(Event);
}

void TRecent_List::dropEvent(QDropEvent *Event)
{
    // The list moves nothing itself: the editor makes the move, with its undo step.
    Event->setDropAction(Qt::IgnoreAction);
    // The event is taken with IgnoreAction, so Qt's internal move neither moves nor removes the
    // item; the order changes only through On_Move and the rebuilt list.
    Event->accept();
    const QModelIndex Target = indexAt(Event->position().toPoint());
    // The drop may land below the last item (an invalid index) or come with no current row; in
    // both cases nothing moves.
    if (Event->source() != this || !Target.isValid() || currentRow() < 0 || (Can_Drop && !Can_Drop()))
        return;
    // The current row is taken as the dragged item and the row under the cursor as its new place.
    if (On_Move)
        On_Move(currentRow(), Target.row());
}

// FEdit works on the shared Recent_Files list; every change the window makes goes through it.
Tfrm_Recent_Files_Manage::Tfrm_Recent_Files_Manage(QWidget *Owner) : QMainWindow(Owner, Qt::Window), FEdit(Recent_Files)
{
    setObjectName(QStringLiteral("frm_Recent_Files_Manage"));
    resize(573, 449);
    auto *Central = new QWidget(this);
    auto *L = new QVBoxLayout(Central);
    L->setContentsMargins(0, 0, 0, 0);
    auto *pnl_Tool = new QWidget(Central);
    pnl_Tool->setFixedHeight(30);
    auto *TL = new QHBoxLayout(pnl_Tool);
    TL->setContentsMargins(8, 0, 8, 0);
    TL->addStretch(1);
    chk_Sort = new QCheckBox(pnl_Tool);
    chk_Sort->setObjectName(QStringLiteral("chk_Sort"));
    TL->addWidget(chk_Sort);
    L->addWidget(pnl_Tool);

    auto *Middle = new QHBoxLayout();
    auto *pnl_Left = new QWidget(Central);
    pnl_Left->setFixedWidth(33);
    auto *LL = new QVBoxLayout(pnl_Left);
    LL->setContentsMargins(5, 0, 5, 0);
    bt_Move_Top = Move_Button(pnl_Left, "bt_Move_Top", TMove::Top);
    bt_Move_Up = Move_Button(pnl_Left, "bt_Move_Up", TMove::Up);
    bt_Move_Down = Move_Button(pnl_Left, "bt_Move_Down", TMove::Down);
    bt_Move_Bottom = Move_Button(pnl_Left, "bt_Move_Bottom", TMove::Bottom);
    for (QToolButton *B : {bt_Move_Top, bt_Move_Up, bt_Move_Down, bt_Move_Bottom})
        LL->addWidget(B);
    LL->addStretch(1);
    Middle->addWidget(pnl_Left);
    lst = new TRecent_List(Central);
    lst->setObjectName(QStringLiteral("lst"));
    lst->setItemDelegate(new TRecent_Delegate(lst));
    lst->setFrameShape(QFrame::NoFrame);
    lst->setMouseTracking(true);
    lst->setLayoutDirection(Qt::LeftToRight);
    // InternalMove lets drags start inside the list; TRecent_List's own drag and drop handlers
    // decide what happens.
    lst->setDragDropMode(QAbstractItemView::InternalMove);
    lst->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont List_Font(QStringLiteral("Tahoma"));
    List_Font.setPixelSize(13);
    lst->setFont(List_Font);
    Middle->addWidget(lst, 1);
    L->addLayout(Middle, 1);

    auto *pnl_Button = new QWidget(Central);
    pnl_Button->setFixedHeight(49);
    auto *BL = new QHBoxLayout(pnl_Button);
    BL->addStretch(1);
    bt_Open = new QPushButton(pnl_Button);
    bt_Open->setObjectName(QStringLiteral("bt_Open"));
    bt_Close = new QPushButton(pnl_Button);
    bt_Close->setObjectName(QStringLiteral("bt_Close"));
    BL->addWidget(bt_Open);
    BL->addWidget(bt_Close);
    L->addWidget(pnl_Button);
    setCentralWidget(Central);

    mnu_File = menuBar()->addMenu(QString());
    mnu_Close = mnu_File->addAction(QString());
    mnu_Edit = menuBar()->addMenu(QString());
    mnu_Open = mnu_Edit->addAction(QString());
    mnu_Edit->addSeparator();
    mnu_Remove_Item = mnu_Edit->addAction(QString());
    // Shift+Delete removes the selected entry.
    mnu_Remove_Item->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    mnu_Remove_Invalid = mnu_Edit->addAction(QString());
    mnu_Remove_All = mnu_Edit->addAction(QString());
    mnu_Edit->addSeparator();
    mnu_Undo = mnu_Edit->addAction(QString());
    mnu_Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    pop_List = new QMenu(this);
    mnu_Open_File = pop_List->addAction(QString());
    mnu_Remove_File = pop_List->addAction(QString());
    pop_List->addSeparator();
    mnu_Move_To_Begining = pop_List->addAction(QString());
    mnu_Move_To_Bottom = pop_List->addAction(QString());

    // The numbers follow Move_Selected's scheme (0 up, 1 down, 2 top, 3 bottom), the same one the
    // Ctrl keys use in eventFilter.
    connect(bt_Move_Up, &QToolButton::clicked, this, [this] { Move_Selected(0); });
    connect(bt_Move_Down, &QToolButton::clicked, this, [this] { Move_Selected(1); });
    connect(bt_Move_Top, &QToolButton::clicked, this, [this] { Move_Selected(2); });
    connect(bt_Move_Bottom, &QToolButton::clicked, this, [this] { Move_Selected(3); });
    connect(mnu_Move_To_Begining, &QAction::triggered, this, [this] { Move_Selected(2); });
    connect(mnu_Move_To_Bottom, &QAction::triggered, this, [this] { Move_Selected(3); });
    // The menu bar item, the pop-up item, the button and a double click all open the current entry
    // by one path.
    for (QAction *A : {mnu_Open, mnu_Open_File})
        connect(A, &QAction::triggered, this, [this] { Open_Selected(); });
    connect(bt_Open, &QPushButton::clicked, this, [this] { Open_Selected(); });
    connect(lst, &QListWidget::itemDoubleClicked, this, [this] { Open_Selected(); });
    for (QAction *A : {mnu_Remove_Item, mnu_Remove_File})
        connect(A, &QAction::triggered, this, [this] { Remove_Selected(); });
    connect(mnu_Remove_Invalid, &QAction::triggered, this, [this] { Remove_Nonexistent(); });
    connect(mnu_Remove_All, &QAction::triggered, this, [this] { Remove_All(); });
    connect(mnu_Undo, &QAction::triggered, this, [this] { Undo(); });
    for (QAction *A : {mnu_Close})
        connect(A, &QAction::triggered, this, [this] { close(); });
    connect(bt_Close, &QPushButton::clicked, this, [this] { close(); });
    connect(chk_Sort, &QCheckBox::toggled, this, [this](bool On) {
        // Apply_Sort sets FSort_Guard while it ticks the box from code, so that change is not
        // recorded in FEdit a second time.
        if (FSort_Guard)
            return;
        FEdit.Set_Sorted(On);
        Apply_Sort(On);
    });
    connect(lst, &QListWidget::currentRowChanged, this, [this] { Update_Open_State(); });
    // A right click on an item makes it current before the menu shows, so the menu acts on it; a
    // click on empty space keeps the current row.
    connect(lst, &QWidget::customContextMenuRequested, this, [this](const QPoint &Pos) {
        if (QListWidgetItem *Item = lst->itemAt(Pos))
            lst->setCurrentItem(Item);
        pop_List->popup(lst->viewport()->mapToGlobal(Pos));
    });
    // Reordering by drag is refused while the list is sorted, as Move_Selected refuses the buttons
    // and keys.
    lst->Can_Drop = [this] { return !FEdit.Sorted(); };
    // Only a move that FEdit accepts rebuilds the list and selects the item at its new row.
    lst->On_Move = [this](int From, int To) {
        if (FEdit.Move(From, To)) {
            Fill_List();
            Select_Row(To);
        }
    };
    // The window sees keys before its controls.
    lst->installEventFilter(this);
    installEventFilter(this);
    Localize();
}

void Tfrm_Recent_Files_Manage::Show()
{
    // Raising as well brings an already open window to the front.
    show();
    raise();
}

void Tfrm_Recent_Files_Manage::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    // Show events sent by the window system, such as on a restore from minimised, leave the list
    // and its selection as they are.
    if (Event->spontaneous())
        return;
    // Each show refreshes the texts, the entries and the missing-file state, since the language or
    // the recent files may have changed while the window was hidden.
    Localize();
    Fill_List();
    Check_Missing_Files();
    if (lst->count() > 0)
        Select_Row(0);
    lst->setFocus();
}

void Tfrm_Recent_Files_Manage::Localize()
{
    setLayoutDirection(Rtl_Interface() ? Qt::RightToLeft : Qt::LeftToRight);
    // The list is set back to left to right after the window's direction is set, to match the
    // delegate's left-to-right drawing.
    lst->setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Recent opened files")));
    chk_Sort->setText(Local_Text(QStringLiteral("Sorted")));
    bt_Move_Top->setToolTip(Local_Text(QStringLiteral("Move to top")));
    bt_Move_Up->setToolTip(Local_Text(QStringLiteral("Move up")));
    bt_Move_Down->setToolTip(Local_Text(QStringLiteral("Move down")));
    bt_Move_Bottom->setToolTip(Local_Text(QStringLiteral("Move to bottom")));
    // The accessible name is copied from the title, so the title must be set first.
    lst->setAccessibleName(windowTitle());
    bt_Open->setText(Local_Text(QStringLiteral("Open file")));
    bt_Close->setText(Local_Text(QStringLiteral("&Close")));
    mnu_File->setTitle(Local_Text(QStringLiteral("File")));
    mnu_Close->setText(Local_Text(QStringLiteral("&Close")));
    mnu_Edit->setTitle(Local_Text(QStringLiteral("Edit")));
    for (QAction *A : {mnu_Open, mnu_Open_File})
        A->setText(Local_Text(QStringLiteral("Open selected file")));
    for (QAction *A : {mnu_Remove_Item, mnu_Remove_File})
        A->setText(Local_Text(QStringLiteral("Remove selected from the list")));
    mnu_Remove_Invalid->setText(Local_Text(QStringLiteral("Remove nonexistent")));
    mnu_Remove_All->setText(Local_Text(QStringLiteral("Remove all")));
    mnu_Undo->setText(Local_Text(QStringLiteral("Undo")));
    mnu_Move_To_Begining->setText(Local_Text(QStringLiteral("Move to top")));
    mnu_Move_To_Bottom->setText(Local_Text(QStringLiteral("Move to bottom")));
}

QString Tfrm_Recent_Files_Manage::Line_At(int Row) const
{
    const QListWidgetItem *Item = lst->item(Row);
    // The full stored line is kept under UserRole, while the item shows only the file name; a row
    // of -1 or one out of range gives an empty string.
    return Item ? Item->data(Qt::UserRole).toString() : QString();
}

void Tfrm_Recent_Files_Manage::Fill_List()
{
    // The main window's recent-file items follow the list at their next showing.
    Main_Window().Recent_Files_Changed();
    // Clearing loses the current row, so callers select a row or line again afterwards.
    lst->clear();
    // The entries follow FEdit's view, so the order depends on the sort setting.
    for (const QString &Line : FEdit.View()) {
        auto *Item = new QListWidgetItem(TRecent_Files_Edit::File_Of(Line));
        Item->setData(Qt::UserRole, Line);
        lst->addItem(Item);
    }
}

void Tfrm_Recent_Files_Manage::Select_Row(int Row)
{
    if (lst->count() == 0)
        return;
    // Clamping keeps a removal at the end usable: with five rows, removing row 4 leaves four, and
    // Select_Row(4) selects row 3.
    lst->setCurrentRow(std::clamp(Row, 0, lst->count() - 1));
}

// The first row holding exactly this stored line becomes current; when none matches, the selection
// stays as it is.
void Tfrm_Recent_Files_Manage::Select_Line(const QString &Line)
{
    for (int Row = 0; Row < lst->count(); ++Row)
        if (Line_At(Row) == Line) {
            lst->setCurrentRow(Row);
            return;
        }
}

void Tfrm_Recent_Files_Manage::Update_Open_State()
{
    // With no current row Line_At gives an empty string and both controls are disabled;
    // Open_Selected checks again in any case.
    const bool Exists = File_Exists(TRecent_Files_Edit::File_Of(Line_At(lst->currentRow())));
    bt_Open->setEnabled(Exists);
    mnu_Open->setEnabled(Exists);
}

void Tfrm_Recent_Files_Manage::Check_Missing_Files()
{
    bool Missing = false;
    // This scans Recent_Files itself rather than the list, and once one file is missing the ||
    // skips the file tests for the rest.
    for (const QString &Line : std::as_const(Recent_Files))
        Missing = Missing || !File_Exists(TRecent_Files_Edit::File_Of(Line));
    mnu_Remove_Invalid->setEnabled(Missing);
}

void Tfrm_Recent_Files_Manage::Move_Selected(int Direction)
{
    const int Row = lst->currentRow();
    // Moves are refused while sorted; FEdit returns the row the moved entry now has, and that row
    // is selected.
    if (Row < 0 || FEdit.Sorted())
        return;
    const qsizetype Select = FEdit.Move_Selected(Row, Direction);
    Fill_List();
    Select_Row(int(Select));
}

void Tfrm_Recent_Files_Manage::Remove_Selected()
{
    const int Row = lst->currentRow();
    if (Row < 0)
        return;
    // The entry is removed by its stored line, not by row number; the same row number is then
    // selected, clamped to the last row.
    FEdit.Remove(Line_At(Row));
    Fill_List();
    Check_Missing_Files();
    Select_Row(Row);
}

void Tfrm_Recent_Files_Manage::Remove_Nonexistent()
{
    // The same existence test that greys entries decides which ones are removed.
    FEdit.Remove_Nonexistent(File_Exists);
    Fill_List();
    Check_Missing_Files();
    Select_Row(0);
}

void Tfrm_Recent_Files_Manage::Remove_All()
{
    // An empty history asks no question.
    if (Recent_Files.isEmpty())
        return;
    // Only an explicit Yes clears the list.
    if (Warn_Yes_No_Bidi(Local_Text(QStringLiteral("Remove all recent file history")),
                         Local_Text(QStringLiteral("Remove recent files list")), Localization.Is_Rtl) != uMsgBox::IDYES)
        return;
    FEdit.Remove_All();
    Fill_List();
    Check_Missing_Files();
}

void Tfrm_Recent_Files_Manage::Undo()
{
    // Undo gives back the line its step touched, or an empty string; the step may also restore the
    // sort state, so the box and the move buttons are brought in line before the refill.
    const QString Line = FEdit.Undo();
    if (FEdit.Sorted() != chk_Sort->isChecked())
        Apply_Sort(FEdit.Sorted());
    Fill_List();
    Check_Missing_Files();
    if (!Line.isEmpty())
        Select_Line(Line);
}

void Tfrm_Recent_Files_Manage::Apply_Sort(bool Sorted)
{
    // The selected line is remembered rather than its row, since sorting changes its row.
    const QString Keep = Line_At(lst->currentRow());
    Fill_List();
    Select_Line(Keep);
    FSort_Guard = true;
    chk_Sort->setChecked(Sorted);
    FSort_Guard = false;
    // The move buttons are disabled while sorted; the pop-up move items stay enabled, but
    // Move_Selected ignores them.
    for (QToolButton *B : {bt_Move_Top, bt_Move_Up, bt_Move_Down, bt_Move_Bottom})
        B->setEnabled(!Sorted);
}

void Tfrm_Recent_Files_Manage::Open_Selected()
{
    const QString Name = TRecent_Files_Edit::File_Of(Line_At(lst->currentRow()));
    // An empty or blank name, or a file that no longer exists, opens nothing.
    if (Name.trimmed().isEmpty() || !File_Exists(Name))
        return;
    // The main window asks to save the open catalog first.
    Main_Window().Open_File(Name);
}

bool Tfrm_Recent_Files_Manage::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress) {
        auto *Key = static_cast<QKeyEvent *>(Event);
        // Only Ctrl on its own counts: Ctrl+Shift+Up does not move anything.
        if (Key->modifiers() == Qt::ControlModifier) {
            // Keys that are not moves give -1 and go on to normal handling.
            const int Direction = Key->key() == Qt::Key_Up     ? 0
                                  : Key->key() == Qt::Key_Down ? 1
                                  : Key->key() == Qt::Key_Home ? 2
                                  : Key->key() == Qt::Key_End  ? 3
                                                               : -1;
            if (Direction >= 0) {
                Move_Selected(Direction);
                return true;
            }
        }
        // Enter opens the entry only when the list has focus; elsewhere it goes on to the control.
        if (Watched == lst && (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) &&
            Key->modifiers() == Qt::NoModifier) {
            Open_Selected();
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}
