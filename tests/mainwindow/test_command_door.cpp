// The main window's commands and the console programs it waits on, in the program as the user starts
// it: every command of the menu and key tables passes one door that settles the editors first; input
// given while msgfmt or msgunfmt runs (a slow one in the program folder's gettext/) is kept and lands
// where the user put it, a command that would save, replace or close the catalog waits for the run
// (the window's exit ends it) and says so; only the close of the window a run belongs to ends it,
// and a run ended early says so where its result would have been shown.
// Long test: about 75 s.
#include "common/test_support.h"
#include "common/window_input.h"
#include "common/waiting_program.h"
#include "catalog/message_text.h"
#include "dialogs/frm_find_replace.h"
#include "dialogs/frm_find_translate.h"
#include "dialogs/frm_html_segments.h"
#include "dialogs/frm_message_editor.h"
#include "dialogs/frm_show_verify.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/console.h"
#include "foundation/options.h"
#include "foundation/ui/frm_msg.h"
#include "foundation/ui/input_hold.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "foundation/ui/save_file_seam.h"
#include "mainwindow/command_door.h"
#include "workspace/catalog_events.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/status_bar.h"
#include "mainwindow/translation_edit.h"
#include "memory/ui/frm_find_list.h"
#include "memory/ui/frm_mt.h"
#include "memory/ui/frm_recent_files_manage.h"
#include "production/frm_merge.h"
#include "gated_run.h"
#include "program_run.h"

#include <QAbstractScrollArea>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {
// A catalog of Count messages "Message N", translated "Nachricht N" except the last.
QByteArray Catalog_Of(int Count)
{
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: door\\n\"\n\"Language: de\\n\"\n"
                      "\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"Content-Transfer-Encoding: 8bit\\n\"\n\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
    for (int I = 1; I <= Count; ++I)
        Text += "\nmsgid \"Message " + QByteArray::number(I) + "\"\nmsgstr \"" +
                (I < Count ? "Nachricht " + QByteArray::number(I) : QByteArray()) + "\"\n";
    return Text;
}

// The least rest of the keyboard before a question nobody just asked for may come: keys typed within it
// are still the word the user types.
constexpr int Least_Typing_Pause_Ms = 500;

// The file whose making lets the slow tools of a test go on.
using Gated_Run::Gate_Of;
using Gated_Run::Open_Gate;

// The bound of every wait on a condition: met, a wait costs nothing, and a machine busy with the
// whole suite beside this program may take many times what a quiet one takes.
constexpr int Condition_Bound_Ms = 120000;

// A slow tool held at its gate waits a minute before it goes on by itself: a run ended on purpose is
// over far sooner than that, however loaded the machine.
constexpr int Ended_Run_Bound_Ms = 40000;

// The window is the active one, however long a loaded machine takes to say so.
bool Active(QWidget *Window) { return QTest::qWaitFor([Window] { return Window->isActiveWindow(); }, Condition_Bound_Ms); }

using Gated_Run::Idle_Until;

void Type(const QString &Text) { Window_Input::Type(frm_main, Text); }

void Key(Qt::Key K, Qt::KeyboardModifiers M = {}) { QTest::keyClick(frm_main->windowHandle(), K, M); }

// A letter typed into the current translation and Ctrl+S, with the save's check on: the run the cases
// give their commands under.
void Type_And_Save_With_Check()
{
    Options.Verify_On_Open = true;
    Key(Qt::Key_T, Qt::ControlModifier);
    Type(QStringLiteral("Q"));
    Key(Qt::Key_S, Qt::ControlModifier);
}

// Every run over and every kept command run, within Ms.
bool Runs_And_Kept_Commands_Over(int Ms)
{
    return Idle_Until([] { return Observe_Kept_Commands().isEmpty() && uConsole::Runs_Waited() == 0; }, Ms);
}

// A click on a cell of the main grid, through the window.
void Click_Cell(int Col, int Row) { Window_Input::Click_Cell(frm_main->g, Col, Row); }

QString Msgstr_Of(const TPoList &Catalog, qint64 Index)
{
    return Index >= 1 && Index < Catalog.Count() ? MsgStr_Text(Catalog.Entry(Index)) : QStringLiteral("(none)");
}

// What the window says of the commands it keeps.
QString Save_Hint() { return frm_main->StatusBar1->Panel_Text(Panel_Save_Hint); }

struct Command_Door : ::testing::Test {
    QTemporaryDir Dir;
    QStringList Asked;  // "caption|text" of every box
    // Answers by the box's caption; Cancel for any other.
    QHash<QString, int> Answers;
    std::optional<uMsgBox::TMsg_Box_Answer_Scope> Boxes;
    std::optional<TSave_File_Hook_Scope> Save_Dialogs;
    std::optional<uCommon::TOpen_File_Hook_Scope> Open_Dialogs;
    QString Save_Answer;
    int Save_Dialog_Runs = 0;
    QList<int> Open_Dialog_Runs;  // how many runs were waited on as each open dialog came up
    const QString Gettext = Foundation::Get_App_Path() + QStringLiteral("gettext/");
    QString Started;  // each slow tool's process id, a line each

    void SetUp() override
    {
        Options = TOptions();
        Boxes.emplace([this](const uMsgBox::TMsg_Request &R) {
            Asked << R.Caption + u'|' + R.Text;
            return Answers.value(R.Caption, uMsgBox::IDCANCEL);
        });
        Save_Dialogs.emplace([this](const QString &, const QString &, const QString &) {
            ++Save_Dialog_Runs;
            return Save_Answer;
        });
        Open_Dialogs.emplace([this](const QString &, const QString &, const QString &) {
            Open_Dialog_Runs << uConsole::Runs_Waited();
            return QString();
        });
        Started = Dir.filePath(QStringLiteral("started"));
    }
    void TearDown() override
    {
        QFile::remove(Gettext + QStringLiteral("msgfmt"));
        QFile::remove(Gettext + QStringLiteral("msgunfmt"));
    }

    QString Write_Catalog(const QString &Name, int Count)
    {
        const QString Path = Dir.filePath(Name);
        EXPECT_TRUE(TestSupport::Write_Bytes(Path, Catalog_Of(Count)));
        return Path;
    }

    // The MO file Mo, made by the real msgfmt from a catalog of five messages.
    void Write_Mo(const QString &Mo)
    {
        ASSERT_EQ(QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("msgfmt")),
                                    {Write_Catalog(QStringLiteral("other.po"), 5), QStringLiteral("-o"), Mo}),
                  0);
    }

    // The gettext tool Name in the program folder: it notes its start, waits while its gate is shut
    // (a TDuring_Run shuts it until its input is given; a run the test ends is never let go) or
    // while the test holds its run by number ("started.held.2": the second run), then runs the
    // real tool.
    void Slow_Tool(const QString &Name)
    {
        const QString Real = QStandardPaths::findExecutable(Name);
        ASSERT_FALSE(Real.isEmpty()) << Name.toStdString();
        QDir().mkpath(Gettext);
        const QString Path = Gettext + Name;
        ASSERT_TRUE(TestSupport::Write_Bytes(
            Path, "#!/bin/sh\necho $$ >>'" + Started.toUtf8() + "'\nn=$(wc -l <'" + Started.toUtf8() +
                      "')\ni=0\nwhile { [ ! -e '" + Gate_Of(Started).toUtf8() + "' ] || [ -e '" + Started.toUtf8() +
                      ".held.$n' ]; } && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done\nexec '" + Real.toUtf8() +
                      "' \"$@\"\n"));
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Open_Gate(Started);
    }

    // The program block as the user starts it; Script runs once it is up.
    void Run(const std::function<void()> &Script, const QStringList &Args = {})
    {
        EXPECT_TRUE(Run_Program_Without_Start_Window(
            [&] {
                Script();
                // Nothing is left for the window's close to ask about.
                if (frm_Message_Editor)
                    frm_Message_Editor->hide();
            },
            Args));
    }
};

// Input runs once a slow tool has started after this was made and the window waits on it; then the
// tool's gate opens, unless the run is one the input must end.
class TDuring_Run {
public:
    TDuring_Run(const QString &Started, std::function<void()> Input, bool Let_Go = true) : FStarted(Started)
    {
        QFile::remove(Gate_Of(Started));
        const qint64 Before = QFileInfo(Started).size();
        QObject::connect(&FTimer, &QTimer::timeout, [this, Before, Let_Go, Input = std::move(Input)] {
            if (QFileInfo(FStarted).size() <= Before || uConsole::Runs_Waited() == 0)
                return;
            FTimer.stop();
            FFired = true;
            Input();
            if (Let_Go)
                Open_Gate(FStarted);
        });
        FTimer.start(10);
    }
    bool Fired() const { return FFired; }

private:
    QString FStarted;
    QTimer FTimer;
    bool FFired = false;
};

// ---- Every command passes the door ----

// The focus goes where the row's key is handled.
QWidget *Place_Widget(TKey_Place Place)
{
    Tfrm_main *F = frm_main;
    switch (Place) {
    case TKey_Place::Window:
    case TKey_Place::Grid:
        return F->g;
    case TKey_Place::Suggestions:
        return F->g_Sug;
    case TKey_Place::Translation:
        return F->txtMsgStr;
    case TKey_Place::Source:
        return F->txtMsgId;
    case TKey_Place::Comments:
        return F->txtComments;
    case TKey_Place::Find_Box:
        return F->txtFind;
    }
    return F->g;
}

// The editors that may hold text not yet stored, each with how text is left in it. A row joins here
// when another editor is settled at the door.
struct TUnstored_Editor {
    const char *Name;
    std::function<void()> Leave_Text;
    std::function<bool()> Still_Unstored;
    QString Question;
    // The text goes unasked, and the window with it.
    std::function<void()> Drop_Text;
};

