// The options dialog as the user works it from the main window's Options command: every option
// written to user/options.sml and read back, Cancel, the language list, the editor and memory
// browses, the interface language, and the file-type association in temporary XDG folders.
#include "controls/fram_font.h"
#include "dialogs/frm_options.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/file_association.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/window_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {

using uDialogs::TModal_Answer_Scope;

// Fixture for every test below: it points the four XDG variables at subfolders of a per-test
// temporary folder, starts with no stored options file, and gives each test a fresh options dialog
// and language list.
struct Options_Dialog : Window_Fixture_Base {
    QTemporaryDir Xdg;
    // Values the XDG variables had before SetUp, index-matched to Env_Names, written back in
    // TearDown.
    QByteArray Saved_Env[4];
    static constexpr const char *Env_Names[4] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS",
                                                 "XDG_CONFIG_DIRS"};

    // The base fixture is set up first. The dialogs are created last, after the variables and the
    // user folder exist, so whatever they read when constructed already sees them.
    void SetUp() override
    {
        Window_Fixture_Base::SetUp();
        for (int i = 0; i < 4; ++i) {
            Saved_Env[i] = qgetenv(Env_Names[i]);
            // With a temporary folder at /tmp/abc, XDG_CONFIG_HOME becomes
            // /tmp/abc/XDG_CONFIG_HOME. Only the variable is set here; the folder itself is not
            // created, which lets a test put a plain file at that path instead.
            qputenv(Env_Names[i], (Xdg.path() + u'/' + QString::fromLatin1(Env_Names[i])).toUtf8());
        }
        // The user folder must exist for the options to be saved under it. The options file is
        // removed so that Read_Back sees only what the test itself saves.
        QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
        QFile::remove(Options_File());
        frm_Options = new Tfrm_Options;
        frm_Language_List = new Tfrm_Language_List;
    }
    // The dialogs are deleted and their globals nulled before the base teardown, so nothing after
    // this test reaches a deleted dialog. The localization is reset because some tests switch the
    // interface to Arabic.
    void TearDown() override
    {
        delete frm_Options;
        delete frm_Language_List;
        frm_Options = nullptr;
        frm_Language_List = nullptr;
        for (int i = 0; i < 4; ++i)
            qputenv(Env_Names[i], Saved_Env[i]);
        uLocal::Reset_Local();
        Window_Fixture_Base::TearDown();
    }

    // The stored options live in user/options.sml under the program folder, the same path that
    // SetUp clears.
    static QString Options_File() { return Foundation::Get_App_Path() + QStringLiteral("user/options.sml"); }
    // The defaults list whose bytes the association tests compare; its location follows the XDG
    // variables set in SetUp.
    static QString Mimeapps() { return uRegister::Mimeapps_File(); }

    // Opens the dialog through the Options command; Work runs on the shown dialog.
    void Open(const std::function<void(Tfrm_Options *)> &Work)
    {
        // The scope's callback receives each dialog shown modally while Answer is alive. Only the
        // options dialog runs Work; any other dialog gets no answer here. Each Work in this file
        // ends by pressing OK, Cancel or Escape, which closes the dialog.
        TModal_Answer_Scope Answer([&](QDialog *D) {
            if (D == frm_Options)
                Work(frm_Options);
        });
        // trigger runs the Options command synchronously. The callback above runs while the dialog
        // is up, and Open returns only after the dialog has closed.
        Form->mnu_Options->trigger();
    }
    // The options as a restart reads them.
    static TOptions Read_Back()
    {
        // Defaults come first, so keys the file lacks keep their default values. EXPECT_TRUE
        // records a failed load but still returns the partly filled record.
        TOptions O;
        Set_Default_Options(O);
        EXPECT_TRUE(Load_Options(O));
        return O;
    }
};

}  // namespace

