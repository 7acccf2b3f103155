// The language picker as its callers use it: loaded from the list file, preset by a code, searched
// by typing and Enter in the shown window, and answered through the modal seam.
#include "common/test_support.h"
#include "dialogs/frm_language_list.h"
#include "dialogs/language_list.h"
#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cctype>

using uDialogs::TModal_Answer_Scope;

namespace {

QString List_File() { return TestSupport::App_Folder() + QStringLiteral("list/iso_langs.sml"); }

void Install_List(const QString &Fixture)
{
    QFile::remove(List_File());
    ASSERT_TRUE(TestSupport::Write_Bytes(
        List_File(), TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("language_list/") + Fixture))));
}

struct Language_List : ::testing::TestWithParam<const char *> {
    QStringList Boxes;
    uMsgBox::TMsg_Box_Answer_Scope Answer{[this](const uMsgBox::TMsg_Request &R) {
        Boxes.append(R.Text);
        return uMsgBox::IDOK;
    }};
    Tfrm_Language_List F;

    void SetUp() override
    {
        Install_List(QString::fromLatin1(GetParam()));
        F.Load_Languages();
        ASSERT_TRUE(F.Loaded);
    }

    QString Current() const { return F.trv->currentItem() ? F.trv->currentItem()->text(0) : QString(); }

    void Type(const QString &Text)
    {
        F.txt_Find->setFocus();
        for (const QChar C : Text)
            QTest::keyClick(F.windowHandle(), C.toLatin1());
    }
    void Enter() { QTest::keyClick(F.windowHandle(), Qt::Key_Return); }
};

}  // namespace

TEST_P(Language_List, a_code_selects_its_language_and_select_returns_it)
{
    F.Set_Language(QStringLiteral("fr"));
    EXPECT_EQ(Current(), QStringLiteral("fr"));
    EXPECT_EQ(F.Language_Text, QStringLiteral("fr"));
    {
        TModal_Answer_Scope Pick([&](QDialog *) {
            EXPECT_EQ(F.txt_Lang_Name->text(), QStringLiteral("French"));
            F.chk_Use_Older_Code->click();
            F.bt_Select->click();
        });
        EXPECT_EQ(F.ShowModal(), QDialog::Accepted);
    }
    EXPECT_TRUE(F.Selected);
    EXPECT_TRUE(F.Use_Older_Code);
    EXPECT_EQ(F.Selection.Name, QStringLiteral("French"));
    EXPECT_EQ(F.Selection.Code2, QStringLiteral("fra"));
    EXPECT_EQ(F.Selection.Code1, QStringLiteral("fr"));
    EXPECT_EQ(F.Selection.Plural, QStringLiteral("nplurals=2; plural=(n > 1)"));

    // A blank text keeps the selection; a text found nowhere too.
    F.Set_Language(QStringLiteral("  "));
    F.Set_Language(QStringLiteral("FR"));
    EXPECT_EQ(Current(), QStringLiteral("fr"));
    EXPECT_EQ(F.Language_Text, QStringLiteral("FR"));
}

TEST_P(Language_List, cancel_and_the_close_box_return_nothing)
{
    F.Set_Language(QStringLiteral("ara"));
    const std::function<void(QDialog *)> Ways[] = {
        [&](QDialog *) { F.bt_Close->click(); }, [](QDialog *D) { D->close(); },
        [&](QDialog *) { QTest::keyClick(F.windowHandle(), Qt::Key_Escape); }};
    for (const auto &Way : Ways) {
        F.Selected = true;  // left from an earlier showing
        TModal_Answer_Scope Close(Way);
        EXPECT_EQ(F.ShowModal(), QDialog::Rejected);
        EXPECT_FALSE(F.Selected);
    }
}

