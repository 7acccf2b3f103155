// The memo: text with CR LF and no-break spaces, caret line and column, filters joined to the
// keystroke's undo step, guarded copy and paste on every path, direction.
#include "controls/clipboard_seam.h"
#include "controls/zel_memo.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Only presses are sent, with no release. Every character except the blank has key 0 and reaches
// the memo through the event text.
void Type(QWidget *Widget, const QString &Text)
{
    for (const QChar C : Text) {
        const int Key = C == QLatin1Char(' ') ? Qt::Key_Space : 0;
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, QString(C));
        QApplication::sendEvent(Widget, &Press);
    }
}

class Zel_Memo : public ::testing::Test {
protected:
    Controls::TMemory_Clipboard Clip;
    Controls::TClipboard_Override Guard{&Clip};
    TZelMemo Memo;
};

TEST_F(Zel_Memo, Text_Keeps_No_Break_Spaces_And_Gives_Cr_Lf)
{
    // The text comes back unchanged: the no-break space and both CR LF pairs survive the round
    // trip.
    const QString Text = QStringLiteral("a\u00A0b\r\n\r\nc d");
    Memo.SetText(Text);
    EXPECT_EQ(Memo.Text(), Text);
    // A lone LF and a lone CR are both read back as CR LF. Return at the end adds a trailing CR
    // LF.
    Memo.SetText(QStringLiteral("x\ny\rz"));
    EXPECT_EQ(Memo.Text(), QStringLiteral("x\r\ny\r\nz"));
    Memo.moveCursor(QTextCursor::End);
    QTest::keyClick(&Memo, Qt::Key_Return);
    EXPECT_EQ(Memo.Text(), QStringLiteral("x\r\ny\r\nz\r\n"));
}

TEST_F(Zel_Memo, Caret_Line_And_Column_Round_Trip)
{
    Memo.SetText(QStringLiteral("first\r\nsecond line\r\nthird"));
    struct TCase {
        int Line, Col, Got_Line, Got_Col;
    } Cases[] = {{1, 3, 1, 3}, {2, 0, 2, 0}, {0, 5, 0, 5}, {1, 99, 1, 11}, {7, 2, 2, 2}, {-3, 1, 0, 1}};
    for (const auto &C : Cases) {
        Memo.SetCurLine(C.Line);
        EXPECT_EQ(Memo.GetCurCol(), 0) << C.Line;
        Memo.SetCurCol(C.Col);
        EXPECT_EQ(Memo.GetCurLine(), C.Got_Line) << C.Line << "," << C.Col;
        EXPECT_EQ(Memo.GetCaretLine(), C.Got_Line);
        EXPECT_EQ(Memo.GetCurCol(), C.Got_Col) << C.Line << "," << C.Col;
    }
    Memo.SetCurLine(1);
    Memo.SetCurCol(2);
    EXPECT_EQ(Memo.SelStart(), 8);  // a line break counts as one position
}

TEST_F(Zel_Memo, A_Filtered_Keystroke_Is_One_Undo_Step)
{
    Memo.SetNoSpace(true);
    // The second typed space is collapsed as it is typed, leaving "a ".
    Type(&Memo, QStringLiteral("a  "));
    EXPECT_EQ(Memo.Text(), QStringLiteral("a "));
    QSignalSpy Changes(&Memo, &TZelMemo::OnChange);
    Type(&Memo, QStringLiteral(" "));
    EXPECT_EQ(Memo.Text(), QStringLiteral("a "));
    Type(&Memo, QStringLiteral("b"));
    EXPECT_EQ(Memo.Text(), QStringLiteral("a b"));
    EXPECT_EQ(Memo.SelStart(), 3);
    EXPECT_EQ(Changes.count(), 1);  // the swallowed space changed nothing
    // One Undo takes back the "b" keystroke in a single step and leaves "a ". The swallowed space
    // left no step of its own to undo.
    Memo.Undo();
    EXPECT_EQ(Memo.Text(), QStringLiteral("a "));
}

