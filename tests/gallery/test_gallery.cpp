// The window gallery: the program started as the user starts it, each window opened through its own
// command, in English and in Arabic, checked against the window rules and photographed into
// build/gallery (with an index.html to see them all at once). Faults that are known and still to be
// mended stand in one table; a listed fault that no longer shows fails too, so the table only shrinks.
#include "common/test_support.h"
#include "controls/fram_font.h"
#include "controls/frm_font_dialog.h"
#include "dialogs/frm_options.h"
#include "dialogs/frm_property.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/frm_msg.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "gallery/gallery_rules.h"
#include "mainwindow/frm_local_test.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/program_run.h"
#include "mainwindow/stand_in_forms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {
using Gallery::TRule;

enum class TLang { English, Arabic };

// One window of the gallery: how the user opens it, and the window that shows.
struct TWindow_Row {
    const char *Name;
    // Opens the window; runs with the program started and a catalog open.
    std::function<void()> Open;
    // The window that shows; null for a modal dialog or a message box, which come to the seams.
    std::function<QWidget *()> Shown = {};
    // Work before opening (selected messages, an edit...).
    std::function<void()> Prepare = {};
    // A window that comes to a seam on the way to the row's own (the options before their font
    // dialog): acts on it to open the row's window and gives true; false for the row's window.
    std::function<bool(QWidget *)> Through = {};
};

void Trigger(QAction *A)
{
    ASSERT_TRUE(A);
    ASSERT_TRUE(A->isEnabled()) << A->objectName().toStdString() << " is disabled";
    A->trigger();
}

#define MENU(Item) [] { Trigger(frm_main->Item); }
#define FORM(Global) [] { return static_cast<QWidget *>(Global); }

// Clicks a button of the window on the way when it is of class Form.
template <typename Form, typename Button_Class>
std::function<bool(QWidget *)> Click_In(Button_Class *Form::*Button)
{
    return [Button](QWidget *W) {
        auto *F = qobject_cast<Form *>(W);
        if (!F)
            return false;
        (F->*Button)->click();
        return true;
    };
}

// The options' font button, its dialog brought to the modal seam.
bool Options_Font(QWidget *W)
{
    auto *F = qobject_cast<Tfrm_Options *>(W);
    if (!F)
        return false;
    Tfrm_Font_Dialog::TExecute_Hook_Scope Hook([](Tfrm_Font_Dialog &D) {
        uDialogs::Exec_Modal(&D);
        return false;
    });
    F->fram_Grid_Font->SpeedButton1->click();
    return true;
}

// The plural entry, which already has its two forms: one more asks what to do.
void Add_Third_Plural()
{
    for (qint64 I = 1; I < Po_List->Count(); ++I)
        if (Po_List->Entry(I).Plural) {
            Goto_Entry(I);
            break;
        }
    QAction *Add = frm_main->findChild<QAction *>(QStringLiteral("mnu_Add_Plural"));
    ASSERT_TRUE(Add);
    Add->trigger();
}

// The removal of selected messages serves an untranslated template only: the gallery's catalog
// saved as one, opened through File > Open.
void Remove_Selected_From_Template()
{
    const QString Pot = QFileInfo(Po_List->FileName).absolutePath() + QStringLiteral("/gallery.pot");
    QFile::remove(Pot);
    TestSupport::Write_Bytes(Pot, "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                  "msgid \"Open\"\nmsgstr \"\"\n\nmsgid \"Close\"\nmsgstr \"\"\n");
    Po_List->Set_Modified(false);
    {
        uCommon::TOpen_File_Hook_Scope Pick([Pot](const QString &, const QString &, const QString &) { return Pot; });
        Trigger(frm_main->mnu_Open);
    }
    ASSERT_TRUE(Po_List && Po_List->FileName == Pot) << "the template did not open";
    Po_List->Entry(1).Selected = true;
    Trigger(frm_main->mnu_Remove_Message);
}

// The program's list of languages, which the language list reads.
void Install_Language_List()
{
    ASSERT_TRUE(TestSupport::Write_Bytes(
        Foundation::Get_App_Path() + QStringLiteral("list/iso_langs.sml"),
        TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("language_list/iso_langs.sml")))));
}

