// The update window and its dialogs driven the way a user drives them: from the start window's
// and the main window's commands, through keys, clicks and the modal and file-dialog seams.
#include "common/test_support.h"
#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "controls/zel_grid.h"
#include "controls/zel_panel.h"
#include "controls/grid_editor.h"
#include "dialogs/frm_html_segments.h"
#include "dialogs/frm_message_editor.h"
#include "dialogs/frm_message_remove.h"
#include "dialogs/modal_seam.h"
#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_intro.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/long_lived_windows.h"
#include "catalog/catalog_ends.h"
#include "mainwindow/window_fixture.h"
#include "production/catalog_compare.h"
#include "production/catalog_text.h"
#include "production/frm_merg_select_file.h"
#include "production/frm_merge.h"
#include "production/frm_update.h"
#include "workspace/catalog_events.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <system_error>

#include <sys/stat.h>

using namespace Production_Test;
using uDialogs::TModal_Answer_Scope;
using zelGrid::TZelGrid;

namespace {

struct Merge_Window : Window_Fixture_Base, TCompare_Files {
    std::optional<uCommon::TOpen_File_Hook_Scope> Open_Answer;

    void SetUp() override
    {
        Window_Fixture_Base::SetUp();
        frm_Merge = new Tfrm_Merge;
        frm_Merg_Select_File = new Tfrm_Merg_Select_File;
        frm_Update = new Tfrm_Update;
        Copy_Compare_Files(Dir);
    }
    void TearDown() override
    {
        Open_Answer.reset();
        delete frm_Merge;
        delete frm_Merg_Select_File;
        delete frm_Update;
        frm_Merge = nullptr;
        frm_Merg_Select_File = nullptr;
        frm_Update = nullptr;
        Merge_Reference.reset();
        Window_Fixture_Base::TearDown();
    }
    void Inputs_Unchanged()
    {
        EXPECT_EQ(TestSupport::Read_Bytes(Base_Path), Base_Bytes);
        EXPECT_EQ(TestSupport::Read_Bytes(Ref_Path), Ref_Bytes);
    }
    // The message texts listed in a grid's column 2.
    static QStringList Listed(TZelGrid *G)
    {
        QStringList L;
        for (int R = 1; R < G->RowCount(); ++R)
            if (!G->Cells(1, R).isEmpty())
                L += G->Cells(2, R);
        return L;
    }
    static int Row_Of(TZelGrid *G, const QString &Text)
    {
        for (int R = 1; R < G->RowCount(); ++R)
            if (G->Cells(2, R) == Text)
                return R;
        return -1;
    }
    static QPoint Cell_Center(TZelGrid *G, int Col, int Row) { return G->CellRect(Col, Row).center(); }
    static void Click(TZelGrid *G, int Col, int Row, Qt::MouseButton Button = Qt::LeftButton)
    {
        if (Row < G->TopRow() || Row >= G->TopRow() + G->VisibleRowCount())
            G->SetTopRow(Row);  // scrolled into view, as the user would
        const QPoint P = Cell_Center(G, Col, Row);
        QWidget *W = G->childAt(P);
        if (!W)
            W = G;
        QTest::mouseClick(W, Button, {}, W->mapFrom(G, P));
    }
    // The update window as the update-and-merge dialog opens it, with these two names typed.
    void Answer_Select(const QString &Base, const QString &Ref, bool Ok = true)
    {
        Answer_Base = Base;
        Answer_Ref = Ref;
        Answer_Ok = Ok;
    }
    QString Answer_Base, Answer_Ref;
    bool Answer_Ok = true;
    bool Ok_Was_Enabled = false;
    void Fill_Select_Dialog()
    {
        frm_Merg_Select_File->txt_Base_File->setText(Answer_Base);
        frm_Merg_Select_File->txt_Ref_File->setText(Answer_Ref);
        Ok_Was_Enabled = frm_Merg_Select_File->bt_Ok->isEnabled();
        (Answer_Ok ? frm_Merg_Select_File->bt_Ok : frm_Merg_Select_File->bt_Cancel)->click();
    }
};

}  // namespace

