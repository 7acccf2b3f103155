// Source references: parsing, splitting "#:" lines, the file part and the search for the file on disk.
#include "catalog/references.h"
#include "common/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds an entry whose only set field is References, so each test below feeds the reference
// functions nothing but the "#:" lines it lists.
TPoEntry With_References(const QStringList &Lines)
{
    TPoEntry E;
    E.References = Lines;
    return E;
}

// Makes the current folder Folder for the life of the guard.
class TCurrent_Folder {
public:
    // Saves the current folder before switching, and the destructor switches back. A failing
    // ASSERT returns from the test, but the guard still restores the folder, so later tests
    // resolve relative paths from where they started.
    explicit TCurrent_Folder(const QString &Folder) : FOld(QDir::currentPath()) { QDir::setCurrent(Folder); }
    ~TCurrent_Folder() { QDir::setCurrent(FOld); }

private:
    // The folder that was current when the guard was built.
    QString FOld;
};

// Writes the one byte "x" and returns whether it succeeded, so callers can ASSERT on it. The tests
// call it on paths whose folders they have not made beforehand.
bool Touch(const QString &Path) { return TestSupport::Write_Bytes(Path, "x"); }

}  // namespace

TEST(References, ParseReferenceSplitsAtTheLastColon)
{
    struct TCase {
        const char *Ref, *File;
        qint64 Line;
    } Cases[] = {
        {"lib/a.c:120", "lib/a.c", 120},
        {"C:\\src\\a.c:7", "C:\\src\\a.c", 7},
        {"a.c:", "a.c", 0},          // nothing after the colon
        {"a.c:line 12", "a.c", 12},  // the first run of digits counts
        {"x.c:1 y.c:40", "x.c:1 y.c", 40},
    };
    for (const TCase &C : Cases) {
        TFileLocation Loc;
        Parse_Reference(Loc, QString::fromUtf8(C.Ref));
        EXPECT_EQ(Loc.File, QString::fromUtf8(C.File)) << C.Ref;
        EXPECT_EQ(Loc.Line, C.Line) << C.Ref;
    }
    // With no colon Parse_Reference changes nothing, so values set beforehand survive.
    TFileLocation Kept{QStringLiteral("old.c"), 9};
    Parse_Reference(Kept, QStringLiteral("no colon here"));
    EXPECT_EQ(Kept.File, QStringLiteral("old.c"));
    EXPECT_EQ(Kept.Line, 9);
}

TEST(References, FirstReferenceParsesTheWholeFirstLine)
{
    // Starts with stale values to show that an entry without references clears both File and Line.
    TFileLocation Loc{QStringLiteral("stale"), 3};
    First_Reference(With_References({}), Loc);
    EXPECT_TRUE(Loc.File.isEmpty());
    EXPECT_EQ(Loc.Line, 0);
    First_Reference(With_References({QStringLiteral("a.c:1 b.c:2"), QStringLiteral("c.c:3")}), Loc);
    EXPECT_EQ(Loc.File, QStringLiteral("a.c:1 b.c"));
    EXPECT_EQ(Loc.Line, 2);
}

TEST(References, SplitReferencesKeepsNamesWithBlanksTogether)
{
    struct TCase {
        QStringList Lines, Expected;
    } Cases[] = {
        {{"a.c:1 b.c:2"}, {"a.c:1", "b.c:2"}},
        {{"My File.c:3"}, {"My File.c:3"}},
        {{"a.c:1,b.c:2"}, {"a.c:1", "b.c:2"}},
        {{"a.c:1;b.c:2"}, {"a.c:1", "b.c:2"}},
        {{"a.c:1, b.c:2"}, {"a.c:1", "b.c:2"}},              // the comma after a piece is dropped
        {{"dir.d/file name.c:3"}, {"dir.d/file name.c:3"}},  // a piece without line joins the next
        {{"a.c:1 b.txt"}, {"a.c:1"}},                        // a trailing piece without line is dropped
        {{"README"}, {"README"}},                            // no piece has a line: the pieces stay
        {{"a.c:1", "b.c:2 c.c:3"}, {"a.c:1", "b.c:2", "c.c:3"}},
    };
    for (const TCase &C : Cases) {
        QStringList Refs;
        Split_References(With_References(C.Lines), Refs);
        EXPECT_EQ(Refs, C.Expected) << C.Lines.join(u'|').toStdString();
    }
}

