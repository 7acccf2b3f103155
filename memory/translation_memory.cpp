// Translation memories: loading, saving with a check for saves by other windows, adding entries
// through hashed duplicate tests, and the cached lookup index per catalog.
#include "memory/translation_memory.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "catalog/references.h"
#include "foundation/text_utils.h"
#include "memory/tm_index.h"

#include <QFile>
#include <QHash>

#include <list>
#include <sys/stat.h>
#include <utility>

std::unique_ptr<TPoList> TM_Catalog;
TTM_File_State TM_Catalog_State;

namespace {

using uCommon::Trim_Text;

TTM_File_State *State_For(const TPoList *TM, TTM_File_State *State) {
  return State || !TM || TM != TM_Catalog.get() ? State : &TM_Catalog_State;
}

// Inode, size and modification time: a save through a new file changes at least one of them.
QByteArray File_Stamp(const QString &Name) {
  struct stat Info;
  if (::stat(QFile::encodeName(Name).constData(), &Info) != 0)
    return {};
  return QByteArray::number(qulonglong(Info.st_ino)) + ':' + QByteArray::number(qlonglong(Info.st_size))
         + ':' + QByteArray::number(qlonglong(Info.st_mtim.tv_sec)) + '.'
         + QByteArray::number(qlonglong(Info.st_mtim.tv_nsec));
}

const TPoMessage &Translation_Message(const TPoEntry &Entry) {
  return Entry.Msgstr_Forms.isEmpty() ? Entry.Msgstr : Entry.Msgstr_Forms.first();
}

// Duplicates are told by the whole message text, first value and continuation lines together.
QString Full_Text(const TPoMessage &Msg) { return Trim_Text(Message_Text(Msg)); }

// A message read as an empty first value plus lines is kept as its first line plus the rest.
void Move_First_Line_Up(TPoMessage &Msg) {
  if (!Msg.Lines.isEmpty() && Trim_Text(Msg.Value) == QLatin1String("\"\""))
    Msg.Value = Msg.Lines.takeFirst();
}

QString File_Name_Part(const QString &Path) {
  const qsizetype Slash = std::max(Path.lastIndexOf(u'/'), Path.lastIndexOf(u'\\'));
  return Path.mid(Slash + 1);
}

// Adds entries to one memory with the duplicate tests hashed: each test gives the first entry
// from index 1 a scan would find.
class TTM_Adder {
public:
  explicit TTM_Adder(TPoList &TM) : FTM(TM) {
    FPairs.reserve(TM.Count());
    FIds.reserve(TM.Count());
    for (qint64 i = 1; i < TM.Count(); ++i)
      Remember(TM.Entry(i), i);
  }

  bool Add(const TPoEntry &Entry, const QString &Reference, TTM_File_State::TPending *Record) {
    if (!Is_Translated(Entry) || Entry.Fuzzy || Entry.Obsolete)
      return false;
    TPoEntry New;
    New.Msgid.Value = Entry.Msgid.Value;
    New.Msgid.Lines = Entry.Msgid.Lines;
    New.Msgstr.Value = Translation_Message(Entry).Value;
    New.Msgstr.Lines = Translation_Message(Entry).Lines;
    Move_First_Line_Up(New.Msgid);
    Move_First_Line_Up(New.Msgstr);
    if (Record)
      *Record = {New.Msgid, New.Msgstr, Reference};
    // The first entry of an empty memory must be its header, never a translation.
    Ensure_Header_Entry(FTM);

    const QString Id = Full_Text(New.Msgid);
    const auto Pair = std::make_pair(Id, Full_Text(New.Msgstr));
    if (const qint64 K = FPairs.value(Pair, -1); K >= 0) {
      QStringList &References = FTM.Entry(K).References;
      if (!References.contains(Reference))
        References.append(Reference);
      return true;
    }
    if (const qint64 J = FIds.value(Id, -1); J >= 0) {
      Set_Fuzzy(New, true);
      Set_Fuzzy(FTM.Entry(J), true);
    }
    New.References = QStringList{Reference};
    TFileLocation Location;
    Parse_Reference(Location, Reference);
    New.Msgctxt.Value = uCommon::Add_Quotes(
        uCommon::Escape_Text(File_Name_Part(Location.File) + u':' + uCommon::Int_To_Str(Location.Line)));
    New.Translated = true;
    New.Modified = true;
    const qint64 Index = FTM.Count();
    FTM.Append_Raw(New);
    Remember(FTM.Entry(Index), Index);
    return true;
  }

private:
  void Remember(const TPoEntry &Entry, qint64 Index) {
    const QString Id = Full_Text(Entry.Msgid);
    if (!FIds.contains(Id))
      FIds.insert(Id, Index);
    const auto Pair = std::make_pair(Id, Full_Text(Translation_Message(Entry)));
    if (!FPairs.contains(Pair))
      FPairs.insert(Pair, Index);
  }

