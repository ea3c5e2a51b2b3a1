// Reading a package's page table into the data and what its tab shows, and
// re-listing it.
#include "DataFixture.h"

#include "data/EditorDataFile.h"
#include "data/EditorPageTable.h"
#include "data/PackageReader.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

// The position in this list is the page number, counted from 0, and the label is free text: page 6
// is "2/45" and page 7 has an empty label. Code that finds pages must therefore go by position,
// not by reading the label as a number.
const QStringList kCompositeLabels{"I", "II", "1", "2", "3", "4", "2/45", "", "12", "XII"};

const QStringList kRowsWithoutIndex{
    "I|\u25B7Preface|0",
    "I|     Avant-propos de l'\u00E9diteur|0",
    "II|     \u00C9l\u00E8ve studies|1",
    "1|\u25B7Part I|2",
    "1|\u25B7Chapter 1|2",
    "1|     First words|2",
    "2|     The garden|3",
    "4|\u25B7Chapter 2|5",
    "4|     Second chapter text|5",
    "2/45|     Volume two page|6",
    "|     no label text <<unclosed|7",
    "XII|     Garden again|9",
};

// Within a page the order is headings, index rows, then text. Page 4 holds nothing but an index
// item, so it gets a row in this list alone. Index rows keep the spelling of their own line, as in
// "NAMES: Seth", although the entry is stored under "Names".
const QStringList kRowsWithIndex{
    "I|\u25B7Preface|0",
    "I|     Avant-propos de l'\u00E9diteur|0",
    "II|\u25BANames: Abel|1",
    "II|     \u00C9l\u00E8ve studies|1",
    "1|\u25B7Part I|2",
    "1|\u25B7Chapter 1|2",
    "1|\u25BA\u00A7: 1|2",
    "1|     First words|2",
    "2|\u25BANames: Cain|3",
    "2|\u25BA\u00A7: 2|3",
    "2|     The garden|3",
    "3|\u25BA*Sig: A1|4",
    "4|\u25B7Chapter 2|5",
    "4|\u25BANAMES: Seth|5",
    "4|     Second chapter text|5",
    "2/45|\u25BA*Sig: AA1|6",
    "2/45|     Volume two page|6",
    "|     no label text <<unclosed|7",
    "XII|\u25BA\u00A7: 3|9",
    "XII|     Garden again|9",
};

// Checks what searches use, which must be the same whether or not index rows are listed. The data
// name must be "Book", so a caller that reads a folder of another name sets it first.
void expectCompositeModel(const DataObject& data)
{
    EXPECT_EQ(data.PageName, kCompositeLabels);
    EXPECT_EQ(data.TableItem, QStringList({"Preface", "Part I", "Chapter 1", "Chapter 2"}));
    // The item lists and their Num lists run in parallel: heading i stands on page
    // TableItemNum[i]. "Part I" and "Chapter 1" share page 2, so a page may occur twice.
    EXPECT_EQ(data.TableItemNum, QList<qint64>({0, 2, 2, 5}));
    EXPECT_EQ(data.Contents,
              QStringList({"Avant-propos de l'\u00E9diteur", "\u00C9l\u00E8ve studies", "First words",
                           "The garden", "Second chapter text", "Volume two page",
                           "no label text <<unclosed", "Garden again"}));
    EXPECT_EQ(data.ContentsNum, QList<qint64>({0, 1, 2, 3, 5, 6, 7, 9}));
    EXPECT_EQ(data.IndexNames, QStringList({"Names", "\u00A7", "*Sig"}));
    // Nature 0 marks an index of words and 1 one of numbers; this decides which of the two popups
    // offers the index. "*Sig" is 1 although its first item is "A1".
    EXPECT_EQ(data.IndexNature, QList<qint64>({0, 1, 1}));
    EXPECT_EQ(data.IndexDictionary.count(), 3);
    // An index is one string: item, tab, page, with two tabs between entries. Looking it up as
    // "names" also shows that the key ignores case.
    EXPECT_EQ(data.IndexDictionary.value("names"), "Abel\t1\t\tCain\t3\t\tSeth\t5");
    EXPECT_EQ(data.IndexDictionary.value("\u00A7"), "1\t2\t\t2\t3\t\t3\t9");
    EXPECT_EQ(data.IndexDictionary.value("*Sig"), "A1\t4\t\tAA1\t6");
    EXPECT_EQ(data.DataName, "Book");
}

