// The find and replace and find and translate dialogs as a translator uses them: opened by the main
// window's commands, driven by their keys, stepping the main window through the hits and changing
// the open catalog.
#include "dialogs/frm_find_replace.h"
#include "dialogs/frm_find_translate.h"
#include "catalog/message_text.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "mainwindow/loaded_window.h"
#include "mainwindow/long_lived_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <functional>

// Lets googletest failure messages show a QString as its text in double quotes, converted with
// toStdString, instead of as raw bytes.
inline void PrintTo(const QString &S, std::ostream *Out) { *Out << '"' << S.toStdString() << '"'; }

namespace {

// Each test starts with find.po loaded into the shown main window and with both dialogs newly
// created. Modified_Calls counts calls of the catalog's OnChange handler, so a test can tell
// whether an action marked the catalog changed and how often.
struct Find_Dialogs : Loaded_Window {
    int Modified_Calls = 0;

    void SetUp() override
    {
        // The main window must be active before any test sends keys to it, such as Ctrl+H, Ctrl+M
        // or Ctrl+S.
        Loaded_Window::SetUp();
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        // The dialogs are created for each test and reached through these globals, which the main
        // window's commands open.
        frm_FindAndReplace = new Tfrm_FindAndReplace;
        frm_FindAndTranslate = new Tfrm_FindAndTranslate;
        Load(QStringLiteral("find_replace/find.po"));
        // Counting has to start after Load. Tests that load another catalog call this again before
        // they count.
        Count_Modified_Calls();
        Show_All();
    }
    void TearDown() override
    {
        // The globals are set back to null after deletion, so nothing between tests reaches a
        // freed dialog.
        delete frm_FindAndReplace;
        delete frm_FindAndTranslate;
        frm_FindAndReplace = nullptr;
        frm_FindAndTranslate = nullptr;
        Loaded_Window::TearDown();
    }

    // Resets the count and chains a counting handler in front of the handler that was already
    // there, so the main window still gets its change notice.
    void Count_Modified_Calls()
    {
        Modified_Calls = 0;
        auto Old = Po_List->OnChange;
        Po_List->OnChange = [this, Old](TPoList *Sender) {
            ++Modified_Calls;
            if (Old)
                Old(Sender);
        };
    }
    // Starts from default view options and turns only Show_All on, so every entry has a grid row
    // whatever filter an earlier test left.
    static void Show_All()
    {
        View_Option = TView_Option();
        View_Option.Show_All = true;
        Apply_View_Filter();
    }
    // Makes Index the main window's current entry. The dialogs take their start and their find
    // text from that entry.
    static void Show_Entry_In_Main(qint64 Index)
    {
        Goto_Entry(Index);
        ASSERT_EQ(Current_Index, Index);
    }
    // Opens the dialog by the main window's command and waits until it is shown.
    template <typename T>
    static T *Open(QAction *Command, T *Dialog)
    {
        // The dialog is made active after it is exposed because the key helpers send their events
        // to the dialog's window, and focus and mnemonics only work in the active window.
        Command->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Dialog));
        Dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Dialog));
        return Dialog;
    }
    static void Type(TZelEdit *Edit, const QString &Text)
    {
        // Selecting everything first makes the typed text replace what the edit already held
        // instead of being added to it.
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
    }
    static void Key(QWidget *Dialog, Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier)
    {
        // Sends the key through the window handle, as real input would arrive, so shortcuts,
        // mnemonics and focus handling all take part.
        QTest::keyClick(Dialog->windowHandle(), K, M);
    }
    // Letters typed into whatever has the focus in the window.
    static void Type_Keys(QWidget *Dialog, const char *Text)
    {
        for (const char *C = Text; *C; ++C)
            QTest::keyClick(Dialog->windowHandle(), *C);
    }
    // Alt and the button's underlined letter; a mnemonic clicks a moment later.
    static void Alt_Key(QWidget *Dialog, Qt::Key K, QAbstractButton *Button)
    {
        // The spy is set up before the key is sent, so a click fired during the key event and a
        // click fired later are both counted. The 60 s wait is only an upper bound.
        QSignalSpy Clicked(Button, &QAbstractButton::clicked);
        Key(Dialog, K, Qt::AltModifier);
        ASSERT_TRUE(Clicked.count() > 0 || Clicked.wait(60000));
    }
    // The button has the focus and the user presses Space.
    static void Press(QWidget *Dialog, QPushButton *Button)
    {
        // Space clicks a focused push button.
        Button->setFocus();
        Key(Dialog, Qt::Key_Space);
    }
    // Returns the stored form of the translation, with escapes kept, so a typed quote appears here
    // as backslash-quote. Main_Cell returns the main grid's shown text, which has no escapes.
    static QString Stored(qint64 Index) { return Message_Text(Po_List->Entry(Index).Msgstr); }
    static QString Main_Cell(qint64 Index)
    {
        return frm_main->g->Cells(int(Grid_Col_Translation()), int(Grid_Row_Of_Entry(Index)));
    }
};

}  // namespace

