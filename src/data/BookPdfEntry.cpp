#include "data/BookPdfEntry.h"

#include "data/BookPdfCheck.h"

#include "modules/AtomicSave.h"
#include "modules/FileKinds.h"
#include "modules/Fi_Module.h"
#include "modules/Links.h"
#include "modules/PathText.h"
#include "modules/SafeRename.h"

#include "platform/core/Errors.h"

#include <QFile>
#include <QFileInfo>


namespace BookPdfEntry {

namespace {

// Copies `source` into `folder` under `name` made unique there; returns the
// copy. Throws IOError, leaving no copy behind under any name of its own.
QString copyInto(const QString& source, const QString& folder, const QString& name)
{
    return AtomicSave::mCopyNewFile(source, name, folder);
}

// Makes the new entry for `book` in the package; throws IOError, leaving
// nothing behind.
QString makeEntry(const Request& request, const Book& book)
{
    const QString name = entryNameFor(request.chosen);
    if (request.form == Form::Copy)
        return copyInto(book.file, request.package, name);
    const QString link = Links::makeLink(book.file, request.package, name);
    if (!Links::leadsTo(link, book.file)) {
        QFile::remove(link);
        throw IOError(QStringLiteral("The link made to \"%1\" does not lead to it.").arg(book.file));
    }
    return link;
}

// Gives `path` the name `wanted` when that name is free; returns its path.
QString renameIfFree(const QString& path, const QString& wanted)
{
    const QFileInfo item(path);
    if (item.fileName() == wanted)
        return path;
    const QString renamed = PathText::join(item.absolutePath(), wanted);
    return SafeRename::renameWithoutReplacing(item.absoluteFilePath(), renamed) ? path : renamed;
}

} // namespace

Book examine(const QString& chosen)
{
    Book book;
    const QFileInfo info(chosen);
    if (Links::isDangling(chosen))
        book.problem = QStringLiteral("\"%1\" is an alias whose original cannot be found.").arg(chosen);
    else if (!info.exists())
        book.problem = QStringLiteral("\"%1\" does not exist.").arg(chosen);
    else if (const QString real = info.canonicalFilePath(); !FileKinds::isRegularFile(real))
        book.problem =
            QStringLiteral("\"%1\" is not a PDF file that can be read. Please choose a PDF file.").arg(chosen);
    else {
        book.file = real;
        const BookPdfCheck::Finding finding = BookPdfCheck::check(chosen, real);
        book.pages = finding.pages;
        book.problem = finding.problem;
    }
    return book;
}

QString entryNameFor(const QString& chosen)
{
    QString name = QFileInfo(chosen).fileName();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("PDF");
    if (Fi_Module::mFiMod_GetExtensionFromFileName(name).compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        name += QStringLiteral(".pdf");
    return name;
}

Placing place(const Request& request)
{
    Placing placing;
    placing.book = examine(request.chosen);
    if (!placing.book.problem.isEmpty()) {
        placing.problem = placing.book.problem;
        return placing;
    }
    QString entry;
    try {
        entry = makeEntry(request, placing.book);
    } catch (const IOError& error) {
        placing.outcome = Outcome::NotStored;
        placing.problem = error.reason();
        return placing;
    }
    if (!request.replacing.isEmpty() && request.retire) {
        try {
            request.retire(request.replacing);
        } catch (const IOError& error) {
            // Two PDF entries would leave the package's PDF to the order of their names.
            QFile::remove(entry);
            placing.outcome = Outcome::NotStored;
            placing.problem = error.reason();
            return placing;
        }
    }
    // Made while the old entry held the name, the new one may bear a number: drop it now.
    placing.entry = renameIfFree(entry, entryNameFor(request.chosen));
    placing.outcome = Outcome::Placed;
    return placing;
}

} // namespace BookPdfEntry
