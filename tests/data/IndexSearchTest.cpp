// The index search over one index, its sort keys and signature marks.
#include "DataFixture.h"

#include <QRandomGenerator>

namespace {

struct IndexCase {
    const char* word;
    qint64 page;
};

void expectPages(DataObject& data, const QString& index, std::initializer_list<IndexCase> cases)
{
    for (const IndexCase& c : cases)
        EXPECT_EQ(data.mSearchIndex(index, QString::fromUtf8(c.word)), c.page)
            << index.toStdString() << " / " << c.word;
}

} // namespace

TEST_F(DataTest, TextIndexGivesTheTermOrTheEntryBeforeIt)
{
    data.IndexDictionary.setValue("Words", "ABBEY\t3\t\tABBOT\t5\t\tACORN\t9\t\tSaint-Denis\t12\t\tabbot\t8");
    data.IndexDictionary.setValue("Late", "b\t2\t\ta\t4\t\tc\t6");
    expectPages(data, "Words",
                {{"abbot", 5}, {"abc", 5}, {"aardvark", 1}, {"saint-denis", 12}, {"SaintDenis", 12},
                 {"\xC3\xA0" "bbey", 3}, {"zebra", 8}});
    // Out of order: the walk stops at the first greater entry.
    expectPages(data, "late", {{"a", 1}, {"c", 6}});
}

TEST_F(DataTest, NumericIndexComparesNumbersAndBracketedTerms)
{
    data.IndexDictionary.setValue("N", "1\t0\t\t5\t3\t\t10\t7");
    data.IndexDictionary.setValue("B", "11\t3\t\t[12.]\t4");
    expectPages(data, "N", {{"7", 3}, {"10", 7}, {"12", 7}, {"1", 0}, {"5.9", 3}});
    expectPages(data, "B", {{"[12]", 4}, {"[12.]", 4}, {"[13]", -1}, {"11", 3}});
}

// Terms are read as numbers as every number of the program is: a sign,
// leading blanks, leading zeros, an exponent and trailing letters all count
// (a hyphen is dropped from terms and words alike).
TEST_F(DataTest, NumericIndexReadsTermsOfEveryForm)
{
    data.IndexDictionary.setValue("Forms", "-1\t1\t\t 2\t2\t\t+4\t3\t\t1e1\t4\t\t12abc\t5\t\t0013x\t6");
    expectPages(data, "Forms", {{"1", 1}, {"2", 2}, {"-2", 2}, {"3", 2}, {"4", 3}, {"10", 4},
                                {"11", 4}, {"12", 5}, {"13", 6}, {"99", 6}});
}

TEST_F(DataTest, MarkedIndexComparesSortKeys)
{
    data.IndexDictionary.setValue("*Sig", "A1\t0\t\tA2\t1\t\tZ8\t30\t\tAA1\t31");
    expectPages(data, "*Sig", {{"aa1", 31}, {"z9", 30}, {"a2", 1}, {"a1", 0}, {"b", 1}});
}

// Terms and words are compared by sort keys: accents and case folded, hyphens
// dropped, numbers rounded and written with four digits, mark pairs replaced.
// The same pages come out whether a key of the index needs the long way (a
// number with a fraction) or not.
TEST_F(DataTest, MarkedIndexFoldsAccentsCaseAndNumbersIntoItsKeys)
{
    const QString rest = QStringLiteral("\t2\t\t\u00E91\t3\t\tE2\t4\t\tz1\t5\t\taa1\t6");
    data.IndexDictionary.setValue("*Plain", QStringLiteral("b2") + rest);
    data.IndexDictionary.setValue("*Fraction", QStringLiteral("b1.6") + rest);
    for (const char* index : {"*Plain", "*Fraction"})
        expectPages(data, QString::fromLatin1(index),
                    {{"b2", 2}, {"B1.5", 2}, {"a9", 1}, {"e1", 3}, {"\xC3\x89" "1", 3},
                     {"e-1", 3}, {"e1.4", 3}, {"e3", 4}, {"z0", 4}, {"aa1", 6}, {"AA1", 6}, {"ab1", 6}});
}

// A first look-up walks the index value as it stands and folds terms as it
// goes; later ones walk entries prepared from the value folded as a whole.
// Both find the same pages, also where folding drops the hyphens between two
// TABs (which then end an entry), in empty entries, and in terms that are not
// plain ASCII.
TEST_F(DataTest, AFirstLookUpFindsWhatLaterOnesFind)
{
    const QString values[] = {
        QStringLiteral("a\t1\t-\tb\t2\t\tc\t3\t-\t\td\t4"),
        QStringLiteral("b-\t1\t\tA\u00E9-x\t2\t-\t-\tc\t3\t\t\t\t4\t\td\t-5\t\t"),
        QStringLiteral("Saint-Denis\t12\t\tabbot\t8\t\tZ\u00DFa\t9\t\t\u0130b\t10"),
        QStringLiteral("1\t0\t\t5\t3\t\t1-0\t7\t\t12abc\t9\t\t-20\t11\t\t\u00E91\t12"),
        QStringLiteral("A1\t0\t\taa1\t1\t\tb-2\t2\t\t\u00C91\t3\t\tab1.6\t4\t\t[12.]\t5"),
        QStringLiteral("\U0001F600a\t5\t\t\uFB01\t6\t\tz\t7\t1\t\tzz\t-"),
        QString(), QStringLiteral("\t\t"), QStringLiteral("x"), QStringLiteral("-\t\t-"),
    };
    const char* const words[] = {"", "a", "ab", "b", "c", "d", "zz", "zzz", "1", "5", "7", "10", "12",
                                 "20", "[12]", "aa1", "z9", "\xC3\xA9" "1", "saint-denis", "fi",
                                 "\xF0\x9F\x98\x80", "-", "zssa"};
    for (const QString& value : values) {
        for (const char* name : {"Plain", "*Marked"}) {
            data.IndexDictionary.setValue(QString::fromLatin1(name), value);
            for (const char* word : words) {
                data.pSearchCache = SearchCache();
                const qint64 first = data.mSearchIndex(QString::fromLatin1(name), QString::fromUtf8(word));
                const qint64 later = data.mSearchIndex(QString::fromLatin1(name), QString::fromUtf8(word));
                EXPECT_EQ(first, later) << name << " / " << value.toStdString() << " / " << word;
            }
        }
    }
}

