// The escape characters dialog.
#include "production/frm_escape_manage.h"
#include "foundation/ui/form_utils.h"

#include "controls/zel_grid.h"
#include "controls/zel_rich_edit.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace zelGrid;

namespace {
// The grid has four columns: the automatic row number, the characters, their escape, and this
// Enabled column, which holds "1" or "0" as text and is drawn and toggled as a check box rather
// than edited.
constexpr int Enabled_Col = 3;

// The square of the check box in a cell of the Enabled column.
QRect Check_Square(const QRect &Cell)
{
    // A 14 by 14 square centred in the cell; for a cell at left 100 and width 60 it starts at 100
    // + 30 - 7 = 123.
    return QRect(Cell.left() + Cell.width() / 2 - 7, Cell.top() + Cell.height() / 2 - 7, 14, 14);
}

QStringList Grid_Titles()
{
    return {QString(), Local_Text(QStringLiteral("Characters")), Local_Text(QStringLiteral("Escape")),
            Local_Text(QStringLiteral("Enabled"))};
}

}  // namespace

// Turns an escape of the form '#' plus a number into the one character of that code, keeping its
// low 16 bits, so "#65" shows as "A". When the number read is not above zero, the text after the
// '#' is shown instead. Escapes shorter than two characters or not starting with '#' come back
// unchanged.
QString Example_Escape(const QString &Escape)
{
    if (Escape.size() < 2 || !Escape.startsWith(u'#'))
        return Escape;
    const QString Rest = Escape.mid(1);
    const qint64 Code = QelUtil::Str_To_Int_Def(Rest);
    return Code > 0 ? QString(QChar(char16_t(Code & 0xFFFF))) : Rest;
}

Tfrm_Escape_Manage::Tfrm_Escape_Manage(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Escape_Manage"));
    setWindowFlags(Qt::Tool);
    // A non-modal tool window, so the editor behind it stays usable; Show brings it forward and
    // gives it the keyboard.
    setModal(false);
    resize(369, 396);
    auto *L = new QVBoxLayout(this);
    g = Named(new TZelGrid(this), "g");
    g->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goDrawFocusSelected | goColSizing |
                  goRowMoving | goEditing | goTabs | goThumbTracking);
    g->SetAllowEdit(true);
    g->SetAllowRowDelete(true);
    g->SetAllowRowInsert(true);
    g->SetAllowPaste(true);
    g->SetAllowSorting(false);
    g->SetAutoRowNumber(true);
    // The grid mirrors with the window; the characters and their escapes are code and read left to right.
    g->Cell_Direction = [](int ACol, int ARow) {
        // Only data cells of the characters and escape columns are forced left to right; titles,
        // row numbers and the Enabled column follow the window's direction.
        return ARow >= 1 && ACol >= 1 && ACol < Enabled_Col ? Qt::LeftToRight : Qt::LayoutDirectionAuto;
    };
    L->addWidget(g, 2);
    lbl_Example = Named(new QLabel(this), "lbl_Example");
    txt1 = Named(new TZelRichEdit(this), "txt1");
    lbl_Result = Named(new QLabel(this), "lbl_Result");
    txt2 = Named(new TZelRichEdit(this), "txt2");
    txt2->setReadOnly(true);
    lbl_Example->setBuddy(txt1);
    lbl_Result->setBuddy(txt2);
    for (TZelRichEdit *E : {txt1, txt2}) {
        E->setAcceptRichText(false);
        E->SetPlainText(true);
        E->setLayoutDirection(Qt::LeftToRight);
    }
    L->addWidget(lbl_Example);
    L->addWidget(txt1, 1);
    L->addWidget(lbl_Result);
    L->addWidget(txt2, 1);
    lbl_RTL_Mark = Named(new QLabel(this), "lbl_RTL_Mark");
    lbl_RTL_Mark->setVisible(false);

    g->AfterEdit = [this](QObject *, int ACol, int ARow, const QString &) { gAfterEdit(ACol, ARow); };
    // Deleting or moving a row shifts the indices of the pairs after it, so the whole list is read
    // again from the grid instead of patched.
    g->AfterRowDelete = [this](QObject *, int) { Read_Escape_Grid(); };
    g->OnRowMoved = [this](QObject *, int, int) { Read_Escape_Grid(); };
    // Text editing is switched off on the Enabled column, so the cell changes only through the
    // toggle and keeps "1" or "0".
    g->OnSelectCell = [this](QObject *, int ACol, int ARow, bool &) {
        if (ARow >= 1)
            g->SetAllowEdit(ACol != Enabled_Col);
    };
    g->OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        // Return, Enter or Space on a data row's Enabled cell toggles that pair; setting Key to 0
        // keeps the grid from handling the key as well.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Space) && g->Col() == Enabled_Col &&
            g->Row() >= 1) {
            Toggle_Escape_Enabled(g->Row() - 1);
            Key = 0;
        }
    };
    g->OnMouseDown = [this](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
        const TGridCoord Cell = g->MouseCoord(X, Y);
        if (Cell.X != Enabled_Col || Cell.Y < 1)
            return;
        g->SetAllowEdit(false);
        const QRect Square = Check_Square(g->CellRect(Cell.X, Cell.Y));
        // Only a click inside the square, less its one-pixel border, toggles; a click elsewhere in
        // the cell just selects it.
        if (Square.adjusted(1, 1, -1, -1).contains(X, Y))
            Toggle_Escape_Enabled(Cell.Y - 1);
    };
    g->OnDrawCell = [this](QObject *, int ACol, int ARow, const QRect &Rect, TGridDrawState) {
        if (ACol != Enabled_Col || ARow < 1)
            return;
        Graphics::TCanvas &Canvas = g->Canvas();
        Canvas.Brush.Color = Graphics::clWindow;
        Canvas.Fill_Rect(Rect.adjusted(2, 2, -2, -2));
        const QRect Box = Check_Square(Rect).adjusted(1, 1, -1, -1);
        Canvas.Pen.Color = Graphics::clGray;
        Canvas.Frame_Rect(Box);
        // The tick is drawn only for the exact text "1"; any other text shows an empty box.
        if (g->Cells(ACol, ARow) == QLatin1String("1")) {
            Canvas.Pen.Color = Graphics::clWindowText;
            Canvas.Pen.Width = 2;
            Canvas.Move_To(Box.left() + 2, Box.center().y());
            Canvas.Line_To(Box.center().x() - 1, Box.bottom() - 2);
            Canvas.Line_To(Box.right() - 2, Box.top() + 2);
        }
    };
    connect(txt1, &QTextEdit::textChanged, this, [this] { Update_Escape_Example(); });
    Localize();
}

