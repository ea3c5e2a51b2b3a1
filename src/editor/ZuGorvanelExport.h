#pragma once
// The export for ZuGorvanel: a range of the editor's rows as dictionary data,
// a folder named after the data's PDF holding the head words "ZuDicHeadWord"
// (each row's book page, then each row's contents as a search key), their
// number pattern "format", the page file of each head word "ZuDicImage" and,
// when wanted, the range's pages as one PDF each in "mImg". The folder is new,
// under a unique name, in a folder the user chooses.
#include "editor/SiblingExportJob.h"

namespace SiblingExports {

// The "Make ZuGorvanel data" rows of the editor's Special popup: exports rows
// job.firstRow to job.lastRow. Returns true when the export was written and
// "The work is done." shown; false when the user cancelled or a failure was
// reported, and nothing was then written.
bool mMakeZuGorvanelData(const SiblingExportJob& job);

// The contents head word of a row: the opening and the closing of its first
// index entry taken out, accents folded, in capitals, without spaces and
// hyphens ("</Index/_/Saint-Denis/>" gives "SAINTDENIS").
QString zuGorvanelContentsKey(const QString& contents);

} // namespace SiblingExports
