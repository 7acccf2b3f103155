// TToken_Wrap_Layout: paragraphs laid out one under the other, each through its own QTextLayout.
#include "controls/token_wrap_layout.h"

#include "foundation/termination_watch.h"

#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
// The frame around the text: the document margin with the root frame's border and padding.
struct TFrame_Edges {
    qreal Left = 0, Top = 0, Right = 0, Bottom = 0;
};

TFrame_Edges Frame_Edges(const QTextDocument *Doc)
{
    const QTextFrameFormat F = Doc->rootFrame()->frameFormat();
    const qreal Extra = F.border() + F.padding();
    return {F.leftMargin() + Extra, F.topMargin() + Extra, F.rightMargin() + Extra, F.bottomMargin() + Extra};
}

using TRun_List = QList<std::pair<int, int>>;

// The runs of a paragraph in text order, those that overlap joined into one: a line then finds the
// run it ends in by a binary search instead of a walk over every run of the paragraph.
TRun_List Ordered_Runs(TRun_List Runs)
{
    std::sort(Runs.begin(), Runs.end());
    TRun_List Joined;
    Joined.reserve(Runs.size());
    for (const auto &[Start, Length] : Runs) {
        if (Length <= 0)
            continue;
        if (!Joined.isEmpty() && Start < Joined.last().first + Joined.last().second) {
            auto &[Last_Start, Last_Length] = Joined.last();
            Last_Length = qMax(Last_Length, Start + Length - Last_Start);
            continue;
        }
        Joined.append({Start, Length});
    }
    return Joined;
}

// The run that holds At inside it (not at its start), or null.
const std::pair<int, int> *Run_Around(const TRun_List &Runs, int At)
{
    auto After = std::upper_bound(Runs.cbegin(), Runs.cend(), At,
                                  [](int Position, const std::pair<int, int> &Run) { return Position <= Run.first; });
    if (After == Runs.cbegin())
        return nullptr;
    const auto &Run = *(After - 1);
    return At < Run.first + Run.second ? &Run : nullptr;
}

// Lays the line out over Columns characters. Qt's count may take one character more (the first of
// a word after blanks): then it is asked for fewer, which lands on Columns.
void Set_Columns(QTextLine &Line, int Columns, qreal Room)
{
    Line.setNumColumns(Columns, Room);
    for (int Ask = Columns - 1; Line.textLength() > Columns && Ask > 0 && Ask >= Columns - 3; --Ask)
        Line.setNumColumns(Ask, Room);
}

// Ends the line that Qt laid out in Room elsewhere when it ends inside a run: before the run, at
// the last break the line allows there outside every run (or at the run itself); or, when the line
// starts with the run, right after the run if the run fits. A run longer than a line keeps Qt's
// break. What is looked at lies within the line, so a paragraph costs about its length however
// many runs it holds.
void Keep_Runs_Whole(QTextLine &Line, qreal Room, const TRun_List &Runs, QTextBoundaryFinder &Breaks)
{
    const int Start = Line.textStart();
    const auto *Run = Run_Around(Runs, Start + Line.textLength());
    if (!Run)
        return;
    if (Run->first <= Start) {
        Set_Columns(Line, Run->first + Run->second - Start, Room);
        if (Line.naturalTextWidth() > Room)
            Line.setLineWidth(Room);
        return;
    }
    // A break inside another run is no place to end the line either (the two backslashes of an
    // escaped one): a row of such runs breaks between them.
    int End = Run->first;
    for (int At = Run->first; At > Start; --At) {
        if (const auto *Inside = Run_Around(Runs, At)) {
            At = Inside->first + 1;
            continue;
        }
        Breaks.setPosition(At);
        if (Breaks.isAtBoundary()) {
            End = At;
            break;
        }
    }
    Set_Columns(Line, End - Start, Room);
}
}

TToken_Wrap_Layout::TToken_Wrap_Layout(QTextDocument *Document, TRuns Runs)
    : QAbstractTextDocumentLayout(Document), FRuns(std::move(Runs))
{
}

void TToken_Wrap_Layout::Install(QTextEdit *Editor, TRuns Runs)
{
    QTextDocument *Doc = Editor->document();
    Doc->setDocumentLayout(new TToken_Wrap_Layout(Doc, std::move(Runs)));
    Doc->markContentsDirty(0, Doc->characterCount());
}

