// Tests of the translation memory: search results, adding entries and files, loading, and saves
// by two windows on the same memory file.
#include "memory/translation_memory.h"

#include "catalog/entry_builder.h"
#include "catalog/message_text.h"
#include "common/pipe_watch.h"
#include "common/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using EntryBuilder::Entry;
using EntryBuilder::Msg;
using TPairs = QList<TTM_Suggestion>;

namespace {

// Builds a translated entry from ready-made messages, used for messages with continuation lines
// built by Msg.
TPoEntry With(TPoMessage Msgid, TPoMessage Msgstr)
{
    TPoEntry E;
    E.Msgid = std::move(Msgid);
    E.Msgstr = std::move(Msgstr);
    E.Translated = true;
    return E;
}

using EntryBuilder::Fill;

// Joins all pairs into one string so each comparison is a single equality.
std::string Show(const TPairs &Pairs)
{
    QString Text;
    for (const TTM_Suggestion &P : Pairs)
        Text += u'[' + P.Source + QStringLiteral("|") + P.Translation + u']';
    return Text.toStdString();
}

struct TFind_Case {
    const char *Name;
    QList<TPoEntry> Entries;
    QString Text;
    bool Use_Words;
    TPairs Exact;
    TPairs Similar;
};

}  // namespace

TEST(Find_Similar_Translations, gives_the_suggestions_of_each_rule)
{
    // Each case fills a memory with its entries behind a header and runs one search into empty
    // lists, then expects both lists in order. Shown texts are unescaped: Press \"OK\". is shown
    // as Press "OK"., and a text without the period still matches because punctuation is stripped.
    const QList<TFind_Case> Cases = {
        {"a memory with only its header gives nothing", {}, "Open file", true, {}, {}},
        {"the very same text goes to the top, texts equal without punctuation follow",
         {Entry("open  file...", "ouvrir le fichier! "), Entry("Open file", "Ouvrir le fichier")},
         "Open file",
         false,
         {{"Open file", "Ouvrir le fichier"}, {"open  file...", "ouvrir le fichier! "}},
         {}},
        {"a suggestion is the entry's own texts: tokens, punctuation and escapes kept",
         {Entry("“%(value)s” is not a valid UUID.", "“%(value)s” no es un UUID válido."),
          Entry(R"(Press \"OK\".)", R"(Pulse \"Aceptar\".)")},
         R"(Press \"OK\")",
         false,
         {{R"(Press "OK".)", R"(Pulse "Aceptar".)"}},
         {}},
        {"the very same text with its format tokens",
         {Entry("“%(value)s” is not a valid UUID.", "“%(value)s” no es un UUID válido.")},
         "“%(value)s” is not a valid UUID.",
         false,
         {{"“%(value)s” is not a valid UUID.", "“%(value)s” no es un UUID válido."}},
         {}},
        {"a second equal entry adds nothing more",
         {Entry("open  file...", "ouvrir"), Entry("open  file...", "ouvrir")},
         "Open file",
         false,
         {{"open  file...", "ouvrir"}},
         {}},
        {"a pair is held whatever its case",
         {Entry("OPEN FILE", "OUVRIR"), Entry("open file", "ouvrir")},
         "Open File!",
         false,
         {{"OPEN FILE", "OUVRIR"}},
         {}},
        {"a one-word source found in the text",
         {Entry("File", "Fichier")},
         "Save the file now",
         false,
         {},
         {{"File", "Fichier"}}},
        {"a source inside a word is no word of the text", {Entry("Fi", "Fi-x")}, "Save the file now", false, {}, {}},
        {"only the first occurrence of a one-word source counts",
         {Entry("File", "Fichier")},
         "Files and file",
         false,
         {},
         {}},
        {"a translation equal to its source is no suggestion",
         {Entry("File", "FILE")},
         "Save the file now",
         false,
         {},
         {}},
        {"a translation held in continuation lines is taken whole",
         {With(EntryBuilder::Quoted("Open file"), Msg("\"\"", {"\"Ouvrir \"", "\"le fichier\""}))},
         "Open file",
         false,
         {{"Open file", "Ouvrir le fichier"}},
         {}},
        {"a msgid held in continuation lines never matches",
         {With(Msg("\"\"", {"\"Open file\""}), EntryBuilder::Quoted("Ouvrir"))},
         "Open file",
         false,
         {},
         {}},
        {"an untranslated entry is skipped", {Entry("Open file", "")}, "Open file", true, {}, {}},
        {"a source holding \"=\" stays one pair",
         {Entry("x = 1 and y", "x = 1 et y")},
         "x = 1 and y",
         true,
         {{"x = 1 and y", "x = 1 et y"}},
         {}},
        {"the entry sharing most words closes the similar list",
         {Entry("Close", "Fermer"), Entry("Print the document", "Imprimer le document"),
          Entry("Print the page", "Imprimer la page")},
         "Print document",
         true,
         {},
         {{"Print the document", "Imprimer le document"}}},
        {"a best entry 20 or more characters longer than the text is left out",
         {Entry("Print the document and every page of it", "Imprimer")},
         "Print document",
         true,
         {},
         {}},
        {"the best entry may repeat a one-word suggestion",
         {Entry("File", "Fichier")},
         "Save the file now",
         true,
         {},
         {{"File", "Fichier"}, {"File", "Fichier"}}},
    };
    for (const TFind_Case &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TPoList TM;
        Fill(TM, Case.Entries);
        TTM_Suggestion_List Exact, Similar;
        Find_Similar_Translations(&TM, Case.Text, Exact, Similar, Case.Use_Words);
        EXPECT_EQ(Show(Exact.Items()), Show(Case.Exact));
        EXPECT_EQ(Show(Similar.Items()), Show(Case.Similar));
    }
}

