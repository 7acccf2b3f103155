// The editors' wrapping layout laid out again only where a change falls: after typing, joining and
// splitting paragraphs, every paragraph stands where a layout of the whole text puts it, and runs
// kept whole still never end a line.
#include "controls/token_wrap_layout.h"

#include "foundation/termination_watch.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace {

// Runs of "%(...)s" kept whole.
QList<std::pair<int, int>> Tokens(const QString &Text)
{
    QList<std::pair<int, int>> Runs;
    for (qsizetype At = Text.indexOf(QLatin1String("%(")); At >= 0; At = Text.indexOf(QLatin1String("%("), At + 1)) {
        const qsizetype End = Text.indexOf(QLatin1String(")s"), At);
        if (End >= 0)
            Runs.append({int(At), int(End + 2 - At)});
    }
    return Runs;
}

// Format tokens as the message editor keeps them whole: printf forms, brace fields and escapes.
QList<std::pair<int, int>> Format_Runs(const QString &Text)
{
    static const QRegularExpression Token(QStringLiteral("%\\([^)\\s]*\\)s|%s|%%|\\{[^{}\\s]*\\}|\\\\."));
    QList<std::pair<int, int>> Runs;
    for (auto It = Token.globalMatch(Text); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        Runs.append({int(M.capturedStart()), int(M.capturedLength())});
    }
    return Runs;
}

struct TShown_Editor {
    QTextEdit Edit;
    explicit TShown_Editor(const QString &Text)
    {
        Edit.resize(320, 240);
        TToken_Wrap_Layout::Install(&Edit, Tokens);
        Edit.setPlainText(Text);
        Edit.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Edit));
    }
    // Each paragraph's place and the text of each of its lines.
    QStringList Places() const
    {
        QStringList Result;
        for (QTextBlock B = Edit.document()->begin(); B.isValid(); B = B.next()) {
            const QTextLayout *L = B.layout();
            QString Place = QString::number(L->position().y()) + u':';
            for (int I = 0; I < L->lineCount(); ++I)
                Place += u'[' + B.text().mid(L->lineAt(I).textStart(), L->lineAt(I).textLength()) + u']';
            Result.append(Place);
        }
        return Result;
    }
};

}  // namespace

TEST(Token_Wrap_Layout, typing_lays_out_again_only_where_it_falls_and_matches_a_whole_layout)
{
    QString Text;
    for (int I = 0; I < 40; ++I)
        Text += QStringLiteral("Paragraph %1 names %(allowed_extensions)s%2.\n")
                    .arg(I)
                    .arg(QStringLiteral(" and wraps").repeated(I % 7));  // paragraphs of 1 to 4 lines
    TShown_Editor Typed(Text);
    QWindow *Window = Typed.Edit.windowHandle();
    QTextCursor Cursor(Typed.Edit.document());
    const auto Key_At = [&](int Position, Qt::Key Key, const QString &Letters = {}) {
        Cursor.setPosition(Position);
        Typed.Edit.setTextCursor(Cursor);
        if (Letters.isEmpty())
            QTest::keyClick(Window, Key);
        else
            for (const QChar C : Letters)
                QTest::keyClick(Window, C.toLatin1());
    };
    const int Third = Typed.Edit.document()->findBlockByNumber(3).position();
    Key_At(Third + 5, Qt::Key_unknown, QStringLiteral("longer words pushing the token on "));
    Key_At(Third + 20, Qt::Key_Return);  // a paragraph split in two
    const int Tenth = Typed.Edit.document()->findBlockByNumber(10).position();
    Key_At(Tenth, Qt::Key_Backspace);  // two paragraphs joined
    Key_At(Typed.Edit.document()->characterCount() - 1, Qt::Key_unknown, QStringLiteral("end"));

    TShown_Editor Whole(Typed.Edit.toPlainText());
    EXPECT_EQ(Typed.Places().join(u'\n').toStdString(), Whole.Places().join(u'\n').toStdString());
    EXPECT_EQ(Typed.Edit.document()->documentLayout()->documentSize(),
              Whole.Edit.document()->documentLayout()->documentSize());
    for (const QString &Place : Typed.Places())
        EXPECT_FALSE(Place.contains(QLatin1String("%(allowed_")) && !Place.contains(QLatin1String("%(allowed_extensions)s")))
            << Place.toStdString();
}

