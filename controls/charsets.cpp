// Character-set table lookups, and the scripts of a face read from Qt's font database.
#include "controls/charsets.h"

#include <QFontDatabase>

#include <cmath>

// Each lookup below scans this table from the front and stops at the first match, so moving rows
// changes which number or display a shared name resolves to.
const std::array<TCharSetRec, 19> Charset_Table = {{
    {"ANSI_CHARSET", 0, "Western"},
    {"DEFAULT_CHARSET", 1, "Default"},
    {"SYMBOL_CHARSET", 2, "Symbol"},
    {"SHIFTJIS_CHARSET", 128, "Japanese"},
    {"HANGEUL_CHARSET", 129, "Korean"},
    {"GB2312_CHARSET", 134, "Simplified Chinese"},
    {"CHINESEBIG5_CHARSET", 136, "Traditional Chinese"},
    {"OEM_CHARSET", 255, "OEM/DOS"},
    {"JOHAB_CHARSET", 130, "Korean"},
    {"HEBREW_CHARSET", 177, "Hebrew"},
    {"ARABIC_CHARSET", 178, "Arabic"},
    {"GREEK_CHARSET", 161, "Greek"},
    {"TURKISH_CHARSET", 162, "Turkish"},
    {"VIETNAMESE_CHARSET", 163, "Vietnamese"},
    {"THAI_CHARSET", 222, "Thai"},
    {"EASTEUROPE_CHARSET", 238, "Central European"},
    {"RUSSIAN_CHARSET", 204, "Cirillic"},
    {"MAC_CHARSET", 77, "Mac"},
    {"BALTIC_CHARSET", 186, "Baltic"},
}};

namespace {
// Null until Font_Catalog first runs, and again after Set_Font_Catalog(nullptr); the next
// Font_Catalog call then creates a default catalog that reads the installed fonts.
std::unique_ptr<TFont_Catalog> Installed_Catalog;

// Linear scan for the first row with that number; nullptr for a number outside the table, such as
// 99, which callers turn into an empty display or an "Unknown charset" line.
const TCharSetRec *Row_Of_Number(int charset)
{
    for (const TCharSetRec &row : Charset_Table)
        if (row.Charset == charset)
            return &row;
    return nullptr;
}

// The Windows character sets that cover a writing system. Latin fonts on Windows are listed with
// the Western, Central European, Turkish and Baltic sets, all of which Qt's Latin includes.
QList<int> Charsets_Of(QFontDatabase::WritingSystem system)
{
    // Writing systems without a case, and the default branch, give an empty list, so a face listed
    // only with those contributes no character sets.
    switch (system) {
    case QFontDatabase::Latin:
        return {0, 238, 162, 186};
    case QFontDatabase::Greek:
        return {161};
    case QFontDatabase::Cyrillic:
        return {204};
    case QFontDatabase::Hebrew:
        return {177};
    case QFontDatabase::Arabic:
        return {178};
    case QFontDatabase::Thai:
        return {222};
    case QFontDatabase::Vietnamese:
        return {163};
    case QFontDatabase::SimplifiedChinese:
        return {134};
    case QFontDatabase::TraditionalChinese:
        return {136};
    case QFontDatabase::Japanese:
        return {128};
    case QFontDatabase::Korean:
        return {129};
    case QFontDatabase::Symbol:
        return {2};
    default:
        return {};
    }
}
}

int Get_Charset_By_Name(const QString &Name)
{
    // Matches either the constant name or the display, exactly and case-sensitively; a miss
    // returns 0, the same value a real ANSI match gives.
    for (const TCharSetRec &row : Charset_Table)
        if (Name == QLatin1String(row.Name) || Name == QLatin1String(row.Display))
            return row.Charset;
    return 0;
}

QString Charset_Display_By_Number(int Charset)
{
    const TCharSetRec *row = Row_Of_Number(Charset);
    return row ? QString::fromLatin1(row->Display) : QString();
}

QString Charset_Display_By_Name(const QString &Name)
{
    for (const TCharSetRec &row : Charset_Table)
        if (Name == QLatin1String(row.Name))
            return QString::fromLatin1(row.Display);
    // A line with no matching row, such as "Unknown charset 99", passes through unchanged as its
    // own display.
    return Name;
}

void Get_Font_Charsets(const QString &FontName, QStringList &Strings)
{
    // The catalog is fetched on each call, so a catalog installed through Set_Font_Catalog is used
    // here.
    for (int charset : Font_Catalog().Charsets(FontName)) {
        const TCharSetRec *row = Row_Of_Number(charset);
        Strings.append(row ? QString::fromLatin1(row->Name) : QStringLiteral("Unknown charset %1").arg(charset));
    }
}

TCharset_Items Fill_Charsets(const QString &FontName)
{
    QStringList lines;
    Get_Font_Charsets(FontName, lines);
    lines.removeDuplicates();  // keeps the first of equal lines, as the list order needs
    TCharset_Items items;
    for (const QString &line : lines)
        items.append({Charset_Display_By_Name(line), Get_Charset_By_Name(line)});
    return items;
}

QFont TChosen_Font::To_QFont(const QFont &Base) const
{
    QFont font(Base);
    // An empty Name keeps Base's families; otherwise the family list is replaced by this one face.
    if (!Name.isEmpty())
        font.setFamilies({Name});
    if (Size > 0)
        font.setPointSize(Size);
    return font;
}

TChosen_Font TChosen_Font::From_QFont(const QFont &Font, int Charset)
{
    TChosen_Font chosen;
    chosen.Name = Font.family();
    chosen.Charset = Charset;
    // The point size is preferred; a pixel-sized font is converted at 96 pixels per inch, e.g. 16
    // px gives 16 * 72 / 96 = 12 points; with neither positive, Size stays 0, which To_QFont
    // treats as "keep the default size".
    if (Font.pointSizeF() > 0)
        chosen.Size = int(std::lround(Font.pointSizeF()));
    else if (Font.pixelSize() > 0)
        chosen.Size = int(std::lround(Font.pixelSize() * 72.0 / 96.0));
    return chosen;
}

QStringList TFont_Catalog::Families() const
{
    QStringList families;
    // Private families are left out; the rest keep the order QFontDatabase returns.
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            families.append(family);
    return families;
}

QList<int> TFont_Catalog::Charsets(const QString &Family) const
{
    QList<int> charsets;
    // A Latin face adds the four numbers 0, 238, 162 and 186.
    for (QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(Family))
        charsets += Charsets_Of(system);
    return charsets;
}

const TFont_Catalog &Font_Catalog()
{
    if (!Installed_Catalog)
        Installed_Catalog = std::make_unique<TFont_Catalog>();
    return *Installed_Catalog;
}

std::unique_ptr<TFont_Catalog> Set_Font_Catalog(std::unique_ptr<TFont_Catalog> Catalog)
{
    // The previous catalog goes back to the caller, which can reinstall it later.
    return std::exchange(Installed_Catalog, std::move(Catalog));
}
