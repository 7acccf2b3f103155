// The PO header: parse, template, defaults, dates, plural count, and rebuilding entry 0.
#include "catalog/po_header.h"

#include "build_info.h"
#include "catalog/message_text.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

const QString Header_Escape_N = QStringLiteral("\\n");

// Items are compared in this order; each key is compared whole, so "Language-Team" never fills
// "Language" and "Language-Code" fills neither.
constexpr int Match_Order[] = {Hdr_Project_Id_Version,
                               Hdr_Report_Msgid_Bugs_To,
                               Hdr_Pot_Creation_Date,
                               Hdr_Po_Revision_Date,
                               Hdr_Last_Translator,
                               Hdr_Language_Team,
                               Hdr_Language,
                               Hdr_Mime_Version,
                               Hdr_Content_Type,
                               Hdr_Accelerator_Marker,
                               Hdr_Content_Transfer_Encoding,
                               Hdr_Plural_Forms};

// The items written as lines of their own, in the order of the file.
constexpr int Write_Order[] = {Hdr_Project_Id_Version, Hdr_Report_Msgid_Bugs_To,
                               Hdr_Pot_Creation_Date,  Hdr_Po_Revision_Date,
                               Hdr_Last_Translator,    Hdr_Language_Team,
                               Hdr_Language,           Hdr_Mime_Version,
                               Hdr_Content_Type,       Hdr_Content_Transfer_Encoding,
                               Hdr_Plural_Forms};

TPoHeader Build_Template()
{
    TPoHeader h;
    h.Template_Lines = {QStringLiteral("SOME DESCRIPTIVE TITLE."),
                        QStringLiteral("Copyright (C) YEAR THE PACKAGE'S COPYRIGHT HOLDER"),
                        QStringLiteral("This file is distributed under the same license as the PACKAGE package."),
                        QStringLiteral("FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.")};
    for (const QString &line : h.Template_Lines)
        h.Comments.append(line);
    const auto set = [&h](int Index, const char *Name, const char *Value) {
        h.Items[Index] = THeaderItem{QString::fromLatin1(Name), QString::fromLatin1(Value), 1};
    };
    set(Hdr_Project_Id_Version, "Project-Id-Version", "PACKAGE VERSION");
    set(Hdr_Report_Msgid_Bugs_To, "Report-Msgid-Bugs-To", "BUG-EMAIL-ADDR <EMAIL@ADDRESS>");
    set(Hdr_Pot_Creation_Date, "POT-Creation-Date", "yyyy-mm-dd hh:mm+0000");
    set(Hdr_Po_Revision_Date, "PO-Revision-Date", "YEAR-MO-DA HO:MI+ZONE");
    set(Hdr_Last_Translator, "Last-Translator", "FULL NAME <EMAIL@ADDRESS>");
    set(Hdr_Language_Team, "Language-Team", "LANGUAGE <LL@li.org>");
    set(Hdr_Language, "Language", "");
    set(Hdr_Mime_Version, "MIME-Version", "1.0");
    set(Hdr_Content_Type, "Content-Type", "text/plain; charset=UTF-8");
    set(Hdr_Charset, "charset", "UTF_8");
    set(Hdr_Content_Transfer_Encoding, "Content-Transfer-Encoding", "8bit");
    set(Hdr_Plural_Forms, "Plural-Forms", "nplurals=INTEGER; plural=EXPRESSION;");
    set(Hdr_NPlurals, "nplurals", "2");
    set(Hdr_Plural, "plural", "1;");
    set(Hdr_Accelerator_Marker, "X-Accelerator-Marker", "&");
    return h;
}

bool Same_Ascii(const QString &A, const QString &B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

// The stored text of one header line without its "\n" escapes (escape-aware: "\\n" stays).
QString Remove_Newline_Escapes(const QString &Text)
{
    QString out;
    out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == u'\\' && i + 1 < Text.size()) {
            if (Text[i + 1] != u'n') {
                out.append(Text[i]);
                out.append(Text[i + 1]);
            }
            ++i;
            continue;
        }
        out.append(Text[i]);
    }
    return out;
}