TEST(Find_Similar_Translations, appends_to_the_lists_it_is_given)
{
    TPoList Catalog, TM;
    Fill(Catalog, {Entry("Open file", "Ouvrir un fichier")});
    Fill(TM, {Entry("Open file", "Ouvrir le fichier")});
    TTM_Suggestion_List Exact, Similar;
    Exact.Append("kept", "gardé");
    // A null catalog adds nothing. Each same-text match goes to the top, so "kept", appended
    // beforehand, ends last and the memory's pair ends first.
    Find_Similar_Translations(nullptr, "Open file", Exact, Similar, true);
    Find_Similar_Translations(&Catalog, "Open file", Exact, Similar, true);
    Find_Similar_Translations(&TM, "Open file", Exact, Similar, true);
    // The second search's same text goes above the first's.
    EXPECT_EQ(Show(Exact.Items()),
              Show({{"Open file", "Ouvrir le fichier"}, {"Open file", "Ouvrir un fichier"}, {"kept", "gardé"}}));
}

TEST(Find_Similar_Translations, follows_changes_of_the_catalog)
{
    TPoList TM;
    Fill(TM, {Entry("Open file", "Ouvrir"), With(EntryBuilder::Quoted("Close"), Msg("\"\"", {"\"Fermer\""}))});
    TTM_Suggestion_List Exact, Similar;
    Find_Similar_Translations(&TM, "Open file", Exact, Similar, true);
    // These first searches run before the edits, so whatever they leave behind must follow the
    // later in-place changes and the appended entry.
    Find_Similar_Translations(&TM, "Close", Exact, Similar, true);
    // Edited in place: a first value, a continuation line behind an unchanged empty first value.
    TM.Entry(1).Msgstr.Value = QStringLiteral("\"Ouvrir le fichier\"");
    TM.Entry(2).Msgstr.Lines[0] = QStringLiteral("\"Quitter\"");
    TM.Append_Raw(Entry("Save file", "Enregistrer"));
    // Only Exact is cleared. Each same text goes to the top, so the three searches come out in
    // reverse order, and Close takes its translation from the edited continuation line.
    Exact.Clear();
    for (const char *Text : {"Open file", "Save file", "Close"})
        Find_Similar_Translations(&TM, Text, Exact, Similar, false);
    EXPECT_EQ(Show(Exact.Items()),
              Show({{"Close", "Quitter"}, {"Save file", "Enregistrer"}, {"Open file", "Ouvrir le fichier"}}));
}

