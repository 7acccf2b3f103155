// Where the windows open, on a real X server with a window manager (run by under_x.sh --wm, at any
// QT_SCALE_FACTOR): the program started in English or in Arabic, every window of its table opened
// through its command, and a question box, each opens wholly on the screen and over the window it
// comes from.
#include "common/test_support.h"
#include "controls/frm_font_dialog.h"
#include "dialogs/modal_seam.h"
#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/frm_msg.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_state.h"
#include "mainwindow/opening_windows.h"
#include "mainwindow/program_run.h"
#include "production/frm_array_generate.h"
#include "session/x_tools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace {
enum class TLang { English, Arabic };

std::string Text_Of(const QRect &R)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height()).toStdString();
}

// An X tool's output, empty when it did not end within 10 s.
QByteArray Run_Tool(const QString &Tool, const QStringList &Args) { return X_Tools::Tool_Output(Tool, Args, 10000); }

// The number after Label in an X tool's output, -1 when it is not there.
int Number_After(const QByteArray &Out, const char *Label)
{
    const qsizetype At = Out.indexOf(Label);
    if (At < 0)
        return -1;
    bool Ok = false;
    const int N = Out.mid(At + qstrlen(Label)).trimmed().split('\n').value(0).trimmed().toInt(&Ok);
    return Ok ? N : -1;
}

// Where the X server shows the window with the frame its window manager drew around it, in the
// program's own (scaled) pixels; invalid until the window is mapped and framed. Asked of the server:
// while the window manager frames a window, Qt's own record of the frame may lag or pass through
// other values.
QRect X_Frame(const QWidget *W)
{
    const QByteArray Info = Run_Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(W->winId())});
    if (!Info.contains("IsViewable"))
        return {};
    const QByteArray Extents = Run_Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(W->winId()),
                                                                  QStringLiteral("_NET_FRAME_EXTENTS")});
    const qsizetype Equals = Extents.indexOf('=');
    if (Equals < 0)
        return {};
    const QList<QByteArray> Sides = Extents.mid(Equals + 1).split(',');
    if (Sides.size() != 4)
        return {};
    const int Left = Sides[0].trimmed().toInt(), Right = Sides[1].trimmed().toInt(),
              Top = Sides[2].trimmed().toInt(), Bottom = Sides[3].trimmed().toInt();
    const QRect Inside(Number_After(Info, "Absolute upper-left X:"), Number_After(Info, "Absolute upper-left Y:"),
                       Number_After(Info, "Width:"), Number_After(Info, "Height:"));
    const QRect Device = Inside.adjusted(-Left, -Top, Right, Bottom);
    const qreal Ratio = W->devicePixelRatioF();
    return QRectF(Device.x() / Ratio, Device.y() / Ratio, Device.width() / Ratio, Device.height() / Ratio)
        .toAlignedRect();
}

// The window's frame once the window manager has framed it and it stays where it is.
QRect Settled_Frame(const QWidget *W)
{
    QRect Last;
    int Same = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect Now = X_Frame(W);
            Same = Now.isValid() && Now == Last ? Same + 1 : 0;
            Last = Now;
            return Same >= 3;
        },
        60000))
        << W->objectName().toStdString() << " was never framed where it stays";
    return Last;
}

// Wholly on the screen's work area, and centred over its owner's frame when it has one, as far as
// the screen's edges let it be. A window manager on a loaded machine may frame and move a window
// late: the place is looked at until it is right or a minute has passed.
void Expect_Placed(const char *Name, const QWidget *W, const QWidget *Owner)
{
    QString Fault;
    QElapsedTimer Clock;
    Clock.start();
    do {
        const QRect Frame = Settled_Frame(W);
        const QRect Area = W->screen()->availableGeometry();
        Fault.clear();
        if (!Area.contains(Frame)) {
            Fault = QStringLiteral("%1 at %2 leaves the screen %3")
                        .arg(QLatin1String(Name), QString::fromStdString(Text_Of(Frame)),
                             QString::fromStdString(Text_Of(Area)));
        } else if (Owner) {
            QRect Centred(QPoint(), Frame.size());
            const QRect Over = Settled_Frame(Owner);
            Centred.moveCenter(Over.center());
            Centred.moveLeft(qBound(Area.left(), Centred.left(), Area.right() + 1 - Centred.width()));
            Centred.moveTop(qBound(Area.top(), Centred.top(), Area.bottom() + 1 - Centred.height()));
            // A margin kept from the screen's edges, and a title bar the window manager adds or not.
            constexpr int Tolerance = 30;
            if (std::abs(Frame.x() - Centred.x()) > Tolerance || std::abs(Frame.y() - Centred.y()) > Tolerance)
                Fault = QStringLiteral("%1 at %2 opened away from %3 at %4")
                            .arg(QLatin1String(Name), QString::fromStdString(Text_Of(Frame)), Owner->objectName(),
                                 QString::fromStdString(Text_Of(Over)));
        }
        if (Fault.isEmpty())
            return;
        QTest::qWait(200);
    } while (Clock.elapsed() < 60000);
    ADD_FAILURE() << Fault.toStdString();
}

