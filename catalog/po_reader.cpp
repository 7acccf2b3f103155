// The PO reader: reading the file as lines, classifying the lines into entries, completing and
// accepting each entry. Tolerant: nothing is rejected, unknown lines are kept as unparsed lines.
#include "catalog/po_reader.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "catalog/po_entry_store.h"
#include "catalog/po_writer.h"
#include "catalog/po_list.h"
#include "catalog/text_arena.h"
#include "catalog/text_decoding.h"
#include "catalog/utf16_search.h"
#include "foundation/file_utils.h"
#include "foundation/huge_pages.h"
#include "foundation/local_text.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace {

// Real languages have at most six forms; a larger index is a broken line, kept as unparsed text.
constexpr qint64 Max_Form_Number = 100;

TProgress_Text_Handler &Progress_Handler()
{
    static TProgress_Text_Handler handler;
    return handler;
}

const QString Empty_Quoted = QStringLiteral("\"\"");

// Trim_Text(S.mid(From)) as a view.
QStringView Trimmed_Mid(QStringView S, qsizetype From) { return uCommon::Trim_View(S.sliced(qMin(From, S.size()))); }

// The text of a comment (the line trimmed) after its mark ("#", "#.") and the blank that follows:
// a comment indented further keeps its indent, as the file has it.
QStringView Comment_Text(QStringView Line, qsizetype Mark_Length)
{
    const QStringView Text = Line.sliced(qMin(Mark_Length, Line.size()));
    return Text.startsWith(u' ') ? Text.sliced(1) : Text;
}

// Whether S is exactly one quoted string with nothing around it, so that
// Add_Quotes(Remove_Quotes(S)) would give S back.
bool Is_Clean_Quoted(const QString &S) { return S.size() >= 2 && S.front() == u'"' && S.back() == u'"'; }

// Whether Remove_Quotes(S) is empty.
bool Removed_Quotes_Empty(const QString &S)
{
    const QStringView trimmed = uCommon::Trim_View(S);
    if (trimmed.size() >= 2 && trimmed.front() == u'"' && trimmed.back() == u'"')
        return trimmed.size() == 2;
    return S.isEmpty();
}

// Whether MsgId_Text(E) is not empty, answered from the stored strings without building it: a
// msgid of many lines is not joined again for every line read after it.
bool Has_Msgid_Text(const TPoEntry &E)
{
    const TPoMessage &msgid = E.Msgid;
    if (msgid.Lines.isEmpty())
        return !Removed_Quotes_Empty(msgid.Value);
    // The value unquoted, then the lines without their quotes joined by line breaks.
    return !Unquote_Po_View(msgid.Value).isEmpty() || msgid.Lines.size() > 1 ||
           !Removed_Quotes_Empty(msgid.Lines.first());
}

// Whether Message_Text(Msg) is empty, answered without building it.
bool Message_Text_Empty(const TPoMessage &Msg)
{
    if (!Unquote_Po_View(Msg.Value).isEmpty())
        return false;
    for (const QString &line : Msg.Lines)
        if (!Unquote_Po_View(line).isEmpty())
            return false;
    return true;
}

// Line.startsWith(Keyword, Qt::CaseInsensitive), answered without Qt's case folding for the ASCII
// lines every catalog has: the reader asks it several times per line.
bool Starts_Ci(QStringView Line, QLatin1String Keyword)
{
    if (Line.size() < Keyword.size())
        return false;
    for (qsizetype i = 0; i < Keyword.size(); ++i) {
        const char16_t c = Line[i].unicode();
        if (c >= 0x80)
            return Line.startsWith(Keyword, Qt::CaseInsensitive);
        const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        const char k = Keyword[i].toLatin1();
        if (lower != char16_t(k >= 'A' && k <= 'Z' ? k + 32 : k))
            return false;
    }
    return true;
}

// Appends to a list that is most often left with one item: a first item gets a list of exactly
// one, where append would reserve room for more in every entry.
template <typename T>
void Append_Item(QList<T> &List, T &&Item)
{
    if (List.isEmpty())
        List = QList<T>{std::move(Item)};
    else
        List.append(std::move(Item));
}

template <typename T>
void Append_Item(TLazy<QList<T>> &List, T &&Item)
{
    Append_Item(List.Edit(), std::move(Item));
}

bool Has_Text(const TPoMessage &Msg) { return !Unquote_Po_View(Msg.Value).isEmpty() || !Msg.Lines.isEmpty(); }

// True when the quoted string S holds a double quote that is not escaped, other than its own pair.
bool Has_Bare_Inner_Quote(const QString &S)
{
    const qsizetype last = S.size() - 1;
    if (last < 1 || S[0] != u'"' || S[last] != u'"')
        return false;
    // Most strings hold no inner quote at all, and those that do hold few: a quote is escaped
    // when an odd number of backslashes stands before it.
    const char16_t *data = reinterpret_cast<const char16_t *>(S.constData());
    for (qsizetype q = Utf16_Search::Find_Unit(data, 1, last, u'"'); q < last;
         q = Utf16_Search::Find_Unit(data, q + 1, last, u'"')) {
        qsizetype backslashes = 0;
        while (q - backslashes > 1 && data[q - 1 - backslashes] == u'\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return true;
    }
    return false;
}

// The quoted string S with the double quotes that are not escaped yet escaped, into Fixed; every
// other escape stays. False, and Fixed untouched, when S needs no repair.
bool Repaired_Quotes(const QString &S, QString &Fixed)
{
    if (!Has_Bare_Inner_Quote(S))
        return false;
    const QStringView body = QStringView(S).sliced(1, S.size() - 2);
    Fixed.resize(0);  // a buffer used again keeps its room
    Fixed.reserve(S.size() + 8);
    Fixed.append(u'"');
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == u'\\' && i + 1 < body.size()) {
            Fixed.append(c);
            Fixed.append(body[++i]);
            continue;
        }
        if (c == u'"')
            Fixed.append(u'\\');
        Fixed.append(c);
    }
    Fixed.append(u'"');
    return true;
}

void Repair_Inner_Quotes(QString &S)
{
    QString fixed;
    if (Repaired_Quotes(S, fixed))
        S = std::move(fixed);
}

void Repair_Message(TPoMessage &Msg, bool Lines_Repaired)
{
    Repair_Inner_Quotes(Msg.Value);
    if (!Lines_Repaired)
        for (QString &line : Msg.Lines)
            Repair_Inner_Quotes(line);
}

bool Accept_Entry(TPoList &Catalog, TPoEntry &Entry, bool Lines_Repaired);

