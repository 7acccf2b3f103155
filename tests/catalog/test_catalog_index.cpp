// Catalog indexes and lookups: reference and domain indexes, the searches, line lookup, plural counts,
// and the hashed lookup that must agree with the scans.
#include "catalog/catalog_index.h"
#include "catalog/message_text.h"
#include "catalog/entry_builder.h"

#include <gtest/gtest.h>

using namespace EntryBuilder;

namespace {

// Changes a copy of the given entry and returns it, so an entry can be built and adjusted inside
// one Fill list.
TPoEntry With(TPoEntry E, std::function<void(TPoEntry &)> Change)
{
    Change(E);
    return E;
}

}  // namespace

TEST(CatalogIndex, ReferenceIndexCountsEachReferenceOfAFile)
{
    TPoList List;
    Fill(List,
         {With(Entry("a"),
               [](TPoEntry &E) {
                   E.References = {"src/a.c:1 src/a.c:5", "b.c:2"};
               }),
          With(Entry("b"), [](TPoEntry &E) { E.References = {"My File.c:3"}; }), With(Entry("c"), [](TPoEntry &E) {
              E.References = {"src/a.c:9"};
              E.Obsolete = true;
          })});
    // The header's reference would make four files. The expected size of 3 shows that entry 0 is
    // left out.
    List.Entry(0).References = {"header.c:1"};  // the header is no message
    List.Build_Reference_Index();
    ASSERT_EQ(List.References.size(), 3);
    EXPECT_EQ(List.References[0].File, QStringLiteral("src/a.c"));
    EXPECT_EQ(List.References[0].Count, 3);
    EXPECT_EQ(List.References[1].File, QStringLiteral("b.c"));
    EXPECT_EQ(List.References[2].File, QStringLiteral("My File.c"));
    // A second build must give a Count of 3 again, not 6, so the index is cleared before counting.
    List.Build_Reference_Index();  // rebuilt from scratch
    EXPECT_EQ(List.References[0].Count, 3);
}

// The quoted and unquoted "menus" merge into one domain, stored with quotes, with a Count of 2.
// Entry d has no domain and adds nothing.
TEST(CatalogIndex, DomainIndexStoresDomainsQuotedOnce)
{
    TPoList List;
    Fill(List, {With(Entry("a"), [](TPoEntry &E) { E.Extras.Edit().Domain = "\"menus\""; }),
                With(Entry("b"), [](TPoEntry &E) { E.Extras.Edit().Domain = "menus"; }),
                With(Entry("c"), [](TPoEntry &E) { E.Extras.Edit().Domain = "\"dialogs\""; }), Entry("d")});
    List.Build_Domain_Index();
    ASSERT_EQ(List.Domains.size(), 2);
    EXPECT_EQ(List.Domains[0].Domain, QStringLiteral("\"menus\""));
    EXPECT_EQ(List.Domains[0].Count, 2);
    EXPECT_EQ(List.Domains[1].Domain, QStringLiteral("\"dialogs\""));
    EXPECT_EQ(List.Domains[1].Count, 1);
}

// The search returns the first matching index: 1, not the later duplicate at 3. It clears the read
// mark only on the entry it returns.
TEST(CatalogIndex, FindMsgIdComparesTheStoredValueAndClearsItsReadMark)
{
    TPoList List;
    Fill(List, {Entry("Open"), Entry("Say \\\"hi\\\""), Entry("Open")});
    List.Entry(3).Msgid.Read_Mark = true;
    List.Entry(1).Msgid.Read_Mark = true;
    EXPECT_EQ(List.Find_MsgId(QStringLiteral("\"Open\"")), 1);
    EXPECT_FALSE(List.Entry(1).Msgid.Read_Mark);
    EXPECT_TRUE(List.Entry(3).Msgid.Read_Mark);
    EXPECT_EQ(List.Find_MsgId(QStringLiteral("\"Say \\\"hi\\\"\"")), 2);
    EXPECT_EQ(List.Find_MsgId(QStringLiteral("Open")), -1);  // without quotes it is another value
    EXPECT_EQ(List.Find_MsgId(QStringLiteral("\"\"")), -1);  // the header is not searched
}

// Going by the cases, Options 0 compares without case, 4 matches case and 8 passes over translated
// entries. Each match appends its index as a string, and the return value is the number of
// matches.
TEST(CatalogIndex, FindAllInMsgIdMatchesWholeTexts)
{
    TPoList List;
    Fill(List, {Entry("Open file"), Entry("open FILE", "ouvrir"), Entry("Open"), Entry("Open file")});
    struct TCase {
        const char *Text;
        quint8 Options;
        QStringList Expected;
    } Cases[] = {
        {"Open file", 4, {"1", "4"}},
        {"OPEN FILE", 0, {"1", "2", "4"}},
        {"OPEN FILE", 8, {"1", "4"}},  // translated entries passed over
        {"Open fi", 0, {}},            // part of a text is no match
    };
    for (const TCase &C : Cases) {
        QStringList Found;
        EXPECT_EQ(List.Find_All_In_MsgId(QString::fromUtf8(C.Text), Found, C.Options), C.Expected.size()) << C.Text;
        EXPECT_EQ(Found, C.Expected) << C.Text;
    }
}

