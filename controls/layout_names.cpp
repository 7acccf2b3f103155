// Keyboard layout names: a small table of the languages translators type most, with QLocale for the rest.
#include "controls/layout_names.h"

#include <QLocale>

namespace {

// One row per language with the four fixed names. Native is UTF-8 and the others are Latin-1.
struct TLanguage_Row {
    QLocale::Language Language;
    const char *Layout;
    const char *English;
    const char *Abbreviated;
    const char *Native;  // UTF-8
};

// The identifiers and abbreviations are those the options and catalogs of other systems store, and
// the English names are the ones the options keep ("Arabic", "English"). QLocale's own native name
// of English is "American English", so the native names are listed too.
const TLanguage_Row Languages[] = {
    {QLocale::English, "0409", "English", "ENU", "English"},
    {QLocale::Arabic, "0401", "Arabic", "ARA", "العربية"},
    {QLocale::Persian, "0429", "Persian", "FAR", "فارسی"},
    {QLocale::Urdu, "0420", "Urdu", "URD", "اُردو"},
    {QLocale::Hebrew, "040D", "Hebrew", "HEB", "עברית"},
    {QLocale::French, "040C", "French", "FRA", "français"},
    {QLocale::German, "0407", "German", "DEU", "Deutsch"},
    {QLocale::Spanish, "0C0A", "Spanish", "ESN", "español"},
    {QLocale::Italian, "0410", "Italian", "ITA", "italiano"},
    {QLocale::Portuguese, "0416", "Portuguese", "PTB", "português"},
    {QLocale::Dutch, "0413", "Dutch", "NLD", "Nederlands"},
    {QLocale::Russian, "0419", "Russian", "RUS", "русский"},
    {QLocale::Ukrainian, "0422", "Ukrainian", "UKR", "українська"},
    {QLocale::Greek, "0408", "Greek", "ELL", "Ελληνικά"},
    {QLocale::Turkish, "041F", "Turkish", "TRK", "Türkçe"},
    {QLocale::Polish, "0415", "Polish", "PLK", "polski"},
    {QLocale::Czech, "0405", "Czech", "CSY", "čeština"},
    {QLocale::Swedish, "041D", "Swedish", "SVE", "svenska"},
    {QLocale::Chinese, "0804", "Chinese", "CHS", "中文"},
    {QLocale::Japanese, "0411", "Japanese", "JPN", "日本語"},
    {QLocale::Korean, "0412", "Korean", "KOR", "한국어"},
    {QLocale::Hindi, "0439", "Hindi", "HIN", "हिंदी"},
};

// Maps an XKB code, lower case and without variant, to a locale name.
struct TXkb_Row {
    const char *Code;
    const char *Locale;
};

// XKB names are mostly country codes; these are the ones whose language a country code does not
// tell, or tells wrongly ("ca" is Canada here, not Catalan).
const TXkb_Row Xkb_Layouts[] = {
    {"us", "en_US"}, {"gb", "en_GB"}, {"au", "en_AU"}, {"ie", "en_IE"}, {"za", "en_ZA"}, {"ara", "ar_SA"},
    {"ar", "ar_SA"}, {"iq", "ar_IQ"}, {"sy", "ar_SY"}, {"ma", "ar_MA"}, {"dz", "ar_DZ"}, {"eg", "ar_EG"},
    {"ir", "fa_IR"}, {"af", "fa_AF"}, {"pk", "ur_PK"}, {"il", "he_IL"}, {"de", "de_DE"}, {"at", "de_AT"},
    {"ch", "de_CH"}, {"fr", "fr_FR"}, {"be", "fr_BE"}, {"ca", "fr_CA"}, {"es", "es_ES"}, {"latam", "es_MX"},
    {"it", "it_IT"}, {"pt", "pt_PT"}, {"br", "pt_BR"}, {"nl", "nl_NL"}, {"ru", "ru_RU"}, {"ua", "uk_UA"},
    {"by", "be_BY"}, {"gr", "el_GR"}, {"tr", "tr_TR"}, {"pl", "pl_PL"}, {"cz", "cs_CZ"}, {"sk", "sk_SK"},
    {"se", "sv_SE"}, {"no", "nb_NO"}, {"dk", "da_DK"}, {"fi", "fi_FI"}, {"ee", "et_EE"}, {"lv", "lv_LV"},
    {"lt", "lt_LT"}, {"hu", "hu_HU"}, {"ro", "ro_RO"}, {"bg", "bg_BG"}, {"rs", "sr_RS"}, {"hr", "hr_HR"},
    {"si", "sl_SI"}, {"mk", "mk_MK"}, {"al", "sq_AL"}, {"am", "hy_AM"}, {"ge", "ka_GE"}, {"az", "az_AZ"},
    {"kz", "kk_KZ"}, {"in", "hi_IN"}, {"bd", "bn_BD"}, {"th", "th_TH"}, {"vn", "vi_VN"}, {"cn", "zh_CN"},
    {"tw", "zh_TW"}, {"jp", "ja_JP"}, {"kr", "ko_KR"}, {"epo", "eo"},
};

// Linear search where the first row of the language wins. nullptr sends the caller to QLocale's
// names.
const TLanguage_Row *Find_Language(QLocale::Language language)
{
    for (const TLanguage_Row &row : Languages)
        if (row.Language == language)
            return &row;
    return nullptr;
}
}

