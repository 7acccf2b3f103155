// Entry of the gallery: an offscreen application on one 1600x1000 screen (the size the windows were
// judged on), each test with a fresh temporary program folder and home.
#include "common/window_state.h"
#include "common/test_support.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    TestSupport::Use_Own_Home();
    QTemporaryDir Config_Dir;
    const QByteArray Platform = qgetenv("QT_QPA_PLATFORM");
    if (Platform.isEmpty() || Platform == "offscreen") {
        const QString Config = Config_Dir.filePath(QStringLiteral("screen.json"));
        TestSupport::Write_Bytes(Config, R"({"screens": [{"name": "gallery", "x": 0, "y": 0, "width": 1600,
            "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + Config.toUtf8());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const TestSupport::TModal_Watch Unanswered(std::chrono::seconds(15));
    TestSupport::Reset_Window_State_For_Each_Test();
    return TestSupport::Run_All_Tests();
}