TEST(Add_Entry_To_TM, takes_only_translated_live_entries_that_are_not_fuzzy)
{
    TPoEntry Fuzzy = Entry("Open", "Ouvrir", {"fuzzy"});
    TPoEntry Untranslated = Entry("Open");
    TPoEntry Obsolete = Entry("Open", "Ouvrir");
    Obsolete.Obsolete = true;
    for (const TPoEntry &E : {Fuzzy, Untranslated, Obsolete}) {
        TPoList TM;
        // Fill with no entries leaves just the header, so Count stays 1 after each refused entry.
        Fill(TM, {});
        EXPECT_FALSE(Add_Entry_To_TM(TM, E, "a.po:1"));
        EXPECT_EQ(TM.Count(), 1);
    }
}

TEST(Add_Entry_To_TM, keeps_one_entry_per_pair_with_each_reference_once)
{
    TPoList TM;
    Fill(TM, {});
    // The same pair three times, the last with a repeated reference, yields one entry. Each
    // reference is listed once in first-seen order, and the context comes from the first
    // reference.
    for (const char *Reference : {"a.po:1", "b.po:2", "b.po:2"})
        EXPECT_TRUE(Add_Entry_To_TM(TM, Entry("Open", "Ouvrir"), Reference));
    ASSERT_EQ(TM.Count(), 2);
    const TPoEntry &New = TM.Entry(1);
    EXPECT_EQ(New.References, QStringList({"a.po:1", "b.po:2"}));
    EXPECT_EQ(New.Msgctxt->Value, "\"a.po:1\"");
    EXPECT_EQ(New.Index, 1);
    // The new entry itself is marked Modified, while the list's Modified flag stays false.
    EXPECT_TRUE(New.Modified);
    EXPECT_FALSE(New.Fuzzy);
    EXPECT_FALSE(TM.Modified);
}

TEST(Add_Entry_To_TM, marks_both_translations_of_one_message_fuzzy)
{
    TPoList TM;
    Fill(TM, {});
    // One source with two different translations gives two entries, and both carry fuzzy in Fuzzy
    // and in Flags.
    Add_Entry_To_TM(TM, Entry("Open", "Ouvrir"), "a.po:1");
    Add_Entry_To_TM(TM, Entry("Open", "Ouvre"), "a.po:2");
    ASSERT_EQ(TM.Count(), 3);
    for (qint64 i : {1, 2}) {
        EXPECT_TRUE(TM.Entry(i).Fuzzy);
        EXPECT_TRUE(TM.Entry(i).Flags.contains("fuzzy"));
    }
}

TEST(Add_Entry_To_TM, names_the_context_after_the_file_and_line)
{
    // The context is the part after the last slash or backslash, with quotes escaped as in PO. For
    // example "C:\\work\\app.po:12" gives "app.po:12", and a reference with no colon gives ":0";
    // the reference itself is kept whole.
    const QList<std::pair<QString, QString>> Cases = {
        {"C:\\work\\app.po:12", "\"app.po:12\""},
        {"/home/ann/po/fr.po:7", "\"fr.po:7\""},
        {"/tmp/say \"hi\".po:3", "\"say \\\"hi\\\".po:3\""},
        {"no line", "\":0\""},
    };
    for (const auto &[Reference, Context] : Cases) {
        SCOPED_TRACE(Reference.toStdString());
        TPoList TM;
        Fill(TM, {});
        Add_Entry_To_TM(TM, Entry("Open", "Ouvrir"), Reference);
        EXPECT_EQ(TM.Entry(1).Msgctxt->Value, Context);
        EXPECT_EQ(TM.Entry(1).References, QStringList{Reference});
    }
}