// The completion step on an entry the catalog may take over. With a Store the entry's contents
// go into a record of the store and Entry keeps its emptied record; without one the catalog takes
// the record itself. Lines_Repaired: the reader escaped the inner quotes of the strings'
// continuation lines as it read them.
void Complete_Entry(TPoList &Catalog, std::unique_ptr<TPoEntry> &Entry, TEntry_Store *Store = nullptr,
                    bool Lines_Repaired = false)
{
    if (!Is_Clean_Quoted(Entry->Msgid.Value))
        Entry->Msgid.Value = QelUtil::Add_Quotes(QelUtil::Remove_Quotes(Entry->Msgid.Value));
    if (!Catalog.Raw && !Accept_Entry(Catalog, *Entry, Lines_Repaired))
        return;
    if (Catalog.Count() == 0) {
        if (MsgId_Plain_Text(*Entry).isEmpty()) {
            Parse_Header(Catalog.Header, *Entry);
        } else {
            // No header in the file: an empty one goes first, with the template's comments.
            TPoEntry header;
            header.Msgid.Value = Empty_Quoted;
            header.Msgstr.Value = Empty_Quoted;
            Parse_Header(Catalog.Header, header);
            // A header the file lacked is a new one, with the template's comments.
            Catalog.Header.Comments = Header_Template().Comments;
            Catalog.Append_Raw(header);
        }
        Set_Content_Defaults(Catalog.Header);
    }
    Entry->Translated = Is_Translated(*Entry);
    if (!Catalog.Raw) {
        Update_Lengths(*Entry);
        Entry->Plural = !Entry->Msgstr_Forms.isEmpty() || !Entry->Msgid_Plural->Lines.isEmpty() ||
                        !Unquote_Po_View(Entry->Msgid_Plural->Value).isEmpty();
        if (Entry->Fuzzy && !Entry->Translated)
            Set_Fuzzy(*Entry, false);
    }
    for (const QString &flag : Entry->Flags) {
        if (flag.contains(QLatin1String("Segment"))) {
            Catalog.Segmented = true;
            break;
        }
    }
    if (QelUtil::Not_Blank(Entry->Extras->Domain))
        Catalog.Has_Domains = true;
    Catalog.Max_Form_Index = qMax<qint64>(Catalog.Max_Form_Index, Entry->Msgstr_Forms.size());
    Entry->Index = Catalog.Count();
    Catalog.Entries.push_back(Store ? Store->Make(std::move(*Entry)) : std::move(Entry));
}

// Where the reader is in the entry being read, in the writer's order of its parts: lines it keeps
// unplaced go back there.
struct TPlace {
    TEntry_Part Part = TEntry_Part::Comments;
    quint32 Before = 0;
};

// A zero-width no-break space: the mark that starts a file, and stands before a line where files
// were joined.
constexpr char16_t Mark = 0xFEFF;

// The reader's working state over one table of lines.
class TPo_Parser {
public:
    TPo_Parser(TPoList &Catalog, TLine_Views &Lines, TEntry_Store *Store = nullptr)
        : Catalog(Catalog), Lines(Lines), Store(Store)
    {}

    // A load of more lines than Large_File_Lines is announced once the reader gets that far: the
    // lines are cut as it goes, so their number is not known before.
    bool Announce_Large = false;
    bool Announced_Large = false;
    // Runs every thousand lines or so; its Stop ends the read there, as the program's end does.
    std::function<TStep()> Between;
    bool Stopped = false;

    void Run()
    {
        Catalog.Max_Form_Index = 0;
        Catalog.Unterminated_Line = 0;
        Catalog.Unread_Line = 0;
        Catalog.Closing_Lines.clear();
        Catalog.Closing_Line = 0;
        Catalog.Cut_Line = 0;
        bool trapped = false;
        try {
            // The program's end does not wait for the rest of a huge file.
            for (qsizetype i = 0; Lines.Has(i) && !TTermination_Watch::End_Asked() && !Stop_At(i); ++i) {
                if (i == Large_File_Lines && Announce_Large) {
                    Show_Progress_Text(Local_Text(QStringLiteral("Loading large file")) + QStringLiteral("..."));
                    Announced_Large = true;
                }
                // Only the lines ahead are looked at again: an entry of many lines keeps none.
                Lines.Forget_Before(i);
                if (i <= Skip) {
                    // A string that continues a comment ("#|") before the entry's first keyword is
                    // one of its comment lines as the file had them.
                    if (!Comments_Raw_Ended && First_Text_Line > 0)
                        Comments_Raw.append(Lines[i]).append(u'\n');
                    continue;
                }
                Process_Line(i);
            }
        } catch (...) {
            // The entries read so far stay; the caller learns that the catalog is incomplete.
            trapped = true;
        }
        Keep_Trailing_Comments();
        Complete();
        Catalog.Cut_Line = Last_Cut;
        Catalog.Move_Obsolete_To_End();
        if (trapped)
            Catalog.Incomplete_Source = Catalog.FileName.isEmpty() ? QStringLiteral("?") : Catalog.FileName;
    }

private:
    bool Stop_At(qsizetype i)
    {
        if (Between && i % 1024 == 0 && Between() == TStep::Stop)
            Stopped = true;
        return Stopped;
    }

    TPoList &Catalog;
    TLine_Views &Lines;
    TEntry_Store *Store;      // where the entry records are made; none: each its own
    QStringList Known_Flags;  // a catalog uses a few flags and comment keys; entries share their strings
    QSet<QString> Entry_Flags;  // the flags of the entry being read, once it has many
    qsizetype Flag_Lines_Read = 0;  // the "#," lines of the entry being read
    QString First_Flag_Line;        // the first of them
    TText_Arena Arena;        // the strings kept from the file
    QString Repair_Buffer;    // a line with its inner quotes escaped, before it is kept
    std::unique_ptr<TPoEntry> Current = std::make_unique<TPoEntry>();
    bool Has_Data = false;
    bool Is_Complete = false;
    bool Seen_Msgid = false;
    bool Seen_Msgctxt = false;
    bool Seen_Msgstr = false;      // a msgstr or msgstr[n] line, read whole or cut
    qsizetype Msgstr_Line = 0;     // the last of them (from 1)
    bool Line_Obsolete = false;  // the line being classified carried a "#~" prefix
    qsizetype Skip = -1;
    qsizetype Line_Index = 0;
    TPlace Place;       // after the last line placed in the entry
    TPlace Item;        // the item that line made
    QStringView Raw;    // the line being classified, trimmed, as the file had it
    bool Kept = false;  // that line was kept unplaced
    qsizetype First_Kept_Line = 0;  // the first line the entry being read kept unplaced (from 1); 0: none
    qint64 Entry_Cut = 0;           // the first line where the entry being read is cut (Note_Cut); 0: none
    qint64 Last_Cut = 0;            // the same for the last entry read
    qsizetype First_Text_Line = 0;  // the entry's first line that is not blank (from 1); 0: none yet
    // The context of the entry being read as the file had its lines, from line Context_Line (from 1):
    // an entry cut off after its context has no message to keep, only these lines.
    QStringList Context_Raw;
    qsizetype Context_Line = 0;
    // The entry's comment and blank lines before its first keyword line, as the file had them (one
    // buffer, used again by every entry): comments left after the last message go back as they were.
    QString Comments_Raw;
    bool Comments_Raw_Ended = false;  // a keyword line came; no more lines are its comments

    // Comment lines after the last message belong to no entry: they are the catalog's closing lines,
    // which stay at the end of the file whatever becomes of the messages.
    // The same for a live entry cut off after its context (the file ends there): no message is
    // left of it, and its context goes back as the lines the file had, each naming its own line.
    void Keep_Trailing_Comments()
    {
        const TPoEntry &e = *Current;
        const bool cut_context = Seen_Msgctxt && !e.Obsolete && !Context_Raw.isEmpty();
        if (!Has_Data || Catalog.Count() == 0 || Seen_Msgid || (Seen_Msgctxt && !cut_context) ||
            !e.Msgstr.Value.isEmpty() || !e.Msgstr.Lines.isEmpty() || !e.Msgstr_Forms.isEmpty() ||
            !e.Msgid_Plural->Value.isEmpty())
            return;
        Note_Cut_Message();
        if (Entry_Cut > 0)
            Last_Cut = Entry_Cut;
        // The lines as the file had them, in their order and spelling; with a cut context or words
        // no keyword starts, as the writer lays out comments and kept lines. Lines kept unplaced
        // name the first of them, since there is no msgid line to name.
        Current->Source_Line = First_Kept_Line > 0 ? First_Kept_Line : Context_Line;
        const bool placed_by_writer = cut_context || First_Kept_Line > 0 || Comments_Raw_Ended;
        QString text = placed_by_writer ? Comment_Part_Text(e, e.Obsolete ? QStringLiteral("#~ ") : QString())
                                        : Raw_Comment_Lines();
        if (cut_context)
            for (qsizetype k = 0; k < Context_Raw.size(); ++k) {
                if (!text.isEmpty())
                    text += u'\n';
                text += QStringLiteral("# Line: ") + QString::number(Context_Line + k) + QStringLiteral("  ") +
                        Context_Raw[k];
            }
        if (!text.isEmpty()) {
            Catalog.Closing_Lines = text;
            Catalog.Closing_Line = First_Text_Line;
        }
        Has_Data = false;
    }

