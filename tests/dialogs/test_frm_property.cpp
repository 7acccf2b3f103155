// The catalog properties dialog opened by the main window's commands: header edits stored by OK
// and checked by msgfmt, Cancel and an unchanged OK leaving the catalog alone, the pages each
// command opens, the settings that act at once and the header's illegal lines.
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "common/test_support.h"
#include "controls/clipboard_seam.h"
#include "dialogs/chart_stat.h"
#include "dialogs/frm_language_list.h"
#include "dialogs/frm_property.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "mainwindow/menu_window.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/status_bar_events.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>

#include <functional>

using uDialogs::TModal_Answer_Scope;

namespace {

// Properties builds on Menu_Window and gives both dialogs Form as their parent. It removes
// iso_langs.sml from the app folder and writes the test data copy there, so the language list
// always reads the same languages. TearDown clears the chart pointers before the base teardown,
// and clears the dialog pointers after it without deleting them.
struct Properties : Menu_Window {
    void SetUp() override
    {
        Menu_Window::SetUp();
        frm_Property = new Tfrm_Property(Form.get());
        frm_Language_List = new Tfrm_Language_List(Form.get());
        QFile::remove(TestSupport::App_Folder() + QStringLiteral("list/iso_langs.sml"));
        ASSERT_TRUE(TestSupport::Write_Bytes(
            TestSupport::App_Folder() + QStringLiteral("list/iso_langs.sml"),
            TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("language_list/iso_langs.sml")))));
    }
    void TearDown() override
    {
        Chart_Image = nullptr;
        Chart_Hint = nullptr;
        Menu_Window::TearDown();
        frm_Property = nullptr;
        frm_Language_List = nullptr;
    }

    // Opens the dialog through the Properties command; Act drives it, Pick answers the language list.
    void Open(const std::function<void(Tfrm_Property &)> &Act,
              const std::function<void(Tfrm_Language_List &)> &Pick = {})
    {
        // Every dialog shown modally while Answer lives comes to this callback. The language list
        // goes to Pick and anything else to Act on the property dialog. A case that opens the
        // language list must therefore pass a Pick, because calling an empty std::function throws.
        TModal_Answer_Scope Answer([&](QDialog *D) {
            if (D == frm_Language_List)
                Pick(*frm_Language_List);
            else
                Act(*frm_Property);
        });
        // Triggering the command shows the dialog modally, so Act has run and the dialog has
        // closed by the time this returns.
        Form->mnu_Properties->trigger();
    }

    // The header is entry 0; its msgstr text keeps each line end as the two characters backslash
    // and n.
    static QString Header_Text() { return Message_Text(Po_List->Entry(0).Msgstr); }

    // msgfmt's verdict on a file: exit code and its message (statistics included).
    static std::pair<int, QString> Msgfmt(const QString &Path)
    {
        // Merged channels let readAll return both msgfmt's errors and its statistics. LC_ALL=C
        // keeps the statistics in the English wording that the test's regular expression expects.
        // -c adds msgfmt's checks, and the compiled output is discarded.
        QProcess P;
        P.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        P.setProcessEnvironment(Env);
        P.start(QStringLiteral("msgfmt"), {QStringLiteral("-c"), QStringLiteral("--statistics"), QStringLiteral("-o"),
                                           QStringLiteral("/dev/null"), Path});
        P.waitForFinished(30000);
        return {P.exitCode(), QString::fromUtf8(P.readAll())};
    }
};

// The header keys of a stored header text, in order.
QStringList Keys(const QString &Header)
{
    // Splits on the literal backslash-n and keeps the text before each line's first colon. For
    // example, "Language: fr\nMIME-Version: 1.0\n" (escaped) gives {"Language", "MIME-Version"};
    // empty pieces are skipped.
    QStringList K;
    for (const QString &Line : Header.split(QStringLiteral("\\n"), Qt::SkipEmptyParts))
        K.append(Line.section(u':', 0, 0));
    return K;
}

}  // namespace

