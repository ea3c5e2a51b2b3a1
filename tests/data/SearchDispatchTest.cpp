// Searches of a data tab against the composite page table: which popup a word
// goes to, what each row searches, which page and row it finds, and how a
// repeated search steps through its hits. A search takes what the user asked
// (a word, the popups' chosen rows) and the data; no control takes part.
#include "DataFixture.h"

#include "data/PackageReader.h"
#include "data/SearchDispatch.h"

#include <QDir>
#include <QFile>

#include <limits>
#include <string>

namespace {

using Result = SearchOutcome::Result;

struct SearchCase {
    const char* word;
    int textRow;
    int numberRow;
    Result result;
    qint64 page;   // the page found; -1 when not found
    bool onARow;   // a row of the list carries the page
};

// A popup's rows as the tab shows them: its fixed rows (the separator has no
// text), then the index names that the reading listed.
QString rowText(const QStringList& fixedRows, const QStringList& indexNames, int row)
{
    return (fixedRows + indexNames).value(row);
}

} // namespace

class SearchTest : public DataTest {
protected:
    SearchTest() { openPackage(DataFixture::compositeDataTxt()); }

    // Searches `word` with the rows `textRow` and `numberRow` chosen, as the
    // tab asks for it.
    SearchOutcome search(const QString& word)
    {
        SearchRequest request;
        request.word = word;
        request.textRow = textRow;
        request.textRowName = rowText({"Chapter name", "Contents", ""}, reading.textIndexNames, textRow);
        request.numberRow = numberRow;
        request.numberRowName = rowText({"Book page", "Pdf page", ""}, reading.numberIndexNames, numberRow);
        return SearchDispatch::mSearch(data, request);
    }

    // The page found by the search of `word`; -1 when nothing was found.
    qint64 pageOf(const QString& word) { return search(word).page; }

    // The first row of the list that carries `page`; -1 for none.
    int firstRowOf(qint64 page) const
    {
        for (int row = 0; row < reading.rows.size(); ++row)
            if (reading.rows[row].page == page)
                return row;
        return -1;
    }

    int textRow = 0;
    int numberRow = 0;
};

const qint64 kBeyond = std::numeric_limits<qint64>::max();
const std::string kFourHundredDigits = "9" + std::string(399, '9');

// Text popup: Chapter name, Contents, -, Names.
// Number popup: Book page, Pdf page, -, §, *Sig.
TEST_F(SearchTest, EachPopupRowFindsItsPageAndRow)
{
    const SearchCase cases[] = {
        {"chapter", 0, 0, Result::Found, 2, true},              // first heading hit: Chapter 1
        {"\xC3\x89L\xC3\x88VE", 1, 0, Result::Found, 1, true},  // accents folded, case ignored
        {"eleve", 1, 0, Result::Found, 1, true},
        {"avant-propos", 1, 0, Result::Found, 0, true},
        {"zzz", 1, 0, Result::NotFound, -1, false},
        {"nothing", 0, 0, Result::NotFound, -1, false},
        {"cain", 3, 0, Result::Found, 3, true},
        {"bob", 3, 0, Result::Found, 1, true},                  // sorts between Abel and Cain
        {"zed", 3, 0, Result::Found, 5, true},                  // after the last entry
        {"abc", 2, 0, Result::NotFound, -1, false},             // the separator row names no index
        {"abc", -1, 0, Result::NotFound, -1, false},            // no row chosen
        {"12", 0, 0, Result::Found, 8, false},                  // a page without rows: the view moves
        {"2", 0, 0, Result::Found, 3, true},
        {"2r", 0, 0, Result::Found, 1, true},
        {"12R", 0, 0, Result::Found, 9, true},
        {"2/45", 0, 0, Result::Found, 6, true},
        {"99", 0, 0, Result::NotFound, -1, false},              // no such book page
        {"[5]", 0, 1, Result::NotFound, -1, false},             // reads as 0: PDF page -1
        {"1", 0, 1, Result::Found, 0, true},
        {"2.9", 0, 1, Result::Found, 1, true},
        {"1000", 0, 1, Result::Found, 999, false},
        {"-4", 0, 1, Result::Found, -5, false},                 // no row; the view ignores it
        {"99999999999999999999", 0, 1, Result::Found, kBeyond, false}, // held in range: the last page
        {"1e30", 1, 1, Result::Found, kBeyond, false},
        {kFourHundredDigits.c_str(), 1, 1, Result::Found, kBeyond, false}, // a number, not a contents search
        {"-1e30", 0, 1, Result::Found, std::numeric_limits<qint64>::min(), false},
        {"2", 0, 3, Result::Found, 3, true},                    // section 2
        {"7", 0, 3, Result::Found, 9, true},                    // after the last section: its page
        {"aa1", 0, 4, Result::Found, 6, true},                  // marked index by its sort key
        {"a1", 0, 4, Result::Found, 4, false},                  // page 4 has no row while index rows are hidden
        {"a12", 0, 0, Result::NotFound, -1, false},             // Book page chosen: a text search
        {"[3]", 0, 3, Result::NotFound, -1, false},             // no term is written bracketed
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " text row " + std::to_string(c.textRow) + " number row "
                     + std::to_string(c.numberRow));
        textRow = c.textRow;
        numberRow = c.numberRow;
        const SearchOutcome outcome = search(QString::fromUtf8(c.word));
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.page, c.page);
        EXPECT_EQ(outcome.row, c.onARow ? firstRowOf(c.page) : -1);
        EXPECT_EQ(outcome.status, c.result == Result::NotFound ? SearchDispatch::notFoundMessage() : QString());
    }
}

