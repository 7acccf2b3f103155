// Segment join, split and move: texts stay escaped exactly once, positions are display positions.
#include "catalog/entry_builder.h"
#include "catalog/message_text.h"
#include "catalog/segments.h"

#include <gtest/gtest.h>

using namespace EntryBuilder;

namespace {

// The msgid as stored, escapes included, so the expected strings below are written with their
// backslashes.
QString Id(const TPoList &List, qint64 Index) { return Message_Text(List.Entry(Index).Msgid); }

// Header plus entries whose msgids are the given stored texts, and a last entry "Last".
void Make(TPoList &List, const QStringList &Ids)
{
    // Entry 0 is the header, the given texts take entries 1 to n, and "Last" is entry n+1. So the
    // last given text always has a following entry to give text to or take text from.
    Fill(List, {});
    for (const QString &Text : Ids)
        List.Append_Raw(Entry(Text));
    List.Append_Raw(Entry("Last"));
}

}  // namespace

TEST(Segments, JoinAppendsOrPrependsTexts)
{
    struct TCase {
        const char *Name;
        TPoEntry A, B;
        bool Append;
        const char *Msgid, *Msgstr;
    } Cases[] = {
        {"append", Entry("First.", "Premier."), Entry("Second.", "Second."), true, "First. Second.",
         "Premier. Second."},
        {"B goes first", Entry("First.", "Premier."), Entry("Second.", "Deux."), false, "Second. First.",
         "Deux. Premier."},
        {"empty translations stay empty", Entry("a"), Entry("b"), true, "a b", ""},
        {"empty translations, B first", Entry("a"), Entry("b"), false, "b a", ""},
        {"escapes are not doubled", Entry("Say \\\"hi\\\""), Entry("C:\\\\temp\\tnow"), true,
         "Say \\\"hi\\\" C:\\\\temp\\tnow", ""},
    };
    // Not const: Join_Entries changes both A and B in each case.
    for (TCase &C : Cases) {
        // A's texts gain B's with one blank between them. B's msgid and msgstr are then set to the
        // empty quoted string. Stored escapes are copied as they are.
        EXPECT_TRUE(Join_Entries(C.A, C.B, C.Append));
        EXPECT_EQ(Message_Text(C.A.Msgid).toStdString(), C.Msgid) << C.Name;
        // An empty translation is the empty quoted string, never a blank.
        EXPECT_EQ(C.A.Msgstr.Value.toStdString(), '"' + std::string(C.Msgstr) + '"') << C.Name;
        EXPECT_EQ(C.B.Msgid.Value, QStringLiteral("\"\"")) << C.Name;
        EXPECT_EQ(C.B.Msgstr.Value, QStringLiteral("\"\"")) << C.Name;
    }
    // B's continuation lines are left to the caller, who deletes B.
    TPoEntry A = Entry("a"), B = Entry("");
    // The text of B is only in its continuation lines. The join still reads them: "a" plus a blank
    // plus "line one " plus "line two" gives "a line one line two", with no blank added between
    // lines.
    B.Msgid.Lines = {"\"line one \"", "\"line two\""};
    Join_Entries(A, B, true);
    EXPECT_EQ(Message_Text(A.Msgid), QStringLiteral("a line one line two"));
    EXPECT_EQ(B.Msgid.Lines.size(), 2);
}

TEST(Segments, JoinedLongTextIsWrapped)
{
    // 50 + 1 + 50 gives 101 characters, long enough for the joined msgid to fill Msgid.Lines. The
    // text itself is unchanged by the wrapping.
    TPoEntry A = Entry(QString(50, u'a')), B = Entry(QString(50, u'b'));
    Join_Entries(A, B, true);
    EXPECT_FALSE(A.Msgid.Lines.isEmpty());
    EXPECT_EQ(Message_Text(A.Msgid), QString(50, u'a') + u' ' + QString(50, u'b'));
}

TEST(Segments, DisplayPositionsMapToStoredPositionsOutsideEscapes)
{
    // Stored "Say \"hi\" now" shows as: Say "hi" now
    const QString Quoted = QStringLiteral("Say \\\"hi\\\" now");
    // Stored "line\nnext" shows as: line\n CR LF next
    const QString Newline = QStringLiteral("line\\nnext");
    // Quoted is stored as 14 characters and shown as 12. Display 5 is the "h" after the shown
    // quote, which is stored at 6 behind the backslash. Display 8, the blank after "hi", is stored
    // at 10. Display 12 and anything beyond it map to the stored end, 14.
    struct TCase {
        QString Stored;
        qint64 Display;
        qsizetype Expected;
    } Cases[] = {
        {Quoted, 0, 0},   {Quoted, 4, 4},
        {Quoted, 5, 6},   {Quoted, 8, 10},
        {Quoted, 12, 14}, {Quoted, 40, 14},
        {Newline, 4, 4},  {Newline, 5, 6},                    // inside the escape: after it
        {Newline, 7, 6},  {Newline, 8, 6},                    // inside and after the shown line break
        {Newline, 9, 7},  {QStringLiteral("a\\\\nb"), 3, 3},  // an escaped backslash before n is no \n escape
    };
    for (const TCase &C : Cases)
        EXPECT_EQ(Stored_Position(C.Stored, C.Display), C.Expected) << C.Stored.toStdString() << " @" << C.Display;
}

