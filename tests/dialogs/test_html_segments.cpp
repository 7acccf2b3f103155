// The tagged-text editor: rows made from a message's segments, and the window opened by the main
// window's commands, edited through its grid, and applied into the catalog with every tag kept.
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "controls/grid_editor.h"
#include "controls/zel_grid.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/frm_html_segments.h"
#include "dialogs/html_segments.h"
#include "foundation/local_text.h"
#include "workspace/catalog_events.h"
#include "mainwindow/edit_window.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/status_bar.h"

#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

THTML_Element_List Split(const QString &S)
{
    THTML_Element_List L;
    Split_Html(L, S, false);
    return L;
}

// The tags of a stored message, as the file has them.
QStringList Stored_Tags(const TPoMessage &Msg)
{
    QStringList Tags;
    for (const THTML_Element &E : Split(Message_Text(Msg)))
        if (!E.IsText)
            Tags << E.Text;
    return Tags;
}

}  // namespace

TEST(Segment_Rows, rows_pair_the_segments_and_an_empty_translation_gets_the_source_tags)
{
    struct Case {
        const char *Fault;
        const char *Source;
        const char *Translation;
        QStringList Source_Col;
        QStringList Translation_Col;
    };
    const Case Cases[] = {
        {"untranslated: tags copied in place, text rows left empty",
         "<b>Hello</b> world",
         "",
         {"<b>", "Hello", "</b>", " world", "", "", ""},
         {"<b>", "", "</b>", "", "", "", ""}},
        {"a longer translation gets a row for every segment",
         "x",
         "<i>y</i>",
         {"x", "", "", "", "", ""},
         {"<i>", "y", "</i>", "", "", ""}},
        {"an empty message still has one row", "", "", {"", "", "", ""}, {"", "", "", ""}},
    };
    for (const Case &C : Cases) {
        const TSegment_Rows R =
            Build_Segment_Rows(Split(QString::fromUtf8(C.Source)), Split(QString::fromUtf8(C.Translation)));
        EXPECT_EQ(R.Source, C.Source_Col) << C.Fault;
        EXPECT_EQ(R.Translation, C.Translation_Col) << C.Fault;
    }
    EXPECT_TRUE(Tag_Missing(true, QStringLiteral("</b>"), QString()));
    EXPECT_FALSE(Tag_Missing(false, QStringLiteral("Hello"), QString()));
    EXPECT_TRUE(Is_Tag_Cell(QStringLiteral("<br/>"), {}));
    EXPECT_FALSE(Is_Tag_Cell(QStringLiteral("<b>x"), {}));
}

TEST(Segment_Rows, cell_text_shows_quotes_bare_and_keeps_every_other_escape)
{
    TPoMessage M;
    M.Value = QStringLiteral("\"\"");
    M.Lines = {QStringLiteral("\"<a href=\\\"x\\\">a\\\\nb\\n\""), QStringLiteral("\"c\\td\"")};
    EXPECT_EQ(Segment_Message_Text(M), QStringLiteral("<a href=\"x\">a\\\\nb\\nc\\td"));
}

namespace {
struct Segments_Window : Edit_Window {
    void SetUp() override
    {
        Edit_Window::SetUp();
        Connect_Menu_Commands(Form.get());
        frm_HTML_Segments = new Tfrm_HTML_Segments();
        Form->show();
        Path = Load(QStringLiteral("dialogs/tagged.po"));
    }
    void TearDown() override
    {
        delete frm_HTML_Segments;
        frm_HTML_Segments = nullptr;
        Edit_Window::TearDown();
    }
    QString Path;
    static Tfrm_HTML_Segments *W() { return frm_HTML_Segments; }
    static zelGrid::TZelGrid *G() { return frm_HTML_Segments->g; }

