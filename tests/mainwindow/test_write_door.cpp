// Every command that writes a file under a name the user chose, through its menu item or window
// with the file dialog answered: the open catalog's file, reached by its name, a symbolic link or a
// hard link, and the open translation memory's file take only a write of their own kind; the open
// catalog's bytes stay as they were when a write is refused, the file monitor calls none of the
// program's own writes another program's, and what was written opens again as what it is.
#include "edit_window.h"

#include "catalog/message_text.h"
#include "dialogs/frm_message_remove.h"
#include "dialogs/frm_message_save.h"
#include "dialogs/frm_obsolet_save.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "mainwindow/file_monitor.h"
#include "mainwindow/main_menu.h"
#include "memory/translation_memory.h"
#include "memory/ui/frm_project_files_manage.h"
#include "memory/ui/frm_tm_manager.h"
#include "foundation/ui/open_file_seam.h"
#include "production/array_file.h"
#include "production/frm_array_generate.h"
#include "production/frm_gettext_manager.h"
#include "production/frm_import_text.h"
#include "production/frm_new_catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <deque>
#include <functional>
#include <unistd.h>

namespace {

// Where a command is told to write.
enum TTarget { By_Name, By_Symbolic_Link, By_Hard_Link, Open_Memory, Other_Extension };
constexpr const char *Target_Names[] = {"the catalog by name", "a symbolic link to the catalog",
                                        "a hard link to the catalog", "the open memory", "another extension"};

// What becomes of the write, and what the written file opens as.
enum TOutcome { Refused, Written };
enum TReopens { As_Catalog, As_Document, As_Compiled };

struct Write_Door : Edit_Window {
    QString Memory_File;   // the main window's active memory
    QString Manager_File;  // the memory the memory manager holds
    QString Target;        // the name the next save dialog and the next dialog's name field get

    void SetUp() override
    {
        Edit_Window::SetUp();
        Connect_Menu_Commands(frm_main);
        for (const char *Name : Windows)
            Long_Lived_Window(Name)->Make();
        Save_Answer.emplace([this](const QString &, const QString &, const QString &) { return Target; });
    }
    void TearDown() override
    {
        for (auto Name = std::rbegin(Windows); Name != std::rend(Windows); ++Name)
            Long_Lived_Window(*Name)->Free();
        TM_Catalog.reset();
        TM_Catalog_State = TTM_File_State();
        Current_Template = TExpressTemplate();
        Edit_Window::TearDown();
    }
    static constexpr const char *Windows[] = {"template_editor",  "save_selected",    "remove_selected",
                                              "save_obsolete",    "tm_manager",       "project_manager",
                                              "xgettext_manager", "import_text",      "new_catalog"};

    // Two memories beside the catalog: the main window's, and the one the manager has open.
    void Open_Memories()
    {
        const QByteArray Memory = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                  "msgid \"Save\"\nmsgstr \"Enregistrer\"\n";
        Memory_File = Dir.filePath(QStringLiteral("memory.po"));
        Manager_File = Dir.filePath(QStringLiteral("manager.po"));
        ASSERT_TRUE(TestSupport::Write_Bytes(Memory_File, Memory));
        ASSERT_TRUE(TestSupport::Write_Bytes(Manager_File, QByteArray(Memory).replace("Save", "Load")));
        ASSERT_TRUE(Load_TM(Memory_File));
        frm_TM_Manager->Open_TM(Manager_File);
        ASSERT_TRUE(frm_TM_Manager->TM);
    }

    // The name of a target, with the command's extension where the name is the command's to choose.
    QString Target_Name(TTarget Which, const QString &Catalog, const char *Extension, const char *Other_Name)
    {
        switch (Which) {
        case By_Name:
            return Catalog;
        case By_Symbolic_Link: {
            const QString Link = Dir.filePath(QStringLiteral("link") + QLatin1String(Extension));
            EXPECT_TRUE(QFile::link(Catalog, Link));
            return Link;
        }
        case By_Hard_Link: {
            const QString Hard = Dir.filePath(QStringLiteral("hard") + QLatin1String(Extension));
            EXPECT_EQ(::link(QFile::encodeName(Catalog).constData(), QFile::encodeName(Hard).constData()), 0);
            return Hard;
        }
        case Open_Memory:
            return Memory_File;
        case Other_Extension:
            return Dir.filePath(QLatin1String(Other_Name));
        }
        return {};
    }

