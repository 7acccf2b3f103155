// Finding a text in files: the first line holding it, which names of a list are searched, and the
// file list of a project file.
#include "memory/find_in_files.h"

#include "common/test_support.h"
#include "foundation/termination_watch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

TEST(First_Line_Holding, finds_the_first_line_ascii_letters_without_case)
{
    const struct {
        const char *Name;
        QByteArray Bytes;
        QString Text;
        qint64 Line;
    } Cases[] = {
        {"first line", "File\nOther\n", "file", 0},
        {"an ampersand of the text is dropped", "x\ny\nmsgid \"Open File\"\n", "&File", 2},
        {"only the first ampersand goes", "a & b\n", "&&", 0},
        {"ASCII letters match either case", "msgstr \"FICHIER\"\n", "fichier", 0},
        {"other letters compare as they are", "\xc3\x89t\xc3\xa9\n", "\xc3\xa9t\xc3\xa9", -1},
        {"the very letters match", "a\n\xc3\x89t\xc3\xa9\n", QString::fromUtf8("\xc3\x89t\xc3\xa9"), 1},
        {"CR LF, LF and a lone CR each end a line", "a\r\nb\rc\nd hit\n", "hit", 3},
        {"a text never spans a line break", "one\ntwo\n", "one\ntwo", -1},
        {"not there", "abc\n", "abd", -1},
        {"the last line without its break", "a\nb hit", "HIT", 1},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(First_Line_Holding(Case.Bytes, Folded_Search_Text(Case.Text)), Case.Line) << Case.Name;
}

TEST(Find_In_Files, lists_the_files_holding_the_text_in_list_order_and_passes_over_the_others)
{
    QTemporaryDir Dir;
    const auto Write = [&](const QString &Name, const QByteArray &Bytes) {
        const QString Path = Dir.filePath(Name);
        EXPECT_TRUE(TestSupport::Write_Bytes(Path, Bytes));
        return Path;
    };
    const QString A = Write("a.po", "l0\nl1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10\nl11\nmsgid \"Save\"\n");
    // Written in a subfolder; its lowercase "save" still matches.
    const QString B = Write("sub/b.po", "msgid \"save\"\n");
    const QString C = Write("c.po", "nothing\n");
    // A name that is no readable file: a folder.
    const QString Locked = Dir.filePath("folder.po");
    // Creating folder.po/x makes folder.po a folder, a name that cannot be read as a file.
    QDir().mkpath(Locked + "/x");
    // The entries are A followed by a tab and extra text (the hit shows only the part before the
    // tab is used), C with leading spaces, a missing file, the folder, a relative name, B itself,
    // and an empty entry.
    const QStringList Files = {A + "\tmore text", "  " + C, Dir.filePath("gone.po"), Locked, "sub/b.po", B, ""};

    EXPECT_EQ(Find_In_Files("Save", Files), QList<TFile_Hit>({{A, 12}, {B, 0}})) << "a relative name needs a folder";
    // With a base folder, "sub/b.po" resolves to B, so B is reported twice, once for each entry.
    // Duplicates are not merged.
    EXPECT_EQ(Find_In_Files("Save", Files, Dir.path()), QList<TFile_Hit>({{A, 12}, {B, 0}, {B, 0}}));
    // A search text of only spaces finds nothing, even in files that contain spaces.
    EXPECT_TRUE(Find_In_Files("  ", Files, Dir.path()).isEmpty());

    // The callback before each file can stop the search.
    int Calls = 0;
    // The first call returns true (Calls 1), and the second returns false before the second file,
    // so only A is searched. Calls stays at 2, so the callback is not asked again after the stop.
    EXPECT_EQ(Find_In_Files("Save", Files, {}, [&] { return ++Calls < 2; }), QList<TFile_Hit>({{A, 12}}));
    EXPECT_EQ(Calls, 2);
}

TEST(Project_File_List, reads_the_paths_stored_in_a_project_file_in_order)
{
    QTemporaryDir Dir;
    const QString Project = Dir.filePath("projects/demo.sml");
    // The file starts with a UTF-8 byte order mark. The lowercase "file" entry is passed over,
    // de.po's lowercase "path" is still taken, none.po has no path, and Total plays no part.
    ASSERT_TRUE(TestSupport::Write_Bytes(Project, "\xEF\xBB\xBFProject\n"
                                                  "  Last Update\n"
                                                  "  Files\n"
                                                  "    File = fr.po\n"
                                                  "      Path = /work/po/fr.po\n"
                                                  "      Total = 120\n"
                                                  "    file = skipped.po\n"
                                                  "      Path = /work/po/skipped.po\n"
                                                  "    File = de.po\n"
                                                  "      path = ../po/de.po\n"
                                                  "    File = none.po\n"));
    // The relative path is joined to the project file's folder: "projects" plus "../po/de.po"
    // cleans to "po/de.po" under Dir.
    EXPECT_EQ(Project_File_List(Project), QStringList({"/work/po/fr.po", QDir::cleanPath(Dir.filePath("po/de.po"))}));

    // Only a root named exactly "Project" counts; a missing file gives nothing.
    const QString Other = Dir.filePath("other.sml");
    ASSERT_TRUE(TestSupport::Write_Bytes(Other, "project\n  Files\n    File = a\n      Path = /a.po\n"));
    EXPECT_TRUE(Project_File_List(Other).isEmpty());
    EXPECT_TRUE(Project_File_List(Dir.filePath("missing.sml")).isEmpty());
}

// Asked to end (SIGTERM), the program reads no further file: a search stops before the next one.
TEST(Find_In_Files, stops_at_the_next_file_once_the_program_is_asked_to_end)
{
    QTemporaryDir Dir;
    QStringList Files;
    for (int I = 0; I < 3; ++I) {
        Files << Dir.filePath(QStringLiteral("%1.po").arg(I));
        ASSERT_TRUE(TestSupport::Write_Bytes(Files.last(), "msgid \"Save\"\n"));
    }
    // Held across the search; the test relies on it taking the raised SIGTERM rather than the
    // process ending.
    const TTermination_Watch Watch;
    int Calls = 0;
    const QList<TFile_Hit> Hits = Find_In_Files("Save", Files, {}, [&] {
        // The second callback raises the signal yet still returns true, so only the end request
        // stops the second file from being read.
        if (++Calls == 2)
            std::raise(SIGTERM);
        return true;
    });
    EXPECT_EQ(Hits, QList<TFile_Hit>({{Files[0], 0}}));
}