  TPoList &FTM;
  QHash<std::pair<QString, QString>, qint64> FPairs;
  QHash<QString, qint64> FIds;
};

// Reads the memory file again when someone saved it since State recorded it, then makes the
// additions not saved yet once more.
void Refresh_From_File(TPoList &TM, TTM_File_State *State) {
  if (!State || State->Stamp.isEmpty() || State->FileName != TM.FileName)
    return;
  const QByteArray Stamp = File_Stamp(TM.FileName);
  if (Stamp.isEmpty() || Stamp == State->Stamp)
    return;
  {
    // Read into a scratch catalog first: a file that cannot be read now leaves the memory alone.
    TPoList Check;
    Check.Raw = true;
    Check.Set_FileName(TM.FileName);
    if (!Check.Load())
      return;
  }
  TM.Raw = true;
  if (!TM.Load())
    return;
  State->Stamp = Stamp;
  TTM_Adder Adder(TM);
  for (const TTM_File_State::TPending &Pending : std::as_const(State->Pending)) {
    TPoEntry Entry;
    Entry.Msgid = Pending.Msgid;
    Entry.Msgstr = Pending.Msgstr;
    Entry.Translated = true;
    Adder.Add(Entry, Pending.Reference, nullptr);
  }
}

// Lookup indexes of the last few catalogs searched. Each checks the catalog's entries on every
// use, so an index of a changed or even a freed and reallocated catalog never gives stale results.
std::list<std::pair<const TPoList *, std::unique_ptr<TTM_Index>>> &Index_Cache() {
  static std::list<std::pair<const TPoList *, std::unique_ptr<TTM_Index>>> Cache;
  return Cache;
}

TTM_Index &Index_For(const TPoList &List) {
  constexpr size_t Capacity = 3;
  auto &Cache = Index_Cache();
  for (auto It = Cache.begin(); It != Cache.end(); ++It)
    if (It->first == &List) {
      Cache.splice(Cache.begin(), Cache, It);
      return *Cache.front().second;
    }
  if (Cache.size() >= Capacity)
    Cache.pop_back();
  Cache.emplace_front(&List, std::make_unique<TTM_Index>());
  return *Cache.front().second;
}

void Forget_Index(const TPoList *List) {
  Index_Cache().remove_if([List](const auto &Item) { return Item.first == List; });
}

} // namespace

bool Load_TM_File(TPoList &TM, const QString &FileName, TTM_File_State *State, QString *Error) {
  State = State_For(&TM, State);
  // Taken before reading: a save during the read shows as a change later.
  const QByteArray Stamp = File_Stamp(FileName);
  TM.Set_FileName(FileName);
  TM.Raw = true;
  const bool Loaded = TM.Load(Error);
  if (State) {
    *State = TTM_File_State();
    if (Loaded) {
      State->FileName = FileName;
      State->Stamp = Stamp;
    }
  }
  return Loaded;
}

bool Load_TM(const QString &FileName, QString *Error) {
  if (!TM_Catalog)
    TM_Catalog = std::make_unique<TPoList>();
  if (Load_TM_File(*TM_Catalog, FileName, &TM_Catalog_State, Error))
    return true;
  Forget_Index(TM_Catalog.get());
  TM_Catalog.reset();
  TM_Catalog_State = TTM_File_State();
  return false;
}

bool Save_TM(TPoList &TM, TTM_File_State *State, QString *Error) {
  State = State_For(&TM, State);
  if (!TM.Save(nullptr, true, Error))
    return false;
  if (State) {
    State->FileName = TM.FileName;
    State->Stamp = File_Stamp(TM.FileName);
    State->Pending.clear();
  }
  return true;
}

bool Add_Entry_To_TM(TPoList &TM, const TPoEntry &Entry, const QString &Reference, TTM_File_State *State) {
  State = State_For(&TM, State);
  Refresh_From_File(TM, State);
  TTM_File_State::TPending Record;
  if (!TTM_Adder(TM).Add(Entry, Reference, &Record))
    return false;
  if (State)
    State->Pending.append(Record);
  return true;
}

qint64 Add_File_To_TM(TPoList *TM, const QString &FileName, TTM_File_State *State) {
  if (!TM)
    return 0;
  State = State_For(TM, State);
  Refresh_From_File(*TM, State);
  Ensure_Header_Entry(*TM);
  TPoList Source;
  Source.Raw = true;
  Source.Set_FileName(FileName);
  qint64 Taken = 0;
  if (Source.Load()) {
    Source.Compute_Statistics();
    if (Source.Stat.Translated > 0) {
      TTM_Adder Adder(*TM);
      TTM_File_State::TPending Record;
      for (qint64 i = 1; i < Source.Count(); ++i) {
        const TPoEntry &Entry = Source.Entry(i);
        if (!Adder.Add(Entry, FileName + u':' + uCommon::Int_To_Str(Entry.Source_Line), &Record))
          continue;
        ++Taken;
        if (State)
          State->Pending.append(Record);
      }
    }
  }
  TM->Set_Modified(true);
  return Taken;
}

void Find_Similar_Translations(const TPoList *TM, const QString &Text, TTM_Suggestion_List &Exact_List,
                               TTM_Suggestion_List &Similar_List, bool Use_Words) {
  if (!TM)
    return;
  TTM_Index &Index = Index_For(*TM);
  Index.Sync(*TM);
  Index.Find(Text, Exact_List, Similar_List, Use_Words);
}

void Release_TM_Indexes() { Index_Cache().clear(); }
