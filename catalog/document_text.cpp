// RTF to text with our own reader, and Word documents to text through LibreOffice.
#include "catalog/document_text.h"

#include "catalog/temp_files.h"
#include "catalog/text_decoding.h"
#include "foundation/console.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/termination_watch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// The line break the reader emits for paragraphs, lines and cells, and the one Crlf_Lines joins
// with. Run strips trailing copies of it two characters at a time.
const QString Crlf = QStringLiteral("\r\n");

// Groups whose text is not part of the document's body.
const QSet<QByteArray> &Skipped_Destinations()
{
    // This set is built once, on the first call. A control word in it sets Skip on the current
    // group's state. Nested groups copy that state, so all their text is dropped until the closing
    // brace brings back the outer state.
    static const QSet<QByteArray> Names{"fonttbl",      "colortbl",  "stylesheet", "info",        "pict",
                                        "header",       "headerl",   "headerr",    "headerf",     "footer",
                                        "footerl",      "footerr",   "footerf",    "footnote",    "annotation",
                                        "fldinst",      "objdata",   "objclass",   "themedata",   "colorschememapping",
                                        "latentstyles", "datastore", "xmlnstbl",   "listtable",   "listoverridetable",
                                        "rsidtbl",      "generator", "pntext",     "pntxta",      "pntxtb",
                                        "pn",           "listtext",  "filetbl",    "revtbl",      "pgdsctbl",
                                        "nonshppict",   "shpinst",   "template",   "docvar",      "userprops",
                                        "mmathPr",      "ftnsep",    "ftnsepc",    "ftncn",       "aftnsep",
                                        "aftnsepc",     "aftncn",    "fchars",     "lchars",      "xe",
                                        "tc",           "bkmkstart", "bkmkend",    "protusertbl", "wgrffmtfilter",
                                        "passwordhash", "password",  "atnid",      "atnauthor"};
    return Names;
}

