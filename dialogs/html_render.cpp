// Rendering tagged text into a pane with character formats only.
#include "dialogs/html_render.h"

#include "catalog/text_to_po.h"
#include "controls/zel_rich_edit.h"
#include "foundation/text_utils.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVariant>

namespace {

// Each tag rule names one of these actions, and TRenderer::Tag carries it out.
enum class TTag_Action {
    Heading,    // line break, bold, a size
    Block_End,  // line break, default
    // Handled exactly as Block_End.
    Paragraph_End,
    // It only resets the format; the list is made at Item_End.
    Item_Start,
    Item_End,
    Nothing,
    Link,
    // The format goes back to the default and the current block leaves any list; the raise stays.
    Default,
    Bold,
    Italic,
    // Turns off weight, italic, underline and strike-out, and keeps the family, size and colour.
    Clear_Style,
    Clear_Style_Default,
    Underline,
    Strike,
    Code,
    Size,
    // Sets the baseline raise used by every later run until a closing rule sets it to 0.
    Raise,
};

// One entry of the lookup table that Find_Rule scans.
struct TTag_Rule {
    const char *Tag;  // upper case
    bool Prefix;      // only the first characters are compared
    TTag_Action Action;
    int Value;  // points (size, heading size) or raise in points
};

// Tried in this order; the first match acts.
constexpr TTag_Rule Tag_Rules[] = {
    {"<H1>", false, TTag_Action::Heading, 24},
    {"</H1>", false, TTag_Action::Block_End, 0},
    {"<H2>", false, TTag_Action::Heading, 18},
    {"</H2>", false, TTag_Action::Block_End, 0},
    {"<H3>", false, TTag_Action::Heading, 14},
    {"</H3>", false, TTag_Action::Block_End, 0},
    {"<H4>", false, TTag_Action::Heading, 12},
    {"</H4>", false, TTag_Action::Block_End, 0},
    {"<H5>", false, TTag_Action::Heading, 10},
    {"</H5>", false, TTag_Action::Block_End, 0},
    {"<H6>", false, TTag_Action::Heading, 8},
    {"</H6>", false, TTag_Action::Block_End, 0},
    {"<P>", false, TTag_Action::Block_End, 0},
    {"</P>", false, TTag_Action::Paragraph_End, 0},
    {"<BR", true, TTag_Action::Block_End, 0},
    {"<LI>", false, TTag_Action::Item_Start, 0},
    {"</LI>", false, TTag_Action::Item_End, 0},
    {"<UL>", false, TTag_Action::Nothing, 0},
    {"</UL>", false, TTag_Action::Nothing, 0},
    {"<A", true, TTag_Action::Link, 0},
    {"</A>", false, TTag_Action::Default, 0},
    {"<STRONG>", false, TTag_Action::Bold, 0},
    {"</STRONG>", false, TTag_Action::Clear_Style, 0},
    {"<B>", false, TTag_Action::Bold, 0},
    {"<EMPH>", false, TTag_Action::Bold, 0},
    {"</B>", false, TTag_Action::Default, 0},
    {"</EMPH>", false, TTag_Action::Default, 0},
    {"<EMPH/>", false, TTag_Action::Default, 0},
    {"<EM>", false, TTag_Action::Italic, 0},
    {"<I>", false, TTag_Action::Italic, 0},
    {"</EM>", false, TTag_Action::Clear_Style, 0},
    {"</I>", false, TTag_Action::Clear_Style, 0},
    {"<U>", false, TTag_Action::Underline, 0},
    {"</U>", false, TTag_Action::Clear_Style_Default, 0},
    {"<S>", false, TTag_Action::Strike, 0},
    {"</S>", false, TTag_Action::Clear_Style_Default, 0},
    {"<CODE>", false, TTag_Action::Code, 0},
    {"<TT>", false, TTag_Action::Code, 0},
    {"</CODE>", false, TTag_Action::Default, 0},
    {"</TT>", false, TTag_Action::Default, 0},
    {"<BIG>", false, TTag_Action::Size, 12},
    {"</BIG>", false, TTag_Action::Default, 0},
    {"<SMALL>", false, TTag_Action::Size, 8},
    {"</SMALL>", false, TTag_Action::Default, 0},
    {"<SUB>", false, TTag_Action::Raise, -3},
    {"</SUB>", false, TTag_Action::Raise, 0},
    {"<SUP>", false, TTag_Action::Raise, 3},
    {"</SUP>", false, TTag_Action::Raise, 0},
    {"<SPAN", true, TTag_Action::Raise, 3},
    {"</SPAN>", false, TTag_Action::Raise, 0},
};

// Upper case one character at a time, so that positions stay where they are.
QString Upper(const QString &S)
{
    QString R = S;
    for (QChar &C : R)
        C = C.toUpper();
    return R;
}

// Compares in upper case, so "<b>" and "<B>" match alike. Prefix rules let tags with attributes
// match: "<a href=...>" becomes "<A HREF=...>" and fits "<A". An unknown tag gives null.
const TTag_Rule *Find_Rule(const QString &Tag)
{
    const QString U = Upper(Tag);
    for (const TTag_Rule &Rule : Tag_Rules) {
        const QLatin1String Name(Rule.Tag);
        if (Rule.Prefix ? U.startsWith(Name) : U == Name)
            return &Rule;
    }
    return nullptr;
}

// The state of one rendering: the format the next run takes and the raise of the baseline, which
// the default format leaves alone.
class TRenderer {
public:
    // A blank font name gives Verdana and a size below 1 gives 12. Every style flag is set
    // explicitly, so the default never inherits from the document.
    TRenderer(QTextDocument *Document, const QString &FontName, int FontSize, Graphics::TColor Color) : Cursor(Document)
    {
        Default.setFontFamilies({QelUtil::Is_Blank(FontName) ? QStringLiteral("Verdana") : FontName});
        Default.setFontPointSize(FontSize < 1 ? 12 : FontSize);
        Default.setForeground(Graphics::fromTColor(Color));
        Default.setFontWeight(QFont::Normal);
        Default.setFontItalic(false);
        Default.setFontUnderline(false);
        Default.setFontStrikeOut(false);
        Current = Default;
    }

