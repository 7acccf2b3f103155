// The in-memory catalog: TPoList with its entry records and the small records other windows
// exchange with it. Every PO string is kept exactly as the file writes it (quoted, escaped, split).
#pragma once
#include "foundation/file_utils.h"
#include "foundation/termination_watch.h"
#include "foundation/write_door.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// One PO string as written in the file: the quoted value on the keyword line and its
// quoted continuation lines. The empty message is a Value of two double quotes.

// A comment line "#" + a second character that is no known comment kind.
struct TOtherFlag {
    QString Key;   // the first two characters of the line
    QString Text;  // the rest, trimmed
};

// The check results of one entry (msgfmt and the program's own checks).
struct TPoItemError {
    qint64 Index = 0;
    bool Has_Error = false;
    bool Has_Warning = false;
    QStringList Warnings;
    QString Warning_Text;
    QString Error_Text;
    QStringList Messages;
    QString Messages_Text;
    qint64 Other_Definition = 0;
    bool Own_Check = false;
    qint64 Line = 0;
};

// A member that most entries leave empty, kept only once something is put in it: a large catalog
// would otherwise spend most of its memory on empty records. Reading one that was never filled
// gives a shared empty value; Edit makes the record. Copies are deep.
template <typename T>
class TLazy {
public:
    TLazy() = default;
    TLazy(const TLazy &Other) { *this = Other; }
    TLazy(TLazy &&) noexcept = default;
    TLazy &operator=(const TLazy &Other)
    {
        if (this != &Other)
            Record = Other.Record ? std::make_unique<T>(*Other.Record) : nullptr;
        return *this;
    }
    TLazy &operator=(TLazy &&) noexcept = default;
    // An empty list or string leaves no record behind.
    TLazy &operator=(T Value)
    {
        if constexpr (requires { Value.isEmpty(); })
            if (Value.isEmpty()) {
                Reset();
                return *this;
            }
        Edit() = std::move(Value);
        return *this;
    }
    const T *operator->() const { return &Get(); }
    const T &operator*() const { return Get(); }
    operator const T &() const { return Get(); }
    const T &Get() const
    {
        static const T None{};
        return Record ? *Record : None;
    }
    T &Edit()
    {
        if (!Record)
            Record = std::make_unique<T>();
        return *Record;
    }
    T *Existing() { return Record.get(); }  // null when nothing was ever put in
    const T *Existing() const { return Record.get(); }
    void Reset() { Record.reset(); }
    friend bool operator==(const TLazy &A, const TLazy &B) { return A.Get() == B.Get(); }
    template <typename U>
    requires std::same_as<U, T>
    friend bool operator==(const TLazy &A, const U &B) { return A.Get() == B; }

    // A lazy list reads like the list; reading never makes the record, changing does.
    auto begin() const { return Get().begin(); }
    auto end() const { return Get().end(); }
    auto begin() { return Record ? Record->begin() : typename T::iterator(); }
    auto end() { return Record ? Record->end() : typename T::iterator(); }
    qsizetype size() const { return Record ? Record->size() : 0; }
    qsizetype count() const { return size(); }
    bool isEmpty() const { return !Record || Record->isEmpty(); }
    decltype(auto) operator[](qsizetype I) const { return Get()[I]; }
    decltype(auto) operator[](qsizetype I) { return Edit()[I]; }
    decltype(auto) at(qsizetype I) const { return Get().at(I); }
    decltype(auto) first() const { return Get().first(); }
    decltype(auto) last() const { return Get().last(); }
    decltype(auto) first() { return Edit().first(); }
    auto constData() const { return Get().constData(); }
    template <typename... A>
    decltype(auto) contains(A &&...Args) const
    {
        return Get().contains(std::forward<A>(Args)...);
    }
    template <typename... A>
    decltype(auto) join(A &&...Args) const
    {
        return Get().join(std::forward<A>(Args)...);
    }
    template <typename U>
    void append(U &&Item)
    {
        Edit().append(std::forward<U>(Item));
    }
    template <typename U>
    void prepend(U &&Item)
    {
        Edit().prepend(std::forward<U>(Item));
    }
    template <typename... A>
    decltype(auto) removeOne(A &&...Args)
    {
        return Record ? Record->removeOne(std::forward<A>(Args)...) : false;
    }
    void removeLast() { Edit().removeLast(); }
    decltype(auto) takeFirst() { return Edit().takeFirst(); }
    template <typename... A>
    decltype(auto) removeAt(A &&...Args)
    {
        return Edit().removeAt(std::forward<A>(Args)...);
    }
    template <typename... A>
    decltype(auto) removeAll(A &&...Args)
    {
        return Record ? Record->removeAll(std::forward<A>(Args)...) : 0;
    }
    void resize(qsizetype Size)
    {
        if (Size == 0)
            Reset();
        else
            Edit().resize(Size);
    }
    void clear() { Reset(); }
    template <typename U>
    TLazy &operator<<(U &&Item)
    {
        Edit() << std::forward<U>(Item);
        return *this;
    }
    template <typename U>
    TLazy &operator+=(U &&Item)
    {
        Edit() += std::forward<U>(Item);
        return *this;
    }

private:
    std::unique_ptr<T> Record;
};

