// The tool bar's buttons, the find box and its modes, and the speed letters.
#include "mainwindow/tool_bar.h"

#include "foundation/local_text.h"
#include "foundation/options.h"
#include "mainwindow/app_local.h"
#include "mainwindow/command_door.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/find_in_grid.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/navigation.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/status_bar.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

namespace {
// A speed letter's row: the main form's label, the command that goes to the next entry of its
// kind, and the view option a Ctrl+press turns on. A null Field means the letter has no filter of
// its own.
struct TSpeed_Letter {
    // A pointer to a member, read against frm_main each time it is used, so the table names no
    // widget and can exist before any form does.
    TZelLabel *Tfrm_main::*Label;
    void (*Go)();
    bool TView_Option::*Field;
};
// The order here is the order Hover_Sources appends the labels in. Obsolete, commented and
// accelerator letters have no field.
const TSpeed_Letter Speed_Letters[] = {
    {&Tfrm_main::lbl_Translated, Goto_Next_Translated, &TView_Option::Translated},
    {&Tfrm_main::lbl_Untaranslated, Goto_Next_Untranslated, &TView_Option::Untranslated},
    {&Tfrm_main::lbl_Fuzzy, Goto_Next_Fuzzy, &TView_Option::Fuzzy},
    {&Tfrm_main::lbl_Warning, Goto_Next_Warning, &TView_Option::Warning},
    {&Tfrm_main::lbl_Error, Goto_Next_Error, &TView_Option::Error},
    {&Tfrm_main::lbl_Obsolete, Goto_Next_Obsolete, nullptr},
    {&Tfrm_main::lbl_Commented, Goto_Next_Commented, nullptr},
    {&Tfrm_main::lbl_Plural, Goto_Next_Plural, &TView_Option::Plural},
    {&Tfrm_main::lbl_Modified, Goto_Next_Modified, &TView_Option::Modified},
    {&Tfrm_main::lbl_Accelerated, Goto_Next_Accelerator, nullptr},
    {&Tfrm_main::lbl_Selected, Goto_Next_Selected, &TView_Option::Selected},
};

// A linear search of the table by label. It returns null when there is no main form or the label
// is not a letter, so the callers then do nothing.
const TSpeed_Letter *Letter_Of(const TZelLabel *Letter)
{
    if (!frm_main)
        return nullptr;
    for (const TSpeed_Letter &L : Speed_Letters)
        if (frm_main->*L.Label == Letter)
            return &L;
    return nullptr;
}

// For example, the Find mode gives the localized "Find" followed by a colon.
QString Mode_Name(TFind_Mode Mode)
{
    return (Mode == TFind_Mode::Find ? Local_Text(QStringLiteral("Find")) : Local_Text(QStringLiteral("Filter"))) +
           u':';
}

// Expects frm_main to exist. The font is copied, changed and set back, because a label's boldness
// is changed through its whole QFont.
void Style_Find_Label(const QString &Caption, Graphics::TColor Color, bool Bold)
{
    TZelLabel *L = frm_main->lbl_Find;
    L->SetCaption(Caption);
    L->SetFontColor(Color);
    QFont F = L->font();
    F.setBold(Bold);
    L->setFont(F);
}

TFind_Mode Other(TFind_Mode Mode) { return Mode == TFind_Mode::Find ? TFind_Mode::Filter : TFind_Mode::Find; }

// Events of the tool bar's controls that have no signal of their own.
class TTool_Bar_Events : public QObject {
public:
    // Parented to the form, so it goes with it. Connect_Tool_Bar looks for this object by its name
    // so that the filter is installed once. Both the combo box and its line edit are watched
    // because a key or a drop can reach either of them.
    explicit TTool_Bar_Events(Tfrm_main *Form) : QObject(Form), F(Form)
    {
        setObjectName(QStringLiteral("Tool_Bar_Events"));
        for (QWidget *W : Hover_Sources())
            W->installEventFilter(this);
        F->lbl_Filtered->installEventFilter(this);
        F->lbl_Find->installEventFilter(this);
        F->txtFind->lineEdit()->installEventFilter(this);
        F->txtFind->installEventFilter(this);
        F->bt_Columns->installEventFilter(this);
    }

protected:
    // Returns true only for the events it consumes: a double-click on Filtered, Return or Enter in
    // the find box, a drag from a grid, and a double-click on the tool bar. Every other event goes
    // on to its widget.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        const QEvent::Type T = Event->type();
        if (Watched == F->lbl_Filtered && T == QEvent::MouseButtonDblClick) {
            Pass_Command_Door(TCommand_Reach::Catalog, F->lbl_Filtered->toolTip(), [] { Clear_View_Filter(); });
            return true;
        }
        // Find_Label_Event always returns false, so the label still gets its own events.
        if (Watched == F->lbl_Find)
            return Find_Label_Event(T, Event);
        // The Columns button shows it can be clicked: its panel is framed while the mouse is over it.
        if (Watched == F->bt_Columns && (T == QEvent::Enter || T == QEvent::Leave))
            F->bnl_ShowCol->SetBorderStyle(T == QEvent::Enter ? bsSingle : bsNone);
        // The editable box takes the key itself and hands it to its line edit without events.
        if ((Watched == F->txtFind || Watched == F->txtFind->lineEdit()) && T == QEvent::KeyPress) {
            const int Key = static_cast<QKeyEvent *>(Event)->key();
            // Return and Enter run the find button's command. They are consumed so that the box
            // does not act on them as well.
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
                F->btFind->click();
                return true;
            }
        }
        // The drop lands on the box's line edit.
        if ((Watched == F->txtFind || Watched == F->txtFind->lineEdit()) &&
            (T == QEvent::DragEnter || T == QEvent::DragMove || T == QEvent::Drop))
            return Find_Box_Drop(T, static_cast<QDropEvent *>(Event));
        // A double-click on the tool bar reloads the language file and localizes the forms that
        // are open.
        if (Watched == F->pnl_ToolBar && T == QEvent::MouseButtonDblClick) {
            Pass_Command_Door(TCommand_Reach::Entry, QStringLiteral("Localization"), [] {
                Apply_Localization(Options.Language_File);
                Localize_Open_Forms();
            });
            return true;
        }
        if (Watched == F->pnl_ToolBar && T == QEvent::MouseButtonPress) {
            const auto Mods = static_cast<QMouseEvent *>(Event)->modifiers();
            // Ctrl+Shift+press opens the localization test window when it exists. The press is not
            // consumed.
            if ((Mods & Qt::ControlModifier) && (Mods & Qt::ShiftModifier) && frm_Local_Test)
                Pass_Command_Door(TCommand_Reach::Entry, QStringLiteral("Localization"), [] { frm_Local_Test->Show(); });
        }
        // Moves from any watched widget are mapped into the central widget's coordinates, so the
        // zone test always compares points in one frame.
        if (T == QEvent::MouseMove) {
            auto *W = static_cast<QWidget *>(Watched);
            const QPoint P = static_cast<QMouseEvent *>(Event)->position().toPoint();
            Speed_Zone_Mouse_Move(W->mapTo(F->centralWidget(), P));
        } else if (Watched == F->pnl_ToolBar && T == QEvent::Leave) {
            // Out of the tool bar is out of the letters' zone.
            F->pnl_Speed->setVisible(false);
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    // Also turns mouse tracking on; without it, move events arrive only while a button is held.
    QList<QWidget *> Hover_Sources() const
    {
        QList<QWidget *> Sources = {F->pnl_ToolBar, F->pnl_Speed, F->centralWidget()};
        for (const TSpeed_Letter &L : Speed_Letters)
            Sources.append(F->*L.Label);
        for (QWidget *W : Sources)
            W->setMouseTracking(true);
        return Sources;
    }

    // Hovering shows the mode a click would switch to, in blue; a press makes it bold; a release
    // inside the label switches the mode; Leave restores the current mode's look. For a label
    // 60×20, a release at (30,10) switches, while one at (70,10) or (0,10) does not.
    bool Find_Label_Event(QEvent::Type T, QEvent *Event)
    {
        TZelLabel *L = F->lbl_Find;
        switch (T) {
        case QEvent::Enter:
            Style_Find_Label(Mode_Name(Other(Find_Mode())), Graphics::clBlue, false);
            break;
        case QEvent::MouseButtonPress:
            Style_Find_Label(Mode_Name(Other(Find_Mode())), Graphics::clBlue, true);
            break;
        case QEvent::MouseButtonRelease: {
            const QPoint P = static_cast<QMouseEvent *>(Event)->position().toPoint();
            if (P.x() > 0 && P.x() < L->width() && P.y() >= 1 && P.y() < L->height())
                Pass_Command_Door(TCommand_Reach::Entry, L->toolTip(), [] {
                    // After the switch the caption names the new mode, in the normal text color.
                    Set_Find_Mode(Other(Find_Mode()));
                    Style_Find_Label(Mode_Name(Find_Mode()), Graphics::clWindowText, false);
                });
            break;
        }
        case QEvent::Leave:
            Style_Find_Label(Mode_Name(Find_Mode()), Graphics::clWindowText, false);
            break;
        default:
            break;
        }
        return false;
    }

    // A cell dragged from any grid puts its text into the find box.
    bool Find_Box_Drop(QEvent::Type T, QDropEvent *Event)
    {
        // Only drags from a TZelGrid are taken; any other drag returns false and gets the line
        // edit's default handling. Enter and move are accepted so that the drop is allowed.
        auto *Source = qobject_cast<TZelGrid *>(Event->source());
        if (!Source)
            return false;
        Event->acceptProposedAction();
        if (T == QEvent::Drop) {
            // The find box holds the beginning of a long cell only; no more of it is converted.
            const QString Text = Source == F->g ? Current_Cell_Text(Source->Col(), Cell_Taken_Size)
                                                : Source->Cells(Source->Col(), Source->Row());
            // setEditText does not emit textEdited, so the drop calls Find_Text_Changed itself and
            // acts like typing.
            F->txtFind->setEditText(Text);
            Find_Text_Changed(Text);
        }
        return true;
    }

    Tfrm_main *F;
};
}

