// The about box opened by its Help command: the program's name, version and date, the translators
// of the loaded interface, both interface directions, and where it opens.
#include "build_info.h"
#include "dialogs/about_info.h"
#include "dialogs/frm_about.h"
#include "foundation/app_path.h"
#include "foundation/text_utils.h"
#include "mainwindow/menu_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Fixture that adds the about box, built on the main window form once the base setup has made it.
struct About_Box : Menu_Window {
    void SetUp() override
    {
        Menu_Window::SetUp();
        frm_About = new Tfrm_About(Form.get());
    }
    void TearDown() override
    {
        // Localization is reset with an empty path before the base teardown runs, because the test
        // below switches the interface to Arabic.
        u_Localize::Apply_Localization(QString());
        Menu_Window::TearDown();
        frm_About = nullptr;
    }
};
}  // namespace

TEST_F(About_Box, opens_from_help_in_english_and_in_arabic)
{
    Form->mnu_About->trigger();
    ASSERT_TRUE(frm_About->isVisible());
    EXPECT_EQ(frm_About->lbl_App_Name->text(), QStringLiteral("Tarnelo"));
    EXPECT_EQ(frm_About->lbl_Version->text(), QStringLiteral("Version ") + QStringLiteral(TARNELO_VERSION));
    EXPECT_EQ(frm_About->lbl_Editor->text(), QStringLiteral("Translation Editor"));
    EXPECT_EQ(frm_About->layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(frm_About->lbl_Date->alignment() & Qt::AlignRight);
    EXPECT_FALSE(frm_About->lbl_Date->text().isEmpty());
    EXPECT_TRUE(frm_About->lbl_Translators->isHidden());  // the placeholder translator
    EXPECT_TRUE(Asked.isEmpty());
    frm_About->bt_Ok->click();
    EXPECT_FALSE(frm_About->isVisible());

    // The local language files are extracted first; the Arabic one is then loaded from the langs
    // folder under the program's path.
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(
        u_Localize::Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    Form->mnu_About->trigger();
    ASSERT_TRUE(frm_About->isVisible());
    EXPECT_EQ(frm_About->layoutDirection(), Qt::RightToLeft);
    EXPECT_NE(frm_About->lbl_Editor->text(), QStringLiteral("Translation Editor"));
    EXPECT_FALSE(frm_About->lbl_Version->text().startsWith(QStringLiteral("Version")));
    // Under right to left the date label aligns left, yet keeps its own left-to-right direction so
    // the date's numbers stay in their order.
    EXPECT_TRUE(frm_About->lbl_Date->alignment() & Qt::AlignLeft);
    EXPECT_EQ(frm_About->lbl_Date->layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(frm_About->lbl_Translators->isHidden());
    EXPECT_EQ(frm_About->txt_Translators->toPlainText(),
              QStringLiteral("   Tarnelo Arabic team      arabic@tarnelo.example"));
    QTest::keyClick(frm_About->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(frm_About->isVisible());
}

TEST(About_Info, opens_beside_the_main_window_and_inside_the_screen)
{
    const QSize Box(344, 244), Screen(1920, 1080);
    struct Case {
        const char *Name;
        QRect Main;
        bool Rtl;
        QPoint Expected;
    } Cases[] = {
        {"beside the main window", QRect(100, 50, 800, 600), false, QPoint(100 + 172, 150)},
        {"right to left near the screen's right edge", QRect(100, 50, 800, 600), true, QPoint(1920 - 516, 150)},
        {"off the left edge", QRect(-400, 50, 800, 600), false, QPoint(0, 150)},
        {"past the right edge", QRect(1800, 50, 800, 600), false, QPoint(1920 - 344 - 30, 150)},
        {"main window near the bottom", QRect(100, 900, 800, 600), false, QPoint(272, 1080 - 244 - 30)},
    };
    // With a 344 by 244 box on a 1920 by 1080 screen the expected points are: x is the main
    // window's left plus 172, half the box width, and y its top plus 100. Right to left gives 1920
    // - 516, that is 344 + 172 in from the right edge. Off the left edge x becomes 0. Past the
    // right edge x is 1920 - 344 - 30 = 1546. Near the bottom y is 1080 - 244 - 30 = 806.
    for (const Case &C : Cases)
        EXPECT_EQ(uAbout::About_Position(C.Main, Box, Screen, C.Rtl), C.Expected) << C.Name;
}

TEST(About_Info, date_and_translator_lines)
{
    // The date is year, month and day, split by two blanks and without zero padding, so 7 March
    // 2026 gives "2026  3  7".
    EXPECT_EQ(uAbout::Build_Date_Text(QelUtil::To_Date_Time(QDateTime(QDate(2026, 3, 7), QTime(0, 0)))),
              QStringLiteral("2026  3  7"));
    EXPECT_TRUE(uAbout::Translator_Lines({}).isEmpty());
    // The placeholder name "translator name" yields no lines, the same as an empty list.
    EXPECT_TRUE(uAbout::Translator_Lines({{QStringLiteral("translator name"), QStringLiteral("a@b")}}).isEmpty());
    // Each line is three blanks, the name, six blanks and the address; an empty address still
    // keeps its six blanks.
    EXPECT_EQ(
        uAbout::Translator_Lines({{QStringLiteral("Ana"), QStringLiteral("ana@x")}, {QStringLiteral("Bo"), QString()}}),
        (QStringList{QStringLiteral("   Ana      ana@x"), QStringLiteral("   Bo      ")}));
}
