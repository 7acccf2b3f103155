// Test entry: an offscreen application whose program folder is a fresh temporary folder,
// so no test writes beside the real program or into the source tree.
#include "foundation/app_path.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QTemporaryDir app_folder;
    Foundation::Set_App_Path_Override(app_folder.path());
    return RUN_ALL_TESTS();
}
