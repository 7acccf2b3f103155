// The reference, domain and keyword filters opened by the View menu's commands on a catalog with
// references with and without line numbers, two domains and keywords in sources and translations:
// which grid rows each choice leaves, and that clearing the filter gives back every row.
#include "common/window_input.h"
#include "dialogs/filter_lists.h"
#include "dialogs/frm_domain_list.h"
#include "dialogs/frm_keyword_filter.h"
#include "dialogs/frm_reference_list.h"
#include "foundation/local_text.h"
#include "mainwindow/menu_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using uDialogs::TModal_Answer_Scope;

namespace {

// Fixture that builds the reference, domain and keyword forms, shows the main window and loads the
// filter catalog, so each test starts with all eight entries listed.
struct Filter_Dialogs : Menu_Window {
    void SetUp() override
    {
        Menu_Window::SetUp();
        frm_Reference_List = Own(new Tfrm_Reference_List(), frm_Reference_List);
        frm_Domain_List = Own(new Tfrm_Domain_List(), frm_Domain_List);
        frm_Keyword_Filter = Own(new Tfrm_Keyword_Filter(), frm_Keyword_Filter);
        Form->show();
        Load(QStringLiteral("filter_lists/catalog.po"));
        // 1 Open, 2 Save, 3 Open file, 4 Print, 5 No reference, 6 Extra (domain extra),
        // 7 More (domain more) and 8 More to open.
    }

    // Own stores the new form in Forms and pushes to Clear_Globals a lambda that sets the matching
    // global pointer to null; it returns the form so SetUp can assign the global in the same line.
    template <typename T>
    T *Own(T *Form_Made, T *&Global)
    {
        Forms.emplace_back(Form_Made);
        // Global is a reference to the global pointer variable itself, so capturing it by
        // reference lets the lambda clear that global later.
        Clear_Globals.push_back([&Global] { Global = nullptr; });
        return Form_Made;
    }

    // The entries the main grid lists, in row order.
    static QList<qint64> Listed()
    {
        // Rows whose entry index is zero or below (the header and rows without an entry) are
        // skipped, so the list holds only message entries.
        QList<qint64> Entries;
        for (int Row = 1; Row < frm_main->g->RowCount(); ++Row)
            if (const qint64 E = Entry_Index_Of_Row(Row); E > 0)
                Entries.append(E);
        return Entries;
    }

    // The list's rows as (file or domain, count).
    static QList<QStringList> List_Rows(const TFilter_List_Form *F)
    {
        QList<QStringList> Rows;
        // Column 2 holds the file or domain and column 3 its count; row 0 is the title row and is
        // left out.
        for (int Row = 1; Row < F->g->RowCount(); ++Row)
            Rows.append({F->g->Cells(2, Row), F->g->Cells(3, Row)});
        return Rows;
    }

    // Moves the list's current row down by Steps with the arrow key, as the user does.
    static void Step_Down(TFilter_List_Form *F, int Steps)
    {
        // The grid takes focus first because the key clicks go to the window and reach the focused
        // widget.
        F->g->setFocus();
        for (int i = 0; i < Steps; ++i)
            QTest::keyClick(F->windowHandle(), Qt::Key_Down);
    }

    static void Type(QWidget *Window, const QString &Text) { Window_Input::Type(Window, Text); }

