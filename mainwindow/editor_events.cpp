// The main window's editor and pane events.
#include "mainwindow/editor_events.h"

#include "catalog/message_text.h"
#include "catalog/references.h"
#include "controls/zel_grid.h"
#include "controls/zel_memo.h"
#include "controls/zel_rich_edit.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/command_door.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/navigation.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/suggestions.h"
#include "mainwindow/translation_edit.h"
#include "memory/translation_memory.h"

#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>

namespace {
// Null unless a catalog is loaded and Current_Index lies in 1..Count()-1, so index 0 and any index
// past the end give no entry.
const TPoEntry *Current_Entry()
{
    return Po_List && Current_Index >= 1 && Current_Index < Po_List->Count() ? &Po_List->Entry(Current_Index) : nullptr;
}

// True only for a current entry that is not obsolete; the drop filter, the Alt-click and the
// translation editor's read-only state all hinge on it.
bool Current_Live() { return Current_Entry() && !Current_Entry()->Obsolete; }

bool Has_Warning()
{
    const TPoEntry *E = Current_Entry();
    return E && E->Error->Has_Warning;
}

// The text of a grid cell being dragged: the source grid's current cell.
QString Dragged_Cell(const QObject *Source)
{
    // Any source that is not a TZelGrid gives an empty string; for a grid it is the text of its
    // current cell, not the cell under the drag.
    const auto *G = qobject_cast<const TZelGrid *>(Source);
    return G ? G->Cells(G->Col(), G->Row()) : QString();
}

// Drops of grid cells onto the translation editor and the translator comments; file drops and
// everything else go on to the window.
class TEditor_Drop_Filter : public QObject {
public:
    TEditor_Drop_Filter(Tfrm_main *Form) : QObject(Form), FForm(Form) {}

protected:
    // Returning false passes the event on, so drags that do not come from a grid, such as file
    // drops, reach the window's own handlers. Returning true consumes it.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        const QEvent::Type T = Event->type();
        if (T != QEvent::DragEnter && T != QEvent::DragMove && T != QEvent::Drop)
            return false;
        auto *Drop = static_cast<QDropEvent *>(Event);
        if (!qobject_cast<TZelGrid *>(Drop->source()))
            return false;
        // The filter is installed on only two viewports, so anything other than the translation
        // editor's viewport is the translator comments pane.
        const bool Translation = Watched == FForm->txtMsgStr->viewport();
        // With no live entry the drag is refused and consumed, so an obsolete or missing entry is
        // never written to.
        if (!Current_Live()) {
            Drop->ignore();
            return true;
        }
        // DragEnter and DragMove are only accepted here, so the drop cursor shows; the text is
        // taken only on Drop.
        if (T != QEvent::Drop) {
            Drop->acceptProposedAction();
            return true;
        }
        Drop->acceptProposedAction();
        const QString Text = Dragged_Cell(Drop->source());
        if (Translation) {
            // Any answer but Yes keeps the old translation, yet the drop still counts as accepted
            // and handled.
            if (uCommon::Not_Blank(FForm->txtMsgStr->Text()) &&
                Ask_Yes_No_Bidi(
                    Local_Text(QStringLiteral("Message already translated.|Are you sure you want to override it?")),
                    Local_Text(QStringLiteral("Copy to translation")), Localization.Is_Rtl) != uMsgBox::IDYES)
                return true;
            FForm->txtMsgStr->SetText(Text);  // its change event stores it
        } else {
            // The comments pane is replaced without asking, even when it already holds text.
            FForm->txtComments->SetText(Text);
        }
        return true;
    }

private:
    Tfrm_main *FForm;
};

