/*
 * Reads an archive through libzip into plain values, then parses the raw file again for the flags.
 * The two passes meet by position, so readFlags needs the list already filled in central directory
 * order. An archive that fails to open, or fails the consistency check, comes back with opened
 * false and no entries.
 */
#include "support/core/ZipReadBack.h"

#include <QFile>
#include <QtEndian>

#include <zip.h>

namespace ZipReadBack {

namespace {

// libzip does not give the flags: they are read from the central directory,
// whose place the end record names.
void readFlags(const QString& path, QList<Entry>& entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // Searched from the back, since the end record follows all entry data; its fixed part takes 22
    // bytes.
    const qsizetype end = bytes.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (end < 0 || end + 22 > bytes.size())
        return;
    const auto* base = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype record = qFromLittleEndian<quint32>(base + end + 16);
    for (Entry& entry : entries) {
        if (record + 46 > bytes.size())
            return;
        entry.flags = qFromLittleEndian<quint16>(base + record + 8);
        // Headers vary in length: 46 fixed bytes, then name, extra field and comment. A 5-byte
        // name with neither of the others puts the next header 51 bytes on.
        record += 46 + qFromLittleEndian<quint16>(base + record + 28) + qFromLittleEndian<quint16>(base + record + 30)
                  + qFromLittleEndian<quint16>(base + record + 32);
    }
}

} // namespace

Archive read(const QString& path)
{
    Archive archive;
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip)
        return archive;
    archive.opened = true;
    archive.comment = QString::fromUtf8(zip_get_archive_comment(zip, nullptr, 0));
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, zip_uint64_t(i), 0, &stat);
        Entry entry{QString::fromUtf8(stat.name), {}, stat.comp_method, qint64(stat.mtime)};
        zip_file_get_external_attributes(zip, zip_uint64_t(i), 0, &entry.system, &entry.attributes);
        entry.data.resize(qsizetype(stat.size));
        zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (file) {
            zip_fread(file, entry.data.data(), stat.size);
            zip_fclose(file);
        }
        archive.entries << entry;
    }
    zip_close(zip);
    readFlags(path, archive.entries);
    return archive;
}

} // namespace ZipReadBack
