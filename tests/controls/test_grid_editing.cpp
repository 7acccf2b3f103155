// Changing and moving grid texts: the in-place editor, clipboard copy and paste, and delimited files
// loaded, saved and exported through the grid.
#include "controls/zel_grid.h"

#include "common/test_support.h"
#include "controls/clipboard_seam.h"
#include "controls/grid_editor.h"
#include "controls/shown_grid.h"
#include "controls/text_in_part.h"

#include <QAccessible>
#include <QHeaderView>
#include <functional>
#include <QLineEdit>
#include <QTextCursor>
#include <QWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace zelGrid;

namespace {

// The same with the keyboard focus.
struct TShown_Grid : TShown_Grid_Base {
    TShown_Grid(int Cols, int Rows) : TShown_Grid_Base(Cols, Rows) { Grid.setFocus(); }
};

// Records what the grid reports while a cell is edited.
struct TEdit_Log {
    explicit TEdit_Log(TZelGrid &Grid)
    {
        Grid.BeforeEdit = [this](QObject *, int ACol, int ARow, const QString &Value) {
            Events << QStringLiteral("before %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        };
        Grid.AfterEdit = [this](QObject *, int ACol, int ARow, const QString &Value) {
            Events << QStringLiteral("after %1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        };
    }
    QStringList Events;
};

}  // namespace

// A listener hears the open cell editor by its column's title and its row, counted from the first row
// under the titles: "Translation, row 3"; a grid without titles names the row alone.
TEST(GridEditor, TheOpenEditorIsNamedByItsColumnAndRow)
{
    const struct {
        const char *Title;  // of column 2; markup is not read
        int Row;
        const char *Heard;
    } Cases[] = {{"Translation", 3, "Translation, row 3"},
                 {"<b>Source", 1, "Source, row 1"},
                 {"", 2, "Row 2"}};
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    Grid.SetAllowEdit(true);
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Heard);
        Grid.SetCells(2, 0, QString::fromUtf8(C.Title));
        Grid.SetCol(2);
        Grid.SetRow(C.Row);
        Grid.setFocus();
        QTest::keyClick(&Grid, Qt::Key_F2);
        ASSERT_TRUE(Grid.Editor()->Showing());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Grid.Editor())->text(QAccessible::Name),
                  QString::fromUtf8(C.Heard));
        QTest::keyClick(Grid.Editor(), Qt::Key_Escape);
        ASSERT_FALSE(Grid.Editor()->Showing());
    }
}

TEST(GridEditor, F2OpensEnterStoresEscCancels)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    TGridEditor *Editor = Grid.Editor();
    TEdit_Log Log(Grid);

    // Without AllowEdit the keys do nothing.
    QTest::keyClick(&Grid, Qt::Key_F2);
    EXPECT_FALSE(Editor->Showing());

    Grid.SetAllowEdit(true);
    QTest::keyClick(&Grid, Qt::Key_F2);
    ASSERT_TRUE(Editor->Showing());
    EXPECT_TRUE(Grid.EditorMode());
    EXPECT_EQ(Editor->Text(), "c1r1");
    EXPECT_EQ(Editor->textCursor().position(), 4);
    QTest::keyClicks(Editor, "X");
    QTest::keyClick(Editor, Qt::Key_Return, Qt::AltModifier);
    QTest::keyClicks(Editor, "Y");
    QTest::keyClick(Editor, Qt::Key_Return);
    EXPECT_FALSE(Editor->Showing());
    EXPECT_TRUE(Editor->Modified);
    EXPECT_EQ(Grid.Cells(1, 1), "c1r1X\r\nY");
    EXPECT_EQ(Log.Events, QStringList({"before 1,1 c1r1", "after 1,1 c1r1X\r\nY"}));
    // The Enter that closed the editor does not open it again on the grid.
    EXPECT_TRUE(Grid.hasFocus());

    Log.Events.clear();
    QTest::keyClick(&Grid, Qt::Key_Return);
    ASSERT_TRUE(Editor->Showing());
    QTest::keyClicks(Editor, "zzz");
    QTest::keyClick(Editor, Qt::Key_Escape);
    EXPECT_FALSE(Editor->Showing());
    EXPECT_FALSE(Editor->Modified);
    EXPECT_EQ(Grid.Cells(1, 1), "c1r1X\r\nY");
    EXPECT_EQ(Log.Events.size(), 1);

    // An unchanged text is not reported.
    QTest::keyClick(&Grid, Qt::Key_F2);
    QTest::keyClick(Editor, Qt::Key_Return);
    EXPECT_FALSE(Editor->Modified);
    EXPECT_EQ(Log.Events.size(), 2);
}

