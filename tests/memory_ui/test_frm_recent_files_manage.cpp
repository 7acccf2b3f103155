// The recent-files manager driven through the main window's command and keys sent to its window:
// moves, removals and the sorted view with their undo steps, missing files, opening a file, and the
// result written and read back into the main window's recent menu.
#include "memory_window.h"

#include "controls/drawn_text_support.h"

#include "catalog/recent_files.h"
#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "mainwindow/main_menu.h"
#include "memory/recent_files_edit.h"

#include <QDir>

#include <optional>

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {
struct Recent_Window : Memory_Window {
    QStringList Names;  // A B C D E; D has no file
    void SetUp() override
    {
        Memory_Window::SetUp();
        for (const char *N : {"A", "B", "C", "D", "E"}) {
            const QString Path = Dir.filePath(QStringLiteral("po/%1.po").arg(QLatin1String(N)));
            if (QLatin1String(N) != QLatin1String("D")) {
                EXPECT_TRUE(TestSupport::Write_Bytes(Path, "msgid \"\"\nmsgstr \"\"\n\nmsgid \"x\"\nmsgstr \"y\"\n"));
            }
            Names << Path;
        }
        Recent_Files = Names;
        Form->mnu_Manage_Recent->trigger();
        ASSERT_TRUE(W()->isVisible());
    }
    void TearDown() override
    {
        Recent_Files.clear();
        Memory_Window::TearDown();
    }
    static Tfrm_Recent_Files_Manage *W() { return frm_Recent_Files_Manage; }
    // The lists as letters.
    QString Letters(const QStringList &Lines) const
    {
        QString Out;
        for (const QString &L : Lines)
            Out += QChar(char16_t(u'A' + Names.indexOf(L)));
        return Out;
    }
    QString Shown() const
    {
        QStringList Lines;
        for (int i = 0; i < W()->lst->count(); ++i)
            Lines << W()->Line_At(i);
        return Letters(Lines);
    }
    static void Key(int K, Qt::KeyboardModifiers M = Qt::NoModifier)
    {
        QTest::keyClick(W()->windowHandle(), Qt::Key(K), M);
    }
};
}  // namespace

TEST_F(Recent_Window, keys_move_and_undo_in_the_list_and_the_recent_files_alike)
{
    EXPECT_EQ(Shown(), "ABCDE");
    EXPECT_EQ(W()->lst->currentRow(), 0);
    EXPECT_TRUE(W()->mnu_Remove_Invalid->isEnabled()) << "D is missing";

    W()->lst->setCurrentRow(2);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Letters(Recent_Files), "ABDCE");
    EXPECT_EQ(Shown(), "ABDCE");
    EXPECT_EQ(W()->lst->currentRow(), 3);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Letters(Recent_Files), "CABDE");
    EXPECT_EQ(W()->lst->currentRow(), 3);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Letters(Recent_Files), "ABCDE");
    EXPECT_EQ(Shown(), "ABCDE");

    // Shift+Delete removes the selected file; undo brings it back where it was.
    W()->lst->setCurrentRow(1);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Letters(Recent_Files), "ACDE");
    EXPECT_EQ(W()->lst->currentRow(), 1);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Letters(Recent_Files), "ABCDE");
    EXPECT_EQ(W()->lst->currentRow(), 1);
}

TEST_F(Recent_Window, a_sorted_view_refuses_moves_and_undo_switches_it_back)
{
    Recent_Files = {Names[4], Names[0], Names[2]};
    W()->Fill_List();
    W()->chk_Sort->click();
    EXPECT_EQ(Shown(), "ACE");
    W()->lst->setCurrentRow(0);
    Key(Qt::Key_Down, Qt::ControlModifier);
    QTest::mouseClick(W()->bt_Move_Bottom, Qt::LeftButton);
    EXPECT_EQ(Letters(Recent_Files), "EAC");
    // Removing in the sorted view removes that file, not the one at the same place of the list.
    W()->lst->setCurrentRow(0);
    W()->mnu_Remove_Item->trigger();
    EXPECT_EQ(Letters(Recent_Files), "EC");
    W()->mnu_Undo->trigger();
    EXPECT_EQ(Letters(Recent_Files), "EAC");
    W()->mnu_Undo->trigger();
    EXPECT_FALSE(W()->chk_Sort->isChecked());
    EXPECT_EQ(Shown(), "EAC");
}

