#include "support/core/PackageLibrary.h"

PackageLibrary::PackageLibrary(const TempHome& home)
    : home(home)
{
    FileTree::write(books(), {{"Linked.pdf", "%PDF-1.4 linked book"}, {"Broken.pdf", "%PDF-1.4 found again"}});
    const QByteArray linked = "-> " + book(QStringLiteral("Linked.pdf")).toUtf8();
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
