/*
 * Reads entries of a zip archive through libzip's functions, which are reached through the LibZip
 * table. The constructor's handle is shared by all methods; when opening failed it stays null and
 * they answer with 0, an empty name or false.
 */
#include "pageview/ZipPictureArchive.h"

#include "modules/LibZip.h"
#include "platform/core/EventLoop.h"

#include <QFile>
#include <QIODevice>

#include <memory>

ZipPictureArchive::ZipPictureArchive(const QString& path)
{
    int error = 0;
    m_zip = LibZip::functions().zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
}

ZipPictureArchive::~ZipPictureArchive()
{
    // The archive is only read, so it is closed by discarding, which writes nothing back.
    if (m_zip)
        LibZip::functions().zip_discard(m_zip);
}

int ZipPictureArchive::entryCount() const
{
    if (!m_zip)
        return 0;
    const zip_int64_t count = LibZip::functions().zip_get_num_entries(m_zip, 0);
    return count < 0 ? 0 : int(count);
}

QString ZipPictureArchive::entryName(int index) const
{
    if (!m_zip)
        return {};
    const char* name = LibZip::functions().zip_get_name(m_zip, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
    // libzip owns the name, so the text is copied into a QString.
    return name ? QString::fromUtf8(name) : QString();
}

bool ZipPictureArchive::copyEntry(int index, QIODevice& target, qint64 chunkSize) const
{
    if (!m_zip || chunkSize <= 0)
        return false;
    // The deleter closes the entry on every way out of the loop below.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
        LibZip::functions().zip_fopen_index(m_zip, zip_uint64_t(index), 0), LibZip::functions().zip_fclose);
    if (!entry)
        return false;
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    for (;;) {
        // A read may bring fewer bytes than asked, so only `read` bytes are written: 10 bytes in
        // chunks of 4 go out as 4, 4 and 2, and the next read gives 0.
        const zip_int64_t read = LibZip::functions().zip_fread(entry.get(), chunk.data(), zip_uint64_t(chunkSize));
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        if (target.write(chunk.constData(), read) != read)
            return false;
        // Other handlers can run here, so this archive and `target` must outlive the whole copy.
        EventLoop::yield();
    }
}
