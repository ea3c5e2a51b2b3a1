#pragma once
// Finding the PDF of a package opened as a tab, and asking the user for it
// when the package has none or its alias is broken. Part of the program's own
// module; it lives with the model because it links the package to the PDF
// chosen through BookPdfEntry.
#include <QString>

namespace ThisAppliModule {

// The folder of the PDF last chosen in the relink dialog (empty for none);
// the next relink dialog opens there. Kept for the run only.
extern QString pCurrentDirectory;

// The PDF of the package folder `package`: its first item, in name order,
// that counts as its PDF (PackagePdfRule), a live alias resolved. When there is none, or it is a broken alias, the user is told and may
// choose the PDF:
// - a file that is no readable PDF is named with the reason, and nothing
//   changes: the result is what a cancel gives;
// - a PDF is linked into the package (BookPdfEntry) in place of the broken
//   alias, which goes to the trash, and the PDF's real file is returned;
// - a PDF the package cannot keep a link to (a read-only package, a full
//   disk) is returned all the same for this opening, after telling the user
//   that the link was not kept; the package stays as it was.
// A cancel returns the broken alias, or an empty path.
QString mThis_GetPdfFi(const QString& package);

} // namespace ThisAppliModule
