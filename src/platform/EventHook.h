#pragma once
// Lets a window answer one control's events (a key, the focus leaving, the
// pointer entering) without overriding the control's class: the hook is a
// child of the control and dies with it.
#include <QEvent>
#include <QObject>

#include <functional>

class EventHook : public QObject {
public:
    // `handler` sees every event of `target` first; returning true consumes it.
    static void install(QObject* target, std::function<bool(QEvent*)> handler)
    {
        target->installEventFilter(new EventHook(target, std::move(handler)));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_handler(event); }

private:
    EventHook(QObject* parent, std::function<bool(QEvent*)> handler)
        : QObject(parent), m_handler(std::move(handler)) {}
    std::function<bool(QEvent*)> m_handler;
};