void Select_Messages()
{
    for (qint64 I = 1; I < Po_List->Count(); I += 2)
        Po_List->Entry(I).Selected = true;
}

const std::vector<TWindow_Row> &Windows()
{
    static const std::vector<TWindow_Row> Rows = {
        {"main", [] {}, FORM(frm_main)},
        {"about", MENU(mnu_About), FORM(frm_About)},
        {"start", MENU(mnu_Show_Intro)},
        {"properties", MENU(mnu_Properties)},
        {"find_in_files", MENU(mnu_Find_In_files), FORM(frm_Find_List)},
        {"suggestions", MENU(mnu_Translation_Suggest), FORM(frm_MT)},
        {"verification", MENU(mnu_Compile), FORM(frmShow_Verify)},
        {"source_view", MENU(mnu_View_Po_Source), FORM(frm_View_Source)},
        {"result_view", MENU(mnu_View_Result), FORM(frm_View_Result)},
        {"pretty_text", MENU(mnu_Prity_Text_View), FORM(frm_Pretty_Text)},
        {"update", MENU(mnu_Compare), FORM(frm_Merge)},
        {"columns",
         [] {
             Trigger(frm_main->mnu_Show_Colomns);
             // The chooser closes when it loses activation, which the offscreen platform hands
             // back and forth late: it stays for its picture.
             frmColumns_To_Show->Ready = false;
         },
         FORM(frmColumns_To_Show)},
        {"find_translate", MENU(mnu_Find_And_Translate), FORM(frm_FindAndTranslate)},
        {"find_replace", MENU(mnu_Find_And_Replace), FORM(frm_FindAndReplace)},
        {"message_editor", MENU(mnu_Message_Editor), FORM(frm_Message_Editor)},
        {"segments", MENU(mnu_Message_Segments), FORM(frm_HTML_Segments)},
        {"recent_files", MENU(mnu_Manage_Recent), FORM(frm_Recent_Files_Manage)},
        {"project_manager", MENU(mnu_Project_Manager), FORM(frm_Project_Files_Manage)},
        {"tm_manager", MENU(mnu_TM_Manager_Show), FORM(frm_TM_Manager)},
        {"options", MENU(mnu_Options)},
        {"xgettext_manager", MENU(mnu_New_From_Source), FORM(frm_GetText_Manager)},
        {"new_catalog", MENU(mnu_New_From_Template)},
        {"template_editor", MENU(mnu_Template_Editor), FORM(frm_Array_Generate)},
        {"reference_list", MENU(mnu_View_Reference)},
        {"domain_list", MENU(mnu_View_Domain)},
        {"keyword_filter", MENU(mnu_View_Keyword), FORM(frm_Keyword_Filter)},
        {"goto", MENU(mnu_GoTo), FORM(frm_GoTo)},
        {"line_wrapping", MENU(mnu_Set_String_Wrapping)},
        {"save_selected", MENU(mnu_Save_Selecte), {}, Select_Messages},
        {"save_obsolete", MENU(mnu_Copy_Obsolet_To_File), FORM(frm_Obsolet_Save)},
        {"remove_selected", Remove_Selected_From_Template},
        {"language_list_properties",
         MENU(mnu_Properties),
         {},
         Install_Language_List,
         Click_In<Tfrm_Property>(&Tfrm_Property::bt_Brows_Langs)},
        {"language_list_options",
         MENU(mnu_Options),
         {},
         Install_Language_List,
         Click_In<Tfrm_Options>(&Tfrm_Options::bt_Brows_Langs)},
        {"font_dialog", MENU(mnu_Options), {}, {}, Options_Font},
        {"batch_copy", MENU(mnu_Copy_All_to_Translations)},
        {"plural_action", Add_Third_Plural},
        {"local_test",
         [] {
             QTest::mousePress(frm_main->pnl_ToolBar, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier,
                               QPoint(5, 5));
             QTest::mouseRelease(frm_main->pnl_ToolBar, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier,
                                 QPoint(5, 5));
         },
         FORM(frm_Local_Test)},
        // Message boxes: a notice, and the save question with its path.
        {"box_notice", MENU(mnu_Save_Selecte)},
        {"box_save_changes",
         [] {
             Po_List->Set_Modified(true);
             Trigger(frm_main->mnu_Open);
         }},
    };
    return Rows;
}

