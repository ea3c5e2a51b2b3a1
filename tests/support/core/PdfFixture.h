#pragma once
// PDFs made by the test itself: page i (0-based) shows the text
// "<prefix> <i+1>" in large letters, so a find or a render can tell pages apart.
#include <QSizeF>
#include <QString>

namespace PdfFixture {

// Writes a PDF of `pages` pages to `path`; returns false when it could not be written.
bool write(const QString& path, int pages, const QString& prefix = QStringLiteral("Page"),
           const QSizeF& pointSize = QSizeF(595, 842));

} // namespace PdfFixture
