/*
 * Computes where the text palette goes and moves it there. besideEditor() is plain geometry on
 * screen coordinates, while the two moving functions gather the live frames and screens for it or
 * for the reachability test. Without an open editor, only the screens decide.
 */
#include "editor/PalettePlace.h"

#include "editor/EditWindow.h"
#include "editor/EditorPageSection.h"
#include "pageview/PagePane.h"
#include "shell/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

// The page display of `editor`, in screen coordinates.
QRect pageDisplay(const EditWindow& editor)
{
    const QWidget* display = editor.pageSection().pages()->shownWidget();
    return QRect(display->mapToGlobal(QPoint(0, 0)), display->size());
}

} // namespace

namespace PalettePlace {

QPoint besideEditor(const QRect& palette, const QRect& editor, const QRect& display, const QList<QRect>& screens)
{
    // The palette is tested where it would land, not where it is now, since the move to the
    // display's top can bring it over the left column.
    const QRect level(QPoint(palette.left(), display.top()), palette.size());
    // With the editor at x 100 and the display at x 400, this strip is 300 wide, over the editor's
    // full height.
    const QRect leftColumn(editor.left(), editor.top(), display.left() - editor.left(), editor.height());
    if (!level.intersects(leftColumn) && WindowPlacement::isReachable(level, screens))
        return level.topLeft();
    return display.topLeft();
}

void moveToEditor(QWidget& palette, const EditWindow& editor)
{
    palette.move(besideEditor(palette.frameGeometry(), editor.frameGeometry(), pageDisplay(editor), screenAreas()));
}

void placeComingUp(QWidget& palette, bool restored)
{
    if (restored && WindowPlacement::isReachable(palette.frameGeometry(), screenAreas()))
        return;
    if (const EditWindow* editor = EditWindow::existing())
        palette.move(pageDisplay(*editor).topLeft());
    else
        WindowPlacement::keepOnScreen(&palette);
}

} // namespace PalettePlace
