// The drawing canvas every painting handler uses: a font with its colour, a brush, a pen, and
// Windows-style rectangles, lines and text drawing with DrawText flags mapped to Qt.
#pragma once
#include "controls/win_colors.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QPaintDevice;

namespace Graphics {

// DrawText flags; they are combined with OR.
inline constexpr int DT_TOP = 0x0;
inline constexpr int DT_LEFT = 0x0;
inline constexpr int DT_CENTER = 0x1;
inline constexpr int DT_RIGHT = 0x2;
inline constexpr int DT_VCENTER = 0x4;  // only together with DT_SINGLELINE
inline constexpr int DT_BOTTOM = 0x8;   // only together with DT_SINGLELINE
inline constexpr int DT_WORDBREAK = 0x10;
inline constexpr int DT_SINGLELINE = 0x20;
inline constexpr int DT_EXPANDTABS = 0x40;
inline constexpr int DT_TABSTOP = 0x80;
inline constexpr int DT_NOCLIP = 0x100;
inline constexpr int DT_EXTERNALLEADING = 0x200;
inline constexpr int DT_CALCRECT = 0x400;
inline constexpr int DT_NOPREFIX = 0x800;
inline constexpr int DT_INTERNAL = 0x1000;
inline constexpr int DT_EDITCONTROL = 0x2000;
inline constexpr int DT_PATH_ELLIPSIS = 0x4000;
inline constexpr int DT_END_ELLIPSIS = 0x8000;
inline constexpr int DT_MODIFYSTRING = 0x10000;
inline constexpr int DT_RTLREADING = 0x20000;
inline constexpr int DT_WORD_ELLIPSIS = 0x40000;
inline constexpr int DT_NOFULLWIDTHCHARBREAK = 0x80000;
inline constexpr int DT_HIDEPREFIX = 0x100000;
inline constexpr int DT_PREFIXONLY = 0x200000;
// The canvas's own: the lines stand in the middle of the rectangle's height (DrawText centres only
// a single line, with DT_VCENTER).
inline constexpr int DT_LINES_VCENTER = 0x40000000;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A Windows rectangle (left, top, right, bottom; right and bottom exclusive) as a QRect.
inline QRect Rect(int Left, int Top, int Right, int Bottom) { return QRect(Left, Top, Right - Left, Bottom - Top); }
// The exclusive right and bottom edges of a rectangle, as Windows counts them.
inline int Rect_Right(const QRect &R) { return R.x() + R.width(); }
inline int Rect_Bottom(const QRect &R) { return R.y() + R.height(); }

// How a set of DrawText flags is drawn by Qt.
struct TQt_Text_Flags {
    int Flags = 0;  // Qt::AlignmentFlag | Qt::TextFlag, alignment always absolute
    bool Right_To_Left = false;
    Qt::TextElideMode Elide = Qt::ElideNone;
};
TQt_Text_Flags To_Qt_Text_Flags(int DT_Flags);

// Line shortened at its end with "…" to fit Width, the same line when it fits. Measured as drawn:
// a letter that takes a wider shape joined to "…" (Arabic) still keeps it within Width.
QString Elided_Line(const QString &Line, const QFontMetricsF &Metrics, qreal Width);

// The part of Text (line breaks "\n") that a room of Room pixels with lines of Line_Height can show,
// for a text too long to lay out whole at every paint: the lines below the room and the part of a
// line far past its width are left out. A text of a few thousand characters comes back whole.
QString Shown_Part(const QString &Text, QSize Room, int Line_Height);
// The most characters Shown_Part keeps of any text for that room: what is read of a long text
// before it is cut to what shows.
qsizetype Shown_Size(QSize Room, int Line_Height);

// A font with the colour its text is drawn in.
class TFont : public QFont {
public:
    TFont() = default;
    TFont(const QFont &Font, TColor Text_Color = clWindowText) : QFont(Font), Color(Text_Color) {}
    TFont &operator=(const QFont &Font)
    {
        QFont::operator=(Font);
        return *this;
    }
    // A negative height is the character height in pixels, as form descriptions write it.
    void Set_Height(int Height) { setPixelSize(Height < 0 ? -Height : (Height > 0 ? Height : 1)); }

    TColor Color = clWindowText;
};

enum TBrushStyle { bsSolid, bsClear };
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

enum TPenStyle { psSolid, psDash, psDot, psClear };
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

// Draws on a painter it does not own; the painter's state is restored when the canvas goes.
// A canvas made without a painter only measures text.
class TCanvas {
public:
    TCanvas();
    explicit TCanvas(QPainter *Painter);
    TCanvas(QPainter *Painter, const QPalette &Palette);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    TFont Font;
    TBrush Brush;
    TPen Pen;
    // While set, Draw_Text keeps its text inside the rectangle: a line too wide, or the last line
    // that fits when more lines would follow below, ends with "…", and the whole text comes here.
    std::function<void(const QString &Whole)> On_Cut;

    QPainter *Painter() const { return FPainter; }
    const QPalette &Palette() const { return FPalette; }
    void Set_Palette(const QPalette &Palette) { FPalette = Palette; }
    QColor Qt_Color(TColor Color) const { return fromTColor(Color, FPalette); }

    // Fills the rectangle with the brush (nothing with a clear brush).
    void Fill_Rect(const QRect &R);
    // The pen's frame on the rectangle's edges, filled with the brush inside.
    void Rectangle(const QRect &R);
    // A frame without filling, whatever the brush.
    void Frame_Rect(const QRect &R);
    void Round_Rect(const QRect &R, int Corner_Width, int Corner_Height);
    // A 3-D frame: Top_Left on the top and left edges, Bottom_Right on the bottom and right ones.
    void Frame_3D(const QRect &R, TColor Top_Left, TColor Bottom_Right, int Width = 1);
    // Lines include their first point and not their last, as Windows draws them.
    void Move_To(int X, int Y);
    void Line_To(int X, int Y);
    QPoint Pen_Pos() const { return FPen_Pos; }

    // Text at a point (its top left), read left to right; the brush fills the text's background
    // unless clear.
    void Text_Out(int X, int Y, const QString &Text);
    // Text at a point clipped to R; a solid brush fills all of R first.
    void Text_Rect(const QRect &R, int X, int Y, const QString &Text);
    // Text in a rectangle with DrawText flags. With DT_CALCRECT nothing is drawn and R is set to the
    // rectangle the text needs (its top left kept). Returns the height of the text.
    int Draw_Text(const QString &Text, QRect &R, int Flags);
    // A list cell's wrapped text: right-aligned in right-to-left reading Rtl_Indent from the right
    // edge, else Ltr_Indent from the left edge. Extra_Flags are added to DT_WORDBREAK.
    void Draw_Cell_Text(const QString &Text, QRect R, bool Rtl, int Ltr_Indent, int Rtl_Indent = 3,
                        int Extra_Flags = DT_NOPREFIX);

    int Text_Width(const QString &Text) const;
    int Text_Height(const QString &Text) const;
    QSize Text_Extent(const QString &Text) const;

    // The image scaled into R.
    void Stretch_Draw(const QRect &R, const QImage &Image);
    void Draw(int X, int Y, const QImage &Image);

private:
    void Apply_Pen();
    void Apply_Brush();
    QPaintDevice *Device() const;

    QPainter *FPainter = nullptr;
    QPalette FPalette;
    QPoint FPen_Pos;
};

}  // namespace Graphics