TEST_F(Find_Dialogs, replace_steps_through_the_hits_and_replace_all_changes_the_rest_once)
{
    Show_Entry_In_Main(1);
    // Opening takes the shown entry's translation as the find text. The results grid stays hidden
    // until Find All fills it.
    auto *D = Open(Form->mnu_Find_And_Replace, frm_FindAndReplace);
    EXPECT_EQ(D->txt_Find->Text(), QStringLiteral("Datei öffnen"));  // the shown translation
    EXPECT_FALSE(D->g->isVisible());

    Type(D->txt_Find, QStringLiteral("Datei"));
    Type(D->txt_Replace, QStringLiteral("Akte \"X\""));
    Alt_Key(D, Qt::Key_C, D->chk_MatchCase);
    Alt_Key(D, Qt::Key_W, D->chk_WholeWord);
    EXPECT_TRUE(D->chk_MatchCase->isChecked() && D->chk_WholeWord->isChecked());
    // Match case and whole word together leave 3 hits. Row 0 is the header, so 3 hits give
    // RowCount 4, and column 1 holds the entry index.
    Alt_Key(D, Qt::Key_N, D->bt_FindAll);  // Find All
    EXPECT_EQ(D->StatusBar->currentMessage(), QStringLiteral("3 entries found."));
    EXPECT_TRUE(D->g->isVisible());
    EXPECT_GE(D->height(), 380);
    ASSERT_EQ(D->g->RowCount(), 4);
    EXPECT_EQ(D->g->Cells(1, 3), QStringLiteral("3"));
    EXPECT_EQ(D->g->Cells(2, 3), QStringLiteral("%d Datei"));
    EXPECT_EQ(Current_Index, 2);  // the first hit after the shown entry

    // Replace changes the shown hit (across its continuation lines) and moves on.
    Press(D, D->bt_Replace);
    EXPECT_EQ(Stored(2), QStringLiteral("Die Akte \\\"X\\\" jetzt speichern und jedes Fenster schließen, das die "
                                        "Akte \\\"X\\\" zeigt"));
    EXPECT_EQ(Main_Cell(2).left(14), QStringLiteral("Die Akte \"X\" j"));
    EXPECT_EQ(Current_Index, 3);
    EXPECT_EQ(Modified_Calls, 1);

    // Replace All changes the hits that are left, entries 1 and 3. In entry 3 only form 0 changes,
    // because "Dateien" in form 1 is not the whole word "Datei".
    Press(D, D->bt_ReplaceAll);
    EXPECT_EQ(Stored(1), QStringLiteral("Akte \\\"X\\\" öffnen"));
    EXPECT_EQ(Message_Text(Po_List->Entry(3).Msgstr_Forms.at(0)), QStringLiteral("%d Akte \\\"X\\\""));
    EXPECT_EQ(Message_Text(Po_List->Entry(3).Msgstr_Forms.at(1)), QStringLiteral("%d Dateien"));
    EXPECT_EQ(Main_Cell(1), QStringLiteral("Akte \"X\" öffnen"));
    EXPECT_EQ(D->g->Cells(2, 1), QStringLiteral("Akte \"X\" öffnen"));
    EXPECT_EQ(Modified_Calls, 2);  // once for all of them
    EXPECT_TRUE(Po_List->Modified);

    // Nothing left to replace: the catalog is not marked again.
    Press(D, D->bt_ReplaceAll);
    EXPECT_EQ(Modified_Calls, 2);
    Key(D, Qt::Key_Escape);
    EXPECT_FALSE(D->isVisible());
}

