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
} // namespace

double readNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const qsizetype digitsStart = i;
    while (i < n && isDigit(text[i]))
        ++i;
    bool anyDigit = i > digitsStart;
    // The common case, a whole number of a few digits (a page label, a term
    // of a numeric index), is exact in a double and read on the spot.
    const bool more = i < n && (text[i] == QLatin1Char('.') || text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'));
    if (anyDigit && !more && i - digitsStart <= 15) {
        qint64 whole = 0;
        for (qsizetype k = digitsStart; k < i; ++k)
            whole = whole * 10 + (text[k].unicode() - u'0');
        return text[start] == QLatin1Char('-') ? -double(whole) : double(whole);
    }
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
