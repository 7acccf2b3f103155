// A catalog's text reads in its own direction in every grid that lists it, whatever the interface
// language: source texts, references and contexts left to right, translations as the catalog.
#include "common/test_support.h"
#include "dialogs/frm_find_replace.h"
#include "dialogs/frm_find_translate.h"
#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/ui/msg_box.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/grid_fill.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_state.h"
#include "memory/ui/frm_mt.h"
#include "memory/ui/frm_tm_manager.h"
#include "program_run.h"
#include "workspace/window_instances.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {
using zelGrid::TZelGrid;

// The direction a cell's text is drawn in.
Qt::LayoutDirection Reads(const TZelGrid *G, int ACol, int ARow)
{
    const Qt::LayoutDirection Own = G->Cell_Direction ? G->Cell_Direction(ACol, ARow) : Qt::LayoutDirectionAuto;
    return Own == Qt::LayoutDirectionAuto ? G->layoutDirection() : Own;
}

enum TText { Source, Translation, Path };

// A column of catalog text in a window; Open shows the window (with its results) and gives its grid.
struct TColumn {
    const char *Name;
    std::function<TZelGrid *()> Open;
    TText Text;
    // The column: the one whose title is the localized Title (the main grid's columns come from the
    // options), or else the column numbered Col.
    const char *Title;
    int Col = -1;
};

int Column_Titled(const TZelGrid *G, const QString &Title)
{
    for (int c = 0; c < G->ColCount(); ++c)
        if (G->Cells(c, 0) == Title)
            return c;
    return -1;
}

// Find All in a find dialog for Text, as the user types it and clicks.
template <typename Dialog> TZelGrid *Find_All(Dialog *&D, QAction *Command, const QString &Text)
{
    Command->trigger();
    EXPECT_TRUE(D && D->isVisible());
    D->txt_Find->setText(Text);
    QTest::mouseClick(D->bt_FindAll, Qt::LeftButton);
    EXPECT_GE(D->g->RowCount(), 2);
    return D->g;
}

const TColumn Columns[] = {
    {"main grid, source", [] { return frm_main->g; }, Source, "Message text"},
    {"main grid, translation", [] { return frm_main->g; }, Translation, "Translated text"},
    {"main grid, reference", [] { return frm_main->g; }, Path, "Reference"},
    {"main grid, context", [] { return frm_main->g; }, Source, "Msg Context"},
    {"replace, the hits", [] { return Find_All(frm_FindAndReplace, frm_main->mnu_Find_And_Replace, "."); },
     Translation, nullptr, 2},
    {"find and translate, source",
     [] { return Find_All(frm_FindAndTranslate, frm_main->mnu_Find_And_Translate, "valid"); }, Source,
     nullptr, 2},
    {"find and translate, translation",
     [] { return Find_All(frm_FindAndTranslate, frm_main->mnu_Find_And_Translate, "valid"); }, Translation,
     nullptr, 3},
    {"suggestions, source",
     [] {
         frm_main->mnu_Translation_Suggest->trigger();
         return frm_MT->g;
     },
     Source, nullptr, 2},
    {"suggestions, translation",
     [] {
         frm_main->mnu_Translation_Suggest->trigger();
         return frm_MT->g;
     },
     Translation, nullptr, 3},
    {"memory manager, source",
     [] {
         frm_main->mnu_TM_Manager_Show->trigger();
         return frm_TM_Manager->g;
     },
     Source, nullptr, 2},
};

struct Catalog_Text_Direction : ::testing::TestWithParam<bool> {
    QTemporaryDir Dir;
    std::unique_ptr<uMsgBox::TMsg_Box_Answer_Scope> Boxes;
    // The memory manager asks for a memory to open: none is chosen.
    uCommon::TOpen_File_Hook_Scope No_Files{[](const QString &, const QString &, const QString &) { return QString(); }};

    void SetUp() override
    {
        uLocal::Reset_Local();
        Boxes = std::make_unique<uMsgBox::TMsg_Box_Answer_Scope>(
            [](const uMsgBox::TMsg_Request &) { return uMsgBox::IDCANCEL; });
        QDir().mkpath(Foundation::Get_App_Path() + QStringLiteral("user"));
        // The language list the program ships: it knows which languages are written right to left.
        ASSERT_TRUE(TestSupport::Write_Bytes(
            Foundation::Get_App_Path() + QStringLiteral("list/iso_langs.sml"),
            TestSupport::Read_Bytes(QStringLiteral(TARNELO_TEST_DATA "/../../list/iso_langs.sml"))));
        Lang_List.Load();
        Options = TOptions();
        Set_Default_Options(Options);
        Options.FileName = uOptions::Options_File_Name();
        Options.Show_Intro = false;
        Options.Grid.Reference = true;
        Options.Grid.Context = true;
    }
    void TearDown() override
    {
        Boxes.reset();
        uLocal::Reset_Local();
    }
    // A Spanish catalog for the Arabic interface, an Arabic one for the English interface.
    QString Catalog_Against_The_Interface(bool Arabic_Interface)
    {
        const QString Name = Arabic_Interface ? QStringLiteral("es.po") : QStringLiteral("ar.po");
        const QString Po = Dir.filePath(Name);
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("mainwindow/live_language/") + Name), Po));
        QFile::setPermissions(Po, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (Arabic_Interface)
            Options.Language_File = Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local");
        return Po;
    }
};
}

