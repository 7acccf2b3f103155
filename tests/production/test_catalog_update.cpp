// The update from a reference catalog: the result built from the comparison, checked by msgfmt and
// side by side with msgmerge on the same catalogs, and the options that change it.
#include "common/test_support.h"
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "production/catalog_compare.h"
#include "production/catalog_text.h"
#include "production/catalog_update.h"

#include "foundation/termination_watch.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>

using namespace Production_Test;

namespace {

struct Update_Fixture : ::testing::Test, TCompare_Files {
    QTemporaryDir Dir;
    std::unique_ptr<TPoList> Base, Ref;

    void SetUp() override
    {
        Copy_Compare_Files(Dir);
        Base = Load(Base_Path);
        Ref = Load(Ref_Path);
        ASSERT_TRUE(Base && Ref);
        Compare_Catalogs(*Base, *Ref);
    }
    static std::unique_ptr<TPoList> Load(const QString &Path)
    {
        auto L = std::make_unique<TPoList>();
        L->FileName = Path;
        return L->Load() ? std::move(L) : nullptr;
    }
    static TPoUpdat_Option Defaults()
    {
        TPoUpdat_Option O;
        O.Obsolete_Mode = 1;
        O.Update_Translation = true;
        O.Merge_New_Translation = true;
        O.Keep_Updated = true;
        O.Mark_Fuzzy = true;
        return O;
    }
    // The result saved and read back.
    std::unique_ptr<TPoList> Update(const TPoUpdat_Option &O)
    {
        Apply_Update(*Base, *Ref, O);
        Ref->Set_FileName(Dir.filePath("de.mrg.po"));
        QString Error;
        EXPECT_TRUE(Ref->Save(nullptr, true, &Error)) << Error.toStdString();
        return Load(Ref->FileName);
    }
    static const TPoEntry *Find(const TPoList &L, const QString &Id, bool Obsolete = false)
    {
        for (qint64 i = 1; i < L.Count(); ++i)
            if (MsgId_Text(L.Entry(i)) == Id && L.Entry(i).Obsolete == Obsolete)
                return &L.Entry(i);
        return nullptr;
    }
};

}  // namespace

TEST_F(Update_Fixture, classes_and_counters_of_the_fixture)
{
    const QList<std::pair<QString, qint64>> Expected = {
        {"Open file", Merge_Identical},
        {"Save all", Merge_Case_Diff},
        {"Print the document...", Merge_Punctuation_Diff},
        {"Close the window and discard every change that was made since the last save", Merge_Identical},
        {"Export the catalog to a plain text file", Merge_Wording_Diff},
        {"Quit", Merge_Identical},
        {"One file", Merge_Identical},
        {"Show the welcome screen", Merge_New}};
    ASSERT_EQ(Ref->Count() - 1, Expected.size());
    for (qint64 i = 1; i < Ref->Count(); ++i) {
        EXPECT_EQ(MsgId_Text(Ref->Entry(i)).remove(QStringLiteral("\r\n")), Expected[i - 1].first);
        EXPECT_EQ(Ref->Entry(i).Merge->Merge_Status, Expected[i - 1].second) << i;
    }
    EXPECT_EQ(Ref->Identical_Count, 4);
    EXPECT_EQ(Ref->Case_Diff_Count, 1);
    EXPECT_EQ(Ref->Punctuation_Diff_Count, 1);
    EXPECT_EQ(Ref->Wording_Diff_Count, 1);
    EXPECT_EQ(Ref->New_Count, 1);
}

