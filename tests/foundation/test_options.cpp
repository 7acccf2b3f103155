// Options: defaults, the layout of user/options.sml, and reading it back over a record.
#include "foundation/options.h"

#include "common/pipe_watch.h"
#include "common/small_disk.h"
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/sml_document.h"
#include "foundation/state_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Lets gtest print a QString in a failed check as its UTF-8 text in quotes, instead of the bytes
// of the object.
void PrintTo(const QString &Text, std::ostream *Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace {

// Fixture for the tests that use the real options file in the program folder. SetUp and TearDown
// both delete that file, so each test starts with no options file and leaves none for the next
// one.
class Options_File : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user folder must exist before any save, because a save into a folder that is not
        // there returns false and creates nothing.
        QDir(TestSupport::App_Folder()).mkpath(QStringLiteral("user"));
        QFile::remove(uOptions::Options_File_Name());
    }
    void TearDown() override { QFile::remove(uOptions::Options_File_Name()); }

    // Copies a prepared file from the test data's sml folder over the options file. An ASSERT
    // inside this void helper ends only the helper, not the calling test.
    static void Use_Fixture(const QString &Name)
    {
        ASSERT_TRUE(
            TestSupport::Write_Bytes(uOptions::Options_File_Name(),
                                     TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("sml/") + Name))));
    }
    // Reads the options file as UTF-8 so tests can search the saved layout for whole lines.
    static QString Saved_Text() { return QString::fromUtf8(TestSupport::Read_Bytes(uOptions::Options_File_Name())); }
};

// Builds a record the way the program starts one: a bare TOptions, then Set_Default_Options. Later
// tests compare loaded fields with this record's fields.
TOptions Defaults()
{
    TOptions options;
    Set_Default_Options(options);
    return options;
}

}  // namespace

// Set_Default_Options must keep Numbers_Check, UI_Language and Language_File as the caller set
// them. Grid.Reference, which was set to true, must go back to false, and FileName must point at
// user/options.sml in the program folder.
TEST(Options, DefaultsLeaveTheLanguageAndNumberCheckAlone)
{
    TOptions options;
    options.Numbers_Check = true;
    options.UI_Language = QStringLiteral("Arabic");
    options.Language_File = QStringLiteral("arabic.local");
    options.Grid.Reference = true;
    Set_Default_Options(options);

    EXPECT_TRUE(options.Numbers_Check);
    EXPECT_EQ(options.UI_Language, u"Arabic");
    EXPECT_EQ(options.Language_File, u"arabic.local");
    EXPECT_FALSE(options.Grid.Reference);
    EXPECT_TRUE(options.Grid.Auto_Row_Height);
    EXPECT_TRUE(options.Tags_Check);
    EXPECT_FALSE(options.Show_Error_Message);
    EXPECT_EQ(options.FileName, Foundation::Get_App_Path() + QStringLiteral("user/options.sml"));
}

// The saved defaults must equal options_defaults.sml byte for byte. Any change to a key's name,
// its order, its indent or the file's encoding shows up here, and the data file must then change
// with it.
TEST_F(Options_File, DefaultsAreWrittenInTheFileLayout)
{
    TOptions options = Defaults();
    ASSERT_TRUE(Save_Options(options));
    EXPECT_EQ(TestSupport::Read_Bytes(options.FileName),
              TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("sml/options_defaults.sml"))));
}

