// The pretty-text window.
#include "dialogs/frm_pretty_text.h"

#include "controls/text_in_part.h"
#include "controls/win_colors.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/html_render.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Builds one read-only text pane, returned as a TZelRichEdit though it is created as a
// TPretty_Pane. The vertical scroll bar stays on, so the width the text wraps to does not change
// when a rendered text grows past the pane. The pane starts left to right; Show_Translation later
// turns the translation pane to the catalog's direction.
TZelRichEdit *Make_Pane(QWidget *Owner, const char *Name)
{
    auto *Pane = new TPretty_Pane(Owner);
    Pane->setObjectName(QLatin1String(Name));
    Pane->setReadOnly(true);
    Pane->setFrameShape(QFrame::NoFrame);
    Pane->setFont(QFont(QStringLiteral("Tahoma"), 8));
    Pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Pane->setLayoutDirection(Qt::LeftToRight);
    return Pane;
}

}  // namespace

// Lays out a grey bar with the two check boxes, the part-shown note, a vertical splitter with the
// source pane (txt_Id) above the translation pane (txt_Str), and a bar with the Close button.
// Localize runs last, once every control it names exists.
Tfrm_Pretty_Text::Tfrm_Pretty_Text(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Pretty_Text"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    resize(587, 381);
    setStyleSheet(QStringLiteral("QDialog#frm_Pretty_Text { background: white; }"));

    pnl_Top = new QWidget(this);
    pnl_Top->setObjectName(QStringLiteral("pnl_Top"));
    pnl_Top->setFixedHeight(33);
    pnl_Top->setAutoFillBackground(true);
    QPalette Grey = pnl_Top->palette();
    Grey.setColor(QPalette::Window, QColor(239, 239, 239));
    pnl_Top->setPalette(Grey);
    chk_Paragraphed = new QCheckBox(pnl_Top);
    chk_Paragraphed->setObjectName(QStringLiteral("chk_Paragraphed"));
    chk_Fixed_Font = new QCheckBox(pnl_Top);
    chk_Fixed_Font->setObjectName(QStringLiteral("chk_Fixed_Font"));
    auto *Top = new QHBoxLayout(pnl_Top);
    Top->setContentsMargins(8, 0, 8, 0);
    Top->addWidget(chk_Paragraphed);
    Top->addWidget(chk_Fixed_Font);
    Top->addStretch(1);

    lbl_In_Part = Make_Part_Shown_Note(this);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(4);
    txt_Id = Make_Pane(Splitter1, "txt_Id");
    txt_Str = Make_Pane(Splitter1, "txt_Str");
    Splitter1->addWidget(txt_Id);
    Splitter1->addWidget(txt_Str);
    // Neither pane can be collapsed away, so both texts always keep some room.
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setSizes({148, 196});

    pnl_Butt = new QWidget(this);
    pnl_Butt->setObjectName(QStringLiteral("pnl_Butt"));
    pnl_Butt->setFixedHeight(37);
    bt_Close = new QPushButton(pnl_Butt);
    bt_Close->setObjectName(QStringLiteral("bt_Close"));
    bt_Close->setAutoDefault(false);
    auto *Butt = new QHBoxLayout(pnl_Butt);
    Butt->setContentsMargins(8, 4, 8, 4);
    Butt->addStretch(1);
    Butt->addWidget(bt_Close);

    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(0);
    L->addWidget(pnl_Top);
    L->addWidget(lbl_In_Part);
    L->addWidget(Splitter1, 1);
    L->addWidget(pnl_Butt);

    // Either box renders both panes again from Source_Text and Translation_Text, so a toggle shows
    // only what Show_Source and Show_Translation last stored.
    connect(chk_Paragraphed, &QCheckBox::toggled, this, [this] { Render_Both(); });
    connect(chk_Fixed_Font, &QCheckBox::toggled, this, [this] { Render_Both(); });
    // Esc closes the dialog through its own reject.
    connect(bt_Close, &QPushButton::clicked, this, [this] { close(); });
    // The lambdas capture their own pane, so one Pane_Wheel serves both and zooms only the pane
    // under the wheel.
    for (TZelRichEdit *Pane : {txt_Id, txt_Str}) {
        connect(Pane, &TZelRichEdit::OnMouseWheelDown, this,
                [this, Pane](Qt::KeyboardModifiers Shift, QPoint, bool *Handled) {
                    Pane_Wheel(Pane, Shift, true, Handled);
                });
        connect(Pane, &TZelRichEdit::OnMouseWheelUp, this,
                [this, Pane](Qt::KeyboardModifiers Shift, QPoint, bool *Handled) {
                    Pane_Wheel(Pane, Shift, false, Handled);
                });
    }
    Localize();
}

void Tfrm_Pretty_Text::Show()
{
    // Raising after show brings a window that is already open to the front instead of leaving it
    // behind the main window.
    show();
    raise();
}

void Tfrm_Pretty_Text::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // FormShow runs on every showing, not only the first.
    FormShow();
}