TEST_F(Merge_Window, the_whole_road_from_the_start_window)
{
    Tfrm_Intro Intro;
    Intro.setAttribute(Qt::WA_ShowWithoutActivating);
    Intro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Intro));
    Answer_Select(Base_Path, Ref_Path);
    {
        TModal_Answer_Scope Answer([&](QDialog *) { Fill_Select_Dialog(); });
        Intro.bt_Diff->setFocus();
        QTest::keyClick(Intro.windowHandle(), Qt::Key_Return);
    }
    EXPECT_TRUE(Ok_Was_Enabled);
    EXPECT_FALSE(Intro.isVisible());  // accepted, so the start window closed
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(Po_List->FileName, Base_Path);
    ASSERT_TRUE(frm_Merge->isVisible());
    ASSERT_TRUE(Merge_Reference);
    EXPECT_EQ(frm_Merge->windowTitle(), "Update from file: " + Ref_Path);
    EXPECT_TRUE(frm_Merge->bt_Update->isEnabled());

    // "Show Diff only": identical pairs are not listed; the unpaired base messages are below.
    TZelGrid *G = frm_Merge->g, *G2 = frm_Merge->g2;
    EXPECT_EQ(Listed(G), QStringList({"Save all", "Print the document...", "Export the catalog to a plain text file",
                                      "Show the welcome screen"}));
    EXPECT_EQ(Listed(G2), QStringList({"Obsolete feature removed", "Never translated here", "Ancient text"}));
    EXPECT_EQ(frm_Merge->lbl_Identical->text(), "4");
    EXPECT_EQ(frm_Merge->lbl_New->text(), "1");
    EXPECT_EQ(frm_Merge->lbl_Obsolete->text(), "3");
    frm_Merge->chk_Diff_Only->click();
    EXPECT_EQ(Listed(G).size(), 8);
    frm_Merge->chk_Diff_Only->click();

    // Map the new message to an unpaired base message by clicking both row numbers.
    Click(G, 0, Row_Of(G, "Show the welcome screen"));
    EXPECT_FALSE(frm_Merge->bt_Map_Translation->property("On").toBool());
    Click(G2, 0, Row_Of(G2, "Never translated here"));  // untranslated: cannot be marked
    EXPECT_FALSE(frm_Merge->bt_Map_Translation->property("On").toBool());
    Click(G2, 0, Row_Of(G2, "Obsolete feature removed"));
    EXPECT_TRUE(frm_Merge->bt_Map_Translation->property("On").toBool());
    frm_Merge->bt_Map_Translation->click();
    EXPECT_EQ(Listed(G2), QStringList({"Never translated here", "Ancient text"}));
    // A pair sharing too few words has no status and no difference: it leaves the diff list.
    EXPECT_EQ(Row_Of(G, "Show the welcome screen"), -1);
    EXPECT_EQ(Merge_Reference->New_Count, 0);

    // Unmap the wording pair: select its row, then Ctrl held and Shift pressed in the grid.
    G->SetRow(Row_Of(G, "Export the catalog to a plain text file"));
    G->setFocus();
    QTest::keyPress(frm_Merge->windowHandle(), Qt::Key_Control);
    QTest::keyPress(frm_Merge->windowHandle(), Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyRelease(frm_Merge->windowHandle(), Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyRelease(frm_Merge->windowHandle(), Qt::Key_Control);
    EXPECT_TRUE(frm_Merge->bt_Unmap_Translation->property("On").toBool());
    frm_Merge->bt_Unmap_Translation->click();
    EXPECT_TRUE(Listed(G2).contains("Export the catalog to a text file"));
    EXPECT_EQ(Merge_Reference->New_Count, 1);
    EXPECT_EQ(frm_Merge->lbl_New->text(), "1");

    // Start the update with the proposed name.
    {
        TModal_Answer_Scope Answer([&](QDialog *) { frm_Update->bt_Update->click(); });
        frm_Merge->bt_Update->click();
    }
    const QString Result = Dir.filePath("de.mrg.po");
    EXPECT_FALSE(frm_Merge->isVisible());
    EXPECT_FALSE(Merge_Reference);
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(Po_List->FileName, Result);
    auto Find = [](const QString &Id) -> const TPoEntry * {
        for (qint64 i = 1; i < Po_List->Count(); ++i)
            if (MsgId_Text(Po_List->Entry(i)) == Id && !Po_List->Entry(i).Obsolete)
                return &Po_List->Entry(i);
        return nullptr;
    };
    ASSERT_TRUE(Find("Show the welcome screen"));
    EXPECT_EQ(MsgStr_Text(*Find("Show the welcome screen")), "Entfernte Funktion");
    EXPECT_TRUE(Find("Show the welcome screen")->Fuzzy);
    EXPECT_FALSE(Is_Translated(*Find("Export the catalog to a plain text file")));
    QString Out;
    // Checked whenever msgfmt is there, and always when the run installs it.
    if (Have_Tool("msgfmt") || TestSupport::Tools_Required()) {
        EXPECT_EQ(Run_Tool("msgfmt", {"-c", "-o", "/dev/null", Result}, &Out), 0) << Out.toStdString();
    }
    Inputs_Unchanged();
}

TEST_F(Merge_Window, the_main_window_command_asks_for_the_reference_and_the_menu_adds_a_message)
{
    Load("catalog_compare/base.po", "de.po");
    Base_Bytes = TestSupport::Read_Bytes(Base_Path);
    QString Asked_Title, Offered;
    Open_Answer.emplace([&](const QString &Caption, const QString &Start, const QString &) {
        Asked_Title = Caption;
        Offered = Start;
        return Ref_Path;
    });
    Form->mnu_Compare->trigger();
    EXPECT_EQ(Asked_Title, "Open reference file");
    EXPECT_EQ(Offered, Base_Path);  // the dialog starts on the base file's own name
    ASSERT_TRUE(frm_Merge->isVisible());
    ASSERT_TRUE(Merge_Reference);
    TZelGrid *G = frm_Merge->g;

    // Right-click the new message's row, which is not the current row.
    const int Row = Row_Of(G, "Show the welcome screen");
    ASSERT_NE(G->Row(), Row);
    const QPoint At = G->viewport()->mapFrom(G, Cell_Center(G, 2, Row));
    QTest::mousePress(G->viewport(), Qt::RightButton, {}, At);
    QContextMenuEvent Menu(QContextMenuEvent::Mouse, At, G->viewport()->mapToGlobal(At));
    QApplication::sendEvent(G->viewport(), &Menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm_Merge->pop_g->isVisible(); }, 60000));
    EXPECT_EQ(G->Row(), Row);
    EXPECT_TRUE(frm_Merge->mnu_Add_To_Catalog->isEnabled());
    EXPECT_FALSE(frm_Merge->mnu_Str_Update->isEnabled());
    frm_Merge->pop_g->close();
    const qint64 Count = Po_List->Count();
    frm_Merge->mnu_Add_To_Catalog->trigger();
    // After "One file", the message paired with base entry 7, comes base entry 8.
    ASSERT_EQ(Po_List->Count(), Count + 1);
    EXPECT_EQ(MsgId_Text(Po_List->Entry(8)), "Show the welcome screen");
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_EQ(Merge_Reference->Entry(8).Merge->Merge_Partner, 8);
    EXPECT_EQ(Merge_Reference->Entry(8).Merge->Merge_Status, Merge_New);

    // The paired base message takes the reference's source text, and the main grid shows it; the
    // next refill of the difference view no longer lists the pair.
    Click(G, 2, Row_Of(G, "Save all"));
    const qint64 Save_Base = G->Cells(4, G->Row()).toLongLong();
    frm_Merge->pop_g->popup(QPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm_Merge->pop_g->isVisible(); }, 60000));
    EXPECT_TRUE(frm_Merge->mnu_Id_Update->isEnabled());
    frm_Merge->pop_g->close();
    frm_Merge->mnu_Id_Update->trigger();
    EXPECT_EQ(MsgId_Text(Po_List->Entry(Save_Base)), "Save all");
    EXPECT_EQ(Form->g->Cells(int(Grid_Col_Source()), int(Grid_Row_Of_Entry(Save_Base))), "Save all");
    frm_Merge->Refresh_Merge_Grid(true);
    EXPECT_EQ(Row_Of(G, "Save all"), -1);
    // The translation of the reference (a template: none) replaces the base's.
    Click(G, 2, Row_Of(G, "Print the document..."));
    const qint64 Print_Base = G->Cells(4, G->Row()).toLongLong();
    frm_Merge->mnu_Str_Update->trigger();
    EXPECT_FALSE(Is_Translated(Po_List->Entry(Print_Base)));
    EXPECT_EQ(Form->g->Cells(int(Grid_Col_Translation()), int(Grid_Row_Of_Entry(Print_Base))), "");

    // Another catalog in the main window drops the comparison and empties the lists.
    Load("catalog_compare/base.po", "other.po");
    EXPECT_FALSE(Merge_Reference);
    EXPECT_TRUE(Listed(G).isEmpty());
    EXPECT_TRUE(Listed(frm_Merge->g2).isEmpty());
    EXPECT_FALSE(frm_Merge->bt_Update->isEnabled());
    frm_Merge->close();
    EXPECT_EQ(TestSupport::Read_Bytes(Ref_Path), Ref_Bytes);
}