// A save followed by a load into another record must give an equal record. This is checked first
// for the defaults, then for a record with every field moved off its default.
TEST_F(Options_File, SavedRecordsLoadBackTheSame)
{
    TOptions defaults = Defaults();
    ASSERT_TRUE(Save_Options(defaults));
    TOptions loaded;
    ASSERT_TRUE(Load_Options(loaded));
    EXPECT_EQ(loaded, defaults);

    // Every field away from its default, with texts that need care in the file.
    TOptions all;
    // All names the file that the fixture clears and the loads below read, so the round trip goes
    // through that one file.
    all.FileName = uOptions::Options_File_Name();
    // The translator texts hold a tilde, an at sign, semicolons and '=' signs. The sml reader
    // gives the tilde and '=' special meanings, so these check that the writer protects them and
    // the values come back unchanged.
    all.Translator = {QStringLiteral("Ann ~ Smith"),
                      QStringLiteral("ann@example.org"),
                      QStringLiteral("Team"),
                      QStringLiteral("team@example.org"),
                      QStringLiteral("Arabic"),
                      QStringLiteral("ar"),
                      false,
                      QStringLiteral("nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : 2)")};
    all.Developer_Email = QStringLiteral("dev@example.org");
    // The grid's switches are set by position: six true, one false, then the font. Reordering the
    // grid record's fields changes which switch this sets.
    all.Grid = {true, true, true,  true,
                true, true, false, {QStringLiteral("DejaVu Sans"), QStringLiteral("Arabic"), 11}};
    all.Source_Font = {QStringLiteral("Verdana"), QStringLiteral("Greek"), 9};
    all.Translation_Font = {QStringLiteral("Noto"), QStringLiteral("Hebrew"), 14};
    all.Numbers_Check = true;
    all.Show_Error_Message = true;
    all.Editor = {QStringLiteral("/usr/bin/gedit"), QStringLiteral("+%line %file")};
    all.Project.Project_File = QStringLiteral("projects/mine.sml");
    all.TM.Active_TM = {QStringLiteral("tm/ar.po"), false};
    all.Create_Mo_On_Save = true;
    all.Default_Keyboard_Language = QStringLiteral("Arabic (101)");
    // The last opened file has a tilde at the start of a folder name. The reader must keep it as
    // part of the value and not read it as a comment.
    all.Application = {QStringLiteral("/home/ann/~temp/cat.po"), QStringLiteral("/home/ann/src")};
    all.UI_Language = QStringLiteral("Arabic");
    all.Language_File = QStringLiteral("arabic.local");
    ASSERT_TRUE(Save_Options(all));
    TOptions again = Defaults();
    ASSERT_TRUE(Load_Options(again));
    EXPECT_EQ(again, all);
    // The translator's language must appear at four blanks of indent, that is, two levels under
    // Options, with the exact spacing the writer uses before '='.
    EXPECT_TRUE(Saved_Text().contains(QStringLiteral("\n    Language  = Arabic\n")));
}

