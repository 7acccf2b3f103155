// The settings files a second copy of the program (Find in Files starts one) or another program
// writes as well: each save of this copy writes what it changed over the file as the other left it,
// keeps everything else of the file, and is neither refused nor told, at every later save too.
#include "common/pipe_watch.h"
#include "common/test_support.h"

#include "catalog/recent_files.h"
#include "foundation/file_association.h"
#include "foundation/options.h"
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "production/gettext_settings.h"
#include "production/parser_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct TShared_File {
    const char *Name;
    QString File;
    std::function<void()> Read;         // this copy reads the file (at its start)
    std::function<void()> Second_Copy;  // the other copy, or another program, writes its change
    // This copy changes a setting of its own (a new one at each call) and saves it by one save path.
    std::function<bool(QString &Error)> Change_And_Save;
    std::function<QStringList()> Mine;  // texts of this copy's changes so far, as the file holds them
    QStringList Theirs;                 // texts of the other's change, as the file holds it
    // The file's format: an sml document or a list of lines of this program's, or a desktop file
    // that the program edits line by line and never judges.
    enum class TFormat { Sml, Lines, Desktop } Format = TFormat::Sml;
};

QString Text_Of(const QString &File) { return QString::fromUtf8(TestSupport::Read_Bytes(File)); }

// Every settings file that another program writes as well, each with one way this copy saves it.
// Changes counts this copy's saves.
QList<TShared_File> Shared_Files(const std::shared_ptr<int> &Changes)
{
    QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
    QList<TShared_File> Rows;

    auto Mine = std::make_shared<TOptions>();
    Rows.append({"the options",
                 uOptions::Options_File_Name(),
                 [Mine] {
                     TOptions Made;
                     Set_Default_Options(Made);
                     ASSERT_TRUE(Save_Options(Made));
                     ASSERT_TRUE(Load_Options(*Mine));
                 },
                 [] {
                     TOptions Other;
                     ASSERT_TRUE(Load_Options(Other));
                     Other.Translator.Name = QStringLiteral("Second Copy");
                     ASSERT_TRUE(Save_Options(Other));
                     // A key of a later version of the program.
                     QFile File(uOptions::Options_File_Name());
                     ASSERT_TRUE(File.open(QIODevice::Append));
                     File.write("Newer Setting = kept\n");
                 },
                 [Mine, Changes](QString &) {
                     Mine->Application.Last_Opened_File = QStringLiteral("/po/mine%1.po").arg(++*Changes);
                     Mine->Grid.Context = !Mine->Grid.Context;
                     return Save_Options(*Mine);
                 },
                 [Mine] {
                     return QStringList{QStringLiteral("Last Opened File = ") + Mine->Application.Last_Opened_File,
                                        QStringLiteral("Context = ") +
                                            (Mine->Grid.Context ? QStringLiteral("true") : QStringLiteral("false"))};
                 },
                 {"Translator = Second Copy\n", "\nNewer Setting = kept\n"}});

    const QString Recent = Foundation::Get_App_Path() + QStringLiteral("user/recent_files.txt");
    const QString History = Foundation::Get_App_Path() + QStringLiteral("user/search_history.txt");
    for (const auto &[Name, File, List] :
         {std::tuple<const char *, QString, QStringList *>{"the recent-files list", Recent, &Recent_Files},
          {"the search history", History, &Search_History}}) {
        Rows.append({Name,
                     File,
                     [File] {
                         ASSERT_TRUE(TestSupport::Write_Bytes(File, "\xEF\xBB\xBF/po/old.po\r\n"));
                         Load_Recent_Lists();
                     },
                     [File] {
                         // The other copy opened a file and ended first.
                         ASSERT_TRUE(Save_List_File({QStringLiteral("/po/theirs.po"), QStringLiteral("/po/old.po")},
                                                    {QStringLiteral("/po/old.po")}, File, 250));
                     },
                     [List, Changes](QString &Error) {
                         // Written at this copy's end; the next run reads the file and ends again.
                         if (*Changes > 0)
                             Load_Recent_Lists();
                         List->prepend(QStringLiteral("/po/mine%1.po").arg(++*Changes));
                         const QStringList Errors = Close_Recent_Lists();
                         Error = Errors.join(u'\n');
                         return Errors.isEmpty();
                     },
                     [Changes] { return QStringList{QStringLiteral("/po/mine%1.po\r\n").arg(*Changes)}; },
                     {"/po/theirs.po\r\n"},
                     TShared_File::TFormat::Lines});
    }

    auto Settings = std::make_shared<TGetText>();
    auto Read = std::make_shared<TGetText>();
    const QString Parser = Default_Parser_File();
    Rows.append({"the xgettext manager's default settings",
                 Parser,
                 [Settings, Read, Parser] {
                     Init_GetText_Defaults(*Settings);
                     ASSERT_TRUE(Save_Parser_Command(*Settings, Parser));
                     ASSERT_TRUE(Load_Parser_Command(*Settings, Parser));
                     *Read = *Settings;
                 },
                 [Parser] {
                     TGetText Other;
                     ASSERT_TRUE(Load_Parser_Command(Other, Parser));
                     const TGetText Other_Read = Other;
                     Other.Kde.On = true;
                     Other.Keywords.Values.append(QStringLiteral("i18n"));
                     ASSERT_TRUE(Save_Parser_Command(Other, Parser, nullptr, &Other_Read));
                 },
                 [Settings, Read, Parser, Changes](QString &Error) {
                     Settings->Package_Name.Value = QStringLiteral("mine%1").arg(++*Changes);
                     Settings->Indent.On = true;
                     if (!Save_Parser_Command(*Settings, Parser, &Error, Read.get()))
                         return false;
                     *Read = *Settings;
                     return true;
                 },
                 [Changes] {
                     return QStringList{QStringLiteral("Package_Name = mine%1\n").arg(*Changes),
                                        QStringLiteral("Indented = True\n")};
                 },
                 {"Recognize_Kde = True\n", "    gettext\n    i18n\n"}});

    const QString Desktop = uRegister::Desktop_File(), Mimeapps = uRegister::Mimeapps_File();
    QDir().mkpath(QFileInfo(Mimeapps).absolutePath());
    const QList<std::pair<const char *, QString>> Types{{".po", "text/x-gettext-translation"},
                                                        {".mo", "application/x-gettext-translation"},
                                                        {".pot", "text/x-gettext-translation-template"}};
    for (const auto &[Name, File, Theirs] :
         {std::tuple<const char *, QString, QByteArray>{"the desktop entry", Desktop, "X-Added-By-Another=yes\n"},
          {"the desktop's defaults list", Mimeapps, "text/plain=editor.desktop\n"}}) {
        Rows.append({Name,
                     File,
                     [] {
                         QFile::remove(uRegister::Desktop_File());
                         QFile::remove(uRegister::Mimeapps_File());
                     },
                     [File, Theirs] {
                         // Another program keeps a key of its own in the file.
                         QFile Out(File);
                         QDir().mkpath(QFileInfo(File).absolutePath());
                         ASSERT_TRUE(Out.open(QIODevice::Append));
                         Out.write(File.endsWith(QStringLiteral(".desktop")) ? "[Desktop Entry]\n"
                                                                             : "[Default Applications]\n");
                         Out.write(Theirs);
                     },
                     [Types, Changes](QString &Error) {
                         // Associating a type and giving one back, turn about.
                         const auto &[Ext, Mime] = Types[*Changes % Types.size()];
                         const bool Giving_Back = ++*Changes % 2 == 0;
                         return Giving_Back ? uRegister::Unregister_File_Type(QStringLiteral("editor.desktop"),
                                                                              QString::fromLatin1(Ext), &Error)
                                            : uRegister::Register_File_Type(QString::fromLatin1(Ext),
                                                                            QStringLiteral("/opt/tarnelo/tarnelo"),
                                                                            QString(), &Error);
                     },
                     [File, Types, Changes] {
                         if (File.endsWith(QStringLiteral(".desktop")))
                             return QStringList{QStringLiteral("Exec=/opt/tarnelo/tarnelo %f\n")};
                         const auto &[Ext, Mime] = Types[(*Changes - 1) % Types.size()];
                         return QStringList{Mime + (*Changes % 2 == 0 ? QStringLiteral("=editor.desktop\n")
                                                                      : QStringLiteral("=tarnelo.desktop\n"))};
                     },
                     {QString::fromUtf8(Theirs)},
                     TShared_File::TFormat::Desktop});
    }
    return Rows;
}

}  // namespace