TEST(Add_Entry_To_TM, stores_whole_messages_and_tells_duplicates_by_their_whole_text)
{
    TPoList TM;
    Fill(TM, {});
    // A first value holding text stays; an empty first value gives way to the first line.
    Add_Entry_To_TM(TM, With(Msg("\"Hello \"", {"\"world\""}), Msg("\"\"", {"\"Bonjour \"", "\"monde\""})), "a:1");
    ASSERT_EQ(TM.Count(), 2);
    EXPECT_EQ(TM.Entry(1).Msgid.Value, "\"Hello \"");
    EXPECT_EQ(TM.Entry(1).Msgid.Lines, QStringList{"\"world\""});
    EXPECT_EQ(TM.Entry(1).Msgstr.Value, "\"Bonjour \"");
    EXPECT_EQ(TM.Entry(1).Msgstr.Lines, QStringList{"\"monde\""});

    // The same texts split otherwise are the same pair; a different first value is another message.
    Add_Entry_To_TM(TM, Entry("Hello world", "Bonjour monde"), "b:2");
    Add_Entry_To_TM(TM, With(Msg("\"Goodbye \"", {"\"world\""}), EntryBuilder::Quoted("Adieu")), "c:3");
    ASSERT_EQ(TM.Count(), 3);
    EXPECT_EQ(TM.Entry(1).References, QStringList({"a:1", "b:2"}));
    // Neither entry is fuzzy: "Goodbye world" is another source, and the second addition was the
    // very same pair.
    EXPECT_FALSE(TM.Entry(1).Fuzzy);
    EXPECT_FALSE(TM.Entry(2).Fuzzy);
}

TEST(Add_Entry_To_TM, sees_memory_entries_edited_between_additions)
{
    TPoList TM;
    Fill(TM, {});
    Add_Entry_To_TM(TM, Entry("Open", "Ouvrir"), "a:1");
    // The stored translation is changed directly, so the next addition must compare against
    // "Ouvre", not the "Ouvrir" first added. Adding "Ouvrir" again then counts as a second
    // translation of "Open" and is marked fuzzy.
    TM.Entry(1).Msgstr.Value = QStringLiteral("\"Ouvre\"");
    Add_Entry_To_TM(TM, Entry("Open", "Ouvre"), "b:2");
    ASSERT_EQ(TM.Count(), 2);
    EXPECT_EQ(TM.Entry(1).References, QStringList({"a:1", "b:2"}));
    Add_Entry_To_TM(TM, Entry("Open", "Ouvrir"), "c:3");
    ASSERT_EQ(TM.Count(), 3);
    EXPECT_TRUE(TM.Entry(2).Fuzzy);
}

// A plural message keeps its plural source and every form, and its suggestion carries them; a memory
// entry of the first form only (as memories kept plural messages before) takes the others.
TEST(Add_Entry_To_TM, keeps_every_plural_form_and_completes_an_entry_of_the_first_form_only)
{
    TPoList TM;
    Fill(TM, {Entry("One file", "Un fichier")});
    // Builds a translated plural entry with the given source, a fixed plural source and two forms.
    const auto Plural = [](const char *Source, const char *One, const char *More) {
        TPoEntry E = Entry(Source);
        E.Msgid_Plural = EntryBuilder::Quoted("%d files");
        E.Msgstr_Forms = {EntryBuilder::Quoted(One), EntryBuilder::Quoted(More)};
        E.Translated = true;
        return E;
    };
    // The memory already holds "One file" with its first form only. The plural addition merges
    // into that entry, so three entries remain, and entry 1 gains the plural source and both
    // forms.
    ASSERT_TRUE(Add_Entry_To_TM(TM, Plural("One file", "Un fichier", "%d fichiers"), "a:1"));
    ASSERT_TRUE(Add_Entry_To_TM(TM, Plural("One folder", "Un dossier", "%d dossiers"), "a:5"));
    ASSERT_EQ(TM.Count(), 3);
    for (const qint64 I : {1, 2}) {
        const TPoEntry &E = TM.Entry(I);
        EXPECT_EQ(E.Msgid_Plural->Value, "\"%d files\"");
        EXPECT_EQ(E.Msgstr_Forms.size(), 2);
    }
    EXPECT_EQ(Message_Text(TM.Entry(1).Msgstr_Forms.at(1)), "%d fichiers");
    EXPECT_EQ(TM.Entry(1).References, QStringList{"a:1"});
    TTM_Suggestion_List Exact, Similar;
    Find_Similar_Translations(&TM, QStringLiteral("One folder"), Exact, Similar, false);
    ASSERT_FALSE(Exact.Is_Empty());
    EXPECT_EQ(Exact[0].Translation, "Un dossier");
    // Translation holds the first form, while Forms carries every form of the plural message.
    EXPECT_EQ(Exact[0].Forms, QStringList({"Un dossier", "%d dossiers"}));
}

