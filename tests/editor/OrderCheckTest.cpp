#include "editor/OrderCheck.h"

#include <gtest/gtest.h>

using namespace OrderCheck;

TEST(OrderCheck, ComparisonRowIsOneOrTwoAboveASingleSelection)
{
    EXPECT_EQ(comparisonRow(1, 4, 1), 3);
    EXPECT_EQ(comparisonRow(1, 5, 2), 3);
    EXPECT_EQ(comparisonRow(1, 0, 1), -1);
    EXPECT_EQ(comparisonRow(1, 1, 2), -1);
    EXPECT_EQ(comparisonRow(1, 2, 2), 0);
    EXPECT_EQ(comparisonRow(0, 4, 1), -1);
    EXPECT_EQ(comparisonRow(0, -1, 1), -1);
}

TEST(OrderCheck, ComparesBareEntriesStrictly)
{
    const struct {
        Kind kind;
        const char* previous;
        const char* current;
        bool inOrder;
    } cases[] = {
        {None, "b", "a", true},
        // Nothing to compare with, or nothing to compare.
        {Alphabet, "", "a", true},
        {Alphabet, "b", "", true},
        {Number, "", "1", true},
        // Number against alphabet.
        {Number, "9", "10", true},
        {Alphabet, "9", "10", false},
        {Number, "10", "10", false},
        {Number, "2.5", "3", true},
        {Number, "abc", "1", true},     // text reads as 0
        // Letter case and accents count as equal, and equal is out of order.
        {Alphabet, "Église", "eglise", false},
        {Alphabet, "abc", "ABC", false},
        {Alphabet, "Ecole", "éléphant", true},
        {Alphabet, "straße", "strasse", false},
        {Alphabet, "œuvre", "oeuvre", false},
        // Tags are removed first.
        {Alphabet, "</Index/_/x/>mot", "mot</§/_/3/>", false},
        {Alphabet, "</Index/_/x/>", "</§/_/3/>", false},   // both tags alone
        {Alphabet, "</Index/_/x/>", "a", true},
        {Alphabet, "b", "</§/_/3/>", false},               // tags alone after text
        {Number, "</§/_/12/>5", "</§/_/13/>6", true},
        {Number, "</Index/_/x/>", "1", true},              // previous only tags
        {Number, "3", "</§/_/4/>", false},                 // tags alone after a positive number
    };
    for (const auto& c : cases) {
        Entries entries;
        entries.previous = QString::fromUtf8(c.previous);
        entries.current = QString::fromUtf8(c.current);
        EXPECT_EQ(isInOrder(c.kind, entries), c.inOrder) << c.kind << " " << c.previous << " / " << c.current;
    }
}

TEST(OrderCheck, PrefixAndSuffixAreMatchedAsPlainTextWithoutCase)
{
    const struct {
        const char* prefix;
        const char* suffix;
        const char* previous;
        const char* current;
        bool inOrder;
    } cases[] = {
        // The default pattern with brackets: a character class if unescaped.
        {"<//_/[", "]/>", "<//_/[beta]/>", "alpha", false},
        {"<//_/[", "]/>", "<//_/[alpha]/>", "beta", true},
        // The current entry is usually bare; when it carries them they go too.
        {"<//_/[", "]/>", "<//_/[alpha]/>", "<//_/[beta]/>", true},
        // Anything outside the pair (a section tag) is dropped.
        {"<<", ">>", "</§/_/3/><<Zeta>> suite", "alpha", false},
        // Letter case of the stored pair does not matter.
        {"</Index/_/", "/>", "</INDEX/_/beta/>", "alpha", false},
        // A previous entry confirmed without the pair: the check does not apply.
        {"<<", ">>", "zeta", "alpha", true},
        // Regular-expression characters in a prefix are text.
        {"(.*", ")", "(.*zeta)", "alpha", false},
        // Only a prefix: the text after it.
        {"<<", "", "<<zeta", "alpha", false},
        {"<<", "", "zeta", "alpha", true},
        // Only a suffix: the text before it.
        {"", ">>", "zeta>>", "alpha", false},
    };
    for (const auto& c : cases) {
        Entries entries;
        entries.withNext = true;
        entries.prefix = QString::fromUtf8(c.prefix);
        entries.suffix = QString::fromUtf8(c.suffix);
        entries.previous = QString::fromUtf8(c.previous);
        entries.current = QString::fromUtf8(c.current);
        EXPECT_EQ(isInOrder(Alphabet, entries), c.inOrder) << c.prefix << " " << c.previous << " / " << c.current;
    }
}

TEST(OrderCheck, PrefixAndSuffixAreIgnoredWhileWithNextIsOff)
{
    Entries entries;
    entries.prefix = "<<";
    entries.suffix = ">>";
    entries.previous = "zeta";   // without the pair, yet compared
    entries.current = "alpha";
    EXPECT_FALSE(isInOrder(Alphabet, entries));
}