TEST_F(Find_Dialogs, find_next_wraps_and_a_changed_find_text_searches_again)
{
    Show_Entry_In_Main(1);
    auto *D = Open(Form->mnu_Find_And_Replace, frm_FindAndReplace);
    Type(D->txt_Find, QStringLiteral("datei"));
    // Without match case, "datei" also matches "Dateien", which gives 5 hits.
    Alt_Key(D, Qt::Key_N, D->bt_FindAll);
    EXPECT_EQ(D->StatusBar->currentMessage(), QStringLiteral("5 entries found."));
    // After Find All the current entry is 2, the first hit after entry 1. Five steps of Find Next
    // go 3, 5, 6, wrap to 1 and come back to 2.
    QList<qint64> Visited;
    for (int i = 0; i < 5; ++i) {
        Alt_Key(D, Qt::Key_F, D->bt_FindNext);
        Visited += Current_Index;
    }
    EXPECT_EQ(Visited, (QList<qint64>{3, 5, 6, 1, 2}));
    EXPECT_EQ(D->g->Row(), 2);  // the result row of entry 2

    // Clicking a result row shows its entry, and Find Next goes on from there.
    const QRect Cell = D->g->CellRect(1, 4);
    QTest::mouseClick(D->g->viewport(), Qt::LeftButton, Qt::NoModifier, Cell.center());
    EXPECT_EQ(Current_Index, 6);
    // Entry 6 is the last hit, so Find Next wraps to entry 1.
    Alt_Key(D, Qt::Key_F, D->bt_FindNext);
    EXPECT_EQ(Current_Index, 1);

    // The hits were those of "datei"; a new find text replaces nothing in the old hit shown.
    Type(D->txt_Find, QStringLiteral("Dateien"));
    Type(D->txt_Replace, QStringLiteral("Akten"));
    // The hit list still holds the "datei" hits. Entry 1 contains no "Dateien", so this Replace
    // changes nothing and only moves on to entry 3. The next Replace changes form 1 there.
    Press(D, D->bt_Replace);
    EXPECT_EQ(Modified_Calls, 0);
    EXPECT_EQ(Current_Index, 3);
    Press(D, D->bt_Replace);
    EXPECT_EQ(Message_Text(Po_List->Entry(3).Msgstr_Forms.at(1)), QStringLiteral("%d Akten"));
    EXPECT_EQ(Modified_Calls, 1);

    Type(D->txt_Find, QStringLiteral("gibt es nicht"));
    // A search with no hits leaves the header and one empty row, and it keeps the current entry
    // where it was.
    Alt_Key(D, Qt::Key_N, D->bt_FindAll);
    EXPECT_EQ(D->StatusBar->currentMessage(), QStringLiteral("No match found."));
    EXPECT_EQ(D->g->RowCount(), 2);
    EXPECT_EQ(Current_Index, 3);
}

TEST_F(Find_Dialogs, another_catalog_drops_the_hits)
{
    Show_Entry_In_Main(1);
    auto *D = Open(Form->mnu_Find_And_Replace, frm_FindAndReplace);
    Type(D->txt_Find, QStringLiteral("datei"));
    Alt_Key(D, Qt::Key_N, D->bt_FindAll);
    ASSERT_EQ(D->g->RowCount(), 6);
    // Loading another catalog clears the results. The grid goes back to its header and one empty
    // row.
    Load(QStringLiteral("mainwindow/nav/keys.po"), QStringLiteral("other.po"));
    EXPECT_TRUE(D->Find.Results.isEmpty());
    EXPECT_EQ(D->g->RowCount(), 2);
    EXPECT_TRUE(D->g->Cells(1, 1).isEmpty());
    // Clicking a result row or replacing reaches no entry of the new catalog.
    Count_Modified_Calls();
    Press(D, D->bt_Replace);
    EXPECT_EQ(Modified_Calls, 0);
}

