// The five names a keyboard layout is known by (identifier, localized, English, abbreviation, native),
// looked up by the language the layout types, and the language of each XKB layout name.
#pragma once
#include <QString>

struct TLayout_Names {
    QString Layout;       // language identifier, 4 hexadecimal digits where one is known ("0409")
    QString Localized;    // language and country ("English (United States)")
    QString English;      // English name of the language ("English")
    QString Abbreviated;  // three-letter abbreviation ("ENU")
    QString Native;       // the language's own name for itself ("English")

    bool operator==(const TLayout_Names &) const = default;
};

// Names of the language of a locale name ("ar_SA", "en", "fa-IR"). A language outside the built-in
// table is named by QLocale. An empty or unknown locale gives empty names.
TLayout_Names Layout_Names_For(const QString &Locale_Name);

// The locale an XKB layout types: "us" gives "en_US", "ara" or "ar" gives "ar_SA"; a variant in
// parentheses is ignored. A code outside the table is read as a country, then as a language;
// empty when neither fits.
QString Xkb_Layout_Locale(const QString &Xkb_Code);
