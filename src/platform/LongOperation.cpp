#include "platform/LongOperation.h"

#include "platform/HeldControls.h"
#include "platform/core/EventLoop.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Where on the clock below a window last came up (see Gate::stamp).
constexpr char kShownAt[] = "parvelondeShownAt";
// The property keepUsable() sets.
constexpr char kUsable[] = "parvelondeUsableDuringOperations";
// How often work waiting for the end of the handlers looks again.
constexpr int kIdleCheckMs = 20;

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Watches every event of the program while handlers run. One exists, made
// by the first handler and kept by the application object.
class Gate : public QObject {
public:
    static Gate& instance()
    {
        static QPointer<Gate> gate;
        if (!gate) {
            gate = new Gate(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(gate);
        }
        return *gate;
    }

    bool busy() const { return !m_starts.isEmpty() || EventLoop::yielding(); }

    // Whether the code running now was reached from a turn of the event loop
    // that the innermost running handler gave: its loop's yield, or the event
    // loop of a message or chooser it waits on.
    bool insideAnother() const
    {
        if (m_starts.isEmpty())
            return EventLoop::yielding();
        const Start& innermost = m_starts.last();
        return EventLoop::turns() > innermost.turns || loopLevel() > innermost.loops;
    }

    void handlerStarted() { m_starts.append({++m_clock, EventLoop::turns(), loopLevel()}); }
    void handlerEnded()
    {
        if (!m_starts.isEmpty())
            m_starts.removeLast();
        if (!busy())
            releaseControls();
    }

    void whenIdle(QObject* context, std::function<void()> work)
    {
        waitFor([this] { return !busy(); }, context, std::move(work));
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show) {
            stamp(receiver);
            holdShownControl(receiver);
            return false;
        }
        if (!busy()) {
            m_loopStart = 0;
            releaseControls();
            return false;
        }
        holdControls();
        if (type == QEvent::Close)
            return holdClose(receiver, event);
        // A shortcut override only asks the focused control whether it wants
        // the key: the key itself is held back below when it does, and when it
        // does not, the shortcut it sets off is judged as it arrives.
        if (!isInput(type) || type == QEvent::ShortcutOverride || reachable(receiver) || reachesMenu(receiver))
            return false;
        return true;
    }

private:
    struct Start {
        quint64 at;   // on the clock below
        int turns;    // EventLoop::turns() then
        int loops;    // loopLevel() then
    };

    struct Waiting {
        std::function<bool()> ready;
        QPointer<QObject> context;
        std::function<void()> work;
    };

    void waitFor(std::function<bool()> ready, QObject* context, std::function<void()> work)
    {
        m_waiting.append({std::move(ready), QPointer<QObject>(context), std::move(work)});
        if (!m_idleCheck.isActive())
            m_idleCheck.start();
    }

    explicit Gate(QObject* parent)
        : QObject(parent),
          m_controls([this](QWidget* control) { return insideAnother() && !reachable(control); })
    {
        m_idleCheck.setInterval(kIdleCheckMs);
        connect(&m_idleCheck, &QTimer::timeout, this, [this] { runWaiting(); });
    }

    // A window takes the clock's time when it first comes up; a dialog or a
    // popup each time it does, since it is shown anew for each question.
    void stamp(QObject* receiver)
    {
        if (!receiver->isWidgetType())
            return;
        auto* widget = static_cast<QWidget*>(receiver);
        if (!widget->isWindow())
            return;
        const bool eachTime = widget->isModal() || widget->windowType() == Qt::Popup;
        if (eachTime || !widget->property(kShownAt).isValid())
            widget->setProperty(kShownAt, ++m_clock);
    }

    static int loopLevel() { return QThread::currentThread()->loopLevel(); }

    // From the first turn the innermost handler gives, the controls of the
    // windows that were there before it keep what they show (HeldControls).
    // Watching begins with the first event of that turn, before anything it
    // sets off could change a control.
    void holdControls()
    {
        if (!insideAnother() || m_controlsHeldFor == innermostStart())
            return;
        m_controlsHeldFor = innermostStart();
        m_controls.watch([this](const QWidget* window) { return !opensDuringHandler(window); });
    }

    // A control that comes up in a window whose controls are held (a data
    // tab's fields made while a package opens) is held from then on.
    void holdShownControl(QObject* receiver)
    {
        if (m_controlsHeldFor == 0 || !receiver->isWidgetType())
            return;
        auto* widget = static_cast<QWidget*>(receiver);
        if (!widget->isWindow() && !opensDuringHandler(widget->window()))
            m_controls.watchAlso(widget);
    }

    void releaseControls()
    {
        m_controlsHeldFor = 0;
        if (m_controls.watching())
            m_controls.release();
    }

