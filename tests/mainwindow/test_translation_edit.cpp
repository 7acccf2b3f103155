// Translation editing in the real main window: typing stores exactly what was typed (round trip of
// escapes, quotes, line breaks and no-break spaces), plural tabs, wrapping, the grid's in-place
// editor, comments, review marks, copying the source, plural forms, the token menu and joins.
#include "edit_window.h"

#include "common/window_input.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "controls/grid_editor.h"
#include "dialogs/modal_seam.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/status_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

struct Translation_Edit : Edit_Window {
    static TZelRichEdit *Str() { return frm_main->txtMsgStr; }

    // Types a character at the start of the translation and deletes it again.
    static void Type_And_Undo_By_Hand()
    {
        Str()->setFocus();
        Str()->SetSelStart(0);
        QTest::keyClicks(Str(), QStringLiteral("x"));
        QTest::keyClick(Str(), Qt::Key_Backspace);
    }

    // The window shown and active, so that keys reach it as the window system delivers them.
    void Show_Window()
    {
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    // A key as the window system delivers it: to the shown window, which hands it to its focus.
    static void Key(Qt::Key K, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        QTest::keyClick(frm_main->windowHandle(), K, Mods);
    }
    static void Type(const QString &Text) { Window_Input::Type(frm_main, Text); }

    static QStringList Forms(qint64 Index)
    {
        QStringList Result;
        for (const TPoMessage &M : Po_List->Entry(Index).Msgstr_Forms)
            Result.append(Message_Display_Text(M));
        return Result;
    }
};

}  // namespace

TEST_F(Translation_Edit, typing_and_deleting_a_character_in_every_form_saves_every_byte_unchanged)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/roundtrip.po"));
    const QByteArray Before = TestSupport::Read_Bytes(Path);
    for (qint64 i = 1; i < Po_List->Count(); ++i) {
        SCOPED_TRACE(i);
        Select(i);
        Type_And_Undo_By_Hand();
        if (frm_main->tab_MsgStr->count() > 1) {
            frm_main->tab_MsgStr->setCurrentIndex(1);
            Type_And_Undo_By_Hand();
        }
        EXPECT_TRUE(Po_List->Entry(i).Edited);
    }
    EXPECT_TRUE(Po_List->Modified);
    ASSERT_TRUE(Save_Catalog());
    EXPECT_EQ(QString::fromUtf8(Masked(TestSupport::Read_Bytes(Path))), QString::fromUtf8(Masked(Before)));
}

TEST_F(Translation_Edit, the_editor_shows_the_display_form_and_stores_typed_quotes_and_line_breaks)
{
    Load(QStringLiteral("mainwindow/edit/roundtrip.po"));
    Select(3);
    EXPECT_EQ(Str()->Text(), QStringLiteral("Dites \"salut\""));
    Select(4);
    EXPECT_EQ(Str()->Text(), QStringLiteral("Première ligne\\n\r\nDeuxième ligne\\n"));
    // A typed quote and a typed \n escape are stored as PO escapes; the shown break is display only.
    Select(1);
    Str()->setFocus();
    QTest::keyClick(Str(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Str(), QStringLiteral("a \"b\" c\\nd"));
    EXPECT_EQ(Message_Text(Po_List->Entry(1).Msgstr), QStringLiteral("a \\\"b\\\" c\\nd"));
    EXPECT_EQ(frm_main->g->Cells(int(Grid_Col_Translation()), int(Grid_Row_Of_Entry(1))),
              QStringLiteral("a \"b\" c\\n\r\nd"));
}

// After every key the translation editor shows exactly what the catalog stores: text typed where a
// line ends stays on that line, and a line break that storing turns into a blank shows as that blank.
TEST_F(Translation_Edit, the_editor_shows_what_it_stores_around_line_breaks_at_every_key)
{
    Show_Window();
    Load(QStringLiteral("mainwindow/edit/lines.po"));
    const Qt::Key Start_Of_Text = Qt::Key_unknown;
    const struct {
        const char *Name;
        const char *Stored;  // the translation before, as the file has it
        Qt::Key Place;       // Home/End of the first line, or the start of the text
        int Down;            // lines down after that
        const char *Typed;   // characters; \r is Return, \b Backspace, \x7f Delete
        const char *Shown;   // the editor's text after the keys (CR LF between lines)
        const char *Stored_After;
    } Cases[] = {
        {"End of a line ending in \\n, then a letter", "a\\nb", Qt::Key_End, 0, "X", "aX\\n\r\nb", "aX\\nb"},
        {"End of a line ending in \\n, then a word", "a\\nb", Qt::Key_End, 0, "XY", "aXY\\n\r\nb", "aXY\\nb"},
        {"an escape typed where a line ends", "a\\nb", Qt::Key_End, 0, "\\t", "a\\t\\n\r\nb", "a\\t\\nb"},
        {"Return at the very end: a line break that storing cuts", "ab", Qt::Key_End, 0, "\r", "ab\r\n", "ab"},
        {"Return at the very end, then a word", "ab", Qt::Key_End, 0, "\rc", "ab c", "ab c"},
        {"Return between words", "ab cd", Qt::Key_Home, 0, "xy\r", "xy ab cd", "xy ab cd"},
        {"Return where a line ends in \\n", "a\\nb", Qt::Key_End, 0, "\r", "a\\n\r\n b", "a\\n b"},
        {"Backspace at the start of a line takes its \\n with it", "a\\nb", Qt::Key_Home, 1, "\b", "ab", "ab"},
        {"Delete where a line ends in \\n", "a\\nb", Qt::Key_End, 0, "\x7f", "ab", "ab"},
        {"Backspace over the n of \\n takes the whole \\n", "a\\nb", Qt::Key_End, 0, "\b", "ab", "ab"},
        {"ab, Tab, then Backspace four times", "", Qt::Key_End, 0, "ab\t\b\b\b\b", "", ""},
        {"Delete before an escaped backslash takes it whole", "a\\\\b", Qt::Key_Home, 0, "\x7f\x7f", "b", "b"},
        {"a \\n typed inside a line breaks it there", "ab", Qt::Key_Home, 0, "a\\nX", "a\\n\r\nXab", "a\\nXab"},
        {"a \\n typed at the end, then text", "ab", Qt::Key_End, 0, "\\nc", "ab\\n\r\nc", "ab\\nc"},
        {"typing at the start of the second line", "a\\nb", Qt::Key_Home, 1, "X", "a\\n\r\nXb", "a\\nXb"},
        {"Home on the first line", "a\\nb", Start_Of_Text, 0, "X", "Xa\\n\r\nb", "Xa\\nb"},
        {"End of a text ending in \\n, then a letter", "ab\\n", Qt::Key_End, 0, "X", "abX\\n", "abX\\n"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPoEntry &E = Po_List->Entry(1);
        E.Msgstr.Value = u'"' + QString::fromLatin1(C.Stored) + u'"';
        E.Msgstr.Lines.clear();
        Reshow_Entry(1);
        Str()->setFocus();
        Str()->moveCursor(QTextCursor::Start);
        if (C.Place != Start_Of_Text)
            Key(C.Place);
        for (int i = 0; i < C.Down; ++i)
            Key(Qt::Key_Down);
        for (const char *P = C.Typed; *P; ++P) {
            if (*P == '\r')
                Key(Qt::Key_Return);
            else if (*P == '\b')
                Key(Qt::Key_Backspace);
            else if (*P == '\x7f')
                Key(Qt::Key_Delete);
            else if (*P == '\t')
                Key(Qt::Key_Tab);
            else
                QTest::keyClick(frm_main->windowHandle(), *P);
            // At every key, not only when the row is left; a backslash waits for its letter, and a
            // line break at the end (the line a \n just typed opens, a Return) is cut by storing.
            QString Shown = Str()->Text();
            if (Shown.endsWith(QLatin1String("\r\n")))
                Shown.chop(2);
            if (*P != '\\') {
                EXPECT_EQ(Shown, Message_Display_Text(E.Msgstr)) << "after " << *P;
            }
        }
        EXPECT_EQ(Str()->Text(), QString::fromLatin1(C.Shown));
        EXPECT_EQ(Message_Text(E.Msgstr), QString::fromLatin1(C.Stored_After));
    }
}

// A key is stored once, by the change it makes: a key that changes nothing stores nothing, so it
// never clears a fuzzy mark or marks the catalog modified. A letter typed and erased takes the mark
// off and gives it back.
TEST_F(Translation_Edit, each_key_is_stored_once_and_a_key_that_changes_nothing_not_at_all)
{
    Show_Window();
    Load(QStringLiteral("mainwindow/edit/lines.po"));
    Select(2);  // "Fermez", fuzzy
    int Stores = 0;
    const auto Told = Po_List->OnChange;
    Po_List->OnChange = [&Stores, Told](TPoList *Catalog) {
        ++Stores;
        Told(Catalog);
    };
    Str()->setFocus();
    Str()->moveCursor(QTextCursor::Start);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_End);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Insert);
    Key(Qt::Key_Insert);
    EXPECT_EQ(Stores, 0);
    EXPECT_TRUE(Po_List->Entry(2).Fuzzy);
    EXPECT_FALSE(Po_List->Modified);
    Type(QStringLiteral("r"));
    EXPECT_EQ(Stores, 1);
    EXPECT_FALSE(Po_List->Entry(2).Fuzzy);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Stores, 2);
    EXPECT_EQ(Message_Text(Po_List->Entry(2).Msgstr), QStringLiteral("Fermez"));
    EXPECT_TRUE(Po_List->Entry(2).Fuzzy);
}

