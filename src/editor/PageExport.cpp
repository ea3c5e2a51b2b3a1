#include "editor/PageExport.h"

#include "modules/AtomicSave.h"
#include "modules/QpdfPages.h"

#include <QFileInfo>

namespace PageExport {

int pageCount(const QString& pdf)
{
    int count = 0;
    QpdfPages::check(QpdfPages::functions().pageCount(pdf, count), pdf,
                     QStringLiteral("The pages of the PDF could not be read: ") + pdf);
    return count;
}

QString refusal(const QList<qint64>& pages, int pageCount)
{
    for (const qint64 page : pages) {
        if (page < 1 || page > pageCount) {
            return QStringLiteral("The PDF has %1 pages: page %2 is not one of them. Nothing was exported.")
                .arg(pageCount)
                .arg(page);
        }
    }
    return QString();
}

QString write(const QString& pdf, const QList<qint64>& pages, const QString& folder,
              const std::function<void()>& eachPage)
{
    // The new document is made whole in memory first, so that nothing reaches
    // the folder before all of it is known.
    QByteArray bytes;
    QpdfPages::check(QpdfPages::functions().copyPages(pdf, pages, eachPage, bytes), pdf,
                     QStringLiteral("The pages of the PDF could not be copied: ") + pdf);
    return AtomicSave::mWriteNewFile(QFileInfo(pdf).fileName(), folder, bytes);
}

} // namespace PageExport
