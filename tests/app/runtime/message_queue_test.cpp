// A job that finishes after the loop has gone (one left running past the blocking pool's grace)
// pushes its message into the queue it shares; the loop's wake-up it must no longer call.

#include "app/runtime/message_queue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace varnolith::runtime {
namespace {

using namespace std::chrono_literals;

// The wake-up running on a job's thread while the loop clears it: the clearing waits for it, so
// what the wake-up uses is still there until it returns.
TEST(MessageQueue, ClearingTheWakeWaitsForAWakeAlreadyRunning) {
    MessageQueue<int> queue;
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> loop_gone = false, used_after_gone = false;
    queue.set_wake([&] {
        entered.set_value();
        released.wait_for(5s);
        if (loop_gone) used_after_gone = true;
    });
    std::thread job([&] { queue.push(1); });
    ASSERT_EQ(entered.get_future().wait_for(5s), std::future_status::ready);

    std::future<void> cleared = std::async(std::launch::async, [&] {
        queue.set_wake({});
        loop_gone = true;  // what the wake-up used is freed from here on
    });
    // Not before the running wake-up has returned.
    EXPECT_EQ(cleared.wait_for(100ms), std::future_status::timeout);
    release.set_value();
    cleared.wait();
    job.join();
    EXPECT_FALSE(used_after_gone);

    queue.push(2);  // a late job: queued, waking nothing
    EXPECT_EQ(queue.drain(), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace varnolith::runtime
