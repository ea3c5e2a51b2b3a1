/*
 * Runs the steps that come before a range export, from range check to page files, and returns the
 * chosen place with the open export folder. Each step that fails ends it with an empty result, so
 * callers must test that before using the folder.
 */
#include "editor/RangeExportStart.h"

#include "editor/PdfPageSplitter.h"
#include "editor/PdftkTool.h"
#include "platform/core/Dialogs.h"

namespace RangeExportStart {

Started begin(const SiblingExportJob& job, const QString& prompt, const QString& pageFolder)
{
    if (!job.rangeIsInList())
        return {};
    const QString place = Dialogs::instance().chooseFolder(prompt);
    if (place.isEmpty())
        return {};
    const QString pdftk = PdftkTool::mCheckPDFTK(job.prefFolder);
    if (pdftk.isEmpty())
        return {};

    auto folder = std::make_unique<NewExportFolder>(
        ExportCells::safeComponent(ExportCells::nameWithoutPdf(job.pdfFileName())));
    if (job.withPageImages) {
        const QString pages = folder->makeFolder(pageFolder);
        // Rows count from 0 and pages from 1: rows 0 to 9 become pages 1 to 10, "0001.pdf" to
        // "0010.pdf".
        if (!PdfPageSplitter::splitPages(pdftk, job.pdf, pages, job.firstRow + 1, job.lastRow + 1, 4, job.progress))
            return {};
    }
    return {place, std::move(folder)};
}

} // namespace RangeExportStart
