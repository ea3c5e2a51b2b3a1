/*
 * Both ways of choosing go through open(), which shows the list and waits up to two seconds for
 * its view to be visible. Only then is the view given a key or a click, and pending events are
 * handled before returning, so the choice's queued effects have run.
 */
#include "support/app/PopupChoice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace PopupChoice {

namespace {

QModelIndex indexOf(const QComboBox* popup, int row)
{
    // The index needs the column and root the combo box shows, which need not be the model's first
    // column or top level.
    return popup->model()->index(row, popup->modelColumn(), popup->rootModelIndex());
}

bool open(QComboBox* popup)
{
    popup->showPopup();
    if (!QTest::qWaitFor([popup] { return isOpen(popup); }, 2000))
        return false;
    // The list's window takes the keyboard as it comes up.
    QApplication::processEvents();
    return true;
}

} // namespace

bool isOpen(const QComboBox* popup)
{
    return popup->view() && popup->view()->isVisible();
}

bool pressReturnOn(QComboBox* popup, int row)
{
    if (!open(popup))
        return false;
    QAbstractItemView* list = popup->view();
    list->setCurrentIndex(indexOf(popup, row));
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    return true;
}

bool click(QComboBox* popup, int row)
{
    if (!open(popup))
        return false;
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QAbstractItemView* list = popup->view();
    // Scrolling comes before the rectangle is taken: visualRect() is in viewport coordinates and
    // shifts with the scroll position.
    list->scrollTo(indexOf(popup, row));
    const QPoint at = list->visualRect(indexOf(popup, row)).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    return true;
}

} // namespace PopupChoice
