#pragma once
// The one window of a kind that the program keeps open at a time (the editor,
// the package manager, the About window...). The class keeps a
// `static SingleInstance<Window>` and answers its accessors from it:
//
//     EditWindow* EditWindow::instance() { return s_one.get([] { return new EditWindow(); }); }
//     EditWindow* EditWindow::existing() { return s_one.existing(); }
//
// A window that is deleted is forgotten by itself; one that closes but must
// linger a while (a handler of it still runs) is forgotten with forget(), so
// that the next request makes a new one.
#include <QPointer>

template <class Window>
class SingleInstance {
public:
    // The open window; `make` makes it first when none is open.
    template <class Make>
    Window* get(Make make)
    {
        if (!m_window)
            m_window = make();
        return m_window;
    }
    // The same, and `open` runs on a new window once it is known: a request
    // made while `open` gives the event loop a turn finds it.
    template <class Make, class Open>
    Window* get(Make make, Open open)
    {
        if (!m_window) {
            m_window = make();
            open(m_window.data());
        }
        return m_window;
    }
    // The open window, or nullptr; makes none.
    Window* existing() const { return m_window; }
    void forget() { m_window = nullptr; }

private:
    QPointer<Window> m_window;
};
