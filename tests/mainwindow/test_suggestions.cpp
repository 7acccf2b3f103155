// The suggestion pane: how the exact and similar lists merge into the grid's rows, the lookup on the
// open catalog and the active memory, loading a memory, adding the current entry to it, and a candidate
// double-clicked in the shown window.
#include "catalog/message_text.h"
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/suggestions.h"
#include "memory/translation_memory.h"
#include "mainwindow/grid_events.h"
#include "mainwindow/translation_edit.h"
#include "loaded_window.h"
#include "dialogs/modal_seam.h"
#include "foundation/ui/save_file_seam.h"
#include "production/catalog_compare.h"
#include "production/frm_update.h"
#include "production/merge_update.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Builds a suggestion from UTF-8 literals, so the tables below can hold accented text as written.
TTM_Suggestion P(const char *Source, const char *Translation)
{
    return {QString::fromUtf8(Source), QString::fromUtf8(Translation)};
}
// Each pair goes through Append_Always in the order given, so the function under test receives the
// lists exactly as the test writes them.
TTM_Suggestion_List List_Of(std::initializer_list<TTM_Suggestion> Items)
{
    TTM_Suggestion_List L;
    for (const TTM_Suggestion &I : Items)
        L.Append_Always(I.Source, I.Translation);
    return L;
}
}

// The exact list comes first, then the similar list, which loses any pair already listed when
// compared without case.
TEST(Merge_Suggestions, exact_first_then_an_empty_item_then_similar_each_pair_once_ignoring_case)
{
    // Worked case: "open FILE"/"ouvrir le fichier" matches "Open file"/"Ouvrir le fichier"
    // ignoring case, and "file"/"fichier" matches "File"/"Fichier", so only "Save" is left of the
    // similar list.
    const QList<TTM_Suggestion> M = Merge_Suggestions(
        List_Of({P("Open file", "Ouvrir le fichier"), P("File", "Fichier")}),
        List_Of({P("open FILE", "ouvrir le fichier"), P("Save", "Enregistrer"), P("file", "fichier")}));
    // The empty pair between the two groups is expected even though nothing similar but "Save"
    // survives.
    EXPECT_EQ(M, (QList<TTM_Suggestion>{P("Open file", "Ouvrir le fichier"), P("File", "Fichier"), P("", ""),
                                        P("Save", "Enregistrer")}));
    // With both lists empty, the separator item is still returned on its own.
    EXPECT_EQ(Merge_Suggestions({}, {}), (QList<TTM_Suggestion>{P("", "")}));
}

TEST(Suggestion_Rows, the_same_source_takes_row_one_others_follow_and_useless_items_are_left_out)
{
    // Items is the input, Source and Translation are the current entry, First and Others the
    // expected split, Row_Count the expected grid row count.
    struct Case {
        const char *What;
        QList<TTM_Suggestion> Items;
        const char *Source, *Translation;
        TTM_Suggestion First;
        QList<TTM_Suggestion> Others;
        int Row_Count;
    } Cases[] = {
        {"no items", {}, "Open", "", {}, {}, 2},
        {"source equal without punctuation goes to row 1",
         {P("Save", "Enregistrer"), P("Open file...", "Ouvrir"), P("Open", "Ouvre")},
         "Open file",
         "",
         P("Open file...", "Ouvrir"),
         {P("Save", "Enregistrer"), P("Open", "Ouvre")},
         4},
        {"a later equal source replaces the earlier one",
         {P("Open file", "Ouvrir"), P("Open file!", "Ouvrez")},
         "Open file",
         "",
         P("Open file!", "Ouvrez"),
         {},
         3},
        {"the current translation, punctuation aside on its side, is skipped",
         {P("File", "Fichier"), P("Files", "Fichiers")},
         "Open file",
         "Fichier...",
         {},
         {P("Files", "Fichiers")},
         3},
        {"blank sides are skipped", {P("", ""), P("  ", "x"), P("y", " ")}, "Open", "", {}, {}, 4},
        {"a source holding = stays whole", {P("a=b", "c=d")}, "Open", "", {}, {P("a=b", "c=d")}, 2},
    };
    // In this table Row_Count is one more than the number of items given, and 2 for none, even
    // where items are left out of First and Others.
    for (const Case &C : Cases) {
        // Names the failing case in the gtest output.
        SCOPED_TRACE(C.What);
        const TSuggestion_Rows R =
            Suggestion_Rows(C.Items, QString::fromUtf8(C.Source), QString::fromUtf8(C.Translation));
        EXPECT_EQ(R.First, C.First);
        EXPECT_EQ(R.Others, C.Others);
        EXPECT_EQ(R.Row_Count, C.Row_Count);
    }
}

