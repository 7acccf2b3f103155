// Find in the main grid: the column order of the passes, starting over at the top, the accelerator
// "&" rule, rows hidden by the view filter, the remembered searches and the marks in the editors.
#include "catalog/message_text.h"
#include "catalog/recent_files.h"
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/find_in_grid.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/tool_bar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>

// Each case pairs a cell, a search text and the answer. An empty search matches nothing. A search
// without "&" drops the cell's marks, so "&File" matches "file". A search with "&" keeps them, so
// "&file" is not found in "File" but "&le" is found in "Fi&le".
TEST(Find_Cell_Matches, ampersands_of_the_cell_are_ignored_only_when_the_search_has_none)
{
    struct Case {
        const char *Cell, *Text;
        bool Match;
    } Cases[] = {
        {"&File", "file", true},                                   // the accelerator mark does not break a match
        {"Save as&...", "AS...", true}, {"&File", "&file", true},  // a search with "&" keeps the cell's marks, case ignored
        {"File", "&file", false},       {"Fi&le", "&le", true},   {"Open", "", false}, {"Open", "close", false},
    };
    // The streamed cell and text name the failing case in the report.
    for (const Case &C : Cases)
        EXPECT_EQ(Find_Cell_Matches(QString::fromUtf8(C.Cell), QString::fromUtf8(C.Text)), C.Match)
            << C.Cell << " / " << C.Text;
}

