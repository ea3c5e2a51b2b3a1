#pragma once
// A library holding one package for each state of its PDF entry, written into
// a temporary home (so the Desktop and the trash are the test's own):
//   Broken.pkg  an alias Broken.pdf whose original is gone
//   Copy.pkg    a copy Copy.pdf
//   Empty.pkg   no PDF
//   Linked.pkg  an alias Linked.pdf to Books/Linked.pdf
// Books/ beside the library holds the originals and the files to link to
// (Linked.pdf and Broken.pdf, real one-page PDFs).
#include "support/core/FileTree.h"
#include "support/core/TempHome.h"

#include <QString>

class PackageLibrary {
public:
    explicit PackageLibrary(const TempHome& home);

    const TempHome& home;
    QString library() const { return home.activeData(); }
    QString books() const { return home.path() + QStringLiteral("/Books"); }
    QString package(const QString& name) const { return library() + u'/' + name; }
    QString book(const QString& name) const { return books() + u'/' + name; }
    QString trashFiles() const { return home.data() + QStringLiteral("/Trash/files"); }

    // The library's files as they are now.
    FileTree::Tree libraryTree() const { return FileTree::read(library()); }
    // Adds `tree` below the library (links as "-> target").
    bool add(const FileTree::Tree& tree) const { return FileTree::write(library(), tree); }
    // Writes a one-page PDF at `path` (an absolute path), making its folder.
    bool writePdf(const QString& path) const;
};
