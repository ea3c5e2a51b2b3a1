/*
 * Builds small folders on disk, has ZipMake pack them, and reads the archives back through
 * ZipReadBack, so that what is checked is the finished file. The expected archive is spelled out
 * entry by entry: names, order, data, compression, dates and link attributes. The failure tests
 * demand that ZipMake throws, leaves no archive behind and changes no existing file. Each test
 * works in a QTemporaryDir of its own, so they share no state and may run in any order.
 */
#include "modules/ThisAppliModule.h"

#include "platform/core/Errors.h"
#include "support/core/FileTree.h"
#include "support/core/PlainUserRights.h"
#include "support/core/ZipReadBack.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <zip.h>

#include <functional>

#include <gtest/gtest.h>

using ThisAppliModule::ZipMake;

namespace {

using ZipReadBack::Archive;
using ZipReadBack::Entry;

// The pattern starts 0, 138, 25 and repeats after 251 bytes, which is no power of two, so buffers
// of the usual sizes put in the wrong order would show. The product is an int: size may go up to
// 271182 before i * 7919 overflows, and the 250000 asked for below stays under that.
QByteArray bytes(int size)
{
    QByteArray data;
    data.reserve(size);
    for (int i = 0; i < size; ++i)
        data.append(char((i * 7919) % 251));
    return data;
}

} // namespace

