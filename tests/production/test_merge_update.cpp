// "Start update" with a real main window: the options dialog answered through the modal seam, the
// result saved beside the base catalog and opened, and the cases that must change nothing.
#include "common/test_support.h"
#include "dialogs/frm_message_editor.h"
#include "mainwindow/long_lived_windows.h"
#include "dialogs/modal_seam.h"
#include "foundation/ui/file_dialog.h"
#include "foundation/ui/save_file_seam.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/translation_edit.h"
#include "mainwindow/window_fixture.h"
#include "memory/translation_memory.h"
#include "production/catalog_compare.h"
#include "production/catalog_text.h"
#include "production/frm_update.h"
#include "production/merge_update.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <unistd.h>

using namespace Production_Test;
using uDialogs::TModal_Answer_Scope;

namespace {

// Fixture for the update runs: the base catalog is loaded into the main window as de.po, a copy of
// the reference is written beside it as sample.pot and loaded as Merge_Reference, and the two are
// compared so that Start_Update finds paired messages.
struct Merge_Update : Window_Fixture_Base {
    QString Base_Path, Ref_Path;
    QByteArray Base_Bytes, Ref_Bytes;

    void SetUp() override
    {
        Window_Fixture_Base::SetUp();
        // A fresh options form for each test; TearDown deletes it and sets the pointer back to
        // nullptr so no later test reaches a deleted form.
        frm_Update = new Tfrm_Update;
        Base_Path = Load("catalog_compare/base.po", "de.po");
        Base_Bytes = TestSupport::Read_Bytes(Base_Path);
        Ref_Path = Dir.filePath("sample.pot");
        // The reference's bytes are kept so Inputs_Unchanged can show that an update never
        // rewrites the copy it read.
        Ref_Bytes = TestSupport::Read_Bytes(TestSupport::Data_Path("catalog_compare/reference.pot"));
        TestSupport::Write_Bytes(Ref_Path, Ref_Bytes);
        Merge_Reference = std::make_unique<TPoList>();
        Merge_Reference->FileName = Ref_Path;
        ASSERT_TRUE(Merge_Reference->Load());
        // Pairing must happen before any Start_Update call, because the update is built from the
        // comparison's result.
        Compare_Catalogs(*Po_List, *Merge_Reference);
    }
    void TearDown() override
    {
        Merge_Reference.reset();
        delete frm_Update;
        frm_Update = nullptr;
        Window_Fixture_Base::TearDown();
    }
    // Both inputs are compared byte for byte with what SetUp read, so any write to the base or the
    // reference fails the test.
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
        // Runs while the options dialog is modal: it records the proposed name, turns Update
        // translation off to see the translation group and fuzzy box greyed, turns it back on,
        // chooses delete for obsolete messages and presses Update.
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
    // The delete choice clicked above is expected to be stored as mode 2.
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
        // msgfmt -c checks the saved result as a catalog and writes its output to /dev/null; its
        // messages are printed if the check fails.
        EXPECT_EQ(Run_Tool("msgfmt", {"-c", "-o", "/dev/null", Result}, &Out), 0) << Out.toStdString();
    }
    Inputs_Unchanged();
}

TEST_F(Merge_Update, cancel_and_names_of_the_inputs_change_nothing)
{
    // Each case types a name into the dialog, or cancels when Typed is empty; Warned says whether
    // a question must be asked.
    const struct {
        const char *Name;
        QString Typed;  // empty: cancel the dialog
        bool Warned;
    } Cases[] = {
        {"cancelled", "", false},
        {"the base's own name", "de.po", true},
        {"the reference's name", "sample.pot", true},
        {"a symbolic link to the reference", "link.pot", true},
        {"a hard link to the base", "hard.po", true},
        {"the open memory", "memory.po", true},
    };
    // A symbolic link to the reference and a hard link to the base give other names for the same
    // files, so a check of names alone would let the update overwrite an input.
    ASSERT_TRUE(QFile::link(Ref_Path, Dir.filePath("link.pot")));
    ASSERT_EQ(::link(QFile::encodeName(Base_Path).constData(), QFile::encodeName(Dir.filePath("hard.po")).constData()),
              0);
    const QString Memory = Dir.filePath("memory.po");
    const QByteArray Memory_Bytes = "msgid \"\"\nmsgstr \"\"\n\nmsgid \"Save\"\nmsgstr \"Speichern\"\n";
    ASSERT_TRUE(TestSupport::Write_Bytes(Memory, Memory_Bytes));
    // The translation memory is loaded from a file in the same folder, making it one more file the
    // update must not replace.
    ASSERT_TRUE(Load_TM(Memory));
    // The destructor drops the loaded memory when the test ends, even when an assertion returns
    // early.
    const struct Forget_Memory {
        ~Forget_Memory() { TM_Catalog.reset(); }
    } Forget;
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        // Cleared for each case so only that case's questions are counted.
        Asked.clear();
        TModal_Answer_Scope Answer([&](QDialog *) {
            if (C.Typed.isEmpty()) {
                frm_Update->bt_Cancel->click();
                return;
            }
            frm_Update->txt_FileName->setText(C.Typed);
            frm_Update->bt_Update->click();
        });
        // In every case the update fails, the base stays open under its own name and the reference
        // keeps its nine entries.
        EXPECT_FALSE(Start_Update(nullptr));
        EXPECT_EQ(!Asked.isEmpty(), C.Warned);
        EXPECT_EQ(Po_List->FileName, Base_Path);
        EXPECT_EQ(Merge_Reference->Count(), 9);
        Inputs_Unchanged();
        EXPECT_EQ(TestSupport::Read_Bytes(Memory), Memory_Bytes);
    }
    // Five files: de.po, sample.pot, link.pot, hard.po and memory.po, so no case left a result
    // behind.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 5);
}

