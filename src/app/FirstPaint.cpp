#include "app/FirstPaint.h"

#include "app/App.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace FirstPaint {

namespace {

// Watches every event until the first paint of the current main window: a
// window's paint events are all delivered in one pass, so a timer started
// then fires once the whole window has been drawn.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(App& app, std::function<void()> then, int latestMs)
        : QObject(&app)
        , m_app(app)
        , m_then(std::move(then))
    {
        app.installEventFilter(this);
        if (latestMs >= 0)
            QTimer::singleShot(latestMs, this, [this] { fire(); });
    }

protected:
    ~FirstPaintWatch() override { m_app.removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window && window == m_app.currentMainWindowWidget()) {
            m_app.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { fire(); });
        }
        return false;
    }

private:
    void fire()
    {
        if (m_fired)
            return;
        m_fired = true;
        m_app.removeEventFilter(this);
        deleteLater();
        m_then();
    }

    App& m_app;
    std::function<void()> m_then;
    bool m_fired = false;
};

} // namespace

QObject* afterMainWindowPainted(App& app, std::function<void()> then, int latestMs)
{
    return new FirstPaintWatch(app, std::move(then), latestMs);
}

} // namespace FirstPaint
