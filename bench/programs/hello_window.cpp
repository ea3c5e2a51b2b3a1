// The floor of starting a Qt Widgets program: a window the size of the main
// window with one label, built with the same compiler, flags and Qt as the
// program. Like the program started with PARVELONDE_QUIT_WHEN_SHOWN, it
// writes "shown" on its standard output once the window has been painted for
// the first time, and quits. Started by bench_startup.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()
            || static_cast<QWidget*>(watched)->window() != &m_window)
            return false;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, qApp, [] {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QApplication::quit();
        });
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello, world")));
    window.resize(1000, 500);
    FirstPaintWatch watch(window);
    window.show();
    return app.exec();
}