// Known faults, each a window's own layout fault still to be mended: window, language ("" both),
// rule, control. Keep it exact: it is the work list of the windows.
struct TKnown_Fault {
    const char *Window;
    const char *Lang;
    TRule Rule;
    const char *Control;
};
const TKnown_Fault Known_Faults[] = {
    {"main", "ar", TRule::Inside, "pnl_Grid"},
    {"main", "ar", TRule::Inside, "pnl_Msg"},
    {"start", "", TRule::Design_Size, "window"},
    {"start", "", TRule::Inside, "lbl_bt1"},
    {"start", "ar", TRule::Mirror, "lbl_bt1"},
    {"start", "ar", TRule::Mirror, "lbl_bt2"},
    {"start", "ar", TRule::Mirror, "lbl_bt3"},
    {"start", "ar", TRule::Mirror, "lbl_bt4"},
    {"find_translate", "en", TRule::Design_Size, "window"},
    {"find_replace", "en", TRule::Design_Size, "window"},
    {"recent_files", "ar", TRule::Mirror, "chk_Sort"},
    {"project_manager", "ar", TRule::Inside, "Tfrm_Project_Files_Manage/QWidget#0/QSplitter#0/QWidget#1"},
    {"project_manager", "ar", TRule::Mirror, "pnl_Chart/QPushButton#0"},
    {"template_editor", "ar", TRule::Inside, "Panel3"},
    {"keyword_filter", "ar", TRule::Mirror, "bt_Cancel"},
    {"keyword_filter", "ar", TRule::Mirror, "bt_Filter"},
    {"keyword_filter", "ar", TRule::Mirror, "bt_Reset"},
    {"goto", "ar", TRule::Mirror, "bt_Cancel"},
    {"goto", "ar", TRule::Mirror, "lbl_Goto"},
    {"goto", "ar", TRule::Mirror, "txt_Number"},
    {"goto", "ar", TRule::Mirror, "rb_Index"},
    {"goto", "ar", TRule::Mirror, "rb_Line"},
    {"goto", "ar", TRule::Mirror, "bt_Ok"},
    {"line_wrapping", "ar", TRule::Mirror, "bt_Cancel"},
    {"line_wrapping", "ar", TRule::Mirror, "lbl_Line_Width"},
    {"line_wrapping", "ar", TRule::Mirror, "txt_Line_Width"},
    {"line_wrapping", "ar", TRule::Mirror, "bt_Ok"},
    {"save_selected", "ar", TRule::Mirror, "bt_Cancel"},
    {"save_selected", "ar", TRule::Mirror, "txt_FileName"},
    {"save_selected", "ar", TRule::Mirror, "bt_Brows"},
    {"save_selected", "ar", TRule::Mirror, "bt_Save"},
    {"columns", "ar", TRule::Mirror, "chk_Ref"},
    {"columns", "ar", TRule::Mirror, "cke_Ctx"},
    {"columns", "ar", TRule::Mirror, "chk_LN"},
    {"columns", "ar", TRule::Mirror, "chk_Len"},
    {"columns", "ar", TRule::Mirror, "bt_Ok"},
    {"columns", "ar", TRule::Mirror, "bt_Cancel"},
    {"save_obsolete", "ar", TRule::Mirror, "bt_Cancel"},
    {"save_obsolete", "ar", TRule::Mirror, "txt_FileName"},
    {"save_obsolete", "ar", TRule::Mirror, "bt_Brows"},
    {"save_obsolete", "ar", TRule::Mirror, "bt_Save"},
    {"remove_selected", "ar", TRule::Mirror, "bt_Brows"},
    {"remove_selected", "ar", TRule::Mirror, "bt_Cancel"},
    {"remove_selected", "ar", TRule::Mirror, "bt_Save"},
    {"remove_selected", "ar", TRule::Mirror, "txt_FileName"},
};

QString Lang_Code(TLang L) { return L == TLang::Arabic ? QStringLiteral("ar") : QStringLiteral("en"); }

QString Gallery_Folder() { return QStringLiteral(TARNELO_GALLERY_DIR "/"); }

