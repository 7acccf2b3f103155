// Entry operations: review marks against flags, translation copies and replacements, plural-form
// counts, bulk removals and lookups.
#include "catalog/entry_operations.h"

#include "catalog/message_text.h"
#include "entry_builder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace EntryBuilder;

namespace {

// Each of the three marks must equal the presence of its flag, matched with exact case, so a
// "Fuzzy" flag does not count; a fuzzy entry must also have "fuzzy" as its first flag.
void Expect_Review_Marks_Agree(const TPoEntry &E)
{
    EXPECT_EQ(E.Fuzzy, E.Flags.contains("fuzzy")) << E.Flags.join(',').toStdString();
    EXPECT_EQ(E.Approved, E.Flags.contains("approved")) << E.Flags.join(',').toStdString();
    EXPECT_EQ(E.Rejected, E.Flags.contains("rejected")) << E.Flags.join(',').toStdString();
    if (!E.Flags.isEmpty() && E.Fuzzy) {
        EXPECT_EQ(E.Flags.first(), "fuzzy");
    }
}

// Returns the msgid texts in list order and checks on the way that each entry's Index equals its
// position, so an operation that drops entries without renumbering the rest fails here.
QStringList Msgids(const TPoList &List)
{
    QStringList Ids;
    for (qint64 i = 0; i < List.Count(); ++i) {
        EXPECT_EQ(List.Entry(i).Index, i) << "entry " << i << " not renumbered";
        Ids += Message_Text(List.Entry(i).Msgid);
    }
    return Ids;
}

TEST(EntryOperations, ReviewFlagsKeepTheirPlaces)
{
    TPoEntry E = Entry("a", "b", {"c-format", "no-wrap"});
    // Setting fuzzy puts the flag in front of the existing ones, while approval below is appended
    // at the end.
    Set_Fuzzy(E, true);
    EXPECT_EQ(E.Flags, QStringList({"fuzzy", "c-format", "no-wrap"}));
    Set_Approved(E, true);
    EXPECT_EQ(E.Flags, QStringList({"fuzzy", "c-format", "no-wrap", "approved"}));
    // An exact duplicate is not added again, but "Fuzzy" is, since flags are compared with case,
    // and it sets no mark.
    Add_Flag(E, "c-format");
    Add_Flag(E, "Fuzzy");
    EXPECT_EQ(E.Flags, QStringList({"fuzzy", "c-format", "no-wrap", "approved", "Fuzzy"}));
    // Clearing fuzzy removes only the lower-case flag, and rejecting leaves "approved" in place,
    // so both marks stand at once.
    Set_Fuzzy(E, false);
    Set_Rejected(E, true);
    EXPECT_EQ(E.Flags, QStringList({"c-format", "no-wrap", "approved", "Fuzzy", "rejected"}));
    Expect_Review_Marks_Agree(E);

    // Refresh_Review_Flags derives the marks from the flags alone, whatever their order.
    E.Flags = {"rejected", "fuzzy"};
    Refresh_Review_Flags(E);
    EXPECT_TRUE(E.Fuzzy && E.Rejected && !E.Approved);
}

TEST(EntryOperations, IsTranslated)
{
    // Stored values keep their quotes; a message counts as translated when anything besides the
    // two empty quotes is stored, even one blank or an empty continuation line, and for a plural
    // only form 0 decides, so form 1 filled alone gives false.
    const struct {
        const char *Name;
        TPoMessage Msgstr;
        QList<TPoMessage> Forms;
        bool Translated;
    } Cases[] = {
        {"empty quoted string", Msg(R"("")"), {}, false},
        {"one blank", Msg(R"(" ")"), {}, true},
        {"empty value with an empty line", Msg(R"("")", {R"("")"}), {}, true},
        {"text", Quoted("x"), {}, true},
        {"plural form 0 filled", Msg(""), {Quoted("x"), Quoted("")}, true},
        {"plural form 0 with lines", Msg(""), {Msg(R"("")", {R"("y")"})}, true},
        {"only form 1 filled", Msg(""), {Quoted(""), Quoted("x")}, false},
    };
    for (const auto &C : Cases) {
        TPoEntry E = Entry("id");
        E.Msgstr = C.Msgstr;
        E.Msgstr_Forms = C.Forms;
        EXPECT_EQ(Is_Translated(E), C.Translated) << C.Name;
    }
}

// Every operation of this unit leaves the fuzzy mark and the "fuzzy" flag in agreement.
TEST(EntryOperations, FuzzyMarkAndFlagsAgreeAfterEveryOperation)
{
    const QStringList Two_Flags = {"fuzzy", "c-format"};
    // Each operation runs on a fresh list built inside the loop, so none sees another's result;
    // entry 0 is the header and the given entries sit at 1 to 4.
    const std::pair<const char *, std::function<void(TPoList &)>> Operations[] = {
        {"Clear_Fuzzy_All", [](TPoList &L) { L.Clear_Fuzzy_All(); }},
        {"Delete_Fuzzy_Translations", [](TPoList &L) { L.Delete_Fuzzy_Translations(); }},
        {"Set_Approved_All", [](TPoList &L) { L.Set_Approved_All(true); }},
        {"Reset_Approval", [](TPoList &L) { L.Reset_Approval(); }},
        {"Copy_Source_To_Translation_All", [](TPoList &L) { L.Copy_Source_To_Translation_All(false, true); }},
        {"Copy_Source_To_Translation", [](TPoList &L) { L.Copy_Source_To_Translation(2); }},
        {"Copy_Translation", [](TPoList &L) { L.Copy_Translation(L.Entry(1), L.Entry(3)); }},
        {"Copy_Translation from not fuzzy", [](TPoList &L) { L.Copy_Translation(L.Entry(3), L.Entry(1)); }},
        {"Copy_Source_Parts", [](TPoList &L) { L.Copy_Source_Parts(L.Entry(2), L.Entry(3)); }},
        {"Clear_Translation", [](TPoList &L) { Clear_Translation(L.Entry(1)); }},
        {"Replace_In_Translation", [](TPoList &L) { Replace_In_Translation(L.Entry(1), "o", "0", 0); }},
        {"Move_Obsolete_To_End", [](TPoList &L) { L.Move_Obsolete_To_End(); }},
    };
    for (const auto &[Name, Operation] : Operations) {
        SCOPED_TRACE(Name);
        TPoList List;
        // The list holds a fuzzy entry, an untranslated one flagged both fuzzy and approved, an
        // obsolete fuzzy one and a rejected one, so each operation meets every mark.
        TPoEntry Obsolete = Entry("old", "alt", {"fuzzy"});
        Obsolete.Obsolete = true;
        Fill(List, {Entry("one", "un", Two_Flags), Entry("two", "", {"fuzzy", "approved"}), Obsolete,
                    Entry("three", "trois", {"no-wrap", "rejected"})});
        Operation(List);
        for (qint64 i = 0; i < List.Count(); ++i)
            Expect_Review_Marks_Agree(List.Entry(i));
    }
}

TEST(EntryOperations, ClearFuzzyAllReachesTheHeaderButNotObsoleteEntries)
{
    TPoList List;
    TPoEntry Obsolete = Entry("old", "alt", {"fuzzy"});
    Obsolete.Obsolete = true;
    Fill(List, {Entry("a", "b", {"fuzzy"}), Obsolete});
    // Entry 0 is the header; it is made fuzzy to show the call reaches it, while the obsolete
    // entry at 2 keeps its mark and is not counted as modified.
    Set_Fuzzy(List.Entry(0), true);
    List.Clear_Fuzzy_All();
    EXPECT_FALSE(List.Entry(0).Fuzzy);
    EXPECT_FALSE(List.Entry(1).Fuzzy);
    EXPECT_TRUE(List.Entry(1).Modified);
    EXPECT_TRUE(List.Entry(2).Fuzzy);
    EXPECT_FALSE(List.Entry(2).Modified);
}

TEST(EntryOperations, DeleteFuzzyTranslationsEmptiesFormsToo)
{
    TPoList List;
    TPoEntry Plural = Entry("file", "", {"fuzzy"});
    Plural.Msgstr_Forms = {Quoted("f1"), Quoted("f2")};
    Fill(List, {Plural, Entry("x", "y")});
    // The fuzzy plural at index 1 keeps both forms, each emptied to the quoted empty string, while
    // the entry at 2, not fuzzy, keeps its translation.
    List.Delete_Fuzzy_Translations();
    const TPoEntry &E = List.Entry(1);
    EXPECT_EQ(E.Msgstr_Forms.size(), 2);
    EXPECT_EQ(E.Msgstr_Forms[1].Value, R"("")");
    EXPECT_FALSE(E.Translated || E.Fuzzy);
    EXPECT_EQ(MsgStr_Text(List.Entry(2)), "y");
}

TEST(EntryOperations, ApprovalSkipsFuzzyRejectedAndUntranslated)
{
    TPoList List;
    Fill(List, {Entry("a", "1"), Entry("b", "2", {"fuzzy"}), Entry("c", "3", {"rejected"}), Entry("d", "")});
    // Only the translated, unmarked entry is approved, and its flags become exactly "approved";
    // the fuzzy, rejected and empty ones stay unapproved.
    List.Set_Approved_All(true);
    EXPECT_EQ(List.Entry(1).Flags, QStringList({"approved"}));
    EXPECT_FALSE(List.Entry(2).Approved || List.Entry(3).Approved || List.Entry(4).Approved);
    // Reset_Approval clears rejection as well as approval, as the loop from 1, past the header,
    // checks.
    List.Reset_Approval();
    for (qint64 i = 1; i < List.Count(); ++i)
        EXPECT_FALSE(List.Entry(i).Approved || List.Entry(i).Rejected);
}

struct Replace_Case {
    const char *Name;
    QString Stored;  // msgstr as stored, unquoted
    QString Find, Replace;
    // A bit set read from the cases: 0 finds the text in any case and anywhere, 4 matches case, 2
    // matches only whole words.
    quint8 Options;
    QString Expected;  // stored, unquoted
};

TEST(EntryOperations, ReplaceInTranslationKeepsStoredStringsValid)
{
    // Replacement works on the stored, escaped text but matches what it stands for: a quote in
    // Find matches its escape, a quote or backslash in the replacement is escaped when written,
    // and an escape such as \n matches only whole and only when its backslash is not itself
    // escaped; "/" replaced by a backslash turns a/b into a\\b.
    const Replace_Case Cases[] = {
        {"two letters by one, twice", "abXab", "ab", "y", 0, "yXy"},
        {"one letter by two, twice", "a-a", "a", "bb", 0, "bb-bb"},
        {"case ignored without option", "Cat cat", "cat", "dog", 0, "dog dog"},
        {"match case", "Cat cat", "cat", "dog", 4, "Cat dog"},
        {"whole word", "cat concat", "cat", "dog", 2, "dog concat"},
        {"quote in the replacement is escaped", "say hi", "hi", R"("hi")", 0, R"(say \"hi\")"},
        {"backslash in the replacement is doubled", "a/b", "/", R"(\)", 0, R"(a\\b)"},
        {"quote found as its escape", R"(\"x\")", R"(")", "'", 0, "'x'"},
        {"letter of an escape is not matched", R"(a\nb\tn)", "n", "N", 0, R"(a\nb\tN)"},
        {"escape after an escaped backslash is not matched", R"(x\\ny)", R"(\n)", " ", 0, R"(x\\ny)"},
        {"newline escape found whole", R"(a\nb)", R"(\n)", " ", 0, "a b"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPoEntry E = Entry("id", C.Stored);
        Replace_In_Translation(E, C.Find, C.Replace, C.Options);
        EXPECT_EQ(E.Msgstr.Value, '"' + C.Expected + '"');
    }

    TPoEntry Multi = Entry("id");
    Multi.Msgstr = Msg(R"("")", {R"("one ")", R"("one")"});
    Multi.Msgstr_Forms = {Quoted("one"), Msg(R"("")", {R"("none")"})};
    // Whole-word replacement reaches every continuation line and each plural form; "none" holds
    // "one" only inside a word, so that form stays, while the entry is marked modified.
    Replace_In_Translation(Multi, "one", "two", 2);
    EXPECT_EQ(Multi.Msgstr.Lines, QStringList({R"("two ")", R"("two")"}));
    EXPECT_EQ(Multi.Msgstr_Forms[0].Value, R"("two")");
    EXPECT_EQ(Multi.Msgstr_Forms[1].Lines, QStringList({R"("none")"}));
    EXPECT_TRUE(Multi.Modified);
}

TEST(EntryOperations, CopyTranslationKeepsTargetFlagsAndTakesTheFuzzyMark)
{
    TPoList List;
    TPoEntry Src = Entry("a", "translated", {"fuzzy", "no-wrap"});
    Src.Comments = {"note"};
    Src.Msgstr_Forms = {Quoted("f0"), Quoted("f1")};
    TPoEntry Dst = Entry("a", "old", {"c-format"});
    Dst.Comments = {"mine"};
    // Dst takes the translation, its forms, the comments and the fuzzy mark from Src but keeps its
    // own other flags, so Src's no-wrap does not come over; 10 is the length of the unquoted word
    // translated.
    List.Copy_Translation(Src, Dst);
    EXPECT_EQ(Dst.Flags, QStringList({"fuzzy", "c-format"}));
    EXPECT_TRUE(Dst.Fuzzy);
    EXPECT_EQ(Dst.Comments, QStringList({"note"}));
    EXPECT_EQ(Dst.Msgstr.Value, R"("translated")");
    EXPECT_EQ(Dst.Msgstr_Forms.size(), 2);
    EXPECT_EQ(Dst.Translation_Length, 10);

    TPoEntry Empty;
    // Copying from an empty entry clears Dst's fuzzy mark, comments and forms and leaves it
    // untranslated, while c-format stays.
    List.Copy_Translation(Empty, Dst);
    EXPECT_EQ(Dst.Flags, QStringList({"c-format"}));
    EXPECT_TRUE(Dst.Comments.isEmpty());
    EXPECT_TRUE(Dst.Msgstr_Forms.isEmpty());
    EXPECT_FALSE(Dst.Translated);
}

TEST(EntryOperations, CopySourcePartsKeepsTheTargetsReviewState)
{
    TPoList List;
    TPoEntry Src = Entry("new id", "x", {"fuzzy", "approved", "c-format"});
    Src.Extracted = {"dev note"};
    Src.References = {"a.c:1"};
    Src.Msgctxt = Quoted("menu");
    TPoEntry Dst = Entry("old id", "y", {"rejected"});
    Dst.Comments = {"mine"};
    // Msgid, context, extracted comments and the c-format flag come from Src, but Dst keeps its
    // review marks, comments and translation; Src's fuzzy and approved do not come over, and
    // c-format goes before rejected.
    List.Copy_Source_Parts(Src, Dst);
    EXPECT_EQ(Dst.Flags, QStringList({"c-format", "rejected"}));
    EXPECT_TRUE(Dst.Rejected && !Dst.Fuzzy && !Dst.Approved);
    EXPECT_EQ(Dst.Msgid.Value, R"("new id")");
    EXPECT_EQ(Dst.Msgctxt->Value, R"("menu")");
    EXPECT_EQ(Dst.Extracted, Src.Extracted);
    EXPECT_EQ(Dst.Comments, QStringList({"mine"}));
    EXPECT_EQ(Dst.Msgstr.Value, R"("y")");
}

TEST(EntryOperations, CopySourceToTranslation)
{
    TPoList List;
    TPoEntry Plural = Entry("one file", "");
    Plural.Msgid_Plural = Quoted("%d files");
    Plural.Plural = true;
    TPoEntry Obsolete = Entry("gone", "");
    Obsolete.Obsolete = true;
    Fill(List, {Entry("done", "fait"), Entry("open", ""), Plural, Obsolete});
    // The header asks for three plural forms, the count the plural entry is filled to below.
    List.Header.Items[Hdr_NPlurals].Value = "3";
    List.Copy_Source_To_Translation_All(true, true);
    // An obsolete message is not the catalog's to fill or mark.
    EXPECT_EQ(List.Entry(4).Msgstr.Value, R"("")");
    EXPECT_FALSE(List.Entry(4).Fuzzy || List.Entry(4).Modified);
    List.Remove_Obsolete();
    EXPECT_EQ(Message_Text(List.Entry(1).Msgstr), "fait");
    EXPECT_FALSE(List.Entry(1).Fuzzy);
    EXPECT_EQ(Message_Text(List.Entry(2).Msgstr), "open");
    // An empty translation gets its msgid as text and is marked fuzzy, translated and modified;
    // the entry already translated is left as it was.
    EXPECT_TRUE(List.Entry(2).Fuzzy && List.Entry(2).Translated && List.Entry(2).Modified);
    const TPoEntry &P = List.Entry(3);
    ASSERT_EQ(P.Msgstr_Forms.size(), 3);
    // Form 0 takes the msgid and every further form the msgid_plural.
    EXPECT_EQ(P.Msgstr_Forms[0].Value, R"("one file")");
    EXPECT_EQ(P.Msgstr_Forms[1].Value, R"("%d files")");
    EXPECT_EQ(P.Msgstr_Forms[2].Value, R"("%d files")");
    EXPECT_TRUE(P.Fuzzy);

    // Plural is the local value given to Fill, so this copy starts unfilled; filled alone it gets
    // two forms, not the header's three, keeps an empty msgstr and is not marked fuzzy.
    TPoEntry Single = Plural;
    Single.Msgstr_Forms.clear();
    List.Append_Raw(Single);
    List.Copy_Source_To_Translation(4);
    const TPoEntry &S = List.Entry(4);
    EXPECT_EQ(S.Msgstr.Value, R"("")");
    ASSERT_EQ(S.Msgstr_Forms.size(), 2);
    EXPECT_EQ(S.Msgstr_Forms[1].Value, R"("%d files")");
    EXPECT_FALSE(S.Fuzzy);
}

TEST(EntryOperations, PluralFormCount)
{
    const struct {
        const char *Name;
        QStringList Forms;
        qint64 N;
        qsizetype Expected;
    } Cases[] = {
        {"empty forms dropped from the end", {"x", "", ""}, 2, 2},
        {"stops at a filled form", {"x", "", "y"}, 2, 3},
        {"down to N only", {"", "", ""}, 1, 1},
        {"zero counts as one", {"", ""}, 0, 1},
        {"extended", {"x"}, 3, 3},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPoEntry E = Entry("id");
        for (const QString &Form : C.Forms)
            E.Msgstr_Forms += Quoted(Form);
        // Trailing empty forms are dropped down to N but never past a filled form, too few are
        // added up to N, and N of 0 counts as 1: {x, "", ""} with N 2 loses one form, {x, "", y}
        // keeps all three.
        Set_Plural_Form_Count(E, C.N);
        EXPECT_EQ(E.Msgstr_Forms.size(), C.Expected);
        // Even an added form stores the quoted empty string, never an empty value.
        for (const TPoMessage &Form : E.Msgstr_Forms)
            EXPECT_FALSE(Form.Value.isEmpty());
    }
}

// Only a live entry with a filled form is fitted to the header's count, and it goes unsure when its
// count was another; an entry with no filled form is left as it stands.
TEST(EntryOperations, FitPluralFormsMarksOnlyAFilledPlural)
{
    const struct {
        const char *Name;
        QStringList Forms;
        qint64 Wanted;
        bool Obsolete;
        qsizetype Expected;
        bool Fuzzy;
    } Cases[] = {
        {"filled, one form short", {"x"}, 2, false, 2, true},
        {"filled in a later form only", {"", "y"}, 3, false, 3, true},
        {"filled by an escape alone", {"\\n"}, 2, false, 2, true},
        {"filled, the header's count", {"x", "y"}, 2, false, 2, false},
        {"an empty form past the count goes, the rest stays sure", {"x", "y", ""}, 2, false, 2, false},
        {"a filled form past the count stays", {"x", "", "z"}, 2, false, 3, true},
        {"nothing filled: every form counted, none marked", {"", ""}, 3, false, 3, false},
        {"nothing filled, past the count: cut to it", {"", "", ""}, 2, false, 2, false},
        {"obsolete: left as it is", {"x"}, 2, true, 1, false},
        {"no count wanted", {"x"}, 0, false, 1, false},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPoEntry E = Entry("%d file");
        E.Obsolete = C.Obsolete;
        for (const QString &Form : C.Forms)
            E.Msgstr_Forms += Quoted(Form);
        // For example {"", "y"} with 3 wanted counts as filled though form 0 is empty, grows to
        // three forms and goes fuzzy, while {"x", "y", ""} with 2 wanted only loses its last,
        // empty form and stays sure.
        Fit_Plural_Forms(E, C.Wanted);
        EXPECT_EQ(E.Msgstr_Forms.size(), C.Expected);
        EXPECT_EQ(E.Fuzzy, C.Fuzzy);
        Expect_Review_Marks_Agree(E);
    }
}

TEST(EntryOperations, RemovalsRenumberTheRest)
{
    // Builds header, a, o1, b, c, o2 at indices 0 to 5, with o1 and c marked for deletion and a
    // and b selected.
    auto Make = [](TPoList &List) {
        TPoEntry Old1 = Entry("o1"), Old2 = Entry("o2");
        Old1.Obsolete = Old2.Obsolete = true;
        Fill(List, {Entry("a"), Old1, Entry("b"), Entry("c"), Old2});
        List.Entry(2).Delete_Mark = List.Entry(4).Delete_Mark = true;
        List.Entry(1).Selected = List.Entry(3).Selected = true;
    };
    const struct {
        const char *Name;
        std::function<void(TPoList &)> Remove;
        QStringList Left;
    } Cases[] = {
        {"Remove_Obsolete", [](TPoList &L) { L.Remove_Obsolete(); }, {"", "a", "b", "c"}},
        {"Delete_Marked", [](TPoList &L) { L.Delete_Marked(); }, {"", "a", "b", "o2"}},
        {"Delete_Selected", [](TPoList &L) { L.Delete_Selected(); }, {"", "o1", "c", "o2"}},
        {"Delete_Entry", [](TPoList &L) { L.Delete_Entry(1); }, {"", "o1", "b", "c", "o2"}},
        {"Remove_All_Entries", [](TPoList &L) { L.Remove_All_Entries(); }, {""}},
        {"Move_Obsolete_To_End", [](TPoList &L) { L.Move_Obsolete_To_End(); }, {"", "a", "b", "c", "o2", "o1"}},
        {"Dispose_All_Entries", [](TPoList &L) { L.Dispose_All_Entries(); }, {}},
    };
    // Remove_All_Entries keeps the header while Dispose_All_Entries leaves nothing, and
    // Move_Obsolete_To_End puts the obsolete entries last in reverse order, o2 before o1.
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPoList List;
        Make(List);
        C.Remove(List);
        EXPECT_EQ(Msgids(List), C.Left);
    }

    TPoList Only_Obsolete;
    TPoEntry Old = Entry("o");
    Old.Obsolete = true;
    Fill(Only_Obsolete, {Old, Old});
    Only_Obsolete.Move_Obsolete_To_End();
    // With only obsolete entries the move leaves all three, header included, neither lost nor
    // doubled.
    EXPECT_EQ(Only_Obsolete.Count(), 3);
}

TEST(EntryOperations, CommentsPreviousAndMapMarks)
{
    TPoList List;
    Fill(List, {Entry("a"), Entry("b")});
    // First_Map_Mark gives -1 when no entry is marked and otherwise the lowest marked index, the
    // header at 0 included.
    EXPECT_EQ(List.First_Map_Mark(), -1);
    List.Entry(2).Merge.Edit().Map_Mark = List.Entry(0).Merge.Edit().Map_Mark = true;
    EXPECT_EQ(List.First_Map_Mark(), 0);
    List.Clear_Map_Marks();
    EXPECT_EQ(List.First_Map_Mark(), -1);

    List.Entry(1).Comments = {"c"};
    List.Entry(2).Extras.Edit().Previous = {"msgid \"old\""};
    List.Remove_Comments();
    List.Remove_Previous();
    EXPECT_TRUE(List.Entry(1).Comments.isEmpty() && List.Entry(2).Extras->Previous.isEmpty());

    List.Entry(1).Modified = List.Entry(2).Added = true;
    Clear_Edit_Marks(List);
    EXPECT_FALSE(List.Entry(1).Modified || List.Entry(2).Added);
}

TEST(EntryOperations, ClearEntryEmptiesTextsButKeepsMarks)
{
    TPoEntry E = Entry("id", "str", {"fuzzy"});
    E.Msgstr_Forms = {Quoted("f")};
    E.Extras.Edit().Other_Flags = {{"#=", "x"}};
    E.Extras.Edit().Domain = R"("d")";
    E.Extras.Edit().Unparsed_Lines = {TKept_Lines{"junk"}};
    // Texts, flags and unparsed lines are emptied and the plural form is kept but emptied, while
    // other flags, the domain and the Fuzzy mark stay, though the fuzzy flag itself is gone.
    Clear_Entry(E);
    EXPECT_TRUE(E.Msgid.Value.isEmpty() && E.Msgstr.Value.isEmpty() && E.Flags.isEmpty());
    EXPECT_TRUE(E.Msgstr_Forms[0].Value.isEmpty() && E.Extras->Unparsed_Lines.isEmpty());
    EXPECT_EQ(E.Extras->Other_Flags.size(), 1);
    EXPECT_EQ(E.Extras->Domain, R"("d")");
    EXPECT_TRUE(E.Fuzzy);
}

TEST(EntryOperations, Lookups)
{
    TPoList List;
    TPoEntry Multi = Entry("");
    Multi.Msgid = Msg(R"("")", {R"("two ")", R"("lines")"});
    Fill(List, {Entry("Open", "Ouvrir"), Entry("open", "ouvrir"), Multi});
    // Find_Pair trims blanks around both texts but compares with case, returning the index or -1;
    // Find_MsgId_Text also compares with case, so "open" finds entry 2, and continuation lines are
    // matched with a CR LF between them.
    EXPECT_EQ(List.Find_Pair("  Open ", "Ouvrir  "), 1);
    EXPECT_EQ(List.Find_Pair("open", "Ouvrir"), -1);
    EXPECT_EQ(List.Find_MsgId_Text("open"), 2);
    EXPECT_EQ(List.Find_MsgId_Text("two \r\nlines"), 3);
    EXPECT_EQ(List.Find_MsgId_Text("Close"), -1);
    // Entry_Contains ignores case.
    EXPECT_TRUE(Entry_Contains(List.Entry(1), "OUVR"));
    EXPECT_FALSE(Entry_Contains(List.Entry(1), "close"));
    // The keyword filter's match, in place for one-line messages and over joined continuation lines.
    TPoEntry Accented = Entry("Élan vital", "Straße");
    Accented.Msgstr = Msg(R"("")", {R"("deux ")", R"("lignes 😀 ici")"});
    // Matching ignores case for accented letters too, runs over joined continuation lines, so "x
    // lig" is found across "deux " and "lignes", does not see the stored quotes, and the empty key
    // matches.
    const struct {
        const char *Key;
        bool Found;
    } Keys[] = {{"élan", true}, {"LAN V", true},   {"x lig", true}, {"😀 ICI", true},
                {"\"", false},  {"vitale", false}, {"", true}};
    for (const auto &K : Keys)
        EXPECT_EQ(Entry_Contains(Accented, QString::fromUtf8(K.Key)), K.Found) << K.Key;

    const struct {
        QString Name;
        bool Not_Po;
    } Files[] = {{"a.po", false}, {"a.PO", false}, {"a.pot", true}, {"a.mo", true}, {"noext", true}, {"  ", false}};
    for (const auto &F : Files)
        EXPECT_EQ(Is_Not_Po_File(F.Name), F.Not_Po) << F.Name.toStdString();
}

}  // namespace