// Asked to end (SIGTERM), the comparison stops where it stands and keeps no mark: comparing a catalog
// of hundreds of thousands of messages held the end past the alarm, which cut the program's own
// shut-down short. Without the end, the same comparison is made whole again.
TEST_F(Update_Fixture, the_comparison_gives_way_to_the_programs_end_and_keeps_no_mark)
{
    {
        const TTermination_Watch Watch;
        std::raise(SIGTERM);
        EXPECT_FALSE(Compare_Catalogs(*Base, *Ref));
        for (const TPoList *List : {Base.get(), Ref.get()})
            for (qint64 i = 0; i < List->Count(); ++i) {
                EXPECT_EQ(List->Entry(i).Merge->Merge_Status, Merge_Unclassified) << i;
                EXPECT_FALSE(List->Entry(i).Merge->Mapped) << i;
            }
        EXPECT_EQ(Ref->Identical_Count + Ref->Case_Diff_Count + Ref->Punctuation_Diff_Count +
                      Ref->Wording_Diff_Count + Ref->New_Count,
                  0);
    }
    EXPECT_TRUE(Compare_Catalogs(*Base, *Ref));
    EXPECT_EQ(Ref->Identical_Count, 4);
    EXPECT_EQ(Ref->New_Count, 1);
}

TEST_F(Update_Fixture, the_result_takes_translations_header_and_unpaired_messages_and_passes_msgfmt)
{
    auto R = Update(Defaults());
    ASSERT_TRUE(R);
    const struct {
        QString Id;
        QString Str;
        bool Fuzzy;
        QStringList Previous;
    } Rows[] = {
        {"Open file", "Datei öffnen", false, {}},
        {"Save all", "Alle speichern", true, {"msgid \"Save All\""}},
        {"Print the document...", "Dokument drucken", true, {"msgid \"Print the document\""}},
        {"Export the catalog to a plain text file",
         "Katalog in eine Textdatei exportieren",
         true,
         {"msgid \"Export the catalog to a text file\""}},
        {"Quit", "Beenden", false, {}},
        {"One file", "", false, {}},
        {"Show the welcome screen", "", false, {}},
    };
    for (const auto &Row : Rows) {
        SCOPED_TRACE(Row.Id.toStdString());
        const TPoEntry *E = Find(*R, Row.Id);
        ASSERT_TRUE(E);
        if (!Row.Str.isEmpty()) {
            EXPECT_EQ(Stored_To_Display(MsgStr_Text(*E)), Row.Str);
        }
        EXPECT_EQ(E->Fuzzy, Row.Fuzzy);
        EXPECT_EQ(QStringList(E->Extras->Previous), Row.Previous);
    }
    // The plural keeps its forms; the base comment comes once although it arrives twice.
    EXPECT_EQ(Plural_Text(*Find(*R, "One file"), 1), "%d Dateien");
    EXPECT_EQ(Find(*R, "Open file")->Comments, QStringList{"Checked by Jan."});
    // Unpaired base messages become obsolete; those that were obsolete already stay so.
    EXPECT_TRUE(Find(*R, "Obsolete feature removed", true));
    EXPECT_TRUE(Find(*R, "Never translated here", true));
    ASSERT_TRUE(Find(*R, "Ancient text", true));
    EXPECT_EQ(MsgStr_Text(*Find(*R, "Ancient text", true)), "Alter Text");
    // The header is the base's, never the template's placeholders.
    EXPECT_EQ(R->Header.Items[Hdr_Project_Id_Version].Value, "sample 1.0");
    EXPECT_EQ(R->Header.Items[Hdr_Language].Value, "de");
    EXPECT_EQ(R->Header.Items[Hdr_Plural_Forms].Value, "nplurals=2; plural=(n != 1);");

    QString Out;
    // Checked whenever msgfmt is there, and always when the run installs it.
    if (Have_Tool("msgfmt") || TestSupport::Tools_Required()) {
        EXPECT_EQ(Run_Tool("msgfmt", {"-c", "-o", "/dev/null", R->FileName}, &Out), 0) << Out.toStdString();
    }
    EXPECT_EQ(TestSupport::Read_Bytes(Base_Path), Base_Bytes);
    EXPECT_EQ(TestSupport::Read_Bytes(Ref_Path), Ref_Bytes);
}