TEST_F(Command_Door, every_command_of_the_menu_and_key_tables_settles_the_editors_first)
{
    const QString Path = Write_Catalog(QStringLiteral("door.po"), 6);
    const TUnstored_Editor Editors[] = {
        {"Message Editor",
         [] {
             frm_Message_Editor->Open_Message(Current_Index);
             frm_Message_Editor->txt_Msg->insertPlainText(QStringLiteral("Zu"));
         },
         [] { return frm_Message_Editor->Has_Unapplied_Text(); }, QStringLiteral("Apply changes?"),
         [] {
             frm_Message_Editor->txt_Msg->clear();
             frm_Message_Editor->hide();
         }},
        {"Tagged Text Editor",
         [] {
             frm_main->mnu_Message_Segments->trigger();
             frm_HTML_Segments->activateWindow();
             ASSERT_TRUE(Active(frm_HTML_Segments));
             zelGrid::TZelGrid *G = frm_HTML_Segments->g;
             G->setFocus();
             G->SetCol(2);
             G->SetRow(1);
             QTest::keyClick(frm_HTML_Segments->windowHandle(), Qt::Key_F2);
             for (const char C : std::string("Zu"))
                 QTest::keyClick(frm_HTML_Segments->windowHandle(), C);
         },
         [] { return frm_HTML_Segments->Has_Unapplied_Text(); }, QStringLiteral("Apply changes?"),
         [] {
             frm_HTML_Segments->g->SetEditorMode(false);
             frm_HTML_Segments->Set_Segments_Modified(false);
             frm_HTML_Segments->hide();
         }},
    };
    Run([&] {
        Open_File(Path);
        ASSERT_TRUE(Po_List);
        // The side panes with the suggestions and the comments are shown, so their keys have a place.
        frm_main->bt_Show_Collaps_Host->click();
        for (TCollapsePanel *Pane : {frm_main->clpCandidates, frm_main->clpTranslator_Comments})
            Pane->SetCollapse(false);
        ASSERT_TRUE(frm_main->g_Sug->isVisible() && frm_main->g_Sug->isEnabled())
            << frm_main->g_Sug->isVisible() << frm_main->g_Sug->isEnabled() << frm_main->pnl_Suggestions->isEnabled();
        for (const TUnstored_Editor &E : Editors) {
            SCOPED_TRACE(E.Name);
            E.Leave_Text();
            ASSERT_TRUE(E.Still_Unstored());
            frm_main->activateWindow();
            ASSERT_TRUE(Active(frm_main));
            // Cancel at the editor's question: the command does nothing, so the next one finds the
            // window as it was.
            const auto Asked_Once = [&](const QString &What) {
                const QStringList Questions = Asked.filter(E.Question);
                EXPECT_EQ(Questions.size(), 1) << What.toStdString() << ": " << Asked.join(u'\n').toStdString();
                EXPECT_EQ(Asked.size(), Questions.size())
                    << What.toStdString() << ": " << Asked.join(u'\n').toStdString();
                EXPECT_TRUE(E.Still_Unstored()) << What.toStdString();
                Asked.clear();
            };
            for (const TMenu_Row &Row : Main_Menu_Table()) {
                // A row its rules grey out is no command the user can give.
                if (Row.Kind == TMenu_Kind::Menu || !Menu_Row_Enabled(Row, Menu_Facts(Po_List.get())))
                    continue;
                QAction *Item = Menu_Row_Action(*frm_main, Row);
                ASSERT_TRUE(Item) << Row.Name;
                Asked.clear();
                Item->trigger();
                Asked_Once(QString::fromLatin1(Row.Name));
            }
            for (const TMain_Key &Row : Main_Key_Table()) {
                const QString Keys = Main_Key_Text(Row);
                QWidget *Place = Place_Widget(Row.Place);
                Place->setFocus();
                ASSERT_EQ(frm_main->focusWidget(), Place) << Keys.toStdString();
                Asked.clear();
                QTest::keyClick(frm_main->windowHandle(), Row.Key.key(), Row.Key.keyboardModifiers());
                Asked_Once(Keys + u' ' + QString::fromLatin1(Row.Action));
            }
            // The close too, and with Cancel the window stays.
            Asked.clear();
            frm_main->close();
            EXPECT_TRUE(frm_main->isVisible());
            Asked_Once(QStringLiteral("the close"));
            E.Drop_Text();
        }
    });
}

// ---- Input during a run ----

struct TRun_Case {
    const char *Name;
    // Makes the run start, with catalog A open; returns once the run and its step are over.
    std::function<void(Command_Door &T, const QString &A)> Start;
};

struct TInput_Case {
    const char *Name;
    std::function<void()> Give;
    bool Ends_Run = false;
};

TEST_F(Command_Door, input_given_during_a_run_is_kept_and_lands_where_the_user_put_it)
{
    const QString Mo_Of_A = Dir.filePath(QStringLiteral("other.mo"));
    const TRun_Case Runs[] = {
        {"the open-time check",
         [](Command_Door &T, const QString &) {
             Options.Verify_On_Open = true;
             Open_File(T.Write_Catalog(QStringLiteral("b.po"), 8));
         }},
        {"the save's check", [](Command_Door &, const QString &) { Type_And_Save_With_Check(); }},
        {"an MO export",
         [](Command_Door &T, const QString &A) {
             T.Save_Answer = QFileInfo(A).absolutePath() + QStringLiteral("/export.mo");
             frm_main->mnu_Save_As_Mo->trigger();
         }},
        {"an MO file's conversion", [&Mo_Of_A](Command_Door &, const QString &) { Open_File(Mo_Of_A); }},
    };
    const TInput_Case Inputs[] = {
        {"typing",
         [] {
             Key(Qt::Key_T, Qt::ControlModifier);
             Type(QStringLiteral("typed"));
         }},
        {"a click on row 3, then typing",
         [] {
             Click_Cell(int(Grid_Col_Source()), 3);
             Key(Qt::Key_T, Qt::ControlModifier);
             Type(QStringLiteral("three"));
         }},
        {"Ctrl+Down, then typing",
         [] {
             Key(Qt::Key_T, Qt::ControlModifier);
             Key(Qt::Key_Down, Qt::ControlModifier);
             Type(QStringLiteral("next"));
         }},
        {"typing, then Ctrl+S",
         [] {
             Key(Qt::Key_T, Qt::ControlModifier);
             Type(QStringLiteral("saved"));
             Key(Qt::Key_S, Qt::ControlModifier);
         }},
        {"Ctrl+O", [] { Key(Qt::Key_O, Qt::ControlModifier); }},
        {"File > Exit", [] { frm_main->mnu_Exit->trigger(); }, true},
    };
    for (const TRun_Case &R : Runs) {
        for (const TInput_Case &I : Inputs) {
            SCOPED_TRACE(std::string(I.Name) + " during " + R.Name);
            const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
            QFile::remove(Mo_Of_A);
            ASSERT_NO_FATAL_FAILURE(Write_Mo(Mo_Of_A));
            QFile::remove(Started);
            Asked.clear();
            Open_Dialog_Runs.clear();
            Answers = {{QStringLiteral("Save File"), uMsgBox::IDYES}, {QStringLiteral("File Changed"), uMsgBox::IDNO}};
            // A run the exit must end, else one that ends by itself soon.
            Slow_Tool(QStringLiteral("msgfmt"));
            Slow_Tool(QStringLiteral("msgunfmt"));

            QStringList Kept_During;
            TPoList *Typed_In = nullptr;
            qint64 Typed_At = -1, Row_One_Entry = -1;
            qint64 Ended_After = -1;
            QElapsedTimer Clock;
            bool Closed = false;
            Run([&] {
                Options.Verify_On_Open = false;
                Open_File(A);
                ASSERT_TRUE(Po_List);
                TDuring_Run During(
                    Started,
                    [&] {
                        Typed_In = Po_List.get();
                        Row_One_Entry = Current_Index;
                        Clock.start();
                        I.Give();
                        Typed_At = Po_List && Po_List.get() == Typed_In ? Current_Index : -1;
                        Kept_During = Observe_Kept_Commands();
                    },
                    !I.Ends_Run);
                R.Start(*this, A);
                Ended_After = Clock.isValid() ? Clock.elapsed() : -1;
                ASSERT_TRUE(During.Fired()) << "no run was waited on";
                if (I.Ends_Run) {
                    Closed = Idle_Until([] { return !frm_main->isVisible(); }, Ended_Run_Bound_Ms);
                    return;
                }
                // The kept commands run once all is over.
                ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
                const QString Name = QString::fromLatin1(I.Name);
                if (Name.startsWith(QStringLiteral("typing")) || Name.contains(QStringLiteral("then typing"))) {
                    const QString Word = Name == QStringLiteral("typing")               ? QStringLiteral("typed")
                                         : Name.startsWith(QStringLiteral("a click"))   ? QStringLiteral("three")
                                         : Name.startsWith(QStringLiteral("Ctrl+Down")) ? QStringLiteral("next")
                                                                                        : QStringLiteral("saved");
                    ASSERT_GE(Typed_At, 1);
                    if (Name.startsWith(QStringLiteral("a click"))) {
                        EXPECT_EQ(Typed_At, Entry_Index_Of_Row(3));
                    }
                    if (Name.startsWith(QStringLiteral("Ctrl+Down"))) {
                        EXPECT_EQ(Typed_At, Row_One_Entry + 1);
                    }
                    if (Po_List.get() == Typed_In) {
                        // Stored on the message the user typed on, and only there.
                        EXPECT_TRUE(Msgstr_Of(*Po_List, Typed_At).contains(Word))
                            << Msgstr_Of(*Po_List, Typed_At).toStdString();
                        if (Typed_At != Row_One_Entry) {
                            EXPECT_FALSE(Msgstr_Of(*Po_List, Row_One_Entry).contains(Word));
                        }
                        if (Name.endsWith(QStringLiteral("Ctrl+S"))) {
                            EXPECT_TRUE(Kept_During.contains(QStringLiteral("Save")))
                                << Kept_During.join(u',').toStdString();
                            EXPECT_FALSE(Po_List->Modified);
                            EXPECT_TRUE(TestSupport::Read_Bytes(Po_List->FileName).contains(Word.toUtf8()));
                        } else {
                            EXPECT_TRUE(Po_List->Modified) << "typed text would go unasked";
                        }
                    } else {
                        // Typed into the catalog that the conversion replaced: asked about, and saved.
                        EXPECT_FALSE(Asked.filter(QStringLiteral("Save File|")).isEmpty())
                            << Asked.join(u'\n').toStdString();
                        EXPECT_TRUE(TestSupport::Read_Bytes(A).contains(Word.toUtf8()));
                    }
                } else {
                    // Ctrl+O waited for the run and then asked for the file.
                    EXPECT_TRUE(Kept_During.contains(QStringLiteral("Open"))) << Kept_During.join(u',').toStdString();
                    EXPECT_EQ(Open_Dialog_Runs, QList<int>{0});
                }
            });
            if (I.Ends_Run) {
                EXPECT_TRUE(Closed) << "the window did not close";
                EXPECT_GE(Ended_After, 0);
                EXPECT_LT(Ended_After, Ended_Run_Bound_Ms) << "the run went on after the exit";
                for (const QByteArray &Pid : TestSupport::Started_Ids(Started))
                    EXPECT_TRUE(TestSupport::Ends_Within(Pid, Ended_Run_Bound_Ms)) << Pid.toStdString();
                if (QString::fromLatin1(R.Name) == QStringLiteral("an MO export")) {
                    EXPECT_FALSE(Asked.filter(QStringLiteral("The MO file was not made")).isEmpty())
                        << Asked.join(u'\n').toStdString();
                }
            }
        }
    }
}

// ---- Other windows pass the door too ----

// A click on a button of another window, through that window.
void Click_Button(QAbstractButton *Button)
{
    QTest::mouseClick(Button->window()->windowHandle(), Qt::LeftButton, {},
                      Button->mapTo(Button->window(), Button->rect().center()));
}

struct TRequest_Case {
    const char *Name;
    // Shows the window with catalog A open and B in the recent files.
    std::function<void()> Show;
    // Given during the save's check.
    std::function<void(const QString &B)> Give;
    // After the runs: the catalog open is B, or A saved with the word typed.
    bool Opens_B;
    // The commands kept, in order, where the case names them; one command otherwise.
    QStringList Kept = {};
};

