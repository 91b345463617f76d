#include "storage/parallel_jobs.hpp"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace varnolith {

void parallel_for_on_threads(std::size_t count, const IndexedJob& job) {
    const std::size_t threads =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    if (threads <= 1) return parallel_for_serial(count, job);

    // Indices are handed out one at a time, so a slow file holds up only its own thread.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;
            }
        }
        work();
    }
}

void parallel_for_serial(std::size_t count, const IndexedJob& job) {
    for (std::size_t i = 0; i < count; ++i) job(i);
}

}  // namespace varnolith
