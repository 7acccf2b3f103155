// Projects: the project file as written and read, the per-file statistics against msgfmt's own count,
// and backups of the files.
#include "memory/project.h"
#include "memory/find_in_files.h"

#include "catalog/temp_files.h"
#include "common/heap_counter.h"
#include "common/pipe_watch.h"
#include "common/test_support.h"
#include "foundation/options.h"
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "foundation/termination_watch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include <algorithm>
#include <csignal>

namespace {
// A catalog with a varied mix of translated, fuzzy, untranslated, plural and obsolete entries.
QByteArray Generated_Catalog(int Seed, int Entries)
{
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: demo\\n\"\n"
                      "\"PO-Revision-Date: 2021-03-04 10:22+0100\\n\"\n\"Last-Translator: Ann <ann@x.org>\\n\"\n"
                      "\"Language-Team: French\\n\"\n\"Language: fr\\n\"\n\"MIME-Version: 1.0\\n\"\n\"Content-Type: "
                      "text/plain; charset=UTF-8\\n\"\n"
                      "\"Content-Transfer-Encoding: 8bit\\n\"\n\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n\n";
    for (int I = 0; I < Entries; ++I) {
        const int Kind = (I * 7 + Seed * 3) % 5;
        const QByteArray N = QByteArray::number(I);
        if (Kind == 1)
            Text += "#, fuzzy\n";
        if (Kind == 4 && I % 2 == 0) {
            Text += "msgid \"file " + N + "\"\nmsgid_plural \"files " + N + "\"\nmsgstr[0] \"fichier " + N +
                    "\"\nmsgstr[1] \"fichiers " + N + "\"\n\n";
            continue;
        }
        Text += "msgid \"Open the file number " + N + "\"\n";
        Text += Kind == 2 ? QByteArray("msgstr \"\"\n\n") : "msgstr \"Ouvrir le fichier " + N + "\"\n\n";
    }
    for (int I = 0; I < Seed % 3; ++I)
        Text += "#~ msgid \"old " + QByteArray::number(I) + "\"\n#~ msgstr \"vieux\"\n\n";
    return Text;
}

TFileStat Record(const QString &Path)
{
    TFileStat S;
    S.Path = Path;
    return S;
}

struct TCounts {
    qint64 Translated = 0, Fuzzy = 0, Untranslated = 0;
};

TCounts Msgfmt_Statistics(const QString &File)
{
    QProcess P;
    P.start(QStringLiteral("msgfmt"),
            {QStringLiteral("--statistics"), QStringLiteral("-o"), QStringLiteral("/dev/null"), File});
    P.waitForFinished();
    const QString Out = QString::fromUtf8(P.readAllStandardError());
    const auto Number = [&](const char *Word) {
        const auto M = QRegularExpression(QStringLiteral("(\\d+) %1").arg(QLatin1String(Word))).match(Out);
        return M.hasMatch() ? M.captured(1).toLongLong() : 0;
    };
    return {Number("translated"), Number("fuzzy"), Number("untranslated")};
}
}