// A fuzzy mark the translator sets or clears by hand, or one a save wrote, is final: a letter typed
// and erased after it brings back the text the mark stood on, not the mark.
TEST_F(Translation_Edit, a_mark_decided_by_hand_or_saved_is_not_brought_back_by_a_later_edit)
{
    Show_Window();
    const struct {
        const char *Way;
        std::function<void()> Take;
    } Ways[] = {
        {"Alt+Z twice", [] {
             Key(Qt::Key_Z, Qt::AltModifier);
             Key(Qt::Key_Z, Qt::AltModifier);
         }},
        {"Ctrl+S", [] { Key(Qt::Key_S, Qt::ControlModifier); }},
    };
    for (const auto &W : Ways) {
        SCOPED_TRACE(W.Way);
        Load(QStringLiteral("mainwindow/edit/lines.po"));
        Select(2);  // "Fermez", fuzzy
        Str()->setFocus();
        Str()->moveCursor(QTextCursor::Start);
        Type(QStringLiteral("r"));
        ASSERT_FALSE(Po_List->Entry(2).Fuzzy);
        W.Take();
        ASSERT_FALSE(Po_List->Entry(2).Fuzzy);
        Str()->setFocus();
        Str()->moveCursor(QTextCursor::Start);
        Key(Qt::Key_Delete);
        ASSERT_EQ(Message_Text(Po_List->Entry(2).Msgstr), QStringLiteral("Fermez"));
        EXPECT_FALSE(Po_List->Entry(2).Fuzzy);
        EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Ready"));
    }
}

// A message too long to edit in place (a licence, a generated list) shows its beginning, read-only
// whatever the editor's own handlers tell it, with a word saying why and where to edit it; keys
// change nothing of it. The next message is edited as before.
TEST_F(Translation_Edit, a_message_too_long_to_edit_in_place_shows_its_beginning_read_only_and_stays_unmodified)
{
    Show_Window();
    Options.Verify_On_Open = false;
    const QByteArray Text = TestSupport::Catalog_Of_Lines("Long", 60000, "line ");
    Load_Text(Text, QStringLiteral("long.po"));
    ASSERT_TRUE(Po_List);
    const QString Stored = Message_Text(Po_List->Entry(2).Msgstr);

    Select(2);
    EXPECT_TRUE(Str()->isReadOnly());
    EXPECT_TRUE(Shown_In_Part(Str()));
    EXPECT_TRUE(Str()->Text().startsWith(QStringLiteral("line 0\\n\r\nline 1\\n\r\n")));
    EXPECT_LT(Str()->Text().size(), 40000);
    EXPECT_FALSE(frm_main->txtItemError->isHidden());
    EXPECT_TRUE(frm_main->txtItemError->Text().startsWith(Part_Shown_Note()));
    Str()->setFocus();  // its handler makes a live entry's editor editable
    EXPECT_TRUE(Str()->isReadOnly());
    Str()->moveCursor(QTextCursor::End);
    Type(QStringLiteral("ab"));
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    EXPECT_EQ(Message_Text(Po_List->Entry(2).Msgstr), Stored);
    EXPECT_FALSE(Po_List->Modified);

    Select(1);
    EXPECT_FALSE(Str()->isReadOnly());
    EXPECT_FALSE(Shown_In_Part(Str()));
    EXPECT_TRUE(frm_main->txtItemError->isHidden());
    Str()->setFocus();
    Str()->moveCursor(QTextCursor::End);
    Type(QStringLiteral("s"));
    EXPECT_EQ(Message_Text(Po_List->Entry(1).Msgstr), QStringLiteral("Courts"));
}

