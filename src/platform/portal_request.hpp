#pragma once

// One Screenshot request to the desktop portal over D-Bus, waited for on the calling thread.

#include <chrono>
#include <cstdint>
#include <string>

#include "base/result.hpp"

namespace varnolith::portal {

// The portal's answer: the response code (0 taken, 1 cancelled by the user, other: failed) and
// the picture's address when taken.
struct ScreenshotAnswer {
    std::uint32_t response = 0;
    std::string uri;
};

// Asks for an interactive screenshot and waits for the answer on a connection of its own to the
// bus at `bus_address` (empty: the session bus). Needs a QCoreApplication; blocks the calling
// thread, which must not be the one the application's events run on. Fails with the bus's
// error, or when no answer came within `time_limit`.
Result<ScreenshotAnswer, std::string> request_screenshot(const std::string& bus_address,
                                                         std::chrono::milliseconds time_limit);

}  // namespace varnolith::portal
