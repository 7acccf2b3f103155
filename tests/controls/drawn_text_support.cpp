// A paint device whose engine keeps the runs of text drawn on it and nothing else.
#include "controls/drawn_text_support.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>

namespace TestSupport {
namespace {
// Keeps text runs only. Every other drawing call is accepted and ignored, so nothing is
// rasterised.
class TRun_Recorder : public QPaintEngine {
public:
    QList<TDrawn_Run> Runs;
    QList<TPlaced_Run> Placed;
    // Claiming every feature keeps the painter from emulating transforms or paths. Text therefore
    // arrives through drawTextItem as text.
    TRun_Recorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &P, const QTextItem &Item) override
    {
        Runs.append({Item.text(), Item.font(), Item.renderFlags().testFlag(QTextItem::Underline)});
        // The engine takes every feature, so the point comes untransformed: the painter maps it.
        const QTransform To_Device = painter()->deviceTransform();
        // P is the baseline origin. Box spans from ascent above it to descent below it and the
        // run's advance width. Ink is the font's tight bounding rectangle of the glyphs, moved to
        // P.
        const QRectF Box(P.x(), P.y() - Item.ascent(), Item.width(), Item.ascent() + Item.descent());
        const QRectF Ink = QFontMetricsF(Item.font()).tightBoundingRect(Item.text()).translated(P);
        std::optional<QRectF> Clip;
        // The clip is recorded only when the painter clips, mapped to device coordinates like the
        // boxes.
        if (painter()->hasClipping())
            Clip = To_Device.mapRect(painter()->clipBoundingRect());
        Placed.append({Item.text(), Item.font(), To_Device.mapRect(Box), To_Device.mapRect(Ink), Clip});
    }
    Type type() const override { return User; }
};

class TRun_Device : public QPaintDevice {
public:
    explicit TRun_Device(QSize Size) : FSize(Size) {}
    // paintEngine is const, which is why the engine member is mutable.
    QPaintEngine *paintEngine() const override { return &FEngine; }
    const QList<TDrawn_Run> &Runs() const { return FEngine.Runs; }
    const QList<TPlaced_Run> &Placed() const { return FEngine.Placed; }

protected:
    int metric(PaintDeviceMetric Metric) const override
    {
        switch (Metric) {
        case PdmWidth:
            return FSize.width();
        case PdmHeight:
            return FSize.height();
        // At 96 dpi a pixel is 25.4/96 mm. For example, 960 px gives 254 mm.
        case PdmWidthMM:
            return FSize.width() * 254 / 960;
        case PdmHeightMM:
            return FSize.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The scaled ratio of 1 is the scale constant itself.
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize FSize;
    mutable TRun_Recorder FEngine;
};
}  // namespace

QList<TDrawn_Run> Drawn_Runs(QWidget *W)
{
    TRun_Device Device(W->size());
    // The flags leave out DrawChildren, so only this widget's own painting is recorded, not its
    // child widgets'.
    W->render(&Device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return Device.Runs();
}

QList<TPlaced_Run> Placed_Runs(QWidget *W)
{
    TRun_Device Device(W->size());
    W->render(&Device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return Device.Placed();
}

// Cuts each run into word pieces and shapes each piece with the run's font. It collects every
// glyph as family/index, so tests compare what the font draws rather than the characters.
QStringList Drawn_Glyphs(const QList<TDrawn_Run> &Runs)
{
    QStringList Glyphs;
    // Letters, their marks and what joins them (tatweel, joiners).
    const auto In_Word = [](QChar C) {
        return C.isLetterOrNumber() || C.isMark() || C.joiningType() == QChar::Joining_Causing;
    };
    for (const TDrawn_Run &R : Runs)
        for (qsizetype Start = 0; Start < R.Text.size();) {
            qsizetype End = Start;
            while (End < R.Text.size() && In_Word(R.Text.at(End)))
                ++End;
            // A character outside a word is skipped alone.
            if (End == Start) {
                ++Start;
                continue;
            }
            QTextLayout Layout(R.Text.mid(Start, End - Start), R.Font);
            Layout.beginLayout();
            // A huge line width keeps each piece on one line. The loop ends when createLine finds
            // no text left.
            for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine())
                Line.setLineWidth(1e6);
            Layout.endLayout();
            for (const QGlyphRun &G : Layout.glyphRuns())
                for (const quint32 Index : G.glyphIndexes())
                    Glyphs << G.rawFont().familyName() + u'/' + QString::number(Index);
            Start = End;
        }
    // Sorted, so the order in which runs were drawn does not matter.
    Glyphs.sort();
    return Glyphs;
}

// Quotes each run that is not blank and joins them with spaces. For example, runs "OK", " " and
// "Cancel" give "OK" "Cancel" with their quotes.
QString Runs_Text(const QList<TDrawn_Run> &Runs)
{
    QStringList Texts;
    for (const TDrawn_Run &R : Runs)
        if (!R.Text.trimmed().isEmpty())
            Texts << u'"' + R.Text + u'"';
    return Texts.join(u' ');
}
}  // namespace TestSupport
