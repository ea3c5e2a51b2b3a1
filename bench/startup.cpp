// Starting the program until its main window is shown, each run a fresh
// process: the program itself (build/parvelonde, started with
// PARVELONDE_QUIT_WHEN_SHOWN so that it says when its main window has been
// painted, then quits) over a library of 0, 1,000 or 20,000 packages in 50
// category folders (the first argument), against the same program over an
// empty library and against a Qt Widgets hello window of the same size built
// the same way (bench/programs/hello_window.cpp), in the same run.
// The three start in turn, so that a loaded machine weighs on all alike,
// which of the two programs goes first alternating from run to run, and each
// run on one processor, the runs going round every processor this process
// may use: on a machine whose processors run at unequal speeds, two programs
// left to the scheduler can land on a fast and a slow one, and their ratio
// then says where they ran. A first start of each, which fills the caches, is
// not counted. Each runs in a temporary home that its first start has set up,
// as a reader's second start finds it.
//
// The second argument: 0 warm (the library's folders are in the page cache,
// as at a second start), 1 cold (the page cache, with the folders and files
// the kernel remembers, is dropped before each start, as after a reboot;
// this needs the right to write /proc/sys/vm/drop_caches, and the case is
// skipped without it).
//
// Printed: the medians of the time from the start to the window painted
// ("program_ms", "empty_ms", "hello_ms") and of each run's ratios
// ("x_empty": the library's start over the empty library's, "x_hello"); the
// processor time of the whole run ("program_cpu_ms", "x_hello_cpu"); the
// shared libraries mapped when the window is shown ("program_libraries",
// "hello_libraries"). Other programs on the machine only ever add time, so
// the fastest runs are shown too ("program_min_ms", "empty_min_ms",
// "hello_min_ms", "x_empty_min").
//
// Run by hand: build/bench/bench_startup
#include "support/core/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "BenchMain.h"
#include "ChildProcess.h"
#include "Medians.h"
#include "OneProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

#include <unistd.h>

namespace {

const QByteArray kShown = "shown";
constexpr int kCategories = 50;

ChildRun startProgram()
{
    return ChildProcess::run(QStringLiteral(PARVELONDE_PROGRAM), {}, kShown);
}

ChildRun startHelloWindow()
{
    return ChildProcess::run(QStringLiteral(HELLO_WINDOW_PROGRAM), {}, kShown);
}

// The program's start finds its folders below HOME and the XDG folders.
void useHome(const TempHome& home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.config()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.data()));
}

// A library of `packages` packages spread over the category folders, each
// with a short page table and its settings, as a reader's library holds them.
bool writeLibrary(const TempHome& home, int packages)
{
    const QString library = home.activeData();
    for (int i = 0; i < packages; ++i) {
        const QString package =
            QStringLiteral("%1/Category %2/Book %3.pkg").arg(library).arg(i % kCategories, 2, 10, QLatin1Char('0')).arg(i, 5, 10, QLatin1Char('0'));
        if (!QDir().mkpath(package))
            return false;
        QFile data(package + QStringLiteral("/Data.txt"));
        QFile settings(package + QStringLiteral("/PkgSettings.txt"));
        if (!data.open(QIODevice::WriteOnly) || data.write("i\t<<Preface>>Text\n1\tText\n") < 0
            || !settings.open(QIODevice::WriteOnly) || settings.write("0\n0\n0\n0\n") < 0)
            return false;
    }
    return true;
}

// Drops the page cache and what the kernel remembers of folders and files;
// false when this process may not.
bool dropCaches()
{
    ::sync();
    QFile control(QStringLiteral("/proc/sys/vm/drop_caches"));
    return control.open(QIODevice::WriteOnly) && control.write("3\n") == 2;
}