TEST_F(Recent_Window, missing_files_and_remove_all_are_undone_step_by_step)
{
    W()->mnu_Remove_Invalid->trigger();
    EXPECT_EQ(Letters(Recent_Files), "ABCE");
    EXPECT_FALSE(W()->mnu_Remove_Invalid->isEnabled());
    Answer = uMsgBox::IDNO;
    W()->mnu_Remove_All->trigger();
    EXPECT_EQ(Letters(Recent_Files), "ABCE");
    Answer = uMsgBox::IDYES;
    W()->mnu_Remove_All->trigger();
    EXPECT_TRUE(Recent_Files.isEmpty());
    EXPECT_EQ(W()->lst->count(), 0);
    W()->mnu_Undo->trigger();
    EXPECT_EQ(Letters(Recent_Files), "ABCE");
    W()->mnu_Undo->trigger();
    EXPECT_EQ(Letters(Recent_Files), "ABCDE");
    EXPECT_TRUE(W()->mnu_Remove_Invalid->isEnabled());
}

TEST_F(Recent_Window, the_result_is_written_and_read_back_by_the_main_windows_recent_menu)
{
    W()->lst->setCurrentRow(4);
    Key(Qt::Key_Home, Qt::ControlModifier);
    W()->lst->setCurrentRow(1);
    W()->mnu_Remove_Item->trigger();
    ASSERT_EQ(Letters(Recent_Files), "EBCD");
    QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
    const QStringList Errors = Close_Recent_Lists();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(' ').toStdString();
    EXPECT_TRUE(Recent_Files.isEmpty());
    Load_Recent_Lists();
    EXPECT_EQ(Letters(Recent_Files), "EBCD");

    Rebuild_Recent_Menu();
    QStringList Items;
    for (QAction *A : Form->mnu_File->actions())
        if (A->property("Hint").toString() == QLatin1String("|"))
            Items << A->text() + (A->isEnabled() ? "" : " (missing)");
    EXPECT_EQ(Items, QStringList({Names[4], Names[1], Names[2], Names[3] + " (missing)"}));
}

TEST_F(Recent_Window, open_loads_the_selected_file_and_a_missing_one_cannot_be_opened)
{
    W()->lst->setCurrentRow(3);
    EXPECT_FALSE(W()->bt_Open->isEnabled());
    W()->Open_Selected();
    EXPECT_FALSE(Po_List);
    W()->lst->setCurrentRow(2);
    EXPECT_TRUE(W()->bt_Open->isEnabled());
    W()->lst->setFocus();
    Key(Qt::Key_Return);
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(Po_List->FileName, Names[2]);
    EXPECT_TRUE(W()->isVisible()) << "the window stays open";
}

