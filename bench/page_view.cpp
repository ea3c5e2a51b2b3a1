// Stepping to the next page of a book in the page view: the step and the
// repaint that shows the page, as the reader waits for them. Two books: one
// whose pages weigh what a real book's pages weigh (BookPdf.h), and the
// generated 10,000-page book of the other benchmarks, whose light pages (a
// line each) render in a fraction of a millisecond, so that whatever the view
// adds to a render shows. Each step is paired with a bare
// QPdfDocument::render of the same page at the same size, the two run one
// after the other (which goes first alternates) on one processor; the figures
// are the medians of the pairs.
//  - AfterIdle: the event loop ran between two steps (as it does between two
//    key presses), so the page was rendered ahead and comes from the cache.
//  - WithoutIdle: steps follow each other at once, so every page is rendered
//    when it is shown.
//  - FirstStepsOfANewView: the first 50 steps without idle of a view just
//    made, as a reader who opens a book and pages through it meets them:
//    whatever a view pays before it has settled (memory it takes from the
//    system the first time) shows here. Each iteration is a new view and a
//    new document for the bare renders; "x_bare_render" is the median over
//    the views of the time of their 50 steps over that of their 50 bare
//    renders, "first_step_ms" the median of the first step alone.
// The arguments: the view's size (0 the main window's view as the window
// opens, 600 x 430; 1 800 x 711; 2 a large window's, 1200 x 900), the fit
// (0 the whole page, 1 the page's width), then the book (0 real pages,
// 1 light pages).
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
#include "Medians.h"
#include "OneProcessor.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <sys/resource.h>

namespace {

constexpr int kRealPages = 200;
constexpr int kLightPages = 10000;
const QSize kViewSizes[] = {{600, 430}, {800, 711}, {1200, 900}};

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

// A shown view of a book, at a size and a fit.
struct ShownBook {
    QPdfDocument document;
    QPdfDocument bare;   // the baseline's own copy, so that it shares no cache
    PageView view;

    ShownBook(const QSize& size, int fit, int kind)
    {
        document.load(book(kind));
        bare.load(book(kind));
        view.resize(size);
        view.show();
        view.setDocument(&document);
        if (fit == 0)
            view.setAutoScales(true);
        else
            view.fitWidth();
        QApplication::processEvents();
    }

    int nextPage() const { return view.currentPage() == view.pageCount() - 1 ? 0 : view.currentPage() + 1; }

    // The paint the event loop's next turn makes after a step, and nothing
    // else of that turn: what the step marked for repainting is painted and
    // put on the screen.
    void paintWhatTheStepAskedFor() { QCoreApplication::sendPostedEvents(view.window(), QEvent::UpdateRequest); }

    // The step and its repaint, in seconds.
    double step()
    {
        const long faultsBefore = pageFaults();
        QElapsedTimer clock;
        clock.start();
        if (view.currentPage() == view.pageCount() - 1)
            view.goToFirstPage();
        else
            view.goToNextPage();
        paintWhatTheStepAskedFor();
        const double seconds = clock.nsecsElapsed() / 1e9;
        stepFaults += pageFaults() - faultsBefore;
        return seconds;
    }

    // A bare render of `page` at the size the view shows it.
    double bareRender(int page)
    {
        const QSize pixels = (view.rowSizeForPage(page) * view.devicePixelRatioF()).toSize();
        const long faultsBefore = pageFaults();
        const double seconds = bareRenderSeconds(bare, page, pixels);
        bareFaults += pageFaults() - faultsBefore;
        return seconds;
    }

    // Memory taken fresh from the system is paid for by a page fault on
    // each of its pages: the faults of the steps and of the bare renders
    // tell whether the view reuses the memory of the pages it leaves.
    static long pageFaults()
    {
        rusage usage {};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }
    long stepFaults = 0;
    long bareFaults = 0;