TEST(Project_Stats, per_file_counts_and_sums_equal_msgfmt_statistics)
{
    QTemporaryDir Dir;
    TProject Project;
    TCounts Sum;
    for (int Seed = 0; Seed < 24; ++Seed) {
        const QString File = Dir.filePath(QStringLiteral("po/%1/fr.po").arg(Seed));
        ASSERT_TRUE(TestSupport::Write_Bytes(File, Generated_Catalog(Seed, 5 + Seed * 3)));
        TFileStat S;
        Compute_File_Stat(File, S);
        const TCounts M = Msgfmt_Statistics(File);
        SCOPED_TRACE(File.toStdString());
        EXPECT_EQ(S.Translated, M.Translated);
        EXPECT_EQ(S.Fuzzy, M.Fuzzy);
        EXPECT_EQ(S.Untranslated, M.Untranslated);
        EXPECT_EQ(S.Total, M.Translated + M.Fuzzy + M.Untranslated);
        EXPECT_EQ(S.Obsolete, Seed % 3);
        EXPECT_EQ(S.Errors, 0);
        EXPECT_EQ(S.Last_Update, "2021-03-04 10:22+0100");
        Sum.Translated += M.Translated, Sum.Fuzzy += M.Fuzzy, Sum.Untranslated += M.Untranslated;
        Project.Files.append(S);
    }
    const TProject_Totals T = Project_Totals(Project.Files);
    EXPECT_EQ(T.Files, 24);
    EXPECT_EQ(T.Translated, Sum.Translated);
    EXPECT_EQ(T.Fuzzy, Sum.Fuzzy);
    EXPECT_EQ(T.Total, Sum.Translated + Sum.Fuzzy + Sum.Untranslated);

    // A file changed on disk is counted again by the update, in place.
    const QString First = Project.Files[0].Path;
    ASSERT_TRUE(TestSupport::Write_Bytes(First, Generated_Catalog(0, 40)));
    Project.Files[1].Removed = true;
    Project.UpdateStats();
    EXPECT_EQ(Project.Files.size(), 24);
    EXPECT_EQ(Project.Files[0].Total, [&] {
        const TCounts M = Msgfmt_Statistics(First);
        return M.Translated + M.Fuzzy + M.Untranslated;
    }());
    EXPECT_TRUE(Project.Files[1].Removed) << "the removed mark survives the update";

    // A missing or broken file gives the path and zero counts.
    TFileStat Missing;
    Compute_File_Stat(Dir.filePath("none.po"), Missing);
    EXPECT_EQ(Missing.Path, Dir.filePath("none.po"));
    EXPECT_EQ(Missing.Total, 0);
}

// Every field of two records, for a readable failure.
void Expect_Same(const TFileStat &A, const TFileStat &B)
{
    EXPECT_EQ(A.Path, B.Path);
    EXPECT_EQ(A.Language, B.Language);
    EXPECT_EQ(A.Last_Update, B.Last_Update);
    EXPECT_EQ(A.POT_Date, B.POT_Date);
    EXPECT_EQ(A.Last_Translator, B.Last_Translator);
    EXPECT_EQ(A.Total, B.Total);
    EXPECT_EQ(A.Translated, B.Translated);
    EXPECT_EQ(A.Untranslated, B.Untranslated);
    EXPECT_EQ(A.Fuzzy, B.Fuzzy);
    EXPECT_EQ(A.Errors, B.Errors);
    EXPECT_EQ(A.Warnings, B.Warnings);
    EXPECT_EQ(A.Percent_Translated, B.Percent_Translated);
    EXPECT_EQ(A.Percent_Fuzzy, B.Percent_Fuzzy);
    EXPECT_EQ(A.Percent_Untranslated, B.Percent_Untranslated);
    EXPECT_EQ(A.Plural, B.Plural);
    EXPECT_EQ(A.Obsolete, B.Obsolete);
    EXPECT_EQ(A.Words, B.Words);
    EXPECT_EQ(A.Removed, B.Removed);
}

