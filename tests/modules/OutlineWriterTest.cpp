/*
 * Checks OutlineWriter from the outside: a small PDF is written into a temporary home, bookmarks
 * are queued with addBookmark, and saveToDesktop gives the path of the copy. outlineOf then reads
 * that copy with QtPdf and flattens its outline into a list, so the tests compare what a reader of
 * the PDF sees and not the writer's own state. digest shows whether a file's bytes have changed.
 * Pages go in counted from 1 and come back counted from 0, so expected pages are one lower than
 * those passed in.
 */
#include "modules/OutlineWriter.h"
#include "platform/core/Errors.h"
#include "support/core/FullDisk.h"
#include "support/core/PdfFixture.h"
#include "support/core/TempHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfBookmarkModel>
#include <QPdfDocument>

#include <gtest/gtest.h>

namespace {

// Depth is kept as a number, so a list in depth-first order is enough to describe the tree. The
// defaulted comparison goes member by member and lets EXPECT_EQ compare whole lists.
struct Entry {
    QString title;
    int level;
    int page;   // 0-based, as the bookmark model gives it
    bool operator==(const Entry&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Entry;
// without it a failure would not show the fields in this form.
void PrintTo(const Entry& e, std::ostream* os)
{
    *os << "{" << e.title.toStdString() << ", level " << e.level << ", page " << e.page << "}";
}

// The outline of a PDF as QtPdf reads it, depth first.
QList<Entry> outlineOf(const QString& path)
{
    QPdfDocument document;
    // An empty list would look like a PDF without bookmarks, so a failed load gives one marker
    // entry that no expected list holds.
    if (document.load(path) != QPdfDocument::Error::None)
        return {{QStringLiteral("<unreadable>"), -1, -1}};
    // Declared after the document it points to, so it is destroyed first.
    QPdfBookmarkModel model;
    model.setDocument(&document);
    QList<Entry> entries;
    // The lambda calls itself and therefore needs a named type. A row is appended before its
    // children are visited, which gives the depth-first order.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            entries.append({index.data(int(QPdfBookmarkModel::Role::Title)).toString(),
                            index.data(int(QPdfBookmarkModel::Role::Level)).toInt(),
                            index.data(int(QPdfBookmarkModel::Role::Page)).toInt()});
            walk(index);
        }
    };
    // An invalid index stands for the root of a Qt model, so this starts at the top-level rows.
    walk(QModelIndex());
    return entries;
}

QByteArray digest(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, which never equals a real SHA-256 digest
    // of 32 bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class OutlineWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdf = home.documents() + QStringLiteral("/Book.pdf");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a PDF that was not written.
        ASSERT_TRUE(PdfFixture::write(pdf, 5));
    }

    TempHome home;
    QString pdf;
};

} // namespace

TEST_F(OutlineWriterTest, TheCopyCarriesTheBookmarksInTheirOrder)
{
    const QByteArray before = digest(pdf);
    OutlineWriter writer(pdf);
    // Pages 3, 1, 5 and 3 are out of order and hold a repeat, so sorting by page or dropping
    // duplicates would show. The titles beyond ASCII check their encoding.
    writer.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("Chapter 1"), 3);
    writer.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("第一章 序論"), 1);
    writer.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("Égalité, « guillemets »"), 5);
    writer.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("Chapter 1, again"), 3);
    const QString copy = writer.saveToDesktop();
    EXPECT_EQ(copy, home.desktop() + QStringLiteral("/Book.pdf"));
    EXPECT_EQ(outlineOf(copy), (QList<Entry>{{"Chapter 1", 0, 2},
                                             {QStringLiteral("第一章 序論"), 0, 0},
                                             {QStringLiteral("Égalité, « guillemets »"), 0, 4},
                                             {"Chapter 1, again", 0, 2}}));
    EXPECT_EQ(writer.skippedCount(), 0);
    EXPECT_EQ(digest(pdf), before) << "the PDF itself is not changed";
    QPdfDocument document;
    ASSERT_EQ(document.load(copy), QPdfDocument::Error::None);
    EXPECT_EQ(document.pageCount(), 5);
}

TEST_F(OutlineWriterTest, ARootTitleHoldsEveryBookmarkBelowIt)
{
    // Zero rows covers a root title with nothing below it. The second round finds the first copy
    // on the Desktop, so the path that saveToDesktop returns is used and not a fixed name.
    for (const int rows : {3, 0}) {
        OutlineWriter writer(pdf);
        writer.setRootTitle(QStringLiteral("Contents"));
        QList<Entry> expected = {{"Contents", 0, -1}};
        for (int i = 0; i < rows; ++i) {
            writer.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("Row %1").arg(i), i + 1);
            expected.append({QStringLiteral("Row %1").arg(i), 1, i});
        }
        const QList<Entry> outline = outlineOf(writer.saveToDesktop());
        // Fatal on purpose: first() and at() below need the lists to be equally long.
        ASSERT_EQ(outline.size(), expected.size()) << rows;
        EXPECT_EQ(outline.first().title, QStringLiteral("Contents"));
        // Starts at 1 because only the title of the root entry is checked; its level and page are
        // left open.
        for (int i = 1; i < outline.size(); ++i)
            EXPECT_EQ(outline.at(i), expected.at(i)) << rows;
    }
}

