/*
 * Test helpers that switch a running main window to Arabic through the tool bar's double-click,
 * after installing the language list and naming the Arabic file, and that copy the gallery catalog
 * into a folder as an owner-writable file.
 */
#include "common/arabic_switch.h"

#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "mainwindow/frm_main.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace TestSupport {
void Switch_To_Arabic()
{
    ASSERT_TRUE(Install_Language_List());
    Lang_List.Load();
    // The language file must be set before the double-click below, which is what loads it.
    Options.Language_File = Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local");
    QTest::mouseDClick(frm_main->pnl_ToolBar, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(Localization.Is_Rtl) << "the Arabic localization did not load";
}

QString Copy_Gallery_Catalog(const QString &Folder, const QString &Name)
{
    const QString Path = QDir(Folder).filePath(Name);
    EXPECT_TRUE(QFile::copy(Data_Path(QStringLiteral("gallery/gallery.po")), Path));
    // QFile::copy keeps the source's permissions, so the copy is made writable here.
    QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return Path;
}
}
