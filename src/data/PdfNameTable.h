#pragma once
// The table of PDF files by name that relinking by file name looks originals
// up in: every file below a chosen folder whose name ends in ".pdf" (in any
// case), hidden ones and those inside packages included, links never. Names
// are compared without regard to case; of two files of one name, the one met
// later in the walk (folders in name order, depth first) stands in the table.
#include "data/CaseInsensitiveDictionary.h"

namespace PdfNameTable {

// Enters every PDF file below `folder` into `table` (name -> path).
void fill(CaseInsensitiveDictionary& table, const QString& folder);

} // namespace PdfNameTable
