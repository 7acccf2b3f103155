// The editors' wrapping layout laid out again only where a change falls: after typing, joining and
// splitting paragraphs, every paragraph stands where a layout of the whole text puts it, and runs
// kept whole still never end a line.
#include "controls/token_wrap_layout.h"

#include "foundation/termination_watch.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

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
