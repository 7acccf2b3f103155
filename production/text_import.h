// Delimited text to catalog rows: the column roles, guessing them from the first line, the rows as
// import records, and the check that a file is text before the grid reads it.
#pragma once
#include "catalog/po_list.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace uText_Import {

enum class TColumn_Role { None, Source, Translation, Context, Reference, Source_Comment, Translation_Comment };

// The English role names in menu order, "None" last.
const QStringList &Role_Names();
TColumn_Role Role_Of_Name(const QString &English);
// The role's looked-up name as the grid's role row holds it; empty for None.
QString Role_Text(TColumn_Role Role);

// The guess looks at this many columns at most, so a first line of thousands of fields costs no more.
constexpr int Max_Guessed_Columns = 64;

// Roles[i] is the role of column i (column 0 numbers the rows and never has one). First_Cell(i) is the
// first line's field in column i, read for the columns 1 .. Max_Guessed_Columns below Col_Count only.
// Guesses Source and Translation from titles ("Source", "...Target...", "...Translation...", letter
// case ignored), else from the first two fields longer than three characters; Has_Header is checked by
// a title and unchecked by a guess from plain fields.
void Detect_Column_Roles(const std::function<QString(int)> &First_Cell, int Col_Count, std::vector<TColumn_Role> &Roles,
                         bool &Has_Header);
// The same for a first line given as its fields, First_Row[0] standing for column 0.
void Detect_Column_Roles(const QStringList &First_Row, std::vector<TColumn_Role> &Roles, bool &Has_Header);
// Source and Translation belong to one column at most: setting either takes it from the others.
void Set_Column_Role(std::vector<TColumn_Role> &Roles, int Column, TColumn_Role Role);

// The grid's cell (column, row).
using TCell_Reader = std::function<QString(int ACol, int ARow)>;
// One record per data row (from row 2 with a header, else row 1) that holds some non-blank text,
// in row order. A later Source or Translation column overrides an earlier one; the list roles gather
// every such column. Cells are taken as they are. Gives way between the rows: once the program is to
// end, the rows read so far.
TTransArray Collect_Import_Records(const TCell_Reader &Cell, int Col_Count, int Row_Count,
                                   const std::vector<TColumn_Role> &Roles, bool Has_Header);

// Largest file the import reads.
constexpr qint64 Max_Import_File_Size = 512ll * 1024 * 1024;
// False for bytes that are not text: NUL or other control bytes, broken UTF-16/UTF-32, or a UTF-8
// byte-order mark followed by bytes that are not UTF-8.
bool Is_Import_Text(const QByteArray &Data);
// Reads FileName and checks it as above; false with a message in Error.
bool Check_Import_File(const QString &FileName, QString *Error = nullptr);

}  // namespace uText_Import