TEST(Add_Entry_To_TM, gives_an_empty_memory_its_header_first)
{
    TPoList TM;
    // A memory with no entries gets the empty header at 0 before the new entry, which takes Index
    // 1.
    ASSERT_TRUE(Add_Entry_To_TM(TM, Entry("Open", "Ouvrir"), "a:1"));
    ASSERT_EQ(TM.Count(), 2);
    EXPECT_EQ(TM.Entry(0).Msgid.Value, "\"\"");
    EXPECT_EQ(TM.Entry(1).Msgid.Value, "\"Open\"");
    EXPECT_EQ(TM.Entry(1).Index, 1);
}

TEST(Add_File_To_TM, adds_the_translated_entries_with_their_places)
{
    const QString File = TestSupport::Data_Path("memory/catalog.po");
    TPoList Source;
    // The source is loaded raw, so Source_Line gives each entry's line. From it Place builds the
    // path:line references expected in the memory.
    Source.Raw = true;
    Source.Set_FileName(File);
    ASSERT_TRUE(Source.Load());
    const auto Place = [&](qint64 Index) { return File + u':' + QString::number(Source.Entry(Index).Source_Line); };

    TPoList TM;
    EXPECT_EQ(Add_File_To_TM(&TM, File), 4);
    EXPECT_TRUE(TM.Modified);
    // The header plus three entries: "Open file" at source entries 1 and 6 is stored once with
    // both places in file order.
    ASSERT_EQ(TM.Count(), 4);
    EXPECT_EQ(TM.Entry(0).Msgid.Value, "\"\"");
    EXPECT_EQ(TM.Entry(1).Msgid.Value, "\"Open file\"");
    EXPECT_EQ(TM.Entry(1).References, QStringList({Place(1), Place(6)}));
    EXPECT_EQ(TM.Entry(2).Msgid.Value, "\"Hello \"");
    EXPECT_EQ(TM.Entry(2).References, QStringList{Place(4)});
    ASSERT_EQ(TM.Entry(3).Msgstr_Forms.size(), 2) << "a plural message keeps every form";
    EXPECT_EQ(TM.Entry(3).Msgstr_Forms.at(0).Value, "\"Un fichier\"");
    EXPECT_EQ(TM.Entry(3).Msgstr_Forms.at(1).Value, "\"%d fichiers\"");
}

TEST(Add_File_To_TM, marks_the_memory_modified_even_without_additions)
{
    // A null memory gives 0. A missing file adds nothing but still leaves the memory modified and
    // holding its header.
    EXPECT_EQ(Add_File_To_TM(nullptr, TestSupport::Data_Path("memory/catalog.po")), 0);
    TPoList TM;
    EXPECT_EQ(Add_File_To_TM(&TM, TestSupport::App_Folder() + "missing.po"), 0);
    EXPECT_TRUE(TM.Modified);
    EXPECT_EQ(TM.Count(), 1);
}