TEST_F(SearchTest, TheFirstRowOfThePageIsFound)
{
    textRow = 1;
    EXPECT_EQ(search("first words").row, 3); // the heading row "Part I" of page 2
}

TEST_F(SearchTest, RepeatedSearchesStepThroughTheHitsAndWrapAround)
{
    textRow = 1;
    QList<qint64> shown;
    for (int press = 0; press < 4; ++press)
        shown.append(pageOf("garden"));
    EXPECT_EQ(shown, QList<qint64>({3, 9, 3, 9}));
    EXPECT_EQ(data.SearchResult.hits(), QList<qint64>({3, 9}));

    // An index search in between keeps the stepping where it was.
    textRow = 3;
    search("garden");
    textRow = 1;
    EXPECT_EQ(pageOf("garden"), 3);

    // A changed word searches anew.
    EXPECT_EQ(search("gardens").result, Result::NotFound);
    EXPECT_EQ(pageOf("page"), 6);
    EXPECT_EQ(data.SearchResult.hits(), QList<qint64>({6}));
}

TEST_F(SearchTest, AnotherKindOfSearchOrAResetGathersAfresh)
{
    // "chapter" heads pages 2 and 5 and stands in the text of page 5.
    textRow = 0;
    EXPECT_EQ(pageOf("chapter"), 2);
    textRow = 1;
    EXPECT_EQ(pageOf("chapter"), 5);
    textRow = 0;
    EXPECT_EQ(pageOf("chapter"), 2);
    EXPECT_EQ(pageOf("chapter"), 5);

    // The search field changed and changed back: the first hit again.
    data.SearchResult.reset();
    EXPECT_EQ(pageOf("chapter"), 2);
}

TEST(SearchHitCursor, StepsRoundItsHitsForItsWordAndKindOnly)
{
    using Kind = SearchHitCursor::Kind;
    SearchHitCursor cursor;
    EXPECT_FALSE(cursor.holds("", Kind::ChapterNames));
    EXPECT_EQ(cursor.currentPage(), -1);

    cursor.start("word", Kind::Contents, {4, 9, 20});
    EXPECT_EQ(cursor.currentPage(), 4);
    EXPECT_EQ(cursor.position(), 0);
    EXPECT_EQ(QList<qint64>({cursor.step(), cursor.step(), cursor.step()}), QList<qint64>({9, 20, 4}));
    EXPECT_TRUE(cursor.holds("word", Kind::Contents));
    EXPECT_FALSE(cursor.holds("Word", Kind::Contents));
    EXPECT_FALSE(cursor.holds("word", Kind::ChapterNames));

    cursor.start("other", Kind::ChapterNames, {});
    EXPECT_TRUE(cursor.isEmpty());
    EXPECT_EQ(cursor.position(), -1);
    EXPECT_FALSE(cursor.holds("other", Kind::ChapterNames));

    cursor.start("word", Kind::Contents, {7});
    cursor.reset();
    EXPECT_TRUE(cursor.isEmpty());
    EXPECT_FALSE(cursor.holds("word", Kind::Contents));
}

