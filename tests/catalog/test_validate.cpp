// msgfmt verification and MO compilation with the real gettext tools: output lines linked to
// entries, duplicates pointing at each other, a missing msgfmt, safe compilation and round trips.
#include "catalog/validate.h"

#include "catalog/checks.h"
#include "catalog/message_text.h"
#include "catalog/temp_files.h"
#include "common/heap_counter.h"
#include "common/small_disk.h"
#include "common/test_support.h"
#include "foundation/app_path_scope.h"
#include "foundation/console.h"
#include "foundation/options.h"
#include "foundation/termination_watch.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

class Validate : public ::testing::Test {
protected:
    void SetUp() override
    {
        Saved = Options;
        Options.Text_Formatting_Check = true;
        Options.Tags_Check = true;
        Options.Numbers_Check = true;
        Hooks.emplace(TMsgfmt_Hooks{[this](bool Busy) { Busy_Calls << Busy; },
                                    [this](const QString &Message) { Notices << Message; }});
        ASSERT_TRUE(Dir.isValid());
    }
    void TearDown() override
    {
        Hooks.reset();
        Options = Saved;
    }

    // A fixture copied into the test's folder and loaded from there.
    std::unique_ptr<TPoList> Load_Copy(const QString &Name)
    {
        const QString path = Dir.path() + u'/' + Name;
        QFile::copy(TestSupport::Data_Path(QStringLiteral("validate/") + Name), path);
        auto list = std::make_unique<TPoList>();
        list->FileName = path;
        QString error;
        EXPECT_TRUE(list->Load(&error)) << error.toStdString();
        return list;
    }

    QString In_Dir(const QString &Name) const { return Dir.path() + u'/' + Name; }

    TOptions Saved;
    QTemporaryDir Dir;
    QList<bool> Busy_Calls;
    std::optional<TMsgfmt_Hooks_Scope> Hooks;
    QStringList Notices;
};

// Every message of a catalog keyed by context and msgid, as stored text without the wrapping.
QMap<QString, QString> Messages_Of(const TPoList &List, bool SkipFuzzy)
{
    QMap<QString, QString> messages;
    for (qint64 i = 1; i < List.Count(); ++i) {
        const TPoEntry &e = List.Entry(i);
        if ((SkipFuzzy && e.Fuzzy) || !e.Translated)
            continue;
        QString str = Message_Text(e.Msgstr);
        for (const TPoMessage &form : e.Msgstr_Forms)
            str += u'|' + Message_Text(form);
        messages.insert(Message_Text(e.Msgctxt) + u'\x04' + Message_Text(e.Msgid), str);
    }
    return messages;
}