TEST_F(Find_Dialogs, translate_all_gives_every_matching_source_the_translation)
{
    Show_Entry_In_Main(9);
    // The Find and Translate dialog takes the shown entry's source text as its find text.
    auto *D = Open(Form->mnu_Find_And_Translate, frm_FindAndTranslate);
    EXPECT_EQ(D->txt_Find->Text(), QStringLiteral("save"));
    Alt_Key(D, Qt::Key_N, D->bt_FindAll);
    EXPECT_EQ(D->StatusBar->currentMessage(), QStringLiteral("4 entries found"));
    EXPECT_EQ(D->g->Cells(2, 4), QStringLiteral("Save"));
    EXPECT_EQ(D->g->Cells(3, 4), QStringLiteral("Speichern alt"));
    // Column 2 shows the source and column 3 the translation. Entry 11 is the first hit after the
    // shown entry 9.
    EXPECT_EQ(Current_Index, 11);

    Type(D->txt_Translate, QStringLiteral("Sichern"));
    // Translate All writes the same text to every hit. Value keeps the stored form in quotes.
    // Entry 11 stays fuzzy, and the whole change calls OnChange once.
    Alt_Key(D, Qt::Key_A, D->bt_TranslateAll);
    for (qint64 Index : {8, 9, 11, 13}) {
        EXPECT_EQ(Po_List->Entry(Index).Msgstr.Value, QStringLiteral("\"Sichern\"")) << Index;
        EXPECT_TRUE(Po_List->Entry(Index).Modified && Po_List->Entry(Index).Translated) << Index;
    }
    EXPECT_TRUE(Po_List->Entry(11).Fuzzy);
    // Entry 10's source "Save as" is not a hit for "save": the match is against the whole source,
    // without regard to letter case.
    EXPECT_EQ(Po_List->Entry(10).Msgstr.Value, QStringLiteral("\"\""));  // "Save as" is another text
    EXPECT_EQ(D->g->Cells(3, 1), QStringLiteral("Sichern"));
    EXPECT_EQ(Modified_Calls, 1);
}

// One text can not give a message its plural forms: a plural hit is left as it was, and a box
// says how many were left.
TEST_F(Find_Dialogs, translate_leaves_the_shown_plural_hit_as_it_was_and_says_so)
{
    Show_Entry_In_Main(1);
    auto *D = Open(Form->mnu_Find_And_Translate, frm_FindAndTranslate);
    Type(D->txt_Find, QStringLiteral("%d item"));
    // Alt+U checks the untranslated-only option before the search.
    Alt_Key(D, Qt::Key_U, D->chk_Untranslated);
    Alt_Key(D, Qt::Key_N, D->bt_FindAll);
    EXPECT_EQ(D->StatusBar->currentMessage(), QStringLiteral("1 entry found."));
    ASSERT_EQ(Current_Index, 12);
    Type(D->txt_Translate, QStringLiteral("%d Stueck"));
    // A plural hit keeps both of its empty forms. It is not marked changed, and OnChange is not
    // called. Asked records the box instead.
    Alt_Key(D, Qt::Key_R, D->bt_Translate);
    const TPoEntry &E = Po_List->Entry(12);
    EXPECT_EQ(E.Msgstr_Forms.at(0).Value, QStringLiteral("\"\""));
    EXPECT_EQ(E.Msgstr_Forms.at(1).Value, QStringLiteral("\"\""));
    EXPECT_FALSE(E.Translated || E.Modified);
    EXPECT_EQ(Modified_Calls, 0);
    ASSERT_EQ(Asked.size(), 1);
    // The box text starts with the count of plural messages left, followed by a "|".
    EXPECT_TRUE(Asked.first().startsWith(QStringLiteral("Plural messages left as they were: 1|")));
}