// The index of every picture the gallery wrote, English beside Arabic.
void Write_Index()
{
    QString Html = QStringLiteral("<!DOCTYPE html><meta charset=\"utf-8\"><title>Tarnelo window gallery</title>"
                                  "<style>body{font-family:sans-serif}td{vertical-align:top;padding:8px}"
                                  "img{border:1px solid #999;max-width:780px}</style><table>");
    for (const TWindow_Row &Row : Windows()) {
        const QString Name = QString::fromLatin1(Row.Name);
        Html += QStringLiteral("<tr><th colspan=2 align=left>") + Name + QStringLiteral("</th></tr><tr>");
        for (const char *L : {"en", "ar"}) {
            const QString File = Name + u'.' + QLatin1String(L) + QStringLiteral(".png");
            Html += QFile::exists(Gallery_Folder() + File) ? QStringLiteral("<td><img src=\"") + File + "\"></td>"
                                                           : QStringLiteral("<td>(not photographed)</td>");
        }
        Html += QStringLiteral("</tr>");
    }
    Html += QStringLiteral("</table>\n");
    TestSupport::Write_Bytes(Gallery_Folder() + QStringLiteral("index.html"), Html.toUtf8());
}

std::string Describe(const Gallery::TFinding &F)
{
    return (Gallery::Rule_Name(F.Rule) + QStringLiteral(" [") + F.Control + QStringLiteral("] ") + F.Detail)
        .toStdString();
}

struct Gallery_Test : ::testing::TestWithParam<std::tuple<size_t, TLang>> {
    QTemporaryDir Dir;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;
    std::unique_ptr<uDialogs::TModal_Answer_Scope> Modals;
    // No file dialog may wait for a person: each is cancelled unless a row answers it.
    std::unique_ptr<uCommon::TOpen_File_Hook_Scope> Files;
    // The inspection of the window being photographed, when it came to a seam.
    std::function<void(QWidget *)> On_Window;

    void SetUp() override
    {
        uLocal::Reset_Local();
        QFile::remove(uOptions::Options_File_Name());
        QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
        Options = TOptions();
        Set_Default_Options(Options);
        Options.FileName = uOptions::Options_File_Name();
        Options.Show_Intro = false;
        ASSERT_TRUE(Save_Options(Options));
        QDir().mkpath(Gallery_Folder());
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            if (R.Form && On_Window)
                On_Window(R.Form);
            return uMsgBox::IDCANCEL;
        });
        Modals = std::make_unique<uDialogs::TModal_Answer_Scope>([this](QDialog *D) {
            if (On_Window)
                On_Window(D);
        });
        Files = std::make_unique<uCommon::TOpen_File_Hook_Scope>(
            [](const QString &, const QString &, const QString &) { return QString(); });
    }
    void TearDown() override
    {
        Files.reset();
        Modals.reset();
        Boxes.reset();
        uLocal::Reset_Local();
    }

    QString Catalog()
    {
        const QString Path = Dir.filePath(QStringLiteral("gallery.po"));
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("gallery/gallery.po")), Path));
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return Path;
    }

    // Waits until the window's layout has come to rest: two looks at it in a row find every control
    // in the same place.
    static void Settle(QWidget *W)
    {
        Gallery::TPlaces Last;
        int Same = 0;
        QTest::qWaitFor(
            [&] {
                if (!W->isVisible())
                    return true;
                const Gallery::TPlaces Now = Gallery::Inspect(W).Places;
                Same = Now == Last ? Same + 1 : 0;
                Last = Now;
                return Same >= 2;
            },
            2000);
    }

    // Opens the window and inspects it once it shows; false when it never showed.
    static bool Open_And_Inspect(const TWindow_Row &Row, std::function<void(QWidget *)> &On_Window,
                                 const std::function<void(QWidget *)> &Inspect)
    {
        bool Seen = false;
        On_Window = [&](QWidget *W) {
            if (Row.Through && Row.Through(W))
                return;
            // A window of its own answers its boxes; only the first box or dialog is the row's.
            if (Seen || Row.Shown)
                return;
            Seen = true;
            // A modal dialog or a box is shown by the seam, or not yet at all (a box).
            if (!W->isVisible())
                W->show();
            Settle(W);
            Inspect(W);
        };
        if (Row.Prepare)
            Row.Prepare();
        Row.Open();
        On_Window = {};
        if (Seen || !Row.Shown)
            return Seen;
        QWidget *W = Row.Shown();
        if (!W || !QTest::qWaitFor([W] { return W->isVisible(); }, 3000))
            return false;
        Settle(W);
        if (!W->isVisible())
            return false;
        Inspect(W);
        if (W != frm_main)
            W->close();
        return true;
    }
};

