// What the Special popup's rows do to the page table, without the window.
#include "editor/FindReplace.h"
#include "editor/RangeFunctions.h"
#include "modules/StringModule.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace RangeFunctions;

// Builds a table with one row for each item of contents; labels may be shorter. The table belongs
// to the returned pointer, so the tests keep it in a variable for as long as they use a reference
// to it.
std::unique_ptr<EditorPageTable> tableOf(const QStringList& contents, const QStringList& labels = {})
{
    QList<EditorPageTable::Row> rows;
    // value(i) gives an empty label past the end of the list, where labels[i] would be out of
    // range.
    for (int i = 0; i < contents.size(); ++i)
        rows.append({labels.value(i), contents[i]});
    auto table = std::make_unique<EditorPageTable>();
    table->setRows(rows);
    return table;
}

TEST(RangeFunctions, FirstNumberIsWrittenWithFourDigitsByItsValue)
{
    // The number is written anew from its value, so "00012" gets shorter and "012" longer. Four
    // digits are a minimum: "12345" stays.
    const std::pair<QString, QString> cases[] = {
        {"ch 12 v 3", "ch 0012 v 3"},   // only the first number
        {"012", "0012"},
        {"00012", "0012"},
        {"0012 and 7", "0012 and 7"},
        {"12345", "12345"},
        {"0", "0000"},
        {"no digits", "no digits"},
        {"", ""},
        {"x 123456789012345678901234567890", "x 123456789012345678901234567890"},   // beyond any integer
        {"٣ 5", "٣ 0005"},   // only ASCII digits are numbers here
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(formatFirstNumber(before), after) << before.toStdString();
}

TEST(RangeFunctions, CommaPartsAreWrappedAndJoinedWithNothingBetween)
{
    // With 1 the text is cut at its commas and each part is wrapped on its own, without the space
    // after the comma. Empty marks make the missing separator visible.
    EXPECT_EQ(addToContentsList({}, {}, QStringLiteral("alpha, beta"), 1), "alphabeta");
    EXPECT_EQ(addToContentsList(QStringLiteral("</Index/_/"), QStringLiteral("/>"), QStringLiteral("Rome, Athens"), 1),
              "</Index/_/Rome/></Index/_/Athens/>");
    EXPECT_EQ(addToContentsList(QStringLiteral("<<"), QStringLiteral(">>"), QStringLiteral("Title"), 0), "<<Title>>");
    // Empty contents stay empty instead of becoming "p--s".
    EXPECT_EQ(addToContentsList(QStringLiteral("p-"), QStringLiteral("-s"), QString(), 0), "");
    // A text already held in "<<" and ">>" is a heading and takes no marks.
    EXPECT_EQ(addToContentsList(QStringLiteral("p-"), QStringLiteral("-s"), QStringLiteral("<<h>>"), 0), "<<h>>");
    // A number that is neither 0 nor 1 gives an empty text, not the unchanged one.
    EXPECT_EQ(addToContentsList(QStringLiteral("p-"), {}, QStringLiteral("x"), 7), "");
}

TEST(RangeFunctions, BackupExchangesBothWaysAndRefusesAnotherList)
{
    const auto owned = tableOf({"a", "b", "c"});
    EditorPageTable& table = *owned;
    // The copy has to be taken before the change. Each exchange puts the table's present column
    // into the backup, so after the first one the backup holds "changed" and the second brings it
    // back.
    QStringList backup = contentsColumn(table);
    table.setText(1, EditorPageTable::ContentsColumn, QStringLiteral("changed"));
    ASSERT_TRUE(exchangeWithBackup(table, backup));
    EXPECT_EQ(contentsColumn(table), (QStringList{"a", "b", "c"}));
    ASSERT_TRUE(exchangeWithBackup(table, backup));
    EXPECT_EQ(contentsColumn(table), (QStringList{"a", "changed", "c"})) << "a second exchange redoes";

    QStringList shorter{"x", "y"};
    QStringList empty;
    // Two texts, or none, against three rows: the lengths must be equal, and a refusal alters
    // neither side.
    EXPECT_FALSE(exchangeWithBackup(table, shorter));
    EXPECT_FALSE(exchangeWithBackup(table, empty));
    EXPECT_EQ(contentsColumn(table), (QStringList{"a", "changed", "c"}));
    EXPECT_EQ(shorter, (QStringList{"x", "y"}));
}

TEST(RangeFunctions, CollectedLinesAndPagesFollowTheRange)
{
    const auto owned = tableOf({"c0", "c1", "", "c3", "c4", "c5", "c6"}, {"i", "ii", "1", "2", "3", "4", "5"});
    const EditorPageTable& table = *owned;
    // Both bounds are row numbers counted from 0 and both are included. An empty row gives an
    // empty line, so lines and rows stay in step.
    EXPECT_EQ(contentsLines(table, 1, 2), (QStringList{"c1", ""}));
    // Each line holds the row's number counted from 1, the label and the contents. Row 2 gives
    // "3", "1" and nothing, and keeps its last tab.
    EXPECT_EQ(rowLines(table, 2, 3), (QStringList{"3\t1\t", "4\t2\tc3"}));
    // PDF pages 3 to 6 are rows 2 to 5; parity is that of the page.
    EXPECT_EQ(pagesToExport(table, 2, 5, ExportOddPages), (QList<qint64>{3, 5}));
    // Row 3 is page 4 and row 5 is page 6; going by the row number would swap the odd and even
    // exports.
    EXPECT_EQ(pagesToExport(table, 2, 5, ExportEvenPages), (QList<qint64>{4, 6}));
    EXPECT_EQ(pagesToExport(table, 2, 5, ExportAllPages), (QList<qint64>{3, 4, 5, 6}));
}

TEST(FindReplace, TextAndRegularExpressionTable)
{
    // The program makes its shared expression at start-up; this test may run alone.
    StringModule::mStrMod_OpenThisModule();
    struct Case {
        QString text;
        // The last member of a pattern tells whether the find text is a regular expression.
        FindReplace::Pattern pattern;
        QString result;
    };
    const Case cases[] = {
        {"Rome rome ROME", {"rome", "Roma", false}, "Rome Roma ROME"},        // case-sensitive
        {"aaa", {"aa", "b", false}, "ba"},                                  // left to right, no overlaps
        {"a.b", {".", "-", false}, "a-b"},                                  // plain text is not a pattern
        {"abc", {"", "x", false}, "abc"},                                   // empty find text does nothing
        {"abc", {"", "x", true}, "abc"},
        {"p. 12, p. 345", {"p\\. (\\d+)", "[\\1]", true}, "[12], [345]"},   // groups in the replacement
        {"x", {"a|b", "c", true}, "x"},                                     // no match
    };
    for (const Case& c : cases) {
        // The pattern is checked first, as a caller should do: an empty message means that it can
        // be used, even if it finds nothing.
        EXPECT_TRUE(FindReplace::refusal(c.pattern).isEmpty());
        EXPECT_EQ(FindReplace::replaceAll(c.text, c.pattern), c.result) << c.pattern.find.toStdString();
    }
    // The message quotes the expression, so the user sees which one was refused.
    const QString message = FindReplace::refusal({"(unclosed", "x", true});
    EXPECT_TRUE(message.contains("(unclosed")) << message.toStdString();
    EXPECT_TRUE(FindReplace::refusal({"(unclosed", "x", false}).isEmpty()) << "plain text has no syntax";
}

TEST(FindReplace, ReplacesWithinTheRangeAndCountsChangedRows)
{
    const auto owned = tableOf({"cat", "cat", "dog", "cat"});
    EditorPageTable& table = *owned;
    // Rows 1 and 2 are searched and only row 1 holds "cat", so the count is 1. Rows 0 and 3 also
    // hold it but lie outside the range.
    EXPECT_EQ(FindReplace::replaceInRows(table, 1, 2, {"cat", "cats", false}), 1);
    EXPECT_EQ(contentsColumn(table), (QStringList{"cat", "cats", "dog", "cat"}));
    // Applying the pair again replaces again in the replaced text.
    EXPECT_EQ(FindReplace::replaceInRows(table, 1, 1, {"cat", "cats", false}), 1);
    // "cats" still contains "cat", which becomes "cats" before the "s" that was there.
    EXPECT_EQ(table.contents(1), "catss");
}

} // namespace
