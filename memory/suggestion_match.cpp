// Suggestions by hashed keys: each untranslated message visits only the pairs that strip to its key.
#include "memory/suggestion_match.h"

#include "catalog/message_text.h"
#include "foundation/text_utils.h"

#include <QHash>

namespace {
QString Match_Key(const QString &Text) { return uCommon::Upper_Text(Strip_Punctuation_And_Spaces(Text)); }
}

QList<TTranslated_Pair> Collect_Translated_Pairs(const TPoList &Catalog, const TPoList *TM)
{
    QList<TTranslated_Pair> Pairs;
    const auto Add = [&Pairs](const TPoEntry &Entry) {
        QString Translation = MsgStr_Text(Entry);
        // An empty suggestion would only clear what it claims to fill.
        if (!Translation.isEmpty())
            Pairs.append({MsgId_Text(Entry), std::move(Translation)});
    };
    for (qint64 i = 0; i < Catalog.Count(); ++i)
        if (Catalog.Entry(i).Translated)
            Add(Catalog.Entry(i));
    if (TM)
        for (qint64 i = 0; i < TM->Count(); ++i)
            if (TM->Entry(i).Msgstr.Value != QLatin1String("\"\""))
                Add(TM->Entry(i));
    return Pairs;
}

QList<TUntranslated_Item> Collect_Untranslated_Items(const TPoList &Catalog)
{
    QList<TUntranslated_Item> Items;
    for (qint64 i = 0; i < Catalog.Count(); ++i) {
        const TPoEntry &Entry = Catalog.Entry(i);
        if (!MsgStr_Text(Entry).isEmpty())
            continue;
        QString Id = MsgId_Text(Entry);
        if (!Id.isEmpty())
            Items.append({i, std::move(Id)});
    }
    return Items;
}

QList<TSuggestion> Match_Suggestions(const QList<TUntranslated_Item> &Items, const QList<TTranslated_Pair> &Pairs)
{
    QHash<QString, QList<qsizetype>> By_Key;
    for (qsizetype j = 0; j < Pairs.size(); ++j)
        By_Key[Match_Key(Pairs[j].MsgId)].append(j);
    QList<TSuggestion> Found;
    for (const TUntranslated_Item &Item : Items) {
        const auto It = By_Key.constFind(Match_Key(Item.MsgId));
        if (It == By_Key.cend())
            continue;
        for (const qsizetype j : *It) {
            const TTranslated_Pair &Pair = Pairs[j];
            if (!Pair.MsgId.contains(Item.MsgId))
                continue;
            if (!Found.isEmpty() && (Found.last().MsgStr == Pair.MsgStr || Found.last().Index == Item.Index))
                continue;
            Found.append({Item.Index, Item.MsgId, Pair.MsgStr});
            break;
        }
    }
    return Found;
}

QList<TSuggestion> Compute_Suggestions(const TPoList &Catalog, const TPoList *TM)
{
    return Match_Suggestions(Collect_Untranslated_Items(Catalog), Collect_Translated_Pairs(Catalog, TM));
}

void Apply_Suggestion(TPoEntry &Entry, const QString &Text)
{
    TPoMessage &Msg = Entry.Msgstr_Forms.isEmpty() ? Entry.Msgstr : Entry.Msgstr_Forms.first();
    Msg.Value = uCommon::Add_Quotes(Text);
    Msg.Lines.clear();
    Entry.Translated = true;
    Entry.Modified = true;
}
