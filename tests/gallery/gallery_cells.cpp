// Each part of a grid or list that draws cells (its viewport, its title and row headers, a grid's
// corner) is drawn once through its own painting while the runs of text it draws are recorded with
// their places. A run that reaches beyond its cell or its clip is cut; a run shortened with "…" asks
// the cell for its tip as the mouse resting there does.
#include "gallery/gallery_cells.h"

#include "controls/drawn_text_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

#include <functional>

namespace Gallery {
namespace {
using TestSupport::TPlaced_Run;

// Rounding of a run's advance against a cell's edge; its glyphs' ink is measured closer.
constexpr qreal Tolerance = 1.0;
constexpr qreal Ink_Tolerance = 0.5;

// A part of a view that paints cells: the cell under a point of it (its rectangle and a name),
// empty outside the cells.
struct TCell {
    QRect Rect;
    QString Name;
};
struct TPart {
    QWidget *Painter;
    std::function<TCell(QPoint)> Cell_At;
};

QList<TPart> Parts_Of(QAbstractItemView *View)
{
    QList<TPart> Parts;
    Parts.append({View->viewport(), [View](QPoint P) -> TCell {
                      const QModelIndex I = View->indexAt(P);
                      if (!I.isValid())
                          return {};
                      return {View->visualRect(I), QStringLiteral("row %1 column %2").arg(I.row()).arg(I.column())};
                  }});
    QList<QHeaderView *> Headers;
    if (auto *T = qobject_cast<QTableView *>(View))
        Headers << T->horizontalHeader() << T->verticalHeader();
    else if (auto *Tree = qobject_cast<QTreeView *>(View))
        Headers << Tree->header();
    for (QHeaderView *H : std::as_const(Headers)) {
        if (!H || !H->isVisible())
            continue;
        Parts.append({H->viewport(), [H](QPoint P) -> TCell {
                          const bool Across = H->orientation() == Qt::Horizontal;
                          const int Section = H->logicalIndexAt(Across ? P.x() : P.y());
                          if (Section < 0)
                              return {};
                          const int Start = H->sectionViewportPosition(Section), Size = H->sectionSize(Section);
                          const QRect R = Across ? QRect(Start, 0, Size, H->viewport()->height())
                                                 : QRect(0, Start, H->viewport()->width(), Size);
                          return {R, (Across ? QStringLiteral("title %1") : QStringLiteral("row header %1")).arg(Section)};
                      }});
    }
    // A table's corner, which a grid paints as the title of its row headers.
    for (auto *Corner : View->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (Corner->isVisible())
            Parts.append({Corner, [Corner](QPoint) -> TCell { return {Corner->rect(), QStringLiteral("corner")}; }});
    return Parts;
}

// The tip the part shows with the mouse resting at P; the tip is put away at once, so the next
// question gets its own answer.
QString Tip_At(QWidget *Part, QPoint P)
{
    QHelpEvent Help(QEvent::ToolTip, P, Part->mapToGlobal(P));
    QApplication::sendEvent(Part, &Help);
    const QString Tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    for (QWidget *W : QApplication::topLevelWidgets())
        if (W->inherits("QTipLabel"))
            W->hide();
    return Tip;
}

QString Span(qreal From, qreal To) { return QStringLiteral("%1..%2").arg(qRound(From)).arg(qRound(To)); }

// What is wrong with one run drawn in its cell; empty when nothing.
QString Run_Fault(const TPlaced_Run &Run, const TCell &Cell, QWidget *Part)
{
    QRectF Room = QRectF(Cell.Rect);
    if (Run.Clip)
        Room = Room.intersected(*Run.Clip);
    const QString Where = Cell.Name + QStringLiteral(" \"") + Run.Text + u'"';
    if (Run.Box.left() < Room.left() - Tolerance || Run.Box.right() > Room.right() + Tolerance)
        return Where + QStringLiteral(" drawn across %1 px, its room %2")
                           .arg(Span(Run.Box.left(), Run.Box.right()), Span(Room.left(), Room.right()));
    if (!Run.Ink.isEmpty() &&
        (Run.Ink.top() < Room.top() - Ink_Tolerance || Run.Ink.bottom() > Room.bottom() + Ink_Tolerance))
        return Where + QStringLiteral(" inked down %1 px, its room %2")
                           .arg(Span(Run.Ink.top(), Run.Ink.bottom()), Span(Room.top(), Room.bottom()));
    const qsizetype Dots = Run.Text.indexOf(u'\u2026');
    if (Dots < 0)
        return {};
    // The letter before "…" may be held in its joined shape by a zero-width joiner.
    const QString Shown = QString(Run.Text).remove(u'\u2026').remove(u'\u200D').trimmed();
    const QRect Visible = Cell.Rect.intersected(Part->rect());
    const QString Tip = Tip_At(Part, Visible.center());
    if (Tip.isEmpty())
        return Where + QStringLiteral(" shortened, with no tip");
    if (!Tip.contains(Shown))
        return Where + QStringLiteral(" shortened, its tip \"%1\" is another text").arg(Tip);
    return {};
}
}  // namespace

QList<TFinding> Inspect_Cells(QWidget *Window)
{
    QList<TFinding> Found;
    for (QAbstractItemView *View : Window->findChildren<QAbstractItemView *>()) {
        if (qobject_cast<QHeaderView *>(View) || View->isWindow() || !View->isVisibleTo(Window) ||
            View->window() != Window)
            continue;
        QStringList Faults;
        for (const TPart &Part : Parts_Of(View)) {
            QSet<QString> Seen;
            for (const TPlaced_Run &Run : TestSupport::Placed_Runs(Part.Painter)) {
                if (Run.Text.trimmed().isEmpty())
                    continue;
                const QPoint Centre = Run.Box.center().toPoint();
                const QPoint Inside(qBound(0, Centre.x(), Part.Painter->width() - 1),
                                    qBound(0, Centre.y(), Part.Painter->height() - 1));
                const TCell Cell = Part.Cell_At(Inside);
                // A cell partly scrolled out of sight shows the rest when scrolled.
                if (Cell.Rect.isEmpty() || !Part.Painter->rect().contains(Cell.Rect))
                    continue;
                const QString Fault = Run_Fault(Run, Cell, Part.Painter);
                // A title is drawn twice, embossed: one finding for it.
                if (!Fault.isEmpty() && !Seen.contains(Cell.Name)) {
                    Seen.insert(Cell.Name);
                    Faults << Fault;
                }
            }
        }
        if (!Faults.isEmpty())
            Found.append({TRule::Cell_Fit, Control_Key(View), Faults.join(QStringLiteral("; "))});
    }
    return Found;
}
}  // namespace Gallery