// The references pane: the hand over a reference, a click opens its file in the external editor;
// the check-messages box: a double-click on a message that names an entry goes there; the plural tabs:
// the hint shows the form under the mouse.
class TPane_Mouse_Filter : public QObject {
public:
    TPane_Mouse_Filter(Tfrm_main *Form)
        : QObject(Form), FForm(Form), FReferences(Form->txtReference->viewport()),
          FCheck_Messages(Form->txtItemError->viewport())
    {
    }

protected:
    // Every path returns false, so each watched widget still gets its own mouse handling after
    // this filter has looked at the event.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        Tfrm_main *F = FForm;
        // While the window is taken apart, its panes go before the widgets still watched: the
        // panes are told apart without reaching into them.
        if (!FReferences || !FCheck_Messages)
            return false;
        if (Watched == FReferences) {
            auto *M = static_cast<QMouseEvent *>(Event);
            if (Event->type() == QEvent::MouseMove)
                Reference_Mouse_Move(M->position().toPoint());
            else if (Event->type() == QEvent::MouseButtonPress)
                Reference_Mouse_Down(M->position().toPoint());
        } else if (Watched == FCheck_Messages && Event->type() == QEvent::MouseButtonDblClick) {
            // Queued so the viewport first handles the double-click and moves its cursor to the
            // clicked line; the block at the cursor is read only after that. Lines without an
            // index above 0 do nothing.
            QMetaObject::invokeMethod(
                this,
                [F] {
                    const qint64 Index = Check_Message_Entry(F->txtItemError->textCursor().block().text());
                    if (Index > 0)
                        Goto_Entry(Index);
                },
                Qt::QueuedConnection);
        } else if (Watched == F->lbl_Active_TM && Event->type() == QEvent::MouseButtonDblClick) {
            lbl_Active_TMDblClick();
        } else if (Watched == F->lbl_Trig_Fuzzy && Event->type() == QEvent::MouseButtonDblClick) {
            Toggle_Fuzzy();
        } else if (Watched == F->tab_MsgStr && Event->type() == QEvent::MouseMove) {
            const TPoEntry *E = Current_Entry();
            if (Po_List && E) {
                const int Tab = F->tab_MsgStr->tabAt(static_cast<QMouseEvent *>(Event)->position().toPoint());
                const QString Text = Tab >= 0 ? Plural_Text(*E, Tab) : QString();
                // A tab whose form is blank gets a fixed placeholder tooltip in place of its text.
                F->tab_MsgStr->setToolTip(uCommon::Trim_Text(Text).isEmpty() ? QStringLiteral(".    .") : Text);
            }
        }
        return false;
    }

private:
    void lbl_Active_TMDblClick()
    {
        // With a memory loaded the user picks another; else the file of the options when it exists.
        const QString Path = QDir(Foundation::Get_App_Path()).absoluteFilePath(Options.TM.Active_TM.Path);
        // Relative paths in the options are taken from the application's folder; an absolute one
        // stays as it is. A loaded memory, an empty path or a missing file opens the load menu
        // item instead.
        if (!TM_Catalog && !Options.TM.Active_TM.Path.isEmpty() && QFileInfo(Path).isFile())
            Activate_TM(Path);
        else
            FForm->mnu_TM_Load->trigger();
    }

    void Reference_Mouse_Move(QPoint P)
    {
        TZelRichEdit *R = FForm->txtReference;
        bool Hand = false;
        if (!uCommon::Trim_Text(R->toPlainText()).isEmpty()) {
            // cursorForPosition snaps to the nearest character, so the two tests below drop
            // positions past the end of a line and below the last line.
            const QTextCursor C = R->cursorForPosition(P);
            const QString Line = C.block().text();
            const int In_Line = C.positionInBlock();
            // The character under the mouse, not the end of a line.
            Hand = In_Line < Line.size() && R->cursorRect(C).bottom() >= P.y();
        }
        R->viewport()->setCursor(Hand ? Qt::PointingHandCursor : Qt::IBeamCursor);
        // Remembered so that a press acts only where the hand cursor was last shown.
        FHand = Hand;
    }

    void Reference_Mouse_Down(QPoint P)
    {
        if (!FHand || !Po_List)
            return;
        TZelRichEdit *R = FForm->txtReference;
        const QString Line = uCommon::Trim_Text(R->cursorForPosition(P).block().text());
        TFileLocation Loc;
        // Only Loc.Line is used from the parse; the file path is resolved against the catalog's
        // own file name, or Current_File for a catalog that has none yet.
        Parse_Reference(Loc, Line);
        const QString File =
            Resolve_Reference_Path(Line, Po_List->FileName.isEmpty() ? Current_File : Po_List->FileName);
        if (!File.isEmpty() && QFileInfo::exists(File))
            Open_In_External_Editor(File, Loc.Line);
    }

    Tfrm_main *FForm;
    QPointer<QWidget> FReferences, FCheck_Messages;
    bool FHand = false;
};

void Arrange(Qt::Orientation Orientation)
{
    Tfrm_main *F = frm_main;
    QSplitter *S = F->splt;
    // The source pane goes first (above, or left) unless it stands first already in this arrangement.
    const bool Source_First = S->orientation() == Orientation && S->indexOf(F->pnl_Msg) == 0;
    S->setOrientation(Orientation);
    S->insertWidget(Source_First ? 1 : 0, F->pnl_Msg);
    // Height for a vertical split and width for a horizontal one, halved so both panes start
    // equal.
    const int Half = (Orientation == Qt::Vertical ? S->height() : S->width()) / 2;
    S->setSizes({Half, Half});
}
}