// The editor lays its text out in the direction its cell is drawn in: an Arabic message "خطأ: %s\n"
// reads from the right in a right-to-left cell, whatever the grid's own direction.
TEST(GridEditor, OpensInTheDirectionOfItsCell)
{
    const QString Arabic_First = QStringLiteral("خطأ: %s\\n"), Latin_First = QStringLiteral("OK: خطأ");
    const struct {
        Qt::LayoutDirection Grid, Cell;
        QString Text;
        bool Rtl;
    } Cases[] = {{Qt::LeftToRight, Qt::RightToLeft, Arabic_First, true},
                 {Qt::LeftToRight, Qt::RightToLeft, Latin_First, true},
                 {Qt::LeftToRight, Qt::LayoutDirectionAuto, Arabic_First, false},
                 {Qt::RightToLeft, Qt::LeftToRight, Arabic_First, false},
                 {Qt::RightToLeft, Qt::LayoutDirectionAuto, Latin_First, true}};
    for (const auto &C : Cases) {
        SCOPED_TRACE(testing::Message() << "grid " << C.Grid << ", cell " << C.Cell << ", " << C.Text.toStdString());
        TShown_Grid Shown(3, 3);
        TZelGrid &Grid = Shown.Grid;
        Grid.setLayoutDirection(C.Grid);
        Grid.SetColWidths(1, 300);
        Grid.Cell_Direction = [&C](int ACol, int) { return ACol == 1 ? C.Cell : Qt::LayoutDirectionAuto; };
        Grid.SetCells(1, 1, C.Text);
        Grid.SetAllowEdit(true);
        Grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Grid));
        QTest::keyClick(Grid.windowHandle(), Qt::Key_F2);
        TGridEditor *Editor = Grid.Editor();
        ASSERT_TRUE(Editor->Showing());
        ASSERT_EQ(Editor->Text(), C.Text);
        // On one line: the start of the text stands right of its end when it reads from the right.
        QTextCursor Start = Editor->textCursor(), End = Editor->textCursor();
        Start.setPosition(0);
        End.movePosition(QTextCursor::End);
        const QRect Start_At = Editor->cursorRect(Start), End_At = Editor->cursorRect(End);
        ASSERT_EQ(Start_At.y(), End_At.y()) << "the text takes more than one line";
        EXPECT_EQ(Start_At.x() > End_At.x(), C.Rtl)
            << "the text starts at " << Start_At.x() << " and ends at " << End_At.x();
        // And it stands at the edge its cell draws it at: the right one when it reads from the right.
        int Left = Editor->viewport()->width(), Right = 0;
        for (int At = 0; At <= C.Text.size(); ++At) {
            QTextCursor Here = Editor->textCursor();
            Here.setPosition(At);
            Left = std::min(Left, Editor->cursorRect(Here).x());
            Right = std::max(Right, Editor->cursorRect(Here).x());
        }
        const int Width = Editor->viewport()->width();
        const int From_Edge = C.Rtl ? Width - Right : Left;
        EXPECT_LT(From_Edge, 10) << "the text stands " << From_Edge << " pixels off its edge in " << Width;
        QTest::keyClick(Grid.windowHandle(), Qt::Key_Escape);
    }
}

