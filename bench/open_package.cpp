// Opening a package of 10,000 pages in a main window: its page list filled
// and its first page drawn in the page view, as a reader waits for them.
// Beside it, measured in the same run: a read of the same Data.txt split into
// lines and each line at its TABs ("baseline_ms"), and the opening's median
// over it ("x_baseline").
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include "app/App.h"
#include "mainwindow/MainWindow.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTreeWidget>
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

double medianOf(std::vector<double> times)
{
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// A read of the file split into lines and each line at its TABs, the median of nine.
double readAndSplitMs(const QString& path)
{
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer clock;
        clock.start();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QString text = QString::fromUtf8(file.readAll());
        qsizetype fields = 0;
        for (const QStringView line : QStringView(text).split(u'\n'))
            fields += line.split(u'\t').size();
        benchmark::DoNotOptimize(fields);
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return medianOf(times);
}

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
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        window->pTabProtect = true;
        window->mMakeNewTab(package);
        window->pTabProtect = false;
        const int tab = window->TB()->value();
        benchmark::DoNotOptimize(window->PDFView(tab)->grab());
        QApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
        state.PauseTiming();
        if (window->LB(tab)->topLevelItemCount() < kPages)
            state.SkipWithError("the page list is incomplete");
        state.ResumeTiming();
    }
    const double baseline = readAndSplitMs(package + QStringLiteral("/Data.txt"));
    state.counters["baseline_ms"] = baseline;
    state.counters["x_baseline"] = baseline > 0 && !times.empty() ? medianOf(times) / baseline : 0;
}
BENCHMARK(BM_OpenTenThousandPagePackage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
