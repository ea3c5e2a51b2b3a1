#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Numbers {

namespace {
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The common case, a whole number of a few digits (a page label, a term of a
// numeric index), is exact in a double and in an integer and is read on the
// spot; for the others, where the sign and the digits lie, to read on from.
struct Whole {
    bool read = false;         // the text begins with such a number
    bool negative = false;
    qint64 value = 0;          // its size, without the sign
    qsizetype start = 0;       // of the sign, or of the digits
    qsizetype digitsStart = 0;
    qsizetype end = 0;         // past the digits
};

Whole readWhole(QStringView text)
{
    Whole whole;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    whole.start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    whole.digitsStart = i;
    while (i < n && isDigit(text[i]))
        ++i;
    whole.end = i;
    const bool more = i < n && (text[i] == QLatin1Char('.') || text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'));
    if (i == whole.digitsStart || more || i - whole.digitsStart > 15)
        return whole;
    qint64 value = 0;
    for (qsizetype k = whole.digitsStart; k < i; ++k)
        value = value * 10 + (text[k].unicode() - u'0');
    whole.read = true;
    whole.negative = text[whole.start] == QLatin1Char('-');
    whole.value = value;
    return whole;
}

} // namespace

double readNumber(QStringView text)
{
    const Whole whole = readWhole(text);
    if (whole.read)
        return whole.negative ? -double(whole.value) : double(whole.value);
    const qsizetype n = text.size();
    const qsizetype start = whole.start;
    qsizetype i = whole.end;
    bool anyDigit = i > whole.digitsStart;
    if (i < n && text[i] == QLatin1Char('.')) {
        const qsizetype fractionStart = ++i;
        while (i < n && isDigit(text[i]))
            ++i;
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit)
        return 0.0;
    qsizetype end = i;
    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        const qsizetype expDigits = j;
        while (j < n && isDigit(text[j]))
            ++j;
        if (j > expDigits)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    if (ok)
        return value;
    // An overflow gives an infinity; a number too small to tell from 0 gives 0.
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<double>::max(), value);
    return 0.0;
}

qint64 toInteger(double value)
{
    if (std::isnan(value))
        return 0;
    value = std::trunc(value);
    // 2^63 is exactly a double; everything below it in size fits.
    if (value >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (value <= double(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

double readNumber(const QString& text)
{
    return readNumber(QStringView(text));
}

qint64 readInteger(QStringView text)
{
    const Whole whole = readWhole(text);
    if (whole.read)
        return whole.negative ? -whole.value : whole.value;
    // Most other texts (the terms of a text index) hold no number at all.
    const bool fraction = whole.end < text.size() && text[whole.end] == QLatin1Char('.');
    if (whole.end == whole.digitsStart && !fraction)
        return 0;
    return toInteger(readNumber(text));
}

qint64 readInteger(const QString& text)
{
    return toInteger(readNumber(QStringView(text)));
}

int readInt(const QString& text)
{
    return int(std::clamp<qint64>(readInteger(text), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

QString writeNumber(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace Numbers
