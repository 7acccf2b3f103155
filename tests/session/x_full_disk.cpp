// Ctrl+S onto a disk without room, typed on a real X server (xdotool), run by under_x.sh: the old
// catalog stays byte for byte, the box says why in the system's words, the catalog stays modified,
// and once there is room the next Ctrl+S writes the edit.
#include "mainwindow/edit_window.h"
#include "session/x_tools.h"

#include "common/small_disk.h"
#include "foundation/ui/frm_msg.h"

#include <QGuiApplication>
#include <QTest>

namespace {
struct X_Full_Disk : Edit_Window {
    QStringList Bodies;  // the bodies of the boxes, as they would show

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/session/under_x.sh";
        TARNELO_NEED_TOOL("xdotool");
        Edit_Window::SetUp();
        Boxes.reset();
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Asked.append(R.Text);
            Bodies.append(R.Form ? R.Form->Msg_Body : R.Text);
            return Answer;
        });
        Form->resize(1000, 700);
        ASSERT_NO_FATAL_FAILURE(X_Tools::Show_Focused(Form.get()));
    }
    static void Key(const QString &Keys) { X_Tools::Keys({Keys}, 60); }
    static QString Status() { return frm_main->StatusBar1->Panel_Text(2); }
};
}  // namespace

TEST_F(X_Full_Disk, ctrl_s_keeps_the_old_catalog_says_why_and_saves_once_there_is_room)
{
    TestSupport::TSmall_Disk Disk;
    ASSERT_TRUE(Disk.Valid());
    // A catalog smaller than Qt's write buffer, on a disk with less room than it takes.
    const QString Path = Disk.Folder() + QStringLiteral("catalog.po");
    const QByteArray Before = Basic_Catalog_With(160);
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, Before));
    Current_File = Path;
    Load_Catalog();
    ASSERT_TRUE(Po_List);
    Select(3);
    frm_main->txtMsgStr->setFocus();
    X_Tools::Type(QStringLiteral("Quitter"), 60);
    ASSERT_TRUE(QTest::qWaitFor([] { return Po_List->Modified; }, 60000));

    ASSERT_TRUE(Disk.Leave_Room(8192));
    Key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Bodies.isEmpty(); }, 60000)) << "no box";
    EXPECT_EQ(Bodies.size(), 1);
    EXPECT_TRUE(Bodies.first().contains(Disk.Full_Reason())) << Bodies.first().toStdString();
    EXPECT_TRUE(Bodies.first().contains(Path)) << Bodies.first().toStdString();
    EXPECT_EQ(TestSupport::Read_Bytes(Path), Before);
    EXPECT_EQ(Disk.Names(), QStringList{"catalog.po"}) << "no temporary file";
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(Status(), QStringLiteral("Modified"));

    Disk.Make_Room();
    Key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !Po_List->Modified; }, 60000)) << "the second Ctrl+S did not save";
    EXPECT_EQ(Bodies.size(), 1);
    EXPECT_EQ(Status(), QStringLiteral("Saved"));
    const QByteArray After = TestSupport::Read_Bytes(Path);
    EXPECT_TRUE(After.contains("msgid \"Quit\"\nmsgstr \"Quitter\"")) << After.left(2000).toStdString();
    EXPECT_EQ(After.count("msgid \"Message number "), 160);
}
