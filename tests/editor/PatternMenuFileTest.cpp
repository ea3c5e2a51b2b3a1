/*
 * Checks the file of prefix and suffix patterns kept in a folder, and the two ways to get a pair
 * from text. ensureExists has to run before patterns, because reading a missing file throws; it
 * leaves an existing file alone. A line of the file is cut at its ellipses by split, while
 * patternOfContents works from text that already carries the marks and may find none.
 */
#include "editor/PatternMenuFile.h"

#include "modules/StringModule.h"
#include "platform/core/Errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PatternMenuFile;

namespace {

class PatternMenuFileTest : public ::testing::Test {
protected:
    // The module has to be opened before the functions under test use it; no program start-up does
    // it here.
    void SetUp() override { StringModule::mStrMod_OpenThisModule(); }

    QByteArray fileBytes() const
    {
        QFile file(path(folder.path()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void writeFile(const QByteArray& bytes) const
    {
        QFile file(path(folder.path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(PatternMenuFileTest, MissingFileIsCreatedWithTheSevenDefaults)
{
    ensureExists(folder.path());
    EXPECT_EQ(fileBytes(), QByteArray("<<...>>\n<//_/.../>\n</Index/_/.../>\n</Index des noms propres/_/.../>\n"
                                      "</Glossaire/_/.../>\n</Bibliographie/_/.../>\n<//_/[...]/>\n"));
    // The file is read back through patterns, so the defaults written and the defaults in the code
    // cannot drift apart.
    EXPECT_EQ(patterns(folder.path()), defaultPatterns());
}

TEST_F(PatternMenuFileTest, ExistingFileIsKeptAndReadLineByLineWithoutEmptyLines)
{
    // Mixes the three line endings. The line of two spaces is not empty and stays a pattern, and
    // the last line counts without a newline.
    writeFile("a...b\r\n\r\n  \rc...d\n\nlast...x");
    ensureExists(folder.path());
    EXPECT_EQ(fileBytes(), QByteArray("a...b\r\n\r\n  \rc...d\n\nlast...x"));
    EXPECT_EQ(patterns(folder.path()), (QStringList{"a...b", "  ", "c...d", "last...x"}));
}

TEST_F(PatternMenuFileTest, UnreadableFileIsAnError)
{
    EXPECT_THROW(patterns(folder.path() + "/missing"), IOError);
    // Only the file is created, not its folder.
    EXPECT_THROW(ensureExists(folder.path() + "/missing"), IOError);
}

TEST_F(PatternMenuFileTest, PatternSplitsAtTheFirstTwoEllipses)
{
    const struct {
        const char* line;
        const char* prefix;
        const char* suffix;
    } cases[] = {
        {"<//_/[...]/>", "<//_/[", "]/>"},
        {"<<...>>", "<<", ">>"},
        {"a...b...c", "a", "b"},
        {"...", "", ""},
        {"no dots", "no dots", ""},
        {"a....b", "a", ".b"},
    };
    for (const auto& c : cases) {
        // The first ellipsis ends the prefix and a second one ends the suffix, so "a...b...c"
        // loses "c". In "a....b" the first three dots match and the fourth belongs to the suffix.
        const PrefixSuffix parts = split(QString::fromUtf8(c.line));
        EXPECT_EQ(parts.prefix, QString::fromUtf8(c.prefix)) << c.line;
        EXPECT_EQ(parts.suffix, QString::fromUtf8(c.suffix)) << c.line;
    }
}

TEST_F(PatternMenuFileTest, PatternOfContentsTakesOneEntryHead)
{
    const struct {
        const char* contents;
        const char* prefix;   // nullptr: no pattern
        const char* suffix;
    } cases[] = {
        {"<<Titre>></Index/_/chat/>", "</Index/_/", "/>"},
        // An empty index name is one entry too, and the head stops at its own "/_/".
        {"<//_/chat/></Glossaire/_/mot/>", "<//_/", "/>"},
        {"<//_/[chat]/>", "<//_/", "/>"},
        {"x </Index des noms propres/_/Paul/>", "</Index des noms propres/_/", "/>"},
        {"<<Titre>> texte", "<<", ">>"},
        {"texte sans balise", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // An index entry wins over a title in front of it, and brackets inside an entry are part
        // of its text, so "<//_/[chat]/>" gives "<//_/" and not "<//_/[".
        const auto pattern = patternOfContents(QString::fromUtf8(c.contents));
        if (!c.prefix) {
            EXPECT_FALSE(pattern) << c.contents;
            continue;
        }
        // Stops here when there is no pattern, since the lines below read the optional.
        ASSERT_TRUE(pattern) << c.contents;
        EXPECT_EQ(pattern->prefix, QString::fromUtf8(c.prefix)) << c.contents;
        EXPECT_EQ(pattern->suffix, QString::fromUtf8(c.suffix)) << c.contents;
    }
}
