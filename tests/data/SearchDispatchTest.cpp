// Searches of a data tab against the composite page table: which popup a word
// goes to, what each row searches, and which row or page is shown.
#include "DataFixture.h"

#include "data/PackageReader.h"
#include "data/SearchDispatch.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <limits>
#include <string>

namespace {

struct SearchCase {
    const char* word;
    int textRow;
    int numberRow;
    qint64 selectedPage; // -1: no row selected
    QList<qint64> goneTo;  // the page view moved directly
    bool notFound;
};

} // namespace

class SearchTest : public DataTest {
protected:
    SearchTest() { openPackage(DataFixture::compositeDataTxt()); }

    void search(const QString& word)
    {
        if (word != tab.word) {
            // What the search field's text-change handler does.
            data.SearchResult.clear();
            tab.position = 0;
        }
        tab.word = word;
        SearchDispatch::mSearch(data, tab);
    }
};

const qint64 kBeyond = std::numeric_limits<qint64>::max();
const std::string kFourHundredDigits = "9" + std::string(399, '9');

// Text popup: Chapter name, Contents, -, Names.
// Number popup: Book page, Pdf page, -, §, *Sig.
TEST_F(SearchTest, EachPopupRowFindsItsPage)
{
    const SearchCase cases[] = {
        {"chapter", 0, 0, 2, {}, false},             // first heading hit: Chapter 1
        {"\xC3\x89L\xC3\x88VE", 1, 0, 1, {}, false},  // accents folded, case ignored
        {"eleve", 1, 0, 1, {}, false},
        {"avant-propos", 1, 0, 0, {}, false},
        {"zzz", 1, 0, -1, {}, true},
        {"nothing", 0, 0, -1, {}, true},
        {"cain", 3, 0, 3, {}, false},
        {"bob", 3, 0, 1, {}, false},                  // sorts between Abel and Cain
        {"zed", 3, 0, 5, {}, false},                  // after the last entry
        {"abc", 2, 0, -1, {}, true},                  // the separator row names no index
        {"abc", -1, 0, -1, {}, true},                 // no row chosen
        {"12", 0, 0, -1, {8}, false},                 // a page without rows: the view moves
        {"2", 0, 0, 3, {}, false},
        {"2r", 0, 0, 1, {}, false},
        {"12R", 0, 0, 9, {}, false},
        {"2/45", 0, 0, 6, {}, false},
        {"99", 0, 0, -1, {}, true},                   // no such book page
        {"[5]", 0, 1, -1, {}, true},                  // reads as 0: PDF page -1
        {"1", 0, 1, 0, {}, false},
        {"2.9", 0, 1, 1, {}, false},
        {"1000", 0, 1, -1, {999}, false},
        {"-4", 0, 1, -1, {-5}, false},                // no row; the view ignores it
        {"99999999999999999999", 0, 1, -1, {kBeyond}, false}, // held in range: the last page
        {"1e30", 1, 1, -1, {kBeyond}, false},
        {kFourHundredDigits.c_str(), 1, 1, -1, {kBeyond}, false}, // a number, not a contents search
        {"-1e30", 0, 1, -1, {std::numeric_limits<qint64>::min()}, false},
        {"2", 0, 3, 3, {}, false},                    // section 2
        {"7", 0, 3, 9, {}, false},                    // after the last section: its page
        {"aa1", 0, 4, 6, {}, false},                  // marked index by its sort key
        {"a1", 0, 4, -1, {4}, false},                 // page 4 has no row while index rows are hidden
        {"a12", 0, 0, -1, {}, true},                  // Book page chosen: a text search
        {"[3]", 0, 3, -1, {}, true},                  // no term is written bracketed
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " text row " + std::to_string(c.textRow) + " number row "
                     + std::to_string(c.numberRow));
        tab.textPopup.chosen = c.textRow;
        tab.numberPopup.chosen = c.numberRow;
        tab.list.selected = -1;
        tab.goneTo.clear();
        tab.status = "old";
        search(QString::fromUtf8(c.word));
        tab.word.clear();
        EXPECT_EQ(tab.selectedPage(), c.selectedPage);
        EXPECT_EQ(tab.goneTo, c.goneTo);
        EXPECT_EQ(tab.status, c.notFound ? SearchDispatch::notFoundMessage() : QString());
    }
}

