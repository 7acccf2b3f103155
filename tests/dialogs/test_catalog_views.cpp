// The catalog source and result views: lines split into keyword and text, entries numbered as the
// reader numbers them, both views kept in step with the main window, and the result view showing
// exactly what Save writes.
#include "foundation/local_text.h"
#include "catalog/message_text.h"
#include "catalog/po_writer.h"
#include "common/test_support.h"
#include "controls/zel_grid.h"
#include "dialogs/frm_view_result.h"
#include "dialogs/frm_view_source.h"
#include "mainwindow/app_local.h"
#include "mainwindow/edit_window.h"
#include "mainwindow/main_menu.h"

#include <QScopeGuard>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

TEST(Po_View_Line, keyword_and_text_of_each_kind_of_line)
{
    struct Case {
        const char *Line;
        bool Any_Case;
        const char *Keyword;
        const char *Text;
    };
    const Case Cases[] = {
        {"#: src/a.c:12", false, "#:", "src/a.c:12"},
        {"msgstr[1] \"x y\"", false, "msgstr[1]", "\"x y\""},
        {"msgstr[2 \"no bracket\"", false, "", "msgstr[2 \"no bracket\""},
        {"#,fuzzy", false, "#,", "fuzzy"},
        {"#, fuzzy", false, "#,", "fuzzy"},
        {"#~ msgid \"x\"", false, "#~", "msgid \"x\""},
        {"#~| msgid \"x\"", false, "#~|", "msgid \"x\""},
        {"# note", false, "#", "note"},
        {" msgid \"indented\"", true, "", " msgid \"indented\""},
        {"\"continued\"", true, "", "\"continued\""},
        {"", true, "", ""},
        {"MSGID \"caps\"", true, "msgid", "\"caps\""},
        {"MSGID \"caps\"", false, "", "MSGID \"caps\""},
        {"msgid\t\"tab\"", true, "msgid", "\"tab\""},
        {"msgid_plural \"x\"", false, "msgid_plural", "\"x\""},
        {"msgctxt \"c\"", false, "msgctxt", "\"c\""},
    };
    for (const Case &C : Cases) {
        const TPo_View_Line L = Split_Po_View_Line(QString::fromUtf8(C.Line), C.Any_Case);
        EXPECT_EQ(L.Keyword, QString::fromUtf8(C.Keyword)) << C.Line;
        EXPECT_EQ(L.Text, QString::fromUtf8(C.Text)) << C.Line;
    }
}

TEST(Po_View_Line, lines_are_numbered_as_the_reader_numbers_entries)
{
    const QStringList File = {QStringLiteral("# top"),
                              QStringLiteral("msgid \"\""),
                              QStringLiteral("msgstr \"\""),
                              QStringLiteral(""),
                              QStringLiteral("#~ msgid \"old\""),
                              QStringLiteral("#~ msgstr \"\""),
                              QStringLiteral("#~ \"more\""),
                              QStringLiteral(""),
                              QStringLiteral("msgid \"a\""),
                              QStringLiteral("msgstr \"b\""),
                              QStringLiteral("\"c\"")};
    QList<TPo_View_Line> Lines;
    for (const QString &L : File)
        Lines << Split_Po_View_Line(L, true);
    // The header is 0, the live message 1, the obsolete one among them moves after it to 2.
    EXPECT_EQ(Number_Source_Lines(Lines), (QList<qint64>{0, 0, 0, 0, 2, 2, 2, 2, 1, 1, 1}));
    // Obsolete entries after the last live one keep their places.
    Lines.append(Split_Po_View_Line(QStringLiteral("#~ msgid \"end\""), true));
    Lines.append(Split_Po_View_Line(QStringLiteral("#~ msgstr \"\""), true));
    EXPECT_EQ(Number_Source_Lines(Lines).mid(11), (QList<qint64>{2, 2}));
    EXPECT_EQ(Number_Source_Lines(Lines)[4], 3);

    Lines = {Split_Po_View_Line(QStringLiteral(""), true), Split_Po_View_Line(QStringLiteral("msgid \"\""), true),
             Split_Po_View_Line(QStringLiteral("\"Hello\""), true),
             Split_Po_View_Line(QStringLiteral("msgstr \"\""), true)};
    // No header in the file: the first message is 1, lines before any entry have none.
    EXPECT_EQ(Number_Source_Lines(Lines), (QList<qint64>{-1, 1, 1, 1}));
}

