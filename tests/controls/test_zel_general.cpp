// Support routines: the text filters on their own, right-to-left letters, SQL quoting, CR LF text,
// the gradient and the lightened colour, and the direction the text controls keep.
#include "controls/zel_edit.h"
#include "controls/zel_general.h"
#include "controls/zel_memo.h"
#include "controls/zel_rich_edit.h"

#include <QImage>
#include <QKeyEvent>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

using namespace ZelGeneral;
using namespace Graphics;

namespace {

TEST(Zel_General, Apply_Text_Filter)
{
    // Max defaults to 0, which the cases treat as no maximum.
    auto Filter = [](bool Numbers, bool Kashida, bool Space, double Max = 0) {
        TText_Filter F;
        F.NumbersOnly = Numbers;
        F.NoKashida = Kashida;
        F.NoSpace = Space;
        F.Max = Max;
        return F;
    };
    struct TCase {
        const char *Name;
        TText_Filter F;
        QString Text, Result;
    } Cases[] = {
        {"empty stays empty", Filter(true, true, true), QString(), QString()},
        {"numbers: point only once", Filter(true, false, false), QStringLiteral("1.2.3"), QStringLiteral("1.23")},
        {"numbers: trailing space restored", Filter(true, false, false), QStringLiteral("12 "), QStringLiteral("12 ")},
        {"numbers win over the others", Filter(true, true, true), QStringLiteral("a 1"), QStringLiteral("1")},
        {"max with a fraction", Filter(true, false, false, 2.5), QStringLiteral("30"), QStringLiteral("30")},
        {"max 1000", Filter(true, false, false, 1000), QStringLiteral("12345"), QStringLiteral("123")},
        {"minus alone reads as 0", Filter(true, false, false, 5), QStringLiteral("-"), QStringLiteral("-")},
        {"only spaces leave one", Filter(false, false, true), QStringLiteral("   "), QStringLiteral(" ")},
        {"tabs and line breaks trimmed", Filter(false, false, true), QStringLiteral("\t a  b\r\n"),
         QStringLiteral("a b")},
        {"kashida: inner spaces kept", Filter(false, true, false), QStringLiteral(" a  \u0640b"),
         QStringLiteral("a  b")},
        {"no flag changes nothing", Filter(false, false, false), QStringLiteral(" a  "), QStringLiteral(" a  ")},
    };
    // Each case calls Apply_Text_Filter once on the whole text, not keystroke by keystroke, so a
    // single cut is applied to the full string.
    for (const auto &C : Cases)
        EXPECT_EQ(Apply_Text_Filter(C.Text, C.F), C.Result) << C.Name;
    // Switching the numbers filter on uses it directly, without the trailing-space rule.
    EXPECT_EQ(Filter_Numbers_Only(QStringLiteral("-4- "), TText_Filter()), QStringLiteral("-4"));
}

TEST(Zel_General, Right_To_Left_Letters)
{
    struct TCase {
        QString Text;
        bool Rtl;
    } Cases[] = {
        {QStringLiteral("\u05D0"), true},  // first Hebrew letter
        {QStringLiteral("\u070D"), true},  // last Syriac sign of the range
        {QStringLiteral("\u070E"), false},
        {QStringLiteral("\u05CF"), false},
        {QStringLiteral("!#$%()*+-=[]^@\u0628"), true},
        {QStringLiteral("( \u0628"), false},  // a blank is not skipped
        {QStringLiteral("{\u0628"), false},
        {QStringLiteral("()"), false},
        {QString(), false},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(First_Char_Is_Rtl(C.Text), C.Rtl) << C.Text.toStdString();
}

TEST(Zel_General, Sql_Quote)
{
    // Each special character closes the literal, adds "+ CHAR(code) +" with its ASCII code, and
    // opens a new one. That is why "50%" ends in an empty '' and why adjacent specials have ''
    // between them.
    struct TCase {
        const char *Text, *Quoted;
    } Cases[] = {
        {"abc", "'abc'"},
        {"a'b", "'a' + CHAR(39) + 'b'"},
        {"50%", "'50' + CHAR(37) + ''"},
        {"", "''"},
        {"\"%'*,-;<=>", "'' + CHAR(34) + '' + CHAR(37) + '' + CHAR(39) + '' + CHAR(42) + '' + CHAR(44) + '' + CHAR(45) "
                        "+ '' + CHAR(59) + '' + CHAR(60) + '' + CHAR(61) + '' + CHAR(62) + ''"},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(Sql_Quote(QString::fromUtf8(C.Text)), QString::fromUtf8(C.Quoted)) << C.Text;
}

TEST(Zel_General, Document_Text_Keeps_No_Break_Spaces_And_Gives_Cr_Lf)
{
    QTextDocument Document;
    Document.setPlainText(QStringLiteral("a\u00A0b\nc"));
    // Document_Text keeps the no-break space, which QTextDocument::toPlainText would turn into a
    // plain space, and writes line breaks as CR LF.
    EXPECT_EQ(Document_Text(&Document), QStringLiteral("a\u00A0b\r\nc"));
    // CR LF and a lone CR both become LF.
    EXPECT_EQ(Unify_Line_Breaks(QStringLiteral("a\r\nb\rc\n")), QStringLiteral("a\nb\nc\n"));
    EXPECT_EQ(First_Line(QStringLiteral("one\r\ntwo")), QStringLiteral("one"));
    EXPECT_EQ(First_Line(QStringLiteral("one")), QStringLiteral("one"));
}

TEST(Zel_General, Windows_Edit_Keys_Are_Recognised)
{
    struct TCase {
        int Key;
        Qt::KeyboardModifiers Mods;
        TEdit_Key Expected;
    } Cases[] = {
        {Qt::Key_C, Qt::ControlModifier, TEdit_Key::Copy},  {Qt::Key_Insert, Qt::ControlModifier, TEdit_Key::Copy},
        {Qt::Key_V, Qt::ControlModifier, TEdit_Key::Paste}, {Qt::Key_Insert, Qt::ShiftModifier, TEdit_Key::Paste},
        {Qt::Key_X, Qt::ControlModifier, TEdit_Key::Cut},   {Qt::Key_Delete, Qt::ShiftModifier, TEdit_Key::Cut},
        {Qt::Key_Z, Qt::ControlModifier, TEdit_Key::Undo},  {Qt::Key_Delete, Qt::NoModifier, TEdit_Key::None},
    };
    for (const auto &C : Cases) {
        // The events carry no text, so the classification here rests on the key and the modifiers
        // alone.
        QKeyEvent Event(QEvent::KeyPress, C.Key, C.Mods);
        EXPECT_EQ(Classify_Edit_Key(&Event), C.Expected) << C.Key;
    }
}

TEST(Zel_General, Gradient_And_Lightened_Colour)
{
    // The image is given as RGB32 and is expected to come back as RGB888, so Gradient_Fill changes
    // the format of the image passed in.
    QImage Bitmap(3, 4, QImage::Format_RGB32);
    Gradient_Fill(Bitmap, RGB_Color(0, 100, 10), RGB_Color(4, 0, 10));
    ASSERT_EQ(Bitmap.format(), QImage::Format_RGB888);
    // Steps: red +1, green -25 per row; Ceil rounds each towards the upper value.
    const int Red[] = {0, 1, 2, 3}, Green[] = {100, 75, 50, 25};
    // The end colour itself is never drawn. The last row is red 3, green 25, not 4 and 0. Only
    // column 2 is checked in each row.
    for (int Y = 0; Y < 4; ++Y) {
        EXPECT_EQ(Bitmap.pixelColor(2, Y), QColor(Red[Y], Green[Y], 10)) << Y;
    }
    // Each channel moves the given percentage of its distance towards 255. Green: 128 + 127 × 50%
    // = 191.5, which gives 192. At 250% every channel is clamped to 255.
    EXPECT_EQ(Lighten_Color(RGB_Color(0, 128, 255), 50), RGB_Color(128, 192, 255));  // 127.5 rounds to 128
    EXPECT_EQ(Lighten_Color(RGB_Color(0, 0, 0), 250), RGB_Color(255, 255, 255));
}

// A direction set on a text control stays its own when its window is mirrored afterwards, also when
// it equalled the window's at the time (a catalog's left-to-right text in a window turned Arabic).
TEST(Zel_General, A_Text_Control_Keeps_The_Direction_Set_On_It)
{
    struct TCase {
        const char *Name;
        std::function<QWidget *(QWidget *)> Make;
        std::function<void(QWidget *, bool)> Set;
    } Cases[] = {
        {"rich edit", [](QWidget *P) { return new TZelRichEdit(P); },
         [](QWidget *W, bool Rtl) { static_cast<TZelRichEdit *>(W)->SetRightToLeft(Rtl); }},
        {"memo", [](QWidget *P) { return new TZelMemo(P); },
         [](QWidget *W, bool Rtl) { static_cast<TZelMemo *>(W)->SetRightToLeft(Rtl); }},
        {"edit", [](QWidget *P) { return new TZelEdit(P); },
         [](QWidget *W, bool Rtl) { static_cast<TZelEdit *>(W)->SetRightToLeft(Rtl); }},
    };
    // The control's direction is set to match its window's, and then the window is flipped. Qt
    // passes a parent's new direction down to children whose own direction does not count as set.
    // The case where the two are equal checks that the value set on the control still counts as
    // its own.
    for (const TCase &C : Cases)
        for (const bool Window_Rtl : {false, true}) {
            SCOPED_TRACE(std::string(C.Name) + (Window_Rtl ? " in a right-to-left window" : ""));
            // The window is a stack object that owns the control created as its child, so both are
            // deleted at the end of each pass.
            QWidget Window;
            Window.setLayoutDirection(Window_Rtl ? Qt::RightToLeft : Qt::LeftToRight);
            QWidget *Control = C.Make(&Window);
            C.Set(Control, Window_Rtl);
            Window.setLayoutDirection(Window_Rtl ? Qt::LeftToRight : Qt::RightToLeft);
            EXPECT_EQ(Control->layoutDirection(), Window_Rtl ? Qt::RightToLeft : Qt::LeftToRight);
        }
}

}  // namespace
