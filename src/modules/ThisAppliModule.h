#pragma once
// The program's own module: the PDF folder the user chose, Roman page
// numerals and zip writing. (The lookup of a package's PDF, which links a
// package to a PDF, is in data/PackagePdfLookup.h.)
#include <QString>

class ZipWriter;

namespace ThisAppliModule {

// The folder chosen with "Manage pdf files by name..." (absolute path), empty
// for none. A path whose folder no longer exists counts as none.
extern QString pPDFfolder;

// `n` as an upper-case Roman numeral up to 999 (CMXCIX). Numbers below 1 give
// the empty text; numbers of more than three digits show a message and give
// the empty text.
QString mThis_RomanChiffer(qint64 n);
// The value of a Roman numeral, letters in either case; every character that
// is not part of a numeral group counts 1.
qint64 mThis_ArrabicChiffer(const QString& text);

// Writes a new zip archive at `archive` holding every visible file below
// `folder`, each named after the folder, the sub-folders on the way and the
// file ("Work/img/0001.png"), with the comment "global comment". Links are
// stored as links, not followed. Throws IOError when the archive cannot be
// written, `archive` already exists or one of the files cannot be read; no
// archive, partial or not, is left behind.
void ZipMake(const QString& folder, const QString& archive);
// Adds the visible items of `folder` below `prefix` + the folder's name + "/".
void ZipFolder(ZipWriter& zip, const QString& folder, const QString& prefix);
// Adds `file` as the entry `prefix` + its name. Throws IOError naming the
// file when it cannot be read or is no file or link (a pipe, a device).
void ZipFile(ZipWriter& zip, const QString& file, const QString& prefix);

} // namespace ThisAppliModule
