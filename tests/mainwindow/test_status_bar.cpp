// The status bar's texts, the percentage label and the speed letters for a catalog's counts, check
// results and the view filter.
#include "common/test_support.h"
#include "foundation/local_text.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_state.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/status_bar_events.h"

#include <QAccessible>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds a list of Count default items. A default item has no text, so the verdicts below count it
// as an error and not as a warning: Errors(1) reads "1 error".
QList<TPoItemError> Errors(int Count) { return QList<TPoItemError>(Count); }

// Sets a catalog's counts and derives its percentage from them, as the status bar's percentage
// label expects. For example, (10, 4, 1, 6, 2) gives (4 - 1) * 100 / 10 = 30, shown as "30.00%". A
// Total of zero gives 0 rather than a division by zero. It returns L so a caller can chain a
// further field, as with .Stat.Plural below.
TPoList &Counted(TPoList &L, qint64 Total, qint64 Translated, qint64 Fuzzy, qint64 Untranslated, qint64 Obsolete)
{
    L.Stat.Total = Total;
    L.Stat.Translated = Translated;
    L.Stat.Fuzzy = Fuzzy;
    L.Stat.Untranslated = Untranslated;
    L.Stat.Obsolete = Obsolete;
    L.Stat.Translated_Percent = Total ? float(Translated - Fuzzy) * 100 / float(Total) : 0;
    return L;
}

// One row of the check-result table: the number of source and loaded errors, the verified flag,
// and the texts expected for the two check panels and the save hint. An empty Save_Hint means no
// hint is shown.
struct Check_Case {
    const char *Name;
    int Source;
    int Loaded;
    bool Verified;
    const char *Source_Text;  // nullptr: the panel keeps its text
    const char *Loaded_Text;
    const char *Save_Hint;
};
}

TEST(Status_Texts, check_results_follow_the_lists_and_the_verified_flag)
{
    // Built-in English and the C locale fix the words and the number format that the expected
    // strings are written in.
    uLocal::Reset_Local();
    QLocale::setDefault(QLocale::c());
    const Check_Case Cases[] = {
        {"one error each", 1, 1, false, "Source: 1 error", "Loaded: 1 error", ""},
        {"plural word from two on", 2, 3, true, "Source: 2 errors", "Loaded: 3 errors", ""},
        {"verified and clean", 0, 0, true, "Source: Verified", "Loaded: Verified", ""},
        {"not verified keeps the load's text", 0, 0, false, nullptr, nullptr, ""},
        // The file's problems are gone from the loaded catalog: saving fixes them.
        {"corrected on load", 2, 0, true, "Source: 2 errors", "Loaded: Verified", "Save.."},
        {"corrected on load, not verified", 1, 0, false, "Source: 1 error", nullptr, "Save.."},
    };
    for (const Check_Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPoList L;
        L.Source_Errors = Errors(C.Source);
        L.Loaded_Errors = Errors(C.Loaded);
        L.Verified = C.Verified;
        const TStatus_Texts T = Status_Texts(L, false);
        // A Keep flag is set exactly when the panel should keep its earlier text. That happens
        // only for a list with no errors in a catalog that was not verified.
        EXPECT_EQ(T.Keep_Source, C.Source_Text == nullptr);
        EXPECT_EQ(T.Keep_Loaded, C.Loaded_Text == nullptr);
        if (C.Source_Text) {
            EXPECT_EQ(T.Source, QString::fromUtf8(C.Source_Text));
        }
        if (C.Loaded_Text) {
            EXPECT_EQ(T.Loaded, QString::fromUtf8(C.Loaded_Text));
        }
        EXPECT_EQ(T.Save_Hint, QString::fromUtf8(C.Save_Hint));
    }
}

TEST(Status_Texts, counts_warnings_and_percentage)
{
    uLocal::Reset_Local();
    QLocale::setDefault(QLocale::c());
    TPoList L;
    Counted(L, 10, 4, 1, 6, 2);
    // With details on, the expected "Translated" count is 3, which is Translated minus Fuzzy (4 -
    // 1).
    EXPECT_EQ(Status_Texts(L, true).Counts,
              QStringLiteral("Total: 10   Translated: 3   Fuzzy: 1   Untranslated: 6   Obsolete: 2"));
    // With details off, the counts panel shows only the total.
    EXPECT_EQ(Status_Texts(L, false).Counts, QStringLiteral("Total: 10"));
    EXPECT_EQ(Status_Texts(L, false).Percentage, QStringLiteral("30.00%"));
    // A catalog without check warnings gives an empty warnings text.
    EXPECT_EQ(Status_Texts(L, false).Warnings, QString());
    uLocal::Reset_Local();
}