    // Types Text at the start of a Translation cell, as the user does: F2 opens the editor, Home
    // goes to the start, Tab leaves the cell with its text stored.
    static void Type_Into(int Row, const QString &Text)
    {
        G()->setFocus();
        G()->SetCol(2);
        G()->SetRow(Row);
        QTest::keyClick(W()->windowHandle(), Qt::Key_F2);
        QTest::keyClick(W()->windowHandle(), Qt::Key_Home);
        for (QChar C : Text)
            QTest::keyClick(W()->windowHandle(), C.toLatin1());
        QTest::keyClick(W()->windowHandle(), Qt::Key_Tab);
    }
    static int Rows() { return G()->RowCount() - 1; }
};

int Run_Tool(const QString &Program, const QStringList &Args, QByteArray *Out = nullptr)
{
    QProcess P;
    if (!Out)
        P.setProcessChannelMode(QProcess::ForwardedChannels);
    P.start(Program, Args);
    P.waitForFinished(30000);
    if (Out)
        *Out = P.readAllStandardOutput();
    return P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
}
}  // namespace

TEST_F(Segments_Window, editing_text_runs_keeps_every_tag_and_the_file_passes_msgfmt)
{
    // Nested tags, quoted attributes with entities, entities, unclosed tags, a lone ">", a plural
    // entry and a multi-line one with escapes.
    for (qint64 Index = 1; Index < Po_List->Count(); ++Index) {
        const TPoEntry Before = Po_List->Entry(Index);
        Select(Index);
        Form->mnu_Message_Segments->trigger();
        ASSERT_TRUE(W()->isVisible());
        ASSERT_EQ(W()->lbl_Index->text(), QString::number(Index));
        const QStringList Source_Tags = Stored_Tags(Before.Msgid);
        const TPoMessage &Old = Segment_Translation_Message(Before);
        // An untranslated entry gets the source's tags; the others keep their own.
        const QStringList Tags = Message_Text(Old) == QLatin1String("") ? Source_Tags : Stored_Tags(Old);
        for (int R = 1; R <= Rows(); ++R) {
            const QString Cell = G()->Cells(2, R);
            const bool Text_Row = (!Cell.isEmpty() && !Cell.startsWith(u'<') && Cell != QLatin1String(">")) ||
                                  (Cell.isEmpty() && !G()->Cells(1, R).isEmpty() && !G()->Cells(1, R).startsWith(u'<'));
            if (Text_Row)
                Type_Into(R, QStringLiteral("Z"));
        }
        ASSERT_TRUE(W()->Modified) << Index;
        W()->bt_Apply->click();
        EXPECT_FALSE(W()->Modified);
        const TPoEntry &After = Po_List->Entry(Index);
        const TPoMessage &New = Segment_Translation_Message(After);
        EXPECT_EQ(Stored_Tags(New), Tags) << Index;
        EXPECT_TRUE(Message_Text(New).contains(u'Z')) << Index;
        if (!Before.Msgstr_Forms.isEmpty()) {
            EXPECT_EQ(After.Msgstr_Forms[1].Value, Before.Msgstr_Forms[1].Value);  // only form 0 is edited
        }
        // The main window shows what was applied.
        EXPECT_EQ(Display_To_Stored(Form->txtMsgStr->Text()), Message_Text(New)) << Index;
    }
    EXPECT_TRUE(Po_List->Modified);
    ASSERT_TRUE(Save_Catalog());
    QByteArray Out;
    EXPECT_EQ(Run_Tool(QStringLiteral("msgfmt"),
                       {QStringLiteral("-c"), QStringLiteral("-o"), Dir.filePath(QStringLiteral("t.mo")), Path}),
              0);
    ASSERT_EQ(Run_Tool(QStringLiteral("msgunfmt"), {Dir.filePath(QStringLiteral("t.mo"))}, &Out), 0);
    const QString Back = QString::fromUtf8(Out);
    EXPECT_TRUE(
        Back.contains(QStringLiteral("<a href=\\\"http://example.com/?a=1&amp;b=2\\\" title='x'>ZLien</a>Z ici")))
        << Back.toStdString();
    EXPECT_TRUE(Back.contains(QStringLiteral("msgstr \"<b>Z</b>Z\"")));
    EXPECT_TRUE(Back.contains(QStringLiteral("<li>ZUn \\\\ deux \\\"cit")));
}

