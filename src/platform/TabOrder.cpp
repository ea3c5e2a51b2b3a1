/*
 * Links neighbouring controls pair by pair; a list of fewer than two changes nothing.
 */
#include "platform/TabOrder.h"

#include <QWidget>

namespace TabOrder {

void chain(const QList<QWidget*>& controls)
{
    for (qsizetype i = 0; i + 1 < controls.size(); ++i)
        QWidget::setTabOrder(controls[i], controls[i + 1]);
}

} // namespace TabOrder