    // Answers the modal dialogs the commands show: the text export's options, the two message
    // dialogs with the target typed as their file name. A refused dialog is closed.
    void Answer_Dialog(QDialog *D)
    {
        if (D == frm_Save_Option) {
            frm_Save_Option->bt_Ok->click();
            return;
        }
        auto *F = dynamic_cast<TMessage_File_Form *>(D);
        if (!F) {
            D->reject();
            return;
        }
        if (F == frm_Message_Remove && !frm_Message_Remove->chk_Save_Removed->isChecked())
            QTest::mouseClick(frm_Message_Remove->chk_Save_Removed, Qt::LeftButton, Qt::NoModifier,
                              QPoint(8, frm_Message_Remove->chk_Save_Removed->height() / 2));
        Type_Name(F, Target);
        QTest::mouseClick(F->bt_Save, Qt::LeftButton);
        if (F->isVisible())
            F->reject();
    }

    static void Type_Name(TMessage_File_Form *F, const QString &Name)
    {
        QTest::mouseClick(F->txt_FileName, Qt::LeftButton);
        F->txt_FileName->selectAll();
        QTest::keyClick(F->txt_FileName, Qt::Key_Delete);
        QTest::keyClicks(F->txt_FileName, Name);
    }
};

struct TWriter {
    const char *Name;
    const char *Fixture;        // the open catalog
    const char *Extension;      // of the links' names
    const char *Other_Name;     // a name with an extension not the command's own
    TOutcome Outcome[5];        // for each target, in the order of TTarget
    TReopens Reopens;           // what the written file opens as
    std::function<void()> Run;  // the command, as the user gives it
};

}  // namespace