// The four move buttons show four different glyphs, so top and up (bottom and down) are told apart.
TEST_F(Recent_Window, each_move_button_shows_its_own_glyph)
{
    const QList<QToolButton *> Buttons = {W()->bt_Move_Top, W()->bt_Move_Up, W()->bt_Move_Down, W()->bt_Move_Bottom};
    QList<QImage> Glyphs;
    for (QToolButton *B : Buttons) {
        ASSERT_FALSE(B->icon().isNull()) << B->objectName().toStdString();
        Glyphs << B->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    for (qsizetype i = 0; i < Glyphs.size(); ++i)
        for (qsizetype j = i + 1; j < Glyphs.size(); ++j)
            EXPECT_NE(Glyphs[i], Glyphs[j]) << Buttons[i]->objectName().toStdString() << " and "
                                            << Buttons[j]->objectName().toStdString() << " look alike";
}

// An entry reads as one path: its name follows its folder's last "/" with no blank between them.
TEST_F(Recent_Window, an_entry_shows_its_name_right_after_its_folder)
{
    const QList<TestSupport::TPlaced_Run> Runs = TestSupport::Placed_Runs(W()->lst->viewport());
    int Checked = 0;
    for (int Row = 0; Row < W()->lst->count(); ++Row) {
        const QString Name = TRecent_Files_Edit::File_Of(W()->Line_At(Row));
        const qsizetype Slash = Name.lastIndexOf(u'/');
        const QString Folder = Name.left(Slash + 1), File = Name.mid(Slash + 1);
        const QRect Item = W()->lst->visualItemRect(W()->lst->item(Row));
        std::optional<QRectF> Folder_Box, File_Box;
        for (const TestSupport::TPlaced_Run &Run : Runs) {
            if (!Item.contains(Run.Box.center().toPoint()))
                continue;
            if (Run.Text == Folder)
                Folder_Box = Run.Box;
            else if (Run.Text == File && (!File_Box || Run.Box.left() < File_Box->left()))
                File_Box = Run.Box;  // the name itself, left of its shadow
        }
        ASSERT_TRUE(Folder_Box && File_Box) << Name.toStdString();
        // Within the rounding of whole pixels; a blank would be some pixels wide.
        EXPECT_NEAR(File_Box->left(), Folder_Box->right(), 1.0) << Name.toStdString();
        ++Checked;
    }
    EXPECT_EQ(Checked, 5);
}

namespace {
// The first and last columns of a row that hold ink darker than its background.
QPair<int, int> Ink_Span(const QImage &Image, const QRect &Row)
{
    int Left = -1, Right = -1;
    for (int X = Row.left(); X <= Row.right(); ++X)
        for (int Y = Row.top() + 1; Y < Row.bottom(); ++Y)
            if (qGray(Image.pixel(X, Y)) < 160) {
                if (Left < 0)
                    Left = X;
                Right = X;
                break;
            }
    return {Left, Right};
}
}  // namespace

// In Arabic, Qt's own Arabic texts turn the whole program right to left; the list still reads left to
// right, each entry its folder from the left edge and then its name beside it, never on top of it.
TEST_F(Recent_Window, in_arabic_an_entry_shows_its_folder_then_its_name_beside_it)
{
    const QString Arabic = TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local");
    ASSERT_TRUE(
        TestSupport::Write_Bytes(Arabic, u_Localize::Built_In_Local_File(QStringLiteral("tarnelo.arabic.local"))));
    struct TEnglish_Again {
        ~TEnglish_Again() { Apply_Localization(QString()); }
    } English_Again;
    ASSERT_TRUE(Lang_List.Load_From_File(TestSupport::Data_Path(QStringLiteral("../../list/iso_langs.sml"))));
    ASSERT_TRUE(Apply_Localization(Arabic));
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft) << "Qt's Arabic texts are not installed";
    W()->close();
    Form->mnu_Manage_Recent->trigger();
    ASSERT_TRUE(W()->isVisible());
    ASSERT_TRUE(W()->isRightToLeft());
    const QImage Image = W()->lst->viewport()->grab().toImage();
    const QFontMetrics M(W()->lst->font());
    // Row 0 is selected and framed; the others show their text alone.
    for (int Row = 1; Row < W()->lst->count(); ++Row) {
        const QString Name = TRecent_Files_Edit::File_Of(W()->Line_At(Row));
        const qsizetype Slash = Name.lastIndexOf(u'/');
        const int Folder = M.horizontalAdvance(Name.left(Slash + 1)), File = M.horizontalAdvance(Name.mid(Slash + 1));
        const QRect R = W()->lst->visualItemRect(W()->lst->item(Row));
        ASSERT_GT(R.width(), Folder + File + 10);
        const auto [Left, Right] = Ink_Span(Image, R);
        EXPECT_LE(Left, R.left() + 6) << Row;
        EXPECT_GE(Right - Left, Folder + File - 4) << Row << ": the name is drawn over the folder";
    }
}
