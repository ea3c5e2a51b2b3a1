#pragma once
// A zip archive opened for reading its entries, over libzip. The canvas keeps
// one open while it shows pages of that archive.
#include <QString>

class QIODevice;
struct zip;

class ZipPictureArchive {
public:
    // Opens `path` read-only; isOpen() tells whether that worked.
    explicit ZipPictureArchive(const QString& path);
    ~ZipPictureArchive();
    ZipPictureArchive(const ZipPictureArchive&) = delete;
    ZipPictureArchive& operator=(const ZipPictureArchive&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    int entryCount() const;
    // The entry's path inside the archive as UTF-8 text (names stored in the
    // old DOS code page are converted by libzip); empty when unreadable.
    QString entryName(int index) const;
    // Copies the data of entry `index` into `target` in chunks of at most
    // `chunkSize` bytes, giving the event loop a turn after each chunk.
    // False when the entry cannot be read or the target not written.
    bool copyEntry(int index, QIODevice& target, qint64 chunkSize) const;

private:
    struct zip* m_zip = nullptr;
};
