#pragma once
// The export for ZuParvelonde: a range of the editor's rows as a folder named
// after the data's PDF holding "PageCount", one index file per category in
// "Index", the page table "Index/Page" and, when wanted, the range's pages as
// one PDF each in "PDF". The folder is new, under a unique name, in a folder
// the user chooses.
#include "editor/SiblingExportJob.h"

namespace SiblingExports {

// The "Make ZuParvelonde data" rows of the editor's Special popup: exports
// rows job.firstRow to job.lastRow. Returns true when the export was written
// and "The work is done." shown; false when the user cancelled or a failure
// was reported, and nothing was then written.
bool mMakeZuParvelondeData(const SiblingExportJob& job);

} // namespace SiblingExports
