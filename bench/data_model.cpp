// Speed of the data model on a 10,000-page book of realistic content: reading
// its Data.txt into the model and a page list, and the searches a reader runs
// on it. Beside each figure stands a baseline measured in the same run on the
// same input ("baseline_ms"), and the figure's median over the baseline's
// ("x_baseline"), so that a loaded machine shows in both alike. Times are
// the processor time of the measuring thread, which another program's load
// on a shared machine hardly changes (wall-clock time there may be many times
// as long). The baselines:
//  - reading: a read of the same file, split into lines and each line at its TABs;
//  - text searches: a plain case-insensitive loop over the same rows;
//  - the first contents search of a fresh process: the same loop, once, in
//    that process (each run is a child process of this program, at 10,000
//    and at 100,000 pages);
//  - index look-ups: a scan comparing the word with every term of the index
//    as a plain loop does (case ignored, or the terms read as numbers);
//  - book-page look-ups: a scan comparing the word with every page label.
//
// Run by hand: build/bench/bench_data_model
#include "data/DataObject.h"
#include "data/PackageReader.h"
#include "data/SearchDispatch.h"
#include "modules/StringModule.h"
#include "modules/ThisAppliModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include "BenchMain.h"
#include "ReadAndSplit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kPages = 10000;
constexpr int kRomanPages = 24;

// Words of a French and Latin book, some accented, some capitalised.
const char* const kWords[] = {
    "le", "la", "les", "de", "des", "du", "et", "en", "un", "une", "dans", "pour", "que", "qui",
    "sur", "par", "avec", "mais", "comme", "plus", "tout", "cette", "son", "ses", "ils", "elle",
    "\xC3\xA9l\xC3\xA8ve", "ch\xC3\xA2teau", "na\xC3\xAFve", "c\xC5\x93ur", "fa\xC3\xA7" "ade",
    "\xC3\xA9t\xC3\xA9", "r\xC3\xA9" "forme", "\xC3\xA9glise", "p\xC3\xA8re", "m\xC3\xAAme",
    "roi", "reine", "ville", "guerre", "paix", "histoire", "livre", "chapitre", "temps", "monde",
    "Paris", "Rome", "Lyon", "Bourgogne", "Charlemagne", "Louis", "Henri", "Jeanne", "Fran\xC3\xA7ois",
    "rosa", "ros\xC4\x81", "amicus", "bellum", "populus", "senatus", "imperium", "lex", "urbs",
    "ann\xC3\xA9" "e", "si\xC3\xA8" "cle", "royaume", "abbaye", "concile", "\xC3\xA9v\xC3\xAAque",
};

QByteArray word(QRandomGenerator& random)
{
    return kWords[random.bounded(int(std::size(kWords)))];
}

QByteArray sentence(QRandomGenerator& random, int words)
{
    QByteArray text;
    for (int i = 0; i < words; ++i)
        text += (i == 0 ? "" : " ") + word(random);
    return text + ".";
}

QByteArray romanLabel(int n)
{
    return ThisAppliModule::mThis_RomanChiffer(n).toLatin1();
}

// The signature mark of a gathering: A to Z, then AA to ZZ, each with 1 to 8.
QByteArray signature(int gathering, int leaf)
{
    const char letter = char('A' + gathering % 26);
    const QByteArray mark = gathering < 26 ? QByteArray(1, letter) : QByteArray(2, letter);
    return mark + QByteArray::number(leaf);
}

// Person names that grow through the book, as the headwords of an index do;
// a book of `pages` pages has about as many.
QByteArray personName(int n, int pages)
{
    static const char* const first[] = {"Ab", "Ba", "Ce", "Da", "\xC3\x89" "d", "Fa", "Ga", "Ha",
                                        "Ib", "Jo", "Ka", "La", "Ma", "Na", "Ob", "Pa", "Qu",
                                        "Ra", "Sa", "Ta", "Ub", "Va", "Wa", "Xa", "Yv", "Za"};
    const int perLetter = 2 * pages / int(std::size(first)) + 1;
    return QByteArray(first[n / perLetter]) + "-" + QByteArray::number(n % perLetter).rightJustified(4, '0')
        + "ier";
}