// Every command that changes the translation editor's text (a token key, a suggestion taken with
// Enter or Ctrl+Enter, Alt+click, the token menu) is refused, with the word that says why, while the
// editor shows only the beginning of a message too long to edit here: the editor shows that
// beginning again, and the catalog keeps the whole message. Storing the beginning instead would cut
// the message; the store refuses it whatever path comes to it.
TEST_F(Translation_Edit, commands_that_change_a_message_shown_in_part_are_refused_and_store_nothing)
{
    Show_Window();
    Options.Verify_On_Open = false;
    const QByteArray Text = TestSupport::Catalog_Of_Lines("Long %s of %d", 60000, "line ");
    Load_Text(Text, QStringLiteral("long.po"));
    ASSERT_TRUE(Po_List);
    const QString Stored = Message_Text(Po_List->Entry(2).Msgstr);
    ASSERT_GT(Stored.size(), 600000);
    TZelGrid *Sug = frm_main->g_Sug;
    Sug->SetColCount(2);  // as the window's first activation sets it
    Sug->SetFixedCols(0);
    QWindow *W = frm_main->windowHandle();
    const auto Suggestion = [Sug] {
        Sug->SetRowCount(2);
        Sug->SetCells(0, 1, QStringLiteral("100%"));
        Sug->SetCells(1, 1, QStringLiteral("Suggestion"));
        Sug->setFocus();
        Sug->SetRow(1);
    };
    const struct Path_Case {
        const char *Name;
        std::function<void()> Take;
    } Paths[] = {
        {"Ctrl+Shift+S",
         [W] {
             QTest::keyPress(W, Qt::Key_Control);
             QTest::keyPress(W, Qt::Key_Shift, Qt::ControlModifier);
             QTest::keyClick(W, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
             QTest::keyRelease(W, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
             QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
         }},
        {"a suggestion used with Enter",
         [=] {
             Suggestion();
             QTest::keyClick(W, Qt::Key_Return);
         }},
        {"a suggestion used with Ctrl+Enter",
         [=] {
             Suggestion();
             QTest::keyPress(W, Qt::Key_Control);
             QTest::keyClick(W, Qt::Key_Return, Qt::ControlModifier);
             QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
         }},
        {"Alt+click",
         [] {
             QTest::mouseClick(Str()->viewport(), Qt::LeftButton, Qt::AltModifier, QPoint(20, 8));
         }},
        {"the token menu",
         [W] {
             QTest::keyPress(W, Qt::Key_Control);
             QTest::keyClick(W, Qt::Key_I, Qt::ControlModifier);
             QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
             QMenu *Menu = frm_main->pop_Str_Insert;
             ASSERT_TRUE(QTest::qWaitFor([Menu] { return Menu->isVisible(); }, 5000));
             QTest::keyClick(Menu->windowHandle(), Qt::Key_Return);
         }},
    };
    for (const Path_Case &P : Paths) {
        SCOPED_TRACE(P.Name);
        Select(1);
        Select(2);
        ASSERT_TRUE(Shown_In_Part(Str()));
        const QString Shown = Str()->Text();
        Str()->setFocus();
        Str()->moveCursor(QTextCursor::End);
        Asked.clear();
        P.Take();
        EXPECT_EQ(Asked, QStringList{Part_Shown_Note()});
        EXPECT_EQ(Str()->Text(), Shown) << "the editor shows the beginning it showed";
        EXPECT_EQ(Message_Text(Po_List->Entry(2).Msgstr), Stored);
        EXPECT_FALSE(Po_List->Modified);
    }
    // The message shown whole is edited by the same commands as before.
    Select(1);
    Str()->setFocus();
    Str()->moveCursor(QTextCursor::End);
    Asked.clear();
    QTest::keyPress(W, Qt::Key_Control);
    QTest::keyPress(W, Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyClick(W, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyRelease(W, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(Message_Text(Po_List->Entry(1).Msgstr), QStringLiteral("Court%s"));
    EXPECT_TRUE(Asked.isEmpty());
}

// Keys into a long translation leave its grid cell alone while they come (laying it out cost more
// than the key); the cell shows the typed text once the typing pauses. A short one follows each key.
// One line of a side pane too long to edit in place (a context, a comment, a reference of a
// megabyte without a break) shows its beginning, as a pane of many lines does: laid out whole, it
// took seconds to show and as long again each time the pane was emptied (Apply in the Message Editor
// spent minutes). The translation is still edited, and the save keeps that line whole.
TEST_F(Translation_Edit, one_long_line_of_a_side_pane_shows_its_beginning_and_is_saved_whole)
{
    Show_Window();
    Options.Verify_On_Open = false;
    const QByteArray Long(Editable_Size + 1000, 'w');
    const struct Pane_Case {
        const char *Name;
        QByteArray Before_Msgid;  // the entry's lines before its msgid
        TZelRichEdit *(*Pane)();
    } Cases[] = {
        {"context", "msgctxt \"" + Long + "\"\n", [] { return frm_main->txtFlag; }},
        {"translator comment", "# " + Long + "\n", [] { return frm_main->txtComments; }},
        {"extracted comment", "#. " + Long + "\n", [] { return frm_main->txt_Comments_Auto; }},
        {"reference", "#: " + Long + "\n", [] { return frm_main->txtReference; }},
    };
    for (const Pane_Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                "msgid \"Short\"\nmsgstr \"Court\"\n\n" +
                                C.Before_Msgid + "msgid \"Long\"\nmsgstr \"Long\"\n";
        const QString Path = Load_Text(Text, QStringLiteral("long.po"));
        ASSERT_TRUE(Po_List);
        Select(2);
        TZelRichEdit *Pane = C.Pane();
        EXPECT_TRUE(Shown_In_Part(Pane));
        EXPECT_TRUE(Pane->isReadOnly());
        EXPECT_LE(Pane->document()->characterCount(), Part_Shown_Size + 100) << "only the beginning is laid out";
        Str()->setFocus();
        Str()->moveCursor(QTextCursor::End);
        Type(QStringLiteral("Z"));
        Select(1);
        Select(2);
        EXPECT_LE(Pane->document()->characterCount(), Part_Shown_Size + 100);
        ASSERT_TRUE(Save_Catalog());
        const QByteArray Saved = TestSupport::Read_Bytes(Path);
        EXPECT_TRUE(Saved.contains(C.Before_Msgid + "msgid \"Long\"\nmsgstr \"LongZ\"\n")) << Saved.size();
        Select(1);
        EXPECT_FALSE(Shown_In_Part(Pane));
    }
}

// A plural form too long to edit in place shows its beginning with the word why when its tab is
// chosen, and the word goes with it when a form shown whole is chosen again; the form is kept whole.
TEST_F(Translation_Edit, the_word_that_a_plural_form_shows_in_part_follows_the_form_shown)
{
    Show_Window();
    Options.Verify_On_Open = false;
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
                      "msgid \"One file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"Eine Datei\"\nmsgstr[1] \"\"\n";
    for (int I = 0; I < 20000; ++I)
        Text += "\"%d line " + QByteArray::number(I) + "\\n\"\n";
    const QString Path = Dir.filePath(QStringLiteral("plural.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, Text));
    Current_File = Path;
    Load_Catalog();
    ASSERT_TRUE(Po_List);
    const QStringList Stored = Forms(1);
    Select(1);
    const auto Note_Shown = [] {
        return !frm_main->txtItemError->isHidden() && frm_main->txtItemError->Text().startsWith(Part_Shown_Note());
    };
    EXPECT_FALSE(Note_Shown());
    EXPECT_FALSE(Shown_In_Part(Str()));
    QWindow *W = frm_main->windowHandle();
    Str()->setFocus();
    QTest::keyPress(W, Qt::Key_Control);
    QTest::keyClick(W, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
    ASSERT_EQ(frm_main->tab_MsgStr->currentIndex(), 1);
    EXPECT_TRUE(Shown_In_Part(Str()));
    EXPECT_TRUE(Note_Shown());
    QTest::keyPress(W, Qt::Key_Control);
    QTest::keyClick(W, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
    ASSERT_EQ(frm_main->tab_MsgStr->currentIndex(), 0);
    EXPECT_FALSE(Shown_In_Part(Str()));
    EXPECT_FALSE(Note_Shown());
    EXPECT_EQ(Forms(1), Stored);
    EXPECT_FALSE(Po_List->Modified);
}

TEST_F(Translation_Edit, a_long_translation_cell_follows_the_typing_once_it_pauses)
{
    Show_Window();
    Options.Verify_On_Open = false;
    const QByteArray Long = QByteArray("word ").repeated(2000);
    const QByteArray Text = TestSupport::Catalog_With_Second_Message("Long", '"' + Long + "\"\n");
    Load_Text(Text, QStringLiteral("long.po"));
    ASSERT_TRUE(Po_List);
    TZelGrid *G = frm_main->g;
    int Drawn = 0;
    const zelGrid::TDrawCellEvent Draw = G->OnDrawCell;
    G->OnDrawCell = [&Drawn, Draw](QObject *Sender, int ACol, int ARow, const QRect &Rect, zelGrid::TGridDrawState State) {
        if (ACol == Grid_Col_Translation())
            ++Drawn;
        Draw(Sender, ACol, ARow, Rect, State);
    };
    const auto Typed_Draws = [&Drawn](const QString &Keys) {
        // The move's own paints are over first: a call it queued paints at the turn after.
        for (int Turn = 0; Turn < 3; ++Turn)
            QCoreApplication::processEvents();
        Drawn = 0;
        for (const QChar C : Keys) {
            Type(QString(C));
            QCoreApplication::processEvents();
        }
        return Drawn;
    };

    Select(2);
    Str()->setFocus();
    Str()->moveCursor(QTextCursor::End);
    EXPECT_EQ(Typed_Draws(QStringLiteral("abc")), 0);
    EXPECT_TRUE(Message_Text(Po_List->Entry(2).Msgstr).endsWith(QStringLiteral("word abc")));
    QTRY_VERIFY_WITH_TIMEOUT(Drawn > 0, 5000);

    Select(1);
    Str()->setFocus();
    Str()->moveCursor(QTextCursor::End);
    EXPECT_GT(Typed_Draws(QStringLiteral("s")), 0);
    G->OnDrawCell = Draw;
}

// The counts and the percentage follow each stored key, in a catalog of 50,000 messages too,
// without a pass over the whole catalog.
TEST_F(Translation_Edit, the_counts_follow_every_stored_key_in_a_large_catalog)
{
    Show_Window();
    Options.Verify_On_Open = false;
    const QString Path = Dir.filePath(QStringLiteral("large.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, Basic_Catalog_With(50000)));
    Current_File = Path;
    Load_Catalog();
    ASSERT_TRUE(Po_List);
    const TPoStat Loaded = Po_List->Stat;
    const auto Expect_Counts_As_Computed = [] {
        const TPoStat Kept = Po_List->Stat;
        Po_List->Compute_Statistics();
        EXPECT_EQ(Kept.Translated, Po_List->Stat.Translated);
        EXPECT_EQ(Kept.Untranslated, Po_List->Stat.Untranslated);
        EXPECT_EQ(Kept.Fuzzy, Po_List->Stat.Fuzzy);
        EXPECT_EQ(Kept.Translated_Source_Chars, Po_List->Stat.Translated_Source_Chars);
        EXPECT_EQ(Kept.Translated_Percent, Po_List->Stat.Translated_Percent);
        EXPECT_EQ(frm_main->lbl_Percentage->Caption(), Status_Texts(*Po_List, false).Percentage);
    };
    Select(3);  // "Quit", untranslated
    Str()->setFocus();
    Type(QStringLiteral("Q"));
    EXPECT_EQ(Po_List->Stat.Untranslated, Loaded.Untranslated - 1);
    Expect_Counts_As_Computed();
    Select(2);  // "Fermez", fuzzy
    Str()->setFocus();
    Type(QStringLiteral("!"));
    EXPECT_EQ(Po_List->Stat.Fuzzy, Loaded.Fuzzy - 1);
    Expect_Counts_As_Computed();
    Key(Qt::Key_Z, Qt::AltModifier);  // fuzzy again
    EXPECT_EQ(Po_List->Stat.Fuzzy, Loaded.Fuzzy);
    Expect_Counts_As_Computed();
    Select(3);
    Str()->setFocus();
    Key(Qt::Key_End);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Po_List->Stat.Untranslated, Loaded.Untranslated);
    Expect_Counts_As_Computed();
}

TEST_F(Translation_Edit, a_plural_tab_stores_its_own_form_only)
{
    Load(QStringLiteral("mainwindow/edit/plural.po"));
    Select(1);
    frm_main->tab_MsgStr->setCurrentIndex(2);
    QTest::keyClick(Str(), Qt::Key_End);
    QTest::keyClicks(Str(), QStringLiteral("!"));
    EXPECT_EQ(Forms(1),
              (QStringList{QStringLiteral("%d plik"), QStringLiteral("%d pliki"), QStringLiteral("%d plików!")}));
    EXPECT_TRUE(Po_List->Modified);
}

// A plural message that holds fewer forms than the header names (an update's new message from a
// template of two forms) offers a tab for each form of the header: filled through the editor, form
// after form with Ctrl+PgDown, and saved with Ctrl+S, the file passes msgfmt -c.
TEST_F(Translation_Edit, the_editor_offers_every_form_the_header_names_and_the_filled_file_passes_msgfmt)
{
    TARNELO_NEED_TOOL("msgfmt");
    Show_Window();
    const QString Path =
        Load_Text("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Language: pl\\n\"\n"
                  "\"Plural-Forms: nplurals=3; "
                  "plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\\n\"\n\n"
                  "msgid \"%d dir\"\nmsgid_plural \"%d dirs\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n\n"
                  "msgid \"Close\"\nmsgstr \"Zamknij\"\n");
    Select(1);
    ASSERT_EQ(frm_main->tab_MsgStr->count(), 3);
    EXPECT_EQ(frm_main->tab_MsgStr->tabText(2), QStringLiteral("Plural3"));
    QWindow *W = frm_main->windowHandle();
    Str()->setFocus();
    const char *Typed[] = {"%d katalog", "%d katalogi", "%d katalogow"};
    for (int Form = 0; Form < 3; ++Form) {
        if (Form > 0) {
            QTest::keyPress(W, Qt::Key_Control);
            QTest::keyClick(W, Qt::Key_PageDown, Qt::ControlModifier);
            QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
        }
        ASSERT_EQ(frm_main->tab_MsgStr->currentIndex(), Form);
        Type(QString::fromLatin1(Typed[Form]));
    }
    EXPECT_EQ(Forms(1), (QStringList{"%d katalog", "%d katalogi", "%d katalogow"}));
    QTest::keyPress(W, Qt::Key_Control);
    QTest::keyClick(W, Qt::Key_S, Qt::ControlModifier);
    QTest::keyRelease(W, Qt::Key_Control, Qt::ControlModifier);
    ASSERT_FALSE(Po_List->Modified);
    TestSupport::Expect_Msgfmt_Accepts(Path);
}

TEST_F(Translation_Edit, wrapping_follows_the_catalog_width_and_the_msgid_layout)
{
    Load(QStringLiteral("mainwindow/edit/roundtrip.po"));
    const QString Long = QString(30, u'w').append(u' ').repeated(4);  // 124 characters
    const struct {
        const char *Name;
        qint64 Line_Width;
        qint64 Entry;  // 1: one-line msgid, 4: msgid over several lines
        bool Wrapped;
    } Cases[] = {
        {"not set, one-line msgid: one line however long", -1, 1, false},
        {"not set, wrapped msgid: wrapped at 80", -1, 4, true},
        {"no wrapping", 0, 4, false},
        {"own width", 60, 1, true},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        Po_List->Props.Line_Width = C.Line_Width;
        // A text stored as it stands already is left as it is: each case stores it anew.
        Set_Translation(C.Entry, -1, QString());
        Set_Translation(C.Entry, -1, Long);
        const TPoMessage &M = Po_List->Entry(C.Entry).Msgstr;
        EXPECT_EQ(!M.Lines.isEmpty(), C.Wrapped);
        for (const QString &Line : M.Lines)
            EXPECT_LE(Line.size(), C.Line_Width > 0 ? C.Line_Width : 80);
        EXPECT_EQ(Message_Display_Text(M), Long);
    }
}

TEST_F(Translation_Edit, deleting_the_whole_translation_untranslates_and_clears_fuzzy_and_warnings)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    TPoEntry &E = Po_List->Entry(2);
    E.Error.Edit().Has_Warning = true;
    E.Error.Edit().Warnings = {QStringLiteral("length")};
    E.Error.Edit().Warning_Text = QStringLiteral("Too long");
    Select(2);
    Str()->setFocus();
    QTest::keyClick(Str(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Str(), Qt::Key_Delete);
    EXPECT_FALSE(E.Translated);
    EXPECT_FALSE(E.Fuzzy);
    EXPECT_FALSE(E.Flags.contains(QStringLiteral("fuzzy")));
    EXPECT_TRUE(E.Error->Warnings.isEmpty());
    EXPECT_TRUE(E.Error->Warning_Text.isEmpty());
    EXPECT_EQ(Po_List->Stat.Untranslated, 2);  // recounted at the keystroke
}

// The warning box under the translation tells of the text as typed: a warning comes with the
// keystroke that causes it and goes with the one that mends it, also after the row was left.
TEST_F(Translation_Edit, the_warning_box_follows_the_typed_translation)
{
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // After the first activation, which reads the options.
    Options.Text_Formatting_Check = true;
    Options.Punctuations_Check = true;
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    TZelMemo *Box = frm_main->txtItemError;
    const auto Type_At_End = [](Qt::Key Key) {
        Str()->setFocus();
        Str()->moveCursor(QTextCursor::End);
        QTest::keyClick(frm_main->windowHandle(), Key);
    };
    Select(1);
    ASSERT_TRUE(Box->isHidden());
    Type_At_End(Qt::Key_Period);
    EXPECT_EQ(Message_Display_Text(Po_List->Entry(1).Msgstr), QStringLiteral("Ouvrir."));
    EXPECT_FALSE(Box->isHidden()) << "the new punctuation mark is not warned about";
    EXPECT_FALSE(Box->Text().isEmpty());

    Select(2);
    Select(1);
    ASSERT_FALSE(Box->isHidden());
    Type_At_End(Qt::Key_Backspace);
    EXPECT_EQ(Message_Display_Text(Po_List->Entry(1).Msgstr), QStringLiteral("Ouvrir"));
    EXPECT_TRUE(Box->isHidden()) << "the mended text still shows: " << Box->Text().toStdString();
    EXPECT_TRUE(Po_List->Entry(1).Error->Warnings.isEmpty());
}

TEST_F(Translation_Edit, browsing_rows_changes_nothing_and_the_header_is_never_written_from_the_editor)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    for (qint64 i : {1, 2, 3, 2, 1})
        Select(i);
    EXPECT_FALSE(Po_List->Modified);
    for (qint64 i = 1; i < Po_List->Count(); ++i)
        EXPECT_FALSE(Po_List->Entry(i).Modified) << i;

    // The editors name the entry they show, and none once a view lists nothing.
    EXPECT_EQ(Form->Editor_Entry, 1);
    Filter_By_Keyword(QStringLiteral("no message holds this"));
    EXPECT_EQ(Current_Index, -1);
    EXPECT_EQ(Form->Editor_Entry, -1);
    Clear_View_Filter();
    EXPECT_EQ(Form->Editor_Entry, Current_Index);

    const QString Header = Po_List->Entry(0).Msgstr.Value + Po_List->Entry(0).Msgstr.Lines.join(QString());
    Form->Editor_Entry = 0;
    Store_Editor_Translation();
    EXPECT_EQ(Po_List->Entry(0).Msgstr.Value + Po_List->Entry(0).Msgstr.Lines.join(QString()), Header);
    EXPECT_FALSE(Po_List->Modified);
}

TEST_F(Translation_Edit, the_grid_editor_stores_form_0_marks_the_catalog_and_refreshes_the_editor)
{
    Load(QStringLiteral("mainwindow/edit/plural.po"));
    Select(1);
    TZelGrid *G = frm_main->g;
    G->SetCol(int(Grid_Col_Translation()));
    G->SetAllowEdit(true);
    G->Editor()->ShowAt(G->Col(), G->Row(), false);
    G->Editor()->SetText(QStringLiteral("%d plik\u00A0nowy"));
    G->Editor()->Leave();
    EXPECT_EQ(Forms(1), (QStringList{QStringLiteral("%d plik\u00A0nowy"), QStringLiteral("%d pliki"),
                                     QStringLiteral("%d plików")}));
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_TRUE(Po_List->Entry(1).Modified);
    // The editor shows the stored text: a keystroke now cannot write the old one back.
    EXPECT_EQ(Str()->Text(), QStringLiteral("%d plik\u00A0nowy"));
}

TEST_F(Translation_Edit, caret_keys_leave_a_comment_of_several_lines_and_each_typed_line_is_one_comment_line)
{
    Show_Window();
    const QString Path = Load(QStringLiteral("mainwindow/edit/lines.po"));
    const QByteArray Before = TestSupport::Read_Bytes(Path);
    Select(1);
    TZelRichEdit *Notes = frm_main->txtComments;
    ASSERT_EQ(Notes->Text(), QStringLiteral("Translators: keep it short.\r\n- the first line is a title\r\n"
                                            "- the second line is a hint"));
    Notes->setFocus();
    for (const Qt::Key K : {Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home, Qt::Key_Up, Qt::Key_Right,
                            Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Left})
        Key(K);
    Key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_FALSE(Po_List->Modified) << "a caret key counts as an edit";
    EXPECT_FALSE(Po_List->Entry(1).Modified);
    ASSERT_TRUE(Save_Catalog());
    EXPECT_EQ(Masked(TestSupport::Read_Bytes(Path)).toStdString(), Masked(Before).toStdString());

    // Return starts a new comment line; every line stays one "#" line, as typed.
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_Return);
    Type(QStringLiteral("- a third line"));
    EXPECT_EQ(Po_List->Entry(1).Comments,
              (QStringList{QStringLiteral("Translators: keep it short."), QStringLiteral("- the first line is a title"),
                           QStringLiteral("- the second line is a hint"), QStringLiteral("- a third line")}));
    EXPECT_TRUE(Po_List->Modified);
    ASSERT_TRUE(Save_Catalog());
    const QByteArray After = TestSupport::Read_Bytes(Path);
    EXPECT_TRUE(After.contains("# Translators: keep it short.\n# - the first line is a title\n"
                               "# - the second line is a hint\n# - a third line\n#: src/main.c:10\n"))
        << After.toStdString();
    // An empty last line and blanks at line ends are no part of the comment.
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
    EXPECT_EQ(Po_List->Entry(1).Comments.size(), 4);
    EXPECT_EQ(Po_List->Entry(1).Comments.last(), QStringLiteral("- a third line"));
}

// A line of a comment the translator did not touch keeps the blanks that end it (a no-break space,
// an ideographic space): only the line typed in loses them.
TEST_F(Translation_Edit, editing_one_comment_line_leaves_the_other_lines_as_they_were)
{
    Show_Window();
    const QString Path = Load(QStringLiteral("mainwindow/edit/comment_blanks.po"));
    Select(1);
    const QStringList Before = Po_List->Entry(1).Comments;
    ASSERT_EQ(Before, (QStringList{QStringLiteral("Titre :\u00A0"), QStringLiteral("\u7B2C\u4E00\u884C\u3000"),
                                   QStringLiteral("the last line")}));
    frm_main->txtComments->setFocus();
    Key(Qt::Key_End, Qt::ControlModifier);
    Type(QStringLiteral("!"));
    EXPECT_EQ(Po_List->Entry(1).Comments,
              (QStringList{Before[0], Before[1], QStringLiteral("the last line!")}));
    ASSERT_TRUE(Save_Catalog());
    EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains(
        "# Titre :\xC2\xA0\n# \xE7\xAC\xAC\xE4\xB8\x80\xE8\xA1\x8C\xE3\x80\x80\n# the last line!\n"))
        << TestSupport::Read_Bytes(Path).toStdString();
}

TEST_F(Translation_Edit, review_marks_exclude_each_other_and_need_a_translation)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    TPoEntry &Fuzzy = Po_List->Entry(2);
    Select(2);
    Toggle_Approved();
    EXPECT_TRUE(Fuzzy.Approved);
    EXPECT_FALSE(Fuzzy.Fuzzy);
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Ready"));
    Toggle_Rejected();
    EXPECT_TRUE(Fuzzy.Rejected);
    EXPECT_FALSE(Fuzzy.Approved);
    Toggle_Fuzzy();
    EXPECT_TRUE(Fuzzy.Fuzzy);
    EXPECT_EQ(Fuzzy.Flags.first(), QStringLiteral("fuzzy"));
    EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Fuzzy"));

    // An untranslated entry takes no review mark.
    Select(3);
    Toggle_Approved();
    Toggle_Fuzzy();
    EXPECT_FALSE(Po_List->Entry(3).Approved);
    EXPECT_FALSE(Po_List->Entry(3).Fuzzy);
}

// A review mark changes no text: Alt+Z leaves the translator where they were typing, with the
// caret, the selection and the editor's undo steps as they were.
TEST_F(Translation_Edit, alt_z_keeps_the_caret_the_selection_and_the_undo_steps)
{
    Show_Window();
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(1);  // "Ouvrir", translated
    Key(Qt::Key_T, Qt::ControlModifier);
    Key(Qt::Key_End);
    Type(QStringLiteral("!"));
    ASSERT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Ouvrir!"));
    Key(Qt::Key_Z, Qt::AltModifier);
    ASSERT_TRUE(Po_List->Entry(1).Fuzzy);
    EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Fuzzy"));
    EXPECT_EQ(QApplication::focusWidget(), Str());
    EXPECT_EQ(Str()->textCursor().position(), 7);
    Type(QStringLiteral(" x"));
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Ouvrir! x"));

    // A selection stays selected.
    Key(Qt::Key_Home, Qt::ShiftModifier);
    Key(Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(Po_List->Entry(1).Fuzzy);
    EXPECT_EQ(Str()->textCursor().selectedText(), QStringLiteral("Ouvrir! x"));

    // The typing before the mark is still one undo away.
    Key(Qt::Key_End);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(Str()->Text(), QStringLiteral("Ouvrir! x"));
    EXPECT_TRUE(Str()->Text().startsWith(QStringLiteral("Ouvrir"))) << Str()->Text().toStdString();
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), Str()->Text());

    // The plural form shown stays shown.
    Load(QStringLiteral("mainwindow/edit/plural.po"));
    Select(1);
    frm_main->tab_MsgStr->setCurrentIndex(2);
    Key(Qt::Key_T, Qt::ControlModifier);
    Key(Qt::Key_End);
    Key(Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(Po_List->Entry(1).Fuzzy);
    EXPECT_EQ(frm_main->tab_MsgStr->currentIndex(), 2);
    Type(QStringLiteral("!"));
    EXPECT_EQ(Forms(1), (QStringList{QStringLiteral("%d plik"), QStringLiteral("%d pliki"), QStringLiteral("%d plików!")}));
}

TEST_F(Translation_Edit, copying_the_source_asks_before_replacing_a_translation)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(1);
    Answer = uMsgBox::IDNO;
    Copy_Source_To_Translation();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Ouvrir"));
    Answer = uMsgBox::IDYES;
    Copy_Source_To_Translation();
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Open"));
    EXPECT_EQ(Str()->Text(), QStringLiteral("Open"));
    EXPECT_TRUE(Po_List->Modified);
    // An untranslated entry is copied without a question.
    Select(3);
    Copy_Source_To_Translation();
    EXPECT_EQ(Asked.size(), 2);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(3)), QStringLiteral("Quit"));
}

// Copy source erases the translation it replaces: Ctrl+Z in the translation editor, right after
// Ctrl+Space, brings back all of it (every form of a plural message, the fuzzy mark) in one step.
TEST_F(Translation_Edit, copying_the_source_is_one_undo_step_that_gives_the_translation_back)
{
    const struct {
        const char *File;
        qint64 Entry;
        QStringList Copied;  // the forms (or the one translation) after Ctrl+Space
    } Cases[] = {
        {"mainwindow/edit/basic.po", 1, {QStringLiteral("Open")}},
        {"mainwindow/edit/basic.po", 2, {QStringLiteral("Close")}},
        {"mainwindow/edit/plural.po", 1, {QStringLiteral("%d file"), QStringLiteral("%d files")}},
    };
    Show_Window();
    for (const auto &C : Cases) {
        SCOPED_TRACE(std::string(C.File) + " message " + std::to_string(C.Entry));
        Load(QString::fromLatin1(C.File));
        Select(C.Entry);
        const TPoEntry Before = Po_List->Entry(C.Entry);
        const auto Translation = [&C] {
            return Po_List->Entry(C.Entry).Msgstr_Forms.isEmpty() ? QStringList{MsgStr_Text(Po_List->Entry(C.Entry))}
                                                                  : Forms(C.Entry);
        };
        const QStringList Had = Translation();
        Str()->setFocus();
        Answer = uMsgBox::IDYES;
        Key(Qt::Key_Space, Qt::ControlModifier);
        ASSERT_EQ(Translation().join(u'|').toStdString(), C.Copied.join(u'|').toStdString());
        EXPECT_EQ(Str()->Text().toStdString(), C.Copied.first().toStdString());

        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Translation().join(u'|').toStdString(), Had.join(u'|').toStdString());
        EXPECT_EQ(Str()->Text().toStdString(), Had.first().toStdString());
        EXPECT_EQ(Po_List->Entry(C.Entry).Fuzzy, Before.Fuzzy);
        EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), Before.Fuzzy ? QStringLiteral("Fuzzy") : QStringLiteral("Ready"));
        EXPECT_EQ(frm_main->g->Cells(int(Grid_Col_Translation()), int(Grid_Row_Of_Entry(C.Entry))).toStdString(),
                  Had.first().toStdString());
        // One step: the next Ctrl+Z has nothing of the copy left to take back.
        EXPECT_FALSE(Str()->document()->isUndoAvailable());
        Po_List->Set_Modified(false);
    }
}