TEST_F(Write_Door, every_writer_keeps_to_its_own_kind_of_file_and_what_it_wrote_opens_as_what_it_is)
{
    uDialogs::TModal_Answer_Scope Dialogs([this](QDialog *D) { Answer_Dialog(D); });
    const auto Menu = [](QAction *Tfrm_main::*Item) { return [Item] { (frm_main->*Item)->trigger(); }; };
    // Written over a catalog, a catalog reached by a link is the catalog: it is saved in place.
    const TWriter Writers[] = {
        {"File > Save As",
         "mainwindow/edit/basic.po",
         ".po",
         "c.po.bak",
         {Written, Written, Written, Refused, Written},
         As_Catalog,
         Menu(&Tfrm_main::mnu_Save_As)},
        {"Export > Gettext Mo File",
         "mainwindow/edit/basic.po",
         ".mo",
         "c.bin",
         {Refused, Refused, Refused, Refused, Written},
         As_Compiled,
         Menu(&Tfrm_main::mnu_Save_As_Mo)},
        {"Export > Gettext Pot File",
         "mainwindow/edit/basic.po",
         ".pot",
         "c.pot.bak",
         // The catalog's own .po name asks for the catalog itself (the typed extension chooses).
         {Written, Refused, Refused, Refused, Written},
         As_Catalog,
         Menu(&Tfrm_main::mnu_Sava_As_Pot)},
        {"Export > CSV File",
         "mainwindow/edit/basic.po",
         ".csv",
         "c.bak",
         {Refused, Refused, Refused, Refused, Written},
         As_Document,
         Menu(&Tfrm_main::mnu_Save_As_CSV)},
        {"Export > Text File",
         "mainwindow/edit/basic.po",
         ".txt",
         "c.bak",
         {Refused, Refused, Refused, Refused, Written},
         As_Document,
         Menu(&Tfrm_main::mnu_Save_As_Text)},
        {"Export > Using Template",
         "mainwindow/edit/basic.po",
         ".tsv",
         "c.bak",
         {Refused, Refused, Refused, Refused, Written},
         As_Document,
         [] {
             Current_Template.Loop_Block = QStringLiteral("%counter%\t%source%\t%translation%");
             frm_main->mnu_Array_File->trigger();
             QTest::mouseClick(frm_Array_Generate->bt_Generate, Qt::LeftButton);
             frm_Array_Generate->hide();
         }},
        {"Catalog > Create POT File",
         "mainwindow/edit/basic.po",
         ".pot",
         "c.pot.bak",
         {Refused, Refused, Refused, Refused, Written},
         As_Catalog,
         Menu(&Tfrm_main::mnu_Create_Pot)},
        {"Save Selected Messages",
         "mainwindow/edit/basic.po",
         ".po",
         "c.sel",
         {Refused, Refused, Refused, Refused, Written},
         As_Catalog,
         [] {
             Po_List->Entry(1).Selected = true;
             frm_main->mnu_Save_Selecte->trigger();
         }},
        {"Save Obsolete Messages",
         "mainwindow/edit/basic.po",
         ".po",
         "c.old",
         {Refused, Refused, Refused, Refused, Written},
         As_Catalog,
         [this] {
             frm_main->mnu_Copy_Obsolet_To_File->trigger();
             Type_Name(frm_Obsolet_Save, Target);
             QTest::mouseClick(frm_Obsolet_Save->bt_Save, Qt::LeftButton);
             frm_Obsolet_Save->close();
         }},
        {"Remove Selected Messages, saved",
         "message_dialogs/template.pot",
         ".pot",
         "c.removed",
         {Refused, Refused, Refused, Refused, Written},
         As_Catalog,
         [] {
             Po_List->Entry(2).Selected = true;
             frm_main->mnu_Remove_Message->trigger();
         }},
        {"Project Manager > New Project",
         "mainwindow/edit/basic.po",
         ".sml",
         "c.project",
         {Refused, Refused, Refused, Refused, Written},
         As_Document,
         [] {
             frm_main->mnu_Project_Manager->trigger();
             frm_Project_Files_Manage->mnu_New_Project->trigger();
             frm_Project_Files_Manage->hide();
         }},
        {"xgettext manager > Command Options > Save command",
         "mainwindow/edit/basic.po",
         ".parser",
         "c.parser",
         {Refused, Refused, Refused, Refused, Written},
         As_Document,
         [] {
             frm_main->mnu_New_From_Source->trigger();
             frm_GetText_Manager->mnu_Save_Command->trigger();
             frm_GetText_Manager->hide();
         }},
        {"xgettext manager > Files > Save File List to File",
         "mainwindow/edit/basic.po",
         ".txt",
         "c.list",
         {Refused, Refused, Refused, Refused, Written},
         As_Document,
         [] {
             frm_main->mnu_New_From_Source->trigger();
             frm_GetText_Manager->mnu_Save_List->trigger();
             frm_GetText_Manager->hide();
         }},
        {"File > Import > Delimited Text",
         "mainwindow/edit/basic.po",
         ".po",
         "c.imported",
         {Refused, Refused, Refused, Refused, Written},
         As_Catalog,
         [this] {
             const QString Text = Dir.filePath(QStringLiteral("words.txt"));
             ASSERT_TRUE(TestSupport::Write_Bytes(Text, "Open\tOuvrir\nSave\tEnregistrer\n"));
             const uCommon::TOpen_File_Hook_Scope Open_Answer(
                 [&](const QString &, const QString &, const QString &) { return Text; });
             frm_main->mnu_Import_Delimited_Text->trigger();
             // Not opened: the table opens what was written itself.
             const int Kept = std::exchange(Answer, uMsgBox::IDNO);
             QTest::mouseClick(frm_Import_Text->bt_Import, Qt::LeftButton);
             Answer = Kept;
             frm_Import_Text->close();
         }},
        {"File > New from file (the wizard's Finish)",
         "mainwindow/edit/basic.po",
         ".po",
         "c.new",
         {Refused, Refused, Refused, Refused, Written},
         As_Catalog,
         [this] {
             const QString Source = Dir.filePath(QStringLiteral("source.po"));
             QFile::remove(Source);
             ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("new_catalog/translated.po")), Source));
             const uCommon::TOpen_File_Hook_Scope Open_Answer(
                 [&](const QString &, const QString &, const QString &) { return Source; });
             const uDialogs::TModal_Answer_Scope Wizard([this](QDialog *D) {
                 if (D != frm_New_Catalog)
                     return D->reject();
                 const auto Click = [](QAbstractButton *B) {
                     QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(8, B->height() / 2));
                 };
                 Click(frm_New_Catalog->rb_Catalog);
                 Click(frm_New_Catalog->bt_Brows);
                 Click(frm_New_Catalog->bt_Next);
                 Click(frm_New_Catalog->bt_Next);
                 frm_New_Catalog->txt_Save_File_Name->setText(Target);
                 Click(frm_New_Catalog->bt_Finish);
                 if (D->isVisible())
                     D->reject();
             });
             frm_main->mnu_New_From_Template->trigger();
         }},
        {"File > Save As, a catalog with invalid bytes",
         "mainwindow/write_door/invalid_bytes.po",
         ".po",
         "c.po.bak",
         {Refused, Refused, Refused, Refused, Written},
         As_Catalog,
         Menu(&Tfrm_main::mnu_Save_As)},
        {"Catalog > Create POT File, onto a catalog not yet translated",
         "mainwindow/write_door/untranslated.po",
         ".pot",
         "c.pot.bak",
         {Refused, Refused, Refused, Refused, Written},
         As_Catalog,
         Menu(&Tfrm_main::mnu_Create_Pot)},
        {"Memory manager > Save As",
         "mainwindow/edit/basic.po",
         ".po",
         "memory.po.bak",
         {Refused, Refused, Refused, Written, Written},
         As_Catalog,
         [] { frm_TM_Manager->mnu_SaveAs->trigger(); }},
    };
    for (const TWriter &W : Writers) {
        for (int T = By_Name; T <= Other_Extension; ++T) {
            SCOPED_TRACE(std::string(W.Name) + " over " + Target_Names[T]);
            // Each case on its own: a fault ends that case, not the table.
            [&] {
                for (const QString &Left : QDir(Dir.path()).entryList(QDir::Files | QDir::System))
                    QFile::remove(Dir.filePath(Left));
                const QString Catalog = Load(QLatin1String(W.Fixture), QFileInfo(QLatin1String(W.Fixture)).fileName());
                ASSERT_TRUE(Po_List);
                Open_Memories();
                Target = Target_Name(TTarget(T), Catalog, W.Extension, W.Other_Name);
                const QByteArray Catalog_Bytes = TestSupport::Read_Bytes(Catalog);
                const QByteArray Memory_Bytes = TestSupport::Read_Bytes(Memory_File);
                const QByteArray Target_Bytes = TestSupport::Read_Bytes(Target);
                Asked.clear();

                W.Run();
                frm_main->File_Monitor->TimerTick();
                for (const QString &Text : std::as_const(Asked))
                    EXPECT_FALSE(Text.contains(QStringLiteral("modified by another program"))) << Text.toStdString();
                if (W.Outcome[T] == Refused) {
                    EXPECT_EQ(TestSupport::Read_Bytes(Catalog), Catalog_Bytes);
                    EXPECT_EQ(TestSupport::Read_Bytes(Memory_File), Memory_Bytes);
                    ASSERT_FALSE(Asked.isEmpty()) << "a refusal is said";
                    // New Project over a file that is no project opens it as one and says so; the
                    // project's first save is then refused like any other write.
                    EXPECT_TRUE(Asked.last().contains(QStringLiteral("can not replace")) ||
                                Asked.last().contains(QStringLiteral("is the same as catalog file name")) ||
                                Asked.last().contains(QStringLiteral("is not a project file")) ||
                                Asked.last().contains(QStringLiteral("not valid in its encoding")))
                        << Asked.last().toStdString();
                    ASSERT_TRUE(Po_List);
                    EXPECT_EQ(Po_List->FileName, Catalog) << "the open catalog stays open";
                    EXPECT_EQ(frm_TM_Manager->TM->FileName, Manager_File) << "the manager keeps its memory";
                    return;
                }
                EXPECT_TRUE(QFileInfo(Target).isFile());
                if (T > By_Hard_Link) {
                    EXPECT_NE(TestSupport::Read_Bytes(Target), Target_Bytes) << "the file was written";
                }
                if (T == Open_Memory)
                    EXPECT_TRUE(TestSupport::Read_Bytes(Memory_File).contains("msgid \"Load\"")) << "the memory saved";
                else
                    EXPECT_EQ(TestSupport::Read_Bytes(Memory_File), Memory_Bytes);
                // Opened again as the user does: recent files, Ctrl+O and the command line all open a file
                // this way.
                Open_File(Target);
                ASSERT_TRUE(Po_List);
                switch (W.Reopens) {
                case As_Catalog:
                    EXPECT_FALSE(Po_List->Converted);
                    EXPECT_EQ(QFileInfo(Po_List->FileName), QFileInfo(Target));
                    break;
                case As_Document:
                    EXPECT_TRUE(Po_List->Converted);
                    break;
                case As_Compiled: {
                    EXPECT_TRUE(Po_List->Converted);
                    bool Found = false;
                    for (qint64 I = 1; I < Po_List->Count(); ++I)
                        Found = Found || MsgStr_Text(Po_List->Entry(I)) == QStringLiteral("Ouvrir");
                    EXPECT_TRUE(Found) << "the compiled catalog's messages";
                    break;
                }
                }
            }();
        }
    }
}