// One table row per option: Set changes a control on the open dialog, and Stored checks the value
// read back from the file after OK.
TEST_F(Options_Dialog, every_option_set_in_the_dialog_is_read_back_after_ok)
{
    // Name labels the failing row in the output. Set and Stored are kept apart so the file is only
    // read after the dialog has closed.
    struct Row {
        const char *Name;
        std::function<void(Tfrm_Options *)> Set;
        std::function<bool(const TOptions &)> Stored;
    };
    // An absolute path under the program folder. The "memory" row expects it stored relative, as
    // tm/de.po.
    const QString Tm = Foundation::Get_App_Path() + QStringLiteral("tm/de.po");
    // Each check box is clicked once, so its stored value is the opposite of its default: the row
    // height box, for instance, starts on and is expected off. The "blank parameters" row expects
    // clearing the editor parameters to store %file -n%line.
    const Row Rows[] = {
        {"name", [](auto *D) { D->txt_Translator_Name->setText(QStringLiteral("Ana")); },
         [](const TOptions &O) { return O.Translator.Name == QLatin1String("Ana"); }},
        {"email", [](auto *D) { D->txt_Translator_Email->setText(QStringLiteral("ana@x.org")); },
         [](const TOptions &O) { return O.Translator.Email == QLatin1String("ana@x.org"); }},
        {"language", [](auto *D) { D->txt_Language->setText(QStringLiteral("German")); },
         [](const TOptions &O) { return O.Translator.Language == QLatin1String("German"); }},
        {"code", [](auto *D) { D->txt_Lang_Code->setText(QStringLiteral("de")); },
         [](const TOptions &O) { return O.Translator.Language_Code == QLatin1String("de"); }},
        {"team", [](auto *D) { D->txt_Lang_Team->setText(QStringLiteral("Team")); },
         [](const TOptions &O) { return O.Translator.Language_Team == QLatin1String("Team"); }},
        {"team address", [](auto *D) { D->txt_Lang_Team_Address->setText(QStringLiteral("t@x.org")); },
         [](const TOptions &O) { return O.Translator.Language_Team_Address == QLatin1String("t@x.org"); }},
        {"plural", [](auto *D) { D->txt_Plural_Form->setPlainText(QStringLiteral("nplurals=1; plural=0;")); },
         [](const TOptions &O) { return O.Translator.Plural_Form == QLatin1String("nplurals=1; plural=0;"); }},
        {"developer", [](auto *D) { D->txt_Developer_Email->setText(QStringLiteral("dev@x.org")); },
         [](const TOptions &O) { return O.Developer_Email == QLatin1String("dev@x.org"); }},
        {"row height", [](auto *D) { D->chk_Auto_Row_Height->click(); },
         [](const TOptions &O) { return !O.Grid.Auto_Row_Height; }},
        {"reference", [](auto *D) { D->chk_Reference->click(); }, [](const TOptions &O) { return O.Grid.Reference; }},
        {"context", [](auto *D) { D->chk_Context->click(); }, [](const TOptions &O) { return O.Grid.Context; }},
        {"line", [](auto *D) { D->chk_Line_Number->click(); }, [](const TOptions &O) { return O.Grid.Line_Number; }},
        {"length", [](auto *D) { D->chk_Text_Length->click(); }, [](const TOptions &O) { return O.Grid.Text_Length; }},
        {"domain", [](auto *D) { D->chk_Domain->click(); }, [](const TOptions &O) { return O.Grid.Domain; }},
        {"grid font", [](auto *D) { D->fram_Grid_Font->SetFontSize(14); },
         [](const TOptions &O) { return O.Grid.Font.Size == 14; }},
        {"source font", [](auto *D) { D->Fram_MsgId_Font->SetFontName(QStringLiteral("DejaVu Sans")); },
         [](const TOptions &O) { return O.Source_Font.Face == QLatin1String("DejaVu Sans"); }},
        {"translation font", [](auto *D) { D->Fram_MsgStr_Font->SetCharsetName(QStringLiteral("Arabic")); },
         [](const TOptions &O) { return O.Translation_Font.Script == QLatin1String("Arabic"); }},
        {"verify", [](auto *D) { D->chk_Verify_On_Open->click(); },
         [](const TOptions &O) { return !O.Verify_On_Open; }},
        {"skip large", [](auto *D) { D->chk_Skip_Verify_Larg_Files->click(); },
         [](const TOptions &O) { return !O.Skip_Large_Verify; }},
        {"warning", [](auto *D) { D->chk_Show_Warning_On_Translation_Error->click(); },
         [](const TOptions &O) { return O.Show_Error_Message; }},
        {"tags", [](auto *D) { D->chk_Validate_Tags->click(); }, [](const TOptions &O) { return !O.Tags_Check; }},
        {"punctuation", [](auto *D) { D->chk_Validate_Punctuations->click(); },
         [](const TOptions &O) { return !O.Punctuations_Check; }},
        {"double space", [](auto *D) { D->chk_Validate_DoublSpace->click(); },
         [](const TOptions &O) { return !O.Double_Space_Check; }},
        {"length check", [](auto *D) { D->chk_Validate_Length->click(); },
         [](const TOptions &O) { return !O.Translation_Length_Check; }},
        {"numbers", [](auto *D) { D->chk_Validate_Numbers->click(); },
         [](const TOptions &O) { return O.Numbers_Check; }},
        {"mo", [](auto *D) { D->chk_Create_Mo_File->click(); }, [](const TOptions &O) { return O.Create_Mo_On_Save; }},
        {"editor", [](auto *D) { D->txt_Editor_Path->setText(QStringLiteral("/usr/bin/kate")); },
         [](const TOptions &O) { return O.Editor.Path == QLatin1String("/usr/bin/kate"); }},
        {"blank parameters", [](auto *D) { D->txt_Editor_Params->clear(); },
         [](const TOptions &O) { return O.Editor.Parameters == QLatin1String("%file -n%line"); }},
        {"memory", [Tm](auto *D) { D->txt_Active_TM->setText(Tm); },
         [](const TOptions &O) { return O.TM.Active_TM.Path == QLatin1String("tm/de.po"); }},
        {"load on start", [](auto *D) { D->chk_Load_On_Start->click(); },
         [](const TOptions &O) { return !O.TM.Active_TM.Load_On_Start; }},
        // Checked last: switching the formatting check off leaves the boxes it rules disabled.
        {"format", [](auto *D) { D->chk_Validate_Format->click(); },
         [](const TOptions &O) { return !O.Text_Formatting_Check; }},
    };
    // Set inside the dialog and checked after it closes, because the dialog's state is gone by
    // then.
    bool Disabled = false;
    Open([&](Tfrm_Options *D) {
        // The rows run in table order, so the format box is clicked after the tags and numbers
        // boxes were clicked while still enabled.
        for (const Row &R : Rows)
            R.Set(D);
        // Both boxes ruled by the formatting check must now be disabled, since the last row
        // switched that check off.
        Disabled = !D->chk_Validate_Tags->isEnabled() && !D->chk_Validate_Numbers->isEnabled();
        // OK saves the options and closes the dialog, which ends Open.
        D->bt_Ok->click();
    });
    EXPECT_TRUE(Disabled);
    // Read from the file as a restart would read it, not from the in-memory record.
    const TOptions O = Read_Back();
    for (const Row &R : Rows)
        EXPECT_TRUE(R.Stored(O)) << R.Name;
    // Reference is off by default, so true here means OK also updated the in-memory record and not
    // only the file.
    EXPECT_TRUE(Options.Grid.Reference);  // the record in memory took the choices too
    EXPECT_GE(Grid_Col_Reference(), 0);   // and the main grid shows the column

    // Cancel changes nothing, in the file or in memory.
    const QByteArray Before = TestSupport::Read_Bytes(Options_File());
    // A text edit and a check box toggle, both thrown away by Cancel.
    Open([](Tfrm_Options *D) {
        D->txt_Translator_Name->setText(QStringLiteral("Bob"));
        D->chk_Reference->click();
        D->bt_Cancel->click();
    });
    // A byte-for-byte comparison, so even a rewrite with the same values would fail it.
    EXPECT_EQ(TestSupport::Read_Bytes(Options_File()), Before);
    // The name typed before Cancel, Bob, must not reach memory.
    EXPECT_EQ(Options.Translator.Name, QStringLiteral("Ana"));
    EXPECT_EQ(Read_Back().Translator.Name, QStringLiteral("Ana"));
}

