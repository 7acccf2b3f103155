// Message text: the stored form of PO strings (quoted, escaped, split into lines) and the
// display form a translator reads and types, with the conversions between them.
#pragma once
#include "catalog/po_list.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QStringView>
#include <deque>
#include <functional>
#include <limits>
#include <vector>

// The pair every editor, grid cell and dialog uses. Display keeps the stored escapes except
// that \" shows as a bare quote, and puts a line break after each real \n escape. Store drops
// that line break, escapes bare quotes, keeps valid escapes and doubles any other backslash,
// so Display_To_Stored(Stored_To_Display(S)) == S for every stored S.
QString Stored_To_Display(const QString &Stored);
// Typed line breaks and tabs become blanks and line breaks at the end are cut.
QString Display_To_Stored(const QString &Display);
// An editor that shows what it stores: the text of an edit as storing makes it, in display form
// with LF line breaks. Before is the text before the edit (as settled) and After the text now;
// Caret, a place in After, becomes the same place in the result. Text typed where a line ends in
// \n goes before that \n (the last line too), a line break deleted after a \n takes the \n with it,
// a \n gets its line break (one just typed at the end opens the line after it), and any other line
// break becomes the blank it is stored as, at the end of the text too, so the next word typed is
// never glued on. A backslash just typed before the caret is left to start an escape; a text of
// blanks only is left as it is.
QString Settle_Edited_Display(const QString &Before, const QString &After, qsizetype &Caret);
// True when the stored text holds a real \n escape (not the n after an escaped backslash).
bool Has_Newline_Escape(const QString &Stored);

QString Unquote_Po_String(const QString &S);
// Unquote_Po_String as a view into S, for callers that only look at the text.
QStringView Unquote_Po_View(const QString &S);
QString Quote_Po_String(const QString &S);

// Unquoted Value and Lines joined without separator; escapes stay.
QString Message_Text(const TPoMessage &Msg);
// The display form of a message; one trailing line break is left out.
QString Message_Display_Text(const TPoMessage &Msg);
// Message_Display_Text when that has at most Chars characters; otherwise its first Chars + 1
// characters, read from as much of the stored text as they need: showing the beginning of a message
// of megabytes never converts all of it.
QString Message_Display_Beginning(const TPoMessage &Msg, qsizetype Chars);
// Message_Text with blanks trimmed off both ends (characters up to the blank, as QelUtil::Trim_Text
// trims) when that has at most Chars characters; otherwise its first Chars + 1 characters, read from
// as much of the stored text as they need.
QString Message_Trimmed_Beginning(const TPoMessage &Msg, qsizetype Chars);

// Grid and comparison texts of an entry.
QString MsgId_Text(const TPoEntry &Entry);
QString MsgCtxt_Text(const TPoEntry &Entry);
QString MsgId_Plain_Text(const TPoEntry &Entry);
QString MsgId_Raw_Text(const TPoEntry &Entry);
QString MsgStr_Text(const TPoEntry &Entry);
// Plural form N in display form; empty when there is no such form.
QString Plural_Text(const TPoEntry &Entry, qint64 N);
QString All_Plural_Text(const TPoEntry &Entry);
QString Comments_Text(const TPoEntry &Entry);
QString Extracted_Comments_Text(const TPoEntry &Entry);
QString Flags_Text(const TPoEntry &Entry);

// Words of MsgId_Plain_Text (as QelUtil::Word_Count counts them), read from the stored strings
// and kept in the entry until its msgid changes.
qint64 Source_Words(const TPoEntry &Entry);
// Character counts of the unquoted source and translation, stored in the entry.
qint64 Source_Length(TPoEntry &Entry);
qint64 Translation_Length(TPoEntry &Entry);
qint64 Update_Lengths(TPoEntry &Entry);