class Memory_File : public testing::Test {
protected:
    // Each test gets its own memory file named after the test. Any leftover from an earlier run is
    // removed, then the file is seeded from the same catalog through Add_File_To_TM and Save_TM.
    void SetUp() override
    {
        QDir().mkpath(TestSupport::App_Folder() + "tm");
        Path =
            TestSupport::App_Folder() + "tm/" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".po";
        QFile::remove(Path);
        TPoList Seed;
        Add_File_To_TM(&Seed, TestSupport::Data_Path("memory/catalog.po"));
        Seed.Set_FileName(Path);
        ASSERT_TRUE(Save_TM(Seed));
    }
    void TearDown() override
    {
        // Load_TM sets the shared TM_Catalog and TM_Catalog_State, and resetting both keeps one
        // test's memory out of the next.
        TM_Catalog.reset();
        TM_Catalog_State = TTM_File_State();
    }
    static QStringList Sources(const TPoList &List)
    {
        // Source texts of every entry but the header.
        QStringList Result;
        for (qint64 i = 1; i < List.Count(); ++i)
            Result += Message_Text(List.Entry(i).Msgid);
        return Result;
    }
    QStringList Sources_On_Disk() const
    {
        // Reads the file again into a separate list, so the result reflects what was saved rather
        // than the loaded memory.
        TPoList List;
        EXPECT_TRUE(Load_TM_File(List, Path));
        return Sources(List);
    }
    QString Path;
};

TEST_F(Memory_File, Load_TM_reads_raw_and_keeps_a_missing_file_as_it_was)
{
    ASSERT_TRUE(Load_TM(Path));
    ASSERT_TRUE(TM_Catalog);
    EXPECT_TRUE(TM_Catalog->Raw);
    EXPECT_EQ(Sources(*TM_Catalog), QStringList({"Open file", "Hello world", "One file"}));
    const QString Missing = TestSupport::App_Folder() + "tm/missing.po";
    // Loading a missing file succeeds and keeps the already loaded entries (header plus three),
    // taking only the new file name.
    EXPECT_TRUE(Load_TM(Missing));
    EXPECT_EQ(TM_Catalog->FileName, Missing);
    EXPECT_EQ(TM_Catalog->Count(), 4);
}

TEST_F(Memory_File, Load_TM_drops_the_memory_when_the_file_cannot_be_read)
{
    ASSERT_TRUE(Load_TM(Path));
    QString Error;
    // A file that cannot be read makes Load_TM fail and drop the memory loaded before, with the
    // reason in Error.
    EXPECT_FALSE(Load_TM(TestSupport::Data_Path("memory/broken/binary_tm.po"), &Error));
    EXPECT_FALSE(TM_Catalog);
    EXPECT_FALSE(Error.isEmpty());
    Release_TM_Indexes();
}

// Text that is no catalog (a document, a script, a word list) holds no message: it is refused with a
// message that names it, and nothing of it is loaded. A new, empty memory file is no such text.
TEST_F(Memory_File, Load_TM_refuses_text_that_holds_no_message)
{
    const QString Junk = TestSupport::App_Folder() + "tm/junk.po";
    const struct {
        const char *Name;
        QByteArray Bytes;
        bool Loads;
    } Cases[] = {
        {"a text", "Dear translator,\nthis is a letter.\n\nRegards\n", false},
        {"comments and words", "#!/bin/sh\n# a script\necho hello\n", false},
        {"an empty memory", "", true},
        {"a header alone", "msgid \"\"\nmsgstr \"\"\n", true},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts from a loaded memory, so a refusal is seen to drop it.
        ASSERT_TRUE(Load_TM(Path));
        ASSERT_TRUE(TestSupport::Write_Bytes(Junk, C.Bytes));
        QString Error;
        EXPECT_EQ(Load_TM(Junk, &Error), C.Loads);
        if (C.Loads) {
            EXPECT_TRUE(Error.isEmpty());
        } else {
            EXPECT_FALSE(TM_Catalog);
            // The message and the path are joined by '|'.
            EXPECT_EQ(Error, "The file is not a translation memory: it holds no PO messages.|" + Junk);
        }
        TPoList Manager;
        // Load_TM_File agrees on the same bytes: an empty file loads as an empty list, a header
        // alone as one entry.
        EXPECT_EQ(Load_TM_File(Manager, Junk), C.Loads);
        EXPECT_EQ(Manager.Count(), C.Loads ? (C.Bytes.isEmpty() ? 0 : 1) : 0);
    }
    QFile::remove(Junk);
    Release_TM_Indexes();
}

