// The index export: one text file of terms per index, in a new folder.
#include "DataFixture.h"

#include "data/PackageReader.h"
#include "platform/core/Errors.h"

#include "support/core/FullDisk.h"

#include <QDir>
#include <QFile>

namespace {

// Exports the indexes of small packages and checks the resulting folder name by name and byte by
// byte. A test passes the text of Data.txt to exportIndexes, which writes it as a package, reads
// it into `data` and exports from there into `chosen`. An index becomes one text file with a term
// per line, inside a new folder named after the package. Success comes back as a message in `done`
// and failure as an IOError, so a test of a failure has to catch it and then look at what is left
// on disk.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Hidden entries are included, so that a forgotten temporary file would show, as would a file
// named just ".txt". Sorting by name makes the lists comparable.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// The chosen folder starts out empty and lies beside the package, so everything found in it comes
// from the export.
class IndexExportTest : public DataTest {
protected:
    IndexExportTest()
    {
        chosen = QDir(temp.path()).filePath("Exports");
        QDir().mkpath(chosen);
    }

    // Reads `dataTxt` as the package Lexicon.pkg and exports its indexes.
    void exportIndexes(const QByteArray& dataTxt)
    {
        const QString folder = writePackage("Lexicon.pkg", dataTxt);
        // A failed ASSERT only leaves this helper; the test goes on with `done` still empty.
        ASSERT_TRUE(PackageReader::mReadData(folder, data));
        // When the export throws, the assignment does not happen and `done` stays empty.
        done = data.mExportIndex(chosen);
    }

