#pragma once
// Fixtures of the canvas tests: zip archives written with libzip, plain
// coloured pictures, and PDFs whose pages carry their number as a row of
// black squares, so that a rendered page can be told from any other.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

namespace CanvasFixtures {

// A PNG of `size` filled with `colour`.
QByteArray png(const QColor& colour, const QSize& size = QSize(20, 30));
// Writes a zip at `path` with the entries in the order given; an entry whose
// name ends in "/" is a folder. False when it could not be written.
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries);
// Writes a PDF of `pages` A4 pages; page n carries n in binary as squares.
bool writeNumberedPdf(const QString& path, int pages);
// The page number carried by a rendered page of such a PDF; 0 when none.
int pageNumberIn(const QImage& page);

} // namespace CanvasFixtures
