#include "data/BookPdfEntry.h"
#include "data/PackagePdfRule.h"

#include "modules/FileKinds.h"
#include "modules/Fi_Module.h"
#include "modules/Links.h"
#include "modules/PathText.h"
#include "modules/SafeRename.h"

#include "platform/core/Errors.h"
#include "platform/core/QtPdfCalls.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace BookPdfEntry {

namespace {

// Copies `source` into `folder` under `name` made unique there and checks that
// the copy is whole; returns the copy. Throws IOError, leaving no copy behind.
QString copyInto(const QString& source, const QString& folder, const QString& name)
{
    const QString copy = Fi_Module::mFiMod_CreateUniqueFile(name, folder);
    std::error_code error;
    // The name was taken by an empty file of our own: that is what is overwritten.
    std::filesystem::copy_file(QFile::encodeName(source).toStdString(), QFile::encodeName(copy).toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error || QFileInfo(copy).size() != QFileInfo(source).size()) {
        QFile::remove(copy);
        throw IOError(QStringLiteral("\"%1\" cannot be copied into \"%2\": %3")
                          .arg(source, folder,
                               error ? QString::fromLocal8Bit(error.message()) : QStringLiteral("the copy is incomplete")));
    }
    return copy;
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
    else if (const QString real = info.canonicalFilePath(); FileKinds::isRegularFile(real)) {
        book.file = real;
        // An entry bears a ".pdf" name; a file kept without one must begin as
        // a PDF too, or the package would not take the entry as its PDF.
        if (PackagePdfRule::namedAsPdf(QFileInfo(real).fileName()) || PackagePdfRule::beginsAsPdf(real))
            book.pages = QtPdfCalls::pageCountOf(real);
    }
    if (book.problem.isEmpty() && book.pages < 1) {
        book.problem =
            QStringLiteral("\"%1\" is not a PDF file that can be read. Please choose a PDF file.").arg(chosen);
        book.pages = 0;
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
