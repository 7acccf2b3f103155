// The single-line edit: typing filters, guarded copy and paste, direction, number reading.
#include "controls/clipboard_seam.h"
#include "controls/zel_edit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types text as key presses, one character at a time, the way a user does.
void Type(QWidget *Widget, const QString &Text)
{
    // Each character is sent as a press and a release, with the character as the event text. The
    // key code is Qt::Key_Space for a blank and the upper-case code for an ASCII letter or digit.
    // Anything else, such as points, minus signs and non-ASCII letters, gets key 0 and reaches the
    // control through its text alone.
    for (const QChar C : Text) {
        const int Key = C == QLatin1Char(' ') ? Qt::Key_Space
                                              : (C.isLetterOrNumber() && C.unicode() < 128 ? C.toUpper().unicode() : 0);
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, QString(C));
        QApplication::sendEvent(Widget, &Press);
        QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier, QString(C));
        QApplication::sendEvent(Widget, &Release);
    }
}

// Returns the first action whose caption matches exactly, mnemonic ampersand included, or nullptr
// when none does. Callers that dereference the result without a check depend on the caption being
// there.
QAction *Menu_Action(QMenu *Menu, const QString &Caption)
{
    for (QAction *A : Menu->actions())
        if (A->text() == Caption)
            return A;
    return nullptr;
}

// Clip is declared before Guard and Edit, so it is built first and destroyed last. Guard keeps
// Clip's address for the whole lifetime of Edit.
class Zel_Edit : public ::testing::Test {
protected:
    Controls::TMemory_Clipboard Clip;
    Controls::TClipboard_Override Guard{&Clip};
    TZelEdit Edit;
};

// Each case builds its own TZelEdit, so filter flags never carry over between cases. A keystroke
// that pushes the value above Max appears to cut the text to one character fewer than Max's own
// text. With Max 100, typing "150" passes "15", and "150" is cut to 2 characters, giving "15".
// Typing "1000" gives "100", which is exactly the maximum and stays, then "1000", which is cut to
// 2 characters, giving "10" rather than "100". A Max of 0 sets no maximum.
TEST_F(Zel_Edit, Typing_Filters)
{
    struct TCase {
        const char *Name;
        bool Numbers, No_Kashida, No_Space;
        double Max;
        QString Typed, Shown;
    } Cases[] = {
        {"letters and second point dropped", true, false, false, 0, QStringLiteral("12a.3.4"), QStringLiteral("12.34")},
        {"leading minus kept", true, false, false, 0, QStringLiteral("-5"), QStringLiteral("-5")},
        {"trailing minus dropped", true, false, false, 0, QStringLiteral("5-"), QStringLiteral("5")},
        {"above the maximum is cut", true, false, false, 320, QStringLiteral("321"), QStringLiteral("32")},
        {"maximum 100", true, false, false, 100, QStringLiteral("150"), QStringLiteral("15")},
        {"maximum 100, four digits", true, false, false, 100, QStringLiteral("1000"), QStringLiteral("10")},
        {"maximum reached exactly", true, false, false, 100, QStringLiteral("100"), QStringLiteral("100")},
        {"space runs collapse", false, false, true, 0, QStringLiteral("a   b "), QStringLiteral("a b ")},
        {"leading spaces go", false, false, true, 0, QStringLiteral("  a"), QStringLiteral("a")},
        {"kashida removed", false, true, false, 0, QStringLiteral("  \u0643\u0640\u0640\u0640\u062A\u0627\u0628 "),
         QStringLiteral("\u0643\u062A\u0627\u0628 ")},
        {"kashida and spaces", false, true, true, 0, QStringLiteral("a \u0640 b"), QStringLiteral("a b")},
        {"no filter", false, false, false, 0, QStringLiteral("  a  b"), QStringLiteral("  a  b")},
    };
    for (const auto &C : Cases) {
        TZelEdit E;
        E.SetNumbersOnly(C.Numbers);
        E.SetNoKashida(C.No_Kashida);
        E.SetNoSpace(C.No_Space);
        E.SetMaxNumber(C.Max);
        Type(&E, C.Typed);
        EXPECT_EQ(E.Text(), C.Shown) << C.Name;
    }
}

// The spy is created after "a " is typed, so only later keystrokes count. The second space would
// start a run that NoSpace collapses, so the text stays "a " and no OnChange fires. "b" is a real
// change and is counted once.
TEST_F(Zel_Edit, A_Keystroke_The_Filter_Takes_Back_Reports_No_Change)
{
    Edit.SetNoSpace(true);
    Type(&Edit, QStringLiteral("a "));
    QSignalSpy Changes(&Edit, &TZelEdit::OnChange);
    Type(&Edit, QStringLiteral(" "));
    EXPECT_EQ(Edit.Text(), QStringLiteral("a "));
    EXPECT_EQ(Changes.count(), 0);
    Type(&Edit, QStringLiteral("b"));
    EXPECT_EQ(Changes.count(), 1);
}

