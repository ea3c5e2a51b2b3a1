/*
 * Checks how a section number becomes a tag in front of the contents, which number follows a typed
 * one, and which tag an undo takes out.
 */
#include "editor/SectionNumbers.h"

#include "modules/StringModule.h"

#include <gtest/gtest.h>

namespace {

class SectionNumbersTest : public ::testing::Test {
protected:
    void SetUp() override { StringModule::mStrMod_OpenThisModule(); }
};

} // namespace

TEST_F(SectionNumbersTest, TagGoesInFrontOfEverythingWithTheNumberAsTyped)
{
    EXPECT_EQ(SectionNumbers::tagged("12", "<<Titre>></Index/_/x/>texte"),
              "</§/_/12/><<Titre>></Index/_/x/>texte");
    EXPECT_EQ(SectionNumbers::tagged("iv", ""), "</§/_/iv/>");
    // The space is kept, and the undo test below shows that a tag with " 3" in it stays.
    EXPECT_EQ(SectionNumbers::tagged(" 3", "a"), "</§/_/ 3/>a");
}

TEST_F(SectionNumbersTest, NextAddsOneToTheNumberTheTextBeginsWith)
{
    // Only the leading number counts: "9a" gives 9 + 1 = 10 and 2.5 keeps its fraction, while "iv"
    // and "" have none, count as 0 and give 1.
    const struct {
        const char* typed;
        const char* next;
    } cases[] = {
        {"12", "13"}, {"2.5", "3.5"}, {"iv", "1"}, {"", "1"}, {"-1", "0"}, {" 7", "8"}, {"9a", "10"}, {"999", "1000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionNumbers::next(c.typed), QString::fromUtf8(c.next)) << c.typed;
}

TEST_F(SectionNumbersTest, UndoRemovesOnlyTheFirstDigitsOnlyTag)
{
    // With 2.5 before 7, the 7 goes: tags that are not digits alone are passed over.
    const struct {
        const char* contents;
        const char* after;
    } cases[] = {
        {"</§/_/12/>texte", "texte"},
        // Wherever it stands; a second one stays.
        {"a</§/_/3/>b</§/_/4/>", "ab</§/_/4/>"},
        // Not digits alone: left as it was.
        {"</§/_/2.5/>texte", "</§/_/2.5/>texte"},
        {"</§/_/iv/>texte", "</§/_/iv/>texte"},
        {"</§/_/ 3/>texte", "</§/_/ 3/>texte"},
        {"</§/_/2.5/></§/_/7/>", "</§/_/2.5/>"},
        {"", ""},
        {"sans tag", "sans tag"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionNumbers::withoutFirstTag(QString::fromUtf8(c.contents)), QString::fromUtf8(c.after))
            << c.contents;
}
