// Speed of the data model: reading a Data.txt into the model and a page
// list, on books of a real book's shape (BookDataTxt.h: about 200 bytes and 2
// markup items a line) and on a 10,000-page book dense with index items, and
// the searches a reader runs on the latter. Beside each figure stands a baseline measured in the same run on the
// same input, run right before or after each run of the program (which goes
// first alternates): "program_ms" and "baseline_ms" are their medians,
// "x_baseline" the median of each pair's ratio, so that a loaded machine
// shows in both alike. Times are
// the processor time of the measuring thread, which another program's load
// on a shared machine hardly changes (wall-clock time there may be many times
// as long). The baselines:
//  - reading: a read of the same file, split into lines and each line at its
//    TABs (ReadAndSplit.h);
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
#include "BookDataTxt.h"
#include "Medians.h"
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
// 5 pages (a numeric index), a signature mark every 8 pages (a marked index),
// an item "ab1", "ab2"... every other page (a marked index whose terms share
// their first letters); 40 to 120 words of text.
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
        if (page % 2 == 0)
            text += "</*Ab/_/ab" + QByteArray::number(page / 2 + 1) + "/>";
        for (int n = 2 + random.bounded(5); n > 0; --n)
            text += sentence(random, 8 + random.bounded(16)) + ' ';
        text += '\n';
    }
    return text;
}

class BookPackage {
public:
    explicit BookPackage(int pages)
        : BookPackage(generatedDataTxt(pages))
    {
    }

    explicit BookPackage(const QByteArray& dataTxt)
    {
        folder = QDir(dir.path()).filePath(QStringLiteral("Big.pkg"));
        QDir().mkpath(folder);
        QFile file(dataFile());
        if (file.open(QIODevice::WriteOnly))
            file.write(dataTxt);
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

// A book of the shape of a real one (BookDataTxt.h: about 200 bytes and 2
// markup items a line), of a real book's length (1,321 pages) and of 10,000
// pages.
const BookPackage& realPackage()
{
    static const BookPackage book(BookDataTxt::make(1321));
    return book;
}

const BookPackage& realShapedPackage()
{
    static const BookPackage book(BookDataTxt::make(kPages));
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

// The timings of the measured step of each iteration, each paired with a
// run of its baseline right before or after it (which goes first
// alternates), in processor time.
class Figure {
public:
    template <typename Work, typename Baseline>
    void time(Work work, Baseline baseline)
    {
        double workMs = 0;
        double baselineMs = 0;
        if (m_workFirst) {
            workMs = timed(work);
            baselineMs = timed(baseline);
        } else {
            baselineMs = timed(baseline);
            workMs = timed(work);
        }
        m_workFirst = !m_workFirst;
        m_pairs.add(workMs / 1e3, baselineMs / 1e3);
    }

    // "program_ms", "baseline_ms" and "x_baseline", the median of the
    // pairs' ratios.
    void report(benchmark::State& state) const { m_pairs.report(state, "program", "baseline"); }

private:
    template <typename Work>
    static double timed(Work& work)
    {
        const CpuClock clock;
        work();
        return clock.elapsedMs();
    }

    PairedRuns m_pairs;
    bool m_workFirst = true;
};

// Baselines.

void readAndSplitOf(const BookPackage& book)
{
    readAndSplit(book.dataFile());
}

qsizetype plainLoop(const QStringList& rows, const QString& word)
{
    qsizetype hits = 0;
    for (const QString& row : rows)
        hits += row.contains(word, Qt::CaseInsensitive);
    return hits;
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
void scan(const QStringList& texts, const QString& word)
{
    qsizetype before = 0;
    for (const QString& text : texts)
        before += text.compare(word) < 0;
    benchmark::DoNotOptimize(before);
}

// The index look-ups' scan: each term compared with the word as a plain loop
// over the index compares it, for its order: case ignored as the index
// search ignores it, or, in a numeric index, each term read as a number.
void indexScan(const QStringList& terms, const QString& word, bool numeric)
{
    qsizetype before = 0;
    if (numeric) {
        const qint64 wanted = word.toLongLong();
        for (const QString& term : terms)
            before += term.toLongLong() < wanted;
    } else {
        for (const QString& term : terms)
            before += term.compare(word, Qt::CaseInsensitive) < 0;
    }
    benchmark::DoNotOptimize(before);
}

// Reading.

// Arguments: the book (0 10,000 pages of a real book's shape, 1 the real
// book, 2 the 10,000 pages of the searches below, dense with index items),
// then whether the list shows index rows (1) or not (0).
void BM_ReadData(benchmark::State& state)
{
    const BookPackage* books[] = {&realShapedPackage(), &realPackage(), &package()};
    const char* labels[] = {"10,000 pages of real shape", "real book", "10,000 pages dense with index items"};
    const BookPackage& book = *books[state.range(0)];
    state.SetLabel(labels[state.range(0)]);
    Figure figure;
    for (auto _ : state) {
        DataObject data;
        QList<PageListRow> rows;
        data.PkgPref[3] = int(state.range(1));
        figure.time([&] { rows = book.read(data); }, [&] { readAndSplitOf(book); });
        benchmark::DoNotOptimize(rows.size());
    }
    figure.report(state);
}
BENCHMARK(BM_ReadData)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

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
        figure.time([&] { benchmark::DoNotOptimize(data.mSearchContents(kContentsWord)); },
                    [&] { benchmark::DoNotOptimize(plainLoop(data.Contents, kContentsWord)); });
    }
    figure.report(state);
}
BENCHMARK(BM_ContentsSearchFirstOfData)->Unit(benchmark::kMillisecond);

void BM_ContentsSearchRepeated(benchmark::State& state)
{
    DataObject& data = readBook().data;
    Figure figure;
    for (auto _ : state)
        figure.time([&] { benchmark::DoNotOptimize(data.mSearchContents(kContentsWord)); },
                    [&] { benchmark::DoNotOptimize(plainLoop(data.Contents, kContentsWord)); });
    figure.report(state);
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

// Argument: the book's pages. Each iteration is one child process; the
// figures are the medians of its runs, the ratio that of each run's own.
void BM_ContentsSearchFirstInFreshProcess(benchmark::State& state)
{
    const BookPackage& book = state.range(0) == kPages ? package() : largePackage();
    PairedRuns pairs;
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
        pairs.add(searchMs / 1e3, loopMs / 1e3);
    }
    pairs.report(state, "search", "baseline");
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
        figure.time([&] { benchmark::DoNotOptimize(data.mSearchTableItem(word)); },
                    [&] { benchmark::DoNotOptimize(plainLoop(data.TableItem, word)); });
    }
    figure.report(state);
}
BENCHMARK(BM_ChapterNameSearchFirstOfData)->Unit(benchmark::kMillisecond);

// Index look-ups: the first of a data (which prepares the index), and
// repeated ones. Each looks up a word past the last term, so the walk goes
// over every entry. Real indexes list terms that share their first letters
// (a dictionary's headwords, signature marks, numbered items of one kind),
// as the generated ones do.
struct IndexCase {
    const char* name;
    const char* word;
};
const IndexCase kIndexes[] = {
    {"Noms", "zz"},            // a text index, hundreds of names to a first letter
    {"\xC2\xA7", "99999"},     // a numeric index
    {"*Sig", "zz9"},           // a marked index, compared by sort keys
    {"*Ab", "ab99999"},        // a marked index whose terms all begin "ab"
};

bool isNumeric(const IndexCase& index)
{
    return QString::fromUtf8(index.name) == QStringLiteral("\u00A7");
}

void lookUp(benchmark::State& state, bool first)
{
    const IndexCase& index = kIndexes[state.range(0)];
    const QString name = QString::fromUtf8(index.name);
    const QString word = QString::fromUtf8(index.word);
    DataObject& data = readBook().data;
    const QStringList terms = termsOf(data.IndexDictionary.value(name));
    if (terms.size() < 100) {
        state.SkipWithError("the index is missing");
        return;
    }
    data.mSearchIndex(name, word);
    Figure figure;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            data.pSearchCache = SearchCache();
            state.ResumeTiming();
        }
        figure.time([&] { benchmark::DoNotOptimize(data.mSearchIndex(name, word)); },
                    [&] { indexScan(terms, word, isNumeric(index)); });
    }
    state.SetLabel(QStringLiteral("%1, %2 terms").arg(name).arg(terms.size()).toStdString());
    figure.report(state);
}

