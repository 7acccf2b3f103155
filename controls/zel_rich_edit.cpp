// TZelRichEdit: direction, filters, zoom, line spacing and highlights over a QTextEdit.
#include "controls/zel_rich_edit.h"

#include "controls/zel_text_common.h"
#include "foundation/termination_watch.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextList>
#include <QTextOption>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <set>
#include <vector>

using namespace ZelGeneral;
using namespace Graphics;

namespace {
// Longer than any line holds: such a run is broken anywhere whatever the wrap mode.
constexpr int Long_Run = 4096;
}

int Longest_Unbroken_Run(const QString &Text)
{
    if (Text.size() <= Long_Run)
        return int(Text.size());
    QTextBoundaryFinder Breaks(QTextBoundaryFinder::Line, Text);
    int Longest = 0;
    for (int From = 0, To = 0; (To = int(Breaks.toNextBoundary())) >= 0; From = To)
        Longest = qMax(Longest, To - From);
    return Longest;
}

TZelRichEdit::TZelRichEdit(QWidget *Owner) : QTextEdit(Owner)
{
    FRtl = Is_Window_Rtl(this);
    FBase_Font = font();
    Apply_Text_Options();
    connect(document(), &QTextDocument::contentsChanged, this, &TZelRichEdit::Contents_Changed);
    FWrap_Check.setSingleShot(true);
    FWrap_Check.setInterval(300);
    connect(&FWrap_Check, &QTimer::timeout, this, &TZelRichEdit::Check_Wrap_Mode);
    // Before the layout sees the change.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int From, int Removed, int Added) {
                Shift_Marks(From, Removed, Added);
                Fit_Wrap_Mode(From, Removed, Added);
            });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int Value) {
        Follow_View();
        emit OnVScrollChange(qint16(Value));
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Follow_View(); });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](const QSizeF &Size) {
                const int Frame = 2 * frameWidth();
                emit OnResizeRequest(QRect(0, 0, width(), int(std::ceil(Size.height())) + Frame));
            });
}

QString TZelRichEdit::Text() const { return Document_Text(document()); }

void TZelRichEdit::SetText(const QString &Value)
{
    const QString Text = Unify_Line_Breaks(Value);
    // Chosen before the text goes in, so it is laid out once.
    FWrap_Check.stop();
    if (Text.size() > Long_Run || FWrap_Anywhere)
        Set_Wrap_Anywhere(Longest_Unbroken_Run(Text) > Long_Run);
    FSetting_Text = true;
    setPlainText(Text);
    FSetting_Text = false;
}

void TZelRichEdit::Lines_Add(const QString &Line)
{
    QTextCursor Cursor(document());
    Cursor.movePosition(QTextCursor::End);
    if (!document()->isEmpty())
        Cursor.insertBlock();
    Cursor.insertText(To_Raw_Text(Line), textCursor().charFormat());
}

int TZelRichEdit::SelStart() const { return Edit_Sel_Start(this); }
void TZelRichEdit::SetSelStart(int Value) { Edit_Set_Sel_Start(this, Value); }
int TZelRichEdit::SelLength() const { return Edit_Sel_Length(this); }
void TZelRichEdit::SetSelLength(int Value) { Edit_Set_Sel_Length(this, Value); }
QString TZelRichEdit::SelText() const { return Edit_Sel_Text(this); }
void TZelRichEdit::SetSelText(const QString &Value) { Edit_Set_Sel_Text(this, Value); }
int TZelRichEdit::GetCurLine() const { return Edit_Cur_Line(this); }
int TZelRichEdit::GetCurCol() const { return Edit_Cur_Col(this); }
void TZelRichEdit::SetCurCol(int Col) { Edit_Set_Cur_Col(this, Col); }

void TZelRichEdit::SetCurLine(int Line) { Edit_Set_Cur_Line(this, Line, QFontMetrics(font()).lineSpacing()); }

QTextCharFormat TZelRichEdit::SelAttributes() const { return textCursor().charFormat(); }

void TZelRichEdit::SetSelAttributes(const QTextCharFormat &Format) { mergeCurrentCharFormat(Format); }

void TZelRichEdit::SetSelColor(TColor Color)
{
    QTextCharFormat Format;
    Format.setForeground(fromTColor(Color, palette()));
    mergeCurrentCharFormat(Format);
}

