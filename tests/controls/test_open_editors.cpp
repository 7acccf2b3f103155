// A window with a table takes what was typed into an open cell before any of its commands acts,
// however the command is given, though the window's own code only connects its buttons plainly:
// Alt and a letter, a click, Enter on the default button, a call to click, a menu item, a shortcut,
// after another page was shown; so does a window that saves this window's table. Cancel and
// Escape drop the typed text, also from a window shown again later.
#include "controls/grid_editor.h"
#include "controls/open_editors.h"
#include "controls/zel_grid.h"

#include "common/test_support.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

using namespace zelGrid;

namespace {

// A dialog as a new one would be written: a table on the first of two pages, a field on the second,
// OK (the default), Apply, a menu with Save, Ctrl+S and Cancel, each connected straight to what it
// does. Each command takes the first cell's text.
struct TTable_Dialog {
    QDialog Dialog;
    TZelGrid *Grid = nullptr;
    QTabWidget *Pages = nullptr;
    QLineEdit *Field = nullptr;
    QPushButton *Ok = nullptr, *Apply = nullptr, *Tools = nullptr, *Cancel = nullptr;
    QMenu *Tools_Menu = nullptr;
    QString Taken;  // the cell's text as the last command took it

    TTable_Dialog()
    {
        Dialog.resize(480, 320);
        auto *L = new QVBoxLayout(&Dialog);
        Pages = new QTabWidget(&Dialog);
        Grid = new TZelGrid(Pages);
        Grid->SetColCount(2);
        Grid->SetRowCount(3);
        Grid->SetCells(1, 0, QStringLiteral("Comment"));
        Grid->SetCells(1, 1, QStringLiteral("abc"));
        Grid->SetColWidths(1, 300);
        Grid->SetAllowEdit(true);
        Pages->addTab(Grid, QStringLiteral("Table"));
        Field = new QLineEdit(Pages);
        Pages->addTab(Field, QStringLiteral("Field"));
        L->addWidget(Pages);
        auto *Buttons = new QHBoxLayout;
        Ok = new QPushButton(QStringLiteral("&Ok"), &Dialog);
        Ok->setDefault(true);
        Apply = new QPushButton(QStringLiteral("&Apply"), &Dialog);
        Tools = new QPushButton(QStringLiteral("&Tools"), &Dialog);
        Cancel = new QPushButton(QStringLiteral("&Cancel"), &Dialog);
        Cancel->setObjectName(QStringLiteral("bt_Cancel"));
        for (QPushButton *B : {Ok, Apply, Tools, Cancel})
            Buttons->addWidget(B);
        L->addLayout(Buttons);
        Tools_Menu = new QMenu(&Dialog);
        QObject::connect(Tools_Menu->addAction(QStringLiteral("Save")), &QAction::triggered, [this] { Take(); });
        QObject::connect(Tools, &QPushButton::clicked, [this] { Tools_Menu->popup(Tools->mapToGlobal(QPoint(0, 0))); });
        auto *Save_Key = new QAction(&Dialog);
        Save_Key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        Dialog.addAction(Save_Key);
        QObject::connect(Save_Key, &QAction::triggered, [this] { Take(); });
        QObject::connect(Ok, &QPushButton::clicked, [this] {
            Take();
            Dialog.accept();
        });
        QObject::connect(Apply, &QPushButton::clicked, [this] { Take(); });
        QObject::connect(Cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
    }

    void Take() { Taken = Grid->Cells(1, 1); }
    QWindow *W() { return Dialog.windowHandle(); }

    void Show()
    {
        Dialog.show();
        Dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    }

    // The first cell opened by F2 or by typing, "vv" typed after its text; nothing stored yet.
    void Type_Into_Cell(bool By_F2)
    {
        Pages->setCurrentIndex(0);
        Grid->setFocus();
        Grid->SetCol(1);
        Grid->SetRow(1);
        if (By_F2)
            QTest::keyClick(W(), Qt::Key_F2);
        QTest::keyClick(W(), 'v');
        QTest::keyClick(W(), 'v');
        ASSERT_TRUE(Grid->EditorMode());
        ASSERT_EQ(Grid->Editor()->Text(), QStringLiteral("abcvv"));
        ASSERT_EQ(Grid->Cells(1, 1), QStringLiteral("abc"));
    }

    void Click(QWidget *Target)
    {
        QTest::mouseClick(W(), Qt::LeftButton, {}, Target->mapTo(&Dialog, Target->rect().center()));
    }
};

}  // namespace

TEST(Open_Editors, every_command_of_the_window_takes_the_open_cell_and_cancel_drops_it)
{
    const struct {
        const char *Name;
        std::function<void(TTable_Dialog &)> Give;
        bool Kept;
    } Cases[] = {
        {"Alt+O", [](TTable_Dialog &D) { QTest::keyClick(D.W(), Qt::Key_O, Qt::AltModifier); }, true},
        {"a click on OK", [](TTable_Dialog &D) { D.Click(D.Ok); }, true},
        {"Alt+O after Ctrl+PgDown to the other page",
         [](TTable_Dialog &D) {
             QTest::keyClick(D.W(), Qt::Key_PageDown, Qt::ControlModifier);
             ASSERT_EQ(D.Pages->currentIndex(), 1);
             QTest::keyClick(D.W(), Qt::Key_O, Qt::AltModifier);
         },
         true},
        {"Enter in a field, for the default button",
         [](TTable_Dialog &D) {
             D.Pages->setCurrentIndex(1);
             D.Click(D.Field);
             QTest::keyClick(D.W(), Qt::Key_Return);
         },
         true},
        {"OK clicked by another part of the program", [](TTable_Dialog &D) { D.Ok->click(); }, true},
        {"Alt+A, Apply", [](TTable_Dialog &D) { QTest::keyClick(D.W(), Qt::Key_A, Qt::AltModifier); }, true},
        {"Ctrl+S", [](TTable_Dialog &D) { QTest::keyClick(D.W(), Qt::Key_S, Qt::ControlModifier); }, true},
        {"Save on the window's menu",
         [](TTable_Dialog &D) {
             QTest::keyClick(D.W(), Qt::Key_T, Qt::AltModifier);
             ASSERT_TRUE(QTest::qWaitFor([&] { return D.Tools_Menu->isVisible(); }, 5000));
             QTest::keyClick(D.Tools_Menu->windowHandle(), Qt::Key_Down);
             QTest::keyClick(D.Tools_Menu->windowHandle(), Qt::Key_Return);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !D.Tools_Menu->isVisible(); }, 5000));
         },
         true},
        {"Alt+C, Cancel", [](TTable_Dialog &D) { QTest::keyClick(D.W(), Qt::Key_C, Qt::AltModifier); }, false},
        {"a click on Cancel", [](TTable_Dialog &D) { D.Click(D.Cancel); }, false},
        {"Escape after Ctrl+PgDown to the other page",
         [](TTable_Dialog &D) {
             QTest::keyClick(D.W(), Qt::Key_PageDown, Qt::ControlModifier);
             QTest::keyClick(D.W(), Qt::Key_Escape);
         },
         false},
        {"Escape in the cell, then in the window",
         [](TTable_Dialog &D) {
             QTest::keyClick(D.W(), Qt::Key_Escape);
             EXPECT_TRUE(D.Dialog.isVisible());
             QTest::keyClick(D.W(), Qt::Key_Escape);
         },
         false},
    };
    for (const bool By_F2 : {true, false})
        for (const auto &C : Cases) {
            SCOPED_TRACE(std::string(C.Name) + (By_F2 ? ", the cell opened by F2" : ", the cell opened by typing"));
            TTable_Dialog D;
            D.Show();
            D.Type_Into_Cell(By_F2);
            C.Give(D);
            // A button pressed by its letter is clicked a moment later, as it shows itself pressed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return C.Kept ? !D.Taken.isEmpty() : !D.Dialog.isVisible(); }, 5000));
            EXPECT_FALSE(D.Grid->EditorMode());
            if (C.Kept) {
                EXPECT_EQ(D.Taken, QStringLiteral("abcvv"));
                EXPECT_EQ(D.Grid->Cells(1, 1), QStringLiteral("abcvv"));
                continue;
            }
            EXPECT_FALSE(D.Dialog.isVisible());
            EXPECT_TRUE(D.Taken.isEmpty());
            // Shown again, the window's OK takes the cell as it was, nothing of the dropped text.
            D.Show();
            D.Click(D.Ok);
            EXPECT_EQ(D.Taken, QStringLiteral("abc"));
        }
}

