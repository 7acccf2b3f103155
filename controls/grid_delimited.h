// Delimited text of a grid: delimiter names, CSV quoting, decoding and splitting a file into cells,
// and the lines of the save and export forms.
#pragma once
#include "controls/grid_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zelGrid {

// The delimiter a FieldDelimiter value names: "TAB", "SEMICOLON", "SPACE", "COMMA" (any letter case),
// TAB when empty, else the text itself.
QString Delimiter_Of(const QString &FieldDelimiter);

// A field made safe for CSV: quotes doubled, TABs dropped, each line break (CR LF, CR or LF) one LF,
// and the whole in double quotes when it held a quote, ",", ";", TAB, LF or CR.
QString Csv_Quote(const QString &Field);

// Decodes a delimited file: a byte-order mark decides, else strict UTF-8, else the locale's encoding,
// else Latin-1, so no byte is lost. False (Text empty) for bytes that are not text (NUL bytes
// without a UTF-16 or UTF-32 byte-order mark, a broken UTF-16 file).
bool Decode_Delimited_Bytes(const QByteArray &Data, QString &Text);

// Lines at every CR LF, LF or CR; a line break at the very end adds no empty line.
QStringList Split_Lines(const QString &Text);

struct TDelimited_Layout {
    QString Delimiter = QStringLiteral("\t");
    QString CommentDelimiter = QStringLiteral(";");
    // Quoted fields: enclosing quotes dropped, "" made ", delimiters and line breaks kept inside. A
    // quote that is never closed is read as a plain character.
    bool IsCsv = true;
    int FixedCols = 1;
    int FirstRow = 1;  // the row the first line goes to
};

// Writes the lines of Text (ended by CR LF, LF or CR) into Data from (FixedCols, FirstRow) on,
// growing its column and row counts to hold them. Empty lines and comment lines (starting with the
// comment delimiter) fill no row. A field delimiter that is also the comment delimiter ends the
// line's fields. Pump runs now and then while a long text is read; when it returns false the
// reading stops there. Returns the row after the last one filled.
int Fill_From_Text(TGridData &Data, QStringView Text, const TDelimited_Layout &Layout,
                   const std::function<bool()> &Pump = {});

// One cell on its way to a file: S may be changed; Cancel skips the rest of the row and stays set.
using TCell_Export = std::function<void(int ACol, int ARow, QString &S, bool &Cancel)>;

struct TDelimited_Output {
    QString Delimiter = QStringLiteral("\t");
    bool Quote = true;     // fields pass Csv_Quote
    bool Trailing = true;  // save form: a delimiter after every field, the last one too
    int StartRow = 0;
    int FixedCols = 1;
};

// Gives Each_Line the text lines of rows StartRow.. with the columns FixedCols.. whose width is at
// least 1, one line at a time. The work is that of the lines written: a row's empty cells cost their
// delimiters only.
void Delimited_Lines(const TGridData &Data, const std::vector<int> &ColWidths, const TDelimited_Output &Output,
                     const TCell_Export &OnCell, const std::function<void(QStringView Line)> &Each_Line);

// The bytes of a delimited file of those lines: UTF-8 with a byte-order mark, every line ending with CR LF.
QByteArray Delimited_File_Bytes(const TGridData &Data, const std::vector<int> &ColWidths,
                                const TDelimited_Output &Output, const TCell_Export &OnCell = {});

// Writes the bytes of a delimited file through a save file, so a failure leaves an existing file as
// it was. False with a message in Error on failure.
bool Write_Delimited_File(const QString &FileName, const QByteArray &Bytes, QString *Error = nullptr);

// Reads and decodes a delimited file. False with a message in Error when it cannot be read or is not text.
bool Read_Delimited_File(const QString &FileName, QString &Text, QString *Error = nullptr);

}  // namespace zelGrid
