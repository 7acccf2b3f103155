// Rendering tagged messages into a pane: which text shows, in which format, and that nothing the
// message names (images, style sheets, links) is ever requested.
#include "controls/zel_rich_edit.h"
#include "dialogs/html_render.h"

#include "common/test_support.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// One run of equal format, as "text" plus format letters: b bold, i italic, u underline,
// s strike, L link blue, ^ raised, v lowered, and the point size when it is not 12.
QStringList Runs(const QTextDocument &Doc)
{
    // Each fragment of a block is a maximal run of one character format, so every change of format
    // starts a new entry; block boundaries are not recorded here and line breaks show only in the
    // plain text.
    QStringList Out;
    for (QTextBlock B = Doc.begin(); B != Doc.end(); B = B.next()) {
        for (auto It = B.begin(); !It.atEnd(); ++It) {
            const QTextFragment F = It.fragment();
            const QTextCharFormat C = F.charFormat();
            QString Marks;
            // Any weight from bold upwards counts as bold.
            if (C.fontWeight() >= QFont::Bold)
                Marks += u'b';
            if (C.fontItalic())
                Marks += u'i';
            if (C.fontUnderline())
                Marks += u'u';
            if (C.fontStrikeOut())
                Marks += u's';
            // Only this exact blue marks a link; the default or any other foreground colour adds
            // no mark.
            if (C.foreground().color() == QColor(0, 0, 255))
                Marks += u'L';
            if (C.baselineOffset() > 0)
                Marks += u'^';
            if (C.baselineOffset() < 0)
                Marks += u'v';
            // Twelve points is taken as the pane's default and left out, so "Title/b18" reads as
            // an H2 title at 18 points and "f()/11" as code at 11.
            if (C.fontPointSize() != 12)
                Marks += QString::number(C.fontPointSize());
            // Marks are appended in a fixed order (b, i, u, s, L, ^, v, size), so the expected
            // strings in the cases must list them in that order, for example "x/bi" and never
            // "x/ib".
            Out << F.text() + (Marks.isEmpty() ? QString() : u'/' + Marks);
        }
    }
    return Out;
}

// One row of the rendering table: Fault names the case and is printed when it fails. A default,
// empty Accelerator means no accelerator scanning.
struct Render_Case {
    const char *Fault;
    const char *Text;
    QChar Accelerator;
    const char *Plain;     // the pane's plain text
    QStringList Expected;  // its runs
};

}  // namespace

TEST(Render_Html, tags_entities_escapes_and_the_accelerator_become_formatting)
{
    const QChar Amp(u'&');
    // The Plain column gives the pane's whole text, including line breaks from br, headings and
    // escapes. The Expected column lists the formatted runs, where blank text between tags never
    // shows up.
    const Render_Case Cases[] = {
        {"a style ends after its run", "<b>Bold</b> normal", {}, "Bold normal", {"Bold/b", " normal"}},
        {"blank runs between tags are skipped", "<b>a</b> <i>b</i>", {}, "ab", {"a/b", "b/i"}},
        {"nested styles add up, then return to the default", "<b><i>x</i></b>y", {}, "xy", {"x/bi", "y"}},
        {"tags are matched in any letter case", "<H2>Title</H2>", {}, "\nTitle\n", {"Title/b18"}},
        {"every form of br breaks the line", "a<br/>b<BR>c<br clear=all>d", {}, "a\nb\nc\nd", {"a", "b", "c", "d"}},
        {"a link is blue and underlined", "<a href=x>link</a>", {}, "link", {"link/uL"}},
        {"an unknown closing tag shows as text", "<abbr>x</abbr>", {}, "x</abbr>", {"x/uL", "</abbr>"}},
        {"an unknown tag shows as text", "<foo>x", {}, "<foo>x", {"<foo>x"}},
        {"decoded angle brackets are text, not tags", "x &lt;y&gt;", {}, "x <y>", {"x <y>"}},
        {"escapes become line breaks", "Line\\nNext", {}, "Line\nNext", {"Line", "Next"}},
        {"the accelerator underlines the next letter", "&File", Amp, "File", {"F/u", "ile"}},
        {"a last accelerator underlines nothing", "Save&", Amp, "Save", {"Save"}},
        {"a doubled accelerator is the character", "Fish && &Chips", Amp, "Fish & Chips", {"Fish & ", "C/u", "hips"}},
        {"an accelerator before a blank stays", "a & b", Amp, "a & b", {"a & b"}},
        {"a doubled accelerator alone shows once", "R&&D", Amp, "R&D", {"R&D"}},
        {"the accelerator never turns decoded brackets into tags",
         "&File &lt;b&gt;",
         Amp,
         "File <b>",
         {"F/u", "ile <b>"}},
        {"a text with tags is not scanned for the accelerator", "<b>&File</b>", Amp, "&File", {"&File/b"}},
        {"sub lowers only until its end tag", "<sub>2</sub>x", {}, "2x", {"2/v", "x"}},
        {"sup stays raised without its end tag", "<sup>2<b>x</b>", {}, "2x", {"2/^", "x/b^"}},
        {"code switches to a fixed font at 11 points", "<code>f()</code>", {}, "f()", {"f()/11"}},
        {"an empty text gives an empty pane", "", {}, "", {}},
    };
    // A fresh pane for each case, so no text or format is carried over from the case before.
    for (const Render_Case &C : Cases) {
        TZelRichEdit Pane;
        // An empty font name, a size of 0 and colour 0 must leave the default 12-point format,
        // since no run in the table carries a size mark except where a tag sets one.
        Render_Html(QString::fromUtf8(C.Text), &Pane, QString(), 0, 0, C.Accelerator);
        EXPECT_EQ(Pane.document()->toPlainText(), QString::fromUtf8(C.Plain)) << C.Fault;
        EXPECT_EQ(Runs(*Pane.document()), C.Expected) << C.Fault;
    }
}

