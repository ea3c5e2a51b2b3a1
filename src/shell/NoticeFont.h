#pragma once
// The font of the main window's bold notices (the credits, and the wait
// notice shown while a package is read), carried inside the program: the
// bold face of a Japanese font cut down to those notices' characters and
// printable ASCII (resources/make_notice_font.sh). The notices show alike on
// every desktop, whether or not it has a Japanese font of its own, and
// showing them loads no large font: a desktop's Japanese font can take
// megabytes of memory and a good part of the start-up time for a few lines.
#include <QFont>

namespace NoticeFont {

// Registers the notices' font with Qt, once. Registering a font drops every
// font Qt has loaded until then, with the glyphs it has drawn in them, so the
// program does it before any text is measured: done when the first notice is
// made, the window's own font would be loaded a second time.
void registerFont();

// `base` drawn in bold in the notices' font; `base` in bold when that font
// could not be registered, so that the desktop's fonts draw the notice.
QFont bold(const QFont& base);

} // namespace NoticeFont
