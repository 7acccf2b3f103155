// TToken_Wrap_Layout: a document layout for the editors that wraps lines as the standard one does,
// except that a line never ends inside a run the owner keeps whole (a format token such as
// %(name)s or {0}). The text itself is not touched: the runs are kept together in layout only.
#pragma once
#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QSizeF>

#include <functional>
#include <utility>

class QTextEdit;

class TToken_Wrap_Layout : public QAbstractTextDocumentLayout {
public:
    // The runs of a paragraph's text that must stay on one line: start and length.
    using TRuns = std::function<QList<std::pair<int, int>>(const QString &Paragraph)>;

    TToken_Wrap_Layout(QTextDocument *Document, TRuns Runs);
    // Gives the editor's document this layout.
    static void Install(QTextEdit *Editor, TRuns Runs);

    void draw(QPainter *Painter, const PaintContext &Context) override;
    int hitTest(const QPointF &Point, Qt::HitTestAccuracy Accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return FSize; }
    QRectF frameBoundingRect(QTextFrame *Frame) const override;
    QRectF blockBoundingRect(const QTextBlock &Block) const override;

protected:
    void documentChanged(int From, int Removed, int Added) override;

private:
    // What a laid-out paragraph takes: its height, and its longest line with its margins.
    struct TBlock_Extent {
        qreal Height = 0;
        qreal Widest = 0;
    };

    // Lays out the paragraphs that hold a character from From to To and places them all.
    void Layout_Document(int From, int To);
    // Lays out one paragraph in Width (0: unbounded), widening Widest to its longest line; its height.
    qreal Layout_Block(const QTextBlock &Block, qreal Width, qreal &Widest);

    TRuns FRuns;
    QSizeF FSize;
    QList<TBlock_Extent> FExtents;  // each paragraph's, in order, as last laid out
    qreal FWidth = -1;              // the width they were laid out in
};