// Find when there is no main form.
TFind_Mode Find_Mode()
{
    return frm_main && frm_main->Find_Box_Filters ? TFind_Mode::Filter : TFind_Mode::Find;
}

void Set_Find_Mode(TFind_Mode Mode)
{
    if (!frm_main)
        return;
    frm_main->Find_Box_Filters = Mode == TFind_Mode::Filter;
    frm_main->lbl_Find->SetCaption(Mode_Name(Mode));
    frm_main->lbl_Find_Name->setText(Mode == TFind_Mode::Find ? Local_Text(QStringLiteral("Find"))
                                                              : Local_Text(QStringLiteral("Filter")));
    // In Filter mode the list follows the typed text, so the find button is disabled.
    frm_main->btFind->setEnabled(Mode == TFind_Mode::Find);
}

void Find_Text_Changed(const QString &Text)
{
    Tfrm_main *F = frm_main;
    if (!F)
        return;
    // Filter mode filters the list by the keyword; Find mode moves to the next row holding the
    // text and then shows that row.
    if (Find_Mode() == TFind_Mode::Filter) {
        Filter_By_Keyword(Text);
        return;
    }
    Find_Next_In_Grid(Text);
    Show_Found_Row(Text);
}

void Show_Find_In_Files()
{
    if (!frm_Find_List)
        return;
    // Below the find box.
    if (frm_main)
        frm_Find_List->Show_Position = frm_main->txtFind->mapToGlobal(QPoint(0, frm_main->txtFind->height()));
    frm_Find_List->Show();
}

