#pragma once
// The outside program PDFtk, which splits a PDF into one file per page: where
// it is, and whether it answers.
#include <QString>

namespace PdftkTool {

// Where PDFtk is looked for when no "pdftk" is found on the PATH.
inline const QString kFixedPath = QStringLiteral("/opt/pdflabs/pdftk/bin/pdftk");
// The page that offers PDFtk for download, opened when the user asks for it,
// unless line 1 of the preference file "PDFtk.txt" names another.
inline const QString kDownloadPage = QStringLiteral("https://www.pdflabs.com/tools/pdftk-the-pdf-toolkit/");
inline const QString kSettingsFileName = QStringLiteral("PDFtk.txt");
// How long PDFtk may take to print its usage and end. A working one answers
// in well under a second (a Java one starts in about one).
constexpr int kProbeTimeLimitMs = 5000;

// The first "pdftk" on the PATH, else the fixed path when a program is
// there; empty when there is neither.
QString locate();

// The download page set in `prefFolder` (the program's preference folder),
// else kDownloadPage.
QString downloadPage(const QString& prefFolder);

// Runs PDFtk without arguments and looks for "SYNOPSIS" in what it prints,
// with the windows painting meanwhile. Returns the program's path when it
// answered and ended within kProbeTimeLimitMs. Otherwise the user is told that
// PDFtk is missing and may open the download page set in `prefFolder`; the
// result is then empty.
QString mCheckPDFTK(const QString& prefFolder);

} // namespace PdftkTool
