// The indexed translation-memory search against a plain pass over every entry, written straight
// from the rules, on generated memories: same pairs in the same order, also after the memory changed.
// Long test: about 35 s.
#include "memory/tm_index.h"
#include "memory/translation_memory.h"

#include "catalog/message_text.h"
#include "foundation/text_utils.h"

#include <gtest/gtest.h>
#include <random>

using namespace uCommon;

namespace {

// The reference: every entry through every step, lists searched one item at a time.
struct TNaive_List {
    QList<TTM_Suggestion> Items;
    // A pair is held when both its source and its translation equal an item's once uppercased.
    // Append and Insert_First therefore drop case variants of a listed pair; Insert_First puts a
    // new pair at the top, Append at the end.
    bool Holds(const QString &S, const QString &T) const
    {
        for (const TTM_Suggestion &Item : Items)
            if (Upper_Text(Item.Source) == Upper_Text(S) && Upper_Text(Item.Translation) == Upper_Text(T))
                return true;
        return false;
    }
    void Append(const QString &S, const QString &T)
    {
        if (!Holds(S, T))
            Items.append({S, T});
    }
    void Insert_First(const QString &S, const QString &T)
    {
        if (!Holds(S, T))
            Items.prepend({S, T});
    }
};

// What a suggestion shows and inserts: the entry's whole source and translation.
TTM_Suggestion Whole(const TPoEntry &E)
{
    // A plural entry shows its first translated form.
    return {Message_Display_Text(E.Msgid),
            Message_Display_Text(E.Msgstr_Forms.isEmpty() ? E.Msgstr : E.Msgstr_Forms[0])};
}

void Naive_Find(const TPoList &TM, const QString &Text, TNaive_List &Exact, TNaive_List &Similar, bool Use_Words)
{
    QStringList Words;
    Split_Words(Strip_Punctuation(Text), Words);
    const QString Key = Upper_Text(Strip_Punctuation_And_Spaces(Text));
    qint64 Best_Count = 0;
    QString Best_Source;
    TTM_Suggestion Best;
    // Entry 0 is the header and is skipped. Matching reads only the first quoted value of the
    // msgid, so a source held in continuation lines behind an empty first value never equals the
    // text.
    for (qint64 i = 1; i < TM.Count(); ++i) {
        const TPoEntry &E = TM.Entry(i);
        const QString Source = E.Msgid.Value;
        QString Translation = E.Msgstr.Value;
        // A translation whose first value holds nothing but punctuation and blanks is read whole
        // through MsgStr_Text. An entry still empty after that is skipped by every rule.
        if (Trim_Text(Strip_Punctuation(Translation)).isEmpty())
            Translation = MsgStr_Text(E);
        if (Translation.isEmpty())
            continue;
        const QString Stripped = Upper_Text(Strip_Punctuation_And_Spaces(Source));
        // Exact match: the source equals the text once punctuation and spaces are stripped and
        // case is ignored, or the text equals the unquoted source. Only the very same text goes to
        // the top, so text "Open file" puts "Open file" above an earlier "open  file...".
        if (Stripped == Key || Text == Remove_Quotes(Source)) {
            if (Text == Remove_Quotes(Source))
                Exact.Insert_First(Whole(E).Source, Whole(E).Translation);
            else
                Exact.Append(Whole(E).Source, Whole(E).Translation);
        } else {
            const QString Word_Source = Upper_Text(Strip_Punctuation(Source));
            const QString Word_Text = Upper_Text(Strip_Punctuation(Text));
            // One-word rule: the uppercased, punctuation-free source must be longer than one
            // character and found at its first occurrence in the text as the whole word there. So
            // "FI" inside "FILE" fails, and so does a later second occurrence. A pair whose source
            // and translation are equal ignoring case and punctuation is dropped.
            const qsizetype P = Word_Text.indexOf(Word_Source);
            if (Word_Source.size() > 1 && P >= 0 && Word_At(Word_Text, P + 1) == Word_Source) {
                const QString S = Trim_Text(Strip_Punctuation(Source)), T = Trim_Text(Strip_Punctuation(Translation));
                if (Upper_Text(S) != Upper_Text(T))
                    Similar.Append(Whole(E).Source, Whole(E).Translation);
            }
        }
        // Word rules apply only with Use_Words. More than half the words matching adds the pair to
        // Exact. Count is the number of the text's words found as substrings of the uppercased
        // source, counted only for sources longer than two characters after trimming.
        if (Use_Words) {
            if (Words_Match_Percent(Text, Source) > 50)
                Exact.Append(Whole(E).Source, Whole(E).Translation);
            qint64 Count = 0;
            if (Trim_Text(Strip_Punctuation(Source)).size() > 2) {
                const QString Upper_Source = Upper_Text(Strip_Punctuation(Source));
                for (const QString &Word : Words)
                    if (Upper_Source.contains(Upper_Text(Word)))
                        ++Count;
            }
            // Strictly greater keeps the first of the entries that share the highest count. For
            // example, "Print document" gives "Print the document" 2 and "Print the page" 1, so
            // the first one is kept.
            if (Count > 0 && Count > Best_Count && !Trim_Text(Translation).isEmpty()) {
                Best_Count = Count;
                Best_Source = Source;
                Best = Whole(E);
            }
        }
    }
    if (Trim_Text(Best_Source).isEmpty())
        return;
    const QString S = Trim_Text(Strip_Punctuation(Best_Source));
    // The best entry is appended directly to Items, skipping TNaive_List's duplicate check, so it
    // can repeat a one-word suggestion already in Similar. It is left out when its trimmed source
    // is 20 or more characters longer than the text, or when Exact already holds it.
    if (S.size() - Text.size() < 20 && !Exact.Holds(Best.Source, Best.Translation))
        Similar.Items.append(Best);
}

// Memories with the shapes the rules care about: shared words and word parts, case and
// punctuation variants, repeated sources, split messages, empty and plural translations.
class TGenerator {
public:
    explicit TGenerator(unsigned Seed) : FRandom(Seed)
    {
        // Twenty fixed words share parts and syllables (file, files, profile). The rest, up to 300
        // words, are one to three random syllables, so sources overlap both in whole words and in
        // word parts.
        const QStringList Syllables = {"fi", "le",  "o",  "pen", "sa", "ve",    "pro", "ed", "it", "ca",
                                       "ta", "log", "un", "do",  "re", "print", "er",  "to", "in", "the"};
        FWords = QStringList{"file",  "files", "open",    "save", "the",   "a",  "of", "to",  "in",   "document",
                             "print", "page",  "profile", "edit", "close", "is", "on", "new", "name", "x"};
        while (FWords.size() < 300) {
            QString Word;
            for (int n = Pick(1, 3); n > 0; --n)
                Word += Syllables[Pick(0, int(Syllables.size()) - 1)];
            FWords += Word;
        }
    }

