/*
 * Keeps child widgets at fixed distances from chosen edges of their parent as it is resized. A
 * locked control owns a record of its edges and distances, and its parent gets one event filter
 * that reapplies the records on every resize. Distances are measured on locking and in setGeometry
 * here; moving the widget directly leaves them stale.
 */
#include "platform/EdgeLocks.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace EdgeLocks {
namespace {

// A locked control's edges and its distances from its parent's edges.
class Record : public QObject {
public:
    explicit Record(QWidget* control)
        : QObject(control)
    {
        // Record has no Q_OBJECT, so findChild cannot tell its type from other QObjects: the name
        // is what finds it.
        setObjectName(QStringLiteral("EdgeLocks.record"));
    }
    Edges edges;
    int left = 0, top = 0, right = 0, bottom = 0;
};

Record* recordOf(const QWidget* control)
{
    return control ? control->findChild<Record*>(QStringLiteral("EdgeLocks.record"), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

// Per axis, both edges stretch the control, the far edge alone moves it, and otherwise it stays
// put. With right = 8 and width 89, a parent grown to 700 puts the left at 603.
void apply(QWidget* control, const Record& r, const QSize& parent)
{
    QRect g = control->geometry();
    if ((r.edges & Left) && (r.edges & Right)) {
        // setLeft keeps the right edge and so alters the width; setWidth must follow it.
        g.setLeft(r.left);
        g.setWidth(qMax(0, parent.width() - r.left - r.right));
    } else if (r.edges & Right) {
        g.moveLeft(parent.width() - r.right - g.width());
    }
    if ((r.edges & Top) && (r.edges & Bottom)) {
        g.setTop(r.top);
        g.setHeight(qMax(0, parent.height() - r.top - r.bottom));
    } else if (r.edges & Bottom) {
        g.moveTop(parent.height() - r.bottom - g.height());
    }
    control->setGeometry(g);
}

// Installed once on every parent of a locked control.
class ParentWatcher : public QObject {
public:
    explicit ParentWatcher(QWidget* parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("EdgeLocks.watcher"));
        parent->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            auto* parent = static_cast<QWidget*>(watched);
            for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (const Record* r = recordOf(child))
                    apply(child, *r, parent->size());
            }
        }
        return false;
    }
};

void watch(QWidget* parent)
{
    if (!parent->findChild<ParentWatcher*>(QStringLiteral("EdgeLocks.watcher"), Qt::FindDirectChildrenOnly))
        new ParentWatcher(parent);
}

void measure(QWidget* control, Record& r)
{
    const QRect g = control->geometry();
    const QSize parent = control->parentWidget()->size();
    r.left = g.left();
    r.top = g.top();
    // Left plus width, since QRect::right() is one less than the true edge.
    r.right = parent.width() - (g.left() + g.width());
    r.bottom = parent.height() - (g.top() + g.height());
}

} // namespace

void lock(QWidget* control, Edges edges)
{
    if (!control || !control->parentWidget())
        return;
    Record* r = recordOf(control);
    if (!r)
        r = new Record(control);
    r->edges = edges;
    measure(control, *r);
    watch(control->parentWidget());
}

void setGeometry(QWidget* control, const QRect& geometry)
{
    control->setGeometry(geometry);
    if (Record* r = recordOf(control); r && control->parentWidget()) {
        measure(control, *r);
        // The control may have changed parents since it was locked, and the new one needs a
        // watcher.
        watch(control->parentWidget());
    }
}

Edges edges(const QWidget* control)
{
    const Record* r = recordOf(control);
    return r ? r->edges : Edges();
}

void placeWidget(QWidget* control, QWidget* parent, const QRect& place, Edges edges, const QString& name,
                 const QWidget* frame)
{
    // A control taken to another parent is hidden by Qt; only one that its
    // form hid stays so.
    const bool hiddenOnPurpose =
        control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->testAttribute(Qt::WA_WState_Hidden);
    if (!name.isEmpty())
        control->setObjectName(name);
    if (control->parentWidget() != parent)
        control->setParent(parent);
    // `place` is in the coordinates of `frame`, which must be an ancestor of `parent`: with the
    // parent at y 30 in it, 693 becomes 663.
    const QPoint origin = frame && frame != parent ? parent->mapTo(frame, QPoint(0, 0)) : QPoint(0, 0);
    control->setGeometry(place.translated(-origin));
    // Measures against the parent's present size, so the parent must already have the size `place`
    // was meant for.
    lock(control, edges);
    if (!hiddenOnPurpose)
        control->show();
}

} // namespace EdgeLocks