// A left-to-right catalog in the Arabic interface, and a right-to-left one in the English interface.
TEST_P(Catalog_Text_Direction, every_grid_shows_catalog_text_in_its_own_direction)
{
    const bool Arabic_Interface = GetParam();
    const QString Po = Catalog_Against_The_Interface(Arabic_Interface);
    ASSERT_TRUE(Save_Options(Options));

    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        ASSERT_EQ(Localization.Is_Rtl, Arabic_Interface);
        ASSERT_TRUE(Po_List);
        ASSERT_EQ(Po_List->Props.Rtl, !Arabic_Interface) << "the catalog's direction was not found";
        const Qt::LayoutDirection Catalog = Arabic_Interface ? Qt::LeftToRight : Qt::RightToLeft;
        for (const TColumn &C : Columns) {
            SCOPED_TRACE(C.Name);
            const TZelGrid *G = C.Open();
            if (!G) {
                ADD_FAILURE() << "the window did not open";
                continue;
            }
            EXPECT_EQ(G->layoutDirection(), Arabic_Interface ? Qt::RightToLeft : Qt::LeftToRight);
            const int Col = C.Title ? Column_Titled(G, Local_Text(QString::fromLatin1(C.Title))) : C.Col;
            EXPECT_GE(Col, 1) << "no column titled " << C.Title;
            EXPECT_EQ(Reads(G, Col, 1), C.Text == Translation ? Catalog : Qt::LeftToRight);
        }
        // Left open, they would keep the program running after the main window.
        for (QWidget *W : {static_cast<QWidget *>(frm_FindAndReplace), static_cast<QWidget *>(frm_FindAndTranslate),
                           static_cast<QWidget *>(frm_MT), static_cast<QWidget *>(frm_TM_Manager)})
            if (W)
                W->close();
    }));
}

// A column of catalog text at a grid's end stands whole in the grid's view: in the Arabic interface
// the view's end is its left edge, where a wider column would hide the start of a Spanish text.
TEST_P(Catalog_Text_Direction, the_last_column_ends_where_the_view_ends)
{
    const bool Arabic_Interface = GetParam();
    const QString Po = Catalog_Against_The_Interface(Arabic_Interface);
    // The translation is the main grid's last column.
    Options.Grid.Reference = false;
    Options.Grid.Context = false;
    ASSERT_TRUE(Save_Options(Options));

    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        ASSERT_TRUE(Po_List);
        const auto Expect_In_View = [](const TZelGrid *G, int Col) {
            QCoreApplication::processEvents();
            QHeaderView *H = G->horizontalHeader();
            const int Section = Col - G->FixedCols();
            EXPECT_GE(H->sectionViewportPosition(Section), 0);
            EXPECT_LE(H->sectionViewportPosition(Section) + H->sectionSize(Section), G->viewport()->width());
            EXPECT_EQ(G->horizontalScrollBar()->value(), 0);
        };
        for (const int Width : {1000, 1280, 1600}) {
            SCOPED_TRACE(Width);
            frm_main->resize(Width, 800);
            ASSERT_TRUE(QTest::qWaitFor([Width] { return frm_main->width() == Width; }, 60000));
            // The side panes open and close again.
            for (int Click = 0; Click < 2; ++Click) {
                const int Was = frm_main->g->width();
                frm_main->bt_Show_Collaps_Host->click();
                ASSERT_TRUE(QTest::qWaitFor([Was] { return frm_main->g->width() != Was; }, 60000));
                const int Col = Grid_Col_Translation();
                ASSERT_EQ(Col, frm_main->g->ColCount() - 1);
                Expect_In_View(frm_main->g, Col);
            }
        }
        TZelGrid *Hits = Find_All(frm_FindAndReplace, frm_main->mnu_Find_And_Replace, ".");
        for (const int Width : {400, 700}) {
            frm_FindAndReplace->resize(Width, frm_FindAndReplace->height());
            Expect_In_View(Hits, 2);
        }
        frm_FindAndReplace->close();
    }));
}

INSTANTIATE_TEST_SUITE_P(Interfaces, Catalog_Text_Direction, ::testing::Values(true, false),
                         [](const auto &Info) { return Info.param ? "arabic_interface" : "english_interface"; });
