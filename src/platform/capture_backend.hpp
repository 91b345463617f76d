#pragma once

// Lists the screens and windows that can be captured and takes their pictures. Both calls run on
// a worker and may block on the display system; an implementation keeps no connection between
// calls, so one instance serves every thread.

#include <string>
#include <vector>

#include "base/result.hpp"
#include "models/annotation.hpp"

namespace varnolith {

struct CaptureSources {
    std::vector<CaptureMonitor> monitors;  // in the display system's order, ids from 0
    std::vector<CaptureWindow> windows;    // front to back, ids from 0
};

class CaptureBackend {
public:
    virtual ~CaptureBackend() = default;
    // A list that cannot be read is empty.
    virtual CaptureSources list() const = 0;
    // The picture of the screen or window the target names by its system identity, or the text
    // of why not ("Monitor {} not found", "Failed to capture window: {}" ...).
    virtual Result<CapturedImage, std::string> capture(const CaptureTarget& target) const = 0;
};

}  // namespace varnolith