// Found starts with "kept", and the matches are appended after it. Option 2 asks for whole words,
// so "ouvrirez" no longer matches. Entry 3 is found through its second plural form.
TEST(CatalogIndex, FindAllInMsgStrSearchesTranslationsAndPluralForms)
{
    TPoList List;
    TPoEntry Plural = Entry("file", "");
    Plural.Msgstr_Forms = {Quoted("fichier"), Quoted("Fichiers ouverts")};
    Fill(List, {Entry("a", "Ouvrir le fichier"), Entry("b", "ouvrirez"), Plural, Entry("c", "")});
    struct TCase {
        const char *Text;
        quint8 Options;
        QStringList Expected;
    } Cases[] = {
        {"ouvrir", 0, {"1", "2"}},
        {"ouvrir", 4, {"2"}},   // match case
        {"ouvrir", 2, {"1"}},   // whole word
        {"ouverts", 0, {"3"}},  // a later plural form
    };
    for (const TCase &C : Cases) {
        QStringList Found{"kept"};
        EXPECT_EQ(List.Find_All_In_MsgStr(QString::fromUtf8(C.Text), Found, C.Options), C.Expected.size()) << C.Text;
        EXPECT_EQ(Found, QStringList{"kept"} + C.Expected) << C.Text;
    }
}

// The lookup ignores case: "JOUR" finds "Bonjour". It returns the one unquoted continuation line
// that holds the text, not the joined message. When no piece holds the text, the result is a null
// QString.
TEST(CatalogIndex, FindTextInTranslationReturnsTheUnquotedPiece)
{
    TPoList List;
    TPoEntry Lines = Entry("a");
    Lines.Msgstr = Msg("\"\"", {"\"Premiere ligne \"", "\"Seconde LIGNE\""});
    TPoEntry Forms = Entry("b");
    Forms.Msgstr_Forms = {Msg("\"un mot\""), Msg("\"\"", {"\"deux mots\"", "\"trois mots\""})};
    Fill(List, {Entry("x", "Bonjour"), Lines, Forms});
    EXPECT_EQ(List.Find_Text_In_Translation(1, QStringLiteral("JOUR")), QStringLiteral("Bonjour"));
    EXPECT_EQ(List.Find_Text_In_Translation(2, QStringLiteral("ligne")), QStringLiteral("Premiere ligne "));
    EXPECT_EQ(List.Find_Text_In_Translation(2, QStringLiteral("seconde")), QStringLiteral("Seconde LIGNE"));
    // Over the plural forms the last piece holding the text wins.
    EXPECT_EQ(List.Find_Text_In_Translation(3, QStringLiteral("mot")), QStringLiteral("trois mots"));
    EXPECT_EQ(List.Find_Text_In_Translation(3, QStringLiteral("absent")), QString());
}

// Entry 1 has an empty msgstr and is passed over, so the result is entry 2's unquoted text. A
// catalog with no translation gives an empty string.
TEST(CatalogIndex, FirstTranslationSkipsEmptyOnes)
{
    TPoList List;
    Fill(List, {Entry("a"), Entry("b", "Zweite"), Entry("c", "Dritte")});
    EXPECT_EQ(List.First_Translation(), QStringLiteral("Zweite"));
    TPoList Empty;
    Fill(Empty, {Entry("a")});
    EXPECT_EQ(Empty.First_Translation(), QString());
}

TEST(CatalogIndex, EntryAtLineFindsTheEntryHoldingTheLine)
{
    TPoList List;
    Fill(List, {Entry("a"), Entry("b"), Entry("c"), Entry("d")});
    const qint64 Starts[] = {0, 5, 10, 15, 20};
    for (qint64 i = 1; i < List.Count(); ++i)
        List.Entry(i).Source_Line = Starts[i];
    const std::pair<qint64, qint64> Cases[] = {{2, 0}, {5, 1}, {12, 2}, {15, 3}, {17, 3}, {20, 4}, {21, -1}};
    for (const auto &[Line, Expected] : Cases)
        EXPECT_EQ(List.Entry_At_Line(Line), Expected) << Line;
}

// With three forms in the header, the forms list is set to three. Short grows from 2 to 3. Spare
// loses its empty fourth form. Long keeps 4 because its fourth form "d" is translated. The
// non-plural entry gets no forms.
TEST(CatalogIndex, ApplyPluralCountFollowsTheHeader)
{
    TPoList List;
    TPoEntry Short = Entry("file");
    Short.Plural = true;
    Short.Msgstr_Forms = {Quoted("a"), Quoted("b")};
    TPoEntry Long = Short;
    Long.Msgstr_Forms = {Quoted("a"), Quoted("b"), Quoted(""), Quoted("d")};
    TPoEntry Spare = Short;
    Spare.Msgstr_Forms = {Quoted("a"), Quoted("b"), Quoted("c"), Quoted("")};
    Fill(List, {Short, Long, Spare, Entry("plain")});
    List.Header.Items[Hdr_NPlurals].Value = QStringLiteral("3");
    List.Apply_Plural_Count();
    EXPECT_EQ(List.Entry(1).Msgstr_Forms.size(), 3);
    EXPECT_EQ(List.Entry(2).Msgstr_Forms.size(), 4);  // a translated form beyond the count stays
    EXPECT_EQ(List.Entry(3).Msgstr_Forms.size(), 3);
    EXPECT_TRUE(List.Entry(4).Msgstr_Forms.isEmpty());
}

