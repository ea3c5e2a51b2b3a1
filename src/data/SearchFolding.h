#pragma once
// The forms in which the searches compare texts, each made in one pass over
// the text: accents folded by the program's table and letter case dealt with
// at once, plain ASCII letters taken on a short path. The results are exactly
// those of folding the accents first and then converting the whole text.
#include <QString>
#include <QStringView>

namespace SearchFolding {

// Accents folded, then case folded: the form of the chapter-name and
// contents searches (what mStrMod_RemoveAccentFromLetters(text).toCaseFolded() gives).
QString caseFolded(QStringView text);
// The same, written onto the end of `to`: many texts folded into one block
// (whose room the caller reserves) take one allocation instead of one each.
void appendCaseFolded(QString& to, QStringView text);

// Accents folded, every "-" removed, then capitals: the form of the index
// search (what mStrMod_RemoveAccentFromLetters(text).remove('-').toUpper() gives).
QString comparable(QStringView text);
// The same, written into `to` in place of what it held: one buffer serves
// many texts folded one at a time.
void writeComparable(QString& to, QStringView text);

} // namespace SearchFolding