// Another window that opens or saves a catalog while msgfmt checks the open one: the catalog is not
// replaced or written under the check (it was freed under it, and the program died when the check
// ended); the request waits as the main window's own command would, says so, and runs once.
TEST_F(Command_Door, a_catalog_opened_or_saved_from_another_window_during_a_run_waits_for_it)
{
    const TRequest_Case Cases[] = {
        {"Find in Files' Open", [] { frm_main->mnu_Find_In_files->trigger(); },
         [](const QString &B) {
             frm_Find_List->txtFind->setText(QStringLiteral("Nachricht 2"));
             frm_Find_List->chk_Find_In_Recent->setChecked(true);
             Click_Button(frm_Find_List->bt_Find);
             const QList<QListWidgetItem *> Found = frm_Find_List->lst->findItems(B, Qt::MatchExactly);
             ASSERT_FALSE(Found.isEmpty());
             frm_Find_List->lst->setCurrentItem(Found.first());
             Click_Button(frm_Find_List->bt_Open);
         },
         true},
        {"the recent files' Open", [] { frm_main->mnu_Manage_Recent->trigger(); },
         [](const QString &B) {
             QListWidget *List = frm_Recent_Files_Manage->lst;
             for (int Row = 0; Row < List->count(); ++Row)
                 if (List->item(Row)->text().contains(QFileInfo(B).fileName()))
                     List->setCurrentRow(Row);
             ASSERT_TRUE(List->currentItem() && List->currentItem()->text().contains(QFileInfo(B).fileName()));
             Click_Button(frm_Recent_Files_Manage->bt_Open);
         },
         true},
        {"the Message Editor's Ctrl+S", [] { frm_main->bt_Show_Editoe->click(); },
         [](const QString &) {
             frm_Message_Editor->activateWindow();
             ASSERT_TRUE(Active(frm_Message_Editor));
             frm_Message_Editor->txt_Msg->setFocus();
             frm_Message_Editor->txt_Msg->moveCursor(QTextCursor::End);
             frm_Message_Editor->txt_Msg->insertPlainText(QStringLiteral("Editor"));
             QTest::keyClick(frm_Message_Editor->windowHandle(), Qt::Key_S, Qt::ControlModifier);
         },
         false,
         // The text typed there is applied through the door too, before the save: not under the check.
         {QStringLiteral("Apply 1"), QStringLiteral("Save")}},
    };
    for (const TRequest_Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
        const QString B = Write_Catalog(QStringLiteral("b.po"), 5);
        QFile::remove(Started);
        Asked.clear();
        Slow_Tool(QStringLiteral("msgfmt"));
        Run([&] {
            Options.Verify_On_Open = false;
            Open_File(B);
            Open_File(A);
            ASSERT_TRUE(Po_List);
            C.Show();
            frm_main->activateWindow();
            ASSERT_TRUE(Active(frm_main));
            TPoList *Checked = nullptr;
            bool Changed_During = false;
            QStringList Kept_During;
            TDuring_Run During(Started, [&] {
                Checked = Po_List.get();
                C.Give(B);
                Changed_During = Po_List.get() != Checked || Msgstr_Of(*Po_List, 1).contains(QStringLiteral("Editor"));
                Kept_During = Observe_Kept_Commands();
            });
            Type_And_Save_With_Check();
            ASSERT_TRUE(During.Fired()) << "no run was waited on";
            EXPECT_FALSE(Changed_During) << "the catalog was replaced or changed under its check";
            if (C.Kept.isEmpty()) {
                EXPECT_EQ(Kept_During.size(), 1) << Kept_During.join(u',').toStdString();
            } else {
                EXPECT_EQ(Kept_During, C.Kept);
            }
            ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
            ASSERT_TRUE(Po_List);
            if (C.Opens_B) {
                EXPECT_EQ(Po_List->FileName, QFileInfo(B).absoluteFilePath());
            } else {
                EXPECT_EQ(Po_List->FileName, QFileInfo(A).absoluteFilePath());
                EXPECT_FALSE(Po_List->Modified);
                EXPECT_TRUE(TestSupport::Read_Bytes(A).contains("Editor")) << "the editor's text was not saved";
            }
            EXPECT_TRUE(frm_main->StatusBar1->Panel_Text(Panel_Save_Hint).isEmpty())
                << frm_main->StatusBar1->Panel_Text(Panel_Save_Hint).toStdString();
            EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
            for (QWidget *W : std::initializer_list<QWidget *>{frm_Find_List, frm_Recent_Files_Manage})
                if (W)
                    W->hide();
        });
    }
}

// Ctrl+S given while an MO file's conversion runs is for the catalog open then. The open replaces
// that catalog (asking about what was typed): the kept Save is not run on the converted one, where
// it asked for a file name out of the blue, and the status bar says it was not done.
TEST_F(Command_Door, a_command_kept_for_a_catalog_replaced_meanwhile_is_not_run_on_the_next)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
    const QString Mo = Dir.filePath(QStringLiteral("other.mo"));
    ASSERT_NO_FATAL_FAILURE(Write_Mo(Mo));
    Slow_Tool(QStringLiteral("msgunfmt"));
    Answers = {{QStringLiteral("Save File"), uMsgBox::IDYES}, {QStringLiteral("File Changed"), uMsgBox::IDNO}};
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
        QStringList Kept_During;
        TDuring_Run During(Started, [&] {
            Key(Qt::Key_T, Qt::ControlModifier);
            Type(QStringLiteral("typed"));
            Key(Qt::Key_S, Qt::ControlModifier);
            Kept_During = Observe_Kept_Commands();
        });
        Open_File(Mo);
        ASSERT_TRUE(During.Fired());
        ASSERT_EQ(Kept_During, QStringList{QStringLiteral("Save")});
        ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
        ASSERT_TRUE(Po_List && Po_List->Converted);
        EXPECT_TRUE(TestSupport::Read_Bytes(A).contains("typed")) << "the question before the open saved it";
        EXPECT_EQ(Save_Dialog_Runs, 0) << "the kept Save ran on the converted catalog";
        EXPECT_TRUE(frm_main->StatusBar1->Panel_Text(Panel_Save_Hint).startsWith(QStringLiteral("Save: ")))
            << frm_main->StatusBar1->Panel_Text(Panel_Save_Hint).toStdString();
        Po_List->Set_Modified(false);
    });
}

// Ctrl+S given for catalog A during its MO file's conversion, and again for the converted catalog B
// during B's open-time check: two saves of two catalogs, kept as two. A's is not run on B; B's is (it
// asks for a file name, B being converted).
TEST_F(Command_Door, the_same_command_kept_for_two_catalogs_is_kept_twice)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
    const QString Mo = Dir.filePath(QStringLiteral("other.mo"));
    ASSERT_NO_FATAL_FAILURE(Write_Mo(Mo));
    Slow_Tool(QStringLiteral("msgunfmt"));
    Slow_Tool(QStringLiteral("msgfmt"));
    Answers = {{QStringLiteral("Save File"), uMsgBox::IDNO}, {QStringLiteral("File Changed"), uMsgBox::IDNO}};
    // The second run (B's check) waits until the test lets it go.
    const QString Second_Held = Started + QStringLiteral(".held.2");
    ASSERT_TRUE(TestSupport::Write_Bytes(Second_Held, "held"));
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
        QStringList Kept_First, Kept_Second;
        TPoList *First = nullptr, *Second = nullptr;
        QTimer Second_Run;
        QObject::connect(&Second_Run, &QTimer::timeout, [&] {
            if (TestSupport::Started_Ids(Started).size() < 2 || uConsole::Runs_Waited() == 0)
                return;
            Second_Run.stop();
            Second = Po_List.get();
            Key(Qt::Key_S, Qt::ControlModifier);
            Kept_Second = Observe_Kept_Commands();
            QFile::remove(Second_Held);
        });
        TDuring_Run During(Started, [&] {
            First = Po_List.get();
            Key(Qt::Key_S, Qt::ControlModifier);
            Kept_First = Observe_Kept_Commands();
            Second_Run.start(10);
        });
        Options.Verify_On_Open = true;
        Open_File(Mo);
        Options.Verify_On_Open = false;
        ASSERT_TRUE(During.Fired()) << "the conversion was not waited on";
        ASSERT_TRUE(Idle_Until([&] { return !Second_Run.isActive(); }, Condition_Bound_Ms)) << "B's check was not waited on";
        ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
        EXPECT_NE(First, Second) << "the two saves were given for one catalog";
        EXPECT_EQ(Kept_First, QStringList{QStringLiteral("Save")});
        EXPECT_TRUE(Kept_Second.contains(QStringLiteral("Save"))) << Kept_Second.join(u',').toStdString();
        EXPECT_EQ(Save_Dialog_Runs, 1) << "B's save did not run, or A's ran on B";
        if (Po_List)
            Po_List->Set_Modified(false);
    });
}

// The pop-up menus' commands that reach past the message under them (a new plural form, a join, a
// split) wait for a run as the main menu's do: given during the save's check they are kept, and the
// catalog keeps its messages until the check is over.
TEST_F(Command_Door, pop_up_commands_that_reach_past_the_message_wait_for_a_run)
{
    Slow_Tool(QStringLiteral("msgfmt"));
    Answers = {{QStringLiteral("Save File"), uMsgBox::IDNO}};
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(Write_Catalog(QStringLiteral("a.po"), 12), Condition_Bound_Ms));
        const qint64 Count = Po_List->Count();
        QStringList Given, Kept_During;
        qint64 Count_During = -1;
        TDuring_Run During(Started, [&] {
            Click_Cell(int(Grid_Col_Source()), 5);
            for (const TCommand_Row &Row : Popup_Command_Table()) {
                // The recent files' Open is the File menu's.
                if (Row.Reach == TCommand_Reach::Entry || Row.Reach == TCommand_Reach::Open)
                    continue;
                QAction *Item = frm_main->findChild<QAction *>(QString::fromLatin1(Row.Name));
                ASSERT_TRUE(Item) << Row.Name;
                Given << Command_Name(Item->text());
                Item->trigger();
            }
            Kept_During = Observe_Kept_Commands();
            Count_During = Po_List ? Po_List->Count() : -1;
        });
        Type_And_Save_With_Check();
        Options.Verify_On_Open = false;
        ASSERT_TRUE(During.Fired()) << "no run was waited on";
        ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
        EXPECT_TRUE(Given.contains(QStringLiteral("Add Plural"))) << Given.join(u',').toStdString();
        for (const QString &Name : std::as_const(Given))
            EXPECT_TRUE(Kept_During.contains(Name)) << Name.toStdString() << " ran during the check";
        EXPECT_EQ(Count_During, Count) << "a message was joined or split during the check";
        if (Po_List)
            Po_List->Set_Modified(false);
    });
}

