// The main grid's view filter on a 12-entry catalog, and the row lookup order of the row<->entry
// mapping, without a window.
#include "common/test_support.h"
#include "mainwindow/view_filter.h"

#include <QHash>
#include <gtest/gtest.h>

#include <memory>

namespace {

// filters.po: 1 translated, 2 untranslated, 3 fuzzy, 4 plural, 5 fuzzy plural, 6 with context,
// 7 untranslated, 8 to 10 translated (error, warning and modified marks set below), 11 in domain
// "extra", 12 obsolete. References: 1 and 2 src/main.c, 3 and 4 src/file.c, 7 src/print.c.
std::unique_ptr<TPoList> Load_Fixture()
{
    // Each filter case loads its own fixture, so marks set here or by a case's Also_Selected never
    // carry over to the next case.
    auto List = std::make_unique<TPoList>();
    List->Set_FileName(TestSupport::Data_Path(QStringLiteral("mainwindow/filters.po")));
    EXPECT_TRUE(List->Load());
    List->Build_Reference_Index();
    List->Build_Domain_Index();
    // Count reports 13 for the 12 entries of filters.po, which are read by indexes 1 to 12.
    EXPECT_EQ(List->Count(), 13);
    List->Entry(8).Error.Edit().Has_Error = true;
    List->Entry(9).Error.Edit().Has_Warning = true;
    List->Entry(3).Modified = true;
    List->Entry(10).Modified = true;
    // Entry 2 is the only entry selected by default; the "selected" cases rely on this to expect
    // exactly {2}.
    List->Entry(2).Selected = true;
    return List;
}

struct Filter_Case {
    const char *Name;
    std::function<void(TView_Option &)> Set;
    QList<qint64> Expected;
    // Entries marked selected on top of the fixture before filtering; used to show that a selected
    // obsolete entry 12 stays listed.
    QList<qint64> Also_Selected = {};
};

TView_Option Default_View()
{
    TView_Option Option;
    Reset_View_Option(Option);
    return Option;
}

}  // namespace