TEST_F(Options_Dialog, shows_the_stored_options_and_reopens_on_the_last_page)
{
    // Ana is written to the file while memory is then given another name, so the shown name
    // reveals which source the dialog reads.
    Options.Translator.Name = QStringLiteral("Ana");
    Options.TM.Active_TM.Path = QStringLiteral("tm/fr.po");
    ASSERT_TRUE(Save_Options(Options));
    Options.Translator.Name = QStringLiteral("only in memory");
    QString Shown_Name, Shown_Tm;
    // Return on the focused Validation button switches the page. The dialog is then cancelled, yet
    // the page choice must still hold at the next opening.
    Open([&](Tfrm_Options *D) {
        Shown_Name = D->txt_Translator_Name->text();
        Shown_Tm = D->txt_Active_TM->text();
        D->bt_Validation->setFocus();
        QTest::keyClick(D->windowHandle(), Qt::Key_Return);
        D->bt_Cancel->click();
    });
    // The dialog shows Ana and not "only in memory", so it reads its values from the file.
    EXPECT_EQ(Shown_Name, QStringLiteral("Ana"));  // the file is read again
    // A stored relative memory path is shown against the program folder, not the current folder.
    EXPECT_EQ(Shown_Tm, QDir::toNativeSeparators(Foundation::Get_App_Path() + QStringLiteral("tm/fr.po")));
    // The second opening only records which page is current and cancels.
    QWidget *Page = nullptr;
    Open([&](Tfrm_Options *D) {
        Page = D->pnl_Host->currentWidget();
        D->bt_Cancel->click();
    });
    // frm_Options is still alive after closing because the fixture owns it until TearDown.
    EXPECT_EQ(Page, frm_Options->pnl_Validation_Host);
}

// What the user reads on opening: the language box names the English shown by default, a clicked
// page button stays lit on its page, and each font frame carries its own heading.
TEST_F(Options_Dialog, a_clicked_page_stays_lit_the_fonts_keep_their_headings_and_english_is_named)
{
    // The dialog is shown and exposed first, because mouse clicks reach only a mapped window.
    QString Language;
    QStringList Headings;
    bool Lit_Once = false, Lit_Twice = false;
    Open([&](Tfrm_Options *D) {
        D->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(D));
        Language = D->lst_Languages->currentText();
        // The same page button is clicked twice. The second click must not switch it off, as a
        // plain checkable button would, and General must stay unlit both times.
        for (int Click = 0; Click < 2; ++Click) {
            QTest::mouseClick(D->bt_Display, Qt::LeftButton);
            (Click ? Lit_Twice : Lit_Once) = D->bt_Display->isChecked() && !D->bt_General->isChecked() &&
                                             D->pnl_Host->currentWidget() == D->pnl_Grid_Host;
        }
        // Headings are collected in a fixed order: grid font, original text font, translated text
        // font.
        for (Tfram_Font *F : {D->fram_Grid_Font, D->Fram_MsgId_Font, D->Fram_MsgStr_Font})
            Headings << F->grb_Font->title();
        D->bt_Cancel->click();
    });
    // The language box's text must contain the word English; the exact wording is not checked.
    EXPECT_TRUE(Language.contains(QLatin1String("English"))) << Language.toStdString();
    EXPECT_TRUE(Lit_Once);
    EXPECT_TRUE(Lit_Twice);
    EXPECT_EQ(Headings, QStringList({QStringLiteral("Font"), QStringLiteral("Original text font"),
                                     QStringLiteral("Translated text font")}));
}