// Translate All over a message and a plural message of the same source text, both python-format:
// the plural one is left and named in a box, and the saved catalog is one msgfmt -c accepts.
TEST_F(Find_Dialogs, translate_all_leaves_plural_hits_and_the_saved_catalog_passes_msgfmt)
{
    // SetUp set up Show_All and the change count for find.po, so both are done again for the newly
    // loaded catalog.
    const QString Path = Load(QStringLiteral("find_replace/plural_format.po"));
    Show_All();
    Count_Modified_Calls();
    Show_Entry_In_Main(1);
    auto *D = Open(Form->mnu_Find_And_Translate, frm_FindAndTranslate);
    Type(D->txt_Find, QStringLiteral("%(count)d file"));
    Type(D->txt_Translate, QStringLiteral("%(count)d Datei"));
    Alt_Key(D, Qt::Key_A, D->bt_TranslateAll);
    // Only the singular message with the same source gets the translation. The plural message 1
    // stays untranslated and unchanged.
    EXPECT_EQ(Stored(2), QStringLiteral("%(count)d Datei"));
    EXPECT_FALSE(Po_List->Entry(1).Translated || Po_List->Entry(1).Modified);
    EXPECT_EQ(Modified_Calls, 1);
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked.first().startsWith(QStringLiteral("Plural messages left as they were: 1|")));

    // Ctrl+S has to reach the main window, so it is made active again after the dialog.
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Key(Form.get(), Qt::Key_S, Qt::ControlModifier);
    // After the save the catalog is no longer marked changed, and msgfmt checks the file that was
    // written.
    ASSERT_FALSE(Po_List->Modified);
    TestSupport::Expect_Msgfmt_Accepts(Path);
}

// One Translate or Replace counts the changed message at once, as Translate All does: the status
// bar's counts and the percentage are those a full recount shows.
TEST_F(Find_Dialogs, one_translate_or_replace_brings_the_counts_and_the_percentage_up_to_date)
{
    // Each case changes one message through a dialog. Translating entry 10 adds a translated
    // message. Replacing with an empty text leaves entry 9 with no translation, which counts as
    // untranslated.
    const struct {
        const char *Name;
        std::function<void()> Change;
    } Cases[] = {
        {"translate",
         [this] {
             auto *D = Open(Form->mnu_Find_And_Translate, frm_FindAndTranslate);
             Type(D->txt_Find, QStringLiteral("Save as"));
             Alt_Key(D, Qt::Key_N, D->bt_FindAll);
             ASSERT_EQ(Current_Index, 10);
             Type(D->txt_Translate, QStringLiteral("Speichern unter"));
             Alt_Key(D, Qt::Key_R, D->bt_Translate);
             ASSERT_TRUE(Po_List->Entry(10).Translated);
         }},
        {"replace with nothing",
         [this] {
             auto *D = Open(Form->mnu_Find_And_Replace, frm_FindAndReplace);
             Type(D->txt_Find, QStringLiteral("sichern"));
             // Selecting all and pressing Delete leaves the replace text empty. Type cannot do
             // this, because it needs at least one letter.
             D->txt_Replace->setFocus();
             D->txt_Replace->selectAll();
             QTest::keyClick(D->windowHandle(), Qt::Key_Delete);
             Alt_Key(D, Qt::Key_N, D->bt_FindAll);
             ASSERT_EQ(Current_Index, 9);
             Alt_Key(D, Qt::Key_R, D->bt_Replace);
             ASSERT_FALSE(Po_List->Entry(9).Translated);
         }},
    };
    // Each case reloads find.po, so both cases start from the same counts and percentage.
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        Load(QStringLiteral("find_replace/find.po"));
        Show_All();
        Show_Entry_In_Main(1);
        const QString Before = frm_main->lbl_Percentage->Caption();
        C.Change();
        const QString Counts = frm_main->StatusBar1->Panel_Text(3), Percentage = frm_main->lbl_Percentage->Caption();
        EXPECT_NE(Percentage, Before);
        // A full recount and status bar refresh must give the same texts the single change already
        // showed.
        Po_List->Compute_Statistics();
        Update_Status_Bar();
        EXPECT_EQ(Counts, frm_main->StatusBar1->Panel_Text(3));
        EXPECT_EQ(Percentage, frm_main->lbl_Percentage->Caption());
        // Both dialogs are closed, so the next case opens its dialog fresh through the menu
        // command.
        frm_FindAndTranslate->close();
        frm_FindAndReplace->close();
    }
}