// One PO string as written in the file: the quoted value on the keyword line and its
// quoted continuation lines. The empty message is a Value of two double quotes.
struct TPoMessage {
    QString Value;
    TLazy<QStringList> Lines;  // most strings fit on their keyword line
    bool Read_Mark = false;
};

// State of an update from a reference catalog; never saved.
struct TPoMerge_Block {
    qint64 Merge_Partner = 0;
    qint64 Merge_Status = 0;
    bool Mapped = false;
    bool Identical_Mark = false;
    bool Case_Diff_Mark = false;
    bool Punctuation_Diff_Mark = false;
    bool Wording_Diff_Mark = false;
    bool Map_Mark = false;
};

// The parts of an entry in the order the writer writes them.
enum class TEntry_Part : quint8 {
    Comments,
    Extracted,
    References,
    Flags,
    Previous,
    Other_Flags,
    Domain,
    Msgctxt,
    Msgid,
    Msgid_Plural,
    Msgstr,
    Forms
};

// Lines of an entry that the reader could not place, kept as the file had them. They stood before
// item Before of Part (a comment, reference or previous-string line, the flags line, a string with
// its continuation lines, plural form n), or after the part's last item when it has fewer; the
// writer puts each back as a "# Line: " comment of the entry, at that place when it is among the
// translator comments, else after them. Lines that stood together at one place are one record.
struct TKept_Lines {
    QString Text;  // the lines, joined by line feeds
    TEntry_Part Part = TEntry_Part::Comments;
    // Marks (zero-width no-break spaces) that stood in front of the line that made item Before.
    bool Prefix = false;
    quint32 Before = 0;
    // The line its comment names: the entry's line in the file it was read from. Fixed when the
    // entry is read, so a save that moves the entry writes the same comment again (0: the entry's
    // line at the save).
    qint64 Line = 0;
    QStringList Lines() const { return Text.split(u'\n'); }
};

// Members that hardly any entry has, kept together behind one pointer.
struct TPoEntry_Extras {
    QStringList Previous;  // "#|" lines
    QList<TOtherFlag> Other_Flags;
    QString Domain;                     // stored in double quotes
    QList<TKept_Lines> Unparsed_Lines;  // lines the reader could not place
    // The text after "#," of each flag line, kept only when the entry had several: they go back as
    // read while the entry has the same flags (the GNU tools read only the last such line).
    QStringList Flag_Lines;
};

// Whether an entry record lives in a block of entries (po_entry_store.h) rather than in an
// allocation of its own. It belongs to the storage, so copies and moves never take it.
struct TEntry_Slot {
    bool In_Block = false;
    TEntry_Slot() = default;
    TEntry_Slot(const TEntry_Slot &) {}
    TEntry_Slot &operator=(const TEntry_Slot &) { return *this; }
};

