#pragma once
// Data.txt as the data editor reads and writes it.
//
// Written: UTF-8, one line per row of the page table in row order, each line
// the book page, one TAB and the contents, ended by LF; the PDF page is not
// stored, it is the line's position. An empty table gives an empty file. The
// file is replaced atomically: a save that fails leaves the old file whole.
//
// Read as the reader reads it (DataTxtReader): the n-th line with a TAB
// becomes row n - 1.
#include <QByteArray>
#include <QString>

class EditorPageTable;

namespace EditorDataFile {

// The file's bytes for `table`, exactly as write() stores them.
QByteArray encode(const EditorPageTable& table);

// What reading the file met.
struct Reading {
    // Bytes that are not valid UTF-8, read as U+FFFD: a save would not write
    // them back.
    bool invalidUtf8 = false;
};

// Fills `table` from the file at `path`. Throws IOError, leaving `table` as
// it was, when the file cannot be read.
Reading read(const QString& path, EditorPageTable& table);

// Writes `table` to `path`, replacing the file in one step. Throws IOError
// when it cannot be written; the file at `path` is then as it was.
void write(const QString& path, const EditorPageTable& table);

} // namespace EditorDataFile
