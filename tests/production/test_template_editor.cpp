// The template editor and the escape characters dialog, opened by Tools > Template Editor on a
// loaded catalog: choosing a template, the coloured preview, Generate and Save, New Template, the
// save question on closing, and escape pairs typed into the grid.
#include "foundation/ui/save_file_seam.h"
#include "mainwindow/window_fixture.h"

#include "controls/zel_grid.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/ui/file_dialog.h"
#include "mainwindow/long_lived_windows.h"
#include "production/array_file.h"
#include "production/frm_array_generate.h"
#include "production/frm_escape_manage.h"

#include <QDir>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QToolButton>

#include <deque>
#include <functional>
#include <optional>

namespace {

struct Template_Editor_Window : Window_Fixture_Base {
    QString Save_Answer;
    std::optional<TSave_File_Hook_Scope> Save_Hook;
    void SetUp() override
    {
        Window_Fixture_Base::SetUp();
        frm_Array_Generate = new Tfrm_Array_Generate();
        frm_Escape_Manage = new Tfrm_Escape_Manage();
        QDir(Templates_Folder()).removeRecursively();
        QDir().mkpath(Templates_Folder());
        for (const char *Name : {"json.tml", "tabs.tml"})
            QFile::copy(TestSupport::Data_Path(QStringLiteral("templates/") + QLatin1String(Name)),
                        Templates_Folder() + QLatin1String(Name));
        Current_Template = TExpressTemplate();
        Load(QStringLiteral("templates/export.po"), QStringLiteral("export.po"));
        Save_Hook.emplace([this](const QString &, const QString &, const QString &) { return Save_Answer; });
    }
    void TearDown() override
    {
        Save_Hook.reset();
        Current_Template = TExpressTemplate();
        delete frm_Escape_Manage;
        frm_Escape_Manage = nullptr;
        delete frm_Array_Generate;
        frm_Array_Generate = nullptr;
        Window_Fixture_Base::TearDown();
    }
    static Tfrm_Array_Generate *W() { return frm_Array_Generate; }
    void Open_Editor()
    {
        Form->mnu_Template_Editor->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(W()));
    }
    static void Click_Row(int Row)
    {
        QListWidget *L = W()->lst_Templates;
        QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, L->visualItemRect(L->item(Row)).center());
    }
    // Opens the template menu from its button and picks the item at Index by keys.
    static void Template_Menu(int Downs)
    {
        QTest::mouseClick(W()->bt_Menu, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return W()->pop_Templates->isVisible(); }, 60000));
        for (int I = 0; I < Downs; ++I)
            QTest::keyClick(W()->pop_Templates->windowHandle(), Qt::Key_Down);
        QTest::keyClick(W()->pop_Templates->windowHandle(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !W()->pop_Templates->isVisible(); }, 60000));
    }
    static QStringList Rows()
    {
        QStringList R;
        for (int I = 0; I < W()->lst_Templates->count(); ++I)
            R << W()->lst_Templates->item(I)->text();
        return R;
    }
};

}  // namespace

TEST_F(Template_Editor_Window, a_chosen_template_previews_coloured_values_and_generates_its_file)
{
    Open_Editor();
    EXPECT_EQ(Rows(), (QStringList{"  json.tml", "  tabs.tml"}));
    EXPECT_EQ(W()->lst_Templates->currentRow(), -1);
    Click_Row(0);
    EXPECT_EQ(W()->txt_Template->text(), QStringLiteral("JSON object"));
    EXPECT_EQ(W()->txt_Extension->text(), QStringLiteral("json"));
    EXPECT_FALSE(Current_Template.Modified);
    const QString Preview = W()->txt_Code->Text();
    EXPECT_TRUE(Preview.startsWith(QStringLiteral("{\r\n  \"1\": {\"source\": \"Say \\\"hi\\\"\"")))
        << Preview.toStdString();
    bool Source_Coloured = false;
    for (const QTextEdit::ExtraSelection &S : W()->txt_Code->Highlights())
        Source_Coloured = Source_Coloured || S.cursor.selectedText() == QStringLiteral("Name\\tValue");
    EXPECT_TRUE(Source_Coloured);

    Save_Answer = Dir.filePath(QStringLiteral("out.json"));
    QTest::mouseClick(W()->bt_Generate, Qt::LeftButton);
    EXPECT_EQ(TestSupport::Read_Bytes(Save_Answer),
              TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("templates/expected_json.json"))));
}