TEST_F(DataTest, AnIndexNameThatNoIndexHasFindsNothing)
{
    data.IndexDictionary.setValue("Names", "Abel\t1");
    EXPECT_EQ(data.mSearchIndex("-", "abel"), -1);
    EXPECT_EQ(data.mSearchIndex("", "abel"), -1);
    EXPECT_EQ(data.mSearchIndex("NAMES", "abel"), 1);
}

TEST(IndexSortKeys, MarksAndNumbers)
{
    const QList<QPair<QString, QString>> keys{
        {"A12", "A0012"},   {"AA1", "\u03B10001"},   {"BA3", "\U0001F1120003"},
        {"A", "A0000"},     {"BT12345", "BT12345"},  {"12.6", "0013"},
        {"x", "x0000"},     {"bw7", "\U0001F1290007"}, {"ZZ1", "ZZ0001"},
    };
    for (const auto& [text, key] : keys)
        EXPECT_EQ(DataObject::mFormatSearchWord(text), key) << text.toStdString();

    const QList<QPair<QString, QString>> marks{
        {"aa", "\u03B1"},      {"ax", "\u03C9"},      {"ay", "\U0001F110"}, {"az", "\U0001F111"},
        {"ba", "\U0001F112"},  {"bk", "\U0001F11C"},  {"bl", "\U0001F11E"}, {"bq", "\U0001F123"},
        {"br", "\U0001F125"},  {"bs", "\U0001F126"},  {"bu", "\U0001F127"}, {"bw", "\U0001F129"},
        {"AA", "\u03B1"},      {"A", "A"},            {"BT", "BT"},         {"aaaa", "\u03B1aa"},
    };
    for (const auto& [text, symbol] : marks)
        EXPECT_EQ(DataObject::mTreatSig(text), symbol) << text.toStdString();
}

namespace {

// Mark pairs replaced as their definition has it: the first occurrence of
// each pair of the table in turn, letter case ignored.
QString marksByDefinition(QString text)
{
    QList<char32_t> symbols;
    for (char32_t c = 0x03B1; c <= 0x03C9; ++c)
        if (c != 0x03C2)
            symbols.append(c);
    for (char32_t c = 0x1F110; c <= 0x1F129; ++c)
        if (c != 0x1F11D && c != 0x1F124)
            symbols.append(c);
    int k = 0;
    for (char first : {'a', 'b'}) {
        for (char second = 'a'; second <= 'z' && k < 48; ++second) {
            if (first == 'b' && second == 't')
                continue;
            const QString pair = QString(QLatin1Char(first)) + QLatin1Char(second);
            const qsizetype at = text.indexOf(pair, 0, Qt::CaseInsensitive);
            if (at >= 0)
                text.replace(at, 2, QString::fromUcs4(&symbols[k], 1));
            ++k;
        }
    }
    return text;
}

} // namespace

TEST(IndexSortKeys, MarksAreReplacedInTheTableOrderNotTheTextOrder)
{
    const QList<QPair<QString, QString>> marks{
        {"baa", "b\u03B1"},          // "aa" before "ba"
        {"abab", "\u03B2ab"},        // each pair once
        {"bab", "b\u03B2"},
        {"aAbB", "\u03B1\U0001F113"},
        {"a\u212A", "\u03BB"},       // the Kelvin sign matches "k" when case is ignored
        {"b\u017F", "\U0001F126"},   // and the long s matches "s"
        {"\u00E0a", "\u00E0a"},
    };
    for (const auto& [text, symbol] : marks)
        EXPECT_EQ(DataObject::mTreatSig(text), symbol) << text.toStdString();
}

TEST(IndexSortKeys, MarksAreReplacedAsByTheirDefinition)
{
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c == 0xD800)
            c = 0xE000;
        const QString one = QString::fromUcs4(&c, 1);
        for (const QString& text : {QStringLiteral("a") + one, one + QStringLiteral("B"),
                                    QStringLiteral("b") + one + QStringLiteral("A")})
            ASSERT_EQ(DataObject::mTreatSig(text), marksByDefinition(text)) << std::hex << quint32(c);
    }
    const QString alphabet = QStringLiteral("aAbBtTsSkKwWxyz\u212A\u017F\u03B1");
    QRandomGenerator random(48);
    for (int n = 0; n < 20000; ++n) {
        QString text;
        for (int i = random.bounded(12); i > 0; --i)
            text += alphabet.at(random.bounded(alphabet.size()));
        ASSERT_EQ(DataObject::mTreatSig(text), marksByDefinition(text)) << text.toStdString();
        ASSERT_EQ(DataObject::mFormatSearchWord(text + QStringLiteral("7")),
                  marksByDefinition(text) + QStringLiteral("0007")) << text.toStdString();
    }
}
