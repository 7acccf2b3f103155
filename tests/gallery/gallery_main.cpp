// Entry of the gallery: an offscreen application on one 1600x1000 screen (the size the windows were
// judged on), the program folder a fresh temporary folder.
#include "common/test_support.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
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
    return TestSupport::Run_All_Tests();
}