TEST_F(Update_Fixture, agrees_with_msgmerge_where_both_decide_alike)
{
    TARNELO_NEED_TOOL("msgmerge");
    const QString Theirs_Path = Dir.filePath("msgmerge.po");
    QString Out;
    ASSERT_EQ(Run_Tool("msgmerge", {"-q", "--previous", "-o", Theirs_Path, Base_Path, Ref_Path}, &Out), 0)
        << Out.toStdString();
    auto Theirs = Load(Theirs_Path);
    auto Ours = Update(Defaults());
    ASSERT_TRUE(Theirs && Ours);
    // Exact pairs keep their translation, case and punctuation pairs become fuzzy, new messages
    // stay untranslated, unpaired translated messages become obsolete.
    const struct {
        QString Id;
        bool Obsolete;
        bool Translated;
        bool Fuzzy;
    } Agreed[] = {
        {"Open file", false, true, false},
        {"Save all", false, true, true},
        {"Print the document...", false, true, true},
        {"Export the catalog to a plain text file", false, true, true},
        {"Quit", false, true, false},
        {"One file", false, true, false},
        {"Show the welcome screen", false, false, false},
        {"Obsolete feature removed", true, true, false},
    };
    for (const auto &A : Agreed) {
        SCOPED_TRACE(A.Id.toStdString());
        for (const TPoList *L : {Theirs.get(), Ours.get()}) {
            const TPoEntry *E = Find(*L, A.Id, A.Obsolete);
            ASSERT_TRUE(E) << (L == Theirs.get() ? "msgmerge" : "ours");
            EXPECT_EQ(Is_Translated(*E), A.Translated);
            EXPECT_EQ(E->Fuzzy, A.Fuzzy);
            if (A.Translated && !A.Obsolete) {
                EXPECT_EQ(MsgStr_Text(*E), MsgStr_Text(*Find(*Theirs, A.Id, A.Obsolete)));
            }
        }
    }
}

TEST_F(Update_Fixture, options_decide_translations_comments_and_unpaired_messages)
{
    // The reference has translations of its own that differ from the base.
    Ref->Entry(1).Msgstr.Value = QStringLiteral("\"Datei aufmachen\"");
    Ref->Entry(1).Translated = true;
    Ref->Entry(2).Msgstr.Value = QStringLiteral("\"Alles sichern\"");
    Ref->Entry(2).Translated = true;
    Ref->Entry(8).Msgstr.Value = QStringLiteral("\"Willkommen\"");
    Ref->Entry(8).Translated = true;

    SCOPED_TRACE("keep the reference's translation, the other one into the comments");
    {
        TPoUpdat_Option O = Defaults();
        O.Add_To_Comment = true;
        O.Obsolete_Mode = 0;
        auto R = Update(O);
        const TPoEntry *E = Find(*R, "Open file");
        EXPECT_EQ(MsgStr_Text(*E), "Datei aufmachen");
        EXPECT_TRUE(E->Comments.contains("\"Datei öffnen\""));
        EXPECT_TRUE(E->Fuzzy);
        // Mode 0: unpaired messages stay live, after the reference's messages.
        EXPECT_TRUE(Find(*R, "Obsolete feature removed", false));
        EXPECT_TRUE(Find(*R, "Never translated here", false));
        // A message the base had made obsolete is not brought back to life.
        EXPECT_TRUE(Find(*R, "Ancient text", true));
        EXPECT_FALSE(Find(*R, "Ancient text", false));
    }
}

TEST_F(Update_Fixture, base_translation_wins_when_asked_and_remove_drops_unpaired)
{
    Ref->Entry(1).Msgstr.Value = QStringLiteral("\"Datei aufmachen\"");
    Ref->Entry(1).Translated = true;
    TPoUpdat_Option O = Defaults();
    O.Keep_Updated = false;
    O.Add_To_Comment = true;
    O.Mark_Fuzzy = false;
    O.Obsolete_Mode = 2;
    auto R = Update(O);
    const TPoEntry *E = Find(*R, "Open file");
    EXPECT_EQ(MsgStr_Text(*E), "Datei öffnen");
    EXPECT_TRUE(E->Comments.contains("Datei aufmachen"));
    EXPECT_FALSE(E->Fuzzy);
    EXPECT_FALSE(Find(*R, "Obsolete feature removed", true));
    EXPECT_FALSE(Find(*R, "Never translated here", true));
    EXPECT_FALSE(Find(*R, "Ancient text", true));
}

