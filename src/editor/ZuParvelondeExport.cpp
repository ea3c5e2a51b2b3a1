#include "editor/ZuParvelondeExport.h"

#include "data/ThrottledYield.h"
#include "editor/NewExportFolder.h"
#include "editor/RangeExportStart.h"
#include "modules/UniqueFileName.h"

#include "platform/core/Dialogs.h"

#include <QRegularExpression>
#include <QSet>

namespace SiblingExports {

namespace {

using namespace ExportCells;

const QString kPageTable = QStringLiteral("Page");

struct Category {
    QString name;        // as first met in the data
    QString fileName;    // its file in "Index"
    QRegularExpression term;
};

// Every index category used by the rows of the range, each once whatever its
// case, spelled as first met.
QStringList categoriesOf(const SiblingExportJob& job)
{
    static const QRegularExpression opening(QStringLiteral("</(.+?)/_/"));
    QStringList found;
    QSet<QString> seen;
    for (qint64 row = job.firstRow; row <= job.lastRow; ++row) {
        for (const QString& piece : job.contents(row).split(QStringLiteral("/>"))) {
            const QRegularExpressionMatch match = opening.match(piece);
            if (match.hasMatch() && !seen.contains(match.captured(1).toCaseFolded())) {
                seen.insert(match.captured(1).toCaseFolded());
                found << match.captured(1);
            }
        }
        ThrottledYield::yield();
    }
    return found;
}

// The file names of the categories: each one safe path component, none equal
// to another or to the page table's in any case (the data may be read on a
// file system that ignores case).
QList<Category> namedCategories(const QStringList& names)
{
    QSet<QString> taken{kPageTable.toCaseFolded()};
    QList<Category> categories;
    for (const QString& name : names) {
        const QString base = safeComponent(name);
        QString fileName = base;
        for (int n = 1; taken.contains(fileName.toCaseFolded()); ++n) {
            const QString number = u'_' + QString::number(n);
            fileName = UniqueFileName::utf8Prefix(base, 255 - number.size()) + number;
        }
        taken.insert(fileName.toCaseFolded());
        const QString pattern = QStringLiteral("</") + QRegularExpression::escape(name) + QStringLiteral("/_/(.+?)/>");
        categories.append({name, fileName, QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)});
    }
    return categories;
}

QString categoryLines(const SiblingExportJob& job, const Category& category)
{
    QString text;
    for (qint64 row = job.firstRow; row <= job.lastRow; ++row) {
        const QRegularExpressionMatch match = category.term.match(job.contents(row));
        if (match.hasMatch())
            text += searchKey(match.captured(1)) + u'\t' + fourDigits(job.pdfPageNumber(row)) + u'\n';
        ThrottledYield::yield();
    }
    return text;
}

QString pageTable(const SiblingExportJob& job)
{
    QString text;
    for (qint64 row = job.firstRow; row <= job.lastRow; ++row) {
        const qint64 pdfPage = job.pdfPageNumber(row);
        const qint64 bookNumber = job.bookNumber(row);
        text += fourDigits(bookNumber != 0 ? bookNumber : pdfPage) + u'\t' + fourDigits(pdfPage) + u'\n';
        ThrottledYield::yield();
    }
    return text;
}

// The closing message. A category whose file bears another name (one that is
// safe as a file name, or that is not the page table's) is named with it, so
// that the user knows where its terms went.
QString closingMessage(const QList<Category>& categories)
{
    QString message = QStringLiteral("The work is done.");
    QStringList renamed;
    for (const Category& category : categories) {
        if (category.fileName != category.name)
            renamed << QStringLiteral("\"%1\" \u2192 \"%2\"").arg(category.name, category.fileName);
    }
    if (!renamed.isEmpty()) {
        message += QStringLiteral("\nThese categories cannot be file names as they stand; their files in "
                                  "\"Index\" are named:\n")
            + renamed.join(u'\n');
    }
    return message;
}

} // namespace

bool mMakeZuParvelondeData(const SiblingExportJob& job)
{
    const RangeExportStart::Started started = RangeExportStart::begin(
        job, QStringLiteral("Choose the folder for the ZuParvelonde data."), QStringLiteral("PDF"));
    if (!started.folder)
        return false;
    NewExportFolder& out = *started.folder;
    out.writeText(QStringLiteral("PageCount"), QString::number(job.lastRow - job.firstRow + 1) + u'\n');
    out.makeFolder(QStringLiteral("Index"));
    const QList<Category> categories = namedCategories(categoriesOf(job));
    for (const Category& category : categories) {
        out.writeText(QStringLiteral("Index/") + category.fileName, categoryLines(job, category));
        ThrottledYield::yield();
    }
    out.writeText(QStringLiteral("Index/") + kPageTable, pageTable(job));
    out.commitInto(started.place);
    Dialogs::instance().message(closingMessage(categories));
    return true;
}

} // namespace SiblingExports
