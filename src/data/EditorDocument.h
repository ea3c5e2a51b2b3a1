#pragma once
// The data open in the editor: its page table, the package's Data.txt and
// PDF, whether the rows hold changes not yet saved, and the undo copy of the
// Special popup.
//
// Every change made through the page table's editing calls marks the
// document changed; loading rows does not. The document is open while it
// has a data file; an open document is written to that file only, in one
// step (EditorDataFile), and a write that fails leaves it changed.
#include <QObject>
#include <QString>
#include <QStringList>

class EditorPageTable;

class EditorDocument : public QObject {
    Q_OBJECT
public:
    explicit EditorDocument(QObject* parent = nullptr);

    // The rows the editor's list shows.
    EditorPageTable& rows() const { return *m_rows; }
    // The package's Data.txt; empty while no data is open.
    const QString& dataFile() const { return m_dataFile; }
    // The data's PDF, links resolved; empty when the package has none.
    const QString& pdf() const { return m_pdf; }
    bool isOpen() const { return !m_dataFile.isEmpty(); }
    // The rows hold changes not yet in the data file.
    bool isChanged() const { return m_changed; }

    // The contents column as it was before the last Special function; the
    // popup's Undo exchanges it with the rows.
    QStringList& undoCopy() { return m_undoCopy; }
    const QStringList& undoCopy() const { return m_undoCopy; }

    // Takes the package's files once its rows are in the table: the document
    // is unchanged and has no undo copy (that belonged to the data before).
    void attach(const QString& dataFile, const QString& pdf);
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
    QString m_dataFile;
    QString m_pdf;
    bool m_changed = false;
    QStringList m_undoCopy;
};