void TZelRichEdit::SetSelBaselineOffset(int Twips)
{
    const QTextCharFormat Current = currentCharFormat();
    const double Size = Current.fontPointSize() > 0 ? Current.fontPointSize() : qMax(1.0, font().pointSizeF());
    QTextCharFormat Format;
    Format.setBaselineOffset(Twips / 20.0 / Size * 100.0);  // a percentage of the font height
    mergeCurrentCharFormat(Format);
}

void TZelRichEdit::SetParagraphNumbering(bool Bullet)
{
    QTextCursor Cursor = textCursor();
    QTextList *List = Cursor.currentList();
    if (Bullet && !List)
        Cursor.createList(QTextListFormat::ListDisc);
    else if (!Bullet && List) {
        List->remove(Cursor.block());
        QTextBlockFormat Format = Cursor.blockFormat();
        Format.setIndent(0);
        Cursor.setBlockFormat(Format);
    }
}

void TZelRichEdit::Begin_Update()
{
    if (FUpdate_Depth++ == 0)
        setUpdatesEnabled(false);
}

void TZelRichEdit::End_Update()
{
    if (FUpdate_Depth > 0 && --FUpdate_Depth == 0) {
        if (FHighlights_Due)
            Show_Highlights();
        setUpdatesEnabled(true);
    }
}

void TZelRichEdit::SetLocked(bool Value)
{
    if (Value == FLocked)
        return;
    if (Value)
        FWanted_Read_Only = isReadOnly();
    FLocked = Value;
    FLocking = true;
    setReadOnly(Value || FWanted_Read_Only);
    FLocking = false;
}

QString TZelRichEdit::LocalName() const { return Keyboard_Language_Name(); }

bool TZelRichEdit::GetRightToLeft()
{
    FRtl = layoutDirection() == Qt::RightToLeft;
    return FRtl;
}

void TZelRichEdit::SetRightToLeft(bool Value)
{
    if ((layoutDirection() == Qt::RightToLeft) == Value) {
        // A direction taken from the window is made the editor's own, so that a window mirrored
        // later (a change of interface language) does not turn the text round.
        if (!testAttribute(Qt::WA_SetLayoutDirection))
            Set_Window_Rtl(this, Value);
        FRtl = Value;
        return;
    }
    const quint8 Spacing = FLine_Spacing;
    Set_Window_Rtl(this, Value);
    SetLineSpacing(Spacing);
    FRtl = Value;
}

void TZelRichEdit::SetAutoBiDI(bool Value)
{
    FAutoBiDI = Value;
    Follow_First_Char(this, Text());
}

void TZelRichEdit::SetNoKashida(bool Value)
{
    if (Value == FNoKashida)
        return;
    FNoKashida = Value;
    if (Value)
        Filter_Now();
}

void TZelRichEdit::SetNoSpace(bool Value)
{
    if (Value == FNoSpace)
        return;
    FNoSpace = Value;
    if (Value)
        Filter_Now();
}

TText_Filter TZelRichEdit::Text_Filter() const { return Typing_Filter(FNoKashida, FNoSpace); }

void TZelRichEdit::Filter_Now()
{
    const QString T = Text();
    const QString Filtered = Apply_Text_Filter(T, Text_Filter());
    if (Filtered != T)
        Replace_Text_Joined(this, Filtered);  // the change handler reports it
}

void TZelRichEdit::Apply_Text_Options()
{
    QTextOption Option = document()->defaultTextOption();
    Option.setTextDirection(layoutDirection());
    document()->setDefaultTextOption(Option);
}

// Single, one and a half, double; other rules lay out as single.
static qreal Line_Height_Percent(quint8 Rule) { return Rule == 1 ? 150 : Rule == 2 ? 200 : 100; }

