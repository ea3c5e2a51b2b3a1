// Headings, page text and index items of one contents field.
#include "DataFixture.h"

#include "data/PageTreatments.h"

namespace {

using DataFixture::describe;
using Rows = QList<PageListRow>;

// Runs the three treatments on one line, one after another; and checks that
// the reading's all-at-once treatment of the same line gives the same.
void treat(DataObject& data, Rows& list, const QString& contents, const QString& label,
           qint64 page, bool listOnly, bool showIndex)
{
    // The copy is taken before the three treatments change data and list, so that both ways start
    // from the same state even when the model is already filled.
    DataObject atOnce;
    Rows atOnceList = list;
    atOnce.TableItem = data.TableItem;
    atOnce.Contents = data.Contents;
    atOnce.IndexNames = data.IndexNames;
    // The entries are carried over name by name, because an item of this line may join an index
    // begun on an earlier one.
    for (const QString& name : data.IndexNames)
        atOnce.IndexDictionary.setValue(name, data.IndexDictionary.value(name));
    PageTreatments::mTreatLine(contents, label, page, atOnce, atOnceList, listOnly, showIndex);

    // Each treatment gets the whole field and picks out its own part. The order of the calls makes
    // the order of the rows: headings, index rows, text.
    PageTreatments::mTreatTable(contents, label, page, data, list, listOnly);
    PageTreatments::mTreatIndex(contents, label, page, data, list, listOnly, showIndex);
    PageTreatments::mTreatOtherData(contents, label, page, data, list, listOnly);

    EXPECT_EQ(describe(atOnceList), describe(list));
    EXPECT_EQ(atOnce.TableItem, data.TableItem);
    EXPECT_EQ(atOnce.Contents, data.Contents);
    EXPECT_EQ(atOnce.IndexNames, data.IndexNames);
    for (const QString& name : data.IndexNames)
        EXPECT_EQ(atOnce.IndexDictionary.value(name), data.IndexDictionary.value(name));
}

} // namespace

