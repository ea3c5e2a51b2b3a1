#pragma once
// Reads a data package's page table Data.txt into the data's model and into
// its tab's page list and search popups.
//
// Data.txt holds one line per PDF page, in page order: the book-page label, a
// TAB, and the contents field (further fields are ignored). A line without a
// TAB is skipped and takes no page; the n-th kept line, counted from 0, is
// page index n.
#include <QString>

class DataObject;
class DataTabControls;

namespace PackageReader {

// The message shown when a package holds no readable Data.txt.
QString noDataMessage();
// The message shown when Data.txt is not text (NUL bytes, or mostly bytes
// that are not UTF-8); the lines are still read as far as they go.
QString damagedDataMessage();
// Its first part, which says what is wrong with the file.
QString damagedDataNotice();

// Reads the package's Data.txt once, as its tab opens: the data's name, page
// labels, headings, page texts and indexes; the page list's rows (index rows
// when PkgPref(3) is 1); the index names in the search popups, whose rows
// are then chosen from PkgPref(0) and PkgPref(1). A file that is not text is
// read as far as it goes and reported as damaged.
void mReadData(const QString& packageFolder, DataObject& data, DataTabControls& tab);

// Rebuilds the tab's page list and the page labels from the current Data.txt,
// with or without index rows; the rest of the model stays as first read.
// Asked for while the list is being filled (the "Index" button pressed while
// the reading gives the event loop a turn), it runs once that filling is done.
void mReloadList(DataObject& data, DataTabControls& tab, bool showIndex);

// The package folder's name with its first ".pkg" (in any case) removed.
QString dataNameOf(const QString& packageFolder);

} // namespace PackageReader