// One message of a catalog. The catalog owns its entries. A large catalog holds many of them, so
// the record is kept small: members that most entries leave empty are TLazy (read them as they
// are, change them through Edit() or the list functions), the review marks are bits.
struct TPoEntry {
    // Review state; always equal to the presence of "fuzzy", "approved", "rejected" in Flags.
    bool Fuzzy : 1 = false;
    bool Approved : 1 = false;
    bool Rejected : 1 = false;
    bool Translated : 1 = false;
    bool Plural : 1 = false;
    bool Obsolete : 1 = false;
    bool Modified : 1 = false;
    bool Edited : 1 = false;
    bool Added : 1 = false;
    bool Delete_Mark : 1 = false;
    bool Selected : 1 = false;
    TEntry_Slot Slot;
    // Lengths of the unquoted strings (Update_Lengths); a string never reaches 2^31 characters.
    qint32 Source_Length = 0;
    qint32 Translation_Length = 0;
    // Kept by Source_Words, never saved: the msgid's word count (-1: not counted yet) and a 64-bit
    // hash of the strings it was counted from.
    mutable qint32 Words_Count = -1;
    mutable size_t Words_Key = 0;
    qint64 Index = 0;
    qint64 Source_Line = 0;
    TLazy<QStringList> Comments;    // "# " lines; a bare "#" is one blank item
    TLazy<QStringList> Extracted;   // "#." lines
    QStringList References;         // "#:" lines, one item per line
    TLazy<QStringList> Flags;       // one item per flag, "fuzzy" always first
    TLazy<TPoEntry_Extras> Extras;  // read as Extras->Domain, changed through Extras.Edit()
    TLazy<TPoMessage> Msgctxt;
    TPoMessage Msgid;
    TLazy<TPoMessage> Msgid_Plural;
    TPoMessage Msgstr;
    TLazy<QList<TPoMessage>> Msgstr_Forms;  // msgstr[n], form 0 first
    TLazy<TPoMerge_Block> Merge;
    TLazy<TPoItemError> Error;

    // Deleting an entry gives its record back to where it was made: its own allocation or its block.
    // The new is out of line: inlined, it shows GCC the global new paired with this delete, a
    // mismatch it warns of.
    static void *operator new(std::size_t Size);
    static void *operator new(std::size_t, void *Where) noexcept { return Where; }  // containers build in place
    static void operator delete(TPoEntry *Entry, std::destroying_delete_t);
};

// One header field: State 0 empty, 1 equal to the template's value, 2 a real value.
struct THeaderItem {
    QString Name;
    QString Value;
    qint64 State = 0;
    bool Raw = false;  // a line kept as the file had it (no colon, or a repeated field): Name holds it
};

// Positions of the fixed header items in TPoHeader::Items.
enum THeader_Item_Index {
    Hdr_Project_Id_Version = 0,
    Hdr_Report_Msgid_Bugs_To = 1,
    Hdr_Pot_Creation_Date = 2,
    Hdr_Po_Revision_Date = 3,
    Hdr_Last_Translator = 4,
    Hdr_Language_Team = 5,
    Hdr_Language = 6,
    Hdr_Mime_Version = 7,
    Hdr_Content_Type = 8,
    Hdr_Charset = 9,
    Hdr_Content_Transfer_Encoding = 10,
    Hdr_Plural_Forms = 11,
    Hdr_NPlurals = 12,
    Hdr_Plural = 13,
    Hdr_Accelerator_Marker = 14,
    Hdr_Item_Count = 15
};

// The parsed header entry.
struct TPoHeader {
    std::array<QString, 4> Template_Lines;
    QStringList Comments;
    QStringList Extracted;
    std::array<THeaderItem, Hdr_Item_Count> Items;
    QList<THeaderItem> Extra;
    QStringList Problems;
    // The lines of the header as read, in file order: an item's index, or Hdr_Item_Count plus the
    // index of an Extra item. A save writes them back in this order; empty for a header not read.
    QList<qint32> Line_Order;
};

