// The statistics bar chart and its hover label.
#include "dialogs/chart_stat.h"

#include "foundation/text_utils.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TChart_Stats Chart_Stats;
QPointer<TChart_Image> Chart_Image;
QPointer<QLabel> Chart_Hint;
int Chart_Hover_Index = -1;

namespace {

// Indexed by TChart_Bar (translated, fuzzy, untranslated, obsolete, total). Paint_Chart copies
// these into each stat's Color on every drawing, so a colour set by a caller is replaced.
constexpr Graphics::TColor Bar_Colors[5] = {0xFF6A6A, 0xFFCACA, 0xCCCCFF, 0x83CBFC, 0xC0C0C0};
constexpr Graphics::TColor Grey = 0x808080;
constexpr Graphics::TColor Count_Blue = 0xFF0000;
constexpr int Bar_Width = 20;

QColor Qt_Color(Graphics::TColor Color) { return Graphics::fromTColor(Color); }

// Takes 30 from each of the three low bytes and stops at 0, dropping any higher byte. For example,
// 0x83CBFC becomes 0x65ADDE.
Graphics::TColor Darker(Graphics::TColor Color)
{
    Graphics::TColor Result = 0;
    for (int Shift : {0, 8, 16})
        Result |= std::max(((Color >> Shift) & 0xFF) - 30, 0) << Shift;
    return Result;
}

QFont Chart_Font()
{
    QFont Font(QStringLiteral("Arial"));
    Font.setPointSize(8);
    return Font;
}

// Places written for a left-to-right chart, turned round for a right-to-left one.
struct TMirror {
    int Width;
    bool On;
    // A span of width W starting at Left lands at Width - Left - W when mirrored. With Width 300,
    // a 20-wide bar at 25 moves to 255.
    int X(int Left, int W) const { return On ? Width - Left - W : Left; }
    TChart_Rect Rect(const TChart_Rect &R) const
    {
        // Mirroring swaps which edge is left, so the new Left comes from the old Right.
        return On ? TChart_Rect{Width - R.Right, R.Top, Width - R.Left, R.Bottom} : R;
    }
};

void Fill_Bar(QPainter &Canvas, const TChart_Rect &R, Graphics::TColor Color)
{
    Canvas.fillRect(QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top), Qt_Color(Color));
}

// Text placed by its top-left corner, as the chart's layout measures it.
void Text_Out(QPainter &Canvas, const TMirror &Mirror, int X, int Y, const QString &Text)
{
    const QFontMetrics Metrics(Canvas.font());
    // drawText takes a baseline, so the ascent turns the given top into one. The text's own width
    // lets a mirrored label cover the mirrored span.
    Canvas.drawText(Mirror.X(X, Metrics.horizontalAdvance(Text)), Y + Metrics.ascent(), Text);
}

void Draw_Value_Label(QPainter &Canvas, const TMirror &Mirror, const TChart_Rect &R, Graphics::TColor Color,
                      const QString &Text)
{
    Canvas.setPen(Qt_Color(Color));
    const int H = QFontMetrics(Canvas.font()).height();
    // The label sits one text line above the bar's top, 2 pixels left of its edge.
    Text_Out(Canvas, Mirror, R.Left - 2, R.Top - H, Text);
}

// Reads bottom to top, just left of the thin total bar.
void Draw_Rotated_Caption(QPainter &Canvas, const TMirror &Mirror, const QString &Text, const TChart_Rect &R,
                          Graphics::TColor Color)
{
    const QFontMetrics Metrics(Canvas.font());
    const int TH = Metrics.height();
    const int TW = Metrics.horizontalAdvance(Text);
    const int X = R.Left - TH - 2;
    // After the -90 turn the text runs upward from Y. It therefore spans from TW + 10 to 2 * TW +
    // 10 pixels below the bar's top, and the mirrored X uses the line height TH as its width.
    const int Y = R.Top + 2 * TW + 10;
    Canvas.save();
    Canvas.setPen(Qt_Color(Color));
    Canvas.translate(Mirror.X(X, TH), Y);
    Canvas.rotate(-90);
    Canvas.drawText(0, Metrics.ascent(), Text);
    Canvas.restore();
}

}  // namespace

