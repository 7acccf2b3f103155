// Lookup index of a catalog for the translation-memory search: per-entry cached texts and hashed
// keys, so a search visits only the entries that can give a suggestion, in catalog order, and
// returns exactly what a pass over every entry would.
#pragma once
#include "catalog/po_list.h"
#include "memory/tm_suggestions.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TTM_Index {
public:
  // Brings the index in step with List: it notices appended, removed, replaced and edited entries
  // by the identity of their strings, so it may be kept across changes of the catalog. Call it
  // before Find whenever the catalog may have changed since the last call.
  void Sync(const TPoList &List);
  // The search of Find_Similar_Translations over the catalog last passed to Sync.
  void Find(const QString &Text, TTM_Suggestion_List &Exact_List, TTM_Suggestion_List &Similar_List,
            bool Use_Words);
  qint64 Count() const { return qint64(FSlots.size()); }

private:
  struct TSlot {
    const TPoEntry *Entry = nullptr;
    // Copies sharing the entry's buffers: an edited string stops sharing and marks the slot stale.
    QString Msgid_Value;
    QString Msgstr_Value;
    QStringList Msgstr_Lines;
    QList<TPoMessage> Forms;
    QString Translation;  // the translation the search uses; empty: the entry is never a suggestion
    QString Word_Source;  // upper case of the source without punctuation
    qint32 Piece_Count = 0;
    bool Gram_Indexed = false;
  };
  using TPosting = std::vector<qint32>;
  using TPiece_Posting = std::vector<std::pair<qint32, qint32>>; // entry, times the piece occurs

  static bool Same_As_Entry(const TSlot &Slot, const TPoEntry &Entry);
  void Fill_Slot(qint32 Index, const TPoEntry &Entry);
  void Add_Keys(qint32 Index);
  void Remove_Keys(qint32 Index);
  void Add_Word_Keys(qint32 Index);
  void Remove_Word_Keys(qint32 Index);
  void Rebuild(const TPoList &List);
  void Ensure_Word_Keys();
  void Mark_Word_Matches(const QString &Text, std::vector<qint32> &Candidates);
  qint32 Best_Word_Entry(const QStringList &Words);

  std::vector<TSlot> FSlots; // slot i is entry i; slot 0 (the header) stays empty
  QHash<QString, TPosting> FBy_Stripped; // upper case without punctuation and blanks
  QHash<QString, TPosting> FBy_Text;     // source without its quotes
  QHash<QString, TPosting> FBy_Word;     // one-word sources, upper case without punctuation
  bool FWord_Keys = false;               // the three indexes below are built (on first use)
  QHash<QString, TPiece_Posting> FBy_Piece; // upper-case pieces of the word percentage
  QHash<quint64, TPosting> FBy_Gram2;    // character pairs and triples of the sources that can
  QHash<quint64, TPosting> FBy_Gram3;    // be the best word match
  // Scratch of Find, all zero between calls.
  std::vector<qint32> FCount_A;
  std::vector<qint32> FCount_B;
  std::vector<char> FWord_Match;
};
