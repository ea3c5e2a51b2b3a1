#pragma once
// Reads the page table Data.txt the one way the reader and the data editor
// both read it: lines (ended by LF, CR or CR LF) are split at their TABs into
// the book-page label and the contents; fields after the second are ignored;
// a line without a TAB is skipped and takes no page. The n-th kept line,
// counted from 0, is page index n.
#include "data/TextLineReader.h"

#include <QString>

class DataTxtReader {
public:
    explicit DataTxtReader(const QString& path);

    // False when the file could not be opened or is no regular file.
    bool open();
    // The next kept line's label and contents; false at the end of the file.
    bool readLine(QString& label, QString& contents);
    // The file's size in bytes, once open.
    qint64 size() const { return m_lines.size(); }

    // What the lines read so far held; see TextLineReader.
    bool looksDamaged() const { return m_lines.looksDamaged(); }
    bool metInvalidUtf8() const { return m_lines.metInvalidUtf8(); }

private:
    TextLineReader m_lines;
};