// With no options file, the load returns true. It leaves every field, even one away from its
// default, and sets no message.
TEST_F(Options_File, MissingFileLeavesTheRecord)
{
    TOptions options = Defaults();
    options.Grid.Reference = true;
    const TOptions before = options;
    QString error;
    EXPECT_TRUE(Load_Options(options, &error));
    EXPECT_EQ(options, before);
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(Options_File, UnreadableFileChangesNothingAndIsToldOnce)
{
    // This file fails at its first byte, also for root.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), uOptions::Options_File_Name()));
    QStringList reports;
    // The hook collects what the load would show the user, so the test can count the messages.
    uParser::Set_Error_Report([&](const QString &Text, const QString &) { reports << Text; });
    TOptions options = Defaults();
    const TOptions before = options;

    // A caller that asks for the message gets it and tells the user itself.
    QString error;
    // When the caller passes an error string, the load returns false, leaves the record unchanged
    // and writes the message into the string. It does not report through the hook itself.
    EXPECT_FALSE(Load_Options(options, &error));
    EXPECT_EQ(options, before);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Can not read the file:\n") + uOptions::Options_File_Name() + u'\n'))
        << error.toStdString();
    // The message must be longer than its fixed text plus the file name alone, so the system's
    // reason follows the path.
    EXPECT_GT(error.size(), QStringLiteral("Can not read the file:\n\n").size() + options.FileName.size())
        << "the system's reason follows";
    EXPECT_TRUE(reports.isEmpty());

    // Without an error string, the same failure is reported through the hook, exactly once.
    EXPECT_FALSE(Load_Options(options));
    EXPECT_EQ(reports.size(), 1);
    // Removes the hook. The lambda holds a reference to this test's local list, which stops
    // existing when the test returns.
    uParser::Set_Error_Report(nullptr);
}

// A damaged options file still loads. Each readable setting is taken, the user gets one message
// naming the first bad line, and the file as it was is copied to options.sml.bad exactly once.
TEST_F(Options_File, DamagedFilesKeepEveryReadableSettingAndAreCopiedAsideOnce)
{
    TOptions saved = Defaults();
    saved.Translator.Name = QStringLiteral("Ann Smith");
    saved.Translator.Email = QStringLiteral("ann@example.org");
    saved.Translator.Language_Team = QStringLiteral("Arabic Team");
    saved.Grid.Font = {QStringLiteral("DejaVu Sans"), QStringLiteral("Arabic"), 11};
    saved.Grid.Reference = true;
    saved.Source_Font = {QStringLiteral("Noto Sans"), QStringLiteral("Arabic"), 14};
    saved.TM.Active_TM = {QStringLiteral("tm/ar.po"), true};
    saved.Default_Keyboard_Language = QStringLiteral("Arabic (101)");
    ASSERT_TRUE(Save_Options(saved));
    const QByteArray sound = TestSupport::Read_Bytes(saved.FileName);
    // Adding 13 skips the six blanks and the words "Load on", so the "cut short" case ends in the
    // middle of the Load on start line.
    const qsizetype load_on = sound.indexOf("      Load on start") + 13;

    const struct {
        const char *Fault;
        QByteArray Bytes;
        qint64 Line;
        bool Whole;  // every setting after the bad line was read too
    } cases[] = {
        {"an invalid UTF-8 byte", QByteArray(sound).replace("Arabic Team", "Arabic\xFF Team"), 4, true},
        {"cut short", sound.left(load_on), 45, false},
        {"a line of binary garbage",
         QByteArray(sound).replace("  Translation Memory\n", QByteArrayLiteral("\0\x01\x1B[0m\xC0\xFF\xFE\n"
                                                                               "  Translation Memory\n")),
         42, true},
        // Its last line read is the last whole one within the bound.
        {"larger than the bound", sound + QByteArray(99, '#').append('\n').repeated(20000),
         59 + (uOptions::Max_Options_Bytes - sound.size()) / 100, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Fault);
        QStringList reports;
        // Damage messages from this case's loads go into this case's own list.
        Foundation::TDamage_Report_Scope scope([&](const QString &Text) { reports << Text; });
        const QString bad = saved.FileName + QStringLiteral(".bad");
        // Deletes any copy from the previous case, so the copy checked below comes from this
        // case's load.
        QFile::remove(bad);
        ASSERT_TRUE(TestSupport::Write_Bytes(saved.FileName, c.Bytes));

        TOptions options = Defaults();
        // Damage is not a failure: the load still returns true.
        ASSERT_TRUE(Load_Options(options));
        EXPECT_EQ(options.Translator.Name, saved.Translator.Name);
        EXPECT_EQ(options.Translator.Email, saved.Translator.Email);
        EXPECT_EQ(options.Grid.Font, saved.Grid.Font);
        EXPECT_EQ(options.Source_Font, saved.Source_Font);
        EXPECT_EQ(options.TM.Active_TM, saved.TM.Active_TM);
        // Grid.Reference was saved as true and its default is false, so this value can only have
        // come from the file.
        EXPECT_TRUE(options.Grid.Reference);
        // A key lost with a bad line keeps its value.
        EXPECT_TRUE(options.Show_Intro);
        // The keyboard language is saved after the bad line in the "cut short" case. It reaches
        // the record only when reading went on past the damage, which is what Whole marks.
        EXPECT_EQ(options.Default_Keyboard_Language,
                  c.Whole ? saved.Default_Keyboard_Language : Defaults().Default_Keyboard_Language);

        // There is exactly one message, and it names the file, the first bad line and the copy.
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains(saved.FileName));
        EXPECT_TRUE(reports[0].contains(QStringLiteral("Line %1: ").arg(c.Line))) << reports[0].toStdString();
        EXPECT_TRUE(reports[0].contains(QStringLiteral("kept as options.sml.bad.")));
        // The copy must hold the damaged bytes exactly, not the repaired text.
        EXPECT_EQ(TestSupport::Read_Bytes(bad), c.Bytes);

        // The start-up reads the file three times: one message. A save leaves the copy alone.
        ASSERT_TRUE(Load_Options(options));
        // The save rewrites the file as a sound one. Neither it nor the later load may add a
        // message or touch the copy.
        ASSERT_TRUE(Save_Options(options));
        EXPECT_EQ(reports.size(), 1);
        EXPECT_EQ(TestSupport::Read_Bytes(bad), c.Bytes);
        // A fresh load of the file just saved gives the same record, so the save wrote every
        // setting that was recovered.
        TOptions again = Defaults();
        ASSERT_TRUE(Load_Options(again));
        EXPECT_EQ(again, options);
        EXPECT_EQ(reports.size(), 1);
    }
}