void BM_IndexLookUpFirstOfData(benchmark::State& state)
{
    lookUp(state, true);
}
BENCHMARK(BM_IndexLookUpFirstOfData)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_IndexLookUpRepeated(benchmark::State& state)
{
    lookUp(state, false);
}
BENCHMARK(BM_IndexLookUpRepeated)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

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
        figure.time([&] { benchmark::DoNotOptimize(data.mGetBookPage(word)); }, [&] { scan(data.PageName, word); });
    }
    state.SetLabel(word.toStdString());
    figure.report(state);
}
BENCHMARK(BM_BookPageFirstOfData)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_BookPageRepeated(benchmark::State& state)
{
    const QString word = QString::fromLatin1(kBookPages[state.range(0)]);
    DataObject& data = readBook().data;
    data.mGetBookPage(word);
    Figure figure;
    for (auto _ : state)
        figure.time([&] { benchmark::DoNotOptimize(data.mGetBookPage(word)); }, [&] { scan(data.PageName, word); });
    state.SetLabel(word.toStdString());
    figure.report(state);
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
        figure.time([&] { benchmark::DoNotOptimize(SearchDispatch::mSearch(book.data, request).row); },
                    [&] { scan(book.data.PageName, request.word); });
    figure.report(state);
}
BENCHMARK(BM_SearchDispatchBookPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kFreshSearchOption) == 0)
        return freshSearch(argc, argv, QString::fromLocal8Bit(argv[2]));
    return runBenchmarks<QCoreApplication>(argc, argv);
}
