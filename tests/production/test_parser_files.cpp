// Saved xgettext settings read back field by field, and the parser list as shipped and as written by hand.
#include "common/pipe_watch.h"
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/state_file.h"
#include "production/gettext_command.h"
#include "production/parser_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Settings holding only the program's defaults; tests compare against them to show that a refused
// load changes nothing.
TGetText Defaults()
{
    TGetText G;
    Init_GetText_Defaults(G);
    return G;
}
}

TEST(Parser_Command, every_setting_comes_back_from_its_document)
{
    QTemporaryDir Dir;
    // The first document sets every field and the first half of the booleans, so any field the
    // reader drops shows up as an inequality.
    const QString File = Dir.filePath("all.parser");
    TGetText G = Defaults();
    G.AppName = "/opt/tools/xgettext";
    G.BaseFolder = "/base";
    G.Directories.Files = {"/src"};
    G.Extensions = {".c", ".h"};
    G.InputFiles.Files = {"a.c", "sub/b c.c"};
    G.FilesFrom.FileName = "/tmp/list.txt";
    G.Language.Value = "C";
    G.Encoding.Value = "ISO-8859-1";
    G.Keywords.Values = {"_", "N_", "pgettext:1c,2"};
    G.Flags.Values = {"printf:1:c-format"};
    G.OutputDir.FileName = "/out";
    G.Add_Comments.Value = "I18N:";
    G.Width.Value = "79";
    // Both affixes are on, the suffix with an empty value, so an empty value must also come back
    // as on.
    G.Msgstr_Prefix = {G.Msgstr_Prefix.Key, true, "[ "};
    G.Msgstr_Suffix = {G.Msgstr_Suffix.Key, true, ""};
    G.Copyright_Holder.Value = "Me";
    G.Package_Name.Value = "App";
    G.Package_Version.Value = "1.0";
    G.Msgid_Bugs_Address.Value = "bugs@example.org";
    for (TKeyValueBool *Option : {&G.Indent, &G.Strict, &G.No_Wrap, &G.Sort_Output, &G.Force_Po, &G.Trigraphs, &G.Qt,
                                  &G.Debug, &G.No_Location, &G.Extract_All, &G.Join_Existing, &G.Escape})
        Option->On = true;
    ASSERT_TRUE(Save_Parser_Command(G, File));

    TGetText Read = Defaults();
    ASSERT_TRUE(Load_Parser_Command(Read, File));
    // The whole structure must compare equal, every field at once.
    EXPECT_EQ(Read, G);
    const QString Text = QString::fromUtf8(TestSupport::Read_Bytes(File));
    // The document also holds the flattened command line, indented by two spaces under the root
    // node like each setting.
    EXPECT_TRUE(
        Text.contains(QStringLiteral("\n  Command Text = ") + Flatten_Command(Build_GetText_Command(G)) + u'\n'));
    // No_Wrap is written under its own label, not under the member's name.
    EXPECT_TRUE(Text.contains(QStringLiteral("\n  Do not Wrap Lines = True\n")));

    // The other half of the options, with the header left out and an output file.
    TGetText H = Defaults();
    // The second document turns on the other booleans and names one output file instead of a
    // folder.
    H.Output.FileName = "/out/x.pot";
    // Add_Comments stays on, as in the defaults, but with an empty tag.
    H.Add_Comments.Value.clear();
    for (TKeyValueBool *Option : {&H.Sort_By_File, &H.Properties_Output, &H.Kde, &H.Omit_Header})
        Option->On = true;
    // Set only to show that omit-header drops it.
    H.Package_Name.Value = "dropped";
    ASSERT_TRUE(Save_Parser_Command(H, File));
    // Read over the first settings: what is off or empty in the document is so after reading,
    // however much was on before (Qt, wrapping, width, folders, files...).
    Read = G;
    ASSERT_TRUE(Load_Parser_Command(Read, File));
    H.Package_Name.Value.clear();  // not written under omit-header
    EXPECT_EQ(Read, H);
    EXPECT_TRUE(Read.Add_Comments.On);
    EXPECT_EQ(Read.Add_Comments.Value, QString());  // an empty tag is written and read back empty
    EXPECT_FALSE(Read.Qt.On || Read.No_Wrap.On || Read.Sort_Output.On || Read.Msgstr_Prefix.On);
    EXPECT_TRUE(Read.Width.Value.isEmpty() && Read.Directories.Files.isEmpty() && Read.FilesFrom.FileName.isEmpty());

    // A document without a comment tag, an encoding or keywords: none of them.
    TestSupport::Write_Bytes(File, "Parser Command\n  AppName = xgettext\n  Recognize_Kde = True\n");
    // Read starts from G again, so every setting G had and the document lacks must be cleared.
    Read = G;
    ASSERT_TRUE(Load_Parser_Command(Read, File));
    // Only --kde is produced: the program name is no argument, and no comment tag, encoding or
    // keyword remains.
    EXPECT_EQ(GetText_Arguments(Read), QStringList{"--kde"});
}

