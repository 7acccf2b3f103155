// What a screen reader hears of a grid, run by under_x.sh --atspi (an X server, a window manager and
// the accessibility bus, Qt's accessibility on): each key that moves the current cell gives the
// listener's focus to the new cell, named by its text, and tells its selection; coming to the grid
// tells its current cell; a grid whose row moves while the focus is elsewhere leaves the listener's
// focus where it is; a line removed or put in at the current one is heard anew.
#include "controls/zel_grid.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

using namespace zelGrid;

namespace {

// One event a listener was sent about a cell of a table.
struct THeard {
    QAccessible::Event Type;
    QObject *Table;
    int Row, Col;  // of the table's data cells
    QString Name;
};

// What the listener heard since the test began listening (Qt sends events to a function only).
std::vector<THeard> &Heard()
{
    static std::vector<THeard> Log;
    return Log;
}

void Listen(QAccessibleEvent *Event)
{
    const QAccessible::Event Type = Event->type();
    if (Type != QAccessible::Focus && Type != QAccessible::SelectionAdd && Type != QAccessible::SelectionRemove)
        return;
    QAccessibleInterface *Source = Event->accessibleInterface();
    QAccessibleTableCellInterface *Cell = Source ? Source->tableCellInterface() : nullptr;
    if (Cell && Cell->table())
        Heard().push_back({Type, Cell->table()->object(), Cell->rowIndex(), Cell->columnIndex(),
                           Source->text(QAccessible::Name)});
}

// A field and a grid of 3 data columns and 5 data rows, in an active window, the focus in the field.
struct TListened_Grid {
    TListened_Grid(TGridOptions Extra, Qt::LayoutDirection Direction, const QString &Word)
    {
        auto *Layout = new QVBoxLayout(&Window);
        Field = new QLineEdit(&Window);
        Grid = new TZelGrid(&Window);
        Layout->addWidget(Field);
        Layout->addWidget(Grid);
        Window.setLayoutDirection(Direction);
        Window.resize(500, 300);
        Grid->SetColCount(4);
        Grid->SetRowCount(6);
        Grid->SetOptions(Grid->Options() | Extra);
        for (int R = 1; R < 6; ++R)
            for (int C = 1; C < 4; ++C)
                Grid->SetCells(C, R, Text(Word, R, C));
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Field->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([this] { return Field->hasFocus(); }, 10000));
    }
    static QString Text(const QString &Word, int Row, int Col)
    {
        return QStringLiteral("%1 %2.%3").arg(Word).arg(Row).arg(Col);
    }

    // The last focus event of the grid's cells since Since, when one came within the bound.
    const THeard *Focus_Heard(size_t Since) const
    {
        const THeard *Last = nullptr;
        const bool Came = QTest::qWaitFor(
            [&] {
                for (size_t I = Since; I < Heard().size(); ++I)
                    if (Heard()[I].Type == QAccessible::Focus && Heard()[I].Table == Grid)
                        Last = &Heard()[I];
                return Last != nullptr;
            },
            10000);
        return Came ? Last : nullptr;
    }
    bool Selection_Heard(size_t Since, int Row) const
    {
        for (size_t I = Since; I < Heard().size(); ++I)
            if (Heard()[I].Type == QAccessible::SelectionAdd && Heard()[I].Table == Grid && Heard()[I].Row == Row)
                return true;
        return false;
    }

    QWidget Window;
    QLineEdit *Field = nullptr;
    TZelGrid *Grid = nullptr;
};

struct X_Grid_Listener : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by tests/session/under_x.sh";
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 60000))
            << "Qt's accessibility did not come on: no accessibility bus";
        Heard().clear();
        QAccessible::installUpdateHandler(&Listen);
    }
    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }
};

}  // namespace

