#include "app/startup/capture_choice.hpp"

namespace varnolith {

CaptureChoice choose_capture_backend(const DisplayEnvironment& env, std::string_view platform) {
    const std::string_view name = platform.substr(0, platform.find(':'));
    // "wayland", "wayland-egl" ...: every platform plugin of a Wayland compositor.
    if (env.wayland_display || name.starts_with("wayland")) return CaptureChoice::Portal;
    if (name == "xcb") return CaptureChoice::X11;
    return CaptureChoice::None;
}

}  // namespace varnolith