TEST(Shared_Settings, every_save_writes_its_own_change_over_the_file_as_another_copy_left_it)
{
    QStringList Reports;
    uParser::Set_Error_Report([&](const QString &Text, const QString &) { Reports << Text; });
    auto Changes = std::make_shared<int>(0);
    const QList<TShared_File> Rows = Shared_Files(Changes);
    for (const TShared_File &Row : Rows) {
        SCOPED_TRACE(Row.Name);
        *Changes = 0;
        Reports.clear();
        Row.Read();
        Row.Second_Copy();
        for (const int Save : {1, 2, 3}) {
            SCOPED_TRACE(Save);
            QString Error;
            EXPECT_TRUE(Row.Change_And_Save(Error)) << Error.toStdString();
            const QString Now = Text_Of(Row.File);
            for (const QString &Other : Row.Theirs)
                EXPECT_TRUE(Now.contains(Other)) << Other.toStdString() << " of the other is lost:\n"
                                                 << Now.toStdString();
            for (const QString &Own : Row.Mine())
                EXPECT_TRUE(Now.contains(Own)) << Own.toStdString() << " is not in\n" << Now.toStdString();
        }
        EXPECT_TRUE(Reports.isEmpty()) << Reports.join(u'\n').toStdString();
    }
    uParser::Set_Error_Report(nullptr);
}

