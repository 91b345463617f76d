#pragma once

// The header's line icons, drawn on a 24-unit square and kept inside the program. Each is tinted
// by the icon style its view sets.

#include "ui/element.hpp"

namespace varnolith {

// A × as one filled path: the remove button of chips.
ui::Svg close_icon();
// A cog wheel, filled.
ui::Svg gear_icon();
// Four outlined rounded squares: the dashboard.
ui::Svg dashboard_icon();
// Two filled upright rectangles side by side: split screen.
ui::Svg split_icon();

}  // namespace varnolith
