// Saving and exporting through the real main window: typed translations saved byte for byte,
// failed saves (a read-only file, a full disk) that keep the catalog modified and the file intact,
// Save As in its forms, the MO, CSV and text exports and the template export.
#include "edit_window.h"

#include "common/small_disk.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "dialogs/modal_seam.h"
#include "mainwindow/cell_style.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/save_export.h"
#include "mainwindow/long_lived_windows.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>

namespace {

struct Save_Export : Edit_Window {
    QStringList Save_Dialogs;  // suggested names the save dialogs were opened with
    QString Chosen;            // the name the next save dialog returns ("" = cancel)

    void SetUp() override
    {
        Edit_Window::SetUp();
        Save_Answer.emplace([this](const QString &, const QString &Suggested, const QString &) {
            Save_Dialogs.append(Suggested);
            return Chosen;
        });
    }

    static QString Status(int Panel) { return frm_main->StatusBar1->Panel_Text(Panel); }

    // What the window shows of a row: its pixels as last painted, not a fresh drawing.
    static QColor Shown_Translation_Cell(qint64 Entry)
    {
        TZelGrid *G = frm_main->g;
        const QRect Cell = G->CellRect(int(Grid_Col_Translation()), int(Grid_Row_Of_Entry(Entry)));
        const QPoint At = G->mapTo(frm_main, QPoint(Cell.right() - 3, Cell.center().y()));
        const QImage Shown = frm_main->screen()->grabWindow(frm_main->winId()).toImage();
        return Shown.pixelColor(At * Shown.devicePixelRatio());
    }

    // Replaces the translation editor's text by typing, as the user would.
    static void Type_Translation(const QString &Text)
    {
        TZelRichEdit *Editor = frm_main->txtMsgStr;
        Editor->setFocus();
        QTest::keyClick(Editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Editor, Qt::Key_Delete);
        QTest::keyClicks(Editor, Text);
    }

    static QString Msgunfmt(const QString &MoFile)
    {
        QProcess P;
        P.start(QStringLiteral("msgunfmt"), {MoFile});
        P.waitForFinished(60000);
        return QString::fromUtf8(P.readAllStandardOutput());
    }
};

}  // namespace

TEST_F(Save_Export, a_typed_translation_is_saved_exactly_and_clears_the_fuzzy_mark)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(2);
    ASSERT_TRUE(Po_List->Entry(2).Fuzzy);
    Type_Translation(QStringLiteral("Fermer"));
    EXPECT_FALSE(Po_List->Entry(2).Fuzzy);
    EXPECT_EQ(Status(2), QStringLiteral("Modified"));
    EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Ready"));

    ASSERT_TRUE(Save_Catalog());
    EXPECT_EQ(Status(2), QStringLiteral("Saved"));
    EXPECT_FALSE(Po_List->Modified);
    const QByteArray Saved = TestSupport::Read_Bytes(Path);
    EXPECT_FALSE(Saved.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(Saved.endsWith('\n'));
    EXPECT_EQ(Masked(Saved), Masked(TestSupport::Read_Bytes(
                                 TestSupport::Data_Path(QStringLiteral("mainwindow/edit/basic_saved.po")))));
}

TEST_F(Save_Export, a_read_only_file_keeps_the_catalog_modified_the_file_intact_and_makes_no_mo)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    const QByteArray Before = TestSupport::Read_Bytes(Path);
    Options.Create_Mo_On_Save = true;
    Select(3);
    Type_Translation(QStringLiteral("Quitter"));
    QFile::setPermissions(Path, QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_FALSE(Save_Catalog());
    QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(TestSupport::Read_Bytes(Path), Before);
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(Status(2), QStringLiteral("Modified"));
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked.first().startsWith(QStringLiteral("Folder or file is Read-only.|Can not save the file:")));
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("catalog.mo"))));
    // The edit marks stay for the next try.
    EXPECT_TRUE(Po_List->Entry(3).Modified);
}