// Roman labels for the front matter, then Arabic pages; a heading every 20
// pages; a person or two on most pages (a text index), a section number every
// 5 pages (a numeric index), a signature mark every 8 pages (a marked index);
// 40 to 120 words of text.
QByteArray generatedDataTxt(int pages)
{
    QRandomGenerator random(14);
    QByteArray text;
    int person = 0;
    for (int page = 0; page < pages; ++page) {
        text += page < kRomanPages ? romanLabel(page + 1) : QByteArray::number(page - kRomanPages + 1);
        text += '\t';
        if (page % 20 == 0)
            text += "<<Chapitre " + QByteArray::number(page / 20 + 1) + " : " + sentence(random, 4) + ">>";
        for (int n = random.bounded(3); n > 0; --n)
            text += "</Noms/_/" + personName(person++, pages) + "/>";
        if (page % 5 == 0)
            text += "</\xC2\xA7/_/" + QByteArray::number(page / 5 + 1) + "/>";
        if (page % 8 == 0)
            text += "</*Sig/_/" + signature(page / 64, page / 8 % 8 + 1) + "/>";
        for (int n = 2 + random.bounded(5); n > 0; --n)
            text += sentence(random, 8 + random.bounded(16)) + ' ';
        text += '\n';
    }
    return text;
}

class BookPackage {
public:
    explicit BookPackage(int pages)
    {
        folder = QDir(dir.path()).filePath(QStringLiteral("Big.pkg"));
        QDir().mkpath(folder);
        QFile file(dataFile());
        if (file.open(QIODevice::WriteOnly))
            file.write(generatedDataTxt(pages));
        StringModule::mStrMod_OpenThisModule();
    }

    QString dataFile() const { return QDir(folder).filePath(QStringLiteral("Data.txt")); }

    // The data read, and the rows of its page list.
    QList<PageListRow> read(DataObject& data) const
    {
        data.Constructor();
        data.DataPackageFi = folder;
        std::optional<PackageReader::Reading> reading = PackageReader::mReadData(folder, data);
        return reading ? std::move(reading->rows) : QList<PageListRow>();
    }

    QTemporaryDir dir;
    QString folder;
};

const BookPackage& package()
{
    static const BookPackage book(kPages);
    return book;
}

// The same book ten times as long, written when first asked for.
const BookPackage& largePackage()
{
    static const BookPackage book(10 * kPages);
    return book;
}

// One data read once and searched by every benchmark below.
struct ReadBook {
    ReadBook() { package().read(data); }
    DataObject data;
};

ReadBook& readBook()
{
    static ReadBook book;
    return book;
}

// A clock of the processor time this thread has used.
class CpuClock {
public:
    CpuClock() { restart(); }
    void restart() { m_start = now(); }
    double elapsedMs() const { return (now() - m_start) / 1e6; }

private:
    static qint64 now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    }
    qint64 m_start = 0;
};

// The median of `runs` timings of `work`, in milliseconds.
template <typename Work>
double medianMs(Work work, int runs = 15)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const CpuClock clock;
        work();
        times.push_back(clock.elapsedMs());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

// The timings of the measured step of each iteration, reported beside the
// baseline when the benchmark ends.
class Figure {
public:
    template <typename Work>
    void time(Work work)
    {
        const CpuClock clock;
        work();
        m_times.push_back(clock.elapsedMs());
    }

    void report(benchmark::State& state, double baselineMs)
    {
        if (m_times.empty())
            return;
        const double median = this->median();
        state.counters["baseline_ms"] = baselineMs;
        state.counters["x_baseline"] = baselineMs > 0 ? median / baselineMs : 0;
    }

