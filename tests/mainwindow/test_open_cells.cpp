// The program's own windows with a table the user edits, in the program as the user starts it: what
// was typed into an open cell is in what the window writes when its command is given with the cell
// still open (OK by Alt+O, by a click, after Ctrl+PgDown to another page; Apply; Import; Save
// Template and the Template Editor's save question for the Escape Characters table it saves), and
// Cancel and Escape drop it. Keys go through the shown window.
#include "common/test_support.h"
#include "common/window_input.h"
#include "controls/grid_editor.h"
#include "controls/zel_grid.h"
#include "dialogs/frm_property.h"
#include "dialogs/modal_seam.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "foundation/ui/save_file_seam.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "production/array_file.h"
#include "production/frm_array_generate.h"
#include "production/frm_escape_manage.h"
#include "production/frm_import_text.h"
#include "program_run.h"

#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QByteArray Catalog = "# Greetings.\n# Copyright (C) 2026 Sample Authors\n"
                           "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: cells 1.0\\n\"\n\"Language: fr\\n\"\n"
                           "\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                           "\"Content-Transfer-Encoding: 8bit\\n\"\n\n"
                           "msgid \"Open\"\nmsgstr \"Ouvrir\"\n";

using namespace Window_Input;

// The current cell of the grid opened by F2, or by the first letter typed, and Text typed after
// what it holds; nothing stored yet.
void Type_Into_Open_Cell(zelGrid::TZelGrid *G, bool By_F2, const QString &Text)
{
    const QString Before = G->Cells(G->Col(), G->Row());
    if (By_F2)
        QTest::keyClick(G->window()->windowHandle(), Qt::Key_F2);
    Type(G->window(), Text);
    ASSERT_TRUE(G->EditorMode());
    ASSERT_EQ(G->Editor()->Text(), Before + Text);
    ASSERT_EQ(G->Cells(G->Col(), G->Row()), Before);
}

struct Open_Cells : ::testing::Test {
    QTemporaryDir Dir;
    QString Po;
    QStringList Asked;
    int Template_Answer = uMsgBox::IDYES;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;
    std::unique_ptr<TSave_File_Hook_Scope> Saves;

    void SetUp() override
    {
        ASSERT_TRUE(TestSupport::Save_Fresh_Options());
        Po = Dir.filePath(QStringLiteral("cells.po"));
        ASSERT_TRUE(TestSupport::Write_Bytes(Po, Catalog));
        QDir().mkpath(Templates_Folder());
        QFile::remove(Templates_Folder() + QStringLiteral("tabs.tml"));
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("templates/tabs.tml")),
                                Templates_Folder() + QStringLiteral("tabs.tml")));
        QFile::setPermissions(Templates_Folder() + QStringLiteral("tabs.tml"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The template's save question as the case answers it; no memory loaded, no file opened.
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>([this](const uMsgBox::TMsg_Request &R) {
            Asked.append(R.Text);
            return R.Text.startsWith(QStringLiteral("Save changes in template?")) ? Template_Answer : uMsgBox::IDNO;
        });
        Saves = std::make_unique<TSave_File_Hook_Scope>(
            [this](const QString &, const QString &, const QString &) { return Dir.filePath(QStringLiteral("imported.po")); });
    }
    void TearDown() override
    {
        Saves.reset();
        Boxes.reset();
    }

    // The Properties command, Act driving the dialog the seam shows, as long as it stays shown.
    static void Properties(const std::function<void(Tfrm_Property &)> &Act)
    {
        bool Done = false;
        uDialogs::TModal_Answer_Scope Answer([&](QDialog *D) {
            if (D != frm_Property)
                return;
            Act(*frm_Property);
            // OK pressed by its letter is clicked a moment later, as it shows itself pressed.
            EXPECT_TRUE(QTest::qWaitFor([D] { return !D->isVisible(); }, 5000)) << "the dialog stayed open";
            Done = true;
        });
        frm_main->mnu_Properties->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Done; }, 20000)) << "the dialog did not show";
    }

    // The second header comment line opened and ", 2027" typed after it, on the comments page.
    static void Type_Comment(Tfrm_Property &F, bool By_F2)
    {
        Activate(&F);
        Click(F.bt_Comments);
        ASSERT_EQ(F.pnl_Host->currentWidget(), F.pnl_Comments);
        // No editor of an earlier showing is open, to store its text over the catalog's.
        EXPECT_FALSE(F.g->EditorMode());
        Click_Cell(F.g, 1, 1);
        ASSERT_EQ(F.g->Row(), 1);
        Type_Into_Open_Cell(F.g, By_F2, QStringLiteral(", 2027"));
    }

    // Ctrl+S in the main window; the catalog's file as it was written.
    QByteArray Save_By_Ctrl_S()
    {
        Activate(frm_main);
        QTest::keyClick(frm_main->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([] { return Po_List && !Po_List->Modified; }, 20000)) << "Ctrl+S did not save";
        return TestSupport::Read_Bytes(Po);
    }

    // Tools > Template Editor, the template "tabs" chosen, its Escape Characters window shown and a
    // pair "|" typed into its empty row, its escape "#9" into an open cell.
    static void Type_Escape_Pair(bool By_F2)
    {
        frm_main->mnu_Template_Editor->trigger();
        Tfrm_Array_Generate *T = frm_Array_Generate;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(T));
        Activate(T);
        const QList<QListWidgetItem *> Rows = T->lst_Templates->findItems(QStringLiteral("tabs"), Qt::MatchContains);
        ASSERT_EQ(Rows.size(), 1);
        QTest::mouseClick(T->lst_Templates->viewport(), Qt::LeftButton, {},
                          T->lst_Templates->visualItemRect(Rows.first()).center());
        ASSERT_EQ(Current_Template.Name, QStringLiteral("tabs"));
        Click(T->bt_Show_Escape);
        Tfrm_Escape_Manage *E = frm_Escape_Manage;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(E));
        Activate(E);
        EXPECT_FALSE(E->g->EditorMode());
        Click_Cell(E->g, 1, 1);
        Type(E, QStringLiteral("|"));
        QTest::keyClick(E->windowHandle(), Qt::Key_Return);
        QTest::keyClick(E->windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(E->g->Col(), 2);
        Type_Into_Open_Cell(E->g, By_F2, QStringLiteral("#9"));
    }

    static QString Saved_Template()
    {
        QString Text;
        EXPECT_TRUE(Read_Template_Text(Templates_Folder() + QStringLiteral("tabs.tml"), Text));
        return Text;
    }

    // Script runs for every case, with the cell opened by F2 and then by typing, in the program
    // started on Po.
    template <typename TCases, typename TScript>
    void Run_Each_Case(const TCases &Cases, const TScript &Script)
    {
        int Result = -1;
        ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
            for (const bool By_F2 : {true, false})
                for (const auto &C : Cases) {
                    SCOPED_TRACE(std::string(C.Name) +
                                 (By_F2 ? ", the cell opened by F2" : ", the cell opened by typing"));
                    Script(C, By_F2);
                }
        }));
    }
};

}  // namespace