// The warning under the translation describes the text as it is: a replace that mends the text takes
// the warning away, from the entry and from the status bar's count, one replace and Replace All alike.
TEST_F(Find_Dialogs, a_replace_that_mends_a_warned_translation_takes_its_warning_away)
{
    // Verify_On_Open makes the catalog checked when it loads, so the warnings exist before any
    // replace.
    TARNELO_NEED_TOOL("msgfmt");
    Options.Verify_On_Open = true;
    // The defaults leave this check as it was: it is put back for the tests after this one.
    const struct TRestore {
        bool Old = Options.Numbers_Check;
        ~TRestore() { Options.Numbers_Check = Old; }
    } Restore;
    Options.Numbers_Check = true;
    Load(QStringLiteral("find_replace/warned.po"));
    Show_All();
    Show_Entry_In_Main(1);
    ASSERT_TRUE(Form->txtItemError->isVisible());
    ASSERT_TRUE(Form->txtItemError->Text().contains(QStringLiteral("Different number sets")));
    // Panel 7 shows the catalog's warning count. It reads "1 warning" after one mend and becomes
    // empty when no warning is left.
    ASSERT_EQ(Form->StatusBar1->Panel_Text(7), QStringLiteral("2 warnings"));

    auto *D = Open(Form->mnu_Find_And_Replace, frm_FindAndReplace);
    Type(D->txt_Find, QStringLiteral("4"));
    Type(D->txt_Replace, QStringLiteral("3"));
    Alt_Key(D, Qt::Key_N, D->bt_FindAll);
    ASSERT_EQ(Current_Index, 1);
    // Changing 4 to 3 makes the numbers in source and translation agree. The warning is removed
    // from the entry and from the count at once.
    Alt_Key(D, Qt::Key_R, D->bt_Replace);
    EXPECT_EQ(Stored(1), QStringLiteral("Ouvrir 3 fichiers"));
    // Entry 1 is shown again so the main window's warning box reflects the entry as it is now.
    Show_Entry_In_Main(1);
    EXPECT_FALSE(Form->txtItemError->isVisible()) << Form->txtItemError->Text().toStdString();
    EXPECT_TRUE(Po_List->Entry(1).Error->Warnings.isEmpty());
    EXPECT_EQ(Form->StatusBar1->Panel_Text(7), QStringLiteral("1 warning"));

    Type(D->txt_Find, QStringLiteral("5"));
    Type(D->txt_Replace, QStringLiteral("2"));
    Alt_Key(D, Qt::Key_A, D->bt_ReplaceAll);
    EXPECT_EQ(Stored(2), QStringLiteral("Fermer 2 fenêtres"));
    Show_Entry_In_Main(2);
    EXPECT_FALSE(Form->txtItemError->isVisible()) << Form->txtItemError->Text().toStdString();
    EXPECT_EQ(Form->StatusBar1->Panel_Text(7), QString());
    D->close();
}

TEST_F(Find_Dialogs, a_right_to_left_interface_mirrors_the_dialogs)
{
    const QString Old = Localization.Target_Language.Orientation;
    // The orientation is read when the dialog opens, so it is restored before the second opening
    // to show that mirroring is undone.
    Localization.Target_Language.Orientation = QStringLiteral("rtl");
    auto *D = Open(Form->mnu_Find_And_Translate, frm_FindAndTranslate);
    EXPECT_TRUE(D->isRightToLeft());
    // The find text holds a source text, so it keeps left-to-right layout inside a mirrored
    // dialog.
    EXPECT_EQ(D->txt_Find->layoutDirection(), Qt::LeftToRight);  // source texts read left to right
    D->close();
    Localization.Target_Language.Orientation = Old;
    Open(Form->mnu_Find_And_Translate, frm_FindAndTranslate);
    EXPECT_FALSE(D->isRightToLeft());
}

