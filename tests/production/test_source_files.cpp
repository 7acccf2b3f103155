// Finding and filtering the source files of an extraction, the languages their extensions point
// to, and the marks of the file list.
#include "common/test_support.h"
#include "production/source_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {
// Writes the one-byte text "x" at each path, taken relative to Dir, and returns Dir's own path as
// the folder to scan. The tests list files such as "sub/deeper/e.c", so the scan below expects
// those nested folders to exist afterwards.
QString Make_Tree(const QTemporaryDir &Dir, const QStringList &Files)
{
    for (const QString &File : Files)
        TestSupport::Write_Bytes(Dir.filePath(File), "x");
    return Dir.path();
}

// One parser with three languages. C and C++ both list ".h", but only as their second extension.
// Python's extension is written as "py" with no dot. The extension tests below depend on both of
// these details.
const TParsers List{TParser{"xgettext",
                            {TLanguage{"C", {}, {".c", ".h"}, {"_", "gettext"}},
                             TLanguage{"C++", {}, {".cpp", ".h"}, {"_", "tr"}}, TLanguage{"Python", {}, {"py"}, {"_"}}},
                            {}}};
}

TEST(Source_Files, the_typed_extensions_choose_the_files_each_once)
{
    QTemporaryDir Dir;
    // Six files: a .c and a .h at the top, a .txt, an upper-case ".C" one folder down, a .c two
    // folders down, and a file with no extension at all.
    const QString Folder = Make_Tree(Dir, {"a.c", "b.h", "c.txt", "sub/d.C", "sub/deeper/e.c", "Makefile"});
    const TFound_Files Found = Find_Source_Files(Folder);
    // An empty filter lists every found file, relative to Folder. In the order shown, "Makefile"
    // comes before "a.c".
    EXPECT_EQ(Listed_Files(Found.Files, Folder, TExtension_Filter(QString())),
              (QStringList{"Makefile", "a.c", "b.h", "c.txt", "sub/d.C", "sub/deeper/e.c"}));
    const struct {
        const char *Typed;
        QStringList Expected;
    } Cases[] = {{".c h", {"a.c", "b.h", "sub/d.C", "sub/deeper/e.c"}},
                 {".c;c ;'C'", {"a.c", "sub/d.C", "sub/deeper/e.c"}},  // with and without the dot: once
                 {".*", {"Makefile", "a.c", "b.h", "c.txt", "sub/d.C", "sub/deeper/e.c"}},
                 {".txt,.c", {}},  // a comma does not separate
                 {"  ", {"Makefile", "a.c", "b.h", "c.txt", "sub/d.C", "sub/deeper/e.c"}}};
    // Each case filters the same found list. The typed text is printed when a case fails.
    for (const auto &Case : Cases)
        EXPECT_EQ(Listed_Files(Found.Files, Folder, TExtension_Filter(QString::fromUtf8(Case.Typed))), Case.Expected)
            << Case.Typed;
}

// "sub/loop" points back to the root and "again" points to "sub". The expected list has neither
// "again/b.c" nor "sub/loop/a.c". Neither loop is reported in Skipped, and a folder that does not
// exist gives an empty list.
TEST(Source_Files, linked_folders_are_entered_once_and_never_loop)
{
    QTemporaryDir Dir;
    const QString Folder = Make_Tree(Dir, {"a.c", "sub/b.c"});
    ASSERT_TRUE(QFile::link(Folder, Dir.filePath("sub/loop")));
    ASSERT_TRUE(QFile::link(Dir.filePath("sub"), Dir.filePath("again")));
    const TFound_Files Found = Find_Source_Files(Folder);
    EXPECT_EQ(Listed_Files(Found.Files, Folder, TExtension_Filter(".c")), (QStringList{"a.c", "sub/b.c"}));
    EXPECT_TRUE(Found.Skipped.isEmpty());
    EXPECT_TRUE(Find_Source_Files(Dir.filePath("missing")).Files.isEmpty());
}

// The xgettext manager's folder scan gives way before each folder: the program asked to end there,
// it reads no further folder and says it stopped.
TEST(Source_Files, the_scan_stops_before_the_next_folder_once_the_program_is_to_end)
{
    QTemporaryDir Dir;
    const QString Folder = Make_Tree(Dir, {"a.c", "sub/b.c", "sub/deeper/c.c"});
    // Raise_At_Pump is given 2 and SIGTERM while the watch is alive. The result holds only "a.c":
    // the root folder was read, and the scan stopped before it entered "sub".
    const TTermination_Watch Watch;
    TestSupport::Raise_At_Pump(2, SIGTERM);
    const TFound_Files Found = Find_Source_Files(Folder, TPump::Paint);
    EXPECT_TRUE(Found.Stopped);
    EXPECT_EQ(Listed_Files(Found.Files, Folder, TExtension_Filter(".c")), QStringList{"a.c"});
}

