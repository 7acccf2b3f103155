// The text a widget draws, read from its own painting: the runs of text it hands to the paint engine,
// whether each is underlined, and the glyphs they show.
#pragma once
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace TestSupport {
struct TDrawn_Run {
    QString Text;
    QFont Font;
    bool Underlined = false;
};

// The runs the widget's painting draws, its children left out.
QList<TDrawn_Run> Drawn_Runs(QWidget *W);

// The glyphs of the letters the runs show, sorted, as only the shapes count. Qt shapes each run on
// its own, so shaping each run's words again gives the letters that were drawn; the signs between
// them take their font and mirroring from the whole line, which a run alone does not have.
QStringList Drawn_Glyphs(const QList<TDrawn_Run> &Runs);

// A run with the place it was drawn at, in the widget's coordinates: the box of its advance from
// the ascent to the descent, the box its glyphs ink, and the clip it was drawn under (none when the
// painter did not clip).
struct TPlaced_Run {
    QString Text;
    QFont Font;
    QRectF Box;
    QRectF Ink;
    std::optional<QRectF> Clip;
};
// The placed runs the widget's own painting draws, its children left out.
QList<TPlaced_Run> Placed_Runs(QWidget *W);

// The runs' texts in quotes, for a failure's message.
QString Runs_Text(const QList<TDrawn_Run> &Runs);
}  // namespace TestSupport
