// The shared string routines of uCommon and QelUtil.
#include "foundation/text_utils.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Everything at or below the space code counts as blank: space, tab, line breaks and the other
// control codes. No-break spaces and the other Unicode spaces are kept.
bool is_trimmed_char(QChar c) { return c.unicode() <= 32; }

// Characters after which a catalog line may be wrapped.
bool is_wrap_char(QChar c)
{
    // Wrap_Text cuts a line just after one of these, and Has_Special_Chars reports any of them.
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\r':
    case u' ':
    case u'"':
    case u'|':
    case 0x00BF:
    case u'!':
    case u'#':
    case u'$':
    case u'%':
    case u'\'':
    case u'(':
    case u')':
    case u'*':
    case u'+':
    case u',':
    case u'-':
    case u'.':
    case u'/':
    case u':':
    case u'<':
    case u'=':
    case u'>':
    case u'?':
    case u'@':
    case u'^':
    case u'_':
    case u'{':
    case u'}':
    case u'~':
        return true;
    default:
        return false;
    }
}

// Is_Rtl_Text skips these when it counts, so spaces and this punctuation weigh for neither
// direction.
bool is_rtl_neutral(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'!':
    case u'#':
    case u'$':
    case u'%':
    case u'(':
    case u')':
    case u'*':
    case u'+':
    case u'-':
    case u'/':
    case u'=':
    case u'@':
    case u'[':
    case u'\\':
    case u']':
    case u'^':
    case u'{':
    case u'}':
        return true;
    default:
        return false;
    }
}

// Without match_case only ASCII letters are folded, so 'a' matches 'A'. Any other letter must be
// equal as it stands.
bool same_char(QChar a, QChar b, bool match_case)
{
    return match_case ? a == b : uCommon::Ascii_Upper(a) == uCommon::Ascii_Upper(b);
}

// The caller keeps at + sub.size() within text; no bound is checked here.
bool matches_at(QStringView text, qsizetype at, QStringView sub, bool match_case)
{
    for (qsizetype k = 0; k < sub.size(); ++k)
        if (!same_char(text[at + k], sub[k], match_case))
            return false;
    return true;
}

// 0-based index of the first match starting at or after from, or -1.
qsizetype find_forward(QStringView text, QStringView sub, qsizetype from, bool match_case)
{
    // With case, QStringView::indexOf does the search. Without case, each start from from onward
    // is tried in turn, comparing sub character by character.
    if (match_case)
        return text.indexOf(sub, from);
    for (qsizetype i = from; i + sub.size() <= text.size(); ++i)
        if (matches_at(text, i, sub, match_case))
            return i;
    return -1;
}

// 0-based index of the last match that ends at or before end (exclusive 0-based end), or -1.
qsizetype find_backward(QStringView text, QStringView sub, qsizetype end, bool match_case)
{
    // Starts at the last position where sub still ends by end and walks left; an end shorter than
    // sub finds nothing. Example: text "abab", sub "ab", end 3 tries 1 ("ba"), then 0, and returns
    // 0.
    for (qsizetype i = end - sub.size(); i >= 0; --i)
        if (matches_at(text, i, sub, match_case))
            return i;
    return -1;
}

// Optional sign and decimal digits only, in the signed 32-bit range.
bool read_int32(QStringView text, qint64 &value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // An empty text or a lone sign is not a number.
    if (i == text.size())
        return false;
    qint64 n = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        n = n * 10 + (c - u'0');
        // Checked after each digit, so n stays far from qint64 overflow even for a long run of
        // digits. max + 1 is let through so that -2147483648 parses; the range check below then
        // rejects +2147483648.
        if (n > qint64(std::numeric_limits<qint32>::max()) + 1)
            return false;
    }
    if (negative)
        n = -n;
    if (n > std::numeric_limits<qint32>::max() || n < std::numeric_limits<qint32>::min())
        return false;
    value = n;
    return true;
}

