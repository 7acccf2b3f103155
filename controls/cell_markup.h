// Inline formatting tags of grid cell texts ("<b>", "<f_color clRed>" ...): applied to a canvas while a
// cell is painted, or removed without effect when cells are copied.
#pragma once
#include "controls/canvas.h"
#include "controls/win_colors.h"

#include <QRect>
#include <QString>

#include <optional>

namespace zelGrid {

// The font sizes a "<f_size" tag is kept within, in points.
inline constexpr int Least_Markup_Points = 4;
inline constexpr int Most_Markup_Points = 120;

// 1-based position of the first SubText at or after the 1-based Offset; 0 when there is none.
int Pos_From(const QString &SubText, const QString &Text, int Offset);
// The first run of decimal digits as a number; 0 when there is none.
int First_Number(const QString &Text);
// A colour value written in a tag: "clBlack", a colour identifier with a non-negative value, or an
// integer (decimal or "$" hexadecimal). nullopt when it cannot be read; the tag is then ignored.
std::optional<Graphics::TColor> Markup_Color(const QString &Text);

// Finds the tags of Text (each one once, in a fixed order), removes them and applies them to the canvas
// font, the DrawText flags (combined with OR), the cell background (Rect is filled at once with a
// "<b_color" colour) and the frame request. FrameOn and FrameColor are reset first; FrameWidth is
// only written by a frame tag.
void Apply_Markup(Graphics::TCanvas &Canvas, QString &Text, int &Flags, const QRect &Rect, bool &FrameOn,
                  Graphics::TColor &FrameColor, int &FrameWidth);
// The text without the tags Apply_Markup would remove.
QString Strip_Markup(const QString &Text);

}  // namespace zelGrid
