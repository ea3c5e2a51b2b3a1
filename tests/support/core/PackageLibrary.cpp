/*
 * Fills a temporary home with original books first, then with packages described as one FileTree
 * map, whose links need the books' absolute paths. The home is held by reference and must outlive
 * this object, because every path is worked out from it on demand.
 */
#include "support/core/PackageLibrary.h"
#include "support/core/PdfFixture.h"

#include <QDir>
#include <QFileInfo>

PackageLibrary::PackageLibrary(const TempHome& home)
    : home(home)
{
    // The books are real PDFs: only a file that reads as one is linked to.
    QDir().mkpath(books());
    PdfFixture::write(book(QStringLiteral("Linked.pdf")), 1, QStringLiteral("Linked"));
    PdfFixture::write(book(QStringLiteral("Broken.pdf")), 1, QStringLiteral("Broken"));
    const QByteArray linked = "-> " + book(QStringLiteral("Linked.pdf")).toUtf8();
    // Nothing makes the Gone folder, so this link dangles, although Books holds a real file of the
    // same name.
    const QByteArray gone = "-> " + (home.path() + QStringLiteral("/Gone/Broken.pdf")).toUtf8();
    FileTree::write(library(), {
                                   {"Broken.pkg/Data.txt", "1\tone\n"},
                                   {"Broken.pkg/Broken.pdf", gone},
                                   {"Copy.pkg/Data.txt", "1\tone\n"},
                                   {"Copy.pkg/Copy.pdf", "%PDF-1.4 copied book"},
                                   {"Empty.pkg/Data.txt", "1\tone\n"},
                                   {"Linked.pkg/Data.txt", "1\tone\n"},
                                   {"Linked.pkg/Linked.pdf", linked},
                               });
}

bool PackageLibrary::writePdf(const QString& path) const
{
    // The folder is made first because PdfFixture::write() makes none; if that fails, no PDF is
    // tried.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && PdfFixture::write(path, 1);
}