// A message is searched in its stored text: every answer must be the one its shown text gives, for
// escapes that show as they are, a quote that shows bare, a \n that gains a line break (but not at
// the end), marks beside escapes, and hits that span the stretches a long text is read in.
TEST(Find_Cell_Match, a_message_is_searched_in_its_stored_text_as_it_shows)
{
    // Wraps a stored text in quotes as a message's Value and returns what Message_Display_Text
    // shows for it, the text whose answer In_Stored must give.
    const auto Shown = [](const QString &Stored) {
        TPoMessage Msg;
        Msg.Value = u'"' + Stored + u'"';
        return Message_Display_Text(Msg);
    };
    // Raw strings keep each backslash as one character, as the catalog stores it: Stored[3] ends
    // in \n, Stored[6] ends in a lone backslash, and Stored[7] mixes escaped backslashes, quotes
    // and n.
    const QString Stored[] = {
        QStringLiteral(R"(Say \"hello\" to the\tfile)"),
        QStringLiteral(R"(First line\nsecond line)"),
        QStringLiteral(R"(C:\\new and x\\ny)"),
        QStringLiteral(R"(Ends with a line\n)"),
        QStringLiteral(R"(&\n&Edit\n&)"),
        QStringLiteral(R"(Fi&le\t&\\&\&x)"),
        QStringLiteral(R"(a lone backslash \)"),
        QStringLiteral(R"(\\\"\\n\"\n)"),
    };
    // In the plain literals "\\n" is a backslash and an n, while "\r\n" is a real line break, the
    // one a shown \n gains; so "line\\n\r\nsecond" only matches across a \n that is followed by
    // more text.
    const QString Texts[] = {
        QStringLiteral(R"("hello")"),  QStringLiteral(R"(\"hello)"),
        QStringLiteral(R"(\t)"),       QStringLiteral("line\\n\r\nsecond"),
        QStringLiteral("\\n\r\n"),     QStringLiteral("\r\n"),
        QStringLiteral(R"(\n)"),       QStringLiteral(R"(x\\n)"),
        QStringLiteral(R"(\\n)"),      QStringLiteral(R"(c:\\NEW)"),
        QStringLiteral("line\\n"),     QStringLiteral("line\\n\r\n"),
        QStringLiteral("edit\\n\r\n"), QStringLiteral("&edit"),
        QStringLiteral("file\\t"),     QStringLiteral(R"(\&x)"),
        QStringLiteral(R"(\\\&)"),     QStringLiteral("le\\t\\\\\\x"),
        QStringLiteral(R"(slash \)"),  QStringLiteral(R"(\\"\\n")"),
        QStringLiteral("\\n\"\\n"),    QStringLiteral("&"),
        QStringLiteral(" "),           QStringLiteral("nothing"),
    };
    // Found counts the pairs the shown text matches, so the check below fails if the texts stop
    // hitting anything and the agreement proves nothing.
    int Found = 0;
    for (const QString &S : Stored)
        for (const QString &T : Texts) {
            // One matcher per text is asked twice: on the shown text for the expected answer, and
            // through In_Stored on the stored text.
            const TFind_Cell_Match Match(T);
            const bool Expected = Match(Shown(S));
            EXPECT_EQ(Match.In_Stored(S), Expected) << S.toStdString() << " / " << T.toStdString();
            Found += Expected;
        }
    EXPECT_GE(Found, 25) << "most texts are found in some message";
    // Stored[3] ends with \n, and a \n at the end gains no line break, so "line\n" followed by a
    // line break is not there.
    EXPECT_FALSE(TFind_Cell_Match(QStringLiteral("line\\n\r\n")).In_Stored(Stored[3])) << "no line break at the end";
    // In Stored[2], "x\\ny" is an escaped backslash followed by the letter n, so the search "x\\n"
    // finds it. No \n escape is in it, so the next search finds no line break.
    EXPECT_TRUE(TFind_Cell_Match(QStringLiteral("x\\\\n")).In_Stored(Stored[2])) << "an escaped backslash, then n";
    EXPECT_FALSE(TFind_Cell_Match(QStringLiteral("\\n\r\n")).In_Stored(Stored[2]));

    // Long texts: a hit, a \n's line break and the end of the text at every place around the end of
    // the first stretch the text is read in.
    for (qsizetype Pad = 65528; Pad < 65541; ++Pad) {
        // Pad runs from 65528 to 65540, and the two-character \t comes first, so each tail starts
        // 65530 to 65542 characters into the stored text.
        const QString Front = QStringLiteral("\\t") + QString(Pad, u'y');
        // The tails hold a marked hit with a \n inside, a \n at the very end, doubled marks before
        // an escaped quote, and a \n directly before a hit.
        const QString Long[] = {Front + QStringLiteral("Qu&it\\nnow"), Front + QStringLiteral("\\n"),
                                Front + QStringLiteral("q&&uit\\\""), Front + QStringLiteral("\\nquit")};
        // "yquit" spans the pad's last y and a tail with its mark dropped. "n\r\nq" and "\r" reach
        // into a \n's line break, and "&&" looks for the doubled mark itself.
        const QString Long_Texts[] = {
            QStringLiteral("yquit"), QStringLiteral("it\\n\r\nnow"), QStringLiteral("y\\n\r\n"), QStringLiteral("y\\n"),
            QStringLiteral("uit\""), QStringLiteral("n\r\nq"),       QStringLiteral("&&"),       QStringLiteral("\r")};
        // The shown text is built once per stored text, since it is tens of thousands of
        // characters long.
        for (const QString &S : Long) {
            const QString Cell = Shown(S);
            for (const QString &T : Long_Texts) {
                const TFind_Cell_Match Match(T);
                // ASSERT stops at the first disagreement, so one broken offset does not report
                // hundreds of failures.
                ASSERT_EQ(Match.In_Stored(S), Match(Cell))
                    << Pad << " " << S.right(12).toStdString() << " / " << T.toStdString();
            }
        }
    }
}

// A text already in the list moves to the front, and a second call leaves the list as it was.
// "File" differs from "file" by case, so it becomes a fourth item.
TEST(Remember_Search, the_text_goes_to_the_top_once)
{
    QStringList History = {QStringLiteral("a"), QStringLiteral("file"), QStringLiteral("b")};
    Remember_Search(History, QStringLiteral("file"));
    Remember_Search(History, QStringLiteral("file"));
    EXPECT_EQ(History, (QStringList{QStringLiteral("file"), QStringLiteral("a"), QStringLiteral("b")}));
    Remember_Search(History, QStringLiteral("File"));  // another text: exact comparison
    EXPECT_EQ(History.size(), 4);
    EXPECT_EQ(History.first(), QStringLiteral("File"));
}

