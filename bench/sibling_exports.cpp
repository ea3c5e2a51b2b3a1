// The exports for the sibling products over a book of 1,000 pages, with the
// PDF split into page files by the real PDFtk. Each run is paired with its
// baseline on the same PDF, run right before or after it (which goes first
// alternates); the figures are the medians of the pairs. The baseline of a
// step that splits the PDF into page files is PDFtk's own burst of it into a
// folder ("burst_ms", "x_burst"), the work any such split must pay; that of
// an export of the text files alone is a plain copy of the PDF ("copy_ms",
// "x_copy"). PDFtk runs as a program of its own, so the figures are
// wall-clock times.
#include "BenchMain.h"
#include "Medians.h"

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
    }

    // PDFtk's own burst of the PDF into a new folder.
    void burst()
    {
        const QString place = newPlace();
        QProcess burst;
        burst.setWorkingDirectory(place);
        burst.start(PdftkTool::locate(), {pdf, QStringLiteral("burst"), QStringLiteral("output"),
                                          place + QStringLiteral("/%04d.pdf")});
        burst.waitForFinished(-1);
    }

    // A plain copy of the PDF.
    void copy() const
    {
        const QString copy = home.path() + QStringLiteral("/copy.pdf");
        QFile::remove(copy);
        QFile::copy(pdf, copy);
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
    PairedRuns pairs;
    for (auto _ : state) {
        dialogs.folderAnswers << data.newPlace();
        SiblingExportJob job(data.table);
        job.pdf = data.pdf;
        job.firstRow = 0;
        job.lastRow = kPages - 1;
        job.withPageImages = withPageImages;
        job.progress = [&](qint64, qint64) { ++moves; };
        bool done = true;
        const auto exportStep = [&] { done = exportData(job); };
        if (withPageImages)
            pairs.run(exportStep, [&] { data.burst(); });
        else
            pairs.run(exportStep, [&] { data.copy(); });
        if (!done)
            state.SkipWithError(qPrintable(dialogs.log.join(u'\n')));
    }
    pairs.report(state, "export", withPageImages ? "burst" : "copy");
    state.counters["progress_moves"] = double(moves) / double(state.iterations());
}

void BM_SplitEveryPage(benchmark::State& state)
{
    Book& data = book();
    if (!data.ok || PdftkTool::locate().isEmpty()) {
        state.SkipWithError("no book or no pdftk");
        return;
    }
    ScriptedDialogs dialogs;
    PairedRuns pairs;
    for (auto _ : state) {
        const QString target = data.newPlace();
        bool done = true;
        pairs.run(
            [&] { done = PdfPageSplitter::splitPages(PdftkTool::locate(), data.pdf, target, 1, kPages, 4, {}); },
            [&] { data.burst(); });
        if (!done)
            state.SkipWithError(qPrintable(dialogs.log.join(u'\n')));
    }
    pairs.report(state, "split", "burst");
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

BENCHMARK(BM_SplitEveryPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// Argument 1: with page files; 0: the text files alone.
BENCHMARK(BM_ZuParvelonde)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Arg(1)->Arg(0);
BENCHMARK(BM_ZuGorvanel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Arg(1)->Arg(0);
BENCHMARK(BM_Gorvanel2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Arg(1)->Arg(0);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
