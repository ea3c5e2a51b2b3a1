// Stepping to the next page of a book on the page canvas, which renders PDF
// pages with the outside renderer pdftocairo (a new process per page that
// opens the document and writes one PNG, which the canvas reads back):
//  - Cold: steps follow each other at once, so every page is rendered when
//    it is shown;
//  - RenderedAhead: the event loop runs between two steps until the pages
//    beside the one shown are ready, as it does while the reader reads, so
//    the step shows a page rendered ahead.
// The pages weigh what a real book's pages weigh (BookPdf.h); beside each
// figure stands a bare QPdfDocument::render of the same page at the same
// pixel size (pdftocairo's 150 dpi), measured in the same run. The argument
// is the book's page count.
//
// Run by hand: build/bench/bench_canvas_render
#include "pageview/NewSmartCanvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPdfDocument>
#include <QThread>

#include "BareRender.h"
#include "BenchMain.h"
#include "BookPdf.h"
#include "Medians.h"

#include <benchmark/benchmark.h>

namespace {

QString bookOf(int pages)
{
    const QString path = benchFolder().filePath(QStringLiteral("book-%1.pdf").arg(pages));
    BookPdf::write(path, pages);
    return path;
}

struct CanvasBook {
    int pages;
    QString path;
    NewSmartCanvas canvas;
    QPdfDocument bare;

    explicit CanvasBook(int pageCount)
        : pages(pageCount)
        , path(bookOf(pageCount))
    {
        bare.load(path);
        canvas.GetPageFromFi(path, 1);
    }

    // The step to the next page (the first after the last), in seconds.
    double step()
    {
        QElapsedTimer clock;
        clock.start();
        if (canvas.PageNum() == pages)
            canvas.GetPageFromFi(path, 1);
        else
            canvas.PageManipulation(1);
        benchmark::DoNotOptimize(canvas.SC_Pict().constBits());
        return clock.nsecsElapsed() / 1e9;
    }

    double bareRender() { return bareRenderSeconds(bare, canvas.PageNum() - 1, canvas.SC_Pict().size()); }

    // The reader's pause: the event loop runs until the next page is ready.
    void readPage()
    {
        const int next = canvas.PageNum() == pages ? 0 : canvas.PageNum() + 1;
        QElapsedTimer waited;
        waited.start();
        do {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        } while (next && !canvas.PageReadyAhead(next) && waited.elapsed() < 60000);
    }
};

void run(benchmark::State& state, bool readBetweenSteps)
{
    CanvasBook book(int(state.range(0)));
    PairedRuns pairs;
    for (auto _ : state) {
        if (readBetweenSteps)
            book.readPage();
        const double seconds = book.step();
        state.SetIterationTime(seconds);
        pairs.add(seconds, book.bareRender());
    }
    pairs.report(state, "step", "bare_render");
    state.counters["width"] = book.canvas.SC_Pict().width();
    state.counters["height"] = book.canvas.SC_Pict().height();
}

void BM_CanvasStepCold(benchmark::State& state)
{
    run(state, false);
}

void BM_CanvasStepRenderedAhead(benchmark::State& state)
{
    run(state, true);
}

// A fixed count of steps: the step rendered ahead takes milliseconds, but
// the reader's pause before it lasts as long as the renderer runs, which the
// benchmark's own time would not count.
BENCHMARK(BM_CanvasStepCold)->Arg(50)->Arg(500)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasStepRenderedAhead)->Arg(50)->Arg(500)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