// Another program (a pull, a script) wrote the catalog while it was open: no save writes over
// that without asking, whichever way the save comes.
TEST_F(Save_Export, a_save_over_a_file_another_program_changed_asks_first)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(3);
    Type_Translation(QStringLiteral("Quitter"));
    const QByteArray Theirs = TestSupport::Read_Bytes(Path).replace("Ouvrir", "Ouvrir le fichier");
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, Theirs));
    // The poll sees it while the question is open (the editor had the focus, so it keeps it for the
    // next activation); the question answers it.
    uMsgBox::TMsg_Box_Answer_Scope Poll_While_Asked([this](const uMsgBox::TMsg_Request &R) {
        frm_main->File_Monitor->TimerTick();
        Asked.append(R.Text);
        return Answer;
    });
    const auto Asked_About_Change = [this, Path] {
        return !Asked.isEmpty() && Asked.last().startsWith(Path + QStringLiteral("\r\n\r\n")) &&
               Asked.last().contains(QStringLiteral("modified by another program.|Do you want to reload it?"));
    };

    const struct Case {
        const char *What;
        std::function<bool()> Save;
    } Cases[] = {
        {"Ctrl+S", [] { return Save_Catalog(); }},
        {"the question at closing", [] { return Confirm_Save_On_Close(true); }},
        {"Save As onto the same file",
         [this, Path] {
             Chosen = Path;
             return Save_As(QStringLiteral("po"));
         }},
    };
    for (const Case &C : Cases) {
        Asked.clear();
        Answer = uMsgBox::IDCANCEL;
        // Closing asks to save first (Yes); the save then asks about the change (Cancel).
        if (QLatin1String(C.What) == QLatin1String("the question at closing")) {
            int Turn = 0;
            uMsgBox::TMsg_Box_Answer_Scope Two([&](const uMsgBox::TMsg_Request &R) {
                Asked.append(R.Text);
                return Turn++ == 0 ? uMsgBox::IDYES : uMsgBox::IDCANCEL;
            });
            EXPECT_FALSE(C.Save()) << C.What;
            // The question names the file, as Open's does.
            EXPECT_EQ(Asked.value(0), QStringLiteral("Save file?|") + Path);
        } else {
            EXPECT_FALSE(C.Save()) << C.What;
        }
        EXPECT_TRUE(Asked_About_Change()) << C.What;
        EXPECT_EQ(TestSupport::Read_Bytes(Path), Theirs) << C.What;
        ASSERT_TRUE(Po_List) << C.What;
        EXPECT_TRUE(Po_List->Modified) << C.What;
        EXPECT_FALSE(frm_main->File_Changed_Pending) << C.What << ": the question is not asked again";
    }

    // Overwrite writes, and the next save asks nothing.
    Asked.clear();
    Answer = uMsgBox::IDNO;
    ASSERT_TRUE(Save_Catalog());
    EXPECT_TRUE(Asked_About_Change());
    EXPECT_TRUE(QString::fromUtf8(TestSupport::Read_Bytes(Path)).contains(QStringLiteral("msgstr \"Quitter\"")));
    EXPECT_FALSE(Po_List->Modified);
    Asked.clear();
    ASSERT_TRUE(Save_Catalog());
    EXPECT_TRUE(Asked.isEmpty());

    // Reload takes their file and writes nothing.
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, Theirs));
    Answer = uMsgBox::IDYES;
    EXPECT_FALSE(Save_Catalog());
    EXPECT_TRUE(Asked_About_Change());
    EXPECT_EQ(TestSupport::Read_Bytes(Path), Theirs);
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Ouvrir le fichier"));
    Asked.clear();
    ASSERT_TRUE(Save_Catalog());
    EXPECT_TRUE(Asked.isEmpty()) << "the reloaded file is the known one";

    // A change the poll sees only after the save asked about it is not asked about again.
    ASSERT_TRUE(TestSupport::Write_Bytes(Path, Theirs + "\n"));
    {
        uMsgBox::TMsg_Box_Answer_Scope Cancel([this](const uMsgBox::TMsg_Request &R) {
            Asked.append(R.Text);
            return uMsgBox::IDCANCEL;
        });
        EXPECT_FALSE(Save_Catalog());
    }
    frm_main->File_Monitor->TimerTick();
    EXPECT_FALSE(frm_main->File_Changed_Pending);
    EXPECT_EQ(Asked.size(), 1);
}

TEST_F(Save_Export, save_as_po_without_a_typed_suffix_saves_and_goes_on_under_the_new_name)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Options.Create_Mo_On_Save = true;
    Select(3);
    Type_Translation(QStringLiteral("Quitter"));
    Chosen = Dir.filePath(QStringLiteral("renamed"));
    ASSERT_TRUE(Save_As(QStringLiteral("po")));
    ASSERT_EQ(Save_Dialogs.size(), 1);
    EXPECT_EQ(Save_Dialogs.first(), Dir.filePath(QStringLiteral("catalog.po")));
    const QString Saved = Dir.filePath(QStringLiteral("renamed.po"));
    EXPECT_EQ(Current_File, Saved);
    EXPECT_EQ(Po_List->FileName, Saved);
    EXPECT_FALSE(Po_List->Modified);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(3)), QStringLiteral("Quitter"));
    // The option makes the MO beside the saved catalog.
    EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("renamed.mo"))));
}