TEST_F(Translation_Edit, only_a_form_beyond_the_header_count_can_be_removed)
{
    Load(QStringLiteral("mainwindow/edit/display.po"));  // nplurals=2, entry 2 has three forms
    Select(2);
    frm_main->tab_MsgStr->setCurrentIndex(1);
    Remove_Translation();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(Po_List->Entry(2).Msgstr_Forms.size(), 3);

    frm_main->tab_MsgStr->setCurrentIndex(2);
    Answer = uMsgBox::IDOK;
    Remove_Translation();
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Remove Translation 3 ?")});
    EXPECT_EQ(Po_List->Entry(2).Msgstr_Forms.size(), 2);
    EXPECT_EQ(frm_main->tab_MsgStr->count(), 2);
    EXPECT_TRUE(Po_List->Modified);
}

TEST_F(Translation_Edit, a_form_within_the_header_count_is_added_without_a_question_and_stored_when_typed)
{
    Load(QStringLiteral("mainwindow/edit/plural.po"));  // nplurals=3
    Po_List->Entry(2).Msgstr_Forms.resize(2);
    Select(2);
    Add_Plural_Form();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(frm_main->tab_MsgStr->tabText(frm_main->tab_MsgStr->count() - 1), QStringLiteral("Plural3"));
    EXPECT_EQ(Plural_Tab, 2);
    EXPECT_TRUE(Str()->Text().isEmpty());
    QTest::keyClicks(Str(), QStringLiteral("%d dni!"));
    EXPECT_EQ(Forms(2), (QStringList{QStringLiteral("%d dzień"), QStringLiteral("%d dni"), QStringLiteral("%d dni!")}));
}

