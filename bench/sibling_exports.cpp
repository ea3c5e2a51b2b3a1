// The exports for the sibling products over a book of 1,000 pages, with the
// PDF split into page files by the real PDFtk. Beside each figure: the time a
// plain copy of the same PDF takes in the same run ("copy_ms"), and the time
// per page of the book ("per_page", in seconds: 10m is 10 ms). PDFtk runs as
// a program of its own, so the figures are wall-clock times.
#include "BenchMain.h"

#include "data/EditorPageTable.h"
#include "editor/Gorvanel2Export.h"
#include "editor/PdfPageSplitter.h"
#include "editor/PdftkTool.h"
#include "editor/ZuGorvanelExport.h"
#include "editor/ZuParvelondeExport.h"
#include "platform/core/ScriptedDialogs.h"
#include "support/core/PdfFixture.h"
#include "support/core/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 1000;

// A home with the book's PDF and its page table: Roman front matter, then
// numbered pages with a heading every 20 pages and two index terms a page.
struct Book {
    Book()
    {
        pdf = home.path() + QStringLiteral("/Big Book.pdf");
        ok = PdfFixture::write(pdf, kPages);
        QList<EditorPageTable::Row> rows;
        for (int page = 1; page <= kPages; ++page) {
            QString contents = QStringLiteral("</Index/_/Terme %1 é/></Places/_/Lieu-%1/>").arg(page);
            if (page % 20 == 0)
                contents.prepend(QStringLiteral("<<Chapitre %1>>").arg(page / 20));
            rows.append({page <= 12 ? QStringLiteral("x%1").arg(page) : QString::number(page - 12), contents});
        }
        table.setRows(rows);
        copyMs = plainCopyMs();
    }

    // How long a plain copy of the PDF takes, the best of three.
    double plainCopyMs() const
    {
        double best = 1e12;
        for (int i = 0; i < 3; ++i) {
            const QString copy = home.path() + QStringLiteral("/copy.pdf");
            QFile::remove(copy);
            QElapsedTimer clock;
            clock.start();
            QFile::copy(pdf, copy);
            best = qMin(best, clock.nsecsElapsed() / 1e6);
        }
        return best;
    }

    // A new, empty folder to export into.
    QString newPlace()
    {
        const QString place = home.path() + QStringLiteral("/out%1").arg(++places);
        QDir().mkpath(place);
        return place;
    }

    TempHome home;
    EditorPageTable table;
    QString pdf;
    double copyMs = 0;
    bool ok = false;
    int places = 0;
};

Book& book()
{
    static Book instance;
    return instance;
}

template <typename Export>
void runExport(benchmark::State& state, Export exportData, bool withPageImages)
{
    Book& data = book();
    if (!data.ok || PdftkTool::locate().isEmpty()) {
        state.SkipWithError("no book or no pdftk");
        return;
    }
    ScriptedDialogs dialogs;
    qint64 moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dialogs.folderAnswers << data.newPlace();
        SiblingExportJob job(data.table);
        job.pdf = data.pdf;
        job.firstRow = 0;
        job.lastRow = kPages - 1;
        job.withPageImages = withPageImages;
        job.progress = [&](qint64, qint64) { ++moves; };
        state.ResumeTiming();
        if (!exportData(job))
            state.SkipWithError(qPrintable(dialogs.log.join(u'\n')));
    }
    state.counters["copy_ms"] = data.copyMs;
    state.counters["per_page"] =
        benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["progress_moves"] = double(moves) / double(state.iterations());
}

void BM_PlainCopyOfThePdf(benchmark::State& state)
{
    Book& data = book();
    const QString copy = data.home.path() + QStringLiteral("/copy.pdf");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        state.ResumeTiming();
        QFile::copy(data.pdf, copy);
    }
    state.counters["copy_ms"] = data.copyMs;
}

void BM_SplitEveryPage(benchmark::State& state)
{
    Book& data = book();
    if (!data.ok || PdftkTool::locate().isEmpty()) {
        state.SkipWithError("no book or no pdftk");
        return;
    }
    ScriptedDialogs dialogs;
    for (auto _ : state) {
        const QString target = data.newPlace();
        if (!PdfPageSplitter::splitPages(PdftkTool::locate(), data.pdf, target, 1, kPages, 4, {}))
            state.SkipWithError(qPrintable(dialogs.log.join(u'\n')));
    }
    state.counters["copy_ms"] = data.copyMs;
    state.counters["per_page"] =
        benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ZuParvelonde(benchmark::State& state)
{
    runExport(state, SiblingExports::mMakeZuParvelondeData, state.range(0) != 0);
}

void BM_ZuGorvanel(benchmark::State& state)
{
    runExport(state, SiblingExports::mMakeZuGorvanelData, state.range(0) != 0);
}

void BM_Gorvanel2(benchmark::State& state)
{
    runExport(state, SiblingExports::mMakeGorvanel2data, state.range(0) != 0);
}

BENCHMARK(BM_PlainCopyOfThePdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SplitEveryPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
// Argument 1: with page files; 0: the text files alone.
BENCHMARK(BM_ZuParvelonde)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Arg(1)->Arg(0);
BENCHMARK(BM_ZuGorvanel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Arg(1)->Arg(0);
BENCHMARK(BM_Gorvanel2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Arg(1)->Arg(0);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
