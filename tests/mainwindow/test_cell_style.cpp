// The main grid's painting by entry state: the rule table of each column, and the pixels of a painted
// obsolete row and error row.
#include "catalog/entry_operations.h"
#include "mainwindow/cell_style.h"
#include "mainwindow/grid_events.h"
#include "mainwindow/navigation.h"
#include "controls/canvas.h"
#include "controls/zel_grid.h"
#include "loaded_window.h"

#include <QImage>

using namespace Graphics;

namespace {
// Entry states in the rule table. Modified_Fuzzy_Untranslated puts three marks on one entry.
enum State { Translated, Fuzzy, Untranslated, Obsolete, Error, Warning, Modified_Fuzzy_Untranslated };

// Builds an entry with the source "Source". The values are stored quoted as in the file, so an
// untranslated msgstr is the quoted empty string. The error entry also carries a warning, so the
// table can show that the error colour wins.
TPoEntry Entry_Of(State S)
{
    TPoEntry E;
    E.Msgid.Value = QStringLiteral("\"Source\"");
    E.Msgstr.Value =
        S == Untranslated || S == Modified_Fuzzy_Untranslated ? QStringLiteral("\"\"") : QStringLiteral("\"Target\"");
    if (S == Fuzzy || S == Modified_Fuzzy_Untranslated)
        Set_Fuzzy(E, true);
    E.Modified = S == Modified_Fuzzy_Untranslated;
    E.Obsolete = S == Obsolete;
    if (S == Error) {
        E.Error.Edit().Has_Error = true;
        E.Error.Edit().Warnings = {QStringLiteral("also a warning")};
    }
    if (S == Warning)
        E.Error.Edit().Warnings = {QStringLiteral("double space")};
    return E;
}

// The background the grid passes in as Base_Back. Cases expecting Base show that the style keeps
// the grid's own colour.
constexpr TColor Base = 0xF0F0F0;
constexpr TColor Keep = -1;  // the font colour is left as the grid's painting set it
}  // namespace

// For every case both Paint and Fill must be set in a text column. The case then fixes the
// background, boldness, whether a font colour is set and which, and the margin.
TEST(Cell_Style, text_columns_by_entry_state_focus_selection_and_direction)
{
    struct Case {
        const char *Name;
        State S;
        TCell_Column Column;
        bool Focused, Selected, Rtl;
        TColor Back;
        bool Bold;
        TColor Font;
        int Margin;
    };
    // Passed as Select_Color. The selected obsolete case expects the obsolete colour blended with
    // it at 40.
    const TColor Sel = 0xFFDDDD;
    const Case Cases[] = {
        {"translated keeps the grid's colour", Translated, TCell_Column::Translation, false, false, false, Base, false,
         Keep, 0},
        {"fuzzy translation is blue", Fuzzy, TCell_Column::Translation, false, false, false, Base, false, 0xFF0000, 0},
        {"untranslated: green field with a margin", Untranslated, TCell_Column::Translation, false, false, false,
         0xD9FFEC, false, Keep, 1},
        {"modified fuzzy untranslated: bold blue on green", Modified_Fuzzy_Untranslated, TCell_Column::Translation,
         false, false, false, 0xD9FFEC, true, 0xFF0000, 1},
        {"obsolete translation", Obsolete, TCell_Column::Translation, false, false, false, 0x94E2FC, false, Keep, 0},
        {"error wins over warnings", Error, TCell_Column::Translation, false, false, false, 0xE2E3FE, false, Keep, 0},
        {"warning", Warning, TCell_Column::Translation, false, false, false, 0xFFDDEE, false, Keep, 0},
        {"focused untranslated is lightened", Untranslated, TCell_Column::Translation, true, false, false,
         TZelGrid::Lighter_Color(0xD9FFEC, 20), false, Keep, 1},
        {"selected obsolete is blended", Obsolete, TCell_Column::Translation, false, true, false,
         zelGrid::Blend_Colors(0x94E2FC, Sel, 40), false, Keep, 0},
        {"translated source: black, normal", Translated, TCell_Column::Source, false, false, false, Base, false,
         0x000000, 0},
        {"untranslated source: bold navy", Untranslated, TCell_Column::Source, false, false, false, Base, true,
         0x800000, 1},
        {"fuzzy source: bold blue", Fuzzy, TCell_Column::Source, false, false, false, Base, true, 0xFF0000, 0},
        {"obsolete source", Obsolete, TCell_Column::Source, false, false, false, 0x94E2FC, false, 0x000000, 0},
        {"error source", Error, TCell_Column::Source, false, false, false, 0xE2E3FE, false, 0x000000, 0},
        {"a warning leaves the source alone", Warning, TCell_Column::Source, false, false, false, Base, false, 0x000000,
         0},
        {"right to left changes no colour", Untranslated, TCell_Column::Translation, false, false, true, 0xD9FFEC,
         false, Keep, 1},
    };
    for (const Case &C : Cases) {
        TCell_Input In;
        In.Column = C.Column;
        In.Focused = C.Focused;
        In.Selected = C.Selected;
        In.Rtl = C.Rtl;
        In.Base_Back = Base;
        In.Select_Color = Sel;
        const TCell_Style S = Cell_Style(Entry_Of(C.S), In);
        EXPECT_TRUE(S.Paint && S.Fill) << C.Name;
        EXPECT_EQ(S.Back, C.Back) << C.Name;
        EXPECT_EQ(S.Bold, C.Bold) << C.Name;
        // When no font colour is set, Font_Color is not compared, since the grid's own colour
        // stays.
        EXPECT_EQ(S.Set_Font_Color, C.Font != Keep) << C.Name;
        if (C.Font != Keep) {
            EXPECT_EQ(S.Font_Color, C.Font) << C.Name;
        }
        EXPECT_EQ(S.Margin, C.Margin) << C.Name;
    }
}

