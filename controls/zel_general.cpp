// Support routines of the text controls and panels.
#include "controls/zel_general.h"

#include <algorithm>

#include "controls/clipboard_seam.h"

#include "foundation/local_text.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ZelGeneral {

using namespace Graphics;

namespace {
const QChar Kashida(0x0640);

// Every code unit up to 32 counts as blank, so tabs, line breaks and other control characters are
// trimmed along with spaces; a no-break space lies above 32 and stays.
bool Is_Blank(QChar C) { return C.unicode() <= 32; }

QString Trim_Left(const QString &Text)
{
    int I = 0;
    while (I < Text.size() && Is_Blank(Text[I]))
        ++I;
    return Text.mid(I);
}

// Trailing blanks are cut before leading ones; a text of blanks only comes back empty.
QString Trim(const QString &Text)
{
    int E = int(Text.size());
    while (E > 0 && Is_Blank(Text[E - 1]))
        --E;
    return Trim_Left(Text.left(E));
}

// Deletes every space that another space follows: runs of spaces shrink to one.
QString Collapse_Spaces(const QString &Text)
{
    QString Result;
    Result.reserve(Text.size());
    for (int I = 0; I < Text.size(); ++I) {
        // Only U+0020 counts here, and the last space of each run is the one kept: "a   b" becomes
        // "a b", while a space, a tab and a space keep both spaces.
        if (Text[I] == QLatin1Char(' ') && I + 1 < Text.size() && Text[I + 1] == QLatin1Char(' '))
            continue;
        Result += Text[I];
    }
    return Result;
}

QString Remove_Kashida(const QString &Text)
{
    QString Result = Text;
    // Every kashida goes, wherever it stands in the text.
    Result.remove(Kashida);
    return Result;
}
}  // namespace

QString Get_Clipboard_Text(QClipboard::Mode Mode) { return Controls::Clipboard_Text(Mode); }

QString Keyboard_Language_Name()
{
    // Without an input method object the default QLocale is read instead.
    const QLocale Locale = QGuiApplication::inputMethod() ? QGuiApplication::inputMethod()->locale() : QLocale();
    return QLocale::languageToString(Locale.language()).left(64);
}

// A null control reads as left to right.
bool Is_Window_Rtl(const QWidget *Control) { return Control && Control->layoutDirection() == Qt::RightToLeft; }

void Set_Window_Rtl(QWidget *Control, bool Rtl)
{
    // A null control is ignored.
    if (Control)
        Control->setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
}

bool Is_Rtl_Char(QChar C)
{
    const ushort U = C.unicode();
    return U >= 0x05D0 && U <= 0x070D;
}

bool Is_Direction_Neutral_Char(QChar C)
{
    static const QString Neutral = QStringLiteral("!#$%()*+-=[]^@");
    return Neutral.contains(C);
}

// Digits and spaces are not in the neutral list, so they decide: a space or a digit before a
// Hebrew word gives false. An empty or all-neutral text gives false too.
bool First_Char_Is_Rtl(const QString &Text)
{
    for (const QChar C : Text)
        if (!Is_Direction_Neutral_Char(C))
            return Is_Rtl_Char(C);
    return false;
}

// Only the strong classes decide; digits, spaces and punctuation fall through to the next
// character, so "12 - " followed by an Arabic word gives true, and "123 abc" gives false at the a.
bool First_Strong_Is_Rtl(const QString &Text)
{
    for (const QChar C : Text)
        switch (C.direction()) {
        case QChar::DirL:
            return false;
        case QChar::DirR:
        case QChar::DirAL:
            return true;
        default:
            break;
        }
    return false;
}

// Each listed character closes the literal and goes in as CHAR of its code: O'Neil gives 'O' +
// CHAR(39) + 'Neil', and an empty text gives two quotes. Every other character is copied as it
// stands.
QString Sql_Quote(const QString &Text)
{
    static const QString Special = QStringLiteral("\"%'*,-;<=>");
    QString Result = QStringLiteral("'");
    for (const QChar C : Text) {
        if (Special.contains(C))
            Result += QStringLiteral("' + CHAR(%1) + '").arg(C.unicode());
        else
            Result += C;
    }
    Result += QLatin1Char('\'');
    return Result;
}

// Example: "  a   b  " is trimmed to "a   b" and then collapsed to "a b".
QString Filter_No_Space(const QString &Text) { return Trim_Left(Collapse_Spaces(Trim(Text))); }

// Trimming comes before the removal, so a text of a letter, a space and a kashida keeps its space:
// the kashida shields it from the trim and only goes afterwards.
QString Filter_No_Kashida(const QString &Text) { return Remove_Kashida(Trim(Text)); }

QString Filter_No_Kashida_No_Space(const QString &Text)
{
    // Kashidas go first, so spaces that stood around one collapse as well.
    return Trim_Left(Collapse_Spaces(Remove_Kashida(Trim(Text))));
}

