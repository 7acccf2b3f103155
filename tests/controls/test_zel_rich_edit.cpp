// The rich edit: highlights that never touch the document, marks numbered on, zoom on the 16384
// scale, line spacing that survives new text, direction, caret, plain-text paste.
#include "controls/clipboard_seam.h"
#include "controls/zel_rich_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace Graphics;

namespace {

void Type(QWidget *Widget, const QString &Text)
{
    for (const QChar C : Text) {
        QKeyEvent Press(QEvent::KeyPress, C == QLatin1Char(' ') ? Qt::Key_Space : 0, Qt::NoModifier, QString(C));
        QApplication::sendEvent(Widget, &Press);
    }
}

class Zel_Rich_Edit : public ::testing::Test {
protected:
    Controls::TMemory_Clipboard Clip;
    Controls::TClipboard_Override Guard{&Clip};
    TZelRichEdit Rich;
};

TEST_F(Zel_Rich_Edit, Highlighting_Leaves_The_Text_Unmodified)
{
    Rich.SetText(QStringLiteral("Save %s or SAVE\r\nsave"));
    Rich.document()->setModified(false);
    Rich.SetSelStart(3);
    QSignalSpy Changes(&Rich, &TZelRichEdit::OnChange);
    QSignalSpy Raw_Changes(Rich.document(), &QTextDocument::contentsChanged);
    const bool Undo_Before = Rich.document()->isUndoAvailable();

    Rich.Highlight_All(QStringLiteral("save"), clYellow);
    Rich.Highlight_Range(5, 2, clAqua);
    TLinkItem_List Hits;
    Rich.Mark_All(Hits, QStringLiteral("%s"), clRed);

    EXPECT_EQ(Rich.Highlights().size(), 5);  // three case-insensitive hits, one range, one mark
    EXPECT_EQ(Rich.Text(), QStringLiteral("Save %s or SAVE\r\nsave"));
    EXPECT_FALSE(Rich.document()->isModified());
    EXPECT_EQ(Rich.document()->isUndoAvailable(), Undo_Before);
    EXPECT_EQ(Changes.count(), 0);
    EXPECT_EQ(Raw_Changes.count(), 0);
    EXPECT_EQ(Rich.SelStart(), 3);  // the caret stays

    // New text drops the old highlights.
    Rich.SetText(QStringLiteral("other"));
    Rich.Highlight_All(QStringLiteral("th"), clYellow);
    EXPECT_EQ(Rich.Highlights().size(), 1);

    // An empty text finds nothing.
    Rich.Clear_Highlights();
    Rich.Highlight_All(QString(), clYellow);
    TLinkItem_List None;
    Rich.Mark_All(None, QString(), clRed);
    EXPECT_TRUE(Rich.Highlights().isEmpty());
    EXPECT_TRUE(None.isEmpty());
}

// Marks cost what the text shows, not one record per hit: hits that touch are one mark, and of a
// great many marks the editor is given only a few hundred near its view, which follow it as it
// scrolls (each drawn mark is a cursor that every later change of the document pays for).
TEST_F(Zel_Rich_Edit, Many_Hits_Make_Few_Marks_And_Only_Those_Near_The_View_Are_Drawn)
{
    Rich.resize(300, 200);
    Rich.show();
    Rich.SetText(QStringLiteral("\\n").repeated(8192));  // 16 KB of "\n" tokens
    Rich.Highlight_All(QStringLiteral("\\n"), clYellow);
    ASSERT_EQ(Rich.Highlights().size(), 1);
    EXPECT_EQ(Rich.Highlights()[0].cursor.selectedText().size(), 16384);
    EXPECT_EQ(Rich.extraSelections().size(), 1);

    // A token on each of 4,096 lines: all held, few drawn.
    Rich.Clear_Highlights();
    Rich.SetText(QStringLiteral("x\\n\n").repeated(4096));
    TLinkItem_List Hits;
    Rich.Mark_All(Hits, QStringLiteral("\\n"), clRed);
    EXPECT_EQ(Hits.size(), 4096);
    EXPECT_EQ(Rich.Highlights().size(), 4096);
    const auto Drawn_Lines = [this] {
        QList<int> Lines;
        for (const QTextEdit::ExtraSelection &S : Rich.extraSelections())
            Lines.append(S.cursor.block().blockNumber());
        return Lines;
    };
    EXPECT_LT(Drawn_Lines().size(), 500);
    EXPECT_TRUE(Drawn_Lines().contains(0));
    EXPECT_FALSE(Drawn_Lines().contains(4095));
    Rich.verticalScrollBar()->setValue(Rich.verticalScrollBar()->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(Drawn_Lines().contains(4095), 5000);
    EXPECT_FALSE(Drawn_Lines().contains(0));
    EXPECT_LT(Drawn_Lines().size(), 500);

    // Marks follow an edit as the text moves under them.
    Rich.Clear_Highlights();
    Rich.SetText(QStringLiteral("ab %s cd"));
    Rich.Highlight_All(QStringLiteral("%s"), clYellow);
    QTextCursor Cursor(Rich.document());
    Cursor.insertText(QStringLiteral("12"));
    ASSERT_EQ(Rich.Highlights().size(), 1);
    EXPECT_EQ(Rich.Highlights()[0].cursor.selectedText(), QStringLiteral("%s"));
    EXPECT_EQ(Rich.extraSelections()[0].cursor.selectedText(), QStringLiteral("%s"));
}

// Locked, the editor stays read-only whatever it is told, and unlocked takes what it was last told.
TEST_F(Zel_Rich_Edit, A_Locked_Editor_Stays_Read_Only)
{
    Rich.SetLocked(true);
    EXPECT_TRUE(Rich.isReadOnly());
    Rich.setReadOnly(false);
    EXPECT_TRUE(Rich.isReadOnly());
    Rich.SetLocked(false);
    EXPECT_FALSE(Rich.isReadOnly());
    Rich.setReadOnly(true);
    Rich.SetLocked(true);
    Rich.SetLocked(false);
    EXPECT_TRUE(Rich.isReadOnly());
}

TEST_F(Zel_Rich_Edit, Mark_All_Appends_And_Numbers_On)
{
    Rich.SetText(QStringLiteral("ab\r\nxab ab"));
    TLinkItem_List Hits;
    Rich.Mark_All(Hits, QStringLiteral("AB"), clBlue);
    Rich.Mark_All(Hits, QStringLiteral("ab"), clBlue);
    ASSERT_EQ(Hits.size(), 6);
    const int Starts[] = {0, 4, 7, 0, 4, 7};  // the line break counts as one position
    for (int I = 0; I < Hits.size(); ++I) {
        EXPECT_EQ(Hits[I].Index, I);
        EXPECT_EQ(Hits[I].Start, Starts[I]);
        EXPECT_EQ(Hits[I].Length, 2);
        EXPECT_TRUE(Hits[I].Link.isEmpty());
    }
    EXPECT_EQ(Hits[0].Text, QStringLiteral("AB"));
    EXPECT_EQ(Rich.Highlights()[0].format.foreground().color(), QColor(0, 0, 255));
}

TEST_F(Zel_Rich_Edit, Zoom_Is_Stored_As_The_Applied_Ratio)
{
    QFont Base = Rich.font();
    Base.setPointSize(10);
    Rich.setFont(Base);
    EXPECT_EQ(Rich.Zoom(), 1.0f);
    struct TCase {
        float Asked, Stored;
    } Cases[] = {
        {1.2f, 16384.0f / 13653.0f},
        {0.5f, 8192.0f / 16384.0f},
        {100.0f, 16384.0f / 257.0f},  // above 64: 63.8
        {0.001f, 262.0f / 16384.0f},  // below 1/64: 0.016
        {1.0f, 1.0f},
    };
    for (const auto &C : Cases) {
        Rich.SetZoom(C.Asked);
        EXPECT_FLOAT_EQ(Rich.Zoom(), C.Stored) << C.Asked;
    }
    Rich.SetZoom(1.0f);
    Rich.Zoom_In();
    EXPECT_FLOAT_EQ(Rich.Zoom(), 16384.0f / 13653.0f);
    EXPECT_NEAR(Rich.font().pointSizeF(), 12.0, 0.01);
    Rich.Zoom_Out();
    EXPECT_NEAR(Rich.Zoom(), 1.0f, 0.001f);
    EXPECT_NEAR(Rich.font().pointSizeF(), 10.0, 0.01);
    // A font set from outside is zoomed too.
    Rich.SetZoom(2.0f);
    Base.setPointSize(8);
    Rich.setFont(Base);
    EXPECT_NEAR(Rich.font().pointSizeF(), 16.0, 0.01);
}

TEST_F(Zel_Rich_Edit, Line_Spacing_Covers_Every_Paragraph_And_Survives_New_Text)
{
    auto Heights = [this] {
        QList<qreal> Result;
        for (QTextBlock B = Rich.document()->begin(); B.isValid(); B = B.next())
            Result << (B.blockFormat().lineHeightType() == QTextBlockFormat::ProportionalHeight
                           ? B.blockFormat().lineHeight()
                           : 100);
        return Result;
    };
    Rich.SetText(QStringLiteral("one\r\ntwo\r\nthree"));
    QSignalSpy Changes(&Rich, &TZelRichEdit::OnChange);
    Rich.SetLineSpacing(2);
    EXPECT_EQ(Rich.LineSpacing(), 2);
    EXPECT_EQ(Heights(), (QList<qreal>{200, 200, 200}));
    EXPECT_EQ(Changes.count(), 0);  // spacing is not a text change

    Rich.SetText(QStringLiteral("new\r\ntext"));
    EXPECT_EQ(Heights(), (QList<qreal>{200, 200}));
    EXPECT_FALSE(Rich.document()->isUndoAvailable());
    Rich.moveCursor(QTextCursor::End);
    QTest::keyClick(&Rich, Qt::Key_Return);
    EXPECT_EQ(Heights(), (QList<qreal>{200, 200, 200}));

    // Switching the direction keeps the spacing.
    Rich.SetRightToLeft(true);
    EXPECT_TRUE(Rich.GetRightToLeft());
    EXPECT_EQ(Rich.LineSpacing(), 2);
    EXPECT_EQ(Rich.document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    Rich.SetLineSpacing(1);
    EXPECT_EQ(Heights(), (QList<qreal>{150, 150, 150}));
}

TEST_F(Zel_Rich_Edit, Automatic_Direction_Skips_A_Text_Starting_With_A_Neutral_Sign)
{
    Rich.SetAutoBiDI(true);
    Type(&Rich, QStringLiteral("(\u0633\u0644\u0627\u0645"));
    EXPECT_FALSE(Rich.GetRightToLeft());
    Rich.SetText(QStringLiteral("\u0633\u0644\u0627\u0645"));
    EXPECT_TRUE(Rich.GetRightToLeft());
    Rich.SetText(QStringLiteral("hello"));
    EXPECT_FALSE(Rich.GetRightToLeft());
}

TEST_F(Zel_Rich_Edit, Caret_Line_And_Column_Round_Trip)
{
    Rich.SetText(QStringLiteral("alpha\r\nbeta\r\ngamma delta"));
    for (int Line = 0; Line < 3; ++Line)
        for (int Col : {0, 2, 4}) {
            Rich.SetCurLine(Line);
            Rich.SetCurCol(Col);
            EXPECT_EQ(Rich.GetCurLine(), Line);
            EXPECT_EQ(Rich.GetCurCol(), Col);
        }
    Rich.SetCurLine(2);
    Rich.SetCurCol(6);
    Rich.resize(300, 200);
    Rich.show();
    EXPECT_EQ(Rich.Line_At_Point(Rich.Caret_Point() + QPoint(1, 2)), 2);
    EXPECT_EQ(Rich.Char_At_Point(Rich.Caret_Point() + QPoint(1, 2)), Rich.SelStart());
}

TEST_F(Zel_Rich_Edit, Paste_Drops_The_Formatting_And_Blocked_Paste_Does_Nothing)
{
    Rich.SetText(QStringLiteral("ab"));
    Rich.SetSelStart(1);
    auto Data = std::make_unique<QMimeData>();
    Data->setHtml(QStringLiteral("<b style='color:red'>X</b>"));
    Data->setText(QStringLiteral("X"));
    Clip.Set_Mime_Data(std::move(Data), QClipboard::Clipboard);
    QSignalSpy Pastes(&Rich, &TZelRichEdit::OnPaste);
    QTest::keyClick(&Rich, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Rich.Text(), QStringLiteral("aXb"));
    QTextCursor Pasted(Rich.document());
    Pasted.setPosition(2);  // the format of the character before position 2, the pasted X
    EXPECT_FALSE(Pasted.charFormat().font().bold());
    EXPECT_FALSE(Pasted.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(Pastes.count(), 1);

    Rich.SetNoPaste(true);
    QSignalSpy Changes(&Rich, &TZelRichEdit::OnChange);
    QTest::keyClick(&Rich, Qt::Key_V, Qt::ControlModifier);
    Rich.paste();
    Controls::Set_Clipboard_Text(QStringLiteral("S"), QClipboard::Selection);
    QTest::mouseClick(Rich.viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(Rich.Text(), QStringLiteral("aXb"));
    EXPECT_EQ(Pastes.count(), 1);
    EXPECT_EQ(Changes.count(), 0);
}

TEST_F(Zel_Rich_Edit, Key_And_Wheel_Handlers_Come_First)
{
    QObject::connect(&Rich, &TZelRichEdit::OnKeyDown, [](int *Key, Qt::KeyboardModifiers) {
        if (*Key == Qt::Key_Tab)
            *Key = 0;
    });
    QObject::connect(&Rich, &TZelRichEdit::OnKeyPress, [](QChar *Key) {
        if (*Key == QLatin1Char('x'))
            *Key = QChar();
    });
    QTest::keyClick(&Rich, Qt::Key_Tab);
    QTest::keyClicks(&Rich, QStringLiteral("axb"));
    EXPECT_EQ(Rich.Text(), QStringLiteral("ab"));

    // Ctrl with the wheel goes to the handler; the control (a read-only viewer would) does not zoom by itself.
    Rich.setReadOnly(true);
    const qreal Size = Rich.font().pointSizeF();
    int Ups = 0;
    QObject::connect(&Rich, &TZelRichEdit::OnMouseWheelUp, [&Ups](Qt::KeyboardModifiers Shift, QPoint, bool *) {
        if (Shift & Qt::ControlModifier)
            ++Ups;
    });
    QWheelEvent Wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Rich.viewport(), &Wheel);
    EXPECT_EQ(Ups, 1);
    EXPECT_EQ(Rich.font().pointSizeF(), Size);
    EXPECT_EQ(Rich.Zoom(), 1.0f);
}

}  // namespace

// A run with no place to break a line, longer than any line, is laid out breaking anywhere (at
// words, each of its lines searched to its end: a megabyte took minutes); the editor goes back to
// words once no such run is left, by a new text or by an edit, and leaves a mode its owner chose.
TEST_F(Zel_Rich_Edit, A_Run_Too_Long_For_Any_Line_Wraps_Anywhere_While_It_Lasts)
{
    const QString Run = QStringLiteral("aB3x").repeated(2000);
    const QString Words = QStringLiteral("word ").repeated(2000);
    const auto Mode = [this] { return Rich.wordWrapMode(); };
    Rich.SetText(Words);
    EXPECT_EQ(Mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    Rich.SetText(QStringLiteral("Data: ") + Run + QStringLiteral("\nmore words"));
    EXPECT_EQ(Mode(), QTextOption::WrapAnywhere);
    Rich.SetText(Words);
    EXPECT_EQ(Mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Pasted into a paragraph, then cut out again.
    Rich.SetSelStart(5);
    Rich.SetSelText(Run);
    EXPECT_EQ(Mode(), QTextOption::WrapAnywhere);
    QTextCursor Cursor(Rich.document());
    Cursor.setPosition(5);
    Cursor.setPosition(5 + int(Run.size()), QTextCursor::KeepAnchor);
    Cursor.removeSelectedText();
    EXPECT_EQ(Mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_EQ(Rich.toPlainText(), Words);

    Rich.SetText(Run);
    Rich.setWordWrapMode(QTextOption::WordWrap);
    Rich.SetText(Words);
    EXPECT_EQ(Mode(), QTextOption::WordWrap);
    Rich.SetText(Run);
    EXPECT_EQ(Mode(), QTextOption::WordWrap);
}