    // The entry's comment lines as the file had them, without the blank lines after the last.
    QString Raw_Comment_Lines() const
    {
        QStringList lines = Comments_Raw.split(u'\n');
        while (!lines.isEmpty() && uCommon::Trim_View(lines.back()).isEmpty())
            lines.removeLast();
        return lines.join(u'\n');
    }

    // The first line the file does not read as a catalog's; lines are met in order, but a cut message
    // is told only when its entry ends.
    void Note_Unread(qint64 Line)
    {
        if (Line > 0 && (Catalog.Unread_Line == 0 || Line < Catalog.Unread_Line))
            Catalog.Unread_Line = Line;
    }

    // A line where the entry being read is cut: a string without its closing quote, a keyword
    // without its string, the entry's end before its translation or between its forms. In the
    // file's last message, it is where the file was cut short.
    void Note_Cut(qint64 Line)
    {
        Note_Unread(Line);
        if (Line > 0 && (Entry_Cut == 0 || Line < Entry_Cut))
            Entry_Cut = Line;
    }

    // A message that stops before its translation (its msgid or context the last of it), a
    // translation without a message, or a live message of fewer forms than the header names (two
    // for a plural without a count): a file cut short there. Written back, the cut message would
    // read as a whole one. An obsolete message's forms are not judged: the tools keep it as it is.
    void Note_Cut_Message()
    {
        const TPoEntry &e = *Current;
        if (!Seen_Msgstr) {
            if (Seen_Msgid || Seen_Msgctxt)
                Note_Cut(Seen_Msgid ? e.Source_Line : Context_Line);
            return;
        }
        if (!Seen_Msgid && !Seen_Msgctxt) {
            Note_Cut(Msgstr_Line);
            return;
        }
        if (e.Obsolete || e.Msgstr_Forms.isEmpty())
            return;
        const bool plural = !e.Msgid_Plural->Value.isEmpty() || !e.Msgid_Plural->Lines.isEmpty();
        const qint64 named = Header_NPlurals(Catalog);
        const qint64 wanted = named >= 1 ? named : plural ? 2 : 1;
        const qint64 read = std::count_if(e.Msgstr_Forms->cbegin(), e.Msgstr_Forms->cend(),
                                          [](const TPoMessage &Form) { return Form.Read_Mark; });
        if (read < wanted)
            Note_Cut(Msgstr_Line);
    }

    void Complete()
    {
        if (Has_Data) {
            Note_Cut_Message();
            Last_Cut = Entry_Cut;
            if (TPoEntry_Extras *extras = Current->Extras.Existing())
                for (TKept_Lines &kept : extras->Unparsed_Lines)
                    if (kept.Line == 0)
                        kept.Line = Current->Source_Line;
            Complete_Entry(Catalog, Current, Store, true);
        }
        // The record is used again where the store took only its contents.
        if (Current)
            *Current = TPoEntry();
        else
            Current = std::make_unique<TPoEntry>();
        Has_Data = false;
        Is_Complete = false;
        Seen_Msgid = false;
        Seen_Msgctxt = false;
        Seen_Msgstr = false;
        Msgstr_Line = 0;
        Place = TPlace();
        First_Kept_Line = 0;
        First_Text_Line = 0;
        Comments_Raw.truncate(0);
        Comments_Raw_Ended = false;
        Context_Raw.clear();
        Context_Line = 0;
        Entry_Flags.clear();
        Flag_Lines_Read = 0;
        Entry_Cut = 0;
    }

    bool Current_Has_Msgid_Text() const
    {
        if (Current->Msgid.Value.isEmpty() && Current->Msgid.Lines.isEmpty())
            return false;
        return Has_Msgid_Text(*Current);
    }

    QString Text(QStringView View) { return Arena.Make(View); }

    // Value as a string; the empty quoted string, which many entries have, shares one copy.
    QString Stored_String(QStringView Value)
    {
        const bool empty = Value.size() == 2 && Value[0] == u'"' && Value[1] == u'"';
        return empty ? Empty_Quoted : Text(Value);
    }

    // The keyword's value (trimmed) as a quoted string: a value written without quotes gets a pair.
    QString Keyword_Value(QStringView Rest)
    {
        if (!Rest.isEmpty() && Rest.front() == u'"' && Rest.back() == u'"')
            return Stored_String(Rest);
        return Arena.Make(Quote_Po_String(Rest.toString()));
    }

    // Add_Flag and Refresh_Review_Flags for a flag read: no flag twice, "fuzzy" first, the review
    // marks set. An entry of many flags has them looked up in a table, so thousands of flag lines on
    // one message are read in one pass.
    void Add_Read_Flag(TPoEntry &E, const QString &Flag)
    {
        constexpr qsizetype Few_Flags = 16;
        QStringList &flags = E.Flags.Edit();
        if (flags.size() < Few_Flags) {
            if (flags.contains(Flag))
                return;
        } else {
            if (Entry_Flags.isEmpty())
                Entry_Flags = QSet<QString>(flags.cbegin(), flags.cend());
            if (Entry_Flags.contains(Flag))
                return;
            Entry_Flags.insert(Flag);
        }
        const QString &shared = Shared_Flag(Flag);
        if (shared == QLatin1String("fuzzy")) {
            flags.prepend(shared);
            E.Fuzzy = true;
            return;
        }
        flags.append(shared);
        E.Approved = E.Approved || shared == QLatin1String("approved");
        E.Rejected = E.Rejected || shared == QLatin1String("rejected");
    }

    // An entry with its flags on several lines keeps the lines; the first is held until a second comes.
    void Note_Flag_Line(TPoEntry &E, QStringView Flags)
    {
        if (++Flag_Lines_Read == 1) {
            First_Flag_Line.resize(0);
            First_Flag_Line.append(Flags);
            return;
        }
        QStringList &lines = E.Extras.Edit().Flag_Lines;
        if (lines.isEmpty())
            lines.append(Text(First_Flag_Line));
        lines.append(Text(Flags));
    }

    const QString &Shared_Flag(const QString &Flag)
    {
        for (const QString &known : std::as_const(Known_Flags))
            if (known == Flag)
                return known;
        // Bounded: a file with thousands of different flags just stops sharing them.
        if (Known_Flags.size() >= 64)
            return Flag;
        Known_Flags.append(Flag);
        return Known_Flags.constLast();
    }

    // The continuation lines after line I, added to Dest; Skip passes over them. Front, when
    // given, goes first when there are any.
    void Collect(QStringList &Dest, qsizetype I, const QString *Front = nullptr)
    {
        Skip = I + Collect_Continuation_Lines(Lines, I, Dest, *Current, &Arena, Front);
    }