// Asked to end (SIGTERM), the program lays out no more paragraphs: a text of many gives way at once.
// The next layout after that is a whole one, in the same places as a layout never cut short.
TEST(Token_Wrap_Layout, a_layout_gives_way_to_the_programs_end_and_the_next_is_whole)
{
    QString Text;
    for (int I = 0; I < 2000; ++I)
        Text += QStringLiteral("Line %1 of a long message with %(token)s\n").arg(I);
    TShown_Editor Cut(QString{});
    {
        const TTermination_Watch Watch;
        std::raise(SIGTERM);
        Cut.Edit.setPlainText(Text);
        int Laid_Out = 0;
        for (QTextBlock B = Cut.Edit.document()->begin(); B.isValid(); B = B.next())
            Laid_Out += B.layout()->lineCount() > 0;
        EXPECT_EQ(Laid_Out, 0);
    }
    Cut.Edit.resize(300, 240);
    TShown_Editor Whole(Text);
    Whole.Edit.resize(300, 240);
    QTRY_COMPARE(Cut.Places(), Whole.Places());
    EXPECT_EQ(Cut.Edit.document()->documentLayout()->documentSize(),
              Whole.Edit.document()->documentLayout()->documentSize());
}

// Every line but a paragraph's last ends outside every run, at a break the text allows there, and
// holds all that fits: what the text offers up to its next such break would not fit in the line.
// So the lines are those of the editor's own wrapping, except that a token is never cut, also where
// it follows a blank or another token; a row of escaped backslashes (the text breaks only inside
// each escape) fills its lines like any other text.
TEST(Token_Wrap_Layout, lines_end_outside_runs_and_hold_all_that_fits)
{
    struct TCase {
        const char *Text;
        const char *What;
    };
    const TCase Cases[] = {
        {"Open %s files in %(folder_name)s now? ", "words with printf tokens"},
        {"Dear {first-name} {last-name}, your {account-id} is due. ", "brace fields that hold a break"},
        {"Save to C:\\\\dir\\\\file and \\n go on. ", "escapes among words"},
        {"\\\\b", "escaped backslashes and nothing else"},
        {"100%%%% sure, 50%% off %%", "doubled percent signs"},
    };
    for (const TCase &Case : Cases) {
        const QString Text = QString::fromLatin1(Case.Text).repeated(4000 / int(qstrlen(Case.Text)) + 1);
        QTextEdit Edit;
        TToken_Wrap_Layout::Install(&Edit, Format_Runs);
        Edit.setPlainText(Text);
        const QList<std::pair<int, int>> Runs = Format_Runs(Text);
        const auto Inside_Run = [&Runs](int At) {
            return std::any_of(Runs.begin(), Runs.end(),
                               [At](const auto &R) { return At > R.first && At < R.first + R.second; });
        };
        QTextBoundaryFinder Breaks(QTextBoundaryFinder::Line, Text);
        const auto Allowed_Break = [&](int At) {
            Breaks.setPosition(At);
            return At == Text.size() || (Breaks.isAtBoundary() && !Inside_Run(At));
        };
        for (const int Width : {150, 260, 431}) {
            Edit.resize(Width, 300);
            Edit.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Edit));
            const QTextLayout *Layout = Edit.document()->begin().layout();
            ASSERT_GT(Layout->lineCount(), 3) << Case.What;
            const QFont Font = Edit.document()->defaultFont();
            for (int I = 0; I + 1 < Layout->lineCount(); ++I) {
                const QTextLine Line = Layout->lineAt(I);
                const int Start = Line.textStart(), End = Start + Line.textLength();
                const std::string Shown = Text.mid(Start, End - Start).toStdString();
                ASSERT_FALSE(Inside_Run(End)) << Case.What << ", width " << Width << ": line " << I << " [" << Shown
                                              << "] cuts a token";
                int Next = End + 1;
                while (!Allowed_Break(Next))
                    ++Next;
                QTextLayout More(Text.mid(Start, Next - Start), Font);
                More.beginLayout();
                QTextLine One = More.createLine();
                One.setNumColumns(Next - Start);
                More.endLayout();
                EXPECT_GT(One.naturalTextWidth(), Line.width() - 0.5)
                    << Case.What << ", width " << Width << ": line " << I << " [" << Shown << "] has room for ["
                    << Text.mid(End, Next - End).toStdString() << "]";
            }
        }
    }
}