TEST_F(Save_Export, a_failed_save_as_keeps_the_name_and_reloads_nothing)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(3);
    Type_Translation(QStringLiteral("Quitter"));
    QDir(Dir.path()).mkdir(QStringLiteral("locked"));
    const QString Locked = Dir.filePath(QStringLiteral("locked"));
    QFile::setPermissions(Locked, QFile::ReadOwner | QFile::ExeOwner);
    Chosen = Locked + QStringLiteral("/copy.po");
    EXPECT_FALSE(Save_As(QStringLiteral("PO")));
    QFile::setPermissions(Locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(QFile::exists(Chosen));
    EXPECT_EQ(Current_File, Path);
    EXPECT_EQ(Po_List->FileName, Path);
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(3)), QStringLiteral("Quitter"));
}

TEST_F(Save_Export, a_cancelled_save_as_of_a_converted_document_keeps_its_names)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Po_List->Set_FileName(QString());
    Po_List->Converted = true;
    Po_List->Source_Text_File = Dir.filePath(QStringLiteral("letter.docx"));
    Current_File.clear();
    Chosen.clear();
    EXPECT_FALSE(Save_Catalog());
    // The document's own name and folder are suggested, with the kind's extension.
    ASSERT_EQ(Save_Dialogs.size(), 1);
    EXPECT_EQ(Save_Dialogs.first(), Dir.filePath(QStringLiteral("letter.po")));
    EXPECT_TRUE(Current_File.isEmpty());
    EXPECT_TRUE(Po_List->Converted);
}

TEST_F(Save_Export, mo_needs_a_translation_before_any_dialog_and_compiles_the_catalog)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    for (qint64 i = 1; i < Po_List->Count(); ++i)
        Clear_Translation(Po_List->Entry(i));
    EXPECT_FALSE(Save_As(QStringLiteral("mo")));
    EXPECT_TRUE(Save_Dialogs.isEmpty());
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Catalog has no translations.")});

    Load(QStringLiteral("mainwindow/edit/basic.po"));
    Chosen = Dir.filePath(QStringLiteral("out.mo"));
    ASSERT_TRUE(Save_As(QStringLiteral("MO")));
    const QString Back = Msgunfmt(Chosen);
    EXPECT_TRUE(Back.contains(QStringLiteral("msgid \"Open\"\nmsgstr \"Ouvrir\"")));
    // msgfmt leaves fuzzy translations out.
    EXPECT_FALSE(Back.contains(QStringLiteral("Fermez")));
    // An export keeps the open catalog's name.
    EXPECT_EQ(Po_List->FileName, Dir.filePath(QStringLiteral("catalog.po")));

    // Escapes, quotes, line breaks and plural forms come back as they were.
    Load(QStringLiteral("mainwindow/edit/roundtrip.po"));
    const QString Mo = Dir.filePath(QStringLiteral("round.mo"));
    ASSERT_TRUE(Save_As_Mo(Mo));
    const QString Round = Msgunfmt(Mo);
    for (const char *Expected :
         {"msgstr \"Tab\\tici\"", "msgstr \"Chemin C:\\\\nouveau\"", "msgstr \"Dites \\\"salut\\\"\"",
          "\"Première ligne\\n\"\n\"Deuxième ligne\\n\"", "msgstr[1] \"%d fichiers\""})
        EXPECT_TRUE(Round.contains(QString::fromUtf8(Expected))) << Expected << "\n" << Round.toStdString();
}