    // The strings of a message after its keyword line, with their unescaped inner quotes escaped
    // here (the acceptance step would make a string of its own for each line).
    QStringList Collect_Message(qsizetype I, const QString *Front = nullptr)
    {
        QStringList dest;
        Collect(dest, I, Front);
        if (!Catalog.Raw)
            for (qsizetype i = 0; i < dest.size(); ++i)
                if (Repaired_Quotes(dest.at(i), Repair_Buffer))
                    dest[i] = Arena.Make(Repair_Buffer);
        return dest;
    }

    // The value on the keyword line and the continuation lines after it; a non-empty value goes in
    // front of the lines.
    void Read_Split_Message(TPoMessage &Msg, qsizetype I, const QString &Value)
    {
        const bool front = !Unquote_Po_View(Value).isEmpty();
        QStringList lines = Collect_Message(I, front ? &Value : nullptr);
        Msg.Value = front && !lines.isEmpty() ? Empty_Quoted : Value;
        Msg.Lines = std::move(lines);
    }

    // The line being classified made item Index of Part; what the entry keeps next stood after it.
    void Placed(TEntry_Part Part, qsizetype Index)
    {
        Item = TPlace{Part, quint32(Index)};
        Place = TPlace{Part, quint32(Index + 1)};
    }

    // Lines kept unplaced at At; lines that stood together at one place share one record. Own_Line
    // (from 1) gives a record of its own that names that line rather than the entry's.
    void Keep(QStringView Text_Lines, TPlace At, bool Prefix = false, qint64 Own_Line = 0)
    {
        if (First_Kept_Line == 0)
            First_Kept_Line = Line_Index + 1;
        // Marks where files were joined are read and go back as they stood; any other line kept is
        // one the reader could not read.
        if (!Prefix)
            Note_Unread(Own_Line > 0 ? Own_Line : Line_Index + 1);
        QList<TKept_Lines> &kept = Current->Extras.Edit().Unparsed_Lines;
        if (!Prefix && Own_Line == 0 && !kept.isEmpty()) {
            TKept_Lines &last = kept.last();
            if (!last.Prefix && last.Part == At.Part && last.Before == At.Before) {
                last.Text.append(u'\n').append(Text_Lines);
                return;
            }
        }
        Make_Room(kept, Line_Index, [](QStringView Line) { return !Line.isEmpty() && !Line.startsWith(u'#'); });
        Append_Item(kept, TKept_Lines{Text(Text_Lines), At.Part, Prefix, At.Before, Own_Line});
    }

    // The line being classified, kept as it stood, after the last line placed.
    void Keep_Line()
    {
        Keep(Raw, Place);
        Kept = true;
    }

    // The same for a string cut short: its comment names the line that was cut.
    void Keep_Cut_Line()
    {
        Keep(Raw, Place, false, Line_Index + 1);
        Kept = true;
    }

    // A string read earlier that a later one of the same keyword replaces, kept as lines again.
    void Keep_Replaced(const QString &Keyword, const TPoMessage &Msg, TPlace At)
    {
        const QString prefix = Current->Obsolete ? QStringLiteral("#~ ") : QString();
        QString text = prefix + Keyword;
        if (!Msg.Value.isEmpty())
            text += u' ' + Msg.Value;
        for (const QString &line : Msg.Lines)
            text += u'\n' + prefix + line;
        Keep(text, At);
    }

    void Process_Line(qsizetype I)
    {
        Line_Index = I;
        Skip = -1;
        const QStringView stored = Lines[I];
        QStringView line = uCommon::Trim_View(stored);
        Raw = line;
        Kept = false;
        // Marks in front of a line (files joined after the first one's mark) are kept apart from it,
        // so the line is read for what it is.
        qsizetype marks = 0;
        while (marks < line.size() && line[marks] == QChar(Mark))
            ++marks;
        if (marks < line.size())
            line = uCommon::Trim_View(line.sliced(marks));
        else
            marks = 0;
        // Words right after a translation stay with its entry, kept as they stood.
        const bool stray = Is_Complete && Is_Stray(line);
        if (Is_Complete && !stray)
            Complete();
        Has_Data = true;
        if (line.size() != stored.size())
            Lines.Set(I, line);

        if (!Current->Obsolete && line.startsWith(u'#') && Current_Has_Msgid_Text())
            Complete();
        if (First_Text_Line == 0 && !line.isEmpty())
            First_Text_Line = I + 1;
        if (!Comments_Raw_Ended && First_Text_Line > 0) {
            if (line.isEmpty() || line.startsWith(u'#')) {
                Comments_Raw += stored;
                Comments_Raw += u'\n';
            } else {
                Comments_Raw_Ended = true;
            }
        }

        Line_Obsolete = line.size() >= 2 && line[0] == u'#' && line[1] == u'~';  // asked of every line
        if (Line_Obsolete) {
            if (line.startsWith(QLatin1String("#~|")))
                Lines.Set(I, QStringLiteral("#| ") + Trimmed_Mid(line, 3).toString());
            else if (line.startsWith(QLatin1String("#~ |")))
                Lines.Set(I, QStringLiteral("#|") + Trimmed_Mid(line, 4).toString());
            else if (line.startsWith(QLatin1String("#~ #|")))
                Lines.Set(I, QStringLiteral("#|") + Trimmed_Mid(line, 5).toString());
            else
                Lines.Set(I, Trimmed_Mid(line, 2));
            line = Lines[I];
        }

        if (line.startsWith(u'#')) {
            Current->Obsolete = Current->Obsolete || Line_Obsolete;
            Classify_Comment(I, line);
        } else {
            Classify_Keyword(I, line);
        }
        if (marks > 0 && !Kept)
            Keep(Raw.first(marks), Item, true);
        // A further form may follow the words.
        if (stray)
            Is_Complete = !Next_Starts_Form(I);
    }

    // Whether a line after the entry's translation is neither blank nor a comment nor a keyword
    // line (a "#~" prefix counts only in an obsolete entry): words the reader cannot place.
    bool Is_Stray(QStringView Line) const
    {
        if (Current->Obsolete && Line.startsWith(QLatin1String("#~")))
            Line = Trimmed_Mid(Line, 2);
        return !Line.isEmpty() && !Is_Keyword_Line(Line);
    }

    // Before a list of the entry grows: room for each line up to the entry's next keyword line that
    // adds to it (Adds looks at the line with its marks and obsolete prefix taken off), so that a
    // long run of such lines never has the list copy itself over and over. A list that still fills
    // up grows by doubling.
    template <typename T, typename F>
    void Make_Room(QList<T> &List, qsizetype I, F &&Adds)
    {
        // A first item makes a list of one (Append_Item): most entries have no more.
        if (List.isEmpty() || List.size() < List.capacity())
            return;
        qsizetype count = 0;
        // Looked at, not cut: the lines cost nothing more until they are read.
        Lines.Peek_From(I, [&](QStringView Line) {
            QStringView line = uCommon::Trim_View(Line);
            while (!line.isEmpty() && line.front() == QChar(Mark))
                line = uCommon::Trim_View(line.sliced(1));
            if (line.startsWith(QLatin1String("#~|")) || line.startsWith(QLatin1String("#~ |")) ||
                line.startsWith(QLatin1String("#~ #|")))
                line = QStringView(u"#|");
            else if (line.startsWith(QLatin1String("#~")))
                line = Trimmed_Mid(line, 2);
            // The entry's lists stop growing at its msgid or msgstr: what follows is the next one's.
            if (line.startsWith(QLatin1String("msgid"), Qt::CaseInsensitive) ||
                line.startsWith(QLatin1String("msgstr"), Qt::CaseInsensitive))
                return false;
            count += Adds(line);
            return true;
        });
        List.reserve(qMax(List.size() + count, List.size() * 2));
    }