// Adding a reference's message to the base moves the messages after it: text typed in the message
// editor or the tagged text editor on one of them and not applied is asked about first (it went
// with the editor's message, unasked). Cancel adds nothing and keeps the text; Apply stores it on
// its message, which then moves on.
TEST_F(Merge_Window, adding_a_message_asks_first_about_text_typed_on_a_message_it_moves)
{
    frm_Message_Editor = new Tfrm_Message_Editor();
    frm_HTML_Segments = new Tfrm_HTML_Segments();
    const struct Forget_Editors {
        ~Forget_Editors()
        {
            delete frm_Message_Editor;
            frm_Message_Editor = nullptr;
            delete frm_HTML_Segments;
            frm_HTML_Segments = nullptr;
        }
    } Forget;
    const struct {
        const char *Name;
        std::function<void()> Type;
        std::function<bool()> Unapplied;
    } Editors[] = {
        {"message editor",
         [] {
             frm_Message_Editor->Open_Message(9);
             frm_Message_Editor->txt_Msg->setFocus();
             for (const char C : std::string("Nie"))
                 QTest::keyClick(frm_Message_Editor->txt_Msg, C);
         },
         [] { return frm_Message_Editor->Has_Unapplied_Text(); }},
        {"tagged text editor",
         [] {
             frm_HTML_Segments->Show_Message_Segments(Po_List->Entry(9));
             frm_HTML_Segments->Show();
             zelGrid::TZelGrid *G = frm_HTML_Segments->g;
             G->setFocus();
             G->SetCol(2);
             G->SetRow(1);
             QTest::keyClick(G, Qt::Key_F2);
             for (const char C : std::string("Nie"))
                 QTest::keyClick(G->Editor(), C);
             QTest::keyClick(G->Editor(), Qt::Key_Tab);
         },
         [] { return frm_HTML_Segments->Has_Unapplied_Text(); }},
    };
    for (const auto &Ed : Editors) {
        SCOPED_TRACE(Ed.Name);
        Load("catalog_compare/base.po", "de.po");
        Form->show();
        Merge_Reference.reset();
        ASSERT_TRUE(frm_Merge->Load_Reference(Ref_Path));
        ASSERT_EQ(MsgId_Text(Po_List->Entry(9)), "Never translated here");
        Ed.Type();
        ASSERT_TRUE(Ed.Unapplied());
        const int Row = Row_Of(frm_Merge->g, "Show the welcome screen");
        ASSERT_GE(Row, 1);
        frm_Merge->g->SetRow(Row);
        const qint64 Count = Po_List->Count();

        Asked.clear();
        Answer = uMsgBox::IDCANCEL;
        frm_Merge->mnu_Add_To_Catalog->trigger();
        EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
        EXPECT_EQ(Po_List->Count(), Count) << "added under the typed text";
        EXPECT_TRUE(Ed.Unapplied()) << "the typed text is gone";

        Asked.clear();
        Answer = uMsgBox::IDYES;
        frm_Merge->mnu_Add_To_Catalog->trigger();
        EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
        ASSERT_EQ(Po_List->Count(), Count + 1);
        EXPECT_EQ(MsgId_Text(Po_List->Entry(8)), "Show the welcome screen");
        EXPECT_EQ(MsgId_Text(Po_List->Entry(10)), "Never translated here");
        EXPECT_EQ(MsgStr_Text(Po_List->Entry(10)), "Nie");
        frm_Message_Editor->hide();
        frm_HTML_Segments->hide();
    }
}

// Bringing a paired base message's source or translation up to date from the reference asks first
// about text typed on that message in the message editor and not applied; the editor keeps the
// message whose source changed, so text typed there afterwards survives the next change of the
// catalog (it was dropped unasked, the editor taking the message for another one).
TEST_F(Merge_Window, updating_a_paired_message_asks_first_about_text_typed_on_it)
{
    frm_Message_Editor = new Tfrm_Message_Editor();
    const struct Forget_Editor {
        ~Forget_Editor()
        {
            delete frm_Message_Editor;
            frm_Message_Editor = nullptr;
        }
    } Forget;
    const struct {
        const char *Row;
        QAction *Tfrm_Merge::*Item;
        const char *Source_After;
        const char *Translation_After;
    } Updates[] = {{"Save all", &Tfrm_Merge::mnu_Id_Update, "Save all", "Nie"},
                   {"Print the document...", &Tfrm_Merge::mnu_Str_Update, nullptr, ""}};
    for (const auto &U : Updates) {
        SCOPED_TRACE(U.Row);
        Load("catalog_compare/base.po", "de.po");
        Form->show();
        Merge_Reference.reset();
        ASSERT_TRUE(frm_Merge->Load_Reference(Ref_Path));
        const int Row = Row_Of(frm_Merge->g, U.Row);
        ASSERT_GE(Row, 1);
        frm_Merge->g->SetRow(Row);
        const qint64 B = frm_Merge->g->Cells(4, Row).toLongLong();
        const QString Source_Before = MsgId_Text(Po_List->Entry(B));
        const QString Translation_Before = MsgStr_Text(Po_List->Entry(B));
        ASSERT_TRUE(frm_Message_Editor->Open_Message(B));
        frm_Message_Editor->txt_Msg->setFocus();
        frm_Message_Editor->txt_Msg->SetText(QString());
        for (const char C : std::string("Nie"))
            QTest::keyClick(frm_Message_Editor->txt_Msg, C);
        ASSERT_TRUE(frm_Message_Editor->Has_Unapplied_Text());

        Asked.clear();
        Answer = uMsgBox::IDCANCEL;
        (frm_Merge->*U.Item)->trigger();
        EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
        EXPECT_EQ(MsgId_Text(Po_List->Entry(B)), Source_Before) << "changed under the typed text";
        EXPECT_EQ(MsgStr_Text(Po_List->Entry(B)), Translation_Before);
        EXPECT_TRUE(frm_Message_Editor->Has_Unapplied_Text()) << "the typed text is gone";

        Asked.clear();
        Answer = uMsgBox::IDYES;
        (frm_Merge->*U.Item)->trigger();
        EXPECT_EQ(Asked, QStringList{QStringLiteral("Apply changes?")});
        EXPECT_EQ(MsgId_Text(Po_List->Entry(B)), U.Source_After ? QString::fromUtf8(U.Source_After) : Source_Before);
        EXPECT_EQ(MsgStr_Text(Po_List->Entry(B)), U.Translation_After);

        // Typed on the same message after the change, the text stays through the next change.
        ASSERT_EQ(frm_Message_Editor->Index, B);
        QTest::keyClick(frm_Message_Editor->txt_Msg, 'x');
        ASSERT_TRUE(frm_Message_Editor->Has_Unapplied_Text());
        emit Catalog_Events().Entries_Changed();
        EXPECT_EQ(frm_Message_Editor->Index, B);
        EXPECT_TRUE(frm_Message_Editor->Has_Unapplied_Text());
        frm_Message_Editor->hide();
    }
}

