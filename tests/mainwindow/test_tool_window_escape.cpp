// Escape closes the tool windows that stand beside the main window, as it closes every dialog: the
// key goes through the shown window, as the user's keyboard sends it.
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

struct Tool_Window_Escape : ::testing::TestWithParam<const char *> {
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

TEST_P(Tool_Window_Escape, escape_sent_to_the_shown_window_closes_it)
{
    const TLong_Lived_Window *Row = Long_Lived_Window(GetParam());
    ASSERT_TRUE(Row);
    const QString Po = TestSupport::Copy_Gallery_Catalog(Dir.path(), QStringLiteral("escape.po"));
    // The memory manager opens the memory chosen in its file dialog, the update compares with the
    // reference catalog chosen in its.
    const QString Chosen = Dir.filePath(QStringLiteral("chosen.po"));
    ASSERT_TRUE(QFile::copy(
        TestSupport::Data_Path(qstrcmp(Row->Name, "update") == 0 ? QStringLiteral("gallery/gallery_ref.po")
                                                                  : QStringLiteral("gallery/tm_es.po")),
        Chosen));
    QFile::setPermissions(Chosen, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const uCommon::TOpen_File_Hook_Scope Files(
        [Chosen](const QString &, const QString &, const QString &) { return Chosen; });

    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        ASSERT_TRUE(Po_List);
        Opening::Open(*Row);
        QWidget *W = Row->Form();
        ASSERT_TRUE(W);
        ASSERT_TRUE(QTest::qWaitFor([W] { return W->isVisible(); }, 10000)) << "the window did not show";
        ASSERT_TRUE(W->windowHandle());
        QTest::keyClick(W->windowHandle(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([W] { return !W->isVisible(); }, 5000)) << "Escape left the window open";
        W->hide();
    }));
}

INSTANTIATE_TEST_SUITE_P(Windows, Tool_Window_Escape,
                         ::testing::Values("xgettext_manager", "project_manager", "suggestions", "find_in_files",
                                           "recent_files", "update", "tm_manager"));
