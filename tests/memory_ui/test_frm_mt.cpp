// The suggestion window driven through the main window's command: what it lists, marking and
// applying rows, long translations shown and applied whole, the pop-up menu, the question when the
// memory file is missing, and rows that outlive their catalog.
#include "memory_window.h"

#include "catalog/message_text.h"
#include "foundation/app_path.h"
#include "foundation/ui/frm_msg.h"
#include "workspace/catalog_events.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

namespace {
struct Suggestion_Window : Memory_Window {
    void SetUp() override
    {
        Memory_Window::SetUp();
        Options.TM.Active_TM.Path = Copy(QStringLiteral("memory_ui/suggest_tm.po"), QStringLiteral("tm.po"));
        Load(QStringLiteral("memory_ui/suggest.po"));
    }
    static zelGrid::TZelGrid *S() { return frm_MT->g; }
    static QStringList Row(int R) { return {S()->Cells(1, R), S()->Cells(2, R), S()->Cells(3, R)}; }
};
}  // namespace

TEST_F(Suggestion_Window, the_command_lists_suggestions_and_marked_rows_are_applied_at_once)
{
    Form->mnu_Translation_Suggest->trigger();
    ASSERT_TRUE(frm_MT->isVisible());
    ASSERT_TRUE(TM_Catalog) << "the memory of the options is loaded";
    ASSERT_EQ(S()->RowCount(), 5);
    EXPECT_EQ(Row(1), QStringList({"2", "Open", "&Ouvrir..."}));
    EXPECT_EQ(Row(2), QStringList({"4", "Save", "Enregistrer"}));
    EXPECT_EQ(Row(3), QStringList({"5", "Close", "Fermer"}));
    EXPECT_EQ(Row(4), QStringList({"6", "%d file", "%d fichier"}));

    // Two marks set by clicks on their cells, one set and cleared again.
    Click_Cell(S(), 4, 1);
    Click_Cell(S(), 4, 3);
    Click_Cell(S(), 4, 4);
    Click_Cell(S(), 4, 3);
    EXPECT_EQ(S()->Cells(4, 3), "0");
    QSignalSpy Bulk(&Catalog_Events(), &TCatalog_Events::Entries_Changed);
    const qint64 Untranslated = Po_List->Stat.Untranslated;
    QTest::mouseClick(frm_MT->bt_Apply, Qt::LeftButton);

    EXPECT_EQ(MsgStr_Text(Po_List->Entry(2)), "&Ouvrir...");
    EXPECT_EQ(Po_List->Entry(6).Msgstr_Forms[0].Value, "\"%d fichier\"") << "a plural entry takes msgstr[0]";
    EXPECT_EQ(Po_List->Entry(6).Msgstr_Forms[1].Value, "\"\"");
    EXPECT_TRUE(MsgStr_Text(Po_List->Entry(5)).isEmpty());
    EXPECT_TRUE(Po_List->Entry(2).Translated && Po_List->Entry(2).Modified);
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(Po_List->Stat.Untranslated, Untranslated - 2);
    EXPECT_EQ(Bulk.count(), 1) << "one refresh for the whole batch";
    EXPECT_EQ(Form->g->Cells(int(Grid_Col_Translation()), int(Grid_Row_Of_Entry(2))), "&Ouvrir...");
    EXPECT_EQ(S()->Cells(4, 1), "1") << "the marks stay";

    // Select all marks every row; clearing it unmarks them.
    frm_MT->chk_Select_All->click();
    for (int R = 1; R < S()->RowCount(); ++R)
        EXPECT_EQ(S()->Cells(4, R), "1");
    frm_MT->chk_Select_All->click();
    EXPECT_EQ(S()->Cells(4, 2), "0");
}

TEST_F(Suggestion_Window, a_long_translation_shows_whole_and_is_applied_as_the_memory_holds_it)
{
    Options.TM.Active_TM.Path =
        Copy(QStringLiteral("mainwindow/commands/candidates_tm.po"), QStringLiteral("candidates_tm.po"));
    const QString Path = Load(QStringLiteral("mainwindow/commands/candidates.po"));
    Form->mnu_Translation_Suggest->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_MT));
    const QStringList Expected = {
        QStringLiteral("“%(value)s” no es un UUID válido."),
        QStringLiteral("Introduzca un nombre de usuario válido. Este valor solo puede contener letras, números y "
                       "los caracteres @/./+/-/_.")};
    ASSERT_EQ(S()->RowCount(), 3);
    S()->viewport()->repaint();
    for (int R = 1; R <= 2; ++R) {
        EXPECT_EQ(S()->Cells(3, R).toStdString(), Expected[R - 1].toStdString());
        // The translation is drawn wrapped, 2 pixels in and 20 from its start: all of it fits.
        const QRect Cell = S()->CellRect(3, R);
        const QRect Needed =
            QFontMetrics(S()->font())
                .boundingRect(QRect(0, 0, Cell.width() - 24, 10000), Qt::TextWordWrap, S()->Cells(3, R));
        EXPECT_LE(Needed.height(), Cell.height() - 4) << R;
    }
    frm_MT->chk_Select_All->click();
    QTest::mouseClick(frm_MT->bt_Apply, Qt::LeftButton);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)).toStdString(), Expected[0].toStdString());
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(3)).toStdString(), Expected[1].toStdString());
    ASSERT_TRUE(Save_Catalog());
    TestSupport::Expect_Msgfmt_Accepts(Path);
}

