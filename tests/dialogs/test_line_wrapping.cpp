// The page width dialog through the Catalog menu's command: the width it takes, what its OK does to
// the stored lines of the open catalog, and that the rewrapped file holds the same messages.
#include "catalog/message_text.h"
#include "dialogs/frm_line_wrapping.h"
#include "dialogs/line_wrapping.h"
#include "mainwindow/menu_window.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using uDialogs::TModal_Answer_Scope;

namespace {

struct Line_Wrapping : Menu_Window {
    void SetUp() override
    {
        Menu_Window::SetUp();
        frm_Line_Wrapping = new Tfrm_Line_Wrapping();
        Forms.emplace_back(frm_Line_Wrapping);
        Clear_Globals.push_back([] { frm_Line_Wrapping = nullptr; });
        Form->show();
    }

    // msgcat's reading of a catalog's messages, one line per string, without the header entry.
    static QString Messages_Read_By_Msgcat(const QString &File)
    {
        QProcess P;
        P.start(QStringLiteral("msgcat"), {QStringLiteral("--no-wrap"), QStringLiteral("--sort-output"), File});
        P.waitForFinished();
        EXPECT_EQ(P.exitCode(), 0) << P.readAllStandardError().toStdString();
        // The header entry, which every save renews, is the first block.
        const QString Text = QString::fromUtf8(P.readAllStandardOutput());
        return Text.mid(Text.indexOf(QLatin1String("\n\n")));
    }

    // Runs the command with the width typed into the field and the choices clicked by Choose.
    void Run(const QString &Typed, const std::function<void(Tfrm_Line_Wrapping *)> &Choose, QString *Shown_After)
    {
        TModal_Answer_Scope Answer([&](QDialog *D) {
            auto *F = static_cast<Tfrm_Line_Wrapping *>(D);
            Choose(F);
            if (F->txt_Line_Width->isEnabled()) {
                QTest::mouseClick(F->txt_Line_Width, Qt::LeftButton);
                F->txt_Line_Width->selectAll();
                QTest::keyClicks(F->txt_Line_Width, Typed);
            }
            QTest::mouseClick(F->bt_Ok, Qt::LeftButton);
            if (Shown_After)
                *Shown_After = F->txt_Line_Width->text();
        });
        Form->mnu_Set_String_Wrapping->trigger();
    }

    static int Longest_Line(const QStringList &Lines)
    {
        int Longest = 0;
        for (const QString &L : Lines)
            Longest = qMax(Longest, int(L.size()));
        return Longest;
    }
};

void Click_Left(QAbstractButton *B)
{
    QTest::mouseClick(B, Qt::LeftButton, Qt::NoModifier, QPoint(8, B->height() / 2));
}

}  // namespace

TEST(Line_Width_Value, the_width_is_brought_into_40_to_320)
{
    const std::pair<const char *, qint64> Cases[] = {{"10", 40}, {"1000", 320}, {"abc", 40}, {"80", 80},
                                                     {"", 40},   {"320", 320},  {"12a", 40}};
    for (const auto &[Text, Width] : Cases)
        EXPECT_EQ(Line_Width_Value(QString::fromLatin1(Text)), Width) << Text;
}

TEST_F(Line_Wrapping, ok_rewraps_the_catalog_and_the_saved_file_holds_the_same_messages)
{
    const QString File = Load(QStringLiteral("message_dialogs/catalog.po"));
    const QString Before = Messages_Read_By_Msgcat(File);
    const qint64 Long = 4;  // the long message with a context
    const TPoMessage Source_Before = Po_List->Entry(Long).Msgid;

    // A width below the bounds becomes 40; the sources stay as they are (the box is ticked at start).
    QString Shown;
    Run(
        QStringLiteral("10"),
        [](Tfrm_Line_Wrapping *F) {
            EXPECT_TRUE(F->rb_Multi_Line->isChecked());
            EXPECT_TRUE(F->chk_Translation_Only->isChecked());
        },
        &Shown);
    EXPECT_EQ(Shown, QStringLiteral("40"));
    EXPECT_EQ(Po_List->Props.Line_Width, 40);
    EXPECT_GT(Po_List->Entry(Long).Msgstr.Lines.size(), 2);
    EXPECT_LE(Longest_Line(Po_List->Entry(Long).Msgstr.Lines), 42);
    EXPECT_EQ(Po_List->Entry(Long).Msgid.Value, Source_Before.Value);
    EXPECT_EQ(Po_List->Entry(Long).Msgid.Lines, Source_Before.Lines);
    EXPECT_TRUE(Po_List->Modified);
    ASSERT_TRUE(Save_Catalog());
    EXPECT_EQ(Messages_Read_By_Msgcat(File), Before);

    // Sources too, at 60.
    Run(
        QStringLiteral("60"), [](Tfrm_Line_Wrapping *F) { Click_Left(F->chk_Translation_Only); }, nullptr);
    EXPECT_GT(Po_List->Entry(Long).Msgid.Lines.size(), 1);
    EXPECT_LE(Longest_Line(Po_List->Entry(Long).Msgid.Lines), 62);
    ASSERT_TRUE(Save_Catalog());
    EXPECT_EQ(Messages_Read_By_Msgcat(File), Before);

    // One line per string: the width field is off and nothing is split.
    Run(
        QString(),
        [](Tfrm_Line_Wrapping *F) {
            Click_Left(F->rb_One_Line);
            EXPECT_FALSE(F->txt_Line_Width->isEnabled());
        },
        nullptr);
    EXPECT_EQ(Po_List->Props.Line_Width, 0);
    EXPECT_TRUE(Po_List->Entry(Long).Msgid.Lines.isEmpty());
    EXPECT_TRUE(Po_List->Entry(Long).Msgstr.Lines.isEmpty());
    ASSERT_TRUE(Save_Catalog());
    EXPECT_EQ(Messages_Read_By_Msgcat(File), Before);
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
}

TEST_F(Line_Wrapping, cancel_changes_nothing)
{
    Load(QStringLiteral("message_dialogs/catalog.po"));
    const TPoMessage Before = Po_List->Entry(4).Msgstr;
    TModal_Answer_Scope Answer(
        [](QDialog *D) { QTest::mouseClick(static_cast<Tfrm_Line_Wrapping *>(D)->bt_Cancel, Qt::LeftButton); });
    Form->mnu_Set_String_Wrapping->trigger();
    EXPECT_EQ(Po_List->Entry(4).Msgstr.Lines, Before.Lines);
    EXPECT_FALSE(Po_List->Modified);
}
