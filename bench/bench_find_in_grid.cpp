// The find box of the main window on a 100,000-entry catalog (real main window, offscreen): one
// find step as Enter or F3 takes it (search, show the entry, mark the text), for a text that one
// message holds, so every step goes once round the catalog, and for a text nobody holds, typed
// into the box as find-as-you-type searches it. Then a catalog whose first translation is 4 or 16 MB
// of "x\n" lines: a text typed into the box and Return, each step going over that message, as the
// program's steps, as keys given to the shown window (the box, its search, the row shown again and
// its marks, as a translator's keys take them), and the four searches alone beside them. Last a
// message of 13,000 short lines, small enough to be shown whole: keys typed into the find box, and
// moves onto it (beside one four times as long, shown in part).
#include "widget_bench_main.h"
#include "bench_catalog_text.h"
#include "foundation/app_path.h"
#include "mainwindow/find_in_grid.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/tool_bar.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int Catalog_Entries = 100000;

void Run_Find(benchmark::State &State, const std::function<void()> &Step, qint64 Expected_Entry)
{
    QTemporaryDir Dir;
    auto *Form = Open_Bench_Catalog(State, Dir, Catalog_Entries);
    if (!Form)
        return;
    Goto_Entry(100);
    // Searching from the source column, as after a click on a message.
    Form->g->SetCol(int(Grid_Col_Source()));
    for (auto _ : State)
        Step();
    if (Current_Index != Expected_Entry)
        State.SkipWithError("the search stopped on another entry");
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}

// Only entry 54321 says "number 54321 now": from the row after it a step goes round to it again.
void BM_Find_Next_Round_The_Catalog(benchmark::State &State)
{
    Run_Find(
        State, [] { Find_And_Remember(QStringLiteral("NUMBER 54321 now")); }, 54321);
}
BENCHMARK(BM_Find_Next_Round_The_Catalog)->Unit(benchmark::kMillisecond)->Iterations(20);

// A typed text that no message holds: the whole catalog is searched, twice, and nothing moves.
void BM_Find_As_You_Type_Nothing(benchmark::State &State)
{
    Run_Find(
        State, [] { Find_Text_Changed(QStringLiteral("number 54321 never")); }, 100);
}
BENCHMARK(BM_Find_As_You_Type_Nothing)->Unit(benchmark::kMillisecond)->Iterations(20);

// A catalog whose first translation is Bytes of "x\n" lines, then one short entry.
QString Write_Long_Message_Catalog(const QTemporaryDir &Dir, qint64 Bytes)
{
    Foundation::Set_App_Path_Override(Dir.path());
    const QByteArray Line = "\"x\\n\"\n";
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                      "msgid \"Help\"\nmsgstr \"\"\n";
    Text.reserve(Bytes + 256);
    while (Text.size() < Bytes)
        Text += Line;
    Text += "\nmsgid \"Open\"\nmsgstr \"Ouvrir\"\n";
    const QString File = Dir.filePath(QStringLiteral("long.po"));
    QFile Out(File);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Text) != Text.size())
        return {};
    return File;
}

// The long message's catalog open in a shown main window, the first message current and the search
// in the translation column; then Step for each iteration. Skipped when the catalog cannot open. The
// message is State.range(0) megabytes, or with Lines, that many lines.
void Run_In_Long_Message(benchmark::State &State, const std::function<void(Tfrm_main &)> &Step, bool Lines = false)
{
    QTemporaryDir Dir;
    const QString File = Write_Long_Message_Catalog(Dir, Lines ? State.range(0) * 7 : State.range(0) << 20);
    if (File.isEmpty()) {
        State.SkipWithError("cannot write the catalog");
        return;
    }
    auto *Form = Make_Bench_Window();
    Connect_Tool_Bar(Form);
    Open_File(File);
    QCoreApplication::processEvents();
    if (!Po_List || Po_List->Count() != 3) {
        State.SkipWithError("the catalog did not open");
    } else {
        Goto_Entry(1);
        Form->g->SetCol(int(Grid_Col_Translation()));
        for (auto _ : State)
            Step(*Form);
        if (Current_Index != 1)
            State.SkipWithError("the search moved to another entry");
    }
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}