bool Has_Several_Ampersands(const QString &Text) { return Text.count(u'&') > 1; }

QString Remove_Char(const QString &Text, QChar Ch)
{
    QString S = Text;
    S.remove(Ch);
    return S;
}

QString Move_Accelerator(const QString &Text, QChar Marker, int &Caret)
{
    // With two or more markers the text and Caret are left unchanged; with none, a marker is
    // simply inserted at the caret.
    if (Text.count(Marker) > 1)
        return Text;
    const int At = qBound(0, Caret, int(Text.size()));
    // Markers before the caret are removed too, so the insert point moves left by their count. For
    // example, "&Open" with caret 3 gives Place 2, "Op&en" and a caret of 3, just after the
    // marker.
    const int Place = At - int(Text.left(At).count(Marker));
    QString S = Remove_Char(Text, Marker);
    S.insert(Place, Marker);
    Caret = Place + 1;
    return S;
}

qint64 Check_Message_Entry(const QString &Line)
{
    // 8 is the length of "message:". With no such text, 0 is returned, which the double-click
    // handler treats as no entry.
    const qsizetype At = Line.indexOf(QLatin1String("message:"));
    if (At < 0)
        return 0;
    QString Number = uCommon::Trim_Text(Line.mid(At + 8));
    // Every dot is dropped, so a line ending "message: 12." yields 12.
    Number.remove(u'.');
    return uCommon::Str_To_Int(Number);
}

void Wheel_Zoom(TZelRichEdit *Editor, bool Up, bool Limited)
{
    // The limits are checked before each step, so a single step may go a little past 3.0 or below
    // 0.5.
    if (Up) {
        if (!Limited || Editor->Zoom() <= 3.0f)
            Editor->Zoom_In();
    } else if (!Limited || Editor->Zoom() >= 0.5f) {
        Editor->Zoom_Out();
    }
}

void Show_Side_Panes()
{
    Tfrm_main *F = frm_main;
    F->scrl_Collaps->setEnabled(true);
    F->scrl_Collaps->show();
}

// The button's caption names the next action, so it reads "Less" while the panes are shown. The
// grid columns are resized in both cases, since the space left for the grid changes.
void bt_Show_Collaps_HostClick()
{
    Tfrm_main *F = frm_main;
    if (!F->Side_Panes_Shown) {
        F->Side_Panes_Shown = true;
        F->bt_Show_Collaps_Host->setText(Local_Text(QStringLiteral("Less")));
        Show_Side_Panes();
    } else {
        F->Side_Panes_Shown = false;
        F->bt_Show_Collaps_Host->setText(Local_Text(QStringLiteral("More")));
        F->scrl_Collaps->hide();
        F->scrl_Collaps->setEnabled(false);
    }
    Resize_Grid_Columns();
}

void bt_Swap_VerClick() { Arrange(Qt::Vertical); }
void bt_Swap_HorzClick() { Arrange(Qt::Horizontal); }