// The save and export dialogs name their file types in the interface language; the patterns stay.
TEST_F(Save_Export, the_save_and_export_dialogs_name_their_file_types_in_the_interface_language)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    QStringList Filters;
    Save_Answer.emplace([&Filters](const QString &, const QString &, const QString &Filter) {
        Filters.append(Filter);
        return QString();
    });
    const auto Dialogs = [&Filters] {
        Filters.clear();
        for (QAction *Command : {frm_main->mnu_Save_As, frm_main->mnu_Save_As_Mo, frm_main->mnu_Sava_As_Pot,
                                 frm_main->mnu_Save_As_CSV, frm_main->mnu_Save_As_Text})
            Command->trigger();
        return Filters;
    };
    const QStringList English = Dialogs();
    const QString Arabic_File = TestSupport::App_Folder() + QStringLiteral("filters_arabic.local");
    ASSERT_TRUE(TestSupport::Write_Bytes(Arabic_File,
                                         u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    ASSERT_TRUE(Apply_Localization(Arabic_File));
    const QStringList Arabic = Dialogs();
    uLocal::Reset_Local();
    ASSERT_EQ(English.size(), 5);
    ASSERT_EQ(Arabic.size(), English.size());
    static const QRegularExpression Patterns(QStringLiteral("\\([^()]*\\)(?=;;|$)"));
    const auto Patterns_Of = [](const QString &Filter) {
        QStringList Found;
        for (auto It = Patterns.globalMatch(Filter); It.hasNext();)
            Found << It.next().captured();
        return Found;
    };
    for (qsizetype I = 0; I < English.size(); ++I) {
        SCOPED_TRACE(English.at(I).toStdString());
        EXPECT_FALSE(Patterns_Of(English.at(I)).isEmpty());
        EXPECT_EQ(Patterns_Of(Arabic.at(I)), Patterns_Of(English.at(I)));
        // Every file type's name is the Arabic one, not the English left in place.
        const QStringList English_Types = English.at(I).split(QStringLiteral(";;"));
        const QStringList Arabic_Types = Arabic.at(I).split(QStringLiteral(";;"));
        ASSERT_EQ(Arabic_Types.size(), English_Types.size());
        for (qsizetype T = 0; T < English_Types.size(); ++T)
            EXPECT_NE(Arabic_Types.at(T), English_Types.at(T));
    }
}

// Every save and export dialog is titled as the menu's command, in the program's words: in Arabic
// "حفظ باسم", not Qt's own phrase for it.
TEST_F(Save_Export, the_save_and_export_dialogs_are_titled_save_as_in_the_interface_language)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    QStringList Titles;
    Save_Answer.emplace([&Titles](const QString &Caption, const QString &, const QString &) {
        Titles.append(Caption);
        return QString();
    });
    const auto Dialogs = [&Titles] {
        Titles.clear();
        for (QAction *Command : {frm_main->mnu_Save_As, frm_main->mnu_Save_As_Mo, frm_main->mnu_Sava_As_Pot,
                                 frm_main->mnu_Save_As_CSV, frm_main->mnu_Save_As_Text})
            Command->trigger();
        return Titles;
    };
    EXPECT_EQ(Dialogs(), QStringList(5, QStringLiteral("Save As")));
    const QString Arabic_File = TestSupport::App_Folder() + QStringLiteral("titles_arabic.local");
    ASSERT_TRUE(TestSupport::Write_Bytes(Arabic_File,
                                         u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    ASSERT_TRUE(Apply_Localization(Arabic_File));
    const QStringList Arabic = Dialogs();
    uLocal::Reset_Local();
    EXPECT_EQ(Arabic, QStringList(5, QStringLiteral("حفظ باسم")));
}

// The real save dialog, answered with the keyboard: the file written is the name the dialog showed
// or the user typed, a double quote included (Qt's own dialog reads one as a list of quoted names).
TEST_F(Save_Export, the_real_save_dialog_writes_the_name_it_shows_whole)
{
    Save_Answer.reset();
    const struct Case {
        const char *What;
        const char *Typed;  // typed over the name offered; "" keeps it
        std::function<bool()> Save;
        const char *Written, *Not_Written;
        // The name is set as a screen reader or a voice tool sets it, with the focus in the list,
        // and Save pressed through the same interface.
        bool By_Reader = false;
    } Cases[] = {
        // The name offered is the open file's own: the dialog asks before replacing it.
        {"Save As", "", [] { return Save_As(QStringLiteral("po")); }, "a\"b.po", "b.po"},
        {"Save As, a typed name", "c\"d", [] { return Save_As(QStringLiteral("po")); }, "c\"d.po", "d.po"},
        {"Create MO", "", [] { return Save_As_Mo(); }, "a\"b.mo", "b.mo"},
        {"Save As, a name set by a screen reader", "e", [] { return Save_As(QStringLiteral("po")); }, "e.po", "b.po",
         true},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"), QStringLiteral("a\"b.po"));
        const QString Written = Dir.filePath(QString::fromUtf8(C.Written));
        if (Written != Path)
            QFile::remove(Written);
        // The user's answer, and a watchdog that closes whatever box is left, so nothing waits on it.
        bool Typed = false;
        QTimer::singleShot(0, [&] {
            QFileDialog *D = nullptr;
            if (!QTest::qWaitFor([&] { return (D = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); },
                                 60000))
                return;
            auto *Name = D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (C.By_Reader) {
                D->findChild<QAbstractItemView *>(QStringLiteral("listView"))->setFocus();
                QAccessible::queryAccessibleInterface(Name)->setText(QAccessible::Value, QString::fromUtf8(C.Typed));
                QAccessibleInterface *Save = QAccessible::queryAccessibleInterface(
                    D->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save));
                Typed = true;
                Save->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                return;
            }
            Name->setFocus();
            if (*C.Typed) {
                QTest::keyClick(D->windowHandle(), Qt::Key_A, Qt::ControlModifier);
                for (const char *Key = C.Typed; *Key; ++Key)
                    QTest::keyClick(D->windowHandle(), *Key);
            }
            Typed = true;
            // Yes to the question whether to replace a file that is there, while the dialog asks it.
            QTimer::singleShot(0, [Dialog = QPointer<QFileDialog>(D)] {
                QMessageBox *Box = nullptr;
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                        return Box || !Dialog || !Dialog->isVisible();
                    },
                    60000))
                    << "the file dialog neither asked nor closed";
                if (Box)
                    QTest::keyClick(Box->windowHandle(), Qt::Key_Y);
            });
            QTest::keyClick(D->windowHandle(), Qt::Key_Return);
        });
        QTimer Watchdog;
        QObject::connect(&Watchdog, &QTimer::timeout, [] {
            if (auto *Box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                Box->reject();
        });
        Watchdog.start(60000);
        EXPECT_TRUE(C.Save());
        Watchdog.stop();
        EXPECT_TRUE(Typed);
        EXPECT_TRUE(QFileInfo(Written).isFile());
        EXPECT_FALSE(QFile::exists(Dir.filePath(QString::fromUtf8(C.Not_Written))));
        if (QFileInfo(Written).suffix() == QLatin1String("po")) {
            EXPECT_EQ(Current_File.toStdString(), Written.toStdString());
        }
    }
}