// Return stores the cell and Alt+Return breaks the line, in an editor of a message's text too;
// that one also stores its text when the focus goes to another control (Tab, a click), not when a
// menu opens over it, and Esc still leaves the cell as it was.
TEST(GridEditor, ReturnStoresAltReturnBreaksTheLineAndAnEditorThatStoresWhenLeftIsStoredOnTab)
{
    QWidget Window;
    auto *Grid = new TZelGrid(&Window);
    auto *Other = new QLineEdit(&Window);
    Grid->setGeometry(0, 0, 400, 200);
    Other->setGeometry(0, 210, 100, 20);
    Grid->SetColCount(2);
    Grid->SetRowCount(3);
    Grid->SetCells(1, 1, QStringLiteral("ab"));
    Grid->SetAllowEdit(true);
    TGridEditor *Editor = Grid->Editor();
    Editor->Set_Stores_When_Left(true);
    TEdit_Log Log(*Grid);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Grid->setFocus();
    QWindow *W = Window.windowHandle();
    const auto Alt_Return = [W] {
        QTest::keyPress(W, Qt::Key_Alt);
        QTest::keyClick(W, Qt::Key_Return, Qt::AltModifier);
        QTest::keyRelease(W, Qt::Key_Alt, Qt::AltModifier);
    };

    QTest::keyClick(W, Qt::Key_F2);
    ASSERT_TRUE(Editor->Showing());
    QTest::keyClick(W, Qt::Key_Left);
    Alt_Return();
    Alt_Return();
    QTest::keyClick(W, 'x');
    ASSERT_TRUE(Editor->Showing());
    EXPECT_EQ(Editor->Text(), QStringLiteral("a\r\n\r\nxb"));
    EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("ab")) << "stored only when left";

    // A menu over the editor is no leaving.
    QFocusEvent Popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(Editor, &Popup);
    EXPECT_TRUE(Editor->Showing());

    QTest::keyClick(W, Qt::Key_Tab);
    EXPECT_FALSE(Editor->Showing());
    EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("a\r\n\r\nxb"));
    EXPECT_EQ(Log.Events.last(), QStringLiteral("after 1,1 a\r\n\r\nxb"));

    Grid->setFocus();
    QTest::keyClick(W, Qt::Key_F2);
    ASSERT_TRUE(Editor->Showing());
    QTest::keyClick(W, 'z');
    QTest::keyClick(W, Qt::Key_Escape);
    EXPECT_FALSE(Editor->Showing());
    EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("a\r\n\r\nxb"));

    // Return and Shift+Return store the cell and close the editor.
    for (const Qt::KeyboardModifiers Mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        Grid->setFocus();
        QTest::keyClick(W, Qt::Key_F2);
        ASSERT_TRUE(Editor->Showing());
        QTest::keyClick(W, 'y');
        if (Mods)
            QTest::keyPress(W, Qt::Key_Shift);
        QTest::keyClick(W, Qt::Key_Return, Mods);
        if (Mods)
            QTest::keyRelease(W, Qt::Key_Shift, Mods);
        EXPECT_FALSE(Editor->Showing());
    }
    EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("a\r\n\r\nxbyy"));
}

TEST(GridEditor, TypingOpensTheEditorWithTheTypedCharacter)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    Grid.SetAllowEdit(true);
    Grid.SetRow(2);
    QTest::keyClick(&Grid, Qt::Key_A);
    ASSERT_TRUE(Grid.Editor()->Showing());
    EXPECT_TRUE(Grid.Editor()->hasFocus());
    QTest::keyClicks(Grid.Editor(), "b");
    QTest::keyClick(Grid.Editor(), Qt::Key_Return);
    EXPECT_EQ(Grid.Cells(1, 2), "c1r2ab");
}

TEST(GridEditor, LeavingTheCellStoresTheTextBeforeTheSelectionEvent)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    TEdit_Log Log(Grid);
    Grid.OnSelectCell = [&](QObject *, int ACol, int ARow, bool &) {
        Log.Events << QStringLiteral("select %1,%2").arg(ACol).arg(ARow);
    };
    Grid.SetAllowEdit(true);
    QTest::keyClick(&Grid, Qt::Key_F2);
    QTest::keyClicks(Grid.Editor(), "!");
    Grid.SetRow(3);
    EXPECT_FALSE(Grid.Editor()->Showing());
    EXPECT_EQ(Grid.Cells(1, 1), "c1r1!");
    EXPECT_EQ(Log.Events, QStringList({"before 1,1 c1r1", "after 1,1 c1r1!", "select 1,3"}));
}

TEST(GridEditor, FollowsItsCellWhenColumnsAndRowsResize)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    Grid.SetAllowEdit(true);
    QTest::keyClick(&Grid, Qt::Key_F2);
    ASSERT_TRUE(Grid.Editor()->Showing());
    Grid.SetColWidths(1, 200);
    Grid.SetRowHeights(1, 60);
    // The cell without its grid line, 1 pixel off each side and 2 off the top and bottom.
    EXPECT_EQ(Grid.Editor()->width(), 200 - 1 - 2);
    EXPECT_EQ(Grid.Editor()->height(), 60 - 1 - 4);
}

