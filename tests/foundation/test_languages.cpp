// The ISO language list: loading, finding a language in a free text, and naming a code.
#include "foundation/languages.h"

#include "common/test_support.h"
#include "foundation/local_text.h"
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "foundation/text_utils.h"

#include <QFile>

#include <algorithm>
#include <gtest/gtest.h>

void PrintTo(const QString &Text, std::ostream *Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace {

TLangList Small_List()
{
    TLangList list;
    EXPECT_TRUE(list.Load_From_File(TestSupport::Data_Path(QStringLiteral("sml/langs_small.sml"))));
    return list;
}

QString Program_List() { return TestSupport::Data_Path(QStringLiteral("../../list/iso_langs.sml")); }

}  // namespace

TEST(Languages, LoadsEveryChildOfTheLanguagesNode)
{
    const TLangList list = Small_List();
    const QList<TLanguag_Iso> &items = list.Items();
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[0], TLanguag_Iso()) << "a comment line makes an empty entry";
    EXPECT_EQ(items[1].Name, u"Arabic");
    EXPECT_EQ(items[1].Code2, u"ara");
    EXPECT_EQ(items[1].Code1, u"ar");
    EXPECT_TRUE(items[1].Plural.startsWith(QStringLiteral("nplurals=6; plural=(n==0 ? 0")));
    EXPECT_TRUE(items[1].RTL);
    EXPECT_EQ(items[2],
              (TLanguag_Iso{QStringLiteral("Ewe"), QStringLiteral("ewe"), QStringLiteral("ee"), QString(), false}));
}

TEST(Languages, UnusableFilesGiveAnEmptyListAndSoftFailures)
{
    const QString files[] = {TestSupport::Data_Path(QStringLiteral("sml/broken/langs_wrong_top.sml")),
                             TestSupport::Data_Path(QStringLiteral("sml/missing.sml")),
                             TestSupport::Data_Path(QStringLiteral("sml/broken/bad_utf8.sml"))};
    for (const QString &file : files) {
        TLangList list = Small_List();
        list.Load_From_File(file);
        EXPECT_TRUE(list.Items().isEmpty()) << file.toStdString();
        EXPECT_EQ(list.Get_Language_Name(QStringLiteral("ar")), u"ar");
        EXPECT_EQ(list.Find_Language(QStringLiteral("Arabic")), TLanguag_Iso());
    }
}

TEST(Languages, AListPastItsBoundIsReadInPartAndToldAbout)
{
    QStringList reports;
    const Foundation::TDamage_Report_Scope scope([&](const QString &Text) { reports << Text; });
    TLangList list;
    ASSERT_TRUE(list.Load_From_File(Program_List()));
    EXPECT_TRUE(reports.isEmpty()) << "the program's own list is well within the bound";

    const QString file = TestSupport::App_Folder() + QStringLiteral("list/huge_langs.sml");
    QByteArray text("languages\n  Arabic\n    Code 1 = ar\n");
    text += QByteArray("  Filler\n    Code 2 = ") + QByteArray(70, 'x') + '\n';
    text = text.left(text.indexOf("  Filler")) + text.mid(text.indexOf("  Filler")).repeated(30000);  // 3 MB
    ASSERT_TRUE(TestSupport::Write_Bytes(file, text));
    ASSERT_TRUE(list.Load_From_File(file));
    EXPECT_EQ(list.Get_Language_Name(QStringLiteral("ar")), u"Arabic");
    EXPECT_GT(list.Items().size(), 1000);
    EXPECT_LT(list.Items().size(), 30000 / 2);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(file));
    EXPECT_TRUE(reports[0].contains(QStringLiteral("the file is larger than 1 MB")));
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".bad"))) << "data the program never writes is not copied";
}

