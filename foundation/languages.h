// The ISO languages the program knows, with their codes, plural forms and writing direction,
// read from list/iso_langs.sml in the program folder, and their names in the interface languages.
#pragma once
#include <QHash>
#include <QList>
#include <QString>

namespace uLanguages {

struct TLanguag_Iso {
    QString Name;
    QString Code2;   // ISO 639-2
    QString Code1;   // ISO 639-1; ";", "@" and blanks separate several codes
    QString Plural;  // the Plural-Forms expression
    bool RTL = false;

    bool operator==(const TLanguag_Iso &) const = default;
};

// The languages in file order. A default-constructed list reads the program's own list file the
// first time it is used (or at Load); Load_From_File reads another file instead.
class TLangList {
public:
    TLangList() = default;
    virtual ~TLangList() = default;

    // Program folder + "list/iso_langs.sml".
    static QString Default_File_Name();
    // Replace the list with the program's list file.
    void Load();
    // Replace the list with the languages of FileName. A missing or unusable file gives an empty
    // list; False only when a file that exists could not be read (reported by the sml reader).
    bool Load_From_File(const QString &FileName);

    const QList<TLanguag_Iso> &Items() const;

    // The name of the first language whose ISO 639-2 code, ISO 639-1 code or name is Code
    // (letter case ignored); for a locale ("pt_BR", "sr@latin") the language's name with the region
    // or variant; Code itself when none; empty for a blank Code.
    QString Get_Language_Name(const QString &Code) const;
    // The language that a free text (a header's Language or Language-Team value) names by a code,
    // by its name, or by a word of its name; an empty record when none.
    TLanguag_Iso Find_Language(const QString &Text) const;

    // The language of a locale with a region or variant ("pt_BR", "sr@latin", "de_AT.UTF-8"),
    // named "Portuguese (Brazil)", "Serbian (Latin)"; an empty record for any other text.
    TLanguag_Iso Find_Locale(const QString &Text) const;

    // Name, as this list names a language ("French") or a locale ("Portuguese (Brazil)",
    // "Serbian (Latin)"), in the interface language, for showing it. A part the list has no name for
    // in that language stays in English; so does everything in an interface without such names.
    // What is stored and matched stays the English name.
    QString Local_Name(const QString &Name) const;

    // English names in upper case -> names in one interface language.
    struct TLocal_Names {
        QHash<QString, QString> Languages, Regions, Variants;
    };

private:
    void Ensure_Loaded() const;
    mutable QHash<QString, QString> FRegions;  // ISO 3166 code -> region name
    mutable QHash<QString, TLocal_Names> FLocal_Names;  // by the interface language's name in upper case
    mutable QList<TLanguag_Iso> FItems;
    mutable bool FLoaded = false;
};

// The program's language list.
extern TLangList Lang_List;

}  // namespace uLanguages

using uLanguages::Lang_List;
using uLanguages::TLangList;
using uLanguages::TLanguag_Iso;
