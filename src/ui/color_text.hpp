#pragma once

// Colours as the records write them: "#RRGGBB" text.

#include <optional>
#include <string>
#include <string_view>

#include "ui/color.hpp"

namespace varnolith::ui {

// "#RRGGBB": each component times 255 to the nearest integer, halves away from zero; the alpha
// is not written.
std::string to_hex_text(Color colour);

// The strict reading: leading '#' characters skipped, then exactly six hexadecimal digits; alpha 1.
std::optional<Color> try_parse_hex_colour(std::string_view text);

}  // namespace varnolith::ui
