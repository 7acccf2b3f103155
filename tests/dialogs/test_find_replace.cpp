// Finding and replacing in translations and finding source texts to translate, over a small catalog:
// which entries each search lists, what the stored strings become, and that the saved catalog is
// accepted by msgfmt and reads back through msgunfmt with exactly the expected texts.
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "common/test_support.h"
#include "dialogs/find_replace.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Entries of find/find.po: 1 "Datei öffnen"; 2 spread over two continuation lines "... das die " +
// "Datei zeigt"; 3 plural "%d Datei" / "%d Dateien"; 4 msgid Datei, msgstr Ordner; 5 with escaped
// quotes and DATEI; 6 Dateiname; 7 "Zeile\n"; 8 Save (context, untranslated); 9 save; 10 Save as;
// 11 SAVE (fuzzy); 12 plural, untranslated; 13 obsolete Save.
std::unique_ptr<TPoList>
Load_Fixture(const QString &Path = TestSupport::Data_Path(QStringLiteral("find_replace/find.po")))
{
    auto List = std::make_unique<TPoList>();
    List->Set_FileName(Path);
    QString Error;
    EXPECT_TRUE(List->Load(&Error)) << Error.toStdString();
    return List;
}

QStringList Hits(const QList<int> &Indexes)
{
    QStringList R;
    for (int I : Indexes)
        R += QString::number(I);
    return R;
}

constexpr quint8 Case = uFind::Match_Case;
constexpr quint8 Word = uFind::Whole_Word;

// Runs a program by argument list; its standard output, or nothing when it failed.
std::optional<QByteArray> Run(const QString &Program, const QStringList &Args)
{
    QProcess P;
    P.start(Program, Args);
    if (!P.waitForFinished(30000) || P.exitStatus() != QProcess::NormalExit || P.exitCode() != 0) {
        ADD_FAILURE() << Program.toStdString() << ": " << P.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return P.readAllStandardOutput();
}

// Saves the catalog, checks it with msgfmt -c and reads the compiled catalog back through msgunfmt:
// msgid (stored form, joined) -> msgstr forms (stored form, joined).
QMap<QString, QStringList> Saved_And_Compiled(TPoList &List, const QString &Folder)
{
    const QString Po = Folder + QStringLiteral("/out.po"), Mo = Folder + QStringLiteral("/out.mo"),
                  Back = Folder + QStringLiteral("/back.po");
    List.Set_FileName(Po);
    QString Error;
    EXPECT_TRUE(List.Save(nullptr, true, &Error)) << Error.toStdString();
    QMap<QString, QStringList> Result;
    if (!Run(QStringLiteral("msgfmt"), {QStringLiteral("-c"), QStringLiteral("-o"), Mo, Po}) ||
        !Run(QStringLiteral("msgunfmt"), {QStringLiteral("-o"), Back, Mo}))
        return Result;
    const auto Read = Load_Fixture(Back);
    for (qint64 i = 1; i < Read->Count(); ++i) {
        const TPoEntry &E = Read->Entry(i);
        QStringList Forms;
        if (E.Msgstr_Forms.isEmpty())
            Forms += Message_Text(E.Msgstr);
        for (const TPoMessage &F : E.Msgstr_Forms)
            Forms += Message_Text(F);
        Result.insert(Message_Text(E.Msgid), Forms);
    }
    return Result;
}

}  // namespace

TEST(Find_In_Translations, lists_the_entries_whose_translation_holds_the_text)
{
    const auto List = Load_Fixture();
    struct Case_Row {
        const char *Find;
        quint8 Options;
        QList<int> Expected;
    } Cases[] = {
        {"datei", 0, {1, 2, 3, 5, 6}},      // case ignored; msgid "Datei" of 4 never counts
        {"Datei", Case, {1, 2, 3, 6}},      // DATEI of 5 drops out
        {"Datei", Case | Word, {1, 2, 3}},  // not Dateiname, and form 0 of 3 counts
        {"Dateien", 0, {3}},                // the second plural form alone
        {"die Datei", Case, {2}},           // across two continuation lines
        {"\"hallo\"", 0, {5}},              // a typed quote finds the escaped one
        {"\\\"hallo\\\"", 0, {5}},          // and so does the escape typed as stored
        {"Zeile\\n", 0, {7}},
        {"n", Case | Word, {}},  // the n of a \n escape is no word
        {"Open", 0, {}},         // source texts are never searched
        {"", 0, {}},
    };
    for (const Case_Row &C : Cases) {
        QStringList Found;
        uFind::Find_All_In_Translations(*List, QString::fromUtf8(C.Find), C.Options, Found);
        EXPECT_EQ(Found, Hits(C.Expected)) << C.Find;
    }
    // The result cell shows the whole message that holds the hit, in display form.
    EXPECT_EQ(uFind::Translation_Hit_Text(List->Entry(3), QStringLiteral("dateien"), 0), QStringLiteral("%d Dateien"));
    EXPECT_EQ(uFind::Translation_Hit_Text(List->Entry(5), QStringLiteral("hallo"), 0),
              QStringLiteral("Sag \"hallo\" zur DATEI"));
}