TEST_F(Update_Fixture, without_update_translation_only_base_translations_count)
{
    Ref->Entry(8).Msgstr.Value = QStringLiteral("\"Willkommen\"");
    Ref->Entry(8).Translated = true;
    TPoUpdat_Option O = Defaults();
    O.Update_Translation = false;
    auto R = Update(O);
    EXPECT_FALSE(Is_Translated(*Find(*R, "Show the welcome screen")));
    EXPECT_FALSE(Find(*R, "Open file")->Fuzzy);
    EXPECT_TRUE(Find(*R, "Save all")->Fuzzy);
    EXPECT_EQ(MsgStr_Text(*Find(*R, "Save all")), "Alle speichern");
}

namespace {

// What a translator finds in an updated catalog, in file order: each message with its context,
// whether it is obsolete or fuzzy, and its translation.
QStringList Outcome(const TPoList &L)
{
    QStringList Lines;
    for (qint64 i = 1; i < L.Count(); ++i) {
        const TPoEntry &E = L.Entry(i);
        QString Line = E.Obsolete ? QStringLiteral("obsolete ") : E.Fuzzy ? QStringLiteral("fuzzy ") : QString();
        if (!MsgCtxt_Text(E).isEmpty())
            Line += MsgCtxt_Text(E) + u'|';
        Line += MsgId_Text(E) + QStringLiteral(" = ");
        QStringList Forms;
        for (qint64 k = 0; k < E.Msgstr_Forms.size(); ++k)
            Forms += Plural_Text(E, k);
        Line += Forms.isEmpty() ? MsgStr_Text(E) : Forms.join(QStringLiteral(" | "));
        Lines += Line;
    }
    return Lines;
}

}  // namespace

// Exact translations and the base's obsolete messages come out as msgmerge gives them: an exact
// match later in the template keeps its translation although an earlier message differs from it
// only in case, and obsolete messages survive or come back to life. A plural message is known by its
// context and msgid: one whose msgid_plural changed is one live message, its translation (when it
// has one) fuzzy under the previous strings, never also an obsolete twin that msgfmt refuses.
TEST(Catalog_Update, exact_translations_and_obsolete_messages_agree_with_msgmerge)
{
    TARNELO_NEED_TOOL("msgmerge");
    QTemporaryDir Dir;
    const QString Base_Path = Dir.filePath("de.po"), Ref_Path = Dir.filePath("sample.pot");
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path("catalog_update/base.po"), Base_Path));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path("catalog_update/template.pot"), Ref_Path));
    const QString Theirs_Path = Dir.filePath("msgmerge.po");
    QString Out;
    ASSERT_EQ(Run_Tool("msgmerge", {"-q", "--previous", "-o", Theirs_Path, Base_Path, Ref_Path}, &Out), 0)
        << Out.toStdString();
    auto Theirs = Update_Fixture::Load(Theirs_Path);
    auto Base = Update_Fixture::Load(Base_Path);
    auto Ours = Update_Fixture::Load(Ref_Path);
    ASSERT_TRUE(Theirs && Base && Ours);
    Compare_Catalogs(*Base, *Ours);
    Apply_Update(*Base, *Ours, Update_Fixture::Defaults());
    Ours->Set_FileName(Dir.filePath("de.mrg.po"));
    ASSERT_TRUE(Ours->Save(nullptr, true));
    auto Read_Back = Update_Fixture::Load(Ours->FileName);
    ASSERT_TRUE(Read_Back);

    const QStringList Expected = {
        "fuzzy done! = erledigt.",
        "Done! = Fertig!",
        "Open file = Datei öffnen",
        "menu|Quit = Beenden",
        "One file = Eine Datei | %d Dateien",
        "Revived text = Wiederbelebt",
        "Show the welcome screen = ",
        "%d line =  | ",
        "fuzzy %d row = %d Zeile | %d Zeilen",
        "obsolete Close = Schließen",
        "obsolete Ancient text = Alter Text",
    };
    EXPECT_EQ(Outcome(*Theirs).join(u'\n').toStdString(), Outcome(*Read_Back).join(u'\n').toStdString());
    EXPECT_EQ(Outcome(*Read_Back).join(u'\n').toStdString(), Expected.join(u'\n').toStdString());
    EXPECT_EQ(QStringList(Read_Back->Entry(1).Extras->Previous), QStringList{"msgid \"done.\""});
    const TPoEntry *Row = Update_Fixture::Find(*Read_Back, "%d row");
    ASSERT_TRUE(Row);
    EXPECT_EQ(QStringList(Row->Extras->Previous), (QStringList{"msgid \"%d row\"", "msgid_plural \"%d rows\""}));
    // Nothing to review in a message without a translation: no previous strings, no fuzzy mark.
    EXPECT_EQ(Update_Fixture::Find(*Read_Back, "%d line")->Comments, QStringList{"Left for later."});
    EXPECT_TRUE(Update_Fixture::Find(*Read_Back, "%d line")->Extras->Previous.isEmpty());
    EXPECT_FALSE(TestSupport::Read_Bytes(Read_Back->FileName).contains("#, fuzzy\nmsgid \"%d line\""));
    // Checked whenever msgfmt is there, and always when the run installs it.
    if (Have_Tool("msgfmt") || TestSupport::Tools_Required()) {
        EXPECT_EQ(Run_Tool("msgfmt", {"-c", "-o", "/dev/null", Read_Back->FileName}, &Out), 0) << Out.toStdString();
    }
}

