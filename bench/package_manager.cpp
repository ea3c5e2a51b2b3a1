// The package manager over a library of 1,000 packages: building the list
// (the inventory alone, and the window's list), and relinking every package's
// unlinked alias against a folder of 10,000 PDFs (the operations alone, and
// the window's relink button's operation over its list). Each run is paired with its
// baseline, run right before or after it (which goes first alternates); the
// figures are the medians of the pairs:
//  - listing: a plain walk over the same tree ("plain_walk_ms",
//    "x_plain_walk": every entry listed and its kind read, nothing else), the
//    floor any listing must pay;
//  - relinking: a plain relinking of the same packages ("plain_relink_ms",
//    "x_plain_relink"): the PDFs' names gathered in one walk, then each
//    package's alias removed and a link to its PDF made in its place.
#include "BenchMain.h"
#include "Medians.h"

#include "app/App.h"
#include "data/CaseInsensitiveDictionary.h"
#include "data/PackageInventory.h"
#include "data/PackageOperations.h"
#include "data/PdfNameTable.h"
#include "packages/PkgManagerWin.h"
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QAbstractItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPackages = 1000;
constexpr int kOriginals = 10000;

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QString bookName(int n)
{
    return QStringLiteral("Book%1.pdf").arg(n, 5, 10, QLatin1Char('0'));
}

// A library of 1,000 packages in ten sub-folders, each with its page table,
// its settings and an alias whose original is gone; and a folder of 10,000
// PDFs in 100 sub-folders, among them one of each package's name.
struct Library {
    Library()
        : session(false)
    {
        library = session.home.activeData();
        originals = session.home.path() + QStringLiteral("/Originals");
        QByteArray dataTxt;
        for (int page = 1; page <= 300; ++page)
            dataTxt += QByteArray::number(page) + "\tThe contents of page " + QByteArray::number(page) + "\n";
        // A real PDF: only a file that reads as one is linked to.
        const QString model = session.home.path() + QStringLiteral("/model.pdf");
        QFile modelFile(model);
        ok = PdfFixture::write(model, 1) && modelFile.open(QIODevice::ReadOnly);
        const QByteArray pdf = modelFile.readAll();
        for (int n = 0; n < kPackages && ok; ++n) {
            const QString package = QStringLiteral("%1/Shelf%2/Book%3.pkg")
                                        .arg(library)
                                        .arg(n % 10)
                                        .arg(n, 5, 10, QLatin1Char('0'));
            ok = QDir().mkpath(package) && writeFile(package + QStringLiteral("/Data.txt"), dataTxt)
                && writeFile(package + QStringLiteral("/PkgSettings.txt"), "0\n0\n1\n1\n");
        }
        for (int n = 0; n < kOriginals && ok; ++n) {
            const QString folder = QStringLiteral("%1/Box%2").arg(originals).arg(n % 100);
            ok = QDir().mkpath(folder) && writeFile(folder + u'/' + bookName(n), pdf);
        }
        breakAliases();
        App::instance()->pActiveDataFolder = library;
    }

    // Gives every package an alias whose original is gone, as after a move of
    // the PDFs to another disk.
    void breakAliases()
    {
        for (const PackageRow& row : PackageInventory::build(library)) {
            if (!row.entry.isEmpty())
                QFile::remove(row.entry);
            const QString name = QString(row.name).replace(QStringLiteral(".pkg"), QStringLiteral(".pdf"));
            ok = ok && QFile::link(session.home.path() + QStringLiteral("/Gone/") + name, row.package + u'/' + name);
        }
    }

    // A walk over every entry below `root` reading each one's kind.
    static void plainWalk(const QString& root)
    {
        qint64 links = 0;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            links += it.fileInfo().isSymLink();
        }
        benchmark::DoNotOptimize(links);
    }

    // The relinking of `rows` done plainly: the PDFs by name from one walk,
    // and for each package its alias replaced with a link to its PDF; how
    // many were linked in `linked`.
    void plainRelink(const QList<PackageRow>& rows, int& linked) const
    {
        QHash<QString, QString> pdfs;
        QDirIterator it(originals, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            pdfs.insert(it.fileName().toCaseFolded(), path);
        }
        linked = 0;
        for (const PackageRow& row : rows) {
            const QString name = QFileInfo(row.entry).fileName();
            const QString pdf = pdfs.value(name.toCaseFolded());
            linked += !pdf.isEmpty() && QFile::remove(row.entry) && QFile::link(pdf, row.package + u'/' + name);
        }
    }

    AppSession session;
    QString library;
    QString originals;
    bool ok = false;
};