QImage Paint_Chart(QSize Size, TChart_Stats &Stats, bool Right_To_Left)
{
    // A zero size would give a null image, so each side is at least 1.
    const int Width = std::max(Size.width(), 1);
    const int Height = std::max(Size.height(), 1);
    QImage Picture(Width, Height, QImage::Format_RGB32);
    Picture.fill(Qt::white);
    const int Bottom_Margin = Height / 10;
    const int Step = Width / 12;
    for (int I = 0; I < 5; ++I)
        Stats[I].Color = Bar_Colors[I];
    const qint64 Total = Stats[Chart_Total].Count;
    // The scale is a quarter above the total, so the total bar reaches 80% of the plot. With a
    // total of 1000 the scale is 1250, and a count of 500 on a 200-pixel plot stands 80 pixels
    // high.
    const qint64 Scale_Max = Total + Total / 4;
    const TChart_Rect R{25, 2, 25 + (Width - 4), 2 + (Height - Bottom_Margin)};
    const int Plot_Height = R.Bottom - R.Top;
    // Without a scale (no total) a bar has no height; an obsolete count far above the total runs
    // past the top and is clipped there.
    const auto Bar_Top = [&](qint64 Count) {
        if (Count <= 0 || Scale_Max <= 0)
            return R.Bottom;
        const double N = std::nearbyint(double(Count) / double(Scale_Max) * Plot_Height);
        return R.Bottom - int(std::min(N, double(Plot_Height) * 8));
    };
    const TMirror Mirror{Width, Right_To_Left};

    QPainter Canvas(&Picture);
    Canvas.setFont(Chart_Font());
    Canvas.setPen(Qt_Color(Grey));
    // The axis stops one Step short of the frame's right edge and is skipped when that leaves no
    // length. It is mirrored as a one-pixel span.
    const int Axis_Left = R.Left, Axis_Right = R.Right - Step - 1;
    if (Axis_Right >= Axis_Left)
        Canvas.drawLine(Mirror.X(Axis_Left, 1), R.Bottom, Mirror.X(Axis_Right, 1), R.Bottom);

    std::array<TChart_Rect, 5> Bars;
    // Bars start two Steps in from x 25. With Step 50 they lie at 125, 195 and 265, and the
    // obsolete bar lies at 360 after its extra half Step.
    int X = 25 + Step;
    for (int I = 0; I < 4; ++I) {
        X += Step;
        Bars[I] = {X, Bar_Top(Stats[I].Count), X + Bar_Width, R.Bottom};
        X += Bar_Width;
        if (I == Chart_Untranslated)
            X += Step / 2;  // the obsolete bar stands apart
    }
    // The total bar is 2 pixels wide at the axis start. The rotated caption and a number shifted
    // 16 pixels left stand beside it.
    Bars[Chart_Total] = {25, Bar_Top(Total), 27, R.Bottom};

    for (int I = 0; I < 5; ++I) {
        // Rectangles are stored mirrored, in widget pixels, even for an empty bar. That bar keeps
        // a zero-height rectangle on the axis line.
        Stats[I].Bar = Mirror.Rect(Bars[I]);
        if (Stats[I].Count <= 0)
            continue;
        Fill_Bar(Canvas, Stats[I].Bar, Stats[I].Color);
        if (I < Chart_Total)
            Draw_Value_Label(Canvas, Mirror, Bars[I], Count_Blue, QelUtil::Format_Thousands(Stats[I].Count));
    }
    TChart_Rect Total_Label = Bars[Chart_Total];
    Total_Label.Left -= 16;
    // The total's number is drawn even when the total is 0, unlike the other bars.
    Draw_Value_Label(Canvas, Mirror, Total_Label, Count_Blue, QelUtil::Format_Thousands(Total));
    Draw_Rotated_Caption(Canvas, Mirror, Stats[Chart_Total].Caption, Bars[Chart_Total], Grey);
    return Picture;
}

// Without tracking, moves would arrive only while a button is held.
TChart_Image::TChart_Image(QWidget *Parent) : QWidget(Parent) { setMouseTracking(true); }

void TChart_Image::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    // White first, for the area a widget grown since the last drawing has beyond the picture.
    Painter.fillRect(rect(), Qt::white);
    Painter.drawImage(0, 0, Picture);
}