TEST(Source_Files, languages_and_keywords_from_extensions)
{
    QStringList Keywords{"N_"};
    // ".h" is never a language's first extension, so ".H" names none. The check on Keywords below
    // shows that this call added nothing.
    EXPECT_EQ(Language_For_Extension(List, ".H", Keywords), QString());  // only a first extension names a language
    // ".C" matches C's first extension without regard to case. The result is C's extensions, each
    // followed by a space. C's keywords are added after the "N_" that was already in the list.
    EXPECT_EQ(Language_For_Extension(List, ".C", Keywords), QStringLiteral(".c .h "));
    EXPECT_EQ(Keywords, (QStringList{"N_", "_", "gettext"}));
    EXPECT_EQ(Language_For_Extension(List, ".py", Keywords), QString());  // written without its dot

    Keywords.clear();
    // Both .c files give C's extensions only once, w.cpp adds C++, and notes.txt adds nothing. The
    // keywords come in language order, and C++'s "_" is not added a second time.
    const QString Text = Detect_From_Files(List, {"/s/a.c", "/s/b.c", "/s/w.cpp", "/s/notes.txt"}, Keywords);
    EXPECT_EQ(Text, QStringLiteral(".c .h .cpp .h "));
    // Tidying removes the second ".h", sorts the extensions and drops the trailing space.
    EXPECT_EQ(Tidy_Extension_Text(Text), QStringLiteral(".c .cpp .h"));
    EXPECT_EQ(Keywords, (QStringList{"_", "gettext", "tr"}));
    // "x.cpp" counts by its extension, the empty item between ";;" is skipped, and ".txt" adds
    // nothing. Only C++'s keywords remain.
    EXPECT_EQ(Keywords_For_Extensions(List, "x.cpp;;.txt"), (QStringList{"_", "tr"}));
}

TEST(Source_Files, marks_folders_extensions_and_drops)
{
    // Each entry is a path and its included flag. All four start included.
    TSource_Entries Entries{{"a.c", true}, {"sub/b.c", true}, {"sub/c.h", true}, {"d.h", true}};
    // Row 0 lies directly in the source folder, so it has no folder rows. Row 2 is in "sub" and
    // matches rows 1 and 2. Row 3's ".h" matches rows 2 and 3. Row 9 is out of range and gives
    // nothing.
    EXPECT_TRUE(Rows_In_Folder(Entries, 0).isEmpty());  // directly in the source folder
    EXPECT_EQ(Rows_In_Folder(Entries, 2), (QList<int>{1, 2}));
    EXPECT_EQ(Rows_With_Extension(Entries, 3), (QList<int>{2, 3}));
    EXPECT_TRUE(Rows_In_Folder(Entries, 9).isEmpty());

    // The repeated row 3 and the out-of-range row 7 do no harm. Input_Files_Of keeps a slot for
    // each row and leaves excluded rows empty, while Included_Files_Of drops them.
    Mark_Rows(Entries, {2, 3, 3, 7}, TMark_Mode::Exclude);
    EXPECT_EQ(Input_Files_Of(Entries), (QStringList{"a.c", "sub/b.c", "", ""}));
    EXPECT_EQ(Included_Files_Of(Entries), (QStringList{"a.c", "sub/b.c"}));
    // Row 3 is included again. Removing rows 0 and 2 then leaves "sub/b.c" and "d.h", both
    // included.
    Mark_Rows(Entries, {3}, TMark_Mode::Include);
    Mark_Rows(Entries, {0, 2}, TMark_Mode::Remove);
    EXPECT_EQ(Entries, (TSource_Entries{{"sub/b.c", true}, {"d.h", true}}));

    QTemporaryDir Dir;
    const QString Folder = Make_Tree(Dir, {"a.c", "notes.txt", "sub/b.c"});
    // notes.txt is dropped twice but listed once, and it is kept even though it is not ".c". The
    // dropped "sub" brings no new file, because "sub/b.c" is already an entry, even though that
    // entry is excluded.
    EXPECT_EQ(Dropped_Entries({Dir.filePath("notes.txt"), Dir.filePath("sub"), Dir.filePath("notes.txt")}, Folder, ".c",
                              {{"sub/b.c", false}}),
              QStringList{"notes.txt"});
    // A filter of only blanks takes nothing from a dropped folder. The file listing above treats
    // the same blanks as "all files".
    EXPECT_TRUE(Dropped_Entries({Dir.filePath("sub")}, Folder, " ", {}).isEmpty());  // no extensions: no files
    // With no source folder, the dropped path is returned as it was given.
    EXPECT_EQ(Dropped_Entries({Dir.filePath("a.c")}, QString(), ".c", {}), QStringList{Dir.filePath("a.c")});
}