TEST(Catalog_Update, plural_and_singular_pairs_keep_a_valid_shape)
{
    QTemporaryDir Dir;
    auto Base = Catalog_From(
        Dir, "b.po",
        Po(QStringLiteral("msgid \"a file was saved now\"\nmsgstr \"eine Datei gespeichert\"\n\n"
                          "msgid \"one line was read\"\nmsgid_plural \"%d line was read\"\nmsgstr[0] \"eine Zeile\"\n"
                          "msgstr[1] \"%d Zeilen\"\n")));
    auto Ref = Catalog_From(
        Dir, "r.po",
        Po(QStringLiteral(
            "msgid \"a file was saved now\"\nmsgid_plural \"%d file was saved now\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n\n"
            "msgid \"one line was read today\"\nmsgstr \"\"\n")));
    ASSERT_TRUE(Base && Ref);
    Compare_Catalogs(*Base, *Ref);
    ASSERT_TRUE(Ref->Entry(1).Merge->Mapped);
    ASSERT_TRUE(Ref->Entry(2).Merge->Mapped);
    TPoUpdat_Option O;
    O.Update_Translation = true;
    O.Obsolete_Mode = 2;
    Apply_Update(*Base, *Ref, O);
    EXPECT_EQ(Plural_Text(Ref->Entry(1), 0), "eine Datei gespeichert");
    EXPECT_EQ(Ref->Entry(1).Msgstr_Forms.size(), 2);
    EXPECT_EQ(MsgStr_Text(Ref->Entry(2)), "eine Zeile");
    EXPECT_TRUE(Ref->Entry(2).Msgstr_Forms.isEmpty());
    Ref->Set_FileName(Dir.filePath("out.po"));
    ASSERT_TRUE(Ref->Save(nullptr, true));
    QString Out;
    // Checked whenever msgfmt is there, and always when the run installs it.
    if (Have_Tool("msgfmt") || TestSupport::Tools_Required()) {
        EXPECT_EQ(Run_Tool("msgfmt", {"-c", "-o", "/dev/null", Ref->FileName}, &Out), 0) << Out.toStdString();
    }
}

