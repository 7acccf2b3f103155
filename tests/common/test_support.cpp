#include "common/test_support.h"

#include "foundation/app_path.h"
#include "foundation/options.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TestSupport {
int Run_All_Tests()
{
    QTemporaryDir app_folder;
    Foundation::Set_App_Path_Override(app_folder.path());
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

bool Have_Tool(const QString &name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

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
    ASSERT_TRUE(Msgfmt.waitForFinished(20000)) << "msgfmt did not run: " << Msgfmt.errorString().toStdString();
    EXPECT_EQ(Msgfmt.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Msgfmt.exitCode(), 0) << Msgfmt.readAll().toStdString();
}
}
