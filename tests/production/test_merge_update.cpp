// "Start update" with a real main window: the options dialog answered through the modal seam, the
// result saved beside the base catalog and opened, and the cases that must change nothing.
#include "common/test_support.h"
#include "dialogs/modal_seam.h"
#include "foundation/ui/file_dialog.h"
#include "foundation/ui/save_file_seam.h"
#include "mainwindow/window_fixture.h"
#include "production/catalog_compare.h"
#include "production/catalog_text.h"
#include "production/frm_update.h"
#include "production/merge_update.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Production_Test;
using uDialogs::TModal_Answer_Scope;

namespace {

struct Merge_Update : Window_Fixture_Base {
    QString Base_Path, Ref_Path;
    QByteArray Base_Bytes, Ref_Bytes;

    void SetUp() override
    {
        Window_Fixture_Base::SetUp();
        frm_Update = new Tfrm_Update;
        Base_Path = Load("catalog_compare/base.po", "de.po");
        Base_Bytes = TestSupport::Read_Bytes(Base_Path);
        Ref_Path = Dir.filePath("sample.pot");
        Ref_Bytes = TestSupport::Read_Bytes(TestSupport::Data_Path("catalog_compare/reference.pot"));
        TestSupport::Write_Bytes(Ref_Path, Ref_Bytes);
        Merge_Reference = std::make_unique<TPoList>();
        Merge_Reference->FileName = Ref_Path;
        ASSERT_TRUE(Merge_Reference->Load());
        Compare_Catalogs(*Po_List, *Merge_Reference);
    }
    void TearDown() override
    {
        Merge_Reference.reset();
        delete frm_Update;
        frm_Update = nullptr;
        Window_Fixture_Base::TearDown();
    }
    void Inputs_Unchanged()
    {
        EXPECT_EQ(TestSupport::Read_Bytes(Base_Path), Base_Bytes);
        EXPECT_EQ(TestSupport::Read_Bytes(Ref_Path), Ref_Bytes);
    }
};

}  // namespace

TEST_F(Merge_Update, the_result_is_saved_beside_the_base_and_opened)
{
    QString Proposed;
    bool Greyed = false;
    {
        TModal_Answer_Scope Answer([&](QDialog *) {
            Proposed = frm_Update->txt_FileName->text();
            frm_Update->chk_Update_Translation->click();
            Greyed = !frm_Update->grp_Translation->isEnabled() && !frm_Update->chk_Mark_Fuzzy->isEnabled();
            frm_Update->chk_Update_Translation->click();
            frm_Update->rb_Delete->click();
            frm_Update->bt_Update->click();
        });
        EXPECT_TRUE(Start_Update(nullptr));
    }
    EXPECT_EQ(Proposed, "de.mrg.po");
    EXPECT_TRUE(Greyed);
    EXPECT_EQ(frm_Update->Options.Obsolete_Mode, 2);
    EXPECT_TRUE(frm_Update->Options.Update_Translation);
    const QString Result = Dir.filePath("de.mrg.po");
    EXPECT_EQ(Current_File, Result);
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(Po_List->FileName, Result);
    EXPECT_FALSE(Po_List->Modified);
    EXPECT_EQ(Po_List->Count(), 9);  // header, the reference's eight messages, nothing carried over
    QString Out;
    // Checked whenever msgfmt is there, and always when the run installs it.
    if (Have_Tool("msgfmt") || TestSupport::Tools_Required()) {
        EXPECT_EQ(Run_Tool("msgfmt", {"-c", "-o", "/dev/null", Result}, &Out), 0) << Out.toStdString();
    }
    Inputs_Unchanged();
}

TEST_F(Merge_Update, cancel_and_names_of_the_inputs_change_nothing)
{
    const struct {
        const char *Name;
        QString Typed;  // empty: cancel the dialog
        bool Warned;
    } Cases[] = {
        {"cancelled", "", false},
        {"the base's own name", "de.po", true},
        {"the reference's name", "sample.pot", true},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        Asked.clear();
        TModal_Answer_Scope Answer([&](QDialog *) {
            if (C.Typed.isEmpty()) {
                frm_Update->bt_Cancel->click();
                return;
            }
            frm_Update->txt_FileName->setText(C.Typed);
            frm_Update->bt_Update->click();
        });
        EXPECT_FALSE(Start_Update(nullptr));
        EXPECT_EQ(!Asked.isEmpty(), C.Warned);
        EXPECT_EQ(Po_List->FileName, Base_Path);
        EXPECT_EQ(Merge_Reference->Count(), 9);
        Inputs_Unchanged();
    }
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(Merge_Update, an_unnamed_base_is_named_first)
{
    Po_List->FileName.clear();
    QString Suggested;
    QString Save_Answer;
    const TSave_File_Hook_Scope Save_Hook(
        [&](const QString &, const QString &, const QString &) { return Save_Answer; });
    bool Shown = false;
    {
        TModal_Answer_Scope Answer([&](QDialog *) { Shown = true; });
        EXPECT_FALSE(Start_Update(nullptr));
    }
    EXPECT_FALSE(Shown);
    const QString Named = Dir.filePath("named.po");
    Save_Answer = Named;
    {
        TModal_Answer_Scope Answer([&](QDialog *) {
            Suggested = frm_Update->txt_FileName->text();
            frm_Update->bt_Update->click();
        });
        EXPECT_TRUE(Start_Update(nullptr));
    }
    EXPECT_EQ(Suggested, "named.mrg.po");
    EXPECT_EQ(Current_File, Dir.filePath("named.mrg.po"));
}