TEST_F(Properties, header_edits_are_stored_in_order_and_pass_msgfmt)
{
    // Each case has an Edit, run after the Header page is opened, and a Pick, which answers the
    // language list and is empty when the list is never opened. Every Expected line must appear in
    // the stored header followed by an escaped line end.
    struct Case {
        const char *Name;
        std::function<void(Tfrm_Property &)> Edit;
        std::function<void(Tfrm_Language_List &)> Pick;
        QStringList Expected;  // lines the stored header holds
    };
    const Case Cases[] = {
        {"language picked from the list, with its plural forms and the entries adjusted to them",
         [](Tfrm_Property &F) {
             // The adjust box is hidden while nplurals fits the entries. Picking Arabic sets the
             // count to 6, which no longer fits, so the box appears and is ticked to adjust the
             // plural entries.
             EXPECT_TRUE(F.chk_Adjust_Plural_Entries->isHidden());  // nplurals fits the entries
             F.bt_Brows_Langs->click();
             EXPECT_EQ(F.txt_Plural_Count->text(), QStringLiteral("6"));
             ASSERT_FALSE(F.chk_Adjust_Plural_Entries->isHidden());
             F.chk_Adjust_Plural_Entries->click();
         },
         [](Tfrm_Language_List &L) {
             L.Set_Language(QStringLiteral("Arabic"));
             L.bt_Select->click();
         },
         {QStringLiteral("Language: ara"),
          QStringLiteral("Plural-Forms: nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 "
                         ": n%100>=11 ? 4 : 5)")}},
        {"plural forms from the list fill an empty language with the older code",
         [](Tfrm_Property &F) {
             // The language code is cleared before the plural forms are browsed. The older-code
             // box is clicked only if unticked, so French always arrives as "fr" whatever state
             // the list remembered.
             F.txt_Lang_Code->clear();
             F.bt_Brows_Plurals->click();
         },
         [](Tfrm_Language_List &L) {
             L.Set_Language(QStringLiteral("French"));
             if (!L.chk_Use_Older_Code->isChecked())
                 L.chk_Use_Older_Code->click();
             L.bt_Select->click();
         },
         {QStringLiteral("Language: fr"), QStringLiteral("Plural-Forms: nplurals=2; plural=(n > 1)")}},
        {"a charset change is not stored: the catalog is saved as UTF-8",
         [](Tfrm_Property &F) { F.cmb_CharSet->setCurrentText(QStringLiteral("ISO-8859-1")); },
         {},
         {QStringLiteral("Content-Type: text/plain; charset=UTF-8")}},
        {"empty fields stay empty",
         [](Tfrm_Property &F) {
             F.txt_BugTo->clear();
             F.txt_Lang_Code->clear();
         },
         {},
         {QStringLiteral("Report-Msgid-Bugs-To: "), QStringLiteral("Language: ")}},
        {"quotes, backslashes and line breaks typed in a value",
         [](Tfrm_Property &F) {
             F.txt_Lang_Team->setText(QStringLiteral("Team \"Fr\" \\ Nord <t@x.org>"));
             F.txt_Plural_Form->setPlainText(QStringLiteral("nplurals=2;\nplural=(n > 1);"));
         },
         {},
         {QStringLiteral("Language-Team: Team \\\"Fr\\\" \\\\ Nord <t@x.org>"),
          QStringLiteral("Plural-Forms: nplurals=2; plural=(n > 1);")}},
    };
    // Order lists the standard header keys; they must be the header's first eleven keys, and extra
    // keys such as X-Custom-Key come after them.
    const QStringList Order = {QStringLiteral("Project-Id-Version"), QStringLiteral("Report-Msgid-Bugs-To"),
                               QStringLiteral("POT-Creation-Date"),  QStringLiteral("PO-Revision-Date"),
                               QStringLiteral("Last-Translator"),    QStringLiteral("Language-Team"),
                               QStringLiteral("Language"),           QStringLiteral("MIME-Version"),
                               QStringLiteral("Content-Type"),       QStringLiteral("Content-Transfer-Encoding"),
                               QStringLiteral("Plural-Forms")};
    for (const Case &C : Cases) {
        // The catalog is loaded afresh for each case, so no case sees an earlier case's edit.
        const QString Path = Load(QStringLiteral("property/catalog.po"));
        Open(
            [&](Tfrm_Property &F) {
                F.bt_Header->click();
                C.Edit(F);
                F.btOk->click();
            },
            C.Pick);
        const QString Header = Header_Text();
        for (const QString &Line : C.Expected)
            EXPECT_TRUE(Header.contains(Line + QStringLiteral("\\n"))) << C.Name << "\n" << Header.toStdString();
        // Only the leading keys are compared, since the catalog's own extra key follows them.
        EXPECT_EQ(Keys(Header).mid(0, Order.size()), Order) << C.Name;
        EXPECT_TRUE(Header.contains(QStringLiteral("X-Custom-Key: kept as it is\\n"))) << C.Name;
        // The fixture's revision date must be gone, replaced when OK stores the header.
        EXPECT_FALSE(Header.contains(QStringLiteral("2026-01-03 11:00"))) << "the revision date is now";
        EXPECT_TRUE(Po_List->Modified) << C.Name;
        // What the header now says reads back the same.
        EXPECT_EQ(Po_List->Header.Items[Hdr_Language_Team].Value, frm_Property->txt_Lang_Team->text()) << C.Name;

        // The saved file must pass msgfmt -c; its statistics must then equal the General page's
        // translated, fuzzy and untranslated counts.
        ASSERT_TRUE(Save_Catalog()) << C.Name;
        const auto [Code, Said] = Msgfmt(Path);
        EXPECT_EQ(Code, 0) << C.Name << ": " << Said.toStdString();
        // msgfmt counts what the General page shows.
        const QRegularExpressionMatch M =
            QRegularExpression(
                QStringLiteral("(\\d+) translated messages?, (\\d+) fuzzy translations?, (\\d+) untranslated"))
                .match(Said);
        ASSERT_TRUE(M.hasMatch()) << Said.toStdString();
        EXPECT_EQ(frm_Property->lbl_Translated->text(), M.captured(1));
        EXPECT_EQ(frm_Property->lbl_Fuzzy->text(), M.captured(2));
        EXPECT_EQ(frm_Property->lbl_Untranslated->text(), M.captured(3));
    }
}

