// The catalog result view.
#include "dialogs/frm_view_result.h"

#include "foundation/local_text.h"
#include "workspace/workspace_state.h"

#include <QGuiApplication>
#include <QScreen>

// With more than one screen the window opens at the top-left of the second screen's free area;
// with one screen it keeps its default place.
Tfrm_View_Result::Tfrm_View_Result(QWidget *Owner) : TPo_Lines_View(true, Owner)
{
    setObjectName(QStringLiteral("frm_View_Result"));
    // Beside the main window when there is room for it: on the second screen.
    const QList<QScreen *> Screens = QGuiApplication::screens();
    if (Screens.size() > 1)
        move(Screens[1]->availableGeometry().topLeft());
    Localize();
}

QString Tfrm_View_Result::Caption() const { return Local_Text(QStringLiteral("Pre-saved catalog file")); }

// Does nothing without an open catalog. A catalog with no line break of its own is joined with LF,
// and Fill gets the writer's entry index for each line.
void Tfrm_View_Result::Load_Result()
{
    if (!Po_List)
        return;
    // The wait cursor is restored at the end, with no return between the two calls.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    FLines.Clear();
    Po_List->Write_Po_Lines(FLines);
    FLine_Break = Po_List->LineBreak.isEmpty() ? QStringLiteral("\n") : Po_List->LineBreak;
    FFinal_Break = Po_List->Final_Line_Break;
    QList<TPo_View_Line> Lines;
    Lines.reserve(FLines.Count());
    for (const QString &L : std::as_const(FLines.Lines))
        Lines.append(Split_Po_View_Line(L, false));
    Fill(Lines, FLines.Entry_Index, false);
    QGuiApplication::restoreOverrideCursor();
}

// Lines "a" and "b" with break CRLF and a final break give "a\r\nb\r\n". With no lines the result
// is empty, even with a final break.
QByteArray Tfrm_View_Result::Result_Bytes() const
{
    QString Text = FLines.Lines.join(FLine_Break);
    if (FFinal_Break && !FLines.Lines.isEmpty())
        Text += FLine_Break;
    return Text.toUtf8();
}
