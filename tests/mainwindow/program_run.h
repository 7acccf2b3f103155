// The program block run as the user starts the program: the script runs once the main window has
// finished its start-up, then the window closes without a question and the block returns.
#pragma once
#include "mainwindow/frm_main.h"
#include "mainwindow/main_state.h"
#include "mainwindow/program.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QStringList>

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
