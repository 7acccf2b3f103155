// Windows colour values ($00BBGGRR, negative for system colours) and their mapping to Qt colours,
// with the colour-name table that colour texts in markup and settings are read through.
#pragma once
#include <QColor>
#include <QPalette>
#include <QString>

#include <optional>

namespace Graphics {

// A Windows colour value: $00BBGGRR (blue in the high byte); negative values name a system colour.
using TColor = qint32;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;
inline constexpr TColor clLtGray = 0xC0C0C0;
inline constexpr TColor clDkGray = 0x808080;
inline constexpr TColor clNone = 0x1FFFFFFF;     // no colour: nothing is painted
inline constexpr TColor clDefault = 0x20000000;  // the control's own default colour

// System colours: the high byte $FF marks them, the low byte is the Windows colour index.
inline constexpr TColor clSystemColor = TColor(0xFF000000);
inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;
inline constexpr TColor clHotLight = clSystemColor | 26;
inline constexpr TColor clGradientActiveCaption = clSystemColor | 27;
inline constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
inline constexpr TColor clMenuHighlight = clSystemColor | 29;
inline constexpr TColor clMenuBar = clSystemColor | 30;

// The Qt colour of a Windows colour value. System colours come from the palette (the application's
// palette when none is given); clNone and clDefault give an invalid QColor.
QColor fromTColor(TColor Color);
QColor fromTColor(TColor Color, const QPalette &Palette);
// The Windows colour value of a Qt colour (alpha dropped).
TColor toTColor(const QColor &Color);
// A colour value with system colours resolved to their RGB value ($00BBGGRR, never negative).
TColor Color_To_RGB(TColor Color);
TColor Color_To_RGB(TColor Color, const QPalette &Palette);

// The channels of a resolved colour value.
inline int Get_R_Value(TColor Color) { return Color & 0xFF; }
inline int Get_G_Value(TColor Color) { return (Color >> 8) & 0xFF; }
inline int Get_B_Value(TColor Color) { return (Color >> 16) & 0xFF; }
inline TColor RGB_Color(int R, int G, int B) { return (R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16); }

// The colour named by an identifier such as "clRed" or "clBtnFace" (letter case ignored).
std::optional<TColor> Ident_To_Color(const QString &Ident);
// The identifier of a colour value, empty when the value has none.
QString Color_To_Ident(TColor Color);
// An integer text as the settings and markup write colours: decimal, "$" or "0x" hexadecimal.
std::optional<TColor> Text_To_Int_Color(const QString &Text);
// A colour identifier, else an integer text; nullopt when the text is neither.
std::optional<TColor> String_To_Color(const QString &Text);
// The identifier of the colour, else "$" and eight hexadecimal digits.
QString Color_To_String(TColor Color);

}  // namespace Graphics
