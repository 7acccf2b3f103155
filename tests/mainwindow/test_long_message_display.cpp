// A first translation of megabytes in the main window, used as a translator does: a key typed into
// the find box that finds nothing, a move onto the message and back, and Ctrl+H, whose Replace
// window takes the current cell. Each takes the heap of what it shows, never the message's whole
// display text (each built it, several megabytes, and a key in the find box cost seconds). Counted
// in heap bytes, not in time.
#include "common/heap_counter.h"
#include "dialogs/frm_find_replace.h"
#include "dialogs/frm_html_segments.h"
#include "loaded_window.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/tool_bar.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

struct Long_Message_Display : Loaded_Window {
    void SetUp() override
    {
        Loaded_Window::SetUp();
        Options.Verify_On_Open = false;
        frm_FindAndReplace = new Tfrm_FindAndReplace;
        Connect_Tool_Bar(Form.get());
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    void TearDown() override
    {
        delete frm_FindAndReplace;
        frm_FindAndReplace = nullptr;
        Loaded_Window::TearDown();
    }
    void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) { QTest::keyClick(Form->windowHandle(), K, M); }
};

}  // namespace

TEST_F(Long_Message_Display, finding_moving_and_taking_the_cell_cost_what_is_shown)
{
    // 4 MB of "x\n", on one line: in its display form ("x\n" and a line break) 13 MB.
    const QByteArray Body = QByteArray("x\\n").repeated((4 << 20) / 3);
    Load_Text("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgid \"Lines\"\nmsgstr \"" +
                  Body + "\"\n\nmsgid \"Short\"\nmsgstr \"Kurz\"\n",
              QStringLiteral("long.po"));
    Select_Grid_Row(1);
    ASSERT_EQ(Current_Index, 1);
    const long long Message_Bytes = 2LL * Body.size();
    struct TCase {
        const char *What;
        std::function<void(Long_Message_Display &)> Before, Act;
        std::function<bool()> Done;
    };
    const TCase Cases[] = {
        {"a key typed into the find box that finds nothing",
         [](Long_Message_Display &T) {
             T.Form->txtFind->lineEdit()->setFocus();
             T.Key(Qt::Key_Q);
         },
         [](Long_Message_Display &T) { T.Key(Qt::Key_Q); },
         [] { return frm_main->txtFind->currentText() == QStringLiteral("qq") && Current_Index == 1; }},
        {"a move onto the message",
         [](Long_Message_Display &T) {
             T.Key(Qt::Key_W, Qt::ControlModifier);
             T.Key(Qt::Key_Down, Qt::ControlModifier);
             ASSERT_EQ(Current_Index, 2);
         },
         [](Long_Message_Display &T) { T.Key(Qt::Key_Up, Qt::ControlModifier); },
         [] { return Current_Index == 1 && frm_main->txtMsgStr->Text().startsWith(QStringLiteral("x\\n")); }},
        {"Ctrl+H, which fills the text to find from the current cell",
         [](Long_Message_Display &T) { T.Key(Qt::Key_W, Qt::ControlModifier); },
         [](Long_Message_Display &T) { T.Key(Qt::Key_H, Qt::ControlModifier); },
         [] { return frm_FindAndReplace->isVisible() && frm_FindAndReplace->txt_Find->Text().startsWith(QStringLiteral("x\\nx\\n")); }},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.What);
        C.Before(*this);
        QApplication::processEvents();
        const TestHeap::TScope Heap;
        C.Act(*this);
        ASSERT_TRUE(QTest::qWaitFor(C.Done, 60000));
        QApplication::processEvents();
        EXPECT_LT(Heap.Peak_Bytes(), Message_Bytes / 2) << "the message takes " << Message_Bytes << " bytes";
    }
}

// Ctrl+F6 on a message of megabytes: the Tagged Text Editor shows the segments of its beginning,
// read-only, says why, and takes the heap of what it shows, not of the whole message.
TEST_F(Long_Message_Display, the_tagged_text_editor_takes_what_it_shows_of_a_long_message)
{
    // 4 MB of "<b>x</b>\n": tags and text runs all the way.
    const QByteArray Body = QByteArray("<b>x</b>\\n").repeated((4 << 20) / 10);
    Load_Text("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgid \"Lines\"\nmsgstr \"" +
                  Body + "\"\n\nmsgid \"<i>Short</i>\"\nmsgstr \"<i>Kurz</i>\"\n",
              QStringLiteral("long.po"));
    frm_HTML_Segments = new Tfrm_HTML_Segments;
    Select_Grid_Row(1);
    ASSERT_EQ(Current_Index, 1);
    QApplication::processEvents();
    const long long Message_Bytes = 2LL * Body.size();
    {
        const TestHeap::TScope Heap;
        Key(Qt::Key_F6, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return frm_HTML_Segments->isVisible(); }, 60000));
        QApplication::processEvents();
        EXPECT_LT(Heap.Peak_Bytes(), Message_Bytes / 2) << "the message takes " << Message_Bytes << " bytes";
    }
    EXPECT_EQ(frm_HTML_Segments->g->Cells(2, 1), QStringLiteral("<b>"));
    EXPECT_EQ(frm_HTML_Segments->g->Cells(2, 2), QStringLiteral("x"));
    EXPECT_TRUE(frm_HTML_Segments->In_Part);
    EXPECT_TRUE(frm_HTML_Segments->lbl_In_Part->isVisible());
    EXPECT_FALSE(frm_HTML_Segments->Has_Unapplied_Text());
    EXPECT_FALSE(frm_HTML_Segments->bt_Apply->isEnabled());

    // A short message shows whole and editable again.
    frm_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
    Key(Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(Current_Index, 2);
    Key(Qt::Key_F6, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return !frm_HTML_Segments->In_Part; }, 10000));
    EXPECT_FALSE(frm_HTML_Segments->lbl_In_Part->isVisible());
    EXPECT_EQ(frm_HTML_Segments->g->Cells(2, 2), QStringLiteral("Kurz"));
    delete frm_HTML_Segments;
    frm_HTML_Segments = nullptr;
}
