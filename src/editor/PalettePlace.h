#pragma once
// Where the program puts the text palette. The palette floats above the
// editor, so wherever the program places it, it must leave the editor's menu
// bar and its left column (section A, the list, the fields) free to click:
// it goes over the page display, level with its top. A place the user chose
// and the palette restored is kept as long as the user can reach it on a
// screen; the palette's horizontal place is kept too when it hides nothing.
#include <QList>
#include <QPoint>
#include <QRect>

class EditWindow;
class QWidget;

namespace PalettePlace {

// The top-left corner for the palette's frame `palette` when the program
// moves it to the editor whose frame is `editor` and whose page display lies
// at `display` (all in screen coordinates): level with the display's top, at
// the palette's own left when the palette then covers nothing left of the
// display and can be reached on one of `screens`, else at the display's left.
QPoint besideEditor(const QRect& palette, const QRect& editor, const QRect& display, const QList<QRect>& screens);

// Moves `palette` to `editor` as besideEditor() says.
void moveToEditor(QWidget& palette, const EditWindow& editor);

// Places a palette that has just been made: a place it restored stays while
// it is reachable; otherwise it goes over the open editor's page display, or,
// without an editor, onto a screen.
void placeComingUp(QWidget& palette, bool restored);

} // namespace PalettePlace