// Turning a filter on reapplies it to the text already there. For "x12.5.1 ", the letter, the
// second point and the trailing space go, leaving "12.51". The trailing space is dropped here even
// though typing "12 " keeps it.
TEST_F(Zel_Edit, Switching_A_Filter_On_Filters_The_Text_At_Once)
{
    Edit.SetText(QStringLiteral("x12.5.1 "));
    Edit.SetNumbersOnly(true);
    EXPECT_EQ(Edit.Text(), QStringLiteral("12.51"));
    TZelEdit Spaces;
    Spaces.SetText(QStringLiteral(" a  b"));
    Spaces.SetNoSpace(true);
    EXPECT_EQ(Spaces.Text(), QStringLiteral("a b"));
}

// Both clipboards hold text, so a leak through any route would show in the text. The routes
// covered are Ctrl+V, Shift+Insert, Paste(), the context-menu item (which must also be disabled),
// middle-click and a drop.
TEST_F(Zel_Edit, Blocked_Paste_Fires_Nothing_And_Changes_Nothing)
{
    Edit.SetText(QStringLiteral("keep"));
    Edit.SetNoPaste(true);
    Controls::Set_Clipboard_Text(QStringLiteral("pasted"));
    Controls::Set_Clipboard_Text(QStringLiteral("selected"), QClipboard::Selection);
    QSignalSpy Pastes(&Edit, &TZelEdit::OnPaste);
    QSignalSpy Changes(&Edit, &TZelEdit::OnChange);

    QTest::keyClick(&Edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&Edit, Qt::Key_Insert, Qt::ShiftModifier);
    Edit.Paste();
    // The test takes ownership of the returned menu and deletes it at the end of the scope.
    std::unique_ptr<QMenu> Menu(Edit.Create_Context_Menu());
    QAction *Paste_Item = Menu_Action(Menu.get(), QStringLiteral("&Paste"));
    ASSERT_NE(Paste_Item, nullptr);
    EXPECT_FALSE(Paste_Item->isEnabled());
    Paste_Item->trigger();
    QTest::mouseClick(&Edit, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QMimeData Data;
    Data.setText(QStringLiteral("dropped"));
    // The drop is sent straight to the edit, with no drag-enter before it.
    QDropEvent Drop(QPointF(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Edit, &Drop);

    EXPECT_EQ(Edit.Text(), QStringLiteral("keep"));
    EXPECT_EQ(Pastes.count(), 0);
    EXPECT_EQ(Changes.count(), 0);
}

TEST_F(Zel_Edit, Paste_Inserts_The_First_Line_At_The_Caret_And_Reports_It)
{
    Edit.SetText(QStringLiteral("ab"));
    Edit.SetSelStart(1);
    // Only the text before the first CR LF is inserted, at caret 1 of "ab", giving "aXYb". OnPaste
    // carries that same shortened "XY".
    Controls::Set_Clipboard_Text(QStringLiteral("XY\r\nsecond"));
    QSignalSpy Pastes(&Edit, &TZelEdit::OnPaste);
    QTest::keyClick(&Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit.Text(), QStringLiteral("aXYb"));
    ASSERT_EQ(Pastes.count(), 1);
    EXPECT_EQ(Pastes[0][0].toString(), QStringLiteral("XY"));

    // Middle-click pastes the selection clipboard through the same rules.
    Controls::Set_Clipboard_Text(QStringLiteral("Z"), QClipboard::Selection);
    Edit.SetText(QString());
    QTest::mouseClick(&Edit, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Edit.Text(), QStringLiteral("Z"));
    EXPECT_EQ(Pastes.count(), 2);
}

TEST_F(Zel_Edit, A_Shortened_Paste_Never_Replaces_Neighbouring_Text)
{
    // The edit starts as "12" with the caret between the digits. Whatever the filter or the length
    // limit drops comes out of the pasted part only. "9x9x" is filtered to "99", giving "1992".
    // With a limit of 5 only three of the six pasted letters fit, giving "1abc2".
    struct TCase {
        const char *Name;
        bool Numbers;
        int Max_Length;
        QString Clipboard, Shown;
    } Cases[] = {
        {"filter drops letters", true, 32767, QStringLiteral("9x9x"), QStringLiteral("1992")},
        {"maximum length", false, 5, QStringLiteral("abcdef"), QStringLiteral("1abc2")},
    };
    for (const auto &C : Cases) {
        TZelEdit E;
        // 32767 is QLineEdit's default maximum length, so the first case has no real limit. The
        // limit is set before SetText so that it already applies to the starting text.
        E.setMaxLength(C.Max_Length);
        E.SetNumbersOnly(C.Numbers);
        E.SetText(QStringLiteral("12"));
        E.SetSelStart(1);
        Controls::Set_Clipboard_Text(C.Clipboard);
        E.Paste();
        EXPECT_EQ(E.Text(), C.Shown) << C.Name;
    }
}

TEST_F(Zel_Edit, Copy_Is_Blocked_On_Every_Path_While_Cut_Still_Works)
{
    // NoCopy is turned on after the text is selected, so the selection exists when each copy route
    // is tried.
    Edit.SetText(QStringLiteral("secret"));
    Edit.selectAll();
    Edit.SetNoCopy(true);
    Controls::Set_Clipboard_Text(QStringLiteral("old"));

    QTest::keyClick(&Edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(Controls::Clipboard_Has_Text());  // a copy empties the clipboard
    // The clipboard is refilled between routes so that each route is proven to clear it on its
    // own.
    Controls::Set_Clipboard_Text(QStringLiteral("old"));
    QTest::keyClick(&Edit, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_FALSE(Controls::Clipboard_Has_Text());
    Controls::Set_Clipboard_Text(QStringLiteral("old"));
    std::unique_ptr<QMenu> Menu(Edit.Create_Context_Menu());
    Menu_Action(Menu.get(), QStringLiteral("&Copy"))->trigger();
    EXPECT_FALSE(Controls::Clipboard_Has_Text());
    EXPECT_FALSE(Edit.dragEnabled());

    // With NoCopy on, cutting still puts the whole selection on the clipboard, empties the edit
    // and fires OnCut once.
    QSignalSpy Cuts(&Edit, &TZelEdit::OnCut);
    QTest::keyClick(&Edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Controls::Clipboard_Text(), QStringLiteral("secret"));
    EXPECT_EQ(Edit.Text(), QString());
    EXPECT_EQ(Cuts.count(), 1);
}

TEST_F(Zel_Edit, Undo_And_Clear_Report_Themselves)
{
    QSignalSpy Undos(&Edit, &TZelEdit::OnUndo);
    QSignalSpy Clears(&Edit, &TZelEdit::OnClear);
    Type(&Edit, QStringLiteral("abc"));
    // The text is only checked to differ from "abc", because the test does not fix how much one
    // undo step takes back.
    QTest::keyClick(&Edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Undos.count(), 1);
    EXPECT_NE(Edit.Text(), QStringLiteral("abc"));
    Edit.SetText(QStringLiteral("xyz"));
    Edit.selectAll();
    std::unique_ptr<QMenu> Menu(Edit.Create_Context_Menu());
    // On a full selection, the "Delete" menu item fires OnClear once and leaves the edit empty.
    Menu_Action(Menu.get(), QStringLiteral("Delete"))->trigger();
    EXPECT_EQ(Clears.count(), 1);
    EXPECT_EQ(Edit.Text(), QString());
}

TEST_F(Zel_Edit, Automatic_Direction_Follows_The_First_Letter)
{
    QSignalSpy Bidi(&Edit, &TZelEdit::OnBIDIChange);
    Edit.SetAutoBiDI(true);
    Type(&Edit, QStringLiteral("(\u0633\u0644\u0627\u0645"));  // the bracket is skipped
    EXPECT_TRUE(Edit.RightToLeft());
    EXPECT_EQ(Edit.layoutDirection(), Qt::RightToLeft);
    EXPECT_GE(Bidi.count(), 1);
    // While automatic direction is on, SetText decides the direction again from the new text's
    // first letter.
    Edit.SetText(QStringLiteral("hello"));
    EXPECT_FALSE(Edit.RightToLeft());
    // Setting the direction by hand puts the caret at the end.
    Edit.SetAutoBiDI(false);
    Edit.SetSelStart(0);
    Edit.SetRightToLeft(true);
    // 5 is the length of "hello", which is the end of the text.
    EXPECT_EQ(Edit.SelStart(), 5);
}

TEST_F(Zel_Edit, Numbers_And_Sql_Values)
{
    struct TCase {
        QString Text;
        int Value;
    } Cases[] = {{QStringLiteral(" 2.5 "), 2},
                 {QStringLiteral("3.5"), 4},
                 {QStringLiteral("-1.5"), -2},
                 {QStringLiteral("abc"), 0},
                 {QString(), 0},
                 {QStringLiteral("12"), 12}};
    for (const auto &C : Cases) {
        Edit.SetText(C.Text);
        EXPECT_EQ(Edit.AsInteger(), C.Value) << C.Text.toStdString();
    }
    Edit.SetText(QStringLiteral("a'b"));
    // The apostrophe ends the quoted literal and is joined back in as CHAR(39), its ASCII code.
    EXPECT_EQ(Edit.AsSQLValue(), QStringLiteral("'a' + CHAR(39) + 'b'"));
    Edit.SetAsInteger(7);  // ignored without NumbersOnly
    EXPECT_EQ(Edit.Text(), QStringLiteral("a'b"));
    Edit.SetNumbersOnly(true);
    // With NumbersOnly on, SetAsInteger writes the number, and AsSQLValue returns it unquoted.
    Edit.SetAsInteger(42);
    EXPECT_EQ(Edit.Text(), QStringLiteral("42"));
    EXPECT_EQ(Edit.AsSQLValue(), QStringLiteral("42"));
}

}  // namespace
