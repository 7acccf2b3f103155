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
#include "foundation/languages.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "gallery/gallery_cells.h"
#include "gallery/gallery_marks.h"
#include "gallery/gallery_rules.h"
#include "mainwindow/catalog_commands.h"
#include "mainwindow/frm_local_test.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/program_run.h"
#include "foundation/ui/save_file_seam.h"
#include "memory/ui/frm_tm_manager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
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
    // Steps taken in the shown window before its picture (a wizard's later page).
    std::function<void(QWidget *)> Walk = {};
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

void Select_Messages()
{
    for (qint64 I = 1; I < Po_List->Count(); I += 2)
        Po_List->Entry(I).Selected = true;
}

// Runs a command whose open-file dialogs choose the gallery's data file Name.
void With_File(const char *Name, const std::function<void()> &Command)
{
    const QString Path = TestSupport::Data_Path(QStringLiteral("gallery/") + QLatin1String(Name));
    uCommon::TOpen_File_Hook_Scope Files([Path](const QString &, const QString &, const QString &) { return Path; });
    Command();
}

// The xgettext manager with the parser list beside the program, as the program ships it.
void Show_Manager()
{
    const QString List = Foundation::Get_App_Path() + QStringLiteral("list/parsers.sml");
    QDir().mkpath(QFileInfo(List).absolutePath());
    if (!QFile::exists(List))
        QFile::copy(QStringLiteral(TARNELO_TEST_DATA "/../../list/parsers.sml"), List);
    Trigger(frm_main->mnu_New_From_Source);
}

// The new-catalog wizard walked to its page Pages steps after the source page, from the gallery catalog.
void Walk_Wizard(QWidget *W, int Pages)
{
    auto *Wizard = static_cast<Tfrm_New_Catalog *>(W);
    With_File("gallery.po", [Wizard] { Wizard->bt_Brows->click(); });
    for (int I = 0; I < Pages; ++I)
        Wizard->bt_Next->click();
}

// A page of a window with pages, chosen before the window opens as its last page.
#define OPTIONS_PAGE(Page) [] { frm_Options->Last_Page = QStringLiteral(Page); }
#define PROPERTIES_PAGE(Page) [] { frm_Property->Show_Page(QStringLiteral(Page)); }

