#pragma once
// Finding the PDF of a package opened as a tab, and linking the package to the
// PDF the user chose when it has none or its alias is broken; the window that
// opens the package asks the user (mainwindow/PackagePdfQuestion). Part of the
// program's own module; it lives with the model because it links the package
// to the PDF chosen through BookPdfEntry.
#include <QString>

namespace ThisAppliModule {

// The folder of the PDF last chosen in the relink dialog (empty for none);
// the next relink dialog opens there. Kept for the run only.
extern QString pCurrentDirectory;

// What the look-up found for a package opened as a tab.
struct PdfLookup {
    // The PDF to show. When the user is to choose one: the broken alias, or
    // empty when the package holds no PDF (what a cancel leaves the tab).
    QString pdf;
    // Empty when the PDF was found. Otherwise the package needs its PDF: the
    // text to tell the user before they choose it.
    QString question;
    // Where the file chooser is to open: the folder of the PDF last chosen,
    // or the home folder.
    QString startFolder;

    bool needsPdf() const { return !question.isEmpty(); }
};

// What became of a PDF the user chose for a package.
struct ChosenPdf {
    QString pdf;       // the PDF the tab is to show
    QString message;   // what the user is to be told; empty: nothing
};

// The PDF of the package folder `package`: its first item, in name order,
// that counts as its PDF (PackagePdfRule), a live alias resolved. When there
// is none, or it is a broken alias, the answer says that the package needs
// its PDF, for the window that opens it to ask the user, and shows nothing
// itself.
PdfLookup mThis_GetPdfFi(const QString& package);

// Links `package` to `chosen`, the PDF the user chose for it, in place of its
// broken alias `broken` (empty for none):
// - a file that is no readable PDF changes nothing: the answer is `broken`,
//   as a cancel gives, and the message names the file and the reason;
// - a PDF is linked into the package (BookPdfEntry) in place of the broken
//   alias, which goes to the trash, and the PDF's real file is the answer;
// - a PDF the package cannot keep a link to (a read-only package, a full
//   disk) is the answer all the same for this opening, and the message says
//   that the link was not kept; the package stays as it was.
ChosenPdf mThis_LinkChosenPdf(const QString& package, const QString& broken, const QString& chosen);

} // namespace ThisAppliModule