TEST(Parser_Command, program_beside_booleans_and_foreign_documents)
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath("hand.parser");
    // The program path lies in the program's own folder, under GETTEXT, and reads back as the bare
    // name xgettext; Debug is "false", Indented "0" and No_Location "No".
    TestSupport::Write_Bytes(File, "Parser Command\n  AppName = " + Foundation::Get_App_Path().toUtf8() +
                                       "GETTEXT/XGETTEXT\n  Debug = false\n  Indented = 0\n  No_Location = No\n"
                                       "  Keywords\n  Keywords\n    k1\n    k2\n");
    TGetText G = Defaults();
    G.AppName = "other";
    // Indent starts on, to show that "0" turns it off.
    G.Indent.On = true;
    ASSERT_TRUE(Load_Parser_Command(G, File));
    EXPECT_EQ(G.AppName, QStringLiteral("xgettext"));
    EXPECT_TRUE(G.Debug.On);  // only a blank or a text starting with 0, F, N ... counts as off
    EXPECT_FALSE(G.Indent.On);
    EXPECT_FALSE(G.No_Location.On);
    // Keywords appears twice, first with no values; the values read are those under the second.
    EXPECT_EQ(G.Keywords.Values, (QStringList{"k1", "k2"}));

    // A document whose root node is not Parser Command, and a file that does not exist, are both
    // refused; G keeps what it held.
    TestSupport::Write_Bytes(File, "Options\n  AppName = x\n");
    const TGetText Before = G;
    EXPECT_FALSE(Load_Parser_Command(G, File));
    EXPECT_FALSE(Load_Parser_Command(G, Dir.filePath("missing.parser")));
    EXPECT_EQ(G, Before);
}

TEST(Parser_Command, a_damaged_document_gives_its_readable_settings_and_is_copied_aside_once)
{
    TGetText Saved = Defaults();
    Saved.AppName = "/opt/tools/xgettext";
    Saved.Language.Value = "C";
    Saved.Keywords.Values = {"_", "N_"};
    Saved.Package_Name.Value = "App";
    // The program's default settings file, whose damage is reported and copied aside; the foreign
    // file later gets neither.
    const QString File = Default_Parser_File();
    QDir().mkpath(QFileInfo(File).absolutePath());
    ASSERT_TRUE(Save_Parser_Command(Saved, File));
    // The sound bytes every damaged case is made from.
    const QByteArray Sound = TestSupport::Read_Bytes(File);

    // Each case: the damage's name, the damaged bytes, and the words the report must give as the
    // reason.
    const struct {
        const char *Fault;
        QByteArray Bytes;
        const char *Why;
    } Cases[] = {
        {"an invalid UTF-8 byte", QByteArray(Sound).replace("= App", "= A\xFFp"), "bytes that are not valid UTF-8"},
        {"cut short", Sound.left(Sound.size() - 5), "the file ends inside this line"},
        {"binary garbage", QByteArray(Sound).replace("  Keywords", QByteArrayLiteral("\0\0\x01\n  Keywords")),
         "binary data"},
        {"larger than the bound", Sound, "the file is larger than 16 MB"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Fault);
        QStringList Reports;
        // The scope gathers the damage reports of this case only.
        const Foundation::TDamage_Report_Scope Scope([&](const QString &Text) { Reports << Text; });
        // The old copy aside is removed, so the size check sees this case's copy.
        QFile::remove(File + ".bad");
        ASSERT_TRUE(TestSupport::Write_Bytes(File, C.Bytes));
        if (C.Bytes == Sound) {
            // 17 << 20 is 17,825,792 bytes, past the 16 MB bound; resize fills the added length
            // with zeros.
            ASSERT_TRUE(QFile(File).resize(17 << 20));  // zeros, sparse
        }
        // Taken after the damage, so the copy aside must match the damaged file, not the sound
        // one.
        const qint64 Size = QFileInfo(File).size();

        TGetText Read = Defaults();
        // Loading still succeeds and keeps the settings written before the damage.
        ASSERT_TRUE(Load_Parser_Command(Read, File));
        EXPECT_EQ(Read.AppName, Saved.AppName);
        EXPECT_EQ(Read.Language, Saved.Language);
        EXPECT_EQ(Read.Keywords, Saved.Keywords);
        // One report naming the file, then a blank line, then the line it concerns.
        ASSERT_EQ(Reports.size(), 1);
        EXPECT_TRUE(Reports[0].contains(File + "\n\nLine "));
        EXPECT_TRUE(Reports[0].contains(QString::fromLatin1(C.Why))) << Reports[0].toStdString();
        // The copy aside has the full damaged size.
        EXPECT_EQ(QFileInfo(File + ".bad").size(), Size);
        // The command manager reads a document it opens twice: one message.
        ASSERT_TRUE(Load_Parser_Command(Read, File));
        EXPECT_EQ(Reports.size(), 1);
    }

    // Garbage offered as a document is no document: not copied, not reported. The program's own
    // defaults are, whatever is left of them.
    QStringList Reports;
    // A new scope for this pass; the loop's scopes have ended.
    const Foundation::TDamage_Report_Scope Scope([&](const QString &Text) { Reports << Text; });
    QTemporaryDir Dir;
    const QString Foreign = Dir.filePath("picture.parser");
    // Bytes with no document structure at all.
    const QByteArray Garbage = QByteArrayLiteral("\x89PNG\r\n\x1A\n\0\0\0\rIHDR");
    // The same bytes in a foreign file and in the default file: both are refused and leave the
    // defaults untouched.
    for (const QString &Name : {Foreign, File}) {
        QFile::remove(Name + ".bad");
        ASSERT_TRUE(TestSupport::Write_Bytes(Name, Garbage));
        TGetText G = Defaults();
        EXPECT_FALSE(Load_Parser_Command(G, Name));
        EXPECT_EQ(G, Defaults());
    }
    // Only the default file is reported and copied aside.
    ASSERT_EQ(Reports.size(), 1);
    EXPECT_TRUE(Reports[0].contains(File));
    EXPECT_FALSE(QFile::exists(Foreign + ".bad"));
    EXPECT_TRUE(QFile::exists(File + ".bad"));
}