// The keyboard chooses a template as the mouse does: the arrows go to its row, Enter opens it.
TEST_F(Template_Editor_Window, enter_on_a_row_of_the_list_opens_its_template)
{
    Open_Editor();
    W()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    W()->lst_Templates->setFocus();
    QTest::keyClick(W()->windowHandle(), Qt::Key_Down);
    QTest::keyClick(W()->windowHandle(), Qt::Key_Down);
    ASSERT_EQ(W()->lst_Templates->currentRow(), 1);
    QTest::keyClick(W()->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(W()->txt_Extension->text(), QStringLiteral("txt"));
    EXPECT_EQ(Current_Template.ItemIndex, 1);
    EXPECT_FALSE(Current_Template.Modified);
}

TEST_F(Template_Editor_Window, the_preview_stops_at_entry_fifty_and_says_when_no_catalog_is_open)
{
    for (int I = 0; I < 60; ++I) {
        TPoEntry E;
        E.Msgid.Value = QStringLiteral("\"m%1\"").arg(I);
        E.Msgstr.Value = QStringLiteral("\"\"");
        Po_List->Append_Raw(E);
    }
    Open_Editor();
    Click_Row(1);
    // Start block, the 49 live messages of the first 50 entries (entry 8 is obsolete), end block.
    EXPECT_EQ(W()->txt_Code->Text().split(QStringLiteral("\r\n")).size(), 1 + 49 + 1);
    Po_List.reset();
    QTest::mouseClick(W()->bt_Refresh, Qt::LeftButton);
    EXPECT_EQ(W()->txt_Code->Text(), QStringLiteral("   No Active Catalog"));
}

TEST_F(Template_Editor_Window, new_template_is_written_at_once_and_bad_or_taken_names_are_checked)
{
    Open_Editor();
    QString Name_Answer = QStringLiteral("list");
    QStringList Buttons;
    uDialogs::TModal_Answer_Scope Names([&](QDialog *D) {
        auto *Input = qobject_cast<QInputDialog *>(D);
        ASSERT_TRUE(Input);
        Buttons.clear();
        for (QPushButton *B : Input->findChildren<QPushButton *>())
            Buttons << B->text();
        Input->setTextValue(Name_Answer);
        Input->accept();
    });
    Template_Menu(1);  // "New Template.."
    // Qt's own box says OK and Cancel with their keys, as every box of the program does.
    Buttons.sort();
    EXPECT_EQ(Buttons, QStringList({QStringLiteral("&Cancel"), QStringLiteral("&Ok")}));
    const QString File = Templates_Folder() + QStringLiteral("list.tml");
    ASSERT_TRUE(QFile::exists(File));
    EXPECT_EQ(Rows().last(), QStringLiteral("  list.tml"));
    EXPECT_EQ(W()->lst_Templates->currentRow(), 2);
    QString Text;
    ASSERT_TRUE(Read_Template_Text(File, Text));
    Parse_Template(Text);
    EXPECT_EQ(Current_Template.Loop_Block, QStringLiteral("%counter%\t%source%\t%translation%"));
    EXPECT_EQ(W()->txt_Code->Text().section(QStringLiteral("\r\n"), 1, 1),
              QStringLiteral("1\tSay \\\"hi\\\"\t") +
                  QString::fromUtf8("\xd9\x82\xd9\x84 \\\"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7\\\""));

    // The same name again: asked before the file is replaced; No keeps it.
    TestSupport::Write_Bytes(File, "kept");
    Answer = uMsgBox::IDNO;
    Template_Menu(1);
    EXPECT_TRUE(Asked.last().startsWith(QStringLiteral("The file already exists. Replace it?|")));
    EXPECT_EQ(TestSupport::Read_Bytes(File), QByteArray("kept"));

    Name_Answer = QStringLiteral("../outside");
    Template_Menu(1);
    EXPECT_TRUE(Asked.last().startsWith(QStringLiteral("Invalid template name.|")));
    EXPECT_FALSE(QFile::exists(Foundation::Get_App_Path() + QStringLiteral("outside.tml")));
}

TEST_F(Template_Editor_Window, closing_a_changed_template_asks_and_cancel_keeps_the_window)
{
    Open_Editor();
    Click_Row(1);
    W()->txt_Extension->setFocus();
    QTest::keyClick(W()->windowHandle(), Qt::Key_End);
    QTest::keyClick(W()->windowHandle(), Qt::Key_S);
    EXPECT_TRUE(Current_Template.Modified);
    EXPECT_EQ(Current_Template.Extension, QStringLiteral("txts"));

    Answer = uMsgBox::IDCANCEL;
    QTest::keyClick(W()->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(W()->isVisible());
    Answer = uMsgBox::IDYES;  // Save
    QTest::keyClick(W()->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W()->isVisible(); }, 60000));
    QString Text;
    ASSERT_TRUE(Read_Template_Text(Templates_Folder() + QStringLiteral("tabs.tml"), Text));
    EXPECT_EQ(Text.section(QStringLiteral("\r\n"), 1, 1), QStringLiteral("Extension: txts"));
}

