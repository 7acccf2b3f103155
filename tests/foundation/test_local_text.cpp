// The interface text lookup and the localization files: decoding, the four lookups over fixture
// units, applying, listing and writing out the built-in files.
#include "common/test_support.h"
#include "foundation/local_error_scope.h"
#include "foundation/local_text.h"
#include "foundation/sml_local.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// Builds the path of a fixture file under the "local/" folder of the test data.
QString fixture(const QString &name) { return TestSupport::Data_Path(QStringLiteral("local/") + name); }

// Loads the lookup fixture into a cleared localization, so units from an earlier test never mix
// with the fixture's; every lookup test below relies on exactly this unit set.
void load_lookup_units()
{
    uLocal::Reset_Local();
    ASSERT_TRUE(Load_Local_File(fixture("lookup.local")));
}

// A fresh, empty folder inside the program folder.
QString fresh_folder(const QString &name)
{
    // Removing and then recreating the folder means files left from an earlier run cannot show up
    // in a listing.
    const QString path = TestSupport::App_Folder() + name + u'/';
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}
}

TEST(LocalText, DecodeLocalText)
{
    struct Case {
        QString text, shown;
    };
    // Each pair traces one decoding rule: "%*" becomes "%s", "%#" becomes "%d", "||" a CR LF
    // break, "--" a tab, "\t" a tab and "\n" a lone CR. Raw breaks inside a line are dropped
    // unless the text starts with CR LF, and a "<list>" marker is removed while the breaks around
    // it stay. In "no <list> breaks" the marker's two blanks both remain.
    const QList<Case> cases = {
        {"Save %* of %#", "Save %s of %d"},
        {"First.||Second.", "First.\r\nSecond."},
        {"Name--Value", "Name\tValue"},
        {"a\\tb", "a\tb"},
        {"line\\nnext", "line\rnext"},
        {"joined\r\nlines\r", "joinedlines"},
        {"\r\nkept\r\nbreaks", "\r\nkept\r\nbreaks"},
        {"<list>\r\none\r\n<list>two", "one\r\ntwo"},
        {"no <list> breaks||here", "no  breaks\r\nhere"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(uLocal::Decode_Local_Text(c.text), c.shown) << c.text.toStdString();
    // Every ampersand is removed, the doubled ones too, so "&Save && &Close" keeps the blank on
    // each side of "&&" and ends with two blanks in the middle.
    EXPECT_EQ(uLocal::Remove_Ampersands("&Save && &Close"), "Save  Close");
}

// A mark on an Arabic letter shows no underline a reader can see (none under a joined letter, a
// hamza under an alef): the key moves after the caption's words, on the letter in parentheses.
TEST(LocalText, AnArabicKeyShowsAfterTheWords)
{
    struct Case {
        const char *why;
        QString caption, shown, without_key;
    };
    // Each case gives the raw caption, the caption with its key made visible, and that visible
    // form with the key stripped again.
    const QList<Case> cases = {
        {"a letter that joins the next one", "&حفظ", "حفظ (&ح)", "حفظ"},
        {"an alef", "&استبدال", "استبدال (&ا)", "استبدال"},
        {"a mark inside the words, before the closing dots", "حفظ &باسم...", "حفظ باسم (&ب)...", "حفظ باسم..."},
        {"before a colon and the blanks after it", "&نص البحث: ", "نص البحث (&ن): ", "نص البحث: "},
        {"each caption of a list its own, at either comma", "&حفظ، &عدم الحفظ, &إلغاء",
         "حفظ (&ح)، عدم الحفظ (&ع), إلغاء (&إ)", "حفظ، عدم الحفظ, إلغاء"},
        {"a doubled mark is an ampersand", "حفظ && &حذف", "حفظ && حذف (&ح)", "حفظ & حذف"},
        {"a key shown already stays", "حفظ (&ح)", "حفظ (&ح)", "حفظ"},
        {"a Latin mark is underlined in place", "&Save", "&Save", "Save"},
        {"a Latin caption of a list keeps its marks", "&Save, &Don't save", "&Save, &Don't save", "Save, Don't save"},
        {"an ampersand between words marks nothing", "بحث & استبدال", "بحث & استبدال", "بحث  استبدال"},
        {"no mark", "حفظ", "حفظ", "حفظ"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(uLocal::Visible_Accelerators(c.caption), c.shown) << c.why;
        // Caption_Text works on the visible form: it drops the parenthesised key, turns "&&" into
        // a single "&", and removes a lone "&" between words, which leaves two blanks in "بحث
        // استبدال".
        EXPECT_EQ(uLocal::Caption_Text(uLocal::Visible_Accelerators(c.caption)), c.without_key) << c.why;
    }
    // Remove_Ampersands also drops the whole "(&ب)" and its blank, not just the mark.
    EXPECT_EQ(uLocal::Remove_Ampersands("حفظ باسم (&ب)..."), "حفظ باسم...") << "a shown key is no part of the text";
}

TEST(LocalText, WithoutUnitsTheSourceShows)
{
    // With no units loaded, each lookup only decodes its source, so the expected values below are
    // the decoding rules alone.
    uLocal::Reset_Local();
    EXPECT_EQ(Local_Text("&Open"), "&Open");
    EXPECT_EQ(Local_Text("Done: %*||Next"), "Done: %s\r\nNext");
    // A bracketed key has no source text of its own to fall back on, so it yields an empty string.
    EXPECT_EQ(Local_Text("[Intro description 1]"), "") << "a key shows nothing without a unit";
    EXPECT_EQ(Local_Text("   "), "   ");
    EXPECT_EQ(Local_Text_Ctx("Order", "Noun"), "Order");
    EXPECT_EQ(Local_Text_Plural("warning", 5), "warning");
    // The key resolves to an empty text first; the lone argument then has no placeholder to fill
    // and stands in front of that empty text, giving "x".
    EXPECT_EQ(Local_Text_Fmt("[key %*]", {"x"}), "x") << "the key rule holds before the arguments";
}

TEST(LocalText, LookupsOverFixtureUnits)
{
    load_lookup_units();
    struct Case {
        const char *what;
        QString got, expected;
    };
    // The fixture's units decide each value: the source is matched with its accelerator and blanks
    // ignored, a translated text maps back to its source, and case-variant units are tried only
    // after the exact-case unit. The first variant found decides: it gives its target, or it ends
    // the search when it has none.
    const QList<Case> cases = {
        {"key without accelerator, the target's accelerator goes too", Local_Text("Help"), "تعليمات"},
        {"accelerator and blanks of the source do not matter; the key shows after the word",
         Local_Text(" H&elp "), "تعليمات (&ت)"},
        {"a translated text gives back its source with its accelerator", Local_Text("حفظ"), "&Save"},
        {"a target is matched with its own accelerator", Local_Text("&تعليمات"), "&تعليمات"},
        {"exact case unit", Local_Text("Obsolete"), "متروك"},
        {"the first case-variant unit with a target wins", Local_Text("obsolete"), "متروك"},
        {"the first case-variant unit without a target ends the search", Local_Text("FUZZY"), "FUZZY"},
        {"exact unit with a blank target", Local_Text("Fuzzy"), "Fuzzy"},
        {"a blank first variant leaves the exact unit's target", Local_Text("fuzzy"), "غامضة"},
        {"no unit", Local_Text("Not there"), "Not there"},
        {"key unit decoded", Local_Text("[Key text]"), "First paragraph.\r\nSecond \t tabbed."},
        {"key without unit", Local_Text("[Missing key]"), ""},
        {"quoted target keeps its blanks", Local_Text("Plain"), "  padded  "},
        {"plain lookup takes the first unit whatever its context", Local_Text("Order"), "رتّب"},
        {"context unit", Local_Text_Ctx("Order", "Noun"), "الترتيب"},
        {"context compared trimmed", Local_Text_Ctx("&of", " Number "), "من"},
        {"no unit with that context", Local_Text_Ctx("of", "Page"), "of"},
        {"plural one", Local_Text_Plural("warning", 1), "تحذير"},
        {"plural many", Local_Text_Plural("warning", 5), "تحذيرات"},
        {"plural without a plural target keeps the source", Local_Text_Plural("error", 2), "error"},
        {"plural zero takes the singular", Local_Text_Plural("error", 0), "خطأ"},
        {"plural has no case-insensitive search", Local_Text_Plural("Warning", 1), "Warning"},
    };
    // The streamed description names the failing case, because all cases share one assertion line.
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(LocalText, FormattedTexts)
{
    load_lookup_units();
    struct Case {
        QString source;
        QStringList args;
        QString expected;
    };
    // Placeholders are filled in order with the arguments. A surplus argument goes in front of the
    // result, as with "b" in "bOne a here" and "ignored" before "Count: %d". A "%s" inside an
    // argument is not filled again. "%#" takes no argument and only decodes to "%d". A translated
    // unit's own text carries the filled values.
    const QList<Case> cases = {
        {"This will remove all items in the TM: %*", {"main.po"}, "This will remove all items in the TM: main.po"},
        {"One %* here", {"a", "b"}, "bOne a here"},
        {"Removed %* items from %*", {"3", "tm.po"}, "حُذف 3 من tm.po"},
        {"%* then %*", {"50%s", "x"}, "50%s then x"},
        {"%* and %*", {"%s", "%s"}, "%s and %s"},
        {"No place", {}, "No place"},
        {"Count: %#", {"ignored"}, "ignoredCount: %d"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Local_Text_Fmt(c.source, c.args), c.expected) << c.source.toStdString();
}

// A path inside a right-to-left text keeps its leading slash in front: it is isolated as left to
// right there, and left alone in a left-to-right interface.
TEST(LocalText, PathsAreIsolatedLeftToRightOnlyInARightToLeftInterface)
{
    const QString path = QStringLiteral("/home/user/catalog.po");
    // Reset first so the direction left by an earlier test cannot decide the first expectation.
    uLocal::Reset_Local();
    EXPECT_EQ(Ltr_Isolate(path), path);
    // Setting the flag directly, without loading a file, makes only the direction differ between
    // the two checks.
    Localization.Is_Rtl = true;
    // U+2066 and U+2069 are the Unicode left-to-right isolate and pop directional isolate, which
    // keep the path's leading slash in front inside right-to-left text.
    EXPECT_EQ(Ltr_Isolate(path), QChar(0x2066) + path + QChar(0x2069));
    // An empty path gets no isolate marks, even in a right-to-left interface.
    EXPECT_EQ(Ltr_Isolate(QString()), QString());
    // Reset again so later tests do not start with a right-to-left interface.
    uLocal::Reset_Local();
}

TEST(LocalText, ApplyLocalization)
{
    load_lookup_units();
    // A missing file still counts as success and falls back to the default English settings with
    // no units, as the checks below show.
    EXPECT_TRUE(Apply_Localization(fixture("no_such.local")));
    EXPECT_EQ(Localization.Target_Language.Target_Lang, "Default");
    EXPECT_EQ(Localization.Target_Language.Native_Name, "English");
    EXPECT_EQ(Localization.Target_Language.Orientation, "ltr");
    EXPECT_EQ(Localization.Target_Language.Keyboard_Layout, "English");
    EXPECT_EQ(Localization.Source_Lang, "English");
    EXPECT_TRUE(Localization.Units.isEmpty());
    EXPECT_FALSE(Localization.Is_Rtl);

    EXPECT_TRUE(Apply_Localization(fixture("lookup.local")));
    EXPECT_TRUE(Localization.Is_Rtl);
    EXPECT_EQ(Local_Text("&Help"), "تعليمات (&ت)");
    // An empty path also succeeds and clears the units, so "Help" shows its source again.
    EXPECT_TRUE(Apply_Localization(""));
    EXPECT_EQ(Local_Text("Help"), "Help");

    QStringList reports;
    // For the scope's lifetime, error reports go to this lambda instead of the usual reporter;
    // only the first string of each report is kept for counting.
    const uLocal::TLocal_Error_Reporter_Scope scope([&](const QString &text, const QString &) { reports << text; });
    load_lookup_units();
    // A file without a localization section fails with one report and keeps the units loaded just
    // before.
    EXPECT_FALSE(Apply_Localization(fixture("broken/no_localization.local")));
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(Local_Text("&Help"), "تعليمات (&ت)") << "a broken file leaves the loaded one";
}

TEST(LocalText, ExtractWritesMissingFilesOnly)
{
    const QString langs = TestSupport::App_Folder() + "langs/";
    // Removing the folder makes Local_Files_Exist start out false, so its change to true is caused
    // by the extraction.
    QDir(langs).removeRecursively();
    EXPECT_FALSE(u_Localize::Local_Files_Exist());
    // False means existing files are left as they are; with none present, every built-in file is
    // written.
    ASSERT_TRUE(u_Localize::Extract_Local_Files(false));
    EXPECT_TRUE(u_Localize::Local_Files_Exist());
    for (const QString name : {"tarnelo.english.local", "tarnelo.arabic.local"}) {
        const QByteArray built_in = u_Localize::Built_In_Local_File(name);
        ASSERT_FALSE(built_in.isEmpty());
        EXPECT_EQ(TestSupport::Read_Bytes(langs + name), built_in) << "byte for byte";
    }

    // Stands for a translator's edit: content that differs from the built-in file, so an overwrite
    // would show.
    const QByteArray edited = QByteArray("\xEF\xBB\xBF") + "edited by a translator\r\n";
    ASSERT_TRUE(TestSupport::Write_Bytes(langs + "tarnelo.arabic.local", edited));
    QFile::remove(langs + "tarnelo.english.local");
    // A second extraction without overwriting keeps the edited Arabic file and writes back only
    // the deleted English one.
    ASSERT_TRUE(u_Localize::Extract_Local_Files(false));
    EXPECT_EQ(TestSupport::Read_Bytes(langs + "tarnelo.arabic.local"), edited);
    EXPECT_EQ(TestSupport::Read_Bytes(langs + "tarnelo.english.local"),
              u_Localize::Built_In_Local_File("tarnelo.english.local"));

    // True overwrites every file, so the translator's edit is replaced by the built-in bytes.
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    EXPECT_EQ(TestSupport::Read_Bytes(langs + "tarnelo.arabic.local"),
              u_Localize::Built_In_Local_File("tarnelo.arabic.local"));
}

TEST(LocalText, BuiltInArabicTranslatesItsKeyUnits)
{
    // Overwriting first removes any edited file an earlier test left in the langs folder.
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    const QString langs = TestSupport::App_Folder() + "langs/";
    ASSERT_TRUE(Apply_Localization(langs + "tarnelo.arabic.local"));
    EXPECT_TRUE(Localization.Is_Rtl);
    EXPECT_EQ(Localization.Target_Language.Orientation, "rtl");
    EXPECT_FALSE(Localization.Target_Language.Translators.isEmpty());
    // U+0627 is the Arabic alef; finding it shows each key unit resolved to Arabic text, not to an
    // empty string.
    for (const QString key : {"[Intro description 1]", "[Intro description 2]", "[Intro description 3]",
                              "[Intro description 4]", "[gettext_help]"})
        EXPECT_TRUE(Local_Text(key).contains(QChar(0x0627))) << key.toStdString();
    EXPECT_TRUE(Local_Text("[gettext_help]").contains("\r\n")) << "paragraphs";
    EXPECT_NE(Local_Text_Plural("warning", 1), Local_Text_Plural("warning", 5));
    EXPECT_NE(Local_Text_Ctx("Order", "Noun"), Local_Text("Order"));
    EXPECT_NE(Local_Text_Ctx("of", "Number"), "of");
    // The caret's place in the status bars, with the Arabic comma.
    EXPECT_EQ(Caret_Text(12, 5), " " + Local_Text("Line") + " 12" + QChar(0x060C) + " " + Local_Text("Col") + " 5");

    ASSERT_TRUE(Apply_Localization(langs + "tarnelo.english.local"));
    EXPECT_EQ(Caret_Text(12, 5), " Line 12, Col 5");
    EXPECT_FALSE(Localization.Is_Rtl);
    EXPECT_EQ(Local_Text("[Intro description 1]"),
              "Extract translateble strings from a source code files and generate .pot files.");
    // Written over continuation lines, read back whole.
    EXPECT_EQ(Local_Text("[Intro description 2]"),
              "Open an existing catalog file (e.g. Pot, Po and Mo files). You may also open a document file and "
              "present it as translation catalog.");
    EXPECT_EQ(Local_Text_Plural("warning", 1), "warning");
    EXPECT_EQ(Local_Text_Plural("warning", 5), "warnings");
    // Reset so the English units do not carry over into later tests.
    uLocal::Reset_Local();
}

namespace {
// The accelerator marks of an interface text: every "&" but the doubled ones, which show an "&".
qsizetype accelerator_marks(QString text) { return text.remove(QStringLiteral("&&")).count(u'&'); }

// A mark stands between two letters that join: the one before joins the one after.
bool mark_cuts_a_word(const QString &text)
{
    // A letter that connects to the letter after it: dual-joining or join-causing.
    const auto joins_after = [](QChar c) {
        return c.joiningType() == QChar::Joining_Dual || c.joiningType() == QChar::Joining_Causing;
    };
    // A letter that connects to the letter before it: dual-joining, right-joining or join-causing.
    const auto joins_before = [](QChar c) {
        return c.joiningType() == QChar::Joining_Dual || c.joiningType() == QChar::Joining_Right ||
               c.joiningType() == QChar::Joining_Causing;
    };
    // Starts at 1 and stops one short of the end so that both neighbours exist; a mark at either
    // end can never cut a word. For "ح&فظ" both neighbours are dual-joining, so the result is
    // true. For "ا&ب" the alef does not join forward, so it is false.
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text.at(i) == u'&' && joins_after(text.at(i - 1)) && joins_before(text.at(i + 1)))
            return true;
    return false;
}

// The letters the marks stand on, in capitals.
QStringList marked_letters(QString text)
{
    // Doubled marks go first, so the "&" of an "&&" is never taken as a key.
    text.remove(QStringLiteral("&&"));
    QStringList letters;
    // Each search starts after the previous mark; a trailing "&" with nothing after it ends the
    // loop.
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 1))
        letters << text.at(at + 1).toUpper();
    return letters;
}

// Every interface text with an accelerator mark, as the program's code passes it to the lookup.
QStringList marked_texts_of_the_program()
{
    // Captures the first string literal passed to Local_Text or Local_Text_Noop, bare or wrapped
    // in QStringLiteral, with escaped quotes allowed inside. Other lookups such as Local_Text_Ctx
    // do not match, and the captured text stays in its source-code spelling.
    static const QRegularExpression call(
        QStringLiteral(R"re(Local_Text(?:_Noop)?\((?:QStringLiteral\()?"((?:[^"\\]|\\.)*)")re"));
    QStringList texts;
    // The program's source folders sit two levels above the test data folder.
    const QString root = QStringLiteral(TARNELO_TEST_DATA "/../../");
    for (const char *folder : {"catalog", "controls", "dialogs", "foundation", "mainwindow", "memory", "production",
                               "workspace"}) {
        QDirIterator it(root + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // An unreadable file is skipped rather than failing the scan.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString code = QString::fromUtf8(file.readAll());
            for (auto m = call.globalMatch(code); m.hasNext();) {
                const QString text = m.next().captured(1);
                // Only texts with at least one single mark are kept, each once.
                if (accelerator_marks(text) > 0 && !texts.contains(text))
                    texts << text;
            }
        }
    }
    return texts;
}
}

// A key the English interface reaches by Alt and a letter has its letter in Arabic too: the lookup
// ignores the marks when it matches, and gives the translation's own.
TEST(LocalText, ArabicKeepsEveryAcceleratorOfTheEnglishTexts)
{
    const QStringList texts = marked_texts_of_the_program();
    // A low count means the source folders were not found where expected, which would make the
    // checks below pass on nothing.
    ASSERT_GE(texts.size(), 20) << "the program's texts were not found";
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(TestSupport::App_Folder() + "langs/tarnelo.arabic.local"));
    for (const QString &text : texts) {
        const QString arabic = Local_Text(text);
        EXPECT_EQ(accelerator_marks(arabic), accelerator_marks(text))
            << text.toStdString() << " -> " << arabic.toStdString();
        // A mark between two joined letters of a word would cut them apart.
        EXPECT_FALSE(mark_cuts_a_word(arabic)) << "a mark inside a word: " << arabic.toStdString();
        // The buttons of one box each have a key of their own.
        const QStringList letters = marked_letters(arabic);
        // A set no smaller than the list means no two marks of one text stand on the same letter.
        EXPECT_EQ(QSet<QString>(letters.cbegin(), letters.cend()).size(), letters.size())
            << "one key for two buttons: " << arabic.toStdString();
    }
    // A hint or a title of the same unit shows no mark.
    EXPECT_EQ(accelerator_marks(Local_Text("Close")), 0);
    uLocal::Reset_Local();
}

TEST(LocalText, LanguagesOfAFolder)
{
    // An empty folder still yields one entry: the default English with no file behind it.
    const QString empty = fresh_folder("empty_langs");
    const u_Localize::TLanguagesArray none = u_Localize::Get_Local_Languages(empty);
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0].Language, "Default");
    EXPECT_EQ(none[0].Native_Name, "English");
    EXPECT_TRUE(none[0].File_Name.isEmpty());

    const QString langs = TestSupport::App_Folder() + "langs/";
    QDir(langs).removeRecursively();
    ASSERT_TRUE(u_Localize::Extract_Local_Files(false));
    // A file without a header lists as "<Unknown>" with no native name.
    ASSERT_TRUE(TestSupport::Write_Bytes(langs + "nameless.local", "sml\r\n  localization\r\n"));
    // The native name is found only under its lower-case key.
    ASSERT_TRUE(TestSupport::Write_Bytes(langs + "mixed.local",
                                         "sml\n  localization\n    header\n      target_lang = Persian\n"
                                         "        Native_Name = x\n"));
    // Only ".local" files are read, so this text file is not listed although it names a language.
    ASSERT_TRUE(TestSupport::Write_Bytes(langs + "notes.txt", "target_lang = Not a localization"));
    // An empty folder argument lists the program's langs folder, where the files were just
    // written.
    const u_Localize::TLanguagesArray list = u_Localize::Get_Local_Languages("");
    QStringList seen;
    for (const u_Localize::TLocal_Language &entry : list)
        seen << entry.Language + u'/' + entry.Native_Name + u'/' + QFileInfo(entry.File_Name).fileName();
    // The default entry comes first, then the files in the order of their names here; a missing
    // native name shows as an empty field.
    EXPECT_EQ(seen, QStringList({"Default/English/", "Persian//mixed.local", "<Unknown>//nameless.local",
                                 "Arabic/العربية/tarnelo.arabic.local", "English/English/tarnelo.english.local"}));
    // File_Name holds the full path, not just the name compared above.
    EXPECT_EQ(list[3].File_Name, langs + "tarnelo.arabic.local");
}
