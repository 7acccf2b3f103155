// The drawing canvas: Windows-style shapes and DrawText over a QPainter.
#include "controls/canvas.h"

#include "controls/accel_marks.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace Graphics {

TQt_Text_Flags To_Qt_Text_Flags(int DT_Flags)
{
    TQt_Text_Flags Result;
    int F = Qt::AlignAbsolute;  // Windows never mirrors DT_LEFT or DT_RIGHT for right-to-left text
    if (DT_Flags & DT_CENTER)
        F |= Qt::AlignHCenter;
    else if (DT_Flags & DT_RIGHT)
        F |= Qt::AlignRight;
    else
        F |= Qt::AlignLeft;
    const bool Single = DT_Flags & DT_SINGLELINE;
    if ((Single && (DT_Flags & DT_VCENTER)) || (DT_Flags & DT_LINES_VCENTER))
        F |= Qt::AlignVCenter;
    else if (Single && (DT_Flags & DT_BOTTOM))
        F |= Qt::AlignBottom;
    else
        F |= Qt::AlignTop;
    if (Single)
        F |= Qt::TextSingleLine;
    else if (DT_Flags & DT_WORDBREAK)
        F |= Qt::TextWordWrap;
    if (DT_Flags & DT_EXPANDTABS)
        F |= Qt::TextExpandTabs;
    if (DT_Flags & DT_NOCLIP)
        F |= Qt::TextDontClip;
    if (DT_Flags & DT_HIDEPREFIX)
        F |= Qt::TextHideMnemonic;
    else if (!(DT_Flags & DT_NOPREFIX))
        F |= Qt::TextShowMnemonic;
    Result.Flags = F;
    Result.Right_To_Left = DT_Flags & DT_RTLREADING;
    if (DT_Flags & DT_PATH_ELLIPSIS)
        Result.Elide = Qt::ElideMiddle;
    else if (DT_Flags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS))
        Result.Elide = Qt::ElideRight;
    return Result;
}

TCanvas::TCanvas() : Font(QGuiApplication::font()), FPalette(QGuiApplication::palette()) {}

TCanvas::TCanvas(QPainter *Painter) : TCanvas(Painter, QGuiApplication::palette()) {}

TCanvas::TCanvas(QPainter *Painter, const QPalette &Palette)
    : Font(Painter ? Painter->font() : QGuiApplication::font()), FPainter(Painter), FPalette(Palette)
{
    if (FPainter)
        FPainter->save();
}

TCanvas::~TCanvas()
{
    if (FPainter)
        FPainter->restore();
}

QPaintDevice *TCanvas::Device() const { return FPainter ? FPainter->device() : nullptr; }

void TCanvas::Apply_Pen()
{
    if (Pen.Style == psClear) {
        FPainter->setPen(Qt::NoPen);
        return;
    }
    QPen P(Qt_Color(Pen.Color));
    P.setWidth(qMax(1, Pen.Width));
    P.setStyle(Pen.Style == psDash ? Qt::DashLine : Pen.Style == psDot ? Qt::DotLine : Qt::SolidLine);
    P.setJoinStyle(Qt::MiterJoin);
    FPainter->setPen(P);
}

void TCanvas::Apply_Brush()
{
    if (Brush.Style == bsClear)
        FPainter->setBrush(Qt::NoBrush);
    else
        FPainter->setBrush(Qt_Color(Brush.Color));
}

void TCanvas::Fill_Rect(const QRect &R)
{
    if (!FPainter || Brush.Style == bsClear || Brush.Color == clNone)
        return;
    FPainter->fillRect(R, Qt_Color(Brush.Color));
}

void TCanvas::Rectangle(const QRect &R)
{
    if (!FPainter || R.width() <= 0 || R.height() <= 0)
        return;
    Fill_Rect(R);
    Frame_Rect(R);
}

void TCanvas::Frame_Rect(const QRect &R)
{
    if (!FPainter || R.width() <= 0 || R.height() <= 0 || Pen.Style == psClear)
        return;
    Apply_Pen();
    FPainter->setBrush(Qt::NoBrush);
    // A one-pixel Qt outline covers width + 1 pixels; Windows keeps the frame inside the rectangle.
    FPainter->drawRect(R.adjusted(0, 0, -1, -1));
}