TEST_F(SearchTest, TheFirstRowOfThePageIsSelected)
{
    tab.textPopup.chosen = 1;
    search("first words");
    EXPECT_EQ(tab.list.selected, 3); // the heading row "Part I" of page 2
}

TEST_F(SearchTest, RepeatedSearchesStepThroughTheHitsAndWrapAround)
{
    tab.textPopup.chosen = 1;
    QList<qint64> shown;
    for (int press = 0; press < 4; ++press) {
        search("garden");
        shown.append(tab.selectedPage());
    }
    EXPECT_EQ(shown, QList<qint64>({3, 9, 3, 9}));
    EXPECT_EQ(data.SearchResult, QList<qint64>({3, 9}));

    // An index search in between keeps the stepping where it was.
    tab.textPopup.chosen = 3;
    search("garden");
    tab.textPopup.chosen = 1;
    search("garden");
    EXPECT_EQ(tab.selectedPage(), 3);

    // A changed word searches anew.
    search("gardens");
    EXPECT_EQ(tab.status, SearchDispatch::notFoundMessage());
    search("page");
    EXPECT_EQ(tab.selectedPage(), 6);
}

TEST_F(SearchTest, ASearchStartedWhileAnotherGivesTheEventLoopATurnLeavesEveryHitOnce)
{
    // The search button pressed again while a contents search gives the
    // event loop its first turn (which it does at once when no turn was
    // given for a while).
    tab.textPopup.chosen = 1;
    tab.word = "garden";
    // Enough pages for the search to look at the clock more than once.
    for (int page = 10; page < 300; ++page) {
        data.Contents.append("filler");
        data.ContentsNum.append(page);
    }
    // A search before starts the clock of the turns.
    data.mSearchContents("none of these");
    data.SearchResult.clear();
    bool pressedAgain = false;
    QTimer::singleShot(0, [&] {
        pressedAgain = true;
        SearchDispatch::mSearch(data, tab);
    });
    QThread::msleep(20);
    data.mSearchContents("garden");
    ASSERT_TRUE(pressedAgain);
    EXPECT_EQ(data.SearchResult, QList<qint64>({3, 9}));
    EXPECT_EQ(tab.selectedPage(), 3);
}

TEST_F(SearchTest, AFailedSearchLeavesTheSelectionAsItWas)
{
    tab.textPopup.chosen = 1;
    search("garden");
    search("unknown");
    EXPECT_EQ(tab.selectedPage(), 3);
    EXPECT_TRUE(tab.goneTo.isEmpty());
}

TEST_F(SearchTest, AnEmptyWordDoesNothing)
{
    tab.status = "earlier message";
    search("");
    EXPECT_EQ(tab.status, "earlier message");
    EXPECT_EQ(tab.list.selected, -1);
}

TEST(SearchDispatch, SignatureMarksAreWordsWithADigitOneToNine)
{
    EXPECT_TRUE(SearchDispatch::mIsFormatSearchWord("a12"));
    EXPECT_TRUE(SearchDispatch::mIsFormatSearchWord("x0y9"));
    EXPECT_FALSE(SearchDispatch::mIsFormatSearchWord("a00"));
    EXPECT_FALSE(SearchDispatch::mIsFormatSearchWord("abc"));
    EXPECT_FALSE(SearchDispatch::mIsFormatSearchWord(""));
}

TEST_F(SearchTest, SearchesFollowTheModelAsItNowStands)
{
    EXPECT_EQ(data.mGetBookPage("4"), 5);
    data.mSearchContents("garden");
    EXPECT_EQ(data.SearchResult, QList<qint64>({3, 9}));
    EXPECT_EQ(data.mSearchIndex("Names", "seth"), 5);

    // A re-listing refills the page labels; a changed model is searched as it is.
    QFile file(QDir(package).filePath("Data.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\ta\n4\tb\n");
    file.close();
    PackageReader::mReloadList(data, tab, false);
    EXPECT_EQ(data.mGetBookPage("4"), 1);
    data.Contents.append("A garden party");
    data.ContentsNum.append(12);
    data.SearchResult.clear();
    data.mSearchContents("GARDEN");
    EXPECT_EQ(data.SearchResult, QList<qint64>({3, 9, 12}));
    data.IndexDictionary.find("Names")->append("\t\tZeno\t14");
    EXPECT_EQ(data.mSearchIndex("Names", "zeno"), 14);
}