void Find_In_Files_From_Main(bool In_Project)
{
    Show_Find_In_Files();
    if (frm_Find_List && frm_main)
        frm_Find_List->Search_For(frm_main->txtFind->currentText(), In_Project);
}

bool In_Speed_Zone(const QPoint &Client_Pos, int Speed_Left)
{
    // There is no right bound. With Speed_Left 400: (380,5) is inside, while (379,5) and (380,31)
    // are outside.
    return Client_Pos.x() >= Speed_Left - 20 && Client_Pos.y() >= 5 && Client_Pos.y() <= 30;
}

void Speed_Zone_Mouse_Move(const QPoint &Client_Pos)
{
    Tfrm_main *F = frm_main;
    if (!F)
        return;
    // The letters' left edge is measured on each move, so a change of layout is followed.
    const int Left = F->pnl_Speed->mapTo(F->centralWidget(), QPoint(0, 0)).x();
    if (In_Speed_Zone(Client_Pos, Left))
        Update_View_Buttons();
    else
        F->pnl_Speed->setVisible(false);
}

// Null both for a label that is not a letter and for the O, C and A letters.
bool TView_Option::*Speed_Letter_Field(const TZelLabel *Letter)
{
    const TSpeed_Letter *L = Letter_Of(Letter);
    return L ? L->Field : nullptr;
}

void Speed_Button_Click(TZelLabel *Letter)
{
    if (const TSpeed_Letter *L = Letter_Of(Letter))
        L->Go();
}

