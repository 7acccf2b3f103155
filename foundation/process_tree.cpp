// Reads the process table from /proc/<pid>/stat to sum a program's processor time with that of
// the programs it started.
#include "foundation/process_tree.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <unistd.h>

namespace uProcess_Tree {
namespace {
struct TProc_Stat {
    qint64 Parent = 0;
    qint64 Ticks = 0;
};

// The fields after the command name, which may hold spaces and parentheses, so it ends at the
// last ')'. Then: state, ppid, ... utime (14th field of the line), stime, cutime, cstime.
bool Read_Stat(const QString &Pid, TProc_Stat &Stat)
{
    QFile File(QStringLiteral("/proc/") + Pid + QStringLiteral("/stat"));
    if (!File.open(QIODevice::ReadOnly))
        return false;
    const QByteArray Line = File.read(4096);
    const qsizetype Name_End = Line.lastIndexOf(')');
    if (Name_End < 0)
        return false;
    const QList<QByteArray> Fields = Line.mid(Name_End + 2).split(' ');
    if (Fields.size() < 15)
        return false;
    Stat.Parent = Fields[1].toLongLong();
    for (int I = 11; I <= 14; ++I)
        Stat.Ticks += Fields[I].toLongLong();
    return true;
}
}

TTree_Usage Tree_Usage(qint64 Pid)
{
    QHash<qint64, TProc_Stat> Table;
    const QStringList Entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &Entry : Entries) {
        bool Numeric = false;
        const qint64 Id = Entry.toLongLong(&Numeric);
        TProc_Stat Stat;
        if (Numeric && Read_Stat(Entry, Stat))
            Table.insert(Id, Stat);
    }
    TTree_Usage Usage;
    if (!Table.contains(Pid))
        return Usage;
    QMultiHash<qint64, qint64> Children;
    for (auto It = Table.cbegin(); It != Table.cend(); ++It)
        Children.insert(It.value().Parent, It.key());
    qint64 Ticks = 0;
    QList<qint64> Pending{Pid};
    // The table is read one process at a time while ids are reused, so it may hold a loop.
    QSet<qint64> Seen{Pid};
    while (!Pending.isEmpty()) {
        const qint64 Id = Pending.takeLast();
        Ticks += Table.value(Id).Ticks;
        if (Id != Pid)
            Usage.Descendants.append(Id);
        for (auto It = Children.constFind(Id); It != Children.cend() && It.key() == Id; ++It)
            if (!Seen.contains(It.value())) {
                Seen.insert(It.value());
                Pending.append(It.value());
            }
    }
    static const qint64 Ticks_Per_Second = sysconf(_SC_CLK_TCK);
    Usage.Cpu_Ms = Ticks * 1000 / qMax<qint64>(Ticks_Per_Second, 1);
    return Usage;
}
}