// Loads a file that lacks some sections and keys, or spells them differently. Each field that no
// section supplies keeps what the record held before the load.
TEST_F(Options_File, MissingSectionsAndKeysFollowTheirOwnRules)
{
    // The partial file holds the misspelt and missing sections that the checks below expect.
    Use_Fixture(QStringLiteral("options_partial.sml"));
    TOptions options = Defaults();
    // Both fields are set to values the file cannot supply, to show which parts of the record the
    // load leaves alone.
    options.Translator.Name = QStringLiteral("Kept");
    options.Numbers_Check = true;
    ASSERT_TRUE(Load_Options(options));

    // Sections: a missing or misspelt one keeps the record's values.
    EXPECT_EQ(options.Translator.Name, u"Kept") << "\"translator\" is not \"Translator\"";
    EXPECT_EQ(options.Source_Font, Defaults().Source_Font);
    EXPECT_EQ(options.Translation_Font.Face, u"Verdana");
    EXPECT_EQ(options.Translation_Font.Script, u"Western") << "a misspelt child keeps its field";
    EXPECT_EQ(options.Translation_Font.Size, 16);
    EXPECT_TRUE(options.TM.Active_TM.Load_On_Start);
    EXPECT_EQ(options.Editor, Defaults().Editor);
    // The last opened file is found under a key written in another letter case.
    EXPECT_EQ(options.Application.Last_Opened_File, u"/tmp/a.po") << "compared ignoring case";
    EXPECT_EQ(options.UI_Language, u"Arabic");
    EXPECT_EQ(options.Language_File, u"arabic.local");
}