    // The same for a list of comments of one kind.
    template <typename T>
    void Make_Room(QList<T> &List, qsizetype I, char16_t Kind)
    {
        Make_Room(List, I, [Kind](QStringView Line) { return Line.startsWith(u'#') && Comment_Kind(Line) == Kind; });
    }

    // The character after "#" that tells a comment line's kind; a blank for translator comments.
    static char16_t Comment_Kind(QStringView Line)
    {
        const char16_t second = Line.size() > 1 ? Line[1].unicode() : u' ';
        return second == u':' || second == u'.' || second == u',' || second == u'|' || second == u' ' ? second : u'o';
    }

    void Classify_Comment(qsizetype I, QStringView Line)
    {
        TPoEntry &e = *Current;
        const QChar second = Line.size() > 1 ? Line[1] : QChar();
        switch (second.unicode()) {
        case u':':
            Placed(TEntry_Part::References, e.References.size());
            Make_Room(e.References, I, u':');
            Append_Item(e.References, Text(Trimmed_Mid(Line, 2)));
            return;
        case u'.':
            Placed(TEntry_Part::Extracted, e.Extracted.size());
            Make_Room(e.Extracted.Edit(), I, u'.');
            Append_Item(e.Extracted.Edit(), Text(Comment_Text(Line, 2)));
            return;
        case u',': {
            const QStringView flags = Trimmed_Mid(Line, 2);
            for (const QString &flag : Split_At_Commas(flags.toString()))
                Add_Read_Flag(e, flag);
            Note_Flag_Line(e, flags);
            Placed(TEntry_Part::Flags, 0);
            return;
        }
        case u'|': {
            QStringList &previous = e.Extras.Edit().Previous;
            // A previous string's continuation lines (quoted strings up to the next keyword) join it.
            Make_Room(previous, I, [](QStringView Line) {
                return Line.startsWith(u'#') ? Comment_Kind(Line) == u'|' : Line.startsWith(u'"');
            });
            const qsizetype first = previous.size();
            previous.append(Text(Trimmed_Mid(Line, 2)));
            Collect(previous, I);
            Item = TPlace{TEntry_Part::Previous, quint32(first)};
            Place = TPlace{TEntry_Part::Previous, quint32(previous.size())};
            return;
        }
        case 0:
            Placed(TEntry_Part::Comments, e.Comments.size());
            Make_Room(e.Comments.Edit(), I, u' ');
            Append_Item(e.Comments, QStringLiteral(" "));
            return;
        case u' ':
            Placed(TEntry_Part::Comments, e.Comments.size());
            Make_Room(e.Comments.Edit(), I, u' ');
            Append_Item(e.Comments, Text(Comment_Text(Line, 1)));
            return;
        default: {
            QList<TOtherFlag> &other = e.Extras.Edit().Other_Flags;
            Make_Room(other, I, u'o');
            Placed(TEntry_Part::Other_Flags, other.size());
            other.append(TOtherFlag{Shared_Flag(Line.first(2).toString()), Text(Trimmed_Mid(Line, 2))});
        }
        }
    }

    // A keyword line of an obsolete entry marks the entry it ends up in, after any restart.
    TPoEntry &Target()
    {
        Current->Obsolete = Current->Obsolete || Line_Obsolete;
        return *Current;
    }

    // A string without its closing quote (a file cut inside a string): the first such line is named.
    void Note_Unterminated(qsizetype I)
    {
        if (Catalog.Unterminated_Line == 0)
            Catalog.Unterminated_Line = I + 1;
        if (Entry_Cut == 0 || I + 1 < Entry_Cut)
            Entry_Cut = I + 1;
    }

    // A string without its closing quote, closed. Cut inside an escape, it ends in a lone backslash
    // that would escape the closing quote: that backslash stands for itself.
    static QString Closed(QStringView Cut)
    {
        qsizetype Backslashes = 0;
        while (Backslashes < Cut.size() && Cut[Cut.size() - 1 - Backslashes] == u'\\')
            ++Backslashes;
        return Cut.toString() + (Backslashes % 2 ? QStringLiteral("\\\"") : QStringLiteral("\""));
    }

    // The value of a source string's keyword line; a string without its closing quote is closed, so
    // the message keeps its key and gains no quote.
    QString Source_Value(qsizetype I, QStringView Rest)
    {
        if (!Is_Unterminated_String(Rest))
            return Keyword_Value(Rest);
        Note_Unterminated(I);
        return Text(Closed(Rest));
    }

    void Classify_Keyword(qsizetype I, QStringView Line)
    {
        // A string line without its closing quote continues no string: after a source string it is
        // taken closed, elsewhere (a translation) it is kept as a line the reader cannot place.
        if (Is_Unterminated_String(Line)) {
            Note_Unterminated(I);
            TPoMessage *source = Place.Part == TEntry_Part::Msgid      ? &Current->Msgid
                                 : Place.Part == TEntry_Part::Msgctxt  ? &Current->Msgctxt.Edit()
                                 : Place.Part == TEntry_Part::Msgid_Plural ? &Current->Msgid_Plural.Edit()
                                                                           : nullptr;
            if (source) {
                source->Lines.append(Text(Closed(Line)));
                if (Place.Part == TEntry_Part::Msgctxt && !Context_Raw.isEmpty())
                    Context_Raw.append(Raw.toString());
            } else {
                Keep_Cut_Line();
            }
            return;
        }
        if (Starts_Ci(Line, QLatin1String("msgctxt"))) {
            // A context after the msgid begins the next entry; a second context before it keeps
            // the first as lines where it stood, so no text is lost.
            if (Seen_Msgid) {
                Restart();
            } else if (Seen_Msgctxt) {
                Target();
                Keep_Replaced(QStringLiteral("msgctxt"), Current->Msgctxt, TPlace{TEntry_Part::Msgctxt, 0});
            }
            Seen_Msgctxt = true;
            const QString value = Source_Value(I, Trimmed_Mid(Line, 7));
            Read_Split_Message(Target().Msgctxt.Edit(), I, value);
            Placed(TEntry_Part::Msgctxt, 0);
            Context_Line = I + 1;
            Context_Raw = QStringList{Raw.toString()};
            for (qsizetype k = I + 1; k <= Skip; ++k)
                Context_Raw.append(uCommon::Trim_View(Lines[k]).toString());
            return;
        }
        if (Starts_Ci(Line, QLatin1String("msgid")) && !Starts_Ci(Line, QLatin1String("msgid_plural"))) {
            // A second msgid begins the next entry.
            if (Seen_Msgid)
                Restart();
            Seen_Msgid = true;
            TPoEntry &e = Target();
            e.Source_Line = I + 1;
            const QStringView id = Trimmed_Mid(Line, 5);
            e.Msgid.Value = Is_Unterminated_String(id) ? Source_Value(I, id) : Stored_String(id);
            e.Msgid.Lines = Collect_Message(I);
            Placed(TEntry_Part::Msgid, 0);
            return;
        }
        TPoEntry &e = Target();
        if (Starts_Ci(Line, QLatin1String("domain"))) {
            e.Extras.Edit().Domain = QelUtil::Add_Quotes(QelUtil::Remove_Quotes(Trimmed_Mid(Line, 6).toString()));
            Placed(TEntry_Part::Domain, 0);
        } else if (Starts_Ci(Line, QLatin1String("msgid_plural"))) {
            TPoMessage &plural = e.Msgid_Plural.Edit();
            plural.Value = Source_Value(I, Trimmed_Mid(Line, 12));
            plural.Lines = Collect_Message(I);
            Placed(TEntry_Part::Msgid_Plural, 0);
        } else if (Starts_Ci(Line, QLatin1String("msgstr"))) {
            Read_Msgstr(I, Trimmed_Mid(Line, 6));
        } else if (!Line.isEmpty()) {
            Keep_Line();
            // The file's last line only the start of a keyword ("msgi", "msgct"): cut inside it.
            if (!Lines.Has(I + 1) && Starts_A_Keyword(Line))
                Note_Cut(I + 1);
        }
    }

