// The tip window: sized to its text (at most 300 by 300 pixels), kept on the screen, never activated.
#include "mainwindow/frm_tip_window.h"

#include "controls/canvas.h"
#include "mainwindow/frm_main.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// The label keeps these margins inside the window.
constexpr int Margin_Left = 3, Margin_Top = 3, Margin_Right = 8, Margin_Bottom = 7;
}

Tfrm_TipWindow::Tfrm_TipWindow(QWidget *Owner)
    : QWidget(Owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frm_TipWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette P = palette();
    P.setColor(QPalette::Window, Graphics::fromTColor(0xBBFFFF));
    setPalette(P);
    setAutoFillBackground(true);
    QFont Tip_Font(QStringLiteral("Tahoma"));
    Tip_Font.setPixelSize(11);
    setFont(Tip_Font);
    setWindowOpacity(245 / 255.0);
    resize(310, 138);
    lbl = new TZelLabel(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->SetWordWrap(true);
    lbl->SetTransparent(true);
    lbl->setGeometry(Margin_Left, Margin_Top, width() - Margin_Left - Margin_Right,
                     height() - Margin_Top - Margin_Bottom);
    connect(lbl, &TZelLabel::OnMouseEnter, this, &Tfrm_TipWindow::lblMouseEnter);
}

QRect Tip_Placement(QSize Tip, QPoint P, bool RightToLeft, QSize Screen)
{
    int Left = RightToLeft ? P.x() - Tip.width() : P.x();
    int Top = P.y() + 12;
    if (Top + Tip.height() > Screen.height())
        Top = Top - Tip.height() - 10;
    if (Left + Tip.width() > Screen.width())
        Left = Screen.width() - Tip.width() - 10;
    return {QPoint(Left, Top), Tip};
}

void Tfrm_TipWindow::Show_Tip(const QString &Text, qint64 X, qint64 Y, bool RightToLeft)
{
    if (isVisible())
        return;
    Graphics::TCanvas Measure;
    Measure.Font = font();
    // The widest line sets the width, so a note of several short lines stays narrow.
    int Widest = 0;
    for (const QString &Line : QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        Widest = qMax(Widest, Measure.Text_Width(Line));
    const int W = qMin(300, Widest);
    QRect Need(0, 0, W, 0);
    Measure.Draw_Text(Text, Need, Graphics::DT_CALCRECT | Graphics::DT_WORDBREAK | Graphics::DT_NOPREFIX);
    const int H = qMin(300, Need.height());
    // The label draws inside a small inset of its own: it gets that room on top of the text, so the
    // text wraps where it was measured to and no line is cut.
    lbl->resize(W + 8, H + 8);
    const QRect Inner = lbl->Text_Rect();
    const QSize Label(W + lbl->width() - Inner.width(), H + Inner.top());
    const QSize Size(Label.width() + Margin_Left + Margin_Right, Label.height() + Margin_Top + Margin_Bottom);
    const QPoint At{int(X), int(Y)};
    const QScreen *S = QGuiApplication::screenAt(At);
    if (!S)
        S = QGuiApplication::primaryScreen();
    const QRect R = Tip_Placement(Size, At, RightToLeft, S ? S->geometry().size() : QSize(1024, 768));
    setGeometry(R);
    lbl->setGeometry(QRect(QPoint(Margin_Left, Margin_Top), Label));
    lbl->setLayoutDirection(RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    lbl->SetCaption(Text);
    // Fades in: shown lighter first, then at its normal strength.
    setWindowOpacity(150 / 255.0);
    show();
    setWindowOpacity(245 / 255.0);
}

void Tfrm_TipWindow::Hide_Tip() { hide(); }

void Tfrm_TipWindow::leaveEvent(QEvent *Event)
{
    QWidget::leaveEvent(Event);
    FormMouseLeave();
}

void Show_Tip_Window(const QString &Text, qint64 X, qint64 Y, bool RightToLeft)
{
    if (frm_TipWindow && !frm_TipWindow->isVisible())
        frm_TipWindow->Show_Tip(Text, X, Y, RightToLeft);
}

void Hide_Tip_Window()
{
    if (frm_main && frm_main->g)
        frm_main->g->setToolTip(QString());
    if (frm_TipWindow && frm_TipWindow->isVisible())
        frm_TipWindow->Hide_Tip();
}
