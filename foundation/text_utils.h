// String routines used everywhere: case folding, trimming, quoting and PO escaping, catalog line
// wrapping, splitting, word overlap, searching, right-to-left detection and conversions.
// Two namespaces hold them, uCommon and QelUtil; twins that behave alike share one implementation,
// and the two sets differ mostly in integer width (64-bit in uCommon, 32-bit in QelUtil).
// Positions are 1-based counts of UTF-16 code units; -1 (or 0 where stated) means "not found".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class QDateTime;

namespace uCommon {
using TStringArray = QStringList;
}

namespace QelUtil {
using TStringArray = QStringList;
using TIntegerArray = QList<int>;

struct TName_String_Value {
    QString Name;
    QString Value;
    bool operator==(const TName_String_Value &) const = default;
};
using TName_String_Value_Array = QList<TName_String_Value>;

// Option bits of Find_Text.
inline constexpr unsigned char Find_Whole_Words = 2;
inline constexpr unsigned char Find_Match_Case = 4;
}

namespace uCommon {
using QelUtil::TName_String_Value;
using QelUtil::TName_String_Value_Array;

// Trimming removes every character of code 32 or less at both ends (not Unicode spaces).
QString Trim_Text(const QString &text);
// Trim_Text as a view into text.
QStringView Trim_View(QStringView text);
QString Trim_Left_Text(const QString &text);
QString Trim_Right_Text(const QString &text);

// Upper case one UTF-16 unit (or surrogate pair) at a time, so positions and lengths stay put.
QString Upper_Text(const QString &text);
// ASCII upper case of one character (a to z only).
QChar Ascii_Upper(QChar c);

bool Is_Blank(const QString &text);
bool Not_Blank(const QString &text);

// A double quote, the text, a double quote; nothing inside is escaped.
QString Add_Quotes(const QString &text);
// The trimmed text without one enclosing pair of double quotes; an unquoted text comes back as it was.
QString Remove_Quotes(const QString &text);

// Text to a PO string body: TAB, CR LF / LF, CR, backslash and double quote become escapes, so the
// result can always stand between two double quotes.
QString Escape_Text(const QString &text);
// PO string body to text in one left-to-right pass: \n (and a CR LF right after it) gives CR LF,
// \r CR, \t TAB, \0 "?", and \\ \" \' their second character. Other backslashes stay as they are.
QString Unescape_Text(const QString &text);

// Cuts a catalog string into the pieces written as separate quoted lines. Each piece keeps the
// character it was cut at; a "\n" escape always ends a piece. A width below 1 cuts nothing.
TStringArray Wrap_Text(const QString &text, qint64 width);

// Clears list, cuts text at each character of chars, adds every trimmed piece (empty ones too, the
// last one always). Returns the number of delimiters met.
qint64 Split_By_Chars(QStringList &list, const QString &text, const QString &chars);
// Like Split_By_Chars, but two neighbouring delimiters count as one (three leave one empty piece).
qint64 Split_Collapsed(QStringList &list, const QString &text, const QString &chars);
// Appends the pieces between CR and blank of at least two characters; shorter pieces stay joined to
// the next one ("a bc de" gives "a bc" and "de").
void Split_Words(const QString &text, TStringArray &words);

// Word overlap of two texts in percent (0 when either is blank).
qint64 Words_Match_Percent(const QString &a, const QString &b);

// First occurrence of sub in text, ASCII letters compared without case; -1 when none or sub is empty.
qint64 Search_Text(const QString &text, const QString &sub);
// Forward: first match starting at or after start. Backward: last match ending at or before start.
// Without match_case only a to z are folded. -1 when there is none.
qint64 Search_Text_Ex(const QString &text, const QString &sub, qint64 start, bool match_case, bool forward);

// True when at least as many of the first 100 characters are right-to-left letters as other
// non-neutral characters; false for a blank text.
bool Is_Rtl_Text(const QString &text);

// The word around a caret that has pos characters before it.
QString Word_At(const QString &text, qint64 pos);

// The whole text as a signed 32-bit decimal integer; 0 when it is not one.
qint64 Str_To_Int(const QString &text);
QString Int_To_Str(qint64 n);
// Nearest integer, halves to the even neighbour; 0 for NaN, clamped at the range ends.
qint64 Round_Int(double x);
// The number with the user's thousands separator and no decimals.
QString Format_Thousands(qint64 n);
// Fixed notation with exactly digits decimals and the user's decimal separator.
QString Float_To_Str_Digits(double x, int digits);

// False for a blank text or one whose first character is NUL, blank, "0", "F", "N" or U+00E1.
bool Str_To_Bool(const QString &text);
QString Bool_To_Str(bool value);

// A date written day-month-year (".", "/" and "\" also separate; missing parts count as 1) as a
// date-time: days since 1899-12-30. 0 when it is not a valid date.
double Str_To_Date(const QString &text);

// Date-times are days since 1899-12-30, the fraction being the time of day.
double To_Date_Time(const QDateTime &moment);
QDateTime From_Date_Time(double value);
}

