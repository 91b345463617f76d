#pragma once

// The screens and windows an X server offers for capturing, each with its system identity and
// where it lies on the root window.

#include <X11/Xlib.h>

#include <vector>

#include "base/result.hpp"
#include "models/annotation.hpp"

namespace varnolith::x11 {

struct PlacedMonitor {
    CaptureMonitor monitor;
    int x = 0, y = 0;  // on the root window
};

// In RandR's output order, active outputs only; an error text when RandR cannot be read.
Result<std::vector<PlacedMonitor>, std::string> list_monitors(Display* display);

// Front to back: viewable, not hidden, neither desktop nor dock, titled, larger than 50 by 50.
std::vector<CaptureWindow> list_windows(Display* display);

// The name an EDID block gives its monitor (descriptor 0xFC), if any.
std::optional<std::string> edid_monitor_name(const unsigned char* edid, unsigned long size);

}  // namespace varnolith::x11
