#pragma once
// The string module: text helpers around the one shared regular expression,
// accent folding, repeated texts and zero patterns for number formats.
#include "modules/SharedRegex.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace StringModule {

// The regular-expression object every helper below shares; absent until
// mStrMod_OpenThisModule has run.
extern std::unique_ptr<SharedRegex> Grep;

// Creates the shared regular-expression object. Runs once at start-up.
void mStrMod_OpenThisModule();

// Capture group 1 of the first match of `pattern` in `text` at or after
// character `start`; empty when nothing matches or the group is empty. A
// pattern that does not compile shows "failed to compile: Bad regular expression".
QString mStrMod_GrepMBS_Find(qint64 start, const QString& text, const QString& pattern);
// The whole text of the match the last find or search left behind.
QString mStrMod_GrepMBS_FoundStr();
// Character position of the first match at or after `start`; -1 when nothing
// matches, 0 (after the message) when the pattern does not compile.
qint64 mStrMod_GrepMBS_Search(qint64 start, const QString& text, const QString& pattern);
// `text` with LF line ends and its first match replaced; unchanged when the
// pattern does not compile. "\1" to "\99" in `replacement` stand for groups.
QString mStrMod_GrepMBS_Replace(const QString& text, const QString& pattern, const QString& replacement);
// `text` with LF line ends and every match replaced; `text` as given when the
// pattern does not compile.
QString mStrMod_GrepMBS_ReplaceAll(const QString& text, const QString& pattern,
                                   const QString& replacement);
// Appends capture group 1 of every match, in text order, to `list`.
void mStrMod_GrepMBS_GetAll(const QString& text, const QString& pattern, QStringList& list);

// `piece` repeated `n` times; empty for n below 1.
QString mStrMod_NtimesLetter(const QString& piece, qint64 n);
// As many "0" as the decimal writing of `n` has characters (the sign included).
QString mStrMod_GetFormatOfNumber(qint64 n);

// `text` with the accented Latin letters of the program's folding table
// replaced by plain letters (ß by "ss", æ by "ae", œ by "oe"), case kept.
QString mStrMod_RemoveAccentFromLetters(const QString& text);

} // namespace StringModule