void Connect_Editor_Events(Tfrm_main *F)
{
    TZelRichEdit *Str = F->txtMsgStr;
    QObject::connect(Str, &TZelRichEdit::OnEnter, F, [Str] {
        // Made read-only on each entry into the editor, since the current entry may have become
        // obsolete or gone since the last visit.
        Str->setReadOnly(!Current_Live());
        Show_Caret_Position(Str);
    });
    QObject::connect(Str, &TZelRichEdit::OnExit, F, [F] { F->StatusBar1->Set_Panel_Text(Panel_Caret, QString()); });
    QObject::connect(Str, &TZelRichEdit::OnMouseDown, F,
                     [Str](Qt::MouseButton, Qt::KeyboardModifiers Shift, int X, int Y) {
                         Show_Caret_Position(Str);
                         // Only an Alt-click on a live entry moves the accelerator marker; a plain
                         // click only updates the caret panel.
                         if (!(Shift & Qt::AltModifier) || !Current_Live())
                             return;
                         int Caret = Str->cursorForPosition(QPoint(X, Y)).position();
                         const QString Text = Str->toPlainText();
                         const QChar Marker = Catalog_Accelerator(*Po_List);
                         if (Text.count(Marker) > 1)
                             return;
                         const QString Moved = Move_Accelerator(Text, Marker, Caret);
                         // The flag is raised around SetText, and the moved text is then stored
                         // explicitly by Store_Editor_Translation once the caret is placed.
                         Updating_Editors = true;
                         Str->SetText(Moved);
                         Updating_Editors = false;
                         Str->SetSelStart(Caret);
                         Store_Editor_Translation();
                     });
    for (TZelRichEdit *E : {F->txtMsgStr, F->txtMsgId, F->txtMsgId_Plural, F->txtReference, F->txtComments,
                            F->txt_Comments_Auto, F->txtFlag}) {
        // Every editor except the flags editor keeps its zoom inside the limits of Wheel_Zoom.
        const bool Limited = E != F->txtFlag;
        QObject::connect(E, &TZelRichEdit::OnMouseWheelDown, F,
                         [E, Limited](Qt::KeyboardModifiers Shift, QPoint, bool *) {
                             // The wheel zooms only with Ctrl or Alt held; otherwise it is left to
                             // scroll as usual.
                             if (Shift & (Qt::ControlModifier | Qt::AltModifier))
                                 Wheel_Zoom(E, false, Limited);
                         });
        QObject::connect(E, &TZelRichEdit::OnMouseWheelUp, F,
                         [E, Limited](Qt::KeyboardModifiers Shift, QPoint, bool *) {
                             if (Shift & (Qt::ControlModifier | Qt::AltModifier))
                                 Wheel_Zoom(E, true, Limited);
                         });
    }
    for (TZelRichEdit *Source : {F->txtMsgId, F->txtMsgId_Plural})
        QObject::connect(Source, &TZelRichEdit::OnEnter, F, [Source] { Show_Caret_Position(Source); });

    auto *Drops = new TEditor_Drop_Filter(F);
    F->txtMsgStr->viewport()->installEventFilter(Drops);
    F->txtComments->viewport()->installEventFilter(Drops);
    auto *Panes = new TPane_Mouse_Filter(F);
    // Mouse tracking lets MouseMove arrive without a button held, which the hand cursor over
    // references and the plural tab tooltips both need.
    F->txtReference->viewport()->setMouseTracking(true);
    F->txtReference->viewport()->installEventFilter(Panes);
    F->txtItemError->viewport()->installEventFilter(Panes);
    F->lbl_Active_TM->installEventFilter(Panes);
    F->lbl_Trig_Fuzzy->installEventFilter(Panes);
    F->tab_MsgStr->setMouseTracking(true);
    F->tab_MsgStr->installEventFilter(Panes);

    // The buttons are made checkable so that their handlers can read the new state from isChecked
    // after each click.
    F->bt_ToggleBidi->setCheckable(true);
    F->bt_WordWrap->setCheckable(true);
    F->bt_WordWrap_Id->setCheckable(true);
    // Entry reach lets these commands act at once, even while a console program runs.
    Connect_Command(F->bt_ToggleBidi, TCommand_Reach::Entry, [F] {
        Set_Editor_BiDi(F->txtMsgStr, F->bt_ToggleBidi->isChecked());
        if (Has_Warning()) {
            Updating_Editors = true;
            Highlight_Punctuation(F->txtMsgStr);
            Updating_Editors = false;
        }
    });
    Connect_Command(F->bt_WordWrap, TCommand_Reach::Entry, [F] {
        Set_Editor_Word_Wrap(F->txtMsgStr, F->bt_WordWrap->isChecked());
        if (Has_Warning())
            Highlight_Punctuation(F->txtMsgStr);
    });
    Connect_Command(F->bt_WordWrap_Id, TCommand_Reach::Entry, [F] {
        Set_Editor_Word_Wrap(F->txtMsgId, F->bt_WordWrap_Id->isChecked());
        if (Has_Warning())
            Highlight_Punctuation(F->txtMsgId);
    });
    Connect_Command(F->bt_Show_Editoe, TCommand_Reach::Entry, [] { Show_In_Message_Editor(); });
    Connect_Command(F->bt_Swap_Ver, TCommand_Reach::Entry, &bt_Swap_VerClick);
    Connect_Command(F->bt_Swap_Horz, TCommand_Reach::Entry, &bt_Swap_HorzClick);
    Connect_Command(F->bt_Show_Collaps_Host, TCommand_Reach::Entry, &bt_Show_Collaps_HostClick);

    // Lookup runs first, then the two dependent options follow the checkbox: they are usable only
    // while suggestions are on.
    Connect_Command(F->chk_Enable_Sugg, TCommand_Reach::Entry, [F] {
        Lookup_TM_Suggestions();
        const bool On = F->chk_Enable_Sugg->isChecked();
        F->chk_TM_Use_Catalog->setEnabled(On);
        F->chk_Progressive_TM->setEnabled(On);
    });
    Connect_Command(F->chk_Progressive_TM, TCommand_Reach::Entry, [] { Lookup_TM_Suggestions(); });
}