TEST_F(Merge_Window, unreadable_or_equal_references_and_cancel_leave_everything_as_it_was)
{
    const QString Bad = Dir.filePath("bad.po");
    TestSupport::Write_Bytes(Bad, QByteArray("\x00\x01\x02\xff\xfe binary", 13));

    SCOPED_TRACE("cancelled dialog");
    Answer_Select(Base_Path, Ref_Path, false);
    {
        TModal_Answer_Scope Answer([&](QDialog *) { Fill_Select_Dialog(); });
        EXPECT_FALSE(Update_And_Merge());
    }
    EXPECT_FALSE(Po_List);
    EXPECT_FALSE(frm_Merge->isVisible());

    SCOPED_TRACE("the same file written another way");
    const QString Other_Form = Dir.path() + "/./de.po";
    bool Stayed_Open = false;
    {
        TModal_Answer_Scope Answer([&](QDialog *) {
            Answer_Select(Base_Path, Other_Form);
            Fill_Select_Dialog();
            Stayed_Open = !frm_Merg_Select_File->Accepted;
            frm_Merg_Select_File->bt_Cancel->click();
        });
        EXPECT_FALSE(Update_And_Merge());
    }
    EXPECT_TRUE(Stayed_Open);
    EXPECT_TRUE(Asked.contains("The two files are identical."));
    EXPECT_FALSE(Po_List);

    SCOPED_TRACE("an unreadable reference after a good one");
    Answer_Select(Base_Path, Ref_Path);
    {
        TModal_Answer_Scope Answer([&](QDialog *) { Fill_Select_Dialog(); });
        EXPECT_TRUE(Update_And_Merge());
    }
    ASSERT_TRUE(Merge_Reference);
    const QStringList Before = Listed(frm_Merge->g);
    const QString Title = frm_Merge->windowTitle();
    Asked.clear();
    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Bad; });
    frm_Merge->bt_Open->click();
    EXPECT_EQ(Asked.size(), 1);
    ASSERT_TRUE(Merge_Reference);
    EXPECT_EQ(Merge_Reference->FileName, Ref_Path);
    EXPECT_EQ(Listed(frm_Merge->g), Before);
    EXPECT_EQ(frm_Merge->windowTitle(), Title);
    EXPECT_EQ(frm_Merge->lbl_Identical->text(), "4");

    // The base itself chosen as the reference.
    Asked.clear();
    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Other_Form; });
    frm_Merge->bt_Open->click();
    EXPECT_EQ(Asked, QStringList{"The two files are identical."});
    EXPECT_EQ(Merge_Reference->FileName, Ref_Path);
    frm_Merge->close();
    Inputs_Unchanged();
}

// A reference cut short is named with its line before any of its messages is used: the cut msgid
// never becomes a message of the update, and the reference shown before stays.
TEST_F(Merge_Window, a_reference_cut_short_is_refused_with_its_line)
{
    Answer_Select(Base_Path, Ref_Path);
    {
        TModal_Answer_Scope Answer([&](QDialog *) { Fill_Select_Dialog(); });
        ASSERT_TRUE(Update_And_Merge());
    }
    ASSERT_TRUE(Merge_Reference);
    const QStringList Before = Listed(frm_Merge->g);
    const qint64 End_Line = Ref_Bytes.count('\n') + 1;
    const struct {
        const char *Shape;
        QByteArray Tail;
        qint64 Line;
    } Shapes[] = {
        {"msgid cut", "\nmsgid \"Save all files and q", End_Line + 1},
        {"last string cut", "\nmsgid \"Close\"\nmsgstr \"Ferm", End_Line + 2},
        {"continuation line cut", "\nmsgid \"\"\n\"Save all files and q", End_Line + 2},
    };
    for (const auto &S : Shapes) {
        SCOPED_TRACE(S.Shape);
        const QString Cut = Dir.filePath("cut.pot");
        ASSERT_TRUE(TestSupport::Write_Bytes(Cut, Ref_Bytes + S.Tail));
        Asked.clear();
        Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Cut; });
        frm_Merge->bt_Open->click();
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked.first().contains(QStringLiteral("Line %1 ").arg(S.Line))) << Asked.first().toStdString();
        EXPECT_TRUE(Asked.first().contains(Cut)) << Asked.first().toStdString();
        ASSERT_TRUE(Merge_Reference);
        EXPECT_EQ(Merge_Reference->FileName, Ref_Path);
        EXPECT_EQ(Listed(frm_Merge->g), Before);
    }
    frm_Merge->close();
    Inputs_Unchanged();
}

