// The data editor over a book of 10,000 pages: its package opened into the
// editor's list, and its page table saved. Each run is paired with its
// baseline on the same Data.txt, run right before or after it (which goes
// first alternates); the figures are the medians of the pairs:
//  - opening: a plain read of the file split into lines ("plain_read_ms",
//    "x_plain_read"), the floor any open must pay;
//  - saving: an atomic save of the same bytes through QSaveFile
//    ("atomic_save_ms", "x_atomic_save"), the floor of a save that never
//    leaves a half-written file.
//
// Run by hand: build/bench/bench_editor
#include "BenchMain.h"
#include "Medians.h"

#include "app/App.h"
#include "data/EditorDocument.h"
#include "data/EditorPageTable.h"
#include "editor/EditWindow.h"
#include "editor/EditorDataSection.h"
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

    void plainRead() const
    {
        QFile file(package + QStringLiteral("/Data.txt"));
        if (file.open(QIODevice::ReadOnly))
            benchmark::DoNotOptimize(QString::fromUtf8(file.readAll()).split(u'\n').size());
    }

    void atomicSave() const
    {
        QSaveFile file(package + QStringLiteral("/Plain.txt"));
        if (file.open(QIODevice::WriteOnly)) {
            benchmark::DoNotOptimize(file.write(bytes));
            file.commit();
        }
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
    PairedRuns pairs;
    for (auto _ : state) {
        pairs.run(
            [&] {
                editor->dataSection().mOpenData(book.package);
                // The list as the user sees it: laid out and drawn.
                benchmark::DoNotOptimize(editor->LB()->grab());
            },
            [&] { book.plainRead(); });
    }
    if (editor->LB()->model()->rowCount() != kPages)
        state.SkipWithError("the list is incomplete");
    pairs.report(state, "open", "plain_read");
}
BENCHMARK(BM_OpenTenThousandRowsIntoTheEditor)->Unit(benchmark::kMillisecond);

// The editor's document of the package, on its own: the save writes what
// the document holds, whichever window shows it.
void BM_SaveTenThousandRows(benchmark::State& state)
{
    Book& book = theBook();
    if (!book.ok) {
        state.SkipWithError("the package could not be written");
        return;
    }
    EditorDocument document;
    document.attach(book.package + QStringLiteral("/Data.txt"), book.package + QStringLiteral("/Big.pdf"));
    document.read();
    if (document.rows().rowCount() != kPages) {
        state.SkipWithError("the data could not be read");
        return;
    }
    PairedRuns pairs;
    for (auto _ : state)
        pairs.run([&] { document.write(); }, [&] { book.atomicSave(); });
    QFile saved(book.package + QStringLiteral("/Data.txt"));
    if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != book.bytes)
        state.SkipWithError("the saved file differs from the one read");
    pairs.report(state, "save", "atomic_save");
}
BENCHMARK(BM_SaveTenThousandRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
