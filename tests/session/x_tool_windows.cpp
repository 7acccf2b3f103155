// The windows that open beside the main window, each opened through its command on a real X server
// with a window manager (run by under_x.sh --wm): it opens active, a click into the main window
// activates and raises it, and leaves the window above it, in English and in Arabic; switched to
// Arabic while open, each shows what it shows after a start in Arabic.
#include "common/arabic_switch.h"
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_state.h"
#include "mainwindow/live_switch_looks.h"
#include "mainwindow/opening_windows.h"
#include "mainwindow/program_run.h"
#include "memory/translation_memory.h"
#include "session/x_tools.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
enum class TLang { English, Arabic };

using X_Tools::Run_Tool;

// The window ids of a property of the root window, as the window manager wrote them.
QList<WId> Root_Windows(const char *Property)
{
    QList<WId> Ids;
    const QByteArray Out = Run_Tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QLatin1String(Property)});
    const qsizetype Hash = Out.indexOf('#');
    if (Hash < 0)
        return Ids;
    for (const QByteArray &Id : Out.mid(Hash + 1).split(',')) {
        bool Ok = false;
        const WId W = Id.trimmed().toULongLong(&Ok, 16);
        if (Ok)
            Ids << W;
    }
    return Ids;
}

// The managed windows, bottom first.
QList<WId> Stacking() { return Root_Windows("_NET_CLIENT_LIST_STACKING"); }

bool Main_Is_Active()
{
    const QList<WId> Active = Root_Windows("_NET_ACTIVE_WINDOW");
    return !Active.isEmpty() && Active.first() == frm_main->winId();
}

// "above", or where the window stands instead.
std::string Standing(const QWidget *W)
{
    const QList<WId> Order = Stacking();
    const qsizetype Own = Order.indexOf(W->winId()), Main = Order.indexOf(frm_main->winId());
    if (Own < 0)
        return "not managed by the window manager";
    return Own > Main ? "above" : "behind the main window";
}

// A point of the main window that no other window covers: in the grid, right of the row numbers,
// whose click has work of its own, or else in the source or the translation.
bool Free_Point_Of_Main(QPoint &Point)
{
    for (const QWidget *Place : {static_cast<QWidget *>(frm_main->g->viewport()),
                                 static_cast<QWidget *>(frm_main->txtMsgId), static_cast<QWidget *>(frm_main->txtMsgStr)}) {
        const int Numbers = Place == frm_main->g->viewport() ? 60 : 10;
        const QRect Area = Place->isRightToLeft() ? Place->rect().adjusted(10, 30, -Numbers, -10)
                                                  : Place->rect().adjusted(Numbers, 30, -10, -10);
        for (int Y = Area.top(); Y <= Area.bottom(); Y += 20)
            for (int X = Area.left(); X <= Area.right(); X += 20) {
                const QPoint Global = Place->mapToGlobal(QPoint(X, Y));
                const auto Covers = [&](const QWidget *Other) {
                    return Other != frm_main && Other->isVisible() &&
                           Other->frameGeometry().adjusted(-10, -10, 10, 10).contains(Global);
                };
                const QWidgetList Windows = QApplication::topLevelWidgets();
                if (std::none_of(Windows.cbegin(), Windows.cend(), Covers)) {
                    Point = Global;
                    return true;
                }
            }
    }
    return false;
}

using Opening::Trigger;

using TestSupport::Switch_To_Arabic;

// The suggestions asked for while the remembered memory file is gone: the question whether to load
// another comes as a real box over the suggestion window, and the translator answers No with its
// key, Alt+N; the suggestion window is then the active one again.
void Suggestions_Answered_No()
{
    TM_Catalog.reset();
    Options.TM.Active_TM.Path = QDir::temp().filePath(QStringLiteral("tarnelo-no-such-memory.po"));
    bool Answered = false;
    QRect Box_Place, Window_Place;
    QTimer Answer;
    QObject::connect(&Answer, &QTimer::timeout, [&] {
        QWidget *Box = QApplication::activeModalWidget();
        if (Answered || !Box || QApplication::activeWindow() != Box)
            return;
        Answered = true;
        Box_Place = Box->frameGeometry();
        Window_Place = frm_MT->frameGeometry();
        QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+n")});
    });
    Answer.start(100);
    // Boxes come to the screen for this command.
    const uMsgBox::TMsg_Box_Answer_Scope Real_Boxes({});
    Trigger(frm_main->mnu_Translation_Suggest);
    EXPECT_TRUE(Answered) << "the question about the memory did not come";
    Options.TM.Active_TM.Path.clear();
    if (!Answered)
        return;
    EXPECT_TRUE(Window_Place.contains(Box_Place.center()))
        << "the question stood at " << Box_Place.x() << ", " << Box_Place.y() << ", not over the window at "
        << Window_Place.x() << ", " << Window_Place.y();
    const auto Suggestions_Active = [] {
        const QList<WId> Active = Root_Windows("_NET_ACTIVE_WINDOW");
        return !Active.isEmpty() && Active.first() == frm_MT->winId();
    };
    EXPECT_TRUE(QTest::qWaitFor(Suggestions_Active, 60000)) << "after No the suggestion window is not active";
}

struct TWindow_Row {
    const char *Name;
    std::function<void()> Open;
    std::function<QWidget *()> Shown;
};