// Cuts at every character is_delimiter accepts and trims each piece. Empty pieces are kept, so the
// list has count + 1 entries. Example: "a,,b" cut at ',' gives "a", "", "b" with count 2.
QStringList cut_and_trim(const QString &text, auto is_delimiter, qint64 &count)
{
    QStringList pieces;
    qsizetype start = 0;
    count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (is_delimiter(text[i])) {
            pieces.append(uCommon::Trim_Text(text.mid(start, i - start)));
            start = i + 1;
            ++count;
        }
    }
    pieces.append(uCommon::Trim_Text(text.mid(start)));
    return pieces;
}

// Numbers use one locale source throughout: the default QLocale (the user's, unless a test sets one).
QLocale number_locale()
{
    // OmitGroupSeparator keeps the number texts built from this locale free of thousands
    // separators.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

const QDate &date_time_epoch()
{
    // Str_To_Date, To_Date_Time and From_Date_Time all count their days from this one date.
    static const QDate epoch(1899, 12, 30);
    return epoch;
}
}

namespace uCommon {
QStringView Trim_View(QStringView text)
{
    // Works on a view, so no string is built; Trim_Text and Count_Terms both rely on that.
    qsizetype first = 0, last = text.size();
    while (first < last && is_trimmed_char(text[first]))
        ++first;
    while (last > first && is_trimmed_char(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

QString Trim_Text(const QString &text)
{
    const QStringView trimmed = Trim_View(text);
    // When nothing was trimmed, the original QString is returned as it is, sharing its data
    // instead of building a new string from the view.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QString Trim_Left_Text(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && is_trimmed_char(text[first]))
        ++first;
    return text.mid(first);
}

QString Trim_Right_Text(const QString &text)
{
    qsizetype last = text.size();
    while (last > 0 && is_trimmed_char(text[last - 1]))
        --last;
    return text.left(last);
}

QString Upper_Text(const QString &text)
{
    QString result = text;
    QChar *data = result.data();
    const qsizetype size = result.size();
    for (qsizetype i = 0; i < size; ++i) {
        // A surrogate pair is upper-cased as one code point and written back only when the result
        // still needs a pair; otherwise the pair is left as it was. Single units go through
        // QChar::toUpper.
        if (data[i].isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate()) {
            const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(data[i], data[i + 1]));
            if (QChar::requiresSurrogates(upper)) {
                data[i] = QChar(QChar::highSurrogate(upper));
                data[i + 1] = QChar(QChar::lowSurrogate(upper));
            }
            ++i;
        } else {
            data[i] = data[i].toUpper();
        }
    }
    return result;
}

// Only a-z are moved, by the fixed distance of 32 between ASCII lower and upper case.
QChar Ascii_Upper(QChar c) { return c.unicode() >= u'a' && c.unicode() <= u'z' ? QChar(c.unicode() - 32) : c; }

// An empty text is blank too, as is any text made only of codes at or below the space.
bool Is_Blank(const QString &text)
{
    for (QChar c : text)
        if (!is_trimmed_char(c))
            return false;
    return true;
}

bool Not_Blank(const QString &text) { return !Is_Blank(text); }

QString Add_Quotes(const QString &text) { return u'"' + text + u'"'; }

QString Remove_Quotes(const QString &text)
{
    const QString trimmed = Trim_Text(text);
    // Quotes are looked for on the trimmed text, but a text without them comes back as given,
    // untrimmed.
    if (trimmed.size() >= 2 && trimmed.front() == u'"' && trimmed.back() == u'"')
        return trimmed.mid(1, trimmed.size() - 2);
    return text;
}

QString Escape_Text(const QString &text)
{
    QString result;
    // Leaves room for about one escape in every eight characters; the string still grows if more
    // are needed.
    result.reserve(text.size() + text.size() / 8 + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'\t':
            result += u"\\t";
            break;
        case u'\\':
            result += u"\\\\";
            break;
        case u'"':
            result += u"\\\"";
            break;
        case u'\n':
            result += u"\\n";
            break;
        case u'\r':
            // CR LF is one line break, as the text controls hand it over.
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                result += u"\\n";
                ++i;
            } else {
                result += u"\\r";
            }
            break;
        default:
            result += c;
        }
    }
    return result;
}

QString Unescape_Text(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing after it and is kept as it is.
        if (c != u'\\' || i + 1 == text.size()) {
            result += c;
            continue;
        }
        switch (text[i + 1].unicode()) {
        // \n becomes CR LF. A raw CR LF right after the escape is consumed too, so "\n" followed
        // by a real line break gives one break, not two.
        case u'n':
            result += u"\r\n";
            ++i;
            if (i + 2 < text.size() && text[i + 1] == u'\r' && text[i + 2] == u'\n')
                i += 2;
            break;
        case u'r':
            result += u'\r';
            ++i;
            break;
        case u't':
            result += u'\t';
            ++i;
            break;
        // \0 is read back as a question mark, not as a zero character.
        case u'0':
            result += u'?';
            ++i;
            break;
        case u'\\':
        case u'"':
        case u'\'':
            result += text[i + 1];
            ++i;
            break;
        // An unknown escape keeps its backslash, and the character after it is read on the next
        // turn as ordinary text.
        default:
            result += c;
        }
    }
    return result;
}

