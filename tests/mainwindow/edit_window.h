// A real main window with a catalog copied from a fixture into a temporary folder, for the tests of
// showing, editing and saving entries.
#pragma once
#include "common/test_support.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/file_dialog.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_state.h"
#include "mainwindow/stand_in_forms.h"
#include "mainwindow/translation_edit.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

struct Edit_Window : ::testing::Test {
    QTemporaryDir Dir;
    std::unique_ptr<Tfrm_main> Form;
    // Every message box is answered; the texts asked are kept.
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
        Connect_Entry_Editing(Form.get());
        // The option dialogs the commands show; the program block makes them in the program.
        frm_Plural_Action_Option = new Tfrm_Plural_Action_Option(Form.get());
        frm_Save_Option = new Tfrm_Save_Option(Form.get());
        frm_Batch_Copy_Option = new Tfrm_Batch_Copy_Option(Form.get());
    }
    void TearDown() override
    {
        Set_Save_File_Hook({});
        Po_List.reset();
        Form.reset(); // frees the dialogs it owns
        frm_Plural_Action_Option = nullptr;
        frm_Save_Option = nullptr;
        frm_Batch_Copy_Option = nullptr;
        Reset_Main_State();
        Boxes.reset();
    }

    // The fixture copied to the temporary folder under Name, loaded and shown.
    QString Load(const QString &Fixture, const QString &Name = QStringLiteral("catalog.po"))
    {
        const QString Path = Dir.filePath(Name);
        QFile::remove(Path);
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(Fixture), Path));
        QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner);
        Current_File = Path;
        Load_Catalog();
        EXPECT_TRUE(Po_List);
        return Path;
    }

    // Entry Index becomes current through its grid row, as a click would make it.
    static void Select(qint64 Index)
    {
        Goto_Entry(Index);
        if (Current_Index != Index)
            Select_Grid_Row(Grid_Row_Of_Entry(Index));
        ASSERT_EQ(Current_Index, Index);
    }

    // The file with the lines a save always rewrites (revision date, generator) masked.
    static QByteArray Masked(const QByteArray &Bytes)
    {
        QString S = QString::fromUtf8(Bytes);
        S.replace(QRegularExpression(QStringLiteral("\"PO-Revision-Date: [^\"]*\"")), QStringLiteral("\"PO-Revision-Date: *\""));
        S.replace(QRegularExpression(QStringLiteral("\"X-Generator: [^\"]*\"")), QStringLiteral("\"X-Generator: *\""));
        return S.toUtf8();
    }
};