// A message of several lines reaches the find edit whole, so Find All finds that very message.
TEST_F(Find_Dialogs, a_message_of_several_lines_is_found_by_the_whole_text_the_dialogs_take)
{
    Load(QStringLiteral("find_replace/multiline.po"));
    Show_All();
    Show_Entry_In_Main(1);
    Form->g->setFocus();
    // Ctrl+M with the main grid focused opens Find and Translate with the shown source.
    Key(Form.get(), Qt::Key_M, Qt::ControlModifier);
    auto *T = frm_FindAndTranslate;
    ASSERT_TRUE(QTest::qWaitForWindowActive(T));
    // The \n escape stays in the find text, while the line break shown after it is dropped. This
    // is the rule One_Line_Text applies.
    EXPECT_EQ(T->txt_Find->Text(), QStringLiteral("First line\\nsecond \"line\""));
    Alt_Key(T, Qt::Key_N, T->bt_FindAll);
    EXPECT_EQ(T->StatusBar->currentMessage(), QStringLiteral("1 entry found."));
    EXPECT_EQ(T->g->Cells(1, 1), QStringLiteral("1"));
    T->close();

    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Form->g->setFocus();
    // Ctrl+H opens Find and Replace with the shown translation, treated the same way.
    Key(Form.get(), Qt::Key_H, Qt::ControlModifier);
    auto *R = frm_FindAndReplace;
    ASSERT_TRUE(QTest::qWaitForWindowActive(R));
    EXPECT_EQ(R->txt_Find->Text(), QStringLiteral("Erste Zeile\\nzweite \"Zeile\""));
    Alt_Key(R, Qt::Key_N, R->bt_FindAll);
    EXPECT_EQ(R->StatusBar->currentMessage(), QStringLiteral("1 entry found."));
    Type(R->txt_Replace, QStringLiteral("Neu"));
    Alt_Key(R, Qt::Key_A, R->bt_ReplaceAll);
    EXPECT_EQ(Stored(1), QStringLiteral("Neu"));
    // Entry 2 shares only the first line with entry 1, so the whole-text find leaves it unchanged.
    EXPECT_EQ(Stored(2), QStringLiteral("Erste Zeile\\nandere Zeile"));
}

