/*
 * Checks and writes book-page labels over a range of table rows. The caller asks refusal() first,
 * which works out the last row's counter without touching the table; write() then walks the rows,
 * turns the running counter into text through label() and stores it, with no overflow check of its
 * own.
 */
#include "editor/BookPageNumbering.h"

#include "modules/ThisAppliModule.h"
#include "platform/core/EventLoop.h"

#include <limits>

namespace BookPageNumbering {

namespace {

constexpr qint64 kLargestRoman = 999;

// The counter of the last row of the range; false when it does not fit.
bool lastCounter(const Settings& settings, qint64* counter)
{
    // This is the number of steps, one less than the number of rows: rows 4 to 9 with start 1 and
    // step 2 give 5 steps, a span of 10 and a last counter of 11.
    const qint64 rows = settings.last - settings.first;
    qint64 span = 0;
    if (rows <= 0)
        return (*counter = settings.start), true;
    if (__builtin_mul_overflow(rows, settings.step, &span))
        return false;
    return !__builtin_add_overflow(settings.start, span, counter);
}

} // namespace

QString label(const Settings& settings, qint64 counter)
{
    const QString volume = settings.volume > 0 ? QString::number(settings.volume) + QLatin1Char('/') : QString();
    switch (settings.form) {
    case Arabic:
        return volume + QString::number(counter);
    case Roman:
        return volume + ThisAppliModule::mThis_RomanChiffer(counter);
    // Remove ends here too and drops the volume prefix with the number, so the cell becomes wholly
    // empty instead of keeping "3/".
    default:
        return QString();
    }
}

QString refusal(const Settings& settings)
{
    if (settings.form == NoForm || settings.form == Remove)
        return QString();
    qint64 last = 0;
    if (!lastCounter(settings, &last))
        return QStringLiteral("The start value is too large to number the range.");
    if (settings.form != Roman)
        return QString();
    if (settings.start < 0)
        return QStringLiteral("A Roman page number cannot be negative. Please give a start value of 0 or more.");
    // Only the last counter needs the test, since the steps count upwards: start 990, step 2 and
    // six rows end at 1000 and are refused, while five rows end at 998 and pass.
    if (last > kLargestRoman) {
        return QStringLiteral("Roman page numbers go up to 999 (CMXCIX), but the last row of the range would "
                              "be numbered %1. Please shorten the range or lower the start value.")
            .arg(last);
    }
    return QString();
}

void write(EditorPageTable& table, const Settings& settings, const std::function<void(qint64)>& progress)
{
    const bool counts = settings.form == Arabic || settings.form == Roman;
    qint64 counter = settings.start;
    for (qint64 row = settings.first; row <= settings.last; ++row) {
        // Told before the row is written, so a range of 25 rows reports 0, 10 and 20 and never the
        // full 25.
        if (progress && (row - settings.first) % 10 == 0)
            progress(row - settings.first);
        if (settings.form != NoForm)
            table.setText(int(row), EditorPageTable::BookPageColumn, label(settings, counter));
        // Only a numbering form counts: refusal() has made sure its counter
        // cannot overflow on the last row. Remove and no form write no
        // number, whatever the start value.
        if (counts && row < settings.last)
            counter += settings.step;
        EventLoop::yield();
    }
}

} // namespace BookPageNumbering