// A message is searched in its display form: escapes show as stored but a \" as a bare quote, a \n
// gains its line break, and a hit never starts or ends inside an escape.
TEST(Find_In_Translations, a_message_is_searched_as_it_shows_across_its_escapes)
{
    TPoMessage Msg;
    Msg.Value = QStringLiteral(R"("")");
    Msg.Lines = {QStringLiteral(R"("Tab\there, a \"quote\", C:\\dir and a line\n")"), QStringLiteral(R"("Next ")"),
                 QStringLiteral(R"("Word")")};
    const struct {
        const char *Find;
        quint8 Options;
        bool Expected;
    } Cases[] = {
        {R"(\there)", 0, true},    {"there", 0, false},  // the t of \t starts no hit
        {R"("quote")", 0, true},   {R"(\"quote\")", 0, true},
        {"QUOTE", 0, true},        {"QUOTE", Case, false},
        {R"(C:\\dir)", 0, true},   {R"(C:\dir)", 0, true},  // a stray backslash is the escaped one
        {R"(\)", 0, true},         {R"(\\\)", 0, false},
        {R"(line\n)", 0, true},    {R"(line\nNext)", 0, true},  // a typed \n has its line break as well
        {"next word", 0, true},    {"Next Word", Case | Word, true},
        {"Wor", Word, false},      {"a", Case | Word, true},
        {"n", Case | Word, false}, {"here", Word, false},
    };
    for (const auto &C : Cases)
        EXPECT_EQ(uFind::Message_Has_Text(Msg, QString::fromUtf8(C.Find), C.Options), C.Expected)
            << C.Find << " options " << int(C.Options);
}

TEST(Replace_In_Translations, stores_valid_strings_that_compile_to_the_expected_texts)
{
    struct Case_Row {
        const char *Find;
        const char *Replace;
        quint8 Options;
        qint64 Changed;
        QMap<QString, QStringList> Expected;  // msgid -> msgstr forms as msgunfmt gives them
    } Cases[] = {
        {"Datei",
         "Akte \"X\"",
         Case | Word,
         3,
         {{"Open file", {"Akte \\\"X\\\" öffnen"}},
          {"Save the file now and close every window that shows it",
           {"Die Akte \\\"X\\\" jetzt speichern und jedes Fenster schließen, das die Akte \\\"X\\\" zeigt"}},
          {"%d file", {"%d Akte \\\"X\\\"", "%d Dateien"}},
          {"Dateiname", {"Dateiname"}}}},
        // A hit across the continuation lines; a stray backslash is doubled, a valid escape kept.
        {"die datei",
         "C:\\Daten\\t",
         0,
         1,
         {{"Save the file now and close every window that shows it",
           {"C:\\\\Daten\\t jetzt speichern und jedes Fenster schließen, das C:\\\\Daten\\t zeigt"}}}},
        // A typed \n escape stays an escape; a real line break becomes a blank.
        {"hallo", "hi\\nthere", 0, 1, {{"Say \\\"hi\\\"", {"Sag \\\"hi\\nthere\\\" zur DATEI"}}}},
        {"öffnen", "auf\r\nmachen", 0, 1, {{"Open file", {"Datei auf machen"}}}},
        // A bare quote finds the escaped quote; the n of an escape is never a hit.
        {"\"", "'", 0, 1, {{"Say \\\"hi\\\"", {"Sag 'hallo' zur DATEI"}}}},
        {"n", "m", Case, 7, {{"Line\\n", {"Zeile\\n"}}, {"Open file", {"Datei öffmem"}}}},
        {"nichts", "x", 0, 0, {{"Open file", {"Datei öffnen"}}}},
    };
    for (const Case_Row &C : Cases) {
        SCOPED_TRACE(C.Find);
        QTemporaryDir Dir;
        auto List = Load_Fixture();
        QStringList Found;
        const QString Find = QString::fromUtf8(C.Find);
        uFind::Find_All_In_Translations(*List, Find, C.Options, Found);
        EXPECT_EQ(uFind::Replace_All(*List, Found, Find, QString::fromUtf8(C.Replace), C.Options), C.Changed);
        const auto Saved = Saved_And_Compiled(*List, Dir.path());
        for (auto It = C.Expected.cbegin(); It != C.Expected.cend(); ++It)
            EXPECT_EQ(Saved.value(It.key()), It.value()) << It.key().toStdString();
    }
}