TEST_F(SearchTest, AnEmptyWordDoesNothing)
{
    textRow = 1;
    search("garden");
    const SearchOutcome outcome = search("");
    EXPECT_EQ(outcome.result, Result::Nothing);
    EXPECT_TRUE(outcome.status.isEmpty());
    EXPECT_EQ(data.SearchResult.hits(), QList<qint64>({3, 9}));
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
    EXPECT_EQ(data.mSearchContents("garden"), QList<qint64>({3, 9}));
    EXPECT_EQ(data.mSearchIndex("Names", "seth"), 5);

    // A re-listing refills the page labels; a changed model is searched as it is.
    QFile file(QDir(package).filePath("Data.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\ta\n4\tb\n");
    file.close();
    ASSERT_TRUE(PackageReader::mReloadList(data, false));
    EXPECT_EQ(data.mGetBookPage("4"), 1);
    data.Contents.append("A garden party");
    data.ContentsNum.append(12);
    EXPECT_EQ(data.mSearchContents("GARDEN"), QList<qint64>({3, 9, 12}));
    data.IndexDictionary.find("Names")->append("\t\tZeno\t14");
    EXPECT_EQ(data.mSearchIndex("Names", "zeno"), 14);
}

TEST(ContentsSearch, TheFirstSearchOfAListFindsWhatLaterOnesDo)
{
    // A list's first search folds each text on its own; later ones search
    // the list folded once for all: both find the same pages.
    DataObject data;
    data.Constructor();
    data.Contents = {"L'\u00C9L\u00C8VE du Ch\u00E2teau", "eleve", "\u00E9l\u00E8ve-du-ch\u00E2teau", "Stra\u00DFe", "",
                     QString(600, QLatin1Char('x')) + "Élève du chateau"};
    data.ContentsNum = {1, 2, 3, 4, 5, 6};
    data.TableItem = {"Chapitre \u00C9l\u00E8ve", "Strasse"};
    data.TableItemNum = {7, 8};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(data.mSearchContents("\u00E9l\u00E8ve du ch\u00E2teau"), QList<qint64>({1, 6}));
        EXPECT_EQ(data.mSearchContents("ELEVE"), QList<qint64>({1, 2, 3, 6}));
        EXPECT_EQ(data.mSearchContents("STRA\u00DFE"), QList<qint64>({4}));
        EXPECT_EQ(data.mSearchTableItem("STRASSE"), QList<qint64>({8}));
        EXPECT_EQ(data.mSearchTableItem("eleve"), QList<qint64>({7}));
    }
}

TEST(SearchDispatch, ARequestAndAPageTableAreAllASearchNeeds)
{
    // A page table made by hand: page 1 has two rows, page 2 none.
    DataObject data;
    data.Constructor();
    data.PageName = {"i", "1", "2", "3"};
    data.Contents = {"Preface", "A garden path", "The garden gate"};
    data.ContentsNum = {0, 1, 3};
    data.RowPage = {0, 1, 1, 3};
    SearchRequest request;
    request.word = "garden";
    request.textRow = SearchRequest::Contents;
    const SearchOutcome first = SearchDispatch::mSearch(data, request);
    EXPECT_EQ(first.result, Result::Found);
    EXPECT_EQ(first.page, 1);
    EXPECT_EQ(first.row, 1);
    EXPECT_EQ(SearchDispatch::mSearch(data, request).row, 3); // the next hit

    request.word = "2";
    request.numberRow = SearchRequest::BookPage;
    const SearchOutcome rowless = SearchDispatch::mSearch(data, request);
    EXPECT_EQ(rowless.page, 2);
    EXPECT_EQ(rowless.row, -1);

    request.word = "4";
    request.numberRow = 4;
    request.numberRowName = "No such index";
    EXPECT_EQ(SearchDispatch::mSearch(data, request).result, Result::NotFound);
}
