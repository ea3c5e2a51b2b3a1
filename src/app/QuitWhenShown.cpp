#include "app/QuitWhenShown.h"

#include "app/App.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Watches every event until the first paint of the current main window: a
// window's paint events are all delivered in one pass, so a timer started
// then fires once the whole window has been drawn.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(App& app)
        : QObject(&app)
        , m_app(app)
    {
        app.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!window || window != m_app.currentMainWindowWidget())
            return false;
        m_app.removeEventFilter(this);
        App* app = &m_app;
        QTimer::singleShot(0, app, [app] {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            app->quitProgram();
        });
        deleteLater();
        return false;
    }

private:
    App& m_app;
};

} // namespace

namespace QuitWhenShown {

void installIfAsked(App& app)
{
    if (qEnvironmentVariableIsSet("PARVELONDE_QUIT_WHEN_SHOWN"))
        new FirstPaintWatch(app);
}

} // namespace QuitWhenShown
