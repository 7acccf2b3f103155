// A real main window for end-to-end tests: a temporary folder, every message box answered and
// recorded, the grid set up, and fixture catalogs loaded from temporary copies.
#pragma once
#include "common/test_support.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

struct Window_Fixture_Base : ::testing::Test {
    QTemporaryDir Dir;
    std::unique_ptr<Tfrm_main> Form;
    // Every message box is answered, by the listed answers in order and then by Answer; the texts
    // asked are kept.
    QStringList Asked;
    std::deque<int> Answers;
    int Answer = uMsgBox::IDYES;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;

    void SetUp() override
    {
        Reset_Main_State();
        Set_Default_Options(Options);
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Asked.append(R.Text);
            if (Answers.empty())
                return Answer;
            const int Given = Answers.front();
            Answers.pop_front();
            return Given;
        });
        Form = std::make_unique<Tfrm_main>();
        Form->resize(1000, 700);
        Build_Grid_Columns();
        Setup_Main_Grid();
    }
    void TearDown() override
    {
        Po_List.reset();
        Form.reset();  // frees the dialogs it owns
        Reset_Main_State();
        Boxes.reset();
    }

    // A shown window has had its start-up (at its first activation) before a catalog opens in it, as
    // the program's window has: the start-up sets the grid up anew, and a check's wait lets it run.
    void Start_Up_If_Shown()
    {
        if (Form && Form->isVisible() && !Form->Start_Up_Done) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return Form->Start_Up_Done; }, 60000)) << "the window never started";
        }
    }

    // Text written to the temporary folder under Name and loaded.
    QString Load_Text(const QByteArray &Text, const QString &Name = QStringLiteral("catalog.po"))
    {
        Start_Up_If_Shown();
        const QString Path = Dir.filePath(Name);
        EXPECT_TRUE(TestSupport::Write_Bytes(Path, Text));
        Current_File = Path;
        Load_Catalog();
        EXPECT_TRUE(Po_List);
        return Path;
    }

    // The fixture copied to the temporary folder under Name, loaded and shown.
    QString Load(const QString &Fixture, const QString &Name = QStringLiteral("catalog.po"))
    {
        Start_Up_If_Shown();
        const QString Path = Dir.filePath(Name);
        QFile::remove(Path);
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(Fixture), Path));
        QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner);
        Current_File = Path;
        Load_Catalog();
        EXPECT_TRUE(Po_List);
        return Path;
    }
};
