// Translation memories: loading, saving with a check for saves by other windows, adding entries
// through hashed duplicate tests, and the cached lookup index per catalog.
#include "memory/translation_memory.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "catalog/po_reader.h"
#include "catalog/references.h"
#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/state_file.h"
#include "foundation/text_utils.h"
#include "memory/tm_index.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <list>
#include <sys/stat.h>
#include <utility>

std::unique_ptr<TPoList> TM_Catalog;
TTM_File_State TM_Catalog_State;

namespace {

using uCommon::Trim_Text;

TTM_File_State *State_For(const TPoList *TM, TTM_File_State *State)
{
    return State || !TM || TM != TM_Catalog.get() ? State : &TM_Catalog_State;
}

// Inode, size and modification time: a save through a new file changes at least one of them.
QByteArray File_Stamp(const QString &Name)
{
    struct stat Info;
    if (::stat(QFile::encodeName(Name).constData(), &Info) != 0)
        return {};
    return QByteArray::number(qulonglong(Info.st_ino)) + ':' + QByteArray::number(qlonglong(Info.st_size)) + ':' +
           QByteArray::number(qlonglong(Info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(Info.st_mtim.tv_nsec));
}

bool Within_Bound(const QString &FileName) { return QFileInfo(FileName).size() <= Max_TM_File_Size; }

// A memory file read as a catalog holds messages, or nothing at all (a new memory). Any other text
// gives no message line: every line of it is kept unread.
bool Holds_Messages(const TPoList &TM)
{
    if (TM.Count() == 0)
        return true;
    for (qint64 i = 0; i < TM.Count(); ++i)
        if (TM.Entry(i).Source_Line > 0)
            return true;
    return false;
}

const TPoMessage &Translation_Message(const TPoEntry &Entry)
{
    return Entry.Msgstr_Forms.isEmpty() ? Entry.Msgstr : Entry.Msgstr_Forms.first();
}

// Duplicates are told by the whole message text, first value and continuation lines together.
QString Full_Text(const TPoMessage &Msg) { return Trim_Text(Message_Text(Msg)); }

// A message read as an empty first value plus lines is kept as its first line plus the rest.
void Move_First_Line_Up(TPoMessage &Msg)
{
    if (!Msg.Lines.isEmpty() && Trim_Text(Msg.Value) == QLatin1String("\"\""))
        Msg.Value = Msg.Lines.takeFirst();
}

QString File_Name_Part(const QString &Path)
{
    const qsizetype Slash = std::max(Path.lastIndexOf(u'/'), Path.lastIndexOf(u'\\'));
    return Path.mid(Slash + 1);
}

// The duplicate tests of adding, hashed, each giving the first entry from index 1 that a scan
// would find. Kept per memory between additions: extended by each addition, built again when
// an entry's texts were changed or entries were removed or replaced otherwise (a reload).
class TTM_Pair_Index {
public:
    void Sync(const TPoList &TM)
    {
        const size_t Count = size_t(TM.Count());
        bool Changed = FSlots.size() > Count;
        for (size_t i = 1; i < std::min(FSlots.size(), Count) && !Changed; ++i)
            Changed = !Same(FSlots[i], TM.Entry(qint64(i)));
        if (Changed) {
            FSlots.clear();
            FPairs.clear();
            FIds.clear();
        }
        for (size_t i = std::max<size_t>(FSlots.size(), 1); i < Count; ++i)
            Remember(TM.Entry(qint64(i)), qint64(i));
    }

    qint64 Find_Pair(const std::pair<QString, QString> &Pair) const { return FPairs.value(Pair, -1); }
    qint64 Find_Id(const QString &Id) const { return FIds.value(Id, -1); }

    void Remember(const TPoEntry &Entry, qint64 Index)
    {
        if (FSlots.size() <= size_t(Index))
            FSlots.resize(size_t(Index) + 1);
        TSlot &Slot = FSlots[size_t(Index)];
        Slot = {&Entry, Entry.Msgid, Entry.Msgstr, Entry.Msgstr_Forms};
        const QString Id = Full_Text(Entry.Msgid);
        if (!FIds.contains(Id))
            FIds.insert(Id, Index);
        const auto Pair = std::make_pair(Id, Full_Text(Translation_Message(Entry)));
        if (!FPairs.contains(Pair))
            FPairs.insert(Pair, Index);
    }

private:
    // Copies sharing the entry's buffers: an edited text moves to a new buffer, which tells the edit.
    struct TSlot {
        const TPoEntry *Entry = nullptr;
        TPoMessage Msgid;
        TPoMessage Msgstr;
        QList<TPoMessage> Forms;
    };
    template <typename TList>
    static bool Shares(const TList &A, const TList &B)
    {
        return A.size() == B.size() && (A.isEmpty() || A.constData() == B.constData());
    }
    static bool Same(const TSlot &Slot, const TPoEntry &Entry)
    {
        return Slot.Entry == &Entry && Shares(Slot.Msgid.Value, Entry.Msgid.Value) &&
               Shares(Slot.Msgid.Lines.Get(), Entry.Msgid.Lines.Get()) &&
               Shares(Slot.Msgstr.Value, Entry.Msgstr.Value) &&
               Shares(Slot.Msgstr.Lines.Get(), Entry.Msgstr.Lines.Get()) &&
               Shares(Slot.Forms, Entry.Msgstr_Forms.Get());
    }

    std::vector<TSlot> FSlots;  // slot i stands for entry i; slot 0 stays empty
    QHash<std::pair<QString, QString>, qint64> FPairs;
    QHash<QString, qint64> FIds;
};

// Caches of the last few catalogs used, keyed by address. Each checks the catalog's entries on
// every use, so a cache of a changed, or freed and reallocated, catalog never gives stale results.
template <typename TCache>
class TCache_List {
public:
    TCache &For(const TPoList &List)
    {
        constexpr size_t Capacity = 3;
        for (auto It = FItems.begin(); It != FItems.end(); ++It)
            if (It->first == &List) {
                FItems.splice(FItems.begin(), FItems, It);
                return *FItems.front().second;
            }
        if (FItems.size() >= Capacity)
            FItems.pop_back();
        FItems.emplace_front(&List, std::make_unique<TCache>());
        return *FItems.front().second;
    }
    void Forget(const TPoList *List)
    {
        FItems.remove_if([List](const auto &Item) { return Item.first == List; });
    }
    void Clear() { FItems.clear(); }

private:
    std::list<std::pair<const TPoList *, std::unique_ptr<TCache>>> FItems;
};

TCache_List<TTM_Index> &Lookup_Indexes()
{
    static TCache_List<TTM_Index> Caches;
    return Caches;
}

TCache_List<TTM_Pair_Index> &Pair_Indexes()
{
    static TCache_List<TTM_Pair_Index> Caches;
    return Caches;
}

// Adds entries to one memory, its pair index brought in step first.
class TTM_Adder {
public:
    explicit TTM_Adder(TPoList &TM) : FTM(TM), FIndex(Pair_Indexes().For(TM)) { FIndex.Sync(TM); }

    bool Add(const TPoEntry &Entry, const QString &Reference, TTM_File_State::TPending *Record)
    {
        if (!Is_Translated(Entry) || Entry.Fuzzy || Entry.Obsolete)
            return false;
        TPoEntry New;
        New.Msgid.Value = Entry.Msgid.Value;
        New.Msgid.Lines = Entry.Msgid.Lines;
        Move_First_Line_Up(New.Msgid);
        if (Entry.Msgstr_Forms.isEmpty()) {
            New.Msgstr.Value = Entry.Msgstr.Value;
            New.Msgstr.Lines = Entry.Msgstr.Lines;
            Move_First_Line_Up(New.Msgstr);
        } else {
            // Every form is kept: a candidate with the first form only leaves the others empty,
            // which msgfmt rejects in a format message.
            if (const TPoMessage *Plural = Entry.Msgid_Plural.Existing()) {
                New.Msgid_Plural = *Plural;
                Move_First_Line_Up(New.Msgid_Plural.Edit());
            }
            New.Msgstr_Forms = Entry.Msgstr_Forms;
            for (TPoMessage &Form : New.Msgstr_Forms)
                Move_First_Line_Up(Form);
            New.Plural = true;
        }
        if (Record)
            *Record = {New.Msgid, New.Msgstr, Reference, *New.Msgid_Plural, New.Msgstr_Forms};
        // The first entry of an empty memory must be its header, never a translation.
        Ensure_Header_Entry(FTM);

        const QString Id = Full_Text(New.Msgid);
        if (const qint64 K = FIndex.Find_Pair(std::make_pair(Id, Full_Text(Translation_Message(New)))); K >= 0) {
            TPoEntry &Kept = FTM.Entry(K);
            QStringList &References = Kept.References;
            if (!References.contains(Reference))
                References.append(Reference);
            // A memory built when only the first form was kept gets the others now.
            if (New.Msgstr_Forms.size() > Kept.Msgstr_Forms.size()) {
                Kept.Msgid_Plural = *New.Msgid_Plural;
                Kept.Msgstr_Forms = New.Msgstr_Forms;
                Kept.Msgstr = TPoMessage();
                Kept.Plural = true;
                Kept.Modified = true;
            }
            return true;
        }
        if (const qint64 J = FIndex.Find_Id(Id); J >= 0) {
            Set_Fuzzy(New, true);
            Set_Fuzzy(FTM.Entry(J), true);
        }
        New.References = QStringList{Reference};
        TFileLocation Location;
        Parse_Reference(Location, Reference);
        New.Msgctxt.Edit().Value = uCommon::Add_Quotes(
            uCommon::Escape_Text(File_Name_Part(Location.File) + u':' + uCommon::Int_To_Str(Location.Line)));
        New.Translated = true;
        New.Modified = true;
        const qint64 Index = FTM.Count();
        FTM.Append_Raw(New);
        FIndex.Remember(FTM.Entry(Index), Index);
        return true;
    }

private:
    TPoList &FTM;
    TTM_Pair_Index &FIndex;
};

enum class TRefresh { Same, Read_Again, Unreadable };

// True when the bytes of TM's file (Now, their hash) are the last save of the main window's memory
// over that file: translations it took as the user confirmed them, never another program's.
bool Main_Memory_Wrote(const TPoList &TM, const QByteArray &Now)
{
    return TM_Catalog && TM_Catalog.get() != &TM && !Now.isEmpty() && TM_Catalog->File_Hash == Now &&
           uWrite_Door::Same_File(TM_Catalog->File_Hash_Of, TM.FileName);
}

// Reads the memory file again when someone saved it since State recorded it, then makes the
// changes not saved yet once more. A new time over the same bytes (a touch) is no change. The file
// is read once: the bytes that tell whether it changed are those that replace the memory. Why, when
// given, gets the reader's reason when the file can not be read now.
TRefresh Refresh_From_File(TPoList &TM, TTM_File_State *State, QString *Why = nullptr)
{
    if (!State || State->Stamp.isEmpty() || State->FileName != TM.FileName)
        return TRefresh::Same;
    const QByteArray Stamp = File_Stamp(TM.FileName);
    if (Stamp.isEmpty() || Stamp == State->Stamp)
        return TRefresh::Same;
    if (!Within_Bound(TM.FileName))
        return TRefresh::Unreadable;
    // Read into a scratch catalog first: a file that cannot be read now leaves the memory alone.
    TPoList Read;
    Read.Raw = true;
    Read.Set_FileName(TM.FileName);
    const bool Loaded = Read.Load(Why);
    if (Loaded && !TM.File_Hash.isEmpty() && Read.File_Hash == TM.File_Hash) {
        State->Stamp = Stamp;
        return TRefresh::Same;
    }
    // A document's file changed by another program is the user's to answer: its save is refused.
    if (State->Asks && !Main_Memory_Wrote(TM, Read.File_Hash))
        return TRefresh::Same;
    if (!Loaded || !Holds_Messages(Read))
        return TRefresh::Unreadable;
    TM.Raw = true;
    TM.Take_Reading(Read);
    State->Stamp = Stamp;
    for (const auto &[Source, Translation] : std::as_const(State->Removed))
        if (const qint64 K = TM.Find_Pair(Source, Translation); K >= 1)
            TM.Entry(K).Delete_Mark = true;
    TTM_Adder Adder(TM);
    for (const TTM_File_State::TPending &Pending : std::as_const(State->Pending)) {
        TPoEntry Entry;
        Entry.Msgid = Pending.Msgid;
        Entry.Msgstr = Pending.Msgstr;
        Entry.Msgid_Plural = Pending.Msgid_Plural;
        Entry.Msgstr_Forms = Pending.Forms;
        Entry.Translated = true;
        Adder.Add(Entry, Pending.Reference, nullptr);
    }
    return TRefresh::Read_Again;
}

}  // namespace

bool Load_TM_File(TPoList &TM, const QString &FileName, TTM_File_State *State, QString *Error)
{
    State = State_For(&TM, State);
    const auto Forget = [State] {
        if (State) {
            const bool Asks = State->Asks;
            *State = TTM_File_State();
            State->Asks = Asks;
        }
    };
    // A folder reads as an empty memory, which would take every entry added and never be saved.
    if (QFileInfo(FileName).isDir()) {
        Forget();
        if (Error)
            *Error = Local_Text_Fmt(QStringLiteral("A folder is not a translation memory: choose a file.|%*"),
                                    {FileName});
        return false;
    }
    // A pipe or a device is never opened: it would wait for a writer.
    if (const QString Why = Not_A_Regular_File(FileName); !Why.isEmpty()) {
        Forget();
        if (Error)
            *Error = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + FileName + u'\n' + Why;
        return false;
    }
    if (!Within_Bound(FileName)) {
        Forget();
        if (Error)
            *Error = Local_Text_Fmt(QStringLiteral("The file is too large for a translation memory (more than %*):|%*"),
                                    {Foundation::Size_Text(Max_TM_File_Size), FileName});
        return false;
    }
    // Taken before reading: a save during the read shows as a change later.
    const QByteArray Stamp = File_Stamp(FileName);
    TM.Set_FileName(FileName);
    TM.Hold_Open(uWrite_Door::TKind::Memory);
    TM.Raw = true;
    bool Loaded = TM.Load(Error);
    if (Loaded && !Holds_Messages(TM)) {
        TM.Dispose_All_Entries();
        Loaded = false;
        if (Error)
            *Error = Local_Text_Fmt(QStringLiteral("The file is not a translation memory: it holds no PO messages.|%*"),
                                    {FileName});
    }
    Forget();
    if (State && Loaded) {
        State->FileName = FileName;
        State->Stamp = Stamp;
    }
    return Loaded;
}

QString Sealed_Memory_Notice(const TPoList &TM)
{
    if (TM.Invalid_Line <= 0 || !uWrite_Door::Same_File(TM.Invalid_Text_Source, TM.FileName)) {
        if (TM.Cut_Line <= 0 || !uWrite_Door::Same_File(TM.Damaged_Source, TM.FileName))
            return {};
        return Local_Text_Fmt(QStringLiteral("Line %* of the translation memory is where it stops reading whole: the "
                                             "file may be cut short, and nothing can be added to it. Save the "
                                             "memory under another name with Save As in the translation memory "
                                             "manager."),
                              {QString::number(TM.Cut_Line)}) +
               u'\n' + Ltr_Isolate(TM.FileName);
    }
    return Local_Text_Fmt(QStringLiteral("Line %* of the translation memory holds bytes that are not valid in the "
                                         "file's encoding: nothing can be added to this file. Save the memory under "
                                         "another name with Save As in the translation memory manager."),
                          {QString::number(TM.Invalid_Line)}) +
           u'\n' + Ltr_Isolate(TM.FileName);
}

QString Options_TM_File()
{
    const QString &Name = Options.TM.Active_TM.Path;
    if (uCommon::Is_Blank(Name))
        return {};
    const QString Path = QDir(Foundation::Get_App_Path()).absoluteFilePath(Name);
    return QFileInfo(Path).isFile() ? Path : QString();
}

bool Load_TM(const QString &FileName, QString *Error)
{
    if (!TM_Catalog)
        TM_Catalog = std::make_unique<TPoList>();
    if (Load_TM_File(*TM_Catalog, FileName, &TM_Catalog_State, Error))
        return true;
    Lookup_Indexes().Forget(TM_Catalog.get());
    Pair_Indexes().Forget(TM_Catalog.get());
    TM_Catalog.reset();
    TM_Catalog_State = TTM_File_State();
    return false;
}

bool Save_TM(TPoList &TM, TTM_File_State *State, QString *Error, bool *Read_Again)
{
    State = State_For(&TM, State);
    if (Read_Again)
        *Read_Again = false;
    TM.Hold_Open(uWrite_Door::TKind::Memory);
    QString Why;
    switch (Refresh_From_File(TM, State, &Why)) {
    case TRefresh::Same:
        break;
    case TRefresh::Read_Again:
        TM.Delete_Marked();
        if (Read_Again)
            *Read_Again = true;
        break;
    case TRefresh::Unreadable:
        // Another program's file is never replaced by an older copy of what was there.
        if (Error)
            *Error = !Why.isEmpty() ? Why
                                    : Local_Text_Fmt(QStringLiteral("The file is not a translation memory: it holds "
                                                                    "no PO messages.|%*"),
                                                     {TM.FileName});
        return false;
    }
    if (!TM.Save(nullptr, true, Error))
        return false;
    if (State) {
        State->FileName = TM.FileName;
        State->Stamp = File_Stamp(TM.FileName);
        State->Pending.clear();
        State->Removed.clear();
    }
    return true;
}

bool TM_Changed_Elsewhere(const TPoList &TM)
{
    if (!TM.Reading().Changed(TM.FileName))
        return false;
    return !Main_Memory_Wrote(TM, uCommon::File_Content_Hash(TM.FileName));
}

void Overwrite_TM(TPoList &TM, const uCommon::TBase &As_Asked)
{
    TM.File_Hash = As_Asked.Hash();
    TM.File_Hash_Of = As_Asked.File();
}

void Remove_From_TM(TPoList &TM, qint64 Index, TTM_File_State *State)
{
    if (Index < 1 || Index >= TM.Count())
        return;
    State = State_For(&TM, State);
    TPoEntry &Entry = TM.Entry(Index);
    Entry.Delete_Mark = true;
    if (State)
        State->Removed.append({MsgId_Text(Entry), MsgStr_Text(Entry)});
}

bool Add_Entry_To_TM(TPoList &TM, const TPoEntry &Entry, const QString &Reference, TTM_File_State *State)
{
    State = State_For(&TM, State);
    Refresh_From_File(TM, State);
    TTM_File_State::TPending Record;
    if (!TTM_Adder(TM).Add(Entry, Reference, &Record))
        return false;
    if (State)
        State->Pending.append(Record);
    return true;
}

namespace {
// Adds the qualifying entries of one catalog file through Adder.
qint64 Add_One_File(TTM_Adder &Adder, const QString &FileName, TTM_File_State *State)
{
    TPoList Source;
    Source.Raw = true;
    Source.Set_FileName(FileName);
    qint64 Taken = 0;
    if (!Source.Load())
        return 0;
    Source.Compute_Statistics();
    if (Source.Stat.Translated == 0)
        return 0;
    TTM_File_State::TPending Record;
    for (qint64 i = 1; i < Source.Count(); ++i) {
        const TPoEntry &Entry = Source.Entry(i);
        if (!Adder.Add(Entry, FileName + u':' + uCommon::Int_To_Str(Entry.Source_Line), &Record))
            continue;
        ++Taken;
        if (State)
            State->Pending.append(Record);
    }
    return Taken;
}
}  // namespace

qint64 Add_File_To_TM(TPoList *TM, const QString &FileName, TTM_File_State *State)
{
    if (!TM)
        return 0;
    State = State_For(TM, State);
    Refresh_From_File(*TM, State);
    Ensure_Header_Entry(*TM);
    TTM_Adder Adder(*TM);
    const qint64 Taken = Add_One_File(Adder, FileName, State);
    TM->Set_Modified(true);
    return Taken;
}

qsizetype Add_Files_To_TM(TPoList *TM, const QStringList &Files, TTM_File_State *State,
                          const std::function<TStep(qsizetype)> &Before_Each)
{
    if (!TM)
        return 0;
    State = State_For(TM, State);
    Refresh_From_File(*TM, State);
    Ensure_Header_Entry(*TM);
    TTM_Adder Adder(*TM);
    qsizetype Read = 0;
    for (; Read < Files.size(); ++Read) {
        // The end mark is asked here too, whatever the caller's step does.
        if ((Before_Each && Before_Each(Read) == TStep::Stop) || Give_Way(TPump::Nothing) == TStep::Stop)
            break;
        Add_One_File(Adder, Files[Read], State);
    }
    TM->Set_Modified(true);
    return Read;
}

void Find_Similar_Translations(const TPoList *TM, const QString &Text, TTM_Suggestion_List &Exact_List,
                               TTM_Suggestion_List &Similar_List, bool Use_Words)
{
    if (!TM)
        return;
    TTM_Index &Index = Lookup_Indexes().For(*TM);
    Index.Sync(*TM);
    Index.Find(Text, Exact_List, Similar_List, Use_Words);
}

void Release_TM_Indexes()
{
    Lookup_Indexes().Clear();
    Pair_Indexes().Clear();
}