// The plain value of a stored header line: text after the first ":", "\n" escapes removed, trimmed.
QString Line_Value(const QString &Line, qsizetype Colon)
{
    const QString raw = Colon < 0 ? QString() : Line.mid(Colon + 1);
    return QelUtil::Unescape_Text(QelUtil::Trim_Text(Remove_Newline_Escapes(raw)));
}

// A line kept as it stands: the stored text without its "\n" escape.
THeaderItem Raw_Header_Line(const QString &Line)
{
    QString text = Line;
    if (text.endsWith(Header_Escape_N))
        text.chop(Header_Escape_N.size());
    return THeaderItem{text, QString(), 0, true};
}

// A line kept as the file had it, in its place.
void Append_Raw_Line(TPoHeader &Header, const QString &Line)
{
    Header.Line_Order.append(qint32(Hdr_Item_Count + Header.Extra.size()));
    Header.Extra.append(Raw_Header_Line(Line));
}

// Which fields this parse has read, so that a repeated one keeps its first value, and where each
// extended field stands in the header: a header of thousands of fields is read in one pass.
struct TSeen_Fields {
    std::array<bool, Hdr_Item_Count> Items{};
    QSet<QString> Extra;
    QHash<QString, qsizetype> Extra_At;  // name -> index in Header.Extra, of the fields not kept raw

    explicit TSeen_Fields(const TPoHeader &Header)
    {
        for (qsizetype i = 0; i < Header.Extra.size(); ++i)
            if (!Header.Extra[i].Raw && !Extra_At.contains(Header.Extra[i].Name))
                Extra_At.insert(Header.Extra[i].Name, i);
    }
};

void Add_Extra_Header_Line(TPoHeader &Header, const QString &Line, TSeen_Fields &Seen)
{
    const qsizetype colon = Line.indexOf(u':');
    // A line without a colon (a merge marker, a stray text) goes back as the file had it.
    if (colon < 0) {
        Append_Raw_Line(Header, Line);
        return;
    }
    // The key keeps its spelling.
    const QString key = Line.left(colon);
    const bool seen_before = Seen.Extra.contains(key);
    if (!seen_before)
        Seen.Extra.insert(key);
    if (const auto at = Seen.Extra_At.constFind(key); at != Seen.Extra_At.cend()) {
        // Read before in this header: the first value counts (as for the compiler), the repeated
        // line is kept as it was. Read in an earlier parse: the new value replaces it.
        if (seen_before) {
            Append_Raw_Line(Header, Line);
        } else {
            Header.Extra[*at].Value = Line_Value(Line, colon);
            Header.Line_Order.append(qint32(Hdr_Item_Count + *at));
        }
        return;
    }
    Seen.Extra_At.insert(key, Header.Extra.size());
    Header.Line_Order.append(qint32(Hdr_Item_Count + Header.Extra.size()));
    Header.Extra.append(THeaderItem{key, Line_Value(Line, colon), 0});
}