// A pipe or a folder in the place of a settings document or of the parser list: each read says why
// it cannot read it, each save why it cannot write there, and nothing waits on the pipe.
TEST(Parser_Command, a_pipe_or_a_folder_in_place_of_a_document_is_refused_with_its_reason)
{
    QStringList Reports;
    // Collects each error text; set back to null at the end of the test.
    uParser::Set_Error_Report([&](const QString &Text, const QString &) { Reports << Text; });
    QTemporaryDir Dir;
    // The folders exist, so the pipe or folder is made at the file's own path.
    QDir().mkpath(QFileInfo(Default_Parser_File()).absolutePath());
    QDir().mkpath(QFileInfo(Parser_List_File()).absolutePath());
    const TGetText Read = Defaults();
    TGetText Mine = Defaults();
    Mine.Kde.On = true;
    // First a pipe, then a folder, at the default settings, a chosen settings file and the parser
    // list.
    for (const bool Pipe : {true, false})
        for (const QString &File : {Default_Parser_File(), Dir.filePath(QStringLiteral("mine.parser")), Parser_List_File()}) {
            SCOPED_TRACE(File.toStdString() + (Pipe ? " a pipe" : " a folder"));
            ASSERT_TRUE(Pipe ? TestSupport::Make_Pipe(File) : QDir().mkpath(File));
            // The reason every message must end with.
            const QString Reason = uCommon::Not_Regular_File_Reason(File);
            // Tells whether any read opened the pipe and waited for a writer.
            const TestSupport::TPipe_Watch Watch(File);
            Reports.clear();
            if (File == Parser_List_File()) {
                // A one-entry list, to show that a refused load keeps it.
                Parsers = {TParser{QStringLiteral("kept"), {}, {}}};
                EXPECT_FALSE(Load_Parser_List());
                EXPECT_EQ(Parsers.size(), 1);
            } else {
                TGetText G = Defaults();
                EXPECT_FALSE(Load_Parser_Command(G, File));
                EXPECT_EQ(G, Defaults());
                // A save with a base reading and one without; both are refused with the file and
                // the reason in Error.
                for (const TGetText *Base : {&Read, static_cast<const TGetText *>(nullptr)}) {
                    QString Error;
                    EXPECT_FALSE(Save_Parser_Command(Mine, File, &Error, Base));
                    EXPECT_TRUE(Error.contains(File)) << Error.toStdString();
                    EXPECT_TRUE(Error.endsWith(Reason)) << Error.toStdString();
                }
            }
            // Only the load reports; the two saves give their errors through Error alone.
            ASSERT_EQ(Reports.size(), 1);
            EXPECT_TRUE(Reports[0].contains(File)) << Reports[0].toStdString();
            EXPECT_TRUE(Reports[0].endsWith(Reason)) << Reports[0].toStdString();
            EXPECT_FALSE(Watch.Waited()) << "waited on the pipe";
            // Nothing was written in place of the pipe or folder.
            EXPECT_FALSE(QFileInfo(File).isFile());
            // Removes whichever was made before the next path is tried.
            QFile::remove(File);
            QDir().rmdir(File);
        }
    uParser::Set_Error_Report(nullptr);
}

