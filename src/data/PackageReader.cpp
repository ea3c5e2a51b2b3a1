#include "data/PackageReader.h"

#include "data/DataObject.h"
#include "data/DataTabControls.h"
#include "data/PageListRows.h"
#include "data/PageTreatments.h"
#include "data/SearchPopup.h"
#include "data/TextLineReader.h"
#include "data/ThrottledYield.h"
#include "modules/PathText.h"
#include "platform/core/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace PackageReader {

namespace {

QString dataFileOf(const QString& packageFolder)
{
    return PathText::join(packageFolder, QStringLiteral("Data.txt"));
}

// Marks the data's list as being filled for the guard's lifetime.
class ListingGuard {
public:
    explicit ListingGuard(DataObject& data) : m_data(data) { m_data.pListing.busy = true; }
    ~ListingGuard() { m_data.pListing.busy = false; }
    ListingGuard(const ListingGuard&) = delete;
    ListingGuard& operator=(const ListingGuard&) = delete;

private:
    DataObject& m_data;
};

// Goes through the kept lines of the page table: labels into PageName, rows
// into the list, and (unless listOnly) headings, texts and indexes into the data.
void readLines(TextLineReader& reader, DataObject& data, PageListRows& list, bool listOnly,
               bool showIndex)
{
    QString line;
    while (reader.readLine(line)) {
        const qsizetype firstTab = line.indexOf(QLatin1Char('\t'));
        if (firstTab < 0)
            continue;
        const qsizetype secondTab = line.indexOf(QLatin1Char('\t'), firstTab + 1);
        const QString label = line.left(firstTab);
        // The contents are cut out of the line in place rather than copied:
        // a large book's lines are many and long.
        if (secondTab >= 0)
            line.truncate(secondTab);
        line.remove(0, firstTab + 1);
        const QString& contents = line;
        data.PageName.append(label);
        const qint64 pageIndex = data.PageName.size() - 1;
        PageTreatments::mTreatLine(contents, label, pageIndex, data, list, listOnly, showIndex);
        ThrottledYield::yield();
    }
}

void listIndexNames(const DataObject& data, DataTabControls& tab)
{
    for (qsizetype i = 0; i < data.IndexNames.size(); ++i) {
        SearchPopup& popup = data.IndexNature.value(i) != 0 ? tab.SearchObjectPUNum() : tab.SearchObjectPU();
        popup.addRow(data.IndexNames[i]);
        ThrottledYield::yield();
    }
}

// Chooses the stored row; a row the popup does not have (the package's
// indexes changed since the settings were saved) falls back to row 0.
void chooseStoredRow(SearchPopup& popup, qint64 storedRow)
{
    if (storedRow < -1 || storedRow >= popup.rowCount())
        storedRow = popup.rowCount() > 0 ? 0 : -1;
    popup.setListIndex(int(storedRow));
}

// Re-lists with the latest state asked for while the list was being filled.
void runPendingRelisting(DataObject& data, DataTabControls& tab)
{
    while (data.pListing.pendingShowIndex >= 0) {
        const bool showIndex = data.pListing.pendingShowIndex == 1;
        data.pListing.pendingShowIndex = -1;
        mReloadList(data, tab, showIndex);
    }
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

void mReadData(const QString& packageFolder, DataObject& data, DataTabControls& tab)
{
    TextLineReader reader(dataFileOf(packageFolder));
    // A file that exists but cannot be read is met like a missing one: the
    // tab opens empty and the user is told.
    if (!QFileInfo(dataFileOf(packageFolder)).isFile() || !reader.open()) {
        Dialogs::instance().message(noDataMessage());
        return;
    }
    {
        ListingGuard guard(data);
        tab.LB().deleteAllRows();
        data.DataName = dataNameOf(packageFolder);
        readLines(reader, data, tab.LB(), false, data.PkgPref.value(3) == 1);
        listIndexNames(data, tab);
        chooseStoredRow(tab.SearchObjectPU(), data.PkgPref.value(0));
        chooseStoredRow(tab.SearchObjectPUNum(), data.PkgPref.value(1));
    }
    // Every line keeps its page, damaged bytes shown as replacement marks, so
    // that what is intact still maps to its PDF page; the user is told once,
    // as the tab opens.
    if (reader.looksDamaged())
        Dialogs::instance().message(damagedDataMessage());
    runPendingRelisting(data, tab);
}

void mReloadList(DataObject& data, DataTabControls& tab, bool showIndex)
{
    if (data.pListing.busy) {
        data.pListing.pendingShowIndex = showIndex ? 1 : 0;
        return;
    }
    const QString dataFile = dataFileOf(data.DataPackageFi);
    TextLineReader reader(dataFile);
    if (data.DataPackageFi.isEmpty() || !QFileInfo(dataFile).isFile() || !reader.open()) {
        Dialogs::instance().message(noDataMessage());
        return;
    }
    {
        ListingGuard guard(data);
        tab.LB().deleteAllRows();
        data.PageName.clear();
        readLines(reader, data, tab.LB(), true, showIndex);
    }
    runPendingRelisting(data, tab);
}

} // namespace PackageReader