TEST_F(Translation_Edit, the_token_menu_shows_ampersands_and_never_repeats_old_tokens)
{
    QMenu Popup;
    Popup.addAction(QStringLiteral("Copy"));
    QStringList Clicked;
    auto On_Click = [&Clicked](QAction *A) { Clicked.append(A->text()); };
    Show_Token_Menu(QStringLiteral("Save %s &amp; %d"), nullptr, &Popup, On_Click);
    QStringList Captions;
    for (QAction *A : Popup.actions())
        Captions.append(A->text());
    EXPECT_TRUE(Captions.contains(QStringLiteral("&&amp;")));
    EXPECT_TRUE(Captions.contains(QStringLiteral("%s")));
    const qsizetype First = Popup.actions().size();

    Show_Token_Menu(QStringLiteral("Save %s &amp; %d"), nullptr, &Popup, On_Click);
    EXPECT_EQ(Popup.actions().size(), First);
    EXPECT_EQ(Popup.actions().first()->text(), QStringLiteral("Copy"));
    Popup.actions().last()->trigger();
    EXPECT_EQ(Clicked.size(), 1);
    // Text without tokens leaves only the menu's own items.
    Show_Token_Menu(QStringLiteral("plain"), nullptr, &Popup, On_Click);
    EXPECT_EQ(Popup.actions().size(), 1);
}