// Many files at once give exactly what one file at a time gives, msgfmt's errors and the own checks'
// warnings included, for catalogs that msgfmt rejects, a missing file and a file that is no text.
TEST(Project_Stats, files_computed_at_once_equal_one_at_a_time)
{
    const TOptions Saved = Options;
    Options.Text_Formatting_Check = Options.Punctuations_Check = Options.Double_Space_Check = true;
    QTemporaryDir Dir;
    QStringList Files;
    const int Generated = std::max(12, 3 * QThread::idealThreadCount());
    for (int Seed = 0; Seed < Generated; ++Seed) {
        Files << Dir.filePath(QStringLiteral("po/%1/fr.po").arg(Seed));
        ASSERT_TRUE(TestSupport::Write_Bytes(Files.last(), Generated_Catalog(Seed, 20 + Seed * 7)));
    }
    const auto Copy = [&](const QString &Name) {
        const QString Path = Dir.filePath(Name);
        EXPECT_TRUE(
            TestSupport::Write_Bytes(Path, TestSupport::Read_Bytes(TestSupport::Data_Path("validate/" + Name))));
        return Path;
    };
    const QString Format_Error = Copy("format_error.po"), Duplicate = Copy("duplicate.po");
    const QString Not_Text = Dir.filePath("binary.po");
    ASSERT_TRUE(TestSupport::Write_Bytes(Not_Text, QByteArray("msgid \"a\"\0\1\2\0msgstr", 16)));
    const QString Warned = Dir.filePath("warned.po");
    ASSERT_TRUE(TestSupport::Write_Bytes(Warned, Generated_Catalog(1, 3) +
                                                     "msgid \"Save now.\"\nmsgstr \"Enregistrer  maintenant\"\n"));
    Files.insert(2, Format_Error);
    Files.insert(5, Dir.filePath("missing.po"));
    Files.insert(7, Duplicate);
    Files.insert(9, Not_Text);
    Files.append(Copy("domains.po"));
    Files.append(Warned);

    QList<TFileStat> One_At_A_Time;
    for (const QString &F : Files) {
        TFileStat S;
        Compute_File_Stat(F, S);
        One_At_A_Time.append(S);
    }
    QList<qint64> Heard;
    bool Caller_Thread = true;
    const QList<TFileStat> At_Once = Compute_File_Stats(Files, [&](qint64 Done, qint64 Count) {
        Heard << Done;
        Caller_Thread = Caller_Thread && QThread::currentThread() == qApp->thread() && Count == Files.size();
    });
    Options = Saved;

    ASSERT_EQ(At_Once.size(), Files.size());
    for (qsizetype I = 0; I < Files.size(); ++I) {
        SCOPED_TRACE(Files[I].toStdString());
        Expect_Same(At_Once[I], One_At_A_Time[I]);
    }
    // The cases are what they claim to be.
    EXPECT_GT(At_Once[Files.indexOf(Format_Error)].Errors, 0);
    EXPECT_GT(At_Once[Files.indexOf(Duplicate)].Errors, 0);
    EXPECT_GT(At_Once[Files.indexOf(Warned)].Warnings, 0);
    EXPECT_EQ(At_Once[5].Total, 0);
    EXPECT_EQ(At_Once[5].Path, Dir.filePath("missing.po"));
    EXPECT_EQ(At_Once[Files.indexOf(Not_Text)].Total, 0);

    // Progress is heard on the calling thread, never going back, ending at the file count.
    ASSERT_FALSE(Heard.isEmpty());
    EXPECT_TRUE(Caller_Thread);
    EXPECT_TRUE(std::is_sorted(Heard.cbegin(), Heard.cend()));
    EXPECT_EQ(Heard.last(), Files.size());
    // Every run took its temporary files with it.
    EXPECT_EQ(QDir(Temp_Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(Compute_File_Stats({}).isEmpty());
}

// Asked to end (SIGTERM), the program starts the statistics of no further file: those of a project
// are not made at all, and the records it has are kept rather than emptied.
TEST(Project_Stats, none_are_made_once_the_program_is_asked_to_end)
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath(QStringLiteral("fr.po"));
    ASSERT_TRUE(TestSupport::Write_Bytes(File, Generated_Catalog(1, 5)));
    TProject Project;
    Project.Files.append(TFileStat{});
    Project.Files.last().Path = File;
    Project.UpdateStats();
    ASSERT_GT(Project.Files.first().Total, 0);

    const TTermination_Watch Watch;
    std::raise(SIGTERM);
    EXPECT_TRUE(Compute_File_Stats({File, File}).isEmpty());
    Project.UpdateStats();
    EXPECT_GT(Project.Files.first().Total, 0);
}

TEST(Project_File, saves_and_loads_records_leaving_removed_ones_out)
{
    QTemporaryDir Dir;
    TProject Project;
    Project.FileName = Dir.filePath("demo.sml");
    const qint64 Big = qint64(5) << 32;  // beyond 32 bits: sums and counts stay 64-bit
    TFileStat Fr = Record("/work/po/fr.po"), Gone = Record("/work/po/gone.po"), De = Record("/work/po/de.po");
    Fr.Language = "French", Fr.Last_Update = "2021-03-04 10:22+0100", Fr.Total = Big, Fr.Translated = Big / 2;
    Fr.Untranslated = Big / 2, Fr.Errors = 1, Fr.Warnings = 2, Fr.Obsolete = 3, Fr.Words = 845;
    Gone.Total = 7, Gone.Removed = true;
    De.Language = "German";
    Project.Files = {Fr, Gone, De};
    ASSERT_TRUE(Project.Save());
    const QByteArray Text = TestSupport::Read_Bytes(Project.FileName);
    EXPECT_TRUE(
        Text.startsWith("\xEF\xBB\xBFProject\n  Last Update\n  Files\n    File = fr.po\n      Path = /work/po/fr.po\n"))
        << Text.toStdString();
    EXPECT_FALSE(Text.contains("gone.po"));

    TProject::TLoad_Result Result{};
    const TProject Loaded = TProject::CreateFromFile(Project.FileName, &Result);
    EXPECT_EQ(Result, TProject::TLoad_Result::Loaded);
    ASSERT_EQ(Loaded.Files.size(), 2);
    EXPECT_EQ(Loaded.Files[0].Total, Big);
    EXPECT_EQ(Loaded.Files[0].Untranslated, Big / 2);
    EXPECT_EQ(Loaded.Files[0].Words, 845);
    EXPECT_EQ(Loaded.Files[0].Last_Update, "2021-03-04 10:22+0100");
    EXPECT_FLOAT_EQ(Loaded.Files[0].Percent_Translated, 50.0f);
    EXPECT_EQ(Loaded.Files[1].Path, "/work/po/de.po");
    EXPECT_EQ(Loaded.Files[1].Percent_Translated, 0.0f) << "no total, no share";
    EXPECT_EQ(Project_Totals(Loaded.Files).Total, Big);
    QStringList Listed;
    Loaded.ListFiles(Listed);
    EXPECT_EQ(Listed, QStringList({"/work/po/fr.po", "/work/po/de.po"}));
}

TEST(Project_File, reads_keys_in_any_case_but_only_exact_file_nodes_and_empties_on_failure)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath("caps.sml");
    ASSERT_TRUE(TestSupport::Write_Bytes(Name, "Project\n  Files\n    File = a.po\n      PATH = /a.po\n"
                                               "      TOTAL = 10\n      UNTRANSLATED = 4\n      LAST TRANSLATOR = Ann\n"
                                               "    file = b.po\n      Path = /b.po\n"));
    TProject Project = TProject::CreateFromFile(Name);
    ASSERT_EQ(Project.Files.size(), 1);
    EXPECT_EQ(Project.Files[0].Path, "/a.po");
    EXPECT_EQ(Project.Files[0].Untranslated, 4);
    EXPECT_EQ(Project.Files[0].Last_Translator, "Ann");

    // Another project's records never stay under a name that cannot be read.
    const struct {
        const char *Name;
        QByteArray Bytes;
        TProject::TLoad_Result Result;
    } Cases[] = {
        {"missing", {}, TProject::TLoad_Result::Missing},
        {"not a project", "Options\n  Files\n    File = x\n", TProject::TLoad_Result::Not_A_Project},
        {"binary", QByteArray("\x00\x01\xff\xfe\x00", 5), TProject::TLoad_Result::Not_A_Project},
        // Read no further than its start, so a large file of anything costs a look at it.
        {"other text at its start", QByteArray("Some other text\n").repeated(400) + "Project\n  Files\n",
         TProject::TLoad_Result::Not_A_Project},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString File = Dir.filePath(QString::fromLatin1(C.Name) + ".sml");
        if (!C.Bytes.isNull()) {
            ASSERT_TRUE(TestSupport::Write_Bytes(File, C.Bytes));
        }
        Project.FileName = File;
        EXPECT_EQ(Project.Load(), C.Result);
        EXPECT_TRUE(Project.Files.isEmpty());
        // A file that is no project goes aside before a save can write a project over it.
        if (C.Result == TProject::TLoad_Result::Not_A_Project) {
            EXPECT_EQ(Project.Kept_As, File + ".bad");
            EXPECT_EQ(TestSupport::Read_Bytes(File + ".bad"), C.Bytes);
        }
    }
    // A file that cannot be read (this one fails at its first byte): the reader has told why, and
    // the project manager adds no "not found" of its own.
    Project.FileName = Dir.filePath("unreadable.sml");
    ASSERT_TRUE(QFile::link("/proc/self/mem", Project.FileName));
    EXPECT_EQ(Project.Load(), TProject::TLoad_Result::Unreadable);
    EXPECT_TRUE(Project.Files.isEmpty());

    // A named pipe in the project's place is never opened (it would wait for a writer): it is told
    // with its reason, as a file that cannot be read.
    {
        QStringList Told;
        uParser::Set_Error_Report([&](const QString &Text, const QString &) { Told << Text; });
        const TestSupport::TPipe_In_Place Pipe(Dir.filePath("pipe.sml"));
        ASSERT_TRUE(Pipe.Made());
        Project.FileName = Dir.filePath("pipe.sml");
        EXPECT_EQ(Project.Load(), TProject::TLoad_Result::Unreadable);
        uParser::Set_Error_Report(nullptr);
        EXPECT_TRUE(Project.Files.isEmpty());
        ASSERT_EQ(Told.size(), 1);
        EXPECT_TRUE(Told[0].contains(Project.FileName) &&
                    Told[0].endsWith("It is a pipe, a socket or a device, not a file."))
            << Told[0].toStdString();
        EXPECT_FALSE(Pipe.Freed_A_Reader());
    }

    // Find in files reads the same list, and tells about a file that is no project.
    QString Error;
    EXPECT_EQ(Project_File_List(Name, &Error), QStringList({"/a.po"}));
    EXPECT_TRUE(Error.isEmpty());
    EXPECT_TRUE(Project_File_List(Dir.filePath("not a project.sml"), &Error).isEmpty());
    EXPECT_EQ(Error, "The file is not a project file:|" + Dir.filePath("not a project.sml") +
                         "\n\nThe file as it was is kept as not a project.sml.bad.");
    // Comments and blank lines before the top node are no other text.
    ASSERT_TRUE(
        TestSupport::Write_Bytes(Name, "~ my projects\n\nProject\n  Files\n    File = a.po\n      Path = /a.po\n"));
    EXPECT_EQ(Project_File_List(Name), QStringList({"/a.po"}));
}

