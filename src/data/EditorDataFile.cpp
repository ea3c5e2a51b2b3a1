/*
 * Converts a page table to the bytes of Data.txt and back, in both directions holding the whole
 * file in memory before the table or the disk is changed.
 */
#include "data/EditorDataFile.h"

#include "data/DataTxtReader.h"
#include "data/EditorPageTable.h"
#include "modules/AtomicSave.h"
#include "platform/core/Errors.h"

namespace EditorDataFile {

QByteArray encode(const EditorPageTable& table)
{
    QByteArray bytes;
    for (const EditorPageTable::Row& row : table.rows()) {
        bytes += row.bookPage.toUtf8();
        // The TAB is written even when the book page is empty, since the reader skips a line
        // without one and later rows would move up a page.
        bytes += '\t';
        bytes += row.contents.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

Reading read(const QString& path, EditorPageTable& table)
{
    DataTxtReader reader(path);
    if (!reader.open())
        throw IOError(QStringLiteral("The file \"%1\" could not be read.").arg(path));
    QList<EditorPageTable::Row> rows;
    QString label;
    QString contents;
    while (reader.readLine(label, contents))
        rows.append({label, contents, false});
    table.setRows(std::move(rows));
    return {reader.metInvalidUtf8()};
}

void write(const QString& path, const EditorPageTable& table)
{
    AtomicSave::mWrite(path, encode(table));
}

} // namespace EditorDataFile