// Statistics of a catalog, refilled by TPoList::Compute_Statistics.
struct TPoStat {
    QString Title;
    QString Language;
    QString Revision_Date;
    QString Creation_Date;
    QString Last_Translator;
    qint64 Total = 0;
    qint64 Translated = 0;
    qint64 Untranslated = 0;
    qint64 Fuzzy = 0;
    qint64 Approved = 0;
    qint64 Rejected = 0;
    qint64 Loaded_Error_Count = 0;
    qint64 Source_Error_Count = 0;
    qint64 Warning_Count = 0;
    qint64 Plural = 0;
    qint64 Obsolete = 0;
    qint64 Words = 0;
    qint64 Source_Chars = 0;
    qint64 Translated_Source_Chars = 0;
    float Translated_Percent = 0;
    float Fuzzy_Percent = 0;
    float Untranslated_Percent = 0;
};

// Per-catalog display settings.
struct TFilePropery {
    bool Rtl = false;
    QString Keyboard;
    QChar Accelerator;
    quint8 Charset = 0;
    // 0 = no wrapping; under 20 means the default width.
    qint64 Line_Width = 0;
};

struct TReference {
    QString File;
    qint64 Count = 0;
};

struct TDomain {
    QString Domain;  // as stored, in double quotes
    qint64 Count = 0;
};

// One "file:line" reference split into its parts.
struct TFileLocation {
    QString File;
    qint64 Line = 0;
};

// One row of imported text.
struct TBasicTransRecord {
    QString Source;
    QString Translation;
    QStringList Context;
    QStringList Reference;
    QStringList Source_Comment;
    QStringList Translation_Comment;
};
using TTransArray = QList<TBasicTransRecord>;

// Options of an update from a reference catalog.
struct TPoUpdat_Option {
    QString File_Name;
    quint8 Obsolete_Mode = 0;  // 0 keep, 1 ignore the obsolete section, 2 remove
    bool Update_Translation = false;
    bool Merge_New_Translation = false;
    bool Keep_Updated = false;
    bool Add_To_Previous = false;
    bool Add_To_Comment = false;
    bool Mark_Fuzzy = false;
};

// One of the ten numbered bookmarks of the main window.
struct TBookMark {
    qint64 Index = -1;  // -1: the slot is free
    qint64 Slot = 0;
    QString Caption;
};

// Options of the plain-text export.
struct TSave_Text_Option {
    quint8 File_Type = 2;  // 2 = text file
    quint8 Content = 1;    // 0 original only, 1 translated only, 2 both
    quint8 Layout = 1;     // with both: 0 tab-separated, 1 one after the other
};

// Text lines, each tied to the index of the entry it belongs to (-1: none).
struct TPoLines {
    QStringList Lines;
    QList<qint64> Entry_Index;
    void Add(const QString &Line, qint64 Index = -1)
    {
        Lines.append(Line);
        Entry_Index.append(Index);
    }
    void Clear()
    {
        Lines.clear();
        Entry_Index.clear();
    }
    qsizetype Count() const { return Lines.size(); }
};

// One loaded catalog. Entry 0 is the header entry once the catalog holds anything;
// loops over messages start at index 1.
class TPoList {
public:
    using TChange_Event = std::function<void(TPoList *Sender)>;
    using TInsert_Event = std::function<void(TPoList *Sender, qint64 Index)>;

    TPoList();
    ~TPoList();
    TPoList(const TPoList &) = delete;
    TPoList &operator=(const TPoList &) = delete;