namespace {
// Each test gets a fresh main window showing find.po. Its grid has 7 rows: row 0 is never
// searched, and the messages are rows 1 to 6.
struct Find_Window : ::testing::Test {
    std::unique_ptr<Tfrm_main> Window;
    // While this scope lives, any message box a test raises is answered with OK and counted as a
    // failure.
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Answers;
    void SetUp() override
    {
        // Local texts, main state and search history are globals that outlive a test, so each one
        // starts empty here.
        uLocal::Reset_Local();
        Reset_Main_State();
        Search_History.clear();
        QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
        Answers = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([](const uMsgBox::TMsg_Request &R) {
            ADD_FAILURE() << "unexpected box: " << R.Text.toStdString();
            return uMsgBox::IDOK;
        });
        Window = std::make_unique<Tfrm_main>();
        Window->resize(900, 700);
        Window->show();
        QCoreApplication::processEvents();  // the first showing loads the options: set ours after it
        // Defaults with no verification on open, and with the reference column shown, so
        // Grid_Col_Reference names a real column.
        Options = TOptions();
        Set_Default_Options(Options);
        Options.Verify_On_Open = false;
        Options.Grid.Reference = true;
        Open_Copy(QStringLiteral("find.po"));
        // Open_Copy asserts inside a static function, which only returns from it, so the row count
        // here is what stops a failed open.
        ASSERT_EQ(Window->g->RowCount(), 7);
    }
    // Rebuilds the columns and the grid so the current options take effect, then opens a copy of
    // the test data placed next to the application. The old copy is removed first because
    // QFile::copy does not overwrite an existing file.
    static void Open_Copy(const QString &Name)
    {
        Build_Grid_Columns();
        Setup_Main_Grid();
        const QString Copy = Foundation::Get_App_Path() + Name;
        QFile::remove(Copy);
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/commands/") + Name), Copy));
        Open_File(Copy);
        ASSERT_TRUE(Po_List);
    }
    // The search history is cleared again so that what one test remembered never reaches the next.
    void TearDown() override
    {
        Answers.reset();
        Po_List.reset();
        Window.reset();
        Search_History.clear();
    }
    // Col is a qint64 because the Grid_Col_ helpers return one, and the grid takes an int.
    void Place(int Row, qint64 Col)
    {
        Window->g->SetCol(int(Col));
        Window->g->SetRow(Row);
    }
};
}

TEST_F(Find_Window, next_row_by_current_column_then_source_then_translation_starting_over_at_the_top)
{
    // Rows: 1 Edit, 2 Print (print_file.c), 3 Open file, 4 &Quit, 5 Zeta word, 6 Last one.
    struct Case {
        const char *What;
        int Row;
        bool Reference_Column;
        const char *Text;
        int Expected;
    } Cases[] = {
        {"source match below", 1, false, "file", 3},
        {"a reference is found before the source match below it", 1, true, "file", 2},
        {"translation after source", 1, false, "ouvrir", 3},
        {"from the last row the search starts at row 1", 6, false, "edit", 1},
        {"from the second last row the last row comes first", 5, false, "e", 6},
        {"from the second last row, a hit only in the last row", 5, false, "one", 6},
        {"no hit below: the rows above are searched", 3, false, "edit", 1},
        {"accelerator ignored", 1, false, "quit", 4},
        {"searching a mark", 1, false, "&q", 4},
        {"no cell holds &file: the row stays", 2, false, "&file", 2},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        // The search reads the current column, then the source, then the translation. From row 1
        // in the reference column, "file" hits print_file.c in row 2 before the source "Open file"
        // in row 3.
        Place(C.Row, C.Reference_Column ? Grid_Col_Reference() : Grid_Col_Source());
        Find_Next_In_Grid(QString::fromUtf8(C.Text));
        EXPECT_EQ(Window->g->Row(), C.Expected);
    }
}