TStringArray Wrap_Text(const QString &text, qint64 width)
{
    TStringArray lines;
    // A width below 1 means no wrapping: the whole text is one line, or there are no lines when
    // the text is empty.
    if (width < 1) {
        if (!text.isEmpty())
            lines.append(text);
        return lines;
    }
    const QStringView all(text);
    qsizetype pos = 0;           // start of the rest
    qsizetype next_escape = -2;  // absolute index of the next "\n"; -2: not searched yet
    while (pos < all.size()) {
        const QStringView rest = all.mid(pos);
        // Searched again only once passed, so long texts are not rescanned for every line.
        if (next_escape == -2 || (next_escape >= 0 && next_escape < pos))
            next_escape = all.indexOf(u"\\n", pos);
        const qsizetype escape = next_escape < 0 ? -1 : next_escape - pos;
        // A rest shorter than width with no escape left fits on one line. A rest of exactly width
        // still goes through the cutting below.
        if (rest.size() < width && escape < 0) {
            lines.append(rest.toString());
            break;
        }
        qsizetype cut = -1;  // length of the piece
        // An escaped line break whose backslash lies within width ends the line just after its two
        // characters. A piece made only of the escape joins a previous line that is exactly one
        // escape, so two breaks in a row give the one line "\n\n".
        if (escape >= 0 && escape + 1 <= width) {
            cut = escape + 2;
            const QStringView piece = rest.first(cut);
            if (piece == u"\\n" && !lines.isEmpty() && lines.back() == u"\\n")
                lines.back() += piece;
            else
                lines.append(piece.toString());
            pos += cut;
            continue;
        }
        // A space in the last place the width allows is the cut itself. Otherwise the last wrap
        // character within width is taken, and failing that the first one beyond it, so a line can
        // run past width.
        if (rest[width - 1] == u' ') {
            cut = width;
        } else {
            // Example: width 10, rest "hello world foo". rest[9] is 'l', and the search back finds
            // the space at index 5, so cut is 6 and the line is "hello ". The rest "world foo" has
            // 9 characters and ends the list.
            for (qsizetype q = width; q >= 1 && cut < 0; --q)
                if (is_wrap_char(rest[q - 1]))
                    cut = q;
            for (qsizetype q = width; q <= rest.size() && cut < 0; ++q)
                if (is_wrap_char(rest[q - 1]))
                    cut = q;
        }
        // With no wrap character anywhere in the rest, it stays one line, however long.
        if (cut < 0) {
            lines.append(rest.toString());
            break;
        }
        lines.append(rest.first(cut).toString());
        pos += cut;
    }
    return lines;
}

qint64 Split_By_Chars(QStringList &list, const QString &text, const QString &chars)
{
    QString work = text;
    // The whole delimiter sequence in a row stands for one bar. Skipped for a single delimiter,
    // where it would remove every delimiter before the cut.
    if (chars.size() > 1)
        work.replace(chars, QStringLiteral("|"), Qt::CaseInsensitive);
    // The count returned is the number of delimiters met, one less than the number of pieces in
    // list.
    qint64 count = 0;
    list = cut_and_trim(
        work, [&chars](QChar c) { return chars.contains(c); }, count);
    return count;
}

