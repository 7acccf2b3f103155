// Result lists of the translation-memory search: (source, translation) pairs in order, where a list
// "holds" a pair when both texts are equal without regard to case.
#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

// A suggestion as it is shown and used: the entry's whole source and translation in display form.
// The search compares texts without punctuation, but never hands such a text out.
struct TTM_Suggestion {
    QString Source;
    QString Translation;
    // Every translation form of a plural message (Translation is the first); empty for a message
    // without plural forms.
    QStringList Forms = {};
    bool operator==(const TTM_Suggestion &) const = default;
};

class TTM_Suggestion_List {
public:
    qsizetype Count() const { return FItems.size(); }
    bool Is_Empty() const { return FItems.isEmpty(); }
    const TTM_Suggestion &operator[](qsizetype Index) const { return FItems[Index]; }
    const QList<TTM_Suggestion> &Items() const { return FItems; }
    auto begin() const { return FItems.cbegin(); }
    auto end() const { return FItems.cend(); }

    bool Contains(const QString &Source, const QString &Translation) const;
    // Both add only a pair the list does not hold yet.
    void Append(const TTM_Suggestion &Item);
    void Insert_First(const TTM_Suggestion &Item);
    // Adds even a pair the list holds already.
    void Append_Always(const TTM_Suggestion &Item);
    void Append(const QString &Source, const QString &Translation) { Append(TTM_Suggestion{Source, Translation, {}}); }
    void Insert_First(const QString &Source, const QString &Translation)
    {
        Insert_First(TTM_Suggestion{Source, Translation, {}});
    }
    void Append_Always(const QString &Source, const QString &Translation)
    {
        Append_Always(TTM_Suggestion{Source, Translation, {}});
    }
    void Clear();

private:
    using TKey = std::pair<QString, QString>;
    static TKey Key(const QString &Source, const QString &Translation);
    QList<TTM_Suggestion> FItems;
    QSet<TKey> FKeys;  // upper-case forms of every pair in FItems
};
