// Entry of the gallery: an offscreen application on one 1600x1000 screen (the size the windows were
// judged on), or the size TARNELO_GALLERY_SCREEN names ("1280x800"), each test with a fresh
// temporary program folder and home.
#include "common/window_state.h"
#include "common/test_support.h"

#include <QApplication>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    TestSupport::Use_Own_Home();
    QTemporaryDir Config_Dir;
    const QByteArray Platform = qgetenv("QT_QPA_PLATFORM");
    if (Platform.isEmpty() || Platform == "offscreen") {
        QSize Screen(1600, 1000);
        if (const QStringList Size = qEnvironmentVariable("TARNELO_GALLERY_SCREEN").split(u'x'); Size.size() == 2)
            Screen = QSize(Size[0].toInt(), Size[1].toInt());
        const QString Config = Config_Dir.filePath(QStringLiteral("screen.json"));
        TestSupport::Write_Bytes(Config, QStringLiteral(R"({"screens": [{"name": "gallery", "x": 0, "y": 0, "width": %1,
            "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                             .arg(Screen.width())
                                             .arg(Screen.height())
                                             .toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + Config.toUtf8());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const TestSupport::TModal_Watch Unanswered(std::chrono::seconds(15));
    TestSupport::Reset_Window_State_For_Each_Test();
    return TestSupport::Run_All_Tests();
}
