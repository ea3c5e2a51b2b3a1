#pragma once
// Reading a text as a number the way the program always has: the decimal number
// that the text begins with (leading blanks skipped, an optional sign, digits,
// an optional "." fraction and exponent), 0 when it begins with none. Numbers
// are written with "." as the decimal point whatever the locale.
#include <QString>

namespace Numbers {

double readNumber(const QString& text);
// The number read as above, its fraction dropped toward zero.
qint64 readInteger(const QString& text);
// A number as text with "." as the decimal point and no needless digits.
QString writeNumber(double value);

} // namespace Numbers
