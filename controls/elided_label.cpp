// The label that shortens its one line to its width.
#include "controls/elided_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

TElided_Label::TElided_Label(QWidget *Parent, Qt::TextElideMode Mode) : TElided_Label(QString(), Parent, Mode) {}

TElided_Label::TElided_Label(const QString &Text, QWidget *Parent, Qt::TextElideMode Mode)
    : QLabel(Text, Parent), FMode(Mode)
{
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

QString TElided_Label::Shown_Line() const
{
    // Room is the contents width less the margin on both sides and any positive indent; a negative
    // indent counts as 0. With contents 100 wide, margin 3 and indent -1, Room is 94.
    const int Room = contentsRect().width() - 2 * margin() - qMax(indent(), 0);
    const QFontMetrics M = fontMetrics();
    // A text that fits is returned unchanged, which is what makes Shortened false.
    if (M.horizontalAdvance(text()) <= Room)
        return text();
    // Shaped, a shortened line may take a pixel or two more than its measure.
    return M.elidedText(text(), FMode, qMax(Room - 2, 0));
}

QSize TElided_Label::minimumSizeHint() const
{
    const QMargins M = contentsMargins();
    // The width of four letters and an ellipsis plus all margins, so the label can be squeezed far
    // below its text's width.
    return {fontMetrics().horizontalAdvance(QStringLiteral("xxxx…")) + M.left() + M.right() + 2 * margin(),
            QLabel::minimumSizeHint().height()};
}

void TElided_Label::paintEvent(QPaintEvent *Event)
{
    // A text that fits is left to QLabel, so only shortened text takes the custom drawing.
    if (!Shortened()) {
        QLabel::paintEvent(Event);
        return;
    }
    QPainter P(this);
    drawFrame(&P);
    // The text box is inset by the margin on every side, and the alignment is mirrored for
    // right-to-left layouts.
    const QRect Room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&P, Room, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), Shown_Line(), foregroundRole());
}

bool TElided_Label::event(QEvent *Event)
{
    // Only a shortened label with no hint of its own shows the whole text; returning true consumes
    // the event so QLabel shows nothing more.
    if (Event->type() == QEvent::ToolTip && toolTip().isEmpty() && Shortened()) {
        QToolTip::showText(static_cast<QHelpEvent *>(Event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(Event);
}
