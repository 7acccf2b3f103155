// Suggestions by hashed keys: each untranslated message visits only the pairs that strip to its key.
#include "memory/suggestion_match.h"

#include "catalog/message_text.h"
#include "foundation/text_utils.h"

#include <QHash>

#include <algorithm>

namespace {
// Texts that differ only in case, or in whatever Strip_Punctuation_And_Spaces removes, share a
// key.
QString Match_Key(const QString &Text) { return uCommon::Upper_Text(Strip_Punctuation_And_Spaces(Text)); }
}

QList<TTranslated_Pair> Collect_Translated_Pairs(const TPoList &Catalog, const TPoList *TM)
{
    QList<TTranslated_Pair> Pairs;
    const auto Add = [&Pairs](const TPoEntry &Entry) {
        QString Translation = MsgStr_Text(Entry);
        // An empty suggestion would only clear what it claims to fill.
        if (Translation.isEmpty())
            return;
        QStringList Forms;
        for (const TPoMessage &Form : Entry.Msgstr_Forms)
            Forms.append(Message_Text(Form));
        Pairs.append({MsgId_Text(Entry), std::move(Translation), std::move(Forms)});
    };
    // The catalog's own translated entries come first, then the TM's. Within a key, this earlier
    // place makes a catalog pair win over a TM pair.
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
        // The entry's index in the catalog is kept, so a suggestion can be applied to that same
        // entry.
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
            // A shared key is not enough on its own. The pair's msgid must hold the item's text as
            // it is, with case, so "Open" does not match a pair whose msgid is only "open".
            if (!Pair.MsgId.contains(Item.MsgId))
                continue;
            // A translation equal to the one just suggested is passed over, and the next pair of
            // the same key is tried.
            if (!Found.isEmpty() && (Found.last().MsgStr == Pair.MsgStr || Found.last().Index == Item.Index))
                continue;
            Found.append({Item.Index, Item.MsgId, Pair.MsgStr, Pair.Forms});
            // Only the first pair that fits is used for each item.
            break;
        }
    }
    return Found;
}

QList<TSuggestion> Compute_Suggestions(const TPoList &Catalog, const TPoList *TM)
{
    return Match_Suggestions(Collect_Untranslated_Items(Catalog), Collect_Translated_Pairs(Catalog, TM));
}

void Apply_Suggestion(TPoEntry &Entry, const QString &Text, const QStringList &Forms, qint64 Form_Count)
{
    const bool Plural =
        !Entry.Msgstr_Forms.isEmpty() || !Entry.Msgid_Plural->Value.isEmpty() || !Entry.Msgid_Plural->Lines.isEmpty();
    if (!Plural) {
        Entry.Msgstr.Value = uCommon::Add_Quotes(Text);
        Entry.Msgstr.Lines.clear();
    } else {
        // A plural message with only its first form filled is one msgfmt rejects in a format message.
        const qsizetype Count = std::max<qsizetype>(
            1, std::min<qsizetype>(Forms.size(), std::max<qsizetype>(Entry.Msgstr_Forms.size(), Form_Count)));
        QList<TPoMessage> &Own = Entry.Msgstr_Forms.Edit();
        // Missing forms are added as empty quoted strings before they are filled.
        while (Own.size() < Count)
            Own.append(TPoMessage{QStringLiteral("\"\""), {}, false});
        for (qsizetype N = 0; N < Count; ++N) {
            // Form 0 is always Text; the later forms come from Forms. Each form's Lines are
            // emptied, leaving the new quoted Value.
            Own[N].Value = uCommon::Add_Quotes(N == 0 ? Text : Forms[N]);
            Own[N].Lines.clear();
        }
    }
    // The entry counts as translated and as changed, whichever branch filled it.
    Entry.Translated = true;
    Entry.Modified = true;
}
