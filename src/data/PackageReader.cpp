#include "data/PackageReader.h"

#include "data/DataObject.h"
#include "data/DataTxtReader.h"
#include "data/PageTreatments.h"
#include "data/SearchRequest.h"
#include "data/ThrottledYield.h"
#include "modules/PathText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace PackageReader {

namespace {

QString dataFileOf(const QString& packageFolder)
{
    return PathText::join(packageFolder, QStringLiteral("Data.txt"));
}

// About as many rows as the page list of a book of `bytes` will have. A
// book's list holds tens of thousands of rows, and a list that grows by
// doubling copies them all over again at each step, into fresh memory: room
// is taken once instead. The rows of a real book take about 65 bytes of its
// Data.txt each with its index rows, about 200 without; a list that needs
// more grows as usual, and room not filled is never touched. A file of few
// but long lines (a row of megabytes) would be given room for far more rows
// than it has: no more is taken than a book of many thousand pages needs.
qsizetype likelyRowCount(qint64 bytes, bool showIndex)
{
    constexpr qint64 kMostRows = 256 * 1024;
    const qint64 bytesPerRow = showIndex ? 64 : 192;
    return qsizetype(std::clamp<qint64>(bytes / bytesPerRow, 0, kMostRows));
}

// The kept lines of the page table: labels into `labels`, the list's rows
// into `rows` and, unless listOnly, headings, texts and indexes into the data.
void readLines(DataTxtReader& reader, DataObject& data, QStringList& labels, QList<PageListRow>& rows,
               bool listOnly, bool showIndex)
{
    rows.reserve(likelyRowCount(reader.size(), showIndex));
    QString label;
    QString contents;
    while (reader.readLine(label, contents)) {
        labels.append(label);
        PageTreatments::mTreatLine(contents, label, labels.size() - 1, data, rows, listOnly, showIndex);
        ThrottledYield::yield();
    }
}

QList<qint64> pagesOf(const QList<PageListRow>& rows)
{
    QList<qint64> pages;
    pages.reserve(rows.size());
    for (const PageListRow& row : rows)
        pages.append(row.page);
    return pages;
}

// The stored row; a row the popup cannot select (one it does not have, or
// its separator) falls back to row 0.
int storedRow(qint64 stored, qsizetype indexNames)
{
    const qint64 rowCount = SearchRequest::fixedRowCount + indexNames;
    const qint64 separator = SearchRequest::fixedRowCount - 1;
    return stored < -1 || stored >= rowCount || stored == separator ? 0 : int(stored);
}

Reading popupsOf(const DataObject& data, QList<PageListRow> rows)
{
    Reading reading;
    reading.rows = std::move(rows);
    for (qsizetype i = 0; i < data.IndexNames.size(); ++i)
        (data.IndexNature.value(i) != 0 ? reading.numberIndexNames : reading.textIndexNames).append(data.IndexNames[i]);
    reading.textRow = storedRow(data.PkgPref.value(0), reading.textIndexNames.size());
    reading.numberRow = storedRow(data.PkgPref.value(1), reading.numberIndexNames.size());
    return reading;
}

} // namespace

QString noDataMessage()
{
    return QStringLiteral("正常なデータが選択されませんでした");
}

QString damagedDataNotice()
{
    return QStringLiteral("データが壊れています。Data.txt にテキストでない部分があります。");
}

QString damagedDataMessage()
{
    return damagedDataNotice() + QStringLiteral("読める行だけを開きました。");
}

QString dataNameOf(const QString& packageFolder)
{
    QString name = QFileInfo(QDir::cleanPath(packageFolder)).fileName();
    const qsizetype at = name.indexOf(QLatin1String(".pkg"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.remove(at, 4);
    return name;
}

QString tabCaptionOf(const QString& packageFolder, int tab)
{
    QString caption = dataNameOf(packageFolder);
    caption.remove(QLatin1String(".pkg"), Qt::CaseInsensitive);
    return caption.isEmpty() ? QString::number(tab) : caption;
}

std::optional<Reading> mReadData(const QString& packageFolder, DataObject& data)
{
    // A file that exists but cannot be read is met like a missing one: the
    // tab opens empty and the user is told.
    DataTxtReader reader(dataFileOf(packageFolder));
    if (!reader.open())
        return std::nullopt;
    data.DataName = dataNameOf(packageFolder);
    QList<PageListRow> rows;
    readLines(reader, data, data.PageName, rows, false, data.PkgPref.value(3) == 1);
    data.RowPage = pagesOf(rows);
    // Every line keeps its page, damaged bytes shown as replacement marks, so
    // that what is intact still maps to its PDF page.
    Reading reading = popupsOf(data, std::move(rows));
    reading.damaged = reader.looksDamaged();
    return reading;
}

std::optional<QList<PageListRow>> mReloadList(DataObject& data, bool showIndex)
{
    DataTxtReader reader(dataFileOf(data.DataPackageFi));
    if (data.DataPackageFi.isEmpty() || !reader.open())
        return std::nullopt;
    QStringList labels;
    QList<PageListRow> rows;
    readLines(reader, data, labels, rows, true, showIndex);
    data.PageName = std::move(labels);
    data.RowPage = pagesOf(rows);
    return rows;
}

} // namespace PackageReader
