#pragma once
// At start, the temporary files of saves that were cut short are removed from
// the places where the program saves: the preference folder, the data folder
// (the editor's pattern menu file) and every package of the library (Data.txt,
// PkgSettings.txt). See SaveLeftovers for what counts as such a file.
#include <QString>

namespace SaveLeftoverSweep {

// Any folder that is empty is passed over. Returns how many files went.
int run(const QString& prefFolder, const QString& dataFolder, const QString& library);

} // namespace SaveLeftoverSweep