// Each delimiter character becomes a bar, then two bars in a row become one. Example with " ,":
// "a, b" becomes "a||b", then "a|b", so the list is "a", "b" and the count is 1.
qint64 Split_Collapsed(QStringList &list, const QString &text, const QString &chars)
{
    QString work = text;
    for (QChar c : chars)
        work.replace(c, u'|', Qt::CaseInsensitive);
    work.replace(QStringLiteral("||"), QStringLiteral("|"));
    qint64 count = 0;
    list = cut_and_trim(
        work, [](QChar c) { return c == u'|'; }, count);
    return count;
}

// Appends to words without clearing it. A piece shorter than 2 characters does not end a word:
// start stays put and the piece runs into the next one. Example: "a bc" gives the single word "a
// bc".
void Split_Words(const QString &text, TStringArray &words)
{
    const QString work = Trim_Text(text);
    if (work.isEmpty())
        return;
    qsizetype start = 0;  // 0-based start of the current piece
    for (qsizetype i = 0; i < work.size(); ++i) {
        if (work[i] != u'\r' && work[i] != u' ')
            continue;
        const QString piece = Trim_Text(work.mid(start, i - start));
        if (piece.size() >= 2) {
            words.append(piece);
            start = i + 1;
        }
    }
    const QString piece = Trim_Text(work.mid(start));
    if (piece.size() >= 2)
        words.append(piece);
}

// Counts how many words of the longer list (list_b on a tie) appear, ignoring case, in the shorter
// one, as a share of the longer. Example: "red car" against "red blue car" finds 2 of 3 words, and
// Round_Int(66.7) gives 67.
qint64 Words_Match_Percent(const QString &a, const QString &b)
{
    if (Is_Blank(a) || Is_Blank(b))
        return 0;
    const QString delimiters = QStringLiteral(" ,-.");
    QStringList list_a, list_b;
    Split_Collapsed(list_a, a, delimiters);
    Split_Collapsed(list_b, b, delimiters);
    const QStringList &counted = list_a.size() > list_b.size() ? list_a : list_b;
    const QStringList &other = list_a.size() > list_b.size() ? list_b : list_a;
    QSet<QString> present;
    for (const QString &word : other)
        present.insert(Upper_Text(word));
    qint64 found = 0;
    for (const QString &word : counted)
        if (present.contains(Upper_Text(word)))
            ++found;
    // The divisor is never 0, because Split_Collapsed always yields at least one piece.
    return Round_Int(100.0 * double(found) / double(counted.size()));
}

// A forward search from the first character, ignoring case; the result is 1-based, or -1 when
// there is no match.
qint64 Search_Text(const QString &text, const QString &sub) { return Search_Text_Ex(text, sub, 1, false, true); }

// Positions are 1-based in and out. Forward, start is the first place a match may begin; backward,
// the match must end at or before position start. Example: text "abab", sub "ab", backward from 4
// returns 3, and from 3 returns 1.
qint64 Search_Text_Ex(const QString &text, const QString &sub, qint64 start, bool match_case, bool forward)
{
    if (sub.isEmpty())
        return -1;
    qsizetype found = -1;
    if (forward) {
        if (start > text.size())
            return -1;
        found = find_forward(text, sub, qMax<qint64>(start, 1) - 1, match_case);
    } else {
        if (start < 1)
            return -1;
        found = find_backward(text, sub, qMin<qint64>(start, text.size()), match_case);
    }
    return found < 0 ? -1 : found + 1;
}

// Only the first 100 characters are looked at. A tie counts as right to left, so a text made only
// of neutral characters, such as "!!", is taken as right to left.
bool Is_Rtl_Text(const QString &text)
{
    if (Is_Blank(text))
        return false;
    int rtl = 0, ltr = 0;
    const qsizetype n = qMin<qsizetype>(text.size(), 100);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (is_rtl_neutral(c))
            continue;
        // Characters in this code range count toward right to left. Every other non-neutral
        // character, digits and tabs included, counts toward left to right.
        if (c.unicode() >= 0x05D0 && c.unicode() <= 0x070D)
            ++rtl;
        else
            ++ltr;
    }
    return rtl >= ltr;
}

