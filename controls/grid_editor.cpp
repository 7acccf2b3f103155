// The grid's in-place editor.
#include "controls/grid_editor.h"

#include "controls/command_keys.h"
#include "controls/open_editors.h"
#include "controls/text_in_part.h"
#include "controls/zel_grid.h"
#include "controls/zel_text_common.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextOption>

#include <utility>

namespace zelGrid {

namespace {
QString Qt_Breaks(QString Text)
{
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(u'\r', u'\n');
    return Text;
}
}

TGridEditor::TGridEditor(TZelGrid *Grid) : QPlainTextEdit(Grid->viewport()), FGrid(Grid)
{
    hide();
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    FGrid->SetOptions(FGrid->Options() & ~goEditing);
    Controls::Keep_Command_Keys_Out(this);
    connect(this, &QPlainTextEdit::textChanged, this, &TGridEditor::Settle);
}

void TGridEditor::Settle()
{
    if (FFilling)
        return;
    Settle_Shown();
}

void TGridEditor::Settle_Shown()
{
    // Read once a key: at the end of a long text each reading costs as much as the key itself.
    QString Now = Qt_Breaks(Text());
    if (FSettler) {
        qsizetype Caret = textCursor().position();
        const QString Settled = FSettler(FLast_Text, Now, Caret);
        if (Settled != Now) {
            FFilling = true;
            ZelGeneral::Replace_Text_Joined(this, Settled);
            QTextCursor C = textCursor();
            C.setPosition(int(qBound<qsizetype>(0, Caret, Settled.size())));
            setTextCursor(C);
            FFilling = false;
            Now = Qt_Breaks(Text());
        }
    }
    FLast_Text = std::move(Now);
}

QString TGridEditor::Text() const
{
    QString Raw = document()->toRawText();
    Raw.replace(QChar(0x2029), QStringLiteral("\r\n"));
    Raw.replace(QChar(0x2028), QStringLiteral("\r\n"));
    return Raw;
}

void TGridEditor::SetText(const QString &Value)
{
    FFilling = true;
    setPlainText(Qt_Breaks(Value));
    FLast_Text = Qt_Breaks(Text());
    FFilling = false;
}

void TGridEditor::ShowAt(int ACol, int ARow, bool AtMouse, const QString &Append)
{
    if (ACol < FGrid->FixedCols() || ARow < FGrid->FixedRows() || ACol >= FGrid->ColCount() ||
        ARow >= FGrid->RowCount())
        return;
    const QPoint Mouse = QCursor::pos();
    FGrid->Ensure_Visible(ACol, ARow);
    setGeometry(FGrid->Viewport_Cell_Rect(ACol, ARow));
    setFont(FGrid->font());
    // Read as the cell is drawn: its own direction, not the one its first letter would give it, and
    // from the edge the cell draws it at (the text of a plain text editor keeps to its left edge
    // whatever its direction).
    const Qt::LayoutDirection Direction = FGrid->Cell_Is_Rtl(ACol, ARow) ? Qt::RightToLeft : Qt::LeftToRight;
    setLayoutDirection(Direction);
    QTextOption Option = document()->defaultTextOption();
    const Qt::Alignment Edge = Qt::AlignAbsolute | (Direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    if (Option.textDirection() != Direction || Option.alignment() != Edge) {
        Option.setTextDirection(Direction);
        Option.setAlignment(Edge);
        document()->setDefaultTextOption(Option);
    }
    QString Value = FGrid->Cells(ACol, ARow);
    // A text too long to edit in place opens as its beginning, read-only, as every editor of a
    // message shows it: laid out whole, each key would cost seconds, and what is shown is never stored.
    const bool Part = Value.size() > Editable_Size;
    if (Part != FShown_In_Part) {
        FShown_In_Part = Part;
        if (Part)
            FWanted_Read_Only = isReadOnly();
        setReadOnly(Part || FWanted_Read_Only);
        setToolTip(Part ? Part_Shown_Note() : QString());
    }
    // The caret moves through the beginning shown, as through any text that is read.
    if (Part)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (Part)
        Value = Beginning_Of(Value);
    else if (!Append.isEmpty())
        Value += Append;
    SetText(Value);
    Modified = false;
    setAccessibleName(FGrid->Cell_Name(ACol, ARow));
    // The window's OK, Apply or Save, given while the editor is open, takes what it holds.
    if (!FStores_When_Left)
        Controls::Keep_Open_Editor_Rules(window());
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    QTextCursor Caret = textCursor();
    if (AtMouse)
        Caret = cursorForPosition(viewport()->mapFromGlobal(Mouse));
    else
        Caret.movePosition(QTextCursor::End);
    setTextCursor(Caret);
    // The text shows as the settler shows it from the first key on (a cell may hold it otherwise);
    // that alone is no change of the cell.
    Settle_Shown();
    FOpened_Text = Append.isEmpty() || Part ? Text() : FGrid->Cells(ACol, ARow);
    if (FGrid->BeforeEdit)
        FGrid->BeforeEdit(this, FGrid->Col(), FGrid->Row(), Text());
}

void TGridEditor::Show_At_Mouse()
{
    qint64 C = -1, R = -1;
    FGrid->Get_Mouse_Cell(C, R);
    if (C != -1 && R != -1)
        ShowAt(int(C), int(R), true);
}

void TGridEditor::Commit()
{
    if (isReadOnly() || FShown_In_Part)
        return;
    const int C = FGrid->Col(), R = FGrid->Row();
    const QString Value = Text();
    Modified = Value != FGrid->Cells(C, R) && Value != FOpened_Text;
    if (Modified) {
        FGrid->SetCells(C, R, Value);
        if (FGrid->AfterEdit)
            FGrid->AfterEdit(this, C, R, Value);
    }
}

void TGridEditor::Close_Editor()
{
    const bool Was_Closing = std::exchange(FClosing, true);
    if (hasFocus())
        FGrid->setFocus(Qt::OtherFocusReason);
    SetText(QString());
    hide();
    if (std::exchange(FShown_In_Part, false)) {
        setReadOnly(FWanted_Read_Only);
        setToolTip(QString());
    }
    FClosing = Was_Closing;
}

void TGridEditor::Leave()
{
    if (!Showing() || FClosing)
        return;
    FClosing = true;
    Commit();
    FClosing = false;
    Close_Editor();
}

void TGridEditor::Drop()
{
    if (!Showing() || FClosing)
        return;
    Modified = false;
    Close_Editor();
}

void TGridEditor::Place()
{
    if (!Showing() || !FGrid->isVisible() || !FGrid->window()->isVisible())
        return;
    setGeometry(FGrid->Viewport_Cell_Rect(FGrid->Col(), FGrid->Row()).adjusted(1, 2, -1, -2));
}

void TGridEditor::keyPressEvent(QKeyEvent *Event)
{
    const int Key = Event->key();
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        const Qt::KeyboardModifiers Mods = Event->modifiers();
        if (Mods & Qt::AltModifier) {
            ZelGeneral::Key_As_One_Step(this, Event, [this] { textCursor().insertText(QStringLiteral("\n")); });
            ensureCursorVisible();
            Fit_Height();
        } else {
            Commit();
            Close_Editor();
        }
        Event->accept();
        return;
    }
    if (Key == Qt::Key_Escape) {
        Drop();
        Event->accept();
        return;
    }
    ZelGeneral::Key_As_One_Step(this, Event, [this, Event] { QPlainTextEdit::keyPressEvent(Event); });
    // The beginning of a long text is read here: a key it does not take is no key of the grid's.
    if (FShown_In_Part) {
        Event->accept();
        return;
    }
    Fit_Height();
}

void TGridEditor::focusOutEvent(QFocusEvent *Event)
{
    QPlainTextEdit::focusOutEvent(Event);
    // The focus gone to another control of the window (a click, Tab) leaves the cell with its text
    // stored, so no other editor shows the entry's old text meanwhile; so does another window made
    // active, whose commands (a save, Replace All) act on the catalog without passing this window's
    // door. A menu or a pop-up taking the focus for a while is no leaving.
    const Qt::FocusReason Reason = Event->reason();
    if (FStores_When_Left && Reason != Qt::PopupFocusReason && Reason != Qt::MenuBarFocusReason)
        Leave();
}

void TGridEditor::contextMenuEvent(QContextMenuEvent *Event)
{
    if (FPopup_Menu)
        FPopup_Menu->popup(Event->globalPos());
    else
        QPlainTextEdit::contextMenuEvent(Event);
}

// Grows the editor downwards while its text needs more room and the grid has it. Only what can
// fill that room is measured (no character is narrower than a pixel): a key at the end of a long
// text would otherwise lay the whole text out again.
void TGridEditor::Fit_Height()
{
    const int Room = parentWidget()->height() - y();
    if (height() >= Room)
        return;
    const QFontMetrics Metrics(font());
    const int Width = qMax(1, FGrid->ColWidths(FGrid->Col()) - 20);
    const qsizetype Fills = qsizetype(Room / qMax(1, Metrics.lineSpacing()) + 1) * (Width + 1);
    // Typing past that part measures nothing again.
    QString Measured = Qt_Breaks(Text().left(Fills));
    if (Measured != FMeasured || Width != FMeasured_Width || font() != FMeasured_Font) {
        FMeasured_Height = Metrics.boundingRect(QRect(0, 0, Width, FGrid->RowHeights(FGrid->Row())), Qt::TextWordWrap,
                                                Measured).height();
        FMeasured = std::move(Measured);
        FMeasured_Width = Width;
        FMeasured_Font = font();
    }
    const int Height = FMeasured_Height + Metrics.height() / 2;
    if (Height > height() && Height < Room)
        resize(width(), Height);
}

}  // namespace zelGrid