void Classify_Header_Line(TPoHeader &Header, const QString &Line, TSeen_Fields &Seen)
{
    const qsizetype colon = Line.indexOf(u':');
    if (colon >= 0) {
        const QString key = QelUtil::Trim_Text(Line.left(colon));
        const TPoHeader &tpl = Header_Template();
        for (const int index : Match_Order) {
            if (!Same_Ascii(key, tpl.Items[index].Name))
                continue;
            if (Seen.Items[size_t(index)]) {
                Append_Raw_Line(Header, Line);
                return;
            }
            Seen.Items[size_t(index)] = true;
            Header.Line_Order.append(index);
            THeaderItem &item = Header.Items[index];
            item.Name = tpl.Items[index].Name;
            item.Value = Line_Value(Line, colon);
            item.State = item.Value.isEmpty() ? 0 : Same_Ascii(item.Value, tpl.Items[index].Value) ? 1 : 2;
            if (index == Hdr_Content_Type) {
                const qsizetype at = item.Value.indexOf(QLatin1String("charset"));
                if (at >= 0) {
                    Header.Items[Hdr_Charset].Name = QStringLiteral("charset");
                    Header.Items[Hdr_Charset].Value = QelUtil::Trim_Text(item.Value.mid(at + 7).remove(u'='));
                }
            } else if (index == Hdr_Plural_Forms) {
                const qsizetype at = item.Value.indexOf(QLatin1String("nplurals"));
                const qsizetype semi = at < 0 ? -1 : item.Value.indexOf(u';', at);
                if (semi >= 0) {
                    Header.Items[Hdr_NPlurals].Name = QStringLiteral("nplurals");
                    Header.Items[Hdr_NPlurals].Value =
                        QelUtil::Trim_Text(item.Value.mid(at + 8, semi - at - 8).remove(u'='));
                }
            }
            return;
        }
    }
    Add_Extra_Header_Line(Header, Line, Seen);
}

// The strings of a header msgstr and their text, to find the strings that held one line of it.
struct TRead_Strings {
    QString Text;
    QList<qsizetype> Ends;  // where each string's text ends in Text; the keyword string first
    const TPoMessage &Msg;

    explicit TRead_Strings(const TPoMessage &Msg) : Msg(Msg)
    {
        Ends.reserve(Msg.Lines.size() + 1);
        Text = Unquote_Po_String(Msg.Value);
        Ends.append(Text.size());
        for (const QString &line : Msg.Lines) {
            Text += Unquote_Po_String(line);
            Ends.append(Text.size());
        }
    }

    // The continuation strings that hold Text[Start, End) and nothing else; none when the text
    // begins or ends inside a string, or on the keyword line.
    QStringList Holding(qsizetype Start, qsizetype End) const
    {
        if (Start < Ends[0])
            return {};
        // The first string that ends after Start must begin there.
        const auto first = std::upper_bound(Ends.cbegin(), Ends.cend(), Start);
        const auto last = std::lower_bound(Ends.cbegin(), Ends.cend(), End);
        if (first == Ends.cend() || last == Ends.cend() || *last != End || *(first - 1) != Start)
            return {};
        QStringList held;
        for (auto at = first; at <= last; ++at)
            held.append(Msg.Lines[at - Ends.cbegin() - 1]);
        return held;
    }
};

// The value a line as read gives, to tell whether the field changed since.
QString Read_Value(const QStringList &Strings, QString *Key = nullptr)
{
    QString line;
    for (const QString &s : Strings)
        line += Unquote_Po_String(s);
    const qsizetype colon = line.indexOf(u':');
    if (Key)
        *Key = colon < 0 ? Raw_Header_Line(line).Name : line.left(colon);
    return Line_Value(line, colon);
}

// For each of the first Count header lines of Msg that are not blank, in order, the strings that
// hold it and nothing else (none when it shares a string); none at all when Msg has fewer lines.
// The lines a build adds follow those read; a line matched wrongly after a change made without
// reading the header again never passes the key and value check of the build.
QList<QStringList> Read_Line_Strings(const TPoMessage &Msg, qsizetype Count)
{
    if (Count == 0)
        return {};
    const TRead_Strings strings(Msg);
    const QString &text = strings.Text;
    QList<QStringList> lines;
    lines.reserve(Count);
    const auto add = [&](qsizetype Start, qsizetype End) {
        lines.append(strings.Holding(Start, End));
        return lines.size() < Count;
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'\\')
            continue;
        if (text[i + 1] == u'n') {
            if (!QelUtil::Is_Blank(Remove_Newline_Escapes(text.mid(start, i + 2 - start))) && !add(start, i + 2))
                return lines;
            start = i + 2;
        }
        ++i;
    }
    if (!QelUtil::Is_Blank(text.mid(start)))
        add(start, text.size());
    return lines.size() == Count ? lines : QList<QStringList>();
}

QString Header_Line(const QString &Name, const QString &Value)
{
    return Name + QStringLiteral(": ") + QelUtil::Escape_Text(Value) + Header_Escape_N;
}

QString Extension_Upper(const QString &FileName) { return QFileInfo(FileName).suffix().toUpper(); }

}  // namespace

QString Generator_Name() { return QStringLiteral("Tarnelo " TARNELO_VERSION); }

const TPoHeader &Header_Template()
{
    static const TPoHeader header = Build_Template();
    return header;
}

void Parse_Header(TPoHeader &Header, const TPoEntry &Entry)
{
    // The comments are kept as the file has them: a save writes them back, and a quote at either
    // end is part of the text ("Translation of "Foo""). A header without comments stays without.
    if (!Entry.Extracted->isEmpty())
        Header.Extracted = Entry.Extracted;
    Header.Comments = Entry.Comments;

    // The whole msgstr, keyword line included, cut after every "\n" escape: a header line may be
    // split over several strings, and one string may hold several header lines.
    const QString text = Message_Text(Entry.Msgstr);
    // Lines kept whole by an earlier parse of this header are read again from the text.
    Header.Extra.removeIf([](const THeaderItem &Item) { return Item.Raw; });
    Header.Line_Order.clear();
    TSeen_Fields seen(Header);
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'\\')
            continue;
        if (text[i + 1] == u'n') {
            const QString line = text.mid(start, i + 2 - start);
            if (!QelUtil::Is_Blank(Remove_Newline_Escapes(line)))
                Classify_Header_Line(Header, line, seen);
            start = i + 2;
        }
        ++i;
    }
    // A last line without the "\n" escape is kept, but never taken for a known field.
    const QString rest = text.mid(start);
    if (!QelUtil::Is_Blank(rest))
        Add_Extra_Header_Line(Header, rest, seen);
}

void Build_Header(TPoList &Catalog)
{
    if (Catalog.Count() == 0)
        return;
    TPoHeader &header = Catalog.Header;
    TPoEntry &entry = Catalog.Entry(0);
    entry.Comments = header.Comments;
    entry.Msgid.Value = QStringLiteral("\"\"");
    entry.Msgid.Lines.clear();

    const QString ext = Extension_Upper(Catalog.FileName);
    if (ext == QLatin1String("PO") && header.Items[Hdr_Project_Id_Version].Value == QLatin1String("PACKAGE VERSION"))
        header.Items[Hdr_Project_Id_Version].Value.clear();

    const bool write_original = ext == QLatin1String("POT") && !QelUtil::Is_Blank(Catalog.Source_Text_File);
    if (write_original)
        Catalog.Source_Text_File.replace(u'\\', u'/');
    const auto is_named = [](const THeaderItem &Item, const char *Name) {
        return !Item.Raw && Same_Ascii(Item.Name, QLatin1String(Name));
    };
    // A header read from a file keeps its lines in their order, each line whose value is unchanged in
    // the strings it was read in; the fields it lacks and a save gives a value follow in the fixed
    // order, then the marker, the generator and the other fields. A new header is all in the fixed
    // order, every field written, also empty, as the compiler's check wants them.
    const bool read = !header.Line_Order.isEmpty();
    std::array<bool, Hdr_Item_Count> item_written{};
    QList<bool> extra_written(header.Extra.size(), false);
    bool generator_written = false;
    bool original_written = false;
    QString text;          // written lines not yet cut into strings
    QStringList strings;   // the strings so far, when a line goes back as read
    bool any_as_read = false;
    const qint64 width = Catalog.Props.Line_Width == 0 ? 820 : Catalog.Props.Line_Width;
    const auto cut_text = [&] {
        if (text.isEmpty())
            return;
        TPoMessage cut;
        Split_Stored_Text(std::exchange(text, QString()), cut, false, width, QStringLiteral("msgstr"));
        if (Unquote_Po_String(cut.Value).size() > 0)
            strings.append(cut.Value);
        strings += cut.Lines.Get();
    };
    const auto as_read = [&](const QStringList *Read) {
        cut_text();
        strings += *Read;
        any_as_read = true;
    };
    const auto write_item = [&](int Index, const QStringList *Read) {
        item_written[size_t(Index)] = true;
        // An empty Plural-Forms line breaks the readers of compiled catalogs; without one they
        // take the default of two forms.
        if (Index == Hdr_Plural_Forms && QelUtil::Is_Blank(header.Items[Index].Value))
            return;
        QString key;
        if (Read && Read_Value(*Read, &key) == header.Items[Index].Value &&
            Same_Ascii(QelUtil::Trim_Text(key), Header_Template().Items[Index].Name))
            as_read(Read);
        else
            text += Header_Line(Header_Template().Items[Index].Name, header.Items[Index].Value);
    };
    const auto write_generator = [&] {
        generator_written = true;
        text += QStringLiteral("X-Generator: ") + Generator_Name() + Header_Escape_N;
    };
    const auto write_original_line = [&] {
        original_written = true;
        if (write_original)
            text += Header_Line(QStringLiteral("X-Original"), Catalog.Source_Text_File);
    };
    const auto write_extra = [&](qsizetype Index, const QStringList *Read) {
        extra_written[Index] = true;
        const THeaderItem &item = header.Extra[Index];
        QString key;
        if (is_named(item, "X-Generator"))
            write_generator();
        else if (is_named(item, "X-Original"))
            write_original_line();
        else if (Read && Read_Value(*Read, &key) == item.Value && key == item.Name)
            as_read(Read);
        else
            text += item.Raw ? item.Name + Header_Escape_N : Header_Line(item.Name, item.Value);
    };
    // The strings that hold each line as read, found again in the entry's msgstr (nothing is kept
    // beside the header: a header of many fields costs no more than its text).
    const QList<QStringList> line_strings = Read_Line_Strings(entry.Msgstr, header.Line_Order.size());
    for (qsizetype at = 0; at < header.Line_Order.size(); ++at) {
        const qint32 slot = header.Line_Order[at];
        const QStringList *read_strings =
            at < line_strings.size() && !line_strings[at].isEmpty() ? &line_strings[at] : nullptr;
        if (slot < Hdr_Item_Count) {
            if (!item_written[size_t(slot)])
                write_item(slot, read_strings);
        } else if (slot - Hdr_Item_Count < header.Extra.size() && !extra_written[slot - Hdr_Item_Count]) {
            write_extra(slot - Hdr_Item_Count, read_strings);
        }
    }
    for (const int index : Write_Order)
        if (!item_written[size_t(index)] && (!read || QelUtil::Not_Blank(header.Items[index].Value)))
            write_item(index, nullptr);
    // Written back so that a save keeps the marker that the file had.
    if (!item_written[Hdr_Accelerator_Marker] && !QelUtil::Is_Blank(header.Items[Hdr_Accelerator_Marker].Value))
        write_item(Hdr_Accelerator_Marker, nullptr);
    if (!original_written)
        write_original_line();
    if (!generator_written)
        write_generator();
    for (qsizetype i = 0; i < header.Extra.size(); ++i)
        if (!extra_written[i] && !is_named(header.Extra[i], "X-Generator") && !is_named(header.Extra[i], "X-Original"))
            write_extra(i, nullptr);
    // The "\n" escapes end every header line, so each stands on a string line of its own.
    if (!any_as_read) {
        Split_Stored_Text(text, entry.Msgstr, false, width, QStringLiteral("msgstr"));
        return;
    }
    cut_text();
    entry.Msgstr.Value = QStringLiteral("\"\"");
    entry.Msgstr.Lines = strings;
}

