// A first message of megabytes in the main grid: painting its row and resizing the window take the
// heap of what the cell shows, never a copy of the whole message (which is several megabytes in
// its display form), in every shape a long message takes.
#include "common/heap_counter.h"
#include "window_fixture.h"

#include <QCoreApplication>
#include <QTest>

namespace {

struct Grid_Large_Message : Window_Fixture_Base {
    // A catalog whose one message has a translation of Size bytes of Body: one string line, or
    // continuation lines of Body each when Lines.
    void Load_Message(const QByteArray &Body, qsizetype Size, bool Lines)
    {
        QByteArray Po = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgid \"Long\"\n";
        if (Lines) {
            Po += "msgstr \"\"\n";
            Po += ('"' + Body + "\"\n").repeated(Size / Body.size());
        } else {
            Po += "msgstr \"" + Body.repeated(Size / Body.size()) + "\"\n";
        }
        const QString Path = Dir.filePath(QStringLiteral("long.po"));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Po);
        File.close();
        Current_File = Path;
        Load_Catalog();
        ASSERT_TRUE(Po_List);
    }
};

}  // namespace

TEST_F(Grid_Large_Message, painting_and_resizing_take_the_heap_of_what_the_cell_shows)
{
    struct TCase {
        const char *Shape;
        QByteArray Body;
        bool Lines;
    };
    const TCase Cases[] = {{"\\n only", "\\n", false},
                           {"x\\n lines", "x\\n", true},
                           {"words", "word ", false},
                           {"unbroken", "aB3x", false},
                           {"continuation lines", "a line of words, one of many in the message\\n", true}};
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    // The heap at its highest while the grid is painted at three sizes of the window.
    const auto Peak_Of = [this](const TCase &C, qsizetype Size) {
        Load_Message(C.Body, Size, C.Lines);
        frm_main->g->grab();
        QCoreApplication::processEvents();
        const TestHeap::TScope Heap;
        for (const QSize Window : {QSize(1100, 760), QSize(900, 600), QSize(1000, 700)}) {
            Form->resize(Window);
            frm_main->g->grab();
        }
        return Heap.Peak_Bytes();
    };
    for (const TCase &C : Cases) {
        // 64 KB already fill the cell: 4 MB must take no more.
        const long long Filled = Peak_Of(C, 64 << 10);
        EXPECT_LT(Peak_Of(C, 4 << 20), Filled + (1 << 20)) << C.Shape << ": 4 MB of it, 8 MB in memory";
    }
}
