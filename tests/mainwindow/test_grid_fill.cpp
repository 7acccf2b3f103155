// The main grid filled from a loaded catalog in a real main window: the cells it writes, each
// filter applied through the window, the row<->entry mapping across refills, Goto_Entry and the
// column widths.
#include "catalog/message_text.h"
#include "common/test_support.h"
#include "foundation/options.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_state.h"
#include "mainwindow/open_catalog.h"
#include "mainwindow/view_filter.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The main window is sized 1000×600 with all four optional grid columns switched on. A test loads
// a catalog copied into the temporary folder and reads the grid through the row-to-entry mapping.
struct Grid_Fill : ::testing::Test {
    QTemporaryDir Dir;
    std::unique_ptr<Tfrm_main> Form;

    void SetUp() override
    {
        Reset_Main_State();
        Set_Default_Options(Options);
        Options.Grid.Line_Number = Options.Grid.Reference = Options.Grid.Text_Length = Options.Grid.Context = true;
        Form = std::make_unique<Tfrm_main>();
        Form->resize(1000, 600);
        Build_Grid_Columns();
        // The columns are built before the grid is set up.
        Setup_Main_Grid();
    }
    void TearDown() override
    {
        Po_List.reset();
        Form.reset();
        Reset_Main_State();
    }

    void Load(const QString &Fixture)
    {
        Current_File = Dir.filePath(QStringLiteral("catalog.po"));
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(Current_File);
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(Fixture), Current_File));
        Load_Catalog();
        ASSERT_TRUE(Po_List);
    }

    // The entries the grid lists, row by row.
    static QList<qint64> Listed()
    {
        QList<qint64> Result;
        for (int R = 1; R < frm_main->g->RowCount(); ++R)
            if (!frm_main->g->Cells(int(Grid_Col_Index()), R).isEmpty())
                Result.append(Entry_Index_Of_Row(R));
        return Result;
    }

    static QString Cell(qint64 Col, qint64 Entry)
    {
        return frm_main->g->Cells(int(Col), int(Grid_Row_Of_Entry(Entry)));
    }
};

}  // namespace

