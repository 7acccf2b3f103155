// Statistics of a catalog: counts, percentages and the header facts they carry.
#include "catalog/po_list.h"

#include "catalog/message_text.h"
#include "entry_builder.h"
#include "common/test_support.h"
#include "foundation/languages.h"
#include "foundation/text_utils.h"

#include <gtest/gtest.h>

#include <functional>

using namespace EntryBuilder;

namespace {

// Builds an entry with Entry() and then calls Update_Lengths, so its kept lengths match its text;
// Plural below makes the same call again after its msgid is replaced.
TPoEntry Live(const QString &Id, const QString &Str, const QStringList &Flags = {})
{
    TPoEntry E = Entry(Id, Str, Flags);
    Update_Lengths(E);
    return E;
}

// Starts from a live entry with a non-empty default translation and only sets the obsolete mark;
// the "obsolete entries only" case shows such entries stay out of Total and the percentages.
TPoEntry Obsolete(const QString &Id, const QString &Str = "x")
{
    TPoEntry E = Live(Id, Str);
    E.Obsolete = true;
    return E;
}

// One table row: the entries given to Fill and the counts and percentages expected from
// Compute_Statistics, with Total, Translated, Untranslated, Fuzzy, Obsolete followed by the three
// percentages in declared order.
struct Stat_Case {
    const char *Name;
    std::initializer_list<TPoEntry> Entries;
    qint64 Total, Translated, Untranslated, Fuzzy, Obsolete;
    float Translated_Percent, Fuzzy_Percent, Untranslated_Percent;
};

TEST(Statistics, CountsAndPercentages)
{
    // Translated counts fuzzy entries, but Translated_Percent does not. In "mixed", 4 live
    // entries: a is translated (25), b is translated but fuzzy (25 fuzzy), c and d are empty (50
    // untranslated). A fuzzy entry without a translation counts in both Fuzzy and Untranslated, so
    // the second row's percentages add up to 125.
    const Stat_Case Cases[] = {
        {"all live entries fuzzy and translated",
         {Live("a", "1", {"fuzzy"}), Live("b", "2", {"fuzzy"}), Obsolete("c")},
         2,
         2,
         0,
         2,
         1,
         0,
         100,
         0},
        {"no translation, one fuzzy",
         {Live("a", "", {"fuzzy"}), Live("b", ""), Live("c", ""), Live("d", "")},
         4,
         0,
         4,
         1,
         0,
         0,
         25,
         100},
        {"obsolete entries only", {Obsolete("a"), Obsolete("b")}, 0, 0, 0, 0, 2, 0, 0, 0},
        {"mixed", {Live("a", "1"), Live("b", "2", {"fuzzy"}), Live("c", ""), Live("d", "")}, 4, 2, 2, 1, 0, 25, 25, 50},
    };
    // Each row gets a fresh list, so no figures carry over from the row before.
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPoList List;
        Fill(List, C.Entries);
        List.Compute_Statistics();
        const TPoStat &S = List.Stat;
        EXPECT_EQ(S.Total, C.Total);
        EXPECT_EQ(S.Translated, C.Translated);
        EXPECT_EQ(S.Untranslated, C.Untranslated);
        EXPECT_EQ(S.Fuzzy, C.Fuzzy);
        EXPECT_EQ(S.Obsolete, C.Obsolete);
        EXPECT_FLOAT_EQ(S.Translated_Percent, C.Translated_Percent);
        EXPECT_FLOAT_EQ(S.Fuzzy_Percent, C.Fuzzy_Percent);
        EXPECT_FLOAT_EQ(S.Untranslated_Percent, C.Untranslated_Percent);
    }
}

