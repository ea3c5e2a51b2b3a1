#pragma once
// What the children of the memory benchmark share: the event loop run until
// the window is drawn, and the line that tells the benchmark so.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

// Runs the event loop until `ready()` holds (at most 30 s), then for
// `afterMs` more, so that work the first paint started (a page rendered in
// the background) has ended too.
template <typename Ready>
void settle(Ready ready, int afterMs = 500)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready() && clock.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    clock.restart();
    while (clock.elapsed() < afterMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

// "opened <rows>" on the standard output.
inline void reportOpened(int rows)
{
    std::printf("opened %d\n", rows);
    std::fflush(stdout);
}
