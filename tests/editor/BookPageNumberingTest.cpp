// The book-page labels that "Write" puts into a range of rows.
#include "editor/BookPageNumbering.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace BookPageNumbering;

// The length of `labels` also sets how many rows the table gets, so a case lists every row,
// including those outside the range that must stay as they were.
struct Case {
    const char* name;
    Settings settings;
    QStringList labelsBefore;   // empty: every row starts without a label
    QStringList labels;         // the labels of every row afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

QStringList labelsOf(const EditorPageTable& table)
{
    QStringList labels;
    for (int row = 0; row < table.rowCount(); ++row)
        labels << table.bookPage(row);
    return labels;
}

class Numbering : public ::testing::TestWithParam<Case> {};

TEST_P(Numbering, WritesTheLabelsOfTheRangeOnly)
{
    const Case& c = GetParam();
    EditorPageTable table;
    // Rows are created from the expected labels and then filled from `labelsBefore`, which may be
    // shorter but must not be longer, or the loop would index past the end.
    QList<EditorPageTable::Row> rows(c.labels.size());
    for (int row = 0; row < c.labelsBefore.size(); ++row)
        rows[row].bookPage = c.labelsBefore[row];
    table.setRows(rows);
    ASSERT_TRUE(refusal(c.settings).isEmpty()) << refusal(c.settings).toStdString();
    // A count of done rows is at least 0, so -1 survives only if the callback is not called at
    // all.
    qint64 lastProgress = -1;
    write(table, c.settings, [&](qint64 done) { lastProgress = done; });
    EXPECT_EQ(labelsOf(table), c.labels);
    EXPECT_GE(lastProgress, 0) << "the progress bar is told at the start";
}

// `first` and `last` are row indexes from 0 and both belong to the range: arabic(4, 7) labels four
// rows, the fifth to the eighth.
Settings arabic(qint64 first, qint64 last, qint64 start = 1, qint64 step = 1, int volume = 0)
{
    // The values fill the members of Settings by position, so their order must follow its
    // declaration.
    return {first, last, start, step, Arabic, volume};
}

// The settings come in by value, so the change stays in the returned copy and calls can be nested.
Settings withForm(Settings settings, int form)
{
    settings.form = form;
    return settings;
}

// A label is start + (row - first) * step, in the chosen form, behind the volume and a slash if
// there is one. With first 1, start 4, step 2 and volume 12, row 1 gets 12/IV and row 2 gets
// 12/VI.
INSTANTIATE_TEST_SUITE_P(
    Labels, Numbering,
    ::testing::Values(
        Case{"pages 5 to 8 count 1 to 4", arabic(4, 7), {}, {"", "", "", "", "1", "2", "3", "4", ""}},
        Case{"two facing pages count by two", arabic(4, 7, 1, 2), {}, {"", "", "", "", "1", "3", "5", "7"}},
        Case{"a volume goes before every label", arabic(0, 1, 1, 1, 3), {}, {"3/1", "3/2", ""}},
        Case{"remove empties the labels without the volume", withForm(arabic(0, 1, 1, 1, 3), Remove),
             {"3/7", "x", "keep"}, {"", "", "keep"}},
        Case{"negative Arabic numbers keep their sign", arabic(0, 2, -1), {}, {"-1", "0", "1"}},
        Case{"Roman numerals up to CMXCIX", withForm(arabic(0, 1, 998), Roman), {}, {"CMXCVIII", "CMXCIX"}},
        Case{"Roman 0 is the empty numeral", withForm(arabic(0, 1, 0), Roman), {}, {"", "I"}},
        Case{"Roman behind a volume", withForm(arabic(1, 2, 4, 2, 12), Roman), {}, {"", "12/IV", "12/VI"}},
        Case{"no form leaves the labels", withForm(arabic(0, 1), NoForm), {"a", "b"}, {"a", "b"}},
        Case{"one row", arabic(2, 2, 7), {}, {"", "", "7", ""}},
        // Remove and no form count nothing, so the largest start cannot overflow.
        Case{"remove from the largest start", withForm(arabic(0, 2, std::numeric_limits<qint64>::max()), Remove),
             {"1", "2", "3"}, {"", "", ""}},
        Case{"no form from the largest start", withForm(arabic(0, 2, std::numeric_limits<qint64>::max(), 2), NoForm),
             {"1", "2", "3"}, {"1", "2", "3"}},
        Case{"Arabic up to the largest number", arabic(0, 1, std::numeric_limits<qint64>::max() - 1), {},
             {"9223372036854775806", "9223372036854775807"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts just letters, digits and underscores in a parameter name, and the
        // names must differ within the suite, so two cases must not become equal here.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(NumberingRefusal, RomanRangeIsCheckedOnceBeforeAnyRowAndOverflowIsRefused)
{
    struct Refused {
        Settings settings;
        const char* mentions;
    };
    // The number of the last row decides: 999 + 1 * 2 gives 1001, and the largest number - 4 + 3 *
    // 2 passes the limit by 2.
    const Refused refused[] = {
        {withForm(arabic(0, 2, 998), Roman), "1000"},    // the last row would be 1000
        {withForm(arabic(0, 0, -1), Roman), "negative"},
        {withForm(arabic(0, 1, 999, 2), Roman), "1001"},
        {arabic(0, 1, std::numeric_limits<qint64>::max()), "too large"},
        {arabic(0, 3, std::numeric_limits<qint64>::max() - 4, 2), "too large"},
    };
    for (const Refused& r : refused) {
        const QString message = refusal(r.settings);
        EXPECT_TRUE(message.contains(QLatin1String(r.mentions))) << message.toStdString();
    }
    // Removing labels or counting within bounds is never refused.
    EXPECT_TRUE(refusal(withForm(arabic(0, 5000, -5), Remove)).isEmpty());
    // The last row gets 997 + 2 = 999, the highest Roman number accepted.
    EXPECT_TRUE(refusal(withForm(arabic(0, 2, 997), Roman)).isEmpty());
    // The last row lands exactly on the largest qint64, which still fits.
    EXPECT_TRUE(refusal(arabic(0, 1, std::numeric_limits<qint64>::max() - 1)).isEmpty());
}

} // namespace
