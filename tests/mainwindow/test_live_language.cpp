// A change of the interface language while the program runs, made in Tools > Options as the user
// makes it, leaves the main window as a start in that language shows it: every caption and its
// direction, the status panels with their colours, the editors' directions, the problem shown under
// the translation, the menus' texts and the picture of the window. The windows open beside it switch
// with it, with what they show.
#include "catalog/message_text.h"
#include "common/test_support.h"
#include "dialogs/frm_options.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/status_bar_events.h"
#include "live_switch_looks.h"
#include "program_run.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <set>
#include <gtest/gtest.h>

inline void PrintTo(const QString &S, std::ostream *Out) { *Out << '"' << S.toStdString() << '"'; }

namespace {
// The texts of a menu and of its submenus, each item by its place.
void Menu_Texts(QMenu *Menu, const QString &Path, QMap<QString, QString> &State)
{
    // Opening the menu lets it rebuild its items, as the user's click does.
    Menu->popup(QPoint(0, 0));
    Menu->hide();
    const QList<QAction *> Items = Menu->actions();
    for (qsizetype i = 0; i < Items.size(); ++i) {
        const QString Key = Path + u'/' + QString::number(i);
        State[Key] = Items[i]->text() + QStringLiteral(" dir=") + QString::number(Menu->layoutDirection());
        if (Items[i]->menu())
            Menu_Texts(Items[i]->menu(), Key, State);
    }
}

// What the main window shows.
QMap<QString, QString> Window_State(Tfrm_main *F)
{
    QMap<QString, QString> State;
    for (QWidget *W : F->findChildren<QWidget *>()) {
        // The windows the main window owns localize themselves when they show.
        if (W->window() != F || W->objectName().isEmpty() || W->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString Text;
        if (auto *C = qobject_cast<TCollapsePanel *>(W))
            Text = C->Title();
        else if (auto *L = qobject_cast<TZelLabel *>(W))
            Text = L->Caption();
        else if (auto *P = qobject_cast<TZelPanel *>(W))
            Text = P->Caption();
        else if (auto *Q = qobject_cast<QLabel *>(W))
            Text = Q->text();
        else if (auto *B = qobject_cast<QAbstractButton *>(W))
            Text = B->text() + QStringLiteral(" checked=") + QString::number(B->isChecked());
        else if (auto *E = qobject_cast<TZelRichEdit *>(W))
            Text = E->toPlainText();
        else if (auto *M = qobject_cast<QPlainTextEdit *>(W))
            Text = M->toPlainText();
        State[W->objectName()] = Text + QStringLiteral(" dir=") + QString::number(W->layoutDirection()) +
                                 QStringLiteral(" shown=") + QString::number(W->isVisibleTo(F));
        if (!W->toolTip().isEmpty())
            State[W->objectName() + QStringLiteral(".hint")] = W->toolTip();
    }
    for (int Panel = 0; Panel < Status_Panel_Count; ++Panel) {
        const QString Text = F->StatusBar1->Panel_Text(Panel);
        const TPanel_Paint How = Status_Panel_Paint(Panel, Text);
        State[QStringLiteral("panel %1").arg(Panel)] =
            Text + QStringLiteral(" colour=%1 bold=%2").arg(How.Text_Color).arg(How.Bold);
    }
    for (int c = 0; c < F->g->ColCount(); ++c)
        State[QStringLiteral("grid title %1").arg(c)] = F->g->Cells(c, 0);
    for (QAction *Top : F->MainMenu1->actions())
        if (Top->menu())
            Menu_Texts(Top->menu(), Top->text(), State);
    for (QMenu *Pop : {F->pop_g, F->pop_Str})
        Menu_Texts(Pop, Pop->objectName(), State);
    return State;
}

// The window at one size, its layouts at rest and the grid holding the focus.
QImage Picture(Tfrm_main *F)
{
    F->resize(1300, 820);
    F->g->setFocus();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
    return F->grab().toImage();
}

struct Live_Language : ::testing::Test {
    QTemporaryDir Dir;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;

    void SetUp() override
    {
        uLocal::Reset_Local();
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>(
            [](const uMsgBox::TMsg_Request &) { return uMsgBox::IDCANCEL; });
        QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
        // The language list beside the program, as it ships: Qt's own Arabic texts come too.
        ASSERT_TRUE(TestSupport::Install_Language_List());
        Lang_List.Load();
        ASSERT_TRUE(TestSupport::Save_Fresh_Options());
    }
    void TearDown() override
    {
        Boxes.reset();
        uLocal::Reset_Local();
    }
};

// Picks the language whose name holds Name in the options' list with the keyboard, then OK.
void Choose_Language_In_Options(const QString &Name)
{
    bool Chosen = false;
    uDialogs::TModal_Answer_Scope Answer([&](QDialog *D) {
        if (D != frm_Options)
            return;
        D->show();
        QComboBox *List = frm_Options->lst_Languages;
        List->setFocus();
        for (int Step = 0; Step < List->count() && !List->currentText().contains(Name); ++Step)
            QTest::keyClick(List, Qt::Key_Down);
        Chosen = List->currentText().contains(Name);
        QTest::mouseClick(frm_Options->bt_Ok, Qt::LeftButton);
    });
    frm_main->mnu_Options->trigger();
    ASSERT_TRUE(Chosen) << "no language named " << Name.toStdString() << " in the options";
}
}

TEST_F(Live_Language, switching_to_arabic_in_the_options_shows_what_a_start_in_arabic_shows)
{
    const QString Po = Dir.filePath(QStringLiteral("es.po"));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/live_language/es.po")), Po));
    QFile::setPermissions(Po, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QMap<QString, QString> Live, Started;
    QImage Live_Picture, Started_Picture;
    // A memory loaded, its path named in the side panes; the message whose punctuation the checks
    // find different, its problem shown under the translation, and the caret's place in its source
    // in the status bar.
    const auto Show_Problem = [] {
        ASSERT_TRUE(Po_List && !Po_List->Props.Rtl);
        Activate_TM(TestSupport::Data_Path(QStringLiteral("gallery/tm_es.po")));
        Goto_Entry(Po_List->Count() - 1);
        ASSERT_EQ(frm_main->txtMsgStr->toPlainText(), QStringLiteral("¡Guardado!"));
        ASSERT_TRUE(frm_main->txtItemError->isVisibleTo(frm_main)) << "no problem shown";
        QTest::mouseClick(frm_main->txtMsgId->viewport(), Qt::LeftButton);
        ASSERT_FALSE(frm_main->StatusBar1->Panel_Text(Panel_Caret).isEmpty());
    };
    const auto Look = [](QMap<QString, QString> &State, QImage &Image) {
        Image = Picture(frm_main);
        State = Window_State(frm_main);
    };
    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        // The recent files are listed, the catalog marked modified and its problem shown in English
        // first.
        QMap<QString, QString> English;
        Menu_Texts(frm_main->mnu_File, QString(), English);
        Po_List->Set_Modified(true);
        Show_Problem();
        Choose_Language_In_Options(QStringLiteral("Arabic"));
        ASSERT_TRUE(Localization.Is_Rtl);
        Look(Live, Live_Picture);
    }));
    // The options now name Arabic: the next start is in Arabic.
    uLocal::Reset_Local();
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        ASSERT_TRUE(Localization.Is_Rtl);
        Po_List->Set_Modified(true);
        Show_Problem();
        Look(Started, Started_Picture);
    }));

    for (auto It = Started.cbegin(); It != Started.cend(); ++It)
        EXPECT_EQ(Live.value(It.key()), It.value()) << It.key().toStdString();
    EXPECT_EQ(Live.keys(), Started.keys());

    const QString Folder = QCoreApplication::applicationDirPath() + u'/';
    Live_Picture.save(Folder + QStringLiteral("live_language_switched.png"));
    Started_Picture.save(Folder + QStringLiteral("live_language_started.png"));
    ASSERT_EQ(Live_Picture.size(), Started_Picture.size());
    QRect Differs;
    for (int y = 0; y < Live_Picture.height(); ++y)
        for (int x = 0; x < Live_Picture.width(); ++x)
            if (Live_Picture.pixel(x, y) != Started_Picture.pixel(x, y))
                Differs |= QRect(x, y, 1, 1);
    EXPECT_TRUE(Differs.isNull()) << "the pictures differ in " << Differs.x() << ',' << Differs.y() << ' '
                                  << Differs.width() << 'x' << Differs.height();
}