TEST_F(Segments_Window, moves_and_drops_mark_missing_tags_and_follow_the_rules_of_each_column)
{
    Select(1);  // "<b>Hello</b> world", untranslated
    Form->mnu_Message_Segments->trigger();
    ASSERT_EQ(G()->RowCount(), 8);
    EXPECT_FALSE(W()->bt_Apply->isEnabled());
    EXPECT_FALSE(Tag_Missing(true, G()->Cells(1, 3), G()->Cells(2, 3)));

    G()->setFocus();
    G()->SetCol(1);
    G()->SetRow(3);
    EXPECT_FALSE(W()->btDown->isEnabled());  // the Source column never moves
    G()->SetCol(2);
    ASSERT_TRUE(W()->btDown->isEnabled());
    W()->btDown->click();
    EXPECT_EQ(G()->Cells(2, 4), QStringLiteral("</b>"));
    EXPECT_TRUE(G()->Cells(2, 3).isEmpty());
    EXPECT_EQ(G()->Row(), 4);
    EXPECT_TRUE(Tag_Missing(true, G()->Cells(1, 3), G()->Cells(2, 3)));
    EXPECT_TRUE(W()->bt_Apply->isEnabled() && W()->bt_Revert->isEnabled());

    // Up from row 1 and down from the last row change nothing.
    G()->SetRow(1);
    W()->btUp->click();
    EXPECT_EQ(G()->Cells(2, 1), QStringLiteral("<b>"));
    G()->SetRow(G()->RowCount() - 1);
    W()->btDown->click();
    EXPECT_TRUE(G()->Cells(2, G()->RowCount() - 1).isEmpty());

    // A drop from the Source column copies; onto itself nothing; within Translation it moves.
    G()->SetCol(1);
    G()->SetRow(2);
    const QRect To = G()->CellRect(2, 2);
    W()->Drop_Cell(To.center().x(), To.center().y());
    EXPECT_EQ(G()->Cells(2, 2), QStringLiteral("Hello"));
    EXPECT_EQ(G()->Cells(1, 2), QStringLiteral("Hello"));
    G()->SetCol(2);
    G()->SetRow(4);
    const QRect Back = G()->CellRect(2, 3);
    W()->Drop_Cell(Back.center().x(), Back.center().y());
    EXPECT_EQ(G()->Cells(2, 3), QStringLiteral("</b>"));
    EXPECT_TRUE(G()->Cells(2, 4).isEmpty());

    // Revert loads the entry as it was.
    W()->bt_Revert->click();
    EXPECT_TRUE(G()->Cells(2, 2).isEmpty());
    EXPECT_FALSE(W()->Modified);
}

TEST_F(Segments_Window, apply_stores_into_its_own_entry_and_never_into_another_catalog)
{
    Select(2);
    Form->mnu_Message_Segments->trigger();
    const QString Current_Text = W()->Translation_Text();
    // Applying what the main editor already shows changes nothing and stays modified.
    W()->Set_Segments_Modified(true);
    Po_List->Set_Modified(false);
    W()->bt_Apply->click();
    EXPECT_TRUE(W()->Modified);
    EXPECT_FALSE(Po_List->Modified);

    Type_Into(4, QStringLiteral("Q"));
    // A modified window keeps its entry while the main window moves on.
    Select(3);
    EXPECT_EQ(W()->lbl_Index->text(), QStringLiteral("2"));
    const QString Entry_3 = Message_Text(Po_List->Entry(3).Msgstr);
    W()->bt_Apply->click();
    EXPECT_TRUE(Message_Text(Po_List->Entry(2).Msgstr).contains(QStringLiteral("QImbriqu")));
    EXPECT_EQ(Message_Text(Po_List->Entry(3).Msgstr), Entry_3);
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_NE(Current_Text, W()->Translation_Text());

    // A clean window follows the selection.
    Select(5);
    EXPECT_EQ(W()->lbl_Index->text(), QStringLiteral("5"));

    // Another catalog replaces this one: the window forgets its entry and Apply writes nothing.
    Type_Into(2, QStringLiteral("W"));
    Load(QStringLiteral("dialogs/tagged.po"), QStringLiteral("other.po"));
    EXPECT_TRUE(W()->lbl_Index->text().isEmpty());
    EXPECT_FALSE(W()->Modified);
    G()->SetCells(2, 1, QStringLiteral("stale"));
    W()->Apply_Segments();
    for (qint64 i = 1; i < Po_List->Count(); ++i)
        EXPECT_FALSE(Message_Text(Segment_Translation_Message(Po_List->Entry(i))).contains(QStringLiteral("stale")));
    EXPECT_FALSE(Po_List->Modified);
}

