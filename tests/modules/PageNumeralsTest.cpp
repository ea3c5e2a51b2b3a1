/*
 * Checks the conversion between numbers and Roman numerals both ways: mThis_RomanChiffer writes
 * them up to 999, and mThis_ArrabicChiffer reads any text. Tables fix chosen values, a round trip
 * covers 1 to 999, and random text is compared with valueByRewriting, a slow but literal model of
 * the reading. The last test uses labels too long to rewrite in practice and states the totals
 * directly.
 */
#include "modules/ThisAppliModule.h"

#include "platform/core/ScriptedDialogs.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace ThisAppliModule;

namespace {
const QString kTooLarge = QStringLiteral(
    "ローマ数字の頁番号は999(CMXCIX)までしか対応していません。必要ならHalvekまでご連絡ださい。");
}

TEST(PageNumerals, WritesRomanNumerals)
{
    // Created before the calls so that a message would be recorded; zero and negative numbers must
    // give an empty text silently.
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
    // The first number past the limit: the result is empty and exactly one message appears.
    EXPECT_EQ(mThis_RomanChiffer(1000), QString());
    EXPECT_EQ(dialogs.messages, QStringList{kTooLarge});
}

TEST(PageNumerals, ReadsRomanNumerals)
{
    // A character without a value of its own counts as 1, so "x-" gives 10 + 1 = 11 and "M" gives
    // 1.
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

namespace {

// The reading as a literal rewriting of the text, step by step: the
// definition that the program's reading must agree with.
qint64 valueByRewriting(const QString& text)
{
    // The order matters: with "D" before "CD", the text CD would become six C and read as 600, not
    // 400. XLIX turns into XXXXIX, then four X and nine I, and at last 49 I.
    const struct {
        const char16_t* pattern;
        char16_t letter;
        int times;
    } steps[] = {
        {u"CM", u'C', 9},   {u"DCCC", u'C', 8}, {u"DCC", u'C', 7},  {u"DC", u'C', 6},
        {u"CD", u'C', 4},   {u"D", u'C', 5},    {u"XC", u'X', 9},   {u"LXXX", u'X', 8},
        {u"LXX", u'X', 7},  {u"LX", u'X', 6},   {u"XL", u'X', 4},   {u"L", u'X', 5},
        {u"IX", u'I', 9},   {u"VIII", u'I', 8}, {u"VII", u'I', 7},  {u"VI", u'I', 6},
        {u"IV", u'I', 4},   {u"V", u'I', 5},    {u"C", u'I', 100},  {u"X", u'I', 10},
    };
    QString rewritten = text;
    for (const auto& step : steps)
        rewritten.replace(QString::fromUtf16(step.pattern), QString(step.times, QChar(step.letter)),
                          Qt::CaseInsensitive);
    // Characters that no step touched are counted as well, in UTF-16 units, so one outside the
    // basic plane counts as 2.
    return rewritten.size();
}

} // namespace

TEST(PageNumerals, ReadingAgreesWithTheRewritingOnAnyText)
{
    // The last three are a dotted capital I, the Kelvin sign and the single-character Roman one,
    // which test case folding and look-alikes outside ASCII.
    const QString alphabet = QStringLiteral("IVXLCDMivxlcdm?7\u0130\u212A\u2160");
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(1107);
    for (int n = 0; n < 30000; ++n) {
        QString text;
        const int length = random.bounded(14);
        for (int i = 0; i < length; ++i)
            text += random.bounded(40) == 0 ? QStringLiteral("\U0001F110") : QString(alphabet.at(random.bounded(alphabet.size())));
        ASSERT_EQ(mThis_ArrabicChiffer(text), valueByRewriting(text)) << text.toStdString();
    }
}

TEST(PageNumerals, ALongLabelIsReadWithoutWritingItOut)
{
    // Written out, three million C would be three hundred million letters.
    EXPECT_EQ(mThis_ArrabicChiffer(QString(3000000, QLatin1Char('C'))), 300000000);
    // CM is 900, and 900 times 200000 is 180000000.
    EXPECT_EQ(mThis_ArrabicChiffer(QStringLiteral("CM").repeated(200000)), 180000000);
}
