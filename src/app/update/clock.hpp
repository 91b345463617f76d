#pragma once

// The update function's one source of the current UTC time, so tests set it instead of waiting.

#include "models/time.hpp"

namespace varnolith {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual Timestamp now() const = 0;
};

// The system's clock.
const WallClock& system_wall_clock();

// A clock that shows what it was last set to.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(Timestamp start = {}) : now_(start) {}
    Timestamp now() const override { return now_; }
    void set(Timestamp t) { now_ = t; }

private:
    Timestamp now_;
};

}  // namespace varnolith
