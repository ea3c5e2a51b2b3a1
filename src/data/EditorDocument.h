#pragma once
// The data open in the editor: its page table, the package's Data.txt and
// PDF, whether the rows hold changes not yet saved, and the undo copy of the
// Special popup.
//
// Every change made through the page table's editing calls marks the
// document changed; loading rows does not. The document is open while it
// has a data file; an open document is written to that file only, in one
// step (EditorDataFile), and a write that fails leaves it changed.
//
// The document opens a package and makes a new one itself; it shows nothing:
// what the user must be told or asked comes back as a value, which the
// editor's window shows. An opening is read whole before it replaces the
// open data, so that a package that cannot be opened leaves it as it was.
#include "data/EditorPackage.h"
#include "data/EditorPageTable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class EditorDocument : public QObject {
    Q_OBJECT
public:
    explicit EditorDocument(QObject* parent = nullptr);

    // The rows the editor's list shows.
    EditorPageTable& rows() const { return *m_rows; }
    // The package folder; empty while no data is open.
    const QString& folder() const { return m_folder; }
    // The package's Data.txt; empty while no data is open.
    const QString& dataFile() const { return m_dataFile; }
    // The data's PDF, links resolved; empty when the package has none.
    const QString& pdf() const { return m_pdf; }
    bool isOpen() const { return !m_dataFile.isEmpty(); }
    // The rows hold changes not yet in the data file.
    bool isChanged() const { return m_changed; }
    // The page count of the PDF the editor loaded last (0: none could be
    // read); the page display sets it as it loads the data's PDF.
    int pdfPageCount() const { return m_pdfPageCount; }
    void setPdfPageCount(int count) { m_pdfPageCount = count; }

    // The contents column as it was before the last Special function; the
    // popup's Undo exchanges it with the rows.
    QStringList& undoCopy() { return m_undoCopy; }
    const QStringList& undoCopy() const { return m_undoCopy; }

    // --- Opening and making a data -------------------------------------------
    // A package read, not yet open.
    struct Opening {
        EditorPackage::Package package;
        QList<EditorPageTable::Row> rows;
        // Data.txt holds bytes that are not UTF-8: a save would write them as
        // U+FFFD, so the user is asked before it opens.
        bool invalidUtf8 = false;
    };
    // The package at `folder`; `problem` is set to what the user is to be
    // told when it holds no data file, and nothing is read.
    static Opening locate(const QString& folder, QString& problem);
    // Reads the rows of `opening` from its Data.txt; throws IOError, with
    // `opening` as it was, when the file cannot be read.
    static void readRows(Opening& opening);
    // Opens the package read in place of the data open now, which is let go
    // without saving (save it first).
    void open(Opening opening);
    // Makes the new data `name` in `library` for the PDF `pdf`, one empty row
    // per page, and opens it in place of the data open now (save it first).
    // Returns what the user is to be told when it cannot be made; the open
    // data is then as it was.
    QString create(const QString& library, const QString& name, const QString& pdf);

    // Takes the package's files once its rows are in the table: the document
    // is unchanged and has no undo copy (that belonged to the data before).
    void attach(const QString& dataFile, const QString& pdf, const QString& folder = QString());
    // Forgets the package and empties the rows, without saving.
    void reset();
    // Fills the rows from the data file; throws IOError when it cannot be read.
    void read();
    // Writes the rows to the data file, leaving the changed flag as it is;
    // throws NilObjectError when no data is open, IOError when it cannot be written.
    void write() const;
    // Writes the rows as write() does; the document is then unchanged.
    void save();
    // Saves only when a data is open and changed.
    void saveIfChanged();

private:
    EditorPageTable* m_rows;
    QString m_folder;
    QString m_dataFile;
    QString m_pdf;
    bool m_changed = false;
    int m_pdfPageCount = 0;
    QStringList m_undoCopy;
};