    // Line breaks become LF, each starting a new block. A raise becomes a percentage of the
    // current size: 3 points at 12 points gives a baseline offset of 25, and -3 gives -25.
    void Insert(const QString &Text)
    {
        QString T = Text;
        T.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        T.replace(u'\r', u'\n');
        QTextCharFormat Format = Current;
        if (Raise_Points != 0)
            Format.setBaselineOffset(Raise_Points * 100.0 / Current.fontPointSize());
        Cursor.insertText(T, Format);
    }

    // A block leaving a list also loses its indent, so it lines up with plain text.
    void Apply_Default()
    {
        Current = Default;
        if (QTextList *List = Cursor.currentList()) {
            List->remove(Cursor.block());
            QTextBlockFormat Format = Cursor.blockFormat();
            Format.setIndent(0);
            Cursor.setBlockFormat(Format);
        }
    }

    // The new block gets an empty block format, so it is not part of the list the last block may
    // be in.
    void Line_Break() { Cursor.insertBlock(QTextBlockFormat(), Current); }

    void Clear_Style()
    {
        Current.setFontWeight(QFont::Normal);
        Current.setFontItalic(false);
        Current.setFontUnderline(false);
        Current.setFontStrikeOut(false);
    }

    // A tag without a rule is shown as literal text, followed by the default format.
    void Tag(const QString &Tag)
    {
        const TTag_Rule *Rule = Find_Rule(Tag);
        if (!Rule) {
            Insert(Tag);
            Apply_Default();
            return;
        }
        switch (Rule->Action) {
        case TTag_Action::Heading:
            Line_Break();
            Current.setFontWeight(QFont::Bold);
            Current.setFontPointSize(Rule->Value);
            break;
        case TTag_Action::Block_End:
            Line_Break();
            Apply_Default();
            break;
        case TTag_Action::Paragraph_End:
            Line_Break();
            Apply_Default();
            break;
        case TTag_Action::Item_Start:
        case TTag_Action::Default:
            Apply_Default();
            break;
        case TTag_Action::Item_End:
            // Apply_Default has just taken the block out of any list, so the item's block becomes
            // a new disc list before the break starts the next line.
            Apply_Default();
            if (!Cursor.currentList())
                Cursor.createList(QTextListFormat::ListDisc);
            Line_Break();
            break;
        case TTag_Action::Nothing:
            break;
        case TTag_Action::Link:
            Current.setForeground(Graphics::fromTColor(0xFF0000));
            Current.setFontUnderline(true);
            break;
        case TTag_Action::Bold:
            Current.setFontWeight(QFont::Bold);
            break;
        case TTag_Action::Italic:
            Current.setFontItalic(true);
            break;
        case TTag_Action::Clear_Style:
            Clear_Style();
            break;
        case TTag_Action::Clear_Style_Default:
            Clear_Style();
            Apply_Default();
            break;
        case TTag_Action::Underline:
            Current.setFontUnderline(true);
            break;
        case TTag_Action::Strike:
            Current.setFontStrikeOut(true);
            break;
        case TTag_Action::Code:
            Current.setFontFamilies({QStringLiteral("Courier New")});
            Current.setFontPointSize(11);
            break;
        case TTag_Action::Size:
            Current.setFontPointSize(Rule->Value);
            break;
        case TTag_Action::Raise:
            Raise_Points = Rule->Value;
            break;
        }
    }