    // Every random choice goes through FRandom, so one seed fixes the whole memory and the query
    // sequence. Chance(30) is true for 30 of the 100 values Pick(1, 100) can give.
    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(FRandom); }
    bool Chance(int Percent) { return Pick(1, 100) <= Percent; }

    QString Word()
    {
        QString W = FWords[Pick(0, int(FWords.size()) - 1)];
        // About 10% of words get a capital first letter and a few of the rest become all capitals.
        // About 3% get an '&' after the first letter, giving case and punctuation variants of one
        // word.
        if (Chance(10))
            W[0] = W[0].toUpper();
        else if (Chance(4))
            W = W.toUpper();
        if (Chance(3) && W.size() > 1)
            W.insert(1, u'&');
        return W;
    }

    QString Phrase(int Low, int High)
    {
        // Six of the ten joints are a single space. The others add double spaces, dashes and
        // commas that the stripping rules must see through.
        const QStringList Joints = {" ", " ", " ", " ", " ", " ", "  ", " - ", ", ", "-"};
        QString Text = Word();
        for (int n = Pick(Low, High) - 1; n > 0; --n)
            Text += Joints[Pick(0, int(Joints.size()) - 1)] + Word();
        const QStringList Ends = {".", "...", ":", "?", "!", " %s", "=1", "\\n", ";", " (x)"};
        if (Chance(30))
            Text += Ends[Pick(0, int(Ends.size()) - 1)];
        return Text;
    }

    TPoMessage Stored(const QString &Text)
    {
        TPoMessage Msg;
        // Most messages are one quoted value. About 5% become an empty first value with two
        // continuation lines, and about 5% of the rest keep the first half in the value and the
        // second half in one line.
        const int Cut = int(Text.size()) / 2;
        if (Chance(5)) {
            Msg.Value = QStringLiteral("\"\"");
            Msg.Lines = QStringList{'"' + Text.left(Cut) + '"', '"' + Text.mid(Cut) + '"'};
        } else if (Chance(5)) {
            Msg.Value = '"' + Text.left(Cut) + '"';
            Msg.Lines = QStringList{'"' + Text.mid(Cut) + '"'};
        } else {
            Msg.Value = '"' + Text + '"';
        }
        return Msg;
    }

