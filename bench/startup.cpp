// Starting the program until its main window is shown, each run a fresh
// process: the program itself (build/parvelonde, started with
// PARVELONDE_QUIT_WHEN_SHOWN so that it says when its main window has been
// painted, then quits) against a Qt Widgets hello window of the same size
// built the same way (bench/programs/hello_window.cpp), in the same run.
// The two start in turn, so that a loaded machine weighs on both alike, which
// goes first alternating from pair to pair, and each pair on one processor, the pairs going round every processor this
// process may use: on a machine whose processors run at unequal speeds, two
// programs left to the scheduler can land on a fast and a slow one, and their
// ratio then says where they ran. A first start of each, which fills the
// caches, is not counted. Both run in a temporary home that the first start
// of the program has set up, as a reader's second start finds it.
//
// Printed: the medians of the time from the start to the window painted
// ("program_ms", "hello_ms") and of each pair's ratio ("x_hello"); the same
// for the processor time of the whole run ("program_cpu_ms", "hello_cpu_ms",
// "x_hello_cpu"); the shared libraries mapped when the window is shown
// ("program_libraries", "hello_libraries"). Other programs on the machine only
// ever add time, so the fastest runs are shown too ("program_min_ms",
// "hello_min_ms", and their ratio "x_hello_min").
//
// Run by hand: build/bench/bench_startup
#include "support/core/TempHome.h"

#include <QCoreApplication>

#include "BenchMain.h"
#include "ChildProcess.h"
#include "Medians.h"
#include "OneProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

namespace {

const QByteArray kShown = "shown";

ChildRun startProgram()
{
    return ChildProcess::run(QStringLiteral(PARVELONDE_PROGRAM), {}, kShown);
}

ChildRun startHelloWindow()
{
    return ChildProcess::run(QStringLiteral(HELLO_WINDOW_PROGRAM), {}, kShown);
}

void BM_StartToMainWindowShown(benchmark::State& state)
{
    TempHome home;
    qputenv("PARVELONDE_QUIT_WHEN_SHOWN", "1");
    if (!startProgram().ok || !startHelloWindow().ok) {
        state.SkipWithError("a program did not show its window");
        return;
    }
    std::vector<double> programMs, helloMs, ratios, programCpu, helloCpu, cpuRatios;
    int programLibraries = 0;
    int helloLibraries = 0;
    const std::vector<int> processors = OneProcessor::allowed();
    std::size_t pair = 0;
    for (auto _ : state) {
        std::optional<OneProcessor> pinned;
        if (!processors.empty())
            pinned.emplace(processors[pair % processors.size()]);
        // The one that follows starts while the system still settles what
        // the other left (its files written, its memory given back).
        const bool programFirst = pair++ % 2 == 0;
        ChildRun program, hello;
        if (programFirst)
            program = startProgram();
        hello = startHelloWindow();
        if (!programFirst)
            program = startProgram();
        pinned.reset();
        if (!program.ok || !hello.ok) {
            state.SkipWithError("a program did not show its window");
            break;
        }
        state.SetIterationTime(program.lineMs / 1e3);
        programMs.push_back(program.lineMs);
        helloMs.push_back(hello.lineMs);
        ratios.push_back(program.lineMs / hello.lineMs);
        programCpu.push_back(program.cpuMs);
        helloCpu.push_back(hello.cpuMs);
        cpuRatios.push_back(hello.cpuMs > 0 ? program.cpuMs / hello.cpuMs : 0);
        programLibraries = program.libraries;
        helloLibraries = hello.libraries;
    }
    qunsetenv("PARVELONDE_QUIT_WHEN_SHOWN");
    if (programMs.empty())
        return;
    state.counters["program_ms"] = medianOf(programMs);
    state.counters["hello_ms"] = medianOf(helloMs);
    state.counters["x_hello"] = medianOf(ratios);
    const double programMin = *std::min_element(programMs.begin(), programMs.end());
    const double helloMin = *std::min_element(helloMs.begin(), helloMs.end());
    state.counters["program_min_ms"] = programMin;
    state.counters["hello_min_ms"] = helloMin;
    state.counters["x_hello_min"] = programMin / helloMin;
    state.counters["program_cpu_ms"] = medianOf(programCpu);
    state.counters["hello_cpu_ms"] = medianOf(helloCpu);
    state.counters["x_hello_cpu"] = medianOf(cpuRatios);
    state.counters["program_libraries"] = programLibraries;
    state.counters["hello_libraries"] = helloLibraries;
}
BENCHMARK(BM_StartToMainWindowShown)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