namespace {
// The app path and Relative are joined as they stand, with no separator added here.
QString App(const QString &Relative) { return Foundation::Get_App_Path() + Relative; }

// Gives each test a fresh, writable copy of a data file beside the program.
QString Copy_Fixture(const QString &Name)
{
    const QString Copy = App(Name);
    // QFile::copy refuses to overwrite an existing file, so any copy from an earlier test is
    // removed first.
    QFile::remove(Copy);
    QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/commands/") + Name), Copy);
    // Owner read and write, so the copy can be changed by the add-to-memory tests even when the
    // data file is not writable.
    QFile::setPermissions(Copy, QFile::ReadOwner | QFile::WriteOwner);
    return Copy;
}

// A main window holding the sugg.po copy; message boxes are answered with Answer and their texts
// collected in Boxes; the memory file is copied but not active.
struct Suggestion_Window : ::testing::Test {
    std::unique_ptr<Tfrm_main> Window;
    QStringList Boxes;
    // Read at each box, so a test sets it just before the call that asks.
    int Answer = uMsgBox::IDNO;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Answers;
    // Path of the memory copy; it becomes the active memory only through Activate_TM.
    QString Tm_File;

    void SetUp() override
    {
        // The catalog, the memory, its file state and the options are globals, so each is reset
        // before the window is built.
        uLocal::Reset_Local();
        Reset_Main_State();
        TM_Catalog.reset();
        TM_Catalog_State = TTM_File_State();
        Options = TOptions();
        Set_Default_Options(Options);
        Options.Verify_On_Open = false;
        QDir().mkpath(App(QStringLiteral("user")));
        // Records every box's text and replies with Answer as it is when the box is raised.
        Answers = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Boxes << R.Text;
            return Answer;
        });
        Window = std::make_unique<Tfrm_main>();
        Window->g_Sug->SetColCount(2);  // as the window's first activation sets it
        Window->g_Sug->SetFixedCols(0);
        Build_Grid_Columns();
        Setup_Main_Grid();
        Open_File(Copy_Fixture(QStringLiteral("sugg.po")));
        ASSERT_TRUE(Po_List);
        Tm_File = Copy_Fixture(QStringLiteral("tm.po"));
        // Each test starts with suggestions on and neither the catalog nor word matches used, so
        // only an active memory can supply candidates.
        Window->chk_Enable_Sugg->setChecked(true);
        Window->chk_TM_Use_Catalog->setChecked(false);
        Window->chk_Progressive_TM->setChecked(false);
        // Boxes raised while the window was built and the catalog opened are not counted by the
        // tests.
        Boxes.clear();
    }
    void TearDown() override
    {
        // The box hook goes first, and the window last, after the global memory and catalog it
        // shows are released.
        Answers.reset();
        TM_Catalog.reset();
        TM_Catalog_State = TTM_File_State();
        Po_List.reset();
        Window.reset();
    }
    // Linear search from entry 1; gives -1 when no entry has that msgid.
    qint64 Index_Of(const QString &MsgId) const
    {
        for (qint64 i = 1; i < Po_List->Count(); ++i)
            if (MsgId_Text(Po_List->Entry(i)) == MsgId)
                return i;
        return -1;
    }
    // Each suggestion row from row 1 as "source=translation"; the empty separator item therefore
    // reads "=".
    QStringList Grid() const
    {
        QStringList L;
        for (int r = 1; r < Window->g_Sug->RowCount(); ++r)
            L << Window->g_Sug->Cells(0, r) + u'=' + Window->g_Sug->Cells(1, r);
        return L;
    }
};
}