void TChart_Image::mouseMoveEvent(QMouseEvent *Event)
{
    if (Chart_Image == this)
        Chart_Mouse_Move(qint64(Event->position().x()), qint64(Event->position().y()));
    QWidget::mouseMoveEvent(Event);
}

void TChart_Image::leaveEvent(QEvent *Event)
{
    // The label would otherwise stay up after a quick move off the picture.
    if (Chart_Image == this)
        Chart_Mouse_Move(-1, -1);
    QWidget::leaveEvent(Event);
}

void Draw_Chart()
{
    if (!Chart_Image)
        return;
    // Paint_Chart also rewrites the bar rectangles that Chart_Mouse_Move hit-tests, so a resize
    // needs this call before hovering matches the picture again.
    Chart_Image->Picture =
        Paint_Chart(Chart_Image->size(), Chart_Stats, Chart_Image->layoutDirection() == Qt::RightToLeft);
    Chart_Image->update();
}

namespace {

void Repaint_Bar(int Index, Graphics::TColor Color)
{
    if (!Chart_Image || Chart_Image->Picture.isNull())
        return;
    // Paints straight into the cached picture, over the bar's rectangle only, so the labels above
    // it stay.
    QPainter Canvas(&Chart_Image->Picture);
    Fill_Bar(Canvas, Chart_Stats[Index].Bar, Color);
    Chart_Image->update();
}

void Show_Chart_Hint(bool Show, int Index)
{
    if (!Chart_Hint)
        return;
    if (!Show) {
        Chart_Hint->hide();
        return;
    }
    // A label already up keeps its place while the mouse moves within the bar.
    if (!Chart_Hint->isHidden())
        return;
    const TChartStat &Stat = Chart_Stats[Index];
    QString Pct;
    if (Stat.Percent > 0)
        Pct = QelUtil::Float_To_Str_Digits(Stat.Percent, 1) + QStringLiteral(" %");
    const QString Caption = Stat.Caption + u' ' + Pct;
    Chart_Hint->setText(Caption);
    // Measured in the label's own font, so the text is never cut.
    const int Width = Chart_Hint->fontMetrics().horizontalAdvance(Caption) + 10;
    Chart_Hint->resize(Width, Chart_Hint->height());
    // The label is placed 20 pixels above the bar and 30 pixels left of it. With the bar's top at
    // 100 and a 20-pixel label, Top is 60.
    int Top = Stat.Bar.Top - Chart_Hint->height() - 20;
    int Left = Stat.Bar.Left - 30;
    if (Top < 0) {
        // A bar past the top keeps its label on the picture.
        Top = std::max(Stat.Bar.Top, 0);
        Left = Stat.Bar.Right + 5;
    }
    // The label is then kept inside the picture's width, and its left edge is never below 0.
    const int Image_Width = Chart_Image ? Chart_Image->width() : Width;
    if (Left + Width > Image_Width)
        Left = Image_Width - Width;
    if (Left < 0)
        Left = 0;
    Chart_Hint->move(Left, Top);
    Chart_Hint->raise();
    Chart_Hint->show();
}

}  // namespace

void Chart_Mouse_Move(qint64 X, qint64 Y)
{
    int Hit = -1;
    // The first bar in enum order that contains the point wins.
    for (int I = 0; I < 5 && Hit < 0; ++I)
        if (Chart_Stats[I].Bar.Contains(X, Y))
            Hit = I;
    if (Hit >= 0) {
        // While the label shows, nothing is redone, so the bar is not darkened a second time from
        // its already darker colour.
        if (Chart_Hint && !Chart_Hint->isHidden())
            return;
        Repaint_Bar(Hit, Darker(Chart_Stats[Hit].Color));
        Show_Chart_Hint(true, Hit);
        Chart_Hover_Index = Hit;
        return;
    }
    Show_Chart_Hint(false, 0);
    if (Chart_Hover_Index >= 0 && Chart_Hover_Index <= 4) {
        // Puts back the colour stored by the drawing, undoing the darkening.
        Repaint_Bar(Chart_Hover_Index, Chart_Stats[Chart_Hover_Index].Color);
        Chart_Hover_Index = -1;
    }
}
