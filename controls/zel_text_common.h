// Text, caret, clipboard and event handling shared by the memo (QPlainTextEdit), the rich edit
// (QTextEdit) and, where it fits, the line edit (QLineEdit).
// Positions are document positions: a line break counts as one character.
#pragma once
#include "controls/clipboard_seam.h"
#include "controls/zel_general.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

#include <type_traits>

namespace ZelGeneral {

// The document text with line breaks as the document holds them (U+2029).
inline QString Raw_Text(const QTextDocument *Document) { return Document->toRawText(); }

// A text with CR LF, LF or CR breaks in the document's own form.
inline QString To_Raw_Text(const QString &Text)
{
    QString Result = Unify_Line_Breaks(Text);
    Result.replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    return Result;
}

inline QString From_Raw_Text(const QString &Raw)
{
    QString Result = Raw;
    Result.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
    Result.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return Result;
}

template <class TEdit>
int Edit_Length(const TEdit *Edit)
{
    return int(Raw_Text(Edit->document()).size());
}

// A key's edit as one undo step of its own, which the rework of its change (Replace_Text_Joined)
// joins: one undo takes back both and lands on a text the editor showed, with the caret where it
// was before the key (a step remembers where the cursor that opened it stood). Undo and redo
// themselves step through the history as it is.
template <class TEdit, class TWork>
void Key_As_One_Step(TEdit *Edit, const QKeyEvent *Event, TWork Work)
{
    if (Event->matches(QKeySequence::Undo) || Event->matches(QKeySequence::Redo)) {
        Work();
        return;
    }
    QTextCursor Cursor = Edit->textCursor();
    Cursor.beginEditBlock();
    Work();
    Cursor.endEditBlock();
}

// Replaces only the part that differs, joined to the edit that caused it, so one undo takes back
// both the keystroke and its filtering.
template <class TEdit>
void Replace_Text_Joined(TEdit *Edit, const QString &New_Text)
{
    const QString Old = Raw_Text(Edit->document());
    const QString New = To_Raw_Text(New_Text);
    int Prefix = 0;
    const int Max_Prefix = int(qMin(Old.size(), New.size()));
    while (Prefix < Max_Prefix && Old[Prefix] == New[Prefix])
        ++Prefix;
    int Suffix = 0;
    while (Suffix < Max_Prefix - Prefix && Old[Old.size() - 1 - Suffix] == New[New.size() - 1 - Suffix])
        ++Suffix;
    QTextCursor Cursor(Edit->document());
    Cursor.joinPreviousEditBlock();
    Cursor.setPosition(Prefix);
    Cursor.setPosition(int(Old.size()) - Suffix, QTextCursor::KeepAnchor);
    Cursor.insertText(New.mid(Prefix, New.size() - Prefix - Suffix));
    Cursor.endEditBlock();
}

template <class TEdit>
int Edit_Sel_Start(const TEdit *Edit)
{
    return Edit->textCursor().selectionStart();
}

template <class TEdit>
void Edit_Set_Sel_Start(TEdit *Edit, int Value)
{
    QTextCursor Cursor = Edit->textCursor();
    Cursor.setPosition(qBound(0, Value, Edit_Length(Edit)));
    Edit->setTextCursor(Cursor);
}

template <class TEdit>
int Edit_Sel_Length(const TEdit *Edit)
{
    const QTextCursor Cursor = Edit->textCursor();
    return Cursor.selectionEnd() - Cursor.selectionStart();
}

template <class TEdit>
void Edit_Set_Sel_Length(TEdit *Edit, int Value)
{
    QTextCursor Cursor = Edit->textCursor();
    const int Start = Cursor.selectionStart();
    Cursor.setPosition(Start);
    Cursor.setPosition(qBound(Start, Start + Value, Edit_Length(Edit)), QTextCursor::KeepAnchor);
    Edit->setTextCursor(Cursor);
}

template <class TEdit>
QString Edit_Sel_Text(const TEdit *Edit)
{
    return From_Raw_Text(Edit->textCursor().selectedText());
}

template <class TEdit>
void Edit_Set_Sel_Text(TEdit *Edit, const QString &Text)
{
    QTextCursor Cursor = Edit->textCursor();
    Cursor.insertText(To_Raw_Text(Text));
    Edit->setTextCursor(Cursor);
}

template <class TEdit>
int Edit_Cur_Line(const TEdit *Edit)
{
    QTextCursor Cursor = Edit->textCursor();
    Cursor.setPosition(Cursor.selectionStart());
    return Cursor.blockNumber();
}

template <class TEdit>
int Edit_Cur_Col(const TEdit *Edit)
{
    QTextCursor Cursor = Edit->textCursor();
    Cursor.setPosition(Cursor.selectionStart());
    return Cursor.position() - Cursor.block().position();
}

// Scrolls by the distance to the line, then puts the caret at its start.
template <class TEdit>
void Edit_Set_Cur_Line(TEdit *Edit, int Line, int Line_Step)
{
    const int Target = qBound(0, Line, Edit->document()->blockCount() - 1);
    QScrollBar *Bar = Edit->verticalScrollBar();
    Bar->setValue(Bar->value() + (Target - Edit_Cur_Line(Edit)) * Line_Step);
    QTextCursor Cursor = Edit->textCursor();
    Cursor.setPosition(Edit->document()->findBlockByNumber(Target).position());
    Edit->setTextCursor(Cursor);
}

template <class TEdit>
void Edit_Set_Cur_Col(TEdit *Edit, int Col)
{
    QTextCursor Cursor = Edit->textCursor();
    Cursor.setPosition(Cursor.selectionStart());
    const QTextBlock Block = Cursor.block();
    Cursor.setPosition(Block.position() + qBound(0, Col, Block.length() - 1));
    Edit->setTextCursor(Cursor);
}

// The controls below are a QLineEdit or a document-based edit; each offers the same public
// commands (Copy, Cut, Paste, Undo, Clear_Selection, Create_Context_Menu) and flags.
template <class TEdit>
inline constexpr bool Is_Line_Edit = std::is_base_of_v<QLineEdit, TEdit>;

template <class TEdit>
bool Edit_Has_Selection(const TEdit *Edit)
{
    if constexpr (Is_Line_Edit<TEdit>)
        return Edit->hasSelectedText();
    else
        return Edit->textCursor().hasSelection();
}

// The line edit's del() would take the character after the caret when nothing is selected.
template <class TEdit>
void Edit_Remove_Selection(TEdit *Edit)
{
    if (!Edit_Has_Selection(Edit))
        return;
    if constexpr (Is_Line_Edit<TEdit>)
        Edit->del();
    else
        Edit->textCursor().removeSelectedText();
}

// The filters the memo and the rich edit run typing through.
inline TText_Filter Typing_Filter(bool No_Kashida, bool No_Space)
{
    TText_Filter Filter;
    Filter.NoKashida = No_Kashida;
    Filter.NoSpace = No_Space;
    return Filter;
}

// With AutoBiDI the first strong letter of the text sets the direction.
template <class TEdit>
void Follow_First_Char(TEdit *Edit, const QString &Text)
{
    if (Edit->AutoBiDI() && !Text.isEmpty())
        Edit->SetRightToLeft(First_Strong_Is_Rtl(Text));
}

// With copying blocked a copy empties the clipboard, so nothing older is pasted in its place.
template <class TEdit>
void Edit_Copy(const TEdit *Edit)
{
    if (Edit->NoCopy()) {
        Controls::Clear_Clipboard();
        return;
    }
    if (Edit_Has_Selection(Edit))
        Controls::Set_Clipboard_Text(Edit->SelText());
}

template <class TEdit>
void Edit_Cut(TEdit *Edit)
{
    if (!Edit->isReadOnly() && Edit_Has_Selection(Edit)) {
        Controls::Set_Clipboard_Text(Edit->SelText());
        Edit_Remove_Selection(Edit);
    }
    emit Edit->OnCut();
}

// Whether a paste from the clipboard may go in at all.
template <class TEdit>
bool Edit_Can_Paste(const TEdit *Edit)
{
    return !Edit->NoPaste() && !Edit->isReadOnly() && Controls::Clipboard_Has_Text();
}

template <class TEdit>
void Edit_Undo(TEdit *Edit)
{
    Edit->undo();
    emit Edit->OnUndo();
}

template <class TEdit>
void Edit_Clear_Selection(TEdit *Edit)
{
    if (!Edit->isReadOnly())
        Edit_Remove_Selection(Edit);
    emit Edit->OnClear();
}

template <class TEdit>
QMenu *Edit_Context_Menu(TEdit *Edit)
{
    TEdit_Menu_Commands C;
    C.Read_Only = Edit->isReadOnly();
    C.Has_Selection = Edit_Has_Selection(Edit);
    C.Can_Paste = !Edit->NoPaste() && Controls::Clipboard_Has_Text();
    if constexpr (Is_Line_Edit<TEdit>) {
        C.Can_Undo = Edit->isUndoAvailable();
        C.Is_Empty = Edit->text().isEmpty();
    } else {
        C.Can_Undo = Edit->document()->isUndoAvailable();
        C.Is_Empty = Edit->document()->isEmpty();
    }
    C.Undo = [Edit] { Edit->Undo(); };
    C.Cut = [Edit] { Edit->Cut(); };
    C.Copy = [Edit] { Edit->Copy(); };
    C.Paste = [Edit] { Edit->Paste(); };
    C.Delete = [Edit] { Edit->Clear_Selection(); };
    C.Select_All = [Edit] { Edit->selectAll(); };
    return Create_Edit_Menu(Edit, C);
}

template <class TEdit>
void Popup_Context_Menu(TEdit *Edit, const QContextMenuEvent *Event)
{
    QMenu *Menu = Edit->Create_Context_Menu();
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu->popup(Event->globalPos());
}

// The clipboard and undo keys run the control's own commands; true when the key was one of them.
template <class TEdit>
bool Run_Edit_Key(TEdit *Edit, const QKeyEvent *Event)
{
    switch (Classify_Edit_Key(Event)) {
    case TEdit_Key::Copy:
        Edit->Copy();
        return true;
    case TEdit_Key::Cut:
        Edit->Cut();
        return true;
    case TEdit_Key::Paste:
        Edit->Paste();
        return true;
    case TEdit_Key::Undo:
        Edit->Undo();
        return true;
    default:
        return false;
    }
}

// Without WantReturns the Return key is left to the form (its default button); true when refused.
template <class TEdit>
bool Refuse_Return(const TEdit *Edit, QKeyEvent *Event)
{
    if (Edit->WantReturns() || (Event->key() != Qt::Key_Return && Event->key() != Qt::Key_Enter))
        return false;
    Event->ignore();
    return true;
}

// Middle-click pastes the selection clipboard through our own paste, never the control's: the
// press only places the caret (the line edit places it on release). True when taken.
template <class TEdit>
bool Middle_Click_Press(TEdit *Edit, QMouseEvent *Event)
{
    if (Event->button() != Qt::MiddleButton || !Controls::Clipboard().Supports_Selection())
        return false;
    if constexpr (!Is_Line_Edit<TEdit>)
        Edit->setTextCursor(Edit->cursorForPosition(Event->position().toPoint()));
    Event->accept();
    return true;
}

template <class TEdit, class TPaste>
bool Middle_Click_Release(TEdit *Edit, QMouseEvent *Event, TPaste Paste_Text)
{
    if (Event->button() != Qt::MiddleButton || !Controls::Clipboard().Supports_Selection())
        return false;
    Event->accept();
    if (!Edit->NoPaste() && !Edit->isReadOnly() && Controls::Clipboard_Has_Text(QClipboard::Selection)) {
        if constexpr (Is_Line_Edit<TEdit>) {
            Edit->deselect();
            Edit->setCursorPosition(Edit->cursorPositionAt(Event->position().toPoint()));
        }
        Paste_Text(Get_Clipboard_Text(QClipboard::Selection));
    }
    return true;
}

// Drags are refused while pasting is blocked (the line edit also while read-only); true when refused.
template <class TEdit>
bool Refuse_Drag(const TEdit *Edit, QDropEvent *Event)
{
    bool Refused = Edit->NoPaste();
    if constexpr (Is_Line_Edit<TEdit>)
        Refused = Refused || Edit->isReadOnly();
    if (Refused)
        Event->ignore();
    return Refused;
}

// The wheel goes to the handlers first; Ctrl or Alt with it is theirs alone (the control's own
// zoom stays out). True when the control must not scroll.
template <class TEdit>
bool Wheel_Taken(TEdit *Edit, QWheelEvent *Event)
{
    bool Handled = false;
    const QPoint Pos = Event->position().toPoint();
    if (Event->angleDelta().y() < 0)
        emit Edit->OnMouseWheelDown(Event->modifiers(), Pos, &Handled);
    else if (Event->angleDelta().y() > 0)
        emit Edit->OnMouseWheelUp(Event->modifiers(), Pos, &Handled);
    if (!Handled && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    Event->accept();
    return true;
}

template <class TEdit>
bool Can_Insert_Text(const TEdit *Edit, const QMimeData *Source)
{
    return !Edit->NoPaste() && !Edit->isReadOnly() && Source && Source->hasText();
}

// Drags and the selection clipboard take plain text only, and nothing while copying is blocked.
template <class TEdit>
QMimeData *Selection_Mime_Data(const TEdit *Edit)
{
    auto *Data = new QMimeData;
    if (!Edit->NoCopy())
        Data->setText(Edit->SelText());
    return Data;
}

// Run after the control's own enterEvent: AutoFocus takes the focus as the mouse comes in.
template <class TEdit>
void Mouse_Entered(TEdit *Edit)
{
    if (Edit->AutoFocus() && Edit->isEnabled() && Edit->isVisible() && Edit->focusPolicy() != Qt::NoFocus)
        Edit->setFocus(Qt::MouseFocusReason);
    emit Edit->OnMouseEnter();
}

}  // namespace ZelGeneral
