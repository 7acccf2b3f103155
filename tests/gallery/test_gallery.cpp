// The window gallery: the program started as the user starts it, each window opened through its own
// command, in English and in Arabic (switched while the program runs, and started in it), checked
// against the window rules and photographed into build/gallery (with an index.html to see them all
// at once). Faults that are known and still to be
// mended stand in one table; a listed fault that no longer shows fails too, so the table only shrinks.
#include "common/arabic_switch.h"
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
#include "foundation/ui/input_hold.h"
#include "foundation/languages.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "gallery/gallery_cells.h"
#include "gallery/gallery_keys.h"
#include "gallery/gallery_labels.h"
#include "gallery/gallery_marks.h"
#include "gallery/gallery_reader.h"
#include "gallery/gallery_rules.h"
#include "mainwindow/catalog_commands.h"
#include "mainwindow/frm_local_test.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/opening_windows.h"
#include "mainwindow/program_run.h"
#include "production/catalog_update.h"
#include "foundation/ui/save_file_seam.h"
#include "memory/project.h"
#include "memory/translation_memory.h"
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

#include <algorithm>
#include <functional>

namespace {
using Gallery::TRule;

// Arabic is switched to while the program runs, after the window was seen in English; Arabic_Start
// starts the program in Arabic, as its options say.
enum class TLang { English, Arabic, Arabic_Start };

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

using Opening::Trigger;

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

// A project of the gallery's catalog, whose language the manager names.
void Project_Of_The_Catalog()
{
    ASSERT_TRUE(TestSupport::Install_Language_List());
    Lang_List.Load();
    TProject Project;
    Project.FileName = Foundation::Get_App_Path() + QStringLiteral("projects/gallery.sml");
    QDir().mkpath(QFileInfo(Project.FileName).absolutePath());
    // A new project: the one an earlier window of the gallery saved there was never read by this one.
    QFile::remove(Project.FileName);
    TFileStat Stat;
    Compute_File_Stat(Po_List->FileName, Stat);
    ASSERT_EQ(Stat.Language, QStringLiteral("German"));
    Project.Files.append(Stat);
    ASSERT_TRUE(Project.Save());
}

// A memory loaded through Load TM, so the suggestions pane shows its path: a copy of the gallery's
// memory beside the catalog.
void Load_Memory()
{
    const QString Tm = QFileInfo(Po_List->FileName).absolutePath() + QStringLiteral("/tm_es.po");
    QFile::remove(Tm);
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("gallery/tm_es.po")), Tm));
    QFile::setPermissions(Tm, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        uCommon::TOpen_File_Hook_Scope Pick([Tm](const QString &, const QString &, const QString &) { return Tm; });
        Trigger(frm_main->mnu_TM_Load);
    }
    ASSERT_TRUE(TM_Catalog) << "the memory did not load";
}

// Runs a command whose open-file dialogs choose the gallery's data file Name.
void With_File(const char *Name, const std::function<void()> &Command)
{
    const QString Path = TestSupport::Data_Path(QStringLiteral("gallery/") + QLatin1String(Name));
    uCommon::TOpen_File_Hook_Scope Files([Path](const QString &, const QString &, const QString &) { return Path; });
    Command();
}

// The xgettext manager with the parser list beside the program, as the program ships it.
void Show_Manager() { Opening::Open(*Long_Lived_Window("xgettext_manager")); }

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

// Every window of the program's table that the user opens (the tip comes by itself over the grid),
// through its command; a command in a modal dialog runs when that dialog comes to the seam, and a
// holder that stays open beside the main window goes once the window shows.
std::vector<TWindow_Row> Table_Rows()
{
    std::vector<TWindow_Row> Rows;
    for (const TLong_Lived_Window &W : Long_Lived_Windows()) {
        if (!W.Command)
            continue;
        const TLong_Lived_Window *Holder = W.Through ? Long_Lived_Window(W.Through) : nullptr;
        TWindow_Row Row{W.Name, {}};
        if (Holder && Holder->Place == TWindow_Place::Modal) {
            Row.Open = [&W, Holder] {
                const Opening::TAnswers Answers(W.Name);
                Opening::Open(*Holder);
            };
            Row.Through = [&W, Holder](QWidget *D) {
                if (D != Holder->Form())
                    return false;
                W.Command();
                return true;
            };
        } else {
            Row.Open = [&W, Holder] {
                Opening::Open(W);
                if (Holder)
                    Holder->Form()->hide();
            };
        }
        if (W.Place != TWindow_Place::Modal)
            Row.Shown = W.Form;
        Rows.push_back(Row);
    }
    return Rows;
}

