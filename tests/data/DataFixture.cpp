/*
 * Supplies a fixed page table as raw bytes and the steps that turn such bytes into an opened
 * package. The DataTest constructor opens the string module before it sets up the data object.
 * After that openPackage writes the files to disk, reads the settings into the data object, reads
 * the page table with that same object, and keeps the result for the test.
 */
#include "DataFixture.h"

#include "data/PackageReader.h"
#include "data/PkgSettings.h"
#include "modules/StringModule.h"

#include <QDir>
#include <QFile>

namespace DataFixture {

QByteArray compositeDataTxt()
{
    // A literal is split where a hex escape would otherwise take in the next letter: the d of
    // "diteur" is a hex digit. Lines without a TAB take no page number, so label "1" is page 2
    // although it stands on the fourth line.
    return QByteArrayLiteral(
        "I\t<<Preface>> Avant-propos de l'\xC3\xA9" "diteur\n"                // page 0
        "II\t</Names/_/Abel/>\xC3\x89l\xC3\xA8ve studies\n"                   // page 1
        "a line without a tab\n"                                              // skipped
        "1\t<<Part I>> <<Chapter 1>> First words</\xC2\xA7/_/1/>\n"           // page 2
        "2\t</Names/_/Cain/></\xC2\xA7/_/2/>The garden\n"                     // page 3
        "3\t</*Sig/_/A1/>\n"                                                  // page 4
        "4\t<<Chapter 2>>Second chapter text</NAMES/_/Seth/>\tfield three\n"  // page 5
        "\n"                                                                  // skipped
        "2/45\tVolume two page</*Sig/_/AA1/>\n"                               // page 6
        "\tno label text <<unclosed\n"                                        // page 7
        "12\t\n"                                                              // page 8
        "XII\t</\xC2\xA7/_/3/>Garden again");                                 // page 9, no line end
}

QByteArray withLineEnds(const QByteArray& text, const QByteArray& lineEnd)
{
    QByteArray result = text;
    result.replace("\n", lineEnd);
    return result;
}

QStringList describe(const QList<PageListRow>& rows)
{
    QStringList lines;
    for (const PageListRow& row : rows)
        lines.append(row.label + QLatin1Char('|') + row.shownText() + QLatin1Char('|') + QString::number(row.page));
    return lines;
}

} // namespace DataFixture

DataTest::DataTest()
{
    StringModule::mStrMod_OpenThisModule();
    data.Constructor();
}

QString DataTest::writePackage(const QString& name, const QByteArray& dataTxt)
{
    const QString folder = temp.path() + u'/' + name;
    QDir().mkpath(folder);
    // Null and empty differ: a null array leaves the package without Data.txt, while an empty one
    // creates a file of zero bytes.
    if (!dataTxt.isNull()) {
        QFile file(folder + QStringLiteral("/Data.txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dataTxt);
    }
    return folder;
}

void DataTest::openPackage(const QByteArray& dataTxt, const QByteArray& pkgSettings)
{
    package = writePackage(QStringLiteral("Book.pkg"), dataTxt);
    if (!pkgSettings.isNull()) {
        QFile file(package + QStringLiteral("/PkgSettings.txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pkgSettings);
    }
    data.DataPackageFi = package;
    // The settings come first, because the page table is read with the data object they have
    // filled.
    PkgSettings::mReadPkgSettings(package, data);
    const std::optional<PackageReader::Reading> read = PackageReader::mReadData(package, data);
    EXPECT_TRUE(read.has_value());
    // A failed reading is recorded as a test failure, and the test goes on with an empty one
    // instead of using a missing value.
    reading = read.value_or(PackageReader::Reading());
}