TEST_F(Find_Window, rows_hidden_by_the_view_filter_are_not_found)
{
    // Showing only translated messages hides one row, 7 becoming 6. "zeta" then finds nothing and
    // the row stays at 1, so the row holding it is the one hidden.
    View_Option = TView_Option();
    View_Option.Translated = true;
    Apply_View_Filter();
    ASSERT_EQ(Window->g->RowCount(), 6);
    Place(1, Grid_Col_Source());
    Find_Next_In_Grid(QStringLiteral("zeta"));
    EXPECT_EQ(Window->g->Row(), 1);
}

TEST_F(Find_Window, find_and_remember_keeps_one_history_item_shows_the_entry_and_marks_the_text)
{
    // "file" sits at the end of the history, beside an empty item.
    Search_History = {QStringLiteral("x"), QString(), QStringLiteral("file")};
    Place(1, Grid_Col_Source());
    Find_And_Remember(QStringLiteral("file"));
    // The remembered "file" moves to the front, and the empty item stays in the history but is
    // left out of the combo box, which therefore has 2 items.
    EXPECT_EQ(Search_History, (QStringList{QStringLiteral("file"), QStringLiteral("x"), QString()}));
    QComboBox *Box = Window->txtFind;
    ASSERT_EQ(Box->count(), 2);
    EXPECT_EQ(Box->itemText(0), QStringLiteral("file"));
    EXPECT_EQ(Box->itemText(1), QStringLiteral("x"));
    EXPECT_EQ(Box->currentText(), QStringLiteral("file"));
    // Row 3, "Open file", is reached. Its source gets one mark and its translation none.
    // Updating_Editors is back to false once the editors are filled.
    EXPECT_EQ(Current_Index, 3);
    EXPECT_EQ(Window->txtMsgId->Text(), QStringLiteral("Open file"));
    EXPECT_EQ(Window->txtMsgId->Highlights().size(), 1);
    EXPECT_TRUE(Window->txtMsgStr->Highlights().isEmpty());
    EXPECT_FALSE(Updating_Editors);

    // A text with no hit is still remembered, but the row stays at 3 and the marks of "file" go.
    Find_And_Remember(QStringLiteral("nowhere"));
    EXPECT_EQ(Search_History.first(), QStringLiteral("nowhere"));
    EXPECT_EQ(Current_Index, 3);
    EXPECT_TRUE(Window->txtMsgId->Highlights().isEmpty());
}

namespace {
// The search as it was first written: every cell read as the grid shows it, its "&" removed, and
// searched with the text utilities' search.
int Cell_By_Cell_Search(const TZelGrid &G, const QString &Text)
{
    // Reads every row from Start to the last, in each column of the order current, source,
    // translation, skipping columns outside the grid. Last keeps the last row read. A non-blank
    // text without "&" drops the cell's marks, and a Search_Text result above 0 counts as a hit.
    const auto In_Rows = [&](qint64 Start, qint64 &Last) -> int {
        for (const qint64 C : {qint64(G.Col()), Grid_Col_Source(), Grid_Col_Translation()}) {
            if (C < 0 || C >= G.ColCount())
                continue;
            for (qint64 r = Start; r <= G.RowCount() - 1; ++r) {
                Last = r;
                QString Cell = G.Cells(int(C), int(r));
                if (uCommon::Not_Blank(Text) && !Text.contains(u'&'))
                    Cell.remove(u'&');
                if (uCommon::Search_Text(Cell, Text) > 0)
                    return int(r);
            }
        }
        return -1;
    };
    const qint64 Rows = G.RowCount();
    // From the last row, the search starts at row 1.
    qint64 Start = G.Row() + 1, Last = -1;
    if (Start > Rows - 1)
        Start = 1;
    int Found = In_Rows(Start, Last);
    // Reaching the last row with no hit sends a second pass from row 1. From row 3 of 6, "edit"
    // reads rows 4 to 6 in each column, Last becomes 6, and the second pass finds row 1. With no
    // hit at all, the row stays where it is.
    if (Last >= Rows - 1)
        Start = 1;
    if (Found < 0 && Start >= 1)
        Found = In_Rows(Start, Last);
    return Found < 0 ? G.Row() : Found;
}
}  // namespace