TEST_F(Properties, cancel_and_an_unchanged_ok_leave_the_catalog_alone)
{
    Load(QStringLiteral("property/catalog.po"));
    const QString Before = Header_Text();
    // Both closings, the Cancel button and Escape sent through the window, follow edits to two
    // fields; neither may reach the header or mark the catalog modified.
    const std::function<void(Tfrm_Property &)> Closings[] = {
        [](Tfrm_Property &F) { F.bt_Cancel->click(); },
        [](Tfrm_Property &F) { QTest::keyClick(F.windowHandle(), Qt::Key_Escape); },
    };
    for (const auto &Close : Closings) {
        Open([&](Tfrm_Property &F) {
            F.bt_Header->click();
            F.txt_Project_Id->setText(QStringLiteral("changed 2.0"));
            F.txt_Plural_Count->setText(QStringLiteral("3"));
            Close(F);
        });
        EXPECT_FALSE(frm_Property->isVisible());
        EXPECT_EQ(Header_Text(), Before);
        EXPECT_FALSE(Po_List->Modified);
    }
    // An OK with nothing changed also leaves the header, including its revision date, untouched.
    Open([](Tfrm_Property &F) { F.btOk->click(); });
    EXPECT_EQ(Header_Text(), Before);
    EXPECT_FALSE(Po_List->Modified);
    // The next showing shows the catalog again, not the cancelled edit.
    Open([](Tfrm_Property &F) {
        // The field shows the catalog's "sample 1.0" again, not the cancelled "changed 2.0".
        EXPECT_EQ(F.txt_Project_Id->text(), QStringLiteral("sample 1.0"));
        F.bt_Cancel->click();
    });
}

