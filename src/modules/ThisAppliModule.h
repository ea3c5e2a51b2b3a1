#pragma once
// The program's own module: the PDF folder the user chose and the lookup of a
// package's PDF.
#include <QString>

namespace ThisAppliModule {

// The folder chosen with "Manage pdf files by name..." (absolute path), empty
// for none. A path whose folder no longer exists counts as none.
extern QString pPDFfolder;

} // namespace ThisAppliModule