// The arguments are the entry index and the form index. Removing form 1 moves "two" down to
// position 1.
TEST(CatalogIndex, DeletePluralTranslationMovesLaterFormsDown)
{
    TPoList List;
    TPoEntry E = Entry("file");
    E.Msgstr_Forms = {Quoted("zero"), Quoted("one"), Quoted("two")};
    Fill(List, {E});
    List.Delete_Plural_Translation(1, 1);
    ASSERT_EQ(List.Entry(1).Msgstr_Forms.size(), 2);
    EXPECT_EQ(List.Entry(1).Msgstr_Forms[1].Value, QStringLiteral("\"two\""));
    List.Delete_Plural_Translation(1, 5);  // no such form: nothing happens
    List.Delete_Plural_Translation(1, -1);
    EXPECT_EQ(List.Entry(1).Msgstr_Forms.size(), 2);
}

// Source's header is appended too, so the count is 2 + 3 = 5. The Index fields are copied as they
// are, not renumbered.
TEST(CatalogIndex, AppendEntriesFromKeepsEveryEntryAsItIs)
{
    TPoList Source, Target;
    Fill(Source, {Entry("a"), Entry("b")});
    Fill(Target, {Entry("x")});
    Target.Append_Entries_From(Source);
    ASSERT_EQ(Target.Count(), 5);
    EXPECT_EQ(Target.Entry(2).Index, 0);  // Source's header, its Index unchanged
    EXPECT_EQ(Target.Entry(4).Index, 2);
    EXPECT_EQ(MsgId_Text(Target.Entry(4)), QStringLiteral("b"));
}

// The answer comes from Loaded_Errors by entry Index, not from the entry's own Error record.
TEST(CatalogIndex, HasErrorAtLooksAtTheLoadedCheck)
{
    TPoList List;
    Fill(List, {Entry("a"), Entry("b")});
    TPoItemError Error;
    Error.Index = 2;
    List.Loaded_Errors.append(Error);
    EXPECT_TRUE(List.Has_Error_At(2));
    EXPECT_FALSE(List.Has_Error_At(1));
}

TEST(CatalogIndex, SelectionMarks)
{
    TPoList List;
    Fill(List, {Entry("a"), Entry("b")});
    EXPECT_FALSE(List.Has_Selected());
    List.Entry(2).Selected = true;
    EXPECT_TRUE(List.Has_Selected());
    List.Clear_Selection();
    EXPECT_FALSE(List.Has_Selected());
}

// The lookup is built from List and must give the same answers as the linear scans. The cases
// cover duplicate ids, blanks at the edges, a msgid wrapped over lines and ids that do not exist.
TEST(CatalogIndex, HashedLookupAgreesWithTheScans)
{
    TPoList List;
    TPoEntry Wrapped = Entry("");
    Wrapped.Msgid = Msg("\"\"", {"\"long text \"", "\"over lines\""});
    Fill(List, {Entry("Open", "Ouvrir"), Entry(" Open ", "Ouvrir "), Entry("Open", "Autre"), Wrapped,
                Entry("Close", ""), Entry("Close", "")});
    const TCatalog_Lookup Lookup(List);
    const QStringList Ids{"Open", " Open", "Close", "long text \r\nover lines", "long text over lines", "none"};
    const QStringList Strs{"Ouvrir", "Autre", "", "x"};
    for (const QString &Id : Ids) {
        EXPECT_EQ(Lookup.Find_MsgId_Text(Id), List.Find_MsgId_Text(Id)) << Id.toStdString();
        EXPECT_EQ(Lookup.Find_MsgId(u'"' + Id + u'"'), List.Find_MsgId(u'"' + Id + u'"')) << Id.toStdString();
        for (const QString &Str : Strs)
            EXPECT_EQ(Lookup.Find_Pair(Id, Str), List.Find_Pair(Id, Str))
                << Id.toStdString() << "/" << Str.toStdString();
    }
    // Grown copies List before the new entry is appended, so the new entry becomes visible only
    // through Add.
    TCatalog_Lookup Grown(List);
    List.Append_Raw(Entry("New", "Neu"));
    Grown.Add(List.Entry(List.Count() - 1), List.Count() - 1);
    EXPECT_EQ(Grown.Find_Pair(QStringLiteral("New"), QStringLiteral("Neu")), List.Count() - 1);
    Grown.Add(Entry("Open", "Ouvrir"), 99);  // a later copy never hides the first
    EXPECT_EQ(Grown.Find_Pair(QStringLiteral("Open"), QStringLiteral("Ouvrir")), 1);
}