struct X_Window_Placement : ::testing::TestWithParam<TLang> {
    QTemporaryDir Dir;
    std::optional<uCommon::TOpen_File_Hook_Scope> Files;

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/session/under_x.sh --wm";
        TARNELO_NEED_TOOL("xwininfo");
        TARNELO_NEED_TOOL("xprop");
        uLocal::Reset_Local();
        ASSERT_TRUE(TestSupport::Save_Fresh_Options());
        // The program starts in the language of its options.
        if (GetParam() == TLang::Arabic) {
            ASSERT_TRUE(TestSupport::Install_Language_List());
            Options.Language_File = Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local");
            ASSERT_TRUE(Save_Options(Options));
        }
        Files.emplace([](const QString &, const QString &, const QString &) { return QString(); });
    }
    void TearDown() override
    {
        Files.reset();
        uLocal::Reset_Local();
    }

    QString Catalog()
    {
        const QString Path = Dir.filePath(QStringLiteral("placement.po"));
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("gallery/gallery.po")), Path));
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return Path;
    }
};

// The user works in the window W: the window manager activates it, as a click into it does.
void Activate(QWidget *W)
{
    if (QApplication::activeWindow() == W)
        return;
    Run_Tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(W->winId())});
    EXPECT_TRUE(QTest::qWaitFor([W] { return QApplication::activeWindow() == W; }, 60000))
        << W->objectName().toStdString() << " was not activated";
}

// The window stands where it stays, as a user sees it before giving a command in it: a window
// manager on a loaded machine may frame and move it a while after it shows. What the user sees is
// the X server's frame; Qt's own record of it may lag behind for long, and a window opened from
// this one must not follow that record.
void Await_Standing(const QWidget *W) { Settled_Frame(W); }

// Opens the table's window Row through its command and checks where it opened; a window reached
// through a modal one is answered at the modal seam.
void Check_Window(const TLong_Lived_Window &Row)
{
    const TLong_Lived_Window *Holder = Row.Through ? Long_Lived_Window(Row.Through) : nullptr;
    // Windows with a place of their own: the about box and the update window beside the main
    // window's middle, the update's options a step into the update window, the file search where it
    // was asked for, the column chooser at its button, the template editor at the screen's top left
    // and its escape characters at its right edge.
    static const QStringList Own_Place = {
        QStringLiteral("about"),         QStringLiteral("update"),  QStringLiteral("update_options"),
        QStringLiteral("find_in_files"), QStringLiteral("columns"), QStringLiteral("template_editor"),
        QStringLiteral("escape_characters")};
    const QWidget *Owner = Own_Place.contains(QLatin1String(Row.Name)) ? nullptr
                           : Holder                                     ? Holder->Form()
                                                                        : frm_main;
    bool Seen = false;
    const uDialogs::TModal_Answer_Scope Modals([&](QDialog *D) {
        if (Holder && D == Holder->Form() && Holder->Place == TWindow_Place::Modal) {
            Activate(D);
            Await_Standing(D);
            Row.Command();
            return;
        }
        if (Seen || Row.Place != TWindow_Place::Modal)
            return;
        Seen = true;
        Expect_Placed(Row.Name, D, Owner);
    });
    // The font dialog comes to the modal seam too.
    const Tfrm_Font_Dialog::TExecute_Hook_Scope Fonts([](Tfrm_Font_Dialog &D) {
        uDialogs::Exec_Modal(&D);
        return false;
    });
    // Boxes on the way (nothing found, a missing file) answer at once.
    const uMsgBox::TMsg_Box_Answer_Scope Boxes([](const uMsgBox::TMsg_Request &) { return uMsgBox::IDCANCEL; });
    const Opening::TAnswers Answers(Row.Name);
    Opening::Prepare(Row.Name);
    // Each command is given in the window that holds it, as the user gives it.
    Activate(frm_main);
    if (Holder && Holder->Place == TWindow_Place::Modal) {
        Holder->Command();
    } else if (Holder) {
        Opening::Run_Commands(*Holder);
        QWidget *Held_In = Holder->Form();
        ASSERT_TRUE(QTest::qWaitFor([Held_In] { return Held_In->isVisible(); }, 60000));
        Activate(Held_In);
        Await_Standing(Held_In);
        Row.Command();
    } else {
        Row.Command();
    }
    if (Row.Place != TWindow_Place::Modal) {
        QWidget *W = Row.Form();
        ASSERT_TRUE(W && QTest::qWaitFor([W] { return W->isVisible(); }, 60000)) << Row.Name << " did not open";
        Expect_Placed(Row.Name, W, Owner);
    } else {
        EXPECT_TRUE(Seen) << Row.Name << " did not open";
    }
    for (QWidget *Other : QApplication::topLevelWidgets())
        if (Other != frm_main && Other->isVisible())
            Other->close();
}

