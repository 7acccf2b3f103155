// A key typed at the end of a translation just under the size edited in place: what the program
// adds to the text control's own work stays about the size of the key, never a piece of work per
// word of the text (the checks once cut the whole translation into a list of its words at every
// key). Counted in heap allocations, not in time.
#include "common/heap_counter.h"
#include "catalog/message_text.h"
#include "edit_window.h"

#include <QCoreApplication>
#include <QTest>

namespace {
struct Long_Translation_Keys : Edit_Window {};
}  // namespace

TEST_F(Long_Translation_Keys, a_key_at_the_end_of_a_long_translation_costs_no_allocation_per_word)
{
    Options.Verify_On_Open = false;
    // 120 KB of words, 24,000 of them, as a translation of a short source.
    const QByteArray Words = QByteArray("word ").repeated(24000);
    const QByteArray Text = TestSupport::Catalog_With_Second_Message("A long text", '"' + Words + "\"\n");
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Load_Text(Text, QStringLiteral("long.po"));
    ASSERT_TRUE(Po_List);
    Select(2);
    TZelRichEdit *Str = Form->txtMsgStr;
    ASSERT_FALSE(Str->isReadOnly());
    Str->setFocus();
    Str->moveCursor(QTextCursor::End);
    QTest::keyClick(Form->windowHandle(), Qt::Key_A);
    QCoreApplication::processEvents();

    const TestHeap::TScope Heap;
    QTest::keyClick(Form->windowHandle(), Qt::Key_B);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Message_Text(Po_List->Entry(2).Msgstr).endsWith(QStringLiteral("word ab")));
    EXPECT_LT(Heap.Allocation_Count(), 5000) << "24,000 words";
}