void Tfrm_Escape_Manage::Show()
{
    show();
    raise();
    // Opened by a command, the window takes the keyboard, and a screen reader says it: a tool window
    // shown alone stays behind the focus of the editor it came from.
    activateWindow();
}

void Tfrm_Escape_Manage::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Only a show done by the program localizes again, so a language chosen since the last opening
    // is applied; shows from the window system skip it.
    if (!Event->spontaneous())
        Localize();
}

void Tfrm_Escape_Manage::Localize()
{
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Escape Characters Setting")));
    g->setAccessibleName(windowTitle());
    lbl_Result->setText(Local_Text(QStringLiteral("Result")) + u':');
    lbl_Example->setText(Local_Text(QStringLiteral("Example")) + u':');
    // The example and result boxes hold code and stay left to right even when the window mirrors.
    for (QWidget *W : std::initializer_list<QWidget *>{txt1, txt2})
        W->setLayoutDirection(Qt::LeftToRight);
    g->Set_Titles(Grid_Titles());
    g->Widen_Col_To_Texts(Enabled_Col);
}

void Tfrm_Escape_Manage::Load_Escape_Grid()
{
    const TEscape_Characters &Pairs = Current_Template.Escapes;
    g->SetColCount(4);
    // At least one data row under the titles, so an empty list still offers a blank row for the
    // first pair.
    g->SetRowCount(std::max<int>(int(Pairs.size()) + 1, 2));
    g->Clear_Cells();
    g->Set_Titles(Grid_Titles());
    g->Set_Col_Widths({30, 80, 80, 60});
    g->Widen_Col_To_Texts(Enabled_Col);
    for (qsizetype K = 0; K < Pairs.size(); ++K) {
        g->SetCells(1, int(K) + 1, Pairs[K].Characters);
        g->SetCells(2, int(K) + 1, Pairs[K].Escape);
        g->SetCells(3, int(K) + 1, Pairs[K].Enabled ? QStringLiteral("1") : QStringLiteral("0"));
    }
    g->SetDefaultRowHeight(g->fontMetrics().height() + 6);
}

void Tfrm_Escape_Manage::gAfterEdit(int, int ARow)
{
    if (ARow < 1)
        return;
    // Grid row R holds pair R - 1; an edit on a row past the end of the list, such as the spare
    // blank row, appends a new pair.
    qsizetype I = ARow - 1;
    TEscape_Characters &Pairs = Current_Template.Escapes;
    if (I >= Pairs.size()) {
        Pairs.append(TEscape_Character());
        I = Pairs.size() - 1;
    }
    Pairs[I] = {g->Cells(1, ARow), g->Cells(2, ARow), g->Cells(3, ARow) == QLatin1String("1")};
    // Writes the Enabled cell back from the pair, so text other than "1" becomes "0".
    g->SetCells(3, ARow, Pairs[I].Enabled ? QStringLiteral("1") : QStringLiteral("0"));
    Update_Escape_Example();
}

void Tfrm_Escape_Manage::Read_Escape_Grid()
{
    TEscape_Characters Pairs;
    // Every row is read, blank ones too; a blank row gives a pair with empty characters, which the
    // example skips.
    for (int R = 1; R < g->RowCount(); ++R)
        Pairs.append({g->Cells(1, R), g->Cells(2, R), g->Cells(3, R) == QLatin1String("1")});
    Current_Template.Escapes = Pairs;
    Update_Escape_Example();
}

void Tfrm_Escape_Manage::Toggle_Escape_Enabled(int Index)
{
    TEscape_Characters &Pairs = Current_Template.Escapes;
    // Rows with no pair behind them, such as the spare row of an empty list, are ignored.
    if (Pairs.isEmpty() || Index < 0 || Index >= Pairs.size())
        return;
    Pairs[Index].Enabled = !Pairs[Index].Enabled;
    g->SetCells(Enabled_Col, Index + 1, Pairs[Index].Enabled ? QStringLiteral("1") : QStringLiteral("0"));
    g->Refresh_Row(Index + 1);
    Update_Escape_Example();
}

void Tfrm_Escape_Manage::Update_Escape_Example()
{
    QString Text = txt1->Text();
    // Replacements run in list order, each on the result of the one before: with "<" to "&lt;"
    // listed before "&" to "&amp;", "<" ends as "&amp;lt;", so "&" must come first.
    for (const TEscape_Character &Pair : Current_Template.Escapes)
        if (Pair.Enabled && !Pair.Characters.isEmpty())
            Text.replace(Pair.Characters, Example_Escape(Pair.Escape));
    txt2->SetText(Text);
    // Each call marks the template modified, whether it came from a grid change or from typing in
    // the example box.
    Current_Template.Modified = true;
}