// A screen reader hears the page buttons as page tabs, the shown page's selected, and opens a page
// by pressing its tab (a check box it cannot tell from an option would mislead); on the page it
// opened, each font frame's controls are told apart by the frame's heading.
TEST_F(Options_Dialog, a_screen_reader_hears_the_page_buttons_as_page_tabs)
{
    // The Display button is pressed through its accessibility action, as a screen reader presses
    // it, rather than clicked.
    Open([](Tfrm_Options *D) {
        D->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(D));
        QAccessibleInterface *Display = QAccessible::queryAccessibleInterface(D->bt_Display);
        ASSERT_TRUE(Display && Display->actionInterface());
        Display->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(D->pnl_Host->currentWidget(), D->pnl_Grid_Host);
        // Each of the three font frames gives two names, its combo box and its button. All six
        // must differ, so each frame's controls can be told apart.
        const auto Told_Apart = [D] {
            QStringList Names;
            for (Tfram_Font *F : {D->fram_Grid_Font, D->Fram_MsgId_Font, D->Fram_MsgStr_Font})
                Names << F->cmb_Fonts->accessibleName() << F->SpeedButton1->accessibleName();
            Names.removeDuplicates();
            return Names.size() == 6;
        };
        // Polls for up to two seconds instead of checking once. On failure it prints the source
        // font combo's name.
        EXPECT_TRUE(QTest::qWaitFor(Told_Apart, 2000)) << D->Fram_MsgId_Font->cmb_Fonts->accessibleName().toStdString();
        // All four page buttons must report the page-tab role. Only Display, the page just opened,
        // may be selected, and each name is the button's text with outer spaces trimmed.
        for (QPushButton *B : {D->bt_General, D->bt_Display, D->bt_Validation, D->bt_Profile}) {
            const QAccessibleInterface *Tab = QAccessible::queryAccessibleInterface(B);
            ASSERT_TRUE(Tab);
            EXPECT_EQ(Tab->role(), QAccessible::PageTab) << B->objectName().toStdString();
            EXPECT_EQ(Tab->state().selected, B == D->bt_Display) << B->objectName().toStdString();
            EXPECT_EQ(Tab->text(QAccessible::Name), B->text().trimmed());
        }
        D->bt_Cancel->click();
    });
}

// As in a tab bar, Ctrl+Tab and Ctrl+PgDown show the next page from wherever the focus is, and
// Ctrl+Shift+Tab and Ctrl+PgUp the one before, round the ends.
TEST_F(Options_Dialog, ctrl_tab_and_ctrl_page_keys_switch_the_pages_from_any_field)
{
    // The window must be active, because keys are sent to its window handle.
    Open([](Tfrm_Options *D) {
        D->show();
        D->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(D));
        // The test starts from a known page, whatever page an earlier opening left current.
        D->Show_Page(QStringLiteral("General"));
        // Focus sits in a line edit, so the page keys must work from a field that takes ordinary
        // keys itself.
        D->txt_Translator_Name->setFocus();
        const struct {
            Qt::Key Key;
            Qt::KeyboardModifiers Mods;
            QWidget *Page;
        } Steps[] = {{Qt::Key_Tab, Qt::ControlModifier, D->pnl_Grid_Host},
                     {Qt::Key_PageDown, Qt::ControlModifier, D->pnl_Validation_Host},
                     {Qt::Key_Tab, Qt::ControlModifier, D->pnl_Profile_Host},
                     {Qt::Key_Tab, Qt::ControlModifier, D->pnl_General_Host},
                     {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, D->pnl_Profile_Host},
                     {Qt::Key_PageUp, Qt::ControlModifier, D->pnl_Validation_Host}};
        for (const auto &S : Steps) {
            QTest::keyClick(D->windowHandle(), S.Key, S.Mods);
            // On a failure the key is printed by its numeric value.
            EXPECT_EQ(D->pnl_Host->currentWidget(), S.Page) << S.Key;
        }
        D->bt_Cancel->click();
    });
}

TEST_F(Options_Dialog, language_and_plural_come_from_the_language_list)
{
    // The first case uses the older code, giving de, and an empty team, which is filled with the
    // language name German. The second uses the newer code deu and keeps the team that was already
    // typed.
    struct Case {
        bool Older_Code;
        const char *Team_Before;
        const char *Code;
        const char *Team;
    } Cases[] = {{true, "", "de", "German"}, {false, "Kept team", "deu", "Kept team"}};
    for (const Case &C : Cases) {
        QString Language, Code, Team, Plural, Asked_For;
        // This one callback answers both dialogs. The language list opens nested inside the
        // options dialog's callback, so the callback is entered again for the list and only sets
        // the list's results.
        TModal_Answer_Scope Answer([&](QDialog *D) {
            if (D == frm_Language_List) {
                // Records the text the list was given to start from, expected to be the Old typed
                // into the language box.
                Asked_For = frm_Language_List->Language_Text;
                frm_Language_List->Selected = true;
                frm_Language_List->Selection =
                    TLanguag_Iso{QStringLiteral("German"), QStringLiteral("deu"), QStringLiteral("de;@ger"),
                                 QStringLiteral("nplurals=2; plural=(n != 1);"), false};
                // Use_Older_Code decides which of the selection's code fields the options dialog
                // takes.
                frm_Language_List->Use_Older_Code = C.Older_Code;
                return;
            }
            // Reached only for the options dialog. The browse click below opens the list and
            // returns once the list's answer is set.
            auto *F = frm_Options;
            F->txt_Language->setText(QStringLiteral("Old"));
            F->txt_Lang_Team->setText(QString::fromLatin1(C.Team_Before));
            F->bt_Brows_Langs->click();
            Language = F->txt_Language->text();
            Code = F->txt_Lang_Code->text();
            Team = F->txt_Lang_Team->text();
            Plural = F->txt_Plural_Form->toPlainText();
            F->bt_Cancel->click();
        });
        // The command is triggered directly rather than through Open, because Open answers only
        // the options dialog and would leave the list unanswered.
        Form->mnu_Options->trigger();
        EXPECT_EQ(Asked_For, QStringLiteral("Old"));
        EXPECT_EQ(Language, QStringLiteral("German"));
        EXPECT_EQ(Code, QString::fromLatin1(C.Code));
        EXPECT_EQ(Team, QString::fromLatin1(C.Team));
        EXPECT_EQ(Plural, QStringLiteral("nplurals=2; plural=(n != 1);"));
    }
    // A list closed without a choice changes nothing.
    QString Language;
    // The list is left without a choice. The plurals browse opens the same list, and the language
    // box must still read Old afterwards.
    TModal_Answer_Scope Answer([&](QDialog *D) {
        if (D == frm_Language_List)
            return;
        frm_Options->txt_Language->setText(QStringLiteral("Old"));
        frm_Options->bt_Brows_Plurals->click();
        Language = frm_Options->txt_Language->text();
        frm_Options->bt_Cancel->click();
    });
    Form->mnu_Options->trigger();
    EXPECT_EQ(Language, QStringLiteral("Old"));
}

