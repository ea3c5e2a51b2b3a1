#pragma once
// The outside program PDFtk, which splits a PDF into one file per page: where
// it is, and whether it answers.
#include <QString>

namespace PdftkTool {

// Where PDFtk is looked for when no "pdftk" is found on the PATH.
inline const QString kFixedPath = QStringLiteral("/opt/pdflabs/pdftk/bin/pdftk");
// The page that offers PDFtk for download, opened when the user asks for it.
inline const QString kDownloadPage = QStringLiteral("https://www.pdflabs.com/tools/pdftk-the-pdf-toolkit/");
// How long PDFtk may take to print its usage.
constexpr int kProbeTimeLimitMs = 60000;

// The first "pdftk" on the PATH, else the fixed path when a program is
// there; empty when there is neither.
QString locate();

// Runs PDFtk without arguments and looks for "SYNOPSIS" in what it prints.
// Returns the program's path when it answered. Otherwise the user is told that
// PDFtk is missing and may open `downloadPage`; the result is then empty.
QString mCheckPDFTK(const QString& downloadPage = kDownloadPage);

} // namespace PdftkTool
