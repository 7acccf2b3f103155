// TZelPanel: painting, enabled-state hand-down, mouse and focus events.
#include "controls/zel_panel.h"

#include "controls/zel_general.h"
#include "foundation/local_text.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Graphics;

TZelPanel::TZelPanel(QWidget *Owner) : QWidget(Owner)
{
    // Qt does not clear the background before painting, so Paint must cover the whole area; the
    // gradient or the solid fill does this.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(185, 41);
}

void TZelPanel::SetCaption(const QString &Value)
{
    if (FCaption == Value)
        return;
    FCaption = Value;
    update();
}

TColor TZelPanel::Color() const
{
    // With ParentColor on, a TZelPanel parent is asked for its own Color(), which may in turn
    // follow its parent. Any other parent gives the colour of its palette's background role.
    // Without a parent, FColor is used.
    if (FParentColor && parentWidget()) {
        if (const auto *Panel = qobject_cast<const TZelPanel *>(parentWidget()))
            return Panel->Color();
        return toTColor(parentWidget()->palette().color(parentWidget()->backgroundRole()));
    }
    return FColor;
}

void TZelPanel::SetColor(TColor Value)
{
    FColor = Value;
    // Setting an explicit colour turns parent colour off.
    FParentColor = false;
    update();
}

void TZelPanel::SetParentColor(bool Value)
{
    FParentColor = Value;
    update();
}

void TZelPanel::SetFontColor(TColor Value)
{
    FFont_Color = Value;
    update();
}

void TZelPanel::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    update();
}

void TZelPanel::SetFlat(bool Value)
{
    FFlat = Value;
    update();
}

void TZelPanel::SetBorderStyle(TBorderStyle Value)
{
    FBorder_Style = Value;
    update();
}

void TZelPanel::SetPenColor(TColor Value)
{
    FPen_Color = Value;
    update();
}

void TZelPanel::SetGradiant(bool Value)
{
    FGradiant = Value;
    update();
}

void TZelPanel::SetShowPicture(bool Value)
{
    FShow_Picture = Value;
    update();
}

void TZelPanel::SetPicture(const QImage &Value)
{
    // The image is copied deeply, so later edits to the caller's image do not show in the panel.
    FPicture = Value.copy();
    update();
}

void TZelPanel::SetPictureStrech(bool Value)
{
    FPicture_Strech = Value;
    update();
}

void TZelPanel::SetPictureCentered(bool Value)
{
    FPicture_Centered = Value;
    update();
}

void TZelPanel::SetPictureAdjusted(bool Value)
{
    FPicture_Adjusted = Value;
    update();
}

void TZelPanel::SetVerticalAlignment(TVerticalAlignment Value)
{
    FVertical_Alignment = Value;
    update();
}

void TZelPanel::SetEnableControls(bool Value)
{
    FEnable_Controls = Value;
    // Applied to the children at once; changeEvent applies the panel's own enabled state again
    // whenever that state changes.
    Set_Children_Enabled(Value);
}

void TZelPanel::Set_Children_Enabled(bool Value)
{
    // Only direct children are touched, and top-level windows parented to the panel are skipped.
    const auto Children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *Child : Children)
        if (!Child->isWindow())
            Child->setEnabled(Value);
}

bool TZelPanel::Caption_Hit(int X, int Y) const
{
    // The hit test counts from the left edge across the caption's width and the full height. For
    // example, a caption 60 pixels wide is hit at X from 0 to 60.
    const int Text_Width = QFontMetrics(font()).horizontalAdvance(FCaption);
    return X >= 0 && X <= Text_Width && Y >= 0 && Y <= height();
}

QRect TZelPanel::Picture_Rect() const
{
    const QRect R(0, 0, width(), height());
    const int GW = FPicture.width(), GH = FPicture.height();
    // An empty image or stretch mode fills the whole client rectangle.
    if (GW <= 0 || GH <= 0 || FPicture_Strech)
        return R;
    if (FPicture_Centered) {
        // A centred image keeps its size and may overhang the panel. An image of 200 by 100 in a
        // panel of 100 by 60 gives DX 50 and DY 20, so it spans from -50,-20 to 150,80.
        const int DX = (GW - width()) / 2, DY = (GH - height()) / 2;
        return Rect(-DX, -DY, GW - DX, GH - DY);
    }
    if (FPicture_Adjusted) {
        // The smaller ratio keeps the aspect ratio and the image is centred. In the same example,
        // FX is 0.5 and FY is 0.6, so F is 0.5, giving 100 by 50 placed at 0,5.
        const float FX = float(width()) / std::max(GW, 1), FY = float(height()) / std::max(GH, 1);
        const float F = std::min(FX, FY);
        const int W = int(std::nearbyint(GW * F)), H = int(std::nearbyint(GH * F));
        return QRect((width() - W) / 2, (height() - H) / 2, W, H);
    }
    // Otherwise the image is drawn at its natural size from the top-left corner and cut off at the
    // panel's edges.
    return QRect(0, 0, GW, GH);
}

