#pragma once
// The shared start of every benchmark program: the offscreen platform, the
// application object the measured code needs, then Google Benchmark.
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

// A folder for the files a benchmark writes, removed when the program ends.
inline const QTemporaryDir& benchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// What undoes the fixtures made by benchFixture, latest first.
inline std::vector<std::function<void()>>& benchTeardowns()
{
    static std::vector<std::function<void()>> teardowns;
    return teardowns;
}

// The one `Fixture` of the program, made when first asked for. It goes while
// the application object still stands: a test session closes its windows
// and puts the application back as it goes, which it cannot do after.
template <typename Fixture>
Fixture& benchFixture()
{
    static std::unique_ptr<Fixture> fixture;
    if (!fixture) {
        fixture = std::make_unique<Fixture>();
        benchTeardowns().push_back([] { fixture.reset(); });
    }
    return *fixture;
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
    while (!benchTeardowns().empty()) {
        const std::function<void()> teardown = std::move(benchTeardowns().back());
        benchTeardowns().pop_back();
        teardown();
    }
    return 0;
}