// The default settings are shared by every window and copy: written without a reading of them, the
// settings go over the file as it is, and another copy's options and keys stay.
TEST(Parser_Command, the_default_settings_are_merged_even_without_a_reading_of_them)
{
    QDir().mkpath(QFileInfo(Default_Parser_File()).absolutePath());
    // Another copy's settings, with Kde on, saved first.
    TGetText Other = Defaults();
    Other.Kde.On = true;
    ASSERT_TRUE(Save_Parser_Command(Other, Default_Parser_File()));
    QFile File(Default_Parser_File());
    // Appended at the top level: a key this version does not read.
    ASSERT_TRUE(File.open(QIODevice::Append));
    File.write("Newer Setting = kept\n");
    File.close();
    TGetText Mine = Defaults();
    Mine.Indent.On = true;
    QString Error;
    // No base reading is passed, only Error, so the save must merge with the file as it is.
    ASSERT_TRUE(Save_Parser_Command(Mine, Default_Parser_File(), &Error)) << Error.toStdString();
    const QByteArray Saved = TestSupport::Read_Bytes(Default_Parser_File());
    // Both copies' options and the unread key must remain.
    for (const char *Line : {"\n  Recognize_Kde = True\n", "\n  Indented = True\n", "\nNewer Setting = kept\n"})
        EXPECT_TRUE(Saved.contains(Line)) << Line << " is not in\n" << Saved.toStdString();
}

TEST(Parser_List, hand_written_nodes_and_the_shipped_list)
{
    TDataTree Tree;
    // Two nodes named LanguageList, where the second, with value B and child C, is the one kept; a
    // Language with its name as value and one with a Name child; and nodes Other and Not a parser,
    // which are not taken.
    Tree.Parse_Text(QStringLiteral("Parser\n  Name = p1\n  LanguageList\n    A\n  LanguageList = B\n    C\n"
                                   "  Languages\n    Language = Bare\n      Keywords = first\n        second\n"
                                   "    Language\n      Name = Named\n      Extensions\n        .x\n"
                                   "    Other\nNot a parser\nParser\n  Name = p2\n"));
    // The list starts with a stale entry that loading must replace, not extend.
    TParsers List{TParser{"stale", {}, {}}};
    Load_Parsers(Tree, List);
    ASSERT_EQ(List.size(), 2);
    EXPECT_EQ(List[0].Name, QStringLiteral("p1"));
    EXPECT_EQ(List[0].LanguageList, (QStringList{"B", "C"}));
    ASSERT_EQ(List[0].Languages.size(), 2);
    EXPECT_EQ(List[0].Languages[0].Name, QStringLiteral("Bare"));
    EXPECT_EQ(List[0].Languages[0].Keywords, (QStringList{"first", "second"}));
    EXPECT_EQ(List[0].Languages[1].Name, QStringLiteral("Named"));
    EXPECT_EQ(List[0].Languages[1].Extensions, QStringList{".x"});
    // p2 has no Languages node.
    EXPECT_TRUE(List[1].Languages.isEmpty());

    TDataTree Shipped;
    ASSERT_TRUE(Shipped.Load_From_File(QStringLiteral(TARNELO_TEST_DATA "/../../list/parsers.sml")));
    // Loading again replaces p1 and p2 with the shipped list.
    Load_Parsers(Shipped, List);
    ASSERT_EQ(List.size(), 1);
    EXPECT_EQ(List[0].Name, QStringLiteral("xgettext"));
    EXPECT_TRUE(List[0].LanguageList.contains(QStringLiteral("C++")));
    // Each shipped language has extensions, the first starting with a dot, and is named in the
    // parser's LanguageList.
    for (const TLanguage &L : List[0].Languages) {
        ASSERT_FALSE(L.Extensions.isEmpty()) << L.Name.toStdString();
        EXPECT_TRUE(L.Extensions[0].startsWith(u'.')) << L.Name.toStdString();
        EXPECT_TRUE(List[0].LanguageList.contains(L.Name)) << L.Name.toStdString();
    }
}
