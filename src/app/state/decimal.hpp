#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnolith {

// An unsigned 32-bit decimal number with at most one leading "+"; no sign "-", no spaces, no
// other characters. Anything else, and values above 4294967295, are none.
std::optional<std::uint32_t> parse_decimal_u32(std::string_view text);

}  // namespace varnolith