// What the gallery sets up before a window of the table, for the page or the state it photographs.
void Add_Gallery_Steps(std::vector<TWindow_Row> &Rows)
{
    const auto Row = [&Rows](const char *Name) -> TWindow_Row & {
        const auto It = std::find_if(Rows.begin(), Rows.end(), [Name](const TWindow_Row &R) {
            return qstrcmp(R.Name, Name) == 0;
        });
        EXPECT_NE(It, Rows.end()) << Name << " is not in the table of windows";
        return It != Rows.end() ? *It : Rows.front();
    };
    Row("properties").Prepare = PROPERTIES_PAGE("General");
    Row("options").Prepare = OPTIONS_PAGE("General");
    for (const char *Name : {"save_selected", "remove_selected", "plural_action"})
        Row(Name).Prepare = [Name] { Opening::Prepare(Name); };
    Row("language_list_options").Prepare = [] { ASSERT_TRUE(TestSupport::Install_Language_List()); };
    Row("project_manager").Prepare = Project_Of_The_Catalog;
    Row("font_dialog").Through = Options_Font;
    // A memory whose path shows in the manager's title.
    Row("tm_manager").Open = [] { With_File("tm_es.po", [] { Trigger(frm_main->mnu_TM_Manager_Show); }); };
    // The chooser closes when it loses activation, which the offscreen platform hands back and
    // forth late: it stays for its picture.
    Row("columns").Open = [] {
        Trigger(frm_main->mnu_Show_Colomns);
        frmColumns_To_Show->Ready = false;
    };
}

const std::vector<TWindow_Row> &Windows()
{
    static const std::vector<TWindow_Row> Rows = [] {
        std::vector<TWindow_Row> All = Table_Rows();
        Add_Gallery_Steps(All);
        // Further pages and states of the table's windows, and the message boxes.
        const TWindow_Row More[] = {
            // The side panes opened with More, on the entry with a flag for the attributes pane, a
            // memory loaded.
            {"main_side_panes",
             [] {
                 Goto_Entry(2);
                 if (!frm_main->scrl_Collaps->isVisible())
                     frm_main->bt_Show_Collaps_Host->click();
             },
             FORM(frm_main), Load_Memory},
            {"properties_header", MENU(mnu_Properties), {}, PROPERTIES_PAGE("Header")},
            {"properties_comments", MENU(mnu_Properties), {}, PROPERTIES_PAGE("Comments")},
            {"properties_settings", MENU(mnu_Properties), {}, PROPERTIES_PAGE("Settings")},
            {"options_display", MENU(mnu_Options), {}, OPTIONS_PAGE("Display")},
            {"options_validation", MENU(mnu_Options), {}, OPTIONS_PAGE("Validation")},
            {"options_profile", MENU(mnu_Options), {}, OPTIONS_PAGE("Profile")},
            {"update_compared", [] { With_File("gallery_ref.po", [] { Trigger(frm_main->mnu_Compare); }); },
             FORM(frm_Merge)},
            {"new_catalog_properties", MENU(mnu_New_From_Template), {}, {}, [](QWidget *W) { Walk_Wizard(W, 1); }},
            {"new_catalog_save", MENU(mnu_New_From_Template), {}, {}, [](QWidget *W) { Walk_Wizard(W, 2); }},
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
            {"language_list_properties",
             MENU(mnu_Properties),
             {},
             [] { ASSERT_TRUE(TestSupport::Install_Language_List()); },
             {},
             Click_In<Tfrm_Property>(&Tfrm_Property::bt_Brows_Langs)},
            // Qt's own input box, asking the name of a new template.
            {"template_name",
             [] {
                 Opening::Open(*Long_Lived_Window("template_editor"));
                 frm_Array_Generate->mnu_New->trigger();
                 frm_Array_Generate->close();
             }},
            // Message boxes: a notice, a yes-or-no question, and the save question with its path.
            {"box_notice", MENU(mnu_Save_Selecte)},
            {"box_question", MENU(mnu_Clear_All_Fuzzy_Translation)},
            {"box_save_changes",
             [] {
                 Po_List->Set_Modified(true);
                 Trigger(frm_main->mnu_Open);
             }},
            // The update's question about the result file of an earlier update, with its path.
            {"box_replace_update_result",
             [] {
                 With_File("gallery_ref.po", [] { Trigger(frm_main->mnu_Compare); });
                 frm_Merge->bt_Update->click();
                 frm_Merge->close();
             },
             {},
             [] {
                 const QString Result = QFileInfo(Po_List->FileName).absolutePath() + u'/' +
                                        Merge_Result_Name(Po_List->FileName);
                 TestSupport::Write_Bytes(Result, "msgid \"\"\nmsgstr \"\"\n");
             },
             {},
             Click_In<Tfrm_Update>(&Tfrm_Update::bt_Update)},
        };
        All.insert(All.end(), std::begin(More), std::end(More));
        return All;
    }();
    return Rows;
}

// The list of Qt's own file dialog holds the files of its folder.
void Wait_For_Files(QWidget *W)
{
    auto *List = W->findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_TRUE(List);
    EXPECT_TRUE(QTest::qWaitFor([List] { return List->model()->rowCount(List->rootIndex()) > 0; }, 60000))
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
    // Qt's own file dialog, as it first opens: its list shortens names, types and dates without a
    // tip, and mirrored, its places reach a pixel past the splitter that holds them.
    {"open_dialog", "", TRule::Cell_Fit, "treeView"},
    {"open_dialog", "ar", TRule::Inside, "sidebar"},
    {"save_as_dialog", "", TRule::Cell_Fit, "treeView"},
    {"save_as_dialog", "ar", TRule::Inside, "sidebar"},
};

