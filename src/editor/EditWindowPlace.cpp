// The editor's place file "EditWindowPref.txt" in the preference folder: the
// window's Left, Top, Width and Height, one decimal integer a line.
#include "editor/EditWindow.h"
#include "modules/PathText.h"

#include "shell/AppContext.h"
#include "shell/WindowPlacement.h"
#include "modules/PlaceFile.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace {

QString placeFile()
{
    AppContext* app = AppContext::instance();
    if (!app || app->pPrefFolder.isEmpty())
        return {};
    return PathText::join(app->pPrefFolder, QStringLiteral("EditWindowPref.txt"));
}

} // namespace

void EditWindow::mReadPref()
{
    const QString file = placeFile();
    if (file.isEmpty())
        return;
    // A short or damaged file loses only the values it lacks: each place that
    // holds no number keeps the form's value.
    const QRect form = geometry();
    const std::optional<QList<int>> values =
        PlaceFile::readNumbers(file, {form.x(), form.y(), form.width(), form.height()});
    if (!values)
        return;
    // The minimum size holds whatever the file says.
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    setGeometry(values->at(0), values->at(1), std::max(values->at(2), least.width()),
                std::max(values->at(3), least.height()));
    WindowPlacement::keepOnScreen(this);
}

void EditWindow::mWritePref()
{
    const QString file = placeFile();
    if (file.isEmpty())
        return;
    const QRect place = geometry();
    PlaceFile::writeNumbers(file, {place.x(), place.y(), place.width(), place.height()});
}
