// In an Arabic start the file dialogs name their file types in Arabic, and the plural-action dialog
// offers its choices in Arabic: no English is left in an Arabic window.
#include "common/arabic_switch.h"
#include "common/test_support.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "foundation/ui/save_file_seam.h"
#include "opening_windows.h"
#include "program_run.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The file type names of a Qt filter ("Name (*.po);;All (*)").
QStringList Type_Names(const QString &Filter)
{
    // Each item of the filter split at ";;" gives one name: the text before its last '(' trimmed,
    // or the whole item when it has none, so "Catalogs (*.po);;All (*)" gives "Catalogs" and
    // "All".
    QStringList Names;
    for (const QString &Item : Filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        // The last '(' is taken so that only the pattern group is cut, and a name with parentheses
        // of its own keeps them: "Text (UTF-8) (*.txt)" gives "Text (UTF-8)".
        const qsizetype Open = Item.lastIndexOf(u'(');
        Names << (Open >= 0 ? Item.left(Open) : Item).trimmed();
    }
    return Names;
}

using TestSupport::Has_Arabic;

// A command that shows a file dialog, run in the started program.
struct TDialog_Case {
    const char *Name;
    std::function<void()> Run;
};

void Click(QAbstractButton *B)
{
    // The button's window is shown before the click, so the click lands on a visible widget.
    B->window()->show();
    QTest::mouseClick(B, Qt::LeftButton);
}

// Each case has to bring up at least one open or save dialog, or the test fails it; the xgettext
// manager and template editor cases open their long-lived window before they press its button or
// menu item.
const TDialog_Case Dialog_Cases[] = {
    {"File > Open", [] { frm_main->mnu_Open->trigger(); }},
    {"File > Save As", [] { frm_main->mnu_Save_As->trigger(); }},
    {"Update and Merge, the catalog", [] { Click(frm_Merg_Select_File->bt_Browes_Base_File); }},
    {"Update and Merge, the reference", [] { Click(frm_Merg_Select_File->bt_Browes_Ref_File); }},
    {"the update's reference file", [] { frm_main->mnu_Compare->trigger(); }},
    {"New from File, the document", [] { Click(frm_New_Catalog->bt_Brows); }},
    {"New from File, the new catalog", [] { Click(frm_New_Catalog->bt_Brows_Save); }},
    {"xgettext manager, the file list",
     [] {
         Opening::Open(*Long_Lived_Window("xgettext_manager"));
         Click(frm_GetText_Manager->bt_Brows_File_List);
     }},
    {"xgettext manager, the template",
     [] {
         Opening::Open(*Long_Lived_Window("xgettext_manager"));
         Click(frm_GetText_Manager->bt_Brows);
     }},
    {"xgettext manager, open a command",
     [] {
         Opening::Open(*Long_Lived_Window("xgettext_manager"));
         frm_GetText_Manager->mnu_Open_Command->trigger();
     }},
    {"template export",
     [] {
         Opening::Open(*Long_Lived_Window("template_editor"));
         Click(frm_Array_Generate->bt_Generate);
     }},
};

struct Arabic_Start : ::testing::Test {
    QTemporaryDir Dir;
    // While it lives, every message box is answered with Cancel; it is made in SetUp and dropped
    // in TearDown before the language is reset.
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;

    void SetUp() override
    {
        // The language is reset both here and in TearDown, so that no test starts in the language
        // another test left.
        uLocal::Reset_Local();
        ASSERT_TRUE(TestSupport::Save_Fresh_Options());
        // The options that were just saved fresh are read back, then changed and saved, so the
        // started program reads them with no intro and with the Arabic language file under the
        // app's langs folder.
        uOptions::TOptions Start;
        Start.FileName = uOptions::Options_File_Name();
        ASSERT_TRUE(Load_Options(Start));
        ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
        Start.Show_Intro = false;
        Start.Language_File = Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local");
        ASSERT_TRUE(Save_Options(Start));
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>(
            [](const uMsgBox::TMsg_Request &) { return uMsgBox::IDCANCEL; });
    }
    void TearDown() override
    {
        Boxes.reset();
        uLocal::Reset_Local();
    }
    // Runs Script in the program started in Arabic with the gallery's catalog.
    void Run(const std::function<void()> &Script)
    {
        int Result = -1;
        const QString Po = TestSupport::Copy_Gallery_Catalog(Dir.path(), QStringLiteral("arabic.po"));
        // Inside the script, all the program's windows are live; the test's asserts in there end
        // only the script.
        ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
            ASSERT_TRUE(Localization.Is_Rtl) << "the program did not start in Arabic";
            Script();
            // Every window but the main one that the script left showing is hidden before the run
            // ends.
            for (QWidget *W : QApplication::topLevelWidgets())
                if (W != frm_main && W->isVisible())
                    W->hide();
        }));
    }
};

}  // namespace

TEST_F(Arabic_Start, every_file_dialog_names_its_file_types_in_arabic)
{
    Run([] {
        for (const TDialog_Case &C : Dialog_Cases) {
            QStringList Filters;
            {
                // Both hooks record the filter and return an empty name, so each dialog ends with
                // no file chosen; the hooks end with this block, before the filters are checked.
                const uCommon::TOpen_File_Hook_Scope Open(
                    [&](const QString &, const QString &, const QString &Filter) {
                        Filters << Filter;
                        return QString();
                    });
                const TSave_File_Hook_Scope Save([&](const QString &, const QString &, const QString &Filter) {
                    Filters << Filter;
                    return QString();
                });
                C.Run();
            }
            ASSERT_FALSE(Filters.isEmpty()) << C.Name << ": no file dialog came";
            // An empty type name, as "(*)" gives, passes; any other name must hold Arabic.
            for (const QString &Filter : std::as_const(Filters))
                for (const QString &Type : Type_Names(Filter))
                    EXPECT_TRUE(Type.isEmpty() || Has_Arabic(Type))
                        << C.Name << ": \"" << Type.toStdString() << "\" in " << Filter.toStdString();
        }
    });
}

TEST_F(Arabic_Start, the_plural_action_dialog_offers_its_choices_and_names_the_new_form_in_arabic)
{
    Run([] {
        Opening::Goto_Plural_Entry();
        const int Forms = frm_main->tab_MsgStr->count();
        bool Asked = false;
        // The hook acts only on the plural action dialog. It checks both choices, then picks Add
        // and confirms, so the trigger below goes on to add a form.
        const uDialogs::TModal_Answer_Scope Answer([&](QDialog *D) {
            if (D != frm_Plural_Action_Option)
                return;
            Asked = true;
            for (QAbstractButton *Choice : {static_cast<QAbstractButton *>(frm_Plural_Action_Option->rb_Cancel),
                                            static_cast<QAbstractButton *>(frm_Plural_Action_Option->rb_Add)})
                EXPECT_TRUE(Has_Arabic(Choice->text())) << Choice->text().toStdString();
            frm_Plural_Action_Option->rb_Add->click();
            frm_Plural_Action_Option->bt_Ok->click();
        });
        auto *Add = frm_main->findChild<QAction *>(QStringLiteral("mnu_Add_Plural"));
        ASSERT_TRUE(Add && Add->isEnabled());
        Add->trigger();
        ASSERT_TRUE(Asked) << "the plural action was not asked";
        // The new tab comes at the index equal to the old count: with 2 forms it is tab 2.
        ASSERT_EQ(frm_main->tab_MsgStr->count(), Forms + 1) << "no form was added";
        const QString Added = frm_main->tab_MsgStr->tabText(Forms);
        EXPECT_TRUE(Has_Arabic(Added)) << Added.toStdString();
    });
}
