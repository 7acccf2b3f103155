// TZelLabel: painting with shadow, frame and selected marker; exclusive selection among siblings.
#include "controls/zel_label.h"

#include "foundation/local_text.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

using namespace Graphics;

// New labels start at 65 by 13 pixels until a form sizes them.
TZelLabel::TZelLabel(QWidget *Owner) : QWidget(Owner) { resize(65, 13); }

void TZelLabel::Changed() { update(); }

// True only while at least one receiver is connected to OnClick, so whether a label counts as
// clickable can change at run time as handlers are connected or disconnected; the accessible
// wrapper asks this on every query.
bool TZelLabel::Clickable() const { return isSignalConnected(QMetaMethod::fromSignal(&TZelLabel::OnClick)); }

void TZelLabel::SetCaption(const QString &Value)
{
    // Setting the same caption again neither repaints nor emits OnCaptionChange.
    if (FCaption == Value)
        return;
    FCaption = Value;
    Changed();
    emit OnCaptionChange();
}

void TZelLabel::SetColor(TColor Value)
{
    // These setters do not compare with the old value, so every call schedules a repaint even when
    // nothing changed.
    FColor = Value;
    Changed();
}

void TZelLabel::SetTransparent(bool Value)
{
    FTransparent = Value;
    Changed();
}

void TZelLabel::SetFontColor(TColor Value)
{
    FFont_Color = Value;
    Changed();
}

void TZelLabel::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    Changed();
}

void TZelLabel::SetWordWrap(bool Value)
{
    FWord_Wrap = Value;
    Changed();
}

void TZelLabel::SetShowAccelChar(bool Value)
{
    FShow_Accel_Char = Value;
    Changed();
}

void TZelLabel::SetShadowColor(TColor Value)
{
    if (FShadow_Color == Value)
        return;
    FShadow_Color = Value;
    Changed();
}

void TZelLabel::SetBorder(bool Value)
{
    if (FBorder == Value)
        return;
    FBorder = Value;
    Changed();
}

void TZelLabel::SetBorderColor(TColor Value)
{
    if (FBorder_Color == Value)
        return;
    FBorder_Color = Value;
    Changed();
}

void TZelLabel::SetBorderWidth(int Value)
{
    if (FBorder_Width == Value)
        return;
    FBorder_Width = Value;
    Changed();
}

void TZelLabel::SetVericalCenter(bool Value)
{
    if (FVerical_Center == Value)
        return;
    FVerical_Center = Value;
    Changed();
}

void TZelLabel::SetSelected(bool Value)
{
    if (FSelected == Value)
        return;
    FSelected = Value;
    // Only selecting walks the siblings; unselecting touches no other label. The inner
    // SetSelected(false) calls cannot recurse further, because false never walks the siblings.
    // Labels nested deeper in the parent, or under another parent, are left as they are.
    if (Value && parentWidget()) {
        const auto Siblings = parentWidget()->findChildren<TZelLabel *>(QString(), Qt::FindDirectChildrenOnly);
        for (TZelLabel *Other : Siblings)
            if (Other != this)
                Other->SetSelected(false);
    }
    Changed();
}

int TZelLabel::Text_Flags() const
{
    // DT_NOCLIP is always set, so text longer than the label is drawn past its edge.
    int Flags = DT_NOCLIP;
    if (FWord_Wrap)
        Flags |= DT_WORDBREAK;
    if (!FShow_Accel_Char)
        Flags |= DT_NOPREFIX;
    TAlignment A = FAlignment;
    // Under a right-to-left layout, left and right trade places so that left means the reading
    // side. For example, taLeftJustify yields DT_RIGHT | DT_RTLREADING, while taCenter stays
    // DT_CENTER.
    if (layoutDirection() == Qt::RightToLeft) {
        Flags |= DT_RTLREADING;
        if (A == taLeftJustify)
            A = taRightJustify;
        else if (A == taRightJustify)
            A = taLeftJustify;
    }
    // Left alignment adds no flag, because left is the DrawText default.
    if (A == taRightJustify)
        Flags |= DT_RIGHT;
    else if (A == taCenter)
        Flags |= DT_CENTER;
    return Flags;
}

int TZelLabel::Measured_Text_Height() const
{
    TCanvas Canvas;
    Canvas.Font = font();
    QRect R = rect();
    // DT_CALCRECT makes Draw_Text measure instead of paint; its result is used as the caption's
    // height within the label's current rectangle, with the same wrap and prefix flags.
    return Canvas.Draw_Text(FCaption, R, Text_Flags() | DT_CALCRECT);
}

QRect TZelLabel::Text_Rect() const
{
    // The text is inset past half the frame width. With FBorder_Width 4, B is 2 and the text
    // starts 3 pixels in from the left and the top. With vertical centring, a label 40 high
    // holding text 14 high gets a top of 13, and text taller than the label clamps to B+1.
    const int B = FBorder_Width / 2;
    QRect R = Rect(B + 1, B + 1, width() - B - 3, height());
    if (FVerical_Center)
        R.setTop(qMax((height() - Measured_Text_Height()) / 2, B + 1));
    return R;
}

