// The 19 Windows character sets with their display names, the scripts a font face offers, and the
// installed faces. Character sets are stored values only: they never change how text is drawn.
#pragma once
#include "foundation/seam_scope.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

struct TCharSetRec {
    const char *Name;     // the Windows constant's name, "ARABIC_CHARSET"
    int Charset;          // its number, 178
    const char *Display;  // the name shown and stored in the options, "Arabic"
};

inline constexpr int DEFAULT_CHARSET = 1;

// In this order; "Korean" is shown for two sets, and lookups by display name find HANGEUL first.
extern const std::array<TCharSetRec, 19> Charset_Table;

// Charset of the first row whose Name or Display equals Name exactly; 0 when none.
int Get_Charset_By_Name(const QString &Name);
// Display of the first row with that number; empty when none.
QString Charset_Display_By_Number(int Charset);
// Display of the first row whose Name equals Name; Name itself when none.
QString Charset_Display_By_Name(const QString &Name);

// Appends one character-set name per script the font is listed with ("Unknown charset 99" for a
// number outside the table); a face listed several times gives repeated lines.
void Get_Font_Charsets(const QString &FontName, QStringList &Strings);

struct TCharset_Item {
    QString Display;
    int Charset = 0;
    bool operator==(const TCharset_Item &) const = default;
};
using TCharset_Items = QList<TCharset_Item>;
// The font's scripts once each, in listed order, as display names with their numbers.
TCharset_Items Fill_Charsets(const QString &FontName);

// A font as the options and dialogs keep it: face, character set and size in points.
struct TChosen_Font {
    QString Name;
    int Charset = DEFAULT_CHARSET;
    int Size = 0;

    bool operator==(const TChosen_Font &) const = default;
    // The face and size to draw with (a size of 0 or below keeps the default size).
    QFont To_QFont(const QFont &Base = QFont()) const;
    static TChosen_Font From_QFont(const QFont &Font, int Charset = DEFAULT_CHARSET);
};

// The installed faces and the character sets each is listed with; tests install their own.
class TFont_Catalog {
public:
    virtual ~TFont_Catalog() = default;
    // Installed faces, sorted.
    virtual QStringList Families() const;
    // Character-set numbers of the face, one per listing.
    virtual QList<int> Charsets(const QString &Family) const;
};

const TFont_Catalog &Font_Catalog();
// Installs a catalog (nullptr goes back to the installed fonts); returns the one it replaced.
std::unique_ptr<TFont_Catalog> Set_Font_Catalog(std::unique_ptr<TFont_Catalog> Catalog);
class TFont_Catalog_Scope : public Foundation::TSeam_Scope<std::unique_ptr<TFont_Catalog>> {
public:
    explicit TFont_Catalog_Scope(std::unique_ptr<TFont_Catalog> Catalog)
        : TSeam_Scope(&Set_Font_Catalog, std::move(Catalog))
    {}
};
