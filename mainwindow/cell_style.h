// How the main grid paints one cell of a message over the grid's own painting: colours, font, the
// unpainted margin, text placement and pictures, worked out from the entry's state alone so that the
// whole rule set can be checked without painting.
#pragma once
#include "catalog/po_list.h"
#include "controls/win_colors.h"

#include <QRect>

namespace Cell_Colors {
inline constexpr Graphics::TColor Obsolete_Back = 0x94E2FC;
inline constexpr Graphics::TColor Untranslated_Back = 0xD9FFEC;
inline constexpr Graphics::TColor Error_Back = 0xE2E3FE;
inline constexpr Graphics::TColor Warning_Back = 0xFFDDEE;
inline constexpr Graphics::TColor Fuzzy_Text = 0xFF0000;
inline constexpr Graphics::TColor Untranslated_Text = 0x800000;
inline constexpr Graphics::TColor Added_Text = 0x008000;
inline constexpr Graphics::TColor Selected_Frame = 0xFF8484;
inline constexpr Graphics::TColor Bookmark_Back = 0xFF8000;
}

// The columns the main grid paints over; the others keep the grid's own painting.
enum class TCell_Column { Row_Header, Index, Source, Translation, Other };

// Pictures drawn in a cell (the note pictures take the 20-pixel place before the text).
enum TCell_Picture : unsigned {
    Pic_None = 0,
    Pic_Approved = 0x1,
    Pic_Rejected = 0x2,
    Pic_Note_Yellow = 0x4,       // translator comments (translation column)
    Pic_Note_Blue = 0x8,         // extracted comments meant for translators (source column)
    Pic_Note_Blue_Light = 0x10,  // other extracted comments
    Pic_Context_Note = 0x20,     // a "_:" context inside the msgid, drawn left of the first note
};

struct TCell_Input {
    TCell_Column Column = TCell_Column::Other;
    bool Focused = false;
    bool Selected = false;
    bool Rtl = false;                                // the catalog is right to left
    bool Loaded = true;                              // loading has finished
    qint64 Bookmark_Slot = -2;                       // the entry's bookmark slot; below 0 none
    Graphics::TColor Base_Back = Graphics::clWhite;  // what the grid's own painting left
    Graphics::TColor Select_Color = Graphics::clHighlight;
};

struct TCell_Style {
    bool Paint = false;  // the handler paints over this cell at all
    bool Fill = false;
    Graphics::TColor Back = Graphics::clWhite;
    int Margin = 0;  // pixels left unpainted on each side before the fill
    bool Bold = false;
    bool Set_Font_Color = false;
    Graphics::TColor Font_Color = Graphics::clBlack;
    int Text_Flags = 0;  // DrawText flags
    int Text_Left = 0;   // text rectangle insets from the filled rectangle
    int Text_Right = 0;
    unsigned Pictures = Pic_None;
    // Row header only.
    bool Selected_Mark = false;  // white field, row number, frame
    bool Bookmark_Mark = false;  // slot number in white on orange
};

TCell_Style Cell_Style(const TPoEntry &Entry, const TCell_Input &In);

// The background of a state colour in a focused or selected cell.
Graphics::TColor Focus_Adjusted(Graphics::TColor Color, bool Focused, bool Selected, Graphics::TColor Select_Color);