const std::vector<TWindow_Row> &Windows()
{
    static const std::vector<TWindow_Row> Rows = {
        {"main", [] {}, FORM(frm_main)},
        {"about", MENU(mnu_About), FORM(frm_About)},
        {"start", MENU(mnu_Show_Intro)},
        {"properties", MENU(mnu_Properties), {}, PROPERTIES_PAGE("General")},
        {"properties_header", MENU(mnu_Properties), {}, PROPERTIES_PAGE("Header")},
        {"properties_comments", MENU(mnu_Properties), {}, PROPERTIES_PAGE("Comments")},
        {"properties_settings", MENU(mnu_Properties), {}, PROPERTIES_PAGE("Settings")},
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
        {"tm_manager", [] { With_File("tm_es.po", [] { Trigger(frm_main->mnu_TM_Manager_Show); }); },
         FORM(frm_TM_Manager)},
        {"tm_new",
         [] {
             Trigger(frm_main->mnu_TM_Manager_Show);
             Trigger(frm_TM_Manager->mnu_New);
             frm_TM_Manager->close();
         }},
        {"options", MENU(mnu_Options), {}, OPTIONS_PAGE("General")},
        {"options_display", MENU(mnu_Options), {}, OPTIONS_PAGE("Display")},
        {"options_validation", MENU(mnu_Options), {}, OPTIONS_PAGE("Validation")},
        {"options_profile", MENU(mnu_Options), {}, OPTIONS_PAGE("Profile")},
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
        {"update_compared", [] { With_File("gallery_ref.po", [] { Trigger(frm_main->mnu_Compare); }); },
         FORM(frm_Merge)},
        {"update_options",
         [] {
             With_File("gallery_ref.po", [] { Trigger(frm_main->mnu_Compare); });
             frm_Merge->bt_Update->click();
             frm_Merge->close();
         }},
        {"update_and_merge", [] { Update_And_Merge(); }},
        {"new_catalog_properties", MENU(mnu_New_From_Template), {}, {}, [](QWidget *W) { Walk_Wizard(W, 1); }},
        {"new_catalog_save", MENU(mnu_New_From_Template), {}, {}, [](QWidget *W) { Walk_Wizard(W, 2); }},
        {"import_text", [] { With_File("import.txt", [] { Trigger(frm_main->mnu_Import_Delimited_Text); }); },
         FORM(frm_Import_Text)},
        {"escape_characters",
         [] {
             Trigger(frm_main->mnu_Template_Editor);
             frm_Array_Generate->bt_Show_Escape->click();
             frm_Array_Generate->close();
         },
         FORM(frm_Escape_Manage)},
        {"keyword_picker",
         [] {
             Show_Manager();
             frm_GetText_Manager->bt_Select_Keyword->click();
             frm_GetText_Manager->hide();
         },
         FORM(frm_Keywords_Select)},
        {"xgettext_manager_setting",
         Show_Manager,
         FORM(frm_GetText_Manager),
         {},
         [](QWidget *) { QTest::mousePress(frm_GetText_Manager->bt_Parser, Qt::LeftButton); }},
        {"xgettext_manager_build",
         Show_Manager,
         FORM(frm_GetText_Manager),
         {},
         [](QWidget *) { QTest::mousePress(frm_GetText_Manager->bt_Build, Qt::LeftButton); }},
        {"xgettext_manager_more_settings",
         Show_Manager,
         FORM(frm_GetText_Manager),
         {},
         [](QWidget *) { QTest::mousePress(frm_GetText_Manager->bt_Options, Qt::LeftButton); }},
        {"extension_picker",
         [] {
             Show_Manager();
             frm_GetText_Manager->bt_Select_Extension->click();
             frm_GetText_Manager->hide();
         }},
        {"text_export_options",
         [] {
             const TSave_File_Hook_Scope Name([](const QString &, const QString &, const QString &) {
                 return QDir::temp().filePath("gallery.txt");
             });
             Trigger(frm_main->mnu_Save_As_Text);
         }},
        {"remove_selected", Remove_Selected_From_Template},
        {"language_list_properties",
         MENU(mnu_Properties),
         {},
         [] { ASSERT_TRUE(TestSupport::Install_Language_List()); },
         {},
         Click_In<Tfrm_Property>(&Tfrm_Property::bt_Brows_Langs)},
        {"language_list_options",
         MENU(mnu_Options),
         {},
         [] { ASSERT_TRUE(TestSupport::Install_Language_List()); },
         {},
         Click_In<Tfrm_Options>(&Tfrm_Options::bt_Brows_Langs)},
        {"font_dialog", MENU(mnu_Options), {}, {}, {}, Options_Font},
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
        // Message boxes: a notice, a yes-or-no question, and the save question with its path.
        {"box_notice", MENU(mnu_Save_Selecte)},
        {"box_question", MENU(mnu_Clear_All_Fuzzy_Translation)},
        {"box_save_changes",
         [] {
             Po_List->Set_Modified(true);
             Trigger(frm_main->mnu_Open);
         }},
    };
    return Rows;
}

// The list of Qt's own file dialog holds the files of its folder.
void Wait_For_Files(QWidget *W)
{
    auto *List = W->findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_TRUE(List);
    EXPECT_TRUE(QTest::qWaitFor([List] { return List->model()->rowCount(List->rootIndex()) > 0; }, 5000))
        << "the folder's files were not listed";
}

// Qt's own file dialogs, as the program shows them where the desktop has none of its own: the seam
// steps aside, and the real dialog opens beside the gallery catalog.
const std::vector<TWindow_Row> &File_Dialogs()
{
    static const std::vector<TWindow_Row> Rows = {
        {"open_dialog",
         [] {
             const uCommon::TOpen_File_Hook_Scope Real{uCommon::TOpen_File_Hook{}};
             Trigger(frm_main->mnu_Open);
         },
         {},
         {},
         Wait_For_Files},
        {"save_as_dialog",
         [] {
             const TSave_File_Hook_Scope Real{TSave_File_Hook{}};
             Trigger(frm_main->mnu_Save_As);
         },
         {},
         {},
         Wait_For_Files},
    };
    return Rows;
}

// A file dialog the program runs modally is handed to Seen once it shows, then cancelled: none
// waits for a person.
class TFile_Dialog_Watch : public QObject {
public:
    explicit TFile_Dialog_Watch(std::function<void(QWidget *)> Seen) : FSeen(std::move(Seen))
    {
        qApp->installEventFilter(this);
    }
    ~TFile_Dialog_Watch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        auto *Dialog = qobject_cast<QFileDialog *>(Watched);
        if (Dialog && Event->type() == QEvent::Show)
            QTimer::singleShot(0, Dialog, [this, Dialog] {
                FSeen(Dialog);
                Dialog->reject();
            });
        return false;
    }

private:
    std::function<void(QWidget *)> FSeen;
};

