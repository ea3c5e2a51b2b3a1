// The editor's place file "EditWindowPref.txt" in the preference folder: the
// window's Left, Top, Width and Height, one decimal integer a line.
#include "editor/EditWindow.h"

#include "app/App.h"
#include "app/WindowPlacement.h"
#include "data/TextLineReader.h"
#include "modules/AtomicSave.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString placeFile()
{
    App* app = App::instance();
    if (!app || app->pPrefFolder.isEmpty())
        return {};
    return QDir(app->pPrefFolder).filePath(QStringLiteral("EditWindowPref.txt"));
}

} // namespace

void EditWindow::mReadPref()
{
    const QString file = placeFile();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    TextLineReader reader(file);
    if (!reader.open())
        return;
    int values[4] = {};
    QString line;
    for (int& value : values) {
        if (!reader.readLine(line))
            return;   // a short file is no place: the window keeps its own
        value = line.trimmed().toInt();
    }
    const QRect place(values[0], values[1], values[2], values[3]);
    // The minimum size holds whatever the file says.
    setGeometry(place.x(), place.y(), std::max(place.width(), minimumWidth()),
                std::max(place.height(), minimumHeight()));
    WindowPlacement::keepOnScreen(this);
}

void EditWindow::mWritePref()
{
    const QString file = placeFile();
    if (file.isEmpty())
        return;
    const QRect place = geometry();
    AtomicSave::mWriteText(file, QStringLiteral("%1\n%2\n%3\n%4\n")
                                     .arg(place.x())
                                     .arg(place.y())
                                     .arg(place.width())
                                     .arg(place.height()));
}