TEST_F(Suggestion_Window, memory_and_catalog_suggestions_fill_the_grid_and_switching_off_empties_it)
{
    // Neither a memory nor the catalog is in use: the grid holds only the empty item.
    Goto_Entry(Index_Of(QStringLiteral("Open file")));
    Lookup_TM_Suggestions();  // no memory: nothing, and no failure
    EXPECT_EQ(Grid(), (QStringList{QStringLiteral("=")}));

    // With the catalog used, its match is a similar item, so it follows the separator.
    Window->chk_TM_Use_Catalog->setChecked(true);
    Lookup_TM_Suggestions();
    EXPECT_EQ(Grid(), (QStringList{QStringLiteral("="), QStringLiteral("File=Fichier")}));

    Activate_TM(Tm_File);
    ASSERT_TRUE(TM_Catalog);
    // The pane names the memory on one line, shortened in the middle where it is narrow.
    EXPECT_EQ(Window->lbl_Active_TM->toolTip(), Tm_File);
    EXPECT_TRUE(Window->lbl_Active_TM->text().endsWith(QStringLiteral("/tm.po"))) << Window->lbl_Active_TM->text().toStdString();
    // The memory supplies the exact "Open file" and the similar "File"; the catalog's
    // "File=Fichier" is the same pair, so the merge drops it and the separator ends the list.
    Lookup_TM_Suggestions();  // File=Fichier is in both and listed once
    EXPECT_EQ(Grid(), (QStringList{QStringLiteral("Open file=Ouvrir le fichier"), QStringLiteral("File=Fichier"),
                                   QStringLiteral("=")}));

    Window->chk_Enable_Sugg->setChecked(false);
    Lookup_TM_Suggestions();
    // Switched off, every row left is empty.
    for (const QString &Row : Grid())
        EXPECT_EQ(Row, QStringLiteral("="));
    // None of these lookups raised a box, with or without a memory.
    EXPECT_TRUE(Boxes.isEmpty());
}

TEST_F(Suggestion_Window, word_matches_keep_an_equals_sign_inside_the_source)
{
    Activate_TM(Tm_File);
    // Word matches come only with the progressive option on.
    Window->chk_Progressive_TM->setChecked(true);
    Goto_Entry(Index_Of(QStringLiteral("Set x=1 for all users")));
    Lookup_TM_Suggestions();
    // Grid joins source and translation with '=', so the expected row holds three of them; the
    // source side keeps its own '=' whole.
    EXPECT_TRUE(Grid().contains(QStringLiteral("Use x=1 for all users now=Mettre x=1 pour tous maintenant")))
        << Grid().join(u'|').toStdString();
}

