// Delimited text of a grid: quoting, decoding, splitting into cells and writing the lines back.
#include "controls/grid_delimited.h"

#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QFile>
#include <QStringDecoder>

#include <langinfo.h>

#include <algorithm>
#include <climits>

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

namespace {

bool Is_Break(QChar C) { return C == u'\r' || C == u'\n'; }

// The end of the line that starts at From: its first CR or LF, or the end of the text.
qsizetype Line_End(QStringView Text, qsizetype From)
{
    while (From < Text.size() && !Is_Break(Text[From]))
        ++From;
    return From;
}

// The start of the line after the break at End (CR LF, LF or CR).
qsizetype After_Break(QStringView Text, qsizetype End)
{
    if (End >= Text.size())
        return Text.size();
    return End + (Text[End] == u'\r' && End + 1 < Text.size() && Text[End + 1] == u'\n' ? 2 : 1);
}

}  // namespace

int Fill_From_Text(TGridData &Data, QStringView Text, const TDelimited_Layout &Layout,
                   const std::function<bool()> &Pump)
{
    const QString &Delimiter = Layout.Delimiter;
    const QString &Comment = Layout.CommentDelimiter;
    const bool Delimiter_Is_Comment = !Comment.isEmpty() && Delimiter == Comment;
    const qsizetype N = Text.size();
    int R = std::max(0, Layout.FirstRow);
    // Room for a row per line that is not empty, so the rows never move while the grid grows.
    qsizetype Lines = 0;
    for (qsizetype P = 0; P < N;) {
        const qsizetype End = Line_End(Text, P);
        Lines += End > P ? 1 : 0;
        P = After_Break(Text, End);
    }
    Data.Reserve_Rows(int(std::min<qsizetype>(R + Lines, INT_MAX)));

    // Set once a quote ran unclosed to the end: later quoted fields stay within their line, so a
    // file of stray quotes is still read in one pass.
    bool Single_Line_Quotes = false;
    TRow_Texts Row;
    QString Field;
    qint64 Steps = 0;
    bool Stopped = false;
    // Now and then, also inside one long line.
    const auto Go_On = [&] {
        if (Pump && (++Steps & 0xFFF) == 0 && !Pump())
            Stopped = true;
        return !Stopped;
    };
    auto Put = [&](int C) {
        if (C >= Data.ColCount())
            Data.Set_Col_Count(C + 1);
        Row.Add(C, Field);
        Field.resize(0);
    };

    qsizetype P = 0;
    while (P < N && !Stopped) {
        qsizetype End = Line_End(Text, P);
        const QStringView Line = Text.sliced(P, End - P);
        if (Line.isEmpty() || (!Comment.isEmpty() && Line.startsWith(Comment))) {
            P = After_Break(Text, End);  // neither fills a row
            continue;
        }
        if (R >= Data.RowCount())
            Data.Set_Row_Count(R + 1);
        Row.Clear();
        Field.resize(0);
        int C = Layout.FixedCols;
        bool Field_Start = true;
        bool Line_Ended = false;
        while (!Line_Ended) {
            if (Layout.IsCsv && Field_Start && P < End && Text[P] == u'"') {
                // A quoted field runs to its closing quote, over delimiters and line ends.
                const qsizetype Open_Pos = P;
                const qsizetype Open_End = End;
                bool Closed = false;
                ++P;
                for (;;) {
                    if (P >= End) {
                        if (Single_Line_Quotes || After_Break(Text, End) >= N)
                            break;
                        P = After_Break(Text, End);
                        End = Line_End(Text, P);
                        Field += QStringLiteral("\r\n");
                        continue;
                    }
                    if (Text[P] == u'"') {
                        if (P + 1 < End && Text[P + 1] == u'"') {
                            Field += u'"';
                            P += 2;
                            continue;
                        }
                        ++P;
                        Closed = true;
                        break;
                    }
                    qsizetype Run = P + 1;
                    while (Run < End && Text[Run] != u'"')
                        ++Run;
                    Field += Text.sliced(P, Run - P);
                    P = Run;
                }
                if (!Closed) {
                    // No closing quote: the quote and what follows are the field's own text.
                    Single_Line_Quotes = true;
                    P = Open_Pos;
                    End = Open_End;
                    Field.resize(0);
                }
            }
            Field_Start = false;
            if (P >= End) {
                Line_Ended = true;
            } else if (!Delimiter.isEmpty() && Text.sliced(P, End - P).startsWith(Delimiter)) {
                if (Delimiter_Is_Comment) {
                    Line_Ended = true;
                } else {
                    Put(C++);
                    P += Delimiter.size();
                    Field_Start = true;
                    if (!Go_On())
                        return R;
                }
            } else {
                // The plain run up to the next delimiter goes in at once.
                const qsizetype Next = Delimiter.isEmpty() ? -1 : Text.sliced(P, End - P).indexOf(Delimiter);
                const qsizetype Stop = Next < 0 ? End : P + Next;
                Field += Text.sliced(P, Stop - P);
                P = Stop;
            }
        }
        Put(C);
        Data.Set_Row(R, Row);
        ++R;
        P = After_Break(Text, End);
        Go_On();
    }
    return R;
}