// A window the user opens by its key during a save's check, typing on before and after it, is the
// answer to that key: it is not held as one nobody asked for, and the words typed next land in it.
TEST_F(Command_Door, a_window_opened_by_its_key_during_a_run_takes_the_typing_at_once)
{
    Slow_Tool(QStringLiteral("msgfmt"));
    Run([&] {
        Options.Verify_On_Open = false;
        Open_File(Write_Catalog(QStringLiteral("a.po"), 12));
        ASSERT_TRUE(Po_List);
        frm_main->activateWindow();
        ASSERT_TRUE(Active(frm_main));
        bool Held = true;
        QString Typed_Into;
        TDuring_Run During(Started, [&] {
            Type(QStringLiteral("ab"));
            Key(Qt::Key_H, Qt::ControlModifier);
            ASSERT_TRUE(frm_FindAndReplace && frm_FindAndReplace->isVisible()) << "Ctrl+H showed no window";
            Held = uCommon::Holds_Input(frm_FindAndReplace);
            frm_FindAndReplace->txt_Find->clear();
            for (const QChar C : QStringLiteral("Zwei"))
                QTest::keyClick(frm_FindAndReplace->windowHandle(), C.toLatin1());
            Typed_Into = frm_FindAndReplace->txt_Find->text();
        });
        Type_And_Save_With_Check();
        ASSERT_TRUE(During.Fired()) << "no run was waited on";
        ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
        EXPECT_FALSE(Held) << "the window the user asked for was held";
        EXPECT_EQ(Typed_Into, QStringLiteral("Zwei"));
        frm_FindAndReplace->hide();
        if (Po_List)
            Po_List->Set_Modified(false);
    });
}

// The update window's "Add message to main catalog" moves the messages after the one it adds: given
// while the save's check runs, it waits for the check as the main window's own commands do, and
// runs once it is over (it worked on the catalog under the check).
TEST_F(Command_Door, a_message_added_from_the_update_window_during_a_run_waits_for_it)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
    QByteArray Reference = Catalog_Of(8);
    Reference.replace("\nmsgid \"Message 3\"", "\nmsgid \"New message\"\nmsgstr \"\"\n\nmsgid \"Message 3\"");
    const QString Ref = Dir.filePath(QStringLiteral("ref.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Ref, Reference));
    Slow_Tool(QStringLiteral("msgfmt"));
    Run([&] {
        Options.Verify_On_Open = false;
        Open_File(A);
        ASSERT_TRUE(Po_List);
        frm_main->mnu_Compare->trigger();
        ASSERT_TRUE(frm_Merge->isVisible());
        ASSERT_TRUE(frm_Merge->Load_Reference(Ref));
        int Row = -1;
        for (int R = 1; R < frm_Merge->g->RowCount(); ++R)
            if (frm_Merge->g->Cells(2, R) == QStringLiteral("New message"))
                Row = R;
        ASSERT_GE(Row, 1);
        frm_main->activateWindow();
        ASSERT_TRUE(Active(frm_main));
        const qint64 Count = Po_List->Count();
        qint64 Count_During = -1;
        QStringList Kept_During;
        TDuring_Run During(Started, [&] {
            frm_Merge->activateWindow();
            frm_Merge->g->SetRow(Row);
            frm_Merge->mnu_Add_To_Catalog->trigger();
            Count_During = Po_List->Count();
            Kept_During = Observe_Kept_Commands();
        });
        Type_And_Save_With_Check();
        ASSERT_TRUE(During.Fired()) << "no run was waited on";
        EXPECT_EQ(Count_During, Count) << "a message was added under the check";
        // Named with the reference message's number, as the window lists it.
        EXPECT_EQ(Kept_During, QStringList{QStringLiteral("Add message to main catalog 3")});
        ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
        ASSERT_EQ(Po_List->Count(), Count + 1);
        EXPECT_EQ(MsgId_Text(Po_List->Entry(3)), QStringLiteral("New message"));
        frm_Merge->hide();
    });
}

// "Join with Previous" given on message 5 while the save's check runs waits for the check. Then it
// joins message 5 with 4, as given, when 5 is still current; when the user went on to another
// message meanwhile it is not run there (it joined that message with the one before it) and the
// status bar says so.
TEST_F(Command_Door, a_join_kept_for_the_current_message_is_not_run_on_another_chosen_meanwhile)
{
    for (const bool Moved : {false, true}) {
        SCOPED_TRACE(Moved ? "moved to row 9" : "stayed");
        const QString A = Write_Catalog(QStringLiteral("a.po"), 12);
        QFile::remove(Started);
        Slow_Tool(QStringLiteral("msgfmt"));
        Run([&] {
            ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
            const qint64 Count = Po_List->Count();
            QStringList Kept_During;
            TDuring_Run During(Started, [&] {
                Click_Cell(int(Grid_Col_Source()), 5);
                frm_main->mnu_Join_With_Previous->trigger();
                Kept_During = Observe_Kept_Commands();
                if (Moved)
                    Click_Cell(int(Grid_Col_Source()), 9);
            });
            Type_And_Save_With_Check();
            ASSERT_TRUE(During.Fired()) << "no run was waited on";
            EXPECT_EQ(Kept_During, QStringList{QStringLiteral("Join with Previous")});
            ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
            const QString Hint = frm_main->StatusBar1->Panel_Text(Panel_Save_Hint);
            if (Moved) {
                EXPECT_EQ(Po_List->Count(), Count) << MsgId_Text(Po_List->Entry(8)).toStdString();
                EXPECT_EQ(MsgId_Text(Po_List->Entry(8)), QStringLiteral("Message 8"));
                EXPECT_EQ(Hint, QStringLiteral("Join with Previous: not done, another message was chosen meanwhile"));
            } else {
                EXPECT_EQ(Po_List->Count(), Count - 1);
                EXPECT_TRUE(MsgId_Text(Po_List->Entry(4)).contains(QStringLiteral("Message 5")))
                    << MsgId_Text(Po_List->Entry(4)).toStdString();
                EXPECT_TRUE(Hint.isEmpty()) << Hint.toStdString();
            }
        });
    }
}

// ---- Only the run's own window ends it ----

TEST_F(Command_Door, closing_another_window_during_a_save_leaves_its_mo_file_made)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 4);
    const QString Mo = Dir.filePath(QStringLiteral("a.mo"));
    Slow_Tool(QStringLiteral("msgfmt"));
    Run([&] {
        Options.Create_Mo_On_Save = true;
        Open_File(A);
        ASSERT_TRUE(Po_List);
        frm_main->mnu_Find_In_files->trigger();
        ASSERT_TRUE(frm_Find_List->isVisible());
        frm_main->activateWindow();
        ASSERT_TRUE(Active(frm_main));
        TDuring_Run During(Started, [] { TestSupport::Close_From_Window_System(frm_Find_List->windowHandle()); });
        Key(Qt::Key_T, Qt::ControlModifier);
        Type(QStringLiteral("x"));
        Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(During.Fired());
        EXPECT_FALSE(frm_Find_List->isVisible());
        EXPECT_TRUE(QFileInfo(Mo).isFile()) << "the MO file was not made";
        EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
        Options.Create_Mo_On_Save = false;
    });
}

// Another program writes the catalog's file while the save's check runs: the reload is offered
// only once the check is over, never under it (a reload there would replace the catalog the check
// still works on).
TEST_F(Command_Door, a_change_by_another_program_during_a_run_is_offered_after_it)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 4);
    Slow_Tool(QStringLiteral("msgfmt"));
    QList<int> Runs_When_Asked;
    QElapsedTimer Since_Last_Key;
    QList<qint64> Quiet_When_Asked;
    QStringList Answered;
    Boxes.emplace([&](const uMsgBox::TMsg_Request &R) {
        Asked << R.Caption + u'|' + R.Text;
        Runs_When_Asked << uConsole::Runs_Waited();
        Quiet_When_Asked << (Since_Last_Key.isValid() ? Since_Last_Key.elapsed() : -1);
        // The user types on as it appears.
        if (QWidget *Focus = R.Form ? R.Form->focusWidget() : nullptr) {
            QTest::keyClick(Focus, Qt::Key_Space);
            QTest::keyClick(Focus, Qt::Key_Return);
            if (R.Form->result() != 0)
                Answered << R.Caption;
        }
        return uMsgBox::IDNO;
    });
    Run([&] {
        Open_File(A);
        ASSERT_TRUE(Po_List);
        frm_main->activateWindow();
        ASSERT_TRUE(Active(frm_main));
        // The user goes back to the main window while Validate's msgfmt runs.
        TDuring_Run During(
            Started,
            [&] {
                frm_main->activateWindow();
                QByteArray Theirs = Catalog_Of(4);
                Theirs.replace("Nachricht 2", "Botschaft 2");
                ASSERT_TRUE(TestSupport::Write_Bytes(A, Theirs));
            },
            false);
        // The run goes on until the window's poll has seen the change.
        QTimer Seen;
        QObject::connect(&Seen, &QTimer::timeout, [&] {
            if (frm_main->File_Changed_Pending)
                Open_Gate(Started);
        });
        Seen.start(20);
        frm_main->mnu_Compile->trigger();
        EXPECT_TRUE(During.Fired());
        frm_main->activateWindow();
        ASSERT_TRUE(Active(frm_main));
        // The translator goes on typing after the run, a key every 80 ms: the question waits until
        // the typing pauses, and what was typed stays.
        Key(Qt::Key_T, Qt::ControlModifier);
        for (int I = 0; I < 12; ++I) {
            Type(QStringLiteral("w"));
            Since_Last_Key.start();
            QTest::qWait(80);
        }
        ASSERT_TRUE(
            Idle_Until([&] { return !Asked.filter(QStringLiteral("modified by another program")).isEmpty(); }, Condition_Bound_Ms))
            << Asked.join(u'\n').toStdString();
        for (const int Runs : Runs_When_Asked)
            EXPECT_EQ(Runs, 0) << "a question came while a program ran: " << Asked.join(u'\n').toStdString();
        for (const qint64 Quiet : Quiet_When_Asked)
            EXPECT_GE(Quiet, Least_Typing_Pause_Ms) << "a question came in the middle of the typing";
        EXPECT_TRUE(Answered.isEmpty()) << Answered.join(u'\n').toStdString();
        EXPECT_TRUE(frm_main->txtMsgStr->toPlainText().contains(QStringLiteral("wwwwwwwwwwww")))
            << frm_main->txtMsgStr->toPlainText().toStdString();
        Po_List->Set_Modified(false);
    });
}