TEST_F(Suggestion_Window, adding_to_the_memory_needs_a_translated_entry_and_a_memory)
{
    // The load command asks for the memory file: answer with the fixture instead of a dialog.
    QStringList Loads;
    // Replaces the file dialog of the load command: each call is counted in Loads and answered
    // with the memory copy.
    const uCommon::TOpen_File_Hook_Scope Open_Answer([&](const QString &, const QString &, const QString &) {
        Loads << Tm_File;
        return Tm_File;
    });
    // Connects the menu, so the load offered by Add_To_TM reaches the load command and the hook
    // above.
    Connect_Menu_Commands(Window.get());
    // The memory's bytes before any add, to show that a refused add leaves the file as it was.
    const QByteArray Before = TestSupport::Read_Bytes(Tm_File);

    Goto_Entry(Index_Of(QStringLiteral("Open file")));  // untranslated: nothing at all
    Add_To_TM();
    EXPECT_TRUE(Boxes.isEmpty());
    EXPECT_TRUE(Loads.isEmpty());

    Goto_Entry(Index_Of(QStringLiteral("Close")));
    Answer = uMsgBox::IDNO;
    Add_To_TM();
    // The box's two lines are joined with '|' in its text.
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0],
              QStringLiteral("No active translation memory loaded.|Do you want to load a translation memory now?"));
    EXPECT_TRUE(Loads.isEmpty());
    EXPECT_EQ(TestSupport::Read_Bytes(Tm_File), Before);

    Answer = uMsgBox::IDYES;
    // Answering Yes loads the memory through the hook once and then adds the entry.
    Add_To_TM();
    EXPECT_EQ(Loads.size(), 1);
    TPoList Saved;
    // A separate list reads the file as saved, independent of the active memory.
    Saved.Raw = true;
    Saved.Set_FileName(Tm_File);
    ASSERT_TRUE(Saved.Load());
    // An index above 0 means the pair was found in the saved file.
    const qint64 K = Saved.Find_Pair(QStringLiteral("Close"), QStringLiteral("Fermer"));
    ASSERT_GT(K, 0);
    const TPoEntry &E = Saved.Entry(K);
    EXPECT_EQ(MsgCtxt_Text(E), QStringLiteral("sugg.po:") +
                                   QString::number(Po_List->Entry(Index_Of(QStringLiteral("Close"))).Source_Line));
    // The count checks the saved file's size after the one addition.
    EXPECT_EQ(Saved.Count(), 5);
    // Not modified: the addition was written to the file, not kept pending.
    EXPECT_FALSE(TM_Catalog->Modified);
}

TEST_F(Suggestion_Window, a_memory_that_cannot_be_read_is_reported_and_not_shown_as_active)
{
    const QString Bad = App(QStringLiteral("binary_tm.po"));
    // Twenty bytes that are not text; the length is given because the literal holds zero bytes,
    // which a plain C string would cut off.
    TestSupport::Write_Bytes(Bad, QByteArray("\x7f"
                                             "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
                                             20));
    // The label before the failed activation, to show that it is not changed.
    const QString Label = Window->lbl_Active_TM->text();
    Activate_TM(Bad);
    // The memory is not kept, one box reports the failure, and the label still shows what it
    // showed.
    EXPECT_FALSE(TM_Catalog);
    EXPECT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Window->lbl_Active_TM->text(), Label);
}

// A memory with a byte invalid in its encoding is said as it becomes active, and the first
// addition's refusal names the way out there is: the memory manager's Save As. The file stays.
TEST_F(Suggestion_Window, a_memory_read_with_an_invalid_byte_is_said_at_once_and_its_refusal_names_the_way_out)
{
    // The fixture's memory plus one more entry whose translation holds the byte 0xFF, never valid
    // in UTF-8.
    const QByteArray Bytes = TestSupport::Read_Bytes(Tm_File) + "\nmsgid \"Quit\"\nmsgstr \"Qu\xffitter\"\n";
    const QString Sealed = App(QStringLiteral("sealed_tm.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Sealed, Bytes));
    // The memory still becomes active; the box comes at once, not only at the first add.
    Activate_TM(Sealed);
    ASSERT_TRUE(TM_Catalog);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].contains(QStringLiteral("Save As in the translation memory manager")))
        << Boxes[0].toStdString();
    // Only the boxes of the add are counted from here.
    Boxes.clear();
    Goto_Entry(Index_Of(QStringLiteral("Close")));
    Add_To_TM();
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].contains(QStringLiteral("Save As in the translation memory manager")))
        << Boxes[0].toStdString();
    // The refused add leaves every byte of the file as it was.
    EXPECT_EQ(TestSupport::Read_Bytes(Sealed), Bytes);
}

