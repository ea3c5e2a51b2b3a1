#pragma once
// The shared start of every benchmark program: the offscreen platform, the
// application object the measured code needs, then Google Benchmark.
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A folder for the files a benchmark writes, removed when the program ends.
inline const QTemporaryDir& benchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

template <typename Application>
int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
