// Whatever the user chose as a package's PDF, the main window's look-up, the
// editor's and the package manager's list give the same verdict, and a link
// the program made is found again: no question and no new link at the next
// opening.
#include "data/EditorPackage.h"
#include "data/PackageInventory.h"
#include "data/PackagePdfLookup.h"
#include "modules/FileTypes1.h"

#include "platform/core/ScriptedDialogs.h"
#include "support/core/FileTree.h"
#include "support/core/PdfFixture.h"
#include "support/core/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace {

class PackagePdfRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileTypes1::_Initialize();
        ThisAppliModule::pCurrentDirectory.clear();
        books = home.path() + QStringLiteral("/Books");
        library = home.activeData();
        // A store that keeps its files without extensions, links into it, and a text.
        ASSERT_TRUE(QDir().mkpath(books + QStringLiteral("/store")));
        ASSERT_TRUE(PdfFixture::write(books + QStringLiteral("/scan"), 2));
        ASSERT_TRUE(PdfFixture::write(books + QStringLiteral("/store/9f2c"), 3));
        ASSERT_TRUE(FileTree::write(books, {{"notes.txt", "notes"},
                                            {"Scan.pdf", "-> " + books.toUtf8() + "/scan"},
                                            {"store/Book.pdf", "-> " + books.toUtf8() + "/store/9f2c"},
                                            {"Chain.pdf", "-> " + books.toUtf8() + "/store/Book.pdf"},
                                            {"Notes.pdf", "-> " + books.toUtf8() + "/notes.txt"}}));
    }
    void TearDown() override { ThisAppliModule::pCurrentDirectory.clear(); }

    // The package manager's row of `package`, as its list shows it now.
    std::optional<PackageRow> rowOf(const QString& package) const
    {
        for (const PackageRow& row : PackageInventory::build(library))
            if (row.package == package)
                return row;
        return std::nullopt;
    }

    TempHome home;
    ScriptedDialogs dialogs;
    QString books, library;
};

} // namespace

TEST_F(PackagePdfRule, EveryWindowTakesWhatTheProgramLinkedAndTheNextOpeningAsksNothing)
{
    const struct {
        const char* chosen;   // below the books folder
        const char* book;     // the real file linked; empty: refused
    } cases[] = {
        {"scan", "scan"},                   // a PDF saved without ".pdf"
        {"Scan.pdf", "scan"},               // a ".pdf" link to one
        {"Chain.pdf", "store/9f2c"},        // a chain of links into a store
        {"Notes.pdf", ""},                  // an alias to a text file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const QString package = library + QStringLiteral("/%1.pkg").arg(&c - cases);
        ASSERT_TRUE(FileTree::write(package, {{"Data.txt", "\tx\n"}}));
        const QString chosen = books + u'/' + QString::fromUtf8(c.chosen);
        const QString book = *c.book ? QFileInfo(books + u'/' + QString::fromUtf8(c.book)).canonicalFilePath() : QString();
        // The first opening needs the PDF; the one chosen is linked (or the
        // refusal is named).
        const ThisAppliModule::PdfLookup first = ThisAppliModule::mThis_GetPdfFi(package);
        ASSERT_TRUE(first.needsPdf());
        const ThisAppliModule::ChosenPdf taken = ThisAppliModule::mThis_LinkChosenPdf(package, first.pdf, chosen);
        EXPECT_EQ(taken.pdf, book);
        EXPECT_EQ(taken.message.isEmpty(), !book.isEmpty()) << taken.message.toStdString();
        const FileTree::Tree linked = FileTree::read(package);
        EXPECT_EQ(linked.size(), book.isEmpty() ? 1 : 2) << "one link at most";

        // The second opening finds it without a question and adds nothing.
        const ThisAppliModule::PdfLookup again = ThisAppliModule::mThis_GetPdfFi(package);
        EXPECT_EQ(FileTree::read(package), linked);
        // The editor and the package manager see the same.
        const EditorPackage::Package inEditor = EditorPackage::open(package);
        const std::optional<PackageRow> row = rowOf(package);
        ASSERT_TRUE(row.has_value());
        if (book.isEmpty()) {
            EXPECT_TRUE(again.needsPdf()) << "still no PDF: asked again";
            EXPECT_EQ(inEditor.pdf, QString());
            EXPECT_EQ(row->kind, PackageRow::Kind::None);
        } else {
            EXPECT_FALSE(again.needsPdf()) << again.question.toStdString();
            EXPECT_EQ(again.pdf, book);
            EXPECT_EQ(inEditor.pdf, book);
            EXPECT_EQ(row->kind, PackageRow::Kind::Alias);
            EXPECT_EQ(row->state, PackageRow::State::Linked);
            EXPECT_EQ(row->original, book);
        }
    }
}

TEST_F(PackagePdfRule, ALinkNamedAsAPdfToSomethingElseIsNoPdfInAnyWindow)
{
    // Made by hand: "Book.pdf" leading to a text kept without an extension.
    ASSERT_TRUE(FileTree::write(books, {{"memo", "just words"}}));
    const QString package = library + QStringLiteral("/Memo.pkg");
    ASSERT_TRUE(FileTree::write(package, {{"Data.txt", "\tx\n"}, {"Book.pdf", "-> " + books.toUtf8() + "/memo"}}));
    const ThisAppliModule::PdfLookup lookup = ThisAppliModule::mThis_GetPdfFi(package);
    EXPECT_TRUE(lookup.needsPdf());
    EXPECT_EQ(lookup.pdf, QString());
    EXPECT_EQ(EditorPackage::open(package).pdf, QString());
    const std::optional<PackageRow> row = rowOf(package);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->kind, PackageRow::Kind::None);
}
