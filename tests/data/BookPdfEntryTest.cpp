// A book's PDF put into a package as a link or a copy: what is taken, where a
// link leads, what it is named, and what is left when the old entry cannot go.
#include "data/BookPdfEntry.h"
#include "platform/core/Errors.h"
#include "support/core/FileTree.h"
#include "support/core/PdfFixture.h"
#include "support/core/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace BookPdfEntry;

namespace {

// Each test gets a home folder with a three-page book, a package holding a data file and an old
// link, and a second package whose link leads to the book. In these trees a value beginning with
// "-> " stands for a symbolic link.
class BookPdfEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/Books")));
        ASSERT_TRUE(PdfFixture::write(book, 3));
        ASSERT_TRUE(FileTree::write(home.path(), {{"Pkg/Data.txt", "i\tx"},
                                                  {"Pkg/Old.pdf", "-> /gone/Old.pdf"},
                                                  {"Other.pkg/Book.pdf", "-> " + book.toUtf8()}}));
    }
    Request request(const QString& chosen, Form form) const
    {
        // The last member is the step that removes the old entry. It reports failure by throwing,
        // which is how a test can make the replacement fail halfway.
        return {chosen, package, form, package + QStringLiteral("/Old.pdf"), [](const QString& old) {
                    if (!QFile::remove(old))
                        throw IOError(QStringLiteral("cannot remove ") + old);
                }};
    }

    TempHome home;
    // Both paths are built from home, so home must stay declared above them. The book's name
    // starts with a dot and has no suffix, so the entry's name Book.pdf cannot simply be copied
    // from it.
    const QString book = home.path() + QStringLiteral("/Books/.Book");
    const QString package = home.path() + QStringLiteral("/Pkg");
};

} // namespace

TEST_F(BookPdfEntryTest, ALinkOrACopyOfTheRealFileTakesTheOldEntrysPlace)
{
    // Chosen through another package's alias: the link leads past it to the book.
    const Placing linked = place(request(home.path() + QStringLiteral("/Other.pkg/Book.pdf"), Form::Link));
    EXPECT_EQ(linked.outcome, Outcome::Placed);
    EXPECT_EQ(linked.book.file, book);
    EXPECT_EQ(linked.book.pages, 3);
    EXPECT_EQ(linked.entry, package + QStringLiteral("/Book.pdf"));
    // Comparing the whole folder also proves that Old.pdf is gone and that no temporary file stays
    // behind.
    EXPECT_EQ(FileTree::read(package), (FileTree::Tree{{"Data.txt", "i\tx"}, {"Book.pdf", "-> " + book.toUtf8()}}));

    // A copy of a file whose own name is no visible PDF name.
    Request copy = request(book, Form::Copy);
    // The entry to replace is now the link just made, which has the very name the copy wants. The
    // copy must end up as Book.pdf and not under a second name.
    copy.replacing = linked.entry;
    const Placing copied = place(copy);
    EXPECT_EQ(copied.outcome, Outcome::Placed);
    EXPECT_EQ(copied.entry, package + QStringLiteral("/Book.pdf"));
    EXPECT_FALSE(QFileInfo(copied.entry).isSymLink());
    EXPECT_EQ(FileTree::read(package).value("Book.pdf"), FileTree::read(home.path() + "/Books").value(".Book"));
}

TEST_F(BookPdfEntryTest, NothingChangesWhenTheFileIsRefusedOrTheOldEntryCannotGo)
{
    ASSERT_TRUE(FileTree::write(home.path(), {{"notes", "plain text"}}));
    const FileTree::Tree before = FileTree::read(package);
    // Plain text is refused before the package is touched, so even the old link remains.
    const Placing refused = place(request(home.path() + QStringLiteral("/notes"), Form::Link));
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_TRUE(refused.problem.contains(home.path() + QStringLiteral("/notes")));
    EXPECT_EQ(FileTree::read(package), before);

    for (Form form : {Form::Link, Form::Copy}) {
        Request stuck = request(book, form);
        // Here the book itself is good and only the removal fails. The outcome is then NotStored
        // with the thrown text as the problem, the examined book is still reported, and the folder
        // is as before for links and copies alike.
        stuck.retire = [](const QString&) { throw IOError(QStringLiteral("the old entry is held")); };
        const Placing placing = place(stuck);
        EXPECT_EQ(placing.outcome, Outcome::NotStored);
        EXPECT_EQ(placing.book.file, book);
        EXPECT_EQ(placing.problem, QStringLiteral("the old entry is held"));
        EXPECT_EQ(FileTree::read(package), before) << "the new entry is taken back";
    }
}
