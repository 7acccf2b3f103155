// Finding and replacing in translations and finding source texts to translate, over a small catalog:
// which entries each search lists, what the stored strings become, and that the saved catalog is
// accepted by msgfmt and reads back through msgunfmt with exactly the expected texts.
#include "catalog/entry_builder.h"
#include "catalog/message_text.h"
#include "catalog/po_header.h"
#include "common/heap_counter.h"
#include "common/test_support.h"
#include "dialogs/find_replace.h"
#include "foundation/text_utils.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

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

namespace {

// The stored text of Stored with every hit of Find (display form) replaced, found in its whole
// display text built at once: each shown character knows the stored unit it shows, and a hit starts
// and ends only where a unit's display does. The plain model the search a window at a time must
// agree with.
QString Replaced_In_Whole(const QString &Stored, const QString &Find, const QString &Replace, quint8 Options)
{
    QString Shown;
    std::vector<qsizetype> At;
    std::vector<bool> Edge;
    const auto Put = [&](QChar C, qsizetype Unit, bool First) {
        Shown += C;
        At.push_back(Unit);
        Edge.push_back(First);
    };
    for (qsizetype I = 0; I < Stored.size();) {
        const qsizetype Unit = I;
        if (Stored[I] != u'\\' || I + 1 == Stored.size()) {
            Put(Stored[I++], Unit, true);
            continue;
        }
        const QChar Next = Stored[I + 1];
        I += 2;
        if (Next == u'"') {
            Put(Next, Unit, true);
            continue;
        }
        Put(u'\\', Unit, true);
        Put(Next, Unit, false);
        if (Next == u'n') {
            Put(u'\r', Unit, false);
            Put(u'\n', Unit, false);
        }
    }
    At.push_back(Stored.size());
    Edge.push_back(true);
    const auto Delimits = [](QChar C) { return QelUtil::Is_Word_Delimiter(C); };
    const Qt::CaseSensitivity Cs = (Options & uFind::Match_Case) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString Out;
    qsizetype Done = 0;
    for (qsizetype From = 0;;) {
        const qsizetype P = Shown.indexOf(Find, From, Cs);
        if (P < 0 || Find.isEmpty())
            break;
        const qsizetype E = P + Find.size();
        bool Counts = Edge[size_t(P)] && Edge[size_t(E)];
        if (Counts && (Options & uFind::Whole_Word))
            Counts = (P == 0 || Delimits(Shown[P - 1])) && (E == Shown.size() || Delimits(Shown[E]));
        if (!Counts) {
            From = P + 1;
            continue;
        }
        Out += Stored.mid(Done, At[size_t(P)] - Done) + Replace;
        Done = At[size_t(E)];
        From = E;
    }
    return Out + Stored.mid(Done);
}

// A translation of Units random stored units (letters, blanks and, unless Plain, escapes) cut into
// continuation lines of up to Line_Units units each (one line, the keyword's, when 0).
TPoMessage Random_Message(std::mt19937 &Random, qsizetype Units, qsizetype Line_Units, bool Plain)
{
    static const char *const Pieces[] = {"a", "b", "A", "x", " ", " ", "ab", "n", "-", "\\n", "\\\"", "\\\\", "\\t"};
    std::uniform_int_distribution<size_t> Pick(0, std::size(Pieces) - (Plain ? 5 : 1));
    std::uniform_int_distribution<qsizetype> Cut(1, std::max<qsizetype>(1, Line_Units));
    TPoMessage M;
    QString Line;
    qsizetype In_Line = Cut(Random);
    QStringList Lines;
    for (qsizetype U = 0; U < Units; ++U) {
        Line += QLatin1String(Pieces[Pick(Random)]);
        if (Line_Units > 0 && --In_Line == 0) {
            Lines += u'"' + std::exchange(Line, QString()) + u'"';
            In_Line = Cut(Random);
        }
    }
    if (Line_Units > 0) {
        Lines += u'"' + Line + u'"';
        M.Value = QStringLiteral("\"\"");
        M.Lines = Lines;
    } else {
        M.Value = u'"' + Line + u'"';
    }
    return M;
}

std::unique_ptr<TPoList> Catalog_Of(const std::vector<TPoMessage> &Translations)
{
    auto List = std::make_unique<TPoList>();
    EntryBuilder::Fill(*List, {});
    for (qsizetype I = 0; I < qsizetype(Translations.size()); ++I) {
        TPoEntry E = EntryBuilder::Entry(QStringLiteral("Message %1").arg(I + 1));
        E.Msgstr = Translations[size_t(I)];
        E.Translated = true;
        List->Append_Raw(E);
    }
    return List;
}

}  // namespace