    // When the innermost running handler began; a loop that stands outside
    // any handler counts from the first event seen during its turns.
    quint64 innermostStart()
    {
        if (!m_starts.isEmpty())
            return m_starts.last().at;
        if (m_loopStart == 0)
            m_loopStart = ++m_clock;
        return m_loopStart;
    }

    // Whether a window came up after the innermost handler began: its own
    // question, chooser or popup, which must take the user's answer.
    bool opensDuringHandler(const QWidget* window)
    {
        return window->property(kShownAt).toULongLong() > innermostStart();
    }

    bool reachable(QObject* receiver)
    {
        // Window-system windows pass their events on to widgets, which are
        // judged then; anything else (a menu command's action, whose shortcut
        // would fire) is held back.
        if (!receiver->isWidgetType())
            return receiver->isWindowType();
        auto* widget = static_cast<QWidget*>(receiver);
        for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
            if (w->property(kUsable).toBool())
                return true;
        return opensDuringHandler(widget->window());
    }

    // The menu bar takes the user's clicks and a menu command's shortcut
    // reaches its item while handlers run: the command itself waits for them
    // (MenuRouter), so Quit or Close asked meanwhile is carried out once the
    // run has ended, not lost. No other input reaches the window through it.
    static bool reachesMenu(QObject* receiver)
    {
        if (auto* action = qobject_cast<QAction*>(receiver))
            return inMenuBar(action);
        if (!receiver->isWidgetType())
            return false;
        for (auto* w = static_cast<QWidget*>(receiver); w && !w->isWindow(); w = w->parentWidget())
            if (qobject_cast<QMenuBar*>(w))
                return true;
        return false;
    }

    // Whether `action` is an item of a menu bar, at any depth of submenus.
    static bool inMenuBar(const QAction* action, int depth = 0)
    {
        if (!action || depth > 8)
            return false;
        for (QObject* holder : action->associatedObjects()) {
            if (qobject_cast<QMenuBar*>(holder))
                return true;
            if (auto* menu = qobject_cast<QMenu*>(holder); menu && inMenuBar(menu->menuAction(), depth + 1))
                return true;
        }
        return false;
    }

    // A close from outside the running handlers (the close box, a close sent
    // from a turn of the event loop) waits for them; the handlers' own closes
    // and those of the windows they opened go through.
    bool holdClose(QObject* receiver, QEvent* event)
    {
        if (!receiver->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(receiver);
        if (!window->isWindow() || opensDuringHandler(window))
            return false;
        if (!event->spontaneous() && !insideAnother())
            return false;
        event->ignore();
        const QPointer<QWidget> asked(window);
        if (m_closesAsked.contains(asked))
            return true;
        m_closesAsked.append(asked);
        // A window waits for every handler that began after it came up: a
        // dialog waits for the pass its own button started, the editor for
        // all of them.
        const auto ready = [this, asked] {
            return !busy() || (asked && !EventLoop::yielding() && opensDuringHandler(asked));
        };
        waitFor(ready, window, [this, asked] {
            m_closesAsked.removeAll(asked);
            asked->close();
        });
        return true;
    }

    void runWaiting()
    {
        QList<Waiting> due;
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            if (!it->context) {
                it = m_waiting.erase(it);
            } else if (it->ready()) {
                due.append(std::move(*it));
                it = m_waiting.erase(it);
            } else {
                ++it;
            }
        }
        if (m_waiting.isEmpty())
            m_idleCheck.stop();
        for (const Waiting& item : due)
            if (item.context)
                item.work();
    }

    QList<Start> m_starts;  // when each running handler began, innermost last
    quint64 m_clock = 0;
    quint64 m_loopStart = 0;
    QList<Waiting> m_waiting;
    QList<QPointer<QWidget>> m_closesAsked;
    QTimer m_idleCheck;
    HeldControls m_controls;
    quint64 m_controlsHeldFor = 0;   // the start whose turns hold the controls
};

} // namespace

LongOperation::LongOperation()
{
    if (QCoreApplication::instance())
        Gate::instance().handlerStarted();
}

LongOperation::~LongOperation()
{
    if (QCoreApplication::instance())
        Gate::instance().handlerEnded();
}

bool LongOperation::running()
{
    return QCoreApplication::instance() && Gate::instance().busy();
}

bool LongOperation::startedInsideAnother()
{
    return QCoreApplication::instance() && Gate::instance().insideAnother();
}

void LongOperation::whenIdle(QObject* context, std::function<void()> work)
{
    if (!running()) {
        work();
        return;
    }
    Gate::instance().whenIdle(context, std::move(work));
}

void LongOperation::keepUsable(QWidget* control)
{
    control->setProperty(kUsable, true);
}
