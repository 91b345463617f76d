/*
 * Splits the system clock's time since the epoch into seconds and nanoseconds.
 */
#include "app/update/clock.hpp"

#include <chrono>

namespace varnolith {
namespace {

class SystemWallClock final : public WallClock {
public:
    Timestamp now() const override {
        using namespace std::chrono;
        const auto since_epoch = system_clock::now().time_since_epoch();
        // Floor, not truncation, keeps the nanoseconds from going negative before the epoch: -0.25
        // s becomes -1 s and 750000000 ns.
        const auto secs = floor<seconds>(since_epoch);
        return Timestamp{secs.count(), static_cast<std::uint32_t>(
                                           duration_cast<nanoseconds>(since_epoch - secs).count())};
    }
};

}  // namespace

const WallClock& system_wall_clock() {
    static const SystemWallClock clock;
    return clock;
}

}  // namespace varnolith