// Messages of every length, short ones and ones of hundreds of thousands of characters searched a
// window at a time, in lines and in one line: each replace changes the stored text exactly as the
// model over the whole display text does, and a message too long to edit in place keeps its lines.
TEST(Replace_In_Long_Messages, each_change_is_the_one_the_whole_display_text_gives)
{
    std::mt19937 Random(89);
    const struct {
        qsizetype Units, Line_Units;
        bool Plain;
    } Shapes[] = {{60, 0, true}, {40, 0, false}, {300, 12, false}, {90000, 0, false}, {100000, 3, false}};
    const char *const Finds[] = {"a", "ab", "A b", "\\n", "\"", "\\", "n", "b\\n\r\na", "x \\t", "\\\\", "- a"};
    const char *const Replaces[] = {"Q", "", "\\n", "line\r\nbreak \"q\"", "\\"};
    const quint8 Options[] = {0, uFind::Match_Case, uFind::Whole_Word, uFind::Match_Case | uFind::Whole_Word};
    std::uniform_int_distribution<size_t> Replace_Pick(0, std::size(Replaces) - 1);
    for (const auto &Shape : Shapes) {
        const TPoMessage Before = Random_Message(Random, Shape.Units, Shape.Line_Units, Shape.Plain);
        const QString Stored = Message_Text(Before);
        for (const char *Find : Finds)
            for (const quint8 Option : Options) {
                const QString Replace = QString::fromUtf8(Replaces[Replace_Pick(Random)]);
                const auto List = Catalog_Of({Before});
                const QString Typed = QString::fromUtf8(Find);
                const QString Shown = Stored_To_Display(Display_To_Stored(Typed));
                SCOPED_TRACE(testing::Message() << Shape.Units << " units, find " << Find << ", options " << int(Option));
                const bool Holds = Replaced_In_Whole(Stored, Shown, QStringLiteral("\x01"), Option) != Stored;
                EXPECT_EQ(uFind::Message_Has_Text(Before, Typed, Option), Holds);
                EXPECT_EQ(uFind::Replace_In_Entry(*List, 1, Typed, Replace, Option), Holds);
                const QString Expected = Replaced_In_Whole(Stored, Shown, Display_To_Stored(Replace), Option);
                const TPoMessage &After = List->Entry(1).Msgstr;
                ASSERT_EQ(Message_Text(After), Expected);
                if (Stored.size() > 128 * 1024 && !Expected.isEmpty()) {
                    EXPECT_EQ(After.Lines->size(), Before.Lines->size()) << "a long message keeps its lines";
                }
            }
    }
}

