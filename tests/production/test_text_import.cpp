// Delimited text import: the role guesses, and files of every delimiter and quoting read through
// the File > Import > Delimited Text command into the records and the PO file they become.
#include "foundation/ui/open_file_seam.h"
#include "foundation/ui/save_file_seam.h"
#include "mainwindow/window_fixture.h"

#include "controls/zel_grid.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/file_dialog.h"
#include "mainwindow/long_lived_windows.h"
#include "production/frm_import_text.h"
#include "production/text_import.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>

using namespace uText_Import;
using R = TColumn_Role;

TEST(Import_Roles, guesses_source_and_translation_from_the_first_line)
{
    struct TCase {
        const char *Name;
        QStringList First_Row;  // item 0 is the row number column
        bool Header_Before;
        std::vector<R> Roles;
        bool Header_After;
    };
    // The guess finds titles regardless of letter case and sets Has_Header. When it guesses from
    // plain data, it clears Has_Header. When nothing is long enough, Has_Header is left unchanged.
    // Fields as short as "ID" or "bc" are passed over. The first two longer fields become Source
    // and Translation, as in "no exact source title".
    const TCase Cases[] = {
        {"titles", {"", "Source", "Target", "Note"}, false, {R::None, R::Source, R::Translation, R::None}, true},
        {"plain pair", {"", "Open", "Ouvrir"}, true, {R::None, R::Source, R::Translation}, false},
        {"short first field", {"", "ID", "Text", "Texte"}, true, {R::None, R::None, R::Source, R::Translation}, false},
        {"no exact source title",
         {"", "Translation", "Source text"},
         true,
         {R::None, R::Source, R::Translation},
         false},
        {"title letter case", {"", "SOURCE", "my translation"}, false, {R::None, R::Source, R::Translation}, true},
        {"nothing long enough", {"", "a", "bc"}, true, {R::None, R::None, R::None}, true},
    };
    // Each case starts from its own Header_Before, which the guess may change.
    for (const TCase &C : Cases) {
        std::vector<R> Roles;
        bool Has_Header = C.Header_Before;
        Detect_Column_Roles(C.First_Row, Roles, Has_Header);
        EXPECT_EQ(Roles, C.Roles) << C.Name;
        EXPECT_EQ(Has_Header, C.Header_After) << C.Name;
    }
}

// A first line of eleven thousand fields: the guess reads a bounded number of them, and the roles
// it gives are those of the first columns.
TEST(Import_Roles, a_very_wide_first_line_is_read_only_as_far_as_the_guess_looks)
{
    // This overload reads each cell through the callback and is given the column count, 11001.
    // Read counts how many cells the guess actually asks for.
    int Read = 0;
    std::vector<R> Roles;
    bool Has_Header = false;
    Detect_Column_Roles(
        [&](int C) {
            ++Read;
            return C == 1 ? QStringLiteral("Source") : C == 2 ? QStringLiteral("Target") : QStringLiteral("x%1").arg(C);
        },
        11001, Roles, Has_Header);
    EXPECT_LE(Read, Max_Guessed_Columns);
    // The extra slot allows for column 0, the row number column.
    ASSERT_LE(Roles.size(), size_t(Max_Guessed_Columns) + 1);
    EXPECT_EQ(Roles[1], R::Source);
    EXPECT_EQ(Roles[2], R::Translation);
    EXPECT_TRUE(Has_Header);
}