QList<qint64> pagesOf(const QList<PageListRow>& rows)
{
    QList<qint64> pages;
    for (const PageListRow& row : rows)
        pages.append(row.page);
    return pages;
}

using DataFixture::describe;

} // namespace

TEST_F(DataTest, CompositePageTableFillsModelRowsAndPopups)
{
    openPackage(DataFixture::compositeDataTxt());
    expectCompositeModel(data);
    EXPECT_EQ(describe(reading.rows), kRowsWithoutIndex);
    // RowPage leads from a row of the list to its page, so it must have one number for each row,
    // in the same order; otherwise a chosen row would lead to the wrong page.
    EXPECT_EQ(data.RowPage, pagesOf(reading.rows));
    EXPECT_EQ(reading.textIndexNames, QStringList({"Names"}));
    EXPECT_EQ(reading.numberIndexNames, QStringList({"\u00A7", "*Sig"}));
    EXPECT_EQ(reading.textRow, 0);
    EXPECT_EQ(reading.numberRow, 0);
    EXPECT_TRUE(dialogs.log.isEmpty());
}

TEST_F(DataTest, EveryKindOfLineEndReadsAlike)
{
    for (const QByteArray& lineEnd : {QByteArray("\r\n"), QByteArray("\r")}) {
        SCOPED_TRACE(lineEnd.toHex().toStdString());
        DataObject other;
        // The hex of the line end goes into the folder name, as in "Book0d0a.pkg" and
        // "Book0d.pkg", so that the two packages do not share a folder.
        const QString folder =
            writePackage("Book" + QString::fromLatin1(lineEnd.toHex()) + ".pkg",
                         DataFixture::withLineEnds(DataFixture::compositeDataTxt(), lineEnd));
        const std::optional<PackageReader::Reading> read = PackageReader::mReadData(folder, other);
        ASSERT_TRUE(read);
        // The folder names differ from "Book.pkg" here, so the name is set to the one
        // expectCompositeModel asks for.
        other.DataName = "Book";
        expectCompositeModel(other);
        EXPECT_EQ(describe(read->rows), kRowsWithoutIndex);
    }
}

TEST_F(DataTest, StoredIndexSettingShowsIndexRowsAfterHeadingsBeforeText)
{
    // The first two stored lines are the chosen popup rows, 3 and 4, which come back in the
    // reading below.
    openPackage(DataFixture::compositeDataTxt(), "3\n4\n0\n1\n");
    EXPECT_EQ(describe(reading.rows), kRowsWithIndex);
    // The flag and the marker must agree in both directions, so that code can tell an index row
    // without looking at its text.
    for (const PageListRow& row : reading.rows)
        EXPECT_EQ(row.indexRow, row.shownText().startsWith(u'\u25BA')) << row.shownText().toStdString();
    EXPECT_EQ(data.RowPage, pagesOf(reading.rows));
    EXPECT_EQ(reading.textRow, 3);
    EXPECT_EQ(reading.numberRow, 4);
    expectCompositeModel(data);
}

TEST_F(DataTest, ReListingTogglesIndexRowsAndLeavesTheModel)
{
    openPackage(DataFixture::compositeDataTxt());
    // The first pass adds the index rows, the second would show rows appended instead of replaced,
    // and the last must lead back to the list of the opening.
    for (const bool showIndex : {true, true, false}) {
        const std::optional<QList<PageListRow>> rows = PackageReader::mReloadList(data, showIndex);
        ASSERT_TRUE(rows);
        EXPECT_EQ(describe(*rows), showIndex ? kRowsWithIndex : kRowsWithoutIndex);
        EXPECT_EQ(data.RowPage, pagesOf(*rows));
    }
    // Re-listing twice never doubled the entries.
    expectCompositeModel(data);
}