TEST_F(Options_Dialog, browsing_sets_the_editor_parameters_and_the_memory_path)
{
    // Each editor path must bring its own parameter pattern. GEDIT in capitals must still match
    // the gedit pattern, while kate, with no pattern of its own, gets %file.
    struct Case {
        const char *Path;
        const char *Params;
    } Cases[] = {{"/opt/gvim/bin/gvim", "+%line %file"},
                 {"/home/a/Notepad++/notepad++", "%file -n%line"},
                 {"/usr/bin/GEDIT", "+%line %file"},
                 {"/usr/bin/kate", "%file"}};
    QStringList Answers;
    // Replaces the file picker. Queued answers are handed out in order, and once the queue is
    // empty an empty string stands for a cancelled browse.
    const uCommon::TOpen_File_Hook_Scope Open_Answer([&](const QString &, const QString &, const QString &) {
        return Answers.isEmpty() ? QString() : Answers.takeFirst();
    });
    for (const Case &C : Cases) {
        // Exactly one answer per case, so each browse takes it and leaves the queue empty.
        Answers = {QString::fromLatin1(C.Path)};
        QString Params;
        Open([&](Tfrm_Options *D) {
            D->bt_Brows->click();
            Params = D->txt_Editor_Params->text();
            D->bt_Cancel->click();
        });
        EXPECT_EQ(Params, QString::fromLatin1(C.Params)) << C.Path;
    }
    // A memory chosen below the program folder is stored relative to it; a cancelled browse keeps it.
    Answers = {Foundation::Get_App_Path() + QStringLiteral("tm/de.po")};
    Open([](Tfrm_Options *D) {
        D->bt_Brows_TM->click();
        D->bt_Brows_TM->click();
        D->bt_Ok->click();
    });
    EXPECT_EQ(Read_Back().TM.Active_TM.Path, QStringLiteral("tm/de.po"));
    // A path that is already relative stays as it is, and a path outside the program folder stays
    // absolute.
    EXPECT_EQ(uOptions_Values::Stored_TM_Path(QStringLiteral("tm/x.po")), QStringLiteral("tm/x.po"));
    EXPECT_EQ(uOptions_Values::Stored_TM_Path(QStringLiteral("/elsewhere/x.po")), QStringLiteral("/elsewhere/x.po"));
}

