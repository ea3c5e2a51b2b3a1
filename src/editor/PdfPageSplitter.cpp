/*
 * Runs PDFtk's burst into a temporary folder and moves the wanted page files from there to the
 * target. splitPages() passes one digit count to both the burst pattern and pageFileName(), since
 * the files are found again by exact name. Progress first follows the number of files in the burst
 * folder, then the page being taken. The temporary folder is removed when the function returns, on
 * failure too.
 */
#include "editor/PdfPageSplitter.h"

#include "data/ThrottledYield.h"
#include "modules/DataModule.h"
#include "modules/PathText.h"
#include "modules/SafeRename.h"
#include "platform/core/Dialogs.h"
#include "platform/core/OutsideTools.h"
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace PdfPageSplitter {

namespace {

// The limit grows with the document: 100 pages give 120000 + 100 * 1000 = 220000 ms.
constexpr int kBaseTimeLimitMs = 120000;
constexpr int kTimeLimitPerPageMs = 1000;

void tell(const QString& text)
{
    Dialogs::instance().message(text);
}

// PDFtk reads its output name as a printf pattern: a "%" of the folder's own
// path must stand for itself.
QString burstPattern(const QString& folder, int digits)
{
    // Folder "/tmp/a%b" with 4 digits gives "/tmp/a%%b/%04d.pdf".
    QString pattern = folder;
    pattern.replace(u'%', QStringLiteral("%%"));
    return pattern + QStringLiteral("/%0") + QString::number(digits) + QStringLiteral("d.pdf");
}

qint64 fileCount(const QString& folder)
{
    // Counts every file, pages or not, so the progress it feeds is approximate.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).size();
}

enum class Taken { Yes, Missing, NotMoved };

// Moves the page file `name` out of the burst folder.
Taken takePage(const QString& burst, const QString& target, const QString& name)
{
    const QString from = PathText::join(burst, name);
    const QString to = PathText::join(target, name);
    const QFileInfo made(from);
    // isFile() follows symbolic links, so a link to a file has to be ruled out separately.
    if (!made.isFile() || made.isSymLink())
        return Taken::Missing;
    std::error_code error = SafeRename::renameWithoutReplacing(from, to);
    // A rename cannot cross file systems, so the file is copied instead. The original stays behind
    // and goes with the burst folder. QFile::copy() does not overwrite either, so an existing
    // target file still ends as NotMoved.
    if (error == std::errc::cross_device_link && QFile::copy(from, to))
        error.clear();
    return error ? Taken::NotMoved : Taken::Yes;
}

} // namespace

QString pageFileName(qint64 page, int digits)
{
    return ExportCells::padded(page, digits) + QStringLiteral(".pdf");
}

int timeLimitMs(qint64 pageCount)
{
    // The sum is made and capped in 64 bits before it is narrowed to int; a negative page count is
    // taken as 0.
    return int(qMin<qint64>(kBaseTimeLimitMs + kTimeLimitPerPageMs * qMax<qint64>(pageCount, 0), INT_MAX));
}

bool splitPages(const QString& pdftk, const QString& pdf, const QString& target, qint64 firstPage,
                qint64 lastPage, int digits, const ExportProgress& progress)
{
    const QString pdfName = QFileInfo(pdf).fileName();
    const QString temporary = UserFolders::temporary();
    QTemporaryDir burst(temporary + QStringLiteral("/burst-XXXXXX"));
    // With an empty temporary path the template would point at the root folder, so that case is
    // refused even if the folder could be made.
    if (temporary.isEmpty() || !burst.isValid()) {
        tell(QStringLiteral("No private temporary folder could be made to split %1.").arg(pdfName));
        return false;
    }

    const qint64 pageCount = DataModule::mDataMod_GetPDFpagecount(pdf);
    // The larger of the two, so that the page loop below never reports a value above the maximum.
    const qint64 barMaximum = qMax(pageCount, lastPage);
    auto report = [&](qint64 value, qint64 maximum) {
        if (progress)
            progress(value, maximum);
    };
    report(0, barMaximum);

    // The path is absolute, so PDFtk can never read it as a handle ("A=...")
    // or as one of its key words.
    const QStringList arguments{QFileInfo(pdf).absoluteFilePath(), QStringLiteral("burst"),
                                QStringLiteral("output"), burstPattern(burst.path(), digits)};
    const int limit = timeLimitMs(barMaximum);
    const ToolRun run = OutsideTools::instance().runWithin(pdftk, arguments, limit, [&] {
        report(fileCount(burst.path()), barMaximum);
        ThrottledYield::yield();
    });
    // The order matters: an exit code says something about the split only when the program started
    // and ended by itself.
    if (!run.started) {
        tell(QStringLiteral("PDFtk (%1) could not be started to split %2.").arg(pdftk, pdfName));
        return false;
    }
    if (run.timedOut) {
        tell(QStringLiteral("PDFtk did not finish splitting %1 within %2 seconds and was stopped.")
                 .arg(pdfName)
                 .arg(limit / 1000));
        return false;
    }
    if (run.exitCode != 0) {
        tell(pdfName + QStringLiteral("Error code: ") + QString::number(run.exitCode) + run.lastLines());
        return false;
    }

    for (qint64 page = firstPage; page <= lastPage; ++page) {
        // Reports the first page and then every tenth: from page 5 on, that is 5, 15, 25.
        if ((page - firstPage) % 10 == 0)
            report(page, barMaximum);
        const QString name = pageFileName(page, digits);
        const Taken taken = takePage(burst.path(), target, name);
        if (taken == Taken::Missing) {
            tell(QStringLiteral("PDFtk gave no file %1 for page %2 of %3, which has %4 pages.")
                     .arg(name)
                     .arg(page)
                     .arg(pdfName)
                     .arg(pageCount));
            return false;
        }
        if (taken == Taken::NotMoved) {
            tell(QStringLiteral("The page file %1 of %2 could not be moved into %3.").arg(name, pdfName, target));
            return false;
        }
        ThrottledYield::yield();
    }
    // Fills the bar, which the loop may have left short of its end.
    report(barMaximum, barMaximum);
    return true;
}

} // namespace PdfPageSplitter