TEST_F(Properties, adjusting_the_plural_forms_happens_once_and_a_later_plain_ok_changes_nothing)
{
    Load(QStringLiteral("property/catalog.po"));
    // The count is typed with real input: a click into the field, Ctrl+A to select its text, and 3
    // to replace it. The differing count makes the adjust box visible.
    Open([](Tfrm_Property &F) {
        QTest::mouseClick(F.bt_Header, Qt::LeftButton);
        QTest::mouseClick(F.txt_Plural_Count, Qt::LeftButton);
        QTest::keyClick(F.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(F.windowHandle(), Qt::Key_3);
        ASSERT_EQ(F.txt_Plural_Count->text(), QStringLiteral("3"));
        ASSERT_TRUE(F.chk_Adjust_Plural_Entries->isVisible());
        QTest::mouseClick(F.chk_Adjust_Plural_Entries, Qt::LeftButton);
        ASSERT_TRUE(F.chk_Adjust_Plural_Entries->isChecked());
        QTest::mouseClick(F.btOk, Qt::LeftButton);
    });
    // Entry 5 is a plural entry; after the ticked OK it has three msgstr forms.
    const qint64 Plural = 5;
    ASSERT_EQ(Po_List->Entry(Plural).Msgstr_Forms.size(), 3);
    // Saving first means the later Modified check shows only what the second, plain OK did.
    ASSERT_TRUE(Save_Catalog());
    const QString Header = Header_Text();

    bool Ticked = true;
    Open([&](Tfrm_Property &F) {
        // On the next opening the box is read before OK: it must be unticked, and the plain OK
        // must keep the header, revision date included, and the three forms.
        Ticked = F.chk_Adjust_Plural_Entries->isChecked();
        QTest::mouseClick(F.btOk, Qt::LeftButton);
    });
    EXPECT_FALSE(Ticked) << "the box shows what the next OK does, not what the last one did";
    EXPECT_FALSE(Po_List->Modified);
    EXPECT_EQ(Header_Text(), Header) << "the revision date stays";
    EXPECT_EQ(Po_List->Entry(Plural).Msgstr_Forms.size(), 3);
}

// A header value wider than its field opens showing its start, whether it came from the catalog, the
// profile or the template.
TEST_F(Properties, long_header_values_open_showing_their_start)
{
    Load(QStringLiteral("property/catalog.po"));
    // The value is built to be wider than the field, and the width check asserts that. Without it,
    // a cursor at position 0 would prove nothing about the value opening at its start.
    const QString Long = QStringLiteral("Translator with a very long name and a longer address ") + QString(60, u'x') +
                         QStringLiteral(" <translator@example.org>");
    Po_List->Header.Items[Hdr_Last_Translator].Value = Long;
    Options.Translator.Language_Team = Long;
    Open([&](Tfrm_Property &F) {
        F.show();
        QTest::mouseClick(F.bt_Header, Qt::LeftButton);
        // The field may take a while to become visible once the Header page is clicked; the wait
        // is bounded at 60 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return F.txt_Last_Translator->isVisible(); }, 60000));
        ASSERT_LT(F.txt_Last_Translator->width(), F.txt_Last_Translator->fontMetrics().horizontalAdvance(Long));
        EXPECT_EQ(F.txt_Last_Translator->text(), Long);
        EXPECT_EQ(F.txt_Last_Translator->cursorPosition(), 0);
        // The profile's team is Long itself, so the filled team field starts with Long and must
        // also open at its start.
        F.mnu_Fill_From_Profile->trigger();
        EXPECT_TRUE(F.txt_Lang_Team->text().startsWith(Long));
        EXPECT_EQ(F.txt_Lang_Team->cursorPosition(), 0);
        F.bt_Cancel->click();
    });
}

// msgfmt's warnings leave the file accepted: the General page counts them with the program's own
// warnings, not as errors.
TEST_F(Properties, the_general_page_counts_msgfmt_warnings_as_warnings)
{
    Load(QStringLiteral("property/catalog.po"));
    // One error and two copies of a warning are loaded, and Check_Warnings adds one more. The page
    // must show 1 error and 3 warnings: the two loaded warnings plus the check warning.
    TPoItemError Error, Warning;
    Error.Error_Text = QStringLiteral("format specifications for argument 1 are not the same");
    Warning.Error_Text = QStringLiteral("warning: header field 'Language' missing in header");
    Po_List->Loaded_Errors = {Error, Warning, Warning};
    Po_List->Check_Warnings = {TPoItemError()};
    QString Errors, Warnings;
    Open([&](Tfrm_Property &F) {
        Errors = F.lbl_Errors->text();
        Warnings = F.lbl_Warnings->text();
        F.bt_Cancel->click();
    });
    EXPECT_EQ(Errors, QStringLiteral("1"));
    EXPECT_EQ(Warnings, QStringLiteral("3"));
}

TEST_F(Properties, each_command_opens_its_page_and_the_last_page_comes_back)
{
    Load(QStringLiteral("property/catalog.po"));
    QWidget *Shown = nullptr;
    // Note records the page the dialog opened on, then cancels.
    const auto Note = [&](Tfrm_Property &F) {
        Shown = F.pnl_Host->currentWidget();
        F.bt_Cancel->click();
    };
    Open(Note);
    EXPECT_EQ(Shown, frm_Property->pnl_General);
    // The General page's chart is the chart on show.
    EXPECT_EQ(Chart_Image.data(), frm_Property->img);
    EXPECT_EQ(Chart_Stats[Chart_Fuzzy].Count, 1);

    // The Settings page is chosen and then cancelled; the next opening still comes back to
    // Settings.
    Open([&](Tfrm_Property &F) {
        F.bt_Settings->click();
        F.bt_Cancel->click();
    });
    Open(Note);
    EXPECT_EQ(Shown, frm_Property->pnl_Settings);

    // The catalog's header has no problem lines: its page is reached only by name.
    EXPECT_FALSE(frm_Property->bt_Errors->isEnabled());
    frm_Property->Show_Page(QStringLiteral("Errors"));
    Open(Note);
    EXPECT_EQ(Shown, frm_Property->pnl_Errors);

    const std::pair<const char *, QWidget *> Named[] = {{"Header", frm_Property->pnl_Header},
                                                        {"Comments", frm_Property->pnl_Comments},
                                                        {"Extended", frm_Property->pnl_Extended},
                                                        {"Auto_Comments", frm_Property->pnl_Auto_Comments}};
    // Each page named to Show_Page is the page the next opening shows.
    for (const auto &[Name, Page] : Named) {
        frm_Property->Show_Page(QString::fromLatin1(Name));
        Open(Note);
        EXPECT_EQ(Shown, Page) << Name;
    }
    // The status bar's statistics panel asks for the General page.
    {
        // The answer casts whatever dialog shows to Tfrm_Property. The double click at the centre
        // x of status bar panel 3 must open the properties dialog on General.
        TModal_Answer_Scope Answer([&](QDialog *D) { Note(*static_cast<Tfrm_Property *>(D)); });
        Form->show();
        auto *Bar = Form->StatusBar1;
        ASSERT_NE(Bar, nullptr);
        Status_Bar_Dbl_Click(Bar->Panel_Rect(3).center().x());
    }
    EXPECT_EQ(Shown, frm_Property->pnl_General);
    // What the pages show.
    EXPECT_EQ(frm_Property->g_Extended->Cells(1, 1), QStringLiteral("X-Custom-Key"));
    EXPECT_EQ(frm_Property->g->Cells(1, 0), QStringLiteral("Greetings of the sample program."));
    EXPECT_EQ(frm_Property->rtf_Comments->toPlainText(),
              QStringLiteral("Keep the tone friendly.\nShort lines stay apart."));
    EXPECT_TRUE(frm_Property->lblFilePath->text().contains(Dir.path()));
    EXPECT_EQ(frm_Property->lbl_Obsolete->text(), QStringLiteral("1"));
    EXPECT_EQ(frm_Property->lbl_Plurals->text(), QStringLiteral("1"));
}

// The pages are reached as a tab bar's, by keys through the shown window: Tab comes to the page
// buttons, heard as page tabs, Down goes to the Header page, and Tab goes on into its fields to the
// language; Ctrl+Tab,
// Ctrl+PageDown and their reverse step through the pages from a field, passing over the disabled
// Header errors page.
TEST_F(Properties, the_keyboard_alone_reaches_the_header_page_and_its_language_field)
{
    Load(QStringLiteral("property/catalog.po"));
    // The dialog is set to open on General, the starting point for the Tab and Down walk.
    frm_Property->Show_Page(QStringLiteral("General"));
    QStringList Visited;
    Open([&](Tfrm_Property &F) {
        F.show();
        F.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F));
        QWindow *W = F.windowHandle();
        const auto Focused = [] { return QApplication::focusWidget(); };
        // Tab is pressed at most 30 times, so a focus chain that never reaches the page buttons
        // fails instead of looping forever.
        for (int Step = 0; Step < 30 && Focused() != F.bt_General; ++Step)
            QTest::keyClick(W, Qt::Key_Tab);
        ASSERT_EQ(Focused(), F.bt_General) << "Tab never came to the page buttons";
        QTest::keyClick(W, Qt::Key_Down);
        EXPECT_EQ(F.pnl_Host->currentWidget(), F.pnl_Header);
        EXPECT_EQ(Focused(), F.bt_Header);
        // A listener hears page tabs, the Header page's alone selected and focused, named as shown.
        for (QPushButton *B : {F.bt_General, F.bt_Header, F.bt_Comments, F.bt_Extended, F.bt_Errors,
                               F.bt_Auto_Comments, F.bt_Settings}) {
            SCOPED_TRACE(B->objectName().toStdString());
            const QAccessibleInterface *Tab = QAccessible::queryAccessibleInterface(B);
            ASSERT_TRUE(Tab);
            EXPECT_EQ(Tab->role(), QAccessible::PageTab);
            EXPECT_EQ(Tab->text(QAccessible::Name), B->text().trimmed());
            EXPECT_EQ(bool(Tab->state().selected), B == F.bt_Header);
            EXPECT_EQ(bool(Tab->state().focused), B == F.bt_Header);
        }
        for (int Step = 0; Step < 30 && Focused() != F.txt_Lang_Code; ++Step)
            QTest::keyClick(W, Qt::Key_Tab);
        ASSERT_EQ(Focused(), F.txt_Lang_Code) << "Tab never came to the language field";
        // Typing D and E in the language field makes "de" the language that OK stores.
        QTest::keyClick(W, Qt::Key_D);
        QTest::keyClick(W, Qt::Key_E);

        // From a field of the page, through every page that can be shown, and back.
        for (int Step = 0; Step < 7; ++Step) {
            QTest::keyClick(W, Qt::Key_PageDown, Qt::ControlModifier);
            Visited << F.pnl_Host->currentWidget()->objectName();
            EXPECT_TRUE(F.Current_Page_Button->isEnabled());
            EXPECT_EQ(Focused(), F.Current_Page_Button);
        }
        // Ctrl+Shift+Backtab steps back to Header, Ctrl+Tab forward to Comments, Up back to
        // Header, and Ctrl+PageUp back to General.
        QTest::keyClick(W, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(F.pnl_Host->currentWidget(), F.pnl_Header);
        QTest::keyClick(W, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(F.pnl_Host->currentWidget(), F.pnl_Comments);
        QTest::keyClick(W, Qt::Key_Up);
        EXPECT_EQ(F.pnl_Host->currentWidget(), F.pnl_Header);
        QTest::keyClick(W, Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(F.pnl_Host->currentWidget(), F.pnl_General);
        F.btOk->click();
    });
    EXPECT_EQ(Visited, QStringList({"pnl_Comments", "pnl_Extended", "pnl_Auto_Comments", "pnl_Settings",
                                    "pnl_General", "pnl_Header", "pnl_Comments"}));
    EXPECT_TRUE(Header_Text().contains(QStringLiteral("Language: de\\n"))) << Header_Text().toStdString();
}

// The page keys are the dialog's before a box's: on the Character set, the line break or the
// accelerator box, Ctrl+PgDown shows the next page and leaves the box's value. The dialog opens on its
// page's button, so an early Enter closes nothing.
TEST_F(Properties, page_keys_on_a_box_switch_the_page_and_leave_its_value)
{
    Load(QStringLiteral("property/catalog.po"));
    frm_Property->Show_Page(QStringLiteral("General"));
    Open([&](Tfrm_Property &F) {
        F.show();
        F.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&F));
        QWindow *W = F.windowHandle();
        // The dialog opens focused on its page's button, so the first Return must leave it open.
        EXPECT_EQ(QApplication::focusWidget(), F.bt_General) << "the dialog opened away from its page";
        QTest::keyClick(W, Qt::Key_Return);
        EXPECT_TRUE(F.isVisible()) << "an early Enter closed the dialog";
        const struct {
            const char *Page;
            QComboBox *Box;
        } Cases[] = {{"Header", F.cmb_CharSet}, {"Settings", F.cmb_LineBreak}, {"Settings", F.cmb_Accelerator}};
        for (const auto &C : Cases) {
            SCOPED_TRACE(C.Box->objectName().toStdString());
            F.Show_Page(QLatin1String(C.Page));
            QWidget *Page = F.pnl_Host->currentWidget();
            C.Box->setFocus();
            // Focus may arrive only after events are processed, so the check waits up to five
            // seconds.
            ASSERT_TRUE(QTest::qWaitFor([&] { return C.Box->hasFocus(); }, 5000));
            const QString Value = C.Box->currentText();
            QTest::keyClick(W, Qt::Key_PageDown, Qt::ControlModifier);
            EXPECT_NE(F.pnl_Host->currentWidget(), Page);
            QTest::keyClick(W, Qt::Key_PageUp, Qt::ControlModifier);
            EXPECT_EQ(F.pnl_Host->currentWidget(), Page);
            EXPECT_EQ(C.Box->currentText(), Value);
        }
        F.bt_Cancel->click();
    });
}