    void reportFaults(benchmark::State& state) const
    {
        state.counters["faults/step"] = benchmark::Counter(double(stepFaults), benchmark::Counter::kAvgIterations);
        state.counters["faults/bare"] = benchmark::Counter(double(bareFaults), benchmark::Counter::kAvgIterations);
    }
};

std::string labelOf(const benchmark::State& state)
{
    const QSize size = kViewSizes[state.range(0)];
    return QStringLiteral("%1 x %2, %3, %4")
        .arg(size.width())
        .arg(size.height())
        .arg(state.range(1) == 0 ? QStringLiteral("whole page") : QStringLiteral("page width"),
             state.range(2) == 0 ? QStringLiteral("real pages") : QStringLiteral("light pages"))
        .toStdString();
}

// Steps through the book; `idleBetween` gives the event loop a turn after
// each step, as a reader's pause does, so that the view can prepare ahead.
void stepThroughBook(benchmark::State& state, bool idleBetween)
{
    const QSize size = kViewSizes[state.range(0)];
    ShownBook shown(size, int(state.range(1)), int(state.range(2)));
    state.SetLabel(labelOf(state));
    const std::vector<int> processors = OneProcessor::allowed();
    OneProcessor pinned(processors.empty() ? 0 : processors.back());
    PairedRuns pairs;
    bool stepFirst = true;
    for (auto _ : state) {
        const int page = shown.nextPage();
        double step = 0;
        double bare = 0;
        if (stepFirst) {
            step = shown.step();
            bare = shown.bareRender(page);
        } else {
            bare = shown.bareRender(page);
            step = shown.step();
        }
        stepFirst = !stepFirst;
        state.SetIterationTime(step);
        pairs.add(step, bare);
        if (idleBetween)
            QApplication::processEvents();
    }
    pairs.report(state, "step", "bare_render");
    shown.reportFaults(state);
    state.counters["renders/step"] = benchmark::Counter(shown.view.renderCount(), benchmark::Counter::kAvgIterations);
}

constexpr int kFirstSteps = 50;

void BM_FirstStepsOfANewView(benchmark::State& state)
{
    const QSize size = kViewSizes[state.range(0)];
    state.SetLabel(labelOf(state));
    const std::vector<int> processors = OneProcessor::allowed();
    OneProcessor pinned(processors.empty() ? 0 : processors.back());
    PairedRuns views;
    std::vector<double> firstSteps;
    long stepFaults = 0;
    long bareFaults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownBook>(size, int(state.range(1)), int(state.range(2)));
        state.ResumeTiming();
        double steps = 0;
        double bares = 0;
        for (int i = 0; i < kFirstSteps; ++i) {
            const int page = shown->nextPage();
            double step = 0;
            double bare = 0;
            if (i % 2 == 0) {
                step = shown->step();
                bare = shown->bareRender(page);
            } else {
                bare = shown->bareRender(page);
                step = shown->step();
            }
            if (i == 0)
                firstSteps.push_back(step);
            steps += step;
            bares += bare;
        }
        state.SetIterationTime(steps);
        views.add(steps, bares);
        stepFaults += shown->stepFaults;
        bareFaults += shown->bareFaults;
        state.PauseTiming();
        shown.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    views.report(state, "steps", "bare_render");
    state.counters["first_step_ms"] = medianOf(firstSteps) * 1e3;
    // Per step, as in the other figures.
    state.counters["faults/step"] = double(stepFaults) / (state.iterations() * kFirstSteps);
    state.counters["faults/bare"] = double(bareFaults) / (state.iterations() * kFirstSteps);
}

void BM_NextPageAfterIdle(benchmark::State& state)
{
    stepThroughBook(state, true);
}

void BM_NextPageWithoutIdle(benchmark::State& state)
{
    stepThroughBook(state, false);
}

BENCHMARK(BM_NextPageAfterIdle)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextPageWithoutIdle)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstStepsOfANewView)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