TEST_P(Language_List, typing_finds_the_first_hit_and_enter_each_next_one)
{
    TModal_Answer_Scope Search([&](QDialog *) {
        Type(QStringLiteral("ar"));  // Ainu is selected; the first hit after it
        EXPECT_EQ(Current(), QStringLiteral("Arabic"));
        Type(QStringLiteral("a"));  // "ara" still matches where it stands
        EXPECT_EQ(Current(), QStringLiteral("Arabic"));
        EXPECT_EQ(F.txt_Code2->text(), QStringLiteral("ara"));
        const char *Next[] = {"ara", "Aragonese", "Arabic"};  // and round from the top
        for (const char *Expected : Next) {
            Enter();
            EXPECT_EQ(Current(), QString::fromUtf8(Expected));
        }
        EXPECT_TRUE(F.isVisible());  // Enter in the find box never closes the dialog
        // By code, with any letter case.
        F.txt_Find->clear();
        Type(QStringLiteral("TLH"));
        EXPECT_EQ(Current(), QStringLiteral("tlh"));
        EXPECT_EQ(F.Selection.Name, QStringLiteral("Klingon"));
        F.bt_Close->click();
    });
    F.ShowModal();
}

TEST_P(Language_List, details_follow_the_node_and_guard_the_buttons)
{
    // The root clears the details and cannot be chosen.
    F.trv->setCurrentItem(F.trv->topLevelItem(0));
    EXPECT_TRUE(F.Selection.Name.isEmpty());
    EXPECT_FALSE(F.bt_Select->isEnabled());
    // An empty ISO 639-1 code leaves the older code unavailable.
    F.Set_Language(QStringLiteral("ain"));
    EXPECT_EQ(F.Selection.Name, QStringLiteral("Ainu"));
    EXPECT_TRUE(F.Selection.Code1.isEmpty());
    EXPECT_EQ(F.Selection.Plural, QStringLiteral("nplurals=1; plural=0"));
    EXPECT_FALSE(F.chk_Use_Older_Code->isEnabled());
    EXPECT_TRUE(F.bt_Select->isEnabled());
    // A language with only some keys: the missing ones stay empty.
    F.Set_Language(QStringLiteral("Klingon"));
    EXPECT_EQ(F.Selection.Code2, QStringLiteral("tlh"));
    EXPECT_TRUE(F.Selection.Code1.isEmpty());
    EXPECT_TRUE(F.Selection.Plural.isEmpty());
    EXPECT_EQ(F.trv->currentItem()->childCount(), 1);
}

// Named by the fixture: the parameter itself prints as its address, a new one with every build.
INSTANTIATE_TEST_SUITE_P(Fixtures, Language_List, ::testing::Values("iso_langs.sml", "shuffled_iso_langs.sml"),
                         [](const ::testing::TestParamInfo<const char *> &Info) {
                             std::string Name = Info.param;
                             for (char &C : Name)
                                 if (!std::isalnum(static_cast<unsigned char>(C)))
                                     C = '_';
                             return Name;
                         });

TEST(Language_List_File, a_missing_or_foreign_file_keeps_the_tree)
{
    QStringList Boxes;
    uMsgBox::TMsg_Box_Answer_Scope Answer([&](const uMsgBox::TMsg_Request &R) {
        Boxes.append(R.Text);
        return uMsgBox::IDOK;
    });
    Install_List(QStringLiteral("iso_langs.sml"));
    Tfrm_Language_List F;
    F.Load_Languages();
    const int Nodes = F.trv->topLevelItem(0)->childCount();
    ASSERT_EQ(Nodes, 6);

    Install_List(QStringLiteral("not_a_list.sml"));
    F.Load_Languages();
    EXPECT_FALSE(F.Loaded);
    EXPECT_TRUE(Boxes.isEmpty());
    EXPECT_EQ(F.trv->topLevelItem(0)->childCount(), Nodes);

    QFile::remove(List_File());
    F.Load_Languages();
    EXPECT_FALSE(F.Loaded);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].contains(List_File())) << Boxes[0].toStdString();
    // In an Arabic interface the path keeps its slashes in front: it is isolated left to right.
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local")));
    F.Load_Languages();
    uLocal::Reset_Local();
    ASSERT_EQ(Boxes.size(), 2);
    EXPECT_TRUE(Boxes[1].contains(QChar(0x2066) + List_File() + QChar(0x2069))) << Boxes[1].toStdString();
    // The dialog still opens, and tries the file again.
    Install_List(QStringLiteral("iso_langs.sml"));
    TModal_Answer_Scope Close([&](QDialog *) { F.bt_Close->click(); });
    F.ShowModal();
    EXPECT_TRUE(F.Loaded);
}

