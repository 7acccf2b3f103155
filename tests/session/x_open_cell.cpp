// File > Properties on a real X server with a window manager (run by under_x.sh --wm), every key and
// click from xdotool: a header comment typed into an open cell of the comments table and OK given
// with the cell still open (Alt+O, a click on Ok, Alt+O after Ctrl+PgDown to another page) is in
// the file Ctrl+S writes; Cancel by Alt+C leaves the file as it was.
#include "common/test_support.h"
#include "controls/grid_editor.h"
#include "controls/zel_grid.h"
#include "dialogs/frm_property.h"
#include "foundation/ui/input_hold.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/program_run.h"
#include "session/x_tools.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QByteArray Catalog = "# Greetings.\n# Copyright (C) 2026 Sample Authors\n"
                           "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: cells 1.0\\n\"\n\"Language: fr\\n\"\n"
                           "\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                           "\"Content-Transfer-Encoding: 8bit\\n\"\n\n"
                           "msgid \"Open\"\nmsgstr \"Ouvrir\"\n";

using X_Tools::Xdotool;

void Keys(const QStringList &Names) { X_Tools::Keys(Names, 80); }

void Type(const QString &Text) { X_Tools::Type(Text, 80); }

// At a point of the window as the X server has it, wherever the window manager has put it meanwhile.
void Click(QWidget *W, QPoint At)
{
    const QPoint P = W->mapTo(W->window(), At);
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
             QString::number(W->window()->winId()), QString::number(P.x()), QString::number(P.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void Click(QWidget *W) { Click(W, W->rect().center()); }

bool Active(const QWidget *W) { return QGuiApplication::focusWindow() == W->windowHandle(); }

// Act runs once Properties shows, inside the dialog's own modal loop; File > Properties is chosen by
// the menu bar's keys meanwhile: Alt, Down opens File on its first item.
void Properties_By_Keys(const std::function<void(Tfrm_Property &)> &Act)
{
    bool Done = false;
    QTimer Poll;
    Poll.setInterval(50);
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        // Given while the open's check ran (a loaded machine), the dialog comes held for a moment:
        // a person reads it first.
        if (!frm_Property || !frm_Property->isVisible() || !Active(frm_Property) || uCommon::Holds_Input(frm_Property))
            return;
        Poll.stop();
        Act(*frm_Property);
        EXPECT_TRUE(QTest::qWaitFor([] { return !frm_Property->isVisible(); }, 20000)) << "the dialog stayed open";
        Done = true;
    });
    Poll.start();
    QStringList Menu_Keys{QStringLiteral("alt"), QStringLiteral("Down")};
    for (QAction *Item : frm_main->mnu_File->actions()) {
        if (Item == frm_main->mnu_Properties)
            break;
        if (!Item->isSeparator() && Item->isVisible() && Item->isEnabled())
            Menu_Keys << QStringLiteral("Down");
    }
    Keys(Menu_Keys << QStringLiteral("Return"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Done; }, 60000)) << "Properties did not open";
}

// The comments page by a click on its button, the second comment line clicked, opened by F2 and
// ", 2027" typed at its end.
void Type_Comment(Tfrm_Property &F)
{
    Click(F.bt_Comments);
    ASSERT_TRUE(QTest::qWaitFor([&] { return F.g->isVisible(); }, 20000)) << "the comments page did not show";
    // No editor of an earlier showing is open, to store its text over the catalog's.
    EXPECT_FALSE(F.g->EditorMode());
    // The page lays its table out as it first shows; on a loaded machine a click taken before that
    // may meet another row, and is given again where the row stands then.
    bool On_Row = false;
    for (int Try = 0; Try < 4 && !On_Row; ++Try) {
        Click(F.g->viewport(), F.g->viewport()->mapFrom(F.g, F.g->CellRect(1, 1).center()));
        On_Row = QTest::qWaitFor([&] { return F.g->Row() == 1 && F.g->Col() == 1 && F.g->hasFocus(); }, 5000);
    }
    ASSERT_TRUE(On_Row) << "the clicks missed the row";
    Keys({QStringLiteral("F2")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return F.g->EditorMode(); }, 20000)) << "F2 opened no editor";
    Type(QStringLiteral(", 2027"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return F.g->Editor()->Text().endsWith(QStringLiteral(", 2027")); }, 20000))
        << "the editor shows " << F.g->Editor()->Text().toStdString();
}

}  // namespace

TEST(X_Open_Cell, the_header_comment_of_an_open_cell_is_saved_by_ok_however_given)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/session/under_x.sh";
    TARNELO_NEED_TOOL("xdotool");
    ASSERT_TRUE(TestSupport::Save_Fresh_Options());
    const uMsgBox::TMsg_Box_Answer_Scope Boxes([](const uMsgBox::TMsg_Request &) { return uMsgBox::IDNO; });
    QTemporaryDir Dir;
    const QString Po = Dir.filePath(QStringLiteral("cells.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(Po, Catalog));
    const struct {
        const char *Name;
        std::function<void(Tfrm_Property &)> Give;
        bool Kept;
    } Cases[] = {
        {"Alt+O", [](Tfrm_Property &) { Keys({QStringLiteral("alt+o")}); }, true},
        {"a click on Ok", [](Tfrm_Property &F) { Click(F.btOk); }, true},
        {"Alt+O after Ctrl+PgDown to another page",
         [](Tfrm_Property &F) {
             Keys({QStringLiteral("ctrl+Next")});
             ASSERT_TRUE(QTest::qWaitFor([&] { return !F.g->isVisible(); }, 20000));
             Keys({QStringLiteral("alt+o")});
         },
         true},
        {"Alt+C", [](Tfrm_Property &) { Keys({QStringLiteral("alt+c")}); }, false},
    };
    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        for (const auto &C : Cases) {
            SCOPED_TRACE(C.Name);
            ASSERT_TRUE(TestSupport::Write_Bytes(Po, Catalog));
            Po_List->Set_Modified(false);
            Open_File(Po);
            ASSERT_TRUE(Po_List && !Po_List->Modified);
            Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(frm_main->winId())});
            ASSERT_TRUE(QTest::qWaitFor([] { return Active(frm_main); }, 60000));
            Properties_By_Keys([&](Tfrm_Property &F) {
                Type_Comment(F);
                C.Give(F);
            });
            ASSERT_TRUE(QTest::qWaitFor([] { return Active(frm_main); }, 60000));
            const QByteArray Before = TestSupport::Read_Bytes(Po);
            Keys({QStringLiteral("ctrl+s")});
            if (C.Kept) {
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return TestSupport::Read_Bytes(Po).contains("# Copyright (C) 2026 Sample Authors, 2027\n"); },
                    30000))
                    << TestSupport::Read_Bytes(Po).toStdString();
            } else {
                EXPECT_FALSE(Po_List->Modified);
                EXPECT_FALSE(TestSupport::Read_Bytes(Po).contains("2027"));
                EXPECT_EQ(Before, Catalog);
            }
        }
    }));
}
