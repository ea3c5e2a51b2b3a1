#include "data/EditorDocument.h"

#include "data/EditorDataFile.h"
#include "data/EditorPageTable.h"
#include "platform/core/Errors.h"

EditorDocument::EditorDocument(QObject* parent) : QObject(parent), m_rows(new EditorPageTable(this))
{
    // Every change to the rows, however it is made, is a change to save.
    connect(m_rows, &EditorPageTable::rowsEdited, this, [this] { m_changed = true; });
}

void EditorDocument::attach(const QString& dataFile, const QString& pdf)
{
    m_dataFile = dataFile;
    m_pdf = pdf;
    m_changed = false;
    m_undoCopy.clear();
}

void EditorDocument::reset()
{
    m_dataFile.clear();
    m_pdf.clear();
    m_changed = false;
    m_rows->clear();
}

void EditorDocument::read()
{
    EditorDataFile::read(m_dataFile, *m_rows);
}

void EditorDocument::write() const
{
    if (m_dataFile.isEmpty())
        throw NilObjectError(QStringLiteral("No data is open."));
    EditorDataFile::write(m_dataFile, *m_rows);
}

void EditorDocument::save()
{
    write();
    m_changed = false;
}

void EditorDocument::saveIfChanged()
{
    if (isOpen() && m_changed)
        save();
}
