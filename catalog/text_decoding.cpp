// Decoding of catalog files: byte-order mark, strict UTF-8, the header's charset, Windows-1252.
#include "catalog/text_decoding.h"

#include "catalog/message_text.h"

#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

// Only the leading part is searched: the header is the first entry of a catalog.
constexpr qsizetype Header_Search_Limit = 64 * 1024;

bool Is_Charset_Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == ':' || c == '+';
}

bool Is_Utf8_Name(const QByteArray &Name)
{
    const QByteArray upper = Name.toUpper();
    return upper == "UTF-8" || upper == "UTF8" || upper == "UTF_8";
}

bool Decode_Strict(QStringConverter::Encoding Encoding, const char *Data, qsizetype Size, QString &Out)
{
    // The callers take the file's one byte-order mark off; a mark after it is a character of the text.
    QStringDecoder decoder(Encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    Out = decoder.decode(QByteArrayView(Data, Size));
    return !decoder.hasError();
}

class TIconv {
public:
    TIconv(const char *To, const char *From) : Handle(iconv_open(To, From)) {}
    ~TIconv()
    {
        if (Valid())
            iconv_close(Handle);
    }
    TIconv(const TIconv &) = delete;
    TIconv &operator=(const TIconv &) = delete;
    bool Valid() const { return Handle != reinterpret_cast<iconv_t>(-1); }
    iconv_t Handle;
};

// The line (from 1) of the first byte sequence that is not valid UTF-8; 0 when there is none.
qint64 First_Invalid_Utf8_Line(QByteArrayView Bytes)
{
    qint64 line = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= Bytes.size(); ++i) {
        const bool end = i == Bytes.size();
        if (!end && Bytes[i] != '\n' && Bytes[i] != '\r')
            continue;
        if (!Bytes.sliced(start, i - start).isValidUtf8())
            return line;
        if (!end && Bytes[i] == '\r' && i + 1 < Bytes.size() && Bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
        ++line;
    }
    return 0;
}

}  // namespace

QByteArray Header_Charset(const QByteArray &Data)
{
    const QByteArrayView head = QByteArrayView(Data).first(qMin(Data.size(), Header_Search_Limit));
    static const QByteArray key = "charset=";
    qsizetype from = 0;
    while (true) {
        const qsizetype pos = head.indexOf(key, from);
        if (pos < 0)
            return {};
        qsizetype end = pos + key.size();
        while (end < head.size() && head[end] == ' ')
            ++end;
        const qsizetype start = end;
        while (end < head.size() && Is_Charset_Char(head[end]))
            ++end;
        const QByteArray name = head.sliced(start, end - start).toByteArray();
        if (!name.isEmpty() && name.toUpper() != "CHARSET")
            return name;
        from = pos + key.size();
    }
}