// A template another program changed since the editor read it is never written over unseen: every
// save asks, as the catalog's does, whether to reload it, overwrite it or cancel. Cancel keeps the
// user's change in the window and the other program's in the file, and the next save asks again;
// Overwrite writes the user's; Reload shows the file as it is and writes nothing.
TEST_F(Template_Editor_Window, every_save_over_a_template_changed_since_it_was_read_asks_first)
{
    Open_Editor();
    const QString File = Templates_Folder() + QStringLiteral("tabs.tml");
    // The user types an "s" after the extension the file holds (Was); another program then writes
    // the file with an extension of its own.
    const auto Change_And_Theirs = [&](const QByteArray &Was) {
        Click_Row(1);
        W()->txt_Extension->setFocus();
        QTest::keyClick(W()->windowHandle(), Qt::Key_End);
        QTest::keyClick(W()->windowHandle(), Qt::Key_S);
        EXPECT_TRUE(Current_Template.Modified);
        const QByteArray Theirs =
            TestSupport::Read_Bytes(File).replace("Extension: " + Was + '\r', "Extension: theirs\r");
        EXPECT_TRUE(TestSupport::Write_Bytes(File, Theirs));
        return Theirs;
    };
    const auto Asked_About_The_Change = [&](const QString &Text) {
        return Text.contains(QStringLiteral("changed by another program since it was read")) &&
               Text.contains(QStringLiteral("Do you want to reload it?")) && Text.contains(File);
    };
    const QByteArray Theirs = Change_And_Theirs("txt");
    struct TSave {
        const char *How;
        std::function<void()> Save;
        std::deque<int> Answers;  // the last one Cancel, to the question about the change
    };
    const TSave Saves[] = {
        {"Save Template", [] { Template_Menu(2); }, {uMsgBox::IDCANCEL}},
        {"the close's Save",
         [] { QTest::keyClick(W()->windowHandle(), Qt::Key_Escape); },
         {uMsgBox::IDYES, uMsgBox::IDCANCEL}},
        {"Save Template again", [] { Template_Menu(2); }, {uMsgBox::IDCANCEL}},
    };
    for (const TSave &S : Saves) {
        SCOPED_TRACE(S.How);
        Asked.clear();
        Answers = S.Answers;
        S.Save();
        ASSERT_FALSE(Asked.isEmpty());
        EXPECT_TRUE(Asked_About_The_Change(Asked.last())) << Asked.last().toStdString();
        EXPECT_TRUE(W()->isVisible());
        EXPECT_TRUE(Current_Template.Modified);
        EXPECT_EQ(W()->txt_Extension->text(), QStringLiteral("txts"));
        EXPECT_EQ(TestSupport::Read_Bytes(File), Theirs);
    }
    Answers = {uMsgBox::IDNO};  // Overwrite
    Template_Menu(2);
    EXPECT_TRUE(Answers.empty());
    QString Text;
    ASSERT_TRUE(Read_Template_Text(File, Text));
    EXPECT_EQ(Text.section(QStringLiteral("\r\n"), 1, 1), QStringLiteral("Extension: txts"));
    EXPECT_FALSE(Current_Template.Modified);

    // Reload: the editor shows the other program's template and writes nothing.
    const QByteArray Again = Change_And_Theirs("txts");
    Answers = {uMsgBox::IDYES};  // Reload
    Template_Menu(2);
    EXPECT_TRUE(Answers.empty());
    EXPECT_TRUE(Asked_About_The_Change(Asked.last())) << Asked.last().toStdString();
    EXPECT_TRUE(Asked.last().contains(QStringLiteral("Reloading drops the changes typed into the template")))
        << "the question says what Reload lets go of";
    EXPECT_EQ(TestSupport::Read_Bytes(File), Again);
    EXPECT_EQ(W()->txt_Extension->text(), QStringLiteral("theirs"));
    EXPECT_FALSE(Current_Template.Modified);
    Asked.clear();
    QTest::keyClick(W()->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W()->isVisible(); }, 60000));
    EXPECT_TRUE(Asked.isEmpty()) << "nothing left to save";
}

