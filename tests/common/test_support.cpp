#include "common/test_support.h"

#include "foundation/app_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
}
