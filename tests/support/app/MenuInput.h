#pragma once
// The menu commands a user gives with the keyboard and the mouse, sent as
// real events: the key of Quit or of Close Main Window, and a click on the
// menu bar's File menu, then on its Quit.
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace MenuInput {

enum class Kind { QuitKey, CloseKey, MenuBarQuit };

inline const Kind kAll[] = {Kind::QuitKey, Kind::CloseKey, Kind::MenuBarQuit};

QString nameOf(Kind kind);

// Sends `kind` to `window`: a key to its focused control (the window itself
// when none has the focus), or clicks on its own menu bar. Returns false when
// the File menu did not open on the click.
bool send(QWidget* window, Kind kind);

// Runs `start` and, at the first turn of the event loop its run gives, sends
// `kind` to `window`, then calls `afterSending` (to note what is shown while
// the run goes on). False when the run gave the event loop no turn.
bool sendDuringRun(QWidget* window, Kind kind, const std::function<void()>& start,
                   const std::function<void()>& afterSending);

// `text` made a test's name: letters and digits, "_" for anything else.
std::string testName(const QString& text);

} // namespace MenuInput