TEST(Import_Roles, source_and_translation_belong_to_one_column_and_list_roles_gather)
{
    // Setting column 3 to Source takes Source away from column 1. A later Context on column 1 sits
    // beside the Context on column 4, so several columns can share a list role.
    std::vector<R> Roles{R::None, R::Source, R::Translation, R::None, R::None};
    Set_Column_Role(Roles, 3, R::Source);
    Set_Column_Role(Roles, 4, R::Context);
    Set_Column_Role(Roles, 1, R::Context);
    EXPECT_EQ(Roles, (std::vector<R>{R::None, R::Context, R::Translation, R::Source, R::Context}));

    const QStringList Row1{"", "ctx-a", "Traduire", "Translate", "ctx-b"};
    const QStringList Row2{"", "  ", "", " ", ""};  // blank only: not imported
    // value() gives an empty string for a column past the row's end. Every row other than 1 reads
    // as the blank Row2.
    const auto Cell = [&](int C, int Row) { return (Row == 1 ? Row1 : Row2).value(C); };
    // Only Row1 has anything that is not blank, so it gives the only record. The two Context
    // columns are collected in column order.
    const TTransArray Records = Collect_Import_Records(Cell, 5, 3, Roles, false);
    ASSERT_EQ(Records.size(), 1);
    EXPECT_EQ(Records[0].Source, QStringLiteral("Translate"));
    EXPECT_EQ(Records[0].Translation, QStringLiteral("Traduire"));
    EXPECT_EQ(Records[0].Context, (QStringList{"ctx-a", "ctx-b"}));
}

TEST(Import_Text_Check, refuses_bytes_that_are_not_text)
{
    // The good inputs are tab text, UTF-8 with its mark, a UTF-16 mark followed by two whole code
    // units, and a byte from a legacy code page.
    const QByteArray Good[] = {"Open\tOuvrir\r\n", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\tsummer\n",
                               QByteArray("\xFF\xFE"
                                          "O\0k\0",
                                          6),
                               "caf\xE9\tcoffee\n" /* a legacy code page */};
    // The bad inputs are a NUL with no UTF-16 mark, invalid UTF-8 after a UTF-8 mark, control
    // bytes, and a UTF-16 mark followed by an odd number of bytes. Invalid bytes pass without a
    // mark (the legacy case above) but fail after a UTF-8 mark.
    const QByteArray Bad[] = {QByteArray("Open\0Ouvrir", 11), "\xEF\xBB\xBFOpen\t\xFF\xFE\n", "\x01\x02\x03\x04",
                              QByteArray("\xFF\xFE"
                                         "O",
                                         3)};
    for (const QByteArray &Data : Good)
        EXPECT_TRUE(Is_Import_Text(Data)) << Data.toHex().constData();
    for (const QByteArray &Data : Bad)
        EXPECT_FALSE(Is_Import_Text(Data)) << Data.toHex().constData();
}

namespace {

// The hooks stand in for the open and save dialogs. Open_Answers is used up in order, and an empty
// queue gives an empty path. The save hook records the name the program suggested and returns
// Save_Answer.
struct Import_Window : Window_Fixture_Base {
    QStringList Open_Answers;
    QString Save_Answer;
    QString Save_Suggested;
    std::optional<uCommon::TOpen_File_Hook_Scope> Open_Hook;
    std::optional<TSave_File_Hook_Scope> Save_Hook;

    void SetUp() override
    {
        Window_Fixture_Base::SetUp();
        // Each test gets a new dialog. TearDown deletes it and sets the global pointer back to
        // null.
        frm_Import_Text = new Tfrm_Import_Text();
        Open_Hook.emplace([this](const QString &, const QString &, const QString &) {
            return Open_Answers.isEmpty() ? QString() : Open_Answers.takeFirst();
        });
        Save_Hook.emplace([this](const QString &, const QString &Suggested, const QString &) {
            Save_Suggested = Suggested;
            return Save_Answer;
        });
    }
    void TearDown() override
    {
        // The hooks are released before the dialog and the base fixture are torn down.
        Open_Hook.reset();
        Save_Hook.reset();
        delete frm_Import_Text;
        frm_Import_Text = nullptr;
        Window_Fixture_Base::TearDown();
    }
    static Tfrm_Import_Text *W() { return frm_Import_Text; }