TEST(Project_File, a_damaged_project_keeps_its_readable_records_and_is_copied_aside_once)
{
    QTemporaryDir Dir;
    TProject Saved;
    Saved.FileName = Dir.filePath("po.sml");
    Saved.Files = {Record("/po/fr.po"), Record("/po/de.po")};
    Saved.Files[0].Language = "French", Saved.Files[0].Total = 120, Saved.Files[0].Translated = 100;
    Saved.Files[1].Language = "German", Saved.Files[1].Total = 80;
    ASSERT_TRUE(Saved.Save());
    const QByteArray Sound = TestSupport::Read_Bytes(Saved.FileName);
    const qsizetype Second = Sound.indexOf("    File = de.po");

    const struct {
        const char *Fault;
        QByteArray Bytes;
        qsizetype Records;
        const char *Why;
    } Cases[] = {
        {"an invalid UTF-8 byte", QByteArray(Sound).replace("German", "Germ\xFFn"), 2, "Line 19: bytes"},
        {"cut short", Sound.left(Second + 35), 2, "Line 18: the file ends inside"},
        {"binary garbage", Sound.left(Second) + QByteArrayLiteral("\0\0\x7F\x1B\x01\n") + Sound.mid(Second), 2,
         "Line 17: binary data"},
        {"larger than the bound", Sound, 2, "the file is larger than 16 MB"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Fault);
        QStringList Reports;
        const Foundation::TDamage_Report_Scope Scope([&](const QString &Text) { Reports << Text; });
        const QString Bad = Saved.FileName + ".bad";
        QFile::remove(Bad);
        ASSERT_TRUE(TestSupport::Write_Bytes(Saved.FileName, C.Bytes));
        if (C.Bytes == Sound) {
            ASSERT_TRUE(QFile(Saved.FileName).resize(Max_Project_Bytes + 1024));  // zeros, sparse
        }
        // The copy aside is the file as it was (the large one by its size: reading it costs time).
        const qint64 Size = QFileInfo(Saved.FileName).size();
        const auto Kept_Aside = [&] {
            return C.Bytes == Sound ? QFileInfo(Bad).size() == Size : TestSupport::Read_Bytes(Bad) == C.Bytes;
        };

        TProject Project = TProject::CreateFromFile(Saved.FileName);
        ASSERT_EQ(Project.Files.size(), C.Records);
        EXPECT_EQ(Project.Files[0].Path, "/po/fr.po");
        EXPECT_EQ(Project.Files[0].Language, "French");
        EXPECT_EQ(Project.Files[0].Translated, 100);
        EXPECT_TRUE(Project.Files[1].Path.startsWith("/po/d"));
        ASSERT_EQ(Reports.size(), 1);
        EXPECT_TRUE(Reports[0].contains(Saved.FileName));
        EXPECT_TRUE(Reports[0].contains(QString::fromLatin1(C.Why))) << Reports[0].toStdString();
        EXPECT_TRUE(Kept_Aside());

        // Opened again, and saved: told once, and the copy aside stays as it was.
        Project = TProject::CreateFromFile(Saved.FileName);
        ASSERT_TRUE(Project.Save());
        EXPECT_EQ(Reports.size(), 1);
        EXPECT_TRUE(Kept_Aside());
    }
}

