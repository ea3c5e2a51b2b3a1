// The PDF of a package opened as a tab, asked of the user when the package
// has none or its alias is broken.
#include "data/PackagePdfLookup.h"
#include "mainwindow/PackagePdfQuestion.h"
#include "modules/FileTypes1.h"

#include "platform/core/Errors.h"
#include "platform/core/ScriptedDialogs.h"
#include "support/core/FileTree.h"
#include "support/core/PdfFixture.h"
#include "support/core/PlainUserRights.h"
#include "support/core/TempHome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using PackagePdfQuestion::pdfOf;
using ThisAppliModule::pCurrentDirectory;

namespace {

// The message expected when the package holds no PDF entry. It is compared whole, so any change of
// wording in the program must be made here too.
const QString kNoPdf = QStringLiteral("Pdf書類が見つかりません。エイリアスが壊れているようです。");
// The message expected when the package has an alias that leads nowhere. It ends in a colon, and
// each test appends the alias's file name, such as "Book.pdf", before comparing.
const QString kBrokenAlias = QStringLiteral(
    "Pdf書類が見つかりません。エイリアスが壊れているようです。ダイアローグ上でPDF書類を選択してください。エイリアスの名前：");

// Scripted dialogs that also keep where each file dialog opened and what it showed.
class RecordingDialogs : public ScriptedDialogs {
public:
    QStringList startFolders;
    QStringList filters;
    // Records the call first and then lets the base class answer from the queued fileAnswers. The
    // tests that queue no answer rely on the dialog then counting as cancelled.
    QString chooseFile(const QString& prompt, const QString& filter, const QString& startFolder) override
    {
        filters << filter;
        startFolders << startFolder;
        return ScriptedDialogs::chooseFile(prompt, filter, startFolder);
    }
};

// Each test builds packages in the library folder and real PDFs in a separate books folder, calls
// pdfOf, then compares the package, the trash and the recorded dialogs with what they should be.
class PackagePdfQuestionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileTypes1::_Initialize();
        // This folder is global state that outlives a test. It is cleared before and after each
        // one, otherwise a dialog would open where an earlier test last chose a PDF.
        pCurrentDirectory.clear();
        books = home.path() + QStringLiteral("/Books");
        library = home.activeData();
        ASSERT_TRUE(QDir().mkpath(books));
        ASSERT_TRUE(PdfFixture::write(books + QStringLiteral("/Book.pdf"), 2));
        ASSERT_TRUE(PdfFixture::write(books + QStringLiteral("/Other.pdf"), 1));
        // Two files a user could pick by mistake: plain text, and one that has a PDF's first bytes
        // but no document behind them.
        ASSERT_TRUE(FileTree::write(books, {{"notes.txt", "notes"}, {"Fake.pdf", "%PDF-1.4 and nothing more"}}));
    }
    void TearDown() override
    {
        pCurrentDirectory.clear();
    }
    // Uses EXPECT_TRUE because the ASSERT macros return without a value, which a function
    // returning a QString cannot do.
    QString package(const QString& name, const FileTree::Tree& contents)
    {
        const QString path = library + u'/' + name;
        EXPECT_TRUE(FileTree::write(path, contents));
        return path;
    }
    // FileTree writes and reads a link as "-> " and its target, so the same text creates an alias
    // and checks one.
    QByteArray linkTo(const QString& path) const { return "-> " + path.toUtf8(); }
    FileTree::Tree trash() const { return FileTree::read(home.data() + QStringLiteral("/Trash/files")); }

    TempHome home;
    RecordingDialogs dialogs;
    QString books, library;
};

} // namespace