TEST_F(Grid_Fill, a_row_holds_the_entry_texts_of_every_column_and_the_header_is_never_listed)
{
    Load(QStringLiteral("mainwindow/filters.po"));
    // Entry 0 is the header and is never listed. The obsolete entry 12 appears only with Show_All.
    EXPECT_EQ(Listed(), (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Grid_Col_Index(), 1);
    EXPECT_EQ(Cell(Grid_Col_Source(), 1), QStringLiteral("Open"));
    EXPECT_EQ(Cell(Grid_Col_Translation(), 1), QStringLiteral("Ouvrir"));
    // A plural entry shows its first form.
    EXPECT_EQ(Cell(Grid_Col_Translation(), 4), QStringLiteral("%d fichier"));
    EXPECT_EQ(Cell(Grid_Col_Reference(), 4), QStringLiteral("src/file.c:9"));
    EXPECT_EQ(Cell(Grid_Col_Context(), 6), QStringLiteral("menu"));
    // Checking that the line is above 0 keeps the next comparison from passing on an empty value.
    EXPECT_GT(Po_List->Entry(7).Source_Line, 0);
    EXPECT_EQ(Cell(Grid_Col_Line(), 7), QString::number(Po_List->Entry(7).Source_Line));
    EXPECT_EQ(Cell(Grid_Col_Length(), 6), QStringLiteral("13"));
    // The grid's popup menu is expected to be set while it lists entries; with no entries it is
    // null.
    EXPECT_EQ(frm_main->g->PopupMenu(), frm_main->pop_g);
}

TEST_F(Grid_Fill, each_filter_applied_through_the_window_lists_its_entries_and_shows_the_label)
{
    Load(QStringLiteral("mainwindow/filters.po"));
    // Entry 8 is given an error, so the error filter has exactly one entry to list.
    Po_List->Entry(8).Error.Edit().Has_Error = true;
    struct Case {
        const char *Name;
        void (*Set)(TView_Option &);
        QList<qint64> Expected;
        bool Filtered;
    };
    // Each case starts from a cleared TView_Option and sets one choice. The Filtered label is
    // expected only for views that leave entries out.
    const Case Cases[] = {
        {"show all", [](TView_Option &O) { O.Show_All = true; }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false},
        {"untranslated", [](TView_Option &O) { O.Untranslated = true; }, {2, 7}, true},
        {"error", [](TView_Option &O) { O.Error = true; }, {8}, true},
        {"default", Reset_View_Option, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false},
    };
    for (const Case &C : Cases) {
        View_Option = TView_Option();
        C.Set(View_Option);
        Apply_View_Filter();
        EXPECT_EQ(Listed(), C.Expected) << C.Name;
        EXPECT_EQ(frm_main->lbl_Filtered->isVisibleTo(frm_main), C.Filtered) << C.Name;
    }
}

TEST_F(Grid_Fill, a_filter_that_matches_nothing_leaves_one_empty_row_and_no_menu_or_entry)
{
    Load(QStringLiteral("mainwindow/filters.po"));
    Filter_By_Keyword(QStringLiteral("no such text"));
    // Two rows: the caption row and one empty row. No entry is current, so Current_Index is -1.
    EXPECT_EQ(frm_main->g->RowCount(), 2);
    EXPECT_TRUE(frm_main->g->Cells(int(Grid_Col_Index()), 1).isEmpty());
    EXPECT_EQ(frm_main->g->PopupMenu(), nullptr);
    EXPECT_EQ(Current_Index, -1);
    EXPECT_TRUE(frm_main->lbl_Filtered->isVisibleTo(frm_main));

    // An empty keyword clears the filter.
    Filter_By_Keyword(QString());
    EXPECT_EQ(Listed().size(), 11);
    EXPECT_FALSE(frm_main->lbl_Filtered->isVisibleTo(frm_main));
}

TEST_F(Grid_Fill, the_row_entry_mapping_survives_a_refill_and_the_current_entry_is_kept)
{
    Load(QStringLiteral("mainwindow/filters.po"));
    Goto_Entry(7);
    ASSERT_EQ(Current_Index, 7);
    // In the default view, entries 1 to 11 are listed in order, so each entry's row equals its
    // index.
    EXPECT_EQ(Grid_Row_Of_Entry(7), 7);

    Filter_By_Reference(QStringLiteral("src/print.c"));
    EXPECT_EQ(Listed(), QList<qint64>{7});
    EXPECT_EQ(Grid_Row_Of_Entry(7), 1) << "rows are renumbered by the fill";
    EXPECT_EQ(Current_Index, 7);
    EXPECT_EQ(Current_Row_Entry_Index(), 7);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(Current_Row_Entry_Index())), QStringLiteral("Print"));

    // Clearing the filter returns to the default view, and the current entry stays current.
    Clear_View_Filter();
    EXPECT_EQ(Grid_Row_Of_Entry(7), 7);
    EXPECT_EQ(Current_Index, 7);
    EXPECT_EQ(Grid_Row_Of_Entry(12), -1) << "the obsolete entry has no row in the default view";
    // Row 0 holds the captions, so it maps to no entry.
    EXPECT_EQ(Entry_Index_Of_Row(0), -1);
}

TEST_F(Grid_Fill, going_to_an_obsolete_entry_lists_everything_and_a_filter_then_keeps_entry_one)
{
    Load(QStringLiteral("mainwindow/filters.po"));
    // Going to an obsolete entry switches on Show_All so that the entry has a row.
    Goto_Entry(12);
    EXPECT_TRUE(View_Option.Show_All);
    EXPECT_EQ(Current_Index, 12);
    EXPECT_EQ(Current_Row_Entry_Index(), 12);

    // The current entry is obsolete, so a view without obsolete entries keeps entry 1.
    View_Option = TView_Option();
    View_Option.Translated = true;
    Apply_View_Filter();
    // Entry 12 has no row in the translated-only view, so the current entry falls back to 1.
    EXPECT_EQ(Current_Index, 1);

    // Out-of-range indexes are ignored.
    Goto_Entry(0);
    Goto_Entry(13);
    EXPECT_EQ(Current_Index, 1);
}