TEST_F(Translation_Edit, joining_with_the_next_entry_keeps_the_index_on_the_joined_entry)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    const qint64 Count = Po_List->Count();
    Select(1);
    Join_With_Next();
    EXPECT_EQ(Po_List->Count(), Count - 1);
    EXPECT_EQ(Current_Index, 1);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(1)), QStringLiteral("Open Close"));
    EXPECT_TRUE(Po_List->Entry(1).Added);
    EXPECT_TRUE(Po_List->Modified);
    // The panes show the joined entry.
    EXPECT_EQ(frm_main->txtMsgId->Text(), QStringLiteral("Open Close"));

    Select(2);
    Join_With_Previous();
    EXPECT_EQ(Current_Index, 1);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(1)), QStringLiteral("Open Close Quit"));
}

TEST_F(Translation_Edit, a_segment_move_marks_the_catalog_modified_and_a_refused_one_changes_nothing)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(1);
    // Entry 1 cannot move its text backward.
    Join_Segment_With_Previous(1, 2);
    EXPECT_FALSE(Po_List->Modified);
    EXPECT_FALSE(Updating_Editors);
    Split_Segment(1, 2);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(1)), QStringLiteral("Op"));
    EXPECT_EQ(MsgId_Text(Po_List->Entry(2)), QStringLiteral("en"));
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_FALSE(Updating_Editors);
    EXPECT_EQ(frm_main->txtMsgId->Text(), QStringLiteral("Op"));
}

