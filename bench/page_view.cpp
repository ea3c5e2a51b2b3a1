// Stepping to the next page of a book in the page view: the step and the
// repaint that shows the page, as the reader waits for them. Two books: one
// whose pages weigh what a real book's pages weigh (BookPdf.h), and the
// generated 10,000-page book of the other benchmarks, whose light pages (a
// line each) render in a fraction of a millisecond, so that whatever the view
// adds to a render shows. Beside each figure stands a bare
// QPdfDocument::render of the same page at the same size, measured in the
// same run.
//  - AfterIdle: the event loop ran between two steps (as it does between two
//    key presses), so the page was rendered ahead and comes from the cache.
//  - WithoutIdle: steps follow each other at once, so every page is rendered
//    when it is shown.
// The arguments: the fit (0 the whole page, 1 the page's width), then the
// book (0 real pages, 1 light pages).
//
// Run by hand: build/bench/bench_page_view
#include "platform/PageView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfDocument>

#include "support/core/PdfFixture.h"

#include "BareRender.h"
#include "BenchMain.h"
#include "BookPdf.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRealPages = 200;
constexpr int kLightPages = 10000;

// The book of pages of real weight (0) or of light pages (1), written once.
QString book(int kind)
{
    const QString path = benchFolder().filePath(kind == 0 ? QStringLiteral("real.pdf") : QStringLiteral("light.pdf"));
    if (!QFile::exists(path)) {
        if (kind == 0)
            BookPdf::write(path, kRealPages);
        else
            PdfFixture::write(path, kLightPages);
    }
    return path;
}

// A shown view of a book (range 1), fitted to the page (range 0 = 0) or to
// its width (range 0 = 1).
struct ShownBook {
    QPdfDocument document;
    QPdfDocument bare;   // the baseline's own copy, so that it shares no cache
    PageView view;

    ShownBook(int fit, int kind)
    {
        document.load(book(kind));
        bare.load(book(kind));
        view.resize(600, 430);
        view.show();
        view.setDocument(&document);
        if (fit == 0)
            view.setAutoScales(true);
        else
            view.fitWidth();
        QApplication::processEvents();
    }

    // The step and its repaint, in seconds.
    double step()
    {
        QElapsedTimer clock;
        clock.start();
        if (view.currentPage() == view.pageCount() - 1)
            view.goToFirstPage();
        else
            view.goToNextPage();
        view.repaint();
        return clock.nsecsElapsed() / 1e9;
    }

    // A bare render of the page now shown, at the size the view shows it.
    double bareRender()
    {
        const int page = view.currentPage();
        const QSize pixels = (view.rowSizeForPage(page) * view.devicePixelRatioF()).toSize();
        return bareRenderSeconds(bare, page, pixels);
    }
};

// Steps through the book; `idleBetween` gives the event loop a turn after
// each step, as a reader's pause does, so that the view can prepare ahead.
void stepThroughBook(benchmark::State& state, bool idleBetween)
{
    ShownBook shown(int(state.range(0)), int(state.range(1)));
    state.SetLabel(state.range(1) == 0 ? "real pages" : "light pages");
    double measured = 0;
    double baseline = 0;
    for (auto _ : state) {
        const double seconds = shown.step();
        state.SetIterationTime(seconds);
        measured += seconds;
        baseline += shown.bareRender();
        if (idleBetween)
            QApplication::processEvents();
    }
    reportBaseline(state, measured, baseline);
    state.counters["renders/step"] = benchmark::Counter(shown.view.renderCount(), benchmark::Counter::kAvgIterations);
}

void BM_NextPageAfterIdle(benchmark::State& state)
{
    stepThroughBook(state, true);
}

void BM_NextPageWithoutIdle(benchmark::State& state)
{
    stepThroughBook(state, false);
}

BENCHMARK(BM_NextPageAfterIdle)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextPageWithoutIdle)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