// The editor grows downwards with the lines typed while the grid has room for them, and never past
// the grid's bottom, however long its text (only what fills the room is measured).
TEST(GridEditor, GrowsWithTheLinesTypedWithinTheGrid)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    Grid.SetAllowEdit(true);
    QWindow *W = Grid.window()->windowHandle();
    QTest::keyClick(W, Qt::Key_F2);
    TGridEditor *Editor = Grid.Editor();
    ASSERT_TRUE(Editor->Showing());
    const int Start = Editor->height();
    QTest::keyClick(W, Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(W, 'x');
    QTest::keyClick(W, Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(W, 'y');
    const int Three_Lines = Editor->height();
    EXPECT_GT(Three_Lines, Start);
    QTest::keyClick(W, Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(W, 'z');
    EXPECT_GT(Editor->height(), Three_Lines);
    for (int I = 0; I < 200; ++I)
        QTest::keyClick(W, Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(W, 'w');
    EXPECT_LE(Editor->geometry().bottom(), Grid.viewport()->height());
    EXPECT_GT(Editor->height(), Three_Lines);
    QTest::keyClick(W, Qt::Key_Escape);
}

TEST(GridEditor, ReadOnlyGridKeepsItsCells)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    Grid.SetAllowEdit(true);
    Grid.SetReadonly(true);
    QTest::keyClick(&Grid, Qt::Key_F2);
    ASSERT_TRUE(Grid.Editor()->Showing());
    Grid.Editor()->SetText("changed");
    QTest::keyClick(Grid.Editor(), Qt::Key_Return);
    EXPECT_EQ(Grid.Cells(1, 1), "c1r1");
}

// A cell text too long to edit in place (a message of megabytes) opens as its beginning, read-only,
// with the word why: laid out whole, F2 took seconds and each key seconds more. Keys, Enter, an owner
// that makes the editor editable meanwhile, or a typed letter that opens it never store the beginning
// in place of the whole; the next cell opens editable as before.
TEST(GridEditor, ATextTooLongToEditInPlaceOpensAsItsBeginningAndIsNeverStored)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    TEdit_Log Log(Grid);
    QString Long;
    for (int I = 0; Long.size() <= Editable_Size; ++I)
        Long += QStringLiteral("line %1\r\n").arg(I);
    Grid.SetCells(1, 1, Long);
    Grid.SetAllowEdit(true);
    TGridEditor *Editor = Grid.Editor();
    QWindow *W = Grid.window()->windowHandle();

    const auto Open = [&](const std::function<void()> &Key) {
        Grid.setFocus();
        Grid.SetRow(1);
        Key();
        ASSERT_TRUE(Editor->Showing());
        EXPECT_TRUE(Editor->Shown_In_Part());
        EXPECT_TRUE(Editor->isReadOnly());
        EXPECT_EQ(Editor->Text(), Beginning_Of(Long));
        EXPECT_LE(Editor->document()->characterCount(), Part_Shown_Size + 1) << "only the beginning is laid out";
        EXPECT_EQ(Editor->toolTip(), Part_Shown_Note());
    };
    Open([&] { QTest::keyClick(W, Qt::Key_F2); });
    QTest::keyClick(W, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Grid.Row(), 1) << "keys move in the text, not in the grid";
    EXPECT_EQ(Editor->textCursor().position(), Editor->document()->characterCount() - 1);
    QTest::keyClick(W, 'a');
    QTest::keyClick(W, Qt::Key_Backspace);
    QTest::keyClick(W, Qt::Key_Return);
    EXPECT_FALSE(Editor->Showing());
    EXPECT_EQ(Grid.Cells(1, 1), Long);

    Open([&] { QTest::keyClick(W, Qt::Key_Z); });
    Editor->setReadOnly(false);  // as an owner's cell selection does
    Editor->insertPlainText(QStringLiteral("typed"));
    EXPECT_FALSE(Editor->Has_Typed_Text());
    Editor->Leave();
    EXPECT_EQ(Grid.Cells(1, 1), Long);
    EXPECT_EQ(Log.Events.size(), 2) << "two openings, nothing stored";

    Grid.setFocus();
    Grid.SetRow(2);
    QTest::keyClick(W, Qt::Key_F2);
    ASSERT_TRUE(Editor->Showing());
    EXPECT_FALSE(Editor->Shown_In_Part());
    EXPECT_FALSE(Editor->isReadOnly());
    EXPECT_TRUE(Editor->toolTip().isEmpty());
    QTest::keyClick(W, '!');
    QTest::keyClick(W, Qt::Key_Return);
    EXPECT_EQ(Grid.Cells(1, 2), "c1r2!");

    // A grid its owner made read-only stays so after a text shown in part.
    Grid.SetReadonly(true);
    Open([&] { QTest::keyClick(W, Qt::Key_F2); });
    QTest::keyClick(W, Qt::Key_Escape);
    Grid.SetRow(2);
    QTest::keyClick(W, Qt::Key_F2);
    ASSERT_TRUE(Editor->Showing());
    EXPECT_TRUE(Editor->isReadOnly());
}

TEST(GridEditor, DoubleClickOpensOnTheClickedCell)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    int Double_Clicks = 0;
    Grid.OnDblClick = [&](QObject *) { ++Double_Clicks; };
    Grid.SetAllowEdit(true);
    const QPoint Spot = Grid.viewport()->mapFrom(&Grid, Grid.CellRect(2, 3).center());
    QCursor::setPos(Grid.viewport()->mapToGlobal(Spot));
    QTest::mouseDClick(Grid.viewport(), Qt::LeftButton, {}, Spot);
    EXPECT_EQ(Double_Clicks, 1);
    EXPECT_EQ(Grid.Row(), 3);
    EXPECT_EQ(Grid.Col(), 2);
    ASSERT_TRUE(Grid.Editor()->Showing());
    EXPECT_EQ(Grid.Editor()->Text(), "c2r3");
}

