// Collapse panel: collapsing to the title bar and back in steps, kept heights, cancelling, the title
// bar's click and colours.
#include "controls/collapse_panel.h"

#include <QEvent>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Graphics;

namespace {

// Records every height the panel takes while it is on screen.
struct THeight_Recorder : QObject {
    // The heights are kept in the order their resize events arrived, so a test can check both the
    // steps and the final height.
    QList<int> Heights;
    // Returning false lets each event go on to the panel, so recording never changes how the panel
    // resizes.
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::Resize)
            Heights << static_cast<QResizeEvent *>(Event)->size().height();
        return false;
    }
};

TEST(Collapse_Panel, Collapses_To_Its_Title_And_Back_In_Steps)
{
    TCollapsePanel Panel;
    Panel.setFixedHeight(280);
    Panel.show();
    THeight_Recorder Recorder;
    // The filter is installed after show(), so the heights taken while the panel first appears are
    // not recorded, only those of the steps.
    Panel.installEventFilter(&Recorder);
    QSignalSpy After(&Panel, &TCollapsePanel::OnAfterCollapse);

    // SetCollapse returns only after its last step, so the height can be checked on the very next
    // line.
    Panel.SetCollapse(true);
    EXPECT_TRUE(Panel.Collapse());
    EXPECT_EQ(Panel.height(), 28);  // the 26-pixel bar plus 2
    EXPECT_EQ(Panel.DesignHeight(), 280);
    ASSERT_GE(Recorder.Heights.size(), 3);
    // The first step takes off 1 pixel and each later step 16: 280 - 1 = 279, 279 - 16 = 263, 263
    // - 16 = 247.
    EXPECT_EQ(Recorder.Heights.mid(0, 3), (QList<int>{279, 263, 247}));
    EXPECT_EQ(Recorder.Heights.last(), 28);

    Recorder.Heights.clear();
    Panel.SetCollapse(false);
    EXPECT_FALSE(Panel.Collapse());
    EXPECT_EQ(Panel.height(), 280);
    // Expanding mirrors this from 28: 28 + 2 = 30, then 16 per step to 46 and 62.
    EXPECT_EQ(Recorder.Heights.mid(0, 3), (QList<int>{30, 46, 62}));
    // One signal comes from the collapse and one from the expansion.
    EXPECT_EQ(After.count(), 2);
}

TEST(Collapse_Panel, Kept_Heights)
{
    struct TCase {
        const char *Name;
        int Design, Height, Expanded;
    } Cases[] = {
        {"a panel only 35 high keeps the earlier design height", 150, 35, 150},
        {"a design height of 56 or less expands to 200", 56, 35, 200},
        {"57 is kept", 57, 35, 57},
    };
    // Each case uses a fresh panel that is never shown, and the height it expands to comes from
    // the design height set before it collapsed.
    for (const auto &C : Cases) {
        TCollapsePanel Panel;
        Panel.SetDesignHeight(C.Design);
        Panel.setFixedHeight(C.Height);
        Panel.SetCollapse(true);
        Panel.SetCollapse(false);
        EXPECT_EQ(Panel.height(), C.Expanded) << C.Name;
    }
}

TEST(Collapse_Panel, A_Cancelled_Collapse_Changes_Nothing)
{
    TCollapsePanel Panel;
    Panel.setFixedHeight(150);
    // The handler runs inside SetCollapse before any height changes, and its answer stops the
    // whole collapse.
    QObject::connect(&Panel, &TCollapsePanel::OnCollapse, [](bool *Cancel) { *Cancel = true; });
    QSignalSpy After(&Panel, &TCollapsePanel::OnAfterCollapse);
    Panel.SetCollapse(true);
    EXPECT_FALSE(Panel.Collapse());
    EXPECT_EQ(Panel.height(), 150);
    EXPECT_EQ(After.count(), 0);
}

TEST(Collapse_Panel, Title_Bar_Click_And_Colours)
{
    TCollapsePanel Panel;
    Panel.SetColor(RGB_Color(100, 100, 100));
    Panel.SetTitleColor(Color_Lighter(Panel.Color(), 40));
    // Lighter by 40 adds 40 per cent of the way to white: 255 - 100 = 155, and 40 per cent of 155
    // is 62.
    EXPECT_EQ(Panel.TitleColor(), RGB_Color(100 + 62, 100 + 62, 100 + 62));
    EXPECT_EQ(Panel.Title(), QStringLiteral("Title"));
    EXPECT_EQ(Panel.Title_Bar()->Caption(), QStringLiteral("Title"));
    EXPECT_EQ(Panel.Title_Bar()->height(), 26);

    QSignalSpy Title_Clicks(&Panel, &TCollapsePanel::OnTitleClick);
    // A click on the bar both emits OnTitleClick and flips the collapsed state, and the second
    // click below flips it back.
    QTest::mouseClick(Panel.Title_Bar(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Title_Clicks.count(), 1);
    EXPECT_TRUE(Panel.Collapse());
    QTest::mouseClick(Panel.Title_Bar(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(Panel.Collapse());

    // The signals are emitted directly to stand for the pointer entering and leaving: entering
    // darkens the bar by 5, and leaving restores the title colour.
    emit Panel.Title_Bar()->OnMouseEnter();
    EXPECT_EQ(Panel.Title_Bar()->Color(), Color_Darker(Panel.TitleColor(), 5));
    emit Panel.Title_Bar()->OnMouseLeave();
    EXPECT_EQ(Panel.Title_Bar()->Color(), Panel.TitleColor());
}

TEST(Collapse_Panel, Colour_Steps)
{
    // Darker takes the given per cent off each channel: half of 200 is 100, and half of 100 is 50.
    EXPECT_EQ(Color_Darker(RGB_Color(200, 100, 0), 50), RGB_Color(100, 50, 0));
    // Above 100 per cent every channel stops at 0.
    EXPECT_EQ(Color_Darker(RGB_Color(200, 100, 10), 150), RGB_Color(0, 0, 0));
    // 55 plus 200 per cent of the 200 left to white passes 255 and stops there.
    EXPECT_EQ(Color_Lighter(RGB_Color(55, 255, 0), 200), RGB_Color(255, 255, 255));
    // Halves round to even: 255 - 5 = 250, 25 per cent of it is 62.5.
    EXPECT_EQ(Color_Lighter(RGB_Color(5, 5, 5), 25), RGB_Color(67, 67, 67));
}

}  // namespace
