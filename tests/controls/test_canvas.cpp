// The drawing layer: Windows colour values, colour names, DrawText flags mapped to Qt, and the
// canvas's Windows-style lines, rectangles and text measuring.
#include "controls/canvas.h"
#include "controls/win_colors.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace Graphics;

namespace {

// Colour values keep red in the low byte and blue in the high one: 0x0000FF reads as pure red, and
// 0x123456 as red 0x56, green 0x34, blue 0x12. toTColor packs a QColor back the same way, and
// clNone gives an invalid QColor.
TEST(Win_Colors, Values_Are_Blue_Green_Red)
{
    EXPECT_EQ(fromTColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(fromTColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(fromTColor(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(toTColor(QColor(0x56, 0x34, 0x12)), 0x123456);
    EXPECT_FALSE(fromTColor(clNone).isValid());

    // System colours are negative numbers, as the check below shows. fromTColor resolves them
    // through the palette it is given: clBtnFace takes Button, clHighlight takes Highlight and
    // clWindow takes Base.
    QPalette Palette;
    Palette.setColor(QPalette::Button, QColor(1, 2, 3));
    Palette.setColor(QPalette::Highlight, QColor(4, 5, 6));
    Palette.setColor(QPalette::Base, QColor(7, 8, 9));
    EXPECT_EQ(fromTColor(clBtnFace, Palette), QColor(1, 2, 3));
    EXPECT_EQ(fromTColor(clHighlight, Palette), QColor(4, 5, 6));
    EXPECT_EQ(fromTColor(clWindow, Palette), QColor(7, 8, 9));
    EXPECT_EQ(Color_To_RGB(clBtnFace, Palette), RGB_Color(1, 2, 3));
    EXPECT_LT(clBtnFace, 0);
}

TEST(Win_Colors, Names_And_Numbers)
{
    // A nullopt Color marks text that must be rejected. Names ignore letter case and outer blanks,
    // and both "$" and "0x" read hex. "$FF00000F" and "-16777201" both name clBtnFace, so a system
    // colour can be written as a number. An empty string, a bare "$" and nine hex digits all fail.
    struct TCase {
        const char *Text;
        std::optional<TColor> Color;
    } Cases[] = {
        {"clRed", clRed},
        {"CLRED", clRed},
        {" clNavy ", clNavy},
        {"clBtnFace", clBtnFace},
        {"255", 255},
        {"$00FF00", 0x00FF00},
        {"0x10", 16},
        {"$FF00000F", clBtnFace},
        {"-16777201", clBtnFace},
        {"clNothing", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"$123456789", std::nullopt},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(String_To_Color(QString::fromUtf8(C.Text)), C.Color) << C.Text;
    // A colour with a name is written as that name; any other is written as "$" and eight hex
    // digits.
    EXPECT_EQ(Color_To_String(clRed), QStringLiteral("clRed"));
    EXPECT_EQ(Color_To_String(0x123456), QStringLiteral("$00123456"));
}

TEST(Canvas, DrawText_Flags_Map_To_Qt)
{
    // For each case, every Must_Have bit must be set, every Must_Not_Have bit must be clear, and
    // Rtl must equal Right_To_Left. DT_VCENTER centres only together with DT_SINGLELINE, and
    // mnemonics are shown unless DT_NOPREFIX is given.
    struct TCase {
        const char *Name;
        int DT;
        int Must_Have, Must_Not_Have;
        bool Rtl;
    } Cases[] = {
        {"left, top, mnemonics", DT_LEFT, Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute | Qt::TextShowMnemonic,
         Qt::TextSingleLine, false},
        {"centre and right: centre wins", DT_CENTER | DT_RIGHT, Qt::AlignHCenter, Qt::AlignRight, false},
        {"vertical centre needs a single line", DT_VCENTER, Qt::AlignTop, Qt::AlignVCenter, false},
        {"single-line vertical centre", DT_VCENTER | DT_SINGLELINE, Qt::AlignVCenter | Qt::TextSingleLine, Qt::AlignTop,
         false},
        {"bottom", DT_BOTTOM | DT_SINGLELINE, Qt::AlignBottom, 0, false},
        {"word break", DT_WORDBREAK, Qt::TextWordWrap, 0, false},
        {"no prefix, tabs, no clip", DT_NOPREFIX | DT_EXPANDTABS | DT_NOCLIP, Qt::TextExpandTabs | Qt::TextDontClip,
         Qt::TextShowMnemonic, false},
        {"right to left keeps DT_LEFT on the left", DT_RTLREADING, Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignRight,
         true},
    };
    for (const auto &C : Cases) {
        const TQt_Text_Flags Q = To_Qt_Text_Flags(C.DT);
        EXPECT_EQ(Q.Flags & C.Must_Have, C.Must_Have) << C.Name;
        EXPECT_EQ(Q.Flags & C.Must_Not_Have, 0) << C.Name;
        EXPECT_EQ(Q.Right_To_Left, C.Rtl) << C.Name;
    }
    // Elision is reported apart from Flags: the end ellipsis cuts on the right, the path ellipsis
    // cuts in the middle.
    EXPECT_EQ(To_Qt_Text_Flags(DT_END_ELLIPSIS).Elide, Qt::ElideRight);
    EXPECT_EQ(To_Qt_Text_Flags(DT_PATH_ELLIPSIS).Elide, Qt::ElideMiddle);
}

TEST(Canvas, Lines_Leave_Out_Their_Last_Point_And_Frames_Stay_Inside)
{
    // The lines run (1,1) to (5,1) to (5,4), and each leaves out its end point, so (5,4) stays
    // white. The rectangle at (6,6) sized 4×4 with a clear brush frames pixels 6..9: (9,9) is blue
    // and (7,7) is untouched.
    QImage Image(10, 10, QImage::Format_RGB32);
    Image.fill(Qt::white);
    {
        QPainter Painter(&Image);
        TCanvas Canvas(&Painter);
        Canvas.Pen.Color = clRed;
        Canvas.Move_To(1, 1);
        Canvas.Line_To(5, 1);
        Canvas.Line_To(5, 4);
        EXPECT_EQ(Canvas.Pen_Pos(), QPoint(5, 4));
        Canvas.Pen.Color = clBlue;
        Canvas.Brush.Style = bsClear;
        Canvas.Rectangle(QRect(6, 6, 4, 4));
    }
    EXPECT_EQ(Image.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(Image.pixelColor(4, 1), QColor(Qt::red));
    EXPECT_EQ(Image.pixelColor(5, 1), QColor(Qt::red));  // drawn as the start of the second line
    EXPECT_EQ(Image.pixelColor(5, 3), QColor(Qt::red));
    EXPECT_EQ(Image.pixelColor(5, 4), QColor(Qt::white));
    EXPECT_EQ(Image.pixelColor(9, 9), QColor(Qt::blue));
    EXPECT_EQ(Image.pixelColor(7, 7), QColor(Qt::white));
}

TEST(Canvas, Text_Measuring_And_Calc_Rect)
{
    // Text_Width and Text_Height must match QFontMetrics for the canvas font. With DT_CALCRECT,
    // Draw_Text keeps the rectangle's top-left, resizes it to fit the text, and returns the
    // height.
    TCanvas Canvas;
    QFont Font(QStringLiteral("Sans"));
    Font.setPixelSize(12);
    Canvas.Font = Font;
    const QFontMetrics FM(Font);
    EXPECT_EQ(Canvas.Text_Width(QStringLiteral("abc")), FM.horizontalAdvance(QStringLiteral("abc")));
    EXPECT_EQ(Canvas.Text_Height(QStringLiteral("|")), FM.height());

    QRect One(5, 5, 1000, 10);
    Canvas.Draw_Text(QStringLiteral("abc"), One, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(One.topLeft(), QPoint(5, 5));
    EXPECT_EQ(One.width(), FM.horizontalAdvance(QStringLiteral("abc")));

    QRect Two(0, 0, 1000, 10);
    const int H = Canvas.Draw_Text(QStringLiteral("a\r\nb"), Two, DT_CALCRECT);
    EXPECT_EQ(Two.height(), H);
    EXPECT_GT(H, FM.height());  // CR LF breaks the line without DT_SINGLELINE

    // The box is one "word" wide plus 2 px, so each of the three words wraps onto its own line.
    QRect Wrapped(0, 0, FM.horizontalAdvance(QStringLiteral("word")) + 2, 10);
    Canvas.Draw_Text(QStringLiteral("word word word"), Wrapped, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GE(Wrapped.height(), 3 * FM.height());
}

// Text at a point reads left to right in a mirrored window too: a folder keeps its slash at its end.
TEST(Canvas, Text_At_A_Point_Reads_Left_To_Right)
{
    // The same text is drawn into a fresh image under each layout direction. The two images must
    // match pixel for pixel, so Text_Out ignores the painter's layout direction.
    const auto Draw = [](Qt::LayoutDirection Direction) {
        QImage Image(200, 30, QImage::Format_RGB32);
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        Painter.setLayoutDirection(Direction);
        TCanvas Canvas(&Painter);
        Canvas.Brush.Style = bsClear;
        Canvas.Font.Color = clBlack;
        Canvas.Text_Out(4, 4, QStringLiteral("src/ui/"));
        return Image;
    };
    EXPECT_EQ(Draw(Qt::RightToLeft), Draw(Qt::LeftToRight));
}

}  // namespace

// A cell draws the part of a long text it can show, and no more: a row as tall as the view, with
// its text laid out again at every key typed into it, gets a few thousand characters of a long
// translation, and they still fill it (a run without a place to break, one line across it).
TEST(Canvas, A_Long_Text_Is_Cut_To_What_Its_Room_Shows)
{
    // Each unit is repeated to about 64K characters; "word " gives 13107 copies, 65535 characters.
    // What Shown_Part returns must be a prefix of under 16K characters that still needs the whole
    // room. Wrapped units must fill the room's height. "aB3x" has no break point, so its one line
    // must be at least as wide as the room.
    const QFontMetrics Metrics{QFont()};
    const QSize Room(400, 400);
    for (const QString &Unit : {QStringLiteral("word "), QStringLiteral("x\\n\n"), QStringLiteral("aB3x")}) {
        SCOPED_TRACE(Unit.toStdString());
        const QString Text = Unit.repeated(64 * 1024 / int(Unit.size()));
        const QString Shown = Shown_Part(Text, Room, Metrics.lineSpacing());
        EXPECT_LT(Shown.size(), 16 * 1024);
        EXPECT_TRUE(Text.startsWith(Shown));
        const QRect Needed = Metrics.boundingRect(QRect(QPoint(0, 0), Room), Qt::TextWordWrap, Shown);
        if (Unit == QStringLiteral("aB3x"))
            EXPECT_GE(Needed.width(), Room.width());
        else
            EXPECT_GE(Needed.height(), Room.height());
    }
}
