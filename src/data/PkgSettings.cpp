#include "data/PkgSettings.h"

#include "data/DataObject.h"
#include "data/DataTabControls.h"
#include "data/SearchPopup.h"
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

void mReadPkgSettings(const QString& packageFolder, DataObject& data, DataTabControls& tab)
{
    const QString path = PathText::join(packageFolder, fileName());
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
    tab.setShowIndexPressed(data.PkgPref[3] == 1);
}

void mWritePkgSettings(const DataObject& data, DataTabControls& tab)
{
    if (tab.protectPref())
        return;
    const QString path = PathText::join(data.DataPackageFi, fileName());
    const QString text = QString::number(tab.SearchObjectPU().listIndex()) + QLatin1Char('\n')
        + QString::number(tab.SearchObjectPUNum().listIndex()) + QLatin1Char('\n')
        + DataModule::mDataMod_ConvertBooleanTo1or0(tab.pageSizeSetting()) + QLatin1Char('\n')
        + DataModule::mDataMod_ConvertBooleanTo1or0(tab.showIndexPressed()) + QLatin1Char('\n');
    if (data.DataPackageFi.isEmpty())
        throw IOError(QStringLiteral("%1 could not be written: the data has no package.").arg(fileName()));
    AtomicSave::mWriteText(path, text);
}

} // namespace PkgSettings