TEST_F(Properties, comment_rows_reset_to_the_template_and_a_blank_row_is_a_bare_mark)
{
    Load(QStringLiteral("property/catalog.po"));
    Open([](Tfrm_Property &F) {
        F.bt_Comments->click();
        // The grid is grown to six rows, with row 1 blanked and row 5 filled. The Default button
        // must drop back to four rows, with row 0 the catalog's greeting and row 1 the template's
        // second comment.
        F.g->SetRowCount(6);
        F.g->SetCells(1, 1, QString());
        F.g->SetCells(1, 5, QStringLiteral("dropped"));
        F.bt_DefaultClick();
        EXPECT_EQ(F.g->RowCount(), 4);
        EXPECT_EQ(F.g->Cells(1, 0), QStringLiteral("Greetings of the sample program."));
        EXPECT_EQ(F.g->Cells(1, 1), Header_Template().Comments[1]);
        // Row 2 is set to three blanks. It is stored unchanged as a comment of blanks, and entry
        // 0's comments match the header's.
        F.g->SetCells(1, 2, QStringLiteral("   "));
        F.btOk->click();
    });
    ASSERT_EQ(Po_List->Header.Comments.size(), 4);
    EXPECT_EQ(Po_List->Header.Comments[2], QStringLiteral("   "));
    EXPECT_EQ(Po_List->Entry(0).Comments, Po_List->Header.Comments);
    EXPECT_TRUE(Po_List->Modified);
}