// A file with only some keys (an older version's, one written by hand): every key it lacks takes
// its default, whatever the record held before the load, and the checks stay on.
TEST_F(Options_File, KeysAFileLacksTakeTheirDefaults)
{
    // The same partial file, checked this time for keys it lacks: they take their defaults and do
    // not keep the record's values.
    Use_Fixture(QStringLiteral("options_partial.sml"));
    const TOptions D = Defaults();
    // Each row pairs a key's text, which labels a failure, with a pointer to its bool field, so
    // one loop checks every switch.
    const struct {
        const char *Name;
        bool TOptions::*Field;
    } Switches[] = {
        {"Verify catalog on open", &TOptions::Verify_On_Open},
        {"Do not verify large catalog on open", &TOptions::Skip_Large_Verify},
        {"Check text formatting", &TOptions::Text_Formatting_Check},
        {"Check tags", &TOptions::Tags_Check},
        {"Check punctuations", &TOptions::Punctuations_Check},
        {"Check double space", &TOptions::Double_Space_Check},
        {"Check translation length", &TOptions::Translation_Length_Check},
        {"Show warning message on translation error", &TOptions::Show_Error_Message},
        {"Create MO On Save", &TOptions::Create_Mo_On_Save},
        {"Show introductory window", &TOptions::Show_Intro},
    };
    // The second pass starts from a bare TOptions. A key the file lacks cannot then pass just by
    // keeping a default the record already held, so the load itself must set it.
    for (const bool From_Defaults : {true, false}) {
        SCOPED_TRACE(From_Defaults ? "over the defaults" : "over a record not yet defaulted (the first load)");
        TOptions options = From_Defaults ? D : TOptions();
        options.Numbers_Check = true;
        ASSERT_TRUE(Load_Options(options));
        for (const auto &S : Switches)
            EXPECT_EQ(options.*S.Field, D.*S.Field) << S.Name;
        EXPECT_TRUE(options.Numbers_Check) << "\"Check numbers\" has no default: it keeps its value";
        EXPECT_TRUE(options.Grid.Reference);
        EXPECT_TRUE(options.Grid.Alternate_Language) << "\"Alternate Language\" is found ignoring case";
        EXPECT_FALSE(options.Grid.Domain);
        EXPECT_TRUE(options.Grid.Auto_Row_Height);
        EXPECT_EQ(options.Grid.Font, D.Grid.Font);
        EXPECT_EQ(options.Default_Keyboard_Language, u"English");
        // The Active TM section has no path in the file, so the path is the default, while the
        // load-on-start switch is still read as true.
        EXPECT_EQ(options.TM.Active_TM.Path, D.TM.Active_TM.Path) << "\"Active TM\" lacks its path";
        EXPECT_TRUE(options.TM.Active_TM.Load_On_Start);
    }
}

// A Translator node's own value is the name unless it has a child named exactly Name, whose value
// then wins. A child "name" in lower case does not count. A node with neither sets the name to
// empty and drops the earlier "before".
TEST_F(Options_File, TranslatorNameComesFromTheNodeOrItsNameChild)
{
    struct Case {
        const char *Text;
        const char *Name;
    };
    const Case cases[] = {
        {"Options\n  Translator = Node Value\n    Email = a@b\n", "Node Value"},
        {"Options\n  Translator = Node Value\n    Name = Child Value\n", "Child Value"},
        {"Options\n  Translator\n    name = ignored\n", ""},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(TestSupport::Write_Bytes(uOptions::Options_File_Name(), c.Text));
        TOptions options = Defaults();
        options.Translator.Name = QStringLiteral("before");
        ASSERT_TRUE(Load_Options(options));
        EXPECT_EQ(options.Translator.Name, QString::fromUtf8(c.Name)) << c.Text;
    }
}

// A save fills some blank fields in the record itself before writing, and writes a project path
// inside the program folder as a path relative to that folder.
TEST_F(Options_File, SavingFillsBlanksAndWritesPortablePaths)
{
    TOptions options = Defaults();
    // A face of one blank counts as blank, so the grid font becomes Tahoma, Arabic, 8.
    options.Grid.Font = {QStringLiteral(" "), QString(), 0};
    options.Source_Font = {QString(), QString(), 0};
    options.Editor.Parameters = QStringLiteral("  ");
    // The ".." under the program folder is resolved in the file: projects/sub/../mine.sml is
    // written as projects/mine.sml.
    options.Project.Project_File = Foundation::Get_App_Path() + QStringLiteral("projects/sub/../mine.sml");
    ASSERT_TRUE(Save_Options(options));

    EXPECT_EQ(options.Grid.Font, (TFontOption{QStringLiteral("Tahoma"), QStringLiteral("Arabic"), 8}));
    // The source font stays blank, because only the grid font is filled in.
    EXPECT_EQ(options.Source_Font, (TFontOption{QString(), QString(), 0})) << "only the grid font is filled in";
    // Parameters of blanks only are replaced with "%file -n%line".
    EXPECT_EQ(options.Editor.Parameters, u"%file -n%line");
    EXPECT_EQ(options.Project.Project_File, Foundation::Get_App_Path() + QStringLiteral("projects/sub/../mine.sml"))
        << "the record keeps its own path";
    const QString text = Saved_Text();
    EXPECT_TRUE(text.contains(QStringLiteral("\n    Default project = projects/mine.sml\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n      Script = Arabic\n")));

    // Outside the program folder there is nothing to be relative to.
    options.Project.Project_File = QStringLiteral("/srv/projects/other.sml");
    ASSERT_TRUE(Save_Options(options));
    EXPECT_TRUE(Saved_Text().contains(QStringLiteral("\n    Default project = /srv/projects/other.sml\n")));
}