Library& theLibrary()
{
    return benchFixture<Library>();
}

void BM_ListThousandPackages(benchmark::State& state)
{
    Library& data = theLibrary();
    if (!data.ok) {
        state.SkipWithError("the library could not be written");
        return;
    }
    qsizetype rows = 0;
    PairedRuns pairs;
    for (auto _ : state)
        pairs.run([&] { rows = PackageInventory::build(data.library).size(); }, [&] { Library::plainWalk(data.library); });
    if (rows != kPackages)
        state.SkipWithError("not every package was listed");
    pairs.report(state, "list", "plain_walk");
}
BENCHMARK(BM_ListThousandPackages)->Unit(benchmark::kMillisecond);

void BM_ListThousandPackagesInTheWindow(benchmark::State& state)
{
    Library& data = theLibrary();
    if (!data.ok) {
        state.SkipWithError("the library could not be written");
        return;
    }
    PkgManagerWin* window = PkgManagerWin::instance();
    PairedRuns pairs;
    for (auto _ : state)
        pairs.run([&] { window->MakeList(); }, [&] { Library::plainWalk(data.library); });
    if (window->LB()->model()->rowCount() != kPackages)
        state.SkipWithError("not every package was listed");
    window->close();
    pairs.report(state, "list", "plain_walk");
}
BENCHMARK(BM_ListThousandPackagesInTheWindow)->Unit(benchmark::kMillisecond);

void BM_RelinkThousandPackagesAgainstTenThousandPdfs(benchmark::State& state)
{
    Library& data = theLibrary();
    if (!data.ok) {
        state.SkipWithError("the library could not be written");
        return;
    }
    int relinked = 0;
    int plainLinked = 0;
    PairedRuns pairs;
    QList<PackageRow> rows;
    for (auto _ : state) {
        // Each of the two starts from the packages made unlinked again.
        pairs.run(
            [&] {
                CaseInsensitiveDictionary table;
                PdfNameTable::fill(table, data.originals);
                relinked = 0;
                for (PackageRow& row : rows)
                    relinked += PackageOperations::takesLinking(row)
                        && PackageOperations::relinkByName(row, table) == PackageOperations::Outcome::Done;
            },
            [&] { data.plainRelink(rows, plainLinked); },
            [&] {
                data.breakAliases();
                rows = PackageInventory::build(data.library);
            });
    }
    if (relinked != kPackages || plainLinked != kPackages)
        state.SkipWithError("not every package was relinked");
    pairs.report(state, "relink", "plain_relink");
}
BENCHMARK(BM_RelinkThousandPackagesAgainstTenThousandPdfs)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RelinkThousandPackagesInTheWindow(benchmark::State& state)
{
    Library& data = theLibrary();
    if (!data.ok) {
        state.SkipWithError("the library could not be written");
        return;
    }
    PkgManagerWin* window = PkgManagerWin::instance();
    int plainLinked = 0;
    PairedRuns pairs;
    QList<PackageRow> rows;
    for (auto _ : state) {
        pairs.run(
            [&] {
                data.session.dialogs.folderAnswers << data.originals;
                window->OK_0();
            },
            [&] { data.plainRelink(rows, plainLinked); },
            [&] {
                data.breakAliases();
                window->MakeList();
                rows = PackageInventory::build(data.library);
            });
    }
    window->close();
    int linked = 0;
    for (const PackageRow& row : PackageInventory::build(data.library))
        linked += !row.original.isEmpty();
    if (linked != kPackages || plainLinked != kPackages)
        state.SkipWithError("not every package was relinked");
    pairs.report(state, "relink", "plain_relink");
}
BENCHMARK(BM_RelinkThousandPackagesInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<App>(argc, argv);
}