    // Writes Bytes into the fixture's folder. A failed write is reported, but the path is still
    // returned.
    QString File(const QString &Name, const QByteArray &Bytes)
    {
        const QString Path = Dir.filePath(Name);
        EXPECT_TRUE(TestSupport::Write_Bytes(Path, Bytes));
        return Path;
    }
    // File > Import > Delimited Text, choosing Path in the open dialog.
    void Open_By_Command(const QString &Path)
    {
        // The answer is queued before the menu command, so the open hook returns Path.
        Open_Answers = {Path};
        Form->mnu_Import_Delimited_Text->trigger();
        // A failed ASSERT here ends only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(W()));
    }
    // Types a delimiter into the combo box and presses Enter, through the window.
    void Type_Delimiter(const QString &Text)
    {
        W()->cmb_Delimiter->setFocus();
        QWindow *Win = W()->windowHandle();
        // Ctrl+A then Delete empties the edit field. Each character goes through toLatin1. Named
        // choices such as "Semicolon" or "Tab" are typed out letter by letter and committed with
        // Enter.
        QTest::keyClick(Win, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Win, Qt::Key_Delete);
        for (const QChar Ch : Text)
            QTest::keyClick(Win, Ch.toLatin1());
        QTest::keyClick(Win, Qt::Key_Return);
    }
    // Right-clicks the role cell of a column and picks the menu item at Item (0 = "Source").
    void Choose_Role(int Column, int Item)
    {
        TZelGrid *G = W()->g;
        QWidget *Header = G->horizontalHeader()->viewport();
        // Row 0 of the grid holds the roles. Its cell centre is mapped into the horizontal
        // header's viewport, and the right-click is made there.
        const QPoint P = Header->mapFrom(G, G->CellRect(Column, 0).center());
        QTest::mouseClick(Header, Qt::RightButton, {}, P);
        ASSERT_TRUE(QTest::qWaitFor([&] { return W()->pop_Fields->isVisible(); }, 60000));
        QWindow *Menu = W()->pop_Fields->windowHandle();
        // The loop presses Down Item + 1 times. After the mouse opens the menu, no item is active
        // yet, so the first Down reaches item 0.
        for (int I = 0; I <= Item; ++I)
            QTest::keyClick(Menu, Qt::Key_Down);
        QTest::keyClick(Menu, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !W()->pop_Fields->isVisible(); }, 60000));
    }
    QString Role_Row() const
    {
        QStringList Cells;
        // Column 0, the row number column, is skipped. A column with no role shows as an empty
        // field between the bars.
        for (int C = 1; C < W()->g->ColCount(); ++C)
            Cells << W()->g->Cells(C, 0);
        return Cells.join(u'|');
    }
};

// UTF-16 LE with its byte-order mark.
QByteArray Utf16(const QString &Text)
{
    // The code units are copied two bytes each, as they lie in memory, after the FF FE mark.
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(Text.utf16()), Text.size() * 2);
}

// One expected record. Only its source and translation are compared.
struct TRecord {
    QString Source, Translation;
};

}  // namespace