TEST_F(Save_Export, csv_export_under_a_filter_holds_only_the_filtered_rows)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    View_Option = TView_Option();
    View_Option.Translated = true;
    Apply_View_Filter();
    const QString Csv = Dir.filePath(QStringLiteral("rows.csv"));
    ASSERT_TRUE(Save_As_Csv(Csv));
    const QString Text = QString::fromUtf8(TestSupport::Read_Bytes(Csv));
    EXPECT_TRUE(Text.contains(QStringLiteral("Ouvrir")));
    EXPECT_FALSE(Text.contains(QStringLiteral("Quit")));
    EXPECT_FALSE(Text.contains(Col_Message));
}

// A name whose extension is none of the command's own gets what the command writes: File > Save As
// c.po.bak saves the catalog and opens it as one, an export to c.txt as CSV writes CSV into it. An
// export never takes the place of the open catalog's own file: that is refused and said.
TEST_F(Save_Export, a_name_with_another_extension_gets_what_the_command_writes)
{
    Connect_Menu_Commands(frm_main);
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    const struct Case {
        const char *What;
        QAction *Command;
        const char *Name;
        std::function<void(const QString &Written)> Check;
    } Cases[] = {
        {"Export > CSV File", frm_main->mnu_Save_As_CSV, "c.txt",
         [&](const QString &Written) {
             const QString Text = QString::fromUtf8(TestSupport::Read_Bytes(Written));
             EXPECT_TRUE(Text.contains(QStringLiteral("Open,Ouvrir"))) << Text.toStdString();
             EXPECT_EQ(Po_List->FileName, Path);
         }},
        {"Export > Gettext Mo File", frm_main->mnu_Save_As_Mo, "c.bin",
         [&](const QString &Written) {
             EXPECT_TRUE(Msgunfmt(Written).contains(QStringLiteral("msgid \"Open\"\nmsgstr \"Ouvrir\"")));
             EXPECT_EQ(Po_List->FileName, Path);
         }},
        {"File > Save As", frm_main->mnu_Save_As, "c.po.bak",
         [&](const QString &Written) {
             EXPECT_TRUE(TestSupport::Read_Bytes(Written).contains("msgid \"Open\"\nmsgstr \"Ouvrir\""));
             // Opened as the catalog it was saved as, not as a text document.
             ASSERT_TRUE(Po_List);
             EXPECT_EQ(Po_List->FileName, Written);
             EXPECT_EQ(Current_File, Written);
             EXPECT_FALSE(Po_List->Converted);
             EXPECT_FALSE(Po_List->Modified);
             EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Ouvrir"));
             EXPECT_EQ(frm_main->File_Monitor->FileName(), Written);
         }},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        Asked.clear();
        Chosen = Dir.filePath(QLatin1String(C.Name));
        C.Command->trigger();
        EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
        ASSERT_TRUE(QFile::exists(Chosen));
        C.Check(Chosen);
    }

    // The open catalog's own file is no place for an export: the writer refuses it (the text export
    // asks its options first).
    const QString Own = Load(QStringLiteral("mainwindow/edit/basic.po"));
    const QByteArray On_Disk = TestSupport::Read_Bytes(Own);
    uDialogs::TModal_Answer_Scope Options([](QDialog *) { frm_Save_Option->bt_Ok->click(); });
    for (QAction *Export : {frm_main->mnu_Save_As_CSV, frm_main->mnu_Save_As_Mo, frm_main->mnu_Save_As_Text}) {
        SCOPED_TRACE(Export->objectName().toStdString());
        Asked.clear();
        Chosen = Own;
        Export->trigger();
        EXPECT_EQ(Asked, QStringList{QStringLiteral("An export can not replace the open catalog's file.|") + Own});
        EXPECT_EQ(TestSupport::Read_Bytes(Own), On_Disk);
    }
}

