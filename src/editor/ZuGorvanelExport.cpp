/*
 * Writes a range of rows as parallel text files, in which a line's position ties a head word to
 * its page file. Two passes over the range fill both lists together, first with book pages and
 * then with contents keys. The texts go into the new folder before it is committed to the chosen
 * place, and the closing message follows.
 */
#include "editor/ZuGorvanelExport.h"

#include "data/ThrottledYield.h"
#include "editor/NewExportFolder.h"
#include "editor/PdfPageSplitter.h"
#include "editor/RangeExportStart.h"

#include "platform/core/Dialogs.h"

#include <QRegularExpression>

namespace SiblingExports {

using namespace ExportCells;

QString zuGorvanelContentsKey(const QString& contents)
{
    // The lazy match stops at the first "/_/"; a greedy one would swallow the entries up to the
    // last.
    static const QRegularExpression opening(QStringLiteral("</.+?/_/"));
    QString key = contents;
    const QRegularExpressionMatch match = opening.match(key);
    if (match.hasMatch())
        key.remove(match.capturedStart(), match.capturedLength());
    // Only the first closing goes, so "</A/_/b/></C/_/d/>" becomes "B</C/_/D/>".
    const qsizetype closing = key.indexOf(QStringLiteral("/>"));
    if (closing >= 0)
        key.remove(closing, 2);
    key = searchKey(key);
    key.remove(u' ');
    key.remove(u'-');
    return key;
}

bool mMakeZuGorvanelData(const SiblingExportJob& job)
{
    const RangeExportStart::Started started = RangeExportStart::begin(
        job, QStringLiteral("Choose the folder for the ZuGorvanel data."), QStringLiteral("mImg"));
    if (!started.folder)
        return false;
    NewExportFolder& out = *started.folder;

    // Line k of the head words and line k of the images belong together: the
    // book pages of the range first, then its contents, each with its page.
    QStringList headWords;
    QStringList images;
    for (qint64 row = job.firstRow; row <= job.lastRow; ++row) {
        const qint64 bookNumber = job.bookNumber(row);
        // A row without a book number still adds an empty line, or later head words would slip
        // onto the wrong pages.
        headWords << (bookNumber != 0 ? fourDigits(bookNumber) : QString());
        images << PdfPageSplitter::pageFileName(job.pdfPageNumber(row), 4);
        ThrottledYield::yield();
    }
    for (qint64 row = job.firstRow; row <= job.lastRow; ++row) {
        headWords << zuGorvanelContentsKey(job.contents(row));
        images << PdfPageSplitter::pageFileName(job.pdfPageNumber(row), 4);
        ThrottledYield::yield();
    }
    out.writeText(QStringLiteral("ZuDicHeadWord"), headWords.join(u'\n'));
    out.writeText(QStringLiteral("format"), QStringLiteral("0000\n"));
    out.writeText(QStringLiteral("ZuDicImage"), images.join(u'\n') + u'\n');
    out.commitInto(started.place);
    Dialogs::instance().message(QStringLiteral("The work is done."));
    return true;
}

} // namespace SiblingExports