    // The unfiltered listing: every entry of the catalog, in grid order.
    static const QList<qint64> All;
};

const QList<qint64> Filter_Dialogs::All{1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

TEST_F(Filter_Dialogs, a_row_chosen_in_the_reference_or_domain_list_leaves_exactly_its_entries)
{
    struct Case {
        const char *Name;
        // A pointer to the QAction member, so one loop drives both the reference and the domain
        // command.
        QAction *Tfrm_main::*Command;
        int Row;
        QList<qint64> Expected;
    };
    const Case Cases[] = {
        {"a file referenced with line numbers, twice on one line", &Tfrm_main::mnu_View_Reference, 1, {1, 3}},
        {"a file also referenced without a line number", &Tfrm_main::mnu_View_Reference, 2, {2, 3, 8}},
        {"a file referenced once", &Tfrm_main::mnu_View_Reference, 3, {4}},
        {"the first domain", &Tfrm_main::mnu_View_Domain, 1, {6}},
        {"the second domain", &Tfrm_main::mnu_View_Domain, 2, {7}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        // The view option is reset and the filter reapplied before each case, so the list opens on
        // an unfiltered grid.
        Reset_View_Option(View_Option);
        Apply_View_Filter();
        QList<QStringList> Shown;
        {
            // The answer runs while the modal list is open; the inner braces end the scope before
            // the grid is checked.
            TModal_Answer_Scope Answer([&](QDialog *D) {
                auto *F = static_cast<TFilter_List_Form *>(D);
                Shown = List_Rows(F);
                // The list opens on row 1, so Row - 1 presses reach the wanted row: for row 3 that
                // is two presses.
                Step_Down(F, C.Row - 1);
                QTest::mouseClick(F->bt_Ok, Qt::LeftButton);
            });
            (Form.get()->*C.Command)->trigger();
        }
        // Both lists are shown the same way for every case, whichever row is then chosen.
        if (C.Command == &Tfrm_main::mnu_View_Reference) {
            EXPECT_EQ(Shown,
                      (QList<QStringList>{{"src/ui/main.c", "3"}, {"src/io/file.c", "3"}, {"lib/print.c", "1"}}));
        } else {
            EXPECT_EQ(Shown, (QList<QStringList>{{"extra", "1"}, {"more", "1"}}));
        }
        EXPECT_EQ(Listed(), C.Expected);
        EXPECT_TRUE(frm_main->lbl_Filtered->isVisibleTo(frm_main));
    }
    // Cancel leaves the filter as it was.
    TModal_Answer_Scope Answer(
        [](QDialog *D) { QTest::mouseClick(static_cast<TFilter_List_Form *>(D)->bt_Cancel, Qt::LeftButton); });
    Form->mnu_View_Reference->trigger();
    // The last case left only entry 7 (the second domain), and Cancel leaves exactly that.
    EXPECT_EQ(Listed(), QList<qint64>{7});
}

// Both lists answer Alt with the keys their OK and Cancel show, as the other dialogs do.
TEST_F(Filter_Dialogs, the_reference_and_domain_lists_ok_and_cancel_answer_alt_and_their_keys)
{
    for (QAction *Tfrm_main::*Command : {&Tfrm_main::mnu_View_Reference, &Tfrm_main::mnu_View_Domain}) {
        Reset_View_Option(View_Option);
        Apply_View_Filter();
        bool Closed = false;
        {
            TModal_Answer_Scope Answer([&](QDialog *D) {
                auto *F = static_cast<TFilter_List_Form *>(D);
                // QKeySequence::mnemonic gives the Alt key of the letter marked with an ampersand,
                // or an empty sequence if there is none.
                const QKeySequence Ok = QKeySequence::mnemonic(F->bt_Ok->text());
                const QKeySequence Cancel = QKeySequence::mnemonic(F->bt_Cancel->text());
                EXPECT_FALSE(Ok.isEmpty())
                    << F->windowTitle().toStdString() << ": no key on " << F->bt_Ok->text().toStdString();
                ASSERT_FALSE(Cancel.isEmpty())
                    << F->windowTitle().toStdString() << ": no key on " << F->bt_Cancel->text().toStdString();
                EXPECT_NE(Ok, Cancel);
                F->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(F));
                // The selection is moved before Cancel, so the check below also shows that Cancel
                // ignores the changed row.
                Step_Down(F, 1);
                // The first key of the sequence is sent with its modifiers, as the user would
                // press Alt and the letter.
                QTest::keyClick(F->windowHandle(), Cancel[0].key(), Cancel[0].keyboardModifiers());
                Closed = QTest::qWaitFor([F] { return !F->isVisible(); }, 5000);
            });
            (Form.get()->*Command)->trigger();
        }
        EXPECT_TRUE(Closed) << "Alt and Cancel's key left the list open";
        // Every entry must still be listed, since Cancel applies no filter.
        EXPECT_EQ(Listed(), All) << "Cancel filtered";
    }
}

TEST_F(Filter_Dialogs, a_double_click_filters_while_the_list_stays_open_and_each_showing_is_refilled)
{
    QList<qint64> After_Double_Click;
    bool Open_After = false;
    {
        TModal_Answer_Scope Answer([&](QDialog *D) {
            auto *F = static_cast<TFilter_List_Form *>(D);
            // The cell rectangle is shifted by the viewport's position so the click lands on row 3
            // in viewport coordinates; row 3 is lib/print.c, which only entry 4 references.
            const QPoint P = F->g->CellRect(2, 3).center() - F->g->viewport()->geometry().topLeft();
            QTest::mouseDClick(F->g->viewport(), Qt::LeftButton, Qt::NoModifier, P);
            After_Double_Click = Listed();
            Open_After = F->isVisible();
            Step_Down(F, 1);  // past the last row: stays on row 3
            QTest::mouseClick(F->bt_Ok, Qt::LeftButton);
        });
        Form->mnu_View_Reference->trigger();
    }
    EXPECT_EQ(After_Double_Click, QList<qint64>{4});
    EXPECT_TRUE(Open_After);
    // OK keeps the filter the double click already applied.
    EXPECT_EQ(Listed(), QList<qint64>{4});

    // The same file, edited since: the list follows the catalog.
    Po_List->Entry(5).References.append(QStringLiteral("tools/new.c:1"));
    QList<QStringList> Shown;
    TModal_Answer_Scope Answer([&](QDialog *D) {
        Shown = List_Rows(static_cast<TFilter_List_Form *>(D));
        QTest::mouseClick(static_cast<TFilter_List_Form *>(D)->bt_Cancel, Qt::LeftButton);
    });
    Form->mnu_View_Reference->trigger();
    ASSERT_EQ(Shown.size(), 4);
    EXPECT_EQ(Shown[3], (QStringList{"tools/new.c", "1"}));
}

// The reference column is as wide as its folder in the fixed-width font and its file name in bold
// take, the fonts they are drawn in: no file name is cut at its end.
TEST_F(Filter_Dialogs, the_reference_column_fits_each_path_in_the_fonts_it_is_drawn_in)
{
    // A path much longer than the others, so the column width is set by the widest reference.
    Po_List->Entry(5).References.append(QStringLiteral("a/much/longer/folder/name/base.html:1"));
    int Column = 0;
    QList<int> Needed;
    TModal_Answer_Scope Answer([&](QDialog *D) {
        auto *F = static_cast<TFilter_List_Form *>(D);
        // The folder part is measured in Courier New and the file part in bold, plus 6 pixels of
        // margin, as the column needs.
        QFont Folder = F->g->font(), File = F->g->font();
        Folder.setFamily(QStringLiteral("Courier New"));
        File.setBold(true);
        // Column 2 is the reference column whose width is checked against every row.
        Column = F->g->ColWidths(2);
        for (int Row = 1; Row < F->g->RowCount(); ++Row) {
            const TReference_Parts Parts = Split_Reference_Path(F->g->Cells(2, Row));
            Needed << QFontMetrics(Folder).horizontalAdvance(Parts.Folder) +
                          QFontMetrics(File).horizontalAdvance(Parts.File) + 6;
        }
        QTest::mouseClick(F->bt_Cancel, Qt::LeftButton);
    });
    Form->mnu_View_Reference->trigger();
    ASSERT_EQ(Needed.size(), 4);
    for (const int Need : std::as_const(Needed))
        EXPECT_GE(Column, Need);
}

TEST_F(Filter_Dialogs, typing_a_keyword_filters_at_once_and_reset_gives_back_every_row_and_the_entry)
{
    // Entry 4 is made current so the test can check that each Reset brings it back.
    Select(4);
    Form->mnu_View_Keyword->trigger();
    Tfrm_Keyword_Filter *K = frm_Keyword_Filter;
    ASSERT_TRUE(K->isVisible());
    ASSERT_EQ(K->focusWidget(), K->txt_Keyword);
    struct Case {
        const char *Typed;
        QList<qint64> Expected;
    };
    // Each keyword is typed after Reset, one key at a time; the grid follows every key.
    const Case Cases[] = {
        {"OPEN", {1, 3, 8}},  // letter case does not count
        {"open f", {3}},
        {"ouvert", {6}},  // translations count too
        {"zzz", {}},
    };
    for (const Case &C : Cases) {
        QTest::mouseClick(K->bt_Reset, Qt::LeftButton);
        // After Reset the grid lists all eight entries again before the next keyword is typed.
        EXPECT_EQ(Listed(), All);
        EXPECT_EQ(Current_Index, 4) << "clearing the filter brings the entry back";
        QTest::mouseClick(K->txt_Keyword, Qt::LeftButton);
        Type(K, QString::fromLatin1(C.Typed));
        EXPECT_EQ(K->txt_Keyword->text(), QString::fromLatin1(C.Typed));
        EXPECT_EQ(Listed(), C.Expected) << C.Typed;
    }
    QTest::mouseClick(K->bt_Reset, Qt::LeftButton);
    EXPECT_TRUE(K->txt_Keyword->text().isEmpty());
    EXPECT_EQ(Listed(), All);
    EXPECT_FALSE(frm_main->lbl_Filtered->isVisibleTo(frm_main));

    // Without live filtering, typing waits for the Filter button.
    EXPECT_FALSE(K->bt_Filter->isEnabled());
    // The click at x = 8 hits the check box's indicator; it turns live filtering off, which
    // enables the Filter button.
    QTest::mouseClick(K->chk_Life, Qt::LeftButton, Qt::NoModifier, QPoint(8, K->chk_Life->height() / 2));
    ASSERT_TRUE(K->bt_Filter->isEnabled());
    QTest::mouseClick(K->txt_Keyword, Qt::LeftButton);
    Type(K, QStringLiteral("print"));
    // With live filtering off, typing leaves the grid unfiltered until Filter is pressed.
    EXPECT_EQ(Listed(), All);
    QTest::mouseClick(K->bt_Filter, Qt::LeftButton);
    EXPECT_EQ(Listed(), QList<qint64>{4});
    QTest::mouseClick(K->bt_Cancel, Qt::LeftButton);
    EXPECT_FALSE(K->isVisible());
    // Nothing was added to Asked during the run; its contents are printed if that fails.
    EXPECT_TRUE(Asked.isEmpty()) << Asked.join(u'\n').toStdString();
}

// Backslashes become forward slashes in the folder, and a path ending in a slash has an empty file
// name.
TEST(Reference_Drawing, the_folder_and_the_file_name_are_drawn_apart)
{
    struct Case {
        const char *Reference, *Folder, *File;
    };
    const Case Cases[] = {
        {"src/ui/main.c", "src/ui/", "main.c"},
        {"main.c", "", "main.c"},
        {"C:\\src\\app.c", "C:/src/", "app.c"},
        {"src/ui/", "src/ui/", ""},
    };
    for (const Case &C : Cases) {
        const TReference_Parts P = Split_Reference_Path(QString::fromLatin1(C.Reference));
        EXPECT_EQ(P.Folder, QString::fromLatin1(C.Folder)) << C.Reference;
        EXPECT_EQ(P.File, QString::fromLatin1(C.File)) << C.Reference;
    }
}

TEST_F(Filter_Dialogs, a_right_to_left_interface_mirrors_the_dialogs_but_not_the_keyword)
{
    // The orientation is saved here and restored at the end, so later tests see the language as it
    // was.
    const QString Was = Localization.Target_Language.Orientation;
    Localization.Target_Language.Orientation = QStringLiteral("rtl");
    Form->mnu_View_Keyword->trigger();
    EXPECT_TRUE(frm_Keyword_Filter->isRightToLeft());
    // The keyword field stays left to right while the dialog around it is mirrored.
    EXPECT_FALSE(frm_Keyword_Filter->txt_Keyword->isRightToLeft());
    bool List_Mirrored = false;
    {
        TModal_Answer_Scope Answer([&](QDialog *D) {
            List_Mirrored = D->isRightToLeft();
            // Rejecting closes the domain list as soon as its direction has been read.
            D->reject();
        });
        Form->mnu_View_Domain->trigger();
    }
    EXPECT_TRUE(List_Mirrored);
    Localization.Target_Language.Orientation = Was;
    frm_Keyword_Filter->hide();
}