// Every window of the program's table that stays open beside the main window, open while the
// language changes in Tools > Options, then shows what it shows after a start in Arabic: its texts,
// titles, hints, menus, column titles and directions. Opened again after the switch, it shows the same.
TEST_F(Live_Language, windows_open_beside_the_main_window_switch_with_it)
{
    const uCommon::TOpen_File_Hook_Scope No_Files(
        [](const QString &, const QString &, const QString &) { return QString(); });
    Window_Look::Expect_Live_Switch_Like_A_Start([] {
        Choose_Language_In_Options(QStringLiteral("Arabic"));
        ASSERT_TRUE(Localization.Is_Rtl);
    });
}

// Every window the program makes is in the table that the program block, the language switch, the
// gallery and these tests walk, so none is left behind: each belongs to the window it stays open
// beside, takes a switch with no catalog open, and goes with the program block.
TEST_F(Live_Language, the_table_of_long_lived_windows_holds_every_window_the_program_makes)
{
    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({}, Result, [&] {
        std::set<QWidget *> Listed;
        for (const TLong_Lived_Window &Row : Long_Lived_Windows()) {
            EXPECT_TRUE(Row.Form()) << Row.Name << " does not exist";
            EXPECT_TRUE(Listed.insert(Row.Form()).second) << Row.Name << " is listed twice";
            EXPECT_TRUE(!Row.Through || Long_Lived_Window(Row.Through)) << Row.Name;
            EXPECT_TRUE(Row.Command || Row.Place == TWindow_Place::Transient) << Row.Name << " has no command";
            // What stays open beside another window belongs to it, so the window manager keeps it
            // above; an owner is listed first, so it is made before and freed after what it owns.
            const TLong_Lived_Window *Owner = Row.Owner ? Long_Lived_Window(Row.Owner) : nullptr;
            EXPECT_EQ(Owner != nullptr, Row.Place == TWindow_Place::Beside) << Row.Name;
            if (Owner && Row.Form()) {
                EXPECT_TRUE(Listed.count(Owner->Form())) << Row.Name << " is listed before its owner";
                EXPECT_EQ(Row.Form()->parentWidget(), Owner->Form()) << Row.Name << " does not belong to " << Row.Owner;
                EXPECT_FALSE(Row.Form()->isModal()) << Row.Name;
            }
        }
        // A window of its own or the main window's; the dialogs that another window owns are its parts.
        for (QWidget *W : QApplication::topLevelWidgets()) {
            const Qt::WindowType Type = W->windowType();
            if (qobject_cast<QMenu *>(W) || Type == Qt::Popup || Type == Qt::ToolTip || Type == Qt::Desktop ||
                W->objectName().startsWith(QLatin1String("qt_")) || (W->parentWidget() && W->parentWidget() != frm_main))
                continue;
            EXPECT_TRUE(Listed.count(W)) << W->metaObject()->className() << ' ' << W->objectName().toStdString()
                                         << " is not in the table of long-lived windows";
        }
        int Boxes_Shown = 0;
        {
            const uMsgBox::TMsg_Box_Answer_Scope Count([&](const uMsgBox::TMsg_Request &) {
                ++Boxes_Shown;
                return uMsgBox::IDCANCEL;
            });
            Choose_Language_In_Options(QStringLiteral("Arabic"));
        }
        EXPECT_TRUE(Localization.Is_Rtl);
        EXPECT_EQ(Boxes_Shown, 0) << "the switch asked or told something";
        EXPECT_EQ(frm_Merge->layoutDirection(), Qt::RightToLeft) << "a hidden window kept its direction";
    }));
    for (const TLong_Lived_Window &Row : Long_Lived_Windows())
        EXPECT_FALSE(Row.Form()) << Row.Name << " outlives the program block";
}