TEST_F(Zel_Memo, Blocked_Paste_Fires_Nothing_And_Changes_Nothing)
{
    Memo.SetText(QStringLiteral("keep"));
    Memo.SetNoPaste(true);
    Controls::Set_Clipboard_Text(QStringLiteral("pasted"));
    Controls::Set_Clipboard_Text(QStringLiteral("selected"), QClipboard::Selection);
    QSignalSpy Pastes(&Memo, &TZelMemo::OnPaste);
    QSignalSpy Changes(&Memo, &TZelMemo::OnChange);

    QTest::keyClick(&Memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&Memo, Qt::Key_Insert, Qt::ShiftModifier);
    std::unique_ptr<QMenu> Menu(Memo.Create_Context_Menu());
    // The paste item is triggered if it is present. Its enabled state is not asserted for the
    // memo.
    for (QAction *A : Menu->actions())
        if (A->text() == QStringLiteral("&Paste"))
            A->trigger();
    // Mouse input goes to the viewport, which is the widget that receives clicks and drops for
    // this scrolling control.
    QTest::mouseClick(Memo.viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    Memo.paste();  // the control's own slot goes through the same door
    QMimeData Data;
    Data.setText(QStringLiteral("dropped"));
    QDropEvent Drop(QPointF(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Memo.viewport(), &Drop);

    EXPECT_EQ(Memo.Text(), QStringLiteral("keep"));
    EXPECT_EQ(Pastes.count(), 0);
    EXPECT_EQ(Changes.count(), 0);
}

TEST_F(Zel_Memo, Paste_Is_Plain_Text_At_The_Caret)
{
    Memo.SetText(QStringLiteral("ab"));
    Memo.SetSelStart(1);
    // The clipboard holds both HTML and plain text. Only the plain text is inserted. Unlike the
    // single-line edit, the memo keeps both lines, and OnPaste carries them with CR LF.
    auto Data = std::make_unique<QMimeData>();
    Data->setHtml(QStringLiteral("<b>X</b>"));
    Data->setText(QStringLiteral("X\r\nY"));
    Clip.Set_Mime_Data(std::move(Data), QClipboard::Clipboard);
    QSignalSpy Pastes(&Memo, &TZelMemo::OnPaste);
    QTest::keyClick(&Memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Memo.Text(), QStringLiteral("aX\r\nYb"));
    ASSERT_EQ(Pastes.count(), 1);
    EXPECT_EQ(Pastes[0][0].toString(), QStringLiteral("X\r\nY"));

    // An image on the clipboard, or a read-only memo: nothing happens.
    auto Image = std::make_unique<QMimeData>();
    Image->setImageData(QImage(4, 4, QImage::Format_RGB32));
    Clip.Set_Mime_Data(std::move(Image), QClipboard::Clipboard);
    Memo.Paste();
    Controls::Set_Clipboard_Text(QStringLiteral("Z"));
    Memo.setReadOnly(true);
    Memo.Paste();
    EXPECT_EQ(Pastes.count(), 1);
    EXPECT_EQ(Memo.Text(), QStringLiteral("aX\r\nYb"));
}

TEST_F(Zel_Memo, Blocked_Copy_Empties_The_Clipboard_And_Drags_Carry_Nothing)
{
    Memo.SetText(QStringLiteral("secret\r\ntext"));
    Memo.selectAll();
    Memo.SetNoCopy(true);
    Controls::Set_Clipboard_Text(QStringLiteral("old"));
    QTest::keyClick(&Memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(Controls::Clipboard_Has_Text());

    // Probe exposes the protected createMimeDataFromSelection, the hook the memo uses to build the
    // data for a drag. With NoCopy on, the data it returns has no text. The test owns the returned
    // object.
    struct TMime_Probe : TZelMemo {
        QMimeData *Selection() const { return createMimeDataFromSelection(); }
    } Probe;
    Probe.SetText(QStringLiteral("secret"));
    Probe.selectAll();
    Probe.SetNoCopy(true);
    std::unique_ptr<QMimeData> Dragged(Probe.Selection());
    EXPECT_FALSE(Dragged->hasText());

    QSignalSpy Cuts(&Memo, &TZelMemo::OnCut);
    // The cut still puts the whole selection on the clipboard, CR LF included.
    QTest::keyClick(&Memo, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Controls::Clipboard_Text(), QStringLiteral("secret\r\ntext"));
    EXPECT_TRUE(Memo.Text().isEmpty());
    EXPECT_EQ(Cuts.count(), 1);
}

TEST_F(Zel_Memo, Direction_Follows_The_First_Letter_And_Reaches_The_Document)
{
    QSignalSpy Bidi(&Memo, &TZelMemo::OnBIDIChange);
    Memo.SetAutoBiDI(true);
    // The bracket is skipped, so the first Arabic letter sets right-to-left. The direction must
    // also reach the document's default text option.
    Type(&Memo, QStringLiteral("[\u0645\u0631\u062D\u0628\u0627"));
    EXPECT_TRUE(Memo.RightToLeft());
    EXPECT_EQ(Memo.document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    EXPECT_GE(Bidi.count(), 1);
    // A window mirrored from outside is re-read.
    Memo.SetAutoBiDI(false);
    // With automatic direction off, a layout direction set from outside is read back by
    // RightToLeft.
    Memo.setLayoutDirection(Qt::LeftToRight);
    EXPECT_FALSE(Memo.RightToLeft());
}

// The first strong letter sets the direction, past numbers and punctuation of any kind: a check's
// numbered Arabic message reads right to left, its number at the right, and msgfmt's English left
// to right.
TEST(Zel_Memo_Direction, The_First_Strong_Letter_Sets_The_Direction)
{
    const struct {
        QString Text;
        bool Rtl;
    } Cases[] = {
        {QStringLiteral("(1) صيغة جمع فارغة."), true},
        {QStringLiteral("12: فارغة"), true},
        {QStringLiteral("(1) msgfmt: 'msgstr' is not a valid C format string"), false},
        {QStringLiteral("١. fuzzy"), false},
    };
    for (const auto &C : Cases) {
        TZelMemo Memo;
        Memo.SetAutoBiDI(true);
        // The memo is sized and shown so that its text is laid out before caret rectangles are
        // measured.
        Memo.resize(400, 60);
        Memo.SetText(C.Text);
        Memo.show();
        EXPECT_EQ(Memo.RightToLeft(), C.Rtl) << C.Text.toStdString();
        // Laid out so: the text's first character stands at the right of its last, or at the left.
        QTextCursor At(Memo.document());
        // The x position of block start is compared with that of block end. In right-to-left text
        // the first character stands to the right of the end.
        const int First = Memo.cursorRect(At).x();
        At.movePosition(QTextCursor::EndOfBlock);
        const int Last = Memo.cursorRect(At).x();
        EXPECT_EQ(First > Last, C.Rtl) << C.Text.toStdString() << ": first at " << First << ", end at " << Last;
    }
}

TEST_F(Zel_Memo, Without_Want_Returns_Enter_Adds_No_Line)
{
    // With WantReturns off, Return inserts no line break, and the text stays as it was.
    Memo.SetWantReturns(false);
    Memo.SetText(QStringLiteral("one"));
    Memo.moveCursor(QTextCursor::End);
    QTest::keyClick(&Memo, Qt::Key_Return);
    EXPECT_EQ(Memo.Text(), QStringLiteral("one"));
}

}  // namespace
