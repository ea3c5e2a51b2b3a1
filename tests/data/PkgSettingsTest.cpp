// The package settings file: read into PkgPref, written from the tab's choices.
#include "DataFixture.h"

#include "data/PkgSettings.h"
#include "platform/core/Errors.h"

#include "support/core/FullDisk.h"

#include <QDir>
#include <QFile>

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so a comparison with
// expected text fails in both cases.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(DataTest, SettingsAreReadLineByLineAsNumbers)
{
    // The list holds at least four values: missing lines count as 0, and a fifth line is kept, as
    // "7" is in the last case. Each line is cut to a whole number, so "1.9" gives 1 and "word"
    // gives 0. LF, CR LF and a lone CR all end a line.
    struct Case {
        const char* what;
        QByteArray text; // null: no file
        QList<qint64> pref;
    } cases[] = {
        {"missing", QByteArray(), {0, 0, 0, 0}},
        {"one line", "1", {1, 0, 0, 0}},
        {"fractions, signs, words", "1.9\n-1\nword\n1\n", {1, -1, 0, 1}},
        {"empty lines", "\n\n\n\n", {0, 0, 0, 0}},
        {"fourth value 2", "0\r\n0\r\n1\r\n2\r\n", {0, 0, 1, 2}},
        {"extra lines", "3\r4\r0\r1\r7\r", {3, 4, 0, 1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = writePackage(QString("%1.pkg").arg(c.what), "1\tx");
        // Null, not empty, marks the case without a file; an empty text would still create one.
        if (!c.text.isNull()) {
            QFile file(QDir(folder).filePath("PkgSettings.txt"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.text);
        }
        DataObject model;
        PkgSettings::mReadPkgSettings(folder, model);
        EXPECT_EQ(model.PkgPref, c.pref);
        // Reading must not create the file when it was missing.
        EXPECT_EQ(QFile::exists(QDir(folder).filePath("PkgSettings.txt")), !c.text.isNull());
    }
}

TEST_F(DataTest, SettingsAreWrittenFromTheChoicesAsTheyStand)
{
    // The old values differ from those written below in every line, so a line left unwritten would
    // show.
    openPackage(DataFixture::compositeDataTxt(), "3\n4\n0\n0\n");
    const QString path = QDir(package).filePath("PkgSettings.txt");

    // No text row chosen, "Pdf page", the page size switched, index rows shown.
    PkgSettings::mWritePkgSettings(data, {-1, 1, true, true});
    EXPECT_EQ(readAll(path), QByteArray("-1\n1\n1\n1\n"));

    // Read back into a new tab, the values are those written.
    DataObject model;
    PkgSettings::mReadPkgSettings(package, model);
    EXPECT_EQ(model.PkgPref, QList<qint64>({-1, 1, 1, 1}));

    // The two switches become 1 or 0, while the row numbers, -1 included, are written as they are.
    PkgSettings::mWritePkgSettings(data, {-1, 1, false, false});
    EXPECT_EQ(readAll(path), QByteArray("-1\n1\n0\n0\n"));
}

TEST_F(DataTest, ReadingAPackageWritesNoSettings)
{
    // The reading chose the popups' rows, but only the tab writes settings.
    openPackage(DataFixture::compositeDataTxt());
    EXPECT_FALSE(QFile::exists(QDir(package).filePath("PkgSettings.txt")));
}

TEST_F(DataTest, SettingsThatCannotBeWrittenRaiseAnError)
{
    // The package folder does not exist, so the file cannot be created in it.
    data.DataPackageFi = QDir(temp.path()).filePath("no such folder.pkg");
    EXPECT_THROW(PkgSettings::mWritePkgSettings(data, {}), IOError);
}

TEST_F(DataTest, SettingsOnAFullDiskKeepTheOldFileAndRaiseAnError)
{
    FullDisk disk(QDir(temp.path()).filePath("Full.pkg"));
    SKIP_UNLESS_MOUNTED(disk);
    data.DataPackageFi = disk.path();
    const QString path = QDir(disk.path()).filePath("PkgSettings.txt");
    {
        // The inner scope closes the file, which flushes its buffered text to the disk while there
        // is still room.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("3\n4\n0\n1\n");
    }
    disk.fill();
    EXPECT_THROW(PkgSettings::mWritePkgSettings(data, {}), IOError);
    // Emptying the old file before the new text is safely written would fail here.
    EXPECT_EQ(readAll(path), QByteArray("3\n4\n0\n1\n"));
}
