#pragma once
// The program's own pictures are named after their format. A reader told the
// format uses Qt's own decoder or the one plugin for it; one left to find the
// format asks every image format plugin whether it reads the file, and Qt
// loads each plugin, with the libraries it links, to ask.
#include <QFileInfo>
#include <QImageReader>

inline void readInFormatOfSuffix(QImageReader& reader, const QString& path)
{
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}