    static bool Starts_A_Keyword(QStringView Line)
    {
        for (const QLatin1String Keyword :
             {QLatin1String("msgctxt"), QLatin1String("msgid_plural"), QLatin1String("msgstr[")})
            if (Line.size() < Keyword.size() && Keyword.startsWith(Line, Qt::CaseInsensitive))
                return true;
        return false;
    }

    // Completes the entry read so far and goes on with a fresh one for the current line.
    void Restart()
    {
        Complete();
        Has_Data = true;
    }

    void Read_Msgstr(qsizetype I, QStringView Rest)
    {
        TPoEntry &e = *Current;
        const bool seen_before = Seen_Msgstr;
        Seen_Msgstr = true;
        Msgstr_Line = I + 1;
        if (!Rest.startsWith(u'[')) {
            if (Is_Unterminated_String(Rest)) {
                Note_Unterminated(I);
                Keep_Cut_Line();
                return;
            }
            Read_Split_Message(e.Msgstr, I, Keyword_Value(Rest));
            Note_Bare_Keyword(I, Rest, e.Msgstr);
            Placed(TEntry_Part::Msgstr, 0);
            Is_Complete = !Next_Starts_Form(I);
            return;
        }
        const qsizetype close = Rest.indexOf(u']');
        const qint64 n = close > 0 ? QelUtil::Str_To_Int_Def(Rest.sliced(1, close - 1).toString()) : -1;
        // A form is made only next to those read, or within the header's count: a stray
        // msgstr[99] never makes a hundred forms.
        if (n < 0 || n >= Max_Form_Number || (n > e.Msgstr_Forms.size() && n >= Header_NPlurals(Catalog))) {
            Keep_Line();
            // A form keyword whose number cannot be read ("msgstr[", the file cut inside it) reads no
            // translation: a message with none else is cut there.
            Seen_Msgstr = seen_before;
            return;
        }
        // The form cut there stays, empty, so the message keeps its number of forms.
        if (Is_Unterminated_String(uCommon::Trim_View(Rest.sliced(close + 1)))) {
            Note_Unterminated(I);
            Keep_Cut_Line();
            if (e.Msgstr_Forms.size() <= n)
                e.Msgstr_Forms.resize(n + 1);
            if (e.Msgstr_Forms[n].Value.isEmpty() && e.Msgstr_Forms[n].Lines.isEmpty())
                e.Msgstr_Forms[n].Value = Empty_Quoted;
            return;
        }
        // Forms may come in any order; a lower index never shortens the forms already read.
        if (e.Msgstr_Forms.size() <= n)
            e.Msgstr_Forms.resize(n + 1);
        // A form read twice keeps the first as lines where it stood, as a repeated context does.
        if (const TPoMessage &earlier = e.Msgstr_Forms[n]; earlier.Read_Mark)
            Keep_Replaced(QStringLiteral("msgstr[%1]").arg(n), earlier, TPlace{TEntry_Part::Forms, quint32(n)});
        const QStringView value = uCommon::Trim_View(Rest.sliced(close + 1));
        QStringList lines = Collect_Message(I);
        TPoMessage &form = Current->Msgstr_Forms[n];
        form.Value = value.isEmpty() ? QString() : Keyword_Value(value);
        form.Read_Mark = true;
        form.Lines = std::move(lines);
        Note_Bare_Keyword(I, value, form);
        Placed(TEntry_Part::Forms, n);
        Is_Complete = !Next_Starts_Form(I);
    }

    // A translation keyword with no string after it, on its line or below (a file cut right after the
    // keyword above all): written back, it would read as an empty translation.
    void Note_Bare_Keyword(qsizetype I, QStringView Value, const TPoMessage &Msg)
    {
        if (Value.isEmpty() && Msg.Lines.isEmpty())
            Note_Cut(I + 1);
    }

    // Whether the line after the keyword line and its continuation lines is a further msgstr[n].
    bool Next_Starts_Form(qsizetype I)
    {
        const qsizetype k = (Skip >= 0 ? Skip : I) + 1;
        if (!Lines.Has(k))
            return false;
        // Looked at, not changed: the line may begin the next obsolete entry and keeps its prefix.
        QStringView next = uCommon::Trim_View(Lines[k]);
        if (Current->Obsolete && next.startsWith(QLatin1String("#~")))
            next = Trimmed_Mid(next, 2);
        return Starts_Ci(next, QLatin1String("msgstr["));
    }
};

}  // namespace

void Set_Progress_Text_Handler(TProgress_Text_Handler Handler) { Progress_Handler() = std::move(Handler); }

void Show_Progress_Text(const QString &Text)
{
    // Loads on other threads (statistics of many files at once) have no status bar to talk to.
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        return;
    if (Progress_Handler())
        Progress_Handler()(Text);
}

QStringList Split_At_Commas(const QString &Text)
{
    QStringList items;
    qsizetype start = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == u',') {
            items.append(QelUtil::Trim_Text(Text.mid(start, i - start)));
            start = i + 1;
        }
    }
    const QString last = QelUtil::Trim_Text(Text.mid(start));
    if (!last.isEmpty())
        items.append(last);
    return items;
}

namespace {

// False with the reader's message naming the file and why.
bool Read_Failed(const QString &FileName, const QString &Why, QString *Error)
{
    if (Error)
        *Error = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + FileName + u'\n' + Why;
    return false;
}

}  // namespace

bool Starts_As_Catalog(QByteArrayView Bytes)
{
    Bytes = Bytes.first(std::min(Bytes.size(), Catalog_Sniff_Bytes));
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        Bytes = Bytes.sliced(3);
    // A keyword is followed by the opening quote of its string, blanks between (a sentence that
    // begins with the word is no catalog).
    const auto Keyword = [](QByteArrayView Line, QByteArrayView Word) {
        return Line.startsWith(Word) && Line.sliced(Word.size()).trimmed().startsWith('"') &&
               (Line[Word.size()] == ' ' || Line[Word.size()] == '\t' || Line[Word.size()] == '"');
    };
    while (!Bytes.isEmpty()) {
        const qsizetype End = Bytes.indexOf('\n');
        QByteArrayView Line = (End < 0 ? Bytes : Bytes.first(End)).trimmed();
        Bytes = End < 0 ? QByteArrayView() : Bytes.sliced(End + 1);
        if (Line.startsWith("#~")) {
            const QByteArrayView Obsolete = Line.sliced(2).trimmed();
            if (Keyword(Obsolete, "msgid") || Keyword(Obsolete, "msgctxt"))
                return true;
            continue;
        }
        if (Line.isEmpty() || Line.startsWith('#'))
            continue;
        return Keyword(Line, "msgid") || Keyword(Line, "msgctxt") || Keyword(Line, "domain");
    }
    return false;
}

qint64 End_Comments_Line(const TPoList &Catalog)
{
    return Catalog.Closing_Lines.isEmpty() ? 0 : qMax<qint64>(Catalog.Closing_Line, 1);
}

