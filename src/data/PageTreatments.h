#pragma once
// What the reading of a page table does with the contents field of one kept
// line: its headings ("<<...>>"), its index items ("</Index/_/term/>") and
// its remaining page text. Each appends the line's rows of the tab's page
// list to `rows` and, unless told to make rows only, records what it found in
// the data.
#include "data/PageListRow.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class DataObject;

namespace PageTreatments {

// Heading rows ("▷" + heading) and, unless listOnly, TableItem/TableItemNum.
void mTreatTable(const QString& contents, const QString& label, qint64 pageIndex,
                 DataObject& data, QList<PageListRow>& rows, bool listOnly);

// Index rows ("►" + name + ": " + term) while showIndex, and, unless listOnly,
// the entries of IndexDictionary with IndexNames and IndexNature.
void mTreatIndex(const QString& contents, const QString& label, qint64 pageIndex,
                 DataObject& data, QList<PageListRow>& rows, bool listOnly, bool showIndex);

// The page text: the contents field without its headings and index items,
// trimmed; one text row ("     " + text) and, unless listOnly, Contents/ContentsNum.
void mTreatOtherData(const QString& contents, const QString& label, qint64 pageIndex,
                     DataObject& data, QList<PageListRow>& rows, bool listOnly);

// All three for one line, as the reading does them, with the field searched
// for its marks once: the same rows and records as the three one after another.
void mTreatLine(const QString& contents, const QString& label, qint64 pageIndex, DataObject& data,
                QList<PageListRow>& rows, bool listOnly, bool showIndex);

// The nature of a new index from its name and its first entry: 1 numeric, 0 text.
qint64 indexNature(const QString& indexName, const QString& firstEntry);

} // namespace PageTreatments
