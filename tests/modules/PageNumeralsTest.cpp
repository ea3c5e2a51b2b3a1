#include "modules/ThisAppliModule.h"

#include "platform/core/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace ThisAppliModule;

namespace {
const QString kTooLarge = QStringLiteral(
    "ローマ数字の頁番号は999(CMXCIX)までしか対応していません。必要ならHalvekまでご連絡ださい。");
}

TEST(PageNumerals, WritesRomanNumerals)
{
    ScriptedDialogs dialogs;
    const struct {
        qint64 n;
        const char* numeral;
    } cases[] = {
        {1, "I"},    {4, "IV"},   {9, "IX"},       {14, "XIV"},  {40, "XL"},
        {90, "XC"},  {400, "CD"}, {444, "CDXLIV"}, {999, "CMXCIX"}, {0, ""},
        {-12, ""},   {-100, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mThis_RomanChiffer(c.n), QString::fromLatin1(c.numeral)) << c.n;
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(PageNumerals, RefusesFourDigits)
{
    ScriptedDialogs dialogs;
    EXPECT_EQ(mThis_RomanChiffer(1000), QString());
    EXPECT_EQ(dialogs.messages, QStringList{kTooLarge});
}

TEST(PageNumerals, ReadsRomanNumerals)
{
    const struct {
        const char* numeral;
        qint64 value;
    } cases[] = {
        {"XX", 20}, {"CC", 200}, {"XIX", 19}, {"XLIX", 49}, {"CMXCIX", 999}, {"", 0},
        {"xii", 12}, {"iv", 4},  {"M", 1},    {"7", 1},     {"x-", 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mThis_ArrabicChiffer(QString::fromLatin1(c.numeral)), c.value) << c.numeral;
}

TEST(PageNumerals, EveryWrittenNumeralReadsBack)
{
    for (qint64 n = 1; n <= 999; ++n)
        ASSERT_EQ(mThis_ArrabicChiffer(mThis_RomanChiffer(n)), n) << n;
}
