// The statistics chart painted offscreen: bar heights against the counts, the empty and
// out-of-scale cases, the mirrored chart, and the hover label driven by mouse moves.
#include "dialogs/chart_stat.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr QSize Size(240, 200);
// Plot height of a 200-pixel picture: from 2 down to 2 + 200 - 20.
constexpr int Plot_Height = 180;

TChart_Stats Stats(qint64 Translated, qint64 Fuzzy, qint64 Untranslated, qint64 Obsolete, qint64 Total)
{
    TChart_Stats S;
    const qint64 Counts[5] = {Translated, Fuzzy, Untranslated, Obsolete, Total};
    const char *Captions[5] = {"Translated", "Fuzzy", "Untranslated", "Obsolete", "Total"};
    for (int I = 0; I < 5; ++I) {
        S[I].Caption = QString::fromLatin1(Captions[I]);
        S[I].Count = Counts[I];
    }
    return S;
}

// Pixels of the bar's colour down the middle column of its stored rectangle.
int Painted_Height(const QImage &Picture, const TChartStat &Bar)
{
    const int X = (Bar.Bar.Left + Bar.Bar.Right) / 2;
    int N = 0;
    for (int Y = 0; Y < Picture.height(); ++Y)
        if (Picture.pixelColor(X, Y) == Graphics::fromTColor(Bar.Color))
            ++N;
    return N;
}

// Text is smoothed, so its pixels lean towards their colour rather than match it: blue count labels,
// grey captions.
bool Has_Text(const QImage &Picture, const QRect &Area, bool Blue)
{
    for (int Y = std::max(Area.top(), 0); Y <= std::min(Area.bottom(), Picture.height() - 1); ++Y)
        for (int X = std::max(Area.left(), 0); X <= std::min(Area.right(), Picture.width() - 1); ++X) {
            const QColor P = Picture.pixelColor(X, Y);
            const bool Even = std::abs(P.red() - P.green()) < 10;
            if (Blue ? Even && P.blue() - P.red() > 60 : Even && std::abs(P.blue() - P.red()) < 10 && P.red() < 200)
                return true;
        }
    return false;
}

}  // namespace

TEST(Chart, bars_stand_in_proportion_to_the_counts_in_both_directions)
{
    for (const bool Rtl : {false, true}) {
        TChart_Stats S = Stats(30, 10, 60, 5, 100);  // scale 125
        const QImage Picture = Paint_Chart(Size, S, Rtl);
        const int Bottom = 2 + 200 - 20;
        for (int I = 0; I < 4; ++I) {
            const int Expected = int(std::nearbyint(double(S[I].Count) / 125 * Plot_Height));
            EXPECT_EQ(S[I].Bar.Bottom - S[I].Bar.Top, Expected) << I;
            EXPECT_NEAR(Painted_Height(Picture, S[I]), Expected, 1) << I << " rtl " << Rtl;
            EXPECT_EQ(S[I].Bar.Right - S[I].Bar.Left, 20);
            EXPECT_EQ(S[I].Bar.Bottom, Bottom);
            // Its count in blue just above it.
            EXPECT_TRUE(Has_Text(Picture, QRect(S[I].Bar.Left - 4, S[I].Bar.Top - 16, 28, 16), true)) << I;
        }
        EXPECT_EQ(S[Chart_Total].Bar.Top, Bottom - 144);  // four fifths of the plot
        EXPECT_EQ(S[Chart_Total].Bar.Right - S[Chart_Total].Bar.Left, 2);
        // The total's caption, grey and upright-rotated, to the total bar's inner side.
        const QRect Caption_Side =
            Rtl ? QRect(S[Chart_Total].Bar.Right, 0, 20, 200) : QRect(0, 0, S[Chart_Total].Bar.Left, 200);
        EXPECT_TRUE(Has_Text(Picture, Caption_Side, false));
        // Left to right the bars follow their order and the obsolete bar stands apart; right to
        // left the same places are mirrored.
        const int Step = 240 / 12;
        const int Lefts[4] = {25 + 2 * Step, 45 + 3 * Step, 65 + 4 * Step, 85 + 5 * Step + Step / 2};
        for (int I = 0; I < 4; ++I)
            EXPECT_EQ(Rtl ? 240 - S[I].Bar.Right : S[I].Bar.Left, Lefts[I]) << I;
        EXPECT_EQ(Rtl ? 240 - S[Chart_Total].Bar.Right : S[Chart_Total].Bar.Left, 25);
    }
}

