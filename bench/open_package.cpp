// Opening a package in a main window, as a reader waits for it, and reading a
// Data.txt into the model and a page list.
//  - OpenTenThousandPagePackage: the data read, the page list filled and its
//    first rows drawn, the first page drawn in the page view, on a book of
//    10,000 pages of a real book's shape (BookDataTxt.h: about 200 bytes and
//    2 markup items a line: headings, index items, page texts). Its baseline is what a minimal viewer does
//    to show the package: its Data.txt read and split into lines and each
//    line at its TABs, its PDF loaded and its first page rendered bare at the
//    size the page view shows it ("viewer_ms", "x_viewer").
//  - ReadDataIntoTheList: the data read into the model and its rows put into
//    a page list of the main window's kind, on that book (argument 0) and on
//    one of a real book's length (1,321 pages, argument 1), with the index
//    rows hidden (0) or shown (1) as the second argument. Its baseline is
//    the read and split alone ("read_split_ms", "x_read_split").
// Each opening or reading is paired with a run of its baseline right before
// or after it (which goes first alternates); the figures are the medians of
// the pairs, in wall-clock time.
//
// Run by hand: build/bench/bench_open_package
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include "app/App.h"
#include "data/DataObject.h"
#include "data/PackageReader.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "mainwindow/TreePageListRows.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfDocument>

#include "BareRender.h"
#include "BenchMain.h"
#include "BookDataTxt.h"
#include "Medians.h"
#include "ReadAndSplit.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 10000;
constexpr int kRealBookPages = 1321;

// A minimal viewer's opening: the page table read and split, the PDF loaded
// and its first page rendered at `pixels`.
void openMinimally(const QString& package, const QSize& pixels)
{
    readAndSplit(package + QStringLiteral("/Data.txt"));
    QPdfDocument pdf;
    pdf.load(package + QStringLiteral("/Big.pdf"));
    bareRenderSeconds(pdf, 0, pixels);
}

// A package in the session's library, with a PDF when `withPdf`.
bool writePackage(const QString& package, int pages, bool withPdf)
{
    QDir().mkpath(package);
    QFile data(package + QStringLiteral("/Data.txt"));
    return data.open(QIODevice::WriteOnly) && data.write(BookDataTxt::make(pages)) >= 0
        && (!withPdf || PdfFixture::write(package + QStringLiteral("/Big.pdf"), pages));
}

void BM_OpenTenThousandPagePackage(benchmark::State& state)
{
    AppSession session;
    const QString package = session.home.activeData() + QStringLiteral("/Big.pkg");
    if (!writePackage(package, kPages, true)) {
        state.SkipWithError("the package could not be written");
        return;
    }
    MainWindow* window = session.window(0);
    QApplication::processEvents();
    PairedRuns pairs;
    QSize firstPagePixels(600, 430);
    for (auto _ : state) {
        int tab = 0;
        pairs.run(
            [&] {
                window->pTabProtect = true;
                window->mMakeNewTab(package);
                window->pTabProtect = false;
                tab = window->TB()->value();
                benchmark::DoNotOptimize(window->dataTab(tab).controls().PDFView->grab());
                QApplication::processEvents();
            },
            [&] { openMinimally(package, firstPagePixels); });
        state.PauseTiming();
        if (window->dataTab(tab).controls().LB->model()->rowCount() < kPages)
            state.SkipWithError("the page list is incomplete");
        const PageView* view = window->dataTab(tab).controls().PDFView;
        firstPagePixels = (view->rowSizeForPage(0) * view->devicePixelRatioF()).toSize();
        state.ResumeTiming();
    }
    pairs.report(state, "opening", "viewer");
}
BENCHMARK(BM_OpenTenThousandPagePackage)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_ReadDataIntoTheList(benchmark::State& state)
{
    AppSession session;
    const int pages = state.range(0) == 0 ? kPages : kRealBookPages;
    const QString package = session.home.activeData() + QStringLiteral("/Book.pkg");
    if (!writePackage(package, pages, false)) {
        state.SkipWithError("the package could not be written");
        return;
    }
    const bool showIndex = state.range(1) == 1;
    state.SetLabel(QStringLiteral("%1 pages, index rows %2").arg(pages).arg(showIndex ? "shown" : "hidden").toStdString());
    PairedRuns pairs;
    for (auto _ : state) {
        // A new tab's list, empty.
        PageListWidget list;
        DataObject data;
        pairs.run(
            [&] {
                data.Constructor();
                data.DataPackageFi = package;
                data.PkgPref[3] = showIndex ? 1 : 0;
                // As a tab does: the rows go into the list.
                std::optional<PackageReader::Reading> reading = PackageReader::mReadData(package, data);
                if (reading)
                    TreePageListRows(&list).setRows(std::move(reading->rows));
            },
            [&] { readAndSplit(package + QStringLiteral("/Data.txt")); });
        if (list.model()->rowCount() < pages) {
            state.SkipWithError("the page list is incomplete");
            return;
        }
    }
    pairs.report(state, "reading", "read_split");
}
BENCHMARK(BM_ReadDataIntoTheList)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