// The catalog changes of the other windows pass the door: the suggestion window's Apply, Find &
// Translate's Translate All and Replace All clicked while the save's check runs change nothing
// under the check, say so, and act once it is over.
TEST_F(Command_Door, catalog_changes_of_other_windows_wait_for_a_run)
{
    const struct {
        const char *Name;
        std::function<QAbstractButton *()> Prepare;
        QString Result;
    } Cases[] = {
        {"Find & Translate's Translate All",
         [] {
             frm_main->mnu_Find_And_Translate->trigger();
             frm_FindAndTranslate->txt_Find->SetText(QStringLiteral("Message 8"));
             frm_FindAndTranslate->txt_Translate->SetText(QStringLiteral("Acht"));
             return static_cast<QAbstractButton *>(frm_FindAndTranslate->bt_TranslateAll);
         },
         QStringLiteral("Acht")},
        {"the suggestion window's Apply selected",
         [this] {
             const QString Memory = Dir.filePath(QStringLiteral("tm.po"));
             QByteArray Text = Catalog_Of(9);
             Text.replace("msgstr \"Nachricht 8\"", "msgstr \"Acht\"");
             EXPECT_TRUE(TestSupport::Write_Bytes(Memory, Text));
             Options.TM.Active_TM.Path = Memory;
             frm_main->mnu_Translation_Suggest->trigger();
             EXPECT_TRUE(frm_MT && frm_MT->isVisible() && frm_MT->g->RowCount() == 2);
             const QRect Cell = frm_MT->g->CellRect(4, 1);
             QTest::mouseClick(frm_MT->g->viewport(), Qt::LeftButton, {},
                               Cell.center() - frm_MT->g->viewport()->geometry().topLeft());
             EXPECT_EQ(frm_MT->g->Cells(4, 1), QStringLiteral("1"));
             return static_cast<QAbstractButton *>(frm_MT->bt_Apply);
         },
         QStringLiteral("Acht")},
        {"Replace All",
         [] {
             frm_main->mnu_Find_And_Replace->trigger();
             frm_FindAndReplace->txt_Find->SetText(QStringLiteral("Nachricht 7"));
             frm_FindAndReplace->txt_Replace->SetText(QStringLiteral("Sieben"));
             return static_cast<QAbstractButton *>(frm_FindAndReplace->bt_ReplaceAll);
         },
         QStringLiteral("Sieben")},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
        Slow_Tool(QStringLiteral("msgfmt"));
        Run([&] {
            Options.Verify_On_Open = false;
            Open_File(A);
            ASSERT_TRUE(Po_List);
            QAbstractButton *Button = C.Prepare();
            ASSERT_TRUE(Button && Button->isVisible());
            const auto Changed = [&] {
                for (qint64 I = 1; I < Po_List->Count(); ++I)
                    if (MsgStr_Text(Po_List->Entry(I)) == C.Result)
                        return true;
                return false;
            };
            frm_main->activateWindow();
            ASSERT_TRUE(Active(frm_main));
            bool Changed_During = true;
            QStringList Kept_During;
            TDuring_Run During(Started, [&] {
                Button->window()->activateWindow();
                Click_Button(Button);
                Changed_During = Changed();
                Kept_During = Observe_Kept_Commands();
            });
            Type_And_Save_With_Check();
            ASSERT_TRUE(During.Fired()) << "no run was waited on";
            EXPECT_FALSE(Changed_During) << "the catalog changed under its check";
            EXPECT_EQ(Kept_During.size(), 1) << Kept_During.join(u',').toStdString();
            ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
            EXPECT_TRUE(Changed());
            Button->window()->hide();
            Po_List->Set_Modified(false);
        });
        Options.Verify_On_Open = false;
    }
}

// Ctrl+S given during a save's check is kept; the window closed just as that kept save's own check
// starts ends it at once, as it ends any run, and does not wait for the whole check.
TEST_F(Command_Door, closing_the_window_as_a_kept_save_starts_ends_its_run_at_once)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
    Slow_Tool(QStringLiteral("msgfmt"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Started + QStringLiteral(".held.2"), "held"));
    Answers = {{QStringLiteral("File Changed"), uMsgBox::IDNO}};
    QElapsedTimer Clock;
    bool Closed = false;
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
        std::optional<TDuring_Run> Kept_Save;
        TDuring_Run During(Started, [&] {
            Type(QStringLiteral("more"));
            Key(Qt::Key_S, Qt::ControlModifier);
            Kept_Save.emplace(
                Started,
                [&] {
                    Clock.start();
                    frm_main->close();
                },
                false);
        });
        Type_And_Save_With_Check();
        ASSERT_TRUE(During.Fired()) << "no run was waited on";
        Closed = Idle_Until([] { return !frm_main || !frm_main->isVisible(); }, Ended_Run_Bound_Ms);
        EXPECT_TRUE(Kept_Save && Kept_Save->Fired()) << "the kept save's check did not start";
    });
    EXPECT_TRUE(Closed);
    EXPECT_LT(Clock.elapsed(), Ended_Run_Bound_Ms) << "the close waited for the kept save's check";
    for (const QByteArray &Pid : TestSupport::Started_Ids(Started))
        EXPECT_TRUE(TestSupport::Ends_Within(Pid, Ended_Run_Bound_Ms)) << Pid.toStdString();
}

// A command that saves or opens waits for a run no command started as it waits for a command's: the
// start-up file's check, a reload's check after another program's change, and the Validate
// window's own check. Ctrl+S then saves what was typed; Ctrl+O asks for the file once it is over.
TEST_F(Command_Door, save_and_open_wait_for_a_run_no_command_started)
{
    const struct {
        const char *Name;
        bool At_Start;
        // Makes the run start with catalog A open (not for the start-up file); returns at once or
        // once the run is over.
        std::function<void(Command_Door &T, const QString &A)> Start;
    } Runs[] = {
        {"the start-up file's check", true, {}},
        {"a reload's check", false,
         [](Command_Door &T, const QString &A) {
             T.Answers.insert(QStringLiteral("Reload file"), uMsgBox::IDYES);
             Options.Verify_On_Open = true;
             QByteArray Theirs = Catalog_Of(8);
             Theirs.replace("Nachricht 2", "Botschaft 2");
             ASSERT_TRUE(TestSupport::Write_Bytes(A, Theirs));
             frm_main->File_Monitor->TimerTick();
         }},
        {"the Validate window's own check", false,
         [](Command_Door &, const QString &) {
             frm_main->mnu_Compile->trigger();
             ASSERT_TRUE(frmShow_Verify->isVisible());
             Click_Button(frmShow_Verify->bt_Validate);
         }},
    };
    const struct {
        const char *Name;
        std::function<void()> Give;
        const char *Kept;
    } Inputs[] = {
        {"typing, then Ctrl+S",
         [] {
             Key(Qt::Key_T, Qt::ControlModifier);
             Type(QStringLiteral("saved"));
             Key(Qt::Key_S, Qt::ControlModifier);
         },
         "Save"},
        {"Ctrl+O", [] { Key(Qt::Key_O, Qt::ControlModifier); }, "Open"},
    };
    for (const auto &R : Runs)
        for (const auto &I : Inputs) {
            SCOPED_TRACE(std::string(I.Name) + " during " + R.Name);
            const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
            Slow_Tool(QStringLiteral("msgfmt"));
            Asked.clear();
            Open_Dialog_Runs.clear();
            Answers = {{QStringLiteral("Save File"), uMsgBox::IDYES}};
            QStringList Kept_During;
            TPoList *Given_On = nullptr;
            std::optional<TDuring_Run> During;
            // Whether the start-up was over when the catalog was last saved: a kept command runs
            // after the start-up, never inside its steps.
            std::optional<bool> Saved_After_Start_Up;
            const QMetaObject::Connection Saves =
                QObject::connect(&Catalog_Events(), &TCatalog_Events::Modified_Changed, [&](bool Modified) {
                    if (!Modified && frm_main && !Kept_During.isEmpty())
                        Saved_After_Start_Up = frm_main->Start_Up_Done;
                });
            const auto Give = [&] {
                frm_main->activateWindow();
                Given_On = Po_List.get();
                I.Give();
                Kept_During = Observe_Kept_Commands();
            };
            Options.Verify_On_Open = R.At_Start;
            if (R.At_Start)
                During.emplace(Started, Give);
            Run(
                [&] {
                    if (!R.At_Start) {
                        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
                        During.emplace(Started, Give);
                        R.Start(*this, A);
                    }
                    ASSERT_TRUE(Idle_Until([&] { return During->Fired(); }, Condition_Bound_Ms)) << "no run was waited on";
                    ASSERT_TRUE(Idle_Until(
                        [] { return Observe_Kept_Commands().isEmpty() && uConsole::Runs_Waited() == 0; }, Condition_Bound_Ms));
                    EXPECT_TRUE(Kept_During.contains(QString::fromLatin1(I.Kept)))
                        << Kept_During.join(u',').toStdString();
                    if (QString::fromLatin1(I.Kept) == QStringLiteral("Save")) {
                        ASSERT_TRUE(Po_List);
                        EXPECT_EQ(Po_List.get(), Given_On);
                        EXPECT_TRUE(TestSupport::Read_Bytes(A).contains("saved"));
                        EXPECT_FALSE(Po_List->Modified);
                        EXPECT_EQ(Saved_After_Start_Up, std::optional<bool>(true));
                    } else {
                        EXPECT_EQ(Open_Dialog_Runs, QList<int>{0});
                    }
                    if (frmShow_Verify)
                        frmShow_Verify->hide();
                },
                R.At_Start ? QStringList{A} : QStringList());
            QObject::disconnect(Saves);
            Options.Verify_On_Open = false;
        }
}

