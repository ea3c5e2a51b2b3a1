/*
 * Fixes the behaviour of the regular expression helpers of StringModule, and of two small text
 * helpers at the end. Find returns group 1 while FoundStr, called afterwards, returns the whole
 * match, so the module keeps state between those calls. The fixture opens the module before each
 * test that uses it. A pattern that does not compile raises a message from Find, Search and
 * GetAll, whereas the two replace helpers hand the text back silently.
 */
#include "modules/StringModule.h"

#include "platform/core/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace StringModule;

namespace {

// A group that is never closed, so the pattern cannot compile.
const QString kBadPattern = QStringLiteral("(");
const QString kCompileMessage = QStringLiteral("failed to compile: Bad regular expression");

class RegexHelpers : public ::testing::Test {
protected:
    // The member dialogs is constructed before SetUp runs, so a message raised while the module
    // opens would be recorded too.
    void SetUp() override { mStrMod_OpenThisModule(); }
    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(RegexHelpers, FindGivesGroupOneAndLeavesTheWholeMatch)
{
    // The lazy ".+?" stops at the first "/_/", so the "x/>" behind it is not taken. The group
    // spans the whole pattern here, which makes both results equal.
    EXPECT_EQ(mStrMod_GrepMBS_Find(0, QStringLiteral("a </Index/_/x/> b"), QStringLiteral("(</.+?/_/)")),
              QStringLiteral("</Index/_/"));
    EXPECT_EQ(mStrMod_GrepMBS_FoundStr(), QStringLiteral("</Index/_/"));

    // Without a group the whole match is still there to read.
    EXPECT_EQ(mStrMod_GrepMBS_Find(0, QStringLiteral("x<<Head>>y"), QStringLiteral("<<.+?>>")), QString());
    // Find came back empty although the pattern matched, since there is no group 1 to return; the
    // stored match tells this apart from finding nothing.
    EXPECT_EQ(mStrMod_GrepMBS_FoundStr(), QStringLiteral("<<Head>>"));
}

TEST_F(RegexHelpers, FindGivesNothingWithoutAMatch)
{
    // The first, second, third and last rows do not match at all. In the fourth the pattern
    // matches "a>>", but the optional group is unset, and that must give an empty text too.
    const struct {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"", "<<(.+?)>>"},
        {"no heading here", "<<(.+?)>>"},
        {"<<split\nheading>>", "<<(.+?)>>"},   // "." does not cross a line end
        {"<<a>>", "<<(b)?a>>"},                 // group 1 took no part
        {"ABC", "(abc)"},                       // case matters
    };
    for (const auto& c : cases)
        EXPECT_EQ(mStrMod_GrepMBS_Find(0, QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), QString())
            << c.text << " / " << c.pattern;
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RegexHelpers, FindStartsAtTheGivenCharacter)
{
    // Character 3 is the first ">" after A, so the opening of the first heading lies before the
    // start and B is the first match.
    EXPECT_EQ(mStrMod_GrepMBS_Find(3, QStringLiteral("<<A>><<B>>"), QStringLiteral("<<(.+?)>>")),
              QStringLiteral("B"));
}

TEST_F(RegexHelpers, SearchCountsCharactersNotBytes)
{
    // The three characters before "<<" take nine bytes in UTF-8, so a byte offset would give 9.
    EXPECT_EQ(mStrMod_GrepMBS_Search(0, QStringLiteral("日本語<<見出し>>"), QStringLiteral("<<")), 3);
    EXPECT_EQ(mStrMod_GrepMBS_FoundStr(), QStringLiteral("<<"));
    EXPECT_EQ(mStrMod_GrepMBS_Search(0, QStringLiteral("abc"), QStringLiteral("z")), -1);
}

TEST_F(RegexHelpers, BrokenPatternComplainsOnlyWhereFindOrSearchIsAsked)
{
    // The text holds a parenthesis, so a replace helper that took the broken pattern as plain text
    // would change it and fail.
    const QString text = QStringLiteral("some (text)");
    EXPECT_EQ(mStrMod_GrepMBS_ReplaceAll(text, kBadPattern, QStringLiteral("x")), text);
    EXPECT_EQ(mStrMod_GrepMBS_Replace(text, kBadPattern, QStringLiteral("x")), text);
    EXPECT_EQ(mStrMod_GrepMBS_ReplaceAll(QString(), kBadPattern, QString()), QString());
    EXPECT_EQ(mStrMod_GrepMBS_Replace(QString(), kBadPattern, QString()), QString());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    EXPECT_EQ(mStrMod_GrepMBS_Find(0, text, kBadPattern), QString());
    // A pattern that does not compile gives 0, unlike the -1 of a search without a match.
    EXPECT_EQ(mStrMod_GrepMBS_Search(0, text, kBadPattern), 0);
    QStringList list{QStringLiteral("kept")};
    // The list must keep its earlier entry: a failed call neither clears it nor appends to it.
    mStrMod_GrepMBS_GetAll(text, kBadPattern, list);
    EXPECT_EQ(list, QStringList{QStringLiteral("kept")});
    // One message from each of the three calls above, and none from the replacements before them.
    EXPECT_EQ(dialogs.messages, QStringList(3, kCompileMessage));
}

TEST_F(RegexHelpers, ReplaceChangesOnlyTheFirstMatch)
{
    // The third row swaps the groups of "a1" into "1a" and leaves "b2". The last shows that CR and
    // CRLF become LF in the whole text, not only near the match.
    const struct {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"x</§/_/12/>y</§/_/13/>", "</§/_/\\d+/>", "", "xy</§/_/13/>"},
        {"plain text", "</§/_/\\d+/>", "", "plain text"},
        {"a1 b2", "([a-z])(\\d)", "\\2\\1", "1a b2"},   // group references
        {"one\r\ntwo\rthree", "two", "2", "one\n2\nthree"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mStrMod_GrepMBS_Replace(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern),
                                          QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected))
            << c.text;
}