// Ctrl+F, the letters of Typed and Return as keys given to the shown window, each taken the way a
// translator's key is, until the window has done with it; the window made active untimed.
void Find_By_Keys(benchmark::State &State, Tfrm_main &Form, const char *Typed)
{
    State.PauseTiming();
    Form.txtFind->setEditText(QString());
    Form.activateWindow();
    if (!QTest::qWaitForWindowActive(&Form))
        State.SkipWithError("the window did not become active");
    State.ResumeTiming();
    QWindow *Window = Form.windowHandle();
    QTest::keyClick(Window, Qt::Key_F, Qt::ControlModifier);
    for (const char *Key = Typed; *Key; ++Key)
        QTest::keyClick(Window, *Key);
    QTest::keyClick(Window, Qt::Key_Return);
    QCoreApplication::processEvents();
    if (Form.txtFind->currentText() != QLatin1String(Typed))
        State.SkipWithError("the keys did not reach the find box");
}

// "qqq" typed into the find box, a key at a time, and Return: no message holds it, so each of the
// four searches goes over the long message. The program's steps, called as the box calls them.
void BM_Find_Typed_In_A_Long_Message(benchmark::State &State)
{
    Run_In_Long_Message(State, [](Tfrm_main &) {
        for (const QString &Typed : {QStringLiteral("q"), QStringLiteral("qq"), QStringLiteral("qqq")})
            Find_Text_Changed(Typed);
        Find_And_Remember(QStringLiteral("qqq"));
    });
}
BENCHMARK(BM_Find_Typed_In_A_Long_Message)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same as keys given to the shown window: Ctrl+F, q, q, q and Return, each taken the way a
// translator's key is, until the window has done with it.
void BM_Find_Keys_In_A_Long_Message(benchmark::State &State)
{
    Run_In_Long_Message(State, [&State](Tfrm_main &Form) { Find_By_Keys(State, Form, "qqq"); });
}
BENCHMARK(BM_Find_Keys_In_A_Long_Message)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3);

// The four searches those keys make, alone: what the keys may cost beside them is the row shown
// again and its marks.
void BM_Find_Search_Alone_In_A_Long_Message(benchmark::State &State)
{
    Run_In_Long_Message(State, [](Tfrm_main &) {
        for (const QString &Typed :
             {QStringLiteral("q"), QStringLiteral("qq"), QStringLiteral("qqq"), QStringLiteral("qqq")})
            Find_Next_In_Grid(Typed);
    });
}
BENCHMARK(BM_Find_Search_Alone_In_A_Long_Message)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3);

// A message of 13,000 short lines, under the size still edited in place, so shown whole: "xqqq"
// typed into the find box and Return, as keys given to the shown window.
void BM_Find_Keys_In_A_Message_Of_Short_Lines(benchmark::State &State)
{
    Run_In_Long_Message(State, [&State](Tfrm_main &Form) { Find_By_Keys(State, Form, "xqqq"); }, true);
}
BENCHMARK(BM_Find_Keys_In_A_Message_Of_Short_Lines)->Arg(13000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same message made current again and again: one iteration is a move onto it from the entry
// after it (the row selected, the entry shown in the editors and panes, painted).
void BM_Move_Onto_A_Message_Of_Short_Lines(benchmark::State &State)
{
    Run_In_Long_Message(
        State,
        [&State](Tfrm_main &Form) {
            State.PauseTiming();
            Goto_Entry(2);
            Form.repaint();
            State.ResumeTiming();
            Goto_Entry(1);
            Form.repaint();
        },
        true);
}
BENCHMARK(BM_Move_Onto_A_Message_Of_Short_Lines)->Arg(13000)->Arg(4 * 13000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }
