// Plain text to catalog (paragraphs, sentences, duplicates, blank-line counts) and the writer of
// imported text rows as a PO file.
#include "catalog/text_to_po.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_entry_store.h"
#include "catalog/po_header.h"
#include "catalog/po_reader.h"
#include "catalog/po_writer.h"
#include "catalog/text_arena.h"
#include "catalog/text_decoding.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QFileInfo>
#include <QHash>
#include <QVarLengthArray>

#include <charconv>
#include <memory>
#include <optional>

namespace {

const QString Empty_Quoted = QStringLiteral("\"\"");
const QString Crlf = QStringLiteral("\r\n");
constexpr qsizetype Short_Line = 60;
constexpr qsizetype Min_Split_Length = 80;
// Documents from this size on keep their entry records in blocks; a document makes entries far more
// densely than a catalog file does.
constexpr qint64 Text_Block_Min_File_Size = Entry_Block_Min_File_Size / 4;

bool Is_Mark(QChar C) { return C == u'!' || C == u'.' || C == u':' || C == u'?'; }

bool Is_Digit(QChar C) { return C >= u'0' && C <= u'9'; }

// The text ending at I (0-based, inclusive) is a title such as "Mr.".
bool Ends_With_Title(QStringView Text, qsizetype I)
{
    for (const char *Title : {"MR.", "MRS.", "MS."}) {
        const qsizetype N = qsizetype(qstrlen(Title));
        if (I + 1 >= N && QelUtil::Upper_Text(Text.sliced(I + 1 - N, N).toString()) == QLatin1String(Title))
            return true;
    }
    return false;
}

// The stored text of a line ends a sentence (or is blank).
bool Ends_Sentence(QStringView Text)
{
    const QStringView T = uCommon::Trim_View(Text);
    if (T.isEmpty())
        return true;
    const QChar Last = T.back();
    return Last == u'.' || Last == u':' || Last == u'?' || Last == QChar(0x061F);
}

bool Is_Blank_Line(QStringView Line) { return uCommon::Trim_View(Line).isEmpty(); }

// Lines from Index on, joined with blanks, up to the first that ends a sentence. Index is left on the
// last line taken.
template <typename TLines>
QString Join_Until_Sentence_End(TLines &Lines, qsizetype &Index)
{
    QString Result;
    for (; Lines.Has(Index); ++Index) {
        if (!Result.isEmpty())
            Result += u' ';
        Result += Lines[Index];
        if (Ends_Sentence(Lines[Index]))
            return Result;
    }
    --Index;
    return Result;
}

// The lines of a list, read as the import reads the lines it cuts from a document's text.
class TList_Lines {
public:
    explicit TList_Lines(const QStringList &Lines) : FLines(Lines) {}
    bool Has(qsizetype I) const { return I < FLines.size(); }
    QStringView operator[](qsizetype I) const { return FLines.at(I); }
    void Forget_Before(qsizetype) {}

private:
    const QStringList &FLines;
};

// Hands each sentence of Text to Take, as Split_Sentences cuts them, without copying any.
template <typename F>
void For_Each_Sentence(QStringView Text, F &&Take)
{
    const qsizetype N = Text.size();
    const bool Quoted = uCommon::Trim_View(Text).startsWith(u'"');
    qsizetype Start = 0;
    if (N >= Min_Split_Length) {
        for (qsizetype i = 0; i + 1 < N; ++i) {
            if (!Is_Mark(Text[i]) || Text[i + 1] != u' ')
                continue;
            if (Ends_With_Title(Text, i))
                continue;
            if (i >= 1 && (Is_Digit(Text[i - 1]) || Text[i - 1] == u'.'))
                continue;
            if (i >= 2 && Text[i - 2] == u'.' && Text[i - 1] == u' ')
                continue;
            if (i + 2 < N && Text[i + 2] == u'.')
                continue;
            // A quotation is not cut just before its end.
            if (Quoted && N - (i + 1) < 25)
                continue;
            Take(Text.sliced(Start, i + 1 - Start));
            Start = i + 1;
        }
    }
    const QStringView Last = Text.sliced(Start);
    if (!uCommon::Trim_View(Last).isEmpty())
        Take(Last);
}

// A text that fits one msgid line and holds nothing the conversion of a typed text would change
// (escapes, line breaks, wrapping) is stored as it is, in quotes: most lines of a document are.
bool Is_Plain_Text(QStringView Text)
{
    constexpr qsizetype Fits_One_Line = 80 - 3 - qsizetype(sizeof("msgstr"));  // as Split_Po_Text wraps
    if (Text.size() > Fits_One_Line)
        return false;
    bool Blank = true;
    for (const QChar C : Text) {
        if (C.unicode() < 32 || C == u'"' || C == u'\\')
            return false;
        Blank = Blank && C.unicode() == 32;
    }
    return !Blank;
}

// Appends the decimal digits of N, without a string of its own.
void Append_Number(QString &Text, qint64 N)
{
    char Digits[24];
    const auto End = std::to_chars(Digits, Digits + sizeof(Digits), N).ptr;
    Text.append(QLatin1StringView(Digits, End - Digits));
}

// The text repeats are told by: a msgid's stored text (its unquoted value and lines one after
// another) without the blanks at both ends, looked at where it is stored, so a long text is never
// copied to be compared.
class TKey_Text {
public:
    explicit TKey_Text(QStringView Stored)
    {
        Pieces.append(Stored);
        Trim();
    }
    explicit TKey_Text(const TPoMessage &Msgid)
    {
        Pieces.append(Unquote_Po_View(Msgid.Value));
        for (const QString &Line : Msgid.Lines)
            Pieces.append(Unquote_Po_View(Line));
        Trim();
    }

    bool Empty() const { return Pieces.isEmpty(); }

    // FNV-1a over the characters, wherever the pieces break.
    size_t Hash() const
    {
        quint64 H = 14695981039346656037ULL;
        for (const QStringView Piece : Pieces)
            for (const QChar C : Piece)
                H = (H ^ C.unicode()) * 1099511628211ULL;
        return size_t(H);
    }

    QString Joined() const
    {
        QString Text;
        for (const QStringView Piece : Pieces)
            Text += Piece;
        return Text;
    }

    friend bool operator==(const TKey_Text &A, const TKey_Text &B)
    {
        qsizetype Ia = 0, Ib = 0, Pa = 0, Pb = 0;
        for (;;) {
            while (Ia < A.Pieces.size() && Pa == A.Pieces[Ia].size())
                ++Ia, Pa = 0;
            while (Ib < B.Pieces.size() && Pb == B.Pieces[Ib].size())
                ++Ib, Pb = 0;
            if (Ia == A.Pieces.size() || Ib == B.Pieces.size())
                return Ia == A.Pieces.size() && Ib == B.Pieces.size();
            const qsizetype N = qMin(A.Pieces[Ia].size() - Pa, B.Pieces[Ib].size() - Pb);
            if (A.Pieces[Ia].sliced(Pa, N) != B.Pieces[Ib].sliced(Pb, N))
                return false;
            Pa += N;
            Pb += N;
        }
    }

private:
    QVarLengthArray<QStringView, 4> Pieces;

    void Trim()
    {
        qsizetype Blank = 0;  // pieces of blanks only, in front
        for (; Blank < Pieces.size(); ++Blank) {
            QStringView &First = Pieces[Blank];
            while (!First.isEmpty() && First.front().unicode() <= 32)
                First = First.sliced(1);
            if (!First.isEmpty())
                break;
        }
        Pieces.erase(Pieces.begin(), Pieces.begin() + Blank);
        while (!Pieces.isEmpty()) {
            QStringView &Last = Pieces.back();
            while (!Last.isEmpty() && Last.back().unicode() <= 32)
                Last.chop(1);
            if (!Last.isEmpty())
                break;
            Pieces.removeLast();
        }
    }
};

// Builds the entries of one import. A repeated text is recognised whatever its length or escapes,
// in one hash lookup. The table keeps hashes of the texts, not copies: a hit is confirmed against
// the entry it names.
// A document may have an entry for every two bytes, so an entry costs its record and little more:
// its strings are made in blocks, a repeat shares the stored text of the first entry that has it,
// the sentences of a line share their reference, and entries share the list of their flags.
class TText_Importer {
public:
    // Store: where the entry records are made (a large document has them side by side in blocks);
    // none: each its own.
    explicit TText_Importer(TPoList &List, TEntry_Store *Store = nullptr) : FList(List), FStore(Store)
    {
        FKnown.reserve(List.Count());
        for (qint64 i = 1; i < List.Count(); ++i) {
            const TKey_Text Key(List.Entry(i).Msgid);
            const size_t Hash = Key.Hash();
            if (Find(Key, Hash) < 0)
                Remember(Key, Hash, i);
        }
    }

    // The entry of a text taken from line Line (from 0), after Blank_Lines blank lines; Segment: a
    // sentence that continues the paragraph. A blank text makes none. A text an earlier entry has
    // makes an entry of its own, told apart by its context: each repeat keeps its place in the
    // document and is translated on its own.
    void Add(QStringView Text, qsizetype Line, qint64 Blank_Lines, bool Segment)
    {
        // Filled in place, then handed to the catalog: in a record of the store, or as it is.
        if (!FEntry)
            FEntry = std::make_unique<TPoEntry>();
        else
            *FEntry = TPoEntry();
        TPoEntry &E = *FEntry;
        // A plain text is its own stored text.
        const bool Plain = Is_Plain_Text(Text);
        if (!Plain)
            Split_Po_Text(Text.toString(), E.Msgid, false);
        const TKey_Text Key = Plain ? TKey_Text(Text) : TKey_Text(E.Msgid);
        // An empty msgid would be a second header entry.
        if (Key.Empty())
            return;
        // The sentences of one line share its reference.
        if (Line != FLast_Line) {
            FLast_Line = Line;
            FBuffer.truncate(0);
            FBuffer.append(FList.Source_Text_File).append(u':');
            Append_Number(FBuffer, Line + 1);
            FReferences = QStringList{FArena.Make(FBuffer)};
        }
        const size_t Hash = Key.Hash();
        const qint64 Found = Find(Key, Hash);
        if (Plain) {
            const TPoMessage *First = Found >= 0 ? &FList.Entry(Found).Msgid : nullptr;
            if (First && First->Lines.isEmpty() && QStringView(First->Value).sliced(1).chopped(1) == Text)
                E.Msgid.Value = First->Value;
            else
                E.Msgid.Value = FArena.Make_Quoted(Text);
        }
        E.Msgstr.Value = Empty_Quoted;
        E.References = FReferences;
        if (Found >= 0) {
            FBuffer.truncate(0);
            FBuffer.append(QLatin1String("\"duplicate :"));
            Append_Number(FBuffer, Line + 1);
            FBuffer.append(u':');
            Append_Number(FBuffer, Found + 1);
            FBuffer.append(u':');
            Append_Number(FBuffer, FList.Count());
            FBuffer.append(u'"');
            E.Msgctxt.Edit().Value = FArena.Make(FBuffer);
        }
        if (Segment) {
            E.Flags = Segment_Flags();
            FList.Segmented = true;
        } else if (Blank_Lines > 0) {
            if (Blank_Lines != FBlank_Lines) {
                FBlank_Lines = Blank_Lines;
                FBlank_Flags = QStringList{QStringLiteral("Lines_Before:") + QString::number(Blank_Lines)};
            }
            E.Flags = FBlank_Flags;
        }
        Update_Lengths(E);
        // Moved, never copied: a copy would cost a second entry for every line.
        E.Index = FList.Count();
        const qint64 Index = E.Index;
        FList.Entries.push_back(FStore ? FStore->Make(std::move(E)) : std::move(FEntry));
        if (Found < 0)
            Remember(Key, Hash, Index);
    }

private:
    static const QStringList &Segment_Flags()
    {
        static const QStringList Flags{QStringLiteral("Segment")};
        return Flags;
    }

    // The first entry with this key (of this hash), or -1.
    qint64 Find(const TKey_Text &Key, size_t Hash) const
    {
        const auto Hit = FKnown.constFind(Hash);
        if (Hit == FKnown.cend())
            return -1;
        if (TKey_Text(FList.Entry(*Hit).Msgid) == Key)
            return *Hit;
        return FCollided.value(Key.Joined(), -1);
    }

    // Records a key that Find did not know.
    void Remember(const TKey_Text &Key, size_t Hash, qint64 Index)
    {
        if (FKnown.contains(Hash))
            FCollided.insert(Key.Joined(), Index);  // another text with the same hash came first
        else
            FKnown.insert(Hash, Index);
    }

    TPoList &FList;
    TEntry_Store *FStore;
    std::unique_ptr<TPoEntry> FEntry;  // the entry being filled
    TText_Arena FArena;
    QHash<size_t, qint64> FKnown;
    QHash<QString, qint64> FCollided;
    qsizetype FLast_Line = -1;
    QString FBuffer;  // a string put together before it goes into a block (truncated, never cleared:
                      // it keeps its room)
    QStringList FReferences;
    qint64 FBlank_Lines = 0;
    QStringList FBlank_Flags;
};

}  // namespace

bool Is_Sentence_End(const QString &Text) { return Ends_Sentence(Text); }

QString Join_Text_Lines(const QStringList &Lines)
{
    QString Result;
    for (const QString &Line : Lines) {
        if (Result.isEmpty())
            Result = Line;
        else
            Result += (Line.size() < Short_Line ? Crlf : QStringLiteral(" ")) + Line;
        if (Is_Sentence_End(Line))
            Result += Crlf;
    }
    return Result;
}

QStringList Split_Sentences(const QString &Text)
{
    QStringList Segments;
    For_Each_Sentence(Text, [&](QStringView Segment) { Segments += Segment.toString(); });
    return Segments;
}

namespace {

// The entries of a document's lines. Lines behind the paragraph being read are forgotten, so a
// document cut from one text never has a record of every line. Gives way between the lines.
template <typename TLines>
TStep Import_Lines(TPoList &List, TLines &Lines, bool DetectParagraphs, bool SplitSegments,
                  TEntry_Store *Store = nullptr)
{
    Set_Extended_Value(List, THeaderItem{QStringLiteral("X-Original"), QFileInfo(List.Source_Text_File).fileName(), 2});
    if (List.Entries.empty()) {
        TPoEntry Header;
        Header.Msgid.Value = Empty_Quoted;
        Header.Msgstr.Value = Empty_Quoted;
        List.Append_Raw(Header);
    }
    TText_Importer Importer(List, Store);
    TLong_Step Step;
    qint64 Blank_Lines = 0;
    for (qsizetype i = 0; Lines.Has(i); ++i) {
        if (Step.Give_Way() == TStep::Stop)
            return TStep::Stop;
        Lines.Forget_Before(i);
        const QStringView Line = Lines[i];
        if (Is_Blank_Line(Line)) {
            ++Blank_Lines;
            continue;
        }
        // Most paragraphs are one line and most lines one sentence: those are taken where they
        // stand in the text.
        QString Joined;
        QStringView Text = Line;
        if (DetectParagraphs && Line.size() > Short_Line && !Ends_Sentence(Line)) {
            Joined = Join_Until_Sentence_End(Lines, i);
            Text = Joined;
        }
        if (SplitSegments) {
            qsizetype s = 0;
            For_Each_Sentence(Text, [&](QStringView Segment) {
                // Every sentence after the first starts with the blank that followed the one before.
                if (s > 0)
                    Blank_Lines = 0;
                Importer.Add(Segment.sliced(s > 0 ? 1 : 0), i, Blank_Lines, s > 0);
                ++s;
            });
        } else {
            Importer.Add(Text, i, Blank_Lines, false);
        }
        Blank_Lines = 0;
    }
    return TStep::Go_On;
}

}  // namespace

TStep TPoList::Import_Text(QStringList &Lines, bool DetectParagraphs, bool SplitSegments)
{
    if (!Lines.isEmpty() && Lines.first().startsWith(QChar(0xFEFF)))
        Lines.first().remove(0, 1);
    Entries.reserve(Entries.size() + size_t(Lines.size()));
    TList_Lines List_Lines(Lines);
    return Import_Lines(*this, List_Lines, DetectParagraphs, SplitSegments);
}

TStep TPoList::Convert_Text(QStringList &Lines, bool DetectParagraphs, bool SplitSegments)
{
    const bool Large = Lines.size() > Large_File_Lines;
    if (Large)
        Show_Progress_Text(Local_Text(QStringLiteral("Loading large file. Please wait")) + u'.');
    Dispose_All_Entries();
    const TStep Step = Import_Text(Lines, DetectParagraphs, SplitSegments);
    if (Large)
        Show_Progress_Text(QString());
    return Step;
}

bool TPoList::Load_Text_File(bool DetectParagraphs, QString *Error)
{
    if (!QFileInfo(FileName).isFile())
        return true;
    // The lines are cut from the decoded text as the import reaches them: a document of many short
    // lines costs its text and its entries, not a string for every line.
    QByteArray Bytes;
    if (!Read_File_Bytes(FileName, Bytes, Error))
        return false;
    QString Decoded;
    TLine_Views Lines;
    if (const QByteArrayView Utf8 = Plain_Utf8(Bytes); Utf8.data()) {
        Lines = TLine_Views::From_Utf8(Utf8);
    } else {
        TDecoded_Text Text = Decode_Text_Bytes(Bytes, true);
        if (!Text.Ok) {
            if (Error)
                *Error = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + FileName + u'\n' +
                         Local_Text(QStringLiteral("It is not a text file."));
            return false;
        }
        Bytes = QByteArray();
        Decoded = std::move(Text.Text);
        Lines = TLine_Views(Decoded);
    }
    if (Lines.Has(0) && Lines[0].startsWith(QChar(0xFEFF)))
        Lines.Set(0, Lines[0].sliced(1));
    Source_Text_File = FileName;
    const qsizetype Line_Count = Bytes.count('\n') + Decoded.count(u'\n');
    const bool Large = Line_Count > Large_File_Lines;
    if (Large)
        Show_Progress_Text(Local_Text(QStringLiteral("Loading large file. Please wait")) + u'.');
    Dispose_All_Entries();
    // A document can hold an entry for every two bytes: a large one has its records made side by
    // side in blocks, as a large catalog read from its file has.
    std::optional<TEntry_Store> Store;
    if (QFileInfo(FileName).size() >= Text_Block_Min_File_Size)
        Store.emplace();
    Entries.reserve(size_t(Line_Count) + 2);
    const TStep Step = Import_Lines(*this, Lines, DetectParagraphs, true, Store ? &*Store : nullptr);
    if (Large)
        Show_Progress_Text(QString());
    if (Step == TStep::Stop) {
        // The program is ending: nothing half-read is kept, and there is nothing to tell.
        Dispose_All_Entries();
        if (Error)
            Error->clear();
        return false;
    }
    Detect_Line_Break(FileName, LineBreak);
    return true;
}

void Clear_Trans_Record(TBasicTransRecord &Rec) { Rec = TBasicTransRecord(); }

bool Is_Empty_Trans_Record(const TBasicTransRecord &Rec)
{
    if (uCommon::Not_Blank(Rec.Source) || uCommon::Not_Blank(Rec.Translation))
        return false;
    for (const QStringList *List : {&Rec.Context, &Rec.Reference, &Rec.Source_Comment, &Rec.Translation_Comment})
        for (const QString &Item : *List)
            if (uCommon::Not_Blank(Item))
                return false;
    return true;
}

