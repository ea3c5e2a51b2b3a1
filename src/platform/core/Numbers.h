#pragma once
// Reading a text as a number the way the program always has: the decimal number
// that the text begins with (leading blanks skipped, an optional sign, digits,
// an optional "." fraction and exponent), 0 when it begins with none. Numbers
// are written with "." as the decimal point whatever the locale.
#include <QString>
#include <QStringView>

namespace Numbers {

// A number too large for a double (a long row of digits) reads as the largest
// double of its sign: it is still a number.
double readNumber(QStringView text);
double readNumber(const QString& text);
// The number read as above, its fraction dropped toward zero, held within the
// range of qint64.
qint64 readInteger(QStringView text);
qint64 readInteger(const QString& text);
// The same held within the range of int, for sizes and places on screen.
int readInt(const QString& text);
// `value` with its fraction dropped toward zero, held within the range of
// qint64 (NaN gives 0). Every double that becomes an integer goes through it:
// converting one beyond the range is undefined.
qint64 toInteger(double value);
// A number as text with "." as the decimal point and no needless digits.
QString writeNumber(double value);

} // namespace Numbers
