// TZelMemo: filters and direction on every change, copy and paste through our own rules.
#include "controls/zel_memo.h"

#include "controls/zel_text_common.h"

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextOption>
#include <QWheelEvent>

using namespace ZelGeneral;
using namespace Graphics;

TZelMemo::TZelMemo(QWidget *Owner) : QPlainTextEdit(Owner)
{
    // FRtl caches the direction taken from the window, and Apply_Text_Options then gives the
    // document that same direction.
    FRtl = Is_Window_Rtl(this);
    Apply_Text_Options();
    // Every content change, typed or set in code, runs through Text_Changed, where direction and
    // filters are applied and OnChange is decided.
    connect(document(), &QTextDocument::contentsChanged, this, &TZelMemo::Text_Changed);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int Value) { emit OnVScrollChange(qint16(Value)); });
}

QString TZelMemo::Text() const { return Document_Text(document()); }

// Line breaks are unified before the text is loaded.
void TZelMemo::SetText(const QString &Value) { setPlainText(Unify_Line_Breaks(Value)); }

int TZelMemo::SelStart() const { return Edit_Sel_Start(this); }
void TZelMemo::SetSelStart(int Value) { Edit_Set_Sel_Start(this, Value); }
int TZelMemo::SelLength() const { return Edit_Sel_Length(this); }
void TZelMemo::SetSelLength(int Value) { Edit_Set_Sel_Length(this, Value); }
QString TZelMemo::SelText() const { return Edit_Sel_Text(this); }
void TZelMemo::SetSelText(const QString &Value) { Edit_Set_Sel_Text(this, Value); }
int TZelMemo::GetCurLine() const { return Edit_Cur_Line(this); }
void TZelMemo::SetCurLine(int Line) { Edit_Set_Cur_Line(this, Line, 1); }
int TZelMemo::GetCurCol() const { return Edit_Cur_Col(this); }
void TZelMemo::SetCurCol(int Col) { Edit_Set_Cur_Col(this, Col); }

QString TZelMemo::LocalName() const { return Keyboard_Language_Name(); }

bool TZelMemo::RightToLeft()
{
    // Re-read on every call, so that a window mirrored since the last read is reflected.
    FRtl = Is_Window_Rtl(this);
    return FRtl;
}

void TZelMemo::SetRightToLeft(bool Value)
{
    if (Value == FRtl) {
        // A direction taken from the window is made the control's own, so that a window mirrored
        // later does not turn the text round.
        if (!testAttribute(Qt::WA_SetLayoutDirection))
            Set_Window_Rtl(this, Value);
        return;
    }
    Set_Window_Rtl(this, Value);
    FRtl = Value;
    // After a real direction change, the caret goes to the end of the text.
    QTextCursor Cursor = textCursor();
    Cursor.movePosition(QTextCursor::End);
    setTextCursor(Cursor);
}

void TZelMemo::SetAutoBiDI(bool Value)
{
    FAutoBiDI = Value;
    // Follow_First_Char runs on the current text at once, whether the flag was turned on or off.
    Follow_First_Char(this, Text());
}

void TZelMemo::SetNoKashida(bool Value)
{
    if (Value == FNoKashida)
        return;
    FNoKashida = Value;
    // Only turning a filter on refilters the text already present; turning it off leaves the text
    // as it is.
    if (Value)
        Filter_Now(false);
}

void TZelMemo::SetNoSpace(bool Value)
{
    if (Value == FNoSpace)
        return;
    FNoSpace = Value;
    if (Value)
        Filter_Now(false);
}

void TZelMemo::SetNoCopy(bool Value) { FNoCopy = Value; }

void TZelMemo::SetNoPaste(bool Value) { FNoPaste = Value; }

void TZelMemo::SetTextHint(const QString &Value)
{
    if (Value == FTextHint)
        return;
    FTextHint = Value;
    // Apply_Text_Hint is virtual, so a subclass can show the hint its own way.
    Apply_Text_Hint(Value);
}

void TZelMemo::Apply_Text_Hint(const QString &Text) { setPlaceholderText(Text); }

void TZelMemo::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    Apply_Text_Options();
}

TText_Filter TZelMemo::Text_Filter() const { return Typing_Filter(FNoKashida, FNoSpace); }

// The document follows the window's direction; a left alignment means the reading side.
void TZelMemo::Apply_Text_Options()
{
    QTextOption Option = document()->defaultTextOption();
    Option.setTextDirection(layoutDirection());
    // Any value other than taRightJustify or taCenter maps to Qt::AlignLeft.
    Option.setAlignment(FAlignment == taRightJustify ? Qt::AlignRight
                        : FAlignment == taCenter     ? Qt::AlignHCenter
                                                     : Qt::AlignLeft);
    document()->setDefaultTextOption(Option);
}

void TZelMemo::Filter_Now(bool)
{
    const QString T = Text();
    const QString Filtered = Apply_Text_Filter(T, Text_Filter());
    // If the filter changes nothing, no OnChange is emitted.
    if (Filtered == T)
        return;
    // The guard stops the contentsChanged raised by the replacement from running Text_Changed in
    // the middle. FLast_Text is updated afterwards so the same change is not reported a second
    // time.
    FIn_Change = true;
    Replace_Text_Joined(this, Filtered);
    FIn_Change = false;
    FLast_Text = Text();
    emit OnChange();
}

