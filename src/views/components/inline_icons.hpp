#pragma once

// Icons drawn for this program and compiled in as SVG text, so nothing is read from the working
// folder. Each is a 24 by 24 line drawing in one colour; an icon style tints it.

#include <string>

#include "ui/node.hpp"

namespace varnolith::icons {

// A 24 by 24 line drawing of `body` (SVG elements), stroked 2 wide with round ends and joins.
ui::SvgHandle drawing(const std::string& body);

// Each call hands out the same document, so a redrawn view keeps its rendered icon.
const ui::SvgHandle& refresh();
const ui::SvgHandle& bug();
const ui::SvgHandle& issue();
const ui::SvgHandle& epic();
const ui::SvgHandle& close();      // a ×, the remove button of chips
const ui::SvgHandle& gear();       // a cog wheel
const ui::SvgHandle& dashboard();  // four rounded squares
const ui::SvgHandle& split();      // two upright panes side by side
const ui::SvgHandle& light_bulb();
const ui::SvgHandle& folder_open();
const ui::SvgHandle& check_circle();
const ui::SvgHandle& open_circle();
const ui::SvgHandle& grip();  // six dots in two columns: a handle to drag by
const ui::SvgHandle& eye();
// Bars rising with the priority; critical is a mark.
const ui::SvgHandle& priority_low();
const ui::SvgHandle& priority_medium();
const ui::SvgHandle& priority_high();
const ui::SvgHandle& priority_critical();
const ui::SvgHandle& folder();  // closed
const ui::SvgHandle& plus();
const ui::SvgHandle& chevron_down();
const ui::SvgHandle& chevron_right();
const ui::SvgHandle& note();  // a page with a folded corner and lines of text
const ui::SvgHandle& trash();

}  // namespace varnolith::icons
