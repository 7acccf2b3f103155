// TZelDialog: the borderless base dialog, its frame lines and moving by mouse.
#include "controls/zel_dialog.h"

#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QWindow>

using namespace Graphics;

namespace {
// The title strip: a title too long for the room the close mark leaves is shortened with an ellipsis
// instead of running under the mark.
class TDialog_Title : public TZelLabel {
public:
    using TZelLabel::TZelLabel;
    QWidget *Close_Mark = nullptr;

    QString Shown_Caption() const override
    {
        if (!Close_Mark || !Close_Mark->isVisibleTo(this))
            return Caption();
        constexpr int Gap = 4;
        const QRect Text = Text_Rect(), Mark = Close_Mark->geometry();
        const int Room = isRightToLeft() ? Text.right() - Mark.right() - Gap : Mark.left() - Gap - Text.left();
        return fontMetrics().elidedText(Caption(), Qt::ElideRight, qMax(0, Room),
                                        ShowAccelChar() ? int(Qt::TextShowMnemonic) : 0);
    }
};

bool Holds(const QLayout *Layout, const QWidget *W)
{
    for (int I = 0; I < Layout->count(); ++I) {
        QLayoutItem *Item = Layout->itemAt(I);
        if (Item->widget() == W || (Item->layout() && Holds(Item->layout(), W)))
            return true;
    }
    return false;
}
}  // namespace

TZelDialog::TZelDialog(QWidget *Owner) : QDialog(Owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    QPalette P = palette();
    P.setColor(QPalette::Window, Qt::white);
    setPalette(P);
    setAutoFillBackground(true);
    QFont Form_Font(QStringLiteral("Tahoma"));
    Form_Font.setPixelSize(11);
    setFont(Form_Font);
    resize(345, 298);

    auto *Title = new TDialog_Title(this);
    lbl_Title = Title;
    lbl_Title->setObjectName(QStringLiteral("lbl_Title"));
    lbl_Title->setGeometry(2, 1, 340, 29);
    lbl_Title->SetColor(0xF1FEF9);
    QFont Title_Font(QStringLiteral("Verdana"));
    Title_Font.setPixelSize(15);
    lbl_Title->setFont(Title_Font);
    lbl_Title->SetFontColor(0x626262);
    lbl_Title->SetShadowColor(clSilver);
    lbl_Title->SetVericalCenter(true);
    lbl_Title->SetBorderColor(clGray);
    lbl_Title->SetBorderWidth(1);
    lbl_Title->installEventFilter(this);
    // The title strip names the window, to the window manager and to a screen reader alike.
    connect(lbl_Title, &TZelLabel::OnCaptionChange, this, [this] { setWindowTitle(Title_Text()); });

    // The close mark is part of the title strip and keeps to its end edge in either direction. The
    // strip's layout places it, so a descendant that mirrors its hand-placed controls leaves it alone.
    lbl_Close_Icon = new TZelLabel(lbl_Title);
    lbl_Close_Icon->setObjectName(QStringLiteral("lbl_Close_Icon"));
    lbl_Close_Icon->setFixedSize(16, 16);
    Title->Close_Mark = lbl_Close_Icon;
    auto *Strip = new QHBoxLayout(lbl_Title);
    Strip->setContentsMargins(6, 5, 6, 0);
    Strip->addStretch(1);
    Strip->addWidget(lbl_Close_Icon, 0, Qt::AlignTop);
    lbl_Close_Icon->SetCaption(QStringLiteral(" X "));
    lbl_Close_Icon->setToolTip(Local_Text(QStringLiteral("Close")));
    QFont Close_Font(QStringLiteral("Tahoma"));
    Close_Font.setPixelSize(13);
    lbl_Close_Icon->setFont(Close_Font);
    lbl_Close_Icon->SetFontColor(0x272727);
    lbl_Close_Icon->SetBorderColor(0xA0A0A0);
    lbl_Close_Icon->SetBorderWidth(1);
    lbl_Close_Icon->setCursor(Qt::PointingHandCursor);
    connect(lbl_Close_Icon, &TZelLabel::OnMouseDown, this, [this] { lbl_Close_IconMouseDown(); });
    connect(lbl_Close_Icon, &TZelLabel::OnMouseEnter, this, &TZelDialog::lbl_Close_IconMouseEnter);
    connect(lbl_Close_Icon, &TZelLabel::OnMouseLeave, this, &TZelDialog::lbl_Close_IconMouseLeave);

    bt_Cancel = new QPushButton(Local_Text(QStringLiteral("&Cancel")), this);
    bt_Cancel->setObjectName(QStringLiteral("bt_Cancel"));
    bt_Cancel->setGeometry(256, 257, 75, 25);
    connect(bt_Cancel, &QPushButton::clicked, this, &TZelDialog::bt_CancelClick);
    // Every dialog made on this base keeps the window rules, also one made only when it is needed.
    uCommon::Keep_Window_Rules(this);
}

// The strip's layout would place the mark on its next pass; the dialog is often read or photographed
// before that, right after it turned or showed.
void TZelDialog::Place_Close_Icon()
{
    lbl_Title->layout()->invalidate();
    lbl_Title->layout()->activate();
    lbl_Title->update();
}

void TZelDialog::FormShow()
{
    lbl_Title->setGeometry(1, 1, width() - 3, lbl_Title->height());
    Place_Close_Icon();
    lbl_Title->SetCaption(QStringLiteral("   ") + lbl_Title->Caption().trimmed());
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    Localize_Frame();
}

