#pragma once
// Reads a UTF-8 text file one line at a time. Lines may end in LF, CR or
// CR LF, in any mix, and the last line may lack an end. A byte-order mark at
// the start is dropped; bytes that are not valid UTF-8 become U+FFFD, so a
// damaged file still reads as far as it goes. The file is read in blocks and
// never held whole, whatever its line ends.
#include <QByteArray>
#include <QFile>
#include <QString>

class TextLineReader {
public:
    explicit TextLineReader(const QString& path);

    // False when the file could not be opened for reading.
    bool open();
    // The next line without its line end; false at the end of the file.
    bool readLine(QString& line);

private:
    bool readBlock();

    QFile m_file;
    QByteArray m_buffer;    // bytes read and not yet handed out, from m_start on
    qsizetype m_start = 0;
    bool m_atEnd = false;   // the whole file is in m_buffer
};