// A save into a folder that does not exist returns false and creates no file.
TEST_F(Options_File, FailedSaveReturnsFalseAndKeepsTheOldFile)
{
    TOptions options = Defaults();
    options.FileName = Foundation::Get_App_Path() + QStringLiteral("no such folder/options.sml");
    EXPECT_FALSE(Save_Options(options));
    EXPECT_FALSE(QFile::exists(options.FileName));
}

// The options are smaller than Qt's write buffer, whose failed flush its save file did not notice.
// The first options file, not there yet, is no read-only one: the message names the file and the
// disk's reason only.
TEST_F(Options_File, ASaveOntoAFullDiskKeepsTheOldFileWholeAndSaysWhy)
{
    // Each report is kept as its caption and text joined by '|', so one comparison checks both.
    QStringList reports;
    uParser::Set_Error_Report([&](const QString &Text, const QString &Caption) { reports << Caption + u'|' + Text; });
    for (const bool First : {true, false}) {
        SCOPED_TRACE(First ? "the first options file" : "over the old one");
        // Each pass gets its own small disk, whose free space the test controls.
        TestSupport::TSmall_Disk Disk;
        ASSERT_TRUE(Disk.Valid());
        TOptions options = Defaults();
        options.FileName = Disk.Folder() + QStringLiteral("options.sml");
        // The second pass first saves an old file, which the failing save must leave whole.
        if (!First) {
            ASSERT_TRUE(Save_Options(options));
        }
        const QByteArray Old = TestSupport::Read_Bytes(options.FileName);
        // Clears the list so that only the failing save's message is counted.
        reports.clear();

        options.Translator.Name = QStringLiteral("Another Translator");
        // Leave_Room(0) leaves no free space, so the next save fails while writing.
        ASSERT_TRUE(Disk.Leave_Room(0));
        EXPECT_FALSE(Save_Options(options));
        Disk.Make_Room();
        EXPECT_EQ(TestSupport::Read_Bytes(options.FileName), Old);
        // The disk must hold no other file after the failure: nothing on the first pass, only
        // options.sml on the second.
        EXPECT_EQ(Disk.Names(), First ? QStringList() : QStringList{"options.sml"});
        // The only message is the "Save Failed" caption, the fixed text, the path and the disk's
        // own reason. It adds no note about a read-only file.
        EXPECT_EQ(reports, QStringList{QStringLiteral("Save Failed|Can not save the file:\n") + options.FileName +
                                       u'\n' + Disk.Full_Reason()});

        // Once room is made, the same record saves and the new name is in the file.
        EXPECT_TRUE(Save_Options(options));
        EXPECT_TRUE(TestSupport::Read_Bytes(options.FileName).contains("Another Translator"));
    }
    uParser::Set_Error_Report(nullptr);
}