TEST(ZipWriting, EveryVisibleFileDepthFirstUnderTheFoldersName)
{
    QTemporaryDir dir;
    const QByteArray big = bytes(250000);
    ASSERT_TRUE(FileTree::write(dir.path(), {{"Work/0002.pdf", "page two"},
                                             {"Work/0001.pdf", "page one"},
                                             {"Work/.DS_Store", "finder"},
                                             {"Work/S/a.txt", "a"},
                                             {"Work/S/deep/b.txt", "b"},
                                             {"Work/S/.hidden/c.txt", "c"},
                                             {"Work/.cache/d.txt", "d"},
                                             {"Work/empty folder", FileTree::kFolder},
                                             {"Work/zero.txt", ""},
                                             {"Work/big.bin", big},
                                             {"Work/語.txt", "kanji"},
                                             {"Work/link.pdf", "-> /elsewhere/Book.pdf"}}));
    // Dates are kept to the two seconds a zip entry can tell apart.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1700000000);
    QDirIterator files(dir.filePath("Work"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // setFileTime needs an open file. ReadWrite keeps the content, where WriteOnly would
        // truncate it. The dangling link.pdf is not met here, as QDirIterator lists such links
        // only with QDir::System.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }

    const QString archivePath = dir.filePath("Work.zip");
    ZipMake(dir.filePath("Work"), archivePath);
    const Archive archive = ZipReadBack::read(archivePath);
    ASSERT_TRUE(archive.opened);
    EXPECT_EQ(archive.comment, QStringLiteral("global comment"));

    const struct {
        const char* name;
        QByteArray data;
    } expected[] = {
        {"Work/0001.pdf", "page one"}, {"Work/0002.pdf", "page two"}, {"Work/big.bin", big},
        {"Work/link.pdf", "/elsewhere/Book.pdf"}, {"Work/S/a.txt", "a"}, {"Work/S/deep/b.txt", "b"},
        {"Work/zero.txt", ""}, {"Work/語.txt", "kanji"},
    };
    // Of the 12 items written, .DS_Store, the two files in hidden folders and the empty folder
    // drop out, which leaves 8. The order ignores case: S stands between link.pdf and zero.txt,
    // though a byte-wise sort would put it before big.bin. The fatal check also keeps the loop
    // from indexing past expected.
    ASSERT_EQ(archive.entries.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < archive.entries.size(); ++i) {
        const Entry& entry = archive.entries.at(i);
        EXPECT_EQ(entry.name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(entry.data, expected[i].data) << expected[i].name;
        EXPECT_EQ(entry.method, ZIP_CM_DEFLATE) << expected[i].name;
        // Bits 1 and 2 of a deflated entry's flags tell the compression option: bit 1 set and bit
        // 2 clear means maximum.
        EXPECT_EQ(entry.flags & 0x6, 0x2) << "not deflated at level 9: " << expected[i].name;
        if (entry.name.endsWith(QStringLiteral("link.pdf"))) {
            // A link is kept as a link, not as the file it points to.
            EXPECT_EQ(entry.system, ZIP_OPSYS_UNIX);
            // For a Unix entry the upper 16 bits hold the file mode; 0120000 in its type bits
            // means a symbolic link.
            EXPECT_EQ(entry.attributes >> 16 & 0170000u, 0120000u);
        } else {
            EXPECT_EQ(entry.modified, when.toSecsSinceEpoch()) << expected[i].name;
            EXPECT_EQ(entry.system, ZIP_OPSYS_DOS) << expected[i].name;
            EXPECT_EQ(entry.attributes, 0u) << expected[i].name;
        }
    }
}

TEST(ZipWriting, EmptyFolderGivesAnArchiveWithOnlyTheComment)
{
    QTemporaryDir dir;
    ASSERT_TRUE(FileTree::write(dir.path(), {{"Work/.DS_Store", "hidden only"}}));
    ZipMake(dir.filePath("Work"), dir.filePath("Work.zip"));
    const Archive archive = ZipReadBack::read(dir.filePath("Work.zip"));
    ASSERT_TRUE(archive.opened);
    EXPECT_TRUE(archive.entries.isEmpty());
    EXPECT_EQ(archive.comment, QStringLiteral("global comment"));
}

TEST(ZipWriting, AFileThatCannotBeReadStopsTheArchive)
{
    // An archive that lacks a file would pass for a whole one. A pipe is
    // refused before it is opened: opening it would wait for a writer for ever.
    struct Case {
        const char* what;
        std::function<void(const QByteArray& path)> make;
    } cases[] = {
        {"unreadable", [](const QByteArray& path) {
             ASSERT_TRUE(FileTree::write(QFileInfo(QFile::decodeName(path)).path(), {{"page", "secret"}}));
             ASSERT_EQ(::chmod(path.constData(), 0), 0);
         }},
        {"pipe", [](const QByteArray& path) { ASSERT_EQ(::mkfifo(path.constData(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(FileTree::write(dir.path(), {{"Work/0001.pdf", "page"}}));
        const QString bad = dir.filePath("Work/page");
        c.make(QFile::encodeName(bad));
        // Declared after dir, so it is destroyed first, before the folder is removed.
        PlainUserRights plain;   // root would read the unreadable file all the same
        try {
            ZipMake(dir.filePath("Work"), dir.filePath("Work.zip"));
            ADD_FAILURE() << "an archive without one of the files was made";
        } catch (const IOError& error) {
            EXPECT_TRUE(error.reason().contains(bad)) << error.what();
        }
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("Work.zip")));
    }
}

TEST(ZipWriting, TargetThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(FileTree::write(dir.path(), {{"Work/0001.pdf", "page"}, {"Existing.zip", "keep me"}}));
    // Four ways to fail: a target that already exists, a target folder that is missing, a source
    // folder that is missing, and a null source name, which alone gives NilObjectError.
    EXPECT_THROW(ZipMake(dir.filePath("Work"), dir.filePath("Existing.zip")), IOError);
    EXPECT_THROW(ZipMake(dir.filePath("Work"), dir.filePath("missing/Work.zip")), IOError);
    EXPECT_THROW(ZipMake(dir.filePath("Vanished"), dir.filePath("Work.zip")), IOError);
    EXPECT_THROW(ZipMake(QString(), dir.filePath("Work.zip")), NilObjectError);

    QTemporaryDir emptyDir;
    ASSERT_TRUE(QDir(emptyDir.path()).mkdir(QStringLiteral("Work")));
    // An empty folder has no entry that could fail, so the bad target has to be noticed by itself.
    EXPECT_THROW(ZipMake(emptyDir.filePath("Work"), emptyDir.filePath("missing/Work.zip")), IOError);

    EXPECT_EQ(FileTree::read(dir.path()), (FileTree::Tree{{"Work/0001.pdf", "page"}, {"Existing.zip", "keep me"}}));
}