    QString FileName;
    TChange_Event OnChange;         // fired by Set_Modified; the main window assigns it
    TInsert_Event OnEntryInserted;  // fired by Insert_Entry; the main window refills its grid
    bool Modified = false;
    // How many times the catalog was marked changed: a step that let the user work while it waited
    // (a save's check) tells by it whether the catalog changed meanwhile.
    quint64 Changes = 0;
    std::vector<std::unique_ptr<TPoEntry>> Entries;  // the catalog owns its entries
    TPoHeader Header;
    QString LineBreak;
    QString Language_Name;
    // Counters of an update from a reference catalog.
    qint64 Identical_Count = 0;
    qint64 Case_Diff_Count = 0;
    qint64 Punctuation_Diff_Count = 0;
    qint64 Wording_Diff_Count = 0;
    qint64 New_Count = 0;
    qint64 Unmapped_Count = 0;
    TFilePropery Props;
    TPoStat Stat;
    bool Raw = false;
    QList<TPoItemError> Loaded_Errors;
    QList<TPoItemError> Check_Warnings;
    QList<TPoItemError> Source_Errors;
    TPoLines Loaded_Output;
    TPoLines Source_Output;
    QList<TReference> References;
    QList<TDomain> Domains;
    QString Verify_File;
    bool Verified = false;
    bool Has_Domains = false;
    bool Segmented = false;
    bool Converted = false;
    qint64 Max_Form_Index = 0;  // the largest number of msgstr[n] forms the reader met in one entry
    QString Source_Text_File;
    QString Incomplete_Source;  // file a failed load was reading; Save refuses to write over it
    // File whose bytes are invalid in the encoding it names (shown with U+FFFD); Save refuses to
    // write over it, Save As is allowed. Invalid_Line: the first line holding such bytes (from 1).
    QString Invalid_Text_Source;
    qint64 Invalid_Line = 0;
    // The first string line without its closing quote (from 1; 0 none), a file cut inside a string
    // above all: it is kept as a line the reader could not place.
    qint64 Unterminated_Line = 0;
    // The first line the reader could not read as a catalog's (from 1; 0 none): a line it could not
    // place, a keyword without its string, or where a message stops that was cut before its
    // translation or between its forms. Comments after the last message are no such line: they are
    // the catalog's closing lines.
    qint64 Unread_Line = 0;
    // Where the file read was cut short (from 1; 0 none): its last message is cut inside a string,
    // after a keyword without its string, before its translation or between its forms. Written back,
    // the cut message would read as whole and nothing would tell that the rest of the file is gone.
    qint64 Cut_Line = 0;
    // The file read cut short (Cut_Line): Save refuses to write over it, Save As is allowed.
    QString Damaged_Source;
    // Lines after the last message that belong to the file, not to a message: comments that close it
    // (a note, a commented-out message) and the lines of a message cut off after its context, joined
    // by line feeds, as the file had them. Written after every message: removing, moving or updating
    // messages leaves them where they were. Closing_Line: where they began in the file read (from 1).
    QString Closing_Lines;
    qint64 Closing_Line = 0;
    // The file read ended with a line break; a save keeps it. A catalog made anew ends with one.
    bool Final_Line_Break = true;
    // uCommon::Content_Hash of the bytes the last load read from FileName or the last Save wrote
    // there; empty when unknown. Tells another program's copy over the file that kept its time.
    QByteArray File_Hash;
    QString File_Hash_Of;  // the file File_Hash is of

    // The files this catalog read damaged (incompletely, cut short, or with bytes invalid in their
    // encoding), each with the heading that says why nothing may replace it: sealed in the
    // door while held, and in the catalog's own saves.
    QList<uWrite_Door::TGuarded> Sealed_Files() const;
    // The first line where the file as read was not whole: bytes invalid in its encoding, a string
    // without its closing quote (a file cut short), a line the reader could not place, a message
    // without its translation line or with fewer forms than it needs; 0 when it read whole. The
    // reader's own verdict on the file as read, whatever was done to the entries since.
    qint64 Damaged_Line() const;
    // What a save of the catalog over FileName was made from (uCommon::TBase): the bytes it
    // read or last wrote there, or the seal of a damaged reading.
    uCommon::TBase Reading() const;
    // The user chose to replace the file as it was when asked (As_Asked, uCommon::TBase::Of_File
    // taken before the question): the next save writes over it, and over nothing newer.
    void Overwrite(const uCommon::TBase &As_Asked);