// A key another program wrote in another letter case is the key this program reads: a save of this
// program's change to it leaves it once in the file, with this program's value, which a load reads.
TEST_F(Options_File, AKeyWrittenInAnotherLetterCaseIsTheKeyASaveChanges)
{
    TOptions mine = Defaults();
    mine.Grid.Font.Size = 10;
    ASSERT_TRUE(Save_Options(mine));
    // Loading right after the save gives the program a reading of the file, as it has at start-up,
    // before another program changes the file.
    ASSERT_TRUE(Load_Options(mine));
    QByteArray Text = TestSupport::Read_Bytes(mine.FileName);
    ASSERT_TRUE(Text.contains("\n    Font\n      Face = Tahoma\n      Script = Western\n      Size = 10\n"));
    // Writes "size" in lower case, as another program might.
    ASSERT_TRUE(TestSupport::Write_Bytes(mine.FileName, Text.replace("      Size = 10\n", "      size = 10\n")));

    mine.Grid.Font.Size = 14;
    ASSERT_TRUE(Save_Options(mine));
    Text = TestSupport::Read_Bytes(mine.FileName);
    // "ize = " matches both Size and size. Three matches means the grid font has one size line,
    // not one in each letter case.
    EXPECT_EQ(Text.count("ize = "), 3) << Text.toStdString();  // the two other fonts and this one
    TOptions again = Defaults();
    ASSERT_TRUE(Load_Options(again));
    EXPECT_EQ(again.Grid.Font.Size, 14);
}

// A pipe or a folder in the place of user/options.sml: the load says why it cannot read it, no save
// writes over it or waits on it, and a save after a load says why.
TEST_F(Options_File, APipeOrAFolderInPlaceOfTheFileIsRefusedWithItsReason)
{
    // A pipe or a folder where the options file should be. The load refuses it, and no save writes
    // over it or waits on it.
    QStringList reports;
    uParser::Set_Error_Report([&](const QString &Text, const QString &) { reports << Text; });
    const QString File = uOptions::Options_File_Name();
    for (const bool Pipe : {true, false}) {
        SCOPED_TRACE(Pipe ? "a pipe" : "a folder");
        for (const bool At_Load : {true, false}) {
            SCOPED_TRACE(At_Load ? "there at the load" : "put there after the load");
            QFile::remove(File);
            // Removes whatever the previous pass left, whether it was a pipe or a folder.
            QDir().rmdir(File);
            reports.clear();
            TOptions options = Defaults();
            // Put is a lambda so it can run either before the load or after it.
            const auto Put = [&] { ASSERT_TRUE(Pipe ? TestSupport::Make_Pipe(File) : QDir().mkpath(File)); };
            if (At_Load)
                Put();
            // The watch records whether anything opened the pipe and waited on it.
            const TestSupport::TPipe_Watch Watch(File);
            QString error;
            // When the odd entry is there at load time, the load fails and names the reason. When
            // it comes later, the load sees no file and returns true.
            EXPECT_EQ(Load_Options(options, &error), !At_Load);
            if (At_Load) {
                EXPECT_TRUE(error.contains(File)) << error.toStdString();
                EXPECT_TRUE(error.endsWith(uCommon::Not_Regular_File_Reason(File))) << error.toStdString();
            } else {
                Put();
            }
            options.Translator.Name = QStringLiteral("Changed");
            EXPECT_FALSE(Save_Options(options));
            EXPECT_FALSE(Save_Options(options));
            // After a failed load the saves stay silent. After a load that went well, each of the
            // two saves reports its refusal, which makes two messages.
            EXPECT_EQ(reports.size(), At_Load ? 0 : 2);
            for (const QString &Report : reports)
                EXPECT_TRUE(Report.endsWith(uCommon::Not_Regular_File_Reason(File))) << Report.toStdString();
            EXPECT_FALSE(Watch.Waited()) << "the options waited on the pipe";
            // Neither save may have turned the pipe or folder into a regular file.
            EXPECT_FALSE(QFileInfo(File).isFile());
        }
    }
    // Clears up whatever the last pass left, then removes the hook, which refers to the local
    // list.
    QFile::remove(File);
    QDir().rmdir(File);
    uParser::Set_Error_Report(nullptr);
}