namespace {
struct Views_Window : Edit_Window {
    void SetUp() override
    {
        Edit_Window::SetUp();
        Connect_Menu_Commands(Form.get());
        frm_View_Source = new Tfrm_View_Source();
        frm_View_Result = new Tfrm_View_Result();
        Form->show();
    }
    void TearDown() override
    {
        delete frm_View_Source;
        frm_View_Source = nullptr;
        delete frm_View_Result;
        frm_View_Result = nullptr;
        Edit_Window::TearDown();
    }
    static zelGrid::TZelGrid *SG() { return frm_View_Source->g; }
    static zelGrid::TZelGrid *RG() { return frm_View_Result->g; }
    // The first grid row whose index is I.
    static int First_Row(TPo_Lines_View *V, qint64 I)
    {
        for (int R = 1; R < V->g->RowCount(); ++R)
            if (V->Row_Entry(R) == I)
                return R;
        return -1;
    }
};
}  // namespace

TEST_F(Views_Window, the_source_view_lands_on_every_entry_both_ways_obsolete_ones_too)
{
    const QString Path = Load(QStringLiteral("dialogs/views.po"));
    Select(1);
    Form->mnu_View_Po_Source->trigger();
    ASSERT_TRUE(frm_View_Source->isVisible());
    const QStringList File = QString::fromUtf8(TestSupport::Read_Bytes(Path)).split(u'\n');
    ASSERT_EQ(SG()->RowCount() - 1, File.size() - (File.last().isEmpty() ? 1 : 0));
    EXPECT_EQ(SG()->Cells(1, 1), QStringLiteral("#"));
    EXPECT_EQ(SG()->Cells(3, 1), QStringLiteral("0"));  // a comment before the header belongs to it

    int Obsolete_Seen = 0;
    for (qint64 I = 1; I < Po_List->Count(); ++I) {
        const TPoEntry &E = Po_List->Entry(I);
        Obsolete_Seen += E.Obsolete;
        // The entry's msgid line carries its index.
        ASSERT_EQ(frm_View_Source->Row_Entry(int(E.Source_Line)), I) << I;
        EXPECT_TRUE(SG()->Cells(2, int(E.Source_Line)).contains(Unquote_Po_String(E.Msgid.Value)) ||
                    E.Msgid.Value == QLatin1String("\"\""));
        // View to main: selecting the line moves the main window.
        SG()->SetRow(First_Row(frm_View_Source, 0));
        SG()->SetRow(int(E.Source_Line));
        EXPECT_EQ(Current_Index, I) << I;
        // Main to view: moving the main grid's row moves the view to the entry's first line.
        SG()->SetRow(1);
        Goto_Entry(I);
        const int Row = int(Grid_Row_Of_Entry(I));
        Form->g->SetRow(Row == 1 ? 2 : 1);
        Form->g->SetRow(Row);
        EXPECT_EQ(SG()->Row(), First_Row(frm_View_Source, I)) << I;
        // Sync_To_Index lands on the entry's first line.
        SG()->SetRow(1);
        frm_View_Source->Sync_To_Index(I);
        EXPECT_EQ(SG()->Row(), First_Row(frm_View_Source, I)) << I;
    }
    EXPECT_EQ(Obsolete_Seen, 3);

    // A header line never moves the main window; an unknown index leaves the selection.
    Select(2);
    SG()->SetRow(3);
    EXPECT_EQ(Current_Index, 2);
    frm_View_Source->Sync_To_Index(999);
    EXPECT_EQ(SG()->Row(), 3);

    // Find goes on from the selected line, across the Index column too, and round to the top.
    frm_View_Source->txt_Find->setText(QStringLiteral("src/b.c"));
    frm_View_Source->bt_FindClick();
    EXPECT_TRUE(SG()->Cells(2, SG()->Row()).contains(QStringLiteral("src/b.c")));
    SG()->SetRow(SG()->RowCount() - 2);
    frm_View_Source->txt_Find->setText(QStringLiteral("leading"));
    frm_View_Source->bt_FindClick();
    EXPECT_EQ(SG()->Row(), 1);
}

