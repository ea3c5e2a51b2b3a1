#include "platform/AccessibleWindows.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace AccessibleWindows {

namespace {

// Asked for each class of an object, from its own up, after Qt's own
// factories: answers for the object's own class only, when that class adds
// nothing to QWidget that Qt knows of, and the widget is a window.
QAccessibleInterface* windowOfPlainWidget(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow() || widget->windowType() == Qt::Popup)
        return nullptr;
    const QMetaObject* own = widget->metaObject();
    if (className != QLatin1String(own->className()) || own->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void install()
{
    QAccessible::installFactory(windowOfPlainWidget);
}

} // namespace AccessibleWindows
