// The column chooser of the main grid and the rebuilding of the grid's columns from it.
#include "mainwindow/frm_columns_to_show.h"

#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/form_utils.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>

// A frameless tool window: a caption over indented check boxes, then Ok and Cancel. The English
// captions set here are replaced by Localize each time the window is shown.
TfrmColumns_To_Show::TfrmColumns_To_Show(QWidget *Owner) : QDialog(Owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmColumns_To_Show"));
    QPalette P = palette();
    P.setColor(QPalette::Window, Qt::white);
    setPalette(P);
    setAutoFillBackground(true);
    QFont Form_Font(QStringLiteral("Tahoma"));
    Form_Font.setPixelSize(11);
    setFont(Form_Font);
    KPanel1 = new TZelPanel(this);
    KPanel1->setObjectName(QStringLiteral("KPanel1"));
    auto *Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(0, 0, 0, 0);
    Whole->addWidget(KPanel1);
    lbl_Columns_To_Show = new QLabel(QStringLiteral("Columns to show:"), KPanel1);
    lbl_Columns_To_Show->setObjectName(QStringLiteral("lbl_Columns_To_Show"));
    // Laid out, so a right-to-left interface mirrors every control.
    auto *L = new QVBoxLayout(KPanel1);
    // Even side margins: a layout does not mirror its margins.
    L->setContentsMargins(8, 6, 8, 7);
    L->setSpacing(4);
    L->addWidget(lbl_Columns_To_Show);
    auto *Boxes = new QVBoxLayout;
    Boxes->setSpacing(4);
    // Field is taken by reference, so each call sets the member pointer it names as well as adding
    // the box to the column.
    auto Box = [this, Boxes](QCheckBox *&Field, const QString &Name, const QString &Caption) {
        Field = new QCheckBox(Caption, KPanel1);
        Field->setObjectName(Name);
        Boxes->addWidget(Field);
    };
    Box(chk_Ref, QStringLiteral("chk_Ref"), QStringLiteral("Reference"));
    Box(cke_Ctx, QStringLiteral("cke_Ctx"), QStringLiteral("Context"));
    Box(chk_LN, QStringLiteral("chk_LN"), QStringLiteral("Line number"));
    Box(chk_Len, QStringLiteral("chk_Len"), QStringLiteral("Text length"));
    Box(chk_Alter_Lang, QStringLiteral("chk_Alter_Lang"), QStringLiteral("Alternate language"));
    chk_Alter_Lang->setVisible(false);
    // The boxes belong to the caption above them.
    auto *Indent = new QHBoxLayout;
    Indent->addSpacing(11);
    Indent->addLayout(Boxes, 1);
    L->addLayout(Indent);
    L->addSpacing(4);
    bt_Ok = new QPushButton(QStringLiteral("&Ok"), KPanel1);
    bt_Ok->setObjectName(QStringLiteral("bt_Ok"));
    bt_Cancel = new QPushButton(QStringLiteral("&Cancel"), KPanel1);
    bt_Cancel->setObjectName(QStringLiteral("bt_Cancel"));
    L->addLayout(uCommon::End_Buttons({bt_Ok, bt_Cancel}));
    connect(bt_Ok, &QPushButton::clicked, this, &TfrmColumns_To_Show::bt_OkClick);
    connect(bt_Cancel, &QPushButton::clicked, this, &TfrmColumns_To_Show::bt_CancelClick);
}

void TfrmColumns_To_Show::Show()
{
    show();
    raise();
    activateWindow();
}

void TfrmColumns_To_Show::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void TfrmColumns_To_Show::FormShow()
{
    // Result starts false on every show, so a window closed by losing the focus counts as
    // cancelled.
    Result = false;
    Localize();
}

