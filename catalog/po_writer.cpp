// The PO writer: the catalog as PO lines in the system's own layout, saving through a safe file
// write, the template and copy variants, the plain-text export and re-wrapping every string.
#include "catalog/po_writer.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "catalog/po_reader.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString Empty_Quoted = QStringLiteral("\"\"");

QString Extension_Upper(const QString &FileName) { return QFileInfo(FileName).suffix().toUpper(); }

QString Quoted_Or_Empty(const QString &Value) { return QelUtil::Is_Blank(Value) ? Empty_Quoted : Value; }

// Where the written lines go: a line list with entry indexes, or straight into the file's bytes.
class TLine_Sink {
public:
    virtual ~TLine_Sink() = default;
    virtual void Add(const QString &Line, qint64 Index = -1) = 0;
    qint64 Added = 0;  // lines added so far; the next one is line Added + 1 of the file
    // Called once after the last line: an empty last line is dropped.
    virtual void Finish() = 0;
};

class TList_Sink final : public TLine_Sink {
public:
    explicit TList_Sink(TPoLines &Lines) : Lines(Lines) {}
    void Add(const QString &Line, qint64 Index) override
    {
        ++Added;
        Lines.Add(Line, Index);
    }
    void Finish() override
    {
        if (Lines.Count() > 0 && Lines.Lines.last().isEmpty()) {
            Lines.Lines.removeLast();
            Lines.Entry_Index.removeLast();
        }
    }

private:
    TPoLines &Lines;
};

// The UTF-8 text of the lines joined by the line break, built without a list of lines in between.
// The file's bytes, handed on in pieces of about 64 KB: a large catalog is never held twice, once as
// entries and once as its file, and a small one costs no large buffer.
class TBytes_Sink final : public TLine_Sink {
public:
    TBytes_Sink(const QString &Line_Break, const std::function<void(QByteArrayView)> &Put)
        : Put(Put), Break(Line_Break.toUtf8())
    {
        Bytes.reserve(Piece + Piece / 4);
    }
    void Add(const QString &Line, qint64) override
    {
        ++Added;
        // Empty lines wait, so that an empty last line can be dropped.
        if (Line.isEmpty()) {
            ++Pending;
            return;
        }
        for (; Pending > 0; --Pending)
            Emit(QString());
        Emit(Line);
    }
    void Finish() override
    {
        for (; Pending > 1; --Pending)
            Emit(QString());
        Pending = 0;
        if (Final_Break && !First)
            Bytes += Break;
        Hand_On();
    }
    bool Final_Break = false;
    uCommon::TContent_Hash Hash;

private:
    static constexpr qsizetype Piece = qsizetype(1) << 16;
    const std::function<void(QByteArrayView)> &Put;
    QByteArray Bytes;
    QByteArray Break;
    qsizetype Pending = 0;
    bool First = true;

    void Emit(const QString &Line)
    {
        if (!First)
            Bytes += Break;
        First = false;
        Bytes += Line.toUtf8();
        if (Bytes.size() >= Piece)
            Hand_On();
    }
    // Kept room: the next piece is made in the same buffer.
    void Hand_On()
    {
        if (Bytes.isEmpty())
            return;
        Hash.Add(Bytes);
        Put(Bytes);
        Bytes.truncate(0);
    }
};

// The lines joined by line feeds.
class TText_Sink final : public TLine_Sink {
public:
    void Add(const QString &Line, qint64) override
    {
        if (Added++ > 0)
            Text += u'\n';
        Text += Line;
    }
    void Finish() override {}
    QString Text;
};

// Each line of a text of lines joined by line feeds, one at a time: a record of many lines is never
// held as a list of them.
template <typename F>
void For_Each_Line(const QString &Text, F &&Take)
{
    for (qsizetype from = 0;;) {
        const qsizetype end = Text.indexOf(u'\n', from);
        Take(Text.sliced(from, (end < 0 ? Text.size() : end) - from));
        if (end < 0)
            return;
        from = end + 1;
    }
}

