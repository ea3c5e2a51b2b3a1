#pragma once
// Keeps what the fields, boxes, popups and trees of the windows show while an
// operation runs. An assistive tool sets a field's text, ticks a box, picks a
// popup's row or opens a tree's row without any input event, and so do timers and posted calls:
// such a change made from a turn of the event loop would leave a control
// showing what no handler took (its handler is refused meanwhile), and would
// reach the data of a run that reads the control as it goes. The change is
// undone at once; the run's own changes are kept.
//
// Used by LongOperation, which decides when a change is the run's own.
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QVariant>

#include <functional>

class QTreeView;
class QWidget;

class HeldControls : public QObject {
public:
    // `refused(control)` tells whether a change reaching `control` now is to
    // be undone.
    explicit HeldControls(std::function<bool(QWidget*)> refused, QObject* parent = nullptr);

    // Starts watching the controls of every window for which `watched(window)`
    // holds, keeping what they show now. Controls watched already are kept.
    void watch(const std::function<bool(const QWidget*)>& watched);
    // Watches `widget` too, when it is a control not watched yet (one that
    // comes up while the controls are held).
    void watchAlso(QWidget* widget);
    // Stops watching every control.
    void release();
    bool watching() const { return !m_shown.isEmpty(); }

private:
    void follow(QWidget* control);
    void followTree(QTreeView* tree);
    void changed(QWidget* control);

    std::function<bool(QWidget*)> m_refused;
    QHash<QWidget*, QVariant> m_shown;   // what each watched control showed last (nothing for a tree)
    QList<QMetaObject::Connection> m_connections;
    QWidget* m_restoring = nullptr;   // the control being put back
};