TEST_F(Template_Editor_Window, an_escape_pair_typed_into_the_grid_works_once_ticked)
{
    Open_Editor();
    Click_Row(1);
    QTest::mouseClick(W()->bt_Show_Escape, Qt::LeftButton);
    Tfrm_Escape_Manage *E = frm_Escape_Manage;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(E));
    ASSERT_EQ(E->g->RowCount(), 2);  // one empty row to type into
    E->activateWindow();
    E->g->setFocus();
    E->g->SetCol(1);
    E->g->SetRow(1);
    QWindow *Win = E->windowHandle();
    QTest::keyClick(Win, '|');
    QTest::keyClick(Win, Qt::Key_Return);
    QTest::keyClick(Win, Qt::Key_Tab);
    for (const char Ch : {'#', '9'})
        QTest::keyClick(Win, Ch);
    QTest::keyClick(Win, Qt::Key_Return);
    ASSERT_EQ(Current_Template.Escapes.size(), 1);
    EXPECT_EQ(Current_Template.Escapes[0], (TEscape_Character{"|", "#9", false}));

    E->txt1->setFocus();
    for (const char Ch : {'a', '|', 'b'})
        QTest::keyClick(Win, Ch);
    EXPECT_EQ(E->txt2->Text(), QStringLiteral("a|b"));  // not ticked yet
    const QRect Cell = E->g->CellRect(3, 1);
    QTest::mouseClick(E->g->viewport(), Qt::LeftButton, {}, E->g->viewport()->mapFrom(E->g, Cell.center()));
    EXPECT_TRUE(Current_Template.Escapes[0].Enabled);
    EXPECT_EQ(E->txt2->Text(), QStringLiteral("a\tb"));
    EXPECT_TRUE(Current_Template.Modified);
}

// In Arabic the escape grid mirrors with the window around it: the row numbers at the right, the
// characters column next to them, the Enabled column at the left; a click on a drawn tick box
// still ticks its pair.
TEST_F(Template_Editor_Window, in_arabic_the_escape_grid_mirrors_and_its_tick_boxes_still_answer_clicks)
{
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    Open_Editor();
    Current_Template.Escapes = {{QStringLiteral("|"), QStringLiteral("#9"), false}};
    QTest::mouseClick(W()->bt_Show_Escape, Qt::LeftButton);
    Tfrm_Escape_Manage *E = frm_Escape_Manage;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(E));
    ASSERT_TRUE(E->isRightToLeft());
    ASSERT_EQ(E->g->Cells(1, 1), QStringLiteral("|"));
    const QRect Number = E->g->CellRect(0, 1), Characters = E->g->CellRect(1, 1), Enabled = E->g->CellRect(3, 1);
    EXPECT_GT(Number.left(), Characters.right());
    EXPECT_GT(Characters.left(), Enabled.right());

    E->txt1->setFocus();
    for (const char Ch : {'a', '|', 'b'})
        QTest::keyClick(E->windowHandle(), Ch);
    QTest::mouseClick(E->g->viewport(), Qt::LeftButton, {}, E->g->viewport()->mapFrom(E->g, Enabled.center()));
    EXPECT_TRUE(Current_Template.Escapes[0].Enabled);
    EXPECT_EQ(E->txt2->Text(), QStringLiteral("a\tb"));
    uLocal::Reset_Local();
}

TEST_F(Template_Editor_Window, the_editor_first_stands_at_the_screen_corner_and_its_escape_dialog_stays_below_its_boxes)
{
    W()->resize(600, 400);  // room to stand at the corner on the test screen
    Open_Editor();
    const QRect Area = Form->screen()->availableGeometry();
    EXPECT_EQ(W()->pos(), Area.topLeft() + QPoint(20, 10));
    // Moved by the user, it opens where it was left.
    W()->move(Area.topLeft() + QPoint(100, 50));
    W()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W()->isVisible(); }, 60000));
    Open_Editor();
    EXPECT_EQ(W()->pos(), Area.topLeft() + QPoint(100, 50));

    // The escape dialog keeps above its editor, not above every window: the editor's question
    // boxes must come over it.
    QTest::mouseClick(W()->bt_Show_Escape, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_Escape_Manage));
    EXPECT_FALSE(frm_Escape_Manage->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(frm_Escape_Manage->windowHandle()->transientParent(), W()->windowHandle());

    // Next to an editor at the screen's right edge, the dialog still opens wholly on the screen.
    frm_Escape_Manage->hide();
    W()->move(Area.right() - W()->frameGeometry().width() + 1, Area.top() + 50);
    QTest::mouseClick(W()->bt_Show_Escape, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_Escape_Manage));
    EXPECT_TRUE(Area.contains(frm_Escape_Manage->frameGeometry()))
        << frm_Escape_Manage->frameGeometry().right() << " beyond " << Area.right();
}