TEST(MsgfmtLines, NumbersAndMessages)
{
    const QString file = QStringLiteral("/t/a.po");
    struct Case {
        QString Line;
        qint64 N;
        QString Stripped;
        QString Text;
    };
    const Case cases[] = {
        {"/t/a.po:12: bad thing", 12, "bad thing", "12: bad thing"},
        {"/t/a.po:12:5: bad thing", 12, "bad thing", "12:5: bad thing"},
        {"/t/a.po: warning: charset missing", 0, "", "warning: charset missing"},
        {"/t/b.po:3: another file", 0, "", "/t/b.po:3: another file"},
        {"msgfmt: found 1 fatal error", 0, "", ""},
        {"3 translated messages.", 0, "", ""},
        {"msgfmt: cannot create output file", 0, "", "msgfmt: cannot create output file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        EXPECT_EQ(Get_Msgfmt_Line_No(c.Line, file), c.N);
        EXPECT_EQ(Strip_Msgfmt_Prefix(c.Line, c.N), c.Stripped);
        EXPECT_EQ(Get_Msgfmt_Text(c.Line, file), c.Text);
    }
}

TEST(MsgfmtLines, LinkedToEntriesThroughTheWrittenLines)
{
    TPoList list;
    for (int i = 0; i < 4; ++i) {
        TPoEntry e;
        e.Obsolete = i == 2;
        list.Append_Raw(e);
    }
    // Lines 1-2 header, 4-5 entry 1, 7-8 entry 2 (obsolete), 10-11 entry 3; 3, 6 and 9 separate them.
    TPoLines lines;
    for (const qint64 index : {0, 0, -1, 1, 1, -1, 2, 2, -1, 3, 3})
        lines.Add(QString(), index);
    const QStringList output{
        "F:2: header field missing",
        "F:2: header field missing",
        "F:5: bad one",
        "F:6:7: after the entry",
        "F:8: stale",
        "F:10: near the end",
        "msgfmt: found 4 fatal errors",
    };
    Parse_Msgfmt_Output(list, lines, output, "F", false);

    QStringList items;
    for (const TPoItemError &e : list.Loaded_Errors)
        items << QString::number(e.Index) + u' ' + e.Error_Text;
    // The file ends on the last message's lines: an error there is that message's.
    EXPECT_EQ(items, QStringList({"0 2: header field missing", "1 bad one", "1 after the entry", "2 (Obsolete) stale",
                                  "3 near the end"}));
    EXPECT_EQ(list.Header.Problems, QStringList({"2: header field missing"}));
    EXPECT_EQ(list.Entry(1).Error->Messages_Text, "(1) bad one. (2) after the entry. ");
    EXPECT_EQ(list.Entry(1).Error->Line, 5);
    EXPECT_EQ(list.Entry(3).Error->Line, 10);
    EXPECT_EQ(list.Stat.Loaded_Error_Count, 4);
    ASSERT_EQ(list.Loaded_Output.Count(), output.size());
    EXPECT_EQ(list.Loaded_Output.Entry_Index, QList<qint64>({0, 0, 1, 1, 2, 3, 0}));
}

// msgfmt writes no empty lines; any in its output are left out. The lines kept cost a record each,
// made once: a long output of short lines takes at most 20 times its size above 256 KB.
TEST(MsgfmtLines, EmptyLinesAreLeftOutAndTheOthersKeptOnce)
{
    TPoList list;
    list.Append_Raw(TPoEntry());
    list.Append_Raw(TPoEntry());
    TPoLines lines;
    for (const qint64 index : {0, 0, -1, 1, 1})
        lines.Add(QString(), index);
    Parse_Msgfmt_Output(list, lines, {"", "F:5: bad one", "  ", "", "msgfmt: found 1 fatal error"}, "F", false);
    EXPECT_EQ(list.Loaded_Output.Lines, QStringList({"F:5: bad one", "msgfmt: found 1 fatal error"}));
    EXPECT_EQ(list.Loaded_Output.Entry_Index, QList<qint64>({1, 0}));

    for (const char *line : {"", "y"}) {
        SCOPED_TRACE(line);
        const QStringList output(32768, QString::fromLatin1(line));
        TPoList many;
        many.Append_Raw(TPoEntry());
        many.Append_Raw(TPoEntry());
        const TestHeap::TScope heap;
        Parse_Msgfmt_Output(many, lines, output, "F", false);
        EXPECT_LT(heap.Peak_Bytes(), 20 * (qstrlen(line) + 1) * output.size() + 256 * 1024);
    }
}

// What msgfmt says about messages is never a problem of the header: in the loaded catalog it is
// linked to its message, in the saved file it stays unlinked; and a plural count that a message
// exceeds, told half at the header, is the message's.
TEST(MsgfmtLines, MessagesOfTheSavedFileAndPluralCountsAreNoHeaderProblems)
{
    const QStringList output{
        "F:2: header field 'Language' missing in header",
        "F:2: nplurals = 2...",
        "F:5: ...but some messages have 3 plural forms",
        "F:11: format specifications in 'msgid_plural' and 'msgstr[1]' are not the same",
        "F: warning: charset missing",
        "msgfmt: found 2 fatal errors",
    };
    struct Case {
        const char *Name;
        bool Saved_File;
        QList<qint64> Line_Entries;  // the written lines' entries; only the header's for the saved file
        QStringList Items;
        QList<qint64> Output_Entries;
    };
    const Case cases[] = {
        {"loaded catalog",
         false,
         {0, 0, -1, 1, 1, -1, 2, 2, -1, 3, 3},
         {"0 2: header field 'Language' missing in header", "1 nplurals = 2, but some messages have 3 plural forms",
          "3 format specifications in 'msgid_plural' and 'msgstr[1]' are not the same", "0 warning: charset missing"},
         {0, 1, 1, 3, 0, 0}},
        {"saved file",
         true,
         {0, 0},
         {"0 2: header field 'Language' missing in header", "0 5: nplurals = 2, but some messages have 3 plural forms",
          "0 11: format specifications in 'msgid_plural' and 'msgstr[1]' are not the same",
          "0 warning: charset missing"},
         {0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        TPoList list;
        for (int i = 0; i < 4; ++i)
            list.Append_Raw(TPoEntry());
        TPoLines lines;
        for (const qint64 index : c.Line_Entries)
            lines.Add(QString(), index);
        Parse_Msgfmt_Output(list, lines, output, "F", c.Saved_File);
        QStringList items;
        for (const TPoItemError &e : c.Saved_File ? list.Source_Errors : list.Loaded_Errors)
            items << QString::number(e.Index) + u' ' + e.Error_Text;
        EXPECT_EQ(items, c.Items);
        EXPECT_EQ(list.Header.Problems,
                  QStringList({"2: header field 'Language' missing in header", "warning: charset missing"}));
        EXPECT_EQ((c.Saved_File ? list.Source_Output : list.Loaded_Output).Entry_Index, c.Output_Entries);
    }
}

TEST(MsgfmtLines, HeaderLinesOfASavedFile)
{
    const QByteArray header = "msgid \"\"\nmsgstr \"\"\n\"Language: fr\\n\"\n";
    const QByteArray message = "\nmsgid \"Open\"\nmsgstr \"Ouvrir\"\n";
    struct Case {
        const char *Name;
        QByteArray File;
        qint64 Lines;
    };
    const Case cases[] = {
        {"header and a message", header + message, 3},
        {"comments above the header", "# Title\n#\n#, fuzzy\n" + header + message, 6},
        {"byte-order mark", "\xEF\xBB\xBF" + header + message, 3},
        {"header alone, no final line break", header.chopped(1), 3},
        {"a line longer than the reader's bound counts once",
         "msgid \"\"\nmsgstr \"" + QByteArray(20000, 'x') + "\"\n\n" + message, 2},
        {"first message is no header", message.mid(1) + "\n" + header, 0},
        {"empty file", "", 0},
        {"no message at all", "# only a comment\n\n", 0},
    };
    for (const Case &c : cases) {
        QBuffer buffer;
        buffer.setData(c.File);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(Header_Line_Count(buffer), c.Lines) << c.Name;
    }
}

// Thousands of lines that name no entry (numbers past the written lines, lines without a number):
// each text once in the header's problems, in order, and the header's summary numbers them all.
TEST(MsgfmtLines, LinesNamingNoEntryGoToTheHeaderOnceEach)
{
    const QStringList pattern =
        QString::fromUtf8(
            TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("validate/unlinked_output.txt"))))
            .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(pattern.size(), 5);
    TPoList list;
    list.Append_Raw(TPoEntry());
    list.Append_Raw(TPoEntry());
    TPoLines lines;
    for (const qint64 index : {0, 0, -1, 1, 1})
        lines.Add(QString(), index);
    QStringList output;
    for (int i = 0; i < 4000; ++i)
        for (const QString &line : pattern)
            output << QString(line).replace(QStringLiteral("%1"), QString::number(100 + i % 3000));
    Parse_Msgfmt_Output(list, lines, output, "F", false);

    const QStringList &problems = list.Header.Problems;
    ASSERT_EQ(problems.size(), 6001);
    EXPECT_EQ(problems[0], "100: warning: PO file header missing or invalid");
    EXPECT_EQ(problems[2], "warning: charset missing");
    EXPECT_EQ(problems.last(), "3099: duplicate header field");
    EXPECT_EQ(list.Loaded_Errors.size(), 6001);
    EXPECT_EQ(list.Loaded_Output.Count(), output.size());
    const QString summary = list.Entry(0).Error->Messages_Text;
    EXPECT_TRUE(summary.startsWith("(1) 100: warning: PO file header missing or invalid. (2) 100: duplicate"));
    EXPECT_TRUE(summary.endsWith("(6001) 3099: duplicate header field. "));
}

// The work of gathering lines that name no entry grows with the number of lines: twice the lines,
// about twice the allocations (rebuilding the header's summary for every line made it four times).
TEST(MsgfmtLines, GatheringGrowsLinearlyWithTheOutput)
{
    TPoLines lines;
    for (const qint64 index : {0, 0, -1, 1, 1})
        lines.Add(QString(), index);
    const auto allocations_for = [&](int count) {
        QStringList output;
        for (int i = 0; i < count; ++i)
            output << QStringLiteral("F:%1: warning: header field 'Language' missing in header").arg(100 + i);
        TPoList list;
        list.Append_Raw(TPoEntry());
        list.Append_Raw(TPoEntry());
        const TestHeap::TScope heap;
        Parse_Msgfmt_Output(list, lines, output, "F", false);
        EXPECT_EQ(list.Header.Problems.size(), count);
        return heap.Allocation_Count();
    };
    const long long single = allocations_for(2000);
    const long long twice = allocations_for(4000);
    EXPECT_LT(double(twice), 2.5 * double(single)) << single << " then " << twice;
}

TEST_F(Validate, DuplicateDefinitionsPointAtEachOther)
{
    auto list = Load_Copy("duplicate.po");
    const QString name = list->FileName;
    int changes = 0;
    list->OnChange = [&](TPoList *) { ++changes; };
    list->Modified = true;

    ASSERT_TRUE(list->Verify_Loaded(true));
    // Entry 4 repeats entry 1's msgid.
    ASSERT_EQ(list->Loaded_Errors.size(), 1);
    const TPoItemError &later = list->Loaded_Errors[0];
    EXPECT_EQ(later.Index, 4);
    EXPECT_EQ(later.Other_Definition, 1);
    EXPECT_EQ(later.Error_Text, "Duplicate message definition. The first definition is in message: 1");
    EXPECT_GT(later.Line, 0);
    const TPoItemError &first = *list->Entry(1).Error;
    EXPECT_EQ(first.Error_Text, "First duplicate message definition. The other definition is in message:4");
    EXPECT_EQ(first.Other_Definition, 4);
    EXPECT_EQ(first.Messages_Text, first.Error_Text);
    EXPECT_EQ(list->Entry(4).Error->Other_Definition, 1);

    // The temporary copy is gone; the catalog keeps its name and state.
    EXPECT_FALSE(QFileInfo::exists(list->Verify_File));
    EXPECT_EQ(list->FileName, name);
    EXPECT_TRUE(list->Modified);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(Busy_Calls, QList<bool>({true, false}));
    EXPECT_FALSE(Msgfmt_Busy());
}

TEST_F(Validate, FormatErrorLinkedToItsEntryAndUnlinkedInTheSavedFile)
{
    auto list = Load_Copy("format_error.po");
    ASSERT_TRUE(list->Verify_Loaded(true));
    ASSERT_EQ(list->Loaded_Errors.size(), 1);
    EXPECT_EQ(list->Loaded_Errors[0].Index, 2);
    EXPECT_TRUE(list->Loaded_Errors[0].Error_Text.startsWith("format specifications"));
    EXPECT_TRUE(list->Entry(2).Error->Messages_Text.startsWith("(1) format specifications"));
    EXPECT_EQ(list->Stat.Loaded_Error_Count, 1);
    // Entries rejected by msgfmt stay out of the own checks.
    for (const TPoItemError &w : list->Check_Warnings)
        EXPECT_NE(w.Index, 2);

    // The file as saved: the same message, with its line, linked to no entry and no header problem.
    ASSERT_TRUE(list->Verify_Source(true));
    EXPECT_TRUE(list->Verified);
    ASSERT_EQ(list->Source_Errors.size(), 1);
    EXPECT_EQ(list->Source_Errors[0].Index, 0);
    EXPECT_TRUE(list->Source_Errors[0].Error_Text.startsWith("20: format specifications"));
    EXPECT_TRUE(list->Header.Problems.isEmpty()) << list->Header.Problems.join(u'\n').toStdString();
    EXPECT_EQ(list->Stat.Source_Error_Count, 1);
    EXPECT_TRUE(Notices.isEmpty());
}

TEST_F(Validate, MissingMsgfmtIsReported)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(Dir.path()));
    auto list = Load_Copy("good.po");
    QString message;
    const bool silent_result = Validate_Catalog(list.get(), message, true, false);
    EXPECT_TRUE(Notices.isEmpty());
    const bool result = Validate_Catalog(list.get(), message, false, false);
    QString compile_message;
    const bool compiled = Compile_Mo_File(*list, In_Dir("good.mo"), &compile_message);
    qputenv("PATH", path);

    EXPECT_FALSE(silent_result);
    EXPECT_FALSE(result);
    EXPECT_TRUE(message.startsWith("File not found.|"));
    EXPECT_TRUE(message.endsWith("gettext/msgfmt"));
    EXPECT_EQ(Notices, QStringList{message});
    EXPECT_FALSE(compiled);
    EXPECT_EQ(compile_message, message);
    EXPECT_FALSE(QFileInfo::exists(In_Dir("good.mo")));
}