QRect TZelLabel::Shadow_Rect() const
{
    const int B = FBorder_Width / 2;
    // The shadow box is the text box moved one pixel right and one down, including the centred
    // top.
    QRect R = Rect(B + 2, B + 2, width() - B - 2, height());
    if (FVerical_Center)
        R.setTop(qMax((height() - Measured_Text_Height()) / 2 + 1, B + 2));
    return R;
}

void TZelLabel::Paint(TCanvas &Canvas)
{
    const QRect R = rect();
    // A transparent label paints no background of its own.
    if (!FTransparent) {
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = FColor;
        Canvas.Fill_Rect(R);
    }
    // A clear brush keeps the text from drawing a background box behind each line.
    Canvas.Brush.Style = bsClear;
    Canvas.Font = font();
    const int Flags = Text_Flags();
    const QString Text = Shown_Caption();
    // The shadow is drawn before the text so the text lands on top; clNone, the default, turns it
    // off.
    if (FShadow_Color != clNone) {
        Canvas.Font.Color = FShadow_Color;
        QRect S = Shadow_Rect();
        Canvas.Draw_Text(Text, S, Flags);
    }
    // A disabled label always uses clGrayText, whatever its font colour.
    Canvas.Font.Color = isEnabled() ? FFont_Color : clGrayText;
    QRect T = Text_Rect();
    Canvas.Draw_Text(Text, T, Flags);
    if (FBorder) {
        Canvas.Pen.Width = FBorder_Width;
        Canvas.Pen.Color = FBorder_Color;
        Canvas.Frame_Rect(Rect(1, 1, width(), height()));
        // The blue selection frame sits one border width inside the outer frame and is drawn only
        // when FBorder is on, so a borderless label shows no selection.
        if (FSelected) {
            Canvas.Pen.Color = clBlue;
            Canvas.Frame_Rect(Rect(FBorder_Width, FBorder_Width, width() - FBorder_Width, height() - FBorder_Width));
        }
    }
}

void TZelLabel::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    TCanvas Canvas(&Painter, palette());
    Paint(Canvas);
}

void TZelLabel::enterEvent(QEnterEvent *Event)
{
    QWidget::enterEvent(Event);
    emit OnMouseEnter();
}

void TZelLabel::leaveEvent(QEvent *) { emit OnMouseLeave(); }

void TZelLabel::mousePressEvent(QMouseEvent *Event)
{
    // Remembers whether the press was a left press on this label, so that a release counts only
    // for presses that began here.
    FPressed = Event->button() == Qt::LeftButton;
    const QPoint P = Event->position().toPoint();
    emit OnMouseDown(Event->button(), Event->modifiers(), P.x(), P.y());
}

void TZelLabel::mouseReleaseEvent(QMouseEvent *Event)
{
    // A click needs a left press and a left release inside the label; pressing, dragging out and
    // releasing cancels it.
    const bool Click = FPressed && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
    FPressed = false;
    if (Click)
        emit OnClick();
}

namespace {
// A label is read as text; one that does something when clicked (a window's corner Close) is a push
// button to a listener, named by its caption without a key it may show, and pressing it clicks it.
class TLabel_Accessible : public QAccessibleWidget {
public:
    explicit TLabel_Accessible(TZelLabel *Label) : QAccessibleWidget(Label) {}

    QAccessible::Role role() const override { return Clicks() ? QAccessible::Button : QAccessible::StaticText; }
    QString text(QAccessible::Text Kind) const override
    {
        // An accessible name set explicitly wins; otherwise the caption, passed through
        // uLocal::Caption_Text and trimmed, is used.
        QString Text = QAccessibleWidget::text(Kind);
        if (Kind == QAccessible::Name && Text.isEmpty())
            Text = uLocal::Caption_Text(Label()->Caption()).trimmed();
        return Text;
    }
    QStringList actionNames() const override
    {
        QStringList Names = QAccessibleWidget::actionNames();
        // The press action is offered first, and only while the label is clickable and enabled.
        if (Clicks() && widget()->isEnabled())
            Names.prepend(pressAction());
        return Names;
    }
    void doAction(const QString &Name) override
    {
        // A press emits OnClick directly, just as a mouse click does; every other action goes to
        // the base class.
        if (Name == pressAction() && Clicks() && widget()->isEnabled())
            emit Label()->OnClick();
        else
            QAccessibleWidget::doAction(Name);
    }

private:
    // The cast holds because Label_Accessible creates this wrapper only for a TZelLabel.
    TZelLabel *Label() const { return static_cast<TZelLabel *>(widget()); }
    bool Clicks() const { return Label()->Clickable(); }
};

QAccessibleInterface *Label_Accessible(const QString &Class_Name, QObject *Object)
{
    auto *Label = qobject_cast<TZelLabel *>(Object);
    // Answers only when asked under TZelLabel's own class name; any other name gets nullptr,
    // leaving the object to other factories or to Qt's default.
    return Label && Class_Name == QLatin1String(TZelLabel::staticMetaObject.className()) ? new TLabel_Accessible(Label)
                                                                                         : nullptr;
}
}  // namespace

static void Install_Label_Accessible() { QAccessible::installFactory(&Label_Accessible); }
// Runs the installer when the QCoreApplication is constructed, so the factory is registered before
// any label is queried.
Q_COREAPP_STARTUP_FUNCTION(Install_Label_Accessible)