TEST_F(Save_Export, a_template_is_written_from_a_copy_and_the_open_catalog_keeps_its_translations)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    Chosen.clear();
    EXPECT_FALSE(Create_Pot());
    ASSERT_EQ(Save_Dialogs.size(), 1);
    EXPECT_EQ(Save_Dialogs.first(), Dir.filePath(QStringLiteral("catalog.pot")));
    EXPECT_TRUE(QDir(Dir.path()).entryList({QStringLiteral("*.pot")}).isEmpty());

    Chosen = Dir.filePath(QStringLiteral("catalog.pot"));
    ASSERT_TRUE(Create_Pot());
    const QString Pot = QString::fromUtf8(TestSupport::Read_Bytes(Chosen));
    EXPECT_TRUE(Pot.contains(QStringLiteral("msgid \"Open\"\nmsgstr \"\"")));
    EXPECT_FALSE(Pot.contains(QStringLiteral("Ouvrir")));
    // The template says when it was made, as every catalog updated from it will repeat.
    const QRegularExpressionMatch Created =
        QRegularExpression(QStringLiteral(R"("POT-Creation-Date: (\d{4}-\d\d-\d\d \d\d:\d\d)([+-]\d{4})\\n")"))
            .match(Pot);
    ASSERT_TRUE(Created.hasMatch()) << Pot.toStdString();
    const QDateTime When = QDateTime::fromString(Created.captured(1), QStringLiteral("yyyy-MM-dd hh:mm"));
    EXPECT_LT(std::abs(When.secsTo(QDateTime::currentDateTime())), 120) << Created.captured(0).toStdString();
    EXPECT_EQ(Created.captured(2), Zone_Suffix());
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Ouvrir"));
    EXPECT_EQ(Po_List->FileName, Path);
    // The export dialog gets its own settings back.
    EXPECT_EQ(frm_main->dlgExport.DefaultExt, QStringLiteral(".po"));
}

// Save As under a template's name makes the template the open catalog: that loses the translations
// from the window, and only that warns.
TEST_F(Save_Export, save_as_under_a_template_name_warns_and_no_keeps_the_catalog)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    Chosen = Dir.filePath(QStringLiteral("new.pot"));
    Answer = uMsgBox::IDNO;
    EXPECT_FALSE(Save_As(QStringLiteral("po")));
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked.first().startsWith(QStringLiteral("By saving catalog as a template file (POT)")));
    EXPECT_FALSE(QFile::exists(Chosen));
    EXPECT_EQ(Po_List->FileName, Path);

    Answer = uMsgBox::IDYES;
    ASSERT_TRUE(Save_As(QStringLiteral("po")));
    EXPECT_TRUE(QFile::exists(Chosen));
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(Po_List->FileName, Chosen);
    EXPECT_EQ(Current_File, Chosen);
    EXPECT_TRUE(MsgStr_Text(Po_List->Entry(1)).isEmpty());
    EXPECT_TRUE(QString::fromUtf8(TestSupport::Read_Bytes(Path)).contains(QStringLiteral("msgstr \"Ouvrir\"")));
}

TEST_F(Save_Export, exporting_a_template_with_unsaved_edits_keeps_the_open_catalog_and_its_file)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    const QByteArray On_Disk = TestSupport::Read_Bytes(Path);
    Select(1);
    Type_Translation(QStringLiteral("Ouvrir maintenant"));
    ASSERT_TRUE(Po_List->Modified);

    Connect_Menu_Commands(frm_main);
    Chosen = Dir.filePath(QStringLiteral("export.pot"));
    Asked.clear();
    frm_main->mnu_Sava_As_Pot->trigger();
    EXPECT_TRUE(Asked.isEmpty()) << "the export loses nothing, so it warns of nothing";

    const QString Pot = QString::fromUtf8(TestSupport::Read_Bytes(Chosen));
    EXPECT_TRUE(Pot.contains(QStringLiteral("msgid \"Open\"\nmsgstr \"\"")));
    EXPECT_EQ(TestSupport::Read_Bytes(Path), On_Disk);
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(Po_List->FileName, Path);
    EXPECT_EQ(Current_File, Path);
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(Current_Index)), QStringLiteral("Ouvrir maintenant"));

    // The other exports leave it the same way.
    Chosen = Dir.filePath(QStringLiteral("export.csv"));
    frm_main->mnu_Save_As_CSV->trigger();
    EXPECT_TRUE(QFile::exists(Chosen));
    EXPECT_EQ(Po_List->FileName, Path);
    EXPECT_TRUE(Po_List->Modified);
}

