#pragma once
// The table of PDF files by name that relinking by file name looks originals
// up in: every file below a chosen folder whose name ends in ".pdf" (in any
// case), hidden ones and those inside packages included, links never; the
// chosen folder itself is followed when it is a link. Names are compared
// without regard to case; of two files of one name, the one met later in the
// walk (folders in name order, depth first) stands in the table.
#include "data/CaseInsensitiveDictionary.h"

#include <QStringList>

namespace PdfNameTable {

// Enters every PDF file below `folder` into `table` (name -> path). Items
// whose names are not valid UTF-8 cannot be reached by their names and are
// left out; with `undecodableNames` given, they are added there as paths
// below `folder` (bytes that are no UTF-8 shown as U+FFFD).
void fill(CaseInsensitiveDictionary& table, const QString& folder, QStringList* undecodableNames = nullptr);

} // namespace PdfNameTable