// The lines an entry kept unplaced, handed out in the order of the places they stood at.
class TKept_Cursor {
public:
    explicit TKept_Cursor(const TPoEntry &E)
    {
        const TPoEntry_Extras *extras = E.Extras.Existing();
        if (!extras)
            return;
        for (const TKept_Lines &kept : extras->Unparsed_Lines)
            Order.push_back(&kept);
        // Read in file order, which is mostly the writer's; a line kept before an earlier part
        // (a form read twice) moves to its place.
        std::stable_sort(Order.begin(), Order.end(),
                         [](const TKept_Lines *A, const TKept_Lines *B) { return Key(*A) < Key(*B); });
    }
    // The next record that stood before item Before of Part, or earlier; null when none is left.
    const TKept_Lines *Next_Before(TEntry_Part Part, quint32 Before)
    {
        if (Next < Order.size() && Key(*Order[Next]) <= Key(Part, Before))
            return Order[Next++];
        return nullptr;
    }
    // The next record of any place.
    const TKept_Lines *Next_Any() { return Next < Order.size() ? Order[Next++] : nullptr; }

private:
    static quint64 Key(TEntry_Part Part, quint32 Before) { return quint64(Part) << 32 | Before; }
    static quint64 Key(const TKept_Lines &K) { return Key(K.Part, K.Before); }
    std::vector<const TKept_Lines *> Order;
    size_t Next = 0;
};

class TPo_Writer {
public:
    explicit TPo_Writer(TLine_Sink &Sink) : Out(Sink) {}

    // The line (from 1) of the last msgid line written, 0 when none was; taken by the caller.
    qint64 Take_Msgid_Line() { return std::exchange(Msgid_Line, 0); }

    void Live_Entry(const TPoEntry &E)
    {
        TKept_Cursor kept(E);
        Begin(E, kept);
        Comment_Part(E, QString());
        Context_Lines(E, QString());
        Message_Lines(E, QString());
        Out.Add(QString());
    }

    // Obsolete entries keep their comments, flags, previous strings and strings; extracted
    // comments, references, other comments and the domain are not written.
    void Obsolete_Entry(const TPoEntry &E)
    {
        TKept_Cursor kept(E);
        Begin(E, kept);
        Comments(E, QString());
        Flags_Line(E);
        for (const QString &p : E.Extras->Previous)
            Add(QStringLiteral("#~| ") + p);
        const QString prefix = QStringLiteral("#~ ");
        Context_Lines(E, prefix);
        Message_Lines(E, prefix);
        Out.Add(QString());
    }

    // The comment lines, other comments and domain of a live entry, each line with Prefix, and
    // then every line it kept unplaced.
    void Head_Lines(const TPoEntry &E, const QString &Prefix)
    {
        TKept_Cursor kept(E);
        Begin(E, kept);
        Comment_Part(E, Prefix);
    }

    // The catalog's closing lines go back at the end of the file, after every message.
    void Closing_Lines(const TPoList &Catalog)
    {
        if (!Catalog.Closing_Lines.isEmpty())
            For_Each_Line(Catalog.Closing_Lines, [this](const QString &Line) { Out.Add(Line); });
    }

private:
    TLine_Sink &Out;
    qint64 Msgid_Line = 0;
    // The entry being written.
    qint64 Ix = -1;
    qint64 Source_Line = 0;
    TKept_Cursor *Kept = nullptr;

    void Begin(const TPoEntry &E, TKept_Cursor &Cursor)
    {
        Ix = E.Index;
        Source_Line = E.Source_Line;
        Kept = &Cursor;
    }

    void Add(const QString &Line) { Out.Add(Line, Ix); }

