#include "platform/core/Numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(Numbers, ReadsTheNumberATextBeginsWith)
{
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
    EXPECT_EQ(Numbers::readInteger(QStringLiteral("2.9")), 2);
    EXPECT_EQ(Numbers::readInteger(QStringLiteral("-2.9")), -2);
    EXPECT_EQ(Numbers::readInteger(QStringLiteral("x")), 0);
}

TEST(Numbers, WritesWithAPointWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::French));
    EXPECT_EQ(Numbers::writeNumber(1.25), QStringLiteral("1.25"));
    EXPECT_EQ(Numbers::writeNumber(3), QStringLiteral("3"));
    QLocale::setDefault(QLocale::c());
}