TEST_F(OutlineWriterTest, AnOutlineThePdfHadIsReplacedAndTakenNamesAreKept)
{
    OutlineWriter first(pdf);
    first.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("Old"), 2);
    const QString firstCopy = first.saveToDesktop();
    const QByteArray firstDigest = digest(firstCopy);

    // The Desktop now holds Book.pdf: the next copy takes a new name and the
    // first one stays as it was.
    OutlineWriter second(firstCopy);
    // The source is now the copy on the Desktop, whose file name is still Book.pdf, so the row
    // names that.
    second.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("New"), 4);
    const QString secondCopy = second.saveToDesktop();
    EXPECT_EQ(QFileInfo(secondCopy).fileName(), QStringLiteral("Book_1.pdf"));
    EXPECT_EQ(outlineOf(secondCopy), (QList<Entry>{{"New", 0, 3}}));
    EXPECT_EQ(digest(firstCopy), firstDigest);
}

TEST_F(OutlineWriterTest, BookmarksForPagesThePdfLacksAreLeftOut)
{
    OutlineWriter writer(pdf);
    // The PDF has pages 1 to 5, so 0, 6, -1 and 99 are skipped, which makes four, while 2 and the
    // last page, 5, stay.
    for (const int page : {0, 2, 6, -1, 5, 99})
        writer.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("p%1").arg(page), page);
    EXPECT_EQ(outlineOf(writer.saveToDesktop()), (QList<Entry>{{"p2", 0, 1}, {"p5", 0, 4}}));
    EXPECT_EQ(writer.skippedCount(), 4);
}

TEST_F(OutlineWriterTest, ARowForAnotherPdfIsRefused)
{
    OutlineWriter writer(pdf);
    EXPECT_THROW(writer.addBookmark(QStringLiteral("Other.pdf"), QStringLiteral("x"), 1), ProgramError);
    // Differs from the PDF's name only in case, so the comparison of names must be case-sensitive.
    EXPECT_THROW(writer.addBookmark(QStringLiteral("book.pdf"), QStringLiteral("x"), 1), ProgramError);
}

TEST_F(OutlineWriterTest, FailuresLeaveNoCopyBehind)
{
    const QString notAPdf = home.documents() + QStringLiteral("/Broken.pdf");
    QFile broken(notAPdf);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a PDF at all");
    broken.close();
    // Only saveToDesktop is expected to throw: a bad source must not show up earlier, in the
    // constructor or in addBookmark.
    OutlineWriter unreadable(notAPdf);
    unreadable.addBookmark(QStringLiteral("Broken.pdf"), QStringLiteral("x"), 1);
    EXPECT_THROW(unreadable.saveToDesktop(), IOError);
    EXPECT_TRUE(QDir(home.desktop()).isEmpty());

    // A Desktop that cannot take a file.
    ASSERT_TRUE(QDir(home.desktop()).removeRecursively());
    // An ordinary file now has the Desktop's path, so nothing can be created below it, even by
    // root, whom folder permissions would not stop.
    QFile blocker(home.desktop());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    OutlineWriter writer(pdf);
    writer.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("x"), 1);
    EXPECT_THROW(writer.saveToDesktop(), IOError);
}

TEST_F(OutlineWriterTest, AFullDesktopGetsNoCopyAndTheReason)
{
    FullDisk disk(home.desktop());
    SKIP_UNLESS_MOUNTED(disk);
    disk.fill();
    OutlineWriter writer(pdf);
    writer.addBookmark(QStringLiteral("Book.pdf"), QStringLiteral("Chapter 1"), 3);
    // Written as try and catch because the reason inside the exception is checked too. An
    // exception of another type is not caught here and fails the test.
    try {
        const QString copy = writer.saveToDesktop();
        ADD_FAILURE() << "a copy on a full Desktop was reported as written, " << QFileInfo(copy).size() << " bytes";
    } catch (const IOError& error) {
        EXPECT_TRUE(error.reason().contains(QStringLiteral("No space left on device"))) << error.what();
    }
    EXPECT_TRUE(QDir(home.desktop()).entryList(QDir::Files).isEmpty()) << "no short copy stays behind";
}