    // Lines the reader could not place go back as translator comments of their entry, each naming the
    // entry's line: the text stays, a translator sees it, and the file is valid PO again once what it
    // shows is fixed. A line stands where it stood when that was among the translator comments, and
    // after them when it was further on: a comment among an entry's strings would end the entry, and
    // there it reads back as what it is, so a later save leaves it where this one put it.
    void Kept_Lines(const TKept_Lines &K)
    {
        const QString head =
            QStringLiteral("# Line: ") + QString::number(K.Line > 0 ? K.Line : Source_Line) + QStringLiteral("  ");
        For_Each_Line(K.Text, [&](const QString &Line) { Add(head + Line); });
    }

    // The lines kept unplaced that stood before item Before of Part.
    void Kept_Before(TEntry_Part Part, qsizetype Before)
    {
        while (const TKept_Lines *k = Kept->Next_Before(Part, quint32(Before)))
            Kept_Lines(*k);
    }

    // The translator comments, each line with Prefix, and the lines kept unplaced among and after them.
    void Comments(const TPoEntry &E, const QString &Prefix)
    {
        int n = 0;
        for (const QString &c : E.Comments) {
            Kept_Before(TEntry_Part::Comments, n++);
            Add(Prefix + (QelUtil::Is_Blank(c) ? QStringLiteral("#") : QStringLiteral("# ") + c));
        }
        while (const TKept_Lines *k = Kept->Next_Any())
            Kept_Lines(*k);
    }

    void Comment_Part(const TPoEntry &E, const QString &Prefix)
    {
        Comments(E, Prefix);
        // An empty line stays the bare mark, as the GNU tools write it.
        for (const QString &c : E.Extracted)
            Add(Prefix + (c.isEmpty() ? QStringLiteral("#.") : QStringLiteral("#. ") + c));
        for (const QString &r : E.References)
            Add(Prefix + (QelUtil::Is_Blank(r) ? QStringLiteral("#:") : QStringLiteral("#: ") + r));
        Flags_Line(E, Prefix);
        for (const QString &p : E.Extras->Previous)
            Add(Prefix + QStringLiteral("#| ") + p);
        for (const TOtherFlag &o : E.Extras->Other_Flags)
            Add(Prefix + o.Key + u' ' + o.Text);
        if (QelUtil::Not_Blank(E.Extras->Domain))
            Add(Prefix + QStringLiteral("domain ") + E.Extras->Domain);
    }

    // One line for all flags: the GNU tools keep only the last "#," line of an entry. Flags read on
    // several lines go back on them while they are the same flags, so the file means what it meant.
    void Flags_Line(const TPoEntry &E, const QString &Prefix = QString())
    {
        if (E.Flags.isEmpty())
            return;
        if (const TPoEntry_Extras *extras = E.Extras.Existing(); extras && Same_Flags(extras->Flag_Lines, E.Flags)) {
            for (const QString &line : extras->Flag_Lines)
                Add(Prefix + (line.isEmpty() ? QStringLiteral("#,") : QStringLiteral("#, ") + line));
            return;
        }
        Add(Prefix + QStringLiteral("#, ") + E.Flags.join(QStringLiteral(", ")));
    }

    static bool Same_Flags(const QStringList &Lines, const QStringList &Flags)
    {
        if (Lines.isEmpty())
            return false;
        QSet<QString> read;
        for (const QString &line : Lines)
            for (const QString &flag : Split_At_Commas(line))
                if (!flag.isEmpty())
                    read.insert(flag);
        return read == QSet<QString>(Flags.cbegin(), Flags.cend());
    }

    void Keyword_Lines(const QString &Prefix, const QString &Keyword, const TPoMessage &Msg,
                       bool NormaliseLines = false)
    {
        Add(Prefix + Keyword + u' ' + Quoted_Or_Empty(Msg.Value));
        for (const QString &line : Msg.Lines)
            Add(Prefix + (NormaliseLines ? QelUtil::Add_Quotes(QelUtil::Remove_Quotes(line)) : line));
    }

