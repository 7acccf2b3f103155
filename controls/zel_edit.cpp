// TZelEdit: filters run as the line's validator, so a filtered keystroke changes the text once.
#include "controls/zel_edit.h"

#include "controls/zel_text_common.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include <climits>
#include <cmath>

using namespace ZelGeneral;
using namespace Graphics;

namespace {

// Runs the edit's filter over every text QLineEdit proposes and rewrites it in place. The edit
// then takes the filtered text as a single change instead of first taking the raw text and
// correcting it afterwards.
class TFilter_Validator : public QValidator {
public:
    explicit TFilter_Validator(TZelEdit *Edit) : QValidator(Edit), FEdit(Edit) {}

    State validate(QString &Input, int &Pos) const override
    {
        // The filter is rebuilt from the edit's current flags on every call, so a toggled option
        // takes effect on the next edit without installing a new validator.
        const TText_Filter Filter = FEdit->Text_Filter();
        if (Filter_Active(Filter) && !Input.isEmpty()) {
            const QString Filtered = Apply_Text_Filter(Input, Filter);
            if (Filtered != Input) {
                Input = Filtered;
                // The cursor is only clamped to the new end, not moved back by characters removed
                // in front of it: a 3-character input at Pos 3 that loses one character gets Pos
                // 2.
                Pos = qMin(Pos, int(Input.size()));
            }
        }
        // Input is never refused or left Intermediate, only rewritten.
        return Acceptable;
    }

private:
    // The edit is the validator's QObject parent, so the validator is destroyed with it.
    TZelEdit *FEdit;
};

}  // namespace

TZelEdit::TZelEdit(QWidget *Owner) : QLineEdit(Owner)
{
    resize(121, 25);
    FRtl = Is_Window_Rtl(this);
    // Only edits QLineEdit validates reach this validator; setText does not, which is why the
    // setters below filter explicitly.
    setValidator(new TFilter_Validator(this));
    connect(this, &QLineEdit::textChanged, this, &TZelEdit::Text_Changed);
}

// Only the first line is kept, and because setText skips the validator, this text is not filtered.
void TZelEdit::SetText(const QString &Value) { setText(First_Line(Value)); }

int TZelEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TZelEdit::SetSelStart(int Value)
{
    // Deselecting first keeps the cursor move from extending an existing selection.
    deselect();
    setCursorPosition(qBound(0, Value, int(text().size())));
}

int TZelEdit::SelLength() const { return hasSelectedText() ? selectionLength() : 0; }

void TZelEdit::SetSelLength(int Value)
{
    const int Start = SelStart();
    // The length is clamped so the selection never passes the end: with 5 characters, a start of 3
    // and a Value of 10, the length becomes 2.
    setSelection(Start, qBound(0, Value, int(text().size()) - Start));
}

QString TZelEdit::LocalName() const { return Keyboard_Language_Name(); }

bool TZelEdit::RightToLeft()
{
    // The cache is refreshed from the window on every call, so the result follows a direction the
    // window took later.
    FRtl = Is_Window_Rtl(this);
    return FRtl;
}

void TZelEdit::SetRightToLeft(bool Value)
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
    deselect();
    // A real change of direction drops the selection and puts the cursor at the end.
    setCursorPosition(int(text().size()));
}

void TZelEdit::SetAutoBiDI(bool Value)
{
    FAutoBiDI = Value;
    Follow_First_Char(this, text());
}

void TZelEdit::SetNoKashida(bool Value)
{
    if (Value == FNoKashida)
        return;
    FNoKashida = Value;
    // Only turning the option on rewrites the text; turning it off leaves the text as it is.
    if (Value)
        setText(Apply_Text_Filter(text(), Text_Filter()));
}

void TZelEdit::SetNoSpace(bool Value)
{
    if (Value == FNoSpace)
        return;
    FNoSpace = Value;
    if (Value)
        setText(Apply_Text_Filter(text(), Text_Filter()));
}

void TZelEdit::SetNumbersOnly(bool Value)
{
    if (Value == FNumbersOnly)
        return;
    FNumbersOnly = Value;
    // Numbers-only uses its own filter function rather than Apply_Text_Filter.
    if (Value)
        setText(Filter_Numbers_Only(text(), Text_Filter()));
}

void TZelEdit::SetNoCopy(bool Value)
{
    FNoCopy = Value;
    // Drag is turned off when copying is blocked, but clearing the flag does not turn drag back
    // on.
    if (Value)
        setDragEnabled(false);
}

void TZelEdit::SetTextHint(const QString &Value)
{
    if (Value == FTextHint)
        return;
    FTextHint = Value;
    Apply_Text_Hint(Value);
}

void TZelEdit::Apply_Text_Hint(const QString &Text) { setPlaceholderText(Text); }

void TZelEdit::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    const Qt::Alignment H = Value == taRightJustify ? Qt::AlignRight
                            : Value == taCenter     ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
    setAlignment(H | Qt::AlignVCenter);
}

