// The program block run as the user starts the program: the script runs once the main window has
// finished its start-up, then the window closes without a question and the block returns.
#pragma once
#include "dialogs/modal_seam.h"
#include "foundation/options.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/program.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

// The block's result in Result; true when the script ran.
inline bool Run_Program_Script(const QStringList &Args, int &Result, const std::function<void()> &Script)
{
    bool Activated = false, Queued = false, Ran = false;
    // Looked at whenever the event loop has nothing left to do, so no timer paces the start-up.
    const QMetaObject::Connection Idle =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] {
            if (Queued || !frm_main || !frm_main->isVisible())
                return;
            if (!frm_main->Start_Up_Done) {
                // The offscreen platform never activates a window by itself.
                if (!Activated) {
                    Activated = true;
                    frm_main->activateWindow();
                }
                return;
            }
            Queued = true;
            // Out of the dispatcher's own call: the script may open dialogs and close the window.
            QMetaObject::invokeMethod(
                frm_main,
                [&] {
                    Ran = true;
                    Script();
                    if (frm_main) {
                        if (Po_List)
                            Po_List->Set_Modified(false);
                        frm_main->close();
                    }
                },
                Qt::QueuedConnection);
        });
    Result = Program_Block(Args);
    QObject::disconnect(Idle);
    return Ran;
}

// The block run with Options as they are and no introduction; the start window the options of an
// earlier run may bring up is no part of these tests, so it is closed as soon as it is shown.
// True when the script ran.
inline bool Run_Program_Without_Start_Window(const std::function<void()> &Script, const QStringList &Args = {})
{
    const uDialogs::TModal_Answer_Scope No_Start_Window([](QDialog *) {});
    Options.Show_Intro = false;
    Save_Options(Options);
    int Result = -1;
    return Run_Program_Script(Args, Result, [&] {
        Options.Show_Intro = false;
        Script();
    });
}

// File opened without the check on opening, in the main window made the active one within Ms.
inline void Open_In_Active_Window(const QString &File, int Ms = 120000)
{
    Options.Verify_On_Open = false;
    Open_File(File);
    ASSERT_TRUE(Po_List);
    frm_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return frm_main->isActiveWindow(); }, Ms));
}