void BM_StartToMainWindowShown(benchmark::State& state)
{
    const int packages = int(state.range(0));
    const bool cold = state.range(1) == 1;
    state.SetLabel(QStringLiteral("%1 packages, %2").arg(packages).arg(cold ? "cold" : "warm").toStdString());
    if (cold && !dropCaches()) {
        state.SkipWithError("the page cache cannot be dropped here");
        return;
    }
    TempHome empty;
    TempHome full;
    if (!writeLibrary(full, packages)) {
        state.SkipWithError("the library could not be written");
        return;
    }
    qputenv("PARVELONDE_QUIT_WHEN_SHOWN", "1");
    useHome(empty);
    const bool emptyStarts = startProgram().ok;
    useHome(full);
    if (!emptyStarts || !startProgram().ok || !startHelloWindow().ok) {
        state.SkipWithError("a program did not show its window");
        return;
    }
    std::vector<double> programMs, emptyMs, helloMs, emptyRatios, helloRatios, programCpu, cpuRatios;
    int programLibraries = 0;
    int helloLibraries = 0;
    const std::vector<int> processors = OneProcessor::allowed();
    std::size_t run = 0;
    auto start = [cold](auto how) {
        if (cold)
            dropCaches();
        return how();
    };
    for (auto _ : state) {
        std::optional<OneProcessor> pinned;
        if (!processors.empty())
            pinned.emplace(processors[run % processors.size()]);
        // The one that follows starts while the system still settles what
        // the other left (its files written, its memory given back).
        const bool libraryFirst = run++ % 2 == 0;
        ChildRun program, emptyLibrary, hello;
        useHome(libraryFirst ? full : empty);
        (libraryFirst ? program : emptyLibrary) = start(startProgram);
        hello = start(startHelloWindow);
        useHome(libraryFirst ? empty : full);
        (libraryFirst ? emptyLibrary : program) = start(startProgram);
        pinned.reset();
        if (!program.ok || !emptyLibrary.ok || !hello.ok) {
            state.SkipWithError("a program did not show its window");
            break;
        }
        state.SetIterationTime(program.lineMs / 1e3);
        programMs.push_back(program.lineMs);
        emptyMs.push_back(emptyLibrary.lineMs);
        helloMs.push_back(hello.lineMs);
        emptyRatios.push_back(program.lineMs / emptyLibrary.lineMs);
        helloRatios.push_back(program.lineMs / hello.lineMs);
        programCpu.push_back(program.cpuMs);
        cpuRatios.push_back(hello.cpuMs > 0 ? program.cpuMs / hello.cpuMs : 0);
        programLibraries = program.libraries;
        helloLibraries = hello.libraries;
    }
    qunsetenv("PARVELONDE_QUIT_WHEN_SHOWN");
    useHome(empty);
    if (programMs.empty())
        return;
    state.counters["program_ms"] = medianOf(programMs);
    state.counters["empty_ms"] = medianOf(emptyMs);
    state.counters["hello_ms"] = medianOf(helloMs);
    state.counters["x_empty"] = medianOf(emptyRatios);
    state.counters["x_hello"] = medianOf(helloRatios);
    const double programMin = *std::min_element(programMs.begin(), programMs.end());
    const double emptyMin = *std::min_element(emptyMs.begin(), emptyMs.end());
    state.counters["program_min_ms"] = programMin;
    state.counters["empty_min_ms"] = emptyMin;
    state.counters["hello_min_ms"] = *std::min_element(helloMs.begin(), helloMs.end());
    state.counters["x_empty_min"] = programMin / emptyMin;
    state.counters["program_cpu_ms"] = medianOf(programCpu);
    state.counters["x_hello_cpu"] = medianOf(cpuRatios);
    state.counters["program_libraries"] = programLibraries;
    state.counters["hello_libraries"] = helloLibraries;
}
BENCHMARK(BM_StartToMainWindowShown)
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({20000, 0})
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Cold starts read the disk again each time, which other programs on the
// machine then wait for too: fewer of them.
BENCHMARK(BM_StartToMainWindowShown)
    ->Args({0, 1})
    ->Args({20000, 1})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
