#pragma once
// PDFs made by the test itself: page i (0-based) shows the text
// "<prefix> <i+1>" in large letters, so a find or a render can tell pages apart.
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace PdfFixture {

// Writes a PDF of `pages` pages to `path`; returns false when it could not be written.
bool write(const QString& path, int pages, const QString& prefix = QStringLiteral("Page"),
           const QSizeF& pointSize = QSizeF(595, 842));

// Writes a PDF of `pages` pages that opens only with `password`.
bool writeWithPassword(const QString& path, int pages, const char* password);

// The text QtPdf reads on each page of the PDF at `path`, trimmed;
// {"<unreadable>"} when it cannot be opened.
QStringList pageTexts(const QString& path);

} // namespace PdfFixture