// The search reads the catalog's texts in place of the cells' texts: it must land where reading
// every cell did, for every column, start row, view and kind of text.
TEST_F(Find_Window, the_search_finds_what_reading_every_cell_found)
{
    // Context, line number and text length add columns, so the reopened grid has 8.
    Options.Grid.Context = Options.Grid.Line_Number = Options.Grid.Text_Length = true;
    Open_Copy(QStringLiteral("find_texts.po"));
    TZelGrid *G = Window->g;
    ASSERT_EQ(G->ColCount(), 8);
    const char *Texts[] = {"file",      "FILE",        "&f",
                           "&",         "f&i",         "\"hello\"",
                           "\\t",       "\\\"",        "\\n",
                           "line\\n",   "second line", "goes on over",
                           "é",         "É",           "%d fichier",
                           "\"dossier", "C:\\new",     "\\ and",
                           "src/menu",  "menu",        "12",
                           "1",         "old",         " ",
                           "",          "sous...",     "nothing like this",
                           "x\\ny",     "\\t&fin",     "ligne\\n\r\n&"};
    // Each view names one TView_Option flag through a member pointer, set with .* on a fresh
    // option.
    struct View {
        const char *Name;
        bool TView_Option::*Field;
    } const Views[] = {{"default", &TView_Option::Hide_Obsolete},
                       {"all", &TView_Option::Show_All},
                       {"untranslated", &TView_Option::Untranslated}};
    int Moves = 0;
    for (const View &V : Views) {
        View_Option = TView_Option();
        View_Option.*V.Field = true;
        Apply_View_Filter();
        // Every column, start row and text is tried in each view, and the expected row comes from
        // reading every cell.
        for (int Col = 1; Col < G->ColCount(); ++Col)
            for (int Row = 1; Row < G->RowCount(); ++Row)
                for (const char *Text : Texts) {
                    Place(Row, Col);
                    const QString T = QString::fromUtf8(Text);
                    const int Expected = Cell_By_Cell_Search(*G, T);
                    const bool Found = Find_Next_In_Grid(T);
                    ASSERT_EQ(G->Row(), Expected) << V.Name << " column " << Col << " row " << Row << " " << Text;
                    // Moves counts searches that found a hit on another row, so the test fails if
                    // nearly every search stays put.
                    Moves += Found && Expected != Row;
                }
    }
    EXPECT_GT(Moves, 500) << "most searches land on another row";
}

