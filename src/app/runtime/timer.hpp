#pragma once

// When a periodic timer fires: first one full period after it starts, then once per period;
// ticks missed while the main thread was busy are skipped rather than delivered in a burst.

#include "app/runtime/clock.hpp"

namespace varnolith::runtime {

class TimerSchedule {
public:
    TimerSchedule(TimePoint start, Duration period) : period_(period), next_(start + period) {}

    TimePoint next_due() const { return next_; }

    // True when a tick is due at `now`; the next tick then lies after `now`.
    bool fire(TimePoint now) {
        if (now < next_ || period_ <= Duration::zero()) return false;
        const auto missed = (now - next_) / period_;
        next_ += period_ * (missed + 1);
        return true;
    }

private:
    Duration period_;
    TimePoint next_;
};

}  // namespace varnolith::runtime
