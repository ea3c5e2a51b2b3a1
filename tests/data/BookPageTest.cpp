// From a book page as the reader types it to the page index of its label.
#include "data/DataObject.h"

#include <gtest/gtest.h>

TEST(BookPage, LabelsOfEveryKindAreFound)
{
    DataObject data;
    // The position in the list is the page index, so "1" is 2 and "12" is 13, while "2r" means the
    // Roman II at 1.
    data.PageName = {"I", "II", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    const QList<QPair<QString, qint64>> cases{
        {"12", 13}, {"2r", 1}, {"2R", 1}, {"2", 3}, {"1r", 0}, {"", -1}, {"13", -1}, {"3r", -1},
    };
    for (const auto& [word, page] : cases)
        EXPECT_EQ(data.mGetBookPage(word), page) << word.toStdString();
}

TEST(BookPage, NumbersAndVolumesCompareAsTheyRead)
{
    DataObject data;
    data.PageName = {"", "7", "7", "12.0", "12a", "12.5", "2/1", "2/45", "02/45", "2/45.9", "2/xlv", "XII"};
    // The first equal label wins: "7" gives 1 and "02/45" gives 7, ahead of the identical text at
    // 8. "12" matches "12.0" by value.
    const QList<QPair<QString, qint64>> cases{
        {"7", 1},     {"12", 3},     {"12.5", 5},   {"2/45", 7},  {"02/45", 7},
        {"2/0", 10},  {"2/45r", -1}, {"[5]", 0},    {"2/1/9", 6}, {"3/45", -1},
        {"12r", 11},  {"0r", 0},
    };
    for (const auto& [word, page] : cases)
        EXPECT_EQ(data.mGetBookPage(word), page) << word.toStdString();
}

TEST(BookPage, APlainNumberFindsTheFirstPageOfAVolume)
{
    DataObject data;
    data.PageName = {"1/1", "1/2", "2/1", "2/2"};
    EXPECT_EQ(data.mGetBookPage("2"), 2);
    // The volume is what stands before the slash, so "22" does not pass for volume 2, page 2.
    EXPECT_TRUE(DataObject::mGetBookPage_Vol(2, 2, "2/2/x"));
    EXPECT_FALSE(DataObject::mGetBookPage_Vol(2, 2, "22"));
}
