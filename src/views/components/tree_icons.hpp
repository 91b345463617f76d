#pragma once

// The icons of the folder trees: chevrons, a page and a closed folder, drawn for this program
// like the others in inline_icons.hpp.

#include "ui/node.hpp"

namespace varnolith::icons {

const ui::SvgHandle& chevron_down();
const ui::SvgHandle& chevron_right();
const ui::SvgHandle& file_page();      // filled: a page with a folded corner
const ui::SvgHandle& folder_closed();  // filled

}  // namespace varnolith::icons
