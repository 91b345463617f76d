#pragma once

// Timing for the plain benchmark programs: one run in milliseconds, the median of many.

#include <algorithm>
#include <chrono>
#include <vector>

namespace varnolith::bench {

inline double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const std::size_t mid = samples.size() / 2;
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

template <class F>
double time_ms(F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace varnolith::bench