void Fill_Header_Defaults(TPoHeader &Header, bool OnlyEmpty)
{
    const TPoHeader &tpl = Header_Template();
    if (!OnlyEmpty) {
        Header = tpl;
        for (THeaderItem &item : Header.Items)
            item.State = 1;
        return;
    }
    for (size_t i = 0; i < Header.Template_Lines.size(); ++i)
        if (QelUtil::Is_Blank(Header.Template_Lines[i]))
            Header.Template_Lines[i] = tpl.Template_Lines[i];
    // Only an empty comment list takes the template's: filling empty fields never drops comments.
    if (Header.Comments.isEmpty())
        Header.Comments = tpl.Comments;
    for (int i = 0; i < Hdr_Item_Count; ++i) {
        if (Header.Items[i].Name.isEmpty())
            Header.Items[i].Name = tpl.Items[i].Name;
        if (QelUtil::Is_Blank(Header.Items[i].Value))
            Header.Items[i].Value = tpl.Items[i].Value;
    }
}

void TPoList::Fill_Empty_Header_Fields() { Fill_Header_Defaults(Header, true); }

void Fill_Header_From_Profile(TPoHeader &Header, bool ReportOnly)
{
    const uOptions::TTranslator &t = Options.Translator;
    QString &bugs = Header.Items[Hdr_Report_Msgid_Bugs_To].Value;
    if (ReportOnly) {
        if (!bugs.isEmpty())
            bugs = Options.Developer_Email.isEmpty() ? Header_Template().Items[Hdr_Report_Msgid_Bugs_To].Value
                                                     : Options.Developer_Email;
        return;
    }
    if (!bugs.isEmpty() && !Options.Developer_Email.isEmpty())
        bugs = Options.Developer_Email;
    // A profile without a name and an address leaves the field as it was, never a bare "<>".
    const auto set_person = [&Header](int Item, const QString &Name, const QString &Address) {
        const QString Value = Name_And_Address(Name, Address);
        if (!Value.isEmpty())
            Header.Items[Item].Value = Value;
    };
    set_person(Hdr_Language_Team, t.Language_Team, t.Language_Team_Address);
    Header.Items[Hdr_Language].Value = t.Language_Code;
    set_person(Hdr_Last_Translator, t.Name, t.Email);
    if (uCommon::Not_Blank(t.Plural_Form))
        Header.Items[Hdr_Plural_Forms].Value = Plural_Forms_Value(t.Plural_Form);
}

QString Name_And_Address(const QString &Name, const QString &Address)
{
    const QString name = uCommon::Trim_Text(Name);
    const QString address = uCommon::Trim_Text(Address);
    if (address.isEmpty())
        return name;
    const QString bracketed = u'<' + address + u'>';
    return name.isEmpty() ? bracketed : name + u' ' + bracketed;
}

QString Plural_Forms_Value(const QString &Text)
{
    const QString value = uCommon::Trim_Text(Text);
    return value.isEmpty() || value.endsWith(u';') ? value : value + u';';
}

void Set_Content_Defaults(TPoHeader &Header)
{
    const TPoHeader &tpl = Header_Template();
    for (const int index : {Hdr_Content_Type, Hdr_Charset, Hdr_Content_Transfer_Encoding}) {
        if (index == Hdr_Content_Transfer_Encoding && QelUtil::Not_Blank(Header.Items[index].Value))
            continue;
        Header.Items[index].Name = tpl.Items[index].Name;
        Header.Items[index].Value = tpl.Items[index].Value;
    }
}