// Reference_File cuts at the first colon after any drive prefix, so "src/a.c:5:3" gives "src/a.c",
// unlike Parse_Reference's last colon.
TEST(References, ReferenceFileSkipsADriveColon)
{
    const std::pair<const char *, const char *> Cases[] = {{"C:\\src\\a.c:7", "C:\\src\\a.c"},
                                                           {"a.c", "a.c"},
                                                           {"a.c:5", "a.c"},
                                                           {"C:/x/y.c", "C:/x/y.c"},
                                                           {"src/a.c:5:3", "src/a.c"}};
    for (const auto &[Ref, File] : Cases)
        EXPECT_EQ(Reference_File(QString::fromUtf8(Ref)), QString::fromUtf8(File)) << Ref;
}

TEST(References, HasReferenceIsCaseSensitive)
{
    const TPoEntry E = With_References({QStringLiteral("src/Main.c:4")});
    // "Main.c" matches the file part of "src/Main.c:4"; the lower-case spelling below does not.
    EXPECT_TRUE(Has_Reference(E, QStringLiteral("Main.c")));
    EXPECT_FALSE(Has_Reference(E, QStringLiteral("main.c")));
}

// Layout proj/src/main.c and proj/po/fr.po, with proj/elsewhere as the current folder. A lookup
// from the current folder cannot reach src/main.c, so a hit shows the search starts in po/ and
// climbs to proj/.
TEST(References, ResolveFindsTheFileFromTheCatalogFolderUpward)
{
    QTemporaryDir Root;
    const QString Base = Root.path() + QStringLiteral("/proj/");
    ASSERT_TRUE(Touch(Base + "src/main.c"));
    ASSERT_TRUE(Touch(Base + "po/fr.po"));
    QDir().mkpath(Base + "elsewhere");
    const TCurrent_Folder Cwd(Base + "elsewhere");
    const QString Catalog = Base + "po/fr.po";
    const QString Expected = Base + "src/main.c";
    // Backslashes are folder separators and "..\" parts are dropped before the upward search.
    for (const char *Ref : {"src/main.c:10", "..\\src\\main.c:10", "../src/main.c:3"})
        EXPECT_EQ(Resolve_Reference_Path(QString::fromUtf8(Ref), Catalog), Expected) << Ref;
    // An absolute path with a line number needs no catalog: the result is the path with ":4" cut
    // off.
    EXPECT_EQ(Resolve_Reference_Path(Expected + ":4", QString()), Expected);  // absolute
    // A file that exists nowhere gives an empty string, whether the reference is relative or
    // absolute.
    EXPECT_EQ(Resolve_Reference_Path(QStringLiteral("src/missing.c:1"), Catalog), QString());
    EXPECT_EQ(Resolve_Reference_Path(Base + "src/missing.c:1", Catalog), QString());
}

TEST(References, ResolveTriesParentPrefixesFromTheCurrentFolder)
{
    QTemporaryDir Root;
    const QString Base = Root.path() + QStringLiteral("/a/");
    ASSERT_TRUE(Touch(Base + "top.c"));
    QDir().mkpath(Base + "b/c/d");
    // With no catalog, the search starts in a/b/c/d and tries d, c, b and then a as the folder
    // holding top.c.
    const TCurrent_Folder Cwd(Base + "b/c/d");
    EXPECT_EQ(Resolve_Reference_Path(QStringLiteral("top.c:2"), QString()), Base + "top.c");
    EXPECT_EQ(Resolve_Reference_Path(QStringLiteral("nowhere.c:2"), QString()), QString());
}
