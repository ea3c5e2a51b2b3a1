#pragma once
// Splitting a data's PDF into one PDF file per page with PDFtk's burst. The
// burst writes into a new private folder of this run, and only the wanted
// pages are taken from it, each by its exact file name; what else PDFtk left
// there goes with that folder.
#include "editor/SiblingExportJob.h"

#include <QString>

namespace PdfPageSplitter {

// The name of the file of PDF page `page`: the page number with at least
// `digits` digits, then ".pdf" ("0007.pdf").
QString pageFileName(qint64 page, int digits);

// How long a burst of a PDF of `pageCount` pages may take before it is stopped.
int timeLimitMs(qint64 pageCount);

// Bursts `pdf` with the program `pdftk` and moves the files of the PDF pages
// `firstPage` to `lastPage` (1-based, both included) into the existing folder
// `target`, named by pageFileName(page, digits). Reports the progress of the
// burst and of the taking. Returns false after telling the user why the split
// failed (PDFtk not starting, failing, running past its time limit, or
// leaving out a wanted page); `target` may then hold some of the pages.
bool splitPages(const QString& pdftk, const QString& pdf, const QString& target, qint64 firstPage,
                qint64 lastPage, int digits, const ExportProgress& progress);

} // namespace PdfPageSplitter
