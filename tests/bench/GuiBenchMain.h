// The main of a benchmark program over the windows: an application (offscreen unless a display
// is asked for), the benchmarks, then the windows destroyed.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/Forms.h"

inline int runGuiBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    destroyAllForms();
    return 0;
}