// A memory that holds every form of a plural message gives them all, as far as the catalog has forms:
// the saved catalog is one msgfmt accepts.
TEST_F(Suggestion_Window, a_plural_suggestion_fills_every_form_the_memory_holds)
{
    TestSupport::Write_Bytes(
        Options.TM.Active_TM.Path,
        "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "msgctxt \"app.po:12\"\nmsgid \"%d file\"\nmsgid_plural \"%d files\"\n"
        "msgstr[0] \"%d fichier\"\nmsgstr[1] \"%d fichiers\"\nmsgstr[2] \"%d fichiers (trois)\"\n");
    Form->mnu_Translation_Suggest->trigger();
    ASSERT_TRUE(frm_MT->isVisible());
    int Row = 0;
    for (int R = 1; R < S()->RowCount(); ++R)
        if (S()->Cells(2, R) == "%d file")
            Row = R;
    ASSERT_GT(Row, 0);
    // Sorted by another column, the row still applies its own suggestion.
    S()->SortByColumn(3);
    for (int R = 1; R < S()->RowCount(); ++R)
        if (S()->Cells(2, R) == "%d file")
            Row = R;
    Click_Cell(S(), 4, Row);
    QTest::mouseClick(frm_MT->bt_Apply, Qt::LeftButton);
    const TPoEntry &E = Po_List->Entry(6);
    ASSERT_EQ(E.Msgstr_Forms.size(), 2) << "nplurals=2: the third form stays out";
    EXPECT_EQ(E.Msgstr_Forms[0].Value, "\"%d fichier\"");
    EXPECT_EQ(E.Msgstr_Forms[1].Value, "\"%d fichiers\"");
    ASSERT_TRUE(Save_Catalog());
    TestSupport::Expect_Msgfmt_Accepts(Po_List->FileName);
}

TEST_F(Suggestion_Window, the_popup_applies_the_row_it_was_opened_on_and_shows_that_entry)
{
    Form->mnu_Translation_Suggest->trigger();
    ASSERT_EQ(S()->RowCount(), 5);
    S()->SetRow(1);
    Click_Cell(S(), 2, 3, Qt::RightButton);
    ASSERT_TRUE(frm_MT->pop->isVisible());
    EXPECT_EQ(S()->Row(), 1) << "a right click does not move the current row";
    frm_MT->pop->hide();
    frm_MT->mnu_Apply->trigger();
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(5)), "Fermer");
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(Current_Index, 5);
    EXPECT_EQ(Form->txtMsgStr->Text(), "Fermer");
    EXPECT_TRUE(MsgStr_Text(Po_List->Entry(2)).isEmpty());

    Click_Cell(S(), 2, 2, Qt::RightButton);
    frm_MT->pop->hide();
    frm_MT->mnu_Locate->trigger();
    EXPECT_EQ(Current_Index, 4);
    EXPECT_TRUE(MsgStr_Text(Po_List->Entry(4)).isEmpty());
}

TEST_F(Suggestion_Window, rows_of_a_replaced_catalog_are_dropped_and_never_applied)
{
    Form->mnu_Translation_Suggest->trigger();
    ASSERT_EQ(S()->RowCount(), 5);
    frm_MT->Select_All(true);
    Load(QStringLiteral("memory_ui/suggest.po"), QStringLiteral("other.po"));
    EXPECT_TRUE(frm_MT->Suggestion_List.isEmpty());
    EXPECT_TRUE(S()->Cells(1, 1).isEmpty());
    EXPECT_EQ(frm_MT->Apply_Selected(), 0);
    frm_MT->Apply_Row(1);
    EXPECT_FALSE(Po_List->Modified);

    // A row whose entry moved since the refresh is not applied to another message.
    Form->mnu_Translation_Suggest->trigger();
    ASSERT_EQ(S()->RowCount(), 5);
    Po_List->Delete_Entry(3);
    frm_MT->Apply_Row(2);
    EXPECT_TRUE(MsgStr_Text(Po_List->Entry(4)).isEmpty());
    EXPECT_TRUE(MsgStr_Text(Po_List->Entry(3)).isEmpty());
}

