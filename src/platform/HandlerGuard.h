#pragma once
// Keeps a window alive while its own handlers run. A handler that gives the
// event loop a turn (a long loop, a look-up that waits) may see its window
// closed meanwhile; deleted then, the window would be gone under it. The
// window counts its running handlers here and reports its close; from then on
// the guard deletes it: at once when no handler runs, else once the last of
// them has returned. The deletion is deleteLater unless the window names
// another (one that waits for the menu click in progress, say).
//
//     void MyWindow::SomeButton_Action()
//     {
//         HandlerGuard::Running running(m_handlers);
//         ... long work that yields ...
//         if (m_handlers.isClosed())
//             return;
//     }
//     void MyWindow::closeEvent(QCloseEvent* event) { ...; m_handlers.windowClosed(); }
#include <QPointer>
#include <QWidget>

#include <functional>

class HandlerGuard {
public:
    using Deletion = std::function<void(QWidget*)>;

    explicit HandlerGuard(QWidget* window, Deletion deletion = [](QWidget* w) { w->deleteLater(); })
        : m_window(window)
        , m_deletion(std::move(deletion))
    {
    }
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;

    // Counts one running handler for its lifetime.
    class Running {
    public:
        explicit Running(HandlerGuard& guard)
            : m_guard(guard)
        {
            m_guard.started();
        }
        ~Running() { m_guard.ended(); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        HandlerGuard& m_guard;
    };

    void started() { ++m_running; }
    void ended()
    {
        if (--m_running == 0 && m_closed && m_takenOver && m_window)
            m_deletion(m_window);
    }
    int running() const { return m_running; }

    // The window has closed (from its close event, once the close is
    // accepted). A window that is deleted on close is deleted by the guard
    // instead. Returns true when handlers still run: the window then stays
    // until they return.
    bool windowClosed()
    {
        m_closed = true;
        if (m_window && m_window->testAttribute(Qt::WA_DeleteOnClose)) {
            m_window->setAttribute(Qt::WA_DeleteOnClose, false);
            m_takenOver = true;
            if (m_running == 0)
                m_deletion(m_window);
        }
        return m_running > 0;
    }
    // Whether the window has closed; long loops of its handlers stop then.
    bool isClosed() const { return m_closed; }

private:
    QPointer<QWidget> m_window;
    Deletion m_deletion;
    int m_running = 0;
    bool m_closed = false;
    bool m_takenOver = false;
};
