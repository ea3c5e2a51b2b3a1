#pragma once
// The median of a benchmark's runs, which a loaded machine moves less than
// their mean, and the pairs of runs a benchmark compares: the program's and
// its baseline's, run one after the other, so that both meet the machine in
// the same state.
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

inline double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Pairs of times, the program's and the baseline's, in any unit.
class PairedRuns {
public:
    void add(double program, double baseline)
    {
        m_program.push_back(program);
        m_baseline.push_back(baseline);
        if (baseline > 0)
            m_ratios.push_back(program / baseline);
    }

    // Runs `program` and `baseline` one after the other, which goes first
    // alternating from one call to the next, and adds their wall-clock times
    // as a pair. `before` runs, untimed, before each of the two.
    template <typename Program, typename Baseline, typename Before>
    void run(Program program, Baseline baseline, Before before)
    {
        double programSeconds = 0;
        double baselineSeconds = 0;
        if (m_programFirst) {
            before();
            programSeconds = secondsOf(program);
            before();
            baselineSeconds = secondsOf(baseline);
        } else {
            before();
            baselineSeconds = secondsOf(baseline);
            before();
            programSeconds = secondsOf(program);
        }
        m_programFirst = !m_programFirst;
        add(programSeconds, baselineSeconds);
    }

    template <typename Program, typename Baseline>
    void run(Program program, Baseline baseline)
    {
        run(program, baseline, [] {});
    }

    // Seconds `work` takes.
    template <typename Work>
    static double secondsOf(Work& work)
    {
        QElapsedTimer clock;
        clock.start();
        work();
        return clock.nsecsElapsed() / 1e9;
    }

    bool empty() const { return m_ratios.empty(); }
    double ratio() const { return medianOf(m_ratios); }

    enum class Unit { Milliseconds, Microseconds };

    // Prints "<program>_ms", "<baseline>_ms" (medians, from seconds; "_us"
    // in microseconds) and "x_<baseline>", the median of the pairs' ratios.
    void report(benchmark::State& state, const std::string& program, const std::string& baseline,
                Unit unit = Unit::Milliseconds) const
    {
        if (empty())
            return;
        const bool micro = unit == Unit::Microseconds;
        const std::string suffix = micro ? "_us" : "_ms";
        state.counters[program + suffix] = medianOf(m_program) * (micro ? 1e6 : 1e3);
        state.counters[baseline + suffix] = medianOf(m_baseline) * (micro ? 1e6 : 1e3);
        state.counters["x_" + baseline] = ratio();
    }

private:
    std::vector<double> m_program;
    std::vector<double> m_baseline;
    std::vector<double> m_ratios;
    bool m_programFirst = true;
};