QString Decode_Windows_1252(const char *Data, qsizetype Size)
{
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString out(Size, Qt::Uninitialized);
    QChar *dest = out.data();
    for (qsizetype i = 0; i < Size; ++i) {
        const auto byte = static_cast<unsigned char>(Data[i]);
        dest[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(high[byte - 0x80]) : QChar(byte);
    }
    return out;
}

bool Decode_With_Iconv(const char *Data, qsizetype Size, const QByteArray &Charset, QString &Out)
{
    return Decode_With_Iconv(Data, Size, Charset, Out, nullptr);
}

bool Decode_With_Iconv(const char *Data, qsizetype Size, const QByteArray &Charset, QString &Out,
                       qsizetype *First_Invalid)
{
    if (First_Invalid)
        *First_Invalid = -1;
    TIconv converter("UTF-8", Charset.constData());
    if (!converter.Valid())
        return false;
    QByteArray utf8;
    utf8.resize(Size * 2 + 16);
    char *in = const_cast<char *>(Data);
    size_t in_left = static_cast<size_t>(Size);
    size_t written = 0;
    bool flushed = false;
    while (!flushed) {
        char *out = utf8.data() + written;
        size_t out_left = static_cast<size_t>(utf8.size()) - written;
        // Once the input is used up, a call without input flushes stateful encodings.
        const bool flushing = in_left == 0;
        const size_t done = flushing ? iconv(converter.Handle, nullptr, nullptr, &out, &out_left)
                                     : iconv(converter.Handle, &in, &in_left, &out, &out_left);
        const int error = errno;
        written = static_cast<size_t>(out - utf8.data());
        if (done == static_cast<size_t>(-1)) {
            if (error == E2BIG) {
                utf8.resize(utf8.size() * 2);
                continue;
            }
            // EILSEQ or EINVAL: the bytes are not valid in that charset.
            if (!First_Invalid || flushing)
                return false;
            if (*First_Invalid < 0)
                *First_Invalid = static_cast<qsizetype>(in - Data);
            // The bad byte becomes U+FFFD and the conversion goes on after it.
            if (utf8.size() - static_cast<qsizetype>(written) < 3)
                utf8.resize(utf8.size() * 2);
            utf8.replace(static_cast<qsizetype>(written), 3, QByteArrayView("\xEF\xBF\xBD"));
            written += 3;
            ++in;
            --in_left;
            continue;
        }
        flushed = flushing;
    }
    utf8.truncate(static_cast<qsizetype>(written));
    return Decode_Strict(QStringConverter::Utf8, utf8.constData(), utf8.size(), Out);
}

TDecoded_Text Decode_Text_Bytes(const QByteArray &Data, bool UseHeaderCharset)
{
    TDecoded_Text result;
    const char *data = Data.constData();
    qsizetype size = Data.size();
    const auto starts = [&](const char *Bom, qsizetype Length) {
        return size >= Length && memcmp(data, Bom, static_cast<size_t>(Length)) == 0;
    };

    // A UTF-16 or UTF-32 byte-order mark decides alone; such a file is never read another way.
    struct TBom {
        const char *Bytes;
        qsizetype Length;
        QStringConverter::Encoding Encoding;
        const char *Name;
    };
    static const TBom boms[] = {
        {"\xFF\xFE\x00\x00", 4, QStringConverter::Utf32LE, "UTF-32LE"},
        {"\x00\x00\xFE\xFF", 4, QStringConverter::Utf32BE, "UTF-32BE"},
        {"\xFF\xFE", 2, QStringConverter::Utf16LE, "UTF-16LE"},
        {"\xFE\xFF", 2, QStringConverter::Utf16BE, "UTF-16BE"},
    };
    for (const TBom &bom : boms) {
        if (starts(bom.Bytes, bom.Length)) {
            result.Encoding = bom.Name;
            const qsizetype unit = bom.Length;  // 2 for UTF-16, 4 for UTF-32
            // The decoder passes odd trailing bytes and lone surrogates; both mean a broken file.
            result.Ok = (size - bom.Length) % unit == 0 &&
                        Decode_Strict(bom.Encoding, data + bom.Length, size - bom.Length, result.Text) &&
                        QStringView(result.Text).isValidUtf16();
            if (!result.Ok)
                result.Text.clear();
            return result;
        }
    }
    const bool utf8_mark = starts("\xEF\xBB\xBF", 3);
    if (utf8_mark) {
        data += 3;
        size -= 3;
    }
    // A PO or text file never holds NUL bytes; a binary file (an MO file, an image) is refused
    // rather than turned into text that a save would write back as garbage.
    if (memchr(data, 0, static_cast<size_t>(size)) != nullptr)
        return result;

    result.Ok = true;
    if (Decode_Strict(QStringConverter::Utf8, data, size, result.Text)) {
        result.Encoding = "UTF-8";
        return result;
    }
    const QByteArray charset = UseHeaderCharset ? Header_Charset(Data) : QByteArray();
    if (utf8_mark || Is_Utf8_Name(charset)) {
        // The file says UTF-8: guessing another charset would double-encode every non-ASCII
        // character on the next save.
        result.Text = QString::fromUtf8(data, size);
        result.Encoding = "UTF-8";
        result.Invalid_Line = qMax<qint64>(1, First_Invalid_Utf8_Line(QByteArrayView(data, size)));
        return result;
    }
    if (!charset.isEmpty()) {
        if (Decode_With_Iconv(data, size, charset, result.Text)) {
            result.Encoding = charset;
            return result;
        }
        // A charset iconv knows whose bytes break: shown with U+FFFD, never guessed otherwise.
        qsizetype bad = -1;
        if (Decode_With_Iconv(data, size, charset, result.Text, &bad) && bad >= 0) {
            result.Encoding = charset;
            const QByteArrayView before(data, bad);
            result.Invalid_Line = 1 + before.count('\n') + before.count('\r') - before.count("\r\n");
            return result;
        }
    }
    result.Text = Decode_Windows_1252(data, size);
    result.Encoding = "Windows-1252";
    return result;
}

QStringList Split_Text_Lines(const QString &Text)
{
    // The reader's own line cutter, so both split alike.
    QStringList lines;
    TLine_Views views(Text);
    for (qsizetype i = 0; views.Has(i); ++i)
        lines.append(views[i].toString());
    return lines;
}

QByteArrayView Plain_Utf8(const QByteArray &Data)
{
    if (Data.startsWith("\xFF\xFE") || Data.startsWith("\xFE\xFF") ||
        Data.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4)))
        return {};
    QByteArrayView bytes(Data.constData(), Data.size());
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    if (bytes.contains('\0') || !bytes.isValidUtf8())
        return {};
    return bytes.isNull() ? QByteArrayView("", 0) : bytes;
}

bool Decode_Text_Lines(const QByteArray &Data, QStringList &Lines, QByteArray *Encoding)
{
    const QByteArrayView utf8 = Plain_Utf8(Data);
    if (utf8.data()) {
        // Decoded a part at a time by the reader's own line cutter.
        QStringList lines;
        TLine_Views views = TLine_Views::From_Utf8(utf8);
        for (qsizetype i = 0; views.Has(i); ++i) {
            lines.append(views[i].toString());
            views.Forget_Before(i);
        }
        Lines = std::move(lines);
        if (Encoding)
            *Encoding = "UTF-8";
        return true;
    }
    TDecoded_Text decoded = Decode_Text_Bytes(Data, true);
    if (!decoded.Ok)
        return false;
    Lines = Split_Text_Lines(decoded.Text);
    if (Encoding)
        *Encoding = decoded.Encoding;
    return true;
}
