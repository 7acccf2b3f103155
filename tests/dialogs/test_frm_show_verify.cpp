// The verification report opened by the Catalog menu's command on a catalog with a msgfmt error and
// a warning of the program's own checks: what it lists, where its double-clicks and locate commands
// lead, and what a fix followed by the validate button leaves.
#include "common/test_support.h"
#include "controls/zel_grid.h"
#include "dialogs/frm_property.h"
#include "dialogs/frm_show_verify.h"
#include "dialogs/modal_seam.h"
#include "dialogs/verify_report.h"
#include "foundation/local_text.h"
#include "workspace/catalog_events.h"
#include "mainwindow/menu_window.h"
#include "mainwindow/status_bar.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QWheelEvent>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

namespace {

struct Show_Verify : Menu_Window {
    void SetUp() override
    {
        Menu_Window::SetUp();
        frmShow_Verify = new TfrmShow_Verify();
        Forms.emplace_back(frmShow_Verify);
        Clear_Globals.push_back([] { frmShow_Verify = nullptr; });
        Options.Text_Formatting_Check = true;
        Options.Punctuations_Check = true;
        Load(QStringLiteral("verify_report/report.po"));
        // Entries: 1 Open, 2 "Hello %s" (format error), 3 "Save the file." (no full stop), 4 Quit.
        Select(1);
        Form->mnu_Compile->trigger();
    }

    static TfrmShow_Verify *W() { return frmShow_Verify; }

    static QList<QStringList> Rows()
    {
        QList<QStringList> R;
        for (int Row = 1; Row < W()->gErrors->RowCount(); ++Row)
            R.append({W()->gErrors->Cells(1, Row), W()->gErrors->Cells(2, Row)});
        return R;
    }

    // Enter on a row the keyboard made current, through the shown window.
    static void Enter_On_Row(int Row)
    {
        W()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
        W()->gErrors->setFocus();
        W()->gErrors->SetRow(Row);
        QTest::keyClick(W()->windowHandle(), Qt::Key_Return);
    }

    static void Double_Click_Row(int Row)
    {
        TZelGrid *G = W()->gErrors;
        const QPoint P = G->CellRect(3, Row).center() - G->viewport()->geometry().topLeft();
        QTest::mouseDClick(G->viewport(), Qt::LeftButton, Qt::NoModifier, P);
    }

    // The first line of the memo that contains Text; -1 when none.
    static int Line_With(QPlainTextEdit *Memo, const QString &Text)
    {
        for (QTextBlock B = Memo->document()->begin(); B.isValid(); B = B.next())
            if (B.text().contains(Text))
                return B.blockNumber();
        return -1;
    }

    static QPoint Line_Point(QPlainTextEdit *Memo, int Line)
    {
        QTextCursor C(Memo->document()->findBlockByNumber(Line));
        return Memo->cursorRect(C).center() + QPoint(4, 0);
    }

    static void Double_Click_Line(QPlainTextEdit *Memo, int Line)
    {
        QTest::mouseDClick(Memo->viewport(), Qt::LeftButton, Qt::NoModifier, Line_Point(Memo, Line));
    }
};

}  // namespace

TEST_F(Show_Verify, lists_the_msgfmt_error_and_the_own_warning_and_double_clicks_and_enter_lead_to_their_entries)
{
    ASSERT_TRUE(W()->isVisible());
    EXPECT_EQ(W()->pg_Output->currentWidget(), W()->tab_Loaded) << "the menu command shows the loaded catalog's output";
    EXPECT_EQ(Rows(), (QList<QStringList>{{"1", "2"}, {"", ""}, {"1", "3"}}));
    EXPECT_TRUE(W()->gErrors->Cells(3, 1).contains(QLatin1String("format specifications")));
    EXPECT_FALSE(W()->gErrors->Cells(3, 3).isEmpty());
    const int Saved_Line = Line_With(W()->txt_v1, QStringLiteral("catalog.po:18:"));
    ASSERT_GE(Saved_Line, 0) << W()->txt_v1->toPlainText().toStdString();
    const int Loaded_Line = Line_With(W()->txt_v2, QStringLiteral("format specifications"));
    ASSERT_GE(Loaded_Line, 0);
    const int Summary_Line = Line_With(W()->txt_v2, QStringLiteral("fatal error"));
    ASSERT_GE(Summary_Line, 0);

    struct Case {
        const char *Name;
        std::function<void()> Click;
        qint64 Expected;
    };
    const Case Cases[] = {
        {"the warning's row", [] { Double_Click_Row(3); }, 3},
        {"the error's row", [] { Double_Click_Row(1); }, 2},
        {"the empty row between the lists", [] { Double_Click_Row(2); }, 4},
        {"Enter on the warning's row", [] { Enter_On_Row(3); }, 3},
        {"Enter on the error's row", [] { Enter_On_Row(1); }, 2},
        {"the saved file's error line, through its line number", [&] { Double_Click_Line(W()->txt_v1, Saved_Line); },
         2},
        {"the loaded catalog's error line, through its entry", [&] { Double_Click_Line(W()->txt_v2, Loaded_Line); }, 2},
        {"msgfmt's summary line names no entry", [&] { Double_Click_Line(W()->txt_v2, Summary_Line); }, 4},
        {"a click below the last line",
         [] {
             QTest::mouseDClick(W()->txt_v2->viewport(), Qt::LeftButton, Qt::NoModifier,
                                QPoint(5, W()->txt_v2->viewport()->height() - 3));
         },
         4},
    };
    for (const Case &C : Cases) {
        Select(4);
        C.Click();
        EXPECT_EQ(Current_Index, C.Expected) << C.Name;
    }
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
}