// Windows character set of a font -> its code page; 0 for "the document's code page".
int Charset_Code_Page(int Charset)
{
    // A charset that is not listed gives 0. Code_Page() reads that as the document's page, and the
    // font table stores nothing for it. For example, \fcharset238 stores 1250 for the font being
    // defined, while \fcharset2 stores nothing.
    switch (Charset) {
    case 0:
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

QString Decode_Code_Page(const QByteArray &Bytes, int Code_Page)
{
    // Code page 65001 is decoded directly as UTF-8, without iconv.
    if (Code_Page == 65001)
        return QString::fromUtf8(Bytes);
    // Any page other than 1252 goes to iconv first, named "MACINTOSH" for 10000 or "CP" plus the
    // number otherwise (1251 gives "CP1251"). Page 1252, or an iconv failure, falls through to the
    // Windows-1252 table.
    if (Code_Page != 1252) {
        const QByteArray Name = Code_Page == 10000 ? QByteArray("MACINTOSH") : "CP" + QByteArray::number(Code_Page);
        QString Text;
        if (Decode_With_Iconv(Bytes.constData(), Bytes.size(), Name, Text))
            return Text;
    }
    // Every byte has a character in Windows-1252, so nothing is lost silently.
    return Decode_Windows_1252(Bytes.constData(), Bytes.size());
}

// A single-pass reader over the bytes. Braces save and restore the group state, and a backslash
// starts a control word or symbol; every other byte is text. Non-ASCII bytes and \'hh bytes
// collect in FPending and are decoded together in the code page in force when they are flushed, so
// a multibyte character is never split.
class TRtf_Reader {
public:
    // Only a reference to Data is kept, so Data must outlive the reader.
    explicit TRtf_Reader(const QByteArray &Data) : FData(Data) {}

    // The text, or what was read of it when the program is to end meanwhile (Stopped).
    QString Run()
    {
        // Every 4096 bytes the loop asks whether to give way. On Stop it sets FStopped and returns
        // the text read so far.
        TLong_Step Step;
        for (quint32 Count = 1; FPos < FData.size(); ++Count) {
            if (Count % 4096 == 0 && Step.Give_Way() == TStep::Stop) {
                FStopped = true;
                break;
            }
            const char C = FData.at(FPos++);
            switch (C) {
            case '{':
                // Pending bytes are decoded before the group state changes, because the new group
                // may switch the font and so the code page.
                Flush();
                FStack.append(FState);
                FFallback = 0;
                break;
            case '}':
                Flush();
                // A stray '}' with nothing on the stack keeps the current state instead of
                // failing.
                if (!FStack.isEmpty())
                    FState = FStack.takeLast();
                FFallback = 0;
                break;
            case '\\':
                Control();
                break;
            // Raw line breaks in the source are not text; only \par, \line and similar controls
            // produce CR LF.
            case '\r':
            case '\n':
                break;
            default:
                Byte(C);
            }
        }
        Flush();
        // For example, "Hi\r\n\r\n" becomes "Hi".
        while (FText.endsWith(Crlf))
            FText.chop(2);
        return FText;
    }

    bool Stopped() const { return FStopped; }

private:
    // A group's settings. '{' pushes a copy and '}' restores it, so a nested group inherits the
    // settings and its changes end with it.
    struct TState {
        bool Skip = false;
        bool Font_Table = false;
        int Uc = 1;
        int Font = -1;
    };

    // Fallback characters after \uN are counted off instead of being read.
    bool Take_Fallback()
    {
        if (FFallback <= 0)
            return false;
        --FFallback;
        return true;
    }

    int Code_Page() const
    {
        // FFont_Pages holds the code pages taken from the font table. A font without an entry, or
        // no font at all (-1), uses the document's page.
        const int Font_Page = FFont_Pages.value(FState.Font, 0);
        return Font_Page != 0 ? Font_Page : FDocument_Page;
    }

    void Byte(char C)
    {
        if (FState.Skip || Take_Fallback())
            return;
        // ASCII goes straight into the text only while nothing is pending. Once a non-ASCII byte
        // waits, the ASCII bytes after it join FPending, so a trail byte in the ASCII range stays
        // with its lead byte.
        if (FPending.isEmpty() && uchar(C) < 0x80)
            FText += QLatin1Char(C);
        else
            FPending += C;
    }

    void Flush()
    {
        if (FPending.isEmpty())
            return;
        FText += Decode_Code_Page(FPending, Code_Page());
        FPending.clear();
    }

    void Emit(const QString &Text)
    {
        if (FState.Skip)
            return;
        Flush();
        FText += Text;
    }

    // A parameter as a 32-bit number: longer digit runs are held at the nearest bound, so no
    // count or position derived from one can overflow.
    static long long Clamped_Param(const QByteArray &Digits)
    {
        // For example, "-99999999999" stops accumulating once Value passes High + 1 and is then
        // clamped to Low. Stopping early also keeps very long digit runs from overflowing long
        // long.
        constexpr long long Low = std::numeric_limits<qint32>::min();
        constexpr long long High = std::numeric_limits<qint32>::max();
        const bool Negative = Digits.startsWith('-');
        long long Value = 0;
        for (qsizetype I = Negative ? 1 : 0; I < Digits.size(); ++I) {
            Value = Value * 10 + (Digits.at(I) - '0');
            if (Value > High + 1)
                break;
        }
        return std::clamp(Negative ? -Value : Value, Low, High);
    }

    int Hex(char C) const
    {
        if (C >= '0' && C <= '9')
            return C - '0';
        if (C >= 'a' && C <= 'f')
            return C - 'a' + 10;
        if (C >= 'A' && C <= 'F')
            return C - 'A' + 10;
        return -1;
    }

    void Control()
    {
        if (FPos >= FData.size())
            return;
        const char C = FData.at(FPos);
        // A non-letter after the backslash is a control symbol, handled once FPos has stepped past
        // it.
        if (!std::isalpha(uchar(C))) {
            ++FPos;
            Symbol(C);
            return;
        }
        const qsizetype Start = FPos;
        while (FPos < FData.size() && std::isalpha(uchar(FData.at(FPos))))
            ++FPos;
        const QByteArray Word = FData.mid(Start, FPos - Start);
        bool Has_Param = false;
        long long Param = 0;
        const qsizetype Number_Start = FPos;
        if (FPos < FData.size() && FData.at(FPos) == '-')
            ++FPos;
        while (FPos < FData.size() && std::isdigit(uchar(FData.at(FPos))))
            ++FPos;
        // A lone '-' without digits is no parameter, so FPos goes back and the '-' is read as
        // text. For example, "\b-" gives the word "b" followed by a '-'.
        if (FPos > Number_Start && !(FPos == Number_Start + 1 && FData.at(Number_Start) == '-')) {
            Has_Param = true;
            Param = Clamped_Param(FData.mid(Number_Start, FPos - Number_Start));
        } else {
            FPos = Number_Start;
        }
        // A single space after a control word is its delimiter and is consumed; a second space is
        // text.
        if (FPos < FData.size() && FData.at(FPos) == ' ')
            ++FPos;
        Word_Control(Word, Has_Param, Param);
    }

    void Symbol(char C)
    {
        // A group marked \* is one we need not know: skipped whatever its destination.
        if (C == '*') {
            Flush();
            FState.Skip = true;
            return;
        }
        if (C == '\'') {
            // Both hex digits must be valid. Otherwise the \' is dropped and the characters after
            // it are read normally.
            const int High = FPos < FData.size() ? Hex(FData.at(FPos)) : -1;
            const int Low = FPos + 1 < FData.size() ? Hex(FData.at(FPos + 1)) : -1;
            if (High < 0 || Low < 0)
                return;
            // The two digits are consumed even when the byte is then skipped or counted as
            // fallback, so they never appear as text.
            FPos += 2;
            if (FState.Skip || Take_Fallback())
                return;
            // For example, \'e9 gives 14*16+9 = 233, held in FPending until it is decoded.
            FPending += char(High * 16 + Low);
            return;
        }
        if (Take_Fallback())
            return;
        switch (C) {
        case '\\':
        case '{':
        case '}':
            Emit(QString(QLatin1Char(C)));
            break;
        case '~':
            Emit(QString(QChar(0x00A0)));
            break;
        case '_':
            Emit(QString(QChar(0x2011)));
            break;
        // A backslash before a raw line break acts as a paragraph break.
        case '\r':
        case '\n':
            Emit(Crlf);
            break;
        case '\t':
            Emit(QStringLiteral("\t"));
            break;
        default:
            break;  // \- (optional hyphen), \: and unknown symbols show nothing
        }
    }

    void Word_Control(const QByteArray &Word, bool Has_Param, long long Param)
    {
        // Document-wide settings and the font table are read even inside skipped groups.
        if (Word == "ansicpg" && Has_Param) {
            // Param is already clamped to 32 bits, so the int cast keeps its value.
            FDocument_Page = int(Param);
            return;
        }
        if (Word == "ansi") {
            FDocument_Page = 1252;
            return;
        }
        if (Word == "mac") {
            FDocument_Page = 10000;
            return;
        }
        if (Word == "pc") {
            FDocument_Page = 437;
            return;
        }
        if (Word == "pca") {
            FDocument_Page = 850;
            return;
        }
        if (Word == "bin") {
            // The byte count is the file's word: never step past what it holds.
            if (Has_Param && Param > 0)
                FPos += qMin<qsizetype>(FData.size() - FPos, qsizetype(Param));
            return;
        }
        if (Word == "uc") {
            FState.Uc = Has_Param ? int(Param) : 1;
            return;
        }
        // The font table's groups inherit Font_Table. Here \f names the font being defined, and
        // \fcharset or \cpg set its page, the later one overwriting the earlier. Every other word
        // in the table is ignored, skipped destinations included.
        if (FState.Font_Table) {
            if (Word == "f" && Has_Param)
                FDefined_Font = int(Param);
            else if ((Word == "fcharset" || Word == "cpg") && Has_Param) {
                const int Page = Word == "cpg" ? int(Param) : Charset_Code_Page(int(Param));
                if (Page != 0)
                    FFont_Pages.insert(FDefined_Font, Page);
            }
            return;
        }
        // The table sets Skip as well, so font names are not text.
        if (Word == "fonttbl") {
            Flush();
            FState.Font_Table = true;
            FState.Skip = true;
            return;
        }
        if (Skipped_Destinations().contains(Word)) {
            Flush();
            FState.Skip = true;
            return;
        }
        // Everything below produces text or switches the font, so none of it applies inside a
        // skipped group.
        if (FState.Skip)
            return;
        if (Word == "f" && Has_Param) {
            // Flushing first decodes the pending bytes in the old font's code page.
            Flush();
            FState.Font = int(Param);
            return;
        }
        if (Word == "deff" && Has_Param) {
            FState.Font = int(Param);
            return;
        }
        if (Word == "u" && Has_Param) {
            if (Take_Fallback())
                return;
            Emit(QString(QChar(char16_t(Param < 0 ? Param + 65536 : Param))));
            // The next Uc characters (bytes, \'hh, symbols or text words) are then skipped.
            FFallback = FState.Uc;
            return;
        }
        const QString Text = Word_Text(Word);
        // Formatting words give a null string, return here and are not counted as fallback
        // characters; text words such as \emdash are counted.
        if (Text.isNull())
            return;
        if (Take_Fallback())
            return;
        Emit(Text);
    }

    // What a control word shows; a null string for formatting words.
    static QString Word_Text(const QByteArray &Word)
    {
        static const QHash<QByteArray, QString> Texts{{"par", Crlf},
                                                      {"sect", Crlf},
                                                      {"page", Crlf},
                                                      {"line", Crlf},
                                                      {"cell", Crlf},
                                                      {"nestcell", Crlf},
                                                      {"tab", QStringLiteral("\t")},
                                                      {"emdash", QString(QChar(0x2014))},
                                                      {"endash", QString(QChar(0x2013))},
                                                      {"bullet", QString(QChar(0x2022))},
                                                      {"lquote", QString(QChar(0x2018))},
                                                      {"rquote", QString(QChar(0x2019))},
                                                      {"ldblquote", QString(QChar(0x201C))},
                                                      {"rdblquote", QString(QChar(0x201D))},
                                                      {"emspace", QString(QChar(0x2003))},
                                                      {"enspace", QString(QChar(0x2002))},
                                                      {"qmspace", QString(QChar(0x2005))}};
        // An unknown word yields a default, null QString, which Word_Control tests with isNull.
        return Texts.value(Word);
    }

    const QByteArray &FData;
    qsizetype FPos = 0;
    bool FStopped = false;
    TState FState;
    // The states of the enclosing groups, innermost last.
    QList<TState> FStack;
    QString FText;
    // Bytes waiting to be decoded in the current code page.
    QByteArray FPending;
    int FFallback = 0;
    // Set by \ansicpg, \ansi, \mac, \pc or \pca; 1252 until one of them appears.
    int FDocument_Page = 1252;
    // The font number being defined in the font table; -1 before any \f.
    int FDefined_Font = -1;
    QHash<int, int> FFont_Pages;
};

// Rejoins the lines with CR LF, whatever line breaks the input used.
QString Crlf_Lines(const QString &Text) { return Split_Text_Lines(Text).join(Crlf); }

QString Read_Error(const QString &FileName, const QString &Why)
{
    return Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + FileName + u'\n' + Why;
}

}  // namespace

QString Rtf_To_Text(const QByteArray &Rtf) { return TRtf_Reader(Rtf).Run(); }

bool Rtf_File_To_Text(QString &Result, const QString &FileName, QString *Error)
{
    QFile File(FileName);
    if (QString Why; !uCommon::Open_Regular_File(File, &Why)) {
        if (Error)
            *Error = Read_Error(FileName, Why);
        return false;
    }
    const QByteArray Data = File.readAll();
    // Only data that begins exactly with "{\rtf" goes to the RTF reader.
    if (Data.startsWith("{\\rtf")) {
        TRtf_Reader Reader(Data);
        QString Text = Reader.Run();
        // Result stays untouched here, and any earlier message is cleared.
        if (Reader.Stopped()) {
            // The program is ending: nothing to tell.
            if (Error)
                Error->clear();
            return false;
        }
        Result = std::move(Text);
        return true;
    }
    const TDecoded_Text Text = Decode_Text_Bytes(Data, false);
    if (!Text.Ok) {
        if (Error)
            *Error = Read_Error(FileName, Local_Text(QStringLiteral("It is not a text file.")));
        return false;
    }
    Result = Crlf_Lines(Text.Text);
    return true;
}

QString Office_Program()
{
    // "soffice" is tried first, then "libreoffice", on the executable search path.
    for (const char *Name : {"soffice", "libreoffice"}) {
        const QString Path = QStandardPaths::findExecutable(QString::fromLatin1(Name));
        if (!Path.isEmpty())
            return Path;
    }
    return QString();
}

bool Word_Document_To_Text(QString &Result, const QString &FileName, QString *Error)
{
    auto Fail = [&](const QString &Why) {
        if (Error)
            *Error = Local_Text(QStringLiteral("Can not convert the document:")) + u'\n' + FileName + u'\n' + Why;
        return false;
    };
    const QFileInfo Source(FileName);
    if (!Source.isFile()) {
        if (Error)
            *Error = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + FileName;
        return false;
    }
    const QString Program = Office_Program();
    if (Program.isEmpty())
        return Fail(Local_Text(QStringLiteral("LibreOffice is not installed.")));
    // A profile of our own keeps the conversion apart from a LibreOffice the user has open.
    const QString Folder = Temp_Folder();
    const QString Profile = Folder + QStringLiteral("office_profile");
    const QString Out_Folder = Folder + QStringLiteral("office_text/");
    // The output folder is emptied first, so a text file left from an earlier conversion cannot be
    // taken as this one's result.
    QDir(Out_Folder).removeRecursively();
    QDir().mkpath(Out_Folder);
    // The file read back afterwards is the source's complete base name plus .txt; for example,
    // report.v2.docx gives report.v2.txt.
    const QString Text_File = Out_Folder + Source.completeBaseName() + QStringLiteral(".txt");
    Add_Temp_File(Text_File);
    // The private profile is passed as a file URL, and the filter asks for UTF-8 text.
    const QStringList Arguments{QStringLiteral("-env:UserInstallation=") +
                                    QUrl::fromLocalFile(Profile).toString(QUrl::FullyEncoded),
                                QStringLiteral("--headless"),
                                QStringLiteral("--norestore"),
                                QStringLiteral("--nolockcheck"),
                                QStringLiteral("--convert-to"),
                                QStringLiteral("txt:Text (encoded):UTF8"),
                                QStringLiteral("--outdir"),
                                QDir::toNativeSeparators(Out_Folder),
                                Source.absoluteFilePath()};
    uConsole::TConsole_Options Options;
    // Timed by its work, not the clock: the first run builds the profile, which takes minutes on a
    // slow or busy machine, while a converter that hangs spends nothing and is ended within a minute.
    Options.Cpu_Limit_Ms = 300000;
    Options.Stall_Limit_Ms = 60000;
    uConsole::TConsole_Result Run;
    QStringList Output;
    // Any failure to start the program is reported as LibreOffice missing.
    if (!uConsole::Run_Console(Program, Arguments, &Output, Options, &Run))
        return Fail(Local_Text(QStringLiteral("LibreOffice is not installed.")));
    // Given up by the user (a window closed meanwhile) or the program closing: nothing to tell.
    if (Run.Ended) {
        if (Error)
            Error->clear();
        return false;
    }
    if (Run.Timed_Out)
        return Fail(Local_Text(QStringLiteral("The conversion took too long.")));
    QFile Text(Text_File);
    // When no text file appeared, LibreOffice's console output becomes the message.
    if (!Text.open(QIODevice::ReadOnly))
        return Fail(Output.join(u'\n'));
    const TDecoded_Text Decoded = Decode_Text_Bytes(Text.readAll(), false);
    if (!Decoded.Ok)
        return Fail(Local_Text(QStringLiteral("It is not a text file.")));
    Result = Crlf_Lines(Decoded.Text);
    return true;
}
