#pragma once

// Icons drawn for this program and compiled in as SVG text, so nothing is read from the working
// folder. Each is a 24 by 24 line drawing in one colour; an icon style tints it.

#include "ui/node.hpp"

namespace varnolith::icons {

// Each call hands out the same document, so a redrawn view keeps its rendered icon.
const ui::SvgHandle& refresh();
const ui::SvgHandle& bug();
const ui::SvgHandle& issue();
const ui::SvgHandle& epic();

}  // namespace varnolith::icons