// A name the user never chose is guarded as well: Save with "Create MO on Save" writes the MO file
// beside the catalog, and that name may be a link to the catalog itself or to the open memory. The
// catalog is saved; the MO is refused and said; neither file it would reach is touched.
TEST_F(Write_Door, the_mo_made_on_save_never_replaces_a_file_held_open)
{
    Options.Create_Mo_On_Save = true;
    const struct TCase {
        const char *What;
        std::function<bool(const QString &Mo, const QString &Catalog)> Make;
    } Cases[] = {
        {"a symbolic link to the catalog", [](const QString &Mo, const QString &Catalog) { return QFile::link(Catalog, Mo); }},
        {"a hard link to the catalog",
         [](const QString &Mo, const QString &Catalog) {
             return ::link(QFile::encodeName(Catalog).constData(), QFile::encodeName(Mo).constData()) == 0;
         }},
        {"a symbolic link to the open memory",
         [this](const QString &Mo, const QString &) { return QFile::link(Memory_File, Mo); }},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.What);
        [&] {
            for (const QString &Left : QDir(Dir.path()).entryList(QDir::Files | QDir::System))
                QFile::remove(Dir.filePath(Left));
            const QString Catalog = Load(QStringLiteral("mainwindow/edit/basic.po"), QStringLiteral("basic.po"));
            Open_Memories();
            const QString Mo = Dir.filePath(QStringLiteral("basic.mo"));
            ASSERT_TRUE(C.Make(Mo, Catalog));
            const QByteArray Memory_Bytes = TestSupport::Read_Bytes(Memory_File);
            Po_List->Set_Modified(true);
            Asked.clear();

            frm_main->mnu_Save->trigger();
            EXPECT_FALSE(Po_List->Modified) << "the catalog itself is saved";
            EXPECT_TRUE(TestSupport::Read_Bytes(Catalog).startsWith("# SOME DESCRIPTIVE TITLE.")) << "a PO, not an MO";
            EXPECT_EQ(TestSupport::Read_Bytes(Memory_File), Memory_Bytes);
            ASSERT_FALSE(Asked.isEmpty()) << "the refused MO is said";
            EXPECT_TRUE(Asked.last().contains(QStringLiteral("can not replace"))) << Asked.last().toStdString();
        }();
    }
    Options.Create_Mo_On_Save = false;
}