TEST_F(Memory_File, Load_TM_refuses_a_file_past_its_bound_without_reading_it)
{
    ASSERT_TRUE(Load_TM(Path));
    const QString Huge = TestSupport::App_Folder() + "tm/huge.po";
    ASSERT_TRUE(TestSupport::Write_Bytes(Huge, "msgid \"\"\nmsgstr \"\"\n\n"));
    // The file grows to one byte past Max_TM_File_Size, so a refusal must come from its size, not
    // from its contents.
    ASSERT_TRUE(QFile(Huge).resize(Max_TM_File_Size + 1));  // sparse: nothing is written
    QString Error;
    EXPECT_FALSE(Load_TM(Huge, &Error));
    EXPECT_FALSE(TM_Catalog);
    EXPECT_EQ(Error, "The file is too large for a translation memory (more than 512 MB):|" + Huge);
    QFile::remove(Huge);
    Release_TM_Indexes();
}

// A folder or a named pipe in the memory's place is refused with its reason, never opened (a pipe
// would wait for a writer); a pipe that takes a loaded memory's place refuses its save the same way,
// and stays as it is.
TEST_F(Memory_File, a_pipe_or_a_folder_is_no_memory_and_waits_for_nothing)
{
    const QString Pipe_Name = TestSupport::App_Folder() + "tm/pipe.po";
    const QString Folder = TestSupport::App_Folder() + "tm/folder.po";
    QDir().mkpath(Folder);
    {
        const TestSupport::TPipe_In_Place Pipe(Pipe_Name);
        ASSERT_TRUE(Pipe.Made());
        QString Error;
        // The pipe must be refused by its kind, with its path and the reason in Error.
        EXPECT_FALSE(Load_TM(Pipe_Name, &Error));
        EXPECT_FALSE(TM_Catalog);
        EXPECT_TRUE(Error.contains(Pipe_Name) && Error.endsWith("It is a pipe, a socket or a device, not a file."))
            << Error.toStdString();
        EXPECT_FALSE(Pipe.Freed_A_Reader());
    }
    QString Error;
    EXPECT_FALSE(Load_TM(Folder, &Error));
    EXPECT_TRUE(Error.contains(Folder)) << Error.toStdString();

    // A memory with an unsaved addition is loaded from Path, and then a pipe takes the file's
    // place, so the save meets the pipe.
    ASSERT_TRUE(Load_TM(Path));
    ASSERT_TRUE(Add_Entry_To_TM(*TM_Catalog, Entry("Quit", "Quitter"), "main.po:1"));
    {
        const TestSupport::TPipe_In_Place Pipe(Path);
        ASSERT_TRUE(Pipe.Made());
        EXPECT_FALSE(Save_TM(*TM_Catalog, nullptr, &Error));
        EXPECT_TRUE(Error.endsWith("It is a pipe, a socket or a device, not a file.")) << Error.toStdString();
        // The pipe still stands at Path and is not a regular file.
        EXPECT_TRUE(QFileInfo(Path).exists() && !QFileInfo(Path).isFile());
        EXPECT_FALSE(Pipe.Freed_A_Reader());
    }
    QDir(Folder).removeRecursively();
    Release_TM_Indexes();
}

