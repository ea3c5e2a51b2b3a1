// Opening a package of 10,000 pages in a main window, as a reader waits for
// it: the data read, the page list filled and its first rows drawn, the first
// page drawn in the page view. The package is a book's: a heading every 20
// pages, a few index items on most pages, and a paragraph of text on each.
//
// Beside the figure, measured in the same run on the same package: what a
// minimal viewer does to show it ("baseline_ms"): a read of its Data.txt split
// into lines and each line at its TABs, its PDF loaded and its first page
// rendered bare at the size the page view shows it; and the opening's median
// over it ("x_baseline"). The read and split alone, the baseline once used,
// is shown too ("read_split_ms", "x_read_split"). Separately, the part of the
// opening that drawing the first page takes ("first_render_ms"): the grab of
// the page view right after the tab is built, counted only when that grab is
// what renders the page; "rendered_before_grab" is the share of openings that
// had drawn it already, whose rendering lies in the opening's figure alone.
//
// Run by hand: build/bench/bench_open_package
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include "app/App.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfDocument>
#include <QTreeWidget>
#include "BareRender.h"
#include "BookDataTxt.h"
#include "BenchMain.h"
#include "ReadAndSplit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

double medianOf(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// The median of nine timings of `work`, in milliseconds.
template <typename Work>
double medianMs(Work work)
{
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return medianOf(times);
}

// A minimal viewer's opening: the page table read and split, the PDF loaded
// and its first page rendered at `pixels`.
void openMinimally(const QString& package, const QSize& pixels)
{
    readAndSplit(package + QStringLiteral("/Data.txt"));
    QPdfDocument pdf;
    pdf.load(package + QStringLiteral("/Big.pdf"));
    bareRenderSeconds(pdf, 0, pixels);
}

constexpr int kPages = 10000;

void BM_OpenTenThousandPagePackage(benchmark::State& state)
{
    AppSession session;
    const QString package = session.home.activeData() + QStringLiteral("/Big.pkg");
    QDir().mkpath(package);
    QFile data(package + QStringLiteral("/Data.txt"));
    if (!data.open(QIODevice::WriteOnly) || data.write(BookDataTxt::make(kPages)) < 0
        || !PdfFixture::write(package + QStringLiteral("/Big.pdf"), kPages)) {
        state.SkipWithError("the package could not be written");
        return;
    }
    data.close();
    MainWindow* window = session.window(0);
    QApplication::processEvents();
    std::vector<double> times;
    std::vector<double> renders;
    int renderedBeforeGrab = 0;
    QSize firstPagePixels;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        window->pTabProtect = true;
        window->mMakeNewTab(package);
        window->pTabProtect = false;
        const int tab = window->TB()->value();
        PageView* view = window->dataTab(tab).controls().PDFView;
        const int rendersBefore = view->renderCount();
        const qint64 built = clock.nsecsElapsed();
        benchmark::DoNotOptimize(view->grab());
        if (view->renderCount() > rendersBefore)
            renders.push_back((clock.nsecsElapsed() - built) / 1e6);
        else
            ++renderedBeforeGrab;
        QApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
        state.PauseTiming();
        if (window->dataTab(tab).controls().LB->topLevelItemCount() < kPages)
            state.SkipWithError("the page list is incomplete");
        firstPagePixels = (view->rowSizeForPage(0) * view->devicePixelRatioF()).toSize();
        state.ResumeTiming();
    }
    const double opening = medianOf(times);
    const double baseline = medianMs([&] { openMinimally(package, firstPagePixels); });
    state.counters["baseline_ms"] = baseline;
    state.counters["x_baseline"] = baseline > 0 ? opening / baseline : 0;
    const double readSplit = medianMs([&] { readAndSplit(package + QStringLiteral("/Data.txt")); });
    state.counters["read_split_ms"] = readSplit;
    state.counters["x_read_split"] = readSplit > 0 ? opening / readSplit : 0;
    state.counters["first_render_ms"] = medianOf(renders);
    state.counters["rendered_before_grab"] = double(renderedBeforeGrab) / double(times.size());
}
BENCHMARK(BM_OpenTenThousandPagePackage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