TEST_F(Suggestion_Window, adding_after_another_window_saved_the_memory_keeps_that_window_s_entries)
{
    // The memory is read now, before another writer changes the file.
    Activate_TM(Tm_File);
    ASSERT_TRUE(TM_Catalog);
    // Another copy of the program adds an entry to the same memory file meanwhile.
    TestSupport::Write_Bytes(Tm_File, TestSupport::Read_Bytes(Tm_File) +
                                          "\nmsgctxt \"d.po:1\"\nmsgid \"Quit\"\nmsgstr \"Quitter\"\n");
    Goto_Entry(Index_Of(QStringLiteral("Close")));
    Add_To_TM();
    EXPECT_TRUE(Boxes.isEmpty());
    TPoList Saved;
    Saved.Raw = true;
    Saved.Set_FileName(Tm_File);
    ASSERT_TRUE(Saved.Load());
    // Both pairs in the saved file show that the add kept what was written to disk after
    // activation, rather than writing back only the memory as it was read.
    EXPECT_GT(Saved.Find_Pair(QStringLiteral("Quit"), QStringLiteral("Quitter")), 0);
    EXPECT_GT(Saved.Find_Pair(QStringLiteral("Close"), QStringLiteral("Fermer")), 0);
}

namespace {
// The main window shown with its side panes, a catalog and a memory, as a translator works.
struct Shown_Candidates : Loaded_Window {
    QString Path;
    void SetUp() override
    {
        // The base fixture loads the window; the memory is global, so it is cleared here as well.
        Loaded_Window::SetUp();
        TM_Catalog.reset();
        TM_Catalog_State = TTM_File_State();
        // These connections carry the double-click and Ctrl+Enter in the suggestion grid to the
        // handlers that insert a candidate.
        Connect_Entry_Editing(Form.get());
        Connect_Grid_Events(Form.get());
        // Shown and exposed, so clicks, key presses and painting go through the real window.
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        // The candidates pane is expanded, and its host shown when hidden; the wait gives the
        // layout up to 60 seconds to show the grid.
        Form->clpCandidates->SetCollapse(false);
        if (!Form->scrl_Collaps->isVisible())
            Form->bt_Show_Collaps_Host->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return S()->isVisible(); }, 60000));
        Path = Load(QStringLiteral("mainwindow/commands/candidates.po"));
        // The memory is copied into the test's own directory before it is activated.
        const QString Tm = Dir.filePath(QStringLiteral("tm.po"));
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/commands/candidates_tm.po")), Tm));
        Activate_TM(Tm);
        ASSERT_TRUE(TM_Catalog);
        Form->chk_Enable_Sugg->setChecked(true);
        Form->chk_TM_Use_Catalog->setChecked(false);
        Form->chk_Progressive_TM->setChecked(false);
    }
    void TearDown() override
    {
        TM_Catalog.reset();
        TM_Catalog_State = TTM_File_State();
        Loaded_Window::TearDown();
    }
    // The suggestion grid of the global main window.
    static TZelGrid *S() { return frm_main->g_Sug; }
    // As a click on the entry's row selects it.
    static void Select_Entry(qint64 Index)
    {
        // Entries are chosen through the grid row, as a click does; the check confirms the current
        // entry followed.
        G()->SetRow(int(Grid_Row_Of_Entry(Index)));
        ASSERT_EQ(Current_Index, Index);
    }
    // The whole text of the cell fits the part of it that is drawn.
    static bool Shown_Whole(int Col, int Row)
    {
        // The text is measured wrapped to the cell's width less 9, with a height limit large
        // enough never to cut it, and fits when it needs no more than the cell's height less 5.
        const QRect Cell = S()->CellRect(Col, Row);
        QFont Font = S()->font();
        // Measuring every cell bold takes the larger text, so a cell that passes would pass drawn
        // plain too.
        Font.setBold(true);  // the same-source row draws its source bold
        const QRect Needed = QFontMetrics(Font).boundingRect(QRect(0, 0, Cell.width() - 9, 10000), Qt::TextWordWrap,
                                                             S()->Cells(Col, Row));
        return Needed.height() <= Cell.height() - 5;
    }
};
}  // namespace

