#pragma once
// The program's own module: the PDF folder the user chose, Roman page
// numerals, the lookup of a package's PDF and zip writing.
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

// The folder of the PDF last chosen in the relink dialog (empty for none);
// the next relink dialog opens there. Kept for the run only.
extern QString pCurrentDirectory;

// The PDF of the package folder `package`: its first item, in name order,
// whose name (a live alias's target's name) has the extension "pdf" in any
// case. When there is none, or it is a broken alias, the user is told and
// may choose the PDF; the package is then linked to the chosen file, which is
// returned. A cancel returns the broken alias, or an empty path. Throws
// IOError when the chosen file cannot be linked; the package is then as it was.
QString mThis_GetPdfFi(const QString& package);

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