// Apply clears the message's fuzzy mark, and the status bar's counts and the percentage show it at
// once, not at the next save.
TEST_F(Segments_Window, apply_brings_the_counts_and_the_percentage_up_to_date)
{
    Set_Fuzzy(Po_List->Entry(2), true);
    Po_List->Compute_Statistics();
    Update_Status_Bar();
    Select(2);
    Form->mnu_Message_Segments->trigger();
    const QString Counts = Form->StatusBar1->Panel_Text(Panel_Counts);
    const QString Percentage = Form->lbl_Percentage->Caption();
    Type_Into(4, QStringLiteral("Q"));
    QTest::mouseClick(W()->bt_Apply, Qt::LeftButton);
    ASSERT_FALSE(Po_List->Entry(2).Fuzzy);
    const TStatus_Texts Now = Status_Texts(*Po_List, Show_Details);
    EXPECT_NE(Form->lbl_Percentage->Caption(), Percentage);
    EXPECT_EQ(Form->lbl_Percentage->Caption(), Now.Percentage);
    EXPECT_EQ(Form->StatusBar1->Panel_Text(Panel_Counts), Now.Counts);
    EXPECT_NE(Counts, Now.Counts);
}

// In a right-to-left interface the grid mirrors with its window: the row marks at the right, then
// the source, then the translation.
TEST_F(Segments_Window, a_right_to_left_interface_mirrors_the_grid)
{
    Select(1);
    Form->mnu_Message_Segments->trigger();
    ASSERT_TRUE(W()->isVisible());
    Localization.Target_Language.Orientation = QStringLiteral("rtl");
    W()->Localize();
    EXPECT_TRUE(G()->isRightToLeft());
    const int Marks = G()->CellRect(0, 1).left(), Source = G()->CellRect(1, 1).left(),
              Translation = G()->CellRect(2, 1).left();
    EXPECT_TRUE(Marks > Source && Source > Translation)
        << "row marks at " << Marks << ", source at " << Source << ", translation at " << Translation;
    uLocal::Reset_Local();
    W()->Localize();
    EXPECT_FALSE(G()->isRightToLeft());
}

// Closing the window (its Close button, Esc, the title bar) with segments typed and not applied asks
// first, as the message editor does: Cancel keeps the window and the text, Apply stores it. A cell
// still being typed in counts too. Nothing typed, nothing asked.
TEST_F(Segments_Window, closing_with_segments_not_applied_asks_first)
{
    Select(2);
    Form->mnu_Message_Segments->trigger();
    W()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    Asked.clear();
    QTest::mouseClick(W()->bt_Close, Qt::LeftButton);
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_FALSE(W()->isVisible());

    Form->mnu_Message_Segments->trigger();
    W()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    G()->setFocus();
    G()->SetCol(2);
    G()->SetRow(4);
    QTest::keyClick(W()->windowHandle(), Qt::Key_F2);
    QTest::keyClick(W()->windowHandle(), Qt::Key_Home);
    QTest::keyClick(W()->windowHandle(), 'Q');
    ASSERT_TRUE(G()->Editor()->Showing());
    Answer = uMsgBox::IDCANCEL;
    QTest::keyClick(W()->windowHandle(), Qt::Key_Escape);  // leaves the cell as it was
    QTest::keyClick(W()->windowHandle(), 'Q');             // opens it again with the letter
    QTest::keyClick(W()->windowHandle(), Qt::Key_Home);
    QTest::mouseClick(W()->bt_Close, Qt::LeftButton);
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
    EXPECT_TRUE(W()->isVisible());
    Answer = uMsgBox::IDYES;
    W()->close();
    EXPECT_FALSE(W()->isVisible());
    EXPECT_TRUE(Message_Text(Po_List->Entry(2).Msgstr).contains(u'Q'))
        << Message_Text(Po_List->Entry(2).Msgstr).toStdString();
}