// pos is a caret between characters, clamped into the text, and the word grows both ways until
// Is_Word_Break. Example: "one two" with pos 3 gives "one", and with pos 5 gives "two".
QString Word_At(const QString &text, qint64 pos)
{
    const qsizetype caret = std::clamp<qint64>(pos, 0, text.size());
    qsizetype first = caret, last = caret;
    while (first > 0 && !QelUtil::Is_Word_Break(text[first - 1]))
        --first;
    while (last < text.size() && !QelUtil::Is_Word_Break(text[last]))
        ++last;
    return text.mid(first, last - first);
}

// Any text that read_int32 rejects gives 0, such as "12a", " 5" or a number outside the 32-bit
// range.
qint64 Str_To_Int(const QString &text)
{
    qint64 value = 0;
    return read_int32(text, value) ? value : 0;
}

QString Int_To_Str(qint64 n) { return QString::number(n); }

// NaN gives 0. nearbyint follows the current rounding mode; under the default mode, halves go to
// the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values of size 2^63 or more, infinities
// included, are clamped to the qint64 limits before the cast.
qint64 Round_Int(double x)
{
    if (std::isnan(x))
        return 0;
    const double rounded = std::nearbyint(x);
    if (rounded >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

QString Format_Thousands(qint64 n)
{
    QLocale locale;
    // Unlike number_locale, the group separator is forced on here, so thousands are grouped as the
    // user's locale groups them.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(n);
}

QString Float_To_Str_Digits(double x, int digits)
{
    // digits is held to 0..18 decimals. From 1e16 upward in size, the number is written with 'g'
    // and 16 significant digits instead of fixed decimals; infinities and NaN take the fixed
    // branch.
    const int decimals = qBound(0, digits, 18);
    if (std::isfinite(x) && std::fabs(x) >= 1e16)
        return number_locale().toString(x, 'g', 16);
    return number_locale().toString(x, 'f', decimals);
}

bool Str_To_Bool(const QString &text)
{
    if (Is_Blank(text))
        return false;
    // Only the first character decides, and letters are compared as they are. "False" and "No"
    // give false, while "false" and "no" give true. A leading space gives false.
    switch (text.front().unicode()) {
    case 0:
    case u' ':
    case u'0':
    case u'F':
    case u'N':
    case 0x00E1:
        return false;
    default:
        return true;
    }
}

QString Bool_To_Str(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

double Str_To_Date(const QString &text)
{
    // Spaces are dropped, '.', '/' and '\' become dashes and every other non-digit becomes a
    // space, so the text reads as day-month-year. With no dash the whole text is the year; with
    // one dash, the part after it is both month and year.
    QString work = text;
    work.remove(u' ');
    for (QChar &c : work) {
        if (c == u'.' || c == u'/' || c == u'\\')
            c = u'-';
        else if (c != u'-' && (c.unicode() < u'0' || c.unicode() > u'9'))
            c = u' ';
    }
    QString day, month, year;
    const qsizetype first = work.indexOf(u'-');
    if (first < 0) {
        year = work;
    } else {
        const QString after = work.mid(first + 1);
        day = work.left(first);
        const qsizetype second = after.indexOf(u'-');
        if (second < 0) {
            month = year = after;
        } else {
            month = after.left(second);
            // After a second dash, only the piece before any third dash is the year.
            year = after.mid(second + 1).section(u'-', 0, 0);
        }
    }
    // An empty part reads as 1, so a missing day or month falls on the first.
    auto part = [](const QString &piece) {
        QString trimmed = Trim_Text(piece);
        if (trimmed.isEmpty())
            trimmed = QStringLiteral("1");
        return int(Str_To_Int(trimmed) & 0xFFFF);
    };
    const int y = part(year), m = part(month), d = part(day);
    // A year outside 1..9999 or an impossible day gives 0, the same value that the counting day
    // itself gives.
    if (y < 1 || y > 9999 || !QDate::isValid(y, m, d))
        return 0;
    return double(date_time_epoch().daysTo(QDate(y, m, d)));
}

double To_Date_Time(const QDateTime &moment)
{
    if (!moment.isValid())
        return 0;
    // The whole days come from the date and the fraction from the time of day, so noon adds 0.5.
    // An invalid moment gives 0.
    const QTime time = moment.time();
    return double(date_time_epoch().daysTo(moment.date())) + time.msecsSinceStartOfDay() / 86400000.0;
}

QDateTime From_Date_Time(double value)
{
    if (!std::isfinite(value))
        return {};
    // floor, not truncation, so a negative value still has a fraction in [0, 1). For example,
    // -0.25 gives day -1 plus 0.75, which is 18:00 on the day before the counting day.
    const double days = std::floor(value);
    const qint64 msecs = qint64(std::llround((value - days) * 86400000.0));
    return QDateTime(date_time_epoch().addDays(qint64(days)), QTime(0, 0)).addMSecs(msecs);
}
}

namespace QelUtil {
bool Is_Quoted(const QString &text)
{
    const QString trimmed = Trim_Text(text);
    // A lone quote counts as quoted, since its first and last character are the same one;
    // Remove_Quotes needs two.
    return !trimmed.isEmpty() && trimmed.front() == u'"' && trimmed.back() == u'"';
}

TStringArray Wrap_Text(const QString &text, int width) { return uCommon::Wrap_Text(text, width); }

int Split_By_Chars(QStringList &list, const QString &text, const QString &chars)
{
    return int(uCommon::Split_By_Chars(list, text, chars));
}

int Split_Collapsed(QStringList &list, const QString &text, const QString &chars)
{
    return int(uCommon::Split_Collapsed(list, text, chars));
}

void Split_Terms(const QString &text, QStringList &list)
{
    QString work = Trim_Text(text);
    if (work.isEmpty())
        return;
    // Commas, semicolons and the two other separator codes become spaces. Pieces are then gathered
    // as in Split_Words, but the last piece is appended whatever its length.
    for (QChar &c : work)
        if (c == u',' || c == u';' || c == QChar(0x060C) || c == QChar(0x061B))
            c = u' ';
    qsizetype start = 0;
    for (qsizetype i = 0; i < work.size(); ++i) {
        if (work[i] != u'\r' && work[i] != u' ')
            continue;
        const QString piece = Trim_Text(work.mid(start, i - start));
        if (piece.size() >= 2) {
            list.append(piece);
            start = i + 1;
        }
    }
    list.append(Trim_Text(work.mid(start)));
}

int Count_Terms(const QString &text)
{
    // Split_Terms counted in place: the checks count the terms of a translation at every key typed
    // into it, and a long one would be cut into a list of its words each time.
    const QStringView work = uCommon::Trim_View(text);
    if (work.isEmpty())
        return 0;
    const auto is_separator = [](QChar c) {
        return c == u',' || c == u';' || c == QChar(0x060C) || c == QChar(0x061B);
    };
    int count = 0;
    // The first and last characters of the piece so far that trimming keeps; -1 while none.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < work.size(); ++i) {
        const QChar c = is_separator(work[i]) ? QChar(u' ') : work[i];
        // A break closes a term only when the piece before it has at least 2 kept characters. A
        // shorter piece stays open and runs into the next one, as in Split_Terms.
        if ((c == u'\r' || c == u' ') && first >= 0 && last - first + 1 >= 2) {
            ++count;
            first = last = -1;
            continue;
        }
        if (!is_trimmed_char(c)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // The + 1 counts the last piece, which Split_Terms appends whatever its length. Example: in
    // "a, bc d", "a" runs into "bc" and the break after "bc" closes one term; "d" then adds one,
    // so the result is 2.
    return count + 1;
}

int Words_Match_Percent(const QString &a, const QString &b) { return int(uCommon::Words_Match_Percent(a, b)); }

int Search_Text(const QString &text, const QString &sub) { return int(uCommon::Search_Text(text, sub)); }

int Search_Str(const QString &text, const QString &sub, int start, bool match_case, bool forward)
{
    return int(uCommon::Search_Text_Ex(text, sub, start, match_case, forward));
}

bool Find_Text(const QString &sub, const QString &text, unsigned char options, TIntegerArray &positions, bool find_all)
{
    // positions are 1-based. For whole words, the characters just before and after the hit must be
    // delimiters, or the hit must touch the start or end of the text.
    const bool whole_words = options & Find_Whole_Words;
    const bool match_case = options & Find_Match_Case;
    int start = 1;
    for (;;) {
        const int p = Search_Str(text, sub, start, match_case, true);
        // Reached only when no more hits remain. With find_all the result is therefore false, and
        // the hits are in positions, which is appended to, not cleared.
        if (p < 0)
            return false;
        bool counts = true;
        if (whole_words) {
            const int after = p + int(sub.size());  // 1-based position after the hit
            counts = (p == 1 || Is_Word_Delimiter(text[p - 2])) &&
                     (after > text.size() || Is_Word_Delimiter(text[after - 1]));
        }
        if (counts && !find_all)
            return true;
        if (counts)
            positions.append(p);
        // The next search starts after the hit, so overlapping hits are missed: "aa" in "aaa" is
        // found once.
        start = p + int(sub.size());
    }
}

bool Is_Word_Delimiter(QChar c)
{
    // Every non-letter is a delimiter. The switch is reached only for letters, so of its cases
    // only those that are letters can change the result.
    if (!c.isLetter())
        return true;
    switch (c.unicode()) {
    case 0:
    case 8:
    case u'\t':
    case u'\n':
    case u'\r':
    case u' ':
    case u'"':
    case u'(':
    case u')':
    case u',':
    case u'-':
    case u':':
    case u';':
    case u'[':
    case u']':
    case u'_':
    case u'}':
    case 0x00A1:
    case 0x00BA:
    case 0x00C9:
        return true;
    default:
        return false;
    }
}

int Pos_From(int start, const QString &text, const QString &sub)
{
    // The positions are 1-based: a start below 1 is read as 1, and no match or an empty sub gives
    // 0.
    if (sub.isEmpty())
        return 0;
    return int(text.indexOf(sub, qMax(start, 1) - 1) + 1);
}

bool Has_Special_Chars(const QString &text)
{
    for (QChar c : text)
        if (c == u'\\' || is_wrap_char(c))
            return true;
    return false;
}

bool Is_Word_Break(QChar c)
{
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\r':
    case u' ':
    case u'-':
    case 0x0096:
        return true;
    default:
        return false;
    }
}

// Counts runs of characters that are not word breaks: "one-two three" gives 3, since '-' breaks a
// word.
int Word_Count(const QString &text)
{
    int count = 0;
    bool in_word = false;
    for (QChar c : text) {
        const bool word_char = !Is_Word_Break(c);
        if (word_char && !in_word)
            ++count;
        in_word = word_char;
    }
    return count;
}

int Str_To_Int_Def(const QString &text)
{
    // Collects the first run of digits and minus signs and parses only that run. "ab12cd34" gives
    // 12 and "x-5y" gives -5, while "1-2" fails the parse and gives 0.
    QString digits;
    for (QChar c : text) {
        const bool collect = c == u'-' || (c.unicode() >= u'0' && c.unicode() <= u'9');
        if (collect)
            digits += c;
        else if (!digits.isEmpty())
            break;
    }
    qint64 value = 0;
    return read_int32(digits, value) ? int(value) : 0;
}

QString Int_To_Str(int n) { return QString::number(n); }

int Round_Int(double x)
{
    // The 64-bit result is clamped to the int range, so 1e10 gives the largest int.
    const qint64 low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    return int(std::clamp(uCommon::Round_Int(x), low, high));
}

QString Format_Thousands(int n) { return uCommon::Format_Thousands(n); }

// Uses 15 significant digits, switching to exponent form where 'g' does, with no group separators.
QString Float_To_Str(double x) { return number_locale().toString(x, 'g', 15); }
}