TEST_F(PackagePdfQuestionTest, FindsThePdfWithoutAWord)
{
    // In order: a PDF inside the package is taken as it is; a working alias gives its target; the
    // suffix matches in either case and "B.PDF" comes before "c.pdf"; an alias to a text file is
    // passed over for "y.pdf"; a "._" file does not count.
    const struct {
        FileTree::Tree contents;
        QString expected;   // relative to the package, or absolute
    } cases[] = {
        {{{"Data.txt", "i\tx"}, {"Book.pdf", "%PDF copy"}}, "Book.pdf"},
        {{{"Data.txt", "i\tx"}, {"Book.pdf", linkTo(books + "/Book.pdf")}}, books + "/Book.pdf"},
        {{{"a.txt", "a"}, {"B.PDF", "%PDF"}, {"c.pdf", "%PDF"}}, "B.PDF"},
        {{{"x.pdf", linkTo(books + "/notes.txt")}, {"y.pdf", "%PDF"}}, "y.pdf"},
        {{{"._Book.pdf", "resource fork"}, {"Book.pdf", "%PDF"}}, "Book.pdf"},
    };
    for (const auto& c : cases) {
        const QString pkg = package(QStringLiteral("Case.pkg"), c.contents);
        const FileTree::Tree before = FileTree::read(pkg);
        const QString expected = QDir::isAbsolutePath(c.expected) ? c.expected : pkg + u'/' + c.expected;
        EXPECT_EQ(pdfOf(pkg), expected);
        // Looking up a PDF that is there must not write to the package.
        EXPECT_EQ(FileTree::read(pkg), before);
        // All cases share the name Case.pkg, so files left by one would be found by the next.
        // Aliases are removed as links, which keeps the PDFs in the books folder.
        QDir(pkg).removeRecursively();
    }
    EXPECT_TRUE(dialogs.log.isEmpty());
}