// Every command of the menu and key tables that waits for a run, given during the save's check while
// the user goes on typing: once the check is over it runs, and no question it raises is answered by
// a key typed before it could be read, through the window as it shows, some time after it came (up to
// 500 ms; the program's own figures on a test clock): a letter, Space, Return, Enter, the keypad's
// Enter, Esc, Alt+Y. The key goes where it was typed for instead.
TEST_F(Command_Door, no_question_of_a_kept_command_is_answered_by_typing)
{
    struct TCommand {
        QString Name;
        std::function<void()> Give;
    };
    // A key that watched the control it reached.
    struct TReached : QObject {
        QKeyCombination Key;
        int Count = 0;
        bool eventFilter(QObject *, QEvent *Event) override
        {
            if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->keyCombination() == Key)
                ++Count;
            return false;
        }
    };
    const QKeyCombination Keys[] = {Qt::Key_Y,      Qt::Key_Space,
                                    Qt::Key_Return, Qt::Key_Enter,
                                    QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter),
                                    Qt::Key_Escape, QKeyCombination(Qt::AltModifier, Qt::Key_Y)};
    const int Offsets[] = {0, 250, 500};
    const auto Waits = [](TCommand_Reach R) { return R != TCommand_Reach::Entry && R != TCommand_Reach::Window; };
    const auto Opens = [](TCommand_Reach R) { return R == TCommand_Reach::Open; };
    QStringList Answered;    // the boxes a typed key answered
    QStringList Lost;        // the keys that went nowhere
    QStringList Kept_Asked;  // the boxes the kept commands raised
    bool Kept_Run = false;   // the kept commands are given and run now
    Boxes.emplace([&](const uMsgBox::TMsg_Request &R) {
        Asked << R.Caption + u'|' + R.Text;
        if (R.Form && Kept_Run) {
            const qsizetype N = Kept_Asked.size();
            Kept_Asked << R.Caption + u'|' + R.Text;
            TReached Reached;
            Reached.Key = Keys[N % std::size(Keys)];
            const int After = Offsets[(N / std::size(Keys)) % std::size(Offsets)];
            const QString What = R.Caption + QStringLiteral(", ") + QKeySequence(Reached.Key).toString() +
                                 QStringLiteral(" after ") + QString::number(After) + QStringLiteral(" ms");
            // Where the keys were typed: the control with the focus, else (the box before it has just
            // gone) the translation the user typed into.
            QPointer<QWidget> Aimed = QApplication::focusWidget();
            if (!Aimed)
                Aimed = frm_main->txtMsgStr;
            if (Aimed)
                Aimed->installEventFilter(&Reached);
            uCommon::TTest_Input_Clock Clock(uCommon::TInput_Timing{});
            R.Form->setWindowModality(Qt::ApplicationModal);
            R.Form->show();
            Clock.Advance(After);
            QTest::keyClick(R.Form->windowHandle(), Reached.Key.key(), Reached.Key.keyboardModifiers());
            if (!R.Form->isVisible() || R.Form->result() != 0 || R.Form->Msg_Result != 0)
                Answered << What;
            if (Reached.Count != 1)
                Lost << What;
            if (Aimed)
                Aimed->removeEventFilter(&Reached);
            R.Form->hide();
        }
        return Answers.value(R.Caption, TfrmMsg::Escape_Code(R.Flags));
    });
    const QString B = Write_Catalog(QStringLiteral("b.po"), 3);
    Answers = {{QStringLiteral("Save File"), uMsgBox::IDNO}};
    Open_Dialogs.emplace([&](const QString &, const QString &, const QString &) { return B; });
    // The rows that wait for a run: those that open another catalog one by one (the later of two
    // opens wins), the others together.
    const auto Commands_Of = [&](bool Opening) {
        QList<TCommand> Commands;
        for (const TMenu_Row &Row : Main_Menu_Table())
            if (Row.Kind != TMenu_Kind::Menu && Waits(Row.Reach) && Opens(Row.Reach) == Opening &&
                Menu_Row_Enabled(Row, Menu_Facts(Po_List.get())))
                Commands.append(
                    {QString::fromLatin1(Row.Name), [&Row] { Menu_Row_Action(*frm_main, Row)->trigger(); }});
        for (const TMain_Key &Row : Main_Key_Table())
            if (Row.Place == TKey_Place::Window && Row.Run && Waits(Row.Reach) && Opens(Row.Reach) == Opening)
                Commands.append({Main_Key_Text(Row), [&Row] {
                                     frm_main->g->setFocus();
                                     Key(Row.Key.key(), Row.Key.keyboardModifiers());
                                 }});
        return Commands;
    };
    const auto Give_During_Check = [&](const QList<TCommand> &Commands) {
        TDuring_Run During(Started, [&] {
            for (const TCommand &C : Commands) {
                C.Give();
                // The translator goes on typing.
                Key(Qt::Key_T, Qt::ControlModifier);
                Type(QStringLiteral("abc "));
            }
            Kept_Run = true;
        });
        Type_And_Save_With_Check();
        Options.Verify_On_Open = false;
        ASSERT_TRUE(During.Fired()) << "no run was waited on";
        ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
        Kept_Run = false;
    };
    Slow_Tool(QStringLiteral("msgfmt"));
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(Write_Catalog(QStringLiteral("a.po"), 12), Condition_Bound_Ms));
        const QList<TCommand> Together = Commands_Of(false);
        ASSERT_GE(Together.size(), 10);
        Give_During_Check(Together);
        for (const TCommand &C : Commands_Of(true)) {
            SCOPED_TRACE(C.Name.toStdString());
            for (QWidget *W : QApplication::topLevelWidgets())
                if (W != frm_main && W->isVisible())
                    W->hide();
            Open_File(Write_Catalog(C.Name.left(8) + QStringLiteral(".po"), 12));
            ASSERT_TRUE(Po_List);
            frm_main->activateWindow();
            ASSERT_TRUE(Active(frm_main));
            Give_During_Check({C});
        }
        if (Po_List)
            Po_List->Set_Modified(false);
    });
    EXPECT_TRUE(Answered.isEmpty()) << Answered.join(u'\n').toStdString();
    EXPECT_TRUE(Lost.isEmpty()) << Lost.join(u'\n').toStdString();
    // The table reached the questions that matter: Revert's and an open's.
    EXPECT_FALSE(Kept_Asked.filter(QStringLiteral("Reload catalog|")).isEmpty())
        << Kept_Asked.join(u'\n').toStdString();
    EXPECT_FALSE(Kept_Asked.filter(QStringLiteral("Save File|")).isEmpty()) << Kept_Asked.join(u'\n').toStdString();
}

// Another program wrote the open catalog's file and the user kept the window's copy ("Reload? No"):
// that copy is now the only one, so each way of letting it go asks first.
TEST_F(Command_Door, after_no_to_a_reload_the_window_copy_is_never_let_go_unasked)
{
    const struct {
        const char *Name;
        std::function<void(const QString &B)> Let_Go;
    } Cases[] = {
        {"File > Exit", [](const QString &) { frm_main->mnu_Exit->trigger(); }},
        {"the window's close", [](const QString &) { frm_main->close(); }},
        {"Ctrl+O", [](const QString &) { Key(Qt::Key_O, Qt::ControlModifier); }},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString A = Write_Catalog(QStringLiteral("a.po"), 4);
        const QString B = Write_Catalog(QStringLiteral("b.po"), 3);
        Asked.clear();
        Answers = {{QStringLiteral("Reload file"), uMsgBox::IDNO}};
        Open_Dialogs.emplace([&](const QString &, const QString &, const QString &) { return B; });
        Run([&] {
            Options.Verify_On_Open = false;
            Open_File(A);
            ASSERT_TRUE(Po_List && !Po_List->Modified);
            frm_main->activateWindow();
            ASSERT_TRUE(Active(frm_main));
            QByteArray Theirs = Catalog_Of(4);
            Theirs.replace("Nachricht 2", "Botschaft 2");
            ASSERT_TRUE(TestSupport::Write_Bytes(A, Theirs));
            ASSERT_TRUE(Idle_Until([&] { return !Asked.filter(QStringLiteral("Reload file|")).isEmpty(); }, Condition_Bound_Ms));
            Asked.clear();
            C.Let_Go(B);
            EXPECT_EQ(Asked.filter(QStringLiteral("Reload file|")).size(), 0) << Asked.join(u'\n').toStdString();
            EXPECT_EQ(Asked.size(), 1) << Asked.join(u'\n').toStdString();
            // Cancel: the window and its copy stay.
            EXPECT_TRUE(frm_main->isVisible());
            ASSERT_TRUE(Po_List);
            EXPECT_EQ(Po_List->FileName, QFileInfo(A).absoluteFilePath());
            EXPECT_EQ(TestSupport::Read_Bytes(A), Theirs);
            Po_List->Set_Modified(false);
        });
    }
}

// Revert to Saved with text typed: after the reload the caret stands after the translation, so
// typing that goes on never lands before the old text.
TEST_F(Command_Door, typing_after_a_revert_lands_after_the_text)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 4);
    Answers = {{QStringLiteral("Reload catalog"), uMsgBox::IDYES}};
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
        Key(Qt::Key_T, Qt::ControlModifier);
        Type(QStringLiteral("abc"));
        frm_main->mnu_Revert->trigger();
        ASSERT_FALSE(Asked.filter(QStringLiteral("Reload catalog|")).isEmpty()) << Asked.join(u'\n').toStdString();
        frm_main->txtMsgStr->setFocus();
        Type(QStringLiteral("xyz"));
        EXPECT_EQ(frm_main->txtMsgStr->toPlainText(), QStringLiteral("Nachricht 1xyz"));
        Po_List->Set_Modified(false);
    });
}

// Commands kept during a run are kept by what they act on: two opens of two fr.po in different
// folders are two requests, the later wins and the status bar names its folder; a join on another
// message is another command, not a repeat.
TEST_F(Command_Door, kept_commands_are_told_apart_by_what_they_act_on)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 12);
    QDir(Dir.path()).mkpath(QStringLiteral("one"));
    QDir(Dir.path()).mkpath(QStringLiteral("two"));
    const QString One = Write_Catalog(QStringLiteral("one/fr.po"), 3);
    const QString Two = Write_Catalog(QStringLiteral("two/fr.po"), 5);
    Slow_Tool(QStringLiteral("msgfmt"));
    Answers = {{QStringLiteral("Save File"), uMsgBox::IDNO}};
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
        QStringList Kept_Joins, Kept_Opens;
        QString Hint;
        TDuring_Run During(Started, [&] {
            Click_Cell(int(Grid_Col_Source()), 5);
            frm_main->mnu_Join_With_Previous->trigger();
            Click_Cell(int(Grid_Col_Source()), 9);
            frm_main->mnu_Join_With_Previous->trigger();
            Kept_Joins = Observe_Kept_Commands();
            Open_File(One);
            Open_File(Two);
            Kept_Opens = Observe_Kept_Commands();
            Hint = frm_main->StatusBar1->Panel_Text(Panel_Save_Hint);
        });
        Type_And_Save_With_Check();
        ASSERT_TRUE(During.Fired()) << "no run was waited on";
        EXPECT_EQ(Kept_Joins.size(), 2) << Kept_Joins.join(u',').toStdString();
        EXPECT_EQ(Kept_Opens.size(), 3) << Kept_Opens.join(u',').toStdString();
        EXPECT_TRUE(Hint.contains(QDir::toNativeSeparators(QFileInfo(Two).absoluteFilePath()))) << Hint.toStdString();
        ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
        ASSERT_TRUE(Po_List);
        EXPECT_EQ(Po_List->FileName.toStdString(), QFileInfo(Two).absoluteFilePath().toStdString());
    });
}

