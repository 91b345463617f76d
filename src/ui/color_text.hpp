#pragma once

// Colours as the records write them: "#RRGGBB" text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/color.hpp"

namespace varnolith::ui {

// "#RRGGBB": each component times 255 to the nearest integer, halves away from zero; the alpha
// is not written.
std::string to_hex_text(Color colour);

// One colour component as two bytes of a hexadecimal number, upper or lower case; "+F" (a plus
// sign and one digit) also reads, as that digit. Anything else, including a pair that is not two
// bytes long, gives none.
std::optional<std::uint8_t> read_hex_pair(std::string_view pair);

// The strict reading: leading '#' characters skipped, then exactly six hexadecimal digits; alpha 1.
std::optional<Color> try_parse_hex_colour(std::string_view text);

// The lenient reading: leading '#' characters skipped; a text of other than six bytes gives the
// fallback, and each pair that is not two hexadecimal digits takes the fallback's component.
inline constexpr Color default_hex_colour = Color::from_hex(0x3B82F6);
Color parse_hex_colour(std::string_view text, Color fallback = default_hex_colour);

}  // namespace varnolith::ui
