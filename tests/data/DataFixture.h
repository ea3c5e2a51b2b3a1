#pragma once
// Packages written on disk for the data tests, and the composite page table
// that most of them read: headings, index items of a text index, of a numeric
// index and of a marked index, section numbers, Roman and volume pages, an
// empty label, a label without contents, and lines that must be skipped.
#include "data/DataObject.h"
#include "data/PackageReader.h"
#include "platform/core/ScriptedDialogs.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DataFixture {

// The composite page table, with LF line ends.
QByteArray compositeDataTxt();
// `text` with every LF replaced by `lineEnd`.
QByteArray withLineEnds(const QByteArray& text, const QByteArray& lineEnd);
// "label|text|page" per row, for comparing whole lists in one line.
QStringList describe(const QList<PageListRow>& rows);

} // namespace DataFixture

// A test with a temporary folder, scripted dialogs and the string module open.
class DataTest : public ::testing::Test {
protected:
    DataTest();

    // Makes the package folder `name` in the temporary folder holding
    // `dataTxt` as its Data.txt (none when `dataTxt` is null); returns its path.
    QString writePackage(const QString& name, const QByteArray& dataTxt);
    // Reads `dataTxt` as a new tab does: the settings (when given), then the
    // page table, whose reading is kept in `reading`.
    void openPackage(const QByteArray& dataTxt, const QByteArray& pkgSettings = QByteArray());

    QTemporaryDir temp;
    ScriptedDialogs dialogs;
    DataObject data;
    // What the tab shows of the package opened last.
    PackageReader::Reading reading;
    QString package;
};