// Every end of a reference: a sound one (comments after its last message, blank lines, no final line
// break, CRLF) is taken with its messages; a cut one (inside a string, after a keyword line, between
// forms) is refused with its line, and the reference shown before stays, as it does for a name that
// is no file.
TEST_F(Merge_Window, every_end_of_a_reference_is_taken_or_refused_with_its_line)
{
    Answer_Select(Base_Path, Ref_Path);
    {
        TModal_Answer_Scope Answer([&](QDialog *) { Fill_Select_Dialog(); });
        ASSERT_TRUE(Update_And_Merge());
    }
    int N = 0;
    for (const Catalog_Ends::TEnd &E : Catalog_Ends::Sound() + Catalog_Ends::Cut()) {
        SCOPED_TRACE(E.Name);
        ASSERT_TRUE(Merge_Reference);
        const QString Shown = Merge_Reference->FileName;
        const QStringList Before = Listed(frm_Merge->g);
        const QString File = Dir.filePath(QStringLiteral("end%1.po").arg(++N));
        ASSERT_TRUE(TestSupport::Write_Bytes(File, E.Text));
        Asked.clear();
        Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return File; });
        frm_Merge->bt_Open->click();
        ASSERT_TRUE(Merge_Reference);
        EXPECT_EQ(TestSupport::Read_Bytes(File), E.Text);
        if (E.Line == 0) {
            EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
            EXPECT_EQ(Merge_Reference->FileName, File);
            EXPECT_TRUE(Listed(frm_Merge->g).contains(QStringLiteral("Open"))) << Listed(frm_Merge->g).join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked.first().startsWith(QStringLiteral("Line %1 ").arg(E.Line))) << Asked.first().toStdString();
        EXPECT_EQ(Merge_Reference->FileName, Shown);
        EXPECT_EQ(Listed(frm_Merge->g), Before);
    }
    // A pipe and a folder are no reference: the reason is said and the reference shown stays.
    const QString Pipe = Dir.filePath("pipe.po"), Folder = Dir.filePath("folder.po");
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(Folder));
    const std::pair<QString, QString> Not_Files[] = {
        {Pipe, QStringLiteral("It is a pipe, a socket or a device, not a file.")},
        {Folder, QString::fromLocal8Bit(std::generic_category().message(EISDIR))}};
    for (const auto &[Name, Reason] : Not_Files) {
        SCOPED_TRACE(Name.toStdString());
        const QString Shown = Merge_Reference->FileName;
        Asked.clear();
        Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Name; });
        frm_Merge->bt_Open->click();
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked.first().endsWith(u'\n' + Reason)) << Asked.first().toStdString();
        EXPECT_EQ(Merge_Reference->FileName, Shown);
    }
    frm_Merge->close();
    Inputs_Unchanged();
}

TEST_F(Merge_Window, select_dialog_needs_two_names_and_reports_a_missing_one)
{
    Tfrm_Merg_Select_File &D = *frm_Merg_Select_File;
    const QString Missing = Dir.filePath("missing.po");
    QString Browse_Title;
    Open_Answer.emplace([&](const QString &Caption, const QString &, const QString &) {
        Browse_Title = Caption;
        return Ref_Path;
    });
    bool Blank_Disabled = false, Filled_Enabled = false;
    {
        TModal_Answer_Scope Answer([&](QDialog *) {
            D.txt_Base_File->setText("   ");
            D.bt_Browes_Ref_File->click();
            Blank_Disabled = !D.bt_Ok->isEnabled();
            D.txt_Base_File->setText(Missing);
            Filled_Enabled = D.bt_Ok->isEnabled();
            D.bt_Ok->click();
            if (D.isVisible() || !D.Accepted)
                D.bt_Cancel->click();
        });
        D.ShowModal();
    }
    EXPECT_EQ(Browse_Title, "Select reference file");
    EXPECT_EQ(D.txt_Ref_File->text(), Ref_Path);
    EXPECT_TRUE(Blank_Disabled);
    EXPECT_TRUE(Filled_Enabled);
    EXPECT_FALSE(D.Accepted);
    EXPECT_EQ(Asked, QStringList{"The file not exists :|" + Missing});
    // The names stay for the next showing.
    EXPECT_EQ(D.txt_Base_File->text(), Missing);
}

TEST_F(Merge_Window, in_arabic_the_update_dialogs_keep_their_close_mark_at_the_end_of_the_title_and_their_words_whole)
{
    TArabic_Scope Arabic;
    ASSERT_TRUE(Localization.Is_Rtl);
    for (TZelDialog *D : std::initializer_list<TZelDialog *>{frm_Merg_Select_File, frm_Update}) {
        QRect Close, Title;
        {
            TModal_Answer_Scope Answer([&](QDialog *) {
                Close = D->lbl_Close_Icon->geometry();
                Title = D->lbl_Title->rect();
                // An accelerator mark inside an Arabic word would break its letters' joining.
                static const QRegularExpression Split_Word(
                    QStringLiteral("[\\x{0600}-\\x{06FF}]&[\\x{0600}-\\x{06FF}]"));
                for (const QAbstractButton *B : D->findChildren<QAbstractButton *>())
                    EXPECT_FALSE(B->text().contains(Split_Word)) << B->text().toStdString();
                D->bt_Cancel->click();
            });
            uDialogs::Exec_Modal(D);
        }
        // The title reads from the right; the close mark stands at its left end, clear of it.
        EXPECT_TRUE(Title.contains(Close)) << D->objectName().toStdString();
        EXPECT_LT(Close.right(), Title.width() / 4) << D->objectName().toStdString();
    }
}

// The title speaks the interface language, with or without a reference file, also after a switch.
TEST_F(Merge_Window, in_arabic_the_window_title_is_arabic_before_and_after_a_reference_is_chosen)
{
    Load("catalog_compare/base.po", "de.po");
    QString Answer;
    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Answer; });
    {
        TArabic_Scope Arabic;
        Form->mnu_Compare->trigger();
        ASSERT_TRUE(frm_Merge->isVisible());
        ASSERT_FALSE(Merge_Reference);
        EXPECT_EQ(frm_Merge->windowTitle(), QStringLiteral("مقارنة بملف"));
        Answer = Ref_Path;
        frm_Merge->bt_Open->click();
        ASSERT_TRUE(Merge_Reference);
        EXPECT_EQ(frm_Merge->windowTitle(), QStringLiteral("التحديث من ملف: ") + QChar(0x2066) + Ref_Path + QChar(0x2069));
    }
    frm_Merge->Localize();
    EXPECT_EQ(frm_Merge->windowTitle(), QStringLiteral("Update from file: ") + Ref_Path);
    frm_Merge->Drop_Comparison();
    EXPECT_EQ(frm_Merge->windowTitle(), QStringLiteral("Compare to File"));
}