    void Context_Lines(const TPoEntry &E, const QString &Prefix)
    {
        if (QelUtil::Not_Blank(E.Msgctxt->Value) || !E.Msgctxt->Lines.isEmpty()) {
            Keyword_Lines(Prefix, QStringLiteral("msgctxt"), E.Msgctxt);
        }
    }

    void Form_Lines(const TPoEntry &E, const QString &Prefix)
    {
        for (qsizetype n = 0; n < E.Msgstr_Forms.size(); ++n) {
            Keyword_Lines(Prefix, QStringLiteral("msgstr[%1]").arg(n), E.Msgstr_Forms[n]);
        }
    }

    void Message_Lines(const TPoEntry &E, const QString &Prefix)
    {
        if (QelUtil::Not_Blank(E.Msgid.Value) || !E.Msgid.Lines.isEmpty()) {
            Msgid_Line = Out.Added + 1;
            Keyword_Lines(Prefix, QStringLiteral("msgid"), E.Msgid);
        }
        // A msgid_plural line, whatever its text, makes the translation lines msgstr[n] lines.
        if (!E.Msgid_Plural->Value.isEmpty() || !E.Msgid_Plural->Lines.isEmpty()) {
            Keyword_Lines(Prefix, QStringLiteral("msgid_plural"), E.Msgid_Plural);
            Form_Lines(E, Prefix);
            // A plural entry needs at least one translation line to be valid PO.
            if (E.Msgstr_Forms.isEmpty())
                Add(Prefix + QStringLiteral("msgstr[0] ") + Empty_Quoted);
            return;
        }
        TPoMessage msgstr = E.Msgstr;
        if (!msgstr.Value.isEmpty() && !QelUtil::Is_Quoted(msgstr.Value))
            msgstr.Value = Quote_Po_String(msgstr.Value);
        // msgstr[n] lines on an entry without msgid_plural go back as the file had them.
        if (!E.Msgstr_Forms.isEmpty() && msgstr.Value.isEmpty() && msgstr.Lines.isEmpty()) {
            Form_Lines(E, Prefix);
            return;
        }
        Keyword_Lines(Prefix, QStringLiteral("msgstr"), msgstr, Ix == 0);
        Form_Lines(E, Prefix);
    }
};

// Restores the catalog's file name on every path.
class TFile_Name_Guard {
public:
    explicit TFile_Name_Guard(TPoList &Catalog) : Catalog(Catalog), Saved(Catalog.FileName) {}
    ~TFile_Name_Guard() { Catalog.FileName = Saved; }
    TFile_Name_Guard(const TFile_Name_Guard &) = delete;
    TFile_Name_Guard &operator=(const TFile_Name_Guard &) = delete;

private:
    TPoList &Catalog;
    QString Saved;
};

bool Folder_Read_Only(const QString &FileName)
{
    const QFileInfo folder(QFileInfo(FileName).absolutePath());
    return folder.exists() && (!(folder.permissions() & QFileDevice::WriteOwner) || !folder.isWritable());
}

using uWrite_Door::Same_File;

// Export text of one stored string: unquoted and unescaped.
QString Plain(const QString &Stored) { return QelUtil::Unescape_Text(QelUtil::Remove_Quotes(Stored)); }

// The msgid and msgstr to export for one entry, as stored strings, and their whole texts.
struct TExport_Item {
    QStringList Flags;
    bool Has_Source = false;
    TPoMessage Msgid;
    TPoMessage Msgstr;
    QString Source_Text;
    QString Translation_Text;
};

// One side of a tab-separated record: the whole message as the editor shows it, on one line. The
// escapes of line breaks and tabs stay, so no record is cut or gets a field too many; the breaks
// between the stored lines of a wrapped message are no text.
QString Record_Text(const QString &Stored)
{
    QString text = Stored_To_Display(Stored);
    text.remove(u'\r');
    text.remove(u'\n');
    text.replace(u'\t', QLatin1String("\\t"));
    return text;
}