TEST_F(Options_Dialog, choosing_arabic_relocalizes_the_open_dialog)
{
    // The localization files are put in place so that the dialog's language list includes Arabic.
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    // The main window is shown so that its layout direction can be checked at the end.
    Form->show();
    bool Rtl = false, Title_Changed = false;
    Open([&](Tfrm_Options *D) {
        const QString English_Title = D->windowTitle();
        int Arabic = -1;
        // The last entry whose file name contains arabic is the one used.
        for (int i = 0; i < D->Local_Languages.size(); ++i)
            if (D->Local_Languages.at(i).File_Name.contains(QLatin1String("arabic")))
                Arabic = i;
        ASSERT_GE(Arabic, 0);
        // Chosen from the dropped-down list, as a person chooses it.
        D->lst_Languages->showPopup();
        QAbstractItemView *List = D->lst_Languages->view();
        ASSERT_TRUE(QTest::qWaitFor([List] { return List->isVisible(); }, 10000));
        List->setCurrentIndex(List->model()->index(Arabic, 0));
        QTest::keyClick(List->window()->windowHandle(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([List] { return !List->isVisible(); }, 10000));
        Rtl = D->isRightToLeft();
        Title_Changed = D->windowTitle() != English_Title;
        D->bt_Cancel->click();
    });
    EXPECT_TRUE(Rtl);
    EXPECT_TRUE(Title_Changed);
    // Choosing from the opened list applies and stores the language at once, so the later Cancel
    // does not undo it. The next test shows that key steps differ.
    EXPECT_TRUE(Read_Back().Language_File.contains(QLatin1String("arabic")));  // stored as by OK
    EXPECT_TRUE(Form->isRightToLeft());                                        // the open main window follows
}

// A key step over the closed language box only shows another language: Escape and Cancel leave the
// options file as it was, byte for byte, and the interface in its language; OK takes the language
// shown, with the other options.
TEST_F(Options_Dialog, a_language_stepped_to_by_keys_is_applied_only_by_ok)
{
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    // A file is saved first, so Before is a real, non-empty file to compare byte for byte.
    ASSERT_TRUE(::Save_Options(Options));
    const QByteArray Before = TestSupport::Read_Bytes(Options_File());
    ASSERT_FALSE(Before.isEmpty());
    const struct {
        const char *Close;
        bool Applied;
    } Cases[] = {{"Escape", false}, {"Cancel", false}, {"OK", true}};
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Close);
        Open([&](Tfrm_Options *D) {
            D->show();
            D->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(D));
            D->Show_Page(QStringLiteral("General"));
            // Another option is flipped, so OK also has something besides the language to write.
            D->chk_Load_On_Start->setChecked(!D->chk_Load_On_Start->isChecked());
            D->lst_Languages->setFocus();
            const int Was = D->lst_Languages->currentIndex();
            // Down, Up, Down ends one entry below the start, and the box stays left-to-right after
            // every step. The asserts after the loop require that entry to be Arabic.
            for (const Qt::Key Key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) {
                QTest::keyClick(D->windowHandle(), Key);
                EXPECT_FALSE(D->isRightToLeft()) << "a key step applied the language";
            }
            ASSERT_NE(D->lst_Languages->currentIndex(), Was) << "no other language to step to";
            ASSERT_TRUE(D->Local_Languages.at(D->lst_Languages->currentIndex()).File_Name.contains(u"arabic"));
            // Stepping must not write the file, whichever way the dialog is closed afterwards.
            EXPECT_EQ(TestSupport::Read_Bytes(Options_File()), Before) << "a key step wrote the options";
            if (QLatin1String(C.Close) == QLatin1String("Escape"))
                QTest::keyClick(D->windowHandle(), Qt::Key_Escape);
            else
                (QLatin1String(C.Close) == QLatin1String("OK") ? D->bt_Ok : D->bt_Cancel)->click();
        });
        // The file changes only in the OK case, and only then is Arabic stored and the interface
        // right-to-left.
        EXPECT_EQ(TestSupport::Read_Bytes(Options_File()) == Before, !C.Applied);
        EXPECT_EQ(Read_Back().Language_File.contains(QLatin1String("arabic")), C.Applied);
        EXPECT_EQ(Localization.Is_Rtl, C.Applied);
    }
}

// The dialog opens on its page's button, not on OK: an early Enter shows the page and closes nothing.
TEST_F(Options_Dialog, opens_with_the_focus_on_its_page_and_enter_there_keeps_it_open)
{
    bool Still_Open = false;
    Open([&](Tfrm_Options *D) {
        D->show();
        D->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(D));
        // Focus starts on the General page button, not on OK.
        EXPECT_EQ(D->focusWidget(), D->bt_General);
        // Return clicks the focused page button, so the dialog must still be open afterwards.
        QTest::keyClick(D->windowHandle(), Qt::Key_Return);
        Still_Open = D->isVisible();
        D->bt_Cancel->click();
    });
    EXPECT_TRUE(Still_Open);
}

