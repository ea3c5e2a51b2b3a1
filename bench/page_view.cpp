// Stepping to the next page of a 500-page PDF in the page view: the step and
// the repaint that shows the page, as the reader waits for them.
//  - AfterIdle: the event loop ran between two steps (as it does between two
//    key presses), so the page was rendered ahead and comes from the cache.
//  - WithoutIdle: steps follow each other at once, so every page is rendered
//    when it is shown.
//
// Run by hand: build/bench/bench_page_view
#include "platform/PageView.h"
#include "support/core/PdfFixture.h"

#include <QApplication>
#include <QPdfDocument>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 500;
QString book()
{
    const QString path = benchFolder().filePath(QStringLiteral("book.pdf"));
    if (!QFile::exists(path))
        PdfFixture::write(path, kPages, QStringLiteral("Page"));
    return path;
}

// A shown view of the book, fitted to the page (range 0) or to its width (range 1).
struct ShownBook {
    QPdfDocument document;
    PageView view;

    explicit ShownBook(int fit)
    {
        document.load(book());
        view.resize(600, 430);
        view.show();
        view.setDocument(&document);
        if (fit == 0)
            view.setAutoScales(true);
        else
            view.fitWidth();
        QApplication::processEvents();
    }

    void step()
    {
        if (view.currentPage() == kPages - 1)
            view.goToFirstPage();
        else
            view.goToNextPage();
        view.repaint();
    }
};

void BM_NextPageAfterIdle(benchmark::State& state)
{
    ShownBook shown(int(state.range(0)));
    for (auto _ : state) {
        shown.step();
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["renders/step"] = benchmark::Counter(shown.view.renderCount(), benchmark::Counter::kAvgIterations);
}

void BM_NextPageWithoutIdle(benchmark::State& state)
{
    ShownBook shown(int(state.range(0)));
    for (auto _ : state)
        shown.step();
    state.counters["renders/step"] = benchmark::Counter(shown.view.renderCount(), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_NextPageAfterIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextPageWithoutIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
