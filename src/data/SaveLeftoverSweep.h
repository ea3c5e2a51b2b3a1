#pragma once
// At start, what saves that were cut short left behind is removed from every
// place where the program saves: the preference folder (window places,
// settings), the data folder (the editor's pattern menu, the PDF viewer's
// settings), the Desktop (exported PDFs) and every package of the library,
// at any depth, whether the package is a folder or a link to one. What is
// removed, and what never is, SaveLeftovers alone decides.
//
// A library may hold tens of thousands of packages, so the program runs the
// sweep in a thread of its own once its first window is up (InBackground):
// the sweep is plain file code that shares nothing with the windows, and a
// save the user makes meanwhile is safe from it by the same rules that keep
// a save of another running instance safe (its file is new and locked).
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace SaveLeftoverSweep {

struct Places {
    QString prefFolder;
    QString dataFolder;
    QString library;
    QString desktop;
};

// Called with each folder just before the sweep looks into it, on the
// sweep's thread (tests use it to meet the sweep at a given package).
using Watch = std::function<void(const QString& folder)>;

// Any place that is empty is passed over. `stop` is looked at before each
// folder: once it is set, the sweep ends without looking into another one,
// so a folder is swept whole or not at all. Returns how many files went.
int run(const Places& places, const std::atomic<bool>* stop = nullptr, const Watch& watch = {});

// The sweep run in a thread of its own, started at once.
class InBackground {
public:
    explicit InBackground(Places places, Watch watch = {});
    // Stops the sweep as stop() does.
    ~InBackground();
    InBackground(const InBackground&) = delete;
    InBackground& operator=(const InBackground&) = delete;

    // Asks the sweep to end and waits for it, which takes no longer than
    // the folder in hand.
    void stop();
    // Whether the sweep has ended, whole or stopped.
    bool finished() const { return m_finished.load(); }
    // Whether stop() was asked for.
    bool stopping() const { return m_stop.load(); }
    // Files removed; valid once finished.
    int removed() const { return m_removed.load(); }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::atomic<int> m_removed{0};
    std::thread m_thread;
};

} // namespace SaveLeftoverSweep