    TPoEntry Entry()
    {
        TPoEntry E;
        QString Source;
        // About 15% of entries repeat an earlier source, a third of those lowercased or with a
        // period added. This gives the index duplicate and near-duplicate sources.
        if (!FSources.isEmpty() && Chance(15)) {
            Source = FSources[Pick(0, int(FSources.size()) - 1)];
            if (Chance(30))
                Source = Chance(50) ? Source.toLower() : Source + '.';
        } else {
            Source = Phrase(1, 7);
        }
        FSources += Source;
        E.Msgid = Stored(Source);
        // Kind picks the translation's shape. Values 1–5 give an empty msgstr and 6–8 an empty
        // first value with two lines; 9–10 give a first value of three dots with a line and 11–12
        // two plural forms. Values 13–14 copy the source, and the rest get a plain phrase.
        const int Kind = Pick(1, 100);
        if (Kind <= 5) {
            E.Msgstr.Value = QStringLiteral("\"\"");
        } else if (Kind <= 8) {
            E.Msgstr.Value = QStringLiteral("\"\"");
            E.Msgstr.Lines = QStringList{'"' + Phrase(1, 3) + '"', "\"" + Phrase(1, 2) + '"'};
        } else if (Kind <= 10) {
            E.Msgstr.Value = QStringLiteral("\"...\"");
            E.Msgstr.Lines = QStringList{'"' + Phrase(1, 3) + '"'};
        } else if (Kind <= 12) {
            E.Msgstr.Value = QStringLiteral("\"\"");
            E.Msgstr_Forms = {Stored(Phrase(1, 3)), Stored(Phrase(1, 3))};
        } else if (Kind <= 14) {
            E.Msgstr = E.Msgid;
        } else {
            E.Msgstr = Stored(Phrase(1, 6));
        }
        return E;
    }

    void Fill(TPoList &List, int Count)
    {
        TPoEntry Header;
        // Entry 0 is a header with an empty source and translation, which both searches skip.
        Header.Msgid.Value = Header.Msgstr.Value = QStringLiteral("\"\"");
        List.Append_Raw(Header);
        for (int i = 0; i < Count; ++i)
            List.Append_Raw(Entry());
    }

    QString Query()
    {
        const int Kind = Pick(1, 100);
        // Query mix by Kind: up to 40 an earlier source, sometimes uppercased, stripped or
        // extended. Up to 65, or when there is no source yet, a phrase; up to 80 one word; up to
        // 95 a long phrase of 10 to 25 words; otherwise an edge case such as the empty text.
        if (Kind <= 40 && !FSources.isEmpty()) {
            QString Text = FSources[Pick(0, int(FSources.size()) - 1)];
            if (Chance(25))
                Text = Text.toUpper();
            if (Chance(25))
                Text = Strip_Punctuation(Text);
            if (Chance(25))
                Text += ' ' + Phrase(1, 3);
            return Text;
        }
        if (Kind <= 65)
            return Phrase(1, 8);
        if (Kind <= 80)
            return Word();
        if (Kind <= 95)
            return Phrase(10, 25);
        const QStringList Edges = {"", "...", "  ", "%s", "a", "the the the"};
        return Edges[Pick(0, int(Edges.size()) - 1)];
    }

private:
    std::mt19937 FRandom;
    QStringList FWords;
    QStringList FSources;
};

// One line per pair, so a mismatch appears as a readable diff in the assertion output.
std::string Show(const QList<TTM_Suggestion> &Pairs)
{
    QString Text;
    for (const TTM_Suggestion &P : Pairs)
        Text += u'[' + P.Source + QStringLiteral("|") + P.Translation + QStringLiteral("]\n");
    return Text.toStdString();
}

