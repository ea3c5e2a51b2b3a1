#pragma once
// The median of a benchmark's runs, which a loaded machine moves less than
// their mean.
#include <algorithm>
#include <vector>

inline double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