void TZelPanel::Paint(TCanvas &Canvas)
{
    const QRect R(0, 0, width(), height());
    if (FGradiant) {
        // The gradient bitmap runs from Color() lightened by 80 to Color(), and it also covers the
        // whole area.
        QImage Bitmap(R.size(), QImage::Format_RGB888);
        ZelGeneral::Gradient_Fill(Bitmap, ZelGeneral::Lighten_Color(Color(), 80), Color());
        Canvas.Draw(0, 0, Bitmap);
    } else {
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = Color();
        Canvas.Fill_Rect(R);
    }
    // The picture lies over the background and under the border and caption.
    if (FShow_Picture && !FPicture.isNull())
        Canvas.Stretch_Draw(Picture_Rect(), FPicture);
    // Only bsSingle draws a border. A flat panel gets a rounded rectangle in the pen colour with a
    // radius of 6; otherwise a 3D frame one pixel wide is drawn.
    if (FBorder_Style == bsSingle) {
        if (FFlat) {
            Canvas.Pen.Color = FPen_Color;
            Canvas.Pen.Width = 1;
            Canvas.Brush.Style = bsClear;
            Canvas.Round_Rect(R, 6, 6);
        } else
            Canvas.Frame_3D(R, clWhite, 0xC0C0C0, 1);
    }
    if (!FCaption.isEmpty()) {
        int Flags = DT_SINGLELINE | DT_EXPANDTABS;
        const bool Rtl = layoutDirection() == Qt::RightToLeft;
        // Under right-to-left, left alignment becomes right, but right alignment stays right.
        if (FAlignment == taRightJustify || (Rtl && FAlignment == taLeftJustify))
            Flags |= DT_RIGHT;
        else if (FAlignment == taCenter)
            Flags |= DT_CENTER;
        // DT_BOTTOM and DT_VCENTER take effect only with DT_SINGLELINE, which is always set here.
        if (FVertical_Alignment == taAlignBottom)
            Flags |= DT_BOTTOM;
        else if (FVertical_Alignment == taVerticalCenter)
            Flags |= DT_VCENTER;
        if (Rtl)
            Flags |= DT_RTLREADING;
        Canvas.Brush.Style = bsClear;
        Canvas.Font = font();
        // A disabled panel always uses clGrayText for its caption.
        Canvas.Font.Color = isEnabled() ? FFont_Color : clGrayText;
        QRect Text_Rect = R;
        Canvas.Draw_Text(FCaption, Text_Rect, Flags);
    }
}

void TZelPanel::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    TCanvas Canvas(&Painter, palette());
    Paint(Canvas);
}

void TZelPanel::changeEvent(QEvent *Event)
{
    // The base handler runs first.
    QWidget::changeEvent(Event);
    // Enabling the panel enables every child, also those that were disabled one by one.
    if (Event->type() == QEvent::EnabledChange)
        Set_Children_Enabled(isEnabled());
}

void TZelPanel::enterEvent(QEnterEvent *Event)
{
    QWidget::enterEvent(Event);
    emit OnMouseEnter();
}

void TZelPanel::leaveEvent(QEvent *) { emit OnMouseLeave(); }

void TZelPanel::mousePressEvent(QMouseEvent *Event)
{
    FPressed = Event->button() == Qt::LeftButton;
    const QPoint P = Event->position().toPoint();
    emit OnMouseDown(Event->button(), Event->modifiers(), P.x(), P.y());
}

void TZelPanel::mouseReleaseEvent(QMouseEvent *Event)
{
    // A click needs a left press and a left release inside the panel; a release outside it cancels
    // the click.
    const bool Click = FPressed && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
    FPressed = false;
    if (Click)
        emit OnClick();
}

