// A real main window with a catalog copied from a fixture into a temporary folder, for the tests of
// showing, editing and saving entries.
#pragma once
#include "foundation/ui/save_file_seam.h"
#include "window_fixture.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/file_dialog.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_state.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/translation_edit.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

struct Edit_Window : Window_Fixture_Base {
    std::optional<TSave_File_Hook_Scope> Save_Answer;  // answers the save dialogs while set

    void SetUp() override
    {
        Window_Fixture_Base::SetUp();
        Connect_Entry_Editing(Form.get());
        // The option dialogs the commands show; the program block makes them in the program.
        frm_Plural_Action_Option = new Tfrm_Plural_Action_Option(Form.get());
        frm_Save_Option = new Tfrm_Save_Option(Form.get());
        frm_Batch_Copy_Option = new Tfrm_Batch_Copy_Option(Form.get());
    }
    void TearDown() override
    {
        Window_Fixture_Base::TearDown();
        frm_Plural_Action_Option = nullptr;
        frm_Save_Option = nullptr;
        frm_Batch_Copy_Option = nullptr;
    }

    // Entry Index becomes current through its grid row, as a click would make it.
    static void Select(qint64 Index)
    {
        Goto_Entry(Index);
        if (Current_Index != Index)
            Select_Grid_Row(Grid_Row_Of_Entry(Index));
        ASSERT_EQ(Current_Index, Index);
    }

    // The basic catalog with Extra more messages before its obsolete one, about 80 bytes each.
    static QByteArray Basic_Catalog_With(int Extra)
    {
        QByteArray Text =
            TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("mainwindow/edit/basic.po")));
        QByteArray More;
        for (int I = 1; I <= Extra; ++I)
            More += "#: src/more.c:" + QByteArray::number(I) + "\nmsgid \"Message number " + QByteArray::number(I) +
                    "\"\nmsgstr \"Message numéro " + QByteArray::number(I) + "\"\n\n";
        return Text.insert(Text.indexOf("#~ msgid"), More);
    }

    // The file with the lines a save always rewrites (revision date, generator) masked.
    static QByteArray Masked(const QByteArray &Bytes)
    {
        QString S = QString::fromUtf8(Bytes);
        S.replace(QRegularExpression(QStringLiteral("\"PO-Revision-Date: [^\"]*\"")),
                  QStringLiteral("\"PO-Revision-Date: *\""));
        S.replace(QRegularExpression(QStringLiteral("\"X-Generator: [^\"]*\"")), QStringLiteral("\"X-Generator: *\""));
        return S.toUtf8();
    }
};