// Tab to the grid, then Down, Down, Up and Ctrl+End through the window: each time the listener's
// focus comes to the current cell of the new row, named by its text, and the row is told selected.
TEST_F(X_Grid_Listener, each_move_of_the_keys_gives_the_listener_the_new_row)
{
    const struct {
        const char *Kind;
        TGridOptions Options;
        Qt::LayoutDirection Direction;
        const char *Word;
    } Kinds[] = {{"plain", 0, Qt::LeftToRight, "Message"},
                 {"whole rows", goRowSelect, Qt::LeftToRight, "Message"},
                 {"right to left", 0, Qt::RightToLeft, "رسالة"}};
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Held;
        int Row;  // of the grid, titles counted
    } Moves[] = {{Qt::Key_Tab, Qt::NoModifier, 1},
                 {Qt::Key_Down, Qt::NoModifier, 2},
                 {Qt::Key_Down, Qt::NoModifier, 3},
                 {Qt::Key_Up, Qt::NoModifier, 2},
                 {Qt::Key_End, Qt::ControlModifier, 5}};
    for (const auto &Kind : Kinds) {
        SCOPED_TRACE(Kind.Kind);
        const QString Word = QString::fromUtf8(Kind.Word);
        TListened_Grid L(Kind.Options, Kind.Direction, Word);
        for (const auto &Move : Moves) {
            const size_t Since = Heard().size();
            if (Move.Held & Qt::ControlModifier)
                QTest::keyPress(L.Window.windowHandle(), Qt::Key_Control);
            QTest::keyClick(L.Window.windowHandle(), Move.Key, Move.Held);
            if (Move.Held & Qt::ControlModifier)
                QTest::keyRelease(L.Window.windowHandle(), Qt::Key_Control);
            ASSERT_EQ(L.Grid->Row(), Move.Row) << "the key did not move the grid";
            const THeard *Focus = L.Focus_Heard(Since);
            ASSERT_TRUE(Focus) << "nothing heard of row " << Move.Row;
            EXPECT_EQ(Focus->Row, Move.Row - 1);
            EXPECT_EQ(Focus->Col, L.Grid->Col() - 1);
            EXPECT_EQ(Focus->Name, TListened_Grid::Text(Word, Move.Row, L.Grid->Col()));
            if (Move.Key != Qt::Key_Tab) {
                EXPECT_TRUE(L.Selection_Heard(Since, Move.Row - 1)) << "row " << Move.Row << " not told selected";
            }
        }
    }
}

// The grid's row moves while the focus stays in the field (as the main window's editors move the
// message list): the table tells the new selection, but the listener's focus stays in the field.
TEST_F(X_Grid_Listener, a_row_moved_from_elsewhere_leaves_the_listener_where_the_focus_is)
{
    TListened_Grid L(0, Qt::LeftToRight, QStringLiteral("Message"));
    const size_t Since = Heard().size();
    L.Grid->SetRow(4);
    // Whatever the move posts is told by now.
    QCoreApplication::processEvents();
    for (size_t I = Since; I < Heard().size(); ++I) {
        EXPECT_FALSE(Heard()[I].Type == QAccessible::Focus && Heard()[I].Table == L.Grid)
            << "the listener's focus went to row " << Heard()[I].Row + 1;
    }
    EXPECT_TRUE(L.Selection_Heard(Since, 3)) << "the new row is not told selected";
    EXPECT_TRUE(L.Field->hasFocus());
}

// Ctrl+Delete and Alt+Insert through the window on a grid whose lines the user removes and puts in
// (as Properties' Header comments): the current cell stays where it was but holds another line, and
// the listener hears it anew each time, named by what it holds now.
TEST_F(X_Grid_Listener, a_line_removed_or_put_in_at_the_current_one_is_heard_anew)
{
    TListened_Grid L(0, Qt::LeftToRight, QStringLiteral("Comment"));
    L.Grid->SetAllowRowDelete(true);
    L.Grid->SetAllowRowInsert(true);
    QTest::keyClick(L.Window.windowHandle(), Qt::Key_Tab);
    QTest::keyClick(L.Window.windowHandle(), Qt::Key_Down);
    ASSERT_TRUE(L.Grid->hasFocus());
    ASSERT_EQ(L.Grid->Row(), 2);
    const struct {
        const char *What;
        Qt::Key Key;
        Qt::KeyboardModifier Held;
        Qt::Key Modifier_Key;
        QString Now;  // the current cell's text after the key
    } Changes[] = {{"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier, Qt::Key_Control,
                    TListened_Grid::Text(QStringLiteral("Comment"), 3, L.Grid->Col())},
                   {"Alt+Insert", Qt::Key_Insert, Qt::AltModifier, Qt::Key_Alt, QString()}};
    for (const auto &Change : Changes) {
        SCOPED_TRACE(Change.What);
        const size_t Since = Heard().size();
        QTest::keyPress(L.Window.windowHandle(), Change.Modifier_Key);
        QTest::keyClick(L.Window.windowHandle(), Change.Key, Change.Held);
        QTest::keyRelease(L.Window.windowHandle(), Change.Modifier_Key);
        ASSERT_EQ(L.Grid->Row(), 2);
        ASSERT_EQ(L.Grid->Cells(L.Grid->Col(), 2), Change.Now) << "the key did not change the lines";
        const THeard *Focus = L.Focus_Heard(Since);
        ASSERT_TRUE(Focus) << "nothing heard of the current line";
        EXPECT_EQ(Focus->Row, 1);
        EXPECT_EQ(Focus->Name, Change.Now);
    }
}
