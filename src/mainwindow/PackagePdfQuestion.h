#pragma once
// Asking the user for the PDF of a package opened as a tab, when the package
// has none or its alias is broken.
#include <QString>

namespace PackagePdfQuestion {

// The PDF the tab of `package` is to show. The look-up
// (ThisAppliModule::mThis_GetPdfFi) finds it; when the package needs its PDF,
// the user is told so and may choose one in a file dialog filtered to PDFs,
// which the package is linked to (ThisAppliModule::mThis_LinkChosenPdf), and
// is told what became of it. A cancel gives the broken alias, or an empty path.
QString pdfOf(const QString& package);

} // namespace PackagePdfQuestion
