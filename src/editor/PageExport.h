#pragma once
// A new PDF made of chosen pages of a PDF, in the order given: the pages that
// the Special popup's export rows collect.
#include <QList>
#include <QString>

#include <functional>

namespace PageExport {

// The number of pages of `pdf`. Throws IOError when it cannot be read as a PDF.
int pageCount(const QString& pdf);

// Why `pages` (1-based) cannot be taken from a PDF of `pageCount` pages;
// empty when every one of them is a page of it.
QString refusal(const QList<qint64>& pages, int pageCount);

// Writes the `pages` of `pdf` (which must have passed refusal()) into a new
// PDF in `folder`, named after `pdf` and made unique there, and returns its
// path. `eachPage` runs after each page is taken. The file appears whole or
// not at all: throws IOError when the PDF cannot be read or the copy cannot
// be written, and then leaves nothing behind.
QString write(const QString& pdf, const QList<qint64>& pages, const QString& folder,
              const std::function<void()>& eachPage = {});

} // namespace PageExport