void Speed_Button_DblClick(TZelLabel *Letter)
{
    const TSpeed_Letter *L = Letter_Of(Letter);
    if (!L || !frm_main)
        return;
    // On a pressed letter, the view options go back to their defaults with obsolete entries
    // hidden, and the letter is released.
    if (Letter->Selected()) {
        View_Option = TView_Option();
        View_Option.Hide_Obsolete = true;
        Letter->SetSelected(false);
        Apply_View_Filter();
        return;
    }
    // Of the letters without a field, only the obsolete one acts, by moving to the next obsolete
    // entry.
    if (!L->Field) {
        // Obsolete, commented and accelerator entries have no filter of their own; the view stays.
        if (Letter == frm_main->lbl_Obsolete)
            Goto_Next_Obsolete();
        return;
    }
    Letter->SetSelected(true);
    // The view options are reset first, so the filter shows this letter's kind alone.
    View_Option = TView_Option();
    View_Option.*(L->Field) = true;
    Apply_View_Filter();
}

void Connect_Tool_Bar(Tfrm_main *F)
{
    using enum TCommand_Reach;
    Connect_Command(F->bt_Save, Catalog, [] { Save_Catalog(); });
    Connect_Command(F->bt_Validate, Catalog, [] {
        if (!Po_List)
            return;
        // Needs an open catalog; the status bar is updated afterwards.
        Show_Verify_Results(true, 1);
        Update_Status_Bar();
    });
    Connect_Command(F->btFind, Entry, [F] { Find_And_Remember(F->txtFind->currentText()); });
    // The button's body runs its command and its arrow opens the menu.
    F->bt_Find_Menu->setPopupMode(QToolButton::MenuButtonPopup);
    Connect_Command(F->bt_Find_Menu, Entry, [] { Show_Find_In_Files(); });
    // Both menu actions share one handler, which compares the action to tell a project search from
    // a search in recent files.
    for (QAction *A : {F->mnu_Find_in_Recent, F->mnu_Find_in_Project})
        Connect_Row_Command(A, [F, A] { Find_In_Files_From_Main(A == F->mnu_Find_in_Project); });

    // Typing searches or filters at once; a history item chosen searches once, through the find command.
    QComboBox *Box = F->txtFind;
    Box->setInsertPolicy(QComboBox::NoInsert);
    Box->setAcceptDrops(true);
    // Each handler is disconnected before it is connected, so a repeated call keeps only one.
    // textEdited fires only for user edits.
    QObject::disconnect(Box->lineEdit(), &QLineEdit::textEdited, F, nullptr);
    QObject::connect(Box->lineEdit(), &QLineEdit::textEdited, F, [](const QString &Text) { Find_Text_Changed(Text); });
    QObject::disconnect(Box, &QComboBox::textActivated, F, nullptr);
    // A history item that is chosen is searched once, through the command door, named by the find
    // button's tooltip.
    QObject::connect(Box, &QComboBox::textActivated, F, [F](const QString &Text) {
        Pass_Command_Door(TCommand_Reach::Entry, F->btFind->toolTip(), [Text] { Find_And_Remember(Text); });
    });

    // The letters keep their places while hidden, so the hover zone stays where they show.
    QSizePolicy Policy = F->pnl_Speed->sizePolicy();
    // The hidden letters keep their space, so the zone measured from pnl_Speed stays where they
    // show.
    Policy.setRetainSizeWhenHidden(true);
    F->pnl_Speed->setSizePolicy(Policy);
    for (const TSpeed_Letter &L : Speed_Letters) {
        TZelLabel *Letter = F->*L.Label;
        QObject::disconnect(Letter, &TZelLabel::OnMouseDown, F, nullptr);
        QObject::connect(Letter, &TZelLabel::OnMouseDown, F,
                         [Letter](Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int, int) {
                             // Only the left button acts. The letter is named by its tooltip, or
                             // by its caption when the tooltip is empty.
                             if (Button != Qt::LeftButton)
                                 return;
                             // Going to the next such message moves; filtering refills the grid.
                             const QString Name = Letter->toolTip().isEmpty() ? Letter->Caption() : Letter->toolTip();
                             // Ctrl filters with catalog reach; a plain press goes to the next
                             // such entry with entry reach.
                             if (Shift & Qt::ControlModifier)
                                 Pass_Command_Door(TCommand_Reach::Catalog, Name,
                                                   [Letter] { Speed_Button_DblClick(Letter); });
                             else
                                 Pass_Command_Door(TCommand_Reach::Entry, Name, [Letter] { Speed_Button_Click(Letter); });
                         });
    }
    // The object found by name among the direct children is the one made by an earlier call, so
    // only the first call creates the event filter.
    if (!F->findChild<QObject *>(QStringLiteral("Tool_Bar_Events"), Qt::FindDirectChildrenOnly))
        new TTool_Bar_Events(F);
}