void TCanvas::Round_Rect(const QRect &R, int Corner_Width, int Corner_Height)
{
    if (!FPainter || R.width() <= 0 || R.height() <= 0)
        return;
    Apply_Pen();
    Apply_Brush();
    FPainter->drawRoundedRect(R.adjusted(0, 0, -1, -1), Corner_Width / 2.0, Corner_Height / 2.0);
}

void TCanvas::Frame_3D(const QRect &R, TColor Top_Left, TColor Bottom_Right, int Width)
{
    if (!FPainter)
        return;
    QRect Inner = R;
    for (int I = 0; I < Width && Inner.width() > 0 && Inner.height() > 0; ++I) {
        const int L = Inner.x(), T = Inner.y(), Rt = Rect_Right(Inner) - 1, B = Rect_Bottom(Inner) - 1;
        FPainter->setPen(Qt_Color(Top_Left));
        FPainter->drawLine(L, T, Rt, T);
        FPainter->drawLine(L, T, L, B);
        FPainter->setPen(Qt_Color(Bottom_Right));
        FPainter->drawLine(Rt, T, Rt, B);
        FPainter->drawLine(L, B, Rt, B);
        Inner.adjust(1, 1, -1, -1);
    }
}

void TCanvas::Move_To(int X, int Y) { FPen_Pos = QPoint(X, Y); }

void TCanvas::Line_To(int X, int Y)
{
    const QPoint From = FPen_Pos;
    FPen_Pos = QPoint(X, Y);
    if (!FPainter || From == FPen_Pos || Pen.Style == psClear)
        return;
    Apply_Pen();
    // Leave out the last point: step back one pixel along the line's main direction.
    const int DX = X - From.x(), DY = Y - From.y();
    QPoint To(X, Y);
    if (qAbs(DX) >= qAbs(DY))
        To = QPoint(X - (DX > 0 ? 1 : -1), From.y() + (DX == 0 ? 0 : DY * (qAbs(DX) - 1) / qAbs(DX)));
    else
        To = QPoint(From.x() + DX * (qAbs(DY) - 1) / qAbs(DY), Y - (DY > 0 ? 1 : -1));
    FPainter->drawLine(From, To);
}

void TCanvas::Text_Out(int X, int Y, const QString &Text)
{
    if (!FPainter)
        return;
    const QFontMetrics FM(Font, Device());
    const QRect Box(X, Y, FM.horizontalAdvance(Text), FM.height());
    Fill_Rect(Box);
    FPainter->save();
    // A point has no edge to align to: the text reads left to right from it, in a mirrored window
    // too (a path keeps its slashes in place).
    FPainter->setLayoutDirection(Qt::LeftToRight);
    FPainter->setFont(Font);
    FPainter->setPen(Qt_Color(Font.Color));
    FPainter->drawText(QPoint(X, Y + FM.ascent()), Text);
    FPainter->restore();
}

void TCanvas::Text_Rect(const QRect &R, int X, int Y, const QString &Text)
{
    if (!FPainter)
        return;
    Fill_Rect(R);
    FPainter->save();
    FPainter->setClipRect(R, Qt::IntersectClip);
    const TBrushStyle Kept = Brush.Style;
    Brush.Style = bsClear;
    Text_Out(X, Y, Text);
    Brush.Style = Kept;
    FPainter->restore();
}

