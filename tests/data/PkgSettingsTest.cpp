// The package settings file: read into PkgPref and the "Index" button, written
// from the tab's controls.
#include "DataFixture.h"

#include "data/PkgSettings.h"
#include "platform/core/Errors.h"

#include "support/core/FullDisk.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(DataTest, SettingsAreReadLineByLineAsNumbers)
{
    struct Case {
        const char* what;
        QByteArray text; // null: no file
        QList<qint64> pref;
        bool showIndex;
    } cases[] = {
        {"missing", QByteArray(), {0, 0, 0, 0}, false},
        {"one line", "1", {1, 0, 0, 0}, false},
        {"fractions, signs, words", "1.9\n-1\nword\n1\n", {1, -1, 0, 1}, true},
        {"empty lines", "\n\n\n\n", {0, 0, 0, 0}, false},
        {"fourth value 2", "0\r\n0\r\n1\r\n2\r\n", {0, 0, 1, 2}, false},
        {"extra lines", "3\r4\r0\r1\r7\r", {3, 4, 0, 1, 7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = writePackage(QString("%1.pkg").arg(c.what), "1\tx");
        if (!c.text.isNull()) {
            QFile file(QDir(folder).filePath("PkgSettings.txt"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.text);
        }
        DataObject model;
        MemoryDataTab view;
        PkgSettings::mReadPkgSettings(folder, model, view);
        EXPECT_EQ(model.PkgPref, c.pref);
        EXPECT_EQ(view.showIndex, c.showIndex);
        EXPECT_EQ(QFile::exists(QDir(folder).filePath("PkgSettings.txt")), !c.text.isNull());
    }
}

TEST_F(DataTest, SettingsAreWrittenFromTheControlsAsTheyStand)
{
    openPackage(DataFixture::compositeDataTxt(), "3\n4\n0\n0\n");
    const QString path = QDir(package).filePath("PkgSettings.txt");

    tab.textPopup.setListIndex(-1);
    tab.numberPopup.setListIndex(1);
    tab.showIndex = true;
    tab.pageSize = true; // the user switched the page size
    PkgSettings::mWritePkgSettings(data, tab);
    EXPECT_EQ(readAll(path), QByteArray("-1\n1\n1\n1\n"));

    // Read back into a new tab, the values are those written.
    DataObject model;
    MemoryDataTab view;
    PkgSettings::mReadPkgSettings(package, model, view);
    EXPECT_EQ(model.PkgPref, QList<qint64>({-1, 1, 1, 1}));
    EXPECT_TRUE(view.showIndex);

    tab.pageSize = false;
    tab.showIndex = false;
    PkgSettings::mWritePkgSettings(data, tab);
    EXPECT_EQ(readAll(path), QByteArray("-1\n1\n0\n0\n"));
}

TEST_F(DataTest, NothingIsWrittenWhileTheSettingsAreProtected)
{
    openPackage(DataFixture::compositeDataTxt());
    const QString path = QDir(package).filePath("PkgSettings.txt");
    // Opening the tab wrote nothing, though the popups' rows were chosen.
    EXPECT_FALSE(QFile::exists(path));
    tab.protect = true;
    PkgSettings::mWritePkgSettings(data, tab);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DataTest, SettingsThatCannotBeWrittenRaiseAnError)
{
    data.DataPackageFi = QDir(temp.path()).filePath("no such folder.pkg");
    EXPECT_THROW(PkgSettings::mWritePkgSettings(data, tab), IOError);
}

TEST_F(DataTest, SettingsOnAFullDiskKeepTheOldFileAndRaiseAnError)
{
    FullDisk disk(QDir(temp.path()).filePath("Full.pkg"));
    SKIP_UNLESS_MOUNTED(disk);
    data.DataPackageFi = disk.path();
    const QString path = QDir(disk.path()).filePath("PkgSettings.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("3\n4\n0\n1\n");
    }
    disk.fill();
    tab.showIndex = false;
    EXPECT_THROW(PkgSettings::mWritePkgSettings(data, tab), IOError);
    EXPECT_EQ(readAll(path), QByteArray("3\n4\n0\n1\n"));
}
