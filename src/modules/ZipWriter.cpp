/*
 * Builds a new zip archive through libzip's function table. Adding a file or link only registers a
 * source with libzip; the data is processed in close(), so added files must stay in place until
 * then. A non-null m_zip means the archive is still open, and the destructor discards it in that
 * state. m_entries decides whether close() lets libzip write the archive or writes an empty one by
 * hand.
 */
#include "modules/ZipWriter.h"

#include "modules/LibZip.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString libzipError(zip_t* archive)
{
    return QString::fromLocal8Bit(LibZip::functions().zip_strerror(archive));
}

// The windows stay responsive while the archive's data is written.
void yieldWhileWriting(zip_t*, double, void*)
{
    EventLoop::yield();
}

// Lowest byte first: 0x06054b50 in 4 bytes is appended as 50 4b 05 06. A size above 4 would shift
// past the width of the value.
void putLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

ZipWriter::ZipWriter(const QString& archive)
    : m_path(archive)
{
    int error = 0;
    // ZIP_EXCL makes an existing file an error instead of opening it for changes.
    m_zip = LibZip::functions().zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!m_zip) {
        // Without an archive handle there is only the error code, so the message comes from a
        // temporary error object; the text is copied before that object is released.
        zip_error_t reason;
        LibZip::functions().zip_error_init_with_code(&reason, error);
        const QString text = QString::fromLocal8Bit(LibZip::functions().zip_error_strerror(&reason));
        LibZip::functions().zip_error_fini(&reason);
        throw IOError(QStringLiteral("The archive \"%1\" cannot be written: %2").arg(archive, text));
    }
    LibZip::functions().zip_register_progress_callback_with_state(m_zip, 0.01, yieldWhileWriting, nullptr, nullptr);
}

ZipWriter::~ZipWriter()
{
    if (m_zip)
        LibZip::functions().zip_discard(m_zip);
}

void ZipWriter::addFile(const QString& entryName, const QString& file, const QDateTime& modified)
{
    // Start 0 and length -1 take the whole file.
    zip_source_t* source = LibZip::functions().zip_source_file(m_zip, QFile::encodeName(file).constData(), 0, -1);
    const zip_int64_t index = source ? LibZip::functions().zip_file_add(m_zip, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    // A successful add hands the source over to the archive; after a failed one it is still ours
    // to free.
    if (index < 0) {
        if (source)
            LibZip::functions().zip_source_free(source);
        throw IOError(QStringLiteral("\"%1\" cannot be added to the archive: %2").arg(file, libzipError(m_zip)));
    }
    ++m_entries;
    setEntryProperties(index, modified, 0, ZIP_OPSYS_DOS);
}

void ZipWriter::addLink(const QString& entryName, const QString& link, const QDateTime& modified)
{
    std::error_code error;
    // Reads the link's own text without following it, so a dangling link can be added too.
    const std::string target = std::filesystem::read_symlink(QFile::encodeName(link).toStdString(), error).native();
    if (error)
        throw IOError(QStringLiteral("\"%1\" cannot be added to the archive: %2")
                          .arg(link, QString::fromLocal8Bit(error.message())));
    // libzip frees the copy once the archive is written.
    void* data = std::malloc(target.size() + 1);
    std::memcpy(data, target.c_str(), target.size() + 1);
    // The last argument gives the buffer to the source. The length leaves out the terminating NUL,
    // which is not part of the link's path.
    zip_source_t* source = LibZip::functions().zip_source_buffer(m_zip, data, target.size(), 1);
    const zip_int64_t index = source ? LibZip::functions().zip_file_add(m_zip, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // Once a source exists it owns the buffer and frees it along with itself; only without one
        // is the buffer freed directly.
        if (source)
            LibZip::functions().zip_source_free(source);
        else
            std::free(data);
        throw IOError(QStringLiteral("\"%1\" cannot be added to the archive: %2").arg(link, libzipError(m_zip)));
    }
    ++m_entries;
    // The Unix mode sits in the upper 16 bits of the attributes: octal 120777 is 0xA1FF, which
    // gives 0xA1FF0000. The cast comes before the shift to keep it unsigned.
    setEntryProperties(index, modified, quint32(S_IFLNK | 0777) << 16, ZIP_OPSYS_UNIX);
}

void ZipWriter::setEntryProperties(qint64 index, const QDateTime& modified, quint32 attributes, quint8 system)
{
    if (LibZip::functions().zip_set_file_compression(m_zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9) != 0
        || LibZip::functions().zip_file_set_mtime(m_zip, zip_uint64_t(index), time_t(modified.toSecsSinceEpoch()), 0) != 0
        || LibZip::functions().zip_file_set_external_attributes(m_zip, zip_uint64_t(index), 0, system, attributes) != 0)
        throw IOError(QStringLiteral("The archive \"%1\" cannot be written: %2").arg(m_path, libzipError(m_zip)));
}

// Ends the writer's use: m_zip is null on every way out, so the destructor does not discard again,
// and nothing may be added afterwards.
void ZipWriter::close(const QString& comment)
{
    const QByteArray text = comment.toUtf8();
    if (m_entries == 0) {
        // libzip writes no file for an archive without entries; this one
        // must exist all the same, with its comment.
        LibZip::functions().zip_discard(m_zip);
        m_zip = nullptr;
        writeEmptyArchive(text);
        return;
    }
    // zip_close() runs only if the comment was accepted. On success it frees the handle; on
    // failure the handle remains and must be discarded.
    if (LibZip::functions().zip_set_archive_comment(m_zip, text.constData(), zip_uint16_t(text.size())) != 0 || LibZip::functions().zip_close(m_zip) != 0) {
        // The message belongs to the archive handle, so it is copied before the discard.
        const QString reason = libzipError(m_zip);
        LibZip::functions().zip_discard(m_zip);
        m_zip = nullptr;
        throw IOError(QStringLiteral("The archive \"%1\" cannot be written: %2").arg(m_path, reason));
    }
    m_zip = nullptr;
}

void ZipWriter::writeEmptyArchive(const QByteArray& comment)
{
    // An archive without entries is its end-of-central-directory record alone.
    QByteArray record;
    // The fixed part is 4 + 8 + 4 + 4 + 2 = 22 bytes; a comment of 14 bytes makes a file of 36.
    putLittleEndian(record, 0x06054b50, 4);
    for (int i = 0; i < 4; ++i)
        putLittleEndian(record, 0, 2);   // disk numbers and entry counts
    putLittleEndian(record, 0, 4);       // size of the central directory
    putLittleEndian(record, 0, 4);       // its offset
    putLittleEndian(record, quint32(comment.size()), 2);
    record += comment;

    const QByteArray path = QFile::encodeName(m_path);
    // Opened exclusively again, since a file may have appeared at the path after the constructor's
    // check.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        throw IOError(QStringLiteral("The archive \"%1\" cannot be written: %2")
                          .arg(m_path, QString::fromLocal8Bit(std::strerror(errno))));
    // A short write counts as a failure. The result is stored first so that the descriptor is
    // closed in either case.
    const bool written = ::write(fd, record.constData(), size_t(record.size())) == record.size();
    const bool closed = ::close(fd) == 0;
    // The exclusive open succeeded, so the file removed here is the one this call created.
    if (!written || !closed) {
        ::unlink(path.constData());
        throw IOError(QStringLiteral("The archive \"%1\" cannot be written.").arg(m_path));
    }
}