// The memory of the options is a file named absolutely or from the program's folder, whatever the
// working folder holds; a missing file and a folder (the default names the memory folder) are no
// memory, and the user is offered to load one.
TEST_F(Suggestion_Window, a_memory_path_that_is_no_file_asks_and_no_stops_with_an_empty_list)
{
    const QString Memory = Options.TM.Active_TM.Path;
    const QString Program_Tm = Foundation::Get_App_Path() + QStringLiteral("tm/");
    QDir().mkpath(Program_Tm);
    QFile::remove(Program_Tm + QStringLiteral("mem.po"));
    ASSERT_TRUE(QFile::copy(Memory, Program_Tm + QStringLiteral("mem.po")));
    // The working folder has a memory folder of its own, and no "tm/mem.po".
    const QString Working = QDir::currentPath();
    QDir(Dir.path()).mkpath(QStringLiteral("tm"));
    ASSERT_TRUE(QDir::setCurrent(Dir.path()));
    const struct {
        const char *Path;
        bool Asks;
    } Cases[] = {{"gone.po", true}, {"tm/", true}, {"tm", true}, {"tm/mem.po", false}};
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Path);
        TM_Catalog.reset();
        Options.TM.Active_TM.Path = QLatin1String(C.Path) == QLatin1String("gone.po")
                                        ? Dir.filePath(QStringLiteral("gone.po"))
                                        : QString::fromLatin1(C.Path);
        Answer = uMsgBox::IDNO;
        Asked.clear();
        Form->mnu_Translation_Suggest->trigger();
        if (C.Asks) {
            ASSERT_EQ(Asked.size(), 1) << Asked.join(u'\n').toStdString();
            EXPECT_TRUE(Asked[0].startsWith("No active translation memory loaded.")) << Asked[0].toStdString();
            EXPECT_TRUE(S()->Cells(1, 1).isEmpty());
            EXPECT_FALSE(TM_Catalog);
        } else {
            EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
            ASSERT_TRUE(TM_Catalog);
            EXPECT_EQ(S()->RowCount(), 5);
        }
        frm_MT->close();
    }
    QDir::setCurrent(Working);
    QFile::remove(Program_Tm + QStringLiteral("mem.po"));
    TM_Catalog.reset();
    Options.TM.Active_TM.Path = Dir.filePath(QStringLiteral("gone.po"));

    // Yes runs the load command: the memory chosen there gives its suggestions.
    Answer = uMsgBox::IDYES;
    Open_Answers = {Memory};
    Form->mnu_Translation_Suggest->trigger();
    ASSERT_TRUE(TM_Catalog);
    EXPECT_EQ(S()->RowCount(), 5);
}

// The question about a missing memory is the suggestion window's: wherever the user put that
// window, the question opens centred over it and belongs to it.
TEST_F(Suggestion_Window, the_question_about_a_missing_memory_opens_over_the_suggestion_window)
{
    Options.TM.Active_TM.Path = Dir.filePath(QStringLiteral("gone.po"));
    QWidget *Owner = nullptr;
    QRect Box;
    const uMsgBox::TMsg_Box_Answer_Scope Boxes([&](const uMsgBox::TMsg_Request &R) {
        Owner = R.Form ? R.Form->parentWidget() : nullptr;
        Box = R.Form ? R.Form->frameGeometry() : QRect();
        return uMsgBox::IDNO;
    });
    Form->mnu_Translation_Suggest->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_MT));
    const QRect Area = frm_MT->screen()->availableGeometry();
    const QPoint Corner = Area.topLeft() + QPoint(10, 10);
    frm_MT->move(Corner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm_MT->frameGeometry().topLeft() == Corner; }, 60000));
    Owner = nullptr;
    QTest::mouseClick(frm_MT->btRefresh, Qt::LeftButton);
    ASSERT_FALSE(Box.isEmpty()) << "no question";
    EXPECT_EQ(Owner, frm_MT);
    const QPoint Off = Box.center() - frm_MT->frameGeometry().center();
    EXPECT_LE(Off.manhattanLength(), 2) << "the question stands " << Off.x() << ", " << Off.y()
                                        << " px from the window's centre";
    EXPECT_TRUE(Area.contains(Box));
}

TEST_F(Suggestion_Window, without_a_memory_the_catalog_alone_suggests_and_no_match_says_so)
{
    Options.TM.Active_TM.Path.clear();
    Form->mnu_Translation_Suggest->trigger();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(Row(1), QStringList({"2", "Open", "&Ouvrir..."}));
    EXPECT_EQ(S()->RowCount(), 2);

    frm_MT->Apply_Row(1);
    frm_MT->Refresh();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_EQ(Asked[0], "No suggestions found.");
    EXPECT_TRUE(S()->Cells(1, 1).isEmpty());
}
