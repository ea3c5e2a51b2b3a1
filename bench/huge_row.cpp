// A package whose Data.txt holds one row of 50 MB (a line with no line end
// in it, as a damaged or machine-made file may have), opened in a main window
// and in the data editor, and that row selected. Each opening and each
// selection is paired with the same done by a minimal tree, run right before
// or after it (which goes first alternates): a plain QTreeWidget in a window
// of its own that reads the file, splits it into lines and each line at its
// first TAB, keeps the text whole and gives each row a screenful of its
// line, then selects the row and is drawn. The figures are the medians of
// the pairs: "open_ms", "tree_open_ms", "x_tree_open", and the same for the
// selection. "longest_pause_ms" is the longest time the program's event loop
// went without a turn (the window frozen) in any of its openings and
// selections, and "load" the machine's load (the number of runnable tasks,
// averaged over the last minute) when the case ended, beside "cores", the
// processors this process may use: a pause is worth what the load it was
// measured under lets it be.
//
// Run by hand: build/bench/bench_huge_row
#include "BenchMain.h"
#include "Medians.h"

#include "app/App.h"
#include "editor/EditWindow.h"
#include "editor/EditorDataSection.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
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

#include <sched.h>
#include <stdlib.h>

namespace {

constexpr qsizetype kRowBytes = 50 * 1000 * 1000;
constexpr int kPages = 3;

// Three rows: a short one, the huge one, a short one.
QByteArray dataTxt()
{
    QByteArray huge;
    huge.reserve(kRowBytes + 16);
    // Accented, as a French or German book's text is: a row of them decodes
    // and draws through the slower roads of UTF-8 and of the font.
    const QByteArray words = "le conseil de Gand et les \xC3\xA9" "chevins de Li\xC3\xA8ge, M\xC3\xBCnster ";
    while (huge.size() < kRowBytes)
        huge += words;
    huge.truncate(kRowBytes);
    return "1\tPreface\n2\t" + huge + "\n3\tChapter 1\n";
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
        seconds = now / 1e9;
    }
    double seconds = 0;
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

    AppSession session;
    QString package;
    bool ok = false;
};

Package& thePackage()
{
    return benchFixture<Package>();
}

// The minimal tree: a plain tree widget showing the page table.
class MinimalTree {
public:
    explicit MinimalTree(const QSize& size)
    {
        m_tree.setColumnCount(2);
        m_tree.resize(size);
        m_tree.show();
    }

    void open(const QString& path)
    {
        m_tree.clear();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        m_text = QString::fromUtf8(file.readAll());
        QList<QTreeWidgetItem*> rows;
        for (const QStringView line : QStringView(m_text).split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype tab = line.indexOf(u'\t');
            rows.append(new QTreeWidgetItem({line.left(tab).toString(), line.mid(tab + 1, kScreenful).toString()}));
        }
        m_tree.addTopLevelItems(rows);
        QApplication::processEvents();
        benchmark::DoNotOptimize(m_tree.grab());
    }

    void select(int row)
    {
        m_tree.setCurrentItem(m_tree.topLevelItem(row));
        QApplication::processEvents();
        benchmark::DoNotOptimize(m_tree.grab());
    }

private:
    static constexpr int kScreenful = 4096;
    QTreeWidget m_tree;
    QString m_text;   // the lines whole
};

// The program's step watched, and the tree's, one after the other.
template <typename Program, typename Tree>
void runPair(PairedRuns& pairs, double& longestPauseMs, bool programFirst, Program program, Tree tree)
{
    Watch watch;
    double treeSeconds = 0;
    if (!programFirst)
        treeSeconds = PairedRuns::secondsOf(tree);
    watch.run(program);
    if (programFirst)
        treeSeconds = PairedRuns::secondsOf(tree);
    pairs.add(watch.seconds, treeSeconds);
    longestPauseMs = qMax(longestPauseMs, watch.longestPauseMs);
}

struct Figures {
    PairedRuns open;
    PairedRuns select;
    double longestPauseMs = 0;

    void report(benchmark::State& state) const
    {
        open.report(state, "open", "tree_open");
        select.report(state, "select", "tree_select");
        state.counters["longest_pause_ms"] = longestPauseMs;
        double load[1] = {0};
        if (getloadavg(load, 1) == 1)
            state.counters["load"] = load[0];
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
            state.counters["cores"] = CPU_COUNT(&allowed);
    }
};

void BM_HugeRowInTheMainWindow(benchmark::State& state)
{
    Package& book = thePackage();
    if (!book.ok) {
        state.SkipWithError("the package could not be written");
        return;
    }
    MainWindow* window = book.session.window(0);
    window->show();
    MinimalTree tree(window->size());
    QApplication::processEvents();
    Figures figures;
    bool programFirst = true;
    for (auto _ : state) {
        runPair(figures.open, figures.longestPauseMs, programFirst,
                [&] {
                    window->pTabProtect = true;
                    window->mMakeNewTab(book.package);
                    window->pTabProtect = false;
                    QApplication::processEvents();
                    benchmark::DoNotOptimize(window->grab());
                },
                [&] { tree.open(book.package + QStringLiteral("/Data.txt")); });
        PageListWidget* list = window->currentTab().controls().LB;
        if (list->model()->rowCount() != kPages) {
            state.SkipWithError("the page list is incomplete");
            return;
        }
        runPair(figures.select, figures.longestPauseMs, programFirst,
                [&] {
                    list->setCurrentIndex(list->model()->index(1, 0));
                    QApplication::processEvents();
                    benchmark::DoNotOptimize(window->grab());
                },
                [&] { tree.select(1); });
        programFirst = !programFirst;
    }
    figures.report(state);
}
BENCHMARK(BM_HugeRowInTheMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HugeRowInTheEditor(benchmark::State& state)
{
    Package& book = thePackage();
    if (!book.ok) {
        state.SkipWithError("the package could not be written");
        return;
    }
    EditWindow* editor = EditWindow::instance();
    editor->show();
    MinimalTree tree(editor->size());
    QApplication::processEvents();
    Figures figures;
    bool programFirst = true;
    for (auto _ : state) {
        runPair(figures.open, figures.longestPauseMs, programFirst,
                [&] {
                    editor->dataSection().mOpenData(book.package);
                    QApplication::processEvents();
                    benchmark::DoNotOptimize(editor->grab());
                },
                [&] { tree.open(book.package + QStringLiteral("/Data.txt")); });
        if (editor->LB()->model()->rowCount() != kPages) {
            state.SkipWithError("the list is incomplete");
            return;
        }
        runPair(figures.select, figures.longestPauseMs, programFirst,
                [&] {
                    editor->LB()->selectRow(1);
                    QApplication::processEvents();
                    benchmark::DoNotOptimize(editor->grab());
                },
                [&] { tree.select(1); });
        // The next opening starts from no row selected, as this one did.
        editor->LB()->clearSelection();
        programFirst = !programFirst;
    }
    figures.report(state);
}
BENCHMARK(BM_HugeRowInTheEditor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