TEST_F(Grid_Fill, after_entries_at_the_end_are_removed_a_filter_shows_the_current_row)
{
    Load(QStringLiteral("mainwindow/filters.po"));
    Goto_Entry(11);
    ASSERT_EQ(Current_Index, 11);
    // Deleting 12 before 11 leaves index 11 valid for the second deletion. Afterwards the current
    // index names no entry, so the filter must pick an existing one that matches the selected row.
    Po_List->Delete_Entry(12);
    Po_List->Delete_Entry(11);
    Apply_View_Filter();
    EXPECT_EQ(Current_Index, Current_Row_Entry_Index());
    EXPECT_GT(Current_Index, 0);
    EXPECT_LT(Current_Index, Po_List->Count());
}

TEST_F(Grid_Fill, a_changed_translation_is_rewritten_in_its_row_only)
{
    Load(QStringLiteral("mainwindow/filters.po"));
    // The new text is written into entry 2's msgstr, and only entry 2's row is refreshed; row 1
    // must be unchanged.
    Split_Po_Text(QStringLiteral("Fermer"), Po_List->Entry(2).Msgstr, false);
    Refresh_Grid_Translation_Cell(2);
    EXPECT_EQ(Cell(Grid_Col_Translation(), 2), QStringLiteral("Fermer"));
    EXPECT_EQ(Cell(Grid_Col_Translation(), 1), QStringLiteral("Ouvrir"));
}

TEST_F(Grid_Fill, cells_show_the_display_form_of_escaped_and_continued_strings)
{
    Load(QStringLiteral("mainwindow/escapes.po"));
    EXPECT_EQ(Cell(Grid_Col_Source(), 1), QStringLiteral("Say \"hi\""));
    EXPECT_EQ(Cell(Grid_Col_Translation(), 1), QStringLiteral("Dis \"salut\""));
    // An escaped \n stays visible and is followed by a real CRLF line break. A \t stays as an
    // escape.
    EXPECT_EQ(Cell(Grid_Col_Source(), 2), QStringLiteral("Line one\\n\r\nLine two"));
    EXPECT_EQ(Cell(Grid_Col_Translation(), 2), QStringLiteral("Tab\\there"));
}

TEST_F(Grid_Fill, a_catalog_of_only_the_header_gives_one_empty_row)
{
    Load(QStringLiteral("mainwindow/header_only.po"));
    // A count of 1 means the catalog holds only the header entry.
    EXPECT_EQ(Po_List->Count(), 1);
    EXPECT_EQ(frm_main->g->RowCount(), 2);
    EXPECT_EQ(frm_main->g->PopupMenu(), nullptr);
    // The row-number column is expected to be the width of the digit 2 plus 6 pixels.
    EXPECT_EQ(frm_main->g->ColWidths(0), frm_main->g->Canvas().Text_Width(QStringLiteral("2")) + 6);
    EXPECT_EQ(Current_Index, -1);
}

TEST_F(Grid_Fill, source_and_translation_share_three_quarters_of_the_grid_width)
{
    // Three quarters of 1000 is 750, shared equally: 375 for the source column and 375 for the
    // translation column.
    frm_main->g->resize(1000, 300);
    Resize_Grid_Columns();
    EXPECT_EQ(frm_main->g->ColWidths(int(Grid_Col_Source())), 375);
    EXPECT_EQ(frm_main->g->ColWidths(int(Grid_Col_Translation())), 375);
    EXPECT_EQ(frm_main->g->ColWidths(int(Grid_Col_Index())), 60);
    // All four optional columns, in their order, after the row-number column.
    EXPECT_EQ(frm_main->g->Rows(0).mid(1), (QStringList{"Index", "Message text", "Translated text", "Line No.",
                                                        "Reference", "Text length", "Msg Context"}));
}

TEST_F(Grid_Fill, columns_are_found_by_what_they_show_whatever_their_captions_say)
{
    // A language may give two columns one caption, or give one the English caption of another.
    Col_Message = Col_Translation = QStringLiteral("Texte");
    Col_Index = QStringLiteral("Line No.");
    Build_Grid_Columns();
    Load(QStringLiteral("mainwindow/filters.po"));
    EXPECT_EQ(Grid_Col_Index(), 1);
    EXPECT_EQ(Grid_Col_Source(), 2);
    EXPECT_EQ(Grid_Col_Translation(), 3);
    EXPECT_EQ(Grid_Col_Line(), 4);
    EXPECT_EQ(Cell(Grid_Col_Source(), 1), QStringLiteral("Open"));
    EXPECT_EQ(Cell(Grid_Col_Translation(), 1), QStringLiteral("Ouvrir"));
    EXPECT_EQ(Cell(Grid_Col_Index(), 7), QStringLiteral("7"));
}

