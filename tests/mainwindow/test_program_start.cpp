// Start-up of the application and of the main window's state: folders and built-in localization
// files, grid columns, the keyboard layout for translations and the Tifinagh font offer.
#include "common/test_support.h"
#include "controls/keyboard_service.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/app_local.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <optional>

namespace {
// Tests for start-up and main-window state. The Initialize_App tests work in the folder that
// Foundation::Get_App_Dir names, and Empty_Program_Folder clears it so each one begins as a first
// start. Options, Localization, Grid_Cols and Po_List are globals shared by every test, so each
// test resets the parts it changes. Window_Fixture stands in for message boxes, recording
// "caption|text" and returning Answer, and for the keyboard service, listing the locales a case
// gives. The last test checks that Run_When_Idle holds back work while a TBusy_Guard is alive.
QString App(const QString &Relative) { return Foundation::Get_App_Path() + Relative; }

// Deletes every entry of the program folder, files and subfolders alike, so the next
// Initialize_App finds nothing from an earlier test.
void Empty_Program_Folder()
{
    for (const QString &Name : QDir(Foundation::Get_App_Dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString Path = App(Name);
        // Folders take removeRecursively, because QFile::remove deletes only files.
        if (QFileInfo(Path).isDir())
            QDir(Path).removeRecursively();
        else
            QFile::remove(Path);
    }
}

// Each column of Grid_Cols as "Caption/Width", for example "Index/60", so a whole layout compares
// as one list.
QStringList Captions()
{
    QStringList List;
    for (const TGrid_Col &C : Grid_Cols)
        List << C.Caption + u'/' + QString::number(C.Width);
    return List;
}
}

TEST(Initialize_App, first_start_in_an_empty_folder_writes_folders_and_both_localizations)
{
    Empty_Program_Folder();
    // Fresh options name no language file, so the lookup at the end must return its key unchanged.
    Options = TOptions();
    Initialize_App();
    EXPECT_TRUE(App_Initialized);
    for (const char *Folder : {"data", "user", "langs"})
        EXPECT_TRUE(QFileInfo(App(QString::fromLatin1(Folder))).isDir()) << Folder;
    EXPECT_TRUE(QFile::exists(App(QStringLiteral("langs/tarnelo.english.local"))));
    EXPECT_TRUE(QFile::exists(App(QStringLiteral("langs/tarnelo.arabic.local"))));
    EXPECT_EQ(Localization.Target_Language.Target_Lang, QStringLiteral("Default"));
    EXPECT_EQ(Local_Text(QStringLiteral("Reload file")), QStringLiteral("Reload file"));
}

TEST(Initialize_App, rewrites_only_the_missing_built_in_file)
{
    Empty_Program_Folder();
    Initialize_App();
    const QString English = App(QStringLiteral("langs/tarnelo.english.local"));
    const QString Arabic = App(QStringLiteral("langs/tarnelo.arabic.local"));
    // The English file gets a hand-written line and the Arabic file is removed. The second start
    // must recreate only the Arabic file and leave the edited English file unchanged, byte for
    // byte.
    ASSERT_TRUE(TestSupport::Write_Bytes(English, TestSupport::Read_Bytes(English) + "\n# edited by hand\n"));
    const QByteArray Edited = TestSupport::Read_Bytes(English);
    ASSERT_TRUE(QFile::remove(Arabic));
    Initialize_App();
    EXPECT_TRUE(QFile::exists(Arabic));
    EXPECT_EQ(TestSupport::Read_Bytes(English), Edited);
}

TEST(Initialize_App, a_deleted_language_file_falls_back_to_english_without_a_message)
{
    Empty_Program_Folder();
    Initialize_App();
    QStringList Messages;
    // Any message box shown during start-up is recorded and answered OK, so a message lands in
    // Messages instead of blocking the test.
    uMsgBox::TMsg_Box_Answer_Scope Answers([&](const uMsgBox::TMsg_Request &R) {
        Messages << R.Text;
        return uMsgBox::IDOK;
    });
    // Options are saved naming a language file that does not exist. They are then reset, so
    // Initialize_App must read the setting back from disk.
    Options = TOptions();
    Options.FileName = uOptions::Options_File_Name();
    Options.Language_File = App(QStringLiteral("langs/gone.local"));
    ASSERT_TRUE(Save_Options(Options));
    Options = TOptions();
    Initialize_App();
    // The setting is kept as saved although the file is gone; only the localization falls back,
    // with no units and left-to-right text.
    EXPECT_EQ(Options.Language_File, App(QStringLiteral("langs/gone.local")));
    EXPECT_FALSE(Localization.Is_Rtl);
    EXPECT_EQ(Localization.Units.size(), 0);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    QFile::remove(uOptions::Options_File_Name());
}

TEST(Build_Grid_Columns, fixed_columns_then_the_chosen_optional_ones_in_order)
{
    Reset_Main_State();
    struct Case {
        bool Line, Reference, Length, Context;
        QStringList Expected;
    };
    // These three columns always come first. The optional ones follow in the fixed order line,
    // reference, length, context, whatever subset is on, so the third case yields five columns.
    const QStringList Fixed{"Index/60", "Message text/200", "Translated text/200"};
    const Case Cases[] = {
        {false, false, false, false, Fixed},
        {true, true, true, true,
         Fixed + QStringList{"Line No./100", "Reference/200", "Text length/100", "Msg Context/200"}},
        {false, true, false, true, Fixed + QStringList{"Reference/200", "Msg Context/200"}},
    };
    for (const Case &C : Cases) {
        Options.Grid.Line_Number = C.Line;
        Options.Grid.Reference = C.Reference;
        Options.Grid.Text_Length = C.Length;
        Options.Grid.Context = C.Context;
        Build_Grid_Columns();
        EXPECT_EQ(Captions(), C.Expected);
    }
    // Grid options are global; restoring the defaults keeps later tests from inheriting the last
    // case's columns.
    Options.Grid = TGridOption();
}

TEST(View_Option, reset_leaves_only_the_default_view)
{
    TView_Option V;
    V.Show_All = V.Fuzzy = V.Selected = true;
    V.Keyword = {true, QStringLiteral("x")};
    // After the reset only Hide_Obsolete stays on. Every filter is off and the keyword text is
    // cleared.
    Reset_View_Option(V);
    TView_Option Expected;
    Expected.Hide_Obsolete = true;
    EXPECT_TRUE(V.Hide_Obsolete);
    EXPECT_FALSE(V.Show_All || V.Fuzzy || V.Selected || V.Keyword.Active);
    EXPECT_TRUE(V.Keyword.Text.isEmpty());
}

namespace {
struct Window_Fixture : ::testing::Test {
    std::unique_ptr<Tfrm_main> Window;
    QStringList Questions;
    int Answer = uMsgBox::IDYES;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Answers;