TEST_F(Merge_Update, an_unnamed_base_is_named_first)
{
    // With no name, the base must be named through the save dialog first; the hook returns an
    // empty answer, so saving is cancelled and the options dialog never opens.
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
    // Now the hook names the base named.po, and the proposed result is derived from that name.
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

// The open catalog is settled before the update is built from it: text typed in the message editor
// is asked about and the base's save question answered first, so what the user applies and saves
// is in the result too, and Cancel in either question writes nothing.
TEST_F(Merge_Update, the_base_is_settled_before_the_update_is_built_from_it)
{
    // Connected so that Ctrl+D opens the message editor and typed text reaches the current
    // message.
    Connect_Entry_Editing(Form.get());
    Connect_Menu_Commands(Form.get());
    frm_Message_Editor = new Tfrm_Message_Editor();
    Form->show();
    const QString Result = Dir.filePath("de.mrg.po");
    // Whenever the options dialog shows, it is answered with Update; the cases differ only in the
    // questions asked before it.
    const TModal_Answer_Scope Options([&](QDialog *) { frm_Update->bt_Update->click(); });
    const struct Case {
        const char *Name;
        bool Typed;  // in the message editor; else typed in the main window's editor
        int Answer;
    } Cases[] = {
        {"typed in the message editor, cancelled", true, uMsgBox::IDCANCEL},
        {"typed in the main window, cancelled", false, uMsgBox::IDCANCEL},
        {"typed in the message editor, applied and saved", true, uMsgBox::IDYES},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        QFile::remove(Result);
        // Reloaded and paired again for each case, because the applied and saved case writes the
        // base.
        Load("catalog_compare/base.po", "de.po");
        Compare_Catalogs(*Po_List, *Merge_Reference);
        // The main window must be active for the key clicks below to reach it.
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        // "Open file", identical in the reference: the result takes its translation.
        Goto_Entry(1);
        // Falls back to selecting the grid row when Goto_Entry leaves another message current.
        if (Current_Index != 1)
            Select_Grid_Row(Grid_Row_Of_Entry(1));
        ASSERT_EQ(Current_Index, 1);
        QWindow *Typing = Form->windowHandle();
        if (C.Typed) {
            // Ctrl+D opens the message editor for the current message.
            QTest::keyClick(Form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_Message_Editor));
            frm_Message_Editor->txt_Msg->setFocus();
            Typing = frm_Message_Editor->windowHandle();
        } else {
            Form->txtMsgStr->setFocus();
        }
        // Ctrl+A selects the editor's text so "Neu" replaces it instead of being added to it.
        if (C.Typed)
            QTest::keyClick(Typing, Qt::Key_A, Qt::ControlModifier);
        for (const char Ch : {'N', 'e', 'u'})
            QTest::keyClick(Typing, Ch);
        Asked.clear();
        // The answer given to each question shown while the update starts.
        Answer = C.Answer;
        EXPECT_EQ(Start_Update(nullptr), C.Answer == uMsgBox::IDYES);
        ASSERT_FALSE(Asked.isEmpty());
        // Text in the message editor is asked about first; text in the main window's editor leads
        // straight to the base's save question.
        EXPECT_EQ(Asked.first(), C.Typed ? QStringLiteral("Apply changes?")
                                         : QStringLiteral("Do you want to save the changes to:|") + Base_Path);
        if (C.Answer == uMsgBox::IDCANCEL) {
            EXPECT_FALSE(QFile::exists(Result));
            EXPECT_EQ(Po_List->FileName, Base_Path);
            EXPECT_EQ(TestSupport::Read_Bytes(Base_Path), Base_Bytes);
            EXPECT_EQ(Merge_Reference->Count(), 9);
        } else {
            // Yes answers both questions, applying the text and then saving the base, so "Neu"
            // reaches the saved base and the result.
            EXPECT_EQ(Asked.size(), 2);
            EXPECT_EQ(Current_File, Result);
            EXPECT_TRUE(TestSupport::Read_Bytes(Base_Path).contains("msgid \"Open file\"\nmsgstr \"Neu\""));
            const QByteArray Merged = TestSupport::Read_Bytes(Result);
            EXPECT_TRUE(Merged.contains("msgid \"Open file\"\nmsgstr \"Neu\"")) << Merged.constData();
        }
        // Hidden so the next case opens the editor again with Ctrl+D.
        frm_Message_Editor->hide();
    }
    delete frm_Message_Editor;
    frm_Message_Editor = nullptr;
}