TEST_F(Import_Window, every_delimiter_and_quoting_gives_exactly_the_expected_rows)
{
    struct TCase {
        const char *Name;
        const char *File;
        QByteArray Bytes;
        QString Delimiter;  // typed before the file is opened ("" keeps Tab)
        bool Has_Header;
        QList<TRecord> Records;
    };
    // A .csv file is split at commas whatever is chosen. The "equals sign" case shows that a third
    // field is dropped. A quoted "\n" comes back as "\r\n". Lines that are blank or hold only
    // delimiters give no record, but a line that starts with the delimiter still does. In "empty
    // fields", the empty second column is passed over, so columns 1 and 3 become the pair.
    const QList<TCase> Cases = {
        {"tab with titles",
         "tab.txt",
         "Source\tTarget\tNote\nOpen\tOuvrir\tmenu\nSave\tEnregistrer\t\n",
         "",
         true,
         {{"Open", "Ouvrir"}, {"Save", "Enregistrer"}}},
        {"semicolon, a line starting with the delimiter",
         "semi.txt",
         "Close;Fermer\n;vide\nQuit;Quitter\n",
         "Semicolon",
         false,
         {{"Close", "Fermer"}, {"", "vide"}, {"Quit", "Quitter"}}},
        {"csv splits at commas whatever is chosen",
         "data.csv",
         "\"Hello, world\",\"Bonjour, monde\"\r\n\"Say \"\"hi\"\"\",\"Dis \"\"salut\"\"\"\r\n\"Two\r\nlines\",Deux\r\n",
         "Semicolon",
         false,
         {{"Hello, world", "Bonjour, monde"}, {"Say \"hi\"", "Dis \"salut\""}, {"Two\r\nlines", "Deux"}}},
        {"comma in a text file",
         "comma.txt",
         "Print,Imprimer\n\"Yes, go\",\"Oui, vas-y\"\n",
         "Comma",
         false,
         {{"Print", "Imprimer"}, {"Yes, go", "Oui, vas-y"}}},
        {"vertical bar",
         "bar.txt",
         "File|Fichier\n\"a|b\"|\"c|d\"\n",
         "|",
         false,
         {{"File", "Fichier"}, {"a|b", "c|d"}}},
        {"equals sign",
         "eq.txt",
         "Cancel=Annuler\nHelp=Aide=more\n",
         "=",
         false,
         {{"Cancel", "Annuler"}, {"Help", "Aide"}}},
        {"typed delimiter",
         "hash.txt",
         "Delete#Supprimer\nUndo#Annuler\n",
         "#",
         false,
         {{"Delete", "Supprimer"}, {"Undo", "Annuler"}}},
        {"quoted tab, quote and line break",
         "quoted.txt",
         "Word\tMots\n\"Tab\there\"\t\"Line one\nLine \"\"two\"\"\"\n",
         "",
         false,
         {{"Word", "Mots"}, {"Tab\there", "Line one\r\nLine \"two\""}}},
        {"UTF-8 byte-order mark",
         "bom.txt",
         "\xEF\xBB\xBF\xC3\x89t\xC3\xA9 chaud\tHot summer\n",
         "",
         false,
         {{QString::fromUtf8("\xC3\x89t\xC3\xA9 chaud"), "Hot summer"}}},
        {"UTF-16 with its mark and CR LF",
         "utf16.txt",
         Utf16(QStringLiteral(u"Gro\u00DF\tLarge\r\nKlein\tSmall\r\n")),
         "",
         false,
         {{QString::fromUtf8("Gro\xC3\x9F"), "Large"}, {"Klein", "Small"}}},
        {"CR line ends",
         "cr.txt",
         "Back\tRetour\rNext\tSuivant\r",
         "",
         false,
         {{"Back", "Retour"}, {"Next", "Suivant"}}},
        {"empty fields and blank lines",
         "empty.txt",
         "Open\t\tnote\n\n\t\t\nEdit\t\tmodifier\n",
         "",
         false,
         {{"Open", "note"}, {"Edit", "modifier"}}},
        {"ragged rows",
         "ragged.txt",
         "Open\tOuvrir\textra\nClose\nQuit\tQuitter\n",
         "",
         false,
         {{"Open", "Ouvrir"}, {"Close", ""}, {"Quit", "Quitter"}}},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString Path = File(QLatin1String(C.File), C.Bytes);
        frm_Import_Text->show();
        // The delimiter is typed while no file is loaded. The grid stays null, so nothing is read
        // yet.
        Type_Delimiter(C.Delimiter.isEmpty() ? QStringLiteral("Tab") : C.Delimiter);
        EXPECT_EQ(W()->g, nullptr);  // no file yet: the delimiter loads nothing
        Open_By_Command(Path);
        ASSERT_NE(W()->g, nullptr);
        // The header box shows the guess made from the first line. Only "tab with titles" skips
        // its title row as a record.
        EXPECT_EQ(W()->chk_Has_Header->isChecked(), C.Has_Header);
        const TTransArray Got = W()->Collect_Import_Records();
        ASSERT_EQ(Got.size(), C.Records.size());
        for (qsizetype I = 0; I < Got.size(); ++I) {
            EXPECT_EQ(Got[I].Source, C.Records[I].Source) << I;
            EXPECT_EQ(Got[I].Translation, C.Records[I].Translation) << I;
        }
        // Closing drops the grid and disables Import, so the next case starts with no file loaded.
        W()->close();
        EXPECT_EQ(W()->g, nullptr);
        EXPECT_FALSE(W()->bt_Import->isEnabled());
    }
}