TEST_F(Merge_Window, in_arabic_the_status_column_shows_each_whole_status_name)
{
    TArabic_Scope Arabic;
    Load("catalog_compare/base.po", "de.po");
    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Ref_Path; });
    Form->mnu_Compare->trigger();
    ASSERT_TRUE(Merge_Reference);
    TZelGrid *G = frm_Merge->g;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_Merge));
    // Wide enough for every column.
    frm_Merge->resize(1300, frm_Merge->height());
    ASSERT_TRUE(QTest::qWaitFor([G] { return G->viewport()->width() > 1000; }, 60000));
    const QImage Image = G->viewport()->grab().toImage();
    int Checked = 0;
    for (int R = 1; R < G->RowCount(); ++R) {
        const QString Name = Merge_Status_Name(G->Cells(5, R).toLongLong());
        if (Name.isEmpty())
            continue;
        // The status column stands at the far end of a right-to-left grid; its name starts at the
        // cell's start edge, which is in view.
        const QRect Cell = G->viewport()->rect().intersected(G->CellRect(5, R).translated(-G->viewport()->pos()));
        ASSERT_GT(Cell.width(), QFontMetrics(G->font()).horizontalAdvance(Name)) << Name.toStdString();
        int Left = Cell.right(), Right = Cell.left();
        for (int Y = Cell.top() + 2; Y < Cell.bottom() - 1; ++Y)
            for (int X = Cell.left() + 2; X < Cell.right() - 1; ++X)
                if (qGray(Image.pixel(X, Y)) < 200) {
                    Left = std::min(Left, X);
                    Right = std::max(Right, X);
                }
        EXPECT_GE(Right - Left + 4, QFontMetrics(G->font()).horizontalAdvance(Name)) << Name.toStdString();
        EXPECT_GT(Right, Cell.right() - 30) << Name.toStdString();
        ++Checked;
    }
    EXPECT_GE(Checked, 2);
}

TEST_F(Merge_Window, a_modified_catalog_is_offered_for_saving_before_the_base_replaces_it)
{
    const QString Open_Path = Load("catalog_compare/base.po", "open.po");
    Po_List->Set_Modified(true);
    Answer = uMsgBox::IDCANCEL;  // the save question is cancelled
    Answer_Select(Base_Path, Ref_Path);
    {
        TModal_Answer_Scope Select([&](QDialog *) { Fill_Select_Dialog(); });
        EXPECT_FALSE(Update_And_Merge());
    }
    EXPECT_EQ(Asked.size(), 1);
    ASSERT_TRUE(Po_List);
    EXPECT_EQ(Po_List->FileName, Open_Path);
    EXPECT_TRUE(Po_List->Modified);
    EXPECT_FALSE(frm_Merge->isVisible());
    EXPECT_FALSE(Merge_Reference);
}

// A template listing "done!" before "Done!", against a catalog with "done." and "Done!": "Done!"
// keeps its own translation, and the catalog's obsolete message is still there after the update. The
// plural messages whose msgid_plural changed are paired, never listed as unpaired, and the saved
// result holds each once: msgfmt accepts it.
TEST_F(Merge_Window, an_exact_match_keeps_its_translation_and_old_obsolete_messages_stay)
{
    const QString De = Load("catalog_update/base.po", "de.po");
    const QString Pot = Dir.filePath("app.pot");
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path("catalog_update/template.pot"), Pot));
    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Pot; });
    Form->mnu_Compare->trigger();
    ASSERT_TRUE(Merge_Reference);
    TZelGrid *G = frm_Merge->g;
    EXPECT_EQ(G->Cells(5, Row_Of(G, "done!")), QString::number(Merge_Punctuation_Diff));
    EXPECT_EQ(G->Cells(4, Row_Of(G, "done!")), "1");
    EXPECT_EQ(Row_Of(G, "Done!"), -1);  // identical: not among the differences
    EXPECT_EQ(Listed(frm_Merge->g2), QStringList({"Close", "Ancient text"}));
    {
        TModal_Answer_Scope Options([&](QDialog *) { QTest::mouseClick(frm_Update->bt_Update, Qt::LeftButton); });
        QTest::mouseClick(frm_Merge->bt_Update, Qt::LeftButton);
    }
    ASSERT_TRUE(Po_List);
    ASSERT_EQ(Po_List->FileName, Dir.filePath("de.mrg.po"));
    auto Find = [](const QString &Id, bool Obsolete) -> const TPoEntry * {
        for (qint64 i = 1; i < Po_List->Count(); ++i)
            if (MsgId_Text(Po_List->Entry(i)) == Id && Po_List->Entry(i).Obsolete == Obsolete)
                return &Po_List->Entry(i);
        return nullptr;
    };
    ASSERT_TRUE(Find("Done!", false));
    EXPECT_EQ(MsgStr_Text(*Find("Done!", false)), "Fertig!");
    EXPECT_FALSE(Find("Done!", false)->Fuzzy);
    ASSERT_TRUE(Find("done!", false));
    EXPECT_TRUE(Find("done!", false)->Fuzzy);
    ASSERT_TRUE(Find("Ancient text", true));
    EXPECT_EQ(MsgStr_Text(*Find("Ancient text", true)), "Alter Text");
    EXPECT_TRUE(Find("Close", true));
    EXPECT_FALSE(Find("%d line", true));
    EXPECT_FALSE(Find("%d row", true));
    EXPECT_EQ(TestSupport::Read_Bytes(De), TestSupport::Read_Bytes(TestSupport::Data_Path("catalog_update/base.po")));
    QString Out;
    if (Have_Tool("msgfmt") || TestSupport::Tools_Required()) {
        EXPECT_EQ(Run_Tool("msgfmt", {"-c", "-o", "/dev/null", Po_List->FileName}, &Out), 0) << Out.toStdString();
    }
}