// The memory manager and the main window hold one memory file: what the main window adds is in the
// file, and the manager's next save, with nothing changed there or after a removal, reads the file
// again first and keeps it.
TEST_F(Write_Door, the_memory_managers_save_keeps_what_the_main_window_added_to_the_same_file)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"), QStringLiteral("basic.po"));
    Open_Memories();
    frm_TM_Manager->Open_TM(Memory_File);
    ASSERT_TRUE(frm_TM_Manager->TM);
    frm_TM_Manager->Show();
    const auto On_Disk = [this] {
        TPoList Read;
        Read.Raw = true;
        Read.Set_FileName(Memory_File);
        EXPECT_TRUE(Read.Load());
        QStringList Pairs;
        for (qint64 I = 1; I < Read.Count(); ++I)
            Pairs << MsgId_Text(Read.Entry(I)) + u'=' + MsgStr_Text(Read.Entry(I));
        return Pairs;
    };

    // Add to Translation Memory on "Open", as the grid's pop-up gives it.
    Select(1);
    frm_main->mnu_Add_to_TM->trigger();
    ASSERT_EQ(On_Disk(), (QStringList{"Save=Enregistrer", "Open=Ouvrir"}));

    // The manager's Save with nothing changed there.
    Asked.clear();
    frm_TM_Manager->mnu_Save->trigger();
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
    EXPECT_EQ(On_Disk(), (QStringList{"Save=Enregistrer", "Open=Ouvrir"}));
    EXPECT_EQ(frm_TM_Manager->g->Cells(2, 2), QStringLiteral("Open")) << "the manager lists the file as it now is";

    // The main window adds again, then the manager removes its own row of "Save".
    Po_List->Entry(2).Fuzzy = false;
    Select(2);
    frm_main->mnu_Add_to_TM->trigger();
    ASSERT_EQ(On_Disk(), (QStringList{"Save=Enregistrer", "Open=Ouvrir", "Close=Fermez"}));
    frm_TM_Manager->g->SetRow(1);
    ASSERT_EQ(frm_TM_Manager->g->Cells(2, 1), QStringLiteral("Save"));
    Answer = uMsgBox::IDYES;
    frm_TM_Manager->mnu_Remove_Item->trigger();
    EXPECT_EQ(On_Disk(), (QStringList{"Open=Ouvrir", "Close=Fermez"}));
}