void Export_Message(QStringList &Out, const TPoMessage &Msg)
{
    const QString value = Plain(Msg.Value);
    if (!value.isEmpty())
        Out.append(value);
    for (const QString &line : Msg.Lines)
        Out.append(Plain(line));
}

qint64 Lines_Before(const QStringList &Flags)
{
    for (const QString &flag : Flags) {
        if (flag.contains(QLatin1String("Lines_Before:"), Qt::CaseInsensitive))
            return QelUtil::Str_To_Int_Def(flag.mid(flag.indexOf(u':') + 1));
    }
    return 0;
}

}  // namespace

bool Save_Text_File(const QString &FileName, uWrite_Door::TKind Kind, const uCommon::TBase &Base,
                    const QByteArray &Data, QString *Error)
{
    return Save_Text_File_In_Pieces(
        FileName, Kind, Base, [&](const std::function<void(QByteArrayView)> &Put) { Put(Data); }, Error);
}

bool Save_Text_File_In_Pieces(const QString &FileName, uWrite_Door::TKind Kind, const uCommon::TBase &Base,
                              const std::function<void(const std::function<void(QByteArrayView)> &Put)> &Fill,
                              QString *Error)
{
    const auto fail = [&](const QString &Message) {
        if (Error)
            *Error = Message;
        return false;
    };
    const QFileInfo info(FileName);
    if ((info.exists() && uCommon::Is_File_Read_Only(FileName)) || Folder_Read_Only(FileName))
        return fail(uCommon::Read_Only_Text(FileName));
    QString reason;
    if (!uCommon::Write_File_In_Pieces(FileName, Kind, Base, Fill, &reason))
        return fail(uCommon::Write_Failure_Text(FileName, reason));
    return true;
}

qint64 Lines_Before_Count(const TPoEntry &Entry) { return Lines_Before(Entry.Flags); }

QString Comment_Part_Text(const TPoEntry &Entry, const QString &Prefix)
{
    TText_Sink sink;
    TPo_Writer(sink).Head_Lines(Entry, Prefix);
    return sink.Text;
}

QList<TText_Paragraph> Join_Segments(const TPoList &Source)
{
    QList<TText_Paragraph> paragraphs;
    if (Source.Count() == 0)
        return paragraphs;
    const qint64 start = QelUtil::Is_Blank(MsgId_Text(Source.Entry(0))) ? 1 : 0;
    TText_Paragraph p;
    for (qint64 i = Source.Count() - 1; i >= start; --i) {
        const TPoEntry &e = Source.Entry(i);
        const QString id = MsgId_Text(e);
        const QString str = MsgStr_Text(e);
        if (Flags_Text(e).contains(QLatin1String("Segment"))) {
            p.Msgid = u' ' + id + p.Msgid;
            if (QelUtil::Not_Blank(str))
                p.Msgstr = u' ' + str + p.Msgstr;
            continue;
        }
        p.Flags = e.Flags;
        p.Msgid = id + p.Msgid;
        p.Msgstr = str + p.Msgstr;
        paragraphs.prepend(p);
        p = TText_Paragraph();
    }
    // Segments with no paragraph start before them still belong to the text.
    if (!p.Msgid.isEmpty())
        paragraphs.prepend(p);
    return paragraphs;
}