TEST_F(Import_Window, roles_chosen_by_hand_are_written_and_the_po_file_opens)
{
    // "Open" appears twice, with different translations and comments, so the import has to tell
    // the two entries apart.
    const QString Path = File(QStringLiteral("menu.txt"), "Open\tOuvrir\tFile menu\tmain.c:10\n"
                                                          "Save\tEnregistrer\tFile menu\tmain.c:20\n"
                                                          "Open\tOuvrir encore\tToolbar\tbar.c:5\n");
    Open_By_Command(Path);
    EXPECT_TRUE(W()->isVisible());
    // The guess sets only Source and Translation. The last two columns have no role.
    EXPECT_EQ(Role_Row(), QStringLiteral("Source|Translation||"));
    Choose_Role(3, 4);  // "Source Comment"
    Choose_Role(4, 3);  // "Reference"
    EXPECT_EQ(Role_Row(), QStringLiteral("Source|Translation|Source Comment|Reference"));

    Save_Answer = Dir.filePath(QStringLiteral("menu.po"));
    Answer = uMsgBox::IDYES;  // open the imported file
    QTest::mouseClick(W()->bt_Import, Qt::LeftButton);
    EXPECT_EQ(Save_Suggested, Save_Answer);  // the .po beside the text file
    ASSERT_TRUE(Asked.last().startsWith(QStringLiteral("Import completed.")));
    EXPECT_EQ(Current_File, Save_Answer);
    ASSERT_TRUE(Po_List);
    // The three imported lines read back as four entries.
    ASSERT_EQ(Po_List->Count(), 4);

    // msgfmt -c checks the written catalog and discards its output. It must be on PATH. Its error
    // output is printed if it fails.
    QProcess Msgfmt;
    Msgfmt.start(QStringLiteral("msgfmt"),
                 {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), Save_Answer});
    ASSERT_TRUE(Msgfmt.waitForFinished(30000));
    EXPECT_EQ(Msgfmt.exitCode(), 0) << Msgfmt.readAllStandardError().constData();
    const QString Po = QString::fromUtf8(TestSupport::Read_Bytes(Save_Answer));
    // The extracted comment and the reference come before msgid, and lines end with CR LF.
    EXPECT_TRUE(Po.contains(QStringLiteral("#. File menu\r\n#: main.c:10\r\nmsgid \"Open\"\r\nmsgstr \"Ouvrir\"")));
    // The two records with the source "Open" are written with a msgctxt, so msgfmt -c accepts the
    // catalog.
    EXPECT_TRUE(Po.contains(QStringLiteral("msgctxt \"duplicate :1-3\"")));
}

