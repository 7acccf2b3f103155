// Loading a delimited file into the grid while the program is asked to quit: a SIGTERM reaches the
// load through the events it pumps, and the load stops there instead of holding the program.
#include "common/test_support.h"
#include "controls/zel_grid.h"
#include "foundation/termination_watch.h"
#include "foundation/ui/msg_box.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

using namespace zelGrid;

TEST(Grid_Load, a_signal_quit_stops_a_long_load_and_a_later_load_reads_it_all)
{
    constexpr int Lines = 100000;
    const QString Name = TestSupport::App_Folder() + QStringLiteral("long.txt");
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, QByteArray("source text\ttranslated text\r\n").repeated(Lines)));
    TZelGrid Grid;
    QString Error;
    {
        // What the program does when the signal arrives in its main loop.
        TTermination_Watch Watch;
        QObject::connect(&Watch, &TTermination_Watch::Requested, [] { uMsgBox::Set_Boxes_Cancelled(true); });
        ::raise(SIGTERM);
        ASSERT_TRUE(QTest::qWaitFor([] { return uMsgBox::Boxes_Cancelled(); }, 60000));

        EXPECT_FALSE(Grid.Load_Delimited_File(Name, false, &Error));
        EXPECT_LT(Grid.RowCount(), Lines / 10) << "the load went on after the quit";
    }

    // The end asked is gone with the watch, and the boxes work again.
    uMsgBox::Set_Boxes_Cancelled(false);
    ASSERT_TRUE(Grid.Load_Delimited_File(Name, false, &Error)) << Error.toStdString();
    EXPECT_EQ(Grid.RowCount(), Lines + 1);
    EXPECT_EQ(Grid.Cells(2, Lines), QStringLiteral("translated text"));
}
