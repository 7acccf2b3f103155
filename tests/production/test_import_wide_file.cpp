// A delimited file of a great many columns opens in the import window in a moment: the roles are
// guessed and written, the widths set and the grid shown in time that grows with the line.
#include "common/test_support.h"
#include "controls/zel_grid.h"
#include "production/frm_import_text.h"
#include "production/text_import.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

#include <ctime>

TEST(Import_Wide_File, a_line_of_a_hundred_thousand_fields_opens_within_seconds)
{
    constexpr int Columns = 100000;
    QByteArray Titles("Source\tTarget"), Row("Open\tOuvrir");
    for (int C = 3; C <= Columns; ++C) {
        Titles += "\tnote " + QByteArray::number(C);
        Row += "\tn" + QByteArray::number(C);
    }
    const QString Name = TestSupport::App_Folder() + QStringLiteral("wide.txt");
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, Titles + "\r\n" + Row + "\r\n"));

    Tfrm_Import_Text Form;
    Form.setAttribute(Qt::WA_ShowWithoutActivating);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    // Processor time, which a busy machine does not stretch as it does the clock's.
    const std::clock_t Start = std::clock();
    Form.Set_Import_File(Name);
    ASSERT_TRUE(Form.Load_Import_File(Name));
    QCoreApplication::processEvents();
    // Before, writing the roles measured every title for each column: minutes for this file.
    EXPECT_LT(double(std::clock() - Start) / CLOCKS_PER_SEC, 10.0);

    ASSERT_EQ(Form.g->ColCount(), Columns + 1);
    EXPECT_EQ(Form.g->Cells(Columns, 2), QStringLiteral("n%1").arg(Columns));
    const std::vector<uText_Import::TColumn_Role> Roles = Form.Column_Roles();
    EXPECT_EQ(Roles[1], uText_Import::TColumn_Role::Source);
    EXPECT_EQ(Roles[2], uText_Import::TColumn_Role::Translation);
    EXPECT_EQ(Roles[Columns], uText_Import::TColumn_Role::None);
    EXPECT_TRUE(Form.chk_Has_Header->isChecked());
    EXPECT_EQ(Form.g->ColWidths(Columns), 120);
}
