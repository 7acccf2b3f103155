// The status bar's panels: which one is under the mouse, how each is drawn, and what the mouse does.
#include "menu_window.h"

#include "mainwindow/status_bar.h"
#include "mainwindow/status_bar_events.h"

#include "common/waiting_program.h"
#include "dialogs/frm_show_verify.h"
#include "foundation/app_path.h"
#include "foundation/console.h"
#include "foundation/local_text.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QImage>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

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
    void TearDown() override
    {
        Menu_Window::TearDown();
        uLocal::Reset_Local();
    }
    // The middle of a panel, in the bar's coordinates.
    QPoint Middle(int Panel) const { return Bar->Panel_Rect(Panel).center(); }
    // Two pixels inside the panel's left or right edge.
    QPoint Near_Edge(int Panel, bool Left) const
    {
        const QRect R = Bar->Panel_Rect(Panel);
        return {Left ? R.left() + 2 : R.right() - 2, R.center().y()};
    }
    // A click or a double-click at a point of the bar, sent to the window as the window system sends it.
    void Click(QPoint P, bool Double = false)
    {
        const QPoint At = Bar->mapTo(Form.get(), P);
        if (Double)
            QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, {}, At);
        else
            QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, At);
    }
    void Arabic()
    {
        const QString File = TestSupport::App_Folder() + QStringLiteral("status_arabic.local");
        ASSERT_TRUE(
            TestSupport::Write_Bytes(File, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
        ASSERT_TRUE(Apply_Localization(File));
        Form->Localize();
        ASSERT_TRUE(Bar->isRightToLeft());
    }
    // The window Width pixels wide, with every panel holding its longest kind of text: the caret
    // of a long message, detailed counts of five digits, the saved file's errors, the loaded
    // catalog's verdict in bold, the save link and the warnings.
    void Fill_Every_Panel(int Width)
    {
        Form->resize(Width, 700);
        QCoreApplication::processEvents();
        ASSERT_GE(Bar->width(), Width - 20);
        TPoStat &S = Po_List->Stat;
        S.Total = 12345;
        S.Translated = 10120;
        S.Fuzzy = 120;
        S.Untranslated = 2225;
        S.Obsolete = 678;
        Po_List->Source_Errors = QList<TPoItemError>(12);
        Po_List->Loaded_Errors.clear();
        Po_List->Verified = true;
        Po_List->Check_Warnings = QList<TPoItemError>(25);
        Bar->Set_Panel_Text(1, u' ' + Local_Text(QStringLiteral("Line")) + QStringLiteral(" 1234, ") +
                                   Local_Text(QStringLiteral("Col")) + QStringLiteral(" 56"));
        Bar->Set_Panel_Text(2, Local_Text(QStringLiteral("Modified")));
        Show_Details = true;
        Update_Status_Bar();
        for (int Panel = 1; Panel < Status_Panel_Count; ++Panel)
            ASSERT_FALSE(Bar->Panel_Text(Panel).isEmpty()) << Panel;
    }
    // The panel's text as drawn, in the font it is drawn in.
    QString Shown(int Panel) const
    {
        QFont F = Bar->font();
        F.setBold(Status_Panel_Paint(Panel, Bar->Panel_Text(Panel)).Bold);
        return Bar->Shown_Text(Panel, F);
    }
    // The tip shown with the mouse resting at P.
    QString Tip_At(QPoint P)
    {
        QHelpEvent Help(QEvent::ToolTip, P, Bar->mapToGlobal(P));
        QCoreApplication::sendEvent(Bar, &Help);
        const QString Tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        // Put away at once, not after the tip's fading: the next question gets its own answer.
        for (QWidget *W : QApplication::topLevelWidgets())
            if (W->inherits("QTipLabel"))
                W->hide();
        return Tip;
    }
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

// While Validate runs msgfmt the check panels say so: the green verdict of the last check is no
// verdict on the catalog being checked.
TEST_F(Status_Bar_Window, the_check_panels_say_verifying_while_validate_runs)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Po_List->Source_Errors.clear();
    Po_List->Loaded_Errors.clear();
    Po_List->Verified = true;
    Update_Status_Bar();
    ASSERT_EQ(Bar->Panel_Text(5), QStringLiteral("Loaded: Verified"));
    auto Report = std::make_unique<TfrmShow_Verify>();
    frmShow_Verify = Report.get();
    const QString Tool = Foundation::Get_App_Path() + QStringLiteral("gettext/msgfmt");
    const QString Pids = Dir.filePath(QStringLiteral("pids"));
    QDir().mkpath(QFileInfo(Tool).absolutePath());
    ASSERT_TRUE(TestSupport::Write_Waiting_Program(Tool, Pids));
    // Seen while the check runs, then the check is ended.
    QStringList During;
    QTimer Watch;
    QObject::connect(&Watch, &QTimer::timeout, [&] {
        const QList<QByteArray> Started = TestSupport::Started_Ids(Pids);
        if (Started.isEmpty() || Started.first().isEmpty())
            return;
        if (During.isEmpty()) {
            During = {Bar->Panel_Text(4), Bar->Panel_Text(5)};
            QFile::remove(Tool);
        }
        uConsole::End_Own_Children(QStringLiteral("msgfmt"));
    });
    Watch.start(20);
    QTest::mouseClick(Form->bt_Validate, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !During.isEmpty(); }, 20000));
    Watch.stop();
    QFile::remove(Tool);
    for (const QString &Text : std::as_const(During))
        EXPECT_TRUE(Text.startsWith(QStringLiteral("Verifying"))) << Text.toStdString();
    frmShow_Verify = nullptr;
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