// A column's role is chosen with the keyboard too: the menu key in a cell of the column (or
// Shift+F10) opens the roles' menu at the column's title, and its item goes to that column.
TEST_F(Import_Window, the_menu_key_in_a_column_opens_its_roles_menu)
{
    const QString Path = File(QStringLiteral("keys.txt"), "Open\tOuvrir\tFile menu\tmain.c:10\n"
                                                          "Save\tEnregistrer\tFile menu\tmain.c:20\n");
    Open_By_Command(Path);
    W()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    ASSERT_EQ(Role_Row(), QStringLiteral("Source|Translation||"));
    QWindow *Win = W()->windowHandle();
    TZelGrid *G = W()->g;
    // The menu key, as the X server's platform hands it to the window, and Shift+F10 typed.
    const auto Menu_Key = [Win] {
        QContextMenuEvent Key(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        QApplication::sendEvent(Win, &Key);
    };
    const auto Shift_F10 = [Win] { QTest::keyClick(Win, Qt::Key_F10, Qt::ShiftModifier); };
    const struct {
        int Column;
        std::function<void()> Press;
        int Item;
    } Cases[] = {{3, Menu_Key, 4}, {4, Shift_F10, 3}};
    for (const auto &Case : Cases) {
        // The focused cell is in row 1 of the column, below the role row.
        G->setFocus();
        G->SetCol(Case.Column);
        G->SetRow(1);
        Case.Press();
        ASSERT_TRUE(QTest::qWaitFor([&] { return W()->pop_Fields->isVisible(); }, 5000))
            << "no roles' menu for column " << Case.Column;
        const QRect Title = G->CellRect(Case.Column, 0);
        // The title rect, in global coordinates, is widened by two pixels and extended down by
        // another title height. The menu's top-left corner has to fall inside it.
        EXPECT_TRUE(QRect(G->mapToGlobal(Title.topLeft()), Title.size())
                        .adjusted(-2, -2, 2, Title.height() + 2)
                        .contains(W()->pop_Fields->pos()))
            << "the menu stands away from the column's title";
        // Opened by the keys, the menu stands on its first item.
        ASSERT_EQ(W()->pop_Fields->activeAction(), W()->pop_Fields->actions().value(0));
        QWindow *Menu = W()->pop_Fields->windowHandle();
        // Here the loop presses Down only Item times, because the menu opened by keys already
        // stands on item 0. The mouse helper above needs Item + 1.
        for (int I = 0; I < Case.Item; ++I)
            QTest::keyClick(Menu, Qt::Key_Down);
        QTest::keyClick(Menu, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !W()->pop_Fields->isVisible(); }, 5000));
    }
    EXPECT_EQ(Role_Row(), QStringLiteral("Source|Translation|Source Comment|Reference"));
}

TEST_F(Import_Window, the_command_reads_with_its_dots_and_the_loaded_grid_fills_the_dialog_below_its_controls)
{
    EXPECT_EQ(Form->mnu_Import_Delimited_Text->text(), QStringLiteral("Delimited Text .."));
    Open_By_Command(File(QStringLiteral("two.txt"), "Open\tOuvrir\nClose\tFermer\n"));
    ASSERT_TRUE(W()->g);
    const QRect Grid = W()->g->geometry();
    // The grid starts below the label and reaches to within 20 pixels of the dialog's bottom edge.
    EXPECT_GT(Grid.top(), W()->lbl_Click->geometry().bottom());
    // No empty band between the grid and the dialog's bottom edge.
    EXPECT_GE(Grid.bottom(), W()->height() - 20) << Grid.bottom() << " of " << W()->height();
}

