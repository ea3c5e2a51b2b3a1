#pragma once
// The program's own module: the PDF folder the user chose, Roman page
// numerals, the lookup of a package's PDF and zip writing.
#include <QString>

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

} // namespace ThisAppliModule