QString Not_A_Regular_File(const QString &FileName)
{
    struct stat Info;
    if (::stat(QFile::encodeName(FileName).constData(), &Info) != 0)
        return errno == ENOENT ? QString() : QString::fromLocal8Bit(std::generic_category().message(errno));
    if (S_ISREG(Info.st_mode))
        return {};
    if (S_ISDIR(Info.st_mode))
        return QString::fromLocal8Bit(std::generic_category().message(EISDIR));
    return Local_Text(QStringLiteral("It is a pipe, a socket or a device, not a file."));
}

bool File_Starts_As_Catalog(const QString &FileName)
{
    QFile File(FileName);
    if (!uCommon::Open_Regular_File(File))
        return false;
    return Starts_As_Catalog(File.read(Catalog_Sniff_Bytes));
}

bool Read_File_Bytes(const QString &FileName, QByteArray &Bytes, QString *Error)
{
    QFile file(FileName);
    QString why;
    if (!uCommon::Open_Regular_File(file, &why))
        return Read_Failed(FileName, why, Error);
    const qint64 size = file.isSequential() ? 0 : file.size();
    if (size > 0) {
        // Read into a buffer that a large catalog gets on huge pages; whatever the file grew by
        // since its size was asked follows.
        Bytes = QByteArray(size, Qt::Uninitialized);
        Foundation::Advise_Huge_Pages(Bytes.data(), size_t(size));
        const qint64 got = file.read(Bytes.data(), size);
        if (got < 0)
            return Read_Failed(FileName, file.errorString(), Error);
        Bytes.truncate(got);
    }
    Bytes += file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Read_Failed(FileName, file.errorString(), Error);
    return true;
}

bool Read_Utf8_Lines(const QString &FileName, QStringList &Lines, QString *Error, QByteArray *Encoding)
{
    QByteArray data;
    if (!Read_File_Bytes(FileName, data, Error))
        return false;
    if (!Decode_Text_Lines(data, Lines, Encoding))
        return Read_Failed(FileName, Local_Text(QStringLiteral("It is not a text file.")), Error);
    return true;
}

bool TPoList::Load(QString *Error, const std::function<TStep()> &Between)
{
    // A held file is held as it was read, sealed when read incompletely or with invalid bytes.
    const struct TRefresh {
        TPoList &Catalog;
        ~TRefresh() { Catalog.Refresh_Hold(); }
    } Refresh{*this};
    // Whatever fails inside a load (memory above all) becomes the load's message.
    try {
        return Load_From_File(false, false, Error, Between);
    } catch (const std::exception &E) {
        Incomplete_Source = FileName.isEmpty() ? QStringLiteral("?") : FileName;
        if (Error)
            *Error = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + FileName + u'\n' +
                     QString::fromLocal8Bit(E.what());
        return false;
    } catch (...) {
        Incomplete_Source = FileName.isEmpty() ? QStringLiteral("?") : FileName;
        if (Error)
            *Error = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + FileName;
        return false;
    }
}

namespace {

// A catalog's text, read and decoded as text_decoding.h says, in one read. A UTF-8 file (most are)
// is read as the lines are cut, checked and hashed as it comes, so its bytes are never all in
// memory; any other is read and decoded whole. A file found to be no plain UTF-8 only as its lines
// are read is then read whole and decoded: what is parsed and hashed is always one read's bytes.
class TCatalog_Text {
public:
    bool Open(const QString &FileName, QString *Error)
    {
        Name = FileName;
        File.setFileName(FileName);
        QString Why;
        if (!uCommon::Open_Regular_File(File, &Why))
            return Read_Failed(FileName, Why, Error);
        Size = File.size();
        const QByteArray head = File.read(Line_Break_Bytes);
        if (File.error() != QFileDevice::NoError)
            return Read_Failed(FileName, File.errorString(), Error);
        if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") ||
            head.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4)))
            return Read_Whole(Error);
        // The mark of a UTF-8 file is no part of its text, but part of its bytes.
        const qint64 start = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        Hash.Add(QByteArrayView(head).first(start));
        if (!File.seek(start))
            return Read_Failed(FileName, File.errorString(), Error);
        Line_Break = Line_Break_Of(QByteArrayView(head));
        Utf8 = true;
        return true;
    }

    TLine_Views Lines() { return Utf8 ? TLine_Views::From_Utf8_Device(File, &Hash) : TLine_Views(Text); }

    // After the lines were read: when they stopped at bytes that are no plain UTF-8, the file is
    // read whole and decoded, and the next Lines give that text. False when that read fails.
    bool Read_Again_If_Not_Utf8(const TLine_Views &Read, QString *Error, bool &Again)
    {
        Again = Utf8 && Read.Not_Utf8();
        if (!Again)
            return true;
        File.close();
        return Read_Whole(Error);
    }

    // What the lines read tell of the file: its hash, its final line break.
    void Finish(const TLine_Views &Read)
    {
        if (!Utf8)
            return;
        Bytes_Hash = Hash.Result();
        Final_Break = Read.Ends_With_Break();
    }

    qint64 File_Size() const { return Size; }
    QString Error_Text() const { return File.errorString(); }

    bool Final_Break = false;
    qint64 Invalid_Line = 0;
    QByteArray Bytes_Hash;  // of the file's bytes as read, so nothing reads it again for that
    QString Line_Break;     // the style of the file's first line break; empty when none was seen

private:
    // The line break is told by the file's first bytes.
    static constexpr qsizetype Line_Break_Bytes = 250;
    QString Name;
    QFile File;
    qint64 Size = 0;
    uCommon::TContent_Hash Hash;
    bool Utf8 = false;
    QString Text;

    bool Read_Whole(QString *Error)
    {
        Utf8 = false;
        File.close();
        QByteArray bytes;
        if (!Read_File_Bytes(Name, bytes, Error))
            return false;
        Size = bytes.size();
        Bytes_Hash = uCommon::Content_Hash(bytes);
        TDecoded_Text decoded = Decode_Text_Bytes(bytes, true);
        bytes.clear();
        if (!decoded.Ok)
            return Read_Failed(Name, Local_Text(QStringLiteral("It is not a text file.")), Error);
        Text = std::move(decoded.Text);
        Final_Break = Text.endsWith(u'\n') || Text.endsWith(u'\r');
        Invalid_Line = decoded.Invalid_Line;
        // Looked at as text: a UTF-16 CR LF is two characters, not a CR and a zero byte.
        Line_Break = Line_Break_Of(QStringView(Text));
        return true;
    }
};

}  // namespace

