// Saving and exporting through the real main window: typed translations saved byte for byte,
// failed saves that keep the catalog modified and the file intact, Save As in its forms, the MO,
// CSV and text exports and the template export.
#include "edit_window.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "mainwindow/save_export.h"
#include "mainwindow/stand_in_forms.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

struct Save_Export : Edit_Window {
    QStringList Save_Dialogs; // suggested names the save dialogs were opened with
    QString Chosen;           // the name the next save dialog returns ("" = cancel)

    void SetUp() override
    {
        Edit_Window::SetUp();
        Set_Save_File_Hook([this](const QString &, const QString &Suggested, const QString &) {
            Save_Dialogs.append(Suggested);
            return Chosen;
        });
    }

    static QString Status(int Panel) { return frm_main->StatusBar1->Panel_Text(Panel); }

    // Replaces the translation editor's text by typing, as the user would.
    static void Type_Translation(const QString &Text)
    {
        TZelRichEdit *Editor = frm_main->txtMsgStr;
        Editor->setFocus();
        QTest::keyClick(Editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Editor, Qt::Key_Delete);
        QTest::keyClicks(Editor, Text);
    }

    static QString Msgunfmt(const QString &MoFile)
    {
        QProcess P;
        P.start(QStringLiteral("msgunfmt"), {MoFile});
        P.waitForFinished(20000);
        return QString::fromUtf8(P.readAllStandardOutput());
    }
};

} // namespace

TEST_F(Save_Export, a_typed_translation_is_saved_exactly_and_clears_the_fuzzy_mark)
{
    const QString Path = Load(QStringLiteral("mainwindow/edit/basic.po"));
    Select(2);
    ASSERT_TRUE(Po_List->Entry(2).Fuzzy);
    Type_Translation(QStringLiteral("Fermer"));
    EXPECT_FALSE(Po_List->Entry(2).Fuzzy);
    EXPECT_EQ(Status(2), QStringLiteral("Modified"));
    EXPECT_EQ(frm_main->lbl_Trig_Fuzzy->Caption(), QStringLiteral("Ready"));

    ASSERT_TRUE(Save_Catalog());
    EXPECT_EQ(Status(2), QStringLiteral("Saved"));
    EXPECT_FALSE(Po_List->Modified);
    const QByteArray Saved = TestSupport::Read_Bytes(Path);
    EXPECT_FALSE(Saved.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(Saved.endsWith('\n'));
    EXPECT_EQ(Masked(Saved), Masked(TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("mainwindow/edit/basic_saved.po")))));
}