// Stores an edited display text into Msg, wrapped for the file.
void Text_To_Message(const QString &Text, TPoMessage &Msg, bool NoWrap, qint64 Width, const QString &Keyword);
void Split_Po_Text(const QString &Text, TPoMessage &Msg, bool NoWrap);
// Splits an already stored (escaped) text into Msg's Value and Lines: no trimming, no escaping.
void Split_Stored_Text(const QString &Stored, TPoMessage &Msg, bool NoWrap, qint64 Width, const QString &Keyword);

// Lines of a catalog as views into text that outlives them. Made from a whole text, the lines are
// cut as the reader asks for them and those it is past are forgotten, so a large catalog never has
// a table of all its lines. A line that is rewritten is held here. A line costs 8 bytes while it is
// held: a place in the text it was cut from.
class TLine_Views {
public:
    TLine_Views() = default;
    explicit TLine_Views(QStringView Text)
    {
        Parts.push_back(TPart{QString(), Text, 0});
        Hold_Cut();
    }
    // UTF-8 bytes known to be valid, without a byte-order mark: decoded a part at a time, so the
    // whole text is never held a second time.
    static TLine_Views From_Utf8(QByteArrayView Bytes);
    // The same for the UTF-8 bytes a device gives from its position on, read as the lines are
    // asked for: only a part of a large file is ever in memory. The device must outlive the views.
    // With Hash (which must outlive them too), the bytes are not known to be UTF-8: each byte read
    // goes into Hash, and a part that is no plain UTF-8 (invalid, or holding a null byte) ends the
    // lines before it, as if the text ended there (Not_Utf8). The file is read once for both.
    static TLine_Views From_Utf8_Device(QIODevice &Source, uCommon::TContent_Hash *Hash = nullptr);
    // Views of the list's lines, which must outlive them.
    static TLine_Views From_List(const QStringList &List);
    // Whether line I exists; cuts the text up to it.
    bool Has(qsizetype I)
    {
        while (I - Base >= qsizetype(Lines.size()))
            if (!Cut_Line())
                return false;
        return I >= Base;
    }
    QStringView operator[](qsizetype I) const
    {
        const TLine line = Lines[size_t(I - Base)];
        // Most lines asked for are in the part being cut.
        if (I >= Cut_First && !(line.Size & Owned_Bit))
            return QStringView(Cut_Data + line.Start, qsizetype(line.Size));
        return Line_Elsewhere(I, line);
    }
    // Line I becomes Line: a part of the line as it is, or any text, which is then held here.
    void Set(qsizetype I, QStringView Line);
    void Set(qsizetype I, QString Line);
    // Visit on each line from I on (I at most one past the lines cut) until it answers false or the
    // text ends. The lines past those cut are looked at, not held: they cost nothing until asked for.
    void Peek_From(qsizetype I, const std::function<bool(QStringView)> &Visit);
    // Lines before I are never asked for again.
    void Forget_Before(qsizetype I)
    {
        // The reader forgets a line at a time, mostly within the part being cut.
        if (I - Base == 1 && !Lines.empty() && Cut == 0 && Owned.empty()) {
            Lines.pop_front();
            Base = I;
            return;
        }
        Forget_Lines_Before(I);
    }
    // Whether reading the device failed; the lines end where it did.
    bool Read_Failed() const { return Failed; }
    // Whether the lines ended at bytes that are no plain UTF-8 (a device read with a hash).
    bool Not_Utf8() const { return Stopped_At_Non_Utf8; }
    // Whether the last byte the device gave was a line break.
    bool Ends_With_Break() const { return Last_Byte == '\n' || Last_Byte == '\r'; }

private:
    bool Cut_Line();
    bool Decode_Next_Part();
    void Fill(qsizetype Want);