bool TPoList::Load_From_File(bool Keep, bool AsText, QString *Error, const std::function<TStep()> &Between)
{
    // A folder, a pipe or a device is refused with its reason, never opened: a pipe would wait for
    // a writer. Nothing is read, so the catalog stays as it was.
    if (const QString Why = Not_A_Regular_File(FileName); !Why.isEmpty())
        return Read_Failed(FileName, Why, Error);
    if (!QFileInfo(FileName).isFile())
        return true;
    if (AsText) {
        QStringList lines;
        if (!Read_Utf8_Lines(FileName, lines, Error))
            return false;  // nothing read, so the catalog stays as it was
        Incomplete_Source.clear();
        File_Hash.clear();
        if (!Keep)
            Dispose_All_Entries();
        const bool large = lines.size() > Large_File_Lines;
        if (large)
            Show_Progress_Text(Local_Text(QStringLiteral("Loading large file")) + QStringLiteral("..."));
        const TStep Step = QFileInfo(FileName).suffix() == QLatin1String("txt") ? Import_Text(lines, false, false)
                                                                                 : TStep::Go_On;
        if (large)
            Show_Progress_Text(QString());
        if (Step == TStep::Stop)
            return false;  // the program is ending
        Detect_Line_Break(FileName, LineBreak);
        return true;
    }
    TCatalog_Text text;
    if (!text.Open(FileName, Error))
        return false;  // nothing read, so the catalog stays as it was
    // Read into a catalog of its own, which takes this one's place once the file read as text: a
    // file found to be no text only on its way leaves the catalog as it was.
    TPoList scratch;
    TPoList &into = Keep ? *this : scratch;
    scratch.FileName = FileName;
    scratch.Raw = Raw;
    scratch.LineBreak = LineBreak;
    into.Incomplete_Source.clear();
    const qint64 kept = into.Count();
    // Room for the entries of a usual catalog (a hundred bytes or more each) at once, so the list
    // is not copied over and over while it grows.
    into.Entries.reserve(size_t(kept + text.File_Size() / 96 + 1));
    std::optional<TEntry_Store> store;
    if (text.File_Size() >= Entry_Block_Min_File_Size)
        store.emplace();
    bool announced = false;
    bool read_failed = false;
    bool stopped = false;
    for (;;) {
        TLine_Views lines = text.Lines();
        TPo_Parser parser(into, lines, store ? &*store : nullptr);
        parser.Announce_Large = true;
        parser.Between = Between;
        parser.Run();
        announced = announced || parser.Announced_Large;
        if (parser.Stopped) {
            stopped = true;
            break;
        }
        bool again = false;
        const bool read = text.Read_Again_If_Not_Utf8(lines, Error, again);
        if (!read || again) {
            // What was read was read in the wrong encoding: it goes, whatever comes next.
            into.Entries.resize(size_t(kept));
            into.Incomplete_Source.clear();
        }
        if (!read) {
            if (announced)
                Show_Progress_Text(QString());
            return false;
        }
        if (again)
            continue;
        text.Finish(lines);
        read_failed = lines.Read_Failed();
        break;
    }
    if (announced)
        Show_Progress_Text(QString());
    into.File_Hash = text.Bytes_Hash;
    into.File_Hash_Of = FileName;
    into.Final_Line_Break = text.Final_Break;
    into.Invalid_Line = text.Invalid_Line;
    into.Invalid_Text_Source = text.Invalid_Line > 0 ? FileName : QString();
    into.Damaged_Source = into.Cut_Line > 0 ? FileName : QString();
    if (!text.Line_Break.isEmpty())
        into.LineBreak = text.Line_Break;
    QString failure = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + FileName;
    if (read_failed && into.Incomplete_Source.isEmpty()) {
        // The entries read so far stay, as for any load cut short.
        into.Incomplete_Source = FileName;
        failure += u'\n' + text.Error_Text();
    }
    // Cut short as the program ends (or by Between): what was read is incomplete, as after any
    // load cut short.
    if ((TTermination_Watch::End_Asked() || stopped) && into.Incomplete_Source.isEmpty())
        into.Incomplete_Source = FileName;
    if (!Keep)
        Take_Reading(scratch);
    if (Incomplete_Source.isEmpty())
        return true;
    if (Error)
        *Error = failure;
    return false;
}

void TPoList::Take_Reading(TPoList &Read)
{
    Entries = std::move(Read.Entries);
    Read.Entries.clear();
    Taken_Marks.clear();
    Header = std::move(Read.Header);
    LineBreak = Read.LineBreak;
    Final_Line_Break = Read.Final_Line_Break;
    Closing_Lines = std::move(Read.Closing_Lines);
    Closing_Line = Read.Closing_Line;
    Max_Form_Index = Read.Max_Form_Index;
    Segmented = Read.Segmented;
    Has_Domains = Read.Has_Domains;
    File_Hash = Read.File_Hash;
    File_Hash_Of = Read.File_Hash_Of;
    Incomplete_Source = Read.Incomplete_Source;
    Invalid_Text_Source = Read.Invalid_Text_Source;
    Invalid_Line = Read.Invalid_Line;
    Unterminated_Line = Read.Unterminated_Line;
    Unread_Line = Read.Unread_Line;
    Cut_Line = Read.Cut_Line;
    Damaged_Source = Read.Damaged_Source;
    Refresh_Hold();
}

void TPoList::Parse_Po_Lines(QStringList &Lines)
{
    TLine_Views views = TLine_Views::From_List(Lines);
    TPo_Parser(*this, views).Run();
}

void TPoList::Add_Parsed_Entry(const TPoEntry &Entry)
{
    auto Record = std::make_unique<TPoEntry>(Entry);
    Complete_Entry(*this, Record);
}

bool TPoList::Check_Parsed_Entry(TPoEntry &Entry) { return Accept_Entry(*this, Entry, false); }

namespace {

bool Accept_Entry(TPoList &Catalog, TPoEntry &Entry, bool Lines_Repaired)
{
    // Unescaped quotes inside a string would make the saved file invalid.
    if (TPoMessage *context = Entry.Msgctxt.Existing())
        Repair_Message(*context, Lines_Repaired);
    Repair_Message(Entry.Msgid, Lines_Repaired);
    if (TPoMessage *plural = Entry.Msgid_Plural.Existing())
        Repair_Message(*plural, Lines_Repaired);
    Repair_Message(Entry.Msgstr, Lines_Repaired);
    for (TPoMessage &form : Entry.Msgstr_Forms)
        Repair_Message(form, Lines_Repaired);

    // The header's count decides, also a count of 1 (languages without plural distinction);
    // two forms only when the count is unknown.
    const auto forms_wanted = [&Catalog] {
        const qint64 header_count = Header_NPlurals(Catalog);
        return header_count >= 1 ? header_count : 2;
    };

    if (Entry.Msgstr.Value.isEmpty() && Entry.Msgstr.Lines.isEmpty() && Entry.Msgstr_Forms.isEmpty())
        Entry.Msgstr.Value = Empty_Quoted;

    if (!Entry.Msgid_Plural->Value.isEmpty() || !Entry.Msgid_Plural->Lines.isEmpty()) {
        if (Entry.Msgstr_Forms.isEmpty()) {
            Set_Plural_Form_Count(Entry, forms_wanted());
            // The plain msgstr, keyword line and continuation lines, becomes form 0.
            TPoMessage &form = Entry.Msgstr_Forms[0];
            form.Value = Entry.Msgstr.Value.isEmpty() ? Empty_Quoted : Entry.Msgstr.Value;
            form.Lines = Entry.Msgstr.Lines;
            Entry.Msgstr = TPoMessage();
        } else if (Has_Text(Entry.Msgstr) && Message_Text(Entry.Msgstr) != Message_Text(Entry.Msgstr_Forms[0])) {
            TPoMessage extra = Entry.Msgstr;
            extra.Read_Mark = false;
            Entry.Msgstr_Forms.append(extra);
            Entry.Msgstr = TPoMessage();
        }
    }
    // Only up to the two-form minimum (one where the header says one form): forms the file lacks
    // are not made up, so an incomplete entry stays as it was and the compiler still sees it.
    if (!Unquote_Po_View(Entry.Msgid_Plural->Value).isEmpty() || !Entry.Msgid_Plural->Lines.isEmpty()) {
        const qint64 wanted = qMin<qint64>(forms_wanted(), 2);
        if (Entry.Msgstr_Forms.size() < wanted)
            Set_Plural_Form_Count(Entry, wanted);
    }
    if (!Entry.Obsolete && !Has_Msgid_Text(Entry) &&
        Message_Text_Empty(Entry.Msgstr_Forms.isEmpty() ? Entry.Msgstr : Entry.Msgstr_Forms.first()))
        return false;
    return true;
}

}  // namespace
