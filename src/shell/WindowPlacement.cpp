#include "shell/WindowPlacement.h"

#include "shell/MenuHandlerTarget.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWidget>

namespace WindowPlacement {

namespace {

// The strip along a window's top by which the user moves it, and how much of
// it must lie on a screen for the user to grab it.
constexpr int TopStripHeight = 20;
constexpr int MinimumVisibleWidth = 40;
constexpr int MinimumVisibleHeight = 10;

// Screen 0 is the primary screen, the others keep the platform's order.
QList<QScreen*> orderedScreens()
{
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    return screens;
}

} // namespace

QRect placedIn(const QRect& window, const QRect& area)
{
    QRect placed = window;
    const int top = area.top() + 30;
    const int height = window.height() > area.height() - 30 ? area.height() - 30 : window.height();
    const int left = area.left() + 10;
    placed.setRect(left, top, window.width(), height);
    return placed;
}

int screenCount()
{
    return int(QGuiApplication::screens().size());
}

QRect availableArea(int index)
{
    const QList<QScreen*> screens = orderedScreens();
    if (index < 0 || index >= screens.size())
        return {};
    return screens.at(index)->availableGeometry();
}

bool placeOnScreen(QWidget* window, int screenIndex)
{
    const QRect area = availableArea(screenIndex);
    if (!window || area.isNull())
        return false;
    window->setGeometry(placedIn(window->geometry(), area));
    return true;
}

bool isReachable(const QRect& window, const QList<QRect>& areas)
{
    // The user moves a window by the strip along its top; a window whose size
    // is not settled yet still has that much.
    const QRect strip(window.left(), window.top(), qMax(window.width(), MinimumVisibleWidth), TopStripHeight);
    for (const QRect& area : areas) {
        const QRect shown = strip.intersected(area);
        if (shown.width() >= MinimumVisibleWidth && shown.height() >= MinimumVisibleHeight)
            return true;
    }
    return false;
}

bool keepOnScreen(QWidget* window)
{
    if (!window)
        return false;
    QList<QRect> areas;
    for (QScreen* screen : orderedScreens())
        areas.append(screen->availableGeometry());
    if (areas.isEmpty() || isReachable(window->geometry(), areas))
        return false;
    return placeOnScreen(window, 0);
}

void addPlacementHandlers(MenuHandlerTarget& target, QWidget* window)
{
    target.addMenuHandler(QStringLiteral("FitToScreen"), [window](int) {
        placeOnScreen(window, 0);
        return true;
    });
    target.addMenuHandler(QStringLiteral("MoveTo2dWin"), [window](int) {
        if (screenCount() > 1)
            placeOnScreen(window, 1);
        return true;
    });
}

} // namespace WindowPlacement
