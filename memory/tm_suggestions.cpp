// Pair lists of the translation-memory search with hashed, case-blind membership.
#include "memory/tm_suggestions.h"

#include "foundation/text_utils.h"

TTM_Suggestion_List::TKey TTM_Suggestion_List::Key(const QString &Source, const QString &Translation)
{
    return {uCommon::Upper_Text(Source), uCommon::Upper_Text(Translation)};
}

bool TTM_Suggestion_List::Contains(const QString &Source, const QString &Translation) const
{
    return FKeys.contains(Key(Source, Translation));
}

void TTM_Suggestion_List::Append(const QString &Source, const QString &Translation)
{
    if (!Contains(Source, Translation))
        Append_Always(Source, Translation);
}

void TTM_Suggestion_List::Insert_First(const QString &Source, const QString &Translation)
{
    if (Contains(Source, Translation))
        return;
    FItems.prepend({Source, Translation});
    FKeys.insert(Key(Source, Translation));
}

void TTM_Suggestion_List::Append_Always(const QString &Source, const QString &Translation)
{
    FItems.append({Source, Translation});
    FKeys.insert(Key(Source, Translation));
}

void TTM_Suggestion_List::Clear()
{
    FItems.clear();
    FKeys.clear();
}
