/*
 * Pins the accent table entry by entry, in its order, and then checks the folding function on
 * whole texts. The first test compares letter and replacement at each index and also folds that
 * letter on its own. The second folds words and sentences, among them letters that have to come
 * back unchanged.
 */
#include "modules/AccentFolding.h"
#include "modules/StringModule.h"

#include <gtest/gtest.h>

using StringModule::mStrMod_RemoveAccentFromLetters;

TEST(AccentFolding, TableIsTheProgramsOwn)
{
    // Small letters first, then capitals, each with the letters it becomes.
    const QString small = QStringLiteral("àáâäìíîïùúûüèéêëòóôöÿçñßæœāīūēōăĭŭĕŏãĩũẽõ");
    const QString capitals = QStringLiteral("ÀÁÂÄÌÍÎÏÙÚÛÜÈÉÊËÒÓÔÖŸÇÑÆŒĀĪŪĒŌĂĬŬĔŎÃĨŨẼÕ");
    // Split at single blanks, so the blank that ends the first literal matters: without it the
    // last "o" and the first "A" would join and shift the capitals by one.
    const QStringList folded = QStringLiteral(
        "a a a a i i i i u u u u e e e e o o o o y c n ss ae oe a i u e o a i u e o a i u e o "
        "A A A A I I I I U U U U E E E E O O O O Y C N AE OE A I U E O A I U E O A I U E O")
                                   .split(u' ');
    const auto table = AccentFolding::table();
    // 41 small letters and 40 capitals, since ß has no capital here. Stopping on a wrong size
    // keeps at(i) below inside both lists; index 23, for instance, pairs ß with "ss".
    ASSERT_EQ(table.size(), 81u);
    const QString letters = small + capitals;
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(QChar(table[i].letter), letters.at(i)) << "step " << i + 1;
        EXPECT_EQ(QString::fromLatin1(table[i].replacement), folded.at(i)) << "step " << i + 1;
        EXPECT_EQ(mStrMod_RemoveAccentFromLetters(letters.at(i)), folded.at(i)) << "step " << i + 1;
    }
}

TEST(AccentFolding, FoldsTexts)
{
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Über die Œuvre à Paris", "Uber die OEuvre a Paris"},
        {"rosā", "rosa"},
        {"Ĭtalĭa", "Italia"},
        {"straße", "strasse"},
        {"å ø ý ć ł ş", "å ø ý ć ł ş"},          // outside the table
        {"e\u0301 a\u0300", "e\u0301 a\u0300"},  // decomposed: base and mark stay
        {"", ""},
        {"plain ASCII 123", "plain ASCII 123"},
        {"日本語のé", "日本語のe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mStrMod_RemoveAccentFromLetters(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded))
            << c.text;
}