TEST(Catalog_Update, result_names_stay_in_the_base_folder)
{
    const struct {
        QString Base, Typed, Proposed, Path;
    } Cases[] = {
        {"/l10n/de.po", "de.mrg.po", "de.mrg.po", "/l10n/de.mrg.po"},
        {"/l10n/de.po", "/other/x.po", "de.mrg.po", "/l10n/x.po"},
        {"/l10n/de.po", "..\\..\\x", "de.mrg.po", "/l10n/x"},
        {"/l10n/de", "", "de.mrg", ""},
        {"/l10n/app.de.po", "  ", "app.de.mrg.po", ""},
    };
    for (const auto &C : Cases) {
        EXPECT_EQ(Merge_Result_Name(C.Base), C.Proposed) << C.Base.toStdString();
        EXPECT_EQ(Merge_Result_Path(C.Base, C.Typed), C.Path) << C.Typed.toStdString();
    }
}

// A reference that is a translated catalog of another plural count than the base's (or a base that
// names none): every sure plural translation of the result has as many forms as the result's
// header names, one that had to change goes in fuzzy with the forms it lacks empty, a plural
// translation differing from the base's in any form counts as different, and msgfmt -c accepts
// the result.
TEST(Catalog_Update, plural_translations_fit_the_plural_count_of_the_result)
{
    const QString Polish = QStringLiteral(
        "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Plural-Forms: nplurals=3; "
        "plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\\n\"\n\n");
    const QString No_Plurals =
        QStringLiteral("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");
    const QString Files_3 = QStringLiteral("msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"%d plik\"\n"
                                           "msgstr[1] \"%d pliki\"\nmsgstr[2] \"%d plików\"\n\n");
    const struct {
        const char *Name;
        QString Base, Reference;
        QStringList Expected;  // "msgid=form|form", " (fuzzy)" when unsure
        qint64 NPlurals;
    } Cases[] = {
        {"a differing translation of two forms", Polish + Files_3,
         Po("msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"%d Datei\"\nmsgstr[1] \"%d Dateien\"\n"),
         {"%d file=%d Datei|%d Dateien| (fuzzy)"}, 3},
        {"two forms of which the first is the base's", Polish + Files_3,
         Po("msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"%d plik\"\nmsgstr[1] \"%d pliki\"\n"),
         {"%d file=%d plik|%d pliki| (fuzzy)"}, 3},
        {"a new message of two forms", Polish + Files_3,
         Po("msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n\n"
            "msgid \"%d dir\"\nmsgid_plural \"%d dirs\"\nmsgstr[0] \"%d Ordner\"\nmsgstr[1] \"%d Ordner\"\n"),
         {"%d file=%d plik|%d pliki|%d plików", "%d dir=%d Ordner|%d Ordner| (fuzzy)"}, 3},
        {"a new untranslated message of a template's two forms", Polish + Files_3,
         Po("msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n\n"
            "msgid \"%d dir\"\nmsgid_plural \"%d dirs\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n"),
         {"%d file=%d plik|%d pliki|%d plików", "%d dir=||"}, 3},
        {"a base that names no plural forms takes the reference's", No_Plurals + "msgid \"A\"\nmsgstr \"a\"\n",
         Po("msgid \"A\"\nmsgstr \"\"\n\nmsgid \"%d x\"\nmsgid_plural \"%d xs\"\nmsgstr[0] \"x\"\nmsgstr[1] \"xs\"\n"),
         {"A=a", "%d x=x|xs"}, 2},
        {"so does one that holds a template's placeholder",
         QStringLiteral("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                        "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n\nmsgid \"A\"\nmsgstr \"a\"\n"),
         Po("msgid \"A\"\nmsgstr \"\"\n\nmsgid \"%d x\"\nmsgid_plural \"%d xs\"\nmsgstr[0] \"x\"\nmsgstr[1] \"xs\"\n"),
         {"A=a", "%d x=x|xs"}, 2},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        QTemporaryDir Dir;
        auto Base = Catalog_From(Dir, "pl.po", C.Base);
        auto Ref = Catalog_From(Dir, "de.po", C.Reference);
        ASSERT_TRUE(Base && Ref);
        Compare_Catalogs(*Base, *Ref);
        Apply_Update(*Base, *Ref, Update_Fixture::Defaults());
        Ref->Set_FileName(Dir.filePath("pl.mrg.po"));
        ASSERT_TRUE(Ref->Save(nullptr, true));
        auto Read_Back = Update_Fixture::Load(Ref->FileName);
        ASSERT_TRUE(Read_Back);
        EXPECT_EQ(Header_NPlurals(*Read_Back), C.NPlurals);
        if (C.NPlurals == 2) {
            EXPECT_EQ(Read_Back->Header.Items[Hdr_Plural_Forms].Value.toStdString(), "nplurals=2; plural=(n != 1);");
        }
        QStringList Got;
        for (qint64 i = 1; i < Read_Back->Count(); ++i) {
            const TPoEntry &E = Read_Back->Entry(i);
            QStringList Forms;
            for (qint64 n = 0; n < E.Msgstr_Forms.size(); ++n)
                Forms += Plural_Text(E, n);
            Got += MsgId_Text(E) + u'=' + (Forms.isEmpty() ? MsgStr_Text(E) : Forms.join(u'|')) +
                   (E.Fuzzy ? QStringLiteral(" (fuzzy)") : QString());
        }
        EXPECT_EQ(Got.join(u'\n').toStdString(), C.Expected.join(u'\n').toStdString());
        QString Out;
        if (Have_Tool("msgfmt") || TestSupport::Tools_Required()) {
            EXPECT_EQ(Run_Tool("msgfmt", {"-c", "-o", "/dev/null", Ref->FileName}, &Out), 0) << Out.toStdString();
        }
    }
}