class GridClipboard : public ::testing::Test {
protected:
    Controls::TMemory_Clipboard Clipboard;
    Controls::TClipboard_Override Override{&Clipboard};
};

TEST_F(GridClipboard, CopiesTheSelectionWithTitlesTabsAndCrLf)
{
    TShown_Grid Shown(4, 5);
    TZelGrid &Grid = Shown.Grid;
    Grid.SetCells(2, 2, "<b>bold");
    QTest::keyClick(&Grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&Grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&Grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&Grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Controls::Clipboard_Text(), "T1\tT2\r\nc1r1\tc2r1\r\nc1r2\tbold\r\nc1r3\tc2r3");

    // A selection below the first data row brings no titles; hidden columns stay out.
    Grid.SetColWidths(2, 0);
    Grid.SetSelection({1, 2, 3, 3});
    Grid.Copy_To_Clipboard();
    EXPECT_EQ(Controls::Clipboard_Text(), "c1r2\tc3r2\r\nc1r3\tc3r3");

    const int Puts = Clipboard.Set_Count;
    Grid.SetAllowNotCopy(true);
    QTest::keyClick(&Grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Clipboard.Set_Count, Puts);
}

TEST_F(GridClipboard, PastesFromTheCurrentCellWithinTheGrid)
{
    TShown_Grid Shown(3, 4);
    TZelGrid &Grid = Shown.Grid;
    QStringList Written, Asked;
    Grid.OnSetEditText = [&](QObject *, int ACol, int ARow, const QString &Value) {
        Written << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
    };
    Grid.BeforePaste = [&](QObject *, int ACol, int ARow, const QString &Value, bool &Cancel) {
        Asked << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        Cancel = Value == "refused";
    };
    Controls::Set_Clipboard_Text("a\tb\tbeyond\r\nc\trefused\nd\te");
    Grid.PasteFromClipboard();
    EXPECT_EQ(Grid.Cells(1, 1), "c1r1");  // pasting is off
    Grid.SetAllowPaste(true);
    Grid.SetReadonly(true);
    QTest::keyClick(&Grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Grid.Cells(1, 1), "c1r1");
    Grid.SetReadonly(false);

    Grid.SetRow(2);
    QTest::keyClick(&Grid, Qt::Key_Insert, Qt::ShiftModifier);
    // Two lines fit below row 2; the piece beyond the last column is dropped.
    EXPECT_EQ(Grid.Rows(2), QStringList({"", "a", "b"}));
    EXPECT_EQ(Grid.Rows(3), QStringList({"", "c", "c2r3"}));
    EXPECT_EQ(Written, QStringList({"1,2 a", "2,2 b", "1,3 c"}));
    EXPECT_EQ(Asked, QStringList({"2,3 refused"}));

    // Three lines pasted at the last row write one line.
    Grid.SetCol(1);
    Grid.SetRow(3);
    Controls::Set_Clipboard_Text("x\ty\r\nz\tw\r\nq\tr");
    Grid.PasteFromClipboard();
    EXPECT_EQ(Grid.RowCount(), 4);
    EXPECT_EQ(Grid.Rows(3), QStringList({"", "x", "y"}));
}

