// The status bar's panels: which one is under the mouse, how each is drawn, and what the mouse does.
#include "menu_window.h"

#include "mainwindow/status_bar.h"
#include "mainwindow/status_bar_events.h"

#include <QEnterEvent>
#include <QImage>
#include <QTabWidget>
#include <QTest>

TEST(Status_Panel_At, widths_positions_and_direction)
{
    const QList<int> Widths = {100, 100, 80, 400, 100, 100, 50, 120};  // 1050 in all
    const struct {
        int Bar_Width, X;
        bool Rtl;
        int Panel;
    } Cases[] = {
        {1200, 0, false, 0},
        {1200, 99, false, 0},
        {1200, 100, false, 1},
        {1200, 279, false, 2},
        {1200, 280, false, 3},
        {1200, 1049, false, 7},
        {1200, 1100, false, 7},  // past the last panel but inside the bar: the last panel
        {1200, 1200, false, -1},
        {1200, -1, false, -1},
        // Right to left: panel 0 stands at the right edge.
        {1200, 1199, true, 0},
        {1200, 1100, true, 0},
        {1200, 1099, true, 1},
        {1200, 100, true, 7},
        {1200, 0, true, 7},
        {1200, 1200, true, -1},
        {900, 899, false, 6},  // a bar narrower than its panels
    };
    for (const auto &C : Cases)
        EXPECT_EQ(Status_Panel_At(Widths, C.Bar_Width, C.X, C.Rtl), C.Panel)
            << "width " << C.Bar_Width << " x " << C.X << (C.Rtl ? " rtl" : "");
    EXPECT_EQ(Status_Panel_At({}, 500, 10, false), 0) << "a bar without panels";
}

TEST(Status_Panel_Paint, colours_and_styles_by_panel_and_text)
{
    const struct {
        int Panel;
        const char *Text;
        TPanel_Paint Paint;
    } Cases[] = {
        {0, "", {true, Graphics::clWhite, false, 0x666666, false}},
        {1, " Line 1, Col 2", {false, Graphics::clBtnFace, true, 0x666666, false}},
        {2, "Modified", {false, Graphics::clBtnFace, true, Graphics::clBlack, false}},
        {2, "Saved", {false, Graphics::clBtnFace, true, 0x666666, false}},
        {3, "Total: 4", {true, Graphics::clBtnFace, true, 0x666666, false}},
        {4, "Source: Verified", {true, Graphics::clBtnFace, true, Graphics::clGreen, true}},
        {5, "Loaded: Verified", {true, Graphics::clBtnFace, true, Graphics::clGreen, true}},
        {5, "Loaded: 2 errors", {true, Graphics::clBtnFace, true, Graphics::clMaroon, false}},
        {7, "", {true, Graphics::clBtnFace, false, 0x666666, false}},
        {7, "3 warning", {true, Graphics::clBtnFace, true, Graphics::clMaroon, false}},
        {6, "Save..", {false, Graphics::clBtnFace, true, Graphics::clBlue, false}},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(Status_Panel_Paint(C.Panel, QString::fromUtf8(C.Text)), C.Paint) << C.Panel << " " << C.Text;
}

namespace {
struct Status_Bar_Window : Menu_Window {
    TStatus_Bar *Bar = nullptr;
    void SetUp() override
    {
        Menu_Window::SetUp();
        Form->show();
        // Wide enough for all eight panels (the first showing places the window by the screen).
        Form->resize(1400, 700);
        QCoreApplication::processEvents();
        Bar = Form->StatusBar1;
        ASSERT_GE(Bar->width(), 1200);
        Details_Pinned = false;
    }
    // The middle of a panel, in the bar's coordinates.
    QPoint Middle(int Panel) const { return Bar->Panel_Rect(Panel).center(); }
    void Enter()
    {
        QEnterEvent E(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(Bar, &E);
    }
    void Leave()
    {
        QEvent E(QEvent::Leave);
        QCoreApplication::sendEvent(Bar, &E);
    }
    // The darkest grey level drawn inside a panel.
    int Darkest(int Panel)
    {
        const QImage Image = Bar->grab().toImage();
        const QRect R = Bar->Panel_Rect(Panel).adjusted(3, 3, -3, -3);
        int Min = 255;
        for (int y = R.top(); y <= R.bottom(); ++y)
            for (int x = R.left(); x <= R.right(); ++x) {
                const QColor C = Image.pixelColor(x, y);
                Min = qMin(Min, qMin(C.red(), qMin(C.green(), C.blue())));
            }
        return Min;
    }
};
}

TEST_F(Status_Bar_Window, a_click_on_panel_3_pins_the_detailed_counts)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    const auto Detailed = [this] { return Bar->Panel_Text(3).contains(QLatin1String("Untranslated")); };
    Enter();
    EXPECT_TRUE(Detailed());
    Leave();
    EXPECT_FALSE(Detailed()) << "the total only once the mouse has left";
    Enter();
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Middle(3));
    EXPECT_TRUE(Details_Pinned);
    Leave();
    EXPECT_TRUE(Detailed()) << "pinned";
    Enter();
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Middle(3));
    Leave();
    EXPECT_FALSE(Detailed());
}

