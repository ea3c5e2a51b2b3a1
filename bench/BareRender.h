#pragma once
// The baseline the page benchmarks print beside their figures: a bare
// QPdfDocument::render of the same page at the same pixel size, in the same
// run, so that the ratio says something on a machine shared with others.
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

// Puts the baseline beside the benchmark's own figure: the bare render's mean
// in milliseconds, and the measured step's time as a multiple of it.
inline void reportBaseline(benchmark::State& state, double measuredSeconds, double bareSeconds)
{
    const double steps = double(state.iterations());
    if (steps <= 0 || bareSeconds <= 0)
        return;
    state.counters["bare_render_ms"] = bareSeconds / steps * 1e3;
    state.counters["x_bare_render"] = measuredSeconds / bareSeconds;
}
