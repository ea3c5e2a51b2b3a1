// A package whose Data.txt holds one row of 50 MB (a line with no line end
// in it, as a damaged or machine-made file may have), opened in a main window
// and in the data editor, and that row selected. Printed beside each figure,
// measured in the same run on the same file: a plain read of the file split
// into lines and fields, the best of three ("plain_read_ms"), and the figure
// over it ("x_plain_read").
// "longest_pause_ms" is the longest time the event loop went without a turn
// (the window frozen); "rss_growth_mb" what the process grew by.
//
// Run by hand: build/bench/bench_huge_row
#include "BenchMain.h"
#include "editor/EditorDataSection.h"
#include "ReadAndSplit.h"

#include "app/App.h"
#include "editor/EditWindow.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "platform/TabPanel.h"
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr qsizetype kRowBytes = 50 * 1000 * 1000;
constexpr int kPages = 3;

// Three rows: a short one, the huge one, a short one.
QByteArray dataTxt()
{
    QByteArray huge;
    huge.reserve(kRowBytes + 16);
    const QByteArray words = "the council of Ghent and the merchants of Bruges ";
    while (huge.size() < kRowBytes)
        huge += words;
    huge.truncate(kRowBytes);
    return "1\tPreface\n2\t" + huge + "\n3\tChapter 1\n";
}

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

// Measures the time `step` takes and the longest time without an event-loop
// turn meanwhile: a timer due every 10 ms notes the gaps between its calls.
struct Watch {
    template <class Step>
    void run(Step step)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestPauseMs = qMax(longestPauseMs, (now - last) / 1e6);
            last = now;
        });
        ticker.start();
        step();
        const qint64 now = clock.nsecsElapsed();
        longestPauseMs = qMax(longestPauseMs, (now - last) / 1e6);
        ms = now / 1e6;
    }
    double ms = 0;
    double longestPauseMs = 0;
};

struct Package {
    Package()
    {
        package = session.home.activeData() + QStringLiteral("/Huge.pkg");
        const QByteArray bytes = dataTxt();
        QFile data(package + QStringLiteral("/Data.txt"));
        ok = QDir().mkpath(package) && data.open(QIODevice::WriteOnly) && data.write(bytes) == bytes.size()
            && PdfFixture::write(package + QStringLiteral("/Huge.pdf"), kPages);
    }

    double plainReadMs() const
    {
        double best = 1e12;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer clock;
            clock.start();
            readAndSplit(package + QStringLiteral("/Data.txt"));
            best = qMin(best, clock.nsecsElapsed() / 1e6);
        }
        return best;
    }

    AppSession session;
    QString package;
    bool ok = false;
};

Package& thePackage()
{
    return benchFixture<Package>();
}

void report(benchmark::State& state, const Watch& open, const Watch& select, double rssBefore)
{
    const double plain = thePackage().plainReadMs();
    state.counters["plain_read_ms"] = plain;
    state.counters["open_ms"] = open.ms;
    state.counters["x_plain_read"] = plain > 0 ? open.ms / plain : 0;
    state.counters["select_ms"] = select.ms;
    state.counters["longest_pause_ms"] = qMax(open.longestPauseMs, select.longestPauseMs);
    state.counters["rss_growth_mb"] = residentMb() - rssBefore;
}

void BM_HugeRowInTheMainWindow(benchmark::State& state)
{
    Package& book = thePackage();
    if (!book.ok) {
        state.SkipWithError("the package could not be written");
        return;
    }
    MainWindow* window = book.session.window(0);
    window->show();
    QApplication::processEvents();
    const double rssBefore = residentMb();
    Watch open, select;
    for (auto _ : state) {
        open.run([&] {
            window->pTabProtect = true;
            window->mMakeNewTab(book.package);
            window->pTabProtect = false;
            QApplication::processEvents();
            benchmark::DoNotOptimize(window->grab());
        });
        QTreeWidget* list = window->currentTab().controls().LB;
        if (list->topLevelItemCount() != kPages) {
            state.SkipWithError("the page list is incomplete");
            return;
        }
        select.run([&] {
            list->setCurrentItem(list->topLevelItem(1));
            QApplication::processEvents();
            benchmark::DoNotOptimize(window->grab());
        });
    }
    report(state, open, select, rssBefore);
}
BENCHMARK(BM_HugeRowInTheMainWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HugeRowInTheEditor(benchmark::State& state)
{
    Package& book = thePackage();
    if (!book.ok) {
        state.SkipWithError("the package could not be written");
        return;
    }
    EditWindow* editor = EditWindow::instance();
    editor->show();
    QApplication::processEvents();
    const double rssBefore = residentMb();
    Watch open, select;
    for (auto _ : state) {
        open.run([&] {
            editor->data().mOpenData(book.package);
            QApplication::processEvents();
            benchmark::DoNotOptimize(editor->grab());
        });
        if (editor->LB()->model()->rowCount() != kPages) {
            state.SkipWithError("the list is incomplete");
            return;
        }
        select.run([&] {
            editor->LB()->selectRow(1);
            QApplication::processEvents();
            benchmark::DoNotOptimize(editor->grab());
        });
    }
    report(state, open, select, rssBefore);
}
BENCHMARK(BM_HugeRowInTheEditor)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