// What reading a damaged project may cost at its peak, its copy aside included: at most 20 times
// its size above a fixed 256 KB, as for any reader of outside input.
TEST(Project_File, a_damaged_project_costs_a_few_times_its_size)
{
    QTemporaryDir Dir;
    TProject Many;
    Many.FileName = Dir.filePath("many.sml");
    for (int I = 0; I < 5000; ++I)
        Many.Files.append(Record(QStringLiteral("/po/%1.po").arg(I)));
    ASSERT_TRUE(Many.Save());
    const struct {
        const char *Name;
        QByteArray Bytes;
        qsizetype Records;
    } Cases[] = {
        {"a small one", "\xEF\xBB\xBFProject\n  Files\n    File = a.po\n      Path = /a.po\n      Total = 1\xFF\n", 1},
        {"one of many records", TestSupport::Read_Bytes(Many.FileName) + "\xFF\n", 5000},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString Name = Dir.filePath(QStringLiteral("damaged.sml"));
        QFile::remove(Name + ".bad");
        ASSERT_TRUE(TestSupport::Write_Bytes(Name, C.Bytes));
        const Foundation::TDamage_Report_Scope Quiet([](const QString &) {});
        const TestHeap::TScope Heap;
        {
            const TProject Project = TProject::CreateFromFile(Name);
            EXPECT_EQ(Project.Files.size(), C.Records);
        }
        EXPECT_LT(Heap.Peak_Bytes(), 20 * C.Bytes.size() + 256 * 1024);
        EXPECT_EQ(TestSupport::Read_Bytes(Name + ".bad"), C.Bytes) << "copied aside";
    }
}