    // Where a line is: Size units from Start in the text of its part, or (Owned_Bit set in Size)
    // the rewritten line numbered Start in Owned.
    struct TLine {
        quint32 Start = 0;
        quint32 Size = 0;
    };
    static constexpr quint32 Owned_Bit = 0x80000000u;
    // A stretch of text whose lines start at First_Line: decoded here, or a view of the caller's.
    struct TPart {
        QString Storage;
        QStringView Text;
        qsizetype First_Line = 0;
    };
    struct TOwned {
        qsizetype Line = 0;
        QString Text;
    };
    const TPart &Part_Of(qsizetype I) const;
    QStringView Line_Elsewhere(qsizetype I, TLine Line) const;
    void Add_Line(qsizetype Start, qsizetype Size)
    {
        // A line of 2 G characters is past what a catalog can hold anyway.
        if (Size >= qsizetype(Owned_Bit) || Start > qsizetype(std::numeric_limits<quint32>::max()))
            Too_Long();
        Lines.push_back(TLine{quint32(Start), quint32(Size)});
    }
    [[noreturn]] static void Too_Long();
    void Forget_Lines_Before(qsizetype I);
    // Takes the text and first line of the part being cut at hand again.
    void Hold_Cut();

    std::deque<TLine> Lines;
    qsizetype Base = 0;  // index of Lines.front()
    size_t Cut = 0;      // the part being cut; those after it were decoded by a look ahead
    qsizetype Pos = 0;   // where the next line starts in it
    // The text of the part being cut and its first line, at hand (Hold_Cut).
    const char16_t *Cut_Data = nullptr;
    qsizetype Cut_Size = 0;
    qsizetype Cut_First = std::numeric_limits<qsizetype>::max();
    QByteArrayView Utf8;          // bytes not decoded yet
    QIODevice *Source = nullptr;  // where more bytes come from, until its end
    QByteArray Pending;           // bytes read from Source; Utf8 is the part not decoded yet
    uCommon::TContent_Hash *Hash = nullptr;  // every byte read from Source; set: each part is checked
    bool Failed = false;
    bool Stopped_At_Non_Utf8 = false;
    char Last_Byte = 0;
    std::deque<TPart> Parts;
    // A finished part's buffer, decoded into again: a new buffer for every part would make the heap
    // give its top back and fault it in anew each time.
    QString Spare;
    std::deque<TOwned> Owned;  // a deque never moves its strings, so views of them stay good
    quint32 Owned_Base = 0;    // the number of Owned.front()
};

// The reader's collector of the quoted lines after the keyword line at Start. Lines is changed
// in place for obsolete prefixes; the caller advances by the number of lines collected.
class TText_Arena;
// With an Arena, the lines collected are made there. When lines are collected and Front is given,
// Dest gets Front first (a keyword line's value that goes in front of its lines), so that the list
// is made once at its size. Answers the number of lines collected.
qint64 Collect_Continuation_Lines(TLine_Views &Lines, qint64 Start, QStringList &Dest, TPoEntry &Entry,
                                  TText_Arena *Arena = nullptr, const QString *Front = nullptr);
void Collect_Continuation_Lines(QStringList &Lines, qint64 Start, QStringList &Dest, TPoEntry &Entry);
bool Is_Keyword_Line(QStringView Line);
// A string that opens with a double quote and has no closing one (the last quote escaped counts as
// none): a file cut inside a string. Such a line continues no string.
bool Is_Unterminated_String(QStringView Line);
// The line-break style of the file's first 250 bytes; Result is left as it was when the bytes
// hold none. A file marked as UTF-16 or UTF-32 is looked at as text, so its CR LF is one. False
// when the file cannot be read (it is not a regular file above all; nothing waits on a pipe).
bool Detect_Line_Break(const QString &FileName, QString &Result);
// The same for the first bytes of a file (its first 250 are looked at): the first CR or LF decides;
// empty when they hold none.
QString Line_Break_Of(QByteArrayView Head);
// The same for decoded text (its first 250 characters are looked at).
QString Line_Break_Of(QStringView Text);

QString Strip_Punctuation(const QString &S);
QString Strip_Punctuation_And_Spaces(const QString &S);
