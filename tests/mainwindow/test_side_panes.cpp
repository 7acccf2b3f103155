// The side panes beside the editors, opened with More, in the main window as the program places it
// on a screen of 1280 x 800 pixels: every pane shows whole, in English and in Arabic, without
// scrolling; in Arabic the attributes pane reads right to left like the window.
#include "common/arabic_switch.h"
#include "common/test_support.h"
#include "controls/collapse_panel.h"
#include "controls/drawn_text_support.h"
#include "controls/zel_rich_edit.h"
#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "memory/translation_memory.h"
#include "program_run.h"

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {
struct Side_Panes : ::testing::TestWithParam<bool> {
    QTemporaryDir Dir;
    void SetUp() override
    {
        uLocal::Reset_Local();
        ASSERT_TRUE(TestSupport::Save_Fresh_Options());
    }
    void TearDown() override { uLocal::Reset_Local(); }
    QString Catalog() { return TestSupport::Copy_Gallery_Catalog(Dir.path(), QStringLiteral("panes.po")); }
};

using TestSupport::Switch_To_Arabic;

// The attributes pane's caption line ("Flags:") and where its first letter and its colon stand.
struct TCaption_Line {
    QString Text;
    qreal First_X = 0, Colon_X = 0, Right = 0;
};
TCaption_Line Caption_Line(TZelRichEdit *Pane)
{
    for (QTextBlock B = Pane->document()->begin(); B.isValid(); B = B.next())
        if (B.text().endsWith(u':') && B.layout() && B.layout()->lineCount() > 0) {
            const QTextLine L = B.layout()->lineAt(0);
            return {B.text(), L.cursorToX(0), L.cursorToX(int(B.text().size()) - 1),
                    B.layout()->position().x() + L.naturalTextRect().right()};
        }
    return {};
}

TEST_P(Side_Panes, as_placed_on_a_1280_by_800_screen_every_pane_shows_whole_without_scrolling)
{
    const bool Arabic = GetParam();
    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Catalog()}, Result, [&] {
        ASSERT_TRUE(Po_List);
        if (Arabic)
            Switch_To_Arabic();
        const QRect Place = Main_Window_Placement(QSize(1280, 800), 1280, Arabic);
        frm_main->setGeometry(Place);
        ASSERT_TRUE(QTest::qWaitFor([Place] { return frm_main->size() == Place.size(); }, 60000));
        if (!frm_main->scrl_Collaps->isVisible())
            QTest::mouseClick(frm_main->bt_Show_Collaps_Host, Qt::LeftButton);
        QScrollArea *Host = frm_main->scrl_Collaps;
        ASSERT_TRUE(QTest::qWaitFor([Host] { return Host->isVisible(); }, 60000));
        // The entry with a flag, so the attributes pane has a caption.
        Goto_Entry(2);
        QCoreApplication::processEvents();

        QWidget *View = Host->viewport();
        for (TCollapsePanel *Pane : {frm_main->clpCandidates, frm_main->clpReference, frm_main->clpAttribures,
                                     frm_main->clpAuto_Ccomments, frm_main->clpTranslator_Comments}) {
            const QRect Box(Pane->mapTo(View, QPoint(0, 0)), Pane->size());
            EXPECT_TRUE(View->rect().contains(Box))
                << Pane->objectName().toStdString() << " at " << Box.y() << ".." << Box.bottom() << ", "
                << Box.x() << ".." << Box.right() << " of a view " << View->width() << " x " << View->height();
        }
        EXPECT_FALSE(Host->verticalScrollBar()->isVisible());
        EXPECT_FALSE(Host->horizontalScrollBar()->isVisible());

        const TCaption_Line Caption = Caption_Line(frm_main->txtFlag);
        ASSERT_FALSE(Caption.Text.isEmpty()) << "the attributes pane shows no caption";
        if (Arabic) {
            EXPECT_GT(Caption.First_X, Caption.Colon_X) << "the colon of \"" << Caption.Text.toStdString()
                                                        << "\" stands at its right";
            EXPECT_GT(Caption.Right, frm_main->txtFlag->viewport()->width() - 12) << "the caption is not at the right";
        } else {
            EXPECT_LT(Caption.First_X, Caption.Colon_X);
        }
    }));
}

INSTANTIATE_TEST_SUITE_P(Languages, Side_Panes, ::testing::Values(false, true),
                         [](const auto &Info) { return Info.param ? "arabic" : "english"; });
}  // namespace

namespace {
// The main window as placed on a 1920 x 1080 screen at twice the size, in English or in Arabic.
struct Side_Panes_At_Twice_The_Size : Side_Panes {};
}  // namespace

// With no memory loaded the candidates pane offers to load one, on the one line its row has: the
// offer is drawn whole inside the label, or shortened with the whole text as its hint, never
// wrapped into lines the row cuts.
TEST_P(Side_Panes_At_Twice_The_Size, the_offer_to_load_a_memory_stays_on_its_one_line)
{
    const bool Arabic = GetParam();
    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Catalog()}, Result, [&] {
        ASSERT_TRUE(Po_List);
        ASSERT_FALSE(TM_Catalog);
        if (Arabic)
            Switch_To_Arabic();
        const QRect Place = Main_Window_Placement(QSize(960, 540), 1280, Arabic);
        frm_main->setGeometry(Place);
        ASSERT_TRUE(QTest::qWaitFor([Place] { return frm_main->size() == Place.size(); }, 60000));
        if (!frm_main->scrl_Collaps->isVisible())
            QTest::mouseClick(frm_main->bt_Show_Collaps_Host, Qt::LeftButton);
        QLabel *Offer = frm_main->lbl_Active_TM;
        ASSERT_TRUE(QTest::qWaitFor([Offer] { return Offer->isVisible(); }, 60000));
        QCoreApplication::processEvents();
        const QString Whole = Local_Text(QStringLiteral("None (Double click to load TM)"));
        ASSERT_EQ(Offer->text(), Whole);

        const QList<TestSupport::TPlaced_Run> Runs = TestSupport::Placed_Runs(Offer);
        ASSERT_FALSE(Runs.isEmpty());
        QString Drawn;
        for (const TestSupport::TPlaced_Run &Run : Runs) {
            Drawn += Run.Text;
            EXPECT_NEAR(Run.Box.center().y(), Runs.first().Box.center().y(), 1) << "\"" << Drawn.toStdString()
                                                                                 << "\" runs over two lines";
            EXPECT_GE(Run.Box.top(), -1) << "\"" << Run.Text.toStdString() << "\" is cut at the top";
            EXPECT_LE(Run.Box.bottom(), Offer->height() + 1)
                << "\"" << Run.Text.toStdString() << "\" is cut at the bottom of " << Offer->height() << " px";
            EXPECT_GE(Run.Box.left(), -1);
            EXPECT_LE(Run.Box.right(), Offer->width() + 1);
        }
        if (Drawn.trimmed() != Whole) {
            const QPoint Centre = Offer->rect().center();
            QHelpEvent Hover(QEvent::ToolTip, Centre, Offer->mapToGlobal(Centre));
            QApplication::sendEvent(Offer, &Hover);
            EXPECT_TRUE(QToolTip::isVisible()) << "\"" << Drawn.toStdString() << "\" has no hint";
            EXPECT_EQ(QToolTip::text(), Whole);
            QToolTip::hideText();
        }
    }));
}

INSTANTIATE_TEST_SUITE_P(Languages, Side_Panes_At_Twice_The_Size, ::testing::Values(false, true),
                         [](const auto &Info) { return Info.param ? "arabic" : "english"; });