// Characters are kept one by one: digits, a minus only at index 0 of the raw text, and only the
// first point. "1.2.3" gives "1.23", and " -5" gives "5" because the minus was not the first
// character.
QString Filter_Numbers_Only(const QString &Text, const TText_Filter &Filter)
{
    QString Result;
    bool Point_Seen = false;
    for (int I = 0; I < Text.size(); ++I) {
        const QChar C = Text[I];
        if (C >= QLatin1Char('0') && C <= QLatin1Char('9'))
            Result += C;
        else if (C == QLatin1Char('-') && I == 0)
            Result += C;
        else if (C == QLatin1Char('.') && !Point_Seen) {
            Point_Seen = true;
            Result += C;
        }
    }
    // Without a positive Max nothing is capped. Otherwise a text that parses above Max is cut to
    // one character fewer than Max's shortest decimal form: with Max 100, "150" becomes "15". Text
    // that does not parse, such as "-" or ".", counts as 0 and stays.
    if (Filter.Max > 0) {
        bool Ok = false;
        double Value = Result.toDouble(&Ok);
        if (!Ok)
            Value = 0;
        if (Value > Filter.Max) {
            const QString Max_Text = QString::number(Filter.Max, 'f', QLocale::FloatingPointShortest);
            Result = Result.left(qMax(0, int(Max_Text.size()) - 1));
        }
    }
    return Result;
}

QString Apply_Text_Filter(const QString &Text, const TText_Filter &Filter)
{
    // Empty text, and a filter with no flag set, come back unchanged.
    if (Text.isEmpty() || !Filter_Active(Filter))
        return Text;
    QString Result;
    // NumbersOnly overrides the two other flags. The last branch is reached only with NoSpace
    // alone, since Filter_Active has ruled out no flag at all.
    if (Filter.NumbersOnly)
        Result = Filter_Numbers_Only(Text, Filter);
    else if (Filter.NoKashida && Filter.NoSpace)
        Result = Filter_No_Kashida_No_Space(Text);
    else if (Filter.NoKashida)
        Result = Filter_No_Kashida(Text);
    else
        Result = Filter_No_Space(Text);
    // The trimming would eat the space typed between two words.
    if (Text.endsWith(QLatin1Char(' ')))
        Result += QLatin1Char(' ');
    return Result;
}

// The image is made RGB888, so each scan line holds three bytes per pixel in red, green, blue
// order. Row Y gets the top colour plus ceil(Y times the per-row step), and the last row is H-1,
// so the bottom colour itself is not reached: from red 0 to 255 over 4 rows the rows get 0, 64,
// 128 and 192. A null image is left as it is.
void Gradient_Fill(QImage &Bitmap, TColor Top_Color, TColor Bottom_Color)
{
    if (Bitmap.isNull())
        return;
    if (Bitmap.format() != QImage::Format_RGB888)
        Bitmap = Bitmap.convertToFormat(QImage::Format_RGB888);
    const TColor C1 = Color_To_RGB(Top_Color), C2 = Color_To_RGB(Bottom_Color);
    const int H = Bitmap.height();
    const double Step_R = double(Get_R_Value(C2) - Get_R_Value(C1)) / H;
    const double Step_G = double(Get_G_Value(C2) - Get_G_Value(C1)) / H;
    const double Step_B = double(Get_B_Value(C2) - Get_B_Value(C1)) / H;
    for (int Y = 0; Y < H; ++Y) {
        const int R = qBound(0, Get_R_Value(C1) + int(std::ceil(Step_R * Y)), 255);
        const int G = qBound(0, Get_G_Value(C1) + int(std::ceil(Step_G * Y)), 255);
        const int B = qBound(0, Get_B_Value(C1) + int(std::ceil(Step_B * Y)), 255);
        uchar *Line = Bitmap.scanLine(Y);
        for (int X = 0; X < Bitmap.width(); ++X) {
            Line[X * 3] = uchar(R);
            Line[X * 3 + 1] = uchar(G);
            Line[X * 3 + 2] = uchar(B);
        }
    }
}

// Only the upper bound of Percent is capped. Each channel gains its share of the distance to 255,
// rounded half to even: channel 100 at 50 per cent gains 77.5, rounded to 78, giving 178.
TColor Lighten_Color(TColor Color, int Percent)
{
    const int P = qMin(Percent, 100);
    const TColor C = Color_To_RGB(Color);
    auto Lift = [P](int V) { return V + int(std::nearbyint((255 - V) * P / 100.0)); };
    return RGB_Color(Lift(Get_R_Value(C)), Lift(Get_G_Value(C)), Lift(Get_B_Value(C)));
}