// Each showing takes the main window's translation font family for the translation pane while
// keeping the pane's own size; without a main window the pane keeps its font.
void Tfrm_Pretty_Text::FormShow()
{
    Localize();
    if (Main_Window().Exists()) {
        QFont Font = txt_Str->font();
        Font.setFamily(Main_Window().Translation_Font().family());
        txt_Str->setFont(Font);
    }
    txt_Id->SetAutoKeyboardLayout(false);
    txt_Str->SetAutoKeyboardLayout(false);
}

void Tfrm_Pretty_Text::Localize()
{
    // The dialog mirrors for a right-to-left interface language, while the panes keep the
    // direction set for their texts.
    const bool Rtl = Localization.Target_Language.Orientation == QLatin1String("rtl");
    setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(Local_Text(QStringLiteral("Pretty Text")));
    chk_Paragraphed->setText(Local_Text(QStringLiteral("Paragraphed")));
    chk_Fixed_Font->setText(Local_Text(QStringLiteral("Monospaced font")));
    txt_Id->setAccessibleName(Local_Text(QStringLiteral("Original")));
    txt_Str->setAccessibleName(Local_Text(QStringLiteral("Translation")));
    bt_Close->setText(Local_Text(QStringLiteral("&Close")));
    lbl_In_Part->setText(Part_Shown_Note());
}

void Tfrm_Pretty_Text::Show_Source(const QString &Text)
{
    // Kept for Render_Both; the source pane is always left to right, whatever the catalog's
    // direction.
    Source_Text = Text;
    txt_Id->setLayoutDirection(Qt::LeftToRight);
    Render_Pretty_Pane(txt_Id, Text, chk_Paragraphed->isChecked(), chk_Fixed_Font->isChecked());
}

void Tfrm_Pretty_Text::Show_Translation(const QString &Text)
{
    // Kept for Render_Both; the pane turns right to left only when a catalog is loaded and its
    // properties say so.
    Translation_Text = Text;
    txt_Str->clear();
    txt_Str->SetRightToLeft(Po_List && Po_List->Props.Rtl);
    Render_Pretty_Pane(txt_Str, Text, chk_Paragraphed->isChecked(), chk_Fixed_Font->isChecked());
}

void Tfrm_Pretty_Text::Render_Pretty_Pane(TZelRichEdit *Pane, const QString &Text, bool Paragraphed, bool FixedFont)
{
    // Paragraphed wraps at the pane's width with no horizontal scroll bar; otherwise lines stay
    // whole and the bar appears when one is wider than the pane.
    Pane->setLineWrapMode(Paragraphed ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    Pane->setHorizontalScrollBarPolicy(Paragraphed ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // An empty font name is passed when the monospaced box is off.
    const QString Font_Name = FixedFont ? QStringLiteral("Courier New") : QString();
    // The catalog's accelerator character goes to the renderer; with no catalog a null character
    // is passed.
    const QChar Accelerator = Po_List ? Po_List->Props.Accelerator : QChar();
    // A message too long to edit in place shows its beginning, as in every editor: rendered whole,
    // megabytes of it took minutes.
    const bool Part = Text.size() > Editable_Size;
    // The pane records whether it shows only part of its text; Shown_In_Part reads that mark back
    // in Show_In_Part_Note.
    Pane->Set_Part_Shown({Part, QString()});
    Render_Html(Pretty_Pane_Text(Part ? Beginning_Of(Text) : Text, Paragraphed), Pane, Font_Name, 0, 0, Accelerator);
    // Each render starts the reader at the first line.
    Pane->SetCurLine(1);
    Pane->SetAutoKeyboardLayout(false);
    // Called after each pane, so during Render_Both the note is first set from the fresh source
    // pane and the old translation pane, then corrected after the second render.
    Show_In_Part_Note();
}

void Tfrm_Pretty_Text::Show_In_Part_Note()
{
    // One note serves both panes: it shows while either pane holds only the beginning of its
    // message.
    lbl_In_Part->setVisible(Shown_In_Part(txt_Id) || Shown_In_Part(txt_Str));
}

void Tfrm_Pretty_Text::Render_Both()
{
    Render_Pretty_Pane(txt_Id, Source_Text, chk_Paragraphed->isChecked(), chk_Fixed_Font->isChecked());
    Render_Pretty_Pane(txt_Str, Translation_Text, chk_Paragraphed->isChecked(), chk_Fixed_Font->isChecked());
}

// Without Ctrl or Alt the wheel is left unhandled, so the pane scrolls as usual.
void Tfrm_Pretty_Text::Pane_Wheel(TZelRichEdit *Pane, Qt::KeyboardModifiers Shift, bool Down, bool *Handled)
{
    if (!(Shift & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    // Zoom steps only while inside the bounds: out while the zoom is at least 0.5, in while at
    // most 3.0; at a bound the turn does nothing.
    if (Down && Pane->Zoom() >= 0.5f)
        Pane->Zoom_Out();
    else if (!Down && Pane->Zoom() <= 3.0f)
        Pane->Zoom_In();
    // Marked handled even at a bound, so a Ctrl or Alt turn never falls through to scrolling.
    if (Handled)
        *Handled = true;
}