TEST(GridClipboardData, OnlyUnicodeTextGoesOnTheClipboard)
{
    Controls::TMemory_Clipboard Clipboard;
    Controls::TClipboard_Override Override(&Clipboard);
    const char16_t Text[] = u"caf\u00e9";
    EXPECT_TRUE(Set_Clipboard_Data(CF_UNICODETEXT, Text, sizeof(Text)));
    EXPECT_EQ(Get_Clipboard_Text(), QString::fromUtf8("caf\u00e9"));
    EXPECT_FALSE(Set_Clipboard_Data(1, "text", 5));
    EXPECT_EQ(Clipboard.Set_Count, 1);
}

class GridFiles : public ::testing::Test {
protected:
    // Titles, a hidden column and cells that need quoting.
    void Fill(TZelGrid &Grid)
    {
        Grid.SetColCount(4);
        Grid.SetRowCount(3);
        Grid.Set_Titles({"#", "Source", "Hidden", "Translation"});
        Grid.SetColWidths(2, 0);
        Grid.SetRows(1, {"1", "a, b", "x", "say \"hi\""});
        Grid.SetRows(2, {"2", "two\r\nlines", "y", "\u00e9t\u00e9"});
    }
    QString File(const QString &Name) const { return TestSupport::App_Folder() + Name; }
};

TEST_F(GridFiles, SaveWritesEveryFieldQuotedWithADelimiterAfterIt)
{
    TZelGrid Grid;
    Fill(Grid);
    ASSERT_TRUE(Grid.Save_Delimited_File(File("save.txt")));
    EXPECT_EQ(TestSupport::Read_Bytes(File("save.txt")), QByteArray("\xEF\xBB\xBF"
                                                                    "Source\tTranslation\t\r\n"
                                                                    "\"a, b\"\t\"say \"\"hi\"\"\"\t\r\n"
                                                                    "\"two\nlines\"\t\xC3\xA9t\xC3\xA9\t\r\n"));
    ASSERT_TRUE(Grid.Save_Delimited_File(File("save_data.txt"), 1));
    EXPECT_TRUE(TestSupport::Read_Bytes(File("save_data.txt")).startsWith("\xEF\xBB\xBF\"a, b\""));
}

TEST_F(GridFiles, ExportSeparatesFieldsAndAsCsvSwitchesToCommas)
{
    TZelGrid Grid;
    Fill(Grid);
    Grid.SetRow(2);
    ASSERT_TRUE(Grid.Export_Delimited_File(File("export.txt"), 0, false));
    EXPECT_EQ(TestSupport::Read_Bytes(File("export.txt")), QByteArray("\xEF\xBB\xBF"
                                                                      "Source\tTranslation\r\n"
                                                                      "a, b\tsay \"hi\"\r\n"
                                                                      "two\r\nlines\t\xC3\xA9t\xC3\xA9\r\n"));
    ASSERT_TRUE(Grid.Export_Delimited_File(File("export.csv"), 0, true));
    EXPECT_EQ(TestSupport::Read_Bytes(File("export.csv")), QByteArray("\xEF\xBB\xBF"
                                                                      "Source,Translation\r\n"
                                                                      "\"a, b\",\"say \"\"hi\"\"\"\r\n"
                                                                      "\"two\nlines\",\xC3\xA9t\xC3\xA9\r\n"));
    EXPECT_EQ(Grid.DelimiterChar(), ",");
    EXPECT_EQ(Grid.Row(), 2);
}

TEST_F(GridFiles, ExportHandlerSeesEachCell)
{
    TZelGrid Grid;
    Fill(Grid);
    Grid.OnExport = [](QObject *, TExportTarget Target, int ACol, int, QString &S, bool &) {
        if (Target == etText && ACol == 3)
            S = S.toUpper();
    };
    ASSERT_TRUE(Grid.Save_Delimited_File(File("upper.txt"), 1));
    EXPECT_TRUE(TestSupport::Read_Bytes(File("upper.txt")).contains("\"SAY \"\"HI\"\"\""));
}

