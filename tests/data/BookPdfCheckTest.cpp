// Whether a chosen file is a PDF with pages, told from what it is and never
// by reading a damaged file to its end on the windows' thread.
#include "data/BookPdfCheck.h"
#include "data/BookPdfEntry.h"

#include "support/core/PdfFixture.h"
#include "support/core/PlainUserRights.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A file that begins as a PDF and has `size` bytes, most of them a hole
// that takes no room on the disk; `end` is written at its very end.
bool writeSparse(const QString& path, qint64 size, const QByteArray& end = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog") < 0)
        return false;
    if (!file.resize(size - end.size()) || !file.seek(size - end.size()))
        return false;
    return file.write(end) == end.size();
}

// A PDF cut short: the first half of a whole one.
bool writeCutShort(const QString& path, const QString& whole)
{
    QFile in(whole);
    QFile out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = in.readAll();
    return out.write(bytes.left(bytes.size() / 2)) == bytes.size() / 2;
}

class BookPdfCheckTest : public ::testing::Test {
protected:
    QString at(const char* name) const { return dir.path() + u'/' + QLatin1String(name); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(BookPdfCheckTest, EachFileIsNamedForWhatItIs)
{
    ASSERT_TRUE(PdfFixture::write(at("Book.pdf"), 3));
    ASSERT_TRUE(PdfFixture::writeWithPassword(at("Locked.pdf"), 2, "secret"));
    ASSERT_TRUE(writeCutShort(at("Half.pdf"), at("Book.pdf")));
    // A download of 3 GB cut short: refused from its last bytes, not read.
    ASSERT_TRUE(writeSparse(at("Download.pdf"), 3LL << 30));
    QFile text(at("notes.pdf"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain text, no PDF\n");
    text.close();

    struct Case {
        const char* name;
        int pages;
        const char* says;
    } cases[] = {
        {"Book.pdf", 3, ""},
        {"Locked.pdf", 0, "is a PDF file protected by a password"},
        {"Half.pdf", 0, "is not a whole PDF file: its end is missing"},
        {"Download.pdf", 0, "is not a whole PDF file: its end is missing"},
        {"notes.pdf", 0, "is not a PDF file that can be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BookPdfCheck::Finding finding = BookPdfCheck::check(c.name, at(c.name));
        EXPECT_EQ(finding.pages, c.pages);
        EXPECT_TRUE(finding.problem.contains(QLatin1String(c.says))) << finding.problem.toStdString();
        if (c.pages == 0) {
            EXPECT_TRUE(finding.problem.startsWith(u'"' + QLatin1String(c.name) + u'"'));
        }
    }

    // The road every caller takes names the same.
    const BookPdfEntry::Book locked = BookPdfEntry::examine(at("Locked.pdf"));
    EXPECT_TRUE(locked.problem.contains(QStringLiteral("password"))) << locked.problem.toStdString();
}

TEST_F(BookPdfCheckTest, AFileThatCannotBeReadIsNamedByTheReason)
{
    ASSERT_TRUE(PdfFixture::write(at("Book.pdf"), 1));
    ASSERT_TRUE(QFile::setPermissions(at("Book.pdf"), QFileDevice::Permissions()));
    PlainUserRights plain;
    const BookPdfCheck::Finding finding = BookPdfCheck::check("Book.pdf", at("Book.pdf"));
    EXPECT_EQ(finding.problem, QStringLiteral("\"Book.pdf\" cannot be read: Permission denied"));
}

TEST_F(BookPdfCheckTest, ADamagedPdfIsCountedAwayFromTheEventLoopAndStoppedInTime)
{
    // It ends as a PDF, but its table of objects is not where it says: QtPdf
    // looks for the objects in every byte of it.
    ASSERT_TRUE(writeSparse(at("Damaged.pdf"), 2LL << 30, "\nstartxref\n123456789\n%%EOF\n"));
    int turns = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++turns; });
    ticking.start(10);

    const BookPdfCheck::Finding finding = BookPdfCheck::check("Damaged.pdf", at("Damaged.pdf"), std::chrono::milliseconds(300));

    EXPECT_EQ(finding.pages, 0);
    EXPECT_GT(turns, 0) << "the event loop was given no turn during the check";
    EXPECT_TRUE(finding.problem.contains(QStringLiteral("could not be checked as a PDF file within 1 seconds")))
        << finding.problem.toStdString();
}