TEST_F(Open_Cells, the_header_comment_typed_into_an_open_cell_is_saved_by_ok_and_dropped_by_cancel)
{
    const struct {
        const char *Name;
        std::function<void(Tfrm_Property &)> Give;
        bool Kept;
    } Cases[] = {
        {"Alt+O", [](Tfrm_Property &F) { QTest::keyClick(F.windowHandle(), Qt::Key_O, Qt::AltModifier); }, true},
        {"a click on Ok", [](Tfrm_Property &F) { Click(F.btOk); }, true},
        {"Alt+O after Ctrl+PgDown to another page",
         [](Tfrm_Property &F) {
             QTest::keyClick(F.windowHandle(), Qt::Key_PageDown, Qt::ControlModifier);
             ASSERT_NE(F.pnl_Host->currentWidget(), F.pnl_Comments);
             QTest::keyClick(F.windowHandle(), Qt::Key_O, Qt::AltModifier);
         },
         true},
        {"a click on Ok after Ctrl+PgDown to another page",
         [](Tfrm_Property &F) {
             QTest::keyClick(F.windowHandle(), Qt::Key_PageDown, Qt::ControlModifier);
             ASSERT_NE(F.pnl_Host->currentWidget(), F.pnl_Comments);
             Click(F.btOk);
         },
         true},
        {"Apply on the settings page, then Alt+O",
         [](Tfrm_Property &F) {
             Click(F.bt_Settings);
             Click(F.bt_Apply);
             QTest::keyClick(F.windowHandle(), Qt::Key_O, Qt::AltModifier);
         },
         true},
        {"Apply on the settings page, then Cancel",
         [](Tfrm_Property &F) {
             Click(F.bt_Settings);
             Click(F.bt_Apply);
             Click(F.bt_Cancel);
         },
         false},
        {"Alt+C", [](Tfrm_Property &F) { QTest::keyClick(F.windowHandle(), Qt::Key_C, Qt::AltModifier); }, false},
        {"a click on Cancel", [](Tfrm_Property &F) { Click(F.bt_Cancel); }, false},
        {"Escape after Ctrl+PgDown to another page",
         [](Tfrm_Property &F) {
             QTest::keyClick(F.windowHandle(), Qt::Key_PageDown, Qt::ControlModifier);
             QTest::keyClick(F.windowHandle(), Qt::Key_Escape);
         },
         false},
    };
    Run_Each_Case(Cases, [&](const auto &C, bool By_F2) {
        ASSERT_TRUE(TestSupport::Write_Bytes(Po, Catalog));
        Po_List->Set_Modified(false);
        Open_File(Po);
        ASSERT_TRUE(Po_List && !Po_List->Modified);
        Properties([&](Tfrm_Property &F) {
            Type_Comment(F, By_F2);
            C.Give(F);
        });
        if (C.Kept) {
            EXPECT_TRUE(Save_By_Ctrl_S().contains("# Copyright (C) 2026 Sample Authors, 2027\n"));
            return;
        }
        EXPECT_FALSE(Po_List->Modified);
        // Shown again, the dialog shows the catalog's comment, and its OK changes nothing.
        Properties([](Tfrm_Property &F) {
            Activate(&F);
            Click(F.bt_Comments);
            EXPECT_FALSE(F.g->EditorMode());
            EXPECT_EQ(F.Comment_Rows().value(1), QStringLiteral("Copyright (C) 2026 Sample Authors"));
            Click(F.btOk);
        });
        EXPECT_FALSE(Po_List->Modified);
    });
}

