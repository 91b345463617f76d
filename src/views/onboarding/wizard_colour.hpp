#pragma once

// The colour of the wizard's preview chips, read from "#RRGGBB" text.

#include <string_view>

#include "ui/color.hpp"

namespace varnolith {

// Leading '#' characters skipped; six bytes are read as three pairs, a pair that does not read
// giving 128 for its channel; any other length is grey 0.5. Always opaque.
ui::Color wizard_hex_colour(std::string_view text);

}  // namespace varnolith