TEST_F(Find_Window, typing_a_text_that_no_row_holds_says_so_in_the_status_bar_and_the_row_stays)
{
    // Connect_Tool_Bar wires the find box, so each key typed searches again.
    Connect_Tool_Bar(Window.get());
    Place(1, Grid_Col_Source());
    QLineEdit *Box = Window->txtFind->lineEdit();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Box->setFocus();
    // Keys go to the window, and the focused find box receives them.
    const auto Type = [&](char Key) { QTest::keyClick(Window->windowHandle(), Key); };
    Type('f');
    Type('i');
    // "fi" lands on row 3, "Open file". "fix" is in no row, so the row stays and the status bar
    // says so.
    EXPECT_EQ(Current_Index, 3) << "Open file";
    EXPECT_TRUE(Window->StatusBar1->Panel_Text(1).isEmpty());
    Type('x');
    EXPECT_EQ(Current_Index, 3);
    EXPECT_EQ(Window->StatusBar1->Panel_Text(1), QStringLiteral("No match found."));
    // Backspace back to "fi" finds a hit again, and the note goes.
    QTest::keyClick(Window->windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(Window->txtFind->currentText(), QStringLiteral("fi"));
    EXPECT_TRUE(Window->StatusBar1->Panel_Text(1).isEmpty()) << "found again";
    Type('x');
    ASSERT_FALSE(Window->StatusBar1->Panel_Text(1).isEmpty());
    // Three backspaces empty "fix". An empty box searches for nothing, so no note is shown.
    for (int Key = 0; Key < 3; ++Key)
        QTest::keyClick(Window->windowHandle(), Qt::Key_Backspace);
    EXPECT_TRUE(Window->StatusBar1->Panel_Text(1).isEmpty()) << "an empty box looks for nothing";
}

TEST_F(Find_Window, the_note_that_nothing_was_found_goes_when_another_catalog_opens)
{
    Connect_Tool_Bar(Window.get());
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Window->txtFind->lineEdit()->setFocus();
    // "q" finds "&Quit", but "qx" and "qxz" find nothing, which leaves the note.
    for (char Key : {'q', 'x', 'z'})
        QTest::keyClick(Window->windowHandle(), Key);
    ASSERT_EQ(Window->StatusBar1->Panel_Text(1), QStringLiteral("No match found."));
    Open_Copy(QStringLiteral("find.po"));
    EXPECT_TRUE(Window->StatusBar1->Panel_Text(1).isEmpty());
}

// Each key typed into the find box searches again; a search that leaves the row where it is leaves
// its entry shown as it is (a message of megabytes was built again at every key), and only the
// marks of the text searched before go: the new text is marked, other marks stay.
TEST_F(Find_Window, a_key_that_leaves_the_row_where_it_is_keeps_its_entry_shown_and_marks_the_new_text)
{
    Connect_Tool_Bar(Window.get());
    Place(3, Grid_Col_Source());
    ASSERT_EQ(Current_Index, 3) << "Open file";
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Window->txtFind->lineEdit()->setFocus();
    TZelRichEdit *Id = Window->txtMsgId;
    TZelRichEdit *Str = Window->txtMsgStr;
    // A mark of another colour in the translation, which the find marks must leave alone.
    Str->Highlight_Range(0, 2, 0xDDFFA4);  // a mark of another kind
    // Collects the texts under the yellow marks, which are the find marks.
    const auto Find_Marks = [](const TZelRichEdit *Editor) {
        QStringList Marked;
        for (const QTextEdit::ExtraSelection &S : Editor->Highlights())
            if (S.format.background().color() == QColor(Qt::yellow))
                Marked += S.cursor.selectedText();
        return Marked;
    };
    // An unchanged document revision shows that the editor's text was not set again.
    const int Id_Revision = Id->document()->revision(), Str_Revision = Str->document()->revision();
    QTest::keyClick(Window->windowHandle(), Qt::Key_F);
    QTest::keyClick(Window->windowHandle(), Qt::Key_I);
    ASSERT_EQ(Current_Index, 3) << "only Open file holds fi";
    // "fi" is marked in the source "Open file" and in the translation too.
    EXPECT_EQ(Find_Marks(Id), QStringList{QStringLiteral("fi")});
    EXPECT_EQ(Find_Marks(Str), QStringList{QStringLiteral("fi")});
    // "fil" moves the source's mark, and since the translation holds "fi" but not "fil", its find
    // mark goes while the other mark stays.
    QTest::keyClick(Window->windowHandle(), Qt::Key_L);
    EXPECT_EQ(Current_Index, 3);
    EXPECT_EQ(Find_Marks(Id), QStringList{QStringLiteral("fil")});
    EXPECT_TRUE(Find_Marks(Str).isEmpty()) << "fichier holds fi, not fil";
    EXPECT_EQ(Str->Highlights().size(), 1) << "the other mark stays";
    EXPECT_EQ(Id->document()->revision(), Id_Revision) << "the source was not shown again";
    EXPECT_EQ(Str->document()->revision(), Str_Revision) << "the translation was not shown again";
    EXPECT_FALSE(Updating_Editors);
}
