// The find-in-files window.
#include "memory/ui/frm_find_list.h"
#include "foundation/ui/form_utils.h"

#include "foundation/launcher.h"
#include "foundation/local_text.h"
#include "foundation/termination_watch.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"
#include "workspace/window_instances.h"
#include "catalog/recent_files.h"
#include "controls/zel_grid.h"
#include "memory/find_in_files.h"
#include "memory/project.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// True when the target language's orientation is "rtl"; Localize uses it to mirror the whole
// window while it keeps the result list and the search box left to right.
bool Rtl_Interface() { return Localization.Target_Language.Orientation == QLatin1String("rtl"); }
}

// Paints the list as usual, then adds a grey note only when the last Find set Not_Found and the
// list is still empty; Find clears the flag before each search, so the note never shows while
// results arrive.
void TFind_Result_List::paintEvent(QPaintEvent *Event)
{
    QListWidget::paintEvent(Event);
    if (!Not_Found || count() > 0)
        return;
    QPainter P(viewport());
    P.setPen(QColor(0x80, 0x80, 0x80));
    // The baseline at 10 plus the font's ascent puts the top of the note 10 pixels in from the
    // viewport's corner.
    P.drawText(QPoint(10, 10 + P.fontMetrics().ascent()), Local_Text(QStringLiteral("Not found in selected files")));
}

// Lays out the tool panel (search row and the two source boxes), the result list indented 43
// pixels, and the button panel; Find starts disabled until Update_Find_Button sees text and a
// ticked source.
Tfrm_Find_List::Tfrm_Find_List(QWidget *Owner) : QWidget(Owner, Qt::Window)
{
    setObjectName(QStringLiteral("frm_Find_List"));
    resize(546, 351);
    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);

    pnl_Tool = new QWidget(this);
    pnl_Tool->setFixedHeight(81);
    auto *TL = new QVBoxLayout(pnl_Tool);
    auto *Row = new QHBoxLayout();
    lbl_Find = new QLabel(pnl_Tool);
    txtFind = new QLineEdit(pnl_Tool);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    lbl_Find->setBuddy(txtFind);
    bt_Find = new QPushButton(pnl_Tool);
    bt_Find->setObjectName(QStringLiteral("bt_Find"));
    bt_Find->setEnabled(false);
    Row->addWidget(lbl_Find);
    Row->addWidget(txtFind, 1);
    Row->addWidget(bt_Find);
    TL->addLayout(Row);
    auto *Boxes = new QHBoxLayout();
    chk_Find_In_Recent = new QCheckBox(pnl_Tool);
    chk_Find_In_Recent->setObjectName(QStringLiteral("chk_Find_In_Recent"));
    chk_Find_In_Project = new QCheckBox(pnl_Tool);
    chk_Find_In_Project->setObjectName(QStringLiteral("chk_Find_In_Project"));
    Boxes->addWidget(chk_Find_In_Recent);
    Boxes->addWidget(chk_Find_In_Project);
    Boxes->addStretch(1);
    TL->addLayout(Boxes);
    L->addWidget(pnl_Tool);

    lst = new TFind_Result_List(this);
    lst->setObjectName(QStringLiteral("lst"));
    // The found files' paths read left to right in any interface.
    lst->setLayoutDirection(Qt::LeftToRight);
    lst->setSortingEnabled(true);
    // File names read left to right in any interface.
    lst->setLayoutDirection(Qt::LeftToRight);
    QPalette Grey = lst->palette();
    Grey.setColor(QPalette::Text, QColor(0x37, 0x37, 0x37));
    lst->setPalette(Grey);
    auto *Middle = new QHBoxLayout();
    Middle->addSpacing(43);
    Middle->addWidget(lst, 1);
    L->addLayout(Middle, 1);

    pnl_Bu = new QWidget(this);
    pnl_Bu->setFixedHeight(41);
    auto *BL = new QHBoxLayout(pnl_Bu);
    bt_Open = new QPushButton(pnl_Bu);
    bt_Open->setObjectName(QStringLiteral("bt_Open"));
    chk_Open_in_New_Window = new QCheckBox(pnl_Bu);
    chk_Open_in_New_Window->setObjectName(QStringLiteral("chk_Open_in_New_Window"));
    bt_Close = new QPushButton(pnl_Bu);
    bt_Close->setObjectName(QStringLiteral("bt_Close"));
    BL->addWidget(bt_Open);
    BL->addWidget(chk_Open_in_New_Window);
    BL->addStretch(1);
    BL->addWidget(bt_Close);
    L->addWidget(pnl_Bu);

    // Any change to the text or to either source box decides again whether Find may run.
    connect(txtFind, &QLineEdit::textChanged, this, [this] { Update_Find_Button(); });
    connect(chk_Find_In_Recent, &QCheckBox::toggled, this, [this] { Update_Find_Button(); });
    connect(chk_Find_In_Project, &QCheckBox::toggled, this, [this] { Update_Find_Button(); });
    // Enter in the search box searches only when the button is enabled, so it keeps the same
    // rules: text present, a source ticked, no search running.
    connect(txtFind, &QLineEdit::returnPressed, this, [this] {
        if (bt_Find->isEnabled())
            Find();
    });
    connect(bt_Find, &QPushButton::clicked, this, [this] { Find(); });
    connect(lst, &QListWidget::itemDoubleClicked, this, [this] { Open(); });
    connect(bt_Open, &QPushButton::clicked, this, [this] { Open(); });
    connect(bt_Close, &QPushButton::clicked, this, [this] { close(); });
    txtFind->installEventFilter(this);
    lst->installEventFilter(this);
    // Captions are set now so the window has them before its first show; showEvent sets them
    // again.
    Localize();
}

