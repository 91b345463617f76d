#pragma once

// Screen capture through an X server: monitors from RandR, windows from the window manager's
// stacking list, pictures by XGetImage (one window alone through Composite when a compositor
// runs). Each call opens its own connection.

#include <memory>
#include <string>

#include "platform/capture_backend.hpp"

namespace varnolith {

// `display_name` empty: the DISPLAY of the environment.
std::shared_ptr<const CaptureBackend> make_x11_capture_backend(std::string display_name);

}  // namespace varnolith
