// Pair lists of the translation-memory search with hashed, case-blind membership.
#include "memory/tm_suggestions.h"

#include "foundation/text_utils.h"

// Keeps suggestions in insertion order in FItems, while FKeys holds each pair's upper-cased key so
// that Contains is a hash lookup rather than a scan; "Save"/"Speichern" and "SAVE"/"speichern"
// share one key. Append and Insert_First skip a pair the list already holds, and Clear empties
// both containers together so they stay in step.
TTM_Suggestion_List::TKey TTM_Suggestion_List::Key(const QString &Source, const QString &Translation)
{
    return {uCommon::Upper_Text(Source), uCommon::Upper_Text(Translation)};
}

bool TTM_Suggestion_List::Contains(const QString &Source, const QString &Translation) const
{
    return FKeys.contains(Key(Source, Translation));
}

void TTM_Suggestion_List::Append(const TTM_Suggestion &Item)
{
    if (!Contains(Item.Source, Item.Translation))
        Append_Always(Item);
}

void TTM_Suggestion_List::Insert_First(const TTM_Suggestion &Item)
{
    if (Contains(Item.Source, Item.Translation))
        return;
    FItems.prepend(Item);
    FKeys.insert(Key(Item.Source, Item.Translation));
}

void TTM_Suggestion_List::Append_Always(const TTM_Suggestion &Item)
{
    FItems.append(Item);
    // Append_Always may insert a key that is already present; because FKeys is a set, that insert
    // changes nothing.
    FKeys.insert(Key(Item.Source, Item.Translation));
}

void TTM_Suggestion_List::Clear()
{
    FItems.clear();
    FKeys.clear();
}