namespace {
using TBetween = std::function<TStep()>;
// Stamp_Date False keeps the header's revision date as it is. Msgid_Lines, when given, gets for each
// entry the line of its msgid as written (0: none written). Between, when given, runs every few
// hundred entries; its Stop throws TWrite_Stopped.
void Write_Catalog(TPoList &Catalog, TLine_Sink &Sink, bool Stamp_Date = true, QList<qint64> *Msgid_Lines = nullptr,
                   const TBetween &Between = {});
// Written_Hash, when given, gets the hash of the bytes written (the catalog's own file, not a copy).
// Kind: what the write is to the door (uWrite_Door). Between as for Write_Catalog: stopped, the save
// writes nothing and fails without a message.
bool Save_Catalog(TPoList &Catalog, uWrite_Door::TKind Kind, TPoLines *Lines, bool ClearModified, QString *Error,
                  bool Stamp_Date, QByteArray *Written_Hash = nullptr, const TBetween &Between = {});
// A write stopped by its Between: it leaves by this, so the half-written file is never put in place.
struct TWrite_Stopped {};
}

void TPoList::Write_Po_Lines(TPoLines &Lines)
{
    Lines.Lines.reserve(Lines.Count() + Count() * 6);
    Lines.Entry_Index.reserve(Lines.Count() + Count() * 6);
    TList_Sink sink(Lines);
    Write_Catalog(*this, sink);
}

namespace {

void Write_Catalog(TPoList &Catalog, TLine_Sink &Sink, bool Stamp_Date, QList<qint64> *Msgid_Lines,
                   const TBetween &Between)
{
    constexpr qint64 Entries_Between = 256;
    const auto between = [&Between](qint64 i) {
        if (Between && i % Entries_Between == 0 && Between() == TStep::Stop)
            throw TWrite_Stopped();
    };
    if (Catalog.Count() == 0)
        return;
    if (Msgid_Lines)
        Msgid_Lines->fill(0, Catalog.Count());
    const auto note_line = [&](TPo_Writer &writer, qint64 i) {
        const qint64 line = writer.Take_Msgid_Line();
        if (Msgid_Lines)
            (*Msgid_Lines)[i] = line;
    };
    Set_Content_Defaults(Catalog);
    if (Stamp_Date)
        Set_Revision_Date(Catalog);
    THeaderItem &forms = Catalog.Header.Items[Hdr_Plural_Forms];
    if (!Catalog.Is_Pot() && forms.Value == Header_Template().Items[Hdr_Plural_Forms].Value)
        forms.Value = QStringLiteral("nplurals=2; plural=(n > 1)");
    Build_Header(Catalog);

    TPo_Writer writer(Sink);
    const QString ext = Extension_Upper(Catalog.FileName);
    for (qint64 i = 0; i < Catalog.Count(); ++i) {
        between(i);
        const TPoEntry &e = Catalog.Entry(i);
        if (e.Obsolete)
            continue;
        if (i == 0 && (ext == QLatin1String("PO") || ext == QLatin1String("POT"))) {
            // A PO header is never fuzzy, a template header always; the catalog keeps its own mark.
            TPoEntry header = e;
            Set_Fuzzy(header, ext == QLatin1String("POT"));
            writer.Live_Entry(header);
            note_line(writer, i);
            continue;
        }
        writer.Live_Entry(e);
        note_line(writer, i);
    }
    for (qint64 i = 0; i < Catalog.Count(); ++i) {
        between(i);
        if (Catalog.Entry(i).Obsolete) {
            writer.Obsolete_Entry(Catalog.Entry(i));
            note_line(writer, i);
        }
    }
    writer.Closing_Lines(Catalog);
    Sink.Finish();
}

}  // namespace

bool TPoList::Save(TPoLines *Lines, bool ClearModified, QString *Error, const std::function<TStep()> &Between)
{
    if (!Save_Catalog(*this, Write_Kind(), Lines, ClearModified, Error, true, &File_Hash, Between))
        return false;
    File_Hash_Of = FileName;
    Refresh_Hold();
    return true;
}

