// The test main itself: each test starts as if it ran alone in its own process, whatever the tests
// before it left behind, and a window that waits for a person fails its test instead of holding it.
#include "common/window_state.h"
#include "common/test_support.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/qt_translations.h"
#include "foundation/ui/input_hold.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/window_keys.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace {
// The folders the first test below used, for the second to compare with.
QString Used_Program_Folder, Used_Home;

// Leaves behind what a test may leave: files in its program folder and home, Qt's own settings,
// changed options and language, Qt's texts in Arabic, an active application, a wait cursor and a
// key just typed. The next test must see none of it (when the program runs whole).
TEST(Fresh_State, a_test_leaves_its_state_behind)
{
    Used_Program_Folder = TestSupport::App_Folder();
    Used_Home = qEnvironmentVariable("HOME");
    ASSERT_TRUE(TestSupport::Write_Bytes(Used_Program_Folder + QStringLiteral("user/recent_files.txt"), "/a.po\n"));
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).setValue(QStringLiteral("FileDialog/sidebarWidth"), 7);
    Options.Translator.Name = QStringLiteral("Left over");
    ASSERT_TRUE(TestSupport::Install_Language_List());
    Lang_List.Load();
    ASSERT_TRUE(Apply_Qt_Translations(QStringLiteral("Arabic")));
    Localization.Is_Rtl = true;
    QCoreApplication::setApplicationName(QStringLiteral("Tarnelo"));
    // A window shown makes the application active for good; a busy command left its cursor.
    QWidget Window;
    Window.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 60000));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A key typed: a question of the next test would wait for the typing to pause.
    uCommon::Install_Window_Keys();
    QTest::keyClick(Window.windowHandle(), Qt::Key_A);
    ASSERT_GT(uCommon::Keyboard_Rest_Left(uCommon::Input_Timing().Typing_Pause_Ms), 0);
}

TEST(Fresh_State, the_next_test_finds_none_of_it)
{
    const QString Home = qEnvironmentVariable("HOME");
    EXPECT_NE(TestSupport::App_Folder().toStdString(), Used_Program_Folder.toStdString());
    EXPECT_NE(Home.toStdString(), Used_Home.toStdString());
    for (const QString &Folder : {TestSupport::App_Folder(), Home + QStringLiteral("/.config")})
        EXPECT_TRUE(QDir(Folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            << Folder.toStdString() << " is not empty";
    EXPECT_TRUE(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).allKeys().isEmpty());
    EXPECT_TRUE(QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName())
                    .absolutePath()
                    .startsWith(Home));
    EXPECT_TRUE(Options.Translator.Name.isEmpty());
    EXPECT_FALSE(Localization.Is_Rtl);
    EXPECT_NE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION").toStdString(), "RTL");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_NE(QCoreApplication::applicationName().toStdString(), "Tarnelo");
    EXPECT_EQ(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(uCommon::Keyboard_Rest_Left(uCommon::Input_Timing().Typing_Pause_Ms), 0);
}

// Each kind of window that waits for a person, left unanswered, fails the running test within
// seconds, named by its title and text, and is closed so the test goes on.
TEST(Modal_Watch, an_unanswered_window_fails_the_test_with_its_name_and_is_closed)
{
    const TestSupport::TModal_Watch Quick(std::chrono::milliseconds(300));
    const struct Case {
        const char *Kind;
        std::function<void()> Wait;
        const char *Named;
    } Cases[] = {
        {"the program's question",
         [] { EXPECT_EQ(uMsgBox::Ask_Yes_No(QStringLiteral("Nobody answers this"), QStringLiteral("Lost question")),
                        uMsgBox::IDNO); },
         "\"Lost question\" (Nobody answers this)"},
        {"a box of Qt's",
         [] {
             QMessageBox Box(QMessageBox::Question, QStringLiteral("Lost box"), QStringLiteral("Still waiting"));
             Box.exec();
         },
         "\"Lost box\" (Still waiting"},
        {"a pop-up menu",
         [] {
             QMenu Menu;
             Menu.addAction(QStringLiteral("Forgotten item"));
             Menu.exec(QPoint(10, 10));
         },
         "(Forgotten item)"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Kind);
        QElapsedTimer Clock;
        Clock.start();
        EXPECT_NONFATAL_FAILURE(C.Wait(), C.Named);
        EXPECT_LT(Clock.elapsed(), 10000);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}
}
