// Where the viewer opens, and its settings file "PDFWindow.txt" in the data
// folder: the window's Left, Top, Width and Height, one decimal integer a line.
#include "pdfviewer/PDFWindow.h"

#include "shell/AppContext.h"
#include "modules/PlaceFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace {

int availableBottom()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().bottom() + 1 : 0;
}

} // namespace

QString PDFWindow::settingsFile()
{
    AppContext* app = AppContext::instance();
    if (!app || app->pDataFolder.isEmpty())
        return {};
    return QDir(app->pDataFolder).filePath(QStringLiteral("PDFWindow.txt"));
}

void PDFWindow::Event_Open()
{
    AppContext* app = AppContext::instance();
    const bool editMode = app && app->pEditMode;
    const QRect editor = neighbours().editorFrame ? neighbours().editorFrame() : QRect();
    const QRect mainWindow = neighbours().mainWindowFrame ? neighbours().mainWindowFrame() : QRect();

    // Without a settings file the viewer opens at the right of the editor (in
    // edit mode) or of the main window, as tall as the screen lets it.
    QRect frame = geometry();
    const QRect beside = editMode ? editor : mainWindow;
    if (!beside.isNull())
        frame.moveLeft(beside.x() + beside.width());
    frame.setHeight(availableBottom() - frame.y());

    // A settings file gives each place it holds a number for; a short or
    // damaged file leaves the others as above.
    const QString file = settingsFile();
    const std::optional<QList<int>> values =
        file.isEmpty() ? std::nullopt : PlaceFile::readNumbers(file, {frame.x(), frame.y(), frame.width(), frame.height()});
    if (values) {
        if (editMode && !editor.isNull())
            frame.moveTo(editor.x() + editor.width(), editor.y());
        else if (!editMode)
            frame.moveTo(values->at(0), values->at(1));
        frame.setSize(QSize(values->at(2), values->at(3)));
    }
    const QSize least = minimumSizeHint().expandedTo(QSize(64, 64));
    frame.setSize(frame.size().expandedTo(least));
    setGeometry(frame);
    setWindowTitle(QStringLiteral("Window-0"));
}

void PDFWindow::SaveSettings_Action()
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return;
    const QRect frame = geometry();
    AppContext::guarded([&] {
        PlaceFile::writeNumbers(file, {frame.x(), frame.y(), frame.width(), frame.height()});
        return true;
    });
}
