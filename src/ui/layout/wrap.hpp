#pragma once

// A row whose children flow onto further lines: chips, dependency entries, attachments.

#include <span>

#include "ui/layout/flex.hpp"

namespace varnolith::ui::layout {

// Children left to right with the row's spacing between them; a child that does not fit in what
// is left of the line starts the next one, the same spacing standing between lines. Each line is
// placed by `align_x` inside the row's width, and its children by `align_y` inside the line's
// height.
Size wrap(const Limits& limits, const BoxProps& props, std::span<Item* const> children);

}  // namespace varnolith::ui::layout
