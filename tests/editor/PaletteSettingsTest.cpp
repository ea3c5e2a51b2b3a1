/*
 * Checks how the palette's remembered settings pass between lines of text and a PaletteSettings
 * value. The order of the lines is the format: left, top, font row, size row, size, spell check,
 * so fromLines and toText have to change together. Reading gives a whole value or nothing, and the
 * font row is bounded later, when the length of the font list is known.
 */
#include "editor/PaletteSettings.h"

#include <gtest/gtest.h>

TEST(PaletteSettings, SixLinesGiveEverySetting)
{
    const auto settings = PaletteSettings::fromLines({"120", "-40", "3", "-1", "15", "1", "ignored"});
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->left, 120);
    EXPECT_EQ(settings->top, -40);
    EXPECT_EQ(settings->fontRow, 3);
    EXPECT_EQ(settings->sizeRow, -1);
    EXPECT_EQ(settings->size, 15);
    EXPECT_TRUE(settings->spellCheck);
}

TEST(PaletteSettings, WrittenTextReadsBackTheSame)
{
    PaletteSettings settings;
    settings.left = 7;
    settings.top = 900;
    settings.fontRow = 12;
    settings.sizeRow = 4;
    settings.size = 14;
    settings.spellCheck = true;
    EXPECT_EQ(settings.toText(), "7\n900\n12\n4\n14\n1\n");
    // The text ends with a newline, so split gives a seventh, empty part, which fromLines ignores.
    const auto back = PaletteSettings::fromLines(settings.toText().split(u'\n'));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toText(), settings.toText());
}

TEST(PaletteSettings, ShortOrDamagedFilesGiveNothing)
{
    const QStringList cases[] = {
        {},
        {"10", "20", "3", "4", "18"},               // five lines
        {"10", "20", "x", "4", "18", "0"},          // a line that is no number
        {"10", "20", "3", "4", "0", "0"},           // no text size
        {"\xff\xfe", "", "", "", "", ""},
    };
    for (const QStringList& lines : cases)
        EXPECT_FALSE(PaletteSettings::fromLines(lines)) << lines.join(u'|').toStdString();
}

TEST(PaletteSettings, SpellCheckOnlyForOneAndFontRowBoundedByTheFontList)
{
    EXPECT_FALSE(PaletteSettings::fromLines({"0", "0", "0", "0", "18", "2"})->spellCheck);
    // Fractions are accepted and cut off, not rounded: 18.7 gives 18.
    EXPECT_EQ(PaletteSettings::fromLines({"0", "0", "2.9", "0", "18.7", "0"})->size, 18);

    PaletteSettings settings;
    settings.fontRow = 40;
    // Ten fonts have rows 0 to 9, so a stored row 40 becomes 9.
    EXPECT_EQ(settings.boundedFontRow(10), 9);
    settings.fontRow = 3;
    EXPECT_EQ(settings.boundedFontRow(10), 3);
}
