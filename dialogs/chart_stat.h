// The small bar chart of message counts (translated, fuzzy, untranslated, obsolete and a thin total
// bar) shared by the catalog properties and the project manager, with its hover label.
#pragma once
#include "controls/win_colors.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;

// A bar's place in picture pixels; every edge counts as inside.
struct TChart_Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Contains(qint64 X, qint64 Y) const { return Left <= X && X <= Right && Top <= Y && Y <= Bottom; }
    bool operator==(const TChart_Rect &) const = default;
};

struct TChartStat {
    QString Caption;  // already localized by the caller
    qint64 Count = 0;
    float Percent = 0;           // 0 or less: the hover label shows no percentage
    TChart_Rect Bar;             // written by the drawing
    Graphics::TColor Color = 0;  // written by the drawing
};

enum TChart_Bar { Chart_Translated, Chart_Fuzzy, Chart_Untranslated, Chart_Obsolete, Chart_Total };
using TChart_Stats = std::array<TChartStat, 5>;

// The one chart of the program: its callers fill captions, counts and percentages, then draw.
extern TChart_Stats Chart_Stats;

// Draws the chart of Stats into a fresh picture of Size and stores each bar's rectangle and colour
// into Stats. Right to left mirrors the bars and their labels.
QImage Paint_Chart(QSize Size, TChart_Stats &Stats, bool Right_To_Left);

// The picture control: shows the drawn picture and hands mouse moves to Chart_Mouse_Move while it is
// the chart's current picture.
class TChart_Image : public QWidget {
    Q_OBJECT
public:
    explicit TChart_Image(QWidget *Parent = nullptr);
    QImage Picture;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
};

// Set by the window that shows the chart. The hover label lies on the image's parent, with the
// image at the parent's origin, so both share one coordinate space.
extern QPointer<TChart_Image> Chart_Image;
extern QPointer<QLabel> Chart_Hint;
// The bar drawn highlighted, -1 for none.
extern int Chart_Hover_Index;

// Draws Chart_Stats into Chart_Image at its size.
void Draw_Chart();
// Highlights the bar under the mouse and shows its name and share, or restores it.
void Chart_Mouse_Move(qint64 X, qint64 Y);
