// Cell markup: each tag's effect and removal, clamps, unclosed tags, flag combination, stripping.
#include "controls/cell_markup.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace Graphics;
using namespace zelGrid;

namespace {

// Holds what Apply_Markup leaves behind: the text with tags removed, the DrawText flags, the
// canvas font and brush, and the three frame outputs.
struct TMarkup_Result {
    QString Text;
    int Flags = 0;
    bool Bold = false, Italic = false;
    int Point_Size = 0;
    QString Family;
    TColor Font_Color = 0;
    bool Frame_On = false;
    TColor Frame_Color = 0;
    int Frame_Width = 0;
    TColor Brush_Color = 0;
};

// Uses a 9 pt "Base Face" font in window-text colour on a white brush, so a test can see which
// values a tag changed.
TMarkup_Result Markup(const QString &Text, int Flags = 0)
{
    TCanvas Canvas;
    QFont Base(QStringLiteral("Base Face"));
    Base.setPointSize(9);
    Canvas.Font = Base;
    Canvas.Font.Color = clWindowText;
    Canvas.Brush.Color = clWhite;
    TMarkup_Result R;
    R.Text = Text;
    R.Flags = Flags;
    R.Frame_On = true;  // must be reset by the reader
    R.Frame_Color = clRed;
    R.Frame_Width = 7;  // kept unless a frame tag writes it
    Apply_Markup(Canvas, R.Text, R.Flags, QRect(0, 0, 10, 10), R.Frame_On, R.Frame_Color, R.Frame_Width);
    R.Bold = Canvas.Font.bold();
    R.Italic = Canvas.Font.italic();
    R.Point_Size = Canvas.Font.pointSize();
    R.Family = Canvas.Font.family();
    R.Font_Color = Canvas.Font.Color;
    R.Brush_Color = Canvas.Brush.Color;
    return R;
}

// Only the first occurrence of each tag is applied and removed.
TEST(Cell_Markup, Style_Tags_Are_Removed_And_Applied_In_Any_Letter_Case)
{
    const auto B = Markup(QStringLiteral("<b>Word"));
    EXPECT_EQ(B.Text, QStringLiteral("Word"));
    EXPECT_TRUE(B.Bold);
    EXPECT_FALSE(B.Italic);
    const auto Upper = Markup(QStringLiteral("<B>Word <I>"));
    EXPECT_EQ(Upper.Text, QStringLiteral("Word "));
    EXPECT_TRUE(Upper.Bold);
    EXPECT_TRUE(Upper.Italic);
    // Only the first occurrence counts; the second stays as written.
    const auto Twice = Markup(QStringLiteral("<b>a<b>b"));
    EXPECT_EQ(Twice.Text, QStringLiteral("a<b>b"));
    EXPECT_TRUE(Twice.Bold);
    // Nothing to apply: frame request reset, width kept, text untouched.
    const auto Plain = Markup(QStringLiteral("plain <bold> text"));
    EXPECT_EQ(Plain.Text, QStringLiteral("plain <bold> text"));
    EXPECT_FALSE(Plain.Frame_On);
    EXPECT_EQ(Plain.Frame_Color, clBlack);
    EXPECT_EQ(Plain.Frame_Width, 7);
}

TEST(Cell_Markup, Sizes_Are_Clamped_And_Read_From_The_First_Digit_Run)
{
    // The size comes from the first run of digits, so "ab12cd34" gives 12, and is clamped to
    // 4..120 points. The empty value of an unclosed tag ends at the same 4 as "<f_size 2>".
    struct TCase {
        const char *Text;
        int Size;
        const char *Left;
    } Cases[] = {
        {"<f_size 200>x", 120, "x"},     {"<f_size 2>x", 4, "x"},
        {"<f_size ab12cd34>x", 12, "x"}, {"<f_size 10>", 10, ""},
        {"<F_SIZE 14>x", 14, "x"},       {"<f_size 30", 4, "<f_size 30"},  // unclosed: stays visible, value empty
    };
    for (const auto &C : Cases) {
        const auto R = Markup(QString::fromUtf8(C.Text));
        EXPECT_EQ(R.Point_Size, C.Size) << C.Text;
        EXPECT_EQ(R.Text, QString::fromUtf8(C.Left)) << C.Text;
    }
    // Frame widths clamp to 1..10. Any frame-size tag turns the frame on, and the colour stays at
    // the reset clBlack.
    struct TFrame_Case {
        const char *Text;
        int Width;
    } Frames[] = {{"<fr_size 25>", 10}, {"<fr_size 0>", 1}, {"<fr_size 3>", 3}, {"<fr_size 4", 1}};
    for (const auto &C : Frames) {
        const auto R = Markup(QString::fromUtf8(C.Text));
        EXPECT_TRUE(R.Frame_On) << C.Text;
        EXPECT_EQ(R.Frame_Width, C.Width) << C.Text;
        EXPECT_EQ(R.Frame_Color, clBlack) << C.Text;
    }
}

TEST(Cell_Markup, Colours_Names_And_Frames)
{
    // Colour values may be names, "$" hex or decimal, all in blue-green-red order: $FF0000 is
    // blue, 255 is red.
    const auto F = Markup(QStringLiteral("<f_color clRed>x"));
    EXPECT_EQ(F.Text, QStringLiteral("x"));
    EXPECT_EQ(F.Font_Color, clRed);
    EXPECT_EQ(Markup(QStringLiteral("<f_color $FF0000>x")).Font_Color, clBlue);
    EXPECT_EQ(Markup(QStringLiteral("<f_color clBlack>x")).Font_Color, clBlack);
    EXPECT_EQ(Markup(QStringLiteral("<f_color 255>x")).Font_Color, clRed);
    // A system colour name cannot be read: the tag goes, the colour stays.
    const auto Sys = Markup(QStringLiteral("<f_color clBtnFace>x"));
    EXPECT_EQ(Sys.Text, QStringLiteral("x"));
    EXPECT_EQ(Sys.Font_Color, clWindowText);
    // A tag with no value also leaves the colour unchanged.
    EXPECT_EQ(Markup(QStringLiteral("<f_color>x")).Font_Color, clWindowText);

    // The name is not trimmed.
    const auto N = Markup(QStringLiteral("<f_name Courier>x"));
    EXPECT_EQ(N.Family, QStringLiteral(" Courier"));
    EXPECT_EQ(N.Text, QStringLiteral("x"));

    // Colour from the colour tag, width from the size tag.
    const auto Fr = Markup(QStringLiteral("<fr_size 4><fr_color clGreen>x"));
    EXPECT_TRUE(Fr.Frame_On);
    EXPECT_EQ(Fr.Frame_Color, clGreen);
    EXPECT_EQ(Fr.Frame_Width, 4);
    EXPECT_EQ(Fr.Text, QStringLiteral("x"));
    // A colour tag alone turns the frame on with width 1, and $00FF00 reads as clLime.
    const auto Fc = Markup(QStringLiteral("<fr_color $00FF00>x"));
    EXPECT_EQ(Fc.Frame_Width, 1);
    EXPECT_EQ(Fc.Frame_Color, clLime);
}

TEST(Cell_Markup, Background_Tag_Fills_The_Cell_At_Once)
{
    // The rectangle (2,2,5,5) covers x 2..6. Apply_Markup fills it with the brush colour before
    // any text is drawn, so pixel (4,4) turns yellow while (8,4) stays white. The brush is left
    // yellow.
    QImage Image(20, 10, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QString Text = QStringLiteral("a<b_color clYellow>b");
    int Flags = 0;
    bool Frame_On = false;
    TColor Frame_Color = 0;
    int Frame_Width = 0;
    {
        QPainter Painter(&Image);
        TCanvas Canvas(&Painter);
        Apply_Markup(Canvas, Text, Flags, QRect(2, 2, 5, 5), Frame_On, Frame_Color, Frame_Width);
        EXPECT_EQ(Canvas.Brush.Color, clYellow);
    }
    EXPECT_EQ(Text, QStringLiteral("ab"));
    EXPECT_EQ(Image.pixelColor(4, 4), QColor(Qt::yellow));
    EXPECT_EQ(Image.pixelColor(8, 4), QColor(Qt::white));  // outside the cell rectangle
}

// Alignment tags OR their flags into Flags, and any words after the tag name are ignored. v_center
// adds vertical centring, single line and no prefix together.
TEST(Cell_Markup, Alignment_Tags_Combine_Flags_With_Or)
{
    EXPECT_EQ(Markup(QStringLiteral("<center><right>x")).Flags, DT_CENTER | DT_RIGHT);
    EXPECT_EQ(Markup(QStringLiteral("<center anything>x")).Text, QStringLiteral("x"));
    const int V = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    EXPECT_EQ(Markup(QStringLiteral("<v_center>x")).Flags, V);
    // Flags already set are not added twice.
    const int Row_Flags = DT_RTLREADING | DT_RIGHT | DT_WORDBREAK | DT_NOPREFIX;
    EXPECT_EQ(Markup(QStringLiteral("<v_center>x"), Row_Flags).Flags, Row_Flags | V);
    EXPECT_EQ(Markup(QStringLiteral("<right>x"), DT_RIGHT).Flags, DT_RIGHT);
}

TEST(Cell_Markup, Strip_Removes_Tags_Without_Applying_Them)
{
    // Stripping removes the same first occurrences Apply_Markup would. Repeated tags, unclosed
    // tags and a stray ">" stay as written.
    struct TCase {
        const char *Text;
        const char *Stripped;
    } Cases[] = {
        {"<b_color clRed>Hello <i>world", "Hello world"},
        {"<b><i><f_size 9><f_color 1><f_name X><fr_color 2><fr_size 3><b_color 4><center><v_center><right>t", "t"},
        {"a<b>b<b>c", "ab<b>c"},
        {"<f_size 12 no close", "<f_size 12 no close"},
        {"x > y <center", "x > y <center"},
        {"", ""},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(Strip_Markup(QString::fromUtf8(C.Text)), QString::fromUtf8(C.Stripped)) << C.Text;
}

TEST(Cell_Markup, Helpers)
{
    // Positions count from 1, and the search starts at the given position: in "a>b>c" from 3 the
    // next ">" is at 4. When none is found the result is 0.
    EXPECT_EQ(Pos_From(QStringLiteral(">"), QStringLiteral("a>b>c"), 3), 4);
    EXPECT_EQ(Pos_From(QStringLiteral(">"), QStringLiteral("a>b"), 3), 0);
    // With no digits First_Number gives 0, and a number too large for int saturates at 2147483647.
    EXPECT_EQ(First_Number(QStringLiteral("x")), 0);
    EXPECT_EQ(First_Number(QStringLiteral("99999999999999")), 2147483647);
    // Markup_Color trims blanks, ignores letter case and reads plain numbers. It returns nothing
    // for system colour names and unknown words.
    EXPECT_EQ(Markup_Color(QStringLiteral("  clblack ")), std::optional<TColor>(0));
    EXPECT_EQ(Markup_Color(QStringLiteral("0")), std::optional<TColor>(0));
    EXPECT_FALSE(Markup_Color(QStringLiteral("clBtnFace")).has_value());
    EXPECT_FALSE(Markup_Color(QStringLiteral("reddish")).has_value());
}

}  // namespace