TEST_F(Validate, NothingToVerifyRunsNothing)
{
    int runs = 0;
    const uConsole::TConsole_Hook_Scope hook(
        [&](const uConsole::TConsole_Request &, QStringList *, uConsole::TConsole_Result *) {
            ++runs;
            return true;
        });
    TPoList empty;
    QString message;
    EXPECT_FALSE(Validate_Catalog(&empty, message, false, false));
    EXPECT_FALSE(Validate_Catalog(nullptr, message, false, false));
    TPoList unnamed;
    unnamed.Append_Raw(TPoEntry());
    EXPECT_FALSE(unnamed.Verify_Source(false));
    EXPECT_EQ(runs, 0);
}

// SIGTERM while msgfmt checks the saved file: what that run wrote is not read, and no later pass
// starts: the catalog as loaded is not written out for its msgfmt, nor an MO file made. The own
// checks of a catalog give way too. The lists stay as they were.
TEST_F(Validate, AnEndAskedDuringTheCheckStopsItBetweenItsPasses)
{
    auto list = Load_Copy("format_error.po");
    Check_All_Translations(list.get());
    ASSERT_FALSE(list->Check_Warnings.isEmpty()) << "the fixture's own checks find nothing";
    list->Check_Warnings.clear();

    const TTermination_Watch watch;
    const QStringList files_before = QDir(Temp_Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QStringList runs;
    const uConsole::TConsole_Hook_Scope hook(
        [&](const uConsole::TConsole_Request &request, QStringList *output, uConsole::TConsole_Result *result) {
            runs << request.Arguments.join(u' ');
            std::raise(SIGTERM);
            output->append(list->FileName + QStringLiteral(":19: format specifications differ"));
            result->Started = true;
            result->Exit_Code = 1;
            return true;
        });
    EXPECT_FALSE(list->Verify_Source(true));
    EXPECT_TRUE(TTermination_Watch::End_Asked());
    EXPECT_FALSE(list->Verify_Loaded(true));
    EXPECT_FALSE(Compile_Mo_File(*list, In_Dir("format_error.mo")));
    EXPECT_EQ(runs.size(), 1) << runs.join(u'\n').toStdString();
    EXPECT_EQ(QDir(Temp_Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files_before)
        << "a copy was left after the end was asked";
    EXPECT_TRUE(list->Source_Errors.isEmpty());
    EXPECT_TRUE(list->Loaded_Errors.isEmpty());
    Check_All_Translations(list.get());
    EXPECT_TRUE(list->Check_Warnings.isEmpty());
    EXPECT_FALSE(list->Modified);
}

TEST_F(Validate, FailedTemporaryCopyRestoresNameAndState)
{
    auto list = Load_Copy("good.po");
    const QString name = list->FileName;
    const QString tmp = Temp_Folder();
    QFile::setPermissions(tmp, QFile::ReadOwner | QFile::ExeOwner);
    QString message;
    const bool result = Validate_Catalog(list.get(), message, true, false);
    QFile::setPermissions(tmp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(result);
    EXPECT_TRUE(message.contains("Read-only")) << message.toStdString();
    EXPECT_EQ(list->FileName, name);
    EXPECT_FALSE(list->Modified);
}

TEST_F(Validate, GoodCatalogCompilesToTheSameMessages)
{
    auto list = Load_Copy("good.po");
    const QString mo = In_Dir("good.mo");
    TestSupport::Write_Bytes(mo, "old");
    QString message;
    ASSERT_TRUE(Compile_Mo_File(*list, mo, &message)) << message.toStdString();
    EXPECT_NE(TestSupport::Read_Bytes(mo), QByteArray("old"));

    const QString back = In_Dir("back.po");
    uConsole::TConsole_Options options;
    options.Environment = uConsole::Gettext_Environment();
    ASSERT_TRUE(uConsole::Run_Console(uConsole::Find_Gettext_Tool("msgunfmt"), {mo, "-o", back}, nullptr, options));
    TPoList read_back;
    read_back.FileName = back;
    ASSERT_TRUE(read_back.Load());
    const QMap<QString, QString> expected = Messages_Of(*list, true);
    EXPECT_EQ(expected.size(), 4);
    EXPECT_EQ(Messages_Of(read_back, false), expected);
}

// A catalog whose name reads like an option is compiled and verified as the file it is, and an
// unchanged catalog gives an MO file with the revision date the file has.
TEST_F(Validate, OptionLikeNamesAreFilesAndCompilingKeepsTheRevisionDate)
{
    for (const QString &name : {QStringLiteral("-o x.po"), QStringLiteral("--help.po"), QStringLiteral("-v.po")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = In_Dir(name);
        ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("validate/good.po")), path));
        TPoList list;
        list.FileName = path;
        ASSERT_TRUE(list.Load());
        const QString mo = In_Dir(QFileInfo(name).completeBaseName() + QStringLiteral(".mo"));
        QString message;
        ASSERT_TRUE(Compile_Mo_File(list, mo, &message)) << message.toStdString();
        ASSERT_TRUE(list.Verify_Source(true));
        EXPECT_TRUE(list.Source_Errors.isEmpty()) << list.Source_Errors.first().Error_Text.toStdString();
        ASSERT_TRUE(list.Verify_Loaded(true));
        EXPECT_TRUE(list.Loaded_Errors.isEmpty()) << list.Loaded_Errors.first().Error_Text.toStdString();

        uConsole::TConsole_Options options;
        options.Environment = uConsole::Gettext_Environment();
        QStringList back;
        ASSERT_TRUE(uConsole::Run_Console(uConsole::Find_Gettext_Tool("msgunfmt"), {mo}, &back, options));
        EXPECT_TRUE(back.join(u'\n').contains(QStringLiteral("PO-Revision-Date: 2024-01-02 10:00+0000")))
            << back.join(u'\n').toStdString();
        EXPECT_EQ(list.Header.Items[Hdr_Po_Revision_Date].Value, QStringLiteral("2024-01-02 10:00+0000"));
        EXPECT_FALSE(list.Modified);
    }
}

TEST_F(Validate, BadCatalogLeavesTheOldMoFile)
{
    auto list = Load_Copy("format_error.po");
    const QString mo = In_Dir("format_error.mo");
    TestSupport::Write_Bytes(mo, "old");
    QString message;
    EXPECT_FALSE(Compile_Mo_File(*list, mo, &message));
    EXPECT_EQ(TestSupport::Read_Bytes(mo), QByteArray("old"));
    EXPECT_TRUE(message.contains("format specifications")) << message.toStdString();
    EXPECT_TRUE(message.contains(mo));
    // msgfmt's lines name the catalog, not the copy it was given.
    EXPECT_TRUE(message.contains("format_error.po:")) << message.toStdString();
    EXPECT_FALSE(message.contains(Temp_Folder())) << message.toStdString();

    // Without a message to fill, the window's notice shows it.
    EXPECT_FALSE(Compile_Mo_File(*list, mo));
    ASSERT_EQ(Notices.size(), 1);
    EXPECT_EQ(Notices[0], message);
}

// A full disk where the MO goes, or where msgfmt writes it first (msgfmt itself says nothing when
// it could write only part of a file): the old MO stays whole, nothing half-written is left, and
// the message says why.
TEST_F(Validate, AFullDiskLeavesNoPartialMoAndSaysWhy)
{
    TestSupport::TSmall_Disk Disk;
    ASSERT_TRUE(Disk.Valid());
    const struct {
        const char *What;
        const char *Catalog;
        bool Mo_On_Disk;
    } Cases[] = {
        {"the MO's folder is full", "good.po", true},
        {"the copy fits, msgfmt's MO does not", "good.po", false},
        {"the copy fits, msgfmt's MO files of the domains do not", "domains.po", false},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.What);
        auto list = Load_Copy(QString::fromLatin1(C.Catalog));
        const QString mo = (C.Mo_On_Disk ? Disk.Folder() : Dir.path() + u'/') + QStringLiteral("out.mo");
        ASSERT_TRUE(TestSupport::Write_Bytes(mo, "old"));
        // The room msgfmt's copy of the catalog takes, in whole pages; where only a file-size limit
        // stands in for the disk, the copy meets it first.
        ASSERT_TRUE(list->Save_Copy_As(In_Dir("measure.po~")));
        const qint64 Copy_Room = (QFileInfo(In_Dir("measure.po~")).size() + 4095) / 4096 * 4096;
        std::optional<Foundation::TApp_Path_Scope> Program;
        if (!C.Mo_On_Disk)
            Program.emplace(Disk.Folder());
        ASSERT_TRUE(Disk.Leave_Room(C.Mo_On_Disk || !Disk.Mounted() ? 0 : Copy_Room));
        QString message;
        EXPECT_FALSE(Compile_Mo_File(*list, mo, &message));
        Disk.Make_Room();
        EXPECT_TRUE(message.contains(Disk.Full_Reason())) << message.toStdString();
        EXPECT_TRUE(message.contains(QFileInfo(mo).path()) || !Disk.Mounted()) << message.toStdString();
        EXPECT_EQ(TestSupport::Read_Bytes(mo), QByteArray("old"));
        EXPECT_EQ(QDir(QFileInfo(mo).path()).entryList({"*.mo"}), QStringList{"out.mo"});
        EXPECT_TRUE(QDir(Temp_Folder()).isEmpty()) << "no copy or MO left behind";

        // With room made it compiles.
        ASSERT_TRUE(Compile_Mo_File(*list, mo, &message)) << message.toStdString();
        EXPECT_TRUE(TestSupport::Read_Bytes(mo).startsWith("\xde\x12\x04\x95"));
        for (const QString &name : QDir(QFileInfo(mo).path()).entryList({"*.mo"}))
            QFile::remove(QFileInfo(mo).path() + u'/' + name);
    }
}

