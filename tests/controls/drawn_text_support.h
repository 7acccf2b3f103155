// The text a widget draws, read from its own painting: the runs of text it hands to the paint engine,
// whether each is underlined, and the glyphs they show.
#pragma once
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace TestSupport {
struct TDrawn_Run {
    QString Text;
    QFont Font;
    bool Underlined = false;
};

// The runs the widget's painting draws, its children left out.
QList<TDrawn_Run> Drawn_Runs(QWidget *W);

// The glyphs the runs show, sorted, as only the shapes count. Qt shapes each run on its own, so
// shaping each run's text again gives the glyphs that were drawn.
QStringList Drawn_Glyphs(const QList<TDrawn_Run> &Runs);

// The runs' texts in quotes, for a failure's message.
QString Runs_Text(const QList<TDrawn_Run> &Runs);
}  // namespace TestSupport