// A message translated under the view of untranslated messages stays listed until the list is
// refilled; the switch refills it. The editors then show a message the list shows, and what the
// translator types goes into it.
TEST_F(Live_Language, after_a_switch_under_a_view_filter_the_editors_show_a_listed_message_and_take_typing)
{
    const QString Po = Dir.filePath(QStringLiteral("numbers.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Po, "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                             "msgid \"One\"\nmsgstr \"\"\n\nmsgid \"Two\"\nmsgstr \"\"\n\n"
                                             "msgid \"Three\"\nmsgstr \"\"\n"));
    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        QWindow *Window = frm_main->windowHandle();
        const auto Type_Translation = [&](const QString &Text) {
            QTest::mouseClick(frm_main->txtMsgStr->viewport(), Qt::LeftButton);
            for (const QChar C : Text)
                QTest::keyClick(Window, C.toLatin1());
        };
        frm_main->mnu_View_Untranslated->trigger();
        Goto_Entry(1);
        ASSERT_EQ(Current_Index, 1);
        Type_Translation(QStringLiteral("uno"));
        ASSERT_EQ(Message_Display_Text(Po_List->Entry(1).Msgstr), QStringLiteral("uno"));

        Choose_Language_In_Options(QStringLiteral("Arabic"));
        ASSERT_TRUE(Localization.Is_Rtl);
        EXPECT_EQ(Grid_Row_Of_Entry(1), -1) << "the translated message is still listed";
        const qint64 Listed = Current_Row_Entry_Index();
        ASSERT_GE(Listed, 2);
        EXPECT_EQ(Current_Index, Listed);
        EXPECT_EQ(frm_main->txtMsgId->toPlainText(), Listed == 2 ? QStringLiteral("Two") : QStringLiteral("Three"));
        Type_Translation(QStringLiteral("dos"));
        EXPECT_EQ(Message_Display_Text(Po_List->Entry(Listed).Msgstr), QStringLiteral("dos"));
        EXPECT_EQ(Message_Display_Text(Po_List->Entry(1).Msgstr), QStringLiteral("uno"));
    }));
}
