#pragma once
// Runs what is started while it stands on one processor: this process, and
// with it every child it starts, keeps to that processor. A machine whose
// processors run at unequal speeds (virtual ones often do) then gives two
// programs started in turn the same processor, so that a ratio between them
// compares their work, not where the scheduler put each of them.
#include <sched.h>

#include <vector>

class OneProcessor {
public:
    // The processors this process may run on, in order.
    static std::vector<int> allowed()
    {
        std::vector<int> processors;
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof set, &set) != 0)
            return processors;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                processors.push_back(cpu);
        }
        return processors;
    }

    explicit OneProcessor(int cpu)
    {
        m_held = sched_getaffinity(0, sizeof m_before, &m_before) == 0;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        if (m_held)
            sched_setaffinity(0, sizeof one, &one);
    }

    ~OneProcessor()
    {
        if (m_held)
            sched_setaffinity(0, sizeof m_before, &m_before);
    }

    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;

private:
    cpu_set_t m_before;
    bool m_held = false;
};