TEST(Render_Html, list_items_get_bullets_and_the_default_font_is_applied)
{
    TZelRichEdit Pane;
    // The blank name and the negative size fall back to Verdana at 12 points. The colour is read
    // with red in the low byte, so 0x0000FF comes out as QColor(255, 0, 0).
    Render_Html(QStringLiteral("<ul><li>One</li><li>Two</li></ul>"), &Pane, QStringLiteral("  "), -3, 0x0000FF, {});
    QTextBlock B = Pane.document()->begin();
    EXPECT_EQ(B.text(), QStringLiteral("One"));
    EXPECT_TRUE(B.textList());
    B = B.next();
    EXPECT_EQ(B.text(), QStringLiteral("Two"));
    EXPECT_TRUE(B.textList());
    // The list ends with its last item; the line that follows it belongs to no list.
    EXPECT_FALSE(B.next().textList());  // the line after the last item
    const QTextCharFormat F = Pane.document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(F.fontFamilies().toStringList(), QStringList{QStringLiteral("Verdana")});
    EXPECT_EQ(F.fontPointSize(), 12);
    EXPECT_EQ(F.foreground().color(), QColor(255, 0, 0));

    // A second render on the same pane replaces its content, and a real name and a positive size
    // are used as given.
    Render_Html(QStringLiteral("x"), &Pane, QStringLiteral("Courier New"), 9, 0, {});
    const QTextCharFormat G = Pane.document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(G.fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    EXPECT_EQ(G.fontPointSize(), 9);
}

TEST(Render_Html, a_message_naming_files_and_addresses_requests_nothing)
{
    QList<QUrl> Requests;
    // The recorder logs every URL that reaches loadResource and answers with empty bytes, so the
    // test can see whether anything was asked for.
    struct TRecording_Pane : TZelRichEdit {
        QList<QUrl> *Log = nullptr;
        QVariant loadResource(int, const QUrl &Url) override
        {
            *Log << Url;
            return QVariant(QByteArray());
        }
    } Pane;
    Pane.Log = &Requests;
    const QString Text =
        QStringLiteral("<img src=\"file:///etc/passwd\"><link rel=stylesheet href=\"http://example.com/s.css\">"
                       "<style>@import url(file:///etc/hosts);</style><a href=\"http://example.com/\">x</a>"
                       "<img src=\"qrc:/icon.png\"><object data=\"http://example.com/o\"></object>");
    Render_Html(Text, &Pane, QString(), 0, 0, {});
    // Showing and grabbing the pane forces layout and painting, the point at which images and
    // style sheets would be fetched.
    Pane.resize(400, 300);
    Pane.show();
    Pane.grab();
    EXPECT_TRUE(Requests.isEmpty());
    // The recorder hears a request when there is one.
    Pane.document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///x.png")));
    EXPECT_EQ(Requests.size(), 1);
    // The unknown tags are shown as literal text, not interpreted.
    EXPECT_TRUE(Pane.document()->toPlainText().startsWith(QStringLiteral("<img src=\"file:///etc/passwd\">")));
    for (QTextBlock B = Pane.document()->begin(); B != Pane.document()->end(); B = B.next())
        for (auto It = B.begin(); !It.atEnd(); ++It) {
            // Not even the href gave an anchor: a link is only blue, underlined text, so nothing
            // in the pane can be followed.
            EXPECT_FALSE(It.fragment().charFormat().isImageFormat());
            EXPECT_FALSE(It.fragment().charFormat().isAnchor());
        }

    // The panes refuse on their own: an answer is given without reading the file.
    QTemporaryDir Dir;
    const QString Secret = Dir.filePath(QStringLiteral("secret.png"));
    TestSupport::Write_Bytes(Secret, "secret");
    // This pane answers a resource request for a file that exists and holds bytes with an empty
    // result.
    TPretty_Pane Guarded;
    EXPECT_TRUE(Guarded.document()
                    ->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(Secret))
                    .toByteArray()
                    .isEmpty());
}

TEST(Pretty_Pane_Text, lines_are_kept_or_joined_into_paragraphs)
{
    // Unjoined lines are kept as they are and end with a CRLF, while an empty text stays empty.
    EXPECT_EQ(Pretty_Pane_Text(QStringLiteral("a\r\nb"), false), QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(Pretty_Pane_Text(QString(), false), QString());
    // Joined into paragraphs, a text does not end with a blank line.
    EXPECT_FALSE(Pretty_Pane_Text(QStringLiteral("short\r\nline"), true).endsWith(QStringLiteral("\r\n\r\n")));
}
