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
const ui::SvgHandle& folder();
// Open and closed sections.
const ui::SvgHandle& chevron_down();
const ui::SvgHandle& chevron_right();
const ui::SvgHandle& check_circle();
const ui::SvgHandle& open_circle();
const ui::SvgHandle& grip();  // six dots in two columns: a handle to drag by
const ui::SvgHandle& eye();
// Bars rising with the priority; critical is a mark.
const ui::SvgHandle& priority_low();
const ui::SvgHandle& priority_medium();
const ui::SvgHandle& priority_high();
const ui::SvgHandle& priority_critical();
// Arrows joining the cards of a flow; the wrap pair leads from the end of one row to the start of
// the next.
const ui::SvgHandle& arrow_right();
const ui::SvgHandle& arrow_down();
const ui::SvgHandle& wrap_arrow_upper();
const ui::SvgHandle& wrap_arrow_lower();
// The file tree: a page with a folded corner and a closed folder (both filled).
const ui::SvgHandle& file_page();
const ui::SvgHandle& folder_closed();
// The notes tree: a plus, a page with lines of text and a bin.
const ui::SvgHandle& plus();
const ui::SvgHandle& note();  // a page with a folded corner and lines of text
const ui::SvgHandle& trash();

}  // namespace varnolith::icons