// The header comments are written back as the file had them unless their page changed, and then as
// typed: indents and bare "#" lines stay, also around an edited row.
TEST_F(Properties, header_comments_stay_as_read_unless_their_page_changed)
{
    // The comments mix indents with bare "#" lines; the fields in Rest give the header a known
    // starting point.
    const QByteArray Comments = "#  Greetings, indented.\n# Copyright (C) 2026 Sample Authors\n#\n#   Deeper.\n#\n";
    const QByteArray Rest = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: sample 1.0\\n\"\n"
                            "\"PO-Revision-Date: 2026-01-03 11:00+0000\\n\"\n\"Last-Translator: Ana <ana@x.org>\\n\"\n"
                            "\"Language-Team: French <fr@x.org>\\n\"\n\"Language: fr\\n\"\n\"MIME-Version: 1.0\\n\"\n"
                            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n\n"
                            "msgid \"Open\"\nmsgstr \"Ouvrir\"\n";
    // Types Text at the end of comment row Row through the grid's editor.
    const auto Type_At_End = [](Tfrm_Property &F, int Row, const QString &Text) {
        // Type_At_End opens comment row Row in the grid's editor with F2 and moves to the end. It
        // types each character as a Latin-1 key and commits with Return.
        F.bt_Comments->click();
        F.g->setFocus();
        F.g->SetCol(1);
        F.g->SetRow(Row);
        QTest::keyClick(F.windowHandle(), Qt::Key_F2);
        ASSERT_TRUE(F.g->EditorMode());
        QTest::keyClick(F.windowHandle(), Qt::Key_End);
        for (const QChar Ch : Text)
            QTest::keyClick(F.windowHandle(), Ch.toLatin1());
        QTest::keyClick(F.windowHandle(), Qt::Key_Return);
    };
    const struct {
        const char *Name;
        std::function<void(Tfrm_Property &)> Edit;
        QByteArray Expected;
    } Cases[] = {
        {"a header field changed",
         [](Tfrm_Property &F) {
             F.bt_Header->click();
             F.txt_Project_Id->setText(QStringLiteral("sample 2.0"));
         },
         Comments},
        {"the comments page looked at, a field changed",
         [](Tfrm_Property &F) {
             F.bt_Comments->click();
             F.bt_Header->click();
             F.txt_Lang_Team->setText(QStringLiteral("French <fr@y.org>"));
         },
         Comments},
        {"one comment row edited",
         [&](Tfrm_Property &F) { Type_At_End(F, 1, QStringLiteral(", 2027")); },
         "#  Greetings, indented.\n# Copyright (C) 2026 Sample Authors, 2027\n#\n#   Deeper.\n#\n"},
        {"blanks typed at a row's end",
         [&](Tfrm_Property &F) { Type_At_End(F, 3, QStringLiteral(" Still  ")); },
         "#  Greetings, indented.\n# Copyright (C) 2026 Sample Authors\n#\n#   Deeper. Still  \n#\n"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString Path = Dir.filePath(QStringLiteral("comments.po"));
        // Each case rewrites the file and loads it again, so every edit starts from the same
        // bytes.
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, Comments + Rest));
        Current_File = Path;
        Load_Catalog();
        ASSERT_TRUE(Po_List);
        Open([&](Tfrm_Property &F) {
            C.Edit(F);
            F.btOk->click();
        });
        EXPECT_TRUE(Po_List->Modified);
        ASSERT_TRUE(Save_Catalog());
        const QByteArray Saved = TestSupport::Read_Bytes(Path);
        // Only the bytes before the first "msgid" are compared: the comment block.
        EXPECT_EQ(Saved.left(Saved.indexOf("msgid")).toStdString(), C.Expected.toStdString());
        EXPECT_EQ(Msgfmt(Path).first, 0);
    }
}

TEST_F(Properties, settings_act_at_once_and_a_new_line_break_is_saved)
{
    const QString Path = Load(QStringLiteral("property/catalog.po"));
    // "x" matches none of the three line-break kinds, and the box then shows UNIX.
    Po_List->LineBreak = QStringLiteral("x");  // none of the three
    Open([](Tfrm_Property &F) {
        EXPECT_EQ(F.cmb_LineBreak->currentText(), QStringLiteral("UNIX"));
        F.bt_Settings->click();
        // The accelerator " _ " is stored as the single character '_'. Line-break index 2 is
        // stored as CRLF.
        F.cmb_Accelerator->setCurrentText(QStringLiteral(" _ "));
        F.bt_ApplyClick();
        F.cmb_LineBreak->setCurrentIndex(2);
        F.bt_Apply->click();
        F.chk_RtoL->click();
        // Cancel closes the dialog, but the applied settings stay, the Keyboard property stays
        // empty and the catalog is marked modified.
        F.bt_Cancel->click();  // does not undo them
    });
    EXPECT_EQ(Po_List->LineBreak, QStringLiteral("\r\n"));
    EXPECT_EQ(Po_List->Props.Accelerator, QChar(u'_'));
    EXPECT_TRUE(Po_List->Props.Rtl);
    EXPECT_TRUE(Po_List->Props.Keyboard.isEmpty());
    EXPECT_TRUE(Po_List->Modified);
    ASSERT_TRUE(Save_Catalog());
    // The saved file's entries end their lines with CRLF.
    EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains("msgid \"Open\"\r\nmsgstr \"Ouvrir\"\r\n"));
}