    double median()
    {
        if (m_times.empty())
            return 0;
        std::nth_element(m_times.begin(), m_times.begin() + m_times.size() / 2, m_times.end());
        return m_times[m_times.size() / 2];
    }

private:
    std::vector<double> m_times;
};

// Baselines.

double readAndSplitMs()
{
    return medianMs([] { readAndSplit(package().dataFile()); });
}

qsizetype plainLoop(const QStringList& rows, const QString& word)
{
    qsizetype hits = 0;
    for (const QString& row : rows)
        hits += row.contains(word, Qt::CaseInsensitive);
    return hits;
}

double plainLoopMs(const QStringList& rows, const QString& word)
{
    return medianMs([&] { benchmark::DoNotOptimize(plainLoop(rows, word)); });
}

QStringList termsOf(const QString& indexValue)
{
    QStringList terms;
    for (const QStringView entry : QStringView(indexValue).split(u"\t\t"))
        terms.append(entry.left(entry.indexOf(u'\t')).toString());
    return terms;
}

// Each text compared with the word for its order, as a walk over a sorted
// list would.
double scanMs(const QStringList& texts, const QString& word)
{
    return medianMs([&] {
        qsizetype before = 0;
        for (const QString& text : texts)
            before += text.compare(word) < 0;
        benchmark::DoNotOptimize(before);
    });
}

// The index look-ups' scan: each term compared with the word as a plain loop
// over the index compares it, for its order: case ignored as the index
// search ignores it, or, in a numeric index, each term read as a number.
// The scan's figure before it compared that way (case-sensitively, by text)
// is printed beside it as "old_baseline_ms".
double indexScanMs(const QStringList& terms, const QString& word, bool numeric)
{
    if (numeric) {
        const qint64 wanted = word.toLongLong();
        return medianMs([&] {
            qsizetype before = 0;
            for (const QString& term : terms)
                before += term.toLongLong() < wanted;
            benchmark::DoNotOptimize(before);
        });
    }
    return medianMs([&] {
        qsizetype before = 0;
        for (const QString& term : terms)
            before += term.compare(word, Qt::CaseInsensitive) < 0;
        benchmark::DoNotOptimize(before);
    });
}

void reportIndexScan(benchmark::State& state, Figure& figure, const QString& indexValue, const QString& word)
{
    const QStringList terms = termsOf(indexValue);
    const bool numeric = state.range(0) == 1;
    const double oldBaselineMs = scanMs(terms, word);
    figure.report(state, indexScanMs(terms, word, numeric));
    state.counters["old_baseline_ms"] = oldBaselineMs;
    state.counters["x_old_baseline"] = oldBaselineMs > 0 ? figure.median() / oldBaselineMs : 0;
}

// Reading.

void BM_ReadData(benchmark::State& state)
{
    package();
    Figure figure;
    for (auto _ : state) {
        DataObject data;
        QList<PageListRow> rows;
        figure.time([&] { rows = package().read(data); });
        benchmark::DoNotOptimize(rows.size());
    }
    figure.report(state, readAndSplitMs());
}
BENCHMARK(BM_ReadData)->Unit(benchmark::kMillisecond);

void BM_ReadDataWithIndexRows(benchmark::State& state)
{
    Figure figure;
    for (auto _ : state) {
        DataObject data;
        QList<PageListRow> rows;
        data.PkgPref[3] = 1;
        figure.time([&] { rows = package().read(data); });
        benchmark::DoNotOptimize(rows.size());
    }
    figure.report(state, readAndSplitMs());
}
BENCHMARK(BM_ReadDataWithIndexRows)->Unit(benchmark::kMillisecond);

// Chapter-name and contents searches.

const QString kContentsWord = QStringLiteral("\xC3\xA9l\xC3\xA8ve du ch\xC3\xA2teau");