TEST(Chart, zero_and_out_of_scale_counts_draw_sound_pictures)
{
    struct Case {
        const char *Name;
        TChart_Stats S;
        int Expected_Heights[5];
    } Cases[] = {
        {"empty catalog", Stats(0, 0, 0, 0, 0), {0, 0, 0, 0, 0}},
        {"only obsolete messages: no scale", Stats(0, 0, 0, 7, 0), {0, 0, 0, 0, 0}},
        {"a total of 4", Stats(4, 0, 0, 0, 4), {144, 0, 0, 0, 144}},
        {"obsolete above the scale runs past the top", Stats(1, 0, 0, 500, 4), {36, 0, 0, 182, 144}},
    };
    for (Case &C : Cases) {
        const QImage Picture = Paint_Chart(Size, C.S, false);
        for (int I = 0; I < 5; ++I) {
            if (I == Chart_Total)
                continue;  // two pixels wide, checked by its rectangle
            EXPECT_NEAR(Painted_Height(Picture, C.S[I]), C.Expected_Heights[I], 1) << C.Name << " bar " << I;
        }
        EXPECT_NEAR(C.S[Chart_Total].Bar.Bottom - C.S[Chart_Total].Bar.Top, C.Expected_Heights[Chart_Total], 1)
            << C.Name;
        // The grey baseline, and the total's count always written at the left edge.
        EXPECT_EQ(Picture.pixelColor(100, 182), QColor(128, 128, 128)) << C.Name;
        EXPECT_TRUE(Has_Text(Picture, QRect(0, C.S[Chart_Total].Bar.Top - 16, 40, 16), true)) << C.Name;
    }
}

TEST(Chart, hovering_a_bar_names_it_with_its_share_and_leaving_restores_it)
{
    QWidget Host;
    Host.resize(Size);
    Chart_Image = new TChart_Image(&Host);
    Chart_Image->setGeometry(QRect(QPoint(0, 0), Size));
    Chart_Hint = new QLabel(&Host);
    Chart_Hint->resize(60, 18);
    Chart_Hint->hide();
    Chart_Hover_Index = -1;
    Chart_Stats = Stats(30, 10, 60, 120, 100);
    Chart_Stats[Chart_Translated].Percent = 20;
    Chart_Stats[Chart_Untranslated].Percent = 45.6f;
    Host.show();
    Draw_Chart();

    const TChart_Rect Bar = Chart_Stats[Chart_Untranslated].Bar;
    const QPoint Inside((Bar.Left + Bar.Right) / 2, Bar.Bottom - 2);
    QTest::mouseMove(Chart_Image, Inside);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Chart_Hint->isHidden(); }, 60000));
    EXPECT_EQ(Chart_Hint->text(), QStringLiteral("Untranslated 45.6 %"));
    EXPECT_EQ(Chart_Hover_Index, Chart_Untranslated);
    EXPECT_EQ(Chart_Image->Picture.pixelColor(Inside), QColor(255 - 30, 204 - 30, 204 - 30));
    EXPECT_EQ(Chart_Hint->pos(), QPoint(Bar.Left - 30, Bar.Top - 18 - 20));

    QTest::mouseMove(Chart_Image, QPoint(Bar.Right + 3, Bar.Bottom - 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Chart_Hint->isHidden(); }, 60000));
    EXPECT_EQ(Chart_Hover_Index, -1);
    EXPECT_EQ(Chart_Image->Picture.pixelColor(Inside), QColor(255, 204, 204));

    // A bar without a share shows its caption and a blank. This one reaches near the top, so the
    // label goes beside it, pulled back inside the picture at the right edge.
    const TChart_Rect Obsolete = Chart_Stats[Chart_Obsolete].Bar;
    ASSERT_LT(Obsolete.Top - 18 - 20, 0);
    QTest::mouseMove(Chart_Image, QPoint(Obsolete.Left + 1, Obsolete.Bottom - 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Chart_Hint->isHidden(); }, 60000));
    EXPECT_EQ(Chart_Hint->text(), QStringLiteral("Obsolete "));
    EXPECT_EQ(Chart_Hint->y(), Obsolete.Top);
    EXPECT_EQ(Chart_Hint->x() + Chart_Hint->width(), Size.width());
    EXPECT_GT(Obsolete.Right + 5 + Chart_Hint->width(), Size.width());
    Chart_Image = nullptr;
    Chart_Hint = nullptr;
}