void TfrmColumns_To_Show::Localize()
{
    setLayoutDirection(Localization.Target_Language.Orientation == QLatin1String("rtl") ? Qt::RightToLeft
                                                                                        : Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Columns")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    bt_Ok->setText(Local_Text(QStringLiteral("&Ok")));
    lbl_Columns_To_Show->setText(Local_Text(QStringLiteral("Columns to show")) + u':');
    chk_Alter_Lang->setText(Local_Text(QStringLiteral("Alternate language")));
    chk_Len->setText(Local_Text(QStringLiteral("Text length")));
    chk_LN->setText(Local_Text(QStringLiteral("Line number")));
    chk_Ref->setText(Local_Text(QStringLiteral("Reference")));
    cke_Ctx->setText(Local_Text(QStringLiteral("Context")));
    // As small as the design, as wide as the texts of the interface language ask.
    const QSize Needed = sizeHint().expandedTo(QSize(155, 163));
    setFixedSize(Needed);
}

void TfrmColumns_To_Show::FormDeactivate()
{
    // Clicking outside the window closes it, but only once Ready is set. Show_Columns_Dialog
    // clears Ready while it moves the focus, so the window is not closed while it opens.
    if (Ready)
        close();
}

void TfrmColumns_To_Show::changeEvent(QEvent *Event)
{
    QDialog::changeEvent(Event);
    // The window was visible and has lost the focus.
    if (Event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        FormDeactivate();
}

void TfrmColumns_To_Show::bt_OkClick()
{
    Result = true;
    // Ready is cleared before the close, so no focus change that follows closes the window a
    // second time.
    Ready = false;
    close();
    // The grid is rebuilt after the window has gone.
    Apply_Columns_To_Show();
}

void TfrmColumns_To_Show::bt_CancelClick()
{
    Result = false;
    Ready = false;
    close();
}

void Show_Columns_Dialog()
{
    TfrmColumns_To_Show *D = frmColumns_To_Show;
    Tfrm_main *F = frm_main;
    if (!D || !F)
        return;
    // The boxes are cleared first, then checked from the present columns. The line column counts
    // as shown only when its width is not -1, the width Apply_Columns_To_Show gives it to hide it.
    for (QCheckBox *Box : {D->chk_Ref, D->cke_Ctx, D->chk_LN, D->chk_Len})
        Box->setChecked(false);
    for (const TGrid_Col &C : std::as_const(Grid_Cols)) {
        if (C.Id == TGrid_Col_Id::Reference)
            D->chk_Ref->setChecked(true);
        else if (C.Id == TGrid_Col_Id::Context)
            D->cke_Ctx->setChecked(true);
        else if (C.Id == TGrid_Col_Id::Line && C.Width != -1)
            D->chk_LN->setChecked(true);
        else if (C.Id == TGrid_Col_Id::Length)
            D->chk_Len->setChecked(true);
    }
    D->Localize();
    const QRect Main = F->geometry();
    // The window sits 30 pixels inside the main window's leading edge and 100 below its top. For a
    // right-to-left interface, with the main window at x 100, 800 wide, and the dialog 155 wide,
    // Left is 100 + 800 - 155 - 30 = 715.
    const int Left = Localization.Is_Rtl ? Main.x() + Main.width() - D->width() - 30 : Main.x() + 30;
    D->move(Left, Main.y() + 100);
    D->Ready = false;
    D->Show();
    // The main window is activated, then the dialog, while Ready is false, so the dialog ends up
    // with the focus without closing itself.
    F->activateWindow();
    D->activateWindow();
    D->Ready = true;
}

void Apply_Columns_To_Show()
{
    const TfrmColumns_To_Show *D = frmColumns_To_Show;
    if (!D)
        return;
    // Rebuilding the grid can move its current row, so the entry being edited is found again at
    // the end.
    const qint64 Keep = Current_Index;
    using enum TGrid_Col_Id;
    // The index, source, translation and line columns are always there, with the line column at
    // position 3. The optional columns follow in the order Reference, Context, Text length.
    Grid_Cols = {{Col_Index, 60, Index},
                 {Col_Message, 200, Source},
                 {Col_Translation, 200, Translation},
                 {Col_Line_No, 100, Line}};
    TGridOption &G = Options.Grid;
    // The stored choices are rebuilt from the boxes alone, so an unchecked box also clears its
    // option.
    G.Reference = G.Context = G.Line_Number = G.Text_Length = false;
    if (D->chk_Ref->isChecked()) {
        G.Reference = true;
        Grid_Cols.append({Col_Reference, 200, Reference});
    }
    if (D->cke_Ctx->isChecked()) {
        G.Context = true;
        Grid_Cols.append({Col_Context, 200, Context});
    }
    if (D->chk_LN->isChecked())
        G.Line_Number = true;
    else
        Grid_Cols[3].Width = -1;  // the column stays, hidden
    if (D->chk_Len->isChecked()) {
        G.Text_Length = true;
        Grid_Cols.append({Col_Text_Length, 100, Length});
    }
    // The options are saved before the grid is set up. The view filter is then applied again to
    // the rebuilt grid, before the kept entry is sought.
    Save_Options(Options);
    Setup_Main_Grid();
    Apply_View_Filter();
    Goto_Entry(Keep);
}
