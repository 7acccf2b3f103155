// Escape closes every window that stands beside the main window, as it closes every dialog, and never
// the main window: the key goes through the shown window, as the user's keyboard sends it.
#include "common/arabic_switch.h"
#include "common/test_support.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "opening_windows.h"
#include "program_run.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

struct Tool_Window_Escape : ::testing::Test {
    QTemporaryDir Dir;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;

    void SetUp() override
    {
        uLocal::Reset_Local();
        ASSERT_TRUE(TestSupport::Save_Fresh_Options());
        // The suggestions offer to load a memory: not now.
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>(
            [](const uMsgBox::TMsg_Request &) { return uMsgBox::IDNO; });
    }
    void TearDown() override
    {
        Boxes.reset();
        uLocal::Reset_Local();
    }
};

}  // namespace

// Every window of the program's table that stays open beside the main window, whatever kind of
// window it is: no window asks for the rule, its making keeps it. Escape in the main window never
// ends the program.
TEST_F(Tool_Window_Escape, escape_sent_to_the_shown_window_closes_every_window_beside_the_main_one)
{
    const QString Po = TestSupport::Copy_Gallery_Catalog(Dir.path(), QStringLiteral("escape.po"));
    // The memory manager opens the memory chosen in its file dialog, the update compares with the
    // reference catalog chosen in its.
    QString Chosen;
    const auto Copy = [&](const char *Fixture) {
        Chosen = Dir.filePath(QLatin1String(Fixture).mid(8));
        QFile::remove(Chosen);
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QLatin1String(Fixture)), Chosen));
        QFile::setPermissions(Chosen, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    const uCommon::TOpen_File_Hook_Scope Files(
        [&Chosen](const QString &, const QString &, const QString &) { return Chosen; });

    int Result = -1;
    int Closed = 0;
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        ASSERT_TRUE(Po_List);
        for (const TLong_Lived_Window *Row : Opening::Beside_Rows()) {
            SCOPED_TRACE(Row->Name);
            Copy(qstrcmp(Row->Name, "update") == 0 ? "gallery/gallery_ref.po" : "gallery/tm_es.po");
            Opening::Open(*Row);
            QWidget *W = Row->Form();
            ASSERT_TRUE(W);
            ASSERT_TRUE(QTest::qWaitFor([W] { return W->isVisible(); }, 10000)) << "the window did not show";
            // A window opened through another: only the window itself is left open.
            for (QWidget *Other : QApplication::topLevelWidgets())
                if (Other != W && Other != frm_main && Other->isVisible())
                    Other->hide();
            W->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(W));
            QTest::keyClick(W->windowHandle(), Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([W] { return !W->isVisible(); }, 5000)) << "Escape left the window open";
            Closed += !W->isVisible();
            W->hide();
        }
        frm_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
        frm_main->g->setFocus();
        QTest::keyClick(frm_main->windowHandle(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(frm_main->isVisible()) << "Escape closed the main window";
    }));
    EXPECT_GE(Closed, 20) << "the table's windows beside the main window";
}
