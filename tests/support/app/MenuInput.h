#pragma once
// The menu commands a user gives with the keyboard and the mouse, sent as
// real events: the key of Quit or of Close Main Window, and a click on the
// menu bar's File menu, then on its Quit.
#include <QString>

class QWidget;

namespace MenuInput {

enum class Kind { QuitKey, CloseKey, MenuBarQuit };

inline const Kind kAll[] = {Kind::QuitKey, Kind::CloseKey, Kind::MenuBarQuit};

QString nameOf(Kind kind);

// Sends `kind` to `window`: a key to its focused control (the window itself
// when none has the focus), or clicks on its own menu bar. Returns false when
// the File menu did not open on the click.
bool send(QWidget* window, Kind kind);

} // namespace MenuInput