TEST_F(RegexHelpers, ReplaceAllChangesEveryMatch)
{
    // In the row with "\9" the text already holds one, and the replacement adds another as plain
    // characters. For "ab", the pattern "x*" matches nothing at positions 0, 1 and 2, which puts a
    // dash at each and gives "-a-b-".
    const struct {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"<<A>>x<<B>>y", "<<.+?>>", "", "xy"},
        {"a\na", "^a", "b", "b\nb"},            // "^" at every line
        {"a\r\na\ra", "^a$", "b", "b\nb\nb"},    // CR and CRLF read as LF and given back as LF
        {"<<A\nB>>", "<<.+?>>", "", "<<A\nB>>"},
        {"x</N/_/a/>y</N/_/b/>", "</(.+?)/_/(.+?)/>", "[\\2 in \\1]", "x[a in N]y[b in N]"},
        {"cost \\9", "cost", "price \\9", "price \\9 \\9"}, // no group 9: taken as it stands
        {"ab", "x*", "-", "-a-b-"},                          // empty matches between letters
    };
    for (const auto& c : cases)
        EXPECT_EQ(mStrMod_GrepMBS_ReplaceAll(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern),
                                             QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected))
            << c.text << " / " << c.pattern;
}

TEST_F(RegexHelpers, GetAllAppendsEveryMatchInTextOrder)
{
    QStringList headings{QStringLiteral("before")};
    // Only group 1 is collected, so the brackets are dropped, and new entries go behind those
    // already in the list.
    mStrMod_GrepMBS_GetAll(QStringLiteral("<<A>> text <<B>>"), QStringLiteral("<<(.+?)>>"), headings);
    EXPECT_EQ(headings, (QStringList{QStringLiteral("before"), QStringLiteral("A"), QStringLiteral("B")}));

    QStringList items;
    // The lazy group ends at the first "/>"; a greedy one would join both items into a single
    // entry.
    mStrMod_GrepMBS_GetAll(QStringLiteral("</N/_/a/></N/_/b/>"), QStringLiteral("</(.+?)/>"), items);
    EXPECT_EQ(items, (QStringList{QStringLiteral("N/_/a"), QStringLiteral("N/_/b")}));

    QStringList none;
    mStrMod_GrepMBS_GetAll(QStringLiteral("no headings"), QStringLiteral("<<(.+?)>>"), none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(RegexHelpers, GetAllTakesTheMatchesAsTheyStandInTheText)
{
    // Cutting "</N/_/x/>" out of the text would join "<" and "/y/>" into a
    // match that the text does not hold.
    QStringList items;
    mStrMod_GrepMBS_GetAll(QStringLiteral("<</N/_/x/>/y/>"), QStringLiteral("</(.+?)/>"), items);
    EXPECT_EQ(items, QStringList{QStringLiteral("N/_/x")});

    // Many matches on one line are found in one pass over it.
    QStringList headings;
    mStrMod_GrepMBS_GetAll(QStringLiteral("<<h>>").repeated(40000), QStringLiteral("<<(.+?)>>"), headings);
    EXPECT_EQ(headings.size(), 40000);
    EXPECT_EQ(headings.last(), QStringLiteral("h"));
}

TEST_F(RegexHelpers, GetAllEndsOnAMatchOfNoCharacters)
{
    // Group 1 inside a look-ahead captures while the match itself is empty.
    QStringList list;
    // The match at 0 captures "a" but has no length, so a search resumed at its end would find it
    // again without ever finishing. The single entry shows that collecting stops there.
    mStrMod_GrepMBS_GetAll(QStringLiteral("ab"), QStringLiteral("(?=(a))"), list);
    EXPECT_EQ(list, QStringList{QStringLiteral("a")});
}

TEST(StringHelpers, RepeatsAPiece)
{
    EXPECT_EQ(mStrMod_NtimesLetter(QStringLiteral("C"), 9), QStringLiteral("CCCCCCCCC"));
    EXPECT_EQ(mStrMod_NtimesLetter(QStringLiteral("ab"), 2), QStringLiteral("abab"));
    // Zero and negative counts give an empty text and not an error.
    EXPECT_EQ(mStrMod_NtimesLetter(QStringLiteral("C"), 0), QString());
    EXPECT_EQ(mStrMod_NtimesLetter(QStringLiteral("C"), -3), QString());
}

TEST(StringHelpers, ZeroPatternIsAsWideAsTheNumber)
{
    // One zero for each character of the written number: 250 gives three, 0 still gives one, and
    // -5 gives two because the minus sign counts.
    const struct {
        qint64 n;
        const char* zeros;
    } cases[] = {{7, "0"}, {250, "000"}, {1000, "0000"}, {0, "0"}, {-5, "00"}};
    for (const auto& c : cases)
        EXPECT_EQ(mStrMod_GetFormatOfNumber(c.n), QString::fromLatin1(c.zeros)) << c.n;
}