// Two windows on one project (a second program window, a sync): the one that read it earlier never
// writes its older list over what the other added; read again, its change goes in beside it.
TEST(Project_File, a_project_changed_on_disk_since_it_was_read_is_not_written_over)
{
    QTemporaryDir Dir;
    TProject First;
    First.FileName = Dir.filePath("shared.sml");
    First.Files = {Record("/po/fr.po")};
    ASSERT_TRUE(First.Save());
    ASSERT_TRUE(First.Save()) << "its own write is what it read";

    TProject Second = TProject::CreateFromFile(First.FileName);
    Second.Files.append(Record("/po/de.po"));
    ASSERT_TRUE(Second.Save());
    const QByteArray Added = TestSupport::Read_Bytes(First.FileName);

    First.Files.append(Record("/po/it.po"));
    QString Error;
    EXPECT_FALSE(First.Save(&Error));
    EXPECT_TRUE(Error.contains("changed by another program")) << Error.toStdString();
    EXPECT_TRUE(Error.contains(First.FileName)) << Error.toStdString();
    EXPECT_EQ(TestSupport::Read_Bytes(First.FileName), Added) << "de.po stays in the project";

    ASSERT_EQ(First.Load(), TProject::TLoad_Result::Loaded);
    First.Files.append(Record("/po/it.po"));
    ASSERT_TRUE(First.Save(&Error)) << Error.toStdString();
    QStringList Listed;
    TProject::CreateFromFile(First.FileName).ListFiles(Listed);
    EXPECT_EQ(Listed, QStringList({"/po/fr.po", "/po/de.po", "/po/it.po"}));

    // Deleted meanwhile: nothing to keep, the save writes it again.
    QFile::remove(First.FileName);
    EXPECT_TRUE(First.Save(&Error)) << Error.toStdString();
}