TEST_F(Shown_Candidates, a_double_clicked_candidate_inserts_the_memory_s_translation_whole_and_the_file_passes_msgfmt)
{
    struct Case {
        qint64 Entry;
        // The candidates are of the catalog's three entries, with quotes, accents and a long text.
        const char *Stored;  // the memory's translation, as the catalog must hold it
    };
    const Case Cases[] = {
        {2, "Pulse \\\"Aceptar\\\" para seguir."},
        {1, "“%(value)s” no es un UUID válido."},
        {3, "Introduzca un nombre de usuario válido. Este valor solo puede contener letras, números y los "
            "caracteres @/./+/-/_."},
    };
    for (const Case &C : Cases) {
        Select_Entry(C.Entry);
        const QString Stored = QString::fromUtf8(C.Stored);
        // The lookup can finish after the selection returns, so the test waits for the candidate
        // to appear.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !S()->Cells(1, 1).isEmpty(); }, 60000)) << C.Stored;
        // The candidate shows the translation it inserts, and all of it.
        EXPECT_EQ(S()->Cells(1, 1).toStdString(), Stored_To_Display(Stored).toStdString());
        // A repaint first, so the row heights are laid out before the cells are measured.
        S()->viewport()->repaint();
        EXPECT_TRUE(Shown_Whole(0, 1)) << C.Stored;
        EXPECT_TRUE(Shown_Whole(1, 1)) << C.Stored;

        // CellRect is in the grid's coordinates; subtracting the viewport's top-left gives the
        // point the viewport receives.
        const QPoint At = S()->CellRect(1, 1).center() - S()->viewport()->geometry().topLeft();
        QTest::mouseDClick(S()->viewport(), Qt::LeftButton, Qt::NoModifier, At);
        // The catalog holds exactly the memory's stored text, escapes included; the editor shows
        // its display form.
        EXPECT_EQ(Message_Text(Po_List->Entry(C.Entry).Msgstr).toStdString(), C.Stored);
        EXPECT_EQ(Form->txtMsgStr->Text().toStdString(), Stored_To_Display(Stored).toStdString());
    }
    // Saving and checking with msgfmt shows that the inserted texts make a valid file.
    ASSERT_TRUE(Save_Catalog());
    TestSupport::Expect_Msgfmt_Accepts(Path);
}

namespace {
// A header, an untranslated "Quit" as entry 1 and a plural message as entry 2; Form0 and Form1 are
// inserted between quotes as they stand, with no escaping.
QByteArray Plural_Catalog(const char *Form0, const char *Form1)
{
    return QByteArray("msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: app 1.0\\n\"\n"
                      "\"PO-Revision-Date: 2026-01-05 10:00+0100\\n\"\n\"Last-Translator: Ann <ann@example.org>\\n\"\n"
                      "\"Language-Team: French <fr@example.org>\\n\"\n\"Language: fr\\n\"\n\"MIME-Version: 1.0\\n\"\n"
                      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n"
                      "\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n\nmsgid \"Quit\"\nmsgstr \"\"\n\n"
                      "#, python-format\nmsgid \"%(count)d file was removed\"\n"
                      "msgid_plural \"%(count)d files were removed\"\nmsgstr[0] \"") +
           Form0 + "\"\nmsgstr[1] \"" + Form1 + "\"\n";
}

// True only if msgfmt -c finishes within 60 seconds, exits normally and returns 0; the compiled
// output is discarded.
bool Msgfmt_Accepts(const QString &File)
{
    QProcess Msgfmt;
    Msgfmt.start(QStringLiteral("msgfmt"),
                 {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), File});
    return Msgfmt.waitForFinished(60000) && Msgfmt.exitStatus() == QProcess::NormalExit && Msgfmt.exitCode() == 0;
}
}  // namespace