TEST_F(Find_Dialogs, ctrl_h_again_puts_the_focus_in_the_find_text_and_alt_a_replaces_all)
{
    Show_Entry_In_Main(1);
    Form->g->setFocus();
    Key(Form.get(), Qt::Key_H, Qt::ControlModifier);
    auto *D = frm_FindAndReplace;
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    EXPECT_EQ(QApplication::focusWidget(), D->txt_Find);
    Alt_Key(D, Qt::Key_N, D->bt_FindAll);
    // The focus is moved away from the find text, so the second Ctrl+H has to bring it back.
    D->bt_FindNext->setFocus();

    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Key(Form.get(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    EXPECT_EQ(QApplication::focusWidget(), D->txt_Find);
    // The whole find text is selected, so typing replaces it.
    EXPECT_EQ(D->txt_Find->selectedText(), D->txt_Find->Text());
    Type_Keys(D, "Datei");
    EXPECT_EQ(D->txt_Find->Text(), QStringLiteral("Datei"));
    // Tab moves the focus from the find text to the replace text.
    Key(D, Qt::Key_Tab);
    Type_Keys(D, "Akte");
    EXPECT_EQ(D->txt_Replace->Text(), QStringLiteral("Akte"));

    Alt_Key(D, Qt::Key_A, D->bt_ReplaceAll);
    EXPECT_EQ(Stored(1), QStringLiteral("Akte öffnen"));
    EXPECT_EQ(Modified_Calls, 1);
}

// The letters Alt reaches in a dialog; a letter claimed twice only moves the focus between its controls.
static QStringList Claimed_Twice(QWidget *Dialog)
{
    // Only visible buttons count, along with visible labels that have a buddy, since those are the
    // controls whose Alt letters act.
    QStringList Texts, Twice;
    for (QAbstractButton *B : Dialog->findChildren<QAbstractButton *>())
        if (B->isVisible())
            Texts << B->text();
    for (QLabel *L : Dialog->findChildren<QLabel *>())
        if (L->isVisible() && L->buddy())
            Texts << L->text();
    QHash<QKeySequence, QString> Owner;
    for (const QString &T : std::as_const(Texts)) {
        // Returns Alt with the letter marked by "&", or an empty sequence when the text marks
        // none.
        const QKeySequence Key = QKeySequence::mnemonic(T);
        if (Key.isEmpty())
            continue;
        if (Owner.contains(Key))
            Twice << Owner.value(Key) + QStringLiteral(" / ") + T;
        // The latest owner is kept, so a third claim is paired with the second and not with the
        // first.
        Owner.insert(Key, T);
    }
    return Twice;
}

TEST_F(Find_Dialogs, each_control_of_replace_answers_its_own_alt_letter_in_either_language)
{
    Show_Entry_In_Main(1);
    auto *D = Open(Form->mnu_Find_And_Replace, frm_FindAndReplace);
    EXPECT_EQ(Claimed_Twice(D), QStringList());
    Type(D->txt_Find, QStringLiteral("Datei"));
    Type(D->txt_Replace, QStringLiteral("Akte"));
    const struct {
        Qt::Key Key;
        QWidget *Focus;
    } Labels[] = {{Qt::Key_T, D->txt_Find}, {Qt::Key_E, D->txt_Replace}};
    for (const auto &L : Labels) {
        // Each Alt letter is pressed from bt_Close, so a focus move into the edit can be seen.
        D->bt_Close->setFocus();
        Key(D, L.Key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == L.Focus; }, 60000))
            << QKeySequence(L.Key).toString().toStdString();
    }
    const struct {
        Qt::Key Key;
        QAbstractButton *Button;
    } Buttons[] = {{Qt::Key_C, D->chk_MatchCase}, {Qt::Key_W, D->chk_WholeWord}, {Qt::Key_N, D->bt_FindAll},
                   {Qt::Key_F, D->bt_FindNext},   {Qt::Key_R, D->bt_Replace},    {Qt::Key_A, D->bt_ReplaceAll}};
    for (const auto &B : Buttons) {
        SCOPED_TRACE(B.Button->text().toStdString());
        Alt_Key(D, B.Key, B.Button);
    }
    EXPECT_EQ(Stored(1), QStringLiteral("Akte öffnen"));  // Replace All reached the hit Replace left
    D->close();

    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(
        u_Localize::Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    // Show() opens each dialog directly, so both are checked mirrored under the Arabic interface
    // without using the main window's commands.
    for (TFind_Dialog *Dialog :
         {static_cast<TFind_Dialog *>(frm_FindAndReplace), static_cast<TFind_Dialog *>(frm_FindAndTranslate)}) {
        Dialog->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog));
        EXPECT_TRUE(Dialog->isRightToLeft());
        EXPECT_EQ(Claimed_Twice(Dialog), QStringList()) << Dialog->objectName().toStdString();
        Dialog->close();
    }
    // An empty path puts the interface back to its default language for the tests that follow.
    u_Localize::Apply_Localization(QString());
}

TEST(Find_Dialog_Text, a_display_text_on_one_line_keeps_every_escape_and_drops_only_the_shown_breaks)
{
    // One_Line_Text drops a line break, LF or CR LF, only when it follows a \n escape. An escaped
    // backslash followed by "n", the escapes \" and \t, and a closing \n with no break after it
    // all stay unchanged.
    const std::pair<QString, QString> Cases[] = {
        {QStringLiteral("a\\n\r\nb\\n\nc"), QStringLiteral("a\\nb\\nc")},  // CR LF or LF after \n
        {QStringLiteral("C:\\\\new"), QStringLiteral("C:\\\\new")},        // an escaped backslash before n
        {QStringLiteral("say \"hi\"\\t"), QStringLiteral("say \"hi\"\\t")},
        {QStringLiteral("end\\n"), QStringLiteral("end\\n")},
    };
    for (const auto &[Display, Line] : Cases)
        EXPECT_EQ(TFind_Dialog::One_Line_Text(Display), Line) << Display.toStdString();
}