namespace {
QString Normalize_Breaks(const QString &Text)
{
    QString T = Text;
    T.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    T.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return T;
}

// Text (its breaks normalized) as it fits a room of Room pixels in Font, laid out in lines as
// QPainter::drawText lays them out: the lines below the room are left out and the last line shown
// ends with "…", and a line wider than the room is shortened to end with "…". The same text when
// it fits.
QString Fit_Text(const QString &Text, const QFont &Font, QPaintDevice *Device, QSize Room, int Qt_Flags)
{
    const QFontMetricsF FM(Font, Device);
    const qreal Width = qMax(0, Room.width());
    const auto Elide = [&FM, Width](const QString &Line) { return Elided_Line(Line, FM, Width); };
    if (Qt_Flags & Qt::TextSingleLine) {
        const QString Line = QString(Text).replace(u'\n', u' ');
        const QString Shown = Elide(Line);
        return Shown == Line ? Text : Shown;
    }
    QString T = Text;
    T.replace(u'\n', QChar::LineSeparator);
    QTextLayout Layout(T, Font, Device);
    QTextOption Option;
    Option.setWrapMode((Qt_Flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    Layout.setTextOption(Option);
    struct TLine {
        int Start, Length;
        bool Wide;
    };
    QList<TLine> Lines;
    qsizetype Shown = 0;
    bool Wide = false;
    qreal Y = -FM.leading();
    Layout.beginLayout();
    for (QTextLine L = Layout.createLine(); L.isValid(); L = Layout.createLine()) {
        L.setLineWidth(Width);
        Y = std::ceil(Y + FM.leading());
        L.setPosition(QPointF(0, Y));
        Y += L.height();
        const bool Line_Wide = L.naturalTextWidth() > Width + 0.5;
        if (Lines.isEmpty() || (Shown == Lines.size() && Y <= Room.height() + 0.5)) {
            ++Shown;
            Wide = Wide || Line_Wide;
        }
        Lines.append({L.textStart(), L.textLength(), Line_Wide});
    }
    Layout.endLayout();
    if (!Wide && Shown == Lines.size())
        return Text;
    QStringList Out;
    for (qsizetype I = 0; I < Shown; ++I) {
        QString Line = T.mid(Lines[I].Start, Lines[I].Length);
        if (Line.endsWith(QChar::LineSeparator))
            Line.chop(1);
        const bool More = I == Shown - 1 && Shown < Lines.size();
        if (More) {
            while (!Line.isEmpty() && Line.back().isSpace())
                Line.chop(1);
            Line += u'\u2026';
        }
        if (More || Lines[I].Wide)
            Line = Elide(Line);
        Out << Line;
    }
    return Out.join(QChar::LineSeparator);
}
}  // namespace

namespace {
// Laying out costs about the length of the text, a megabyte a good part of a second.
constexpr qsizetype Laid_Out_Whole = 4096;

// Lines that can show, with one more.
qsizetype Shown_Lines(QSize Room, int Line_Height) { return qMax(0, Room.height()) / qMax(1, Line_Height) + 2; }
}  // namespace

qsizetype Shown_Size(QSize Room, int Line_Height)
{
    // Characters a line can hold (two pixels each and a few more), twice over for words wider than
    // the room. A row as tall as the view shows a few thousand characters; laying out more is paid
    // at every key typed into it.
    return qMax(Laid_Out_Whole, 2 * Shown_Lines(Room, Line_Height) * (qsizetype(qMax(0, Room.width())) / 2 + 8));
}

QString Shown_Part(const QString &Text, QSize Room, int Line_Height)
{
    if (Text.size() <= Laid_Out_Whole)
        return Text;
    const qsizetype Lines = Shown_Lines(Room, Line_Height);
    const qsizetype Budget = Shown_Size(Room, Line_Height);
    QString Shown;
    qsizetype From = 0;
    for (qsizetype Line = 0; Line < Lines && From < Text.size() && Shown.size() < Budget; ++Line) {
        qsizetype End = Text.indexOf(u'\n', From);
        if (End < 0)
            End = Text.size();
        if (Line > 0)
            Shown += u'\n';
        Shown += QStringView(Text).sliced(From, qMin(End - From, Budget - Shown.size()));
        From = End + 1;
    }
    return Shown;
}

QString Elided_Line(const QString &Line, const QFontMetricsF &Metrics, qreal Width)
{
    QString Shown = Metrics.elidedText(Line, Qt::ElideRight, Width);
    // The letter before "…" may take a wider shape joined to it (Arabic): the shortened line is
    // measured again as drawn, and shortened more while it is wider than the room.
    for (qreal Less = Width - 1; Less > 0 && Metrics.horizontalAdvance(Shown) > Width; --Less)
        Shown = Metrics.elidedText(Line, Qt::ElideRight, Less);
    return Shown;
}

void TCanvas::Draw_Cell_Text(const QString &Text, QRect R, bool Rtl, int Ltr_Indent, int Rtl_Indent, int Extra_Flags)
{
    int Flags = DT_WORDBREAK | Extra_Flags;
    if (Rtl) {
        R.setRight(R.right() - Rtl_Indent);
        Flags |= DT_RIGHT | DT_RTLREADING;
    } else {
        R.setLeft(R.left() + Ltr_Indent);
    }
    Draw_Text(Text, R, Flags);
}

int TCanvas::Draw_Text(const QString &Text, QRect &R, int Flags)
{
    TQt_Text_Flags Q = To_Qt_Text_Flags(Flags);
    const QFontMetrics FM(Font, Device());
    const QString Normal = Normalize_Breaks(Text);
    QString T = Normal;
    // What lies outside the room is never drawn: a long text is cut to the part that can show.
    if (FPainter && !(Flags & (DT_CALCRECT | DT_NOCLIP)))
        T = Shown_Part(T, R.size(), FM.lineSpacing());
    if ((Q.Flags & Qt::TextShowMnemonic) && !Marks_Underlined(T, Font))
        Q.Flags |= Qt::TextHideMnemonic;
    if (Q.Elide != Qt::ElideNone && !(Q.Flags & Qt::TextWordWrap))
        T = FM.elidedText(T, Q.Elide, qMax(0, R.width()), Q.Flags & Qt::TextShowMnemonic);
    if (On_Cut && !(Flags & (DT_CALCRECT | DT_NOCLIP))) {
        // Measured in the font as the painter resolves it against its device's font.
        QFont Drawn = Font;
        if (FPainter) {
            FPainter->save();
            FPainter->setFont(Font);
            Drawn = FPainter->font();
            FPainter->restore();
        }
        const QString Fitted = Fit_Text(T, Drawn, Device(), R.size(), Q.Flags);
        if (Fitted != T || T != Normal)
            On_Cut(Text);
        T = Fitted;
    }
    const QRect Needed = FM.boundingRect(QRect(R.x(), R.y(), qMax(0, R.width()), qMax(0, R.height())),
                                         Q.Flags & ~int(Qt::TextDontClip), T);
    if (Flags & DT_CALCRECT) {
        R.setSize(Needed.size());
        return Needed.height();
    }
    if (!FPainter)
        return Needed.height();
    FPainter->save();
    FPainter->setLayoutDirection(Q.Right_To_Left ? Qt::RightToLeft : Qt::LeftToRight);
    if (!(Flags & DT_NOCLIP))
        FPainter->setClipRect(R, Qt::IntersectClip);
    if (Brush.Style == bsSolid && Brush.Color != clNone)
        FPainter->fillRect(Needed.intersected(R), Qt_Color(Brush.Color));
    FPainter->setFont(Font);
    FPainter->setPen(Qt_Color(Font.Color));
    FPainter->drawText(R, Q.Flags, T);
    FPainter->restore();
    return Needed.height();
}

int TCanvas::Text_Width(const QString &Text) const { return QFontMetrics(Font, Device()).horizontalAdvance(Text); }

int TCanvas::Text_Height(const QString &) const { return QFontMetrics(Font, Device()).height(); }

QSize TCanvas::Text_Extent(const QString &Text) const
{
    const QFontMetrics FM(Font, Device());
    return QSize(FM.horizontalAdvance(Text), FM.height());
}

void TCanvas::Stretch_Draw(const QRect &R, const QImage &Image)
{
    if (!FPainter || Image.isNull())
        return;
    FPainter->drawImage(R, Image);
}

void TCanvas::Draw(int X, int Y, const QImage &Image)
{
    if (!FPainter || Image.isNull())
        return;
    FPainter->drawImage(QPoint(X, Y), Image);
}

}  // namespace Graphics
