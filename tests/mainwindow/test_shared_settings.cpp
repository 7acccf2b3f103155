// The settings files a second copy of the program (Find in Files starts one) or another program
// writes as well: each save of this copy writes what it changed over the file as the other left it,
// keeps everything else of the file, and is neither refused nor told, at every later save too.
#include "common/test_support.h"

#include "catalog/recent_files.h"
#include "foundation/file_association.h"
#include "foundation/options.h"
#include "foundation/sml_document.h"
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
};

QString Text_Of(const QString &File) { return QString::fromUtf8(TestSupport::Read_Bytes(File)); }

}  // namespace

TEST(Shared_Settings, every_save_writes_its_own_change_over_the_file_as_another_copy_left_it)
{
    QStringList Reports;
    uParser::Set_Error_Report([&](const QString &Text, const QString &) { Reports << Text; });
    QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
    QList<TShared_File> Rows;

    auto Mine = std::make_shared<TOptions>();
    auto Changes = std::make_shared<int>(0);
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
                     {"/po/theirs.po\r\n"}});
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
                     {QString::fromUtf8(Theirs)}});
    }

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