// Runs Count queries through both searches, two searches into the same lists now and then.
void Expect_Same_Results(TTM_Index &Index, const TPoList &TM, TGenerator &Generator, int Count)
{
    // Sync runs before every batch, so changes made to TM between batches reach the index only
    // through it.
    Index.Sync(TM);
    for (int q = 0; q < Count; ++q) {
        const QString Text = Generator.Query();
        // Odd queries use the word rules, even ones do not.
        const bool Use_Words = q % 2 == 1;
        SCOPED_TRACE("text: " + Text.toStdString() + (Use_Words ? " (words)" : ""));
        TTM_Suggestion_List Exact, Similar;
        TNaive_List Naive_Exact, Naive_Similar;
        // Queries 0, 7, 14 and so on search twice into the same lists on both sides. This checks
        // that a second call appends and drops duplicates the way the reference does.
        const int Calls = q % 7 == 0 ? 2 : 1;
        for (int c = 0; c < Calls; ++c) {
            Index.Find(Text, Exact, Similar, Use_Words);
            Naive_Find(TM, Text, Naive_Exact, Naive_Similar, Use_Words);
        }
        ASSERT_EQ(Show(Exact.Items()), Show(Naive_Exact.Items));
        ASSERT_EQ(Show(Similar.Items()), Show(Naive_Similar.Items));
    }
}

}  // namespace

TEST(TM_Index, gives_the_results_of_a_full_pass_over_a_generated_memory)
{
    TGenerator Generator(20261214);
    TPoList TM;
    Generator.Fill(TM, 20000);
    TTM_Index Index;
    Expect_Same_Results(Index, TM, Generator, 120);
}

TEST(TM_Index, stays_in_step_with_a_changing_memory)
{
    TGenerator Generator(7);
    TPoList TM;
    Generator.Fill(TM, 3000);
    TTM_Index Index;
    Expect_Same_Results(Index, TM, Generator, 20);

    // Replaces the translations of Count entries picked from index 1 on, never the header.
    const auto Edit_Translations = [&](int Count) {
        for (int n = 0; n < Count; ++n)
            TM.Entry(Generator.Pick(1, int(TM.Count()) - 1)).Msgstr = Generator.Stored(Generator.Phrase(1, 4));
    };
    // Each change edits TM in place, some through Entries directly, and is followed by a fresh
    // batch against the same index. The changes run in order, so each acts on the memory the
    // earlier ones left, down to the header alone and then a refill.
    const std::vector<std::pair<const char *, std::function<void()>>> Changes = {
        {"a few translations edited", [&] { Edit_Translations(3); }},
        {"a translation emptied", [&] { TM.Entry(10).Msgstr.Value = QStringLiteral("\"\""); }},
        {"a translation continued", [&] { TM.Entry(11).Msgstr.Lines.append(QStringLiteral("\"more\"")); }},
        {"a source edited", [&] { TM.Entry(12).Msgid.Value = QStringLiteral("\"Open the file\""); }},
        {"an entry replaced", [&] { TM.Entries[13] = std::make_unique<TPoEntry>(Generator.Entry()); }},
        {"entries appended",
         [&] {
             for (int n = 0; n < 10; ++n)
                 TM.Append_Raw(Generator.Entry());
         }},
        {"the last entries removed", [&] { TM.Entries.resize(TM.Entries.size() - 5); }},
        {"an entry removed in the middle", [&] { TM.Delete_Entry(100); }},
        {"many translations edited", [&] { Edit_Translations(200); }},
        {"all but the header removed", [&] { TM.Entries.resize(1); }},
        {"entries added to an empty memory",
         [&] {
             for (int n = 0; n < 50; ++n)
                 TM.Append_Raw(Generator.Entry());
         }},
    };
    for (const auto &[Name, Change] : Changes) {
        SCOPED_TRACE(Name);
        Change();
        Expect_Same_Results(Index, TM, Generator, 20);
    }
}

TEST(TM_Index, serves_Find_Similar_Translations_for_each_catalog_apart)
{
    TGenerator Generator(99);
    TPoList First, Second;
    Generator.Fill(First, 500);
    Generator.Fill(Second, 500);
    // Each query runs against both memories in turn through the shared Find_Similar_Translations,
    // so nothing from one catalog may appear in the other's results. Release_TM_Indexes then frees
    // whatever was kept for them.
    for (int q = 0; q < 20; ++q) {
        const QString Text = Generator.Query();
        for (const TPoList *TM : {&First, &Second}) {
            TTM_Suggestion_List Exact, Similar;
            TNaive_List Naive_Exact, Naive_Similar;
            Find_Similar_Translations(TM, Text, Exact, Similar, true);
            Naive_Find(*TM, Text, Naive_Exact, Naive_Similar, true);
            ASSERT_EQ(Show(Exact.Items()), Show(Naive_Exact.Items));
            ASSERT_EQ(Show(Similar.Items()), Show(Naive_Similar.Items));
        }
    }
    Release_TM_Indexes();
}
