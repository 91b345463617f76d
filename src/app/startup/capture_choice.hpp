#pragma once

// Which screen capture the application uses, from the session and the platform it runs on.

#include <cstdint>
#include <string_view>

#include "app/startup/display_choice.hpp"

namespace varnolith {

enum class CaptureChoice : std::uint8_t { None, X11, Portal };

// The portal in a Wayland session, even when the application runs on its X server: that server
// sees none of the native windows. Else X11 on an X server; else no capture. `platform` is the
// one chosen to start on, arguments and all.
CaptureChoice choose_capture_backend(const DisplayEnvironment& env, std::string_view platform);

}  // namespace varnolith