// The details beside the lists tell the class of the selected message as it is now, after an
// unmap and a map made with the buttons.
TEST_F(Merge_Window, details_follow_the_selected_message_through_unmap_and_map)
{
    Load("catalog_compare/base.po", "de.po");
    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Ref_Path; });
    Form->mnu_Compare->trigger();
    ASSERT_TRUE(Merge_Reference);
    TZelGrid *G = frm_Merge->g, *G2 = frm_Merge->g2;
    const QString Export = "Export the catalog to a plain text file";
    Click(G, 2, Row_Of(G, Export));
    EXPECT_EQ(frm_Merge->lbl_Diff->text(), "Wordings are different\r\n");

    // Marked with a click on its row number, then "Unmap translation": the message is new now.
    Click(G, 0, Row_Of(G, Export));
    QTest::mouseClick(frm_Merge->bt_Unmap_Translation, Qt::LeftButton);
    ASSERT_EQ(G->Cells(5, G->Row()), QString::number(Merge_New));
    EXPECT_EQ(G->Cells(2, G->Row()), Export);
    EXPECT_EQ(frm_Merge->lbl_Diff->text(), "New\r\n");

    // Paired again by hand with the base message it came from.
    Click(G, 0, Row_Of(G, Export));
    Click(G2, 0, Row_Of(G2, "Export the catalog to a text file"));
    QTest::mouseClick(frm_Merge->bt_Map_Translation, Qt::LeftButton);
    ASSERT_EQ(G->Cells(2, G->Row()), Export);
    EXPECT_EQ(G->Cells(5, G->Row()), QString::number(Merge_Wording_Diff));
    EXPECT_EQ(frm_Merge->lbl_Diff->text(), "Wordings are different\r\n");
    frm_Merge->close();
}

// Catalog Management > Remove Selected Messages on the base while the update window is open: the
// pairs follow the base messages to their new places, and the removed message's partner is new.
TEST_F(Merge_Window, messages_removed_from_the_base_leave_no_pair_pointing_at_another_message)
{
    const QString Pot = Dir.filePath("app.pot");
    const QString New_Pot = Dir.filePath("app-2.pot");
    auto Template = [](const QStringList &Ids) {
        QString Text;
        for (const QString &Id : Ids)
            Text += QStringLiteral("msgid \"%1\"\nmsgstr \"\"\n\n").arg(Id);
        return Po(Text).toUtf8();
    };
    TestSupport::Write_Bytes(Pot, Template({"Open file", "Save all", "Print", "Close window", "Quit"}));
    TestSupport::Write_Bytes(New_Pot, Template({"Open file", "Save All", "Print...", "Close window", "Quit", "Help"}));
    // The window is up and started before the catalog opens, as the program's is: the start-up sets
    // the grid up anew.
    Connect_Window_Events(Form.get());
    Form->setAttribute(Qt::WA_ShowWithoutActivating);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->Start_Up_Done; }, 60000));
    Current_File = Pot;
    Load_Catalog();
    ASSERT_TRUE(Po_List);
    frm_Message_Remove = new Tfrm_Message_Remove;
    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return New_Pot; });
    Form->mnu_Compare->trigger();
    ASSERT_TRUE(Merge_Reference);
    TZelGrid *G = frm_Merge->g;
    frm_Merge->chk_Diff_Only->click();  // every message listed
    ASSERT_EQ(G->Cells(4, Row_Of(G, "Print...")), "3");

    // "Save all" selected by a click on its row number in the main grid, then removed.
    Click(Form->g, 0, int(Grid_Row_Of_Entry(2)));
    ASSERT_TRUE(Po_List->Entry(2).Selected);
    {
        TModal_Answer_Scope Answer(
            [&](QDialog *D) { QTest::mouseClick(static_cast<Tfrm_Message_Remove *>(D)->bt_Save, Qt::LeftButton); });
        Form->mnu_Remove_Message->trigger();
    }
    ASSERT_TRUE(frm_Message_Remove->Removed);
    ASSERT_EQ(Po_List->Count(), 5);

    // Each listed pair names the base message it really is paired with.
    for (int R = 1; R < G->RowCount(); ++R) {
        const QString Text = G->Cells(2, R);
        SCOPED_TRACE(Text.toStdString());
        const qint64 B = G->Cells(4, R).toLongLong();
        if (Text == "Save All" || Text == "Help") {
            EXPECT_EQ(B, 0);
            EXPECT_EQ(G->Cells(5, R), QString::number(Merge_New));
            continue;
        }
        ASSERT_TRUE(B >= 1 && B < Po_List->Count());
        EXPECT_EQ(QString(MsgId_Text(Po_List->Entry(B))).remove("..."), Text.chopped(Text.endsWith("...") ? 3 : 0));
    }
    EXPECT_EQ(frm_Merge->lbl_New->text(), "2");
    EXPECT_TRUE(Listed(frm_Merge->g2).isEmpty());

    // Selecting a pair's row shows its base message in the main window.
    Click(G, 2, Row_Of(G, "Close window"));
    EXPECT_EQ(MsgId_Text(Po_List->Entry(Current_Index)), "Close window");
    Click(G, 2, Row_Of(G, "Save All"));
    EXPECT_EQ(frm_Merge->lbl_Diff->text(), "New\r\n");
    frm_Merge->close();
    delete frm_Message_Remove;
    frm_Message_Remove = nullptr;
}

// Catalog Management > Manage Obsolete Messages > Remove All Obsolete Messages on the base: the
// unpaired list and its count no longer hold the removed message.
TEST_F(Merge_Window, removing_the_base_obsolete_messages_updates_the_lists)
{
    Load("catalog_compare/base.po", "de.po");
    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Ref_Path; });
    Form->mnu_Compare->trigger();
    ASSERT_TRUE(Merge_Reference);
    ASSERT_TRUE(Listed(frm_Merge->g2).contains("Ancient text"));
    EXPECT_EQ(frm_Merge->lbl_Obsolete->text(), "3");
    Answer = uMsgBox::IDYES;
    Form->mnu_Remove_All_Obsole->trigger();
    ASSERT_EQ(Asked.size(), 1);  // the command's own question
    EXPECT_EQ(Listed(frm_Merge->g2), QStringList({"Obsolete feature removed", "Never translated here"}));
    EXPECT_EQ(frm_Merge->lbl_Obsolete->text(), "2");
    frm_Merge->close();
}