namespace {

bool Save_Catalog(TPoList &Catalog, uWrite_Door::TKind Kind, TPoLines *Lines, bool ClearModified, QString *Error,
                  bool Stamp_Date, QByteArray *Written_Hash, const TBetween &Between)
{
    const QString &FileName = Catalog.FileName;
    const uCommon::TBase Base = Catalog.Reading();
    const QString line_break = Catalog.LineBreak.isEmpty() ? QStringLiteral("\n") : Catalog.LineBreak;
    bool saved = false;
    QList<qint64> msgid_lines;
    if (Lines) {
        TPoLines lines;
        lines.Lines.reserve(Catalog.Count() * 6);
        lines.Entry_Index.reserve(Catalog.Count() * 6);
        TList_Sink sink(lines);
        try {
            Write_Catalog(Catalog, sink, Stamp_Date, &msgid_lines, Between);
        } catch (const TWrite_Stopped &) {
            return false;
        }
        QString text = lines.Lines.join(line_break);
        if (Catalog.Final_Line_Break && !lines.Lines.isEmpty())
            text += line_break;
        const QByteArray bytes = text.toUtf8();
        saved = Save_Text_File(FileName, Kind, Base, bytes, Error);
        if (saved && Written_Hash)
            *Written_Hash = uCommon::Content_Hash(bytes);
        *Lines = std::move(lines);
    } else {
        uCommon::TContent_Hash hash;
        try {
            saved = Save_Text_File_In_Pieces(
                FileName, Kind, Base,
                [&](const std::function<void(QByteArrayView)> &Put) {
                    TBytes_Sink sink(line_break, Put);
                    sink.Final_Break = Catalog.Final_Line_Break;
                    Write_Catalog(Catalog, sink, Stamp_Date, &msgid_lines, Between);
                    hash = sink.Hash;
                },
                Error);
        } catch (const TWrite_Stopped &) {
            return false;
        }
        if (saved && Written_Hash)
            *Written_Hash = hash.Result();
    }
    if (!saved)
        return false;
    // A save that leaves the catalog unmodified makes the file its source: the line numbers (the
    // grid's Line No., going to a line, the external editor) follow the file as written. Copies
    // (msgfmt's, a verification's) keep the catalog's own.
    if (ClearModified) {
        for (qint64 i = 0; i < qint64(msgid_lines.size()); ++i)
            if (msgid_lines[i] > 0)
                Catalog.Entry(i).Source_Line = msgid_lines[i];
        Clear_Edit_Marks(Catalog);
        Catalog.Set_Modified(false);
    }
    return true;
}

}  // namespace

bool TPoList::Save_Copy_As(const QString &Name, QString *Error, TPoLines *Lines)
{
    TFile_Name_Guard guard(*this);
    FileName = Name;
    // A copy of a catalog without unsaved changes is the saved file under another name: it keeps
    // the revision date, so an MO file compiled from it says when the translation last changed.
    return Save_Catalog(*this, uWrite_Door::TKind::Other, Lines, false, Error, Modified);
}

bool TPoList::Save_As_Template(const QString &Name, QString *Error)
{
    // Named first, so the header is built for a template (a PO keeps no "PACKAGE VERSION").
    Set_FileName(Name);
    Fill_Header_Defaults(*this, false);
    Fill_Header_From_Profile(*this, true);
    // The template's creation date is a format there, not a value to write.
    Set_Creation_Date(*this);
    Build_Header(*this);
    Remove_Obsolete();
    for (qint64 i = 1; i < Count(); ++i) {
        Clear_Translation(Entry(i));
        Entry(i).Comments.clear();
    }
    // The closing lines lose what the messages lose: translator comments (a commented-out
    // translation among them) and obsolete lines.
    QStringList closing = Closing_Lines.split(u'\n');
    closing.removeIf([](const QString &Line) {
        const QStringView line = uCommon::Trim_View(Line);
        return line == u"#" || line.startsWith(u"# ") || line.startsWith(u"#\t") || line.startsWith(u"#~");
    });
    while (!closing.isEmpty() && QelUtil::Is_Blank(closing.first()))
        closing.removeFirst();
    while (!closing.isEmpty() && QelUtil::Is_Blank(closing.last()))
        closing.removeLast();
    Closing_Lines = closing.join(u'\n');
    if (Count() > 0)
        Set_Fuzzy(Entry(0), true);
    // Written as a template whatever holds the catalog: it replaces only a template.
    if (!Save_Catalog(*this, uWrite_Door::TKind::Template, nullptr, true, Error, true, &File_Hash))
        return false;
    File_Hash_Of = FileName;
    Refresh_Hold();
    return true;
}