TEST(Languages, FindLanguageInFreeText)
{
    const TLangList list = Small_List();
    struct Case {
        const char *Text;
        const char *Name;  // empty: no language
    };
    const Case cases[] = {
        {"ar", "Arabic"},                       // ISO 639-1 code
        {"ARA", "Arabic"},                      // ISO 639-2 code, any case
        {"arabic", "Arabic"},                   // whole name
        {"Arabic Language", "Arabic"},          // "Language" removed, the left blank defeats equality only
        {"Team <arabic@lists.org>", "Arabic"},  // name inside a longer text
        {"ar ", "Arabic"},                      // the last pass compares codes trimmed
        {"ara ", ""},                           // the first one does not
        {"Language", ""},
        {"LANGUAGE  language", ""},
        {"", ""},
        {"   ", ""},
        {"jewel", "Ewe"},                     // a short name inside a longer word
        {"Portuguese jewel", "Ewe"},          // list order decides between candidates
        {"Castilian", "Spanish; Castilian"},  // a word of the name
        {"norwegian", "Norwegian Bokmål"},
        {"BOKMÅL", "Norwegian Bokmål"},  // upper case beyond ASCII
        {"sr", "Serbian"},               // one of several codes
        {" latin ", "Serbian"},
        {"Klingon", ""},
        // Locales: the language with its region (by name from the list) or variant.
        {"pt_BR", "Portuguese (Brazil)"},
        {"PT_BR", "Portuguese (Brazil)"},  // the header's value comes upper-cased
        {"pt-BR.UTF-8", "Portuguese (Brazil)"},
        {"sr_RS@latin", "Serbian (Serbia, Latin)"},
        {"SR@LATIN", "Serbian (Latin)"},
        {"es_MX", "Spanish (MX)"},  // a region the list does not name keeps its code
        {"xx_BR", ""},
    };
    for (const Case &c : cases) {
        const TLanguag_Iso found = list.Find_Language(QString::fromUtf8(c.Text));
        EXPECT_EQ(found.Name, QString::fromUtf8(c.Name)) << '"' << c.Text << '"';
    }
    EXPECT_EQ(list.Find_Language(QStringLiteral("ar")), list.Items()[1]) << "the whole record is handed back";
    const TLanguag_Iso egypt = list.Find_Language(QStringLiteral("ar_EG"));
    EXPECT_TRUE(egypt.RTL);
    EXPECT_EQ(egypt.Plural, list.Items()[1].Plural);
}