qreal TToken_Wrap_Layout::Layout_Block(const QTextBlock &Block, qreal Width, qreal &Widest)
{
    const QTextBlockFormat Format = Block.blockFormat();
    const Qt::LayoutDirection Direction = Block.textDirection();
    QTextOption Option = document()->defaultTextOption();
    Option.setTextDirection(Direction);
    Option.setAlignment(QStyle::visualAlignment(Direction, Format.alignment()));
    const bool Wraps = Width > 0 && Option.wrapMode() != QTextOption::NoWrap &&
                       Option.wrapMode() != QTextOption::ManualWrap && !Format.nonBreakableLines();
    if (Width <= 0 || Format.nonBreakableLines())
        Option.setWrapMode(QTextOption::ManualWrap);

    const qreal Start_Side = Direction == Qt::RightToLeft ? Format.rightMargin() : Format.leftMargin();
    const qreal End_Side = Direction == Qt::RightToLeft ? Format.leftMargin() : Format.rightMargin();
    const qreal Indent = Format.indent() * document()->indentWidth();
    const qreal Line_Width = Width > 0 ? qMax<qreal>(Width - Start_Side - End_Side - Indent, 1) : 0;

    QTextLayout *Layout = Block.layout();
    Layout->setTextOption(Option);
    const QString Text = Block.text();
    const bool Keep_Runs = Wraps && FRuns && Layout->preeditAreaText().isEmpty();
    const TRun_List Runs = Keep_Runs ? Ordered_Runs(FRuns(Text)) : TRun_List();
    QTextBoundaryFinder Breaks(QTextBoundaryFinder::Line, Text);

    qreal Y = Format.topMargin();
    Layout->beginLayout();
    for (bool First = true;; First = false) {
        QTextLine Line = Layout->createLine();
        if (!Line.isValid())
            break;
        const qreal First_Indent = First ? Format.textIndent() : 0;
        const qreal Room = Width > 0 ? Line_Width - First_Indent : 0;
        Line.setLineWidth(Room);
        if (!Runs.isEmpty() && Line.textStart() + Line.textLength() < Text.size())
            Keep_Runs_Whole(Line, Room, Runs, Breaks);
        // A line that does not wrap is as long as its text; the document grows to hold it.
        if (!Wraps && Line.naturalTextWidth() > Room)
            Line.setLineWidth(Line.naturalTextWidth());
        const qreal Raw = std::ceil(Line.ascent() + Line.descent() + Line.leading());
        const qreal Height = Format.lineHeight(Raw, 1);
        qreal Adjust = 0;
        if (Format.lineHeightType() == QTextBlockFormat::FixedHeight)
            Adjust = Line.ascent() + qMax<qreal>(Line.leading(), 0) - Height * 4 / 5;
        else if (Format.lineHeightType() == QTextBlockFormat::MinimumHeight)
            Adjust = Line.height() - Height;
        Line.setPosition(QPointF(Start_Side + Indent + First_Indent, Y - Adjust));
        Widest = qMax(Widest, Start_Side + Indent + First_Indent + Line.naturalTextWidth() + End_Side);
        Y += Format.lineHeightType() == QTextBlockFormat::SingleHeight ? Line.height() : Height;
    }
    Layout->endLayout();
    const_cast<QTextBlock &>(Block).setLineCount(Layout->lineCount());
    return Y + Format.bottomMargin();
}

void TToken_Wrap_Layout::Layout_Document(int From, int To)
{
    const QTextDocument *Doc = document();
    const TFrame_Edges Edges = Frame_Edges(Doc);
    const qreal Page = Doc->pageSize().width();
    const qreal Width = Page > 0 ? qMax<qreal>(Page - Edges.Left - Edges.Right, 1) : 0;
    // Only the paragraphs the change touched are laid out again, so a key costs the same in a
    // message of thousands of lines; those after it keep their extent and move by the blocks it
    // added or removed.
    const qsizetype Shift = Doc->blockCount() - FExtents.size();
    const bool Whole = Width != FWidth;
    QList<TBlock_Extent> Extents;
    Extents.reserve(Doc->blockCount());
    qreal Y = Edges.Top, Widest = 0;
    // A layout of a great many paragraphs gives way to the program's end: the rest stay where they
    // were, and the next layout is a whole one.
    bool Ending = false;
    for (QTextBlock Block = Doc->begin(); Block.isValid(); Block = Block.next()) {
        if (TTermination_Watch::End_Asked()) {
            Ending = true;
            break;
        }
        const qsizetype Index = Extents.size();
        const qsizetype Old = Block.position() < From ? Index : Index - Shift;
        const bool Touched = Block.position() + Block.length() > From && Block.position() <= To;
        TBlock_Extent Extent;
        if (Whole || Touched || Old < 0 || Old >= FExtents.size())
            Extent.Height = Layout_Block(Block, Width, Extent.Widest);
        else
            Extent = FExtents[Old];
        Block.layout()->setPosition(QPointF(Edges.Left, Y));
        Y += Extent.Height;
        Widest = qMax(Widest, Extent.Widest);
        Extents.append(Extent);
    }
    FExtents = std::move(Extents);
    FWidth = Ending ? -1 : Width;
    const QSizeF Size(qMax(Page, Widest + Edges.Left + Edges.Right), Y + Edges.Bottom);
    const bool Changed = Size != FSize;
    FSize = Size;
    if (Changed)
        emit documentSizeChanged(FSize);
}

