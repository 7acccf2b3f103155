// Questions in the Arabic interface name the catalog's file left to right: its slashes stay in place.
#include "edit_window.h"

#include "foundation/local_text.h"
#include "mainwindow/save_export.h"

#include <QTest>

namespace {

struct Arabic_Questions : Edit_Window {
    void SetUp() override
    {
        Edit_Window::SetUp();
        const QString Arabic = Dir.filePath(QStringLiteral("arabic.local"));
        ASSERT_TRUE(
            TestSupport::Write_Bytes(Arabic, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
        ASSERT_TRUE(Apply_Localization(Arabic));
    }
    void TearDown() override
    {
        uLocal::Reset_Local();
        Edit_Window::TearDown();
    }
};

}  // namespace

// Another program wrote the catalog: the question, at a save and at the next activation, names it.
TEST_F(Arabic_Questions, the_outside_change_questions_name_the_file_left_to_right)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    const QString Isolated = QChar(0x2066) + Path + QChar(0x2069);
    const struct Case {
        const char *When;
        std::function<void()> Ask;
    } Cases[] = {
        {"at a save", [] { Save_Catalog(); }},
        {"at the next activation", [] { frm_main->Catalog_File_Changed(); }},
    };
    for (const Case &C : Cases) {
        Po_List->Set_Modified(true);
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, TestSupport::Read_Bytes(Path) + "\n"));
        Asked.clear();
        Answer = uMsgBox::IDCANCEL;
        C.Ask();
        ASSERT_FALSE(Asked.isEmpty()) << C.When << ": no question";
        EXPECT_TRUE(Asked.last().startsWith(Isolated)) << C.When << ": " << Asked.last().toStdString();
    }
}
