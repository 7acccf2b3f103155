// Decoding of catalog files into text: a byte-order mark decides, else strict UTF-8, else the
// charset the PO header names (through iconv), else Windows-1252. A file that names its charset (by
// a UTF-8 byte-order mark or its header) but holds bytes invalid in it is never re-read in a guessed
// one: the bad bytes become U+FFFD and Invalid_Line tells where, so the caller can refuse to save over it.
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

struct TDecoded_Text {
    bool Ok = false;  // False: the bytes are not text (NUL bytes, a broken UTF-16 or UTF-32 file)
    QString Text;
    QByteArray Encoding;  // the encoding that was used, e.g. "UTF-8", "ISO-8859-2", "Windows-1252"
    // The first line (from 1) holding bytes invalid in the encoding the file names by its byte-order
    // mark or header; such bytes are shown as U+FFFD. 0: every byte was valid.
    qint64 Invalid_Line = 0;
};

// The value of the first "charset=" in the leading part of a PO file; empty when there is none or it
// is the template placeholder.
QByteArray Header_Charset(const QByteArray &Data);

// Decodes file bytes by the chain above. UseHeaderCharset False skips the PO header step (plain text).
TDecoded_Text Decode_Text_Bytes(const QByteArray &Data, bool UseHeaderCharset = true);

// Windows-1252, every byte mapped (the five unassigned bytes become their C1 controls).
QString Decode_Windows_1252(const char *Data, qsizetype Size);

// Strict conversion through iconv; False when iconv lacks the charset or the bytes are invalid in it.
bool Decode_With_Iconv(const char *Data, qsizetype Size, const QByteArray &Charset, QString &Out);
// The same, but invalid bytes become U+FFFD and First_Invalid receives the offset of the first
// (-1 when every byte was valid); False only when iconv lacks the charset.
bool Decode_With_Iconv(const char *Data, qsizetype Size, const QByteArray &Charset, QString &Out,
                       qsizetype *First_Invalid);

// The bytes after a UTF-8 byte-order mark when Decode_Text_Bytes would read them as UTF-8: valid
// UTF-8 with no NUL byte and no UTF-16 or UTF-32 byte-order mark. A null view otherwise.
QByteArrayView Plain_Utf8(const QByteArray &Data);

// Decodes file bytes by the same chain straight into lines (see Split_Text_Lines). A UTF-8 file is
// decoded a part at a time as it is cut, so the whole text is never held twice.
// False when the bytes are not text; Lines is then left as it was.
bool Decode_Text_Lines(const QByteArray &Data, QStringList &Lines, QByteArray *Encoding = nullptr);

// Splits text into lines at every CR LF, LF or CR; a line break at the very end adds no empty line.
QStringList Split_Text_Lines(const QString &Text);