TEST_F(Save_Export, text_export_follows_the_save_options_and_a_typed_txt_name_exports_text)
{
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    bool Preset = false;
    uDialogs::TModal_Answer_Scope Answer([&](QDialog *) {
        Preset = frm_Save_Option->rb_Translated->isChecked() && frm_Save_Option->rb_Ordered->isChecked();
        frm_Save_Option->rb_Both->click();
        frm_Save_Option->rb_Tabed->click();
        frm_Save_Option->bt_Ok->click();
    });
    const QString Txt = Dir.filePath(QStringLiteral("both.txt"));
    ASSERT_TRUE(Save_As_Text(Txt));
    EXPECT_TRUE(Preset);
    const QString Text = QString::fromUtf8(TestSupport::Read_Bytes(Txt));
    EXPECT_TRUE(Text.contains(QStringLiteral("Open\tOuvrir")));

    // Save As asked for a catalog, but the typed name says text: a text export, the catalog unchanged.
    Chosen = Dir.filePath(QStringLiteral("typed.txt"));
    ASSERT_TRUE(Save_As(QStringLiteral("po")));
    EXPECT_TRUE(QFile::exists(Chosen));
    EXPECT_EQ(Po_List->FileName, Dir.filePath(QStringLiteral("catalog.po")));
    EXPECT_EQ(Current_File, Dir.filePath(QStringLiteral("catalog.po")));

    // Cancelled options write nothing.
    uDialogs::TModal_Answer_Scope Cancel([&](QDialog *) { frm_Save_Option->bt_Cancel->click(); });
    EXPECT_FALSE(Save_As_Text(Dir.filePath(QStringLiteral("none.txt"))));
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("none.txt"))));
}

TEST_F(Save_Export, a_typed_tab_is_saved_as_its_escape_and_reads_back_as_typed)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(1);
    Type_Translation(QStringLiteral("Col\tumn"));
    ASSERT_TRUE(Save_Catalog());
    EXPECT_TRUE(TestSupport::Read_Bytes(Path).contains("msgstr \"Col\\tumn\""));

    Current_File = Path;
    Load_Catalog();
    Select(1);
    EXPECT_EQ(MsgStr_Text(Po_List->Entry(1)), QStringLiteral("Col\\tumn"));
    QProcess Msgfmt;
    Msgfmt.start(QStringLiteral("msgfmt"),
                 {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), Path});
    ASSERT_TRUE(Msgfmt.waitForFinished(60000));
    EXPECT_EQ(Msgfmt.exitCode(), 0);
}