// Known faults, each a window's own layout fault still to be mended: window, language ("" both),
// rule, control. Keep it exact: it is the work list of the windows.
struct TKnown_Fault {
    const char *Window;
    const char *Lang;
    TRule Rule;
    const char *Control;
};
const TKnown_Fault Known_Faults[] = {
    // Qt's own file dialog: its list and its places shorten names, types and dates without a tip,
    // and mirrored, its places reach a pixel past the splitter that holds them.
    {"open_dialog", "", TRule::Cell_Fit, "treeView"},
    {"open_dialog", "", TRule::Cell_Fit, "sidebar"},
    {"open_dialog", "ar", TRule::Inside, "sidebar"},
    {"save_as_dialog", "", TRule::Cell_Fit, "treeView"},
    {"save_as_dialog", "", TRule::Cell_Fit, "sidebar"},
    {"save_as_dialog", "ar", TRule::Inside, "sidebar"},
};

QString Lang_Code(TLang L) { return L == TLang::Arabic ? QStringLiteral("ar") : QStringLiteral("en"); }

QString Gallery_Folder() { return QStringLiteral(TARNELO_GALLERY_DIR "/"); }

// The index of every picture the gallery wrote, English beside Arabic.
void Write_Index()
{
    QString Html = QStringLiteral("<!DOCTYPE html><meta charset=\"utf-8\"><title>Tarnelo window gallery</title>"
                                  "<style>body{font-family:sans-serif}td{vertical-align:top;padding:8px}"
                                  "img{border:1px solid #999;max-width:780px}</style><table>");
    for (const auto *Table : {&Windows(), &File_Dialogs()})
        for (const TWindow_Row &Row : *Table) {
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
    std::unique_ptr<TFile_Dialog_Watch> File_Dialog;
    // The inspection of the window being photographed, when it came to a seam.
    std::function<void(QWidget *)> On_Window;

    void SetUp() override
    {
        uLocal::Reset_Local();
        ASSERT_TRUE(TestSupport::Save_Fresh_Options());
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
        File_Dialog = std::make_unique<TFile_Dialog_Watch>([this](QWidget *W) {
            if (On_Window)
                On_Window(W);
        });
    }
    void TearDown() override
    {
        File_Dialog.reset();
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

    // Opens the row's window in Lang, checks it against the rules and photographs it.
    void Check_Row(const TWindow_Row &Row, TLang Lang);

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
            if (Row.Walk)
                Row.Walk(W);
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
        if (Row.Walk)
            Row.Walk(W);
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
    // With the language list beside the program, as it ships, so Qt's own Arabic texts come too.
    ASSERT_TRUE(TestSupport::Install_Language_List());
    Lang_List.Load();
    Options.Language_File = Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local");
    QTest::mouseDClick(frm_main->pnl_ToolBar, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(Localization.Is_Rtl) << "the Arabic localization did not load";
    ASSERT_EQ(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"))
        << "Qt's own Arabic texts did not load";
}

void Gallery_Test::Check_Row(const TWindow_Row &Row, TLang Lang)
{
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
            Seen.Findings += Gallery::Inspect_Marks(W);
            Seen.Findings += Gallery::Inspect_Cells(W);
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

TEST_P(Gallery_Test, WindowKeepsTheRules) { Check_Row(Windows().at(std::get<0>(GetParam())), std::get<1>(GetParam())); }

std::string Test_Name(const ::testing::TestParamInfo<Gallery_Test::ParamType> &Info)
{
    return std::string(Windows().at(std::get<0>(Info.param)).Name) +
           (std::get<1>(Info.param) == TLang::Arabic ? "_ar" : "_en");
}

INSTANTIATE_TEST_SUITE_P(Windows, Gallery_Test,
                         ::testing::Combine(::testing::Range<size_t>(0, Windows().size()),
                                            ::testing::Values(TLang::English, TLang::Arabic)),
                         Test_Name);

struct Gallery_File_Dialog_Test : Gallery_Test {};

TEST_P(Gallery_File_Dialog_Test, DialogKeepsTheRules)
{
    Check_Row(File_Dialogs().at(std::get<0>(GetParam())), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(File_Dialogs, Gallery_File_Dialog_Test,
                         ::testing::Combine(::testing::Range<size_t>(0, File_Dialogs().size()),
                                            ::testing::Values(TLang::English, TLang::Arabic)),
                         [](const ::testing::TestParamInfo<Gallery_Test::ParamType> &Info) {
                             return std::string(File_Dialogs().at(std::get<0>(Info.param)).Name) +
                                    (std::get<1>(Info.param) == TLang::Arabic ? "_ar" : "_en");
                         });
}