TEST(Language_List_Find, wraps_and_stays_when_nothing_matches)
{
    const QStringList Texts = {QStringLiteral("languages"), QStringLiteral("Arabic"), QStringLiteral("ara"),
                               QStringLiteral("French"), QStringLiteral("fra")};
    struct Case {
        qint64 Selected;
        const char *Text;
        bool Next;
        qint64 Expected;
    } Cases[] = {
        {1, "ara", false, 1},  // the selected node still matches
        {1, "ara", true, 2},   // find next
        {2, "ara", true, 1},   // wraps past the end (and "languages" does not hold "ara")
        {4, "FR", true, 3},    // the last node wraps to the top
        {3, "xyz", true, 3},   // no hit: stays
        {3, "", true, 3},      // nothing to find
        {-1, "fr", false, 3},  // no selection: from the top
    };
    for (const Case &C : Cases)
        EXPECT_EQ(uLanguage_List::Find_Node(Texts, C.Selected, QString::fromLatin1(C.Text), C.Next), C.Expected)
            << C.Selected << " " << C.Text;
    EXPECT_EQ(uLanguage_List::Find_Node({QStringLiteral("x")}, 0, QStringLiteral("x"), true), 0);
}

// In an Arabic interface each language shows its Arabic name, where the list has one, and is still
// found by its English name; callers give and get the English name, which is what catalogs and
// options keep. A switch back to English names them in English again.
TEST(Language_List_Arabic, shows_arabic_names_and_hands_back_the_english_ones)
{
    Install_List(QStringLiteral("iso_langs.sml"));
    Lang_List.Load();  // as at the program's start
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local")));
    struct TEnglish_Again {
        ~TEnglish_Again() { Apply_Localization(QString()); }
    } English_Again;
    Tfrm_Language_List F;
    F.Load_Languages();
    const auto Languages_Shown = [&F] {
        QStringList Out{F.trv->topLevelItem(0)->text(0)};
        for (int I = 0; I < F.trv->topLevelItem(0)->childCount(); ++I)
            Out << F.trv->topLevelItem(0)->child(I)->text(0);
        return Out.join(u'|');
    };
    EXPECT_EQ(Languages_Shown(), QStringLiteral("اللغات|الأينوية|العربية|الأراغونية|الفرنسية|الألمانية|Klingon"));

    F.Set_Language(QStringLiteral("French"));  // the options give the English name
    EXPECT_EQ(F.Selection.Name, QStringLiteral("French"));
    TModal_Answer_Scope Pick([&](QDialog *) {
        EXPECT_EQ(F.txt_Lang_Name->text(), QStringLiteral("الفرنسية"));
        F.txt_Find->setFocus();
        for (const QChar C : QStringLiteral("germ"))
            QTest::keyClick(F.windowHandle(), C.toLatin1());
        EXPECT_EQ(F.trv->currentItem()->text(0), QStringLiteral("الألمانية"));
        F.txt_Find->clear();
        for (const QChar C : QStringLiteral("الأرا"))  // on an Arabic keyboard
            QTest::sendKeyEvent(QTest::Click, F.windowHandle(), Qt::Key_unknown, QString(C), Qt::NoModifier);
        EXPECT_EQ(F.trv->currentItem()->text(0), QStringLiteral("الأراغونية"));
        EXPECT_EQ(F.txt_Lang_Name->text(), QStringLiteral("الأراغونية"));
        F.bt_Select->click();
    });
    ASSERT_EQ(F.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(F.Selection.Name, QStringLiteral("Aragonese"));
    EXPECT_EQ(F.Selection.Code2, QStringLiteral("arg"));

    Apply_Localization(QString());
    F.Localize();
    EXPECT_EQ(Languages_Shown(), QStringLiteral("languages|Ainu|Arabic|Aragonese|French|German|Klingon"));
    EXPECT_EQ(F.txt_Lang_Name->text(), QStringLiteral("Aragonese"));
}
