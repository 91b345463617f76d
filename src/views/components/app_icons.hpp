#pragma once

// Icons drawn for this program and carried inside it as SVG text, never read from disk. Each is
// one black drawing on a 24 by 24 grid; the icon style tints it.

#include "ui/node.hpp"

namespace varnolith::icons {

const ui::SvgHandle& gear();
const ui::SvgHandle& light_bulb();
const ui::SvgHandle& folder_open();
const ui::SvgHandle& check_circle();
const ui::SvgHandle& open_circle();

}  // namespace varnolith::icons