TEST_F(Show_Verify, a_fix_and_the_validate_button_drop_the_error_from_the_report)
{
    Select(2);
    Set_Translation(2, -1, QStringLiteral("Bonjour %s"));
    Po_List->Set_Modified(true);
    QTest::mouseClick(W()->bt_Validate, Qt::LeftButton);
    EXPECT_EQ(Rows(), (QList<QStringList>{{"1", "3"}})) << "only the own warning is left, in the first row";
    EXPECT_LT(Line_With(W()->txt_v2, QStringLiteral("format specifications")), 0);
    EXPECT_GE(Line_With(W()->txt_v1, QStringLiteral("catalog.po:18:")), 0) << "the file on disk still has the error";

    ASSERT_TRUE(Save_Catalog());
    QTest::mouseClick(W()->bt_Validate, Qt::LeftButton);
    EXPECT_LT(Line_With(W()->txt_v1, QStringLiteral("format specifications")), 0);
    EXPECT_EQ(W()->pg_Output->currentWidget(), W()->tab_Loaded);
}

TEST_F(Show_Verify, locate_in_the_external_editor_passes_the_saved_files_line)
{
    Options.Editor.Path = QStringLiteral("/bin/true");
    Options.Editor.Parameters = QStringLiteral("%file -n%line");
    const int Line = Line_With(W()->txt_v1, QStringLiteral("catalog.po:18:"));
    ASSERT_GE(Line, 0);
    // The right-click puts the caret on the clicked line before the menu's command reads it.
    QTest::mouseClick(W()->txt_v1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    emit W()->txt_v1->customContextMenuRequested(Line_Point(W()->txt_v1, Line));
    ASSERT_TRUE(W()->pop_Source_Locate->isVisible());
    W()->pop_Source_Locate->hide();
    W()->mnu_Locate_in_Editor->trigger();
    ASSERT_EQ(Launched.size(), 1);
    EXPECT_EQ(Launched[0].Arguments, (QStringList{Po_List->FileName, QStringLiteral("-n18")}));

    W()->mnu_LocateIn_Grid->trigger();
    EXPECT_EQ(Current_Index, 2);

    Po_List->FileName.clear();
    W()->mnu_Locate_in_Editor->trigger();
    EXPECT_EQ(Launched.size(), 1);
    EXPECT_EQ(Asked, QStringList{QStringLiteral("File note saved.")});
}

TEST_F(Show_Verify, another_catalog_empties_the_report_and_its_old_lines_lead_nowhere)
{
    const int Loaded_Line = Line_With(W()->txt_v2, QStringLiteral("format specifications"));
    ASSERT_GE(Loaded_Line, 0);
    Load(QStringLiteral("mainwindow/small.po"), QStringLiteral("other.po"));
    EXPECT_EQ(W()->gErrors->RowCount(), 2);
    EXPECT_TRUE(W()->gErrors->Cells(2, 1).isEmpty());
    EXPECT_TRUE(W()->txt_v1->toPlainText().isEmpty());
    EXPECT_TRUE(W()->txt_v2->toPlainText().isEmpty());
    Select(1);
    Double_Click_Row(1);
    W()->txt_v2DblClick();
    EXPECT_EQ(Current_Index, 1);
}

TEST_F(Show_Verify, a_header_row_shows_header_and_opens_the_catalog_properties)
{
    TPoList Catalog;
    Catalog.Loaded_Errors = {TPoItemError{}, TPoItemError{}};
    Catalog.Loaded_Errors[0].Index = 0;
    Catalog.Loaded_Errors[0].Error_Text = QStringLiteral("header field missing");
    Catalog.Loaded_Errors[1].Index = 7;
    const QList<TVerify_Row> Rows = Verify_Report_Rows(Catalog, QStringLiteral("Header"));
    ASSERT_EQ(Rows.size(), 2);
    EXPECT_EQ(Rows[0].Index, QStringLiteral("Header"));
    EXPECT_EQ(Rows[0].Text, QStringLiteral("header field missing"));
    EXPECT_EQ(Report_Cell_Entry(Rows[0].Index), 0);
    EXPECT_EQ(Report_Cell_Entry(Rows[1].Index), 7);
    EXPECT_EQ(Report_Cell_Entry(QString()), -1);

    // On the window: the header's row opens the properties dialog and leaves the entry alone.
    Po_List->Loaded_Errors = Catalog.Loaded_Errors;
    W()->Show_Results(false, 0);
    EXPECT_EQ(W()->pg_Output->currentWidget(), W()->tab_Source);
    ASSERT_EQ(W()->gErrors->Cells(2, 1), QStringLiteral("Header"));
    Select(4);
    auto Property = std::make_unique<Tfrm_Property>();
    frm_Property = Property.get();
    Asked.clear();
    Modal_Shown.clear();
    Double_Click_Row(1);
    EXPECT_EQ(Current_Index, 4);
    EXPECT_EQ(Modal_Shown, QStringList{Property->objectName()}) << "the properties dialog was asked for";
    EXPECT_EQ(Property->Page_Name, QStringLiteral("Errors"));
    frm_Property = nullptr;
}

TEST_F(Show_Verify, message_errors_mark_their_messages_and_the_header_page_lists_only_the_headers_own_lines)
{
    Load(QStringLiteral("verify_report/last_plural.po"));
    // Entries: 1 Open, 2 "%d dog" with more forms than the header's nplurals, 3 "%d file" (the
    // last message, a format error in its second plural form); the header has a source reference.
    Form->mnu_Compile->trigger();
    ASSERT_TRUE(W()->isVisible());
    QStringList Listed;
    for (int Row = 1; Row < W()->gErrors->RowCount(); ++Row)
        if (!W()->gErrors->Cells(2, Row).isEmpty())
            Listed.append(W()->gErrors->Cells(2, Row) + u' ' + W()->gErrors->Cells(3, Row));
    const auto Listed_For = [&](const QString &Index, const QString &Text) {
        return std::any_of(Listed.cbegin(), Listed.cend(),
                           [&](const QString &L) { return L.startsWith(Index + u' ') && L.contains(Text); });
    };
    EXPECT_TRUE(Listed_For(QStringLiteral("3"), QStringLiteral("msgstr[1]"))) << Listed.join(u'\n').toStdString();
    EXPECT_TRUE(Listed_For(QStringLiteral("2"), QStringLiteral("nplurals = 2, but some messages have 3")))
        << Listed.join(u'\n').toStdString();
    EXPECT_FALSE(Listed_For(QStringLiteral("Header"), QString())) << Listed.join(u'\n').toStdString();
    EXPECT_TRUE(Po_List->Entry(3).Error->Has_Error) << "the grid marks the last message";
    EXPECT_TRUE(Po_List->Entry(2).Error->Has_Error);

    auto Property = std::make_unique<Tfrm_Property>(Form.get());
    frm_Property = Property.get();
    QStringList Before, After;
    const auto Errors_Page = [](Tfrm_Property &F) {
        QStringList Rows;
        for (int Row = 1; Row < F.g_Errors->RowCount(); ++Row)
            Rows.append(F.g_Errors->Cells(1, Row));
        return Rows;
    };
    {
        uDialogs::TModal_Answer_Scope Answer([&](QDialog *D) {
            auto &F = *static_cast<Tfrm_Property *>(D);
            ASSERT_TRUE(F.bt_Errors->isEnabled());
            QTest::mouseClick(F.bt_Errors, Qt::LeftButton);
            Before = Errors_Page(F);
            QTest::mouseClick(F.bt_Remove_Illigal, Qt::LeftButton);
            After = Errors_Page(F);
            QTest::mouseClick(F.btOk, Qt::LeftButton);
        });
        Form->mnu_Properties->trigger();
    }
    frm_Property = nullptr;
    EXPECT_EQ(Before.join(u'\n').toStdString(), "#: src/main.c:1") << "the messages' errors are not the header's";
    EXPECT_EQ(After.join(u'\n').toStdString(), "");
    EXPECT_TRUE(Po_List->Entry(3).Error->Has_Error);
    EXPECT_TRUE(Po_List->Entry(2).Error->Has_Error);
}

TEST_F(Show_Verify, validating_a_catalog_that_broke_since_it_was_verified_says_so_in_the_status_bar)
{
    Form->show();
    Load(QStringLiteral("validate/good.po"));
    TStatus_Bar *Bar = Form->StatusBar1;
    ASSERT_EQ(Bar->Panel_Text(5).toStdString(), "Loaded: Verified");
    // Entry 3, "%d file": its first form gets a format that does not match.
    Select(3);
    Form->txtMsgStr->setFocus();
    QTest::keyClick(Form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    for (const char C : {'%', 's', ' ', 'f'})
        QTest::keyClick(Form->windowHandle(), C);
    ASSERT_TRUE(Po_List->Modified);

    Form->mnu_Compile->trigger();
    ASSERT_EQ(Po_List->Loaded_Errors.size(), 1);
    EXPECT_EQ(Bar->Panel_Text(5).toStdString(), "Loaded: 1 error");
    EXPECT_EQ(Bar->Panel_Text(4).toStdString(), "Source: Verified") << "the file on disk is still fine";

    // Without msgfmt there is no verdict, and no older one stays on show.
    const QByteArray Path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(Dir.path()));
    Set_Translation(3, 0, QStringLiteral("%d fichier"));
    Form->mnu_Compile->trigger();
    qputenv("PATH", Path);
    EXPECT_EQ(Bar->Panel_Text(4).toStdString(), "Not verified");
    EXPECT_EQ(Bar->Panel_Text(5).toStdString(), "Not verified");
}

// msgfmt speaks English whatever the interface: in a right-to-left window its lines start at the left
// edge of their cells and read left to right (a right-aligned line was cut at its start), while the
// program's own warnings follow the window; a sort by a title keeps each line's side.
TEST_F(Show_Verify, msgfmt_lines_stay_left_to_right_in_a_right_to_left_window)
{
    TZelGrid *G = W()->gErrors;
    W()->setLayoutDirection(Qt::RightToLeft);
    // Room for the whole line, so that its alignment shows.
    W()->resize(1700, W()->height());
    G->SetColWidths(3, 1300);
    const auto Ink_Side = [G](const QString &Start) {
        int Row = -1;
        for (int R = 1; R < G->RowCount(); ++R)
            if (!Start.isEmpty() && G->Cells(3, R).startsWith(Start))
                Row = R;
        EXPECT_GE(Row, 1) << Start.toStdString();
        const QImage Image = G->grab().toImage();
        const QRect Cell = G->CellRect(3, Row);
        const QColor Fill = Image.pixelColor(Cell.center().x(), Cell.top() + 1);
        int First = -1, Last = -1;
        for (int X = Cell.left() + 2; X < Cell.right() - 2; ++X)
            for (int Y = Cell.top() + 2; Y < Cell.bottom() - 1; ++Y)
                if (Image.pixelColor(X, Y) != Fill) {
                    First = First < 0 ? X : First;
                    Last = X;
                }
        const bool At_Left = First >= 0 && First<Cell.left() + 12, At_Right = Last> Cell.right() - 12;
        return At_Left && !At_Right ? "left" : At_Right && !At_Left ? "right" : "neither or both";
    };
    const QString Error = G->Cells(3, 1).left(10), Warning = G->Cells(3, 3).left(4);
    EXPECT_STREQ(Ink_Side(Error), "left");
    EXPECT_STREQ(Ink_Side(Warning), "right");
    G->SortByColumn(2);
    EXPECT_STREQ(Ink_Side(Error), "left");
    EXPECT_STREQ(Ink_Side(Warning), "right");
}

// The order and entry columns show their titles and texts whole in Arabic too, in a zoomed font:
// the header's row reads a word there, and a large catalog's entries have six digits.
TEST_F(Show_Verify, the_order_and_entry_columns_show_their_titles_and_texts_whole_in_arabic)
{
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(TestSupport::App_Folder() + QStringLiteral("langs/tarnelo.arabic.local")));
    const auto English = qScopeGuard([] { uLocal::Reset_Local(); });
    QList<TPoItemError> Errors(120);
    for (qsizetype I = 0; I < Errors.size(); ++I) {
        Errors[I].Index = I == 0 ? 0 : 123400 + I;
        Errors[I].Error_Text = QStringLiteral("header field missing");
    }
    Po_List->Loaded_Errors = Errors;
    W()->show();
    TZelGrid *G = W()->gErrors;
    // A larger font, by Ctrl and the wheel, three steps up: the columns widen with it.
    for (int Step = 0; Step < 3; ++Step) {
        QWheelEvent Wheel(QPointF(5, 5), G->mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(G->viewport(), &Wheel);
    }
    W()->Show_Results(false, 0);
    ASSERT_EQ(G->Cells(2, 1), Local_Text(QStringLiteral("Header")));
    // The column of the lines' order is titled with the noun, not with the command to sort.
    EXPECT_EQ(G->Cells(1, 0), QStringLiteral("الترتيب"));
    for (const int Top : {1, 100}) {
        G->SetTopRow(Top);
        G->grab();  // painted as shown
        for (const int Col : {1, 2})
            for (int Row = 0; Row < G->RowCount(); ++Row)
                EXPECT_EQ(G->Cut_Text(Col, Row).toStdString(), "") << Col << ", " << Row;
    }
}