// A reference that is a translated catalog with obsolete messages: a base message without a
// partner whose key one of them holds is carried over in its place, never dropped for it (its
// translation was lost) and never written beside it (msgfmt refuses a key written twice, obsolete
// or not); only an untranslated base message gives way to a translated obsolete one.
TEST(Catalog_Update, an_obsolete_message_of_the_reference_gives_way_to_the_base_message_of_its_key)
{
    const struct {
        const char *Name;
        QString Base_Close;
        quint8 Mode;
        QStringList Expected;  // "msgid=msgstr", obsolete ones marked "~"
    } Cases[] = {
        {"made obsolete", "Schließen", 1, {"Open=Auf", "~Close=Schließen"}},
        {"kept live", "Schließen", 0, {"Open=Auf", "Close=Schließen"}},
        {"untranslated in the base", "", 1, {"Open=Auf", "~Close=Zu"}},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        QTemporaryDir Dir;
        auto Base = Catalog_From(Dir, "de.po",
                                 Po("msgid \"Close\"\nmsgstr \"" + C.Base_Close + "\"\n\nmsgid \"Open\"\nmsgstr \"Auf\"\n"));
        auto Ref = Catalog_From(Dir, "new.po",
                                Po("msgid \"Open\"\nmsgstr \"\"\n\n#~ msgid \"Close\"\n#~ msgstr \"Zu\"\n"));
        ASSERT_TRUE(Base && Ref);
        Compare_Catalogs(*Base, *Ref);
        TPoUpdat_Option O = Update_Fixture::Defaults();
        O.Obsolete_Mode = C.Mode;
        Apply_Update(*Base, *Ref, O);
        Ref->Set_FileName(Dir.filePath("de.mrg.po"));
        ASSERT_TRUE(Ref->Save(nullptr, true));
        auto Read_Back = Update_Fixture::Load(Ref->FileName);
        ASSERT_TRUE(Read_Back);
        QStringList Got;
        for (qint64 i = 1; i < Read_Back->Count(); ++i) {
            const TPoEntry &E = Read_Back->Entry(i);
            Got += (E.Obsolete ? QStringLiteral("~") : QString()) + MsgId_Text(E) + u'=' + MsgStr_Text(E);
        }
        EXPECT_EQ(Got.join(u'\n').toStdString(), C.Expected.join(u'\n').toStdString());
        QString Out;
        if (Have_Tool("msgfmt") || TestSupport::Tools_Required()) {
            EXPECT_EQ(Run_Tool("msgfmt", {"-c", "-o", "/dev/null", Ref->FileName}, &Out), 0) << Out.toStdString();
        }
    }
}