TEST_F(Properties, illegal_header_lines_go_and_the_fuzzy_flag_stays)
{
    Load(QStringLiteral("property/illegal_header.po"));
    Open([](Tfrm_Property &F) {
        // The illegal header enables the Errors page, whose grid lists at least four problem
        // lines.
        EXPECT_TRUE(F.bt_Errors->isEnabled());
        F.bt_Errors->click();
        EXPECT_GE(F.g_Errors->RowCount(), 4);
        // Removing illegal lines acts at once, and Cancel does not restore them. References,
        // previous msgid and msgctxt go, but the fuzzy flag stays.
        F.bt_Remove_Illigal->click();
        F.bt_Cancel->click();
    });
    const TPoEntry &H = Po_List->Entry(0);
    EXPECT_TRUE(H.References.isEmpty());
    EXPECT_TRUE(H.Extras->Previous.isEmpty());
    EXPECT_TRUE(H.Msgctxt->Value.isEmpty());
    EXPECT_TRUE(H.Fuzzy);
    // Only the flag line is left of the entry's own problem lines (msgfmt's findings follow).
    ASSERT_FALSE(Po_List->Header.Problems.isEmpty());
    EXPECT_EQ(Po_List->Header.Problems.first(), QStringLiteral("#, fuzzy"));
    for (const QString &Line : Po_List->Header.Problems)
        EXPECT_FALSE(Line.startsWith(QStringLiteral("#:")) || Line.startsWith(QStringLiteral("#|")) ||
                     Line.startsWith(QStringLiteral("msgctxt")))
            << Line.toStdString();
    EXPECT_TRUE(Po_List->Modified);
}

TEST_F(Properties, the_file_menu_copies_the_path_and_shows_the_file_in_its_folder_without_a_command)
{
    // The name has quotes and a word starting with a dash. A memory clipboard replaces the system
    // one for the test.
    const QString Path = Load(QStringLiteral("property/catalog.po"), QStringLiteral("name \"with\" -quotes.po"));
    Controls::TMemory_Clipboard Memory;
    Controls::TClipboard_Override Clipboard(&Memory);
    Open([](Tfrm_Property &F) {
        F.mnu_Copy_to_Clipboard->trigger();
        F.mnu_Locate_In_Folder->trigger();
        F.bt_Cancel->click();
    });
    // Copy puts the full path on the clipboard. Locate asks for exactly one Show_Item launch, with
    // the absolute path as Program and no arguments.
    EXPECT_EQ(Controls::Clipboard_Text(), Path);
    ASSERT_EQ(Launched.size(), 1);
    EXPECT_EQ(Launched[0].Kind_Of, Foundation::TLaunch_Request::Show_Item);
    EXPECT_EQ(Launched[0].Program, QFileInfo(Path).absoluteFilePath());
    EXPECT_TRUE(Launched[0].Arguments.isEmpty());
}

TEST_F(Properties, header_values_from_the_profile_and_the_template)
{
    Load(QStringLiteral("property/catalog.po"));
    Options.Translator.Name = QStringLiteral("Bea");
    Options.Translator.Email = QStringLiteral("bea@x.org");
    Options.Translator.Language_Team = QStringLiteral("Occitan");
    Options.Translator.Language_Team_Address = QStringLiteral("oc@x.org");
    Options.Translator.Language_Code = QStringLiteral("oc");
    Options.Translator.Plural_Form = QStringLiteral("nplurals=2; plural=(n > 1);");
    // Filling from the profile joins name and address as "Name <address>".
    Open([](Tfrm_Property &F) {
        F.bt_Header->click();
        F.mnu_Fill_From_Profile->trigger();
        EXPECT_EQ(F.txt_Last_Translator->text(), QStringLiteral("Bea <bea@x.org>"));
        EXPECT_EQ(F.txt_Lang_Team->text(), QStringLiteral("Occitan <oc@x.org>"));
        EXPECT_EQ(F.txt_Lang_Code->text(), QStringLiteral("oc"));
        // Initial values fill only empty fields, but always give the template's comment lines.
        F.txt_BugTo->clear();
        F.txt_Plural_Form->clear();
        EXPECT_EQ(F.txt_Plural_Count->text(), QStringLiteral("0"));
        F.mnu_Fill_From_Initial->trigger();
        EXPECT_EQ(F.txt_BugTo->text(), Header_Template().Items[Hdr_Report_Msgid_Bugs_To].Value);
        EXPECT_EQ(F.txt_Project_Id->text(), QStringLiteral("sample 1.0"));
        EXPECT_EQ(F.txt_Plural_Count->text(), QStringLiteral("1"));
        EXPECT_EQ(F.Comment_Rows(), Header_Template().Comments);
        // A plural expression without a count: OK stores the count as 1.
        F.txt_Plural_Form->setPlainText(QStringLiteral("plural=0;"));
        // The count reads 0 for an expression without nplurals, and the header keeps the
        // expression as typed.
        EXPECT_EQ(F.txt_Plural_Count->text(), QStringLiteral("0"));
        F.btOk->click();
    });
    EXPECT_EQ(Po_List->Header.Items[Hdr_Last_Translator].Value, QStringLiteral("Bea <bea@x.org>"));
    EXPECT_EQ(Po_List->Header.Items[Hdr_Plural_Forms].Value, QStringLiteral("plural=0;"));
    EXPECT_EQ(Po_List->Header.Comments, Header_Template().Comments);
}