// A save that rebuilt the header moved every line of the file: the source view follows the main
// window by entry, whether it still shows the file as it was or shows it as saved.
TEST_F(Views_Window, after_a_save_the_source_view_follows_the_main_window_by_entry)
{
    const QString Path = Load(QStringLiteral("dialogs/views.po"));
    Select(1);
    Form->mnu_View_Po_Source->trigger();
    const int Rows_Before = SG()->RowCount();
    ASSERT_TRUE(Save_Catalog());
    for (const char *View : {"opened before the save", "opened after it"}) {
        if (QLatin1String(View) == QLatin1String("opened after it")) {
            Form->mnu_View_Po_Source->trigger();
            ASSERT_GT(SG()->RowCount(), Rows_Before) << "the save added header lines";
        }
        for (qint64 I = 1; I < Po_List->Count(); ++I) {
            if (Po_List->Entry(I).Obsolete)
                continue;
            Goto_Entry(I);
            const int Row = int(Grid_Row_Of_Entry(I));
            Form->g->SetRow(Row == 1 ? 2 : 1);
            Form->g->SetRow(Row);
            EXPECT_EQ(SG()->Row(), First_Row(frm_View_Source, I)) << View << ", entry " << I;
            EXPECT_EQ(frm_View_Source->Row_Entry(SG()->Row()), I) << View << ", entry " << I;
        }
    }
    EXPECT_EQ(Po_List->FileName, Path);
}

TEST_F(Views_Window, a_file_without_header_starting_with_a_byte_order_mark)
{
    Load(QStringLiteral("dialogs/no_header_bom.po"));
    View_Catalog_Source();
    ASSERT_TRUE(frm_View_Source->isVisible());
    EXPECT_EQ(SG()->Cells(1, 1), QStringLiteral("msgid"));
    EXPECT_EQ(SG()->Cells(2, 1), QStringLiteral("\"No header here\""));
    EXPECT_EQ(frm_View_Source->Row_Entry(1), 1);
    EXPECT_EQ(frm_View_Source->Row_Entry(4), 2);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(1)), QStringLiteral("No header here"));
}

TEST_F(Views_Window, the_result_view_shows_exactly_the_bytes_save_writes)
{
    for (const char *Fixture :
         {"dialogs/views.po", "dialogs/tagged.po", "dialogs/no_header_bom.po", "mainwindow/escapes.po"}) {
        const QString Path = Load(QString::fromUtf8(Fixture));
        Po_List->Entry(1).Comments << QStringLiteral("edited");
        // The revision date holds the minute: a save in the next minute is measured again.
        QByteArray Shown, Saved;
        for (int Attempt = 0; Attempt < 3; ++Attempt) {
            Form->mnu_View_Result->trigger();
            ASSERT_TRUE(frm_View_Result->isVisible());
            Shown = frm_View_Result->Result_Bytes();
            ASSERT_TRUE(Po_List->Save(nullptr, false));
            Saved = TestSupport::Read_Bytes(Path);
            if (Shown == Saved)
                break;
        }
        EXPECT_EQ(Shown, Saved) << Fixture;
        // One grid row per written line; the header's lines carry no index.
        EXPECT_EQ(RG()->RowCount() - 1, Saved.count('\n') + (Saved.endsWith('\n') ? 0 : 1)) << Fixture;
        EXPECT_TRUE(RG()->Cells(3, 1).isEmpty());
    }
}

