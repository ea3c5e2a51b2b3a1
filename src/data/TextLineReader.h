#pragma once
// Reads a UTF-8 text file one line at a time. Lines may end in LF, CR or
// CR LF, in any mix, and the last line may lack an end. A byte-order mark at
// the start is dropped; bytes that are not valid UTF-8 become U+FFFD, so a
// damaged file still reads as far as it goes, and the reader counts what it
// met so that the caller can tell the user. The file is read in blocks and
// never held whole, whatever its line ends; a line is searched for its end
// only once, however many blocks it spans, and the event loop is given turns
// while a very long line is gathered and while it is decoded.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>

class TextLineReader {
public:
    explicit TextLineReader(const QString& path);

    // False when the file could not be opened for reading or is no regular
    // file (a named pipe, a device, a folder).
    bool open();
    // The next line without its line end; false at the end of the file.
    bool readLine(QString& line);
    // The file's size in bytes, once open.
    qint64 size() const { return m_file.size(); }

    // Whether what was read so far is not text: it holds a NUL byte, which no
    // text file does, or more than half of its lines are not valid UTF-8.
    bool looksDamaged() const;
    // Whether any line read so far held bytes that are not valid UTF-8 (they
    // were read as U+FFFD, so writing the text back would not give them back).
    bool metInvalidUtf8() const { return m_invalidLines > 0; }

private:
    bool readBlock();
    // The room the buffer grows to when `kept` bytes and a block do not fit.
    qsizetype grownRoom(qsizetype kept) const;
    QString decodedLine(qsizetype end);

    QFile m_file;
    QByteArray m_buffer;    // bytes read and not yet handed out, from m_start on
    qsizetype m_start = 0;
    qsizetype m_scanned = 0; // bytes from m_start on known to hold no line end
    bool m_atEnd = false;   // the whole file is in m_buffer
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringConverter::Flag::Stateless};
    qint64 m_lines = 0;
    qint64 m_invalidLines = 0; // lines with bytes that are not valid UTF-8
    bool m_sawNul = false;
};
