// Peak memory with a book's package of 10,000 pages open, each run a fresh
// process: the program (bench/programs/package_opened.cpp: the program's own
// libraries, started as build/parvelonde starts, the package opened as the
// Open button opens it, until its first page is drawn) against a minimal
// viewer of the same package built the same way (bench/programs/
// minimal_viewer.cpp: a list of the rows of its Data.txt beside a QPdfView of
// its PDF, until the first page is drawn), in the same run. The package's PDF
// is a book of real weight (BookPdf.h), its Data.txt that of the opening
// benchmark (BookDataTxt.h). The two run in turn, after a first run of each.
//
// Printed: the medians of each one's peak resident memory ("program_mib",
// "viewer_mib") and of each pair's ratio ("x_viewer").
//
// The first run writes the PDF into build/bench/fixtures/ (a minute and a
// half); later runs reuse it.
//
// Run by hand: build/bench/bench_peak_memory
#include "support/core/TempHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include "BenchMain.h"
#include "BookDataTxt.h"
#include "BookPdf.h"
#include "ChildProcess.h"
#include "Medians.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 10000;
const QByteArray kOpened = "opened";

// The book's PDF, written once into the build folder and kept for later
// runs; empty when it could not be written. A run cut short leaves only the
// partial file, which the next one replaces.
QString bookPdf()
{
    const QString path = QStringLiteral(BENCH_FIXTURE_FOLDER "/book-%1.pdf").arg(kPages);
    if (QFile::exists(path))
        return path;
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    QDir().mkpath(QStringLiteral(BENCH_FIXTURE_FOLDER));
    if (!BookPdf::write(partial, kPages) || !QFile::rename(partial, path))
        return QString();
    return path;
}

// The package in the library of `home`; empty when it could not be written.
QString writePackage(const TempHome& home)
{
    const QString package = home.activeData() + QStringLiteral("/Big.pkg");
    QDir().mkpath(package);
    QFile data(package + QStringLiteral("/Data.txt"));
    if (!data.open(QIODevice::WriteOnly) || data.write(BookDataTxt::make(kPages)) < 0 || !data.flush())
        return QString();
    const QString pdf = bookPdf();
    if (pdf.isEmpty() || !QFile::copy(pdf, package + QStringLiteral("/Big.pdf")))
        return QString();
    return package;
}

// The child listed every page (the program adds a row for each heading too).
bool opened(const ChildRun& run)
{
    return run.ok && run.line.startsWith(kOpened + ' ') && run.line.mid(kOpened.size() + 1).toInt() >= kPages;
}

void BM_PeakMemoryWithPackageOpen(benchmark::State& state)
{
    TempHome home;
    const QString package = writePackage(home);
    if (package.isEmpty()) {
        state.SkipWithError("the package could not be written");
        return;
    }
    const auto program = [&] {
        return ChildProcess::run(QStringLiteral(PACKAGE_OPENED_PROGRAM), {package}, kOpened);
    };
    const auto viewer = [&] {
        return ChildProcess::run(QStringLiteral(MINIMAL_VIEWER_PROGRAM),
                                 {package + QStringLiteral("/Data.txt"), package + QStringLiteral("/Big.pdf")},
                                 kOpened);
    };
    if (!opened(program()) || !opened(viewer())) {
        state.SkipWithError("a program did not open the package");
        return;
    }
    std::vector<double> programMiB, viewerMiB, ratios;
    for (auto _ : state) {
        const ChildRun ours = program();
        const ChildRun floor = viewer();
        if (!opened(ours) || !opened(floor)) {
            state.SkipWithError("a program did not open the package");
            break;
        }
        programMiB.push_back(ours.peakMiB);
        viewerMiB.push_back(floor.peakMiB);
        ratios.push_back(ours.peakMiB / floor.peakMiB);
    }
    state.counters["program_mib"] = medianOf(programMiB);
    state.counters["viewer_mib"] = medianOf(viewerMiB);
    state.counters["x_viewer"] = medianOf(ratios);
}
BENCHMARK(BM_PeakMemoryWithPackageOpen)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
