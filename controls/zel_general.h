// Support routines of the text controls and panels: clipboard text, window direction, the typing
// filters, SQL quoting and the colour helpers of the panel.
#pragma once
#include "controls/win_colors.h"

#include <QClipboard>
#include <QImage>
#include <QString>

#include <functional>

class QKeyEvent;
class QMenu;
class QTextDocument;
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
// Whether the text's first strong letter reads right to left, as the text's own direction is found:
// numbers, punctuation and blanks before it decide nothing; false without one.
bool First_Strong_Is_Rtl(const QString &Text);

// An SQL string literal; quotes and operator characters become CHAR(n) pieces.
QString Sql_Quote(const QString &Text);

QString Filter_No_Space(const QString &Text);
QString Filter_No_Kashida(const QString &Text);
QString Filter_No_Kashida_No_Space(const QString &Text);
QString Filter_Numbers_Only(const QString &Text, const TText_Filter &Filter);
// The text as the typing filters leave it; a trailing space typed last survives. Empty stays empty.
QString Apply_Text_Filter(const QString &Text, const TText_Filter &Filter);
// Whether a filter would change anything at all.
inline bool Filter_Active(const TText_Filter &Filter)
{
    return Filter.NoKashida || Filter.NoSpace || Filter.NumbersOnly;
}

// Fills the image with a vertical gradient from Top_Color (first row) towards Bottom_Color.
void Gradient_Fill(QImage &Bitmap, Graphics::TColor Top_Color, Graphics::TColor Bottom_Color);
// Each channel moved Percent per cent (at most 100) of the way to white.
Graphics::TColor Lighten_Color(Graphics::TColor Color, int Percent);

// The text of a document as the model wants it: no-break spaces kept, line breaks as CR LF.
QString Document_Text(const QTextDocument *Document);
// CR LF and lone CR made LF, as the text controls take their text.
QString Unify_Line_Breaks(const QString &Text);
// The first line of a text (a single-line edit takes only that much of a paste).
QString First_Line(const QString &Text);

// The clipboard and editing commands a key press asks for.
enum class TEdit_Key { None, Copy, Cut, Paste, Undo, Redo, Select_All };
TEdit_Key Classify_Edit_Key(const QKeyEvent *Event);

// The commands of a text control's context menu; an empty function leaves its item out.
struct TEdit_Menu_Commands {
    bool Read_Only = false;
    bool Has_Selection = false;
    bool Can_Undo = false;
    bool Can_Paste = false;
    bool Is_Empty = false;
    std::function<void()> Undo, Cut, Copy, Paste, Delete, Select_All;
};
// The context menu of the text controls, built on our own commands so that no copy or paste
// passes by the control's rules. The caller owns the menu.
QMenu *Create_Edit_Menu(QWidget *Parent, const TEdit_Menu_Commands &Commands);

}  // namespace ZelGeneral