QString Lang_Code(TLang L) { return L == TLang::English ? QStringLiteral("en") : QStringLiteral("ar"); }

// The name of a run's pictures: an Arabic start keeps its own beside the switched one.
QString Picture_Code(TLang L) { return L == TLang::Arabic_Start ? QStringLiteral("ar-start") : Lang_Code(L); }

// The options of a start in Arabic, with the language list beside the program as it ships, so Qt's
// own Arabic texts come too.
void Start_In_Arabic()
{
    ASSERT_TRUE(TestSupport::Install_Language_List());
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    uOptions::TOptions Start;
    Start.FileName = uOptions::Options_File_Name();
    ASSERT_TRUE(Load_Options(Start));
    Start.Show_Intro = false;
    Start.Language_File = Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local");
    ASSERT_TRUE(Save_Options(Start));
}

// build/gallery, or the folder TARNELO_GALLERY_DIR names.
QString Gallery_Folder()
{
    const QString Folder = qEnvironmentVariable("TARNELO_GALLERY_DIR");
    return (Folder.isEmpty() ? QStringLiteral(TARNELO_GALLERY_DIR) : Folder) + u'/';
}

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
            // Photographed as it is read: a box held as it comes (a report) has taken input by then.
            if (R.Form && uCommon::Holds_Input(R.Form)) {
                uCommon::TTest_Input_Clock Reading(uCommon::Input_Timing());
                Reading.Advance(uCommon::Input_Timing().Hold_Ms);
            }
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
    // in the same place. A layout still moving after two seconds is judged as it stands: the rules
    // then find what is out of place in it.
    static void Settle(QWidget *W)
    {
        Gallery::TPlaces Last;
        int Same = 0;
        (void)QTest::qWaitFor(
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
        if (!W || !QTest::qWaitFor([W] { return W->isVisible(); }, 60000))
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

// The switch of every test, and Qt's own texts turned with the program's.
void Switch_To_Arabic()
{
    ASSERT_NO_FATAL_FAILURE(TestSupport::Switch_To_Arabic());
    ASSERT_EQ(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"))
        << "Qt's own Arabic texts did not load";
}

void Gallery_Test::Check_Row(const TWindow_Row &Row, TLang Lang)
{
    const QString Name = QString::fromLatin1(Row.Name), Code = Lang_Code(Lang);
    Gallery::TPlaces English;
    Gallery::TInspection Seen;
    bool Opened = false, English_Opened = true;

    if (Lang == TLang::Arabic_Start) {
        ASSERT_NO_FATAL_FAILURE(Start_In_Arabic());
    }
    int Result = -1;
    Run_Program_Script({Catalog()}, Result, [&] {
        ASSERT_TRUE(Po_List) << "the gallery catalog did not open";
        ASSERT_EQ(Localization.Is_Rtl, Lang == TLang::Arabic_Start) << "the start is not in its language";
        if (Lang == TLang::Arabic) {
            // The English places first, to compare the mirrored ones with.
            English_Opened =
                Open_And_Inspect(Row, On_Window, [&](QWidget *W) { English = Gallery::Inspect(W).Places; });
            Switch_To_Arabic();
        }
        Opened = Open_And_Inspect(Row, On_Window, [&](QWidget *W) {
            Seen = Gallery::Inspect(W, Lang == TLang::Arabic ? &English : nullptr);
            EXPECT_TRUE(W->grab().save(Gallery_Folder() + Name + u'.' + Picture_Code(Lang) + QStringLiteral(".png")));
            Seen.Findings += Gallery::Inspect_Marks(W);
            Seen.Findings += Gallery::Inspect_Cells(W);
            Seen.Findings += Gallery::Inspect_Labels(W);
            Seen.Findings += Gallery::Inspect_Reader(W);
            Seen.Findings += Gallery::Inspect_Keys(W);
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
        ADD_FAILURE() << Row.Name << " (" << Picture_Code(Lang).toStdString() << "): " << Describe(F);
    for (const QString &G : std::as_const(Gone))
        ADD_FAILURE() << Row.Name << " (" << Picture_Code(Lang).toStdString() << "): the known fault " << G.toStdString()
                      << " no longer shows; remove it from Known_Faults";
}

TEST_P(Gallery_Test, WindowKeepsTheRules) { Check_Row(Windows().at(std::get<0>(GetParam())), std::get<1>(GetParam())); }

std::string Test_Name(const ::testing::TestParamInfo<Gallery_Test::ParamType> &Info)
{
    static const char *const Suffix[] = {"_en", "_ar", "_ar_start"};
    return std::string(Windows().at(std::get<0>(Info.param)).Name) + Suffix[int(std::get<1>(Info.param))];
}

INSTANTIATE_TEST_SUITE_P(Windows, Gallery_Test,
                         ::testing::Combine(::testing::Range<size_t>(0, Windows().size()),
                                            ::testing::Values(TLang::English, TLang::Arabic, TLang::Arabic_Start)),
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