void TZelMemo::Text_Changed()
{
    // Replacing the text below raises contentsChanged again; this guard ends that nested call at
    // once.
    if (FIn_Change)
        return;
    FIn_Change = true;
    const QString T = Text();
    Follow_First_Char(this, T);
    const TText_Filter Filter = Text_Filter();
    if (Filter_Active(Filter)) {
        // The caret index is saved before the filtered text replaces the old text and is restored
        // afterwards.
        const int Start = SelStart();
        const QString Filtered = Apply_Text_Filter(T, Filter);
        if (Filtered != T) {
            Replace_Text_Joined(this, Filtered);
            SetSelStart(Start);
        }
    }
    FIn_Change = false;
    // A keystroke the filter took back again changed nothing.
    const QString Now = Text();
    // For example, with NoKashida on, a typed kashida is removed again, the text equals
    // FLast_Text, and OnChange stays silent.
    if (Now == FLast_Text)
        return;
    FLast_Text = Now;
    emit OnChange();
}

void TZelMemo::Copy() { Edit_Copy(this); }
void TZelMemo::Cut() { Edit_Cut(this); }
void TZelMemo::Undo() { Edit_Undo(this); }
void TZelMemo::Clear_Selection() { Edit_Clear_Selection(this); }
QMenu *TZelMemo::Create_Context_Menu() { return Edit_Context_Menu(this); }

void TZelMemo::Paste()
{
    if (Edit_Can_Paste(this))
        Paste_Text(Get_Clipboard_Text());
}

// The clipboard's plain text goes in at the caret, replacing only the selection.
void TZelMemo::Paste_Text(const QString &Text)
{
    Edit_Set_Sel_Text(this, Text);
    // OnPaste fires after the insertion. The insertion itself already went through Text_Changed,
    // so the filters were applied.
    emit OnPaste(Text);
}

void TZelMemo::keyPressEvent(QKeyEvent *Event)
{
    // Run_Edit_Key is tried first, then Refuse_Return; only a key neither of them takes reaches
    // the default editing.
    if (Run_Edit_Key(this, Event) || Refuse_Return(this, Event))
        return;
    QPlainTextEdit::keyPressEvent(Event);
}

void TZelMemo::contextMenuEvent(QContextMenuEvent *Event) { Popup_Context_Menu(this, Event); }

void TZelMemo::mousePressEvent(QMouseEvent *Event)
{
    if (!Middle_Click_Press(this, Event))
        QPlainTextEdit::mousePressEvent(Event);
}

void TZelMemo::mouseReleaseEvent(QMouseEvent *Event)
{
    // A middle-click paste goes through Paste_Text, the same path as Paste, so it also emits
    // OnPaste.
    if (!Middle_Click_Release(this, Event, [this](const QString &Text) { Paste_Text(Text); }))
        QPlainTextEdit::mouseReleaseEvent(Event);
}

void TZelMemo::dragEnterEvent(QDragEnterEvent *Event)
{
    // Drag enter, move and drop are all checked by Refuse_Drag, so a refused drag is refused at
    // every stage.
    if (!Refuse_Drag(this, Event))
        QPlainTextEdit::dragEnterEvent(Event);
}

void TZelMemo::dragMoveEvent(QDragMoveEvent *Event)
{
    if (!Refuse_Drag(this, Event))
        QPlainTextEdit::dragMoveEvent(Event);
}

void TZelMemo::dropEvent(QDropEvent *Event)
{
    if (!Refuse_Drag(this, Event))
        QPlainTextEdit::dropEvent(Event);
}

// The memo has no zoom of its own: Ctrl or Alt with the wheel is left to the handlers.
void TZelMemo::wheelEvent(QWheelEvent *Event)
{
    if (!Wheel_Taken(this, Event))
        QPlainTextEdit::wheelEvent(Event);
}

bool TZelMemo::canInsertFromMimeData(const QMimeData *Source) const { return Can_Insert_Text(this, Source); }

void TZelMemo::insertFromMimeData(const QMimeData *Source)
{
    // Drops and the editor's own paste end here, and only the plain text of the data is inserted,
    // through Paste_Text.
    if (canInsertFromMimeData(Source))
        Paste_Text(Source->text());
}

QMimeData *TZelMemo::createMimeDataFromSelection() const { return Selection_Mime_Data(this); }

void TZelMemo::enterEvent(QEnterEvent *Event)
{
    QPlainTextEdit::enterEvent(Event);
    // The base handler runs first, then Mouse_Entered.
    Mouse_Entered(this);
}

void TZelMemo::leaveEvent(QEvent *Event)
{
    QPlainTextEdit::leaveEvent(Event);
    emit OnMouseLeave();
}

void TZelMemo::changeEvent(QEvent *Event)
{
    QPlainTextEdit::changeEvent(Event);
    // A direction change re-applies the document's direction and alignment, refreshes FRtl and
    // emits OnBIDIChange.
    if (Event->type() == QEvent::LayoutDirectionChange) {
        Apply_Text_Options();
        FRtl = Is_Window_Rtl(this);
        emit OnBIDIChange();
    }
}