// One entry changed and restated gives the figures a whole count gives.
TEST(Statistics, AnEntryRestatedCountsAsAWholeCount)
{
    // Each change sets one flag directly on an entry that is already counted, without rebuilding
    // it.
    const struct {
        const char *Name;
        std::function<void(TPoEntry &)> Change;
    } Cases[] = {
        {"translated", [](TPoEntry &E) { E.Translated = true; }},
        {"untranslated", [](TPoEntry &E) { E.Translated = false; }},
        {"fuzzy cleared", [](TPoEntry &E) { E.Fuzzy = false; }},
        {"fuzzy set", [](TPoEntry &E) { E.Fuzzy = true; }},
        {"approved and rejected", [](TPoEntry &E) { E.Approved = E.Rejected = true; }},
        {"made obsolete", [](TPoEntry &E) { E.Obsolete = true; }},
    };
    for (const auto &C : Cases) {
        // Indexes are 1-based and cover the translated, the fuzzy and the untranslated entry; the
        // obsolete fourth entry is not changed.
        for (qint64 Index : {1, 2, 3}) {
            SCOPED_TRACE(std::string(C.Name) + " on entry " + std::to_string(Index));
            TPoList List;
            Fill(List, {Live("open", "ouvrir"), Live("close", "fermez", {"fuzzy"}), Live("quit", ""), Obsolete("old")});
            List.Compute_Statistics();
            // The share must be read before the change, because Restate_Entry gets the old share
            // together with the changed entry's index.
            const TPoList::TStat_Share Before = TPoList::Stat_Share(List.Entry(Index));
            C.Change(List.Entry(Index));
            List.Restate_Entry(Before, Index);
            // Copied by value, because the full recount on the next line overwrites List.Stat, and
            // S below refers to it.
            const TPoStat Restated = List.Stat;
            List.Compute_Statistics();
            const TPoStat &S = List.Stat;
            EXPECT_EQ(Restated.Total, S.Total);
            EXPECT_EQ(Restated.Translated, S.Translated);
            EXPECT_EQ(Restated.Untranslated, S.Untranslated);
            EXPECT_EQ(Restated.Fuzzy, S.Fuzzy);
            EXPECT_EQ(Restated.Approved, S.Approved);
            EXPECT_EQ(Restated.Rejected, S.Rejected);
            EXPECT_EQ(Restated.Source_Chars, S.Source_Chars);
            EXPECT_EQ(Restated.Translated_Source_Chars, S.Translated_Source_Chars);
            EXPECT_FLOAT_EQ(Restated.Translated_Percent, S.Translated_Percent);
            EXPECT_FLOAT_EQ(Restated.Fuzzy_Percent, S.Fuzzy_Percent);
            EXPECT_FLOAT_EQ(Restated.Untranslated_Percent, S.Untranslated_Percent);
        }
    }
}

TEST(Statistics, HeaderOnlyOrNoCatalogKeepsThePreviousFigures)
{
    // The static overload must accept a null catalog without failing.
    TPoList::Compute_Statistics(nullptr);
    TPoList List;
    // With no entries filled, Compute_Statistics leaves the figures set by hand as they are, Title
    // included.
    Fill(List, {});
    List.Stat.Total = 42;
    List.Stat.Title = "kept";
    List.Compute_Statistics();
    EXPECT_EQ(List.Stat.Total, 42);
    EXPECT_EQ(List.Stat.Title, "kept");
}