// A fuzzy translation that the update takes over as it stands keeps the previous strings that tell
// the reviewer what it was made for, as msgmerge --previous keeps them; with or without Update
// translation.
TEST(Catalog_Update, a_fuzzy_translation_taken_over_keeps_its_previous_strings)
{
    for (const bool Update_Translation : {true, false}) {
        SCOPED_TRACE(Update_Translation);
        QTemporaryDir Dir;
        auto Base = Catalog_From(Dir, "de.po",
                                 Po("#, fuzzy, c-format\n#| msgid \"Clos %d\"\nmsgid \"Close %d\"\nmsgstr \"Zu %d\"\n"));
        auto Ref = Catalog_From(Dir, "new.pot", Po("#, c-format\nmsgid \"Close %d\"\nmsgstr \"\"\n"));
        ASSERT_TRUE(Base && Ref);
        Compare_Catalogs(*Base, *Ref);
        TPoUpdat_Option O = Update_Fixture::Defaults();
        O.Update_Translation = Update_Translation;
        Apply_Update(*Base, *Ref, O);
        ASSERT_EQ(Ref->Count(), 2);
        const TPoEntry &E = Ref->Entry(1);
        EXPECT_EQ(MsgStr_Text(E), "Zu %d");
        EXPECT_TRUE(E.Fuzzy);
        EXPECT_EQ(QStringList(E.Extras->Previous), QStringList{"msgid \"Clos %d\""});
    }
}

// The lines that close the base file (a note, a commented-out message after its last message) close
// the result, in every obsolete mode and whether or not the base's last message is carried over; the
// reference's closing lines were its own file's and stay out.
TEST(Catalog_Update, the_result_ends_with_the_base_catalogs_closing_lines)
{
    for (const quint8 Mode : {0, 1, 2}) {
        SCOPED_TRACE(Mode);
        QTemporaryDir Dir;
        auto Base = Catalog_From(Dir, "de.po",
                                 Po("msgid \"Open\"\nmsgstr \"Auf\"\n\nmsgid \"Gone\"\nmsgstr \"Weg\"\n\n"
                                    "# Base note.\n# msgid \"Older\"\n# msgstr \"Alt\"\n"));
        auto Ref = Catalog_From(Dir, "new.pot", Po("msgid \"Open\"\nmsgstr \"\"\n\n# Reference note.\n"));
        ASSERT_TRUE(Base && Ref);
        Compare_Catalogs(*Base, *Ref);
        TPoUpdat_Option O = Update_Fixture::Defaults();
        O.Obsolete_Mode = Mode;
        Apply_Update(*Base, *Ref, O);
        Ref->Set_FileName(Dir.filePath("de.mrg.po"));
        ASSERT_TRUE(Ref->Save(nullptr, true));
        const QByteArray Saved = TestSupport::Read_Bytes(Ref->FileName);
        EXPECT_TRUE(Saved.endsWith("\n\n# Base note.\n# msgid \"Older\"\n# msgstr \"Alt\"\n")) << Saved.toStdString();
        EXPECT_FALSE(Saved.contains("Reference note")) << Saved.toStdString();
        EXPECT_EQ(Saved.contains("Weg"), Mode != 2);
        QString Out;
        if (Have_Tool("msgfmt") || TestSupport::Tools_Required()) {
            EXPECT_EQ(Run_Tool("msgfmt", {"-c", "-o", "/dev/null", Ref->FileName}, &Out), 0) << Out.toStdString();
        }
    }
}