TEST_F(Options_Dialog, associating_writes_the_desktop_entry_and_defaults_and_giving_back_restores_the_file)
{
    // A user's list with a comment, another program as the .po default, a different key kept, and
    // a second section that must all survive.
    const QByteArray Original = "# my defaults\n[Default Applications]\ntext/plain=editor.desktop\n"
                                "text/x-gettext-translation=other.desktop;\n\n[Added Associations]\n"
                                "image/png=viewer.desktop;\n";
    ASSERT_TRUE(TestSupport::Write_Bytes(Mimeapps(), Original));
    Open([](Tfrm_Options *D) {
        // The dialog shows the current default program and leaves the unassociated .po box enabled
        // and unchecked.
        EXPECT_EQ(D->txt_Prog_Po->text(), QStringLiteral("other.desktop"));
        EXPECT_TRUE(D->chk_Po->isEnabled() && !D->chk_Po->isChecked());
        D->chk_Po->click();
        D->chk_Pot->click();
        D->chk_Mo->click();
        // Once the box is checked, the .po program label names this program instead of
        // other.desktop.
        EXPECT_EQ(D->txt_Prog_Po->text(), QStringLiteral("Tarnelo"));
        D->bt_Apply->click();
        D->bt_Ok->click();
    });
    const QByteArray Desktop = TestSupport::Read_Bytes(uRegister::Desktop_File());
    // Only the Exec key's presence is checked here; its quoting is tested separately below.
    EXPECT_TRUE(Desktop.contains("\nExec=")) << Desktop.toStdString();
    // The entry shows the program's own icon.
    EXPECT_TRUE(Desktop.contains(
        "\nIcon=" + (Foundation::Get_App_Path() + QStringLiteral("icons/tarnelo.svg")).toUtf8() + '\n'))
        << Desktop.toStdString();
    EXPECT_TRUE(Desktop.contains("MimeType=text/x-gettext-translation-template;text/x-gettext-translation;"
                                 "application/x-gettext-translation;"));
    const QByteArray Now = TestSupport::Read_Bytes(Mimeapps());
    // The existing translation key is rewritten in place, losing its trailing semicolon. The two
    // new keys go directly after it, before the blank line, and the comment and the other section
    // stay as they were.
    EXPECT_EQ(Now, QByteArray("# my defaults\n[Default Applications]\ntext/plain=editor.desktop\n"
                              "text/x-gettext-translation=tarnelo.desktop\n"
                              "text/x-gettext-translation-template=tarnelo.desktop\n"
                              "application/x-gettext-translation=tarnelo.desktop\n\n[Added Associations]\n"
                              "image/png=viewer.desktop;\n"));
    // xdg-mime, reading through the same XDG variables, must report this program as the default,
    // within thirty seconds.
    QProcess Query;
    Query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/x-gettext-translation")});
    ASSERT_TRUE(Query.waitForFinished(30000));
    EXPECT_EQ(Query.readAllStandardOutput().trimmed(), QByteArray("tarnelo.desktop"));

    // Reopened: the types are the program's, each given back through its change link.
    Open([](Tfrm_Options *D) {
        // Each type is now checked and locked, and is given back through its change link. .po goes
        // back to other.desktop, its earlier default; .pot and .mo, which had none, take the
        // menu's last entry.
        for (auto [Box, Change, Program] : {std::tuple{D->chk_Po, D->lbl_Change_Po, QStringLiteral("other.desktop")},
                                            std::tuple{D->chk_Pot, D->lbl_Change_Pot, QString()},
                                            std::tuple{D->chk_Mo, D->lbl_Change_Mo, QString()}}) {
            EXPECT_TRUE(Box->isChecked() && !Box->isEnabled());
            EXPECT_TRUE(Change->isVisibleTo(D));
            Change->click();
            ASSERT_TRUE(D->pop_Progs->isVisible());
            QAction *Choice = nullptr;
            for (QAction *A : D->pop_Progs->actions())
                if (Program.isEmpty() ? A == D->pop_Progs->actions().last() : A->text() == Program)
                    Choice = A;
            ASSERT_TRUE(Choice);
            Choice->trigger();
            // Triggering an action leaves the menu up, so it is hidden before the next link opens
            // it again.
            D->pop_Progs->hide();
        }
        D->bt_Ok->click();
    });
    // Everything given back means the original list returns byte for byte, and the desktop entry
    // is deleted.
    EXPECT_EQ(TestSupport::Read_Bytes(Mimeapps()), Original);
    EXPECT_FALSE(QFile::exists(uRegister::Desktop_File()));
}

TEST_F(Options_Dialog, an_association_that_cannot_be_written_is_reported_and_the_options_stay_saved)
{
    // The configuration folder is a file: mimeapps.list cannot be written.
    ASSERT_TRUE(TestSupport::Write_Bytes(Xdg.path() + QStringLiteral("/XDG_CONFIG_HOME"), "not a folder"));
    Open([](Tfrm_Options *D) {
        D->txt_Translator_Name->setText(QStringLiteral("Ana"));
        D->chk_Po->click();
        D->bt_Ok->click();
    });
    // Asked collects the messages shown to the user. Exactly one is expected, and it must mention
    // the file association.
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].contains(QLatin1String("file association"))) << Asked[0].toStdString();
    // The association failure does not stop the other options from being saved.
    EXPECT_EQ(Read_Back().Translator.Name, QStringLiteral("Ana"));
}

TEST_F(Options_Dialog, icons_are_written_once_as_shipped)
{
    const QString Folder = Foundation::Get_App_Path() + QStringLiteral("icons/");
    // A folder that is removed and then holds only a user-made po.svg: it shows that existing
    // icons are kept and missing ones are written.
    QDir(Folder).removeRecursively();
    ASSERT_TRUE(TestSupport::Write_Bytes(Folder + QStringLiteral("po.svg"), "mine"));
    frm_Options->Save_File_Icons();
    EXPECT_EQ(TestSupport::Read_Bytes(Folder + QStringLiteral("po.svg")), QByteArray("mine"));  // never overwritten
    // The shipped icons sit two folders above the test data folder given by the build.
    const QString Shipped = QStringLiteral(TARNELO_TEST_DATA) + QStringLiteral("/../../icons/");
    for (const char *Name : {"pot.svg", "mo.svg"}) {
        EXPECT_EQ(TestSupport::Read_Bytes(Folder + QLatin1String(Name)),
                  TestSupport::Read_Bytes(Shipped + QLatin1String(Name)))
            << Name;
    }
    // The catalog icon is the shipped po.svg, not the user's copy on disk.
    EXPECT_EQ(Catalog_Type_Icon(QStringLiteral("po.svg")), TestSupport::Read_Bytes(Shipped + QStringLiteral("po.svg")));
    EXPECT_EQ(TestSupport::Read_Bytes(Folder + QStringLiteral("tarnelo.svg")),
              TestSupport::Read_Bytes(Shipped + QStringLiteral("tarnelo.svg")));
}