// Example: "ar_SA" finds the Arabic row, giving English "Arabic", Abbreviated "ARA" and Localized
// "Arabic (Saudi Arabia)". A blank name returns all-empty names.
TLayout_Names Layout_Names_For(const QString &Locale_Name)
{
    if (Locale_Name.trimmed().isEmpty())
        return {};
    const QLocale locale(Locale_Name);
    // QLocale reads an unknown name as the C locale, so C means no language here.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};

    TLayout_Names names;
    if (const TLanguage_Row *row = Find_Language(locale.language())) {
        names.Layout = QString::fromLatin1(row->Layout);
        names.English = QString::fromLatin1(row->English);
        names.Abbreviated = QString::fromLatin1(row->Abbreviated);
        names.Native = QString::fromUtf8(row->Native);
    } else {
        // Languages outside the table get the BCP 47 name, Qt's English language name and the
        // upper-cased ISO 639-2 code.
        names.Layout = locale.bcp47Name();
        names.English = QLocale::languageToString(locale.language());
        names.Abbreviated = QLocale::languageToCode(locale.language(), QLocale::ISO639Part2).toUpper();
        names.Native = locale.nativeLanguageName();
    }
    names.Localized = names.English;
    // The territory is appended only when the locale names one.
    if (locale.territory() != QLocale::AnyTerritory)
        names.Localized += QStringLiteral(" (") + QLocale::territoryToString(locale.territory()) + u')';
    return names;
}

// Example: "fr(azerty)" is cut to "fr" and found in the table as fr_FR. Codes outside the table
// are tried first as two-letter country codes, then as language codes, and otherwise give an empty
// string.
QString Xkb_Layout_Locale(const QString &Xkb_Code)
{
    QString code = Xkb_Code.trimmed().toLower();
    const qsizetype variant = code.indexOf(u'(');
    if (variant >= 0)
        code.truncate(variant);
    code = code.trimmed();
    if (code.isEmpty())
        return {};

    for (const TXkb_Row &row : Xkb_Layouts)
        if (code == QLatin1String(row.Code))
            return QString::fromLatin1(row.Locale);

    if (code.size() == 2) {
        const QLocale::Territory territory = QLocale::codeToTerritory(code);
        if (territory != QLocale::AnyTerritory) {
            // A locale built from only a territory takes that country's likely language. It is
            // used only when that resolution keeps the territory.
            const QLocale likely(QLocale::AnyLanguage, QLocale::AnyScript, territory);
            if (likely.language() != QLocale::C && likely.territory() == territory)
                return likely.name();
        }
    }
    const QLocale::Language language = QLocale::codeToLanguage(code);
    if (language != QLocale::AnyLanguage && language != QLocale::C)
        return QLocale(language).name();
    return {};
}