// Block formats are the only carrier of line spacing. Spacing lost by replacing the whole text is
// put back without an undo step; with an edit history it joins the last edit instead.
void TZelRichEdit::Apply_Line_Spacing(bool Only_Missing)
{
    const qreal Percent = Line_Height_Percent(FLine_Spacing);
    bool Needed = false;
    for (QTextBlock B = document()->begin(); B.isValid(); B = B.next()) {
        const QTextBlockFormat F = B.blockFormat();
        const bool Has =
            F.lineHeightType() == QTextBlockFormat::ProportionalHeight ? F.lineHeight() == Percent : Percent == 100;
        if (!Has) {
            Needed = true;
            break;
        }
    }
    if (!Needed)
        return;
    const bool History = document()->isUndoAvailable() || document()->isRedoAvailable();
    if (Only_Missing && History)
        return;
    const bool Kept_In_Change = FIn_Change;
    FIn_Change = true;
    QTextBlockFormat Format;
    Format.setLineHeight(Percent, QTextBlockFormat::ProportionalHeight);
    QTextCursor Cursor(document());
    if (!History)
        document()->setUndoRedoEnabled(false);
    else
        Cursor.joinPreviousEditBlock();
    Cursor.select(QTextCursor::Document);
    Cursor.mergeBlockFormat(Format);
    if (!History)
        document()->setUndoRedoEnabled(true);
    else
        Cursor.endEditBlock();
    FIn_Change = Kept_In_Change;
}

void TZelRichEdit::SetLineSpacing(quint8 Rule)
{
    FLine_Spacing = Rule;
    Apply_Line_Spacing(false);
}

void TZelRichEdit::SetZoom(float Value)
{
    float V = Value;
    if (V < 0.015625f)
        V = 0.016f;
    if (V > 64.0f)
        V = 63.8f;
    int Numerator = 16384, Denominator = 16384;
    if (V < 1.0f)
        Numerator = int(std::nearbyint(V * 16384.0));
    else
        Denominator = int(std::nearbyint(16384.0 / V));
    FZoom = float(Numerator) / float(Denominator);
    Apply_Zoom_Font();
}

void TZelRichEdit::Apply_Zoom_Font()
{
    QFont Zoomed = FBase_Font;
    if (FBase_Font.pointSizeF() > 0)
        Zoomed.setPointSizeF(FBase_Font.pointSizeF() * FZoom);
    else
        Zoomed.setPixelSize(qMax(1, int(std::lround(FBase_Font.pixelSize() * FZoom))));
    FZooming = true;
    setFont(Zoomed);
    FZooming = false;
}

// Breaking a line at a word boundary searches each line of a run without one to the run's end, so a
// message of one unbroken megabyte (a data URI, a list of addresses) took minutes to show. A run
// longer than any line is broken anywhere in either mode; while the text holds one, the editor wraps
// anywhere, which lays such a text out in time linear in its size.
void TZelRichEdit::Fit_Wrap_Mode(int From, int Removed, int Added)
{
    const QTextDocument *Doc = document();
    if (FSetting_Text || (!FWrap_Anywhere && (wordWrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere ||
                                              Doc->characterCount() <= Long_Run)))
        return;
    // A run that the change made or ended crosses it, and lies whole within a run's length of it:
    // only that stretch is looked at, not the whole paragraph, so a key costs the same in any text.
    bool Long = false;
    const QTextBlock Last = Doc->findBlock(From + Added);
    for (QTextBlock B = Doc->findBlock(From); B.isValid() && !Long; B = B.next()) {
        if (B.length() > Long_Run) {
            const int Start = qMax(0, From - B.position() - Long_Run - 1);
            const int End = qMin(B.length(), From + Added - B.position() + Long_Run + 1);
            Long = Longest_Unbroken_Run(B.text().mid(Start, End - Start)) > Long_Run;
        }
        if (B == Last)
            break;
    }
    if (Long || !FWrap_Anywhere) {
        FWrap_Check.stop();
        Set_Wrap_Anywhere(Long);
        return;
    }
    // Whether a run is left elsewhere: at once after a large cut, otherwise once the typing pauses.
    if (Removed > Long_Run)
        Check_Wrap_Mode();
    else
        FWrap_Check.start();
}

void TZelRichEdit::Check_Wrap_Mode()
{
    bool Long = false;
    for (QTextBlock B = document()->begin(); B.isValid() && !Long; B = B.next())
        Long = B.length() > Long_Run && Longest_Unbroken_Run(B.text()) > Long_Run;
    Set_Wrap_Anywhere(Long);
}