TEST_F(Open_Cells, import_writes_the_text_of_the_open_cell)
{
    const QString Text_File = Dir.filePath(QStringLiteral("import.txt"));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("gallery/import.txt")), Text_File));
    const uCommon::TOpen_File_Hook_Scope Files(
        [&](const QString &, const QString &, const QString &) { return Text_File; });
    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        for (const bool By_F2 : {true, false}) {
            SCOPED_TRACE(By_F2 ? "the cell opened by F2" : "the cell opened by typing");
            QFile::remove(Dir.filePath(QStringLiteral("imported.po")));
            frm_main->mnu_Import_Delimited_Text->trigger();
            Tfrm_Import_Text *W = frm_Import_Text;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(W));
            ASSERT_TRUE(W->g);
            Activate(W);
            Click_Cell(W->g, 2, 2);
            ASSERT_EQ(W->g->Cells(2, 2), QStringLiteral("Öffnen"));
            Type_Into_Open_Cell(W->g, By_F2, QStringLiteral(" jetzt"));
            Click(W->bt_Import);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !Asked.isEmpty(); }, 10000));
            EXPECT_TRUE(Asked.takeLast().startsWith(QStringLiteral("Import completed.")));
            EXPECT_TRUE(TestSupport::Read_Bytes(Dir.filePath(QStringLiteral("imported.po")))
                            .contains("msgstr \"Öffnen jetzt\""));
            W->close();
        }
    }));
}

TEST_F(Open_Cells, the_template_editor_saves_the_escape_pair_of_the_open_cell_and_escape_drops_it)
{
    const struct {
        const char *Name;
        std::function<void()> Give;
        bool Kept;
    } Cases[] = {
        {"Save Template on the Template Editor's menu",
         [] {
             Tfrm_Array_Generate *T = frm_Array_Generate;
             Click(T->bt_Menu);
             ASSERT_TRUE(QTest::qWaitFor([&] { return T->pop_Templates->isVisible(); }, 10000));
             QTest::keyClick(T->pop_Templates->windowHandle(), Qt::Key_Down);
             QTest::keyClick(T->pop_Templates->windowHandle(), Qt::Key_Down);
             QTest::keyClick(T->pop_Templates->windowHandle(), Qt::Key_Return);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !T->pop_Templates->isVisible(); }, 10000));
         },
         true},
        {"Escape in the Template Editor, Save to its question",
         [] {
             Activate(frm_Array_Generate);
             QTest::keyClick(frm_Array_Generate->windowHandle(), Qt::Key_Escape);
             ASSERT_TRUE(QTest::qWaitFor([] { return !frm_Array_Generate->isVisible(); }, 10000));
         },
         true},
        {"Escape twice in the Escape Characters window, then Save Template",
         [] {
             QTest::keyClick(frm_Escape_Manage->windowHandle(), Qt::Key_Escape);
             QTest::keyClick(frm_Escape_Manage->windowHandle(), Qt::Key_Escape);
             ASSERT_TRUE(QTest::qWaitFor([] { return !frm_Escape_Manage->isVisible(); }, 10000));
             Activate(frm_Array_Generate);
             frm_Array_Generate->mnu_Save->trigger();
         },
         false},
    };
    Run_Each_Case(Cases, [&](const auto &C, bool By_F2) {
        Type_Escape_Pair(By_F2);
        // The user goes to the Template Editor's window for its command.
        Activate(frm_Array_Generate);
        C.Give();
        const QString Saved = Saved_Template();
        EXPECT_EQ(Saved.contains(QStringLiteral("\r\n|: #9\r\n")), C.Kept) << Saved.toStdString();
        EXPECT_EQ(Saved.contains(QStringLiteral("\r\n|: \r\n")), !C.Kept) << Saved.toStdString();
        // The next case starts from the template as shipped.
        frm_Escape_Manage->hide();
        Template_Answer = uMsgBox::IDNO;
        frm_Array_Generate->close();
        Template_Answer = uMsgBox::IDYES;
        QFile::remove(Templates_Folder() + QStringLiteral("tabs.tml"));
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("templates/tabs.tml")),
                                Templates_Folder() + QStringLiteral("tabs.tml")));
        QFile::setPermissions(Templates_Folder() + QStringLiteral("tabs.tml"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });
}