TEST_F(DataTest, HeadingsAndPageTextOfOneLine)
{
    struct Case {
        QString contents;
        QStringList rows;
        QStringList headings;
        QStringList texts;
    } cases[] = {
        {"<<Part I>> <<Chapter 1>> First words",
         {"1|\u25B7Part I|4", "1|\u25B7Chapter 1|4", "1|     First words|4"},
         {"Part I", "Chapter 1"}, {"First words"}},
        {"<< spaced >>", {"1|\u25B7 spaced |4"}, {" spaced "}, {}},
        {"<<>>", {"1|     <<>>|4"}, {}, {"<<>>"}},
        {"<<unclosed text", {"1|     <<unclosed text|4"}, {}, {"<<unclosed text"}},
        {"  <<H>></I/_/t/>\u3000 ", {"1|\u25B7H|4"}, {"H"}, {}},
        {"a  b   c", {"1|     a  b   c|4"}, {}, {"a  b   c"}},
        {"<<See </I/_/x/> here>>tail", {"1|\u25B7See </I/_/x/> here|4", "1|     tail|4"},
         {"See </I/_/x/> here"}, {"tail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents.toStdString());
        DataObject model;
        Rows list;
        treat(model, list, c.contents, "1", 4, false, false);
        EXPECT_EQ(describe(list), c.rows);
        EXPECT_EQ(model.TableItem, c.headings);
        // The list holds the page 4 once for each heading, so a heading without its page, or a
        // page without its heading, would fail here.
        EXPECT_EQ(model.TableItemNum, QList<qint64>(c.headings.size(), 4));
        EXPECT_EQ(model.Contents, c.texts);
        EXPECT_EQ(model.ContentsNum, QList<qint64>(c.texts.size(), 4));

        // Rows only: the same rows, the model untouched.
        Rows again;
        DataObject untouched;
        treat(untouched, again, c.contents, "1", 4, true, false);
        EXPECT_EQ(describe(again), c.rows);
        EXPECT_TRUE(untouched.TableItem.isEmpty());
        EXPECT_TRUE(untouched.Contents.isEmpty());
    }
}

TEST_F(DataTest, IndexItemsGiveEntriesAndRows)
{
    // An item reads "</name/_/item/>". The entry stops at a second "/_/" while the row shows it
    // all: "</N/_/A/_/B/>" is stored as "A" and shown as "A/_/B". Without an item the entry is
    // just a tab and the page, and the row has no colon. Repeated items are kept twice, and even
    // an empty name makes an index.
    struct Case {
        QString contents;
        QString name;
        QString entries;
        QStringList rows;
    } cases[] = {
        {"</N/_/A/> text </N/_/B/>", "N", "A\t3\t\tB\t3", {"L|\u25BAN: A|3", "L|\u25BAN: B|3"}},
        {"</N/>", "N", "\t3", {"L|\u25BAN|3"}},
        {"</N/_/A/_/B/>", "N", "A\t3", {"L|\u25BAN: A/_/B|3"}},
        {"</N/_/a/b-c\u00A7/>", "N", "a/b-c\u00A7\t3", {"L|\u25BAN: a/b-c\u00A7|3"}},
        {"</N/_/A/></N/_/A/>", "N", "A\t3\t\tA\t3", {"L|\u25BAN: A|3", "L|\u25BAN: A|3"}},
        {"<//_/x/>", "", "x\t3", {"L|\u25BA: x|3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents.toStdString());
        DataObject model;
        Rows list;
        PageTreatments::mTreatIndex(c.contents, "L", 3, model, list, false, true);
        EXPECT_EQ(model.IndexNames, QStringList({c.name}));
        EXPECT_EQ(model.IndexDictionary.value(c.name), c.entries);
        EXPECT_EQ(describe(list), c.rows);
        // The reading's all-at-once treatment records the same.
        DataObject atOnce;
        Rows atOnceRows;
        PageTreatments::mTreatLine(c.contents, "L", 3, atOnce, atOnceRows, false, true);
        EXPECT_EQ(atOnce.IndexDictionary.value(c.name), c.entries);
        // mTreatLine also lists the page text, such as "text" in the first case. That row comes
        // after the index rows, so only the first ones are compared.
        EXPECT_EQ(describe(atOnceRows).mid(0, c.rows.size()), c.rows);
    }
}

TEST_F(DataTest, IndexNamesJoinWithoutRegardToCaseAndKeepTheirFirstSpelling)
{
    Rows list;
    PageTreatments::mTreatIndex("</Names/_/Abel/>", "1", 0, data, list, false, false);
    // "NAMES" adds to the index begun as "Names" on page 0 and makes no second one; "Other" is new
    // and goes to the end. With both flags false the entries are recorded but no row is listed.
    PageTreatments::mTreatIndex("</NAMES/_/Cain/></Other/_/x/>", "2", 1, data, list, false, false);
    EXPECT_EQ(data.IndexNames, QStringList({"Names", "Other"}));
    EXPECT_EQ(data.IndexDictionary.value("names"), "Abel\t0\t\tCain\t1");
    EXPECT_TRUE(list.isEmpty());

    // Rows only and no index rows: nothing at all changes.
    PageTreatments::mTreatIndex("</New/_/y/>", "3", 2, data, list, true, false);
    EXPECT_EQ(data.IndexNames.size(), 2);
    EXPECT_TRUE(list.isEmpty());
}

TEST(PageTreatments, TheFirstItemOfAnIndexDecidesItsNature)
{
    // The entry comes with its page, so the digit has to stand at the very start: "\t5" is an
    // empty item on page 5 and gives 0, as does " 5". One leading digit is enough, as in "3b". A
    // name with "*" gives 1 even for "A1".
    struct Case {
        const char* name;
        const char* firstEntry;
        qint64 nature;
    } cases[] = {
        {"N", "12\t0", 1},       {"N", "3b\t5", 1},    {"N", "Abel\t5", 0},
        {"*Sig", "A1\t0", 1},    {"N", "000\t5", 1},   {"N", "0\t5", 1},
        {"N", "\t5", 0},         {"N", " 5\t2", 0},    {"\u00A7", "1\t2", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageTreatments::indexNature(QString::fromUtf8(c.name), c.firstEntry), c.nature)
            << c.name << " / " << c.firstEntry;
}

TEST_F(DataTest, LaterItemsNeverChangeTheNature)
{
    Rows list;
    PageTreatments::mTreatIndex("</Words/_/alpha/></Words/_/12/>", "1", 0, data, list, false, false);
    PageTreatments::mTreatIndex("</Nums/_/1/></Nums/_/beta/>", "1", 0, data, list, false, false);
    // "Words" begins with "alpha" and stays 0 despite the later "12"; "Nums" begins with "1" and
    // stays 1 despite "beta". An index thus does not change its kind halfway through a reading.
    EXPECT_EQ(data.IndexNature, QList<qint64>({0, 1}));
}

TEST_F(DataTest, ItemsAreTakenAsTheyStandAndCuttingMakesNoNewOne)
{
    // Taking "</N/_/x/>" out leaves "</y/>", which the field itself never held
    // as an item; the page text keeps what is left.
    Rows list;
    treat(data, list, "<</N/_/x/>/y/>", "1", 0, false, true);
    EXPECT_EQ(data.IndexNames, QStringList({"N"}));
    EXPECT_EQ(data.IndexDictionary.value("N"), "x\t0");
    EXPECT_FALSE(data.IndexDictionary.hasKey("y"));
    EXPECT_EQ(describe(list), QStringList({"1|\u25BAN: x|0", "1|     </y/>|0"}));

    // The same for headings: "<<<<a>>>>" holds the heading "<<a" and the text ">>".
    DataObject other;
    Rows rows;
    // The heading runs from the first "<<" to the first ">>" after it, so the inner "<<" belongs
    // to its text, and the ">>" left over has nothing to close.
    treat(other, rows, "<<<<a>>>>", "1", 0, false, false);
    EXPECT_EQ(other.TableItem, QStringList({"<<a"}));
    EXPECT_EQ(other.Contents, QStringList({">>"}));
}

TEST_F(DataTest, ALineOfManyHeadingsAndItemsIsReadInOnePass)
{
    // At this size a treatment that searched or copied the whole field again for each item would
    // take time growing with the square of the count.
    const int count = 200000;
    const QString contents = QStringLiteral("<<h>></N/_/t/>").repeated(count) + QStringLiteral("tail");
    Rows list;
    treat(data, list, contents, "1", 0, false, false);
    EXPECT_EQ(data.TableItem.size(), count);
    // Each entry "t\t0" has 3 characters and each separator 2, and the last entry has no
    // separator: 200000 * 5 - 2 = 999998.
    EXPECT_EQ(data.IndexDictionary.value("N").size(), qsizetype(count) * 5 - 2);
    EXPECT_EQ(data.Contents, QStringList({"tail"}));
    // One row for each heading and one for "tail"; the items add none, because index rows are
    // switched off in this call.
    EXPECT_EQ(list.size(), count + 1);
}
