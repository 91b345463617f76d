#pragma once

// The list's own icons, drawn here as SVG documents in the current colour.

#include "models/enums.hpp"
#include "ui/node.hpp"

namespace varnolith::list_icons {

// Six dots in two columns on a 16 by 16 view box.
const ui::SvgHandle& grip();
// An eye on a 24 by 24 view box.
const ui::SvgHandle& eye();
// Bars rising with the priority; critical adds a mark.
const ui::SvgHandle& priority(Priority p);

}  // namespace varnolith::list_icons
