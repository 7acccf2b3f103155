// Every writer of the program words a failed write the same way: "Can not save the file:", the
// file's name and the system's reason, with nothing in front that the system did not say.
#include "catalog/po_list.h"
#include "catalog/recent_files.h"
#include "common/test_support.h"
#include "controls/grid_delimited.h"
#include "foundation/file_association.h"
#include "foundation/options.h"
#include "foundation/sml_document.h"
#include "memory/tm_files.h"
#include "production/array_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <system_error>

// Lets googletest print a QString in a failed expectation as quoted text instead of raw bytes.
void PrintTo(const QString &Text, std::ostream *Out) { *Out << '"' << Text.toStdString() << '"'; }

TEST(Write_Failures, every_writer_names_the_file_and_the_systems_reason)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // A file where a folder should be: no writer can make its folder or its file there.
    const QString Blocker = Dir.filePath(QStringLiteral("blocker"));
    // With an ordinary file at this path, every target below it fails: no writer can create
    // "blocker/..." as a folder.
    ASSERT_TRUE(TestSupport::Write_Bytes(Blocker, "a file, not a folder"));
    // The system's own wording for ENOTDIR, decoded with the local 8-bit codec; each expected
    // message must end with exactly this.
    const QString Reason = QString::fromLocal8Bit(std::generic_category().message(ENOTDIR));
    QString Reported;
    // Some writers report failure only through this hook, not through an out-parameter; the hook
    // stores the text in Reported for those cases to copy into Error. The second argument is
    // ignored.
    uParser::Set_Error_Report([&](const QString &Text, const QString &) { Reported = Text; });

    // Each case gives a label for the trace, the path it must fail to write, and a writer that
    // returns false on failure and fills Error.
    const struct Case {
        const char *Writer;
        QString File;
        std::function<bool(const QString &File, QString &Error)> Write;
    } Cases[] = {
        {"an sml document", Blocker + QStringLiteral("/project.sml"),
         [&](const QString &File, QString &Error) {
             TDataTree Tree;
             Tree.Root.Name = QStringLiteral("Project");
             Tree.FileName = File;
             // The tree has no error argument, so its message comes from the hook and is copied
             // from Reported after the save.
             const bool Done = Tree.Save_To_File(uCommon::TBase::Unread(uCommon::TBase::TUnread::Chosen_By_User));
             Error = Reported;
             return Done;
         }},
        {"the first options file", Blocker + QStringLiteral("/options.sml"),
         [&](const QString &File, QString &Error) {
             TOptions Record;
             Set_Default_Options(Record);
             Record.FileName = File;
             // Like the tree, options report through the hook.
             const bool Done = Save_Options(Record);
             Error = Reported;
             return Done;
         }},
        {"a catalog", Blocker + QStringLiteral("/catalog.po"),
         [](const QString &File, QString &Error) {
             TPoList Catalog;
             Catalog.FileName = File;
             // The catalog fills Error directly through its last argument.
             return Catalog.Save(nullptr, false, &Error);
         }},
        {"the recent-files list", Blocker + QStringLiteral("/recent_files.txt"),
         [](const QString &File, QString &Error) {
             return Save_List_File({QStringLiteral("/a.po")}, {}, File, Max_Recent_Files, &Error);
         }},
        {"a grid's delimited text", Blocker + QStringLiteral("/grid.csv"),
         [](const QString &File, QString &Error) { return zelGrid::Write_Delimited_File(File, "a,b\r\n", &Error); }},
        {"a memory's export", Blocker + QStringLiteral("/memory.csv"),
         [](const QString &File, QString &Error) {
             return Write_Delimited_Rows(File, {{QStringLiteral("a"), QStringLiteral("b")}}, u',', &Error);
         }},
        {"an export template", Blocker + QStringLiteral("/templates/array.tml"),
         [](const QString &File, QString &Error) {
             // Save_Template writes the global Current_Template, so the case resets it and sets
             // its name first; it keeps the blocked name afterwards.
             Current_Template = TExpressTemplate();
             Current_Template.FileName = File;
             return Save_Template(&Error);
         }},
        {"a file generated from a template", Blocker + QStringLiteral("/array.h"),
         [](const QString &File, QString &Error) {
             return Write_Generated_File(File, {QStringLiteral("line")}, TExpressTemplate(), &Error);
         }},
        {"the desktop entry of the file types", Blocker + QStringLiteral("/applications/tarnelo.desktop"),
         [&](const QString &, QString &Error) {
             // The entry's folder comes from XDG_DATA_HOME, so pointing it at the blocker makes
             // "blocker/applications" impossible. The file argument is unused because the path is
             // derived, and the old values are put back after the call.
             const QByteArray Data = qgetenv("XDG_DATA_HOME"), Config = qgetenv("XDG_CONFIG_HOME");
             qputenv("XDG_DATA_HOME", Blocker.toLocal8Bit());
             qputenv("XDG_CONFIG_HOME", Dir.filePath(QStringLiteral("config")).toLocal8Bit());
             const bool Done = uRegister::Register_File_Type(QStringLiteral(".po"), QStringLiteral("/opt/tarnelo"),
                                                             QString(), &Error);
             qputenv("XDG_DATA_HOME", Data);
             qputenv("XDG_CONFIG_HOME", Config);
             return Done;
         }},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Writer);
        QString Error;
        // Cleared so a message left by an earlier case cannot pass for this case's own.
        Reported.clear();
        EXPECT_FALSE(C.Write(C.File, Error));
        // For the catalog, the expected text is "Can not save the file:\n", then the temporary
        // folder's "blocker/catalog.po", then "\n" and the reason. Nothing may come before it.
        EXPECT_EQ(Error, QStringLiteral("Can not save the file:\n") + C.File + u'\n' + Reason);
    }
    // Unhooks the report, because the hook refers to Reported, a local that ends with this test.
    uParser::Set_Error_Report(nullptr);
}
