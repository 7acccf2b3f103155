// The small option dialogs answered through the modal seam: what each shows when it opens, which
// choices depend on others, and what OK and Cancel leave for the caller.
#include "dialogs/frm_option_dialogs.h"
#include "dialogs/modal_seam.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using uDialogs::TModal_Answer_Scope;

TEST(Plural_Action_Option, the_boxes_follow_the_choices_and_only_ok_accepts)
{
    Tfrm_Plural_Action_Option F;
    // Setting Accepted first means the later checks prove that each showing resets it, rather than
    // passing on a value that was already there.
    F.Accepted = true;  // left from an earlier showing
    bool Disabled_At_Start = false, Adjust_Waits = false;
    {
        // The answer runs while the dialog is modal, so it records the enabled states into locals,
        // and they are checked only after the scope ends.
        TModal_Answer_Scope Answer([&](QDialog *) {
            Disabled_At_Start = !F.chk_Modify_Plural_count->isEnabled() && !F.chk_Adjust_Plural_Entries->isEnabled();
            F.rb_Add->click();
            // Choosing rb_Add enables the count box, but the adjust box stays disabled until the
            // count box is checked on the next line.
            Adjust_Waits = F.chk_Modify_Plural_count->isEnabled() && !F.chk_Adjust_Plural_Entries->isEnabled();
            F.chk_Modify_Plural_count->click();
            F.chk_Adjust_Plural_Entries->click();
            F.bt_Ok->click();
        });
        EXPECT_EQ(F.ShowModal(), QDialog::Accepted);
    }
    EXPECT_TRUE(Disabled_At_Start);
    EXPECT_TRUE(Adjust_Waits);
    EXPECT_TRUE(F.Accepted);
    // rb_Cancel is unchecked, so the rb_Add choice is still there after OK.
    EXPECT_FALSE(F.rb_Cancel->isChecked());
    EXPECT_TRUE(F.chk_Adjust_Plural_Entries->isChecked());
    EXPECT_FALSE(F.isVisible());

    // Closed without OK: not accepted, whatever was chosen.
    TModal_Answer_Scope Answer([&](QDialog *) { F.bt_Cancel->click(); });
    F.ShowModal();
    // Accepted was true after the OK showing, so false here means Cancel resets it.
    EXPECT_FALSE(F.Accepted);
    // Closing the window with neither button must also leave Accepted false.
    TModal_Answer_Scope Closed([&](QDialog *D) { D->close(); });
    F.ShowModal();
    EXPECT_FALSE(F.Accepted);
}

TEST(Save_Option, opens_from_the_record_and_ok_writes_the_choices_back)
{
    Tfrm_Save_Option F;
    // The dialog reads this record when it opens, and the next answer checks which radio buttons
    // that reading selected.
    F.Options = TSave_Text_Option{2, 1, 1};
    bool Layout_Off = false, Layout_On = false, Shown_Right = false;
    {
        TModal_Answer_Scope Answer([&](QDialog *) {
            Shown_Right = F.rb_Translated->isChecked() && F.rb_Ordered->isChecked() && F.rb_File_Type_Text->isChecked();
            // The layout panel starts disabled for the opening content choice and becomes enabled
            // once rb_Both is clicked.
            Layout_Off = !F.pnl_Layout_Host->isEnabled();
            F.rb_Both->click();
            Layout_On = F.pnl_Layout_Host->isEnabled();
            F.rb_Tabed->click();
            F.bt_Ok->click();
        });
        F.ShowModal();
    }
    EXPECT_TRUE(Shown_Right);
    EXPECT_TRUE(Layout_Off);
    EXPECT_TRUE(Layout_On);
    EXPECT_TRUE(F.Accepted);
    // On OK the clicked rb_Both and rb_Tabed are written into Options as Content 2 and Layout 0.
    EXPECT_EQ(F.Options.File_Type, 2);
    EXPECT_EQ(F.Options.Content, 2);
    EXPECT_EQ(F.Options.Layout, 0);

    // Cancel keeps the record and reports no acceptance.
    F.Options = TSave_Text_Option{2, 0, 1};
    TModal_Answer_Scope Answer([&](QDialog *) {
        F.rb_Both->click();
        F.bt_Cancel->click();
    });
    F.ShowModal();
    EXPECT_FALSE(F.Accepted);
    // Content is still 0 even though rb_Both was clicked, so Cancel writes nothing back to the
    // record.
    EXPECT_EQ(F.Options.Content, 0);
}

TEST(Batch_Copy_Option, cancel_accepts_nothing_and_ok_keeps_the_choices)
{
    Tfrm_Batch_Copy_Option F;
    // These defaults hold on a new dialog before any showing.
    EXPECT_TRUE(F.rb_Untranslated_Only->isChecked());
    EXPECT_TRUE(F.chk_Fuzzy->isChecked());
    {
        TModal_Answer_Scope Answer([&](QDialog *) { F.bt_Cancel->click(); });
        F.ShowModal();
        EXPECT_FALSE(F.Accepted);
    }
    TModal_Answer_Scope Answer([&](QDialog *) {
        F.rb_All->click();
        F.chk_Fuzzy->click();
        F.bt_Ok->click();
    });
    F.ShowModal();
    EXPECT_TRUE(F.Accepted);
    // After OK, the choices stay in the widgets for the caller to read.
    EXPECT_FALSE(F.rb_Untranslated_Only->isChecked());
    EXPECT_FALSE(F.chk_Fuzzy->isChecked());
}
