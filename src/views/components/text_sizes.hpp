#pragma once

// The size a text is drawn at: views name one of the base sizes, the user's text size scales it.

#include <cstdint>

#include "models/enums.hpp"

namespace varnolith {

// 0.85, 1.0, 1.15 or 1.3: what the user's text size makes of a size.
float text_size_factor(TextSize size);

// The base times the text size's factor (0.85, 1.0, 1.15, 1.3), to the nearest whole pixel with
// halves away from zero: 10 at small is 9, 16 at extra large is 21.
std::uint16_t text_size_scale(std::uint16_t base, TextSize size);

// A size that grows by whole steps instead: `first` at small, `step` more for each size above.
std::uint16_t text_size_step(std::uint16_t first, std::uint16_t step, TextSize size);

}  // namespace varnolith
