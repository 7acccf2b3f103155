// A real main window with a fixture catalog loaded from a temporary copy, every message box answered
// and recorded, for the tests of keys, navigation, painting and the grid's and editors' events.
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
#include <gtest/gtest.h>

#include <memory>

struct Loaded_Window : ::testing::Test {
    QTemporaryDir Dir;
    std::unique_ptr<Tfrm_main> Form;
    QStringList Asked;
    int Answer = uMsgBox::IDYES;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;

    void SetUp() override
    {
        Reset_Main_State();
        Set_Default_Options(Options);
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Asked.append(R.Text);
            return Answer;
        });
        Form = std::make_unique<Tfrm_main>();
        Form->resize(1000, 700);
        Build_Grid_Columns();
        Setup_Main_Grid();
    }
    void TearDown() override
    {
        Po_List.reset();
        Form.reset();
        Reset_Main_State();
        Boxes.reset();
    }

    void Load(const QString &Fixture)
    {
        const QString Path = Dir.filePath(QStringLiteral("catalog.po"));
        QFile::remove(Path);
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(Fixture), Path));
        QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner);
        Current_File = Path;
        Load_Catalog();
        ASSERT_TRUE(Po_List);
    }

    static TZelGrid *G() { return frm_main->g; }
    // The entry shown in the grid's current row.
    static qint64 Row_Entry() { return Current_Row_Entry_Index(); }
    static void Select_Row(int Row) { G()->SetRow(Row); }
};
