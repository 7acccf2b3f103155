// A label's text is drawn as the label draws it: flush against the edge of its window or pane, its
// first letter is lost on the edge (an Arabic caption's first letter most of all). A right-to-left
// window's label that starts with a key or a code (F2, Ctrl + Del) still reads right to left, or its
// keys pair with the wrong words.
#include "gallery/gallery_labels.h"

#include "controls/zel_panel.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QWidget>

#include <optional>

namespace Gallery {
namespace {
// A pixel of a letter, not the faint fringe of anti-aliasing.
constexpr int Ink_Alpha = 128;
// Room a text keeps from the edge of its window or pane, so its first letter is not lost on it.
constexpr int Least_Gap = 4;

bool Has_Rtl_Letters(const QString &Text)
{
    for (const QChar C : Text)
        if (C.direction() == QChar::DirR || C.direction() == QChar::DirAL)
            return true;
    return false;
}

// Blank columns between the edge the label's text starts from and its first ink (negative when the
// ink runs past the edge): the text drawn as the label draws it, on a canvas with room around it.
int Start_Gap(const QLabel *L)
{
    const bool Rtl_Text = L->text().isRightToLeft();
    QRect Room = L->contentsRect().adjusted(L->margin(), L->margin(), -L->margin(), -L->margin());
    const int Align = int(QStyle::visualAlignment(Rtl_Text ? Qt::RightToLeft : Qt::LeftToRight, L->alignment()));
    const int Indent = L->indent() < 0 && L->frameWidth() ? L->fontMetrics().horizontalAdvance(u'x') / 2 - L->margin()
                                                         : L->indent();
    if (Indent > 0) {
        if (Align & Qt::AlignLeft)
            Room.setLeft(Room.left() + Indent);
        if (Align & Qt::AlignRight)
            Room.setRight(Room.right() - Indent);
    }
    int Flags = Align | (Rtl_Text ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    if (L->wordWrap())
        Flags |= Qt::TextWordWrap;
    if (L->buddy())
        Flags |= Qt::TextShowMnemonic;
    const int Pad = 20;
    QImage Canvas(L->size() + QSize(2 * Pad, 2 * Pad), QImage::Format_ARGB32_Premultiplied);
    Canvas.fill(Qt::transparent);
    QPainter P(&Canvas);
    P.translate(Pad, Pad);
    P.setFont(L->font());
    P.setPen(Qt::black);
    P.drawText(Room, Flags, L->text());
    P.end();
    const auto Inked = [&Canvas](int X) {
        for (int Y = 0; Y < Canvas.height(); ++Y)
            if (qAlpha(Canvas.pixel(X, Y)) >= Ink_Alpha)
                return true;
        return false;
    };
    for (int I = 0; I < Canvas.width(); ++I)
        if (Inked(Rtl_Text ? Canvas.width() - 1 - I : I))
            return I - Pad;
    return L->width();
}

// The room beyond the label's start edge up to an edge the eye sees: 0 when, through every
// container between, the edge lies on its window's edge; a splitter handle's width when it lies
// beside the handle; inside a framed pane, the room up to the pane's frame line. Null when the
// label starts inside its window, with a control or a margin before it.
std::optional<int> Room_Beyond_Start(const QLabel *L)
{
    const bool Right = L->text().isRightToLeft();
    for (const QWidget *W = L; !W->isWindow(); W = W->parentWidget()) {
        const QWidget *P = W->parentWidget();
        const int Offset = Right ? P->width() - 1 - W->geometry().right() : W->x();
        if (const auto *Pane = dynamic_cast<const TZelPanel *>(P); Pane && Pane->BorderStyle() == bsSingle)
            return Offset - 1;
        if (Offset == 0)
            continue;
        if (const auto *Splitter = qobject_cast<const QSplitter *>(P))
            return Splitter->handleWidth();
        return std::nullopt;
    }
    return 0;
}
}  // namespace

QList<TFinding> Inspect_Labels(QWidget *Window)
{
    QList<TFinding> Found;
    for (QLabel *L : Window->findChildren<QLabel *>()) {
        if (L->window() != Window || !L->isVisibleTo(Window) || L->width() <= 0 || L->height() <= 0 ||
            L->text().trimmed().isEmpty() || L->textFormat() == Qt::RichText ||
            (L->textFormat() == Qt::AutoText && Qt::mightBeRichText(L->text())))
            continue;
        if (const std::optional<int> Beyond = Room_Beyond_Start(L))
            if (const int Gap = Start_Gap(L) + *Beyond; Gap < Least_Gap)
                Found.append({TRule::Text_Cut, Control_Key(L),
                              QStringLiteral("\"%1\" starts %2 px from the edge of its window or pane")
                                  .arg(L->text())
                                  .arg(Gap)});
        if (L->isRightToLeft() && Has_Rtl_Letters(L->text()) && !L->text().isRightToLeft())
            Found.append({TRule::Reading_Order, Control_Key(L),
                          QStringLiteral("\"%1\" reads left to right in a right-to-left window").arg(L->text())});
    }
    return Found;
}
}  // namespace Gallery
