#include "data/EditorDataFile.h"

#include "data/EditorPageTable.h"
#include "data/TextLineReader.h"
#include "modules/AtomicSave.h"
#include "platform/core/Errors.h"

#include <QFileInfo>

namespace EditorDataFile {

QByteArray encode(const EditorPageTable& table)
{
    QByteArray bytes;
    for (const EditorPageTable::Row& row : table.rows()) {
        bytes += row.bookPage.toUtf8();
        bytes += '\t';
        bytes += row.contents.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

Reading read(const QString& path, EditorPageTable& table)
{
    TextLineReader reader(path);
    if (!QFileInfo(path).isFile() || !reader.open())
        throw IOError(QStringLiteral("The file \"%1\" could not be read.").arg(path));
    QList<EditorPageTable::Row> rows;
    QString line;
    while (reader.readLine(line)) {
        const qsizetype firstTab = line.indexOf(u'\t');
        if (firstTab < 0)
            continue;
        const qsizetype secondTab = line.indexOf(u'\t', firstTab + 1);
        const qsizetype contentsEnd = secondTab < 0 ? line.size() : secondTab;
        rows.append({line.left(firstTab), line.mid(firstTab + 1, contentsEnd - firstTab - 1), false});
    }
    table.setRows(std::move(rows));
    return {reader.metInvalidUtf8()};
}

void write(const QString& path, const EditorPageTable& table)
{
    AtomicSave::mWrite(path, encode(table));
}

} // namespace EditorDataFile