// More than one warning reads in the plural: the language file's own plural form of "warning"
// where its unit has one, else the unit "warnings"; English, built in or from its file, has neither.
TEST(Status_Texts, warnings_take_the_plural_form_of_the_language_file)
{
    QTemporaryDir Dir;
    // The lambda uses EXPECT_TRUE because gtest's ASSERT macros work only in functions that return
    // void, and this one returns the file's path. Each file has the same header, and its units are
    // added after "translations".
    const auto Language_File = [&Dir](const char *Name, const QByteArray &Units) {
        const QString File = Dir.filePath(QLatin1String(Name));
        EXPECT_TRUE(TestSupport::Write_Bytes(File, "sml = version=\"0.1\" encoding=\"utf-8\"\n"
                                                   "  localization\n"
                                                   "    header\n"
                                                   "      target_lang = German\n"
                                                   "    translations\n" +
                                                       Units));
        return File;
    };
    // The English case also goes through a file, written from the built-in text, so that loading
    // English from a file is checked as well as the built-in form.
    const QString English = Dir.filePath(QStringLiteral("tarnelo.english.local"));
    ASSERT_TRUE(
        TestSupport::Write_Bytes(English, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.english.local"))));
    const struct {
        const char *Name;
        QString File;  // empty: built in
        const char *One;
        const char *Nine;
    } Cases[] = {
        {"English built in", QString(), "1 warning", "9 warnings"},
        {"the English file", English, "1 warning", "9 warnings"},
        {"a plural form of its own", Language_File("plural.local", "      unit\n"
                                                                   "        source = warning\n"
                                                                   "        target = Warnung\n"
                                                                   "        target_p = Warnungen\n"
                                                                   "      unit\n"
                                                                   "        source = warnings\n"
                                                                   "        target = Hinweise\n"),
         "1 Warnung", "9 Warnungen"},
        {"no plural form", Language_File("no_plural.local", "      unit\n"
                                                           "        source = warning\n"
                                                           "        target = Warnung\n"
                                                           "      unit\n"
                                                           "        source = warnings\n"
                                                           "        target = Hinweise\n"),
         "1 Warnung", "9 Hinweise"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts from built-in English, so a language applied by an earlier case cannot
        // leak into the next.
        uLocal::Reset_Local();
        if (!C.File.isEmpty()) {
            ASSERT_TRUE(Apply_Localization(C.File));
        }
        TPoList L;
        // One warning and nine warnings check the singular word and the plural word against the
        // same language.
        L.Check_Warnings = Errors(1);
        EXPECT_EQ(Status_Texts(L, false).Warnings, QString::fromUtf8(C.One));
        L.Check_Warnings = Errors(9);
        EXPECT_EQ(Status_Texts(L, false).Warnings, QString::fromUtf8(C.Nine));
    }
    uLocal::Reset_Local();
}

// The counts of a verdict are joined with the interface language's comma: "1 خطأ، 3 تحذيرات".
TEST(Status_Texts, an_arabic_verdict_joins_its_counts_with_the_arabic_comma)
{
    // The Arabic language file is written next to the application from its built-in text, then
    // applied.
    const QString File = TestSupport::App_Folder() + QStringLiteral("verdict_arabic.local");
    ASSERT_TRUE(
        TestSupport::Write_Bytes(File, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    ASSERT_TRUE(Apply_Localization(File));
    TPoList L;
    L.Source_Errors = Errors(1);
    TPoItemError Warning;
    Warning.Error_Text = QStringLiteral("2: warning: header field 'Language' missing in header");
    // Three items whose text reads as a warning are added after the single plain error. They are
    // counted apart from it: "1 error" and "3 warnings".
    L.Source_Errors << Warning << Warning << Warning;
    // The words are taken from Local_Text, so this expectation checks only the Arabic comma "، "
    // that joins the counts. It does not depend on the exact Arabic words.
    EXPECT_EQ(Status_Texts(L, false).Source, Local_Text(QStringLiteral("Source")) + QStringLiteral(": 1 ") +
                                                 Local_Text(QStringLiteral("error")) + QStringLiteral("، 3 ") +
                                                 Local_Text(QStringLiteral("warnings")));
    uLocal::Reset_Local();
}

TEST(View_Buttons, letters_show_what_the_catalog_has_and_press_what_the_filter_selects)
{
    // The enumerators index the button array in order, from 0 up to View_Button_Count - 1.
    enum { T, U, F, W, E, O, C, P, M, A, S };
    TPoList L;
    TView_Option Option;
    Reset_View_Option(Option);
    TView_Buttons B = View_Button_States(L, Option);
    // For an empty catalog after a reset, these seven buttons are hidden, the other four are
    // shown, and none is pressed.
    for (int i : {T, U, F, W, E, O, P})
        EXPECT_FALSE(B[size_t(i)].Visible) << i;
    for (int i : {C, M, A, S})
        EXPECT_TRUE(B[size_t(i)].Visible) << i;
    for (const TView_Button &Button : B)
        EXPECT_FALSE(Button.Pressed);

    // Every kind of count is non-zero, including Plural, warnings and loaded errors. With that,
    // every button is expected to be visible.
    Counted(L, 5, 2, 1, 3, 1).Stat.Plural = 1;
    L.Check_Warnings = Errors(1);
    L.Loaded_Errors = Errors(1);
    Option.Fuzzy = Option.Error = Option.Selected = true;
    B = View_Button_States(L, Option);
    for (const TView_Button &Button : B)
        EXPECT_TRUE(Button.Visible);
    for (int i = 0; i < View_Button_Count; ++i)
        EXPECT_EQ(B[size_t(i)].Pressed, i == F || i == E || i == S) << i;
}

namespace {
// Each test gets a fresh main window, built after the localization and the shared main state have
// been reset. TearDown frees the global catalog so the next test starts without one.
struct Window_Fixture : ::testing::Test {
    std::unique_ptr<Tfrm_main> Window;
    void SetUp() override
    {
        uLocal::Reset_Local();
        Reset_Main_State();
        Window = std::make_unique<Tfrm_main>();
    }
    void TearDown() override
    {
        Po_List.reset();
        Window.reset();
    }
};
}

TEST_F(Window_Fixture, without_a_catalog_only_the_widths_change_and_the_letters_hide)
{
    // Panel 3 is given a text and an odd width, and the speed panel is made visible. This shows
    // what the two updates change when no catalog is open.
    TStatus_Bar *Bar = Window->StatusBar1;
    Bar->Set_Panel_Text(3, QStringLiteral("old"));
    Bar->Set_Panel_Width(3, 17);
    Window->pnl_Speed->setVisible(true);
    Update_Status_Bar();
    Update_View_Buttons();
    // These are the default widths of the eight panels. Without a catalog the updates restore them
    // but leave panel 3's text as it was.
    const int Widths[] = {100, 100, 80, 400, 100, 100, 50, 120};
    for (int i = 0; i < Status_Panel_Count; ++i)
        EXPECT_EQ(Bar->Panel_Width(i), Widths[i]) << i;
    EXPECT_EQ(Bar->Panel_Text(3), QStringLiteral("old"));
    EXPECT_FALSE(Window->pnl_Speed->isVisibleTo(Window.get()));
}

TEST_F(Window_Fixture, panels_take_the_catalog_texts_and_keep_the_unverified_ones)
{
    // The C locale makes the percentage read "30.00%".
    QLocale::setDefault(QLocale::c());
    Window->show();
    TStatus_Bar *Bar = Window->StatusBar1;
    Po_List = std::make_unique<TPoList>();
    Counted(*Po_List, 10, 4, 1, 6, 2);
    Po_List->Source_Errors = Errors(1);
    // Both check panels start as "Not verified". The source list has an error, so panel 4 is
    // replaced. The loaded list has none and the catalog is unverified, so panel 5 keeps its text.
    Bar->Set_Panel_Text(4, QStringLiteral("Not verified"));
    Bar->Set_Panel_Text(5, QStringLiteral("Not verified"));
    Show_Details = true;
    Update_Status_Bar();
    EXPECT_EQ(Bar->Panel_Text(3),
              QStringLiteral("Total: 10   Translated: 3   Fuzzy: 1   Untranslated: 6   Obsolete: 2"));
    EXPECT_EQ(Bar->Panel_Text(4), QStringLiteral("Source: 1 error"));
    EXPECT_EQ(Bar->Panel_Text(5), QStringLiteral("Not verified"));
    // The source has errors and the loaded catalog has none, so the save hint appears.
    EXPECT_EQ(Bar->Panel_Text(6), QStringLiteral("Save.."));
    EXPECT_EQ(Bar->Panel_Text(7), QString());
    EXPECT_EQ(Window->lbl_Percentage->Caption(), QStringLiteral("30.00%"));

    // A progress text goes into panel 4 and replaces the verdict there.
    Set_Progress_Text(QStringLiteral("Loading large file. Please wait"));
    EXPECT_EQ(Bar->Panel_Text(4), QStringLiteral("Loading large file. Please wait"));
}

// msgfmt accepts a catalog it only warns about: its header warnings are counted as warnings, apart
// from its errors, and a verdict of warnings alone is not drawn as an error.
TEST_F(Window_Fixture, msgfmt_warnings_are_counted_and_drawn_apart_from_its_errors)
{
    // This test runs the msgfmt tool, so it needs the tool to be present.
    TARNELO_NEED_TOOL("msgfmt");
    QLocale::setDefault(QLocale::c());
    QTemporaryDir Dir;
    Window->show();
    TStatus_Bar *Bar = Window->StatusBar1;
    const struct {
        const char *File;
        const char *Source;
        // The expected text colour of both check panels: olive for warnings alone, maroon once
        // there is an error.
        Graphics::TColor Color;
    } Cases[] = {
        {"header_warnings.po", "Source: 3 warnings", Graphics::clOlive},
        {"warnings_and_error.po", "Source: 1 error, 3 warnings", Graphics::clMaroon},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.File);
        const QString Path = Dir.filePath(QLatin1String(C.File));
        // The data file is copied into the temporary folder, and the catalog is loaded from the
        // copy.
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/status_bar/") + QLatin1String(C.File)),
                                Path));
        Po_List = std::make_unique<TPoList>();
        Po_List->FileName = Path;
        ASSERT_TRUE(Po_List->Load());
        // Both verifications must succeed before the status bar is updated. Otherwise the panels
        // would show no verdict.
        ASSERT_TRUE(Po_List->Verify_Loaded(true));
        ASSERT_TRUE(Po_List->Verify_Source(true));
        Update_Status_Bar();
        EXPECT_EQ(Bar->Panel_Text(4), QString::fromUtf8(C.Source));
        // The copy of the loaded catalog has a header of its own: only its kind of verdict is the same.
        EXPECT_TRUE(Bar->Panel_Text(5).startsWith(QStringLiteral("Loaded: "))) << Bar->Panel_Text(5).toStdString();
        // The colour depends only on the panel number and its text, so it is checked through
        // Status_Panel_Paint rather than by reading pixels.
        for (int Panel : {4, 5})
            EXPECT_EQ(Status_Panel_Paint(Panel, Bar->Panel_Text(Panel)).Text_Color, C.Color) << Panel;
    }
    // Only the verdict itself is drawn as accepted; a progress text keeps the panel's colour.
    EXPECT_EQ(Status_Panel_Paint(4, QStringLiteral("Not verified")).Text_Color, Graphics::clMaroon);

    // One of each takes the singular word.
    TPoList L;
    // One plain error and one warning take the singular word for both counts.
    L.Source_Errors = Errors(1);
    TPoItemError Warning;
    Warning.Error_Text = QStringLiteral("2: warning: header field 'Language' missing in header");
    L.Source_Errors << Warning;
    EXPECT_EQ(Status_Texts(L, false).Source, QStringLiteral("Source: 1 error, 1 warning"));
}

TEST_F(Window_Fixture, the_last_active_filter_in_letter_order_shows_pressed)
{
    Po_List = std::make_unique<TPoList>();
    // Plural is set so the plural letter shows. Obsolete is 0, so the obsolete label stays hidden,
    // as the check below expects.
    Counted(*Po_List, 5, 2, 1, 3, 0).Stat.Plural = 1;
    Reset_View_Option(View_Option);
    // Three filters are active, and only the modified label is expected to show as selected.
    View_Option.Translated = View_Option.Plural = View_Option.Modified = true;
    Update_View_Buttons();
    EXPECT_TRUE(Window->pnl_Speed->isVisibleTo(Window.get()));
    EXPECT_TRUE(Window->lbl_Modified->Selected());
    for (TZelLabel *L : {Window->lbl_Translated, Window->lbl_Plural, Window->lbl_Untaranslated, Window->lbl_Selected})
        EXPECT_FALSE(L->Selected()) << L->objectName().toStdString();
    EXPECT_FALSE(Window->lbl_Obsolete->isVisibleTo(Window->pnl_Speed));
    EXPECT_TRUE(Window->lbl_Plural->isVisibleTo(Window->pnl_Speed));
}

// The panels are given a text longer than their default width. Each must widen to fit it and must
// still not overlap the next panel.
TEST_F(Window_Fixture, a_panel_grows_to_show_a_longer_translated_text_whole)
{
    Window->show();
    TStatus_Bar *Bar = Window->StatusBar1;
    Update_Status_Bar();
    const QString Arabic = QStringLiteral("لم يتم التحقق من الملف المصدر بعد");
    Bar->Set_Panel_Text(4, Arabic);
    Bar->Set_Panel_Text(5, Arabic);
    for (int Panel : {4, 5}) {
        SCOPED_TRACE(Panel);
        // The 8 pixels are the margin the test expects around the text.
        EXPECT_GE(Bar->Panel_Rect(Panel).width(), Bar->fontMetrics().horizontalAdvance(Arabic) + 8);
        EXPECT_FALSE(Bar->Panel_Rect(Panel).intersects(Bar->Panel_Rect(Panel + 1)));
    }
}

// A verified result is drawn in bold: its panel is as wide as the bold text, so nothing is cut.
TEST_F(Window_Fixture, a_panel_fits_its_text_in_the_bold_it_may_be_drawn_in)
{
    Window->show();
    TStatus_Bar *Bar = Window->StatusBar1;
    const QString Long = QStringLiteral("تم التحقق من الملف المصدر وهو سليم تماما ولا أخطاء فيه");
    Bar->Set_Panel_Text(4, Long);
    // The width is measured in bold because a verified result is drawn in bold. A width measured
    // in the regular font could cut the text.
    QFont Bold = Bar->font();
    Bold.setBold(true);
    EXPECT_GE(Bar->Panel_Rect(4).width(), QFontMetrics(Bold).horizontalAdvance(Long) + 8);
}

// Switching the interface language gives the status bar the new language's words at once.
TEST_F(Window_Fixture, the_status_bar_speaks_the_new_language_right_after_a_switch)
{
    Window->show();
    TStatus_Bar *Bar = Window->StatusBar1;
    Po_List = std::make_unique<TPoList>();
    Counted(*Po_List, 10, 4, 1, 6, 2);
    Update_Status_Bar();
    // Set_Panel_Local stores the English text, so that Localize can show the same text in the new
    // language.
    Bar->Set_Panel_Local(4, QStringLiteral("Not verified"));
    ASSERT_TRUE(Bar->Panel_Text(3).startsWith(QStringLiteral("Total")));

    const QString File = TestSupport::App_Folder() + QStringLiteral("status_arabic.local");
    ASSERT_TRUE(
        TestSupport::Write_Bytes(File, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    ASSERT_TRUE(Apply_Localization(File));
    // Localize redraws the panels in the language just applied.
    Window->Localize();
    EXPECT_TRUE(Bar->Panel_Text(3).startsWith(Local_Text(QStringLiteral("Total")))) << Bar->Panel_Text(3).toStdString();
    // The Arabic text must differ from the English one; otherwise the next check would pass
    // without any translation.
    EXPECT_NE(Local_Text(QStringLiteral("Not verified")), QStringLiteral("Not verified"));
    EXPECT_EQ(Bar->Panel_Text(4), Local_Text(QStringLiteral("Not verified")));
    uLocal::Reset_Local();
}

// What the window waits to do stays in its panel while the panel is given other texts (an edit
// updates the status bar at each key), speaks the interface language, and goes when it is cleared.
TEST_F(Window_Fixture, a_note_stays_over_the_panel_texts_until_it_is_cleared)
{
    Window->show();
    TStatus_Bar *Bar = Window->StatusBar1;
    Po_List = std::make_unique<TPoList>();
    Counted(*Po_List, 10, 4, 1, 6, 2);
    // The note is given as a function and is called again on each language change. That is why it
    // turns Arabic after Localize without being set again.
    Bar->Set_Panel_Note(Panel_Save_Hint,
                        [] { return Local_Text_Fmt(QStringLiteral("%*: waits for a pause in typing"), {QStringLiteral("Save")}); });
    // Update_Status_Bar does not overwrite a panel that holds a note.
    Update_Status_Bar();
    EXPECT_EQ(Bar->Panel_Text(Panel_Save_Hint), QStringLiteral("Save: waits for a pause in typing"));

    const QString File = TestSupport::App_Folder() + QStringLiteral("note_arabic.local");
    ASSERT_TRUE(
        TestSupport::Write_Bytes(File, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    ASSERT_TRUE(Apply_Localization(File));
    Window->Localize();
    const QString Arabic = Local_Text_Fmt(QStringLiteral("%*: waits for a pause in typing"), {QStringLiteral("Save")});
    EXPECT_NE(Arabic, QStringLiteral("Save: waits for a pause in typing"));
    EXPECT_EQ(Bar->Panel_Text(Panel_Save_Hint), Arabic);
    // English is restored here, so the computed text expected after the note is cleared reads
    // "Save..".
    uLocal::Reset_Local();

    // A source error makes Update_Status_Bar compute the save hint under the note. Clearing the
    // note then shows that computed text.
    Po_List->Source_Errors = Errors(1);
    Update_Status_Bar();
    Bar->Clear_Panel_Note(Panel_Save_Hint);
    EXPECT_EQ(Bar->Panel_Text(Panel_Save_Hint), QStringLiteral("Save.."));
}

// A screen reader finds the status bar and reads each panel as the window shows it, the note included.
TEST_F(Window_Fixture, a_screen_reader_reads_each_panel_of_the_status_bar)
{
    Window->show();
    TStatus_Bar *Bar = Window->StatusBar1;
    Po_List = std::make_unique<TPoList>();
    Counted(*Po_List, 10, 4, 1, 6, 2);
    Update_Status_Bar();
    Bar->Set_Panel_Text(Panel_Modified, QStringLiteral("Modified"));
    Bar->Set_Panel_Note(Panel_Save_Hint, [] { return QStringLiteral("Save: waits for msgfmt to finish"); });
    // The bar must have an accessibility interface with the status bar role, a name, and one child
    // per panel.
    QAccessibleInterface *Reader = QAccessible::queryAccessibleInterface(Bar);
    ASSERT_TRUE(Reader);
    EXPECT_EQ(Reader->role(), QAccessible::StatusBar);
    EXPECT_EQ(Reader->text(QAccessible::Name), QStringLiteral("Status bar"));
    ASSERT_EQ(Reader->childCount(), Status_Panel_Count);
    for (int Panel = 0; Panel < Status_Panel_Count; ++Panel) {
        SCOPED_TRACE(Panel);
        QAccessibleInterface *Shown = Reader->child(Panel);
        ASSERT_TRUE(Shown);
        EXPECT_EQ(Shown->text(QAccessible::Name), Bar->Panel_Text(Panel));
        EXPECT_EQ(Shown->parent(), Reader);
        EXPECT_EQ(Reader->indexOfChild(Shown), Panel);
        const QRect R = Bar->Panel_Rect(Panel);
        // Each child's rectangle is its panel's rectangle in global screen coordinates: the
        // top-left corner is mapped from the bar and the size is kept.
        EXPECT_EQ(Shown->rect(), QRect(Bar->mapToGlobal(R.topLeft()), R.size()));
    }
    // The counts child reads the counts text, and the save-hint child reads the note rather than
    // the panel's computed text.
    EXPECT_TRUE(Reader->child(Panel_Counts)->text(QAccessible::Name).startsWith(QStringLiteral("Total: 10")));
    EXPECT_EQ(Reader->child(Panel_Save_Hint)->text(QAccessible::Name), QStringLiteral("Save: waits for msgfmt to finish"));
}
