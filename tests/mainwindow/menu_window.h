// A real main window with its commands connected, the windows that are not built yet standing in,
// and every dialog, launch and message answered, for the tests of menus, tool bar and status bar.
#pragma once
#include "edit_window.h"

#include "controls/frm_font_dialog.h"
#include "dialogs/modal_seam.h"
#include "foundation/launcher.h"
#include "foundation/ui/form_utils.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/main_menu.h"
#include "mainwindow/long_lived_windows.h"

#include <QMenu>
#include <QMenuBar>

#include <optional>
#include <type_traits>
#include <vector>

struct Menu_Window : Edit_Window {
    std::vector<std::unique_ptr<QWidget>> Forms;
    std::vector<std::function<void()>> Clear_Globals;
    QList<Foundation::TLaunch_Request> Launched;
    QStringList Open_Answers;  // names the open dialogs choose, in turn ('' = cancel)
    QStringList Modal_Shown;   // option dialogs shown; each is left without an answer (cancelled)
    std::optional<Tfrm_Font_Dialog::TExecute_Hook_Scope> Font_Answer;
    std::optional<Foundation::TLaunch_Hook_Scope> Launches;
    std::optional<uCommon::TOpen_File_Hook_Scope> Open_Answer;
    std::optional<uDialogs::TModal_Answer_Scope> Modal_Answer;

    void SetUp() override
    {
        Edit_Window::SetUp();
        Answer = uMsgBox::IDNO;
        frm_Font_Dialog = new Tfrm_Font_Dialog();
        Forms.emplace_back(frm_Font_Dialog);
        Clear_Globals.push_back([] { frm_Font_Dialog = nullptr; });
        Font_Answer.emplace([](Tfrm_Font_Dialog &) { return false; });
        Launches.emplace([this](const Foundation::TLaunch_Request &R) {
            Launched.append(R);
            return true;
        });
        Open_Answer.emplace([this](const QString &, const QString &, const QString &) {
            return Open_Answers.isEmpty() ? QString() : Open_Answers.takeFirst();
        });
        Save_Answer.emplace([](const QString &, const QString &, const QString &) { return QString(); });
        Modal_Answer.emplace([this](QDialog *D) { Modal_Shown.append(D->objectName()); });
        Connect_Menu_Commands(Form.get());
    }

    // A long-lived window the test made, owned here and its global cleared at the end.
    template <typename T>
    T *Own(T *Made, T *&Global)
    {
        Forms.emplace_back(Made);
        Clear_Globals.push_back([&Global] { Global = nullptr; });
        return Made;
    }

    void TearDown() override
    {
        Edit_Window::TearDown();
        for (auto &Clear : Clear_Globals)
            Clear();
        Forms.clear();
    }

    // The leaf items of a menu and its submenus, without the items made at run time.
    static void Collect(QMenu *Menu, QList<QAction *> &Leaves)
    {
        for (QAction *A : Menu->actions()) {
            if (A->isSeparator() || A->property("Hint").toString() == QLatin1String("|"))
                continue;
            if (A->menu())
                Collect(A->menu(), Leaves);
            else
                Leaves.append(A);
        }
    }
    QList<QAction *> Main_Menu_Leaves() const
    {
        QList<QAction *> Leaves;
        for (QAction *Top : Form->MainMenu1->actions())
            if (Top->menu())
                Collect(Top->menu(), Leaves);
        return Leaves;
    }
    QList<QAction *> Popup_Leaves() const
    {
        QList<QAction *> Leaves;
        for (QMenu *M : {Form->pop_Str, Form->pop_g, Form->pop_Header, Form->pop_Segment, Form->pop_Find_in_Files})
            Collect(M, Leaves);
        return Leaves;
    }
    // A menu opening and closing as the user would see it.
    static void Open(QMenu *Menu) { emit Menu->aboutToShow(); }
    static void Close(QMenu *Menu) { emit Menu->aboutToHide(); }
    QAction *Item(const char *Name) const { return Form->findChild<QAction *>(QString::fromLatin1(Name)); }
};
