// Entry of the tests of the libraries without widgets (foundation, catalog, memory): a core
// application only, so these programs link no GUI module.
#include "common/test_support.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    TestSupport::Use_Own_Home();
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return TestSupport::Run_All_Tests();
}