TEST_F(Grid_Fill, rows_show_the_catalog_as_it_is_and_a_sort_keeps_each_row_with_its_entry)
{
    Load(QStringLiteral("mainwindow/filters.po"));
    Split_Po_Text(QStringLiteral("Fermer"), Po_List->Entry(2).Msgstr, false);
    // The grid is expected to read the changed translation straight from the catalog.
    EXPECT_EQ(Cell(Grid_Col_Translation(), 2), QStringLiteral("Fermer")) << "no refill needed to read it";

    TZelGrid *G = frm_main->g;
    // Sorting reorders the rows. Each row must still map back to its own entry, with the index and
    // source cells matching that entry.
    G->SortByColumn(int(Grid_Col_Source()));
    QStringList Sources;
    for (int R = 1; R < G->RowCount(); ++R) {
        const qint64 Entry = Entry_Index_Of_Row(R);
        ASSERT_GT(Entry, 0);
        EXPECT_EQ(Grid_Row_Of_Entry(Entry), R);
        EXPECT_EQ(G->Cells(int(Grid_Col_Index()), R), QString::number(Entry));
        EXPECT_EQ(G->Cells(int(Grid_Col_Source()), R), MsgId_Text(Po_List->Entry(Entry)));
        // Sources are upper-cased before comparing with std::sort's order, so the sort is checked
        // without regard to letter case.
        Sources << G->Cells(int(Grid_Col_Source()), R).toUpper();
    }
    QStringList Sorted = Sources;
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(Sources, Sorted);

    // Selecting a sorted row shows its own entry.
    const int Row = int(Grid_Row_Of_Entry(7));
    G->SetRow(Row);
    // Both moving the grid row and selecting it are expected to make entry 7, the sorted row's own
    // entry, current.
    Select_Grid_Row(Row);
    EXPECT_EQ(Current_Index, 7);
}

// The beginning of a message's cell text, cut anywhere (inside an escape, between continuation
// lines), is the beginning of its whole cell text: escaped quotes and backslashes, \n with the line
// break shown after it, other escapes kept.
TEST(Message_Cell_Part, is_the_beginning_of_the_whole_cell_text_wherever_it_is_cut)
{
    struct TCase {
        const char *Name;
        QString Value;
        QStringList Lines;
    };
    // Contains escaped quotes, a doubled backslash, \n and \t escapes, and an escaped backslash
    // followed by n, which is not a line break.
    const QString Escapes = QStringLiteral("a \\\"quoted\\\" \\\\ path\\n\\tTab \\\\n not a break\\n");
    // The first case repeats the escapes 40 times on one line. Two cases spread text over 60
    // continuation lines. The short and empty cases check the ends of the range.
    const TCase Cases[] = {
        {"one line of escapes", u'"' + Escapes.repeated(40) + u'"', {}},
        {"continuation lines", QStringLiteral("\"\""), QStringList(60, u'"' + Escapes + u'"')},
        {"first line and continuations", u'"' + Escapes + u'"', QStringList(60, QStringLiteral("\"x\\n\""))},
        {"plain words", u'"' + QStringLiteral("word ").repeated(500) + u'"', {}},
        {"short", QStringLiteral("\"Open \\\"it\\\"\""), {}},
        {"empty", QStringLiteral("\"\""), {}},
    };
    for (const TCase &C : Cases) {
        TPoMessage Msg;
        Msg.Value = C.Value;
        Msg.Lines = C.Lines;
        const QString Whole = Message_Display_Text(Msg);
        // Every cut is tried, from 0 characters to two past the whole text.
        for (qsizetype Chars = 0; Chars <= Whole.size() + 2; ++Chars) {
            const QString Part = Message_Cell_Part(Msg, Chars);
            ASSERT_TRUE(Whole.startsWith(Part)) << C.Name << ", " << Chars << " characters";
            // The part must be at least one character longer than the cut, unless the whole text
            // is shorter. For example, a cut of 0 still needs 1 character, and any cut at or past
            // the end must give the whole text.
            ASSERT_GE(Part.size(), qMin(Whole.size(), Chars + 1)) << C.Name << ", " << Chars << " characters";
        }
    }
}
