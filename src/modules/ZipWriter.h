#pragma once
// A new zip archive being written: entries are deflated at level 9, dated by
// their file's modification time, carry no attributes of their own, and the
// data is read from the files in pieces when the archive is closed.
#include <QDateTime>
#include <QString>

struct zip;

class ZipWriter {
public:
    // Starts a new archive at `archive`. Throws IOError when the archive
    // cannot be started or a file is already there (nothing is replaced).
    explicit ZipWriter(const QString& archive);
    // An archive that was not closed is abandoned and nothing is written.
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds the file at `file` as the entry `entryName`; throws IOError on failure.
    void addFile(const QString& entryName, const QString& file, const QDateTime& modified);
    // Adds a symbolic link as what it is: an entry holding the path it points to,
    // marked as a link so that an unpacker makes the link again.
    void addLink(const QString& entryName, const QString& link, const QDateTime& modified);
    // Writes the archive with its comment, reading every entry's file now.
    // Throws IOError when the archive cannot be written; no partial archive is left.
    void close(const QString& comment);

private:
    void setEntryProperties(qint64 index, const QDateTime& modified, quint32 attributes, quint8 system);
    void writeEmptyArchive(const QByteArray& comment);

    QString m_path;
    zip* m_zip = nullptr;
    qint64 m_entries = 0;
};