void TZelRichEdit::Set_Wrap_Anywhere(bool Value)
{
    const QTextOption::WrapMode Mode = wordWrapMode();
    // A mode the owner chose meanwhile stays.
    if (FWrap_Anywhere && Mode != QTextOption::WrapAnywhere)
        FWrap_Anywhere = false;
    if (Value == FWrap_Anywhere || (Mode != QTextOption::WrapAtWordBoundaryOrAnywhere && !FWrap_Anywhere))
        return;
    FWrap_Anywhere = Value;
    setWordWrapMode(Value ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TZelRichEdit::Contents_Changed()
{
    if (FIn_Change)
        return;
    // The text is read once for a key that neither the filter nor the settler reworks: a key at the
    // end of a long translation costs about what the text control itself pays for it.
    QString T = Text();
    // Format changes (spacing, colours) raise the document's signal too; only text counts.
    if (T == FLast_Text) {
        Apply_Line_Spacing(true);
        return;
    }
    FIn_Change = true;
    if (FAutoBiDI && !T.isEmpty() && !Is_Direction_Neutral_Char(T[0]))
        SetRightToLeft(First_Strong_Is_Rtl(T));
    const TText_Filter Filter = Text_Filter();
    if (Filter_Active(Filter)) {
        const int Start = SelStart();
        const QString Filtered = Apply_Text_Filter(T, Filter);
        if (Filtered != T) {
            Replace_Text_Joined(this, Filtered);
            SetSelStart(Start);
            T = Text();
        }
    }
    if (FSettler) {
        const auto With_Lf = [](QString S) {
            if (S.contains(u'\r'))
                S.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            return S;
        };
        const QString Now = With_Lf(T);
        qsizetype Caret = textCursor().position();
        const QString Settled = FSettler(With_Lf(FLast_Text), Now, Caret);
        if (Settled != Now) {
            Replace_Text_Joined(this, Settled);
            SetSelStart(int(Caret));
            T = Text();
        }
    }
    FIn_Change = false;
    Apply_Line_Spacing(true);
    FLast_Text = T;
    emit OnChange();
}

QPoint TZelRichEdit::Caret_Point() const
{
    QTextCursor Cursor = textCursor();
    Cursor.setPosition(Cursor.selectionStart());
    return cursorRect(Cursor).topLeft();
}

int TZelRichEdit::Char_At_Point(const QPoint &Point) const { return cursorForPosition(Point).position(); }

int TZelRichEdit::Line_At_Point(const QPoint &Point) const { return cursorForPosition(Point).blockNumber(); }

namespace {
// More marks than these (a token on every line of a long message) are looked at only near the view:
// the editor goes through all its extra selections whenever it paints or its text changes.
constexpr size_t Near_Marks = 2000;
// Characters drawn beyond the corners of the view, so that a small scroll finds them in place.
constexpr int View_Margin = 2048;
// Stretches drawn at once, at most: those of the view and a few before it, then those after it. Each
// drawn stretch is a cursor of the document, and the document goes through every cursor it ever held
// at once (its table of them never shrinks) at each change it takes: a message of thousands of lines
// put in after thousands of marks were drawn paid for them at every line. A view of escapes only, as
// large as a screen, may show more: its lowest lines then go unmarked.
constexpr size_t Drawn_Stretches = 448;
constexpr size_t Drawn_Before_View = 32;

struct TSpan {
    int Start;
    int End;
    const QTextCharFormat *Format;
};

struct TStretch {
    int Start;
    int End;
    QTextCharFormat Format;
};

// Marks are drawn one over the other, and each draws its text again, in its own colour or the
// plain one: a background laid on a coloured text would hide that colour. So they are drawn as
// character formats would combine: each stretch of text in the formats of all marks on it merged
// in order, a later mark winning only in what it sets. The stretches come in text order.
std::vector<TStretch> Combined_Marks(const std::vector<TSpan> &Marks)
{
    std::vector<TStretch> Result;
    std::vector<std::pair<int, int>> Edges;  // place, then the mark's number + 1 (negated at its end)
    Edges.reserve(Marks.size() * 2);
    for (size_t I = 0; I < Marks.size(); ++I) {
        Edges.emplace_back(Marks[I].Start, int(I + 1));
        Edges.emplace_back(Marks[I].End, -int(I + 1));
    }
    std::stable_sort(Edges.begin(), Edges.end(), [](const auto &A, const auto &B) { return A.first < B.first; });
    std::set<int> Open;
    for (size_t E = 0; E < Edges.size();) {
        const int At = Edges[E].first;
        for (; E < Edges.size() && Edges[E].first == At; ++E) {
            if (Edges[E].second > 0)
                Open.insert(Edges[E].second - 1);
            else
                Open.erase(-Edges[E].second - 1);
        }
        if (Open.empty() || E == Edges.size())
            continue;
        QTextCharFormat Format;
        for (const int I : Open)
            Format.merge(*Marks[size_t(I)].Format);
        const int To = Edges[E].first;
        if (!Result.empty() && Result.back().End == At && Result.back().Format == Format) {
            Result.back().End = To;
            continue;
        }
        Result.push_back({At, To, Format});
    }
    return Result;
}
}

void TZelRichEdit::Show_Highlights()
{
    if (FUpdate_Depth > 0) {
        FHighlights_Due = true;
        return;
    }
    FHighlights_Due = false;
    // Nothing is drawn again once the program is ending; marks over a huge text would hold it up.
    if (TTermination_Watch::End_Asked())
        return;
    // The characters the view shows, from its corners: asked for only when needed, and once (each
    // corner is a walk over the paragraphs above it).
    std::optional<std::pair<int, int>> View;
    const auto View_Range = [this, &View] {
        if (!View) {
            const QRect Rect = viewport()->rect();
            int Low = cursorForPosition(Rect.topLeft()).position(), High = Low;
            for (const QPoint &Corner : {Rect.topRight(), Rect.bottomLeft(), Rect.bottomRight()}) {
                const int At = cursorForPosition(Corner).position();
                Low = std::min(Low, At);
                High = std::max(High, At);
            }
            View = {Low, High};
        }
        return *View;
    };
    int Low = 0, High = std::numeric_limits<int>::max();
    if (FMarks.size() > Near_Marks) {
        std::tie(Low, High) = View_Range();
        Low -= View_Margin;
        High += View_Margin;
    }
    std::vector<TSpan> Near;
    for (const TMark &M : FMarks)
        if (M.End > M.Start && M.End >= Low && M.Start <= High)
            Near.push_back({M.Start, M.End, &FFormats[M.Format]});
    const std::vector<TStretch> Stretches = Combined_Marks(Near);
    // Too many: from a few before the view on.
    size_t From = 0, To = Stretches.size();
    if (To > Drawn_Stretches) {
        const int View_Low = View_Range().first;
        const auto Before_View = [View_Low](const TStretch &S) { return S.End < View_Low; };
        const size_t First =
            size_t(std::partition_point(Stretches.begin(), Stretches.end(), Before_View) - Stretches.begin());
        From = std::min(First - std::min(First, Drawn_Before_View), Stretches.size() - Drawn_Stretches);
        To = From + Drawn_Stretches;
    }
    FDrawn_In_Part = Low > 0 || High < std::numeric_limits<int>::max() || From > 0 || To < Stretches.size();
    // The cursors drawn so far go before new ones are made, so the document never holds both.
    setExtraSelections({});
    QList<QTextEdit::ExtraSelection> Drawn;
    Drawn.reserve(qsizetype(To - From));
    for (size_t I = From; I < To; ++I) {
        QTextCursor Stretch(document());
        Stretch.setPosition(Stretches[I].Start);
        Stretch.setPosition(Stretches[I].End, QTextCursor::KeepAnchor);
        Drawn.append({Stretch, Stretches[I].Format});
    }
    setExtraSelections(Drawn);
}

void TZelRichEdit::Follow_View()
{
    if (!FDrawn_In_Part || FView_Due)
        return;
    FView_Due = true;
    QTimer::singleShot(0, this, [this] {
        FView_Due = false;
        Show_Highlights();
    });
}

QList<QTextEdit::ExtraSelection> TZelRichEdit::Highlights() const
{
    QList<QTextEdit::ExtraSelection> Result;
    Result.reserve(qsizetype(FMarks.size()));
    for (const TMark &M : FMarks) {
        QTextCursor Cursor(document());
        Cursor.setPosition(M.Start);
        Cursor.setPosition(M.End, QTextCursor::KeepAnchor);
        Result.append({Cursor, FFormats[M.Format]});
    }
    return Result;
}

void TZelRichEdit::Shift_Marks(int From, int Removed, int Added)
{
    if (FMarks.empty())
        return;
    const auto Moved = [&](int At) { return At < From ? At : At >= From + Removed ? At + Added - Removed : From; };
    for (TMark &M : FMarks) {
        M.Start = Moved(M.Start);
        M.End = Moved(M.End);
    }
    Follow_View();
}

// Highlights whose text was replaced have shrunk to nothing; drop them so the list does not grow
// with every text shown.
void TZelRichEdit::Prune_Highlights()
{
    std::erase_if(FMarks, [](const TMark &M) { return M.End <= M.Start; });
    if (FMarks.empty())
        FFormats.clear();
}

void TZelRichEdit::Add_Mark(int Start, int End, const QTextCharFormat &Format)
{
    qsizetype Index = FFormats.indexOf(Format);
    if (Index < 0) {
        Index = FFormats.size();
        FFormats.append(Format);
    }
    FMarks.push_back({Start, End, int(Index)});
}

// One pass over the text; hits that touch (a line of "\n" tokens) become one mark.
void TZelRichEdit::Add_Occurrences(const QString &Text, const QTextCharFormat &Format, TLinkItem_List *Hits)
{
    Prune_Highlights();
    if (Text.isEmpty())
        return;
    const QString Needle = To_Raw_Text(Text);
    const QString Raw = document()->toRawText();
    const size_t First = FMarks.size();
    for (qsizetype At = Raw.indexOf(Needle, 0, Qt::CaseInsensitive); At >= 0;
         At = Raw.indexOf(Needle, At + Needle.size(), Qt::CaseInsensitive)) {
        const int Start = int(At), End = int(At + Needle.size());
        if (Hits) {
            TLinkItem Item;
            Item.Index = qint32(Hits->size());
            Item.Text = Text;
            Item.Start = Start;
            Item.Length = End - Start;
            Hits->append(Item);
        }
        if (FMarks.size() > First && FMarks.back().End == Start)
            FMarks.back().End = End;
        else
            Add_Mark(Start, End, Format);
    }
}

void TZelRichEdit::Highlight_Range(int Start, int Length, TColor Color)
{
    const int End = qBound(0, Start + Length, Edit_Length(this));
    QTextCharFormat Format;
    Format.setBackground(fromTColor(Color, palette()));
    Prune_Highlights();
    Add_Mark(qBound(0, Start, End), End, Format);
    Show_Highlights();
}

void TZelRichEdit::Highlight_All(const QString &Text, TColor Color)
{
    QTextCharFormat Format;
    Format.setBackground(fromTColor(Color, palette()));
    Add_Occurrences(Text, Format, nullptr);
    Show_Highlights();
}

void TZelRichEdit::Highlight_All(const QString &Text, TColor Color, TColor Text_Color)
{
    QTextCharFormat Format;
    Format.setForeground(fromTColor(Text_Color, palette()));
    Format.setBackground(fromTColor(Color, palette()));
    Add_Occurrences(Text, Format, nullptr);
    Show_Highlights();
}

void TZelRichEdit::Mark_All(TLinkItem_List &Hits, const QString &Text, TColor Color)
{
    QTextCharFormat Format;
    Format.setForeground(fromTColor(Color, palette()));
    Add_Occurrences(Text, Format, &Hits);
    Show_Highlights();
}

void TZelRichEdit::Clear_Highlights()
{
    FMarks.clear();
    FFormats.clear();
    Show_Highlights();
}

void TZelRichEdit::Clear_Highlights(TColor Color)
{
    QTextCharFormat Format;
    Format.setBackground(fromTColor(Color, palette()));
    const qsizetype Index = FFormats.indexOf(Format);
    if (Index < 0)
        return;
    std::erase_if(FMarks, [Index](const TMark &M) { return M.Format == Index; });
    Show_Highlights();
}

void TZelRichEdit::Copy() { Edit_Copy(this); }
void TZelRichEdit::Cut() { Edit_Cut(this); }
void TZelRichEdit::Undo() { Edit_Undo(this); }
void TZelRichEdit::Clear_Selection() { Edit_Clear_Selection(this); }
QMenu *TZelRichEdit::Create_Context_Menu() { return Edit_Context_Menu(this); }

void TZelRichEdit::Paste()
{
    if (Edit_Can_Paste(this))
        Paste_Text(Get_Clipboard_Text());
}

// Plain text only: the formatting of the source never comes along.
void TZelRichEdit::Paste_Text(const QString &Text)
{
    Edit_Set_Sel_Text(this, Text);
    emit OnPaste(Text);
}

void TZelRichEdit::keyPressEvent(QKeyEvent *Event)
{
    int Key = Event->key();
    emit OnKeyDown(&Key, Event->modifiers());
    if (Key == 0) {
        Event->accept();
        return;
    }
    if (!Event->text().isEmpty() && Event->text()[0].isPrint()) {
        QChar Char = Event->text()[0];
        emit OnKeyPress(&Char);
        if (Char.isNull()) {
            Event->accept();
            return;
        }
    }
    if (Run_Edit_Key(this, Event) || Refuse_Return(this, Event))
        return;
    Key_As_One_Step(this, Event, [this, Event] { QTextEdit::keyPressEvent(Event); });
}

void TZelRichEdit::keyReleaseEvent(QKeyEvent *Event)
{
    int Key = Event->key();
    emit OnKeyUp(&Key, Event->modifiers());
    if (Key == 0) {
        Event->accept();
        return;
    }
    QTextEdit::keyReleaseEvent(Event);
}

void TZelRichEdit::contextMenuEvent(QContextMenuEvent *Event) { Popup_Context_Menu(this, Event); }

void TZelRichEdit::mousePressEvent(QMouseEvent *Event)
{
    const QPoint Pos = Event->position().toPoint();
    emit OnMouseDown(Event->button(), Event->modifiers(), Pos.x(), Pos.y());
    if (!Middle_Click_Press(this, Event))
        QTextEdit::mousePressEvent(Event);
}

void TZelRichEdit::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!Middle_Click_Release(this, Event, [this](const QString &Text) { Paste_Text(Text); }))
        QTextEdit::mouseReleaseEvent(Event);
}