// The first search of a data also prepares its folded texts.
void BM_ContentsSearchFirstOfData(benchmark::State& state)
{
    DataObject& data = readBook().data;
    Figure figure;
    for (auto _ : state) {
        state.PauseTiming();
        data.pSearchCache = SearchCache();
        state.ResumeTiming();
        figure.time([&] { benchmark::DoNotOptimize(data.mSearchContents(kContentsWord)); });
    }
    figure.report(state, plainLoopMs(data.Contents, kContentsWord));
}
BENCHMARK(BM_ContentsSearchFirstOfData)->Unit(benchmark::kMillisecond);

void BM_ContentsSearchRepeated(benchmark::State& state)
{
    DataObject& data = readBook().data;
    Figure figure;
    for (auto _ : state)
        figure.time([&] { benchmark::DoNotOptimize(data.mSearchContents(kContentsWord)); });
    figure.report(state, plainLoopMs(data.Contents, kContentsWord));
}
BENCHMARK(BM_ContentsSearchRepeated)->Unit(benchmark::kMillisecond);

// The first contents search right after a package is read, as a reader who
// opens a book and searches it meets it: in a process of its own, which
// reads the package, times that search once and then the plain loop once,
// and prints both ("<search ms> <loop ms>").
constexpr const char* kFreshSearchOption = "--fresh-search";

int freshSearch(int argc, char** argv, const QString& folder)
{
    QCoreApplication application(argc, argv);
    StringModule::mStrMod_OpenThisModule();
    DataObject data;
    data.Constructor();
    data.DataPackageFi = folder;
    PackageReader::mReadData(folder, data);
    CpuClock clock;
    benchmark::DoNotOptimize(data.mSearchContents(kContentsWord));
    const double searchMs = clock.elapsedMs();
    clock.restart();
    benchmark::DoNotOptimize(plainLoop(data.Contents, kContentsWord));
    const double loopMs = clock.elapsedMs();
    std::printf("%.4f %.4f\n", searchMs, loopMs);
    return 0;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Argument: the book's pages. Each iteration is one child process; the
// figures are the medians of its runs, the ratio that of each run's own.
void BM_ContentsSearchFirstInFreshProcess(benchmark::State& state)
{
    const BookPackage& book = state.range(0) == kPages ? package() : largePackage();
    std::vector<double> searches;
    std::vector<double> loops;
    std::vector<double> ratios;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFreshSearchOption), book.folder});
        const bool done = child.waitForFinished(-1) && child.exitCode() == 0;
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (!done || figures.size() != 2) {
            state.SkipWithError("the search process failed");
            return;
        }
        const double searchMs = figures[0].toDouble();
        const double loopMs = figures[1].toDouble();
        state.SetIterationTime(searchMs / 1e3);
        searches.push_back(searchMs);
        loops.push_back(loopMs);
        ratios.push_back(loopMs > 0 ? searchMs / loopMs : 0);
    }
    state.counters["search_ms"] = median(searches);
    state.counters["baseline_ms"] = median(loops);
    state.counters["x_baseline"] = median(ratios);
}
BENCHMARK(BM_ContentsSearchFirstInFreshProcess)
    ->Arg(kPages)
    ->Arg(10 * kPages)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ChapterNameSearchFirstOfData(benchmark::State& state)
{
    DataObject& data = readBook().data;
    const QString word = QStringLiteral("chapitre 500");
    Figure figure;
    for (auto _ : state) {
        state.PauseTiming();
        data.pSearchCache = SearchCache();
        state.ResumeTiming();
        figure.time([&] { benchmark::DoNotOptimize(data.mSearchTableItem(word)); });
    }
    figure.report(state, plainLoopMs(data.TableItem, word));
}
BENCHMARK(BM_ChapterNameSearchFirstOfData)->Unit(benchmark::kMillisecond);