    // Blank text runs are skipped. Each shown run is followed by the default format, so a style
    // lasts for one run only: in "<b>x<i>y</i></b>", "y" is italic but not bold.
    void Element(const THTML_Element &E)
    {
        if (!E.IsText) {
            Tag(E.Text);
            return;
        }
        if (QelUtil::Is_Blank(E.Text))
            return;
        Insert(E.Text);
        Apply_Default();
    }

    QTextCursor Cursor;
    QTextCharFormat Default;
    QTextCharFormat Current;
    // Counted in points. Neither Apply_Default nor Clear_Style resets it; only </SUB>, </SUP> or
    // </SPAN> set it back to 0.
    int Raise_Points = 0;
};

bool Has_Tag(const THTML_Element_List &List)
{
    return std::any_of(List.cbegin(), List.cend(), [](const THTML_Element &E) { return !E.IsText; });
}

}  // namespace

// Only the first marking accelerator is underlined; after it every character is copied as it is. A
// doubled accelerator shows once, and one before a space or a quote is shown as itself. With '&',
// "Save && &Quit" gives the runs "Save & ", "<u>", "Q", "</u>", "uit". An empty text gives no
// runs.
THTML_Element_List Accelerator_Runs(const QString &Text, QChar Accelerator)
{
    THTML_Element_List Runs;
    if (Accelerator.isNull() || !Text.contains(Accelerator)) {
        if (!Text.isEmpty())
            Runs.append({Text, true});
        return Runs;
    }
    QString Run;
    bool Marked = false;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar C = Text[i];
        if (C != Accelerator || Marked) {
            Run += C;
            continue;
        }
        if (i + 1 == Text.size())
            break;  // a last accelerator marks nothing and is not shown
        const QChar Next = Text[i + 1];
        if (Next == Accelerator) {
            Run += C;
            ++i;
            continue;
        }
        if (Next == u' ' || Next == u'\'' || Next == u'"') {
            Run += C;
            continue;
        }
        if (!Run.isEmpty())
            Runs.append({Run, true});
        Run.clear();
        Runs.append({QStringLiteral("<u>"), false});
        Runs.append({QString(Next), true});
        Runs.append({QStringLiteral("</u>"), false});
        Marked = true;
        ++i;
    }
    if (!Run.isEmpty())
        Runs.append({Run, true});
    return Runs;
}

// The rich edit is emptied first. The text is unescaped and then split into tags and text, with
// the plain text kept aside. Begin_Update and End_Update enclose all the inserting.
void Render_Html(const QString &Text, TZelRichEdit *RichEdit, const QString &FontName, int FontSize,
                 Graphics::TColor Color, QChar Accelerator)
{
    RichEdit->clear();
    THTML_Element_List List;
    const QString Plain = Split_Html(List, QelUtil::Unescape_Text(Text), true);
    RichEdit->Begin_Update();
    TRenderer R(RichEdit->document(), FontName, FontSize, Color);
    // One edit block: the document is laid out once, not after every run.
    R.Cursor.beginEditBlock();
    if (!Has_Tag(List)) {
        // The runs are made here, not by splitting again, so decoded angle brackets stay text.
        List = Accelerator_Runs(Plain, Accelerator);
        // Without tags it is one run at most, without the accelerators it dropped.
        if (!Has_Tag(List))
            R.Insert(List.isEmpty() ? QString() : List.first().Text);
        else
            for (const THTML_Element &E : List)
                R.Element(E);
    } else {
        for (const THTML_Element &E : List)
            R.Element(E);
    }
    R.Cursor.endEditBlock();
    RichEdit->End_Update();
}

// An empty text is returned unchanged. Unparagraphed lines each end in CRLF, the last one
// included: "a\nb" gives "a\r\nb\r\n".
QString Pretty_Pane_Text(const QString &Text, bool Paragraphed)
{
    if (Text.isEmpty())
        return Text;
    QString T = Text;
    T.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    T.replace(u'\r', u'\n');
    const QStringList Lines = T.split(u'\n');
    if (Paragraphed)
        return Join_Text_Lines(Lines);
    QString R;
    for (const QString &L : Lines)
        R += L + QLatin1String("\r\n");
    return R;
}

// The resource type and URL are ignored, so every resource the text names gets the same empty
// bytes.
QVariant TPretty_Pane::loadResource(int, const QUrl &)
{
    // A valid empty answer: an invalid one would let the document read file and resource URLs itself.
    return QVariant(QByteArray());
}