    QString chosen;
    QString done;   // the message the export returned
};

TEST_F(IndexExportTest, EveryIndexIsWrittenTermByTermAndReadsBack)
{
    // An entry reads index, "_", term. "names" on the second line joins "Names", since case is
    // ignored, and the file keeps the first spelling. Terms stay in reading order with repeats, so
    // Abel appears twice, and "</Names/>", which has no term, gives the empty line at the end.
    exportIndexes("1\t</Names/_/Abel/></\xC2\xA7/_/1/>\n"
                  "2\t</names/_/Cain/></\xC2\xA7/_/2/></\xC2\xA7/_/3/>\n"
                  "3\t</Names/_/\xC3\x89l\xC3\xA8ve-x/></Names/_/Abel/></Names/>\n");
    EXPECT_EQ(done, "Lexiconを書き出しました。");
    EXPECT_TRUE(dialogs.log.isEmpty()) << "the export shows nothing itself";
    const QString folder = QDir(chosen).filePath("Lexicon-ExportedIndex");
    EXPECT_EQ(entriesOf(chosen), QStringList({"Lexicon-ExportedIndex"}));
    EXPECT_EQ(entriesOf(folder), QStringList({"Names.txt", "\u00A7.txt"}));
    EXPECT_EQ(readAll(QDir(folder).filePath("Names.txt")),
              QByteArray("Abel\nCain\n\xC3\x89l\xC3\xA8ve-x\nAbel\n\n"));
    EXPECT_EQ(readAll(QDir(folder).filePath("\u00A7.txt")), QByteArray("1\n2\n3\n"));

    // A second export goes to a new folder and writes every index again.
    data.mExportIndex(chosen);
    // The earlier folder is neither reused nor overwritten; the new one takes a number.
    EXPECT_EQ(entriesOf(chosen), QStringList({"Lexicon-ExportedIndex", "Lexicon-ExportedIndex_1"}));
    EXPECT_EQ(entriesOf(QDir(chosen).filePath("Lexicon-ExportedIndex_1")), entriesOf(folder));
}

TEST_F(IndexExportTest, IndexNamesBecomeFilesInsideTheNewFolderOnly)
{
    // Longer than the 255 bytes that common file systems allow for one name.
    const QByteArray longName(300, 'n');
    // Each name could lead astray when used as a path: upward steps, "..", a separator inside,
    // and, on the second line, no name at all. A "/" in a name becomes "_", so "/../../escape"
    // turns into "_.._.._escape".
    exportIndexes("1\t<//../../escape/_/a/></../_/b/></a_b/_/c/></a/b/_/d/></" + longName + "/_/e/>\n"
                  "2\t<//_/f/>\n");
    const QString folder = QDir(chosen).filePath("Lexicon-ExportedIndex");
    // Checks the folder above as well, where the upward steps would have landed.
    EXPECT_EQ(entriesOf(temp.path()), QStringList({"Exports", "Lexicon.pkg"}));
    EXPECT_EQ(entriesOf(chosen), QStringList({"Lexicon-ExportedIndex"}));
    const QStringList files = entriesOf(folder);
    EXPECT_EQ(files.size(), 6) << files.join(" ").toStdString();
    EXPECT_TRUE(files.contains("_.._.._escape.txt"));  // the index "/../../escape"
    EXPECT_TRUE(files.contains("...txt"));             // the index ".."
    EXPECT_TRUE(files.contains(".txt"));               // the index without a name
    EXPECT_TRUE(files.contains("a_b.txt"));
    EXPECT_EQ(readAll(QDir(folder).filePath("a_b.txt")), QByteArray("c\n"));
    // "a/b" would have been a_b.txt too: it gets a name of its own.
    QStringList others = files.filter("a_b_");
    // "a_b.txt" does not contain "a_b_", so the filter finds just the renamed file. How the added
    // part looks is left open.
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(readAll(QDir(folder).filePath(others[0])), QByteArray("d\n"));
    for (const QString& file : files)
        EXPECT_LE(file.toUtf8().size(), 255) << file.toStdString();
}

TEST_F(IndexExportTest, ADataWithoutIndexesGivesAnEmptyFolder)
{
    exportIndexes("1\tjust text\n");
    // The folder is made even when there is nothing to put in it, and the export still counts as
    // done.
    EXPECT_TRUE(entriesOf(QDir(chosen).filePath("Lexicon-ExportedIndex")).isEmpty());
    EXPECT_EQ(done, "Lexiconを書き出しました。");
}

TEST_F(IndexExportTest, AnIndexNameFromDamagedBytesIsStillWritten)
{
    // Bytes that are no UTF-8 read as U+FFFD, which no file name may hold.
    exportIndexes("1\t</caf\xE9/_/one/></Names/_/Abel/>\n");
    const QString folder = QDir(chosen).filePath("Lexicon-ExportedIndex");
    // U+FFFD was replaced by "_". Capitals sort before small letters here, so "Names.txt" comes
    // first.
    EXPECT_EQ(entriesOf(folder), QStringList({"Names.txt", "caf_.txt"}));
    EXPECT_EQ(readAll(QDir(folder).filePath("caf_.txt")), QByteArray("one\n"));
    EXPECT_EQ(done, "Lexiconを書き出しました。");
}

TEST_F(IndexExportTest, AnExportThatRunsOutOfRoomKeepsNothingAndSaysSo)
{
    // The first index fits on the small disk, the second does not.
    FullDisk disk(chosen);
    SKIP_UNLESS_MOUNTED(disk);
    QByteArray dataTxt = "1\t</A/_/one/>\n";
    // Gives index B 19998 terms, about 349 kB of text, against four bytes for index A.
    for (int i = 2; i < 20000; ++i)
        dataTxt += QByteArray::number(i) + "\t</B/_/term number " + QByteArray::number(i) + "/>\n";
    try {
        exportIndexes(dataTxt);
        // Reached only if nothing was thrown. FAIL returns from the test and does not throw, so
        // the handler below cannot swallow it.
        FAIL() << "an export cut short was reported as done";
    } catch (const IOError& error) {
        EXPECT_TRUE(error.reason().contains("No space left")) << error.what();
        EXPECT_TRUE(error.reason().contains("Nothing of it was kept")) << error.what();
    }
    // The file of index A had been written in full, yet it must go too, along with the new folder:
    // a partial export could be taken for a whole one.
    EXPECT_TRUE(entriesOf(chosen).isEmpty()) << entriesOf(chosen).join(" ").toStdString();
    EXPECT_TRUE(done.isEmpty());
}

TEST_F(IndexExportTest, AnIndexNamedLikeAResourceIsWrittenInTheNewFolder)
{
    // Qt takes a path that begins with ":" for a built-in resource, so this name must reach the
    // file calls only behind its folder.
    exportIndexes("1\t</:Sig/_/one/>\n");
    const QString folder = QDir(chosen).filePath("Lexicon-ExportedIndex");
    EXPECT_EQ(entriesOf(folder), QStringList({":Sig.txt"}));
    EXPECT_EQ(readAll(folder + "/:Sig.txt"), QByteArray("one\n"));
    // The working directory is where a file opened by its bare name would have ended up.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("./:Sig.txt")));
}
