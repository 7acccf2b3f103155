// Column roles, role guessing, rows to records and the text check of the delimited import.
#include "production/text_import.h"

#include "catalog/text_to_po.h"
#include "controls/grid_delimited.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/termination_watch.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <climits>

namespace uText_Import {

namespace {
// Same order as Role_Names, so Role_Names()[i] is the name of Menu_Order[i].
constexpr TColumn_Role Menu_Order[] = {
    TColumn_Role::Source,         TColumn_Role::Translation,         TColumn_Role::Context, TColumn_Role::Reference,
    TColumn_Role::Source_Comment, TColumn_Role::Translation_Comment, TColumn_Role::None};

// Only a-z are changed, so the title comparison below does not depend on locale case rules.
QString Ascii_Upper(const QString &Text)
{
    QString Result = Text;
    for (QChar &Ch : Result)
        if (Ch >= u'a' && Ch <= u'z')
            Ch = QChar(Ch.unicode() - 32);
    return Result;
}
}  // namespace

const QStringList &Role_Names()
{
    // These English names are the keys for Role_Of_Name; Role_Text gives the looked-up names for
    // display.
    static const QStringList Names = {
        QStringLiteral("Source"),    QStringLiteral("Translation"),    QStringLiteral("Context"),
        QStringLiteral("Reference"), QStringLiteral("Source Comment"), QStringLiteral("Translation Comment"),
        QStringLiteral("None")};
    return Names;
}

TColumn_Role Role_Of_Name(const QString &English)
{
    const qsizetype I = Role_Names().indexOf(English);
    // Exact, case-sensitive lookup: a looked-up (translated) name or an unknown name gives None.
    return I < 0 ? TColumn_Role::None : Menu_Order[I];
}

QString Role_Text(TColumn_Role Role)
{
    switch (Role) {
    case TColumn_Role::Source:
        return Local_Text(QStringLiteral("Source"));
    case TColumn_Role::Translation:
        return Local_Text(QStringLiteral("Translation"));
    case TColumn_Role::Context:
        return Local_Text(QStringLiteral("Context"));
    case TColumn_Role::Reference:
        return Local_Text(QStringLiteral("Reference"));
    case TColumn_Role::Source_Comment:
        return Local_Text(QStringLiteral("Source Comment"));
    case TColumn_Role::Translation_Comment:
        return Local_Text(QStringLiteral("Translation Comment"));
    case TColumn_Role::None:
        break;
    }
    return QString();
}

void Detect_Column_Roles(const QStringList &First_Row, std::vector<TColumn_Role> &Roles, bool &Has_Header)
{
    // The count is clamped to int; the callback reads past-the-end columns as empty strings.
    Detect_Column_Roles([&](int C) { return First_Row.value(C); }, int(std::min<qsizetype>(First_Row.size(), INT_MAX)),
                        Roles, Has_Header);
}

void Detect_Column_Roles(const std::function<QString(int)> &First_Cell, int Col_Count, std::vector<TColumn_Role> &Roles,
                         bool &Has_Header)
{
    // Count includes column 0, so at most columns 1..64 are read. Roles has Count entries (at
    // least one), and later columns get no role; Collect_Import_Records reads no further.
    const int Count = std::min(Col_Count, Max_Guessed_Columns + 1);
    Roles.assign(size_t(std::max(Count, 1)), TColumn_Role::None);
    // The empty placeholder keeps First_Row[C] on column C.
    QStringList First_Row{QString()};
    for (int C = 1; C < Count; ++C)
        First_Row.append(First_Cell(C));
    bool Found_Source = false;
    // Every column titled exactly "Source", and every column whose title contains "TARGET" or
    // "TRANSLATION", gets the role. Has_Header is only ever set true in this loop; otherwise it
    // keeps its incoming value.
    for (int C = 1; C < Count; ++C) {
        const QString Title = Ascii_Upper(First_Row[C]);
        if (Title == QLatin1String("SOURCE")) {
            Roles[C] = TColumn_Role::Source;
            Found_Source = true;
            Has_Header = true;
        } else if (Title.contains(QLatin1String("TARGET")) || Title.contains(QLatin1String("TRANSLATION"))) {
            Roles[C] = TColumn_Role::Translation;
            Has_Header = true;
        }
    }
    // A Source title ends the guess; a Translation title without one still goes on to the field
    // guess.
    if (Found_Source)
        return;
    // Length counts UTF-16 units. For example, with fields "id", "Open", "Otwórz", column 2
    // becomes Source and column 3 Translation.
    for (int C = 1; C < Count; ++C) {
        if (First_Row[C].size() > 3) {
            Roles[C] = TColumn_Role::Source;
            Has_Header = false;
            break;
        }
    }
    for (int C = 1; C < Count; ++C) {
        if (Roles[C] == TColumn_Role::None && First_Row[C].size() > 3) {
            Roles[C] = TColumn_Role::Translation;
            Has_Header = false;
            break;
        }
    }
}

void Set_Column_Role(std::vector<TColumn_Role> &Roles, int Column, TColumn_Role Role)
{
    if (Column < 0)
        return;
    // Before the new role is set, any column already holding Source or Translation loses it, so
    // each of these two roles stays on one column.
    if (Role == TColumn_Role::Source || Role == TColumn_Role::Translation)
        for (TColumn_Role &Other : Roles)
            if (Other == Role)
                Other = TColumn_Role::None;
    // Grows Roles for a column beyond the guessed ones; a negative Column is ignored above.
    if (size_t(Column) >= Roles.size())
        Roles.resize(size_t(Column) + 1, TColumn_Role::None);
    Roles[size_t(Column)] = Role;
}

TTransArray Collect_Import_Records(const TCell_Reader &Cell, int Col_Count, int Row_Count,
                                   const std::vector<TColumn_Role> &Roles, bool Has_Header)
{
    TTransArray Records;
    // Rows before First are not data.
    const int First = Has_Header ? 2 : 1;
    if (Row_Count > First)
        Records.reserve(Row_Count - First);
    // Columns past Roles have no role and are never read.
    const int Columns = std::min(Col_Count, int(Roles.size()));
    TLong_Step Step;
    for (int R = First; R < Row_Count; ++R) {
        // A Stop ends the loop, and the records gathered so far are returned.
        if (Step.Give_Way() == TStep::Stop)
            break;
        TBasicTransRecord Rec;
        for (int C = 1; C < Columns; ++C) {
            switch (Roles[size_t(C)]) {
            case TColumn_Role::Source:
                Rec.Source = Cell(C, R);
                break;
            case TColumn_Role::Translation:
                Rec.Translation = Cell(C, R);
                break;
            case TColumn_Role::Context:
                // The list roles append, so several Context columns all land in the record.
                Rec.Context.append(Cell(C, R));
                break;
            case TColumn_Role::Reference:
                Rec.Reference.append(Cell(C, R));
                break;
            case TColumn_Role::Source_Comment:
                Rec.Source_Comment.append(Cell(C, R));
                break;
            case TColumn_Role::Translation_Comment:
                Rec.Translation_Comment.append(Cell(C, R));
                break;
            case TColumn_Role::None:
                break;
            }
        }
        // A row that gives an empty record is dropped, so the result can be shorter than the rows
        // read.
        if (!Is_Empty_Trans_Record(Rec))
            Records.append(std::move(Rec));
    }
    return Records;
}

bool Is_Import_Text(const QByteArray &Data)
{
    const auto Control = [](char16_t U) {
        // C0 controls other than tab, LF, CR, FF and VT, plus DEL.
        return (U < 0x20 && U != u'\t' && U != u'\n' && U != u'\r' && U != u'\f' && U != u'\v') || U == 0x7F;
    };
    const QByteArrayView View(Data);
    // Only byte-order marks count as wide. UTF-16 without a mark is checked byte by byte, and its
    // NUL bytes fail it.
    const bool Wide = View.startsWith(QByteArrayView("\xFF\xFE", 2)) ||
                      View.startsWith(QByteArrayView("\xFE\xFF", 2)) ||
                      View.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
    if (!Wide) {
        // Single-byte and UTF-8 text: control characters are the same bytes in every such encoding.
        for (const char Ch : View)
            if (Control(char16_t(uchar(Ch))))
                return false;
        // After a UTF-8 mark, the rest is decoded and any decoding error refuses the file.
        if (View.startsWith("\xEF\xBB\xBF")) {
            QStringDecoder Utf8(QStringConverter::Utf8);
            (void)QString(Utf8(View.sliced(3)));
            return !Utf8.hasError();
        }
        return true;
    }
    // A UTF-16 or UTF-32 file cut inside a character.
    const bool Utf32 =
        View.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || View.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
    // A UTF-16 file of odd size, or a UTF-32 file whose size is not a multiple of 4, is refused
    // before decoding.
    if (Data.size() % (Utf32 ? 4 : 2) != 0)
        return false;
    QString Text;
    // The same decoding the grid uses; its failure refuses the file, and its text is then checked
    // character by character.
    if (!zelGrid::Decode_Delimited_Bytes(Data, Text))
        return false;
    for (const QChar Ch : Text)
        if (Control(Ch.unicode()))
            return false;
    return true;
}

bool Check_Import_File(const QString &FileName, QString *Error)
{
    const auto Fail = [&](const QString &Heading) {
        // Error gets the heading followed by the file name.
        if (Error)
            *Error = Heading + FileName;
        return false;
    };
    QFile File(FileName);
    if (!QFileInfo(FileName).isFile())
        return Fail(Local_Text(QStringLiteral("File not found.|")));
    // The size is checked before readAll, so a file over 512 MB is never loaded into memory.
    if (File.size() > Max_Import_File_Size)
        return Fail(Local_Text(QStringLiteral("The file is too large to import:|")));
    if (!uCommon::Open_Regular_File(File))
        return Fail(Local_Text(QStringLiteral("Can not open file. ")) + u'|');
    const QByteArray Data = File.readAll();
    // A read error after a successful open gives the same message as a failed open.
    if (File.error() != QFileDevice::NoError)
        return Fail(Local_Text(QStringLiteral("Can not open file. ")) + u'|');
    if (!Is_Import_Text(Data))
        return Fail(Local_Text(QStringLiteral("The file is not a text file:|")));
    return true;
}

}  // namespace uText_Import