// Every window of the program's table that stays open beside the main window, opened through its
// command, and the suggestions once more after a question on the way.
const std::vector<TWindow_Row> &Windows()
{
    static const std::vector<TWindow_Row> Rows = [] {
        std::vector<TWindow_Row> All;
        for (const TLong_Lived_Window *W : Opening::Beside_Rows())
            All.push_back({W->Name, [W] { Opening::Open(*W); }, W->Form});
        All.push_back({"suggestions after No to loading a memory", Suggestions_Answered_No, [] {
                           return static_cast<QWidget *>(frm_MT);
                       }});
        return All;
    }();
    return Rows;
}

struct X_Tool_Windows : ::testing::TestWithParam<TLang> {
    QTemporaryDir Dir;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;
    std::unique_ptr<uCommon::TOpen_File_Hook_Scope> Files;

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/session/under_x.sh --wm";
        TARNELO_NEED_TOOL("xdotool");
        TARNELO_NEED_TOOL("xprop");
        ASSERT_FALSE(Root_Windows("_NET_SUPPORTING_WM_CHECK").isEmpty()) << "no window manager runs";
        uLocal::Reset_Local();
        ASSERT_TRUE(TestSupport::Save_Fresh_Options());
        // Boxes on the way (no suggestions found, a missing file) and file dialogs answer at once.
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>(
            [](const uMsgBox::TMsg_Request &) { return uMsgBox::IDCANCEL; });
        Files = std::make_unique<uCommon::TOpen_File_Hook_Scope>(
            [](const QString &, const QString &, const QString &) { return QString(); });
    }
    void TearDown() override
    {
        Files.reset();
        Boxes.reset();
        uLocal::Reset_Local();
    }

    QString Catalog()
    {
        const QString Path = Dir.filePath(QStringLiteral("windows.po"));
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("gallery/gallery.po")), Path));
        QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return Path;
    }

    static bool Click_Main()
    {
        QPoint P;
        if (!Free_Point_Of_Main(P))
            return false;
        Run_Tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(P.x()),
                                             QString::number(P.y()), QStringLiteral("click"), QStringLiteral("1")});
        return true;
    }

    // Clicks into the main window and tells where the window stands then.
    static void Click_Main_Beside(const QWidget *W)
    {
        ASSERT_TRUE(QTest::qWaitFor([W] { return Stacking().contains(W->winId()); }, 60000))
            << "the window manager never took the window";
        // Whatever opened on the way (the question about the memory) is gone.
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 60000));
        EXPECT_EQ(Standing(W), "above") << "right after opening";
        // The window manager raises the window it activates before it marks it active. On a loaded
        // machine it may still be placing the new window when the free point is taken, so a click
        // that met it is given again at the point free then.
        bool Active = false;
        for (int Click = 0; Click < 6 && !Active; ++Click) {
            ASSERT_TRUE(Click_Main()) << "no point of the main window's grid lies free of other windows";
            Active = QTest::qWaitFor(Main_Is_Active, 10000);
        }
        ASSERT_TRUE(Active) << "the click did not activate the main window";
        EXPECT_TRUE(W->isVisible()) << "the click closed the window";
        EXPECT_EQ(Standing(W), "above") << "after a click into the main window";
    }

    // Opens the window through its command and clicks into the main window; closes what opened.
    static void Check(const TWindow_Row &Row)
    {
        SCOPED_TRACE(Row.Name);
        const WId Main = frm_main->winId();
        // The main window active first, as the translator works in it.
        if (!Main_Is_Active())
            Run_Tool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(Main)});
        ASSERT_TRUE(QTest::qWaitFor(Main_Is_Active, 60000)) << "the main window was not active to begin with";
        Row.Open();
        QWidget *W = Row.Shown();
        if (!W || !QTest::qWaitFor([W] { return W->isVisible(); }, 60000)) {
            ADD_FAILURE() << "did not open";
        } else {
            // Opened by a command, the window takes the keyboard, and a screen reader says so.
            EXPECT_TRUE(QTest::qWaitFor(
                [W] {
                    const QList<WId> Active = Root_Windows("_NET_ACTIVE_WINDOW");
                    return !Active.isEmpty() && Active.first() == W->winId();
                },
                20000))
                << "the window opened without the focus";
            Click_Main_Beside(W);
        }
        for (QWidget *Other : QApplication::topLevelWidgets())
            if (Other != frm_main && Other->isVisible())
                Other->close();
        EXPECT_TRUE(QTest::qWaitFor([] { return Stacking().size() == 1; }, 60000)) << "a window stayed open";
    }
};

TEST_P(X_Tool_Windows, every_window_beside_the_main_window_stays_above_it_after_a_click_into_it)
{
    int Result = -1;
    Run_Program_Script({Catalog()}, Result, [&] {
        ASSERT_TRUE(Po_List) << "the catalog did not open";
        if (GetParam() == TLang::Arabic)
            Switch_To_Arabic();
        for (const TWindow_Row &Row : Windows())
            Check(Row);
        if (Po_List)
            Po_List->Set_Modified(false);
    });
}

// The windows open beside the main window while the language changes (a double-click on the tool
// bar applies the language of the options) then show what they show after a start in that language.
struct X_Live_Switch : X_Tool_Windows {};

TEST_F(X_Live_Switch, windows_open_beside_the_main_window_look_after_a_switch_as_after_a_start)
{
    Window_Look::Expect_Live_Switch_Like_A_Start([] {
        Switch_To_Arabic();
        Save_Options(Options);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, X_Tool_Windows, ::testing::Values(TLang::English, TLang::Arabic),
                         [](const auto &Info) { return Info.param == TLang::Arabic ? "Arabic" : "English"; });
}  // namespace