// Every document the user saves over a file another program changed asks Reload / Overwrite /
// Cancel, Cancel being the key's default (the answer that changes nothing). Overwrite replaces the
// file as it was when asked and nothing newer: a change another program makes while the question
// is up is asked about again, Cancel then leaves that change in the file and the user's in the
// window, and the next save's Overwrite writes the user's.
TEST_F(Write_Door, overwrite_replaces_only_the_file_as_it_was_when_asked_in_every_document)
{
    struct TDocument {
        const char *Name;
        std::function<QString()> Open;                     // with a change of the user's; gives its file
        std::function<void()> Save;                        // as the user gives it
        std::function<void()> Save_Again;
        std::function<bool()> Holds_Users_Change;          // the window, after Cancel
        std::function<bool(const QByteArray &)> Written;   // the file holds the user's change
    };
    const QString Projects = Foundation::Get_App_Path() + QStringLiteral("projects");
    const auto Add_Again = [] {
        frm_Project_Files_Manage->Add_Files({QFileInfo(Po_List->FileName).absolutePath() + QStringLiteral("/added.po")});
    };
    const TDocument Documents[] = {
        {"the catalog",
         [this] {
             const QString File = Load(QStringLiteral("mainwindow/edit/basic.po"), QStringLiteral("basic.po"));
             Select(1);
             frm_main->txtMsgStr->setFocus();
             frm_main->txtMsgStr->moveCursor(QTextCursor::End);
             QTest::keyClicks(frm_main->txtMsgStr, QStringLiteral("!"));
             return File;
         },
         [] { frm_main->mnu_Save->trigger(); },
         [] { frm_main->mnu_Save->trigger(); },
         [] { return Po_List && Po_List->Modified && MsgStr_Text(Po_List->Entry(1)) == QStringLiteral("Ouvrir!"); },
         [](const QByteArray &Bytes) { return Bytes.contains("msgstr \"Ouvrir!\""); }},
        {"a template",
         [this] {
             Load(QStringLiteral("mainwindow/edit/basic.po"), QStringLiteral("basic.po"));
             QDir().mkpath(Templates_Folder());
             const QString File = Templates_Folder() + QStringLiteral("tabs.tml");
             QFile::remove(File);
             EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("templates/tabs.tml")), File));
             QFile::setPermissions(File, QFile::ReadOwner | QFile::WriteOwner);
             frm_Array_Generate->Open_Template(QStringLiteral("tabs.tml"), 0);
             Current_Template.Extension = QStringLiteral("users");
             Current_Template.Modified = true;
             return File;
         },
         [] { frm_Array_Generate->mnu_Save->trigger(); },
         [] { frm_Array_Generate->mnu_Save->trigger(); },
         [] { return Current_Template.Modified && Current_Template.Extension == QStringLiteral("users"); },
         [](const QByteArray &Bytes) { return Bytes.contains("Extension: users"); }},
        {"a project",
         [this, Projects] {
             const QString Catalog = Load(QStringLiteral("mainwindow/edit/basic.po"), QStringLiteral("basic.po"));
             QDir(Projects).removeRecursively();
             QDir().mkpath(Projects);
             TProject P;
             P.FileName = Projects + QStringLiteral("/p.sml");
             EXPECT_TRUE(P.Save());
             frm_main->mnu_Project_Manager->trigger();
             EXPECT_EQ(frm_Project_Files_Manage->Project.FileName, P.FileName);
             // Given to the command as a drop or the file dialog gives it.
             const QString Added = Dir.filePath(QStringLiteral("added.po"));
             EXPECT_TRUE(QFile::copy(Catalog, Added));
             frm_Project_Files_Manage->Add_Files({Added});
             return P.FileName;
         },
         Add_Again,
         Add_Again,
         [] {
             QStringList Listed;
             frm_Project_Files_Manage->Project.ListFiles(Listed);
             return Listed.size() == 2 && Listed.last().endsWith(QStringLiteral("added.po"));
         },
         [](const QByteArray &Bytes) { return Bytes.count("/added.po") == 3; }},
        {"a translation memory",
         [this] {
             Load(QStringLiteral("mainwindow/edit/basic.po"), QStringLiteral("basic.po"));
             Open_Memories();
             frm_TM_Manager->Show();
             frm_TM_Manager->g->SetRow(1);
             EXPECT_EQ(frm_TM_Manager->g->Cells(2, 1), QStringLiteral("Load"));
             return Manager_File;
         },
         [] {
             frm_TM_Manager->g->SetRow(1);
             frm_TM_Manager->mnu_Remove_Item->trigger();
         },
         [] { frm_TM_Manager->mnu_Save->trigger(); },
         [] { return frm_TM_Manager->TM && frm_TM_Manager->TM->Modified; },
         [](const QByteArray &Bytes) { return !Bytes.contains("msgid \"Load\""); }},
    };
    for (const TDocument &D : Documents) {
        SCOPED_TRACE(D.Name);
        [&] {
            const QString File = D.Open();
            // The first save of the user's change meets another program's change.
            const QByteArray Theirs = TestSupport::Read_Bytes(File) + "\n";
            const QByteArray Theirs_Again = Theirs + "\n";
            ASSERT_TRUE(TestSupport::Write_Bytes(File, Theirs));
            int Questions = 0;
            std::deque<int> Given = {uMsgBox::IDNO, uMsgBox::IDCANCEL};  // Overwrite, then Cancel
            const uMsgBox::TMsg_Box_Answer_Scope Answering([&](const uMsgBox::TMsg_Request &R) {
                Asked.append(R.Text);
                if (R.Caption != QStringLiteral("Reload file"))
                    return uMsgBox::IDYES;
                ++Questions;
                EXPECT_TRUE(R.Text.contains(QStringLiteral("by another program"))) << R.Text.toStdString();
                EXPECT_EQ(R.Flags & 0xF00, uMsgBox::MB_DEFBUTTON3) << "Cancel is the key's default";
                // While the question is up, the other program writes again.
                if (Questions == 1) {
                    EXPECT_TRUE(TestSupport::Write_Bytes(File, Theirs_Again));
                }
                if (Given.empty())
                    return uMsgBox::IDCANCEL;
                const int Answer = Given.front();
                Given.pop_front();
                return Answer;
            });
            D.Save();
            EXPECT_EQ(Questions, 2) << "the change made while the question was up is asked about again";
            EXPECT_EQ(TestSupport::Read_Bytes(File), Theirs_Again) << "Overwrite replaced a change nobody saw";
            EXPECT_TRUE(D.Holds_Users_Change());

            // Asked again, Overwrite writes the user's change.
            Questions = 0;
            Given = {uMsgBox::IDNO};
            D.Save_Again();
            EXPECT_EQ(Questions, 1);
            EXPECT_TRUE(D.Written(TestSupport::Read_Bytes(File))) << TestSupport::Read_Bytes(File).toStdString();
        }();
    }
}
