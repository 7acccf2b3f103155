// The developer's localization test form: sample lookups through Local_Use.txt, source lines from a
// form description, and translation units from a source file.
#include "common/test_support.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/app_local.h"
#include "mainwindow/frm_local_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

// gtest looks for a PrintTo overload matching the argument's type, so failed QString comparisons
// print the text in quotes.
inline void PrintTo(const QString &S, std::ostream *Out) { *Out << '"' << S.toStdString() << '"'; }

namespace {
// Open_Answer is optional so that a test installs an open-file answer only when it needs one.
// emplace replaces any answer installed earlier.
struct Local_Test : ::testing::Test {
    QTemporaryDir Dir;
    Tfrm_Local_Test Form;
    std::optional<uCommon::TOpen_File_Hook_Scope> Open_Answer;

    void TearDown() override
    {
        // Local_Use.txt is copied into the application folder shared by all tests. It is removed
        // here so a later test, such as the one without the file, finds none.
        QFile::remove(TestSupport::App_Folder() + QStringLiteral("Local_Use.txt"));
        uLocal::Reset_Local();
    }
    // The fixture copied to the temporary folder; the open-file dialog will choose it.
    QString Choose(const QString &Fixture)
    {
        // The copy keeps the fixture's file name, so output saved beside the chosen file is named
        // after it.
        const QString Path = Dir.filePath(QFileInfo(Fixture).fileName());
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(Fixture), Path));
        // Path is captured by value because the hook outlives this call.
        Open_Answer.emplace([Path](const QString &, const QString &, const QString &) { return Path; });
        return Path;
    }
};

TEST_F(Local_Test, TestCallsListTranslatorsAndEverySampleLookup)
{
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/local/Local_Use.txt")),
                            TestSupport::App_Folder() + QStringLiteral("Local_Use.txt")));
    Form.Button1Click();
    const QStringList Lines = Form.txt->toPlainText().split(u'\n');
    // With the file present, the output is expected to be 20 lines. The first three lines are the
    // translator list.
    ASSERT_EQ(Lines.size(), 20) << Form.txt->toPlainText().toStdString();
    const QStringList Head = Lines.mid(0, 3);
    EXPECT_EQ(Head, QStringList({"First Translator", "     first@example.com", "Second Translator"}));
    // Pairs of an output line and its expected text. Lines not listed here are not checked.
    const std::pair<int, QString> Expected[] = {
        {5, "Refresh a catalog"},    // a unit of the file
        {6, "File"},                 // no unit: the source
        {7, "Hello dear Zaid"},      // translated, then formatted
        {8, "Hello dear Zaid"},      // the same through Local_Text_Fmt
        {9, "Hi to Zaid and Amal"},  // no unit, two arguments
        {10, "32 out of 44"},
        {11, "Spouse"},
        {13, "a horse"},  // plural lookups for 0, 1, 3 and 4
        {14, "a horse"},
        {15, "horses"},
        {16, "horses"},
        {17, "I own 5 horses"},
        {18, "I have a palm fruit"},  // the context picks the unit
        {19, "I have an appointment"},
    };
    for (const auto &[Line, Text] : Expected)
        EXPECT_EQ(Lines.at(Line), Text) << "line " << Line;
    // After writing, the cursor is expected back at the start of the text.
    EXPECT_EQ(Form.txt->textCursor().position(), 0);
    // The target language is expected to be read from the copied Local_Use.txt.
    EXPECT_EQ(Localization.Target_Language.Target_Lang, QStringLiteral("Testish"));
}

TEST_F(Local_Test, TestCallsWithoutTheFileUseTheBuiltInEnglish)
{
    Form.Button1Click();
    const QStringList Lines = Form.txt->toPlainText().split(u'\n');
    // With no file in the application folder, the built-in English is used, and the output has
    // three fewer lines than with the file.
    ASSERT_EQ(Lines.size(), 17);
    EXPECT_EQ(Lines.at(2), QStringLiteral("Update a catalog file"));
    EXPECT_EQ(Lines.at(4), QStringLiteral("Dear Zaid"));
    EXPECT_EQ(Lines.at(7), QStringLiteral("32 of 44"));
}

TEST_F(Local_Test, FormDescriptionBecomesSourceLinesSavedBesideIt)
{
    const QString Path = Choose(QStringLiteral("mainwindow/local/form.fdm"));
    Form.Button2Click();
    // Lines end in CRLF. A value split over two lines becomes a second line starting with + that
    // continues the same property.
    const QString Expected = QStringLiteral("  frm_Sample.Caption := _('Sample form');\r\n"
                                            "  bt_Ok.Caption := _('&Ok');\r\n"
                                            "  bt_Ok.hint := _('A long hint that goes ');\r\n"
                                            " +  _('on over two lines');\r\n"
                                            "  Memo1.Text := _('First line');\r\n"
                                            " +  _('Second line');\r\n"
                                            "  clp.TITLE := _('Attributes');\r\n"
                                            "  frm_Sample.Text := _('After the children');\r\n");
    // The editor shows the same text without the carriage returns.
    EXPECT_EQ(Form.txt->toPlainText(), QString(Expected).remove(u'\r'));
    // The source lines are saved next to the chosen file, under its name with _Pas.local appended.
    EXPECT_EQ(QString::fromUtf8(TestSupport::Read_Bytes(Path + QStringLiteral("_Pas.local"))), Expected);
}

TEST_F(Local_Test, SourceFileBecomesEmptyTranslationUnits)
{
    Choose(QStringLiteral("mainwindow/local/source.pas"));
    Form.Button3Click();
    // Each source string becomes a unit with an empty target. A string with surrounding spaces is
    // kept in quotes.
    EXPECT_EQ(Form.txt->toPlainText(),
              QStringLiteral("      unit\n        source = Open a catalog\n        target = \n"
                             "      unit\n        source = Don't save\n        target = \n"
                             "      unit\n        source = \" padded \"\n        target = \n"));
}

TEST_F(Local_Test, CancelledChoiceChangesNothing)
{
    Form.txt->setPlainText(QStringLiteral("kept"));
    // An empty path stands for a cancelled dialog. Neither button may touch the text already
    // shown.
    Open_Answer.emplace([](const QString &, const QString &, const QString &) { return QString(); });
    Form.Button2Click();
    Form.Button3Click();
    EXPECT_EQ(Form.txt->toPlainText(), QStringLiteral("kept"));
}

TEST_F(Local_Test, ShowingInitializesTheApplicationFirst)
{
    // The flag is cleared so that only showing the form can set it again. The English local file
    // is then expected on disk.
    App_Initialized = false;
    Form.show();
    EXPECT_TRUE(App_Initialized);
    EXPECT_TRUE(QFile::exists(TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.english.local")));
    Form.hide();
}
}
