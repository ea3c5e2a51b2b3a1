#pragma once
// The font of the main window's credits, carried inside the program: the
// bold face of a Japanese font cut down to the credits' characters and
// printable ASCII (resources/make_credits_font.sh). The credits show alike on
// every desktop, whether or not it has a Japanese font of its own, and
// showing them loads no large font: a desktop's Japanese font can take
// megabytes of memory and a good part of the start-up time for a few lines.
#include <QFont>

namespace CreditsFont {

// `base` drawn in the credits' font; `base` itself when that font could not
// be registered, so that the desktop's fonts draw the credits.
QFont font(const QFont& base);

} // namespace CreditsFont
