#pragma once

// A text at one of the base sizes, drawn at the size the user's text size makes of it.

#include <cstdint>
#include <utility>

#include "models/enums.hpp"
#include "ui/element.hpp"
#include "views/components/text_sizes.hpp"

namespace varnolith {

inline ui::Text scaled_text(ui::TextContent content, std::uint16_t base, TextSize size) {
    return ui::text(std::move(content)).size(text_size_scale(base, size));
}

// A text on the stepped rule: `smallest` at small text, 2 more per step up.
inline ui::Text stepped_text(ui::TextContent content, std::uint16_t smallest, TextSize size) {
    return ui::text(std::move(content)).size(text_size_step(smallest, 2, size));
}

}  // namespace varnolith