QString Zone_Suffix_For(qint64 OffsetSeconds)
{
    const qint64 minutes = qAbs(OffsetSeconds) / 60;
    return QString::asprintf("%c%02lld%02lld", OffsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

QString Zone_Suffix() { return Zone_Suffix_For(QDateTime::currentDateTime().offsetFromUtc()); }

QString Header_Date_Now()
{
    // The offset of the moment itself, so a summer date carries its daylight-saving offset.
    const QDateTime now = QDateTime::currentDateTime();
    return now.toString(QStringLiteral("yyyy-MM-dd hh:mm")) + Zone_Suffix_For(now.offsetFromUtc());
}

void Set_Revision_Date(TPoHeader &Header)
{
    Header.Items[Hdr_Po_Revision_Date].Name = Header_Template().Items[Hdr_Po_Revision_Date].Name;
    Header.Items[Hdr_Po_Revision_Date].Value = Header_Date_Now();
}

void Set_Creation_Date(TPoHeader &Header)
{
    Header.Items[Hdr_Pot_Creation_Date].Name = Header_Template().Items[Hdr_Pot_Creation_Date].Name;
    Header.Items[Hdr_Pot_Creation_Date].Value = Header_Date_Now();
}

void Set_Plural_Count(TPoList &Catalog, qint64 N)
{
    THeaderItem &forms = Catalog.Header.Items[Hdr_Plural_Forms];
    const QString current = QelUtil::Trim_Text(forms.Value);
    const qsizetype semi = current.indexOf(u';');
    const QString rest = semi < 0 ? QStringLiteral("plural=0") : QelUtil::Trim_Text(current.mid(semi + 1));
    forms.Name = Header_Template().Items[Hdr_Plural_Forms].Name;
    forms.Value = QStringLiteral("nplurals=") + QString::number(N) + QStringLiteral("; ") + rest;
    forms.State = 2;
    THeaderItem &count = Catalog.Header.Items[Hdr_NPlurals];
    count.Name = Header_Template().Items[Hdr_NPlurals].Name;
    count.Value = QString::number(N);
    count.State = 2;
    if (Catalog.Count() == 0)
        return;
    for (QString &line : Catalog.Entry(0).Msgstr.Lines) {
        if (Unquote_Po_String(line).startsWith(QLatin1String("Plural-Forms"))) {
            line = QelUtil::Add_Quotes(Header_Line(forms.Name, forms.Value));
            break;
        }
    }
}

qint64 Get_NPlurals(const QString &Text)
{
    const qsizetype at = Text.indexOf(QLatin1String("nplurals"));
    if (at < 0)
        return 0;
    const qsizetype semi = Text.indexOf(u';', at + 8);
    if (semi < 0)
        return 0;
    bool ok = false;
    const qint64 n = QelUtil::Trim_Text(Text.mid(at + 8, semi - at - 8).remove(u'=')).toLongLong(&ok);
    return ok ? n : 0;
}

qint64 Header_NPlurals(const TPoList &Catalog)
{
    const qint64 n = QelUtil::Str_To_Int_Def(Catalog.Header.Items[Hdr_NPlurals].Value);
    return n >= 1 && n <= Max_Plural_Count ? n : 0;
}

QString Invalid_NPlurals_Problem(const TPoHeader &Header)
{
    const QString value = Header.Items[Hdr_NPlurals].Value;
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (value.isEmpty() || (ok && n >= 1 && n <= Max_Plural_Count))
        return {};
    return Local_Text(QStringLiteral("Invalid header value:")) + QStringLiteral(" nplurals=") + value;
}

void Ensure_Header_Entry(TPoList &Catalog)
{
    if (Catalog.Count() > 0)
        return;
    TPoEntry header;
    header.Msgid.Value = QStringLiteral("\"\"");
    header.Msgstr.Value = QStringLiteral("\"\"");
    Catalog.Append_Raw(header);
    Catalog.Fill_Empty_Header_Fields();
}

void Set_Extended_Value(TPoList &Catalog, const THeaderItem &Item)
{
    for (THeaderItem &item : Catalog.Header.Extra) {
        if (!item.Raw && item.Name == Item.Name) {
            item.Value = Item.Value;
            return;
        }
    }
    Catalog.Header.Extra.append(Item);
}

QString Get_Extended_Value(const TPoList &Catalog, const QString &Key)
{
    for (const THeaderItem &item : Catalog.Header.Extra)
        if (!item.Raw && item.Name == Key)
            return item.Value;
    return {};
}

QString TPoList::Header_Extra_Value(const QString &Key) const { return Get_Extended_Value(*this, Key); }