// Commands given again and again during a run are kept once each: three presses of Ctrl+S save once,
// two clicks of Replace All replace once (a second time would add its text twice). The status bar
// names every kept command in the order they will run; once the first runs (the kept save, with a
// check of its own), it names the one still kept, which waits for that check and never runs inside it.
TEST_F(Command_Door, kept_commands_run_once_each_in_order_and_the_status_bar_names_each_until_it_ran)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
    Slow_Tool(QStringLiteral("msgfmt"));
    // A save's check runs msgfmt twice (the file, the catalog): the third run, the kept save's check,
    // waits until the test lets it go.
    const QString Kept_Check_Held = Started + QStringLiteral(".held.3");
    ASSERT_TRUE(TestSupport::Write_Bytes(Kept_Check_Held, "held"));
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
        frm_main->mnu_Find_And_Replace->trigger();
        ASSERT_TRUE(frm_FindAndReplace && frm_FindAndReplace->isVisible());
        frm_FindAndReplace->txt_Find->SetText(QStringLiteral("Nachricht 6"));
        frm_FindAndReplace->txt_Replace->SetText(QStringLiteral("Nachricht 6 x"));
        frm_main->activateWindow();
        ASSERT_TRUE(Active(frm_main));
        QStringList Kept_During;
        QString Hint_During, Hint_In_Kept_Check;
        QString Sixth_In_Kept_Check;
        QTimer Kept_Check;
        QObject::connect(&Kept_Check, &QTimer::timeout, [&] {
            if (TestSupport::Started_Ids(Started).size() < 3 || uConsole::Runs_Waited() == 0)
                return;
            Kept_Check.stop();
            Hint_In_Kept_Check = Save_Hint();
            Sixth_In_Kept_Check = Msgstr_Of(*Po_List, 6);
            QFile::remove(Kept_Check_Held);
        });
        TDuring_Run During(Started, [&] {
            for (int I = 0; I < 3; ++I)
                Key(Qt::Key_S, Qt::ControlModifier);
            frm_FindAndReplace->activateWindow();
            ASSERT_TRUE(Active(frm_FindAndReplace));
            Click_Button(frm_FindAndReplace->bt_ReplaceAll);
            Click_Button(frm_FindAndReplace->bt_ReplaceAll);
            frm_main->activateWindow();
            ASSERT_TRUE(Active(frm_main));
            Key(Qt::Key_S, Qt::ControlModifier);
            Kept_During = Observe_Kept_Commands();
            Hint_During = Save_Hint();
            Kept_Check.start(10);
        });
        Type_And_Save_With_Check();
        ASSERT_TRUE(During.Fired()) << "no run was waited on";
        ASSERT_TRUE(Idle_Until([&] { return !Kept_Check.isActive(); }, Condition_Bound_Ms))
            << "the kept save's check was not waited on";
        ASSERT_TRUE(Runs_And_Kept_Commands_Over(Condition_Bound_Ms));
        Options.Verify_On_Open = false;
        EXPECT_EQ(Kept_During, (QStringList{QStringLiteral("Save"), QStringLiteral("Replace All")}));
        EXPECT_EQ(Hint_During, QStringLiteral("Save, Replace All: waits for msgfmt to finish"));
        EXPECT_TRUE(Hint_In_Kept_Check.startsWith(QStringLiteral("Replace All: waits for ")))
            << Hint_In_Kept_Check.toStdString();
        EXPECT_EQ(Sixth_In_Kept_Check, QStringLiteral("Nachricht 6")) << "Replace All ran inside the kept save's check";
        EXPECT_EQ(Msgstr_Of(*Po_List, 6), QStringLiteral("Nachricht 6 x"));
        EXPECT_EQ(TestSupport::Started_Ids(Started).size(), 4) << "the kept save ran more or less than once";
        EXPECT_TRUE(Save_Hint().isEmpty()) << Save_Hint().toStdString();
        frm_FindAndReplace->hide();
        Po_List->Set_Modified(false);
    });
}

// Ctrl+S pressed again and again at a kept command's question while it holds the keys is one save,
// given once the question has gone (never inside it), and kept as any command given during a run:
// the presses are one command, not a save and a question each.
TEST_F(Command_Door, ctrl_s_pressed_at_a_held_question_saves_once_after_it)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
    Slow_Tool(QStringLiteral("msgfmt"));
    int Runs_Under_The_Question = -1, Runs_Before = -1;
    bool Given = false;
    std::optional<uCommon::TTest_Input_Clock> Clock;
    Boxes.emplace([&](const uMsgBox::TMsg_Request &R) {
        Asked << R.Caption + u'|' + R.Text;
        if (R.Form && R.Caption == QStringLiteral("Reload catalog") && !Given) {
            Given = true;
            R.Form->setWindowModality(Qt::ApplicationModal);
            R.Form->show();
            Runs_Before = int(TestSupport::Started_Ids(Started).size());
            for (int I = 0; I < 3; ++I)
                QTest::keyClick(R.Form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
            // The question takes keys again, and is still up a while.
            Clock->Advance(1000);
            Idle_Until([] { return false; }, 300);
            Runs_Under_The_Question = int(TestSupport::Started_Ids(Started).size());
            R.Form->hide();
        }
        return uMsgBox::IDNO;
    });
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
        Clock.emplace(uCommon::TInput_Timing{250, 400});
        TDuring_Run During(Started, [] {
            frm_main->mnu_Revert->trigger();
            // Work Revert would let go: it asks.
            Type(QStringLiteral("abc"));
        });
        Type_And_Save_With_Check();
        ASSERT_TRUE(During.Fired()) << "no run was waited on";
        ASSERT_TRUE(Idle_Until([] { return uConsole::Runs_Waited() == 0; }, Condition_Bound_Ms));
        // The keyboard rests: the kept Revert asks.
        Clock->Advance(1000);
        ASSERT_TRUE(Idle_Until([&] { return Given; }, Condition_Bound_Ms));
        // The thread idles and the keyboard rests, as the user's do, until what was pressed at the
        // question has run: a save, and each one kept meanwhile.
        ASSERT_TRUE(Idle_Until(
            [&] {
                Clock->Advance(100);
                return TestSupport::Started_Ids(Started).size() >= 4 && uConsole::Runs_Waited() == 0 &&
                       Observe_Kept_Commands().isEmpty();
            },
            Condition_Bound_Ms));
        Options.Verify_On_Open = false;
        EXPECT_EQ(Runs_Under_The_Question, Runs_Before) << "a save ran under the question";
        // A save's check runs msgfmt twice: the save of the test and one more.
        EXPECT_EQ(TestSupport::Started_Ids(Started).size(), 4) << Asked.join(u'\n').toStdString();
        EXPECT_FALSE(Po_List->Modified);
        Clock.reset();
    });
}

TEST_F(Command_Door, validate_shows_its_own_verdict_whichever_window_closes_meanwhile)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 4);
    Run([&] {
        Open_File(A);
        ASSERT_TRUE(Po_List);
        frm_main->mnu_Compile->trigger();
        ASSERT_TRUE(frmShow_Verify->isVisible());
        ASSERT_FALSE(frmShow_Verify->txt_v2->toPlainText().contains(QStringLiteral("error")));
        // Broken after the clean check: a translation that ends with a line break its source lacks.
        Set_Translation(2, 0, QStringLiteral("Nachricht 2\\n"));
        Po_List->Set_Modified(true);
        Slow_Tool(QStringLiteral("msgfmt"));

        // The message editor closed by the window system while Validate's msgfmt runs: the check
        // goes on, and its verdict is the catalog's error.
        frm_Message_Editor->Open_Message(1);
        {
            TDuring_Run During(Started,
                               [] { TestSupport::Close_From_Window_System(frm_Message_Editor->windowHandle()); });
            frm_main->mnu_Compile->trigger();
            EXPECT_TRUE(During.Fired());
        }
        EXPECT_FALSE(frm_Message_Editor->isVisible());
        EXPECT_TRUE(frmShow_Verify->txt_v2->toPlainText().contains(QStringLiteral("error")))
            << frmShow_Verify->txt_v2->toPlainText().toStdString();

        // The Validate window itself closed: its check ends, and what it shows says so, not the
        // verdict before.
        {
            Slow_Tool(QStringLiteral("msgfmt"));
            TDuring_Run During(
                Started, [] { TestSupport::Close_From_Window_System(frmShow_Verify->windowHandle()); }, false);
            QElapsedTimer Clock;
            Clock.start();
            frm_main->mnu_Compile->trigger();
            EXPECT_TRUE(During.Fired());
            EXPECT_LT(Clock.elapsed(), Ended_Run_Bound_Ms);
        }
        EXPECT_EQ(frmShow_Verify->txt_v2->toPlainText(), QStringLiteral("The catalog was not checked."));
        EXPECT_EQ(frm_main->StatusBar1->Panel_Text(Panel_Loaded_Check), QStringLiteral("Not verified"));
    });
}
// ---- What a kept command waits for ----

// A letter and Ctrl+S typed while the save's check runs: the second save is kept, and the status bar
// says what it waits for then (returned). Options.Verify_On_Open is off for it, so it writes without a
// check of its own. Then, when given, the window's close (as the window manager gives it).
QString Keep_A_Save_During_The_Check(Command_Door &T, const QString &Letter, bool Close = false)
{
    QString Hint;
    TDuring_Run During(
        T.Started,
        [&] {
            Type(Letter);
            Key(Qt::Key_S, Qt::ControlModifier);
            Options.Verify_On_Open = false;
            Hint = frm_main->StatusBar1->Panel_Text(Panel_Save_Hint);
            if (Close)
                TestSupport::Close_From_Window_System(frm_main->windowHandle());
        },
        !Close);
    Type_And_Save_With_Check();
    EXPECT_TRUE(During.Fired()) << "no run was waited on";
    EXPECT_TRUE(Idle_Until([] { return uConsole::Runs_Waited() == 0; }, 30000));
    return Hint;
}

// A command kept during a run waits, once the run is over, for the keyboard to rest: typing that goes
// on keeps it waiting however long it lasts, the window says what it waits for in words the keys
// typed do not wipe, and the wait costs nothing between keys: the door looks again about once a
// pause, never at each turn of the event loop. The figures are the test's own (a pause of 400 ms,
// keys 300 ms apart for six seconds).
TEST_F(Command_Door, a_kept_save_waits_for_a_pause_in_typing_and_says_so)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
    Slow_Tool(QStringLiteral("msgfmt"));
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
        uCommon::TTest_Input_Clock Clock(uCommon::TInput_Timing{250, 400});
        EXPECT_EQ(Keep_A_Save_During_The_Check(*this, QStringLiteral("x")),
                  QStringLiteral("Save: waits for msgfmt to finish"));
        EXPECT_EQ(Observe_Kept_Commands(), QStringList{QStringLiteral("Save")});
        ASSERT_TRUE(Idle_Until([] { return Save_Hint() == QStringLiteral("Save: waits for a pause in typing"); }, 10000))
            << Save_Hint().toStdString();
        const int Checks = Observe_Kept_Checks();
        for (int I = 0; I < 20; ++I) {
            Type(QStringLiteral("w"));
            // The thread idles between the keys, as between a person's keys.
            Idle_Until([] { return false; }, 40);
            Clock.Advance(300);
            ASSERT_EQ(Save_Hint(), QStringLiteral("Save: waits for a pause in typing")) << "after key " << I;
        }
        EXPECT_LE(Observe_Kept_Checks() - Checks, 22) << "the door looked at each turn of the event loop";
        EXPECT_FALSE(TestSupport::Read_Bytes(A).contains("www"));
        // The last key was 300 ms ago.
        Clock.Advance(99);
        EXPECT_EQ(Observe_Kept_Commands(), QStringList{QStringLiteral("Save")});
        Clock.Advance(1);
        EXPECT_TRUE(Observe_Kept_Commands().isEmpty());
        EXPECT_TRUE(TestSupport::Read_Bytes(A).contains("Q" + QByteArray("x") + QByteArray(20, 'w')))
            << TestSupport::Read_Bytes(A).toStdString();
        EXPECT_TRUE(Save_Hint().isEmpty()) << Save_Hint().toStdString();
    });
}

