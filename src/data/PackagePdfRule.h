#pragma once
// The one rule for what counts as a package's PDF, followed by every window
// that looks for it (the main window's tabs, the editor, the package manager)
// and met by every entry the program makes (BookPdfEntry).
//
// An item of the package folder counts when its name is visible (a Mac's
// "._Book.pdf" companion is no PDF) and either the file it leads to bears a
// ".pdf" name (in any case), or its own name does: a link "Book.pdf" to a
// file kept without an extension counts once that file begins as a PDF. So a
// link the program made to a book saved as "scan" is found again, and the
// package is not asked for its PDF, nor given another link, at each opening.
// A link whose target is gone counts, as a broken alias, when its own name or
// its target's names a PDF. Which of several items a window takes is its own
// choice.
#include <QString>

namespace PackagePdfRule {

// Whether the file name `name` has the extension "pdf", in any case.
bool namedAsPdf(const QString& name);

// Whether the item at `path` (in a package folder; links not followed)
// counts as the package's PDF.
bool counts(const QString& path);

// Whether the file at `file` begins as a PDF does ("%PDF-" within its first
// kilobyte). Only a regular file is read.
bool beginsAsPdf(const QString& file);

} // namespace PackagePdfRule