// A memory built in the program keeps every form of a plural message, and a candidate fills the forms
// it has. A memory of the first form only (as older ones are) leaves a form empty: the entry is warned
// about, and once saved the status bar tells msgfmt's verdict on the file as saved.
TEST_F(Shown_Candidates, a_plural_candidate_fills_its_forms_and_a_save_shows_msgfmt_s_verdict_on_the_saved_file)
{
    TARNELO_NEED_TOOL("msgfmt");
    Connect_Menu_Commands(Form.get());
    // With verification on at open, the status bar's panel 4 shows the verdict on the loaded file.
    Options.Verify_On_Open = true;
    const QString Done = Dir.filePath(QStringLiteral("done.po"));
    ASSERT_TRUE(
        TestSupport::Write_Bytes(Done, Plural_Catalog("%(count)d fichier supprimé", "%(count)d fichiers supprimés")));
    const QString Built = Dir.filePath(QStringLiteral("built_tm.po"));
    {
        TPoList Memory;
        Memory.Set_FileName(Built);
        // One entry goes into the built memory: "Quit" has no translation to add.
        ASSERT_EQ(Add_File_To_TM(&Memory, Done), 1);
        ASSERT_TRUE(Save_TM(Memory));
    }
    // The match stops before the accented letter, so only ASCII bytes are compared.
    ASSERT_TRUE(TestSupport::Read_Bytes(Built).contains("msgstr[1] \"%(count)d fichiers supprim"));
    const QString First_Only = Dir.filePath(QStringLiteral("first_only_tm.po"));
    // A memory holding only the first form of the plural message, as a plain msgstr.
    ASSERT_TRUE(TestSupport::Write_Bytes(
        First_Only, "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgctxt \"done.po:8\"\n"
                    "msgid \"%(count)d file was removed\"\nmsgstr \"%(count)d fichier supprimé\"\n"));

    const auto Double_Click = [] {
        QTest::mouseDClick(S()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           S()->CellRect(1, 1).center() - S()->viewport()->geometry().topLeft());
    };
    // The grid takes the focus and row 1, and Ctrl+Return goes to the window, as the keyboard
    // sends it.
    const auto Ctrl_Enter = [this] {
        S()->setFocus();
        S()->SetRow(1);
        QTest::keyClick(Form->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
    };
    const struct {
        const char *What;
        QString Memory;
        std::function<void()> Use;
        const char *Second_Form;
    } Cases[] = {
        {"double-click, every form kept", Built, Double_Click, "%(count)d fichiers supprimés"},
        {"Ctrl+Enter inserts, every form kept", Built, Ctrl_Enter, "%(count)d fichiers supprimés"},
        {"double-click, first form only", First_Only, Double_Click, ""},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.What);
        // Every case rewrites and reloads the catalog with both forms empty, so no case sees an
        // earlier case's insertion.
        const QString Path = Dir.filePath(QStringLiteral("todo.po"));
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, Plural_Catalog("", "")));
        Current_File = Path;
        Load_Catalog();
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Form->StatusBar1->Panel_Text(4), QStringLiteral("Source: Verified"));
        Activate_TM(C.Memory);
        ASSERT_TRUE(TM_Catalog);
        // Entry 2 is the plural message of Plural_Catalog.
        Select_Entry(2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !S()->Cells(1, 1).isEmpty(); }, 60000));
        C.Use();
        const TPoEntry &E = Po_List->Entry(2);
        EXPECT_EQ(Plural_Text(E, 0), QStringLiteral("%(count)d fichier supprimé"));
        EXPECT_EQ(Plural_Text(E, 1), QString::fromUtf8(C.Second_Form));
        // An empty expected second form means the candidate filled only the first.
        const bool Whole = *C.Second_Form != 0;
        // An empty form of a translated plural message is warned about under the translation.
        EXPECT_EQ(Form->txtItemError->isVisible(), !Whole);
        EXPECT_EQ(Form->txtItemError->Text().contains(QStringLiteral("Empty plural form")), !Whole);

        // Ctrl+S goes to the window with the main grid focused; the wait ends once the save has
        // cleared the modified mark.
        Form->g->setFocus();
        QTest::keyClick(Form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return Po_List && !Po_List->Modified; }, 60000));
        // msgfmt accepts the saved file only when both forms are filled, and the status bar gives
        // the same verdict.
        EXPECT_EQ(Msgfmt_Accepts(Path), Whole);
        const QString Verdict = Form->StatusBar1->Panel_Text(4);
        if (Whole) {
            EXPECT_EQ(Verdict, QStringLiteral("Source: Verified"));
        } else {
            EXPECT_TRUE(Verdict.startsWith(QStringLiteral("Source: ")) && Verdict.contains(QStringLiteral("error")))
                << Verdict.toStdString();
        }
    }
}

