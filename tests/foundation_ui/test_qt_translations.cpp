// Qt's own dialogs follow the interface language: with the Arabic interface a file dialog's buttons
// read Arabic, and going back to English gives English buttons.
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
QString Button_Texts()
{
    QFileDialog Dialog;
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList Texts;
    for (const QPushButton *B : Dialog.findChild<QDialogButtonBox *>()->findChildren<QPushButton *>())
        Texts << B->text();
    return Texts.join(u'|');
}

using TestSupport::Has_Arabic;
}

TEST(Qt_Translations, the_arabic_interface_gives_arabic_file_dialogs_and_english_gives_them_back)
{
    ASSERT_TRUE(Lang_List.Load_From_File(TestSupport::Data_Path(QStringLiteral("../../list/iso_langs.sml"))));
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    EXPECT_TRUE(Has_Arabic(Button_Texts())) << Button_Texts().toStdString();
    // Their keys show after the words, as the program's own captions show theirs.
    const QString Open = QCoreApplication::translate("QFileDialog", "&Open");
    EXPECT_TRUE(Has_Arabic(Open));
    EXPECT_TRUE(Open.endsWith(u')') && Open.contains(QStringLiteral(" (&"))) << Open.toStdString();
    EXPECT_EQ(Open, uLocal::Visible_Accelerators(Open));

    ASSERT_TRUE(Apply_Localization(QString()));
    EXPECT_FALSE(Has_Arabic(Button_Texts())) << Button_Texts().toStdString();
    EXPECT_FALSE(Apply_Qt_Translations(QStringLiteral("Klingon")));
}
