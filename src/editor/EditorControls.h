#pragma once
// The kinds of control the editor's form is made of, each with the settings
// every control of that kind has there, and the edges the form locks. The
// editor's sections make their controls with these.
#include "platform/EdgeLocks.h"

#include <QFrame>
#include <QString>
#include <QStringList>

class BevelButton;
class CommandPopup;
class HelpLabel;
class QComboBox;
class QLabel;
class QLineEdit;

namespace EditorControls {

// Sections B to F move down with the window's bottom edge.
constexpr EdgeLocks::Edges kLower = EdgeLocks::Left | EdgeLocks::Bottom;
constexpr EdgeLocks::Edges kTopLeft = EdgeLocks::Left | EdgeLocks::Top;
constexpr EdgeLocks::Edges kTopRight = EdgeLocks::Right | EdgeLocks::Top;

QLabel* label(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false);
QLabel* boldLabel(const QString& text);
QLineEdit* field(const QString& text, const QString& hint, bool rightAligned = false);
// A bevel button; `withMenu`: its rows come from the button's Open handler.
BevelButton* bevel(const QString& caption, bool withMenu = false);
// A popup holding a setting.
QComboBox* popup(const QStringList& rows, int selected);
// A popup whose rows run commands; it shows no row.
CommandPopup* commandPopup(const QStringList& rows);
QFrame* line(QFrame::Shape shape);
HelpLabel* help(const QString& text, bool wraps = false);

} // namespace EditorControls
