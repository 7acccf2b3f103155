// Entry of the window tests: an offscreen application, each test with a fresh temporary program
// folder and home, and no modal window left waiting for a person.
#include "common/window_state.h"
#include "common/test_support.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    TestSupport::Use_Own_Home();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const TestSupport::TModal_Watch Unanswered(std::chrono::seconds(15));
    TestSupport::Reset_Window_State_For_Each_Test();
    return TestSupport::Run_All_Tests();
}