// Switches the interface language as the tool bar's double-click does: the language file of the
// options applied and every open window localized again.
void Switch_To_Arabic()
{
    Options.Language_File = Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local");
    QTest::mouseDClick(frm_main->pnl_ToolBar, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(Localization.Is_Rtl) << "the Arabic localization did not load";
}

TEST_P(Gallery_Test, WindowKeepsTheRules)
{
    const TWindow_Row &Row = Windows().at(std::get<0>(GetParam()));
    const TLang Lang = std::get<1>(GetParam());
    const QString Name = QString::fromLatin1(Row.Name), Code = Lang_Code(Lang);
    Gallery::TPlaces English;
    Gallery::TInspection Seen;
    bool Opened = false, English_Opened = true;

    int Result = -1;
    Run_Program_Script({Catalog()}, Result, [&] {
        ASSERT_TRUE(Po_List) << "the gallery catalog did not open";
        if (Lang == TLang::Arabic) {
            // The English places first, to compare the mirrored ones with.
            English_Opened =
                Open_And_Inspect(Row, On_Window, [&](QWidget *W) { English = Gallery::Inspect(W).Places; });
            Switch_To_Arabic();
        }
        Opened = Open_And_Inspect(Row, On_Window, [&](QWidget *W) {
            Seen = Gallery::Inspect(W, Lang == TLang::Arabic ? &English : nullptr);
            EXPECT_TRUE(W->grab().save(Gallery_Folder() + Name + u'.' + Code + QStringLiteral(".png")));
        });
        if (Po_List)
            Po_List->Set_Modified(false);
        // Windows the command left open would keep the program running after the main window.
        for (QWidget *W : QApplication::topLevelWidgets())
            if (W != frm_main && W->isVisible()) {
                ADD_FAILURE() << W->objectName().toStdString() << " stayed open after closing";
                W->hide();
            }
    });
    Write_Index();
    ASSERT_TRUE(English_Opened && Opened) << Row.Name << " did not show";

    QList<Gallery::TFinding> Unexpected = Seen.Findings;
    QStringList Gone;
    for (const TKnown_Fault &K : Known_Faults) {
        if (Name != QLatin1String(K.Window) || (*K.Lang && Code != QLatin1String(K.Lang)))
            continue;
        const auto Match = [&](const Gallery::TFinding &F) {
            return F.Rule == K.Rule && F.Control == QLatin1String(K.Control);
        };
        if (!Unexpected.removeIf(Match) && std::none_of(Seen.Findings.cbegin(), Seen.Findings.cend(), Match))
            Gone << Gallery::Rule_Name(K.Rule) + QStringLiteral(" [") + QLatin1String(K.Control) + u']';
    }
    for (const Gallery::TFinding &F : std::as_const(Unexpected))
        ADD_FAILURE() << Row.Name << " (" << Code.toStdString() << "): " << Describe(F);
    for (const QString &G : std::as_const(Gone))
        ADD_FAILURE() << Row.Name << " (" << Code.toStdString() << "): the known fault " << G.toStdString()
                      << " no longer shows; remove it from Known_Faults";
}

std::string Test_Name(const ::testing::TestParamInfo<Gallery_Test::ParamType> &Info)
{
    return std::string(Windows().at(std::get<0>(Info.param)).Name) +
           (std::get<1>(Info.param) == TLang::Arabic ? "_ar" : "_en");
}

INSTANTIATE_TEST_SUITE_P(Windows, Gallery_Test,
                         ::testing::Combine(::testing::Range<size_t>(0, Windows().size()),
                                            ::testing::Values(TLang::English, TLang::Arabic)),
                         Test_Name);
}
