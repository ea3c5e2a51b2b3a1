// The editor's place file "EditWindowPref.txt" in the preference folder: the
// window's Left, Top, Width and Height, one decimal integer a line.
#include "editor/EditWindow.h"

#include "shell/AppContext.h"
#include "shell/WindowPlacement.h"
#include "data/TextLineReader.h"
#include "modules/AtomicSave.h"
#include "platform/core/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace {

QString placeFile()
{
    AppContext* app = AppContext::instance();
    if (!app || app->pPrefFolder.isEmpty())
        return {};
    return QDir(app->pPrefFolder).filePath(QStringLiteral("EditWindowPref.txt"));
}

// Whether `line` begins with a number (after blanks): a line of letters or an
// empty one is no value, and the window keeps its own for that place.
bool beginsWithNumber(const QString& line)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    return number.match(line).hasMatch();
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
    // A short or damaged file loses only the values it lacks: each place that
    // holds no number keeps the form's value.
    const QRect form = geometry();
    std::array<int, 4> values = {form.x(), form.y(), form.width(), form.height()};
    QString line;
    for (int& value : values) {
        if (!reader.readLine(line))
            break;
        if (beginsWithNumber(line))
            value = Numbers::readInt(line);
    }
    // The minimum size holds whatever the file says.
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    setGeometry(values[0], values[1], std::max(values[2], least.width()), std::max(values[3], least.height()));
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