namespace QelUtil {
using uCommon::Add_Quotes;
using uCommon::Ascii_Upper;
using uCommon::Escape_Text;
using uCommon::From_Date_Time;
using uCommon::Is_Blank;
using uCommon::Is_Rtl_Text;
using uCommon::Not_Blank;
using uCommon::Remove_Quotes;
using uCommon::To_Date_Time;
using uCommon::Trim_Left_Text;
using uCommon::Trim_Right_Text;
using uCommon::Trim_Text;
using uCommon::Unescape_Text;
using uCommon::Upper_Text;

inline QString Dequote(const QString &text) { return Remove_Quotes(text); }
// True when the trimmed text starts and ends with a double quote (a lone double quote counts).
bool Is_Quoted(const QString &text);

TStringArray Wrap_Text(const QString &text, int width);
int Split_By_Chars(QStringList &list, const QString &text, const QString &chars);
int Split_Collapsed(QStringList &list, const QString &text, const QString &chars);

// Appends the terms of a text: pieces between blanks, CR, commas and semicolons (Latin and Arabic).
// The piece after the last cut is added whatever its length, even empty.
void Split_Terms(const QString &text, QStringList &list);
int Count_Terms(const QString &text);

int Words_Match_Percent(const QString &a, const QString &b);

int Search_Text(const QString &text, const QString &sub);
int Search_Str(const QString &text, const QString &sub, int start, bool match_case, bool forward);

// Hits of sub in text (options: Find_Whole_Words, Find_Match_Case). Without find_all it returns true
// at the first hit that counts and adds nothing; with find_all it appends every counted hit to
// positions (not cleared first) and returns false.
bool Find_Text(const QString &sub, const QString &text, unsigned char options, TIntegerArray &positions, bool find_all);
// True for any character that is not a letter, and for a few listed punctuation characters.
bool Is_Word_Delimiter(QChar c);
// First sub at or after start, case-sensitive; 0 when none.
int Pos_From(int start, const QString &text, const QString &sub);
// True when the text holds a character at which catalog lines may be wrapped, or a backslash.
bool Has_Special_Chars(const QString &text);
// True for TAB, LF, CR, blank, hyphen and U+0096: what separates the words Word_Count counts.
bool Is_Word_Break(QChar c);
// Number of runs of characters that are not TAB, LF, CR, blank, hyphen or U+0096.
int Word_Count(const QString &text);

// The first run of digits and hyphens inside the text as a signed 32-bit integer ("Line 12" gives
// 12); 0 when there is none or it is not a valid number.
int Str_To_Int_Def(const QString &text);
QString Int_To_Str(int n);
int Round_Int(double x);
QString Format_Thousands(int n);
// General form with at most 15 significant digits and the user's decimal separator.
QString Float_To_Str(double x);
using uCommon::Float_To_Str_Digits;
}