void TToken_Wrap_Layout::documentChanged(int From, int, int Added)
{
    Layout_Document(From, From + Added);
    emit update(QRectF(0, 0, 1e9, 1e9));
}

QRectF TToken_Wrap_Layout::blockBoundingRect(const QTextBlock &Block) const
{
    if (!Block.isValid() || !Block.layout())
        return {};
    const QTextLayout *Layout = Block.layout();
    const QTextBlock Next = Block.next();
    const qreal Top = Layout->position().y();
    const qreal Bottom = Next.isValid() && Next.layout() ? Next.layout()->position().y()
                                                         : Top + Layout->boundingRect().bottom();
    return QRectF(Layout->position().x(), Top, qMax<qreal>(FSize.width() - Layout->position().x(), 0),
                  Bottom - Top);
}

QRectF TToken_Wrap_Layout::frameBoundingRect(QTextFrame *) const { return QRectF(QPointF(0, 0), FSize); }

int TToken_Wrap_Layout::hitTest(const QPointF &Point, Qt::HitTestAccuracy Accuracy) const
{
    const QTextDocument *Doc = document();
    for (QTextBlock Block = Doc->begin(); Block.isValid(); Block = Block.next()) {
        const QRectF Rect = blockBoundingRect(Block);
        if (Point.y() >= Rect.bottom() && Block.next().isValid())
            continue;
        const QTextLayout *Layout = Block.layout();
        const QPointF P = Point - Layout->position();
        for (int I = 0; I < Layout->lineCount(); ++I) {
            const QTextLine Line = Layout->lineAt(I);
            if (P.y() >= Line.y() + Line.height() && I + 1 < Layout->lineCount())
                continue;
            if (Accuracy == Qt::ExactHit && !Line.naturalTextRect().contains(P))
                return -1;
            return Block.position() + Line.xToCursor(P.x());
        }
        return Accuracy == Qt::ExactHit ? -1 : Block.position();
    }
    return -1;
}

void TToken_Wrap_Layout::draw(QPainter *Painter, const PaintContext &Context)
{
    const int Cursor_Width = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
    for (QTextBlock Block = document()->begin(); Block.isValid(); Block = Block.next()) {
        const QRectF Rect = blockBoundingRect(Block);
        if (Context.clip.isValid() && (Rect.bottom() < Context.clip.top() || Rect.top() > Context.clip.bottom()))
            continue;
        QTextLayout *Layout = Block.layout();
        const int Position = Block.position(), Length = Block.length();
        QList<QTextLayout::FormatRange> Selections;
        for (const Selection &S : Context.selections) {
            const int Start = S.cursor.selectionStart() - Position, End = S.cursor.selectionEnd() - Position;
            if (Start < Length && End > 0 && End > Start) {
                Selections.append({Start, End - Start, S.format});
            } else if (!S.cursor.hasSelection() && S.format.hasProperty(QTextFormat::FullWidthSelection) &&
                       Block.contains(S.cursor.position())) {
                // A full-width mark needs no selection, only a place on its line.
                const QTextLine Line = Layout->lineForTextPosition(S.cursor.position() - Position);
                int Line_Length = Line.textLength();
                if (Line.textStart() + Line_Length == Length - 1)
                    ++Line_Length;
                Selections.append({Line.textStart(), Line_Length, S.format});
            }
        }
        const QBrush Background = Block.blockFormat().background();
        if (Background.style() != Qt::NoBrush)
            Painter->fillRect(Rect, Background);
        Painter->setPen(Context.palette.color(QPalette::Text));
        Layout->draw(Painter, QPointF(0, 0), Selections, Context.clip);
        if (Context.cursorPosition >= Position && Context.cursorPosition < Position + Length)
            Layout->drawCursor(Painter, QPointF(0, 0), Context.cursorPosition - Position, Cursor_Width);
        else if (Context.cursorPosition < -1 && !Layout->preeditAreaText().isEmpty())
            Layout->drawCursor(Painter, QPointF(0, 0),
                               Layout->preeditAreaPosition() - (Context.cursorPosition + 2), Cursor_Width);
    }
}