    // Registers the catalog's file as held open (uWrite_Door) as Kind: Catalog for the open
    // catalog (held as a template when its file is one), Memory for a translation memory. The
    // registration follows the file the catalog last read or saved, and seals a file it read
    // incompletely or with invalid bytes against every write. Its own saves write as that kind;
    // a catalog not held saves as any other file (uWrite_Door::TKind::Other).
    void Hold_Open(uWrite_Door::TKind Kind);
    uWrite_Door::TKind Write_Kind() const;
    // After a load or a save: the registration takes the file as it now stands.
    void Refresh_Hold();
    std::unique_ptr<uWrite_Door::THold> Held;  // none while not held open
    uWrite_Door::TKind Held_As = uWrite_Door::TKind::Other;
    // The fuzzy marks that edits of a translation took off, each with its entry (its msgid to tell a
    // record since reused) and the translation the mark stood on: an edit that brings that
    // translation back (an undo, a letter typed and erased) brings the mark back. Never saved.
    struct TTaken_Mark {
        const TPoEntry *Entry = nullptr;
        QString Msgid;
        QStringList Translation;
    };
    std::vector<TTaken_Mark> Taken_Marks;

    // Entry access.
    qint64 Count() const { return qint64(Entries.size()); }
    TPoEntry &Entry(qint64 Index) { return *Entries[size_t(Index)]; }
    const TPoEntry &Entry(qint64 Index) const { return *Entries[size_t(Index)]; }

    // Basic list operations.
    void Clear();                            // disposes every entry and empties the indexes and check lists
    void Add_Entry(const TPoEntry &Entry);   // a copy, through the reader's completion step
    void Append_Raw(const TPoEntry &Entry);  // a copy appended as it is, Index set to its position
    bool Insert_Entry(qint64 Index, const TPoEntry &Entry);
    void Set_Modified(bool Value);
    void Set_FileName(const QString &Name);
    bool Is_Pot() const;

    // Entry operations (entry_operations.cpp).
    void Clear_Fuzzy_All();
    void Delete_Fuzzy_Translations();
    void Set_Approved_All(bool Value);
    void Reset_Approval();
    void Remove_Obsolete();
    void Remove_Previous();
    void Remove_Comments();
    void Delete_Marked();
    void Delete_Selected();
    void Delete_Entry(qint64 Index);
    void Remove_All_Entries();
    void Clear_Map_Marks();
    qint64 First_Map_Mark() const;
    void Move_Obsolete_To_End();
    void Dispose_All_Entries();
    void Copy_Source_Parts(const TPoEntry &Src, TPoEntry &Dst) const;
    void Copy_Translation(const TPoEntry &Src, TPoEntry &Dst) const;
    void Copy_Source_To_Translation(qint64 Index);
    void Copy_Source_To_Translation_All(bool UntranslatedOnly, bool MarkFuzzy);
    qint64 Find_Pair(const QString &MsgId, const QString &MsgStr) const;
    qint64 Find_MsgId_Text(const QString &Text) const;

    // Statistics (statistics.cpp).
    static void Compute_Statistics(TPoList *Catalog);
    void Compute_Statistics() { Compute_Statistics(this); }
    // What the counts take from one entry.
    struct TStat_Share {
        bool Counted = false;  // a live entry with a msgid
        bool Translated = false, Fuzzy = false, Approved = false, Rejected = false, Plural = false;
        qint64 Source_Length = 0;
    };
    static TStat_Share Stat_Share(const TPoEntry &Entry);
    // The counts and percentages follow entry Index from what it was (Before) to what it is now,
    // without a pass over the catalog; the same as Compute_Statistics when they were right before.
    void Restate_Entry(const TStat_Share &Before, qint64 Index);

    // Language and word count (statistics.cpp).
    void Detect_Language();
    // The Language header value as a language name. Named apart from the field Language_Name.
    QString Header_Language_Name() const;
    qint64 Count_Source_Words() const;