TEST(Languages, GetLanguageNameOfACode)
{
    const TLangList list = Small_List();
    struct Case {
        const char *Code;
        const char *Name;
    };
    const Case cases[] = {
        {"ar", "Arabic"},
        {"SPA", "Spanish; Castilian"},
        {"arabic", "Arabic"},
        {"xx", "xx"},
        {"sr", "sr"},  // only a whole code counts here
        {"pt_BR", "Portuguese (Brazil)"},
        {"ee@x", "Ewe (X)"},
        {"", ""},
        {"  ", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(list.Get_Language_Name(QString::fromUtf8(c.Code)), QString::fromUtf8(c.Name)) << c.Code;
}

TEST(Languages, ProgramListIsReadFromTheProgramFolder)
{
    // Nothing there yet: an empty list that fails softly.
    QFile::remove(TLangList::Default_File_Name());
    TLangList empty;
    EXPECT_TRUE(empty.Items().isEmpty());

    ASSERT_TRUE(TestSupport::Write_Bytes(TLangList::Default_File_Name(), TestSupport::Read_Bytes(Program_List())));
    Lang_List.Load();
    ASSERT_GT(Lang_List.Items().size(), 150);

    const TLanguag_Iso arabic = Lang_List.Find_Language(QStringLiteral("ar"));
    EXPECT_EQ(arabic.Name, u"Arabic");
    EXPECT_TRUE(arabic.RTL);
    EXPECT_TRUE(arabic.Plural.startsWith(QStringLiteral("nplurals=6;")));
    EXPECT_EQ(Lang_List.Get_Language_Name(QStringLiteral("de")), u"German");
    EXPECT_EQ(Lang_List.Find_Language(QStringLiteral("French Language")).Code1, u"fr");
    // Locales name the language with the region or variant: "sr@latin" is not Latin.
    const std::pair<const char *, const char *> locales[] = {{"sr@latin", "Serbian (Latin)"},
                                                             {"pt_BR", "Portuguese (Brazil)"},
                                                             {"zh_CN", "Chinese (China)"},
                                                             {"zh_TW", "Chinese (Taiwan)"}};
    for (const auto &[code, name] : locales) {
        EXPECT_EQ(Lang_List.Find_Language(uCommon::Upper_Text(QString::fromUtf8(code))).Name, QString::fromUtf8(name));
        EXPECT_EQ(Lang_List.Get_Language_Name(QString::fromUtf8(code)), QString::fromUtf8(name));
    }

    // A fresh list reads the program's file at its first use.
    TLangList fresh;
    EXPECT_EQ(fresh.Get_Language_Name(QStringLiteral("heb")), u"Hebrew");
}

TEST(Languages, ProgramListIsWellFormed)
{
    TLangList list;
    ASSERT_TRUE(list.Load_From_File(Program_List()));
    QStringList seen;
    for (const TLanguag_Iso &language : list.Items()) {
        EXPECT_FALSE(language.Name.isEmpty());
        EXPECT_EQ(language.Code2.size(), 3) << language.Name.toStdString();
        EXPECT_TRUE(language.Code1.isEmpty() || language.Code1.size() == 2) << language.Name.toStdString();
        EXPECT_TRUE(language.Plural.isEmpty() || language.Plural.startsWith(QStringLiteral("nplurals=")))
            << language.Name.toStdString();
        EXPECT_FALSE(seen.contains(language.Code2)) << language.Code2.toStdString();
        seen << language.Code2;
        // Every language is found again by its own codes.
        EXPECT_EQ(list.Find_Language(language.Code2).Code2, language.Code2) << language.Name.toStdString();
    }
}

namespace {
// The built-in Arabic interface for the life of the scope.
struct TArabic_Interface {
    TArabic_Interface()
    {
        EXPECT_TRUE(u_Localize::Extract_Local_Files(true));
        EXPECT_TRUE(Apply_Localization(TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local")));
    }
    ~TArabic_Interface() { Apply_Localization(QString()); }
};
}  // namespace

// The name a catalog's language gets, shown in an Arabic interface; stored and detected in English.
TEST(Languages, AnArabicInterfaceShowsLanguagesAndLocalesByTheirArabicNames)
{
    TLangList list;
    ASSERT_TRUE(list.Load_From_File(Program_List()));
    struct Case {
        const char *Code;
        const char *Shown;
    };
    const Case cases[] = {
        {"fr", "الفرنسية"},
        {"es", "الإسبانية"},  // "Spanish; Castilian"
        {"pt_BR", "البرتغالية (البرازيل)"},
        {"sr@latin", "الصربية (بالحروف اللاتينية)"},
        {"ca_ES@valencia", "الكتالانية (إسبانيا، فالنسيا)"},  // the first name, and the Arabic comma
        {"en_FK", "الإنجليزية (جزر فولكلاند (مالفيناس))"},  // a region named with brackets
        {"de_AT.UTF-8", "الألمانية (النّمسا)"},
        {"es_419", "الإسبانية (419)"},  // what the list does not name stays as it is
        {"tlh", "tlh"},
        {"", ""},
    };
    {
        const TArabic_Interface arabic;
        ASSERT_TRUE(Localization.Is_Rtl);
        for (const Case &c : cases)
            EXPECT_EQ(list.Local_Name(list.Get_Language_Name(QString::fromUtf8(c.Code))), QString::fromUtf8(c.Shown))
                << c.Code;
        EXPECT_EQ(list.Local_Name(QStringLiteral("Klingon (Brazil)")), QStringLiteral("Klingon (البرازيل)"));
        // Detection and the names of codes stay English.
        EXPECT_EQ(list.Get_Language_Name(QStringLiteral("pt_BR")), u"Portuguese (Brazil)");
        EXPECT_EQ(list.Find_Language(QStringLiteral("FRENCH")).Name, u"French");
        EXPECT_EQ(list.Find_Language(QStringLiteral("الفرنسية")), TLanguag_Iso());
    }
    // English, and a list without Arabic names, show the English names.
    EXPECT_EQ(list.Local_Name(QStringLiteral("Portuguese (Brazil)")), u"Portuguese (Brazil)");
    const TArabic_Interface arabic;
    EXPECT_EQ(Small_List().Local_Name(QStringLiteral("Portuguese (Brazil)")), u"Portuguese (Brazil)");
}

TEST(Languages, EveryLanguageRegionAndVariantOfTheProgramListHasAnArabicName)
{
    TLangList list;
    ASSERT_TRUE(list.Load_From_File(Program_List()));
    TDataTree tree;
    ASSERT_TRUE(tree.Load_From_File(Program_List()));
    const TArabic_Interface arabic;
    const auto arabic_letters = [](const QString &Text) {
        return std::all_of(Text.cbegin(), Text.cend(), [](QChar C) {
            return C.script() == QChar::Script_Arabic || C.script() == QChar::Script_Common ||
                   C.script() == QChar::Script_Inherited;
        });
    };
    for (const TLanguag_Iso &language : list.Items())
        EXPECT_TRUE(arabic_letters(list.Local_Name(language.Name))) << language.Name.toStdString();
    for (const uParser::TNode &top : tree.Root.Nodes) {
        const bool regions = top.Name == u"regions", variants = top.Name == u"variants";
        for (const uParser::TNode &node : top.Nodes) {
            if (!regions && !variants)
                continue;
            const QString name = QStringLiteral("Welsh (") + (regions ? node.Value : node.Name) + u')';
            EXPECT_TRUE(arabic_letters(list.Local_Name(name))) << name.toStdString();
        }
    }
}
