// The new-catalog wizard through File > New from File: text, RTF and Word sources, a catalog source
// made into a template, the language list for the header, and the checks on the save name.
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/window_fixture.h"
#include "common/waiting_program.h"

#include "catalog/document_text.h"
#include "catalog/message_text.h"
#include "dialogs/modal_seam.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/file_dialog.h"
#include "mainwindow/long_lived_windows.h"
#include "production/frm_new_catalog.h"
#include "production/new_catalog.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Runs the wizard inside the main window fixture: SetUp creates the wizard and the language list
// as the global forms the production code uses, and installs two hooks. Open-file dialogs take
// their answers from Open_Answers, front first; the language list's modal run picks a fixed French
// entry, and any other modal form, the wizard itself, runs Script. Because Script runs inside the
// wizard's modal call, each test fills Open_Answers and Script, triggers the menu command, and
// checks results only after trigger() has returned.
struct Wizard_Window : Window_Fixture_Base {
    // Answers for the open-file dialogs in the order they open; once the list is empty, a dialog
    // gets an empty string.
    QStringList Open_Answers;
    std::function<void()> Script;  // what the user does in the wizard
    std::unique_ptr<uDialogs::TModal_Answer_Scope> Modal;
    std::unique_ptr<uCommon::TOpen_File_Hook_Scope> Open_Hook;

    void SetUp() override
    {
        Window_Fixture_Base::SetUp();
        frm_New_Catalog = new Tfrm_New_Catalog();
        frm_Language_List = new Tfrm_Language_List();
        // Translator settings read when the header is built: the first test expects
        // Last-Translator to be the name and the email joined as "name <email>".
        Options.Translator.Name = QStringLiteral("Ann Smith");
        Options.Translator.Email = QStringLiteral("ann@example.org");
        Options.Translator.Language_Team = QStringLiteral("French");
        Options.Translator.Language_Team_Address = QStringLiteral("fr@li.org");
        Options.Translator.Language_Code = QStringLiteral("fr");
        // The hook ignores the dialog's three arguments, so only the order of the Browse clicks
        // decides which answer each click gets.
        Open_Hook =
            std::make_unique<uCommon::TOpen_File_Hook_Scope>([this](const QString &, const QString &, const QString &) {
                return Open_Answers.isEmpty() ? QString() : Open_Answers.takeFirst();
            });
        // The language list is matched first, so opening it from the wizard fills a selection
        // instead of running Script again inside itself.
        Modal = std::make_unique<uDialogs::TModal_Answer_Scope>([this](QDialog *Form) {
            if (Form == frm_Language_List) {
                // Selected and Selection are filled as if the user had picked a row; the tests
                // then read the code "fr", this plural form and the count 2 from the wizard's
                // fields.
                frm_Language_List->Selected = true;
                frm_Language_List->Selection =
                    TLanguag_Iso{QStringLiteral("French"), QStringLiteral("fre"), QStringLiteral("fr"),
                                 QStringLiteral("nplurals=2; plural=(n > 1);"), false};
                frm_Language_List->Use_Older_Code = true;
            } else if (Script) {
                Script();
            }
        });
    }
    void TearDown() override
    {
        // The hooks go first, so neither can be called with a form that is about to be deleted.
        Modal.reset();
        Open_Hook.reset();
        // The forms are globals, so each is deleted and set to null; W() and the modal hook then
        // never reach a form left from an earlier test.
        delete frm_New_Catalog;
        frm_New_Catalog = nullptr;
        delete frm_Language_List;
        frm_Language_List = nullptr;
        Window_Fixture_Base::TearDown();
    }
    // Static, so the static helpers and the Script lambdas can reach the wizard without the
    // fixture.
    static Tfrm_New_Catalog *W() { return frm_New_Catalog; }
    // Puts a data file into the test folder under its bare name and returns the new path; an
    // earlier copy is removed first, as QFile::copy refuses an existing target, and the owner then
    // gets read and write permission whatever the data file had.
    QString Copy(const QString &Fixture)
    {
        const QString Path = Dir.filePath(QFileInfo(Fixture).fileName());
        QFile::remove(Path);
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(Fixture), Path));
        QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner);
        return Path;
    }
    // Clicks near the button's leading edge: a radio button takes clicks only on its mark and text.
    static void Click(QAbstractButton *B)
    {
        // Example: a 100-pixel-wide button is clicked at x 8 when laid out left to right and at x
        // 92 when right to left, at half its height.
        QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(B->isRightToLeft() ? B->width() - 8 : 8, B->height() / 2));
    }
    // Replaces a field's text by typing into the wizard's window.
    static void Type(QLineEdit *Field, const QString &Text)
    {
        // The keys go to the window, which hands them to the focused widget, so the field must
        // take the focus first; Ctrl+A and Delete empty it before each character is typed, and
        // only Latin-1 text comes through toLatin1 as given.
        Field->setFocus();
        QWindow *Win = W()->windowHandle();
        QTest::keyClick(Win, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Win, Qt::Key_Delete);
        for (const QChar Ch : Text)
            QTest::keyClick(Win, Ch.toLatin1());
    }
    // Chooses the source type and the file, and goes on to the properties.
    static void Choose_Source(QRadioButton *Type_Button, const QString &)
    {
        // The Browse click takes its file from the next entry of Open_Answers, which each test
        // sets before triggering the command.
        Click(Type_Button);
        Click(W()->bt_Brows);
        // Next leads from the "Source" page to "Property" when the source can be read; a failed
        // read keeps the wizard on "Source", as the bad-name test checks.
        Click(W()->bt_Next);
    }
    // Runs msgfmt with -c, which checks the catalog as well as compiling it, and throws the
    // compiled output away; an empty result means success, otherwise msgfmt's error text. If
    // msgfmt cannot start or runs past 30 seconds, waitForFinished returns false and the fixed
    // text comes back, so the check fails instead of passing.
    static QString Msgfmt_Check(const QString &File)
    {
        QProcess P;
        P.start(QStringLiteral("msgfmt"),
                {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), File});
        if (!P.waitForFinished(30000))
            return QStringLiteral("msgfmt did not finish");
        return P.exitCode() == 0 ? QString() : QString::fromUtf8(P.readAllStandardError());
    }
    static QStringList Messages()
    {
        QStringList Texts;
        // Starts at 1: entry 0 holds the header, which the tests check apart through Header and
        // Entry(0).Fuzzy.
        for (qint64 I = 1; I < Po_List->Count(); ++I)
            Texts << Message_Display_Text(Po_List->Entry(I).Msgid);
        return Texts;
    }
};

}  // namespace