TEST(View_Filter, each_view_lists_exactly_the_entries_its_test_selects)
{
    // Entries 1 to 11, leaving out the obsolete entry 12.
    const QList<qint64> All_Live = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Reset_View_Option fits the Set signature directly, so a case can start from the default
    // view; the other cases start from a bare TView_Option with only their own flags set.
    const Filter_Case Cases[] = {
        {"default view hides the obsolete entry", Reset_View_Option, All_Live},
        {"show all includes the obsolete entry",
         [](TView_Option &O) { O.Show_All = true; },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"translated leaves out fuzzy and untranslated",
         [](TView_Option &O) { O.Translated = true; },
         {1, 4, 6, 8, 9, 10, 11}},
        {"untranslated leaves out fuzzy entries with a translation",
         [](TView_Option &O) { O.Untranslated = true; },
         {2, 7}},
        {"fuzzy", [](TView_Option &O) { O.Fuzzy = true; }, {3, 5}},
        {"plural", [](TView_Option &O) { O.Plural = true; }, {4, 5}},
        {"fuzzy and plural narrow each other", [](TView_Option &O) { O.Fuzzy = O.Plural = true; }, {5}},
        {"error", [](TView_Option &O) { O.Error = true; }, {8}},
        {"warning", [](TView_Option &O) { O.Warning = true; }, {9}},
        {"modified", [](TView_Option &O) { O.Modified = true; }, {3, 10}},
        {"reference is a case-sensitive part of a reference line",
         [](TView_Option &O) {
             // The reference text matches part of a reference line with case kept, so it picks
             // entries 1 and 2 from src/main.c.
             O.Reference = {true, QStringLiteral("src/main.c")};
         },
         {1, 2}},
        {"reference in other letter case matches nothing",
         [](TView_Option &O) {
             O.Reference = {true, QStringLiteral("SRC/MAIN.C")};
         },
         {}},
        {"domain as stored",
         [](TView_Option &O) {
             // The domain keeps the quotes it has in the file, so "extra" with its quotes selects
             // entry 11.
             O.Domain = {true, QStringLiteral("\"extra\"")};
         },
         {11}},
        {"keyword ignores case and looks at the source",
         [](TView_Option &O) {
             O.Keyword = {true, QStringLiteral("PREVIEW")};
         },
         {6}},
        {"keyword looks at the translation",
         [](TView_Option &O) {
             O.Keyword = {true, QStringLiteral("SUPPLÉMENT")};
         },
         {11}},
        {"selected", [](TView_Option &O) { O.Selected = true; }, {2}},
        {"selected lists a selected obsolete entry", [](TView_Option &O) { O.Selected = true; }, {2, 12}, {12}},
        {"a selected obsolete entry shows in the default view",
         Reset_View_Option,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {12}},
        {"show all ignores reference, domain and keyword",
         [](TView_Option &O) {
             // With Show_All set, the reference, domain and keyword filters here select nothing,
             // yet all 12 entries are expected.
             O.Show_All = true;
             O.Reference = {true, QStringLiteral("nowhere")};
             O.Domain = {true, QStringLiteral("\"none\"")};
             O.Keyword = {true, QStringLiteral("nothing")};
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"show all still honours the selection", [](TView_Option &O) { O.Show_All = O.Selected = true; }, {2}},
    };
    for (const Filter_Case &Case : Cases) {
        auto List = Load_Fixture();
        for (qint64 I : Case.Also_Selected)
            List->Entry(I).Selected = true;
        // Built bare and then set by the case.
        TView_Option Option;
        Case.Set(Option);
        EXPECT_EQ(Filtered_Entry_Indexes(*List, Option), Case.Expected) << Case.Name;
    }
}

TEST(View_Filter, the_filtered_label_shows_only_outside_the_default_and_the_full_view)
{
    TView_Option Option = Default_View();
    EXPECT_FALSE(Is_Filtered_View(Option));
    Option = TView_Option();
    Option.Show_All = true;
    EXPECT_FALSE(Is_Filtered_View(Option));
    Option = TView_Option();
    Option.Fuzzy = true;
    EXPECT_TRUE(Is_Filtered_View(Option));
    EXPECT_TRUE(Is_Filtered_View(TView_Option()));
}

TEST(Row_Mapping, index_cells_that_are_empty_or_not_numbers_read_zero)
{
    EXPECT_EQ(Index_Cell_Value(QStringLiteral("42")), 42);
    EXPECT_EQ(Index_Cell_Value(QString()), 0);
    // Only a whole number is read; a trailing letter gives 0, not 4.
    EXPECT_EQ(Index_Cell_Value(QStringLiteral("4a")), 0);
}

TEST(Row_Mapping, lookup_tries_the_current_row_then_the_screen_then_every_row)
{
    // Rows 1..9 show entries 10, 20, ... 90; entry 50 stands twice, at rows 5 and 8.
    QHash<qint64, qint64> Cells;
    for (qint64 R = 1; R <= 9; ++R)
        Cells[R] = R * 10;
    // Row 8 now holds 50 as well, so a lookup for 50 can be answered by row 5 or row 8.
    Cells[8] = 50;
    QList<qint64> Read;
    // Each row read is logged in order, and rows not in Cells read as 0.
    const TRow_Entry_Reader Reader = [&](qint64 Row) {
        Read.append(Row);
        return Cells.value(Row);
    };
    const TGrid_Rows_View View{8, 6, 3, 10};  // current row 8, rows 6 to 8 on screen

    // Row 8 is read first and holds 50, so the lookup stops after one read, before the earlier row
    // 5.
    EXPECT_EQ(Find_Entry_Row(50, View, Reader), 8) << "the current row wins over an earlier row";
    EXPECT_EQ(Read, QList<qint64>{8});

    Read.clear();
    EXPECT_EQ(Find_Entry_Row(70, View, Reader), 7);
    // Row 8 is read first, then rows 6 and 7 from the top of the screen, stopping at the hit on 7.
    EXPECT_EQ(Read, (QList<qint64>{8, 6, 7})) << "the rows on screen come before a full scan";

    Read.clear();
    // Entry 20 is on row 2, off screen, so only the scan of every row finds it; 99 is on no row
    // and gives -1.
    EXPECT_EQ(Find_Entry_Row(20, View, Reader), 2);
    EXPECT_EQ(Find_Entry_Row(99, View, Reader), -1);
    // The visible-only lookup never scans every row, so row 2 is not found.
    EXPECT_EQ(Find_Visible_Entry_Row(20, View, Reader), -1);

    // A screen taller than the rows left never reads past the last row.
    Read.clear();
    // The screen starts at row 8 and is 20 rows tall, but with 10 as the last field only rows 8
    // and 9 are read.
    EXPECT_EQ(Find_Visible_Entry_Row(99, TGrid_Rows_View{1, 8, 20, 10}, Reader), -1);
    EXPECT_EQ(Read, (QList<qint64>{8, 9}));
}