TEST_F(DataTest, ReListingReadsTheFileAsItNowIsButSearchesKeepTheFirstReading)
{
    openPackage(DataFixture::compositeDataTxt());
    QFile file(QDir(package).filePath("Data.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x\t<<New heading>>\ny\tnew text</Other/_/t/>\n");
    file.close();
    const std::optional<QList<PageListRow>> rows = PackageReader::mReloadList(data, true);
    ASSERT_TRUE(rows);
    // Labels, rows and RowPage follow the file as it is now, while the four headings and the index
    // entries of the opening stay. The new "Other" item is therefore listed as a row but has no
    // entry in the dictionary.
    EXPECT_EQ(data.PageName, QStringList({"x", "y"}));
    EXPECT_EQ(describe(*rows), QStringList({"x|\u25B7New heading|0", "y|\u25BAOther: t|1", "y|     new text|1"}));
    EXPECT_EQ(data.RowPage, QList<qint64>({0, 1, 1}));
    EXPECT_EQ(data.TableItem.size(), 4);
    EXPECT_FALSE(data.IndexDictionary.hasKey("Other"));
}

TEST_F(DataTest, MissingPageTableIsReportedAndChangesNothing)
{
    // A null QByteArray makes a package without a page table. That differs from QByteArray(""),
    // used in the next test, which makes an empty table that opens without pages.
    const QString folder = writePackage("Empty.pkg", QByteArray());
    EXPECT_FALSE(PackageReader::mReadData(folder, data));
    // The reading shows nothing: its caller tells the user.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(data.PageName.isEmpty());
    EXPECT_TRUE(data.DataName.isEmpty());

    openPackage(DataFixture::compositeDataTxt());
    QFile::remove(QDir(package).filePath("Data.txt"));
    EXPECT_FALSE(PackageReader::mReloadList(data, true));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // A failed re-listing must leave labels and RowPage as they were, since the rows of the
    // opening are still the ones they belong to.
    EXPECT_EQ(data.PageName, kCompositeLabels);
    EXPECT_EQ(data.RowPage, pagesOf(reading.rows));
}

// A line is a page only if it has a tab, so "12" and "13" alone give none. The contents end at the
// next tab: in "2\t \t<<x>>" they are a single space, and the heading after it is not read. A
// byte-order mark is dropped from the first label, and bad bytes become U+FFFD instead of stopping
// the reading.
TEST_F(DataTest, BadPageTablesOpenWithWhatCanBeRead)
{
    const QString longText(200000, QLatin1Char('x'));
    struct Case {
        const char* what;
        QByteArray text;
        QStringList labels;
        QStringList rows;
    } cases[] = {
        {"empty", QByteArray(""), {}, {}},
        {"labels only", QByteArray("1\t\n2\t \t<<x>>\n"), {"1", "2"}, {}},
        {"no tab anywhere", QByteArray("12\n13\r\n\n"), {}, {}},
        {"byte-order mark", QByteArray("\xEF\xBB\xBF" "5\ttext"), {"5"}, {"5|     text|0"}},
        {"invalid UTF-8", QByteArray("1\tcaf\xE9 \xFF\n2\tok\n"), {"1", "2"},
         {"1|     caf\uFFFD \uFFFD|0", "2|     ok|1"}},
        {"unbalanced markup", QByteArray("1\t<<open </Idx/_/a text\n2\t>> /> <<>>\n"), {"1", "2"},
         {"1|     <<open </Idx/_/a text|0", "2|     >> /> <<>>|1"}},
        {"very long line", "7\t" + longText.toUtf8() + "\n", {"7"}, {"7|     " + longText + "|0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataObject model;
        const std::optional<PackageReader::Reading> read =
            PackageReader::mReadData(writePackage(QString("%1.pkg").arg(c.what), c.text), model);
        ASSERT_TRUE(read);
        EXPECT_EQ(model.PageName, c.labels);
        EXPECT_EQ(describe(read->rows), c.rows);
        EXPECT_TRUE(model.IndexNames.isEmpty());
        EXPECT_TRUE(model.TableItem.isEmpty());
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DataTest, APageTableThatIsNotTextIsReportedAsDamaged)
{
    QByteArray noise;
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator random(14);
    for (int i = 0; i < 8192; ++i)
        noise += char(random.bounded(256));
    QByteArray mostlyLatin1;
    for (int i = 0; i < 10; ++i)
        mostlyLatin1 += QByteArray::number(i) + (i < 6 ? "\tcaf\xE9\n" : "\tcafe\n");
    // The length must be given, because without it the array would end at the NUL: 6 + 7 + 8 = 21
    // bytes for the three lines.
    const QByteArray withNul("1\tone\n2\tt\0wo\n3\tthree\n", 21);
    struct Case {
        const char* what;
        QByteArray text;
        bool damaged;
    } cases[] = {
        {"random bytes", noise, true},
        {"NUL bytes", withNul, true},
        {"most lines not UTF-8", mostlyLatin1, true},
        {"some lines not UTF-8", mostlyLatin1.mid(mostlyLatin1.indexOf("4\t")), false},
        {"the composite table", DataFixture::compositeDataTxt(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataObject model;
        const auto reading = PackageReader::mReadData(writePackage(QString("%1.pkg").arg(c.what), c.text), model);
        // Damage is a flag on a reading that succeeded; an empty result is kept for a missing page
        // table.
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->damaged, c.damaged);
    }

    // What can be read still opens, every line on its own page.
    DataObject model;
    ASSERT_TRUE(PackageReader::mReadData(writePackage("Nul.pkg", withNul), model));
    EXPECT_EQ(model.PageName, QStringList({"1", "2", "3"}));
    EXPECT_EQ(model.ContentsNum, QList<qint64>({0, 1, 2}));
    EXPECT_EQ(model.Contents.last(), "three");
}

TEST(DataObject, ANewObjectIsEmptyWithFourZeroSettings)
{
    DataObject data;
    // An entry is put in first, to show that Constructor clears an object already in use.
    data.IndexDictionary.setValue("left over", "x\t1");
    data.Constructor();
    EXPECT_EQ(data.IndexDictionary.count(), 0);
    EXPECT_EQ(data.PkgPref, QList<qint64>({0, 0, 0, 0}));
    EXPECT_TRUE(data.PageName.isEmpty() && data.SearchResult.isEmpty() && data.IndexNames.isEmpty());
    EXPECT_TRUE(data.PDFFi.isEmpty() && data.DataPackageFi.isEmpty());
}

TEST(PackageReader, DataNameDropsTheFirstPkgInAnyCase)
{
    // The first ".pkg" goes, not the last: "a.pkg.b.pkg" becomes "a.b.pkg". A slash at the end
    // does not count, and a name without ".pkg" stays as it is.
    const QList<QPair<QString, QString>> cases{
        {"/x/Book.pkg", "Book"}, {"/x/Book.PKG", "Book"}, {"/x/a.pkg.b.pkg", "a.b.pkg"},
        {"/x/Book.pkg/", "Book"}, {"/x/Plain", "Plain"}};
    for (const auto& [folder, name] : cases)
        EXPECT_EQ(PackageReader::dataNameOf(folder), name) << folder.toStdString();
}

TEST_F(DataTest, StoredPopupRowsAreChosenAndUnknownOnesFallBackToTheFirst)
{
    struct Case {
        QByteArray settings;
        int textRow;
        int numberRow;
    } cases[] = {
        {"3\n1\n", 3, 1},     // an index row and "Pdf page"
        {"-1\n-1\n", -1, -1}, // none chosen
        {"9\n-7\n", 0, 0},    // rows the popups do not have
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.toStdString());
        // The cases share the fixture's data, so what the last opening left is cleared; old index
        // entries would otherwise be joined by the new ones.
        data.PkgPref = {0, 0, 0, 0};
        data.IndexNames.clear();
        data.IndexNature.clear();
        data.IndexDictionary.clear();
        data.PageName.clear();
        openPackage(DataFixture::compositeDataTxt(), c.settings);
        // -1 is a valid choice meaning no row and must survive; other numbers outside the popup,
        // such as 9 or -7, become 0.
        EXPECT_EQ(reading.textRow, c.textRow);
        EXPECT_EQ(reading.numberRow, c.numberRow);
    }
}

TEST_F(DataTest, TheEditorFindsThePagesTheReaderFinds)
{
    // One line rule serves both: the editor's rows are the reader's pages,
    // each with its label and its whole contents field.
    openPackage(DataFixture::compositeDataTxt());
    EditorPageTable table;
    EditorDataFile::read(QDir(package).filePath("Data.txt"), table);
    QStringList labels;
    for (int row = 0; row < table.rowCount(); ++row)
        labels.append(table.bookPage(row));
    EXPECT_EQ(labels, data.PageName);
    // The editor keeps the markup of the field, where the reader splits the same line into a
    // heading, a text and an index entry. Row 5 here is page 5, labelled "4".
    EXPECT_EQ(table.contents(5), "<<Chapter 2>>Second chapter text</NAMES/_/Seth/>");
    EXPECT_EQ(table.contents(7), "no label text <<unclosed");
}