TEST(Statistics, OtherCountsLengthsWordsAndHeaderFacts)
{
    // An entry whose msgid is reset has no msgid at all, and is left out everywhere: Total is 3
    // and its fuzzy mark gives Fuzzy 0.
    TPoEntry No_Msgid = Live("ignored", "x");
    No_Msgid.Msgid = TPoMessage();  // no msgid line at all
    No_Msgid.Fuzzy = true;
    TPoEntry Plural = Live("one file", "");
    Plural.Plural = true;
    // The plural msgid keeps an empty value and puts its text in two continuation lines, one of
    // them holding escaped quotes.
    Plural.Msgid = Msg(R"("")", {R"("one \"big\" ")", R"("file")"});
    Update_Lengths(Plural);
    TPoList List;
    Fill(List, {Live("0123456789", "ten", {"approved"}), Live("Open the file", "", {"rejected"}), Plural, No_Msgid,
                Obsolete("old words here")});
    // Only the sizes of these lists are checked, as the three error and warning counts.
    List.Loaded_Errors = {TPoItemError(), TPoItemError()};
    List.Source_Errors = {TPoItemError()};
    List.Check_Warnings = {TPoItemError(), TPoItemError(), TPoItemError()};
    // These header values are copied into Stat unchanged.
    List.Header.Items[Hdr_Po_Revision_Date].Value = "2024-01-02 10:00+0100";
    List.Header.Items[Hdr_Pot_Creation_Date].Value = "2023-12-01 09:00+0100";
    List.Header.Items[Hdr_Last_Translator].Value = "Ana <ana@example.org>";
    // A title left from an earlier run is cleared, not kept.
    List.Stat.Title = "stale";

    List.Compute_Statistics();
    const TPoStat &S = List.Stat;
    EXPECT_EQ(S.Total, 3);
    EXPECT_EQ(S.Fuzzy, 0);
    EXPECT_EQ(S.Approved, 1);
    EXPECT_EQ(S.Rejected, 1);
    EXPECT_EQ(S.Plural, 1);
    EXPECT_EQ(S.Obsolete, 1);
    // 10 and 13 are the plain msgids; 16 equals the two continuation lines without their outer
    // quotes, backslashes kept (12 + 4). Only "0123456789" has a translation, so
    // Translated_Source_Chars is 10. Words are 1 + 3 + 3, with the obsolete entry left out.
    EXPECT_EQ(S.Source_Chars, 10 + 13 + 16);
    EXPECT_EQ(S.Translated_Source_Chars, 10);
    EXPECT_EQ(S.Words, 1 + 3 + 3);
    EXPECT_EQ(S.Loaded_Error_Count, 2);
    EXPECT_EQ(S.Source_Error_Count, 1);
    EXPECT_EQ(S.Warning_Count, 3);
    EXPECT_EQ(S.Revision_Date, "2024-01-02 10:00+0100");
    EXPECT_EQ(S.Creation_Date, "2023-12-01 09:00+0100");
    EXPECT_EQ(S.Last_Translator, "Ana <ana@example.org>");
    EXPECT_TRUE(S.Title.isEmpty());
}

struct Language_Case {
    const char *Name;
    QString Language, Team, First_Translation;
    bool Rtl_Before;
    QString Expected_Name;
    bool Expected_Rtl;
};

TEST(Statistics, LanguageComesFromTheHeaderOrTheFirstTranslation)
{
    // The language names expected below come from this data file, so the test stops if it cannot
    // be loaded.
    ASSERT_TRUE(Lang_List.Load_From_File(TestSupport::Data_Path("statistics/iso_langs.sml")));
    const QString Arabic_Text = QString::fromUtf8("\u0627\u0641\u062a\u062d \u0627\u0644\u0645\u0644\u0641");
    // A known Language code decides both the name and the direction. With no code, the team is
    // used, cut before its address, or read as a code. With no usable header, the name stays
    // "previous" and the direction follows the first non-empty translation. An unknown code keeps
    // the earlier right-to-left mark.
    const Language_Case Cases[] = {
        {"language code of a right-to-left language", "ar", "", "Open", false, "Arabic", true},
        {"language code wins over the team", "fr", "German <de@li.org>", "", false, "French", false},
        {"team cut before its address", "", "German <de@li.org>", "", false, "German", false},
        {"team named by a code", "xx", "ar", "", false, "Arabic", true},
        {"no language, Arabic translation", "", "", Arabic_Text, false, "previous", true},
        {"no language, English translation", "", "", "Open", false, "previous", false},
        {"unknown language keeps a right-to-left mark", "zz", "", "Open", true, "previous", true},
        {"a known left-to-right language clears it", "de", "", Arabic_Text, true, "German", false},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPoList List;
        // The first entry is left empty, so only the second entry's text can decide the direction.
        Fill(List, {Live("a", ""), Live("b", C.First_Translation)});
        List.Header.Items[Hdr_Language].Value = C.Language;
        List.Header.Items[Hdr_Language_Team].Value = C.Team;
        // Set beforehand so that the cases which change nothing can show the old name is kept.
        List.Language_Name = "previous";
        List.Props.Rtl = C.Rtl_Before;
        List.Compute_Statistics();
        EXPECT_EQ(List.Language_Name, C.Expected_Name);
        EXPECT_EQ(List.Stat.Language, C.Expected_Name);
        EXPECT_EQ(List.Props.Rtl, C.Expected_Rtl);
    }

    TPoList List;
    // The header lookup returns "" for an empty Language, the name for a known code, and the code
    // itself when it is not in the list, as with pt_BR.
    EXPECT_EQ(List.Header_Language_Name(), "");
    List.Header.Items[Hdr_Language].Value = "ar";
    EXPECT_EQ(List.Header_Language_Name(), "Arabic");
    List.Header.Items[Hdr_Language].Value = "pt_BR";
    EXPECT_EQ(List.Header_Language_Name(), "pt_BR");
}

// The word count reads the stored strings directly; it must agree with the plain text.
TEST(Statistics, WordCountAgreesWithThePlainSourceText)
{
    // Covers escapes such as newline, tab, quote and backslash, an unknown escape, an escape split
    // over continuation lines, a non-ASCII dash, and malformed values such as a lone quote or only
    // spaces.
    const TPoMessage Cases[] = {
        Quoted("Open the file"),
        Quoted(R"(one\ntwo\tthree\rfour)"),
        Quoted(R"(say \"hi\" to\\them)"),
        Quoted(R"(a\0b \q c\)"),
        Quoted(R"(x\\ny)"),
        Quoted("well-known " + QString(QChar(0x0096)) + " dash"),
        Msg(R"("ignored value")", {R"("first \")", R"("n second")"}),
        Msg(R"("")", {R"("  ")", R"("word")", "   "}),
        Msg("   "),
        Msg(""),
        Msg(R"(")"),
    };
    for (const TPoMessage &Id : Cases) {
        TPoList List;
        TPoEntry E;
        E.Msgid = Id;
        Fill(List, {E});
        // Count_Source_Words and the figure from Compute_Statistics must both equal Word_Count of
        // the decoded plain text.
        const int Expected = QelUtil::Word_Count(MsgId_Plain_Text(E));
        EXPECT_EQ(List.Count_Source_Words(), Expected)
            << Id.Value.toStdString() << " " << Id.Lines.join('|').toStdString();
        List.Compute_Statistics();
        EXPECT_EQ(List.Stat.Words, Expected);
    }
}

// Word counts are kept per entry; every kind of change to the msgid must be seen.
TEST(Statistics, KeptWordCountsFollowChangesOfTheMsgid)
{
    TPoList List;
    Fill(List, {Live("one two", "x")});
    // A reference into the list; it stays usable because the list is not filled again.
    TPoEntry &E = List.Entry(1);
    const std::pair<const char *, std::function<void()>> Changes[] = {
        {"value replaced in place", [&] { E.Msgid.Value.replace("two", "two three"); }},
        {"value assigned", [&] { E.Msgid.Value = Quoted("a b c d").Value; }},
        {"continuation line added", [&] { E.Msgid.Lines += R"("e f")"; }},
        {"continuation line changed in place", [&] { E.Msgid.Lines[0].append(" g"); }},
        {"message copied from another entry", [&] { E.Msgid = Quoted("h"); }},
    };
    // The changes build on each other in order, and counting before each change ensures a stale
    // kept count exists that the next count must notice.
    for (const auto &[Name, Change] : Changes) {
        SCOPED_TRACE(Name);
        List.Compute_Statistics();
        Change();
        List.Compute_Statistics();
        EXPECT_EQ(List.Stat.Words, QelUtil::Word_Count(MsgId_Plain_Text(E)));
    }
}

}  // namespace
