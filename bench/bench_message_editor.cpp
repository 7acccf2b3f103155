// The Message Editor (real main window and editor, offscreen) on one long translation: opening it on
// the message and a key typed at the end of its translation pane, beside the same key in the main
// window's translation editor. Two shapes of one line: escaped backslashes ("\\b", shown as \b, a
// format token every two characters that the pane keeps whole) and words. Each size is three times
// the last, and so should be at most about three times the cost.
#include "widget_bench_main.h"
#include "bench_catalog_text.h"
#include "controls/zel_rich_edit.h"
#include "dialogs/frm_message_editor.h"
#include "workspace/window_instances.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int KB = 1024;

enum TShape { Backslashes, Words };

// The translation as the catalog stores it, Size bytes of one line.
QByteArray Stored_Text(TShape Shape, int Size)
{
    const QByteArray Unit = Shape == Backslashes ? QByteArray("\\\\b") : QByteArray("word ");
    QByteArray Text = Unit.repeated(Size / Unit.size());
    return Text;
}

void Set_Label(benchmark::State &State, TShape Shape)
{
    State.SetLabel(Shape == Backslashes ? "\\\\b" : "words");
}

// A catalog of a short entry and the long one (entry 2) open in a shown main window, entry 2
// current, with the Message Editor made; null (the state told why) when it did not open.
Tfrm_main *Open_Long_Message(benchmark::State &State, const QTemporaryDir &Dir)
{
    auto *Form = Open_Long_Translation(State, Dir, Stored_Text(TShape(State.range(0)), int(State.range(1))));
    if (!Form)
        return nullptr;
    frm_Message_Editor = new Tfrm_Message_Editor();
    frm_Message_Editor->resize(703, 566);
    frm_Message_Editor->Show();
    QCoreApplication::processEvents();
    return Form;
}

void Close_Long_Message(Tfrm_main *Form)
{
    delete frm_Message_Editor;
    frm_Message_Editor = nullptr;
    Po_List.reset();
    delete Form;
    Reset_Main_State();
    Foundation::Set_App_Path_Override(QString());
}

// One iteration: the editor loads the long message (both panes filled, marked, laid out, painted).
void BM_Message_Editor_Opens_Message(benchmark::State &State)
{
    QTemporaryDir Dir;
    auto *Form = Open_Long_Message(State, Dir);
    if (!Form)
        return;
    for (auto _ : State) {
        frm_Message_Editor->Load_Message(2);
        frm_Message_Editor->repaint();
    }
    if (frm_Message_Editor->txt_Msg->Text().size() < State.range(1) / 2)
        State.SkipWithError("the message was not shown");
    Set_Label(State, TShape(State.range(0)));
    Close_Long_Message(Form);
}
BENCHMARK(BM_Message_Editor_Opens_Message)
    ->ArgsProduct({{Backslashes, Words}, {10 * KB, 30 * KB, 90 * KB}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One iteration: a key at the end of the translation pane.
void BM_Type_Into_Message_Editor(benchmark::State &State)
{
    QTemporaryDir Dir;
    auto *Form = Open_Long_Message(State, Dir);
    if (!Form)
        return;
    frm_Message_Editor->Load_Message(2);
    TZelRichEdit *Pane = frm_Message_Editor->txt_Msg;
    Pane->setFocus();
    Pane->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    const qsizetype Before = Pane->Text().size();
    for (auto _ : State)
        Type_A(Pane);
    if (Pane->Text().size() != Before + qsizetype(State.iterations()))
        State.SkipWithError("the keys were not typed");
    Set_Label(State, TShape(State.range(0)));
    Close_Long_Message(Form);
}
BENCHMARK(BM_Type_Into_Message_Editor)
    ->ArgsProduct({{Backslashes, Words}, {10 * KB, 30 * KB, 90 * KB}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The reference: the same key at the end of the same translation in the main window's editor.
void BM_Type_Into_Main_Editor(benchmark::State &State)
{
    QTemporaryDir Dir;
    auto *Form = Open_Long_Message(State, Dir);
    if (!Form)
        return;
    frm_Message_Editor->hide();
    Form->txtMsgStr->setFocus();
    Form->txtMsgStr->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    for (auto _ : State)
        Type_A(Form->txtMsgStr);
    Set_Label(State, TShape(State.range(0)));
    Close_Long_Message(Form);
}
BENCHMARK(BM_Type_Into_Main_Editor)
    ->ArgsProduct({{Backslashes, Words}, {10 * KB, 30 * KB, 90 * KB}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char **argv) { return Run_Widget_Benchmarks(argc, argv); }