int TZelEdit::AsInteger() const
{
    bool Ok = false;
    // The text is parsed as a double so a decimal text rounds: "3.6" gives 4 and, with the default
    // rounding mode, "2.5" gives 2. "1e20" is clamped to INT_MAX, and unparsable text or NaN gives
    // 0.
    const double Value = text().trimmed().toDouble(&Ok);
    if (!Ok || std::isnan(Value))
        return 0;
    return int(qBound<double>(INT_MIN, std::nearbyint(Value), INT_MAX));
}

void TZelEdit::SetAsInteger(int Value)
{
    // This is ignored unless numbers-only is set.
    if (FNumbersOnly)
        setText(QString::number(Value));
}

// Numbers-only text goes into SQL as it stands; any other text is quoted.
QString TZelEdit::AsSQLValue() const { return FNumbersOnly ? text() : Sql_Quote(text()); }

TText_Filter TZelEdit::Text_Filter() const
{
    TText_Filter Filter = Typing_Filter(FNoKashida, FNoSpace);
    Filter.NumbersOnly = FNumbersOnly;
    Filter.Max = FMaxNumber;
    Filter.Min = FMinNumber;
    return Filter;
}

void TZelEdit::Text_Changed()
{
    // A keystroke the filter took back again changed nothing.
    if (text() == FLast_Text)
        return;
    FLast_Text = text();
    Follow_First_Char(this, text());
    emit OnChange();
}

void TZelEdit::Copy() { Edit_Copy(this); }
void TZelEdit::Cut() { Edit_Cut(this); }
void TZelEdit::Undo() { Edit_Undo(this); }
void TZelEdit::Clear_Selection() { Edit_Clear_Selection(this); }
QMenu *TZelEdit::Create_Context_Menu() { return Edit_Context_Menu(this); }

void TZelEdit::Paste()
{
    if (Edit_Can_Paste(this))
        Paste_Text(Get_Clipboard_Text());
}

// Only the first line fits; it replaces the selection, and the filters and the maximum length
// shorten what goes in, never the text around it.
void TZelEdit::Paste_Text(const QString &Text)
{
    const QString Line = First_Line(Text);
    // insert goes through the validator, so the filters and the maximum length trim the pasted
    // line. OnPaste still reports the line as it came from the clipboard, before filtering.
    insert(Line);
    emit OnPaste(Line);
}

// The line control copies a selection to the desktop's selection clipboard by itself; with
// copying blocked, take it back.
void TZelEdit::Drop_Own_Selection()
{
    QClipboard *System = QGuiApplication::clipboard();
    // The selection is cleared only on platforms that have a selection clipboard, and only while
    // this application owns it.
    if (FNoCopy && System->supportsSelection() && System->ownsSelection())
        System->clear(QClipboard::Selection);
}

void TZelEdit::keyPressEvent(QKeyEvent *Event)
{
    // A key consumed by the shared handler never reaches QLineEdit, and the selection clipboard is
    // left untouched.
    if (Run_Edit_Key(this, Event))
        return;
    QLineEdit::keyPressEvent(Event);
    Drop_Own_Selection();
}

void TZelEdit::contextMenuEvent(QContextMenuEvent *Event) { Popup_Context_Menu(this, Event); }

void TZelEdit::mousePressEvent(QMouseEvent *Event)
{
    if (!Middle_Click_Press(this, Event))
        QLineEdit::mousePressEvent(Event);
}

void TZelEdit::mouseReleaseEvent(QMouseEvent *Event)
{
    // A middle-click paste goes through Paste_Text, so it follows the same first-line rule and
    // emits OnPaste.
    if (Middle_Click_Release(this, Event, [this](const QString &Text) { Paste_Text(Text); }))
        return;
    QLineEdit::mouseReleaseEvent(Event);
    Drop_Own_Selection();
}

void TZelEdit::dragEnterEvent(QDragEnterEvent *Event)
{
    if (!Refuse_Drag(this, Event))
        QLineEdit::dragEnterEvent(Event);
}

void TZelEdit::dragMoveEvent(QDragMoveEvent *Event)
{
    if (!Refuse_Drag(this, Event))
        QLineEdit::dragMoveEvent(Event);
}

void TZelEdit::dropEvent(QDropEvent *Event)
{
    if (FNoPaste || isReadOnly() || !Event->mimeData() || !Event->mimeData()->hasText()) {
        Event->ignore();
        return;
    }
    // The dropped text is read before the base handles the drop, and OnPaste fires only if the
    // base accepted it.
    const QString Dropped = Event->mimeData()->text();
    QLineEdit::dropEvent(Event);
    if (Event->isAccepted())
        emit OnPaste(First_Line(Dropped));
}

void TZelEdit::enterEvent(QEnterEvent *Event)
{
    QLineEdit::enterEvent(Event);
    Mouse_Entered(this);
}

void TZelEdit::leaveEvent(QEvent *Event)
{
    QLineEdit::leaveEvent(Event);
    emit OnMouseLeave();
}

void TZelEdit::changeEvent(QEvent *Event)
{
    QLineEdit::changeEvent(Event);
    if (Event->type() == QEvent::LayoutDirectionChange) {
        // The cached direction is refreshed before OnBIDIChange fires, so listeners that read
        // RightToLeft see the new value.
        FRtl = Is_Window_Rtl(this);
        emit OnBIDIChange();
    }
}
