// Windows colour values mapped to Qt colours and the colour-name table.
#include "controls/win_colors.h"

#include <QGuiApplication>

#include <array>

namespace Graphics {

namespace {

// Pairs a colour value with its identifier, so one table serves both name-to-value and
// value-to-name lookups.
struct TColor_Name {
    TColor Color;
    const char *Name;
};

// Both lookups walk this table in order and take the first match. clLtGray and clDkGray share
// their values with clSilver and clGray but are not listed, so Color_To_Ident names those values
// "clSilver" and "clGray", and Ident_To_Color does not accept "clLtGray" or "clDkGray".
const std::array<TColor_Name, 52> Color_Names = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
}};

// Index is the low byte of a system colour, and each index maps to a palette role. Index 25 has no
// case, so it falls to the default Window role, as does any index above 30; several indices share
// a role.
QColor System_Color(int Index, const QPalette &P)
{
    switch (Index) {
    case 0:
        return P.color(QPalette::Button);  // scroll bar
    case 1:
        return P.color(QPalette::Window);  // desktop
    case 2:
        return P.color(QPalette::Highlight);  // active caption
    case 3:
        return P.color(QPalette::Mid);  // inactive caption
    case 4:
        return P.color(QPalette::Window);  // menu
    case 5:
        return P.color(QPalette::Base);  // window
    case 6:
        return P.color(QPalette::WindowText);  // window frame
    case 7:
        return P.color(QPalette::WindowText);  // menu text
    case 8:
        return P.color(QPalette::Text);  // window text
    case 9:
        return P.color(QPalette::HighlightedText);  // caption text
    case 10:
        return P.color(QPalette::Window);  // active border
    case 11:
        return P.color(QPalette::Window);  // inactive border
    case 12:
        return P.color(QPalette::Dark);  // application work space
    case 13:
        return P.color(QPalette::Highlight);
    case 14:
        return P.color(QPalette::HighlightedText);
    case 15:
        return P.color(QPalette::Button);  // button face
    case 16:
        return P.color(QPalette::Dark);  // button shadow
    case 17:
        // The Disabled group is read here, so grey text follows the palette's disabled text rather
        // than its active one.
        return P.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18:
        return P.color(QPalette::ButtonText);
    case 19:
        return P.color(QPalette::Disabled, QPalette::WindowText);  // inactive caption text
    case 20:
        return P.color(QPalette::Light);  // button highlight
    case 21:
        return P.color(QPalette::Shadow);  // 3-D dark shadow
    case 22:
        return P.color(QPalette::Midlight);  // 3-D light
    case 23:
        return P.color(QPalette::ToolTipText);
    case 24:
        return P.color(QPalette::ToolTipBase);
    case 26:
        return P.color(QPalette::Link);  // hot-tracked item
    case 27:
        return P.color(QPalette::Highlight);
    case 28:
        return P.color(QPalette::Mid);
    case 29:
        return P.color(QPalette::Highlight);  // menu highlight
    case 30:
        return P.color(QPalette::Window);  // menu bar
    default:
        return P.color(QPalette::Window);
    }
}

}  // namespace

QColor fromTColor(TColor Color) { return fromTColor(Color, QGuiApplication::palette()); }

QColor fromTColor(TColor Color, const QPalette &Palette)
{
    // clNone (0x1FFFFFFF) and clDefault (0x20000000) are positive, so they must be caught before
    // the channel split; otherwise clDefault would come out as black (R, G and B all 0).
    if (Color == clNone || Color == clDefault)
        return QColor();
    // Any negative value counts as a system colour and only its low byte is kept: clBtnFace,
    // 0xFF00000F, gives index 15 and the palette's Button colour.
    if (Color < 0)
        return System_Color(Color & 0xFF, Palette);
    // The high byte is ignored by the channel getters: clRed, 0x0000FF, gives R 255, G 0, B 0.
    return QColor(Get_R_Value(Color), Get_G_Value(Color), Get_B_Value(Color));
}

TColor toTColor(const QColor &Color)
{
    // An invalid colour maps back to clNone, so fromTColor(clNone) followed by toTColor returns
    // clNone.
    if (!Color.isValid())
        return clNone;
    return RGB_Color(Color.red(), Color.green(), Color.blue());
}

TColor Color_To_RGB(TColor Color) { return Color_To_RGB(Color, QGuiApplication::palette()); }

TColor Color_To_RGB(TColor Color, const QPalette &Palette)
{
    // A system colour goes through the palette and back, which always yields a non-negative
    // $00BBGGRR. clNone and clDefault are positive, so they take the mask below instead.
    if (Color < 0)
        return toTColor(fromTColor(Color, Palette));
    return Color & 0xFFFFFF;
}

std::optional<TColor> Ident_To_Color(const QString &Ident)
{
    // The comparison ignores letter case but not spaces; String_To_Color trims before calling.
    for (const TColor_Name &Entry : Color_Names)
        if (Ident.compare(QLatin1String(Entry.Name), Qt::CaseInsensitive) == 0)
            return Entry.Color;
    return std::nullopt;
}

QString Color_To_Ident(TColor Color)
{
    for (const TColor_Name &Entry : Color_Names)
        if (Entry.Color == Color)
            return QString::fromLatin1(Entry.Name);
    return QString();
}

std::optional<TColor> Text_To_Int_Color(const QString &Text)
{
    const QString T = Text.trimmed();
    if (T.isEmpty())
        return std::nullopt;
    bool Ok = false;
    // Hexadecimal values may use all 32 bits, so $FF00000F reads as the system colour it names.
    if (T.startsWith(QLatin1Char('$')) || T.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString Digits = T.mid(T.startsWith(QLatin1Char('$')) ? 1 : 2);
        // Anything up to eight hex digits fits 32 bits; a bare "$" or "0x" has no digits and is
        // rejected.
        if (Digits.isEmpty() || Digits.size() > 8)
            return std::nullopt;
        const uint Value = Digits.toUInt(&Ok, 16);
        // The unsigned value is converted to the signed TColor, so "$FF00000F" becomes negative
        // and reads as system colour index 15.
        return Ok ? std::optional<TColor>(TColor(Value)) : std::nullopt;
    }
    // A decimal text must fit a signed int, and negatives are accepted: "-16777201" is the same
    // value as $FF00000F.
    const int Value = T.toInt(&Ok, 10);
    return Ok ? std::optional<TColor>(Value) : std::nullopt;
}

std::optional<TColor> String_To_Color(const QString &Text)
{
    // Identifiers are tried first, so "clRed" is never read as a number. Only the identifier path
    // needs the trim here, because Text_To_Int_Color trims for itself.
    if (const auto Named = Ident_To_Color(Text.trimmed()))
        return Named;
    return Text_To_Int_Color(Text);
}

QString Color_To_String(TColor Color)
{
    const QString Ident = Color_To_Ident(Color);
    if (!Ident.isEmpty())
        return Ident;
    // A value with no identifier is written as eight uppercase hex digits: 0x123456 gives
    // "$00123456", and index 25 (0xFF000019) gives "$FF000019". Text_To_Int_Color reads both back
    // to the same value.
    return QStringLiteral("$%1").arg(uint(Color), 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace Graphics