// File > Open, Save As and Update put another catalog in the window: the pane then shows the
// candidates of the entry now current, never those of the row it showed before.
TEST_F(Shown_Candidates, open_save_as_and_update_show_the_candidates_of_the_entry_now_current)
{
    Connect_Menu_Commands(Form.get());
    // The memory's translation of each message, as the pane shows it.
    const auto Candidate_Of = [](qint64 Entry) -> QString {
        if (!Po_List || Entry < 1 || Entry >= Po_List->Count())
            return {};
        const QString Source = MsgId_Text(Po_List->Entry(Entry));
        for (qint64 I = 1; I < TM_Catalog->Count(); ++I)
            if (MsgId_Text(TM_Catalog->Entry(I)) == Source)
                return Message_Display_Text(TM_Catalog->Entry(I).Msgstr);
        return {};
    };
    // A catalog of one untranslated "Quit", unlike the loaded catalog.
    const QString Other = Dir.filePath(QStringLiteral("other.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(
        Other, "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgid \"Quit\"\nmsgstr \"\"\n"));
    const QString Reference = Dir.filePath(QStringLiteral("reference.pot"));
    // An unchanged copy of the loaded catalog, used as the update's reference.
    ASSERT_TRUE(QFile::copy(Path, Reference));
    const struct {
        const char *Command;
        std::function<void()> Run;
    } Cases[] = {
        {"File > Open",
         [&] {
             // The file dialog of File > Open answers with the other catalog.
             uCommon::TOpen_File_Hook_Scope Pick([&](const QString &, const QString &, const QString &) { return Other; });
             Form->mnu_Open->trigger();
         }},
        {"Save As",
         [&] {
             TSave_File_Hook_Scope Pick(
                 [&](const QString &, const QString &, const QString &) { return Dir.filePath(QStringLiteral("saved.po")); });
             Form->mnu_Save_As->trigger();
         }},
        // The update window's Update, its options answered: the result is opened.
        {"Update",
         [&] {
             // The update reads the global reference and its comparison with the open catalog
             // before it starts.
             Merge_Reference = std::make_unique<TPoList>();
             Merge_Reference->FileName = Reference;
             ASSERT_TRUE(Merge_Reference->Load());
             Compare_Catalogs(*Po_List, *Merge_Reference);
             // The global points at the window for as long as the unique_ptr keeps it, and is
             // cleared before the window is destroyed.
             const std::unique_ptr<Tfrm_Update> Options_Window(frm_Update = new Tfrm_Update);
             // The modal options window is answered by clicking its Update button.
             uDialogs::TModal_Answer_Scope Answer([](QDialog *) { frm_Update->bt_Update->click(); });
             EXPECT_TRUE(Start_Update(nullptr));
             frm_Update = nullptr;
             Merge_Reference.reset();
         }},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Command);
        // Every command starts from the same catalog, reloaded.
        Load(QStringLiteral("mainwindow/commands/candidates.po"));
        // Selecting 3 then 2 leaves the pane showing entry 2's candidate, which starts with
        // "Pulse".
        Select_Entry(3);
        Select_Entry(2);
        ASSERT_TRUE(QTest::qWaitFor([] { return S()->Cells(1, 1).startsWith(QStringLiteral("Pulse")); }, 60000));
        const QString Before = Po_List->FileName;
        C.Run();
        ASSERT_TRUE(Po_List);
        // An unchanged file name would mean the command never replaced the catalog, so the
        // candidate check would prove nothing.
        ASSERT_NE(Po_List->FileName, Before) << "the command put no other catalog in the window";
        // The expected candidate is the one for whichever entry is current after the command.
        const QString Expected = Candidate_Of(Current_Index);
        EXPECT_TRUE(QTest::qWaitFor([&] { return S()->Cells(1, 1) == Expected; }, 10000))
            << "entry " << Current_Index << " shows \"" << S()->Cells(1, 1).toStdString() << "\" for \""
            << Expected.toStdString() << "\"";
    }
}
