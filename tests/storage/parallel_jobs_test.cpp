/*
 * Puts the threaded and the serial loop through the same test, then checks what is asked of the
 * serial one alone: index order on the caller's thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "storage/parallel_jobs.hpp"

namespace varnolith::test {
namespace {

struct ExecutorCase {
    const char* name;
    void (*parallel_for)(std::size_t, const IndexedJob&);
};
constexpr ExecutorCase executors[] = {
    {"threads", parallel_for_on_threads},
    {"serial", parallel_for_serial},
};

class Executor : public testing::TestWithParam<ExecutorCase> {};

TEST_P(Executor, RunsEveryIndexOnceAndReturnsWhenAllAreDone) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{5000}}) {
        SCOPED_TRACE(count);
        // The counters are atomic because jobs may run at the same time. Requiring exactly one run
        // catches both a skipped and a repeated index. With a count of 0 the vector is empty, so
        // no job may run.
        std::vector<std::atomic<int>> runs(count);
        GetParam().parallel_for(count, [&](std::size_t i) { ++runs[i]; });
        std::size_t once = 0;
        for (const auto& r : runs) once += r.load() == 1;
        EXPECT_EQ(once, count);
    }
}

INSTANTIATE_TEST_SUITE_P(ParallelFor, Executor, testing::ValuesIn(executors),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ParallelForSerial, RunsInIndexOrderOnTheCallersThread) {
    std::vector<std::size_t> order;
    const auto caller = std::this_thread::get_id();
    // The unguarded push_back is allowed only because these jobs run one after another on one
    // thread.
    parallel_for_serial(4, [&](std::size_t i) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        order.push_back(i);
    });
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace varnolith::test