// Under a file-size limit (ulimit -f) the message names the MO file that can not be made, with the
// system's reason: never the program's temporary copy of the catalog, and never errors of a
// catalog that has none, whether the copy or msgfmt's MO file meets the limit.
TEST_F(Validate, AFileSizeLimitIsNamedAsAFailedWriteOfTheMoFile)
{
    // Short messages: the MO file is larger than the catalog.
    QByteArray Text = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    for (int i = 1; i <= 1500; ++i)
        Text += "msgid \"" + QByteArray::number(i) + "\"\nmsgstr \"x\"\n\n";
    ASSERT_TRUE(TestSupport::Write_Bytes(In_Dir("short.po"), Text));
    auto list = Load_Copy("short.po");
    ASSERT_TRUE(list->Save_Copy_As(In_Dir("measure.po~")));
    const QString mo = In_Dir("out.mo");
    ASSERT_TRUE(Compile_Mo_File(*list, mo));
    const qint64 Copy_Size = QFileInfo(In_Dir("measure.po~")).size(), Mo_Size = QFileInfo(mo).size();
    ASSERT_GT(Mo_Size, Copy_Size + 1024);
    ASSERT_TRUE(TestSupport::Write_Bytes(mo, "old"));

    const struct {
        const char *What;
        qint64 Limit;
    } Cases[] = {{"the copy meets the limit", 4096}, {"msgfmt's MO file meets the limit", Copy_Size + 512}};
    const QString Expected = uCommon::Write_Failure_Text(
        mo, QString::fromLocal8Bit(std::generic_category().message(EFBIG)));
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.What);
        uCommon::Survive_File_Size_Limit();
        rlimit Kept{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Kept), 0);
        rlimit Limit = Kept;
        Limit.rlim_cur = rlim_t(C.Limit);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Limit), 0);
        QString message;
        const bool Compiled = Compile_Mo_File(*list, mo, &message);
        ::setrlimit(RLIMIT_FSIZE, &Kept);
        EXPECT_FALSE(Compiled);
        EXPECT_EQ(message, Expected);
        EXPECT_EQ(TestSupport::Read_Bytes(mo), QByteArray("old"));
        EXPECT_TRUE(QDir(Temp_Folder()).isEmpty()) << "no copy or MO left behind";
    }
}

