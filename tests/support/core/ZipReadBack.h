#pragma once
// Everything libzip reads back from a zip archive, for tests of what the
// program writes into archives.
#include <QList>
#include <QString>

namespace ZipReadBack {

struct Entry {
    QString name;
    QByteArray data;
    quint16 method = 0;
    qint64 modified = 0;
    quint8 system = 0;
    quint32 attributes = 0;
    // The entry's general purpose flags, from the archive's central
    // directory; for a deflated entry, bit 1 alone marks level 8 or 9.
    quint16 flags = 0;
};

struct Archive {
    bool opened = false;
    QString comment;
    QList<Entry> entries;   // in the archive's order
};

Archive read(const QString& path);

} // namespace ZipReadBack