TEST(Replace_In_Translations, marks_only_changed_entries_and_ignores_a_stale_index)
{
    auto List = Load_Fixture();
    EXPECT_FALSE(
        uFind::Replace_In_Entry(*List, 4, QStringLiteral("Datei"), QStringLiteral("X"), 0));  // only its msgid has it
    EXPECT_FALSE(List->Entry(4).Modified);
    EXPECT_FALSE(uFind::Replace_In_Entry(*List, 99, QStringLiteral("Datei"), QStringLiteral("X"), 0));
    EXPECT_EQ(uFind::Replace_All(*List, {QStringLiteral("99"), QStringLiteral("-1"), QStringLiteral("x")},
                                 QStringLiteral("Datei"), QStringLiteral("X"), 0),
              0);
    // Replacing a translation by nothing leaves it untranslated.
    EXPECT_TRUE(uFind::Replace_In_Entry(*List, 4, QStringLiteral("Ordner"), QString(), 0));
    EXPECT_TRUE(List->Entry(4).Modified);
    EXPECT_FALSE(List->Entry(4).Translated);
}

TEST(Find_In_Sources, matches_whole_source_texts_only)
{
    const auto List = Load_Fixture();
    struct Case_Row {
        const char *Find;
        quint8 Options;
        QList<int> Expected;
    } Cases[] = {
        {"Save", 0, {8, 9, 11, 13}},     // never "Save as" or the long one; obsolete too
        {"Save", Word, {8, 9, 11, 13}},  // whole word changes nothing
        {"Save", Case, {8, 13}},
        {"save", uFind::Untranslated_Only, {8}},  // a translated (or fuzzy) entry is skipped
        {"%d item", uFind::Untranslated_Only, {12}},
        {"%d file", uFind::Untranslated_Only, {}},  // its translation is in a plural form
        {"Say \"hi\"", Case, {5}},                  // as the grid shows it
        {"Line\\n", 0, {7}},
        {"Sav", 0, {}},
    };
    for (const Case_Row &C : Cases) {
        QStringList Found;
        uFind::Find_All_In_Sources(*List, QString::fromUtf8(C.Find), C.Options, Found);
        EXPECT_EQ(Found, Hits(C.Expected)) << C.Find;
    }
}

TEST(Store_Found_Translation, writes_one_valid_string_and_leaves_a_message_of_several_plural_forms)
{
    using uFind::TStore_Result;
    QTemporaryDir Dir;
    auto List = Load_Fixture();
    ASSERT_EQ(uFind::Store_Found_Translation(*List, 2, QStringLiteral("Kurz \"und\" gut\\")), TStore_Result::Stored);
    EXPECT_EQ(uFind::Store_Found_Translation(*List, 12, QStringLiteral("%d Stück")), TStore_Result::Plural);
    ASSERT_EQ(uFind::Store_Found_Translation(*List, 11, QStringLiteral("Sichern")), TStore_Result::Stored);
    EXPECT_EQ(uFind::Store_Found_Translation(*List, 99, QStringLiteral("x")), TStore_Result::No_Entry);

    const TPoEntry &Long = List->Entry(2);
    EXPECT_EQ(Long.Msgstr.Value, QStringLiteral("\"Kurz \\\"und\\\" gut\\\\\""));
    EXPECT_TRUE(Long.Msgstr.Lines.isEmpty());  // the continuation lines are gone
    EXPECT_TRUE(Long.Modified && Long.Translated);
    const TPoEntry &Plural = List->Entry(12);
    EXPECT_EQ(Plural.Msgstr_Forms.at(0).Value, QStringLiteral("\"\""));
    EXPECT_FALSE(Plural.Translated || Plural.Modified);
    EXPECT_TRUE(List->Entry(11).Fuzzy);  // the fuzzy mark stays

    const auto Saved = Saved_And_Compiled(*List, Dir.path());
    EXPECT_EQ(Saved.value(QStringLiteral("Save the file now and close every window that shows it")),
              QStringList{QStringLiteral("Kurz \\\"und\\\" gut\\\\")});
    EXPECT_FALSE(Saved.contains(QStringLiteral("%d item")));

    // In a catalog of one plural form the text is the whole translation.
    List->Header.Items[Hdr_NPlurals].Value = QStringLiteral("1");
    List->Entry(12).Msgstr_Forms.Edit().resize(1);
    ASSERT_EQ(uFind::Store_Found_Translation(*List, 12, QStringLiteral("%d Stück")), TStore_Result::Stored);
    EXPECT_EQ(Plural.Msgstr_Forms.at(0).Value, QStringLiteral("\"%d Stück\""));
    EXPECT_TRUE(Plural.Translated);
}

TEST(Find_Record, seek_wraps_to_the_first_hit_and_a_replaced_catalog_leaves_no_hit)
{
    const auto List = Load_Fixture();
    TFindReult R;
    R.Init();
    R.Set_Text(List.get(), QStringLiteral("datei"));
    ASSERT_EQ(R.Results, Hits({1, 2, 3, 5, 6}));
    R.Seek(4);
    EXPECT_EQ(R.Hit_Index(), 5);
    R.Seek(7);  // past the last hit: back to the first
    EXPECT_EQ(R.Hit_Index(), 1);
    R.Clear();
    EXPECT_EQ(R.Hit_Index(), 0);
    R.Set_Text(nullptr, QStringLiteral("datei"));
    EXPECT_TRUE(R.Results.isEmpty());
}