// A text without breaks comes back as toRawText gave it. Otherwise each paragraph or line
// separator becomes CR LF, and the pieces between are appended from views of the raw text: "ab", a
// paragraph separator and "c" become "ab\r\nc". A break at the very end leaves CR LF at the end.
QString Document_Text(const QTextDocument *Document)
{
    if (!Document)
        return QString();
    const QString Raw = Document->toRawText();
    const auto Is_Break = [](QChar C) { return C == QChar::ParagraphSeparator || C == QChar::LineSeparator; };
    // Read at every key of a long translation: the text between breaks goes over in one piece.
    qsizetype Break = std::find_if(Raw.cbegin(), Raw.cend(), Is_Break) - Raw.cbegin();
    if (Break == Raw.size())
        return Raw;
    QString Result;
    Result.reserve(Raw.size() + 16);
    for (qsizetype From = 0;;) {
        Result.append(QStringView(Raw).sliced(From, Break - From));
        if (Break == Raw.size())
            return Result;
        Result.append(QLatin1String("\r\n"));
        From = Break + 1;
        Break = std::find_if(Raw.cbegin() + From, Raw.cend(), Is_Break) - Raw.cbegin();
    }
}

QString Unify_Line_Breaks(const QString &Text)
{
    QString Result = Text;
    // CR LF must go first: with lone CRs replaced first, each CR LF would become two LFs.
    Result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Result;
}

QString First_Line(const QString &Text)
{
    // Stops at the first CR, LF, line separator or paragraph separator; a text without any comes
    // back whole.
    for (int I = 0; I < Text.size(); ++I) {
        const QChar C = Text[I];
        if (C == QLatin1Char('\r') || C == QLatin1Char('\n') || C == QChar::LineSeparator ||
            C == QChar::ParagraphSeparator)
            return Text.left(I);
    }
    return Text;
}

TEdit_Key Classify_Edit_Key(const QKeyEvent *Event)
{
    // Only Shift, Ctrl and Alt are kept, so Meta or the keypad flag cannot spoil the exact
    // comparisons below. These run before the platform bindings and win over them;
    // Ctrl+Shift+Insert is not Ctrl alone and falls through to the bindings.
    const Qt::KeyboardModifiers Mods = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The Windows keys work on every desktop, whatever its own bindings are.
    if (Event->key() == Qt::Key_Insert && Mods == Qt::ControlModifier)
        return TEdit_Key::Copy;
    if (Event->key() == Qt::Key_Insert && Mods == Qt::ShiftModifier)
        return TEdit_Key::Paste;
    if (Event->key() == Qt::Key_Delete && Mods == Qt::ShiftModifier)
        return TEdit_Key::Cut;
    if (Event->matches(QKeySequence::Copy))
        return TEdit_Key::Copy;
    if (Event->matches(QKeySequence::Cut))
        return TEdit_Key::Cut;
    if (Event->matches(QKeySequence::Paste))
        return TEdit_Key::Paste;
    if (Event->matches(QKeySequence::Undo))
        return TEdit_Key::Undo;
    if (Event->matches(QKeySequence::Redo))
        return TEdit_Key::Redo;
    if (Event->matches(QKeySequence::SelectAll))
        return TEdit_Key::Select_All;
    return TEdit_Key::None;
}

QMenu *Create_Edit_Menu(QWidget *Parent, const TEdit_Menu_Commands &Commands)
{
    auto *Menu = new QMenu(Parent);
    // An item is left out when its function is empty. Its caption passes through Local_Text, and
    // its trigger connection lasts as long as the menu, which is its context object.
    auto Add = [Menu](const char *Caption, const QKeySequence &Keys, const std::function<void()> &Command,
                      bool Enabled) {
        if (!Command)
            return;
        QAction *Action = Menu->addAction(Local_Text(QString::fromLatin1(Caption)));
        Action->setShortcut(Keys);
        Action->setShortcutVisibleInContextMenu(true);
        Action->setEnabled(Enabled);
        QObject::connect(Action, &QAction::triggered, Menu, [Command] { Command(); });
    };
    // Copy and Select All stay enabled for a read-only control; Undo, Cut, Paste and Delete need
    // it editable.
    const bool Edit = !Commands.Read_Only;
    Add("&Undo", QKeySequence::Undo, Commands.Undo, Edit && Commands.Can_Undo);
    Menu->addSeparator();
    Add("Cu&t", QKeySequence::Cut, Commands.Cut, Edit && Commands.Has_Selection);
    Add("&Copy", QKeySequence::Copy, Commands.Copy, Commands.Has_Selection);
    Add("&Paste", QKeySequence::Paste, Commands.Paste, Edit && Commands.Can_Paste);
    Add("Delete", QKeySequence::Delete, Commands.Delete, Edit && Commands.Has_Selection);
    Menu->addSeparator();
    Add("Select &All", QKeySequence::SelectAll, Commands.Select_All, !Commands.Is_Empty);
    return Menu;
}

}  // namespace ZelGeneral