TEST_F(Import_Window, a_new_delimiter_reloads_and_guesses_again_and_no_source_writes_nothing)
{
    const QString Path = File(QStringLiteral("semi.txt"), "Open;Ouvrir\nClose;Fermer\n");
    Open_By_Command(Path);
    // The default delimiter is Tab, so a file separated by semicolons gives one data column beside
    // the row number column.
    EXPECT_EQ(W()->g->ColCount(), 2);  // one column: read at tabs
    // With the role set to "None", no column is Source, and Import refuses with a message before
    // the save file is written.
    Choose_Role(1, 6);                 // "None"
    EXPECT_FALSE(W()->Has_Source_Column());

    Save_Answer = Dir.filePath(QStringLiteral("never.po"));
    QTest::mouseClick(W()->bt_Import, Qt::LeftButton);
    EXPECT_EQ(Asked.last(), QStringLiteral("Source column is not defined."));
    EXPECT_FALSE(QFile::exists(Save_Answer));

    // Down in the combo box chooses the next delimiter, "Semicolon".
    W()->cmb_Delimiter->setFocus();
    // Choosing a new delimiter reloads the file at once. The roles are guessed again, and the
    // "None" chosen by hand is replaced.
    QTest::keyClick(W()->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(W()->cmb_Delimiter->currentText(), QStringLiteral("Semicolon"));
    EXPECT_EQ(W()->g->ColCount(), 3);
    EXPECT_EQ(Role_Row(), QStringLiteral("Source|Translation"));
}

TEST_F(Import_Window, a_file_that_is_not_text_is_refused_before_anything_is_shown)
{
    // The bytes include NULs, so Is_Import_Text refuses them. No grid is built, no file is kept,
    // and Import stays disabled.
    const QString Path = File(QStringLiteral("image.txt"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    Open_By_Command(Path);
    ASSERT_FALSE(Asked.isEmpty());
    EXPECT_TRUE(Asked.last().startsWith(QStringLiteral("The file is not a text file:|")));
    EXPECT_EQ(W()->g, nullptr);
    EXPECT_TRUE(W()->Import_File().isEmpty());
    EXPECT_FALSE(W()->bt_Import->isEnabled());
}

// The import never writes over the open catalog's own file, however its name is spelled: it says so
// and the catalog and its file stay as they were.
TEST_F(Import_Window, an_import_onto_the_open_catalogs_own_file_is_refused)
{
    const QString Catalog = Load(QStringLiteral("mainwindow/edit/basic.po"));
    const QByteArray Before = TestSupport::Read_Bytes(Catalog);
    const QString Link = Dir.filePath(QStringLiteral("link.po"));
    // The link is a third spelling of the catalog's path. The "/./" case below matches only if
    // Load placed the catalog at Dir/catalog.po.
    ASSERT_TRUE(QFile::link(Catalog, Link));
    Open_By_Command(File(QStringLiteral("menu.txt"), "Open\tOuvrir\nSave\tEnregistrer\n"));
    const struct Case {
        const char *What;
        QString Target;
    } Cases[] = {
        {"its name", Catalog},
        {"its name through a dot folder", Dir.path() + QStringLiteral("/./catalog.po")},
        {"a link to it", Link},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Asked.clear();
        Save_Answer = C.Target;
        QTest::mouseClick(W()->bt_Import, Qt::LeftButton);
        // Exactly one message: the refusal comes before anything else is asked, and the catalog's
        // bytes and Current_File stay as they were.
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked.first().startsWith(QStringLiteral("An export can not replace the open catalog's file.|")))
            << Asked.first().toStdString();
        EXPECT_EQ(TestSupport::Read_Bytes(Catalog), Before);
        EXPECT_EQ(Current_File, Catalog);
    }
    // Another name is written as before.
    Asked.clear();
    // No declines opening the imported file. The new catalog is still written.
    Answer = uMsgBox::IDNO;
    Save_Answer = Dir.filePath(QStringLiteral("menu.po"));
    QTest::mouseClick(W()->bt_Import, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(Save_Answer));
    EXPECT_TRUE(Asked.last().startsWith(QStringLiteral("Import completed.")));
}

// A .csv file is split at commas whatever is chosen, and the delimiter box says so; the choice comes
// back for the next file that is not one.
TEST_F(Import_Window, the_delimiter_box_shows_the_comma_a_csv_file_is_split_at)
{
    Open_By_Command(File(QStringLiteral("data.csv"), "Open,Ouvrir\nSave,Enregistrer\n"));
    // Three columns, the row number and two fields, show the file was split at the comma. The box
    // is disabled while the choice cannot apply.
    ASSERT_EQ(W()->g->ColCount(), 3);
    EXPECT_EQ(W()->cmb_Delimiter->currentText(), QStringLiteral("Comma"));
    EXPECT_FALSE(W()->cmb_Delimiter->isEnabled()) << "a choice that would not apply";

    // Another file is opened through the dialog's own Open button. For a .txt file, the box
    // returns to Tab and is enabled again, and the file is split at tabs.
    Open_Answers = {File(QStringLiteral("tab.txt"), "Open\tOuvrir\n")};
    QTest::mouseClick(W()->bt_Open, Qt::LeftButton);
    EXPECT_EQ(W()->cmb_Delimiter->currentText(), QStringLiteral("Tab"));
    EXPECT_TRUE(W()->cmb_Delimiter->isEnabled());
    EXPECT_EQ(W()->g->ColCount(), 3);
}