// Replacing in a message of megabytes takes the memory of what it changes: of one line of 4 MB, about
// that line once more (it took ten times the message: its whole display text and eight bytes of
// position for each of its characters); of 40,000 lines with a hit in one, about that line.
TEST(Replace_In_Long_Messages, the_memory_a_change_takes_is_that_of_the_lines_it_changes)
{
    const qsizetype Size = 4 << 20;
    const auto One_Line = [&] { return Catalog_Of({EntryBuilder::Quoted(QStringLiteral("x\\n").repeated(Size / 3))}); };
    const auto Many_Lines = [&] {
        TPoMessage M = EntryBuilder::Quoted(QString());
        QStringList &Lines = M.Lines.Edit();
        for (qsizetype I = 0; I < Size / 100; ++I)
            Lines += u'"' + QStringLiteral("a line of a hundred characters, none of them the one looked for ").leftJustified(98, u'.') + u'"';
        Lines[Lines.size() / 2].replace(u'a', u'x');
        return Catalog_Of({M});
    };
    const long long Message_Bytes = 2 * Size;  // UTF-16
    {
        const auto List = One_Line();
        const TestHeap::TScope Heap;
        EXPECT_TRUE(uFind::Replace_In_Entry(*List, 1, QStringLiteral("x"), QStringLiteral("y"), 0));
        EXPECT_LT(Heap.Peak_Bytes(), Message_Bytes * 3 / 2) << "one line of " << Size << " characters";
        EXPECT_TRUE(Message_Text(List->Entry(1).Msgstr).startsWith(QStringLiteral("y\\ny\\n")));
    }
    {
        const auto List = Many_Lines();
        const TestHeap::TScope Heap;
        EXPECT_TRUE(uFind::Replace_In_Entry(*List, 1, QStringLiteral("x"), QStringLiteral("y"), 0));
        EXPECT_LT(Heap.Peak_Bytes(), 4 << 20) << Size / 100 << " lines, a hit in one";
        EXPECT_EQ(List->Entry(1).Msgstr.Lines->size(), Size / 100);
    }
}

// Replace All asks between messages and between the windows of a long one; told to stop, it stops
// there and keeps what it replaced: the beginning of the long message, not its end, nor the messages
// after it. The search gives way the same way.
TEST(Replace_In_Long_Messages, giving_way_between_messages_and_within_one_keeps_what_is_done_when_stopped)
{
    const QString Long = QStringLiteral("word x ").repeated(100000) + QStringLiteral("end");
    const auto List = Catalog_Of({EntryBuilder::Quoted(Long), EntryBuilder::Quoted(QStringLiteral("x")),
                                  EntryBuilder::Quoted(QStringLiteral("x x"))});
    int Asked = 0;
    const uFind::TBetween Never = [&Asked] { return ++Asked, TStep::Go_On; };
    QStringList Hits;
    bool Stopped = true;
    EXPECT_EQ(uFind::Find_All_In_Translations(*List, QStringLiteral("end"), 0, Hits, Never, &Stopped), 1);
    EXPECT_FALSE(Stopped);
    EXPECT_GT(Asked, 3 + 5) << "before each message, and between the windows of the long one";

    // The second question comes within the long message, after its first window.
    Hits.clear();
    ASSERT_EQ(uFind::Find_All_In_Translations(*List, QStringLiteral("x"), 0, Hits), 3);
    Asked = 0;
    const uFind::TBetween Second = [&Asked] { return ++Asked == 2 ? TStep::Stop : TStep::Go_On; };
    EXPECT_EQ(uFind::Replace_All(*List, Hits, QStringLiteral("x"), QStringLiteral("y"), 0, Second, &Stopped), 1);
    EXPECT_TRUE(Stopped);
    EXPECT_EQ(Asked, 2) << "nothing is asked once stopped";
    const QString After = Message_Text(List->Entry(1).Msgstr);
    EXPECT_EQ(After.size(), Long.size());
    EXPECT_TRUE(After.startsWith(QStringLiteral("word y word y ")));
    EXPECT_TRUE(After.endsWith(QStringLiteral("word x word x end")));
    EXPECT_TRUE(List->Entry(1).Modified);
    EXPECT_EQ(Message_Text(List->Entry(2).Msgstr), QStringLiteral("x"));
    EXPECT_FALSE(List->Entry(2).Modified);

    Hits.clear();
    Asked = 0;
    EXPECT_EQ(uFind::Find_All_In_Translations(*List, QStringLiteral("end"), 0, Hits, Second, &Stopped), 0);
    EXPECT_TRUE(Stopped);
}
