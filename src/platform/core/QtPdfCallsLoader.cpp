/*
 * Reaches QtPdf through a function table loaded on first use. Page counts either block the caller
 * or run on a worker thread, which shares a stop flag and a result with the waiting caller.
 */
#include "platform/core/QtPdfCalls.h"

#include "platform/core/EventLoop.h"
#include "platform/core/LazyLibrary.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QThread>

#include <memory>

namespace QtPdfCalls {

const Functions& functions()
{
    return LazyLibrary::table<Functions>("parvelonde_qtpdf", "parvelonde_qtpdf_calls");
}

std::shared_ptr<QPdfDocument> newDocument()
{
    const Functions& pdf = functions();
    // QPdfDocument is an incomplete type here, so the deleter turns the handle into a QObject,
    // whose virtual destructor does the work.
    return std::shared_ptr<QPdfDocument>(pdf.newDocument(), [&pdf](QPdfDocument* document) {
        delete pdf.object(document);
    });
}

int pageCountOf(const QString& path)
{
    const std::shared_ptr<QPdfDocument> document = newDocument();
    if (!functions().load(*document, path))
        return -1;
    return functions().pageCount(*document);
}

PageCount countPagesWithin(const QString& path, std::chrono::milliseconds limit)
{
    // Loaded here, on the calling thread, before the count starts.
    const auto count = functions().countPages;
    // Shared with the thread, which may outlive a stopped wait by a moment.
    struct Shared {
        std::atomic_bool stop {false};
        PageCount found;
    };
    const auto shared = std::make_shared<Shared>();
    const std::unique_ptr<QThread> thread(QThread::create([shared, count, path] {
        shared->found = count(path, shared->stop);
    }));
    thread->start();
    const QDeadlineTimer deadline(limit);
    constexpr int kTurnMs = 20;
    // Only the thread's end leaves this loop: after the deadline it sets the flag and goes on
    // waiting. So the result is never read while being written, and the QThread is not destroyed
    // while running.
    while (!thread->wait(QDeadlineTimer(kTurnMs))) {
        if (deadline.hasExpired())
            shared->stop = true;
        EventLoop::yield();
    }
    return shared->found;
}

} // namespace QtPdfCalls
