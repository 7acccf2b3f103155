#include "common/test_support.h"

#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>

namespace TestSupport {
namespace {
// Makes Home the home of this process: HOME, the XDG folders under it, and the folder of Qt's own
// settings (Qt's file dialog keeps its folders and sizes there), which Qt reads only once.
void Point_Home_At(const QString &Home)
{
    const struct {
        const char *Name;
        const char *Below;
    } Folders[] = {{"HOME", ""},
                   {"XDG_CONFIG_HOME", "/.config"},
                   {"XDG_DATA_HOME", "/.local/share"},
                   {"XDG_STATE_HOME", "/.local/state"},
                   {"XDG_CACHE_HOME", "/.cache"},
                   {"XDG_RUNTIME_DIR", "/runtime"}};
    for (const auto &F : Folders) {
        const QString Path = Home + QLatin1String(F.Below);
        QDir().mkpath(Path);
        qputenv(F.Name, QFile::encodeName(Path));
    }
    // Qt refuses a runtime folder that others may enter.
    QFile::setPermissions(Home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QSettings::Format Format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(Format, QSettings::UserScope, Home + QStringLiteral("/.config"));
}

// Gives each test the state of a test run alone in its own process, so no verdict depends on the
// tests run before it.
class TFresh_State : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        Folders = std::make_unique<QTemporaryDir>();
        Foundation::Set_App_Path_Override(Folders->filePath(QStringLiteral("program")));
        QDir().mkpath(Foundation::Get_App_Path());
        Point_Home_At(Folders->filePath(QStringLiteral("home")));
        Options = TOptions();
        uLocal::Reset_Local();
        Lang_List = TLangList();
        Apply_Qt_Translations(QString());
        QCoreApplication::setApplicationName(QString());
        Drop_Leftovers();
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // What the test left queued runs now, as part of this test and while its folders exist,
        // not in the middle of the next test.
        Drop_Leftovers();
        QCoreApplication::processEvents();
        Drop_Leftovers();
        Folders.reset();
    }
    // A quit that a closing window queued after its loop had ended would end the next test's loop;
    // objects deleted later would go in the middle of the next test.
    static void Drop_Leftovers()
    {
        QCoreApplication::removePostedEvents(nullptr, QEvent::Quit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QTemporaryDir> Folders;
};
}

void Use_Own_Home()
{
    static QTemporaryDir Home;
    Point_Home_At(Home.path());
}

int Run_All_Tests()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TFresh_State);
    return RUN_ALL_TESTS();
}

QString App_Folder() { return Foundation::Get_App_Path(); }

QString Data_Path(const QString &relative) { return QStringLiteral(TARNELO_TEST_DATA "/") + relative; }

QByteArray Read_Bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool Write_Bytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QByteArray Catalog_With_Second_Message(const QByteArray &Msgid, const QByteArray &Msgstr_Lines)
{
    return "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
           "msgid \"Short\"\nmsgstr \"Court\"\n\nmsgid \"" + Msgid + "\"\nmsgstr " + Msgstr_Lines;
}

QByteArray Catalog_Of_Lines(const QByteArray &Msgid, int Count, const QByteArray &Line)
{
    QByteArray Lines = "\"\"\n";
    for (int I = 0; I < Count; ++I)
        Lines += '"' + Line + QByteArray::number(I) + "\\n\"\n";
    return Catalog_With_Second_Message(Msgid, Lines);
}

bool Have_Tool(const QString &name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

bool Has_Arabic(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

bool Tools_Required() { return qEnvironmentVariable("TARNELO_REQUIRE_TOOLS") == QLatin1String("1"); }

bool Save_Fresh_Options()
{
    QFile::remove(uOptions::Options_File_Name());
    QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
    Options = TOptions();
    Set_Default_Options(Options);
    Options.FileName = uOptions::Options_File_Name();
    Options.Show_Intro = false;
    return Save_Options(Options);
}

bool Install_Language_List()
{
    return Write_Bytes(Foundation::Get_App_Path() + QStringLiteral("list/iso_langs.sml"),
                       Read_Bytes(Data_Path(QStringLiteral("language_list/iso_langs.sml"))));
}

void Expect_Msgfmt_Accepts(const QString &File)
{
    QProcess Msgfmt;
    Msgfmt.setProcessChannelMode(QProcess::MergedChannels);
    Msgfmt.start(QStringLiteral("msgfmt"), {QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), File});
    ASSERT_TRUE(Msgfmt.waitForFinished(60000)) << "msgfmt did not run: " << Msgfmt.errorString().toStdString();
    EXPECT_EQ(Msgfmt.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Msgfmt.exitCode(), 0) << Msgfmt.readAll().toStdString();
}

namespace {
// Each pump runs the events posted before it, so the call posted again counts the pumps.
struct TRaise_At {
    int Left;
    int Signal;
    void operator()() const
    {
        if (Left <= 1)
            std::raise(Signal);
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), TRaise_At{Left - 1, Signal}, Qt::QueuedConnection);
    }
};
}

void Raise_At_Pump(int Pump, int Signal)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), TRaise_At{Pump, Signal}, Qt::QueuedConnection);
}
}
