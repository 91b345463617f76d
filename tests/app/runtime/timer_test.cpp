#include "app/runtime/timer.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace varnolith::runtime {
namespace {

using namespace std::chrono_literals;

TEST(TimerSchedule, FirstTickOnePeriodAfterStartThenMissedTicksAreSkipped) {
    const TimePoint t0{};
    TimerSchedule timer(t0, 1s);
    EXPECT_FALSE(timer.fire(t0));
    EXPECT_FALSE(timer.fire(t0 + 999ms));
    EXPECT_TRUE(timer.fire(t0 + 1s));
    EXPECT_FALSE(timer.fire(t0 + 1500ms));
    // The loop was busy for 2.5 periods: one tick, not three, and the rhythm stays on whole
    // periods.
    EXPECT_TRUE(timer.fire(t0 + 4500ms));
    EXPECT_FALSE(timer.fire(t0 + 4900ms));
    EXPECT_EQ(timer.next_due(), t0 + 5s);
}

}  // namespace
}  // namespace varnolith::runtime