// Index look-ups: the first of a data (which prepares the index), and
// repeated ones. Each looks up a word past the last term, so the walk goes
// over every entry.
struct IndexCase {
    const char* name;
    const char* word;
};
const IndexCase kIndexes[] = {
    {"Noms", "zz"},            // a text index
    {"\xC2\xA7", "99999"},     // a numeric index
    {"*Sig", "zz9"},           // a marked index, compared by sort keys
};

void BM_IndexLookUpFirstOfData(benchmark::State& state)
{
    const IndexCase& index = kIndexes[state.range(0)];
    const QString name = QString::fromUtf8(index.name);
    const QString word = QString::fromUtf8(index.word);
    DataObject& data = readBook().data;
    Figure figure;
    for (auto _ : state) {
        state.PauseTiming();
        data.pSearchCache = SearchCache();
        state.ResumeTiming();
        figure.time([&] { benchmark::DoNotOptimize(data.mSearchIndex(name, word)); });
    }
    state.SetLabel(index.name);
    reportIndexScan(state, figure, data.IndexDictionary.value(name), word);
}
BENCHMARK(BM_IndexLookUpFirstOfData)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_IndexLookUpRepeated(benchmark::State& state)
{
    const IndexCase& index = kIndexes[state.range(0)];
    const QString name = QString::fromUtf8(index.name);
    const QString word = QString::fromUtf8(index.word);
    DataObject& data = readBook().data;
    data.mSearchIndex(name, word);
    Figure figure;
    for (auto _ : state)
        figure.time([&] { benchmark::DoNotOptimize(data.mSearchIndex(name, word)); });
    state.SetLabel(index.name);
    reportIndexScan(state, figure, data.IndexDictionary.value(name), word);
}
BENCHMARK(BM_IndexLookUpRepeated)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Book pages: the first look-up of a data (which reads its labels as
// numbers), for a page near the end and for a Roman page of the front matter
// (which reads every label that is no number as a Roman numeral).
const char* const kBookPages[] = {"9970", "24r"};

void BM_BookPageFirstOfData(benchmark::State& state)
{
    const QString word = QString::fromLatin1(kBookPages[state.range(0)]);
    DataObject& data = readBook().data;
    Figure figure;
    for (auto _ : state) {
        state.PauseTiming();
        data.pSearchCache = SearchCache();
        state.ResumeTiming();
        figure.time([&] { benchmark::DoNotOptimize(data.mGetBookPage(word)); });
    }
    state.SetLabel(word.toStdString());
    figure.report(state, scanMs(data.PageName, word));
}
BENCHMARK(BM_BookPageFirstOfData)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_BookPageRepeated(benchmark::State& state)
{
    const QString word = QString::fromLatin1(kBookPages[state.range(0)]);
    DataObject& data = readBook().data;
    data.mGetBookPage(word);
    Figure figure;
    for (auto _ : state)
        figure.time([&] { benchmark::DoNotOptimize(data.mGetBookPage(word)); });
    state.SetLabel(word.toStdString());
    figure.report(state, scanMs(data.PageName, word));
}
BENCHMARK(BM_BookPageRepeated)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The whole search of a tab: a book page near the end and the scan of the
// page list for its first row.
void BM_SearchDispatchBookPage(benchmark::State& state)
{
    ReadBook& book = readBook();
    SearchRequest request;
    request.word = QStringLiteral("9970");
    request.numberRow = SearchRequest::BookPage;
    request.numberRowName = QStringLiteral("Book page");
    Figure figure;
    for (auto _ : state)
        figure.time([&] { benchmark::DoNotOptimize(SearchDispatch::mSearch(book.data, request).row); });
    figure.report(state, scanMs(book.data.PageName, request.word));
}
BENCHMARK(BM_SearchDispatchBookPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kFreshSearchOption) == 0)
        return freshSearch(argc, argv, QString::fromLocal8Bit(argv[2]));
    return runBenchmarks<QCoreApplication>(argc, argv);
}