// A base file that cannot be read, chosen with the browse button of the update-and-merge dialog,
// stops the command with the read error: no comparison window, and the catalog that was open
// stays open and is not compared.
TEST_F(Merge_Window, an_unreadable_base_stops_with_its_error)
{
    const QString Bad = Dir.filePath("broken.po");
    TestSupport::Write_Bytes(Bad, QByteArray("\x00\x01\x02\xff\xfe binary", 13));
    for (const bool With_Catalog : {false, true}) {
        SCOPED_TRACE(With_Catalog ? "a catalog open" : "no catalog open");
        const QString Open_Path = With_Catalog ? Load("catalog_compare/base.po", "open.po") : QString();
        Asked.clear();
        QStringList Answers = {Bad, Ref_Path};
        Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Answers.takeFirst(); });
        {
            TModal_Answer_Scope Answer([&](QDialog *) {
                QTest::mouseClick(frm_Merg_Select_File->bt_Browes_Base_File, Qt::LeftButton);
                QTest::mouseClick(frm_Merg_Select_File->bt_Browes_Ref_File, Qt::LeftButton);
                QTest::mouseClick(frm_Merg_Select_File->bt_Ok, Qt::LeftButton);
            });
            EXPECT_FALSE(Update_And_Merge());
        }
        EXPECT_TRUE(Answers.isEmpty());
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_TRUE(Asked[0].contains(Bad)) << Asked[0].toStdString();
        EXPECT_FALSE(frm_Merge->isVisible());
        EXPECT_FALSE(Merge_Reference);
        EXPECT_EQ(Po_List ? Po_List->FileName : QString(), Open_Path);
    }
    EXPECT_EQ(TestSupport::Read_Bytes(Ref_Path), Ref_Bytes);
}

// "Start update" asks before it writes over a file of the result's name, which may hold edits made
// to an earlier result; No keeps that file and opens nothing.
TEST_F(Merge_Window, an_existing_result_file_is_replaced_only_on_yes)
{
    Load("catalog_compare/base.po", "de.po");
    Base_Bytes = TestSupport::Read_Bytes(Base_Path);
    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Ref_Path; });
    Form->mnu_Compare->trigger();
    ASSERT_TRUE(Merge_Reference);
    const QByteArray Edited = Po(QStringLiteral("msgid \"Open file\"\nmsgstr \"Datei aufmachen\"\n")).toUtf8();
    const struct {
        const char *Name;
        QString Typed;  // empty: the proposed name
        int Answer;
    } Cases[] = {
        {"proposed name, No", "", uMsgBox::IDNO},
        {"typed name, Cancel", "mine.po", uMsgBox::IDCANCEL},
        {"typed name, Yes", "mine.po", uMsgBox::IDYES},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString Result = Dir.filePath(C.Typed.isEmpty() ? QStringLiteral("de.mrg.po") : C.Typed);
        TestSupport::Write_Bytes(Result, Edited);
        Asked.clear();
        Answer = C.Answer;
        {
            TModal_Answer_Scope Options([&](QDialog *) {
                if (!C.Typed.isEmpty())
                    frm_Update->txt_FileName->setText(C.Typed);
                QTest::mouseClick(frm_Update->bt_Update, Qt::LeftButton);
            });
            QTest::mouseClick(frm_Merge->bt_Update, Qt::LeftButton);
        }
        ASSERT_EQ(Asked.size(), 1);
        EXPECT_EQ(Asked[0], "The file already exists. Replace it?|" + Result);
        if (C.Answer != uMsgBox::IDYES) {
            EXPECT_EQ(TestSupport::Read_Bytes(Result), Edited);
            EXPECT_EQ(Po_List->FileName, Base_Path);
            EXPECT_TRUE(frm_Merge->isVisible());
            ASSERT_TRUE(Merge_Reference);
            EXPECT_EQ(Merge_Reference->Count(), 9);  // the comparison is still there to update from
            continue;
        }
        EXPECT_NE(TestSupport::Read_Bytes(Result), Edited);
        EXPECT_EQ(Po_List->FileName, Result);
        EXPECT_FALSE(frm_Merge->isVisible());
    }
    Inputs_Unchanged();
}

// In the Arabic interface the title's path keeps its slashes in place: it reads left to right.
TEST_F(Merge_Window, an_arabic_title_reads_the_reference_file_left_to_right)
{
    const QString Arabic = Dir.filePath("arabic.local");
    ASSERT_TRUE(TestSupport::Write_Bytes(Arabic, u_Localize::Built_In_Local_File("tarnelo.arabic.local")));
    ASSERT_TRUE(Apply_Localization(Arabic));
    Current_File = Base_Path;
    Load_Catalog();
    ASSERT_TRUE(Po_List);
    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Ref_Path; });
    Form->mnu_Compare->trigger();
    const QString Title = frm_Merge->windowTitle();
    const QString Expected = Local_Text(QStringLiteral("Update from file")) + QStringLiteral(": ") + QChar(0x2066) +
                             Ref_Path + QChar(0x2069);
    uLocal::Reset_Local();
    EXPECT_EQ(Title, Expected);
}

// The captions above the two lists say what they stand for: the reference catalog chosen, and how
// many base messages were left without a partner; with no comparison, no count and no file.
TEST_F(Merge_Window, the_captions_name_the_reference_and_count_the_unpaired_base_messages)
{
    Load("catalog_compare/base.po", "de.po");
    Open_Answer.emplace([](const QString &, const QString &, const QString &) { return QString(); });
    Form->mnu_Compare->trigger();
    ASSERT_TRUE(frm_Merge->isVisible());
    EXPECT_EQ(frm_Merge->lbl_Reference_Catalog->text(), "Reference catalog: None");
    EXPECT_EQ(frm_Merge->pnl_Obsolete_Header->text(), "Obsolete Messages");

    Open_Answer.emplace([&](const QString &, const QString &, const QString &) { return Ref_Path; });
    frm_Merge->bt_Open->click();
    ASSERT_TRUE(Merge_Reference);
    EXPECT_EQ(frm_Merge->lbl_Reference_Catalog->text(), "Reference catalog: sample.pot");
    EXPECT_EQ(frm_Merge->lbl_Reference_Catalog->toolTip(), Ref_Path);
    const QString Unpaired = frm_Merge->lbl_Obsolete->text();
    ASSERT_FALSE(Unpaired.isEmpty());
    EXPECT_EQ(frm_Merge->pnl_Obsolete_Header->text(), "Obsolete Messages   Obsolete: " + Unpaired);
    frm_Merge->close();
    Inputs_Unchanged();
}