TEST_F(Status_Bar_Window, every_panel_shows_its_text_whole_at_1280_and_1600_pixels_in_both_languages)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    for (const bool Rtl : {false, true}) {
        if (Rtl)
            Arabic();
        for (const int Width : {1280, 1600}) {
            SCOPED_TRACE(std::to_string(Width) + (Rtl ? " Arabic" : " English"));
            Fill_Every_Panel(Width);
            for (int Panel = 0; Panel < Status_Panel_Count; ++Panel) {
                const QRect R = Bar->Panel_Rect(Panel);
                EXPECT_TRUE(Bar->rect().contains(R)) << Panel << " lies outside the bar";
                EXPECT_EQ(Shown(Panel).toStdString(), Bar->Panel_Text(Panel).toStdString()) << Panel;
                if (Panel > 0) {
                    EXPECT_FALSE(R.intersects(Bar->Panel_Rect(Panel - 1))) << Panel;
                }
            }
        }
    }
}

// The panels are clicked where they are drawn, grown for their texts: two pixels inside either
// edge of a panel is that panel, in either direction.
TEST_F(Status_Bar_Window, clicks_near_a_panel_edge_act_on_the_panel_drawn_there)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    auto Report = std::make_unique<TfrmShow_Verify>();
    frmShow_Verify = Report.get();
    for (const bool Rtl : {false, true}) {
        if (Rtl)
            Arabic();
        Fill_Every_Panel(1280);
        for (const bool Left : {true, false}) {
            SCOPED_TRACE(std::string(Rtl ? "Arabic" : "English") + (Left ? ", left edge" : ", right edge"));
            Asked.clear();
            Click(Near_Edge(6, Left));
            ASSERT_EQ(Asked.size(), 1) << "the save link explains itself";
            EXPECT_TRUE(Asked[0].contains(Local_Text(QStringLiteral("Tarnelo fixes one or more issues found in the "
                                                                     "source catalog file.||The loaded file must be "
                                                                     "saved to reflect these fixes."))
                                              .section(u'|', 0, 0)));
            for (const auto &[Panel, Page] : {std::pair{4, 0}, std::pair{5, 1}, std::pair{7, 1}}) {
                Report->hide();
                Report->pg_Output->setCurrentIndex(1 - Page);
                Click(Near_Edge(Panel, Left), true);
                EXPECT_TRUE(Report->isVisible()) << Panel;
                EXPECT_EQ(Report->pg_Output->currentIndex(), Page) << Panel;
            }
        }
    }
    Report->hide();
    frmShow_Verify = nullptr;
}

// In a bar too narrow for all the texts, the counts give way first and show whole in their tip;
// the verdicts, the save link and the warnings stay whole, and no panel leaves the bar.
TEST_F(Status_Bar_Window, a_narrow_bar_shortens_the_counts_first_and_tips_them_whole)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Arabic();
    Fill_Every_Panel(800);
    const QString Counts = Bar->Panel_Text(3);
    EXPECT_TRUE(Shown(3).endsWith(QChar(0x2026))) << Shown(3).toStdString();
    EXPECT_EQ(Tip_At(Middle(3)).toStdString(), Counts.toStdString());
    for (int Panel : {4, 5, 6, 7}) {
        EXPECT_EQ(Shown(Panel).toStdString(), Bar->Panel_Text(Panel).toStdString()) << Panel;
        EXPECT_EQ(Tip_At(Middle(Panel)).toStdString(), "") << "a whole text needs no tip: " << Panel;
    }
    for (int Panel = 0; Panel < Status_Panel_Count; ++Panel) {
        EXPECT_TRUE(Bar->rect().contains(Bar->Panel_Rect(Panel))) << Panel;
        EXPECT_GE(Bar->Panel_Rect(Panel).width(), Bar->fontMetrics().horizontalAdvance(QStringLiteral("W\u2026")))
            << Panel << " keeps a place";
    }
}

// At any width the text each panel shows fits inside its frame, in the font it is drawn in: an
// Arabic letter joined to "…" takes another shape, and the shortened text is measured as drawn.
TEST_F(Status_Bar_Window, a_shortened_text_fits_its_panel_at_every_width)
{
    Load(QStringLiteral("mainwindow/menus/catalog.po"));
    Arabic();
    Fill_Every_Panel(1280);
    for (int Width = 500; Width <= 1300; Width += 3) {
        Form->resize(Width, 700);
        QCoreApplication::processEvents();
        for (int Panel = 0; Panel < Status_Panel_Count; ++Panel) {
            QFont F = Bar->font();
            F.setBold(Status_Panel_Paint(Panel, Bar->Panel_Text(Panel)).Bold);
            const QString Text = Bar->Shown_Text(Panel, F);
            EXPECT_LE(QFontMetrics(F).horizontalAdvance(Text), Bar->Panel_Rect(Panel).width() - 11)
                << Width << ", panel " << Panel << ": " << Text.toStdString();
        }
    }
}
