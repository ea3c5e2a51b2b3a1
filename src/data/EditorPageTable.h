#pragma once
// The data editor's page table: one row per PDF page, in page order.
//
//   column 0  the row's 1-based PDF page, as decimal text ("1" for row 0)
//   column 1  the book-page label
//   column 2  the contents, with their markup
//
// Only columns 1 and 2 are stored (EditorDataFile); column 0 always reads as
// the row index + 1 and cannot be written. A cell is one line of one field of
// Data.txt, so a TAB, CR or LF entering a cell becomes a space: it could
// otherwise shift every later row by a page when the file is read again.
//
// Every change made through the editing calls (setText, appendRow, removeRow,
// removeLastRow, setData from a view) emits rowsEdited(): the editor marks its
// data changed on it. Filling the table from a file or for a new PDF
// (setRows, resetToPages, clear) emits no rowsEdited(): what is loaded is not
// a change.
//
// The table is a Qt item model, so a view shows it without copying it.
// Rows of a new data are editable in place in columns 1 and 2; rows read from
// a file or appended later are edited through the entry field only.
#include <QAbstractTableModel>
#include <QList>
#include <QString>

class EditorPageTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { PdfPageColumn = 0, BookPageColumn = 1, ContentsColumn = 2, ColumnCount = 3 };

    struct Row {
        QString bookPage;
        QString contents;
        bool editableInPlace = false;
        bool operator==(const Row&) const = default;
    };

    explicit EditorPageTable(QObject* parent = nullptr);

    // --- Reading ------------------------------------------------------------
    int rowCount() const { return int(m_rows.size()); }
    // The cell's text; column 0 is the PDF page. Empty outside the table.
    QString text(int row, int column) const;
    QString bookPage(int row) const { return text(row, BookPageColumn); }
    QString contents(int row) const { return text(row, ContentsColumn); }
    const QList<Row>& rows() const { return m_rows; }

    // --- Editing (each emits rowsEdited) ----------------------------------
    // Sets column 1 or 2 of `row`; TAB, CR and LF become spaces. Column 0 and
    // rows outside the table are ignored. No signal when nothing changes.
    void setText(int row, int column, const QString& text);
    // Appends an empty row (the "Add" of the list against the PDF).
    void appendRow(const QString& bookPage = {}, const QString& contents = {});
    // Inserts an empty row before `row` (rowCount() appends).
    void insertRow(int row, const QString& bookPage = {}, const QString& contents = {});
    void removeRow(int row);
    void removeLastRow();

    // --- Loading (no rowsEdited) ------------------------------------------
    // Replaces every row; the texts are cleaned as setText does.
    void setRows(QList<Row> rows);
    // One empty row per page, editable in place: the table of a new data.
    void resetToPages(int pageCount);
    void clear();

    // A cell's text as it is stored: TAB, CR and LF replaced by spaces.
    static QString cleanCell(const QString& text);

    // --- Qt item model ----------------------------------------------------
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The rows were changed by an editing call.
    void rowsEdited();

private:
    bool isCell(int row, int column) const;

    QList<Row> m_rows;
};