// Qt's save file wrote a catalog smaller than its buffer only at commit and did not notice the
// write failing there: the file was cut (or emptied) and the status bar said Saved. A larger one
// failed with "Unknown error".
TEST_F(Save_Export, ctrl_s_onto_a_full_disk_keeps_the_file_says_why_and_the_next_save_writes_the_edit)
{
    TestSupport::TSmall_Disk Disk;
    ASSERT_TRUE(Disk.Valid());
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    const struct {
        const char *What;
        int Extra;
        qint64 Room;
    } Cases[] = {
        {"a small catalog and no room", 0, 0},
        {"a catalog smaller than the buffer, larger than the room", 160, 8192},
        {"a catalog larger than the buffer", 600, 8192},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.What);
        const QString Path = Disk.Folder() + QStringLiteral("catalog.po");
        const QByteArray Before = Basic_Catalog_With(C.Extra);
        ASSERT_TRUE(TestSupport::Write_Bytes(Path, Before));
        Current_File = Path;
        Load_Catalog();
        ASSERT_TRUE(Po_List);
        Select(3);
        Type_Translation(QStringLiteral("Quitter"));
        Asked.clear();

        ASSERT_TRUE(Disk.Leave_Room(C.Room));
        QTest::keyClick(Form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_EQ(Asked.first(),
                  QStringLiteral("Can not save the file:\n") + Path + u'\n' + Disk.Full_Reason());
        EXPECT_EQ(TestSupport::Read_Bytes(Path), Before);
        EXPECT_EQ(Disk.Names(), QStringList{"catalog.po"}) << "no temporary file";
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_EQ(Status(2), QStringLiteral("Modified"));

        // Saving first before another file opens fails the same way, and that is a Cancel.
        Asked.clear();
        Answer = uMsgBox::IDYES;
        EXPECT_FALSE(Confirm_Save_Changes());
        EXPECT_EQ(Asked.size(), 2) << "the question, then why the save failed";
        ASSERT_TRUE(Po_List);
        EXPECT_TRUE(Po_List->Modified);
        EXPECT_EQ(TestSupport::Read_Bytes(Path), Before);

        // With room made, the next Ctrl+S writes the edit.
        Disk.Make_Room();
        Asked.clear();
        QTest::keyClick(Form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(Asked.isEmpty());
        EXPECT_FALSE(Po_List->Modified);
        EXPECT_EQ(Status(2), QStringLiteral("Saved"));
        const QByteArray After = TestSupport::Read_Bytes(Path);
        EXPECT_TRUE(After.contains("msgid \"Quit\"\nmsgstr \"Quitter\"")) << After.left(2000).toStdString();
        EXPECT_EQ(After.count("msgid \"Message number "), C.Extra);
    }
}

// The exports wrote a cut file in place of the old one and said nothing.
TEST_F(Save_Export, an_export_onto_a_full_disk_keeps_the_old_file_and_says_why)
{
    TestSupport::TSmall_Disk Disk;
    ASSERT_TRUE(Disk.Valid());
    Load(QStringLiteral("mainwindow/edit/basic.po"));
    const struct {
        const char *What;
        const char *Name;
        std::function<bool(const QString &)> Export;
    } Cases[] = {
        {"CSV", "rows.csv", [](const QString &Name) { return Save_As_Csv(Name); }},
        {"MO", "out.mo", [](const QString &Name) { return Save_As_Mo(Name); }},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.What);
        const QString Name = Disk.Folder() + QString::fromLatin1(C.Name);
        ASSERT_TRUE(TestSupport::Write_Bytes(Name, "old"));
        Asked.clear();
        ASSERT_TRUE(Disk.Leave_Room(0));
        EXPECT_FALSE(C.Export(Name));
        Disk.Make_Room();
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked.first().contains(Disk.Full_Reason())) << Asked.first().toStdString();
        EXPECT_EQ(TestSupport::Read_Bytes(Name), QByteArray("old"));
        EXPECT_EQ(Disk.Names(), QStringList{QString::fromLatin1(C.Name)});

        EXPECT_TRUE(C.Export(Name));
        EXPECT_GT(QFileInfo(Name).size(), 3);
        QFile::remove(Name);
    }
}

// A msgfmt error mended by typing and saved: the red box and the red row go with it, as the
// status bar's verdict says.
TEST_F(Save_Export, a_mended_msgfmt_error_leaves_the_box_and_the_row_once_saved)
{
    TARNELO_NEED_TOOL("msgfmt");
    Connect_Menu_Commands(Form.get());
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // After the first activation, which reads the options.
    Options.Verify_On_Open = true;
    Load(QStringLiteral("mainwindow/edit/verdict.po"));
    Select(1);
    TZelMemo *Box = frm_main->txtItemError;
    ASSERT_TRUE(Po_List->Entry(1).Error->Has_Error);
    ASSERT_FALSE(Box->isHidden());
    Select(2);
    ASSERT_TRUE(QTest::qWaitFor([] { return Shown_Translation_Cell(1) == Graphics::fromTColor(Cell_Colors::Error_Back); }))
        << Shown_Translation_Cell(1).name().toStdString();
    Select(1);
    // The current row shows the error in its own shade.
    ASSERT_TRUE(QTest::qWaitFor([] { return Shown_Translation_Cell(1) != Graphics::fromTColor(Cell_Colors::Error_Back); }));
    const QColor Current_With_Error = Shown_Translation_Cell(1);

    QWindow *W = frm_main->windowHandle();
    frm_main->txtMsgStr->setFocus();
    QTest::keyClick(W, Qt::Key_Home);
    QTest::keyClick(W, Qt::Key_Delete);
    QTest::keyClick(W, Qt::Key_Delete);
    QTest::keyClick(W, '%');
    QTest::keyClick(W, 'd');
    QTest::keyClick(W, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Po_List->Modified);
    ASSERT_TRUE(TestSupport::Read_Bytes(Po_List->FileName).contains("msgstr \"%d fichiers copi"));
    EXPECT_EQ(Status(Panel_Loaded_Check), QStringLiteral("Loaded: Verified"));
    EXPECT_FALSE(Po_List->Entry(1).Error->Has_Error);
    EXPECT_TRUE(Box->isHidden()) << Box->Text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown_Translation_Cell(1) != Current_With_Error; }))
        << "the row still shows the error";
}