TEST_F(Validate, DomainsCompileBesideTheMoFileAndVerifyInTheTemporaryFolder)
{
    auto list = Load_Copy("domains.po");
    ASSERT_TRUE(list->Has_Domains);
    const QStringList before = QDir::current().entryList(QDir::Files);
    ASSERT_TRUE(list->Verify_Loaded(true));
    EXPECT_TRUE(list->Loaded_Errors.isEmpty());
    EXPECT_EQ(QDir::current().entryList(QDir::Files), before);

    QString message;
    ASSERT_TRUE(Compile_Mo_File(*list, In_Dir("app.mo"), &message)) << message.toStdString();
    EXPECT_TRUE(QFileInfo::exists(In_Dir("app.mo")));
    EXPECT_TRUE(QFileInfo::exists(In_Dir("extra.mo")));
    EXPECT_FALSE(QFileInfo::exists(In_Dir("messages.mo")));
    EXPECT_EQ(QDir::current().entryList(QDir::Files), before);
}

// Runs on several threads at once, each on its own catalog, find what runs one after the other find:
// every run has its own temporary copy. The window's busy hook and notices hear none of them.
TEST_F(Validate, RunsOnSeveralThreadsAtOnceKeepTheirOwnFiles)
{
    const QStringList names{"duplicate.po", "format_error.po", "good.po", "domains.po"};
    std::vector<std::unique_ptr<TPoList>> alone, together;
    for (int round = 0; round < 3; ++round)
        for (const QString &name : names) {
            alone.push_back(Load_Copy(name));
            together.push_back(Load_Copy(name));
        }
    const auto verdict = [](const TPoList &list) {
        QStringList out;
        for (const TPoItemError &e : list.Loaded_Errors)
            out << QString::number(e.Index) + u' ' + e.Error_Text;
        for (const TPoItemError &e : list.Source_Errors)
            out << QStringLiteral("saved ") + e.Error_Text;
        out << QString::number(list.Check_Warnings.size());
        return out;
    };
    for (auto &list : alone)
        ASSERT_TRUE(list->Verify_Loaded(true) && list->Verify_Source(true));
    Busy_Calls.clear();

    std::vector<int> ran(together.size(), 0);
    {
        std::vector<std::thread> threads;
        for (size_t i = 0; i < together.size(); ++i)
            threads.emplace_back([&, i] {
                TPoList &list = *together[i];
                QString message;
                ran[i] = Validate_Catalog(&list, message, false, false) && list.Verify_Source(false);
            });
        for (std::thread &thread : threads)
            thread.join();
    }
    for (size_t i = 0; i < together.size(); ++i) {
        SCOPED_TRACE(together[i]->FileName.toStdString());
        EXPECT_TRUE(ran[i]);
        EXPECT_EQ(verdict(*together[i]), verdict(*alone[i]));
    }
    EXPECT_TRUE(Busy_Calls.isEmpty());
    EXPECT_TRUE(Notices.isEmpty());
    EXPECT_FALSE(Msgfmt_Busy());
    EXPECT_EQ(QDir(Temp_Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(Validate, UnrelatedMsgfmtSurvives)
{
    const QString fake = In_Dir("msgfmt");
    ASSERT_TRUE(QFile::link("/bin/sleep", fake));
    QProcess other;
    other.start(fake, {"30"});
    ASSERT_TRUE(other.waitForStarted());
    auto list = Load_Copy("good.po");
    EXPECT_TRUE(list->Verify_Loaded(true));
    EXPECT_TRUE(list->Verify_Source(true));
    EXPECT_FALSE(other.waitForFinished(200));
    EXPECT_EQ(other.state(), QProcess::Running);
    other.kill();
    other.waitForFinished();
}

}  // namespace
