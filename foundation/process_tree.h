// A running program together with the programs it started, read from /proc: the processor time
// they have spent, so a wait can tell a busy program from a hung one, and their ids, so a program
// ended at a time limit takes the programs it started (a launcher's real worker) with it.
#pragma once
#include <QList>
#include <QtGlobal>

namespace uProcess_Tree {
struct TTree_Usage {
    // Processor time (user and system) of the program and its descendants, including that of
    // descendants that have ended and been waited for.
    qint64 Cpu_Ms = 0;
    // The descendants' process ids, the program's own not among them.
    QList<qint64> Descendants;
};

// The usage of the program with the given process id and its descendants; nothing when it is gone.
TTree_Usage Tree_Usage(qint64 Pid);
}
