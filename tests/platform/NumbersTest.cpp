/*
 * Checks how texts become numbers and numbers become text: reading takes the number a text begins
 * with and ignores what follows, a text with none gives 0, and values out of range are held at the
 * ends of their type. Each reading test feeds a table of texts through the functions and prints
 * the text of a row that fails.
 */
#include "platform/core/Numbers.h"

#include <QLocale>

#include <limits>

#include <gtest/gtest.h>

TEST(Numbers, ReadsTheNumberATextBeginsWith)
{
    // An exponent counts when it has digits: "1e3" is 1000, but "1e" is 1 followed by a stray
    // letter.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12},     {"12abc", 12}, {"  7 pages", 7}, {"-3.5x", -3.5}, {"+4", 4},
        {".5", 0.5},    {"abc", 0},    {"", 0},          {"-", 0},        {"1e3", 1000},
        {"1e", 1},      {"3.", 3},     {"0012", 12},     {"iv", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Numbers::readNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Numbers, IntegerDropsTheFractionTowardZero)
{
    // Toward zero is not the same as down: -2.9 gives -2, where rounding down would give -3.
    const struct {
        const char* text;
        qint64 integer;
    } cases[] = {
        {"2.9", 2},       {"-2.9", -2},      {"x", 0},           {"12", 12},
        {"  -7 pages", -7}, {"+4", 4},       {"0012", 12},       {"-0", 0},
        {"1e3", 1000},    {"12e", 12},       {"999999999999999", 999999999999999},
        {"1234567890123456", 1234567890123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Numbers::readInteger(QString::fromLatin1(c.text)), c.integer) << c.text;
}

TEST(Numbers, NumbersBeyondEveryRangeAreHeldAtItsEnds)
{
    constexpr double maxDouble = std::numeric_limits<double>::max();
    constexpr qint64 maxInteger = std::numeric_limits<qint64>::max();
    constexpr qint64 minInteger = std::numeric_limits<qint64>::min();
    const QString fourHundredDigits = QStringLiteral("1") + QString(399, QLatin1Char('0'));
    // Still a number, however long.
    EXPECT_EQ(Numbers::readNumber(fourHundredDigits), maxDouble);
    EXPECT_EQ(Numbers::readNumber(QStringLiteral("-") + fourHundredDigits), -maxDouble);
    EXPECT_EQ(Numbers::readNumber(QStringLiteral("1e400")), maxDouble);
    EXPECT_EQ(Numbers::readNumber(QStringLiteral("1e-400")), 0.0);

    // 3000000000 fits 64 bits but not 32, so readInteger keeps it while readInt is held at
    // 2147483647.
    const struct {
        const char* text;
        qint64 integer;
        int smallInteger;
    } cases[] = {
        {"99999999999999999999", maxInteger, std::numeric_limits<int>::max()},
        {"1e30", maxInteger, std::numeric_limits<int>::max()},
        {"-1e30", minInteger, std::numeric_limits<int>::min()},
        {"9223372036854775807", maxInteger, std::numeric_limits<int>::max()},
        {"3000000000", 3000000000, std::numeric_limits<int>::max()},
        {"-12.7", -12, -12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Numbers::readInteger(QString::fromLatin1(c.text)), c.integer) << c.text;
        EXPECT_EQ(Numbers::readInt(QString::fromLatin1(c.text)), c.smallInteger) << c.text;
    }
    EXPECT_EQ(Numbers::readInteger(fourHundredDigits), maxInteger);
    // NaN is neither above nor below a bound, so clamping alone cannot place it; it counts as 0.
    EXPECT_EQ(Numbers::toInteger(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Numbers::toInteger(-std::numeric_limits<double>::infinity()), minInteger);
}

TEST(Numbers, WritesWithAPointWhateverTheLocale)
{
    // French writes 1,25, so a writer that followed the default locale would fail here.
    QLocale::setDefault(QLocale(QLocale::French));
    EXPECT_EQ(Numbers::writeNumber(1.25), QStringLiteral("1.25"));
    EXPECT_EQ(Numbers::writeNumber(3), QStringLiteral("3"));
    // The default locale belongs to the whole process; left French, it would reach tests that run
    // later.
    QLocale::setDefault(QLocale::c());
}