// The escape table is saved by the template editor: what the saver does takes the other window's
// open cell, made active by the user or given a command by the program; closing the table's own
// window drops it.
TEST(Open_Editors, a_window_that_saves_another_windows_table_takes_its_open_cell)
{
    const struct {
        const char *Name;
        std::function<void(TTable_Dialog &, QDialog &, QPushButton &)> Give;
        bool Kept;
    } Cases[] = {
        {"the saver made active",
         [](TTable_Dialog &, QDialog &Saver, QPushButton &) {
             Saver.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&Saver));
         },
         true},
        {"the saver's Save clicked by the program", [](TTable_Dialog &, QDialog &, QPushButton &Save) { Save.click(); },
         true},
        {"the saver closed", [](TTable_Dialog &, QDialog &Saver, QPushButton &) { Saver.close(); }, true},
        {"the table's window closed, then the saver's Save",
         [](TTable_Dialog &D, QDialog &, QPushButton &Save) {
             D.Dialog.close();
             Save.click();
         },
         false},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        QDialog Saver;
        auto *Save = new QPushButton(QStringLiteral("&Save"), &Saver);
        QString Saved;
        TTable_Dialog D;
        QObject::connect(Save, &QPushButton::clicked, [&] { Saved = D.Grid->Cells(1, 1); });
        // What the saver writes at its closing.
        struct TClose_Filter : QObject {
            std::function<void()> On_Close;
            bool eventFilter(QObject *, QEvent *E) override
            {
                if (E->type() == QEvent::Close)
                    On_Close();
                return false;
            }
        } Closing;
        Closing.On_Close = [&] { Saved = D.Grid->Cells(1, 1); };
        // The saver's own close handling runs after every filter of its rules.
        Saver.installEventFilter(&Closing);
        Saver.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Saver));
        Controls::Saves_Tables_Of(&Saver, &D.Dialog);
        D.Show();
        D.Type_Into_Cell(true);
        C.Give(D, Saver, *Save);
        EXPECT_FALSE(D.Grid->EditorMode());
        const QString Expected = C.Kept ? QStringLiteral("abcvv") : QStringLiteral("abc");
        EXPECT_EQ(D.Grid->Cells(1, 1), Expected);
        // A command of the saver that is no button (a click in its list) finds the table so too.
        if (!Saved.isNull()) {
            EXPECT_EQ(Saved, Expected);
        }
    }
}