TEST_F(Memory_File, adding_reads_again_a_file_another_window_saved)
{
    // Main window: TM_Catalog from Load_TM, holding one unsaved addition when the other window
    // saves.
    ASSERT_TRUE(Load_TM(Path));
    // Not saved yet when the other window saves.
    ASSERT_TRUE(Add_Entry_To_TM(*TM_Catalog, Entry("Quit", "Quitter"), "main.po:1"));

    // The other window keeps its own list and TTM_File_State and passes the state to each call, so
    // its additions and saves are checked against the file it read.
    TPoList Other;
    TTM_File_State Other_State;
    ASSERT_TRUE(Load_TM_File(Other, Path, &Other_State));
    ASSERT_TRUE(Add_Entry_To_TM(Other, Entry("Print", "Imprimer"), "other.po:1", &Other_State));
    ASSERT_TRUE(Save_TM(Other, &Other_State));

    // The file changed on disk since the main memory loaded, so this addition reads it again.
    // Print from the other window comes before Quit, and the unsaved Quit survives with both its
    // references.
    ASSERT_TRUE(Add_Entry_To_TM(*TM_Catalog, Entry("Quit", "Quitter"), "main.po:2"));
    ASSERT_TRUE(Add_Entry_To_TM(*TM_Catalog, Entry("Help", "Aide"), "main.po:3"));
    const QStringList Expected = {"Open file", "Hello world", "One file", "Print", "Quit", "Help"};
    EXPECT_EQ(Sources(*TM_Catalog), Expected);
    EXPECT_EQ(TM_Catalog->Entry(5).References, QStringList({"main.po:1", "main.po:2"}));
    ASSERT_TRUE(Save_TM(*TM_Catalog));
    EXPECT_EQ(Sources_On_Disk(), Expected);

    // The other window in turn sees the main window's save before it adds.
    ASSERT_TRUE(Add_Entry_To_TM(Other, Entry("Undo", "Annuler"), "other.po:2", &Other_State));
    EXPECT_EQ(Sources(Other), Expected + QStringList{"Undo"});
}

// A memory read with a byte invalid in its encoding, or whose file was cut short (its last message
// before its translation: written back, it would read as a whole one), is said as it loads with the
// line, and its save is refused naming the way out that exists for a memory: the manager's Save As.
// The file stays as it was.
TEST(Save_TM, a_damaged_memory_is_said_at_load_and_refused_naming_the_managers_save_as)
{
    const struct {
        const char *Name;
        QByteArray Bytes;
        const char *Line;
    } Rows[] = {
        {"an invalid byte",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
         "msgid \"Open\"\nmsgstr \"Ouv\xffrir\"\n",
         "Line 5 "},
        {"cut short",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
         "msgid \"Open\"\nmsgstr \"Ouvrir\"\n\nmsgid \"Close\"\n",
         "Line 7 "},
    };
    for (const auto &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        QTemporaryDir Dir;
        const QString File = Dir.filePath(QStringLiteral("memory.po"));
        ASSERT_TRUE(TestSupport::Write_Bytes(File, Row.Bytes));
        TPoList TM;
        TTM_File_State State;
        // Loading itself succeeds; the damage shows only in Sealed_Memory_Notice, which names the
        // line.
        ASSERT_TRUE(Load_TM_File(TM, File, &State));
        const QString Notice = Sealed_Memory_Notice(TM);
        EXPECT_TRUE(Notice.contains(QLatin1String(Row.Line))) << Notice.toStdString();
        EXPECT_TRUE(Notice.contains(QStringLiteral("Save As in the translation memory manager"))) << Notice.toStdString();

        // An addition is still accepted in memory, but the save is refused and the file keeps its
        // original bytes.
        ASSERT_TRUE(Add_Entry_To_TM(TM, Entry("Save", "Enregistrer"), QStringLiteral("fr.po:3"), &State));
        QString Error;
        EXPECT_FALSE(Save_TM(TM, &State, &Error));
        EXPECT_TRUE(Error.contains(QStringLiteral("Save As in the translation memory manager"))) << Error.toStdString();
        EXPECT_EQ(TestSupport::Read_Bytes(File), Row.Bytes);
    }

    // The same memory without its invalid byte is whole.
    QTemporaryDir Dir;
    const QString File = Dir.filePath(QStringLiteral("memory.po"));
    // Removing the invalid byte from the first row leaves a whole memory, so its notice is empty.
    ASSERT_TRUE(TestSupport::Write_Bytes(File, QByteArray(Rows[0].Bytes).replace("\xff", "")));
    TPoList Whole;
    ASSERT_TRUE(Load_TM_File(Whole, File));
    EXPECT_TRUE(Sealed_Memory_Notice(Whole).isEmpty());
}