bool TPoList::Export_To_Text(const QString &Name, const TSave_Text_Option &Options, QString *Error)
{
    QList<TExport_Item> items;
    if (Segmented) {
        for (const TText_Paragraph &p : Join_Segments(*this)) {
            TExport_Item item;
            item.Flags = p.Flags;
            item.Has_Source = !p.Msgid.isEmpty();
            item.Msgid.Value = p.Msgid;
            item.Msgstr.Value = p.Msgstr;
            item.Source_Text = p.Msgid;
            item.Translation_Text = p.Msgstr;
            items.append(item);
        }
    } else {
        items.reserve(Count());
        for (qint64 i = 0; i < Count(); ++i) {
            const TPoEntry &e = Entry(i);
            TExport_Item item;
            item.Flags = e.Flags;
            item.Has_Source = !MsgId_Text(e).isEmpty();
            item.Msgid = e.Msgid;
            // A plural entry's translation is its first form.
            item.Msgstr = e.Msgstr_Forms.isEmpty() ? e.Msgstr : e.Msgstr_Forms[0];
            item.Source_Text = Message_Text(item.Msgid);
            item.Translation_Text = Message_Text(item.Msgstr);
            items.append(item);
        }
    }

    const bool source = Options.Content == 0 || (Options.Content == 2 && Options.Layout == 1);
    const bool translation = Options.Content == 1 || (Options.Content == 2 && Options.Layout == 1);
    const bool side_by_side = Options.Content == 2 && Options.Layout == 0;
    QStringList out;
    for (const TExport_Item &item : items) {
        if (!item.Has_Source)
            continue;
        for (qint64 n = Lines_Before(item.Flags); n > 0; --n)
            out.append(QString());
        if (source)
            Export_Message(out, item.Msgid);
        if (translation) {
            Export_Message(out, item.Msgstr);
            out.append(QString());
        }
        if (side_by_side) {
            // One record per message, whatever the width its strings are wrapped at.
            const QString record = Record_Text(item.Source_Text) + u'\t' + Record_Text(item.Translation_Text);
            if (record != QStringLiteral("\t"))
                out.append(record);
        }
    }
    QString text;
    for (const QString &line : out)
        text += line + QStringLiteral("\r\n");
    return Save_Text_File(Name, uWrite_Door::TKind::Other,
                          uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User),
                          QByteArray("\xEF\xBB\xBF") + text.toUtf8(), Error);
}

void TPoList::Rewrap_Messages(bool NoWrap, qint64 Width, bool TranslationOnly)
{
    Props.Line_Width = NoWrap ? 0 : Width;
    // The stored text goes to the splitter as it is: escapes and blanks stay untouched.
    const auto resplit = [&](TPoMessage &Msg, const QString &Keyword) {
        const QString text = Message_Text(Msg);
        if (!text.isEmpty())
            Split_Stored_Text(text, Msg, NoWrap, Width, Keyword);
    };
    for (qint64 i = 0; i < Count(); ++i) {
        TPoEntry &e = Entry(i);
        if (!TranslationOnly) {
            resplit(e.Msgid, QStringLiteral("msgid"));
            if (TPoMessage *plural = e.Msgid_Plural.Existing())
                resplit(*plural, QStringLiteral("msgid_plural"));
        }
        resplit(e.Msgstr, QStringLiteral("msgstr"));
        for (TPoMessage &form : e.Msgstr_Forms)
            resplit(form, QStringLiteral("msgstr[ ]"));
    }
}
