// Entity table and decoding, and splitting tagged texts into tag and text runs.
#include "catalog/html_text.h"

#include <gtest/gtest.h>

namespace {

// Elements written as one string: text runs as they are, tags in brackets "[...]", separated by "|".
QString Shape(const THTML_Element_List &List)
{
    QStringList parts;
    for (const THTML_Element &e : List)
        parts << (e.IsText ? e.Text : u'[' + e.Text + u']');
    // An empty list joins to an empty string, which is what the empty-text case expects.
    return parts.join(u'|');
}

// Rows are looked up by index, so this fixes the table's order as well as its contents. Rows 7, 85
// and 86 have an empty named form and are reached only through their numeric references.
TEST(HtmlEntities, TableRowsFollowTheirFixedOrder)
{
    const THtml_Entity_Table &t = Html_Entities();
    struct Row {
        int Index;
        const char *Named;
        const char *Numeric;
        QString Character;
    };
    const Row rows[] = {
        {0, "&ndash;", "&#8211;", QString(QChar(0x2013))},
        {4, "&quot;", "&#34;", "\""},
        {7, "", "&#39;", "'"},
        {12, "&nbsp;", "&#160;", QString(2, QChar(0xA0))},
        {13, "&amp;", "&#38;", "&"},
        {17, "&gt;", "&#62;", ">"},
        {18, "&lt;", "&#60;", "<"},
        {27, "&trade;", "&#153;", QString(QChar(0x2122))},
        {42, "&AElig;", "&#198;", QString(QChar(0xC6))},
        {84, "&yuml;", "&#255;", QString(QChar(0xFF))},
        {85, "", "&#180;", QString(QChar(0xB4))},
        {86, "", "&#96;", "`"},
        {87, "&hellip;", "&#8230;", "..."},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.Index);
        EXPECT_EQ(t[r.Index].Named, QString::fromLatin1(r.Named));
        EXPECT_EQ(t[r.Index].Numeric, QString::fromLatin1(r.Numeric));
        EXPECT_EQ(t[r.Index].Character, r.Character);
    }
    // Every numeric form is "&#" + digits + ";" and every named form is unique.
    QStringList named;
    for (const THtml_Entity &e : t) {
        EXPECT_TRUE(e.Numeric.startsWith("&#") && e.Numeric.endsWith(';')) << e.Numeric.toStdString();
        // Rows without a named form are skipped here, so the count checked below covers only rows
        // that have one.
        if (!e.Named.isEmpty()) {
            EXPECT_FALSE(named.contains(e.Named)) << e.Named.toStdString();
            named << e.Named;
        }
    }
    EXPECT_EQ(named.size(), 85);
}

TEST(HtmlEntities, DecodingRunsRowByRow)
{
    struct Case {
        const char *Name;
        QString In;
        QString Out;
    };
    // Decoding applies one table row at a time across the whole text, so order matters. "&amp;lt;"
    // becomes "&lt;" at row 13, and row 18 then turns it into "<". "&amp;quot;" stays "&quot;"
    // because row 4 ran before that ampersand appeared.
    const Case cases[] = {
        {"a decoded ampersand completes a later row", "&amp;lt;", "<"},
        {"an earlier row is not seen again", "&amp;quot;", "&quot;"},
        {"names are case-sensitive", "&AMP;", "&AMP;"},
        {"hexadecimal references stay", "&#x26;", "&#x26;"},
        {"zero-padded references stay", "&#060;", "&#060;"},
        {"unknown names stay", "&bogus; &apos;", "&bogus; &apos;"},
        {"no-break space is two characters", "a&nbsp;b", "a" + QString(2, QChar(0xA0)) + "b"},
        {"ellipsis is three full stops", "wait&hellip;", "wait..."},
        {"the old trade mark code", "&#153; &trade;", QString(QChar(0x2122)) + " " + QChar(0x2122)},
        {"numeric and named forms together", "&#60;b&#62; &eacute;&#233;", "<b> " + QString(2, QChar(0xE9))},
        {"apostrophe and accents have only numbers", "&#39;&#180;&#96;", QString("'") + QChar(0xB4) + "`"},
        {"plain text is untouched", "no entities here", "no entities here"},
        {"empty text", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Decode_Html_Entities(c.In), c.Out);
    }
}

// Split_Html fills the list with tag and text runs and returns the text runs joined. Decoding,
// when asked for, touches only text runs, so "&lt;b&gt;" ends up as a single text run "<b>" and an
// entity inside a tag is kept as written.
TEST(HtmlSplit, TagsAndTextRuns)
{
    struct Case {
        const char *Name;
        QString In;
        bool Decode;
        QString Elements;
        QString Plain;
    };
    // A lone ">" counts as a tag, so "a > b" keeps both blanks around it and gives "a  b". An
    // unclosed "<" runs on to the next ">", and a NUL ends the input.
    const Case cases[] = {
        {"text around tags", "a<b>c</b>d", false, "a|[<b>]|c|[</b>]|d", "acd"},
        {"no empty run between tags", "<b><i>x", false, "[<b>]|[<i>]|x", "x"},
        {"unclosed tag ends the list", "x<y", false, "x|[<y]", "x"},
        {"lone > keeps the text order", "a>b", false, "a|[>]|b", "ab"},
        {"lone > between words", "a > b", false, "a |[>]| b", "a  b"},
        {"empty tag", "<>", false, "[<>]", ""},
        {"unclosed < joins the next tag", "<a<b>", false, "[<a<b>]", ""},
        {"decoding happens after splitting", "&lt;b&gt;", true, "<b>", "<b>"},
        {"tags are never decoded", "<a title=&quot;x&quot;>y&amp;z", true, "[<a title=&quot;x&quot;>]|y&z", "y&z"},
        {"without decoding entities stay", "<i>&amp;</i>", false, "[<i>]|&amp;|[</i>]", "&amp;"},
        {"white space is a run", "  ", false, "  ", "  "},
        {"empty text", "", false, "", ""},
        {"text after NUL is ignored", QString("a<b>c") + QChar(0) + "d<i>e", false, "a|[<b>]|c", "ac"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        THTML_Element_List list;
        EXPECT_EQ(Split_Html(list, c.In, c.Decode), c.Plain);
        EXPECT_EQ(Shape(list), c.Elements);
    }
}

// A second call appends to the list instead of clearing it. Its text runs stay separate from the
// first call's, so "x" and "y" do not merge into one run.
TEST(HtmlSplit, AppendsToTheGivenList)
{
    THTML_Element_List list;
    Split_Html(list, "<b>x", false);
    Split_Html(list, "y</b>", false);
    EXPECT_EQ(Shape(list), "[<b>]|x|y|[</b>]");
}

}  // namespace