TEST_F(PackagePdfQuestionTest, APdfChosenIsLinkedInPlaceOfTheBrokenAliasOrAsTheFirstPdf)
{
    const QByteArray gone = "-> /gone/";
    struct Case {
        const char* package;
        FileTree::Tree before;
        const char* chosen;   // in the books folder
        QString message;
        FileTree::Tree after;
        FileTree::Tree trash;
    };
    // In the second case Old.pdf is broken and Other.pdf is chosen: the package ends with only a
    // link Other.pdf, and the old alias lies in the trash. In the third there was no alias to
    // replace, so the trash stays empty.
    const Case cases[] = {
        {"Book.pkg", {{"Data.txt", "i\tx"}, {"Book.pdf", gone + "Book.pdf"}}, "Book.pdf",
         kBrokenAlias + QStringLiteral("Book.pdf"), {{"Data.txt", "i\tx"}, {"Book.pdf", linkTo(books + "/Book.pdf")}},
         {{"Book.pdf", gone + "Book.pdf"}}},
        // The new alias is named after the chosen PDF.
        {"Renamed.pkg", {{"Old.pdf", gone + "Old.pdf"}}, "Other.pdf", kBrokenAlias + QStringLiteral("Old.pdf"),
         {{"Other.pdf", linkTo(books + "/Other.pdf")}}, {{"Old.pdf", gone + "Old.pdf"}}},
        {"Empty.pkg", {{"Data.txt", "i\tx"}}, "Book.pdf", kNoPdf,
         {{"Data.txt", "i\tx"}, {"Book.pdf", linkTo(books + "/Book.pdf")}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        const QString pkg = package(QString::fromUtf8(c.package), c.before);
        const QString chosen = books + u'/' + QString::fromUtf8(c.chosen);
        dialogs.messages.clear();
        dialogs.fileAnswers << chosen;
        EXPECT_EQ(pdfOf(pkg), chosen);
        EXPECT_EQ(dialogs.messages, QStringList{c.message});
        EXPECT_EQ(FileTree::read(pkg), c.after);
        EXPECT_EQ(trash(), c.trash);
        // The trash is compared whole, so the alias thrown away in this case must be gone before
        // the next.
        QDir(home.data() + QStringLiteral("/Trash")).removeRecursively();
    }
}

TEST_F(PackagePdfQuestionTest, TheDialogShowsPdfsAndOpensWhereThePdfWasLastChosen)
{
    const QString pkg = package(QStringLiteral("Book.pkg"), {{"Data.txt", "i\tx"}, {"Book.pdf", "-> /gone/Book.pdf"}});
    dialogs.fileAnswers << books + QStringLiteral("/Book.pdf");
    EXPECT_EQ(pdfOf(pkg), books + QStringLiteral("/Book.pdf"));
    EXPECT_EQ(dialogs.log.last(), QStringLiteral("chooseFile: "));
    EXPECT_EQ(dialogs.filters, QStringList{QStringLiteral("application/pdf (*.pdf)")});
    // With no folder remembered yet, the dialog opens in the home folder.
    EXPECT_EQ(dialogs.startFolders, QStringList{home.path()});
    EXPECT_EQ(pCurrentDirectory, books);

    // The next relink dialog opens where the last PDF was chosen.
    const QString second = package(QStringLiteral("Second.pkg"), {{"Second.pdf", "-> /gone/Second.pdf"}});
    // No answer is queued, so this is a cancel, and the result is the path of the broken alias
    // itself. Only the start folder matters here.
    EXPECT_EQ(pdfOf(second), second + QStringLiteral("/Second.pdf"));
    EXPECT_EQ(dialogs.startFolders.last(), books);
    // The answers are used up: if the user were asked again, the result would be the path inside
    // the package and not the book.
    EXPECT_EQ(pdfOf(pkg), books + QStringLiteral("/Book.pdf")) << "a relinked package asks no more";
}

// The names cover a suffix in capitals, ".pkg" standing twice, and the plain form.
TEST_F(PackagePdfQuestionTest, APackageKeepsItsNameThroughARelink)
{
    // A tab that opened the package holds its path: renaming the folder
    // would leave the tab unable to save its settings.
    for (const QString& name : {QStringLiteral("Book.PKG"), QStringLiteral("Vol.pkg copy.pkg"), QStringLiteral("Plain.pkg")}) {
        const QString pkg = package(name, {{"Book.pdf", "-> /gone/Book.pdf"}});
        dialogs.fileAnswers << books + QStringLiteral("/Book.pdf");
        EXPECT_EQ(pdfOf(pkg), books + QStringLiteral("/Book.pdf"));
        // Fails both when the folder was renamed and when a second one was left beside it. This is
        // why each package is removed at the end of its turn.
        EXPECT_EQ(QDir(library).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{name});
        // The extra parentheses keep the macro from splitting its argument at commas inside the
        // braces.
        EXPECT_EQ(FileTree::read(pkg), (FileTree::Tree{{"Book.pdf", linkTo(books + "/Book.pdf")}}));
        QDir(pkg).removeRecursively();
    }
}

TEST_F(PackagePdfQuestionTest, CancelLeavesEverythingAsItWas)
{
    const QString broken = package(QStringLiteral("Broken.pkg"), {{"Book.pdf", "-> /gone/Book.pdf"}});
    const QString empty = package(QStringLiteral("Empty.PKG"), {{"Data.txt", "i\tx"}});
    // A cancel gives different results: the broken alias's own path when there is one, an empty
    // string when the package has no PDF.
    EXPECT_EQ(pdfOf(broken), broken + QStringLiteral("/Book.pdf"));
    EXPECT_EQ(pdfOf(empty), QString());
    EXPECT_EQ(dialogs.messages, (QStringList{kBrokenAlias + QStringLiteral("Book.pdf"), kNoPdf}));
    EXPECT_EQ(FileTree::read(broken), (FileTree::Tree{{"Book.pdf", "-> /gone/Book.pdf"}}));
    EXPECT_TRUE(QFileInfo::exists(empty));
    EXPECT_TRUE(pCurrentDirectory.isEmpty());
    EXPECT_TRUE(trash().isEmpty());
}

TEST_F(PackagePdfQuestionTest, AFileThatIsNoPdfIsNamedAndChangesNothing)
{
    const QString broken = package(QStringLiteral("Broken.pkg"), {{"Lost.pdf", "-> /gone/Lost.pdf"}});
    const QString empty = package(QStringLiteral("Empty.pkg"), {{"Data.txt", "i\tx"}});
    // Adds a link that leads nowhere and a folder, both with a PDF's name.
    ASSERT_TRUE(FileTree::write(books, {{"Dangling.pdf", "-> /gone/Dangling.pdf"}, {"Folder.pdf", FileTree::kFolder}}));
    const FileTree::Tree before = FileTree::read(library);
    for (const char* name : {"notes.txt", "Fake.pdf", "Vanished.pdf", "Dangling.pdf", "Folder.pdf"}) {
        SCOPED_TRACE(name);
        const QString file = books + u'/' + QString::fromUtf8(name);
        dialogs.messages.clear();
        // One answer for each of the two calls below.
        dialogs.fileAnswers << file << file;
        EXPECT_EQ(pdfOf(broken), broken + QStringLiteral("/Lost.pdf")) << "as a cancel";
        EXPECT_EQ(pdfOf(empty), QString());
        // Each call gives the question and then the refusal, so 1 and 3 are the refusals. The
        // count is asserted because the lines below index into the list.
        ASSERT_EQ(dialogs.messages.size(), 4);
        EXPECT_TRUE(dialogs.messages[1].contains(file)) << dialogs.messages[1].toStdString();
        EXPECT_EQ(dialogs.messages[3], dialogs.messages[1]);
        EXPECT_EQ(FileTree::read(library), before) << "the broken alias stays";
        EXPECT_TRUE(trash().isEmpty());
        EXPECT_TRUE(pCurrentDirectory.isEmpty());
    }
    // An empty path and a package that does not exist raise different errors, and neither is
    // treated as a package without a PDF.
    EXPECT_THROW(pdfOf(QString()), NilObjectError);
    EXPECT_THROW(pdfOf(library + QStringLiteral("/Vanished.pkg")), IOError);
}

TEST_F(PackagePdfQuestionTest, AnAliasChosenIsFollowedToTheBook)
{
    // The PDF seen inside another package is that package's alias.
    const QString other = package(QStringLiteral("Other.pkg"), {{"Book.pdf", linkTo(books + "/Book.pdf")}});
    const QString pkg = package(QStringLiteral("Book.pkg"), {{"Data.txt", "i\tx"}});
    dialogs.fileAnswers << other + QStringLiteral("/Book.pdf");
    EXPECT_EQ(pdfOf(pkg), books + QStringLiteral("/Book.pdf"));
    // The new link points straight at the book, not at the other package's alias, so it does not
    // depend on that package.
    EXPECT_EQ(FileTree::read(pkg), (FileTree::Tree{{"Data.txt", "i\tx"}, {"Book.pdf", linkTo(books + "/Book.pdf")}}));

    // Taking the other package's alias away leaves this one its PDF.
    ASSERT_TRUE(QFile::remove(other + QStringLiteral("/Book.pdf")));
    // The first call left its dialogs in the log; cleared, it shows whether the second one asks
    // anything.
    dialogs.log.clear();
    EXPECT_EQ(pdfOf(pkg), books + QStringLiteral("/Book.pdf"));
    EXPECT_TRUE(dialogs.log.isEmpty());
}

TEST_F(PackagePdfQuestionTest, APdfThePackageCannotKeepIsShownThisTimeAndThePackageStaysAsItWas)
{
    const QString pkg = package(QStringLiteral("Book.pkg"), {{"Data.txt", "i\tx"}, {"Book.pdf", "-> /gone/Book.pdf"}});
    const FileTree::Tree before = FileTree::read(pkg);
    dialogs.fileAnswers << books + QStringLiteral("/Book.pdf");
    QString shown;
    bool readOnly = false;
    {
        PlainUserRights plain;   // the superuser would write into the folder all the same
        // Read and search rights remain, so the package can still be listed and its alias
        // followed, but nothing in it can be created, replaced or removed.
        ASSERT_TRUE(QFile::setPermissions(pkg, QFile::ReadOwner | QFile::ExeOwner));
        // Tries to create a file to learn whether the rights are really enforced. If that
        // succeeds, pdfOf is not called and the probe is removed below.
        readOnly = !QFile(pkg + QStringLiteral("/probe")).open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (readOnly)
            shown = pdfOf(pkg);
        QFile::remove(pkg + QStringLiteral("/probe"));
        // Write permission is given back before the skip below, which leaves the test at once; the
        // temporary folder could not be emptied without it.
        QFile::setPermissions(pkg, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!readOnly)
        GTEST_SKIP() << "a folder cannot be made read-only here";
    EXPECT_EQ(shown, books + QStringLiteral("/Book.pdf"));
    // The question about the broken alias, then the notice that the link could not be kept.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[1].contains(QStringLiteral("The link was not kept"))) << dialogs.messages[1].toStdString();
    EXPECT_TRUE(dialogs.messages[1].contains(pkg));
    EXPECT_EQ(FileTree::read(pkg), before);
    EXPECT_TRUE(trash().isEmpty());
    // The folder of the chosen PDF is remembered even though the link was not made.
    EXPECT_EQ(pCurrentDirectory, books);
}
