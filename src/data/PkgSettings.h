#pragma once
// A package's view settings, PkgSettings.txt in the package folder: one value
// a line, in this order: the chosen row of the text-search popup and of the
// number-search popup (-1 for none), the page-size setting ("1"/"0"), and
// whether the list shows index rows ("1"/"0").
#include <QString>

class DataObject;

namespace PkgSettings {

QString fileName();

// What a data tab's controls stand at, as the file stores it.
struct Choices {
    int textRow = 0;     // the text popup's chosen row, -1 for none
    int numberRow = 0;   // the number popup's chosen row, -1 for none
    bool pageSize = false; // the page-size setting is 1
    bool showIndex = false; // the "Index" button is pressed
};

// Reads the settings into data.PkgPref (four zeros stay when the file is
// missing; missing or non-numeric lines read as 0).
void mReadPkgSettings(const QString& packageFolder, DataObject& data);

// Rewrites the whole file in the data's package from the tab's choices.
// Saved atomically; a file that cannot be written raises an IOError.
void mWritePkgSettings(const DataObject& data, const Choices& choices);

} // namespace PkgSettings