TEST_F(Translation_Edit, a_form_beyond_the_header_count_asks_the_plural_action_question)
{
    Load(QStringLiteral("mainwindow/edit/plural.po"));  // nplurals=3, entry 1 has three forms
    Select(1);
    int Asked_Dialog = 0;
    {
        // Cancel, Do not add new form: nothing changes.
        uDialogs::TModal_Answer_Scope Answer([&](QDialog *) {
            ++Asked_Dialog;
            frm_Plural_Action_Option->bt_Ok->click();
        });
        Add_Plural_Form();
    }
    EXPECT_EQ(Asked_Dialog, 1);
    EXPECT_EQ(frm_main->tab_MsgStr->count(), 3);
    EXPECT_FALSE(Po_List->Modified);

    // Add it and raise the header's count.
    uDialogs::TModal_Answer_Scope Answer([&](QDialog *) {
        ++Asked_Dialog;
        frm_Plural_Action_Option->rb_Add->click();
        frm_Plural_Action_Option->chk_Modify_Plural_count->click();
        frm_Plural_Action_Option->bt_Ok->click();
    });
    Add_Plural_Form();
    EXPECT_EQ(Asked_Dialog, 2);
    EXPECT_EQ(frm_main->tab_MsgStr->tabText(3), QStringLiteral("Plural4"));
    EXPECT_EQ(Plural_Tab, 3);
    EXPECT_EQ(Header_NPlurals(*Po_List), 4);
    QTest::keyClicks(Str(), QStringLiteral("%d plikow"));
    EXPECT_EQ(Forms(1).value(3), QStringLiteral("%d plikow"));
    EXPECT_EQ(Forms(1).value(2), QStringLiteral("%d plików"));
}

TEST_F(Translation_Edit, copying_every_source_shows_the_current_entry_again)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(3);
    {
        uDialogs::TModal_Answer_Scope Cancel([](QDialog *) { frm_Batch_Copy_Option->bt_Cancel->click(); });
        Copy_All_To_Translations();
    }
    EXPECT_FALSE(Po_List->Modified);
    EXPECT_TRUE(Str()->Text().isEmpty());

    uDialogs::TModal_Answer_Scope Ok([](QDialog *) { frm_Batch_Copy_Option->bt_Ok->click(); });
    Copy_All_To_Translations();
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(3)), QStringLiteral("Quit"));
    EXPECT_TRUE(Po_List->Entry(3).Fuzzy);
    // Translated entries were left alone (untranslated only is the default choice).
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Ouvrir"));
    // The editor shows the copy, so the next keystroke cannot write the old empty text back.
    EXPECT_EQ(Current_Index, 3);
    EXPECT_EQ(Str()->Text(), QStringLiteral("Quit"));
    QTest::keyClick(Str(), Qt::Key_End);
    QTest::keyClicks(Str(), QStringLiteral("!"));
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(3)), QStringLiteral("Quit!"));
}