QString TZelDialog::Title_Text() const
{
    // An accelerator shows nothing in a title; a doubled mark shows itself.
    return uLocal::Caption_Text(lbl_Title->Caption().trimmed());
}

void TZelDialog::Localize_Frame() { lbl_Close_Icon->setToolTip(Local_Text(QStringLiteral("Close"))); }

void TZelDialog::bt_CancelClick() { reject(); }

void TZelDialog::lbl_Close_IconMouseDown() { reject(); }

void TZelDialog::lbl_Close_IconMouseEnter()
{
    QFont F = lbl_Close_Icon->font();
    F.setBold(true);
    lbl_Close_Icon->setFont(F);
    lbl_Close_Icon->SetBorder(true);
}

void TZelDialog::lbl_Close_IconMouseLeave()
{
    QFont F = lbl_Close_Icon->font();
    F.setBold(false);
    lbl_Close_Icon->setFont(F);
    lbl_Close_Icon->SetBorder(false);
}

void TZelDialog::FormMouseDown(Qt::MouseButton Button, const QPoint &Global_Pos)
{
    if (Button != Qt::LeftButton)
        return;
    // The window manager moves the window where it can; elsewhere the dialog follows the mouse itself.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    FDragging = true;
    FDrag_Offset = Global_Pos - pos();
}

bool TZelDialog::Drag_Move(QMouseEvent *Event)
{
    if (!FDragging)
        return false;
    if (!(Event->buttons() & Qt::LeftButton)) {
        FDragging = false;
        return false;
    }
    move(Event->globalPosition().toPoint() - FDrag_Offset);
    return true;
}

void TZelDialog::mousePressEvent(QMouseEvent *Event)
{
    FormMouseDown(Event->button(), Event->globalPosition().toPoint());
    QDialog::mousePressEvent(Event);
}

void TZelDialog::mouseMoveEvent(QMouseEvent *Event)
{
    if (!Drag_Move(Event))
        QDialog::mouseMoveEvent(Event);
}

void TZelDialog::mouseReleaseEvent(QMouseEvent *Event)
{
    FDragging = false;
    QDialog::mouseReleaseEvent(Event);
}

bool TZelDialog::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == lbl_Title) {
        auto *Mouse = static_cast<QMouseEvent *>(Event);
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
            FormMouseDown(Mouse->button(), Mouse->globalPosition().toPoint());
            break;
        case QEvent::MouseMove:
            if (Drag_Move(Mouse))
                return true;
            break;
        case QEvent::MouseButtonRelease:
            FDragging = false;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TZelDialog::showEvent(QShowEvent *Event)
{
    // Cancel is made here before the dialog's own controls, so Qt would give it the first focus (or
    // give that to OK): the dialog's first control takes it, unless the dialog chose one itself. Tab
    // still goes round its controls and OK to Cancel.
    if (!focusWidget() || focusWidget() == bt_Cancel)
        if (QWidget *First = First_Control())
            First->setFocus(Qt::TabFocusReason);
    QDialog::showEvent(Event);
    FormShow();
}

QWidget *TZelDialog::First_Control() const
{
    for (QWidget *W = bt_Cancel->nextInFocusChain(); W && W != this && W != bt_Cancel; W = W->nextInFocusChain()) {
        if ((W->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || W->focusProxy() || !W->isEnabled() ||
            !W->isVisibleTo(this))
            continue;
        // Of a group of choices, the one chosen, as Tab comes to it.
        if (const auto *Choice = qobject_cast<const QAbstractButton *>(W);
            Choice && Choice->isCheckable() && Choice->autoExclusive() && !Choice->isChecked())
            continue;
        return W;
    }
    return nullptr;
}

void TZelDialog::FormPaint(TCanvas &Canvas)
{
    const int W = width(), H = height();
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = 0xC0C0C0;
    Canvas.Move_To(0, 0);
    Canvas.Line_To(0, H - 1);
    Canvas.Pen.Color = 0x808080;
    Canvas.Line_To(W - 1, H - 1);
    Canvas.Line_To(W - 1, 0);
    Canvas.Pen.Color = 0xC0C0C0;
    Canvas.Move_To(0, H - 2);
    Canvas.Line_To(W - 2, H - 2);
    Canvas.Line_To(W - 2, 0);
    Canvas.Move_To(W - 1, 0);
    Canvas.Line_To(0, 0);
    Canvas.Pen.Color = 0xE4E4E4;
    const int Under_Title = lbl_Title->height() + 2;
    Canvas.Move_To(0, Under_Title);
    Canvas.Line_To(W - 1, Under_Title);
}

// Anchors: the title stretches with the width, the close mark keeps to its end and Cancel to the
// bottom right corner, unless a descendant's layout places Cancel.
void TZelDialog::resizeEvent(QResizeEvent *Event)
{
    QDialog::resizeEvent(Event);
    const QSize Old = Event->oldSize();
    if (!Old.isValid())
        return;
    const int DW = width() - Old.width(), DH = height() - Old.height();
    lbl_Title->resize(qMax(0, lbl_Title->width() + DW), lbl_Title->height());
    const QWidget *Holder = bt_Cancel->parentWidget();
    if (!(Holder && Holder->layout() && Holds(Holder->layout(), bt_Cancel)))
        bt_Cancel->move(bt_Cancel->x() + DW, bt_Cancel->y() + DH);
}

void TZelDialog::changeEvent(QEvent *Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::LayoutDirectionChange)
        Place_Close_Icon();
}

void TZelDialog::paintEvent(QPaintEvent *Event)
{
    QDialog::paintEvent(Event);
    QPainter Painter(this);
    TCanvas Canvas(&Painter, palette());
    FormPaint(Canvas);
}