TEST(Project_File, a_project_without_name_is_saved_as_the_default_project)
{
    QDir(TestSupport::App_Folder()).mkpath("projects");
    TProject Project;
    Project.Files.append(Record("/x.po"));
    ASSERT_TRUE(Project.Save());
    EXPECT_EQ(Project.FileName, TestSupport::App_Folder() + "projects/default.sml");
    QStringList Projects;
    List_Projects(Projects);
    EXPECT_TRUE(Projects.contains(Project.FileName));
}

TEST(Project_Backup, reproduces_the_tree_byte_identical_and_replaces_an_earlier_backup)
{
    QTemporaryDir Source, Backup;
    TProject Project;
    const QString A = Source.filePath("po/fr.po"), B = Source.filePath("other/po/fr.po");
    ASSERT_TRUE(TestSupport::Write_Bytes(A, Generated_Catalog(1, 10)));
    ASSERT_TRUE(TestSupport::Write_Bytes(B, QByteArray("\x00\xff binary", 9)));
    Project.Files = {Record(A), Record(Source.filePath("missing.po")), Record(B)};
    Project.Files[2].Removed = true;
    const auto Copy_Of = [&](const QString &File) { return QDir::cleanPath(Backup.path() + "/" + File); };

    EXPECT_EQ(Project.CopyFilesTo(Backup.path()), 2);
    EXPECT_EQ(TestSupport::Read_Bytes(Copy_Of(A)), TestSupport::Read_Bytes(A));
    EXPECT_EQ(TestSupport::Read_Bytes(Copy_Of(B)), TestSupport::Read_Bytes(B));

    ASSERT_TRUE(TestSupport::Write_Bytes(A, "changed"));
    EXPECT_EQ(Project.CopyFilesTo(Backup.path()), 2);
    EXPECT_EQ(TestSupport::Read_Bytes(Copy_Of(A)), "changed");
    EXPECT_EQ(QDir(QFileInfo(Copy_Of(A)).absolutePath()).entryList(QDir::Files), QStringList({"fr.po"}))
        << "no temporary file is left behind";

    EXPECT_EQ(Project.CopyFilesTo(Backup.filePath("no such folder")), 0);
}

// A backup into a place that cannot take the files says which were not copied and why, in the
// system's words: a file standing where a folder of the copy goes, at the top or as the copy's own
// folder.
TEST(Project_Backup, names_each_file_it_could_not_copy_with_the_systems_reason)
{
    QTemporaryDir Source;
    const QString A = Source.filePath("po/fr.po");
    ASSERT_TRUE(TestSupport::Write_Bytes(A, Generated_Catalog(1, 10)));
    TProject Project;
    Project.Files = {Record(A)};
    const QString Clean = QDir::cleanPath(A);
    for (const QString &Blocked : {Clean.section(u'/', 1, 1), Clean.section(u'/', 1, -2)}) {
        SCOPED_TRACE(Blocked.toStdString());
        QTemporaryDir Backup;
        ASSERT_TRUE(TestSupport::Write_Bytes(Backup.filePath(Blocked), "a file, not a folder"));
        QStringList Failures;
        EXPECT_EQ(Project.CopyFilesTo(Backup.path(), &Failures), 0);
        ASSERT_EQ(Failures.size(), 1);
        EXPECT_TRUE(Failures.first().contains(A)) << Failures.first().toStdString();
        EXPECT_TRUE(Failures.first().endsWith(QString::fromLocal8Bit(std::generic_category().message(ENOTDIR))))
            << Failures.first().toStdString();
    }
}