// The window's close given while a save is kept and the translator types on asks at once about the
// unsaved work, as Exit does: it waits neither for the typing to rest nor for the kept save's own
// check, whether it came during the run the save waits for or after it. Cancel keeps the window and
// the kept save, which runs once the typing rests.
TEST_F(Command_Door, the_close_given_while_a_save_is_kept_asks_at_once)
{
    QStringList Kept_When_Asked;
    int Runs_When_Asked = -1;
    Boxes.emplace([&](const uMsgBox::TMsg_Request &R) {
        Asked << R.Caption + u'|' + R.Text;
        if (R.Caption == QStringLiteral("File Changed")) {
            Kept_When_Asked = Observe_Kept_Commands();
            Runs_When_Asked = int(TestSupport::Started_Ids(Started).size());
            return uMsgBox::IDCANCEL;
        }
        return TfrmMsg::Escape_Code(R.Flags);
    });
    for (const bool During_Run : {false, true}) {
        SCOPED_TRACE(During_Run ? "the close during the run" : "the close after the run");
        const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
        QFile::remove(Started);
        Slow_Tool(QStringLiteral("msgfmt"));
        Asked.clear();
        Run([&] {
            ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
            uCommon::TTest_Input_Clock Clock(uCommon::TInput_Timing{250, 400});
            Keep_A_Save_During_The_Check(*this, QStringLiteral("x"), During_Run);
            const int Runs = int(TestSupport::Started_Ids(Started).size());
            // The translator types on, and closes the window between two keys.
            Type(QStringLiteral("ww"));
            Clock.Advance(300);
            if (!During_Run)
                TestSupport::Close_From_Window_System(frm_main->windowHandle());
            ASSERT_TRUE(Idle_Until([&] { return !Asked.filter(QStringLiteral("File Changed|")).isEmpty(); }, 5000))
                << Asked.join(u'\n').toStdString();
            EXPECT_EQ(Kept_When_Asked, QStringList{QStringLiteral("Save")});
            EXPECT_EQ(Runs_When_Asked, Runs) << "the close waited for the kept save's check";
            EXPECT_TRUE(frm_main->isVisible());
            Clock.Advance(400);
            EXPECT_TRUE(Idle_Until([] { return Observe_Kept_Commands().isEmpty(); }, 5000));
            EXPECT_TRUE(TestSupport::Read_Bytes(A).contains("xww")) << TestSupport::Read_Bytes(A).toStdString();
        });
    }
}

// A command kept during a run never runs inside a box, a dialog, a menu loop or a load that is not its own:
// when the typing pauses while another program's question is up, or a menu is open, the kept save
// waits until it is gone, then runs (its own question never stacked on the other's).
TEST_F(Command_Door, a_kept_command_waits_until_the_main_window_is_its_own_master)
{
    QStringList Kept_Meanwhile;
    const struct {
        const char *Name;
        // Puts the other loop up with the keyboard rested, then takes it down again.
        std::function<void(uCommon::TTest_Input_Clock &Clock)> Over;
    } Loops[] = {
        {"another program's question",
         [&](uCommon::TTest_Input_Clock &Clock) {
             std::optional<uMsgBox::TMsg_Box_Answer_Scope> Up;
             Up.emplace([&](const uMsgBox::TMsg_Request &R) {
                 R.Form->setWindowModality(Qt::ApplicationModal);
                 R.Form->show();
                 Clock.Advance(1000);
                 Idle_Until([] { return Observe_Kept_Commands().isEmpty(); }, 1500);
                 Kept_Meanwhile = Observe_Kept_Commands();
                 R.Form->hide();
                 return uMsgBox::IDNO;
             });
             const uCommon::TUnbidden_Scope Unbidden;
             Ask_Yes_No_Bidi(QStringLiteral("The catalog file has been modified by another program.|Reload it?"),
                             QStringLiteral("Reload file"), false);
         }},
        {"a menu",
         [&](uCommon::TTest_Input_Clock &Clock) {
             frm_main->pop_g->popup(frm_main->mapToGlobal(QPoint(100, 100)));
             ASSERT_TRUE(Idle_Until([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
             Clock.Advance(1000);
             Idle_Until([] { return Observe_Kept_Commands().isEmpty(); }, 1500);
             Kept_Meanwhile = Observe_Kept_Commands();
             frm_main->pop_g->close();
         }},
        {"a load and its two checks",
         [&](uCommon::TTest_Input_Clock &Clock) {
             // Between the load's checks no program runs and nothing is busy: still one run.
             const TDoor_Run Load;
             Clock.Advance(1000);
             Idle_Until([] { return Observe_Kept_Commands().isEmpty(); }, 1500);
             Kept_Meanwhile = Observe_Kept_Commands();
         }},
    };
    for (const auto &L : Loops) {
        SCOPED_TRACE(L.Name);
        const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
        QFile::remove(Started);
        Slow_Tool(QStringLiteral("msgfmt"));
        Kept_Meanwhile.clear();
        Run([&] {
            ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
            uCommon::TTest_Input_Clock Clock(uCommon::TInput_Timing{250, 400});
            Keep_A_Save_During_The_Check(*this, QStringLiteral("x"));
            EXPECT_EQ(Observe_Kept_Commands(), QStringList{QStringLiteral("Save")});
            L.Over(Clock);
            EXPECT_EQ(Kept_Meanwhile, QStringList{QStringLiteral("Save")}) << "the kept save ran inside it";
            EXPECT_TRUE(Idle_Until([] { return Observe_Kept_Commands().isEmpty(); }, 5000));
            EXPECT_TRUE(TestSupport::Read_Bytes(A).contains("Qx")) << TestSupport::Read_Bytes(A).toStdString();
        });
    }
}

// Another window's change kept during a run (Replace All) never runs inside a command at work either,
// though that command runs no program and shows no box: it runs once that command is over.
TEST_F(Command_Door, a_kept_change_of_another_window_never_runs_inside_a_command_at_work)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
    Slow_Tool(QStringLiteral("msgfmt"));
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
        uCommon::TTest_Input_Clock Clock(uCommon::TInput_Timing{250, 400});
        frm_main->mnu_Find_And_Replace->trigger();
        ASSERT_TRUE(frm_FindAndReplace && frm_FindAndReplace->isVisible());
        frm_FindAndReplace->txt_Find->SetText(QStringLiteral("Nachricht 6"));
        frm_FindAndReplace->txt_Replace->SetText(QStringLiteral("Sechs"));
        frm_main->activateWindow();
        ASSERT_TRUE(Active(frm_main));
        TDuring_Run During(Started, [] {
            frm_FindAndReplace->activateWindow();
            ASSERT_TRUE(Active(frm_FindAndReplace));
            Click_Button(frm_FindAndReplace->bt_ReplaceAll);
        });
        Type_And_Save_With_Check();
        Options.Verify_On_Open = false;
        ASSERT_TRUE(During.Fired()) << "no run was waited on";
        ASSERT_TRUE(Idle_Until([] { return uConsole::Runs_Waited() == 0; }, Condition_Bound_Ms));
        ASSERT_EQ(Observe_Kept_Commands(), QStringList{QStringLiteral("Replace All")});
        // A command at work that lets events through while the keyboard rests.
        QString Sixth_Inside;
        Pass_Command_Door(TCommand_Reach::Entry, QStringLiteral("Work"), [&] {
            Clock.Advance(1000);
            Idle_Until([] { return Observe_Kept_Commands().isEmpty(); }, 1500);
            Sixth_Inside = Msgstr_Of(*Po_List, 6);
        });
        EXPECT_EQ(Sixth_Inside, QStringLiteral("Nachricht 6")) << "Replace All ran inside the command at work";
        Clock.Advance(1000);
        EXPECT_TRUE(Idle_Until([] { return Observe_Kept_Commands().isEmpty(); }, Condition_Bound_Ms));
        EXPECT_EQ(Msgstr_Of(*Po_List, 6), QStringLiteral("Sechs"));
        frm_FindAndReplace->hide();
        Po_List->Set_Modified(false);
    });
}

// Validate kept during a run, given once the typing pauses: its window comes while the translator
// has typed on, and takes none of the keys typed at it before the keyboard rests. Every word stays in
// the translation, and the window gives its check's verdict.
TEST_F(Command_Door, a_kept_validate_takes_no_typing_and_gives_its_verdict)
{
    const QString A = Write_Catalog(QStringLiteral("a.po"), 8);
    Slow_Tool(QStringLiteral("msgfmt"));
    Run([&] {
        ASSERT_NO_FATAL_FAILURE(Open_In_Active_Window(A, Condition_Bound_Ms));
        uCommon::TTest_Input_Clock Clock(uCommon::TInput_Timing{250, 400});
        TDuring_Run During(Started, [] {
            frm_main->mnu_Compile->trigger();
            Type(QStringLiteral("one "));
        });
        Type_And_Save_With_Check();
        Options.Verify_On_Open = false;
        ASSERT_TRUE(During.Fired());
        ASSERT_TRUE(Idle_Until([] { return uConsole::Runs_Waited() == 0 && !Observe_Kept_Commands().isEmpty(); }, 30000));
        // Validate's own check: the translator types on at its window as it comes.
        TDuring_Run Typed_At_It(Started, [] {
            QWindow *Shown = frmShow_Verify && frmShow_Verify->isVisible() ? frmShow_Verify->windowHandle()
                                                                            : frm_main->windowHandle();
            for (const char *Word : {"two ", "three"})
                for (const char *C = Word; *C; ++C)
                    QTest::keyClick(Shown, *C);
            QTest::keyClick(Shown, Qt::Key_Escape);
        });
        Clock.Advance(400);
        ASSERT_TRUE(Idle_Until([&] { return Typed_At_It.Fired() && uConsole::Runs_Waited() == 0; }, 30000));
        ASSERT_TRUE(frmShow_Verify->isVisible());
        EXPECT_TRUE(uCommon::Holds_Input(frmShow_Verify));
        EXPECT_TRUE(frm_main->txtMsgStr->toPlainText().contains(QStringLiteral("Qone two three")))
            << frm_main->txtMsgStr->toPlainText().toStdString();
        EXPECT_NE(frmShow_Verify->txt_v2->toPlainText(), QStringLiteral("The catalog was not checked."));
        EXPECT_TRUE(frm_main->StatusBar1->Panel_Text(Panel_Loaded_Check).startsWith(QStringLiteral("Loaded: ")))
            << frm_main->StatusBar1->Panel_Text(Panel_Loaded_Check).toStdString();
        Clock.Advance(250);
        EXPECT_FALSE(uCommon::Holds_Input(frmShow_Verify));
        frmShow_Verify->hide();
        Po_List->Set_Modified(false);
    });
}

// A command is named in the status bar as its caption reads, without the key it shows: "&&" is one
// "&", and an Arabic key shown after the words is no part of the name.
TEST(Command_Name, is_the_caption_without_its_key)
{
    const struct {
        const char *Caption;
        const char *Name;
    } Cases[] = {
        {"&Save", "Save"},
        {"Save &As...", "Save As..."},
        {"Find && Replace", "Find & Replace"},
        {"\u062d\u0641\u0638 (&\u062d)", "\u062d\u0641\u0638"},
        {"\u062d\u0641\u0638 \u0628\u0627\u0633\u0645 (&\u0628)...", "\u062d\u0641\u0638 \u0628\u0627\u0633\u0645..."},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(Command_Name(QString::fromUtf8(Case.Caption)), QString::fromUtf8(Case.Name)) << Case.Caption;
}
}  // namespace
