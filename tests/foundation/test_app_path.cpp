#include "foundation/app_path.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(AppPath, EndsWithSlashAndDirDoesNot)
{
    const QString path = Foundation::Get_App_Path();
    ASSERT_TRUE(path.endsWith(u'/'));
    EXPECT_EQ(Foundation::Get_App_Dir() + u'/', path);
    // Tests always run against a temporary program folder.
    EXPECT_TRUE(path.startsWith(QDir::tempPath()));
}
