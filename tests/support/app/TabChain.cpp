/*
 * Each step asks the application which widget has the focus, sends it the key and asks again, so
 * the order found is the one Qt really follows. walk() records these steps until the chain closes,
 * and tabTo() stops at a given control.
 */
#include "support/app/TabChain.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace TabChain {

namespace {

// More presses than any window has controls: a chain that never closes.
constexpr int kMostPresses = 200;

QWidget* press(bool backwards)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return nullptr;
    // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
    QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget();
}

} // namespace

QString nameOf(const QWidget* control)
{
    if (!control)
        return QStringLiteral("(nothing)");
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                            : control->objectName();
}

QStringList walk(QWidget* window, bool backwards)
{
    QStringList names;
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != window)
        return {QStringLiteral("(no focus in the window)")};
    for (int i = 0; i < kMostPresses; ++i) {
        QWidget* reached = press(backwards);
        names << nameOf(reached);
        // With controls A, B and C and the focus on A, the names are B, C, A. A lost focus ends
        // the list with "(nothing)".
        if (!reached || reached == start)
            break;
    }
    return names;
}

bool tabTo(QWidget* control)
{
    // A control that already has the focus needs no press.
    for (int i = 0; i < kMostPresses && QApplication::focusWidget() != control; ++i) {
        if (!press(false))
            return false;
    }
    return QApplication::focusWidget() == control;
}

} // namespace TabChain