// A question of the main window's commands, shown as the program shows it.
void Check_Question_Box()
{
    bool Seen = false;
    const uMsgBox::TMsg_Box_Answer_Scope Boxes([&](const uMsgBox::TMsg_Request &R) {
        if (!Seen && R.Form) {
            Seen = true;
            R.Form->show();
            Expect_Placed("the question of Remove All Comments", R.Form, frm_main);
            R.Form->hide();
        }
        return uMsgBox::IDNO;
    });
    Activate(frm_main);
    frm_main->mnu_Remove_Comments->trigger();
    EXPECT_TRUE(Seen) << "Remove All Comments asked nothing";
}

TEST_P(X_Window_Placement, every_window_opens_wholly_on_the_screen_over_the_window_it_comes_from)
{
    int Result = -1;
    Run_Program_Script({Catalog()}, Result, [&] {
        ASSERT_TRUE(Po_List) << "the catalog did not open";
        ASSERT_EQ(Localization.Is_Rtl, GetParam() == TLang::Arabic);
        Expect_Placed("the main window", frm_main, nullptr);
        Check_Question_Box();
        // Qt's own input box, asking the name of a new template.
        {
            const uDialogs::TModal_Answer_Scope Modals(
                [](QDialog *D) { Expect_Placed("the new template's name", D, frm_Array_Generate); });
            Opening::Open(*Long_Lived_Window("template_editor"));
            frm_Array_Generate->mnu_New->trigger();
            frm_Array_Generate->close();
        }
        // The removal of selected messages opens a template of its own: it comes last.
        const auto Last = [](const TLong_Lived_Window &Row) { return qstrcmp(Row.Name, "remove_selected") == 0; };
        for (const bool Late : {false, true})
            for (const TLong_Lived_Window &Row : Long_Lived_Windows())
                if (Row.Command && Row.Place != TWindow_Place::Main && Last(Row) == Late)
                    Check_Window(Row);
        if (Po_List)
            Po_List->Set_Modified(false);
    });
}

// The top of a window's inside on the X server, in the server's pixels, asked without handling
// anything the server sends this program meanwhile; -1 when it cannot be read.
int Native_Top_Now(const QWidget *W)
{
    QProcess P;
    P.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(W->winId())});
    if (!P.waitForFinished(10000))
        return -1;
    return Number_After(P.readAllStandardOutput(), "Absolute upper-left Y:");
}

// The window manager moves the main window, and a command is given in it before the program has
// handled the news (as on a loaded machine, where it comes late): the window the command opens
// stands over the main window where the user sees it, not where the program last heard it was.
TEST_P(X_Window_Placement, a_window_opens_over_where_its_owner_stands_before_the_program_heard_it_moved)
{
    int Result = -1;
    Run_Program_Script({Catalog()}, Result, [&] {
        ASSERT_TRUE(Po_List) << "the catalog did not open";
        Activate(frm_main);
        Settled_Frame(frm_main);
        const QRect Heard = frm_main->frameGeometry();
        const int Top_Before = Native_Top_Now(frm_main);
        ASSERT_GE(Top_Before, 40);
        // Moved to the screen's top by the window manager; from here on nothing the X server sends
        // is handled until the command has opened its window.
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("windowmove"), QStringLiteral("--sync"),
                                     QString::number(frm_main->winId()), QStringLiteral("x"), QStringLiteral("0")}),
                  0);
        QElapsedTimer Clock;
        Clock.start();
        while (std::abs(Native_Top_Now(frm_main) - Top_Before) < 40 && Clock.elapsed() < 60000)
            QThread::msleep(100);
        ASSERT_GE(std::abs(Native_Top_Now(frm_main) - Top_Before), 40) << "the window manager did not move it";
        ASSERT_EQ(frm_main->frameGeometry(), Heard) << "the program heard of the move before the command";
        const TLong_Lived_Window *Go_To = Long_Lived_Window("goto");
        ASSERT_TRUE(Go_To);
        Go_To->Command();
        QWidget *W = Go_To->Form();
        ASSERT_TRUE(W && QTest::qWaitFor([W] { return W->isVisible(); }, 60000)) << "Go To did not open";
        Expect_Placed("Go To", W, frm_main);
        W->close();
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, X_Window_Placement, ::testing::Values(TLang::English, TLang::Arabic),
                         [](const auto &Info) { return Info.param == TLang::Arabic ? "Arabic" : "English"; });
}  // namespace
