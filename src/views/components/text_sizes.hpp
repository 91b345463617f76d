#pragma once

// The size a text is drawn at: views name one of the base sizes, the user's text size scales it.

#include <cstdint>

#include "models/enums.hpp"

namespace varnolith {

// The base times the text size's factor (0.85, 1.0, 1.15, 1.3), to the nearest whole pixel with
// halves away from zero: 10 at small is 9, 16 at extra large is 21.
std::uint16_t text_size_scale(std::uint16_t base, TextSize size);

// The second rule some settings texts follow: the smallest size at small text, 2 more for each
// step up (12, 14, 16, 18).
std::uint16_t stepped_text_size(std::uint16_t smallest, TextSize size);

}  // namespace varnolith