TEST_F(Views_Window, the_result_view_follows_the_main_window_and_moves_it)
{
    Load(QStringLiteral("dialogs/views.po"));
    Select(3);
    View_Pre_Saved_Catalog();
    EXPECT_EQ(frm_View_Result->Row_Entry(RG()->Row()), 3);
    EXPECT_EQ(RG()->TopRow(), RG()->Row());
    for (qint64 I = 1; I < Po_List->Count(); ++I) {
        Goto_Entry(I);
        const int Row = int(Grid_Row_Of_Entry(I));
        Form->g->SetRow(Row == 1 ? 2 : 1);
        Form->g->SetRow(Row);
        EXPECT_EQ(RG()->Row(), First_Row(frm_View_Result, I)) << I;
    }
    // Selecting a line in the view moves the main window, unless Synchronize is off.
    RG()->SetRow(First_Row(frm_View_Result, 2));
    EXPECT_EQ(Current_Index, 2);
    frm_View_Result->chk_Sync->setChecked(false);
    RG()->SetRow(First_Row(frm_View_Result, 4));
    EXPECT_EQ(Current_Index, 2);
    Select(1);
    EXPECT_EQ(frm_View_Result->Row_Entry(RG()->Row()), 4);
}

TEST_F(Views_Window, another_catalog_empties_both_views_so_no_stale_index_is_used)
{
    Load(QStringLiteral("dialogs/views.po"));
    View_Catalog_Source();
    View_Pre_Saved_Catalog();
    ASSERT_GT(SG()->RowCount(), 10);
    Load(QStringLiteral("dialogs/no_header_bom.po"), QStringLiteral("small.po"));
    EXPECT_EQ(SG()->RowCount(), 2);
    EXPECT_EQ(RG()->RowCount(), 2);
    EXPECT_EQ(frm_View_Source->Row_Entry(1), -1);
    frm_View_Source->Sync_To_Index(5);
    SG()->SetRow(1);
    EXPECT_LT(Current_Index, Po_List->Count());
}

// Both views show their titles whole in Arabic too, in the interface font, and the longest keyword
// of a catalog whole in the fixed-width font of the lines, at any zoom.
TEST_F(Views_Window, both_views_show_their_titles_and_keywords_whole)
{
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local")));
    const auto English = qScopeGuard([] { uLocal::Reset_Local(); });
    Load(QStringLiteral("dialogs/views.po"));
    Select(1);
    Form->mnu_View_Po_Source->trigger();
    Form->mnu_View_Result->trigger();
    for (TZelGrid *G : {SG(), RG()}) {
        ASSERT_TRUE(G->isVisible());
        const int Plural = G->Cols(1).indexOf(QStringLiteral("msgid_plural"));
        ASSERT_GT(Plural, 0);
        G->SetTopRow(Plural);
        for (const bool Zoomed : {false, true}) {
            // Ctrl and the wheel, three steps up.
            for (int Step = 0; Zoomed && Step < 3; ++Step) {
                QWheelEvent Wheel(QPointF(5, 5), G->mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton,
                                  Qt::ControlModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(G->viewport(), &Wheel);
            }
            G->grab();  // painted as shown
            EXPECT_EQ(G->Cut_Text(0, 0).toStdString(), "");
            EXPECT_EQ(G->Cut_Text(3, 0).toStdString(), "");
            EXPECT_EQ(G->Cut_Text(1, Plural).toStdString(), "") << (Zoomed ? "zoomed" : "");
        }
    }
}

// A switch to Arabic and back gives both views their English columns again: the line-number and
// index columns fit the English titles, not the wider Arabic ones.
TEST_F(Views_Window, after_a_switch_to_arabic_and_back_the_columns_are_as_in_english)
{
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    const auto English = qScopeGuard([] { uLocal::Reset_Local(); });
    Load(QStringLiteral("dialogs/views.po"));
    Select(1);
    Form->mnu_View_Po_Source->trigger();
    Form->mnu_View_Result->trigger();
    const auto Widths = [] {
        QList<int> W;
        for (TZelGrid *G : {SG(), RG()})
            W << G->ColWidths(0) << G->ColWidths(1) << G->ColWidths(3);
        return W;
    };
    const QList<int> Before = Widths();
    ASSERT_TRUE(Apply_Localization(TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local")));
    Localize_Open_Forms();
    EXPECT_GT(SG()->ColWidths(0), Before.at(0)) << "the Arabic title is as wide as the English one";
    ASSERT_TRUE(Apply_Localization(TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.english.local")));
    Localize_Open_Forms();
    EXPECT_EQ(Widths(), Before);
}
