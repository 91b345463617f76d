#pragma once

#include <cstdint>

namespace varnolith {

// How a notification is drawn.
enum class ToastLevel : std::uint8_t { Info, Success, Warning, Error };

}  // namespace varnolith
