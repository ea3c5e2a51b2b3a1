/*
 * Reads and writes a package's view settings as plain lines whose position alone gives their
 * meaning. Reading fills PkgPref in file order, and writing must therefore keep that same order.
 */
#include "data/PkgSettings.h"

#include "data/DataObject.h"
#include "data/TextLineReader.h"
#include "data/ThrottledYield.h"
#include "modules/AtomicSave.h"
#include "modules/DataModule.h"
#include "modules/PathText.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"

#include <QDir>
#include <QFileInfo>

namespace PkgSettings {

QString fileName()
{
    return QStringLiteral("PkgSettings.txt");
}

void mReadPkgSettings(const QString& packageFolder, DataObject& data)
{
    const QString path = PathText::join(packageFolder, fileName());
    // Returns before the clear below, so PkgPref keeps whatever it held; a failed open leaves it
    // untouched too.
    if (!QFileInfo(path).isFile())
        return;
    TextLineReader reader(path);
    if (!reader.open())
        throw IOError(QStringLiteral("%1 could not be read.").arg(path));
    data.PkgPref.clear();
    QString line;
    while (reader.readLine(line)) {
        data.PkgPref.append(Numbers::readInteger(line));
        ThrottledYield::yield();
    }
    while (data.PkgPref.size() < 4)
        data.PkgPref.append(0);
}

void mWritePkgSettings(const DataObject& data, const Choices& choices)
{
    const QString path = PathText::join(data.DataPackageFi, fileName());
    const QString text = QString::number(choices.textRow) + QLatin1Char('\n')
        + QString::number(choices.numberRow) + QLatin1Char('\n')
        + DataModule::mDataMod_ConvertBooleanTo1or0(choices.pageSize) + QLatin1Char('\n')
        + DataModule::mDataMod_ConvertBooleanTo1or0(choices.showIndex) + QLatin1Char('\n');
    // Checked before saving, so data without a package raises an error and nothing is written.
    if (data.DataPackageFi.isEmpty())
        throw IOError(QStringLiteral("%1 could not be written: the data has no package.").arg(fileName()));
    AtomicSave::mWriteText(path, text);
}

} // namespace PkgSettings