namespace {

// Comment lines of one kind; an item with line breaks gives one line per piece, so no raw line break
// reaches the file.
void Write_Comments(QStringList &Out, const QString &Prefix, const QStringList &Items)
{
    for (const QString &Item : Items) {
        QString Text = Item;
        Text.replace(u'"', QLatin1String("\\\""));
        const QStringList Pieces = Split_Text_Lines(Text);
        if (Pieces.isEmpty())
            Out += Prefix;
        for (const QString &Piece : Pieces)
            Out += Prefix + Piece;
    }
}

void Write_Message(QStringList &Out, const QString &Keyword, const TPoMessage &Msg)
{
    Out += Keyword + Msg.Value;
    Out += Msg.Lines;
}

QStringList Text_Po_Header(const QString &SourceFile)
{
    QStringList Out{QStringLiteral("msgid \"\""), QStringLiteral("msgstr \"\"")};
    const QStringList Items{
        QStringLiteral("Project-Id-Version: "),
        QStringLiteral("Report-Msgid-Bugs-To: "),
        QStringLiteral("POT-Creation-Date: ") + Header_Date_Now(),
        QStringLiteral("PO-Revision-Date: "),
        QStringLiteral("Last-Translator: "),
        QStringLiteral("Language-Team: "),
        QStringLiteral("Language: "),
        QStringLiteral("MIME-Version: "),
        QStringLiteral("Content-Type: text/plain; charset=UTF-8"),
        QStringLiteral("Content-Transfer-Encoding: 8bit"),
        // No Plural-Forms line: an empty one breaks the readers of compiled catalogs.
        QStringLiteral("X-Generator: ") + Generator_Name(),
        QStringLiteral("X-Original:") + uCommon::Escape_Text(QFileInfo(SourceFile).fileName()),
    };
    for (const QString &Item : Items)
        Out += u'"' + Item + QStringLiteral("\\n\"");
    Out += Empty_Quoted;
    return Out;
}

}  // namespace

bool Text_To_Po(const TTransArray &Records, const QString &SourceFile, const QString &PoFile, QString *Error)
{
    QStringList Out = Text_Po_Header(SourceFile);
    // Stored msgid -> the first row that has it.
    QHash<QString, qsizetype> Seen;
    Seen.reserve(Records.size());
    TLong_Step Step;
    for (qsizetype i = 0; i < Records.size(); ++i) {
        if (Step.Give_Way() == TStep::Stop) {
            // The program is ending: no file, and nothing to tell.
            if (Error)
                Error->clear();
            return false;
        }
        const TBasicTransRecord &R = Records.at(i);
        if (Is_Empty_Trans_Record(R) || uCommon::Is_Blank(R.Source))
            continue;
        TPoEntry E;
        Split_Po_Text(R.Source, E.Msgid, false);
        Split_Po_Text(R.Translation, E.Msgstr, false);
        if (R.Context.size() == 1) {
            E.Msgctxt.Edit().Value = u'"' + uCommon::Escape_Text(R.Context.first()) + u'"';
        } else if (R.Context.size() > 1) {
            E.Msgctxt.Edit().Value = Empty_Quoted;
            for (const QString &Item : R.Context)
                E.Msgctxt.Edit().Lines += u'"' + uCommon::Escape_Text(Item) + u'"';
        }
        const QString Key = Message_Text(E.Msgid);
        const auto Found = Seen.constFind(Key);
        if (Found == Seen.cend()) {
            Seen.insert(Key, i);
        } else {
            const QString Marker = QStringLiteral("\"duplicate :%1-%2\"").arg(*Found + 1).arg(i + 1);
            if (uCommon::Is_Blank(Unquote_Po_String(E.Msgctxt->Value)) && E.Msgctxt->Lines.isEmpty())
                E.Msgctxt.Edit().Value = Marker;
            else
                E.Msgctxt.Edit().Lines += Marker;
        }
        Write_Comments(Out, QStringLiteral("# "), R.Translation_Comment);
        Write_Comments(Out, QStringLiteral("#. "), R.Source_Comment);
        Write_Comments(Out, QStringLiteral("#: "), R.Reference);
        if (uCommon::Not_Blank(Unquote_Po_String(E.Msgctxt->Value)) || !E.Msgctxt->Lines.isEmpty())
            Write_Message(Out, QStringLiteral("msgctxt "), E.Msgctxt);
        Write_Message(Out, QStringLiteral("msgid "), E.Msgid);
        Write_Message(Out, QStringLiteral("msgstr "), E.Msgstr);
        Out += QString();
    }
    return Save_Text_File(PoFile, uWrite_Door::TKind::Other,
                          uCommon::TBase::Unread(uCommon::TBase::TUnread::Made_From_Other_Input),
                          (Out.join(Crlf) + Crlf).toUtf8(), Error);
}