void Delimited_Lines(const TGridData &Data, const std::vector<int> &ColWidths, const TDelimited_Output &Output,
                     const TCell_Export &OnCell, const std::function<void(QStringView Line)> &Each_Line)
{
    std::vector<int> Columns;
    for (int C = std::max(0, Output.FixedCols); C < Data.ColCount(); ++C)
        if (C < int(ColWidths.size()) && ColWidths[C] >= 1)
            Columns.push_back(C);
    const qsizetype Width = qsizetype(Columns.size());
    QString Line;
    const auto Add_Field = [&](qsizetype Index, QStringView S) {
        if (!Output.Trailing && Index > 0)
            Line += Output.Delimiter;
        if (Output.Quote)
            Line += Csv_Quote(S.toString());
        else
            Line += S;
        if (Output.Trailing)
            Line += Output.Delimiter;
    };
    // Fields From..To-1, all empty: their delimiters at once.
    const auto Add_Empty = [&](qsizetype From, qsizetype To) {
        qsizetype Count = To - From;
        if (Count > 0 && !Output.Trailing && From == 0)
            --Count;  // nothing before the first field
        if (Count <= 0 || Output.Delimiter.isEmpty())
            return;
        if (Output.Delimiter.size() == 1) {
            Line.resize(Line.size() + Count, Output.Delimiter[0]);
            return;
        }
        for (qsizetype I = 0; I < Count; ++I)
            Line += Output.Delimiter;
    };
    bool Cancel = false;
    for (int R = std::max(0, Output.StartRow); R < Data.RowCount(); ++R) {
        Line.resize(0);
        if (OnCell || Data.Served(R)) {
            // Every cell is asked for: a handler may change or stop any of them.
            qsizetype Index = 0;
            for (int C : Columns) {
                QString S = Data.Cell(C, R);
                if (OnCell)
                    OnCell(C, R, S, Cancel);
                if (Cancel)
                    break;  // the handler sees Cancel still set at the next cell it is asked about
                Add_Field(Index++, S);
            }
        } else {
            // Only the cells that hold text are visited; the gaps between them are delimiters.
            const TGridData::TRow_View Row = Data.Stored_Row(R);
            qsizetype Done = 0;
            auto At = Columns.cbegin();
            for (int I = 0; I < Row.Count(); ++I) {
                At = std::lower_bound(At, Columns.cend(), Row.Col(I));
                if (At == Columns.cend())
                    break;
                if (*At != Row.Col(I))
                    continue;  // a hidden or fixed column
                const qsizetype Index = At - Columns.cbegin();
                Add_Empty(Done, Index);
                Add_Field(Index, Row.Text(I));
                Done = Index + 1;
            }
            Add_Empty(Done, Width);
        }
        Each_Line(Line);
    }
}

QByteArray Delimited_File_Bytes(const TGridData &Data, const std::vector<int> &ColWidths,
                                const TDelimited_Output &Output, const TCell_Export &OnCell)
{
    // Room for the delimiters, line ends and stored texts (with their quotes): in a wide grid that
    // is nearly all of it, and the bytes are never moved while they grow.
    qsizetype Width = 0;
    for (int C = std::max(0, Output.FixedCols); C < Data.ColCount(); ++C)
        Width += C < int(ColWidths.size()) && ColWidths[C] >= 1 ? 1 : 0;
    qsizetype Room = 3;
    const qsizetype Delimiters = std::max<qsizetype>(0, Output.Trailing ? Width : Width - 1);
    for (int R = std::max(0, Output.StartRow); R < Data.RowCount(); ++R) {
        Room += Delimiters * Output.Delimiter.size() + 2;
        const TGridData::TRow_View Row = Data.Stored_Row(R);
        for (int I = 0; I < Row.Count(); ++I)
            Room += Row.Text(I).size() + 2;
    }
    QByteArray Bytes("\xEF\xBB\xBF");
    Bytes.reserve(Room);
    Delimited_Lines(Data, ColWidths, Output, OnCell, [&Bytes](QStringView Line) {
        Bytes += Line.toUtf8();
        Bytes += "\r\n";
    });
    return Bytes;
}

bool Write_Delimited_File(const QString &FileName, const QByteArray &Bytes, QString *Error)
{
    QString Reason;
    if (uCommon::Write_File(FileName, uWrite_Door::TKind::Other,
                            uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User), Bytes, &Reason))
        return true;
    if (Error)
        *Error = uCommon::Write_Failure_Text(FileName, Reason);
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
    if (!uCommon::Open_Regular_File(File)) {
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
