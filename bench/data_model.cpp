// Speed of the data model on a large book: reading a page table of 10,000
// pages into the model and a page list, and the searches a reader runs on it.
#include "support/core/MemoryDataTab.h"

#include "data/DataObject.h"
#include "data/PackageReader.h"
#include "data/SearchDispatch.h"
#include "modules/StringModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "BenchMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 10000;

// A heading every 20 pages, two index terms per page (a text index whose terms
// grow through the book, and section numbers) and 150 characters of text.
QByteArray generatedDataTxt()
{
    const QByteArray filler =
        QByteArray("Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
                   "incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam quis")
            .left(150 - 12);
    QByteArray text;
    for (int page = 0; page < kPages; ++page) {
        text += QByteArray::number(page + 1) + '\t';
        if (page % 20 == 0)
            text += "<<Chapter " + QByteArray::number(page / 20 + 1) + ">>";
        text += "</Terms/_/term" + QByteArray::number(page).rightJustified(5, '0') + "/>";
        text += "</\xC2\xA7/_/" + QByteArray::number(page + 1) + "/>";
        text += filler + " \xC3\xA9l\xC3\xA8ve " + QByteArray::number(page).rightJustified(5, '0');
        text += '\n';
    }
    return text;
}

class BookPackage {
public:
    BookPackage()
    {
        folder = QDir(dir.path()).filePath(QStringLiteral("Big.pkg"));
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(QStringLiteral("Data.txt")));
        if (file.open(QIODevice::WriteOnly))
            file.write(generatedDataTxt());
        StringModule::mStrMod_OpenThisModule();
    }

    void read(DataObject& data, MemoryDataTab& tab) const
    {
        data.Constructor();
        data.DataPackageFi = folder;
        PackageReader::mReadData(folder, data, tab);
    }

    QTemporaryDir dir;
    QString folder;
};

const BookPackage& package()
{
    static const BookPackage book;
    return book;
}

// One data read once and searched by every benchmark below.
struct ReadBook {
    ReadBook() { package().read(data, tab); }
    DataObject data;
    MemoryDataTab tab;
};

ReadBook& readBook()
{
    static ReadBook book;
    return book;
}

void BM_ReadData(benchmark::State& state)
{
    for (auto _ : state) {
        DataObject data;
        MemoryDataTab tab;
        package().read(data, tab);
        benchmark::DoNotOptimize(tab.list.rowCount());
    }
}
BENCHMARK(BM_ReadData)->Unit(benchmark::kMillisecond);

void BM_ReadDataWithIndexRows(benchmark::State& state)
{
    for (auto _ : state) {
        DataObject data;
        MemoryDataTab tab;
        data.PkgPref[3] = 1;
        package().read(data, tab);
        benchmark::DoNotOptimize(tab.list.rowCount());
    }
}
BENCHMARK(BM_ReadDataWithIndexRows)->Unit(benchmark::kMillisecond);

void BM_ContentsSearch(benchmark::State& state)
{
    DataObject& data = readBook().data;
    for (auto _ : state) {
        data.SearchResult.clear();
        data.mSearchContents(QStringLiteral("ELEVE 09999"));
        benchmark::DoNotOptimize(data.SearchResult.size());
    }
}
BENCHMARK(BM_ContentsSearch)->Unit(benchmark::kMillisecond);

// The first search of a data also prepares its folded texts.
void BM_ContentsSearchFirstOfData(benchmark::State& state)
{
    DataObject& data = readBook().data;
    for (auto _ : state) {
        state.PauseTiming();
        data.pSearchCache = SearchCache();
        data.SearchResult.clear();
        state.ResumeTiming();
        data.mSearchContents(QStringLiteral("ELEVE 09999"));
        benchmark::DoNotOptimize(data.SearchResult.size());
    }
}
BENCHMARK(BM_ContentsSearchFirstOfData)->Unit(benchmark::kMillisecond);

void BM_ChapterNameSearch(benchmark::State& state)
{
    DataObject& data = readBook().data;
    for (auto _ : state) {
        data.SearchResult.clear();
        data.mSearchTableItem(QStringLiteral("chapter 500"));
        benchmark::DoNotOptimize(data.SearchResult.size());
    }
}
BENCHMARK(BM_ChapterNameSearch)->Unit(benchmark::kMillisecond);

void BM_IndexSearchLastTerm(benchmark::State& state)
{
    DataObject& data = readBook().data;
    for (auto _ : state)
        benchmark::DoNotOptimize(data.mSearchIndex(QStringLiteral("Terms"), QStringLiteral("term09999")));
}
BENCHMARK(BM_IndexSearchLastTerm)->Unit(benchmark::kMillisecond);

void BM_IndexSearchFirstOfData(benchmark::State& state)
{
    DataObject& data = readBook().data;
    for (auto _ : state) {
        state.PauseTiming();
        data.pSearchCache = SearchCache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(data.mSearchIndex(QStringLiteral("Terms"), QStringLiteral("term09999")));
    }
}
BENCHMARK(BM_IndexSearchFirstOfData)->Unit(benchmark::kMillisecond);

void BM_IndexSearchEarlyTerm(benchmark::State& state)
{
    DataObject& data = readBook().data;
    for (auto _ : state)
        benchmark::DoNotOptimize(data.mSearchIndex(QStringLiteral("Terms"), QStringLiteral("term00005")));
}
BENCHMARK(BM_IndexSearchEarlyTerm)->Unit(benchmark::kMillisecond);

void BM_BookPageLastPage(benchmark::State& state)
{
    DataObject& data = readBook().data;
    for (auto _ : state)
        benchmark::DoNotOptimize(data.mGetBookPage(QStringLiteral("10000")));
}
BENCHMARK(BM_BookPageLastPage)->Unit(benchmark::kMillisecond);

// The whole search of a tab: a book page near the end and the scan of the
// page list for its first row.
void BM_SearchDispatchBookPage(benchmark::State& state)
{
    ReadBook& book = readBook();
    book.tab.numberPopup.chosen = 0;
    book.tab.word = QStringLiteral("9999");
    for (auto _ : state) {
        SearchDispatch::mSearch(book.data, book.tab);
        benchmark::DoNotOptimize(book.tab.list.selected);
    }
}
BENCHMARK(BM_SearchDispatchBookPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