// A settings file another program left damaged (a line indented wrongly, a byte of another
// encoding in the UTF-8 file) is answered by this copy's save as its load answers it: the file as
// it was is kept aside and the user is told once, then this copy's change is written. Nothing of it
// is cut silently.
TEST(Shared_Settings, a_file_another_program_left_damaged_is_kept_aside_and_told_once_before_a_save_writes_it)
{
    using TFormat = TShared_File::TFormat;
    const struct {
        const char *Name;
        std::function<QByteArray(const QByteArray &)> Damage;
        bool Indented;  // only a file of indented lines can hold it
        const char *Said;
    } Damages[] = {
        {"a line indented by three blanks", [](const QByteArray &File) { return File + "   Wrong = indent\n"; }, true,
         "the line is indented wrongly"},
        {"an ISO-8859-1 byte",
         [](const QByteArray &File) {
             // In the last line, before its line end.
             qsizetype End = File.lastIndexOf('\n');
             if (End > 0 && File[End - 1] == '\r')
                 --End;
             return QByteArray(File).insert(End, "\xE9");
         },
         false, "bytes that are not valid UTF-8"},
    };
    QStringList Reports, Told;
    uParser::Set_Error_Report([&](const QString &Text, const QString &) { Reports << Text; });
    const Foundation::TDamage_Report_Scope Scope([&](const QString &Text) { Told << Text; });
    auto Changes = std::make_shared<int>(0);
    for (const auto &D : Damages)
        for (const TShared_File &Row : Shared_Files(Changes)) {
            if (Row.Format == TFormat::Desktop || (D.Indented && Row.Format != TFormat::Sml))
                continue;
            SCOPED_TRACE(std::string(Row.Name) + ", " + D.Name);
            *Changes = 0;
            for (const QString &Old : QDir(QFileInfo(Row.File).absolutePath())
                                          .entryList({QFileInfo(Row.File).fileName() + u'*'}, QDir::Files))
                QFile::remove(QFileInfo(Row.File).absolutePath() + u'/' + Old);
            Row.Read();
            Row.Second_Copy();
            const QByteArray Damaged = D.Damage(TestSupport::Read_Bytes(Row.File));
            ASSERT_TRUE(TestSupport::Write_Bytes(Row.File, Damaged));
            Reports.clear();
            Told.clear();
            for (const int Save : {1, 2}) {
                SCOPED_TRACE(Save);
                QString Error;
                EXPECT_TRUE(Row.Change_And_Save(Error)) << Error.toStdString();
                const QString Now = Text_Of(Row.File);
                for (const QString &Own : Row.Mine())
                    EXPECT_TRUE(Now.contains(Own)) << Own.toStdString() << " is not in\n" << Now.toStdString();
            }
            EXPECT_EQ(TestSupport::Read_Bytes(Row.File + QStringLiteral(".bad")), Damaged) << "the file as it was";
            ASSERT_EQ(Told.size(), 1) << Told.join(u'\n').toStdString();
            EXPECT_TRUE(Told[0].contains(Row.File)) << Told[0].toStdString();
            EXPECT_TRUE(Told[0].contains(QString::fromLatin1(D.Said))) << Told[0].toStdString();
            EXPECT_TRUE(Told[0].contains(QFileInfo(Row.File).fileName() + QStringLiteral(".bad"))) << Told[0].toStdString();
            EXPECT_TRUE(Reports.isEmpty()) << Reports.join(u'\n').toStdString();
        }
    uParser::Set_Error_Report(nullptr);
}

// A pipe in the place of a settings file: this copy's save refuses it at once with its reason, and
// nothing waits for a writer of the pipe.
TEST(Shared_Settings, a_pipe_in_place_of_a_settings_file_is_refused_with_its_reason_and_nothing_waits)
{
    QStringList Reports;
    uParser::Set_Error_Report([&](const QString &Text, const QString &) { Reports << Text; });
    auto Changes = std::make_shared<int>(0);
    for (const TShared_File &Row : Shared_Files(Changes)) {
        SCOPED_TRACE(Row.Name);
        *Changes = 0;
        Reports.clear();
        Row.Read();
        QFile::remove(Row.File);
        QDir().mkpath(QFileInfo(Row.File).absolutePath());
        ASSERT_TRUE(TestSupport::Make_Pipe(Row.File));
        QString Error;
        {
            const TestSupport::TPipe_Watch Watch(Row.File);
            EXPECT_FALSE(Row.Change_And_Save(Error));
            EXPECT_FALSE(Watch.Waited()) << "the save waited on the pipe";
        }
        const QString Said = Error + Reports.join(u'\n');
        EXPECT_TRUE(Said.contains(Row.File)) << Said.toStdString();
        EXPECT_TRUE(Said.contains(uCommon::Not_Regular_File_Reason(Row.File))) << Said.toStdString();
        EXPECT_FALSE(QFileInfo(Row.File).isFile());
        QFile::remove(Row.File);
    }
    uParser::Set_Error_Report(nullptr);
}
