/*
 * Handlers hang on the toggled signal, so setting the state already held runs nothing; quiet
 * changes block the box's signals meanwhile.
 */
#include "platform/CheckBoxes.h"

#include <QAbstractButton>
#include <QSignalBlocker>

namespace CheckBoxes {

void onChange(QAbstractButton* box, QObject* context, std::function<void()> handler)
{
    QObject::connect(box, &QAbstractButton::toggled, context, [handler = std::move(handler)] { handler(); });
}

void setQuietly(QAbstractButton* box, bool checked)
{
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
}

} // namespace CheckBoxes
