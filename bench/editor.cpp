// The data editor over a book of 10,000 pages: its package opened into the
// editor's list, and its page table saved. Beside each figure, measured in the
// same run on the same Data.txt: a plain read of the file split into lines
// ("plain_read_ms"), the floor any open must pay; and an atomic save of the
// same bytes through QSaveFile ("atomic_save_ms", with the save's time as a
// multiple of it, "x_atomic_save"), the floor of a save that never leaves a
// half-written file. The plain, non-atomic write of the same bytes that the
// save was once compared with is still shown ("plain_write_ms").
#include "BenchMain.h"
#include "editor/EditorDataSection.h"

#include "app/App.h"
#include "data/EditorDocument.h"
#include "data/EditorPageTable.h"
#include "editor/EditWindow.h"
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 10000;

// Roman pages, then numbered ones; a heading every 20 pages, an index term
// and a line of text on every page.
QByteArray dataTxt()
{
    QByteArray text;
    for (int page = 0; page < kPages; ++page) {
        text += page < 12 ? QByteArray("x") + QByteArray::number(page) : QByteArray::number(page - 11);
        text += '\t';
        if (page % 20 == 0)
            text += "<<Chapter " + QByteArray::number(page / 20 + 1) + ">>";
        text += "</Terms/_/term" + QByteArray::number(page).rightJustified(5, '0') + "/>";
        text += "The text of page " + QByteArray::number(page + 1)
            + ", long enough to stand for a line of a real book's contents.\n";
    }
    return text;
}

struct Book {
    Book()
    {
        package = session.home.activeData() + QStringLiteral("/Big.pkg");
        bytes = dataTxt();
        QFile data(package + QStringLiteral("/Data.txt"));
        ok = QDir().mkpath(package) && data.open(QIODevice::WriteOnly) && data.write(bytes) == bytes.size()
            && PdfFixture::write(package + QStringLiteral("/Big.pdf"), kPages);
    }

    // Best of three, in milliseconds.
    template <class Step>
    static double bestMs(Step step)
    {
        double best = 1e12;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer clock;
            clock.start();
            step();
            best = qMin(best, clock.nsecsElapsed() / 1e6);
        }
        return best;
    }

    double plainReadMs() const
    {
        return bestMs([this] {
            QFile file(package + QStringLiteral("/Data.txt"));
            if (file.open(QIODevice::ReadOnly))
                benchmark::DoNotOptimize(QString::fromUtf8(file.readAll()).split(u'\n').size());
        });
    }

    double atomicSaveMs() const
    {
        return bestMs([this] {
            QSaveFile file(package + QStringLiteral("/Plain.txt"));
            if (file.open(QIODevice::WriteOnly)) {
                benchmark::DoNotOptimize(file.write(bytes));
                file.commit();
            }
        });
    }

    double plainWriteMs() const
    {
        return bestMs([this] {
            QFile file(package + QStringLiteral("/Plain.txt"));
            if (file.open(QIODevice::WriteOnly))
                benchmark::DoNotOptimize(file.write(bytes));
        });
    }

    AppSession session;
    QString package;
    QByteArray bytes;
    bool ok = false;
};

Book& theBook()
{
    return benchFixture<Book>();
}

void BM_OpenTenThousandRowsIntoTheEditor(benchmark::State& state)
{
    Book& book = theBook();
    if (!book.ok) {
        state.SkipWithError("the package could not be written");
        return;
    }
    EditWindow* editor = EditWindow::instance();
    editor->show();
    for (auto _ : state) {
        editor->data().mOpenData(book.package);
        // The list as the user sees it: laid out and drawn.
        benchmark::DoNotOptimize(editor->LB()->grab());
    }
    if (editor->rows().rowCount() != kPages)
        state.SkipWithError("the list is incomplete");
    state.counters["plain_read_ms"] = book.plainReadMs();
}
BENCHMARK(BM_OpenTenThousandRowsIntoTheEditor)->Unit(benchmark::kMillisecond);

void BM_SaveTenThousandRows(benchmark::State& state)
{
    Book& book = theBook();
    EditWindow* editor = EditWindow::instance();
    if (!book.ok || editor->rows().rowCount() != kPages) {
        state.SkipWithError("the data is not open");
        return;
    }
    // The best save, as the baselines give their best.
    double saveMs = 1e12;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        editor->document().write();
        saveMs = qMin(saveMs, clock.nsecsElapsed() / 1e6);
    }
    QFile saved(book.package + QStringLiteral("/Data.txt"));
    if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != book.bytes)
        state.SkipWithError("the saved file differs from the one read");
    const double atomicMs = book.atomicSaveMs();
    state.counters["atomic_save_ms"] = atomicMs;
    state.counters["x_atomic_save"] = atomicMs > 0 ? saveMs / atomicMs : 0;
    state.counters["plain_write_ms"] = book.plainWriteMs();
}
BENCHMARK(BM_SaveTenThousandRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
