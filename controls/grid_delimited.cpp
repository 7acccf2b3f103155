// Delimited text of a grid: quoting, decoding, splitting into cells and writing the lines back.
#include "controls/grid_delimited.h"

#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <langinfo.h>

#include <algorithm>

namespace zelGrid {

namespace {

bool Strict_Decode(QStringDecoder &&Decoder, QByteArrayView Data, QString &Text)
{
    if (!Decoder.isValid())
        return false;
    Text = Decoder(Data);
    return !Decoder.hasError();
}

// The locale's own encoding when it is not UTF-8 (already tried), else Windows-1252, else Latin-1.
QString Decode_Legacy(QByteArrayView Data)
{
    QString Text;
    const QByteArray Codeset = QByteArray(nl_langinfo(CODESET)).toUpper();
    if (!Codeset.isEmpty() && Codeset != "UTF-8" && Codeset != "UTF8" &&
        Strict_Decode(QStringDecoder(Codeset.constData()), Data, Text))
        return Text;
    if (Strict_Decode(QStringDecoder("windows-1252"), Data, Text))
        return Text;
    return QStringDecoder(QStringConverter::Latin1)(Data);
}

QString Can_Not_Open(const QString &FileName)
{
    return uLocal::Local_Text("Can not open file. ") + QStringLiteral("\r") + FileName;
}

}  // namespace

QString Delimiter_Of(const QString &FieldDelimiter)
{
    QString Upper;
    for (QChar C : FieldDelimiter)
        Upper += uCommon::Ascii_Upper(C);
    if (Upper.isEmpty() || Upper == u"TAB")
        return QStringLiteral("\t");
    if (Upper == u"SEMICOLON")
        return QStringLiteral(";");
    if (Upper == u"SPACE")
        return QStringLiteral(" ");
    if (Upper == u"COMMA")
        return QStringLiteral(",");
    return FieldDelimiter;
}

QString Csv_Quote(const QString &Field)
{
    bool Needs_Quotes = false;
    QString Result;
    Result.reserve(Field.size() + 2);
    for (qsizetype I = 0; I < Field.size(); ++I) {
        const QChar C = Field[I];
        switch (C.unicode()) {
        case u'"':
            Needs_Quotes = true;
            Result += QStringLiteral("\"\"");
            break;
        case u'\t':
            Needs_Quotes = true;
            break;
        case u'\r':
            Needs_Quotes = true;
            Result += u'\n';
            if (I + 1 < Field.size() && Field[I + 1] == u'\n')
                ++I;  // one break stays one break
            break;
        case u'\n':
        case u',':
        case u';':
            Needs_Quotes = true;
            Result += C;
            break;
        default:
            Result += C;
        }
    }
    return Needs_Quotes ? u'"' + Result + u'"' : Result;
}

bool Decode_Delimited_Bytes(const QByteArray &Data, QString &Text)
{
    Text.clear();
    const QByteArrayView View(Data);
    if (View.startsWith("\xEF\xBB\xBF")) {
        if (Strict_Decode(QStringDecoder(QStringConverter::Utf8), View.sliced(3), Text))
            return true;
        Text = Decode_Legacy(View.sliced(3));
        return true;
    }
    struct TBom {
        QByteArrayView Mark;
        QStringConverter::Encoding Encoding;
    };
    static const TBom Boms[] = {
        {QByteArrayView("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
        {QByteArrayView("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE},
        {QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE},
        {QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE},
    };
    for (const TBom &Bom : Boms) {
        if (View.startsWith(Bom.Mark)) {
            if (Strict_Decode(QStringDecoder(Bom.Encoding), View.sliced(Bom.Mark.size()), Text))
                return true;
            Text.clear();
            return false;
        }
    }
    if (View.contains('\0'))
        return false;
    if (Strict_Decode(QStringDecoder(QStringConverter::Utf8), View, Text))
        return true;
    Text = Decode_Legacy(View);
    return true;
}

QStringList Split_Lines(const QString &Text)
{
    QStringList Lines;
    qsizetype Start = 0;
    const qsizetype N = Text.size();
    for (qsizetype I = 0; I < N; ++I) {
        const QChar C = Text[I];
        if (C == u'\r' || C == u'\n') {
            Lines.append(Text.mid(Start, I - Start));
            if (C == u'\r' && I + 1 < N && Text[I + 1] == u'\n')
                ++I;
            Start = I + 1;
        }
    }
    if (Start < N)
        Lines.append(Text.mid(Start));
    return Lines;
}

int Fill_From_Lines(TGridData &Data, const QStringList &Lines, const TDelimited_Layout &Layout,
                    const std::function<void()> &Pump)
{
    const QString &Delimiter = Layout.Delimiter;
    const QString &Comment = Layout.CommentDelimiter;
    const bool Delimiter_Is_Comment = !Comment.isEmpty() && Delimiter == Comment;
    int R = std::max(0, Layout.FirstRow);
    // Set once a quote ran unclosed to the end: later quoted fields stay within their line, so a
    // file of stray quotes is still read in one pass.
    bool Single_Line_Quotes = false;
    auto Put = [&](int C, const QString &Field) {
        if (C >= Data.ColCount())
            Data.Set_Col_Count(C + 1);
        Data.Set_Cell(C, R, Field);
    };

    for (qsizetype I = 0; I < Lines.size(); ++I) {
        const QString *Line = &Lines[I];
        if (Line->isEmpty() || (!Comment.isEmpty() && Line->startsWith(Comment)))
            continue;  // neither fills a row
        if (R >= Data.RowCount())
            Data.Set_Row_Count(R + 1);
        int C = Layout.FixedCols;
        QString Field;
        qsizetype P = 0;
        bool Field_Start = true;
        bool Line_Ended = false;
        while (!Line_Ended) {
            if (Layout.IsCsv && Field_Start && P < Line->size() && Line->at(P) == u'"') {
                // A quoted field runs to its closing quote, over delimiters and line ends.
                const qsizetype Open_Line = I;
                const qsizetype Open_Pos = P;
                bool Closed = false;
                ++P;
                for (;;) {
                    if (P >= Line->size()) {
                        if (I + 1 >= Lines.size() || Single_Line_Quotes)
                            break;
                        Line = &Lines[++I];
                        P = 0;
                        Field += QStringLiteral("\r\n");
                        continue;
                    }
                    const QChar Ch = Line->at(P);
                    if (Ch == u'"') {
                        if (P + 1 < Line->size() && Line->at(P + 1) == u'"') {
                            Field += u'"';
                            P += 2;
                            continue;
                        }
                        ++P;
                        Closed = true;
                        break;
                    }
                    Field += Ch;
                    ++P;
                }
                if (!Closed) {
                    // No closing quote: the quote and what follows are the field's own text.
                    Single_Line_Quotes = true;
                    I = Open_Line;
                    Line = &Lines[I];
                    P = Open_Pos;
                    Field.clear();
                }
            }
            Field_Start = false;
            if (P >= Line->size()) {
                Line_Ended = true;
            } else if (!Delimiter.isEmpty() && QStringView(*Line).mid(P).startsWith(Delimiter)) {
                if (Delimiter_Is_Comment) {
                    Line_Ended = true;
                } else {
                    Put(C++, Field);
                    Field.clear();
                    P += Delimiter.size();
                    Field_Start = true;
                }
            } else {
                // The plain run up to the next delimiter goes in at once.
                const qsizetype Next = Delimiter.isEmpty() ? -1 : Line->indexOf(Delimiter, P);
                const qsizetype End = Next < 0 ? Line->size() : Next;
                Field += QStringView(*Line).sliced(P, End - P);
                P = End;
            }
        }
        Put(C, Field);
        ++R;
        if (Pump && (I & 255) == 255)
            Pump();
    }
    return R;
}

QStringList Delimited_Lines(const TGridData &Data, const std::vector<int> &ColWidths, const TDelimited_Output &Output,
                            const TCell_Export &OnCell)
{
    QStringList Lines;
    std::vector<int> Columns;
    for (int C = std::max(0, Output.FixedCols); C < Data.ColCount(); ++C)
        if (C < int(ColWidths.size()) && ColWidths[C] >= 1)
            Columns.push_back(C);
    bool Cancel = false;
    for (int R = std::max(0, Output.StartRow); R < Data.RowCount(); ++R) {
        QString Line;
        bool First = true;
        for (int C : Columns) {
            QString S = Data.Cell(C, R);
            if (OnCell)
                OnCell(C, R, S, Cancel);
            if (Cancel)
                break;  // the handler sees Cancel still set at the next cell it is asked about
            if (!First && !Output.Trailing)
                Line += Output.Delimiter;
            Line += Output.Quote ? Csv_Quote(S) : S;
            if (Output.Trailing)
                Line += Output.Delimiter;
            First = false;
        }
        Lines.append(Line);
    }
    return Lines;
}

bool Write_Delimited_File(const QString &FileName, const QStringList &Lines, QString *Error)
{
    QByteArray Bytes("\xEF\xBB\xBF");
    for (const QString &Line : Lines) {
        Bytes += Line.toUtf8();
        Bytes += "\r\n";
    }
    QString Reason;
    if (uCommon::Write_File(FileName, Bytes, &Reason))
        return true;
    if (Error) {
        *Error = uLocal::Local_Text("Can not save file. ") + QStringLiteral("\r");
        const QFileInfo Info(FileName);
        if (Info.exists() && !Info.isWritable())
            *Error += uLocal::Local_Text("Access denied.") + QStringLiteral("\r");
        *Error += FileName + u'\r' + Reason;
    }
    return false;
}

bool Read_Delimited_File(const QString &FileName, QString &Text, QString *Error)
{
    QFile File(FileName);
    if (!File.exists()) {
        if (Error)
            *Error = uLocal::Local_Text("File not found.|") + FileName;
        return false;
    }
    if (!File.open(QIODevice::ReadOnly)) {
        if (Error)
            *Error = Can_Not_Open(FileName);
        return false;
    }
    const QByteArray Data = File.readAll();
    if (File.error() != QFileDevice::NoError) {
        if (Error)
            *Error = Can_Not_Open(FileName);
        return false;
    }
    if (!Decode_Delimited_Bytes(Data, Text)) {
        if (Error)
            *Error = uLocal::Local_Text("The file is not a text file:|") + FileName;
        return false;
    }
    return true;
}

}  // namespace zelGrid