    // Reading (po_reader.cpp). Load and Load_From_File report a read failure through their
    // result and Error; a missing file is no failure and leaves the catalog as it was. Between, when
    // given, runs every thousand lines or so of a catalog's file; its Stop ends the read there as the
    // program's end does: the load fails as one cut short.
    bool Load(QString *Error = nullptr, const std::function<TStep()> &Between = {});
    bool Load_From_File(bool Keep, bool AsText, QString *Error = nullptr, const std::function<TStep()> &Between = {});
    // Takes what Read read of the same file in place of what this catalog holds: its entries and
    // header, its closing lines and line ends, its verdict on the file and the hash of the bytes it
    // read. A file read into another catalog first replaces this one's reading only once it read well.
    void Take_Reading(TPoList &Read);
    void Parse_Po_Lines(QStringList &Lines);
    void Add_Parsed_Entry(const TPoEntry &Entry);
    bool Check_Parsed_Entry(TPoEntry &Entry);

    // Writing (po_writer.cpp). A failed save leaves the file as it was and reports why. Between, when
    // given, runs every few hundred entries; its Stop ends the save there: false, without a message,
    // and nothing written.
    void Write_Po_Lines(TPoLines &Lines);
    bool Save(TPoLines *Lines, bool ClearModified, QString *Error = nullptr, const std::function<TStep()> &Between = {});
    // A copy of a catalog without unsaved changes keeps its revision date; Lines as for Save.
    bool Save_Copy_As(const QString &Name, QString *Error = nullptr, TPoLines *Lines = nullptr);
    bool Save_As_Template(const QString &Name, QString *Error = nullptr);
    bool Export_To_Text(const QString &Name, const TSave_Text_Option &Options, QString *Error = nullptr);
    void Rewrap_Messages(bool NoWrap, qint64 Width, bool TranslationOnly);

    // Header (po_header.cpp).
    void Fill_Empty_Header_Fields();
    QString Header_Extra_Value(const QString &Key) const;

    // Plain text to catalog; indexes and lookups; msgfmt checks (their own units).
    // Stop: the program is to end, and the entries are not all there.
    TStep Import_Text(QStringList &Lines, bool DetectParagraphs, bool SplitSegments);
    TStep Convert_Text(QStringList &Lines, bool DetectParagraphs, bool SplitSegments);
    // False + message when unreadable; false without one when the program is to end meanwhile.
    bool Load_Text_File(bool DetectParagraphs, QString *Error = nullptr);
    void Split_Entry(qint64 Index, qint64 Position);
    bool Move_Text(qint64 Index, qint64 Position, qint64 Forward);
    void Build_Reference_Index();
    void Build_Domain_Index();
    void Append_Entries_From(const TPoList &Source);
    qint64 Find_MsgId(const QString &MsgId);
    qint64 Find_All_In_MsgId(const QString &Text, QStringList &List, quint8 Options) const;
    qint64 Find_All_In_MsgStr(const QString &Text, QStringList &List, quint8 Options) const;
    QString Find_Text_In_Translation(qint64 Index, const QString &Text) const;
    QString First_Translation() const;
    qint64 Entry_At_Line(qint64 Line) const;
    bool Has_Selected() const;
    void Clear_Selection();
    void Apply_Plural_Count();
    void Delete_Plural_Translation(qint64 Index, qint64 Form);
    bool Has_Error_At(qint64 Index) const;
    bool Verify_Loaded(bool Silent);
    bool Verify_Source(bool Silent);
    // Empties Loaded_Errors and Loaded_Output and gives every entry from 1 an empty check result.
    void Reset_Errors();
    // Empties Source_Errors and Source_Output.
    void Clear_Error_Lists();
};

inline void TPoList::Add_Entry(const TPoEntry &Entry) { Add_Parsed_Entry(Entry); }

// The message for a catalog that did not read whole (TPoList::Damaged_Line): the line and what the
// damage may be, "|", then What (what was done about it) and the file.
QString Damaged_Catalog_Text(const QString &FileName, qint64 Line, const QString &What);