TEST_F(Status_Bar_Window, saved_in_grey_turns_modified_in_black_on_the_first_edit)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Select(3);
    EXPECT_EQ(Bar->Panel_Text(2), QStringLiteral("Saved"));
    EXPECT_GE(Darkest(2), 0x50) << "grey text";
    Form->txtMsgStr->setFocus();
    QTest::keyClick(Form->txtMsgStr, Qt::Key_Q);
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(Bar->Panel_Text(2), QStringLiteral("Modified"));
    EXPECT_LT(Darkest(2), 0x30) << "black text";
}

TEST_F(Status_Bar_Window, panel_6_explains_the_save_hint_only_when_it_shows)
{
    Bar->Set_Panel_Text(6, QString());
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Middle(6));
    EXPECT_TRUE(Asked.isEmpty());
    QTest::mouseMove(Bar, Middle(6));
    Status_Bar_Mouse_Move(Middle(6).x());
    EXPECT_NE(Bar->cursor().shape(), Qt::PointingHandCursor);
    Bar->Set_Panel_Text(6, QStringLiteral("Save.."));
    Status_Bar_Mouse_Move(Middle(6).x());
    EXPECT_EQ(Bar->cursor().shape(), Qt::PointingHandCursor);
    Status_Bar_Mouse_Move(Middle(3).x());
    EXPECT_EQ(Bar->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Middle(6));
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].contains(QLatin1String("must be saved")));
}

TEST_F(Status_Bar_Window, double_clicks_open_properties_and_the_verification_report_with_a_catalog)
{
    frm_Property = new Tfrm_Property(Form.get());
    Status_Bar_Dbl_Click(Middle(3).x());
    EXPECT_TRUE(Asked.isEmpty() && Modal_Shown.isEmpty()) << "nothing without a catalog";
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    frm_Property->Show_Page(QStringLiteral("Settings"));
    // The whole gesture: press, release, double-click, release.
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Middle(3));
    QTest::mouseDClick(Bar, Qt::LeftButton, {}, Middle(3));
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(Modal_Shown, QStringList{QStringLiteral("frm_Property")});
    EXPECT_TRUE(Details_Pinned) << "the first click of the double-click pins the counts, the second does not undo it";
    // The properties open on the page the status bar asks for.
    EXPECT_EQ(frm_Property->Page_Name, QStringLiteral("General"));
    frm_Property = nullptr;  // the main window frees it
    // The error panels open the verification report on the saved file's or the loaded catalog's page.
    auto Report = std::make_unique<TfrmShow_Verify>();
    frmShow_Verify = Report.get();
    for (const auto &[Panel, Page] : {std::pair{4, 0}, std::pair{5, 1}, std::pair{7, 1}}) {
        Asked.clear();
        Report->hide();
        Status_Bar_Dbl_Click(Middle(Panel).x());
        EXPECT_TRUE(Asked.isEmpty()) << Panel;
        EXPECT_TRUE(Report->isVisible()) << Panel;
        EXPECT_EQ(Report->pg_Output->currentIndex(), Page) << Panel;
    }
    frmShow_Verify = nullptr;
    Asked.clear();
    Status_Bar_Dbl_Click(Middle(1).x());
    EXPECT_TRUE(Asked.isEmpty());
}

TEST_F(Status_Bar_Window, right_to_left_bar_starts_at_the_right_edge)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Bar->setLayoutDirection(Qt::RightToLeft);
    const QRect First = Bar->Panel_Rect(0);
    EXPECT_EQ(First.right(), Bar->width() - 1);
    const QImage Image = Bar->grab().toImage();
    EXPECT_EQ(Image.pixelColor(First.center()), QColor(Qt::white)) << "panel 0 is the white box";
    // The click lands on the panel drawn under the mouse.
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Middle(3));
    EXPECT_TRUE(Details_Pinned);
    Bar->setLayoutDirection(Qt::LeftToRight);
}
