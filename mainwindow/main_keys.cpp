// The main window's keys: the form-wide filter and the key handlers of the grid, the editors and
// the comment panes.
#include "mainwindow/main_keys.h"

#include "controls/grid_editor.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/window_keys.h"
#include "mainwindow/catalog_commands.h"
#include "mainwindow/editor_events.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/find_in_grid.h"
#include "mainwindow/frm_columns_to_show.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_events.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/grid_popup_state.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/navigation.h"
#include "mainwindow/popup_menus.h"
#include "mainwindow/translation_edit.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QKeyEvent>
#include <QKeySequence>

#include <functional>
#include <memory>

namespace {
// The modifiers stored with a command key at its press and compared at its release.
constexpr Qt::KeyboardModifiers Held_Modifiers = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl_Alt = Qt::ControlModifier | Qt::AltModifier;

// The translation editor's row that puts a token in for Ctrl+Shift and that key, or null.
const TMain_Key *Token_Row(int Key);

// Relies on Qt's F1 to F12 key codes being consecutive.
bool Is_Function_Key(int Key) { return Key >= Qt::Key_F1 && Key <= Qt::Key_F12; }

const TPoEntry *Current_Entry()
{
    // Index 0 never counts as an entry here: the entry must lie from 1 up to Count() - 1, and
    // there must be a catalog.
    return Po_List && Current_Index >= 1 && Current_Index < Po_List->Count() ? &Po_List->Entry(Current_Index) : nullptr;
}

bool Current_Is_Obsolete()
{
    const TPoEntry *E = Current_Entry();
    return E && E->Obsolete;
}

// Keys that stand below the printable range (Windows codes under 32) and so never count as typing.
bool Is_Control_Key(int Key)
{
    switch (Key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_Pause:
    case Qt::Key_Clear:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

bool Is_Caret_Key(int Key)
{
    return Key == Qt::Key_End || Key == Qt::Key_Home || Key == Qt::Key_Left || Key == Qt::Key_Up ||
           Key == Qt::Key_Right || Key == Qt::Key_Down;
}

// Edit keys with Ctrl that the translation editor keeps: clipboard, undo and caret movement.
bool Is_Ctrl_Edit_Key(int Key)
{
    switch (Key) {
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
    case Qt::Key_Y:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The text is localized and shown in the direction of the interface language.
void Show_Read_Only_Message()
{
    Show_Info_Bidi(Local_Text(QStringLiteral("Obsolete message is read only and can not be edited")) + u'.',
                   Localization.Is_Rtl);
}

// txtMsgStrKeyDown
void Translation_Key_Down(int *Key, Qt::KeyboardModifiers Shift)
{
    // Function keys are left alone, every Alt key is cleared, and a negative Current_Index makes
    // the translation read-only before any other check.
    Tfrm_main *F = frm_main;
    if (Is_Function_Key(*Key))
        return;
    if (Shift & Qt::AltModifier) {
        *Key = 0;
        return;
    }
    if (Current_Index < 0)
        F->txtMsgStr->setReadOnly(true);
    if (Shift & Qt::ControlModifier) {
        if (*Key == Qt::Key_Space) {
            // Updating_Editors stays true while the source is copied, so Translation_Key_Press
            // ignores what happens in that time.
            Updating_Editors = true;
            *Key = 0;
            Copy_Source_To_Translation();
            Updating_Editors = false;
        } else if (*Key == Qt::Key_A) {
            F->txtMsgStr->selectAll();
            *Key = 0;
        } else if (!Is_Ctrl_Edit_Key(*Key) && *Key != Qt::Key_Control && *Key != Qt::Key_Shift) {
            *Key = 0;
        }
        return;
    }
    // In an obsolete message only control, caret and Scroll Lock keys pass; any other key is
    // cleared and the read-only notice is shown.
    if (Current_Is_Obsolete() && !Is_Control_Key(*Key) && !Is_Caret_Key(*Key) && *Key != Qt::Key_ScrollLock) {
        *Key = 0;
        Show_Read_Only_Message();
    }
}

// txtMsgStrKeyPress
void Translation_Key_Press(QChar *Key)
{
    if (Updating_Editors)
        return;
    const ushort C = Key->unicode();
    // Characters below 32 are cleared except 3 (Ctrl+C), 8 (Backspace), 13 (carriage return) and
    // 22 (Ctrl+V); in an obsolete message every character is cleared.
    if (Current_Is_Obsolete() || (C < 32 && C != 3 && C != 8 && C != 13 && C != 22))
        *Key = QChar(0);
}

// txtMsgStrKeyUp
void Translation_Key_Up(int *Key, Qt::KeyboardModifiers Shift)
{
    Tfrm_main *F = frm_main;
    // Letting go of Shift alone, with neither Ctrl nor Alt held, does nothing.
    if (*Key == Qt::Key_Shift && !(Shift & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    if (Shift & Qt::AltModifier) {
        *Key = 0;
        return;
    }
    // The TClear guard puts Updating_Editors back to false on every return below, the early ones
    // included.
    Updating_Editors = true;
    struct TClear {
        ~TClear() { Updating_Editors = false; }
    } Clear_On_Return;
    if (*Key == Qt::Key_Insert || Is_Function_Key(*Key))
        return;
    Show_Caret_Position(F->txtMsgStr);
    // With Current_Index 0, neither branch runs and the read-only state stays as it was.
    if (Current_Index < 0) {
        F->txtMsgStr->setReadOnly(true);
    } else if (Current_Index > 0) {
        const bool Obsolete = Current_Is_Obsolete();
        F->txtMsgStr->setReadOnly(Obsolete);
        if (Obsolete) {
            *Key = 0;
            return;
        }
    }
    if ((Shift & Qt::ControlModifier) && (Shift & Qt::ShiftModifier)) {
        if (const TMain_Key *Row = Token_Row(*Key)) {
            // Typed at the caret like any text: the change event settles and stores it.
            TZelRichEdit *E = F->txtMsgStr;
            E->SetSelStart(E->SelStart());
            // Cleared before the insert so that the insertion is handled like typed text rather
            // than skipped as an editor update.
            Updating_Editors = false;
            E->insertPlainText(QString::fromLatin1(Row->Inserts));
            return;
        }
    }
    if (Shift & Qt::ControlModifier) {
        if (*Key == Qt::Key_I)
            Show_Token_Menu(F->txtMsgId->Text(), F->txtMsgStr, F->pop_Str_Insert, [](QAction *Item) {
                Pass_Command_Door(TCommand_Reach::Entry, Item->text(), [Item] { Insert_Tag_Token(Item); });
            });
        *Key = 0;
        return;
    }
    // What a key changed was stored by the change event, once; a key that changed nothing stores nothing.
}

// txtCommentsKeyDown, txtCommentsKeyPress, txtCommentsKeyUp (both comment panes)
void Comments_Key_Down(TZelRichEdit *Editor, int *Key, Qt::KeyboardModifiers Shift)
{
    // With no catalog open, no key changes the comment panes.
    if (!Po_List)
        return;
    if ((Shift & Qt::ControlModifier) && *Key == Qt::Key_A) {
        Editor->selectAll();
        return;
    }
    if (Is_Function_Key(*Key))
        return;
    // The read-only state is set on txtComments whichever of the two panes received the key.
    frm_main->txtComments->setReadOnly(Current_Index < 0 || Current_Is_Obsolete());
}

void Comments_Key_Press(QChar *Key)
{
    const ushort C = Key->unicode();
    // Same character rule as the translation editor, but without the obsolete check.
    if (C < 32 && C != 3 && C != 8 && C != 13 && C != 22)
        *Key = QChar(0);
}

// The comment is stored by its change event, only when a key changed it (an undo included).
void Comments_Key_Up(int *Key, Qt::KeyboardModifiers Shift)
{
    // Ctrl+Tab and Ctrl+Shift+Tab are cleared at release in the translator comment pane.
    if ((Shift & Qt::ControlModifier) && (*Key == Qt::Key_Tab || *Key == Qt::Key_Backtab))
        *Key = 0;
}

void Cycle_Plural_Tab(bool Back)
{
    Tfrm_main *F = frm_main;
    const TPoEntry *E = Current_Entry();
    // Nothing happens without a current entry, without a tab, or when the entry has no plural
    // form.
    if (!E || F->tab_MsgStr->count() < 1 || !(E->Plural || Has_Msgid_Plural(*E)))
        return;
    const int N = F->tab_MsgStr->count();
    // Wraps at both ends: with 3 tabs, going back from tab 0 gives (0 + 3 - 1) % 3 = 2, and going
    // forward from tab 2 gives (2 + 1) % 3 = 0.
    const int Next = Back ? (F->tab_MsgStr->currentIndex() + N - 1) % N : (F->tab_MsgStr->currentIndex() + 1) % N;
    F->tab_MsgStr->setCurrentIndex(Next);  // its change handler shows the form
}

// The grid's own events and those of its viewport both count as the grid.
bool Inside_Grid(const QObject *Watched, const TZelGrid *G) { return Watched == G || Watched == G->viewport(); }

// Pass_On runs the command and returns false, so the key still goes on to its control; Consume
// returns true, so the key stops there.
template <void (*Command)()>
bool Pass_On(Tfrm_main &, QObject *, const QKeyEvent &)
{
    Command();
    return false;
}

template <void (*Command)()>
bool Consume(Tfrm_main &, QObject *, const QKeyEvent &)
{
    Command();
    return true;
}

// Ctrl+PageDown and Ctrl+PageUp go through the plural forms as through a tab bar's pages; Ctrl+Tab
// leaves the editor, as in every editor where Tab types a tab.
bool Plural_Tab_Key(Tfrm_main &F, QObject *Watched, const QKeyEvent &Event)
{
    // Outside the translation editor, the key is not handled here and passes on.
    if (Watched != F.txtMsgStr && Watched != F.txtMsgStr->viewport() && !F.txtMsgStr->hasFocus())
        return false;
    // PageUp goes back a form and PageDown goes forward.
    Cycle_Plural_Tab(Event.key() == Qt::Key_PageUp);
    return true;
}

void Go_To_Index() { Show_GoTo_Dialog(false); }

// A non-blank find text is searched and remembered, while a blank one only moves the focus to the
// box; the key goes on in both cases.
bool Find_Key(Tfrm_main &F, QObject *, const QKeyEvent &)
{
    const QString Text = F.txtFind->currentText();
    if (uCommon::Not_Blank(Text))
        Find_And_Remember(Text);
    else
        F.txtFind->setFocus();
    return false;
}

using enum TKey_Place;
using Qt::AltModifier, Qt::ControlModifier, Qt::ShiftModifier;

// Keys move in the grid and edit the current message; Ctrl+O opens another catalog.
constexpr TCommand_Reach Moves = TCommand_Reach::Entry, Opens = TCommand_Reach::Open;

// Rows with a Run handler are window commands matched by Window_Row. Rows without one only
// describe keys their controls handle, for the guide and for Place_Row's command door. A non-empty
// Keys text replaces the key's own name, and an Inserts text makes a row a token key.
const TMain_Key Keys[] = {
    {Window, Moves, Ctrl_Alt | Qt::Key_T, "", "Go to the next translated message", Pass_On<Goto_Next_Translated>},
    {Window, Moves, Ctrl_Alt | Qt::Key_N, "", "Go to the next untranslated message", Pass_On<Goto_Next_Untranslated>},
    {Window, Moves, Ctrl_Alt | Qt::Key_Z, "", "Go to the next fuzzy message", Pass_On<Goto_Next_Fuzzy>},
    {Window, Moves, Ctrl_Alt | Qt::Key_A, "", "Go to the next approved message", Pass_On<Goto_Next_Approved>},
    {Window, Moves, Ctrl_Alt | Qt::Key_R, "", "Go to the next rejected message", Pass_On<Goto_Next_Rejected>},
    {Window, Moves, Ctrl_Alt | Qt::Key_J, "", "Go to the next message with plural forms", Pass_On<Goto_Next_Plural>},
    {Window, Moves, Ctrl_Alt | Qt::Key_C, "", "Go to the next message with a comment or a note for translators",
     Pass_On<Goto_Next_Commented>},
    {Window, Moves, Ctrl_Alt | Qt::Key_L, "", "Go to the next message with an accelerator mark and select the mark",
     Pass_On<Goto_Next_Accelerator>},
    {Window, Moves, Ctrl_Alt | Qt::Key_M, "", "Go to the next modified message", Pass_On<Goto_Next_Modified>},
    {Window, Moves, Ctrl_Alt | Qt::Key_S, "", "Go to the next selected message", Pass_On<Goto_Next_Selected>},
    {Window, Moves, Ctrl_Alt | Qt::Key_E, "", "Go to the next message with an error", Pass_On<Goto_Next_Error>},
    {Window, Moves, Ctrl_Alt | Qt::Key_W, "", "Go to the next message with a warning", Pass_On<Goto_Next_Warning>},
    {Window, Moves, AltModifier | Qt::Key_Z, "", "Mark the current message fuzzy, or clear its fuzzy mark",
     Pass_On<Toggle_Fuzzy>},
    {Window, Moves, ControlModifier | Qt::Key_T, "", "Move the focus to the translation",
     [](Tfrm_main &F, QObject *, const QKeyEvent &) {
         F.txtMsgStr->setFocus();
         return false;
     }},
    {Window, Moves, ControlModifier | Qt::Key_W, "", "Move the focus to the message list",
     [](Tfrm_main &F, QObject *, const QKeyEvent &) {
         F.g->setFocus();
         return false;
     }},
    {Window, Opens, ControlModifier | Qt::Key_O, "", "Open a catalog",
     [](Tfrm_main &, QObject *, const QKeyEvent &) {
         Open_File_Dialog();
         return false;
     }},
    {Window, Moves, ControlModifier | Qt::Key_Up, "", "Go to the previous row of the list",
     Consume<Select_Previous_Row>},
    {Window, Moves, ControlModifier | Qt::Key_Down, "", "Go to the next row of the list", Consume<Select_Next_Row>},
    {Window, Moves, ControlModifier | Qt::Key_Period, "", "Go to the next row of the list", Consume<Select_Next_Row>},
    {Window, Moves, ControlModifier | Qt::Key_PageDown, "", "In the translation: show the next plural form",
     Plural_Tab_Key},
    {Window, Moves, ControlModifier | Qt::Key_PageUp, "", "In the translation: show the previous plural form",
     Plural_Tab_Key},
    {Window, Moves, Qt::Key_F3, "", "Find the next row with the find box's text (with an empty box: go to the box)",
     Find_Key},
    {Window, Moves, Qt::Key_F5, "", "Go to a message by its index", Pass_On<Go_To_Index>},
    // The window's own action runs it; the pop-up menus show the key.
    {Window, Moves, ControlModifier | Qt::Key_D, "", "Open the current message in the Message Editor"},

    {Grid, Moves, Qt::Key_F2, "", "Edit the translation in its cell (a message without plural forms)"},
    {Grid, Moves, AltModifier | Qt::Key_Shift, "Alt+Shift",
     "With Alt held, Shift marks the message selected or clears the mark"},
    {Grid, Moves, ControlModifier | ShiftModifier | Qt::Key_0, "Ctrl+Shift+0 ... Ctrl+Shift+9",
     "Set the bookmark of that number on the message (again: remove it)"},
    {Grid, Moves, ControlModifier | Qt::Key_0, "Ctrl+0 ... Ctrl+9", "Go to the message of that bookmark"},
    {Grid, Moves, ControlModifier | Qt::Key_A, "", "Select every row"},

    {Suggestions, Moves, Qt::Key_Return, "Enter", "Replace the translation with the suggestion"},
    {Suggestions, Moves, ControlModifier | Qt::Key_Return, "Ctrl+Enter",
     "Insert the suggestion at the caret of the translation"},

    {Translation, Moves, ControlModifier | Qt::Key_Space, "", "Copy the source text into the translation"},
    {Translation, Moves, ControlModifier | Qt::Key_A, "", "Select the whole translation"},
    {Translation, Moves, ControlModifier | ShiftModifier | Qt::Key_S, "", "Insert %s", nullptr, "%s"},
    {Translation, Moves, ControlModifier | ShiftModifier | Qt::Key_D, "", "Insert %d", nullptr, "%d"},
    {Translation, Moves, ControlModifier | ShiftModifier | Qt::Key_N, "", "Insert \\n", nullptr, "\\n"},
    {Translation, Moves, ControlModifier | ShiftModifier | Qt::Key_H, "", "Insert <>", nullptr, "<>"},
    {Translation, Moves, ControlModifier | Qt::Key_I, "", "Choose a format token of the source text to insert"},
    {Translation, Moves, ControlModifier | Qt::Key_Tab, "",
     "Leave the translation for the next control (Tab types a tab; so in every editor where it does)"},
    {Translation, Moves, ControlModifier | ShiftModifier | Qt::Key_Backtab, "Ctrl+Shift+Tab",
     "Leave the translation for the previous control"},

    {Source, Moves, ControlModifier | Qt::Key_A, "", "Select the whole source text"},

    {Comments, Moves, ControlModifier | Qt::Key_A, "", "Select the whole comment"},
    {Comments, Moves, ControlModifier | Qt::Key_Z, "", "Undo the last change of the translator comment"},

    {Find_Box, Moves, Qt::Key_Return, "Enter", "Find the next row with the text"},
};

// Only the key code is compared, with no modifiers; Translation_Key_Up calls this only when Ctrl
// and Shift are both held.
const TMain_Key *Token_Row(int Key)
{
    for (const TMain_Key &Row : Keys)
        if (Row.Place == Translation && *Row.Inserts && Row.Key.key() == Key)
            return &Row;
    return nullptr;
}

// Shift is not compared: Ctrl+Alt+Shift+T still matches the Ctrl+Alt+T row. Only rows with a Run
// handler are searched, and the first match wins.
const TMain_Key *Window_Row(const QKeyEvent &Event)
{
    const Qt::KeyboardModifiers Held = Event.modifiers() & Ctrl_Alt;
    for (const TMain_Key &Row : Keys)
        if (Row.Place == Window && Row.Run && int(Row.Key.key()) == Event.key() &&
            (Row.Key.keyboardModifiers() & Ctrl_Alt) == Held)
            return &Row;
    return nullptr;
}

// Ctrl and Alt as the row gives them, Shift when the row names it (it may be held otherwise); a
// digit row takes every digit of the digit row.
bool Row_Has_Key(const TMain_Key &Row, const QKeyEvent &Event)
{
    // A row with no key never matches, and Ctrl and Alt must be exactly the row's.
    const Qt::KeyboardModifiers Mods = Row.Key.keyboardModifiers();
    if (Row.Key.toCombined() == 0 || (Mods & Ctrl_Alt) != (Event.modifiers() & Ctrl_Alt))
        return false;
    if ((Mods & ShiftModifier) && !(Event.modifiers() & ShiftModifier))
        return false;
    const int Key = Row.Key.key();
    // The Ctrl+0 row and the Ctrl+Shift+0 row each stand for the whole digit row; Shift must match
    // exactly, so each digit press finds one of the two rows and not both.
    if (Key == Qt::Key_0)
        return Digit_Row_Key(Event) >= 0 && bool(Mods & ShiftModifier) == bool(Event.modifiers() & ShiftModifier);
    // A Return row also answers the keypad's Enter.
    return Event.key() == Key || (Key == Qt::Key_Return && Event.key() == Qt::Key_Enter);
}
}

std::span<const TMain_Key> Main_Key_Table() { return Keys; }

QString Main_Key_Text(const TMain_Key &Row)
{
    // Without a Keys text the key is named in portable form, for example Ctrl+Alt+T.
    return *Row.Keys ? QString::fromUtf8(Row.Keys) : QKeySequence(Row.Key).toString(QKeySequence::PortableText);
}

void Select_Next_Row()
{
    TZelGrid *G = frm_main ? frm_main->g : nullptr;
    // Moves down one row but never past the last row, so on the last row nothing happens.
    if (G && G->Row() + 1 <= G->RowCount() - 1)
        G->SetRow(G->Row() + 1);
}

void Select_Previous_Row()
{
    TZelGrid *G = frm_main ? frm_main->g : nullptr;
    // Never moves above row 1, so row 0 is never selected this way.
    if (G && G->Row() - 1 >= 1)
        G->SetRow(G->Row() - 1);
}

int Digit_Row_Key(const QKeyEvent &Event)
{
    // X11 and Wayland key codes of the digit row: 10 is "1" ... 18 is "9", 19 is "0".
    const quint32 Code = Event.nativeScanCode();
    // The scan code is tried first, so the digit is still found when Shift makes key() report
    // another character.
    if (Code >= 10 && Code <= 19)
        return Code == 19 ? 0 : int(Code) - 9;
    if (Event.key() >= Qt::Key_0 && Event.key() <= Qt::Key_9)
        return Event.key() - Qt::Key_0;
    return -1;
}

TMain_Key_Filter::TMain_Key_Filter(Tfrm_main *Form) : QObject(Form), FForm(Form) {}

bool TMain_Key_Filter::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type Type = Event->type();
    // The release copy that Command_Key_Released sends itself passes through untouched.
    if (Event == FResent)
        return false;
    // Only key presses, releases and shortcut overrides count, and only for widgets inside the
    // main window.
    if ((Type != QEvent::KeyPress && Type != QEvent::KeyRelease && Type != QEvent::ShortcutOverride) ||
        !Watched->isWidgetType() || static_cast<QWidget *>(Watched)->window() != FForm)
        return false;
    auto *Key = static_cast<QKeyEvent *>(Event);
    if (Type == QEvent::ShortcutOverride) {
        // A menu shortcut (Ctrl+S) takes the press before anyone sees it; its release still comes.
        FPressed.insert(Key->key());
        if ((Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !Is_Control_Key(Key->key()))
            FCommand_Keys.insert(Key->key(), Key->modifiers() & Held_Modifiers);
        return false;
    }
    if (Type == QEvent::KeyRelease) {
        // A release whose press this filter never saw is consumed; auto-repeat releases are exempt
        // from this check.
        if (!Key->isAutoRepeat() && !FPressed.remove(Key->key()))
            return true;
        return Command_Key_Released(Watched, Key);
    }
    FPressed.insert(Key->key());
    // A key a child ignores travels on to the child's parents as the same event: handled once.
    // The window system reuses one address for the next press (Ctrl, then the letter while Ctrl
    // is held), so a press counts as passed on only when it climbs from the widget that had it.
    const bool Passed_On =
        Event == FLast && FLast_Receiver && Key->key() == FLast_Key && Key->modifiers() == FLast_Modifiers &&
        Watched != FLast_Receiver &&
        static_cast<QWidget *>(Watched)->isAncestorOf(qobject_cast<QWidget *>(FLast_Receiver.data()));
    FLast = Event;
    FLast_Receiver = Watched;
    FLast_Key = Key->key();
    FLast_Modifiers = Key->modifiers();
    if (Passed_On)
        return false;
    // Each press of a non-control key held with Ctrl or Alt records its modifiers for the release;
    // the same key pressed without them clears the record.
    if (!Is_Control_Key(Key->key())) {
        if (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            FCommand_Keys.insert(Key->key(), Key->modifiers() & Held_Modifiers);
        else
            FCommand_Keys.remove(Key->key());
    }
    // Window commands go first, then the door for keys that the control handles itself, and last
    // the grid's own keys.
    if (FormKeyDown(Watched, Key))
        return true;
    // The keys the controls handle themselves pass the door too; they only move and edit, so they
    // go on at once unless an editor's question was cancelled.
    if (const TMain_Key *Row = Place_Row(Watched, *Key); Row && !Enter_Command_Door(Row->Reach, Main_Key_Text(*Row), {}))
        return true;
    // A grid key that the grid handles is consumed here; all others pass on.
    if (Inside_Grid(Watched, FForm->g))
        return Grid_Key(Key);
    return false;
}

bool TMain_Key_Filter::Command_Key_Released(QObject *Watched, const QKeyEvent *Event)
{
    // The first widget to see the release is the one with the focus; a copy that climbs to its
    // parents finds the key gone.
    const auto Pressed = FCommand_Keys.constFind(Event->key());
    // A key without a recorded press gets no resend; nor does an auto-repeat release.
    if (Event->isAutoRepeat() || Pressed == FCommand_Keys.cend())
        return false;
    const Qt::KeyboardModifiers Mods = *Pressed;
    FCommand_Keys.erase(Pressed);
    if (Watched != FForm->txtMsgStr || (Event->modifiers() & Held_Modifiers) == Mods)
        return false;
    // The editor gets the release as the key was pressed.
    QKeyEvent As_Pressed(QEvent::KeyRelease, Event->key(), Mods | (Event->modifiers() & ~Held_Modifiers),
                         Event->text());
    // FResent is set during the send so that the copy goes through the filter untouched.
    FResent = &As_Pressed;
    QCoreApplication::sendEvent(Watched, &As_Pressed);
    FResent = nullptr;
    return true;
}

const TMain_Key *TMain_Key_Filter::Place_Row(const QObject *Watched, const QKeyEvent &Event) const
{
    const Tfrm_main *F = FForm;
    // A scroll area's events may come from the control itself or from its viewport.
    const auto Is = [Watched](const QAbstractScrollArea *Control) {
        return Control && (Watched == Control || Watched == Control->viewport());
    };
    TKey_Place Place;
    if (Is(F->g))
        Place = Grid;
    else if (Is(F->g_Sug))
        Place = Suggestions;
    else if (Is(F->txtMsgStr))
        Place = Translation;
    else if (Is(F->txtMsgId) || Is(F->txtMsgId_Plural))
        Place = Source;
    else if (Is(F->txtComments) || Is(F->txt_Comments_Auto))
        Place = Comments;
    else if (Watched == F->txtFind || Watched == static_cast<const QObject *>(F->txtFind->lineEdit()))
        Place = Find_Box;
    else
        return nullptr;
    // The first row of the place that matches the key wins.
    for (const TMain_Key &Row : Keys)
        if (Row.Place == Place && Row_Has_Key(Row, Event))
            return &Row;
    return nullptr;
}

bool TMain_Key_Filter::FormKeyDown(QObject *Watched, QKeyEvent *Event)
{
    const TMain_Key *Row = Window_Row(*Event);
    bool Consumed = false;
    if (Row) {
        // A key that waits for a run acts later as pressed now, on the control that had it.
        Tfrm_main *Form = FForm;
        // If the control is destroyed before the deferred run, the form stands in for it.
        const QPointer<QObject> Had(Watched);
        const auto Pressed =
            std::make_shared<QKeyEvent>(QEvent::KeyPress, Event->key(), Event->modifiers(), Event->text());
        const TDoor_Pass Pass = Enter_Command_Door(Row->Reach, Main_Key_Text(*Row), [Form, Row, Had, Pressed] {
            Row->Run(*Form, Had ? Had.data() : Form, *Pressed);
        });
        // Kept, or refused by an editor's Cancel: the key has done its part.
        Consumed = !Pass || Row->Run(*FForm, Watched, *Event);
    }
    // Alt without Ctrl would look for a menu letter and beep.
    if ((Event->modifiers() & Ctrl_Alt) == Qt::AltModifier)
        FForm->Swallow_Menu_Char = true;
    return Consumed;
}

bool TMain_Key_Filter::Grid_Key(QKeyEvent *Event)
{
    TZelGrid *G = FForm->g;
    const int Key = Event->key();
    const Qt::KeyboardModifiers M = Event->modifiers();
    const bool Ctrl = M & Qt::ControlModifier, Alt = M & Qt::AltModifier, Shift = M & Qt::ShiftModifier;
    const bool On_Translation = G->Col() == Grid_Col_Translation();
    // On any column other than the translation column, in-cell editing is turned off before the
    // key is looked at.
    if (!On_Translation)
        G->SetOptions(G->Options() & ~unsigned(zelGrid::goEditing));
    if (Key == Qt::Key_F2) {
        // F2 edits the translation wherever in the row the current cell is.
        const int Translation = int(Grid_Col_Translation());
        // Moves to the translation column only if it exists, is visible (width above 0) and the
        // row's entry has no plural forms.
        if (!On_Translation && Translation >= 0 && G->ColWidths(Translation) > 0 &&
            Entry_Has_No_Plural(Current_Row_Entry_Index()))
            G->SetCol(Translation);
        if (G->Col() == Translation && Entry_Has_No_Plural(Current_Row_Entry_Index())) {
            G->SetAllowEdit(true);  // the grid opens its editor when F2 is released
        } else {
            G->SetAllowEdit(false);
            G->SetOptions(G->Options() & ~unsigned(zelGrid::goEditing));
            G->SetEditorMode(false);
            if (G->Editor() && G->Editor()->isVisible())
                G->Editor()->hide();
        }
        return false;
    }
    // Alt+Shift toggles the selected mark on the entry of the current row; the key still goes on.
    if (Key == Qt::Key_Shift && Alt) {
        if (Po_List)
            Toggle_Selected(Current_Row_Entry_Index());
        return false;
    }
    if (Ctrl && !Alt) {
        const int Digit = Digit_Row_Key(*Event);
        // Ctrl+Shift with a digit sets or removes the bookmark of that number on the current row's
        // entry.
        if (Digit >= 0 && Shift) {
            Toggle_Bookmark(Digit, Current_Row_Entry_Index());
            return true;
        }
        // Going to a bookmark also needs key() itself to be a digit key; a digit that is found
        // only through the scan code does nothing here.
        if (Digit >= 0 && Event->key() >= Qt::Key_0 && Event->key() <= Qt::Key_9) {
            Goto_Bookmark(Digit);
            return true;
        }
        if (Key == Qt::Key_A) {
            G->Select_All();
            return true;
        }
    }
    // Any other key resets the grid's mouse cursor and passes on.
    G->unsetCursor();
    return false;
}

void Connect_Main_Keys(Tfrm_main *Form)
{
    // A property on the form makes a second call do nothing, so no connection is made twice.
    if (!Form || Form->property("Main_Keys_Connected").toBool())
        return;
    Form->setProperty("Main_Keys_Connected", true);
    // The window's own key rules, in the key entry's order: after the hold, before the rules every
    // window shares.
    auto *Filter = new TMain_Key_Filter(Form);
    // Added as a key rule, not installed as an ordinary event filter, so it runs in the window's
    // fixed order of key rules.
    uCommon::Add_Key_Rule(Filter, [Filter](QObject *Watched, QEvent *Event) { return Filter->eventFilter(Watched, Event); });

    QObject::connect(Form->txtMsgStr, &TZelRichEdit::OnKeyDown, Form, &Translation_Key_Down);
    QObject::connect(Form->txtMsgStr, &TZelRichEdit::OnKeyPress, Form, &Translation_Key_Press);
    QObject::connect(Form->txtMsgStr, &TZelRichEdit::OnKeyUp, Form, &Translation_Key_Up);
    // In both source editors Ctrl+A selects everything, and every key release and mouse press
    // shows the caret position.
    for (TZelRichEdit *Source : {Form->txtMsgId, Form->txtMsgId_Plural}) {
        QObject::connect(Source, &TZelRichEdit::OnKeyDown, Form, [Source](int *Key, Qt::KeyboardModifiers Shift) {
            if ((Shift & Qt::ControlModifier) && *Key == Qt::Key_A)
                Source->selectAll();
        });
        QObject::connect(Source, &TZelRichEdit::OnKeyUp, Form,
                         [Source](int *, Qt::KeyboardModifiers) { Show_Caret_Position(Source); });
        QObject::connect(Source, &TZelRichEdit::OnMouseDown, Form,
                         [Source](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { Show_Caret_Position(Source); });
    }
    for (TZelRichEdit *Comments : {Form->txtComments, Form->txt_Comments_Auto}) {
        QObject::connect(Comments, &TZelRichEdit::OnKeyDown, Form, [Comments](int *Key, Qt::KeyboardModifiers Shift) {
            Comments_Key_Down(Comments, Key, Shift);
        });
        QObject::connect(Comments, &TZelRichEdit::OnKeyPress, Form, &Comments_Key_Press);
    }
    // Only the translator comment pane gets the key-up handler; the automatic comment pane does
    // not.
    QObject::connect(Form->txtComments, &TZelRichEdit::OnKeyUp, Form, &Comments_Key_Up);
}

namespace {
// A click on a label that stands as a button.
class TClick_Filter : public QObject {
public:
    TClick_Filter(QObject *Parent, std::function<void()> Work) : QObject(Parent), FWork(std::move(Work)) {}

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // Runs the work on each mouse release, then returns the base result so that the release
        // still reaches the label.
        if (Event->type() == QEvent::MouseButtonRelease)
            FWork();
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FWork;
};

// The action runs Work only, through the door as its row says: the window's own placeholder
// connections go first.
void Take(Tfrm_main *, QAction *Action, std::function<void()> Work) { Connect_Row_Command(Action, std::move(Work)); }
}

void Connect_Window_Events(Tfrm_main *Form)
{
    // A form property guards against connecting twice; keys, grid and editor events are connected
    // before the menu items.
    if (!Form || Form->property("Window_Events_Connected").toBool())
        return;
    Form->setProperty("Window_Events_Connected", true);
    Connect_Main_Keys(Form);
    Connect_Grid_Events(Form);
    Connect_Editor_Events(Form);

    // The grid pop-up is prepared for the point where it opens each time, just before it shows.
    QObject::connect(Form->pop_g, &QMenu::aboutToShow, Form, [Form] {
        const QPoint At = Form->g->Popup_Point();
        Prepare_Grid_Popup(At.x(), At.y());
    });
    const std::pair<QAction *, void (*)()> Goto_Items[] = {{Form->mnu_Goto_Next_Translated, Goto_Next_Translated},
                                                           {Form->mnu_Goto_Next_Untranslated, Goto_Next_Untranslated},
                                                           {Form->mnu_Goto_Next_Fuzzy, Goto_Next_Fuzzy},
                                                           {Form->mnu_Goto_Next_Approved, Goto_Next_Approved},
                                                           {Form->mnu_Goto_Next_Rejected, Goto_Next_Rejected},
                                                           {Form->mnu_Next_Plural, Goto_Next_Plural},
                                                           {Form->mnu_Next_Commented, Goto_Next_Commented},
                                                           {Form->mnu_Next_Accelerator, Goto_Next_Accelerator},
                                                           {Form->mnu_Next_Error, Goto_Next_Error},
                                                           {Form->mnu_Next_Warning, Goto_Next_Warning},
                                                           {Form->mnu_Next_Modified, Goto_Next_Modified},
                                                           {Form->mnu_Next_Selected, Goto_Next_Selected}};
    // Each "Go to next" item runs its command through its row's door, in place of the window's own
    // placeholder connections.
    for (const auto &[Action, Command] : Goto_Items)
        Take(Form, Action, Command);
    Take(Form, Form->mnu_Bokkmark_Clear, Clear_All_Bookmarks_Command);
    Take(Form, Form->mnu_GoTo, [] { Show_GoTo_Dialog(false); });
    Take(Form, Form->mnu_Show_Colomns, [] { Show_Columns_Dialog(); });
    // The Columns label acts as a button: a click opens the columns dialog through the door with
    // catalog reach.
    Form->bt_Columns->installEventFilter(new TClick_Filter(Form->bt_Columns, [] {
        Pass_Command_Door(TCommand_Reach::Catalog, Local_Text(QStringLiteral("Columns")), [] { Show_Columns_Dialog(); });
    }));
}
