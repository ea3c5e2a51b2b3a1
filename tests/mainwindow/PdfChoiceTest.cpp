// A package opened as a tab without a PDF, or with a broken alias: the PDF the
// user chooses in the file dialog is taken only when it is a book's PDF, is
// linked to its real file, and is shown even when the package cannot keep it.
#include "TestLibrary.h"

#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"
#include "support/core/FileTree.h"
#include "support/core/PdfFixture.h"
#include "support/core/PlainUserRights.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {

const QString kNoPdf = QStringLiteral("Pdf書類が見つかりません。エイリアスが壊れているようです。");
const QString kBrokenAlias = kNoPdf + QStringLiteral("ダイアローグ上でPDF書類を選択してください。エイリアスの名前：");

// Makes `folder` read-only for the life of the object, the superuser's rights
// set aside; made() is false when writes into it go through all the same.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(folder)
    {
        m_plain.emplace();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(folder + QStringLiteral("/probe"));
        m_made = !probe.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (!m_made)
            probe.remove();
    }
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_plain.reset();
    }
    bool made() const { return m_made; }

private:
    QString m_folder;
    std::optional<PlainUserRights> m_plain;
    bool m_made = false;
};

} // namespace

TEST_F(LibraryWindowTest, APdfChosenForATabIsTakenOnlyAsABookAndLinkedToItsRealFile)
{
    const QString books = session.home.path() + QStringLiteral("/Books");
    const QByteArray book = (books + QStringLiteral("/Book.pdf")).toUtf8();
    const QByteArray lost = (books + QStringLiteral("/Lost.pdf")).toUtf8();
    ASSERT_TRUE(QDir().mkpath(books));
    ASSERT_TRUE(PdfFixture::write(QString::fromUtf8(book), 3));
    ASSERT_TRUE(PdfFixture::write(QString::fromUtf8(lost), 4));
    ASSERT_TRUE(FileTree::write(books, {{"notes", "plain text"}}));
    // Another package, whose PDF is an alias to the book.
    ASSERT_TRUE(FileTree::write(library(), {{"Other.pkg/Data.txt", "1\tOther\n"}, {"Other.pkg/Book.pdf", "-> " + book}}));
    const QByteArray gone = "-> " + (session.home.path() + QStringLiteral("/gone/Lost.pdf")).toUtf8();

    struct Case {
        const char* package;
        QByteArray alias;       // the package's broken alias "Lost.pdf"; empty: no PDF at all
        QString answer;         // the file chosen in the dialog
        bool readOnly;
        QByteArray linkAfter;   // the package's PDF entry afterwards ("-> target"); empty: as before
        int pages;              // the pages the tab shows
        QStringList said;       // what each message after the lookup's own holds
    };
    const QString notPdf = books + "/notes\" is not a PDF file";
    const Case cases[] = {
        {"NoPdfBook.pkg", {}, books + "/Book.pdf", false, "-> " + book, 3, {}},
        {"NoPdfNotes.pkg", {}, books + "/notes", false, {}, 0, {notPdf}},
        // Then, as after a cancel, the tab names the alias it could not open.
        {"BrokenNotes.pkg", gone, books + "/notes", false, {}, 0, {notPdf, "BrokenNotes.pkg/Lost.pdf"}},
        {"NoPdfAlias.pkg", {}, library() + "/Other.pkg/Book.pdf", false, "-> " + book, 3, {}},
        {"BrokenReadOnly.pkg", gone, books + "/Lost.pdf", true, {}, 4, {"The link was not kept"}},
    };
    for (const Case& c : cases) {
        FileTree::Tree files{{"Data.txt", "1\tOne\n"}};
        if (!c.alias.isEmpty())
            files.insert("Lost.pdf", c.alias);
        ASSERT_TRUE(FileTree::write(library() + u'/' + QString::fromUtf8(c.package), files));
    }
    start();

    int tab = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        const QString package = library() + u'/' + QString::fromUtf8(c.package);
        const FileTree::Tree before = FileTree::read(package);
        session.dialogs.messages.clear();
        session.dialogs.fileAnswers << c.answer;
        {
            std::optional<ReadOnlyFolder> readOnly;
            if (c.readOnly) {
                readOnly.emplace(package);
                if (!readOnly->made())
                    GTEST_SKIP() << "a folder cannot be made read-only here";
            }
            openFromList(QString::fromUtf8(c.package));
        }
        ++tab;

        FileTree::Tree expected = before;
        if (!c.linkAfter.isEmpty()) {
            expected.remove("Lost.pdf");
            expected.insert("Book.pdf", c.linkAfter);
        }
        EXPECT_EQ(FileTree::read(package), expected);
        ASSERT_EQ(window->TB()->panelCount(), tab + 1) << "the tab opens";
        EXPECT_EQ(window->dataTab(tab).controls().PDFView->pageCount(), c.pages);
        ASSERT_EQ(session.dialogs.messages.size(), 1 + c.said.size())
            << session.dialogs.messages.join('|').toStdString();
        EXPECT_EQ(session.dialogs.messages[0], c.alias.isEmpty() ? kNoPdf : kBrokenAlias + QStringLiteral("Lost.pdf"));
        for (int i = 0; i < c.said.size(); ++i)
            EXPECT_TRUE(session.dialogs.messages[i + 1].contains(c.said[i])) << session.dialogs.messages[i + 1].toStdString();
    }
    EXPECT_TRUE(FileTree::read(session.home.data() + QStringLiteral("/Trash/files")).isEmpty())
        << "no broken alias was thrown away";
}
