#pragma once
// The baseline of the page benchmarks: a bare QPdfDocument::render of the
// same page at the same pixel size, in the same run.
#include <QElapsedTimer>
#include <QImage>
#include <QPdfDocument>
#include <QSize>

#include <benchmark/benchmark.h>

// Seconds taken by one bare render of `page` (0-based) at `pixels`.
inline double bareRenderSeconds(QPdfDocument& document, int page, const QSize& pixels)
{
    QElapsedTimer clock;
    clock.start();
    const QImage picture = document.render(page, pixels);
    benchmark::DoNotOptimize(picture.constBits());
    return clock.nsecsElapsed() / 1e9;
}
