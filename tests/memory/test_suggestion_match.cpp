// Suggestions for untranslated messages: which pair each message gets, in what order, what the
// lookup of the same memory says of them, and how a suggestion is stored in an entry.
#include "memory/suggestion_match.h"

#include "catalog/entry_builder.h"
#include "catalog/message_text.h"
#include "foundation/text_utils.h"
#include "memory/translation_memory.h"

#include <gtest/gtest.h>

using EntryBuilder::Entry;

namespace {

using EntryBuilder::Fill;

// Renders each suggestion as [Index|MsgId|MsgStr], so whole lists compare as one string and a
// failure shows every pair found.
std::string Show(const QList<TSuggestion> &List)
{
    QString Text;
    for (const TSuggestion &S : List)
        Text += QStringLiteral("[%1|%2|%3]").arg(S.Index).arg(S.MsgId, S.MsgStr);
    return Text.toStdString();
}

struct TMatch_Case {
    const char *Name;
    QList<TPoEntry> Catalog;
    // An empty Memory makes the test pass nullptr, not an empty list, to Compute_Suggestions.
    QList<TPoEntry> Memory;  // none when empty
    QList<TSuggestion> Expected;
};

}  // namespace

TEST(Compute_Suggestions, gives_each_untranslated_message_the_first_matching_pair)
{
    // In the "Save" case, "Save." takes the catalog's "Enregistrer..." at index 2. "Save" at index
    // 3 then gets the memory's "Sauver" rather than that same catalog translation a second time.
    const QList<TMatch_Case> Cases = {
        {"a source holding the message and equal without punctuation and case",
         {Entry("&Open...", "&Ouvrir..."), Entry("Open")},
         {},
         {{2, "Open", "&Ouvrir..."}}},
        {"the containment test minds case", {Entry("Open", "Ouvrir"), Entry("open")}, {}, {}},
        {"two messages that would get the same translation: only the first",
         {Entry("Print...", "Imprimer..."), Entry("Print"), Entry("Print.")},
         {},
         {{2, "Print", "Imprimer..."}}},
        {"the catalog's pair comes before the memory's",
         {Entry("Close", "Fermer"), Entry("Close!")},
         {Entry("Close!", "Clore !")},
         {{2, "Close!", "Clore !"}}},
        {"catalog before memory when both hold the message",
         {Entry("Close:", "Fermer :"), Entry("Close")},
         {Entry("Close", "Clore")},
         {{2, "Close", "Fermer :"}}},
        {"a fuzzy or obsolete catalog translation counts; an untranslated memory entry does not",
         {Entry("Quit.", "Quitter.", {"fuzzy"}), Entry("Quit"), Entry("Help")},
         {Entry("Help", "")},
         {{2, "Quit", "Quitter."}}},
        {"after another message was suggested, a later pair of the same message may be taken",
         {Entry("Save...", "Enregistrer..."), Entry("Save."), Entry("Save")},
         {Entry("Save", "Sauver")},
         {{2, "Save.", "Enregistrer..."}, {3, "Save", "Sauver"}}},
        {"no match at all", {Entry("Edit")}, {Entry("Edit the file", "Modifier le fichier")}, {}},
    };
    for (const TMatch_Case &Case : Cases) {
        TPoList Catalog, Memory;
        Fill(Catalog, Case.Catalog);
        Fill(Memory, Case.Memory);
        const QList<TSuggestion> Found = Compute_Suggestions(Catalog, Case.Memory.isEmpty() ? nullptr : &Memory);
        EXPECT_EQ(Show(Found), Show(Case.Expected)) << Case.Name;
    }
}

// Links Compute_Suggestions to the translation-memory lookup: whatever a message is given from
// memory must also appear among the lookup's exact candidates for that message.
TEST(Compute_Suggestions, every_memory_suggestion_is_among_the_exact_candidates_of_the_lookup)
{
    TPoList Catalog, Memory;
    Fill(Catalog, {Entry("Open"), Entry("Open file"), Entry("Print"), Entry("Close window"), Entry("Nothing like it")});
    Fill(Memory,
         {Entry("&Open...", "&Ouvrir..."), Entry("Open file!", "Ouvrir le fichier !"), Entry("Print:", "Imprimer :"),
          Entry("print", "imprimer"), Entry("Close window", "Fermer la fenetre"), Entry("Close", "Fermer")});
    const QList<TSuggestion> Found = Compute_Suggestions(Catalog, &Memory);
    // Four of the five catalog messages get a suggestion; the output is shown if the count
    // differs.
    ASSERT_EQ(Found.size(), 4) << Show(Found);
    for (const TSuggestion &S : Found) {
        TTM_Suggestion_List Exact, Similar;
        Find_Similar_Translations(&Memory, S.MsgId, Exact, Similar, false);
        bool Listed = false;
        for (const TTM_Suggestion &Item : Exact)
            Listed = Listed || Item.Translation == Stored_To_Display(S.MsgStr);  // the same text, whole
        EXPECT_TRUE(Listed) << S.MsgId.toStdString();
    }
    EXPECT_EQ(Found[0].MsgStr, "&Ouvrir...");
    // "Print:" comes before "print" in the memory, and its translation "Imprimer :" is the one
    // taken.
    EXPECT_EQ(Found[2].MsgStr, "Imprimer :");
}

TEST(Apply_Suggestion, stores_the_text_in_msgstr_or_the_first_plural_form_and_keeps_the_fuzzy_mark)
{
    TPoEntry Single = Entry("Open");
    Single.Fuzzy = true;
    // The text is taken as already in stored form: its escaped quotes stay as given, and the value
    // only gains the surrounding quotes. MsgStr_Text gives the text back without them.
    Apply_Suggestion(Single, QStringLiteral("Ouvrir \\\"ceci\\\""));
    EXPECT_EQ(Single.Msgstr.Value, "\"Ouvrir \\\"ceci\\\"\"");
    EXPECT_EQ(MsgStr_Text(Single), "Ouvrir \\\"ceci\\\"");
    // Applying marks the entry translated and modified but does not clear the fuzzy mark set
    // before it.
    EXPECT_TRUE(Single.Translated && Single.Modified && Single.Fuzzy);

    TPoEntry Plural = Entry("%d file");
    Plural.Msgid_Plural = EntryBuilder::Quoted("%d files");
    Plural.Plural = true;
    Plural.Msgstr_Forms = {EntryBuilder::Quoted(""), EntryBuilder::Quoted("")};
    // Only the first plural form receives the text; form 1 stays an empty quoted string, and
    // MsgStr_Text reads form 0.
    Apply_Suggestion(Plural, QStringLiteral("%d fichier"));
    EXPECT_EQ(Plural.Msgstr_Forms[0].Value, "\"%d fichier\"");
    EXPECT_EQ(Plural.Msgstr_Forms[1].Value, "\"\"");
    EXPECT_EQ(MsgStr_Text(Plural), "%d fichier");
}
