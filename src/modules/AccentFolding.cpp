/*
 * Folds accented letters to plain ones by looking up each UTF-16 unit of a text in a hash built
 * from a constant table. The table is also open to other code through table(), so both read the
 * same pairs.
 */
#include "modules/AccentFolding.h"

#include "modules/StringModule.h"

#include <QHash>

namespace AccentFolding {

namespace {

// Each letter must be a single UTF-16 unit and appear once, since a later entry for the same
// letter would replace the earlier one in the hash. Replacements must stay plain ASCII, or the
// single pass below would no longer equal replacing letter by letter.
constexpr Pair kTable[] = {
    {u'\u00E0', "a"},  {u'\u00E1', "a"},  {u'\u00E2', "a"},  {u'\u00E4', "a"},
    {u'\u00EC', "i"},  {u'\u00ED', "i"},  {u'\u00EE', "i"},  {u'\u00EF', "i"},
    {u'\u00F9', "u"},  {u'\u00FA', "u"},  {u'\u00FB', "u"},  {u'\u00FC', "u"},
    {u'\u00E8', "e"},  {u'\u00E9', "e"},  {u'\u00EA', "e"},  {u'\u00EB', "e"},
    {u'\u00F2', "o"},  {u'\u00F3', "o"},  {u'\u00F4', "o"},  {u'\u00F6', "o"},
    {u'\u00FF', "y"},  {u'\u00E7', "c"},  {u'\u00F1', "n"},  {u'\u00DF', "ss"},
    {u'\u00E6', "ae"}, {u'\u0153', "oe"},
    {u'\u0101', "a"},  {u'\u012B', "i"},  {u'\u016B', "u"},  {u'\u0113', "e"},  {u'\u014D', "o"},
    {u'\u0103', "a"},  {u'\u012D', "i"},  {u'\u016D', "u"},  {u'\u0115', "e"},  {u'\u014F', "o"},
    {u'\u00E3', "a"},  {u'\u0129', "i"},  {u'\u0169', "u"},  {u'\u1EBD', "e"},  {u'\u00F5', "o"},
    {u'\u00C0', "A"},  {u'\u00C1', "A"},  {u'\u00C2', "A"},  {u'\u00C4', "A"},
    {u'\u00CC', "I"},  {u'\u00CD', "I"},  {u'\u00CE', "I"},  {u'\u00CF', "I"},
    {u'\u00D9', "U"},  {u'\u00DA', "U"},  {u'\u00DB', "U"},  {u'\u00DC', "U"},
    {u'\u00C8', "E"},  {u'\u00C9', "E"},  {u'\u00CA', "E"},  {u'\u00CB', "E"},
    {u'\u00D2', "O"},  {u'\u00D3', "O"},  {u'\u00D4', "O"},  {u'\u00D6', "O"},
    {u'\u0178', "Y"},  {u'\u00C7', "C"},  {u'\u00D1', "N"},
    {u'\u00C6', "AE"}, {u'\u0152', "OE"},
    {u'\u0100', "A"},  {u'\u012A', "I"},  {u'\u016A', "U"},  {u'\u0112', "E"},  {u'\u014C', "O"},
    {u'\u0102', "A"},  {u'\u012C', "I"},  {u'\u016C', "U"},  {u'\u0114', "E"},  {u'\u014E', "O"},
    {u'\u00C3', "A"},  {u'\u0128', "I"},  {u'\u0168', "U"},  {u'\u1EBC', "E"},  {u'\u00D5', "O"},
};

} // namespace

std::span<const Pair> table()
{
    // The span points at static data, so it stays valid for the whole run.
    return kTable;
}

} // namespace AccentFolding

namespace StringModule {

QString mStrMod_RemoveAccentFromLetters(const QString& text)
{
    // No replacement holds a letter of the table, so one pass over the text
    // gives what replacing the table's letters one after another would.
    static const QHash<char16_t, QString> replacements = [] {
        // Filled on the first call and kept for later ones.
        QHash<char16_t, QString> map;
        for (const auto& pair : AccentFolding::table())
            map.insert(pair.letter, QString::fromLatin1(pair.replacement));
        return map;
    }();
    QString folded;
    // A lower bound, as no replacement is shorter than its letter: "Straße" has 6 units and folds
    // to the 7 of "Strasse", so the string may still grow.
    folded.reserve(text.size());
    // Units are matched as stored, without normalizing: an e followed by a combining accent passes
    // through unchanged, as do surrogate halves.
    for (const QChar c : text) {
        const auto found = replacements.constFind(c.unicode());
        if (found == replacements.constEnd())
            folded += c;
        else
            folded += *found;
    }
    return folded;
}

} // namespace StringModule