void TZelPanel::focusInEvent(QFocusEvent *Event)
{
    QWidget::focusInEvent(Event);
    // OnEnter and OnExit fire after the base focus handling.
    emit OnEnter();
}

void TZelPanel::focusOutEvent(QFocusEvent *Event)
{
    QWidget::focusOutEvent(Event);
    emit OnExit();
}

namespace {
// A panel that takes the focus is a thing to press (the start window's actions and recent files): a
// screen reader hears a push button named by its caption, and pressing it is Return on it, as the
// keyboard presses it. The labels it holds are its name and description, not controls of their own
// (a link inside that does what the panel does would be a second button of the same name); a
// control inside that takes the focus stays one. A panel that only holds others stays a plain part of
// its window.
class TPanel_Accessible : public QAccessibleWidget {
public:
    explicit TPanel_Accessible(TZelPanel *Panel) : QAccessibleWidget(Panel) {}

    int childCount() const override
    {
        // A pressed panel shows a listener only its focusable direct children, so the labels it
        // holds are not listed separately.
        return Pressed() ? int(Focus_Stops().size()) : QAccessibleWidget::childCount();
    }
    QAccessibleInterface *child(int Index) const override
    {
        if (!Pressed())
            return QAccessibleWidget::child(Index);
        const QList<QWidget *> Stops = Focus_Stops();
        // An index out of range gives nullptr.
        return Index >= 0 && Index < Stops.size() ? QAccessible::queryAccessibleInterface(Stops.at(Index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        if (!Pressed())
            return QAccessibleWidget::indexOfChild(Child);
        // A child that is not a focus stop gets -1, which is what indexOf returns when nothing
        // matches.
        return Child ? int(Focus_Stops().indexOf(qobject_cast<QWidget *>(Child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int X, int Y) const override
    {
        QAccessibleInterface *Child = QAccessibleWidget::childAt(X, Y);
        // A hit on a child that is not a focus stop, such as a label, returns nullptr, so the
        // point belongs to the panel itself.
        return Child && (!Pressed() || indexOfChild(Child) >= 0) ? Child : nullptr;
    }

    QAccessible::Role role() const override { return Pressed() ? QAccessible::Button : QAccessibleWidget::role(); }
    QString text(QAccessible::Text Kind) const override
    {
        QString Text = QAccessibleWidget::text(Kind);
        if (Kind == QAccessible::Name && Text.isEmpty())
            Text = uLocal::Caption_Text(static_cast<TZelPanel *>(widget())->Caption()).trimmed();
        return Text;
    }
    QStringList actionNames() const override
    {
        QStringList Names = QAccessibleWidget::actionNames();
        if (Pressed() && widget()->isEnabled())
            Names.prepend(pressAction());
        return Names;
    }
    void doAction(const QString &Name) override
    {
        if (Name != pressAction() || !Pressed() || !widget()->isEnabled()) {
            QAccessibleWidget::doAction(Name);
            return;
        }
        // Focus is set first so the Return key reaches whichever control holds the focus
        // afterwards. The press and the release are sent synchronously, in that order.
        widget()->setFocus(Qt::OtherFocusReason);
        // To the control that has the focus now, which the panel may have handed it to.
        QWidget *Target = QApplication::focusWidget() ? QApplication::focusWidget() : widget();
        for (const QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent Key(Type, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(Target, &Key);
        }
    }

private:
    // A panel counts as pressable when its focus policy includes tab focus, which both TabFocus
    // and StrongFocus do.
    bool Pressed() const { return (widget()->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }
    // The children of a pressed panel a listener meets: those that take the focus themselves.
    QList<QWidget *> Focus_Stops() const
    {
        QList<QWidget *> Stops;
        for (QWidget *C : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!C->isWindow() && (C->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
                Stops << C;
        return Stops;
    }
};

QAccessibleInterface *Panel_Accessible(const QString &Class_Name, QObject *Object)
{
    auto *Panel = qobject_cast<TZelPanel *>(Object);
    // As with labels, the wrapper is created only when asked under TZelPanel's own class name.
    return Panel && Class_Name == QLatin1String(TZelPanel::staticMetaObject.className()) ? new TPanel_Accessible(Panel)
                                                                                         : nullptr;
}
}  // namespace

static void Install_Panel_Accessible() { QAccessible::installFactory(&Panel_Accessible); }
// Registers the factory when the application object is constructed.
Q_COREAPP_STARTUP_FUNCTION(Install_Panel_Accessible)
