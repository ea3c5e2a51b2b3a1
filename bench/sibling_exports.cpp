// The exports for the sibling products over a book of 1,000 pages, with the
// PDF split into page files by the real PDFtk. Beside each figure, measured
// in the same run: PDFtk's own burst of the same PDF into a folder
// ("burst_ms", and the step's time as a multiple of it, "x_burst"), the work
// any split into page files must pay; the time a plain copy of the same PDF
// takes ("copy_ms", the baseline once used); and the time per page of the
// book ("per_page", in seconds: 10m is 10 ms). PDFtk runs as a program of its
// own, so the figures are wall-clock times.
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
#include <QProcess>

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
        burstMs = plainBurstMs();
    }

    // How long PDFtk's own burst of the PDF into a new folder takes, the best of two.
    double plainBurstMs()
    {
        const QString pdftk = PdftkTool::locate();
        if (pdftk.isEmpty() || !ok)
            return 0;
        double best = 1e12;
        for (int i = 0; i < 2; ++i) {
            const QString place = newPlace();
            QElapsedTimer clock;
            clock.start();
            QProcess burst;
            burst.setWorkingDirectory(place);
            burst.start(pdftk, {pdf, QStringLiteral("burst"), QStringLiteral("output"), place + QStringLiteral("/%04d.pdf")});
            if (!burst.waitForFinished(-1) || burst.exitCode() != 0)
                return 0;
            best = qMin(best, clock.nsecsElapsed() / 1e6);
        }
        return best;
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
    double burstMs = 0;
    bool ok = false;
    int places = 0;
};

Book& book()
{
    static Book instance;
    return instance;
}

// The baselines beside a step whose best iteration took `bestMs`.
void reportBaselines(benchmark::State& state, double bestMs)
{
    const Book& data = book();
    state.counters["burst_ms"] = data.burstMs;
    state.counters["x_burst"] = data.burstMs > 0 ? bestMs / data.burstMs : 0;
    state.counters["copy_ms"] = data.copyMs;
    state.counters["per_page"] =
        benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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
    double bestMs = 1e12;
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
        QElapsedTimer clock;
        clock.start();
        if (!exportData(job))
            state.SkipWithError(qPrintable(dialogs.log.join(u'\n')));
        bestMs = qMin(bestMs, clock.nsecsElapsed() / 1e6);
    }
    reportBaselines(state, bestMs);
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
    double bestMs = 1e12;
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = data.newPlace();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        if (!PdfPageSplitter::splitPages(PdftkTool::locate(), data.pdf, target, 1, kPages, 4, {}))
            state.SkipWithError(qPrintable(dialogs.log.join(u'\n')));
        bestMs = qMin(bestMs, clock.nsecsElapsed() / 1e6);
    }
    reportBaselines(state, bestMs);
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
