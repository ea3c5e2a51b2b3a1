#pragma once
// Reads a data package's page table Data.txt (see DataTxtReader) into the
// data's model, and returns what the data's tab shows of it: the rows of its
// page list, the index names of its search popups and the popups' rows to
// choose. The tab applies them and shows the messages; the reading touches no
// control and shows nothing.
#include "data/PageListRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DataObject;

namespace PackageReader {

// The message shown when a package holds no readable Data.txt.
QString noDataMessage();
// The message shown when Data.txt is not text (NUL bytes, or mostly bytes
// that are not UTF-8); the lines are still read as far as they go.
QString damagedDataMessage();
// Its first part, which says what is wrong with the file.
QString damagedDataNotice();

// What a tab shows of the data read.
struct Reading {
    // The page list's rows, in order (index rows when PkgPref(3) is 1).
    QList<PageListRow> rows;
    // The index names that follow the fixed rows of the text popup and of
    // the number popup, in the order first met.
    QStringList textIndexNames;
    QStringList numberIndexNames;
    // The rows to choose in the text and the number popup (-1: none): the
    // stored PkgPref(0) and PkgPref(1), or row 0 for a row the popup does
    // not have (the package's indexes changed since they were stored) or
    // cannot select (its separator).
    int textRow = 0;
    int numberRow = 0;
    // Data.txt is not text: the lines were read as far as they go, and the
    // user is to be told (damagedDataMessage).
    bool damaged = false;
};

// Reads the package's Data.txt once, as its tab opens: the data's name, page
// labels, headings, page texts and indexes, and which page each list row
// shows (DataObject::RowPage). A file that is not text is read as far as it
// goes and marked damaged. Nothing when the package holds no readable
// Data.txt (noDataMessage); the data is then as it was.
std::optional<Reading> mReadData(const QString& packageFolder, DataObject& data);

// The page list's rows anew from the current Data.txt, with or without index
// rows; the page labels and RowPage follow, the rest of the model stays as
// first read. Nothing, with the data as it was, when the file cannot be read
// (noDataMessage).
std::optional<QList<PageListRow>> mReloadList(DataObject& data, bool showIndex);

// The package folder's name with its first ".pkg" (in any case) removed:
// the data's name.
QString dataNameOf(const QString& packageFolder);
// The caption of the package's tab: its data name with every ".pkg" taken
// out, or the tab's number when nothing is left.
QString tabCaptionOf(const QString& packageFolder, int tab);

} // namespace PackageReader
