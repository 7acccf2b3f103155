// Support routines of the text controls and panels: clipboard text, window direction, the typing
// filters, SQL quoting and the colour helpers of the panel.
#pragma once
#include "controls/win_colors.h"

#include <QClipboard>
#include <QImage>
#include <QString>

class QWidget;

namespace ZelGeneral {

// The settings a control hands to Apply_Text_Filter.
struct TText_Filter {
    bool NoKashida = false;
    bool NoSpace = false;
    bool NumbersOnly = false;
    double Max = 0;
    double Min = 0;  // carried along; no filter reads it
};

// The clipboard's Unicode text (the selection clipboard with Mode Selection); empty when it holds none.
QString Get_Clipboard_Text(QClipboard::Mode Mode = QClipboard::Clipboard);
// English language name of the active input language, at most 64 characters.
QString Keyboard_Language_Name();

bool Is_Window_Rtl(const QWidget *Control);
void Set_Window_Rtl(QWidget *Control, bool Rtl);
// Hebrew, Arabic and Syriac letters (U+05D0..U+070D) read right to left.
bool Is_Rtl_Char(QChar C);
// Is_Rtl_Char of the first character that is not one of ! # $ % ( ) * + - = [ ] ^ @.
bool First_Char_Is_Rtl(const QString &Text);
bool Is_Direction_Neutral_Char(QChar C);

// An SQL string literal; quotes and operator characters become CHAR(n) pieces.
QString Sql_Quote(const QString &Text);

QString Filter_No_Space(const QString &Text);
QString Filter_No_Kashida(const QString &Text);
QString Filter_No_Kashida_No_Space(const QString &Text);
QString Filter_Numbers_Only(const QString &Text, const TText_Filter &Filter);
// The text as the typing filters leave it; a trailing space typed last survives. Empty stays empty.
QString Apply_Text_Filter(const QString &Text, const TText_Filter &Filter);
// Whether a filter would change anything at all.
inline bool Filter_Active(const TText_Filter &Filter) { return Filter.NoKashida || Filter.NoSpace || Filter.NumbersOnly; }

// Fills the image with a vertical gradient from Top_Color (first row) towards Bottom_Color.
void Gradient_Fill(QImage &Bitmap, Graphics::TColor Top_Color, Graphics::TColor Bottom_Color);
// Each channel moved Percent per cent (at most 100) of the way to white.
Graphics::TColor Lighten_Color(Graphics::TColor Color, int Percent);

}  // namespace ZelGeneral
