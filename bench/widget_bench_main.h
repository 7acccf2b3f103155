// The entry of the benchmarks that need widgets: an offscreen application whose program folder is
// a temporary one, so a run writes nothing beside the built program.
#pragma once
#include "foundation/app_path.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

inline int Run_Widget_Benchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QTemporaryDir App_Folder;
    Foundation::Set_App_Path_Override(App_Folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