void TZelRichEdit::dragEnterEvent(QDragEnterEvent *Event)
{
    if (!Refuse_Drag(this, Event))
        QTextEdit::dragEnterEvent(Event);
}

void TZelRichEdit::dragMoveEvent(QDragMoveEvent *Event)
{
    if (!Refuse_Drag(this, Event))
        QTextEdit::dragMoveEvent(Event);
}

void TZelRichEdit::dropEvent(QDropEvent *Event)
{
    if (!Refuse_Drag(this, Event))
        QTextEdit::dropEvent(Event);
}

// Ctrl or Alt with the wheel belongs to the handlers (zoom); the control's own zoom stays out.
void TZelRichEdit::wheelEvent(QWheelEvent *Event)
{
    if (!Wheel_Taken(this, Event))
        QTextEdit::wheelEvent(Event);
}

bool TZelRichEdit::canInsertFromMimeData(const QMimeData *Source) const { return Can_Insert_Text(this, Source); }

void TZelRichEdit::insertFromMimeData(const QMimeData *Source)
{
    if (canInsertFromMimeData(Source))
        Paste_Text(Source->text());
}

QMimeData *TZelRichEdit::createMimeDataFromSelection() const { return Selection_Mime_Data(this); }

void TZelRichEdit::enterEvent(QEnterEvent *Event)
{
    QTextEdit::enterEvent(Event);
    Mouse_Entered(this);
}

void TZelRichEdit::focusInEvent(QFocusEvent *Event)
{
    QTextEdit::focusInEvent(Event);
    emit OnEnter();
}

void TZelRichEdit::focusOutEvent(QFocusEvent *Event)
{
    QTextEdit::focusOutEvent(Event);
    emit OnExit();
}

void TZelRichEdit::resizeEvent(QResizeEvent *Event)
{
    QTextEdit::resizeEvent(Event);
    Follow_View();
}

void TZelRichEdit::changeEvent(QEvent *Event)
{
    QTextEdit::changeEvent(Event);
    if (Event->type() == QEvent::ReadOnlyChange && FLocked && !FLocking) {
        FWanted_Read_Only = isReadOnly();
        FLocking = true;
        setReadOnly(true);
        FLocking = false;
    } else if (Event->type() == QEvent::LayoutDirectionChange) {
        Apply_Text_Options();
        FRtl = layoutDirection() == Qt::RightToLeft;
        emit OnBIDIChange();
    } else if (Event->type() == QEvent::FontChange && !FZooming) {
        // A font set from outside is the new size at zoom 1.
        FBase_Font = font();
        if (FZoom != 1.0f)
            Apply_Zoom_Font();
    }
}