TEST(File_Association, exec_paths_are_quoted_by_the_desktop_entry_rules)
{
    // A path with no reserved characters is left unquoted.
    EXPECT_EQ(uRegister::Quote_Exec_Argument(QStringLiteral("/usr/bin/tarnelo")), QStringLiteral("/usr/bin/tarnelo"));
    EXPECT_EQ(uRegister::Quote_Exec_Argument(QStringLiteral("/opt/my apps/$x\"`\\/t%")),
              QStringLiteral("\"/opt/my apps/\\$x\\\"\\`\\\\/t%%\""));
    // Editing keeps CR LF line ends and a file without a final line end.
    const QByteArray File = "[Default Applications]\r\na/b=x.desktop\r\n[Other]\r\nk=v";
    // The new key goes at the end of the Default Applications section, before [Other], with the
    // file's CR LF line end. The final k=v keeps its missing line end.
    const QByteArray Set = uRegister::Set_Default(File, QStringLiteral("c/d"), QStringLiteral("tarnelo.desktop"));
    EXPECT_EQ(Set, QByteArray("[Default Applications]\r\na/b=x.desktop\r\nc/d=tarnelo.desktop\r\n[Other]\r\nk=v"));
    // Removing the key gives back the original bytes exactly.
    EXPECT_EQ(uRegister::Remove_Default(Set, QStringLiteral("c/d")), File);
    // k lies in [Other], so it is no default and Default_Of returns empty.
    EXPECT_EQ(uRegister::Default_Of(Set, QStringLiteral("k")), QString());
}

TEST_F(Options_Dialog, giving_back_every_type_without_an_earlier_default_leaves_nothing_behind)
{
    QString Error;
    // The program path contains a space, so the Exec line must quote it and add %f for the file.
    ASSERT_TRUE(uRegister::Register_File_Type(QStringLiteral(".po"), QStringLiteral("/opt/my apps/tarnelo"), QString(),
                                              &Error));
    ASSERT_TRUE(uRegister::Register_File_Type(QStringLiteral(".mo"), QStringLiteral("/opt/my apps/tarnelo"), QString(),
                                              &Error));
    EXPECT_TRUE(TestSupport::Read_Bytes(uRegister::Desktop_File()).contains("\nExec=\"/opt/my apps/tarnelo\" %f\n"));
    // The .mo type now resolves to the program's own desktop entry id.
    EXPECT_EQ(uRegister::Get_Associated_Command(QStringLiteral(".mo")), uRegister::Desktop_Id);
    // An empty earlier default means nothing is put back in the key's place.
    ASSERT_TRUE(uRegister::Unregister_File_Type(QString(), QStringLiteral(".po"), &Error));
    EXPECT_TRUE(QFile::exists(uRegister::Desktop_File()));  // .mo still opens with it
    EXPECT_EQ(uRegister::Get_Associated_Command(QStringLiteral(".po")), QString());
    ASSERT_TRUE(uRegister::Unregister_File_Type(QString(), QStringLiteral(".mo"), &Error));
    // With no type left, the desktop entry goes. The defaults list goes as well, since none
    // existed before this test.
    EXPECT_FALSE(QFile::exists(uRegister::Desktop_File()));
    EXPECT_FALSE(QFile::exists(Mimeapps()));
}

TEST_F(Options_Dialog, an_oversized_defaults_list_is_refused_and_left_as_it_is)
{
    // 5 << 20 is 5,242,880 bytes of '#', far beyond the size of any real defaults list.
    const QByteArray Huge(5 << 20, '#');
    ASSERT_TRUE(TestSupport::Write_Bytes(Mimeapps(), Huge));
    QString Error;
    // Registration fails with an error naming the size, leaves the file unchanged, and records no
    // association.
    EXPECT_FALSE(
        uRegister::Register_File_Type(QStringLiteral(".po"), QStringLiteral("/usr/bin/tarnelo"), QString(), &Error));
    EXPECT_TRUE(Error.contains(QLatin1String("too large"))) << Error.toStdString();
    EXPECT_EQ(TestSupport::Read_Bytes(Mimeapps()), Huge);
    EXPECT_EQ(uRegister::Get_Associated_Command(QStringLiteral(".po")), QString());
}

// A screen reader names each field of every page by the label beside it (or its own words where it
// has no label), not by the group the field stands in.
TEST_F(Options_Dialog, a_screen_reader_names_each_field_by_its_label)
{
    Open([](Tfrm_Options *F) {
        QStringList Groups;
        // Every group title in the dialog, since a field named only after its group counts as
        // unnamed.
        for (const QGroupBox *G : F->findChildren<QGroupBox *>())
            Groups << G->title();
        QList<QWidget *> Fields;
        // Searching under the page stack covers every page. The line edit inside a combo box is
        // skipped, because the combo box itself is checked.
        for (QWidget *W : F->pnl_Host->findChildren<QWidget *>())
            if ((qobject_cast<QLineEdit *>(W) && !qobject_cast<QComboBox *>(W->parentWidget())) ||
                qobject_cast<QComboBox *>(W) || qobject_cast<QPlainTextEdit *>(W))
                Fields << W;
        // Guards against a search that finds almost nothing and so passes trivially.
        ASSERT_GE(Fields.size(), 10);
        for (QWidget *W : std::as_const(Fields)) {
            // isHidden is true only for a field hidden on its own, not for one on a page the stack
            // is not showing, so fields on every page are checked.
            if (W->isHidden())
                continue;
            const QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(W);
            ASSERT_TRUE(Reader);
            const QString Name = Reader->text(QAccessible::Name);
            // A name must be neither blank nor a group title. The failure message gives the field
            // and the name it has.
            EXPECT_FALSE(Name.trimmed().isEmpty() || Groups.contains(Name))
                << W->objectName().toStdString() << " is named " << Name.toStdString();
        }
    });
}
