#pragma once

// Screens and windows held in memory: tests list them, take their pictures, and close a window
// between the two.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/capture_backend.hpp"

namespace varnolith::test {

// A picture whose every pixel is `shade`, opaque.
inline CapturedImage solid_picture(std::uint32_t width, std::uint32_t height,
                                   std::uint8_t shade = 0x80) {
    CapturedImage image{width, height, {}};
    image.rgba.assign(std::size_t(width) * height * 4, shade);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

class FakeCaptureBackend final : public CaptureBackend {
public:
    CaptureSources sources;
    mutable std::vector<CaptureTarget> captured;  // every capture asked for, in order

    CaptureSources list() const override { return sources; }

    Result<CapturedImage, std::string> capture(const CaptureTarget& target) const override {
        captured.push_back(target);
        const bool monitor = target.kind == CaptureTarget::Kind::Monitor;
        if (monitor) {
            for (const CaptureMonitor& m : sources.monitors)
                if (m.system_id == target.system_id) return solid_picture(m.width, m.height);
            return Unexpected{"Monitor " + std::to_string(target.id) + " not found"};
        }
        for (const CaptureWindow& w : sources.windows)
            if (w.system_id == target.system_id) return solid_picture(w.width, w.height);
        return Unexpected{"Window " + std::to_string(target.id) + " not found"};
    }
};

// Two screens, the second the primary one, and two windows.
inline CaptureSources two_screens_two_windows() {
    return {.monitors = {{"Left", 0, 1920, 1080, false, 71}, {"Main", 1, 2560, 1440, true, 72}},
            .windows = {{"Notes", "editor", 0, 800, 600, 0x400001},
                        {"Inbox", "mail", 1, 3000, 2000, 0x400002}}};
}

}  // namespace varnolith::test
