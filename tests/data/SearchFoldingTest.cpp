// The one-pass search forms against their definition: accents folded by the
// table, then the whole text converted by Qt.
#include "data/SearchFolding.h"

#include "modules/StringModule.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QString caseFoldedByDefinition(const QString& text)
{
    return StringModule::mStrMod_RemoveAccentFromLetters(text).toCaseFolded();
}

QString comparableByDefinition(const QString& text)
{
    return StringModule::mStrMod_RemoveAccentFromLetters(text).remove(QLatin1Char('-')).toUpper();
}

} // namespace

TEST(SearchFolding, EveryCharacterFoldsAsByItsDefinition)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c == 0xD800)
            c = 0xE000; // the halves of surrogate pairs are no characters
        const QString text = QString::fromUcs4(&c, 1);
        ASSERT_EQ(SearchFolding::caseFolded(text), caseFoldedByDefinition(text)) << std::hex << quint32(c);
        ASSERT_EQ(SearchFolding::comparable(text), comparableByDefinition(text)) << std::hex << quint32(c);
    }
}

TEST(SearchFolding, TextsFoldAsByTheirDefinition)
{
    const QString alphabet = QStringLiteral("aZ-\u00E9\u00C9\u00DF\u00E6\u0152\u1EBD\u0130\uFB00\u1F80\u3042\u4E00 .");
    QRandomGenerator random(1106);
    for (int n = 0; n < 20000; ++n) {
        QString text;
        for (int i = random.bounded(40); i > 0; --i) {
            const int pick = random.bounded(alphabet.size() + 1);
            if (pick == alphabet.size())
                text += QStringLiteral("\U00010400"); // a capital of the Deseret alphabet
            else
                text += alphabet.at(pick);
        }
        ASSERT_EQ(SearchFolding::caseFolded(text), caseFoldedByDefinition(text)) << text.toStdString();
        ASSERT_EQ(SearchFolding::comparable(text), comparableByDefinition(text)) << text.toStdString();
    }
}

TEST(SearchFolding, LongAsciiRunsFoldAsByTheirDefinition)
{
    // Mostly ASCII, every ASCII character among them (those next to the
    // letters included), with now and then an accented letter or a hyphen:
    // the runs that are converted several characters at a time.
    QRandomGenerator random(1217);
    QString block;
    QString blockByDefinition;
    for (int n = 0; n < 5000; ++n) {
        QString text;
        for (int i = random.bounded(120); i > 0; --i) {
            const int pick = random.bounded(100);
            if (pick == 0)
                text += QChar(0x00C9);
            else if (pick == 1)
                text += QLatin1Char('-');
            else
                text += QChar(char16_t(random.bounded(0x80)));
        }
        ASSERT_EQ(SearchFolding::caseFolded(text), caseFoldedByDefinition(text)) << text.toStdString();
        ASSERT_EQ(SearchFolding::comparable(text), comparableByDefinition(text)) << text.toStdString();
        SearchFolding::appendCaseFolded(block, text);
        blockByDefinition += caseFoldedByDefinition(text);
    }
    EXPECT_EQ(block, blockByDefinition);
}