TEST_F(Wizard_Window, each_document_gives_a_translation_catalog_with_the_chosen_language)
{
    // One case per source document: Type names the wizard's radio button for its kind, and
    // Needs_Office marks the sources that need the office converter to be read.
    struct TCase {
        const char *File;
        // A pointer to member, applied as W()->*C.Type, so the button is taken from the wizard
        // that exists when Script runs.
        QRadioButton *Tfrm_New_Catalog::*Type;
        bool Needs_Office;
    };
    const TCase Cases[] = {{"new_catalog/sample.txt", &Tfrm_New_Catalog::rb_Text, false},
                           {"new_catalog/sample.rtf", &Tfrm_New_Catalog::rb_Rtf, false},
                           {"new_catalog/sample.docx", &Tfrm_New_Catalog::rb_Word, true},
                           {"new_catalog/sample.doc", &Tfrm_New_Catalog::rb_Word, true}};
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.File);
        // Without the converter the Word cases count as failures, not skips, and the loop goes on
        // with the next case.
        if (C.Needs_Office && Office_Program().isEmpty()) {
            ADD_FAILURE() << "LibreOffice is not installed";
            continue;
        }
        const QString Source = Copy(QLatin1String(C.File));
        const QString Name = QFileInfo(Source).fileName();
        // Each case saves under its own name, e.g. sample.docx gives sample_docx.po, so the .doc
        // and .docx cases never share a file.
        const QString Saved = Dir.filePath(QFileInfo(Source).completeBaseName() + QStringLiteral("_") +
                                           QFileInfo(Source).suffix() + QStringLiteral(".po"));
        QString Proposed, Page_After_Next, Code, Plural, Count;
        bool Finish_On = false;
        // Only the source's Browse opens a file dialog; the language button goes through the modal
        // hook instead.
        Open_Answers = {Source};
        Script = [&] {
            Choose_Source(W()->*C.Type, Source);
            // The page and the proposed name are read right after Next, before rb_Po changes the
            // kind of catalog.
            Page_After_Next = W()->Page;
            Proposed = W()->txt_Save_File_Name->text();
            // A template takes no language, so the kind changes to a translation catalog before
            // the language button is used.
            Click(W()->rb_Po);
            // The modal hook answers the language list with French, which fills the code, plural
            // form and count read next.
            Click(W()->bt_Brows_Langs);
            Code = W()->txt_Lang_Code->text();
            Plural = W()->txt_Plural_Form->text();
            Count = W()->txt_Plural_Count->text();
            Type(W()->txt_Project_Id, QStringLiteral("demo 2.0"));
            Click(W()->bt_Next);
            // Finish is read when the save page opens, before any name is typed, so the proposal
            // alone must enable it.
            Finish_On = W()->bt_Finish->isEnabled();
            Type(W()->txt_Save_File_Name, Saved);
            Click(W()->bt_Finish);
        };
        // Returns only after Script has run and the wizard's modal call has ended.
        Form->mnu_New_From_Template->trigger();
        EXPECT_EQ(Page_After_Next, QStringLiteral("Property"));
        // The proposal is the source's folder and base name with .pot, e.g. sample.rtf in the test
        // folder gives sample.pot there.
        EXPECT_EQ(Proposed,
                  QFileInfo(Source).dir().filePath(QFileInfo(Source).completeBaseName() + QStringLiteral(".pot")));
        EXPECT_EQ(Code, QStringLiteral("fr"));
        EXPECT_EQ(Plural, QStringLiteral("nplurals=2; plural=(n > 1);"));
        EXPECT_EQ(Count, QStringLiteral("2"));
        EXPECT_TRUE(Finish_On);
        ASSERT_TRUE(W()->Created);
        EXPECT_FALSE(W()->isVisible());
        EXPECT_EQ(Current_File, Saved);
        ASSERT_TRUE(Po_List);
        // Every source format must give the same three messages, in document order.
        EXPECT_EQ(Messages(),
                  (QStringList{QStringLiteral("Welcome to the editor."), QStringLiteral("Open a file to start."),
                               QString::fromUtf8("Caf\xC3\xA9 \"au lait\" costs 3 \xE2\x82\xAC.")}));
        EXPECT_EQ(Po_List->Header.Items[Hdr_Language].Value, QStringLiteral("fr"));
        EXPECT_EQ(Po_List->Header.Items[Hdr_Last_Translator].Value, QStringLiteral("Ann Smith <ann@example.org>"));
        // The first header comment names the source file without its folder.
        EXPECT_EQ(Po_List->Header.Comments.value(0), QStringLiteral("Translation of ") + Name);
        // A translation catalog's header is not fuzzy; the template test expects the opposite.
        EXPECT_FALSE(Po_List->Entry(0).Fuzzy);
        const QString Po = QString::fromUtf8(TestSupport::Read_Bytes(Saved));
        // The header line is looked for in the saved text, quoted and with its escaped newline, as
        // msgfmt reads it.
        EXPECT_TRUE(Po.contains(QStringLiteral("\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"")))
            << Po.toStdString();
        EXPECT_EQ(Msgfmt_Check(Saved), QString());
    }
}

TEST_F(Wizard_Window, a_catalog_made_into_a_template_loses_its_translations_and_notes)
{
    const QString Source = Copy(QStringLiteral("new_catalog/translated.po"));
    Open_Answers = {Source};
    QString Plural, Count;
    bool Language_Buttons_Off = false;
    Script = [&] {
        Choose_Source(W()->rb_Catalog, Source);
        // Read straight after Next: both the language and the plural buttons must be off while the
        // kind is template.
        Language_Buttons_Off = !W()->bt_Brows_Langs->isEnabled() && !W()->bt_Brows_Plurals->isEnabled();
        Plural = W()->txt_Plural_Form->text();
        Count = W()->txt_Plural_Count->text();
        // Finish is clicked with the name as proposed, translated.pot beside the source, which
        // Saved expects.
        Click(W()->bt_Next);
        Click(W()->bt_Finish);
    };
    Form->mnu_New_From_Template->trigger();
    const QString Saved = Dir.filePath(QStringLiteral("translated.pot"));
    ASSERT_TRUE(W()->Created);
    EXPECT_TRUE(Language_Buttons_Off);  // a template has no language
    EXPECT_EQ(Plural, QString());       // plural messages: no template placeholder
    EXPECT_EQ(Count, QStringLiteral("0"));
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(Current_File, Saved);
    // The template's header is marked fuzzy.
    EXPECT_TRUE(Po_List->Entry(0).Fuzzy);
    // The header plus four messages.
    ASSERT_EQ(Po_List->Count(), 5);
    for (qint64 I = 1; I < Po_List->Count(); ++I) {
        const TPoEntry &E = Po_List->Entry(I);
        // Every message loses its translation, its fuzzy mark, its comments and its previous text.
        EXPECT_FALSE(E.Translated) << I;
        EXPECT_FALSE(E.Fuzzy) << I;
        EXPECT_TRUE(E.Comments.isEmpty()) << I;
        EXPECT_TRUE(E.Extras->Previous.isEmpty()) << I;
    }
    EXPECT_EQ(Po_List->Entry(3).Msgstr_Forms.size(), 1);  // the forms count 0 is stored as 1
    // Source references survive the change into a template.
    EXPECT_EQ(Po_List->Entry(1).References, QStringList{QStringLiteral("main.c:10")});
    EXPECT_EQ(Msgfmt_Check(Saved), QString());
}

// A translation catalog without plural messages leaves the plural forms empty: the saved header
// then has no Plural-Forms line at all, as an empty one breaks the readers of compiled catalogs.
TEST_F(Wizard_Window, a_translation_catalog_without_plural_forms_has_no_plural_forms_line)
{
    const QString Source = Copy(QStringLiteral("new_catalog/one_form.po"));
    const QString Saved = Dir.filePath(QStringLiteral("one_form_new.po"));
    Open_Answers = {Source};
    QString Plural;
    Script = [&] {
        Choose_Source(W()->rb_Catalog, Source);
        // Changes the kind to a translation catalog without ever opening the language list.
        Click(W()->rb_Po);
        Plural = W()->txt_Plural_Form->text();
        Click(W()->bt_Next);
        Type(W()->txt_Save_File_Name, Saved);
        Click(W()->bt_Finish);
    };
    Form->mnu_New_From_Template->trigger();
    ASSERT_TRUE(W()->Created);
    EXPECT_EQ(Plural, QString());
    const QString Po = QString::fromUtf8(TestSupport::Read_Bytes(Saved));
    // The Language line still reads fr although the language list was never opened.
    EXPECT_TRUE(Po.contains(QStringLiteral("\"Language: fr\\n\""))) << Po.toStdString();
    EXPECT_FALSE(Po.contains(QStringLiteral("Plural-Forms"))) << Po.toStdString();
    // msgfmt must accept the header without a Plural-Forms line.
    EXPECT_EQ(Msgfmt_Check(Saved), QString());
}

// The wizard walked with the keyboard alone: Enter presses the focused button, and in a field it
// goes on to the next page, or finishes on the last; Back is reached by Tab and taken by Enter.
TEST_F(Wizard_Window, enter_presses_the_focused_button_and_in_a_field_goes_next_or_finishes)
{
    const QString Source = Copy(QStringLiteral("new_catalog/translated.po"));
    const QString Saved = Dir.filePath(QStringLiteral("by_keys.po"));
    Open_Answers = {Source};
    QStringList Pages;
    Script = [&] {
        // All keys go to the wizard's window, and the focus moves as a user's would.
        QWindow *Win = W()->windowHandle();
        // Tab until the control has the focus, as the user goes round the window.
        const auto Tab_To = [Win](QWidget *Control) {
            // At most 30 presses, so a control left out of the tab order fails the check instead
            // of looping forever.
            for (int I = 0; I < 30 && !Control->hasFocus(); ++I)
                QTest::keyClick(Win, Qt::Key_Tab);
            EXPECT_TRUE(Control->hasFocus()) << Control->objectName().toStdString() << " is never reached by Tab";
        };
        // Records the page after each Enter, to compare with the expected order at the end.
        const auto Enter = [&] {
            QTest::keyClick(Win, Qt::Key_Return);
            Pages << W()->Page;
        };
        Tab_To(W()->bt_Brows);
        // Enter on Browse opens the file dialog, which takes Source from Open_Answers; the page
        // stays "Source".
        Enter();
        EXPECT_EQ(W()->txt_Source_File->text(), Source) << "Enter on Browse chose no file";
        Tab_To(W()->bt_Next);
        Enter();
        Tab_To(W()->txt_Project_Id);
        // Enter in a field acts as Next, here from Property to Save.
        Enter();
        Tab_To(W()->bt_Previous);
        // Enter on Back returns to Property.
        Enter();
        Tab_To(W()->bt_Next);
        Enter();
        Type(W()->txt_Save_File_Name, Saved);
        // Enter in the last page's field finishes; the page is still "Save", the sixth entry.
        Enter();
    };
    Form->mnu_New_From_Template->trigger();
    EXPECT_EQ(Pages, (QStringList{"Source", "Property", "Save", "Property", "Save", "Save"}));
    EXPECT_TRUE(W()->Created) << "Enter in the file name did not finish";
    EXPECT_TRUE(QFileInfo::exists(Saved));
}

TEST_F(Wizard_Window, finish_refuses_a_bad_name_and_asks_before_replacing_a_file)
{
    const QString Broken = Dir.filePath(QStringLiteral("broken.po"));
    // The explicit length keeps the zero bytes inside the text, where a plain C string would end,
    // so the file cannot be read as a catalog.
    TestSupport::Write_Bytes(Broken, QByteArray("msgid \"a\"\0\0\0msgstr", 17));
    const QString Source = Copy(QStringLiteral("new_catalog/translated.po"));
    // Renamed to base.pot so the proposed catalog name, base.po, meets a file already there.
    QFile::rename(Source, Dir.filePath(QStringLiteral("base.pot")));
    const QString Pot = Dir.filePath(QStringLiteral("base.pot"));
    const QString Existing = Dir.filePath(QStringLiteral("base.po"));
    // A file in the way, whose text must survive a No and be replaced on Yes.
    TestSupport::Write_Bytes(Existing, "keep me");
    // The first Browse gets the unreadable file, the second the template.
    Open_Answers = {Broken, Pot};
    QString Page_After_Failed_Read, Proposed, Kept_Save_File;
    int Asked_Before_Replace = 0;
    bool Open_After_Invalid = false, Open_After_No = false;
    Script = [&] {
        Choose_Source(W()->rb_Catalog, Broken);
        // A failed read must leave the wizard on the source page.
        Page_After_Failed_Read = W()->Page;
        // Browse again, this time reading the template.
        Click(W()->bt_Brows);
        Proposed = W()->txt_Save_File_Name->text();
        // Two clicks: Source to Property, then Property to Save.
        Click(W()->bt_Next);
        Click(W()->bt_Next);
        Type(W()->txt_Save_File_Name, Dir.filePath(QStringLiteral("missing/x.po")));
        // Read after typing a name in a folder that does not exist; the wizard must not take it as
        // its save file.
        Kept_Save_File = W()->Save_File;
        Click(W()->bt_Finish);
        // Finish on the bad name shows its message and leaves the wizard open.
        Open_After_Invalid = W()->isVisible();
        Type(W()->txt_Save_File_Name, Existing);
        // Answer is the reply to the next message box; Asked keeps every text shown, so its size
        // marks where the replace question will land.
        Answer = uMsgBox::IDNO;
        Asked_Before_Replace = int(Asked.size());
        Click(W()->bt_Finish);
        Open_After_No = W()->isVisible();
        // Yes lets Finish replace the file and close the wizard.
        Answer = uMsgBox::IDYES;
        Click(W()->bt_Finish);
    };
    Form->mnu_New_From_Template->trigger();
    EXPECT_EQ(Page_After_Failed_Read, QStringLiteral("Source"));
    EXPECT_EQ(Proposed, Existing);  // a template proposes the catalog beside it, never itself
    EXPECT_NE(Kept_Save_File, Dir.filePath(QStringLiteral("missing/x.po")));  // a missing folder is never taken
    EXPECT_TRUE(Asked.contains(QStringLiteral("Invalid path or file name.")));
    EXPECT_TRUE(Open_After_Invalid);
    EXPECT_TRUE(Open_After_No);
    ASSERT_GT(Asked.size(), Asked_Before_Replace);
    EXPECT_TRUE(Asked[Asked_Before_Replace].startsWith(QStringLiteral("The file already exists. Replace it?|")));
    ASSERT_TRUE(W()->Created);
    EXPECT_EQ(Current_File, Existing);
    EXPECT_TRUE(QString::fromUtf8(TestSupport::Read_Bytes(Existing)).contains(QStringLiteral("msgid \"Open\"")));
    // The template still holds data after the catalog has been saved beside it.
    EXPECT_TRUE(QFileInfo(Pot).size() > 0);  // the source is never written
}

// The user closes the wizard while LibreOffice converts its Word document: the conversion is ended
// at once, no failure is told, and the wizard closes.
TEST_F(Wizard_Window, closing_the_wizard_during_a_word_conversion_ends_it_without_a_message)
{
    const QString Source = Copy(QStringLiteral("new_catalog/sample.docx"));
    // This folder goes first on PATH, so a program written there as soffice is found before any
    // installed one.
    const QString Bin = Dir.filePath(QStringLiteral("bin/"));
    const QString Pids = Dir.filePath(QStringLiteral("pids"));
    QDir().mkpath(Bin);
    // The written program records its process id in Pids when it starts, then waits.
    ASSERT_TRUE(TestSupport::Write_Waiting_Program(Bin + QStringLiteral("soffice"), Pids));
    const QByteArray Path = qgetenv("PATH");
    // Restored right after trigger() returns, before any check can end the test.
    qputenv("PATH", Bin.toUtf8() + ':' + Path);
    Open_Answers = {Source};
    qint64 Waited = -1;
    bool Shown_After = true;
    Script = [&] {
        Click(W()->rb_Word);
        Click(W()->bt_Brows);
        // Watches Pids and closes the wizard's window once the program has started; the window is
        // fetched by the lambda at that moment.
        const TestSupport::TClose_When_Started Close_Soon(Pids, [] { return W()->windowHandle(); });
        QElapsedTimer Clock;
        Clock.start();
        // Next starts the conversion and returns only when it has ended, so Waited measures how
        // long the close took to stop it.
        Click(W()->bt_Next);
        Waited = Clock.elapsed();
        Shown_After = W()->isVisible();
    };
    Form->mnu_New_From_Template->trigger();
    qputenv("PATH", Path);
    EXPECT_GE(Waited, 0);
    // A conversion left running would keep Next waiting well past 20 seconds.
    EXPECT_LT(Waited, 20000) << "the conversion went on after the wizard's close";
    EXPECT_FALSE(Shown_After);
    EXPECT_FALSE(W()->Created);
    // An ended conversion must tell no failure, so nothing may have been asked.
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
    const QList<QByteArray> Started = TestSupport::Started_Ids(Pids);
    // Exactly one start, and that process must be gone within 5 seconds of the close.
    ASSERT_EQ(Started.size(), 1) << "LibreOffice never ran";
    EXPECT_TRUE(TestSupport::Ends_Within(Started.first(), 5000)) << "LibreOffice outlived the close";
}
