// Opening a package of 10,000 pages in a main window: its page list filled
// and its first page drawn in the page view, as a reader waits for them.
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include "app/App.h"
#include "mainwindow/MainWindow.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include "BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 10000;

// A heading every 20 pages, an index term and a line of text on every page.
QByteArray dataTxt()
{
    QByteArray text;
    for (int page = 0; page < kPages; ++page) {
        text += QByteArray::number(page + 1) + '\t';
        if (page % 20 == 0)
            text += "<<Chapter " + QByteArray::number(page / 20 + 1) + ">>";
        text += "</Terms/_/term" + QByteArray::number(page).rightJustified(5, '0') + "/>";
        text += "The text of page " + QByteArray::number(page + 1)
            + ", long enough to stand for a line of a real book's contents.\n";
    }
    return text;
}

void BM_OpenTenThousandPagePackage(benchmark::State& state)
{
    AppSession session;
    const QString package = session.home.activeData() + QStringLiteral("/Big.pkg");
    QDir().mkpath(package);
    QFile data(package + QStringLiteral("/Data.txt"));
    if (!data.open(QIODevice::WriteOnly) || data.write(dataTxt()) < 0
        || !PdfFixture::write(package + QStringLiteral("/Big.pdf"), kPages)) {
        state.SkipWithError("the package could not be written");
        return;
    }
    data.close();
    MainWindow* window = session.window(0);
    for (auto _ : state) {
        window->pTabProtect = true;
        window->mMakeNewTab(package);
        window->pTabProtect = false;
        const int tab = window->TB()->value();
        benchmark::DoNotOptimize(window->PDFView(tab)->grab());
        QApplication::processEvents();
        state.PauseTiming();
        if (window->LB(tab)->topLevelItemCount() < kPages)
            state.SkipWithError("the page list is incomplete");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTenThousandPagePackage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