bool Tfrm_Find_List::eventFilter(QObject *Watched, QEvent *Event)
{
    // Enter on a found file opens it, as a double-click does.
    if (Watched == lst && Event->type() == QEvent::KeyPress) {
        const auto *Key = static_cast<QKeyEvent *>(Event);
        // Only plain Enter, or Enter from the keypad, opens; with Shift, Ctrl or another modifier
        // the key goes on to the list.
        if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) &&
            !(Key->modifiers() & ~Qt::KeypadModifier)) {
            Open();
            return true;
        }
    }
    // A cell dragged from a grid gives the search box that grid's current cell.
    if (Watched == txtFind && Event->type() == QEvent::Drop) {
        auto *Drop = static_cast<QDropEvent *>(Event);
        if (auto *Grid = qobject_cast<zelGrid::TZelGrid *>(Drop->source())) {
            // The box gets the text of the grid's current cell, read through Cells(Col, Row),
            // whatever the drag itself carried.
            txtFind->setText(Grid->Cells(Grid->Col(), Grid->Row()));
            Drop->acceptProposedAction();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void Tfrm_Find_List::Show()
{
    // Raising as well as showing brings an already open window to the front.
    show();
    raise();
}

void Tfrm_Find_List::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    // Spontaneous shows come from the window system, for example on restoring a minimized window;
    // only a show the program asks for resets the window and places it.
    if (Event->spontaneous())
        return;
    Localize();
    // With the remembered file cleared, Open does nothing until an item is selected again.
    Selected_File.clear();
    Selected_Line = 0;
    Place_On_Screen();
    txtFind->setFocus();
}

void Tfrm_Find_List::Localize()
{
    setLayoutDirection(Rtl_Interface() ? Qt::RightToLeft : Qt::LeftToRight);
    // Children inherit the window's direction, so the list and the search box are set back to left
    // to right after it.
    lst->setLayoutDirection(Qt::LeftToRight);
    txtFind->setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Find in Files")));
    bt_Open->setText(Local_Text(QStringLiteral("Open")));
    chk_Open_in_New_Window->setText(Local_Text(QStringLiteral("Open in new window")));
    bt_Close->setText(Local_Text(QStringLiteral("&Close")));
    // The colon is added after translation, so the label and the Find button share the one text
    // "Find".
    lbl_Find->setText(Local_Text(QStringLiteral("Find")) + u':');
    lst->setAccessibleName(Local_Text(QStringLiteral("Files")));
    bt_Find->setText(Local_Text(QStringLiteral("Find")));
    chk_Find_In_Project->setText(Local_Text(QStringLiteral("Find in project files")));
    chk_Find_In_Recent->setText(Local_Text(QStringLiteral("Find in recent files")));
}

void Tfrm_Find_List::Place_On_Screen()
{
    // QPoint::isNull is true for (0, 0), so a requested corner at exactly 0,0 also counts as none
    // and the window stays where it was.
    if (Show_Position.isNull())
        return;
    int X = Show_Position.x(), Y = Show_Position.y();
    // The screen holding the point, else the primary one; with no screen at all the point is used
    // as it is.
    const QScreen *Screen = QGuiApplication::screenAt(Show_Position);
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    if (Screen) {
        const QRect Area = Screen->availableGeometry();
        // Example: Area.right() 1919, width 546, X 1500 gives 2046, past the edge, so X becomes
        // 1919 - 546 - 100 = 1273; Y 800 with height 351 and bottom 1039 gives 1151, so Y becomes
        // 1039 - 351 - 20 = 668.
        if (X + width() > Area.right())
            X = Area.right() - width() - 100;
        if (Y + height() > Area.bottom())
            Y = Area.bottom() - height() - 20;
    }
    move(X, Y);
}

void Tfrm_Find_List::Update_Find_Button()
{
    // Enabled only while no search runs, the trimmed text is not empty and at least one source is
    // ticked.
    bt_Find->setEnabled(!FSearching && !uCommon::Trim_Text(txtFind->text()).isEmpty() &&
                        (chk_Find_In_Recent->isChecked() || chk_Find_In_Project->isChecked()));
}

void Tfrm_Find_List::Search_For(const QString &Text, bool In_Project)
{
    Show();
    txtFind->setText(Text);
    (In_Project ? chk_Find_In_Project : chk_Find_In_Recent)->setChecked(true);
    // Find can still refuse, when a search is running or the text is blank.
    Find();
}

void Tfrm_Find_List::Search_Files(const QString &Text, const QStringList &Files, const QString &Base_Folder)
{
    // The window is painted and Esc-free: pending events are handled every few tens of milliseconds.
    TLong_Step Step(TPump::Input);
    // Find_In_Files receives a callback that reports whether Give_Way answered Go_On.
    const auto Between = [&Step] { return Step.Give_Way() == TStep::Go_On; };
    for (const TFile_Hit &Hit : Find_In_Files(Text, Files, Base_Folder, Between)) {
        // The item's text is the file path and its UserRole holds the hit's line; Open reads both
        // back. With sorting on, the items are ordered by path.
        auto *Item = new QListWidgetItem(Hit.File);
        Item->setData(Qt::UserRole, Hit.Line);
        lst->addItem(Item);
    }
}

void Tfrm_Find_List::Find()
{
    // Search_Files lets pending input run, so Enter or a click can call Find again in the middle
    // of a search; this guard ignores those calls.
    if (FSearching)
        return;
    const QString Text = txtFind->text();
    if (uCommon::Is_Blank(Text)) {
        bt_Find->setEnabled(false);
        return;
    }
    // The options keep it relative to the program folder, not to the current folder.
    if (!Options.Project.Project_File.isEmpty())
        Default_Project = Project_Full_Path(Options.Project.Project_File);
    const bool In_Project = chk_Find_In_Project->isChecked();
    // When the default project is unset or its file is missing, the user is asked; No cancels the
    // whole search, recent files included, and Yes lets the main window select a project before
    // the search goes on.
    if (In_Project) {
        const QString Ask_Select = Local_Text(QStringLiteral("Select a default project?"));
        const QString Caption = Local_Text(QStringLiteral("Default project"));
        if (uCommon::Is_Blank(Default_Project)) {
            if (Warn_Yes_No_Bidi(Local_Text(QStringLiteral("There is no default project")) + QStringLiteral(".|") +
                                     Ask_Select,
                                 Caption, Localization.Is_Rtl) != uMsgBox::IDYES)
                return;
            Main_Window().Select_Default_Project();
        } else if (!QFileInfo::exists(Default_Project)) {
            if (Warn_Yes_No_Bidi(Local_Text(QStringLiteral("Project file not found")) + QStringLiteral(" '") +
                                     Ltr_Isolate(Default_Project) + QStringLiteral("'|") + Ask_Select,
                                 Caption, Localization.Is_Rtl) != uMsgBox::IDYES)
                return;
            Main_Window().Select_Default_Project();
        }
    }
    QStringList Files;
    if (In_Project && !uCommon::Is_Blank(Default_Project)) {
        const QFileInfo Project(Default_Project);
        // The file list comes from the .sml file beside the project with the same base name:
        // "/p/app.v2.prj" gives "/p/app.v2.sml". A missing .sml leaves the list empty without a
        // message, and a read error is shown but the search still runs.
        const QString Sml = Project.absolutePath() + u'/' + Project.completeBaseName() + QStringLiteral(".sml");
        QString Error;
        if (QFileInfo::exists(Sml))
            Files = Project_File_List(Sml, &Error);
        if (!Error.isEmpty())
            uMsgBox::Show_Warning_Bidi(Error, Localization.Is_Rtl);
    }
    // The flag, the disabled button and the wait cursor cover the whole search, and they are
    // undone in reverse order after it.
    FSearching = true;
    Update_Find_Button();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The old results and the note go before searching, so the note stays hidden while hits are
    // added.
    lst->clear();
    lst->Not_Found = false;
    // Project files are searched first, then the recent ones, each through its own Search_Files
    // call.
    if (In_Project)
        Search_Files(Text, Files, QString());
    if (chk_Find_In_Recent->isChecked())
        // A copy: the main window may open a file, and so change the list, while the search runs.
        Search_Files(Text, QStringList(Recent_Files), QString());
    // The note is set only after both sources, and the viewport is repainted so it shows at once.
    lst->Not_Found = lst->count() == 0;
    lst->viewport()->update();
    QApplication::restoreOverrideCursor();
    FSearching = false;
    Update_Find_Button();
}

void Tfrm_Find_List::Open()
{
    if (lst->count() == 0)
        return;
    // Only a current item that is also selected replaces the remembered file; otherwise the file
    // from the last Open is used again.
    if (QListWidgetItem *Item = lst->currentItem(); Item && Item->isSelected()) {
        Selected_File = Item->text();
        Selected_Line = Item->data(Qt::UserRole).toLongLong();
    }
    if (uCommon::Is_Blank(Selected_File))
        return;
    if (chk_Open_in_New_Window->isChecked()) {
        // The file and its line as two arguments; no shell sees them.
        Foundation::Launch_Detached(QCoreApplication::applicationFilePath(),
                                    {Selected_File, QString::number(Selected_Line + 1)});
        return;
    }
    // The main window asks to save the open catalog first; a catalog kept open is not searched.
    Current_File = Selected_File;
    if (!Main_Window().Load_Current_File())
        return;
    // After a load the search text goes to the main window's find box and a find runs there,
    // provided the main window exists and a catalog is open.
    if (Main_Window().Exists() && Po_List) {
        const QString Text = txtFind->text();
        Main_Window().Set_Find_Text(Text);
        Main_Window().Find_And_Remember(Text);
    }
}
