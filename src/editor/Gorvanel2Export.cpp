#include "editor/Gorvanel2Export.h"

#include "data/ThrottledYield.h"
#include "editor/NewExportFolder.h"
#include "editor/PdfPageSplitter.h"
#include "editor/PdftkTool.h"
#include "modules/DataModule.h"
#include "modules/Fi_Module.h"
#include "modules/PathText.h"
#include "modules/StringModule.h"
#include "modules/ThisAppliModule.h"

#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/UserFolders.h"

#include <QDir>

namespace SiblingExports {

namespace {

using namespace ExportCells;

int digitsOf(qint64 number)
{
    return int(QString::number(number).size());
}

QString imageNames(const SiblingExportJob& job)
{
    const QString pdfName = job.pdfFileName();
    const int rowCount = job.rowCount();
    const int digits = digitsOf(rowCount);
    QString text;
    for (qint64 row = 1; row <= rowCount; ++row) {
        text += pdfName + u'#' + padded(row, digits) + u'\n';
        ThrottledYield::yield();
    }
    return text;
}

// The pattern of the book-page head words: as many "0" as the largest book
// number has digits.
QString pagePattern(const SiblingExportJob& job)
{
    qint64 largest = 0;
    for (int row = 0; row < job.rowCount(); ++row)
        largest = qMax(largest, job.bookNumber(row));
    return StringModule::mStrMod_GetFormatOfNumber(largest);
}

QString headWords(const SiblingExportJob& job, const QString& pattern)
{
    QStringList words;
    for (int row = 0; row < job.rowCount(); ++row) {
        const qint64 bookNumber = job.bookNumber(row);
        words << (bookNumber != 0 ? padded(bookNumber, int(pattern.size())) : QString());
        ThrottledYield::yield();
    }
    for (int row = 0; row < job.rowCount(); ++row) {
        QString key = searchKey(job.contents(row));
        key.remove(u' ');
        key.remove(u'-');
        words << key;
        ThrottledYield::yield();
    }
    return words.join(u'\n');
}

// Every page of the PDF, each a PDF of its own, into the new folder `work`.
bool splitWholePdf(const SiblingExportJob& job, const QString& pdftk, const QString& work)
{
    const qint64 pageCount = DataModule::mDataMod_GetPDFpagecount(job.pdf);
    if (pageCount == 0) {
        Dialogs::instance().message(QStringLiteral("%1 cannot be read as a PDF.").arg(job.pdfFileName()));
        return false;
    }
    if (!QDir().mkpath(work))
        throw IOError(QStringLiteral("The folder \"%1\" could not be made.").arg(work));
    return PdfPageSplitter::splitPages(pdftk, job.pdf, work, 1, pageCount, digitsOf(pageCount), job.progress);
}

// The zipped page files go to a new folder on the Desktop for the user to
// delete. True when they are there.
bool putOnDesktop(const QString& work)
{
    QString trash;
    try {
        const QString desktop = UserFolders::desktop();
        if (!QDir().mkpath(desktop))
            return false;
        trash = Fi_Module::mFiMod_CreateUniqueFolder(kGorvanel2Trash, desktop);
        if (!Fi_Module::mFiMod_MoveFileOrFolderTo(work, trash).isEmpty())
            return true;
    } catch (const ProgramError&) {
        // The export itself is complete; the page files then go with the
        // private folder of the run.
    }
    // A move that failed (a full Desktop among others) has taken back what
    // it copied: the folder made for it is empty and goes too.
    if (!trash.isEmpty())
        QDir().rmdir(trash);
    return false;
}

} // namespace

bool mCheckBookPageSection(const QList<EditorPageTable::Row>& rows)
{
    for (const EditorPageTable::Row& row : rows) {
        if (!row.bookPage.isEmpty())
            return true;
    }
    return false;
}

bool mMakeGorvanel2data(const SiblingExportJob& job)
{
    Dialogs& dialogs = Dialogs::instance();
    if (!mCheckBookPageSection(job.rows)) {
        dialogs.message(QStringLiteral("Book page section of the list is empty. Please set book page number, "
                                       "which is indispensable to make Gorvanel2 Dictionary."));
        return false;
    }
    dialogs.message(QStringLiteral("Please select a folder to save the new Dictionary."));
    const QString place = dialogs.chooseFolder(QStringLiteral("Choose the folder for the Gorvanel2 data."));
    if (place.isEmpty())
        return false;
    QString pdftk;
    if (job.withPageImages) {
        pdftk = PdftkTool::mCheckPDFTK(job.prefFolder);
        if (pdftk.isEmpty())
            return false;
    }

    const QString name = safeComponent(Fi_Module::mFiMod_RemoveExtesionFromFileName(job.pdfFileName()));
    NewExportFolder out(name);
    out.makeFolder(QStringLiteral("mImg"));
    const QString work = PathText::join(out.scratch(), name);
    if (job.withPageImages) {
        if (!splitWholePdf(job, pdftk, work))
            return false;
        ThisAppliModule::ZipMake(work, out.inside(QStringLiteral("mImg/") + name + QStringLiteral(".zip")));
    }
    out.writeText(QStringLiteral("ZuDicImage"), imageNames(job).repeated(2));
    const QString pattern = pagePattern(job);
    out.writeText(QStringLiteral("ZuDicHeadWord"), headWords(job, pattern));
    out.writeText(QStringLiteral("format"), pattern + u'\n');
    out.commitInto(place);

    if (job.withPageImages && putOnDesktop(work))
        dialogs.message(QStringLiteral("The work is done.\nPlease delete `%1' on the desktop folder.").arg(kGorvanel2Trash));
    else
        dialogs.message(QStringLiteral("The work is done."));
    return true;
}

} // namespace SiblingExports
