#include "app/runtime/pools.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace varnolith::runtime {
namespace {

using namespace std::chrono_literals;

// The jobs queued when the pool ends still run, and its end waits for them.
TEST(BlockingPool, EndingRunsTheQueuedJobsFirst) {
    std::atomic<int> ran = 0;
    {
        BlockingPool pool(2);
        for (int i = 0; i < 20; ++i) pool.submit([&ran] { ++ran; });
    }
    EXPECT_EQ(ran, 20);
}

// A job stuck in a read that never returns does not keep the pool's end, and with it the
// process, waiting past the grace period; the job may still finish later, harmlessly.
TEST(BlockingPool, EndingLeavesAStuckJobBehindAfterTheGrace) {
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> job_done = finished->get_future();
    auto pool = std::make_unique<BlockingPool>(4, 20ms);
    pool->submit([released, finished] {
        released.wait();
        finished->set_value();
    });
    std::future<void> ended = std::async(std::launch::async, [&pool] { pool.reset(); });
    const bool ended_in_time = ended.wait_for(5s) == std::future_status::ready;
    EXPECT_EQ(job_done.wait_for(0s), std::future_status::timeout);
    release->set_value();
    ended.wait();
    EXPECT_TRUE(ended_in_time);
    EXPECT_EQ(job_done.wait_for(5s), std::future_status::ready);
}

}  // namespace
}  // namespace varnolith::runtime