    // emplace destroys any earlier scope before building the new one, so each loop case sees only
    // its own locale list.
    std::optional<TKeyboard_Service_Scope> Keyboard;

    void Keyboards(const QStringList &Locales) { Keyboard.emplace(new TFake_Keyboard_Service(Locales)); }

    void SetUp() override
    {
        uLocal::Reset_Local();
        Reset_Main_State();
        // Without a saved options file the window starts from default settings.
        QFile::remove(uOptions::Options_File_Name());
        Answers = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Questions << R.Caption + u'|' + R.Text;
            return Answer;
        });
    }
    void Make_Window() { Window = std::make_unique<Tfrm_main>(); }
    void TearDown() override
    {
        Po_List.reset();
        Window.reset();
        Keyboard.reset();
        Options = TOptions();
    }
};
}

TEST_F(Window_Fixture, keyboard_for_translations_is_the_first_installed_non_english_layout)
{
    struct Case {
        const char *Name;
        QStringList Locales;
        QString Default_Language;
        QString Expected;
    };
    // Traced: en_US, ar_SA, fr_FR with no default gives ar_SA, so Arabic; only English layouts
    // leaves the start layout; a Default_Keyboard_Language of "French" wins over list order.
    const Case Cases[] = {
        {"first non-English", {"en_US", "ar_SA", "fr_FR"}, "", "Arabic"},
        {"only English layouts: the start layout stays", {"en_US", "en_GB"}, "", "English"},
        {"the options name one", {"en_US", "ar_SA", "fr_FR"}, "French", "French"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Keyboards(C.Locales);
        Make_Window();
        Options = TOptions();
        Options.Default_Keyboard_Language = C.Default_Language;
        Setup_Keyboard_Layouts();
        // Every case lists en_US first, so the layout remembered at start is always English.
        EXPECT_EQ(Window->Start_Layout, QStringLiteral("English"));
        EXPECT_EQ(Window->KeyboardLayout->EnglishName(), C.Expected);
        Window.reset();
    }
}

TEST_F(Window_Fixture, closing_restores_the_layout_of_the_start)
{
    Keyboards({"en_US", "ar_SA"});
    Make_Window();
    Setup_Keyboard_Layouts();
    ASSERT_EQ(Window->KeyboardLayout->EnglishName(), QStringLiteral("Arabic"));
    // Closing switches back to the start layout and leaves no file monitor behind.
    EXPECT_TRUE(Window->FormClose());
    EXPECT_EQ(Window->KeyboardLayout->EnglishName(), QStringLiteral("English"));
    EXPECT_EQ(Window->File_Monitor, nullptr);
}

TEST_F(Window_Fixture, tifinagh_font_is_offered_only_when_it_is_not_already_set)
{
    Make_Window();
    struct Case {
        const char *Language;
        const char *Font;
        bool Asked;
    };
    // The language code is compared without regard to case, since "ZGH" with Ebrima is not asked.
    // The font family is compared with case, since "ebrima" is still offered. "de" is never
    // offered the font.
    const Case Cases[] = {
        {"zgh", "Tahoma", true},
        {"ZGH", "Ebrima", false},
        {"zgh", "ebrima", true},
        {"de", "Tahoma", false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(std::string(C.Language) + " " + C.Font);
        Po_List = std::make_unique<TPoList>();
        Po_List->Header.Items[Hdr_Language].Value = QString::fromLatin1(C.Language);
        QFont Font = Window->txtMsgStr->font();
        Font.setFamily(QString::fromLatin1(C.Font));
        Window->txtMsgStr->setFont(Font);
        Questions.clear();
        // Answering Yes must switch the translation box to Ebrima.
        Answer = uMsgBox::IDYES;
        Offer_Tifinagh_Font();
        EXPECT_EQ(Questions.size(), C.Asked ? 1 : 0);
        if (C.Asked) {
            EXPECT_EQ(Questions.value(0), QStringLiteral("Change Font|Change font to \"Ebrima\"?"));
            EXPECT_EQ(Window->txtMsgStr->font().family(), QStringLiteral("Ebrima"));
        }
    }
    // No changes the font nor the options.
    Po_List->Header.Items[Hdr_Language].Value = QStringLiteral("zgh");
    QFont Font = Window->txtMsgStr->font();
    Font.setFamily(QStringLiteral("Tahoma"));
    Window->txtMsgStr->setFont(Font);
    // Answering No must leave both the font and the saved Translation_Font untouched.
    Answer = uMsgBox::IDNO;
    Offer_Tifinagh_Font();
    EXPECT_EQ(Window->txtMsgStr->font().family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(Options.Translation_Font.Face.isEmpty());
}

TEST(Busy_Guard, postponed_work_runs_once_after_the_last_guard)
{
    int Runs = 0;
    // With no guard held, the work runs at once.
    Run_When_Idle([&] { ++Runs; });
    EXPECT_EQ(Runs, 1);
    {
        TBusy_Guard Outer;
        {
            TBusy_Guard Inner;
            EXPECT_TRUE(App_Busy());
            // Inside nested guards the work is only queued. Even processing events while Outer is
            // still held does not run it.
            Run_When_Idle([&] { ++Runs; });
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(Runs, 1);
    }
    EXPECT_FALSE(App_Busy());
    // Releasing the last guard does not run the work inside its destructor. It runs at the next
    // event processing, and only once.
    EXPECT_EQ(Runs, 1);  // never inside the code that held the guard
    QCoreApplication::processEvents();
    EXPECT_EQ(Runs, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(Runs, 2);
}
