#pragma once

// Screen capture through the desktop portal, where no X server sees the windows (a Wayland
// session): one entry, the screen, and the system's own dialog choosing what is taken.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/capture_backend.hpp"

namespace varnolith {

struct PortalCaptureOptions {
    std::string bus_address;  // empty: the session bus
    // The user answers a dialog first, so the wait is long.
    std::chrono::milliseconds time_limit = std::chrono::minutes(2);
    // The size the picker shows for the screen; the dialog may still take another.
    std::uint32_t screen_width = 0, screen_height = 0;
};

// Capturing needs a QCoreApplication and runs on a worker thread, never the event thread.
std::shared_ptr<const CaptureBackend> make_portal_capture_backend(PortalCaptureOptions options);

}  // namespace varnolith
