#pragma once
// The common start of the ZuParvelonde and ZuGorvanel exports, which write a
// range of rows with, when wanted, the range's pages as page files.
#include "editor/NewExportFolder.h"
#include "editor/SiblingExportJob.h"

#include <memory>

namespace RangeExportStart {

struct Started {
    QString place;                           // the folder the user chose
    std::unique_ptr<NewExportFolder> folder; // the export being written
};

// Checks the range, asks for the folder with `prompt`, probes PDFtk (with or
// without page files), begins the export folder named after the PDF and, when
// page files are wanted, splits the range's pages into its folder
// `pageFolder`. An empty result means the export ends here: the user
// cancelled, or was told why.
Started begin(const SiblingExportJob& job, const QString& prompt, const QString& pageFolder);

} // namespace RangeExportStart