TEST_F(GridFiles, LoadReplacesTheCellsAndGrowsTheGrid)
{
    TZelGrid Grid;
    Grid.SetColCount(5);
    Grid.SetRowCount(2);
    Grid.SetCells(4, 1, "old");
    ASSERT_TRUE(Grid.Load_Delimited_File(TestSupport::Data_Path("grid/comments.txt"), false));
    EXPECT_EQ(Grid.ColCount(), 3);
    EXPECT_EQ(Grid.RowCount(), 3);
    EXPECT_EQ(Grid.Rows(1), QStringList({"", "first", "second"}));
    EXPECT_EQ(Grid.Rows(2), QStringList({"", "third", ""}));
    EXPECT_EQ(Grid.Row(), 1);
    EXPECT_EQ(Grid.Col(), 1);

    ASSERT_TRUE(Grid.Load_Delimited_File(TestSupport::Data_Path("grid/titles.txt"), true));
    EXPECT_EQ(Grid.Rows(0), QStringList({"", "Name", "Value"}));
    EXPECT_EQ(Grid.Rows(1), QStringList({"", "k", "v"}));
    EXPECT_EQ(Grid.RowCount(), 3);  // never shrinks

    Grid.SetFieldDelimiter("SEMICOLON");
    ASSERT_TRUE(Grid.Load_Delimited_File(TestSupport::Data_Path("grid/quoted.csv"), false));
    EXPECT_EQ(Grid.Rows(1), QStringList({"", "a", "b"}));
    EXPECT_EQ(Grid.Rows(2), QStringList({"", "x, y", "say \"hi\""}));
}

TEST_F(GridFiles, SavedFilesLoadBackUnchanged)
{
    TZelGrid Grid;
    Fill(Grid);
    Grid.SetColWidths(2, 50);
    ASSERT_TRUE(Grid.Export_Delimited_File(File("round.csv"), 1, true));
    TZelGrid Loaded;
    ASSERT_TRUE(Loaded.Load_Delimited_File(File("round.csv"), false));
    for (int R = 1; R < 3; ++R)
        for (int C = 1; C < 4; ++C)
            EXPECT_EQ(Loaded.Cells(C, R), Grid.Cells(C, R)) << C << "," << R;
}

// The save form quotes its fields whatever the file's extension, so the loader reads them back the same.
TEST_F(GridFiles, SavedTextFilesLoadBackUnchanged)
{
    TZelGrid Grid;
    Fill(Grid);
    Grid.SetColWidths(2, 50);
    ASSERT_TRUE(Grid.Save_Delimited_File(File("round.txt")));
    TZelGrid Loaded;
    ASSERT_TRUE(Loaded.Load_Delimited_File(File("round.txt"), true));
    for (int R = 0; R < 3; ++R)
        for (int C = 1; C < 4; ++C)
            EXPECT_EQ(Loaded.Cells(C, R), Grid.Cells(C, R)) << C << "," << R;

    // A quote that is never closed stays in its cell and takes no other line with it.
    ASSERT_TRUE(Loaded.Load_Delimited_File(TestSupport::Data_Path("grid/saved.txt"), true));
    EXPECT_EQ(Loaded.Rows(1), QStringList({"", "a, b", "say \"hi\"", ""}));
    EXPECT_EQ(Loaded.Rows(2), QStringList({"", "two\r\nlines", "\u00e9t\u00e9", ""}));
    EXPECT_EQ(Loaded.Rows(3), QStringList({"", "\"unclosed", "plain", ""}));
}

TEST_F(GridFiles, UnreadableFileLeavesTheGridAsItWas)
{
    TZelGrid Grid;
    Fill(Grid);
    QString Error;
    EXPECT_FALSE(Grid.Load_Delimited_File(TestSupport::Data_Path("grid/broken/binary.txt"), false, &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_FALSE(Grid.Load_Delimited_File(File("missing.txt"), false, &Error));
    EXPECT_TRUE(Error.contains("missing.txt"));
    EXPECT_EQ(Grid.ColCount(), 4);
    EXPECT_EQ(Grid.Cells(1, 1), "a, b");
}