// A comment puts a note picture and a 20-pixel indent on the translation's leading side: the left
// with DT_LEFT, or the right with DT_RIGHT and DT_RTLREADING when Rtl is set. The source column
// ignores Rtl and keeps its indent on the left.
TEST(Cell_Style, text_placement_follows_the_catalog_direction_in_the_translation_only)
{
    TCell_Input In;
    In.Column = TCell_Column::Translation;
    TPoEntry E = Entry_Of(Translated);
    E.Comments = {QStringLiteral("Check the length")};
    TCell_Style S = Cell_Style(E, In);
    EXPECT_EQ(S.Text_Left, 20);
    EXPECT_EQ(S.Text_Right, 0);
    EXPECT_EQ(S.Text_Flags, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    EXPECT_TRUE(S.Pictures & Pic_Note_Yellow);
    In.Rtl = true;
    S = Cell_Style(E, In);
    EXPECT_EQ(S.Text_Left, 0);
    EXPECT_EQ(S.Text_Right, 20);
    EXPECT_EQ(S.Text_Flags, DT_RIGHT | DT_RTLREADING | DT_WORDBREAK | DT_NOPREFIX);
    In.Column = TCell_Column::Source;
    S = Cell_Style(E, In);
    EXPECT_EQ(S.Text_Flags & DT_RTLREADING, 0) << "the source is always left to right";
    EXPECT_FALSE(S.Text_Flags & DT_PREFIXONLY);
    EXPECT_EQ(S.Text_Left, 20);
}

// A row header paints only when it has a mark to show: a bookmark for slot 3, none for slot -2,
// and the selected mark for a selected entry. The index column shows the approval picture alone
// and adds the rejected picture. In the source column an "i18n-hint:" note gives the blue note,
// while another note on a "_:" context msgid gives the light note plus the context picture. Other
// columns are left to the grid.
TEST(Cell_Style, row_header_index_and_pictures)
{
    TPoEntry E = Entry_Of(Translated);
    TCell_Input In;
    In.Column = TCell_Column::Row_Header;
    EXPECT_FALSE(Cell_Style(E, In).Paint) << "a plain row header keeps the grid's painting";
    In.Bookmark_Slot = 3;
    TCell_Style S = Cell_Style(E, In);
    EXPECT_TRUE(S.Paint && S.Bookmark_Mark && !S.Selected_Mark);
    In.Bookmark_Slot = -2;
    E.Selected = true;
    S = Cell_Style(E, In);
    EXPECT_TRUE(S.Paint && S.Selected_Mark && !S.Bookmark_Mark);

    In.Column = TCell_Column::Index;
    Set_Approved(E, true);
    EXPECT_EQ(Cell_Style(E, In).Pictures, unsigned(Pic_Approved));
    Set_Rejected(E, true);
    EXPECT_TRUE(Cell_Style(E, In).Pictures & Pic_Rejected);

    In.Column = TCell_Column::Source;
    E.Extracted = {QStringLiteral("i18n-hint: the window title")};
    EXPECT_EQ(Cell_Style(E, In).Pictures, unsigned(Pic_Note_Blue));
    E.Extracted = {QStringLiteral("a developer's note")};
    E.Msgid.Value = QStringLiteral("\"_:menu\\nOpen\"");
    EXPECT_EQ(Cell_Style(E, In).Pictures, unsigned(Pic_Note_Blue_Light | Pic_Context_Note));

    In.Column = TCell_Column::Other;
    EXPECT_FALSE(Cell_Style(E, In).Paint);
}

namespace {
// The grid's events are connected before nav.po is loaded, so a grab paints through the same
// handlers as the real window.
struct Painted_Grid : Loaded_Window {
    void SetUp() override
    {
        Loaded_Window::SetUp();
        Connect_Grid_Events(Form.get());
        Load(QStringLiteral("mainwindow/nav/nav.po"));
    }

    // The colour in the picture place before the text, away from the text and the lines.
    static QColor Cell_Colour(const QImage &Shot, int Col, int Row)
    {
        // An empty rectangle means the cell is not in view, and the sample would then read outside
        // the cell.
        const QRect R = G()->CellRect(Col, Row);
        EXPECT_FALSE(R.isEmpty());
        return Shot.pixelColor(R.left() + 8, R.center().y());
    }
};
}  // namespace

// Entry 7 is obsolete and only listed under Show_All. A grab renders the grid, and both text
// columns must then show the obsolete colour.
TEST_F(Painted_Grid, an_obsolete_row_is_painted_on_its_colour_in_both_text_columns)
{
    View_Option = TView_Option();
    View_Option.Show_All = true;
    Apply_View_Filter();
    const int Row = int(Grid_Row_Of_Entry(7));
    ASSERT_GT(Row, 1);
    const QImage Shot = G()->grab().toImage();
    EXPECT_EQ(Cell_Colour(Shot, int(Grid_Col_Translation()), Row), fromTColor(0x94E2FC));
    EXPECT_EQ(Cell_Colour(Shot, int(Grid_Col_Source()), Row), fromTColor(0x94E2FC));
    // A translated live row keeps the grid's own colour.
    EXPECT_NE(Cell_Colour(Shot, int(Grid_Col_Translation()), int(Grid_Row_Of_Entry(4))), fromTColor(0x94E2FC));
}

TEST_F(Painted_Grid, an_error_row_is_painted_on_the_error_colour)
{
    // The error is set directly on the entry, so the viewport is updated to make the grab repaint
    // with the new state.
    Po_List->Entry(5).Error.Edit().Has_Error = true;
    const int Row = int(Grid_Row_Of_Entry(5));
    ASSERT_GT(Row, 1);
    G()->viewport()->update();
    const QImage Shot = G()->grab().toImage();
    EXPECT_EQ(Cell_Colour(Shot, int(Grid_Col_Translation()), Row), fromTColor(0xE2E3FE));
    EXPECT_EQ(Cell_Colour(Shot, int(Grid_Col_Source()), Row), fromTColor(0xE2E3FE));
    // The untranslated row 2 keeps a one-pixel margin around its green field.
    const QRect R = G()->CellRect(int(Grid_Col_Translation()), int(Grid_Row_Of_Entry(2)));
    // Eight pixels in, the untranslated field is green, but the cell's edge pixel is not, because
    // of the margin of 1 that Cell_Style gives untranslated translations.
    EXPECT_EQ(Shot.pixelColor(R.left() + 8, R.center().y()), fromTColor(0xD9FFEC));
    EXPECT_NE(Shot.pixelColor(R.left(), R.center().y()), fromTColor(0xD9FFEC));
}
