/*
 * Holds the editor's open data and carries it from one package to the next: locate() finds a
 * package, readRows() fills its rows, and open() puts them in place of the current ones. open()
 * and create() both end in attach(), which takes the paths and clears the changed flag that edits
 * set through the rowsEdited signal. Saving clears that flag again once the write has gone
 * through.
 */
#include "data/EditorDocument.h"

#include "data/EditorDataFile.h"
#include "data/PackageReader.h"
#include "platform/core/Errors.h"

#include <QFileInfo>

EditorDocument::EditorDocument(QObject* parent) : QObject(parent), m_rows(new EditorPageTable(this))
{
    // Every change to the rows, however it is made, is a change to save.
    connect(m_rows, &EditorPageTable::rowsEdited, this, [this] { m_changed = true; });
}

EditorDocument::Opening EditorDocument::locate(const QString& folder, QString& problem)
{
    Opening opening;
    opening.package = EditorPackage::open(folder);
    // The package comes back even when Data.txt is missing, so the caller must check `problem`
    // before it goes on to readRows().
    problem = QFileInfo(opening.package.dataFile).isFile() ? QString() : PackageReader::noDataMessage();
    return opening;
}

void EditorDocument::readRows(Opening& opening)
{
    // Read into a table of its own, so that a file that cannot be read
    // leaves the opening as it was.
    EditorPageTable read;
    const EditorDataFile::Reading reading = EditorDataFile::read(opening.package.dataFile, read);
    opening.rows = read.rows();
    opening.invalidUtf8 = reading.invalidUtf8;
}

void EditorDocument::open(Opening opening)
{
    m_rows->setRows(std::move(opening.rows));
    attach(opening.package.dataFile, opening.package.pdf, opening.package.folder);
}

QString EditorDocument::create(const QString& library, const QString& name, const QString& pdf)
{
    EditorPackage::Package made;
    // EditorPackage::create fills the rows only after the new Data.txt is written, so returning
    // here leaves the rows and paths of the open data alone.
    if (QString problem = EditorPackage::create(library, name, pdf, made, *m_rows); !problem.isEmpty())
        return problem;
    attach(made.dataFile, made.pdf, made.folder);
    return QString();
}

void EditorDocument::attach(const QString& dataFile, const QString& pdf, const QString& folder)
{
    m_folder = folder;
    m_dataFile = dataFile;
    m_pdf = pdf;
    m_changed = false;
    m_undoCopy.clear();
}

void EditorDocument::reset()
{
    m_folder.clear();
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