// Display 8 falls just after the closing quote of "hi", so the stored text is cut before " now".
// Display 12 is the end, which leaves the tail empty.
TEST(Segments, SplitEntryCutsTheSourceAtTheCaret)
{
    struct TCase {
        qint64 Position;
        const char *Head, *Tail;
    } Cases[] = {{0, "", "Say \\\"hi\\\" now"}, {8, "Say \\\"hi\\\"", " now"}, {12, "Say \\\"hi\\\" now", ""}};
    for (const TCase &C : Cases) {
        TPoList List;
        Make(List, {"Say \\\"hi\\\" now"});
        List.Entry(1).Msgstr = Quoted("kept");
        List.Split_Entry(1, C.Position);
        // Header, head, tail and "Last": the split inserts exactly one entry.
        ASSERT_EQ(List.Count(), 4);
        EXPECT_EQ(Id(List, 1), QString::fromUtf8(C.Head)) << C.Position;
        EXPECT_EQ(Id(List, 2), QString::fromUtf8(C.Tail)) << C.Position;
        // Even when the head's text is empty (position 0), its stored msgid is not an empty
        // string.
        EXPECT_EQ(List.Entry(1).Msgid.Value.isEmpty(), false);
        // The translation stays with the head, and the new tail entry starts untranslated.
        EXPECT_EQ(List.Entry(2).Msgstr.Value, QStringLiteral("\"\""));
        EXPECT_EQ(MsgStr_Text(List.Entry(1)), QStringLiteral("kept"));
        // Every entry after the inserted one is renumbered, so Index matches its place in the
        // list.
        for (qint64 i = 0; i < List.Count(); ++i)
            EXPECT_EQ(List.Entry(i).Index, i);
    }
}

TEST(Segments, MoveTextIsRefusedAtTheEnds)
{
    TPoList List;
    Make(List, {"one", "two", "three"});  // entries 1..3, then "Last" at 4
    // A Forward value of 2 is refused like a bad index. Index 0 is the header, which gives no
    // text.
    const std::tuple<qint64, qint64, bool> Cases[] = {
        {1, 0, false},  // entry 1 never gives text backward: the header would receive it
        {3, 1, false},  // the last entry never receives a forward move
        {0, 1, false}, {2, 2, false}, {2, 1, true}, {2, 0, true}};
    for (const auto &[Index, Forward, Allowed] : Cases) {
        // A fresh list per case, so an allowed move cannot affect later cases, while List stays
        // the unchanged reference.
        TPoList Copy;
        Make(Copy, {"one", "two", "three"});
        EXPECT_EQ(Copy.Move_Text(Index, 1, Forward), Allowed) << Index << "/" << Forward;
        // Only refused moves are checked to leave every msgid as it was.
        if (Allowed)
            continue;
        for (qint64 i = 1; i < Copy.Count(); ++i)
            EXPECT_EQ(Id(Copy, i), Id(List, i)) << Index << "/" << Forward;
    }
}

TEST(Segments, MoveTextJoinsWithOneBlank)
{
    struct TCase {
        const char *Name;
        QStringList Ids;
        qint64 Index, Position, Forward;
        QStringList Expected;
    } Cases[] = {
        {"forward", {"First part second", "Next", "x"}, 1, 10, 1, {"First part", " second Next", "x"}},
        {"forward, moved part ends with a blank", {"abc def ", "Next", "x"}, 1, 4, 1, {"abc ", "def Next", "x"}},
        {"backward", {"Prev", "Hello world", "x"}, 2, 6, 0, {"Prev Hello ", "world", "x"}},
        {"backward, nothing moved", {"Prev", "Hello", "x"}, 2, 0, 0, {"Prev", "Hello", "x"}},
        {"escaped quote moves whole",
         {"Say \\\"hi\\\" now", "Next", "x"},
         1,
         4,
         1,
         {"Say ", "\\\"hi\\\" now Next", "x"}},
    };
    for (const TCase &C : Cases) {
        TPoList List;
        Make(List, C.Ids);
        EXPECT_TRUE(List.Move_Text(C.Index, C.Position, C.Forward)) << C.Name;
        QStringList Ids;
        // Collects entries 1 to n only, leaving out the header and "Last".
        for (qint64 i = 1; i < List.Count() - 1; ++i)
            Ids += Id(List, i);
        EXPECT_EQ(Ids.join(u'|').toStdString(), C.Expected.join(u'|').toStdString()) << C.Name;
    }
}
