#pragma once

// Which windowing platform the application starts on, decided before the toolkit starts: the
// toolkit aborts the process when its platform cannot start, so every reason it would fail for
// is found here first and reported as a value.

#include <functional>
#include <optional>
#include <string>

#include "base/result.hpp"

namespace varnolith {

// The environment variables that choose and reach a display; none when unset or empty.
struct DisplayEnvironment {
    std::optional<std::string> display;          // DISPLAY
    std::optional<std::string> wayland_display;  // WAYLAND_DISPLAY
    std::optional<std::string> platform;         // QT_QPA_PLATFORM, with its arguments
};

// Questions to the system, each answering with the reason of a failure or none.
struct DisplayProbes {
    std::function<std::optional<std::string>(const std::string& platform)> plugin;
    std::function<std::optional<std::string>(const std::string& display)> x_server;
    std::function<std::optional<std::string>(const std::string& display)> wayland;
};

// The platform to start (the value for QT_QPA_PLATFORM), or why none can start. Platforms the
// environment names are tried in their order and kept as named, arguments and all; without one
// an X server is preferred, else Wayland.
Result<std::string, std::string> choose_display_platform(const DisplayEnvironment& env,
                                                         const DisplayProbes& probes);

}  // namespace varnolith
