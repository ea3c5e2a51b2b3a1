#include "modules/OutlineWriter.h"

#include "modules/AtomicSave.h"
#include "platform/core/Errors.h"
#include "platform/core/UserFolders.h"

#include <QFileInfo>

OutlineWriter::OutlineWriter(const QString& pdfPath)
    : m_pdfPath(pdfPath)
{
}

void OutlineWriter::setRootTitle(const QString& title)
{
    m_rootTitle = title;
}

void OutlineWriter::addBookmark(const QString& pdfFileName, const QString& title, int page)
{
    if (pdfFileName != QFileInfo(m_pdfPath).fileName())
        throw ProgramError(QStringLiteral("The bookmark \"%1\" belongs to another PDF: %2").arg(title, pdfFileName));
    m_bookmarks.append({title, page});
}

QString OutlineWriter::saveToDesktop()
{
    // The copy is made whole in memory first: the PDF library writing into
    // the final file would leave a short file behind on a full disk, and its
    // write errors do not reach us. The save helper then puts it on the
    // Desktop in one step or not at all.
    const QByteArray bytes = copyWithOutline();
    return AtomicSave::mWriteNewFile(QFileInfo(m_pdfPath).fileName(), UserFolders::desktop(), bytes);
}

QByteArray OutlineWriter::copyWithOutline()
{
    QByteArray bytes;
    const QpdfPages::Outcome outcome
        = QpdfPages::functions().copyWithOutline(m_pdfPath, m_rootTitle, m_bookmarks, bytes, m_skipped);
    QpdfPages::check(outcome, m_pdfPath,
                     QStringLiteral("The copy of the PDF with its outline could not be made: %1 (%2)")
                         .arg(m_pdfPath, outcome.detail));
    return bytes;
}
