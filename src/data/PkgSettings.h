#pragma once
// A package's view settings, PkgSettings.txt in the package folder: one value
// a line, in this order: the chosen row of the text-search popup and of the
// number-search popup (-1 for none), the page-size setting ("1"/"0"), and
// whether the list shows index rows ("1"/"0").
#include <QString>

class DataObject;
class DataTabControls;

namespace PkgSettings {

QString fileName();

// Reads the settings into data.PkgPref (four zeros stay when the file is
// missing; missing or non-numeric lines read as 0) and sets the tab's "Index"
// button to whether the fourth value is 1.
void mReadPkgSettings(const QString& packageFolder, DataObject& data, DataTabControls& tab);

// Rewrites the whole file from the tab's controls as they stand, unless the
// window protects the settings meanwhile. Saved atomically; a file that cannot
// be written raises an IOError.
void mWritePkgSettings(const DataObject& data, DataTabControls& tab);

} // namespace PkgSettings