TEST_F(Properties, escape_in_the_comment_editor_closes_the_editor_not_the_dialog)
{
    Load(QStringLiteral("property/catalog.po"));
    bool Still_Open = false;
    // The first Escape only ends the grid's editor and the dialog stays visible; the second closes
    // the dialog, and nothing is modified.
    Open([&](Tfrm_Property &F) {
        F.bt_Comments->click();
        F.g->setFocus();
        F.g->SetCol(1);
        F.g->SetRow(0);
        QTest::keyClick(F.windowHandle(), Qt::Key_F2);
        ASSERT_TRUE(F.g->EditorMode());
        QTest::keyClick(F.windowHandle(), Qt::Key_Escape);
        Still_Open = F.isVisible();
        EXPECT_FALSE(F.g->EditorMode());
        QTest::keyClick(F.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(F.isVisible());
    });
    EXPECT_TRUE(Still_Open);
    EXPECT_FALSE(Po_List->Modified);
}

TEST_F(Properties, an_arabic_interface_mirrors_the_dialog_but_not_the_header_values)
{
    Load(QStringLiteral("property/catalog.po"));
    // Localized files are extracted, then the Arabic localization is applied; the empty name at
    // the end returns to English.
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(
        u_Localize::Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    Open([](Tfrm_Property &F) {
        // The dialog mirrors and its captions are translated, but header fields and the comment
        // grid stay left-to-right. The chart captions are translated too.
        EXPECT_EQ(F.layoutDirection(), Qt::RightToLeft);
        EXPECT_NE(F.bt_Header->text().trimmed(), QStringLiteral("Header"));
        EXPECT_EQ(F.txt_Lang_Team->layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(F.g->layoutDirection(), Qt::LeftToRight);
        EXPECT_NE(Chart_Stats[Chart_Total].Caption, QStringLiteral("Total"));
        F.bt_Cancel->click();
    });
    u_Localize::Apply_Localization(QString());
}

// A catalog deep in long folders: on every page, in English and in Arabic, every control stands
// whole inside the window and its page no wider than the window shows it; the file's folder is
// shortened to the window and read whole in its hint.
TEST_F(Properties, every_page_stands_whole_inside_the_window_with_a_long_path)
{
    const QString Deep = QStringLiteral("a folder with a rather long name for its catalogs/another folder named at "
                                        "length for the translations of the program/and a third one to be sure");
    ASSERT_TRUE(QDir(Dir.path()).mkpath(Deep));
    const QString Path = Load(QStringLiteral("property/catalog.po"), Deep + QStringLiteral("/catalog.po"));
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    // The guard restores English however the lambda or loop exits, including when an assertion
    // returns early.
    const auto English = qScopeGuard([] { u_Localize::Apply_Localization(QString()); });
    for (const bool Arabic : {false, true}) {
        SCOPED_TRACE(Arabic ? "Arabic" : "English");
        if (Arabic) {
            ASSERT_TRUE(u_Localize::Apply_Localization(Foundation::Get_App_Path() +
                                                       QStringLiteral("langs/tarnelo.arabic.local")));
        }
        Open([&](Tfrm_Property &F) {
            // The pages sit in the scroll area scr_Page; View is its viewport in the dialog's
            // coordinates.
            auto *Area = F.findChild<QScrollArea *>(QStringLiteral("scr_Page"));
            ASSERT_TRUE(Area);
            for (QPushButton *Page : {F.bt_General, F.bt_Header, F.bt_Comments, F.bt_Extended, F.bt_Auto_Comments,
                                      F.bt_Settings}) {
                Page->click();
                // Events are processed after each click, so the page's layout is settled before
                // geometry is read.
                QApplication::processEvents();
                const QString Name = Page->text().trimmed();
                QWidget *Shown = F.pnl_Host->currentWidget();
                const QRect View(Area->viewport()->mapTo(&F, QPoint()), Area->viewport()->size());
                // The page host may be no wider than the viewport, so nothing on a page is shown
                // only by scrolling sideways.
                EXPECT_LE(F.pnl_Host->width(), Area->viewport()->width()) << Name.toStdString();
                for (QWidget *C : Shown->findChildren<QWidget *>()) {
                    // Hidden widgets, widgets under hidden parents and Qt's internal "qt_"
                    // children are skipped. Every other widget must lie inside the dialog and
                    // between the viewport's left and right edges.
                    if (!C->isVisibleTo(&F) || C->objectName().startsWith(QLatin1String("qt_")) ||
                        !C->parentWidget()->isVisibleTo(&F) || C->parentWidget()->objectName().startsWith("qt_"))
                        continue;
                    const QRect At(C->mapTo(&F, QPoint()), C->size());
                    EXPECT_TRUE(F.rect().contains(At) && At.left() >= View.left() && At.right() <= View.right())
                        << Name.toStdString() << ": " << C->objectName().toStdString() << " at (" << At.x() << ","
                        << At.y() << " " << At.width() << "x" << At.height() << ") in a window " << F.width()
                        << " wide, shown from " << View.left() << " to " << View.right();
                }
            }
            F.bt_General->click();
            QApplication::processEvents();
            const QPoint Centre = F.lblFilePath->rect().center();
            // A tooltip event at the path label's centre must show a hint holding the catalog's
            // whole absolute folder.
            QHelpEvent Hover(QEvent::ToolTip, Centre, F.lblFilePath->mapToGlobal(Centre));
            QApplication::sendEvent(F.lblFilePath, &Hover);
            EXPECT_TRUE(QToolTip::isVisible() && QToolTip::text().contains(QFileInfo(Path).absolutePath()))
                << "the folder's hint is \"" << QToolTip::text().toStdString() << "\"";
            QToolTip::hideText();
            F.bt_Cancel->click();
        });
    }
}
