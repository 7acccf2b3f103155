// The state the windows share with the main window, and the busy guard.
#include "workspace/workspace_state.h"
#include "foundation/termination_watch.h"

#include <QApplication>
#include <QTimer>

#include <vector>

std::unique_ptr<TPoList> Po_List;
QString Current_File;
qint64 Current_Index = -1;
qint64 Plural_Tab = -1;
bool Updating_Editors = false;

namespace {
int Busy_Count = 0;
std::vector<std::function<void()>> Idle_Work;
}

Qt::LayoutDirection Translation_Direction()
{
    return Po_List && Po_List->Props.Rtl ? Qt::RightToLeft : Qt::LeftToRight;
}

Qt::LayoutDirection Source_Direction() { return Qt::LeftToRight; }

TBusy_Guard::TBusy_Guard()
{
    if (Busy_Count++ == 0 && qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

TBusy_Guard::~TBusy_Guard()
{
    if (--Busy_Count > 0)
        return;
    // A close given meanwhile has stopped the long steps; it goes on (or is cancelled) on its own now.
    TTermination_Watch::Set_Close_Asked(false);
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
    if (Idle_Work.empty())
        return;
    // Posted, so the postponed work never runs inside the code that held the guard.
    QTimer::singleShot(0, [] {
        // Another long operation may have started meanwhile; its guard posts the work again.
        if (App_Busy())
            return;
        auto Work = std::move(Idle_Work);
        Idle_Work.clear();
        for (auto &Item : Work)
            Item();
    });
}

bool App_Busy() { return Busy_Count > 0; }

void Run_When_Idle(std::function<void()> Work)
{
    if (!App_Busy()) {
        Work();
        return;
    }
    Idle_Work.push_back(std::move(Work));
}
