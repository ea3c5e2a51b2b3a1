// Where the time of showing a PDF page on the page canvas goes: a run of the
// outside renderer pdftocairo per page (a new process that opens the document,
// renders one page to a PNG file, which the canvas then reads back), against
// rendering the same page at the same size in process with QtPdf.
//
// Run by hand: build/bench/bench_canvas_render
#include "pageview/NewSmartCanvas.h"
#include "support/core/PdfFixture.h"

#include <QApplication>
#include <QImage>
#include <QPdfDocument>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

QString bookOf(int pages)
{
    const QString path = benchFolder().filePath(QStringLiteral("book-%1.pdf").arg(pages));
    if (!QFile::exists(path))
        PdfFixture::write(path, pages, QStringLiteral("Page"));
    return path;
}

// The canvas's own path: GetPageFromFi on the file already shown, so only the
// renderer runs (the page count is read once, before the loop).
void BM_CanvasPageThroughPdftocairo(benchmark::State& state)
{
    const int pages = int(state.range(0));
    const QString book = bookOf(pages);
    NewSmartCanvas canvas;
    canvas.GetPageFromFi(book, 1);
    int page = 0;
    for (auto _ : state) {
        page = page % pages + 1;
        canvas.GetPageFromFi(book, page);
        benchmark::DoNotOptimize(canvas.SC_Pict().constBits());
    }
    state.counters["width"] = canvas.SC_Pict().width();
    state.counters["height"] = canvas.SC_Pict().height();
}

// The same pages, the same pixel size (pdftocairo's 150 dpi), with QtPdf.
void BM_PageThroughQtPdf(benchmark::State& state)
{
    const int pages = int(state.range(0));
    QPdfDocument document;
    document.load(bookOf(pages));
    const QSizeF points = document.pagePointSize(0);
    const QSize pixels((points * 150.0 / 72.0).toSize());
    int page = 0;
    QImage picture;
    for (auto _ : state) {
        page = page % pages + 1;
        picture = document.render(page - 1, pixels);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["width"] = picture.width();
    state.counters["height"] = picture.height();
}

BENCHMARK(BM_CanvasPageThroughPdftocairo)->Arg(12)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageThroughQtPdf)->Arg(12)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
